#pragma once
// A grid of text cells with fixed (heading) rows and columns, a current cell,
// a selection and editing in place.
//
// Cells are addressed (column, row), both 0-based, fixed rows and columns
// included. The fixed rows are the top rows and the fixed columns the left
// columns; they do not scroll and cannot become the current cell.
//
// A cell keeps its text wherever it was written: the row and column counts
// only decide what the grid shows. A cell may be written before the grid has
// grown to it, and a cell cut off by a smaller count shows its text again when
// the grid grows back, unless it was cleared.
//
// Events, in the order the grid raises them when the current cell moves
// (mouse press, arrow keys, Tab, or code setting Col/Row):
//   1. OnCellLeft(old cell) when the cell that is left was entered or edited;
//   2. OnSelectCell(new cell, CanSelect): the handler may refuse the move
//      (the old cell stays current, its editor closed);
//   3. the move itself;
//   4. OnClick: at the release of the mouse button for a mouse selection
//      (every click in the grid raises it, also on the cell that is already
//      current, which raises no OnSelectCell), and at once after a move by
//      the keyboard or by code.
// Setting Col, Row or the current cell from code raises OnSelectCell even
// when the cell stays the same, and then OnClick.
//
// Editing (option goEditing): a printable key typed on a cell that is not
// being edited opens the in-place editor with that character in place of the
// cell's text (a click on the current cell only selects it, so typing after
// it replaces the text as well); F2 and a double click open the editor on the
// text as it stands, with the caret at its end; Enter opens it with the whole
// text selected. In a grid without goEditing Enter is left to the window (a
// dialog's default button). OnKeyDown sees
// every key press first and swallows it by setting Key to 0. Every change of
// the editor's text is written into the cell at once, so OnKeyUp, raised at
// the release of every key (also those typed into the editor), reads the
// text as typed so far through Cells(). Enter and Escape close the editor and
// raise OnCellLeft; so does the keyboard focus leaving the grid for another
// control of the window (not a dialog opening or the window losing focus, and
// not while one of the grid's own handlers is running).
//
// OnCellLeft is the place for rules that must wait until the user has
// finished with a cell (a text that is not a number becomes a blank), so that
// typing ".5" or "-" is not destroyed half-way. It may be raised for any
// column; a handler applies its rule only where it belongs.
//
// Handlers raised from a Qt event (key, mouse, paint, focus) have their
// errors caught at that event and shown through the control error handler
// (platform/ControlErrors.h). Handlers raised by code (SetCol, SetRow,
// SetCurrentCell) let errors propagate to the caller.
#include <QAbstractScrollArea>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QColor;
class QLineEdit;
class QPainter;

// A rectangle of cells, inclusive on all sides.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Options (bit flags).
    enum TGridOption : unsigned {
        goFixedVertLine = 1u << 0,
        goFixedHorzLine = 1u << 1,
        goVertLine = 1u << 2,
        goHorzLine = 1u << 3,
        goRangeSelect = 1u << 4,
        goDrawFocusSelected = 1u << 5,
        goRowSelect = 1u << 6,
        goAlwaysShowEditor = 1u << 7,
        goEditing = 1u << 8,
        goTabs = 1u << 9,
    };
    using TGridOptions = unsigned;

    // State of a cell passed to OnDrawCell (bit flags).
    enum TGridDrawStateFlag : unsigned {
        gdSelected = 1u << 0,
        gdFocused = 1u << 1,
        gdFixed = 1u << 2,
    };
    using TGridDrawState = unsigned;

    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    // --- cells -----------------------------------------------------------------
    // Text of a cell; a cell never written reads as empty.
    QString Cells(int ACol, int ARow) const;
    std::string CellsStd(int ACol, int ARow) const;  // UTF-8
    // Writes a cell (also the cell being edited: the editor shows the text).
    // A negative index raises EControlError.
    void SetCells(int ACol, int ARow, const QString& text);
    void SetCells(int ACol, int ARow, const std::string& text);  // UTF-8
    void SetCells(int ACol, int ARow, const char* text);
    // Whole rows (ColCount texts) and columns (RowCount texts); missing
    // entries of a list written read as empty texts.
    QStringList RowTexts(int ARow) const;
    void SetRowTexts(int ARow, const QStringList& texts);
    QStringList ColTexts(int ACol) const;
    void SetColTexts(int ACol, const QStringList& texts);
    // Empty every cell of a row, of a column, or of the grid (fixed ones and
    // those beyond the counts included).
    void ClearRow(int ARow);
    void ClearCol(int ACol);
    void ClearCells();

    // --- size --------------------------------------------------------------------
    // Changing a count keeps the text of every cell. A row count at or below
    // the fixed row count lowers the fixed row count to one less (the same for
    // columns).
    int ColCount() const { return colCount_; }
    void SetColCount(int count);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    // A fixed count must be less than the row (column) count, else EControlError.
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);

    int ColWidths(int ACol) const;
    void SetColWidths(int ACol, int width);
    int RowHeights(int ARow) const;
    void SetRowHeights(int ARow, int height);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);  // also sets every column to it
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);  // also sets every row to it
    int GridLineWidth() const { return 1; }
    // Width and height of the cell area (the grid without its frame and bars).
    int ClientWidth() const;
    int ClientHeight() const;

    // --- current cell and selection -----------------------------------------------
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Move the current cell as the user would, raising the events above.
    // A fixed or missing target raises EControlError.
    void SetCol(int ACol);
    void SetRow(int ARow);
    void SetCurrentCell(int ACol, int ARow);
    TGridRect Selection() const;
    void SetSelection(const TGridRect& rect);  // no events
    // The grid as it starts: the in-place editor closed without the cell-left
    // event of the cell it was on (what it holds is not judged), and
    // (ACol, ARow) the current cell and the whole selection. No events.
    void StartAfresh(int ACol, int ARow);

    int TopRow() const { return topRow_; }
    void SetTopRow(int ARow);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int ACol);
    int VisibleRowCount() const;  // whole scrolling rows shown
    int VisibleColCount() const;  // whole scrolling columns shown

    // Rectangle of a cell in client coordinates; empty when it is scrolled away.
    QRect CellRect(int ACol, int ARow) const;
    // Cell under a client point; -1, -1 when the point is on no cell.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;

    // --- options and look -------------------------------------------------------
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    bool HasOption(TGridOption option) const { return (options_ & option) != 0; }
    void SetOption(TGridOption option, bool on);

    // The in-place editor: open (true) on the current cell or closed (false).
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool on);
    QLineEdit* InplaceEditor() const { return editor_; }  // null until first opened
    Qt::Alignment EditorAlignment() const { return editorAlignment_; }
    void SetEditorAlignment(Qt::Alignment alignment);

    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool on);
    // Cell colours, 0xRRGGBB. At their defaults (white, light grey) the cells
    // are drawn in the palette's base and button colours, so that a grid
    // follows the theme in force; any other colour is drawn as it is.
    std::uint32_t Color() const { return color_; }  // 0xRRGGBB
    void SetColor(std::uint32_t rgb);
    std::uint32_t FixedColor() const { return fixedColor_; }
    void SetFixedColor(std::uint32_t rgb);

    // Tool tip text and whether it shows.
    QString Hint() const { return hint_; }
    void SetHint(const QString& text);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // --- events ---------------------------------------------------------------------
    std::function<void(int ACol, int ARow, bool& CanSelect)> OnSelectCell;
    std::function<void(int ACol, int ARow)> OnCellLeft;
    std::function<void()> OnClick;
    // False while OnClick runs for a mouse click that landed on no cell (the
    // empty part of the grid); true otherwise (a click on a cell, a move by
    // the keyboard or by code).
    bool ClickedOnCell() const { return clickOnCell_; }
    std::function<void()> OnDblClick;
    // Key codes are Qt::Key values; a handler that sets Key to 0 swallows a key press.
    std::function<void(int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
    std::function<void(int& Key, Qt::KeyboardModifiers Shift)> OnKeyUp;
    // Mouse positions are client coordinates (see CellRect, MouseToCell).
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseDown;
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseUp;
    std::function<void(Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    // Raised for every painted cell after the default drawing (when on). The
    // painter is clipped to the cell; its brush holds the cell's background, its
    // pen the text colour and its font the grid's font.
    std::function<void(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, TGridDrawState State)>
        OnDrawCell;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool clickOnCell_ = true;
    enum class MoveSource { Mouse, Keyboard, Code };

    bool ValidCell(int ACol, int ARow) const;
    void StoreCell(int ACol, int ARow, const QString& text);
    bool SelectableCell(int ACol, int ARow) const;
    bool HasSelectableCells() const;
    void ClampCurrent();
    bool MoveCurrent(int ACol, int ARow, bool extendSelection, MoveSource source);
    void Navigate(int dCol, int dRow, bool extend);
    void MoveByTab(bool forward);
    void NormaliseCurrentAfterResize();
    bool HandleKeyPress(QKeyEvent* e, bool fromEditor);
    void HandleKeyRelease(QKeyEvent* e);
    void ShowEditor(const QString* replaceWith, bool selectAll);
    void CloseEditor();
    void FinishEditing();  // close the editor and raise OnCellLeft
    void FireCellLeft();
    void UpdateEditorGeometry();
    void UpdateScrollBars();
    void EnsureVisible(int ACol, int ARow);
    int FixedWidth() const;
    int FixedHeight() const;
    int MaxTopRow() const;
    int MaxLeftCol() const;
    int ColLeft(int ACol) const;  // -1 when scrolled away
    int RowTop(int ARow) const;
    bool FocusWithin() const;
    void UpdateToolTip();
    void DrawCell(QPainter& p, int c, int r, const QRect& rect);
    QColor CellBackground() const;
    QColor CellText() const;
    QColor FixedBackground() const;
    QColor FixedText() const;
    static QColor Mix(const QColor& a, const QColor& b, double share);  // share of a
    static constexpr std::uint32_t kDefaultColor = 0xFFFFFF;
    static constexpr std::uint32_t kDefaultFixedColor = 0xF0F0F0;

    struct CallbackScope;  // counts running handlers

    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    std::vector<std::vector<QString>> cells_;  // [row][col]
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    int col_ = 1;
    int row_ = 1;
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    bool editorMode_ = false;
    QLineEdit* editor_ = nullptr;
    Qt::Alignment editorAlignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool pendingLeave_ = false;
    int callbackDepth_ = 0;
    bool mouseSelecting_ = false;
    bool defaultDrawing_ = true;
    std::uint32_t color_ = kDefaultColor;
    std::uint32_t fixedColor_ = kDefaultFixedColor;
    QString hint_;
    bool showHint_ = false;
    bool updatingScrollBars_ = false;
};
