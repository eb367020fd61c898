// The physical ranges of the site data: the typed and stored values that are
// refused, the profile checks every analysis run makes before it starts, and
// the gaps of a strength source.
#include "model/SoilProfile.h"
#include "model/SoilProfileRules.h"

#include "model/Globals.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/AxialPileGroupRun.h"
#include "piles/HelicalPileDesignRun.h"
#include "piles/LateralPileGroupRun.h"
#include "piles/TransversePileDesignRun.h"
#include "shallow/ExpansiveDesignRun.h"
#include "shallow/FootingDesignRun.h"
#include "slope/CriticalCircleSearch.h"
#include "tests/piles/PileProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/FlexibleWallDesign.h"
#include "walls/GravityWallCheck.h"
#include "piles/ui/PileRunInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Infinity serves two cases: `WithinRange` must refuse it, and an infinite end depth is refused
// with a message that prints no value in parentheses.
constexpr double kInf = std::numeric_limits<double>::infinity();
// The second member picks the undrained strength source, and 0 is the SPT source (see
// `AStrengthSourceWithoutDataIsNamed`). Every `Clay` here keeps a blow count of 15, so this source
// finds data and adds no gap to a profile check.
const TStrengthSources kBySPT{0, 0};

// One sound layer of sand: 0 to 10 (ft or m), 110 pcf or 17 kN/m^3, 30 degrees.
TLayer Sand(double top, double bottom, uint8_t units) {
    // `units == 1` selects SI (kN/m^3, kPa, m) and any other value selects the US system (pcf,
    // psf, ft). The depth range is whatever `top` and `bottom` are passed.
    TLayer l;
    l.bLayerDefined = true;
    l.MaterialType = TMaterial::Sand;
    l.Drained = true;
    l.StartDepth = top;
    l.EndDepth = bottom;
    // `Length` is derived from the two depths, so an end depth of 0 below a start of 10 gives -10.
    l.Length = bottom - top;
    // Unit weight and total unit weight are set equal, so a case can spoil one of them and leave
    // the other sound.
    l.UnitWeight = l.TotalUnitWeight = units == 1 ? 17.0 : 110.0;
    l.FrictionAngle = 30.0;
    // With a blow count present, the SPT strength source has data for this layer and anything
    // built from it.
    l.SPTDataAvailable = true;
    l.SPTBlowCount = 15;
    return l;
}

// A normally consolidated undrained clay, 500 psf or 25 kPa.
TLayer Clay(double top, double bottom, uint8_t units) {
    // Starting from `Sand` carries over the depths, weights and SPT blow count. The strength is
    // then replaced by cohesion alone, so zeroing `cohesion` leaves the layer with no shear
    // strength.
    TLayer l = Sand(top, bottom, units);
    l.MaterialType = TMaterial::Clay;
    l.Drained = false;
    l.FrictionAngle = 0.0;
    l.cohesion = units == 1 ? 25.0 : 500.0;
    // An OCR of 1 sits on the lower bound of the 1 to 100 range. Cc 0.3 and Cr 0.05 lie inside 0
    // to 20.
    l.OCR = 1.0;
    l.Cc = 0.3;
    l.Cr = 0.05;
    return l;
}

// A default `TLayer` fills index 0, so the layers are 1-based: `p[1]` is reported as LAYER 1. The
// layer count is passed separately, and `Profile({})` holds only that unused slot.
std::vector<TLayer> Profile(std::initializer_list<TLayer> layers) {
    std::vector<TLayer> p{TLayer{}};
    p.insert(p.end(), layers.begin(), layers.end());
    return p;
}

}  // namespace

// ---------------------------------------------------------------------------
// Ranges
// ---------------------------------------------------------------------------

TEST(SoilProfileRanges, OneRangeInBothUnitSystems) {
    // The decimal separator is a global that the number formatting reads. Each test sets it so the
    // expected messages use a point.
    DecimalSeparator = '.';
    // 1000 m / 0.3048 m per ft = 3280.8399 ft.
    EXPECT_DOUBLE_EQ(MaxSiteDepth(1), 1000.0);
    // Unit index 0 is feet and 1 is metres. The same 1000 m limit appears in both, converted.
    EXPECT_NEAR(MaxSiteDepth(0), 3280.839895013123, 1e-9);
    // With the conversion's 0.15708451 kN/m^3 per pcf: 30 / 0.15708451 =
    // 190.980 pcf and 50 / 0.15708451 = 318.300 pcf.
    EXPECT_NEAR(MaxDryUnitWeight(0), 190.980, 0.001);
    EXPECT_NEAR(MaxLayerUnitWeight(0), 318.300, 0.001);
    // 10 000 kPa / 0.04788026 kPa per psf = 208 854.34 psf.
    EXPECT_NEAR(MaxCohesion(0), 208854.34, 0.01);
    // A bound converted into the other system and back stays inside its range.
    EXPECT_TRUE(WithinRange(MaxSiteDepth(0) * 0.3048, 0.0, MaxSiteDepth(1)));
    // The pcf bound converted to kN/m^3 must not land above 30 through rounding. The reverse
    // conversion on the next line must not land above 190.98.
    EXPECT_TRUE(WithinRange(MaxDryUnitWeight(0) * 0.15708451146716934, 0.0, MaxDryUnitWeight(1)));
    EXPECT_TRUE(WithinRange(MaxDryUnitWeight(1) / 0.15708451146716934, 0.0, MaxDryUnitWeight(0)));
    // Infinity and NaN are both refused. A NaN fails every comparison, so it can fall inside no
    // range.
    EXPECT_FALSE(WithinRange(kInf, 0.0, 1.0));
    EXPECT_FALSE(WithinRange(std::nan(""), 0.0, 1.0));
}

TEST(SoilProfileRanges, TypedSiteDataOutsideTheirRanges) {
    DecimalSeparator = '.';
    // Numbers too large for fixed notation are printed in exponent form. Feet carry the suffix
    // "ft." and metres "m".
    EXPECT_EQ(DepthRangeProblem("END DEPTH", 1e300, 1), "THE END DEPTH (1.00000000000000E+300) MUST BE BETWEEN 0.00 AND 1000.00 m");
    EXPECT_EQ(DepthRangeProblem("START DEPTH", -1.0, 0), "THE START DEPTH (-1.00) MUST BE BETWEEN 0.00 AND 3280.84 ft.");
    // 3280 ft is under the 3280.84 ft limit, so it is accepted with an empty message.
    EXPECT_EQ(DepthRangeProblem("END DEPTH", 3280.0, 0), "");
    // 1717.5 is far above the 30 kN/m^3 limit. The same number in pcf would still exceed 190.98.
    EXPECT_EQ(DryUnitWeightRangeProblem(1717.5, 1),
              "THE DRY UNIT WEIGHT (1717.50) MUST BE GREATER THAN 0 AND AT MOST 30.00 kN/m^3");
    EXPECT_EQ(DryUnitWeightRangeProblem(16.0, 1), "");
    EXPECT_EQ(DryUnitWeightRangeProblem(150.0, 0), "");  // a dense gravel in pcf
    // The water content limit lies between 800 %, which is accepted, and 2500 %, which is refused.
    EXPECT_NE(WaterContentRangeProblem(2500.0), "");
    EXPECT_EQ(WaterContentRangeProblem(800.0), "");  // a peat
    EXPECT_NE(AtterbergLimitRangeProblem("LIQUID LIMIT", 1e30), "");
    // 1000 blows is the inclusive upper bound, and 1001 is the first count refused.
    EXPECT_EQ(SPTBlowCountRangeProblem(1000), "");
    EXPECT_NE(SPTBlowCountRangeProblem(1001), "");
}

// ---------------------------------------------------------------------------
// Stored layer data
// ---------------------------------------------------------------------------

TEST(StoredLayers, ValuesThatNoPageAcceptsAreNamed) {
    DecimalSeparator = '.';
    // Each case spoils the second stored layer or its strengths and names the exact message
    // expected.
    struct Case {
        const char* what;
        std::function<void(TLayer&, TStoredStrengths&)> spoil;
        const char* problem;
    };
    // Stored friction angles are capped at 50 degrees. The run check below instead allows anything
    // from 0 up to, but not including, 90.
    const Case cases[] = {
        {"negative depth", [](TLayer& l, TStoredStrengths&) { l.StartDepth = -5.0; },
         "LAYER 2: THE START DEPTH (-5.00) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {"1e300", [](TLayer& l, TStoredStrengths&) { l.EndDepth = 1e300; },
         "LAYER 2: THE END DEPTH (1.00000000000000E+300) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {"negative friction angle", [](TLayer&, TStoredStrengths& s) { s.FrictionAngle = -10.0; },
         "LAYER 2: THE FRICTION ANGLE (-10.00) MUST BE BETWEEN 0.00 AND 50.00 DEGREES"},
        {"negative cohesion", [](TLayer&, TStoredStrengths& s) { s.cohesion = -500.0; },
         "LAYER 2: THE COHESION (-500.00) MUST BE BETWEEN 0.00 AND 208854.34 psf"},
        {"OCR below 1", [](TLayer&, TStoredStrengths& s) { s.OCR = 0.5; },
         "LAYER 2: THE OVERCONSOLIDATION RATIO (0.50) MUST BE BETWEEN 1.00 AND 100.00"},
        {"negative Cc", [](TLayer&, TStoredStrengths& s) { s.Cc = -0.2; },
         "LAYER 2: THE COMPRESSION INDEX (-0.20) MUST BE BETWEEN 0.00 AND 20.00"},
        {"dry unit weight", [](TLayer& l, TStoredStrengths&) {
             l.DryUnitWeightAvailable = true;
             l.DryUnitWeight = 10933.0;  // 1717.5 kN/m^3 in pcf
         },
         "LAYER 2: THE DRY UNIT WEIGHT (10933.00) MUST BE GREATER THAN 0 AND AT MOST 190.98 pcf"},
        {"blow count", [](TLayer& l, TStoredStrengths&) {
             l.SPTDataAvailable = true;
             l.SPTBlowCount = -3;
         },
         "LAYER 2: THE SPT BLOW COUNT (-3) MUST BE BETWEEN 0 AND 1000"},
        {"negative PI", [](TLayer& l, TStoredStrengths&) {
             l.PIAvailable = true;
             l.PlasticityIndex = -1.0;
         },
         "LAYER 2: THE PLASTICITY INDEX (-1.00) MUST BE BETWEEN 0.00 AND 1000.00 %"},
        {"negative tip", [](TLayer& l, TStoredStrengths&) {
             l.CPTTipAvailable = true;
             l.CPTTip = -100.0;
         },
         "LAYER 2: THE CPT TIP RESISTANCE (-100.00) MUST BE BETWEEN 0.00 AND 4177086.85 psf"},
    };
    // The table is rebuilt for each case so that only one value is bad at a time.
    for (const Case& c : cases) {
        // This table has no unused slot: block 1 is reported as LAYER 2.
        std::vector<TLayer> blocks{Sand(0, 10, 0), Clay(10, 30, 0)};
        blocks[0].SPTDataAvailable = false;
        std::vector<TStoredStrengths> strengths{{0, 30, 0, 0, 0}, {500, 0, 1, 0.3, 0.05}};
        c.spoil(blocks[1], strengths[1]);
        // The third and fourth arguments are a water table flag and its depth, and the last is the
        // unit system. The flag is false here and the depth 0.0.
        EXPECT_EQ(StoredLayersProblem(blocks, strengths, false, 0.0, 0), c.problem) << c.what;
    }
    // The water table depth too.
    EXPECT_EQ(StoredLayersProblem({Sand(0, 10, 1)}, {}, true, -2.0, 1),
              "THE WATER TABLE DEPTH (-2.00) MUST BE BETWEEN 0.00 AND 1000.00 m");
}

// Unlike `SoilProfileProblem`, the stored check accepts an end depth of 0 below a start of 10,
// since that is how an unfinished last layer is stored.
TEST(StoredLayers, WhatTheProgramWritesIsAccepted) {
    // A profile not finished yet (the end depth of the last layer not given,
    // stored as 0), a granular layer without OCR, Cc or Cr, the strengths
    // without any: every value is one the pages accept.
    std::vector<TLayer> blocks{Sand(0, 10, 1), Clay(10, 0, 1)};
    blocks[1].EndDepth = 0.0;
    // An OCR of 1 and Cc and Cr of 0 are all in range for the clay's stored strengths.
    std::vector<TStoredStrengths> strengths{{0, 30, 0, 0, 0}, {25, 0, 1, 0, 0}};
    EXPECT_EQ(StoredLayersProblem(blocks, strengths, true, 0.0, 1), "");
    // The largest values of every range.
    TLayer deep = Sand(0, MaxSiteDepth(0), 0);
    deep.DryUnitWeightAvailable = true;
    deep.DryUnitWeight = MaxDryUnitWeight(0);
    deep.WaterContentAvailable = true;
    deep.WaterContent = MaxWaterContentPercent;
    // Every bound is inclusive: the site depth, dry unit weight, water content, cohesion, 50
    // degrees, OCR 100, Cc and Cr of 20, and a water table at the deepest allowed depth all pass.
    EXPECT_EQ(StoredLayersProblem({deep}, {{MaxCohesion(0), 50, 100, 20, 20}}, true, MaxSiteDepth(0), 0), "");
}

// ---------------------------------------------------------------------------
// The profile of a run
// ---------------------------------------------------------------------------

TEST(SoilProfileOfARun, BadProfilesAreRefusedWithTheirReason) {
    DecimalSeparator = '.';
    struct Case {
        const char* what;
        std::function<void(std::vector<TLayer>&)> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"inverted", [](std::vector<TLayer>& p) { p[2].EndDepth = 5.0; },
         "LAYER 2: THE END DEPTH (5.00) MUST BE GREATER THAN THE START DEPTH (10.00)"},
        {"gap", [](std::vector<TLayer>& p) { p[2].StartDepth = 12.0; }, "LAYER 2: IT MUST START WHERE LAYER 1 ENDS (10.00 ft.)"},
        {"negative depth", [](std::vector<TLayer>& p) { p[1].StartDepth = -1.0; },
         "LAYER 1: THE START DEPTH (-1.00) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {"infinite depth", [](std::vector<TLayer>& p) { p[2].EndDepth = kInf; },
         "LAYER 2: THE END DEPTH MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {"no unit weight", [](std::vector<TLayer>& p) { p[1].UnitWeight = 0.0; },
         "LAYER 1: THE UNIT WEIGHT (0.00) MUST BE GREATER THAN 0"},
        {"no total unit weight", [](std::vector<TLayer>& p) { p[1].TotalUnitWeight = -5.0; },
         "LAYER 1: THE TOTAL UNIT WEIGHT (-5.00) MUST BE GREATER THAN 0"},
        {"heavy", [](std::vector<TLayer>& p) { p[1].UnitWeight = 1e300; },
         "LAYER 1: THE UNIT WEIGHT (1.00000000000000E+300) MUST BE BETWEEN 0.00 AND 318.30 pcf"},
        {"negative cohesion", [](std::vector<TLayer>& p) { p[2].cohesion = -500.0; },
         "LAYER 2: THE COHESION (-500.00) MUST BE BETWEEN 0.00 AND 208854.34 psf"},
        {"negative friction angle", [](std::vector<TLayer>& p) { p[1].FrictionAngle = -30.0; },
         "LAYER 1: THE FRICTION ANGLE (-30.00) MUST BE AT LEAST 0 AND LESS THAN 90 DEGREES"},
        {"friction angle of 90", [](std::vector<TLayer>& p) { p[1].FrictionAngle = 90.0; },
         "LAYER 1: THE FRICTION ANGLE (90.00) MUST BE AT LEAST 0 AND LESS THAN 90 DEGREES"},
        {"OCR below 1", [](std::vector<TLayer>& p) { p[2].OCR = 0.5; },
         "LAYER 2: THE OVERCONSOLIDATION RATIO (0.50) MUST BE BETWEEN 1.00 AND 100.00"},
        {"no OCR", [](std::vector<TLayer>& p) { p[2].OCR = 0.0; },
         "LAYER 2: THE OVERCONSOLIDATION RATIO (0.00) MUST BE BETWEEN 1.00 AND 100.00"},
        {"negative Cc", [](std::vector<TLayer>& p) { p[2].Cc = -0.3; },
         "LAYER 2: THE COMPRESSION INDEX (-0.30) MUST BE BETWEEN 0.00 AND 20.00"},
        {"no strength", [](std::vector<TLayer>& p) { p[2].cohesion = 0.0; },
         "LAYER 2: IT HAS NO SHEAR STRENGTH (COHESION 0 AND FRICTION ANGLE 0)"},
    };
    // `p[1]` is sand from 0 to 10 ft and `p[2]` is clay from 10 to 40 ft, with 2 layers, US units
    // and SPT strengths.
    for (const Case& c : cases) {
        std::vector<TLayer> p = Profile({Sand(0, 10, 0), Clay(10, 40, 0)});
        // The sound baseline must pass first, so every expected message comes from the single
        // spoiled value.
        ASSERT_EQ(SoilProfileProblem(p, 2, 0, kBySPT), "");
        c.spoil(p);
        EXPECT_EQ(SoilProfileProblem(p, 2, 0, kBySPT), c.problem) << c.what;
    }
    // A count of 0 is refused before any layer is read.
    EXPECT_EQ(SoilProfileProblem(Profile({}), 0, 0, kBySPT), "THE PROFILE HAS NO LAYER");
    // A count of 2 needs a table of size 3 (the unused slot plus two layers). This one has size 2.
    EXPECT_EQ(SoilProfileProblem(Profile({Sand(0, 10, 0)}), 2, 0, kBySPT), "THE LAYER TABLE HOLDS FEWER LAYERS THAN ITS COUNT");
    // A granular layer needs no OCR; depths 1e-7 apart are one.
    std::vector<TLayer> p = Profile({Sand(0, 10, 1), Sand(10.0000001, 20, 1)});
    EXPECT_EQ(SoilProfileProblem(p, 2, 1, kBySPT), "");
}

TEST(SoilProfileOfARun, AStrengthSourceWithoutDataIsNamed) {
    DecimalSeparator = '.';
    TLayer clay = Clay(0, 10, 0);
    clay.SPTDataAvailable = false;
    // The message names the missing data and the source chosen for the undrained strength.
    EXPECT_EQ(StrengthSourceGap(clay, {0, 0}), "NO SPT BLOW COUNT FOR THE UNDRAINED STRENGTH (Use SPT data)");
    EXPECT_EQ(StrengthSourceGap(clay, {0, 1}), "NO CPT DATA FOR THE UNDRAINED STRENGTH (Use CPT data)");
    EXPECT_EQ(StrengthSourceGap(clay, {0, 2}), "NO PLASTICITY INDEX FOR THE UNDRAINED STRENGTH (Use PI data)");
    EXPECT_NE(StrengthSourceGap(clay, {0, 3}), "");
    // A first member of 2 and a second of 4 are the hand-typed sources, which need no field data.
    EXPECT_EQ(StrengthSourceGap(clay, {2, 4}), "");  // typed by hand
    // A tip resistance not above the total overburden leaves no cohesion.
    clay.CPTTipAvailable = true;
    // The tip resistance of 500 is below the total overburden of 600, so the CPT source gives no
    // cohesion and a gap is reported. A tip of 20000 clears it.
    clay.CPTTip = 500.0;
    clay.TotalAverageOverburden = 600.0;
    EXPECT_NE(StrengthSourceGap(clay, {0, 1}).find("DOES NOT EXCEED THE OVERBURDEN"), std::string::npos);
    clay.CPTTip = 20000.0;
    EXPECT_EQ(StrengthSourceGap(clay, {0, 1}), "");
    // A drained layer under "Use CPT data" falls back on its blow count.
    TLayer sand = Sand(0, 10, 0);
    // For a drained layer, source 1 with a blow count present reports no gap. Removing the blow
    // count makes it report one.
    EXPECT_EQ(StrengthSourceGap(sand, {1, 0}), "");
    sand.SPTDataAvailable = false;
    EXPECT_NE(StrengthSourceGap(sand, {1, 0}), "");
    // The undrained layer of "Use CPT data" without CPT data has cohesion 0:
    // the run names why.
    TLayer noData = Clay(0, 10, 0);
    noData.cohesion = 0.0;
    // The strength source gap is placed before the no-strength reason, so the message says why the
    // cohesion is 0.
    EXPECT_EQ(SoilProfileProblem(Profile({noData}), 1, 0, {0, 1}),
              "LAYER 1: NO CPT DATA FOR THE UNDRAINED STRENGTH (Use CPT data): IT HAS NO SHEAR STRENGTH");
}

// ---------------------------------------------------------------------------
// Every analysis run checks its profile first
// ---------------------------------------------------------------------------

namespace {

// The runs, each with inputs that a sound profile lets go ahead; the refusal
// comes before any of them is looked at.
std::vector<std::pair<const char*, std::function<void()>>> EveryRun() {
    // Each entry builds its input from the current global profile or program state. Spoiling the
    // global layer table therefore reaches every run. The axial pile group run even gets an empty
    // result and input, so its profile check must come before either is used.
    return {
        {"footing design",
         [] {
             TFootingDesignInput in = DefaultFootingDesignInput(UnitSystem);
             in.Profile = CurrentSoilProfile();
             RunFootingDesign(in);
         }},
        {"expansive soil",
         [] {
             TExpansiveDesignInput in;
             in.Profile = CurrentSoilProfile();
             RunExpansiveDesign(in);
         }},
        {"axial pile", [] { RunAxialPileDesign(CurrentAxialPileDesignInput()); }},
        {"axial pile group", [] { RunAxialPileGroup(TAxialPileDesignResult{}, TAxialPileGroupInput{}, CurrentSoilProfile()); }},
        {"helical pile",
         [] {
             THelicalPileDesignInput in;
             in.Profile = CurrentSoilProfile();
             RunHelicalPileDesign(in);
         }},
        {"lateral pile group",
         [] {
             TLateralPileGroupInput in;
             in.Profile = CurrentSoilProfile();
             RunLateralPileGroup(in);
         }},
        {"lateral pile", [] { RunTransversePileDesign(TransversePileInputFromProgramState()); }},
        {"lateral pile load search", [] { SearchMaxProportionalLoads(TransversePileInputFromProgramState()); }},
        {"flexible wall",
         [] {
             TFlexWallDesignInput in;
             in.Profile = CurrentSoilProfile();
             RunFlexWallDesign(in);
         }},
        {"gravity wall",
         [] {
             TGravityWallInput in = DefaultGravityWallInput(UnitSystem);
             in.Profile = CurrentSoilProfile();
             RunGravityWallCheck(in);
         }},
        {"cantilever wall",
         [] {
             TCantileverWallInput in = DefaultCantileverWallInput(UnitSystem);
             in.Profile = CurrentSoilProfile();
             RunCantileverWallCheck(in);
         }},
        {"slope search",
         [] {
             TSlopeSearchInput in;
             TSlopeLineObj ground(0);
             // The ground line runs from (-30, -10) through (0, -10) up to (20, 0) and on to (50,
             // 0). This gives the search a slope 10 units high.
             for (tD2Point p : {tD2Point{-30, -10}, tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{50, 0}}) ground.AddPoint(p);
             in.Lines = {ground};
             in.LineCount = 1;
             in.Profile = CurrentSoilProfile();
             RunSlopeSearch(in);
         }},
    };
}

}  // namespace

// The spoils write to the global `Layers` and `LayerCount`. `Layers` is 1-based, like `Profile`.
TEST(SoilProfileOfARun, EveryRunRefusesABadProfileWithItsMessage) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* message;
    };
    // The strengths of a document typed by hand that no page accepts, and a
    // layer table the pages cannot have left.
    const Case cases[] = {
        {"negative cohesion", [] { Layers[2].cohesion = -500.0; },
         "THE SOIL PROFILE CANNOT BE ANALYSED: LAYER 2: THE COHESION (-500.00) MUST BE BETWEEN 0.00 AND 208854.34 psf"},
        {"negative friction angle", [] { Layers[1].FrictionAngle = -30.0; },
         "THE SOIL PROFILE CANNOT BE ANALYSED: LAYER 1: THE FRICTION ANGLE (-30.00) MUST BE AT LEAST 0 AND LESS THAN 90 "
         "DEGREES"},
        {"inverted layer", [] { Layers[2].EndDepth = 5.0; },
         "THE SOIL PROFILE CANNOT BE ANALYSED: LAYER 2: THE END DEPTH (5.00) MUST BE GREATER THAN THE START DEPTH (10.00)"},
        {"OCR below 1", [] { Layers[2].OCR = 0.2; },
         "THE SOIL PROFILE CANNOT BE ANALYSED: LAYER 2: THE OVERCONSOLIDATION RATIO (0.20) MUST BE BETWEEN 1.00 AND 100.00"},
        {"no layer", [] { LayerCount = 0; }, "THE SOIL PROFILE CANNOT BE ANALYSED: THE PROFILE HAS NO LAYER"},
    };
    for (const auto& [run, call] : EveryRun()) {
        for (const Case& c : cases) {
            // The profile is reset before each case because the previous spoil changed the
            // globals. Layer 1 is a sand from 0 to 10 and layer 2 a clay of cohesion 500 from 10
            // to 100. The expected messages are in psf and ft.
            SetPileProfile(0, {{TMaterial::Sand, 0.0, 10.0, 110.0, 30.0, 0.0, true},
                               {TMaterial::Clay, 10.0, 100.0, 110.0, 0.0, 500.0, false}});
            c.spoil();
            // A run that returns normally is recorded as a failure. An `EProgramError` must carry
            // the profile check's text after the "CANNOT BE ANALYSED" prefix. Any other exception
            // escapes and fails the test.
            try {
                call();
                ADD_FAILURE() << run << " went ahead with " << c.what;
            } catch (const EProgramError& e) {
                EXPECT_EQ(std::string(e.what()), c.message) << run << ", " << c.what;
            }
        }
    }
}

// A sand whose friction angle a document gave as -10 degrees: the axial pile
// run reported negative allowed loads (-1.03 kips for the longest pile, -4.06
// for the shortest) as its result; it is refused now, naming the layer.
TEST(SoilProfileOfARun, TheAxialPileOfANegativeFrictionAngle) {
    DecimalSeparator = '.';
    // Both layers are spoiled, yet only LAYER 1 is named: the check reports the first bad layer it
    // reaches.
    SetPileProfile(0, {{TMaterial::Sand, 0.0, 10.0, 110.0, -10.0, 0.0, true},
                       {TMaterial::Sand, 10.0, 100.0, 110.0, -10.0, 0.0, true}});
    try {
        const TAxialPileDesignResult r = RunAxialPileDesign(CurrentAxialPileDesignInput());
        ADD_FAILURE() << "allowed load " << r.MaxAllowedLoad << " kips";
    } catch (const EProgramError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "THE SOIL PROFILE CANNOT BE ANALYSED: LAYER 1: THE FRICTION ANGLE (-10.00) MUST BE AT LEAST 0 AND LESS "
                  "THAN 90 DEGREES");
    }
    // The same sand at +30 degrees carries a positive load at every length.
    SetPileProfile(0, {{TMaterial::Sand, 0.0, 10.0, 110.0, 30.0, 0.0, true},
                       {TMaterial::Sand, 10.0, 100.0, 110.0, 30.0, 0.0, true}});
    // With 30 degrees in both layers the run goes ahead. Every candidate length must carry a
    // positive allowed load.
    const TAxialPileDesignResult r = RunAxialPileDesign(CurrentAxialPileDesignInput());
    ASSERT_FALSE(r.Lengths.empty());
    for (const TAxialPileLength& l : r.Lengths) EXPECT_GT(l.AllowedLoad, 0.0);
}
