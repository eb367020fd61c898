// The SPT window: blow-count type and correction factors.
#include "app/SPTUnit.h"

#include "app/SPTFactorsNotice.h"
#include "app/HelpWindow.h"

#include "app/SiteWindowPlacement.h"
#include "app/UiText.h"
#include "app/controls/ZKLabel.h"
#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/InputRanges.h"
#include "model/NumberText.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ElasticForm.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <array>
#include <utility>

TSPTForm* SPTForm = nullptr;

namespace {
// The four factors as the window showed them when it opened (C_E, C_B, C_S,
// C_R).
std::array<double, 4> ShownFactors = {1.0, 1.0, 1.0, 1.0};
}  // namespace
std::function<void()> SPTFactorsChanged;

namespace {

using ui_text::Q;
using ui_text::S;

QString NormalizedOne() { return Q(NormalizeDecimalSeparator("1.0")); }

// The stored state a user action may change.
using TSPTState = std::array<double, 5>;
TSPTState CurrentState() { return {SPTFactorCE, SPTFactorCB, SPTFactorCS, SPTFactorCR, double(SPTDataType)}; }
// True when the factors or the data type changed.
bool MarkModifiedIfChanged(const TSPTState& before) {
    if (CurrentState() == before) return false;
    DataModified = true;
    return true;
}

// A diameter inside each borehole class, in inches (US) or millimetres (SI).
double DiameterOfClass(int item) {
    static constexpr double us[3] = {3.5, 6.0, 8.0};
    static constexpr double si[3] = {90.0, 150.0, 200.0};
    return UnitSystem == 1 ? si[item] : us[item];
}

// A rod length inside each rod-length class, in feet (US) or metres (SI).
double RodLengthOfClass(int item) {
    static constexpr double us[4] = {11.5, 16.5, 26.5, 40.0};
    static constexpr double si[4] = {3.5, 5.0, 8.0, 12.0};
    return UnitSystem == 1 ? si[item] : us[item];
}

// One tab of factors: the radio group beside the coded caption and the box.
QWidget* FactorTab(platform::TRadioGroup* group, TZKLabel* caption, QLineEdit* box) {
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    row->addWidget(group, 1);
    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(caption);
    side->addWidget(box);
    side->addStretch(1);
    row->addLayout(side);
    return tab;
}

TZKLabel* FactorCaption(const QString& coded) {
    auto* label = new TZKLabel;
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    label->SetFont(f);
    label->SetSubSupSize(0.67);
    label->SetSubRelativePosH(0);
    label->SetSubRelativePosV(0);
    label->SetOrientation(TOrientation::toHorizontal);
    label->SetAutoSize(true);
    label->SetCodedCaption(coded);
    label->SetTransparent(true);
    return label;
}

}  // namespace

TSPTForm::TSPTForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SPTForm"));
    InstallWindowHelp(*this, kHelpSPTWindow);
    setWindowTitle(QStringLiteral("SPT Data"));
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    LBLTitle = new QLabel(QStringLiteral("SPT INFORMATION"), this);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    LBLTitle->setFont(titleFont);
    LBLTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(LBLTitle);

    RGSPTType = new platform::TRadioGroup(QStringLiteral("TYPE OF SPT DATA"), this);
    RGSPTType->setObjectName(QStringLiteral("RGSPTType"));
    RGSPTType->SetItems({QStringLiteral("Uncorrected value N"), QStringLiteral("Corrected value N60"),
                         QStringLiteral("Corrected value for Depth N1_60")});
    RGSPTType->SetItemIndex(0);
    layout->addWidget(RGSPTType);

    PNLSPTFactors = new QWidget(this);
    PNLSPTFactors->setObjectName(QStringLiteral("PNLSPTFactors"));
    auto* panelLayout = new QVBoxLayout(PNLSPTFactors);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    PCSPT = new QTabWidget(PNLSPTFactors);
    PCSPT->setObjectName(QStringLiteral("PCSPT"));
    panelLayout->addWidget(PCSPT);
    layout->addWidget(PNLSPTFactors, 1);

    RGEquipmentForEnergy = new platform::TRadioGroup(QStringLiteral("Used SPT Equipment"));
    RGEquipmentForEnergy->setObjectName(QStringLiteral("RGEquipmentForEnergy"));
    RGEquipmentForEnergy->SetItems({QStringLiteral("Donut Hammer"), QStringLiteral("Safety Hammer"),
                                    QStringLiteral("Automatic Hammer"),
                                    QStringLiteral("Known Value (Energy efficiency/60)")});
    RGBHDiameter = new platform::TRadioGroup(QStringLiteral("BH Diameter Used"));
    RGBHDiameter->setObjectName(QStringLiteral("RGBHDiameter"));
    RGBHDiameter->SetItems({QStringLiteral("2.5 in. to 4.5 in."), QStringLiteral("6 in."), QStringLiteral("8 in."),
                            QStringLiteral("Known Value of Coeff. CB")});
    RGSamplingMethod = new platform::TRadioGroup(QStringLiteral("Sampling Method Used"));
    RGSamplingMethod->setObjectName(QStringLiteral("RGSamplingMethod"));
    RGSamplingMethod->SetItems({QStringLiteral("Standard Sampler"), QStringLiteral("Non-standard Sampler"),
                                QStringLiteral("Known value of Coeff. CS")});
    RGRodLength = new platform::TRadioGroup(QStringLiteral("Rod Length Used"));
    RGRodLength->setObjectName(QStringLiteral("RGRodLength"));
    RGRodLength->SetItems({QStringLiteral("10 to 13 ft."), QStringLiteral("13 to 20 ft."),
                           QStringLiteral("20 to 33 ft."), QStringLiteral("> 33 ft."),
                           QStringLiteral("Known Value of Coeff. CR")});

    ZKLabelCE = FactorCaption(QStringLiteral("Correction Factor C_E"));
    ZKLabelCB = FactorCaption(QStringLiteral("Correction Factor C_B"));
    ZKLabelCS = FactorCaption(QStringLiteral("Correction Factor C_S"));
    ZKLabelCR = FactorCaption(QStringLiteral("Correction Factor C_R"));
    EdtCE = new QLineEdit;
    EdtCE->setObjectName(QStringLiteral("EdtCE"));
    EDTCB = new QLineEdit;
    EDTCB->setObjectName(QStringLiteral("EDTCB"));
    EDTCS = new QLineEdit;
    EDTCS->setObjectName(QStringLiteral("EDTCS"));
    EDTCR = new QLineEdit;
    EDTCR->setObjectName(QStringLiteral("EDTCR"));

    TSEnergyRatio = FactorTab(RGEquipmentForEnergy, ZKLabelCE, EdtCE);
    TSBHDiameter = FactorTab(RGBHDiameter, ZKLabelCB, EDTCB);
    TSSamplingMethod = FactorTab(RGSamplingMethod, ZKLabelCS, EDTCS);
    TSRodLength = FactorTab(RGRodLength, ZKLabelCR, EDTCR);
    PCSPT->addTab(TSEnergyRatio, QStringLiteral("Energy Ratio"));
    PCSPT->addTab(TSBHDiameter, QStringLiteral("BH Diameter"));
    PCSPT->addTab(TSSamplingMethod, QStringLiteral("Sampling Method"));
    PCSPT->addTab(TSRodLength, QStringLiteral("Rod Length"));
    platform::SetPageIndex(*PCSPT, 2);  // opens on "Sampling Method"

    BBTNSPTClose = new QPushButton(this);
    BBTNSPTClose->setObjectName(QStringLiteral("BBTNSPTClose"));
    site_windows::MakeCloseButton(*BBTNSPTClose);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BBTNSPTClose);
    layout->addLayout(buttons);

    // User actions.
    platform::ConnectUserRadioClick(*RGSPTType, this, [this] { UserAction(&TSPTForm::RGSPTTypeClick); });
    platform::ConnectUserRadioClick(*RGEquipmentForEnergy, this,
                                    [this] { UserAction(&TSPTForm::RGEquipmentForEnergyClick); });
    platform::ConnectUserRadioClick(*RGBHDiameter, this, [this] { UserAction(&TSPTForm::RGBHDiameterClick); });
    platform::ConnectUserRadioClick(*RGSamplingMethod, this,
                                    [this] { UserAction(&TSPTForm::RGSamplingMethodClick); });
    platform::ConnectUserRadioClick(*RGRodLength, this, [this] { UserAction(&TSPTForm::RGRodLengthClick); });
    platform::ConnectUserEdit(*EdtCE, this, [this] { UserAction(&TSPTForm::EdtCEChange); });
    platform::ConnectUserEdit(*EDTCB, this, [this] { UserAction(&TSPTForm::EDTCBChange); });
    EDTCS->installEventFilter(this);
    EDTCR->installEventFilter(this);
    platform::ConnectClick(*BBTNSPTClose, this, [this] { close(); });

    resize(520, 420);
    FormCreate();
}

TSPTForm::~TSPTForm() {
    platform::QuietenForDestruction(*this);
    if (SPTForm == this) {
        SPTForm = nullptr;
        SPTFactorsChanged = nullptr;
    }
}

// ------------------------------------------------------------------------------------
// helpers

void TSPTForm::SetBox(QLineEdit* box, const QString& text) {
    void (TSPTForm::*handler)() = nullptr;
    if (box == EdtCE) handler = &TSPTForm::EdtCEChange;
    if (box == EDTCB) handler = &TSPTForm::EDTCBChange;
    platform::SetEditText(*box, text, handler ? platform::THandler([this, handler] { (this->*handler)(); })
                                              : platform::THandler());
}

void TSPTForm::UserAction(void (TSPTForm::*handler)()) {
    const TSPTState before = CurrentState();
    (this->*handler)();
    if (MarkModifiedIfChanged(before) && SPTFactorsChanged) SPTFactorsChanged();
}

bool TSPTForm::ParseBox(QLineEdit* box, const char* term, double& factor) {
    double value = 0;
    if (!TryTextToFloat(NormalizeDecimalSeparator(S(box->text())), value)) {
        platform::ShowMessage(QStringLiteral("Term %1 must be a valid real number").arg(QLatin1String(term)));
        return false;
    }
    // A factor outside its range is not stored; closing the window refuses it
    // with the range's message (while it is typed, "0" may become "0.9").
    const TInputRange& range = box == EdtCE   ? input_range::SPTFactorCE
                               : box == EDTCB ? input_range::SPTFactorCB
                               : box == EDTCS ? input_range::SPTFactorCS
                                              : input_range::SPTFactorCR;
    // A text beyond the range (typed key by key, "2.5" passes through "2")
    // leaves the factor as the window showed it when it opened.
    if (!InRange(range, value, UnitSystem)) {
        const std::size_t k = box == EdtCE ? 0 : box == EDTCB ? 1 : box == EDTCS ? 2 : 3;
        factor = ShownFactors[k];
        return false;
    }
    factor = value;
    return true;
}

// ------------------------------------------------------------------------------------
// handlers

void TSPTForm::FormCreate() {
    for (QLineEdit* box : {EdtCE, EDTCB, EDTCS, EDTCR}) {
        QSignalBlocker block(box);
        box->setText(NormalizedOne());
    }
}

void TSPTForm::FormShow() {
    // (1) A recreated window gets a new scaling component.
    const quintptr handle = quintptr(windowHandle());
    if (handle != OldHandle) {
        OldHandle = handle;
        delete ElasticForm1;
        ElasticForm1 = new TElasticForm(this);
    }
    // (2) Items that depend on the unit system; the last item of each group stays.
    QStringList bh = RGBHDiameter->Items();
    QStringList rod = RGRodLength->Items();
    if (UnitSystem == 1) {
        bh[0] = QStringLiteral("65 mm. to 115 mm");
        bh[1] = QStringLiteral("150 mm");
        bh[2] = QStringLiteral("200 mm");
        rod[0] = QStringLiteral("3 to 4 m");
        rod[1] = QStringLiteral("4 to 6 m");
        rod[2] = QStringLiteral("6 to 10 m");
        rod[3] = QStringLiteral("> 10 m");
    } else {
        bh[0] = Q(FloatToTextGeneral(2.5, 15, 0)) + QStringLiteral(" in. to ") + Q(FloatToTextGeneral(4.5, 15, 0)) +
                QStringLiteral("in.");
        bh[1] = QStringLiteral("6 in.");
        bh[2] = QStringLiteral("8 in.");
        rod[0] = QStringLiteral("10 to 13 ft.");
        rod[1] = QStringLiteral("13 to 20 ft.");
        rod[2] = QStringLiteral("20 to 33 ft.");
        rod[3] = QStringLiteral("> 33 ft.");
    }
    for (int i = 0; i < bh.size(); ++i) RGBHDiameter->Button(i)->setText(bh[i]);
    for (int i = 0; i < rod.size(); ++i) RGRodLength->Button(i)->setText(rod[i]);
    // (3) Each box shows its own factor with two decimals. The factors are read
    // first, as the change handlers of C_E and C_B store what their box shows.
    const double ce = SPTFactorCE, cb = SPTFactorCB, cs = SPTFactorCS, cr = SPTFactorCR;
    ShownFactors = {ce, cb, cs, cr};
    SetBox(EdtCE, Q(FloatToTextFixed(ce, 10, 2)));
    SetBox(EDTCB, Q(FloatToTextFixed(cb, 10, 2)));
    SetBox(EDTCS, Q(FloatToTextFixed(cs, 10, 2)));
    SetBox(EDTCR, Q(FloatToTextFixed(cr, 10, 2)));
}

void TSPTForm::FormClose() {
    // Every factor is read and checked against its range before any is
    // stored: a refused close leaves the window open and the factors as they
    // were.
    const std::pair<QLineEdit*, const TInputRange*> boxes[] = {{EdtCE, &input_range::SPTFactorCE},
                                                               {EDTCB, &input_range::SPTFactorCB},
                                                               {EDTCS, &input_range::SPTFactorCS},
                                                               {EDTCR, &input_range::SPTFactorCR}};
    std::array<double, 4> factors{};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        static const char* const names[] = {"CORRECTION FACTOR CE", "CORRECTION FACTOR CB",
                                            "CORRECTION FACTOR CS", "CORRECTION FACTOR CR"};
        factors[i] = StrToFloatEitherSeparator(S(boxes[i].first->text()), names[i]);
        RequireInRange(*boxes[i].second, factors[i], UnitSystem);
    }
    SPTFactorCE = factors[0];
    SPTFactorCB = factors[1];
    SPTFactorCS = factors[2];
    SPTFactorCR = factors[3];
    const int type = RGSPTType->ItemIndex();
    SPTDataType = std::uint8_t(type < 0 ? 0 : type);
}

void TSPTForm::StartAfresh() {
    hide();
    RGSPTType->SetItemIndex(0);
    PNLSPTFactors->setVisible(true);
    for (platform::TRadioGroup* group : {RGEquipmentForEnergy, RGBHDiameter, RGSamplingMethod, RGRodLength})
        group->SetItemIndex(-1);
    platform::SetPageIndex(*PCSPT, 2);
    ShownFactors = {1.0, 1.0, 1.0, 1.0};
    FormCreate();
}

void TSPTForm::BBTNSPTCloseClick() {
    FormClose();
    hide();
}

void TSPTForm::RGSPTTypeClick() {
    const int index = RGSPTType->ItemIndex();
    PNLSPTFactors->setVisible(index == 0);
    if (index == 1 || index == 2)
        for (QLineEdit* box : {EdtCE, EDTCB, EDTCS, EDTCR}) SetBox(box, NormalizedOne());
}

void TSPTForm::RGEquipmentForEnergyClick() {
    const int index = RGEquipmentForEnergy->ItemIndex();
    if (index >= 0 && index <= 2) {
        SPTFactorCE = SPTEnergyCorrection(std::uint8_t(index), 0.0);
        SetBox(EdtCE, Q(FloatToTextFixed(SPTFactorCE, 4, 2)));
    } else if (index == 3) {
        EdtCE->setFocus();
    }
}

void TSPTForm::RGBHDiameterClick() {
    const int index = RGBHDiameter->ItemIndex();
    if (index >= 0 && index <= 2) {
        SPTFactorCB = SPTBoreholeCorrection(DiameterOfClass(index));
        SetBox(EDTCB, Q(FloatToTextFixed(SPTFactorCB, 4, 2)));
    } else if (index == 3) {
        EDTCB->setFocus();
    }
}

void TSPTForm::RGSamplingMethodClick() {
    const int index = RGSamplingMethod->ItemIndex();
    if (index == 0 || index == 1) {
        SPTFactorCS = SPTSamplerCorrection(std::uint8_t(index));
        SetBox(EDTCS, Q(FloatToTextFixed(SPTFactorCS, 4, 2)));
    } else if (index == 2) {
        EDTCS->setFocus();
    }
}

void TSPTForm::RGRodLengthClick() {
    const int index = RGRodLength->ItemIndex();
    if (index >= 0 && index <= 3) {
        SPTFactorCR = SPTRodLengthCorrection(RodLengthOfClass(index));
        SetBox(EDTCR, Q(FloatToTextFixed(SPTFactorCR, 4, 2)));
    } else if (index == 4) {
        EDTCR->setFocus();
    }
}

void TSPTForm::EdtCEChange() { ParseBox(EdtCE, "CE", SPTFactorCE); }
void TSPTForm::EDTCBChange() { ParseBox(EDTCB, "CB", SPTFactorCB); }
void TSPTForm::EDTCSClick() { ParseBox(EDTCS, "CS", SPTFactorCS); }
void TSPTForm::EDTCRClick() { ParseBox(EDTCR, "CR", SPTFactorCR); }

// ------------------------------------------------------------------------------------
// events

void TSPTForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    site_windows::CenterOnMainWindow(*this);
    platform::Guard([this] { FormShow(); });
}

void TSPTForm::closeEvent(QCloseEvent* e) {
    const TSPTState before = CurrentState();
    const bool stored = platform::Guard([this] { FormClose(); });
    if (MarkModifiedIfChanged(before) && SPTFactorsChanged) platform::Guard(SPTFactorsChanged);
    if (stored)
        e->accept();
    else
        e->ignore();  // the window stays open
}

void TSPTForm::reject() { close(); }

bool TSPTForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (watched == EDTCS) platform::Guard([this] { UserAction(&TSPTForm::EDTCSClick); });
        if (watched == EDTCR) platform::Guard([this] { UserAction(&TSPTForm::EDTCRClick); });
    }
    return QDialog::eventFilter(watched, e);
}
