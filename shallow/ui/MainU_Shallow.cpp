// The Shallow Bearing Capacity page of the main window: its inputs, the
// footing design run with its grid, chart and result file, the settlement
// table and chart, and the right click that selects a footing.
#include "shallow/ui/ShallowPageControls.h"

#include "app/GridColumns.h"
#include "app/InputText.h"
#include "app/PageServices.h"
#include "app/ResultFileCommands.h"
#include "app/UiText.h"
#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "model/SoilProfile.h"
#include "platform/ControlHelpers.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/PageControls.h"
#include "platform/LineChart.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "shallow/FootingDesignInputs.h"
#include "shallow/FootingDesignRun.h"
#include "shallow/ui/FootingStructuralDesignU.h"
#include "shallow/ui/OverburdenU.h"

#include <QAction>
#include <QSignalBlocker>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>

namespace {

using ui_text::Fixed;
using ui_text::Normalized;
using ui_text::Plain;
using ui_text::Q;

const std::uint32_t kWindowColour = 0xFFFFFF;
const QColor k3DLight(227, 227, 227);  // the colour of a disabled input
// The page's number edits: at most 72 pixels wide.
const platform::TEditLook kEditLook{72};
// The result grids select whole rows; the pointer over them is not tracked.
constexpr TStringGrid::TGridOptions kResultGridOptions =
    platform::kGridLines | TStringGrid::goRangeSelect | TStringGrid::goRowSelect;

using platform::NewLabel;

using platform::NewGroup;

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(checked);
    c->setMouseTracking(true);
    return c;
}

// An edit that accepts input is white, one that does not is drawn in the
// light 3-D colour.
void SetInputColour(QLineEdit* e, bool enabled) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, enabled ? QColor(QRgb(kWindowColour)) : k3DLight);
    e->setPalette(p);
}

// A small copy of the overburden picture for the button that opens it.
QIcon OverburdenIcon() {
    QPixmap pm(112, 46);
    pm.fill(Qt::white);
    QPainter p(&pm);
    TOverburdenPicture::Draw(p, QRectF(0, 0, 112, 46));
    return QIcon(pm);
}

// A depth with a single footing has no line to draw: its footing is shown
// as a marker.
void MarkLoneFooting(TLineSeries& Series) { Series.SetPointerVisible(Series.Count() == 1); }

// The column of the page's inputs: as wide as its inputs need (with room for
// the vertical scroll bar), following their size when fonts change, and
// scrolling only vertically, with its scroll bar shown when it scrolls.
class TInputColumn : public QScrollArea {
public:
    explicit TInputColumn(QWidget* parent) : QScrollArea(parent) {
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setFrameShape(QFrame::NoFrame);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    void SetColumn(QWidget* column) {
        setWidget(column);
        column->installEventFilter(this);
    }
    QSize sizeHint() const override {
        const QWidget* w = widget();
        if (!w) return QScrollArea::sizeHint();
        const int width = std::max(w->sizeHint().width(), w->minimumSizeHint().width()) +
                          verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        return {width, std::min(w->sizeHint().height(), 400)};
    }
    QSize minimumSizeHint() const override { return {sizeHint().width(), 100}; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The inputs asked for another size (a font or a text changed).
        if (watched == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, e);
    }
};

// The edit of each field the design reads.
using C = TShallowPageControls;
constexpr TFieldTable<TShallowField, QLineEdit* C::*> kShallowFieldEdits({
    {TShallowField::FactorOfSafety, &C::EDTFS},
    {TShallowField::MaxSettlement, &C::EDTMaxSettlement},
    {TShallowField::AllowedPressure, &C::EDTMaxAllowedPressure},
    {TShallowField::MinDepth, &C::EDTMinDepth},
    {TShallowField::MaxDepth, &C::EDTMaxDepth},
    {TShallowField::Overburden, &C::EDTOverburdenThickness},
    {TShallowField::MinWidth, &C::EDTMinFootWidth},
    {TShallowField::MaxWidth, &C::EDTMaxFootWidth},
    {TShallowField::LBRatio, &C::EDTLBRatio},
    {TShallowField::InclinationB, &C::EDTLoadInclinationB},
    {TShallowField::InclinationL, &C::EDTLoadInclinationL},
    {TShallowField::EccentricityB, &C::EDTLoadEccentricityB},
    {TShallowField::EccentricityL, &C::EDTLoadEccentricityL},
});

// The text an edit of the design shows.
std::string FieldText(const TShallowPageControls& Page, TShallowField Field) {
    return (Page.*kShallowFieldEdits[Field])->text().toStdString();
}

// The text of an edit that shows a stored input: none while the edit still
// shows the text the program wrote for it (two or three decimals, as a unit
// switch writes them), so the stored value stays; else the text as typed.
std::optional<std::string> StoredOrTypedText(const QLineEdit* e, double stored) {
    const QString text = e->text();
    if (ShowsStoredValue(text, stored, 6, 2) || ShowsStoredValue(text, stored, 6, 3)) return std::nullopt;
    return text.toStdString();
}

// The edits that show a stored input, with that input.
const std::pair<TShallowField, double*> kStoredShallowFields[] = {
    {TShallowField::MaxSettlement, &MaxAllowedSettlement},
    {TShallowField::MinDepth, &MinFootingDepth},
    {TShallowField::MaxDepth, &MaxFootingDepth},
    {TShallowField::Overburden, &OverburdenThickness},
    {TShallowField::MinWidth, &MinFootingWidth},
    {TShallowField::MaxWidth, &MaxFootingWidth},
    {TShallowField::EccentricityB, &LoadEccentricityB},
    {TShallowField::EccentricityL, &LoadEccentricityL},
};

// The texts of the edits the design reads, by field.
TFieldTexts<TShallowField> ShallowFieldTexts(const TShallowPageControls& Page) {
    TFieldTexts<TShallowField> texts =
        GatherFieldTexts<TShallowField>([&Page](TShallowField field) { return FieldText(Page, field); });
    for (const auto& [field, value] : kStoredShallowFields)
        texts[field] = StoredOrTypedText(Page.*kShallowFieldEdits[field], *value);
    // The factor of safety is shown with one decimal: while the edit shows
    // the program's text of the factor in force, untouched since, the run
    // takes the factor itself.
    if (!Page.EDTFS->isModified())
        texts[TShallowField::FactorOfSafety] = StoredOrTyped(Page.EDTFS->text(), ShallowFoundationFS, 3, 1).toStdString();
    return texts;
}

// The number an edit's text gives, read as the design reads it.
std::optional<double> TypedNumber(const std::string& text) {
    double v = 0.0;
    if (!TryTextToFloat(StripWhitespace(text), v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction of the page
// ---------------------------------------------------------------------------

void TShallowPage::BuildShallowPage() {
    // The unit-free defaults of the design input; the ranges and the
    // settlement limit are written by unit system with the other pages' inputs.
    const TFootingDesignInput defaults = DefaultFootingDesignInput(0);
    auto* page = new QHBoxLayout(TSShallowBC);
    page->setContentsMargins(4, 6, 4, 4);
    page->setSpacing(6);

    // --- the inputs, in a column that scrolls when the window is small ------------------
    auto* scroll = new TInputColumn(TSShallowBC);
    scroll->setObjectName(QStringLiteral("ShallowInputs"));
    Panel10 = new QWidget(scroll);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    auto* column = new QVBoxLayout(Panel10);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(4);

    QGridLayout* g = nullptr;
    auto* range = NewGroup(Panel10, "RANGE OF FOOTINGS", g);
    auto addRange = [&](int row, const char* caption, QLineEdit*& edit, const char* name, const char* text,
                        const char* hint, QLabel*& unit, const char* unitName) {
        g->addWidget(NewLabel(range, nullptr, QString::fromLatin1(caption)), row, 0);
        edit = platform::NewEdit(range, name, QString::fromLatin1(text), hint, SetControlHint, kEditLook);
        g->addWidget(edit, row, 1);
        unit = NewLabel(range, unitName);
        unit->setMinimumWidth(28);
        g->addWidget(unit, row, 2);
    };
    addRange(0, "Minimum Depth of Embedment", EDTMinDepth, "EDTMinDepth", "3",
             "DEFINE THE RANGE OF DEPTH OF EMBEDMENT", LBL02, "LBL02");
    addRange(1, "Maximum Depth of Embedment", EDTMaxDepth, "EDTMaxDepth", "5",
             "DEFINE THE RANGE OF DEPTH OF EMBEDMENT", LBL03, "LBL03");
    addRange(2, "Minimum Footing Width", EDTMinFootWidth, "EDTMinFootWidth", "3", "DEFINE THE RANGE OF FOOTING WIDTH",
             LBL04, "LBL04");
    addRange(3, "Maximum Footing Width", EDTMaxFootWidth, "EDTMaxFootWidth", "6", "DEFINE THE RANGE OF FOOTING WIDTH",
             LBL05, "LBL05");
    column->addWidget(range);

    // Shape, with the L/B ratio of a rectangular footing beside it.
    auto* shapeRow = new QHBoxLayout;
    RGFootingShape = new platform::TRadioGroup(QStringLiteral("Footing Shape"), Panel10);
    RGFootingShape->setObjectName(QStringLiteral("RGFootingShape"));
    RGFootingShape->SetItems(
        {QStringLiteral("Square Footing"), QStringLiteral("Rectangular Footing"), QStringLiteral("Long Footing")});
    RGFootingShape->SetItemIndex(0);
    shapeRow->addWidget(RGFootingShape, 1);
    auto* rect = NewGroup(Panel10, "FOOTING SHAPE", g);
    g->addWidget(NewLabel(rect, nullptr, QStringLiteral("RECTANGULAR")), 0, 0);
    g->addWidget(NewLabel(rect, nullptr, QStringLiteral("L/B RATIO")), 1, 0);
    EDTLBRatio = platform::NewEdit(rect, "EDTLBRatio", QString(), "LENGTH OVER WIDTH RATIO OF FOOTING", SetControlHint,
                                   kEditLook);
    EDTLBRatio->setText(Plain(defaults.LBRatio));
    EDTLBRatio->setMaximumWidth(60);
    EDTLBRatio->setEnabled(false);
    SetInputColour(EDTLBRatio, false);
    g->addWidget(EDTLBRatio, 2, 0);
    shapeRow->addWidget(rect);
    column->addLayout(shapeRow);

    auto* incl = NewGroup(Panel10, "LOAD INCLICATION", g);
    g->addWidget(NewLabel(incl, nullptr, QStringLiteral("ANGLE IN B (DEGREES)")), 0, 0);
    EDTLoadInclinationB =
        platform::NewEdit(incl, "EDTLoadInclinationB", QStringLiteral("0"),
                          "DEFINE THE ANGLE OF FOOTING LOAD INCLINATION IN THE SHORT DIRECTION OF THE FOOTING "
                          "IN DEGREES",
                          SetControlHint, kEditLook);
    g->addWidget(EDTLoadInclinationB, 0, 1);
    g->addWidget(NewLabel(incl, nullptr, QStringLiteral("ANGLE IN L (DEGREES)")), 1, 0);
    EDTLoadInclinationL =
        platform::NewEdit(incl, "EDTLoadInclinationL", QStringLiteral("0"),
                          "DEFINE THE ANGLE OF FOOTING LOAD INCLINATION IN THE LONG DIRECTION OF THE FOOTING "
                          "IN DEGREES",
                          SetControlHint, kEditLook);
    g->addWidget(EDTLoadInclinationL, 1, 1);
    column->addWidget(incl);

    auto* ecc = NewGroup(Panel10, "LOAD ECCENTRICITY", g);
    LBLEccentricityB = NewLabel(ecc, "LBLEccentricityB");
    g->addWidget(LBLEccentricityB, 0, 0);
    EDTLoadEccentricityB =
        platform::NewEdit(ecc, "EDTLoadEccentricityB", QStringLiteral("0"),
                          "DEFINE THE LOAD ECCENTRICITY IN THE SHORT DIRECTION OF THE FOOTING (TYPICALLY M/P)",
                          SetControlHint, kEditLook);
    g->addWidget(EDTLoadEccentricityB, 0, 1);
    LBLEccentricityL = NewLabel(ecc, "LBLEccentricityL");
    g->addWidget(LBLEccentricityL, 1, 0);
    EDTLoadEccentricityL = platform::NewEdit(
        ecc, "EDTLoadEccentricityL", QStringLiteral("0"),
        "DEFINE THE LOAD ECCENTRICITY IN THE LONG DIRECTION OF THE FOOTING (TYPICALLY M/P)", SetControlHint, kEditLook);
    g->addWidget(EDTLoadEccentricityL, 1, 1);
    column->addWidget(ecc);

    auto* criteria = NewGroup(Panel10, "DESIGN CRITERIA", g);
    CBFactorOfSafety = NewCheck(criteria, "CBFactorOfSafety", "FACTOR OF SAFETY", defaults.FactorOfSafetyOn);
    g->addWidget(CBFactorOfSafety, 0, 0);
    EDTFS =
        platform::NewEdit(criteria, "EDTFS", QString(), "FACTOR OF SAFETY OF FOOTING.  COMMONLY 3 FOR SHALLOW FOOTINGS",
                          SetControlHint, kEditLook);
    EDTFS->setText(Plain(defaults.FactorOfSafety));
    g->addWidget(EDTFS, 0, 1);
    CBMaxAllowedSettlement = NewCheck(criteria, "CBMaxAllowedSettlement", "MAX ALLOWED SETTLEMENT", true);
    g->addWidget(CBMaxAllowedSettlement, 1, 0);
    EDTMaxSettlement =
        platform::NewEdit(criteria, "EDTMaxSettlement", QStringLiteral("1"),
                          "DEFINE MAXIMUM ALLOWED SETTLEMENT OR LEAVE BLANC IF YOU DO NOT HAVE SUCH RESTRICTION",
                          SetControlHint, kEditLook);
    g->addWidget(EDTMaxSettlement, 1, 1);
    LBL06 = NewLabel(criteria, "LBL06");
    LBL06->setMinimumWidth(28);
    g->addWidget(LBL06, 1, 2);
    CBMaxAllowedPressure = NewCheck(criteria, "CBMaxAllowedPressure", "MAX ALLOWED PRESSURE", false);
    g->addWidget(CBMaxAllowedPressure, 2, 0);
    EDTMaxAllowedPressure =
        platform::NewEdit(criteria, "EDTMaxAllowedPressure", QString(),
                          "DEFINE MAXIMUM ALLOWED SETTLEMENT OR LEAVE BLANC IF YOU DO NOT HAVE SUCH RESTRICTION",
                          SetControlHint, kEditLook);
    g->addWidget(EDTMaxAllowedPressure, 2, 1);
    LblMaxAllowedPressure = NewLabel(criteria, "LblMaxAllowedPressure");
    g->addWidget(LblMaxAllowedPressure, 2, 2);
    CBBearingLoad = NewCheck(criteria, "CBBearingLoad", "SHOW BEARING LOAD (KIPS)", false);
    SetControlHint(CBBearingLoad, QStringLiteral("Select to Show Bearing Pressure OR Bearing Load"));
    g->addWidget(CBBearingLoad, 3, 0, 1, 3);
    column->addWidget(criteria);

    auto* overburden = NewGroup(Panel10, "OVERBURDEN", g);
    CBOverburden = NewCheck(overburden, "CBOverburden", "Full Overburden Applicable", defaults.FullOverburden);
    g->addWidget(CBOverburden, 0, 0);
    BitBtn1 = new QPushButton(overburden);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(OverburdenIcon());
    BitBtn1->setIconSize(QSize(112, 46));
    BitBtn1->setToolTip(QStringLiteral("ILLUSTRATION OF OVERBURDEN PRESSURE"));
    g->addWidget(BitBtn1, 0, 1, 2, 1);
    PNLOverburdenThickness = new QWidget(overburden);
    PNLOverburdenThickness->setObjectName(QStringLiteral("PNLOverburdenThickness"));
    auto* ol = new QHBoxLayout(PNLOverburdenThickness);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(NewLabel(PNLOverburdenThickness, nullptr, QStringLiteral("Overburden Thickness")));
    EDTOverburdenThickness = platform::NewEdit(PNLOverburdenThickness, "EDTOverburdenThickness", QStringLiteral("2"),
                                               "DEFINE THE RANGE OF FOOTING WIDTH", SetControlHint, kEditLook);
    EDTOverburdenThickness->setMaximumWidth(60);
    ol->addWidget(EDTOverburdenThickness);
    LBLOverburdenUnits = NewLabel(PNLOverburdenThickness, "LBLOverburdenUnits");
    ol->addWidget(LBLOverburdenUnits);
    g->addWidget(PNLOverburdenThickness, 1, 0);
    PNLOverburdenThickness->hide();
    column->addWidget(overburden);

    column->addStretch(1);
    scroll->SetColumn(Panel10);

    // The two commands stand under the column, outside its scrolling, so that
    // the update button is in full view wherever the column is scrolled to
    // (an edit moves the pointer onto it).
    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(4);
    side->addWidget(scroll, 1);
    BBTNFoundationDesign = new QPushButton(QStringLiteral("UPDATE DESIGN"), TSShallowBC);
    BBTNFoundationDesign->setObjectName(QStringLiteral("BBTNFoundationDesign"));
    SetControlHint(BBTNFoundationDesign, QStringLiteral("THIS BUTTON MUST BE PRESSED TO UPDATE ALLOWED BEARING PRESSURES"));
    {
        QFont f = BBTNFoundationDesign->font();
        f.setBold(true);
        BBTNFoundationDesign->setFont(f);
        BBTNFoundationDesign->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
        BBTNFoundationDesign->setMinimumHeight(34);
        // Hidden after a run, it keeps its place: nothing under it moves.
        QSizePolicy keep = BBTNFoundationDesign->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        BBTNFoundationDesign->setSizePolicy(keep);
    }
    side->addWidget(BBTNFoundationDesign);
    BBTNSaveShallowBC = new QPushButton(QStringLiteral("SAVE OUTCOME"), TSShallowBC);
    BBTNSaveShallowBC->setObjectName(QStringLiteral("BBTNSaveShallowBC"));
    SetControlHint(BBTNSaveShallowBC, QStringLiteral("PRESS TO SAVE BEARING CAPACITY DESIGNS"));
    side->addWidget(BBTNSaveShallowBC);
    page->addLayout(side);

    // --- results: the invitation to right-click, the two tabs ------------------------------
    auto* results = new QVBoxLayout;
    PNLFlash01 = new QLabel(QStringLiteral("RIGHT-CLICK ON ANY FOOTING BELOW TO PRODUCE ITS STRUCTURAL DESIGN"),
                            TSShallowBC);
    PNLFlash01->setObjectName(QStringLiteral("PNLFlash01"));
    PNLFlash01->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    results->addWidget(PNLFlash01);
    PageControl2 = new QTabWidget(TSShallowBC);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto tab = [&](QWidget*& sheet, const char* name, const char* caption, TLineChart*& chart, const char* chartName,
                   TStringGrid*& grid, const char* gridName) {
        sheet = new QWidget(PageControl2);
        sheet->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(sheet);
        l->setContentsMargins(2, 2, 2, 2);
        chart = new TLineChart(sheet);
        chart->setObjectName(QString::fromLatin1(chartName));
        chart->setMinimumHeight(200);
        grid = platform::NewGrid(sheet, gridName, 7, 3, 2, 0, kResultGridOptions, false);
        grid->setMinimumHeight(120);
        l->addWidget(chart, 3);
        l->addWidget(grid, 2);
        PageControl2->addTab(sheet, QString::fromLatin1(caption));
    };
    tab(TSBearingCapacity, "TSBearingCapacity", "Bearing Capacity", TCBearingCapacity, "TCBearingCapacity",
        SGrdShallowBC, "SGrdShallowBC");
    tab(TSSettlements, "TSSettlements", "Settlements", TCFootingSettlement, "TCFootingSettlement", SGRDSettlements,
        "SGRDSettlements");
    results->addWidget(PageControl2, 1);
    TXTShallowNotices = platform::NewNoticeBox(TSShallowBC, "TXTShallowNotices");
    results->addWidget(TXTShallowNotices);
    page->addLayout(results, 1);

    // The page's own state at creation.
    FootingLBRatio = defaults.LBRatio;
    FullOverburden = defaults.FullOverburden;
    ConnectShallowPage();
}

void TShallowPage::ConnectShallowPage() {
    using namespace platform;
    QObject* window = &Services_.MainWindow();
    QWidget* pages = &Services_.MainPageControl();
    ConnectClick(*BBTNFoundationDesign, window, [this] { BBTNFoundationDesignClick(); });
    const std::pair<QLineEdit*, std::function<void(int)>> enter[] = {
        {EDTMinDepth, [this](int k) { EDTMinDepthKeyPress(k); }},
        {EDTMaxDepth, [this](int k) { EDTMaxDepthKeyPress(k); }},
        {EDTMinFootWidth, [this](int k) { EDTMinFootWidthKeyPress(k); }},
        {EDTMaxFootWidth, [this](int k) { EDTMaxFootWidthKeyPress(k); }},
        {EDTOverburdenThickness, [this](int k) { EDTMaxFootWidthKeyPress(k); }},
        {EDTLBRatio, [this](int k) { EDTLBRatioKeyPress(k); }},
        {EDTLoadInclinationB, [this](int k) { EDTLoadInclinationBKeyPress(k); }},
        {EDTLoadInclinationL, [this](int k) { EDTLoadInclinationLKeyPress(k); }},
        {EDTLoadEccentricityB, [this](int k) { EDTLoadEccentricityBKeyPress(k); }},
        {EDTLoadEccentricityL, [this](int k) { EDTLoadEccentricityLKeyPress(k); }},
        {EDTFS, [this](int k) { EDTFSKeyPress(k); }},
        {EDTMaxSettlement, [this](int k) { EDTMaxSettlementKeyPress(k); }},
        {EDTMaxAllowedPressure, [this](int k) { EDTMaxSettlementKeyPress(k); }},
    };
    for (const auto& [edit, handler] : enter)
        QObject::connect(edit, &QLineEdit::returnPressed, window, Guarded([h = handler] { h(Qt::Key_Return); }));
    const std::pair<QLineEdit*, THandler> change[] = {
        {EDTMinDepth, [this] { EDTMinDepthChange(); }},
        {EDTMaxDepth, [this] { EDTMaxDepthChange(); }},
        {EDTMinFootWidth, [this] { EDTMinFootWidthChange(); }},
        {EDTMaxFootWidth, [this] { EDTMaxFootWidthChange(); }},
        {EDTOverburdenThickness, [this] { EDTMaxFootWidthChange(); }},
        {EDTFS, [this] { EDTFSChange(); }},
        {EDTMaxSettlement, [this] { EDTFSChange(); }},
        {EDTMaxAllowedPressure, [this] { EDTFSChange(); }},
        {EDTLBRatio, [this] { EDTLBRatioChange(); }},
        {EDTLoadInclinationB, [this] { EDTLoadInclinationBChange(); }},
        {EDTLoadInclinationL, [this] { EDTLoadInclinationLChange(); }},
        {EDTLoadEccentricityB, [this] { EDTLoadEccentricityBChange(); }},
        {EDTLoadEccentricityL, [this] { EDTLoadEccentricityLChange(); }},
    };
    for (const auto& [edit, handler] : change) ConnectUserEdit(*edit, window, handler);

    ConnectClick(*CBFactorOfSafety, window, [this] { CBFactorOfSafetyClick(); });
    ConnectClick(*CBMaxAllowedSettlement, window, [this] { CBMaxAllowedSettlementClick(); });
    ConnectClick(*CBMaxAllowedPressure, window, [this] { CBMaxAllowedPressureClick(); });
    ConnectClick(*CBBearingLoad, window, [this] { CBBearingLoadClick(); });
    ConnectClick(*CBOverburden, window, [this] { CBOverburdenClick(); });
    ConnectUserRadioClick(*RGFootingShape, window, [this] { RGFootingShapeClick(); });
    ConnectClick(*BitBtn1, window, [this] { BitBtn1Click(); });
    ConnectClick(*BBTNSaveShallowBC, window, [this] { BBTNSaveShallowBCClick(); });
    QAction* saveCalcs = &Services_.SaveBearingCapacityCommand();
    saveCalcs->setEnabled(true);
    QObject::connect(saveCalcs, &QAction::triggered, window, Guarded([this] { SaveBearingCapacityData1Click(); }));
    QObject::connect(&Services_.SaveStructuralDesignCommand(), &QAction::triggered, window,
                     Guarded([] { SaveSelectedStructuralDesign(); }));

    for (TStringGrid* grid : {SGrdShallowBC, SGRDSettlements}) {
        grid->OnMouseUp = [this, grid](Qt::MouseButton b, Qt::KeyboardModifiers shift, int x, int y) {
            SGrdShallowBCMouseUp(grid, b, shift, x, y);
        };
    }
    SGrdShallowBC->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { SGrdShallowBCMouseMove(s, x, y); };
    SGRDSettlements->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { SGRDSettlementsMouseMove(s, x, y); };

    // Pointer moves over the inputs set their hints; Enter on the button runs the design.
    std::map<QObject*, std::function<void()>> moves = {
        {EDTMinDepth, [this] { EDTMinDepthMouseMove(); }},
        {EDTMaxDepth, [this] { EDTMaxDepthMouseMove(); }},
        {EDTMinFootWidth, [this] { EDTMinFootWidthMouseMove(); }},
        {EDTMaxFootWidth, [this] { EDTMaxFootWidthMouseMove(); }},
        {EDTOverburdenThickness, [this] { EDTMaxFootWidthMouseMove(); }},
        {EDTLBRatio, [this] { EDTLBRatioMouseMove(); }},
        {EDTLoadInclinationB, [this] { EDTLoadInclinationBMouseMove(); }},
        {EDTLoadInclinationL, [this] { EDTLoadInclinationLMouseMove(); }},
        {EDTLoadEccentricityB, [this] { EDTLoadEccentricityBMouseMove(); }},
        {EDTLoadEccentricityL, [this] { EDTLoadEccentricityLMouseMove(); }},
        {EDTFS, [this] { EDTFSMouseMove(); }},
        {EDTMaxSettlement, [this] { EDTFSMouseMove(); }},
        {EDTMaxAllowedPressure, [this] { EDTFSMouseMove(); }},
        {CBBearingLoad, [this] { CBBearingLoadMouseMove(); }},
        {pages, [this] { Services_.PageControl1MouseMove(); }},
    };
    auto* filter = new platform::TEventFilter(window, [this, moves](QObject* watched, QEvent* e) {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            const auto it = moves.find(watched);
            if (it != moves.end()) it->second();
        } else if (e->type() == QEvent::KeyPress && watched == BBTNFoundationDesign) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) BBTNFoundationDesignKeyPress(key);
        }
    });
    pages->setMouseTracking(true);
    for (const auto& entry : moves) entry.first->installEventFilter(filter);
    BBTNFoundationDesign->installEventFilter(filter);
}

// ---------------------------------------------------------------------------
// The update button
// ---------------------------------------------------------------------------

void TShallowPage::ShowFoundationDesignButton() {
    BBTNFoundationDesign->show();
    // The button's place is known once its layout has placed it.
    if (QLayout* l = Panel10->layout()) l->activate();
    platform::SetCursorPos(BBTNFoundationDesign->mapToGlobal(BBTNFoundationDesign->rect().center()));
}

void TShallowPage::ShallowInputChanged() {
    // The footings on screen belong to the inputs before the change.
    ClearShallowResults();
    ShowFoundationDesignButton();
}

void TShallowPage::BBTNFoundationDesignKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) BBTNFoundationDesignClick();
}
void TShallowPage::EDTMinDepthKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTMaxDepthKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTMinFootWidthKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTMaxFootWidthKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTLBRatioKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTLoadInclinationBKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTLoadInclinationLKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTLoadEccentricityBKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTLoadEccentricityLKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTFSKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }
void TShallowPage::EDTMaxSettlementKeyPress(int Key) { BBTNFoundationDesignKeyPress(Key); }

// Typing shows the update button; the footings go when the edit is left
// with another value (the page's results watch).
void TShallowPage::EDTMinDepthChange() {
    if (EditHandlersActive) ShowFoundationDesignButton();
}
void TShallowPage::EDTMaxDepthChange() { EDTMinDepthChange(); }
void TShallowPage::EDTMinFootWidthChange() { EDTMinDepthChange(); }
void TShallowPage::EDTMaxFootWidthChange() { EDTMinDepthChange(); }
void TShallowPage::EDTFSChange() { ShowFoundationDesignButton(); }
void TShallowPage::EDTLBRatioChange() { ShowFoundationDesignButton(); }
void TShallowPage::EDTLoadInclinationBChange() { ShowFoundationDesignButton(); }
void TShallowPage::EDTLoadInclinationLChange() { ShowFoundationDesignButton(); }

void TShallowPage::EDTLoadEccentricityBChange() {
    ShowFoundationDesignButton();
    double v = 0.0;
    if (TryTextToFloat(FieldText(*this, TShallowField::EccentricityB), v)) LoadEccentricityB = v;
}

void TShallowPage::EDTLoadEccentricityLChange() {
    ShowFoundationDesignButton();
    double v = 0.0;
    if (TryTextToFloat(FieldText(*this, TShallowField::EccentricityL), v)) LoadEccentricityL = v;
}

void TShallowPage::EDTMinDepthMouseMove() { ShowControlHint(EDTMinDepth, ShowHintsShallow); }
void TShallowPage::EDTMaxDepthMouseMove() { ShowControlHint(EDTMaxDepth, ShowHintsShallow); }
void TShallowPage::EDTMinFootWidthMouseMove() { ShowControlHint(EDTMinFootWidth, ShowHintsShallow); }
void TShallowPage::EDTMaxFootWidthMouseMove() { ShowControlHint(EDTMaxFootWidth, ShowHintsShallow); }
void TShallowPage::EDTLBRatioMouseMove() { ShowControlHint(EDTLBRatio, ShowHintsShallow); }
void TShallowPage::EDTLoadInclinationBMouseMove() { ShowControlHint(EDTLoadInclinationB, ShowHintsShallow); }
void TShallowPage::EDTLoadInclinationLMouseMove() { ShowControlHint(EDTLoadInclinationL, ShowHintsShallow); }
void TShallowPage::EDTLoadEccentricityBMouseMove() { ShowControlHint(EDTLoadEccentricityB, ShowHintsShallow); }
void TShallowPage::EDTLoadEccentricityLMouseMove() { ShowControlHint(EDTLoadEccentricityL, ShowHintsShallow); }
void TShallowPage::EDTFSMouseMove() { ShowControlHint(EDTFS, ShowHintsShallow); }
void TShallowPage::CBBearingLoadMouseMove() { ShowControlHint(CBBearingLoad, ShowHintsShallow); }

// ---------------------------------------------------------------------------
// Mode check boxes and shape
// ---------------------------------------------------------------------------

void TShallowPage::CBFactorOfSafetyClick() {
    platform::SetChecked(*CBMaxAllowedPressure, false, [this] { CBMaxAllowedPressureClick(); });
    ShallowInputChanged();
}

void TShallowPage::CBMaxAllowedSettlementClick() {
    if (CBMaxAllowedSettlement->isChecked()) {
        platform::SetChecked(*CBMaxAllowedPressure, false, [this] { CBMaxAllowedPressureClick(); });
        double v = 0.0;
        if (TryTextToFloat(FieldText(*this, TShallowField::MaxSettlement), v))
            MaxAllowedSettlement = v;
        else
            platform::ShowErrorMessage(QStringLiteral("PREASE PROVIDE A VALID POSITIVE VALUE FOR MAXIMUM ALLOWED SETTLEMENT"));
    }
    ShallowInputChanged();
}

void TShallowPage::CBMaxAllowedPressureClick() {
    if (!CBMaxAllowedPressure->isChecked()) {
        ShallowInputChanged();
        return;
    }
    platform::SetChecked(*CBMaxAllowedSettlement, false, [this] { CBMaxAllowedSettlementClick(); });
    platform::SetChecked(*CBFactorOfSafety, false, [this] { CBFactorOfSafetyClick(); });
    platform::SetChecked(*CBMaxAllowedPressure, true, [this] { CBMaxAllowedPressureClick(); });
    ShallowInputChanged();
}

void TShallowPage::CBBearingLoadClick() {
    if (CBBearingLoad->isChecked()) {
        CBMaxAllowedPressure->setText(QStringLiteral("Max Allowed Load"));
        LblMaxAllowedPressure->setText(Q(ForceUnitLabel()));
    } else {
        CBMaxAllowedPressure->setText(QStringLiteral("Max Allowed Pressure"));
        LblMaxAllowedPressure->setText(Q(PressureUnitLabel()));
    }
    if (CBMaxAllowedPressure->isChecked()) {
        // The allowed value is typed for the new mode before a run.
        ShallowInputChanged();
        EDTMaxAllowedPressure->setFocus();
        if (ShowHintsShallow)
            platform::ShowInformationMessage(CBBearingLoad->isChecked()
                                                 ? QStringLiteral("Please define desired allowed load")
                                                 : QStringLiteral("Please define desired allowed pressure"));
    } else {
        BBTNFoundationDesignClick();
    }
}

void TShallowPage::CBOverburdenClick() {
    FullOverburden = CBOverburden->isChecked();
    PNLOverburdenThickness->setVisible(!FullOverburden);
    BBTNFoundationDesignClick();
}

void TShallowPage::RGFootingShapeClick() {
    const bool rectangular = RGFootingShape->ItemIndex() == static_cast<int>(TFootingShape::RectangularFooting);
    EDTLBRatio->setEnabled(rectangular);
    SetInputColour(EDTLBRatio, rectangular);
    BBTNFoundationDesign->show();
    BBTNFoundationDesign->setFocus();
    BBTNFoundationDesignClick();
}

void TShallowPage::BitBtn1Click() {
    TFRMOverburden w(&Services_.MainWindow());
    platform::ExecModal(w);
}

void TShallowPage::BBTNSaveShallowBCClick() { SaveBearingCapacityData(); }
void TShallowPage::SaveBearingCapacityData1Click() { SaveBearingCapacityData(); }

// ---------------------------------------------------------------------------
// The design run
// ---------------------------------------------------------------------------

bool TShallowPage::ReadShallowInputs(TFootingDesignInput& In) {
    // The values go into the run's record only: the program state keeps the
    // last run's inputs (the values written back on a parse failure) until a
    // run goes ahead.
    TShallowInputsInUse inUse;
    inUse.Units = UnitSystem;
    inUse.ProfileTop = Layers.size() > 1 ? Layers[1].StartDepth : 0.0;
    inUse.FactorOfSafety = ShallowFoundationFS;
    inUse.FactorOfSafetyOn = CBFactorOfSafety->isChecked();
    inUse.SettlementLimitOn = CBMaxAllowedSettlement->isChecked();
    inUse.MaxSettlement = MaxAllowedSettlement;
    inUse.PressureMode = CBMaxAllowedPressure->isChecked();
    inUse.BearingLoad = CBBearingLoad->isChecked();
    inUse.AllowedPressure = MaxAllowedPressure;
    inUse.AllowedLoad = MaxAllowedLoad;
    inUse.MinDepth = MinFootingDepth;
    inUse.MaxDepth = MaxFootingDepth;
    inUse.OverburdenShown = !PNLOverburdenThickness->isHidden();
    inUse.Overburden = OverburdenThickness;
    inUse.MinWidth = MinFootingWidth;
    inUse.MaxWidth = MaxFootingWidth;
    inUse.LBRatio = FootingLBRatio;
    inUse.InclinationB = LoadInclinationB;
    inUse.InclinationL = LoadInclinationL;
    inUse.EccentricityB = LoadEccentricityB;
    inUse.EccentricityL = LoadEccentricityL;
    const TShallowInputReading reading = ::ReadShallowInputs(ShallowFieldTexts(*this), inUse);

    // Each message after the write-backs that come before it, in reading order.
    // A refused run writes nothing back: every edit keeps what was typed.
    std::size_t written = reading.GoesAhead ? 0 : reading.Writes.size();
    auto writeUpTo = [&](std::size_t count) {
        for (; written < count && written < reading.Writes.size(); ++written) {
            const TFieldWrite<TShallowField>& w = reading.Writes[written];
            (this->*kShallowFieldEdits[w.Field])->setText(Q(w.Text));
        }
    };
    for (const TShallowInputMessage& m : reading.Messages) {
        writeUpTo(m.WritesBefore);
        if (m.Error)
            platform::ShowErrorMessage(Q(m.Text));
        else
            platform::ShowInformationMessage(Q(m.Text));
    }
    writeUpTo(reading.Writes.size());
    if (!reading.GoesAhead) return false;

    const TFootingDesignInput& r = reading.Input;
    In.Shape = static_cast<TFootingShape>(std::clamp(RGFootingShape->ItemIndex(), 0, 2));
    In.FullOverburden = CBOverburden->isChecked();
    In.FactorOfSafety = r.FactorOfSafety;
    In.FactorOfSafetyOn = r.FactorOfSafetyOn;
    In.SettlementLimit = r.SettlementLimit;
    In.PressureMode = r.PressureMode;
    In.BearingLoad = r.BearingLoad;
    In.AllowedPressure = r.AllowedPressure;
    In.AllowedLoad = r.AllowedLoad;
    In.MinDepth = r.MinDepth;
    In.MaxDepth = r.MaxDepth;
    In.OverburdenThickness = r.OverburdenThickness;
    In.MinWidth = r.MinWidth;
    In.MaxWidth = r.MaxWidth;
    In.LBRatio = r.LBRatio;
    In.InclinationB = r.InclinationB;
    In.InclinationL = r.InclinationL;
    In.EccentricityB = r.EccentricityB;
    In.EccentricityL = r.EccentricityL;
    In.DepthStep = DepthStep;
    In.WidthStep = FootingWidthStep;
    return true;
}

void TShallowPage::WriteShallowPageDefaults() {
    // The edits show the design input the page starts with (the stored
    // maximum embedment in SI is 1.5 m while its edit shows the 1.6 m the
    // first run reads).
    const TFootingDesignInput footing = DefaultFootingDesignInput(UnitSystem);
    auto show = [](QLineEdit* e, double v) { e->setText(QString::fromStdString(FloatToTextGeneral(v, 15, 0))); };
    show(EDTMinDepth, footing.MinDepth);
    MinFootingDepth = footing.MinDepth;
    show(EDTMaxDepth, footing.MaxDepth);
    MaxFootingDepth = IsSI() ? 1.5 : footing.MaxDepth;
    show(EDTMinFootWidth, footing.MinWidth);
    MinFootingWidth = footing.MinWidth;
    show(EDTMaxFootWidth, footing.MaxWidth);
    MaxFootingWidth = footing.MaxWidth;
    show(EDTMaxSettlement, footing.SettlementLimit);
}

void TShallowPage::StartShallowPageAfresh() {
    const TFootingDesignInput footing = DefaultFootingDesignInput(UnitSystem);
    auto set = [](QAbstractButton* b, bool on) {
        const QSignalBlocker quiet(b);
        b->setChecked(on);
    };
    auto write = [](QLineEdit* e, const QString& text) {
        const QSignalBlocker quiet(e);
        e->setText(text);
    };
    RGFootingShape->SetItemIndex(static_cast<int>(footing.Shape));
    write(EDTLBRatio, Plain(footing.LBRatio));
    EDTLBRatio->setEnabled(false);
    SetInputColour(EDTLBRatio, false);
    for (QLineEdit* e : {EDTLoadInclinationB, EDTLoadInclinationL, EDTLoadEccentricityB, EDTLoadEccentricityL})
        write(e, QStringLiteral("0"));
    set(CBFactorOfSafety, footing.FactorOfSafetyOn);
    set(CBMaxAllowedSettlement, true);
    set(CBMaxAllowedPressure, false);
    CBMaxAllowedPressure->setText(QStringLiteral("MAX ALLOWED PRESSURE"));
    write(EDTMaxAllowedPressure, QString());
    LblMaxAllowedPressure->setText(Q(PressureUnitLabel()));
    set(CBBearingLoad, false);
    SGrdShallowBC->SetCells(2, 1, Q(PressureUnitLabel()));
    set(CBOverburden, footing.FullOverburden);
    PNLOverburdenThickness->setVisible(!footing.FullOverburden);
    write(EDTOverburdenThickness, QStringLiteral("2"));
    // The stored inputs behind the edits, as the program loads them.
    FullOverburden = footing.FullOverburden;
    OverburdenThickness = 0.0;
    LoadInclinationB = LoadInclinationL = 0.0;
    LoadEccentricityB = LoadEccentricityL = 0.0;
    MaxAllowedSettlement = 0.0;
    {
        const QSignalBlocker quiet(EDTMaxSettlement);
        WriteShallowPageDefaults();
    }
    ClearShallowResults();
}

void TShallowPage::WriteShallowGridHeadings() {
    TStringGrid* g = SGrdShallowBC;
    const char* const headings[] = {"EMBEDMENT",  "FOOT WIDTH", "ALL. PRESSURE", "SETTLEMENT",
                                    "SLOPE IN B", "SLOPE IN L", "SAFETY FACT."};
    for (int c = 0; c < std::min(g->ColCount(), static_cast<int>(std::size(headings))); ++c)
        g->SetCells(c, 0, headings[c]);
    auto round = [](double v) { return static_cast<int>(std::lround(v)); };
    const int w = g->ClientWidth() / 5;
    for (int c = 0; c < g->ColCount(); ++c) g->SetColWidths(c, w);
    for (int c : {0, 1}) g->SetColWidths(c, round(0.95 * w));
    g->SetColWidths(2, round(1.1 * w));
    for (int c : {4, 5, 6}) g->SetColWidths(c, w - 10);
    for (int c = 0; c < SGRDSettlements->ColCount(); ++c) SGRDSettlements->SetColWidths(c, g->ColWidths(c));
}

void TShallowPage::ApplyShallowChartFonts(TLineChart* Chart) {
    const double f = Services_.fResize();
    Chart->SetTitleFont(std::max(1, static_cast<int>(std::lround(12 * f))), true);
    for (TChartAxis* axis : {&Chart->BottomAxis(), &Chart->LeftAxis()}) {
        axis->SetTitleFont(std::max(1, static_cast<int>(std::lround(10 * f))), true);
        axis->SetLabelsFontSize(std::max(1, static_cast<int>(std::lround(10 * f))));
    }
}

void TShallowPage::WriteShallowChartTitles(bool BearingLoad, bool LongFooting) {
    const bool si = UnitSystem == 1;
    const QString width = si ? QStringLiteral("FOOTING WIDTH B (m)") : QStringLiteral("FOOTING WIDTH B (FT)");
    QString left;
    if (!BearingLoad)
        left = si ? QStringLiteral("ALLOWED BEARING PRESSURE (kPA)") : QStringLiteral("ALLOWED BEARING PRESSURE (PSF)");
    else if (LongFooting)
        left = si ? QStringLiteral("ALLOWED BEARING LOAD (kN/m)") : QStringLiteral("ALLOWED BEARING LOAD (KIPS/FT)");
    else
        left = si ? QStringLiteral("ALLOWED BEARING LOAD (kN)") : QStringLiteral("ALLOWED BEARING LOAD (KIPS)");
    TCBearingCapacity->BottomAxis().SetTitle(width);
    TCBearingCapacity->LeftAxis().SetTitle(left);
    TCFootingSettlement->BottomAxis().SetTitle(width);
    TCFootingSettlement->LeftAxis().SetTitle(si ? QStringLiteral("FOOTING SETTLEMENT (MM)")
                                                : QStringLiteral("FOOTING SETTLEMENT (IN)"));
}

void TShallowPage::BBTNFoundationDesignClick() {
    const bool si = UnitSystem == 1;
    // The footings of the inputs before go first: a run that is refused, or
    // ends with an error, leaves no figures beside the inputs shown.
    ClearShallowResults();
    Services_.PerformMaterialsStrengthCalculations();
    TFootingDesignInput input;
    if (!ReadShallowInputs(input)) {
        BBTNFoundationDesign->show();
        return;
    }
    input.Profile = CurrentSoilProfile();

    // The footings, kept in the program state, then the result file; the page
    // shows the run only when both succeeded.
    auto run = std::make_shared<TFootingDesignResult>(RunFootingDesign(input));
    CommitFootingDesignRun(input, *run);
    platform::TypingStored(*TSShallowBC);
    TempFootingBCPath = ProgramFilePath("tempFootingBC");
    WriteResultFile(TempFootingBCPath, FootingBearingCapacityFileText(*run));
    fFootingDesign = run;
    platform::ShowNotices(*TXTShallowNotices, run->EstimateNotices);

    // The chart.
    TLineChart* chart = TCBearingCapacity;
    chart->RemoveAllSeries();
    LinesArray.clear();
    chart->SetBackgroundColor(0xFFFFFF);
    chart->SetTitle(QStringLiteral("ALLOWED BEARING PRESSURE"));
    chart->SetHint(QStringLiteral(
        "EVALUATION OF BEARING CAPACITY OF FOOTINGS BASED ON WIDTH, DEPTH OF EMBEDMENT, AND FACTOR OF SAFETY"));
    chart->SetShowHint(ShowHintsShallow);
    chart->SetSubTitle(QStringLiteral("  "));
    WriteShallowChartTitles(input.BearingLoad, input.Shape == TFootingShape::LongFooting);
    chart->SetLegendTitle(QStringLiteral("Depth of Embedment"));
    chart->SetLegendVisible(true);
    ApplyShallowChartFonts(chart);

    // The grid: the header rows, then one row per footing.
    TStringGrid* grid = SGrdShallowBC;
    for (int r = 2; r < std::max(grid->RowCount(), 2 + run->RowCount); ++r) grid->ClearRow(r);
    grid->SetRowCount(2);
    grid->SetFixedRows(1);
    const QString unit = si ? QStringLiteral(" m") : QStringLiteral(" ft.");
    int row = 2;
    for (const TFootingDesignDepth& depth : run->Depths) {
        TLineSeries* series = chart->AddSeries(QStringLiteral("Embedment= ") + Fixed(depth.Df, 4, 1) + unit);
        series->SetPenWidth(2);
        LinesArray.push_back(series);
        for (const TFootingDesignRow& r : depth.Rows) {
            series->AddXY(r.B, r.ChartValue);
            grid->SetRowCount(row + 1);
            grid->SetFixedRows(2);
            grid->SetCells(bearing_grid::Embedment, row, Fixed(r.Df, 6, 2));
            grid->SetCells(bearing_grid::FootingWidth, row, Fixed(r.B, 6, 2));
            grid->SetCells(bearing_grid::AllowablePressure, row, Fixed(r.GridValue, 6, 1));
            grid->SetCells(bearing_grid::Settlement, row, Fixed(r.Settlement, 6, SmallLengthDecimals));
            grid->SetCells(bearing_grid::SlopeInB, row, Fixed(r.TiltB, 6, 4));
            grid->SetCells(bearing_grid::SlopeInL, row, Fixed(r.TiltL, 6, 4));
            grid->SetCells(bearing_grid::SafetyFactor, row, Fixed(r.FactorOfSafety, 6, 2));
            ++row;
        }
        MarkLoneFooting(*series);
    }
    grid->SetLeftCol(0);
    if (chart->SeriesCount() == 1) chart->SetLegendVisible(false);
    chart->LeftAxis().SetMinMax(0.0, 1.05 * run->MaxY);
    // The headings and units of the run, as its result file has them.
    const std::vector<TFootingColumn> columns = FootingGridColumns(run->UnitSystem, input.BearingLoad);
    for (int c = 0; c < std::min(grid->ColCount(), static_cast<int>(columns.size())); ++c) {
        grid->SetCells(c, 0, Q(columns[static_cast<std::size_t>(c)].Heading));
        grid->SetCells(c, 1, Q(columns[static_cast<std::size_t>(c)].Unit));
    }
    BBTNFoundationDesign->hide();
    EvaluateSettlements();
    if (run->Skipped) {
        if (run->AllSkipped)
            platform::ShowErrorMessage(QStringLiteral(
                "No Bearing Capacity and Settlement Calculations were performed because of exessive eccentricity"));
        else
            platform::ShowInformationMessage(QStringLiteral(
                "Some Bearing Capacity and Settlement Calculations were not performed because of exessive "
                "eccentricity"));
    }
}

// ---------------------------------------------------------------------------
// Settlement table and chart
// ---------------------------------------------------------------------------

void TShallowPage::EvaluateSettlements() {
    const bool si = UnitSystem == 1;
    // A copy of the bearing-capacity grid.
    TStringGrid* from = SGrdShallowBC;
    TStringGrid* to = SGRDSettlements;
    to->ClearCells();
    to->SetColCount(from->ColCount());
    to->SetRowCount(from->RowCount());
    to->SetFixedRows(from->FixedRows());
    for (int r = 0; r < from->RowCount(); ++r)
        for (int c = 0; c < from->ColCount(); ++c) to->SetCells(c, r, from->Cells(c, r));
    for (int c = 0; c < from->ColCount(); ++c) to->SetColWidths(c, from->ColWidths(c));
    to->SetLeftCol(0);

    // The footing state as the run's ranges give it.
    FootingDepth = MaxFootingDepth;
    OverburdenThickness = FullOverburden || !fFootingDesign ? FootingDepth : fFootingDesign->EnteredOverburden;
    FootingWidth = MinFootingWidth;

    // The chart.
    TLineChart* chart = TCFootingSettlement;
    chart->RemoveAllSeries();
    SettlementsArray.clear();
    chart->SetBackgroundColor(0xFFFFFF);
    const bool reliable = !fFootingDesign || fFootingDesign->SettlementsReliable;
    // The grid's hint, as the page's entry sets it, on the settlements of this run.
    SGrdShallowBC->SetShowHint(ShowHintsShallow && reliable);
    if (reliable) {
        chart->SetTitle(QStringLiteral("FOOTING SETTLEMENT"));
        // Settlements on compression indices held to their range or found
        // from a substitute say so.
        const bool noted = fFootingDesign && !fFootingDesign->EstimateNotices.empty();
        chart->SetSubTitle(noted ? QStringLiteral("ON VALUES HELD OR ASSUMED (MARKED ON THE STRENGTH PARAMETERS PAGE): "
                                                  "TYPE MEASURED VALUES WHERE YOU HAVE THEM")
                                 : QStringLiteral("  "));
        chart->SetHint(QStringLiteral(
            "SETTLEMENTS ARE EVALUATED FOR THE ALLOWED CAPACITY.  SETTLEMENTS FOR SMALLER LOADS ARE PROPORTIONAL"));
        chart->SetShowHint(ShowHintsShallow);
    } else {
        chart->SetTitle(QStringLiteral("FOOTING SETTLEMENTS ARE NOT RELIABLE"));
        chart->SetSubTitle(QStringLiteral("THEY INCLUDE CLAY LAYERS WITH UNKNOWN COMPRESSIBILITY"));
        chart->SetShowHint(false);
    }
    WriteShallowChartTitles(fFootingDesign ? fFootingDesign->BearingLoad : CBBearingLoad->isChecked(),
                            fFootingDesign ? fFootingDesign->Shape == TFootingShape::LongFooting
                                           : RGFootingShape->ItemIndex() == 2);
    chart->SetLegendTitle(QStringLiteral("Depth of Embedment"));
    chart->SetLegendVisible(true);
    ApplyShallowChartFonts(chart);

    // One series per embedment depth of the run, from its rows.
    double largest = 0.0;
    const QString unit = si ? QStringLiteral(" m") : QStringLiteral(" ft.");
    if (fFootingDesign) {
        for (const TFootingDesignDepth& depth : fFootingDesign->Depths) {
            TLineSeries* series = chart->AddSeries(QStringLiteral("Embedment= ") + Fixed(depth.Df, 4, 1) + unit);
            series->SetPenWidth(2);
            SettlementsArray.push_back(series);
            for (const TFootingDesignRow& r : depth.Rows) {
                series->AddXY(r.B, r.Settlement);
                largest = std::max(largest, r.Settlement);
            }
            MarkLoneFooting(*series);
        }
    }
    if (chart->SeriesCount() == 1) chart->SetLegendVisible(false);
    chart->LeftAxis().SetMinMax(0.0, 1.05 * largest);
}

void TShallowPage::FitShallowGridHeadings() {
    // No column is narrower than its heading or its unit.
    for (TStringGrid* g : {SGrdShallowBC, SGRDSettlements}) {
        const QFontMetrics m(g->font());
        for (int c = 0; c < g->ColCount(); ++c) {
            const int need = std::max(m.horizontalAdvance(g->Cells(c, 0)), m.horizontalAdvance(g->Cells(c, 1))) + 10;
            if (g->ColWidths(c) < need) g->SetColWidths(c, need);
        }
    }
}

// ---------------------------------------------------------------------------
// Hints of the grids and the right click
// ---------------------------------------------------------------------------

void TShallowPage::SGrdShallowBCMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    int c = -1, r = -1;
    SGrdShallowBC->MouseToCell(X, Y, c, r);
    if (c < 0 || c > 6 || c >= static_cast<int>(ShallowGridHints.size())) return;
    SGrdShallowBC->SetHint(Q(ShallowGridHints[static_cast<std::size_t>(c)]));
    SGrdShallowBC->SetShowHint(Services_.HintsShown() && c == fShallowHintCol);
    fShallowHintCol = c;
}

void TShallowPage::SGRDSettlementsMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    int c = -1, r = -1;
    SGRDSettlements->MouseToCell(X, Y, c, r);
    if (c < 0 || c > 6 || c >= static_cast<int>(ShallowGridHints.size())) return;
    SGRDSettlements->SetHint(Q(ShallowGridHints[static_cast<std::size_t>(c)]));
    SGRDSettlements->SetShowHint(Services_.HintsShown() && c == fSettlementHintCol);
    fSettlementHintCol = c;
}

void TShallowPage::SGrdShallowBCMouseUp(TStringGrid* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                                    int Y) {
    if (Button != Qt::RightButton) return;
    int c = -1, r = -1;
    Sender->MouseToCell(X, Y, c, r);
    // The selected footing's structural design opens in its own window.
    if (SelectFootingOfRow(r)) OpenFootingStructuralDesign(Services_);
}

bool TShallowPage::SelectFootingOfRow(int Row) {
    if (UnitSystem > 1) RaiseProgramError("Error 10016 - Please Report this Error to Zelkor Engineering");
    if (!fFootingDesign) return false;
    const std::vector<const TFootingDesignRow*> rows = fFootingDesign->Rows();
    const int index = Row - 2;
    if (index < 0 || index >= static_cast<int>(rows.size())) return false;
    const TFootingDesignRow& row = *rows[static_cast<std::size_t>(index)];
    const TFootingDesignResult& run = *fFootingDesign;

    // Unit constants: load factor, column concrete strength, area to side,
    // rounding step of the column sides, minimum side.
    const bool si = UnitSystem == 1;
    const double loadFactor = ForcePerForceUnit();
    const double columnStrength = si ? 30000.0 : 4000.0;
    const double areaToSide = si ? 1000.0 : 1.0;
    const double step = si ? 50.0 : 2.0;
    const double minimumSide = si ? 200.0 : 8.0;

    TSelectedFooting f;
    f.Df = row.Df;
    f.B = row.B;
    f.Shape = run.Shape;
    f.EccentricityB = run.EccentricityB;
    f.EccentricityL = run.EccentricityL;
    const bool longFooting = run.Shape == TFootingShape::LongFooting;
    switch (run.Shape) {
        case TFootingShape::SquareFooting:
            f.LBRatio = 1.0;
            f.L = f.B;
            break;
        case TFootingShape::RectangularFooting:
            f.LBRatio = run.LBRatio;
            f.L = f.B * f.LBRatio;
            break;
        case TFootingShape::LongFooting:
            f.LBRatio = 2.0;
            f.L = 2.0 * f.B;
            break;
    }
    if (run.BearingLoad) {
        f.Load = row.GridValue * loadFactor;
        f.Pressure = longFooting ? f.Load / f.B : f.Load / (f.B * f.L);
    } else {
        f.Pressure = row.GridValue;
        f.Load = longFooting ? f.Pressure * f.B : f.Pressure * f.B * f.L;
    }
    // Column estimate from the load and a column concrete strength.
    const double area = 1.4 * f.Load / columnStrength;
    double side = longFooting ? CeilToMultiple(si ? area * 1000.0 : area / 12.0, step)
                              : CeilToMultiple(std::sqrt(area / f.LBRatio) * areaToSide, step);
    side = std::max(side, minimumSide);
    f.ColumnWidthX = side;
    f.ColumnWidthY = longFooting ? f.L : CeilToMultiple(side * f.LBRatio, step);
    SelectedFooting = f;
    return true;
}

// ---------------------------------------------------------------------------
// Unit switch
// ---------------------------------------------------------------------------

void TShallowPage::ShallowUnitSwitchStart() {
    const QString prescribed = EDTMaxAllowedPressure->text();
    if (!fPrescribedText.isEmpty() && prescribed == fPrescribedText)
        fPrescribedTaken = fPrescribedValue;
    else
        fPrescribedTaken = TypedNumber(prescribed.toStdString());
}

void TShallowPage::ShallowUnitSwitchRefill(bool Converted) {
    // The prescribed pressure (or load, in kips or kN) in the new units.
    if (Converted && fPrescribedTaken) {
        const TUnitConversionFactors f = UnitConversionFactorsInto(UnitSystem);
        const double factor = CBBearingLoad->isChecked() ? f.Force * ForcePerForceUnit(UnitSystem == 1 ? 0 : 1) /
                                                               ForcePerForceUnit(UnitSystem)
                                                         : f.Pressure;
        fPrescribedValue = *fPrescribedTaken * factor;
        fPrescribedText = Fixed(fPrescribedValue, 8, 2);
        platform::SetEditText(*EDTMaxAllowedPressure, fPrescribedText, [this] { EDTFSChange(); });
    }
    fPrescribedTaken.reset();
    const int digits = UnitSystem == 1 ? 3 : 2;
    auto put = [digits](QLineEdit* e, double v, const platform::THandler& onChange) {
        platform::SetEditText(*e, Fixed(v, 6, digits), onChange);
    };
    put(EDTMinDepth, MinFootingDepth, [this] { EDTMinDepthChange(); });
    put(EDTMaxDepth, MaxFootingDepth, [this] { EDTMaxDepthChange(); });
    put(EDTOverburdenThickness, OverburdenThickness, [this] { EDTMaxFootWidthChange(); });
    put(EDTMinFootWidth, MinFootingWidth, [this] { EDTMinFootWidthChange(); });
    put(EDTMaxFootWidth, MaxFootingWidth, [this] { EDTMaxFootWidthChange(); });
    put(EDTLoadEccentricityB, LoadEccentricityB, [this] { EDTLoadEccentricityBChange(); });
    put(EDTLoadEccentricityL, LoadEccentricityL, [this] { EDTLoadEccentricityLChange(); });
    // 1.0e6 stands for no settlement limit: the edit keeps its text.
    if (MaxAllowedSettlement > 0.00001 && MaxAllowedSettlement < 1000.0)
        platform::SetEditText(*EDTMaxSettlement, Fixed(MaxAllowedSettlement, 6, 3), [this] { EDTFSChange(); });
}

void TShallowPage::ClearShallowResults() {
    fFootingDesign.reset();
    for (TStringGrid* grid : {SGrdShallowBC, SGRDSettlements}) {
        for (int r = 2; r < grid->RowCount(); ++r) grid->ClearRow(r);
        grid->SetRowCount(std::min(grid->RowCount(), 3));
        if (grid->RowCount() > 2) grid->ClearRow(2);
    }
    for (TLineChart* chart : {TCBearingCapacity, TCFootingSettlement}) chart->RemoveAllSeries();
    LinesArray.clear();
    SettlementsArray.clear();
    WriteShallowChartTitles(CBBearingLoad->isChecked(), RGFootingShape->ItemIndex() == 2);
    // The notice of the values the run rested on goes with its footings.
    platform::ShowNotices(*TXTShallowNotices, {});
}

void TShallowPage::ShallowUnitSwitchRerun() {
    // The footings of the old units go first: a refused run leaves the page
    // without a result rather than with numbers under the new captions.
    ClearShallowResults();
    BBTNFoundationDesignClick();
}
