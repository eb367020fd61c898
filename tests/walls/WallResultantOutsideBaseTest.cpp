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
//   US: the resultant's offset from the centre is (U - Pp H0/3) / W + e_w with
//   U = 19770.09, Pp H0/3 = 1113.195 x 2.5/3 = 927.66, W = 96 gc lb/ft and
//   e_w = 5 - 6.5556 = -1.5556 ft (see the hand calculation of the gravity
//   check): e = 18842.43 / (96 gc) - 1.5556, so e = L1/2 = 5 ft at
//   gc = 29.940 pcf; gc 30 gives e = 4.98695, gc 29.9 e = 5.00884, gc 0.26
//   e = 753.35 ft.
//   Sliding: V = 8040.751 + 0.5 (W - 13920), FS = V / 3954.03;
//   overturning: X = 637.80 + 629.333 gc, FS = X / 19770.09.
//   SI: e = 78.57675 / (9 gc) - 0.46667, L1/2 = 1.5 m at gc = 4.4394 kN/m^3;
//   gc 4.5 gives 1.47350, gc 4.4 1.51759, gc 0.04 217.80 m.
//   V = 117.9637 + 0.5 (W - 205.2) over 54.9968; X = 2.7396 + 17.7 gc over 82.49517.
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
        s.BearingFSByHand = base.UltimateCapacity * (in.L1 - 2.0 * r.Eccentricity) / r.W;
    }
    return s;
}

// Cantilever wall: the page's defaults with the retained soil H2 raised and
// the stem one length unit above it (H1 = H2 + 1), by Coulomb (delta = phi2 =
// 30, Ka 0.342854 on the virtual back Hv = H2 + L2 tan10):
//   W and its moment about the toe by block (toe soil and slab, slab under
//   the stem, heel slab, batter, stem, heel soil (H2 - HT) L2 gamma2 and the
//   wedge over the heel); Pa = 0.5 gamma2 Hv^2 Ka; Mo = Pa cos30 Hv / 3;
//   offset = (Mo - Pp H0/3) / W + BB/2 - M/W (Pp = 1249.27 lb/ft, 21.042 kN/m).
//   US (BB 13, half 6.5 ft): H2 38.9 gives W = 45042.17, M = 356759.35,
//   Pa = 30641.55, Mo = 356565.72, e = 6.47259; H2 39 gives W = 45151.92,
//   M = 357643.18, Pa = 30793.77, Mo = 359225.94, e = 6.51200.
//   SI (BB 4, half 2 m): H2 12 gives W = 676.557, M = 1629.441, Pa = 451.051,
//   Mo = 1619.885, e = 1.97758; H2 12.1 gives e = 2.01646.
//   Sliding R = (W + (Pa - Pp) sin30) 0.5 + Pp cos30 over Pa cos30;
//   overturning Mr = M + Pp cos30 Heff/3 + Pa sin30 BB over Mo.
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
    {"gravity US, concrete 0.26 pcf, cohesions 0.001", [] { return RunGravity(0, 0.26, 0.001); }, true, 753.349,
     0.276486, 0.0405373, nullptr},
    {"gravity US, concrete 30 pcf: just inside", [] { return RunGravity(0, 30.0, 0.0); }, false, 4.986955, 0.637516,
     0.987239, nullptr},
    {"gravity US, concrete 29.9 pcf: just outside", [] { return RunGravity(0, 29.9, 0.0); }, true, 5.008836,
     0.636302, 0.984056,
     "THE RESULTANT OF THE FORCES ON THE BASE FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 5.01 ft. EXCEEDS HALF THE "
     "BASE WIDTH L1, 5.00 ft.; THE WALL OVERTURNS ABOUT ITS TOE AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE OR "
     "REDUCE THE OVERTURNING LOADS"},
    {"gravity SI, concrete 4.5 kN/m^3: just inside", [] { return RunGravity(1, 4.5, 0.0); }, false, 1.473500,
     0.647560, 0.998720, nullptr},
    {"gravity SI, concrete 4.4 kN/m^3: just outside", [] { return RunGravity(1, 4.4, 0.0); }, true, 1.517595,
     0.639378, 0.977264,
     "THE RESULTANT OF THE FORCES ON THE BASE FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 1.52 m EXCEEDS HALF THE "
     "BASE WIDTH L1, 1.50 m; THE WALL OVERTURNS ABOUT ITS TOE AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE OR "
     "REDUCE THE OVERTURNING LOADS"},
    {"gravity SI, concrete 0.04 kN/m^3", [] { return RunGravity(1, 0.04, 0.0); }, true, 217.802, 0.282629, 0.0417915,
     nullptr},
    {"cantilever US, H2 9243 ft, kv 0.0066",
     [] { return RunCantilever(0, 9243.0, 16.0, TWallSolutionMethod::Pantelidis, 0.0066, false); }, true, 0.0, 0.0,
     0.0, nullptr},
    {"cantilever US, H2 38.9 ft: just inside",
     [] { return RunCantilever(0, 38.9, 39.9, TWallSolutionMethod::Coulomb, 0.0, false); }, false, 6.472588, 1.166364,
     1.560639, nullptr},
    {"cantilever US, H2 39 ft with drilled data: just outside",
     [] { return RunCantilever(0, 39.0, 40.0, TWallSolutionMethod::Coulomb, 0.0, true); }, true, 6.511997, 1.164083,
     1.554297,
     "THE RESULTANT OF THE FORCES ON THE BASE FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 6.51 ft. EXCEEDS HALF THE "
     "BASE WIDTH BB, 6.50 ft.; THE WALL OVERTURNS ABOUT ITS TOE AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE OR "
     "REDUCE THE OVERTURNING LOADS"},
    {"cantilever SI, H2 12 m: just inside",
     [] { return RunCantilever(1, 12.0, 13.0, TWallSolutionMethod::Coulomb, 0.0, false); }, false, 1.977582, 1.187860,
     1.564649, nullptr},
    {"cantilever SI, H2 12.1 m: just outside",
     [] { return RunCantilever(1, 12.1, 13.1, TWallSolutionMethod::Coulomb, 0.0, false); }, true, 2.016460, 1.180223,
     1.544120, nullptr},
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
            // Inside the base: the bearing as before, a positive factor.
            ASSERT_EQ(s.Status, TWallCheckStatus::Evaluated) << s.Message;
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
         "THE BASE WIDTH BB, 6.50 ft.; THE WALL OVERTURNS ABOUT ITS HEEL AND ITS BEARING CANNOT BE CHECKED. WIDEN THE "
         "BASE OR REDUCE THE OVERTURNING LOADS"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ResultantOutsideBaseMessage(c.SignedE, c.Width, c.Name, c.Units), c.Expected);
    // The edge itself leaves no width in contact; just inside it does.
    EXPECT_TRUE(ResultantOutsideBase(2.0, 4.0));
    EXPECT_FALSE(ResultantOutsideBase(1.9999999, 4.0));
}

}  // namespace
