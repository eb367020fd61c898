#include "platform/Application.h"

#include "platform/Guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

bool gInMainLoop = false;
bool gQuitPending = false;
bool gTerminated = false;

// Watches the main window: a close that the window accepts ends the main
// loop; a refused close changes nothing. The close event is delivered from
// here (to the window's other filters and its own handler), so that its
// outcome is known when the delivery returns, however long the handler ran
// (a modal question inside it runs its own event loop).
class TQuitWhenClosed : public QObject {
public:
    explicit TQuitWhenClosed(QWidget& window) : QObject(&window), Window_(&window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != Window_ || event->type() != QEvent::Close || Delivering_) return false;
        const QPointer<TQuitWhenClosed> self(this);
        Delivering_ = true;
        struct TEndDelivery {
            const QPointer<TQuitWhenClosed>& Self;
            ~TEndDelivery() {
                if (Self) Self->Delivering_ = false;
            }
        } endDelivery{self};
        QCoreApplication::sendEvent(watched, event);
        if (event->isAccepted()) QuitMainLoop();
        return true;
    }

private:
    QPointer<QWidget> Window_;
    bool Delivering_ = false;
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
