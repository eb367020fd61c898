// A settings file that cannot be written when the main window closes: the
// failure is shown with the file and the system's reason, and the close goes
// ahead.
#include "tests/app/MainWindowFixture.h"

#include <filesystem>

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
              "THE SETTINGS FILE " + Folder->File(kSettingsFileName) + " COULD NOT BE WRITTEN: Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(settings));
}

}  // namespace
