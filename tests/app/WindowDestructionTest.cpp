// Destroying the main window while one of its edits has the focus: the focus
// leaves with the window's controls, and no leave handler of the window may
// run on a window already half taken apart.
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace mainwindow_test;

namespace {

TEST_F(MainWindowTest, DestroyingTheWindowRunsNoHandlerOfTheFocusedEdit) {
    TFRMMain& w = Open();
    w.CBWaterTable->click();
    w.EDTWaterTableDepth->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.EDTWaterTableDepth);
    // A text that is not a number: leaving the edit would write "0" into it
    // and 0 into the water-table depth.
    w.EDTWaterTableDepth->selectAll();
    TypeChar(w.EDTWaterTableDepth, 'x');
    ASSERT_EQ(w.EDTWaterTableDepth->text(), QStringLiteral("x"));
    WaterTableDepth = 7.5;
    DataModified = false;
    Window.reset();
    EXPECT_EQ(WaterTableDepth, 7.5);
    EXPECT_FALSE(DataModified);
}

}  // namespace
