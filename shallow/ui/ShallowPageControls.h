#pragma once
// The controls of the Shallow Bearing Capacity page (built and handled in
// shallow/ui/MainU_Shallow.cpp).
// The main window derives from this record, so every name stays a member
// of the window.
#include <vector>

#include "platform/ControlTypes.h"

struct TShallowPageControls {
    QLineEdit *EDTMinDepth = nullptr, *EDTMaxDepth = nullptr, *EDTMinFootWidth = nullptr, *EDTMaxFootWidth = nullptr, *EDTMaxSettlement = nullptr, *EDTLBRatio = nullptr, *EDTLoadInclinationB = nullptr, *EDTLoadInclinationL = nullptr, *EDTLoadEccentricityB = nullptr, *EDTLoadEccentricityL = nullptr, *EDTFS = nullptr, *EDTMaxAllowedPressure = nullptr, *EDTOverburdenThickness = nullptr;
    QLabel *LBL02 = nullptr, *LBL03 = nullptr, *LBL04 = nullptr, *LBL05 = nullptr, *LBL06 = nullptr, *LBLOverburdenUnits = nullptr, *LblMaxAllowedPressure = nullptr, *LBLEccentricityB = nullptr, *LBLEccentricityL = nullptr;
    platform::TRadioGroup *RGFootingShape = nullptr;
    QCheckBox *CBFactorOfSafety = nullptr, *CBMaxAllowedSettlement = nullptr, *CBMaxAllowedPressure = nullptr, *CBBearingLoad = nullptr, *CBOverburden = nullptr;
    // Panel10: the inputs of the page
    QWidget *PNLOverburdenThickness = nullptr, *PNLFlash01 = nullptr, *TSBearingCapacity = nullptr, *TSSettlements = nullptr, *Panel10 = nullptr;
    QPushButton *BBTNFoundationDesign = nullptr, *BitBtn1 = nullptr, *BBTNSaveShallowBC = nullptr;
    QTabWidget *PageControl2 = nullptr;
    TLineChart *TCBearingCapacity = nullptr, *TCFootingSettlement = nullptr;
    TStringGrid *SGrdShallowBC = nullptr, *SGRDSettlements = nullptr;
    // The line series of the two charts, one per embedment depth (owned by the charts).
    std::vector<TLineSeries*> LinesArray;
    std::vector<TLineSeries*> SettlementsArray;
};
