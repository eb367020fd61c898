#pragma once
// The controls of the Shallow Bearing Capacity page (built and handled in
// shallow/ui/MainU_Shallow.cpp).
// The main window derives from this record, so every name stays a member
// of the window.
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TLineChart;
class TLineSeries;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

struct TShallowPageControls {
    QLineEdit* EDTMinDepth = nullptr;
    QLineEdit* EDTMaxDepth = nullptr;
    QLineEdit* EDTMinFootWidth = nullptr;
    QLineEdit* EDTMaxFootWidth = nullptr;
    QLineEdit* EDTMaxSettlement = nullptr;
    QLineEdit* EDTLBRatio = nullptr;
    QLineEdit* EDTLoadInclinationB = nullptr;
    QLineEdit* EDTLoadInclinationL = nullptr;
    QLineEdit* EDTLoadEccentricityB = nullptr;
    QLineEdit* EDTLoadEccentricityL = nullptr;
    QLineEdit* EDTFS = nullptr;
    QLineEdit* EDTMaxAllowedPressure = nullptr;
    QLineEdit* EDTOverburdenThickness = nullptr;
    QLabel* LBL02 = nullptr;
    QLabel* LBL03 = nullptr;
    QLabel* LBL04 = nullptr;
    QLabel* LBL05 = nullptr;
    QLabel* LBL06 = nullptr;
    QLabel* LBLOverburdenUnits = nullptr;
    QLabel* LblMaxAllowedPressure = nullptr;
    QLabel* LBLEccentricityB = nullptr;
    QLabel* LBLEccentricityL = nullptr;
    platform::TRadioGroup* RGFootingShape = nullptr;
    QCheckBox* CBFactorOfSafety = nullptr;
    QCheckBox* CBMaxAllowedSettlement = nullptr;
    QCheckBox* CBMaxAllowedPressure = nullptr;
    QCheckBox* CBBearingLoad = nullptr;
    QCheckBox* CBOverburden = nullptr;
    QWidget* PNLOverburdenThickness = nullptr;
    QWidget* PNLFlash01 = nullptr;
    QPushButton* BBTNFoundationDesign = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BBTNSaveShallowBC = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* TSBearingCapacity = nullptr;
    QWidget* TSSettlements = nullptr;
    TLineChart* TCBearingCapacity = nullptr;
    TLineChart* TCFootingSettlement = nullptr;
    TStringGrid* SGrdShallowBC = nullptr;
    TStringGrid* SGRDSettlements = nullptr;
    QWidget* Panel10 = nullptr;  // the inputs of the page
    // The line series of the two charts, one per embedment depth (owned by the charts).
    std::vector<TLineSeries*> LinesArray;
    std::vector<TLineSeries*> SettlementsArray;
};
