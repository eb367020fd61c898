#pragma once
// The anchor list window: the anchors of the solved flexible wall, one row
// each, which the user may edit, copy below a row, delete, and send back to
// the wall design ("ReEvaluate"). It stays open beside the main window; the
// first design that lists anchors creates it, and closing it only hides it
// (the main window then offers "Show Current Anchors").
#include <QDialog>

class QLabel;
class QPushButton;
class TPageServices;
class TStringGrid;
class TFlexibleWallsPage;
namespace platform {
class TRadioGroup;
}

class TFRMListOfAnchors : public QDialog {
public:
    // The list of the Flexible Walls page Page, whose handlers it runs;
    // Services is the main window, which owns the list.
    TFRMListOfAnchors(TFlexibleWallsPage& Page, TPageServices& Services);

    // Headings and unit row, the fixation choice from the main window's
    // anchor boxes; hides the main window's "Show Current Anchors".
    void FormShow();
    // Hides the window and shows "Show Current Anchors" on the main window.
    void FormClose();
    void SGRDAnchorsClick();
    void SGRDAnchorsSelectCell(int ACol, int ARow, bool& CanSelect);
    // A copy of the selected row below it; refused without a selected row.
    void BBTNInsertAnchorClick();
    // Removes the selected row; refused without a selected row.
    void BBTNDeleteAnchorClick();
    // The wall designed again with the anchors of the list.
    void BBTNREEvaluateClick();
    void RGFixationClick();

    // The grid sized to AnchorCount anchors, the buttons 10 pixels below it
    // and the window's height to the buttons.
    void LayOutRows();
    // The grid holds this many anchor rows below its heading and unit rows
    // (without anchors the unit row is the grid's one row that scrolls).
    void SetAnchorRowCount(int Count);
    // Column 0 of the anchor rows numbered 1, 2, ...
    void Renumber();
    void ShowButtons();

    QLabel* LBLTitle = nullptr;
    TStringGrid* SGRDAnchors = nullptr;
    QPushButton* BBTNClose = nullptr;
    QPushButton* BBTNREEvaluate = nullptr;
    QPushButton* BBTNInsertAnchor = nullptr;
    QPushButton* BBTNDeleteAnchor = nullptr;
    platform::TRadioGroup* RGFixation = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Esc closes the window (as its close button does).
    void reject() override;

private:
    TFlexibleWallsPage& Page_;
};
