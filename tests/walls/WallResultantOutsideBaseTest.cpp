// Both wall checks with the resultant on the base near the edge of the base:
// just inside it the check bears as before; at or beyond it the wall
// overturns about its toe, and the check ends with a message that gives the
// eccentricity against half the base width, keeps the thrusts, sliding and
// overturning it computed, and gives no bearing figure.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/Globals.h"
#include "model/NumberText.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "tests/walls/WallProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"

namespace {

using walltest::SetWallCheckProfile;

// What a run leaves, for either wall.
struct TRunSummary {
    TWallCheckStatus Status = TWallCheckStatus::Evaluated;
    std::string Message;
    double Eccentricity = 0.0, BaseWidth = 0.0;
    double SlideFS = 0.0, OverturnFS = 0.0, BearingFS = 0.0, AllowablePressure = 0.0;
    // The bearing factor by hand: the engine's capacity of the base with the
    // run's eccentricity and inclination, reduced by (B - 2e) / B, times B
    // over the vertical load.
    double BearingFSByHand = 0.0;
    bool BaseChecked = false, SettlementComputed = false;
    TWallOutcomeTexts Texts;
};

// Gravity wall: the page's defaults with the concrete's unit weight changed.
//   US: about the toe, X = Mw + cos46.565 Pp H0/3 + Pv L1 = 629.333 gc +
//   637.80 + 1439.145 x 10 and U = 19770.09 (see the hand calculation of the
//   gravity check), the weight W = 96 gc lb/ft and the thrust's vertical part
//   Pv = 1439.145 lb/ft on the base: the resultant lies (X - U) / (W + Pv)
//   from the toe, so e = L1/2 = 5 ft exactly where FSo = X / U = 1, at
//   gc = 4740.85 / 629.333 = 7.5331 pcf; gc 7.6 gives x = 0.019407 ft,
//   e = 4.980593 (FSo 1.002130), gc 7.45 x = -0.024282, e = 5.024282
//   (FSo 0.997354), gc 0.26 e = 8.126291 ft (FSo 0.768478).
//   Sliding: V = 8040.751 + 0.5 (W - 13920), FS = V / 3954.03.
//   SI: X = 17.7 gc + 2.7396 + 20.01719 x 3, U = 82.49518, on the base
//   9 gc + 20.01719: L1/2 = 1.5 m at gc = 1.11322 kN/m^3; gc 1.13 gives
//   e = 1.490162 (FSo 1.003600), gc 1.09 e = 1.513780 (FSo 0.995018), gc 0.04
//   e = 2.432220 (FSo 0.769732).
//   V = 117.9637 + 0.5 (W - 205.2) over 54.9968.
TRunSummary RunGravity(uint8_t Units, double ConcreteGamma, double Cohesion) {
    SetWallCheckProfile(Units);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(Units);
    in.ConcreteGamma = ConcreteGamma;
    in.Backfill1C = in.Backfill2C = in.ExistingC = Cohesion;
    const TGravityWallResult r = RunGravityWallCheck(in);
    TRunSummary s;
    s.Status = r.Status;
    s.Message = r.Message;
    s.Eccentricity = r.Eccentricity;
    s.BaseWidth = in.L1;
    s.SlideFS = r.SlideFS;
    s.OverturnFS = r.OverturnFS;
    s.BearingFS = r.BearingFS;
    s.AllowablePressure = r.AllowablePressure;
    s.BaseChecked = r.BaseChecked;
    s.Texts = GravityWallOutcomeTexts(in, r);
    if (r.Eccentricity < in.L1 / 2.0) {
        const TShallowFoundation base(CurrentSoilProfile(), in.L1, in.WallWidth, in.H0, in.H0, r.Eccentricity, 0.0,
                                      r.LoadInclination, 0.0, in.Backfill1Phi, in.ExistingPhi, in.ExistingC,
                                      in.Backfill1Gamma, in.ExistingGamma, ShallowFoundationFS);
        s.BearingFSByHand = base.UltimateCapacity * (in.L1 - 2.0 * r.Eccentricity) / r.Toe.VerticalLoad;
    }
    return s;
}

// Cantilever wall: the page's defaults with the retained soil H2 raised and
// the stem one length unit above it (H1 = H2 + 1), by Coulomb (delta = phi2 =
// 30, Ka 0.342854 on the virtual back Hv = H2 + L2 tan10):
//   W and its moment M about the toe by block (toe soil and slab, slab under
//   the stem, heel slab, batter, stem, heel soil (H2 - HT) L2 gamma2 and the
//   wedge over the heel); Pa = 0.5 gamma2 Hv^2 Ka, its vertical part
//   Pv = Pa sin30 at the heel end; Mo = Pa cos30 Hv / 3;
//   Mr = M + Pp cos30 Heff/3 + Pv BB, V = W + Pv, e = BB/2 - (Mr - Mo) / V
//   (Pp = 1249.27 lb/ft over 1.5 ft, 21.042 kN/m over 0.4952 m).
//   US (BB 13, half 6.5 ft): FSo = 1 at H2 = 51.728 ft. H2 51.7 gives
//   W = 59090.17, M = 469890.02, Pa = 53190.50, Mr = 816169.23,
//   Mo = 815501.58, V = 85685.42, FSo = 1.000819, e = 6.49221; H2 51.8 gives
//   W = 59199.92, Pa = 53390.99, Mr = 818356.25, Mo = 820116.69,
//   V = 85895.42, FSo = 0.997853, e = 6.52050.
//   SI (BB 4, half 2 m): FSo = 1 at H2 = 15.969 m. H2 15.9 gives
//   Mr = 3695.289, Mo = 3670.780, V = 1271.407, FSo = 1.006677, e = 1.98072;
//   H2 16 gives Mr = 3727.383, Mo = 3738.585, V = 1281.460, FSo = 0.997004,
//   e = 2.00874.
//   Sliding R = (W + (Pa - Pp) sin30) 0.5 + Pp cos30 over Pa cos30.
// The wall of the random inputs, H2 9243 ft with kv 0.0066 (Pantelidis),
// overturns by far.
TRunSummary RunCantilever(uint8_t Units, double H2, double H1, TWallSolutionMethod Method, double Kv,
                          bool DrilledData) {
    SetWallCheckProfile(Units);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(Units);
    in.H2 = H2;
    in.H1 = H1;
    in.Method = Method;
    in.Kv = Kv;
    in.DrilledData = DrilledData;
    const TCantileverWallResult r = RunCantileverWallCheck(in);
    TRunSummary s;
    s.Status = r.Status;
    s.Message = r.Message;
    s.Eccentricity = r.Eccentricity;
    s.BaseWidth = in.BB;
    s.SlideFS = r.SlideFS;
    s.OverturnFS = r.OverturnFS;
    s.BearingFS = r.BearingFS;
    s.AllowablePressure = r.AllowablePressure;
    s.BaseChecked = r.BaseChecked;
    s.SettlementComputed = r.SettlementComputed;
    s.Texts = CantileverWallOutcomeTexts(in, r);
    if (r.Eccentricity < in.BB / 2.0) {
        const TShallowFoundation base(CurrentSoilProfile(), in.BB, in.WallWidth, in.H0, in.H0, r.Eccentricity, 0.0,
                                      r.LoadInclination, 0.0, in.Backfill1Phi, r.Existing.Phi, r.Existing.Cohesion,
                                      in.Backfill1Gamma, r.Existing.Gamma, ShallowFoundationFS);
        s.BearingFSByHand = base.UltimateCapacity * (in.BB - 2.0 * r.Eccentricity) / r.VerticalLoad;
    }
    return s;
}

struct TEdgeCase {
    const char* Name;
    std::function<TRunSummary()> Run;
    bool Outside;
    double Eccentricity;  // by hand; 0 where the case gives none
    double SlideFS, OverturnFS;  // by hand; 0 where the case gives none
    const char* Message;  // the whole message where the case gives it
};

const TEdgeCase kEdgeCases[] = {
    {"gravity US, concrete 0.26 pcf, cohesions 0.001", [] { return RunGravity(0, 0.26, 0.001); }, true, 8.126291,
     0.276486, 0.768478, nullptr},
    {"gravity US, concrete 7.6 pcf: just inside", [] { return RunGravity(0, 7.6, 0.0); }, false, 4.980593,
     0.365591, 1.002130, nullptr},
    {"gravity US, concrete 7.45 pcf: just outside", [] { return RunGravity(0, 7.45, 0.0); }, true, 5.024282,
     0.363770, 0.997354,
     "THE RESULTANT OF THE FORCES ON THE BASE FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 5.02 ft. EXCEEDS HALF THE "
     "BASE WIDTH L1, 5.00 ft.; THE WALL OVERTURNS ABOUT ITS TOE AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE OR "
     "REDUCE THE OVERTURNING LOADS"},
    {"gravity SI, concrete 1.13 kN/m^3: just inside", [] { return RunGravity(1, 1.13, 0.0); }, false, 1.490162,
     0.371817, 1.003600, nullptr},
    {"gravity SI, concrete 1.09 kN/m^3: just outside", [] { return RunGravity(1, 1.09, 0.0); }, true, 1.513780,
     0.368544, 0.995018,
     "THE RESULTANT OF THE FORCES ON THE BASE FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 1.51 m EXCEEDS HALF THE "
     "BASE WIDTH L1, 1.50 m; THE WALL OVERTURNS ABOUT ITS TOE AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE OR "
     "REDUCE THE OVERTURNING LOADS"},
    {"gravity SI, concrete 0.04 kN/m^3", [] { return RunGravity(1, 0.04, 0.0); }, true, 2.432220, 0.282630, 0.769732,
     nullptr},
    {"cantilever US, H2 9243 ft, kv 0.0066",
     [] { return RunCantilever(0, 9243.0, 16.0, TWallSolutionMethod::Pantelidis, 0.0066, false); }, true, 0.0, 0.0,
     0.0, nullptr},
    {"cantilever US, H2 51.7 ft: just inside",
     [] { return RunCantilever(0, 51.7, 52.7, TWallSolutionMethod::Coulomb, 0.0, false); }, false, 6.492208, 0.946769,
     1.000819, nullptr},
    {"cantilever US, H2 51.8 ft with drilled data: just outside",
     [] { return RunCantilever(0, 51.8, 52.8, TWallSolutionMethod::Coulomb, 0.0, true); }, true, 6.520495, 0.945485,
     0.997853,
     "THE RESULTANT OF THE FORCES ON THE BASE FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 6.52 ft. EXCEEDS HALF THE "
     "BASE WIDTH BB, 6.50 ft.; THE WALL OVERTURNS ABOUT ITS TOE AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE OR "
     "REDUCE THE OVERTURNING LOADS"},
    {"cantilever SI, H2 15.9 m: just inside",
     [] { return RunCantilever(1, 15.9, 16.9, TWallSolutionMethod::Coulomb, 0.0, false); }, false, 1.980723, 0.962532,
     1.006677, nullptr},
    {"cantilever SI, H2 16 m: just outside",
     [] { return RunCantilever(1, 16.0, 17.0, TWallSolutionMethod::Coulomb, 0.0, false); }, true, 2.008742, 0.958227,
     0.997004, nullptr},
};

TEST(WallResultantOnTheBase, OutsideTheBaseEndsWithItsMessageAndNoBearingFigure) {
    for (const TEdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.Name);
        const TRunSummary s = c.Run();
        if (c.Eccentricity > 0.0) {
            EXPECT_NEAR(s.Eccentricity, c.Eccentricity, c.Eccentricity * 2e-5);
        }
        // Sliding and overturning are shown as computed, inside or outside.
        if (c.SlideFS > 0.0) {
            EXPECT_NEAR(s.SlideFS, c.SlideFS, c.SlideFS * 2e-5);
        }
        if (c.OverturnFS > 0.0) {
            EXPECT_NEAR(s.OverturnFS, c.OverturnFS, c.OverturnFS * 2e-5);
        }
        EXPECT_GT(s.SlideFS, 0.0);
        EXPECT_GT(s.OverturnFS, 0.0);
        EXPECT_EQ(s.Texts.SlideFactorOfSafety, FloatToTextFixed(s.SlideFS, 10, 2));
        EXPECT_EQ(s.Texts.OverturnFactorOfSafety, FloatToTextFixed(s.OverturnFS, 10, 2));
        if (!c.Outside) {
            // Inside the base: the bearing as before, a positive factor; one
            // that reads 0.00 on the sliver of base left in contact is said.
            ASSERT_EQ(s.Status, s.BearingFS < 0.005 ? TWallCheckStatus::BearingShownAsZero
                                                    : TWallCheckStatus::Evaluated)
                << s.Message;
            EXPECT_TRUE(s.BaseChecked);
            EXPECT_GT(s.AllowablePressure, 0.0);
            EXPECT_GT(s.BearingFS, 0.0);
            EXPECT_NEAR(s.BearingFS, s.BearingFSByHand, s.BearingFSByHand * 1e-9);
            EXPECT_EQ(s.Texts.BCFS, FloatToTextFixed(s.BearingFS, 6, 2));
            continue;
        }
        EXPECT_GT(s.Eccentricity, s.BaseWidth / 2.0);
        ASSERT_EQ(s.Status, TWallCheckStatus::ResultantOutsideBase);
        EXPECT_FALSE(s.BaseChecked);
        EXPECT_FALSE(s.SettlementComputed);
        // No bearing figure anywhere: none computed and none shown.
        EXPECT_EQ(s.BearingFS, 0.0);
        EXPECT_EQ(s.AllowablePressure, 0.0);
        EXPECT_EQ(s.Texts.BCFS, "");
        if (c.Message) {
            EXPECT_EQ(s.Message, c.Message);
        } else {
            // The eccentricity against half the base, in words and with units.
            const std::string unit = s.BaseWidth == 13.0 || s.BaseWidth == 10.0 ? "ft." : "m";
            EXPECT_NE(s.Message.find("FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF " +
                                     FloatToTextFixed(s.Eccentricity, 15, 2) + " " + unit + " EXCEEDS HALF THE BASE WIDTH"),
                      std::string::npos)
                << s.Message;
            EXPECT_NE(s.Message.find(", " + FloatToTextFixed(s.BaseWidth / 2.0, 15, 2) + " " + unit + "; THE WALL OVERTURNS ABOUT ITS TOE"),
                      std::string::npos)
                << s.Message;
        }
    }
}

// The message's numbers: decimals enough to tell an eccentricity just beyond
// the edge from the edge; one exactly at the edge is said to equal it; one
// beyond the heel turns the wall back about its heel.
TEST(WallResultantOnTheBase, MessageTellsTheEccentricityFromHalfTheBase) {
    struct TCase {
        double SignedE, Width;
        const char* Name;
        uint8_t Units;
        const char* Expected;
    };
    const TCase cases[] = {
        {5.0004, 10.0, "L1", 0,
         "THE RESULTANT OF THE FORCES ON THE BASE FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 5.0004 ft. EXCEEDS HALF "
         "THE BASE WIDTH L1, 5.0000 ft.; THE WALL OVERTURNS ABOUT ITS TOE AND ITS BEARING CANNOT BE CHECKED. WIDEN THE "
         "BASE OR REDUCE THE OVERTURNING LOADS"},
        {2.0, 4.0, "BB", 1,
         "THE RESULTANT OF THE FORCES ON THE BASE ACTS AT THE EDGE OF THE BASE: ITS ECCENTRICITY OF 2.00 m EQUALS HALF "
         "THE BASE WIDTH BB, 2.00 m; THE WALL OVERTURNS ABOUT ITS TOE AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE "
         "OR REDUCE THE OVERTURNING LOADS"},
        {-7.25, 13.0, "BB", 0,
         "THE RESULTANT OF THE FORCES ON THE BASE FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 7.25 ft. EXCEEDS HALF "
         "THE BASE WIDTH BB, 6.50 ft.; THE WALL OVERTURNS ABOUT ITS HEEL, SO NO FACTOR OF SAFETY AGAINST OVERTURNING "
         "ABOUT ITS TOE HOLDS, AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE OR REDUCE THE OVERTURNING LOADS"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ResultantOutsideBaseMessage(c.SignedE, c.Width, c.Name, c.Units), c.Expected);
    // The edge itself leaves no width in contact; just inside it does, at
    // either edge.
    EXPECT_FALSE(ResultantFromToeInsideBase(0.0, 4.0));
    EXPECT_FALSE(ResultantFromToeInsideBase(4.0, 4.0));
    EXPECT_TRUE(ResultantFromToeInsideBase(1e-7, 4.0));
    EXPECT_TRUE(ResultantFromToeInsideBase(4.0 - 1e-7, 4.0));
}

}  // namespace
