#pragma once
// The USCS classification pick list, by group (gravels, sands, silts, clays or
// all symbols). Opened beside the pointer by the layer grid; confirming writes
// the classification into the layer and the grid cell, re-enables the grid
// and closes. Created once at start-up; closing only hides it.
#include <QDialog>

class QPushButton;
class TFRMMain;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

class TFRMUSCS : public QDialog {
public:
    explicit TFRMUSCS(TFRMMain& Main, QWidget* parent = nullptr);
    ~TFRMUSCS() override;

    void FormCreate();
    void FormActivate();
    void RGUSCSSoilTypeClick();
    void SGRDUSCSSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click();  // OK
    void BitBtn2Click();  // Cancel

    platform::TRadioGroup* RGUSCSSoilType = nullptr;
    TStringGrid* SGRDUSCS = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    bool event(QEvent* e) override;
    // Closing only hides the window (Qt's own close of a dialog would cancel it).
    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Escape: Cancel

private:
    // Fills the list with the symbols of the chosen group and one empty row.
    void FillList();
    TFRMMain& Main_;
};

extern TFRMUSCS* FRMUSCS;
