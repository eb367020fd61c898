#pragma once
// The controls of the Expansive Soil page (shallow/ui/MainU_Expansive.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

struct TExpansivePageControls {
    QLineEdit *EDTActiveDepth = nullptr, *EDTAcceptableSwell = nullptr, *EDTXI = nullptr, *EDTPileCapacityAvailable = nullptr, *EDTWaterContentRangePoints = nullptr;
    QLabel *LBL27 = nullptr, *LBL34 = nullptr;
    QPushButton *BBTNExpansiveDesign = nullptr;
    // PNLExpansiveData: the inputs of the page
    QWidget *PNLExpansiveData = nullptr, *TSExpansiveShallow = nullptr, *TSExpansivePiles = nullptr;
    // StringGrid1: the water-content range; no run fills it
    TStringGrid *SGRDExpansiveSoilData = nullptr, *StringGrid1 = nullptr, *SGRDExpansiveShallow = nullptr, *sGRDExpansivePiles = nullptr;
    QTabWidget *PCExpansiveFoundations = nullptr;
};
