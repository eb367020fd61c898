// Soil-layer computations and strength correlations against hand calculations.
// Unless a test says otherwise: SI units, water 9.81 kN/m^3, pcf-to-SI factor
// c = 0.15708451146716934.
#include "model/GlobalsSoil.h"
#include "model/SoilProfileRules.h"
#include "model/GlobalsUnits.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const double C = 0.15708451146716934;  // pcf -> kN/m^3

template <typename F>
void ExpectProgramError(F f, const std::string& text) {
    try {
        f();
        ADD_FAILURE() << "no error, expected: " << text;
    } catch (const EProgramError& e) {
        EXPECT_EQ(std::string(e.what()), text);
    }
}

TLayer MakeLayer(double start, double end, TMaterial material) {
    TLayer l;
    l.StartDepth = start;
    l.EndDepth = end;
    l.AverageDepth = (start + end) / 2;
    l.Length = end - start;
    l.MaterialType = material;
    l.MaterialIndex = 1;
    return l;
}

void SetProfile(const std::vector<TLayer>& layers) {
    Layers.assign(1, TLayer{});
    Layers.insert(Layers.end(), layers.begin(), layers.end());
    LayerCount = static_cast<int32_t>(layers.size());
}

void SetWaterTable(double depth) {
    WaterTableDefined = true;
    WaterTableDepth = depth;
}

class GlobalsSoilTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        UnitSystem = 1;
    }
    void TearDown() override { SetGlobalsToLoadValues(); }
};

// A three-layer SI profile with given weights:
// 0-2 m (18 / 18), 2-5 m (9 / 18.81), 5-9 m (10 / 19.81).
void ThreeLayerProfile() {
    TLayer a = MakeLayer(0, 2, TMaterial::Sand), b = MakeLayer(2, 5, TMaterial::Clay),
           c = MakeLayer(5, 9, TMaterial::Silt);
    a.UnitWeight = 18; a.TotalUnitWeight = 18;
    b.UnitWeight = 9; b.TotalUnitWeight = 18.81;
    c.UnitWeight = 10; c.TotalUnitWeight = 19.81;
    SetProfile({a, b, c});
}

// ---------------------------------------------------------------------------
// Default dry unit weights and first estimates
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, DefaultDryUnitWeightsByMaterialInBothSystems) {
    TLayer sand = MakeLayer(0, 5, TMaterial::Sand), clay = MakeLayer(5, 8, TMaterial::Clay),
           organic = MakeLayer(8, 9, TMaterial::Organic), typed = MakeLayer(9, 10, TMaterial::Gravel);
    typed.DryUnitWeightAvailable = true;
    typed.DryUnitWeight = 17.5;
    sand.UnitWeight = 77;  // no water table: the unit weights are left as they are
    for (uint8_t system : {uint8_t(1), uint8_t(0)}) {
        UnitSystem = system;
        const double f = system == 1 ? 1.0 : 6.366;
        SetProfile({sand, clay, organic, typed});
        SetDefaultDryUnitWeights();
        EXPECT_DOUBLE_EQ(Layers[1].DryUnitWeight, 16 * f);  // 101.856 pcf in US units
        EXPECT_FALSE(Layers[1].DryUnitWeightAvailable);
        EXPECT_DOUBLE_EQ(Layers[2].DryUnitWeight, 15 * f);
        EXPECT_DOUBLE_EQ(Layers[3].DryUnitWeight, 10 * f);  // organic: 10 kN/m^3 (63.66 pcf)
        EXPECT_DOUBLE_EQ(Layers[4].DryUnitWeight, 17.5);    // typed value kept
        EXPECT_DOUBLE_EQ(Layers[1].UnitWeight, 77);
    }
    EXPECT_DOUBLE_EQ(6.366 * 16, 101.856);
}

TEST_F(GlobalsSoilTest, FirstUnitWeightEstimatesAgainstTheWaterTable) {
    // Water at 5 m. Sand 0-4 above: 19 / 19. Clay 4-6 straddling, h = 0.5:
    // 0.5 x 18 + 0.5 x 8.19 = 13.095; total 13.095 + 0.5 x 9.81 = 18.0.
    // Gravel 6-8 below: 11.19; total 11.19 + 9.81 = 21.0. Organic keeps 12.
    TLayer organic = MakeLayer(8, 9, TMaterial::Organic);
    organic.UnitWeight = 12; organic.TotalUnitWeight = 13;
    SetProfile({MakeLayer(0, 4, TMaterial::Sand), MakeLayer(4, 6, TMaterial::Clay),
                MakeLayer(6, 8, TMaterial::Gravel), organic});
    SetWaterTable(5);
    SetDefaultDryUnitWeights();
    EXPECT_DOUBLE_EQ(Layers[1].UnitWeight, 19);
    EXPECT_DOUBLE_EQ(Layers[1].TotalUnitWeight, 19);
    EXPECT_NEAR(Layers[2].UnitWeight, 13.095, 1e-12);
    EXPECT_NEAR(Layers[2].TotalUnitWeight, 18.0, 1e-12);
    EXPECT_NEAR(Layers[3].UnitWeight, 11.19, 1e-12);
    EXPECT_NEAR(Layers[3].TotalUnitWeight, 21.0, 1e-12);
    EXPECT_DOUBLE_EQ(Layers[4].UnitWeight, 12);
    EXPECT_DOUBLE_EQ(Layers[4].TotalUnitWeight, 13);

    // US units, clay wholly below: saturated 6.366 x 18 = 114.588 pcf, the
    // water of the unit system (62.4 pcf) taken off: 52.188 pcf.
    UnitSystem = 0;
    SetProfile({MakeLayer(10, 20, TMaterial::Clay)});
    SetWaterTable(10);
    SetDefaultDryUnitWeights();
    EXPECT_NEAR(Layers[1].UnitWeight, 52.188, 1e-9);
    EXPECT_NEAR(Layers[1].TotalUnitWeight, 114.588, 1e-9);
}

// One unit weight of water everywhere: in both unit systems, for every
// material and place against the water table, each estimate of a layer's
// weights puts the water of WaterUnitWeight (62.4 pcf, 9.81 kN/m^3) in its
// total weight, times the share of the layer below the water table.
TEST_F(GlobalsSoilTest, EveryWaterTermIsTheWaterUnitWeightOfItsUnitSystem) {
    for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
        const double gw = units == 1 ? 9.81 : 62.4;  // the water of the unit system, by hand
        for (TMaterial m : {TMaterial::Gravel, TMaterial::Sand, TMaterial::Silt, TMaterial::Clay}) {
            // Above, straddling at a quarter, wholly below.
            for (double table : {20.0, 12.5, 10.0}) {
                SCOPED_TRACE("units " + std::to_string(units) + " material " + std::to_string(int(m)) + " table " +
                             std::to_string(table));
                const double below = std::clamp((20.0 - table) / 10.0, 0.0, 1.0);
                TSoilProfile p;
                p.UnitSystem = units;
                p.WaterTableDefined = true;
                p.WaterTableDepth = table;
                p.LayerCount = 1;
                p.Layers = {TLayer{}, MakeLayer(10, 20, m)};
                SetDefaultDryUnitWeights(p);
                EXPECT_NEAR(p.Layers[1].TotalUnitWeight - p.Layers[1].UnitWeight, gw * below, 1e-9);
                // The first estimate's saturated weight less the water.
                const double saturated[4] = {21.0, 19.0, 21.0, 18.0};
                const double f = units == 1 ? 1.0 : 6.366;
                EXPECT_NEAR(p.Layers[1].UnitWeight, f * saturated[int(m)] - gw * below, 1e-9);
                // From a typed dry unit weight and water content.
                TSoilProfile typed = p;
                TLayer& L = typed.Layers[1];
                L.DryUnitWeightAvailable = L.WaterContentAvailable = true;
                L.DryUnitWeight = 16 * f;
                L.WaterContent = 20;
                ComputeLayerUnitWeights(typed);
                EXPECT_NEAR(L.TotalUnitWeight - L.UnitWeight, gw * below, 1e-9);
                EXPECT_NEAR(L.TotalUnitWeight, 1.2 * 16 * f, 1e-9);
            }
        }
    }
}

TEST_F(GlobalsSoilTest, ZeroThicknessLayerAtTheWaterTableIsAnError) {
    TLayer bad = MakeLayer(4, 6, TMaterial::Clay);
    bad.Length = 0;  // geometry not recomputed
    bad.DryUnitWeightAvailable = true;
    bad.DryUnitWeight = 15;
    SetProfile({bad});
    SetWaterTable(5);
    const std::string message =
        "LAYER THICKNESS IS ZERO: PLEASE DEFINE THE GEOMETRY OF EACH LAYER (START DEPTH, AND END DEPTH)";
    ExpectProgramError([] { SetDefaultDryUnitWeights(); }, message);
    ExpectProgramError([] { ComputeLayerUnitWeights(); }, message);
    ExpectProgramError([&] { EstimateUnitWeightByUSCS(bad); }, message);
    ExpectProgramError([&] { EstimateUnitWeightBySPT(bad); }, message);
}

TEST_F(GlobalsSoilTest, ShortLayerTableIsAnError) {
    SetProfile({MakeLayer(0, 5, TMaterial::Sand)});
    LayerCount = 2;
    const std::string message = "THE LAYER TABLE HOLDS FEWER LAYERS THAN THE PROFILE COUNTS";
    ExpectProgramError([] { ComputeLayerOverburdens(); }, message);
    ExpectProgramError([] { EffectiveStressAtDepth(1); }, message);
    ExpectProgramError([] { LayerIndexAtDepth(1); }, message);
    ExpectProgramError([] { ComputeCorrectedBlowCounts(); }, message);
}

// ---------------------------------------------------------------------------
// Unit weights from dry unit weight or blow count
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, UnitWeightsFromTheDryUnitWeight) {
    auto dry = [](double start, double end, double gd) {
        TLayer l = MakeLayer(start, end, TMaterial::Sand);
        l.DryUnitWeightAvailable = true;
        l.DryUnitWeight = gd;
        return l;
    };
    TLayer withWater = dry(8, 10, 16);
    withWater.WaterContentAvailable = true;
    withWater.WaterContent = 30;
    TLayer tooLight = dry(10, 12, 5);
    tooLight.WaterContentAvailable = true;
    tooLight.WaterContent = 0;
    SetProfile({dry(0, 4, 16), dry(4, 6, 15), dry(6, 8, 16), withWater, tooLight});
    SetWaterTable(5);
    ComputeLayerUnitWeights();
    // Above: w 15 -> 1.15 x 16 = 18.4.
    EXPECT_NEAR(Layers[1].UnitWeight, 18.4, 1e-12);
    EXPECT_NEAR(Layers[1].TotalUnitWeight, 18.4, 1e-12);
    EXPECT_DOUBLE_EQ(Layers[1].WaterContent, 15);
    EXPECT_FALSE(Layers[1].WaterContentAvailable);
    // Straddling, h = 0.5, w 20: moist 18; (18 - 9.81) 0.5 + 18 x 0.5 = 13.095; total + 4.905.
    EXPECT_NEAR(Layers[2].UnitWeight, 13.095, 1e-12);
    EXPECT_NEAR(Layers[2].TotalUnitWeight, 18.0, 1e-12);
    EXPECT_DOUBLE_EQ(Layers[2].WaterContent, 20);
    // Below, w 25: moist 20; 20 - 9.81 = 10.19; total 20.
    EXPECT_NEAR(Layers[3].UnitWeight, 10.19, 1e-12);
    EXPECT_NEAR(Layers[3].TotalUnitWeight, 20.0, 1e-12);
    EXPECT_DOUBLE_EQ(Layers[3].WaterContent, 25);
    // Typed w 30 kept: 1.3 x 16 - 9.81 = 10.99.
    EXPECT_NEAR(Layers[4].UnitWeight, 10.99, 1e-12);
    EXPECT_DOUBLE_EQ(Layers[4].WaterContent, 30);
    // 5 - 9.81 < 0 becomes 0.01.
    EXPECT_DOUBLE_EQ(Layers[5].UnitWeight, 0.01);
}

TEST_F(GlobalsSoilTest, UnitWeightsFromTheBlowCountTable) {
    // Moist unit weight (pcf) from N1,60:
    //   material 1..5, N 10: -0.012 x 1000 + 0.0142 x 100 + 4.5829 x 10 + 85.447 = 120.696
    //   material 1..5, N 30: min(0.5 x 30 + 116, 141) = 131;  N 60: 141
    //   material > 5,  N 5:  0.0133 x 125 - 0.3827 x 25 + 4.7275 x 5 + 100.87 = 116.6025
    //   material > 5,  N 20: 130.3
    auto spt = [](double start, double end, int n1, int materialIndex) {
        TLayer l = MakeLayer(start, end, TMaterial::Sand);
        l.SPTDataAvailable = true;
        l.SPTN1_60 = n1;
        l.MaterialIndex = materialIndex;
        return l;
    };
    UnitSystem = 0;  // pcf, water 62.4
    SetProfile({spt(0, 5, 10, 1), spt(5, 15, 30, 5), spt(15, 20, 60, 2), spt(20, 25, 5, 6), spt(25, 30, 20, 9)});
    ComputeLayerUnitWeights();
    const double expected[] = {120.696, 131, 141, 116.6025, 130.3};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(Layers[i].UnitWeight, expected[i - 1], 1e-9) << i;
        EXPECT_NEAR(Layers[i].TotalUnitWeight, expected[i - 1], 1e-9) << i;
    }
    // Water at 10 ft: layer 2 (5-15) straddles with h = 0.5, layer 3 lies below.
    SetWaterTable(10);
    ComputeLayerUnitWeights();
    EXPECT_NEAR(Layers[1].UnitWeight, 120.696, 1e-9);
    EXPECT_NEAR(Layers[2].UnitWeight, (131 - 62.4) * 0.5 + 131 * 0.5, 1e-9);         // 99.8
    EXPECT_NEAR(Layers[2].TotalUnitWeight, 99.8 + 62.4 * 0.5, 1e-9);                 // 131
    EXPECT_NEAR(Layers[3].UnitWeight, 141 - 62.4, 1e-9);
    EXPECT_NEAR(Layers[3].TotalUnitWeight, 141, 1e-9);
    // In SI the table is scaled by c: 120.696 x c.
    UnitSystem = 1;
    SetProfile({spt(0, 5, 10, 1)});
    WaterTableDefined = false;
    ComputeLayerUnitWeights();
    EXPECT_NEAR(Layers[1].UnitWeight, 120.696 * C, 1e-12);
}

TEST_F(GlobalsSoilTest, LayersWithoutDataKeepTheFirstEstimate) {
    TLayer l = MakeLayer(0, 5, TMaterial::Clay);
    l.UnitWeight = 17;
    l.TotalUnitWeight = 17.5;
    TLayer empty = MakeLayer(5, 6, TMaterial::Organic);  // unit weight 0 -> 0.01
    SetProfile({l, empty});
    ComputeLayerUnitWeights();
    EXPECT_DOUBLE_EQ(Layers[1].UnitWeight, 17);
    EXPECT_DOUBLE_EQ(Layers[1].TotalUnitWeight, 17.5);
    EXPECT_DOUBLE_EQ(Layers[2].UnitWeight, 0.01);
}

// ---------------------------------------------------------------------------
// Overburden, stresses, layer at depth, averages
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, OverburdensOfAProfile) {
    ThreeLayerProfile();
    ComputeLayerOverburdens();
    struct Row { double avgDepth, top, avg, bottom, ttop, tavg, tbottom; } rows[] = {
        {1.0, 0, 18, 36, 0, 18, 36},
        // 36 + 1.5 x 9; 36 + 3 x 9; 36 + 1.5 x 18.81; 36 + 3 x 18.81
        {3.5, 36, 49.5, 63, 36, 64.215, 92.43},
        // 63 + 2 x 10; 63 + 4 x 10; 92.43 + 2 x 19.81; 92.43 + 4 x 19.81
        {7.0, 63, 83, 103, 92.43, 132.05, 171.67},
    };
    for (int i = 1; i <= 3; ++i) {
        const Row& r = rows[i - 1];
        const TLayer& l = Layers[i];
        EXPECT_DOUBLE_EQ(l.AverageDepth, r.avgDepth);
        EXPECT_NEAR(l.TopOverburden, r.top, 1e-9);
        EXPECT_NEAR(l.AverageOverburden, r.avg, 1e-9);
        EXPECT_NEAR(l.BottomOverburden, r.bottom, 1e-9);
        EXPECT_NEAR(l.TotalTopOverburden, r.ttop, 1e-9);
        EXPECT_NEAR(l.TotalAverageOverburden, r.tavg, 1e-9);
        EXPECT_NEAR(l.TotalBottomOverburden, r.tbottom, 1e-9);
    }
    EXPECT_EQ(Layers[0], TLayer{});  // element 0 is never written
}

TEST_F(GlobalsSoilTest, FirstLayerBelowTheSurfaceIsLoadedFromTheSurface) {
    TLayer l = MakeLayer(1, 3, TMaterial::Sand);
    l.UnitWeight = 20; l.TotalUnitWeight = 20;
    SetProfile({l});
    ComputeLayerOverburdens();
    EXPECT_DOUBLE_EQ(Layers[1].AverageOverburden, 40);  // mid-depth 2 x 20
    EXPECT_DOUBLE_EQ(Layers[1].BottomOverburden, 60);   // 3 x 20
    SetProfile({});
    ComputeLayerOverburdens();  // an empty profile: nothing happens
    EXPECT_DOUBLE_EQ(EffectiveStressAtDepth(3), 0);
}

TEST_F(GlobalsSoilTest, StressesAtDepth) {
    ThreeLayerProfile();
    struct Case { double depth, effective, total; } cases[] = {
        {0, 0, 0},
        {1, 18, 18},
        {2, 36, 36},                    // boundary: 2 x 18
        {3.5, 49.5, 64.215},            // 36 + 1.5 x 9; 36 + 1.5 x 18.81
        {9, 103, 171.67},
        {12, 133, 231.1},               // below the profile: 103 + 3 x 10; 171.67 + 3 x 19.81
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EffectiveStressAtDepth(c.depth), c.effective, 1e-9) << c.depth;
        EXPECT_NEAR(TotalStressAtDepth(c.depth), c.total, 1e-9) << c.depth;
    }
}

TEST_F(GlobalsSoilTest, LayerAtDepth) {
    ThreeLayerProfile();
    struct Case { double depth; int layer; } cases[] = {
        {0, 1}, {1.5, 1}, {2, 1}, {2.0001, 2}, {5, 2}, {8.9, 3}, {9, 3}, {20, 3}, {-1, 3}};
    for (const auto& c : cases) EXPECT_EQ(LayerIndexAtDepth(c.depth), c.layer) << c.depth;
}

TEST_F(GlobalsSoilTest, ThicknessWeightedAverages) {
    ThreeLayerProfile();
    Layers[1].cohesion = 0;   Layers[1].FrictionAngle = 30;
    Layers[2].cohesion = 50;  Layers[2].FrictionAngle = 0;
    Layers[3].cohesion = 20;  Layers[3].FrictionAngle = 40;
    // One layer: its own value exactly.
    EXPECT_EQ(AverageUnitWeight(0.5, 1.5), 18.0);
    EXPECT_EQ(AverageCohesion(2.5, 4.5), 50.0);
    EXPECT_EQ(AverageFrictionAngle(6, 8), 40.0);
    // 1..4: 1 m of layer 1 (18) and 2 m of layer 2 (9): 36 / 3 = 12.
    EXPECT_NEAR(AverageUnitWeight(1, 4), 12.0, 1e-12);
    // 1..7: (1 x 18 + 3 x 9 + 2 x 10) / 6 = 65 / 6.
    EXPECT_NEAR(AverageUnitWeight(1, 7), 65.0 / 6.0, 1e-12);
    // (1 x 0 + 3 x 50 + 2 x 20) / 6 = 190 / 6.
    EXPECT_NEAR(AverageCohesion(1, 7), 190.0 / 6.0, 1e-12);
    // atan((tan 30 + 3 tan 0 + 2 tan 40) / 6) = atan(0.375925) = 20.6025 degrees.
    EXPECT_NEAR(AverageFrictionAngle(1, 7), 20.6025, 1e-3);
    // Below the profile the last layer carries on: 4..5 in layer 2 (9), 5..12 in layer 3 (10).
    EXPECT_NEAR(AverageUnitWeight(4, 12), (1 * 9 + 7 * 10) / 8.0, 1e-12);
}

TEST_F(GlobalsSoilTest, OCRProfileFit) {
    auto clay = [](double start, double end, double ocr) {
        TLayer l = MakeLayer(start, end, TMaterial::Clay);
        l.OCR = ocr;
        return l;
    };
    // Mid-depths 1, 3, 6; OCR 4, 2, 1.5. x = ln z, y = ln OCR:
    // slope -0.555008, intercept 1.363028 -> OCR 3.90801, 2.12398, 1.44569.
    // A fourth layer with OCR 0.4 stays out of the fit.
    SetProfile({clay(0, 2, 4), clay(2, 4, 2), clay(4, 8, 1.5), clay(8, 9, 0.4)});
    FitOCRProfile();
    EXPECT_NEAR(Layers[1].OCR, 3.90801, 1e-4);
    EXPECT_NEAR(Layers[2].OCR, 2.12398, 1e-4);
    EXPECT_NEAR(Layers[3].OCR, 1.44569, 1e-4);
    EXPECT_DOUBLE_EQ(Layers[4].OCR, 0.4);

    // OCR = 5 z^-0.5 is a straight line in logs: unchanged by the fit.
    SetProfile({clay(0, 2, 5.0), clay(2, 6, 5.0 / 2.0), clay(6, 12, 5.0 / 3.0)});
    FitOCRProfile();
    EXPECT_NEAR(Layers[1].OCR, 5.0, 1e-12);
    EXPECT_NEAR(Layers[2].OCR, 2.5, 1e-12);
    EXPECT_NEAR(Layers[3].OCR, 5.0 / 3.0, 1e-12);

    // Two layers: nothing changes.
    SetProfile({clay(0, 2, 4), clay(2, 4, 3)});
    FitOCRProfile();
    EXPECT_DOUBLE_EQ(Layers[1].OCR, 4);
    EXPECT_DOUBLE_EQ(Layers[2].OCR, 3);
}

// ---------------------------------------------------------------------------
// Unit-weight estimates
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, UnitWeightByUSCSSymbol) {
    auto uscs = [](const char* symbol, double w) {
        TLayer l = MakeLayer(0, 4, TMaterial::Sand);
        l.USCSAvailable = true;
        l.USCSClassification = symbol;
        l.WaterContentAvailable = true;
        l.WaterContent = w;
        return l;
    };
    SetProfile({});
    struct Case { const char* symbol; double pcf; } cases[] = {
        {"GW", 120}, {"GP", 110}, {"GM", 114}, {"GC", 110}, {"SW", 105}, {"SP", 90}, {"SM", 104},
        {"SC", 101}, {"ML", 94}, {"CL", 94}, {"OL", 81}, {"MH", 70}, {"CH", 81}, {"OH", 70},
        {"SP-SM", 90}, {"GW-GC", 120}};
    for (const auto& c : cases) {
        // Above water with w = 10: 1.1 x pcf x c.
        EXPECT_NEAR(EstimateUnitWeightByUSCS(uscs(c.symbol, 10)), 1.1 * c.pcf * C, 1e-12) << c.symbol;
    }
    // Another symbol keeps the layer's dry unit weight.
    TLayer other = uscs("PT", 0);
    other.DryUnitWeight = 15;
    EXPECT_NEAR(EstimateUnitWeightByUSCS(other), 15, 1e-12);
    // US units: SP with w 10 is 99 pcf.
    UnitSystem = 0;
    EXPECT_NEAR(EstimateUnitWeightByUSCS(uscs("SP", 10)), 99, 1e-12);
}

TEST_F(GlobalsSoilTest, UnitWeightByUSCSIsSaturatedBelowTheWaterTable) {
    SetWaterTable(0);
    TLayer sp = MakeLayer(2, 6, TMaterial::Sand);
    sp.USCSClassification = "SP";
    sp.WaterContent = 0;  // not given
    // gd = 90 c = 14.137606; e0 = 9.81 x 2.65 / gd - 1 = 0.838819; w = e0 / 2.65 = 31.654 %;
    // saturated 14.137606 x 1.316535 = 18.612666; buoyant 8.802660.
    const double buoyant = EstimateUnitWeightByUSCS(sp);
    EXPECT_NEAR(buoyant, 8.802660, 1e-5);
    EXPECT_GT(buoyant, 90 * C - 9.81 + 4);  // never the dry weight minus water (4.33)

    // Straddling 4..8 with water at 5 (h = 0.25), stored w 12 for the dry part:
    // 8.802660 x 0.75 + 1.12 x 14.137606 x 0.25 = 10.560524.
    SetWaterTable(5);
    TLayer straddling = MakeLayer(4, 8, TMaterial::Sand);
    straddling.USCSClassification = "SP";
    straddling.WaterContent = 12;
    EXPECT_NEAR(EstimateUnitWeightByUSCS(straddling), 8.802660 * 0.75 + 1.12 * 90 * C * 0.25, 1e-5);

    // A typed water content is used as it is: (1.2 x 14.137606) - 9.81.
    SetWaterTable(0);
    sp.WaterContentAvailable = true;
    sp.WaterContent = 20;
    EXPECT_NEAR(EstimateUnitWeightByUSCS(sp), 1.2 * 90 * C - 9.81, 1e-12);
}

TEST_F(GlobalsSoilTest, UnitWeightByUSCSFromATypedDryUnitWeight) {
    TLayer l = MakeLayer(0, 4, TMaterial::Clay);
    l.DryUnitWeightAvailable = true;
    l.DryUnitWeight = 18;
    SetProfile({});
    EXPECT_NEAR(EstimateUnitWeightByUSCS(l), 1.15 * 18, 1e-12);         // above: w 15
    SetWaterTable(0);
    EXPECT_NEAR(EstimateUnitWeightByUSCS(l), 1.2 * 18 - 9.81, 1e-12);   // below: w 20
    SetWaterTable(2);
    EXPECT_NEAR(EstimateUnitWeightByUSCS(l), (21.6 - 9.81) * 0.5 + 21.6 * 0.5, 1e-12);  // straddling: w 20
    l.DryUnitWeight = 5;
    l.WaterContentAvailable = true;
    l.WaterContent = 0;
    SetWaterTable(0);
    EXPECT_DOUBLE_EQ(EstimateUnitWeightByUSCS(l), 0.01);  // 5 - 9.81 below 0.01
}

TEST_F(GlobalsSoilTest, OrganicLayerWithoutDataHasADryUnitWeight) {
    SetProfile({MakeLayer(0, 3, TMaterial::Organic), MakeLayer(3, 6, TMaterial::Organic)});
    SetWaterTable(3);
    SetDefaultDryUnitWeights();
    EXPECT_DOUBLE_EQ(Layers[1].DryUnitWeight, 10);
    // Above the water, no water content: 10.
    EXPECT_NEAR(EstimateUnitWeightByUSCS(Layers[1]), 10, 1e-12);
    // Below: e0 = 9.81 x 2.62 / 10 - 1 = 1.57022; w = 59.932 %; 15.99321 - 9.81 = 6.18321.
    EXPECT_NEAR(EstimateUnitWeightByUSCS(Layers[2]), 6.183206, 1e-6);
}

TEST_F(GlobalsSoilTest, UnitWeightByBlowCount) {
    UnitSystem = 0;  // pcf, water 62.4
    TLayer l = MakeLayer(10, 20, TMaterial::Sand);
    l.SPTDataAvailable = true;
    l.SPTN1_60 = 10;  // 120.696 pcf moist
    SetProfile({});
    EXPECT_NEAR(EstimateUnitWeightBySPT(l), 120.696, 1e-9);
    SetWaterTable(10);
    EXPECT_NEAR(EstimateUnitWeightBySPT(l), 120.696 - 62.4, 1e-9);
    SetWaterTable(15);  // h = 0.5
    EXPECT_NEAR(EstimateUnitWeightBySPT(l), 58.296 * 0.5 + 120.696 * 0.5, 1e-9);
    // Typed dry unit weight 100 pcf below water: w 20 -> 120 - 62.4.
    l.DryUnitWeightAvailable = true;
    l.DryUnitWeight = 100;
    SetWaterTable(0);
    EXPECT_NEAR(EstimateUnitWeightBySPT(l), 57.6, 1e-9);
    l.DryUnitWeight = 40;
    l.WaterContentAvailable = true;
    l.WaterContent = 0;
    EXPECT_DOUBLE_EQ(EstimateUnitWeightBySPT(l), 0.01);
}

// ---------------------------------------------------------------------------
// Material constants, classes, void ratio, compressibility
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, SpecificGravityAndClassFromBlowCount) {
    const struct { TMaterial m; double gs; } gravities[] = {
        {TMaterial::Gravel, 2.67}, {TMaterial::Sand, 2.65}, {TMaterial::Silt, 2.64},
        {TMaterial::Clay, 2.7}, {TMaterial::Organic, 2.62}};
    for (const auto& g : gravities) EXPECT_DOUBLE_EQ(SpecificGravityOfMaterial(MakeLayer(0, 1, g.m)), g.gs);

    auto classOf = [](TMaterial m, int n60) {
        TLayer l = MakeLayer(0, 1, m);
        l.SPTN_60 = n60;
        return StiffnessFromSPT(l);
    };
    using S = TStiffness;
    const struct { TMaterial m; int n; S s; } cases[] = {
        {TMaterial::Sand, 0, S::Very_Loose},    {TMaterial::Sand, 4, S::Very_Loose},
        {TMaterial::Sand, 5, S::Loose},         {TMaterial::Gravel, 10, S::Loose},
        {TMaterial::Gravel, 11, S::Medium_Dense}, {TMaterial::Sand, 30, S::Medium_Dense},
        {TMaterial::Sand, 31, S::Dense},        {TMaterial::Sand, 50, S::Dense},
        {TMaterial::Sand, 51, S::Very_Dense},   {TMaterial::Clay, 2, S::Very_Soft},
        {TMaterial::Clay, 3, S::Soft},          {TMaterial::Silt, 4, S::Soft},
        {TMaterial::Silt, 5, S::Firm},          {TMaterial::Clay, 8, S::Firm},
        {TMaterial::Clay, 9, S::Stiff},         {TMaterial::Clay, 16, S::Stiff},
        {TMaterial::Clay, 17, S::Very_Stiff},   {TMaterial::Clay, 32, S::Very_Stiff},
        {TMaterial::Clay, 33, S::Hard},         {TMaterial::Organic, 12, S::Stiff},
    };
    for (const auto& c : cases) EXPECT_EQ(classOf(c.m, c.n), c.s) << c.n;
}

TEST_F(GlobalsSoilTest, InitialVoidRatio) {
    TLayer clay = MakeLayer(0, 1, TMaterial::Clay);
    EXPECT_DOUBLE_EQ(InitialVoidRatio(clay), 1.1);  // no weights: default
    const struct { TMaterial m; double e0; } defaults[] = {
        {TMaterial::Gravel, 0.46}, {TMaterial::Sand, 0.55}, {TMaterial::Silt, 1.0}, {TMaterial::Organic, 1.6}};
    for (const auto& d : defaults) EXPECT_DOUBLE_EQ(InitialVoidRatio(MakeLayer(0, 1, d.m)), d.e0);
    TLayer sand = MakeLayer(0, 1, TMaterial::Sand);
    sand.DryUnitWeight = 16;  // 9.81 x 2.65 / 16 - 1
    EXPECT_NEAR(InitialVoidRatio(sand), 0.624781, 1e-6);
    sand.TotalUnitWeight = 19;
    EXPECT_NEAR(InitialVoidRatio(sand), 0.624781, 1e-6);  // total needs a water content
    sand.WaterContentAvailable = true;
    sand.WaterContent = 20;  // 9.81 x 2.65 x 1.2 / 19 - 1
    EXPECT_NEAR(InitialVoidRatio(sand), 0.641884, 1e-6);
    UnitSystem = 0;
    TLayer gravel = MakeLayer(0, 1, TMaterial::Gravel);
    gravel.DryUnitWeight = 120;  // 62.4 x 2.67 / 120 - 1
    EXPECT_NEAR(InitialVoidRatio(gravel), 0.3884, 1e-12);
}

// Clay, gd 15 kN/m^3 (e0 = 9.81 x 2.7 / 15 - 1 = 0.7658), w 30, LL 50, PI 25.
TLayer CompressibleClay() {
    TLayer l = MakeLayer(0, 4, TMaterial::Clay);
    l.DryUnitWeight = 15;
    l.WaterContentAvailable = true; l.WaterContent = 30;
    l.LLAvailable = true; l.LiquidLimit = 50;
    l.PIAvailable = true; l.PlasticityIndex = 25;
    return l;
}

TEST_F(GlobalsSoilTest, CompressionIndexIsTheMeanOfTheApplicableEstimates) {
    // 0.009 (50 - 10) = 0.36
    // 0.37 (0.7658 + 0.15 + 0.012 - 0.34) = 0.217486
    // 0.141 x 2.7^1.2 x (1.7658 / 2.7)^2.4 = 0.141 x 3.293272 x 0.360896 = 0.167588
    // 0.046 + 0.0104 x 25 = 0.306
    // 0.009 x 30 + 0.005 x 50 = 0.52        mean 1.571074 / 5 = 0.314215
    CcEstimateMissing = false;
    EXPECT_NEAR(CompressionIndexEstimate(CompressibleClay()), 0.314215, 1e-6);
    EXPECT_FALSE(CcEstimateMissing);

    // Only a water content: the void-ratio correlation alone, with the power of
    // Gs and (1 + e0) / Gs in the bracket.
    TLayer onlyW = CompressibleClay();
    onlyW.LLAvailable = false;
    onlyW.PIAvailable = false;
    EXPECT_NEAR(CompressionIndexEstimate(onlyW), 0.167588, 1e-6);

    TLayer onlyPI = CompressibleClay();
    onlyPI.LLAvailable = false;
    onlyPI.WaterContentAvailable = false;
    EXPECT_NEAR(CompressionIndexEstimate(onlyPI), 0.306, 1e-12);

    // No index property: the void-ratio estimate alone, on the void ratio of
    // the layer's weights. A clay with none: e0 the default 1.1 of clay,
    // 0.141 x 2.7^1.2 x (2.1 / 2.7)^2.4 = 0.141 x 3.293340 x 0.547083 = 0.254044.
    TLayer none = MakeLayer(0, 4, TMaterial::Clay);
    EXPECT_NEAR(CompressionIndexEstimate(none), 0.254044, 1e-6);
    EXPECT_FALSE(CcEstimateMissing);
    // A typed dry unit weight of 16: e0 = 9.81 x 2.7 / 16 - 1 = 0.655438,
    // 0.141 x 3.293340 x (1.655438 / 2.7)^2.4 = 0.141 x 3.293340 x 0.309113 = 0.143540.
    TLayer dry = MakeLayer(0, 4, TMaterial::Clay);
    dry.DryUnitWeightAvailable = true;
    dry.DryUnitWeight = 16;
    EXPECT_NEAR(CompressionIndexEstimate(dry), 0.143540, 1e-6);
    EXPECT_FALSE(CcEstimateMissing);
    // A dry unit weight above Gs gw = 26.487 gives no void ratio a soil has:
    // no estimate, and it is missing.
    dry.DryUnitWeight = 27;
    EXPECT_DOUBLE_EQ(CompressionIndexEstimate(dry), 0.0);
    EXPECT_TRUE(CcEstimateMissing);
}

TEST_F(GlobalsSoilTest, RecompressionIndex) {
    // a = 0.000463 x 50 x 2.7 = 0.062505; c = 0.00194 (25 - 4.6) = 0.039576;
    // (a + c + 0.05 x 0.314215) / 3 = 0.039264.
    EXPECT_NEAR(RecompressionIndexEstimate(CompressibleClay()), 0.039264, 1e-6);
    TLayer onlyW = CompressibleClay();
    onlyW.LLAvailable = false;
    onlyW.PIAvailable = false;
    EXPECT_NEAR(RecompressionIndexEstimate(onlyW), 0.05 * 0.167588, 1e-7);
}

// The correlations leave their domain at the ends of the ranges the layer
// grid takes; what they give a layer is held to the range the strength grid,
// the document and every analysis take (Cc and Cr 0 .. 20, cohesion at most
// 10 000 kPa), and a value inside it is left as it is.
TEST_F(GlobalsSoilTest, DerivedStrengthsAreHeldToTheRangesOfTheStrengthGrid) {
    // A wet peat, w only, gd 1.5 kN/m^3: e0 = 9.81 x 2.62 / 1.5 - 1 = 16.1348;
    // 0.141 x 2.62^1.2 x (17.1348 / 2.62)^2.4 = 0.141 x 3.1765 x 90.67 = 40.6.
    TLayer peat = MakeLayer(0, 4, TMaterial::Organic);
    peat.DryUnitWeight = 1.5;
    peat.WaterContentAvailable = true;
    peat.WaterContent = 900;
    EXPECT_DOUBLE_EQ(CompressionIndexEstimate(peat), MaxCompressionIndex);
    // gd 4 kN/m^3: e0 = 5.42555; 0.141 x 3.1765 x (6.42555 / 2.62)^2.4 = 0.44789 x 8.6114 = 3.8569.
    peat.DryUnitWeight = 4;
    EXPECT_NEAR(CompressionIndexEstimate(peat), 3.8569, 1e-4);
    // LL 5 alone: 0.009 (5 - 10) = -0.045.
    TLayer lean = MakeLayer(0, 4, TMaterial::Silt);
    lean.LLAvailable = true;
    lean.LiquidLimit = 5;
    EXPECT_DOUBLE_EQ(CompressionIndexEstimate(lean), 0.0);
    // PI 0 alone: (0.00194 (0 - 4.6) + 0.05 x 0.046) / 2 = -0.003312.
    TLayer silt = MakeLayer(0, 4, TMaterial::Silt);
    silt.PIAvailable = true;
    silt.PlasticityIndex = 0;
    EXPECT_DOUBLE_EQ(RecompressionIndexEstimate(silt), 0.0);
    // PI 10 alone: (0.00194 x 5.4 + 0.05 x 0.15) / 2 = 0.0089880.
    silt.PlasticityIndex = 10;
    EXPECT_NEAR(RecompressionIndexEstimate(silt), 0.008988, 1e-9);

    // Undrained cohesion from N60, middle row: 0.042055 sqrt(N) + 3.814256 N +
    // 2.835825 kPa; N60 2000 gives 7633.23, N60 3000 gives 11447.9 (held to
    // 10 000 kPa); in US units 0.8783 sqrt(N) + 79.663 N + 59.228 psf, N60
    // 3000: 239,096 psf, held to 208,854.34 psf.
    TLayer clay = MakeLayer(0, 10, TMaterial::Clay);
    clay.Drained = false;
    clay.SPTN_60 = 2000;
    ComputeLayerStrength(1, 0, 0, clay);
    EXPECT_NEAR(clay.cohesion, 7633.23, 0.01);
    clay.SPTN_60 = 3000;
    ComputeLayerStrength(1, 0, 0, clay);
    EXPECT_DOUBLE_EQ(clay.cohesion, 10000.0);
    UnitSystem = 0;
    ComputeLayerStrength(1, 0, 0, clay);
    EXPECT_NEAR(clay.cohesion, 208854.34, 0.01);
    EXPECT_DOUBLE_EQ(clay.cohesion, MaxCohesion(0));
}

// ---------------------------------------------------------------------------
// Overconsolidation
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, OCRFromBlowCount) {
    UnitSystem = 0;
    TLayer clay = MakeLayer(0, 20, TMaterial::Clay);
    clay.UnitWeight = 120;
    clay.SPTN_60 = 10;
    SetProfile({clay});
    // sigma' = 10 x 120 = 1200 psf; 0.94309905 (10 / (1200 / 2088.54563))^0.689 = 6.75109.
    EXPECT_NEAR(OCRFromSPT(clay, 10), 6.75109, 1e-5);
    EXPECT_NEAR(OCRFromSPT(clay, 30), 6.75109, 1e-5);  // outside: mid-depth 10
    clay.SPTN_60 = 0;
    EXPECT_DOUBLE_EQ(OCRFromSPT(clay, 10), 1.0);        // lower limit
    clay.SPTN_60 = 500;
    EXPECT_DOUBLE_EQ(OCRFromSPT(clay, 10), 12.0);       // upper limit
    clay.SPTN_60 = 10;
    EXPECT_DOUBLE_EQ(OCRFromSPT(clay, 0), 12.0);        // no overburden at the surface
    // SI: pa = 100 kPa. 0-10 m, 8 kN/m^3, depth 5: 0.94309905 (10 / 0.4)^0.689 = 8.48547.
    UnitSystem = 1;
    TLayer si = MakeLayer(0, 10, TMaterial::Clay);
    si.UnitWeight = 8;
    si.SPTN_60 = 10;
    SetProfile({si});
    EXPECT_NEAR(OCRFromSPT(si, 5), 0.94309905 * std::pow(25.0, 0.689), 1e-9);
}

TEST_F(GlobalsSoilTest, OCRFromCone) {
    // 0-10 m, 8 / 17.81 kN/m^3, depth 5: sigma' 40, sigma 89.05.
    TLayer clay = MakeLayer(0, 10, TMaterial::Clay);
    clay.UnitWeight = 8;
    clay.TotalUnitWeight = 17.81;
    clay.CPTTipAvailable = true;
    clay.CPTTip = 1000;
    SetProfile({clay});
    // Qt = (1000 - 89.05) / 40 = 22.77375; 0.25 (0.37 Qt)^1.25 = 3.58910.
    EXPECT_NEAR(OCRFromCPT(clay, 5), 3.58910, 1e-5);
    clay.CPTTip = 5000;  // 29.48 -> 10
    EXPECT_DOUBLE_EQ(OCRFromCPT(clay, 5), 10.0);
    // Tip resistance not above the total overburden: 1.
    clay.CPTTip = 89.05;
    EXPECT_DOUBLE_EQ(OCRFromCPT(clay, 5), 1.0);
    clay.CPTTip = 20;
    EXPECT_DOUBLE_EQ(OCRFromCPT(clay, 5), 1.0);
    clay.CPTTip = 1000;
    clay.CPTTipAvailable = false;
    EXPECT_DOUBLE_EQ(OCRFromCPT(clay, 5), 1.0);
}

// ---------------------------------------------------------------------------
// Strength correlations
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, FrictionAngleFromBlowCount) {
    const struct { uint8_t cons; double n, phi; } cases[] = {
        {0, 0, 25}, {1, 0, 27}, {2, 0, 29},
        {0, 1, 25},                          // 21.796 below the lower limit
        {0, 20, 33.23241},                   // 21.796 x 20^0.1408
        {2, 10, 35.20089},                   // 26.531 x 10^0.1228
        {1, 200, 45},                        // 48.14 -> upper limit
        {0, 500, 43}, {2, 500, 47},
        {7, 20, 33.23241},                   // another conservatism counts as conservative
    };
    for (const auto& c : cases) EXPECT_NEAR(FrictionAngleFromSPT(c.cons, c.n), c.phi, 1e-5) << c.n;
}

// Cone layer: total / effective mid-depth overburden 100 / 60 kPa (u0 = 40).
TLayer ConeLayer(TMaterial m, double qc, double u) {
    TLayer l = MakeLayer(0, 10, m);
    l.TotalAverageOverburden = 100;
    l.AverageOverburden = 60;
    l.CPTTipAvailable = true;
    l.CPTTip = qc;
    l.CPTTipWaterAvailable = true;
    l.CPTTipWater = u;
    return l;
}

TEST_F(GlobalsSoilTest, FrictionAngleFromCone) {
    SetProfile({});
    // qc 10000, u 50: qt = 10010, Bq = 10 / 9910 < 0.1:
    // 17.6 + 11 log10((10000 / 101.325) / sqrt(60 / 101.325)) = 40.78873.
    EXPECT_NEAR(FrictionAngleFromCPT(1, ConeLayer(TMaterial::Sand, 10000, 50)), 40.78873, 1e-5);
    // qc 1000, u 400: qt = 1080, Bq = 360 / 980, Qt = 980 / 60:
    // 29.5 Bq^0.121 (0.256 + 0.336 Bq + log10 Qt) = 41.61756.
    EXPECT_NEAR(FrictionAngleFromCPT(0, ConeLayer(TMaterial::Clay, 1000, 400)), 41.61756, 1e-5);
    // Never above 45: qc 100000 gives 51.8.
    EXPECT_DOUBLE_EQ(FrictionAngleFromCPT(2, ConeLayer(TMaterial::Sand, 100000, 0)), 45.0);

    // qt not above the total overburden: the SPT estimate instead (N1,60 20 -> 33.23241; none -> 25).
    TLayer weak = ConeLayer(TMaterial::Sand, 90, 0);
    EXPECT_FALSE(CPTFrictionAngleApplies(weak));
    EXPECT_DOUBLE_EQ(FrictionAngleFromCPT(0, weak), 25.0);
    weak.SPTN1_60 = 20;
    EXPECT_NEAR(FrictionAngleFromCPT(0, weak), 33.23241, 1e-5);
    // No effective overburden: no cone angle either.
    TLayer surface = ConeLayer(TMaterial::Sand, 10000, 0);
    surface.AverageOverburden = 0;
    surface.TotalAverageOverburden = 0;
    EXPECT_DOUBLE_EQ(FrictionAngleFromCPT(1, surface), 27.0);
}

TEST_F(GlobalsSoilTest, FrictionAngleFromConeRecomputesTheProfileButUsesTheLayerAsPassed) {
    TLayer sand = ConeLayer(TMaterial::Sand, 10000, 50);
    sand.UnitWeight = 20;
    sand.TotalUnitWeight = 20;
    SetProfile({sand});  // recomputed overburdens: 100 / 100 at mid-depth 5
    const double phi = FrictionAngleFromCPT(1, Layers[1]);
    EXPECT_NEAR(phi, 40.78873, 1e-5);                  // from 100 / 60 as passed
    EXPECT_DOUBLE_EQ(Layers[1].AverageOverburden, 100);  // the profile was recomputed
}

TEST_F(GlobalsSoilTest, CohesionFromBlowCount) {
    UnitSystem = 0;
    EXPECT_DOUBLE_EQ(CohesionFromSPT(0, 0), 9.5941);
    EXPECT_DOUBLE_EQ(CohesionFromSPT(1, 0), 59.228);
    // 0.8783 x 4 + 79.663 x 16 + 59.228 = 1337.3492
    EXPECT_NEAR(CohesionFromSPT(1, 16), 1337.3492, 1e-9);
    // 1.2105 x 3 + 103.71 x 9 + 108.86 = 3.6315 + 933.39 + 108.86 = 1045.8815
    EXPECT_NEAR(CohesionFromSPT(2, 9), 1045.8815, 1e-9);
    UnitSystem = 1;
    // 0.05796 x 3 + 4.965632 x 9 + 5.212283 = 50.076851
    EXPECT_NEAR(CohesionFromSPT(2, 9), 50.076851, 1e-9);
    // 0.02615 x 2 + 2.662881 x 4 + 0.459368 = 0.0523 + 10.651524 + 0.459368 = 11.163192
    EXPECT_NEAR(CohesionFromSPT(0, 4), 11.163192, 1e-9);
    EXPECT_DOUBLE_EQ(CohesionFromSPT(1, 0), 2.835825);
}

TEST_F(GlobalsSoilTest, CohesionFromCone) {
    // qt = 1000 + 400 x 0.2 = 1080; (1080 - 100) / Nkt.
    const TLayer clay = ConeLayer(TMaterial::Clay, 1000, 400);
    EXPECT_NEAR(CohesionFromCPT(0, clay), 980 / 32.1, 1e-12);
    EXPECT_NEAR(CohesionFromCPT(1, clay), 980 / 23.3, 1e-12);
    EXPECT_NEAR(CohesionFromCPT(2, clay), 980 / 11.9, 1e-12);
    // A pore pressure without its flag is not used: (1000 - 100) / 23.3.
    TLayer noU = clay;
    noU.CPTTipWaterAvailable = false;
    EXPECT_NEAR(CohesionFromCPT(1, noU), 900 / 23.3, 1e-12);
    // qt not above the total overburden: 0, never negative.
    EXPECT_DOUBLE_EQ(CohesionFromCPT(1, ConeLayer(TMaterial::Clay, 60, 0)), 0.0);
    EXPECT_DOUBLE_EQ(CohesionFromCPT(1, ConeLayer(TMaterial::Clay, 100, 0)), 0.0);
}

TEST_F(GlobalsSoilTest, CohesionFromPlasticityIndex) {
    TLayer clay = MakeLayer(0, 10, TMaterial::Clay);
    clay.UnitWeight = 8;
    clay.PIAvailable = true;
    clay.PlasticityIndex = 20;
    SetProfile({clay});
    // (0.11 + 0.0037 x 20) x sigma'(5) = 0.184 x 40 = 7.36; x 0.9, 1.0, 1.05.
    EXPECT_NEAR(CohesionFactorFromPI(0, clay), 6.624, 1e-12);
    EXPECT_NEAR(CohesionFactorFromPI(1, clay), 7.36, 1e-12);
    EXPECT_NEAR(CohesionFactorFromPI(2, clay), 7.728, 1e-12);
    // Ratio at OCR 2: -0.0355 x 4 + 0.8449 x 2 = 1.5478.
    EXPECT_NEAR(UndrainedStrengthRatioFromPI(2), 1.5478, 1e-12);
    clay.OCR = 2;
    ComputeLayerStrength(1, 0, 2, clay);
    EXPECT_NEAR(clay.cohesion, 7.36 * 1.5478, 1e-12);
    EXPECT_DOUBLE_EQ(clay.FrictionAngle, 0);
}

TLayer IndexClay(double ll, double pi, double w) {
    TLayer l = MakeLayer(0, 4, TMaterial::Clay);
    l.LLAvailable = true; l.LiquidLimit = ll;
    l.PIAvailable = true; l.PlasticityIndex = pi;
    l.WaterContentAvailable = true; l.WaterContent = w;
    return l;
}

TEST_F(GlobalsSoilTest, LiquidityIndex) {
    // LL 40, PI 30: PL = 10; w 25: ln(2.5) / ln(4) = 0.660964.
    EXPECT_NEAR(LiquidityIndexOfLayer(IndexClay(40, 30, 25)), 0.660964, 1e-6);
    // LL 30, PI 28: PL = max(2, 5) = 5; w 10: ln 2 / ln 6 = 0.386853.
    EXPECT_NEAR(LiquidityIndexOfLayer(IndexClay(30, 28, 10)), 0.386853, 1e-6);
    EXPECT_DOUBLE_EQ(LiquidityIndexOfLayer(IndexClay(40, 45, 25)), -2000);
    TLayer noLL = IndexClay(40, 30, 25);
    noLL.LLAvailable = false;
    EXPECT_DOUBLE_EQ(LiquidityIndexOfLayer(noLL), -1e6);
    TLayer noPI = IndexClay(40, 30, 25);
    noPI.PIAvailable = false;
    EXPECT_DOUBLE_EQ(LiquidityIndexOfLayer(noPI), -1e6);
    TLayer noW = IndexClay(40, 30, 25);
    noW.WaterContentAvailable = false;
    EXPECT_DOUBLE_EQ(LiquidityIndexOfLayer(noW), -1e6);
    // Non-plastic (PI 0): PL = LL, ln(LL / PL) = 0 -> -1e6 instead of a division by zero.
    EXPECT_DOUBLE_EQ(LiquidityIndexOfLayer(IndexClay(40, 0, 25)), -1e6);
    // No water (w 0): the logarithm fails -> -1e6.
    EXPECT_DOUBLE_EQ(LiquidityIndexOfLayer(IndexClay(40, 30, 0)), -1e6);
}

TEST_F(GlobalsSoilTest, CohesionFromIndexProperties) {
    // LI 0.660964: 1.7 x 83.5^(1 - LI) = 7.620259 kPa.
    EXPECT_NEAR(CohesionFromIndexProperties(IndexClay(40, 30, 25)), 7.620259, 1e-6);
    UnitSystem = 0;  // x 20.885434273034566 psf per kPa
    EXPECT_NEAR(CohesionFromIndexProperties(IndexClay(40, 30, 25)), 7.620259 * 20.885434273034566, 1e-4);
    UnitSystem = 1;
    // w 5 below LL - PI = 10 is raised to 10: LI 0, 1.7 x 83.5 = 141.95.
    EXPECT_NEAR(CohesionFromIndexProperties(IndexClay(40, 30, 5)), 141.95, 1e-9);
    EXPECT_DOUBLE_EQ(CohesionFromIndexProperties(IndexClay(40, 0, 25)), 0.0);
    EXPECT_DOUBLE_EQ(CohesionFromIndexProperties(IndexClay(40, 45, 25)), 0.0);
}

// The plastic limit is one for the liquidity index and the cohesion from it:
// LL - PI, at least 5 %. A water content below it is taken at it (LI 0, the
// end of the correlation: 1.7 x 83.5 = 141.95 kPa), whatever the limits; a
// liquid limit at or below that plastic limit leaves no liquidity index (0).
TEST_F(GlobalsSoilTest, IndexPropertiesAtTheEdgesOfTheirRanges) {
    struct Case {
        double ll, pi, w;
        double pl;        // the plastic limit both take
        bool held;        // the water content is taken at the plastic limit
        double cohesion;  // kPa
    } const cases[] = {
        // The limits typed on the page: PI = LL, a water content near 0.
        {5.1, 5.1, 0.3, 5.0, true, 141.95},
        {5.05, 5.05, 1, 5.0, true, 141.95},
        {24, 24, 1e-100, 5.0, true, 141.95},
        {24, 24, 1.5e-322, 5.0, true, 141.95},
        // LL - PI = 1 below 5: the plastic limit is 5 for both.
        {5.01, 4.01, 1, 5.0, true, 141.95},
        // w 0 is taken at the plastic limit too.
        {40, 30, 0, 10.0, true, 141.95},
        // At the plastic limit and at the liquid limit: 141.95 and 1.7 kPa.
        {40, 30, 10, 10.0, false, 141.95},
        {40, 30, 40, 10.0, false, 1.7},
        // LL 5.1, PI 5.1, w 2000 (the top of its range): LI = ln 400 / ln 1.02
        // = 302.6, 1.7 x 83.5^-301.6: no strength left (it underflows).
        {5.1, 5.1, 2000, 5.0, false, 0.0},
        // A liquid limit of 5 or less: no plasticity, no liquidity index.
        {5.0, 5.0, 1, 5.0, false, 0.0},
        {4.9, 1, 2000, 5.0, false, 0.0},
    };
    UnitSystem = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LL " << c.ll << " PI " << c.pi << " w " << c.w);
        const TLayer l = IndexClay(c.ll, c.pi, c.w);
        EXPECT_DOUBLE_EQ(PlasticLimitOfLayer(l), c.pl);
        EXPECT_EQ(LiquidityIndexHeldAtZero(l), c.held);
        double cohesion = -1;
        ASSERT_NO_THROW(cohesion = CohesionFromIndexProperties(l));
        EXPECT_NEAR(cohesion, c.cohesion, 1e-9 * std::max(1.0, c.cohesion));
        // The cohesion of a layer under "Use LI data" is the same.
        TLayer undrained = l;
        undrained.Drained = false;
        SetProfile({undrained});
        ASSERT_NO_THROW(ComputeLayerStrength(1, 0, 3, undrained));
        EXPECT_NEAR(undrained.cohesion, c.cohesion, 1e-9 * std::max(1.0, c.cohesion));
    }
}

TEST_F(GlobalsSoilTest, LayerStrengthBySource) {
    SetProfile({});
    TLayer sand = ConeLayer(TMaterial::Sand, 10000, 50);
    sand.Drained = true;
    sand.SPTN1_60 = 20;
    sand.cohesion = 5;
    TLayer s = sand;
    ComputeLayerStrength(0, 0, 0, s);  // SPT
    EXPECT_NEAR(s.FrictionAngle, 33.23241, 1e-5);
    EXPECT_NEAR(s.ClayDrainedFrictionAngle, 33.23241, 1e-5);
    EXPECT_DOUBLE_EQ(s.cohesion, 0);
    s = sand;
    ComputeLayerStrength(1, 1, 0, s);  // CPT
    EXPECT_NEAR(s.FrictionAngle, 40.78873, 1e-5);
    s = sand;
    s.CPTTipAvailable = false;
    ComputeLayerStrength(0, 1, 0, s);  // CPT without a tip: SPT
    EXPECT_NEAR(s.FrictionAngle, 33.23241, 1e-5);
    s = sand;
    s.FrictionAngle = 31;
    ComputeLayerStrength(0, 2, 0, s);  // input data: unchanged
    EXPECT_EQ(s, [&] { TLayer t = sand; t.FrictionAngle = 31; return t; }());

    TLayer clay = ConeLayer(TMaterial::Clay, 1000, 400);
    clay.SPTN_60 = 4;
    clay.FrictionAngle = 12;
    TLayer c = clay;
    ComputeLayerStrength(0, 0, 0, c);  // SPT: 0.02615 x 2 + 2.662881 x 4 + 0.459368
    EXPECT_NEAR(c.cohesion, 11.163192, 1e-9);
    EXPECT_DOUBLE_EQ(c.FrictionAngle, 12);
    c = clay;
    ComputeLayerStrength(1, 0, 1, c);  // CPT
    EXPECT_NEAR(c.cohesion, 980 / 23.3, 1e-12);
    EXPECT_DOUBLE_EQ(c.FrictionAngle, 0);
    c = IndexClay(40, 30, 25);
    ComputeLayerStrength(1, 0, 3, c);  // LI
    EXPECT_NEAR(c.cohesion, 7.620259, 1e-6);
    c = clay;
    ComputeLayerStrength(1, 0, 4, c);  // input data
    EXPECT_EQ(c, clay);
}

// ---------------------------------------------------------------------------
// The strength page's sequence on a mixed profile gives finite values
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, StrengthSequenceOnAMixedProfileStaysFinite) {
    for (uint8_t system : {uint8_t(0), uint8_t(1)}) {
        SetGlobalsToLoadValues();
        UnitSystem = system;
        TLayer sand = MakeLayer(0, 3, TMaterial::Sand);
        sand.SPTDataAvailable = true; sand.SPTBlowCount = 12; sand.Drained = true;
        sand.USCSClassification = "SP";
        TLayer clay = MakeLayer(3, 7, TMaterial::Clay);
        clay.PIAvailable = true; clay.PlasticityIndex = 0;  // non-plastic typing
        clay.LLAvailable = true; clay.LiquidLimit = 30;
        clay.WaterContentAvailable = true; clay.WaterContent = 25;
        TLayer organic = MakeLayer(7, 9, TMaterial::Organic);
        TLayer silt = MakeLayer(9, 30, TMaterial::Silt);
        silt.CPTTipAvailable = true; silt.CPTTip = 1.0;  // far below the overburden
        SetProfile({sand, clay, organic, silt});
        SetWaterTable(2);
        for (int pass = 0; pass < 4; ++pass) {
            SetDefaultDryUnitWeights();
            ComputeLayerUnitWeights();
            ComputeLayerOverburdens();
            for (int i = 1; i <= LayerCount; ++i) {
                TLayer& l = Layers[i];
                l.UnitWeight = l.SPTDataAvailable ? EstimateUnitWeightBySPT(l) : EstimateUnitWeightByUSCS(l);
                l.TotalUnitWeight = l.UnitWeight + (l.AverageDepth > WaterTableDepth ? WaterUnitWeight() : 0);
            }
            ComputeLayerOverburdens();
            ComputeCorrectedBlowCounts();
        }
        for (uint8_t fines = 0; fines <= 3; ++fines) {
            for (int i = 1; i <= LayerCount; ++i) {
                TLayer& l = Layers[i];
                ComputeLayerStrength(1, 1, fines, l);
                EXPECT_TRUE(std::isfinite(l.cohesion) && l.cohesion >= 0) << i;
                EXPECT_TRUE(std::isfinite(l.FrictionAngle)) << i;
                l.OCR = l.CPTTipAvailable ? OCRFromCPT(l, l.AverageDepth) : OCRFromSPT(l, l.AverageDepth);
                EXPECT_TRUE(std::isfinite(CompressionIndexEstimate(l)));
                EXPECT_TRUE(std::isfinite(RecompressionIndexEstimate(l)));
            }
        }
        EXPECT_DOUBLE_EQ(OCRFromCPT(Layers[4], Layers[4].AverageDepth), 1.0);  // tip below the overburden
        FitOCRProfile();
        for (int i = 1; i <= LayerCount; ++i) {
            EXPECT_GT(Layers[i].UnitWeight, 0.0) << i;
            EXPECT_TRUE(std::isfinite(Layers[i].OCR)) << i;
        }
    }
}

// ---------------------------------------------------------------------------
// SPT correction factors and corrected blow counts
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, SPTEquipmentFactors) {
    EXPECT_DOUBLE_EQ(SPTEnergyCorrection(0, 72), 1.2);
    EXPECT_DOUBLE_EQ(SPTEnergyCorrection(2, 72), 1.2);
    EXPECT_DOUBLE_EQ(SPTEnergyCorrection(0, 0), 0.75);
    EXPECT_DOUBLE_EQ(SPTEnergyCorrection(1, 0), 0.95);
    EXPECT_DOUBLE_EQ(SPTEnergyCorrection(2, 0), 1.25);
    EXPECT_DOUBLE_EQ(SPTEnergyCorrection(3, 0), 0.0);
    EXPECT_DOUBLE_EQ(SPTSamplerCorrection(1), 1.2);
    EXPECT_DOUBLE_EQ(SPTSamplerCorrection(0), 1.0);

    struct Case { uint8_t system; double value, cb, cr; } cases[] = {
        // SI: diameters in mm, rod lengths in m
        {1, 100, 1.0, 0.75},   {1, 115, 1.0, 0.75},    {1, 115.0011, 1.05, 0.75},
        {1, 150, 1.05, 0.75},  {1, 150.0002, 1.15, 0.75}, {1, 200, 1.15, 0.75},
        {1, 200.001, 1.0, 0.75},
        // US: diameters in in, rod lengths in ft
        {0, 4.5, 1.0, 0.75},   {0, 4.5002, 1.05, 0.75}, {0, 6.0, 1.05, 0.75},
        {0, 8.0, 1.15, 0.75},  {0, 8.0002, 1.0, 0.75},
    };
    for (const auto& c : cases) {
        UnitSystem = c.system;
        EXPECT_DOUBLE_EQ(SPTBoreholeCorrection(c.value), c.cb) << c.value;
    }
    struct Rod { uint8_t system; double length, cr; } rods[] = {
        {1, 4, 0.75}, {1, 4.0002, 0.85}, {1, 6, 0.85}, {1, 10, 0.95}, {1, 10.001, 1.0},
        {0, 13, 0.75}, {0, 13.0002, 0.85}, {0, 20, 0.85}, {0, 33, 0.95}, {0, 33.0002, 1.0},
    };
    for (const auto& r : rods) {
        UnitSystem = r.system;
        EXPECT_DOUBLE_EQ(SPTRodLengthCorrection(r.length), r.cr) << r.length;
    }
}

TEST_F(GlobalsSoilTest, SPTOverburdenFactor) {
    UnitSystem = 0;
    // CN = 0.304733 L^2 - 3.130255 L + 8.012751 with L = log10 s (psf).
    EXPECT_DOUBLE_EQ(SPTOverburdenCorrection(0), SPTOverburdenCorrection(50));  // the floor
    EXPECT_NEAR(SPTOverburdenCorrection(50), 3.574153, 1e-6);
    EXPECT_NEAR(SPTOverburdenCorrection(2000), 1.000300, 1e-6);  // about 1 at 1 tsf
    EXPECT_NEAR(SPTOverburdenCorrection(500), 1.784096, 1e-6);
    // Around 137,000 psf the parabola dips to -0.0258: the factor stays at 0.
    EXPECT_DOUBLE_EQ(SPTOverburdenCorrection(137000), 0.0);
    UnitSystem = 1;
    // SI: 0.304733 x 4 - 2.325855 x 2 + 4.412146 = 0.979368 at 100 kPa.
    EXPECT_NEAR(SPTOverburdenCorrection(100), 0.979368, 1e-9);
    EXPECT_DOUBLE_EQ(SPTOverburdenCorrection(-5), SPTOverburdenCorrection(2.394012944445));
    EXPECT_DOUBLE_EQ(SPTOverburdenCorrection(6550), 0.0);
    for (double s = 1; s < 1e6; s *= 1.3) EXPECT_GE(SPTOverburdenCorrection(s), 0.0) << s;
}

TEST_F(GlobalsSoilTest, CorrectedBlowCountsByDataType) {
    UnitSystem = 0;
    auto spt = [](int n, double avgOverburden) {
        TLayer l = MakeLayer(0, 5, TMaterial::Sand);
        l.SPTDataAvailable = true;
        l.SPTBlowCount = n;
        l.AverageOverburden = avgOverburden;
        l.SPTN = -1;
        l.SPTTermCN = -1;
        return l;
    };
    TLayer noSPT = MakeLayer(5, 6, TMaterial::Sand);
    noSPT.SPTBlowCount = 30;
    noSPT.SPTN_60 = 7;
    SetProfile({spt(10, 500), spt(10, 2000), spt(11, 2000), noSPT});
    // Type 0, all factors 1: N60 = 10; CN(500) = 1.784096 -> N1,60 = round(17.84) = 18.
    SPTDataType = 0;
    ComputeCorrectedBlowCounts();
    EXPECT_EQ(Layers[1].SPTN, 10);
    EXPECT_EQ(Layers[1].SPTN_60, 10);
    EXPECT_NEAR(Layers[1].SPTTermCN, 1.784096, 1e-6);
    EXPECT_EQ(Layers[1].SPTN1_60, 18);
    EXPECT_EQ(Layers[4].SPTN_60, 7);  // no SPT data: unchanged
    // CE 1.25: 12.5 rounds to the even 12; 13.75 to 14; CN(2000) = 1.0003: 12.004 -> 12.
    SPTFactorCE = 1.25;
    ComputeCorrectedBlowCounts();
    EXPECT_EQ(Layers[1].SPTN_60, 12);
    EXPECT_EQ(Layers[2].SPTN_60, 12);
    EXPECT_EQ(Layers[2].SPTN1_60, 12);
    EXPECT_EQ(Layers[3].SPTN_60, 14);
    // 1.25 x 1.05 x 1.2 x 0.75 x 10 = 11.8125 -> 12.
    SPTFactorCB = 1.05; SPTFactorCS = 1.2; SPTFactorCR = 0.75;
    ComputeCorrectedBlowCounts();
    EXPECT_EQ(Layers[1].SPTN_60, 12);
    // Type 1: N60 typed.
    SPTDataType = 1;
    ComputeCorrectedBlowCounts();
    EXPECT_EQ(Layers[1].SPTN, 10);
    EXPECT_EQ(Layers[1].SPTN_60, 10);
    EXPECT_EQ(Layers[1].SPTN1_60, 18);
    // Type 2: N1,60 typed; SPTN and CN left as they are.
    SetProfile({spt(25, 500)});
    SPTDataType = 2;
    ComputeCorrectedBlowCounts();
    EXPECT_EQ(Layers[1].SPTN1_60, 25);
    EXPECT_EQ(Layers[1].SPTN_60, 25);
    EXPECT_EQ(Layers[1].SPTN, -1);
    EXPECT_DOUBLE_EQ(Layers[1].SPTTermCN, -1);
    // Outside the integer range.
    SetProfile({spt(2000000000, 500)});
    SPTDataType = 0;
    SPTFactorCE = 2; SPTFactorCB = 1; SPTFactorCS = 1; SPTFactorCR = 1;
    ExpectProgramError([] { ComputeCorrectedBlowCounts(); },
                       "A CORRECTED SPT BLOW COUNT IS OUTSIDE THE INTEGER RANGE");
}

// ---------------------------------------------------------------------------
// CPT soil-behaviour zones
// ---------------------------------------------------------------------------

TEST_F(GlobalsSoilTest, AtmosphericPressureInCPTUnits) {
    const double expected[] = {1.0581094315227508, 2116.22, 14.6959, 0.101325, 101.325};
    for (int u = 0; u < 5; ++u) EXPECT_DOUBLE_EQ(AtmosphericPressureInCPTUnits(u), expected[u]);
    EXPECT_DOUBLE_EQ(AtmosphericPressureInCPTUnits(5), 0.0);
    EXPECT_DOUBLE_EQ(AtmosphericPressureInCPTUnits(-1), 0.0);
    // 2116.22 psf / 2000 = 1.05811 tsf; / 144 = 14.6960 psi.
    EXPECT_NEAR(AtmosphericPressureInCPTUnits(0), 2116.22 / 2000, 1e-6);
    EXPECT_NEAR(AtmosphericPressureInCPTUnits(2), 2116.22 / 144, 1e-4);
}

TEST_F(GlobalsSoilTest, ZoneBoundaries) {
    using B = double (*)(double);
    const B boundaries[] = {SBTBoundary1, SBTBoundary2, SBTBoundary3, SBTBoundary4,
                            SBTBoundary5, SBTBoundary6, SBTBoundary7, SBTBoundary8};
    // At X = 1 (L = 0) each boundary is 10^c0.
    const double c0[] = {0.416, 0.0078648776, 0.7350026996, 1.188106936, 1.814027607,
                         2.941634552, 3.452638034, 23.17254313};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(boundaries[k](1.0) / std::pow(10.0, c0[k]), 1.0, 1e-12) << k + 1;
        // The friction ratio is limited to 0.1..10.
        EXPECT_DOUBLE_EQ(boundaries[k](0.05), boundaries[k](0.1)) << k + 1;
        EXPECT_DOUBLE_EQ(boundaries[k](20), boundaries[k](10)) << k + 1;
        EXPECT_DOUBLE_EQ(boundaries[k](std::nan("")), -1.0) << k + 1;
    }
    // At X = 5 (L = 0.69897): B7 = 10^1.895157 = 78.555, B8 = 10^3.0000 = 1000.0.
    EXPECT_NEAR(SBTBoundary7(5), 78.55507, 1e-4);
    EXPECT_NEAR(SBTBoundary8(5), 1000.0, 1e-3);
}

TEST_F(GlobalsSoilTest, ZonesOnBothSidesOfTheirBorders) {
    const double below = 1 - 1e-6, above = 1 + 1e-6;
    // X = 1: B1 2.6062, B3 5.4325, B4 15.421, B5 65.167, B6 874.25, B7 2835.6.
    EXPECT_EQ(SoilBehaviourTypeZone(1, 2.5), 1);
    EXPECT_EQ(SoilBehaviourTypeZone(1, SBTBoundary1(1) * below), 1);
    EXPECT_EQ(SoilBehaviourTypeZone(1, SBTBoundary1(1) * above), 3);
    EXPECT_EQ(SoilBehaviourTypeZone(1, SBTBoundary3(1) * below), 3);
    EXPECT_EQ(SoilBehaviourTypeZone(1, SBTBoundary3(1) * above), 4);
    EXPECT_EQ(SoilBehaviourTypeZone(1, SBTBoundary4(1) * above), 5);
    EXPECT_EQ(SoilBehaviourTypeZone(1, 16), 5);
    EXPECT_EQ(SoilBehaviourTypeZone(1, SBTBoundary5(1) * above), 6);
    EXPECT_EQ(SoilBehaviourTypeZone(1, SBTBoundary6(1) * below), 6);
    EXPECT_EQ(SoilBehaviourTypeZone(1, SBTBoundary6(1) * above), 7);
    EXPECT_EQ(SoilBehaviourTypeZone(1, 900), 7);
    // X = 2: B2 = 10^-0.111328 = 0.7739; zone 1 needs X < 1.8.
    EXPECT_EQ(SoilBehaviourTypeZone(2, SBTBoundary2(2) * below), 2);
    EXPECT_EQ(SoilBehaviourTypeZone(2, SBTBoundary2(2) * above), 3);
    EXPECT_EQ(SoilBehaviourTypeZone(1.7, 0.5), 1);  // both 1 and 2 hold: the first wins
    // The friction-ratio limits of the rules. Zone 3 needs X > 0.7: Q 4.5 lies
    // between B1 and B3 at 0.7 (4.104, 4.810) and at 0.75 (3.785, 4.881).
    EXPECT_EQ(SoilBehaviourTypeZone(0.7, 4.5), 4);
    EXPECT_EQ(SoilBehaviourTypeZone(0.75, 4.5), 3);
    // Zone 4 needs X > 0.3: at 0.35 Q 8 lies between B1 7.653 and B4 8.632.
    EXPECT_EQ(SoilBehaviourTypeZone(0.35, 8), 4);
    // Zone 7 needs X < 1.1: Q 1500 between B6 and B7 (1011 / 2126 at 1.09,
    // 1027 / 2063 at 1.1) is zone 7 at 1.09 and no zone at 1.1.
    EXPECT_EQ(SoilBehaviourTypeZone(1.09, 1500), 7);
    EXPECT_EQ(SoilBehaviourTypeZone(1.1, 1500), 0);
    // X = 5: B7 78.555 < B6 35100, B8 1000.0: above B7 zone 9 below B8, zone 8 above it.
    EXPECT_EQ(SoilBehaviourTypeZone(5, SBTBoundary7(5) * below), 4);  // B3 39.1, B4 > B7
    EXPECT_EQ(SoilBehaviourTypeZone(5, 100), 9);
    EXPECT_EQ(SoilBehaviourTypeZone(5, SBTBoundary8(5) * below), 9);
    EXPECT_EQ(SoilBehaviourTypeZone(5, SBTBoundary8(5) * above), 8);
    EXPECT_EQ(SoilBehaviourTypeZone(5, 2000), 8);
    // Exactly on boundary 8 with Q >= B7: no zone.
    EXPECT_EQ(SoilBehaviourTypeZone(5, SBTBoundary8(5)), 0);
}

// The profile forms read the layers, water table and unit system of the record
// they are given and leave the program's profile as it was. The program holds
// a US profile without a water table; the record an SI one:
// 0-2 m sand 18 / 18 kN/m^3, 2-6 m sand 9 / 18.81 kN/m^3, water at 2 m.
TEST_F(GlobalsSoilTest, ProfileFormsReadTheRecordTheyAreGiven) {
    UnitSystem = 0;
    TLayer us = MakeLayer(0, 50, TMaterial::Clay);
    us.UnitWeight = us.TotalUnitWeight = 120;
    SetProfile({us});
    WaterTableDefined = false;
    const std::vector<TLayer> programLayers = Layers;

    TSoilProfile p;
    TLayer top = MakeLayer(0, 2, TMaterial::Sand), bottom = MakeLayer(2, 6, TMaterial::Sand);
    top.UnitWeight = top.TotalUnitWeight = 18;
    bottom.UnitWeight = 9;
    bottom.TotalUnitWeight = 18.81;
    p.Layers = {TLayer{}, top, bottom};
    p.LayerCount = 2;
    p.WaterTableDefined = true;
    p.WaterTableDepth = 2;
    p.UnitSystem = 1;

    TLayer dry = MakeLayer(2, 6, TMaterial::Sand);
    dry.DryUnitWeight = 15;
    struct Case { const char* what; double got, expected; } cases[] = {
        // 2 x 18 + 1 x 9 = 45; total 2 x 18 + 1 x 18.81 = 54.81.
        {"effective stress at 3 m", EffectiveStressAtDepth(p, 3), 45},
        {"total stress at 3 m", TotalStressAtDepth(p, 3), 54.81},
        {"layer at 3 m", static_cast<double>(LayerIndexAtDepth(p, 3)), 2},
        // (1 x 18 + 1 x 9) / 2.
        {"mean unit weight 1-3 m", AverageUnitWeight(p, 1, 3), 13.5},
        // Layer 2-6 m, water at 2 m: wholly below.
        {"share below water", FractionBelowWaterTable(p, dry), 1},
        // 9.81 x 2.65 / 15 - 1 (SI water).
        {"void ratio", InitialVoidRatio(p, dry), 9.81 * 2.65 / 15 - 1},
        // SI average row at N = 0: c = 2.835825.
        {"cohesion from SPT", CohesionFromSPT(p, 1, 0), 2.835825},
        {"overburden factor floor", SPTOverburdenCorrection(p, 0),
         0.304733 * std::pow(std::log10(2.394012944445), 2) - 2.325855 * std::log10(2.394012944445) + 4.412146},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-9) << c.what;

    TSoilProfile withCounts = p;
    withCounts.Layers[2].SPTDataAvailable = true;
    withCounts.Layers[2].SPTBlowCount = 17;
    ComputeLayerOverburdens(withCounts);
    ComputeCorrectedBlowCounts(withCounts, TSPTCorrection{2});
    // Overburden at mid-depth of layer 2: 2 x 18 + 2 x 9 = 54.
    EXPECT_NEAR(withCounts.Layers[2].AverageOverburden, 54, 1e-12);
    EXPECT_EQ(withCounts.Layers[2].SPTN1_60, 17);
    EXPECT_EQ(UnitSystem, 0);
    EXPECT_FALSE(WaterTableDefined);
    ASSERT_EQ(Layers.size(), programLayers.size());
    EXPECT_EQ(Layers[1].AverageOverburden, programLayers[1].AverageOverburden);
    EXPECT_EQ(Layers[1].UnitWeight, programLayers[1].UnitWeight);
}

TEST_F(GlobalsSoilTest, SeparatingCurve) {
    // Rf 1: 10^1.44112764 = 27.6139; Rf 10: 10^1.27104448 = 18.6657.
    EXPECT_TRUE(IsAboveSBTBoundary(1, 28));
    EXPECT_FALSE(IsAboveSBTBoundary(1, 27.6));
    EXPECT_TRUE(IsAboveSBTBoundary(10, 18.7));
    EXPECT_FALSE(IsAboveSBTBoundary(10, 18.6));
    EXPECT_FALSE(IsAboveSBTBoundary(0, 1e9));   // no friction ratio, no curve
    EXPECT_FALSE(IsAboveSBTBoundary(-1, 1e9));
    EXPECT_FALSE(IsAboveSBTBoundary(1e30, 1e300));  // curve beyond every number
}

}  // namespace
