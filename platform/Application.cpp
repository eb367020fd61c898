#include "platform/Application.h"

#include "platform/Guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

bool gInMainLoop = false;
bool gQuitPending = false;
bool gTerminated = false;

// Watches the main window: an accepted close hides the window while the close
// is being handled, and that ends the main loop. A refused close hides nothing.
class TQuitWhenClosed : public QObject {
public:
    explicit TQuitWhenClosed(QWidget& window) : QObject(&window), Window_(&window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != Window_) return false;
        if (event->type() == QEvent::Close) {
            Closing_ = true;
            QTimer::singleShot(0, this, [this] { Closing_ = false; });
        } else if (event->type() == QEvent::Hide && Closing_) {
            Closing_ = false;
            QuitMainLoop();
        }
        return false;
    }

private:
    QPointer<QWidget> Window_;
    bool Closing_ = false;
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) { InstallControlErrorHandler(); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    return GuardedNotify([&] { return QApplication::notify(receiver, event); });
}

int RunMainLoop(QApplication& app) {
    if (gQuitPending || gTerminated) {
        gQuitPending = false;
        return 0;
    }
    gInMainLoop = true;
    const int code = app.exec();
    gInMainLoop = false;
    gQuitPending = false;
    return code;
}

void QuitMainLoop() {
    if (gInMainLoop)
        QCoreApplication::exit(0);
    else
        gQuitPending = true;
}

bool MainLoopRunning() { return gInMainLoop; }

void QuitWhenClosed(QWidget& mainWindow) { new TQuitWhenClosed(mainWindow); }

void RequestTerminate() {
    gTerminated = true;
    if (gInMainLoop) QCoreApplication::exit(0);
}

bool Terminated() { return gTerminated; }

void ClearTerminate() {
    gTerminated = false;
    gQuitPending = false;
}

}  // namespace platform
