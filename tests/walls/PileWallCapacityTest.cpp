// The flexible-wall engine against hand calculations: earth-pressure
// coefficients, activated pressures and springs, the beam element on a
// Winkler foundation, and solved walls (cantilever, one anchor, one brace).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/GlobalsSoil.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "tests/walls/WallProfile.h"
#include "walls/PileWallCapacity.h"

namespace {

constexpr double kPZ27Ix = 184.2 / (12.0 * 12.0 * 12.0 * 12.0);  // ft^4/ft
constexpr double kSteelE = 4.176e9;                              // psf

TFlexWallFS UnitFactors() {
    TFlexWallFS fs;
    fs.PassiveFS = fs.StressFS = fs.AnchorFS = fs.ActiveLF = fs.WaterLF = fs.DistributedLF = fs.LinearLF = 1.0;
    return fs;
}

// Dry site without surcharges; water tables far below the wall.
TPileWallSite DrySite() {
    TPileWallSite s;
    s.Profile = CurrentSoilProfile();
    s.UpstreamWaterDepth = 1e6;
    s.DownstreamWaterDepth = 1e6;
    return s;
}

struct TSolved {
    TPileWall Wall;
    bool Converged;
};

TSolved SolveWall(const TPileWallSite& site, double H, double D, double I, TAnchorArray& anchors, bool fixed,
                  TFlexWallFS fs = UnitFactors(), int ne = 600) {
    bool converged = false;
    TPileWall w(site, ne, TPileMaterial::Steel, H, D, 0.0, 36000.0 * 144.0, kSteelE, I, fs, anchors, fixed, converged);
    return {std::move(w), converged};
}

double MaxAbs(const DArray& v) {
    double m = 0.0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

// Trapezoidal integral of the node pressures from node a to node b.
double PressureIntegral(const TPileWall& w, int a, int b) {
    double sum = 0.0;
    for (int i = a; i < b; ++i) sum += (w.Pr[i] + w.Pr[i + 1]) / 2.0 * w.DL[1];
    return sum;
}

// Trapezoidal integral of the node pressures times their lever (z - z0) from node a to node b.
double PressureMoment(const TPileWall& w, int a, int b, double z0) {
    double sum = 0.0;
    for (int i = a; i < b; ++i) {
        const double za = (i - 1) * w.DL[1] - z0, zb = i * w.DL[1] - z0;
        sum += (w.Pr[i] * za + w.Pr[i + 1] * zb) / 2.0 * w.DL[1];
    }
    return sum;
}

}  // namespace

// Rankine and at-rest coefficients: Ko = 1 - sin phi, Ka = tan^2(45 - phi/2),
// Kp = tan^2(45 + phi/2); phi = 30 gives 0.5, 1/3 and 3 exactly. The
// activation multipliers are 1.5 phi^4.11 / 4620.1 and ten times less.
TEST(PileWallCoefficients, AtRestActivePassiveAndMultipliers) {
    struct Case {
        double phi, ko, ka, kp, ma, mp;
    };
    const Case cases[] = {
        {30.0, 0.5, 1.0 / 3.0, 3.0, 382.30347, 38.230347},
        {32.0, 0.47008074, 0.30725852, 3.2545883, 498.43243, 49.843243},
        {45.0, 0.29289322, 0.17157288, 5.8284271, 2023.6869, 202.36869},
        {0.0, 1.0, 1.0, 1.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        EXPECT_NEAR(TPileWall::Ko(c.phi), c.ko, 1e-6);
        EXPECT_NEAR(TPileWall::Ka(c.phi), c.ka, 1e-6);
        EXPECT_NEAR(TPileWall::Kp(c.phi), c.kp, 1e-5);
        EXPECT_NEAR(TPileWall::ActiveDisplacementRatioMultiplier(c.phi), c.ma, 1e-4 * std::max(1.0, c.ma));
        EXPECT_NEAR(TPileWall::PassiveDisplacementRatioMultiplier(c.phi), c.mp, 1e-4 * std::max(1.0, c.mp));
    }
}

// Strip surcharge q = 500 psf, B = 4 ft at x = 3 ft: nothing above z = 2x = 6
// ft; at z = 10 ft q B / (x + B + z/2) = 2000 / 12 = 166.667 psf.
TEST(PileWallCoefficients, StripSurcharge) {
    EXPECT_DOUBLE_EQ(StripLoadVerticalStress(500.0, 4.0, 3.0, 5.0), 0.0);
    EXPECT_DOUBLE_EQ(StripLoadVerticalStress(500.0, 4.0, 3.0, 6.0), 0.0);
    EXPECT_NEAR(StripLoadVerticalStress(500.0, 4.0, 3.0, 10.0), 166.6667, 1e-3);
    EXPECT_NEAR(StripLoadVerticalStress(500.0, 4.0, 0.0, 2.0), 400.0, 1e-9);
}

// Pressures on one side of a wall H = 10 ft, D = 10 ft in dry sand of 120 pcf
// and 30 degrees (the solve itself does not matter here).
class WallPressureTest : public ::testing::Test {
protected:
    void SetUp() override { walltest::SetSandProfile(0, 120.0, 30.0, 100.0); }
    TPileWall Wall(const TPileWallSite& site, TFlexWallFS fs = UnitFactors()) {
        TAnchorArray none;
        return SolveWall(site, 10.0, 10.0, kPZ27Ix, none, false, fs, 20).Wall;
    }
};

// At z = 5 ft the retained side carries s = 600 psf: at rest 0.5 s = 300, fully
// active s/3 = 200 (m_a d/z = 382 x 1/5, tanh = 1). Half-way, with m_a d / z =
// 0.5: Ka' = 0.5 + (1/3 - 0.5) tanh 0.5 = 0.42298, 253.79 psf. On the
// excavation side at z = 15 ft (5 ft below it) s = 600: fully passive 1800,
// and the spring part with m_p d / 5 = 0.5 is 600 (3 - 0.5) tanh 0.5 =
// 693.18 psf. Load factor 1.2 and passive factor 2 scale them.
TEST_F(WallPressureTest, ActivatedPressuresAgainstHandValues) {
    const TPileWall w = Wall(DrySite());
    const double ma = TPileWall::ActiveDisplacementRatioMultiplier(30.0);
    const double mp = TPileWall::PassiveDisplacementRatioMultiplier(30.0);
    EXPECT_NEAR(w.ActivePressure(5.0, 0.0, TWallSide::WSUpstream), 300.0, 1e-3);
    EXPECT_NEAR(w.ActivePressure(5.0, 1.0, TWallSide::WSUpstream), 200.0, 1e-3);
    EXPECT_NEAR(w.ActivePressure(5.0, 2.5 / ma, TWallSide::WSUpstream), 253.788, 1e-2);
    EXPECT_NEAR(w.PassivePressure(15.0, 10.0, TWallSide::WSDownStream), 1800.0, 1e-2);
    EXPECT_NEAR(w.PassivePressure(15.0, 0.0, TWallSide::WSDownStream), 300.0, 1e-3);
    const double d = 2.5 / mp;
    EXPECT_NEAR(w.TransversePressure(15.0, d), 693.176, 1e-2);
    // Above the excavation level a wall moving away from it meets passive resistance.
    EXPECT_DOUBLE_EQ(w.TransversePressure(5.0, 0.1), 0.0);
    EXPECT_NEAR(w.TransversePressure(5.0, -1.0), 600.0 * 3.0 - 300.0, 1e-2);

    TFlexWallFS fs = UnitFactors();
    fs.ActiveLF = 1.2;
    fs.PassiveFS = 2.0;
    const TPileWall f = Wall(DrySite(), fs);
    EXPECT_NEAR(f.ActivePressure(5.0, 1.0, TWallSide::WSUpstream), 240.0, 1e-3);
    EXPECT_NEAR(f.PassivePressure(15.0, 10.0, TWallSide::WSDownStream), 900.0, 1e-2);
}

// Each side's pressure is continuous as the wall's movement changes sign,
// whatever the factors: both branches start from the factored at-rest
// pressure Ko x ActiveLF x s (Ko = 1 - sin 30 = 0.5). Retained side at
// z = 5 ft, s = 600 psf; excavation side at z = 15 ft, s = 600 psf. A
// movement of 1e-9 ft either way moves the pressure by less than 1e-3 psf
// (the activation's slope at rest is about 382 x (Ka - Ko) x s / z per ft).
// Fully mobilised, the passive branch reaches Kp / PassiveFS = 3 / F and the
// active branch Ka x ActiveLF = LF / 3.
TEST_F(WallPressureTest, EachSideIsContinuousAsTheMovementChangesSign) {
    const struct {
        double PassiveFS, ActiveLF;
    } cases[] = {{1.0, 1.0}, {2.03, 1.0}, {1.5, 1.2}, {0.8, 1.0}, {20.0, 1.0}, {3.0, 0.9}};
    for (const auto& c : cases) {
        TFlexWallFS fs = UnitFactors();
        fs.PassiveFS = c.PassiveFS;
        fs.ActiveLF = c.ActiveLF;
        const TPileWall w = Wall(DrySite(), fs);
        const double atRest = 0.5 * c.ActiveLF * 600.0;
        const double e = 1e-9;
        SCOPED_TRACE(testing::Message() << "FS " << c.PassiveFS << " LF " << c.ActiveLF);
        // Retained side: moving towards the excavation (active) or back into the soil (passive).
        EXPECT_NEAR(w.ActivePressure(5.0, e, TWallSide::WSUpstream), atRest, 1e-3);
        EXPECT_NEAR(w.PassivePressure(5.0, -e, TWallSide::WSUpstream), atRest, 1e-3);
        // Excavation side: pushed into (passive) or left behind (active).
        EXPECT_NEAR(w.PassivePressure(15.0, e, TWallSide::WSDownStream), atRest, 1e-3);
        EXPECT_NEAR(w.ActivePressure(15.0, -e, TWallSide::WSDownStream), atRest, 1e-3);
        // The net pressure below the excavation level has no jump at zero movement.
        EXPECT_NEAR(w.TransverseTotalPressure(15.0, e), w.TransverseTotalPressure(15.0, -e), 2e-3);
        // The limits.
        EXPECT_NEAR(w.PassivePressure(15.0, 10.0, TWallSide::WSDownStream), 600.0 * 3.0 / c.PassiveFS, 1e-2);
        EXPECT_NEAR(w.ActivePressure(5.0, 1.0, TWallSide::WSUpstream), 600.0 / 3.0 * c.ActiveLF, 1e-3);
    }
}

// Water 5 ft below the top on the retained side, none in front: at z = 8 ft
// (above H) at rest 0.5 x 960 + 62.4 x 3 = 667.2 psf; at z = 14 ft
// 0.5 x 1680 + 62.4 x 9 - 0.5 x 480 = 1161.6 psf. A water load factor of 1.5
// makes the water 93.6 pcf. A surcharge 1000 psf x 10 ft at 1 ft adds
// 10000 / (11 + 4) = 666.67 psf of overburden at z = 8 ft (x Ko).
TEST_F(WallPressureTest, WaterAndSurchargeInTheNetPressure) {
    TPileWallSite site = DrySite();
    site.UpstreamWaterDepth = 5.0;
    const TPileWall w = Wall(site);
    EXPECT_NEAR(w.TransverseTotalPressure(8.0, 0.0), 667.2, 1e-3);
    EXPECT_NEAR(w.TransverseTotalPressure(14.0, 0.0), 1161.6, 1e-3);
    TFlexWallFS fs = UnitFactors();
    fs.WaterLF = 1.5;
    EXPECT_NEAR(Wall(site, fs).TransverseTotalPressure(8.0, 0.0), 480.0 + 93.6 * 3.0, 1e-3);

    TPileWallSite loaded = DrySite();
    loaded.Surcharges.push_back(TSurfacePressure{1000.0, 10.0, 1.0});
    EXPECT_NEAR(Wall(loaded).TransverseTotalPressure(8.0, 0.0), 0.5 * (960.0 + 10000.0 / 15.0), 1e-3);
}

// A friction angle of exactly 45 degrees is used as 50: fully active
// pressure at z = 5 ft is 600 Ka(50) = 79.48 psf.
TEST(PileWallLayers, FortyFiveDegreesIsTakenAsFifty) {
    walltest::SetSandProfile(0, 120.0, 45.0, 100.0);
    TAnchorArray none;
    const TPileWall w = SolveWall(DrySite(), 10.0, 10.0, kPZ27Ix, none, false, UnitFactors(), 20).Wall;
    EXPECT_NEAR(w.ActivePressure(5.0, 1.0, TWallSide::WSUpstream), 600.0 * 0.13247433, 1e-3);
}

// An undrained clay layer takes its drained angle from the granular
// correlation of a drained copy (N1,60 = 20), and the profile is left exactly
// as it was: flags, angles and cohesions.
TEST(PileWallLayers, FineLayerUsesItsDrainedAngleAndStaysAsItWas) {
    walltest::SetSandProfile(0, 120.0, 32.0, 100.0);
    Layers[1].MaterialType = TMaterial::Clay;
    Layers[1].Drained = false;
    Layers[1].FrictionAngle = 0.0;
    Layers[1].cohesion = 1500.0;
    const std::vector<TLayer> before = Layers;
    TAnchorArray none;
    const TPileWall w = SolveWall(DrySite(), 10.0, 10.0, kPZ27Ix, none, false, UnitFactors(), 20).Wall;
    EXPECT_EQ(Layers, before);
    TLayer drained = before[1];
    drained.Drained = true;
    ComputeLayerStrength(FinesConservatism, GranularStrengthSource, FinesStrengthSource, drained);
    ASSERT_GT(drained.FrictionAngle, 0.0);
    EXPECT_NEAR(w.ActivePressure(5.0, 0.0, TWallSide::WSUpstream), 600.0 * TPileWall::Ko(drained.FrictionAngle), 1e-6);
}

// The element matrix: bending 2EI/L^3 [6, 3L, -6, 3L; 2L^2, -3L, L^2; 6, -3L;
// 2L^2] plus the consistent foundation KL/420 [156, 22L, 54, -13L; 4L^2, 13L,
// -3L^2; 156, -22L; 4L^2]; E = 2, I = 3, L = 1.5, K = 7: c = 3.5556, e = 0.025.
TEST(PileWallBeam, ElementMatrix) {
    Mat4x4 m{};
    TPileWall::ElementStiffness(2.0, 3.0, 1.5, 7.0, 0.0, m);
    const double c = 2.0 * 2.0 * 3.0 / (1.5 * 1.5 * 1.5), e = 7.0 * 1.5 / 420.0, L = 1.5;
    const double expected[4][4] = {
        {6 * c + 156 * e, 3 * c * L + 22 * e * L, -6 * c + 54 * e, 3 * c * L - 13 * e * L},
        {3 * c * L + 22 * e * L, 2 * c * L * L + 4 * e * L * L, -3 * c * L + 13 * e * L, c * L * L - 3 * e * L * L},
        {-6 * c + 54 * e, -3 * c * L + 13 * e * L, 6 * c + 156 * e, -3 * c * L - 22 * e * L},
        {3 * c * L - 13 * e * L, c * L * L - 3 * e * L * L, -3 * c * L - 22 * e * L, 2 * c * L * L + 4 * e * L * L}};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(m[r][k], expected[r][k], 1e-12) << r << "," << k;
    EXPECT_NEAR(m[0][0], 12.0 * 2.0 * 3.0 / (1.5 * 1.5 * 1.5) + 3.9, 1e-12);  // 12EI/L^3 + 156 KL/420
}

// A long beam on Winkler springs with a load P at its free end (Hetenyi):
// beta = (k / 4EI)^(1/4), end deflection 2 P beta / k, end rotation
// -2 P beta^2 / k. EI = 1e6, k = 1e4, P = 1000: beta = 0.2236068, y0 =
// 0.0447214, theta0 = -0.01. The beam is 40 ft long (beta L = 8.9, so its far
// end barely moves: about 2 y0 e^(-beta L)), 400 elements of the wall's
// element matrix solved by the banded solver.
TEST(PileWallBeam, CantileverOnWinklerSpringsAgainstClosedForm) {
    const int ne = 400;
    const double EI = 1e6, k = 1e4, P = 1000.0, L = 40.0 / ne;
    Array2D A(2 * ne + 3, DArray(5, 0.0));
    Mat4x4 em{};
    TPileWall::ElementStiffness(EI, 1.0, L, k, 0.0, em);
    for (int i = 1; i <= ne; ++i)
        for (int a = 0; a < 4; ++a)
            for (int b = a; b < 4; ++b) A[2 * i - 1 + a][1 + b - a] += em[a][b];
    DArray B(2 * ne + 3, 0.0);
    B[1] = P;
    SolveBandedSystem(A, B, 1, 2 * ne + 2, 4);
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    EXPECT_NEAR(B[1], 2.0 * P * beta / k, 1e-4 * 2.0 * P * beta / k);
    // The rotation's sign follows the element's convention (rotation = -dy/dz).
    EXPECT_NEAR(std::fabs(B[2]), 2.0 * P * beta * beta / k, 1e-4 * 2.0 * P * beta * beta / k);
    EXPECT_LT(std::fabs(B[2 * ne + 1]), 1e-3 * B[1]);
}

// A cantilever of one element fixed at its lower node: tip deflection PL^3/3EI.
TEST(PileWallBeam, CantileverWithoutSprings) {
    const double EI = 2e5, L = 10.0, P = 300.0;
    Mat4x4 em{};
    TPileWall::ElementStiffness(EI, 1.0, L, 0.0, 0.0, em);
    Array2D A(5, DArray(5, 0.0));
    for (int a = 0; a < 2; ++a)
        for (int b = a; b < 2; ++b) A[1 + a][1 + b - a] += em[a][b];
    DArray B = {0.0, P, 0.0};
    SolveBandedSystem(A, B, 1, 2, 2);
    EXPECT_NEAR(B[1], P * L * L * L / (3.0 * EI), 1e-12);
}

// A cantilever wall H = 15 ft, D = 25 ft of PZ27 in dry sand (120 pcf, 32
// degrees): it converges, the top moves towards the excavation, the shear and
// moment vanish towards the free toe and the pressures balance (no anchor).
// Above the excavation the wall has moved enough for full active pressure:
// at z = 7.4667 ft (node 113) Ka(32) x 120 x 7.4667 = 275.30 psf. The shear at the excavation
// level is the pressure integrated above it.
class SolvedWallTest : public ::testing::Test {
protected:
    void SetUp() override { walltest::SetDefaultSandUS(); }
};

TEST_F(SolvedWallTest, CantileverInUniformSand) {
    TAnchorArray none;
    const TSolved s = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, none, false);
    ASSERT_TRUE(s.Converged);
    const TPileWall& w = s.Wall;
    EXPECT_GT(w.Defl[1], 0.0);
    EXPECT_DOUBLE_EQ(w.MaxDeflection(), w.Defl[1]);
    const int toe = w.NE() + 1;
    EXPECT_LT(std::fabs(w.Mp[toe - 2]), 0.01 * MaxAbs(w.Mp));
    // The shear near the toe is no more than the pressure can build over
    // the last three elements.
    EXPECT_LT(std::fabs(w.Vp[toe - 2]), 3.0 * w.DL[1] * MaxAbs(w.Pr));
    const double total = PressureIntegral(w, 1, toe);
    double magnitude = 0.0;
    for (int i = 1; i < toe; ++i) magnitude += std::fabs(w.Pr[i]) * w.DL[1];
    EXPECT_LT(std::fabs(total), 0.01 * magnitude);
    const int mid = w.NodeAtDepth(7.5);  // node 113 at 7.4667 ft
    EXPECT_NEAR(w.Pr[mid], 0.30725852 * 120.0 * (mid - 1) * w.DL[1], 0.05);
    const int excavation = w.NodeAtDepth(15.0);
    EXPECT_NEAR(w.Vp[excavation], PressureIntegral(w, 1, excavation), 0.01 * std::fabs(w.Vp[excavation]));
    // Above the excavation the wall is a cantilever loaded by the pressures
    // alone: its moment there is the pressures' moment about that level
    // (M' = -V, so M(H) = -integral of p (H - z) dz). The wall has moved far
    // enough for the full active pressure there, so this is Ka gamma H^3 / 6
    // = 0.30725852 x 120 x 15^3 / 6 = 20 740 lb-ft/ft. The free wall as a
    // whole carries no moment about its top.
    const double above = PressureMoment(w, 1, excavation, 15.0);
    EXPECT_NEAR(w.Mp[excavation], above, 0.01 * std::fabs(above));
    EXPECT_NEAR(w.Mp[excavation], -0.30725852 * 120.0 * 15.0 * 15.0 * 15.0 / 6.0, 0.01 * 20740.0);
    double leverMagnitude = 0.0;
    for (int i = 1; i < toe; ++i) leverMagnitude += std::fabs(w.Pr[i]) * (i - 1) * w.DL[1] * w.DL[1];
    EXPECT_LT(std::fabs(PressureMoment(w, 1, toe, 0.0)), 0.01 * leverMagnitude);
}

// A stiffer section deflects less; a deeper excavation deflects more.
TEST_F(SolvedWallTest, DeflectionFollowsStiffnessAndExcavation) {
    TAnchorArray none;
    const TSolved base = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, none, false);
    const TSolved stiff = SolveWall(DrySite(), 15.0, 25.0, 490.8 / 20736.0, none, false);  // PZ40
    const TSolved deep = SolveWall(DrySite(), 17.0, 25.0, kPZ27Ix, none, false);
    ASSERT_TRUE(base.Converged && stiff.Converged && deep.Converged);
    EXPECT_LT(stiff.Wall.Defl[1], base.Wall.Defl[1]);
    EXPECT_GT(deep.Wall.Defl[1], base.Wall.Defl[1]);
}

// One spring anchor (10 kips prestress, 20 degrees, 10 ft spacing, 1 in bar,
// 40 ft) at 7.5 ft: the shear drops across its node by its pull per foot of
// wall, cos(a) F / s + k x movement, corrected by the pressure over the
// span of the difference; the anchor's movement is the wall's deflection there.
TEST_F(SolvedWallTest, ShearJumpsByTheAnchorForce) {
    const double a = DegreesToRadians(20.0);
    TAnchorArray anchors = {TAnchor(false, a, a, 10000.0, 10000.0, 0.0, 7.5, 10.0, 1.0, 40.0, 0)};
    const TSolved s = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, anchors, false);
    ASSERT_TRUE(s.Converged);
    const TPileWall& w = s.Wall;
    const TAnchor& anchor = anchors[0];
    const int n = anchor.fDOF;
    EXPECT_EQ(n, 113);  // 7.5 / (40 / 600) = 112.5, to even 112, node 113
    EXPECT_DOUBLE_EQ(anchor.fMovement, w.Defl[n]);
    const double pull = std::cos(a) * anchor.fForce / anchor.fHSpacing + anchor.fStiffness * anchor.fMovement;
    const double jump = w.Vp[n + 3] - w.Vp[n - 3];
    EXPECT_NEAR(jump, -pull + PressureIntegral(w, n - 3, n + 3), 0.01 * pull);
    // The wall as a whole: the net pressure balances the anchor's pull, and
    // its moment about the top the pull's moment at the anchor's node.
    const int toe = w.NE() + 1;
    EXPECT_NEAR(PressureIntegral(w, 1, toe), pull, 0.01 * pull);
    const double arm = (n - 1) * w.DL[1];
    EXPECT_NEAR(PressureMoment(w, 1, toe, 0.0), pull * arm, 0.01 * pull * arm);
    // Nothing holds the toe: shear and moment come back to zero there.
    EXPECT_LT(std::fabs(w.Mp[toe - 2]), 0.01 * MaxAbs(w.Mp));
    EXPECT_LT(std::fabs(w.Vp[toe - 2]), 3.0 * w.DL[1] * MaxAbs(w.Pr));
    // The bar: EA/L = pi (1/12)^2 / 4 x 4.176e9 / 40 = 569,413.7 lb/ft. A
    // head movement d stretches it by d cos 20, so its axial force is
    // F = 10,000 + 569,413.7 x 0.939693 d, and the wall feels cos 20 F / 10
    // per foot: the spring's horizontal stiffness is 569,413.7 x cos^2 20 /
    // 10 = 0.883022 x 56,941.37 = 50,280.5 lb/ft per ft.
    EXPECT_NEAR(anchor.AxialStiffness(), 569413.7, 0.1);
    EXPECT_NEAR(anchor.fStiffness, 50280.5, 0.1);
    const double axial = 10000.0 + 569413.7 * 0.93969262 * anchor.fMovement;
    EXPECT_NEAR(anchor.ResultingForce(), axial, 1e-6 * axial);
    EXPECT_NEAR(0.93969262 * anchor.ResultingForce() / 10.0, pull, 1e-6 * pull);
    EXPECT_NEAR(anchor.HorizontalPull(), pull, 1e-9 * pull);
}

// One brace of 0.5 in at 7.5 ft: the wall's deflection there is the brace's
// movement, and its reaction (per foot times the spacing), the jump of the
// beam's own shear at the brace's node, carries the net pressure on the
// wall.
TEST_F(SolvedWallTest, BracedWallWithFixedDisplacement) {
    const double a = DegreesToRadians(20.0);
    const double movement = 0.5 / 12.0;
    TAnchorArray braces = {TAnchor(true, a, a, 0.0, 0.0, movement, 7.5, 10.0, 1.0, 40.0, 0)};
    const TSolved s = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, braces, true);
    ASSERT_TRUE(s.Converged);
    const TPileWall& w = s.Wall;
    EXPECT_NEAR(w.Defl[braces[0].fDOF], movement, 1e-12);
    const double reaction = PressureIntegral(w, 1, w.NE() + 1) * braces[0].fHSpacing;
    EXPECT_GT(braces[0].fForce, 0.0);
    EXPECT_NEAR(braces[0].fForce, reaction, 0.005 * reaction);
    EXPECT_DOUBLE_EQ(braces[0].fMaxForce, braces[0].fForce);
    EXPECT_DOUBLE_EQ(braces[0].ResultingForce(), braces[0].fForce);
}

// A spring anchor with a negative prestress never converges (1000
// iterations); a wall far too weak for its height ends at once when its top
// moves more than its length.
TEST_F(SolvedWallTest, NonConvergence) {
    const double a = DegreesToRadians(20.0);
    TAnchorArray negative = {TAnchor(false, a, a, -10000.0, -10000.0, 0.0, 7.5, 10.0, 1.0, 40.0, 0)};
    const TSolved n = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, negative, false);
    EXPECT_FALSE(n.Converged);
    EXPECT_EQ(n.Wall.Iterations, 1000);

    TAnchorArray none;
    const TSolved weak = SolveWall(DrySite(), 30.0, 3.0, kPZ27Ix * 1e-3, none, false);
    EXPECT_FALSE(weak.Converged);
    EXPECT_LT(weak.Wall.Iterations, 1000);
    for (double v : weak.Wall.Defl) EXPECT_TRUE(std::isfinite(v));
}

// Anchors act at the node nearest their depth; a depth outside the wall is refused.
TEST_F(SolvedWallTest, AnchorNodesAndDepths) {
    TAnchorArray none;
    const TSolved s = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, none, false);
    const TPileWall& w = s.Wall;
    EXPECT_EQ(w.NodeAtDepth(0.0), 1);
    EXPECT_EQ(w.NodeAtDepth(0.03), 1);       // less than half an element (0.0333 ft)
    EXPECT_EQ(w.NodeAtDepth(0.04), 2);
    EXPECT_EQ(w.NodeAtDepth(40.0), 601);
    const double a = DegreesToRadians(20.0);
    for (double depth : {-0.1, 40.5}) {
        TAnchorArray bad = {TAnchor(false, a, a, 10000.0, 10000.0, 0.0, depth, 10.0, 1.0, 40.0, 0)};
        EXPECT_THROW(SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, bad, false), EProgramError);
    }
    EXPECT_THROW(TAnchor(false, a, a, 1.0, 1.0, 0.0, 1.0, 0.0, 1.0, 40.0, 0), EProgramError);
    EXPECT_THROW(TAnchor(false, a, a, 1.0, 1.0, 0.0, 1.0, 10.0, 1.0, 0.0, 0), EProgramError);
}

// The allowable moment: a wall whose largest |moment| equals it does not
// exceed it; one a little below does.
TEST_F(SolvedWallTest, MomentCheckAgainstTheAllowable) {
    TAnchorArray none;
    const TSolved s = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, none, false);
    TPileWallSite site = DrySite();
    site.AllowableMoment = MaxAbs(s.Wall.Mp) / 1000.0;
    EXPECT_FALSE(SolveWall(site, 15.0, 25.0, kPZ27Ix, none, false).Wall.MomentExceeded);
    site.AllowableMoment *= 0.999;
    EXPECT_TRUE(SolveWall(site, 15.0, 25.0, kPZ27Ix, none, false).Wall.MomentExceeded);
}

// A solve reads its site only and writes no global state: the page state's
// water depths take no part, and the moment flag stays as it was (the design
// run's commit writes it).
TEST_F(SolvedWallTest, ASolveReadsItsSiteAndWritesNoGlobalState) {
    UpstreamWaterDepth = DownstreamWaterDepth = 0.0;
    WallMomentExceeded = false;
    TAnchorArray none;
    const TSolved dry = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, none, false);
    EXPECT_TRUE(dry.Converged);
    // The dry site allows any moment (1e30 k-ft).
    EXPECT_FALSE(dry.Wall.MomentExceeded);
    EXPECT_FALSE(WallMomentExceeded);
    EXPECT_DOUBLE_EQ(dry.Wall.FY(), 36000.0 * 144.0);
    // The site's own allowable moment decides.
    TPileWallSite site = DrySite();
    site.AllowableMoment = 1e-9;
    EXPECT_TRUE(SolveWall(site, 15.0, 25.0, kPZ27Ix, none, false).Wall.MomentExceeded);
    EXPECT_FALSE(WallMomentExceeded);
}

// The at-rest thrust on the retained height (15 ft, Ko(32) x 120 pcf):
// T = Ko gamma H^2 / 2 = 6345.1 lb/ft at 2H/3 = 10 ft for one anchor. Two
// anchors share it equally; the first takes the strips down to H / sqrt 2 =
// 10.607 ft with its centroid at 2/3 of that, 7.071 ft.
TEST_F(SolvedWallTest, AnchorSharesOfTheThrust) {
    TAnchorArray none;
    const TSolved s = SolveWall(DrySite(), 15.0, 25.0, kPZ27Ix, none, false);
    DArray forces, positions;
    s.Wall.OptimizeAnchors(1, forces, positions);
    const double T = 0.47008074 * 120.0 * 15.0 * 15.0 / 2.0;
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_NEAR(forces[0], T, 1e-3 * T);
    EXPECT_NEAR(positions[0], 10.0, 1e-3);
    s.Wall.OptimizeAnchors(2, forces, positions);
    ASSERT_EQ(forces.size(), 2u);
    EXPECT_NEAR(forces[0], T / 2.0, 1e-3 * T);
    EXPECT_DOUBLE_EQ(forces[1], forces[0]);
    EXPECT_NEAR(positions[0], 7.071, 0.03);
    s.Wall.OptimizeAnchors(5, forces, positions);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}
