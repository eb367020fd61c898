#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace platform {

namespace {
TDesktopRecorder*& ActiveRecorder() {
    static TDesktopRecorder* active = nullptr;
    return active;
}
}  // namespace

bool OpenDocument(const QString& fileName) {
    const QString full = QDir::current().absoluteFilePath(fileName);
    if (TDesktopRecorder* r = TDesktopRecorder::Active()) {
        r->AddDocument(full);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(full));
}

bool OpenLink(const QString& link) {
    if (TDesktopRecorder* r = TDesktopRecorder::Active()) {
        r->AddLink(link);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

TDesktopRecorder::TDesktopRecorder() : Outer_(ActiveRecorder()) { ActiveRecorder() = this; }
TDesktopRecorder::~TDesktopRecorder() {
    if (ActiveRecorder() == this) ActiveRecorder() = Outer_;
}
TDesktopRecorder* TDesktopRecorder::Active() { return ActiveRecorder(); }

}  // namespace platform
