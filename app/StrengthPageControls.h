#pragma once
// The controls of the Strength Parameters page and the state of its cell
// input (app/MainU_Strength.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

struct TStrengthPageControls {
    platform::TRadioGroup *RGGranularAggressiveness = nullptr, *RGFinesAggressiveness = nullptr, *RGFinesStrength = nullptr, *RGGranularStrength = nullptr;
    TStringGrid *SGrdStrength = nullptr;
    // The text of the current cell changed since the cell was entered or last
    // read (a key that only moves the selection types nothing).
    bool StrengthValueTyped = false;
};
