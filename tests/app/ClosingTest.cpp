// Closing the program through the real main loop: every way of closing the
// main window, with every answer to the question about unsaved data. A close
// that goes ahead ends the main loop (and so the process, which releases its
// single-instance lock); a refused one leaves the window open and the loop
// running. The question is a real message box, answered by a click, so that
// its own event loop runs as it does for the user.
#include "app/MainU_.h"
#include "app/ProgramMain.h"
#include "app/Settings.h"
#include "model/Globals.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "tests/common/TestFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace platform;

namespace {

const char* const kCloseQuestion = "WOULD YOU LIKE TO SAVE YOUR GEOTECHNICAL DATA BEFORE YOU EXIT?";
constexpr int kTimeoutMs = 5000;

struct TCloseWay {
    const char* Name;
    std::function<void(TFRMMain&)> Close;
};

const TCloseWay kWays[] = {
    {"File > Exit", [](TFRMMain& w) { w.Exit1->trigger(); }},
    {"EXIT button", [](TFRMMain& w) { w.BBTNExit->click(); }},
    // The window system's close request, as the title-bar button sends it.
    {"title-bar close", [](TFRMMain& w) { w.windowHandle()->close(); }},
    {"close from code", [](TFRMMain& w) { w.close(); }},
};

// The answers to the question, in order; empty when no question may come.
struct TCloseCase {
    const char* Name;
    bool Modified;
    std::deque<QMessageBox::StandardButton> Answers;
};

const TCloseCase kCases[] = {
    {"unchanged data", false, {}},
    {"No", true, {QMessageBox::No}},
    {"Cancel, then No", true, {QMessageBox::Cancel, QMessageBox::No}},
};

class Closing : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        Folder = std::make_unique<TestProgramFolder>();
        for (const char* name : {"MATERIALS CLASSIFICATION.zkc", "AISC Shapes Database v14.1-HP.zkc",
                                 "Standard Sheet Piles.zkc"})
            std::filesystem::copy_file(std::filesystem::path(STRATAVON_PROGRAM_DIR) / name, Folder->Path() / name);
        // A usable settings file: no first run, so only the splash comes first.
        SetDefaultSettings();
        WriteSettingsFile();
        SetGlobalsToLoadValues();
        ProgramFolder = Folder->Folder();
        // The user's single-instance lock lies in a runtime folder of this test.
        std::filesystem::create_directory(Folder->Path() / "run");
        Runtime = std::make_unique<TestUserRuntimeFolder>(Folder->Path() / "run");
    }
    void TearDown() override {
        Runtime.reset();
        Folder.reset();
        SetGlobalsToLoadValues();
    }

    std::unique_ptr<TestProgramFolder> Folder;
    std::unique_ptr<TestUserRuntimeFolder> Runtime;
};

// One run of the program: the splash is answered by script, then the main
// window is closed one way; message boxes get the planned answers by a click.
struct TRunOutcome {
    bool Seen = false;
    bool TimedOut = false;
    int Questions = 0;
    int UnplannedBoxes = 0;
    bool OpenAfterCancel = false;  // the window stayed after Cancel
    bool LoopRanAfterCancel = false;
    int ExitCode = -1;
};

TRunOutcome RunAndClose(const TCloseWay& way, const TCloseCase& plan) {
    TRunOutcome out;
    std::optional<TDialogScript> script;
    script.emplace();
    script->Then(AnswerWindow("FRMSplash", TModalResult::OK));
    std::deque<QMessageBox::StandardButton> answers = plan.Answers;

    QElapsedTimer clock;
    clock.start();
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            if (box->text() == QLatin1String(kCloseQuestion) && !answers.empty()) {
                ++out.Questions;
                const QMessageBox::StandardButton answer = answers.front();
                answers.pop_front();
                if (QAbstractButton* b = box->button(answer)) {
                    b->click();
                    continue;
                }
            }
            ++out.UnplannedBoxes;
            box->reject();
        }
    });
    answerer.start();

    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!MainLoopRunning()) return;
        if (clock.elapsed() > kTimeoutMs) {
            out.TimedOut = true;
            QuitMainLoop();
            return;
        }
        if (out.Seen) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* main = dynamic_cast<TFRMMain*>(w);
            if (!main || !main->isVisible()) continue;
            out.Seen = true;
            // From here on every message box is a real one.
            script.reset();
            DataModified = plan.Modified;
            way.Close(*main);
            if (plan.Answers.size() > 1) {
                // Cancel: the window stays and the loop goes on; the next try ends it.
                out.OpenAfterCancel = main->isVisible();
                out.LoopRanAfterCancel = MainLoopRunning();
                QApplication::processEvents();
                way.Close(*main);
            }
            return;
        }
    });
    watcher.start();

    out.ExitCode = RunProgram(*qApp);
    return out;
}

}  // namespace

TEST_F(Closing, EveryWayWithEveryAnswerEndsTheMainLoopOnlyWhenTheCloseGoesAhead) {
    for (const TCloseWay& way : kWays) {
        for (const TCloseCase& plan : kCases) {
            const std::string what = std::string(way.Name) + ", " + plan.Name;
            const TRunOutcome out = RunAndClose(way, plan);
            EXPECT_EQ(out.ExitCode, 0) << what;
            EXPECT_TRUE(out.Seen) << what;
            EXPECT_FALSE(out.TimedOut) << what << ": the main loop did not end";
            EXPECT_EQ(out.Questions, int(plan.Answers.size())) << what;
            EXPECT_EQ(out.UnplannedBoxes, 0) << what;
            if (plan.Answers.size() > 1) {
                EXPECT_TRUE(out.OpenAfterCancel) << what;
                EXPECT_TRUE(out.LoopRanAfterCancel) << what;
            }
            SetGlobalsToLoadValues();
            ProgramFolder = Folder->Folder();
        }
    }
}
