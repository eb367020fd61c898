#pragma once
// The main window of the program, TFRMMain: the frame (menus, the site
// switches, the layer count with the layer strip and depth ruler, the page
// control) and the pages of every analysis. It is one class shared by the
// subsystems: each page declares its controls in a record of its own folder
// (the *PageControls.h headers) that the window derives from, declares its
// handlers here under the page's heading and defines them in its own source
// file (app/MainU_*.cpp for the frame and the site data pages, shallow/ui/,
// piles/ui/, walls/ui/, slope/ui/ for the analyses). The Shallow Bearing
// Capacity, Expansive Soil, Pile Bearing Capacity (with its axial, lateral
// and group sub-pages), Helical Piles, Flexible Walls, Slope Stability and
// Gravity and Cantilever Walls pages are classes of their own folders (their
// *PageControls.h, LateralPileControls.h or PileGroupControls.h headers) with
// their controls and handlers, which the window derives from as from the
// records.
// What a page or a dialog asks of the window or of another page goes through
// the page services (app/PageServices.h), which the window implements (the
// pile page the services that are its own).
//
// Handlers are named after their control and event. A handler that code must
// run ("the change runs its handler") is called directly, on the caller's
// stack; user actions reach the handlers through the guarded connections made
// in the constructor (see ConnectUser*).
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GeotechnicalPageControls.h"
#include "app/LayerSnapshot.h"
#include "app/PageServices.h"
#include "app/StrengthPageControls.h"
#include "model/Globals.h"
#include "piles/ui/HelicalPageControls.h"
#include "piles/ui/LateralPileControls.h"
#include "piles/ui/PileGroupControls.h"
#include "piles/ui/PilePageControls.h"
#include "shallow/ui/ExpansivePageControls.h"
#include "shallow/ui/ShallowPageControls.h"
#include "slope/ui/SlopePageControls.h"
#include "walls/ui/FlexibleWallsPageControls.h"
#include "walls/ui/GravityWallsPageControls.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;
class QFont;
class QPainter;
class QRect;
class QGridLayout;
class TStringGrid;
class TVRuler;
namespace platform {
class TRadioGroup;
}
class TElasticForm;
class TLayerPanel;
class TSoilPicture;
struct TMainSection;
struct TLayerStrengthRow;
class TLayerLabel;
class TLayerStripPanel;
class TLineChart;
class TLineSeries;
class TFailureSurfaceGrid;
class TSlopeLineObj;
class QToolButton;
class TWallSketch;
struct TAxialPileDesignResult;
class TFRMSolverProgress;
class TMathImage;
struct TProjectDocument;
class QRadioButton;
struct TMainPageEntry;

// Where the slope drawing is printed on a page of PageWidth x PageHeight
// device units: from a margin of 5 % at the left and the top, as large as 90 %
// of the page allows in both directions, at the picture's proportions.
QRect SlopeGraphPrintRect(int PageWidth, int PageHeight, int PictureWidth, int PictureHeight);

// The largest number of layers of a profile.
inline constexpr int MaxLayerCount = 200;

// Each page's controls are declared in a record in the page's own folder
// (the Expansive Soil page is a class there with its handlers too); the
// window derives from them all, so the controls and handlers stay members of
// the window by their own names. The window offers the pages its services
// (app/PageServices.h); the page services come first, as the page classes
// are given them when they are made. The interface is a virtual base shared
// with the pile page, which implements the services that are its own; the
// pile page comes right after it, so that it is made before the pages that
// are given the interface.
class TFRMMain : public QMainWindow,
                 public virtual TPageServices,
                 public TPilePage,
                 public TGeotechnicalPageControls,
                 public TStrengthPageControls,
                 public TShallowPage,
                 public TExpansivePage,
                 public TLateralPilePage,
                 public TPileGroupsPage,
                 public THelicalPage,
                 public TFlexibleWallsPage,
                 public TSlopePage,
                 public TGravityWallsPage {
public:
    explicit TFRMMain(QWidget* parent = nullptr);
    ~TFRMMain() override;

    // False when a reference file was missing or damaged: its window has been
    // shown and the program is to end without showing this window.
    bool CreatedOK() const { return fCreatedOK; }

    // ======================= frame (app/MainU_.cpp) =========================
    void FormCreate();
    void FormShow();
    void FormClose();
    void Exit1Click();
    void BBTNExitClick();
    void SaveStrengthDataandParameters1Click();
    void ElasticForm1AfterResize();
    // Places a window just restored from maximised with its frame inside the work area.
    void PlaceRestoredFrame();
    void FormResize();
    // Selects a page from code: the page-entry routine does not run.
    void SelectPage(int index) override;
    // The pages in page order, each with what every walk over the pages does
    // with it (app/MainPageTable.h, app/MainU_PageTable.cpp).
    static const std::vector<TMainPageEntry>& PageTable();

    // ======================= site switches and layer grid ==================
    // (app/MainU_Geotechnical.cpp)
    void SGrdPropertiesDataInput();
    void SGrdPropertiesSelectCell(int ACol, int ARow, bool& CanSelect);
    void SGrdPropertiesClick();
    void SGrdPropertiesKeyUp(int& Key, Qt::KeyboardModifiers Shift);
    void SGrdPropertiesCellLeft(int ACol, int ARow);
    void SGrdPropertiesMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void SGrdPropertiesDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, unsigned State);
    void CBSPTClick();
    void CBCPTClick();
    void CBCPTFullClick();
    void ReadRawCPTData1Click();
    void CBWaterTableClick();
    void EDTWaterTableDepthChange();
    // The water-table depth as its edit holds it; Final once the edit is left
    // (a text that is not a number then becomes "0").
    void WaterTableDepthInput(bool Final);
    void CBSPTMouseMove();
    void CBCPTMouseMove();
    void CBCPTFullMouseMove();
    // The profile's thicknesses, contiguity and, when complete, the strip,
    // ruler, strength parameters and compatibility column (the recomputation
    // after an input, without the depth chaining).
    void RecomputeLayerTable();
    // The thickness column, the profile's status and, when it is complete,
    // the strip by thickness, from what the depths gave.
    void ShowProfileThicknesses(const TProfileThicknesses& Profile);
    // Compatibility of the SPT, plasticity and liquidity data of every layer.
    void EvaluateCompatibility();
    // The compatibility column from the verdict of every layer.
    void ShowCompatibility(const std::vector<TLayerCompatibility>& Result);
    // Text that says why the profile is not complete (empty when it is).
    QString ProfileProblem() const { return fProfileProblem; }

    // ======================= layer count and strip (app/MainU_Layers.cpp) ==
    void BBTNApplyChangeOfLayersNumberClick();
    void EdtLayersApplyKeyPress(int Key);
    void EdtLayersChange();
    void LayOutLayersByThickness();
    void LayOutLayersEqually();
    void ValidateID(TLayerPanel* Sender);
    void CBShowLayersClick();
    void Panel2MouseMove();
    void Panel5MouseMove();
    void EdtLayersApplyMouseMove();
    void BBTNApplyChangeOfLayersNumberMouseMove();
    // Layer snapshot through "tempsave" in the program folder.
    // The save returns the file it wrote, which the read takes back and
    // removes; a failure removes that file only.
    TWrittenSnapshot SaveDataTemp(int OldSize, int NewSize);
    void ReadDataTemp(int OldSize, int NewSize, const TWrittenSnapshot& Written);
    // Writes row `Layer` + 1 of both grids and the layer's picture from Layers.
    void RefillLayerRow(int Layer);
    // The cells of row `Layer` + 1 of both grids that show the layer's given
    // values and drainage, its picture and its caption in the strip.
    void ShowLayerRow(int Layer);
    // Both grids with a row of empty cells per layer and their captions, the
    // CPT column's buttons and the strip of `Count` layers.
    void ShowLayerRows(int Count);

    // ======================= strength core (app/MainU_Strength.cpp) ========
    void PerformMaterialsStrengthCalculations() override;
    // The strength grid's derived cells from a strength refresh.
    void ShowStrengthRefresh(const TStrengthRefresh& Refresh);
    // Lists the layers whose chosen strength source has no data for them
    // under the strength grid, and marks a strength that was not found.
    void MarkStrengthSourceGaps();
    // One layer's row of the strength grid: its drainage and the strengths given.
    void ShowLayerStrengthRow(int layer, bool drained, const TLayerStrengthRow& strengths);
    // A layer moved between the drained and the undrained family (by its soil
    // type or its drainage toggle) while the strengths are typed by hand: its
    // strengths estimated from its own data, shown, and the user told.
    void EstimateStrengthOfChangedSoil(int layer);
    void RGGranularAggressivenessClick();
    void RGFinesAggressivenessClick();
    void RGGranularStrengthClick();
    void RGFinesStrengthClick();
    // Fines by the CPT ("Use CPT data") without CPT data ("CPT Data Available"
    // unchecked): the user is told, and the fines go back to the SPT.
    void RefuseFinesByCPTWithoutData() override;

    // ======================= Strength Parameters page (app/MainU_Strength.cpp)
    // The cell input of the strength grid for (GridEditCol, GridEditRow): a
    // drainage toggle in column 1, the computed columns 2 to 5 rewritten from
    // the layer, the strengths of columns 6 to 10 typed by hand.
    void SGRDStrengthData();
    void SGrdStrengthSelectCell(int ACol, int ARow, bool& CanSelect);
    void SGrdStrengthClick();
    void SGrdStrengthKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void SGrdStrengthKeyUp(int& Key, Qt::KeyboardModifiers Shift);
    // A typed strength is judged in full (not a number, Cc or Cr not positive)
    // only when its cell is left.
    void SGrdStrengthCellLeft(int ACol, int ARow);
    void SGrdStrengthMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

    // ======================= unit captions (app/MainU_Labels.cpp) ==========
    void SetLabels();

    // ======================= hints and page entry ==========================
    // (app/MainU_Hints.cpp, app/MainU_PageEntry.cpp)
    void CBShowHintsClick();
    void ShowHints();
    void PageControl1Change(QObject* Sender);
    void PageControl1MouseMove() override;
    // The help context of a page (Gravity Walls by its sub-page; -1 when
    // neither sub-page is shown).
    int PageHelpContext(int Page) const override;

    // ======================= Shallow Bearing Capacity ======================
    // (shallow/ui/ShallowPageControls.h) The design run of the page, also a
    // service of the pages.
    void BBTNFoundationDesignClick() override;

    // ======================= Pile Bearing Capacity ==========================
    // (piles/ui/PilePageControls.h: the page and its axial sub-page;
    // piles/ui/LateralPileControls.h: the lateral sub-page;
    // piles/ui/PileGroupControls.h: the group sub-pages)

public:
    // ======================= end of Pile Bearing Capacity ===================

    // ======================= services without their page (app/MainU_Hooks.cpp) ====
    // Each does what can be done while its page is not offered; none is
    // reachable by a user action that would pretend to work.

    // ======================= unit switch (app/MainU_Units.cpp) ==============
    // The handler of RGUnits: the switch into its item's unit system, the
    // stored inputs converted when "Convert Data" is checked.
    void RGUnitsClick();
    // The user's choice of another unit system without "Convert Data": the
    // values that would lie outside the new system's ranges are named and the
    // user may take the choice back (false: the switch does not happen).
    bool UnconvertedSwitchAgreed();
    // The user's click in "UNITS": the question above, then the numbers typed
    // and not yet run taken into the stored inputs, then the switch.
    void RGUnitsUserClick();
    // The switch itself. Convert rescales the stored inputs; KeepLayers leaves
    // the layer table as it is (the CPT layering window has just built it in
    // the new units). Choosing the system in force does nothing.
    void SwitchUnitSystem(int System, bool Convert, bool KeepLayers);
    // The steps of the pages, each in the page's own file.
    void GeotechnicalUnitSwitchRefill();  // layer grid, water table, hand-entered strengths
    void CPTData();
    // Shows the SPT window (modeless) for the settings of the blow counts.
    void ShowSPTWindow();
    // The SPT window's settings (fields 3..11 of the document).
    TSPTWindowSettings SPTWindowSettings() const;
    // The SPT window shows the settings, closed, with none of its handlers
    // run (the SPT correction is the model's).
    void ShowSPTWindowSettings(const TSPTWindowSettings& Settings);
    // The SPT window and the SPT corrections as a fresh start has them
    // (Clear Data): nothing of the last project's blow counts goes on.
    void StartSiteWindowsAfresh();
    // Opens the pick list of a layer grid column (4 materials, 5 USCS, 8 class).
    void OpenPickList(int Column);

    // ======================= project document (app/MainU_Document.cpp) =====
    // File > "Save Geotechnical Data": the save dialog, the overwrite
    // question, then the document (with its slope section when the slope
    // model holds data). `DataModified` is cleared only when the file was written.
    void SaveData1Click();
    // The same; true when the document was written.
    bool SaveDocumentAs(bool WithSlopeSection = false);
    // Writes the document to `CurrentDataFile` without a dialog; false when
    // there is no file name. Raises the program's error when writing fails.
    bool SaveCurrentFile();
    // File > "Read Geotechnical Data": offers to save changed data, then the
    // open dialog; the chosen document is decoded whole and checked before
    // anything reaches the model.
    void ReadData1Click();
    // Reads a document file into the program as ReadData1Click does after its
    // dialogs. A damaged file raises the program's error and changes nothing.
    void ReadDocumentFile(const std::string& FileName);
    // Clear Data; false when the user cancelled its question and nothing was
    // cleared.
    bool BBTNClearDataClick();
    // The Strength page's "average" choice between conservative and
    // aggressive estimates, for granular and for fine soils (creation and
    // Clear Data).
    void StartStrengthAggressivenessAfresh();
    // The question of Clear Data ("...BEFORE IT IS CLEARED?") when the data
    // were changed: false for Cancel and for a save that wrote nothing.
    bool AskToSaveBeforeClearing();
    // The site switches a main section stores: the SPT and CPT boxes, the SPT
    // window's settings and the items of the two strength groups.
    TMainSectionSwitches MainSectionSwitches() const;
    // The strength grid shows the typed strengths of a read section.
    void ShowTypedStrengths(const TMainSection& s);
    // Clear Data without its question: an untitled project of one empty layer.
    void ClearDocument();
    // File > "Save Slope Data": the document with its slope section.
    void SaveSlopeData1Click();
    // File > "Save Slope Stability Graph": the slope drawing as JPEG (".jpg")
    // or PNG (".png").
    void SaveSlopeStabilityGraph1Click();
    // File > "Print Slope Stability Graph": the drawing fitted to the page.
    void PrintSlopeStabilityGraph1Click();

    // ======================= print, theme and help menus (app/MainU_Menus.cpp)
    void PrintGeotechnicalData1Click();
    void PrintStrengthParametersClick();
    void PrintBCSheet1Click();
    void PrintBCGraph1Click();
    void PrintSettlementGraphClick();
    // A theme item: applies the theme of this stored index.
    void ThemeItemClick(std::int32_t ThemeStyleIndex);
    // Puts the check mark of the theme menu on the item of this theme index.
    void MarkThemeInForce(std::int32_t inForce);
    void QuickStart1Click();
    void OpenHelpFile1Click();
    void GetHelponCurrentPage1Click();
    void BasisofCalculations1Click();
    void UsersManual1Click();
    void AboutStratavon1Click();
    // A document of the program, in the program folder only; a document
    // missing there raises the program's error naming it.
    QString ProgramDocument(const QString& FileName) const;

    // ======================= controls =======================================
    // Menus
    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Selectatheme1 = nullptr;
    QMenu* SlopeStabilityOptions1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* ReadData1 = nullptr;
    QAction* SaveData1 = nullptr;
    QAction* ReadRawCPTData1 = nullptr;
    QAction* SaveSlopeData1 = nullptr;
    QAction* SaveBearingCapacityData1 = nullptr;
    QAction* SaveStructuralDesignofFooting1 = nullptr;
    QAction* SaveAxialPileBearingCapacityCalcs1 = nullptr;
    QAction* SaveAxialPilesLoadDeformation1 = nullptr;
    QAction* SaveCurrentTransversePile1 = nullptr;
    QAction* SaveAxialBearingCapacityofPileGroup1 = nullptr;
    QAction* SaveAxialLoadDeformationofPileGroup1 = nullptr;
    QAction* SaveCurrentTranvsersePileGroup1 = nullptr;
    QAction* SaveDataforSolvedFlexibleWall1 = nullptr;
    QAction* SaveStrengthDataandParameters1 = nullptr;
    QAction* PrintGeotechnicalData1 = nullptr;
    QAction* PrintStrengthParameters = nullptr;
    QAction* PrintBCSheet1 = nullptr;
    QAction* PrintBCGraph1 = nullptr;
    QAction* PrintSettlementGraph = nullptr;
    QAction* SaveSlopeStabilityGraph1 = nullptr;
    QAction* PrintSlopeStabilityGraph1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* AmethystKamri1 = nullptr;
    QAction* Aqua1 = nullptr;
    QAction* Auric1 = nullptr;
    QAction* CyanDusk1 = nullptr;
    QAction* CyanNight1 = nullptr;
    QAction* Glossy1 = nullptr;
    QAction* GoldenGraphite1 = nullptr;
    QAction* IcebergClassico1 = nullptr;
    QAction* Obsidian1 = nullptr;
    QAction* RubyGraphite1 = nullptr;
    QAction* SmokeyQuartzKamri1 = nullptr;
    QAction* MetropolisUIBlue1 = nullptr;
    QAction* MetropolisUIGreen1 = nullptr;
    QAction* AmethystKamriBrown1 = nullptr;
    QAction* Windows1 = nullptr;
    QAction* QuickStart1 = nullptr;
    QAction* OpenHelpFile1 = nullptr;
    QAction* GetHelponCurrentPage1 = nullptr;
    QAction* BasisofCalculations1 = nullptr;
    QAction* UsersManual1 = nullptr;
    QAction* AboutStratavon1 = nullptr;

    // Frame: Panel1 holds everything below the menu: the panel of the site
    // switches Panel2 at the top, the layer column Panel5 at the left and the
    // page control.
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel5 = nullptr;
    platform::TRadioGroup* RGUnits = nullptr;
    QCheckBox* CBRefreshData = nullptr;
    QCheckBox* CBShowHints = nullptr;
    QCheckBox* CBShowLayers = nullptr;
    QPushButton* BBTNClearData = nullptr;
    QPushButton* BBTNExit = nullptr;
    QCheckBox* CBWaterTable = nullptr;
    QLineEdit* EDTWaterTableDepth = nullptr;
    QLabel* LBL01 = nullptr;
    QCheckBox* CBSPT = nullptr;
    QCheckBox* CBCPT = nullptr;
    QCheckBox* CBCPTFull = nullptr;
    QLineEdit* EdtLayersApply = nullptr;
    QPushButton* BBTNApplyChangeOfLayersNumber = nullptr;
    QLineEdit* EdtLayers = nullptr;
    TVRuler* VRDepth = nullptr;
    TLayerStripPanel* PNLLayers = nullptr;
    // Layer strip, index 1..LayerCount (panels from 0: the white background).
    std::vector<TLayerPanel*> PNLLayerArray;
    std::vector<TSoilPicture*> IMGLayerArray;
    std::vector<TLayerLabel*> LBLLayerArray;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TSGeotechnicalData = nullptr;
    QWidget* TSStrengthParameters = nullptr;

    // Scaling of the window's fonts with its size; runs the after-resize rules.
    TElasticForm* ElasticForm1 = nullptr;

    // Run-time fields of the window.
    QString fdefaultStyleName;
    int FlashFootingTimer = 0;
    // Scale factor of the window's fonts (the elastic form's resize factor).
    double fResize() const override;
    // The help collection (program folder + "StratavonHelp.qhc").
    QString HelpFile;
    // Help context of the window (by the page shown).
    int HelpContext = 110;

    // ======================= services of the pages (app/PageServices.h) =====
    // Those the window does not already have as handlers (app/MainU_.cpp).
    QWidget& MainWindow() override;
    QString HelpCollection() const override;
    void SetHelpContext(int Context) override;
    bool HintsShown() const override;
    void OfferStructuralDesignSave() override;
    const QLineEdit* WaterTableDepthEdit() const override;
    const TStringGrid& ShallowBearingCapacityGrid() const override;
    std::shared_ptr<const TFootingDesignResult> ShownFootingDesign() const override;
    std::shared_ptr<const TAxialPileDesignResult> ShownAxialPileDesign() const override;
    int FootingShapeIndex() const override;
    int ShowPageTab(QWidget& Sheet) override;
    QAction& SolvedFlexibleWallSaveCommand() override;
    int CurrentPage() const override;
    QWidget& MainPageControl() override;
    QAction& SaveBearingCapacityCommand() override;
    QAction& SaveStructuralDesignCommand() override;
    // Lateral Pile page (its "pile top rotation fixed" is the page's handler).
    void CBPileTopRotationFixedClick() override;
    const TPileGroupControls& PileGroupControls() const override;
    QAction& SaveCurrentTransversePileCommand() override;
    // Pile Groups page (its runs, plots and save commands are the page's).
    void RunAxialPileGroupAnalysis() override;
    std::string RunLateralPileGroupAnalysis(TFRMSolverProgress& Progress) override;
    void PlotAxialPileGroup() override;
    void BBTNDefinePileGroupClick() override;
    void EvaluatePileGroupLateral(int GroupIndex) override;
    void SaveAxialBearingCapacityofPileGroup1Click() override;
    void SaveAxialLoadDeformationofPileGroup1Click() override;
    void SaveCurrentTranvsersePileGroup1Click() override;
    TLateralPileControls& LateralPileControls() override;
    int ShownLateralDiagram() const override;
    std::shared_ptr<const TAxialPileDesignResult> AxialPileDesign() const override;
    QAction& SaveAxialBearingCapacityOfPileGroupCommand() override;
    QAction& SaveAxialLoadDeformationOfPileGroupCommand() override;
    QAction& SaveCurrentTransversePileGroupCommand() override;
    // Slope Stability page (its refusal of fines by the CPT is the strength handler's).
    QMenu& SlopeStabilityOptionsMenu() override;
    bool SPTDataChecked() const override;
    const TLayerLabel* LayerStripLabel(int Layer) const override;
    // Pile page (the Helical Piles page's and the lateral sub-page's handlers
    // are theirs).
    QAction& SaveAxialPileBearingCapacityCommand() override;
    QAction& SaveAxialPilesLoadDeformationCommand() override;
    void BuildPileSubPages() override;
    void ConnectPileSubPages() override;
    void ShowHelicalPilesPage() override;
    void BBTNTransversePileDesignClick() override;
    void EDTFcpChange() override;
    void EDTTopHLoadChange() override;
    void EDTTopMLoadChange() override;
    // Services of the Pile page that the group sub-pages provide.
    void CBPileGroupClick() override;
    void FillPileGroupGrids() override;
    bool AxialGroupResultsMatch() const override;
    void EvaluateAxialPileGroupSettlements() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // --- construction of the frame and pages (app/MainU_.cpp, app/MainU_Pages.cpp)
    void BuildMenus();
    void BuildFrame();
    void BuildGeotechnicalPage();
    void BuildStrengthPage();
    void ConnectUserActions();
    void ConnectMenus();
    // --- project document (app/MainU_Document.cpp)
    void ConnectDocumentCommands();
    // The document as the program holds it now.
    TProjectDocument CaptureDocument(bool WithSlopeSection) const;
    // Writes the document through a temporary file that replaces the target
    // only when complete; raises the program's error when it fails. False
    // when the user declined to replace a read-only file or another user's.
    bool WriteDocumentFile(const std::string& FileName, bool WithSlopeSection);
    // The bytes of the document a save writes; raises (nothing asked, nothing
    // written) when the model cannot be saved.
    std::vector<std::uint8_t> DocumentBytesToSave(bool WithSlopeSection) const;
    // Writes the bytes after the replace questions of the chosen file.
    bool WriteDocumentBytes(const std::string& FileName, const std::vector<std::uint8_t>& Bytes);
    // What the refresh after a main section was applied does where the
    // document read and the layer snapshot differ.
    struct TSiteDataRefresh {
        // The factor texts take a decimal point for a stored comma.
        bool FactorTextsToDecimalPoint;
        // SPT settings in the section: the SPT window opens when "SPT Data
        // Available" is checked from then on.
        bool SPTWindowOpensAfterSettings;
        // A stored water table is passed on to the wall pages.
        bool WallsToldOfWaterTable;
        // A whole document replaces the project: the number-of-layers edits
        // show its count, and without a water table the depth edit shows 0.
        // (The snapshot is read while the number of layers is being typed,
        // and keeps a depth given before the water table was switched off.)
        bool WholeDocument;
    };
    static constexpr TSiteDataRefresh DocumentRefresh{true, true, true, true};
    static constexpr TSiteDataRefresh SnapshotRefresh{false, false, false, false};
    // The Geotechnical Data and Strength Parameters pages, the strip and the
    // SPT window from the model after a main section was applied: every
    // control written once, no edit handler run.
    void RefreshSiteDataPages(const TMainSection& Section, const TMainSectionDerived& Derived,
                              const TSiteDataRefresh& How);
    // The page inputs a read document starts from, in the document's units:
    // every page outside the document as a fresh start shows it, the walls
    // with the document's water table.
    void WriteDocumentPageDefaults();
    // The Shallow, pile, Expansive, flexible and gravity wall, helical and
    // slope pages as a fresh start in the unit system in force shows them:
    // their inputs (the defaults of the unit system), switches and outcome.
    // The one start of these pages for Clear Data and a read.
    void StartPagesAfresh();
    // The window caption with the document's file name (none: the program's name).
    void ShowDocumentCaption(const std::string& FileName);
    void WriteDefaultInputs();
    // The settings file read into the program state; the window's creation
    // reads it twice, before and after the pages are built, and both reads
    // are the same.
    void ReadSettingsIntoState();
    // Reads the three reference files; false when one is missing or damaged
    // (its window has been shown).
    bool ReadReferenceFiles();
    void OpenUsersManual();
    // The pile-group results are no longer valid: flags cleared, tabs hidden.
    void ClearPileGroupResults();
    // The water levels of the flexible wall follow the water table.
    void WaterTableChangedForWalls();
    void FreeSlopeObjects();
    void WriteSettingsOnClose();
    // Shows the missing-file window of a reference file and marks the creation failed.
    void ReferenceFileFailed(int Which);
    void ApplyLayerGridColumnWidths(int FirstColumnWidth);
    void ApplyStrengthGridColumnWidths(int FirstColumnWidth);

    // Whether closing may go on: asks to save changed data (Yes, No, Cancel).
    bool ConfirmClose();

    // --- grid input helpers (app/MainU_Geotechnical.cpp)
    void DepthChaining(int Layer);
    void RefreshGridHint(int ACol, int ARow);

    // --- Strength Parameters page (app/MainU_Strength.cpp)
    // The cell input; Final once the cell is left.
    void StrengthCellInput(bool Final);
    QString fStrengthCellText;          // the current cell's text when last read
    bool fStrengthCellEdited = false;   // its text was changed since it was entered
    bool fStrengthTabbedOut = false;    // a drainage toggle moved the focus out of the grid

    // --- layer strip (app/MainU_Layers.cpp)
    void RebuildLayerStrip();
    void CenterLayerLabel(int i);
    void StripResized();

    bool fCreatedOK = true;
    bool fClosing = false;            // the close handler has run
    bool fCloseConfirmed = false;     // the close question was answered (Exit)
    bool fInAfterResize = false;
    bool fGridTyping = false;         // the layer grid input runs for a key typed into a cell
    bool fGridTabsOff = false;        // Tab moves the focus out of the layer grid from now on
    QString fProfileProblem;
    // The layer grid's cell as it was when entered or last left: what a value
    // refused for its range gives back (app/MainU_Geotechnical.cpp).
    struct TLayerCellBefore {
        int Col = -1, Row = -1;
        TLayer Layer;
        QString Text, DensityText;
    } fLayerCellBefore;
    TSPTWindowSettings fSPTSettings;  // settings held until the SPT window exists
    QGridLayout* fStripLayout = nullptr;
    bool fInPageEntry = false;

    // Results beside their inputs (app/MainU_Results.cpp): every page that
    // shows results hands its inputs to a results watch with the function
    // that takes its results off; the soil profile and the unit system are
    // inputs of every page.
    void WatchPageResults();
    // When the profile (or its unit system) is no longer the one the pages
    // last saw, the results of every page go. Runs before a page is entered
    // and within a unit switch before the pages run again.
    void ProfileMayHaveChanged();
    std::shared_ptr<const TSoilProfile> fProfileSeen;
    // The layer grid (app/MainU_Geotechnical.cpp): forgets the cell remembered
    // before an edit and takes Tab out of the grid; recomputes the layers'
    // derived values as an edit of the thickness cell of the row does.
    void ForgetLayerCellBefore();
    void RecomputeLayersAtRow(int Row);
    // How a main section's site switches are applied where the document
    // read and the layer snapshot differ.

};
