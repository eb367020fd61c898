#pragma once
// The start-up routine of the program.
#include <memory>
#include <vector>

class QApplication;
class QWidget;

// The windows that live until the program ends.
struct TProgramWindows {
    // The application's main window; empty when its creation ended the
    // program (a missing reference file, for example).
    std::unique_ptr<QWidget> MainWindow;
    // The windows created after it, in order of creation.
    std::vector<std::unique_ptr<QWidget>> LongLived;
};

// Creates the main window (its creation runs now) and then, in this order,
// the material, USCS and density/stiffness pick lists, the SPT window and the
// CPT values window. When the main window's creation fails (a missing
// reference file) no window is returned.
TProgramWindows CreateProgramWindows();

// The start-up sequence on an existing application object, up to the end of
// the main loop; returns the exit code. In order: the single-instance guard
// (a lock file in the program folder), the theme names, the settings file
// (a missing, unreadable, short or other-version file gives a first run with
// the default settings written), the splash window (Cancel ends the program),
// on a first run the unit window, the program's windows and the main loop,
// which ends when the main window closes. The program folder (ProgramFolder)
// must be set.
int RunProgram(QApplication& app);

// The entry point: creates the application object, sets the program folder to
// the folder of the executable and runs the start-up sequence.
int ProgramMain(int argc, char** argv);
