// The lateral pile engine: the beam on a linear (Winkler) foundation against
// the closed-form solution of a long elastic beam on an elastic foundation,
// the soft-clay and sand p-y curves at hand-computed points in both unit
// systems, the top conditions, a pile that fails and the refused inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "piles/TransversePileCapacity.h"
#include "piles/ui/PileRunInputs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One uniform layer from the surface to Bottom, no water table.
void SetLayer(uint8_t units, TMaterial material, bool drained, double bottom, double unitWeight, double cohesion,
              double phi) {
    SetGlobalsToLoadValues();
    UnitSystem = units;
    Layers.assign(2, TLayer{});
    LayerCount = 1;
    TLayer& l = Layers[1];
    l.bLayerDefined = true;
    l.MaterialType = material;
    l.Drained = drained;
    l.StartDepth = 0.0;
    l.EndDepth = bottom;
    l.Length = bottom;
    l.AverageDepth = bottom / 2.0;
    l.UnitWeight = unitWeight;
    l.TotalUnitWeight = unitWeight;
    l.cohesion = cohesion;
    l.FrictionAngle = phi;
    LayerGeometryDefined = true;
    WaterTableDefined = false;
}

TTransversePileSection Circle(double B) {
    TTransversePileSection s;
    s.Shape = TPileShape::Cylindrical;
    s.Width = B;
    s.Area = kPi * B * B / 4.0;
    return s;
}

// A linear spring of modulus k: p = k y.
TPYLaw Winkler(double k) {
    return [k](double, double, double y) { return k * y; };
}

struct TTopCase {
    const char* Name;
    double H, M;
    bool FixedDeflection;
    double Deflection;
    bool FixedRotation;
    double Rotation;
};

// A long steel pile, B = 1 ft, on a Winkler foundation k = 5e5 psf:
//   E I = 4.176e9 x pi/64 = 4.176e9 x 0.04908739 = 2.049890e8 lb ft^2
//   beta = (k / 4EI)^(1/4) = (5e5 / 8.199560e8)^(1/4) = 0.1571437 1/ft; beta L = 9.43 for L = 60 ft.
// With y = e^(-beta x)(A cos beta x + B sin beta x) and the top conditions
// E I y'''(0) = H, -E I y''(0) = M (so that Mp = -E I y'' and Vp = E I y'''):
//   free head:      A = 2 H beta / k - 2 M beta^2 / k, B = 2 M beta^2 / k;
//   fixed rotation: y'(0) = beta (B - A) = theta, A + B = 2 H beta / k.
class WinklerPileTest : public ::testing::TestWithParam<TTopCase> {
protected:
    void SetUp() override { SetLayer(0, TMaterial::Sand, true, 100.0, 120.0, 0.0, 30.0); }
    void TearDown() override { SetGlobalsToLoadValues(); }
    static constexpr double E = 4.176e9;
    static constexpr double k = 5.0e5;
    static constexpr double L = 60.0;
};

TEST_P(WinklerPileTest, MatchesTheClosedFormOfALongBeamOnAnElasticFoundation) {
    const TTopCase& c = GetParam();
    const double EI = E * kPi / 64.0;
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    EXPECT_NEAR(beta, 0.1571437, 1e-6);
    double A = 0.0, B = 0.0;
    double H = c.H;
    if (c.FixedDeflection && !c.FixedRotation) {
        // Deflection held, moment given: A = y0, B = 2 M beta^2 / k.
        B = 2.0 * c.M * beta * beta / k;
        A = c.Deflection;
        H = (A + B) * k / (2.0 * beta);  // the shear that holds it
    } else if (c.FixedRotation) {
        // A + B = 2 H beta / k, B - A = theta / beta.
        A = 0.5 * (2.0 * H * beta / k - c.Rotation / beta);
        B = 0.5 * (2.0 * H * beta / k + c.Rotation / beta);
    } else {
        B = 2.0 * c.M * beta * beta / k;
        A = 2.0 * H * beta / k - B;
    }
    auto y = [&](double x) { return std::exp(-beta * x) * (A * std::cos(beta * x) + B * std::sin(beta * x)); };
    // M = -E I y'' = -2 E I beta^2 e^(-beta x) (A sin - B cos).
    auto m = [&](double x) {
        return -2.0 * EI * beta * beta * std::exp(-beta * x) * (A * std::sin(beta * x) - B * std::cos(beta * x));
    };
    bool converged = false;
    TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, L, 0.0, 50000.0 * 144, E, 1.0, 0.0, c.H,
                         c.M, c.Deflection, c.Rotation, c.FixedDeflection, c.FixedRotation, converged, Circle(1.0), CurrentSoilProfile(),
                         Winkler(k));
    ASSERT_TRUE(converged);
    EXPECT_EQ(pile.Iterations(), 2);  // the second solution repeats the first
    EXPECT_NEAR(pile.Defl[1], y(0.0), 0.01 * std::abs(y(0.0)));
    const double mmax = std::max(std::abs(m(0.0)), std::abs(m(kPi / (4.0 * beta))));
    for (int node : {11, 51, 101, 201}) {  // 1, 5, 10 and 20 ft below the top
        const double x = (node - 1) * L / 600.0;
        EXPECT_NEAR(pile.Defl[node], y(x), 0.01 * std::abs(y(0.0))) << "node " << node;
        EXPECT_NEAR(pile.Mp[node], m(x), 0.01 * mmax) << "node " << node;
    }
    EXPECT_NEAR(pile.Mp[1], m(0.0), 0.01 * mmax + 1e-9);
    EXPECT_NEAR(pile.Vp[1], H, 0.01 * std::abs(H));
    EXPECT_DOUBLE_EQ(pile.VpTop(), pile.Vp[1]);
    EXPECT_NEAR(pile.pr[51], k * y(5.0), 0.01 * k * std::abs(y(0.0)));
    EXPECT_DOUBLE_EQ(pile.Kr[51], k);
    EXPECT_DOUBLE_EQ(pile.Mp[601], 0.0);
    EXPECT_DOUBLE_EQ(pile.Vp[601], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    TopConditions, WinklerPileTest,
    ::testing::Values(
        // Free head, H = 20 kips: y0 = 2 H beta / k = 2 x 20000 x 0.1571437 / 5e5 = 0.01257150 ft;
        // largest moment 0.3224 H / beta = 41,033 lb ft at beta x = pi/4 (x = 5.0 ft).
        TTopCase{"FreeHeadH", 20000.0, 0.0, false, 0.0, false, 0.0},
        // Free head, M = 50 k-ft only: y0 = -2 M beta^2 / k = -0.004938 ft.
        TTopCase{"FreeHeadM", 0.0, 50000.0, false, 0.0, false, 0.0},
        // Fixed head: y0 = H beta / k = 0.00628575 ft; fixing moment H / (2 beta) = 63,636 lb ft.
        TTopCase{"FixedHead", 20000.0, 0.0, false, 0.0, true, 0.0},
        // Top rotation held at -0.001 rad: y0 = H beta / k + 0.001 / (2 beta) = 0.00628575 + 0.00318180.
        TTopCase{"PrescribedRotation", 20000.0, 0.0, false, 0.0, true, -0.001},
        // Top deflection held at 0.01 ft with no moment: H = k y0 / (2 beta) = 15,910 lb.
        TTopCase{"PrescribedDeflection", 99999.0, 0.0, true, 0.01, false, 0.0}),
    [](const ::testing::TestParamInfo<TTopCase>& param) { return std::string(param.param.Name); });

TEST(TransversePileTest, FixedHeadValuesByHand) {
    // The fixed-head numbers of the table above written out: y0 = 0.00628575 ft,
    // Mp[1] = H / (2 beta) = 20000 / 0.3142874 = 63,636 lb ft.
    SetLayer(0, TMaterial::Sand, true, 100.0, 120.0, 0.0, 30.0);
    bool converged = false;
    TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, 60.0, 0.0, 0.0, 4.176e9, 1.0, 0.0,
                         20000.0, 0.0, 0.0, 0.0, false, true, converged, Circle(1.0), CurrentSoilProfile(), Winkler(5.0e5));
    ASSERT_TRUE(converged);
    EXPECT_NEAR(pile.Defl[1], 0.00628575, 0.01 * 0.00628575);
    EXPECT_NEAR(pile.Rot[1], 0.0, 1e-12);
    EXPECT_NEAR(pile.Mp[1], 63636.0, 0.01 * 63636.0);
    SetGlobalsToLoadValues();
}

TEST(TransversePileTest, AxialCompressionSoftensTheBeamOnAnElasticFoundation) {
    // The long pile of the table above (E I = 2.049890e8 lb ft^2, k = 5e5 psf) under H = 20 kips and
    // an axial compression P = 5000 kips (a quarter of the critical 2 sqrt(k E I) = 20,245 kips).
    // E I y'''' + P y'' + k y = 0 gives y = e^(-a x)(A cos b x + B sin b x) with
    //   a^2 = (sqrt(k/EI) - P/(2 EI)) / 2, b^2 = (sqrt(k/EI) + P/(2 EI)) / 2,
    // and at the free top y''(0) = 0 and E I y'''(0) + P y'(0) = H (the shear with the axial share):
    //   (a^2 - b^2) A - 2 a b B = 0,
    //   with y'(0) = C1 = -a A + b B, C2 = -b A - a B: E I b (-a C2 - b C1) + P C1 = H.
    SetLayer(0, TMaterial::Sand, true, 100.0, 120.0, 0.0, 30.0);
    const double EI = 4.176e9 * kPi / 64.0, k = 5.0e5, P = 5.0e6, H = 20000.0;
    const double a = std::sqrt((std::sqrt(k / EI) - P / (2.0 * EI)) / 2.0);
    const double b = std::sqrt((std::sqrt(k / EI) + P / (2.0 * EI)) / 2.0);
    // Eq. 1 gives B = (a^2 - b^2) A / (2 a b); put it into eq. 2, which is linear in A.
    const double rB = (a * a - b * b) / (2.0 * a * b);
    const double c1 = -a + b * rB, c2 = -b - a * rB;
    const double A = H / (EI * b * (-a * c2 - b * c1) + P * c1);
    bool converged = false;
    TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, 60.0, 0.0, 0.0, 4.176e9, 1.0, P, H, 0.0,
                         0.0, 0.0, false, false, converged, Circle(1.0), CurrentSoilProfile(), Winkler(k));
    ASSERT_TRUE(converged);
    EXPECT_GT(A, 0.0125715);  // more than without the compression (2 H beta / k)
    EXPECT_NEAR(pile.Defl[1], A, 0.01 * A);
    EXPECT_NEAR(pile.Defl[51], std::exp(-a * 5.0) * (A * std::cos(b * 5.0) + rB * A * std::sin(b * 5.0)), 0.01 * A);
    EXPECT_NEAR(pile.Vp[1], H, 1e-9);
    SetGlobalsToLoadValues();
}

TEST(TransversePileTest, SectionOfThePilePage) {
    // The pile page's section as the page hands it to the engine: here an HP section of the table.
    SetLayer(0, TMaterial::Clay, false, 50.0, 110.0, 1000.0, 0.0);
    THPPile section;
    section.Ix = 904.0;
    section.Iy = 326.0;
    HPPiles = {THPPile{}, section};
    SelectedHPPile = 1;
    PileShape = TPileShape::HP;
    PileWidth = 14.0 / 12.0;
    bool converged = false;
    TTransversePile pile(100, TPileMaterial::Steel, TTransverseDirection::Y, 20.0, 0.0, 0.0, 4.176e9, 1.0, 0.0,
                         1000.0, 0.0, 0.0, 0.0, false, false, converged, TransversePileSectionFromProgramState(),
                         CurrentSoilProfile());
    EXPECT_DOUBLE_EQ(pile.Iy[1], 326.0 / 20736.0);
    EXPECT_DOUBLE_EQ(pile.Bp[1], 14.0 / 12.0);
    SelectedHPPile = -1;  // none chosen: refused
    EXPECT_THROW(TransversePileSectionFromProgramState(), EProgramError);
    SetGlobalsToLoadValues();
}

// --- p-y curves -------------------------------------------------------------------

TEST(TransversePileCurvesTest, SoftClayUSCustomary) {
    // Clay c = 500 psf, 110 pcf, pile B = 1 ft with its top at the surface, z = 5 ft:
    //   pu = min(9 c B, B c (3 + 550/500 + 0.5 x 5/1)) = min(4500, 3300) = 3300 lb/ft
    //   eps50 = 0.36658012 x 500^-0.53590963 = 0.0131149; y50 = 2.5 x 0.0131149 x 1 = 0.0327872 ft
    //   p/pu = r(s), r = 684 s / (1 + (684 s / 14.1195)^0.13762)^7.26645:
    //   r(1) = 0.494126, r(2) = 0.633543, r(4) = 0.800210 (Matlock 0.5 s^(1/3): 0.5, 0.630, 0.794),
    //   r(8) = 0.996140 (p = 3287.262), and p = pu from about s = 8.1 on.
    SetLayer(0, TMaterial::Clay, false, 50.0, 110.0, 500.0, 0.0);
    bool converged = false;
    TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, 20.0, 0.0, 0.0, 4.176e9, 1.0, 0.0, 0.0,
                         0.0, 0.0, 0.0, false, false, converged, Circle(1.0), CurrentSoilProfile());
    EXPECT_NEAR(pile.pult(5.0, 1.0), 3300.0, 1e-9);
    EXPECT_NEAR(pile.pult(40.0, 1.0), 4500.0, 1e-9);  // 9 c B governs deep down
    EXPECT_NEAR(pile.epsilon50(5.0), 0.0131149, 1e-7);
    const double y50 = 0.0327872;
    const struct {
        double s, expected;
    } points[] = {{1.0, 1630.615}, {2.0, 2090.691}, {4.0, 2640.692}, {10.0, 3300.0}};
    for (const auto& p : points) {
        EXPECT_NEAR(pile.TransversePressure(5.0, 1.0, p.s * y50), p.expected, 0.01) << "s = " << p.s;
        // Within 4 % of Matlock's curve 0.5 s^(1/3) up to the plateau.
        const double matlock = 3300.0 * std::min(0.5 * std::cbrt(p.s), 1.0);
        EXPECT_NEAR(pile.TransversePressure(5.0, 1.0, p.s * y50), matlock, 0.04 * matlock);
    }
    EXPECT_NEAR(pile.TransversePressure(5.0, 1.0, 8.0 * y50), 3287.262, 0.01);
    EXPECT_DOUBLE_EQ(pile.TransversePressure(5.0, 1.0, 8.2 * y50), 3300.0);
    EXPECT_DOUBLE_EQ(pile.TransversePressure(5.0, 1.0, 0.0), 0.0);
    // With a p-multiplier the plateau drops in proportion.
    TTransversePile group(600, TPileMaterial::Steel, TTransverseDirection::X, 20.0, 0.0, 0.0, 4.176e9, 0.4, 0.0, 0.0,
                          0.0, 0.0, 0.0, false, false, converged, Circle(1.0), CurrentSoilProfile());
    EXPECT_NEAR(group.pult(5.0, 1.0), 0.4 * 3300.0, 1e-9);
    SetGlobalsToLoadValues();
}

TEST(TransversePileCurvesTest, SoftClaySI) {
    // Clay c = 24 kPa, 17.3 kN/m^3, B = 0.3 m, z = 1.5 m: overburden 25.95 kPa,
    //   pu = min(9 x 24 x 0.3, 0.3 x 24 (3 + 25.95/24 + 0.5 x 1.5/0.3)) = min(64.8, 47.385) = 47.385 kN/m
    //   eps50 = 0.07192039 x 24^-0.53590963 = 0.0130974; y50 = 2.5 x 0.0130974 x 0.3 = 0.00982301 m
    //   p(y50) = 0.494126 x 47.385 = 23.4142 kN/m; p(2 y50) = 30.0204 kN/m.
    SetLayer(1, TMaterial::Clay, false, 15.0, 17.3, 24.0, 0.0);
    bool converged = false;
    TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, 6.0, 0.0, 0.0, 2.0e8, 1.0, 0.0, 0.0,
                         0.0, 0.0, 0.0, false, false, converged, Circle(0.3), CurrentSoilProfile());
    EXPECT_NEAR(pile.pult(1.5, 0.3), 47.385, 1e-9);
    EXPECT_NEAR(pile.epsilon50(1.5), 0.0130974, 1e-7);
    EXPECT_NEAR(pile.TransversePressure(1.5, 0.3, 0.00982301), 23.4142, 1e-3);
    EXPECT_NEAR(pile.TransversePressure(1.5, 0.3, 2 * 0.00982301), 30.0204, 1e-3);
    SetGlobalsToLoadValues();
}

TEST(TransversePileCurvesTest, SandUSCustomary) {
    // Sand phi = 35, 120 pcf, no water, B = 1.5 ft, z = 10 ft: overburden 1200 psf,
    //   C1 = 3.009291, C2 = 3.470427, C3 = 54.00014 (API: about 3.0, 3.4, 52)
    //   pu = min((3.009291 x 10 + 3.470427 x 1.5) x 1200, 54.00014 x 1.5 x 1200)
    //      = min(42,358.26, 97,200.3) = 42,358.26 lb/ft
    //   A = max(3 - 0.8 x 10 / 1.5, 0.9) = 0.9
    //   k (phi 35, above water) = 142.72665 lb/in^3 = 246,631.66 pcf
    //   p = A pu tanh(k x y / (A pu)): y = 0.001 ft: 2462.881; 0.01 ft: 21,714.94; 0.1 ft: 38,122.25.
    // At z = 2 ft: pu = min((3.009291 x 2 + 3.470427 x 1.5) x 240, 54 x 1.5 x 240) = 2693.813, A = 1.933333,
    //   p(0.001) = 491.7937, p(0.01) = 3846.012.
    SetLayer(0, TMaterial::Sand, true, 50.0, 120.0, 0.0, 35.0);
    bool converged = false;
    TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, 30.0, 0.0, 0.0, 4.176e9, 1.0, 0.0, 0.0,
                         0.0, 0.0, 0.0, false, false, converged, Circle(1.5), CurrentSoilProfile());
    EXPECT_NEAR(pile.pult(10.0, 1.5), 42358.26, 0.01);
    EXPECT_NEAR(pile.InitialStiffness(10.0), 246631.66, 0.05);
    EXPECT_NEAR(pile.TransversePressure(10.0, 1.5, 0.001), 2462.881, 1e-3);
    EXPECT_NEAR(pile.TransversePressure(10.0, 1.5, 0.01), 21714.94, 0.01);
    EXPECT_NEAR(pile.TransversePressure(10.0, 1.5, 0.1), 38122.25, 0.01);
    EXPECT_NEAR(pile.pult(2.0, 1.5), 2693.813, 1e-3);
    EXPECT_NEAR(pile.TransversePressure(2.0, 1.5, 0.001), 491.7937, 1e-3);
    EXPECT_NEAR(pile.TransversePressure(2.0, 1.5, 0.01), 3846.012, 1e-3);
    // At the pile top there is no overburden: the reaction practically vanishes.
    EXPECT_LT(pile.TransversePressure(0.0, 1.5, 0.01), 1e-6);
    SetGlobalsToLoadValues();
}

TEST(TransversePileCurvesTest, InitialStiffnessLimitsAndWaterTable) {
    // k in lb/in^3 from the fits: phi <= 29: 0.475 p^3 - 37.975 p^2 + 1012 p - 8985.8, so phi 26 -> 3.7
    // (a friction angle of 20 is raised to 26); phi 45 above water 599.9978, below water 300.0005
    // (50 is lowered to 45); SI x 271.447 (lb/in^3 to kN/m^3).
    const struct {
        uint8_t units;
        double phi;
        bool water;
        double expected;
    } cases[] = {{0, 20.0, false, 3.7 * 1728.0},
                 {0, 50.0, false, 599.99779 * 1728.0},
                 {0, 50.0, true, 300.00050 * 1728.0},
                 {1, 35.0, false, 142.72665 * 271.447},
                 {1, 35.0, true, 85.285559 * 271.447}};
    for (const auto& c : cases) {
        SetLayer(c.units, TMaterial::Sand, true, 50.0, c.units == 1 ? 19.0 : 120.0, 0.0, c.phi);
        WaterTableDefined = c.water;
        WaterTableDepth = 1.0;
        bool converged = false;
        TTransversePile pile(100, TPileMaterial::Steel, TTransverseDirection::X, 10.0, 0.0, 0.0, 4.176e9, 1.0, 0.0,
                             0.0, 0.0, 0.0, 0.0, false, false, converged, Circle(1.0), CurrentSoilProfile());
        EXPECT_NEAR(pile.InitialStiffness(5.0), c.expected, 1e-5 * c.expected) << "phi " << c.phi;
    }
    SetGlobalsToLoadValues();
}

// --- solutions on the soil curves ----------------------------------------------------

TEST(TransversePileTest, NoLoadGivesAZeroSolutionAfterOneIteration) {
    // Zero load: the first solution is zero, the change 0. Kr is the secant
    // modulus of the curve at 1e-7: below the top in sand A pu tanh(k x 1e-7 / (A pu)) / 1e-7 = k x.
    SetLayer(0, TMaterial::Sand, true, 50.0, 120.0, 0.0, 35.0);
    bool converged = false;
    TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, 30.0, 0.0, 0.0, 4.176e9, 1.0, 0.0, 0.0,
                         0.0, 0.0, 0.0, false, false, converged, Circle(1.5), CurrentSoilProfile());
    EXPECT_TRUE(converged);
    EXPECT_EQ(pile.Iterations(), 1);
    for (int i = 1; i <= 601; ++i) {
        EXPECT_EQ(pile.Defl[i], 0.0);
        EXPECT_EQ(pile.Mp[i], 0.0);
        EXPECT_EQ(pile.Vp[i], 0.0);
        EXPECT_EQ(pile.pr[i], 0.0);
    }
    EXPECT_NEAR(pile.Kr[201], 246631.66 * 10.0, 0.01 * 246631.66);  // node 201 at 10 ft
    SetGlobalsToLoadValues();
}

TEST(TransversePileTest, SandPileEquilibriumAndDirection) {
    // A converged solution carries the load into the soil: the soil reactions
    // integrate (trapezoidal rule) to the top load, and their moment about the
    // top equals the top moment; the weak axis of an H-pile
    // deflects more than the strong axis.
    SetLayer(0, TMaterial::Sand, true, 80.0, 120.0, 0.0, 34.0);
    TTransversePileSection hp;
    hp.Shape = TPileShape::HP;
    hp.Width = 14.0 / 12.0;
    hp.Area = 26.1 / 144.0;
    hp.HPIx = 904.0;  // HP14x89
    hp.HPIy = 326.0;
    bool convergedX = false, convergedY = false;
    TTransversePile x(600, TPileMaterial::Steel, TTransverseDirection::X, 50.0, 0.0, 0.0, 4.176e9, 1.0, 0.0, 30000.0,
                      20000.0, 0.0, 0.0, false, false, convergedX, hp, CurrentSoilProfile());
    TTransversePile y(600, TPileMaterial::Steel, TTransverseDirection::Y, 50.0, 0.0, 0.0, 4.176e9, 1.0, 0.0, 30000.0,
                      20000.0, 0.0, 0.0, false, false, convergedY, hp, CurrentSoilProfile());
    ASSERT_TRUE(convergedX);
    ASSERT_TRUE(convergedY);
    EXPECT_LT(x.Iterations(), 1000);
    EXPECT_DOUBLE_EQ(x.Ix[1], 904.0 / 20736.0);  // in^4 / 12^4
    EXPECT_DOUBLE_EQ(y.Iy[1], 326.0 / 20736.0);
    EXPECT_DOUBLE_EQ(&y.BendingInertia() == &y.Iy ? 1.0 : 0.0, 1.0);
    EXPECT_GT(y.Defl[1], x.Defl[1]);
    double force = 0.0, moment = 0.0;
    const double d = 50.0 / 600.0;
    for (int i = 1; i <= 600; ++i) {
        force += 0.5 * (x.pr[i] + x.pr[i + 1]) * d;
        moment += 0.5 * (x.pr[i] * (i - 1) * d + x.pr[i + 1] * i * d) * d;
    }
    EXPECT_NEAR(force, 30000.0, 0.01 * 30000.0);
    // With E I y'''' = -p, V = E I y''' and M = -E I y'' (tip free):
    //   integral of p = -[E I y''']_0^L = H,
    //   integral of p x = -[x E I y''']_0^L + [E I y'']_0^L = -E I y''(0) = M.
    EXPECT_NEAR(moment, 20000.0, 0.01 * 20000.0);
    SetGlobalsToLoadValues();
}

TEST(TransversePileTest, ALoadTooLargeFailsToConverge) {
    // A 10 ft pile, B = 1 ft, in soft clay (c = 200 psf) under 200 kips: the
    // soil can give at most 9 c B L = 18 kips, so the top runs away beyond the
    // pile length and the iteration stops there.
    SetLayer(0, TMaterial::Clay, false, 50.0, 100.0, 200.0, 0.0);
    bool converged = true;
    TTransversePile pile(600, TPileMaterial::Steel, TTransverseDirection::X, 10.0, 0.0, 0.0, 4.176e9, 1.0, 0.0,
                         200000.0, 0.0, 0.0, 0.0, false, false, converged, Circle(1.0), CurrentSoilProfile());
    EXPECT_FALSE(converged);
    EXPECT_GT(std::abs(pile.GenDeflNew[1]), 10.0);
    EXPECT_LT(pile.Iterations(), 1000);
    SetGlobalsToLoadValues();
}

TEST(TransversePileTest, SectionWithoutInertiaCarriesNoMoment) {
    // Shape Other: I = 0, so Mp = 0 below the top and the top moment stays.
    SetLayer(0, TMaterial::Clay, false, 50.0, 110.0, 1000.0, 0.0);
    TTransversePileSection s = Circle(1.0);
    s.Shape = TPileShape::Other;
    bool converged = false;
    TTransversePile pile(100, TPileMaterial::Steel, TTransverseDirection::X, 20.0, 0.0, 0.0, 4.176e9, 1.0, 0.0,
                         1000.0, 500.0, 0.0, 0.0, false, false, converged, s, CurrentSoilProfile());
    EXPECT_EQ(pile.Ix[1], 0.0);
    EXPECT_EQ(pile.Mp[1], 500.0);
    for (int i = 2; i <= 101; ++i) EXPECT_EQ(pile.Mp[i], 0.0);
    SetGlobalsToLoadValues();
}

TEST(TransversePileTest, SectionInertiaOfEachShape) {
    // B = 1 ft: circle pi/64 = 0.0490874; square 1/12; pipe with a 0.5 in wall:
    // Di = 1 - 2 x 0.5/12 = 0.916667 ft, Di^4 = 0.706021, pi (1 - 0.706021) / 64 = 0.0144284;
    // SI pipe B = 0.3 m, 10 mm wall: pi (0.0081 - 0.00614656)/64 = 9.58893e-5 m^4;
    // HP14x89 in SI: 904 in^4 / 39.37007874^4 = 904 / 2402509.6 = 3.762732e-4 m^4.
    double ix = 0, iy = 0;
    TTransversePileSection s = Circle(1.0);
    TransversePileSectionInertia(s, 0, ix, iy);
    EXPECT_NEAR(ix, 0.0490874, 1e-7);
    EXPECT_EQ(ix, iy);
    s.Shape = TPileShape::Square;
    TransversePileSectionInertia(s, 0, ix, iy);
    EXPECT_NEAR(ix, 1.0 / 12.0, 1e-12);
    s.Shape = TPileShape::Pipe;
    s.WallThickness = 0.5;
    TransversePileSectionInertia(s, 0, ix, iy);
    EXPECT_NEAR(ix, 0.0144284, 1e-7);
    s.Width = 0.3;
    s.WallThickness = 10.0;
    TransversePileSectionInertia(s, 1, ix, iy);
    EXPECT_NEAR(ix, 9.58893e-5, 1e-10);
    s.WallThickness = 150.0;  // no bore left
    EXPECT_THROW(TransversePileSectionInertia(s, 1, ix, iy), EProgramError);
    s.Shape = TPileShape::HP;
    s.HPIx = 904.0;
    s.HPIy = 326.0;
    TransversePileSectionInertia(s, 1, ix, iy);
    EXPECT_NEAR(ix, 3.762732e-4, 1e-10);
    s.Shape = TPileShape::Helical;
    TransversePileSectionInertia(s, 1, ix, iy);
    EXPECT_EQ(ix, 0.0);
    EXPECT_EQ(iy, 0.0);
}

TEST(TransversePileTest, ElementStiffnessTerms) {
    // E I = 1, L = 2, K = 420, N = 60: c = 2/8 = 0.25, e = 420 x 2 / 420 = 2, f = 60 / 60 = 1.
    //   k11 = 1.5 + 312 - 36 = 277.5; k12 = 1.5 + 88 - 6 = 83.5; k13 = -1.5 + 108 + 36 = 142.5;
    //   k14 = 1.5 - 52 - 6 = -56.5; k22 = 2 + 32 - 16 = 18; k23 = -1.5 + 52 + 6 = 56.5;
    //   k24 = 1 - 24 + 4 = -19; k34 = -1.5 - 88 + 6 = -83.5.
    Mat4x4 k{};
    TTransversePile::ElementStiffness(1.0, 1.0, 2.0, 420.0, 60.0, k);
    EXPECT_DOUBLE_EQ(k[0][0], 277.5);
    EXPECT_DOUBLE_EQ(k[0][1], 83.5);
    EXPECT_DOUBLE_EQ(k[0][2], 142.5);
    EXPECT_DOUBLE_EQ(k[0][3], -56.5);
    EXPECT_DOUBLE_EQ(k[1][1], 18.0);
    EXPECT_DOUBLE_EQ(k[1][2], 56.5);
    EXPECT_DOUBLE_EQ(k[1][3], -19.0);
    EXPECT_DOUBLE_EQ(k[2][2], 277.5);
    EXPECT_DOUBLE_EQ(k[2][3], -83.5);
    EXPECT_DOUBLE_EQ(k[3][3], 18.0);
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) EXPECT_DOUBLE_EQ(k[a][b], k[b][a]);
}

TEST(TransversePileTest, AssembledBandMatrix) {
    // Two elements of length 1 with E I = 1 (square B = 12^(1/4), I = B^4/12 = 1) on a spring of
    // 420 psf: c = 2, e = 1, f = 0, so each element gives
    //   k11 = 12 + 156 = 168, k12 = 6 + 22 = 28, k13 = -12 + 54 = 42, k14 = 6 - 13 = -7,
    //   k22 = 4 + 4 = 8, k23 = -6 + 13 = 7, k24 = 2 - 3 = -1, k33 = 168, k34 = -6 - 22 = -28, k44 = 8;
    // node 2 adds the lower end of element 1 to the upper end of element 2. The held rotation puts
    // 1e25 on the diagonal of row 2.
    SetLayer(0, TMaterial::Sand, true, 50.0, 120.0, 0.0, 30.0);
    TTransversePileSection s;
    s.Shape = TPileShape::Square;
    s.Width = std::pow(12.0, 0.25);
    bool converged = false;
    TTransversePile pile(2, TPileMaterial::Steel, TTransverseDirection::X, 2.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0,
                         0.0, 0.0, false, true, converged, s, CurrentSoilProfile(), Winkler(420.0));
    const DArray G = {0.0, 0.01, 0.0, 0.01, 0.0, 0.01, 0.0};
    const std::vector<std::vector<double>> expected = {
        {168, 28, 42, -7}, {1e25, 7, -1}, {336, 0, 42, -7}, {16, 7, -1}, {168, -28}, {8}};
    // The pile's own arrays (soil terms computed once) and copies of them give the same matrix.
    const DArray B = pile.Bp, I = pile.Ix, L = pile.DL;
    for (bool own : {true, false}) {
        Array2D band;
        pile.AssembleStiffnessMatrix(2, 1.0, own ? pile.Bp : B, own ? pile.Ix : I, own ? pile.DL : L, G, 0.0, band);
        ASSERT_EQ(band.size(), 7u);
        for (std::size_t r = 0; r < expected.size(); ++r)
            for (std::size_t j = 0; j < expected[r].size(); ++j)
                EXPECT_NEAR(band[r + 1][j + 1], expected[r][j], 1e-9 * std::max(1.0, std::abs(expected[r][j])))
                    << "row " << r + 1 << " column " << j + 1;
        EXPECT_DOUBLE_EQ(pile.pr[1], 4.2);
        EXPECT_DOUBLE_EQ(pile.Kr[3], 420.0);
    }
    SetGlobalsToLoadValues();
}

TEST(TransversePileTest, RefusedInputs) {
    bool converged = false;
    auto build = [&](double cohesion, double width, double length, int elements) {
        SetLayer(0, TMaterial::Clay, false, 50.0, 110.0, cohesion, 0.0);
        TTransversePile pile(elements, TPileMaterial::Steel, TTransverseDirection::X, length, 0.0, 0.0, 4.176e9, 1.0,
                             0.0, 1000.0, 0.0, 0.0, 0.0, false, false, converged, Circle(width), CurrentSoilProfile());
    };
    EXPECT_THROW(build(0.0, 1.0, 20.0, 600), EProgramError);   // undrained clay without cohesion
    EXPECT_THROW(build(500.0, 0.0, 20.0, 600), EProgramError); // no width
    EXPECT_THROW(build(500.0, 1.0, 0.0, 600), EProgramError);  // no length
    try {
        build(500.0, 1.0, 20.0, 20000);
        ADD_FAILURE();
    } catch (const EProgramError& e) {
        EXPECT_NE(std::string(e.what()).find("20000"), std::string::npos);
    }
    SetGlobalsToLoadValues();
}

}  // namespace
