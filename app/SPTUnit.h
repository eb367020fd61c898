#pragma once
// The SPT window: what kind of blow counts the layer table holds, and the
// four correction factors C_E (hammer energy), C_B (borehole diameter), C_S
// (sampler) and C_R (rod length) that turn a raw blow count into N60.
//
// Created once at start-up, shown modeless, only hidden when closed. Every
// close stores the four factors (SPTFactorCE .. SPTFactorCR) and the data type
// (SPTDataType) from the window's boxes; the radio groups and the boxes store
// their factor as they change. User changes that alter a factor or the data
// type set DataModified.
#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TElasticForm;
class TZKLabel;
namespace platform {
class TRadioGroup;
}

class TSPTForm : public QDialog {
public:
    explicit TSPTForm(QWidget* parent = nullptr);
    ~TSPTForm() override;

    // --- handlers -------------------------------------------------------------------
    void FormCreate();
    // Unit-dependent items and the boxes from the stored factors; the unit
    // switch calls it directly while the window is visible.
    void FormShow();
    // Stores the four factors (in the order CE, CB, CS, CR) and the data type,
    // then hides the window. A box whose text is not a number raises the
    // number parser's error: the window stays open and the factors stored
    // before that box keep their new values.
    void FormClose();
    void RGSPTTypeClick();
    void RGEquipmentForEnergyClick();
    void RGBHDiameterClick();
    void RGSamplingMethodClick();
    void RGRodLengthClick();
    void EdtCEChange();
    void EDTCBChange();
    void EDTCSClick();
    void EDTCRClick();
    // The close button, pressed by code (the document reader): runs FormClose
    // on the caller's stack, so its error reaches the caller.
    void BBTNSPTCloseClick();
    // The window as the program starts it, hidden (Clear Data): the type of
    // uncorrected blow counts, no hammer, borehole, sampler or rod length
    // chosen, every factor 1 and the "Sampling Method" tab in front. The
    // stored factors and data type are the caller's.
    void StartAfresh();

    // --- controls -------------------------------------------------------------------
    QLabel* LBLTitle = nullptr;  // "SPT INFORMATION"
    platform::TRadioGroup* RGSPTType = nullptr;
    QWidget* PNLSPTFactors = nullptr;
    QTabWidget* PCSPT = nullptr;
    QWidget* TSEnergyRatio = nullptr;
    QWidget* TSBHDiameter = nullptr;
    QWidget* TSSamplingMethod = nullptr;
    QWidget* TSRodLength = nullptr;
    platform::TRadioGroup* RGEquipmentForEnergy = nullptr;
    platform::TRadioGroup* RGBHDiameter = nullptr;
    platform::TRadioGroup* RGSamplingMethod = nullptr;
    platform::TRadioGroup* RGRodLength = nullptr;
    TZKLabel* ZKLabelCE = nullptr;
    TZKLabel* ZKLabelCB = nullptr;
    TZKLabel* ZKLabelCS = nullptr;
    TZKLabel* ZKLabelCR = nullptr;
    QLineEdit* EdtCE = nullptr;
    QLineEdit* EDTCB = nullptr;
    QLineEdit* EDTCS = nullptr;
    QLineEdit* EDTCR = nullptr;
    QPushButton* BBTNSPTClose = nullptr;

    // The window handle seen at the last show.
    quintptr OldHandle = 0;
    TElasticForm* ElasticForm1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Escape closes the window as the close button does.
    void reject() override;

private:
    // Writes a box from code; its change handler runs when the text changes.
    void SetBox(QLineEdit* box, const QString& text);
    // Runs a user action; sets DataModified when it changed a factor or the type.
    void UserAction(void (TSPTForm::*handler)());
    // Parses a box's text (normalised); false and a message when it is no number.
    bool ParseBox(QLineEdit* box, const char* term, double& factor);
};

// The window made at start-up (null until then).
extern TSPTForm* SPTForm;
