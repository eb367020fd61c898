#pragma once
// The density or consistency pick list: the five density classes of gravel
// and sand or the six consistency classes of silt, clay and organic soil.
// Opened beside the pointer by the layer grid; confirming writes the class
// into the layer and the grid cell, re-enables the grid and closes. Created
// once at start-up; closing only hides it.
#include <QDialog>

class QPushButton;
class TFRMMain;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

class TFRMStiffness : public QDialog {
public:
    explicit TFRMStiffness(TFRMMain& Main, QWidget* parent = nullptr);
    ~TFRMStiffness() override;

    void FormActivate();
    void RGStiffnessListClick();
    void SGRDStiffnessSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click();  // OK
    void BitBtn2Click();  // Cancel

    platform::TRadioGroup* RGStiffnessList = nullptr;
    TStringGrid* SGRDStiffness = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    bool event(QEvent* e) override;
    // Closing only hides the window (Qt's own close of a dialog would cancel it).
    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Escape: Cancel

private:
    // Shows the names first .. last of StiffnessNames.
    void ShowNames(int first, int last);
    int fFirstShown = 0;
    TFRMMain& Main_;
};

extern TFRMStiffness* FRMStiffness;
