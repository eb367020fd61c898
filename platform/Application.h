#pragma once
// The application object and the main loop of the program.
#include <QApplication>

class QWidget;

namespace platform {

// The program's application object: every event reaches its handler inside
// the guard (platform/Guard.h), so an error in a paint, resize or timer
// handler without a guard of its own is shown and ends that handler only.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs the main loop until QuitMainLoop (or the closing of the window given to
// QuitWhenClosed) and returns its exit code. Works with any QApplication, so
// tests run it on their own application object.
int RunMainLoop(QApplication& app);
// Ends the main loop (when it runs; called before it starts, the next
// RunMainLoop returns at once).
void QuitMainLoop();
bool MainLoopRunning();

// The program ends when `mainWindow` closes, even while other windows
// (modeless ones beside it) are still open.
void QuitWhenClosed(QWidget& mainWindow);

// Asks the program to end without showing any further window (as the splash
// window's Cancel does). The start-up routine tests Terminated() after each of
// its modal windows; in the main loop the request ends the loop.
void RequestTerminate();
bool Terminated();
// Clears the request (at the start of each run of the start-up routine).
void ClearTerminate();

}  // namespace platform
