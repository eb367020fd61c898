#pragma once
// The controls of the Gravity Walls page, both sub-pages (walls/ui/MainU_GravityWalls.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TWallSketch;
namespace platform {
class TRadioGroup;
}

struct TGravityWallsPageControls {
    QTabWidget* PageControl5 = nullptr;
    QWidget* TSGravityWall = nullptr;
    QWidget* TSCantileverWall = nullptr;
    TWallSketch* Image2 = nullptr;  // the gravity wall with its dimension edits
    TWallSketch* Image3 = nullptr;  // the cantilever wall with its dimension edits
    // Gravity wall dimensions.
    QLineEdit* EdtBackfill1H0 = nullptr;
    QLineEdit* EdtConcrH1 = nullptr;
    QLineEdit* EdtBackfill2H2 = nullptr;
    QLineEdit* EdtSoilHeightH3 = nullptr;
    QLineEdit* EdtConcrL1 = nullptr;
    QLineEdit* EdtBackfill2L2 = nullptr;
    QLineEdit* EdtConcrT1 = nullptr;
    QLineEdit* EdtConcrAlpha = nullptr;
    QLineEdit* EdtBackfill2Beta = nullptr;
    QLineEdit* EdtCutoffGamma = nullptr;
    QLineEdit* EdtGravityOffsetLX1 = nullptr;
    QLineEdit* EdtGravityLengthLX2 = nullptr;
    QLineEdit* EdtGravityPressureQ = nullptr;
    // Cantilever wall dimensions.
    QLineEdit* EDTCWH0 = nullptr;
    QLineEdit* EDTCWHT = nullptr;
    QLineEdit* EDTCWHK = nullptr;
    QLineEdit* EDTCWH1 = nullptr;
    QLineEdit* EDTCWH2 = nullptr;
    QLineEdit* EDTCWH3 = nullptr;
    QLineEdit* EDTCWBB = nullptr;
    QLineEdit* EDTCWBO = nullptr;
    QLineEdit* EDTCWLK = nullptr;
    QLineEdit* EDTCWBK = nullptr;
    QLineEdit* EDTCWL1 = nullptr;
    QLineEdit* EDTCWL2 = nullptr;
    QLineEdit* EDTCWBT = nullptr;
    QLineEdit* EDTCWBeta = nullptr;
    QLineEdit* EDTCWGamma = nullptr;
    QLineEdit* EdtCWLX1 = nullptr;
    QLineEdit* EdtCWLX2 = nullptr;
    QLineEdit* EdtCWq = nullptr;
    // The panels both walls share.
    platform::TRadioGroup* RGGWSolutionMethod = nullptr;
    QLineEdit* EDTGWKh = nullptr;
    QLineEdit* EDTGWKv = nullptr;
    QLineEdit* EDTGWDelta = nullptr;
    QLineEdit* EDTGWConcreteGamma = nullptr;
    QCheckBox* CBIgnoreBackFill1 = nullptr;
    QLineEdit* EDTBF1Gamma = nullptr;
    QLineEdit* EDTBF1c = nullptr;
    QLineEdit* EDTBF1phi = nullptr;
    QLineEdit* EDTBF2gamma = nullptr;
    QLineEdit* EDTBF2c = nullptr;
    QLineEdit* EDTBF2phi = nullptr;
    QCheckBox* CBDrilledData = nullptr;
    platform::TRadioGroup* RGDrillingStart = nullptr;
    QLineEdit* EdtExistingUnitWeight = nullptr;
    QLineEdit* EdtExistingCohesion = nullptr;
    QLineEdit* EdtExistingFrictionAngle = nullptr;
    QLineEdit* EdtGWBaseFrictionCoefficient = nullptr;
    QLineEdit* EdtGravityLoadWidth = nullptr;
    QLineEdit* EdtGravityWallWidth = nullptr;
    QCheckBox* CBLongGravityWall = nullptr;
    // Design outcome.
    QLineEdit* EdtGWActiveEarthPressure = nullptr;
    QLineEdit* EdtGWPassiveEarthPressure = nullptr;
    QLineEdit* EdtGWSlideResistance = nullptr;
    QLineEdit* EdtGWSlideFactorOfSafety = nullptr;
    QLineEdit* EdtGWOverturningMoment = nullptr;
    QLineEdit* EdtGWResistingMoment = nullptr;
    QLineEdit* EdtGWOverturnFactorOfSafety = nullptr;
    QLineEdit* EdtGWBCFS = nullptr;
    QLineEdit* EDTGWBaseSettlement = nullptr;
    QLineEdit* EDTGWBaseInclination = nullptr;
    QPushButton* BBTNGravityWallVerifyData = nullptr;
    QPushButton* BBTNCantileverWallVerifyData = nullptr;
    // Unit captions (written by SetLabels; the two small-length captions by the page entry).
    QLabel* Label142 = nullptr;  // load length into the screen
    QLabel* Label174 = nullptr;  // wall length into the screen
    QLabel* Label175 = nullptr;  // the dimensions over the pictures
    QLabel* Label143 = nullptr;  // cohesion of backfill 1
    QLabel* Label161 = nullptr;  // cohesion of backfill 2
    QLabel* Label168 = nullptr;  // cohesion of the existing soil
    QLabel* Label154 = nullptr;  // surface pressure q
    QLabel* Label150 = nullptr;  // unit weight of concrete
    QLabel* Label159 = nullptr;  // unit weight of backfill 1
    QLabel* Label166 = nullptr;  // unit weight of backfill 2
    QLabel* Label152 = nullptr;  // unit weight of the existing soil
    QLabel* LblGWEarthPressure = nullptr;  // active thrust
    QLabel* Label179 = nullptr;  // passive resistance
    QLabel* Label186 = nullptr;  // slide resistance
    QLabel* Label182 = nullptr;  // overturning moment
    QLabel* Label184 = nullptr;  // resisting moment
    QLabel* LBLGWSettlementUnits = nullptr;
    QLabel* LBLGWInclinationUnits = nullptr;
};
