// The Expansive Soil page of the main window: the active zone and the
// acceptable swell, the compressibility of the layers, and the check of the
// footings of the shallow design and the piles of the axial design against
// the swelling soil, with the rows that fail drawn in red bold.
#include "shallow/ui/ExpansivePageControls.h"

#include "app/PageServices.h"
#include "app/UiText.h"
#include "model/FieldReading.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "platform/ControlHelpers.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "piles/AxialPileDesignRun.h"
#include "shallow/ExpansiveDesignRun.h"
#include "shallow/FootingDesignRun.h"
#include "shallow/ui/ExpansivePileSection.h"
#include "shallow/ui/ExpansiveGrids.h"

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
#include <QPushButton>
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

// The text of an edit whose value the program keeps (the active depth, the
// acceptable swell) when the user has changed it since the program last
// wrote it; otherwise none, and the value kept stays in use: it is never read
// back from the rounded text the edit shows.
std::optional<std::string> TypedText(const QLineEdit& Edit) {
    if (!Edit.isModified()) return std::nullopt;
    return S(Edit.text());
}

bool KeepsItsValue(TExpansiveField Field) {
    return Field == TExpansiveField::Swell || Field == TExpansiveField::ActiveZoneDepth;
}

const char* const kSoilDataHint =
    "COMPRESSIBILITY DATA FOR EACH LAYER - VALID ONLY FOR FINE-GRAINED SOILS WITH DEFINED ATTERBERG LIMITS";
const char* const kShallowHint =
    "INFORMATION ON THE DESIGN OF EACH CONSIDERED SHALLOW FOUNDATION -  PLUS - MINIMUM ALLOWED FOUNDATION PRESSURE "
    "TO MEET ACCEPTABLE SWELL - PLUS FREE SWELL WHEN NO FOUNDATION LOAD IS APPLIED";
const char* const kPilesHint =
    "INFORMATION ON THE DESIGN OF EACH CONSIDERED PILE - PLUS - MINIMUM REQUIRED PILE LENGTH TO RESIST UPLIFT DUE TO "
    "EXPANSIVE SOILS";
// The edit of each field the design reads.
using C = TExpansivePageControls;
constexpr TFieldTable<TExpansiveField, QLineEdit* C::*> kExpansiveFieldEdits({
    {TExpansiveField::Swell, &C::EDTAcceptableSwell},
    {TExpansiveField::ActiveZoneDepth, &C::EDTActiveDepth},
    {TExpansiveField::WaterContentPoints, &C::EDTWaterContentRangePoints},
    {TExpansiveField::PileCapacityAvailable, &C::EDTPileCapacityAvailable},
});

// A row whose search found no answer shows this instead of a number.
const char* const kNoSolution = "NO SOLUTION";
// Widths of the added footing columns, as shares of the last copied column.
constexpr double kMinPressureWidthShare = 0.95;
constexpr double kFreeSwellWidthShare = 0.8;
// The rows of the warning arrays when the bearing-capacity grid has none.
constexpr int kDefaultWarningRows = 10;
// The page's number edits: at most 72 pixels wide.
const platform::TEditLook kEditLook{72};
// The page's grids select whole rows.
constexpr TStringGrid::TGridOptions kGridOptions =
    platform::kGridLines | TStringGrid::goRangeSelect | TStringGrid::goRowSelect;

// Rounds to the nearest integer, halves to even.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The cell drawn as failed: white, the text red and bold at the top left.
void DrawFailedCell(QPainter& p, const TStringGrid& g, int c, int r, const QRect& rect) {
    p.fillRect(rect, Qt::white);
    QFont f = g.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::red);
    p.drawText(rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, g.Cells(c, r));
}

// Makes `to` a copy of `from` with `extra` more columns: font, rows, cells and widths.
void CopyGrid(const TStringGrid& from, TStringGrid& to, int extra) {
    to.setFont(from.font());
    to.ClearCells();
    to.SetColCount(from.ColCount() + extra);
    to.SetRowCount(from.RowCount());
    to.SetFixedRows(from.FixedRows());
    to.SetFixedCols(0);
    to.SetDefaultRowHeight(QFontMetrics(from.font()).height() + 8);
    for (int r = 0; r < from.RowCount(); ++r)
        for (int c = 0; c < from.ColCount(); ++c) to.SetCells(c, r, from.Cells(c, r));
    for (int c = 0; c < from.ColCount(); ++c) to.SetColWidths(c, from.ColWidths(c));
    to.SetLeftCol(0);
}

// The columns of the design's outcome: what they held belongs to the inputs
// before a change, so they stand empty until the design runs again.
void ClearExpansiveOutcome(TExpansivePageControls& w) {
    for (int r = ExpansiveFirstDataRow; r < w.SGRDExpansiveShallow->RowCount(); ++r)
        for (int c : {expansive_shallow_grid::MinPressure, expansive_shallow_grid::FreeSwell})
            if (c < w.SGRDExpansiveShallow->ColCount()) w.SGRDExpansiveShallow->SetCells(c, r, QString());
    for (int r = ExpansiveFirstDataRow; r < w.sGRDExpansivePiles->RowCount(); ++r)
        if (expansive_pile_grid::MinPileLength < w.sGRDExpansivePiles->ColCount())
            w.sGRDExpansivePiles->SetCells(expansive_pile_grid::MinPileLength, r, QString());
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction of the page
// ---------------------------------------------------------------------------

void TExpansivePage::BuildExpansivePage() {
    auto* page = new QVBoxLayout(TSExpansive);
    page->setContentsMargins(4, 6, 4, 4);
    page->setSpacing(6);

    // --- the inputs, the compressibility of the layers, the water-content range ---------
    auto* top = new QHBoxLayout;
    PNLExpansiveData = new QGroupBox(QStringLiteral("DATA"), TSExpansive);
    PNLExpansiveData->setObjectName(QStringLiteral("PNLExpansiveData"));
    auto* g = new QGridLayout(PNLExpansiveData);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    int row = 0;
    auto addInput = [&](const char* caption, QLineEdit*& edit, const char* name, const char* text, const char* hint,
                        QLabel** unit, const char* unitName) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), PNLExpansiveData), row, 0);
        edit = platform::NewEdit(PNLExpansiveData, name, QString::fromLatin1(text), hint, SetControlHint, kEditLook);
        g->addWidget(edit, row, 1);
        if (unit) {
            *unit = new QLabel(PNLExpansiveData);
            (*unit)->setObjectName(QString::fromLatin1(unitName));
            (*unit)->setMinimumWidth(28);
            g->addWidget(*unit, row, 2);
        }
        ++row;
    };
    addInput("Active Depth", EDTActiveDepth, "EDTActiveDepth", "10", nullptr, &LBL27, "LBL27");
    addInput("Acceptable Swell", EDTAcceptableSwell, "EDTAcceptableSwell", "0.75",
             "THE MAXIMUM ACCEPTAPTABLE SWELL - TYPICALLY BASED ON STRUCTURAL RECOMMENDATIONS", &LBL34, "LBL34");
    addInput("XI", EDTXI, "EDTXI", "0.5", nullptr, nullptr, nullptr);
    addInput("% of Pile Capacity Available", EDTPileCapacityAvailable, "EDTPileCapacityAvailable", "20",
             "MINIMUM PERMANENT LOAD ON THE PILE FOUNDATION, EXPRESSED AS A % OF ALLOWED CAPACITY - FOR EXAMPLE 50 "
             "(EXPRESSED IN %)",
             nullptr, nullptr);
    addInput("Water Content Range Points", EDTWaterContentRangePoints, "EDTWaterContentRangePoints", "5", nullptr,
             nullptr, nullptr);
    BBTNExpansiveDesign = new QPushButton(QStringLiteral("UPDATE DESIGN"), PNLExpansiveData);
    BBTNExpansiveDesign->setObjectName(QStringLiteral("BBTNExpansiveDesign"));
    SetControlHint(BBTNExpansiveDesign, QStringLiteral("THIS BUTTON MUST BE PRESSED TO UPDATE ALLOWED BEARING PRESSURES"));
    {
        QFont f = BBTNExpansiveDesign->font();
        f.setBold(true);
        BBTNExpansiveDesign->setFont(f);
        BBTNExpansiveDesign->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
        BBTNExpansiveDesign->setMinimumHeight(34);
    }
    g->addWidget(BBTNExpansiveDesign, row++, 0, 1, 3);
    g->setRowStretch(row, 1);
    top->addWidget(PNLExpansiveData);

    auto* soil = new QGroupBox(QStringLiteral("COMPRESSIBILITY"), TSExpansive);
    auto* sl = new QVBoxLayout(soil);
    sl->setContentsMargins(4, 4, 4, 4);
    SGRDExpansiveSoilData =
        platform::NewGrid(soil, "SGRDExpansiveSoilData", expansive_soil_grid::Count, 2, 1, 0, kGridOptions);
    SGRDExpansiveSoilData->SetHint(QString::fromLatin1(kSoilDataHint));
    sl->addWidget(SGRDExpansiveSoilData);
    top->addWidget(soil, 3);

    auto* range = new QGroupBox(QStringLiteral("WATER CONTENT RANGE"), TSExpansive);
    range->setObjectName(QStringLiteral("PNLWaterContentRange"));
    auto* rl = new QVBoxLayout(range);
    rl->setContentsMargins(4, 4, 4, 4);
    StringGrid1 = platform::NewGrid(range, "StringGrid1", 2, 3, 1, 0, kGridOptions);
    StringGrid1->SetOption(TStringGrid::goRowSelect, false);
    StringGrid1->setEnabled(false);
    rl->addWidget(StringGrid1);
    top->addWidget(range, 1);
    page->addLayout(top, 2);

    // --- the footings and the piles -----------------------------------------------------
    PCExpansiveFoundations = new QTabWidget(TSExpansive);
    PCExpansiveFoundations->setObjectName(QStringLiteral("PCExpansiveFoundations"));
    auto sheet = [&](QWidget*& tab, const char* name, const char* caption, TStringGrid*& grid, const char* gridName,
                     int cols, const char* hint) {
        tab = new QWidget(PCExpansiveFoundations);
        tab->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(tab);
        l->setContentsMargins(2, 2, 2, 2);
        grid = platform::NewGrid(tab, gridName, cols, 3, 2, 0, kGridOptions);
        grid->SetHint(QString::fromLatin1(hint));
        l->addWidget(grid);
        PCExpansiveFoundations->addTab(tab, QString::fromLatin1(caption));
    };
    sheet(TSExpansiveShallow, "TSExpansiveShallow", "Shallow Foundations", SGRDExpansiveShallow,
          "SGRDExpansiveShallow", expansive_shallow_grid::FreeSwell + 1, kShallowHint);
    sheet(TSExpansivePiles, "TSExpansivePiles", "Piles/Drilled Shafts", sGRDExpansivePiles, "sGRDExpansivePiles",
          expansive_pile_grid::MinPileLength + 1, kPilesHint);
    page->addWidget(PCExpansiveFoundations, 5);
    TXTExpansiveNotices = platform::NewNoticeBox(TSExpansive, "TXTExpansiveNotices");
    page->addWidget(TXTExpansiveNotices);

    ConnectExpansivePage();
}

void TExpansivePage::ConnectExpansivePage() {
    using namespace platform;
    QObject* window = &Services_.MainWindow();
    ConnectClick(*BBTNExpansiveDesign, window, [this] { BBTNExpansiveDesignClick(); });
    const std::pair<QLineEdit*, std::function<void(int)>> enter[] = {
        {EDTAcceptableSwell, [this](int k) { EDTAcceptableSwellKeyPress(k); }},
        {EDTActiveDepth, [this](int k) { EDTActiveDepthKeyPress(k); }},
        {EDTPileCapacityAvailable, [this](int k) { EDTPileCapacityAvailableKeyPress(k); }},
    };
    for (const auto& [edit, handler] : enter)
        QObject::connect(edit, &QLineEdit::returnPressed, window, Guarded([h = handler] { h(Qt::Key_Return); }));
    ConnectUserEdit(*EDTAcceptableSwell, window, [this] { EDTAcceptableSwellChange(); });
    ConnectUserEdit(*EDTActiveDepth, window, [this] { EDTActiveDepthChange(); });
    ConnectUserEdit(*EDTPileCapacityAvailable, window, [this] { EDTPileCapacityAvailableChange(); });
    // The design reads the water content points as well: a change of them
    // calls for the update as the other inputs do.
    ConnectUserEdit(*EDTWaterContentRangePoints, window, [this] { EDTAcceptableSwellChange(); });
    ConnectUserPageChange(*PCExpansiveFoundations, window, [this] { PCExpansiveFoundationsChange(PCExpansiveFoundations); });

    SGRDExpansiveSoilData->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        SGRDExpansiveSoilDataMouseMove(s, x, y);
    };
    SGRDExpansiveShallow->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        SGRDExpansiveShallowMouseMove(s, x, y);
    };
    sGRDExpansivePiles->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        SGrdExpansivePilesMouseMove(s, x, y);
    };
    SGRDExpansiveShallow->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned state) {
        SGRDExpansiveShallowDrawCell(p, c, r, rect, state);
    };
    sGRDExpansivePiles->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned state) {
        SGrdExpansivePilesDrawCell(p, c, r, rect, state);
    };

    std::map<QObject*, std::function<void()>> moves = {
        {EDTAcceptableSwell, [this] { EDTAcceptableSwellMouseMove(); }},
        {EDTActiveDepth, [this] { EDTActiveDepthMouseMove(); }},
        {EDTPileCapacityAvailable, [this] { EDTPileCapacityAvailableMouseMove(); }},
        {BBTNExpansiveDesign, [this] { ShowControlHint(BBTNExpansiveDesign, ShowHintsExpansive); }},
    };
    auto* filter = new platform::TEventFilter(window, [this, moves](QObject* watched, QEvent* e) {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            const auto it = moves.find(watched);
            if (it != moves.end()) it->second();
        } else if (e->type() == QEvent::Resize && watched == SGRDExpansiveSoilData->viewport()) {
            // The five columns share the grid's width as it follows the window.
            SGRDExpansiveSoilData->SetDefaultColWidth(SGRDExpansiveSoilData->ClientWidth() /
                                                      expansive_soil_grid::Count - 1);
        } else if (e->type() == QEvent::KeyPress && watched == BBTNExpansiveDesign) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) BBTNExpansiveDesignKeyPress(key);
        }
    });
    for (const auto& entry : moves) entry.first->installEventFilter(filter);
    SGRDExpansiveSoilData->viewport()->installEventFilter(filter);
}

// ---------------------------------------------------------------------------
// Inputs: Enter runs the design, a change shows the update button
// ---------------------------------------------------------------------------

void TExpansivePage::BBTNExpansiveDesignKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) BBTNExpansiveDesignClick();
}
void TExpansivePage::EDTAcceptableSwellKeyPress(int Key) { BBTNExpansiveDesignKeyPress(Key); }
void TExpansivePage::EDTActiveDepthKeyPress(int Key) { BBTNExpansiveDesignKeyPress(Key); }
void TExpansivePage::EDTPileCapacityAvailableKeyPress(int Key) { BBTNExpansiveDesignKeyPress(Key); }

void TExpansivePage::ClearExpansiveResults() {
    ClearExpansiveOutcome(*this);
    platform::ShowNotices(*TXTExpansiveNotices, {});
}

// Typing shows the update button; the outcome goes when the edit is left
// with another value (the window's results watch).
void TExpansivePage::EDTAcceptableSwellChange() {
    if (!EditHandlersActive) return;
    BBTNExpansiveDesign->show();
    // The button's place is known once its layout has placed it.
    if (QLayout* l = PNLExpansiveData->layout()) l->activate();
    platform::SetCursorPos(BBTNExpansiveDesign->mapToGlobal(BBTNExpansiveDesign->rect().center()));
}
void TExpansivePage::EDTActiveDepthChange() { EDTAcceptableSwellChange(); }
void TExpansivePage::EDTPileCapacityAvailableChange() { EDTAcceptableSwellChange(); }

// ---------------------------------------------------------------------------
// Hints
// ---------------------------------------------------------------------------

void TExpansivePage::EDTAcceptableSwellMouseMove() { ShowControlHint(EDTAcceptableSwell, ShowHintsExpansive); }
void TExpansivePage::EDTPileCapacityAvailableMouseMove() { ShowControlHint(EDTPileCapacityAvailable, ShowHintsExpansive); }

void TExpansivePage::EDTActiveDepthMouseMove() {
    SetControlHint(EDTActiveDepth,
                   UnitSystem == 1
                       ? QStringLiteral("THE DEPTH OF THE ACTIVE ZONE - I.E. THE DEPTH WHERE THE SOIL WATER CONTENT "
                                        "COMMONLY VARIES (TYPICALLY 1.5 - 4 m)")
                       : QStringLiteral("THE DEPTH OF THE ACTIVE ZONE - I.E. THE DEPTH WHERE THE SOIL WATER CONTENT "
                                        "COMMONLY VARIES (TYPICALLY 5 -12 FT)"));
    ShowControlHint(EDTActiveDepth, ShowHintsExpansive);
}

void TExpansivePage::SGrdExpansivePilesMouseMove(Qt::KeyboardModifiers, int, int) {
    sGRDExpansivePiles->SetHint(QString::fromLatin1(kPilesHint));
    sGRDExpansivePiles->SetShowHint(ShowHintsExpansive);
}

void TExpansivePage::SGRDExpansiveShallowMouseMove(Qt::KeyboardModifiers, int, int) {
    ShowHintsExpansive = Services_.HintsShown();
    SGRDExpansiveSoilData->SetHint(QString::fromLatin1(kSoilDataHint));
    SGRDExpansiveShallow->SetHint(QString::fromLatin1(kShallowHint));
    sGRDExpansivePiles->SetHint(QString::fromLatin1(kPilesHint));
    for (TStringGrid* grid : {SGRDExpansiveSoilData, SGRDExpansiveShallow, sGRDExpansivePiles})
        grid->SetShowHint(ShowHintsExpansive);
}

void TExpansivePage::SGRDExpansiveSoilDataMouseMove(Qt::KeyboardModifiers Shift, int X, int Y) {
    SGRDExpansiveShallowMouseMove(Shift, X, Y);
}

void TExpansivePage::ExpansiveShowHintsClick(bool On) {
    SGRDExpansiveSoilData->SetHint(QString::fromLatin1(kSoilDataHint));
    SGRDExpansiveShallow->SetHint(QString::fromLatin1(kShallowHint));
    sGRDExpansivePiles->SetHint(QString::fromLatin1(kPilesHint));
    for (TStringGrid* grid : {SGRDExpansiveSoilData, SGRDExpansiveShallow, sGRDExpansivePiles})
        grid->SetShowHint(On);
    platform::SetPageIndex(*PCExpansiveFoundations, ExpansivePageIndex);
}

void TExpansivePage::PCExpansiveFoundationsChange(QObject*) { ExpansivePageIndex = PCExpansiveFoundations->currentIndex(); }

// ---------------------------------------------------------------------------
// Grids
// ---------------------------------------------------------------------------

void TExpansivePage::UpdateExpansiveSoilsGrids() {
    if (ShallowPageVisited) {
        SGRDExpansiveShallow->show();
        CopyGrid(Services_.ShallowBearingCapacityGrid(), *SGRDExpansiveShallow, expansive_shallow_grid::AddedColumns);
        TStringGrid& g = *SGRDExpansiveShallow;
        const int n = g.ColCount();
        const int last = g.ColWidths(n - 3);
        g.SetColWidths(n - 2, RoundHalfEven(kMinPressureWidthShare * last));
        g.SetColWidths(n - 1, RoundHalfEven(kFreeSwellWidthShare * last));
        g.SetCells(n - 2, 0, "MIN PRESSURE");
        g.SetCells(n - 2, 1, Q(PressureUnitLabel()));
        g.SetCells(n - 1, 0, "FREE SWELL");
        g.SetCells(n - 1, 1, Q(SmallLengthUnitLabel()));
    } else {
        SGRDExpansiveShallow->hide();
    }
    if (PilePageVisited) {
        sGRDExpansivePiles->show();
        CopyGrid(Services_.AxialPileCapacityGrid(), *sGRDExpansivePiles, expansive_pile_grid::AddedColumns);
        TStringGrid& g = *sGRDExpansivePiles;
        const int n = g.ColCount();
        g.SetColWidths(n - 1, g.ColWidths(n - 2));
        g.SetCells(n - 1, 0, "MIN PILE LENGTH");
        g.SetCells(n - 1, 1, Q(LengthUnitLabel()));
    } else {
        sGRDExpansivePiles->hide();
    }
}

void TExpansivePage::SGRDExpansiveShallowDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, unsigned) {
    const int i = ARow - ExpansiveFirstDataRow;
    if (ACol != expansive_shallow_grid::MinPressure || i < 0) return;
    if (i < static_cast<int>(ExpansiveShallowWarnings.size()) && ExpansiveShallowWarnings[static_cast<std::size_t>(i)])
        DrawFailedCell(Canvas, *SGRDExpansiveShallow, ACol, ARow, Rect);
}

void TExpansivePage::SGrdExpansivePilesDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, unsigned) {
    const int i = ARow - ExpansiveFirstDataRow;
    if (ACol != expansive_pile_grid::MinPileLength || i < 0) return;
    if (i < static_cast<int>(ExpansivePileWarnings.size()) && ExpansivePileWarnings[static_cast<std::size_t>(i)])
        DrawFailedCell(Canvas, *sGRDExpansivePiles, ACol, ARow, Rect);
}

// ---------------------------------------------------------------------------
// Entering the page
// ---------------------------------------------------------------------------

void TExpansivePage::ExpansivePageEntry(QObject* Sender) {
    const int shallowRows = Services_.ShallowBearingCapacityGrid().RowCount();
    ExpansiveShallowWarnings.assign(static_cast<std::size_t>(shallowRows > 0 ? shallowRows : kDefaultWarningRows),
                                    false);
    ExpansivePileWarnings.assign(static_cast<std::size_t>(std::max(0, Services_.AxialPileCapacityGrid().RowCount())), false);
    PreviousPageIndex = pgExpansive;

    // The inputs the user typed; a text that is not a number ends the entry here.
    auto text = [this](TExpansiveField Field) { return S((this->*kExpansiveFieldEdits[Field])->text()); };
    if (const auto typed = TypedText(*EDTActiveDepth)) ActiveDepth = StrToFloatEitherSeparator(*typed, "ACTIVE DEPTH");
    // XI takes part in no result, but a text that is no number ends the entry as well.
    StrToFloatEitherSeparator(S(EDTXI->text()), "XI");
    WaterContentRangePoints = ReadWaterContentRangePoints(text(TExpansiveField::WaterContentPoints));
    if (const auto typed = TypedText(*EDTAcceptableSwell))
        AcceptableSwell = std::max(StrToFloatEitherSeparator(*typed, "ACCEPTABLE SWELL"), MinAcceptableSwell);

    // The compressibility of the layers.
    {
        namespace col = expansive_soil_grid;
        TStringGrid& g = *SGRDExpansiveSoilData;
        g.ClearCells();
        g.SetColCount(col::Count);
        g.SetRowCount(LayerCount + 1);
        if (LayerCount >= 1) g.SetFixedRows(1);
        g.SetDefaultColWidth(g.ClientWidth() / col::Count - 1);
        g.SetDefaultRowHeight(QFontMetrics(g.font()).height() + 8);
        g.SetRowTexts(0, {QStringLiteral("LAYER"), QStringLiteral("OCR"), QStringLiteral("Cc"), QStringLiteral("Cr"),
                          QStringLiteral("eo")});
        for (int i = 1; i <= LayerCount; ++i) {
            const TLayer& L = Layers[static_cast<std::size_t>(i)];
            g.SetCells(col::Layer, i, QString::number(i));
            g.SetCells(col::OCR, i, Fixed(L.OCR, 6, 2));
            g.SetCells(col::Cc, i, Fixed(L.Cc, 6, 2));
            g.SetCells(col::Cr, i, Fixed(L.Cr, 6, 2));
            g.SetCells(col::eo, i, Fixed(L.eo, 6, 2));
        }
    }

    // A change of the water table changes the designs this page checks.
    if (Sender == Services_.WaterTableDepthEdit()) {
        Services_.BBTNFoundationDesignClick();
        Services_.BBTNPileAxialDesignClick();
    }

    UpdateExpansiveSoilsGrids();
    BBTNExpansiveDesignClick();
    if (!ShallowPageVisited) ExpansivePageIndex = 1;
    platform::SetPageIndex(*PCExpansiveFoundations, ExpansivePageIndex);
}

void TExpansivePage::WriteExpansivePageDefaults() {
    const bool si = IsSI();
    EDTActiveDepth->setText(ui_text::Normalized(si ? "3" : "10"));
    ActiveDepth = si ? 3 : 10;
    EDTAcceptableSwell->setText(ui_text::Normalized(si ? "20" : "0.75"));
    AcceptableSwell = si ? 20 : 0.75;
}

void TExpansivePage::StartExpansivePageAfresh() {
    WriteExpansivePageDefaults();
    EDTXI->setText(ui_text::Normalized("0.5"));
    EDTPileCapacityAvailable->setText(QStringLiteral("20"));
    EDTWaterContentRangePoints->setText(QStringLiteral("5"));
    WaterContentRangePoints = 0;
    ClearExpansiveOutcome(*this);
}

// ---------------------------------------------------------------------------
// The design run
// ---------------------------------------------------------------------------

void TExpansivePage::BBTNExpansiveDesignClick() {
    TExpansiveDesignInput inUse;
    inUse.AcceptableSwell = AcceptableSwell;
    inUse.ActiveDepth = ActiveDepth;
    inUse.WaterContentRangePoints = WaterContentRangePoints;
    const auto texts = GatherFieldTexts<TExpansiveField>([this](TExpansiveField field) -> std::optional<std::string> {
        const QLineEdit& edit = *(this->*kExpansiveFieldEdits[field]);
        return KeepsItsValue(field) ? TypedText(edit) : S(edit.text());
    });
    const TExpansiveInputReading reading = ReadExpansiveDesignInputs(inUse, texts);
    // Each message with the rewriting of its edit, in reading order.
    std::size_t shown = 0;
    for (const TFieldWrite<TExpansiveField>& w : reading.Writes) {
        if (shown < reading.Messages.size()) platform::ShowErrorMessage(Q(reading.Messages[shown++]));
        (this->*kExpansiveFieldEdits[w.Field])->setText(Q(w.Text));
    }
    if (!reading.Error.empty()) RaiseProgramError(reading.Error);

    TExpansiveDesignInput in = reading.Input;
    ShowHintsExpansive = Services_.HintsShown();
    const int shape = Services_.FootingShapeIndex();
    if (shape < 0 || shape > static_cast<int>(TFootingShape::LongFooting))
        RaiseProgramError("PLEASE SELECT A FOOTING SHAPE ON THE SHALLOW BEARING CAPACITY PAGE");
    in.Shape = static_cast<TFootingShape>(shape);
    in.LBRatio = FootingLBRatio;

    // The rows of the grids from the runs they show, as those runs keep
    // them (the grids show them rounded), row for row.
    in.CheckFootings = ShallowPageVisited;
    if (in.CheckFootings) {
        if (const auto run = Services_.ShownFootingDesign()) {
            in.AllowedAreLoads = run->BearingLoad;
            for (const TFootingDesignRow* r : run->Rows()) in.Footings.push_back({r->Df, r->B, r->GridValue});
        }
    }
    in.CheckPiles = PilePageVisited;
    if (in.CheckPiles) {
        if (const auto run = Services_.ShownAxialPileDesign())
            for (const TAxialPileLength& l : run->Lengths) in.Piles.push_back({l.Length, l.AllowedLoad});
        in.Pile = CurrentExpansivePileSection();
    }

    in.Profile = CurrentSoilProfile();
    const TExpansiveDesignResult result = RunExpansiveDesign(in);
    CommitExpansiveDesign(result);
    platform::ShowNotices(*TXTExpansiveNotices, result.EstimateNotices);
    // The values typed are kept now; their texts are not read again.
    for (QLineEdit* e : {EDTActiveDepth, EDTAcceptableSwell}) e->setModified(false);

    for (std::size_t i = 0; i < result.Footings.size(); ++i) {
        namespace col = expansive_shallow_grid;
        const TFootingSwellCheck& c = result.Footings[i];
        const int r = ExpansiveFirstDataRow + static_cast<int>(i);
        SGRDExpansiveShallow->SetCells(col::FreeSwell, r, Fixed(c.FreeSwell, 6, 2));
        SGRDExpansiveShallow->SetCells(col::MinPressure, r, c.Status == TSwellSearchStatus::Found
                                                          ? Fixed(c.MinPressure, 6, 2)
                                                          : QString::fromLatin1(kNoSolution));
    }
    for (std::size_t i = 0; i < result.Piles.size(); ++i) {
        const TPileUpliftCheck& c = result.Piles[i];
        const int r = ExpansiveFirstDataRow + static_cast<int>(i);
        sGRDExpansivePiles->SetCells(expansive_pile_grid::MinPileLength, r,
                                     c.Status == TSwellSearchStatus::Found ? Fixed(c.RequiredLength, 6, 2)
                                                                           : QString::fromLatin1(kNoSolution));
    }
    SGRDExpansiveShallow->viewport()->update();
    sGRDExpansivePiles->viewport()->update();
    BBTNExpansiveDesign->hide();
}

void TExpansivePage::ExpansiveUnitSwitchRefill() {
    platform::SetEditText(*EDTActiveDepth, Fixed(ActiveDepth, 6, 2), [this] { EDTActiveDepthChange(); });
    platform::SetEditText(*EDTAcceptableSwell, Fixed(AcceptableSwell, 6, 3), [this] { EDTAcceptableSwellChange(); });
}
