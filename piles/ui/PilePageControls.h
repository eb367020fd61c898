#pragma once
// The Pile Bearing Capacity page: its controls, and its construction and
// handlers (piles/ui/MainU_Piles.cpp: the page, its sub-page tabs, its section
// inputs and the save commands; piles/ui/MainU_PileAxial.cpp: the axial design
// run, its grid, charts and read-outs, and the sub-page switch). The page
// reaches the window and the other sub-pages only through the page services.
// The main window derives from the page, so every name stays a member of
// the window.
#include <QtCore/qnamespace.h>

#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "app/PageServices.h"
#include "platform/ControlTypes.h"

struct TAxialPileDesignResult;

// The look of the page's two run buttons: green, and grey while they take no
// clicks (the pile group window is open).
inline constexpr const char* kPileRunButtonStyle =
    "QPushButton { color: rgb(0, 128, 0); } QPushButton:disabled { color: rgb(140, 140, 140); }";

struct TPilePageControls {
    // TSPileBearingCapacity: the page's sheet of the main page control (made by the frame)
    QWidget *TSPileBearingCapacity = nullptr;
    // Panel18: the inputs of the page
    // PNLTransversePileInfo: the inputs of the lateral design
    // PNLAxialCharts: the two axial charts
    // PNLShearAndBending: the depth diagrams of the lateral design
    QWidget *Panel18 = nullptr, *PNLTransversePileInfo = nullptr, *PNLAxialCharts = nullptr, *PNLShearAndBending = nullptr;
    platform::TRadioGroup *RGPileType = nullptr, *RGPileShape = nullptr;
    QLineEdit *EDTPilePerimeter = nullptr, *EDTPileCrossSectionalArea = nullptr, *EDTPileTipCrossSectionalArea = nullptr, *EDTFSPileTip = nullptr, *EDTFSPileSide = nullptr, *EDTMaxPileSettlement = nullptr;
    QPushButton *BBTNResetTipArea = nullptr, *BBTNSavePileData = nullptr;
    QCheckBox *CBTraceAxialPileGraphs = nullptr;
    // Beside the results: the pile tips that reach below the soil data (hidden when none do).
    QLabel *LBLPileTipsBelowData = nullptr;
    // Below them: the values nobody typed that the last run of a sub-page rests on (hidden when none).
    QPlainTextEdit *TXTPileNotices = nullptr;
    // MIPileCrossSection: the section in plan
    TMathImage *MIPileCrossSection = nullptr;
    TLineChart *TCAxialBearingCapacity = nullptr, *TCAxialLoadDeformation = nullptr;
    // Read-out panels of the two charts.
    QWidget *Panel19 = nullptr, *Panel22 = nullptr;
    QLabel *Label20 = nullptr, *Label21 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    // Series of the two charts (owned by the charts).
    TLineSeries *PileAxialLinesArray = nullptr, *CrossPileAxialLinesArrayX = nullptr, *CrossPileAxialLinesArrayY = nullptr, *PileAxialSettlementsArray = nullptr, *CrossPileAxialSettlementsArrayX = nullptr, *CrossPileAxialSettlementsArrayY = nullptr;
    // Pile Bearing Capacity
    QLineEdit *EdtDepthOfPileTop = nullptr, *EDTMinPileDepth = nullptr, *EDTMaxPileDepth = nullptr, *EdtPileWidth = nullptr, *EDTPileWallThickness = nullptr, *EDTFcp = nullptr, *EDTFY = nullptr, *EDTFp = nullptr, *EDTTopHLoad = nullptr, *EDTTopMLoad = nullptr;
    QLabel *LBL07 = nullptr, *LBL08 = nullptr, *LBL09 = nullptr, *LBL10 = nullptr, *LBL11 = nullptr, *LBL12 = nullptr, *LBL13 = nullptr, *LBL14 = nullptr, *LBL20 = nullptr, *LBL40 = nullptr, *LBL41 = nullptr, *LBL42 = nullptr, *LBL48 = nullptr, *LBL49 = nullptr, *LBL50 = nullptr, *LBLFixedTopDisplacement = nullptr, *LBLFY = nullptr, *LBLFYSubscript = nullptr;
    QComboBox *CBHPPiles = nullptr;
    platform::TRadioGroup *RGPileMaterial = nullptr;
    QCheckBox *CBPileGroup = nullptr;
    QPushButton *BBTNDefinePileGroup = nullptr, *BBTNPileAxialDesign = nullptr, *BBTNTransversePileDesign = nullptr;
    QWidget *PNLSteelStrength = nullptr, *PNLTimberStrength = nullptr, *PNLConcreteStrength = nullptr, *TSAxialPile = nullptr, *TSTransversePile = nullptr, *TSAxialPileGroup = nullptr, *TSLateralPileGroup = nullptr;
    QTabWidget *PageControl3 = nullptr;
    TStringGrid *SGRDPileAxialBC = nullptr, *SGRDPileAxialGroupBC = nullptr, *SGRDSelectPile = nullptr, *SGRDSelectPileGroup = nullptr, *SGRDTransversePile = nullptr, *SGRDLateralPileGroup = nullptr;
};

// The page implements the services of the interface that are its own (its
// sub-page switch, its run button, its inputs' Enter and hints, the axial
// run and its save commands); the window implements the rest. The interface
// is a virtual base, shared with the window.
class TPilePage : public TPilePageControls, public virtual TPageServices {
public:
    // The services the page asks for are those of the object it is part of
    // (the main window), reached through the interface.
    TPilePage() : Services_(*this) {}

    // ---- services of the interface that are the page's own ----------------
    // The axial single-pile design run ("UPDATE DESIGN").
    void BBTNPileAxialDesignClick() override;
    bool AxialPileDesignStands() const override;
    const TStringGrid& AxialPileCapacityGrid() const override;
    // Group results that an input change made stale are withdrawn.
    void HideGroupTabs() override;
    // An input of the group runs changed: the group tabs are withdrawn, and a
    // group sub-page shown gives way to its single pile's.
    void ChangePageControlIndex() override;
    // The File-menu commands of the single pile's result files.
    void SaveAxialPileBearingCapacityCalcs1Click() override;
    void SaveAxialPilesLoadDeformation1Click() override;
    void SaveCurrentTransversePile1Click() override;
    void SelectFirstPileShape() override;
    TPilePageControls& PilePageControls() override;
    // The pile result sub-page shown; one selected from code (no handler).
    PileSubPage ShownPileSubPage() const override;
    void SelectPileSubPage(PileSubPage page) override;
    // The sub-page switch of PageControl3; Sender is null when code only
    // lays out the sub-page shown.
    void PageControl3Change(QObject* Sender) override;
    // Shows the run button of the sub-page on view; moves the mouse pointer onto it.
    void ShowPileRunButton() override;
    void PointAtPileRunButton() override;
    // Enter (Qt::Key_Return or Qt::Key_Enter) in an input runs the design.
    void PileInputKeyPress(int Key) override;
    // The hint of a pile input follows ShowHintsPiles as the pointer moves over it.
    void PileInputMouseMove(QWidget* Control) override;
    void PlacePileReadout(TLineChart* Chart, QWidget* Panel, int X, int Y, bool LowerRaise) override;

    // ---- the page's handlers ---------------------------------------------------
    // Whether a sub-page's tab is offered; offers or withdraws it.
    bool PileSubPageOffered(PileSubPage page) const override;
    void OfferPileSubPage(PileSubPage page, bool offered) override;
    // The load-settlement curve of result row Row (0 = the longest pile).
    void PlotAxialLoadSettlement(int Row);
    void TCAxialBearingCapacityMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void TCAxialBearingCapacityMouseLeave();
    void TCAxialLoadDeformationMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void TCAxialLoadDeformationMouseLeave();
    void SGRDPileAxialBCSelectCell(int ACol, int ARow, bool& CanSelect);
    void SGRDPileAxialBCClick();
    void SGRDPileAxialBCMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    // The section values of the program state written into their edits.
    void ShowPileCrossSection();
    // Runs the design of the sub-page on view.
    void ExecutePileRunButton();
    // Input handlers of the section, the lengths and the factors of safety.
    void EdtPileWidthChange();
    // Leaving the width edit: a typed width the design cannot take is
    // refused in words (once for each text), the width in force kept.
    void EdtPileWidthExit();
    // The typed width when it reads as one the design takes.
    bool TypedPileWidth(double& Width) const;
    // Why the typed width cannot be taken (empty when it can, or when the
    // edit shows what the program wrote).
    std::string PileWidthRefusal() const;
    // Judges the width shown (it is not judged again until it changes): true
    // when it is refused, the width in force then back to the one before the
    // typing began.
    bool RefusePileWidthShown();
    // The section that follows from the width in force, into the program
    // state and its edits, and the drawing.
    void ShowSectionOfWidth();
    void EDTPileWallThicknessChange();
    void BBTNResetTipAreaClick();
    void RGPileMaterialClick();
    void RGPileShapeClick();
    void RGPileTypeClick();
    void CBHPPilesChange();
    void CBHPPilesSelect();
    void TSPileBearingCapacityEnter();
    // The standard change: the results of the single pile and of the groups
    // are taken off the page (they belong to the inputs before it), the run
    // button shown and pointed at.
    void PileInputChange();
    // The single pile's results taken off the page, axial and lateral: the
    // grids emptied, the charts without curves, the result files deleted (a
    // save then asks for a run). Every input of the axial design ends here
    // when it changes, and so does each design run before it can be refused.
    void ClearSinglePileResults();
    // The axial part of the above: the capacity grid, the list of lengths,
    // both charts, the result files and the design held.
    void ClearAxialPileResults();
    void EDTMinPileDepthChange();
    void EDTMaxPileDepthChange();
    void EDTPilePerimeterChange();
    void EDTPileCrossSectionalAreaChange();
    void EDTPileTipCrossSectionalAreaChange();
    void EDTPileTipCrossSectionalAreaClick();
    void EDTMaxPileSettlementChange();
    void EDTFSPileKeyPress(int Key);
    // Entering the page (from the page navigation).
    void PilePageEntry();
    // "SAVE OUTCOME": the chooser of the pile result files.
    void BBTNSavePileDataClick();
    // The unit switch: depths, cross-section, settlement and the H-pile list
    // (handlers idle); strengths and pile-top loads (handlers running).
    void PileUnitSwitchRefillDimensions();
    void PileUnitSwitchRefillLoads();

protected:
    // The page's controls on TSPileBearingCapacity, connected to their
    // handlers (the lateral and group sub-pages build and connect theirs on
    // the page's sheets in between).
    void BuildPilePage();
    // The defaults of the pile pages in the current unit system, edits and
    // values together: the axial inputs (creation and the document reader),
    // the lateral strengths and top loads, and the group's cap and loads
    // (creation).
    void WriteAxialPileDefaults();
    void WriteLateralPileDefaults();
    void SetPileGroupDefaults();
    // The pile page as a new project starts it: a driven concrete cylinder
    // with no H-pile section chosen, no settlement limit, the tip area from
    // the width, and the defaults above (creation and Clear Data).
    void StartPilePageAfresh();
    // Title and axis fonts of a pile chart at the window's scale.
    void ApplyPileChartFonts(TLineChart* Chart, int TitleSize) override;
    // The last complete axial run (null after a refused one).
    std::shared_ptr<TAxialPileDesignResult> fAxialPileDesign;
    // That run while the soil profile it ran on is still the program's; null
    // once a layer edit, a document read or Clear Data changed the profile.
    std::shared_ptr<const TAxialPileDesignResult> CurrentAxialPileDesign() const;

private:
    void ConnectPilePage();
    void BuildPileInputs(QWidget* Column);
    void DrawPileCrossSection();
    int fPileGridPressRow = -1;  // row of the last mouse press on the capacity grid
    // The width text judged when the edit was last left (none after a key).
    std::optional<QString> fJudgedPileWidthText;
    // The width in force when the typing into its edit began.
    std::optional<double> fPileWidthBeforeTyping;

    TPageServices& Services_;
};
