// The start-up sequence: single instance, settings, splash, first-run unit
// window, main window and main loop, each window answered by script.
#include "app/ProgramMain.h"
#include "app/Settings.h"
#include "model/Globals.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/SingleInstance.h"
#include "model/BinaryFile.h"
#include "tests/common/FifoPartner.h"
#include "tests/common/TestFolder.h"
#include "tests/platform/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

using namespace platform;

namespace {

const char* const kMainCaption = "Stratavon by Zelkor Engineering";

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

std::int32_t Int32Of(const std::vector<std::uint8_t>& b, std::size_t off) {
    return std::int32_t(std::uint32_t(b[off]) | std::uint32_t(b[off + 1]) << 8 | std::uint32_t(b[off + 2]) << 16 |
                        std::uint32_t(b[off + 3]) << 24);
}

// Watches for the main window once the main loop runs: records it, runs
// OnShown (by default: closes it). Ends the loop after 30 s in any case, so a
// test fails instead of waiting.
class TMainWindowWatcher {
public:
    std::function<void(QWidget&)> OnShown;
    bool Seen = false;
    QString Title;
    bool TimedOut = false;

    TMainWindowWatcher() {
        Clock_.start();
        Timer_.setInterval(10);
        QObject::connect(&Timer_, &QTimer::timeout, [this] { Check(); });
        Timer_.start();
    }

private:
    void Check() {
        if (!MainLoopRunning()) return;
        if (Clock_.elapsed() > 30000) {
            TimedOut = true;
            QuitMainLoop();
            return;
        }
        if (Seen) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
                Seen = true;
                Title = w->windowTitle();
                if (OnShown)
                    OnShown(*w);
                else
                    w->close();
                return;
            }
        }
    }

    QTimer Timer_;
    QElapsedTimer Clock_;
};

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        Folder = std::make_unique<TestProgramFolder>();
        // The main window reads the reference files of the program folder.
        for (const char* name : {"MATERIALS CLASSIFICATION.zkc", "AISC Shapes Database v14.1-HP.zkc",
                                 "Standard Sheet Piles.zkc"})
            std::filesystem::copy_file(std::filesystem::path(STRATAVON_PROGRAM_DIR) / name, Folder->Path() / name);
        // The user's single-instance lock lies in a runtime folder of this test.
        std::filesystem::create_directory(Folder->Path() / "run");
        Runtime = std::make_unique<TestUserRuntimeFolder>(Folder->Path() / "run");
    }
    void TearDown() override {
        Runtime.reset();
        Folder.reset();
    }

    std::string SettingsPath() const { return Folder->File("Settings.zkc"); }

    // A usable settings file of the given unit system.
    void PutSettings(std::int32_t version = 1094) {
        SetDefaultSettings();
        WriteSettingsFile();
        auto b = FileBytes(SettingsPath());
        b[0] = std::uint8_t(version & 0xFF);
        b[1] = std::uint8_t((version >> 8) & 0xFF);
        std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        SetGlobalsToLoadValues();
        ProgramFolder = Folder->Folder();
    }

    static std::vector<QString> Names(const TDialogScript& s) {
        std::vector<QString> names;
        for (const auto& r : s.Shown()) names.push_back(r.Kind == TDialogKind::Window ? r.Name : r.Text);
        return names;
    }

    std::unique_ptr<TestProgramFolder> Folder;
    std::unique_ptr<TestUserRuntimeFolder> Runtime;
};

}  // namespace

TEST_F(Startup, FirstRunWritesDefaultsThenShowsSplashUnitsAndMainWindow) {
    TDialogScript script;
    script.Then(AnswerWindow("FRMSplash", TModalResult::OK)).Then(AnswerWindow("frmSelectUnits", TModalResult::OK));
    TMainWindowWatcher watcher;

    EXPECT_EQ(RunProgram(*qApp), 0);

    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    EXPECT_EQ(Names(script), (std::vector<QString>{"FRMSplash", "frmSelectUnits"}));
    EXPECT_TRUE(watcher.Seen);
    EXPECT_FALSE(watcher.TimedOut);
    EXPECT_EQ(watcher.Title, kMainCaption);
    EXPECT_TRUE(FirstRun);
    EXPECT_EQ(UnitSystem, 0);

    // The default file: version 1094, nine flags 1, theme 14, units 0,
    // series 0, factor of safety 3.0 (0x4008000000000000), the program folder.
    const auto b = FileBytes(SettingsPath());
    ASSERT_EQ(b.size(), 316u);
    EXPECT_EQ(Int32Of(b, 0), 1094);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Int32Of(b, 4 + 4 * i), 1) << "flag " << i;
    EXPECT_EQ(Int32Of(b, 40), 14);
    EXPECT_EQ(Int32Of(b, 44), 0);
    EXPECT_EQ(Int32Of(b, 48), 0);
    const std::uint8_t three[8] = {0, 0, 0, 0, 0, 0, 0x08, 0x40};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b[52 + i], three[i]);
    const std::string folder = Folder->Folder();
    EXPECT_EQ(b[60], folder.size());
    EXPECT_EQ(std::string(b.begin() + 61, b.begin() + 61 + long(folder.size())), folder);
    // And in memory.
    EXPECT_EQ(StyleIndex, 14);
    EXPECT_EQ(ShallowFoundationFS, 3.0);
    EXPECT_EQ(DataFolder, folder);
    EXPECT_TRUE(ShowHintsGeotechnical && ShowHintsSlope);
}

// Someone who may write the program folder plants, in the place of the
// settings file, a link to a file of the user's or a pipe that nobody
// writes. Starting the program neither overwrites the user's file nor waits
// on the pipe: the defaults are kept in memory, the refusal is shown with its
// reason, and the start goes on.
TEST_F(Startup, APlantedLinkOrPipeInThePlaceOfTheSettingsFileIsNeitherFollowedNorWaitedOn) {
    namespace fs = std::filesystem;
    const fs::path work = Folder->Path() / "work.txt";
    std::ofstream(work, std::ios::binary) << "the user's work";
    struct TCase {
        const char* Name;
        const char* Reason;
    };
    for (const TCase c : {TCase{"link", kLinkRefusedReason}, TCase{"pipe", kNotRegularReason}}) {
        SCOPED_TRACE(c.Name);
        SetGlobalsToLoadValues();
        ProgramFolder = Folder->Folder();
        std::optional<TFifoWithPartner> pipe;
        if (std::string(c.Name) == "link")
            fs::create_symlink(work, SettingsPath());
        else
            pipe.emplace(SettingsPath());
        {
            TDialogScript script;
            script.Then(AnswerMessage(TModalResult::OK, "COULD NOT BE WRITTEN"))
                .Then(AnswerWindow("FRMSplash", TModalResult::Cancel));
            TMainWindowWatcher watcher;
            EXPECT_EQ(RunProgram(*qApp), 0);
            EXPECT_EQ(script.Problems(), "") << script.Transcript();
            ASSERT_EQ(script.Shown().size(), 2u);
            EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Warning);
            EXPECT_EQ(script.Shown()[0].Text.toStdString(),
                      "THE SETTINGS FILE " + SettingsPath() + " COULD NOT BE WRITTEN: " + c.Reason);
            EXPECT_EQ(script.Shown()[0].TextFormat, Qt::PlainText);
        }
        EXPECT_TRUE(FirstRun);
        EXPECT_EQ(StyleIndex, 14);
        EXPECT_EQ(FileBytes(work.string()), (std::vector<std::uint8_t>{'t', 'h', 'e', ' ', 'u', 's', 'e', 'r', '\'',
                                                                       's', ' ', 'w', 'o', 'r', 'k'}));
        EXPECT_TRUE(fs::is_symlink(SettingsPath()) || fs::is_fifo(SettingsPath())) << "left in its place";
        pipe.reset();
        fs::remove(SettingsPath());
        platform::ClearTerminate();
    }
}

TEST_F(Startup, CancelOnTheSplashEndsTheProgramAndKeepsTheDefaultFile) {
    TDialogScript script;
    script.Then(AnswerWindow("FRMSplash", TModalResult::Cancel));
    TMainWindowWatcher watcher;

    EXPECT_EQ(RunProgram(*qApp), 0);

    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    EXPECT_EQ(Names(script), std::vector<QString>{"FRMSplash"}) << "no unit window";
    EXPECT_FALSE(watcher.Seen) << "no main window";
    EXPECT_EQ(FileBytes(SettingsPath()).size(), 316u);
    EXPECT_TRUE(Terminated());
}

TEST_F(Startup, UsableSettingsGiveNoFirstRun) {
    PutSettings();
    TDialogScript script;
    script.Then(AnswerWindow("FRMSplash", TModalResult::OK));
    TMainWindowWatcher watcher;
    EXPECT_EQ(RunProgram(*qApp), 0);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    EXPECT_EQ(Names(script), std::vector<QString>{"FRMSplash"});
    EXPECT_TRUE(watcher.Seen);
    EXPECT_FALSE(FirstRun);
}

TEST_F(Startup, OtherVersionIsOverwrittenWithDefaultsAndIsAFirstRun) {
    PutSettings(1093);
    TDialogScript script;
    script.Then(AnswerWindow("FRMSplash", TModalResult::OK)).Then(AnswerWindow("frmSelectUnits", TModalResult::OK));
    TMainWindowWatcher watcher;
    EXPECT_EQ(RunProgram(*qApp), 0);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    EXPECT_TRUE(FirstRun);
    EXPECT_EQ(Int32Of(FileBytes(SettingsPath()), 0), 1094);
}

TEST_F(Startup, MetricChosenOnTheFirstRun) {
    TDialogScript script;
    script.Then(AnswerWindow("FRMSplash", TModalResult::OK)).Then(AnswerWindow("frmSelectUnits", [](QDialog& d) {
        auto* metric = d.findChild<QWidget*>("RGUnits")->findChildren<QAbstractButton*>().at(1);
        metric->click();
        d.findChild<QAbstractButton*>("BBTNOK")->click();
    }));
    TMainWindowWatcher watcher;
    EXPECT_EQ(RunProgram(*qApp), 0);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    EXPECT_EQ(FirstRunUnitChoice, 1);
    EXPECT_EQ(UnitSystem, 1);
    EXPECT_EQ(FootingConcreteStrength, 30);
}

TEST_F(Startup, MainLoopEndsWhenTheMainWindowClosesWithAModelessWindowOpen) {
    PutSettings();
    TDialogScript script;
    script.Then(AnswerWindow("FRMSplash", TModalResult::OK));
    TMainWindowWatcher watcher;
    std::unique_ptr<QDialog> modeless;
    watcher.OnShown = [&](QWidget& main) {
        modeless = std::make_unique<QDialog>();
        modeless->setWindowTitle("ANCHORS");
        modeless->show();  // beside the main window, not modal
        main.close();
    };
    EXPECT_EQ(RunProgram(*qApp), 0);
    EXPECT_TRUE(watcher.Seen);
    EXPECT_FALSE(watcher.TimedOut) << "the loop must end with the main window";
    ASSERT_TRUE(modeless);
    EXPECT_TRUE(modeless->isVisible()) << "the modeless window did not have to be closed first";
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

// A second start says that the program runs already and reads or writes
// nothing. When the running instance listens on its channel the message says
// that OK asks it forward, and after OK the request reaches it.
TEST_F(Startup, SecondInstanceIsRefusedAndReadsOrWritesNothing) {
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening ? "the running instance listens" : "the running instance has no channel");
        TSingleInstance first(UserInstanceLockFolder());
        ASSERT_TRUE(first.Holds());
        std::optional<TInstanceChannel> channel;
        if (listening) {
            channel.emplace(first);
            ASSERT_TRUE(channel->Listening()) << channel->Problem().toStdString();
        }
        std::optional<QSignalSpy> asked;
        if (listening) asked.emplace(&*channel, &TInstanceChannel::ForwardRequested);
        const QString expected = listening ? QStringLiteral("%1. %2").arg(kOnlyOneInstanceMessage, kAskForwardMessage)
                                           : QString::fromLatin1(kOnlyOneInstanceMessage);
        TDialogScript script;
        script.Then(AnswerMessage(TModalResult::OK, kOnlyOneInstanceMessage));
        EXPECT_EQ(RunProgram(*qApp), 0);
        EXPECT_EQ(script.Problems(), "") << script.Transcript();
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Error);
        EXPECT_EQ(script.Shown()[0].Text, expected);
        EXPECT_EQ(script.Shown()[0].Buttons, unsigned(mbOK));
        EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
        EXPECT_FALSE(FirstRun);
        // The bound only keeps a fault from hanging the test.
        if (listening) {
            ASSERT_TRUE(asked->wait(10000)) << "the running instance was not asked";
            EXPECT_EQ(asked->count(), 1);
        }
    }
}

// The running program answers a second start: its main window, minimised
// and behind another window, comes back and is made the active window.
TEST_F(Startup, TheRunningProgramComesForwardWhenASecondStartAsks) {
    PutSettings();
    TDialogScript script;
    script.Then(AnswerWindow("FRMSplash", TModalResult::OK));
    TMainWindowWatcher watcher;
    QWidget other;
    bool cameForward = false;
    watcher.OnShown = [&](QWidget& main) {
        other.setWindowTitle(QStringLiteral("another program"));
        other.show();
        other.activateWindow();
        main.showMinimized();
        ASSERT_NE(QApplication::activeWindow(), &main);
        // The main window closes once it has been activated; the watcher's
        // bound ends the loop should it never be.
        // The filter belongs to the main window and goes with it.
        main.installEventFilter(new TEventFilter(&main, [&main, &cameForward](QObject*, QEvent* e) {
            if (e->type() != QEvent::WindowActivate || cameForward) return;
            cameForward = !main.isMinimized() && main.isVisible();
            QTimer::singleShot(0, &main, &QWidget::close);
        }));
        TSingleInstance second(UserInstanceLockFolder());
        ASSERT_TRUE(second.AnotherInstanceRuns());
        TRunningInstanceLink link(second);
        ASSERT_TRUE(link.Connected());
        ASSERT_TRUE(link.AskForward());
    };
    EXPECT_EQ(RunProgram(*qApp), 0);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    EXPECT_TRUE(watcher.Seen);
    EXPECT_FALSE(watcher.TimedOut) << "the main window was never brought forward";
    EXPECT_TRUE(cameForward);
}

TEST_F(Startup, WithoutAGuardTheStartSaysWhyAndGoesOn) {
    // A lock folder open to other users (as one planted by another user would
    // be) is refused: the start says so, then goes on.
    std::filesystem::create_directory(Folder->Path() / "run" / "stratavon");
    std::filesystem::permissions(Folder->Path() / "run" / "stratavon", std::filesystem::perms(0777));
    PutSettings();
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, kNoInstanceGuardMessage))
        .Then(AnswerWindow("FRMSplash", TModalResult::Cancel));
    TMainWindowWatcher watcher;  // ends the loop should the splash's Cancel be missed
    EXPECT_EQ(RunProgram(*qApp), 0);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Warning);
    EXPECT_EQ(script.Shown()[0].Text.toStdString(),
              std::string(kNoInstanceGuardMessage) + ": THE FOLDER " + Folder->File("run/stratavon") +
                  " IS OPEN TO OTHER USERS (MODE 0777)");
    EXPECT_FALSE(std::filesystem::exists(Folder->Path() / "run" / "stratavon" / kInstanceLockFileName));
}

TEST_F(Startup, TheStartRemovesTemporaryFilesOfSavesCutOffInTheProgramFolder) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child);
    const std::string running = std::to_string(::getppid());
    PutSettings();
    for (const std::string& name : {"Settings.zkc.tmp" + ended + "-0", "tempsave.tmp" + ended + "-4",
                                   "tempsave.tmp" + running + "-1", "notes.tmp" + ended})
        std::ofstream(Folder->File(name)) << "partial";
    TDialogScript script;
    script.Then(AnswerWindow("FRMSplash", TModalResult::Cancel));
    EXPECT_EQ(RunProgram(*qApp), 0);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    EXPECT_FALSE(std::filesystem::exists(Folder->File("Settings.zkc.tmp" + ended + "-0")));
    EXPECT_FALSE(std::filesystem::exists(Folder->File("tempsave.tmp" + ended + "-4")));
    EXPECT_TRUE(std::filesystem::exists(Folder->File("tempsave.tmp" + running + "-1"))) << "its process runs";
    EXPECT_TRUE(std::filesystem::exists(Folder->File("notes.tmp" + ended))) << "not the program's naming";
}

TEST_F(Startup, RunningProgramRefusesASecondStartAndAKilledOneDoesNot) {
    // The real program, copied into this test's folder so that its program
    // folder (and so its lock and settings) is this one.
    const QString exe = QString::fromStdString(Folder->File("stratavon"));
    ASSERT_TRUE(QFile::copy(STRATAVON_EXE, exe));
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(exe, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // It holds the lock once it has written its first-run settings file (and
    // then waits at its splash window).
    QElapsedTimer clock;
    clock.start();
    while (FileBytes(SettingsPath()).size() != 316 && clock.elapsed() < 30000 && first.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_EQ(FileBytes(SettingsPath()).size(), 316u) << "the program did not start";
    const auto written = FileBytes(SettingsPath());

    {
        TDialogScript script;
        script.Then(AnswerMessage(TModalResult::OK, kOnlyOneInstanceMessage));
        EXPECT_EQ(RunProgram(*qApp), 0);
        EXPECT_EQ(script.Problems(), "") << script.Transcript();
        EXPECT_EQ(script.Shown().size(), 1u) << "no splash for the second start";
        // The running program answers on its channel.
        ASSERT_FALSE(script.Shown().empty());
        EXPECT_EQ(script.Shown()[0].Text, QStringLiteral("%1. %2").arg(kOnlyOneInstanceMessage, kAskForwardMessage));
        EXPECT_EQ(FileBytes(SettingsPath()), written);
        EXPECT_EQ(first.state(), QProcess::Running) << "the first instance is untouched";
    }

    first.kill();  // SIGKILL: the program cannot clean up
    ASSERT_TRUE(first.waitForFinished(10000));

    {
        TDialogScript script;
        script.Then(AnswerWindow("FRMSplash", TModalResult::Cancel));
        EXPECT_EQ(RunProgram(*qApp), 0);
        EXPECT_EQ(script.Problems(), "") << script.Transcript();
        EXPECT_EQ(Names(script), std::vector<QString>{"FRMSplash"}) << "the next start goes on";
        EXPECT_FALSE(FirstRun) << "the killed program's settings file is read";
    }
}

TEST_F(Startup, CopyStartedFromAnotherFolderIsRefusedWhileTheFirstRuns) {
    // The first copy of the program runs from a folder of its own; the second
    // start is this process with this test's program folder.
    const std::string secondFolder = Folder->Folder();
    TestProgramFolder other;
    ProgramFolder = secondFolder;
    const QString exe = QString::fromStdString(other.File("stratavon"));
    ASSERT_TRUE(QFile::copy(STRATAVON_EXE, exe));
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    for (const char* name : {"MATERIALS CLASSIFICATION.zkc", "AISC Shapes Database v14.1-HP.zkc",
                             "Standard Sheet Piles.zkc"})
        std::filesystem::copy_file(std::filesystem::path(STRATAVON_PROGRAM_DIR) / name, other.Path() / name);
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(exe, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    const std::string firstSettings = other.File("Settings.zkc");
    QElapsedTimer clock;
    clock.start();
    while (FileBytes(firstSettings).size() != 316 && clock.elapsed() < 30000 && first.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_EQ(FileBytes(firstSettings).size(), 316u) << "the first copy did not start";

    {
        TDialogScript script;
        script.Then(AnswerMessage(TModalResult::OK, kOnlyOneInstanceMessage));
        EXPECT_EQ(RunProgram(*qApp), 0);
        EXPECT_EQ(script.Problems(), "") << script.Transcript();
        EXPECT_EQ(script.Shown().size(), 1u) << "no splash for the second copy";
        // The running program answers on its channel.
        ASSERT_FALSE(script.Shown().empty());
        EXPECT_EQ(script.Shown()[0].Text, QStringLiteral("%1. %2").arg(kOnlyOneInstanceMessage, kAskForwardMessage));
        EXPECT_FALSE(std::filesystem::exists(SettingsPath())) << "the refused copy writes no settings";
        EXPECT_EQ(first.state(), QProcess::Running);
    }

    first.kill();  // SIGKILL: the lock goes with the process
    ASSERT_TRUE(first.waitForFinished(10000));
    {
        TDialogScript script;
        script.Then(AnswerWindow("FRMSplash", TModalResult::Cancel));
        EXPECT_EQ(RunProgram(*qApp), 0);
        EXPECT_EQ(script.Problems(), "") << script.Transcript();
        EXPECT_EQ(Names(script), std::vector<QString>{"FRMSplash"}) << "the next start goes on";
    }
    ProgramFolder = secondFolder;
}

TEST_F(Startup, DefaultsThatCannotBeWrittenAreReportedAndTheRunGoesOnWithThemInMemory) {
    // The program folder does not exist: the settings cannot be written
    // there (the user's lock lies elsewhere).
    ProgramFolder = Folder->Folder() + "missing/";
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "COULD NOT BE WRITTEN"))
        .Then(AnswerWindow("FRMSplash", TModalResult::Cancel));
    TMainWindowWatcher watcher;  // ends the loop should the splash's Cancel be missed
    EXPECT_EQ(RunProgram(*qApp), 0);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    // The failure is shown with what failed and why; the run goes on.
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Warning);
    EXPECT_EQ(script.Shown()[0].Text.toStdString(),
              "THE SETTINGS FILE " + Folder->Folder() + "missing/Settings.zkc COULD NOT BE WRITTEN: "
              "No such file or directory");
    EXPECT_TRUE(FirstRun);
    EXPECT_EQ(StyleIndex, 14);
    EXPECT_EQ(ShallowFoundationFS, 3.0);
    ProgramFolder = Folder->Folder();
}
