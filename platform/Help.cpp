#include "platform/Help.h"

#include "platform/Guard.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace platform {

namespace {
THelpViewer& Viewer() {
    static THelpViewer viewer;
    return viewer;
}
THelpRecorder*& ActiveRecorder() {
    static THelpRecorder* active = nullptr;
    return active;
}
}  // namespace

void SetHelpViewer(THelpViewer viewer) { Viewer() = std::move(viewer); }

bool ShowHelp(const QString& collectionFile, int context) {
    if (THelpRecorder* r = THelpRecorder::Active()) {
        r->Add({collectionFile, context});
        return true;
    }
    if (!Viewer()) return false;
    Viewer()(collectionFile, context);
    return true;
}

void InstallHelpKey(QWidget& window, std::function<QString()> collection, std::function<int()> context) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, &window, [collection, context] {
        Guard([&] { ShowHelp(collection(), context()); });
    });
}

THelpRecorder::THelpRecorder() : Outer_(ActiveRecorder()) { ActiveRecorder() = this; }
THelpRecorder::~THelpRecorder() {
    if (ActiveRecorder() == this) ActiveRecorder() = Outer_;
}
THelpRecorder* THelpRecorder::Active() { return ActiveRecorder(); }

}  // namespace platform
