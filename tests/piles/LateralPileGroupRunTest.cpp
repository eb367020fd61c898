#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/ProgramError.h"
#include "piles/LateralPileGroupRun.h"
#include "tests/piles/PileProfile.h"

namespace {

// Multipliers of the rows along the load at a spacing ratio.
TEST(LateralPileGroup, PMultipliersPerRow) {
    struct Case {
        int rows;
        double ratio;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {1, 3.0, {0.8}},
        {1, 5.0, {1.0}},
        {3, 3.0, {0.8, 0.4, 0.3}},
        {4, 3.0, {0.8, 0.4, 0.3, 0.3}},              // the trailing row is raised to 0.3
        {6, 2.0, {0.8, 0.4, 0.3, 0.2, 0.2, 0.3}},
        {4, 4.0, {0.9, 0.625, 0.5, 0.45}},           // halfway between the tables
        {5, 5.0, {1.0, 0.85, 0.7, 0.7, 0.7}},
        {5, 8.0, {1.0, 0.85, 0.7, 0.7, 0.7}},
        {5, 4.5, {0.95, 0.7375, 0.6, 0.575, 0.575}},  // no trailing-row rule between the tables
    };
    for (const Case& c : cases) {
        const std::vector<double> m = GroupPMultipliers(c.rows, c.ratio);
        ASSERT_EQ(m.size(), c.expected.size());
        for (std::size_t k = 0; k < m.size(); ++k) EXPECT_NEAR(m[k], c.expected[k], 1e-12) << c.rows << " " << c.ratio;
    }
}

// A 3 x 3 group at 3 ft of 1 ft piles loaded along X: 3 rows of 3 piles,
// s/D = 3, multipliers 0.8, 0.4, 0.3 (sum 1.5). With a linear pile of
// 1000 lb/ft per unit multiplier the group stiffness is 3 * 1000 * 1.5 =
// 4500 lb/ft, so 20000 lb balance at 20000 / 4500 = 4.444 ft.
TLateralPileGroupInput LinearGroup() {
    TLateralPileGroupInput In;
    In.Lengths = {20.0, 15.0};
    In.SpacingX = In.SpacingY = 3.0;
    In.HorizontalLoad = 20000.0;
    In.VerticalLoad = 90000.0;
    In.Profile = CurrentSoilProfile();
    return In;
}

// The same group of 20 ft steel pipes, 1 ft wide with a 0.5 in. wall, on the
// lateral pile engine (100 elements).
TLateralPileGroupInput PipeGroup() {
    TLateralPileGroupInput In = LinearGroup();
    In.Lengths = {20.0};
    In.ElementCount = 100;
    In.Modulus = 4.176e9;
    In.Section.Shape = TPileShape::Pipe;
    In.Section.Width = 1.0;
    In.Section.WallThickness = 0.5;
    return In;
}

TEST(LateralPileGroup, BalancingDeflectionOfALinearRowSolver) {
    SetSandProfile(0);
    std::vector<double> trials;
    const TGroupRowSolver linear = [&trials](double, double Pf, double y) -> std::optional<double> {
        if (Pf == 0.8) trials.push_back(y);
        return 1000.0 * Pf * y;
    };
    const TLateralPileGroupResult R = RunLateralPileGroup(LinearGroup(), linear);
    EXPECT_TRUE(R.Message.empty()) << R.Message;
    EXPECT_EQ(R.RowsAlongLoad, 3);
    EXPECT_EQ(R.PilesPerRow, 3);
    EXPECT_NEAR(R.PileTopNLoad, 10000.0, 1e-9);
    ASSERT_EQ(R.Lengths.size(), 2u);
    for (const TLateralPileGroupLength& l : R.Lengths)
        EXPECT_NEAR(l.Deflection, 20000.0 / 4500.0, 1e-4 * 20000.0 / 4500.0);
    // The bracket doubles from 0.1 ft until 6.4 ft carries 28800 lb.
    ASSERT_GE(trials.size(), 7u);
    const std::vector<double> bracket(trials.begin(), trials.begin() + 7);
    EXPECT_EQ(bracket, (std::vector<double>{0.1, 0.2, 0.4, 0.8, 1.6, 3.2, 6.4}));

    // Along Y the same group has 3 rows of 3 at sy = 6 ft: s/D = 6, sum 2.55.
    TLateralPileGroupInput Y = LinearGroup();
    Y.Orientation = TTransverseDirection::Y;
    Y.SpacingY = 6.0;
    const TLateralPileGroupResult RY = RunLateralPileGroup(Y, linear);
    ASSERT_EQ(RY.Lengths.size(), 2u);
    EXPECT_NEAR(RY.Lengths[0].Deflection, 20000.0 / 7650.0, 1e-4 * 20000.0 / 7650.0);
}

// One row of 100 columns along X at s/D = 2: multipliers 0.8, 0.4, 0.3, then
// 0.2 for rows 4 to 99 and 0.3 for the raised last row (sum 0.8 + 0.4 + 0.3 +
// 96 x 0.2 + 0.3 = 21.0). With 1000 lb/ft per unit multiplier the group
// stiffness is 21000 lb/ft: 20000 lb balance at 0.95238 ft. Rows of one
// multiplier share one solution: 5 per trial deflection, not 100.
TEST(LateralPileGroup, RowsOfOneMultiplierAreSolvedOnce) {
    SetSandProfile(0);
    int calls = 0;
    int evaluations = 0;  // the leading row is solved once in every evaluation of the group
    const TGroupRowSolver linear = [&](double, double Pf, double y) -> std::optional<double> {
        ++calls;
        if (Pf == 0.8) ++evaluations;
        return 1000.0 * Pf * y;
    };
    TLateralPileGroupInput In = LinearGroup();
    In.Lengths = {20.0};
    In.Rows = 1;
    In.Columns = 100;
    In.SpacingX = 2.0;
    const TLateralPileGroupResult R = RunLateralPileGroup(In, linear);
    ASSERT_EQ(R.Lengths.size(), 1u);
    EXPECT_NEAR(R.Lengths[0].Deflection, 20000.0 / 21000.0, 1e-4 * 20000.0 / 21000.0);
    EXPECT_EQ(calls, 5 * evaluations);

    // A count beyond 10000 piles is refused before any pile is solved.
    In.Columns = 100000;
    calls = 0;
    try {
        RunLateralPileGroup(In, linear);
        ADD_FAILURE() << "100000 piles were accepted";
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), "THE PILE GROUP MAY HAVE AT MOST 10000 PILES (ROWS x COLUMNS)");
    }
    EXPECT_EQ(calls, 0);
}

// A pile of 4 ft would have to move 4.44 ft: the run stops there, keeps the
// lengths solved before and says which length failed.
TEST(LateralPileGroup, FailuresCutTheList) {
    SetSandProfile(0);
    const TGroupRowSolver linear = [](double, double Pf, double y) -> std::optional<double> {
        return 1000.0 * Pf * y;
    };
    TLateralPileGroupInput In = LinearGroup();
    In.Lengths = {20.0, 4.0, 3.0};
    const TLateralPileGroupResult R = RunLateralPileGroup(In, linear);
    ASSERT_EQ(R.Lengths.size(), 1u);
    EXPECT_TRUE(R.Done());
    EXPECT_FALSE(R.FailedAtFirst);
    EXPECT_EQ(R.Message, "THE PILE GROUP WITH PILE LENGTH 4.00ft. CANNOT DEVELOP A HORIZONTAL RESISTANCE OF 20.00kips");

    const TGroupRowSolver unsettled = [](double, double, double) -> std::optional<double> { return std::nullopt; };
    const TLateralPileGroupResult F = RunLateralPileGroup(LinearGroup(), unsettled);
    EXPECT_FALSE(F.Done());
    EXPECT_TRUE(F.FailedAtFirst);
    EXPECT_NE(F.Message.find("LENGTH 20.00ft."), std::string::npos);

    In.HorizontalLoad = 0.0;
    try {
        RunLateralPileGroup(In, linear);
        ADD_FAILURE() << "a zero load was accepted";
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), "GROUP HORIZONTAL LOAD MUST BE A POSITIVE NUMBER");
    }
}

// The lateral pile engine on the group of a 1 ft steel pipe in sand: the
// balance holds within 1e-4 of the load at the listed deflection, and
// tighter spacing (lower multipliers) needs a larger deflection.
TEST(LateralPileGroup, EngineRowsBalanceTheLoad) {
    SetSandProfile(0);
    TLateralPileGroupInput In = PipeGroup();
    const TLateralPileGroupResult close = RunLateralPileGroup(In);
    ASSERT_TRUE(close.Message.empty()) << close.Message;
    const TGroupRowSolver engine = EngineGroupRowSolver(In);
    double sum = 0.0;
    for (const double pf : close.Multipliers) sum += 3.0 * engine(20.0, pf, close.Lengths[0].Deflection).value();
    EXPECT_NEAR(sum, 20000.0, 2.0);
    In.SpacingX = 6.0;
    const TLateralPileGroupResult wide = RunLateralPileGroup(In);
    ASSERT_TRUE(wide.Done());
    EXPECT_LT(wide.Lengths[0].Deflection, close.Lengths[0].Deflection);

    // The evaluation holds every row's top at the listed deflection; the
    // file lists the three rows side by side, one line per node.
    const TLateralPileGroupEvaluation E = EvaluateLateralPileGroup(In, wide, 0);
    ASSERT_EQ(E.Rows.size(), 3u);
    for (const TLateralGroupRowNodes& r : E.Rows) EXPECT_NEAR(r.Defl[1], E.Deflection, 1e-9 * E.Deflection);
    EXPECT_NEAR(E.Rows[0].Depth[101], 20.0, 1e-12);
    const std::string text = LateralPileGroupFileText(In, E);
    EXPECT_EQ(text.substr(0, text.find("PILE MATERIAL")),
              "sep=;\r\nTRANSVERSELY LOADED PILE GROUP\r\n\r\nLENGTH OF PILES;20.00;ft.\r\n");
    std::size_t lines = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines - TrailingNoteLines(text), 17u + 101u);
    EXPECT_GT(TrailingNoteLines(text), 0u);
    EXPECT_THROW(EvaluateLateralPileGroup(In, wide, 1), EProgramError);  // only one length was solved
}

}  // namespace

namespace {

// The group's resistance with every pile solved from zero displacements, as
// one pile object per solution solves it.
std::optional<double> ColdResistance(const TLateralPileGroupInput& In, const TLateralPileGroupResult& R, double Length,
                                     double y) {
    double sum = 0.0;
    for (const double pf : R.Multipliers) {
        bool converged = false;
        const TTransversePile pile(In.ElementCount, In.Material, In.Orientation, Length, In.PileTopDepth,
                                   In.MaterialStrength, In.Modulus, pf, R.PileTopNLoad, 0.0, 0.0, y, 0.0, true,
                                   In.TopRotationFixed, converged, In.Section, In.Profile);
        if (!converged) return std::nullopt;
        sum += R.PilesPerRow * pile.VpTop();
    }
    return sum;
}

}  // namespace

// The engine's row solver starts each solution of a length from the last one
// and the cap deflection is found by regula falsi: the balance must still be
// that of cold solutions and plain bisection within the run's tolerance
// (1e-4 of the load). A 3 x 3 group of 1 ft pipes at 3 ft, 20 kips.
TEST(LateralPileGroup, WarmStartsAndRegulaFalsiKeepTheColdBalance) {
    SetSandProfile(0);
    TLateralPileGroupInput In = LinearGroup();
    In.Lengths = {20.0, 12.0};
    In.ElementCount = 200;
    In.Modulus = 4.176e9;
    In.Section.Shape = TPileShape::Pipe;
    In.Section.Width = 1.0;
    In.Section.WallThickness = 0.5;
    const TLateralPileGroupResult R = RunLateralPileGroup(In);
    ASSERT_TRUE(R.Message.empty()) << R.Message;
    ASSERT_EQ(R.Lengths.size(), 2u);
    const double H = In.HorizontalLoad;
    for (const TLateralPileGroupLength& l : R.Lengths) {
        // The listed deflection balances the load when every pile is solved cold.
        const double atListed = ColdResistance(In, R, l.Length, l.Deflection).value();
        EXPECT_NEAR(atListed, H, 1e-4 * H) << l.Length;
        // Plain bisection of the cold resistance, as the bracket of 0.1 ft doubled.
        double lo = 0.0, hi = 0.1;
        while (ColdResistance(In, R, l.Length, hi).value() <= H) hi *= 2.0;
        double y = hi;
        for (int k = 0; k < 200; ++k) {
            const double s = ColdResistance(In, R, l.Length, y).value();
            if (std::fabs(s - H) < 1e-4 * H) break;
            (s > H ? hi : lo) = y;
            y = 0.5 * (lo + hi);
        }
        // Both deflections lie where the resistance is within 1e-4 H of the
        // load: they differ by at most 2e-4 H over the local slope.
        const double slope = (ColdResistance(In, R, l.Length, 1.01 * y).value() -
                              ColdResistance(In, R, l.Length, 0.99 * y).value()) / (0.02 * y);
        ASSERT_GT(slope, 0.0);
        EXPECT_NEAR(l.Deflection, y, 2.1e-4 * H / slope) << l.Length;
    }

    // A pile solved again after other deflections gives the cold solution's
    // shear, deflections and moments to the iterations' tolerance.
    const TGroupRowSolver engine = EngineGroupRowSolver(In);
    const double y = R.Lengths[0].Deflection;
    for (const double trial : {0.1, 0.2, 0.4, y}) ASSERT_TRUE(engine(20.0, 0.8, trial).has_value());
    bool converged = false;
    const TTransversePile cold(In.ElementCount, In.Material, In.Orientation, 20.0, In.PileTopDepth,
                               In.MaterialStrength, In.Modulus, 0.8, R.PileTopNLoad, 0.0, 0.0, y, 0.0, true,
                               In.TopRotationFixed, converged, In.Section, In.Profile);
    ASSERT_TRUE(converged);
    EXPECT_NEAR(engine(20.0, 0.8, y).value(), cold.VpTop(), 1e-4 * std::fabs(cold.VpTop()));
    bool again = false;
    TTransversePile warm(In.ElementCount, In.Material, In.Orientation, 20.0, In.PileTopDepth, In.MaterialStrength,
                         In.Modulus, 0.8, R.PileTopNLoad, 0.0, 0.0, 0.1, 0.0, true, In.TopRotationFixed, again,
                         In.Section, In.Profile);
    ASSERT_TRUE(warm.SolveAgain(20.0, 0.8, 0.5 * y));
    ASSERT_TRUE(warm.SolveAgain(20.0, 0.8, y));
    double largest = 0.0;
    for (int i = 1; i <= In.ElementCount + 1; ++i) largest = std::max(largest, std::fabs(cold.Mp[i]));
    for (int i = 1; i <= In.ElementCount + 1; ++i) {
        EXPECT_NEAR(warm.Defl[i], cold.Defl[i], 1e-6) << i;
        EXPECT_NEAR(warm.Mp[i], cold.Mp[i], 1e-4 * largest) << i;
    }
}

// The group run, its evaluation and its file work on the profile of their
// input: with the program's layers and unit system changed after the input
// was gathered (a soft clay in SI units), they give the sand's answers, bit
// for bit.
TEST(LateralPileGroup, TheRunReadsTheProfileOfItsInput) {
    SetSandProfile(0);
    const TLateralPileGroupInput In = PipeGroup();
    const TLateralPileGroupResult onSand = RunLateralPileGroup(In);
    ASSERT_EQ(onSand.Lengths.size(), 1u) << onSand.Message;
    const std::string fileOnSand = LateralPileGroupFileText(In, EvaluateLateralPileGroup(In, onSand, 0));

    SetPileProfile(1, {{TMaterial::Clay, 0.0, 30.0, 16.0, 0.0, 10.0, false}});
    const TLateralPileGroupResult R = RunLateralPileGroup(In);
    ASSERT_EQ(R.Lengths.size(), 1u) << R.Message;
    EXPECT_EQ(R.Lengths[0].Deflection, onSand.Lengths[0].Deflection);
    EXPECT_EQ(LateralPileGroupFileText(In, EvaluateLateralPileGroup(In, R, 0)), fileOnSand);
}

// The soil profile is checked whoever solves the rows: with the page's own
// row solver (the progress window's) a profile no analysis can run on was
// solved all the same. A layer ending where it starts is refused before any
// row is solved.
TEST(LateralPileGroup, AnUnsoundProfileIsRefusedWithAnyRowSolver) {
    SetSandProfile(0);
    int calls = 0;
    const TGroupRowSolver linear = [&calls](double, double Pf, double y) -> std::optional<double> {
        ++calls;
        return 1000.0 * Pf * y;
    };
    TLateralPileGroupInput In = LinearGroup();
    ASSERT_GE(In.Profile.LayerCount, 1);
    In.Profile.Layers[1].EndDepth = In.Profile.Layers[1].StartDepth;
    for (const TGroupRowSolver& solver : {TGroupRowSolver{}, linear}) {
        try {
            RunLateralPileGroup(In, solver);
            ADD_FAILURE() << "the run went ahead";
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("THE SOIL PROFILE CANNOT BE ANALYSED", 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(calls, 0);
    // The sound profile runs with the same solver.
    EXPECT_TRUE(RunLateralPileGroup(LinearGroup(), linear).Message.empty());
}
