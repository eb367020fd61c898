// The CPT values window: the four cone readings of one layer.
#include "app/CPTUnit.h"
#include "app/HelpWindow.h"

#include "app/SiteWindowPlacement.h"
#include "app/UiText.h"
#include "app/controls/ZKLabel.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfileRules.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ElasticForm.h"
#include "platform/Guard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <iterator>
#include <tuple>

TFRMCPTData* FRMCPTData = nullptr;

namespace {

using ui_text::Q;
using ui_text::S;

const QStringList& CPTUnitNames() {
    static const QStringList names{QStringLiteral("tsf"), QStringLiteral("psf"), QStringLiteral("psi"),
                                   QStringLiteral("MPa"), QStringLiteral("kPa")};
    return names;
}

// Factor from a CPT unit index to the stored pressure unit (psf or kPa);
// 0 for an index outside the list.
double UnitFactor(int unit) {
    switch (unit) {
        case 0: return 2000.0;  // tsf -> psf
        case 1: return 1.0;     // psf
        case 2: return 144.0;   // psi -> psf
        case 3: return 1000.0;  // MPa -> kPa
        case 4: return 1.0;     // kPa
        default: return 0.0;
    }
}

TZKLabel* Caption(const QString& coded) {
    auto* label = new TZKLabel;
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    label->SetFont(f);
    label->SetTransparent(true);
    label->SetCodedCaption(coded);
    return label;
}

QComboBox* UnitList(const char* name) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->addItems(CPTUnitNames());
    combo->setEnabled(false);  // the unit system decides the units
    return combo;
}

// The refusal of a cone reading beyond the largest, 200 MPa (a pressure of
// the water also below -200 MPa), with that bound in the unit of the box
// when it is another: "Tip resistance must not exceed 200 MPa (2088.5 tsf)".
QString ConeReadingRangeMessage(const char* Quantity, bool Resistance, int unit) {
    const QString text = QString::fromLatin1(Quantity) + (Resistance ? QStringLiteral(" must not exceed 200 MPa")
                                                                     : QStringLiteral(" must lie between -200 and 200 MPa"));
    const double factor = UnitFactor(unit);
    if (unit == 3 || factor == 0.0) return text;
    const QString bound =
        Q(FloatToTextFixed(MaxConeReading(unit >= 3 ? 1 : 0) / factor, 10, 1)) + QStringLiteral(" ") + CPTUnitNames()[unit];
    return text + QStringLiteral(" (") + (Resistance ? bound : QStringLiteral("-") + bound + QStringLiteral(" to ") + bound) +
           QStringLiteral(")");
}

// The text of a stored reading in the unit of a box.
QString ReadingText(bool available, double value, int unit) {
    const double factor = UnitFactor(unit);
    if (!available || factor == 0.0) return Q(NormalizeDecimalSeparator("0.00"));
    return Q(FloatToTextFixed(value / factor, 6, 3));
}

}  // namespace

TFRMCPTData::TFRMCPTData(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FRMCPTData"));
    InstallWindowHelp(*this, kHelpCPTWindow);
    setWindowTitle(QStringLiteral("CPT DATA"));
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    LBLTitle = new QLabel(QStringLiteral("CPT DATA FOR LAYER"), this);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    LBLTitle->setFont(titleFont);
    CBLayers = new QComboBox(this);
    CBLayers->setObjectName(QStringLiteral("CBLayers"));
    top->addStretch(1);
    top->addWidget(LBLTitle);
    top->addWidget(CBLayers);
    top->addStretch(1);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    LBLCPTTip = Caption(QStringLiteral("Tip Resistance q_c"));
    LBLCPTSide = Caption(QStringLiteral("Side Friction f_s"));
    LBLCPTTipWater = Caption(QStringLiteral("Tip Water Pressure u_1^ or u_2"));
    LBLCPTSideWater = Caption(QStringLiteral("Side Water Pressure u_3"));
    EDTCPTTip = new QLineEdit;
    EDTCPTTip->setObjectName(QStringLiteral("EDTCPTTip"));
    EDTCPTSide = new QLineEdit;
    EDTCPTSide->setObjectName(QStringLiteral("EDTCPTSide"));
    EDTCPTTipWater = new QLineEdit;
    EDTCPTTipWater->setObjectName(QStringLiteral("EDTCPTTipWater"));
    EDTCPTSideWater = new QLineEdit;
    EDTCPTSideWater->setObjectName(QStringLiteral("EDTCPTSideWater"));
    CBCPTTipUnits = UnitList("CBCPTTipUnits");
    CBCPTSideUnits = UnitList("CBCPTSideUnits");
    CBCPTTipWaterUnits = UnitList("CBCPTTipWaterUnits");
    CBCPTSideWaterUnits = UnitList("CBCPTSideWaterUnits");
    int row = 0;
    for (auto [label, edit, units] : {std::tuple{LBLCPTTip, EDTCPTTip, CBCPTTipUnits},
                                      std::tuple{LBLCPTSide, EDTCPTSide, CBCPTSideUnits},
                                      std::tuple{LBLCPTTipWater, EDTCPTTipWater, CBCPTTipWaterUnits},
                                      std::tuple{LBLCPTSideWater, EDTCPTSideWater, CBCPTSideWaterUnits}}) {
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(edit, row, 1);
        grid->addWidget(units, row, 2);
        ++row;
    }
    layout->addLayout(grid);

    BitBtn1 = site_windows::NewOKButton(this, "BitBtn1");
    BitBtn2 = site_windows::NewCancelButton(this, "BitBtn2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    platform::ConnectClick(*BitBtn1, this, [this] { BitBtn1Click(); });
    platform::ConnectClick(*BitBtn2, this, [this] { BitBtn2Click(); });
    connect(EDTCPTTip, &QLineEdit::editingFinished, this, platform::Guarded([this] { EDTCPTTipExit(); }));

    resize(460, 230);
}

TFRMCPTData::~TFRMCPTData() {
    platform::QuietenForDestruction(*this);
    if (FRMCPTData == this) FRMCPTData = nullptr;
}

// ------------------------------------------------------------------------------------

void TFRMCPTData::ShowForLayer(int Layer) {
    if (Layer < 1 || Layer >= int(Layers.size())) RaiseProgramError("THERE IS NO LAYER " + std::to_string(Layer));
    const TLayer& L = Layers[Layer];
    // The boxes show the readings in the units the window opens with: those of
    // the unit system, whatever unit indexes an import left behind.
    SetUnitsByUnitSystem();
    EDTCPTTip->setText(ReadingText(L.CPTTipAvailable, L.CPTTip, CPTTipUnits));
    EDTCPTTipWater->setText(ReadingText(L.CPTTipWaterAvailable, L.CPTTipWater, CPTTipWaterUnits));
    EDTCPTSide->setText(ReadingText(L.CPTSideAvailable, L.CPTSide, CPTSideUnits));
    EDTCPTSideWater->setText(ReadingText(L.CPTSideWaterAvailable, L.CPTSideWater, CPTSideWaterUnits));
    fLayer = Layer;
    fLayerGiven = true;
    if (CBLayers->count() < Layer) {
        CBLayers->clear();
        for (int i = 1; i <= LayerCount; ++i) CBLayers->addItem(QString::number(i));
    }
    platform::SetComboIndex(*CBLayers, Layer - 1);
    // Placed before it is shown, so that the place means the same (the
    // corner of its frame) at every opening.
    if (!isVisible()) site_windows::CenterOnMainWindow(*this);
    show();
    raise();
}

void TFRMCPTData::SetUnitsByUnitSystem() {
    const bool si = UnitSystem == 1;
    platform::SetComboIndex(*CBCPTTipUnits, si ? 3 : 0);
    platform::SetComboIndex(*CBCPTTipWaterUnits, si ? 4 : 2);
    platform::SetComboIndex(*CBCPTSideUnits, si ? 3 : 0);
    platform::SetComboIndex(*CBCPTSideWaterUnits, si ? 4 : 2);
    CPTTipUnits = std::uint8_t(CBCPTTipUnits->currentIndex());
    CPTTipWaterUnits = std::uint8_t(CBCPTTipWaterUnits->currentIndex());
    CPTSideUnits = std::uint8_t(CBCPTSideUnits->currentIndex());
    CPTSideWaterUnits = std::uint8_t(CBCPTSideWaterUnits->currentIndex());
}

void TFRMCPTData::FormShow() {
    const quintptr handle = quintptr(windowHandle());
    if (handle != OldHandle) {
        OldHandle = handle;
        delete ElasticForm1;
        ElasticForm1 = new TElasticForm(this);
    }
    SetUnitsByUnitSystem();
}

void TFRMCPTData::FormActivate() {
    if (fUnitChoice && !fUnitChoiceDisabled) {
        fUnitChoiceWasEnabled = fUnitChoice->isEnabled();
        fUnitChoice->setEnabled(false);
        fUnitChoiceDisabled = true;
    }
    CBLayers->clear();
    for (int i = 1; i <= LayerCount; ++i) CBLayers->addItem(QString::number(i));
    // The list shows the layer the readings belong to.
    platform::SetComboIndex(*CBLayers, fLayer >= 1 && fLayer <= LayerCount ? fLayer - 1 : -1);
    bCancel = false;
    SetUnitsByUnitSystem();
}

void TFRMCPTData::FormClose() {
    if (fUnitChoiceDisabled) {
        if (fUnitChoice) fUnitChoice->setEnabled(fUnitChoiceWasEnabled);
        fUnitChoiceDisabled = false;
    }
    fLayerGiven = false;
}

void TFRMCPTData::BitBtn1Click() {
    bCancel = false;
    validateForm();
    if (bCanClose) close();
}

void TFRMCPTData::BitBtn2Click() {
    bCancel = true;
    close();
}

void TFRMCPTData::validateForm() {
    bCanClose = true;
    if (fLayer < 1 || fLayer > LayerCount || fLayer >= int(Layers.size()))
        RaiseProgramError("THE LAYER OF THESE CPT VALUES NO LONGER EXISTS");
    TLayer& L = Layers[fLayer];

    struct TReading {
        QLineEdit* Box;
        std::uint8_t Unit;
        double& Value;
        bool& Available;
        const char* Message;
        bool MustNotBeNegative;
        const char* Name;      // as the document's check names the reading
        const char* Quantity;  // named in the refusal of a reading beyond the largest
    };
    TReading readings[] = {
        {EDTCPTTip, CPTTipUnits, L.CPTTip, L.CPTTipAvailable, "Tip resistance must be a positive real number", true,
         "THE CPT TIP RESISTANCE", "Tip resistance"},
        {EDTCPTTipWater, CPTTipWaterUnits, L.CPTTipWater, L.CPTTipWaterAvailable,
         "Data Input Error for CPT Tip Water Pressure", false, "THE CPT TIP WATER PRESSURE", "Tip water pressure"},
        {EDTCPTSide, CPTSideUnits, L.CPTSide, L.CPTSideAvailable, "Side resistance must be a positive real number", true,
         "THE CPT SIDE RESISTANCE", "Side resistance"},
        {EDTCPTSideWater, CPTSideWaterUnits, L.CPTSideWater, L.CPTSideWaterAvailable,
         "Data Input Error for CPT Side Water Pressure", false, "THE CPT SIDE WATER PRESSURE", "Side water pressure"},
    };
    // Every reading is judged before any is stored: a refused one leaves the
    // layer as it was, the accepted ones included, so that a Cancel after the
    // refusal finds every reading as it was before the window opened.
    double accepted[std::size(readings)] = {};
    for (std::size_t i = 0; i < std::size(readings); ++i) {
        TReading& r = readings[i];
        if (r.Box->text().isEmpty()) r.Box->setText(Q(NormalizeDecimalSeparator("0.00")));
        double typed = 0;
        const bool number = TryTextToFloat(S(r.Box->text()), typed);
        const double factor = UnitFactor(r.Unit);
        if (!number || (r.MustNotBeNegative && typed < 0)) {
            bCanClose = false;
            platform::MessageDlg(QString::fromLatin1(r.Message), platform::TMsgDlgType::Error, platform::mbRetry);
            r.Box->setFocus();
            r.Box->selectAll();
            return;
        }
        const double stored = typed * factor;
        // A number smaller than any measured value is said to be one.
        if (IsSubnormalNumber(typed) || IsSubnormalNumber(stored)) {
            bCanClose = false;
            platform::MessageDlg(QString::fromStdString(SubnormalNumberText(r.Name, typed)),
                                 platform::TMsgDlgType::Error, platform::mbRetry);
            r.Box->setFocus();
            r.Box->selectAll();
            return;
        }
        // Beyond the largest cone reading (200 MPa, in the stored unit of the
        // unit chosen) it is refused as a value that is not a number is.
        if (!std::isfinite(stored) || !WithinRange(std::abs(stored), 0.0, MaxConeReading(r.Unit >= 3 ? 1 : 0))) {
            bCanClose = false;
            platform::MessageDlg(ConeReadingRangeMessage(r.Quantity, r.MustNotBeNegative, r.Unit),
                                 platform::TMsgDlgType::Error, platform::mbRetry);
            r.Box->setFocus();
            r.Box->selectAll();
            return;
        }
        accepted[i] = stored;
    }
    for (std::size_t i = 0; i < std::size(readings); ++i) {
        if (UnitFactor(readings[i].Unit) != 0.0) readings[i].Value = accepted[i];
        readings[i].Available = std::abs(readings[i].Value) > 1e-5;
    }
}

// ------------------------------------------------------------------------------------
// events

bool TFRMCPTData::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) platform::Guard([this] { FormActivate(); });
    return QDialog::event(e);
}

void TFRMCPTData::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    if (!fLayerGiven) fLayer = SelectedLayer;
    platform::Guard([this] { FormShow(); });
}

void TFRMCPTData::closeEvent(QCloseEvent* e) {
    platform::Guard([this] { FormClose(); });
    e->accept();
}

void TFRMCPTData::reject() {
    platform::Guard([this] { BitBtn2Click(); });
}
