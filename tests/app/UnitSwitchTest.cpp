// The unit switch driven in the real main window: a sand profile typed on the
// Geotechnical Data page, the Shallow Bearing Capacity and Pile Bearing
// Capacity pages visited (their designs run), stored inputs on every page,
// then "Metric" or "Traditional USA" clicked in "UNITS", with and without
// "Convert Data". Expected texts are converted by hand: 1 ft = 0.3048 m,
// 1 in = 25.4 mm, 1 lb = 4.448222 N, 1 psi = 6.89476 kPa, 1 pcf = 0.1570845 kN/m^3.
#include "tests/app/MainWindowFixture.h"


#include "model/GlobalsConversion.h"
#include "model/GlobalsPages.h"
#include "model/SlopeGeometry.h"
#include "platform/LineChart.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <cstdint>
#include <functional>

using namespace mainwindow_test;

namespace {

double Num(const QString& text) { return TextToFloat(text.toStdString()); }

class UnitSwitchTest : public MainWindowTest {
protected:
    TFRMMain& W() { return *Window; }

    void ClickTab(int page) { user_driver::ClickTab(*Window->PageControl1->tabBar(), page); }

    // One layer of sand from the ground to 60 ft, 120 pcf dry, 20 blows.
    void SandSite() {
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "60");
        Enter(layer_grid::DryUnitWeight, 2, "120");
        Enter(layer_grid::SPTBlows, 2, "20");
        ASSERT_TRUE(LayerGeometryDefined);
    }

    // Stored inputs of every page, in US customary units.
    static void StoreInputs() {
        MinFootingDepth = 3;
        MaxFootingDepth = 10;
        MinFootingWidth = 2;
        MaxFootingWidth = 10;
        MaxPileDepth = 50;
        PileTopHLoad = 10000;  // lb, shown as 10 kips
        PileConcreteStrength = 4000;
        ActiveDepth = 10;
        AcceptableSwell = 1;  // in
        MaxAnchorForce = 50000;  // lb, shown as 50 kips
        FixedAnchorMovement = 0.5 / 12.0;  // 0.5 in, held in ft
        FailureDeflection = 40.0 / 12.0;   // 40 in
        GravityH1 = 16;
        CantileverBT = 1;
        SlopeXMax = 100;
    }

    // Sets up the window with results: the profile, the shallow and pile
    // designs run by entering their pages, then the inputs; ends on the pile page.
    TFRMMain& WindowWithResults(bool storeInputs = true) {
        Open(0);
        SandSite();
        ClickTab(pgShallowBC);
        ClickTab(pgPileBearingCapacity);
        if (storeInputs) StoreInputs();
        EXPECT_TRUE(ShallowPageVisited);
        EXPECT_TRUE(PilePageVisited);
        return *Window;
    }

    // The user's click on an item of "UNITS".
    void Choose(int system) {
        Window->RGUnits->Button(system)->click();
        QApplication::processEvents();
    }

    void ConvertData(bool on) { Window->CBRefreshData->setChecked(on); }

    // A switch without "Convert Data" leaves the sand's 120 pcf as 120 kN/m^3:
    // the page runs after the switch refuse that profile, which is said once.
    static QString UnconvertedProfileRefusal() {
        return QStringLiteral("THE SOIL PROFILE CANNOT BE ANALYSED: LAYER 1: THE UNIT WEIGHT (138.00) MUST BE BETWEEN "
                              "0.00 AND 50.00 kN/m^3");
    }
    // The reruns of both pages meet it; it is said once, naming them.
    static QString UnconvertedProfileRerunRefusal() {
        return QStringLiteral("AFTER THE UNIT SWITCH THE SHALLOW BEARING CAPACITY AND PILE BEARING CAPACITY PAGES "
                              "COULD NOT BE UPDATED: ") +
               UnconvertedProfileRefusal();
    }
    // The switch first names the value that lies outside the new system's
    // range and asks whether to keep the switch; the user keeps it.
    void ExpectUnconvertedProfileRefused() {
        script->Then(platform::AnswerMessage(platform::TModalResult::Yes, kOutsideRangeQuestion));
        script->Then(platform::AnswerMessage(platform::TModalResult::OK, UnconvertedProfileRerunRefusal()));
    }
    static inline const QString kOutsideRangeQuestion = QStringLiteral("KEEP THE SWITCH? (NO TAKES IT BACK)");
};

// One edit and its texts: in SI after a converted switch, and in US customary.
struct TEditText {
    const char* Name;
    std::function<QLineEdit*(TFRMMain&)> Edit;
    const char* SI;
    const char* US;
};

const TEditText kEdits[] = {
    {"minimum footing depth 3 ft", [](TFRMMain& w) { return w.EDTMinDepth; }, "0.914", "3.00"},
    {"maximum footing depth 10 ft", [](TFRMMain& w) { return w.EDTMaxDepth; }, "3.048", "10.00"},
    {"minimum footing width 2 ft", [](TFRMMain& w) { return w.EDTMinFootWidth; }, "0.610", "2.00"},
    {"maximum pile depth 50 ft", [](TFRMMain& w) { return w.EDTMaxPileDepth; }, "15.240", "50.00"},
    {"pile-top load 10 kips", [](TFRMMain& w) { return w.EDTTopHLoad; }, "44.48", "10.00"},
    {"pile f'c 4000 psi", [](TFRMMain& w) { return w.EDTFcp; }, "27.58", "4000.00"},
    {"active depth 10 ft", [](TFRMMain& w) { return w.EDTActiveDepth; }, "3.05", "10.00"},
    {"acceptable swell 1 in", [](TFRMMain& w) { return w.EDTAcceptableSwell; }, "25.400", "1.000"},
    {"anchor force 50 kips", [](TFRMMain& w) { return w.EDTMaxAnchorForce; }, "222.41", "50.00"},
    {"brace movement 0.5 in", [](TFRMMain& w) { return w.EDTFixedAnchorMovement; }, "12.70", "0.50"},
    {"failure deflection 40 in", [](TFRMMain& w) { return w.EDTFailureDeflection; }, "1016.00", "40.00"},
    {"gravity wall H1 16 ft", [](TFRMMain& w) { return w.EdtConcrH1; }, "4.88", "16.00"},
    {"cantilever BT 1 ft", [](TFRMMain& w) { return w.EDTCWBT; }, "0.3", "1.0"},
    {"slope x max 100 ft", [](TFRMMain& w) { return w.EDTSlopeXMax; }, "30.48", "100.00"},
};

// A cut slope of two points, so that the slope page is refilled.
void OneCutSlopeLine() {
    SlopeIsCut = true;
    SlopeIsFill = false;
    FreeSlopeLines();
    auto* line = new TSlopeLineObj(0);
    line->SLPoints = {{0.0, 50.0}, {100.0, 30.0}};
    SlopeLines.assign(1, line);
    SlopeLineCount = 1;
}

// ---------------------------------------------------------------------------

TEST_F(UnitSwitchTest, ConvertedSwitchRewritesEveryPageInTheNewUnitsAndBack) {
    TFRMMain& w = WindowWithResults();
    OneCutSlopeLine();
    ASSERT_TRUE(w.CBRefreshData->isChecked());
    Choose(1);
    EXPECT_EQ(UnitSystem, 1);
    for (const TEditText& e : kEdits) EXPECT_EQ(e.Edit(w)->text(), QString::fromLatin1(e.SI)) << e.Name;
    // The layer grid: 0 to 60 ft is 0.00 to 18.29 m, 120 pcf is 18.85 kN/m^3.
    TStringGrid& g = *w.SGrdProperties;
    EXPECT_EQ(g.Cells(layer_grid::StartDepth, 2), QStringLiteral("0.00"));
    EXPECT_EQ(g.Cells(layer_grid::EndDepth, 2), QStringLiteral("18.29"));
    EXPECT_EQ(g.Cells(layer_grid::Thickness, 2), QStringLiteral("18.29"));
    EXPECT_EQ(g.Cells(layer_grid::DryUnitWeight, 2), QStringLiteral("18.85"));
    // The slope point table keeps point r - 1 in row r: 100 ft, 30 ft.
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(1, 2), QStringLiteral("30.48"));
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(2, 2), QStringLiteral("9.14"));
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(1, 0), QStringLiteral("X (m)"));
    // The CPT readings are now asked in MPa and kPa.
    EXPECT_EQ(CPTTipUnits, 3);
    EXPECT_EQ(CPTTipWaterUnits, 4);

    Choose(0);
    EXPECT_EQ(UnitSystem, 0);
    for (const TEditText& e : kEdits) EXPECT_EQ(e.Edit(w)->text(), QString::fromLatin1(e.US)) << e.Name;
    EXPECT_EQ(g.Cells(layer_grid::EndDepth, 2), QStringLiteral("60.00"));
    EXPECT_EQ(g.Cells(layer_grid::DryUnitWeight, 2), QStringLiteral("120.00"));
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(1, 2), QStringLiteral("100.00"));
    EXPECT_EQ(CPTTipUnits, 0);
    EXPECT_EQ(CPTTipWaterUnits, 2);
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// The designs of the pages visited run again in the new units and agree with
// the US results converted by hand, within the decimals the grids show; the
// pile page and its sub-page are shown again.
TEST_F(UnitSwitchTest, ReRunsAgreeWithTheResultsInTheOtherUnits) {
    TFRMMain& w = WindowWithResults(false);
    TStringGrid& shallow = *w.SGrdShallowBC;
    TStringGrid& pile = *w.SGRDPileAxialBC;
    const double depthFt = Num(shallow.Cells(bearing_grid::Embedment, 2));
    const double widthFt = Num(shallow.Cells(bearing_grid::FootingWidth, 2));
    const double shallowPsf = Num(shallow.Cells(bearing_grid::AllowablePressure, 2));
    const double pileKips = Num(pile.Cells(3, 2));
    const double pileFt = Num(pile.Cells(0, 2));
    ASSERT_GT(shallowPsf, 0);
    ASSERT_GT(pileKips, 0);
    Choose(1);
    EXPECT_EQ(w.PageControl1->currentIndex(), pgPileBearingCapacity);
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Axial));
    // The first footing and the first pile, at the same size in metres.
    EXPECT_NEAR(Num(shallow.Cells(bearing_grid::Embedment, 2)), depthFt * 0.3048, 0.005);
    EXPECT_NEAR(Num(shallow.Cells(bearing_grid::FootingWidth, 2)), widthFt * 0.3048, 0.005);
    EXPECT_NEAR(Num(shallow.Cells(bearing_grid::AllowablePressure, 2)), shallowPsf * 0.0478802588889,
                0.01 * shallowPsf * 0.0478802588889);
    EXPECT_EQ(pile.Cells(0, 1), QStringLiteral("m"));
    EXPECT_NEAR(Num(pile.Cells(0, 2)), pileFt * 0.3048, 0.005);
    EXPECT_NEAR(Num(pile.Cells(3, 2)), pileKips * 4.448222, 0.01 * pileKips * 4.448222);
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// Without "Convert Data" the numbers stay and are read in the new units: the
// edits take the new decimals, the layer grid and the anchor force keep their
// texts, the captions change and the page shown comes back.
TEST_F(UnitSwitchTest, WithoutConversionOnlyTheDecimalsAndCaptionsFollow) {
    TFRMMain& w = WindowWithResults();
    w.EDTMaxAnchorForce->setText(QStringLiteral("50.00"));
    ConvertData(false);
    const double fc = FootingConcreteStrength;
    // The dry unit weight of 120 now reads 120 kN/m^3: the pages' runs refuse
    // the profile (the footings, the pile and the pile page's refresh).
    ExpectUnconvertedProfileRefused();
    Choose(1);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(UnitSystem, 1);
    EXPECT_DOUBLE_EQ(MinFootingDepth, 3.0);
    EXPECT_EQ(w.EDTMinDepth->text(), QStringLiteral("3.000"));
    EXPECT_EQ(w.EDTMaxPileDepth->text(), QStringLiteral("50.000"));
    EXPECT_EQ(w.EDTActiveDepth->text(), QStringLiteral("10.00"));
    EXPECT_EQ(w.EdtConcrH1->text(), QStringLiteral("16.00"));
    EXPECT_EQ(w.EDTMaxAnchorForce->text(), QStringLiteral("50.00"));
    EXPECT_EQ(w.SGrdProperties->Cells(layer_grid::EndDepth, 2), QStringLiteral("60"));
    EXPECT_EQ(w.SGRDPileAxialBC->Cells(0, 1), QStringLiteral("m"));
    EXPECT_EQ(FootingConcreteStrength, fc);
    EXPECT_EQ(w.PageControl1->currentIndex(), pgPileBearingCapacity);
    EXPECT_FALSE(w.CBRefreshData->isChecked());
    // The profile's status line says its depths in metres, and the refused
    // footings leave an empty bearing chart titled in the new units.
    EXPECT_TRUE(w.LBLProfileStatus->text().endsWith(QStringLiteral(" TO 60.00 m"))) << w.LBLProfileStatus->text().toStdString();
    EXPECT_EQ(w.TCBearingCapacity->SeriesCount(), 0);
    EXPECT_EQ(w.TCBearingCapacity->LeftAxis().Title(), QStringLiteral("ALLOWED BEARING PRESSURE (kPA)"));
    EXPECT_EQ(w.TCBearingCapacity->BottomAxis().Title(), QStringLiteral("FOOTING WIDTH B (m)"));
    EXPECT_EQ(w.TCFootingSettlement->LeftAxis().Title(), QStringLiteral("FOOTING SETTLEMENT (MM)"));
    EXPECT_EQ(w.SGrdShallowBC->Cells(0, 2), QString());
}

// After the footings and the pile have run, a switch without "Convert Data"
// reruns both and refreshes the pile page on a profile they all refuse: the
// refusal shows once per switch (not once per run), and a later switch that
// meets the same refusal shows it again, once.
TEST_F(UnitSwitchTest, AnUnconvertedProfileIsRefusedOncePerSwitch) {
    TFRMMain& w = WindowWithResults();
    ConvertData(false);
    auto refusals = [&] {
        int n = 0;
        for (const platform::TDialogRecord& r : script->Shown()) n += r.Text == UnconvertedProfileRerunRefusal();
        return n;
    };
    struct Step {
        int System;
        int RefusalsAfter;
    };
    // Into SI the 120 pcf read as 120 kN/m^3 is refused; back in US customary
    // it is 120 pcf again and every run goes ahead.
    for (const Step& step : {Step{1, 1}, Step{0, 1}, Step{1, 2}}) {
        SCOPED_TRACE(step.System == 1 ? "into SI" : "back into US customary");
        if (step.RefusalsAfter > refusals()) ExpectUnconvertedProfileRefused();
        Choose(step.System);
        ASSERT_EQ(UnitSystem, step.System);
        EXPECT_EQ(refusals(), step.RefusalsAfter) << script->Transcript().toStdString();
        // Each switch into SI also asked whether to keep it.
        EXPECT_EQ(script->Shown().size(), std::size_t(2 * step.RefusalsAfter)) << script->Transcript().toStdString();
        EXPECT_EQ(w.PageControl1->currentIndex(), pgPileBearingCapacity);
    }
    EXPECT_EQ(script->Pending(), 0);
}

// Calls back with the index of every page of a page control as it is shown.
class TPageShowWatch : public QObject {
public:
    TPageShowWatch(QTabWidget& Pages, std::function<void(int)> Shown) : Pages_(Pages), Shown_(std::move(Shown)) {
        for (int i = 0; i < Pages_.count(); ++i) Pages_.widget(i)->installEventFilter(this);
    }
    ~TPageShowWatch() override { Stop(); }
    void Stop() {
        if (Stopped_) return;
        Stopped_ = true;
        for (int i = 0; i < Pages_.count(); ++i) Pages_.widget(i)->removeEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            for (int i = 0; i < Pages_.count(); ++i)
                if (Pages_.widget(i) == watched) Shown_(i);
        return false;
    }

private:
    QTabWidget& Pages_;
    std::function<void(int)> Shown_;
    bool Stopped_ = false;
};

// A switch made on one page reruns the others; what they refuse is said on
// the page the user is on, after the switch has come back to it, naming the
// pages it stopped (no other page is brought forward to show it).
TEST_F(UnitSwitchTest, ARerunRefusalIsSaidOnThePageTheUserIsOn) {
    for (const int userPage : {int(pgPileBearingCapacity), int(pgSlopeStability), int(pgGeotechnicalData)}) {
        SCOPED_TRACE(userPage);
        TFRMMain& w = WindowWithResults();
        ClickTab(userPage);
        ASSERT_EQ(w.PageControl1->currentIndex(), userPage);
        ConvertData(false);
        // Each page the switch shows, with the number of messages said by then.
        std::vector<std::pair<int, std::size_t>> pagesShown;
        TPageShowWatch watch(*w.PageControl1, [&](int page) { pagesShown.emplace_back(page, script->Shown().size()); });
        ExpectUnconvertedProfileRefused();
        Choose(1);
        watch.Stop();
        EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        // The question at the switch, then the refusal.
        ASSERT_EQ(script->Shown().size(), std::size_t(2)) << script->Transcript().toStdString();
        EXPECT_EQ(w.PageControl1->currentIndex(), userPage);
        // The last page change came before the refusal: it was said on the user's page.
        ASSERT_FALSE(pagesShown.empty());
        EXPECT_EQ(pagesShown.back().first, userPage);
        EXPECT_EQ(pagesShown.back().second, std::size_t(1));
        // The pile page's run button is the one of its sub-page shown.
        EXPECT_TRUE(w.BBTNPileAxialDesign->isVisibleTo(w.TSPileBearingCapacity));
        EXPECT_FALSE(w.BBTNTransversePileDesign->isVisibleTo(w.TSPileBearingCapacity));
        // The next case starts afresh.
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Problems().toStdString();
        Window.reset();
        ResetState();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// A switch without "Convert Data" that would leave a value outside the new
// system's range names it and asks; "No" takes the switch back and nothing
// changes: the unit system, its choice, the stored inputs and the pages.
TEST_F(UnitSwitchTest, AnUnconvertedSwitchNamesTheValuesOutsideTheNewRangesAndCanBeTakenBack) {
    TFRMMain& w = WindowWithResults(false);
    ConvertData(false);
    const double depth = MinFootingDepth;
    const TLayer layer = Layers[1];
    const QString minDepth = w.EDTMinDepth->text();
    const int rows = w.SGrdShallowBC->RowCount();
    script->Then(platform::AnswerMessage(platform::TModalResult::No, kOutsideRangeQuestion));
    Choose(1);
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
    const QString text = script->Shown()[0].Text;
    EXPECT_TRUE(text.contains(QStringLiteral("METRIC"))) << text.toStdString();
    // 120 read as kN/m^3.
    EXPECT_TRUE(text.contains(QStringLiteral("LAYER 1: THE DRY UNIT WEIGHT (120.00)"))) << text.toStdString();
    EXPECT_EQ(UnitSystem, 0);
    EXPECT_EQ(w.RGUnits->ItemIndex(), 0);
    EXPECT_EQ(MinFootingDepth, depth);
    EXPECT_EQ(Layers[1], layer);
    EXPECT_EQ(w.EDTMinDepth->text(), minDepth);
    EXPECT_EQ(w.SGrdShallowBC->RowCount(), rows);
    EXPECT_EQ(w.SGrdProperties->Cells(layer_grid::DryUnitWeight, 2), QStringLiteral("120"));
    // With values that fit both systems nothing is asked.
    ConvertData(true);
}

// Every value the unconverted switch would leave outside its range is named
// before the question, in the order of the layers: a few all of them, a long
// list its first ten and the count of the others.
TEST_F(UnitSwitchTest, AnUnconvertedSwitchNamesEveryValueOutsideTheNewRanges) {
    for (const int layers : {3, 12}) {
        SCOPED_TRACE(layers);
        TFRMMain& w = Open(0);
        ApplyLayers(layers);
        for (int k = 1; k <= layers; ++k) {
            PickMaterial(k, TMaterial::Sand, "SAND", 4);
            Enter(layer_grid::EndDepth, k + 1, QString::number(5 * k));
            // 101, 102, ... pcf: each read as kN/m^3 lies above the SI range.
            Enter(layer_grid::DryUnitWeight, k + 1, QString::number(100 + k));
        }
        ASSERT_TRUE(LayerGeometryDefined);
        ConvertData(false);
        script->Then(platform::AnswerMessage(platform::TModalResult::No, kOutsideRangeQuestion));
        Choose(1);
        EXPECT_EQ(script->Pending(), 0);
        ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
        const QString text = script->Shown()[0].Text;
        EXPECT_TRUE(text.contains(QStringLiteral("WHERE THESE %1 VALUES LIE OUTSIDE THEIR RANGES").arg(layers)))
            << text.toStdString();
        const int named = std::min(layers, 10);
        for (int k = 1; k <= layers; ++k) {
            const QString value = QStringLiteral("LAYER %1: THE DRY UNIT WEIGHT (%2.00)").arg(k).arg(100 + k);
            EXPECT_EQ(text.contains(value), k <= named) << value.toStdString() << "\n" << text.toStdString();
        }
        // The values in their order, each on a line of its own.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int k = 1; k <= named; ++k)
            EXPECT_TRUE(lines.value(k).startsWith(QStringLiteral("- LAYER %1: THE DRY UNIT WEIGHT").arg(k)))
                << lines.value(k).toStdString();
        EXPECT_EQ(lines.value(named + 1) == QStringLiteral("AND %1 MORE").arg(layers - named), layers > named)
            << text.toStdString();
        // "No" takes the switch back.
        EXPECT_EQ(UnitSystem, 0);
        EXPECT_EQ(w.RGUnits->ItemIndex(), 0);
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Problems().toStdString();
        Window.reset();
        ResetState();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// Choosing the system in force converts nothing and runs nothing.
TEST_F(UnitSwitchTest, TheSystemInForceChangesNothing) {
    TFRMMain& w = WindowWithResults();
    w.SGrdShallowBC->SetCells(bearing_grid::AllowablePressure, 2, QStringLiteral("marker"));
    w.RGUnits->SetItemIndex(0);
    w.RGUnitsClick();
    EXPECT_EQ(UnitSystem, 0);
    EXPECT_DOUBLE_EQ(MinFootingDepth, 3.0);
    EXPECT_EQ(w.SGrdShallowBC->Cells(bearing_grid::AllowablePressure, 2), QStringLiteral("marker"));
    EXPECT_EQ(w.SGrdProperties->Cells(layer_grid::EndDepth, 2), QStringLiteral("60"));
}

// Before the window is first shown the switch does nothing.
TEST_F(UnitSwitchTest, NothingBeforeTheFirstShow) {
    WriteSettings(0);
    Window = std::make_unique<TFRMMain>();
    ASSERT_TRUE(FirstShowPending);
    Window->RGUnits->SetItemIndex(1);
    Window->RGUnitsClick();
    EXPECT_EQ(UnitSystem, 0);
}

// The footing structural-design strengths: converted exactly, shown at their
// grade (4000 psi as 30 MPa, 60000 psi as 410 MPa) and back to the user's
// numbers exactly; untouched without "Convert Data".
TEST_F(UnitSwitchTest, FootingStrengthsRoundTripExactly) {
    TFRMMain& w = WindowWithResults();
    FootingConcreteStrength = 4000;
    FootingRebarYield = 60000;
    ForgetFootingStrengthConversion();
    Choose(1);
    EXPECT_NEAR(FootingConcreteStrength, 27.57904, 1e-5);
    EXPECT_NEAR(FootingRebarYield, 413.6856, 1e-4);
    EXPECT_DOUBLE_EQ(FootingStrengthShown(FootingConcreteStrength, false), 30.0);
    EXPECT_DOUBLE_EQ(FootingStrengthShown(FootingRebarYield, true), 410.0);
    Choose(0);
    EXPECT_EQ(FootingConcreteStrength, 4000.0);
    EXPECT_EQ(FootingRebarYield, 60000.0);
    EXPECT_DOUBLE_EQ(FootingStrengthShown(FootingConcreteStrength, false), 4000.0);
    ConvertData(false);
    ExpectUnconvertedProfileRefused();
    Choose(1);
    EXPECT_EQ(FootingConcreteStrength, 4000.0);
    (void)w;
}

// The CPT layering window's return: every stored input but the layers it has
// just built in the new system is converted.
TEST_F(UnitSwitchTest, LayersJustBuiltKeepTheirNumbers) {
    TFRMMain& w = WindowWithResults();
    Layers[1].EndDepth = 18.0;  // as the layering window writes it, in m
    Layers[1].DryUnitWeight = 18.85;  // in kN/m^3
    w.SwitchUnitSystem(1, true, true);
    EXPECT_EQ(UnitSystem, 1);
    EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 18.0);
    EXPECT_NEAR(GravityH1, 16 * 0.3048, 1e-12);
    EXPECT_EQ(w.EDTMinDepth->text(), QStringLiteral("0.914"));
    EXPECT_TRUE(w.CBRefreshData->isChecked());
}

// Pictures of the pile page with its results before and after a switch
// (saved when STRATAVON_SCREENSHOT_DIR names a folder).
TEST_F(UnitSwitchTest, Screenshots) {
    TFRMMain& w = WindowWithResults();
    const std::string size = std::to_string(w.width()) + "x" + std::to_string(w.height());
    SaveScreenshot(w, ("unit-switch-us-" + size + ".png").c_str());
    Choose(1);
    SaveScreenshot(w, ("unit-switch-si-" + size + ".png").c_str());
    ClickTab(pgShallowBC);
    SaveScreenshot(w, ("unit-switch-si-shallow-" + size + ".png").c_str());
}

}  // namespace

namespace {

// Without "Convert Data" every edit keeps its number, also those whose value
// is held in another unit than the edit shows: 10 kips of pile-top load stay
// 10 (kN), 50 kips of anchor force 50 (kN), 40 in of failure deflection 40
// (mm), 0.5 in of brace movement 0.5 (mm); the runs read those numbers.
TEST_F(UnitSwitchTest, WithoutConversionEveryEditKeepsItsNumber) {
    TFRMMain& w = WindowWithResults();
    OneCutSlopeLine();
    // The page texts of the stored inputs, as a converted switch writes them.
    Choose(1);
    Choose(0);
    ConvertData(false);
    for (int system : {1, 0}) {
        SCOPED_TRACE(system == 1 ? "into SI" : "back into US customary");
        if (system == 1) ExpectUnconvertedProfileRefused();
        Choose(system);
        ASSERT_EQ(UnitSystem, system);
        for (const TEditText& e : kEdits) EXPECT_DOUBLE_EQ(Num(e.Edit(w)->text()), Num(QLatin1String(e.US))) << e.Name;
        const bool si = system == 1;
        // The stored values behind them, in the units now in force.
        EXPECT_DOUBLE_EQ(PileTopHLoad, si ? 10.0 : 10000.0);
        EXPECT_DOUBLE_EQ(MaxAnchorForce, si ? 50.0 : 50000.0);
        EXPECT_DOUBLE_EQ(FailureDeflection, si ? 40.0 / 1000.0 : 40.0 / 12.0);
        EXPECT_DOUBLE_EQ(FixedAnchorMovement, si ? 0.5 / 1000.0 : 0.5 / 12.0);
        EXPECT_DOUBLE_EQ(MinFootingDepth, 3.0);
    }
}

// The stored inputs of every page that a converted switch rescales. (The
// overburden thickness is not among them: with the full overburden the
// design sets it to the depth of the footing shown.)
std::vector<double> StoredInputs() {
    std::vector<double> v = {WaterTableDepth, MinFootingDepth, MaxFootingDepth, MinFootingWidth,
                             MaxFootingWidth, MaxAllowedSettlement, LoadEccentricityB, LoadEccentricityL, MinPileDepth,
                             MaxPileDepth, PileCrossSectionalArea, PileTipCrossSectionalArea, PilePerimeter, PileWidth,
                             PileWallThickness, MaxPileSettlement, PileTopDepth, PileCapWidth, PileCapLength,
                             PileSpacingX, PileSpacingY, GroupVerticalLoad, GroupHorizontalLoad, GroupMomentX,
                             PileConcreteStrength, PileSteelStrength, PileTimberStrength, PileTopHLoad, PileTopMLoad,
                             ActiveDepth, AcceptableSwell, WallTopDepth, FlexWallRetainedHeight,
                             FlexWallEmbedmentDepth, WallSteelStrength, FlexWallMaxDeflection, MaxAnchorForce,
                             AnchorHorizontalSpacing, AnchorDiameter, AnchorLength, FailureDeflection,
                             FixedAnchorMovement, GravityH0, GravityH1, GravityQ, GravityConcreteGamma,
                             GravityBackfill1C, CantileverBB, CantileverBT, CantileverQ, SlopeXMin, SlopeXMax,
                             SlopeYMin, SlopeYMax, SlopeGridSpacing, HelixShaftLength, HelixCompressionLoad};
    for (int i = 1; i <= LayerCount; ++i) {
        v.push_back(Layers[i].StartDepth);
        v.push_back(Layers[i].EndDepth);
        v.push_back(Layers[i].DryUnitWeight);
    }
    for (TSlopeLineObj* line : SlopeLines)
        if (line)
            for (const tD2Point& p : line->SLPoints) {
                v.push_back(p.X);
                v.push_back(p.Y);
            }
    return v;
}

// US -> SI -> US with "Convert Data" returns every stored input bit for bit
// (10.123 ft comes back as 10.123, not 10.122999999999998), also when the
// layer grid's cells were selected and left and another page entered in
// between: selecting a cell that shows 3.09 m for 3.0854904 m
// stores nothing.
TEST_F(UnitSwitchTest, ConvertedRoundTripReturnsEveryStoredInputBitForBit) {
    WindowWithResults();
    OneCutSlopeLine();
    Enter(layer_grid::EndDepth, 2, "10.123");
    ASSERT_EQ(Layers[1].EndDepth, 10.123);
    WaterTableDepth = 3.456;
    MaxFootingWidth = 2.0 / 0.3048;
    MaxAllowedSettlement = 81.5 / 25.4;
    const std::vector<double> before = StoredInputs();
    const bool modified = DataModified;

    Choose(1);
    const double endSI = Layers[1].EndDepth;
    EXPECT_DOUBLE_EQ(endSI, 10.123 * 0.3048);
    ClickTab(pgGeotechnicalData);
    ASSERT_EQ(Grid().Cells(layer_grid::EndDepth, 2), QStringLiteral("3.09"));
    ClickCell(layer_grid::EndDepth, 2);
    ClickCell(layer_grid::DryUnitWeight, 2);
    ClickCell(layer_grid::EndDepth, 2);
    Leave();
    ClickCell(layer_grid::StartDepth, 2);
    EXPECT_EQ(Layers[1].EndDepth, endSI);
    EXPECT_EQ(Layers[1].StartDepth, 0.0);
    EXPECT_EQ(DataModified, modified);
    // Another page entered and left.
    ClickTab(pgShallowBC);
    ClickTab(pgGeotechnicalData);

    Choose(0);
    const std::vector<double> after = StoredInputs();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(after[i]), std::bit_cast<std::uint64_t>(before[i]))
            << "stored input " << i << ": " << after[i] << " against " << before[i];
    EXPECT_EQ(Layers[1].EndDepth, 10.123);
    EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 2), QStringLiteral("10.12"));
}

// What a typed value is, with the test's own factor into SI.
enum class TKind { Length, SmallLength, Pressure, UnitWeight, Strength, Force };
double IntoSI(TKind k) {
    switch (k) {
        case TKind::Length: return 0.3048;          // ft -> m
        case TKind::SmallLength: return 25.4;       // in -> mm
        case TKind::Pressure: return 0.04788026;    // psf -> kPa
        case TKind::UnitWeight: return 0.1570845;   // pcf -> kN/m^3
        case TKind::Strength: return 0.00689476;    // psi -> MPa
        case TKind::Force: return 4.448222;         // kips -> kN
    }
    return 1.0;
}

struct TTypedValue {
    const char* Name;
    int Page;
    QLineEdit* TFRMMain::*Edit;
    TKind Kind;
    double Low, High;  // US customary
};

// Numbers typed into every page's inputs (and not run) and a converted
// switch there and back: in SI each edit shows its number converted, and back
// in US customary each shows the number typed.
TEST_F(UnitSwitchTest, TypedInputsOfEveryPageConvertThereAndBack) {
    using K = TKind;
    const TTypedValue values[] = {
        {"footing depth min", pgShallowBC, &TFRMMain::EDTMinDepth, K::Length, 1, 3},
        {"footing depth max", pgShallowBC, &TFRMMain::EDTMaxDepth, K::Length, 4, 8},
        {"footing width min", pgShallowBC, &TFRMMain::EDTMinFootWidth, K::Length, 1, 3},
        {"footing width max", pgShallowBC, &TFRMMain::EDTMaxFootWidth, K::Length, 4, 10},
        {"max allowed settlement", pgShallowBC, &TFRMMain::EDTMaxSettlement, K::SmallLength, 0.5, 2},
        {"pile length min", pgPileBearingCapacity, &TFRMMain::EDTMinPileDepth, K::Length, 20, 25},
        {"pile length max", pgPileBearingCapacity, &TFRMMain::EDTMaxPileDepth, K::Length, 30, 40},
        {"pile settlement", pgPileBearingCapacity, &TFRMMain::EDTMaxPileSettlement, K::SmallLength, 0.5, 2},
        {"active depth", pgExpansive, &TFRMMain::EDTActiveDepth, K::Length, 5, 15},
        {"acceptable swell", pgExpansive, &TFRMMain::EDTAcceptableSwell, K::SmallLength, 0.5, 1.5},
        {"retained height", pgFlexibleWalls, &TFRMMain::EDTFlexWallRetainedHeightH, K::Length, 10, 20},
        {"embedment", pgFlexibleWalls, &TFRMMain::EDTFlexWallEmbedmentDepthD, K::Length, 20, 30},
        {"wall steel strength", pgFlexibleWalls, &TFRMMain::EdtWallFY, K::Strength, 30000, 50000},
        {"failure deflection", pgFlexibleWalls, &TFRMMain::EDTFailureDeflection, K::SmallLength, 20, 40},
        {"gravity wall H1", pgGravityCantileverWalls, &TFRMMain::EdtConcrH1, K::Length, 10, 20},
        {"backfill unit weight", pgGravityCantileverWalls, &TFRMMain::EDTBF1Gamma, K::UnitWeight, 100, 130},
        {"gravity surcharge", pgGravityCantileverWalls, &TFRMMain::EdtGravityPressureQ, K::Pressure, 100, 500},
    };
    for (unsigned round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::mt19937 random(round);
        ResetState();
        Open(0);
        SandSite();
        TFRMMain& w = W();
        platform::TDialogScript any;
        for (int i = 0; i < 40; ++i) any.Then(platform::AnswerMessage(platform::TModalResult::OK));
        std::vector<double> typed;
        int page = -1;
        for (const TTypedValue& v : values) {
            if (v.Page != page) {
                page = v.Page;
                ClickTab(page);
                ASSERT_EQ(w.PageControl1->currentIndex(), page) << v.Name;
            }
            // Two decimals, as the pages show them.
            const double x = std::round(std::uniform_real_distribution<double>(v.Low, v.High)(random) * 100.0) / 100.0;
            typed.push_back(x);
            QLineEdit* e = w.*v.Edit;
            user_driver::ClickOn(*e);
            e->selectAll();
            user_driver::SendKey(e, Qt::Key_Delete);
            for (QChar ch : QString::number(x, 'f', 2)) user_driver::SendChar(e, ch);
            QApplication::processEvents();
        }
        ConvertData(true);
        Choose(1);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            const TTypedValue& v = values[i];
            const double expected = typed[i] * IntoSI(v.Kind);
            EXPECT_NEAR(Num((w.*v.Edit)->text()), expected, 1e-3 * expected + 0.006)
                << v.Name << " typed " << typed[i] << " shows " << (w.*v.Edit)->text().toStdString();
        }
        Choose(0);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            const TTypedValue& v = values[i];
            EXPECT_NEAR(Num((w.*v.Edit)->text()), typed[i], 1e-9)
                << v.Name << " typed " << typed[i] << " shows " << (w.*v.Edit)->text().toStdString();
        }
        Window.reset();
    }
}

}  // namespace
