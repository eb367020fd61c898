// The Helical Piles page of the main window: the shaft, load and strength
// inputs, the helix grid, "UPDATE DESIGN" with its messages, the capacities
// per plate and in total, the steel checks and the two pictures of the load
// directions. The design itself is piles/HelicalPileDesignRun.h.
#include "piles/ui/HelicalPageControls.h"

#include "app/InputText.h"
#include "app/PageServices.h"
#include "app/UiText.h"
#include "model/EstimateNotices.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/FieldReading.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "piles/HelicalPileDesignRun.h"
#include "piles/ui/HelicalGridColumns.h"
#include "piles/ui/HelicalPilePicture.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "piles/ui/PileRunInputs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

using ui_text::Fixed;
using ui_text::Q;
using ui_text::S;

const char* const kGreenCaption = "color: rgb(0, 128, 0);";
// A capacity before it is judged against its load.
const QColor kResultColour(0, 0, 0);
// A capacity that carries the applied load.
const QColor kPassColour(0, 128, 0);
const QColor kFailureColour(255, 0, 0);
const QColor kFailureBackground(255, 255, 0);
const char* const kShaftTitle = "SHAFT";
const char* const kShaftRowTitle = "SHAFT RESISTANCE -->";
const char* const kBlank = " ";

// The hints over the totals of the helix grid.
const char* const kTotalHelixHint = "TOTAL RESISTANCE FROM ALL PLATES AND THE SHAFT ABOVER THE FIRST PLATE";
const char* const kCompressionSideHint =
    "SIDE RESISTANCE AROUND PLATES + THE SHAFT ABOVER THE FIRST PLATE + BEARING CAPACITY OF BOTTOM PLATE";
const char* const kTensionSideHint =
    "SIDE RESISTANCE AROUND PLATES + THE SHAFT ABOVER THE FIRST PLATE + UPLIFT BEARING CAPACITY OF TOP PLATE";

// The panel of the helix grid takes at most this share of the page's height.
constexpr double kGridPanelShareOfPage = 0.95;
// The widest picture of a load direction, in pixels at the design size.
constexpr int kPictureMaxWidth = 360;
// Rows are this much higher than the font.
constexpr int kRowPadding = 8;


// The page's number edit.
QLineEdit* NewEdit(QWidget* parent, const char* name, const char* text, const char* hint = nullptr) {
    return platform::NewEdit(parent, name, QString::fromLatin1(text), hint, SetControlHint);
}

void SetBold(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

using platform::NewLabel;

using platform::NewGroup;

// The page's grids: the lines and a range selection.
TStringGrid* NewGrid(QWidget* parent, const char* name, int cols, int rows, int fixedRows, int fixedCols) {
    return platform::NewGrid(parent, name, cols, rows, fixedRows, fixedCols,
                             platform::kGridLines | TStringGrid::goRangeSelect);
}

// The edit of each field of the reading: the page gathers its texts and
// writes the reading's texts back through this table.
using HF = THelicalPileField;
using C = THelicalPageControls;
constexpr TFieldTable<THelicalPileField, QLineEdit* C::*> kHelicalFieldEdits({
    {HF::TipFS, &C::EDTFSHelix},
    {HF::SideFS, &C::EDTFSHelixSide},
    {HF::SteelYield, &C::EdtSteelYieldHelix},
    {HF::CompressionLoad, &C::EdtAppliedCompressionLoadHelix},
    {HF::TensionLoad, &C::EdtAppliedTensionLoadHelix},
    {HF::ShaftLength, &C::EdtHelixShaftLength},
    {HF::ShaftDiameter, &C::EdtHelixShaftDiameter},
    {HF::ShaftThickness, &C::EdtHelixShaftThickness},
    {HF::ShaftFrictionFraction, &C::EdtShaftFrictionFraction},
    {HF::PlateCount, &C::EdtNumberOfHelixPlates},
});

// A stored value as the page writes it into its field: the precision and
// decimals of FloatToTextFixed.
struct TStoredText {
    double Value;
    int Precision;
    int Digits;
};
// The stored value a field shows; none for the fields the page writes no
// stored value into.
std::optional<TStoredText> StoredTextOf(HF Field) {
    switch (Field) {
        case HF::SteelYield: return TStoredText{HelixSteelYield, 10, 0};
        case HF::CompressionLoad: return TStoredText{HelixCompressionLoad, 10, 1};
        case HF::TensionLoad: return TStoredText{HelixTensionLoad, 10, 1};
        case HF::ShaftLength: return TStoredText{HelixShaftLength, 10, 1};
        case HF::ShaftDiameter: return TStoredText{HelixShaftDiameter, 10, 2};
        case HF::ShaftThickness: return TStoredText{HelixShaftThickness, 10, 2};
        default: return std::nullopt;
    }
}

HF FieldAt(std::size_t Index) { return static_cast<HF>(Index); }

void ShowMessages(const std::vector<THelicalMessage>& messages) {
    for (const THelicalMessage& m : messages) {
        if (m.Kind == THelicalMessageKind::Warning)
            platform::ShowWarningMessage(Q(m.Text));
        else
            platform::ShowErrorMessage(Q(m.Text));
    }
}

// The grid's height for its rows: every row and the frame.
int GridHeightForRows(const TStringGrid* g) {
    int h = 2 * g->frameWidth() + 2;
    for (int r = 0; r < g->RowCount(); ++r) h += g->RowHeights(r) + g->GridLineWidth();
    return h;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction of the page
// ---------------------------------------------------------------------------

void THelicalPage::BuildHelicalPage() {
    auto* page = new QHBoxLayout(TSHelicalPiles);
    page->setContentsMargins(4, 6, 4, 4);
    page->setSpacing(6);

    // --- the inputs, in a column that scrolls when the window is small -----------------
    auto* scroll = new QScrollArea(TSHelicalPiles);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inputs = new QWidget(scroll);
    inputs->setObjectName(QStringLiteral("PNLHelicalInputs"));
    auto* column = new QVBoxLayout(inputs);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(4);

    QGridLayout* g = nullptr;
    auto row = [&](QWidget* box, int r, const char* caption, QLineEdit* edit, QLabel** unit, const char* unitName) {
        g->addWidget(NewLabel(box, nullptr, QString::fromLatin1(caption)), r, 0);
        g->addWidget(edit, r, 1);
        if (unit) {
            *unit = NewLabel(box, unitName);
            (*unit)->setMinimumWidth(32);
            g->addWidget(*unit, r, 2);
        }
    };

    auto* loads = NewGroup(inputs, "LOADS OF SINGLE PILE", g);
    EdtAppliedCompressionLoadHelix = NewEdit(loads, "EdtAppliedCompressionLoadHelix", "10",
                                             "COMPRESSION LOAD APPLIED AT THE TOP OF THE HELICAL PILE");
    row(loads, 0, "Applied Compression Load", EdtAppliedCompressionLoadHelix, &Label124, "Label124");
    EdtAppliedTensionLoadHelix =
        NewEdit(loads, "EdtAppliedTensionLoadHelix", "10", "TENSION LOAD APPLIED AT THE TOP OF THE HELICAL PILE");
    row(loads, 1, "Applied Tension Load", EdtAppliedTensionLoadHelix, &Label120, "Label120");
    CBLoadsAreFactored = new QCheckBox(QStringLiteral("Loads Are Factored"), loads);
    CBLoadsAreFactored->setObjectName(QStringLiteral("CBLoadsAreFactored"));
    CBLoadsAreFactored->setMouseTracking(true);
    SetControlHint(CBLoadsAreFactored, QStringLiteral("IF CHECKED LOADS ARE FACTORED FOR LRFD DESIGN.  IN MOST CASES "
                                                      "GEOTECHNICAL DESIGN USES UNFACTORED LOADS"));
    g->addWidget(CBLoadsAreFactored, 2, 0, 1, 3);
    column->addWidget(loads);

    RGHelicalTypeOfLoad = new platform::TRadioGroup(QStringLiteral("Type of Load"), inputs);
    RGHelicalTypeOfLoad->setObjectName(QStringLiteral("RGHelicalTypeOfLoad"));
    RGHelicalTypeOfLoad->SetItems(
        {QStringLiteral("Compression"), QStringLiteral("Tension"), QStringLiteral("Both Compr./Tension")});
    RGHelicalTypeOfLoad->SetItemIndex(static_cast<int>(THelicalLoadType::Compression));
    SetControlHint(RGHelicalTypeOfLoad, QStringLiteral("SELECT IF THE LOAD IS COMPRESSIVE, TENSILE, OR, BOTH "));
    column->addWidget(RGHelicalTypeOfLoad);

    auto* shaft = NewGroup(inputs, "Helical Pile Shaft", g);
    EdtHelixShaftLength = NewEdit(shaft, "EdtHelixShaftLength", "30");
    row(shaft, 0, "Shaft Length", EdtHelixShaftLength, &LblHelixShaftLengthUnits, "LblHelixShaftLengthUnits");
    EdtHelixShaftDiameter = NewEdit(shaft, "EdtHelixShaftDiameter", "3");
    row(shaft, 1, "Shaft Diameter", EdtHelixShaftDiameter, &LblHelixShaftDiameterUnits, "LblHelixShaftDiameterUnits");
    EdtHelixShaftThickness = NewEdit(shaft, "EdtHelixShaftThickness", "1.5");
    row(shaft, 2, "Shaft Wall Thickness", EdtHelixShaftThickness, &LblHelixShaftThicknessUnits,
        "LblHelixShaftThicknessUnits");
    column->addWidget(shaft);

    auto* strength = NewGroup(inputs, "Factors of Safety and Steel Strength", g);
    EdtSteelYieldHelix = NewEdit(strength, "EdtSteelYieldHelix", "36000");
    row(strength, 0, "Steel Yield Strength, Fy", EdtSteelYieldHelix, &LBL133, "LBL133");
    EDTFSHelix = NewEdit(strength, "EDTFSHelix", "2");
    row(strength, 1, "Helix Bearing Factor of Safety", EDTFSHelix, nullptr, nullptr);
    EDTFSHelixSide = NewEdit(strength, "EDTFSHelixSide", "2");
    row(strength, 2, "Friction/Adhesion Factor of Safety", EDTFSHelixSide, nullptr, nullptr);
    EdtShaftFrictionFraction = NewEdit(strength, "EdtShaftFrictionFraction", "1",
                                       "1 means FULL use of Shaft Friction/Adhesion, while 0 means IGNORE Shaft "
                                       "Friction/Adhesion");
    auto* fractionCaption = NewLabel(strength, nullptr, QStringLiteral("Allowed Fraction of Shaft Friction/Adhesion"));
    fractionCaption->setWordWrap(true);
    g->addWidget(fractionCaption, 3, 0);
    g->addWidget(EdtShaftFrictionFraction, 3, 1);
    column->addWidget(strength);

    BBTNPileAxialHelixDesign = new QPushButton(QStringLiteral("UPDATE DESIGN"), inputs);
    BBTNPileAxialHelixDesign->setObjectName(QStringLiteral("BBTNPileAxialHelixDesign"));
    SetControlHint(BBTNPileAxialHelixDesign,
                   QStringLiteral("THIS BUTTON MUST BE PRESSED TO UPDATE ALLOWED BEARING PRESSURES"));
    {
        QFont f = BBTNPileAxialHelixDesign->font();
        f.setBold(true);
        BBTNPileAxialHelixDesign->setFont(f);
        BBTNPileAxialHelixDesign->setStyleSheet(QString::fromLatin1(kGreenCaption));
        BBTNPileAxialHelixDesign->setMinimumHeight(34);
    }
    column->addWidget(BBTNPileAxialHelixDesign);
    column->addStretch(1);
    scroll->setWidget(inputs);
    page->addWidget(scroll);

    // --- the helix plates, the outcome, the steel checks and the pictures ------------------
    auto* results = new QWidget(TSHelicalPiles);
    results->setObjectName(QStringLiteral("PNLHelicalResults"));
    auto* rl = new QVBoxLayout(results);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(6);

    auto* plates = new QGroupBox(QStringLiteral("DEFINITION OF HELIX PLATES"), results);
    Panel68 = plates;
    plates->setObjectName(QStringLiteral("Panel68"));
    auto* pl = new QVBoxLayout(plates);
    pl->setContentsMargins(6, 4, 6, 6);
    pl->setSpacing(4);
    auto* count = new QWidget(plates);
    count->setObjectName(QStringLiteral("PNLHelixPlateCount"));
    auto* cl = new QHBoxLayout(count);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->addWidget(NewLabel(count, nullptr, QStringLiteral("Number of Helix Plates")));
    EdtNumberOfHelixPlates =
        NewEdit(count, "EdtNumberOfHelixPlates", "1", "The Number of Helixes that are installed on the shaft");
    EdtNumberOfHelixPlates->setMaximumWidth(50);
    cl->addWidget(EdtNumberOfHelixPlates);
    cl->addStretch(1);
    pl->addWidget(count);
    SGRHelixData = NewGrid(plates, "SGRHelixData", helix_grid::ColumnCount, 3, 2, 1);
    SGRHelixData->SetOption(TStringGrid::goEditing, true);
    SGRHelixData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pl->addWidget(SGRHelixData, 1, Qt::AlignLeft);
    pl->addStretch(0);
    rl->addWidget(plates, 0);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(6);
    auto* outcomeColumn = new QVBoxLayout;
    outcomeColumn->setSpacing(6);
    auto* outcome = NewGroup(results, "DESIGN OUTCOME", g);
    auto resultRow = [&](int r, const char* caption, QLabel*& value, const char* name, QLabel*& unit,
                         const char* unitName) {
        auto* c = NewLabel(outcome, nullptr, QString::fromLatin1(caption));
        SetBold(c);
        g->addWidget(c, r, 0);
        value = NewLabel(outcome, name, QStringLiteral("MAGNITUDE"));
        SetBold(value);
        SetTextColour(value, kResultColour);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(QFontMetrics(value->font()).horizontalAdvance(QStringLiteral("0000000.00")) + 12);
        g->addWidget(value, r, 1);
        unit = NewLabel(outcome, unitName);
        unit->setMinimumWidth(32);
        g->addWidget(unit, r, 2);
    };
    resultRow(0, "COMPRESSION", LBLHelicalCompression, "LBLHelicalCompression", LBLHelicalCompressionUnits,
              "LBLHelicalCompressionUnits");
    resultRow(1, "TENSION", LBLHelicalTension, "LBLHelicalTension", LBLHelicalTensionUnits, "LBLHelicalTensionUnits");
    outcomeColumn->addWidget(outcome);

    auto* steel = NewGroup(results, "STEEL CHECKS", g);
    PNLHelixSteelCheck = steel;
    steel->setObjectName(QStringLiteral("PNLHelixSteelCheck"));
    auto* utilization = new QGroupBox(QStringLiteral("SHAFT UTILIZATION"), steel);
    auto* ul = new QHBoxLayout(utilization);
    ul->setContentsMargins(6, 2, 6, 4);
    LBLShaftUtilization = NewLabel(utilization, "LBLShaftUtilization", QString::fromLatin1(kBlank));
    LBLShaftUtilization->setAlignment(Qt::AlignCenter);
    SetBold(LBLShaftUtilization);
    ul->addWidget(LBLShaftUtilization);
    g->addWidget(utilization, 0, 0);
    g->addWidget(NewLabel(steel, nullptr, QStringLiteral("Helix Min Thickness")), 1, 0);
    SGRHelixMinThickness = NewGrid(steel, "SGRHelixMinThickness", helix_thickness_grid::ColumnCount, 3,
                                   helix_thickness_grid::FixedRowCount, 0);
    SGRHelixMinThickness->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGRHelixMinThickness->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->addWidget(SGRHelixMinThickness, 2, 0, Qt::AlignLeft);
    steel->hide();
    outcomeColumn->addWidget(steel);
    outcomeColumn->addStretch(1);
    lower->addLayout(outcomeColumn, 0);

    auto* compression = new THelicalPilePicture(true, results);
    auto* tension = new THelicalPilePicture(false, results);
    ImHelCompression = compression;
    ImHelTension = tension;
    tension->hide();
    for (QWidget* picture : {static_cast<QWidget*>(compression), static_cast<QWidget*>(tension)}) {
        picture->setMaximumWidth(kPictureMaxWidth);
        lower->addWidget(picture, 1);
    }
    lower->addStretch(0);
    rl->addLayout(lower, 1);
    TXTHelicalNotices = platform::NewNoticeBox(results, "TXTHelicalNotices");
    rl->addWidget(TXTHelicalNotices);
    page->addWidget(results, 1);

    // The plate count the page starts from.
    NumberOfHelixPlates = 1;
    FitHelicalInputs();
    ConnectHelicalPage();
}

void THelicalPage::ConnectHelicalPage() {
    using namespace platform;
    QObject* window = &Services_.MainWindow();
    ConnectClick(*BBTNPileAxialHelixDesign, window, [this] { BBTNPileAxialHelixDesignClick(); });
    // What the user types into the other inputs takes the results off when
    // the edit is left with another value (the window's results watch).
    ConnectUserEdit(*EdtNumberOfHelixPlates, window, [this] { EdtNumberOfHelixPlatesChange(); });
    // Enter in an input runs the helical design (the plate count only rebuilds the grid).
    for (QLineEdit* e : {EdtAppliedCompressionLoadHelix, EdtAppliedTensionLoadHelix, EdtHelixShaftLength,
                         EdtHelixShaftDiameter, EdtHelixShaftThickness, EdtSteelYieldHelix, EDTFSHelix,
                         EDTFSHelixSide, EdtShaftFrictionFraction})
        QObject::connect(e, &QLineEdit::returnPressed, window,
                         Guarded([this] { HelicalInputKeyPress(Qt::Key_Return); }));
    ConnectClick(*CBLoadsAreFactored, window, [this] { CBLoadsAreFactoredClick(); });
    ConnectUserRadioClick(*RGHelicalTypeOfLoad, window, [this] { RGHelicalTypeOfLoadClick(); });

    SGRHelixData->OnSelectCell = [this](int c, int r, bool& can) { SGRHelixDataSelectCell(c, r, can); };
    SGRHelixData->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { SGRHelixDataKeyDown(key, shift); };
    SGRHelixData->OnKeyUp = [this](int& key, Qt::KeyboardModifiers shift) { SGRHelixDataKeyUp(key, shift); };
    SGRHelixData->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        SGRHelixDataMouseMove(shift, x, y);
    };

    std::map<QObject*, std::function<void()>> moves = {
        {EdtNumberOfHelixPlates, [this] { EdtNumberOfHelixPlatesMouseMove(); }},
        {EdtShaftFrictionFraction, [this] { EdtShaftFrictionFractionMouseMove(); }},
        {EdtAppliedCompressionLoadHelix, [this] { EdtAppliedCompressionLoadHelixMouseMove(); }},
        {EdtAppliedTensionLoadHelix, [this] { EdtAppliedTensionLoadHelixMouseMove(); }},
    };
    auto* filter = new platform::TEventFilter(window, [this, moves](QObject* watched, QEvent* e) {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            const auto it = moves.find(watched);
            if (it != moves.end()) it->second();
        } else if (e->type() == QEvent::Show && watched == TSHelicalPiles) {
            TSHelicalPilesShow();
        } else if (e->type() == QEvent::Hide && watched == TSHelicalPiles) {
            TSHelicalPilesExit();
        } else if (e->type() == QEvent::KeyPress && watched == BBTNPileAxialHelixDesign) {
            HelicalInputKeyPress(static_cast<QKeyEvent*>(e)->key());
        } else if ((e->type() == QEvent::Resize || e->type() == QEvent::FontChange) && watched == TSHelicalPiles) {
            FitHelicalInputs();
            FitHelixGridPanel();
        }
    });
    for (const auto& entry : moves) entry.first->installEventFilter(filter);
    TSHelicalPiles->installEventFilter(filter);
    BBTNPileAxialHelixDesign->installEventFilter(filter);
}

// ---------------------------------------------------------------------------
// Entering the page
// ---------------------------------------------------------------------------

void THelicalPage::ShowHelicalPilesPage() {
    Services_.SelectPage(Services_.ShowPageTab(*TSHelicalPiles));
    Services_.SetHelpContext(Services_.PageHelpContext(pgHelicalPiles));
    // The show event has run when the window is on the screen; a hidden
    // window gets its defaults here.
    TSHelicalPilesShow();
}

void THelicalPage::TSHelicalPilesShow() {
    if (!HelicalPageFirstShow) return;
    // Every input as the page starts (after Clear Data as well): the edits,
    // the plate count with its rows, the two choices, and no outcome.
    const THelicalPileTexts defaults = HelicalPileFirstShowTexts(UnitSystem);
    for (std::size_t i = 0; i < FieldCount<HF>; ++i)
        if (const std::optional<std::string>& text = defaults[FieldAt(i)])
            (this->*kHelicalFieldEdits[FieldAt(i)])->setText(Q(*text));
    NumberOfHelixPlates = ReadNumberOfHelixPlates(S(EdtNumberOfHelixPlates->text()));
    CBLoadsAreFactored->setChecked(false);
    RGHelicalTypeOfLoad->SetItemIndex(static_cast<int>(THelicalLoadType::Compression));
    ImHelCompression->setVisible(true);
    ImHelTension->setVisible(false);
    PNLHelixSteelCheck->hide();
    // The steel checks' grid as it starts: no heading and no plates until a
    // design fills it.
    SGRHelixMinThickness->SetRowCount(3);
    SGRHelixMinThickness->ClearCells();
    HelicalPageFirstShow = false;

    TStringGrid* g = SGRHelixData;
    g->SetRowCount(NumberOfHelixPlates + 2);
    g->SetRowTexts(helix_grid::HeadingRow, {QStringLiteral("HELIX"), QStringLiteral("DIAMETER"), QStringLiteral("DEPTH"),
                                            QStringLiteral("PLATE BEARING CAPACITY"),
                                            QStringLiteral("INTERVAL SIDE RESISTANCE")});
    g->SetCells(helix_grid::Helix, helix_grid::ShaftRow, kShaftTitle);
    for (int i = 1; i <= NumberOfHelixPlates; ++i)
        g->SetCells(helix_grid::Helix, i + helix_grid::ShaftRow, QString::number(i));
    const bool hints = Services_.HintsShown();
    for (QWidget* w : {static_cast<QWidget*>(EdtAppliedCompressionLoadHelix),
                       static_cast<QWidget*>(EdtAppliedTensionLoadHelix), static_cast<QWidget*>(CBLoadsAreFactored)})
        ShowControlHint(w, hints);
    // The pile page shows its first shape again when the user goes back to it.
    Services_.SelectFirstPileShape();
    EdtNumberOfHelixPlatesChange();
    g->SetFixedRows(helix_grid::FixedRowCount);
    bool can = true;
    SGRHelixDataSelectCell(g->Col(), g->Row(), can);
    ClearHelixResults();
    LBLHelicalCompression->setText(QString());
    LBLHelicalTension->setText(QString());
}

void THelicalPage::TSHelicalPilesExit() {}

// ---------------------------------------------------------------------------
// The helix grid
// ---------------------------------------------------------------------------

void THelicalPage::EdtNumberOfHelixPlatesChange() {
    const int n = ReadNumberOfHelixPlates(S(EdtNumberOfHelixPlates->text()));
    NumberOfHelixPlates = n;
    if (n > MaxHelixPlates) return;
    TStringGrid* g = SGRHelixData;
    const int oldRows = g->RowCount();
    g->SetRowCount(HelixGridRowCount(n));
    for (int r = helix_grid::ShaftRow; r < std::max(oldRows, g->RowCount()); ++r) g->ClearRow(r);
    g->SetCells(helix_grid::Helix, helix_grid::ShaftRow, kShaftRowTitle);
    for (int i = 1; i <= n; ++i) g->SetCells(helix_grid::Helix, i + helix_grid::ShaftRow, QString::number(i));
    // Editing follows the cell that stays current.
    bool can = true;
    SGRHelixDataSelectCell(g->Col(), g->Row(), can);
    FitHelixGridPanel();
}

void THelicalPage::FitHelixGridPanel() {
    if (!Panel68 || !SGRHelixData) return;
    TStringGrid* g = SGRHelixData;
    // Rows follow the font as in every grid of the window.
    const QFontMetrics m(g->font());
    g->SetDefaultRowHeight(m.height() + kRowPadding);
    // No column narrower than its heading or the texts of its rows.
    for (int c = 0; c < g->ColCount(); ++c) {
        int need = 0;
        for (int r = 0; r < g->RowCount(); ++r) need = std::max(need, m.horizontalAdvance(g->Cells(c, r)));
        need = std::max(need + 14, m.horizontalAdvance(QStringLiteral("0000000.00")) + 14);
        g->SetColWidths(c, need);
    }
    // The grid shows all its rows, within the share of the page it may take.
    const int wanted = GridHeightForRows(g);
    const QWidget* count = Panel68->findChild<QWidget*>(QStringLiteral("PNLHelixPlateCount"));
    const int titleAndCount = (count ? count->sizeHint().height() : 0) + QFontMetrics(Panel68->font()).height() + 16;
    const int limit = static_cast<int>(kGridPanelShareOfPage * TSHelicalPiles->height()) - titleAndCount;
    const int height = std::max(3 * g->DefaultRowHeight(), limit > 0 ? std::min(wanted, limit) : wanted);
    g->setMinimumHeight(std::min(height, 6 * g->DefaultRowHeight() + 8));
    g->setMaximumHeight(height);
    int width = 2 * g->frameWidth() + 4;
    for (int c = 0; c < g->ColCount(); ++c) width += g->ColWidths(c) + g->GridLineWidth();
    // Room for the vertical scroll bar that many plates bring.
    g->setFixedWidth(width + g->verticalScrollBar()->sizeHint().width());
}

void THelicalPage::FitHelicalInputs() {
    // The edits hold their numbers, and the column its inputs, at the font in use.
    QWidget* inputs = TSHelicalPiles->findChild<QWidget*>(QStringLiteral("PNLHelicalInputs"));
    if (!inputs) return;
    for (QLineEdit* e : inputs->findChildren<QLineEdit*>()) {
        const int wide = QFontMetrics(e->font()).horizontalAdvance(QStringLiteral("0000000")) + 12;
        e->setMinimumWidth(wide);
        e->setMaximumWidth(wide + 8);
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(inputs->parentWidget() ? inputs->parentWidget()->parentWidget()
                                                                         : nullptr)) {
        inputs->adjustSize();
        const int need = inputs->minimumSizeHint().width();
        scroll->setMinimumWidth(need + 16);
        scroll->setMaximumWidth(need + 40);
    }
}

void THelicalPage::FitHelixSteelCheckPanel() {
    TStringGrid* g = SGRHelixMinThickness;
    g->SetDefaultRowHeight(QFontMetrics(g->font()).height() + kRowPadding);
    const QFontMetrics m(g->font());
    for (int c = 0; c < g->ColCount(); ++c) {
        int need = 0;
        for (int r = 0; r < g->RowCount(); ++r) need = std::max(need, m.horizontalAdvance(g->Cells(c, r)));
        g->SetColWidths(c, need + 16);
    }
    g->setFixedHeight(GridHeightForRows(g));
    int width = 2 * g->frameWidth() + 4;
    for (int c = 0; c < g->ColCount(); ++c) width += g->ColWidths(c) + g->GridLineWidth();
    g->setFixedWidth(width);
}

void THelicalPage::SGRHelixDataSelectCell(int ACol, int ARow, bool&) {
    const int rows = SGRHelixData->RowCount();
    const bool editable = (ACol == helix_grid::Diameter || ACol == helix_grid::Depth) && ARow != helix_grid::ShaftRow &&
                          ARow < rows - 2;
    SGRHelixData->SetOption(TStringGrid::goEditing, editable);
}

void THelicalPage::SGRHelixDataKeyDown(int&, Qt::KeyboardModifiers) { fHelixKeyDownCol = SGRHelixData->Col(); }

void THelicalPage::SGRHelixDataKeyUp(int& Key, Qt::KeyboardModifiers) {
    TStringGrid* g = SGRHelixData;
    // An arrow key that the cell's text used (the caret moved inside it)
    // still moves to the next column; one that moved the cell is done.
    const bool moved = g->Col() != fHelixKeyDownCol;
    fHelixKeyDownCol = -1;
    if (!moved) {
        if (Key == Qt::Key_Left && g->Col() >= g->FixedCols() + 2)
            g->SetCol(g->Col() - 1);
        else if (Key == Qt::Key_Right && g->Col() + 1 < g->ColCount())
            g->SetCol(g->Col() + 1);
    }
    if (g->Col() <= helix_grid::Depth) ClearHelixResults();
}

void THelicalPage::SGRHelixDataMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    TStringGrid* g = SGRHelixData;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (c < 0 || c >= static_cast<int>(HelixGridHints.size())) return;
    GridPointedCol = c;
    GridPointedRow = r;
    GridEditCol = c;
    GridEditRow = r;
    QString hint = Q(HelixGridHints[static_cast<std::size_t>(c)]);
    const int n = g->RowCount() - helix_grid::ExtraRowCount;
    if (r == helix_grid::CompressionRow(n) || r == helix_grid::TensionRow(n)) {
        if (c == helix_grid::PlateBearing) hint = QString::fromLatin1(kTotalHelixHint);
        if (c == helix_grid::IntervalSide)
            hint = QString::fromLatin1(r == helix_grid::CompressionRow(n) ? kCompressionSideHint : kTensionSideHint);
    }
    g->SetHint(hint);
    g->SetShowHint(c == LastHintCol && Services_.HintsShown());
    LastHintCol = c;
}

// ---------------------------------------------------------------------------
// Inputs that clear the results
// ---------------------------------------------------------------------------

void THelicalPage::ClearHelixResults() {
    TStringGrid* g = SGRHelixData;
    for (int r = helix_grid::FirstHelixRow; r <= HelixPlateCount + helix_grid::ShaftRow; ++r)
        for (int c : {helix_grid::PlateBearing, helix_grid::IntervalSide}) g->SetCells(c, r, "");
    for (int r = std::max(helix_grid::FirstHelixRow, g->RowCount() - 2); r < g->RowCount(); ++r)
        for (int c : {helix_grid::PlateBearing, helix_grid::IntervalSide}) g->SetCells(c, r, "");
    LBLHelicalCompression->setText(QString::fromLatin1(kBlank));
    LBLHelicalTension->setText(QString::fromLatin1(kBlank));
    SetShaftUtilizationText(QString::fromLatin1(kBlank), false);
    for (int r = helix_thickness_grid::FirstHelixRow; r < SGRHelixMinThickness->RowCount(); ++r)
        SGRHelixMinThickness->SetCells(helix_thickness_grid::MinThickness, r, "");
    // The results are gone, and the notice of what they rested on with them.
    platform::ShowNotices(*TXTHelicalNotices, {});
}

void THelicalPage::EdtHelixShaftLengthChange() {
    if (EditHandlersActive) ClearHelixResults();
}
void THelicalPage::EdtHelixShaftDiameterChange() { EdtHelixShaftLengthChange(); }
void THelicalPage::EdtHelixShaftThicknessChange() { EdtHelixShaftLengthChange(); }
void THelicalPage::EdtSteelYieldHelixChange() { EdtHelixShaftLengthChange(); }
void THelicalPage::EDTFSHelixChange() { EdtHelixShaftLengthChange(); }
void THelicalPage::EDTFSHelixSideChange() { EdtHelixShaftLengthChange(); }
void THelicalPage::EdtShaftFrictionFractionChange() { EdtHelixShaftLengthChange(); }
void THelicalPage::EdtAppliedCompressionLoadHelixChange() { EdtHelixShaftLengthChange(); }
void THelicalPage::EdtAppliedTensionLoadHelixChange() { EdtHelixShaftLengthChange(); }
void THelicalPage::CBLoadsAreFactoredClick() { ClearHelixResults(); }

void THelicalPage::RGHelicalTypeOfLoadClick() {
    const auto type = static_cast<THelicalLoadType>(std::clamp(RGHelicalTypeOfLoad->ItemIndex(), 0, 2));
    ImHelCompression->setVisible(type != THelicalLoadType::Tension);
    ImHelTension->setVisible(type != THelicalLoadType::Compression);
    ClearHelixResults();
}

void THelicalPage::EdtNumberOfHelixPlatesMouseMove() { ShowControlHint(EdtNumberOfHelixPlates, Services_.HintsShown()); }
void THelicalPage::EdtShaftFrictionFractionMouseMove() {
    ShowControlHint(EdtShaftFrictionFraction, Services_.HintsShown());
}
void THelicalPage::EdtAppliedCompressionLoadHelixMouseMove() {
    ShowControlHint(EdtAppliedCompressionLoadHelix, Services_.HintsShown());
}
void THelicalPage::EdtAppliedTensionLoadHelixMouseMove() {
    ShowControlHint(EdtAppliedTensionLoadHelix, Services_.HintsShown());
}

void THelicalPage::HelicalInputKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) BBTNPileAxialHelixDesignClick();
}

void THelicalPage::SetShaftUtilizationText(const QString& Text, bool Failure) {
    LBLShaftUtilization->setText(Text);
    QPalette p = LBLShaftUtilization->parentWidget()->palette();
    if (Failure) {
        p.setColor(QPalette::WindowText, kFailureColour);
        p.setColor(QPalette::Window, kFailureBackground);
    }
    LBLShaftUtilization->setPalette(p);
    LBLShaftUtilization->setAutoFillBackground(Failure);
}

// ---------------------------------------------------------------------------
// The design run
// ---------------------------------------------------------------------------

void THelicalPage::BBTNPileAxialHelixDesignClick() {
    PNLHelixSteelCheck->hide();
    BBTNPileAxialHelixDesign->setStyleSheet(QString::fromLatin1(kGreenCaption));
    Services_.PerformMaterialsStrengthCalculations();

    // The texts of the edits: one that shows its stored value as the program
    // wrote it (after a unit switch, for example) gives no text, so that the
    // stored value is read, not its rounded text.
    const THelicalPileTexts texts = GatherFieldTexts<HF>([this](HF field) -> std::optional<std::string> {
        const QString text = (this->*kHelicalFieldEdits[field])->text();
        const std::optional<TStoredText> stored = StoredTextOf(field);
        if (stored && ShowsStoredValue(text, stored->Value, stored->Precision, stored->Digits)) return std::nullopt;
        return S(text);
    });
    // The helix rows are the grid's rows between the shaft row and the two total rows.
    THelicalPileGridTexts grid;
    TStringGrid* g = SGRHelixData;
    for (int r = helix_grid::FirstHelixRow; r < g->RowCount() - 2; ++r) {
        grid.HelixNumbers.push_back(g->CellsStd(helix_grid::Helix, r));
        const int plate = r - helix_grid::ShaftRow;
        const bool known = plate <= HelixPlateCount && plate < static_cast<int>(HelixDiameters.size()) &&
                           plate < static_cast<int>(HelixDepths.size());
        const QString diameter = g->Cells(helix_grid::Diameter, r);
        const QString depth = g->Cells(helix_grid::Depth, r);
        grid.Diameters.push_back(
            known ? S(StoredOrTyped(diameter, HelixDiameters[static_cast<std::size_t>(plate)], 8, 1)) : S(diameter));
        grid.Depths.push_back(
            known ? S(StoredOrTyped(depth, HelixDepths[static_cast<std::size_t>(plate)], 8, 1)) : S(depth));
    }
    grid.LoadType = static_cast<THelicalLoadType>(std::clamp(RGHelicalTypeOfLoad->ItemIndex(), 0, 2));
    grid.LoadsFactored = CBLoadsAreFactored->isChecked();

    const THelicalPileUpdate update = UpdateHelicalPileDesign(CurrentHelicalPileDesignInput(), texts, grid);

    // The texts written back into the edits (the change handler of each of
    // them clears the results as the shaft length's does), then the reading's
    // messages in their order.
    // A refused run writes nothing back: every edit keeps what was typed.
    if (!update.Reading.Ended)
        for (const THelicalPileWrite& w : update.Reading.Writes)
            platform::SetEditText(*(this->*kHelicalFieldEdits[w.Field]), Q(w.Text), [this] { EdtHelixShaftLengthChange(); });
    ShowMessages(update.Reading.Messages);
    if (update.Reading.Ended || !update.Result) return;

    // The run went ahead: its inputs and results become the program's.
    const THelicalPileDesignResult& run = *update.Result;
    CommitHelicalPileDesign(update);
    platform::ShowNotices(*TXTHelicalNotices, RunEstimateNotices(run.Input.Profile, false));
    const int n = run.Input.PlateCount;
    LBLHelicalCompression->setText(QString());
    LBLHelicalTension->setText(QString());
    TStringGrid* t = SGRHelixMinThickness;
    for (int r = helix_thickness_grid::FirstHelixRow; r < t->RowCount(); ++r)
        t->SetCells(helix_thickness_grid::MinThickness, r, "");
    for (int r = helix_grid::ShaftRow; r <= helix_grid::TensionRow(n); ++r)
        for (int c : {helix_grid::PlateBearing, helix_grid::IntervalSide}) g->SetCells(c, r, "");
    for (const THelicalGridCell& cell : HelicalGridResultCells(run)) g->SetCells(cell.Col, cell.Row, cell.Text);
    // A capacity that carries its load is shown green, one that does not red.
    auto showCapacity = [](QLabel* label, const std::optional<THelicalDirectionResult>& d) {
        if (!d) return;
        label->setText(Q(HelicalCapacityText(d->Capacity)));
        SetTextColour(label, d->Overloaded ? kFailureColour : kPassColour);
    };
    showCapacity(LBLHelicalCompression, run.CompressionResult);
    showCapacity(LBLHelicalTension, run.TensionResult);

    if (run.StructuralCheckRan) {
        t->SetRowCount(n + helix_thickness_grid::FirstHelixRow);
        t->SetFixedRows(helix_thickness_grid::FixedRowCount);
        t->SetRowTexts(0, {QStringLiteral("HELIX"), QStringLiteral("MIN THICKNESS")});
        t->SetRowTexts(1, {QString(), Q(SmallLengthUnitLabel())});
        for (const THelicalGridCell& cell : HelicalMinThicknessCells(run)) t->SetCells(cell.Col, cell.Row, cell.Text);
        FitHelixSteelCheckPanel();
    }
    if (run.ShownShaftUtilization) {
        const THelicalShaftUtilizationText shown = HelicalShaftUtilizationText(*run.ShownShaftUtilization);
        SetShaftUtilizationText(Q(shown.Text), shown.Failure);
    }
    FitHelixGridPanel();
    ShowMessages(run.Messages);
    if (run.ShowSteelCheck) PNLHelixSteelCheck->show();
}

// ---------------------------------------------------------------------------
// After a unit switch
// ---------------------------------------------------------------------------

void THelicalPage::WriteHelicalInputsToEdits() {
    // Each field with a stored value shows it as the program writes it (the
    // change handler of each clears the results as the shaft length's does).
    for (std::size_t i = 0; i < FieldCount<HF>; ++i)
        if (const std::optional<TStoredText> stored = StoredTextOf(FieldAt(i)))
            platform::SetEditText(*(this->*kHelicalFieldEdits[FieldAt(i)]),
                                  Fixed(stored->Value, stored->Precision, stored->Digits),
                                  [this] { EdtHelixShaftLengthChange(); });
    TStringGrid* g = SGRHelixData;
    for (int i = 1; i <= HelixPlateCount && i < static_cast<int>(HelixDiameters.size()) &&
                    i < static_cast<int>(HelixDepths.size());
         ++i) {
        const int r = i + helix_grid::ShaftRow;
        g->SetCells(helix_grid::Diameter, r, Fixed(HelixDiameters[static_cast<std::size_t>(i)], 8, 1));
        g->SetCells(helix_grid::Depth, r, Fixed(HelixDepths[static_cast<std::size_t>(i)], 8, 1));
        g->SetCells(helix_grid::PlateBearing, r, "");
        g->SetCells(helix_grid::IntervalSide, r, "");
    }
    // The shaft row and the two total rows hold results in the old units.
    for (int r : {helix_grid::ShaftRow, g->RowCount() - 2, g->RowCount() - 1})
        if (r >= helix_grid::ShaftRow && r < g->RowCount())
            for (int c : {helix_grid::PlateBearing, helix_grid::IntervalSide}) g->SetCells(c, r, "");
    LBLHelicalCompression->setText(QString::fromLatin1(kBlank));
    LBLHelicalTension->setText(QString::fromLatin1(kBlank));
    for (int r = helix_thickness_grid::FirstHelixRow; r < SGRHelixMinThickness->RowCount(); ++r)
        SGRHelixMinThickness->SetCells(helix_thickness_grid::MinThickness, r, "");
}
