// The axial single-pile design of the Pile Bearing Capacity page: the run
// "UPDATE DESIGN" with its capacity grid, the capacity and load-settlement
// charts and their read-outs, the result files "temppile" and "temppile2",
// and the switch of the result sub-pages.
#include "piles/ui/PilePageControls.h"

#include "app/UiText.h"
#include "model/BinaryFile.h"
#include "model/FieldReading.h"
#include "model/EstimateNotices.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/TransversePileDesignRun.h"
#include "platform/Dialogs.h"
#include "platform/LineChart.h"
#include "platform/PageControls.h"
#include "platform/StringGrid.h"
#include "piles/ui/PileGroupControls.h"
#include "piles/ui/LateralPileControls.h"
#include "piles/ui/PileRunInputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using ui_text::Fixed;
using ui_text::Q;


// Columns of the capacity grid.
namespace axial_grid {
constexpr int PileLength = 0;
constexpr int TipResistance = 1;
constexpr int SideResistance = 2;
constexpr int AllowedLoad = 3;
constexpr int Plugged = 4;
}  // namespace axial_grid

// Colours of the chart lines.
constexpr std::uint32_t kCurveColour = 0x1F4E9C;
// The trace cross: its vertical line at the abscissa and its mark at the
// load read on the curve, each in a colour of its own, apart from the curve's.
constexpr std::uint32_t kCrossXColour = 0x000000;
constexpr std::uint32_t kCrossYColour = 0xC00000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Title and axis font sizes at the window's design size.
constexpr int kTitleFontSize = 11;
constexpr int kAxisFontSize = 10;
// The read-outs act when the pointer is within this share of the value axis
// from the curve.
constexpr double kReadoutCapture = 0.10;

int Scaled(double points, double factor) { return std::max(1, static_cast<int>(std::lround(points * factor))); }

// The edit of each field the axial reading takes a text from and writes back into.
using AF = TAxialPileField;
constexpr TFieldTable<TAxialPileField, QLineEdit* TPilePageControls::*> kAxialPileFieldEdits({
    {AF::TipFS, &TPilePageControls::EDTFSPileTip},
    {AF::SideFS, &TPilePageControls::EDTFSPileSide},
    {AF::TopDepth, &TPilePageControls::EdtDepthOfPileTop},
    {AF::MinDepth, &TPilePageControls::EDTMinPileDepth},
    {AF::MaxDepth, &TPilePageControls::EDTMaxPileDepth},
    {AF::Width, &TPilePageControls::EdtPileWidth},
    {AF::WallThickness, &TPilePageControls::EDTPileWallThickness},
    {AF::Perimeter, &TPilePageControls::EDTPilePerimeter},
    {AF::CrossSectionalArea, &TPilePageControls::EDTPileCrossSectionalArea},
    {AF::TipCrossSectionalArea, &TPilePageControls::EDTPileTipCrossSectionalArea},
    {AF::MaxSettlement, &TPilePageControls::EDTMaxPileSettlement},
});

// The settlement limit is read from its edit's text at every run; every
// other field only when the user changed it since the program wrote it.
bool AlwaysRead(TAxialPileField Field) { return Field == AF::MaxSettlement; }

void EmptyDataRows(TStringGrid* g) {
    for (int r = 2; r < g->RowCount(); ++r) g->ClearRow(r);
}

}  // namespace

// ---------------------------------------------------------------------------
// The design run
// ---------------------------------------------------------------------------

void TPilePage::ApplyPileChartFonts(TLineChart* Chart, int TitleSize) {
    const double f = Services_.fResize();
    Chart->SetTitleFont(Scaled(TitleSize, f), true);
    for (TChartAxis* axis : {&Chart->BottomAxis(), &Chart->LeftAxis()}) {
        axis->SetTitleFont(Scaled(kAxisFontSize, f), true);
        axis->SetLabelsFontSize(Scaled(kAxisFontSize, f));
    }
}

void TPilePage::ClearAxialPileResults() {
    const bool si = IsSI();
    TempPilePath = ProgramFilePath("temppile");
    TempPile2Path = ProgramFilePath("temppile2");
    RemoveAxialPileResultFiles(TempPilePath, TempPile2Path);
    fAxialPileDesign.reset();
    // The heading and unit rows stay fixed above one empty row, so that no
    // heading is ever shown as a selected row of results.
    for (TStringGrid* g : {SGRDPileAxialBC, SGRDSelectPile}) {
        EmptyDataRows(g);
        g->SetRowCount(3);
        g->SetFixedRows(2);
    }
    TLineChart* chart = TCAxialBearingCapacity;
    chart->RemoveAllSeries();
    PileAxialLinesArray = CrossPileAxialLinesArrayX = CrossPileAxialLinesArrayY = nullptr;
    chart->SetBackgroundColor(kWhite);
    chart->SetLegendVisible(false);
    chart->SetTitle(QStringLiteral("SINGLE PILE ALLOWED AXIAL LOAD"));
    chart->SetSubTitle(QStringLiteral("  "));
    chart->SetHint(QStringLiteral("EVALUATION OF AXIAL CAPACITY WITH VARYING DEPTH OF EMBEDMENT"));
    chart->SetShowHint(ShowHintsPiles);
    chart->BottomAxis().SetTitle(si ? QStringLiteral("PILE LENGTH L (m)") : QStringLiteral("PILE LENGTH L (FT)"));
    chart->LeftAxis().SetTitle(si ? QStringLiteral("ALLOWED PILE LOAD (kN)") : QStringLiteral("ALLOWED PILE LOAD (KIPS)"));
    ApplyPileChartFonts(chart, kTitleFontSize);
    TLineChart* curves = TCAxialLoadDeformation;
    curves->RemoveAllSeries();
    PileAxialSettlementsArray = CrossPileAxialSettlementsArrayX = CrossPileAxialSettlementsArrayY = nullptr;
    curves->SetBackgroundColor(kWhite);
    curves->SetLegendVisible(false);
    // The curve's title names a length of the list just emptied.
    curves->SetTitle(QString());
    curves->BottomAxis().SetTitle(si ? QStringLiteral("PILE SETTLEMENT (MM)") : QStringLiteral("PILE SETTLEMENT (IN)"));
    curves->LeftAxis().SetTitle(si ? QStringLiteral("DEVELOPED LOAD (kN)") : QStringLiteral("DEVELOPED LOAD (KIPS)"));
    ApplyPileChartFonts(curves, kTitleFontSize);
    Panel19->hide();
    Panel22->hide();
    LBLPileTipsBelowData->clear();
    LBLPileTipsBelowData->hide();
}

void TPilePage::ClearSinglePileResults() {
    ClearAxialPileResults();
    ClearLateralPileResults(*this, Services_.LateralPileControls());
    Services_.FillPileGroupGrids();
    // The notice of the values the runs rested on goes with their results.
    platform::ShowNotices(*TXTPileNotices, {});
}

void TPilePage::BBTNPileAxialDesignClick() {
    // The results of an earlier run go first: a run that fails, or is
    // refused, leaves nothing to be saved as current nor shown beside the
    // inputs. A helical pile is designed on its own page: nothing more is
    // done here. The group grids follow the run: they keep the group results
    // that still belong to the inputs.
    ClearAxialPileResults();

    const bool helical = PileShape == TPileShape::Helical;
    // A typed width the design cannot take (not above zero, too wide) ends
    // the run with its reason; the edit keeps it, the width in force stays.
    if (double typed = 0.0;
        !helical && EdtPileWidth->isModified() &&
        TryTextToFloat(NormalizeDecimalSeparator(StripWhitespace(EdtPileWidth->text().toStdString())), typed)) {
        if (const std::string refusal = PileWidthRefusal(); !refusal.empty()) {
            // Said once: leaving the edit with the same text says no more.
            RefusePileWidthShown();
            Services_.FillPileGroupGrids();
            platform::ShowErrorMessage(QStringLiteral("THE PILE DESIGN CANNOT RUN: ") + Q(refusal));
            return;
        }
    }
    if (!helical) {
        BBTNPileAxialDesign->setStyleSheet(QString::fromLatin1(kPileRunButtonStyle));
        Services_.PerformMaterialsStrengthCalculations();
    }

    // The inputs: each edit the user changed, over the values in use.
    const auto texts = GatherFieldTexts<TAxialPileField>([this](TAxialPileField field) -> std::optional<std::string> {
        const QLineEdit* e = this->*kAxialPileFieldEdits[field];
        if (!AlwaysRead(field) && !e->isModified()) return std::nullopt;
        return e->text().toStdString();
    });
    TAxialPileDesignInput inUse = CurrentAxialPileDesignInput();
    inUse.HPIndex = PileShape == TPileShape::HP ? CBHPPiles->currentIndex() : SelectedHPPile;
    // The strengths the page shows: each typed one that is a number not below
    // zero is in force from this run on (a concrete pile's modulus follows its
    // strength); an unreadable one keeps the strength held, with its message.
    struct TShownStrength {
        QLineEdit* Edit;
        double* Held;
        const char* Message;
        TPileMaterial Material;
        double Typed;
    };
    TShownStrength strengths[] = {
        {EDTFcp, &PileConcreteStrength, kConcreteStrengthMessage, TPileMaterial::Concrete, PileConcreteStrength},
        {EDTFY, &PileSteelStrength, kSteelStrengthMessage, TPileMaterial::Steel, PileSteelStrength},
        {EDTFp, &PileTimberStrength, kTimberStrengthMessage, TPileMaterial::Timber, PileTimberStrength},
    };
    if (!helical) {
        for (TShownStrength& s : strengths) {
            if (!s.Edit->isModified()) continue;
            double v = 0.0;
            if (TryTextToFloat(NormalizeDecimalSeparator(s.Edit->text().toStdString()), v) && v >= 0.0)
                s.Typed = v;
            else if (s.Material == inUse.PileMaterial && s.Material == TPileMaterial::Concrete)
                // Only the concrete strength is an input of this design (the
                // modulus); the steel and timber strengths are judged by the
                // lateral design, which uses them.
                platform::ShowErrorMessage(QString::fromLatin1(s.Message));
        }
        inUse.PileConcreteStrength = strengths[0].Typed;
    }
    const TAxialPileInputReading reading =
        helical ? TAxialPileInputReading{inUse, {}, {}} : ReadAxialPileDesignInputs(inUse, texts);
    for (const std::string& m : reading.Messages) platform::ShowErrorMessage(Q(m));
    // A text written back stands as typed input until a run takes it into
    // the program state.
    for (const TFieldWrite<TAxialPileField>& w : reading.WriteBack) {
        QLineEdit* e = this->*kAxialPileFieldEdits[w.Field];
        e->setText(Q(w.Text));
        e->setModified(true);
    }

    TLineChart* chart = TCAxialBearingCapacity;
    if (helical) {
        Services_.FillPileGroupGrids();
        return;
    }

    // The run, its files, then the program state.
    std::shared_ptr<TAxialPileDesignResult> run;
    try {
        run = std::make_shared<TAxialPileDesignResult>(RunAxialPileDesign(reading.Input));
    } catch (...) {
        Services_.FillPileGroupGrids();
        throw;
    }
    WriteAxialPileResultFiles(*run, TempPilePath, TempPile2Path);
    CommitAxialPileDesign(*run);
    platform::ShowNotices(*TXTPileNotices, RunEstimateNotices(run->Input.Profile, false));
    for (TShownStrength& s : strengths) {
        *s.Held = s.Typed;
        s.Edit->setModified(false);
    }
    fAxialPileDesign = run;
    ShowPileCrossSection();
    for (std::size_t i = 0; i < FieldCount<TAxialPileField>; ++i) {
        const auto field = static_cast<TAxialPileField>(i);
        if (!AlwaysRead(field)) (this->*kAxialPileFieldEdits[field])->setModified(false);
    }

    // The capacity curve and the grids, longest pile first.
    PileAxialLinesArray = chart->AddSeries(QStringLiteral("Allowed load"));
    PileAxialLinesArray->SetPenWidth(2);
    PileAxialLinesArray->SetColor(kCurveColour);
    CrossPileAxialLinesArrayX = chart->AddSeries();
    CrossPileAxialLinesArrayY = chart->AddSeries();
    CrossPileAxialLinesArrayX->SetColor(kCrossXColour);
    CrossPileAxialLinesArrayY->SetColor(kCrossYColour);
    const int n = static_cast<int>(run->Lengths.size());
    for (TStringGrid* g : {SGRDPileAxialBC, SGRDSelectPile}) {
        g->SetRowCount(2 + n);
        g->SetFixedRows(2);
    }
    for (int k = 0; k < n; ++k) {
        const TAxialPileLength& row = run->Lengths[static_cast<std::size_t>(k)];
        PileAxialLinesArray->AddXY(row.Length, row.AllowedLoad);
        const std::array<std::string, 5> cells = AxialPileGridRow(row, run->Input.PileShape, UnitSystem);
        const int r = k + 2;
        SGRDPileAxialBC->SetCells(axial_grid::PileLength, r, cells[0]);
        SGRDPileAxialBC->SetCells(axial_grid::TipResistance, r, cells[1]);
        SGRDPileAxialBC->SetCells(axial_grid::SideResistance, r, cells[2]);
        SGRDPileAxialBC->SetCells(axial_grid::AllowedLoad, r, cells[3]);
        SGRDPileAxialBC->SetCells(axial_grid::Plugged, r, cells[4]);
        SGRDSelectPile->SetCells(axial_grid::PileLength, r, cells[0]);
    }
    Services_.FillPileGroupGrids();
    // Tips below the soil data stand in the last layer, taken to continue: the page says so.
    if (const std::string note = PileTipsBeyondDataNote(*run); !note.empty()) {
        LBLPileTipsBelowData->setText(Q(note));
        LBLPileTipsBelowData->show();
    }
    chart->LeftAxis().SetMinMax(0.0, run->CapacityAxisMaximum);
    chart->LeftAxis().SetIncrement(run->CapacityAxisIncrement);
    PlotAxialLoadSettlement(0);

    BBTNPileAxialDesign->hide();
    if (ShownPileSubPage() == PileSubPage::Axial) {
        if (!Services_.WaterTableDepthEdit()->hasFocus()) SGRDPileAxialBC->setFocus();
        if (AxialGridRow > 1 && AxialGridRow < SGRDPileAxialBC->RowCount())
            SGRDPileAxialBC->SetCurrentCell(axial_grid::PileLength, AxialGridRow);
    } else {
        // The axial results are shown with their own charts.
        PileResultsPage = 0;
        PNLShearAndBending->hide();
        PNLAxialCharts->show();
        CBTraceAxialPileGraphs->show();
    }
    SelectPileSubPage(PileSubPage::Axial);
}

// ---------------------------------------------------------------------------
// The load-settlement curve of one row
// ---------------------------------------------------------------------------

void TPilePage::PlotAxialLoadSettlement(int Row) {
    const bool si = IsSI();
    TLineChart* chart = TCAxialLoadDeformation;
    chart->RemoveAllSeries();
    PileAxialSettlementsArray = nullptr;
    CrossPileAxialSettlementsArrayX = chart->AddSeries();
    CrossPileAxialSettlementsArrayY = chart->AddSeries();
    CrossPileAxialSettlementsArrayX->SetColor(kCrossXColour);
    CrossPileAxialSettlementsArrayY->SetColor(kCrossYColour);
    chart->SetBackgroundColor(kWhite);
    chart->SetLegendVisible(false);
    chart->SetHint(Q(PileCurveHint));
    chart->SetShowHint(ShowHintsPiles);
    // The length and its unit are those of the design the curve belongs to.
    QString length = SGRDPileAxialBC->Cells(axial_grid::PileLength, Row + 2);
    bool siDesign = si;
    if (fAxialPileDesign && Row >= 0 && Row < static_cast<int>(fAxialPileDesign->Lengths.size())) {
        siDesign = IsSI(fAxialPileDesign->Input.Profile.UnitSystem);
        length = Q(AxialPileGridRow(fAxialPileDesign->Lengths[static_cast<std::size_t>(Row)],
                                    fAxialPileDesign->Input.PileShape, fAxialPileDesign->Input.Profile.UnitSystem)[0]);
    }
    const QString unit = siDesign ? QStringLiteral(" M") : QStringLiteral(" FT");
    if (ShownPileSubPage() == PileSubPage::Axial)
        chart->SetTitle(QStringLiteral("AXIAL LOAD VS SETTLEMENT OF SINGLE PILE OF LENGTH ") + length + unit);
    else if (ShownPileSubPage() == PileSubPage::AxialGroup)
        chart->SetTitle(QStringLiteral("AXIAL LOAD VS SETTLEMENT OF GROUP OF PILES OF LENGTH ") + length + unit);
    chart->BottomAxis().SetTitle(si ? QStringLiteral("PILE SETTLEMENT (MM)") : QStringLiteral("PILE SETTLEMENT (IN)"));
    chart->LeftAxis().SetTitle(si ? QStringLiteral("DEVELOPED LOAD (kN)") : QStringLiteral("DEVELOPED LOAD (KIPS)"));
    ApplyPileChartFonts(chart, kTitleFontSize);
    PileAxialSettlementsArray = chart->AddSeries(QStringLiteral("Load-settlement"));
    PileAxialSettlementsArray->SetPenWidth(2);
    PileAxialSettlementsArray->SetColor(kCurveColour);
    if (!fAxialPileDesign) return;
    const TLoadSettlementPlot plot = AxialLoadSettlementPlot(*fAxialPileDesign, Row, UnitSystem);
    LoadSettlementTraceX.assign(std::max<std::size_t>(LoadSettlementTraceX.size(), plot.X.size()), 0.0);
    LoadSettlementTraceY.assign(LoadSettlementTraceX.size(), 0.0);
    for (std::size_t i = 0; i < plot.X.size(); ++i) {
        LoadSettlementTraceX[i] = plot.X[i];
        LoadSettlementTraceY[i] = plot.Y[i];
        PileAxialSettlementsArray->AddXY(plot.X[i], plot.Y[i]);
    }
    chart->LeftAxis().SetMinMax(0.0, plot.X.empty() ? LoadSettlementAxisMaximum(0.0) : plot.AxisMaximum);
    chart->LeftAxis().SetIncrement(0.0);
    chart->SetLegendVisible(false);
}

// ---------------------------------------------------------------------------
// Read-outs of the two charts
// ---------------------------------------------------------------------------

void TPilePage::PlacePileReadout(TLineChart* Chart, QWidget* Panel, int X, int Y, bool LowerRaise) {
    Panel->adjustSize();
    const int w = Panel->width();
    const int h = Panel->height();
    // Raised above the pointer near the bottom of the chart.
    const int raised = LowerRaise ? Y - h + 5 : Y - h - 5;
    int left = 0, top = 0;
    // Left of the pointer when the panel would not fit whole on its right
    // (it stands 5 pixels right of the pointer there).
    if (X + 5 + w > Chart->width()) {
        left = X - w - 5;
        top = Y + h < Chart->height() ? Y + 5 : raised;
    } else {
        left = X + 5;
        top = Y + h < static_cast<int>(0.85 * Chart->height()) ? Y + 5 : raised;
    }
    Panel->move(left, top);
    Panel->raise();
    Panel->show();
}

namespace {

// The read-out's vertical throttle: false while the pointer has not moved
// by more than a pixel vertically since the last refresh.
bool TraceMoved(int Y) {
    if (TraceLastY == 0) TraceLastY = Y;
    if (std::abs(Y - TraceLastY) <= 1) return false;
    TraceLastY = Y;
    return true;
}

// The cross of a read-out: a vertical line at x over the value axis and a
// short horizontal dash at the curve's value g.
void DrawCross(TLineChart& chart, TLineSeries* vertical, TLineSeries* dash, double x, double g) {
    const double bmin = chart.BottomAxis().Minimum(), bmax = chart.BottomAxis().Maximum();
    const double lmin = chart.LeftAxis().Minimum(), lmax = chart.LeftAxis().Maximum();
    const double span = bmax - bmin;
    vertical->Clear();
    dash->Clear();
    vertical->AddXY(x, lmin);
    vertical->AddXY(x, lmax);
    dash->AddXY(x - std::min(0.8 * (x - bmin), 0.02 * span), g);
    dash->AddXY(x + std::min(0.02 * span, 0.8 * (bmax - x)), g);
}

void ClearCross(TLineSeries* a, TLineSeries* b) {
    if (a) a->Clear();
    if (b) b->Clear();
}

}  // namespace

void TPilePage::TCAxialBearingCapacityMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    if (!CBTraceAxialPileGraphs->isChecked()) return;
    if (!TraceMoved(Y)) return;
    TLineChart* chart = TCAxialBearingCapacity;
    chart->SetShowHint(ShowHintsPiles);
    if (!fAxialPileDesign || !CrossPileAxialLinesArrayX || !CrossPileAxialLinesArrayY) return;
    // A read-out that cannot be made shows nothing.
    try {
        const double x = chart->BottomAxisValue(X);
        const double y = chart->LeftAxisValue(Y);
        auto leave = [&] {
            ClearCross(CrossPileAxialLinesArrayX, CrossPileAxialLinesArrayY);
            Panel19->hide();
            chart->SetMousePointerHidden(false);
        };
        if (x < MinPileDepth || x > MaxPileDepth) return leave();
        const PileSubPage page = ShownPileSubPage();
        double g = 0.0;
        if (page == PileSubPage::Axial)
            g = InterpolateDescending(AxialTraceLengths, AxialTraceLoads, AxialLengthCount, x);
        if (page == PileSubPage::AxialGroup) {
            if (!Services_.AxialGroupResultsMatch()) return leave();
            g = InterpolateDescending(AxialTraceLengths, GroupAllowableLoads,
                                      std::min(AxialLengthCount, static_cast<int>(GroupAllowableLoads.size())), x);
        }
        const double range = chart->LeftAxis().Maximum() - chart->LeftAxis().Minimum();
        if ((page == PileSubPage::Axial || page == PileSubPage::AxialGroup) && std::fabs(g - y) > kReadoutCapture * range)
            return leave();
        chart->SetShowHint(false);
        Label20->setText(QStringLiteral("Pile Length = ") + Fixed(x, 10, 2) + QStringLiteral(" ") + Q(LengthUnitLabel()));
        Label21->setText(QStringLiteral("Pile Capacity = ") + Fixed(g, 10, 2) + QStringLiteral(" ") +
                         Q(ForceUnitLabel()));
        PlacePileReadout(chart, Panel19, X, Y, false);
        DrawCross(*chart, CrossPileAxialLinesArrayX, CrossPileAxialLinesArrayY, x, g);
        chart->SetMousePointerHidden(true);
    } catch (const std::exception&) {
    }
}

void TPilePage::TCAxialBearingCapacityMouseLeave() {
    TCAxialBearingCapacity->SetMousePointerHidden(false);
    ClearCross(CrossPileAxialLinesArrayX, CrossPileAxialLinesArrayY);
    Panel19->hide();
    TCAxialBearingCapacity->SetShowHint(ShowHintsPiles);
}

void TPilePage::TCAxialLoadDeformationMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    if (!CBTraceAxialPileGraphs->isChecked()) return;
    if (!TraceMoved(Y)) return;
    TLineChart* chart = TCAxialLoadDeformation;
    chart->SetShowHint(ShowHintsPiles);
    if (!fAxialPileDesign || !CrossPileAxialSettlementsArrayX || !CrossPileAxialSettlementsArrayY) return;
    const double x = chart->BottomAxisValue(X);
    const double y = chart->LeftAxisValue(Y);
    auto leave = [&] {
        ClearCross(CrossPileAxialSettlementsArrayX, CrossPileAxialSettlementsArrayY);
        Panel22->hide();
        chart->SetMousePointerHidden(false);
    };
    if (x < chart->BottomAxis().Minimum() || x > chart->BottomAxis().Maximum()) return leave();
    const TLoadSettlementReading reading =
        ReadLoadSettlementCurve(LoadSettlementTraceX, LoadSettlementTraceY, LoadSettlementPoints + 1, x);
    if (reading.BeyondPeak) {
        // The curve doubles back past its peak: no load is read there.
        ClearCross(CrossPileAxialSettlementsArrayX, CrossPileAxialSettlementsArrayY);
        chart->SetShowHint(false);
        Label23->setText(QStringLiteral("Settlement = ") + Fixed(x, 10, 2) + QStringLiteral(" ") +
                         Q(SmallLengthUnitLabel()));
        Label24->setText(Q(kLoadBeyondPeak));
        PlacePileReadout(chart, Panel22, X, Y, true);
        chart->SetMousePointerHidden(false);
        return;
    }
    const double g = reading.Load;
    const double range = chart->LeftAxis().Maximum() - chart->LeftAxis().Minimum();
    if (std::fabs(g - y) > kReadoutCapture * range) return leave();
    chart->SetShowHint(false);
    Label23->setText(QStringLiteral("Settlement = ") + Fixed(x, 10, 2) + QStringLiteral(" ") +
                     Q(SmallLengthUnitLabel()));
    Label24->setText(QStringLiteral("Pile Load = ") + Fixed(g, 10, 2) + QStringLiteral(" ") + Q(ForceUnitLabel()));
    PlacePileReadout(chart, Panel22, X, Y, true);
    DrawCross(*chart, CrossPileAxialSettlementsArrayX, CrossPileAxialSettlementsArrayY, x, g);
    chart->SetMousePointerHidden(true);
}

void TPilePage::TCAxialLoadDeformationMouseLeave() {
    TCAxialLoadDeformation->SetMousePointerHidden(false);
    ClearCross(CrossPileAxialSettlementsArrayX, CrossPileAxialSettlementsArrayY);
    Panel22->hide();
    TCAxialLoadDeformation->SetShowHint(ShowHintsPiles);
}

// ---------------------------------------------------------------------------
// The capacity grid
// ---------------------------------------------------------------------------

void TPilePage::SGRDPileAxialBCSelectCell(int, int ARow, bool&) { AxialGridRow = ARow; }

void TPilePage::SGRDPileAxialBCClick() {
    // A press on a heading row selects nothing and plots nothing.
    const bool onHeading = fPileGridPressRow >= 0 && fPileGridPressRow < SGRDPileAxialBC->FixedRows();
    fPileGridPressRow = -1;
    if (onHeading) return;
    if (AxialGridRow >= 2 && fAxialPileDesign &&
        AxialGridRow - 2 < static_cast<int>(fAxialPileDesign->Lengths.size()))
        PlotAxialLoadSettlement(AxialGridRow - 2);
}

void TPilePage::SGRDPileAxialBCMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    int c = -1, r = -1;
    SGRDPileAxialBC->MouseToCell(X, Y, c, r);
    if (c < 0 || c > 13) return;
    GridPointedRow = r;
    GridPointedCol = c;
    SGRDPileAxialBC->SetHint(Q(PileCurveHint));
    SGRDPileAxialBC->SetShowHint(Services_.HintsShown() && GridPointedCol == LastHintCol);
    LastHintCol = GridPointedCol;
}

// ---------------------------------------------------------------------------
// The result sub-pages
// ---------------------------------------------------------------------------

void TPilePage::PageControl3Change(QObject* Sender) {
    const TPileGroupControls& group = Services_.PileGroupControls();
    switch (ShownPileSubPage()) {
        case PileSubPage::Axial:
            PileResultsPage = PileSubPageIndex(PileSubPage::Axial);
            group.PNLLateralGroupInfo->hide();
            PNLShearAndBending->hide();
            PNLTransversePileInfo->hide();
            PNLAxialCharts->show();
            CBTraceAxialPileGraphs->show();
            BBTNTransversePileDesign->hide();
            BBTNPileAxialDesignClick();
            break;
        case PileSubPage::Lateral:
            PileResultsPage = PileSubPageIndex(PileSubPage::Lateral);
            group.PNLLateralGroupInfo->hide();
            PNLAxialCharts->hide();
            PNLShearAndBending->show();
            PNLTransversePileInfo->show();
            CBTraceAxialPileGraphs->hide();
            BBTNPileAxialDesign->hide();
            if (Sender) Services_.BBTNTransversePileDesignClick();
            break;
        case PileSubPage::AxialGroup:
            PileResultsPage = PileSubPageIndex(PileSubPage::AxialGroup);
            group.PNLLateralGroupInfo->hide();
            PNLShearAndBending->hide();
            PNLTransversePileInfo->hide();
            PNLAxialCharts->show();
            CBTraceAxialPileGraphs->show();
            BBTNTransversePileDesign->hide();
            BBTNPileAxialDesign->hide();
            Services_.PlotAxialPileGroup();
            if (Services_.AxialGroupResultsMatch()) Services_.EvaluateAxialPileGroupSettlements();
            break;
        case PileSubPage::LateralGroup:
            PileResultsPage = PileSubPageIndex(PileSubPage::LateralGroup);
            PNLAxialCharts->hide();
            PNLShearAndBending->show();
            // The loads of the group are the dialog's, not the single pile's.
            PNLTransversePileInfo->hide();
            group.PNLLateralGroupInfo->show();
            CBTraceAxialPileGraphs->hide();
            BBTNPileAxialDesign->hide();
            BBTNTransversePileDesign->hide();
            if (SGRDSelectPileGroup->Row() > 1) {
                const int row = SGRDSelectPileGroup->Row();
                if (row < SGRDSelectPile->RowCount()) SGRDSelectPile->SetCurrentCell(0, row);
                double length = 0.0;
                if (TryTextToFloat(NormalizeDecimalSeparator(SGRDSelectPile->CellsStd(0, row)), length))
                    SelectedPileLength = length;
                Services_.EvaluatePileGroupLateral(row - 2);
            }
            break;
        default: break;
    }
}
