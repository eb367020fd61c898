#pragma once
// The chooser of the pile result file to save ("SAVE OUTCOME" of the Pile
// Bearing Capacity page): one item per result file of the single pile and
// the pile group; OK runs the save command of the chosen item.
#include <QDialog>

class QPushButton;
class TElasticForm;
class TPageServices;
namespace platform {
class TRadioGroup;
}

class TfrmSavePileData : public QDialog {
public:
    // Services: the main window, whose save commands the items run.
    explicit TfrmSavePileData(TPageServices& Services, QWidget* parent = nullptr);

    platform::TRadioGroup* RGSelectPilePrint;
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // Cancel
    TElasticForm* ElasticForm1;

    // OK: the save command of the chosen item, then the window closes (it
    // only closes when no item is chosen).
    void BitBtn1Click();
    // The fonts of the choices follow the window's size.
    void ElasticForm1AfterResize();

private:
    TPageServices& Services_;
};
