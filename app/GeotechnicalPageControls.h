#pragma once
// The controls of the Geotechnical Data page (app/MainU_Geotechnical.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

class QLabel;
class TStringGrid;

struct TGeotechnicalPageControls {
    TStringGrid* SGrdProperties = nullptr;
    QLabel* LBLProfileStatus = nullptr;  // says which layer keeps the profile from being complete
    QLabel* LBLStrengthStatus = nullptr;  // says which layers' strength sources have no data for them
};
