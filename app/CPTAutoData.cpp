// The window "AUTOMATED CPT LAYERS": reading a sounding, its layering, the
// layers of the profile and the four charts.
#include "app/CPTAutoData.h"

#include "app/HelpWindow.h"
#include "app/InputText.h"
#include "app/MainU_.h"
#include "app/UiText.h"
#include "model/CPTSounding.h"
#include "model/Globals.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/LineChart.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <utility>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>

bool AskUnusualNetAreaRatio = true;

namespace {

using ui_text::Q;
using ui_text::S;

// Items of the pressure lists, in the order of the CPT unit indexes.
const QStringList& PressureUnitNames() {
    static const QStringList names{QStringLiteral("TSF"), QStringLiteral("PSF"), QStringLiteral("PSI"),
                                   QStringLiteral("MPA"), QStringLiteral("kPA")};
    return names;
}

// The folder an open dialog starts in: the folder of the last document,
// result file or sounding, else the current folder.
QString SoundingStartFolder() {
    if (!DataFolder.empty()) return QFile::decodeName(QByteArray::fromStdString(DataFolder));
    return QDir::currentPath();
}

// Decimals of the sounding grid.
constexpr int GridDecimals = 3;
constexpr int GridPrecision = 15;
// Width of the left panel of controls, in pixels.
constexpr int ControlPanelWidth = 300;
// Colours of the curves (0xRRGGBB): the readings and the fitted layers.
constexpr std::uint32_t DataColour = 0x1f5fbf;
constexpr std::uint32_t LayerColour = 0xd02020;

QString UnitName(const QComboBox* list) {
    const int i = list->currentIndex();
    return i >= 0 && i < PressureUnitNames().size() ? PressureUnitNames()[i] : QString();
}

QComboBox* PressureList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(PressureUnitNames());
    return list;
}

TLineChart* NewChart(QWidget* parent, const char* name, const char* title) {
    auto* chart = new TLineChart(parent);
    chart->setObjectName(QLatin1String(name));
    chart->SetTitle(QLatin1String(title));
    chart->SetTitleFont(11, true);
    chart->SetLegendVisible(false);
    chart->LeftAxis().SetInverted(true);
    for (TChartAxis* axis : {&chart->BottomAxis(), &chart->LeftAxis()}) {
        axis->SetTitleFont(9, true);
        axis->SetLabelsFontSize(8);
    }
    chart->setMinimumSize(220, 300);
    return chart;
}

TLineSeries* NewCurve(TLineChart* chart, const char* title, std::uint32_t colour) {
    TLineSeries* s = chart->AddSeries(QLatin1String(title));
    s->SetColor(colour);
    s->SetPenWidth(colour == LayerColour ? 2 : 1);
    return s;
}

// The range of an axis from 0 (or from the smallest value when it lies below
// 0) to the largest value plotted, once the points are in.
void AxisFromZero(TChartAxis& axis) {
    axis.SetAutomatic(true);
    const double lo = axis.Minimum();
    const double hi = axis.Maximum();
    axis.SetMinMax(std::min(0.0, lo), hi > 0.0 ? hi : 1.0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

TFRMCPTAutoData::TFRMCPTAutoData(TFRMMain& Main) : QDialog(&Main), Main_(Main) {
    setObjectName(QStringLiteral("FRMCPTAutoData"));
    setWindowTitle(QStringLiteral("AUTOMATED CPT LAYERS"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    InstallWindowHelp(*this, cpt_auto::HelpContext);
    BuildControls();
    ConnectControls();
    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

TFRMCPTAutoData::~TFRMCPTAutoData() { platform::QuietenForDestruction(*this); }

void TFRMCPTAutoData::BuildControls() {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(8);

    // --- the left panel ----------------------------------------------------------
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PNLControls"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedWidth(ControlPanelWidth);
    auto* left = new QVBoxLayout(panel);
    left->setSpacing(8);

    BitBtn1 = new QPushButton(QStringLiteral("OPEN CPT DATA FILE"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumHeight(34);
    left->addWidget(BitBtn1);

    GBLayerDefinition = new QGroupBox(QStringLiteral("LAYER DEFINITION ADJUSTMENTS"), panel);
    auto* defs = new QGridLayout(GBLayerDefinition);
    defs->setVerticalSpacing(6);
    auto edit = [this](const char* name, const QString& text, const char* hint) {
        auto* e = new QLineEdit(text, GBLayerDefinition);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(70);
        e->setAlignment(Qt::AlignRight);
        if (hint) e->setToolTip(QLatin1String(hint));
        return e;
    };
    EDTDataRead = edit("EDTDataRead", QString(), "SHOWS DATA POINTS THAT HAVE BEEN READ");
    EDTDataRead->setReadOnly(true);
    EDTLayersCreated = edit("EDTLayersCreated", QString(), "SHOWS THE NUMBER OF LAYERS THAT HAVE BEEN CREATED");
    EDTLayersCreated->setReadOnly(true);
    EDTAllowedError = edit("EDTAllowedError", QStringLiteral("15"),
                           "INDICATES THE ALLOWED DEVIATION ALLOWED WHEN FINDING AN AVERAGE OF DATA");
    CBSimulationPower = new QComboBox(GBLayerDefinition);
    CBSimulationPower->setObjectName(QStringLiteral("CBSimulationPower"));
    CBSimulationPower->addItems({QStringLiteral("0"), QStringLiteral("1")});
    CBSimulationPower->setFixedWidth(70);
    EDTMinPointsPerLayer = edit("EDTMinPointsPerLayer", QStringLiteral("20"), nullptr);
    int row = 0;
    for (auto [caption, control] : {std::pair<const char*, QWidget*>{"DATA READ", EDTDataRead},
                                    {"LAYERS CREATED", EDTLayersCreated},
                                    {"ALLOWED  AVERAGING ERROR (%)", EDTAllowedError},
                                    {"SIMULATION POWER", CBSimulationPower},
                                    {"MIN POINTS PER LAYER", EDTMinPointsPerLayer}}) {
        auto* label = new QLabel(QLatin1String(caption), GBLayerDefinition);
        label->setWordWrap(true);
        defs->addWidget(label, row, 0);
        defs->addWidget(control, row, 1, Qt::AlignRight);
        ++row;
    }
    left->addWidget(GBLayerDefinition);

    GBCone = new QGroupBox(QStringLiteral("CONE CHARACTERISTICS"), panel);
    auto* cone = new QGridLayout(GBCone);
    cone->addWidget(new QLabel(QStringLiteral("Net Area Ratio"), GBCone), 0, 0, 1, 2);
    cone->addWidget(new QLabel(QStringLiteral("a = "), GBCone), 1, 0, Qt::AlignRight);
    EDTNetAreaRatio = new QLineEdit(Q(NormalizeDecimalSeparator("0.80")), GBCone);
    EDTNetAreaRatio->setObjectName(QStringLiteral("EDTNetAreaRatio"));
    EDTNetAreaRatio->setFixedWidth(70);
    EDTNetAreaRatio->setAlignment(Qt::AlignRight);
    EDTNetAreaRatio->setToolTip(QStringLiteral("Cone manufacturer dependent value, typically between 0.6 and 0.85"));
    cone->addWidget(EDTNetAreaRatio, 1, 1, Qt::AlignLeft);
    left->addWidget(GBCone);

    RGCPTUnits = new platform::TRadioGroup(QStringLiteral("UNITS"), panel);
    RGCPTUnits->setObjectName(QStringLiteral("RGCPTUnits"));
    RGCPTUnits->SetItems({QStringLiteral("Traditional USA"), QStringLiteral("Metric")});
    left->addWidget(RGCPTUnits);
    CBCPTRefreshData = new QCheckBox(QStringLiteral("Convert Data"), panel);
    CBCPTRefreshData->setObjectName(QStringLiteral("CBCPTRefreshData"));
    CBCPTRefreshData->setToolTip(QStringLiteral("If checked, convert data and dimensions when changing units"));
    CBCPTRefreshData->setChecked(false);
    left->addWidget(CBCPTRefreshData);

    BBTNProduceLayers = new QPushButton(QStringLiteral("PRODUCE LAYERING"), panel);
    BBTNProduceLayers->setObjectName(QStringLiteral("BBTNProduceLayers"));
    BBTNProduceLayers->setMinimumHeight(34);
    BBTNProduceLayers->setEnabled(false);
    left->addWidget(BBTNProduceLayers);
    BBTNAcceptLayers = new QPushButton(QStringLiteral("ACCEPT LAYERING"), panel);
    BBTNAcceptLayers->setObjectName(QStringLiteral("BBTNAcceptLayers"));
    BBTNAcceptLayers->setEnabled(false);
    BBTNAcceptLayers->hide();
    left->addStretch(1);
    BitBtn3 = new QPushButton(panel);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    platform::SetButtonKind(*BitBtn3, platform::TModalResult::Close, *this);
    BitBtn3->setMinimumHeight(30);
    left->addWidget(BitBtn3);
    for (QPushButton* b : {BitBtn1, BBTNProduceLayers, BBTNAcceptLayers, BitBtn3}) b->setAutoDefault(false);
    outer->addWidget(panel);

    // --- the pages -----------------------------------------------------------------
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TSData = new QWidget;
    TSData->setObjectName(QStringLiteral("TSData"));
    TSGraphs = new QWidget;
    TSGraphs->setObjectName(QStringLiteral("TSGraphs"));
    PageControl1->addTab(TSData, QStringLiteral("DATA"));
    PageControl1->addTab(TSGraphs, QStringLiteral("GRAPHS"));
    outer->addWidget(PageControl1, 1);

    // DATA: the unit lists over the grid's columns, the two switches, the grid
    // and beside it the tip resistance with its layering.
    auto* dataPage = new QHBoxLayout(TSData);
    auto* column = new QVBoxLayout;
    SGCPTData = new TStringGrid(TSData);
    SGCPTData->setObjectName(QStringLiteral("SGCPTData"));
    SGCPTData->SetColCount(cpt_auto::ColumnCount);
    SGCPTData->SetRowCount(2);
    SGCPTData->SetFixedCols(0);
    SGCPTData->SetFixedRows(1);
    const QFontMetrics metrics(SGCPTData->font());
    int gridWidth = 0;
    const char* widest[cpt_auto::ColumnCount] = {"DEPTH 0000.000", "TIP RESISTANCE Qc", "TIP WATER PRESSURE U",
                                                 "SIDE RESISTANCE Fs"};
    int widths[cpt_auto::ColumnCount] = {};
    for (int c = 0; c < cpt_auto::ColumnCount; ++c) {
        widths[c] = metrics.horizontalAdvance(QLatin1String(widest[c])) + 16;
        SGCPTData->SetColWidths(c, widths[c]);
        gridWidth += widths[c] + SGCPTData->GridLineWidth();
    }
    SGCPTData->setFixedWidth(gridWidth + 24);  // with the frame and the vertical scroll bar
    CBDepth = new QComboBox(TSData);
    CBDepth->setObjectName(QStringLiteral("CBDepth"));
    CBDepth->addItems({QStringLiteral("FT"), QStringLiteral("M")});
    CBDepth->setPlaceholderText(QStringLiteral("Depth"));
    CBDepth->setCurrentIndex(-1);
    CBCPTTipUnits = PressureList(TSData, "CBCPTTipUnits");
    CBCPTTipWaterUnits = PressureList(TSData, "CBCPTTipWaterUnits");
    CBCPTSideUnits = PressureList(TSData, "CBCPTSideUnits");
    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    lists->setContentsMargins(2, 0, 0, 0);
    QComboBox* over[cpt_auto::ColumnCount] = {CBDepth, CBCPTTipUnits, CBCPTTipWaterUnits, CBCPTSideUnits};
    for (int c = 0; c < cpt_auto::ColumnCount; ++c) {
        over[c]->setFixedWidth(widths[c]);
        lists->addWidget(over[c]);
    }
    lists->addStretch(1);
    LBLFileUnits = new QLabel(TSData);
    LBLFileUnits->setObjectName(QStringLiteral("LBLFileUnits"));
    LBLFileUnits->setWordWrap(true);
    LBLFileUnits->setMaximumWidth(gridWidth + 24);
    column->addWidget(LBLFileUnits);
    column->addLayout(lists);
    auto* switches = new QHBoxLayout;
    CBShowRealData = new QCheckBox(QStringLiteral("Show Real Data"), TSData);
    CBShowRealData->setObjectName(QStringLiteral("CBShowRealData"));
    CBShowRealData->setChecked(true);
    CBShowLayering = new QCheckBox(QStringLiteral("Show Layering"), TSData);
    CBShowLayering->setObjectName(QStringLiteral("CBShowLayering"));
    CBShowLayering->setChecked(true);
    switches->addWidget(CBShowRealData);
    switches->addWidget(CBShowLayering);
    switches->addStretch(1);
    column->addLayout(switches);
    column->addWidget(SGCPTData, 1);
    dataPage->addLayout(column);
    CRTLayering = NewChart(TSData, "CRTLayering", "TIP RESISTANCE");
    dataPage->addWidget(CRTLayering, 1);

    // GRAPHS: the three readings side by side.
    auto* graphs = new QHBoxLayout(TSGraphs);
    CRTTipResistance = NewChart(TSGraphs, "CRTTipResistance", "TIP RESISTANCE");
    CRTTipWaterPressure = NewChart(TSGraphs, "CRTTipWaterPressure", "TIP WATER PRESSURE");
    CRTSideResistance = NewChart(TSGraphs, "CRTSideResistance", "SIDE RESISTANCE");
    for (TLineChart* chart : {CRTTipResistance, CRTTipWaterPressure, CRTSideResistance}) graphs->addWidget(chart, 1);

    Series1 = NewCurve(CRTLayering, "Data", DataColour);
    Series5 = NewCurve(CRTLayering, "Layering", LayerColour);
    Series2 = NewCurve(CRTTipResistance, "Data", DataColour);
    Series6 = NewCurve(CRTTipResistance, "Layers", LayerColour);
    Series4 = NewCurve(CRTTipWaterPressure, "Data", DataColour);
    Series7 = NewCurve(CRTTipWaterPressure, "Layers", LayerColour);
    Series3 = NewCurve(CRTSideResistance, "Data", DataColour);
    Series8 = NewCurve(CRTSideResistance, "Layers", LayerColour);
}

void TFRMCPTAutoData::ConnectControls() {
    using platform::ConnectClick;
    using platform::ConnectUserSelect;
    ConnectClick(*BitBtn1, this, [this] { BitBtn1Click(); });
    ConnectClick(*BBTNProduceLayers, this, [this] { BBTNProduceLayersClick(); });
    ConnectUserSelect(*CBSimulationPower, this, [this] { CBSimulationPowerClick(); });
    ConnectUserSelect(*CBCPTTipUnits, this, [this] { CBCPTTipUnitsChange(); });
    ConnectUserSelect(*CBCPTTipWaterUnits, this, [this] { CBCPTTipWaterUnitsChange(); });
    ConnectUserSelect(*CBCPTSideUnits, this, [this] { CBCPTSideUnitsChange(); });
    ConnectUserSelect(*CBDepth, this, [this] { CBDepthChange(); });
    ConnectClick(*CBShowRealData, this, [this] { CBShowRealDataClick(); });
    ConnectClick(*CBShowLayering, this, [this] { CBShowLayeringClick(); });
    platform::ConnectUserRadioClick(*RGCPTUnits, this, [this] { RGCPTUnitsClick(); });
    EDTAllowedError->installEventFilter(this);
    EDTMinPointsPerLayer->installEventFilter(this);
}

void TFRMCPTAutoData::FormCreate() {
    const int units = std::max(0, Main_.RGUnits->ItemIndex());
    RGCPTUnits->SetItemIndex(units);
    CPTAutoUnitSystem = static_cast<uint8_t>(units);
    // Closing hands the window's unit system to the main window, so the
    // window offers a choice only where the main window offers one.
    RGCPTUnits->setEnabled(Main_.RGUnits->isEnabled());
    CBCPTRefreshData->setEnabled(Main_.RGUnits->isEnabled());
    bCPTTipAvailable = true;
    bCPTTipWaterAvailable = true;
    bCPTSideResistanceAvailable = true;
    SetDefaultPressureUnits();
    WriteGridCaptions();
    platform::SetPageIndex(*PageControl1, 0);
}

bool TFRMCPTAutoData::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (watched == EDTAllowedError || watched == EDTMinPointsPerLayer)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard([&] {
                if (watched == EDTAllowedError) EDTAllowedErrorKeyPress(key);
                else EDTMinPointsPerLayerKeyPress(key);
            });
            return true;  // the key is consumed
        }
    }
    return QDialog::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// Units and the grid
// ---------------------------------------------------------------------------

void TFRMCPTAutoData::SetDefaultPressureUnits() {
    const TCPTSoundingUnits defaults = DefaultCPTSoundingUnits(CPTAutoUnitSystem);
    platform::SetComboIndex(*CBCPTTipUnits, defaults.TipUnit);
    platform::SetComboIndex(*CBCPTTipWaterUnits, defaults.TipWaterUnit);
    platform::SetComboIndex(*CBCPTSideUnits, defaults.SideUnit);
    CPTTipUnits = static_cast<uint8_t>(defaults.TipUnit);
    CPTTipWaterUnits = static_cast<uint8_t>(defaults.TipWaterUnit);
    CPTSideUnits = static_cast<uint8_t>(defaults.SideUnit);
    fListUnits = ListUnits();
    WriteFileUnitsCaption();
}

void TFRMCPTAutoData::WriteFileUnitsCaption() {
    const QString depth = CBDepth->currentIndex() >= 0 ? CBDepth->currentText()
                                                       : Q(LengthUnitLabel(CPTAutoUnitSystem)).toUpper();
    LBLFileUnits->setText(QStringLiteral("UNITS OF THE FILE'S COLUMNS: DEPTH %1, qc %2, u %3, fs %4")
                              .arg(depth, UnitName(CBCPTTipUnits), UnitName(CBCPTTipWaterUnits),
                                   UnitName(CBCPTSideUnits)));
    // The charts of a sounding read name the units its figures are taken in.
    if (!fSounding.Records.empty()) WriteChartTitles();
}

bool TFRMCPTAutoData::ConfirmFiguresTakenInNewUnit(QComboBox& List, int Previous, const char* Column) {
    if (fSounding.Records.empty() || Previous < 0 || List.currentIndex() == Previous) return true;
    const QString from = List.itemText(Previous);
    const QString to = List.currentText();
    const QString question =
        QStringLiteral("THE %1 OF THE SOUNDING READ ARE NOT CONVERTED: ITS FIGURES WILL BE TAKEN AS %2 INSTEAD OF "
                       "%3 AND ITS LAYERS STORED AGAIN FROM THEM. (TO CONVERT THE SOUNDING, CHOOSE UNITS WITH "
                       "\"Convert Data\" CHECKED.) TAKE THE FIGURES AS %2?")
            .arg(QLatin1String(Column), to, from);
    if (platform::MessageDlg(question, platform::TMsgDlgType::Confirmation, platform::mbYesNo) ==
        platform::TModalResult::Yes)
        return true;
    platform::SetComboIndex(List, Previous);
    WriteFileUnitsCaption();
    return false;
}

double TFRMCPTAutoData::TypedAllowedError() const {
    double value = 0.0;
    if (!TryTextToFloat(S(EDTAllowedError->text()), value))
        RaiseProgramError("THE ALLOWED AVERAGING ERROR (%) MUST BE A NUMBER: '" + S(EDTAllowedError->text()) +
                          "' IS NOT ONE");
    return value;
}

int TFRMCPTAutoData::TypedMinPointsPerLayer() const {
    int value = 0;
    if (!ParseTypedInteger(EDTMinPointsPerLayer->text(), value))
        RaiseProgramError("THE MIN POINTS PER LAYER MUST BE A WHOLE NUMBER: '" + S(EDTMinPointsPerLayer->text()) +
                          "' IS NOT ONE");
    return value;
}

void TFRMCPTAutoData::ClearLayeringCurves() {
    for (TLineSeries* s : {Series5, Series6, Series7, Series8}) s->Clear();
    EDTLayersCreated->clear();
}

void TFRMCPTAutoData::WriteGridCaptions() {
    SGCPTData->SetCells(cpt_auto::DepthColumn, 0, "DEPTH");
    SGCPTData->SetCells(cpt_auto::TipColumn, 0, "TIP RESISTANCE Qc");
    SGCPTData->SetCells(cpt_auto::TipWaterColumn, 0, "TIP WATER PRESSURE U");
    SGCPTData->SetCells(cpt_auto::SideColumn, 0, "SIDE RESISTANCE Fs");
}

void TFRMCPTAutoData::FillGrid() {
    const auto& records = fSounding.Records;
    SGCPTData->SetRowCount(std::max(2, static_cast<int>(records.size()) + 1));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const TCPTRecord& rec = records[i];
        SGCPTData->SetCells(cpt_auto::DepthColumn, r, FloatToTextFixed(rec.Depth, GridPrecision, GridDecimals));
        SGCPTData->SetCells(cpt_auto::TipColumn, r, FloatToTextFixed(rec.Tip, GridPrecision, GridDecimals));
        SGCPTData->SetCells(cpt_auto::TipWaterColumn, r, FloatToTextFixed(rec.TipWater, GridPrecision, GridDecimals));
        SGCPTData->SetCells(cpt_auto::SideColumn, r, FloatToTextFixed(rec.Side, GridPrecision, GridDecimals));
    }
}

TCPTSoundingUnits TFRMCPTAutoData::ListUnits() const {
    return TCPTSoundingUnits{CBDepth->currentIndex(), CBCPTTipUnits->currentIndex(), CBCPTTipWaterUnits->currentIndex(),
                             CBCPTSideUnits->currentIndex()};
}

// ---------------------------------------------------------------------------
// Reading a sounding
// ---------------------------------------------------------------------------

void TFRMCPTAutoData::BitBtn1Click() {
    AllowedErrorPercent = TypedAllowedError();
    SimulationPower = std::max(0, CBSimulationPower->currentIndex());

    platform::TFileDialogOptions options;
    options.Title = QStringLiteral("OPEN CPT DATA FILE");
    options.StartFolder = SoundingStartFolder();
    options.Filter = QStringLiteral("Text files (*.txt)|*.TXT|Any file (*.*)|*.*");
    QString chosen;
    if (!platform::OpenFileDialog(options, chosen)) return;

    // A file that cannot be read as a sounding is refused here, before
    // anything of the window or the profile has changed.
    TCPTSounding sounding = ReadCPTSoundingFile(chosen.toStdString());
    // So is one whose readings the layers could not keep in the units chosen.
    if (const std::string problem = CPTSoundingRangeProblem(sounding, CPTAutoUnitSystem, ListUnits());
        !problem.empty())
        RaiseProgramError(problem);
    // The folder of the sounding is the data folder from here on.
    QString folder = QFileInfo(chosen).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    DataFolder = QFile::encodeName(folder).toStdString();

    fSounding = std::move(sounding);
    for (TLineSeries* s : {Series1, Series2, Series3, Series4}) s->Clear();
    BBTNProduceLayers->setEnabled(true);
    FillGrid();
    MinPointsPerLayer = DefaultMinPointsPerLayer(static_cast<int>(fSounding.Records.size()));
    EDTMinPointsPerLayer->setText(QString::number(MinPointsPerLayer));
    ProduceLayering();
    SoundingLoaded = true;
}

// ---------------------------------------------------------------------------
// Layering
// ---------------------------------------------------------------------------

void TFRMCPTAutoData::BBTNProduceLayersClick() { ProduceLayering(); }
void TFRMCPTAutoData::CBSimulationPowerClick() { ProduceLayering(); }
void TFRMCPTAutoData::EDTAllowedErrorKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) ProduceLayering();
}
void TFRMCPTAutoData::EDTMinPointsPerLayerKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) ProduceLayering();
}

bool TFRMCPTAutoData::ProduceLayering() {
    if (fSounding.Records.empty()) RaiseProgramError("PLEASE OPEN A CPT DATA FILE BEFORE PRODUCING THE LAYERING");
    TCPTLayeringResult result;
    try {
        AllowedErrorPercent = TypedAllowedError();
        SimulationPower = std::max(0, CBSimulationPower->currentIndex());

        // The net area ratio is checked (and an unusual one confirmed) but takes
        // no part in the layering.
        NetAreaRatio = NetAreaRatioFromText(S(EDTNetAreaRatio->text()));
        if (AskUnusualNetAreaRatio) {
            const std::string question = UnusualNetAreaRatioQuestion(NetAreaRatio);
            if (!question.empty()) {
                if (platform::MessageDlg(Q(question), platform::TMsgDlgType::Warning, platform::mbYesNoCancel) !=
                    platform::TModalResult::Yes)
                    return false;
                AskUnusualNetAreaRatio = false;
            }
        }
        MinPointsPerLayer = TypedMinPointsPerLayer();

        TCPTLayeringInput input;
        input.Sounding = fSounding;
        input.AllowedErrorPercent = AllowedErrorPercent;
        input.SimulationPower = SimulationPower;
        input.MinPointsPerLayer = MinPointsPerLayer;
        input.UnitSystem = CPTAutoUnitSystem;
        input.Units = ListUnits();
        // Taking the layers over clears the document: they are built on a
        // cleared profile, so nothing of the project's own layers (SPT counts,
        // water contents, Atterberg limits) is carried into them.
        input.PreviousLayers.clear();
        // The run refuses what cannot be layered before anything is shown or stored.
        result = RunCPTLayering(input);
    } catch (const EProgramError&) {
        ClearLayeringCurves();
        throw;
    }

    fLayering = std::move(result);
    ResetCharts();
    PlotLayering();
    EDTDataRead->setText(QString::number(fLayering.RecordCount));
    EDTLayersCreated->setText(QString::number(fLayering.LayerCount));

    // The main window: CPT data are available and both strengths come from them.
    platform::SetChecked(*Main_.CBCPT, true, [this] { Main_.CBCPTClick(); });
    platform::SetItemIndex(*Main_.RGGranularStrength, 1, [this] { Main_.RGGranularStrengthClick(); });
    platform::SetItemIndex(*Main_.RGFinesStrength, 1, [this] { Main_.RGFinesStrengthClick(); });

    CommitCPTLayers(fLayering);
    NumberOfCPTLayers = fLayering.LayerCount;
    LayersUnitSystem = CPTAutoUnitSystem;
    for (int n : fLayering.FailedLayers)
        platform::MessageDlg(Q(CPTClassificationFailedMessage(n)), platform::TMsgDlgType::Error, platform::mbOK);
    StoreCPTValuesInLayers();
    SoundingLoaded = true;
    return true;
}

void TFRMCPTAutoData::ResetCharts() {
    CRTLayering->RemoveAllSeries();
    Series1 = NewCurve(CRTLayering, "Data", DataColour);
    Series5 = NewCurve(CRTLayering, "Layering", LayerColour);
    CRTLayering->SetLegendVisible(false);
    CRTLayering->LeftAxis().SetInverted(true);
    WriteChartTitles();
    for (TLineSeries* s : {Series2, Series3, Series4, Series6, Series7, Series8}) s->Clear();
}

void TFRMCPTAutoData::WriteChartTitles() {
    const QString depth = QStringLiteral("DEPTH ") + Q(LengthUnitLabel(CPTAutoUnitSystem));
    const QString tipUnit = UnitName(CBCPTTipUnits);
    const QString sideUnit = UnitName(CBCPTSideUnits);
    const QString waterUnit = UnitName(CBCPTTipWaterUnits);
    CRTLayering->LeftAxis().SetTitle(depth);
    CRTLayering->BottomAxis().SetTitle(QStringLiteral("TIP RESISTANCE (") + tipUnit + QLatin1Char(')'));
    CRTTipResistance->LeftAxis().SetTitle(depth);
    CRTTipResistance->BottomAxis().SetTitle(QStringLiteral("TIP RESISTANCE (") + tipUnit + QLatin1Char(')'));
    CRTSideResistance->LeftAxis().SetTitle(depth);
    CRTSideResistance->BottomAxis().SetTitle(QStringLiteral("SIDE RESISTANCE (") + sideUnit + QLatin1Char(')'));
    CRTTipWaterPressure->LeftAxis().SetTitle(depth);
    CRTTipWaterPressure->BottomAxis().SetTitle(QStringLiteral("TIP WATER PRESSURE (") + waterUnit +
                                               QLatin1Char(')'));
}

void TFRMCPTAutoData::PlotLayering() {
    Series1->SetVisible(CBShowRealData->isChecked());
    Series5->SetVisible(CBShowLayering->isChecked());
    for (const TCPTRecord& r : fSounding.Records) {
        Series2->AddXY(r.Tip, r.Depth);
        Series4->AddXY(r.TipWater, r.Depth);
        Series3->AddXY(r.Side, r.Depth);
    }
    // The layering curve steps at each boundary, whose point it holds twice.
    const TCPTFit& fit = fLayering.Fit;
    for (int i = 1; i <= fit.PointCount; ++i) {
        Series5->AddXY(fit.FittedTips[i], fit.Depths[i]);
        Series1->AddXY(fit.Tips[i], fit.Depths[i]);
    }
    for (int n = 1; n <= fLayering.LayerCount; ++n) {
        const TCPTLayer& L = fLayering.CPTLayers[n];
        for (double depth : {L.StartDepth, L.EndDepth}) {
            Series6->AddXY(L.Qc, depth);
            Series8->AddXY(L.Qs, depth);
            Series7->AddXY(L.U, depth);
        }
    }
    AxisFromZero(CRTLayering->LeftAxis());
    AxisFromZero(CRTLayering->BottomAxis());
    for (TLineChart* chart : {CRTTipResistance, CRTTipWaterPressure, CRTSideResistance}) {
        chart->BottomAxis().SetAutomatic(true);
        AxisFromZero(chart->LeftAxis());
    }
}

// ---------------------------------------------------------------------------
// The layers' readings in the profile
// ---------------------------------------------------------------------------

void TFRMCPTAutoData::CBCPTTipUnitsChange() {
    if (ConfirmFiguresTakenInNewUnit(*CBCPTTipUnits, fListUnits.TipUnit, "TIP RESISTANCES")) StoreCPTValuesInLayers();
}
void TFRMCPTAutoData::CBCPTTipWaterUnitsChange() {
    if (ConfirmFiguresTakenInNewUnit(*CBCPTTipWaterUnits, fListUnits.TipWaterUnit, "TIP WATER PRESSURES"))
        StoreCPTValuesInLayers();
}
void TFRMCPTAutoData::CBCPTSideUnitsChange() {
    if (ConfirmFiguresTakenInNewUnit(*CBCPTSideUnits, fListUnits.SideUnit, "SIDE FRICTIONS")) StoreCPTValuesInLayers();
}
void TFRMCPTAutoData::CBDepthChange() {
    if (ConfirmFiguresTakenInNewUnit(*CBDepth, fListUnits.DepthUnit, "DEPTHS")) StoreCPTValuesInLayers();
}

void TFRMCPTAutoData::StoreCPTValuesInLayers() {
    const TCPTSoundingUnits units = ListUnits();
    fListUnits = units;
    WriteFileUnitsCaption();
    if (units.TipUnit >= 0) CPTTipUnits = static_cast<uint8_t>(units.TipUnit);
    if (units.TipWaterUnit >= 0) CPTTipWaterUnits = static_cast<uint8_t>(units.TipWaterUnit);
    if (units.SideUnit >= 0) CPTSideUnits = static_cast<uint8_t>(units.SideUnit);
    // Before this window has layered a sounding the profile holds no layer
    // of it: the readings of the profile's own layers are left alone.
    if (!LayersProduced()) return;
    // A unit in which the sounding's readings would be stored beyond what a
    // layer keeps is refused: the lists go back to the units stored.
    if (const std::string problem = CPTSoundingRangeProblem(fSounding, LayersUnitSystem, units); !problem.empty()) {
        platform::SetComboIndex(*CBCPTTipUnits, fStoredUnits.TipUnit);
        platform::SetComboIndex(*CBCPTTipWaterUnits, fStoredUnits.TipWaterUnit);
        platform::SetComboIndex(*CBCPTSideUnits, fStoredUnits.SideUnit);
        for (auto [unit, program] : {std::pair{fStoredUnits.TipUnit, &CPTTipUnits},
                                     std::pair{fStoredUnits.TipWaterUnit, &CPTTipWaterUnits},
                                     std::pair{fStoredUnits.SideUnit, &CPTSideUnits}})
            if (unit >= 0) *program = static_cast<uint8_t>(unit);
        fListUnits = ListUnits();
        WriteFileUnitsCaption();
        RaiseProgramError(problem);
    }
    std::vector<TLayer> layers = Layers;
    // The readings go into the pressure unit of the system the layers are
    // held in, whatever the lists now name.
    const bool stored = ::StoreCPTValuesInLayers(layers, LayerCount, fLayering.CPTLayers, NumberOfCPTLayers,
                                                 LayersUnitSystem, units);
    Layers = std::move(layers);
    fStoredUnits = units;
    CPTLayersStored = stored;
    if (!stored)
        platform::MessageDlg(QLatin1String(CPTExcessiveWaterPressureMessage), platform::TMsgDlgType::Warning,
                             platform::mbOK);
}

void TFRMCPTAutoData::CBShowRealDataClick() { Series1->SetVisible(CBShowRealData->isChecked()); }
void TFRMCPTAutoData::CBShowLayeringClick() { Series5->SetVisible(CBShowLayering->isChecked()); }

// ---------------------------------------------------------------------------
// Unit switch of the window
// ---------------------------------------------------------------------------

void TFRMCPTAutoData::RGCPTUnitsClick() {
    const uint8_t oldSystem = CPTAutoUnitSystem;
    const int index = RGCPTUnits->ItemIndex();
    if (index < 0) return;
    const TCPTSoundingUnits remembered = ListUnits();
    // A converted sounding that could not be layered refuses the switch
    // before anything changed: the choice goes back.
    const bool convert = SoundingLoaded && CBCPTRefreshData->isChecked();
    if (convert) {
        const uint8_t newSystem = static_cast<uint8_t>(index);
        const TCPTSoundingUnits to = DefaultCPTSoundingUnits(newSystem);
        try {
            const TCPTSounding converted = ConvertCPTSounding(fSounding, oldSystem, remembered, newSystem, to);
            CheckCPTSounding(converted);
            if (const std::string problem = CPTSoundingRangeProblem(converted, newSystem, to); !problem.empty())
                RaiseProgramError(problem);
        } catch (const EProgramError&) {
            RGCPTUnits->SetItemIndex(oldSystem);
            throw;
        }
    }
    SGCPTData->ClearCells();
    CPTAutoUnitSystem = static_cast<uint8_t>(index);
    SetDefaultPressureUnits();
    WriteGridCaptions();
    if (!convert) return;

    fSounding = ConvertCPTSounding(fSounding, oldSystem, remembered, CPTAutoUnitSystem, ListUnits());
    platform::SetComboIndex(*CBDepth, CPTAutoUnitSystem == 1 ? 1 : 0);
    fListUnits = ListUnits();
    WriteFileUnitsCaption();
    FillGrid();
    ProduceLayering();
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

void TFRMCPTAutoData::FormClose() {
    if (fClosed) return;
    fClosed = true;
    // The opener hands the window's unit system to the main window once it
    // knows which layers the profile keeps.
    const int units = RGCPTUnits->ItemIndex();
    ClosingUnitSystem = units == 0 || units == 1 ? units : Main_.RGUnits->ItemIndex();
    SoundingLoaded = false;
}

void TFRMCPTAutoData::done(int result) {
    FormClose();
    QDialog::done(result);
}
