#pragma once
// The controls of the pile groups on the Pile Bearing Capacity page
// (piles/ui/MainU_PileGroups.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

class TFRMPileGroup;

struct TPileGroupControls {
    TFRMPileGroup *FRMPileGroup = nullptr;
    platform::TRadioGroup *RGSelectColumnRow = nullptr;
    // PNLLateralGroupInfo: the lateral group's length and row choice
    QWidget *PNLLateralGroupInfo = nullptr;
    QLabel *LBLPileGroupLength = nullptr, *LBL51 = nullptr;
    TLineSeries* TransversePileGroupOutput[4] = {nullptr, nullptr, nullptr, nullptr};
};
