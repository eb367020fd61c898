// The values nobody typed that the correlations did not give as they stand,
// each with its notice: estimates held to their range, one from a substitute
// datum, and the values of a layer given only its depths. The profiles are
// refreshed as the Strength Parameters page refreshes them; the numbers are
// worked by hand (SI: water 9.81 kN/m^3; Gs 2.7 clay, 2.62 organic).
#include "model/EstimateNotices.h"

#include "model/GlobalsSoil.h"
#include "model/LayerThickness.h"
#include "model/StrengthRefresh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TLayer Layer(double start, double end, TMaterial material, const char* soilType) {
    TLayer l;
    l.StartDepth = start;
    l.EndDepth = end;
    l.Length = end - start;
    l.MaterialType = material;
    l.SoilType = soilType;
    l.MaterialIndex = 1;
    l.Drained = IsGranular(material);
    l.bLayerDefined = true;
    return l;
}

TSoilProfile Refreshed(std::vector<TLayer> layers, uint8_t fines = 0) {
    TSoilProfile p;
    p.Layers.assign(1, TLayer{});
    p.Layers.insert(p.Layers.end(), layers.begin(), layers.end());
    p.LayerCount = static_cast<int>(layers.size());
    p.UnitSystem = 1;
    p.FinesStrengthSource = fines;
    const TStrengthRefresh r = RefreshStrengthParameters(p, StrengthChoicesOf(p, false, 1, 1));
    p.Layers = r.Layers;
    return p;
}

class EstimateNoticesTest : public ::testing::Test {
protected:
    void SetUp() override { SetGlobalsToLoadValues(); }
    void TearDown() override { SetGlobalsToLoadValues(); }
};

}  // namespace

// A table of layers whose compression indices the correlations give outside
// 0 .. 20: each is held, and its notice gives the correlation's value, the
// value held and asks for a measured one. Layers within the range say nothing.
TEST_F(EstimateNoticesTest, HeldCompressionIndicesAreNamedWithTheirNotice) {
    // A peat with W 900 % and a dry unit weight of 1.5 kN/m^3: total weight
    // 1.5 x 10 = 15, e0 = 9.81 x 2.62 x 10 / 15 - 1 = 16.1348, Cc = 0.141 x
    // 2.62^1.2 x (17.1348 / 2.62)^2.4 = 40.60, held at 20; Cr = 0.05 x 20 = 1.
    TLayer peat = Layer(0, 2, TMaterial::Organic, "PEAT");
    peat.DryUnitWeightAvailable = peat.WaterContentAvailable = true;
    peat.DryUnitWeight = 1.5;
    peat.WaterContent = 900;
    // A clay with LL 5 only: Cc = 0.009 (5 - 10) = -0.045, held at 0; Cr =
    // 0.000463 x 5 x 2.7 / 2 = 0.0031.
    TLayer lowLL = Layer(2, 4, TMaterial::Clay, "CLAY");
    lowLL.LLAvailable = true;
    lowLL.LiquidLimit = 5;
    // A clay with PI 2 only: Cc = 0.046 + 0.0208 = 0.0668; Cr = (0.00194 (2 -
    // 4.6) + 0.05 x 0.0668) / 2 = -0.000852, held at 0.
    TLayer lowPI = Layer(4, 6, TMaterial::Clay, "CLAY");
    lowPI.PIAvailable = true;
    lowPI.PlasticityIndex = 2;
    // A clay within every range: nothing to say.
    TLayer clay = Layer(6, 8, TMaterial::Clay, "CLAY");
    clay.WaterContentAvailable = clay.PIAvailable = clay.LLAvailable = true;
    clay.WaterContent = 30;
    clay.PlasticityIndex = 20;
    clay.LiquidLimit = 45;
    const TSoilProfile p = Refreshed({peat, lowLL, lowPI, clay});

    struct Row {
        int layer;
        TNoticeValue value;
        double correlation, held;
        const char* text;
    } const expected[] = {
        {1, TNoticeValue::Cc, 40.60385, 20.0,
         "LAYER 1: Cc BY THE CORRELATIONS IS 40.604; IT IS HELD AT 20.00, THE TOP OF ITS RANGE (THE SETTLEMENT OF THE "
         "LAYER IS THEN UNDERESTIMATED). TYPE A MEASURED VALUE ON THE STRENGTH PARAMETERS PAGE IF YOU HAVE ONE."},
        {2, TNoticeValue::Cc, -0.045, 0.0,
         "LAYER 2: Cc BY THE CORRELATIONS IS -0.045; IT IS HELD AT 0.00, THE BOTTOM OF ITS RANGE. TYPE A MEASURED "
         "VALUE ON THE STRENGTH PARAMETERS PAGE IF YOU HAVE ONE."},
        {3, TNoticeValue::Cr, -0.000852, 0.0,
         "LAYER 3: Cr BY THE CORRELATIONS IS -0.001; IT IS HELD AT 0.00, THE BOTTOM OF ITS RANGE. TYPE A MEASURED "
         "VALUE ON THE STRENGTH PARAMETERS PAGE IF YOU HAVE ONE."},
    };
    const std::vector<TEstimateNotice> notices = HeldEstimateNotices(p);
    ASSERT_EQ(notices.size(), std::size(expected));
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const Row& e = expected[i];
        SCOPED_TRACE("layer " + std::to_string(e.layer));
        EXPECT_EQ(notices[i].Layer, e.layer);
        EXPECT_EQ(notices[i].Value, e.value);
        EXPECT_EQ(notices[i].Kind, TNoticeKind::Held);
        EXPECT_EQ(notices[i].Text, e.text);
        const TLayer& L = p.Layers[static_cast<std::size_t>(e.layer)];
        EXPECT_DOUBLE_EQ(e.value == TNoticeValue::Cc ? L.Cc : L.Cr, e.held);
        EXPECT_NEAR(e.value == TNoticeValue::Cc ? CompressionIndexCorrelation(p, L) : RecompressionIndexCorrelation(p, L),
                    e.correlation, 1e-5);
    }
    EXPECT_NEAR(p.Layers[1].Cr, 1.0, 1e-12);
    EXPECT_NEAR(p.Layers[2].Cr, 0.000463 * 5 * 2.7 / 2, 1e-12);
    // The settlement's list holds the same three texts, and says that the
    // clay whose Cc is held at 0 is left out of the settlement.
    const std::vector<std::string> lines = CompressionIndexNotices(p);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], expected[0].text);
    EXPECT_EQ(lines[3],
              "LAYER 2: IT HAS NO COMPRESSION INDEX (Cc 0.00): ITS CONSOLIDATION SETTLEMENT IS NOT COMPUTED AND THE "
              "SETTLEMENTS SHOWN LEAVE IT OUT. TYPE A MEASURED Cc ON THE STRENGTH PARAMETERS PAGE.");
    // Strengths typed by hand are the user's own: nothing is held.
    TSoilProfile typed = p;
    typed.ManualStrengthInput = true;
    EXPECT_TRUE(HeldEstimateNotices(typed).empty());
}

// A clay of the CPT layering (cone readings, no water content, LL or PI) has
// its Cc from the void ratio of its cone unit weight, taken saturated, and
// says so: never a Cc of 0 without a word.
TEST_F(EstimateNoticesTest, AClayOfTheConeHasItsCompressionIndexFromItsUnitWeight) {
    TLayer clay = Layer(0, 3, TMaterial::Clay, "CLAY");
    clay.USCSClassification = "CL";
    clay.CPTTipAvailable = clay.CPTSideAvailable = true;
    clay.CPTTip = 1220;  // kPa
    clay.CPTSide = 40;
    const TSoilProfile p = Refreshed({clay});
    const TLayer& L = p.Layers[1];
    // The unit weight of the cone: above water, total = effective.
    double cone = 0;
    ASSERT_TRUE(EstimateUnitWeightByCPT(p, L, cone));
    ASSERT_DOUBLE_EQ(L.TotalUnitWeight, cone);
    const double g = L.TotalUnitWeight;
    // e = (2.7 x 9.81 - g) / (g - 9.81); Cc = 0.141 x 2.7^1.2 x ((1 + e) / 2.7)^2.4; Cr = 0.05 Cc.
    const double e = (2.7 * 9.81 - g) / (g - 9.81);
    const double cc = 0.141 * std::pow(2.7, 1.2) * std::pow((1 + e) / 2.7, 2.4);
    EXPECT_GT(cc, 0.1);
    EXPECT_NEAR(L.Cc, cc, 1e-12);
    EXPECT_NEAR(L.Cr, 0.05 * cc, 1e-12);
    EXPECT_NEAR(L.eo, e, 1e-12);
    const std::vector<TEstimateNotice> notices = HeldEstimateNotices(p);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Kind, TNoticeKind::Derived);
    EXPECT_EQ(notices[0].Value, TNoticeValue::Cc);
    EXPECT_NE(notices[0].Text.find("ARE ESTIMATED FROM THE VOID RATIO"), std::string::npos) << notices[0].Text;
    // With a water content typed the correlations of the index properties
    // hold instead, and nothing is said.
    TLayer withW = clay;
    withW.WaterContentAvailable = true;
    withW.WaterContent = 40;
    EXPECT_TRUE(HeldEstimateNotices(Refreshed({withW})).empty());
}

// A layer given only its depths is designed on the program's defaults: its
// drainage, unit weight and strength are each named with their source, the
// profile status says so, and a layer with a soil type and data says nothing.
TEST_F(EstimateNoticesTest, ALayerOfDepthsOnlyNamesItsAssumedValues) {
    TLayer bare = Layer(0, 2, TMaterial::Gravel, "");
    bare.Drained = true;
    TLayer sand = Layer(2, 5, TMaterial::Sand, "SAND");
    sand.SPTDataAvailable = true;
    sand.SPTBlowCount = 15;
    const TSoilProfile p = Refreshed({bare, sand});
    const std::vector<TEstimateNotice> assumed = AssumedValueNotices(p);
    ASSERT_EQ(assumed.size(), 3u);
    for (const TEstimateNotice& n : assumed) {
        EXPECT_EQ(n.Layer, 1);
        EXPECT_EQ(n.Kind, TNoticeKind::Assumed);
    }
    EXPECT_EQ(assumed[0].Value, TNoticeValue::Drainage);
    EXPECT_EQ(assumed[1].Value, TNoticeValue::UnitWeight);
    EXPECT_EQ(assumed[2].Value, TNoticeValue::FrictionAngle);
    // Gravel: the default dry unit weight 16 kN/m^3 with no water content
    // (101.9 pcf); the friction angle the SPT bound at average conservatism,
    // 27 degrees.
    EXPECT_EQ(assumed[1].Text,
              "LAYER 1: NO DRY UNIT WEIGHT, BLOW COUNT, CONE READING OR USCS SYMBOL: ITS UNIT WEIGHT (16.0 kN/m^3) IS "
              "FROM THE DEFAULT DRY UNIT WEIGHT OF ITS MATERIAL (16.0 kN/m^3).");
    EXPECT_EQ(assumed[2].Text,
              "LAYER 1: NO BLOW COUNT OR CONE READING: ITS FRICTION ANGLE (27.0 DEGREES) IS THE LOWER BOUND OF THE SPT "
              "CORRELATION.");
    const std::string run = AssumedValuesRunNotice(p);
    EXPECT_EQ(run.rfind("THE DESIGN USES VALUES NOBODY TYPED", 0), 0u);
    EXPECT_NE(run.find(assumed[1].Text), std::string::npos);
    std::vector<TLayer> layers = p.Layers;
    EXPECT_NE(RecomputeLayerThicknesses(layers, 2, 1).Status.find(
                  "(LAYER 1 HAS ONLY DEPTHS: ITS SOIL VALUES ARE ASSUMED, SEE THE STRENGTH PARAMETERS PAGE)"),
              std::string::npos);
    // Given a soil type, the layer is no longer one of depths only, but its
    // unit weight and strength are still the defaults; a blow count gives
    // both, and nothing is assumed.
    TLayer named = bare;
    named.SoilType = "GRAVEL";
    const std::vector<TEstimateNotice> byType = AssumedValueNotices(Refreshed({named, sand}));
    ASSERT_EQ(byType.size(), 2u);
    EXPECT_EQ(byType[0].Value, TNoticeValue::UnitWeight);
    EXPECT_EQ(byType[1].Value, TNoticeValue::FrictionAngle);
    named.SPTDataAvailable = true;
    named.SPTBlowCount = 10;
    EXPECT_TRUE(AssumedValueNotices(Refreshed({named, sand})).empty());
    EXPECT_TRUE(AssumedValuesRunNotice(Refreshed({named, sand})).empty());
}
