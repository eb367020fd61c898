#pragma once
// The controls of the Geotechnical Data page (app/MainU_Geotechnical.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

struct TGeotechnicalPageControls {
    TStringGrid *SGrdProperties = nullptr;
    // LBLProfileStatus: says which layer keeps the profile from being complete
    // LBLStrengthStatus: says which layers' strength sources have no data for them
    QLabel *LBLProfileStatus = nullptr, *LBLStrengthStatus = nullptr;
};
