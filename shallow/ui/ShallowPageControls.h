#pragma once
// The Shallow Bearing Capacity page (shallow/ui/MainU_Shallow.cpp): its
// controls, and its construction and handlers, which reach the window and
// the other pages only through the page services.
// The main window derives from the page, so every name stays a member of
// the window.
#include <QString>
#include <QtCore/qnamespace.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ControlTypes.h"

class TPageServices;
struct TFootingDesignInput;
struct TFootingDesignResult;

struct TShallowPageControls {
    // TSShallowBC: the page's sheet of the main page control (made by the frame)
    QWidget *TSShallowBC = nullptr;
    QLineEdit *EDTMinDepth = nullptr, *EDTMaxDepth = nullptr, *EDTMinFootWidth = nullptr, *EDTMaxFootWidth = nullptr, *EDTMaxSettlement = nullptr, *EDTLBRatio = nullptr, *EDTLoadInclinationB = nullptr, *EDTLoadInclinationL = nullptr, *EDTLoadEccentricityB = nullptr, *EDTLoadEccentricityL = nullptr, *EDTFS = nullptr, *EDTMaxAllowedPressure = nullptr, *EDTOverburdenThickness = nullptr;
    QLabel *LBL02 = nullptr, *LBL03 = nullptr, *LBL04 = nullptr, *LBL05 = nullptr, *LBL06 = nullptr, *LBLOverburdenUnits = nullptr, *LblMaxAllowedPressure = nullptr, *LBLEccentricityB = nullptr, *LBLEccentricityL = nullptr;
    platform::TRadioGroup *RGFootingShape = nullptr;
    QCheckBox *CBFactorOfSafety = nullptr, *CBMaxAllowedSettlement = nullptr, *CBMaxAllowedPressure = nullptr, *CBBearingLoad = nullptr, *CBOverburden = nullptr;
    // Panel10: the inputs of the page
    QWidget *PNLOverburdenThickness = nullptr, *PNLFlash01 = nullptr, *TSBearingCapacity = nullptr, *TSSettlements = nullptr, *Panel10 = nullptr;
    QPushButton *BBTNFoundationDesign = nullptr, *BitBtn1 = nullptr, *BBTNSaveShallowBC = nullptr;
    QTabWidget *PageControl2 = nullptr;
    // Below the results: the values held or nobody typed that the last run rests on (hidden when none).
    QPlainTextEdit *TXTShallowNotices = nullptr;
    TLineChart *TCBearingCapacity = nullptr, *TCFootingSettlement = nullptr;
    TStringGrid *SGrdShallowBC = nullptr, *SGRDSettlements = nullptr;
    // The line series of the two charts, one per embedment depth (owned by the charts).
    std::vector<TLineSeries*> LinesArray;
    std::vector<TLineSeries*> SettlementsArray;
};

class TShallowPage : public TShallowPageControls {
public:
    // Services: the main window (it outlives the page it derives from).
    explicit TShallowPage(TPageServices& Services) : Services_(Services) {}

    // The design run over the embedment and width ranges.
    void BBTNFoundationDesignClick();
    // Enter (Qt::Key_Return or Qt::Key_Enter) in the button or in an input of the page runs the design.
    void BBTNFoundationDesignKeyPress(int Key);
    void EDTMinDepthKeyPress(int Key);
    void EDTMaxDepthKeyPress(int Key);
    void EDTMinFootWidthKeyPress(int Key);
    void EDTMaxFootWidthKeyPress(int Key);
    void EDTLBRatioKeyPress(int Key);
    void EDTLoadInclinationBKeyPress(int Key);
    void EDTLoadInclinationLKeyPress(int Key);
    void EDTLoadEccentricityBKeyPress(int Key);
    void EDTLoadEccentricityLKeyPress(int Key);
    void EDTFSKeyPress(int Key);
    void EDTMaxSettlementKeyPress(int Key);
    // Edits: show the update button (the range edits only while
    // EditHandlersActive is set); the eccentricities also store their value.
    void EDTMinDepthChange();
    void EDTMaxDepthChange();
    void EDTMinFootWidthChange();
    void EDTMaxFootWidthChange();
    void EDTFSChange();
    void EDTLBRatioChange();
    void EDTLoadInclinationBChange();
    void EDTLoadInclinationLChange();
    void EDTLoadEccentricityBChange();
    void EDTLoadEccentricityLChange();
    // Hints of the inputs follow ShowHintsShallow as the pointer moves over them.
    void EDTMinDepthMouseMove();
    void EDTMaxDepthMouseMove();
    void EDTMinFootWidthMouseMove();
    void EDTMaxFootWidthMouseMove();
    void EDTLBRatioMouseMove();
    void EDTLoadInclinationBMouseMove();
    void EDTLoadInclinationLMouseMove();
    void EDTLoadEccentricityBMouseMove();
    void EDTLoadEccentricityLMouseMove();
    void EDTFSMouseMove();
    void CBBearingLoadMouseMove();
    void CBFactorOfSafetyClick();
    void CBMaxAllowedSettlementClick();
    void CBMaxAllowedPressureClick();
    void CBBearingLoadClick();
    void CBOverburdenClick();
    void RGFootingShapeClick();
    // Opens the illustration of when the overburden acts.
    void BitBtn1Click();
    void BBTNSaveShallowBCClick();
    void SaveBearingCapacityData1Click();
    void SGrdShallowBCMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void SGRDSettlementsMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    // A right click on a footing row of either grid fills SelectedFooting.
    void SGrdShallowBCMouseUp(TStringGrid* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                              int Y);
    // The settlement grid and chart from the rows of the last run.
    void EvaluateSettlements();
    // Shows "UPDATE DESIGN" and moves the mouse pointer onto it.
    void ShowFoundationDesignButton();
    // Every input of the page ends here when it changes (or runs the design
    // at once): the results of the last run are taken off the page and the
    // update button is shown.
    void ShallowInputChanged();
    // Fills SelectedFooting from a data row (2, 3, ...) of the last run;
    // false when the row holds no footing.
    bool SelectFootingOfRow(int Row);
    // The unit switch: the edits rewritten from their converted values, then
    // the design run, the old results gone first.
    // Before the unit system changes, the prescribed pressure or load, which
    // only its edit holds, is taken to be converted with the stored inputs.
    void ShallowUnitSwitchStart();
    void ShallowUnitSwitchRefill(bool Converted);
    void ShallowUnitSwitchRerun();
    // Takes the results of the last run off the page (grids, charts, the
    // run kept for the right click); the charts keep their titles in the
    // units in force. A unit switch without a rerun and a new project do this.
    void ClearShallowResults();
    // The page as a new project starts it: every input, switch and caption
    // of the page back to its start (ranges and limits of the unit system in
    // force), the stored inputs behind the edits at their start values, and
    // no result. The creation of the window and Clear Data call it.
    void StartShallowPageAfresh();

protected:
    // The page's controls on TSShallowBC, connected to their handlers.
    void BuildShallowPage();
    void ConnectShallowPage();
    // The inputs the Shallow Bearing Capacity page starts with in the present
    // unit system, written into its edits and the stored ranges (creation and
    // the document reader).
    void WriteShallowPageDefaults();
    // The headings of the bearing-capacity grid, and the column widths of
    // both grids shared out over its width (creation).
    void WriteShallowGridHeadings();
    // Widens the columns of the bearing-capacity and settlement grids that
    // are narrower than their headings (after the resize rules).
    void FitShallowGridHeadings();

    // The run the bearing-capacity grid shows (null when it shows none).
    std::shared_ptr<const TFootingDesignResult> FootingDesignShown() const { return fFootingDesign; }

private:
    // The run's inputs from the page's edits and check boxes, validated with
    // the page's messages; false when the run must not go on.
    bool ReadShallowInputs(TFootingDesignInput& Input);
    void ApplyShallowChartFonts(TLineChart* Chart);
    // The axis titles of both charts in the units in force, for the mode
    // (pressure or load) and footing shape the page shows.
    void WriteShallowChartTitles(bool BearingLoad, bool LongFooting);

    TPageServices& Services_;
    // The last complete run, and the column the pointer was last in on each grid.
    std::shared_ptr<TFootingDesignResult> fFootingDesign;
    // The prescribed pressure or load as the last switch wrote it: the number
    // and its text (a later switch converts the number while the edit still
    // shows that text).
    double fPrescribedValue = 0.0;
    QString fPrescribedText;
    std::optional<double> fPrescribedTaken;
    int fShallowHintCol = -1;
    int fSettlementHintCol = -1;
};
