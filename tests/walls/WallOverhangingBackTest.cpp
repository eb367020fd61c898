// A gravity wall whose rear face overhangs the backfill: the soil under the
// overhang pushes up against the face's underside (the strip methods' thrust
// keeps its inclination beta to the face's normal), a lift turns the wall over
// and counts in the overturning moment, and a wall whose resultant lies at or
// beyond its heel shows no factor of safety about its toe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/NumberText.h"
#include "tests/walls/WallProfile.h"
#include "walls/GravityWallCheck.h"

namespace {

// US defaults (H1 16, L1 10, T1 2, H2 15, H0 2.5, 145 and 110 pcf, phi 30,
// base friction 0.5), Rankine, beta 10, the rear face at alpha 106:
//   the rear face's run H1 / tan106 = -4.58804 (it overhangs), the front face's
//   run O = 10 - 2 + 4.58804 = 12.58804; W = (10 + 2) / 2 x 16 x 145 = 13920,
//   its moment about the toe 145 x 16 x (0.5 O (2/3) O + 2 (O + 1) +
//   0.5 (-4.58804) (O + 2 - 4.58804 / 3)) = 116089.31 (centroid 8.33975 ft out);
//   Rankine Ka(10, 30) = 0.349520, Pa = 0.5 x 110 x 15^2 Ka = 4325.308 at
//   5.0000625 ft (200 strips); its direction beta - (alpha - 90) = -6 deg: up
//   towards the toe. Ph = Pa cos6 = 4301.613, Pv = -Pa sin6 = -452.118 where it
//   meets the face, 10 + 5.0000625 / tan74 = 11.433745 ft from the toe;
//   Mo = 4301.613 x 5.0000625 + 452.118 x 11.433745 = 26677.736 (the lift turns it over);
//   Mr = 116089.31 + 1031.25 x 0.833375 (100 strips) = 116948.72; FSo = 4.383758;
//   V = 13920 - 452.118 = 13467.88; from the toe (116948.72 - 26677.74) / V =
//   6.702686 ft; R = 0.5 V + 1031.25 = 7765.191, FSs = 7765.191 / 4301.613 = 1.805181.
// Before, the thrust pushed down on the underside at beta: Pv = +751.08, FSo 5.894, FSs 1.964.
TEST(WallOverhangingBack, TheSoilUnderAnOverhangPushesUpOnIt) {
    walltest::SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Rankine;
    in.Alpha = 106.0;
    const TGravityWallResult r = RunGravityWallCheck(in);
    ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated) << r.Message;
    EXPECT_NEAR(r.Loads.ThrustVertical, -452.1178, 1e-3);
    EXPECT_NEAR(r.Loads.ThrustHorizontal, 4301.6135, 1e-3);
    EXPECT_NEAR(r.OverturningMoment, 26677.736, 1e-2);
    EXPECT_NEAR(r.ResistingMoment, 116948.725, 5e-2);
    EXPECT_NEAR(r.OverturnFS, 4.383758, 1e-5);
    EXPECT_NEAR(r.Toe.VerticalLoad, 13467.882, 1e-2);
    EXPECT_NEAR(r.Eccentricity, 6.702686 - 5.0, 1e-5);
    EXPECT_NEAR(r.SlideFS, 1.805181, 1e-6);
    // A vertical rear face keeps the thrust at beta, down on the wall.
    in.Alpha = 90.0;
    EXPECT_NEAR(RunGravityWallCheck(in).Loads.ThrustVertical, 4325.308 * std::sin(10.0 * 3.14159265358979 / 180.0),
                1e-2);
}

// A wall whose weight stands at its heel (alpha 108, L1 6, T1 2: the centroid
// 5.99946 ft from the toe) with a thrust of next to nothing (H2 1, beta 2,
// phi2 25): the resultant lies 6.00053 ft from the toe, beyond the heel. The
// check ends with the message naming the heel; no overturning factor about the
// toe (1242 by the sums) and no bearing figure is shown.
TEST(WallOverhangingBack, AWallTippingOverItsHeelShowsNoFactorAboutItsToe) {
    walltest::SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Rankine;
    in.Alpha = 108.0;
    in.Beta = 2.0;
    in.Backfill2Phi = 25.0;
    in.H2 = 1.0;
    in.L1 = 6.0;
    in.T1 = 2.0;
    const TGravityWallResult r = RunGravityWallCheck(in);
    ASSERT_EQ(r.Status, TWallCheckStatus::ResultantOutsideBase) << r.Message;
    EXPECT_TRUE(r.OverturnsAboutHeel);
    EXPECT_NEAR(r.Eccentricity, 3.00053, 2e-5);
    EXPECT_NE(r.Message.find("OVERTURNS ABOUT ITS HEEL, SO NO FACTOR OF SAFETY AGAINST OVERTURNING ABOUT ITS TOE HOLDS"),
              std::string::npos)
        << r.Message;
    const TWallOutcomeTexts t = GravityWallOutcomeTexts(in, r);
    EXPECT_EQ(t.OverturnFactorOfSafety, "");
    EXPECT_EQ(t.BCFS, "");
    EXPECT_EQ(t.SlideFactorOfSafety, FloatToTextFixed(r.SlideFS, 10, 2));
    // Over its toe the factor below 1 is the one that tells it.
    in = walltest::GravityWallInputOnTheProfile(0);
    in.L1 = 2.5;
    in.T1 = 2.5;
    const TGravityWallResult toe = RunGravityWallCheck(in);
    ASSERT_EQ(toe.Status, TWallCheckStatus::ResultantOutsideBase) << toe.Message;
    EXPECT_FALSE(toe.OverturnsAboutHeel);
    EXPECT_LT(toe.OverturnFS, 1.0);
    EXPECT_EQ(GravityWallOutcomeTexts(in, toe).OverturnFactorOfSafety, FloatToTextFixed(toe.OverturnFS, 10, 2));
}

}  // namespace
