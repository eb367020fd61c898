// The strength parameters of the layer table and the compatibility rule,
// against hand calculations. US customary units: water 62.4 pcf.
#include "model/StrengthParameters.h"

#include "model/GlobalsSoil.h"
#include "model/ProgramError.h"
#include "model/StrengthRefresh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TLayer MakeLayer(double start, double end, TMaterial material) {
    TLayer l;
    l.StartDepth = start;
    l.EndDepth = end;
    l.AverageDepth = (start + end) / 2;
    l.Length = end - start;
    l.MaterialType = material;
    l.MaterialIndex = 1;
    l.Drained = IsGranular(material);
    l.bLayerDefined = true;
    return l;
}

void SetProfile(const std::vector<TLayer>& layers) {
    Layers.assign(1, TLayer{});
    Layers.insert(Layers.end(), layers.begin(), layers.end());
    LayerCount = static_cast<int32_t>(layers.size());
}

TLayer Typed(TLayer l, double dryUnitWeight, double waterContent) {
    l.DryUnitWeightAvailable = true;
    l.DryUnitWeight = dryUnitWeight;
    l.WaterContentAvailable = true;
    l.WaterContent = waterContent;
    return l;
}

// Sand 0-10 ft (100 pcf dry, 20 %) over clay 10-20 ft (90 pcf dry, 30 %),
// water table at 5 ft.
void SandOverClay() {
    SetProfile({Typed(MakeLayer(0, 10, TMaterial::Sand), 100, 20), Typed(MakeLayer(10, 20, TMaterial::Clay), 90, 30)});
    WaterTableDefined = true;
    WaterTableDepth = 5;
}

class StrengthParametersTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        UnitSystem = 0;
    }
    void TearDown() override { SetGlobalsToLoadValues(); }
};

}  // namespace

TEST_F(StrengthParametersTest, GravelAndSandAreTheGranularMaterials) {
    const std::pair<TMaterial, bool> cases[] = {{TMaterial::Gravel, true}, {TMaterial::Sand, true},
                                                {TMaterial::Silt, false},  {TMaterial::Clay, false},
                                                {TMaterial::Organic, false}};
    for (const auto& [material, granular] : cases) {
        EXPECT_EQ(IsGranular(material), granular) << static_cast<int>(material);
        EXPECT_EQ(IsGranular(MakeLayer(0, 1, material)), granular) << static_cast<int>(material);
    }
}

TEST_F(StrengthParametersTest, FractionBelowTheWaterTable) {
    struct Case {
        double Start, End, Water;
        bool Defined;
        double Fraction;
    };
    const Case cases[] = {
        {2, 6, 3, true, 0.75},   // (6 - 3) / 4
        {2, 6, 2, true, 1.0},    // the top at the water table
        {2, 6, 1, true, 1.0},    // wholly below
        {2, 6, 6, true, 0.0},    // the bottom at the water table
        {2, 6, 9, true, 0.0},    // wholly above
        {2, 6, 3, false, 0.0},   // no water table
        {4, 4, 3, true, 1.0},    // no thickness, mid-depth 4 below the water at 3
        {4, 4, 4, true, 0.0},    // no thickness, mid-depth at the water table
    };
    for (const Case& k : cases) {
        WaterTableDefined = k.Defined;
        WaterTableDepth = k.Water;
        EXPECT_DOUBLE_EQ(FractionBelowWaterTable(MakeLayer(k.Start, k.End, TMaterial::Sand)), k.Fraction)
            << k.Start << "-" << k.End << " water " << k.Water;
    }
}

TEST_F(StrengthParametersTest, UnitWeightsAndOverburdensOfTypedDryUnitWeights) {
    SandOverClay();
    const std::vector<TLayerWeightRow> rows = ComputeLayerWeightsAndBlowCounts(false);
    ASSERT_EQ(rows.size(), 3u);
    // Sand, half below the water: moist 1.2 x 100 = 120 pcf; effective
    // (120 - 62.4) x 0.5 + 120 x 0.5 = 88.8 pcf; total 88.8 + 62.4 x 0.5 = 120.
    EXPECT_NEAR(rows[1].UnitWeight, 88.8, 1e-9);
    EXPECT_NEAR(Layers[1].TotalUnitWeight, 120.0, 1e-9);
    // Clay, below the water: moist 1.3 x 90 = 117, effective 54.6, total 117.
    EXPECT_NEAR(rows[2].UnitWeight, 54.6, 1e-9);
    EXPECT_NEAR(Layers[2].TotalUnitWeight, 117.0, 1e-9);
    // Mid-depth overburdens: 5 x 88.8 = 444; 10 x 88.8 + 5 x 54.6 = 1161 psf.
    EXPECT_NEAR(rows[1].AverageOverburden, 444.0, 1e-9);
    EXPECT_NEAR(rows[2].AverageOverburden, 1161.0, 1e-9);
    EXPECT_DOUBLE_EQ(rows[2].UnitWeight, Layers[2].UnitWeight);
    // No blow counts.
    EXPECT_EQ(rows[1].SPTN_60, 0);
    EXPECT_EQ(rows[2].SPTN1_60, 0);
}

TEST_F(StrengthParametersTest, StrengthsByTheChosenSources) {
    SandOverClay();
    ComputeLayerWeightsAndBlowCounts(false);
    GranularConservatism = FinesConservatism = 1;  // average
    const std::vector<TLayerStrengthRow> rows = ComputeLayerStrengthParameters(StrengthChoicesInForce(false, false, false));
    ASSERT_EQ(rows.size(), 3u);
    // Sand without blow count: 24.187 x 0^0.1299 = 0, raised to the average
    // floor of 27 degrees; no cohesion; dilatancy 27 - 30 raised to 0.
    ASSERT_TRUE(rows[1].FrictionAngle && rows[1].Cohesion);
    EXPECT_DOUBLE_EQ(*rows[1].FrictionAngle, 27.0);
    EXPECT_DOUBLE_EQ(*rows[1].Cohesion, 0.0);
    EXPECT_DOUBLE_EQ(Layers[1].DilatationAngle, 0.0);
    EXPECT_TRUE(rows[1].NoCompressibility);
    EXPECT_FALSE(rows[1].OCR || rows[1].Cc || rows[1].Cr);
    // Clay without blow count: 0.8783 sqrt(0) + 79.663 x 0 + 59.228 = 59.228 psf,
    // no friction angle, OCR 1 (no cone, no blows) and the indices it shows.
    ASSERT_TRUE(rows[2].Cohesion && rows[2].FrictionAngle && rows[2].OCR && rows[2].Cc && rows[2].Cr);
    EXPECT_DOUBLE_EQ(*rows[2].Cohesion, 59.228);
    EXPECT_DOUBLE_EQ(Layers[2].cohesion, 59.228);
    EXPECT_DOUBLE_EQ(*rows[2].FrictionAngle, 0.0);
    EXPECT_DOUBLE_EQ(Layers[2].FrictionAngle, 0.0);
    EXPECT_DOUBLE_EQ(*rows[2].OCR, 1.0);
    EXPECT_DOUBLE_EQ(*rows[2].Cc, Layers[2].Cc);
    EXPECT_DOUBLE_EQ(*rows[2].Cr, Layers[2].Cr);
    EXPECT_FALSE(rows[2].NoCompressibility);
}

TEST_F(StrengthParametersTest, TheDilatancyAngleIsPhiLessThirtyUpToFifteen) {
    TLayer sand = MakeLayer(0, 10, TMaterial::Sand);
    sand.SPTDataAvailable = true;
    SetProfile({sand});
    SPTDataType = 2;           // blow counts typed as N1,60
    GranularConservatism = 2;  // aggressive: 26.531 N^0.1228 within 29..47
    struct Case {
        int N;
        double Phi, Dilatancy;
    };
    // 26.531 x 99^0.1228 = 26.531 x 1.75817 = 46.646: dilatancy 16.6 held at 15;
    // 26.531 x 20^0.1228 = 26.531 x 1.44466 = 38.328: dilatancy 8.328;
    // 26.531 x 2^0.1228 = 28.95, raised to 29: dilatancy 0.
    for (const Case& k : {Case{99, 46.646, 15.0}, Case{20, 38.328, 8.328}, Case{2, 29.0, 0.0}}) {
        Layers[1].SPTBlowCount = k.N;
        const std::vector<TLayerWeightRow> weights = ComputeLayerWeightsAndBlowCounts(true);
        ASSERT_EQ(weights[1].SPTN1_60, k.N);
        const std::vector<TLayerStrengthRow> rows =
            ComputeLayerStrengthParameters(StrengthChoicesInForce(true, false, false));
        EXPECT_NEAR(*rows[1].FrictionAngle, k.Phi, 0.001) << k.N;
        EXPECT_NEAR(Layers[1].DilatationAngle, k.Dilatancy, 0.001) << k.N;
    }
}

TEST_F(StrengthParametersTest, StrengthsTypedByHandStayAsTyped) {
    SandOverClay();
    Layers[1].FrictionAngle = 36;
    Layers[2].cohesion = 800;
    Layers[2].OCR = 20;  // beyond the fitted range of 1..12
    Layers[2].Cc = 0.4;
    ManualStrengthInput = true;
    ComputeLayerWeightsAndBlowCounts(false);
    const std::vector<TLayerStrengthRow> rows = ComputeLayerStrengthParameters(StrengthChoicesInForce(false, true, true));
    for (int i : {1, 2}) {
        const TLayerStrengthRow& r = rows[static_cast<std::size_t>(i)];
        EXPECT_FALSE(r.Cohesion || r.FrictionAngle || r.OCR || r.Cc || r.Cr || r.NoCompressibility) << i;
    }
    EXPECT_DOUBLE_EQ(Layers[1].FrictionAngle, 36.0);
    EXPECT_DOUBLE_EQ(Layers[2].cohesion, 800.0);
    EXPECT_DOUBLE_EQ(Layers[2].OCR, 20.0);
    EXPECT_DOUBLE_EQ(Layers[2].Cc, 0.4);
}

TEST_F(StrengthParametersTest, AStraddlingLayerWithoutThicknessIsRefused) {
    // A layer table whose thickness field disagrees with its depths: the
    // share above the water of a crossed layer cannot be formed.
    SandOverClay();
    Layers[1].Length = 0;
    EXPECT_THROW(ComputeLayerWeightsAndBlowCounts(false), EProgramError);
}

// ---------------------------------------------------------------------------
// Compatibility
// ---------------------------------------------------------------------------

namespace {

// A clay with blow count 10 (N60 as typed), PI 20, LL 45 and water content 30
// from 0 to 10 ft, without water table.
TLayer ComparedClay() {
    TLayer c = MakeLayer(0, 10, TMaterial::Clay);
    c.SPTDataAvailable = true;
    c.SPTN_60 = 10;
    c.PIAvailable = true;
    c.PlasticityIndex = 20;
    c.LLAvailable = true;
    c.LiquidLimit = 45;
    c.WaterContentAvailable = true;
    c.WaterContent = 30;
    c.UnitWeight = c.TotalUnitWeight = 110;
    c.OCR = 2;
    return c;
}

}  // namespace

TEST_F(StrengthParametersTest, TheThreeCohesionsOfAFineLayerGiveItsLevel) {
    SetProfile({ComparedClay()});
    ComputeLayerOverburdens();
    Layers[1].cohesion = 123;
    Layers[1].FrictionAngle = 4;
    Layers[1].Drained = true;
    // The three cohesions at average conservatism:
    //   c1 = 0.8783 sqrt(10) + 79.663 x 10 + 59.228 = 858.63 psf,
    //   c2 = (0.11 + 0.0037 x 20) x (5 x 110) x (-0.0355 x 4 + 0.8449 x 2) = 0.184 x 550 x 1.5478 = 156.64 psf,
    //   c3 from the liquidity index of w 30, PL 25, LL 45.
    const double c1 = 0.8783 * std::sqrt(10.0) + 79.663 * 10 + 59.228;
    const double c2 = 0.184 * 550 * (-0.0355 * 4 + 0.8449 * 2);
    EXPECT_NEAR(c1, 858.63, 0.01);
    EXPECT_NEAR(c2, 156.64, 0.01);
    // (c1 + c2) / 2 / sqrt(c1 c2) = 507.6 / 366.7 = 1.38 > 1.16: very weak.
    EXPECT_GT((c1 + c2) * 0.5 / std::sqrt(c1 * c2), 1.16);
    const std::vector<TLayerCompatibility> r = EvaluateLayerCompatibility(1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[1].Compared);
    EXPECT_FALSE(r[1].AtterbergInvalid);
    EXPECT_EQ(Layers[1].CompatibilityLevel, TCompatibilityLevel::CLLow);
    // The layer's own drainage and strengths are left as they were.
    EXPECT_TRUE(Layers[1].Drained);
    EXPECT_DOUBLE_EQ(Layers[1].cohesion, 123.0);
    EXPECT_DOUBLE_EQ(Layers[1].FrictionAngle, 4.0);
}

TEST_F(StrengthParametersTest, LayersThatAreNotCompared) {
    // A zero cohesion (no water content: no liquidity index): not judged, and
    // the verdict of earlier data is not kept.
    TLayer dry = ComparedClay();
    dry.WaterContentAvailable = false;
    dry.CompatibilityLevel = TCompatibilityLevel::CLMedium;
    // PI above LL, both given: invalid.
    TLayer invalid = MakeLayer(10, 20, TMaterial::Clay);
    invalid.PIAvailable = invalid.LLAvailable = true;
    invalid.PlasticityIndex = 50;
    invalid.LiquidLimit = 40;
    // PI above a liquid limit that was never given: not judged.
    TLayer noLL = MakeLayer(20, 30, TMaterial::Silt);
    noLL.PIAvailable = true;
    noLL.PlasticityIndex = 30;
    noLL.CompatibilityLevel = TCompatibilityLevel::CLHigh;
    // An organic layer with every datum is not compared.
    TLayer organic = ComparedClay();
    organic.StartDepth = 30;
    organic.EndDepth = 40;
    organic.MaterialType = TMaterial::Organic;
    SetProfile({dry, invalid, noLL, organic});
    ComputeLayerOverburdens();
    const std::vector<TLayerCompatibility> r = EvaluateLayerCompatibility(4);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_FALSE(r[1].Compared || r[1].AtterbergInvalid);
    EXPECT_EQ(Layers[1].CompatibilityLevel, TCompatibilityLevel::CLHigh);
    EXPECT_FALSE(r[2].Compared);
    EXPECT_TRUE(r[2].AtterbergInvalid);
    EXPECT_EQ(Layers[2].CompatibilityLevel, TCompatibilityLevel::CLInvalid);
    EXPECT_FALSE(r[3].Compared || r[3].AtterbergInvalid);
    EXPECT_EQ(Layers[3].CompatibilityLevel, TCompatibilityLevel::CLHigh);
    EXPECT_FALSE(r[4].Compared || r[4].AtterbergInvalid);
    // Only the layers asked for are judged.
    Layers[2].CompatibilityLevel = TCompatibilityLevel::CLHigh;
    EXPECT_EQ(EvaluateLayerCompatibility(1).size(), 2u);
    EXPECT_EQ(Layers[2].CompatibilityLevel, TCompatibilityLevel::CLHigh);
}

// ---------------------------------------------------------------------------
// The refresh of a soil profile record
// ---------------------------------------------------------------------------

namespace {

// The sand over clay profile as a record, and the program left holding
// another one: a dry gravel layer in SI units, no water table.
TSoilProfile SandOverClayRecordBesideAnotherProfile() {
    SandOverClay();
    const TSoilProfile profile = CurrentSoilProfile();
    SetProfile({Typed(MakeLayer(0, 3, TMaterial::Gravel), 18, 10)});
    Layers[1].UnitWeight = 17.25;
    WaterTableDefined = false;
    WaterTableDepth = 0;
    UnitSystem = 1;
    return profile;
}

void ExpectAnotherProfileUntouched(const std::vector<TLayer>& layersBefore) {
    EXPECT_EQ(Layers, layersBefore);
    EXPECT_EQ(LayerCount, 1);
    EXPECT_FALSE(WaterTableDefined);
    EXPECT_EQ(WaterTableDepth, 0.0);
    EXPECT_EQ(UnitSystem, 1);
}

}  // namespace

TEST_F(StrengthParametersTest, ARefreshWorksOnTheRecordAndLeavesTheProgramsProfile) {
    const TSoilProfile profile = SandOverClayRecordBesideAnotherProfile();
    const std::vector<TLayer> before = Layers;
    const TStrengthRefresh r = RefreshStrengthParameters(profile, StrengthChoicesOf(profile, false, 1, 1));
    ExpectAnotherProfileUntouched(before);

    ASSERT_EQ(r.Layers.size(), 3u);
    ASSERT_EQ(r.Weights.size(), 3u);
    ASSERT_EQ(r.Strengths.size(), 3u);
    // As in place: sand 88.8 pcf effective, clay 54.6 pcf; overburdens 444
    // and 1161 psf; the sand at the average floor of 27 degrees.
    EXPECT_NEAR(r.Weights[1].UnitWeight, 88.8, 1e-9);
    EXPECT_NEAR(r.Layers[1].UnitWeight, 88.8, 1e-9);
    EXPECT_NEAR(r.Weights[2].UnitWeight, 54.6, 1e-9);
    EXPECT_NEAR(r.Weights[1].AverageOverburden, 444.0, 1e-9);
    EXPECT_NEAR(r.Layers[2].AverageOverburden, 1161.0, 1e-9);
    ASSERT_TRUE(r.Strengths[1].FrictionAngle);
    EXPECT_DOUBLE_EQ(*r.Strengths[1].FrictionAngle, 27.0);
    EXPECT_DOUBLE_EQ(r.Layers[1].FrictionAngle, 27.0);
    // The typed inputs of the record as they were.
    EXPECT_EQ(r.Layers[2].DryUnitWeight, 90.0);
    EXPECT_EQ(r.Layers[2].WaterContent, 30.0);
}

TEST_F(StrengthParametersTest, ARefreshGivesWhatTheRulesGiveInPlace) {
    SandOverClay();
    const TSoilProfile profile = CurrentSoilProfile();
    const TStrengthChoices choices = StrengthChoicesOf(profile, true, 2, 0);
    const TStrengthRefresh r = RefreshStrengthParameters(profile, choices);
    EXPECT_EQ(Layers, profile.Layers);
    ComputeLayerWeightsAndBlowCounts(true);
    ComputeLayerStrengthParameters(choices);
    EXPECT_EQ(r.Layers, Layers);
}

// The refresh corrects the blow counts and reads the cone by its choices, not
// by the program's settings. US units, no water table: sand 0-10 ft (dry 100
// pcf, w 10 %: 110 pcf) with N = 10, clay 10-20 ft (dry 90 pcf, w 30 %: 117
// pcf) with qc 20000 psf and u 1000 psf, cohesion from the cone.
TEST_F(StrengthParametersTest, ARefreshFollowsTheSPTCorrectionAndConeOfItsChoices) {
    SPTDataType = 2;  // the program's: blow counts taken as N1,60
    ConeAreaRatio = 0.8;
    TSoilProfile p;
    TLayer sand = Typed(MakeLayer(0, 10, TMaterial::Sand), 100, 10);
    sand.SPTDataAvailable = true;
    sand.SPTBlowCount = 10;
    TLayer clay = Typed(MakeLayer(10, 20, TMaterial::Clay), 90, 30);
    clay.CPTTipAvailable = clay.CPTTipWaterAvailable = true;
    clay.CPTTip = 20000;
    clay.CPTTipWater = 1000;
    p.Layers = {TLayer{}, sand, clay};
    p.LayerCount = 2;
    p.UnitSystem = 0;
    p.FinesStrengthSource = 1;
    TStrengthChoices c = StrengthChoicesOf(p, false, 1, 1);
    c.SPTCorrection = TSPTCorrection{0, 1.5, 1.0, 1.0, 1.0};
    c.ConeAreaRatio = 0.5;
    const TStrengthRefresh r = RefreshStrengthParameters(p, c);
    // N60 = 10 x 1.5 = 15.
    EXPECT_EQ(r.Weights[1].SPTN_60, 15);
    // Total overburden at 15 ft: 10 x 110 + 5 x 117 = 1685 psf; qt = 20000 +
    // 1000 x (1 - 0.5) = 20500; Nkt 23.3 (average).
    ASSERT_TRUE(r.Strengths[2].Cohesion);
    EXPECT_NEAR(*r.Strengths[2].Cohesion, (20500.0 - 1685.0) / 23.3, 1e-9);
    EXPECT_EQ(SPTDataType, 2);
    EXPECT_EQ(ConeAreaRatio, 0.8);
}

TEST_F(StrengthParametersTest, ARefusedRecordLeavesTheProgramsProfile) {
    TSoilProfile profile = SandOverClayRecordBesideAnotherProfile();
    const std::vector<TLayer> before = Layers;
    // The straddling sand without thickness, as above.
    profile.Layers[1].Length = 0;
    EXPECT_THROW(RefreshStrengthParameters(profile, StrengthChoicesOf(profile, false, 1, 1)), EProgramError);
    ExpectAnotherProfileUntouched(before);
}

TEST_F(StrengthParametersTest, TheChoicesOfARecordFollowItsSourcesInForce) {
    struct Case {
        uint8_t Granular, Fines;
        bool Manual;
        bool GranularByInput, FinesByInput;
    };
    const Case cases[] = {
        {0, 0, false, false, false},  // SPT for both
        {1, 3, false, false, false},  // CPT and LI
        {2, 0, false, true, false},   // drained strengths typed
        {0, 4, false, false, true},   // undrained strengths typed
        {1, 1, true, true, true},     // typed by hand: input data for both
    };
    for (const Case& k : cases) {
        TSoilProfile p;
        p.GranularStrengthSource = k.Granular;
        p.FinesStrengthSource = k.Fines;
        p.ManualStrengthInput = k.Manual;
        const TStrengthChoices c = StrengthChoicesOf(p, true, 2, 0);
        EXPECT_EQ(c.GranularByInput, k.GranularByInput) << int(k.Granular) << " " << int(k.Fines) << " " << k.Manual;
        EXPECT_EQ(c.FinesByInput, k.FinesByInput) << int(k.Granular) << " " << int(k.Fines) << " " << k.Manual;
        EXPECT_EQ(c.GranularSource, k.Granular);
        EXPECT_EQ(c.FinesSource, k.Fines);
        EXPECT_EQ(c.ManualStrengthInput, k.Manual);
        EXPECT_TRUE(c.SPTUnitWeights);
        EXPECT_EQ(c.GranularConservatism, 2);
        EXPECT_EQ(c.FinesConservatism, 0);
    }
}

// Index properties at the edges of their ranges in a fine layer with a blow
// count: the compatibility of its data is judged on the same plastic limit as
// its cohesion from the liquidity index, so a water content near 0 never
// drives the comparison out of range. LL 5.1, PI 5.0 (LL - PI = 0.1, the
// plastic limit 5 %), w 0.05: taken at the plastic limit, LI 0, 141.95 kPa =
// 2964.69 psf. PI = LL: the limits are not valid and nothing is compared.
TEST_F(StrengthParametersTest, IndexPropertiesAtTheirEdgesAreComparedOnOnePlasticLimit) {
    TLayer nearLL = ComparedClay();
    nearLL.LiquidLimit = 5.1;
    nearLL.PlasticityIndex = 5.0;
    nearLL.WaterContent = 0.05;
    TLayer equal = ComparedClay();
    equal.StartDepth = 10;
    equal.EndDepth = 20;
    equal.LiquidLimit = equal.PlasticityIndex = 24;
    equal.WaterContent = 1e-100;
    // A verdict left from limits typed before is not the layer's now.
    equal.CompatibilityLevel = TCompatibilityLevel::CLLow;
    SetProfile({nearLL, equal});
    ComputeLayerOverburdens();
    std::vector<TLayerCompatibility> r;
    ASSERT_NO_THROW(r = EvaluateLayerCompatibility(2));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[1].Compared);
    EXPECT_FALSE(r[2].Compared || r[2].AtterbergInvalid);
    EXPECT_EQ(Layers[2].CompatibilityLevel, TCompatibilityLevel::CLHigh);
    EXPECT_NEAR(CohesionFromIndexProperties(Layers[1]), 1.7 * 83.5 * 20.885434273034566, 1e-9);
    // Layer 1: c1 858.63 psf (SPT), c3 2964.69 psf: (c1 + c3) / 2 / sqrt(c1 c3)
    // = 1911.66 / 1595.47 = 1.198 > 1.16: very weak.
    EXPECT_EQ(Layers[1].CompatibilityLevel, TCompatibilityLevel::CLLow);
}
