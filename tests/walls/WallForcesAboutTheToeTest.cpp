// The gravity and cantilever wall checks sum their forces and moments once
// about the toe: the overturning factor, the vertical load on the base, the
// eccentricity and the inclination of the load all come from that one sum,
// so a factor above 1 and a resultant inside the base go together. A base
// whose load is inclined beyond the friction angle of a cohesionless soil
// under it keeps its bearing factor of 0 and says why.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "tests/walls/WallProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"

namespace {

using walltest::SetWallCheckProfile;

// What a run of either wall leaves.
struct TToeSummary {
    TWallCheckStatus Status = TWallCheckStatus::Evaluated;
    std::string Message;
    double BaseWidth = 0.0;
    double ResistingMoment = 0.0, OverturningMoment = 0.0, OverturnFS = 0.0;
    double VerticalLoad = 0.0, Eccentricity = 0.0, Inclination = 0.0;
    double SlideFS = 0.0, BearingFS = 0.0;
    std::string BCFSText;
};

TToeSummary Summary(const TGravityWallInput& In, const TGravityWallResult& R) {
    return {R.Status,          R.Message,           In.L1,          R.ResistingMoment,
            R.OverturningMoment, R.OverturnFS,      R.Toe.VerticalLoad, R.Eccentricity,
            R.LoadInclination, R.SlideFS,           R.BearingFS,    GravityWallOutcomeTexts(In, R).BCFS};
}

TToeSummary Summary(const TCantileverWallInput& In, const TCantileverWallResult& R) {
    return {R.Status,          R.Message,           In.BB,           R.ResistingMoment,
            R.OverturningMoment, R.OverturnFS,      R.VerticalLoad,  R.Eccentricity,
            R.LoadInclination, R.SlideFS,           R.BearingFS,     CantileverWallOutcomeTexts(In, R).BCFS};
}

TToeSummary RunGravity(uint8_t Units, const std::function<void(TGravityWallInput&)>& Change) {
    SetWallCheckProfile(Units);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(Units);
    Change(in);
    return Summary(in, RunGravityWallCheck(in));
}

TToeSummary RunCantilever(uint8_t Units, const std::function<void(TCantileverWallInput&)>& Change) {
    SetWallCheckProfile(Units);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(Units);
    Change(in);
    return Summary(in, RunCantileverWallCheck(in));
}

struct TToeCase {
    const char* Name;
    std::function<TToeSummary()> Run;
    TWallCheckStatus Status;
    double Mr, Mo, FSo, V, e, Inclination, SlideFS;  // by hand; 0 where not checked
    const char* MessagePart;                        // part of the message, or null
};

// Cantilever by Coulomb (delta = phi2 = 30, beta 10, Ka 0.342854 on the
// virtual back Hv = H2 + L2 tan10), the page's defaults with H2 raised and
// H1 = H2 + 1. The weights by block (toe soil, toe slab, slab under the stem,
// heel slab, batter, stem, heel soil, wedge over the heel) give W and its
// moment M about the toe. The thrust's vertical part Pv = Pa sin30 acts at
// the heel end (arm BB): it is in the resisting moment, and so in the
// vertical load.
//   SI, H2 12.1 m, BB 4 m: W = 681.833, M = 1642.428, Hv = 12.5408,
//   Pa = 0.5 x 17 x 12.5408^2 x 0.342854 = 458.331, Pv = 229.166;
//   Pp = 21.042 over Heff = 0.8 - 0.3048 = 0.4952, its moment
//   Pp cos30 Heff/3 = 3.008;
//   Mr = 1642.428 + 3.008 + 229.166 x 4 = 2562.099,
//   Mo = 458.331 cos30 x 12.5408/3 = 1659.260, FSo = 1.544121;
//   V = 681.833 + 229.166 = 910.999; the resultant lies
//   (2562.099 - 1659.260) / 910.999 = 0.99104 m from the toe, e = 2 - 0.99104 = 1.00896 m
//   (1.009 m, not the 2.016 m of a vertical load without Pv);
//   inclination atan((458.331 - 21.042) cos30 / 910.999) = 22.573 deg.
//   US, H2 39 ft, BB 13 ft: W = 45151.92, M = 357643.18, Pa = 30793.73,
//   Pv = 15396.87; Pp = 1249.27 over 1.5 ft, moment 540.95;
//   Mr = 357643.18 + 540.95 + 15396.87 x 13 = 558343.41, Mo = 359225.53,
//   FSo = 1.554298; V = 60548.79; e = 6.5 - 199117.87 / 60548.79 = 3.21145 ft
//   (not 6.512 ft); inclination atan((30793.73 - 1249.27) cos30 / 60548.79) = 22.908 deg.
// Gravity by Mononobe-Okabe, the page's defaults with kh 0.3 (kv 0, delta 20,
// alpha 90, the front face at eps = atan(8/16) from the vertical); the
// thrust's vertical part sin20 P_AE presses the rear face at the heel, 10 ft
// (3 m) from the toe:
//   US: psi = atan 0.3 = 16.699 deg; K_AE = 0.806787, P_AE = 0.5 x 110 x 15^2 x K_AE = 9983.99;
//   static PA = 4207.78, Ma = PA x 15/3 + 0.67 (P_AE - PA) 15 = 79089.80, cos20 Ma = 74320.10;
//   the wall's inertia kh W ybar = 0.3 x 13920 x 6.2222 = 25984.00;
//   passive K_PE = 2.5576 over H0 2.5: P_PE = 879.18, Mp = 535.688, cos(20 + 26.565) Mp = 368.30;
//   X = 91253.33 + 368.30 + 3414.73 x 10 = 125768.88, U = 74320.10 + 25984.00 = 100304.10,
//   FSo = 1.253876; V = 13920 + 3414.73 = 17334.72, the resultant lies
//   25464.78 / 17334.72 = 1.46900 ft from the toe, e = 3.53100 ft.
//   SI: K_AE as above, P_AE = 138.868, PA = 58.526, Ma = 330.020, cos20 Ma = 310.12; kh W ybar =
//   0.3 x 205.2 x 1.9444 = 119.70; K_PE = 2.5827, Mp = 2.2476, cos46.565 Mp = 1.571;
//   X = 403.56 + 1.571 + 47.496 x 3 = 547.619, U = 429.818, FSo = 1.274072; V = 252.696, e = 1.03382 m.
//   US, kh 0.1: K_AE = 0.433776, P_AE = 5367.98, Ma = 32698.87, cos20 Ma = 30726.89;
//   kh W ybar = 8661.33; K_PE = 3.0314, P_PE = 1042.03, Mp = 808.466, cos46.565 Mp = 555.85;
//   X = 91809.18 + 1835.96 x 10 = 110168.73, U = 39388.22, FSo = 2.796997;
//   x = 70780.51 / 15755.96 = 4.49230, e = 0.50770 ft.
// Gravity by Coulomb with backfill 1 higher than backfill 2 (US, H0 30, H2 3,
// concrete 3 pcf): W = 96 x 3 = 288, Mw = 3 x 16 x 39.3333 = 1888.00;
// Pa = 0.5 x 110 x 9 x 0.340022 = 168.311, U = cos20 Pa x 3/3 = 158.161, the
// vertical part sin20 Pa = 57.566 at 10 ft; Pp = 0.5 x 110 x 900 x Kp 3.238385
// = 160302 at H0/3 = 10 ft, horizontally cos46.565 Pp = 110211. As a reaction
// it counts only up to 0.99 U in moment (0.99 x 158.161 / 10 = 15.658 of its
// horizontal part, well below 0.99 of the push): X = 1888 + 575.66 + 156.579 =
// 2620.237, FSo = 16.56693; V = 345.566, x = 2462.08 / 345.566 = 7.12477 ft,
// e = 2.12477 ft on the heel side, inside the base;
// inclination atan((158.161 - 15.658) / 345.566) = 22.410 deg;
// sliding counts the whole resistance in front: the base presses nothing
// (345.566 - sin46.565 Pp < 0), R = 110211, FSs = 110211 / 158.161 = 696.830.
// Bearing lost to the inclination, backfill 1 ignored (no embedment: no
// surcharge term), cohesionless soil under the base:
//   gravity US by Coulomb, phi_e 14: inclination atan(cos20 x 4207.78 / (13920 + sin20 x 4207.78))
//   = atan(3954.02 / 15359.14) = 14.437 deg >= 14: the width term vanishes, the bearing factor is 0;
//   sliding (sin20 x 4207.78 + 13920) 0.5 / (cos20 x 4207.78) = 1.94222;
//   FSo = (91253.33 + 14391.45) / 19770.09 = 5.343668; e = |5 - 85874.69 / 15359.14| = 0.59111 ft.
//   cantilever SI by Coulomb, phi_e 10: V = 275.727 + 71.142 sin30 = 311.298;
//   inclination atan(71.142 cos30 / 311.298) = 11.195 deg >= 10; Mr = 648.911 +
//   35.571 x 4 = 791.195, FSo = 791.195 / 101.469 = 7.797402; e = |2 - 689.726 / 311.298| = 0.21564 m;
//   sliding 311.298 x 0.5 / 61.611 = 2.52633.
const TToeCase kToeCases[] = {
    {"cantilever SI, Coulomb, H2 12.1 m",
     [] {
         return RunCantilever(1, [](TCantileverWallInput& in) {
             in.H2 = 12.1;
             in.H1 = 13.1;
         });
     },
     TWallCheckStatus::Evaluated, 2562.099, 1659.260, 1.544121, 910.999, 1.00896, 22.5727, 0.0, nullptr},
    {"cantilever US, Coulomb, H2 39 ft",
     [] {
         return RunCantilever(0, [](TCantileverWallInput& in) {
             in.H2 = 39.0;
             in.H1 = 40.0;
         });
     },
     TWallCheckStatus::Evaluated, 558343.41, 359225.53, 1.554298, 60548.79, 3.21145, 22.9076, 0.0, nullptr},
    {"gravity US, Mononobe-Okabe, kh 0.3",
     [] {
         return RunGravity(0, [](TGravityWallInput& in) {
             in.Method = TWallSolutionMethod::MononobeOkabe;
             in.Kh = 0.3;
         });
     },
     TWallCheckStatus::Evaluated, 125768.88, 100304.10, 1.253876, 17334.72, 3.530996, 0.0, 0.0, nullptr},
    {"gravity SI, Mononobe-Okabe, kh 0.3",
     [] {
         return RunGravity(1, [](TGravityWallInput& in) {
             in.Method = TWallSolutionMethod::MononobeOkabe;
             in.Kh = 0.3;
         });
     },
     TWallCheckStatus::Evaluated, 547.6185, 429.8175, 1.274072, 252.6957, 1.033823, 0.0, 0.0, nullptr},
    {"gravity US, Mononobe-Okabe, kh 0.1",
     [] {
         return RunGravity(0, [](TGravityWallInput& in) {
             in.Method = TWallSolutionMethod::MononobeOkabe;
             in.Kh = 0.1;
         });
     },
     TWallCheckStatus::Evaluated, 110168.73, 39388.22, 2.796997, 15755.96, 0.507698, 0.0, 0.0, nullptr},
    {"gravity US, Coulomb, backfill 1 above backfill 2",
     [] {
         return RunGravity(0, [](TGravityWallInput& in) {
             in.H0 = 30.0;
             in.H2 = 3.0;
             in.ConcreteGamma = 3.0;
         });
     },
     TWallCheckStatus::Evaluated, 2620.237, 158.1607, 16.56693, 345.5658, 2.124769, 22.41004, 696.8304, nullptr},
    {"gravity US, Coulomb, load inclined beyond phi 14",
     [] {
         return RunGravity(0, [](TGravityWallInput& in) {
             in.IgnoreBackfill1 = true;
             in.ExistingPhi = 14.0;
         });
     },
     TWallCheckStatus::BearingLostToInclination, 105644.78, 19770.09, 5.343668, 15359.14, 0.591112, 14.43660, 1.94222,
     "THE LOAD ON THE BASE IS INCLINED AT 14.4 DEGREES, NOT LESS THAN THE FRICTION ANGLE OF 14.0 DEGREES OF THE "
     "COHESIONLESS SOIL UNDER THE BASE: THE BASE HAS NO BEARING CAPACITY AGAINST IT AND ITS BEARING FACTOR OF SAFETY "
     "IS 0"},
    {"cantilever SI, Coulomb, load inclined beyond phi 10",
     [] {
         return RunCantilever(1, [](TCantileverWallInput& in) {
             in.IgnoreBackfill1 = true;
             in.ExistingPhi = 10.0;
         });
     },
     TWallCheckStatus::BearingLostToInclination, 791.1945, 101.4690, 7.797402, 311.2983, 0.215642, 11.19503, 2.52633,
     "THE LOAD ON THE BASE IS INCLINED AT 11.2 DEGREES, NOT LESS THAN THE FRICTION ANGLE OF 10.0 DEGREES OF THE "
     "COHESIONLESS SOIL UNDER THE BASE"},
};

TEST(WallForcesAboutTheToe, TheIssueCasesByHand) {
    for (const TToeCase& c : kToeCases) {
        SCOPED_TRACE(c.Name);
        const TToeSummary s = c.Run();
        ASSERT_EQ(s.Status, c.Status) << s.Message;
        const double tol = 2e-5;
        EXPECT_NEAR(s.ResistingMoment, c.Mr, c.Mr * tol);
        EXPECT_NEAR(s.OverturningMoment, c.Mo, c.Mo * tol);
        EXPECT_NEAR(s.OverturnFS, c.FSo, c.FSo * tol);
        EXPECT_NEAR(s.VerticalLoad, c.V, c.V * tol);
        EXPECT_NEAR(s.Eccentricity, c.e, 1e-4);
        if (c.Inclination > 0.0) {
            EXPECT_NEAR(s.Inclination, c.Inclination, 1e-3);
        }
        if (c.SlideFS > 0.0) {
            EXPECT_NEAR(s.SlideFS, c.SlideFS, c.SlideFS * tol);
        }
        if (c.MessagePart) {
            EXPECT_NE(s.Message.find(c.MessagePart), std::string::npos) << s.Message;
        }
        // The factor and the resultant agree.
        EXPECT_EQ(s.OverturnFS > 1.0, s.Status != TWallCheckStatus::ResultantOutsideBase);
        if (s.Status == TWallCheckStatus::ResultantOutsideBase) {
            EXPECT_EQ(s.BCFSText, "");
        } else {
            EXPECT_LT(s.Eccentricity, s.BaseWidth / 2.0);
            EXPECT_EQ(s.BCFSText, FloatToTextFixed(s.BearingFS, 6, 2));
        }
        if (s.Status == TWallCheckStatus::BearingLostToInclination) {
            EXPECT_EQ(s.BearingFS, 0.0);
            EXPECT_EQ(s.BCFSText, "0.00");
        } else if (s.Status == TWallCheckStatus::Evaluated) {
            EXPECT_GT(s.BearingFS, 0.0);
        }
    }
}

// A soil well above phi: the same wall keeps a bearing factor above 0 and no
// message; a soil with cohesion under the base bears the inclined load. Just
// above the inclination (17 against 14.4 degrees) the inclination factor
// (1 - 14.4/17)^2 = 0.023 leaves a factor that reads 0.00, and that is said.
TEST(WallForcesAboutTheToe, OnlyALostBearingIsSaidInWords) {
    const TToeSummary steeper = RunGravity(0, [](TGravityWallInput& in) {
        in.IgnoreBackfill1 = true;
        in.ExistingPhi = 25.0;
    });
    EXPECT_EQ(steeper.Status, TWallCheckStatus::Evaluated);
    EXPECT_GE(steeper.BearingFS, 0.005);
    const TToeSummary justAbove = RunGravity(0, [](TGravityWallInput& in) {
        in.IgnoreBackfill1 = true;
        in.ExistingPhi = 17.0;
    });
    EXPECT_EQ(justAbove.Status, TWallCheckStatus::BearingShownAsZero);
    EXPECT_GT(justAbove.BearingFS, 0.0);
    EXPECT_EQ(justAbove.BCFSText, "0.00");
    EXPECT_EQ(justAbove.Message.find("THE BEARING FACTOR OF SAFETY OF THE BASE IS 0.00"), 0u) << justAbove.Message;
    const TToeSummary cohesive = RunGravity(0, [](TGravityWallInput& in) {
        in.IgnoreBackfill1 = true;
        in.ExistingPhi = 15.0;
        in.ExistingC = 200.0;
    });
    EXPECT_EQ(cohesive.Status, TWallCheckStatus::Evaluated);
    EXPECT_GT(cohesive.BearingFS, 0.0);
    EXPECT_FALSE(BearingLostToInclination(15.0, 15.0, 0.0, 0.005));
    EXPECT_TRUE(BearingLostToInclination(15.0, 15.0, 0.01, 0.0));
    EXPECT_FALSE(BearingLostToInclination(14.99, 15.0, 0.0, 0.0));
}

// The passive resistance is summed as a reaction: never more than 0.99 of
// the push and of the turning moment, whatever the method gives; the share
// counted keeps the lever of the whole. Sliding counts the whole resistance.
TEST(WallForcesAboutTheToe, PassiveResistanceCannotPushTheWallBack) {
    TWallToeLoads l;
    l.Weight = 100.0;
    l.WeightMoment = 300.0;
    l.WeightHeight = 2.0;
    l.Kh = 0.1;
    l.Kv = 0.2;
    l.ThrustVertical = 10.0;
    l.ThrustVerticalMoment = 50.0;
    l.OtherVertical = 5.0;
    l.OtherVerticalMoment = 20.0;
    l.ThrustHorizontal = 30.0;
    l.ThrustMoment = 40.0;
    l.PassiveHorizontal = 1000.0;
    l.PassiveVertical = 100.0;
    l.PassiveMoment = 1000.0;
    l.BaseFriction = 0.5;
    // By hand: V = 0.8 x 100 + 10 + 5 = 95; inertia 10 at 2 m: push 40, turning
    // moment 40 + 20 = 60; passive 0.99 x 40 = 39.6 of 1000, the share 0.0396,
    // its moment 0.0396 x 1000 = 39.6 at the lever 1 m of the whole (below
    // 0.99 x 60 = 59.4); resisting 0.8 x 300 + 50 + 20 + 39.6 = 349.6;
    // H = 40 - 39.6 = 0.4. Sliding: the passive pull 100 lifts the 95 off the
    // base, R = 0 + 1000, FSs = 1000 / 40 = 25.
    const TWallToeForces f = SumWallForcesAboutToe(l);
    EXPECT_DOUBLE_EQ(f.VerticalLoad, 95.0);
    EXPECT_DOUBLE_EQ(f.OverturningMoment, 60.0);
    EXPECT_DOUBLE_EQ(f.Push, 40.0);
    EXPECT_DOUBLE_EQ(f.PassiveShare, 0.0396);
    EXPECT_DOUBLE_EQ(f.PassiveHorizontal, 39.6);
    EXPECT_DOUBLE_EQ(f.PassiveMoment, 39.6);
    EXPECT_DOUBLE_EQ(f.ResistingMoment, 349.6);
    EXPECT_NEAR(f.HorizontalLoad, 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(f.SlideResistance, 1000.0);
    EXPECT_DOUBLE_EQ(WallSlideFactor("GRAVITY", f), 25.0);
    EXPECT_NEAR(WallResultantFromToe("GRAVITY", f), (349.6 - 60.0) / 95.0, 1e-12);
    EXPECT_NEAR(WallOverturnFactor("GRAVITY", f), 349.6 / 60.0, 1e-12);
    // High in front: 20 at 10 m would turn the wall back with 200 against
    // 60; it counts up to 59.4, the share 0.297 of it, 5.94 horizontally.
    l.PassiveHorizontal = 20.0;
    l.PassiveVertical = 0.0;
    l.PassiveMoment = 200.0;
    const TWallToeForces h = SumWallForcesAboutToe(l);
    EXPECT_DOUBLE_EQ(h.PassiveShare, 0.297);
    EXPECT_DOUBLE_EQ(h.PassiveHorizontal, 5.94);
    EXPECT_DOUBLE_EQ(h.PassiveMoment, 59.4);
    // Sliding: 0.5 x 95 + 20 over 40.
    EXPECT_DOUBLE_EQ(h.SlideResistance, 67.5);
    // A smaller passive resistance counts as it is.
    l.PassiveHorizontal = 3.0;
    l.PassiveMoment = 4.0;
    const TWallToeForces g = SumWallForcesAboutToe(l);
    EXPECT_DOUBLE_EQ(g.PassiveHorizontal, 3.0);
    EXPECT_DOUBLE_EQ(g.PassiveMoment, 4.0);
    // Nothing turning the wall, or nothing on its base, ends the check.
    TWallToeForces none = g;
    none.OverturningMoment = 0.0;
    EXPECT_THROW(WallOverturnFactor("GRAVITY", none), EProgramError);
    none = g;
    none.VerticalLoad = 0.0;
    EXPECT_THROW(WallResultantFromToe("GRAVITY", none), EProgramError);
}

// A sweep of inputs the page accepts, for both walls, every method and both
// unit systems: heights, base widths, H0, the concrete's weight and the
// seismic coefficients. Wherever a check gets as far as its base, the
// overturning factor is above 1 exactly when the resultant lies inside the
// base, the eccentricity is that of the moments shown, and no wall turns
// over its heel.
struct TSweepTally {
    int Inside = 0, Outside = 0;
};

void CheckAgreement(const TToeSummary& s, TSweepTally& tally, const std::string& what) {
    SCOPED_TRACE(what);
    if (s.Status != TWallCheckStatus::Evaluated && s.Status != TWallCheckStatus::ResultantOutsideBase &&
        s.Status != TWallCheckStatus::BearingLostToInclination)
        return;
    const bool outside = s.Status == TWallCheckStatus::ResultantOutsideBase;
    (outside ? tally.Outside : tally.Inside)++;
    EXPECT_EQ(s.OverturnFS > 1.0, !outside) << "FSo " << s.OverturnFS << ", e " << s.Eccentricity << " of "
                                            << s.BaseWidth;
    const double fromToe = (s.ResistingMoment - s.OverturningMoment) / s.VerticalLoad;
    EXPECT_NEAR(s.Eccentricity, std::fabs(s.BaseWidth / 2.0 - fromToe), 1e-9 * (1.0 + s.Eccentricity));
    EXPECT_TRUE(std::isfinite(s.Inclination) && s.Inclination >= 0.0 && s.Inclination < 90.0) << s.Inclination;
    if (outside) {
        EXPECT_GE(s.Eccentricity, s.BaseWidth / 2.0);
        EXPECT_NE(s.Message.find("ABOUT ITS TOE"), std::string::npos) << s.Message;
    } else {
        EXPECT_LT(s.Eccentricity, s.BaseWidth / 2.0);
        EXPECT_GE(s.BearingFS, 0.0);
    }
}

TEST(WallForcesAboutTheToe, FactorAboveOneExactlyWhenTheResultantIsInsideTheBase) {
    std::mt19937 gen(20261216u);
    auto U = [&gen](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto pick = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    TSweepTally gravity, cantilever;
    constexpr int kRuns = 2000;
    for (int i = 0; i < kRuns; ++i) {
        const uint8_t units = static_cast<uint8_t>(i % 2);
        const double unit = units == 1 ? 0.3048 : 1.0;  // ft or m
        const double concreteUnit = units == 1 ? 0.157087 : 1.0;  // pcf or kN/m^3
        const TWallSolutionMethod method = static_cast<TWallSolutionMethod>(pick(5));
        const double kh = U(0.0, 0.4), kv = U(0.0, 0.2), concrete = U(1.0, 160.0) * concreteUnit;
        const bool ignore = pick(4) == 0;
        const std::string what = "run " + std::to_string(i) + ", method " + std::to_string(static_cast<int>(method));
        try {
            const TToeSummary g = RunGravity(units, [&](TGravityWallInput& in) {
                in.Method = method;
                in.Kh = kh;
                in.Kv = kv;
                in.ConcreteGamma = concrete;
                in.IgnoreBackfill1 = ignore;
                in.H1 = U(2.0, 40.0) * unit;
                in.H2 = U(0.2, 1.0) * in.H1;
                in.H0 = U(-0.1, 1.2) * in.H1;
                in.L1 = U(0.2, 1.2) * in.H1;
                in.T1 = U(0.05, 1.0) * in.L1;
            });
            CheckAgreement(g, gravity, "gravity " + what);
        } catch (const EProgramError&) {
        }
        try {
            const TToeSummary c = RunCantilever(units, [&](TCantileverWallInput& in) {
                in.Method = method;
                in.Kh = kh;
                in.Kv = kv;
                in.ConcreteGamma = concrete;
                in.IgnoreBackfill1 = ignore;
                in.H2 = U(2.0, 40.0) * unit;
                in.H1 = in.H2 + U(0.0, 3.0) * unit;
                in.HT = U(0.05, 0.15) * in.H1;
                in.H0 = U(-0.1, 1.2) * in.H2;
                in.BB = U(0.2, 1.0) * in.H2;
                const double stem = U(0.05, 0.3) * in.BB;
                in.L1 = U(0.0, 1.0) * (in.BB - stem);
                in.L2 = in.BB - stem - in.L1;
                in.BT = U(0.3, 1.0) * stem;
                in.HK = pick(3) == 0 ? U(1.0, 3.0) * unit : 0.0;
                in.LK = U(0.0, 1.0) * in.BB;
            });
            CheckAgreement(c, cantilever, "cantilever " + what);
        } catch (const EProgramError&) {
        }
    }
    // The sweep reaches both sides of the edge for both walls (the gravity
    // wall stands on the vertical part of its thrust as well as its weight).
    EXPECT_GT(gravity.Inside, 100);
    EXPECT_GT(gravity.Outside, 50);
    EXPECT_GT(cantilever.Inside, 100);
    EXPECT_GT(cantilever.Outside, 100);
}

}  // namespace
