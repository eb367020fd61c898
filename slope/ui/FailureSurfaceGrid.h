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

class TFailureSurfaceModel;

class TFailureSurfaceGrid : public QTableView {
public:
    explicit TFailureSurfaceGrid(QWidget* parent = nullptr);
    ~TFailureSurfaceGrid() override;

    // Reads the table again: FailureSurfaces, FailureSurfaceCount (the listed
    // rows) and the unit system.
    void Refresh();
    // Empty table: captions and the unit row only.
    void Clear();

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
    TFailureSurfaceModel* Model_;
    bool Selecting_ = false;
};
