// The cantilever wall check on its default inputs in both unit systems against
// a hand calculation, the key, the heel surcharge, drilled data and every
// refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "tests/walls/WallProfile.h"
#include "tests/walls/WallRefusals.h"
#include "walls/CantileverWallCheck.h"
#include "walls/EarthPressure.h"

namespace {

using walltest::SetWallCheckProfile;

struct TCantileverHandCase {
    uint8_t Units;
    double Hv, Pa, Pp, W, M, R, FSs, Mr, Mo, FSo, Theta, e;
};

// Coulomb, delta = phi2 = 30 on the virtual back, beta 10 (US customary:
// H0 2.5, HT 1.5, H1 16, H2 15, BB 13, L1 3, L2 8, BT 1, 145 and 110 pcf):
//   Hv = 15 + 8 tan10 = 16.4106 ft; Coulomb Ka (alpha 90, beta 10, delta 30, phi 30) = 0.342854;
//   Pa = 0.5 x 110 x 16.4106^2 x Ka = 5078.33 lb/ft;
//   Heff = 2.5 - 1 = 1.5 ft; Pp = Coulomb passive (delta 30) over 1.5 ft = 1249.27;
//   weights by block (see the earth-pressure test): W = 18811.92, sum W x = 145523.2 lb-ft/ft;
//   R = (18811.92 + 5078.33 sin30 - 1249.27 sin30) x 0.5 + 1249.27 cos30 = 11445.13;
//   FSs = 11445.13 / (5078.33 cos30) = 2.6024;
//   Mr = 145523.2 + 1249.27 cos30 x 1.5/3 + 5078.33 sin30 x 13 = 179073.3;
//   Mo = 5078.33 cos30 x 16.4106/3 = 24057.8; FSo = 7.4435;
//   the base carries W and the thrust's vertical part: V = 18811.92 + 5078.33 sin30 = 21351.09;
//   theta = atan((5078.33 - 1249.27) cos30 / 21351.09) = 8.828 deg;
//   the resultant lies (179073.3 - 24057.8) / 21351.09 = 7.26031 ft from the toe: e = |6.5 - 7.26031| = 0.76031 ft.
// SI (H0 0.8, HT 0.5, H1 5, H2 4.5, BB 4, L1 0.9, L2 2.5, BT 0.3, 22.8 and 17 kN/m^3, f 0.3048 m):
//   Hv = 4.9408 m; Pa = 0.5 x 17 x 4.9408^2 x 0.342854 = 71.142 kN/m; Heff = 0.4952, Pp = 21.042;
//   blocks: toe soil 0.3 x 0.9 x 17 = 4.59, toe slab 10.26, under stem 6.84, heel slab 28.5,
//   batter 15.39, stem 30.78, heel soil 4 x 2.5 x 17 = 170, wedge 9.367: W = 275.727, sum W x = 648.911;
//   R = 168.612, FSs = 2.7367; Mr = 794.203, Mo = 101.469, FSo = 7.8270;
//   V = 275.727 + 71.142 sin30 = 311.298; theta = atan((71.142 - 21.042) cos30 / 311.298) = 7.935 deg;
//   e = |2 - (794.203 - 101.469) / 311.298| = 0.22530 m.
const TCantileverHandCase kCantileverHandCases[] = {
    {0, 16.41062, 5078.333, 1249.273, 18811.92, 145523.18, 11445.127, 2.602369, 179073.30, 24057.774, 7.443469,
     8.828145, 0.7603106},
    {1, 4.940817, 71.14187, 21.04225, 275.7274, 648.9108, 168.6117, 2.736729, 794.2026, 101.4690, 7.827046, 7.934547,
     0.2253047},
};

TEST(CantileverWallCheck, DefaultCoulombRunMatchesTheHandCalculation) {
    for (const TCantileverHandCase& c : kCantileverHandCases) {
        SCOPED_TRACE(testing::Message() << "unit system " << int(c.Units));
        SetWallCheckProfile(c.Units);
        const TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(c.Units);
        const TCantileverWallResult r = RunCantileverWallCheck(in);
        ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated);
        const double tol = 2e-5;
        EXPECT_NEAR(r.Hv, c.Hv, c.Hv * tol);
        EXPECT_NEAR(r.Pa, c.Pa, c.Pa * tol);
        EXPECT_NEAR(r.Pp, c.Pp, c.Pp * tol);
        EXPECT_EQ(r.Ppk, r.Pp);  // no key
        EXPECT_NEAR(r.Weight, c.W, c.W * tol);
        EXPECT_NEAR(r.WeightMoment, c.M, c.M * tol);
        EXPECT_NEAR(r.SlideResistance, c.R, c.R * tol);
        EXPECT_NEAR(r.SlideFS, c.FSs, c.FSs * tol);
        EXPECT_NEAR(r.ResistingMoment, c.Mr, c.Mr * tol);
        EXPECT_NEAR(r.OverturningMoment, c.Mo, c.Mo * tol);
        EXPECT_NEAR(r.OverturnFS, c.FSo, c.FSo * tol);
        EXPECT_NEAR(r.LoadInclination, c.Theta, 1e-3);
        EXPECT_NEAR(r.Eccentricity, c.e, 1e-4);
        EXPECT_EQ(r.Delta, 30.0);
        const TShallowFoundation base(CurrentSoilProfile(), in.BB, in.WallWidth, in.H0, in.H0, c.e, 0.0, c.Theta,
                                      0.0, in.Backfill1Phi, in.ExistingPhi, in.ExistingC, in.Backfill1Gamma,
                                      in.ExistingGamma, ShallowFoundationFS);
        const double V = c.W + c.Pa * 0.5;
        EXPECT_NEAR(r.VerticalLoad, V, V * tol);
        const double FSb = base.UltimateCapacity * (in.BB - 2.0 * c.e) / V;
        EXPECT_GT(FSb, 1.0);
        EXPECT_NEAR(r.BearingFS, FSb, FSb * 1e-3);
        EXPECT_FALSE(r.SettlementComputed);
    }
}

TEST(CantileverWallCheck, CommitsResultsAndTexts) {
    SetWallCheckProfile(0);
    const TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    const TCantileverWallResult r = RunCantileverWallCheck(in);
    const TWallOutcomeTexts t = CantileverWallOutcomeTexts(in, r);
    EXPECT_EQ(t.ActiveEarthPressure, "5078.3");
    EXPECT_EQ(t.SlideFactorOfSafety, "2.60");
    EXPECT_EQ(t.OverturnFactorOfSafety, "7.44");
    EXPECT_FALSE(t.Delta.has_value());  // the page copies the text of phi2
    EXPECT_FALSE(t.BaseSettlement.has_value());
    CantileverKh = 0.4;
    CommitCantileverWallCheck(in, r);
    EXPECT_TRUE(CantileverWallVerified);
    EXPECT_EQ(CantileverKh, 0.0);
    EXPECT_EQ(CantileverBB, 13.0);
}

TEST(CantileverWallCheck, RankineOnTheVirtualBack) {
    // Rankine, beta 10: Ka = 0.349520, Pa = 0.5 x 110 x 16.4106^2 x Ka = 5177.07 lb/ft, Ma = Pa Hv/3;
    // Pp = 0.5 x 3 x 110 x 1.5^2 = 371.25 lb/ft (Heff 1.5);
    // R = (18811.92 + 5177.07 sin10) x 0.5 + 371.25 = 10226.71; FSs = R / (5177.07 cos10) = 2.00586.
    SetWallCheckProfile(0);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Rankine;
    const TCantileverWallResult r = RunCantileverWallCheck(in);
    EXPECT_NEAR(r.Pa, 5177.07, 0.02);
    EXPECT_NEAR(r.Ma, r.Pa * r.Hv / 3.0, r.Ma * 1e-4);
    EXPECT_NEAR(r.Pp, 371.25, 1e-3);
    EXPECT_NEAR(r.SlideResistance, 10226.71, 0.02);
    EXPECT_NEAR(r.SlideFS, 2.00586, 1e-5);
    EXPECT_EQ(r.Delta, 10.0);
    EXPECT_EQ(*CantileverWallOutcomeTexts(in, r).Delta, "10.0");
    // Mazindrani and Ganjale without cohesion gives the same thrust.
    in.Method = TWallSolutionMethod::Mazindrani;
    EXPECT_NEAR(RunCantileverWallCheck(in).Pa, r.Pa, r.Pa * 1e-6);
}

TEST(CantileverWallCheck, ShearKeyAddsPassiveResistanceOfTheExistingSoil) {
    // HK 1.5 ft, LK 7 ft, phi_e 30: Hk = 2.5 + 1.5 + 7 tan20 - 1 = 5.54779 ft;
    // Coulomb passive (delta 30) of the existing soil: Kp' = 2 Pp / (gamma Heff^2) = 2 x 1249.27 / (110 x 2.25) = 10.0951,
    // Ppk = Pp + 0.5 x 110 x Kp' (5.54779^2 - 1.5^2) = 1249.27 + 555.23 x 28.5280 = 17088.9 lb/ft.
    SetWallCheckProfile(0);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.HK = 1.5;
    const TCantileverWallResult r = RunCantileverWallCheck(in);
    EXPECT_NEAR(r.Ppk, 17088.9, 0.1);
    EXPECT_NEAR(r.Pp, 1249.27, 0.01);  // the shown resistance is backfill 1 only
    // The key counts with backfill 1 ignored as well; below 0.999 ft it is ignored.
    in.IgnoreBackfill1 = true;
    EXPECT_NEAR(RunCantileverWallCheck(in).Ppk, 17088.9 - 1249.27, 0.1);
    in.IgnoreBackfill1 = false;
    in.HK = 0.998;
    EXPECT_EQ(RunCantileverWallCheck(in).Ppk, r.Pp);
    in.HK = -1.0;
    const TCantileverWallResult n = RunCantileverWallCheck(in);
    EXPECT_EQ(n.HK, 0.0);
    EXPECT_EQ(*CantileverWallOutcomeTexts(in, n).HK, "0");
}

TEST(CantileverWallCheck, HeelSurchargeIsTheLoadOverTheHeel) {
    // q 200 psf from LX1 2 ft: over the 8 ft heel lies min(2 + LX2, 8) - 2 ft of it,
    // at its centroid from the toe BB - L2 + LX1 + Lq/2.
    struct TCase {
        double LX2, Lq, Arm;
    };
    const TCase cases[] = {{20.0, 6.0, 10.0}, {3.0, 3.0, 8.5}};
    SetWallCheckProfile(0);
    for (const TCase& c : cases) {
        TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
        in.Q = 200.0;
        in.LX2 = c.LX2;
        const TCantileverWallResult r = RunCantileverWallCheck(in);
        EXPECT_EQ(r.HeelLoadLength, c.Lq) << c.LX2;
        EXPECT_EQ(r.HeelLoad, 200.0 * c.Lq);
        EXPECT_NEAR(r.HeelLoadMoment, 200.0 * c.Lq * c.Arm, 1e-9);
    }
    // A strip beyond the heel: nothing over the heel.
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.Q = 200.0;
    in.LX1 = 9.0;
    EXPECT_EQ(RunCantileverWallCheck(in).HeelLoad, 0.0);
}

TEST(CantileverWallCheck, StripEndingOverTheHeelPushesNothingOnTheVirtualBack) {
    SetWallCheckProfile(0);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Rankine;
    in.Q = 300.0;
    in.LX1 = 1.0;
    in.LX2 = 4.0;  // ends 5 ft behind the stem, within the 8 ft heel
    const TCantileverWallResult r = RunCantileverWallCheck(in);
    EXPECT_EQ(r.Psurch, 0.0);
    EXPECT_EQ(r.Msurch, 0.0);
    EXPECT_EQ(r.HeelLoad, 1200.0);
    // Reaching beyond the heel, it pushes.
    in.LX2 = 12.0;
    const TCantileverWallResult beyond = RunCantileverWallCheck(in);
    EXPECT_GT(beyond.Psurch, 0.0);
    EXPECT_NEAR(beyond.ActiveThrust, beyond.Pa + beyond.Psurch, 1e-9);
}

TEST(CantileverWallCheck, DrilledDataGivesSettlementWithTheFullOverburden) {
    SetWallCheckProfile(0);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.DrilledData = true;
    in.DrillingFromTop = false;
    in.ExistingGamma = 1.0;  // replaced by the layer table
    FullOverburden = false;
    OverburdenThickness = 0.0;
    const TCantileverWallResult r = RunCantileverWallCheck(in);
    ASSERT_TRUE(r.ExistingFromLayers);
    EXPECT_EQ(r.Existing.Gamma, 110.0);
    EXPECT_EQ(r.Existing.BaseFriction, 0.5);  // 0.75 tan30 = 0.433, raised to 0.5
    ASSERT_TRUE(r.SettlementComputed);
    // By hand, from the base level (no depth offset), Df = H0 = 2.5 ft: the
    // default wall's V = 21351.09 lb/ft and e = 0.7603106 ft (see the hand
    // case above), q' = V / (BB - 2e) = 21351.09 / 11.479379 = 1859.950 psf;
    // Schmertmann (B 13, L 1000): zp = 13, zmax = 52, Iz0 = 0.2,
    // Izp = 0.5 + 0.1 sqrt((1859.950 - 275) / (110 x 15.5)) = 0.596415,
    // the integral of Iz = (0.2 + 0.596415) / 2 x 13 + 0.596415 / 2 x 39 = 16.806790 ft,
    // C1 = 1 - 0.5 x 275 / 1859.950 = 0.926073, C2 = 1.339794, E = 626563.03 psf:
    // S = C1 C2 q' 16.806790 / E x 12 = 0.742825 in (sand only: no consolidation).
    const double e = r.Eccentricity, BB = in.BB;
    const double S = 0.742825;
    EXPECT_NEAR(r.Settlement, S, 1e-5);
    // e <= BB / 6: full contact, inclination 12 e (S / r) / (BB^2 x 12) in/in.
    ASSERT_TRUE(r.InclinationComputed);
    const double ratio = BB / (BB - 2.0 * e);
    EXPECT_NEAR(r.Inclination, 12.0 * e * (S / ratio) / (BB * BB * 12.0), 1e-9);
    const TWallOutcomeTexts t = CantileverWallOutcomeTexts(in, r);
    EXPECT_TRUE(t.BaseSettlement.has_value());
    EXPECT_TRUE(t.BaseInclination.has_value());
}

TEST(CantileverWallCheck, ExistingSoilFromTheLayerTable) {
    SetWallCheckProfile(0, 40.0);
    // 0.75 tan40 = 0.629.
    EXPECT_NEAR(ExistingSoilFromLayers(CurrentSoilProfile(), true, 5.0, 13.0).BaseFriction,
                0.75 * std::tan(40.0 * 0.017453293), 1e-12);
    Layers.assign(1, TLayer{});
    LayerCount = 0;
    EXPECT_THROW(ExistingSoilFromLayers(CurrentSoilProfile(), false, 0.0, 13.0), EProgramError);
    // Without a layer table the check cannot evaluate the settlement, which
    // needs the layers: the run is refused for its profile.
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.DrilledData = true;
    in.ExistingGamma = 120.0;
    try {
        RunCantileverWallCheck(in);
        ADD_FAILURE() << "settled without layers";
    } catch (const EProgramError& e) {
        EXPECT_EQ(std::string(e.what()), "THE SOIL PROFILE CANNOT BE ANALYSED: THE PROFILE HAS NO LAYER");
    }
}

TEST(WallFriction, TextByMethodAndSubPage) {
    DecimalSeparator = '.';
    EXPECT_EQ(WallFrictionText(TWallSolutionMethod::Coulomb, "30", "10", false), "20.0");
    EXPECT_EQ(WallFrictionText(TWallSolutionMethod::MononobeOkabe, "31,5", "10", false), "21.0");
    EXPECT_EQ(WallFrictionText(TWallSolutionMethod::Coulomb, "abc", "10", false), "0");
    EXPECT_EQ(WallFrictionText(TWallSolutionMethod::Coulomb, "30", "10", true), "30");
    EXPECT_EQ(WallFrictionText(TWallSolutionMethod::Rankine, "30", "12.5", false), "12.5");
    EXPECT_EQ(WallFrictionText(TWallSolutionMethod::Mazindrani, "30", "12.5", true), "12.5");
    EXPECT_TRUE(SeismicCoefficientsApply(TWallSolutionMethod::Pantelidis));
    EXPECT_FALSE(SeismicCoefficientsApply(TWallSolutionMethod::Rankine));
}

TEST(CantileverWallCheck, FailuresReportedAsStatus) {
    SetWallCheckProfile(0);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.Beta = 40.0;
    TCantileverWallResult r = RunCantileverWallCheck(in);
    EXPECT_EQ(r.Status, TWallCheckStatus::CoulombNoSolution);
    EXPECT_EQ(r.Message, std::string("THE COULOMB METHOD COULD NOT CONVERGE TO A REALISTIC SOLUTION.  POSSIBLY "
                                     "BECAUSE THE ANGLE \u0392\u0395\u03A4\u0391 IS TOO LARGE"));
    in = walltest::CantileverWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::MononobeOkabe;
    in.Kh = 0.5;
    r = RunCantileverWallCheck(in);
    EXPECT_EQ(r.Status, TWallCheckStatus::SeismicNoRealSolution);
    in.Kh = 0.1;
    r = RunCantileverWallCheck(in);
    ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated);
    EXPECT_EQ(r.Kh, 0.1);
    EXPECT_LE(r.Pp, 0.99 * r.Pa);
}

// The rules of this wall alone; the shared ones are in SharedWallRefusals.
const walltest::TWallRefusal<TCantileverWallInput> kRefusals[] = {
    {"HT", [](TCantileverWallInput& i) { i.HT = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE RETAINING WALL BASE THICKNESS"},
    {"H1", [](TCantileverWallInput& i) { i.H1 = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE RETAINING WALL TOTAL HEIGHT H1"},
    {"H2", [](TCantileverWallInput& i) { i.H2 = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE RETAINED SOIL TOTAL HEIGHT H2"},
    {"H3", [](TCantileverWallInput& i) { i.H3 = -1.0; }, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE SOIL HEIGHT H3"},
    {"BB", [](TCantileverWallInput& i) { i.BB = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE BASE WIDTH BB OF THE CANTILEVER WALL"},
    {"BO", [](TCantileverWallInput& i) { i.BO = -1.0; }, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE OFFSET BO OF THE BACKFILL"},
    {"LK", [](TCantileverWallInput& i) { i.LK = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE LENGTH LK BETWEEN THE TOE AND THE SHEAR KEY"},
    {"L1", [](TCantileverWallInput& i) { i.L1 = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE LENGTH L1 BETWEEN THE TOE AND THE WALL FRONT"},
    {"L2", [](TCantileverWallInput& i) { i.L2 = -1.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE LENGTH L2 BETWEEN THE WALL BACK AND THE HEEL"},
    {"BT", [](TCantileverWallInput& i) { i.BT = 0.0; },
     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE WALL THICKNESS BT AT THE TOP OF THE STEM"},
    {"stem top huge", [](TCantileverWallInput& i) { i.BT = 1e30; },
     "THE WALL THICKNESS BT AT THE TOP OF THE STEM MUST NOT EXCEED 10000 ft."},
    // The default stem is 13 - 3 - 8 = 2 ft wide on the base.
    {"stem top wider than its base", [](TCantileverWallInput& i) { i.BT = 2.01; },
     "THE WALL THICKNESS BT AT THE TOP OF THE STEM CANNOT BE GREATER THAN THE STEM WIDTH ON THE BASE (BB - L1 - L2)"},
    // A stem of negative height would weigh less than nothing.
    {"H1 below the slab", [](TCantileverWallInput& i) { i.H1 = 1.0; },
     "THE RETAINING WALL TOTAL HEIGHT H1 CANNOT BE SMALLER THAN THE BASE THICKNESS HT"},
    {"H1 huge", [](TCantileverWallInput& i) { i.H1 = 1e30; },
     "THE RETAINING WALL TOTAL HEIGHT H1 MUST NOT EXCEED 10000 ft."},
    {"stem", [](TCantileverWallInput& i) { i.L2 = 11.0; },
     "THE BASE WIDTH BB CANNOT BE SMALLER THAN THE TOE LENGTH L1 AND THE HEEL LENGTH L2 TOGETHER"},
    {"delta from beta", [](TCantileverWallInput& i) { i.Method = TWallSolutionMethod::Rankine; i.Beta = -5.0; },
     "NEGATIVE VALUE FOR THE FRICTION ANGLE BETWEEN THE WALL AND BACKFILL IS NOT ACCEPTABLE"},
};

TEST(CantileverWallCheck, RefusedInputsRaiseTheirMessages) {
    SetWallCheckProfile(0);
    std::vector<walltest::TWallRefusal<TCantileverWallInput>> cases(std::begin(kRefusals), std::end(kRefusals));
    for (auto& c : walltest::SharedWallRefusals<TCantileverWallInput>()) cases.push_back(c);
    walltest::ExpectRefusals(cases, walltest::CantileverWallInputOnTheProfile, RunCantileverWallCheck);
}

TEST(CantileverWallCheck, EdgeInputs) {
    SetWallCheckProfile(0);
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.H0 = -2.0;
    TCantileverWallResult r = RunCantileverWallCheck(in);
    EXPECT_EQ(r.H0, 0.0);
    EXPECT_EQ(r.Heff, 0.0);
    EXPECT_EQ(r.Pp, 0.0);
    in = walltest::CantileverWallInputOnTheProfile(0);
    in.H0 = 1.0;  // at f: no passive resistance
    EXPECT_EQ(RunCantileverWallCheck(in).Pp, 0.0);
    in = walltest::CantileverWallInputOnTheProfile(0);
    in.Backfill1C = 0.01;
    EXPECT_NO_THROW(RunCantileverWallCheck(in));
    in.Beta = 45.1;
    in.Method = TWallSolutionMethod::Rankine;
    r = RunCantileverWallCheck(in);
    ASSERT_EQ(r.Notices.size(), 1u);
    in = walltest::CantileverWallInputOnTheProfile(0);
    in.LoadWidth = 500.0;
    EXPECT_EQ(RunCantileverWallCheck(in).LoadShare, 0.5);
    in.WallWidth = 0.0;
    EXPECT_THROW(RunCantileverWallCheck(in), EProgramError);
    in = walltest::CantileverWallInputOnTheProfile(0);
    in.BB = 0.0;
    in.L1 = 0.0;
    in.L2 = 0.0;
    EXPECT_THROW(RunCantileverWallCheck(in), EProgramError);
}

}  // namespace

namespace {

// A tall wall on a narrow base whose resultant falls beyond the kern, its
// settlement and inclination on the drilled profile, all by hand. Rankine,
// beta 0, backfill 1 ignored, no surcharge (US: H0 2.5, HT 1.5, H1 21, H2 20,
// BB 10, L1 2, L2 7, BT 1, so the stem is 1 ft wide throughout; 145 / 110 pcf):
//   blocks (W, x): toe soil 1 x 2 x 110 = 220 at 1; toe slab 2 x 1.5 x 145 = 435 at 1;
//     under the stem 1 x 1.5 x 145 = 217.5 at 2.5; heel slab 7 x 1.5 x 145 = 1522.5 at 6.5;
//     batter 0; stem 19.5 x 1 x 145 = 2827.5 at 2.5; heel soil 18.5 x 7 x 110 = 14245 at 6.5;
//   W = 19467.5 lb/ft, sum W x = 110756.25, XBar = 5.689290 ft;
//   Ka = 1/3, Pa = 0.5 x 110 x 400 / 3 = 7333.33 lb/ft; its moment by the 200 midpoint
//     strips: Ka gamma H^3 / 6 + Ka gamma H dz^2 / 12 (dz = 0.1) = 48888.89 + 0.61 = 48889.50;
//   e = |48889.50 / 19467.5 + 5 - 5.689290| = 1.822050 ft: beyond BB / 6 = 1.667, within BB / 5 = 2;
//   the pressure q' = V / (BB - 2e) = 19467.5 / 6.355901 = 3062.902 psf at Df = H0 = 2.5 ft;
//   Schmertmann (B 10, L 1000): zp = B = 10, zmax = 4B = 40, Iz0 = 0.2,
//     Izp = 0.5 + 0.1 sqrt((3062.902 - 275) / (110 x 12.5)) = 0.642393,
//     the integral of Iz = (0.2 + 0.642393) / 2 x 10 + 0.642393 / 2 x 30 = 13.847852 ft,
//     C1 = 1 - 0.5 x 275 / 3062.902 = 0.955108, C2 = 1 + 0.2 log 50 = 1.339794,
//     E = 30000 kPa = 626563.03 psf (sand without test data),
//     S = C1 C2 q' 13.847852 / E x 12 = 1.039495 in (no compressible layer: no consolidation);
//   partial contact Lc = 1.5 BB - 3e = 9.533851 ft, r = BB / (BB - 2e) = 1.573341,
//     inclination 12 e (S / r) / (Lc^2 x 12) = 0.0132441 in/in
//     (full contact over BB would give 0.0120381).
TCantileverWallInput NarrowBaseWall() {
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Rankine;
    in.Beta = 0.0;
    in.IgnoreBackfill1 = true;
    in.H1 = 21.0;
    in.H2 = 20.0;
    in.BB = 10.0;
    in.L1 = 2.0;
    in.L2 = 7.0;
    in.BT = 1.0;
    in.DrilledData = true;
    in.DrillingFromTop = false;
    return in;
}

}  // namespace

TEST(CantileverWallCheck, ResultantBeyondTheKernTiltsTheBaseOverItsContactLength) {
    SetWallCheckProfile(0);
    const TCantileverWallResult r = RunCantileverWallCheck(NarrowBaseWall());
    ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated);
    EXPECT_NEAR(r.Weight, 19467.5, 1e-6);
    EXPECT_NEAR(r.XBar, 5.689290, 1e-6);
    EXPECT_NEAR(r.Pa, 7333.3333, 1e-3);
    EXPECT_NEAR(r.OverturningMoment, 48889.50, 1e-2);
    EXPECT_NEAR(r.Eccentricity, 1.822050, 1e-6);
    ASSERT_TRUE(r.SettlementComputed);
    EXPECT_NEAR(r.Settlement, 1.039495, 1e-6);
    ASSERT_TRUE(r.InclinationComputed);
    EXPECT_NEAR(r.Inclination, 0.0132441, 1e-7);
}
