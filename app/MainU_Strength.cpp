// The Strength Parameters page: the strength parameters of every layer (unit
// weights, overburdens, corrected blow counts, strengths by the chosen
// sources, OCR, Cc, Cr and e0) shown in the strength grid; the radio groups
// of sources and conservatism; the drainage toggles and the strengths typed
// by hand; the hints of the grid's columns.
#include "app/MainU_.h"

#include "app/AnsiText.h"
#include "app/GridColumns.h"
#include "app/InputText.h"
#include "app/SiteWindowPlacement.h"
#include "app/UiText.h"
#include "app/WindowLook.h"
#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/DryUnitWeightWater.h"
#include "model/EstimateNotices.h"
#include "model/GlobalsUnits.h"
#include "model/MainSection.h"
#include "model/NumberText.h"
#include "model/SoilProfileRules.h"
#include "model/SoilProfile.h"
#include "model/StrengthParameters.h"
#include "model/StrengthRefresh.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using ui_text::Fixed;
using ui_text::Normalized;

// A key press on the strength grid is being handled: the selection it moves
// comes from the keyboard (one grid, on the user-interface thread only).
bool gStrengthKeyMoving = false;

// The columns the page computes: they take no keys, are drawn shaded, and a
// click on one says where its value comes from.
bool IsComputedStrengthColumn(int col) {
    return col == strength_grid::N60 || col == strength_grid::UnitWeight || col == strength_grid::AverageOverburden ||
           col == strength_grid::N1_60;
}

constexpr const char* kCellSourceLabel = "LBLStrengthCellSource";

// `share` of colour a, the rest of b.
QColor MixColours(const QColor& a, const QColor& b, double share) {
    const auto m = [share](int x, int y) { return int(x * share + y * (1 - share) + 0.5); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// Where the value of a computed cell of layer `layer` comes from.
QString ComputedCellSource(int col, int layer, bool sptUnitWeights) {
    const QString head = QStringLiteral("LAYER %1, ").arg(layer);
    const TLayer& L = Layers[static_cast<std::size_t>(layer)];
    const QString weightUnit = QString::fromStdString(UnitWeightUnitLabel());
    switch (col) {
        case strength_grid::N60:
            return head + QStringLiteral(
                              "N_60 IS COMPUTED: THE SPT BLOWS OF THE GEOTECHNICAL DATA PAGE CORRECTED FOR THE "
                              "HAMMER, BOREHOLE, SAMPLER AND ROD LENGTH CHOSEN IN THE SPT WINDOW.");
        case strength_grid::N1_60:
            return head + QStringLiteral(
                              "N1_60 IS COMPUTED: N_60 CORRECTED FOR THE EFFECTIVE OVERBURDEN AT MID-LAYER.");
        case strength_grid::AverageOverburden:
            return head + QStringLiteral(
                              "AV. OVERBURDEN IS COMPUTED: THE EFFECTIVE VERTICAL STRESS AT MID-LAYER FROM THE "
                              "UNIT WEIGHTS OF THE LAYERS ABOVE AND THE WATER TABLE.");
        default: break;
    }
    QString from;
    if (L.DryUnitWeightAvailable) {
        const double w = WaterContentWithDryUnitWeight(CurrentSoilProfile(), L);
        from = QStringLiteral("FROM THE DRY UNIT WEIGHT %1 %2 AND THE WATER CONTENT %3 %")
                   .arg(Fixed(L.DryUnitWeight, 8, 2), weightUnit, Fixed(w, 6, 1));
        if (!L.WaterContentAvailable) from += QStringLiteral(" (TAKEN WHILE NO W IS TYPED)");
    } else if (sptUnitWeights && L.SPTDataAvailable) {
        from = QStringLiteral("FROM THE SPT BLOW COUNT N1_60 (\"SPT Data Available\" IS CHECKED)");
    } else {
        from = QStringLiteral("FROM THE USCS CLASSIFICATION OF THE LAYER");
    }
    return head + QStringLiteral("UNIT WEIGHT IS COMPUTED ") + from +
           QStringLiteral(", BUOYANT BELOW THE WATER TABLE. TO SET IT, TYPE THE DRY UNIT WEIGHT AND W OF THE LAYER "
                          "ON THE GEOTECHNICAL DATA PAGE (TOTAL = DRY x (1 + W/100)).");
}

// Says where the value of a computed strength cell comes from (col < 0: says nothing).
void ShowComputedCellSource(TFRMMain& w, int col, int layer) {
    auto* label = w.TSStrengthParameters->findChild<QLabel*>(QString::fromLatin1(kCellSourceLabel));
    if (!label) return;
    if (col < 0) {
        label->clear();
        label->hide();
        return;
    }
    label->setText(ComputedCellSource(col, layer, w.CBSPT->isChecked()));
    label->show();
}

}  // namespace

void TFRMMain::PerformMaterialsStrengthCalculations() {
    // The page's choices: unit weights by the SPT while "SPT Data Available"
    // is checked, and the strengths typed by hand where a group shows "Input Data".
    const TStrengthChoices choices = StrengthChoicesInForce(
        CBSPT->isChecked(), RGGranularStrength->ItemIndex() == 2, RGFinesStrength->ItemIndex() == 4);
    TStrengthRefresh refreshed = RefreshStrengthParameters(CurrentSoilProfile(), choices);
    CommitStrengthRefresh(refreshed);
    ShowStrengthRefresh(refreshed);
    MarkStrengthSourceGaps();
}

void TFRMMain::ShowStrengthRefresh(const TStrengthRefresh& refreshed) {
    TStringGrid* g = SGrdStrength;
    auto cell = [&](int c, int r, const QString& text) {
        if (r < g->RowCount() && c < g->ColCount()) g->SetCells(c, r, text);
    };
    for (std::size_t i = 1; i < refreshed.Weights.size(); ++i) {
        const TLayerWeightRow& w = refreshed.Weights[i];
        const int row = static_cast<int>(i) + 1;
        cell(strength_grid::N60, row, QString::number(w.SPTN_60));
        cell(strength_grid::UnitWeight, row, Fixed(w.UnitWeight, 6, 1));
        cell(strength_grid::AverageOverburden, row, Fixed(w.AverageOverburden, 10, 2));
        cell(strength_grid::N1_60, row, QString::number(w.SPTN1_60));
    }
    for (std::size_t i = 1; i < refreshed.Strengths.size(); ++i)
        if (i < refreshed.Layers.size())
            ShowLayerStrengthRow(static_cast<int>(i), refreshed.Layers[i].Drained, refreshed.Strengths[i]);
}

void TFRMMain::ShowLayerStrengthRow(int layer, bool drained, const TLayerStrengthRow& s) {
    TStringGrid* g = SGrdStrength;
    const int row = layer + 1;
    auto cell = [&](int c, const QString& text) {
        if (row < g->RowCount() && c < g->ColCount()) g->SetCells(c, row, text);
    };
    // The drainage beside the strengths it gave.
    cell(strength_grid::Drainage, drained ? QStringLiteral("DRAINED") : QStringLiteral("UNDRAINED"));
    if (s.Cohesion) cell(strength_grid::Cohesion, Fixed(*s.Cohesion, 5, 1));
    if (s.FrictionAngle) cell(strength_grid::FrictionAngle, Fixed(*s.FrictionAngle, 5, 1));
    if (s.OCR) cell(strength_grid::OCR, Fixed(*s.OCR, 5, 1));
    if (s.Cc) cell(strength_grid::Cc, Fixed(*s.Cc, 5, 2));
    if (s.Cr) cell(strength_grid::Cr, Fixed(*s.Cr, 5, 2));
    if (s.NoCompressibility)
        for (int c : {strength_grid::OCR, strength_grid::Cc, strength_grid::Cr}) cell(c, QStringLiteral(" "));
}

void TFRMMain::EstimateStrengthOfChangedSoil(int layer) {
    if (layer < 1 || layer > LayerCount || static_cast<std::size_t>(layer) >= Layers.size()) return;
    // The weights, overburdens and blow counts of the profile as it now is.
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
    TSoilProfile profile = CurrentSoilProfile();
    const TStrengthChoices choices = StrengthChoicesInForce(CBSPT->isChecked(), true, true);
    bool ccMissing = false;
    const TLayerStrengthRow row = EstimateLayerStrength(profile, layer, choices, ccMissing);
    const TLayer& estimated = profile.Layers[static_cast<std::size_t>(layer)];
    Layers[static_cast<std::size_t>(layer)] = estimated;
    if (ccMissing) CcEstimateMissing = true;
    ShowLayerStrengthRow(layer, estimated.Drained, row);

    const TStrengthSources own = OwnStrengthSources(estimated);
    const uint8_t source = estimated.Drained ? own.Granular : own.Fines;
    QString from;
    if (source == 1)
        from = QStringLiteral("ITS CPT TIP RESISTANCE");
    else if (source == 2)
        from = QStringLiteral("ITS PLASTICITY INDEX");
    else if (source == 3)
        from = QStringLiteral("ITS LIQUIDITY INDEX");
    else if (estimated.SPTDataAvailable)
        from = QStringLiteral("ITS SPT BLOW COUNT");
    else
        from = QStringLiteral("THE SPT CORRELATION WITHOUT A BLOW COUNT (THE LAYER HAS NO SPT, CPT OR INDEX DATA)");
    const QString strength =
        estimated.Drained
            ? QStringLiteral("FRICTION ANGLE %1 DEGREES, NO COHESION").arg(Fixed(estimated.FrictionAngle, 5, 1))
            : QStringLiteral("COHESION %1 %2, NO FRICTION ANGLE")
                  .arg(Fixed(estimated.cohesion, 5, 1), QString::fromStdString(PressureUnitLabel()));
    // Where its own values are typed: the page the user is on, or the other one.
    const QString where = PageControl1 && PageControl1->currentIndex() == pgStrengthParameters
                              ? QStringLiteral("IN ITS ROW ON THIS PAGE")
                              : QStringLiteral("ON THE STRENGTH PARAMETERS PAGE");
    platform::ShowInformationMessage(
        QStringLiteral("LAYER %1 IS NOW %2: THE STRENGTHS TYPED FOR IT AS %3 SOIL DO NOT DESCRIBE IT AND ARE "
                       "REPLACED BY THE ESTIMATE FROM %4: %5. TYPE ITS OWN VALUES %6 IF YOU HAVE THEM.")
            .arg(layer)
            .arg(estimated.Drained ? QStringLiteral("DRAINED") : QStringLiteral("UNDRAINED"),
                 estimated.Drained ? QStringLiteral("AN UNDRAINED") : QStringLiteral("A DRAINED"), from, strength,
                 where));
}

namespace {

// The column of the strength grid that shows a value a notice is about.
int NoticeColumn(TNoticeValue v) {
    switch (v) {
        case TNoticeValue::Drainage: return strength_grid::Drainage;
        case TNoticeValue::UnitWeight: return strength_grid::UnitWeight;
        case TNoticeValue::Cohesion: return strength_grid::Cohesion;
        case TNoticeValue::FrictionAngle: return strength_grid::FrictionAngle;
        case TNoticeValue::Cc: return strength_grid::Cc;
        case TNoticeValue::Cr: return strength_grid::Cr;
    }
    return strength_grid::Cohesion;
}

// The cells of the strength grid whose values were held, derived from a
// substitute or assumed: "col,row" texts in a property of the grid, which
// its drawing reads.
constexpr const char* kMarkedCellsProperty = "EstimateMarkedCells";

bool IsMarkedCell(const TStringGrid& g, int c, int r) {
    return g.property(kMarkedCellsProperty).toStringList().contains(QStringLiteral("%1,%2").arg(c).arg(r));
}

}  // namespace

void TFRMMain::MarkStrengthSourceGaps() {
    if (!LBLStrengthStatus) return;
    const TStrengthSources sources = ManualStrengthInput ? TStrengthSources{2, 4}
                                                         : TStrengthSources{GranularStrengthSource, FinesStrengthSource};
    // The values nobody typed that the correlations did not give as they
    // stand: their cells are marked and the list says why.
    std::vector<TEstimateNotice> estimates;
    if (LayerGeometryDefined) estimates = EstimateNotices(CurrentSoilProfile());
    auto strengthAssumed = [&estimates](int layer) {
        return std::any_of(estimates.begin(), estimates.end(), [layer](const TEstimateNotice& n) {
            return n.Layer == layer && (n.Value == TNoticeValue::Cohesion || n.Value == TNoticeValue::FrictionAngle);
        });
    };
    QStringList gaps;
    const int n = std::min<int>(LayerCount, static_cast<int>(Layers.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const TLayer& L = Layers[static_cast<std::size_t>(i)];
        const std::string gap = StrengthSourceGap(L, sources);
        if (gap.empty()) continue;
        // A strength the source could not give is no number of the layer.
        const bool noStrength = L.cohesion == 0.0 && L.FrictionAngle == 0.0;
        // A layer that has a strength all the same (the correlation without
        // its datum) is told of once, by the notice that names the value.
        if (!noStrength && strengthAssumed(i)) continue;
        gaps << QStringLiteral("LAYER %1: ").arg(i) + QString::fromStdString(gap);
        const int row = i + 1;
        if (noStrength && row < SGrdStrength->RowCount())
            SGrdStrength->SetCells(L.Drained ? strength_grid::FrictionAngle : strength_grid::Cohesion, row,
                                   QStringLiteral("NO DATA"));
    }
    QStringList notices, marked;
    for (const TEstimateNotice& notice : estimates) {
        notices << QString::fromStdString(notice.Text);
        marked << QStringLiteral("%1,%2").arg(NoticeColumn(notice.Value)).arg(notice.Layer + 1);
    }
    SGrdStrength->setProperty(kMarkedCellsProperty, marked);
    SGrdStrength->viewport()->update();
    if (gaps.isEmpty() && notices.isEmpty()) {
        LBLStrengthStatus->clear();
        LBLStrengthStatus->hide();
        return;
    }
    window_look::SetStatusTone(*LBLStrengthStatus,
                                gaps.isEmpty() ? window_look::TStatusTone::Prompt : window_look::TStatusTone::Fault);
    QStringList lines = gaps;
    if (!notices.isEmpty())
        lines << QStringLiteral("MARKED VALUES ARE NOT AS MEASURED OR AS THEIR CORRELATIONS GIVE THEM:") << notices;
    LBLStrengthStatus->setText(lines.join(QLatin1Char('\n')));
    LBLStrengthStatus->show();
}


// ---------------------------------------------------------------------------
// The page
// ---------------------------------------------------------------------------

void TFRMMain::BuildStrengthPage() {
    auto* layout = new QVBoxLayout(TSStrengthParameters);
    layout->setContentsMargins(4, 6, 4, 4);
    auto* groups = new QHBoxLayout();
    auto make = [&](const char* name, const char* caption, const QStringList& items) {
        auto* g = new platform::TRadioGroup(QString::fromLatin1(caption), TSStrengthParameters);
        g->setObjectName(QString::fromLatin1(name));
        g->SetItems(items);
        groups->addWidget(g);
        return g;
    };
    const QStringList conservatism{QStringLiteral("Conservative"), QStringLiteral("Average"),
                                   QStringLiteral("Aggressive")};
    RGGranularAggressiveness =
        make("RGGranularAggressiveness", "Calculation Conservatism for Granulars", conservatism);
    RGFinesAggressiveness = make("RGFinesAggressiveness", "Calculation Conservatism for Fines", conservatism);
    RGGranularStrength = make("RGGranularStrength", "Drained Strength",
                              {QStringLiteral("Use SPT data"), QStringLiteral("Use CPT data"),
                               QStringLiteral("Input Data")});
    RGFinesStrength = make("RGFinesStrength", "Undrained Strength",
                           {QStringLiteral("Use SPT data"), QStringLiteral("Use CPT data"),
                            QStringLiteral("Use PI data"), QStringLiteral("Use LI data"),
                            QStringLiteral("Input Data")});
    RGFinesStrength->SetColumns(2);
    groups->addStretch(1);
    layout->addLayout(groups);

    SGrdStrength = new TStringGrid(TSStrengthParameters);
    SGrdStrength->setObjectName(QStringLiteral("SGrdStrength"));
    SGrdStrength->SetColCount(11);
    SGrdStrength->SetRowCount(3);
    SGrdStrength->SetFixedRows(2);
    SGrdStrength->SetFixedCols(1);
    // Plain lines, range selection and editing; Tab leaves the grid.
    SGrdStrength->SetOptions(TStringGrid::goFixedVertLine | TStringGrid::goFixedHorzLine | TStringGrid::goVertLine |
                             TStringGrid::goHorzLine | TStringGrid::goRangeSelect | TStringGrid::goEditing);
    SGrdStrength->setToolTipDuration(8000);
    layout->addWidget(SGrdStrength, 1);
    LBLStrengthStatus = new QLabel(TSStrengthParameters);
    LBLStrengthStatus->setObjectName(QStringLiteral("LBLStrengthStatus"));
    LBLStrengthStatus->setWordWrap(true);
    QFont statusFont = LBLStrengthStatus->font();
    statusFont.setBold(true);
    LBLStrengthStatus->setFont(statusFont);
    LBLStrengthStatus->hide();
    layout->addWidget(LBLStrengthStatus);
    // Where the value of a computed cell comes from, once it is clicked.
    auto* source = new QLabel(TSStrengthParameters);
    source->setObjectName(QString::fromLatin1(kCellSourceLabel));
    source->setWordWrap(true);
    source->hide();
    layout->addWidget(source);

    // User actions.
    using platform::ConnectUserRadioClick;
    ConnectUserRadioClick(*RGGranularAggressiveness, this, [this] { RGGranularAggressivenessClick(); });
    ConnectUserRadioClick(*RGFinesAggressiveness, this, [this] { RGFinesAggressivenessClick(); });
    ConnectUserRadioClick(*RGGranularStrength, this, [this] { RGGranularStrengthClick(); });
    ConnectUserRadioClick(*RGFinesStrength, this, [this] { RGFinesStrengthClick(); });
    SGrdStrength->OnSelectCell = [this](int c, int r, bool& can) { SGrdStrengthSelectCell(c, r, can); };
    SGrdStrength->OnClick = [this] { SGrdStrengthClick(); };
    SGrdStrength->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { SGrdStrengthKeyDown(key, shift); };
    SGrdStrength->OnKeyUp = [this](int& key, Qt::KeyboardModifiers shift) { SGrdStrengthKeyUp(key, shift); };
    SGrdStrength->OnCellLeft = [this](int c, int r) { SGrdStrengthCellLeft(c, r); };
    SGrdStrength->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        SGrdStrengthMouseMove(shift, x, y);
    };
    // The computed columns are drawn on a shade between the cells' and the
    // headings' colours, their text muted: they read as not for typing.
    SGrdStrength->OnDrawCell = [g = SGrdStrength](QPainter& canvas, int c, int r, const QRect& rect,
                                                   TStringGrid::TGridDrawState state) {
        if (r < g->FixedRows() || (state & TStringGrid::gdFixed)) return;
        // A value held, derived from a substitute or assumed: on amber.
        if (IsMarkedCell(*g, c, r) && canvas.brush().color() != g->palette().color(QPalette::Highlight)) {
            const QColor amber(0xFF, 0xE0, 0x8A);
            canvas.fillRect(rect, amber);
            canvas.setPen(Qt::black);
            canvas.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                            g->Cells(c, r));
            return;
        }
        if (!IsComputedStrengthColumn(c)) return;
        if (canvas.brush().color() == g->palette().color(QPalette::Highlight)) return;
        const QColor shade = MixColours(g->palette().color(QPalette::Button), canvas.brush().color(), 0.6);
        canvas.fillRect(rect, shade);
        canvas.setPen(MixColours(canvas.pen().color(), shade, 0.7));
        canvas.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        g->Cells(c, r));
        if (state & TStringGrid::gdFocused) {
            QPen focus(canvas.pen());
            focus.setStyle(Qt::DotLine);
            canvas.setPen(focus);
            canvas.setBrush(Qt::NoBrush);
            canvas.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    };
}

// ---------------------------------------------------------------------------
// Radio groups
// ---------------------------------------------------------------------------

void TFRMMain::RGGranularAggressivenessClick() {
    GranularConservatism = static_cast<uint8_t>(std::max(0, RGGranularAggressiveness->ItemIndex()));
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
}

void TFRMMain::RGFinesAggressivenessClick() {
    FinesConservatism = static_cast<uint8_t>(std::max(0, RGFinesAggressiveness->ItemIndex()));
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
}

void TFRMMain::RGGranularStrengthClick() {
    const int index = std::max(0, RGGranularStrength->ItemIndex());
    // Typing the strengths by hand holds for both groups.
    if (index == 2) platform::SetItemIndex(*RGFinesStrength, 4, [this] { RGFinesStrengthClick(); });
    ManualStrengthInput = index == 2;
    GranularStrengthSource = static_cast<uint8_t>(index);
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
}

void TFRMMain::RGFinesStrengthClick() {
    const int index = std::max(0, RGFinesStrength->ItemIndex());
    if (index == 4) {
        platform::SetItemIndex(*RGGranularStrength, 2, [this] { RGGranularStrengthClick(); });
        if (ManualInputWarning) {
            const QString warning = QStringLiteral(
                "YOU HAVE SELECTED TO INPUT MATERIAL PARAMETERS MANUALLY. COHESION, FRICTION ANGLE, OCR, Cc, AND Cr "
                "WILL NO LONGER BE UPDATED IN MANUAL EVALUATION");
            // Raised by the first key of a strength typed into the grid, the
            // warning shows beside the grid and the keys typed on stay in the
            // cell; raised by a click on the group it waits for its OK.
            QWidget* focus = QApplication::focusWidget();
            if (focus && (focus == SGrdStrength || SGrdStrength->isAncestorOf(focus)))
                platform::ShowInformationBeside(warning, *focus);
            else
                platform::ShowInformationMessage(warning);
        }
    }
    ManualStrengthInput = index == 4;
    FinesStrengthSource = static_cast<uint8_t>(index);
    RefuseFinesByCPTWithoutData();
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
}

void TFRMMain::RefuseFinesByCPTWithoutData() {
    if (FinesStrengthSource != 1 || CBCPT->isChecked()) return;
    platform::ShowErrorMessage(QString::fromLatin1(kNoCPTDataMessage));
    platform::SetItemIndex(*RGFinesStrength, 0, [this] { RGFinesStrengthClick(); });
}

// ---------------------------------------------------------------------------
// Cell input
// ---------------------------------------------------------------------------

void TFRMMain::SGRDStrengthData() { StrengthCellInput(false); }

void TFRMMain::StrengthCellInput(bool Final) {
    TStringGrid* g = SGrdStrength;
    const int col = GridEditCol, row = GridEditRow;
    if (row < 2 || col < 1 || col > 10) return;
    const int layer = row - 1;
    if (layer > LayerCount || static_cast<std::size_t>(layer) >= Layers.size() || row >= g->RowCount()) return;
    TLayer& L = Layers[static_cast<std::size_t>(layer)];
    const QString text = g->Cells(col, row);
    double v = 0;
    const bool number = ParseTypedReal(text, v);
    auto error = [](const char* message) { platform::ShowErrorMessage(QString::fromLatin1(message)); };
    // Writes a cell from code; the text is then the cell's text as last read.
    auto write = [&](const QString& t) {
        g->SetCells(col, row, t);
        fStrengthCellText = t;
    };
    auto manualFines = [this] { platform::SetItemIndex(*RGFinesStrength, 4, [this] { RGFinesStrengthClick(); }); };
    auto manualGranular = [this] {
        platform::SetItemIndex(*RGGranularStrength, 2, [this] { RGGranularStrengthClick(); });
    };

    switch (col) {
        case strength_grid::Drainage: {
            // The drainage toggles; the focus leaves the grid and the page is refreshed.
            const bool drained = text != QLatin1String("DRAINED");
            write(drained ? QStringLiteral("DRAINED") : QStringLiteral("UNDRAINED"));
            L.Drained = drained;
            DataModified = true;
            fStrengthTabbedOut = true;
            site_windows::TabOutOf(*g);
            // Strengths typed by hand for the other family do not describe
            // the layer now: it takes the estimate of its own data. The user
            // is told once the focus has left the grid, so that the focus
            // comes back to where the tab put it when the message closes and
            // the next click on the cell toggles it again.
            if (ManualStrengthInput) EstimateStrengthOfChangedSoil(layer);
            PageControl1Change(SGrdStrength);
            return;
        }
        case strength_grid::N60:
        case strength_grid::UnitWeight:
        case strength_grid::AverageOverburden:
        case strength_grid::N1_60:
            // Computed: the cell takes no keys and says where its value comes from.
            ShowComputedCellSource(*this, col, layer);
            return;
        default: break;
    }

    if (!StrengthValueTyped) return;
    // While a value is typed, a text that is not (yet) a number waits until
    // the cell is left.
    if (!number && !Final) return;
    // The one rule of a typed strength, which the save and the read of a
    // document judge it by: a number it refuses is refused here with its
    // words. A number beyond the column's largest value, or one smaller than
    // any measured value, is not stored while typed and is refused once the
    // cell is left.
    TTypedStrength which = TTypedStrength::Cohesion;
    switch (col) {
        case strength_grid::FrictionAngle: which = TTypedStrength::FrictionAngle; break;
        case strength_grid::OCR: which = TTypedStrength::OCR; break;
        case strength_grid::Cc: which = TTypedStrength::Cc; break;
        case strength_grid::Cr: which = TTypedStrength::Cr; break;
        default: break;
    }
    const std::string problem = number ? TypedStrengthProblem(which, v, UnitSystem) : std::string();
    // The friction angle says at once that it is beyond 50 degrees.
    const double largest = col == strength_grid::FrictionAngle ? std::numeric_limits<double>::infinity()
                                                               : TypedStrengthMaximum(which, UnitSystem);
    const bool beyond = number && !WithinRange(std::abs(v), 0.0, largest);
    if (beyond && !Final) return;
    // The page's own words where the rule takes the value (or it is no number).
    auto refuse = [&](const char* own) {
        if (problem.empty()) error(own);
        else platform::ShowErrorMessage(QString::fromStdString(problem));
    };
    switch (col) {
        case strength_grid::Cohesion:
            if (!number || !problem.empty()) {
                refuse("COHESION MUST BE A NON-NEGATIVE NUMBER");
                L.cohesion = 0;
                write(QStringLiteral("0"));
            } else {
                L.cohesion = v;
                DataModified = true;
                manualFines();
            }
            break;
        case strength_grid::FrictionAngle:
            if (!number || v < 0 || beyond) {
                refuse("FRICTION ANGLE MUST BE A NON-NEGATIVE NUMBER");
                L.FrictionAngle = 0;
                write(QStringLiteral("0"));
            } else {
                L.FrictionAngle = v;
                DataModified = true;
                manualGranular();
                if (!problem.empty()) {
                    refuse("FRICTION ANGLES LARGER THAN 50 DEGREES ARE CONSIDERED UNREALISTIC AND ARE NOT ALLOWED");
                    L.FrictionAngle = 50;
                    write(QStringLiteral("50"));
                }
            }
            break;
        case strength_grid::OCR:
            if (!number || beyond) {
                refuse("OVERCONSOLIDATION RATIO MUST NOT BE LESS THAN 1");
                L.OCR = 1;
                write(Normalized("1.0"));
            } else {
                L.OCR = v;
                DataModified = true;
                manualFines();
                // While typed, "0" or "0.00" may still become "0.005" or more;
                // once the cell is left every OCR below 1 is refused.
                if (v < 1 && (Final || (text.size() >= 2 && std::abs(v) > 0.001))) {
                    refuse("OVERCONSOLIDATION RATIO MUST NOT BE LESS THAN 1");
                    L.OCR = 1;
                    write(Normalized("1.0"));
                }
            }
            break;
        case strength_grid::Cc:
        case strength_grid::Cr: {
            double& index = col == 9 ? L.Cc : L.Cr;
            if (beyond) {
                refuse(col == 9 ? "COMPRESSION INDEX MUST BE A POSITIVE NUMBER"
                                : "RECOMPRESSION INDEX MUST BE A POSITIVE NUMBER");
                index = 0;
                write(Normalized("0.0"));
            } else if (number && v > 0) {
                index = v;
                DataModified = true;
                manualFines();
            } else if (Final) {
                // A partial "0" may still become "0.25": judged once the cell is left.
                refuse(col == 9 ? "COMPRESSION INDEX MUST BE A POSITIVE NUMBER"
                                : "RECOMPRESSION INDEX MUST BE A POSITIVE NUMBER");
                index = 0;
                write(Normalized("0.0"));
            }
            break;
        }
        default: break;
    }
    // What follows from the typed strengths follows them at once, as a read
    // of the saved project gives it.
    FollowTypedStrength(layer);
}

// ---------------------------------------------------------------------------
// Grid events
// ---------------------------------------------------------------------------

void TFRMMain::SGrdStrengthSelectCell(int ACol, int ARow, bool& CanSelect) {
    // A computed column takes no keys: its cells open no editor.
    const bool computed = IsComputedStrengthColumn(ACol);
    SGrdStrength->SetOption(TStringGrid::goEditing, !computed);
    if (!computed) ShowComputedCellSource(*this, -1, 0);
    GridPointedCol = GridEditCol = ACol;
    GridPointedRow = GridEditRow = ARow;
    SelectedLayer = ARow - 1;
    // Entering a cell types nothing.
    StrengthValueTyped = false;
    fStrengthCellEdited = false;
    fStrengthCellText = SGrdStrength->Cells(ACol, ARow);
    // Only a click (or Space) toggles the drainage: a key that moves the
    // selection onto the drainage cell leaves it as it is.
    if (!(gStrengthKeyMoving && ACol == strength_grid::Drainage)) SGRDStrengthData();
    StrengthCellSelectHandled = true;
    CanSelect = true;
}

void TFRMMain::SGrdStrengthClick() {
    if (StrengthCellSelectHandled) {
        StrengthCellSelectHandled = false;
    } else {
        GridEditCol = SGrdStrength->Col();
        GridEditRow = SGrdStrength->Row();
        StrengthValueTyped = false;
        SGRDStrengthData();
    }
    StrengthValueTyped = false;
}

void TFRMMain::SGrdStrengthKeyDown(int&, Qt::KeyboardModifiers) {
    fStrengthTabbedOut = false;
    // The grid moves its selection within this same key press; the flag is
    // dropped once the press has been handled.
    gStrengthKeyMoving = true;
    QTimer::singleShot(0, this, [] { gStrengthKeyMoving = false; });
}

void TFRMMain::SGrdStrengthKeyUp(int& Key, Qt::KeyboardModifiers) {
    gStrengthKeyMoving = false;
    // The release of a key whose press toggled the drainage belongs to the
    // control that took the focus.
    if (fStrengthTabbedOut) {
        fStrengthTabbedOut = false;
        return;
    }
    // Escape, arrows and other keys never toggle the drainage; Space does.
    if (SGrdStrength->Col() == strength_grid::Drainage && Key != Qt::Key_Space) return;
    GridEditCol = SGrdStrength->Col();
    GridEditRow = SGrdStrength->Row();
    const QString text = SGrdStrength->Cells(GridEditCol, GridEditRow);
    StrengthValueTyped = text != fStrengthCellText;
    if (StrengthValueTyped) {
        fStrengthCellText = text;
        fStrengthCellEdited = true;
    }
    SGRDStrengthData();
}

void TFRMMain::SGrdStrengthCellLeft(int ACol, int ARow) {
    if (!fStrengthCellEdited || ACol < strength_grid::Cohesion || ACol > strength_grid::Cr || ARow < 2) return;
    fStrengthCellEdited = false;
    GridEditCol = ACol;
    GridEditRow = ARow;
    StrengthValueTyped = true;
    StrengthCellInput(true);
    StrengthValueTyped = false;
}

void TFRMMain::SGrdStrengthMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    int c = -1, r = -1;
    SGrdStrength->MouseToCell(X, Y, c, r);
    if (c < 0 || c > 10) return;
    GridPointedCol = c;
    GridPointedRow = r;
    if (static_cast<std::size_t>(c) < StrengthGridHints.size())
        SGrdStrength->SetHint(FromAnsi(StrengthGridHints[static_cast<std::size_t>(c)]));
    // A column's hint shows only once the pointer has moved within it twice.
    SGrdStrength->SetShowHint(CBShowHints->isChecked() && c == LastHintCol);
    LastHintCol = c;
}
