// A grid of text cells with fixed rows and columns and editing in place.
#include "platform/StringGrid.h"

#include "platform/ControlErrors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

using platform::GuardControlEvent;

namespace {

// Splits a 0xRRGGBB value into its three channels. For example, 0x336699 gives red 51, green 102
// and blue 153. Bits above the low 24 are ignored.
QColor Rgb(std::uint32_t rgb) {
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// Every refusal in this file throws EControlError with the given text. Each caller refuses before
// it changes any state.
[[noreturn]] void Refuse(const std::string& message) { throw EControlError(message); }

// Formats the column first, then the row, so column 3 and row -1 read "(3, -1)".
std::string CellName(int c, int r) {
    return "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
}

}  // namespace

// Counts the grid's handlers that are running, so that a focus change caused
// by a handler (a dialog, a disabled grid) is not taken for the user leaving.
struct TStringGrid::CallbackScope {
    // The depth rises in the constructor and falls in the destructor, so the count stays right
    // even when a handler throws. While it is above zero, neither focusOutEvent nor the editor's
    // focus-out filter finishes editing.
    explicit CallbackScope(TStringGrid& g) : grid(g) { ++grid.callbackDepth_; }
    ~CallbackScope() { --grid.callbackDepth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    TStringGrid& grid;
};

// Every geometry function indexes colWidths_ and rowHeights_ directly, so both must always hold
// exactly colCount_ and rowCount_ entries; here they start filled with the defaults. Mouse
// tracking lets mouseMoveEvent, and so OnMouseMove, run without a button held down.
TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    colWidths_.assign(colCount_, defaultColWidth_);
    rowHeights_.assign(rowCount_, defaultRowHeight_);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UpdateScrollBars();
}

TStringGrid::~TStringGrid() = default;

// ----------------------------------------------------------------------------------
// cells

bool TStringGrid::ValidCell(int c, int r) const { return c >= 0 && r >= 0 && c < colCount_ && r < rowCount_; }

// Only cells inside the counts and outside the fixed rows and columns can become current or join
// the selection.
bool TStringGrid::SelectableCell(int c, int r) const {
    return ValidCell(c, r) && c >= fixedCols_ && r >= fixedRows_;
}

// With no rows, or with only fixed columns, there is no cell to move to, so keyboard navigation
// does nothing.
bool TStringGrid::HasSelectableCells() const { return colCount_ > fixedCols_ && rowCount_ > fixedRows_; }

namespace {
// Cells are kept wherever they were written; this bounds a mistaken index.
constexpr int MaxCellIndex = 1000000;
}  // namespace

// Storage is a set of ragged rows that grow only as far as a non-empty text was written. Any index
// that is not stored reads as empty, including a negative one or one past the counts.
QString TStringGrid::Cells(int c, int r) const {
    if (c < 0 || r < 0 || r >= int(cells_.size()) || c >= int(cells_[r].size())) return {};
    return cells_[r][c];
}

// Writing empty text past the end of storage does not grow it, since it would read back as empty
// anyway. Writing "x" at (5, 2) into empty storage makes 3 rows, the third of them holding 6
// cells.
void TStringGrid::StoreCell(int c, int r, const QString& text) {
    if (r >= int(cells_.size())) {
        if (text.isEmpty()) return;
        cells_.resize(r + 1);
    }
    auto& row = cells_[r];
    if (c >= int(row.size())) {
        if (text.isEmpty()) return;
        row.resize(c + 1);
    }
    row[c] = text;
}

std::string TStringGrid::CellsStd(int c, int r) const { return Cells(c, r).toStdString(); }

// Indices past the grid's counts are accepted up to MaxCellIndex, and their text is kept, so it
// appears once the grid grows to include it. When the editor is open on this cell its text
// follows. The comparison skips setText, which would reset the caret, when the editor already
// shows that text.
void TStringGrid::SetCells(int c, int r, const QString& text) {
    if (c < 0 || r < 0 || c > MaxCellIndex || r > MaxCellIndex) {
        Refuse("GRID CELL " + CellName(c, r) + " IS OUTSIDE THE GRID");
    }
    StoreCell(c, r, text);
    if (editorMode_ && editor_ && c == col_ && r == row_ && editor_->text() != text) {
        editor_->setText(text);
    }
    viewport()->update();
}

void TStringGrid::SetCells(int c, int r, const std::string& text) { SetCells(c, r, QString::fromStdString(text)); }

// The C string is read as UTF-8.
void TStringGrid::SetCells(int c, int r, const char* text) { SetCells(c, r, QString::fromUtf8(text)); }

QStringList TStringGrid::RowTexts(int r) const {
    QStringList list;
    for (int c = 0; c < colCount_; ++c) list << Cells(c, r);
    return list;
}

// Every column up to the count is written. A list shorter than the column count clears the
// remaining cells; entries past the count are ignored. Each cell goes through SetCells, so the
// open editor follows too.
void TStringGrid::SetRowTexts(int r, const QStringList& texts) {
    for (int c = 0; c < colCount_; ++c) SetCells(c, r, c < texts.size() ? texts[c] : QString());
}

QStringList TStringGrid::ColTexts(int c) const {
    QStringList list;
    for (int r = 0; r < rowCount_; ++r) list << Cells(c, r);
    return list;
}

// Same rule as SetRowTexts: missing entries clear their rows, and extra entries are ignored.
void TStringGrid::SetColTexts(int c, const QStringList& texts) {
    for (int r = 0; r < rowCount_; ++r) SetCells(c, r, r < texts.size() ? texts[r] : QString());
}

// Clears the whole stored row, including cells beyond the column count. The editor is emptied when
// it sits in this row.
void TStringGrid::ClearRow(int r) {
    if (r < 0) Refuse("GRID ROW " + std::to_string(r) + " IS OUTSIDE THE GRID");
    if (r < int(cells_.size())) cells_[r].clear();
    if (editorMode_ && editor_ && r == row_) editor_->setText(QString());
    viewport()->update();
}

// Only negative columns are refused. A column past the count is still cleared in every stored row.
void TStringGrid::ClearCol(int c) {
    if (c < 0) Refuse("GRID COLUMN " + std::to_string(c) + " IS OUTSIDE THE GRID");
    for (auto& row : cells_) {
        if (c < int(row.size())) row[c].clear();
    }
    if (editorMode_ && editor_ && c == col_) editor_->setText(QString());
    viewport()->update();
}

// Drops all stored text, including text outside the counts. An open editor is emptied.
void TStringGrid::ClearCells() {
    cells_.clear();
    if (editorMode_ && editor_) editor_->setText(QString());
    viewport()->update();
}

// ----------------------------------------------------------------------------------
// size

void TStringGrid::SetColCount(int count) {
    // The editor closes first when its column is removed. Fixed columns are cut back so at least
    // one ordinary column remains: with 2 fixed columns and a new count of 2, the fixed count
    // becomes 1; with a count of 0 it becomes 0. Text stored in removed columns is kept.
    if (count < 0) Refuse("THE COLUMN COUNT OF A GRID CANNOT BE NEGATIVE");
    if (count == colCount_) return;
    if (editorMode_ && col_ >= count) CloseEditor();
    colWidths_.resize(count, defaultColWidth_);
    colCount_ = count;
    if (fixedCols_ >= colCount_) fixedCols_ = std::max(0, colCount_ - 1);
    NormaliseCurrentAfterResize();
}

// Same rules as SetColCount, applied to rows and fixed rows.
void TStringGrid::SetRowCount(int count) {
    if (count < 0) Refuse("THE ROW COUNT OF A GRID CANNOT BE NEGATIVE");
    if (count == rowCount_) return;
    if (editorMode_ && row_ >= count) CloseEditor();
    rowHeights_.resize(count, defaultRowHeight_);
    rowCount_ = count;
    if (fixedRows_ >= rowCount_) fixedRows_ = std::max(0, rowCount_ - 1);
    NormaliseCurrentAfterResize();
}

void TStringGrid::SetFixedCols(int count) {
    // A fixed count of zero is always accepted, even on a grid with no columns. Any other count
    // must leave at least one ordinary column. The editor closes when its cell would become fixed.
    if (count < 0 || (count > 0 && count >= colCount_)) Refuse("FIXED COLUMN COUNT MUST BE LESS THAN COLUMN COUNT");
    if (count == fixedCols_) return;
    if (editorMode_ && col_ < count) CloseEditor();
    fixedCols_ = count;
    NormaliseCurrentAfterResize();
}

void TStringGrid::SetFixedRows(int count) {
    // Same rules as SetFixedCols, applied to rows.
    if (count < 0 || (count > 0 && count >= rowCount_)) Refuse("FIXED ROW COUNT MUST BE LESS THAN ROW COUNT");
    if (count == fixedRows_) return;
    if (editorMode_ && row_ < count) CloseEditor();
    fixedRows_ = count;
    NormaliseCurrentAfterResize();
}

// Keeps the current cell, the anchor of the selection and the scroll position
// inside the grid after a change of its counts. No events.
void TStringGrid::NormaliseCurrentAfterResize() {
    // std::clamp requires lo <= hi, which fails on an empty grid. This clamp then returns lo, so
    // with 0 columns col_ becomes fixedCols_, which is 0.
    auto clamp = [](int v, int lo, int hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
    int oldCol = col_, oldRow = row_;
    col_ = clamp(col_, fixedCols_, colCount_ - 1);
    row_ = clamp(row_, fixedRows_, rowCount_ - 1);
    // When the current cell is moved by the clamp, the editor and the pending leave are dropped
    // without firing OnCellLeft, so no handler runs during a resize.
    if (col_ != oldCol || row_ != oldRow) {
        CloseEditor();
        pendingLeave_ = false;
    }
    anchorCol_ = clamp(anchorCol_, fixedCols_, colCount_ - 1);
    anchorRow_ = clamp(anchorRow_, fixedRows_, rowCount_ - 1);
    // Without range selection, the selection is the current cell alone.
    if (!HasOption(goRangeSelect)) {
        anchorCol_ = col_;
        anchorRow_ = row_;
    }
    // MaxTopRow and MaxLeftCol read the new counts and fixed sizes, so the scroll position can
    // only be clamped after those are in place.
    topRow_ = clamp(topRow_, fixedRows_, MaxTopRow());
    leftCol_ = clamp(leftCol_, fixedCols_, MaxLeftCol());
    UpdateScrollBars();
    UpdateEditorGeometry();
    viewport()->update();
    updateGeometry();
}

// An index outside the grid reads as 0 instead of being refused; UpdateEditorGeometry reads widths
// through this.
int TStringGrid::ColWidths(int c) const {
    if (c < 0 || c >= colCount_) return 0;
    return colWidths_[c];
}

// A negative width is stored as 0. Changing a width moves the scroll limits and the editor's
// rectangle, so both are updated.
void TStringGrid::SetColWidths(int c, int width) {
    if (c < 0 || c >= colCount_) Refuse("GRID COLUMN " + std::to_string(c) + " IS OUTSIDE THE GRID");
    colWidths_[c] = std::max(0, width);
    UpdateScrollBars();
    UpdateEditorGeometry();
    viewport()->update();
    updateGeometry();
}

int TStringGrid::RowHeights(int r) const {
    if (r < 0 || r >= rowCount_) return 0;
    return rowHeights_[r];
}

void TStringGrid::SetRowHeights(int r, int height) {
    if (r < 0 || r >= rowCount_) Refuse("GRID ROW " + std::to_string(r) + " IS OUTSIDE THE GRID");
    if (rowHeights_[r] == std::max(0, height)) return;
    rowHeights_[r] = std::max(0, height);
    UpdateScrollBars();
    UpdateEditorGeometry();
    viewport()->update();
    updateGeometry();
}

// Overwrites every column width, including widths set one by one. Columns added later by
// SetColCount also get the new default.
void TStringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = std::max(0, width);
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    UpdateScrollBars();
    UpdateEditorGeometry();
    viewport()->update();
    updateGeometry();
}

void TStringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = std::max(0, height);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    UpdateScrollBars();
    UpdateEditorGeometry();
    viewport()->update();
    updateGeometry();
}

// The client area is the viewport, which excludes the frame and the scroll bars.
int TStringGrid::ClientWidth() const { return viewport()->width(); }

int TStringGrid::ClientHeight() const { return viewport()->height(); }

// ----------------------------------------------------------------------------------
// geometry

int TStringGrid::FixedWidth() const {
    // Each fixed column counts its width plus one grid line. Two fixed columns of 64 with a line
    // width of 1 give 130.
    int w = 0;
    for (int c = 0; c < fixedCols_; ++c) w += colWidths_[c] + GridLineWidth();
    return w;
}

int TStringGrid::FixedHeight() const {
    int h = 0;
    for (int r = 0; r < fixedRows_; ++r) h += rowHeights_[r] + GridLineWidth();
    return h;
}

// Fixed columns are measured from x = 0. Ordinary columns are measured from the end of the fixed
// part, starting at leftCol_, and a column scrolled off to the left gives -1. With one fixed
// column of 64, leftCol_ 3, widths of 64 and a line width of 1, column 5 starts at 65 + 65 + 65 =
// 195.
int TStringGrid::ColLeft(int c) const {
    if (c < fixedCols_) {
        int x = 0;
        for (int k = 0; k < c; ++k) x += colWidths_[k] + GridLineWidth();
        return x;
    }
    if (c < leftCol_) return -1;
    int x = FixedWidth();
    for (int k = leftCol_; k < c; ++k) x += colWidths_[k] + GridLineWidth();
    return x;
}

// Same rules as ColLeft, applied to rows and topRow_.
int TStringGrid::RowTop(int r) const {
    if (r < fixedRows_) {
        int y = 0;
        for (int k = 0; k < r; ++k) y += rowHeights_[k] + GridLineWidth();
        return y;
    }
    if (r < topRow_) return -1;
    int y = FixedHeight();
    for (int k = topRow_; k < r; ++k) y += rowHeights_[k] + GridLineWidth();
    return y;
}

// Returns an empty rect for a cell that is scrolled away or starts past the viewport. A cell cut
// off at the right or bottom edge still gets its full size.
QRect TStringGrid::CellRect(int c, int r) const {
    if (!ValidCell(c, r)) return {};
    int x = ColLeft(c), y = RowTop(r);
    if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight()) return {};
    return QRect(x, y, colWidths_[c], rowHeights_[r]);
}

// Walks the fixed columns from 0 and then the scrolled ones from leftCol_, in the order they are
// drawn; each cell's span includes the line after it. A point outside the viewport, or past the
// last column or row, gives -1, -1. Both outputs are always set together.
void TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = -1;
    ARow = -1;
    if (X < 0 || Y < 0 || X >= ClientWidth() || Y >= ClientHeight()) return;
    auto find = [](int pos, int fixedCount, int first, int count, const std::vector<int>& sizes) {
        int edge = 0;
        for (int k = 0; k < fixedCount; ++k) {
            edge += sizes[k] + 1;
            if (pos < edge) return k;
        }
        for (int k = first; k < count; ++k) {
            edge += sizes[k] + 1;
            if (pos < edge) return k;
        }
        return -1;
    };
    int c = find(X, fixedCols_, leftCol_, colCount_, colWidths_);
    int r = find(Y, fixedRows_, topRow_, rowCount_, rowHeights_);
    if (c < 0 || r < 0) return;
    ACol = c;
    ARow = r;
}

// Counts back from the last row while the rows still fit below the fixed part. Take a 100-pixel
// viewport with one fixed row, ten rows of 20 and a line width of 1: the room is 100 - 21 = 79,
// rows 9, 8 and 7 use 63, and adding row 6 would need 84. The result is 7.
int TStringGrid::MaxTopRow() const {
    int room = ClientHeight() - FixedHeight();
    int top = rowCount_;
    int used = 0;
    while (top - 1 >= fixedRows_ && used + rowHeights_[top - 1] + GridLineWidth() <= room) {
        used += rowHeights_[top - 1] + GridLineWidth();
        --top;
    }
    // When even the last row alone is taller than the room, top is still rowCount_ here, so it is
    // set to the last row to keep that row reachable.
    if (top >= rowCount_) top = rowCount_ - 1;  // not even the last row fits
    return std::max(fixedRows_, top);
}

// Same count as MaxTopRow, done over the columns.
int TStringGrid::MaxLeftCol() const {
    int room = ClientWidth() - FixedWidth();
    int left = colCount_;
    int used = 0;
    while (left - 1 >= fixedCols_ && used + colWidths_[left - 1] + GridLineWidth() <= room) {
        used += colWidths_[left - 1] + GridLineWidth();
        --left;
    }
    if (left >= colCount_) left = colCount_ - 1;
    return std::max(fixedCols_, left);
}

// Counts only rows that fit wholly. In the MaxTopRow example with topRow_ 7, rows 7 to 9 leave 79
// - 63 = 16 pixels, giving 3.
int TStringGrid::VisibleRowCount() const {
    int room = ClientHeight() - FixedHeight();
    int n = 0;
    for (int r = topRow_; r < rowCount_; ++r) {
        room -= rowHeights_[r] + GridLineWidth();
        if (room < 0) break;
        ++n;
    }
    return n;
}

int TStringGrid::VisibleColCount() const {
    int room = ClientWidth() - FixedWidth();
    int n = 0;
    for (int c = leftCol_; c < colCount_; ++c) {
        room -= colWidths_[c] + GridLineWidth();
        if (room < 0) break;
        ++n;
    }
    return n;
}

// Clamps to the same range as the vertical scroll bar, so the value set here and the bar always
// agree.
void TStringGrid::SetTopRow(int r) {
    topRow_ = std::clamp(r, fixedRows_, std::max(fixedRows_, MaxTopRow()));
    UpdateScrollBars();
    UpdateEditorGeometry();
    viewport()->update();
}

void TStringGrid::SetLeftCol(int c) {
    leftCol_ = std::clamp(c, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
    UpdateScrollBars();
    UpdateEditorGeometry();
    viewport()->update();
}

// Scrolls back when the row is above the view. Otherwise it advances topRow_ one row at a time
// until the rows from topRow_ down to r fit, so a row too tall to fit becomes the top row. Fixed
// rows and columns are left alone. Only the scroll bars are updated here; callers move the editor
// and repaint.
void TStringGrid::EnsureVisible(int c, int r) {
    if (r >= fixedRows_ && r < rowCount_) {
        if (r < topRow_) topRow_ = r;
        int room = ClientHeight() - FixedHeight();
        auto bottom = [&] {
            int used = 0;
            for (int k = topRow_; k <= r; ++k) used += rowHeights_[k] + GridLineWidth();
            return used;
        };
        while (topRow_ < r && bottom() > room) ++topRow_;
    }
    if (c >= fixedCols_ && c < colCount_) {
        if (c < leftCol_) leftCol_ = c;
        int room = ClientWidth() - FixedWidth();
        auto right = [&] {
            int used = 0;
            for (int k = leftCol_; k <= c; ++k) used += colWidths_[k] + GridLineWidth();
            return used;
        };
        while (leftCol_ < c && right() > room) ++leftCol_;
    }
    UpdateScrollBars();
}

// The scroll bar values are row and column indices, not pixels, and the page step is the number of
// wholly visible rows or columns. The flag stops a nested call, for example from resizeEvent when
// a range change shows or hides a bar and so resizes the viewport.
void TStringGrid::UpdateScrollBars() {
    if (updatingScrollBars_) return;
    updatingScrollBars_ = true;
    QScrollBar* v = verticalScrollBar();
    v->setRange(fixedRows_, std::max(fixedRows_, MaxTopRow()));
    v->setPageStep(std::max(1, VisibleRowCount()));
    v->setSingleStep(1);
    v->setValue(topRow_);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(fixedCols_, std::max(fixedCols_, MaxLeftCol()));
    h->setPageStep(std::max(1, VisibleColCount()));
    h->setSingleStep(1);
    h->setValue(leftCol_);
    updatingScrollBars_ = false;
}

// The pixel deltas are ignored. The bars already hold the new top row and left column, so those
// are read back; the setValue calls in UpdateScrollBars also arrive here.
void TStringGrid::scrollContentsBy(int, int) {
    topRow_ = verticalScrollBar()->value();
    leftCol_ = horizontalScrollBar()->value();
    UpdateEditorGeometry();
    viewport()->update();
}

// A resize changes how many rows and columns fit, so the scroll position is clamped to the new
// maximum before the bars are updated.
void TStringGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, MaxTopRow()));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
    UpdateScrollBars();
    UpdateEditorGeometry();
}

// Adds the size of every cell and line, capped at 800 by 400 so a large grid does not ask for a
// huge window, then adds the frame on both sides.
QSize TStringGrid::sizeHint() const {
    int w = 0, h = 0;
    for (int c = 0; c < colCount_; ++c) w += colWidths_[c] + GridLineWidth();
    for (int r = 0; r < rowCount_; ++r) h += rowHeights_[r] + GridLineWidth();
    int frame = 2 * frameWidth();
    return QSize(std::min(w, 800) + frame, std::min(h, 400) + frame);
}

QSize TStringGrid::minimumSizeHint() const { return QSize(60, 40); }

// ----------------------------------------------------------------------------------
// current cell and selection

TGridRect TStringGrid::Selection() const {
    // The selection spans the anchor and the current cell, in either order. With current (5, 2)
    // and anchor (3, 4) it runs from column 3 to 5 and row 2 to 4. Row select widens it to every
    // ordinary column.
    TGridRect s;
    s.Left = std::min(anchorCol_, col_);
    s.Right = std::max(anchorCol_, col_);
    s.Top = std::min(anchorRow_, row_);
    s.Bottom = std::max(anchorRow_, row_);
    if (HasOption(goRowSelect)) {
        s.Left = fixedCols_;
        s.Right = colCount_ - 1;
    }
    return s;
}

// The current cell takes the top-left corner and the anchor the bottom-right. Unlike MoveCurrent,
// this fires no OnSelectCell or OnCellLeft and leaves pendingLeave_ as it was.
void TStringGrid::SetSelection(const TGridRect& rect) {
    if (!SelectableCell(rect.Left, rect.Top) || !SelectableCell(rect.Right, rect.Bottom)) {
        Refuse("THE GRID SELECTION MUST LIE INSIDE THE CELLS THAT CAN BE SELECTED");
    }
    if (editorMode_ && (rect.Left != col_ || rect.Top != row_)) CloseEditor();
    col_ = rect.Left;
    row_ = rect.Top;
    anchorCol_ = rect.Right;
    anchorRow_ = rect.Bottom;
    EnsureVisible(col_, row_);
    UpdateEditorGeometry();
    viewport()->update();
}

// Before selecting, this drops the editor, the pending leave and any drag, so the next move
// reports no OnCellLeft for the cell that was current before.
void TStringGrid::StartAfresh(int c, int r) {
    CloseEditor();
    pendingLeave_ = false;
    mouseSelecting_ = false;
    SetSelection(TGridRect{c, r, c, r});
}

// OnCellLeft fires at most once for each cell entered. The flag is set when a cell becomes current
// or the editor opens, and it is cleared before the handler runs, so a move made by the handler
// does not report the same cell again.
void TStringGrid::FireCellLeft() {
    if (!pendingLeave_) return;
    pendingLeave_ = false;
    if (!OnCellLeft) return;
    CallbackScope scope(*this);
    int c = col_, r = row_;
    OnCellLeft(c, r);
}

// Moves the current cell to a selectable cell other than the current one:
// the cell left, the refusal check, the move. Returns whether it moved.
bool TStringGrid::MoveCurrent(int c, int r, bool extendSelection, MoveSource) {
    // The editor closes first, so OnCellLeft runs with the cell's final text already stored.
    if (editorMode_) CloseEditor();
    FireCellLeft();
    // OnCellLeft may have changed the counts or fixed sizes, so the target is checked again.
    if (!SelectableCell(c, r)) return false;  // a handler changed the grid
    bool canSelect = true;
    if (OnSelectCell) {
        CallbackScope scope(*this);
        OnSelectCell(c, r, canSelect);
    }
    // OnSelectCell can refuse through canSelect or change the grid itself. Either way the current
    // cell stays, although OnCellLeft has already fired for it and no further leave is pending.
    if (!canSelect || !SelectableCell(c, r)) return false;
    col_ = c;
    row_ = r;
    // Shift extends the selection only with range select; otherwise the anchor collapses onto the
    // new cell.
    if (!(extendSelection && HasOption(goRangeSelect))) {
        anchorCol_ = c;
        anchorRow_ = r;
    }
    pendingLeave_ = true;
    EnsureVisible(c, r);
    // With goAlwaysShowEditor, each new cell opens the editor with its whole text selected.
    if (HasOption(goAlwaysShowEditor) && HasOption(goEditing)) ShowEditor(nullptr, true);
    UpdateEditorGeometry();
    viewport()->update();
    return true;
}

// On the current cell, OnSelectCell is still asked but its answer changes nothing, and the
// selection collapses to that cell. OnClick fires in both branches, even when MoveCurrent refused
// the move.
void TStringGrid::SetCurrentCell(int c, int r) {
    if (!SelectableCell(c, r)) Refuse("GRID CELL " + CellName(c, r) + " CANNOT BE SELECTED");
    if (c == col_ && r == row_) {
        bool canSelect = true;
        if (OnSelectCell) {
            CallbackScope scope(*this);
            OnSelectCell(c, r, canSelect);
        }
        anchorCol_ = c;
        anchorRow_ = r;
        viewport()->update();
    } else {
        MoveCurrent(c, r, false, MoveSource::Code);
    }
    if (OnClick) {
        CallbackScope scope(*this);
        OnClick();
    }
}

void TStringGrid::SetCol(int c) { SetCurrentCell(c, row_); }

void TStringGrid::SetRow(int r) { SetCurrentCell(col_, r); }

// The target is clamped into the ordinary cells, so PageDown from row 3 with a page of 5 and 6
// rows lands on row 5. A move that clamps back onto the current cell does nothing and fires no
// OnClick.
void TStringGrid::Navigate(int dCol, int dRow, bool extend) {
    if (!HasSelectableCells()) return;
    int c = std::clamp(col_ + dCol, fixedCols_, colCount_ - 1);
    int r = std::clamp(row_ + dRow, fixedRows_, rowCount_ - 1);
    if (c == col_ && r == row_) return;
    MoveCurrent(c, r, extend, MoveSource::Keyboard);
    if (OnClick) {
        CallbackScope scope(*this);
        OnClick();
    }
}

// Tab wraps to the first ordinary column of the next row, and from the last row back to the first
// ordinary row. With 4 columns, 1 of them fixed, Tab from column 3 goes to column 1 of the next
// row. Shift+Tab wraps the other way.
void TStringGrid::MoveByTab(bool forward) {
    if (!HasSelectableCells()) return;
    int c = col_, r = row_;
    if (forward) {
        if (++c >= colCount_) {
            c = fixedCols_;
            if (++r >= rowCount_) r = fixedRows_;
        }
    } else {
        if (--c < fixedCols_) {
            c = colCount_ - 1;
            if (--r < fixedRows_) r = rowCount_ - 1;
        }
    }
    if (c == col_ && r == row_) return;
    MoveCurrent(c, r, false, MoveSource::Keyboard);
    if (OnClick) {
        CallbackScope scope(*this);
        OnClick();
    }
}

// ----------------------------------------------------------------------------------
// options, editor and look

void TStringGrid::SetOptions(TGridOptions options) {
    // Turning editing off closes the editor and reports the cell as left. Turning range select off
    // collapses the selection to the current cell.
    options_ = options;
    if (!HasOption(goEditing) && editorMode_) FinishEditing();
    if (!HasOption(goRangeSelect)) {
        anchorCol_ = col_;
        anchorRow_ = row_;
    }
    viewport()->update();
}

void TStringGrid::SetOption(TGridOption option, bool on) {
    // Sets or clears the one bit, then applies the result through SetOptions.
    SetOptions(on ? (options_ | option) : (options_ & ~unsigned(option)));
}

// Turning editor mode on does nothing without goEditing. When it opens, the editor selects the
// whole text.
void TStringGrid::SetEditorMode(bool on) {
    if (on == editorMode_) return;
    if (on) {
        if (HasOption(goEditing)) ShowEditor(nullptr, true);
    } else {
        CloseEditor();
    }
}

void TStringGrid::SetEditorAlignment(Qt::Alignment alignment) {
    editorAlignment_ = alignment;
    if (editor_) editor_->setAlignment(alignment);
}

void TStringGrid::SetDefaultDrawing(bool on) {
    defaultDrawing_ = on;
    viewport()->update();
}

// Only the low 24 bits are kept, so 0xFF336699 is stored as 0x336699.
void TStringGrid::SetColor(std::uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    viewport()->update();
}

void TStringGrid::SetFixedColor(std::uint32_t rgb) {
    fixedColor_ = rgb & 0xFFFFFF;
    viewport()->update();
}

void TStringGrid::SetHint(const QString& text) {
    hint_ = text;
    UpdateToolTip();
}

void TStringGrid::SetShowHint(bool on) {
    showHint_ = on;
    UpdateToolTip();
}

// The tooltip shows the hint only while showHint_ is on. Turning it off clears the tooltip but
// keeps hint_.
void TStringGrid::UpdateToolTip() { setToolTip(showHint_ ? hint_ : QString()); }

// The editor is made on first use as a child of the viewport and reused afterwards. While it is
// open, each text change is written to the cell at once, so closing it never restores the old
// text. replaceWith is stored first, so the editor opens on that text: typing "7" on a cell
// replaces its text, with the caret after the 7.
void TStringGrid::ShowEditor(const QString* replaceWith, bool selectAll) {
    if (!SelectableCell(col_, row_)) return;
    if (!editor_) {
        editor_ = new QLineEdit(viewport());
        editor_->setFrame(false);
        // A thin frame in the selection colour shows which cell is being typed.
        editor_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(highlight); padding: 0px; }"));
        editor_->hide();
        editor_->installEventFilter(this);
        // The setText calls in ShowEditor and SetCells also fire this signal; the equality check
        // makes them write nothing.
        connect(editor_, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (editorMode_ && ValidCell(col_, row_) && Cells(col_, row_) != text) {
                StoreCell(col_, row_, text);
                viewport()->update();
            }
        });
    }
    if (replaceWith) StoreCell(col_, row_, *replaceWith);
    editorMode_ = true;
    // Opening the editor marks a leave as pending, so finishing the edit reports OnCellLeft even
    // when the cell never moved.
    pendingLeave_ = true;
    editor_->setAlignment(editorAlignment_);
    editor_->setText(Cells(col_, row_));
    if (selectAll) {
        editor_->selectAll();
    } else {
        editor_->end(false);
    }
    // Focus is checked before the editor shows. The editor takes focus only when the grid or the
    // editor already had it, so opening it from code does not pull focus from another control.
    bool hadFocus = FocusWithin();
    UpdateEditorGeometry();
    editor_->show();
    if (hadFocus) editor_->setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void TStringGrid::CloseEditor() {
    if (!editorMode_) return;
    editorMode_ = false;
    if (editor_) {
        // Hiding a focused child would hand focus to some other widget; giving it to the grid
        // first keeps the keyboard on the grid.
        if (editor_->hasFocus()) setFocus(Qt::OtherFocusReason);
        editor_->hide();
    }
    viewport()->update();
}

// Closes the editor, then reports the leave. Return, Escape, Tab without goTabs and losing focus
// all end editing this way.
void TStringGrid::FinishEditing() {
    CloseEditor();
    FireCellLeft();
}

void TStringGrid::UpdateEditorGeometry() {
    if (!editor_ || !editorMode_) return;
    QRect rect = CellRect(col_, row_);
    // A rect is empty when the cell is scrolled away, and the editor is then placed far outside
    // the view.
    if (rect.isEmpty()) {
        // Scrolled away: keep the editor (and its focus) outside the view.
        editor_->setGeometry(-10000, -10000, std::max(1, ColWidths(col_)), std::max(1, RowHeights(row_)));
    } else {
        editor_->setGeometry(rect);
    }
}

// Counts the grid, its viewport and the editor as the grid having focus.
bool TStringGrid::FocusWithin() const {
    QWidget* f = QApplication::focusWidget();
    return f && (f == this || f == viewport() || (editor_ && f == editor_));
}

// ----------------------------------------------------------------------------------
// keyboard

bool TStringGrid::event(QEvent* e) {
    // QWidget::event uses Tab and Backtab to move focus before keyPressEvent would see them.
    // Catching them here lets HandleKeyPress decide; with Ctrl or Alt they keep their default
    // meaning.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(k);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

// Key presses typed into the editor reach HandleKeyPress first. Returning true keeps a key from
// the editor; false lets the editor edit its text.
bool TStringGrid::eventFilter(QObject* watched, QEvent* e) {
    if (editor_ && watched == editor_) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            bool handled = false;
            GuardControlEvent([&] { handled = HandleKeyPress(static_cast<QKeyEvent*>(e), true); });
            return handled;
        }
        case QEvent::KeyRelease:
            GuardControlEvent([&] { HandleKeyRelease(static_cast<QKeyEvent*>(e)); });
            return false;
        // Editing finishes only when focus leaves both the grid and the editor. It does not finish
        // while a handler is running, or when focus goes because the window lost activation or a
        // popup opened.
        case QEvent::FocusOut: {
            auto* f = static_cast<QFocusEvent*>(e);
            if (!FocusWithin() && callbackDepth_ == 0 && f->reason() != Qt::ActiveWindowFocusReason &&
                f->reason() != Qt::PopupFocusReason) {
                GuardControlEvent([&] { FinishEditing(); });
            }
            return false;
        }
        default:
            break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, e);
}

// Keys the grid does not use go on to the base class.
void TStringGrid::keyPressEvent(QKeyEvent* e) {
    bool handled = false;
    GuardControlEvent([&] { handled = HandleKeyPress(e, false); });
    if (handled) {
        e->accept();
    } else {
        QAbstractScrollArea::keyPressEvent(e);
    }
}

// Releases are always accepted, whether or not OnKeyUp is set.
void TStringGrid::keyReleaseEvent(QKeyEvent* e) {
    GuardControlEvent([&] { HandleKeyRelease(e); });
    e->accept();
}

// Auto-repeat releases are skipped, so each OnKeyUp matches a real release.
void TStringGrid::HandleKeyRelease(QKeyEvent* e) {
    if (e->isAutoRepeat() || !OnKeyUp) return;
    int key = e->key();
    CallbackScope scope(*this);
    OnKeyUp(key, e->modifiers());
}

// One key press, typed on the grid or into its editor. Returns true when the
// grid used the key; an unused key typed into the editor edits its text.
bool TStringGrid::HandleKeyPress(QKeyEvent* e, bool fromEditor) {
    // If key is 0 after OnKeyDown, the press counts as used and the grid does nothing more with
    // it.
    int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (OnKeyDown) {
        CallbackScope scope(*this);
        OnKeyDown(key, mods);
        if (key == 0) return true;
    }
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    // Shift extends the selection only with range select and without row select.
    const bool extend = shift && HasOption(goRangeSelect) && !HasOption(goRowSelect);
    const int page = std::max(1, VisibleRowCount());
    // These lambdas are only called when fromEditor is true, where the editor exists.
    auto atTextStart = [&] { return editor_->cursorPosition() == 0 && !editor_->hasSelectedText(); };
    auto atTextEnd = [&] {
        return editor_->cursorPosition() == editor_->text().size() && !editor_->hasSelectedText();
    };
    switch (key) {
    case Qt::Key_Up: Navigate(0, -1, extend); return true;
    case Qt::Key_Down: Navigate(0, 1, extend); return true;
    case Qt::Key_PageUp: Navigate(0, -page, extend); return true;
    case Qt::Key_PageDown: Navigate(0, page, extend); return true;
    // Inside the editor, Left moves the caret until it reaches the start of the text with nothing
    // selected; only then does it move to the cell on the left. Right works the same way at the
    // end of the text.
    case Qt::Key_Left:
        if (fromEditor && !atTextStart()) return false;
        Navigate(HasOption(goRowSelect) ? 0 : -1, 0, extend);
        return true;
    case Qt::Key_Right:
        if (fromEditor && !atTextEnd()) return false;
        Navigate(HasOption(goRowSelect) ? 0 : 1, 0, extend);
        return true;
    // In the editor, Home without Ctrl stays in the text. Otherwise it moves to the first ordinary
    // column, for example a delta of -3 from column 4 with one fixed column; Ctrl also goes to the
    // first ordinary row. End mirrors this.
    case Qt::Key_Home:
        if (fromEditor && !ctrl) return false;
        Navigate(fixedCols_ - col_, ctrl ? fixedRows_ - row_ : 0, extend);
        return true;
    case Qt::Key_End:
        if (fromEditor && !ctrl) return false;
        Navigate(colCount_ - 1 - col_, ctrl ? rowCount_ - 1 - row_ : 0, extend);
        return true;
    // With goTabs, Tab moves between cells. Without it, editing ends and focus moves to the next
    // or previous control.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (HasOption(goTabs)) {
            MoveByTab(key == Qt::Key_Tab && !shift);
        } else {
            FinishEditing();
            focusNextPrevChild(key == Qt::Key_Tab && !shift);
        }
        return true;
    // Enter closes an open editor and otherwise opens one with the text selected.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (editorMode_) {
            FinishEditing();
        } else if (HasOption(goEditing)) {
            ShowEditor(nullptr, true);
        } else {
            return false;  // a list: the window's default button takes it
        }
        return true;
    // Escape finishes editing, and the typed text stays, since every change was already stored.
    case Qt::Key_Escape:
        if (editorMode_) {
            FinishEditing();
            return true;
        }
        return false;
    // Only when typed on the grid itself; inside the editor these keys edit the text.
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // On a selected cell (no editor open) the key clears it: the editor
        // opens on the empty text, as typing a character opens it on that one.
        if (!fromEditor && !editorMode_ && HasOption(goEditing) &&
            !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
            const QString empty;
            ShowEditor(&empty, false);
            return true;
        }
        return false;
    case Qt::Key_F2:
        if (!editorMode_ && HasOption(goEditing)) {
            ShowEditor(nullptr, false);
            return true;
        }
        return false;
    default:
        break;
    }
    // A printable character typed on the grid opens the editor, which starts with that character
    // in place of the old text.
    if (!fromEditor && HasOption(goEditing) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString text = e->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            ShowEditor(&text, false);
            return true;
        }
    }
    return false;
}

// ----------------------------------------------------------------------------------
// mouse and focus

void TStringGrid::mousePressEvent(QMouseEvent* e) {
    // Shift+click extends the selection. A drag starts only when the move succeeded or the current
    // cell was clicked. OnMouseDown fires for any button at any point, even outside the cells.
    GuardControlEvent([&] {
        const QPoint pos = e->position().toPoint();
        if (e->button() == Qt::LeftButton) {
            int c, r;
            MouseToCell(pos.x(), pos.y(), c, r);
            if (SelectableCell(c, r)) {
                const bool shift = e->modifiers() & Qt::ShiftModifier;
                if (c != col_ || r != row_) {
                    if (MoveCurrent(c, r, shift, MoveSource::Mouse)) mouseSelecting_ = true;
                } else {
                    // A click on the current cell selects it and nothing more:
                    // what is typed next replaces its text, as on any other
                    // selected cell. A double click or F2 edits it in place.
                    anchorCol_ = c;
                    anchorRow_ = r;
                    mouseSelecting_ = true;
                    viewport()->update();
                }
            }
        }
        if (OnMouseDown) {
            CallbackScope scope(*this);
            OnMouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
        }
    });
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e) {
    GuardControlEvent([&] {
        const QPoint pos = e->position().toPoint();
        // Dragging moves only the anchor, while the current cell stays where the press put it.
        // There is no drag with row select or while the editor is open.
        if (mouseSelecting_ && (e->buttons() & Qt::LeftButton) && HasOption(goRangeSelect) &&
            !HasOption(goRowSelect) && !editorMode_) {
            // Dragging extends the selection from the current cell.
            int c, r;
            MouseToCell(pos.x(), pos.y(), c, r);
            if (SelectableCell(c, r) && (c != anchorCol_ || r != anchorRow_)) {
                anchorCol_ = c;
                anchorRow_ = r;
                viewport()->update();
            }
        }
        if (OnMouseMove) {
            CallbackScope scope(*this);
            OnMouseMove(e->modifiers(), pos.x(), pos.y());
        }
    });
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
    GuardControlEvent([&] {
        // Any button release ends a drag.
        mouseSelecting_ = false;
        const QPoint pos = e->position().toPoint();
        // OnClick fires for a left release inside the viewport, whether or not the point is on a
        // cell.
        if (e->button() == Qt::LeftButton && viewport()->rect().contains(pos) && OnClick) {
            int c = -1, r = -1;
            MouseToCell(pos.x(), pos.y(), c, r);
            // While OnClick runs, a handler can tell a click on a cell from one
            // into the grid's empty part (below the last row or right of the
            // last column).
            clickOnCell_ = c >= 0 && r >= 0;
            // Restore sets the flag back to true when OnClick returns or throws, so outside
            // OnClick clickOnCell_ reads true.
            struct Restore {
                bool& flag;
                ~Restore() { flag = true; }
            } restore{clickOnCell_};
            CallbackScope scope(*this);
            OnClick();
        }
        if (OnMouseUp) {
            CallbackScope scope(*this);
            OnMouseUp(e->button(), e->modifiers(), pos.x(), pos.y());
        }
    });
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    GuardControlEvent([&] {
        if (e->button() == Qt::LeftButton) {
            const QPoint pos = e->position().toPoint();
            int c, r;
            MouseToCell(pos.x(), pos.y(), c, r);
            // The press before a double click already made the clicked cell current, so the editor
            // opens on it when that move was allowed.
            if (c == col_ && r == row_ && HasOption(goEditing) && !editorMode_) ShowEditor(nullptr, false);
        }
        if (OnDblClick) {
            CallbackScope scope(*this);
            OnDblClick();
        }
    });
}

// Only fires OnMouseEnter; the grid's state does not change.
void TStringGrid::enterEvent(QEnterEvent* e) {
    QAbstractScrollArea::enterEvent(e);
    GuardControlEvent([&] {
        if (OnMouseEnter) {
            CallbackScope scope(*this);
            OnMouseEnter();
        }
    });
}

void TStringGrid::leaveEvent(QEvent* e) {
    QAbstractScrollArea::leaveEvent(e);
    GuardControlEvent([&] {
        if (OnMouseLeave) {
            CallbackScope scope(*this);
            OnMouseLeave();
        }
    });
}

// The repaint removes the dotted focus frame that DrawCell draws. Editing ends under the same
// rules as the editor's focus-out filter.
void TStringGrid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
    if (FocusWithin() || callbackDepth_ > 0) return;
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    GuardControlEvent([&] { FinishEditing(); });
}

// ----------------------------------------------------------------------------------
// painting

void TStringGrid::paintEvent(QPaintEvent*) {
    // The whole viewport is filled with the cell background first, so the area past the last row
    // and column shows that colour.
    QPainter p(viewport());
    const int w = ClientWidth(), h = ClientHeight();
    p.fillRect(QRect(0, 0, w, h), CellBackground());
    // Fixed lines take 45% of the text colour over the background: a text channel of 0 over a
    // background of 200 gives 0 × 0.45 + 200 × 0.55 = 110.
    const QColor fixedLine = Mix(FixedText(), FixedBackground(), 0.45);
    const QColor cellLine = Mix(CellText(), CellBackground(), 0.2);
    bool drawError = false;
    // Paints one row: the fixed columns first, then the scrolled ones from leftCol_, stopping at
    // the first column that starts past the right edge.
    auto paintRange = [&](int r) {
        int y = RowTop(r);
        if (y < 0 || y >= h) return;
        for (int c = 0; c < colCount_; ++c) {
            if (c >= fixedCols_ && c < leftCol_) continue;
            int x = ColLeft(c);
            if (x < 0) continue;
            if (x >= w) break;
            QRect rect(x, y, colWidths_[c], rowHeights_[r]);
            const bool fixed = c < fixedCols_ || r < fixedRows_;
            // Grid lines on the right and bottom edge of the cell.
            const bool vert = fixed ? HasOption(goFixedVertLine) : HasOption(goVertLine);
            const bool horz = fixed ? HasOption(goFixedHorzLine) : HasOption(goHorzLine);
            const QColor line = fixed ? fixedLine : cellLine;
            // right() + 1 is x + width, the gap after the cell. Lines are drawn before the cell so
            // they still appear when DrawCell fails.
            if (vert) p.fillRect(QRect(rect.right() + 1, y, 1, rect.height() + 1), line);
            if (horz) p.fillRect(QRect(x, rect.bottom() + 1, rect.width() + 1, 1), line);
            // After a failure, the remaining cells of this paint only get their background.
            if (drawError) {
                p.fillRect(rect, fixed ? FixedBackground() : CellBackground());
                continue;
            }
            try {
                DrawCell(p, c, r, rect);
            } catch (...) {
                // Report once per paint: a failing handler must not flood the user.
                drawError = true;
                platform::ReportCurrentControlError();
            }
        }
    };
    // Paints the fixed rows first, then rows from topRow_ until one starts below the viewport.
    for (int r = 0; r < fixedRows_ && r < rowCount_; ++r) paintRange(r);
    for (int r = topRow_; r < rowCount_; ++r) {
        if (RowTop(r) >= h) break;
        paintRange(r);
    }
}

// Colours of the cells. A grid whose colours were never set follows the
// palette of the theme in force (cells in the base and text colours, fixed
// cells in the button colours); a colour set by code is used as it is, with
// black text.
QColor TStringGrid::CellBackground() const {
    // Any stored colour other than the default sentinel is used as set, even one that matches the
    // theme.
    return color_ == kDefaultColor ? palette().color(QPalette::Base) : Rgb(color_);
}
QColor TStringGrid::CellText() const {
    return color_ == kDefaultColor ? palette().color(QPalette::Text) : QColor(Qt::black);
}
QColor TStringGrid::FixedBackground() const {
    return fixedColor_ == kDefaultFixedColor ? palette().color(QPalette::Button) : Rgb(fixedColor_);
}
QColor TStringGrid::FixedText() const {
    return fixedColor_ == kDefaultFixedColor ? palette().color(QPalette::ButtonText) : QColor(Qt::black);
}
// Blends each channel with rounding. Mixing 0 into 200 with a share of 0.2 gives 0 × 0.2 + 200 ×
// 0.8 = 160.
QColor TStringGrid::Mix(const QColor& a, const QColor& b, double share) {
    const auto m = [share](int x, int y) { return int(x * share + y * (1 - share) + 0.5); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// The current cell inside the selection is not highlighted unless row select or
// goDrawFocusSelected is on, so it stays distinct from the rest. The state passed to OnDrawCell
// still marks it as selected and focused.
void TStringGrid::DrawCell(QPainter& p, int c, int r, const QRect& rect) {
    const bool fixed = c < fixedCols_ || r < fixedRows_;
    const bool current = c == col_ && r == row_;
    const TGridRect sel = Selection();
    const bool inSelection = !fixed && c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom;
    const bool selected =
        inSelection && (HasOption(goRowSelect) || HasOption(goDrawFocusSelected) || !current);
    TGridDrawState state = 0;
    if (fixed) state |= gdFixed;
    if (inSelection) state |= gdSelected;
    if (current && !fixed) state |= gdFocused;

    const QColor background = fixed ? FixedBackground() : selected ? palette().color(QPalette::Highlight) : CellBackground();
    const QColor text = selected ? palette().color(QPalette::HighlightedText) : fixed ? FixedText() : CellText();

    // Saving and clipping keep both the default drawing and the handler inside this cell, and
    // restoring undoes their pen and brush changes before the next cell.
    p.save();
    p.setClipRect(rect);
    p.setFont(font());
    if (defaultDrawing_) {
        p.fillRect(rect, background);
        p.setPen(text);
        p.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   Cells(c, r));
        // The dotted frame shows only while the grid has focus and no editor covers the cell.
        if (current && !fixed && FocusWithin() && !editorMode_) {
            QPen focusPen(text);
            focusPen.setStyle(Qt::DotLine);
            p.setPen(focusPen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
    // The brush and pen are set to the cell's colours before the handler runs, even with default
    // drawing off, so a handler that draws text gets the colours that match the state.
    p.setBrush(background);
    p.setPen(text);
    // OnDrawCell runs whether or not default drawing is on. With it off, the handler paints over
    // only the background already filled by paintEvent.
    if (OnDrawCell) {
        CallbackScope scope(*this);
        OnDrawCell(p, c, r, rect, state);
    }
    p.restore();
}
