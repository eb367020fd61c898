// The automatic layering of a sounding: the growing-window fit, the layer
// averages, the soil-behaviour classification, the layers of the profile in
// both unit systems and the refusals. Expected values are hand calculations
// written beside each case.
#include "model/CPTLayering.h"
#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "model/InputRanges.h"
#include "model/NumberText.h"
#include "model/SoilProfileRules.h"
#include "model/StrengthParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

template <typename F>
std::string ErrorText(F f) {
    try {
        f();
    } catch (const EProgramError& e) {
        return e.what();
    }
    return "no error";
}

// Records at depths k / 10 (k = 1..) of Count records each, in three bands.
struct TBand {
    int Count;
    double Tip;
    double TipWater;
    double Side;
};
TCPTSounding Bands(const std::vector<TBand>& bands, double DepthStep = 0.1) {
    TCPTSounding s;
    int k = 0;
    for (const TBand& b : bands)
        for (int i = 0; i < b.Count; ++i) {
            ++k;
            s.Records.push_back(TCPTRecord{k * DepthStep, b.Tip, b.TipWater, b.Side});
        }
    s.RecordsRead = k;
    return s;
}

TCPTLayeringInput Input(const TCPTSounding& s, uint8_t system, int minPoints = 5, double allowed = 15.0,
                        int power = 0) {
    TCPTLayeringInput in;
    in.Sounding = s;
    in.AllowedErrorPercent = allowed;
    in.SimulationPower = power;
    in.MinPointsPerLayer = minPoints;
    in.UnitSystem = system;
    in.Units = DefaultCPTSoundingUnits(system);
    return in;
}

// --- the growing-window fit ------------------------------------------------------------

TEST(CPTLayeringFit, MeanFitClosesTheLayerAtTheFirstPointPastTheBreak) {
    // 80 records, qc 10 in records 1..39 and 100 from record 40, power 0,
    // allowed error 15 %, at least 20 points. Window 1..40: mean
    // (39 x 10 + 100) / 40 = 12.25; misfit 39 x 2.25^2 + 87.75^2 = 7897.5,
    // sum of squares 39 x 100 + 10000 = 13900, E = 100 sqrt(0.5682) = 75.4 % > 15
    // with 39 > 20 points: layer 1 ends at record 40. Layer 2 starts at the
    // doubled record 40 and holds only 100s: Qc 100 to the last record.
    const TCPTSounding s = Bands({{39, 10, 0, 0.1}, {41, 100, 0, 0.1}});
    const TCPTLayeringResult r = RunCPTLayering(Input(s, 1, 20));
    ASSERT_EQ(r.LayerCount, 2);
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].StartDepth, 0.1);
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].EndDepth, 4.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].Qc, 12.25);
    EXPECT_DOUBLE_EQ(r.CPTLayers[2].StartDepth, 4.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[2].EndDepth, 8.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[2].Qc, 100.0);
    // One boundary: 81 points, record 40 twice; the curve steps there.
    EXPECT_EQ(r.Fit.PointCount, 81);
    EXPECT_EQ(r.Fit.Depths[40], r.Fit.Depths[41]);
    EXPECT_DOUBLE_EQ(r.Fit.FittedTips[40], 12.25);
    EXPECT_DOUBLE_EQ(r.Fit.FittedTips[41], 100.0);
}

TEST(CPTLayeringFit, ASoundingWithinTheAllowanceIsOneLayer) {
    // qc alternating 10 and 11: mean 10.5, E = 100 x 0.5 / sqrt(110.5) = 4.8 % < 15.
    TCPTSounding s;
    for (int k = 1; k <= 60; ++k) s.Records.push_back({0.2 * k, k % 2 ? 10.0 : 11.0, 0.0, 0.1});
    const TCPTLayeringResult r = RunCPTLayering(Input(s, 1));
    ASSERT_EQ(r.LayerCount, 1);
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].StartDepth, 0.2);
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].EndDepth, 12.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].Qc, 10.5);
}

TEST(CPTLayeringFit, StraightLineFollowsATipThatGrowsWithDepth) {
    // qc = 2 + 3 z: the line fits exactly, one layer, mean fitted qc over
    // z = 0.5..20 by 0.5 is 2 + 3 x 10.25 = 32.75. The mean misses by far more
    // than 15 % and cuts the profile into several layers.
    TCPTSounding s;
    for (int k = 1; k <= 40; ++k) s.Records.push_back({0.5 * k, 2.0 + 1.5 * k, 0.0, 0.2});
    const TCPTLayeringResult line = RunCPTLayering(Input(s, 1, 5, 15.0, 1));
    ASSERT_EQ(line.LayerCount, 1);
    EXPECT_NEAR(line.CPTLayers[1].Qc, 32.75, 1e-9);
    EXPECT_NEAR(line.Fit.FittedTips[40], 62.0, 1e-9);
    const TCPTLayeringResult mean = RunCPTLayering(Input(s, 1, 5, 15.0, 0));
    EXPECT_GT(mean.LayerCount, 2);
    for (int k = 2; k <= mean.LayerCount; ++k)
        EXPECT_EQ(mean.CPTLayers[k].StartDepth, mean.CPTLayers[k - 1].EndDepth);
}

TEST(CPTLayeringFit, StraightLineStartsEachLayerWithTwoPoints) {
    // Two straight segments: qc = 10 + z down to 5 m, then 40 + z; the second
    // window starts at the doubled boundary point with one point more.
    TCPTSounding s;
    for (int k = 1; k <= 50; ++k) {
        const double z = 0.2 * k;
        s.Records.push_back({z, (k <= 25 ? 10.0 : 40.0) + z, 0.0, 0.2});
    }
    const TCPTLayeringResult r = RunCPTLayering(Input(s, 1, 5, 15.0, 1));
    ASSERT_EQ(r.LayerCount, 2);
    // The first window past the break (record 26, 5.2 m) no longer fits.
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].EndDepth, 5.2);
    EXPECT_DOUBLE_EQ(r.CPTLayers[2].StartDepth, 5.2);
    EXPECT_DOUBLE_EQ(r.CPTLayers[2].EndDepth, 10.0);
    // Layer 2 holds the copy of the boundary point (5.2 m) and 5.4..10 m: 25
    // points on the line 40 + z, mean depth (5.2 + 10) / 2 = 7.6, Qc = 47.6.
    EXPECT_NEAR(r.CPTLayers[2].Qc, 47.6, 1e-9);
    // Layer 1 holds 0.2..5.2 m; the line through 25 points of 10 + z and the
    // point (5.2, 45.2) misses by more than 15 % only with that last point.
    EXPECT_EQ(r.Fit.LastPoint[1], 26);
    EXPECT_EQ(r.Fit.FirstPoint[2], 27);
}

TEST(CPTLayeringFit, NoAllowanceAndNoMinimumStillEndsWithLayersOfThickness) {
    // With no allowance every window closes as soon as it may: the first after
    // 3 points (w - v = 2 > 0), each later one after the copied boundary point
    // and one record more (neighbouring tips differ, so the error is above 0).
    // Every layer spans depth: records 1..3, then one layer per record 4..31,
    // 1 + 28 layers.
    TCPTSounding s;
    for (int k = 1; k <= 31; ++k) s.Records.push_back({0.1 * k, 10.0 + (k % 3), 0.0, 0.1});
    for (double allowed : {0.0}) {
        const TCPTLayeringResult r = RunCPTLayering(Input(s, 1, 0, allowed, 0));
        ASSERT_EQ(r.LayerCount, 29) << allowed;
        EXPECT_DOUBLE_EQ(r.CPTLayers[1].EndDepth, 0.1 * 3);
        for (int k = 1; k <= r.LayerCount; ++k) {
            EXPECT_GT(r.CPTLayers[k].EndDepth, r.CPTLayers[k].StartDepth) << k;
            if (k > 1) {
                EXPECT_EQ(r.CPTLayers[k].StartDepth, r.CPTLayers[k - 1].EndDepth);
            }
        }
        EXPECT_DOUBLE_EQ(r.CPTLayers[r.LayerCount].EndDepth, 0.1 * 31);
    }
}

TEST(CPTLayeringFit, RefusesWhatCannotBeLayered) {
    const TCPTSounding s = Bands({{10, 10, 0, 0.1}});
    TCPTLayeringInput in = Input(s, 1);
    in.SimulationPower = 2;
    EXPECT_EQ(ErrorText([&] { RunCPTLayering(in); }), "THE SIMULATION POWER MUST BE 0 OR 1");
    in = Input(s, 1, -1);
    EXPECT_EQ(ErrorText([&] { RunCPTLayering(in); }), "THE MIN POINTS PER LAYER MUST NOT BE NEGATIVE");
    // A negative allowance is no allowance: it is refused as a negative
    // minimum is, not taken as none.
    for (double allowed : {-5.0, -1e-9}) {
        in = Input(s, 1);
        in.AllowedErrorPercent = allowed;
        EXPECT_EQ(ErrorText([&] { RunCPTLayering(in); }), "THE ALLOWED AVERAGING ERROR MUST NOT BE NEGATIVE")
            << allowed;
    }
    in = Input(s, 1);
    in.Units.TipUnit = -1;
    EXPECT_EQ(ErrorText([&] { RunCPTLayering(in); }),
              "CHOOSE THE UNITS OF THE TIP RESISTANCE, THE TIP WATER PRESSURE AND THE SIDE RESISTANCE");
    in = Input(Bands({{2, 10, 0, 0.1}}), 1);
    EXPECT_EQ(ErrorText([&] { RunCPTLayering(in); }), CPTTooFewRecordsMessage);
    // Tip resistances whose squares vanish leave no relative error.
    in = Input(Bands({{10, 1e-200, 0, 0.1}}), 1);
    EXPECT_EQ(ErrorText([&] { RunCPTLayering(in); }),
              "THE TIP RESISTANCES OF THE CPT SOUNDING ARE TOO SMALL TO BE LAYERED");
}

// A window whose depths lie too close together for the straight line's
// slope to be told from them (the pivot of the fit falls below the solver's
// tolerance of 1e-8) is fitted by the mean of its tips, as a power of 0
// fits it: the least-squares line with no slope. Power 1, no minimum, no
// allowance, so every window closes as soon as it may.
TEST(CPTLayeringFit, AWindowTooNarrowForASlopeTakesTheMeanOfItsTips) {
    struct Case {
        const char* what;
        uint8_t system;
        TCPTSoundingUnits units;
        std::vector<TCPTRecord> records;  // depth, tip, tip water, side
        std::vector<double> storedTips;   // CPTTip of each layer, psf or kPa
        bool stored;                      // no tip water pressure above the tip
    };
    const Case cases[] = {
        // Layer 1, records 1..3: the line's mean fitted tip is the mean tip,
        // (4 + 0.001 + 0.001) / 3 = 1.334 tsf = 2668 psf. Layer 2: the copy of
        // (3.2999, 0.001) and (3.3, 1), 0.0001 ft apart: sum (z - zm)^2 =
        // 5e-9, the fit's pivot 2 x 5e-9 / 6.5999 = 1.5e-9, no slope; the
        // mean (0.001 + 1) / 2 = 0.5005 tsf = 1001 psf (the layer above's
        // line carried down gave -1069 psf). The tip water, (1 + 1) / 2 tsf =
        // 2000 psf, lies above it: the layers stay, their properties not computed.
        {"US, the last layer of two records 0.0001 ft apart",
         0,
         {-1, 0, 0, 2},
         {{0.0, 4.0, 0.0, 3.0}, {1.0, 0.001, 0.0, 0.0}, {3.2999, 0.001, 1.0, 0.0}, {3.3, 1.0, 1.0, 4.0}},
         {2668.0, 1001.0},
         false},
        // Layer 1, records 1..3 at 1, 1.00005 and 1.0001 m: sum (z - zm)^2 =
        // 2 x 0.00005^2 = 5e-9, the pivot 3 x 5e-9 / 3.00015 = 5e-9, no
        // slope; the mean (5 + 6 + 7) / 3 = 6 MPa = 6000 kPa (no line before
        // the first window gave 0); it misses by 100 sqrt(2 / 110) = 13.5 % >
        // 0. Layer 2: the copy of (1.0001, 7) and (2, 8): the line through
        // both, mean 7.5 MPa.
        {"SI, the first window of three records within 0.1 mm",
         1,
         {-1, 3, 3, 3},
         {{1.0, 5.0, 0.0, 0.05}, {1.00005, 6.0, 0.0, 0.05}, {1.0001, 7.0, 0.0, 0.05}, {2.0, 8.0, 0.0, 0.05}},
         {6000.0, 7500.0},
         true},
    };
    for (const Case& c : cases) {
        TCPTSounding s;
        s.Records = c.records;
        s.RecordsRead = static_cast<int>(c.records.size());
        TCPTLayeringInput in = Input(s, c.system, 0, 0.0, 1);
        in.Units = c.units;
        const TCPTLayeringResult r = RunCPTLayering(in);
        ASSERT_EQ(r.LayerCount, static_cast<int>(c.storedTips.size())) << c.what;
        for (int k = 1; k <= r.LayerCount; ++k)
            EXPECT_NEAR(r.Layers[k].CPTTip, c.storedTips[k - 1], 1e-9 * c.storedTips[k - 1]) << c.what << " " << k;
        EXPECT_EQ(r.LayersStored, c.stored) << c.what;
        // The layer grid holds what the document's save takes.
        const std::vector<TLayer> blocks(r.Layers.begin() + 1, r.Layers.end());
        EXPECT_EQ(StoredLayersProblem(blocks, {}, false, 0.0, c.system), "") << c.what;
    }
}

// --- three layers: sand over clay over sand ------------------------------------------------

// 30 records each at 0.1 m steps: sand qc 10, clay qc 1, sand qc 15 (SI: MPa).
TCPTSounding SandClaySandSI() {
    return Bands({{30, 10.0, 0.01, 0.05}, {30, 1.0, 0.2, 0.05}, {30, 15.0, 0.02, 0.075}});
}

// Window 1..31 (30 x 10, one 1): mean 301/31, misfit 3001 - 301^2/31 = 78.387,
// E = 100 sqrt(78.387 / 3001) = 16.16 % > 15: the first layer ends at record 31.
// Window from the doubled record 31 to record 61 (30 x 1, one 15): mean 45/31,
// E = 100 sqrt((255 - 45^2/31) / 255) = 86.2 %: the second ends at record 61.
TEST(CPTLayeringProfile, ThreeLayersSI) {
    std::vector<TLayer> previous(2);
    previous[1].PIAvailable = true;  // kept: the layering writes only its own fields
    previous[1].PlasticityIndex = 12.0;
    TCPTLayeringInput in = Input(SandClaySandSI(), 1);
    in.PreviousLayers = previous;
    const TCPTLayeringResult r = RunCPTLayering(in);
    EXPECT_EQ(r.RecordCount, 90);
    ASSERT_EQ(r.LayerCount, 3);
    ASSERT_EQ(r.Layers.size(), 4u);
    EXPECT_TRUE(r.FailedLayers.empty());
    EXPECT_TRUE(r.LayersStored);

    // The fit's layers start at the first record (0.1 m); the profile's
    // first layer starts at the ground surface.
    const double depths[4][2] = {{}, {0.1, 3.1}, {3.1, 6.1}, {6.1, 9.0}};
    const double profileDepths[4][2] = {{}, {0.0, 3.1}, {3.1, 6.1}, {6.1, 9.0}};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(r.CPTLayers[k].StartDepth, depths[k][0]);
        EXPECT_DOUBLE_EQ(r.CPTLayers[k].EndDepth, depths[k][1]);
        EXPECT_DOUBLE_EQ(r.Layers[k].StartDepth, profileDepths[k][0]);
        EXPECT_DOUBLE_EQ(r.Layers[k].EndDepth, profileDepths[k][1]);
        EXPECT_TRUE(r.Layers[k].bLayerDefined);
        // Thickness and mid-depth of the fit's layers: 3.1 - 0.1 = 3.0 at
        // 1.6, 6.1 - 3.1 = 3.0 at 4.6, 9.0 - 6.1 = 2.9 at 7.55; the profile's
        // first layer 3.1 thick at 1.55.
        const double thickness[4] = {0, 3.0, 3.0, 2.9};
        const double middle[4] = {0, 1.6, 4.6, 7.55};
        const double profileThickness[4] = {0, 3.1, 3.0, 2.9};
        const double profileMiddle[4] = {0, 1.55, 4.6, 7.55};
        EXPECT_NEAR(r.CPTLayers[k].Length, thickness[k], 1e-12) << k;
        EXPECT_NEAR(r.CPTLayers[k].AverageDepth, middle[k], 1e-12) << k;
        EXPECT_NEAR(r.Layers[k].Length, profileThickness[k], 1e-12) << k;
        EXPECT_NEAR(r.Layers[k].AverageDepth, profileMiddle[k], 1e-12) << k;
    }
    // Averages over the records of each layer's tip mean: layer 1 records
    // 1..31 (record 31, 3.1 m, ends it), layer 2 records 31..61, layer 3
    // records 61..90. Layer 1: fs 0.05 throughout, u (30 x 0.01 + 0.2) / 31;
    // layer 2: fs (30 x 0.05 + 0.075) / 31, u (30 x 0.2 + 0.02) / 31; layer 3
    // fs 0.075, u 0.02, the deepest record (9.0 m) with them.
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].Qc, 301.0 / 31.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].Qs, 0.05);
    EXPECT_DOUBLE_EQ(r.CPTLayers[1].U, 0.5 / 31.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[2].Qc, 45.0 / 31.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[2].Qs, 1.575 / 31.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[2].U, 6.02 / 31.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[3].Qc, 15.0);
    EXPECT_DOUBLE_EQ(r.CPTLayers[3].Qs, 0.075);
    EXPECT_DOUBLE_EQ(r.CPTLayers[3].U, 0.02);

    // Layer 1: Rf = 100 x 0.05 / 9.70968 = 0.51495 %, QcPa = 9.70968 / 0.101325
    // = 95.827. At log Rf = -0.28825: B5 = 38.2 < QcPa <= B6 = 347.6 (and B7):
    // zone 6; separating curve 45.85 < 95.8: dense sand "SP". Unit weight
    // 9.81 (0.27 log 0.51495 + 0.36 log 95.827 + 1.236) = 18.3595 kN/m^3.
    EXPECT_NEAR(r.CPTLayers[1].Rf, 0.514950, 1e-6);
    EXPECT_NEAR(r.CPTLayers[1].QcPa, 95.82707, 1e-4);
    EXPECT_EQ(r.CPTLayers[1].CPTMaterialType, 6);
    // Layer 2: Rf = 100 x 1.575 / 45 = 3.5 %, QcPa = 14.326; B2 < QcPa <= B3, B7:
    // zone 3, soft clay "CL"; 9.81 (0.27 log 3.5 + 0.36 log 14.326 + 1.236) = 17.6492.
    EXPECT_NEAR(r.CPTLayers[2].Rf, 3.5, 1e-12);
    EXPECT_EQ(r.CPTLayers[2].CPTMaterialType, 3);
    // Layer 3: Rf = 0.5 %, QcPa = 148.04; zone 6 above the curve (46.6): dense "SP";
    // 9.81 (0.27 log 0.5 + 0.36 log 148.04 + 1.236) = 18.9927.
    EXPECT_EQ(r.CPTLayers[3].CPTMaterialType, 6);

    struct Expected {
        TMaterial material;
        const char* soil;
        const char* uscs;
        int materialIndex, classificationIndex;
        TStiffness stiffness;
        double unitWeight;
    };
    const Expected expected[4] = {
        {},
        {TMaterial::Sand, "Sand", "SP", 4, 11, TStiffness::Dense, 18.35954},
        {TMaterial::Clay, "Clay", "CL", 13, 22, TStiffness::Soft, 17.64924},
        {TMaterial::Sand, "Sand", "SP", 4, 11, TStiffness::Dense, 18.99272},
    };
    for (int k = 1; k <= 3; ++k) {
        const TLayer& l = r.Layers[k];
        EXPECT_EQ(l.MaterialType, expected[k].material) << k;
        EXPECT_EQ(l.SoilType, expected[k].soil) << k;
        EXPECT_TRUE(l.USCSAvailable);
        EXPECT_EQ(l.USCSClassification, expected[k].uscs) << k;
        EXPECT_EQ(l.MaterialIndex, expected[k].materialIndex) << k;
        EXPECT_EQ(l.ClassificationIndex, expected[k].classificationIndex) << k;
        EXPECT_EQ(l.Stiffness, expected[k].stiffness) << k;
        EXPECT_TRUE(l.bStiffnessAvailable);
        EXPECT_FALSE(l.DryUnitWeightAvailable);
        EXPECT_NEAR(l.TotalUnitWeight, expected[k].unitWeight, 1e-4) << k;
        EXPECT_TRUE(l.CPTTipAvailable && l.CPTTipWaterAvailable && l.CPTSideAvailable);
        EXPECT_FALSE(l.CPTSideWaterAvailable);
    }
    EXPECT_TRUE(r.Layers[1].PIAvailable);
    EXPECT_EQ(r.Layers[1].PlasticityIndex, 12.0);
    // Pressures read in MPa are stored in kPa: x 1000.
    EXPECT_NEAR(r.Layers[1].CPTTip, 301000.0 / 31.0, 1e-6);
    EXPECT_NEAR(r.Layers[1].CPTSide, 50.0, 1e-9);
    EXPECT_NEAR(r.Layers[2].CPTTipWater, 6020.0 / 31.0, 1e-9);
}

// The same profile in US customary units: ft, tip and side in tsf, u in psi.
// The relative error does not depend on the scale, so the same boundaries.
// Layer 1: Qc = 3010/31 = 97.0968 tsf, QcPa = 97.0968 / 1.0581094 = 91.764,
// Rf = 0.51495 %: zone 6, dense; 62.4 (0.27 log 0.51495 + 0.36 log 91.764 +
// 1.236) = 116.3597 pcf. Layer 2: Rf = 100 x (15.75 / 31) / (450 / 31) = 3.5 %
// (fs of records 31..61), QcPa = 13.719: zone 3; 111.8416 pcf. Layer 3:
// QcPa = 141.76: zone 6; 120.3873 pcf. Stored in psf: tip 97.0968 x 2000 =
// 194193.5, side 0.5 x 2000 = 1000, u (30 x 1 + 20) / 31 psi x 144 = 232.26.
TEST(CPTLayeringProfile, ThreeLayersUS) {
    const TCPTSounding s = Bands({{30, 100.0, 1.0, 0.5}, {30, 10.0, 20.0, 0.5}, {30, 150.0, 2.0, 0.75}}, 0.5);
    const TCPTLayeringResult r = RunCPTLayering(Input(s, 0));
    ASSERT_EQ(r.LayerCount, 3);
    EXPECT_DOUBLE_EQ(r.Layers[1].EndDepth, 15.5);
    EXPECT_DOUBLE_EQ(r.Layers[2].EndDepth, 30.5);
    EXPECT_DOUBLE_EQ(r.Layers[3].EndDepth, 45.0);
    const double unitWeights[4] = {0, 116.35973, 111.84162, 120.38731};
    const uint8_t zones[4] = {0, 6, 3, 6};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(r.CPTLayers[k].CPTMaterialType, zones[k]);
        EXPECT_NEAR(r.Layers[k].TotalUnitWeight, unitWeights[k], 1e-3);
    }
    EXPECT_NEAR(r.CPTLayers[1].QcPa, 91.76440, 1e-4);
    EXPECT_NEAR(r.Layers[1].CPTTip, 194193.548387, 1e-5);
    EXPECT_NEAR(r.Layers[1].CPTSide, 1000.0, 1e-9);
    EXPECT_NEAR(r.Layers[1].CPTTipWater, 50.0 / 31.0 * 144.0, 1e-9);
    // Water (30 x 20 + 2) / 31 = 19.4 psi = 2797 psf is below the clay's tip of 29032 psf.
    EXPECT_TRUE(r.LayersStored);
}

// The profile of a layering is one the document keeps: layer 1 starts at the
// ground surface and every layer where the one above ends, whatever depth the
// sounding's first record lies at.
TEST(CPTLayeringProfile, TheProfileStartsAtTheSurface) {
    for (double step : {0.1, 0.02, 1.0})
        for (uint8_t system : {uint8_t{0}, uint8_t{1}}) {
            const TCPTSounding s = Bands({{30, 10.0, 0.01, 0.05}, {30, 1.0, 0.2, 0.05}}, step);
            const TCPTLayeringResult r = RunCPTLayering(Input(s, system));
            ASSERT_EQ(r.LayerCount, 2);
            EXPECT_EQ(r.CPTLayers[1].StartDepth, step);
            EXPECT_EQ(r.Layers[1].StartDepth, 0.0);
            EXPECT_EQ(r.Layers[1].Length, r.Layers[1].EndDepth);
            EXPECT_EQ(r.Layers[1].AverageDepth, r.Layers[1].EndDepth / 2.0);
            for (int k = 1; k <= r.LayerCount; ++k)
                EXPECT_EQ(LayerStartProblem(k, r.Layers[k].StartDepth, r.Layers[k - 1].EndDepth, system), "")
                    << "step " << step << " layer " << k;
            // The check of the document's save and reader takes the layers.
            const std::vector<TLayer> blocks(r.Layers.begin() + 1, r.Layers.end());
            EXPECT_EQ(StoredLayersProblem(blocks, {}, false, 0.0, system), "") << "step " << step;
        }
}

// The readings a layering's layers keep: depths within the site depths of the
// unit system, pressures within 200 MPa once stored in psf or kPa. 1000 m =
// 1000 / 0.3048 = 3280.8399 ft; 200 MPa = 200,000 / 0.04788026 =
// 4,177,086.9 psf = 2088.543 tsf = 29007.55 psi. The
// run refuses the sounding with the same text, naming the record.
TEST(CPTLayeringRange, TheSoundingsReadingsAreThoseTheLayersKeep) {
    struct TCase {
        uint8_t System;
        TCPTSoundingUnits Units;
        TCPTRecord Last;  // the third record, after (1, 10, 0, 0.1) and (2, 10, 0, 0.1)
        std::string Problem;
    };
    const TCPTSoundingUnits si = DefaultCPTSoundingUnits(1), us = DefaultCPTSoundingUnits(0);
    const TCPTSoundingUnits kpa{1, 4, 4, 4}, psf{0, 1, 1, 1};
    const TCase cases[] = {
        {1, si, {1000.0, 10, 0, 0.1}, ""},
        {1, si, {1000.001, 10, 0, 0.1},
         "RECORD 3 OF THE CPT SOUNDING IS AT 1000.001 m: A DEPTH MUST LIE BETWEEN 0 AND 1000.000 m"},
        {0, us, {3280.8398, 10, 0, 0.1}, ""},
        {0, us, {3281.0, 10, 0, 0.1},
         "RECORD 3 OF THE CPT SOUNDING IS AT 3281.000 ft: A DEPTH MUST LIE BETWEEN 0 AND 3280.840 ft"},
        // A sounding in millimetres read as metres.
        {1, si, {2500.0, 10, 0, 0.1},
         "RECORD 3 OF THE CPT SOUNDING IS AT 2500.000 m: A DEPTH MUST LIE BETWEEN 0 AND 1000.000 m"},
        {1, si, {3, 200.0, -200.0, 200.0}, ""},
        {1, si, {3, 200.01, 0, 0.1},
         "RECORD 3 OF THE CPT SOUNDING HOLDS A TIP RESISTANCE OF 200.010: IT MUST LIE BETWEEN 0 AND 200.000 MPA"},
        {1, si, {3, 10, -200.5, 0.1},
         "RECORD 3 OF THE CPT SOUNDING HOLDS A TIP WATER PRESSURE OF -200.500: IT MUST LIE BETWEEN -200.000 MPA AND "
         "200.000 MPA"},
        {1, kpa, {3, 200000.0, 0, 250000.0},
         "RECORD 3 OF THE CPT SOUNDING HOLDS A SIDE RESISTANCE OF 250000.000: IT MUST LIE BETWEEN -200000.000 kPA AND "
         "200000.000 kPA"},
        {0, us, {3, 2088.5, 29000.0, 2088.5}, ""},
        {0, us, {3, 2089.0, 0, 0.1},
         "RECORD 3 OF THE CPT SOUNDING HOLDS A TIP RESISTANCE OF 2089.000: IT MUST LIE BETWEEN 0 AND 2088.543 TSF"},
        {0, us, {3, 10, 29100.0, 0.1},
         "RECORD 3 OF THE CPT SOUNDING HOLDS A TIP WATER PRESSURE OF 29100.000: IT MUST LIE BETWEEN -29007.548 PSI "
         "AND 29007.548 PSI"},
        {0, psf, {3, 4177086.0, 0, -4200000.0},
         "RECORD 3 OF THE CPT SOUNDING HOLDS A SIDE RESISTANCE OF -4200000.000: IT MUST LIE BETWEEN -4177086.855 PSF "
         "AND 4177086.855 PSF"},
    };
    for (const TCase& c : cases) {
        TCPTSounding s;
        s.Records = {{1, 10, 0, 0.1}, {2, 10, 0, 0.1}, c.Last};
        s.RecordsRead = 3;
        EXPECT_EQ(CPTSoundingRangeProblem(s, c.System, c.Units), c.Problem) << c.Problem;
        TCPTLayeringInput in = Input(s, c.System, 0);
        in.Units = c.Units;
        const std::string run = ErrorText([&] {
            const TCPTLayeringResult r = RunCPTLayering(in);
            const std::vector<TLayer> blocks(r.Layers.begin() + 1, r.Layers.end());
            EXPECT_EQ(StoredLayersProblem(blocks, {}, false, 0.0, c.System), "");
        });
        EXPECT_EQ(run, c.Problem.empty() ? "no error" : c.Problem);
    }
}

// What the reader accepts and the layering takes is a profile the document
// saves and reads back: random soundings (depths from below the surface to
// beyond the deepest site, pressures from negative to far beyond a cone's
// reach, every pressure unit), in both unit systems.
TEST(CPTLayeringRange, EveryLayeringOfASoundingTheReaderAcceptsIsAStoredProfile) {
    std::mt19937 random(20261217u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Sounding files are written with a decimal point whatever the system's separator.
    const auto number = [](double v) {
        std::string t = FloatToTextFixed(v, 15, 6);
        std::replace(t.begin(), t.end(), ',', '.');
        return t;
    };
    int layered = 0, refusedAtRead = 0, refusedByRange = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const uint8_t system = static_cast<uint8_t>(trial % 2);
        TCPTSoundingUnits units = DefaultCPTSoundingUnits(system);
        units.TipUnit = static_cast<int>(random() % 5);
        units.TipWaterUnit = static_cast<int>(random() % 5);
        units.SideUnit = static_cast<int>(random() % 5);
        // Pressures up to a magnitude 10^-1 .. 10^7 chosen per sounding, some negative.
        const double largest = -1.0 + 8.0 * unit(random);
        const auto pressure = [&](double negativeShare) {
            const double v = std::pow(10.0, largest - 3.0 * unit(random));
            return unit(random) < negativeShare ? -v : v;
        };
        const int count = 3 + static_cast<int>(random() % 60);
        double depth = -2.0 + 4000.0 * std::pow(unit(random), 3.0);
        const double step = std::pow(10.0, -2.0 + 3.0 * unit(random));
        std::string text;
        for (int k = 0; k < count; ++k) {
            text += number(depth) + " " + number(pressure(0.002)) + " " + number(pressure(0.3)) + " " +
                    number(pressure(0.3)) + "\n";
            depth += step * (0.5 + unit(random));
        }
        TCPTSounding s;
        try {
            s = ReadCPTSoundingText(text);
        } catch (const EProgramError&) {
            ++refusedAtRead;
            continue;
        }
        for (const TCPTRecord& r : s.Records) {
            ASSERT_GE(r.Depth, 0.0);
            ASSERT_GT(r.Tip, 0.0);
        }
        if (!CPTSoundingRangeProblem(s, system, units).empty()) {
            ++refusedByRange;
            continue;
        }
        for (int power : {0, 1}) {
            TCPTLayeringInput in = Input(s, system, static_cast<int>(random() % 8), 5.0 + 30.0 * unit(random), power);
            in.Units = units;
            TCPTLayeringResult r;
            try {
                r = RunCPTLayering(in);
            } catch (const EProgramError& e) {
                // Only a fit whose tips are all too small for its error may refuse.
                ADD_FAILURE() << e.what() << "\n" << text.substr(0, 200);
                continue;
            }
            ++layered;
            const std::vector<TLayer> blocks(r.Layers.begin() + 1, r.Layers.end());
            ASSERT_EQ(StoredLayersProblem(blocks, {}, false, 0.0, system), "") << text.substr(0, 400);
            for (int k = 1; k <= r.LayerCount; ++k) {
                ASSERT_EQ(LayerStartProblem(k, r.Layers[k].StartDepth, r.Layers[k - 1].EndDepth, system), "");
                ASSERT_GT(r.Layers[k].EndDepth, r.Layers[k].StartDepth);
            }
        }
    }
    // Each way through is taken often enough to mean something.
    EXPECT_GT(layered, 200);
    EXPECT_GT(refusedAtRead, 20);
    EXPECT_GT(refusedByRange, 20);
}

// The analyses weigh a layer of the layering by the weight the layering gave
// it: the pass of unit weights and blow counts takes the cone's total unit
// weight, buoyant below the water table, unless the layer has a typed dry
// unit weight (or the SPT weights are chosen and it has a blow count).
TEST(CPTLayeringProfile, TheAnalysesWeighTheLayersAsTheLayeringDoes) {
    struct TCase {
        uint8_t System;
        bool WaterTable;
        double WaterDepth;
    };
    // The water table above every layer, through layer 2 and below all.
    const TCase cases[] = {{1, false, 0.0}, {0, false, 0.0}, {1, true, 0.0}, {1, true, 4.6},
                           {0, true, 15.0}, {1, true, 50.0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.System) + (c.WaterTable ? " water at " + std::to_string(c.WaterDepth) : ""));
        const TCPTLayeringResult r = RunCPTLayering(Input(SandClaySandSI(), c.System));
        ASSERT_EQ(r.LayerCount, 3);
        TSoilProfile p;
        p.Layers = r.Layers;
        p.LayerCount = r.LayerCount;
        p.UnitSystem = c.System;
        p.WaterTableDefined = c.WaterTable;
        p.WaterTableDepth = c.WaterDepth;
        ComputeLayerWeightsAndBlowCounts(p, false, TSPTCorrection{});
        const double gw = c.System == 1 ? 9.81 : 62.4;
        for (int k = 1; k <= 3; ++k) {
            const TLayer& L = p.Layers[k];
            const double total = r.Layers[k].TotalUnitWeight;
            // The part of the layer below the water table.
            double below = 0.0;
            if (c.WaterTable)
                below = std::clamp((L.EndDepth - std::max(c.WaterDepth, L.StartDepth)) / L.Length, 0.0, 1.0);
            // The layering forms qc/pa in the sounding's unit (tsf, MPa), the
            // analyses in the stored one (psf, kPa), whose atmospheric
            // pressures agree to 6e-7: the weights to 1e-7.
            EXPECT_NEAR(L.UnitWeight, total - gw * below, 1e-7 * total) << k;
            EXPECT_NEAR(L.TotalUnitWeight, total, 1e-7 * total) << k;
        }
    }
    // A dry unit weight typed for layer 2 (and W) is the layer's own datum.
    TCPTLayeringResult r = RunCPTLayering(Input(SandClaySandSI(), 1));
    TSoilProfile p;
    p.Layers = r.Layers;
    p.LayerCount = r.LayerCount;
    p.UnitSystem = 1;
    p.Layers[2].DryUnitWeightAvailable = true;
    p.Layers[2].DryUnitWeight = 15.0;
    p.Layers[2].WaterContentAvailable = true;
    p.Layers[2].WaterContent = 20.0;
    ComputeLayerWeightsAndBlowCounts(p, false, TSPTCorrection{});
    EXPECT_NEAR(p.Layers[2].TotalUnitWeight, 18.0, 1e-9);
    EXPECT_NEAR(p.Layers[1].TotalUnitWeight, r.Layers[1].TotalUnitWeight, 1e-9);
}

TEST(CPTLayeringProfile, NoisySoundingFindsTheBreaks) {
    // The three-layer profile with a deterministic scatter of up to +-8 % on
    // every reading: within a layer the error stays near 8 / sqrt(3) = 4.6 %,
    // at each break it jumps above 15 % at once.
    TCPTSounding s = SandClaySandSI();
    uint32_t state = 12345u;
    for (TCPTRecord& r : s.Records) {
        state = state * 1664525u + 1013904223u;
        const double scatter = (static_cast<double>(state >> 8) / 16777216.0 * 2.0 - 1.0) * 0.08;
        r.Tip *= 1.0 + scatter;
        r.Side *= 1.0 - scatter;
    }
    const TCPTLayeringResult r = RunCPTLayering(Input(s, 1, DefaultMinPointsPerLayer(90)));
    ASSERT_EQ(r.LayerCount, 3);
    EXPECT_NEAR(r.CPTLayers[1].EndDepth, 3.1, 0.15);
    EXPECT_NEAR(r.CPTLayers[2].EndDepth, 6.1, 0.15);
    EXPECT_EQ(r.CPTLayers[1].CPTMaterialType, 6);
    EXPECT_EQ(r.CPTLayers[2].CPTMaterialType, 3);
    EXPECT_EQ(r.CPTLayers[3].CPTMaterialType, 6);
    EXPECT_NEAR(r.CPTLayers[2].Qs, 0.05, 0.005);
}

// --- averages, friction ratio and storing -------------------------------------------------------

TEST(CPTLayeringProfile, NegativeAndZeroSideFriction) {
    // One layer: mean fs -2 becomes 0.002, Rf = 100 x 0.002 / 10 = 0.02 %.
    const TCPTLayeringResult negative = RunCPTLayering(Input(Bands({{10, 10.0, 0.0, -2.0}}), 1));
    EXPECT_DOUBLE_EQ(negative.CPTLayers[1].Qs, 0.002);
    EXPECT_NEAR(negative.CPTLayers[1].Rf, 0.02, 1e-12);
    // Zero side friction: Rf is not above 0 and becomes 0.01.
    const TCPTLayeringResult zero = RunCPTLayering(Input(Bands({{10, 10.0, 0.0, 0.0}}), 1));
    EXPECT_DOUBLE_EQ(zero.CPTLayers[1].Rf, 0.01);
}

TEST(CPTLayeringProfile, StoredPressureUnitsFollowTheUnitSystem) {
    struct Case {
        uint8_t system;
        int unit;
        double factor;  // to psf (US) or kPa (SI)
    };
    const Case cases[] = {
        {0, 0, 2000.0}, {0, 1, 1.0}, {0, 2, 144.0}, {0, 3, 20885.434273039366}, {0, 4, 20.885434273034566},
        {1, 3, 1000.0}, {1, 4, 1.0}, {1, 0, 95.76051777777509}, {1, 1, 0.0478802588889},
    };
    for (const Case& c : cases) {
        TCPTLayeringInput in = Input(Bands({{10, 10.0, 0.5, 0.2}}), c.system);
        in.Units = TCPTSoundingUnits{-1, c.unit, c.unit, c.unit};
        const TCPTLayeringResult r = RunCPTLayering(in);
        EXPECT_NEAR(r.Layers[1].CPTTip, 10.0 * c.factor, 1e-9 * c.factor) << int(c.system) << c.unit;
        EXPECT_NEAR(r.Layers[1].CPTTipWater, 0.5 * c.factor, 1e-9 * c.factor);
        EXPECT_NEAR(r.Layers[1].CPTSide, 0.2 * c.factor, 1e-9 * c.factor);
    }
}

TEST(CPTLayeringProfile, ExcessiveWaterPressureLeavesTheLayersUnstored) {
    // Clay tip 1 MPa, water 2 MPa: 2000 kPa > 1451.6 kPa in layer 2.
    const TCPTSounding s = Bands({{30, 10.0, 0.01, 0.05}, {30, 1.0, 2.0, 0.05}, {30, 15.0, 0.02, 0.075}});
    const TCPTLayeringResult r = RunCPTLayering(Input(s, 1));
    ASSERT_EQ(r.LayerCount, 3);
    EXPECT_FALSE(r.LayersStored);
    EXPECT_TRUE(r.Layers[2].CPTTipAvailable);
}

TEST(CPTLayeringProfile, StoringAgainWithOtherUnits) {
    const TCPTLayeringResult r = RunCPTLayering(Input(SandClaySandSI(), 1));
    std::vector<TLayer> layers = r.Layers;
    // The tip list now says kPa: 9.70968 kPa stored as is; a list without a
    // choice leaves its value (10 kPa of water, now above the tip: refused);
    // a profile layer past the CPT layers loses its flags.
    layers.push_back(TLayer{});
    layers[4].CPTTipAvailable = true;
    EXPECT_FALSE(StoreCPTValuesInLayers(layers, 4, r.CPTLayers, 3, 1, TCPTSoundingUnits{-1, 4, -1, 3}));
    EXPECT_NEAR(layers[1].CPTTip, 301.0 / 31.0, 1e-12);
    EXPECT_EQ(layers[1].CPTTipWater, r.Layers[1].CPTTipWater);
    EXPECT_NEAR(layers[1].CPTSide, 50.0, 1e-9);
    EXPECT_FALSE(layers[4].CPTTipAvailable);
}

// --- classification -------------------------------------------------------------------------------

TEST(CPTClassification, ZonesOfTheSoilBehaviourChart) {
    // Points placed by hand between the boundary curves (values at the point):
    struct Case {
        double rf, q;
        int zone;
        TMaterial material;
        const char* uscs;
        int materialIndex, classificationIndex;
        TStiffness stiffness;
    };
    const Case cases[] = {
        {1.0, 1.0, 1, TMaterial::Clay, "CH", 11, 25, TStiffness::Very_Soft},       // B1(1) = 2.61
        {5.0, 0.2, 2, TMaterial::Clay, "OH", 11, 23, TStiffness::Soft},            // B2(5) = 0.293
        {2.0, 5.0, 3, TMaterial::Clay, "CL", 13, 22, TStiffness::Soft},            // B3(2) = 9.55
        {1.0, 10.0, 4, TMaterial::Silt, "ML-CL", 10, 21, TStiffness::Soft},        // 5.43 < q <= B4 = 15.4
        {1.0, 30.0, 5, TMaterial::Sand, "SM", 5, 16, TStiffness::Medium_Dense},    // <= B5 = 65.2, curve 27.6
        {1.0, 20.0, 5, TMaterial::Sand, "SM", 5, 16, TStiffness::Loose},           // below the curve
        {1.0, 200.0, 6, TMaterial::Sand, "SP", 4, 11, TStiffness::Dense},          // <= B6 = 874
        {2.0, 200.0, 6, TMaterial::Sand, "SP", 4, 11, TStiffness::Dense},          // B5(2) = 143.8, curve 14.3
        {0.5, 1000.0, 7, TMaterial::Sand, "SP", 4, 11, TStiffness::Dense},         // > B6(0.5) = 336
        {3.71, 200.0, 8, TMaterial::Sand, "SW-SC", 6, 14, TStiffness::Very_Dense}, // >= B7 = 114.7, > B8 = 78.0
        {10.0, 100.0, 9, TMaterial::Clay, "CL", 13, 22, TStiffness::Very_Stiff},   // >= B7 = 53.9, < B8
    };
    for (const Case& c : cases) {
        const TCPTClassification k = ClassifyCPTLayer(c.rf, c.q, 1);
        EXPECT_EQ(k.Zone, c.zone) << c.rf << " " << c.q;
        EXPECT_EQ(k.MaterialType, c.material) << c.zone;
        EXPECT_EQ(k.USCSClassification, c.uscs) << c.zone;
        EXPECT_EQ(k.MaterialIndex, c.materialIndex) << c.zone;
        EXPECT_EQ(k.ClassificationIndex, c.classificationIndex) << c.zone;
        EXPECT_EQ(k.Stiffness, c.stiffness) << c.zone << " " << c.q;
    }
    // Unit weight at Rf 1, QcPa 100: 9.81 (0 + 0.36 x 2 + 1.236) = 19.18836 kN/m^3,
    // 62.4 x 1.956 = 122.0544 pcf.
    EXPECT_NEAR(ClassifyCPTLayer(1.0, 100.0, 1).TotalUnitWeight, 19.18836, 1e-5);
    EXPECT_NEAR(ClassifyCPTLayer(1.0, 100.0, 0).TotalUnitWeight, 122.0544, 1e-4);
}

TEST(CPTClassification, FailedLayerKeepsItsMaterialAndIsReported) {
    // Zone 1 at Rf = 0.1 % and QcPa = 0.001, whose unit weight would be
    // negative (see below): the classification fails, the layer keeps the
    // material fields of the profile before, but gets its geometry and readings.
    std::vector<TLayer> previous(2);
    previous[1].SoilType = "Gravel";
    previous[1].MaterialType = TMaterial::Gravel;
    previous[1].TotalUnitWeight = 20.0;
    const double qc = 0.001 * AtmosphericPressureInCPTUnits(3);  // MPa
    TCPTLayeringInput in = Input(Bands({{10, qc, 0.0, 0.001 * qc}}), 1);
    in.PreviousLayers = previous;
    const TCPTLayeringResult r = RunCPTLayering(in);
    ASSERT_EQ(r.LayerCount, 1);
    ASSERT_EQ(r.FailedLayers, std::vector<int>{1});
    EXPECT_EQ(CPTClassificationFailedMessage(1), "MATERIAL IDENTIFICATION OF LAYER  1  FAILED");
    EXPECT_EQ(r.Layers[1].SoilType, "Gravel");
    EXPECT_EQ(r.Layers[1].TotalUnitWeight, 20.0);
    EXPECT_TRUE(r.Layers[1].bLayerDefined);
    EXPECT_DOUBLE_EQ(r.Layers[1].EndDepth, 1.0);
    EXPECT_NEAR(r.Layers[1].CPTTip, qc * 1000.0, 1e-12);
    EXPECT_NEAR(r.CPTLayers[1].Rf, 0.1, 1e-12);
    EXPECT_THROW(ClassifyCPTLayer(1.0, -1.0, 1), EProgramError);
}

TEST(CPTClassification, AZonePointWhoseCorrelationGivesNoPositiveWeightFailsTheLayer) {
    // Zone 1 at Rf = 0.1 % and QcPa = 0.001: the ratio is
    // 0.27 log10 0.1 + 0.36 log10 0.001 + 1.236 = -0.27 - 1.08 + 1.236 = -0.114,
    // a unit weight of -0.114 x 62.4 = -7.1 pcf: no weight a soil can have.
    EXPECT_NE(ErrorText([] { ClassifyCPTLayer(0.1, 0.001, 0); }).find("THE UNIT WEIGHT OF THE LAYER CANNOT BE FORMED"),
              std::string::npos);
    // Just inside: QcPa = 0.01 gives 0.27 (-1) + 0.36 (-2) + 1.236 = 0.246, 15.35 pcf.
    EXPECT_NEAR(ClassifyCPTLayer(0.1, 0.01, 0).TotalUnitWeight, 0.246 * 62.4, 1e-3);
    // The same point from a sounding (US units: tip and side in tsf, 1.058 tsf
    // of atmosphere): the layer is reported and keeps the profile's weight.
    std::vector<TLayer> previous(2);
    previous[1].TotalUnitWeight = 110.0;
    const double qc = 0.001 * 1.058;
    TCPTLayeringInput in = Input(Bands({{10, qc, 0.0, 0.001 * qc}}), 0);
    in.PreviousLayers = previous;
    const TCPTLayeringResult r = RunCPTLayering(in);
    ASSERT_EQ(r.LayerCount, 1);
    EXPECT_EQ(r.FailedLayers, std::vector<int>{1});
    EXPECT_EQ(r.Layers[1].TotalUnitWeight, 110.0);
}

// --- net area ratio and the profile ----------------------------------------------------------------

TEST(CPTNetAreaRatio, RefusalsAndQuestions) {
    EXPECT_DOUBLE_EQ(NetAreaRatioFromText("0.80"), 0.8);
    EXPECT_EQ(ErrorText([] { NetAreaRatioFromText("a"); }), NetAreaRatioNotNumberMessage);
    EXPECT_EQ(ErrorText([] { NetAreaRatioFromText(""); }), NetAreaRatioNotNumberMessage);
    EXPECT_EQ(ErrorText([] { NetAreaRatioFromText("-0.1"); }), NetAreaRatioRangeMessage);
    EXPECT_EQ(ErrorText([] { NetAreaRatioFromText("1.01"); }), NetAreaRatioRangeMessage);
    EXPECT_NO_THROW(NetAreaRatioFromText("1"));
    EXPECT_EQ(UnusualNetAreaRatioQuestion(0.4),
              "IT IS UNUSUAL FOR THE NET AREA RATIO TO BE LESS THAN 0.5. ARE YOU SURE THAT YOU WANT TO ACCEPT THIS VALUE?");
    EXPECT_EQ(UnusualNetAreaRatioQuestion(0.95),
              "IT IS UNUSUAL FOR THE NET AREA RATIO TO BE MORE THAN 0.9. ARE YOU SURE THAT YOU WANT TO ACCEPT THIS VALUE?");
    EXPECT_EQ(UnusualNetAreaRatioQuestion(0.5), "");
    EXPECT_EQ(UnusualNetAreaRatioQuestion(0.9), "");
}

TEST(CPTLayeringCommit, PutsTheLayersIntoTheProfile) {
    SetGlobalsToLoadValues();
    TCPTLayeringInput in = Input(SandClaySandSI(), 1);
    in.Units = TCPTSoundingUnits{1, 3, 4, 3};
    const TCPTLayeringResult r = RunCPTLayering(in);
    // The run itself leaves the profile alone.
    EXPECT_NE(LayerCount, 3);
    CommitCPTLayers(r);
    EXPECT_EQ(LayerCount, 3);
    ASSERT_EQ(Layers.size(), 4u);
    EXPECT_EQ(Layers[2], r.Layers[2]);
    EXPECT_TRUE(CPTLayersStored);
    EXPECT_EQ(CPTTipUnits, 3);
    EXPECT_EQ(CPTTipWaterUnits, 4);
    EXPECT_EQ(CPTSideUnits, 3);
    SetGlobalsToLoadValues();
}

}  // namespace

// The zone of a point, formed with each boundary at the one logarithm of the
// friction ratio, against the rules written with SBTBoundary1..8 one by one,
// over the chart and beyond its edges (friction ratios outside 0.1..10 are
// limited to them), also on the boundaries themselves.
TEST(CPTSoilBehaviourZone, EveryPointLiesInTheZoneItsBoundariesGive) {
    const auto reference = [](double x, double q) {
        if (!std::isfinite(x) || !std::isfinite(q)) return 0;
        const double b7 = SBTBoundary7(x);
        if (x < 1.8 && q <= SBTBoundary1(x)) return 1;
        if (x > 1.6 && q <= SBTBoundary2(x)) return 2;
        if (x > 0.7 && q <= SBTBoundary3(x) && q <= b7) return 3;
        if (x > 0.3 && q <= SBTBoundary4(x) && q <= b7) return 4;
        if (q <= SBTBoundary5(x) && q <= b7) return 5;
        const double b6 = SBTBoundary6(x);
        if (q <= b6 && q <= b7) return 6;
        if (x < 1.1 && q > b6) return 7;
        const double b8 = SBTBoundary8(x);
        if (q >= b7 && q > b8) return 8;
        if (q >= b7 && q < b8) return 9;
        return 0;
    };
    int zones[10] = {};
    for (int i = 0; i <= 300; ++i) {
        const double x = std::pow(10.0, -1.5 + 2.7 * i / 300.0);
        std::vector<double> qs;
        for (int j = 0; j <= 300; ++j) qs.push_back(std::pow(10.0, -0.5 + 4.0 * j / 300.0));
        for (double (*b)(double) : {SBTBoundary1, SBTBoundary2, SBTBoundary3, SBTBoundary4, SBTBoundary5,
                                    SBTBoundary6, SBTBoundary7, SBTBoundary8})
            qs.push_back(b(x));
        for (double q : qs) {
            const int zone = SoilBehaviourTypeZone(x, q);
            ASSERT_EQ(zone, reference(x, q)) << "Rf " << x << " qc/pa " << q;
            ++zones[zone];
        }
    }
    for (int z = 1; z <= 9; ++z) EXPECT_GT(zones[z], 0) << "zone " << z;
}
