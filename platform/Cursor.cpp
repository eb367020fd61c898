#include "platform/Cursor.h"

#include <QApplication>
#include <QCursor>

namespace platform {

namespace {
TCursorRecorder*& ActiveRecorder() {
    static TCursorRecorder* active = nullptr;
    return active;
}
}  // namespace

void SetCursorPos(const QPoint& screenPos) {
    if (TCursorRecorder* r = TCursorRecorder::Active()) {
        r->Add(screenPos);
        return;
    }
    QCursor::setPos(screenPos);
}

QPoint CursorPos() {
    if (TCursorRecorder* r = TCursorRecorder::Active(); r && !r->Moves().empty()) return r->Moves().back();
    return QCursor::pos();
}

TWaitCursor::TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
TWaitCursor::~TWaitCursor() { QApplication::restoreOverrideCursor(); }

TCursorRecorder::TCursorRecorder() : Outer_(ActiveRecorder()) { ActiveRecorder() = this; }
TCursorRecorder::~TCursorRecorder() {
    if (ActiveRecorder() == this) ActiveRecorder() = Outer_;
}
TCursorRecorder* TCursorRecorder::Active() { return ActiveRecorder(); }

}  // namespace platform
