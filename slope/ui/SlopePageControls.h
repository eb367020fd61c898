#pragma once
// The Slope Stability page (slope/ui/MainU_Slope*.cpp): its controls, and its
// construction and handlers, which reach the window and the other pages only
// through the page services.
// The main window derives from the page, so every name stays a member of
// the window.
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "model/Globals.h"
#include "platform/ControlTypes.h"

class QAction;
class TFailureSurfaceGrid;
class TPageServices;
class TSlopeLineObj;
struct TSlopeDocSection;
struct TSlopeResultInputs;
struct TSlopeWindow;

// Beside the factor of safety of a circle that lies under the ground at an
// end of the section drawn.
inline constexpr const char* CirclePastTheGroundNote =
    "THE CIRCLE RUNS PAST THE DRAWN GROUND (EXTEND THE GROUND TO SEE IT WHOLE)";

struct TSlopePageControls {
    // TSSlopeStability: the page's sheet of the main page control (made by the frame)
    QWidget *TSSlopeStability = nullptr;
    QLineEdit *EDTMinSlopeDepth = nullptr, *EDTSlopeGridSpacing = nullptr, *EDTSlopeXMin = nullptr, *EDTSlopeXMax = nullptr, *EDTSlopeYMin = nullptr, *EDTSlopeYMax = nullptr, *EDTPGAh = nullptr, *EDTPGAv = nullptr, *EDTQuasiStaticRatio = nullptr, *EDTResidualFrictionRatio = nullptr, *EDTResidualCohesionRatio = nullptr;
    // LBL100: unit of the minimum failure depth
    // LBL105 to LBL108: units of the four view limits
    QLabel *LblFailureCircleXYR = nullptr, *LBL100 = nullptr, *LBL105 = nullptr, *LBL106 = nullptr, *LBL107 = nullptr, *LBL108 = nullptr, *LBLSlopeGridSpacingUnits = nullptr, *lblSlopeActions = nullptr, *LBLSlopeMouseX = nullptr, *LBLSlopeMouseY = nullptr, *LBLSlopeSurfaceY = nullptr, *LBLSlopeMouseXUnits = nullptr, *LBLSlopeMouseYUnits = nullptr, *LBLSlopeSurfaceYUnits = nullptr, *LBLFailureSurfaces = nullptr, *LBLStandingWater = nullptr;
    // LBLShownFailureSurface: beside the list, why the circle shown is not its first row
    QLabel *LBLShownFailureSurface = nullptr;
    TMathImage *MISlopeStability = nullptr;
    platform::TRadioGroup *RGCutOrFill = nullptr, *RGLeftOrRight = nullptr, *RGInsertDeleteSlopePoints = nullptr;
    QComboBox *CBSlopeStabilityMethod = nullptr, *CBCurrentSlope = nullptr, *CBSlopeLoadOrientation = nullptr;
    QCheckBox *CBRefinedSearch = nullptr, *CBSlopeShowGrid = nullptr, *CBClosestGridPoint = nullptr, *CBMaintainAspectRatio = nullptr, *CBShowLayerLabels = nullptr, *CBShowGradeLabels = nullptr, *CBAllowFontResizing = nullptr, *CBSlopeSeismicLoads = nullptr;
    QPushButton *BBTNSlopeFactorOfSafety = nullptr, *BitBtn4 = nullptr, *BBTNApplyLimitsInDrawing = nullptr, *BBTNDefineOriginalGround = nullptr, *BBTNAddFillBoundary = nullptr, *BBTNAddPhreaticSurface = nullptr, *BBTNAddSlopeSurfaceLoad = nullptr, *BBTNClearSlopeGraph = nullptr, *BBTNDeletePhreaticSurface = nullptr, *BBTNDeleteSlopeSurfaceLoad = nullptr, *BBTNInsertSlopePoint = nullptr, *BBTNSlopeStabilityHelp = nullptr;
    QToolButton *SBIncreaseLayerFont = nullptr, *SBDecreaseLayerFont = nullptr, *SBIncreaseGradeFont = nullptr, *SBDecreaseGradeFont = nullptr, *SBFSup = nullptr, *SBFSDown = nullptr, *SBSlopeCoordinatesHelp = nullptr, *SBCutOrFill = nullptr, *SBSlopePhreaticSurfaceHelp = nullptr, *SBSlopeSurfaceLoadsHelp = nullptr, *SBSlopeSeismicLoadsHelp = nullptr, *SBSlopeFillMaterialsHelp = nullptr, *SBSlopeFailureSurfacesHelp = nullptr;
    QWidget *PNLCurrentSlope = nullptr, *PNLDefineFill = nullptr, *TSPointCoordinates = nullptr, *TSFillMaterial = nullptr, *TSPhreaticSurface = nullptr, *TSSurfaceLoads = nullptr, *TSSlopeSeismicLoads = nullptr, *TSFailureSurfaces = nullptr;
    QTabWidget *PageControl4 = nullptr;
    TStringGrid *sGRDSlopeCoordinates = nullptr, *SGRSlopePhreaticCoordinates = nullptr, *SGFillMaterials = nullptr, *SGRSurfaceLoads = nullptr;
    TFailureSurfaceGrid *SGRDFailureSurfaces = nullptr;
    // Above the failure surfaces: the values nobody typed that the last search rests on (hidden when none).
    QPlainTextEdit *TXTSlopeNotices = nullptr;
    // ModifiedBishop1: the method item of the window's "Slope Stability Options" menu (made by the page)
    QAction *ModifiedBishop1 = nullptr;
};

class TSlopePage : public TSlopePageControls {
public:
    // Services: the main window (it outlives the page it derives from).
    explicit TSlopePage(TPageServices& Services) : Services_(Services) {}

    // The drawing (slope/ui/MainU_SlopeDrawing.cpp): the whole scene, with the
    // circle of a results row (or none).
    void PlotFailureSurface(int Index, TFailureSurfaceShape FailureSurfaceShape, const TFailureSurfaceRow* X);
    void PlotSlopes();
    // Says where the phreatic line drawn above the ground stands in a pond
    // and where it runs out as a seepage face (beside the phreatic table and
    // the failure surfaces); nothing where it lies below the ground.
    void ShowStandingWater();
    // Reads, checks and applies the four view limits (and the aspect ratio).
    void SlopeApplyRangeLimits();
    // Makes `Limits` the drawing window, with the aspect ratio when it is
    // kept (which may move X max): true when X max moved. No edit changes.
    bool SetDrawingWindow(const TSlopeWindow& Limits);
    void SlopePlotGridPoints(double xMin, double xMax, double yMin, double yMax, double GridXSpacing,
                             double GridYSpacing, std::uint32_t GridPointsColor);
    void SlopePolyPolyLine(const TSlopeLineObj& PolyLine, std::uint32_t LineColor, int LineThickness);
    // The mouse editor (slope/ui/MainU_SlopeEditor.cpp).
    void MISlopeStabilityMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MISlopeStabilityMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void MISlopeStabilityMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MISlopeStabilityMouseWheel(int Delta, Qt::KeyboardModifiers Shift, int X, int Y);
    void MISlopeStabilityMouseLeave();
    void MISlopeStabilityResize();
    void BBTNDefineOriginalGroundClick();
    void BBTNAddFillBoundaryClick();
    void BBTNAddPhreaticSurfaceClick();
    void BBTNAddSlopeSurfaceLoadClick();
    void BBTNClearSlopeGraphClick();
    void BBTNDeletePhreaticSurfaceClick();
    void BBTNClearSlopeGraphMouseMove();
    // The circle search "Evaluate Factor of Safety" (slope/ui/MainU_Slope.cpp).
    void BBTNSlopeFactorOfSafetyClick();
    // Inputs and options of the page.
    void RGCutOrFillClick();
    void RGLeftOrRightClick();
    void CBSlopeStabilityMethodChange();
    void CBSlopeSeismicLoadsClick();
    void EDTPGAhChange();
    void EDTPGAvChange();
    void EDTQuasiStaticRatioChange();
    void EDTResidualFrictionRatioChange();
    void EDTResidualCohesionRatioChange();
    void EDTMinSlopeDepthChange();
    void BitBtn4Click();
    void SGRDFailureSurfacesSelectCell(int ACol, int ARow, bool& CanSelect);
    void SGRDFailureSurfacesMouseMove();
    void SGRDFailureSurfacesMouseLeave();
    void CBSlopeShowGridClick();
    void EDTSlopeGridSpacingChange();
    void CBShowLayerLabelsClick();
    void CBShowGradeLabelsClick();
    void BBTNApplyLimitsInDrawingClick();
    void PageControl4Change();
    void BBTNSlopeStabilityHelpClick();
    // Entering the page (from the page navigation).
    void SlopePageEntered();
    // The unit captions of the page (from SetLabels).
    void SetSlopeLabels();
    // The unit switch: the slope model back into the page's tables, limits
    // and drawing in the new units.
    void SlopeUnitSwitchRefill();
    // Results whose inputs changed since the search (on this page or another)
    // go: the list, the header's circle and its factor of safety, the circle
    // drawn. Runs before a unit switch, on entry and after every user action
    // on the page.
    void DropStaleSlopeResults();
    // The same whatever the inputs: an input they rest on changed.
    void ClearSlopeResults();
    // The unit system was switched: with Converted the inputs and the results
    // went into the new units together and the results stay theirs; without,
    // the results no longer belong to the inputs.
    void SlopeUnitsSwitched(bool Converted);
    // The slope section of a read document into the slope model, and the page
    // from the model (the page was cleared before the document came in).
    void ReadSlopeData(const TSlopeDocSection& Section);
    // The tables (slope/ui/MainU_SlopeTables.cpp).
    void CBCurrentSlopeChange();
    void sGRDSlopeCoordinatesSelectCell(int ACol, int ARow, bool& CanSelect);
    void sGRDSlopeCoordinatesKeyUp(int& Key, Qt::KeyboardModifiers Shift);
    void sGRDSlopeCoordinatesMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void sGRDSlopeCoordinatesMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void BBTNInsertSlopePointClick();
    void SGRSlopePhreaticCoordinatesMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void SGFillMaterialsClick();
    void SGFillMaterialsSelectCell(int ACol, int ARow, bool& CanSelect);
    void SGFillMaterialsMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void SGFillMaterialsKeyUp(int& Key, Qt::KeyboardModifiers Shift);
    void SGFillMaterialsMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void GridSlopeFillGeotechnicalData();
    void SGRSurfaceLoadsKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void SGRSurfaceLoadsKeyUp(int& Key, Qt::KeyboardModifiers Shift);
    void SGRSurfaceLoadsMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void SGRSurfaceLoadsMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void GridSlopeFillSurfaceLoadData();
    void BBTNDeleteSlopeSurfaceLoadClick();
    // Checks every fill of the fill table (raises the first fault).
    void ValidateGridSlopeFillGeotechnicalData(bool& bSuccess);
    void EliminateFailureSurfaces();
    // Tool buttons and the method menu item.
    void SBIncreaseLayerFontClick();
    void SBDecreaseLayerFontClick();
    void SBIncreaseGradeFontClick();
    void SBDecreaseGradeFontClick();
    void SBFSupClick();
    void SBFSDownClick();
    void SBSlopeCoordinatesHelpClick();
    void SBCutOrFillClick();
    void SBSlopePhreaticSurfaceHelpClick();
    void SBSlopeSurfaceLoadsHelpClick();
    void SBSlopeSeismicLoadsHelpClick();
    void SBSlopeFillMaterialsHelpClick();
    void ModifiedBishop1Click();

protected:
    // The page's controls on TSSlopeStability, connected to their handlers,
    // and the method item in the window's "Slope Stability Options" menu.
    void BuildSlopePage();
    // The inputs the page starts with in the present unit system, written
    // into its edits (creation): the minimum failure depth and the grid
    // spacing; no circle caption.
    void WriteSlopePageDefaults();

private:
    // Every control of the page from the slope model after a read, written
    // once with its signals blocked (no handler runs), then the drawing.
    void RefreshSlopePage();
    // The phreatic and load tables from the slope model, and the fill table
    // with `Rows` rows (two: the headings alone).
    void FillPhreaticTable();
    void FillSurfaceLoadTable();
    void SetFillTableRows(int Rows);
    // The point table shows the points of slope line `Line` under its headings.
    void ShowSlopeLineTable(int Line);
    // The headings of the point, phreatic, load and fill tables, with the
    // units of the present unit system.
    void WriteSlopeTableHeadings();
    // A top of the drawing window below its middle is raised to the middle
    // (fill mode: the fill stands above the ground) and shown in its edit;
    // true when it was.
    bool RaiseDrawingTopToMiddle();
    // The caption of the results sub-page: whether seismic loads are included.
    void ShowFailureSurfacesCaption();
    void ConnectSlopePage();
    // The page's sub-page, shown from code with its change handler.
    void ShowSlopeSubPage(QWidget* Page);
    // Draws with the selected results row (none before a first search).
    void PlotSelectedFailureSurface();
    // The line beside the list that says why the circle shown is not the
    // first listed one (hidden when it is, or when none is listed).
    void ShowShownFailureSurfaceNote();
    // The failure surface of results row `Row`, rebuilt for drawing only.
    void RebuildFailureSurfaceOfRow(int Row);
    // The X of a surface load's end under the pointer: the nearest grid
    // node's with "Snap to Closest Grid Point" checked.
    double LoadPointerX(tD2Point World);
    // The point table shows the points of line k with the editor's header.
    void ResetSlopePointTable(const TSlopeLineObj& Line);
    void AppendSlopePointRow(tD2Point P);
    void WriteSlopeLimitEdits();
    // The least depth of the failure surface shown: none for a blank edit;
    // the text typed since the depth was last shown is read and stored (a
    // negative depth is refused), else the stored depth stands.
    std::optional<double> MinimumFailureDepthInUse();
    // The edit shows the stored depth with two decimals (a blank one stays blank).
    void ShowMinimumFailureDepth();
    void DrawDigitisedPoint(tD2Point P, std::uint32_t Color, bool LineTo);
    std::uint32_t DigitisingColor(int Line) const;
    // The orientation popup of the load table: the item chosen (0 .. 5).
    int ChooseLoadOrientation(int X, int Y);
    // Which line the point table shows (typing, insertion and deletion act on it).
    int ShownSlopeLine() const;
    void RefreshSlopePointTable();
    // A cell of a slope table is left: a text that is no number is refused,
    // and a number that reads as the text the cell showed when the typing
    // began puts the row back as it was (no change).
    void SlopeCellLeft(TStringGrid& Grid, int ACol, int ARow);
    // A key is pressed in a table: the text of its current cell is noted when
    // the typing there begins.
    void NoteSlopeCellTypingStart(TStringGrid& Grid);
    // A key is released in a table: with no editor open, no typing began.
    void SlopeCellKeyReleased(TStringGrid& Grid);
    // A number is being typed into a table cell (stored key by key, judged
    // when the cell is left).
    bool SlopeCellBeingTyped() const;
    // A cell of the phreatic table is left: its coordinate, when it is a
    // number in range, moves the point, and the table shows the points the
    // model then holds (in X order); any other text is refused in words.
    void PhreaticCellLeft(int ACol, int ARow);
    // A page help button: the window's help context set and its topic shown.
    void ShowSlopeHelp(int Context);
    // A handler of a user action on the page, wrapped so that whatever it
    // changes of what the document holds marks the project changed, and
    // results whose inputs it changed are dropped (with MarksProject false,
    // only the latter).
    void RunWatched(const std::function<void()>& Handler, bool MarksProject = true);
    // A key typed into a table: as RunWatched, but the results are judged
    // when the cell is left, not on a number half typed.
    void RunTyped(const std::function<void()>& Handler);
    void RunJudged(const std::function<void()>& Handler, bool MarksProject, bool Typing);
    // The results of the last search and the inputs they belong to.
    void KeepResultInputs();
    std::shared_ptr<const TSlopeResultInputs> ResultInputs_;

    TPageServices& Services_;
    bool fSlopeSearchRunning = false;
    std::uint32_t fRandomLineColor = 0;
};
