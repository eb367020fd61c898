// The footing design run without the window: ranges, the factor-of-safety
// search against a settlement limit, pressure and load modes, skipped
// footings and the result file.
#include <gtest/gtest.h>

#include <cmath>

#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/FootingDesignRun.h"
#include "shallow/Settlement.h"
#include "tests/shallow/ProgramSettlement.h"
#include "tests/shallow/ShallowProfile.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The page's defaults of one unit system, without the settlement limit, on
// the profile the test has set up.
TFootingDesignInput Defaults(uint8_t units) {
    TFootingDesignInput in = DefaultFootingDesignInput(units);
    in.Profile = CurrentSoilProfile();
    in.SettlementLimit = kNoSettlementLimit;
    return in;
}

// A run as the page makes it: the run, then its commit when it went ahead.
TFootingDesignResult RunAndCommit(const TFootingDesignInput& in) {
    TFootingDesignResult r = RunFootingDesign(in);
    CommitFootingDesignRun(in, r);
    return r;
}

// A sand of N1,60 = 8 over its whole depth (immediate settlement only).
void LooseSand(uint8_t units) {
    const bool si = units == 1;
    SetProfile(units, {{TMaterial::Sand, 0.0, si ? 10.0 : 30.0, si ? 18.0 : 115.0}});
    Layers[1].FrictionAngle = 30.0;
    Layers[1].SPTDataAvailable = true;
    Layers[1].SPTN1_60 = 8;
}

class FootingDesignRunTest : public ::testing::Test {
protected:
    void SetUp() override { DecimalSeparator = '.'; }
    void TearDown() override {
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
    }
};

}  // namespace

TEST_F(FootingDesignRunTest, ClayFootingWorkedOutByHand) {
    // Clay, c = 1000 psf, phi = 0 (floored to 0.001 degrees), 120 pcf, no water.
    // Df = 4 ft, B = L = 4 ft, FS = 3:
    //   Nc = pi + 2 = 5.14159; sc = 1 + 0.2 B/L = 1.2; dc = 1 + 0.2 Df/B = 1.2
    //   Nq = e^(pi tan 0.001 deg) tan^2(45 + 0.0005 deg) = 1.0000548 x 1.0000349 = 1.0000897; sq = dq = 1
    //   width term 0 (phi < 0.001 rad)
    //   q = (1000 x 5.14159 x 1.2 x 1.2 + 120 x 4 x 1.0000914) / 3
    //     = (7403.89 + 480.04) / 3 = 2627.98 psf.
    SetProfile(0, {{TMaterial::Clay, 0.0, 30.0, 120.0}});
    Layers[1].cohesion = 1000.0;
    Layers[1].Cc = 0.0;
    TFootingDesignInput in = Defaults(0);
    in.MinDepth = in.MaxDepth = 4.0;
    in.MinWidth = in.MaxWidth = 4.0;
    const TFootingDesignResult r = RunAndCommit(in);
    ASSERT_EQ(r.RowCount, 1);
    const TFootingDesignRow& row = r.Depths[0].Rows[0];
    const double phi = 0.001 * kPi / 180.0;
    const double Nq = std::exp(kPi * std::tan(phi)) * std::pow(std::tan(kPi / 4 + phi / 2), 2);
    EXPECT_NEAR(Nq, 1.0000897, 1e-7);
    EXPECT_NEAR(row.CapacityPressure, (1000.0 * (kPi + 2) * 1.2 * 1.2 + 120.0 * 4 * Nq) / 3.0, 1e-6);
    EXPECT_NEAR(row.CapacityPressure, 2627.98, 0.01);
    EXPECT_DOUBLE_EQ(row.GridValue, row.CapacityPressure);
    EXPECT_DOUBLE_EQ(row.FactorOfSafety, 3.0);
    EXPECT_DOUBLE_EQ(row.Phi, 0.001);
    // The clay has no compression index: the settlements are flagged.
    EXPECT_FALSE(r.SettlementsReliable);
    EXPECT_FALSE(SettlementsReliable);
}

TEST_F(FootingDesignRunTest, DefaultRangesInBothUnitSystems) {
    for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
        LooseSand(units);
        const TFootingDesignInput in = Defaults(units);
        const TFootingDesignResult r = RunAndCommit(in);
        // US: 3 to 6 ft by 0.5 ft, 7 widths; SI: 1 to 1.9 m by 0.15 m and
        // the 2 m typed, 8 widths. The minimum embedment is designed as typed.
        const std::size_t widths = units == 1 ? 8u : 7u;
        ASSERT_EQ(r.Depths.size(), 3u);
        EXPECT_EQ(r.RowCount, static_cast<int>(3 * widths));
        const double depths[2][3] = {{5.0, 4.0, 3.0}, {1.6, 1.3, 1.0}};
        for (int d = 0; d < 3; ++d) {
            EXPECT_NEAR(r.Depths[d].Df, depths[units][d], 1e-12);
            ASSERT_EQ(r.Depths[d].Rows.size(), widths);
            for (std::size_t b = 0; b < widths; ++b) {
                // Widths counted in steps: 1.75 m is 1.75 exactly, not 1.7499999999999998.
                const double B = b + 1 == widths ? in.MaxWidth : in.MinWidth + static_cast<double>(b) * in.WidthStep;
                EXPECT_DOUBLE_EQ(r.Depths[d].Rows[b].B, B);
                EXPECT_DOUBLE_EQ(r.Depths[d].Rows[b].Df, r.Depths[d].Df);
            }
        }
        EXPECT_EQ(r.Depths[2].Df, in.MinDepth);
        EXPECT_DOUBLE_EQ(ShallowFoundationFS, 3.0);
    }
}

TEST_F(FootingDesignRunTest, AMaximumEmbedmentBelowTheMinimumVisitsOnlyIt) {
    LooseSand(0);
    TFootingDesignInput in = Defaults(0);
    in.MaxDepth = 2.0;
    in.MaxWidth = in.MinWidth;
    const TFootingDesignResult r = RunAndCommit(in);
    ASSERT_EQ(r.RowCount, 1);
    EXPECT_DOUBLE_EQ(r.Depths[0].Df, 2.0);
}

TEST_F(FootingDesignRunTest, TheSettlementLimitRaisesTheFactorToMeetIt) {
    LooseSand(0);
    TFootingDesignInput in = Defaults(0);
    const TFootingDesignResult free = RunAndCommit(in);
    // A limit between the smallest and the largest free settlement.
    double smallest = 1e9, largest = 0;
    for (const TFootingDesignRow* row : free.Rows()) {
        smallest = std::min(smallest, row->Settlement);
        largest = std::max(largest, row->Settlement);
    }
    ASSERT_LT(smallest, largest);
    const double limit = 0.5 * (smallest + largest);
    in.SettlementLimit = limit;
    const TFootingDesignResult limited = RunAndCommit(in);
    ASSERT_EQ(limited.RowCount, 21);
    int raised = 0;
    const auto freeRows = free.Rows();
    const auto rows = limited.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TFootingDesignRow& a = *freeRows[i];
        const TFootingDesignRow& b = *rows[i];
        if (a.Settlement > limit) {
            ++raised;
            EXPECT_GT(b.FactorOfSafety, 3.0) << i;
            EXPECT_LT(std::fabs(b.Settlement - limit), 0.001) << i;
            // The row's settlement is the one at its own capacity.
            EXPECT_NEAR(b.Settlement,
                        ProgramImmediateSettlement(b.B, b.L, b.Df, b.CapacityPressure) +
                            ProgramConsolidationSettlement(b.B, b.L, b.Df, b.CapacityPressure),
                        1e-9);
            EXPECT_NEAR(b.CapacityPressure, a.CapacityPressure * 3.0 / b.FactorOfSafety, 1e-6 * a.CapacityPressure);
        } else {
            EXPECT_DOUBLE_EQ(b.FactorOfSafety, 3.0) << i;
            EXPECT_DOUBLE_EQ(b.Settlement, a.Settlement) << i;
        }
    }
    EXPECT_GT(raised, 0);
    EXPECT_LT(raised, 21);
    // The entered factor is in force after the run.
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 3.0);
}

TEST_F(FootingDesignRunTest, LoadModeOfALongFootingIsPerUnitLength) {
    LooseSand(0);
    TFootingDesignInput in = Defaults(0);
    in.Shape = TFootingShape::LongFooting;
    in.FactorOfSafetyOn = false;
    in.PressureMode = true;
    in.BearingLoad = true;
    in.AllowedLoad = 12000.0;  // 12 kips per ft
    const TFootingDesignResult r = RunAndCommit(in);
    ASSERT_EQ(r.RowCount, 21);
    for (const TFootingDesignRow* row : r.Rows()) {
        const double p = 12000.0 / row->B;  // the load over the width, not over 20 B^2
        EXPECT_DOUBLE_EQ(row->L, 20.0 * row->B);
        EXPECT_DOUBLE_EQ(row->Area, row->B);
        EXPECT_DOUBLE_EQ(row->UltimateCapacity, p);
        EXPECT_DOUBLE_EQ(row->ChartValue, 12.0);
        // The grid shows the prescribed load, as the chart does.
        EXPECT_NEAR(row->GridValue, 12.0, 1e-12);
        EXPECT_NEAR(row->FactorOfSafety, row->CapacityPressure / p, 1e-12);
        EXPECT_NEAR(row->Settlement,
                    ProgramImmediateSettlement(row->B, row->L, row->Df, p) +
                        ProgramConsolidationSettlement(row->B, row->L, row->Df, p),
                    1e-12);
    }
    EXPECT_DOUBLE_EQ(MaxAllowedPressure, 12000.0 / 6.0);
    EXPECT_DOUBLE_EQ(r.MinY, 12.0);
    EXPECT_DOUBLE_EQ(r.MaxY, 12.0);
}

TEST_F(FootingDesignRunTest, EccentricityBeyondTheMiddleHalfSkipsFootings) {
    LooseSand(1);
    TFootingDesignInput in = Defaults(1);
    in.EccentricityB = 0.6;  // rules out B <= 1.2 m
    TFootingDesignResult r = RunAndCommit(in);
    EXPECT_TRUE(r.Skipped);
    EXPECT_FALSE(r.AllSkipped);
    // 1.3 to 1.9 m and 2 m: 6 widths at each of 3 depths.
    EXPECT_EQ(r.RowCount, 3 * 6);
    EXPECT_DOUBLE_EQ(r.Depths[0].Rows[0].B, 1.3);
    // e = B/6 keeps the whole width for the tilt; more switches to 1.5 B - 3 e.
    in.EccentricityB = 1.3 / 6.0;
    in.MinWidth = in.MaxWidth = 1.3;
    r = RunAndCommit(in);
    const TFootingDesignRow& atSixth = r.Depths[0].Rows[0];
    const double k = 1.3 / (1.3 - 2 * in.EccentricityB);
    EXPECT_NEAR(atSixth.TiltB, 12 * in.EccentricityB * (atSixth.Settlement / k) / (1.3 * 1.3 * 1000), 1e-15);
    // Every width ruled out: no row, empty depths, nothing plotted.
    in = Defaults(1);
    in.EccentricityL = 1.0;  // L = B for a square footing: at most 2 m
    r = RunAndCommit(in);
    EXPECT_TRUE(r.AllSkipped);
    EXPECT_EQ(r.RowCount, 0);
    ASSERT_EQ(r.Depths.size(), 3u);
    EXPECT_TRUE(r.Depths[0].Rows.empty());
    EXPECT_DOUBLE_EQ(r.MaxY, 0.0);
    // The file names its inputs and its columns, and holds no footing.
    const std::string text = FootingBearingCapacityFileText(r);
    EXPECT_EQ(text, "sep=;\r\nBEARING CAPACITY OF FOOTING\r\n\r\n"
                    "FOOTING SHAPE;SQUARE\r\n"
                    "FACTOR OF SAFETY;3.00\r\n"
                    "MAX ALLOWED SETTLEMENT;NOT LIMITED\r\n"
                    "LOAD INCLINATION IN B;0.00;DEGREES\r\n"
                    "LOAD INCLINATION IN L;0.00;DEGREES\r\n"
                    "LOAD ECCENTRICITY IN B;0.000;m\r\n"
                    "LOAD ECCENTRICITY IN L;1.000;m\r\n"
                    "OVERBURDEN;FULL OVERBURDEN\r\n"
                    "\r\n"
                    "EMBEDMENT;OVERBURDEN THICKNESS;FOOT WIDTH;FOOT LENGTH;MAX PRESSURE;SETTLEMENT;SLOPE IN B;"
                    "SLOPE IN L;SAFETY FACT.\r\n"
                    "m;m;m;m;kPa;mm;mm/mm;mm/mm;\r\n");
}

TEST_F(FootingDesignRunTest, AnOverburdenThickerThanTheEmbedmentIsTakenAsTheEmbedment) {
    LooseSand(0);
    TFootingDesignInput in = Defaults(0);
    in.FullOverburden = false;
    in.OverburdenThickness = 4.5;
    const TFootingDesignResult r = RunAndCommit(in);
    EXPECT_DOUBLE_EQ(r.Depths[0].Rows[0].Ob, 4.5);
    EXPECT_DOUBLE_EQ(r.Depths[1].Rows[0].Ob, 4.0);
    EXPECT_DOUBLE_EQ(r.Depths[2].Rows[0].Ob, 3.0);
    EXPECT_DOUBLE_EQ(r.EnteredOverburden, 4.5);
}

TEST_F(FootingDesignRunTest, TheResultFileLines) {
    LooseSand(0);
    TFootingDesignInput in = Defaults(0);
    in.MinDepth = in.MaxDepth = 4.0;
    in.MaxWidth = 3.5;
    in.EccentricityB = 0.25;
    DecimalSeparator = ',';
    const TFootingDesignResult r = RunAndCommit(in);
    ASSERT_EQ(r.RowCount, 2);
    auto n = [](double v, int d) { return FloatToTextFixed(v, 10, d); };
    // The inputs as the test set them, then one heading and one unit per
    // column (the factor of safety has none), then the footings.
    std::string expected = "sep=;\r\nBEARING CAPACITY OF FOOTING\r\n\r\n"
                           "FOOTING SHAPE;SQUARE\r\n"
                           "FACTOR OF SAFETY;3,00\r\n"
                           "MAX ALLOWED SETTLEMENT;NOT LIMITED\r\n"
                           "LOAD INCLINATION IN B;0,00;DEGREES\r\n"
                           "LOAD INCLINATION IN L;0,00;DEGREES\r\n"
                           "LOAD ECCENTRICITY IN B;0,250;ft.\r\n"
                           "LOAD ECCENTRICITY IN L;0,000;ft.\r\n"
                           "OVERBURDEN;FULL OVERBURDEN\r\n"
                           "\r\n"
                           "EMBEDMENT;OVERBURDEN THICKNESS;FOOT WIDTH;FOOT LENGTH;MAX PRESSURE;SETTLEMENT;SLOPE IN B;"
                           "SLOPE IN L;SAFETY FACT.\r\n"
                           "ft.;ft.;ft.;ft.;psf;in.;in./in.;in./in.;\r\n";
    for (const TFootingDesignRow* row : r.Rows())
        expected += "4,00;4,00;" + n(row->B, 2) + ";" + n(row->B, 2) + ";" + n(row->UltimateCapacity, 2) + ";" +
                    n(row->Settlement, 2) + ";" + n(row->TiltB, 8) + ";0,00000000;3,0000\r\n";
    EXPECT_EQ(FootingBearingCapacityFileText(r), expected);
    EXPECT_NE(r.Depths[0].Rows[0].TiltB, 0.0);
}

// The file begins with the inputs its rows were computed from, in each of
// the page's modes, and heads its columns as the grid does.
TEST_F(FootingDesignRunTest, TheResultFileNamesItsInputsInEveryMode) {
    struct TModeCase {
        const char* Name;
        void (*Set)(TFootingDesignInput&);
        std::vector<std::string> Head;  // the lines after the title up to the unit row
    };
    const TModeCase cases[] = {
        {"rectangular, ultimate, unlimited, prescribed pressure, overburden typed",
         [](TFootingDesignInput& in) {
             in.Shape = TFootingShape::RectangularFooting;
             in.LBRatio = 1.5;
             in.FactorOfSafetyOn = false;
             in.SettlementLimit = kNoSettlementLimit;
             in.PressureMode = true;
             in.AllowedPressure = 1500.0;
             in.FullOverburden = false;
             in.OverburdenThickness = 2.0;
             in.InclinationB = 5.0;
         },
         {"FOOTING SHAPE;RECTANGULAR", "L/B RATIO;1.50", "FACTOR OF SAFETY;NOT APPLIED (ULTIMATE CAPACITIES)",
          "MAX ALLOWED SETTLEMENT;NOT LIMITED", "MAX ALLOWED PRESSURE;1500.00;psf", "LOAD INCLINATION IN B;5.00;DEGREES",
          "LOAD INCLINATION IN L;0.00;DEGREES", "LOAD ECCENTRICITY IN B;0.000;ft.", "LOAD ECCENTRICITY IN L;0.000;ft.",
          "OVERBURDEN THICKNESS;2.00;ft.", "",
          "EMBEDMENT;OVERBURDEN THICKNESS;FOOT WIDTH;FOOT LENGTH;MAX PRESSURE;SETTLEMENT;SLOPE IN B;SLOPE IN L;"
          "SAFETY FACT.",
          "ft.;ft.;ft.;ft.;psf;in.;in./in.;in./in.;"}},
        {"long footing under a prescribed load of 12 kips per ft",
         [](TFootingDesignInput& in) {
             in.Shape = TFootingShape::LongFooting;
             in.FactorOfSafety = 2.5;
             in.SettlementLimit = 0.75;
             in.PressureMode = true;
             in.BearingLoad = true;
             in.AllowedLoad = 12000.0;
         },
         {"FOOTING SHAPE;LONG (L = 20 B)", "FACTOR OF SAFETY;2.50", "MAX ALLOWED SETTLEMENT;0.750;in.",
          "MAX ALLOWED LOAD;12.00;kips", "LOAD INCLINATION IN B;0.00;DEGREES", "LOAD INCLINATION IN L;0.00;DEGREES",
          "LOAD ECCENTRICITY IN B;0.000;ft.", "LOAD ECCENTRICITY IN L;0.000;ft.", "OVERBURDEN;FULL OVERBURDEN", "",
          "EMBEDMENT;OVERBURDEN THICKNESS;FOOT WIDTH;FOOT LENGTH;MAX LOAD;SETTLEMENT;SLOPE IN B;SLOPE IN L;"
          "SAFETY FACT.",
          "ft.;ft.;ft.;ft.;kips;in.;in./in.;in./in.;"}},
    };
    for (const TModeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LooseSand(0);
        TFootingDesignInput in = Defaults(0);
        c.Set(in);
        const TFootingDesignResult r = RunFootingDesign(in);
        const std::string text = FootingBearingCapacityFileText(r);
        std::string head = "sep=;\r\nBEARING CAPACITY OF FOOTING\r\n\r\n";
        for (const std::string& line : c.Head) head += line + "\r\n";
        EXPECT_EQ(text.substr(0, head.size()), head);
        // Every footing line has a cell under each heading.
        const std::size_t firstRow = head.size();
        const std::string row = text.substr(firstRow, text.find("\r\n", firstRow) - firstRow);
        EXPECT_EQ(std::count(row.begin(), row.end(), ';'), 8) << row;
    }
}

TEST_F(FootingDesignRunTest, AFailedRunLeavesTheEnteredFactorInForce) {
    // A friction angle beyond 90 degrees: the profile is refused before the
    // run commits anything, so the factor in force stays as it was.
    SetProfile(0, {{TMaterial::Sand, 0.0, 30.0, 115.0}});
    Layers[1].FrictionAngle = 100.0;
    TFootingDesignInput in = Defaults(0);
    in.FactorOfSafety = 2.5;
    ShallowFoundationFS = 7.0;
    EXPECT_THROW(RunAndCommit(in), EProgramError);
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 7.0);
    // Inputs the page never passes are refused before anything runs.
    LooseSand(0);
    for (auto spoil : {+[](TFootingDesignInput& i) { i.MinWidth = 0.0; },
                       +[](TFootingDesignInput& i) { i.InclinationB = 90.0; },
                       +[](TFootingDesignInput& i) { i.FactorOfSafety = 0.0; },
                       +[](TFootingDesignInput& i) { i.OverburdenThickness = -1.0; },
                       +[](TFootingDesignInput& i) { i.LBRatio = NAN; }}) {
        TFootingDesignInput bad = Defaults(0);
        spoil(bad);
        EXPECT_THROW(RunAndCommit(bad), EProgramError);
    }
}

TEST_F(FootingDesignRunTest, TheDefaultInputOfEachUnitSystem) {
    // US customary: Df 5, 4, 3 ft and B 3 to 6 ft by 0.5 ft, limit 1 in;
    // SI: Df 1.6, 1.3, 1.0 m and B 1 to 1.9 m by 0.15 m and 2 m, limit 25 mm:
    // 3 x 7 and 3 x 8 footings.
    struct Case {
        uint8_t Units;
        double MinDepth, MaxDepth, MinWidth, MaxWidth, Limit, DepthStep, WidthStep, Count;
    };
    for (const Case& k : {Case{0, 3, 5, 3, 6, 1, 1, 0.5, 21}, Case{1, 1, 1.6, 1, 2, 25, 0.3, 0.15, 24}}) {
        const TFootingDesignInput in = DefaultFootingDesignInput(k.Units);
        EXPECT_EQ(in.Shape, TFootingShape::SquareFooting);
        EXPECT_DOUBLE_EQ(in.MinDepth, k.MinDepth);
        EXPECT_DOUBLE_EQ(in.MaxDepth, k.MaxDepth);
        EXPECT_DOUBLE_EQ(in.MinWidth, k.MinWidth);
        EXPECT_DOUBLE_EQ(in.MaxWidth, k.MaxWidth);
        EXPECT_DOUBLE_EQ(in.SettlementLimit, k.Limit);
        EXPECT_DOUBLE_EQ(in.DepthStep, k.DepthStep);
        EXPECT_DOUBLE_EQ(in.WidthStep, k.WidthStep);
        EXPECT_DOUBLE_EQ(in.FactorOfSafety, 3.0);
        EXPECT_TRUE(in.FactorOfSafetyOn && in.FullOverburden && !in.PressureMode);
        EXPECT_DOUBLE_EQ(TrialFootingCount(in), k.Count);
    }
}

struct TrialCountCase {
    double MinDepth, MaxDepth, MinWidth, MaxWidth;
    double Count;
};

class TrialFootingBoundTest : public FootingDesignRunTest, public ::testing::WithParamInterface<TrialCountCase> {};

// Ranges beyond 10,000 trial footings are refused before anything changes.
TEST_P(TrialFootingBoundTest, RefusesRangesBeyondTenThousandFootings) {
    const TrialCountCase& k = GetParam();
    LooseSand(0);
    TFootingDesignInput in = Defaults(0);
    in.MinDepth = k.MinDepth;
    in.MaxDepth = k.MaxDepth;
    in.MinWidth = k.MinWidth;
    in.MaxWidth = k.MaxWidth;
    in.FactorOfSafety = 2.0;
    EXPECT_DOUBLE_EQ(TrialFootingCount(in), k.Count);
    ShallowFoundationFS = 7.0;
    MinFootingWidth = MaxFootingWidth = 11.0;
    MaxAllowedSettlement = 0.5;
    try {
        RunAndCommit(in);
        ADD_FAILURE() << "the run went ahead";
    } catch (const EProgramError& e) {
        EXPECT_EQ(std::string(e.what()), "THE RANGES OF EMBEDMENT AND WIDTH GIVE " + FloatToTextGeneral(k.Count, 15, 0) +
                                             " TRIAL FOOTINGS: A DESIGN RUN EVALUATES AT MOST 10000. PLEASE NARROW "
                                             "THE RANGES");
    }
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 7.0);
    EXPECT_DOUBLE_EQ(MinFootingWidth, 11.0);
    EXPECT_DOUBLE_EQ(MaxFootingWidth, 11.0);
    EXPECT_DOUBLE_EQ(MaxAllowedSettlement, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, TrialFootingBoundTest,
    ::testing::Values(
        // Depths 12 to 3 ft (10) and (503 - 3) / 0.5 + 1 = 1001 widths: 10,010.
        TrialCountCase{3, 12, 3, 503, 10010},
        // Depths 5, 4, 3 ft and (3003 - 3) / 0.5 + 1 = 6001 widths: 18,003.
        TrialCountCase{3, 5, 3, 3003, 18003},
        // 101 depths (103 to 3 ft) and 100 widths (3 to 52.5 ft).
        TrialCountCase{3, 103, 3, 52.5, 10100}));

TEST_F(FootingDesignRunTest, TheTrialCountFollowsTheLoops) {
    TFootingDesignInput in = Defaults(0);
    // 100 depths (102 to 3 ft) x 100 widths (3 to 52.5 ft): exactly the most allowed.
    in.MaxDepth = 102;
    in.MaxWidth = 52.5;
    EXPECT_DOUBLE_EQ(TrialFootingCount(in), 10000.0);
    // A maximum below the minimum: the first value of each range only.
    in.MaxDepth = 2;
    in.MaxWidth = 1;
    EXPECT_DOUBLE_EQ(TrialFootingCount(in), 1.0);
    // SI: 1.6 - 2 x 0.3 lands a hair off 1.0 and is the minimum; widths to
    // 1.0 + 7 x 0.15 as the steps form it: 8 widths, the last on the end.
    in = Defaults(1);
    in.MaxWidth = 1.0 + 7 * 0.15;
    EXPECT_DOUBLE_EQ(TrialFootingCount(in), 3.0 * 8.0);
    // Widths to 2.1 m: 1.0 ... 2.05 and the 2.1 typed.
    in.MaxWidth = 2.1;
    EXPECT_DOUBLE_EQ(TrialFootingCount(in), 3.0 * 9.0);
    // A range too long to count is estimated (more than 10^15 footings); the
    // run refuses such a width before counting, as beyond any site.
    in.MaxWidth = 1e300;
    EXPECT_GT(TrialFootingCount(in), 1e15);
    LooseSand(1);
    in.Profile = CurrentSoilProfile();
    try {
        RunAndCommit(in);
        ADD_FAILURE() << "the run went ahead";
    } catch (const EProgramError& e) {
        EXPECT_EQ(std::string(e.what()), "THE FOOTING DESIGN CANNOT RUN: DEPTHS, WIDTHS, STEPS, ECCENTRICITIES AND "
                                         "OVERBURDEN MUST NOT EXCEED 1000.00 m");
    }
}

TEST_F(FootingDesignRunTest, ARunThatGoesAheadCommitsItsInputs) {
    LooseSand(0);
    TFootingDesignInput in = Defaults(0);
    in.Shape = TFootingShape::RectangularFooting;
    in.LBRatio = 1.5;
    in.EccentricityB = 0.25;
    in.InclinationL = 5.0;
    in.FactorOfSafety = 2.5;
    in.FactorOfSafetyOn = false;
    in.SettlementLimit = 0.8;
    in.FullOverburden = false;
    in.OverburdenThickness = 2.0;
    ShallowFoundationFS = 7.0;
    const TFootingDesignResult r = RunAndCommit(in);
    EXPECT_DOUBLE_EQ(MinFootingDepth, 3.0);
    EXPECT_DOUBLE_EQ(MaxFootingDepth, 5.0);
    EXPECT_DOUBLE_EQ(MinFootingWidth, 3.0);
    EXPECT_DOUBLE_EQ(MaxFootingWidth, 6.0);
    EXPECT_DOUBLE_EQ(FootingLBRatio, 1.5);
    EXPECT_DOUBLE_EQ(LoadEccentricityB, 0.25);
    EXPECT_DOUBLE_EQ(LoadInclinationL, 5.0);
    EXPECT_DOUBLE_EQ(MaxAllowedSettlement, 0.8);
    EXPECT_FALSE(FullOverburden);
    // The entered factor is in force after the run, though the rows started from 1.
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 2.5);
    EXPECT_GE(r.Depths[0].Rows[0].FactorOfSafety, 1.0);
    // The last footing handled: Df 3, B 6, L 9, overburden 2.
    EXPECT_DOUBLE_EQ(FootingDepth, 3.0);
    EXPECT_DOUBLE_EQ(FootingWidth, 6.0);
    EXPECT_DOUBLE_EQ(FootingLength, 9.0);
    EXPECT_DOUBLE_EQ(OverburdenThickness, 2.0);
}

TEST_F(FootingDesignRunTest, TheRunWritesNothingAndItsCommitKeepsIt) {
    // A clay without a compression index (settlements not reliable) in
    // pressure mode: the run leaves every value the commit writes as it was.
    SetProfile(0, {{TMaterial::Clay, 0.0, 30.0, 120.0}});
    Layers[1].cohesion = 1000.0;
    TFootingDesignInput in = Defaults(0);
    in.PressureMode = true;
    in.AllowedPressure = 1500.0;
    in.FactorOfSafety = 2.5;
    ShallowFoundationFS = 7.0;
    SettlementsReliable = true;
    FootingDepth = FootingWidth = FootingLength = OverburdenThickness = 99.0;
    MaxAllowedPressure = 99.0;
    MinFootingWidth = 11.0;
    const TFootingDesignResult r = RunFootingDesign(in);
    ASSERT_EQ(r.RowCount, 21);
    EXPECT_FALSE(r.SettlementsReliable);
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 7.0);
    EXPECT_TRUE(SettlementsReliable);
    for (double v : {FootingDepth, FootingWidth, FootingLength, OverburdenThickness, MaxAllowedPressure})
        EXPECT_DOUBLE_EQ(v, 99.0);
    EXPECT_DOUBLE_EQ(MinFootingWidth, 11.0);
    // The commit: the last footing handled is Df 3, B = L = 6 ft
    // under the full overburden (its thickness is the embedment).
    CommitFootingDesignRun(in, r);
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 2.5);
    EXPECT_FALSE(SettlementsReliable);
    EXPECT_DOUBLE_EQ(FootingDepth, 3.0);
    EXPECT_DOUBLE_EQ(FootingWidth, 6.0);
    EXPECT_DOUBLE_EQ(FootingLength, 6.0);
    EXPECT_DOUBLE_EQ(OverburdenThickness, 3.0);
    EXPECT_DOUBLE_EQ(MaxAllowedPressure, 1500.0);
    EXPECT_DOUBLE_EQ(MinFootingWidth, 3.0);
}

TEST_F(FootingDesignRunTest, AVeryWideFootingHasNoNegativeCapacity) {
    // The widest footing a run takes, 1000 m = 3280.84 ft: the width
    // reduction 1 - 0.25 log10(B / 6) = 0.32 stays positive and so does the
    // capacity. A width of 1,000,000 ft (where the reduction would be -0.31)
    // is beyond the site and refused with a message, not shown.
    LooseSand(0);
    TFootingDesignInput in = Defaults(0);
    in.MinWidth = in.MaxWidth = 3280.0;
    const TFootingDesignResult r = RunAndCommit(in);
    ASSERT_EQ(r.RowCount, 3);
    for (const TFootingDesignRow* row : r.Rows()) {
        EXPECT_GT(row->CapacityPressure, 0.0) << row->Df;
        EXPECT_GT(row->GridValue, 0.0) << row->Df;
    }
    in.MinWidth = in.MaxWidth = 1e6;
    try {
        RunAndCommit(in);
        FAIL() << "a footing 1,000,000 ft wide was designed";
    } catch (const EProgramError& e) {
        EXPECT_NE(std::string(e.what()).find("MUST NOT EXCEED 3280.84 ft"), std::string::npos) << e.what();
    }
}

// Inputs beyond any real footing are refused with their message before the
// run: lengths beyond 1000 m (3280.84 ft), L/B beyond 1000, a factor of
// safety beyond 100. Before, 1e300 for a width either gave "A RESULT IS NOT
// A NUMBER" or a capacity of 1e302 shown as a result.
TEST_F(FootingDesignRunTest, InputsBeyondAnyFootingAreRefused) {
    LooseSand(0);
    struct Case {
        const char* Name;
        void (*Spoil)(TFootingDesignInput&);
        const char* Message;
    };
    const Case cases[] = {
        {"width 1e300", [](TFootingDesignInput& i) { i.MinWidth = i.MaxWidth = 1e300; }, "MUST NOT EXCEED 3280.84 ft"},
        {"depth 5000 ft", [](TFootingDesignInput& i) { i.MaxDepth = 5000; }, "MUST NOT EXCEED 3280.84 ft"},
        {"eccentricity 1e9", [](TFootingDesignInput& i) { i.EccentricityB = 1e9; }, "MUST NOT EXCEED 3280.84 ft"},
        {"L/B 1e6", [](TFootingDesignInput& i) { i.LBRatio = 1e6; }, "L/B RATIO MUST NOT EXCEED 1000"},
        {"factor of safety 1e200", [](TFootingDesignInput& i) { i.FactorOfSafety = 1e200; },
         "FACTOR OF SAFETY MUST NOT EXCEED 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFootingDesignInput in = Defaults(0);
        c.Spoil(in);
        try {
            RunAndCommit(in);
            ADD_FAILURE() << "the run went ahead";
        } catch (const EProgramError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
    // The largest accepted values still run: 3280 ft wide at a factor of 100.
    TFootingDesignInput in = Defaults(0);
    in.MinWidth = in.MaxWidth = 3280.0;
    in.FactorOfSafety = 100.0;
    EXPECT_GT(RunAndCommit(in).RowCount, 0);
}
