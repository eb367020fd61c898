// The passive resistance of the soil in front of a wall with a wall friction
// that soil can have: never above its own friction angle, and said beside the
// outcome where Coulomb's plane wedge takes a friction above half that angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/walls/WallProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double Degrees) { return Degrees * kPi / 180.0; }

bool Says(const std::vector<std::string>& Notes, const std::string& Part) {
    return std::any_of(Notes.begin(), Notes.end(),
                       [&](const std::string& n) { return n.find(Part) != std::string::npos; });
}

// Coulomb's passive coefficient on a vertical face, level ground in front:
// cos^2 phi / (cos delta (1 - sqrt(sin(phi + delta) sin phi / cos delta))^2).
double CoulombKpVertical(double PhiDeg, double DeltaDeg) {
    const double f = Rad(PhiDeg), d = Rad(DeltaDeg);
    const double root = std::sqrt(std::sin(f + d) * std::sin(f) / std::cos(d));
    return std::cos(f) * std::cos(f) / (std::cos(d) * (1.0 - root) * (1.0 - root));
}

// The cantilever wall of the issue's kind (US defaults: H1 16, H2 15, BB 13,
// L1 3, L2 8, HT 1.5, BT 1, H0 2.5, 145 and 110 pcf, base friction 0.5), beta
// 15, phi2 36 on the virtual back, phi1 30 in front, Coulomb.
//   Weights by block: W = 19134.43 lb/ft. Hv = 15 + 8 tan15 = 17.14359 ft;
//   Coulomb Ka (alpha 90, beta 15, delta = phi = 36) = 0.293443;
//   Pa = 0.5 x 110 x Hv^2 Ka = 4743.41, Ph = Pa cos36 = 3837.50, Pv = 2788.11;
//   V = W + Pv = 21922.54. Heff = 2.5 - 1 = 1.5 ft:
//   delta 36 on the toe face (phi2, above the front soil's 30): Kp = 15.0004,
//     Pp = 0.5 x 110 x 1.5^2 x Kp = 1856.30, R = 0.5 (V - Pp sin36) + Pp cos36
//     = 11917.49, FSs = 3.10554 (what the check showed);
//   delta = phi1 = 30: Kp = 10.0951, Pp = 1249.27, R = 0.5 (21922.54 - 624.64)
//     + 1081.90 = 11730.85, FSs = 11730.85 / 3837.50 = 3.05690.
TEST(WallToeFacePassive, TheCantileverToeFaceTakesNoMoreFrictionThanTheFrontSoil) {
    walltest::SetWallCheckProfile(0);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.Beta = 15.0;
    in.Backfill2Phi = 36.0;
    in.Backfill1Phi = 30.0;
    const TCantileverWallResult r = RunCantileverWallCheck(in);
    ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated) << r.Message;
    EXPECT_DOUBLE_EQ(r.Delta, 36.0);  // the virtual back keeps phi2
    EXPECT_DOUBLE_EQ(r.PassiveDelta, 30.0);
    EXPECT_NEAR(CoulombKpVertical(30.0, 30.0), 10.095132, 1e-6);
    EXPECT_NEAR(r.Pp, 0.5 * 110.0 * 1.5 * 1.5 * CoulombKpVertical(30.0, 30.0), 1e-6 * r.Pp);
    EXPECT_NEAR(r.Pp, 1249.2726, 1e-3);
    EXPECT_NEAR(r.Pa, 4743.4101, 1e-3);
    EXPECT_NEAR(r.SlideResistance, 11730.8525, 1e-3);
    EXPECT_NEAR(r.SlideFS, 3.056900, 1e-6);
    EXPECT_TRUE(Says(r.PassiveNotes, "TOE FACE IS TAKEN AS 30.0 DEGREES"));
    EXPECT_TRUE(Says(r.PassiveNotes, "WALL FRICTION OF 36.0 DEGREES EXCEEDS IT"));
    EXPECT_TRUE(Says(r.PassiveNotes, "PLANE WEDGE OVERSTATES THE PASSIVE RESISTANCE"));
    // The notes stand beside the outcome.
    EXPECT_TRUE(Says(CantileverWallOutcomeTexts(in, r).EstimateNotices, "TOE FACE IS TAKEN AS 30.0 DEGREES"));
}

// The issue's wall (its figures to 0.002): the same soils on a lighter wall,
// H2 10.5, BB 7, L1 4.5, L2 1, HT 2 (US, H1 16, BT 1, H0 2.5).
//   Weights by block: W = 5764.74 lb/ft; Hv = 10.5 + tan15 = 10.76795 ft;
//   Pa = 0.5 x 110 x Hv^2 x 0.293443 = 1871.34, Ph = 1513.95, Pv = 1099.95.
//   The toe face at phi2 (36): Kp 15.00, Pp 1856.30 whose horizontal part
//   1501.77 is 99 % of the push: R = 0.5 (6864.68 - 1091.10) + 1501.77 =
//   4388.56, FSs = 2.8988. At phi1 (30): R = 0.5 (6864.68 - 624.64) + 1081.90
//   = 4201.92, FSs = 2.77548 (at phi1/2 it would be 2.6074, by Rankine 2.5124).
TEST(WallToeFacePassive, TheIssuesWallByHand) {
    walltest::SetWallCheckProfile(0);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.Beta = 15.0;
    in.Backfill2Phi = 36.0;
    in.Backfill1Phi = 30.0;
    in.H2 = 10.5;
    in.BB = 7.0;
    in.L1 = 4.5;
    in.L2 = 1.0;
    in.HT = 2.0;
    const TCantileverWallResult r = RunCantileverWallCheck(in);
    ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated) << r.Message;
    EXPECT_NEAR(r.Weight, 5764.737, 1e-2);
    EXPECT_NEAR(r.Toe.Push, 1513.947, 1e-2);
    EXPECT_NEAR(r.PassiveResistance, 1249.273, 1e-2);
    EXPECT_NEAR(r.SlideFS, 2.775478, 1e-5);
    EXPECT_EQ(CantileverWallOutcomeTexts(in, r).SlideFactorOfSafety, "2.78");
}

// Every method on both faces of the cantilever (toe and shear key) and the
// gravity wall's front face: the friction counted never exceeds the soil's
// angle, and only the plane-wedge methods speak of it.
TEST(WallToeFacePassive, EveryFaceAndMethodHoldsTheFrictionToTheSoilInFront) {
    const TWallSolutionMethod methods[] = {TWallSolutionMethod::Coulomb, TWallSolutionMethod::Rankine,
                                           TWallSolutionMethod::MononobeOkabe, TWallSolutionMethod::Pantelidis,
                                           TWallSolutionMethod::Mazindrani};
    for (TWallSolutionMethod m : methods) {
        SCOPED_TRACE(static_cast<int>(m));
        const bool wedge = m == TWallSolutionMethod::Coulomb || m == TWallSolutionMethod::MononobeOkabe;
        walltest::SetWallCheckProfile(0, 28.0);
        TCantileverWallInput c = walltest::CantileverWallInputOnTheProfile(0);
        c.Method = m;
        c.Backfill2Phi = 38.0;
        c.Backfill1Phi = 26.0;
        c.HK = 2.0;
        c.ExistingPhi = 28.0;
        const TCantileverWallResult rc = RunCantileverWallCheck(c);
        ASSERT_NE(rc.Status, TWallCheckStatus::Stopped);
        if (wedge) {
            EXPECT_DOUBLE_EQ(rc.PassiveDelta, 26.0);
            EXPECT_DOUBLE_EQ(rc.KeyDelta, 28.0);
            EXPECT_TRUE(Says(rc.PassiveNotes, "TOE FACE IS TAKEN AS 26.0 DEGREES"));
            EXPECT_TRUE(Says(rc.PassiveNotes, "SHEAR KEY IS TAKEN AS 28.0 DEGREES"));
        } else {
            EXPECT_TRUE(rc.PassiveNotes.empty());
        }

        walltest::SetWallCheckProfile(0);
        TGravityWallInput g = walltest::GravityWallInputOnTheProfile(0);
        g.Method = m;
        g.Delta = 35.0;
        const TGravityWallResult rg = RunGravityWallCheck(g);
        ASSERT_NE(rg.Status, TWallCheckStatus::Stopped);
        if (wedge) {
            EXPECT_DOUBLE_EQ(rg.PassiveDelta, 30.0);
            EXPECT_TRUE(Says(rg.PassiveNotes, "FRONT FACE IS TAKEN AS 30.0 DEGREES"));
        } else {
            EXPECT_TRUE(rg.PassiveNotes.empty());
        }
    }
}

// The gravity wall's front face (US defaults, front face at eps = atan(8/16)
// from the vertical, H0 2.5, phi1 30) with a typed wall friction of 35:
// Coulomb on the face at alpha = 90 - 26.565 = 63.435 deg with delta 30,
//   Pp = 0.5 gamma H0^2 sin^2(alpha - phi) / (sin^2 alpha sin(alpha + delta)
//        (1 - sqrt(sin(phi + delta) sin phi / (sin(alpha + delta) sin alpha)))^2) = 1417.950;
// its horizontal part at delta + eps from the horizontal, 781.276.
// A friction of 15 (half of phi1) is taken as typed and says nothing.
TEST(WallToeFacePassive, TheGravityFrontFaceByHand) {
    walltest::SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Delta = 35.0;
    const TGravityWallResult r = RunGravityWallCheck(in);
    ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated) << r.Message;
    EXPECT_NEAR(r.Loads.PassiveHorizontal, 781.2763, 1e-3);
    EXPECT_NEAR(std::hypot(r.Loads.PassiveHorizontal, r.Loads.PassiveVertical), 1417.9504, 1e-3);
    in.Delta = 15.0;
    const TGravityWallResult half = RunGravityWallCheck(in);
    EXPECT_DOUBLE_EQ(half.PassiveDelta, 15.0);
    EXPECT_TRUE(half.PassiveNotes.empty());
    in.Delta = 15.5;
    EXPECT_TRUE(Says(RunGravityWallCheck(in).PassiveNotes, "ABOVE HALF THE SOIL'S FRICTION ANGLE OF 30.0"));
    // No soil in front, nothing said.
    in.IgnoreBackfill1 = true;
    in.Delta = 35.0;
    EXPECT_TRUE(RunGravityWallCheck(in).PassiveNotes.empty());
}

}  // namespace
