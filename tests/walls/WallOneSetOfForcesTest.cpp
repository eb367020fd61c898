// Every figure of a wall check comes from one set of forces: the weights,
// the thrust resolved once into its horizontal and vertical parts, the
// surcharge, the inertia kh W and the passive resistance counted as a
// reaction. Sliding, overturning, the vertical load, the eccentricity, the
// inclination and the bearing check all follow from it, for both walls and
// every method.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "tests/walls/WallProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"

namespace {

using walltest::SetWallCheckProfile;

constexpr double kPi = 3.14159265358979323846;
double Rad(double Degrees) { return Degrees * kPi / 180.0; }
double Deg(double Radians) { return Radians * 180.0 / kPi; }

// What either wall's run shows.
struct TShown {
    TWallCheckStatus Status = TWallCheckStatus::Evaluated;
    std::string Message;
    double SlideResistance = 0.0, SlideFS = 0.0;
    double OverturningMoment = 0.0, ResistingMoment = 0.0, OverturnFS = 0.0;
    double VerticalLoad = 0.0, Eccentricity = 0.0, Inclination = 0.0;
    double Pp = 0.0, PassiveMoment = 0.0, PassiveHorizontal = 0.0, BearingFS = 0.0;
    std::string BCFSText;
};

TShown Shown(const TGravityWallInput& In, const TGravityWallResult& R) {
    return {R.Status,          R.Message,          R.SlideResistance,        R.SlideFS,
            R.OverturningMoment, R.ResistingMoment, R.OverturnFS,           R.Toe.VerticalLoad,
            R.Eccentricity,    R.LoadInclination,  R.Pp,                     R.Toe.PassiveMoment,
            R.Toe.PassiveHorizontal, R.BearingFS,  GravityWallOutcomeTexts(In, R).BCFS};
}

TShown Shown(const TCantileverWallInput& In, const TCantileverWallResult& R) {
    return {R.Status,          R.Message,          R.SlideResistance,        R.SlideFS,
            R.OverturningMoment, R.ResistingMoment, R.OverturnFS,           R.VerticalLoad,
            R.Eccentricity,    R.LoadInclination,  R.Pp,                     R.Toe.PassiveMoment,
            R.Toe.PassiveHorizontal, R.BearingFS,  CantileverWallOutcomeTexts(In, R).BCFS};
}

TShown RunGravity(uint8_t Units, const std::function<void(TGravityWallInput&)>& Change) {
    SetWallCheckProfile(Units);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(Units);
    Change(in);
    return Shown(in, RunGravityWallCheck(in));
}

TShown RunCantilever(uint8_t Units, const std::function<void(TCantileverWallInput&)>& Change) {
    SetWallCheckProfile(Units);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(Units);
    Change(in);
    return Shown(in, RunCantileverWallCheck(in));
}

struct THandCase {
    const char* Name;
    std::function<TShown()> Run;
    // By hand; a passive lever of 0 is not checked.
    double R, FSs, Mo, Mr, FSo, V, e, Inclination, Pp, PassiveLever;
};

// The hand calculations. Gravity wall (US: H1 16, L1 10, T1 2, alpha 90,
// concrete 145 pcf: W = 13920 lb/ft, Mw = 91253.33 lb-ft/ft about the toe,
// centroid 6.2222 ft above the base; the front face at eps = atan(8/16) =
// 26.565 deg from the vertical. SI: H1 5, L1 3, T1 0.6, 22.8 kN/m^3:
// W = 205.2, Mw = 403.56, centroid 1.9444 m up). The thrust on the vertical
// rear face acts at zeta_a = delta = 20 deg (Coulomb, Mononobe-Okabe) or
// beta (Rankine) from the horizontal, its vertical part at the heel, L1 from
// the toe; the passive resistance at zeta_p = delta + eps = 46.565 deg.
//
// Sliding with inertia, Mononobe-Okabe, kh 0.3 (psi = atan 0.3):
//   US: K_AE = 0.806787, P_AE = 0.5 x 110 x 15^2 K_AE = 9983.99, static
//   PA = 4207.78, Ma = PA 15/3 + 0.67 (P_AE - PA) 15 = 79089.8 (height 7.9217 ft);
//   Ph = cos20 P_AE = 9381.88, Pv = sin20 P_AE = 3414.73; inertia 0.3 W = 4176:
//   the push is 13557.88. Passive K_PE over H0 2.5: P_PE = 879.18, its moment
//   over the base Mp = 535.69 (lever 0.60930 ft), horizontally cos46.565 P_PE = 604.29.
//   R = (13920 + 3414.73 - sin46.565 x 879.18) 0.5 + 604.29 = 8952.62,
//   FSs = 8952.62 / 13557.88 = 0.66033 (not 8952.62 / 9381.88 = 0.954);
//   Mo = 9381.88 x 7.9217 + 4176 x 6.2222 = 100304.10;
//   Mr = 91253.33 + 3414.73 x 10 + 604.29 x 0.60930 = 125768.9, FSo = 1.253876;
//   V = 17334.72, the resultant (125768.9 - 100304.1) / 17334.72 = 1.46900 ft
//   from the toe, e = 3.53100 ft; inclination atan((13557.88 - 604.29) / 17334.72) = 36.769 deg.
//   SI: P_AE = 138.868, Ph 130.493, Pv 47.496, inertia 61.56, push 192.053;
//   P_PE = 12.3486, lever 0.18201 m; R = 130.567, FSs = 0.67985; Mo = 429.8175,
//   Mr = 547.6185, FSo = 1.274072; V = 252.6957, e = 1.03382 m, inclination 35.974 deg.
// The vertical part of the thrust, Coulomb (Ka 0.340022, delta 20):
//   US: Pa = 0.5 x 110 x 225 x Ka = 4207.78, Ph = 3954.02 at 5 ft, Pv = 1439.15;
//   Coulomb Kp (front face at eps, delta 20) = 3.238385, Pp = 0.5 x 110 x 2.5^2 Kp = 1113.19 at H0/3;
//   V = 13920 + 1439.15 = 15359.15 (not 13920); Mr = 91253.33 + 1439.15 x 10 +
//   cos46.565 x 1113.19 x 2.5/3 = 106282.6; Mo = 19770.09, FSo = 5.375929;
//   x = 86512.5 / 15359.15 = 5.63264, e = 0.63264 ft; inclination
//   atan((3954.02 - 765.36) / 15359.15) = 11.728 deg; R = (15359.15 - sin46.565 x 1113.19) 0.5 +
//   765.36 = 8040.75, FSs = 2.033565 (as before).
//   SI: Pa = 58.5264, Ph = 54.9968, Pv = 20.0172; Pp = 15.6737 at 0.25 m;
//   V = 225.2172, Mr = 466.3511, Mo = 82.49518, FSo = 5.653072, e = 0.20438 m,
//   inclination 11.064 deg, R = 117.9637, FSs = 2.144921.
// The thrust on a sloping backfill resolved once, Rankine, beta 10
// (Ka = cos10 (cos10 - sqrt(cos^2 10 - cos^2 30)) / (cos10 + sqrt(..)) = 0.349520):
//   gravity US: Pa = 0.5 x 110 x 225 Ka = 4325.31 at 5 ft, Ph = Pa cos10 = 4259.60,
//   Pv = Pa sin10 = 751.08; Pp = 0.5 x 3 x 110 x 2.5^2 = 1031.25 at 0.8333 ft;
//   Mo = 4259.60 x 5 = 21297.98 (not Pa x 5 = 21626.5); Mr = 91253.33 + 7510.82 +
//   859.375 = 99623.53, FSo = 4.677604; V = 14671.08, e = 0.33877 ft, inclination
//   atan(3228.35 / 14671.08) = 12.410 deg; R = 14671.08 x 0.5 + 1031.25 = 8366.79, FSs = 1.964221.
//   gravity SI: Pa = 60.1611, Ph = 59.2471, Pv = 10.4469; Pp = 14.34375 at 0.25 m;
//   Mo = 88.87068, Mr = 438.4865, FSo = 4.933984, V = 215.6469, e = 0.12124 m,
//   inclination 11.762 deg, R = 122.1672, FSs = 2.061994.
//   cantilever US (weights by block W = 18811.92, sum W x = 145523.18; Hv = 16.41062 ft):
//   Pa = 0.5 x 110 x Hv^2 Ka = 5177.07, Ph = 5098.42 at Hv/3, Pv = 898.99 at BB = 13 ft;
//   Pp = 0.5 x 3 x 110 x 1.5^2 = 371.25 at 0.5 ft; Mo = 5098.42 x 5.47021 = 27889.41 (not
//   Pa Hv/3 = 28319.65); Mr = 145523.18 + 185.625 + 898.99 x 13 = 157395.67, FSo = 5.643563;
//   V = 19710.91, e = |6.5 - 129506.25 / 19710.91| = 0.070283 ft; inclination
//   atan((5098.42 - 371.25) / 19710.91) = 13.486 deg; R = 10226.70, FSs = 2.005857 (as before).
//   cantilever SI (W = 275.7274, sum W x = 648.9108, Hv = 4.940817 m): Pa = 72.5251,
//   Ph = 71.4233, Pv = 12.5939; Pp = 6.25319 at 0.16507 m; Mo = 117.6298, Mr = 700.3184,
//   FSo = 5.953580, V = 288.3213, e = 0.020970 m, inclination 12.737 deg, R = 150.4138, FSs = 2.105949.
// The passive resistance capped with its moment at its own lever, gravity US
// by Rankine on level backfill with H0 7.5 ft: Pa = 0.5 x 110 x 225 / 3 = 4125
// at 5 ft; Pp = 0.5 x 3 x 110 x 7.5^2 = 9281.25 at 2.5 ft. A reaction: at most
// 0.99 x 4125 = 4083.75, the share 0.44 of it, its moment 0.44 x 9281.25 x 2.5 =
// 10209.375 (its lever stays 2.5 ft = H0/3; the moment capped at 0.99 Mo =
// 20418.75 alone would put it at 5 ft, above half the soil in front).
//   Mr = 91253.33 + 10209.375 = 101462.71, Mo = 20625, FSo = 4.919404; V = 13920,
//   e = |5 - 80837.71 / 13920| = 0.80731 ft; inclination atan(41.25 / 13920) = 0.16979 deg;
//   sliding counts the whole resistance in front: R = 6960 + 9281.25 = 16241.25, FSs = 3.937273.
const THandCase kHandCases[] = {
    {"gravity US, Mononobe-Okabe, kh 0.3",
     [] { return RunGravity(0, [](TGravityWallInput& in) { in.Method = TWallSolutionMethod::MononobeOkabe; in.Kh = 0.3; }); },
     8952.615, 0.6603256, 100304.1, 125768.9, 1.253876, 17334.72, 3.530996, 36.76902, 879.1801, 0.6093038},
    {"gravity SI, Mononobe-Okabe, kh 0.3",
     [] { return RunGravity(1, [](TGravityWallInput& in) { in.Method = TWallSolutionMethod::MononobeOkabe; in.Kh = 0.3; }); },
     130.5669, 0.6798471, 429.8175, 547.6185, 1.274072, 252.6957, 1.033823, 35.97412, 12.34861, 0.1820099},
    {"gravity US, Coulomb", [] { return RunGravity(0, [](TGravityWallInput&) {}); },
     8040.751, 2.033565, 19770.09, 106282.6, 5.375929, 15359.14, 0.6326372, 11.72838, 1113.195, 2.5 / 3.0},
    {"gravity SI, Coulomb", [] { return RunGravity(1, [](TGravityWallInput&) {}); },
     117.9637, 2.144921, 82.49518, 466.3511, 5.653072, 225.2172, 0.2043813, 11.0639, 15.67369, 0.25},
    {"gravity US, Rankine, beta 10",
     [] { return RunGravity(0, [](TGravityWallInput& in) { in.Method = TWallSolutionMethod::Rankine; }); },
     8366.791, 1.964221, 21297.98, 99623.53, 4.677604, 14671.08, 0.3387708, 12.41006, 1031.25, 2.5 / 3.0},
    {"gravity SI, Rankine, beta 10",
     [] { return RunGravity(1, [](TGravityWallInput& in) { in.Method = TWallSolutionMethod::Rankine; }); },
     122.1672, 2.061994, 88.87068, 438.4865, 4.933984, 215.6469, 0.1212425, 11.76242, 14.34375, 0.25},
    {"cantilever US, Rankine, beta 10",
     [] { return RunCantilever(0, [](TCantileverWallInput& in) { in.Method = TWallSolutionMethod::Rankine; }); },
     10226.70, 2.005857, 27889.41, 157395.67, 5.643563, 19710.91, 0.0702831, 13.48626, 371.25, 0.5},
    {"cantilever SI, Rankine, beta 10",
     [] { return RunCantilever(1, [](TCantileverWallInput& in) { in.Method = TWallSolutionMethod::Rankine; }); },
     150.4138, 2.105949, 117.6298, 700.3184, 5.953580, 288.3213, 0.0209700, 12.73670, 6.253188,
     (0.8 - 0.3048) / 3.0},
    {"gravity US, Rankine, level, H0 7.5",
     [] {
         return RunGravity(0, [](TGravityWallInput& in) {
             in.Method = TWallSolutionMethod::Rankine;
             in.Beta = 0.0;
             in.H0 = 7.5;
         });
     },
     16241.25, 3.937273, 20625.0, 101462.71, 4.919404, 13920.0, 0.8073066, 0.1697876, 4083.75, 2.5},
};

TEST(WallOneSetOfForces, TheCasesByHand) {
    for (const THandCase& c : kHandCases) {
        SCOPED_TRACE(c.Name);
        const TShown s = c.Run();
        ASSERT_EQ(s.Status, TWallCheckStatus::Evaluated) << s.Message;
        const double tol = 2e-5;
        EXPECT_NEAR(s.SlideResistance, c.R, c.R * tol);
        EXPECT_NEAR(s.SlideFS, c.FSs, c.FSs * tol);
        EXPECT_NEAR(s.OverturningMoment, c.Mo, c.Mo * tol);
        EXPECT_NEAR(s.ResistingMoment, c.Mr, c.Mr * tol);
        EXPECT_NEAR(s.OverturnFS, c.FSo, c.FSo * tol);
        EXPECT_NEAR(s.VerticalLoad, c.V, c.V * tol);
        EXPECT_NEAR(s.Eccentricity, c.e, 1e-4 * (1.0 + c.e));
        EXPECT_NEAR(s.Inclination, c.Inclination, 1e-3);
        EXPECT_NEAR(s.Pp, c.Pp, c.Pp * tol);
        // The strip methods integrate the passive pressure over 100 strips: its
        // lever is H/3 (1 + 1/(2 x 100^2)).
        EXPECT_NEAR(s.PassiveMoment / s.PassiveHorizontal, c.PassiveLever, c.PassiveLever * 6e-5);
    }
}

// A bearing factor that reads 0.00 on a base whose load leans below the
// friction angle: a soil under the base with next to no strength (phi 0,
// c 0.02 psf: more than cohesionless) and no embedment. The factor is said in
// words with the decimals that show it; a base that bears keeps silent.
TEST(WallOneSetOfForces, ABearingFactorThatReadsZeroIsSaidInWords) {
    const std::function<void(TGravityWallInput&)> weakGravity = [](TGravityWallInput& in) {
        in.IgnoreBackfill1 = true;
        in.ExistingPhi = 0.0;
        in.ExistingC = 0.02;
    };
    const std::function<void(TCantileverWallInput&)> weakCantilever = [](TCantileverWallInput& in) {
        in.IgnoreBackfill1 = true;
        in.ExistingPhi = 0.0;
        in.ExistingC = 0.02;
    };
    for (const TShown& s : {RunGravity(0, weakGravity), RunCantilever(0, weakCantilever)}) {
        ASSERT_EQ(s.Status, TWallCheckStatus::BearingShownAsZero) << s.Message;
        EXPECT_LT(s.BearingFS, 0.005);
        EXPECT_GT(s.BearingFS, 0.0);
        EXPECT_EQ(s.BCFSText, "0.00");
        EXPECT_EQ(s.Message.find("THE BEARING FACTOR OF SAFETY OF THE BASE IS 0.0"), 0u) << s.Message;
        EXPECT_NE(s.Message.find(", SHOWN AS 0.00: THE ALLOWABLE BEARING PRESSURE OF "), std::string::npos);
        EXPECT_NE(s.Message.find(" psf IS ALMOST NOTHING AGAINST THE "), std::string::npos) << s.Message;
        // The factor in the message is not 0.
        EXPECT_EQ(s.Message.find("IS 0.00000000,"), std::string::npos) << s.Message;
    }
    // The decimals that tell a factor from 0.
    EXPECT_EQ(BearingShownAsZeroMessage(0.0004, 1.25, 1500.0, 0),
              "THE BEARING FACTOR OF SAFETY OF THE BASE IS 0.0004, SHOWN AS 0.00: THE ALLOWABLE BEARING PRESSURE OF "
              "1.3 psf IS ALMOST NOTHING AGAINST THE 1500.0 psf THAT THE LOAD PUTS ON THE BASE. WIDEN THE BASE, "
              "EMBED IT DEEPER OR REDUCE THE LOADS");
    EXPECT_EQ(BearingShownAsZeroMessage(0.0049, 2.0, 30.0, 1).substr(0, 51),
              "THE BEARING FACTOR OF SAFETY OF THE BASE IS 0.005, ");
    // A factor of 0.005 reads 0.01 and is not said.
    TWallCheckStatus status = TWallCheckStatus::Evaluated;
    std::string message;
    EXPECT_FALSE(SayBearingShownAsZero(5.0, 30.0, 0.0, 0.005, 10.0, 100.0, 0, status, message));
    EXPECT_EQ(status, TWallCheckStatus::Evaluated);
    EXPECT_TRUE(message.empty());
    EXPECT_TRUE(SayBearingShownAsZero(5.0, 30.0, 0.0, 0.0049, 10.0, 100.0, 0, status, message));
    EXPECT_EQ(status, TWallCheckStatus::BearingShownAsZero);
    EXPECT_TRUE(SayBearingShownAsZero(30.0, 30.0, 0.0, 0.0, 0.0, 100.0, 0, status, message));
    EXPECT_EQ(status, TWallCheckStatus::BearingLostToInclination);
}

// The reaction share of a passive resistance: the whole when it stays below
// 0.99 of the push and of the turning moment, else the share that reaches
// the smaller of the two bounds.
TEST(WallOneSetOfForces, PassiveReactionShare) {
    struct TCase {
        double Ph, Mp, Push, Mo, Share;
    };
    const TCase cases[] = {
        {10.0, 20.0, 100.0, 100.0, 1.0},          // below both
        {200.0, 100.0, 100.0, 1000.0, 0.495},     // the push: 99 / 200
        {50.0, 500.0, 100.0, 200.0, 0.396},       // the moment: 198 / 500
        {400.0, 4000.0, 100.0, 200.0, 0.0495},    // both, the moment's the smaller
        {0.0, 0.0, 100.0, 100.0, 1.0},            // none
        {10.0, 10.0, 0.0, 0.0, 0.0},              // nothing to resist
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(PassiveReactionShare(c.Ph, c.Mp, c.Push, c.Mo), c.Share, 1e-12)
            << c.Ph << " " << c.Mp << " " << c.Push << " " << c.Mo;
}

// ---------------------------------------------------------------------------
// Random page-valid walls
// ---------------------------------------------------------------------------

// The loads a run reports summed again here, by the statics of a rigid wall
// on its base, and every figure the run shows held against that sum.
struct TWallGeometry {
    double BaseWidth = 0.0;
    double FrontSoil = 0.0;          // height of the soil in front over which the passive pressure acts
    double ThrustAngle = 0.0;        // the direction of the thrust from the horizontal, radians
    double ThrustHeight = 0.0;       // the height of the thrust above the base
    double ThrustFromToe = 0.0;      // where it meets the back
    double Pa = 0.0;
};

struct TTally {
    int Runs = 0, Outside = 0, Capped = 0, WithInertia = 0, Sloping = 0, WithPassive = 0;
};

// Capacity(e, inclination): the allowable pressure of the base under a load
// at that eccentricity and inclination (degrees), before the reduction for e.
using TBaseCapacity = std::function<double(double, double)>;

void CheckOneSetOfForces(const TShown& s, const TWallToeLoads& L, const TWallGeometry& G, const TBaseCapacity& Capacity,
                         TTally& Tally, const std::string& What) {
    SCOPED_TRACE(What);
    const bool outside = s.Status == TWallCheckStatus::ResultantOutsideBase;
    ++Tally.Runs;
    Tally.Outside += outside;
    // The thrust resolved once: its parts make up the thrust in its direction
    // (to the page's degrees, which reach radians with a shorter pi).
    const double angleTol = 1e-6;
    EXPECT_NEAR(std::hypot(L.ThrustHorizontal, L.ThrustVertical), G.Pa, 1e-9 * (1.0 + G.Pa));
    EXPECT_NEAR(L.ThrustHorizontal, G.Pa * std::cos(G.ThrustAngle), angleTol * (1.0 + G.Pa));
    EXPECT_NEAR(L.ThrustVertical, G.Pa * std::sin(G.ThrustAngle), angleTol * (1.0 + G.Pa));
    EXPECT_NEAR(L.ThrustMoment, L.ThrustHorizontal * G.ThrustHeight, 1e-9 * (1.0 + L.ThrustMoment));
    EXPECT_NEAR(L.ThrustVerticalMoment, L.ThrustVertical * G.ThrustFromToe,
                angleTol * (1.0 + std::fabs(L.ThrustVerticalMoment)));

    // The statics.
    const double inertia = L.Kh * L.Weight;
    const double push = L.ThrustHorizontal + L.SurchargeHorizontal + inertia;
    // A thrust that lifts the wall (up on an overhanging rear face) turns it over.
    const double lift = std::max(0.0, -L.ThrustVerticalMoment);
    const double turning = L.ThrustMoment + L.SurchargeMoment + inertia * L.WeightHeight + lift;
    const double V = (1.0 - L.Kv) * L.Weight + L.ThrustVertical + L.OtherVertical;
    // The passive resistance counted: a part of the whole in front, at the
    // lever of its pressure, that neither pushes the wall back nor turns it
    // back; where it is less than the whole, one of the two bounds is reached.
    const double ph = s.PassiveHorizontal, mp = s.PassiveMoment;
    EXPECT_GE(ph, 0.0);
    EXPECT_LE(ph, L.PassiveHorizontal * (1.0 + 1e-12));
    EXPECT_LE(ph, 0.99 * push * (1.0 + 1e-12) + 1e-12);
    EXPECT_LE(mp, 0.99 * turning * (1.0 + 1e-12) + 1e-12);
    if (L.PassiveHorizontal > 0.0) {
        ++Tally.WithPassive;
        const double lever = L.PassiveMoment / L.PassiveHorizontal;
        // A pressure that grows with depth has its resultant in the lower
        // half of the soil in front.
        EXPECT_GE(lever, 0.0);
        EXPECT_LE(lever, G.FrontSoil / 2.0 * (1.0 + 1e-9));
        if (ph > 0.0) {
            EXPECT_NEAR(mp / ph, lever, 1e-9 * (1.0 + lever));
        }
        const bool whole = ph >= L.PassiveHorizontal * (1.0 - 1e-12);
        if (!whole) {
            ++Tally.Capped;
            const bool pushReached = std::fabs(ph - 0.99 * push) <= 1e-9 * (1.0 + push);
            const bool turnReached = std::fabs(mp - 0.99 * turning) <= 1e-9 * (1.0 + turning);
            EXPECT_TRUE(pushReached || turnReached) << ph << " of " << L.PassiveHorizontal;
        }
    } else {
        EXPECT_EQ(ph, 0.0);
    }
    const double resisting =
        (1.0 - L.Kv) * L.WeightMoment + std::max(0.0, L.ThrustVerticalMoment) + L.OtherVerticalMoment + mp;
    const double resistance = L.BaseFriction * std::max(0.0, V - L.PassiveVertical - L.KeyVertical) +
                              L.PassiveHorizontal + L.KeyHorizontal;
    Tally.WithInertia += inertia > 0.0;

    const double rel = 1e-9;
    EXPECT_NEAR(s.VerticalLoad, V, rel * V);
    EXPECT_NEAR(s.OverturningMoment, turning, rel * turning);
    EXPECT_NEAR(s.ResistingMoment, resisting, rel * std::fabs(resisting));
    EXPECT_NEAR(s.OverturnFS, resisting / turning, rel * (1.0 + resisting / turning));
    EXPECT_NEAR(s.SlideResistance, resistance, rel * (1.0 + resistance));
    EXPECT_NEAR(s.SlideFS, resistance / push, rel * (1.0 + resistance / push));
    const double fromToe = (resisting - turning) / V;
    const double e = std::fabs(G.BaseWidth / 2.0 - fromToe);
    EXPECT_NEAR(s.Eccentricity, e, rel * (1.0 + e));
    const double inclination = Deg(std::atan2(push - ph, V));
    EXPECT_NEAR(s.Inclination, inclination, 1e-7);
    // A wall slides when the push beats the resistance.
    EXPECT_EQ(s.SlideFS > 1.0, resistance > push);
    // The overturning factor and the resultant agree.
    EXPECT_EQ(outside, !(fromToe > 0.0 && fromToe < G.BaseWidth));
    EXPECT_EQ(s.OverturnFS > 1.0, fromToe > 0.0);
    // The bearing check of the base under that load.
    if (outside) {
        EXPECT_EQ(s.BCFSText, "");
        return;
    }
    const double fsb = std::max(0.0, Capacity(e, inclination) * (G.BaseWidth - 2.0 * e) / V);
    EXPECT_NEAR(s.BearingFS, fsb, 1e-6 * (1.0 + fsb));
    EXPECT_EQ(s.BearingFS < 0.005, s.Status == TWallCheckStatus::BearingLostToInclination ||
                                       s.Status == TWallCheckStatus::BearingShownAsZero)
        << s.BearingFS;
}

// The inputs both walls of a draw share.
struct TSharedDraw {
    TWallSolutionMethod Method;
    double Kh, Kv, Concrete;
    bool IgnoreBackfill1;
    double Beta, Q, Cohesion, Phi1, Phi2, PhiE, BaseFriction;
    void Apply(TWallCheckInputBase& In) const {
        In.Method = Method;
        In.Kh = Kh;
        In.Kv = Kv;
        In.ConcreteGamma = Concrete;
        In.IgnoreBackfill1 = IgnoreBackfill1;
        In.Beta = Beta;
        In.Q = Q;
        In.Backfill1C = In.Backfill2C = Cohesion;
        In.Backfill1Phi = Phi1;
        In.Backfill2Phi = Phi2;
        In.ExistingPhi = PhiE;
        In.BaseFriction = BaseFriction;
    }
};

TEST(WallOneSetOfForces, EveryFigureFollowsFromTheSumOfTheReportedForces) {
    std::mt19937 gen(20261217u);
    auto U = [&gen](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto pick = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    TTally gravity, cantilever;
    constexpr int kRuns = 240;
    for (int i = 0; i < kRuns; ++i) {
        const uint8_t units = static_cast<uint8_t>(i % 2);
        const double unit = units == 1 ? 0.3048 : 1.0;               // ft or m
        const double weightUnit = units == 1 ? 0.157087 : 1.0;       // pcf or kN/m^3
        const double stressUnit = units == 1 ? 0.04788 : 1.0;        // psf or kPa
        const TWallSolutionMethod method = static_cast<TWallSolutionMethod>(i / 2 % 5);
        const bool wedge = method == TWallSolutionMethod::Coulomb || method == TWallSolutionMethod::MononobeOkabe;
        const double kh = U(0.0, 0.4), kv = U(0.0, 0.15);
        const double concrete = U(60.0, 160.0) * weightUnit;
        const bool ignore = pick(4) == 0;
        const double beta = pick(3) == 0 ? 0.0 : U(0.0, 25.0);
        const double q = pick(6) == 0 ? U(0.0, 600.0) * stressUnit : 0.0;
        const double cohesion = wedge || pick(2) == 0 ? 0.0 : U(0.0, 200.0) * stressUnit;
        const double phi1 = U(20.0, 40.0), phi2 = U(25.0, 40.0), phiE = U(20.0, 40.0), mu = U(0.3, 0.7);
        const TSharedDraw shared{method, kh, kv, concrete, ignore, beta, q, cohesion, phi1, phi2, phiE, mu};
        const std::string what = "run " + std::to_string(i) + ", method " + std::to_string(static_cast<int>(method));
        {
            SetWallCheckProfile(units);
            TGravityWallInput in = walltest::GravityWallInputOnTheProfile(units);
            shared.Apply(in);
            in.H1 = U(3.0, 30.0) * unit;
            in.H2 = U(0.3, 1.0) * in.H1;
            in.H0 = U(0.0, 0.8) * in.H1;
            in.L1 = U(0.25, 1.0) * in.H1;
            in.T1 = U(0.1, 0.5) * in.L1;
            in.Alpha = U(75.0, 100.0);
            in.Delta = U(0.0, 2.0 / 3.0) * phi2;
            in.LX1 = U(0.0, 0.5) * in.H1;
            in.LX2 = U(0.2, 1.0) * in.H1;
            try {
                const TGravityWallResult r = RunGravityWallCheck(in);
                if (r.Status == TWallCheckStatus::Evaluated || r.Status == TWallCheckStatus::ResultantOutsideBase ||
                    r.Status == TWallCheckStatus::BearingLostToInclination ||
                    r.Status == TWallCheckStatus::BearingShownAsZero) {
                    TWallGeometry g;
                    g.BaseWidth = in.L1;
                    g.FrontSoil = r.H0;
                    g.Pa = r.Pa;
                    // At the wall friction to the rear face's normal, or along the
                    // slope; under an overhang at beta to the face's normal.
                    g.ThrustAngle = wedge ? Rad(in.Delta + 90.0 - in.Alpha)
                                          : Rad(in.Alpha > 90.0 ? in.Beta + 90.0 - in.Alpha : in.Beta);
                    g.ThrustHeight = method == TWallSolutionMethod::Coulomb ? in.H2 / 3.0
                                                                            : (r.Pa > 0.0 ? r.Ma / r.Pa : 0.0);
                    // The rear face rises from the heel at alpha.
                    g.ThrustFromToe = in.L1 - g.ThrustHeight / std::tan(Rad(in.Alpha));
                    const TBaseCapacity capacity = [&](double e, double inclination) {
                        return TShallowFoundation(CurrentSoilProfile(), in.L1, in.WallWidth, r.H0,
                                                  ignore ? 0.0 : r.H0, e, 0.0, inclination, 0.0, in.Backfill1Phi,
                                                  in.ExistingPhi, in.ExistingC, in.Backfill1Gamma, in.ExistingGamma,
                                                  ShallowFoundationFS)
                            .UltimateCapacity;
                    };
                    gravity.Sloping += beta > 0.0;
                    CheckOneSetOfForces(Shown(in, r), r.Loads, g, capacity, gravity, "gravity " + what);
                }
            } catch (const EProgramError&) {
            }
        }
        {
            SetWallCheckProfile(units);
            TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(units);
            shared.Apply(in);
            in.H2 = U(3.0, 30.0) * unit;
            in.H1 = in.H2 + U(0.0, 2.0) * unit;
            in.HT = U(0.06, 0.12) * in.H1;
            in.H0 = U(0.0, 0.6) * in.H2;
            in.BB = U(0.3, 0.9) * in.H2;
            const double stem = U(0.08, 0.2) * in.BB;
            in.L1 = U(0.1, 0.4) * (in.BB - stem);
            in.L2 = in.BB - stem - in.L1;
            in.BT = U(0.4, 1.0) * stem;
            in.HK = pick(3) == 0 ? U(1.0, 3.0) * unit : 0.0;
            in.LK = U(0.0, 1.0) * in.BB;
            in.LX1 = U(0.0, 1.2) * in.L2;
            in.LX2 = U(0.2, 1.0) * in.H2;
            try {
                const TCantileverWallResult r = RunCantileverWallCheck(in);
                if (r.Status == TWallCheckStatus::Evaluated || r.Status == TWallCheckStatus::ResultantOutsideBase ||
                    r.Status == TWallCheckStatus::BearingLostToInclination ||
                    r.Status == TWallCheckStatus::BearingShownAsZero) {
                    TWallGeometry g;
                    g.BaseWidth = in.BB;
                    g.FrontSoil = r.Heff;
                    g.Pa = r.Pa;
                    // On the virtual back through the heel end, at the wall
                    // friction (phi2) or along the slope.
                    g.ThrustAngle = wedge ? Rad(in.Backfill2Phi) : Rad(in.Beta);
                    g.ThrustHeight = method == TWallSolutionMethod::Coulomb ? r.Hv / 3.0
                                                                            : (r.Pa > 0.0 ? r.Ma / r.Pa : 0.0);
                    g.ThrustFromToe = in.BB;
                    const TBaseCapacity capacity = [&](double e, double inclination) {
                        return TShallowFoundation(CurrentSoilProfile(), in.BB, in.WallWidth, r.H0,
                                                  ignore ? 0.0 : r.H0, e, 0.0, inclination, 0.0, in.Backfill1Phi,
                                                  r.Existing.Phi, r.Existing.Cohesion, in.Backfill1Gamma,
                                                  r.Existing.Gamma, ShallowFoundationFS)
                            .UltimateCapacity;
                    };
                    cantilever.Sloping += beta > 0.0;
                    CheckOneSetOfForces(Shown(in, r), r.Loads, g, capacity, cantilever, "cantilever " + what);
                }
            } catch (const EProgramError&) {
            }
        }
    }
    // The walls reach what the sums must hold together: inertia, passive
    // resistance and its cap, sloping backfill, walls that overturn.
    for (const TTally* t : {&gravity, &cantilever}) {
        EXPECT_GT(t->Runs, kRuns / 2);
        EXPECT_GT(t->WithInertia, 20);
        EXPECT_GT(t->WithPassive, 50);
        EXPECT_GT(t->Capped, 3);
        EXPECT_GT(t->Sloping, 30);
        EXPECT_GT(t->Outside, 3);
    }
}

}  // namespace
