#pragma once
// The window "AUTOMATED CPT LAYERS": a cone penetration sounding read from a
// text file of depth, tip resistance, tip water pressure and side friction,
// cut into layers by the growing-window fit of its tip resistance, each layer
// averaged and classified by its soil-behaviour zone, and the layers written
// into the profile (`Layers`, `LayerCount`).
//
// Opened modally by "CPT Full Data Available" on the Geotechnical Data page
// and made for each showing. The sounding read is the working copy of the
// layering: it is held in memory, so no file beside the user's sounding is
// written or deleted. Every layering puts its layers into the profile at
// once; the opener takes them over into the grids when the window reports
// them stored (`CPTLayersStored`).
//
// The calculation is model/CPTLayering.h (RunCPTLayering, CommitCPTLayers,
// StoreCPTValuesInLayers); the reader and the unit conversion of a sounding
// are model/CPTSounding.h. The window reads its controls into the run's
// input and writes the result into its grid, its edits and its four charts.
#include <QDialog>
#include <QString>

#include "model/CPTLayering.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFRMMain;
class TLineChart;
class TLineSeries;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

// Whether an unusual net area ratio (below 0.5 or above 0.9) is still asked
// about: true at program start, cleared the first time the user accepts one.
extern bool AskUnusualNetAreaRatio;

// Columns of the sounding grid, and the window's help context.
namespace cpt_auto {
inline constexpr int DepthColumn = 0;
inline constexpr int TipColumn = 1;
inline constexpr int TipWaterColumn = 2;
inline constexpr int SideColumn = 3;
inline constexpr int ColumnCount = 4;
// Help context of the window.
inline constexpr int HelpContext = 108;
}  // namespace cpt_auto

class TFRMCPTAutoData : public QDialog {
public:
    // The window of the main window Main, whose site switches, strength
    // choices and unit choice the layering and the closing set.
    explicit TFRMCPTAutoData(TFRMMain& Main);
    ~TFRMCPTAutoData() override;

    // --- handlers ---------------------------------------------------------------
    void FormCreate();
    // "OPEN CPT DATA FILE": reads a sounding, lays it out and layers it.
    void BitBtn1Click();
    // "PRODUCE LAYERING" (also the choice of a simulation power and Enter in
    // the allowed error or the minimum of points).
    void BBTNProduceLayersClick();
    void CBSimulationPowerClick();
    void EDTAllowedErrorKeyPress(int Key);
    void EDTMinPointsPerLayerKeyPress(int Key);
    void CBCPTTipUnitsChange();
    void CBCPTTipWaterUnitsChange();
    void CBCPTSideUnitsChange();
    void CBDepthChange();
    void CBShowRealDataClick();
    void CBShowLayeringClick();
    // The window's own unit switch: new default pressure units and, with
    // "Convert Data", the sounding converted and layered again.
    void RGCPTUnitsClick();
    // Closing: the unit system chosen in the window is noted for the opener,
    // which hands it to the main window once it knows whether the layers
    // built here are taken over (`ClosingUnitSystem`).
    void FormClose();
    // Copies the layer readings into the profile's layers in the units the
    // pressure lists now name; warns when the water pressures exceed the tip
    // resistances.
    void StoreCPTValuesInLayers();

    // --- state --------------------------------------------------------------------
    // The working copy of the sounding (empty until a sounding was read).
    const TCPTSounding& Sounding() const { return fSounding; }
    // The last layering (its layers, fit and curves).
    const TCPTLayeringResult& Layering() const { return fLayering; }
    // Whether this window put layers into the profile.
    bool LayersProduced() const { return NumberOfCPTLayers > 0; }
    // The unit system in which the layers put into the profile are held
    // (depths, unit weights and pressures): the window's system when they
    // were layered. A switch of the window without "Convert Data" changes
    // the window's system but not these layers.
    uint8_t LayersUnitSystem = 0;
    // The unit system chosen in the window when it closed (its "UNITS").
    int ClosingUnitSystem = 0;

    bool SoundingLoaded = false;
    int NumberOfCPTLayers = 0;
    bool bCPTTipAvailable = true;
    bool bCPTTipWaterAvailable = true;
    bool bCPTSideResistanceAvailable = true;
    double AllowedErrorPercent = 15.0;
    int SimulationPower = 0;
    int MinPointsPerLayer = 20;
    double NetAreaRatio = 0.8;

    // --- controls -----------------------------------------------------------------
    QPushButton* BitBtn1 = nullptr;  // "OPEN CPT DATA FILE"
    QGroupBox* GBLayerDefinition = nullptr;
    QLineEdit* EDTDataRead = nullptr;
    QLineEdit* EDTLayersCreated = nullptr;
    QLineEdit* EDTAllowedError = nullptr;
    QComboBox* CBSimulationPower = nullptr;
    QLineEdit* EDTMinPointsPerLayer = nullptr;
    QGroupBox* GBCone = nullptr;
    QLineEdit* EDTNetAreaRatio = nullptr;
    platform::TRadioGroup* RGCPTUnits = nullptr;
    QCheckBox* CBCPTRefreshData = nullptr;
    QPushButton* BBTNProduceLayers = nullptr;
    QPushButton* BBTNAcceptLayers = nullptr;  // has no function: not shown
    QPushButton* BitBtn3 = nullptr;           // close

    QTabWidget* PageControl1 = nullptr;
    QWidget* TSData = nullptr;
    QWidget* TSGraphs = nullptr;
    TStringGrid* SGCPTData = nullptr;
    QComboBox* CBDepth = nullptr;
    QComboBox* CBCPTTipUnits = nullptr;
    QComboBox* CBCPTTipWaterUnits = nullptr;
    QComboBox* CBCPTSideUnits = nullptr;
    // Beside the lists: the units the file's columns are taken in.
    QLabel* LBLFileUnits = nullptr;
    QCheckBox* CBShowRealData = nullptr;
    QCheckBox* CBShowLayering = nullptr;
    TLineChart* CRTLayering = nullptr;
    TLineChart* CRTTipResistance = nullptr;
    TLineChart* CRTTipWaterPressure = nullptr;
    TLineChart* CRTSideResistance = nullptr;
    // Data curves: tip resistance of the data page, tip, side, tip water of
    // the graphs; layering curve; layer values on the three graphs.
    TLineSeries* Series1 = nullptr;
    TLineSeries* Series2 = nullptr;
    TLineSeries* Series3 = nullptr;
    TLineSeries* Series4 = nullptr;
    TLineSeries* Series5 = nullptr;
    TLineSeries* Series6 = nullptr;
    TLineSeries* Series7 = nullptr;
    TLineSeries* Series8 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Every way of closing (the close button, Escape, the title bar) ends here.
    void done(int result) override;

private:
    void BuildControls();
    void ConnectControls();
    // The pressure lists set to the defaults of the window's unit system,
    // and the program's CPT units taken from them.
    void SetDefaultPressureUnits();
    void WriteGridCaptions();
    void FillGrid();
    // The layering of the working copy (false when the user declined an
    // unusual net area ratio: nothing changed).
    bool ProduceLayering();
    void ResetCharts();
    // The axis titles of the charts, with the units the lists name.
    void WriteChartTitles();
    void PlotLayering();
    TCPTSoundingUnits ListUnits() const;
    // The caption beside the lists, from what they name.
    void WriteFileUnitsCaption();
    // A unit list the user changed after a sounding was read: the user is
    // asked whether the sounding's figures are to be taken in the new unit
    // (they are not converted). No puts the list back; true goes ahead.
    bool ConfirmFiguresTakenInNewUnit(QComboBox& List, int Previous, const char* Column);
    // The typed "ALLOWED  AVERAGING ERROR (%)" and "MIN POINTS PER LAYER",
    // refused in words that name the field.
    double TypedAllowedError() const;
    int TypedMinPointsPerLayer() const;
    // The layering curves of the charts, emptied when a run is refused so
    // that no layering stands beside inputs it does not belong to.
    void ClearLayeringCurves();

    TFRMMain& Main_;
    // The pressure units the layers' readings were last stored with.
    TCPTSoundingUnits fStoredUnits;
    // The units the lists named before the user's last choice.
    TCPTSoundingUnits fListUnits;
    TCPTSounding fSounding;
    TCPTLayeringResult fLayering;
    bool fClosed = false;
};
