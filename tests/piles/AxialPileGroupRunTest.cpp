#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "model/ProgramError.h"
#include "piles/AxialPileGroupRun.h"
#include "tests/piles/PileProfile.h"
#include "piles/ui/PileRunInputs.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Single-pile run of a driven 12 in. round steel pile, 20 ft down to 10 ft.
TAxialPileDesignResult SinglePileRun() {
    TAxialPileDesignInput In = CurrentAxialPileDesignInput();
    In.PileShape = TPileShape::Cylindrical;
    In.Width = 1.0;
    In.MinPileDepth = 10.0;
    In.MaxPileDepth = 20.0;
    In.DepthStep = 5.0;
    In.LoadSettlementPoints = 10;
    return RunAxialPileDesign(In);
}

void SetClayProfile() {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 200.0, 110.0, 0.0, 1000.0, false}});
}

// A 3 x 3 group at 3 ft.
TAxialPileGroupInput ThreeByThree() {
    TAxialPileGroupInput G;
    G.SpacingX = G.SpacingY = 3.0;
    return G;
}

std::string RefusalOf(const TAxialPileDesignResult& Single, const TAxialPileGroupInput& G) {
    try {
        RunAxialPileGroup(Single, G, CurrentSoilProfile());
    } catch (const EProgramError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// k = 2: 1/eta^2 = 1 + (n Qs1/Qb)^2; k = 1 at n Qs1 = Qb gives 1/2; a huge block gives 1.
TEST(AxialPileGroup, EfficiencyFormula) {
    EXPECT_NEAR(PileGroupEfficiency(9, 100.0, 1200.0, 2.0), 0.8, 1e-12);  // ratio 0.75: 1/sqrt(1.5625)
    EXPECT_NEAR(PileGroupEfficiency(4, 25.0, 100.0, 1.0), 0.5, 1e-12);
    EXPECT_NEAR(PileGroupEfficiency(9, 100.0, 1e12, 2.0), 1.0, 1e-12);
    EXPECT_LE(PileGroupEfficiency(9, 1e-9, 1e300, 0.5), 1.0);
    EXPECT_NEAR(PileGroupEfficiency(9, 1e200, 1.0, 2.0), 1.0 / 9e200, 1e-212);  // no overflow
    EXPECT_THROW(PileGroupEfficiency(9, 100.0, 900.0, 0.0), EProgramError);
}

// 3 x 3 group of 12 in. piles at 3 ft: the block is 7 ft by 7 ft with a
// perimeter of 28 ft. In sand the unit side shear is beta * sigma'v at every
// depth whatever the width, so Qb / Qs1 = 28 / pi. In undrained clay it also
// grows with the width as (B / L)^0.2 (pier 7 ft wide): Qb / Qs1 = 28 / pi * 7^0.2.
TEST(AxialPileGroup, BlockPierInSandAndClay) {
    struct Case {
        bool clay;
        double blockOverSingle;
    };
    for (const Case c : {Case{false, 28.0 / kPi}, Case{true, 28.0 / kPi * std::pow(7.0, 0.2)}}) {
        if (c.clay)
            SetClayProfile();
        else
            SetSandProfile(0);
        const TAxialPileDesignResult single = SinglePileRun();
        const TAxialPileGroupResult R = RunAxialPileGroup(single, ThreeByThree(), CurrentSoilProfile());
        EXPECT_EQ(R.PileCount, 9);
        EXPECT_NEAR(R.BlockWidthX, 7.0, 1e-12);
        EXPECT_NEAR(R.BlockWidthY, 7.0, 1e-12);
        ASSERT_EQ(R.Lengths.size(), single.Lengths.size());
        for (std::size_t i = 0; i < R.Lengths.size(); ++i) {
            const double Qs1 = single.Lengths[i].SideCapacity / 1000.0;
            const double Qt1 = single.Lengths[i].TipCapacity / 1000.0;
            const TAxialPileGroupLength& g = R.Lengths[i];
            EXPECT_NEAR(g.BlockSide, c.blockOverSingle * Qs1, 1e-9 * g.BlockSide) << c.clay << " " << i;
            const double ratio = 9.0 / c.blockOverSingle;
            EXPECT_NEAR(g.Efficiency, 1.0 / std::sqrt(1.0 + ratio * ratio), 1e-9);
            // No eccentricity: the group carries n times the (reduced) single pile.
            EXPECT_NEAR(g.SideResistance, 9.0 * g.Efficiency * Qs1, 1e-9 * g.SideResistance);
            EXPECT_NEAR(g.TipResistance, 9.0 * Qt1, 1e-9 * g.TipResistance);
            EXPECT_NEAR(g.AllowedLoad, g.SideResistance / 2.0 + g.TipResistance / 3.0, 1e-9 * g.AllowedLoad);
        }
    }
}

// Rows at -3, 0, 3 ft: Ix = 6 A 9 = 54 A and yMax A / Ix = 1/18. An
// eccentricity of 2 ft in Y gives D = 1/9 + 2/18 = 2/9: half the centred
// capacity. An eccentricity in X with a single column adds nothing.
TEST(AxialPileGroup, EccentricLoadReduction) {
    SetSandProfile(0);
    const TAxialPileDesignResult single = SinglePileRun();
    const TAxialPileGroupResult centred = RunAxialPileGroup(single, ThreeByThree(), CurrentSoilProfile());
    TAxialPileGroupInput G = ThreeByThree();
    G.EccentricityY = -2.0;
    const TAxialPileGroupResult R = RunAxialPileGroup(single, G, CurrentSoilProfile());
    EXPECT_NEAR(R.InertiaX, 54.0 * kPi / 4.0, 1e-12);
    for (std::size_t i = 0; i < R.Lengths.size(); ++i) {
        EXPECT_NEAR(R.Lengths[i].SideResistance, centred.Lengths[i].SideResistance / 2.0, 1e-9);
        EXPECT_NEAR(R.Lengths[i].TipResistance, centred.Lengths[i].TipResistance / 2.0, 1e-9);
    }
    EXPECT_NEAR(EccentricLoadDivisor(3, 5.0, 0.0, 0.0, 3.0, 1.0, 18.0, 0.0), 1.0 / 3.0, 1e-12);
}

// Constant moment Mx = 50 kip-ft on the group above: the outer row takes
// m = 50 / 18 kips per pile and the iteration settles where the allowed load
// is n (Q0 - m), Q0 = eta Qs1 / FSs + Qt1 / FSt; zero moments give the centred group.
TEST(AxialPileGroup, ConstantMomentMeetsItsClosedForm) {
    SetSandProfile(0);
    const TAxialPileDesignResult single = SinglePileRun();
    const TAxialPileGroupResult centred = RunAxialPileGroup(single, ThreeByThree(), CurrentSoilProfile());
    TAxialPileGroupInput G = ThreeByThree();
    G.MomentType = TGroupMomentType::ConstantMoment;
    const TAxialPileGroupResult zero = RunAxialPileGroup(single, G, CurrentSoilProfile());
    G.MomentX = 50.0;
    const TAxialPileGroupResult R = RunAxialPileGroup(single, G, CurrentSoilProfile());
    for (std::size_t i = 0; i < R.Lengths.size(); ++i) {
        EXPECT_NEAR(zero.Lengths[i].AllowedLoad, centred.Lengths[i].AllowedLoad, 1e-9);
        const double Q0 = centred.Lengths[i].AllowedLoad / 9.0;
        // The iteration stops once the eccentricities move by less than 1e-6 ft.
        EXPECT_NEAR(R.Lengths[i].AllowedLoad, 9.0 * (Q0 - 50.0 / 18.0), 1e-6 * R.Lengths[i].AllowedLoad) << i;
    }
    G.MomentX = 1e6;
    EXPECT_EQ(RefusalOf(single, G), "THE MOMENT IS TOO LARGE FOR THE PILE GROUP");
}

TEST(AxialPileGroup, SinglePileGetsAFiftyWidthBlockAndRefusals) {
    SetSandProfile(0);
    const TAxialPileDesignResult single = SinglePileRun();
    TAxialPileGroupInput G = ThreeByThree();
    G.Rows = G.Columns = 1;
    const TAxialPileGroupResult R = RunAxialPileGroup(single, G, CurrentSoilProfile());
    EXPECT_NEAR(R.BlockWidthX, 50.0, 1e-12);
    EXPECT_NEAR(R.BlockWidthY, 50.0, 1e-12);

    struct Case {
        void (*edit)(TAxialPileGroupInput&);
        const char* message;
    };
    const Case cases[] = {
        {[](TAxialPileGroupInput& g) { g.VerticalLoad = -1.0; },
         "GROUP VERTICAL LOAD MUST BE A POSITIVE NUMBER (COMPRESSION)"},
        {[](TAxialPileGroupInput& g) { g.HorizontalLoad = -1.0; }, "GROUP HORIZONTAL LOAD MUST BE A POSITIVE NUMBER"},
        {[](TAxialPileGroupInput& g) { g.TransitionCoefficient = 0.0; },
         "TRANSITION COEFFICIENT MUST BE A POSITIVE REAL NUMBER"},
        // 65536 x 65536 overflows an int: the count is refused, never a group of 0 piles.
        {[](TAxialPileGroupInput& g) { g.Rows = g.Columns = 65536; },
         "THE PILE GROUP MAY HAVE AT MOST 10000 PILES (ROWS x COLUMNS)"},
        {[](TAxialPileGroupInput& g) { g.Columns = 1000; g.Rows = 11; },
         "THE PILE GROUP MAY HAVE AT MOST 10000 PILES (ROWS x COLUMNS)"},
        {[](TAxialPileGroupInput& g) { g.SpacingX = std::numeric_limits<double>::infinity(); },
         "THE SPACINGS OF THE PILE GROUP MUST BE POSITIVE NUMBERS NOT ABOVE 1500 ft."},
        {[](TAxialPileGroupInput& g) { g.VerticalLoad = 1e306; },
         "THE LOADS OF THE PILE GROUP MUST NOT EXCEED 10000000 kips"},
    };
    for (const Case& c : cases) {
        TAxialPileGroupInput g = ThreeByThree();
        c.edit(g);
        EXPECT_EQ(RefusalOf(single, g), c.message);
    }
    TAxialPileDesignResult helical = single;
    helical.Helical = true;
    EXPECT_EQ(RefusalOf(helical, ThreeByThree()), "PILE GROUPS CANNOT BE ANALYSED FOR HELICAL PILES");
}

// The group curve is n times the curve of one pile with the group efficiency:
// with the block far stronger (spacing 100 ft) eta is about 1 and the group
// carries 4 times the single pile at every point.
TEST(AxialPileGroup, LoadSettlementAndResultsFile) {
    SetSandProfile(0);
    const TAxialPileDesignResult single = SinglePileRun();
    TAxialPileGroupInput G = ThreeByThree();
    G.Rows = G.Columns = 2;
    G.SpacingX = G.SpacingY = 1000.0;
    const TAxialPileGroupResult R = RunAxialPileGroup(single, G, CurrentSoilProfile());
    ASSERT_GT(R.Lengths[0].Efficiency, 0.9999);
    const TGroupLoadSettlement C = AxialPileGroupLoadSettlement(single, R, 0);
    ASSERT_EQ(C.Loads.size(), 11u);
    EXPECT_EQ(C.Loads[0], 0.0);
    for (std::size_t j = 1; j < C.Loads.size(); ++j)
        EXPECT_NEAR(C.Loads[j], 4.0 * single.Lengths[0].Loads[j], 2e-3 * C.Loads[j]) << j;

    TAxialPileGroupResult stale = R;
    stale.Lengths.pop_back();
    EXPECT_THROW(AxialPileGroupLoadSettlement(single, stale, 0), EProgramError);

    // The file begins with the single pile and the group it was computed
    // for, then heads its columns as the page's grid does, one unit each.
    G.VerticalLoad = 250000.0;
    G.EccentricityX = 0.5;
    const TAxialPileGroupResult loaded = RunAxialPileGroup(single, G, CurrentSoilProfile());
    const std::string text = AxialPileGroupFileText(single, loaded);
    EXPECT_EQ(text.substr(0, text.find("PILE TYPE;")), "sep=;\r\nBEARING CAPACITY OF PILE GROUP\r\n\r\n");
    const std::string group = "\r\nPILE ROWS;2\r\nPILE COLUMNS;2\r\nX SPACING;1000.000;ft.\r\nY SPACING;1000.000;ft.\r\n"
                              "TOP OF PILE FIXED TO ROTATION;NO\r\nGROUP VERTICAL LOAD;250.00;kips\r\n"
                              "ECCENTRICITY IN X;0.500;ft.\r\nECCENTRICITY IN Y;0.000;ft.\r\n"
                              "TRANSITION COEFFICIENT;2.000\r\n\r\n"
                              "PILE LENGTH;ULT. TIP RESIST.;ULT. SIDE RESIST.;ALL. LOAD;EFFICIENCY\r\n"
                              "ft.;kips;kips;kips;\r\n";
    EXPECT_NE(text.find(group), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nPILE WIDTH (OR OUTER DIAMETER);1.000;ft.\r\n"), std::string::npos) << text;
    EXPECT_LT(text.find("\r\nPILE WIDTH"), text.find(group));

    // Three lengths of 11 points: 5 lines of heading and 11 of points.
    const std::vector<TGroupLoadSettlement> curves = AxialPileGroupLoadSettlements(single, R);
    const std::string deformation = AxialPileGroupLoadSettlementFileText(single, R, curves);
    const std::string head = "\r\nTRANSITION COEFFICIENT;2.000\r\n\r\n"
                             "PILE LENGTH;SETTLEMENT;LOAD;PILE LENGTH;SETTLEMENT;LOAD;PILE LENGTH;SETTLEMENT;LOAD\r\n"
                             "ft.;in.;kips;ft.;in.;kips;ft.;in.;kips\r\n";
    EXPECT_EQ(deformation.rfind("sep=;\r\nLOAD VS DEFORMATION OF EACH PILE GROUP\r\n\r\nPILE TYPE;", 0), 0u);
    ASSERT_NE(deformation.find(head), std::string::npos) << deformation;
    // After the inputs, 2 lines of heading and 11 of points.
    std::size_t lines = 0;
    for (std::size_t p = deformation.find("\r\n", deformation.find(head) + head.size()); p != std::string::npos;
         p = deformation.find("\r\n", p + 2))
        ++lines;
    EXPECT_EQ(lines - TrailingNoteLines(deformation), 11u);
    EXPECT_GT(TrailingNoteLines(deformation), 0u);
    EXPECT_THROW(AxialPileGroupLoadSettlementFileText(single, R, {curves[0]}), EProgramError);
}

// The group run and its curves read the soil of the profile they are given
// (and the single pile's H-pile table), not the program's: with the
// program's profile emptied and switched to SI after the runs' inputs were
// gathered, the capacities, the curve and the file text are those of the
// intact state.
TEST(AxialPileGroup, ReadsOnlyItsInput) {
    SetClayProfile();
    const TAxialPileDesignResult single = SinglePileRun();
    const TSoilProfile profile = CurrentSoilProfile();
    const TAxialPileGroupResult expected = RunAxialPileGroup(single, ThreeByThree(), profile);
    const TGroupLoadSettlement expectedCurve = AxialPileGroupLoadSettlement(single, expected, 1);

    LayerCount = 0;
    Layers.assign(1, TLayer{});
    UnitSystem = 1;
    HPPiles.clear();
    const TAxialPileGroupResult R = RunAxialPileGroup(single, ThreeByThree(), profile);
    ASSERT_EQ(expected.Lengths.size(), R.Lengths.size());
    for (std::size_t k = 0; k < R.Lengths.size(); ++k) {
        EXPECT_EQ(expected.Lengths[k].BlockSide, R.Lengths[k].BlockSide) << k;
        EXPECT_EQ(expected.Lengths[k].AllowedLoad, R.Lengths[k].AllowedLoad) << k;
    }
    const TGroupLoadSettlement curve = AxialPileGroupLoadSettlement(single, R, 1);
    EXPECT_EQ(expectedCurve.Loads, curve.Loads);
    EXPECT_EQ(expectedCurve.Settlements, curve.Settlements);
    EXPECT_EQ(AxialPileGroupFileText(single, expected), AxialPileGroupFileText(single, R));
    EXPECT_NE(std::string::npos, AxialPileGroupFileText(single, R).find("\r\nft.;kips;kips;kips;\r\n"));
}
