#pragma once
// The controls of the lateral single pile on the Pile Bearing Capacity page
// (piles/ui/MainU_PileLateral.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

struct TLateralPileControls {
    QLineEdit *EDTTopNLoad = nullptr, *EDTPileFixedTopDisplacement = nullptr;
    QCheckBox *CBPileTopRotationFixed = nullptr, *CBPileTopDisplacementFixed = nullptr;
    platform::TRadioGroup *RGHorizontalLoadOrientation = nullptr;
    QWidget *PNLSelectPileGraph = nullptr, *Panel26 = nullptr;
    QRadioButton *RGShowDeflection = nullptr, *RGShowShearForce = nullptr, *RGShowBendingMoment = nullptr, *RGShowPressure = nullptr;
    TLineChart *TCShearAndBending = nullptr;
    QLabel *Label44 = nullptr, *Label45 = nullptr;
    TLineSeries *TransversePileOutPut = nullptr, *CrossPileTransverseLinesArrayX = nullptr, *CrossPileTransverseLinesArrayY = nullptr;
};
