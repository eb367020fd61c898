// A settings file that cannot be written when the main window closes: the
// failure is shown with the file and the system's reason, and the close goes
// ahead.
#include "model/BinaryFile.h"
#include "tests/app/MainWindowFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>

using namespace mainwindow_test;

namespace {

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenAtCloseIsReportedWithItsReason) {
    TFRMMain& w = Open();
    // A folder in the place of the file: nothing can replace it.
    const std::filesystem::path settings = Folder->Path() / kSettingsFileName;
    std::filesystem::remove(settings);
    std::filesystem::create_directory(settings);
    script->Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("COULD NOT BE WRITTEN")));
    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible()) << "the close goes ahead";
    ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
    EXPECT_EQ(script->Shown()[0].Text.toStdString(),
              "THE SETTINGS FILE " + Folder->File(kSettingsFileName) + " COULD NOT BE WRITTEN: " + kNotRegularReason);
    EXPECT_TRUE(std::filesystem::is_directory(settings));
}

// Someone who may write the program folder puts a link to a file of the
// user's, or a pipe, in the place of the settings file while the program
// runs: the close refuses to write through it, says why, and goes ahead.
TEST_F(MainWindowTest, AtCloseASettingsFileReplacedByALinkOrAPipeIsNotWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path settings = Folder->Path() / kSettingsFileName;
    const fs::path work = Folder->Path() / "work.txt";
    struct TCase {
        const char* Name;
        std::function<void()> Plant;
        const char* Reason;
    };
    const TCase cases[] = {
        {"a link", [&] { fs::create_symlink(work, settings); }, kLinkRefusedReason},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0); }, kNotRegularReason},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::ofstream(work, std::ios::binary | std::ios::trunc) << "the user's work";
        TFRMMain& w = Open();
        fs::remove(settings);
        c.Plant();
        script->Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("COULD NOT BE WRITTEN")));
        w.close();
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible()) << "the close goes ahead";
        ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
        EXPECT_EQ(script->Shown()[0].Text.toStdString(),
                  "THE SETTINGS FILE " + Folder->File(kSettingsFileName) + " COULD NOT BE WRITTEN: " + c.Reason);
        std::ifstream in(work, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's work");
        EXPECT_TRUE(fs::is_symlink(settings) || fs::is_fifo(settings));
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Problems().toStdString();
        script = std::make_unique<platform::TDialogScript>();
        fs::remove(settings);
        ResetState();
    }
}

}  // namespace
