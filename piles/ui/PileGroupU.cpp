#include "piles/ui/PileGroupU.h"

#include "app/InputText.h"
#include "app/PageServices.h"
#include "app/UiText.h"
#include "app/WindowLook.h"
#include "app/controls/MathImageDrawing.h"
#include "model/FieldReading.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "piles/PileGroup.h"
#include "piles/PileSection.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ElasticForm.h"
#include "platform/Guard.h"
#include "platform/Help.h"
#include "platform/MathImage.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "piles/ui/LateralPileControls.h"
#include "piles/ui/PileRunInputs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

using ui_text::Fixed;
using ui_text::Q;

constexpr int kDesignWidth = 1120;
constexpr int kDesignHeight = 600;
constexpr int kHelpContext = 140;
constexpr std::uint32_t kCapColour = 15132390;  // light grey: red = green = blue = 230
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Share of the cap's size left around it in the drawing.
constexpr double kDrawingMargin = 0.1;

const char* const kHelicalGroupMessage = "PILE GROUPS CANNOT BE ANALYSED FOR HELICAL PILES";

// The edit of each field of the geometry reading.
using GF = TPileGroupField;
constexpr TFieldTable<TPileGroupField, QLineEdit* TFRMPileGroup::*> kPileGroupFieldEdits({
    {GF::Width, &TFRMPileGroup::EDTWidth},
    {GF::Length, &TFRMPileGroup::EDTLength},
    {GF::Rows, &TFRMPileGroup::EDTPileRows},
    {GF::Columns, &TFRMPileGroup::EDTPileColumns},
    {GF::XSpacing, &TFRMPileGroup::EDTXSpacing},
    {GF::YSpacing, &TFRMPileGroup::EDTYSpacing},
    {GF::EccentricityX, &TFRMPileGroup::EDTEccentricityX},
    {GF::EccentricityY, &TFRMPileGroup::EDTEccentricityY},
    {GF::MomentX, &TFRMPileGroup::EDTMomentX},
    {GF::MomentY, &TFRMPileGroup::EDTMomentY},
});

double ForceDivisor() {
    if (UnitSystem == 0) return kPoundsPerKip;
    if (UnitSystem == 1) return 1.0;
    RaiseProgramError("Error 10001 - Please Report this Error to Zelkor Engineering");
}

// The dialog's number edit: 70 to 110 pixels wide, the pointer not tracked.
QLineEdit* NewEdit(QWidget* parent, const char* name, const char* hint) {
    return platform::NewEdit(parent, name, QString(), hint, SetControlHint,
                             platform::TEditLook{.MaxWidth = 110, .MinWidth = 70, .MouseTracking = false});
}

QLabel* NewUnit(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(40);
    return l;
}

void EnableInput(QLineEdit* e, bool enabled) {
    e->setEnabled(enabled);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, enabled ? QColor(Qt::white) : QColor(227, 227, 227));
    e->setPalette(p);
}

// The largest transition coefficient the dialog accepts.
constexpr double kMaxTransitionCoefficient = 100.0;

// The text of an edit as a typed number; raises the conversion error for text that is no number.
double TypedNumber(const QLineEdit* e) { return TextToFloat(e->text().trimmed().toStdString()); }

// A load in lb or kN from its edit, shown in kips or kN (divisor d): the
// stored load itself while the edit shows the text the dialog wrote for it,
// never that text's rounded number.
double TypedLoad(const QLineEdit* e, double stored, double d) {
    if (ShowsStoredValue(e->text(), stored / d, 10, 2)) return stored;
    return TypedNumber(e) * d;
}

}  // namespace

// ---------------------------------------------------------------------------
// The state a cancelled window puts back
// ---------------------------------------------------------------------------

TPileGroupWindowState TPileGroupWindowState::Capture(const TLateralPileControls& Page) {
    TPileGroupWindowState s;
    s.Rows = PileGroupRows;
    s.Columns = PileGroupColumns;
    s.CapXMin = PileCapXMin;
    s.CapYMin = PileCapYMin;
    s.CapXMax = PileCapXMax;
    s.CapYMax = PileCapYMax;
    s.CapWidth = PileCapWidth;
    s.CapLength = PileCapLength;
    s.SpacingX = PileSpacingX;
    s.SpacingY = PileSpacingY;
    s.UsesEccentricity = GroupUsesEccentricity;
    s.MomentType = GroupMomentType;
    s.EccentricityX = GroupEccentricityX;
    s.EccentricityY = GroupEccentricityY;
    s.MomentX = GroupMomentX;
    s.MomentY = GroupMomentY;
    s.VerticalLoad = GroupVerticalLoad;
    s.HorizontalLoad = GroupHorizontalLoad;
    s.LoadOrientation = GroupLoadOrientation;
    s.TransitionCoefficient = GroupTransitionCoefficient;
    s.TopRotationFixed = PileTopRotationFixed;
    s.Elements = ElementCount;
    s.ResultsPage = PileResultsPage;
    s.AxialDone = GroupAxialDone;
    s.LateralDone = GroupLateralDone;
    s.LateralFailed = GroupLateralFailed;
    s.PageTopFixedChecked = Page.CBPileTopRotationFixed->isChecked();
    s.PageOrientationItem = Page.RGHorizontalLoadOrientation->ItemIndex();
    return s;
}

void TPileGroupWindowState::Restore(const TLateralPileControls& Page, TPageServices& Services) const {
    if (Page.CBPileTopRotationFixed->isChecked() != PageTopFixedChecked)
        platform::SetChecked(*Page.CBPileTopRotationFixed, PageTopFixedChecked,
                             [&Services] { Services.CBPileTopRotationFixedClick(); });
    Page.RGHorizontalLoadOrientation->SetItemIndex(PageOrientationItem);
    PileGroupRows = Rows;
    PileGroupColumns = Columns;
    PileCapXMin = CapXMin;
    PileCapYMin = CapYMin;
    PileCapXMax = CapXMax;
    PileCapYMax = CapYMax;
    PileCapWidth = CapWidth;
    PileCapLength = CapLength;
    PileSpacingX = SpacingX;
    PileSpacingY = SpacingY;
    GroupUsesEccentricity = UsesEccentricity;
    GroupMomentType = MomentType;
    GroupEccentricityX = EccentricityX;
    GroupEccentricityY = EccentricityY;
    GroupMomentX = MomentX;
    GroupMomentY = MomentY;
    GroupVerticalLoad = VerticalLoad;
    GroupHorizontalLoad = HorizontalLoad;
    GroupLoadOrientation = LoadOrientation;
    GroupTransitionCoefficient = TransitionCoefficient;
    PileTopRotationFixed = TopRotationFixed;
    ElementCount = Elements;
    PileResultsPage = ResultsPage;
    GroupAxialDone = AxialDone;
    GroupLateralDone = LateralDone;
    GroupLateralFailed = LateralFailed;
}

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

TFRMPileGroup::TFRMPileGroup(const TLateralPileControls& Page, TPageServices& Services, QWidget* parent)
    : QDialog(parent ? parent : &Services.MainWindow()), Page_(Page), Services_(Services) {
    setObjectName(QStringLiteral("FRMPileGroup"));
    setWindowTitle(QStringLiteral("Define Pile Group Geometry"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);

    MIPIleGroup = new TMathImage(this);
    MIPIleGroup->setObjectName(QStringLiteral("MIPIleGroup"));
    MIPIleGroup->setMinimumSize(300, 300);
    MIPIleGroup->SetBackgroundColor(kWhite);
    layout->addWidget(MIPIleGroup, 1);

    // The inputs in two boxes side by side, the buttons under them.
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(6);
    column->addLayout(boxes);
    layout->addLayout(column);

    // The layout of the group.
    auto* geometry = new QGroupBox(QStringLiteral("PILE GROUP LAYOUT"), this);
    auto* g = new QGridLayout(geometry);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    auto row = [&](int r, const char* caption, QLineEdit*& edit, const char* name, const char* hint, QLabel** unit,
                   const char* unitName) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), geometry), r, 0);
        edit = NewEdit(geometry, name, hint);
        g->addWidget(edit, r, 1);
        if (unit) {
            *unit = NewUnit(geometry, unitName);
            g->addWidget(*unit, r, 2);
        }
    };
    row(0, "PILE ROWS", EDTPileRows, "EDTPileRows", "NUMBER OF HORIZONTAL LINES OF PILES", nullptr, nullptr);
    row(1, "PILE COLUMNS", EDTPileColumns, "EDTPileColumns", "NUMBER OF VERTICAL LINES OF PILES", nullptr, nullptr);
    // The counts take any text: one that is not a whole number is refused in words when the edit is left.
    CBCapDimensions = new QCheckBox(QStringLiteral("DEFINE CAP DIMENSIONS"), geometry);
    CBCapDimensions->setObjectName(QStringLiteral("CBCapDimensions"));
    CBCapDimensions->setChecked(true);
    g->addWidget(CBCapDimensions, 2, 0, 1, 3);
    row(3, "WIDTH (X)", EDTWidth, "EDTWidth", "WIDTH OF THE CAP (SHOWN HERE AS THE HORIZONTAL DIMENSION)", &LBL01,
        "LBL01");
    row(4, "LENGTH (Y)", EDTLength, "EDTLength", "LENGTH OF THE CAP (SHOWN HERE AS THE VERTICAL DIMENSION)", &LBL02,
        "LBL02");
    CBPilesSpacing = new QCheckBox(QStringLiteral("DEFINE PILE SPACING"), geometry);
    CBPilesSpacing->setObjectName(QStringLiteral("CBPilesSpacing"));
    g->addWidget(CBPilesSpacing, 5, 0, 1, 3);
    row(6, "X SPACING", EDTXSpacing, "EDTXSpacing", "SPACING OF PILES IN THE HORIZONTAL DIRECTION (X)", &LBL03, "LBL03");
    row(7, "Y SPACING", EDTYSpacing, "EDTYSpacing", "SPACING OF PILES IN THE VERTICAL DIRECTION (Y)", &LBL04, "LBL04");
    QLabel* diametersX = nullptr;
    QLabel* diametersY = nullptr;
    row(8, "X SPACING", EDTxSpacingD, "EDTxSpacingD",
        "SPACING OF PILES IN THE HORIZONTAL DIRECTION (X) - MEASURED IN PILE DIAMETERS OR WIDTHS", &diametersX, nullptr);
    row(9, "Y SPACING", EDTySpacingD, "EDTySpacingD",
        "SPACING OF PILES IN THE VERTICAL DIRECTION (Y) - MEASURED IN PILE DIAMETERS OR WIDTHS", &diametersY, nullptr);
    diametersX->setText(QStringLiteral("PILE DIAMETERS"));
    diametersY->setText(QStringLiteral("PILE DIAMETERS"));
    row(10, "TRANSITION COEFFICIENT", EDTTransitionCoefficient, "EDTTransitionCoefficient",
        "POWER USED IN THE TRANSITION FUNCTION FROM SINGLE PILE FAILURE TO GROUP BLOCK FAILURE - See Section 6.4.2 of "
        "\"Basis of Calculations\".",
        nullptr, nullptr);
    EnableInput(EDTXSpacing, false);
    EnableInput(EDTYSpacing, false);
    EnableInput(EDTxSpacingD, false);
    EnableInput(EDTySpacingD, false);
    boxes->addWidget(geometry, 0, Qt::AlignTop);

    // The loads.
    auto* loads = new QGroupBox(QStringLiteral("LOADS OF PILE GROUP"), this);
    auto* lg = new QGridLayout(loads);
    lg->setHorizontalSpacing(6);
    lg->setVerticalSpacing(4);
    auto loadRow = [&](int r, const char* caption, QLineEdit*& edit, const char* name, const char* hint, QLabel*& unit,
                       const char* unitName) {
        lg->addWidget(new QLabel(QString::fromLatin1(caption), loads), r, 0);
        edit = NewEdit(loads, name, hint);
        lg->addWidget(edit, r, 1);
        unit = NewUnit(loads, unitName);
        lg->addWidget(unit, r, 2);
    };
    loadRow(0, "Group Vertical Load", EDTGroupVerticalLoad, "EDTGroupVerticalLoad", nullptr, LBL09, "LBL09");
    loadRow(1, "Group Horizontal Load", EDTGroupHorizontalLoad, "EDTGroupHorizontalLoad",
            "APPLIED HORIZONTAL LOAD.  POSITIVE IF DIRECTED TO THE RIGHT", LBL10, "LBL10");
    RGHorizontalLoadOrientation = new platform::TRadioGroup(QStringLiteral("Load Orientation"), loads);
    RGHorizontalLoadOrientation->setObjectName(QStringLiteral("RGHorizontalLoadOrientation"));
    RGHorizontalLoadOrientation->SetItems({QStringLiteral("X Orientation"), QStringLiteral("Y Orientation")});
    RGHorizontalLoadOrientation->SetColumns(2);
    RGHorizontalLoadOrientation->SetItemIndex(0);
    lg->addWidget(RGHorizontalLoadOrientation, 2, 0, 1, 3);
    RGTypeOfMoment = new platform::TRadioGroup(QStringLiteral("Type of Eccentricity"), loads);
    RGTypeOfMoment->setObjectName(QStringLiteral("RGTypeOfMoment"));
    RGTypeOfMoment->SetItems({QStringLiteral("Constant Eccentricity"), QStringLiteral("Constant Moment")});
    RGTypeOfMoment->SetColumns(2);
    RGTypeOfMoment->SetItemIndex(0);
    lg->addWidget(RGTypeOfMoment, 3, 0, 1, 3);
    loadRow(4, "Eccentricity in X", EDTEccentricityX, "EDTEccentricityX",
            "ECCENTRICITY OF VERTICAL LOAD IN THE HORIZONTAL (X) DIRECTION", LBL05, "LBL05");
    loadRow(5, "Eccentricity in Y", EDTEccentricityY, "EDTEccentricityY",
            "ECCENTRICITY OF VERTICAL LOAD IN THE VERTICAL (Y) DIRECTION", LBL06, "LBL06");
    loadRow(6, "Moment about Y Axis", EDTMomentY, "EDTMomentY", "MOMENT APPLIED AT THE CAP ABOUT THE Y AXIS", LBL07,
            "LBL07");
    loadRow(7, "Moment about X Axis", EDTMomentX, "EDTMomentX", "MOMENT APPLIED AT THE CAP ABOUT THE X AXIS", LBL08,
            "LBL08");
    EnableInput(EDTMomentX, false);
    EnableInput(EDTMomentY, false);
    CBPileTopFixed = new QCheckBox(QStringLiteral("Top of Pile Fixed to Rotation"), loads);
    CBPileTopFixed->setObjectName(QStringLiteral("CBPileTopFixed"));
    lg->addWidget(CBPileTopFixed, 8, 0, 1, 3);
    boxes->addWidget(loads, 0, Qt::AlignTop);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    column->addLayout(buttons);

    // The analyses and Cancel.
    const QString runHint = QStringLiteral("THIS BUTTON MUST BE PRESSED TO UPDATE ALLOWED BEARING PRESSURES");
    BBTNPileAxialDesign = new QPushButton(QStringLiteral("AXIAL PILE GROUP CAPACITY"), this);
    BBTNPileAxialDesign->setObjectName(QStringLiteral("BBTNPileAxialDesign"));
    BBTNTransversePileDesign = new QPushButton(QStringLiteral("LATERAL PILE GROUP CAPACITY"), this);
    BBTNTransversePileDesign->setObjectName(QStringLiteral("BBTNTransversePileDesign"));
    for (QPushButton* b : {BBTNPileAxialDesign, BBTNTransversePileDesign}) {
        SetControlHint(b, runHint);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setMinimumHeight(32);
        b->setAutoDefault(false);
        buttons->addWidget(b, 1);
    }
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    platform::SetButtonKind(*BitBtn1, platform::TModalResult::Cancel, *this);
    BitBtn1->setMinimumHeight(32);
    buttons->addWidget(BitBtn1);

    // Handlers.
    using platform::ConnectClick;
    using platform::ConnectUserEdit;
    for (QLineEdit* e : {EDTPileRows, EDTPileColumns, EDTTransitionCoefficient, EDTEccentricityX, EDTEccentricityY,
                         EDTMomentX, EDTMomentY, EDTGroupVerticalLoad, EDTGroupHorizontalLoad})
        ConnectUserEdit(*e, this, [this] { InputChange(); });
    for (QLineEdit* e : {EDTWidth, EDTLength}) ConnectUserEdit(*e, this, [this] { EDTWidthChange(); });
    for (QLineEdit* e : {EDTXSpacing, EDTYSpacing}) ConnectUserEdit(*e, this, [this] { EDTXSpacingChange(); });
    for (QLineEdit* e : {EDTPileRows, EDTPileColumns, EDTWidth, EDTLength, EDTXSpacing, EDTYSpacing, EDTEccentricityX,
                         EDTEccentricityY, EDTMomentX, EDTMomentY})
        connect(e, &QLineEdit::editingFinished, this, platform::Guarded([this] { EditExit(); }));
    ConnectClick(*CBCapDimensions, this, [this] { CBCapDimensionsClick(); });
    ConnectClick(*CBPilesSpacing, this, [this] { CBPilesSpacingClick(); });
    ConnectClick(*CBPileTopFixed, this, [this] { CBPileTopFixedClick(); });
    platform::ConnectUserRadioClick(*RGTypeOfMoment, this, [this] { RGTypeOfMomentClick(); });
    platform::ConnectUserRadioClick(*RGHorizontalLoadOrientation, this, [this] { RGHorizontalLoadOrientationClick(); });
    ConnectClick(*BBTNPileAxialDesign, this, [this] { BBTNPileAxialDesignClick(); });
    ConnectClick(*BBTNTransversePileDesign, this, [this] { BBTNTransversePileDesignClick(); });
    // Enter in the geometry and eccentricity edits runs the axial group analysis.
    for (QLineEdit* e : {EDTPileRows, EDTTransitionCoefficient, EDTPileColumns, EDTWidth, EDTLength, EDTXSpacing,
                         EDTYSpacing, EDTxSpacingD, EDTySpacingD, EDTEccentricityX, EDTEccentricityY, EDTMomentX,
                         EDTMomentY})
        connect(e, &QLineEdit::returnPressed, this, platform::Guarded([this] { BBTNPileAxialDesignClick(); }));
    // The plan follows the drawing control's size.
    MIPIleGroup->OnResize = [this] {
        if (!bFormStarting && fValidationMessage.isEmpty()) DrawPlan();
    };

    platform::InstallHelpKey(*this, [this] { return Services_.HelpCollection(); }, [] { return kHelpContext; });
    // The design size where the screen has room for it and its title bar,
    // else as large as the work area allows.
    window_look::FitOnWorkArea(*this, QSize(kDesignWidth, kDesignHeight));
    ElasticForm1 = new TElasticForm(this);
    ElasticForm1->SetDesignSize(QSize(kDesignWidth, kDesignHeight));
    ElasticForm1->OnAfterResize = [this] { platform::Guard([this] { ElasticForm1AfterResize(); }); };
    FormCreate();
}

TFRMPileGroup::~TFRMPileGroup() { platform::QuietenForDestruction(*this); }

void TFRMPileGroup::FormCreate() {
    const double d = ForceDivisor();
    bFormStarting = true;
    EDTWidth->setText(Fixed(PileCapXMax - PileCapXMin, 10, 2));
    EDTLength->setText(Fixed(PileCapYMax - PileCapYMin, 10, 2));
    EDTPileRows->setText(QString::number(PileGroupRows));
    EDTPileColumns->setText(QString::number(PileGroupColumns));
    EDTXSpacing->setText(Fixed(PileSpacingX, 10, 2));
    EDTYSpacing->setText(Fixed(PileSpacingY, 10, 2));
    CBCapDimensions->setChecked(PileCapDimensionsDefined);
    CBPilesSpacing->setChecked(!PileCapDimensionsDefined);
    EnableInput(EDTWidth, PileCapDimensionsDefined);
    EnableInput(EDTLength, PileCapDimensionsDefined);
    EnableInput(EDTXSpacing, !PileCapDimensionsDefined);
    EnableInput(EDTYSpacing, !PileCapDimensionsDefined);
    EDTEccentricityX->setText(Fixed(GroupEccentricityX, 10, 2));
    EDTEccentricityY->setText(Fixed(GroupEccentricityY, 10, 2));
    EDTMomentX->setText(Fixed(GroupMomentX, 10, 2));
    EDTMomentY->setText(Fixed(GroupMomentY, 10, 2));
    RGTypeOfMoment->SetItemIndex(GroupUsesEccentricity ? 0 : 1);
    EnableInput(EDTEccentricityX, GroupUsesEccentricity);
    EnableInput(EDTEccentricityY, GroupUsesEccentricity);
    EnableInput(EDTMomentX, !GroupUsesEccentricity);
    EnableInput(EDTMomentY, !GroupUsesEccentricity);
    EDTGroupHorizontalLoad->setText(Fixed(GroupHorizontalLoad / d, 10, 2));
    EDTGroupVerticalLoad->setText(Fixed(GroupVerticalLoad / d, 10, 2));
    CBPileTopFixed->setChecked(Page_.CBPileTopRotationFixed->isChecked());
    RGHorizontalLoadOrientation->SetItemIndex(static_cast<int>(GroupLoadOrientation));
    EDTTransitionCoefficient->setText(Fixed(GroupTransitionCoefficient, 10, 3));
    bFormStarting = false;
}

// ---------------------------------------------------------------------------
// The redraw
// ---------------------------------------------------------------------------

void TFRMPileGroup::ElasticForm1AfterResize() {
    if (bFormStarting) return;
    const QString length = Q(LengthUnitLabel());
    for (QLabel* l : {LBL01, LBL02, LBL03, LBL04, LBL05, LBL06}) l->setText(length);
    LBL07->setText(Q(MomentUnitLabel()));
    LBL08->setText(Q(MomentUnitLabel()));
    LBL09->setText(Q(ForceUnitLabel()));
    LBL10->setText(Q(ForceUnitLabel()));
    if (UnitSystem != 0 && UnitSystem != 1)
        RaiseProgramError("Error 10002 - Please Report this Error to Zelkor Engineering");

    // The inputs, each over the value in use: a refused one keeps that value.
    TPileGroupGeometry current;
    current.Rows = PileGroupRows;
    current.Columns = PileGroupColumns;
    current.CapDimensions = CBCapDimensions->isChecked();
    current.CapWidth = PileCapWidth;
    current.CapLength = PileCapLength;
    current.SpacingX = PileSpacingX;
    current.SpacingY = PileSpacingY;
    current.UsesEccentricity = RGTypeOfMoment->ItemIndex() == 0;
    current.EccentricityX = GroupEccentricityX;
    current.EccentricityY = GroupEccentricityY;
    current.MomentX = GroupMomentX;
    current.MomentY = GroupMomentY;
    // Every edit's text, trimmed; the reading takes those of the cap or the
    // spacings and of the eccentricities or the moments in force.
    // An edit the user has not typed into since the dialog wrote it (the
    // spacings derived from the cap show one decimal) gives no text, so the
    // value in use is read as it stands, never its rounded text.
    const auto texts = GatherFieldTexts<TPileGroupField>([this](TPileGroupField field) -> std::optional<std::string> {
        const QLineEdit* e = this->*kPileGroupFieldEdits[field];
        if (!e->isModified()) return std::nullopt;
        return e->text().trimmed().toStdString();
    });
    const TPileGroupReading reading = ReadPileGroupGeometry(current, texts, PileWidth, UnitSystem);
    const TPileGroupGeometry& G = reading.Geometry;
    PileGroupRows = G.Rows;
    PileGroupColumns = G.Columns;
    PileCapWidth = G.CapWidth;
    PileCapLength = G.CapLength;
    PileSpacingX = G.SpacingX;
    PileSpacingY = G.SpacingY;
    GroupEccentricityX = G.EccentricityX;
    GroupEccentricityY = G.EccentricityY;
    GroupMomentX = G.MomentX;
    GroupMomentY = G.MomentY;
    const QString message = Q(reading.Message);
    if (message != fValidationMessage) fRefusalShown = false;
    fValidationMessage = message;
    // The geometry passed when the refusal came from the loads' eccentricities or moments.
    const bool geometryRead = reading.GeometryPassed;
    if (geometryRead) {
        PileCapXMin = 0.0;
        PileCapYMin = 0.0;
        PileCapXMax = PileCapXMin + G.CapWidth;
        PileCapYMax = PileCapYMin + G.CapLength;
        const double B = PileWidth;
        if (G.CapDimensions) {
            // The spacings derived from the cap; a single line has none to show.
            if (G.Columns >= 2) {
                EDTXSpacing->setText(Fixed(G.SpacingX, 10, 1));
                EDTxSpacingD->setText(Fixed(G.SpacingX / B, 10, 1));
            } else {
                EDTXSpacing->clear();
                EDTxSpacingD->clear();
            }
            if (G.Rows >= 2) {
                EDTYSpacing->setText(Fixed(G.SpacingY, 10, 1));
                EDTySpacingD->setText(Fixed(G.SpacingY / B, 10, 1));
            } else {
                EDTYSpacing->clear();
                EDTySpacingD->clear();
            }
        } else {
            EDTxSpacingD->setText(Fixed(G.SpacingX / B, 10, 1));
            EDTySpacingD->setText(Fixed(G.SpacingY / B, 10, 1));
            EDTWidth->setText(Fixed(G.CapWidth, 10, 2));
            EDTLength->setText(Fixed(G.CapLength, 10, 2));
        }
        DrawPlan();
    }
}

void TFRMPileGroup::EditExit() {
    if (bFormStarting) return;
    ElasticForm1AfterResize();
    if (fValidationMessage.isEmpty() || fRefusalShown) return;
    fRefusalShown = true;
    platform::ShowErrorMessage(fValidationMessage);
}

void TFRMPileGroup::DrawPlan() {
    TPileGroupGeometry G;
    G.Rows = PileGroupRows;
    G.Columns = PileGroupColumns;
    G.CapDimensions = CBCapDimensions->isChecked();
    G.CapWidth = PileCapXMax - PileCapXMin;
    G.CapLength = PileCapYMax - PileCapYMin;
    G.SpacingX = PileSpacingX;
    G.SpacingY = PileSpacingY;
    const double W = G.CapWidth;
    const double L = G.CapLength;
    TMathImage& mi = *MIPIleGroup;
    mi.SetAxesOn(true);
    // A cap without size is drawn in a window of one unit.
    const double spanX = W > 0.0 ? W : 1.0;
    const double spanY = L > 0.0 ? L : 1.0;
    double x1 = PileCapXMin - kDrawingMargin * spanX, x2 = PileCapXMax + kDrawingMargin * spanX;
    double y1 = PileCapYMin - kDrawingMargin * spanY, y2 = PileCapYMax + kDrawingMargin * spanY;
    const QRect plot = mi.PlotArea();
    const double h = plot.height(), w = plot.width();
    // The same scale on both axes: the window grows to the right or upwards.
    if (y2 - y1 <= (x2 - x1) * h / w)
        y2 = y1 + (x2 - x1) * h / w;
    else
        x2 = x1 + (y2 - y1) * w / h;
    mi.LockUpdate();
    mi.SetBackgroundColor(kWhite);
    mi.Clear();
    mi.SetWorld(x1, y1, x2, y2);
    mi.SetPenColor(kBlack);
    mi.SetPenWidth(4);
    mi.SetPenStyle(Qt::SolidLine);
    mi.SetBrushColor(kCapColour);
    mi.SetBrushStyle(Qt::SolidPattern);
    mi.DrawRectangle(PileCapXMin, PileCapYMin, PileCapXMax, PileCapYMax);
    mi.DrawAxes(QStringLiteral("x"), QStringLiteral("y"), false, kBlack, kBlack);
    mi.SetBrushColor(kBlack);
    const double B = PileWidth;
    const double t = PileWallThicknessInLengthUnit(std::fabs(PileWallThickness), UnitSystem);
    for (int j = 0; j < G.Columns; ++j) {
        for (int i = 0; i < G.Rows; ++i) {
            const double px = PileCapXMin + PileGroupCentreX(G, j) - B / 2.0;
            const double py = PileCapYMin + PileGroupCentreY(G, i) - B / 2.0;
            switch (PileShape) {
                case TPileShape::Square: mi.DrawRectangle(px, py, px + B, py + B); break;
                case TPileShape::Pipe: DrawPipe(mi, px, py, px + B, py + B, std::min(t, B / 2.0), kCapColour); break;
                case TPileShape::HP: DrawHPx(mi, px, py, px + B, py + B); break;
                case TPileShape::Cylindrical:
                case TPileShape::Other: mi.DrawEllipse(px, py, px + B, py + B); break;
                default: break;  // a helical pile is not drawn in plan
            }
        }
    }
    mi.SetBrushColor(kWhite);
    mi.UnLockUpdate();
}

// ---------------------------------------------------------------------------
// Group section properties
// ---------------------------------------------------------------------------

double TFRMPileGroup::GroupInertiaX() const { return ::GroupInertiaX(CurrentPileGroupSection()); }
double TFRMPileGroup::GroupInertiaY() const { return ::GroupInertiaY(CurrentPileGroupSection()); }
double TFRMPileGroup::GroupPolarInertia() const { return ::GroupPolarInertia(CurrentPileGroupSection()); }
double TFRMPileGroup::GroupPileArea() const { return ::GroupPileArea(CurrentPileGroupSection()); }

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void TFRMPileGroup::WithdrawGroupResults() {
    if (bFormStarting) return;
    Services_.HideGroupTabs();
}

// A key in an edit: the results go, and the text is read and judged when the
// edit is left or a run starts, never half-typed ("0" on the way to "0.5").
void TFRMPileGroup::InputChange() {
    if (bFormStarting) return;
    WithdrawGroupResults();
    fRefusalShown = false;
}

void TFRMPileGroup::EDTWidthChange() {
    if (CBCapDimensions->isChecked()) InputChange();
}

void TFRMPileGroup::EDTXSpacingChange() {
    if (CBPilesSpacing->isChecked()) InputChange();
}

void TFRMPileGroup::CBCapDimensionsClick() {
    CBPilesSpacing->setChecked(!CBCapDimensions->isChecked());
    const bool cap = CBCapDimensions->isChecked();
    EnableInput(EDTWidth, cap);
    EnableInput(EDTLength, cap);
    EnableInput(EDTXSpacing, !cap);
    EnableInput(EDTYSpacing, !cap);
    EnableInput(EDTxSpacingD, false);
    EnableInput(EDTySpacingD, false);
}

void TFRMPileGroup::CBPilesSpacingClick() {
    CBCapDimensions->setChecked(!CBPilesSpacing->isChecked());
    CBCapDimensionsClick();
}

void TFRMPileGroup::RGTypeOfMomentClick() {
    const bool eccentricity = RGTypeOfMoment->ItemIndex() == 0;
    EnableInput(EDTMomentX, !eccentricity);
    EnableInput(EDTMomentY, !eccentricity);
    EnableInput(EDTEccentricityX, eccentricity);
    EnableInput(EDTEccentricityY, eccentricity);
    GroupUsesEccentricity = eccentricity;
    WithdrawGroupResults();
    ElasticForm1AfterResize();
}

void TFRMPileGroup::RGHorizontalLoadOrientationClick() {
    GroupLoadOrientation = static_cast<TTransverseDirection>(std::clamp(RGHorizontalLoadOrientation->ItemIndex(), 0, 1));
    // One orientation for the group and the single pile: the lateral
    // sub-page shows it too, so that its run keeps it.
    Page_.RGHorizontalLoadOrientation->SetItemIndex(static_cast<int>(GroupLoadOrientation));
    WithdrawGroupResults();
}

void TFRMPileGroup::CBPileTopFixedClick() {
    platform::SetChecked(*Page_.CBPileTopRotationFixed, CBPileTopFixed->isChecked(),
                         [this] { Services_.CBPileTopRotationFixedClick(); });
    WithdrawGroupResults();
    ElasticForm1AfterResize();
}

// ---------------------------------------------------------------------------
// The analyses
// ---------------------------------------------------------------------------

bool TFRMPileGroup::AnalysisAllowed() {
    if (PileShape == TPileShape::Helical) {
        platform::ShowErrorMessage(QString::fromLatin1(kHelicalGroupMessage));
        return false;
    }
    // The geometry in the program state is the last valid one, not what the
    // dialog shows: the run waits until the refused input is mended.
    if (!fValidationMessage.isEmpty()) {
        fRefusalShown = true;
        platform::ShowErrorMessage(fValidationMessage);
        return false;
    }
    return true;
}

void TFRMPileGroup::ReadGroupLoads(bool ZeroHorizontalAllowed) {
    const double d = ForceDivisor();
    const double vertical = TypedLoad(EDTGroupVerticalLoad, GroupVerticalLoad, d);
    const double horizontal = TypedLoad(EDTGroupHorizontalLoad, GroupHorizontalLoad, d);
    if (vertical < 0.0) RaiseProgramError("GROUP VERTICAL LOAD MUST BE A POSITIVE NUMBER (COMPRESSION)");
    if (horizontal < 0.0 || (!ZeroHorizontalAllowed && horizontal == 0.0))
        RaiseProgramError("GROUP HORIZONTAL LOAD MUST BE A POSITIVE NUMBER");
    if (!(vertical / d <= MaxGroupLoad) || !(horizontal / d <= MaxGroupLoad))
        RaiseProgramError("THE LOADS OF THE PILE GROUP MUST NOT EXCEED " + FloatToTextFixed(MaxGroupLoad, 10, 0) + " " +
                          ForceUnitLabel());
    GroupVerticalLoad = vertical;
    GroupHorizontalLoad = horizontal;
    GroupLoadOrientation = static_cast<TTransverseDirection>(std::clamp(RGHorizontalLoadOrientation->ItemIndex(), 0, 1));
    GroupMomentType = static_cast<uint8_t>(RGTypeOfMoment->ItemIndex() == 1 ? 1 : 0);
    GroupUsesEccentricity = GroupMomentType == 0;
    CheckPileGroupCount(PileGroupRows, PileGroupColumns);
}

void TFRMPileGroup::BBTNPileAxialDesignClick() {
    ElasticForm1AfterResize();
    if (!AnalysisAllowed()) return;
    Services_.BBTNPileAxialDesignClick();
    PileResultsPage = 2;
    if (!Services_.AxialPileDesignStands()) return;  // the single-pile design refused its inputs and said why
    ReadGroupLoads(true);
    // A refused coefficient is never stored: the dialog keeps showing it until it is mended.
    double k = 0.0;
    if (!TryTextToFloat(NormalizeDecimalSeparator(EDTTransitionCoefficient->text().trimmed().toStdString()), k) ||
        !(k > 0.0) || !(k <= kMaxTransitionCoefficient))
        RaiseProgramError("TRANSITION COEFFICIENT MUST BE A POSITIVE REAL NUMBER");
    GroupTransitionCoefficient = k;
    Services_.RunAxialPileGroupAnalysis();
    accept();
    Services_.PlotAxialPileGroup();
}

void TFRMPileGroup::BBTNTransversePileDesignClick() {
    ElasticForm1AfterResize();
    if (!AnalysisAllowed()) return;
    GroupLateralFailed = false;
    PileResultsPage = 3;
    if (!Services_.AxialPileDesignStands()) Services_.BBTNPileAxialDesignClick();
    PileResultsPage = 3;
    if (!Services_.AxialPileDesignStands()) return;
    ReadGroupLoads(false);
    std::string failure;
    {
        TFRMSolverProgress progress(this);
        progress.LBLLengthUnits->setText(Q(LengthUnitLabel()));
        progress.show();
        QApplication::processEvents();
        failure = Services_.RunLateralPileGroupAnalysis(progress);
    }
    accept();
    if (!failure.empty()) platform::ShowErrorMessage(Q(failure));
}

// ---------------------------------------------------------------------------
// Progress window
// ---------------------------------------------------------------------------

TFRMSolverProgress::TFRMSolverProgress(QWidget* owner) : QDialog(owner, Qt::Tool) {
    setObjectName(QStringLiteral("FRMSolverProgress"));
    setWindowTitle(QStringLiteral("Progress of Solution"));
    setModal(false);
    auto* l = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("CURRENTLY SOLVING PILE GROUP OF LENGTH"), this);
    auto* row = new QHBoxLayout;
    LBLPileLength = new QLabel(this);
    LBLPileLength->setObjectName(QStringLiteral("LBLPileLength"));
    LBLLengthUnits = new QLabel(this);
    LBLLengthUnits->setObjectName(QStringLiteral("LBLLengthUnits"));
    row->addWidget(caption);
    row->addWidget(LBLPileLength);
    row->addWidget(LBLLengthUnits);
    row->addStretch(1);
    l->addLayout(row);
    PGGroupSolutionProgress = new QProgressBar(this);
    PGGroupSolutionProgress->setObjectName(QStringLiteral("PGGroupSolutionProgress"));
    PGGroupSolutionProgress->setRange(0, 100);
    PGGroupSolutionProgress->setValue(0);
    l->addWidget(PGGroupSolutionProgress);
    resize(420, 90);
}
