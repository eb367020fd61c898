#pragma once
// The controls of the Gravity Walls page, both sub-pages (walls/ui/MainU_GravityWalls.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

class TWallSketch;

struct TGravityWallsPageControls {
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
};
