#pragma once
// The Flexible Walls page (walls/ui/MainU_FlexibleWalls.cpp): its controls and
// the state of its last design, and its construction and handlers, which
// reach the window and the other pages only through the page services.
// The main window derives from the page, so every name stays a member of
// the window.
#include <QtCore/qnamespace.h>
#include <QString>
#include <vector>
#include <memory>
#include <functional>
#include <utility>

#include "platform/ControlTypes.h"

class QObject;
class QPainter;
class QRect;
class TFRMListOfAnchors;
class TPageServices;
struct TFlexWallDesignInput;
struct TFlexWallDesignResult;
struct TFlexWallSolvedWall;

struct TFlexibleWallsPageControls {
    // TSFlexibleWalls: the page's sheet of the main page control (made by the frame)
    QWidget *TSFlexibleWalls = nullptr;
    QLineEdit *EDTFlexWallRetainedHeightH = nullptr, *EDTFlexWallEmbedmentDepthD = nullptr, *EDTUpstreamWaterHwu = nullptr, *EDTDownstreamWaterHwd = nullptr, *EDTDepthOfWallTop = nullptr, *EDTNrOfFlexWallqs = nullptr, *EdtWallFY = nullptr, *EDTWallFcp = nullptr, *EDTWallFp = nullptr, *EDTFlexWallStressFS = nullptr, *EDTFlexWallPassiveFS = nullptr, *EDTFlexWallAnchorFS = nullptr, *EDTFlexWallActiveLF = nullptr, *EDTFlexWallDistributedLF = nullptr, *EDTFlexWallWaterLF = nullptr, *EDTFlexWallLinearLF = nullptr, *EDTMaxAnchorForce = nullptr, *EDTMinAnchorAngle = nullptr, *EDTHorizontalAnchorSpacing = nullptr, *EdtMaxFlexWallDeflection = nullptr, *EDTAnchorDiameter = nullptr, *EDTAnchorLength = nullptr, *EDTHorizontalAnchorSpacingAB = nullptr, *EdtMaxFlexWallDeflectionAB = nullptr, *EDTFixedAnchorMovement = nullptr, *EDTFailureDeflection = nullptr;
    TStringGrid *sGRDFlexWallqs = nullptr, *SGRDFlexPileProperties = nullptr;
    QComboBox *CBSheetPiles = nullptr;
    platform::TRadioGroup *RGPileWallSelection = nullptr;
    QWidget *PNLWallSteel = nullptr, *PNLWallConcrete = nullptr, *PNLWallTimber = nullptr, *PNLEvaluateFS = nullptr, *PNLSelectFlexWallGraph = nullptr;
    // LBLWallStability: the caption of the factor of safety found
    QLabel *LBLWallStability = nullptr;
    QCheckBox *CBUseAnchors = nullptr, *CBUseBraces = nullptr;
    QPushButton *BBTNWallDesign = nullptr, *BBTNFlexWallSave = nullptr, *BBTNShowCurrentAnchors = nullptr, *BBTNWallFS = nullptr;
    QRadioButton *RBShowFlexWallDeflection = nullptr, *RBShowFlexWallShearForce = nullptr, *RBShowFlexWallBendingMoment = nullptr, *RBShowFlexWallSoilPressure = nullptr;
    TLineChart *TCWallBending = nullptr;
    // The read-out over the wall chart.
    QWidget *Panel44 = nullptr;
    QLabel *Label82 = nullptr, *Label83 = nullptr;
    // Below the chart: the values nobody typed that the last design rests on (hidden when none).
    QPlainTextEdit *TXTFlexWallNotices = nullptr;
    // Series of the wall chart (owned by the chart, made afresh by every plot).
    TLineSeries *FlexWallOutput = nullptr, *FlexWallLinesArrayX = nullptr, *FlexWallLinesArrayY = nullptr, *FlexWallTransverseLinesArrayX = nullptr, *FlexWallTransverseLinesArrayY = nullptr;
    // Unit captions. LBL53 to LBL57: lengths (retained height, embedment, water depths, wall top);
    // LBL58: the anchor prestress (force); LBL60, Lbl66, LBL63: lengths (anchor spacing, anchor
    // length, brace spacing); LBL61, LBL65, LBL64, LBL62, LBL70: small lengths (deflections, anchor
    // diameter, brace movement); LBL101 to LBL103: strengths (timber, concrete, steel).
    QLabel *LBL53 = nullptr, *LBL54 = nullptr, *LBL55 = nullptr, *LBL56 = nullptr, *LBL57 = nullptr, *LBL58 = nullptr, *LBL60 = nullptr, *Lbl66 = nullptr, *LBL63 = nullptr, *LBL61 = nullptr, *LBL65 = nullptr, *LBL64 = nullptr, *LBL62 = nullptr, *LBL70 = nullptr, *LBL101 = nullptr, *LBL102 = nullptr, *LBL103 = nullptr, *LBLUpstreamWater = nullptr, *LBLUpstreamWaterSubscript = nullptr, *LBLDownstreamWater = nullptr, *LBLDownstreamWaterSubscript = nullptr;
    QTimer *TTmrFlashSheetPileWall = nullptr;
    // The time in ms the section selector has flashed.
    int FlashSheetPileWallTimer = 0;
    // The anchor list window: made by the first design that lists anchors,
    // kept until the window closes (closing it only hides it).
    TFRMListOfAnchors *FRMListOfAnchors = nullptr;
    // The last accepted design with its inputs, and the wall the chart shows.
    std::shared_ptr<TFlexWallDesignInput> fFlexWallInput;
    std::shared_ptr<TFlexWallDesignResult> fFlexWallDesign;
    std::shared_ptr<TFlexWallSolvedWall> fFlexWallShown;
    QString fFlexWallFSText;  // the factor of safety of the last search, as shown
    // The change handler of each of the page's edits, run when code writes the edit.
    std::vector<std::pair<QLineEdit*, std::function<void()>>> fFlexWallEditHandlers;
};

class TFlexibleWallsPage : public TFlexibleWallsPageControls {
public:
    // Services: the main window (it outlives the page it derives from).
    explicit TFlexibleWallsPage(TPageServices& Services) : Services_(Services) {}

    // The wall's design and factor of safety taken off the page (they belong
    // to the inputs before a change): the chart empty, the factor hidden, the
    // search and the save without a design until the wall is designed again.
    void ClearFlexWallResults();
    // The design run ("DESIGN WALL"); Sender is passed on to the section choice.
    void BBTNWallDesignClick(QObject* Sender);
    // The factor-of-safety search ("EVALUATE FACTOR OF SAFETY") of the design shown.
    void BBTNWallFSClick(QObject* Sender);
    // The wall chart of the quantity checked; the result file "TempFile_FW"
    // (during the factor-of-safety search only its factor line).
    void PlotFlexWall();
    void SaveFlexWallResultFile();
    void SetFlexWallFileFactorOfSafety();
    // The sheet-pile section: its Ix, Sx and allowed moment in the section grid.
    void CBSheetPilesSelect(QObject* Sender);
    void CBUseAnchorsClick();
    void CBUseBracesClick();
    void EDTNrOfFlexWallqsChange();
    void EDTFlexWallRetainedHeightHChange();
    void EdtMaxFlexWallDeflectionChange();
    void EdtMaxFlexWallDeflectionABChange();
    // Each hides the factor-of-safety panel (the design shown no longer fits the inputs).
    void EDTDepthOfWallTopChange();
    void EDTDownstreamWaterHwdChange();
    void EDTUpstreamWaterHwuChange();
    void EDTFlexWallEmbedmentDepthDChange();
    void EDTFixedAnchorMovementChange();
    void EDTHorizontalAnchorSpacingChange();
    void EDTHorizontalAnchorSpacingABChange();
    void EDTMaxAnchorForceChange();
    void EDTMinAnchorAngleChange();
    void RGPileWallSelectionClick();
    void RBShowFlexWallDeflectionClick();
    void RBShowFlexWallShearForceClick();
    void RBShowFlexWallBendingMomentClick();
    void RBShowFlexWallSoilPressureClick();
    void SGRDFlexPilePropertiesDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);
    void TCWallBendingMouseMove(int X, int Y);
    void TCWallBendingMouseLeave();
    void TTmrFlashSheetPileWallTimer();
    void BBTNShowCurrentAnchorsClick();
    void BBTNFlexWallSaveClick();
    void SaveDataforSolvedFlexibleWall1Click();
    // Hints of the page's controls follow ShowHintsFlexibleWalls as the pointer moves over them.
    void FlexWallControlMouseMove(QWidget* Control);
    // Page entry: the load grid, the section grid's headings, the inputs from
    // the program state and, without a section, the selector's flash.
    void FlexibleWallsPageEntry();
    // The edits of the stored inputs (wall, water, failure deflection,
    // anchors, steel strength) written from the program state.
    // KeepTyped: an edit the user typed into since the last store keeps its text.
    void WriteFlexWallEditsFromState(bool KeepTyped = false);
    // Clear Data: the page as the program starts it, in the present unit
    // system: no design, chart, anchor list or section chosen, every input
    // at its default, no surface loads, neither anchor box checked.
    void ClearFlexibleWallsPage();
    // The unit switch: the anchor list closes first; after the conversion the
    // inputs are rewritten and, with the page shown and a section chosen, the
    // wall is designed again.
    void FlexWallUnitSwitchStart();
    // Converted: the stored inputs were rescaled (the anchor force is written only then).
    void FlexWallUnitSwitchRefill(bool Converted = true);

    void SetFlexWallEdit(QLineEdit* Edit, const QString& Text);
    // The same on a refresh: an edit typed into and not yet stored keeps its text.
    void ShowStoredFlexWallEdit(QLineEdit* Edit, const QString& Text);
    void ConnectFlexibleWallsPage();
    void FillFlexWallAnchorList(bool ListMode);
    void LayOutFlexWallSectionGrid();
    void FlexWallAfterResize();

protected:
    // The page's controls on TSFlexibleWalls, connected to their handlers.
    void BuildFlexibleWallsPage();
    // The inputs the page starts with in the present unit system (creation):
    // the wall, the water, the strengths and the anchors and braces, held
    // and, for the braces, written into their edits.
    void WriteFlexibleWallsPageDefaults();

private:
    TPageServices& Services_;
};
