#pragma once
// The controls of the pile groups on the Pile Bearing Capacity page
// (piles/ui/MainU_PileGroups.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

class QLabel;
class QWidget;
class TFRMPileGroup;
class TLineSeries;
namespace platform {
class TRadioGroup;
}

struct TPileGroupControls {
    TFRMPileGroup* FRMPileGroup = nullptr;
    platform::TRadioGroup* RGSelectColumnRow = nullptr;
    QWidget* PNLLateralGroupInfo = nullptr;  // the lateral group's length and row choice
    QLabel* LBLPileGroupLength = nullptr;
    QLabel* LBL51 = nullptr;
    TLineSeries* TransversePileGroupOutput[4] = {nullptr, nullptr, nullptr, nullptr};
};
