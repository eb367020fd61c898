#pragma once
// The window "Structural Design of Selected Footing": the reinforced-concrete
// design of the footing chosen by a right click in the bearing-capacity (or
// settlement) grid of the Shallow Bearing Capacity page. It shows the
// material strengths, the column and footing geometry, the loads and the
// design code, a table of the eight bar sizes of the unit system's series
// with their spacings and the thickness each needs, and the footing with the
// bars of the chosen size in a three-dimensional drawing that turns and zooms.
//
// The window reads its edits into the design run's input record
// (shallow/FootingStructuralDesign.h), runs it, commits it, writes the table
// and the drawing from its result, and rewrites "TempFootingStructuralDesign"
// in the program folder at every drawing. It is opened modally by
// OpenFootingStructuralDesign and freed when it closes.
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "model/Globals.h"
#include "shallow/FootingStructuralDesign.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRect;
class QToolButton;
class QWidget;
class TElasticForm;
class TPageServices;
class TMathImage;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

// The bar size under the mouse pointer in the bar table (its row less one).
extern int HoveredRebarIndex;

// Help context of the window.
inline constexpr int kHelpFootingStructuralDesign = 131;

// Steps of the view: turns while a button is held, zoom while a button is
// held, one wheel step.
inline constexpr double kFootingRotationStep = 1.5;
inline constexpr double kFootingZoomStep = 0.015;
inline constexpr double kFootingWheelZoomStep = 0.03;
// Font of the drawing: follows the accumulated zoom within these sizes.
inline constexpr int kFootingMinFontSize = 2;
inline constexpr int kFootingMaxFontSize = 26;

// Opens the window for SelectedFooting (filled by the right click): the
// column edits show the estimated column, the design runs once, the main
// window's help context is 131 while the window is shown modally; then it is
// freed, the help context returns to 130 and the Shallow Bearing Capacity
// page is shown. An error of the window's creation or of the first design
// ends the opening; no window is shown.
void OpenFootingStructuralDesign(TPageServices& Services);

// The material strengths the window starts with in the present unit system:
// f'c 4000 psi and fy 60000 psi, or 30 MPa and 420 MPa, into
// `FootingConcreteStrength` and `FootingRebarYield`.
void WriteFootingStructuralDefaults();

// Saves the design last drawn ("SAVE SELECTED STRUCTURAL DESIGN" and the File
// menu's "Save Structural Design of Footing"): says that there is no design
// to save when the last run found no bar size with one; otherwise copies
// "TempFootingStructuralDesign" to a name chosen in the save dialog. True
// when it saved the file.
bool SaveSelectedStructuralDesign();

class TFRMFootingStructuralDesign : public QDialog {
public:
    // The window of the selected footing; Services is the main window (its
    // hint choice and its menu item). The creation (FormCreate) runs now.
    explicit TFRMFootingStructuralDesign(TPageServices* Services);
    ~TFRMFootingStructuralDesign() override;

    // --- handlers ---------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    void SetUnitLabels();
    // Edits and check box that show "REDESIGN" under the pointer.
    void EdtFcpChange();
    void EdtFyChange();
    void EDTColumnLengthChange();
    void EDTFootingFactoredLoadChange();
    void EDTFootingThicknessChange();
    void CBMinFootThicknessClick();
    // Copies its text into the Y column width, then as above.
    void EDTColumnWidthChange();
    // Enter (Qt::Key_Return or Qt::Key_Enter) runs the design.
    void EdtFcpKeyPress(int Key);
    void EdtFyKeyPress(int Key);
    void EDTColumnWidthKeyPress(int Key);
    void EDTColumnLengthKeyPress(int Key);
    void EDTFootingFactoredLoadKeyPress(int Key);
    void EDTFootingThicknessKeyPress(int Key);
    // A click into the thickness unchecks "Use Min Required".
    void EDTFootingThicknessClick();
    // The factored load from the dead and live loads by the code's factors.
    void EDTFootingDeadLoadChange();
    void EDTFootingLiveLoadChange();
    void CBConcreteCodeSelect();
    void RGMetricChoicesClick();
    void RGMinimumReinforcementClick();
    void EDTFootingWidthMouseUp();
    void EDTFootingLengthMouseUp();
    void EDTEccentricityXMouseUp();
    // Hints that show only while "Show Hints" is checked.
    void EdtFcpMouseMove(QWidget* Sender);
    void SBRotateCCWMouseMove(QWidget* Sender);
    // The design run: the bar series, the design over it, the caption of the
    // drawing; "REDESIGN" is hidden.
    void BBTNDesignClick();
    void FillRebarSizes();
    void DesignFooting();
    void BBTNSaveShallowBCClick();
    // The bar table.
    void SGRDRebarDesignDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, unsigned State);
    void SGRDRebarDesignMouseMove(int X, int Y);
    void SGRDRebarDesignMouseUp();
    // The view.
    void BBTNISOClick();
    void BBTNPlanViewClick();
    void SBRotateCCWMouseDown();
    void SBRotateCWMouseDown();
    void SBRotationUpwardsMouseDown();
    void SBRotateDownwardsMouseDown();
    void SBRotateMouseUp();
    void BBTNZoomInMouseDown();
    void BBTNZoomOutMouseDown();
    void BBTNZoomMouseUp();
    void FootingImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift);
    void FootingImageMouseUp();
    void FootingImageMouseWheel(int Delta);
    void FootingImageMouseEnter();
    void FootingImageRotating();
    void FootingImageZooming();
    void FootingImageResize();
    void CBShowFootingRebarsClick();
    void CBShowAxesClick();
    void ElasticForm1AfterResize();

    // The drawing of one bar size (the bars, the column, the axes) and the
    // result file it rewrites: X and Y bars evenly spaced (square and long
    // footings; nX, nY the numbers of spacings), or the X bars in a central
    // band and two outer zones (rectangular footings; the two spacings).
    void DrawFootingUniformBars(const tMyPoint& P1, const tMyPoint& P2, int nX, int nY, double dX, double dY);
    void DrawFootingBandedBars(const tMyPoint& P1, const tMyPoint& P2, std::pair<double, double> Spacings, int nY,
                               double dX, double dY);
    // The chosen bar size drawn again with the present view and check boxes.
    void Redraw();

    // --- controls -----------------------------------------------------------------------
    QToolButton* SBRotateCCW = nullptr;
    QToolButton* SBRotateCW = nullptr;
    QToolButton* SBRotationUpwards = nullptr;
    QToolButton* SBRotateDownwards = nullptr;
    QPushButton* BBTNZoomIn = nullptr;
    QPushButton* BBTNZoomOut = nullptr;
    QPushButton* BBTNISO = nullptr;
    QPushButton* BBTNPlanView = nullptr;
    QPushButton* BBTNDesign = nullptr;
    QPushButton* BBTNSaveShallowBC = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QCheckBox* CBShowFootingRebars = nullptr;
    QCheckBox* CBShowAxes = nullptr;
    QCheckBox* CBShowHints = nullptr;
    QLabel* PNLSelectedRebar = nullptr;
    TMathImage* FootingImage = nullptr;
    QLineEdit* EdtFcp = nullptr;
    QLineEdit* EdtFy = nullptr;
    QLineEdit* EDTColumnWidth = nullptr;
    QLineEdit* EDTColumnLength = nullptr;
    QLineEdit* EDTFootingWidth = nullptr;
    QLineEdit* EDTFootingLength = nullptr;
    QLineEdit* EDTFootingDeadLoad = nullptr;
    QLineEdit* EDTFootingLiveLoad = nullptr;
    QLineEdit* EDTFootingFactoredLoad = nullptr;
    QLineEdit* EDTEccentricityX = nullptr;
    QLineEdit* EDTFootingThickness = nullptr;
    QCheckBox* CBMinFootThickness = nullptr;
    QComboBox* CBConcreteCode = nullptr;
    QWidget* PNLRebar = nullptr;
    platform::TRadioGroup* RGMetricChoices = nullptr;
    platform::TRadioGroup* RGMinimumReinforcement = nullptr;
    TStringGrid* SGRDRebarDesign = nullptr;
    QLabel* LBLfcp = nullptr;
    QLabel* LblFy = nullptr;
    QLabel* LblColWidthX = nullptr;
    QLabel* LblColWidthY = nullptr;
    QLabel* LblFootThickness = nullptr;
    QLabel* LblFootWidth = nullptr;
    QLabel* LblFootLength = nullptr;
    QLabel* LblFootEccentricityX = nullptr;
    QLabel* LblFootDeadLoad = nullptr;
    QLabel* LBLFootLiveLoad = nullptr;
    QLabel* LblFootFactoredLoad = nullptr;
    TElasticForm* ElasticForm1 = nullptr;

    // --- fields -------------------------------------------------------------------------
    double fontsize = 0.0;  // the drawing's font size at creation
    double ZoomMag = 1.0;   // accumulated zoom
    double DZoom = 0.0;     // zoom step of the running zoom
    tMyPoint p1;            // footing box in length units
    tMyPoint p2;
    // Per bar size, element i for size i (element 0 unused).
    std::array<int, RebarSizeCount + 1> xRebars{};
    std::array<int, RebarSizeCount + 1> yRebars{};
    std::array<std::pair<double, double>, RebarSizeCount + 1> xRebarsR{};  // band and outer X spacing
    std::array<double, RebarSizeCount + 1> xRebarD{};
    std::array<double, RebarSizeCount + 1> yRebarD{};
    bool bPlanView = true;

    // The last design run that went ahead (its input as the window gave it,
    // and its result); empty until the first one.
    const std::optional<TFootingStructuralDesignInput>& LastRunInput() const { return fRunInput; }
    const std::optional<TFootingStructuralDesignResult>& LastRun() const { return fRun; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildControls();
    void ConnectControls();
    // Shows "REDESIGN" and moves the mouse pointer onto its centre.
    void ShowDesignButton();
    // Writes an edit from code; its change handler runs when the text changes.
    void SetEdit(QLineEdit* Edit, const QString& Text);
    // The factored load from the dead and live loads; marks the loads edited.
    void FactoredLoadFromServiceLoads();
    // Draws one drawing input: the result file, then the picture.
    void Draw(const TFootingDrawingInput& Input, bool Banded);
    TFootingDrawingInput DrawingInputOf(const tMyPoint& P1, const tMyPoint& P2, double dX, double dY) const;
    // The drawing's font: its size at creation times the accumulated zoom and
    // the window's font scale, within kFootingMinFontSize..kFootingMaxFontSize.
    void ApplyDrawingFont();
    // The bar table's column widths from its present width, and the heading
    // row's height from its wrapped texts.
    void SizeRebarColumns();

    TPageServices* Services_ = nullptr;
    QWidget* PNLInputs_ = nullptr;  // the inputs and the bar table
    std::map<QLineEdit*, std::function<void()>> fChange;  // change handler of each edit
    std::map<QObject*, std::function<void()>> fMoves;     // hint handler of each control
    std::optional<TFootingStructuralDesignInput> fRunInput;
    std::optional<TFootingStructuralDesignResult> fRun;
    // The user typed into the strength edit: the design reads its text.
    bool fConcreteStrengthTyped = false;
    bool fYieldStrengthTyped = false;
    // The edits hold what the design shown was made from: nothing typed or
    // refused since.
    bool fInputsDesigned = false;
};
