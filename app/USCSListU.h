#pragma once
// The USCS classification pick list, by group (gravels, sands, silts, clays or
// all symbols). Opened beside the pointer by the layer grid; confirming writes
// the classification into the layer and the grid cell, re-enables the grid
// and closes. Created once at start-up; closing only hides it.
#include "app/PickListWindow.h"

class TFRMMain;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

class TFRMUSCS : public TPickListWindow {
public:
    explicit TFRMUSCS(TFRMMain& Main, QWidget* parent = nullptr);
    ~TFRMUSCS() override;

    void FormCreate();
    void FormActivate() override;
    void RGUSCSSoilTypeClick();
    void SGRDUSCSSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click() override;  // OK
    void BitBtn2Click() override;  // Cancel

    platform::TRadioGroup* RGUSCSSoilType = nullptr;
    TStringGrid* SGRDUSCS = nullptr;

private:
    // Fills the list with the symbols of the chosen group and one empty row.
    void FillList();
};

extern TFRMUSCS* FRMUSCS;
