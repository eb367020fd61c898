// The string grid driven as a user drives it: keys to the focused widget,
// mouse presses on the cell area.
#include "platform/StringGrid.h"

#include "platform/ControlErrors.h"
#include "tests/common/UserDriver.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using user_driver::MoveMouse;
using user_driver::TypeChar;
using user_driver::TypeKey;
using user_driver::TypeText;

// A click on a cell as it lies now: no scrolling, no change of focus.
void ClickCell(TStringGrid& grid, int c, int r) { user_driver::ClickAt(grid.viewport(), grid.CellRect(c, r).center()); }

QString Cell(int c, int r) { return QString("%1,%2").arg(c).arg(r); }

// A layer-grid-like grid (2 fixed rows, 1 fixed column, editing and Tab on)
// in a shown window, with a line edit beside it to take the focus.
class StringGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        grid = new TStringGrid;
        other = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->SetColCount(6);
        grid->SetRowCount(5);
        grid->SetFixedRows(2);
        grid->SetFixedCols(1);
        grid->SetOptions(grid->Options() | TStringGrid::goEditing | TStringGrid::goTabs);
        window->resize(600, 300);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        grid->setFocus();
        QApplication::processEvents();
        grid->OnSelectCell = [this](int c, int r, bool& can) {
            events.push_back("select " + Cell(c, r).toStdString());
            if (refused == Cell(c, r)) can = false;
        };
        grid->OnClick = [this] { events.push_back("click"); };
        grid->OnCellLeft = [this](int c, int r) { events.push_back("left " + Cell(c, r).toStdString()); };
    }
    void TearDown() override { platform::SetControlErrorHandler({}); }

    std::unique_ptr<QWidget> window;
    TStringGrid* grid = nullptr;
    QLineEdit* other = nullptr;
    std::vector<std::string> events;
    QString refused;
};

// The open editor is framed in the selection colour on every side, so the cell
// being typed is plain to see; Delete on a selected cell clears it.
TEST_F(StringGridTest, TheEditorIsFramedAndDeleteClearsASelectedCell) {
    grid->SetCells(2, 2, "12");
    grid->SetCurrentCell(2, 2);
    TypeKey(grid, Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    QLineEdit* e = grid->InplaceEditor();
    const QImage img = e->grab().toImage();
    const QColor frame = e->palette().color(QPalette::Highlight);
    const int w = img.width(), h = img.height();
    for (QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
        EXPECT_EQ(img.pixelColor(p).rgb(), frame.rgb()) << p.x() << "," << p.y();
    TypeKey(grid, Qt::Key_Return);
    ASSERT_FALSE(grid->EditorMode());
    TypeKey(grid, Qt::Key_Delete);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(2, 2), QString());
    TypeChar(grid, '4');
    EXPECT_EQ(grid->Cells(2, 2), "4");
}

TEST_F(StringGridTest, TypingFeedsEveryKeyReleaseWithTheTextSoFar) {
    grid->SetCurrentCell(1, 2);
    events.clear();
    std::vector<QString> seen;
    grid->OnKeyUp = [&](int&, Qt::KeyboardModifiers) { seen.push_back(grid->Cells(grid->Col(), grid->Row())); };
    grid->SetCells(1, 2, "7");  // typing replaces what the cell held
    TypeText(grid, ".5");
    EXPECT_EQ(seen, (std::vector<QString>{".", ".5"}));
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(QApplication::focusWidget(), grid->InplaceEditor()) << "the keys went to the editor";
    EXPECT_TRUE(events.empty()) << "no cell-left while typing";
    // "-" alone stays while typing, too.
    TypeKey(grid, Qt::Key_Backspace);
    TypeKey(grid, Qt::Key_Backspace);
    TypeChar(grid, '-');
    EXPECT_EQ(seen.back(), "-");
    EXPECT_EQ(grid->Cells(1, 2), "-");
    // Enter ends the edit: the cell is left.
    TypeKey(grid, Qt::Key_Return);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(events, (std::vector<std::string>{"left 1,2"}));
}

TEST_F(StringGridTest, CellLeftRunsBeforeTheNextCellIsSelected) {
    // The page's rule: a text that is not a number becomes a blank, when left.
    grid->OnCellLeft = [this](int c, int r) {
        events.push_back("left " + Cell(c, r).toStdString() + " " + grid->Cells(c, r).toStdString());
        bool ok = false;
        grid->Cells(c, r).toDouble(&ok);
        if (!ok) grid->SetCells(c, r, " ");
    };
    grid->SetCurrentCell(2, 2);
    events.clear();
    TypeText(grid, ".");
    EXPECT_EQ(grid->Cells(2, 2), ".");
    TypeKey(grid, Qt::Key_Down);
    EXPECT_EQ(events, (std::vector<std::string>{"left 2,2 .", "select 2,3", "click"}));
    EXPECT_EQ(grid->Cells(2, 2), " ");
    EXPECT_EQ(grid->Row(), 3);

    // A number survives; the focus leaving for another control also leaves the cell.
    events.clear();
    TypeText(grid, "1.5");
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(events, (std::vector<std::string>{"left 2,3 1.5"}));
    EXPECT_EQ(grid->Cells(2, 3), "1.5");
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(StringGridTest, SelectCellCanRefuseTheMove) {
    grid->SetCurrentCell(1, 2);
    refused = Cell(1, 3);
    events.clear();
    TypeKey(grid, Qt::Key_Down);  // refused
    EXPECT_EQ(grid->Row(), 2);
    ClickCell(*grid, 1, 3);  // refused too; the click itself still happens
    EXPECT_EQ(grid->Row(), 2);
    ClickCell(*grid, 2, 3);  // allowed
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"select 1,3", "click", "select 1,3", "click", "select 2,3", "click"}));
    // A click on the cell already selected raises only the click.
    events.clear();
    ClickCell(*grid, 2, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
    // Fixed cells cannot be selected.
    events.clear();
    ClickCell(*grid, 0, 4);
    ClickCell(*grid, 3, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "click"}));
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(StringGridTest, CodeMovingTheCurrentCellRaisesSelectAndClick) {
    grid->SetCurrentCell(1, 2);
    events.clear();
    grid->SetRow(4);
    grid->SetRow(4);  // the same row again still runs the select handler
    EXPECT_EQ(events, (std::vector<std::string>{"select 1,4", "click", "select 1,4", "click"}));
    EXPECT_THROW(grid->SetRow(1), EControlError);  // a fixed row
    EXPECT_THROW(grid->SetCol(6), EControlError);  // no such column
    // A handler's error reaches the code that moved the cell.
    grid->OnSelectCell = [](int, int, bool&) { throw std::runtime_error("HANDLER FAILED"); };
    EXPECT_THROW(grid->SetRow(3), std::runtime_error);
}

TEST_F(StringGridTest, TabMovesToTheNextCellOrLeavesTheGrid) {
    grid->SetCurrentCell(4, 2);
    events.clear();
    TypeKey(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 5);
    TypeKey(grid, Qt::Key_Tab);  // past the last column: first data column of the next row
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 3);
    TypeKey(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"left 4,2", "select 5,2", "click", "left 5,2", "select 1,3",
                                                 "click", "left 1,3", "select 5,2", "click"}));
    // Tab typed into the editor moves on as well.
    TypeText(grid, "8");
    TypeKey(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->Cells(5, 2), "8");
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 3);
    // Without the tab option Tab takes the focus out of the grid.
    grid->SetOption(TStringGrid::goTabs, false);
    grid->setFocus();
    TypeKey(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

// As in a spreadsheet: typing on a cell that is not being edited replaces its
// text, also right after a click on the cell that is already current; F2 and
// a double click edit the text in place, with the caret at its end.
TEST_F(StringGridTest, TypingReplacesASelectedCellAndF2OrADoubleClickEditsInPlace) {
    const struct {
        const char* how;
        std::function<void(TStringGrid&)> open;
        const char* result;
    } cases[] = {
        {"click on another cell", [](TStringGrid& g) { ClickCell(g, 2, 3); }, "14"},
        {"click on the current cell", [](TStringGrid& g) { ClickCell(g, 2, 3); ClickCell(g, 2, 3); }, "14"},
        {"click, click, click", [](TStringGrid& g) { for (int i = 0; i < 3; ++i) ClickCell(g, 2, 3); }, "14"},
        {"F2", [](TStringGrid& g) { ClickCell(g, 2, 3); TypeKey(&g, Qt::Key_F2); }, "1214"},
        {"double click",
         [](TStringGrid& g) {
             ClickCell(g, 2, 3);
             QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, g.CellRect(2, 3).center());
         },
         "1214"},
        {"Enter", [](TStringGrid& g) { ClickCell(g, 2, 3); TypeKey(&g, Qt::Key_Return); }, "14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetCurrentCell(1, 2);
        QApplication::processEvents();
        grid->SetCells(2, 3, "12");
        c.open(*grid);
        TypeText(grid, "14");
        TypeKey(grid, Qt::Key_Return);
        EXPECT_FALSE(grid->EditorMode());
        EXPECT_EQ(grid->Cells(2, 3), c.result);
    }
}

// A grid without editing leaves Enter to its window (a list's OK button).
TEST_F(StringGridTest, EnterInAGridWithoutEditingReachesTheWindow) {
    grid->SetOption(TStringGrid::goEditing, false);
    grid->SetCurrentCell(2, 3);
    int windowKeys = 0;
    struct Counter : QObject {
        int& n;
        explicit Counter(int& k) : n(k) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) ++n;
            return false;
        }
    } counter(windowKeys);
    window->installEventFilter(&counter);
    TypeKey(grid, Qt::Key_Return);
    window->removeEventFilter(&counter);
    EXPECT_EQ(windowKeys, 1);
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(StringGridTest, EditingOffLeavesTheCellAlone) {
    grid->SetCurrentCell(3, 2);
    grid->SetCells(3, 2, "CPT Data");
    grid->SetOption(TStringGrid::goEditing, false);
    TypeText(grid, "9");
    EXPECT_EQ(grid->Cells(3, 2), "CPT Data");
    EXPECT_FALSE(grid->EditorMode());
    // Switching editing off while the editor is open closes it.
    grid->SetOption(TStringGrid::goEditing, true);
    TypeText(grid, "9");
    ASSERT_TRUE(grid->EditorMode());
    grid->SetOption(TStringGrid::goEditing, false);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(3, 2), "9");
    // Code writing the cell being edited shows in the editor.
    grid->SetOption(TStringGrid::goEditing, true);
    TypeText(grid, "4");
    grid->SetCells(3, 2, " ");
    EXPECT_EQ(grid->InplaceEditor()->text(), " ");
    // A key swallowed by the key-down handler changes nothing.
    grid->OnKeyDown = [](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_X) key = 0;
    };
    TypeChar(grid, 'x');
    EXPECT_EQ(grid->Cells(3, 2), " ");
}

TEST(StringGridCells, CellsKeepTheirTextsThroughCountChanges) {
    TStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetFixedRows(2);
    grid.SetCells(0, 0, "Start Depth");
    grid.SetCells(1, 1, "ft.");
    grid.SetCells(3, 2, "x");
    EXPECT_EQ(grid.Cells(0, 0), "Start Depth");
    EXPECT_EQ(grid.Cells(1, 1), "ft.");
    EXPECT_EQ(grid.Row(), 2);  // the first row that is not fixed

    grid.SetRowCount(6);
    grid.SetColCount(7);
    EXPECT_EQ(grid.Cells(0, 0), "Start Depth");
    EXPECT_EQ(grid.Cells(3, 2), "x");
    EXPECT_EQ(grid.Cells(6, 5), "");
    // A smaller count hides cells; they show again when the grid grows back.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.FixedRows(), 1);  // lowered with the row count
    EXPECT_EQ(grid.RowTexts(1), (QStringList{"", "ft.", "", "", "", "", ""}));
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Cells(3, 2), "x");
    grid.ClearRow(2);
    EXPECT_EQ(grid.Cells(3, 2), "");

    // A row may be written before the grid grows to it (a new layer count
    // blanks its rows first, then resizes the grid).
    grid.SetCells(1, 4, "0");
    EXPECT_EQ(grid.Cells(1, 4), "0");
    grid.SetRowCount(5);
    EXPECT_EQ(grid.Cells(1, 4), "0");
    EXPECT_EQ(grid.Cells(-1, 0), "");
    EXPECT_THROW(grid.SetCells(-1, 0, "y"), EControlError);
    EXPECT_THROW(grid.SetFixedRows(5), EControlError);
    grid.SetFixedRows(2);
    EXPECT_EQ(grid.FixedRows(), 2);

    // Widths: the default resets every column; one column can differ.
    grid.SetDefaultColWidth(50);
    grid.SetColWidths(2, 80);
    EXPECT_EQ(grid.ColWidths(1), 50);
    EXPECT_EQ(grid.ColWidths(2), 80);
    grid.SetColCount(8);
    EXPECT_EQ(grid.ColWidths(7), 50);
}

TEST(StringGridCells, MouseToCellAndCellRectAgreeWithTheWidths) {
    QWidget window;
    auto* grid = new TStringGrid(&window);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setGeometry(0, 0, 400, 200);
    grid->SetColCount(5);
    grid->SetRowCount(5);
    grid->SetDefaultColWidth(60);  // columns start at 0, 61, 122 ... (one pixel of grid line)
    grid->SetDefaultRowHeight(20);  // rows at 0, 21, 42 ...
    grid->SetColWidths(1, 100);     // column 2 then starts at 61 + 101 = 162
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(grid->CellRect(2, 2), QRect(162, 42, 60, 20));
    int c, r;
    grid->MouseToCell(161, 41, c, r);  // the grid line belongs to the cell before it
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 1);
    grid->MouseToCell(162, 42, c, r);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 2);
    grid->MouseToCell(399, 199, c, r);  // right of the last column
    EXPECT_EQ(c, -1);

    std::vector<QPoint> moves;
    grid->OnMouseMove = [&](Qt::KeyboardModifiers, int x, int y) { moves.emplace_back(x, y); };
    MoveMouse(grid->viewport(), QPoint(170, 50));
    ASSERT_EQ(moves.size(), 1u);
    grid->MouseToCell(moves[0].x(), moves[0].y(), c, r);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 2);
}

TEST(StringGridCells, DrawCellPaintsACellInItsOwnColour) {
    QWidget window;
    auto* grid = new TStringGrid(&window);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setGeometry(0, 0, 400, 200);
    grid->SetCells(2, 2, "INVALID: PI>LL");
    grid->OnDrawCell = [](QPainter& canvas, int c, int r, const QRect& rect, TStringGrid::TGridDrawState state) {
        if (c != 2 || r != 2) return;
        EXPECT_FALSE(state & TStringGrid::gdFixed);
        canvas.fillRect(rect, QColor(255, 140, 0));
    };
    window.show();
    QApplication::processEvents();
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->CellRect(2, 2);
    EXPECT_EQ(image.pixelColor(cell.center()), QColor(255, 140, 0));
    EXPECT_NE(image.pixelColor(grid->CellRect(3, 2).center()), QColor(255, 140, 0));
}

TEST(StringGridCells, AnErrorInAHandlerRaisedByAKeyIsReported) {
    QString shown;
    platform::SetControlErrorHandler([&](const QString& m) { shown = m; });
    TStringGrid grid;
    grid.OnKeyUp = [](int&, Qt::KeyboardModifiers) { throw std::runtime_error("COHESION MUST BE A NON-NEGATIVE NUMBER"); };
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(&grid, &release);
    EXPECT_EQ(shown, "COHESION MUST BE A NON-NEGATIVE NUMBER");
    platform::SetControlErrorHandler({});
}

}  // namespace
