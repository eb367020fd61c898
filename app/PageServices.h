#pragma once
// The services of the main window that the pages and their dialogs call
// without needing the window itself. A page source or dialog that needs no
// more of the window than its page's control record and these services can
// include this header instead of app/MainU_.h.
#include <string>

class QAction;
class QFont;
class QLineEdit;
class QObject;
class QString;
class QWidget;
class TFRMSolverProgress;
class TStringGrid;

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

// Hints of single controls: the text a control shows as its hint, and whether
// it shows it now.
void SetControlHint(QWidget* control, const QString& text);
void ShowControlHint(QWidget* control, bool show);

// Width in pixels of a text drawn in a font, measured on the screen.
int MeasureTextWidth(const QString& Text, const QFont& Font);

// What a page or a dialog asks of the main window or of another page. The
// main window implements it; a dialog is given it (with its page's control
// record) instead of the window.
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

    // ---- Shallow Bearing Capacity page ---------------------------------------
    // The design run over the embedment and width ranges.
    virtual void BBTNFoundationDesignClick() = 0;
    // The grid of the footings of the last design run.
    virtual const TStringGrid& ShallowBearingCapacityGrid() const = 0;
    // The footing shape chosen (the item of its radio group; -1 for none).
    virtual int FootingShapeIndex() const = 0;

    // ---- Pile Bearing Capacity page ------------------------------------------
    // The axial single-pile design run ("UPDATE DESIGN").
    virtual void BBTNPileAxialDesignClick() = 0;
    // Whether the last axial run was complete (false after a refused one).
    virtual bool AxialPileDesignStands() const = 0;
    // The grid of the piles of the last axial run.
    virtual const TStringGrid& AxialPileCapacityGrid() const = 0;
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

    // ---- Flexible Walls page -------------------------------------------------
    // The File menu's "Save Data for Solved Flexible Wall".
    virtual QAction& SolvedFlexibleWallSaveCommand() = 0;
    // The page of the page control shown (a TMainPage index).
    virtual int CurrentPage() const = 0;
    // The scale factor of the window's fonts.
    virtual double fResize() const = 0;

    // ---- Helical Piles page --------------------------------------------------
    // The strength parameters of the layers from their chosen sources.
    virtual void PerformMaterialsStrengthCalculations() = 0;
    // The Pile Bearing Capacity page's shape set back to its first one
    // (cylindrical), its handler running.
    virtual void SelectFirstPileShape() = 0;
    // Shows the tab of a sheet of the page control; returns its page index.
    virtual int ShowPageTab(QWidget& Sheet) = 0;
    // The help context of a page (a TMainPage index; -1 for none).
    virtual int PageHelpContext(int Page) const = 0;
    // ---- Gravity and Cantilever Walls page ----
    // The sheet of the page the main page control shows.
    virtual const QWidget* ShownPage() const = 0;

    // ---- Shallow Bearing Capacity page ----------------------------------------
    // The page control of the pages, and its handler of the pointer moving over it.
    virtual QWidget& MainPageControl() = 0;
    virtual void PageControl1MouseMove() = 0;
    // The File menu's "Save Bearing Capacity Calcs" and "Save Structural Design of Footing".
    virtual QAction& SaveBearingCapacityCommand() = 0;
    virtual QAction& SaveStructuralDesignCommand() = 0;

protected:
    ~TPageServices() = default;
};
