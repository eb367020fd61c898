#include "slope/SlopeSlices.h"

#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "slope/CriticalCircleSearch.h"
#include "tests/slope/SlopeTestSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const double kTan30 = std::tan(30.0 * kPi / 180.0);

// --- one slice by hand ---------------------------------------------------------------
//
// Base from (0,-10) to (2,-9), top on the ground Y = 0, in one layer of
// total unit weight 120 pcf, c = 200 psf, phi = 30 degrees; centre (-5, 20),
// R = 30.
//   b = 2, alpha = atan(-1 / -2) = 26.5651 deg,
//   W = b (sigma(9.5) - sigma(0)) = 2 x 9.5 x 120 = 2280 lb/ft,
//   dCenter = 20 - (-10 - 9 + 0 + 0) / 4 = 24.75.
class OneSlice : public ::testing::Test {
protected:
    void SetUp() override {
        section.SetLayers({{0, 50, 120, 200, 30}});
        section.SetGround({{-50, 0}, {50, 0}});
    }
    TSlopeSlice Slice(double kh = 0.0, double kv = 0.0) {
        s = section.Section();
        return TSlopeSlice({0, -10}, {2, -9}, {2, 0}, {0, 0}, TSlopeStabilityMethod::SSMSimplifiedBishop, kh, kv,
                           {-5, 20}, 30, 30, 30, s);
    }
    TestSection section;
    TSlopeSection s;
};

}  // namespace

TEST_F(OneSlice, GeometryWeightAndLeverArms) {
    const TSlopeSlice slice = Slice();
    EXPECT_DOUBLE_EQ(slice.SliceWidth(), 2.0);
    EXPECT_NEAR(slice.SliceBaseAngle() * 180.0 / kPi, 26.56505117707799, 1e-12);
    EXPECT_DOUBLE_EQ(slice.SliceWeight(), 2280.0);
    EXPECT_EQ(slice.SliceWaterPressure(), 0.0);  // no phreatic surface
    EXPECT_EQ(slice.SliceBasePhi(), 30.0);
    EXPECT_EQ(slice.SliceBaseCohesion(), 200.0);
    EXPECT_DOUBLE_EQ(slice.fdCenter, 24.75);
    EXPECT_EQ(slice.fVd, 0.0);
    EXPECT_EQ(slice.fVu, 0.0);
}

// The program converts degrees with 0.017453293 (not pi/180 exactly), which
// moves tan 30 by 5e-9 relative: the friction terms are checked to 1e-8.
TEST_F(OneSlice, BishopTermsStatic) {
    const TSlopeSlice slice = Slice();
    // m-alpha(1.5) = cos a + sin a tan 30 / 1.5 = 0.894427 + 0.447214 x 0.577350 / 1.5 = 1.066560
    EXPECT_NEAR(slice.ParameterPsi(1.5, true), 1.0665597841646899, 1e-8);
    // (b c + tan phi (W - u b)) / m = (400 + 0.57735 x 2280) / 1.066560 = 1609.247
    EXPECT_NEAR(slice.FSNumerator(1.5, true), 1609.247483172995, 1e-4);
    // sin a W = 0.447214 x 2280 = 1019.647
    EXPECT_NEAR(slice.FSDenominator(true), 1019.6469977399041, 1e-9);
    // A ground line falling to the right turns the slice round: both terms flip.
    EXPECT_NEAR(slice.FSDenominator(false), -1019.6469977399041, 1e-9);
    EXPECT_NEAR(slice.ParameterPsi(1.5, false), std::cos(std::atan(0.5)) - std::sin(std::atan(0.5)) * kTan30 / 1.5,
                1e-8);
}

TEST_F(OneSlice, SeismicTermsUseResidualStrength) {
    section.Seismic = true;
    section.ResidualFriction = 0.8;
    section.ResidualCohesion = 0.5;
    const TSlopeSlice slice = Slice(0.1, 0.05);
    // tan phi' = 0.8 tan 30; c' = 100; m-alpha with the same reduced friction:
    // 0.894427 + 0.447214 x 0.461880 / 1.5 = 1.032133.
    EXPECT_NEAR(slice.ParameterPsi(1.5, true), 1.0321332655317352, 1e-8);
    // (2 x 100 + 0.461880 x 2280 x 0.95) / 1.032133 = 1163.060
    EXPECT_NEAR(slice.FSNumerator(1.5, true), 1163.0596692184042, 1e-4);
    // 0.447214 x 1.05 x 2280 + 2280 x 0.1 x 24.75 / 30 = 1258.729
    EXPECT_NEAR(slice.FSDenominator(true), 1258.7293476268992, 1e-9);
}

TEST_F(OneSlice, PorePressureInBothUnitSystems) {
    // Water level at Y = -5 over the slice: head above the mid-base (-9.5) is 4.5.
    struct Case { uint8_t units; double expected; };
    for (const Case c : {Case{0, 62.4 * 4.5}, Case{1, 9.81 * 4.5}}) {
        section.Units = c.units;
        section.SetWater({{-10, -5}, {10, -5}});
        EXPECT_NEAR(Slice().SliceWaterPressure(), c.expected, 1e-9);
    }
    section.SetWater({{-10, -12}, {10, -12}});  // below the base
    EXPECT_EQ(Slice().SliceWaterPressure(), 0.0);
}

TEST_F(OneSlice, TwoLayersGiveTheStrengthOfTheBaseLayer) {
    section.SetLayers({{0, 9, 110, 100, 20}, {9, 50, 125, 300, 32}});
    const TSlopeSlice slice = Slice();
    // Mid-base at depth 9.5: layer 2. W = 2 x (9 x 110 + 0.5 x 125) = 2105.
    EXPECT_EQ(slice.SliceBasePhi(), 32.0);
    EXPECT_EQ(slice.SliceBaseCohesion(), 300.0);
    EXPECT_DOUBLE_EQ(slice.SliceWeight(), 2105.0);
}

TEST_F(OneSlice, TooSteepABaseIsRefused) {
    section.SetLayers({{0, 50, 120, 200, 40}});
    s = section.Section();
    // alpha = -60 deg: m-alpha(0.5) = 0.5 - 0.866 x 0.839 / 0.5 < 0.
    const TSlopeSlice slice({0, -10}, {1, -10 - std::sqrt(3.0)}, {1, 0}, {0, 0},
                            TSlopeStabilityMethod::SSMSimplifiedBishop, 0, 0, {-5, 20}, 30, 30, 30, s);
    EXPECT_LT(slice.ParameterPsi(0.5, true), 0.0);
    EXPECT_THROW(slice.FSNumerator(0.5, true), EProgramError);
}

// --- whole masses with closed forms ------------------------------------------------------
//
// Flat ground Y = 0, one layer of undrained clay (phi = 0): Bishop's factor
// of safety is then the ordinary method of slices in closed form. The circle
// about (0, 5) with R = 13 cuts the ground at x = -12 and 12; its 50 chords
// each subtend d = (pi - 2 atan(5/12)) / 50, so the base length is
// sum l = 50 x 2 R sin(d/2), and point 25 lies at the bottom, x = 0.

namespace {

class ClayUnderFlatGround : public ::testing::Test {
protected:
    void SetUp() override {
        section.Units = 1;
        section.SetLayers({{0, 100, 18, 20, 0}});
        TSlopeLineObj& ground = section.SetGround({{-100, 0}, {100, 0}});
        ground.bPositiveSlope = true;  // the mass slides towards -X
        surface = std::make_unique<TFailureSurface>(tD2Point{0, 5}, tD2Point{-12, 0}, tD2Point{12, 0},
                                                    TFailureSurfaceShape::fsCircle, 13, 13, 50);
    }
    double FS(bool seismic = false, double kh = 0.0, double kv = 0.0) {
        const TSlopeSection s = section.Section();
        TSlopeFailureMass mass({0, 5}, 13, 13, *section.Ground, *surface, TFailureSurfaceShape::fsCircle,
                               TSlopeStabilityMethod::SSMSimplifiedBishop, &loads, seismic, kh, kv, s);
        mass.CreateSlopeSlices();
        EXPECT_EQ(mass.SlopeSlices().size(), 50u);
        const double fs = mass.FactorOfSafety();
        iterations = mass.IterationCount;
        EXPECT_TRUE(mass.SlopeSlices().empty());
        EXPECT_FALSE(mass.fbSlicesCreated);
        return fs;
    }
    double Step() const { return (kPi - 2.0 * std::atan(5.0 / 12.0)) / 50.0; }
    double BaseLength() const { return 50.0 * 2.0 * 13.0 * std::sin(Step() / 2.0); }

    TestSection section;
    std::unique_ptr<TFailureSurface> surface;
    TSlopeSurfaceLoadList loads;
    int iterations = 0;
};

}  // namespace

TEST_F(ClayUnderFlatGround, SymmetricMassHasNoDrivingMoment) {
    // sum W sin alpha cancels between the two halves (to rounding); a mass
    // without weight drives nothing at all and is invalid.
    section.SetLayers({{0, 100, 0, 20, 0}});
    EXPECT_EQ(FS(), InvalidFactorOfSafety);
}

TEST_F(ClayUnderFlatGround, SurfaceLoadOnTheUphillHalf) {
    // A vertical load q = 10 kPa over 0 <= x <= 12, its moment about the
    // centre integrated along the ground: q x 12^2 / 2, so
    //   F = c sum l / (q x 144 / (2 R)).
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(10, 10, 0, TSlopeLoadOrientation::sloVerticalD,
                                                        tD2Point{0, 0}, tD2Point{12, 0}));
    const double expected = 20.0 * BaseLength() / (10.0 * 144.0 / (2.0 * 13.0));
    EXPECT_NEAR(FS(), expected, 1e-9 * expected);
    EXPECT_EQ(iterations, 2);  // phi = 0: the first estimate is already the answer
    // Twice the load, half the factor of safety.
    loads[0] = std::make_unique<TSlopeSurfaceLoad>(20, 20, 0, TSlopeLoadOrientation::sloVerticalD, tD2Point{0, 0},
                                                   tD2Point{12, 0});
    EXPECT_NEAR(FS(), expected / 2.0, 1e-9 * expected);
}

TEST_F(ClayUnderFlatGround, SurfaceLoadsEndingInsideASliceCountForThePartTheyCover) {
    // Loads from x = 0.5 to 12: the end at 0.5 lies inside the slice from
    // the bottom (x = 0) to 13 sin d = 0.78, which carries the part it
    // covers. With phi = 0, F = c sum l / (M / R), M the load's moment about
    // the centre, q(x) x integrated from 0.5 to 12 (the ground is level):
    //   uniform 10 kPa:  M = 10 (144 - 0.25) / 2 = 718.75
    //   10 -> 30 kPa:    M = 718.75 + (20 / 11.5) [x^3/3 - 0.25 x^2] from 0.5 to 12
    const double linear = 718.75 + (20.0 / 11.5) * ((576.0 - 36.0) - (0.125 / 3.0 - 0.0625));
    struct Case { double qEnd; double moment; };
    for (const Case c : {Case{10, 718.75}, Case{30, linear}}) {
        loads.clear();
        loads.push_back(std::make_unique<TSlopeSurfaceLoad>(10, c.qEnd, 0, TSlopeLoadOrientation::sloVerticalD,
                                                            tD2Point{0.5, 0}, tD2Point{12, 0}));
        const double expected = 20.0 * BaseLength() / (c.moment / 13.0);
        EXPECT_NEAR(FS(), expected, 1e-9 * expected) << c.qEnd;
    }
    // A second load under the first counts only where the first does not:
    // 50 kPa from -0.2 to 3, after 10 kPa from 0.5 to 12: the 50 acts on
    // -0.2 .. 0.5 alone, M = 718.75 + 50 (0.25 - 0.04) / 2.
    loads.clear();
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(10, 10, 0, TSlopeLoadOrientation::sloVerticalD,
                                                        tD2Point{0.5, 0}, tD2Point{12, 0}));
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(50, 50, 0, TSlopeLoadOrientation::sloVerticalD,
                                                        tD2Point{-0.2, 0}, tD2Point{3, 0}));
    const double both = 20.0 * BaseLength() / ((718.75 + 50.0 * 0.21 / 2.0) / 13.0);
    EXPECT_NEAR(FS(), both, 1e-9 * both);
}

TEST_F(ClayUnderFlatGround, SeismicForceAndResidualCohesion) {
    // kh = 0.2, kv = 0.1: sum (1 + kv) W sin alpha still cancels, so
    //   F = c' sum l / (kh / R x sum W_i dCenter_i),
    // W_i = b_i x 18 x (-yM_i) (mid-base depth), dCenter_i = 5 - (y_i + y_i+1) / 4.
    double moment = 0.0;
    const tD2PolyLine& P = surface->FSPoints;
    for (std::size_t i = 0; i < 50; ++i) {
        const double b = P[i + 1].X - P[i].X;
        const double yM = (P[i].Y + P[i + 1].Y) / 2.0;
        moment += b * 18.0 * (-yM) * (5.0 - (P[i].Y + P[i + 1].Y) / 4.0);
    }
    const double expected = 20.0 * BaseLength() / (0.2 / 13.0 * moment);
    EXPECT_NEAR(FS(true, 0.2, 0.1), expected, 1e-9 * expected);
    // Seismic loads off: kh and kv are ignored, the mass drives (next to)
    // nothing and no valid factor of safety comes out.
    EXPECT_GT(FS(false, 0.2, 0.1), ListedFactorOfSafetyLimit);
    // The residual cohesion ratio 0.5 halves the strength.
    section.Seismic = true;
    section.ResidualCohesion = 0.5;
    EXPECT_NEAR(FS(true, 0.2, 0.1), expected / 2.0, 1e-9 * expected);
}

TEST_F(ClayUnderFlatGround, SteepEndSlicesWithHighFrictionAreJudgedAtTheirRoot) {
    // phi = 45, c = 0 and a load on the uphill half: at F = 1 the end slice
    // on the downhill side (alpha about -67 deg) has m-alpha = cos a - sin a
    // < 0, but the mass is judged at its root, where every m-alpha is
    // positive: there the moment equilibrium holds (each slice's terms
    // summed here at that F), to the tolerance.
    section.SetLayers({{0, 100, 18, 0, 45}});
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(10, 10, 0, TSlopeLoadOrientation::sloVerticalD,
                                                        tD2Point{0, 0}, tD2Point{12, 0}));
    const double F = FS();
    ASSERT_LT(F, ListedFactorOfSafetyLimit);
    const TSlopeSection s = section.Section();
    TSlopeFailureMass mass({0, 5}, 13, 13, *section.Ground, *surface, TFailureSurfaceShape::fsCircle,
                           TSlopeStabilityMethod::SSMSimplifiedBishop, &loads, false, 0, 0, s);
    mass.CreateSlopeSlices();
    double resisting = 0.0, driving = 0.0, lowestM = 1.0;
    for (const TSlopeSlice& slice : mass.SlopeSlices()) {
        lowestM = std::min(lowestM, slice.ParameterPsi(F, true));
        resisting += slice.FSNumerator(F, true);
        driving += slice.FSDenominator(true);
    }
    EXPECT_LT(mass.SlopeSlices().front().ParameterPsi(1.0, true), 0.0);
    EXPECT_GT(lowestM, 0.0);
    EXPECT_NEAR(resisting / driving, F, 1e-9 * F);
}

TEST_F(ClayUnderFlatGround, NoTensionWhereTheWaterCarriesMoreThanTheSlice) {
    // Soil lighter than water (5 kN/m^3, c' 5 kPa, phi' 20) with the water
    // at the ground: W - u b < 0 on every slice. A base takes no tension, so
    // its effective normal force is 0 and only its cohesion resists. A
    // horizontal load of 10 kPa to the left over 0 <= x <= 12 drives the mass
    // (12 x 10 x 5 / 13; sum W sin alpha cancels). Counting the negative
    // normal forces, the resisting sum is negative and the estimate 1e7.
    section.SetLayers({{0, 100, 5, 5, 20}});
    section.SetWater({{-100, 0}, {100, 0}});
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(10, 10, 0, TSlopeLoadOrientation::sloHorizontalL,
                                                        tD2Point{0, 0}, tD2Point{12, 0}));
    const double tanPhi = std::tan(20.0 * kPi / 180.0);
    const tD2PolyLine& P = surface->FSPoints;
    double driving = 12.0 * 10.0 * 5.0 / 13.0;
    for (std::size_t i = 0; i < 50; ++i) {
        const double b = P[i + 1].X - P[i].X;
        driving += std::sin(std::atan((P[i + 1].Y - P[i].Y) / b)) * b * 5.0 * -(P[i].Y + P[i + 1].Y) / 2.0;
    }
    double F = 1.0;
    for (int round = 0; round < 500; ++round) {
        double resisting = 0.0;
        for (std::size_t i = 0; i < 50; ++i) {
            const double b = P[i + 1].X - P[i].X;
            const double alpha = std::atan((P[i + 1].Y - P[i].Y) / b);
            resisting += 5.0 * b / (std::cos(alpha) + std::sin(alpha) * tanPhi / F);
        }
        F = resisting / driving;
    }
    EXPECT_GT(F, 1.0);
    EXPECT_NEAR(FS(), F, 0.002);
    // Without cohesion nothing resists: a mass without strength, factor 0.
    section.SetLayers({{0, 100, 5, 0, 20}});
    EXPECT_EQ(FS(), 0.0);
    EXPECT_EQ(iterations, 1);
}

TEST_F(ClayUnderFlatGround, AnEstimateFallingTowardsZeroIsNoFactorOfSafety) {
    // The arc of the circle from 30 to 67.4 degrees right of its bottom
    // ((6.5, -6.258) to (12, 0)): every base inclined towards the sliding
    // (-X), sin alpha >= 0.5. A horizontal load of 1000 kPa to the left over
    // it drives the mass (5.5 x 1000 x 5 / 13 = 2115 kN) but presses no base.
    // With c' = 0, g(F) = sum tan phi' W / (cos a + sin a tan phi' / F) /
    // driving is concave with g(0) = 0 and slope sum(W / sin a) / driving
    // (below 0.3) at 0, so g(F) < F everywhere: Bishop's equation has no
    // positive root and the estimate falls towards 0. Stopping where a step
    // moves it by less than 0.001 would list a factor of about 0.001.
    section.SetLayers({{0, 100, 18, 0, 20}});
    const double a = -60.0 * kPi / 180.0;
    surface = std::make_unique<TFailureSurface>(tD2Point{0, 5}, tD2Point{13 * std::cos(a), 5 + 13 * std::sin(a)},
                                                tD2Point{12, 0}, TFailureSurfaceShape::fsCircle, 13, 13, 50);
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(1000, 1000, 0, TSlopeLoadOrientation::sloHorizontalL,
                                                        tD2Point{0, 0}, tD2Point{13, 0}));
    EXPECT_EQ(FS(), InvalidFactorOfSafety);
}

// --- one circle of a two-layer cut slope with a phreatic line, by hand ---------------------
//
// Ground (-40,-20), (0,-20), (40,0), (80,0): a 2:1 cut 20 ft high. Layers:
// 0..10 ft 120 pcf, c 200 psf, phi 25; 10..100 ft 125 pcf, c 400 psf, phi 30.
// Phreatic line from (-40,-24) to (80,-12) (slope 0.1, at the ground at the
// toe). Circle about (10, 20), R = 42: it cuts the toe flat where
// (x - 10)^2 + 40^2 = 42^2, x = 10 - sqrt(164) = -2.806, and the crest flat
// where (x - 10)^2 + 20^2 = 42^2, x = 10 + sqrt(1364) = 46.932.

namespace {

double GroundY(double x) {
    if (x <= 0) return -20.0;
    if (x >= 40) return 0.0;
    return -20.0 + 0.5 * x;
}
double Stress(double depth) { return depth <= 10 ? 120.0 * depth : 1200.0 + 125.0 * (depth - 10.0); }
double WaterY(double x) { return -24.0 + 0.1 * (x + 40.0); }

}  // namespace

TEST(CutSlopeCircle, EverySliceAndTheConvergedFactorOfSafety) {
    TestSection section(0);
    section.SetLayers({{0, 10, 120, 200, 25}, {10, 100, 125, 400, 30}});
    const TSlopeLineObj& ground = section.SetGround({{-40, -20}, {0, -20}, {40, 0}, {80, 0}});
    ASSERT_TRUE(ground.bPositiveSlope);
    section.SetWater({{-40, -24}, {80, -12}});
    const TSlopeSection s = section.Section();

    int count = 0;
    tD2Point first, second;
    CircleGroundIntersections({10, 20}, ground, count, first, second, 42);
    ASSERT_EQ(count, 2);
    EXPECT_NEAR(first.X, 10 - std::sqrt(164.0), 1e-9);
    EXPECT_NEAR(second.X, 10 + std::sqrt(1364.0), 1e-9);
    const TFailureSurface surface({10, 20}, first, second, TFailureSurfaceShape::fsCircle, 42, 42, 50);

    TSlopeFailureMass mass({10, 20}, 42, 42, ground, surface, TFailureSurfaceShape::fsCircle,
                           TSlopeStabilityMethod::SSMSimplifiedBishop, nullptr, false, 0, 0, s);
    mass.CreateSlopeSlices();
    ASSERT_EQ(mass.SlopeSlices().size(), 50u);

    // Every slice by hand, and Bishop's iteration on the hand values run to
    // full convergence.
    struct Hand { double b, alpha, W, u, c, tanPhi; };
    std::vector<Hand> hand;
    const tD2PolyLine& P = surface.FSPoints;
    for (std::size_t i = 0; i < 50; ++i) {
        const tD2Point A = P[i], B = P[i + 1];
        const double xb = (A.X + B.X) / 2.0, yb = (A.Y + B.Y) / 2.0;
        const double yt = (GroundY(A.X) + GroundY(B.X)) / 2.0;
        Hand h;
        h.b = B.X - A.X;
        h.alpha = std::atan((B.Y - A.Y) / (B.X - A.X));
        h.W = h.b * (Stress(-yb) - Stress(-yt));
        h.u = WaterY(xb) > yb ? 62.4 * (WaterY(xb) - yb) : 0.0;
        const bool upper = -yb <= 10.0;
        h.c = upper ? 200.0 : 400.0;
        h.tanPhi = std::tan((upper ? 25.0 : 30.0) * 0.017453293);
        hand.push_back(h);

        const TSlopeSlice& slice = mass.SlopeSlices()[i];
        EXPECT_NEAR(slice.SliceWidth(), h.b, 1e-9) << i;
        EXPECT_NEAR(slice.SliceBaseAngle(), h.alpha, 1e-12) << i;
        EXPECT_NEAR(slice.SliceWeight(), h.W, 1e-6) << i;
        EXPECT_NEAR(slice.SliceWaterPressure(), h.u, 1e-6) << i;
        EXPECT_EQ(slice.SliceBaseCohesion(), h.c) << i;
        EXPECT_EQ(slice.fTopLoad.Force, 0.0) << i;  // no load, no ponding
    }
    // Both layers and the water reach the base somewhere.
    EXPECT_EQ(hand.front().c, 400.0);
    EXPECT_EQ(hand.back().c, 200.0);
    EXPECT_GT(hand[10].u, 0.0);

    double F = 1.0;
    for (int round = 0; round < 200; ++round) {
        double num = 0.0, den = 0.0;
        for (const Hand& h : hand) {
            num += (h.b * h.c + h.tanPhi * (h.W - h.u * h.b)) / (std::cos(h.alpha) + std::sin(h.alpha) * h.tanPhi / F);
            den += std::sin(h.alpha) * h.W;
        }
        F = num / den;
    }
    const double fs = mass.FactorOfSafety();
    EXPECT_NEAR(fs, F, 0.002);
    EXPECT_GT(fs, 1.0);
    EXPECT_LT(fs, 4.0);
}

TEST(CutSlopeCircle, PondedWaterLoadsTheTop) {
    // Water at Y = -15 over a toe flat at -20: 5 ft of ponded water on the
    // toe slices (312 psf), none on the face above the water.
    TestSection section(0);
    section.SetLayers({{0, 100, 120, 200, 25}});
    section.SetGround({{-40, -20}, {0, -20}, {40, 0}, {80, 0}});
    section.SetWater({{-40, -15}, {80, -15}});
    const TSlopeSection s = section.Section();
    EXPECT_NEAR(s.StandingWater().PondPressure(-1.0), 5 * 62.4, 1e-9);
    EXPECT_EQ(s.StandingWater().PondPressure(20.0), 0.0);
    section.Units = 1;
    EXPECT_NEAR(section.Section().StandingWater().PondPressure(-1.0), 5 * 9.81, 1e-9);
}

// --- a sliver of a cut face under 11 m of ponded water (SI) ------------------------------------
//
// Cut from (0, -20.4879) to (49.9979, 0), one layer of 21.001 kN/m^3, c' 0,
// phi' 17.453 deg; the phreatic line from (-20.488, -7.388) to (70.486,
// -6.968) meets the face at x = 32.57, y = -7.143 (its only rim), so the
// water stands level there: about 11 m above the face where the circle about
// (-22.5367, 49.0581), R 72.9119, cuts it (x = 3.787 .. 6.422). The water
// pushes on the face (its vertical weight and its horizontal thrust), and the
// pore pressure at each base is the same water's head: with one unit weight
// for both, each slice carries its buoyant weight, and the sliver's factor
// is its dry one, close to the infinite slope's tan phi' / tan beta = 0.767.

namespace {

struct SubmergedSliver {
    static constexpr double Gamma = 21.001;
    static constexpr double Phi = 17.453;
    static constexpr double FaceSlope = 20.4879 / 49.9979;
    static constexpr tD2Point Centre{-22.5367, 49.0581};
    static constexpr double R = 72.9119;
    static double Face(double x) { return -20.4879 + FaceSlope * x; }
    // The level of the pond: where the drawn line meets the face,
    // -7.388 + (x + 20.488) k = -20.4879 + FaceSlope x.
    static double Pond() {
        const double k = 0.42 / 90.974;
        const double x = (-7.388 + 20.488 * k + 20.4879) / (FaceSlope - k);
        return Face(x);
    }

    explicit SubmergedSliver(bool wet) : section(1) {
        section.SetLayers({{0, 100, Gamma, 0, Phi}});
        section.SetGround({{-30, -20.4879}, {0, -20.4879}, {49.9979, 0}, {80, 0}});
        if (wet) section.SetWater({{-20.488, -7.388}, {70.486, -6.968}});
        int count = 0;
        CircleGroundIntersections(Centre, *section.Ground, count, first, second, R);
        EXPECT_EQ(count, 2);
        surface = std::make_unique<TFailureSurface>(Centre, first, second, TFailureSurfaceShape::fsCircle, R, R, 50);
    }
    double FS() {
        const TSlopeSection s = section.Section();
        TSlopeFailureMass mass(Centre, R, R, *section.Ground, *surface, TFailureSurfaceShape::fsCircle,
                               TSlopeStabilityMethod::SSMSimplifiedBishop, nullptr, false, 0, 0, s);
        mass.CreateSlopeSlices();
        return mass.FactorOfSafety();
    }
    // Bishop's equation on the slices by hand, gammaW the water's unit weight
    // (0: dry), run to full convergence.
    double Hand(double gammaW) const {
        const double tanPhi = std::tan(Phi * kPi / 180.0);
        const tD2PolyLine& P = surface->FSPoints;
        double driving = 0.0;
        std::vector<std::array<double, 3>> terms;  // N', sin alpha, cos alpha
        for (std::size_t i = 0; i < 50; ++i) {
            const tD2Point A = P[i], B = P[i + 1];
            const double b = B.X - A.X, xm = (A.X + B.X) / 2.0, yb = (A.Y + B.Y) / 2.0;
            const double yt = (Face(A.X) + Face(B.X)) / 2.0;
            const double W = b * Gamma * (yt - yb);
            const double pond = gammaW * (Pond() - Face(xm));  // vertical, per unit width
            const double thrust = b * pond * FaceSlope;        // horizontal (+x) on the face
            const double u = gammaW * (Pond() - yb);
            const double alpha = std::atan((B.Y - A.Y) / (B.X - A.X));
            // Moments about the centre, over R: the mass slides towards -x.
            driving += std::sin(alpha) * (W + pond * b) - thrust * (Centre.Y - yt) / R;
            terms.push_back({std::max(0.0, W + pond * b - u * b), std::sin(alpha), std::cos(alpha)});
        }
        double F = 1.0;
        for (int round = 0; round < 500; ++round) {
            double resisting = 0.0;
            for (const auto& t : terms) resisting += tanPhi * t[0] / (t[2] + t[1] * tanPhi / F);
            F = resisting / driving;
        }
        return F;
    }
    TestSection section;
    tD2Point first, second;
    std::unique_ptr<TFailureSurface> surface;
};

}  // namespace

TEST(SubmergedSliverTest, OneUnitWeightOfWaterGivesTheBuoyantFactor) {
    SubmergedSliver dry(false);
    EXPECT_NEAR(dry.first.X, 3.787, 0.001);
    EXPECT_NEAR(dry.second.X, 6.422, 0.001);
    EXPECT_NEAR(dry.Hand(0.0), 0.7675, 0.0005);
    EXPECT_NEAR(dry.FS(), dry.Hand(0.0), 0.002);

    SubmergedSliver wet(true);
    EXPECT_NEAR(SubmergedSliver::Pond(), -7.143, 0.0005);
    // Submerged in still water, the buoyant weight gives the dry factor:
    // the drawn line's fall of 0.42 m over 91 m towards the toe is no
    // seepage force, as the water over the ground stands level.
    const double hand = wet.Hand(9.81);
    EXPECT_NEAR(hand, dry.Hand(0.0), 0.001);
    EXPECT_NEAR(wet.FS(), hand, 0.002);
    // Not below what the sliver's own buoyant mass can have: about the
    // infinite slope's factor, far from the 6.5e-6 of two unit weights.
    const double infinite = std::tan(SubmergedSliver::Phi * kPi / 180.0) / SubmergedSliver::FaceSlope;
    EXPECT_NEAR(infinite, 0.767, 0.0005);
    EXPECT_GT(wet.FS(), 0.95 * infinite);
}

TEST(CutSlopeCircle, PondedWaterBeyondAnEndStandsNoHigherThanTheLevelDrawnThere) {
    // The water line from (-20, -5) to (60, -4) over the toe flat at -20:
    // it ends 15 m above the flat and meets the face where
    // -5 + (x + 20) / 80 = -20 + x / 2, x = 15.25 / 0.4875 = 31.282,
    // y = -4.359. Beyond its left end, out to the section's end, it stands
    // at -5: the pond stands level at -5 over the flat and up the face to
    // x = 30 (pressure and pore pressure alike), not at the rim; from there
    // up to the rim the water runs out on the face (a seepage face 0.64 m
    // high, pore water at the ground); beyond the right end, below the
    // crest, there is no water.
    TestSection section(1);
    section.SetLayers({{0, 100, 20, 0, 30}});
    section.SetGround({{-60, -20}, {0, -20}, {40, 0}, {80, 0}});
    section.SetWater({{-20, -5}, {60, -4}});
    const TSlopeSection s = section.Section();
    const double level = -5.0;
    EXPECT_NEAR(s.StandingWater().PondPressure(-10.0), (level + 20) * 9.81, 1e-6);
    EXPECT_NEAR(s.StandingWater().PondPressure(-40.0), (level + 20) * 9.81, 1e-6);
    EXPECT_NEAR(SlopeWaterElevation(s, -40.0), level, 1e-7);
    // On the face below the pond's level the pond is shallower; above it,
    // none, and the pore water at the ground up to the rim.
    EXPECT_NEAR(s.StandingWater().PondPressure(20.0), (level + 10) * 9.81, 1e-6);
    EXPECT_EQ(s.StandingWater().PondPressure(30.5), 0.0);
    EXPECT_NEAR(SlopeWaterElevation(s, 30.5), -4.75, 1e-9);
    EXPECT_EQ(s.StandingWater().PondPressure(35.0), 0.0);
    EXPECT_NEAR(SlopeWaterElevation(s, 35.0), -5 + 55.0 / 80, 1e-9);
    EXPECT_EQ(SlopeWaterElevation(s, 70.0), NoElevation);
    EXPECT_EQ(s.StandingWater().PondPressure(70.0), 0.0);
    // A slice under the pond beyond the end: its base carries the same head.
    const TSlopeSlice slice({-41, -22}, {-39, -22}, {-39, -20}, {-41, -20},
                            TSlopeStabilityMethod::SSMSimplifiedBishop, 0, 0, {-40, 10}, 32, 32, 32, s);
    EXPECT_NEAR(slice.SliceWaterPressure(), (level + 22) * 9.81, 1e-6);
    const TStandingWater& w = s.StandingWater();
    ASSERT_EQ(w.SeepageFaces().size(), 1u);
    EXPECT_NEAR(w.SeepageFaces()[0].From, 30.0, 1e-9);
    EXPECT_NEAR(w.SeepageFaces()[0].To, 15.25 / 0.4875, 1e-9);
    EXPECT_NEAR(w.SeepageFaces()[0].Height, 15.25 / 0.4875 / 2 - 15, 1e-9);
    EXPECT_EQ(StandingWaterNotice(w, 1),
              "The phreatic line lies above the ground: water ponded level at Y = -5.00 m from the left end to "
              "X = 30.00 m; a seepage face 0.64 m high (pore pressure 0 at the ground) from X = 30.00 m to "
              "X = 31.28 m.");
}

TEST(FailureMass, RefusesARadiusThatIsNotPositive) {
    TestSection section;
    section.SetLayers({{0, 100, 120, 200, 25}});
    const TSlopeLineObj& ground = section.SetGround({{-100, 0}, {100, 0}});
    const TFailureSurface surface({0, 5}, {-12, 0}, {12, 0}, TFailureSurfaceShape::fsCircle, 13, 13, 50);
    EXPECT_THROW(TSlopeFailureMass({0, 5}, 0, 0, ground, surface, TFailureSurfaceShape::fsCircle,
                                   TSlopeStabilityMethod::SSMSimplifiedBishop, nullptr, false, 0, 0,
                                   section.Section()),
                 EProgramError);
    const TFailureSurface short_({0, 5}, {-12, 0}, {12, 0}, TFailureSurfaceShape::fsCircle, 13, 13, 10);
    TSlopeFailureMass mass({0, 5}, 13, 13, ground, short_, TFailureSurfaceShape::fsCircle,
                           TSlopeStabilityMethod::SSMSimplifiedBishop, nullptr, false, 0, 0, section.Section());
    EXPECT_THROW(mass.CreateSlopeSlices(), EProgramError);
    EXPECT_THROW(mass.FactorOfSafety(), EProgramError);  // no slices built
}

// --- fill mode ------------------------------------------------------------------------------
//
// Line 1 the existing ground Y = 0 over -100..100; line 2 the top of fill 1,
// Y = 5 over 0..50 (120 pcf, saturated 125, c 50 psf, phi 34). Below the
// existing ground one layer of 110 pcf, c 300 psf, phi 22.
TEST(FillSlice, WeightAndStrengthInTheFillAndBelowIt) {
    TSlopeLineObj envelope(0), existing(1), fillTop(2);
    for (tD2Point p : {tD2Point{-100, 0}, tD2Point{0, 0}, tD2Point{0.000001, 5}, tD2Point{50, 5}}) envelope.AddPoint(p);
    for (tD2Point p : {tD2Point{-100, 0}, tD2Point{100, 0}}) existing.AddPoint(p);
    existing.bGround = true;
    for (tD2Point p : {tD2Point{0, 5}, tD2Point{50, 5}}) fillTop.AddPoint(p);
    const TSlopeLineObjArray lines{&envelope, &existing, &fillTop};
    std::vector<TFill> fills(2);
    fills[1].TotalUnitWeight = 120;
    fills[1].SaturatedUnitWeight = 125;
    fills[1].cohesion = 50;
    fills[1].FrictionAngle = 34;
    TestSection profile;
    profile.SetLayers({{0, 100, 110, 300, 22}});
    TSlopeSection s = profile.Section();
    s.Lines = &lines;
    s.LineCount = 2;
    s.Cut = false;
    s.Fills = &fills;
    auto slice = [&](tD2Point dl, tD2Point ul) {
        return TSlopeSlice(dl, ul, {ul.X, 5}, {dl.X, 5}, TSlopeStabilityMethod::SSMSimplifiedBishop, 0, 0,
                           {0, 30}, 40, 40, 40, s);
    };
    // Mid-base (11, 2.5) in the fill: W = 2 x 2.5 x 120 = 600; the fill's strength.
    const TSlopeSlice inFill = slice({10, 2}, {12, 3});
    EXPECT_DOUBLE_EQ(inFill.SliceWeight(), 600.0);
    EXPECT_EQ(inFill.SliceBasePhi(), 34.0);
    EXPECT_EQ(inFill.SliceBaseCohesion(), 50.0);
    // Mid-base (11, -3) in the profile: W = 2 x (3 x 110 + 5 x 120) = 1860; the layer's strength.
    const TSlopeSlice below = slice({10, -4}, {12, -2});
    EXPECT_DOUBLE_EQ(below.SliceWeight(), 1860.0);
    EXPECT_EQ(below.SliceBasePhi(), 22.0);
    EXPECT_EQ(below.SliceBaseCohesion(), 300.0);

    // Water at Y = 8 over the whole fill: the fill interval weighs 125 on
    // both sides of the existing ground. In the fill: 2 x 2.5 x 125 = 625;
    // below it: 2 x (3 x 110 + 5 x 125) = 1910; pore pressure 62.4 x 11 there.
    tD2PolyLine water{{}, {-100, 8}, {100, 8}};
    const TSpline spline(water, 5);
    s.Phreatic = &spline;
    EXPECT_DOUBLE_EQ(slice({10, 2}, {12, 3}).SliceWeight(), 625.0);
    EXPECT_DOUBLE_EQ(slice({10, -4}, {12, -2}).SliceWeight(), 1910.0);
    EXPECT_NEAR(slice({10, -4}, {12, -2}).SliceWaterPressure(), 62.4 * 11.0, 1e-9);
}
