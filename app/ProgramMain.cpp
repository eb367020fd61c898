#include "app/ProgramMain.h"

#include "app/HelpWindow.h"
#include "app/MainU_.h"
#include "app/SelectUnitsU.h"
#include "app/SiteDataWindows.h"
#include "app/Settings.h"
#include "app/SplashU.h"
#include "app/Themes.h"
#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>

namespace {

// The guard of this run: one lock for the user, whichever folder this copy
// of the program was started from.
std::unique_ptr<platform::TSingleInstance> TakeInstanceLock() {
    return std::make_unique<platform::TSingleInstance>(platform::UserInstanceLockFolder(), true);
}

// A window of this run brought before the user: shown again when minimised,
// raised and made active (as far as the desktop lets a program do so).
void BringForward(QWidget& window) {
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

// The answer of the running instance to a second start: its main window comes
// forward, and a window it waits on (the splash, the unit window, a message)
// on top of it.
void BringRunForward(QWidget* mainWindow) {
    if (mainWindow && mainWindow->isVisible()) BringForward(*mainWindow);
    if (QWidget* modal = QApplication::activeModalWidget()) BringForward(*modal);
}

// Restores the application's own quit rule when the run ends.
class TQuitRule {
public:
    explicit TQuitRule(QApplication& app) : App_(app), Was_(app.quitOnLastWindowClosed()) {
        // The program ends when the main window closes, and only then.
        App_.setQuitOnLastWindowClosed(false);
    }
    ~TQuitRule() { App_.setQuitOnLastWindowClosed(Was_); }

private:
    QApplication& App_;
    bool Was_;
};

}  // namespace

TProgramWindows CreateProgramWindows() {
    TProgramWindows windows;
    auto main = std::make_unique<TFRMMain>();
    if (!main->CreatedOK()) return windows;
    // The pick lists, the SPT window and the CPT values window live until the end.
    CreateSiteDataWindows(*main, windows.LongLived);
    windows.MainWindow = std::move(main);
    return windows;
}

int RunProgram(QApplication& app) {
    platform::ClearTerminate();
    platform::InstallControlErrorHandler();
    TQuitRule quitRule(app);

    // One instance at a time. A second start says so and, when the running
    // one answers on its channel, asks it to come forward once the message
    // is read (so that its window does not cover the message).
    const auto instance = TakeInstanceLock();
    if (instance->AnotherInstanceRuns()) {
        platform::TRunningInstanceLink running(*instance);
        QString text = QString::fromLatin1(platform::kOnlyOneInstanceMessage);
        if (running.Connected()) text += QStringLiteral(". ") + QString::fromLatin1(platform::kAskForwardMessage);
        platform::MessageDlg(text, platform::TMsgDlgType::Error, platform::mbOK);
        running.AskForward();
        return 0;
    }
    // The running instance answers later starts.
    QPointer<QWidget> shownMain;
    platform::TInstanceChannel channel(*instance);
    QObject::connect(&channel, &platform::TInstanceChannel::ForwardRequested, [&shownMain] {
        BringRunForward(shownMain.data());
    });
    // Without a guard the start goes on, but not silently.
    if (!instance->Holds())
        platform::MessageDlg(QStringLiteral("%1: %2").arg(QString::fromLatin1(platform::kNoInstanceGuardMessage),
                                                         instance->Problem()),
                             platform::TMsgDlgType::Warning, platform::mbOK);

    // The temporary files of saves cut off by the end of an earlier run.
    RemoveStaleReplaceFiles(ProgramFolder);

    // The names of the visual themes.
    FillStyleNames();

    // The settings file. Without a usable one this is a first run: the
    // defaults are set in memory and written. When they cannot be written
    // (a read-only program folder) the failure is shown and the run goes on
    // with them in memory.
    if (!ReadSettingsAtStart()) {
        FirstRun = true;
        SetDefaultSettings();
        std::string message;
        if (!TryWriteSettingsFile(&message))
            platform::MessageDlg(QString::fromStdString(message), platform::TMsgDlgType::Warning, platform::mbOK);
    }

    // The saved theme (a theme that cannot be applied is reported and the
    // start goes on in the start-up look).
    ApplySavedTheme();

    // The splash window with the terms of use: Cancel ends the program.
    {
        TFRMSplash splash;
        platform::ExecModal(splash);
    }
    if (platform::Terminated()) return 0;

    // The unit system of a first run.
    if (FirstRun) {
        TfrmSelectUnits units;
        platform::ExecModal(units);
        if (platform::Terminated()) return 0;
    }

    // The program's windows; the first is the main window.
    TProgramWindows windows = CreateProgramWindows();
    if (!windows.MainWindow || platform::Terminated()) return 0;

    // The main loop, until the main window closes.
    platform::QuitWhenClosed(*windows.MainWindow);
    windows.MainWindow->show();
    shownMain = windows.MainWindow.get();
    const int exitCode = platform::RunMainLoop(app);
    CloseProgramHelpWindow();
    return exitCode;
}

int ProgramMain(int argc, char** argv) {
    InitializeGlobals();
    platform::TApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Stratavon"));
    ProgramFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";
    // Numbers are shown and read with the system's decimal separator.
    DecimalSeparator = QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    const int code = RunProgram(app);
    // The windows are gone: the global state goes too.
    FinalizeGlobals();
    return code;
}
