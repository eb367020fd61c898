// Every design grid designs both ends of its range as the inputs in force
// hold them: the Shallow Bearing Capacity grid (the deepest and the
// shallowest embedment, the narrowest and the widest width of each
// embedment) and the pile lengths (the longest and the shortest), in both
// unit systems, after ranges typed into the page's edits, and after unit
// switches with and without "Convert Data".
#include "tests/app/MainWindowFixture.h"

#include "platform/RadioGroup.h"

#include <QRadioButton>

#include <cmath>
#include <vector>

using namespace mainwindow_test;

namespace {

double Num(const QString& text) { return TextToFloat(text.toStdString()); }

class DesignRangeEndsTest : public MainWindowTest {
protected:
    void ClickTab(int page) { user_driver::ClickTab(*Window->PageControl1->tabBar(), page); }

    // Sand from the ground to 30 ft (or m) with 20 blows: its unit weight is
    // the blow count's, so the profile holds in either unit system.
    void SandSite() {
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "30");
        Enter(layer_grid::SPTBlows, 2, "20");
        ASSERT_TRUE(LayerGeometryDefined);
    }

    // Types a value into an edit as the user does and presses Return.
    void TypeAndRun(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        for (QChar ch : text) user_driver::SendChar(e, ch);
        user_driver::SendKey(e, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The user's switch of "UNITS", with or without "Convert Data".
    void Switch(bool convert) {
        Window->CBRefreshData->setChecked(convert);
        Window->RGUnits->Button(UnitSystem == 1 ? 0 : 1)->click();
        QApplication::processEvents();
    }

    // The Shallow grid's rows hold the embedments from the deepest to the
    // shallowest in force, and at each the widths from the narrowest to the
    // widest in force (the shown texts to their two decimals).
    void ExpectShallowEnds() {
        TStringGrid& g = *Window->SGrdShallowBC;
        ASSERT_GT(g.RowCount(), 3);
        const int last = g.RowCount() - 1;
        EXPECT_NEAR(Num(g.Cells(0, 2)), MaxFootingDepth, 0.0051) << "deepest embedment";
        EXPECT_NEAR(Num(g.Cells(0, last)), MinFootingDepth, 0.0051) << "shallowest embedment";
        EXPECT_NEAR(Num(g.Cells(1, 2)), MinFootingWidth, 0.0051) << "narrowest width";
        EXPECT_NEAR(Num(g.Cells(1, last)), MaxFootingWidth, 0.0051) << "widest width";
        // Each embedment's block ends on the widest width.
        for (int r = 2; r < last; ++r) {
            if (g.Cells(0, r + 1) != g.Cells(0, r)) {
                EXPECT_NEAR(Num(g.Cells(1, r)), MaxFootingWidth, 0.0051) << r;
            }
        }
    }

    // The pile grid runs from the longest length to the shortest in force.
    void ExpectPileEnds() {
        TStringGrid& g = *Window->SGRDPileAxialBC;
        ASSERT_GT(g.RowCount(), 3);
        EXPECT_NEAR(Num(g.Cells(0, 2)), MaxPileDepth, 0.0051) << "longest pile";
        EXPECT_NEAR(Num(g.Cells(0, g.RowCount() - 1)), MinPileDepth, 0.0051) << "shortest pile";
    }

    // Both pages entered as the user does (each runs its design) and checked.
    void ExpectBothGridsHoldTheirEnds() {
        ClickTab(pgShallowBC);
        ASSERT_EQ(Window->PageControl1->currentIndex(), pgShallowBC);
        ExpectShallowEnds();
        ClickTab(pgPileBearingCapacity);
        ASSERT_EQ(Window->PageControl1->currentIndex(), pgPileBearingCapacity);
        ExpectPileEnds();
    }
};

struct TSwitchCase {
    const char* Name;
    int Units;                  // the unit system the window starts in
    std::vector<bool> Switches;  // each switch: with "Convert Data" or without
};

void PrintTo(const TSwitchCase& c, std::ostream* os) { *os << c.Name; }

class DesignRangeEndsAfterSwitches : public DesignRangeEndsTest,
                                     public ::testing::WithParamInterface<TSwitchCase> {};

TEST_P(DesignRangeEndsAfterSwitches, BothGridsHoldBothTypedEnds) {
    const TSwitchCase& c = GetParam();
    Open(c.Units);
    SandSite();
    ExpectBothGridsHoldTheirEnds();
    for (std::size_t k = 0; k < c.Switches.size(); ++k) {
        SCOPED_TRACE("after switch " + std::to_string(k + 1) + (c.Switches[k] ? " (converted)" : " (not converted)"));
        Switch(c.Switches[k]);
        ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        ExpectBothGridsHoldTheirEnds();
    }
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DesignRangeEndsAfterSwitches,
    ::testing::Values(TSwitchCase{"US", 0, {}}, TSwitchCase{"SI", 1, {}},
                      TSwitchCase{"USConvertedToSI", 0, {true}}, TSwitchCase{"SIConvertedToUS", 1, {true}},
                      TSwitchCase{"USToSIUnconverted", 0, {false}}, TSwitchCase{"SIToUSUnconverted", 1, {false}},
                      TSwitchCase{"USConvertedThereUnconvertedBack", 0, {true, false}},
                      TSwitchCase{"SIConvertedThereAndBack", 1, {true, true}}),
    [](const ::testing::TestParamInfo<TSwitchCase>& p) { return std::string(p.param.Name); });

// Ranges typed into the pages' edits that no whole number of steps spans:
// the typed ends are designed all the same.
struct TTypedCase {
    int Units;
    const char *MinDepth, *MaxDepth, *MinWidth, *MaxWidth, *MinPile, *MaxPile;
};

void PrintTo(const TTypedCase& c, std::ostream* os) { *os << (c.Units == 1 ? "SI" : "US customary"); }

class DesignRangeEndsTyped : public DesignRangeEndsTest, public ::testing::WithParamInterface<TTypedCase> {};

TEST_P(DesignRangeEndsTyped, TypedEndsAreDesigned) {
    const TTypedCase& c = GetParam();
    TFRMMain& w = Open(c.Units);
    SandSite();
    ClickTab(pgShallowBC);
    TypeAndRun(w.EDTMinDepth, QString::fromLatin1(c.MinDepth));
    TypeAndRun(w.EDTMaxDepth, QString::fromLatin1(c.MaxDepth));
    TypeAndRun(w.EDTMinFootWidth, QString::fromLatin1(c.MinWidth));
    TypeAndRun(w.EDTMaxFootWidth, QString::fromLatin1(c.MaxWidth));
    EXPECT_DOUBLE_EQ(MinFootingDepth, Num(QString::fromLatin1(c.MinDepth)));
    EXPECT_DOUBLE_EQ(MaxFootingWidth, Num(QString::fromLatin1(c.MaxWidth)));
    ExpectShallowEnds();
    ClickTab(pgPileBearingCapacity);
    TypeAndRun(w.EDTMinPileDepth, QString::fromLatin1(c.MinPile));
    TypeAndRun(w.EDTMaxPileDepth, QString::fromLatin1(c.MaxPile));
    EXPECT_DOUBLE_EQ(MinPileDepth, Num(QString::fromLatin1(c.MinPile)));
    ExpectPileEnds();
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ranges, DesignRangeEndsTyped,
                         ::testing::Values(TTypedCase{0, "2.5", "5.2", "3.2", "5.3", "21.5", "30.2"},
                                           TTypedCase{1, "0.8", "1.7", "1.1", "2.3", "6.5", "9.9"}),
                         [](const ::testing::TestParamInfo<TTypedCase>& p) {
                             return std::string(p.param.Units == 1 ? "SI" : "USCustomary");
                         });

}  // namespace

namespace {

// A switch into the other units with "Convert Data" and back without it
// leaves the steps of the other units (the numbers stay as they were); Clear
// Data then gives a fresh page, which steps in the units in force.
struct TFreshStepsCase {
    int Units;
    std::vector<const char*> Depths, Widths, Piles;
};

void PrintTo(const TFreshStepsCase& c, std::ostream* os) { *os << (c.Units == 1 ? "SI" : "US customary"); }

class FreshPageSteps : public DesignRangeEndsTest, public ::testing::WithParamInterface<TFreshStepsCase> {};

TEST_P(FreshPageSteps, ClearDataAfterSwitchesStepsInTheUnitsInForce) {
    const TFreshStepsCase& c = GetParam();
    TFRMMain& w = Open(c.Units);
    SandSite();
    ClickTab(pgShallowBC);
    Switch(true);
    Switch(false);
    ASSERT_EQ(UnitSystem, c.Units);
    script->Then(platform::AnswerMessage(platform::TModalResult::No,
                                         QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?")));
    user_driver::ClickOn(*w.BBTNClearData);
    QApplication::processEvents();
    ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    SandSite();
    ClickTab(pgShallowBC);
    TStringGrid& g = *w.SGrdShallowBC;
    const int nb = static_cast<int>(c.Widths.size());
    ASSERT_EQ(g.RowCount(), 2 + nb * static_cast<int>(c.Depths.size()));
    for (std::size_t d = 0; d < c.Depths.size(); ++d)
        for (int b = 0; b < nb; ++b) {
            const int r = 2 + nb * static_cast<int>(d) + b;
            EXPECT_EQ(g.Cells(0, r), QString::fromLatin1(c.Depths[d])) << r;
            EXPECT_EQ(g.Cells(1, r), QString::fromLatin1(c.Widths[static_cast<std::size_t>(b)])) << r;
        }
    ClickTab(pgPileBearingCapacity);
    TStringGrid& piles = *w.SGRDPileAxialBC;
    ASSERT_EQ(piles.RowCount(), 2 + static_cast<int>(c.Piles.size()));
    for (std::size_t k = 0; k < c.Piles.size(); ++k)
        EXPECT_EQ(piles.Cells(0, 2 + static_cast<int>(k)), QString::fromLatin1(c.Piles[k])) << k;
    EXPECT_TRUE(script->Shown().size() == 1) << script->Transcript().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothUnitSystems, FreshPageSteps,
    ::testing::Values(TFreshStepsCase{0,
                                      {"5.00", "4.00", "3.00"},
                                      {"3.00", "3.50", "4.00", "4.50", "5.00", "5.50", "6.00"},
                                      {"30.00", "29.00", "28.00", "27.00", "26.00", "25.00"}},
                      TFreshStepsCase{1,
                                      {"1.60", "1.30", "1.00"},
                                      {"1.00", "1.15", "1.30", "1.45", "1.60", "1.75", "1.90", "2.00"},
                                      {"10.00", "9.70", "9.40", "9.10", "8.80", "8.50", "8.20", "8.00"}}),
    [](const ::testing::TestParamInfo<TFreshStepsCase>& p) {
        return std::string(p.param.Units == 1 ? "SI" : "USCustomary");
    });

}  // namespace
