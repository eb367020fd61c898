#pragma once
// The Gravity Walls page, both sub-pages (walls/ui/MainU_GravityWalls.cpp):
// its controls, and its construction and handlers, which reach the window
// and the other pages only through the page services.
// The main window derives from the page, so every name stays a member of
// the window.

#include "platform/ControlTypes.h"

class QObject;
class TPageServices;
class TWallSketch;

struct TGravityWallsPageControls {
    // TSGravityCantileverWalls: the page's sheet of the main page control (made by the frame)
    QWidget *TSGravityCantileverWalls = nullptr;
    QTabWidget *PageControl5 = nullptr;
    QWidget *TSGravityWall = nullptr, *TSCantileverWall = nullptr;
    // Image2: the gravity wall with its dimension edits
    // Image3: the cantilever wall with its dimension edits
    TWallSketch *Image2 = nullptr, *Image3 = nullptr;
    // Gravity wall dimensions.
    QLineEdit *EdtBackfill1H0 = nullptr, *EdtConcrH1 = nullptr, *EdtBackfill2H2 = nullptr, *EdtSoilHeightH3 = nullptr, *EdtConcrL1 = nullptr, *EdtBackfill2L2 = nullptr, *EdtConcrT1 = nullptr, *EdtConcrAlpha = nullptr, *EdtBackfill2Beta = nullptr, *EdtCutoffGamma = nullptr, *EdtGravityOffsetLX1 = nullptr, *EdtGravityLengthLX2 = nullptr, *EdtGravityPressureQ = nullptr;
    // Cantilever wall dimensions.
    QLineEdit *EDTCWH0 = nullptr, *EDTCWHT = nullptr, *EDTCWHK = nullptr, *EDTCWH1 = nullptr, *EDTCWH2 = nullptr, *EDTCWH3 = nullptr, *EDTCWBB = nullptr, *EDTCWBO = nullptr, *EDTCWLK = nullptr, *EDTCWBK = nullptr, *EDTCWL1 = nullptr, *EDTCWL2 = nullptr, *EDTCWBT = nullptr, *EDTCWBeta = nullptr, *EDTCWGamma = nullptr, *EdtCWLX1 = nullptr, *EdtCWLX2 = nullptr, *EdtCWq = nullptr;
    // The panels both walls share.
    platform::TRadioGroup *RGGWSolutionMethod = nullptr, *RGDrillingStart = nullptr;
    QLineEdit *EDTGWKh = nullptr, *EDTGWKv = nullptr, *EDTGWDelta = nullptr, *EDTGWConcreteGamma = nullptr, *EDTBF1Gamma = nullptr, *EDTBF1c = nullptr, *EDTBF1phi = nullptr, *EDTBF2gamma = nullptr, *EDTBF2c = nullptr, *EDTBF2phi = nullptr, *EdtExistingUnitWeight = nullptr, *EdtExistingCohesion = nullptr, *EdtExistingFrictionAngle = nullptr, *EdtGWBaseFrictionCoefficient = nullptr, *EdtGravityLoadWidth = nullptr, *EdtGravityWallWidth = nullptr;
    QCheckBox *CBIgnoreBackFill1 = nullptr, *CBDrilledData = nullptr, *CBLongGravityWall = nullptr;
    // Design outcome.
    QLineEdit *EdtGWActiveEarthPressure = nullptr, *EdtGWPassiveEarthPressure = nullptr, *EdtGWSlideResistance = nullptr, *EdtGWSlideFactorOfSafety = nullptr, *EdtGWOverturningMoment = nullptr, *EdtGWResistingMoment = nullptr, *EdtGWOverturnFactorOfSafety = nullptr, *EdtGWBCFS = nullptr, *EDTGWBaseSettlement = nullptr, *EDTGWBaseInclination = nullptr;
    QPushButton *BBTNGravityWallVerifyData = nullptr, *BBTNCantileverWallVerifyData = nullptr;
    // Unit captions (written by SetLabels; the two small-length captions by the page entry).
    // Label142: load length into the screen
    // Label174: wall length into the screen
    // Label175: the dimensions over the pictures
    // Label143: cohesion of backfill 1
    // Label161: cohesion of backfill 2
    // Label168: cohesion of the existing soil
    // Label154: surface pressure q
    // Label150: unit weight of concrete
    // Label159: unit weight of backfill 1
    // Label166: unit weight of backfill 2
    // Label152: unit weight of the existing soil
    // LblGWEarthPressure: active thrust
    // Label179: passive resistance
    // Label186: slide resistance
    // Label182: overturning moment
    // Label184: resisting moment
    QLabel *Label142 = nullptr, *Label174 = nullptr, *Label175 = nullptr, *Label143 = nullptr, *Label161 = nullptr, *Label168 = nullptr, *Label154 = nullptr, *Label150 = nullptr, *Label159 = nullptr, *Label166 = nullptr, *Label152 = nullptr, *LblGWEarthPressure = nullptr, *Label179 = nullptr, *Label186 = nullptr, *Label182 = nullptr, *Label184 = nullptr, *LBLGWSettlementUnits = nullptr, *LBLGWInclinationUnits = nullptr;
    // In the outcome: the values nobody typed that the check of the sub-page shown rests on (hidden when none).
    QPlainTextEdit *TXTGWNotices = nullptr;
    // The forces each factor of the outcome counts.
    QPlainTextEdit *TXTGWForcesCounted = nullptr;
};

class TGravityWallsPage : public TGravityWallsPageControls {
public:
    // Services: the main window (it outlives the page it derives from).
    explicit TGravityWallsPage(TPageServices& Services) : Services_(Services) {}

    // The solution method: the seismic edits and the wall friction angle.
    // The outcome of the sub-page shown taken off the page (it belongs to the
    // inputs before a change).
    void ClearWallOutcome();
    void RGGWSolutionMethodClick();
    // Beta and phi2 of backfill 2 refill the wall friction angle.
    void EdtBackfill2BetaChange();
    void EDTBF2phiChange();
    // Existing soil typed, or taken from the layer table over one base width
    // below the base of the wall shown.
    void CBDrilledDataClick();
    void RGDrillingStartClick();
    // "Long Wall and Surface Load": both lengths into the screen 1000; typing
    // either length unchecks it.
    void CBLongGravityWallClick();
    void EdtGravityLoadWidthChange();
    void EdtGravityWallWidthChange();
    // The sub-page switch: the evaluation button and the help context.
    void PageControl5Change(QObject* Sender);
    // The dimension edits placed over the pictures.
    void TSGravityWallShow();
    void TSGravityCantileverWallsShow();
    // "EVALUATE STABILITY" of each sub-page.
    void BBTNGravityWallVerifyDataClick();
    void BBTNCantileverWallVerifyDataClick();
    // Entering the page: the sub-page's button and help context, and the unit
    // defaults of the sub-page shown while its wall has not been checked.
    void GravityWallsPageEntry();
    // Before a change of units: the numbers the edits show, typed or written,
    // into the variables the change converts or keeps.
    void GravityWallsUnitSwitchStart();
    // After a change of units: the edits rewritten from the converted
    // variables and the check of the sub-page shown run again, its errors
    // discarded.
    void GravityWallsUnitsChanged();

protected:
    // The page's controls on TSGravityCantileverWalls, connected to their handlers.
    void BuildGravityWallsPage();

private:
    // Whether the page is the one the main page control shows.
    bool GravityWallsShown() const;

    TPageServices& Services_;
    // A change of units is under way (between its start and its refill), and
    // which edits held numbers in the old units when it started.
    bool fUnitSwitchUnderWay = false;
    bool fGravityNumbersTaken = true, fCantileverNumbersTaken = true, fSharedNumbersTaken = true;
};
