// The swelling routines by hand: the swelling pressure of an active zone,
// the per cent swell of one slice, the 2:1 load spread and the heave of a
// footing on two clay layers.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "shallow/SwellingU.h"
#include "tests/common/TestProfile.h"

namespace {

// A fine layer with its index data: depths, liquid limit (0: none given),
// water content (negative: none given), dry and effective unit weight.
struct TSwellLayer {
    TMaterial Material;
    double StartDepth;
    double EndDepth;
    double UnitWeight;
    double LiquidLimit;
    double WaterContent;
    double DryUnitWeight;
};

void SetSwellProfile(uint8_t units, double activeDepth, std::initializer_list<TSwellLayer> layers) {
    SetTestLayers(units, layers, [](TLayer& l, const TSwellLayer& s) {
        l.LLAvailable = s.LiquidLimit > 0.0;
        l.LiquidLimit = s.LiquidLimit;
        l.WaterContentAvailable = s.WaterContent >= 0.0;
        l.WaterContent = s.WaterContent >= 0.0 ? s.WaterContent : 0.0;
        l.DryUnitWeight = s.DryUnitWeight;
        l.DryUnitWeightAvailable = true;
    });
    ActiveDepth = activeDepth;
}

// Two clays: 0 to 6 ft LL 60, w 25 %, 95 pcf dry, 110 pcf; 6 to 40 ft LL 40,
// w 15 %, 105 pcf dry, 120 pcf; the active zone reaches 10 ft.
void TwoClays() {
    SetSwellProfile(0, 10.0, {{TMaterial::Clay, 0.0, 6.0, 110.0, 60.0, 25.0, 95.0},
                              {TMaterial::Clay, 6.0, 40.0, 120.0, 40.0, 15.0, 105.0}});
}

// Swelling pressure of one layer, p = 10^(0.0208 LL - 2.132 + 0.665 rho -
// 0.0269 w) in kg/cm^2:
//   LL 60, w 25, 95 pcf:  rho = 1.522436, exponent -0.549580, p = 585.1723 psf
//   LL 40, w 15, 105 pcf: rho = 1.682692, exponent -0.584510, p = 533.1560 psf
//   LL 50, w 20, 100 pcf: rho = 1.602564, exponent -0.564295, p = 558.5589 psf
//   LL 50, w 20, 15.7 kN/m^3: rho = 15.7 / 9.81 = 1.600408, exponent -0.565729,
//       p = 0.271812 x 98.0665 = 26.65581 kPa
constexpr double kUpperClayPsf = 585.1722893073901;
constexpr double kLowerClayPsf = 533.155955610563;

}  // namespace

// ---------------------------------------------------------------------------
// Swelling pressure
// ---------------------------------------------------------------------------

struct SwellingPressureCase {
    const char* Name;
    uint8_t Units;
    double UpperEnd;     // layer 1 from 0 to here, layer 2 below
    double UpperLL, UpperW, UpperDry;
    double ActiveDepth;
    double Depth;
    double Expected;
};

void PrintTo(const SwellingPressureCase& c, std::ostream* os) { *os << c.Name; }

class SwellingPressureTest : public ::testing::TestWithParam<SwellingPressureCase> {};

TEST_P(SwellingPressureTest, IsTheMeanOfTenPointsOfTheActiveZone) {
    const SwellingPressureCase& c = GetParam();
    SetSwellProfile(c.Units, c.ActiveDepth,
                    {{TMaterial::Clay, 0.0, c.UpperEnd, 110.0, c.UpperLL, c.UpperW, c.UpperDry},
                     {TMaterial::Clay, c.UpperEnd, 60.0, 120.0, 40.0, 15.0, 105.0}});
    EXPECT_NEAR(SwellingPressure(CurrentSoilProfile(), SwellingPressureByLiquidLimit, c.Depth, ActiveDepth),
                c.Expected, 1e-6 * (1.0 + c.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Zones, SwellingPressureTest,
    ::testing::Values(
        // One clay over the whole zone: every point gives 558.5589 psf.
        SwellingPressureCase{"OneLayer", 0, 60.0, 50.0, 20.0, 100.0, 10.0, 0.0, 558.5589414757433},
        // Zone 0 to 10 ft, points at 0.5, 1.5, ..., 9.5: four in the upper
        // layer (LL 50) and six in the lower: (4 x 558.5589 + 6 x 533.1560) / 10.
        SwellingPressureCase{"FourOfTenPointsInTheUpperLayer", 0, 4.0, 50.0, 20.0, 100.0, 10.0, 0.0,
                             543.3171499566349},
        // From 2 ft: points 2.4, 3.2, ..., 9.6 by 0.8; five above 6 ft and five
        // below: (585.1723 + 533.1560) / 2.
        SwellingPressureCase{"FromTheFootingBase", 0, 6.0, 60.0, 25.0, 95.0, 10.0, 2.0,
                             (kUpperClayPsf + kLowerClayPsf) / 2.0},
        // SI: the dry unit weight over 9.81, the result in kPa.
        SwellingPressureCase{"SI", 1, 60.0, 50.0, 20.0, 15.7, 3.0, 0.5, 26.655806521986992},
        // Below the active zone there is no swelling pressure.
        SwellingPressureCase{"BelowTheActiveZone", 0, 60.0, 50.0, 20.0, 100.0, 10.0, 10.5, 0.0},
        // At the bottom of the zone the ten points coincide there.
        SwellingPressureCase{"AtTheBottomOfTheZone", 0, 60.0, 50.0, 20.0, 100.0, 10.0, 10.0,
                             558.5589414757433}));

TEST(SwellingPressureErrors, AnotherMethodAndAnOverflowingCorrelationAreRefused) {
    SetSwellProfile(0, 10.0, {{TMaterial::Clay, 0.0, 30.0, 110.0, 50.0, 20.0, 100.0}});
    EXPECT_THROW(SwellingPressure(CurrentSoilProfile(), 1, 0.0, ActiveDepth), EProgramError);
    // LL 20000 gives 10^414: out of range, named by its layer.
    Layers[1].LiquidLimit = 20000.0;
    try {
        SwellingPressure(CurrentSoilProfile(), SwellingPressureByLiquidLimit, 0.0, ActiveDepth);
        FAIL() << "an overflowing swelling pressure was returned";
    } catch (const EProgramError& e) {
        EXPECT_NE(std::string(e.what()).find("LAYER 1"), std::string::npos) << e.what();
    }
}

// ---------------------------------------------------------------------------
// Per cent swell
// ---------------------------------------------------------------------------

struct PercentSwellCase {
    const char* Name;
    double LiquidLimit;  // 0: none given
    double WaterContent; // negative: none given
    double FinalStress;
    double SwellPressure;
    double Expected;
};

void PrintTo(const PercentSwellCase& c, std::ostream* os) { *os << c.Name; }

class PercentSwellTest : public ::testing::TestWithParam<PercentSwellCase> {};

TEST_P(PercentSwellTest, OfOneSlice) {
    const PercentSwellCase& c = GetParam();
    SetSwellProfile(0, 10.0, {{TMaterial::Clay, 0.0, 30.0, 110.0, c.LiquidLimit, c.WaterContent, 100.0}});
    // A stored water content without its flag is not used.
    if (c.WaterContent < 0.0) Layers[1].WaterContent = 40.0;
    EXPECT_NEAR(PercentSwell(CurrentSoilProfile(), c.FinalStress, c.SwellPressure, 5.0), c.Expected, 1e-12);
}

// (1 - sqrt(stress / ps)) x 2.25 x (0.131 LL + 2.27 - 0.27 w):
//   LL 50, w 20: 2.25 x 3.42 = 7.695; LL 50 without w: 2.25 x 8.82 = 19.845.
INSTANTIATE_TEST_SUITE_P(
    Slices, PercentSwellTest,
    ::testing::Values(PercentSwellCase{"QuarterOfTheSwellingPressure", 50.0, 20.0, 250.0, 1000.0, 0.5 * 7.695},
                      PercentSwellCase{"NoStress", 50.0, 20.0, 0.0, 1000.0, 7.695},
                      PercentSwellCase{"WaterContentNotGiven", 50.0, -1.0, 250.0, 1000.0, 0.5 * 19.845},
                      PercentSwellCase{"StressAboveTheSwellingPressure", 50.0, 20.0, 4000.0, 1000.0, -7.695},
                      PercentSwellCase{"NoLiquidLimit", 0.0, 20.0, 250.0, 1000.0, 0.0},
                      PercentSwellCase{"NoSwellingPressure", 50.0, 20.0, 250.0, 0.0, 0.0}));

TEST(PercentSwellErrors, ANegativeFinalStressIsRefused) {
    SetSwellProfile(0, 10.0, {{TMaterial::Clay, 0.0, 30.0, 110.0, 50.0, 20.0, 100.0}});
    EXPECT_THROW(PercentSwell(CurrentSoilProfile(), -1.0, 1000.0, 5.0), EProgramError);
}

// ---------------------------------------------------------------------------
// Load spread
// ---------------------------------------------------------------------------

struct SpreadCase {
    double Width, Length, Pressure, Depth, FoundationDepth, Expected;
};

class SpreadLoadStressTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadLoadStressTest, SpreadsTwoVerticalToOneHorizontal) {
    const SpreadCase& c = GetParam();
    EXPECT_NEAR(SpreadLoadStress(c.Width, c.Length, c.Pressure, c.Depth, c.FoundationDepth), c.Expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Footings, SpreadLoadStressTest,
    ::testing::Values(
        // 3 x 6 ft at 2 ft, 1000 psf, 3 ft below the base: 1000 x 18 / (6 x 9).
        SpreadCase{3.0, 6.0, 1000.0, 5.0, 2.0, 1000.0 * 18.0 / 54.0},
        // At the base the whole pressure acts.
        SpreadCase{3.0, 6.0, 1000.0, 2.0, 2.0, 1000.0},
        // A long footing 2 m wide (40 m): 150 x 80 / (4 x 42) at 2 m below it.
        SpreadCase{2.0, 40.0, 150.0, 3.0, 1.0, 150.0 * 80.0 / 168.0}));

TEST(SpreadLoadStressErrors, ASpreadOverNoAreaIsRefused) {
    EXPECT_THROW(SpreadLoadStress(3.0, 3.0, 1000.0, -1.0, 2.0), EProgramError);
}

// ---------------------------------------------------------------------------
// Heave of a footing
// ---------------------------------------------------------------------------

// A footing 3 ft square at 2 ft on the two clays: 50 slices of 0.16 ft from 2
// to 10 ft, slices 1..25 in the upper clay and 26..50 in the lower one. The
// swelling pressure below the base is ps = (585.1723 + 533.1560) / 2 =
// 559.1641 psf. In slice m at z = 2 + 0.16 (m - 0.5) the stress is
//   upper: 110 (z - 2),  lower: 440 + 120 (z - 6),  plus P 9 / (3 + z - 2)^2,
// and the swell (1 - sqrt(stress / ps)) x 2.25 x (0.131 LL + 2.27 - 0.27 w),
// 2.25 x 3.38 = 7.605 % above and 2.25 x 3.46 = 7.785 % below,
// counted where positive. Summed slice by slice on a calculator:
//   P = 0:    upper slices 1..25 all swell (slice 1: 6.6510 %, slice 25:
//             0.9267 %), lower slices 26..31 swell (slice 26: 0.8042 %);
//             heave 0.12845278 ft = 1.5414334 in.
//   P = 100:  square 1.2403567 in, 3 x 6 ft 1.1983638 in, long 1.1366316 in.
//   P = 300:  square 0.7984341 in, 3 x 6 ft 0.6955277 in, long 0.5570564 in.
//   P = 1500: the stress exceeds ps in every slice: no heave.
struct HeaveCase {
    const char* Name;
    double Length;
    double Pressure;
    double ExpectedInches;
};

void PrintTo(const HeaveCase& c, std::ostream* os) { *os << c.Name; }

class FoundationHeaveTest : public ::testing::TestWithParam<HeaveCase> {};

TEST_P(FoundationHeaveTest, OfAFootingOnTwoClays) {
    const HeaveCase& c = GetParam();
    TwoClays();
    EXPECT_NEAR(FoundationHeaveOfZone(CurrentSoilProfile(), 3.0, c.Length, 2.0, c.Pressure, ActiveDepth) * 12.0,
                c.ExpectedInches, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Footings, FoundationHeaveTest,
    ::testing::Values(HeaveCase{"FreeSwell", 3.0, 0.0, 1.5414333824336335},
                      HeaveCase{"Square100", 3.0, 100.0, 1.2403567446337087},
                      HeaveCase{"Rectangular100", 6.0, 100.0, 1.1983638185455088},
                      HeaveCase{"Long100", 60.0, 100.0, 1.136631645508173},
                      HeaveCase{"Square300", 3.0, 300.0, 0.7984340798530842},
                      HeaveCase{"Rectangular300", 6.0, 300.0, 0.6955276796275751},
                      HeaveCase{"Long300", 60.0, 300.0, 0.5570564111570544},
                      HeaveCase{"StressAboveTheSwellingPressure", 3.0, 1500.0, 0.0}));

TEST(FoundationHeaveEdges, NoHeaveAtOrBelowTheActiveZoneOrWithoutLiquidLimits) {
    TwoClays();
    EXPECT_EQ(FoundationHeaveOfZone(CurrentSoilProfile(), 3.0, 3.0, 10.0, 0.0, ActiveDepth), 0.0);
    EXPECT_EQ(FoundationHeaveOfZone(CurrentSoilProfile(), 3.0, 3.0, 12.0, 0.0, ActiveDepth), 0.0);
    ActiveDepth = 0.0;
    EXPECT_EQ(FoundationHeaveOfZone(CurrentSoilProfile(), 3.0, 3.0, 0.0, 0.0, ActiveDepth), 0.0);
    // Layers without a liquid limit never swell, whatever their other data.
    TwoClays();
    Layers[1].LLAvailable = false;
    Layers[2].LLAvailable = false;
    EXPECT_EQ(FoundationHeaveOfZone(CurrentSoilProfile(), 3.0, 3.0, 2.0, 0.0, ActiveDepth), 0.0);
}
