#pragma once
// The controls of the lateral single pile on the Pile Bearing Capacity page
// (piles/ui/MainU_PileLateral.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TLineChart;
class TLineSeries;
namespace platform {
class TRadioGroup;
}

struct TLateralPileControls {
    QLineEdit* EDTTopNLoad = nullptr;
    QLineEdit* EDTPileFixedTopDisplacement = nullptr;
    QCheckBox* CBPileTopRotationFixed = nullptr;
    QCheckBox* CBPileTopDisplacementFixed = nullptr;
    platform::TRadioGroup* RGHorizontalLoadOrientation = nullptr;
    QWidget* PNLSelectPileGraph = nullptr;
    QRadioButton* RGShowDeflection = nullptr;
    QRadioButton* RGShowShearForce = nullptr;
    QRadioButton* RGShowBendingMoment = nullptr;
    QRadioButton* RGShowPressure = nullptr;
    TLineChart* TCShearAndBending = nullptr;
    QWidget* Panel26 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* Label45 = nullptr;
    TLineSeries* TransversePileOutPut = nullptr;
    TLineSeries* CrossPileTransverseLinesArrayX = nullptr;
    TLineSeries* CrossPileTransverseLinesArrayY = nullptr;
};
