#pragma once
// The results grid of the circle search ("Failure Surfaces"): a table view
// over the program's table of trial circles, read when a row is shown, so
// that a refined search's tens of thousands of circles list at once.
//
// Rows are numbered as a string grid with two fixed rows would number them:
// row 0 the captions ("Factor of Safety", "Center X", "Center Y", "Circle
// Radius", shown as the header), row 1 the length unit of the coordinates
// (the first row of the table, not selectable), rows 2 .. the listed circles
// in table order with 4 decimals.
#include <QTableView>

#include <cstdint>
#include <functional>

class QLabel;
class TFailureSurfaceModel;

class TFailureSurfaceGrid : public QTableView {
public:
    explicit TFailureSurfaceGrid(QWidget* parent = nullptr);
    ~TFailureSurfaceGrid() override;

    // Reads the table again: FailureSurfaces, FailureSurfaceCount (the listed
    // rows), the unit system and CriticalCircleEdge (shown by Notice while
    // circles are listed).
    void Refresh();
    // Empty table: captions and the unit row only; no edge notice.
    void Clear();
    // Where the water drawn above the ground stands (StandingWaterNotice),
    // said by Notice whatever the table holds; "" for nothing.
    void SetWaterNotice(const QString& Text);
    // The line beside the table that says when the critical circle lies on
    // the edge of what the search tried; hidden when it has nothing to say.
    // The page lays it out with the table.
    QLabel* Notice() const { return Notice_; }

    int RowCount() const;  // listed circles + 2
    int ColCount() const { return 4; }
    QString Cells(int ACol, int ARow) const;

    // The selected row (-1 for none) and its selection from code (no handler).
    int Row() const;
    void SelectRow(int ARow);

    // The user selected row ARow of column ACol (a click or a key).
    std::function<void(int ACol, int ARow)> OnSelectCell;
    std::function<void()> OnMouseMove;
    std::function<void()> OnMouseLeave;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void ShowNotice(const QString& Text);

    QString Edge_;
    QString Water_;

    TFailureSurfaceModel* Model_;
    QLabel* Notice_;
    bool Selecting_ = false;
};
