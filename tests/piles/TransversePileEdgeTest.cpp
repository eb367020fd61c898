// The laterally loaded single pile at the edges of its iteration: stiff short
// piles whose many elements lose their soil stiffness beside their bending
// stiffness, piles that an axial compression buckles, solutions that fail in
// the middle of a range of loads, and the search for the largest loads that
// reports only loads at which the run itself solves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "piles/TransversePileCapacity.h"
#include "piles/TransversePileDesignRun.h"
#include "tests/piles/PileProfile.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TTransversePileSection RoundSection(double B) {
    TTransversePileSection s;
    s.Shape = TPileShape::Cylindrical;
    s.Width = B;
    s.Area = kPi * B * B / 4.0;
    return s;
}

TTransversePileDesignInput RoundPile(TPileMaterial Material, double B, double L) {
    TTransversePileDesignInput in;
    in.PileLength = L;
    in.Material = Material;
    in.Section = RoundSection(B);
    in.Profile = CurrentSoilProfile();
    return in;
}

// The short concrete pile: SI, driven, round, B 0.4362 m, L 1.1547 m,
// f'c 43.25 MPa, free head, in sand of 27.3 degrees and 14.0 kN/m^3.
TTransversePileDesignInput ShortConcretePile(double N, double H) {
    SetPileProfile(1, {{TMaterial::Sand, 0.0, 16.0, 14.0, 27.3, 0.0, true}});
    TTransversePileDesignInput in = RoundPile(TPileMaterial::Concrete, 0.4362, 1.1547);
    in.ConcreteStrength = 43.25;
    in.TopNLoad = N;
    in.TopHLoad = H;
    return in;
}

// The short steel shaft: US, drilled, round, B 2.2872 ft, L 4.7648 ft, top
// fixed against rotation, in one sand layer 0 - 4.813 ft of 24 degrees and
// 156.1 pcf.
TTransversePileDesignInput ShortSteelShaft(double H) {
    SetPileProfile(0, {{TMaterial::Sand, 0.0, 4.813, 156.1, 24.0, 0.0, true}});
    TTransversePileDesignInput in = RoundPile(TPileMaterial::Steel, 2.2872, 4.7648);
    in.PileType = TPileType::Drilled;
    in.TopRotationFixed = true;
    in.TopHLoad = H;
    return in;
}

double SmallLengthFactor(const TTransversePileDesignInput& in) { return in.Profile.UnitSystem == 1 ? 1000.0 : 12.0; }
double ForceFactor(const TTransversePileDesignInput& in) { return in.Profile.UnitSystem == 1 ? 1.0 : 1000.0; }

class TransversePileEdgeTest : public ::testing::Test {
protected:
    void SetUp() override { DecimalSeparator = '.'; }
    void TearDown() override { SetGlobalsToLoadValues(); }
};

}  // namespace

// A rigid pile on a linear (Winkler) soil of modulus k: with its top free,
// y = a + b x with the force and the moment about the top in balance,
// k L a + k b L^2 / 2 = H and a L^2 / 2 + b L^3 / 3 = 0, so the top moves
// 4 H / (k L); held against rotation it translates by H / (k L). The steel
// shaft of 2.2872 ft is rigid on k = 15000 psf over 4.7648 ft (beta L =
// 4.7648 (15000 / (4 x 4.176e9 x 1.3435))^(1/4) = 0.043). Its 600 elements
// keep 156 k D / 420 = 44 lb/ft of soil beside 12 E I / D^3 = 1.3e17 lb/ft
// of bending on each diagonal term, far below a double's 16 digits: the
// solution was round-off before.
TEST_F(TransversePileEdgeTest, StiffShortPileOnALinearSoilMovesAsARigidBody) {
    SetPileProfile(0, {{TMaterial::Sand, 0.0, 100.0, 120.0, 30.0, 0.0, true}});
    const double k = 15000.0;
    const double L = 4.7648;
    const double H = 20000.0;
    struct TCase {
        bool FixedRotation;
        double Expected;
    };
    for (const TCase c : {TCase{false, 4.0 * H / (k * L)}, TCase{true, H / (k * L)}}) {
        bool converged = false;
        TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, L, 0.0, 0.0, 4.176e9, 1.0, 0.0, H,
                             0.0, 0.0, 0.0, false, c.FixedRotation, converged, RoundSection(2.2872),
                             CurrentSoilProfile(), [k](double, double, double y) { return k * y; });
        ASSERT_TRUE(converged) << c.FixedRotation;
        EXPECT_NEAR(pile.Defl[1], c.Expected, 1e-3 * c.Expected) << c.FixedRotation;
        // The tip: a - b L = a (1 - 3/2) = -a/2 free, the same as the top when held.
        EXPECT_NEAR(pile.Defl[601], c.FixedRotation ? c.Expected : -0.5 * c.Expected, 2e-3 * c.Expected);
        // The soil takes the whole load: the reactions sum to H.
        double reaction = 0.0;
        for (int i = 1; i <= 600; ++i) reaction += 0.5 * (pile.pr[i] + pile.pr[i + 1]) * pile.DL[i];
        EXPECT_NEAR(reaction, H, 2e-3 * H) << c.FixedRotation;
    }
}

// The cases of the issue, each of which failed before:
//  - the short steel shaft: 22.1 kips solved with round-off (5.794 in where
//    the pile on 100 elements, which keep their soil, gives 5.580 in), and
//    33.15 kips raised "THE BANDED EQUATION SYSTEM IS SINGULAR: ZERO PIVOT AT
//    UNKNOWN 1201". Held against rotation the rigid shaft can carry at most
//    the plateau of its sand over its length, the integral of
//    A pu = max(3 - 0.8 x / B, 0.9) (C1 x + C2 B) gamma x dx with C1 = 1.1017
//    and C2 = 1.9127 at 24 degrees: 25.5 kips. Above that the run does not
//    converge, and that is a result, not an error.
//  - the short concrete pile without an axial load (its axial cases follow
//    below).
TEST_F(TransversePileEdgeTest, IssueCasesEndAsResults) {
    struct TCase {
        const char* Name;
        TTransversePileDesignInput Input;
        TTransversePileOutcome Outcome;
        double TopDeflection;  // in. or mm, when solved
        double Tolerance;
    };
    const TCase cases[] = {
        {"shaft 10 kips", ShortSteelShaft(10.0), TTransversePileOutcome::Solved, 1.7479, 0.003},
        {"shaft 22.1 kips", ShortSteelShaft(22.1), TTransversePileOutcome::Solved, 5.580, 0.01},
        {"shaft 33.15 kips", ShortSteelShaft(33.15), TTransversePileOutcome::NotConverged, 0.0, 0.0},
        {"shaft 44.2 kips", ShortSteelShaft(44.2), TTransversePileOutcome::NotConverged, 0.0, 0.0},
        {"concrete N 0, H 4.23 kN", ShortConcretePile(0.0, 4.23), TTransversePileOutcome::Solved, 64.23, 0.5},
    };
    for (const TCase& c : cases) {
        TTransversePileDesignResult r;
        ASSERT_NO_THROW(r = RunTransversePileDesign(c.Input)) << c.Name;
        EXPECT_EQ(r.Outcome, c.Outcome) << c.Name;
        if (r.Outcome == TTransversePileOutcome::Solved) {
            EXPECT_NEAR(r.Defl[1] * SmallLengthFactor(c.Input), c.TopDeflection, c.Tolerance) << c.Name;
        } else {
            EXPECT_TRUE(r.SearchOffered) << c.Name;
            EXPECT_EQ(r.Message, kNotConvergedQuestion) << c.Name;
        }
    }
    // The same shaft on 100 elements, which keep their soil stiffness: the
    // figures above are those of the pile, not of its division.
    TTransversePileDesignInput coarse = ShortSteelShaft(22.1);
    coarse.ElementCount = 100;
    const TTransversePileDesignResult r = RunTransversePileDesign(coarse);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved);
    EXPECT_NEAR(r.Defl[1] * 12.0, 5.580, 0.01);
}

// The short concrete pile under an axial load. It is rigid on its loose sand
// (E I = 55,000 kNm^2 against k L^4 = 1,900 kN m of soil), whose initial
// modulus is k x with k = 3.9603 pci = 1075.0 kN/m^3 at 27.3 degrees. With
// y = a + b x (x down from the top) its energy is
//   k (a^2 L^2 / 2 + 2 a b L^3 / 3 + b^2 L^4 / 4) / 2 - N b^2 L / 2 - H a,
// so under a small H the top moves a = H (k L^4 / 4 - N L) / D with
// D = k^2 L^6 / 72 - N k L^3 / 2, further under a larger N, and the pile
// buckles on its soil at D = 0: N = k L^3 / 36 = 45.97 kN. The runs under
// N = 239.2 kN "solved" before, with the top moving against the load (-2.1
// mm at H 1.69 kN, then -5.1, -9.2, -11.1, -10.1, -8.5, -4.8 and +8.3 mm at
// 25.37 kN), and N = 100 kN gave -30.9 mm at H 4.23 kN where N = 0 gives
// +64.2 mm: the equilibria of a pile past its buckling load, which no load
// leads to. They fail now, as does every load past the largest one a pile
// under a smaller N carries.
TEST_F(TransversePileEdgeTest, AnAxialLoadSoftensTheShortPileUntilItBucklesOnItsSoil) {
    const double k = 3.9603 * 271.447;  // kN/m^3
    const double L = 1.1547;
    const double Ncr = k * std::pow(L, 3) / 36.0;
    ASSERT_NEAR(Ncr, 45.97, 0.01);
    auto rigid = [&](double N, double H) {
        return H * (k * std::pow(L, 4) / 4.0 - N * L) / (k * k * std::pow(L, 6) / 72.0 - N * k * std::pow(L, 3) / 2.0);
    };
    struct TSmall {
        double N, H, Tolerance;  // kN, kN, share of the hand value
    };
    // At H = 0.01 kN the top moves 0.13 to 0.87 mm, where the sand's curves
    // are straight to 0.3 %.
    for (const TSmall c : {TSmall{0.0, 0.01, 0.002}, TSmall{0.0, -0.01, 0.002}, TSmall{20.0, 0.01, 0.003},
                           TSmall{40.0, 0.01, 0.006}, TSmall{40.0, -0.01, 0.006}}) {
        const TTransversePileDesignResult r = RunTransversePileDesign(ShortConcretePile(c.N, c.H));
        ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved) << c.N << " " << c.H;
        const double expected = rigid(c.N, c.H);
        EXPECT_NEAR(r.Defl[1], expected, c.Tolerance * std::fabs(expected)) << c.N << " " << c.H;
    }
    // Without a lateral load the straight pile stands below the buckling load
    // and not above it.
    EXPECT_EQ(RunTransversePileDesign(ShortConcretePile(0.98 * Ncr, 0.0)).Outcome, TTransversePileOutcome::Solved);
    struct TFails {
        double N, H;
    };
    const TFails fails[] = {
        {1.02 * Ncr, 0.0}, {1.02 * Ncr, 0.01}, {50.0, 0.5}, {100.0, 4.23}, {100.0, -4.23},
        // Below the buckling load the pile carries a limited load: about
        // 2.3 kN at N = 20 kN and 4.0 kN at N = 10 kN (its top held at 0.1 m
        // takes these, and the load falls beyond).
        {20.0, 3.0}, {10.0, 4.23},
        // The runs of the issue.
        {239.2, 1.69}, {239.2, 4.23}, {239.2, 8.46}, {239.2, 12.69}, {239.2, 16.91}, {239.2, 21.14},
        {239.2, 23.26}, {239.2, 25.37}};
    for (const TFails c : fails) {
        TTransversePileDesignResult r;
        ASSERT_NO_THROW(r = RunTransversePileDesign(ShortConcretePile(c.N, c.H))) << c.N << " " << c.H;
        EXPECT_EQ(r.Outcome, TTransversePileOutcome::NotConverged) << c.N << " " << c.H << ": " << r.Defl[1];
        // Past the buckling load the axial load alone fails the pile: the message says so.
        if (c.N > Ncr)
            EXPECT_EQ(r.Message.rfind("SOLUTION FAILED TO CONVERGE - THE PILE BUCKLES UNDER ITS AXIAL LOAD", 0), 0u)
                << c.N << " " << c.H;
        else
            EXPECT_EQ(r.Message, kNotConvergedQuestion) << c.N << " " << c.H;
    }
    // Just below that largest load the free top solves.
    EXPECT_EQ(RunTransversePileDesign(ShortConcretePile(20.0, 2.2)).Outcome, TTransversePileOutcome::Solved);
    // Past the buckling load no load below the typed one solves either.
    const TProportionalLoadSearchResult s = SearchMaxProportionalLoads(ShortConcretePile(239.2, 4.23));
    EXPECT_FALSE(s.Found);
    EXPECT_EQ(s.Message, AxialBucklingMessage(239.2, 1));
}

// Page-valid piles, soils and loads drawn at random (a fixed seed), with an
// axial compression up to past the buckling load of short piles: a run that
// solves moves its top the way the horizontal load pushes, and further under
// a larger horizontal load and under a larger axial load.
TEST_F(TransversePileEdgeTest, SolvedRunsUnderAnAxialLoadFollowTheLoad) {
    std::mt19937 random(5502);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto logUniform = [&uniform](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
    int solved = 0, failed = 0;
    for (int n = 0; n < 40; ++n) {
        const uint8_t units = static_cast<uint8_t>(n % 2);
        const bool si = units == 1;
        const double length = si ? 0.3048 : 1.0;  // one foot in the profile's length unit
        const double force = si ? 4.448 : 1.0;    // one kip in kN or kips
        if (n % 3 == 2)
            SetPileProfile(units, {{TMaterial::Clay, 0.0, 200.0 * length, si ? 17.0 : 110.0, 0.0,
                                    uniform(200.0, 3000.0) * (si ? 0.04788 : 1.0), false}});
        else
            SetPileProfile(units, {{TMaterial::Sand, 0.0, 200.0 * length, si ? 14.0 : 90.0, uniform(20.0, 40.0),
                                    0.0, true}});
        const TPileMaterial material = static_cast<TPileMaterial>(n % 3);
        TTransversePileDesignInput in =
            RoundPile(material, uniform(0.5, 3.0) * length, logUniform(2.0, 60.0) * length);
        in.ConcreteStrength = si ? 30.0 : 4000.0;
        in.SteelStrength = si ? 345.0 : 50000.0;
        in.TimberStrength = si ? 7.0 : 1000.0;
        in.TopRotationFixed = n % 4 == 3;
        in.TopHLoad = (n % 5 == 1 ? -1.0 : 1.0) * logUniform(0.2, 200.0) * force;
        in.TopNLoad = logUniform(1.0, 3000.0) * force;
        const std::string name = "case " + std::to_string(n);

        const TTransversePileDesignResult r = RunTransversePileDesign(in);
        if (r.Outcome != TTransversePileOutcome::Solved) {
            ++failed;
            continue;
        }
        ++solved;
        const double top = r.Defl[1];
        EXPECT_GT(top * in.TopHLoad, 0.0) << name;
        for (const bool axial : {false, true}) {
            TTransversePileDesignInput more = in;
            (axial ? more.TopNLoad : more.TopHLoad) *= 1.25;
            const TTransversePileDesignResult larger = RunTransversePileDesign(more);
            if (larger.Outcome == TTransversePileOutcome::Solved) {
                EXPECT_GT(std::fabs(larger.Defl[1]), std::fabs(top)) << name << (axial ? " N" : " H");
                EXPECT_GT(larger.Defl[1] * in.TopHLoad, 0.0) << name << (axial ? " N" : " H");
            }
        }
    }
    // The draw covers both kinds of run.
    EXPECT_GT(solved, 10);
    EXPECT_GT(failed, 5);
}

// The search of the failed runs above: between the last load that solves and
// the first that fails it reports only loads that solve, with no error.
TEST_F(TransversePileEdgeTest, SearchReportsLoadsThatSolveOrSaysNoneDo) {
    // The shaft under 44.2 kips: the largest load lies below 25.5 kips.
    TTransversePileDesignInput shaft = ShortSteelShaft(44.2);
    TProportionalLoadSearchResult s;
    ASSERT_NO_THROW(s = SearchMaxProportionalLoads(shaft));
    ASSERT_TRUE(s.Found);
    EXPECT_GT(s.TopHLoad, 20000.0);
    EXPECT_LT(s.TopHLoad, 25500.0);
    EXPECT_EQ(std::fmod(s.TopHLoad, 100.0), 0.0);  // tenths of kips, as the message shows them
    TTransversePileDesignInput again = shaft;
    again.TopHLoad = s.TopHLoad / 1000.0;
    EXPECT_EQ(RunTransversePileDesign(again).Outcome, TTransversePileOutcome::Solved);
    EXPECT_EQ(s.Message, "MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = " +
                             FloatToTextFixed(s.TopHLoad / 1000.0, 15, 1) + "  AND  M = 0");

}

// Page-valid piles, soils and loads drawn at random (a fixed seed), without
// an axial load: a run that solves moves its top the way the horizontal load
// pushes and further under a larger load, and the loads the search reports
// solve when run.
TEST_F(TransversePileEdgeTest, SolvedRunsFollowTheLoadAndSearchedLoadsSolve) {
    std::mt19937 random(55);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    int solved = 0, failed = 0, searched = 0;
    for (int n = 0; n < 36; ++n) {
        const uint8_t units = static_cast<uint8_t>(n % 2);
        const bool si = units == 1;
        const double length = si ? 0.3048 : 1.0;  // one foot in the profile's length unit
        const double force = si ? 4.448 : 1.0;    // one kip in kN or kips
        const bool clay = n % 3 == 2;
        if (clay)
            SetPileProfile(units, {{TMaterial::Clay, 0.0, 200.0 * length, si ? 17.0 : 110.0, 0.0,
                                    uniform(200.0, 3000.0) * (si ? 0.04788 : 1.0), false}});
        else
            SetPileProfile(units, {{TMaterial::Sand, 0.0, 200.0 * length, si ? 18.0 : 115.0, uniform(20.0, 40.0),
                                    0.0, true}});
        const TPileMaterial material = static_cast<TPileMaterial>(n % 3);
        TTransversePileDesignInput in =
            RoundPile(material, uniform(0.5, 3.0) * length, std::exp(uniform(std::log(2.0), std::log(80.0))) * length);
        in.ConcreteStrength = si ? 30.0 : 4000.0;
        in.SteelStrength = si ? 345.0 : 50000.0;
        in.TimberStrength = si ? 7.0 : 1000.0;
        in.TopRotationFixed = n % 4 == 3;
        in.TopHLoad = std::exp(uniform(std::log(0.5), std::log(500.0))) * force;
        const std::string name = "case " + std::to_string(n);

        const TTransversePileDesignResult r = RunTransversePileDesign(in);
        if (r.Outcome == TTransversePileOutcome::Solved) {
            ++solved;
            EXPECT_GT(r.Defl[1], 0.0) << name;
            TTransversePileDesignInput more = in;
            more.TopHLoad *= 1.25;
            const TTransversePileDesignResult larger = RunTransversePileDesign(more);
            if (larger.Outcome == TTransversePileOutcome::Solved) {
                EXPECT_GT(larger.Defl[1], r.Defl[1]) << name;
            }
            continue;
        }
        ++failed;
        if (r.Outcome != TTransversePileOutcome::NotConverged) continue;
        ++searched;
        const TProportionalLoadSearchResult s = SearchMaxProportionalLoads(in);
        if (!s.Found) {
            EXPECT_EQ(s.Message, kNoProportionalLoadsMessage) << name;
            continue;
        }
        TTransversePileDesignInput reported = in;
        reported.TopHLoad = s.TopHLoad / ForceFactor(in);
        reported.TopMLoad = s.TopMLoad / ForceFactor(in);
        EXPECT_EQ(RunTransversePileDesign(reported).Outcome, TTransversePileOutcome::Solved) << name;
    }
    // The draw covers both kinds of run.
    EXPECT_GT(solved, 5);
    EXPECT_GT(searched, 3);
    (void)failed;
}

// The search at the edges of its bracket, on the short concrete pile of the
// buckling test above (N_cr = k L^3 / 36 = 45.97 kN):
//  - at N = 44 kN the pile is close to buckling and carries well under one
//    kN laterally: from a typed 300 kN the largest load is a share of the
//    typed one far below the width the bracket was once closed to, and it is
//    reported in figures that show it (three significant digits), not as
//    H = 0;
//  - typed loads that solve are reported as they stand;
//  - past N_cr the pile fails without any lateral load: the run offers no
//    search and names the axial load, and so does the search.
TEST_F(TransversePileEdgeTest, SearchFindsLoadsBelowOneUnitAndNamesAnAxialLoadThatBuckles) {
    const double Ncr = 3.9603 * 271.447 * std::pow(1.1547, 3) / 36.0;
    const TTransversePileDesignInput nearBuckling = ShortConcretePile(44.0, 300.0);
    const TTransversePileDesignResult r = RunTransversePileDesign(nearBuckling);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::NotConverged);
    EXPECT_TRUE(r.SearchOffered);
    EXPECT_EQ(r.Message, kNotConvergedQuestion);
    const TProportionalLoadSearchResult s = SearchMaxProportionalLoads(nearBuckling);
    ASSERT_TRUE(s.Found) << s.Message;
    EXPECT_GT(s.TopHLoad, 0.0);
    EXPECT_LT(s.TopHLoad, 1.0);
    EXPECT_EQ(s.TopMLoad, 0.0);
    // The reported load solves, and one 3 % above it (past the 1 % of the
    // report and the half per cent of the bracket) fails.
    TTransversePileDesignInput at = nearBuckling;
    at.TopHLoad = s.TopHLoad;
    EXPECT_EQ(RunTransversePileDesign(at).Outcome, TTransversePileOutcome::Solved);
    at.TopHLoad = 1.03 * s.TopHLoad;
    EXPECT_NE(RunTransversePileDesign(at).Outcome, TTransversePileOutcome::Solved);
    // The message shows the load reported, to three significant digits.
    const std::string head = "MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = ";
    ASSERT_EQ(s.Message.rfind(head, 0), 0u) << s.Message;
    const std::string shownH = s.Message.substr(head.size(), s.Message.find("  AND") - head.size());
    EXPECT_DOUBLE_EQ(std::stod(shownH), s.TopHLoad) << s.Message;
    // Three significant digits after the zeros: "0.0ddd" or "0.ddd".
    ASSERT_EQ(shownH.rfind("0.", 0), 0u) << shownH;
    EXPECT_EQ(shownH.substr(shownH.find_first_not_of('0', 2)).size(), 3u) << shownH;
    EXPECT_EQ(s.Message.substr(s.Message.find("  AND")), "  AND  M = 0");

    // Loads that solve: the search reports them unchanged.
    const TProportionalLoadSearchResult solving = SearchMaxProportionalLoads(ShortSteelShaft(10.0));
    ASSERT_TRUE(solving.Found);
    EXPECT_EQ(solving.TopHLoad, 10000.0);
    EXPECT_EQ(solving.Message, "MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = 10.0  AND  M = 0");

    const std::string buckles =
        "SOLUTION FAILED TO CONVERGE - THE PILE BUCKLES UNDER ITS AXIAL LOAD N = 46.9 kN ALONE, WITHOUT ANY "
        "LATERAL LOAD OR MOMENT: REDUCE THE AXIAL LOAD OR USE A LONGER OR STIFFER PILE";
    for (const double H : {0.0, 0.01, 4.23}) {
        const TTransversePileDesignInput past = ShortConcretePile(1.02 * Ncr, H);
        const TTransversePileDesignResult failed = RunTransversePileDesign(past);
        EXPECT_EQ(failed.Outcome, TTransversePileOutcome::NotConverged) << H;
        EXPECT_FALSE(failed.SearchOffered) << H;
        EXPECT_EQ(failed.Message, buckles) << H;
        const TProportionalLoadSearchResult none = SearchMaxProportionalLoads(past);
        EXPECT_FALSE(none.Found) << H;
        EXPECT_EQ(none.Message, buckles) << H;
    }
    // Just below N_cr the straight pile stands, and a small load is carried.
    EXPECT_EQ(RunTransversePileDesign(ShortConcretePile(0.98 * Ncr, 0.0)).Outcome, TTransversePileOutcome::Solved);
}

// The search's halving ends on its smallest share itself, never a step past
// it, and its bisection closes on the largest load that solves, not on a
// bound of the bracket. The short concrete pile under N = 40 kN carries a few
// kN laterally; its largest load H_max is found here by a bisection of our
// own on the run itself, to 0.05 %. Typed loads of H_max over a share of 2/3
// (the root in the first halving), 1e-3, 1.5e-6 (the root between the floor
// of 1e-6 and the last halving 2^-19 = 1.9e-6, where the search once stepped
// on to 9.5e-7 and said that no load solves) and 1.02e-6 give H_max within
// the reporting's 1 % (99 % of a bracket 0.5 % wide, shown to three
// significant digits); shares of 0.98e-6 and 0.5e-6 put H_max below the
// floor: no load down to a millionth solves, and the search says so.
TEST_F(TransversePileEdgeTest, SearchTriesItsSmallestShareAndFindsTheLargestLoad) {
    constexpr double N = 20.0;
    auto solvesAt = [](double kN) {
        return RunTransversePileDesign(ShortConcretePile(N, kN)).Outcome == TTransversePileOutcome::Solved;
    };
    ASSERT_TRUE(solvesAt(0.05));
    double lo = 0.05, hi = 0.1;
    while (solvesAt(hi)) {
        lo = hi;
        hi *= 2.0;
        ASSERT_LT(hi, 1.0e3);
    }
    while (hi - lo > 5.0e-4 * lo) {
        const double mid = 0.5 * (lo + hi);
        (solvesAt(mid) ? lo : hi) = mid;
    }
    const double Hmax = lo;
    RecordProperty("LargestLoadkN", std::to_string(Hmax));
    // Typed loads up to the largest the run accepts, 1e7 kN.
    ASSERT_LT(Hmax / 0.5e-6, 1.0e7);
    for (const double share : {1.0 / 1.5, 1.0e-3, 1.5e-6, 1.02e-6}) {
        const double typed = Hmax / share;
        const TTransversePileDesignResult r = RunTransversePileDesign(ShortConcretePile(N, typed));
        ASSERT_EQ(r.Outcome, TTransversePileOutcome::NotConverged) << share;
        const TProportionalLoadSearchResult s = SearchMaxProportionalLoads(ShortConcretePile(N, typed));
        ASSERT_TRUE(s.Found) << share << ": " << s.Message;
        EXPECT_GE(s.TopHLoad, 0.978 * Hmax) << share;
        EXPECT_LE(s.TopHLoad, 0.997 * Hmax) << share;
        EXPECT_TRUE(solvesAt(s.TopHLoad)) << share;
        EXPECT_EQ(s.Message, "MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = " + LoadSearchShownLoad(s.TopHLoad) +
                                 "  AND  M = 0")
            << share;
    }
    for (const double share : {0.98e-6, 0.5e-6}) {
        const TProportionalLoadSearchResult s = SearchMaxProportionalLoads(ShortConcretePile(N, Hmax / share));
        EXPECT_FALSE(s.Found) << share;
        EXPECT_EQ(s.Message, kNoProportionalLoadsMessage) << share;
        EXPECT_EQ(s.TopHLoad, 0.0) << share;
    }
}
