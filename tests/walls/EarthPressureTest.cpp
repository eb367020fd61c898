// Earth-pressure routines against textbook coefficients and closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "walls/EarthPressure.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double degrees) { return degrees * kPi / 180.0; }

struct TCoefficientCase {
    double Phi, Beta;  // degrees
    double Ka, Kp;     // published or hand-computed, 4 decimals
};

// Rankine coefficients with the cos(beta) factor, as tabulated for inclined
// backfill (Das, Principles of Foundation Engineering): level ground gives
// tan^2(45 -/+ phi/2); beta = 10 and 20 degrees from
// Ka = cos b (cos b - sqrt(cos^2 b - cos^2 phi)) / (cos b + sqrt(...)), e.g.
// phi 30, beta 10: s = sqrt(0.96985 - 0.75) = 0.46888,
// Ka = 0.98481 x 0.51593 / 1.45369 = 0.3495.
const TCoefficientCase kRankineCases[] = {
    {20, 0, 0.4903, 2.0396}, {25, 0, 0.4059, 2.4639}, {30, 0, 0.3333, 3.0000}, {35, 0, 0.2710, 3.6902},
    {40, 0, 0.2174, 4.5989}, {20, 10, 0.5312, 1.8257}, {25, 10, 0.4309, 2.2506}, {30, 10, 0.3495, 2.7748},
    {35, 10, 0.2818, 3.4422}, {40, 10, 0.2247, 4.3161}, {30, 20, 0.4142, -1}, {40, 20, 0.2504, -1},
    {20, 20, 0.9397, -1},
};

TEST(RankineCoefficients, MatchTheTablesForLevelAndSlopingBackfill) {
    for (const TCoefficientCase& c : kRankineCases) {
        SCOPED_TRACE(testing::Message() << "phi " << c.Phi << " beta " << c.Beta);
        EXPECT_NEAR(RankineKaSloping(Rad(c.Beta), Rad(c.Phi)), c.Ka, 5e-5);
        if (c.Kp > 0) {
            EXPECT_NEAR(RankineKpSloping(Rad(c.Beta), Rad(c.Phi)), c.Kp, 5e-5);
        }
    }
}

TEST(RankineCoefficients, SlopeSteeperThanFrictionGivesOne) {
    EXPECT_EQ(RankineKaSloping(Rad(25), Rad(20)), 1.0);
    EXPECT_EQ(RankineKpSloping(Rad(25), Rad(20)), 1.0);
}

TEST(RankineResultant, LevelCohesionlessIsHalfKaGammaHSquaredWithArmAtAThird) {
    // phi 30: Ka = 1/3; gamma 110 pcf, H 15 ft: P = 0.5 x 110 x 225 / 3 = 4125 lb/ft.
    double M = 0.0;
    const double P = RankineActiveResultantGravity(0.0, Rad(30), 0.0, 110.0, 15.0, M);
    EXPECT_NEAR(P, 4125.0, 1e-6);
    EXPECT_NEAR(M / P, 5.0, 5.0 * 2e-5);
    // Passive, Kp = 3: 0.5 x 110 x 4 x 3 = 660 lb/ft over 2 ft.
    const double Pp = RankinePassiveResultantGravity(0.0, Rad(30), 0.0, 110.0, 2.0, M);
    EXPECT_NEAR(Pp, 660.0, 1e-6);
}

TEST(RankineResultant, SlopingBackfillCountsCosBetaOnce) {
    // beta 10, phi 30: Ka = 0.34952 already holds cos(beta);
    // P = 0.5 x 110 x 225 x 0.34952 = 4325.3 lb/ft.
    double M = 0.0;
    EXPECT_NEAR(RankineActiveResultantGravity(Rad(10), Rad(30), 0.0, 110.0, 15.0, M), 4325.3, 0.1);
}

TEST(RankineResultant, TensionZoneCarriesNothing) {
    // c 200 psf, phi 30, gamma 110, H 15: z0 = 2c / (gamma sqrt(Ka)) = 400 / (110 x 0.57735) = 6.2984 ft;
    // P = 0.5 Ka gamma (H - z0)^2 = 0.5 x (1/3) x 110 x 8.7016^2 = 1388.1 lb/ft, arm (H - z0)/3 = 2.9005 ft.
    double M = 0.0;
    const double P = RankineActiveResultantGravity(0.0, Rad(30), 200.0, 110.0, 15.0, M);
    EXPECT_NEAR(P, 1388.1, 0.5);
    EXPECT_NEAR(M / P, 2.9005, 0.005);
}

TEST(CohesiveResultant, WithoutCohesionEqualsRankine) {
    for (double beta : {0.0, 10.0, 20.0}) {
        double Mr = 0.0, Mc = 0.0;
        const double Pr = RankineActiveResultantGravity(Rad(beta), Rad(32), 0.0, 110.0, 15.0, Mr);
        const double Pc = CohesiveActiveResultantGravity(Rad(beta), Rad(32), 0.0, 110.0, 15.0, Mc);
        EXPECT_NEAR(Pc, Pr, 1e-6 * Pr) << beta;
        EXPECT_NEAR(Mc, Mr, 1e-6 * Mr) << beta;
        const double Ppr = RankinePassiveResultantGravity(Rad(beta), Rad(32), 0.0, 110.0, 3.0, Mr);
        const double Ppc = CohesivePassiveResultantGravity(Rad(beta), Rad(32), 0.0, 110.0, 3.0, Mc);
        EXPECT_NEAR(Ppc, Ppr, 1e-6 * Ppr) << beta;
    }
}

TEST(CohesiveCoefficient, LevelGroundMatchesRankineWithCohesion) {
    // beta 0: sigma = Ka gamma z - 2 c sqrt(Ka), so K = Ka - 2 (c / gamma z) sqrt(Ka):
    // phi 30, c 100, gamma 110, z 10: 1/3 - 2 x 0.090909 x 0.57735 = 0.228360.
    EXPECT_NEAR(CohesiveSlopingKa(0.0, Rad(30), 100.0, 110.0, 10.0), 0.228360, 1e-6);
    // Passive: Kp + 2 (c / gamma z) sqrt(Kp) = 3 + 2 x 0.090909 x 1.73205 = 3.314918.
    EXPECT_NEAR(CohesiveSlopingKp(0.0, Rad(30), 100.0, 110.0, 10.0), 3.314918, 1e-6);
}

TEST(SeismicFactor, WithoutAccelerationIsRankine) {
    EXPECT_NEAR(SeismicActivePressureFactor(0.0, Rad(30), 0.0, 110.0, 5.0, 0.0, 0.0), 1.0 / 3.0, 1e-12);
    double M1 = 0.0, M2 = 0.0;
    EXPECT_NEAR(SeismicActiveResultantGravity(Rad(10), Rad(30), 0.0, 110.0, 15.0, 0.0, 0.0, M1),
                RankineActiveResultantGravity(Rad(10), Rad(30), 0.0, 110.0, 15.0, M2), 1e-6);
    // kh 0.2, kv 0: Ka (1 + 2 x 0.2 x tan 30) = (1/3)(1.230940) = 0.410313.
    EXPECT_NEAR(SeismicActivePressureFactor(0.0, Rad(30), 0.0, 110.0, 5.0, 0.2, 0.0), 0.410313, 1e-6);
    EXPECT_THROW(SeismicActivePressureFactor(0.0, Rad(30), 10.0, 110.0, 5.0, 0.2, 1.0), EProgramError);
}

// --- Coulomb -------------------------------------------------------------------------

TEST(CoulombWedge, VerticalWallLevelBackfillGivesRankineAtSixtyDegrees) {
    // 0.5 gamma H^2 tan^2(45 - phi/2) = 0.5 x 110 x 225 / 3 = 4125; theta = 45 + phi/2 = 60.
    const TCriticalWedge w = FindCriticalWedge(Rad(90), 0.0, Rad(30), 0.0, 110.0, 15.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(w.Found);
    EXPECT_NEAR(w.Thrust, 4125.0, 4125.0 * 1e-6);
    EXPECT_NEAR(w.Theta, Rad(60), 1e-5);
    double b = -1.0;
    const double dP = WedgeThrustDerivativeGravity(w.Theta, Rad(90), 0.0, Rad(30), 0.0, 0.0, 110.0, 15.0, 0.0, 0.0,
                                                   0.0, b);
    EXPECT_NEAR(dP, 0.0, 1e-3);
}

struct TCoulombCase {
    double Alpha, Beta, Delta, Phi;  // degrees
    double Ka;                       // closed form
};

// Coulomb's Ka = sin^2(a + phi) / (sin^2 a sin(a - d) [1 + sqrt(sin(phi + d) sin(phi - b) /
// (sin(a - d) sin(a + b)))]^2):
//  a 90, b 0, d 20, phi 30: 0.2973 (Das's table of Coulomb Ka);
//  a 80, b 0, d 20, phi 30: sin^2 110 = 0.88302, sin^2 80 = 0.96985, sin 60 = 0.86603,
//    sqrt(0.76604 x 0.5 / (0.86603 x 0.98481)) = 0.67013, Ka = 0.88302 / (0.96985 x 0.86603 x 2.78933) = 0.37690;
//  a 90, b 10, d 20, phi 30: 0.34002;
//  b = phi, where the root term is zero: Ka = sin^2(a + phi) / (sin^2 a sin(a - d)):
//    a 90, d 20, phi 30: 0.75 / sin 70 = 0.75 / 0.939693 = 0.798133 (P = 12375 x 0.798133 = 9876.9 lb/ft);
//    a 80, d 20, phi 30: 0.883022 / (0.969846 x 0.866025) = 1.051328;
//    a 90, d 0, phi 30: cos^2 30 = 0.75;
//  and just below it, a 90, b 29.99, d 20, phi 30: root sqrt(0.766044 x 1.74533e-4 / (0.939693 x 0.866113))
//    = 0.0128171, Ka = 0.75 / (0.939693 x 1.025798) = 0.778061 (P = 9628.5 lb/ft).
const TCoulombCase kCoulombCases[] = {
    {90, 0, 20, 30, 0.29731},
    {80, 0, 20, 30, 0.37690},
    {90, 10, 20, 30, 0.34002},
    {90, 30, 20, 30, 0.798133},
    {80, 30, 20, 30, 1.051328},
    {90, 30, 0, 30, 0.75},
    {90, 29.99, 20, 30, 0.778061},
};

TEST(CoulombWedge, CriticalWedgeMatchesTheClosedForm) {
    for (const TCoulombCase& c : kCoulombCases) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.Alpha << " beta " << c.Beta);
        double b = 0.0;
        const double P = CriticalWedgeThrustGravity(Rad(c.Alpha), Rad(c.Beta), Rad(c.Phi), 0.0, Rad(c.Delta), 110.0,
                                                    15.0, 0.0, 0.0, 0.0, b);
        EXPECT_NEAR(P / (0.5 * 110.0 * 225.0), c.Ka, 2e-5);
    }
}

TEST(CoulombWedge, BatteredWallOfTheTextbookExample) {
    // alpha 80, beta 0, delta 20, phi 30, gamma 110 pcf, H 15 ft: 0.5 x 110 x 225 x 0.37690 = 4664 lb/ft.
    double b = 0.0;
    const double P = CriticalWedgeThrustGravity(DegreesToRadians(80), 0.0, DegreesToRadians(30), 0.0,
                                                DegreesToRadians(20), 110.0, 15.0, 0.0, 0.0, 0.0, b);
    EXPECT_NEAR(P, 4664.0, 0.5);
}

TEST(CoulombWedge, SlopeSteeperThanFrictionHasNoWedge) {
    double b = 0.0;
    EXPECT_EQ(CriticalWedgeThrustGravity(Rad(90), Rad(40), Rad(30), 0.0, Rad(20), 110.0, 15.0, 0.0, 0.0, 0.0, b), -1.0);
    EXPECT_GT(CriticalWedgeThrustGravity(Rad(90), Rad(29), Rad(30), 0.0, Rad(20), 110.0, 15.0, 0.0, 0.0, 0.0, b), 0.0);
}

TEST(CoulombWedge, UniformSurchargeFromTheFaceFollowsTheMovingPlane) {
    // A strip from the top of the face, wider than any wedge, acts as a uniform
    // surcharge: the load on the wedge grows with its width r = H cot(theta), so
    // P = (q H + 0.5 gamma H^2) Ka = (200 x 15 + 12375) / 3 = 5125 lb/ft.
    double b = 0.0;
    const double P = CriticalWedgeThrustGravity(Rad(90), 0.0, Rad(30), 0.0, 0.0, 110.0, 15.0, 0.0, 1000.0, 200.0, b);
    EXPECT_NEAR(P, 5125.0, 5125.0 * 1e-6);
    EXPECT_NEAR(b, 15.0 / std::tan(Rad(60)), 1e-4);
}

TEST(CoulombWedge, UniformSurchargeOnABatteredFace) {
    // alpha 80: the foot lies H cot80 = 2.645 ft behind the top, and the wedge
    // reaches r = H sin(alpha + theta) / (sin(alpha) sin(theta)) along the
    // surface (beta 0). The surcharge scales the wedge load by 1 + 2q/(gamma H)
    // at every theta, so P = Ka (0.5 gamma H^2 + q H) = 0.376901 x (12375 + 3000)
    // = 5794.9 lb/ft.
    double b = 0.0;
    const double P = CriticalWedgeThrustGravity(Rad(80), 0.0, Rad(30), 0.0, Rad(20), 110.0, 15.0, 0.0, 1000.0, 200.0, b);
    EXPECT_NEAR(P, 0.376901 * (12375.0 + 3000.0), 0.1);
    const TCriticalWedge w = FindCriticalWedge(Rad(80), 0.0, Rad(30), Rad(20), 110.0, 15.0, 0.0, 1000.0, 200.0);
    EXPECT_NEAR(b, 15.0 * std::sin(Rad(80) + w.Theta) / (std::sin(Rad(80)) * std::sin(w.Theta)), 1e-6);
}

TEST(CoulombWedge, StripBeyondThePlaneAddsNothing) {
    // The critical plane of the level case meets the surface 15 cot 60 = 8.66 ft
    // behind the face; a strip from 12 ft on adds nothing.
    double b = -1.0;
    const double P = CriticalWedgeThrustGravity(Rad(90), 0.0, Rad(30), 0.0, 0.0, 110.0, 15.0, 12.0, 5.0, 500.0, b);
    EXPECT_NEAR(P, 4125.0, 4125.0 * 1e-6);
    EXPECT_EQ(b, 0.0);
}

TEST(CoulombWedge, CantileverRemeasuresTheStripFromTheVirtualBack) {
    // L2 = 4: the strip from 2 to 1002 behind the stem starts at the virtual
    // back, beta 0: as the uniform case above (H unchanged).
    double b = 0.0;
    const double P = CriticalWedgeThrustCantilever(0.0, Rad(30), 0.0, 0.0, 110.0, 15.0, 4.0, 2.0, 1000.0, 200.0, b);
    EXPECT_NEAR(P, 5125.0, 5125.0 * 1e-6);
}

TEST(CoulombPassive, VerticalWallLevelGroundIsRankinePassive) {
    // 0.5 x 110 x 9 x (1 + sin 30) / (1 - sin 30) = 0.5 x 110 x 9 x 3 = 1485 lb/ft.
    EXPECT_NEAR(CoulombPassiveThrustGravity(Rad(90), 0.0, Rad(30), 0.0, 0.0, 110.0, 3.0), 1485.0, 1e-6);
    EXPECT_NEAR(CoulombPassiveThrustCantilever(0.0, Rad(30), 0.0, 0.0, 110.0, 3.0), 1485.0, 1e-6);
}

// --- Mononobe-Okabe --------------------------------------------------------------

struct TSeismicCase {
    double Phi, Delta, kh;
    double KAE;
};

// K_AE = cos^2(phi - psi) / (cos psi cos(d + psi) [1 + sqrt(sin(phi + d) sin(phi - psi) / cos(d + psi))]^2)
// for a vertical wall, level backfill, kv = 0, psi = atan kh; e.g. phi 30, d 0, kh 0.1: psi = 5.7106,
// cos^2 24.2894 = 0.83100, sqrt(0.5 x 0.41143 / 0.99504) = 0.45470, K = 0.83100 / (0.99504^2 x 2.11615) = 0.39655.
const TSeismicCase kSeismicCases[] = {
    {30, 0, 0.1, 0.39655},  {30, 0, 0.2, 0.47326},  {30, 0, 0.3, 0.56933},
    {30, 15, 0.1, 0.36790}, {30, 15, 0.2, 0.45203}, {30, 15, 0.3, 0.56258},
    {35, 17.5, 0.1, 0.30558}, {35, 17.5, 0.2, 0.37974}, {35, 17.5, 0.3, 0.47433},
};

TEST(MononobeOkabe, CoefficientsForHorizontalAccelerations) {
    for (const TSeismicCase& c : kSeismicCases) {
        SCOPED_TRACE(testing::Message() << "phi " << c.Phi << " delta " << c.Delta << " kh " << c.kh);
        EXPECT_NEAR(MononobeOkabeKAE(Rad(90), 0.0, Rad(c.Phi), Rad(c.Delta), c.kh, 0.0), c.KAE, 5e-5);
    }
}

TEST(MononobeOkabe, WithoutAccelerationIsCoulomb) {
    // beta 10, delta 20, phi 30: Ka = 0.34002, P = 0.5 x 110 x 225 x 0.34002 = 4207.8 lb/ft.
    double M = 0.0;
    const double P = MononobeOkabeActiveThrustGravity(Rad(90), Rad(10), Rad(30), 0.0, Rad(20), 110.0, 15.0, 2.0, 16.0,
                                                      0.0, 0.0, 0.0, M);
    EXPECT_NEAR(P, 0.5 * 110.0 * 225.0 * 0.340022, 0.05);
    EXPECT_NEAR(M, P * 15.0 / 3.0, 0.1);
}

TEST(MononobeOkabe, AccelerationBeyondTheFrictionHasNoRealRoot) {
    // kh 0.6: psi = 30.96 > phi - beta = 20.
    double M = 123.0;
    EXPECT_EQ(MononobeOkabeActiveThrustGravity(Rad(90), Rad(10), Rad(30), 0.0, Rad(20), 110.0, 15.0, 2.0, 16.0, 0.0,
                                               0.6, 0.0, M),
              -1.0);
    EXPECT_EQ(M, 123.0);
}

TEST(MononobeOkabe, PassiveWithoutAccelerationIsCoulombPassive) {
    double M = 0.0;
    const double P = MononobeOkabePassiveThrustGravity(Rad(90), 0.0, Rad(30), 0.0, 0.0, 110.0, 3.0, 0.0, 0.0, M);
    EXPECT_NEAR(P, 1485.0, 1e-6);
    EXPECT_NEAR(M, 1485.0, 1e-6);  // H PP / 3 = 3 x 1485 / 3
}

// --- surface loads ---------------------------------------------------------------

TEST(RectangularLoad, LongStripMatchesTheClosedForm) {
    // Strip from x = 2 to 18, q = 500, point (0, 0) at z = 5: angles from the
    // vertical to the edges t1 = atan(2/5) = 0.380506, t2 = atan(18/5) = 1.299849;
    // a = t2 - t1 = 0.919343, sigma = q/pi (a + sin a cos(a + 2 t1)) =
    // 159.155 x (0.919343 + 0.795203 x (-0.109340)) = 132.48 psf; the routine doubles it.
    const double t1 = std::atan(2.0 / 5.0), t2 = std::atan(18.0 / 5.0), a = t2 - t1;
    const double sigma = 500.0 / kPi * (a + std::sin(a) * std::cos(a + 2.0 * t1));
    EXPECT_NEAR(sigma, 132.48, 0.01);
    const double doubled = RectangularLoadIntegral(400, 2.0, 18.0, -100.0, 100.0, 0.0, 0.0, 500.0, 5.0);
    EXPECT_NEAR(doubled, 2.0 * sigma, 2.0 * sigma * 2e-3);
    // The same load and point moved 10 ft along y: the same stress, whether
    // the grid is centred on the point or not.
    const double centred = RectangularLoadIntegral(100, 2.0, 18.0, -30.0, 30.0, 0.0, 0.0, 500.0, 5.0);
    EXPECT_NEAR(RectangularLoadIntegral(100, 2.0, 18.0, -20.0, 40.0, 0.0, 10.0, 500.0, 5.0), centred, centred * 1e-12);
    EXPECT_NEAR(RectangularLoadIntegral(99, 2.0, 18.0, -30.0, 30.0, 0.0, 0.0, 500.0, 5.0), centred, centred * 1e-3);
}

TEST(RectangularLoad, SurfaceAndLineIntegral) {
    EXPECT_EQ(RectangularLoadIntegral(10, 0.0, 1.0, -1.0, 1.0, 0.0, 0.0, 100.0, 0.0), 0.0);
    // The line integral of a nearly uniform stress field: 3 ft under the middle
    // of a 100 ft square load the doubled stress is close to 2q; over [0, 2] it
    // gives about 4q, its arm about 1 + XArm.
    double M = 0.0;
    const double V = RectangularLoadIntegralAtWall(100, -50.0, 50.0, -50.0, 50.0, 0.0, 2.0, 3.0, 100.0, 3.0, M);
    EXPECT_NEAR(V, 400.0, 400.0 * 0.02);
    EXPECT_NEAR(M / V, 4.0, 1e-2);
}

// --- cantilever weights ----------------------------------------------------------

TEST(CantileverWeights, DefaultWallByBlocks) {
    // BB 13, L1 3, L2 8 (Bs = 2), HT 1.5, H1 16, H2 15, H0 2.5, BT 1, beta 10,
    // concrete 145, soils 110 pcf:
    //   toe soil   1 x 3 x 110            =   330,   x 1.5
    //   toe slab   3 x 1.5 x 145          =   652.5, x 1.5
    //   under stem 2 x 1.5 x 145          =   435,   x 4
    //   heel slab  8 x 1.5 x 145          =  1740,   x 9
    //   batter     0.5 x 1 x 14.5 x 145   =  1051.25, x 3.666667
    //   stem       14.5 x 1 x 145         =  2102.5, x 4.5
    //   heel soil  13.5 x 8 x 110         = 11880,   x 9
    //   wedge      0.5 x 64 x tan10 x 110 =   620.68, x 10.333333
    //   sum W = 18811.92; sum W x = 145523.2
    TCantileverSection s;
    s.H0 = 2.5;
    s.H1 = 16.0;
    s.H2 = 15.0;
    s.HT = 1.5;
    s.BB = 13.0;
    s.L1 = 3.0;
    s.L2 = 8.0;
    s.BT = 1.0;
    s.Beta = Rad(10);
    s.ToeSoilGamma = 110.0;
    s.HeelSoilGamma = 110.0;
    s.ConcreteGamma = 145.0;
    double x = 0.0, y = 0.0, M = 0.0;
    const double W = CantileverWallStability(s, x, y, M);
    EXPECT_NEAR(W, 18811.92, 0.02);
    EXPECT_NEAR(M, 145523.2, 0.1);
    EXPECT_NEAR(x, M / W, 1e-9);
    // The soil over the toe is backfill 1: 100 pcf there takes 1 x 3 x 10 = 30 lb/ft off.
    s.ToeSoilGamma = 100.0;
    EXPECT_NEAR(CantileverWallStability(s, x, y, M), 18811.92 - 30.0, 0.02);
    s.ToeSoilGamma = 110.0;
    // With H0 below the slab top the toe soil weighs nothing (never negative).
    s.H0 = 0.5;
    EXPECT_NEAR(CantileverWallStability(s, x, y, M), 18811.92 - 330.0, 0.02);
}

}  // namespace

namespace {

// Finite arguments whose result overflows: each routine ends with a message
// instead of returning an infinity.
TEST(EarthPressureLimits, OverflowingResultsRaiseInsteadOfReturningInfinity) {
    double M = 0.0;
    // gamma H^2 = 1e300 is finite, its moment gamma H^3 / 3 is not.
    EXPECT_THROW(MononobeOkabeActiveThrustGravity(Rad(90), 0.0, Rad(30), 0.0, Rad(20), 1e100, 1e100, 0.0, 0.0, 0.0,
                                                  0.1, 0.0, M),
                 EProgramError);
    EXPECT_THROW(MononobeOkabePassiveThrustGravity(Rad(90), 0.0, Rad(30), 0.0, Rad(20), 1e300, 1e10, 0.1, 0.0, M),
                 EProgramError);
    // 2 kh tan(phi) / (1 - kv) beyond the largest double.
    EXPECT_THROW(SeismicActivePressureFactor(0.0, Rad(30), 0.0, 110.0, 5.0, 1e308, 0.9), EProgramError);
    EXPECT_THROW(SeismicPassivePressureFactor(0.0, Rad(30), 0.0, 110.0, 5.0, 1e308, 0.9), EProgramError);
    // The moment arm of the heel load beyond the largest double.
    EXPECT_THROW(RectangularLoadIntegralAtWall(10, 0.0, 10.0, -5.0, 5.0, 0.0, 10.0, 1e308, 1e10, 2.0, M),
                 EProgramError);
    // A cantilever section whose moments overflow.
    TCantileverSection s;
    s.H0 = 2.5;
    s.H1 = 16.0;
    s.H2 = 15.0;
    s.HT = 1.5;
    s.BB = 1e300;
    s.L1 = 3.0;
    s.L2 = 8.0;
    s.BT = 1.0;
    s.ToeSoilGamma = s.HeelSoilGamma = 110.0;
    s.ConcreteGamma = 145.0;
    double x = 0.0, y = 0.0;
    EXPECT_THROW(CantileverWallStability(s, x, y, M), EProgramError);
}

}  // namespace
