#pragma once
// The Helical Piles page (piles/ui/MainU_Helical.cpp): its controls, and its
// construction and handlers, which reach the window and the other pages only
// through the page services.
// The main window derives from the page, so every name stays a member of
// the window.
#include <QtCore/qnamespace.h>

#include "platform/ControlTypes.h"

class QString;
class TPageServices;

struct THelicalPageControls {
    // TSHelicalPiles: the page's sheet of the main page control (made by the frame)
    QWidget *TSHelicalPiles = nullptr;
    platform::TRadioGroup *RGHelicalTypeOfLoad = nullptr;
    QLineEdit *EdtAppliedCompressionLoadHelix = nullptr, *EdtAppliedTensionLoadHelix = nullptr, *EdtHelixShaftLength = nullptr, *EdtHelixShaftDiameter = nullptr, *EdtHelixShaftThickness = nullptr, *EdtSteelYieldHelix = nullptr, *EDTFSHelix = nullptr, *EDTFSHelixSide = nullptr, *EdtShaftFrictionFraction = nullptr, *EdtNumberOfHelixPlates = nullptr;
    QCheckBox *CBLoadsAreFactored = nullptr;
    QPushButton *BBTNPileAxialHelixDesign = nullptr;
    // Label124: unit of the compression load
    // Label120: unit of the tension load
    // LBL133: unit of the yield strength
    QLabel *LblHelixShaftLengthUnits = nullptr, *LblHelixShaftDiameterUnits = nullptr, *LblHelixShaftThicknessUnits = nullptr, *Label124 = nullptr, *Label120 = nullptr, *LBLHelicalTensionUnits = nullptr, *LBLHelicalCompressionUnits = nullptr, *LBL133 = nullptr, *LBLHelicalCompression = nullptr, *LBLHelicalTension = nullptr, *LBLShaftUtilization = nullptr;
    // Panel68: the helix grid with its title and the plate count
    QWidget *Panel68 = nullptr, *PNLHelixSteelCheck = nullptr, *ImHelCompression = nullptr, *ImHelTension = nullptr;
    TStringGrid *SGRHelixData = nullptr, *SGRHelixMinThickness = nullptr;
    // Below the results: the values nobody typed that the last run rests on (hidden when none).
    QPlainTextEdit *TXTHelicalNotices = nullptr;
};

class THelicalPage : public THelicalPageControls {
public:
    // Services: the main window (it outlives the page it derives from).
    explicit THelicalPage(TPageServices& Services) : Services_(Services) {}

    // Selects the Helical Piles page (found by its object) and enters it: the
    // first show writes the page's defaults; the help context becomes 180.
    void ShowHelicalPilesPage();
    // "UPDATE DESIGN": reads the inputs with their messages, runs the design
    // of the chosen load type and shows its capacities and steel checks.
    void BBTNPileAxialHelixDesignClick();
    // Enter (Qt::Key_Return or Qt::Key_Enter) in an input of the page runs the helical design.
    void HelicalInputKeyPress(int Key);
    // The page's show event: the defaults of the unit system, once.
    void TSHelicalPilesShow();
    void TSHelicalPilesExit();
    // Rebuilds the helix grid for the typed plate count (typed plates are lost).
    void EdtNumberOfHelixPlatesChange();
    // Empties the results of the grids and the labels (the shaft row stays).
    void ClearHelixResults();
    // Change handlers of the inputs when code writes them: each clears the
    // results (while EditHandlersActive).
    void EdtHelixShaftLengthChange();
    void EdtHelixShaftDiameterChange();
    void EdtHelixShaftThicknessChange();
    void EdtSteelYieldHelixChange();
    void EDTFSHelixChange();
    void EDTFSHelixSideChange();
    void EdtShaftFrictionFractionChange();
    void EdtAppliedCompressionLoadHelixChange();
    void EdtAppliedTensionLoadHelixChange();
    void CBLoadsAreFactoredClick();
    // Shows the picture of each direction of the chosen load type.
    void RGHelicalTypeOfLoadClick();
    // Hints of the inputs show while "SHOW HINTS" is checked.
    void EdtNumberOfHelixPlatesMouseMove();
    void EdtShaftFrictionFractionMouseMove();
    void EdtAppliedCompressionLoadHelixMouseMove();
    void EdtAppliedTensionLoadHelixMouseMove();
    // Helix grid: editing only in the diameter and depth columns of the helix
    // rows; arrow keys move between columns; the hint of the column pointed at.
    void SGRHelixDataSelectCell(int ACol, int ARow, bool& CanSelect);
    void SGRHelixDataKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void SGRHelixDataKeyUp(int& Key, Qt::KeyboardModifiers Shift);
    void SGRHelixDataMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    // After a unit switch that converted the helical inputs: writes them back
    // into the edits and the helix grid and clears the results.
    void WriteHelicalInputsToEdits();

protected:
    // The page's controls on TSHelicalPiles, connected to their handlers.
    void BuildHelicalPage();

private:
    void ConnectHelicalPage();
    // Heights of the helix grid's panel and of the thickness grid for their rows.
    void FitHelicalInputs();
    void FitHelixGridPanel();
    void FitHelixSteelCheckPanel();
    void SetShaftUtilizationText(const QString& Text, bool Failure);
    int fHelixKeyDownCol = -1;  // the helix grid's column when the last key went down

    TPageServices& Services_;
};
