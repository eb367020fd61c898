#pragma once
// The services of the main window that the pages and their dialogs call
// without needing the window itself. A page source or dialog that needs no
// more of the window than its page's control record and these services can
// include this header instead of app/MainU_.h.
#include <memory>
#include <string>

class QAction;
class QFont;
class QLineEdit;
class QMenu;
class QObject;
class QString;
class QWidget;
class TFRMSolverProgress;
class TLayerLabel;
class TLineChart;
class TStringGrid;
struct TAxialPileDesignResult;
struct TFootingDesignResult;
struct TLateralPileControls;
struct TPileGroupControls;
struct TPilePageControls;

// Page indexes of PageControl1 (the order is used in code).
enum TMainPage : int {
    pgGeotechnicalData = 0,
    pgStrengthParameters = 1,
    pgShallowBC = 2,
    pgPileBearingCapacity = 3,
    pgExpansive = 4,
    pgFlexibleWalls = 5,
    pgSlopeStability = 6,
    pgHelicalPiles = 7,
    pgGravityCantileverWalls = 8,
};

// The result sub-pages of the pile page (the tabs of PageControl3), in tab order.
enum class PileSubPage : int {
    Axial = 0,         // "Axially Loaded Piles"
    Lateral = 1,       // "Laterally Loaded Piles"
    AxialGroup = 2,    // "Axially Loaded Pile Group"
    LateralGroup = 3,  // "Laterally Loaded Pile Group"
};
// The tab index of a sub-page.
inline constexpr int PileSubPageIndex(PileSubPage Page) { return static_cast<int>(Page); }

// Hints of single controls: the text a control shows as its hint, and whether
// it shows it now.
void SetControlHint(QWidget* control, const QString& text);
void ShowControlHint(QWidget* control, bool show);

// Width in pixels of a text drawn in a font, measured on the screen.
int MeasureTextWidth(const QString& Text, const QFont& Font);

// What a page or a dialog asks of the main window or of another page. The
// main window implements it; a dialog is given it (with its page's control
// record) instead of the window. A page that implements services of its own
// derives from it as a virtual base, which the window shares.
class TPageServices {
public:
    // ---- the window --------------------------------------------------------
    // The main window: the owner of the pages' dialogs.
    virtual QWidget& MainWindow() = 0;
    // Selects a page of the page control (a TMainPage index) from code: the
    // page-entry routine does not run.
    virtual void SelectPage(int index) = 0;
    // The help collection the help key opens.
    virtual QString HelpCollection() const = 0;
    // The help context of the window (what the help key shows).
    virtual void SetHelpContext(int Context) = 0;
    // Whether "SHOW HINTS" is checked.
    virtual bool HintsShown() const = 0;
    // The File menu offers "Save Structural Design of Footing".
    virtual void OfferStructuralDesignSave() = 0;
    // The edit of the water-table depth: a page entry that this edit calls
    // (its Sender) reruns the designs the page checks.
    virtual const QLineEdit* WaterTableDepthEdit() const = 0;
    // Scale factor of the window's fonts.
    virtual double fResize() const = 0;
    // The page control of the pages, and its handler of the pointer moving over it.
    virtual QWidget& MainPageControl() = 0;
    virtual void PageControl1MouseMove() = 0;
    // The page of the page control shown (a TMainPage index).
    virtual int CurrentPage() const = 0;
    // Shows the tab of a sheet of the page control; returns its page index.
    virtual int ShowPageTab(QWidget& Sheet) = 0;
    // The help context of a page (a TMainPage index; -1 for none).
    virtual int PageHelpContext(int Page) const = 0;
    // The strength parameters of the layers worked out again from their
    // chosen sources (before a design run).
    virtual void PerformMaterialsStrengthCalculations() = 0;

    // ---- Shallow Bearing Capacity page ---------------------------------------
    // The design run over the embedment and width ranges.
    virtual void BBTNFoundationDesignClick() = 0;
    // The grid of the footings of the last design run.
    virtual const TStringGrid& ShallowBearingCapacityGrid() const = 0;
    // The run that grid shows, row for row (null when it shows none).
    virtual std::shared_ptr<const TFootingDesignResult> ShownFootingDesign() const = 0;
    // The footing shape chosen (the item of its radio group; -1 for none).
    virtual int FootingShapeIndex() const = 0;
    // The File menu's "Save Bearing Capacity Calcs" and "Save Structural Design of Footing".
    virtual QAction& SaveBearingCapacityCommand() = 0;
    virtual QAction& SaveStructuralDesignCommand() = 0;

    // ---- Pile Bearing Capacity page ------------------------------------------
    // The axial single-pile design run ("UPDATE DESIGN").
    virtual void BBTNPileAxialDesignClick() = 0;
    // Whether the last axial run was complete (false after a refused one).
    virtual bool AxialPileDesignStands() const = 0;
    // The grid of the piles of the last axial run.
    virtual const TStringGrid& AxialPileCapacityGrid() const = 0;
    // The run that grid shows, row for row, whatever profile it was made on
    // (null when it shows none).
    virtual std::shared_ptr<const TAxialPileDesignResult> ShownAxialPileDesign() const = 0;
    // The handler of the lateral pile's "pile top rotation fixed".
    virtual void CBPileTopRotationFixedClick() = 0;
    // Group results that an input change made stale are withdrawn.
    virtual void HideGroupTabs() = 0;
    // The group runs on the program state the group dialog has set; the
    // lateral run returns the message of a length it could not solve (empty
    // when all were).
    virtual void RunAxialPileGroupAnalysis() = 0;
    virtual std::string RunLateralPileGroupAnalysis(TFRMSolverProgress& Progress) = 0;
    // The axial group's capacity chart and grid.
    virtual void PlotAxialPileGroup() = 0;
    // The save commands of the pile result files.
    virtual void SaveAxialPileBearingCapacityCalcs1Click() = 0;
    virtual void SaveAxialPilesLoadDeformation1Click() = 0;
    virtual void SaveCurrentTransversePile1Click() = 0;
    virtual void SaveAxialBearingCapacityofPileGroup1Click() = 0;
    virtual void SaveAxialLoadDeformationofPileGroup1Click() = 0;
    virtual void SaveCurrentTranvsersePileGroup1Click() = 0;

    // The pile shape set back to its first one (cylindrical), its handler
    // running (the Helical Piles page hands its pile back this way).
    virtual void SelectFirstPileShape() = 0;

    // ---- Flexible Walls page -------------------------------------------------
    // The File menu's "Save Data for Solved Flexible Wall".
    virtual QAction& SolvedFlexibleWallSaveCommand() = 0;

    // ---- Lateral Pile page ----------------------------------------------------
    // The controls of the pile page that its lateral sub-page shares: the
    // section inputs and strengths, the run buttons, the list of lengths and
    // the result table, the panels of the sub-page's inputs and diagrams.
    virtual TPilePageControls& PilePageControls() = 0;
    // The lateral group's row choice and diagram series (its diagram is drawn
    // on the lateral chart).
    virtual const TPileGroupControls& PileGroupControls() const = 0;
    // The File-menu command "Save Current Transverse Pile".
    virtual QAction& SaveCurrentTransversePileCommand() = 0;
    // The pile result sub-page shown; one selected from code (no handler).
    virtual PileSubPage ShownPileSubPage() const = 0;
    virtual void SelectPileSubPage(PileSubPage page) = 0;
    // The sub-page switch of PageControl3; Sender is null when code only
    // lays out the sub-page shown.
    virtual void PageControl3Change(QObject* Sender) = 0;
    // An input of the group runs changed: the group tabs are withdrawn, and a
    // group sub-page shown gives way to its single pile's.
    virtual void ChangePageControlIndex() = 0;
    // The run button of the sub-page on view shown; the mouse pointer moved onto it.
    virtual void ShowPileRunButton() = 0;
    virtual void PointAtPileRunButton() = 0;
    // Enter (Qt::Key_Return or Qt::Key_Enter) in a pile input runs the design.
    virtual void PileInputKeyPress(int Key) = 0;
    // The hint of a pile input follows ShowHintsPiles as the pointer moves over it.
    virtual void PileInputMouseMove(QWidget* Control) = 0;
    // A read-out panel placed beside the pointer on a pile chart.
    virtual void PlacePileReadout(TLineChart* Chart, QWidget* Panel, int X, int Y, bool LowerRaise) = 0;
    // "Define Pile Group": the single-pile design, then the group dialog.
    virtual void BBTNDefinePileGroupClick() = 0;
    // The rows of one group length (index of the solved lengths) at its deflection.
    virtual void EvaluatePileGroupLateral(int GroupIndex) = 0;

    // ---- Pile Groups page -----------------------------------------------------
    // The lateral single pile's controls: its top conditions (the group takes
    // the rotation's), its depth chart with the series the group draws there,
    // and what the group dialog reads of them.
    virtual TLateralPileControls& LateralPileControls() = 0;
    // The depth diagram chosen by the lateral single pile's radio buttons (a
    // TLateralDiagram).
    virtual int ShownLateralDiagram() const = 0;
    // The last complete axial single-pile run (null after a refused one).
    virtual std::shared_ptr<const TAxialPileDesignResult> AxialPileDesign() const = 0;
    // Whether a pile result sub-page's tab is offered; its tab offered or withdrawn.
    virtual bool PileSubPageOffered(PileSubPage page) const = 0;
    virtual void OfferPileSubPage(PileSubPage page, bool offered) = 0;
    // The fonts of a pile chart at the window's scale.
    virtual void ApplyPileChartFonts(TLineChart* Chart, int TitleSize) = 0;
    // The File-menu commands "Save Axial Bearing Capacity of PILE GROUP",
    // "Save Axial Load-Deformation of PILE GROUP" and "Save Current
    // Transverse PILE GROUP".
    virtual QAction& SaveAxialBearingCapacityOfPileGroupCommand() = 0;
    virtual QAction& SaveAxialLoadDeformationOfPileGroupCommand() = 0;
    virtual QAction& SaveCurrentTransversePileGroupCommand() = 0;

    // ---- Slope Stability page ---------------------------------------------------
    // The window's "Slope Stability Options" menu (the page adds its method item).
    virtual QMenu& SlopeStabilityOptionsMenu() = 0;
    // Whether "SPT Data Available" is checked (a strength choice of the search).
    virtual bool SPTDataChecked() const = 0;
    // Fines by the CPT ("Use CPT data") without CPT data: the user is told, and
    // the fines go back to the SPT (before the search refreshes the strengths).
    virtual void RefuseFinesByCPTWithoutData() = 0;
    // The caption of layer `Layer` (1 .. LayerCount) in the layer strip; null
    // when the strip has none.
    virtual const TLayerLabel* LayerStripLabel(int Layer) const = 0;

    // ---- Pile page -------------------------------------------------------------
    // What the pile page's frame and its axial sub-page ask of the window and
    // of the other sub-pages.
    // The File-menu commands "Save Axial Pile Bearing Capacity Calcs" and
    // "Save Axial Piles Load-Deformation".
    virtual QAction& SaveAxialPileBearingCapacityCommand() = 0;
    virtual QAction& SaveAxialPilesLoadDeformationCommand() = 0;
    // The lateral sub-page's inputs and diagrams on PNLShearAndBending and the
    // group sub-pages' controls, built on the page's sheets; then connected.
    virtual void BuildPileSubPages() = 0;
    virtual void ConnectPileSubPages() = 0;
    // The Helical Piles page selected and entered (the shape "Helical").
    virtual void ShowHelicalPilesPage() = 0;
    // The lateral single-pile run ("BENDING DESIGN") and the change handlers
    // of the strengths and the pile-top loads.
    virtual void BBTNTransversePileDesignClick() = 0;
    virtual void EDTFcpChange() = 0;
    virtual void EDTTopHLoadChange() = 0;
    virtual void EDTTopMLoadChange() = 0;
    // "Solve for Pile Group": the group tabs offered while their results stand.
    virtual void CBPileGroupClick() = 0;
    // The group grids after an axial run: the lengths, and the results of the
    // group runs that still stand.
    virtual void FillPileGroupGrids() = 0;
    // Whether the axial group results belong to the lengths now in the grids.
    virtual bool AxialGroupResultsMatch() const = 0;
    // The axial group curve of the group grid's current row.
    virtual void EvaluateAxialPileGroupSettlements() = 0;

protected:
    ~TPageServices() = default;
};
