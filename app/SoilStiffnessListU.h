#pragma once
// The density or consistency pick list: the five density classes of gravel
// and sand or the six consistency classes of silt, clay and organic soil.
// Opened beside the pointer by the layer grid; confirming writes the class
// into the layer and the grid cell, re-enables the grid and closes. Created
// once at start-up; closing only hides it.
#include "app/PickListWindow.h"

class TFRMMain;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

class TFRMStiffness : public TPickListWindow {
public:
    explicit TFRMStiffness(TFRMMain& Main, QWidget* parent = nullptr);
    ~TFRMStiffness() override;

    void FormActivate() override;
    void RGStiffnessListClick();
    void SGRDStiffnessSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click() override;  // OK
    void BitBtn2Click() override;  // Cancel

    platform::TRadioGroup* RGStiffnessList = nullptr;
    TStringGrid* SGRDStiffness = nullptr;

private:
    // Shows the names first .. last of StiffnessNames.
    void ShowNames(int first, int last);
    int fFirstShown = 0;
};

extern TFRMStiffness* FRMStiffness;
