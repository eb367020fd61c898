#pragma once
// The CPT values window: the four cone readings of one layer (tip resistance,
// side friction, tip water pressure, side water pressure), typed in the units
// of the current unit system (tsf and psi, or MPa and kPa) and stored in the
// layer in psf or kPa.
//
// Created once at start-up, shown modeless, only hidden when closed. It stores
// only through OK, and always into the layer it was opened for, whatever row
// of the layer grid is selected meanwhile. While it is active the main
// window's unit choice is disabled; closing gives it back its former state.
#include <QDialog>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TElasticForm;
class TZKLabel;

class TFRMCPTData : public QDialog {
public:
    explicit TFRMCPTData(QWidget* parent = nullptr);
    ~TFRMCPTData() override;

    // Fills the four boxes from the stored readings of layer Layer (1-based),
    // each divided by the divisor of its unit index (tsf 2000, psf 1, psi 144,
    // MPa 1000, kPa 1) with 3 decimals, or "0.00" when the reading is not
    // available; selects the layer in CBLayers and shows the window. OK then
    // stores into that layer.
    void ShowForLayer(int Layer);
    // The layer the window stores into.
    int Layer() const { return fLayer; }

    // The main window's unit choice, disabled while this window is active.
    void SetUnitChoice(QWidget* RGUnits) { fUnitChoice = RGUnits; }

    // --- handlers -------------------------------------------------------------------
    void FormShow();
    void FormActivate();
    void FormClose();
    void BitBtn1Click();  // OK
    void BitBtn2Click();  // Cancel
    void EDTCPTTipExit() {}
    void CBCPTTipUnitsChange() {}
    void CBCPTSideUnitsChange() {}
    void CBCPTTipWaterUnitsChange() {}
    void CBCPTSideWaterUnitsChange() {}
    // Stores the four readings into the layer; clears bCanClose when one of
    // them is refused (not a number; a negative tip resistance or side friction).
    void validateForm();

    // --- controls -------------------------------------------------------------------
    QLabel* LBLTitle = nullptr;  // "CPT DATA FOR LAYER"
    QComboBox* CBLayers = nullptr;
    TZKLabel* LBLCPTTip = nullptr;
    TZKLabel* LBLCPTSide = nullptr;
    TZKLabel* LBLCPTTipWater = nullptr;
    TZKLabel* LBLCPTSideWater = nullptr;
    QLineEdit* EDTCPTTip = nullptr;
    QLineEdit* EDTCPTSide = nullptr;
    QLineEdit* EDTCPTTipWater = nullptr;
    QLineEdit* EDTCPTSideWater = nullptr;
    QComboBox* CBCPTTipUnits = nullptr;
    QComboBox* CBCPTSideUnits = nullptr;
    QComboBox* CBCPTTipWaterUnits = nullptr;
    QComboBox* CBCPTSideWaterUnits = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    quintptr OldHandle = 0;
    bool bCancel = false;
    bool bCanClose = true;
    TElasticForm* ElasticForm1 = nullptr;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Escape: Cancel

private:
    void SetUnitsByUnitSystem();

    int fLayer = 0;
    bool fLayerGiven = false;
    QPointer<QWidget> fUnitChoice;
    bool fUnitChoiceDisabled = false;
    bool fUnitChoiceWasEnabled = true;
};

// The window made at start-up (null until then).
extern TFRMCPTData* FRMCPTData;
