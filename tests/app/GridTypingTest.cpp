// The layer grid typed as a spreadsheet is typed: a value typed on a selected
// cell replaces what it held, F2 or a double click edits it in place, and the
// SPT window that the first blow count opens leaves the keys in the grid.
#include "tests/app/SiteDataPageFixture.h"

#include <QWindow>

#include <QTest>
#include <functional>

using namespace sitedata_test;

namespace {

struct ReplaceCase {
    const char* how;
    int col;
    const char* before;
    // How the user comes back to the cell that holds `before` (it is current).
    std::function<void(TStringGrid&, int col)> reach;
    const char* typed;
    const char* after;
    double stored;
};

void ClickAgain(TStringGrid& g, int col) { user_driver::ClickCell(g, col, 2); }
void PressF2(TStringGrid& g, int col) {
    user_driver::ClickCell(g, col, 2);
    TypeKey(&g, Qt::Key_F2);
}
void DoubleClick(TStringGrid& g, int col) {
    user_driver::ClickCell(g, col, 2);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, g.CellRect(col, 2).center());
}

}  // namespace

TEST_F(SiteDataPageTest, TypingOnTheCurrentCellReplacesItsValueAndF2EditsInPlace) {
    using namespace layer_grid;
    const ReplaceCase cases[] = {
        // 12 clicked again and typed over with 14 is 14, not 1214.
        {"click again", EndDepth, "12", ClickAgain, "14", "14", 14},
        {"click again", DryUnitWeight, "17", ClickAgain, "17.5", "17.5", 17.5},
        {"F2", EndDepth, "12", PressF2, "5", "125", 125},
        {"double click", DryUnitWeight, "17", DoubleClick, ".5", "17.5", 17.5},
    };
    OpenAll();
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " on column " + std::to_string(c.col));
        Enter(c.col, 2, c.before);
        ASSERT_EQ(Grid().Col(), c.col);
        c.reach(Grid(), c.col);
        TypeText(&Grid(), c.typed);
        Leave();
        EXPECT_EQ(Grid().Cells(c.col, 2), QString::fromUtf8(c.after));
        const TLayer& L = Layers[1];
        EXPECT_DOUBLE_EQ(c.col == EndDepth ? L.EndDepth : L.DryUnitWeight, c.stored);
    }
}

// The first blow count of a project checks the SPT box, which opens the SPT
// window: the keys typed go on into the cell, the first one included.
TEST_F(SiteDataPageTest, TheSPTWindowOpenedByTheFirstBlowCountLeavesTheKeysInTheGrid) {
    TFRMMain& w = OpenAll();
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    ASSERT_FALSE(w.CBSPT->isChecked());
    ClickCell(layer_grid::SPTBlows, 2);
    QApplication::processEvents();
    EXPECT_TRUE(w.CBSPT->isChecked());
    ASSERT_TRUE(SPTForm && SPTForm->isVisible()) << "the window opens beside the grid";
    // It opens without the keyboard, over the main window: the desktop keeps
    // it in front of the window it belongs to.
    ASSERT_NE(SPTForm->windowHandle(), nullptr);
    EXPECT_EQ(SPTForm->windowHandle()->transientParent(), w.windowHandle());
    TypeText(&Grid(), "25");
    Leave();
    EXPECT_EQ(Grid().Cells(layer_grid::SPTBlows, 2), QStringLiteral("25"));
    EXPECT_TRUE(Layers[1].SPTDataAvailable);
    EXPECT_EQ(Layers[1].SPTBlowCount, 25);
    // The window still takes the keyboard when the user goes to it.
    QTest::mouseClick(SPTForm->RGSPTType, Qt::LeftButton);
    SPTForm->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), SPTForm);
}
