// The gravity wall check on its default inputs in both unit systems against a
// hand calculation, the strip methods, and every refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "tests/walls/WallProfile.h"
#include "tests/walls/WallRefusals.h"
#include "model/FieldReading.h"
#include "walls/GravityWallCheck.h"

namespace {

using walltest::SetWallCheckProfile;

// The hand calculation of the default Coulomb check, per unit system.
struct TGravityHandCase {
    uint8_t Units;
    double W, Mw, Pa, Pp, V, SlideFS, X, U, OverturnFS, Inclination, Eccentricity, BaseLoad;
};

// US customary (H0 2.5, H1 16, H2 15, L1 10, T1 2, alpha 90, beta 10,
// delta 20, phi 30, gamma 110 pcf, concrete 145 pcf, mu 0.5, q 0):
//   epsilon = atan((10 - 2) / 16) = 26.565 deg, O = 8, P = 2, Q = 0;
//   W = (10 + 2)/2 x 16 x 145 = 13920 lb/ft;
//   Mw = 145 x 16 x [0.5 x 8 x 2/3 x 8 + 2 x (8 + 1)] = 2320 x 39.3333 = 91253.3 lb-ft/ft;
//   Coulomb Ka (alpha 90, beta 10, delta 20, phi 30) = 0.340022, Pa = 0.5 x 110 x 225 x Ka = 4207.78;
//   Pp: Coulomb passive on the front face at 63.435 deg over 2.5 ft = 1113.19 (below 0.99 Pa);
//   zeta_a = 20, zeta_p = 46.565 deg;
//   V = (sin20 x 4207.78 + 13920 - sin46.565 x 1113.19) x 0.5 + cos46.565 x 1113.19 = 8040.75;
//   FS slide = 8040.75 / (cos20 x 4207.78) = 2.0336;
//   the thrust's vertical part sin20 x 4207.78 = 1439.14 presses the rear
//   face at the heel (10 ft from the toe);
//   X = cos46.565 x 1113.19 x 2.5/3 + 91253.3 + 1439.14 x 10 = 106282.6; U = cos20 x 4207.78 x 15/3 = 19770.1;
//   FS overturning = 5.3759;
//   base: the forces about the toe as overturning counts them, the horizontal
//   parts of the thrusts, the weight and the thrust's vertical part on the
//   base, V = 13920 + 1439.14 = 15359.14;
//   iota = atan((cos20 x 4207.78 - cos46.565 x 1113.19) / 15359.14) = atan(3188.7 / 15359.14) = 11.728 deg;
//   the resultant lies (106282.6 - 19770.1) / 15359.14 = 5.63264 ft from the toe: e = 0.63264 ft.
// SI (H0 0.75, H1 5, H2 4.5, L1 3, T1 0.6, concrete 22.8, soils 17 kN/m^3):
//   epsilon = atan(2.4 / 5) = 25.641 deg, O = 2.4; W = 1.8 x 5 x 22.8 = 205.2 kN/m;
//   Mw = 22.8 x 5 x 3.54 = 403.56; Pa = 0.5 x 17 x 20.25 x 0.340022 = 58.526; Pp = 15.674;
//   V = 117.964, FS slide = 2.1449; the thrust's vertical part sin20 x 58.526 = 20.017 at 3 m;
//   X = 406.30 + 60.052 = 466.351, U = 82.495, FS overturning = 5.6531;
//   on the base 205.2 + 20.017 = 225.217: iota = atan((cos20 x 58.526 - cos45.641 x 15.674) / 225.217) = 11.064 deg,
//   e = |1.5 - (466.351 - 82.495) / 225.217| = 0.20438 m.
const TGravityHandCase kGravityHandCases[] = {
    {0, 13920.0, 91253.34, 4207.777, 1113.195, 8040.751, 2.033565, 106282.57, 19770.09, 5.375929, 11.72838, 0.632637,
     15359.145},
    {1, 205.2, 403.5600, 58.52635, 15.67369, 117.9637, 2.144921, 466.3512, 82.49518, 5.653072, 11.06390, 0.204381,
     225.2172},
};

TEST(GravityWallCheck, DefaultCoulombRunMatchesTheHandCalculation) {
    for (const TGravityHandCase& c : kGravityHandCases) {
        SCOPED_TRACE(testing::Message() << "unit system " << int(c.Units));
        SetWallCheckProfile(c.Units);
        const TGravityWallInput in = walltest::GravityWallInputOnTheProfile(c.Units);
        const TGravityWallResult r = RunGravityWallCheck(in);
        ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated);
        EXPECT_TRUE(r.Notices.empty());
        const double tol = 2e-5;
        EXPECT_NEAR(r.W, c.W, c.W * tol);
        EXPECT_NEAR(r.Mw, c.Mw, c.Mw * tol);
        EXPECT_NEAR(r.Pa, c.Pa, c.Pa * tol);
        EXPECT_NEAR(r.ActiveThrust, c.Pa, c.Pa * tol);
        EXPECT_NEAR(r.Pp, c.Pp, c.Pp * tol);
        EXPECT_NEAR(r.SlideResistance, c.V, c.V * tol);
        EXPECT_NEAR(r.SlideFS, c.SlideFS, c.SlideFS * tol);
        EXPECT_NEAR(r.ResistingMoment, c.X, c.X * tol);
        EXPECT_NEAR(r.OverturningMoment, c.U, c.U * tol);
        EXPECT_NEAR(r.OverturnFS, c.OverturnFS, c.OverturnFS * tol);
        EXPECT_NEAR(r.LoadInclination, c.Inclination, 1e-3);
        EXPECT_NEAR(r.Eccentricity, c.Eccentricity, 1e-4);
        // The bearing factor: the engine's allowable pressure on the base L1
        // wide with the hand's eccentricity and inclination, reduced by
        // (L1 - 2e) / L1, times L1 over the load on the base.
        const TShallowFoundation base(CurrentSoilProfile(), in.L1, in.WallWidth, in.H0, in.H0, c.Eccentricity, 0.0,
                                      c.Inclination, 0.0, in.Backfill1Phi, in.ExistingPhi, in.ExistingC,
                                      in.Backfill1Gamma, in.ExistingGamma, ShallowFoundationFS);
        EXPECT_NEAR(r.Toe.VerticalLoad, c.BaseLoad, c.BaseLoad * tol);
        const double FSb = base.UltimateCapacity * (in.L1 - 2.0 * c.Eccentricity) / c.BaseLoad;
        EXPECT_GT(FSb, 1.0);
        EXPECT_NEAR(r.BearingFS, FSb, FSb * 1e-3);
        EXPECT_EQ(r.Kh, 0.0);
    }
}

TEST(GravityWallCheck, OutcomeTextsAndCommittedState) {
    SetWallCheckProfile(0);
    const TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    const TGravityWallResult r = RunGravityWallCheck(in);
    const TWallOutcomeTexts t = GravityWallOutcomeTexts(in, r);
    EXPECT_EQ(t.ActiveEarthPressure, "4207.8");
    EXPECT_EQ(t.PassiveEarthPressure, "1113.2");
    EXPECT_EQ(t.SlideResistance, "8040.8");
    EXPECT_EQ(t.SlideFactorOfSafety, "2.03");
    EXPECT_EQ(t.OverturningMoment, "19770.1");
    EXPECT_EQ(t.ResistingMoment, "106282.6");
    EXPECT_EQ(t.OverturnFactorOfSafety, "5.38");
    EXPECT_FALSE(t.Delta.has_value());
    EXPECT_FALSE(t.BaseSettlement.has_value());

    GravityKh = 0.3;
    CommitGravityWallCheck(in, r);
    EXPECT_TRUE(GravityWallVerified);
    EXPECT_TRUE(GravityMethodCoulomb);
    EXPECT_EQ(GravityKh, 0.0);  // Coulomb resets the seismic coefficients
    EXPECT_EQ(GravityH1, 16.0);
}

TEST(GravityWallCheck, RankineDefaultsByHand) {
    // Rankine, beta 10: Ka = 0.349520 (holds cos beta), Pa = 0.5 x 110 x 225 x Ka = 4325.31, Ma = Pa x 5;
    // Pp = 0.5 x 3 x 110 x 2.5^2 = 1031.25, Mp = Pp x 2.5/3 = 859.375;
    // V = (sin10 x 4325.31 + 13920) x 0.5 + 1031.25 = 8366.79; FS = 8366.79 / (cos10 x 4325.31) = 1.96422;
    // the thrust along the slope: its horizontal part cos10 x 4325.31 = 4259.60 at 5 ft, its
    // vertical part sin10 x 4325.31 = 751.08 at the heel (10 ft);
    // X = 91253.34 + 859.375 + 7510.82 = 99623.53, U = 4259.60 x 5 = 21297.98, FS = 4.67760.
    SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Rankine;
    in.Kh = 0.2;  // not read by Rankine
    const TGravityWallResult r = RunGravityWallCheck(in);
    EXPECT_NEAR(r.Pa, 4325.31, 0.01);
    // The midpoint rule is exact for the thrust of a linear pressure; its
    // moment differs by (dz/H)^2 / 4 at most (1e-4 with 100 strips).
    EXPECT_NEAR(r.Pp, 1031.25, 1e-3);
    EXPECT_NEAR(r.Mp, 859.375, 859.375 * 1e-4);
    EXPECT_NEAR(r.SlideResistance, 8366.79, 0.01);
    EXPECT_NEAR(r.SlideFS, 1.96422, 1e-5);
    EXPECT_NEAR(r.ResistingMoment, 99623.53, 0.1);
    EXPECT_NEAR(r.OverturningMoment, 21297.98, 21297.98 * 1e-4);
    EXPECT_NEAR(r.OverturnFS, 4.67760, 4.6776 * 1e-4);
    EXPECT_NEAR(r.Toe.VerticalLoad, 14671.08, 0.01);
    EXPECT_EQ(r.Pq, 0.0);
    EXPECT_EQ(r.Kh, 0.0);
    ASSERT_TRUE(r.DeltaShowsBeta);
    EXPECT_EQ(*GravityWallOutcomeTexts(in, r).Delta, "10.0");
}

// Newmark's influence factor of the vertical stress under the corner of a
// rectangle m z by n z loaded uniformly (the closed form of Boussinesq's solution).
double CornerInfluence(double m, double n) {
    const double m2 = m * m, n2 = n * n, s = std::sqrt(m2 + n2 + 1.0);
    const double first = 2.0 * m * n * s / (m2 + n2 + m2 * n2 + 1.0) * (m2 + n2 + 2.0) / (m2 + n2 + 1.0);
    const double second = std::atan2(2.0 * m * n * s, m2 + n2 + 1.0 - m2 * n2);
    return (first + second) / (4.0 * 3.14159265358979323846);
}

TEST(GravityWallCheck, SurchargeThrustAndItsMomentAboutTheBase) {
    // A surcharge q = 500 psf from 10 to 30 ft behind the wall and 60 ft long,
    // the wall as long (r = 1). At the depth z below the top of the rear face
    // the stress at the wall is that of two corner rectangles 30 x 30 less two
    // of 10 x 30: 2 q [I(30/z, 30/z) - I(10/z, 30/z)], doubled by the routine.
    // The lateral pressure is Ka (0.349520) times it; summed over the same 100
    // depths, P = sum p dz and M = sum p dz (H2 - z) about the base. The
    // pressure grows with depth here, so the thrust acts below mid-height.
    SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Mazindrani;
    in.Q = 500.0;
    in.LX1 = 10.0;
    in.LX2 = 20.0;
    in.LoadWidth = 60.0;
    in.WallWidth = 60.0;
    const TGravityWallResult r = RunGravityWallCheck(in);
    const double Ka = 0.3495198, dz = in.H2 / 100.0;
    double P = 0.0, M = 0.0;
    for (int j = 0; j < 100; ++j) {
        const double z = in.H2 - dz / 2.0 - j * dz;
        const double p = Ka * 4.0 * in.Q * (CornerInfluence(30.0 / z, 30.0 / z) - CornerInfluence(10.0 / z, 30.0 / z));
        P += p * dz;
        M += p * dz * (in.H2 - z);
    }
    EXPECT_NEAR(r.Pq, P, P * 2e-3);
    EXPECT_NEAR(r.Mq, M, M * 2e-3);
    EXPECT_LT(r.Mq / r.Pq, in.H2 / 3.0);
    EXPECT_NEAR(r.ActiveThrust, r.Pa + r.Pq, 1e-9);
    // The thrust along the slope turns the wall with its horizontal part; the
    // surcharge's lateral thrust is horizontal.
    EXPECT_NEAR(r.OverturningMoment, r.Ma * std::cos(10.0 * 3.14159265358979323846 / 180.0) + r.Mq,
                r.OverturningMoment * 1e-7);
    // Half the load length per wall length halves the surcharge.
    TGravityWallInput half = in;
    half.LoadWidth = 30.0;
    const TGravityWallResult h = RunGravityWallCheck(half);
    EXPECT_EQ(h.LoadShare, 0.5);
    EXPECT_GT(h.Pq, 0.0);
    in.LoadWidth = 2000.0;
    in.WallWidth = 1000.0;
    EXPECT_EQ(RunGravityWallCheck(in).LoadShare, 1.0);
}

TEST(GravityWallCheck, SeismicMethodsKeepTheirCoefficients) {
    SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Pantelidis;
    in.Kh = 0.1;
    in.Kv = 0.05;
    const TGravityWallResult p = RunGravityWallCheck(in);
    EXPECT_EQ(p.Kh, 0.1);
    EXPECT_EQ(p.Kv, 0.05);
    in.Method = TWallSolutionMethod::MononobeOkabe;
    const TGravityWallResult m = RunGravityWallCheck(in);
    ASSERT_EQ(m.Status, TWallCheckStatus::Evaluated);
    EXPECT_GT(m.Pa, 4207.78);  // above the static Coulomb thrust
    EXPECT_LE(m.Pp, 0.99 * m.Pa);
    EXPECT_EQ(m.Kh, 0.1);
}

TEST(GravityWallCheck, FailuresReportedAsStatus) {
    SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Beta = 40.0;  // above phi2 = 30: no critical wedge
    TGravityWallResult r = RunGravityWallCheck(in);
    EXPECT_EQ(r.Status, TWallCheckStatus::CoulombNoSolution);
    EXPECT_EQ(r.Message, kCoulombNoSolutionMessage);
    EXPECT_TRUE(r.InputsRead);
    in.Beta = 29.0;
    EXPECT_EQ(RunGravityWallCheck(in).Status, TWallCheckStatus::Evaluated);

    in = walltest::GravityWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::MononobeOkabe;
    in.Kh = 0.5;  // psi = 26.6 deg > phi - beta = 20 deg
    r = RunGravityWallCheck(in);
    EXPECT_EQ(r.Status, TWallCheckStatus::SeismicNoRealSolution);
    EXPECT_EQ(r.Message, "NO REAL SOLUTION CAN BE PRODUCED FOR THIS SEISMIC MAGNITUDE");
}

TEST(GravityWallCheck, EdgeInputs) {
    SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.H0 = -1.0;
    TGravityWallResult r = RunGravityWallCheck(in);
    EXPECT_EQ(r.H0, 0.0);
    EXPECT_EQ(*GravityWallOutcomeTexts(in, r).H0, "0");
    EXPECT_EQ(r.Pp, 0.0);

    in = walltest::GravityWallInputOnTheProfile(0);
    in.H2 = in.H1;
    EXPECT_NO_THROW(RunGravityWallCheck(in));
    in.Beta = 45.0;
    in.Method = TWallSolutionMethod::Rankine;
    EXPECT_TRUE(RunGravityWallCheck(in).Notices.empty());
    in.Beta = 45.1;
    r = RunGravityWallCheck(in);
    ASSERT_EQ(r.Notices.size(), 1u);
    EXPECT_EQ(r.Notices[0], "Angle beta greater than 45 degrees for the backfill is commonly unstable");

    // The box shows the moment the check meets the angle, even when a later
    // input ends the check.
    std::vector<std::string> shown;
    in.OnNotice = [&](const std::string& text) { shown.push_back(text); };
    in.LX1 = -1.0;
    EXPECT_THROW(RunGravityWallCheck(in), EProgramError);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], kBetaSteepNotice);

    in = walltest::GravityWallInputOnTheProfile(0);
    in.L1 = 3.0;  // L1 < H1 / tan(alpha) + T1 + ... front face leans back
    in.Alpha = 80.0;
    r = RunGravityWallCheck(in);
    ASSERT_FALSE(r.Notices.empty());
    EXPECT_EQ(r.Notices[0].rfind("Be aware that the selected combination of angle alpha", 0), 0u);

    // Ignoring backfill 1: no passive resistance, no embedment, but its old
    // cohesion still refuses Coulomb.
    in = walltest::GravityWallInputOnTheProfile(0);
    in.IgnoreBackfill1 = true;
    EXPECT_EQ(RunGravityWallCheck(in).Pp, 0.0);
    in.Backfill1C = 0.5;
    EXPECT_THROW(RunGravityWallCheck(in), EProgramError);

    in = walltest::GravityWallInputOnTheProfile(0);
    in.Backfill1C = 0.01;
    in.Backfill2C = 0.01;
    EXPECT_NO_THROW(RunGravityWallCheck(in));
}

// The rules of this wall alone; the shared ones are in SharedWallRefusals.
const walltest::TWallRefusal<TGravityWallInput> kRefusals[] = {
    {"H1", [](TGravityWallInput& i) { i.H1 = 0.0; }, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE CONCRETE WALL HEIGHT"},
    {"H2 negative", [](TGravityWallInput& i) { i.H2 = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE BACKFILL 2 HEIGHT BEHIND THE RETAINING WALL"},
    {"H2 above H1", [](TGravityWallInput& i) { i.H2 = 16.01; },
     "THE BACKFILL 2 HEIGHT BEHIND THE WALL CANNOT BE HIGHER THAN THE RETAINING WALL HEIGHT H1"},
    {"H3", [](TGravityWallInput& i) { i.H3 = -1.0; }, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE SOIL HEIGHT H3"},
    {"L1", [](TGravityWallInput& i) { i.L1 = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE BASE WIDTH L1 OF THE CONCRETE WALL"},
    {"L2", [](TGravityWallInput& i) { i.L2 = -1.0; }, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE OFFSET L2 OF THE BACKFILL"},
    {"T1", [](TGravityWallInput& i) { i.T1 = 0.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE CONCRETE WALL TOP WIDTH T1"},
    {"alpha", [](TGravityWallInput& i) { i.Alpha = 0.0; },
     "Please provide a valid number for the angle alpha of the rear face of the wall"},
    {"alpha negative", [](TGravityWallInput& i) { i.Alpha = -1.0; },
     "THE ANGLE ALPHA OF THE REAR FACE MUST BE GREATER THAN 0 AND LESS THAN 180 DEGREES"},
    {"alpha 180", [](TGravityWallInput& i) { i.Alpha = 180.0; },
     "THE ANGLE ALPHA OF THE REAR FACE MUST BE GREATER THAN 0 AND LESS THAN 180 DEGREES"},
    {"H1 huge", [](TGravityWallInput& i) { i.H1 = 1e30; }, "THE CONCRETE WALL HEIGHT H1 MUST NOT EXCEED 10000 ft."},
    {"T1 huge", [](TGravityWallInput& i) { i.T1 = 1e300; },
     "THE CONCRETE WALL TOP WIDTH T1 MUST NOT EXCEED 10000 ft."},
    {"delta", [](TGravityWallInput& i) { i.Delta = -1.0; },
     "NEGATIVE VALUE FOR THE FRICTION ANGLE BETWEEN THE WALL AND BACKFILL IS NOT ACCEPTABLE"},
};

TEST(GravityWallCheck, RefusedInputsRaiseTheirMessages) {
    SetWallCheckProfile(0);
    std::vector<walltest::TWallRefusal<TGravityWallInput>> cases(std::begin(kRefusals), std::end(kRefusals));
    for (auto& c : walltest::SharedWallRefusals<TGravityWallInput>()) cases.push_back(c);
    walltest::ExpectRefusals(cases, walltest::GravityWallInputOnTheProfile, RunGravityWallCheck);
}

TEST(GravityWallCheck, DegenerateInputsRaiseClearErrorsNotNumbers) {
    SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.WallWidth = 0.0;
    EXPECT_THROW(RunGravityWallCheck(in), EProgramError);
    in = walltest::GravityWallInputOnTheProfile(0);
    in.L1 = 0.0;
    EXPECT_THROW(RunGravityWallCheck(in), EProgramError);
    in = walltest::GravityWallInputOnTheProfile(0);
    in.H2 = 0.0;  // nothing pushes the wall
    EXPECT_THROW(RunGravityWallCheck(in), EProgramError);
    in = walltest::GravityWallInputOnTheProfile(0);
    in.ConcreteGamma = 0.0;
    // A weightless wall stands on the vertical part of the thrust alone and
    // turns over its toe: 1439.14 x 10 + 637.80 against 19770.09.
    EXPECT_EQ(RunGravityWallCheck(in).Status, TWallCheckStatus::ResultantOutsideBase);
    in.H2 = 0.0;
    EXPECT_THROW(RunGravityWallCheck(in), EProgramError);
    in = walltest::GravityWallInputOnTheProfile(0);
    in.H1 = std::nan("");
    EXPECT_THROW(RunGravityWallCheck(in), EProgramError);
}

// A rear face almost flat (1e-9 degrees) gives a wall 1e12 ft wide at the top
// whose own weight lies far in front of the toe: the check ends with a
// message instead of showing a negative factor of safety, whatever the method.
TEST(GravityWallCheck, RearFaceAlmostFlatIsRefusedWithAMessage) {
    SetWallCheckProfile(0);
    for (TWallSolutionMethod m : {TWallSolutionMethod::Coulomb, TWallSolutionMethod::Rankine,
                                  TWallSolutionMethod::Mazindrani}) {
        SCOPED_TRACE(static_cast<int>(m));
        TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
        in.Method = m;
        in.Alpha = 1e-9;
        try {
            const TGravityWallResult r = RunGravityWallCheck(in);
            ADD_FAILURE() << "shown: sliding FS " << r.SlideFS << ", overturning FS " << r.OverturnFS;
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("THE GRAVITY WALL CHECK CANNOT RUN: ", 0), 0u) << e.what();
        }
    }
}

// Coulomb with the backfill sloping at its friction angle is the limit of
// the closed form (the root term is zero), not a failure:
//   Ka = sin^2(90 + 30) / (sin^2 90 sin(90 - 20)) = 0.75 / 0.939693 = 0.798133,
//   Pa = 0.5 x 110 x 15^2 x 0.798133 = 9876.9 lb/ft;
// and the wall's sliding factor uses it (the thrust inclined at delta = 20):
//   Pp = Coulomb passive over H0 2.5 (front face at 90 - epsilon), capped at 0.99 Pa.
TEST(GravityWallCheck, CoulombAtBetaEqualToPhi) {
    SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Beta = 30.0;
    const TGravityWallResult r = RunGravityWallCheck(in);
    ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated) << r.Message;
    EXPECT_NEAR(r.Pa, 9876.90, 0.05);
    EXPECT_GT(r.SlideFS, 0.0);
    in.Beta = 30.01;
    EXPECT_EQ(RunGravityWallCheck(in).Status, TWallCheckStatus::CoulombNoSolution);
}

TEST(GravityWallCheck, NumberMessagesOfTheEdits) {
    EXPECT_EQ(WallNumberMessage(TWallField::Delta),
              "Please provide a valid number for the friction angle between the wall and the backfill ");
    EXPECT_EQ(WallNumberMessage(TWallField::GravityWallT1), "Please provide a valid number for the concrete wall top width");
    // Every field has a message of its own wall or of the shared panels.
    for (std::size_t f = 0; f < FieldCount<TWallField>; ++f)
        EXPECT_EQ(WallNumberMessage(static_cast<TWallField>(f)).rfind("Please provide a valid number for the ", 0), 0u)
            << f;
}

}  // namespace
