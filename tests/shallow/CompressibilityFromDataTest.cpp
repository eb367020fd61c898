// Every layer that consolidates settles on compression indices from the data
// it has, or its settlement says that it is not computed: a table over every
// material and every source of its data (blow counts, cone readings, index
// properties, typed strengths, depths only). Each profile is refreshed as the
// Strength Parameters page refreshes it and a 3 ft square footing at 5 ft
// settles on it. The indices are checked against the correlations written
// out here: without index properties the void ratio of the layer's total
// unit weight taken saturated, e = (Gs gw - g) / (g - gw), and Cc = 0.141
// Gs^1.2 ((1 + e) / Gs)^2.4 (Rendon-Herrero 1983), Cr = 0.05 Cc; with w, LL
// and PI the mean of the five estimates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/EstimateNotices.h"
#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/SoilProfile.h"
#include "model/StrengthParameters.h"
#include "model/StrengthRefresh.h"
#include "shallow/Settlement.h"

namespace {

constexpr double kWater = 62.4;  // pcf

enum class TData { SPT, CPT, IndexProperties, DepthsOnly, DryUnitWeight };

const char* Name(TData d) {
    switch (d) {
        case TData::SPT: return "blow count";
        case TData::CPT: return "cone readings";
        case TData::IndexProperties: return "index properties";
        case TData::DepthsOnly: return "depths only";
        case TData::DryUnitWeight: return "dry unit weight";
    }
    return "";
}

double Gs(TMaterial m) {
    switch (m) {
        case TMaterial::Gravel: return 2.67;
        case TMaterial::Sand: return 2.65;
        case TMaterial::Silt: return 2.64;
        case TMaterial::Clay: return 2.7;
        case TMaterial::Organic: return 2.62;
    }
    return 0;
}

// One layer from 0 to 30 ft (US) with the data given.
TSoilProfile Profile(TMaterial m, TData data) {
    TLayer L;
    L.bLayerDefined = true;
    L.StartDepth = 0;
    L.EndDepth = 30;
    L.Length = 30;
    L.MaterialType = m;
    L.SoilType = "SOIL";
    L.MaterialIndex = 11;
    L.Drained = IsGranular(m);
    switch (data) {
        case TData::SPT:
            L.SPTDataAvailable = true;
            L.SPTBlowCount = 19;
            break;
        case TData::CPT:
            L.CPTTipAvailable = L.CPTSideAvailable = true;
            L.CPTTip = 25000;  // psf
            L.CPTSide = 800;
            break;
        case TData::IndexProperties:
            L.SPTDataAvailable = true;
            L.SPTBlowCount = 19;
            L.WaterContentAvailable = L.PIAvailable = L.LLAvailable = true;
            L.WaterContent = 30;
            L.PlasticityIndex = 20;
            L.LiquidLimit = 45;
            break;
        case TData::DryUnitWeight:
            L.DryUnitWeightAvailable = true;
            L.DryUnitWeight = 100;
            break;
        case TData::DepthsOnly: break;
    }
    TSoilProfile p;
    p.Layers = {TLayer{}, L};
    p.LayerCount = 1;
    p.UnitSystem = 0;
    p.FinesStrengthSource = data == TData::CPT ? 1 : 0;
    p.GranularStrengthSource = data == TData::CPT ? 1 : 0;
    return p;
}

// The refresh of the Strength Parameters page: unit weights by the SPT
// ("SPT Data Available"), blow counts taken as N60.
TSoilProfile Refreshed(TSoilProfile p) {
    TStrengthChoices c = StrengthChoicesOf(p, true, 1, 1);
    c.SPTCorrection.DataType = 1;
    p.Layers = RefreshStrengthParameters(p, c).Layers;
    return p;
}

// "Input Data" picked after the estimates: the strengths shown stay as typed ones.
TSoilProfile Typed(TSoilProfile p) {
    p.GranularStrengthSource = 2;
    p.FinesStrengthSource = 4;
    p.ManualStrengthInput = true;
    return Refreshed(p);
}

// The compression index by the correlations, written out.
double ExpectedCc(const TLayer& L) {
    const double gs = Gs(L.MaterialType);
    const auto byVoidRatio = [gs](double e) { return 0.141 * std::pow(gs, 1.2) * std::pow((1 + e) / gs, 2.4); };
    if (!L.WaterContentAvailable && !L.LLAvailable && !L.PIAvailable) {
        if (L.DryUnitWeightAvailable) return byVoidRatio(kWater * gs / L.DryUnitWeight - 1);
        const double g = L.TotalUnitWeight;
        return byVoidRatio((gs * kWater - g) / (g - kWater));
    }
    const double w = L.WaterContent, ll = L.LiquidLimit, pi = L.PlasticityIndex;
    const double e0 = kWater * gs * (1 + w / 100) / L.TotalUnitWeight - 1;
    return (0.009 * (ll - 10) + 0.37 * (e0 + 0.003 * ll + 0.0004 * w - 0.34) + byVoidRatio(e0) + 0.046 + 0.0104 * pi +
            0.009 * w + 0.005 * ll) /
           5;
}

bool AnyContains(const std::vector<std::string>& lines, const char* text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(CompressibilityFromData, EveryLayerThatConsolidatesSettlesOnIndicesFromItsDataOrSaysWhy) {
    SetGlobalsToLoadValues();
    const TFootingOverburden full;
    for (TMaterial m : {TMaterial::Gravel, TMaterial::Sand, TMaterial::Silt, TMaterial::Clay, TMaterial::Organic}) {
        for (TData data : {TData::SPT, TData::CPT, TData::IndexProperties, TData::DepthsOnly, TData::DryUnitWeight}) {
            for (bool typed : {false, true}) {
                SCOPED_TRACE(std::string("material ") + std::to_string(int(m)) + ", " + Name(data) +
                             (typed ? ", typed strengths" : ", estimated strengths"));
                const TSoilProfile estimated = Refreshed(Profile(m, data));
                const TSoilProfile p = typed ? Typed(estimated) : estimated;
                const TLayer& L = p.Layers[1];
                const TConsolidationSettlement s = FootingConsolidationSettlement(p, full, 3, 3, 5, 2000);
                const std::vector<std::string> notices = RunEstimateNotices(p, true);
                if (IsGranular(m)) {
                    // No compressibility: nothing settles by consolidation.
                    EXPECT_EQ(L.Cc, 0.0);
                    EXPECT_EQ(s.Settlement, 0.0);
                    EXPECT_TRUE(s.Reliable);
                    continue;
                }
                // The estimate, kept as the typed one when "Input Data" is picked.
                const double cc = std::min(ExpectedCc(L), 20.0);
                EXPECT_NEAR(L.Cc, cc, 1e-9 * cc);
                EXPECT_GT(L.Cc, 0.05);
                EXPECT_GT(L.Cr, 0.0);
                EXPECT_GT(L.eo, 0.0);
                EXPECT_GT(s.Settlement, 0.0);
                EXPECT_TRUE(s.Reliable);
                // The estimate is named where it rests on the unit weight alone.
                const bool byWeight = data != TData::IndexProperties;
                EXPECT_EQ(AnyContains(notices, "ARE ESTIMATED FROM THE VOID RATIO"), byWeight && !typed);
                EXPECT_FALSE(AnyContains(notices, "NOT COMPUTED"));

                // A typed Cc of 0: the layer's settlement is not computed, and the run says so.
                TSoilProfile zero = Typed(estimated);
                zero.Layers[1].Cc = 0;
                const TConsolidationSettlement z = FootingConsolidationSettlement(zero, full, 3, 3, 5, 2000);
                EXPECT_FALSE(z.Reliable);
                EXPECT_TRUE(AnyContains(RunEstimateNotices(zero, true),
                                        "LAYER 1: IT HAS NO COMPRESSION INDEX (Cc 0.00): ITS CONSOLIDATION SETTLEMENT "
                                        "IS NOT COMPUTED"));
            }
        }
    }
    SetGlobalsToLoadValues();
}

// The clay known by its blow count alone: US, 0 to 30 ft, N60 19,
// no water table. su = 0.8783 sqrt(19) + 79.663 x 19 + 59.228 = 1576.7 psf;
// e0 and Cc from its SPT unit weight taken saturated.
TEST(CompressibilityFromData, AClayKnownByItsBlowCountSettles) {
    SetGlobalsToLoadValues();
    const TSoilProfile p = Refreshed(Profile(TMaterial::Clay, TData::SPT));
    const TLayer& L = p.Layers[1];
    EXPECT_NEAR(L.cohesion, 0.8783 * std::sqrt(19.0) + 79.663 * 19 + 59.228, 1e-9);
    EXPECT_NEAR(L.cohesion, 1576.7, 0.05);
    const double g = L.TotalUnitWeight;
    const double e = (2.7 * kWater - g) / (g - kWater);
    EXPECT_NEAR(L.eo, e, 1e-12);
    EXPECT_NEAR(L.Cc, 0.141 * std::pow(2.7, 1.2) * std::pow((1 + e) / 2.7, 2.4), 1e-12);
    EXPECT_NEAR(L.Cr, 0.05 * L.Cc, 1e-12);
    const TConsolidationSettlement s = FootingConsolidationSettlement(p, TFootingOverburden{}, 3, 3, 5, 4540.7);
    EXPECT_TRUE(s.Reliable);
    EXPECT_GT(s.Settlement, 0.0);
    std::printf("SPT clay: unit weight %.2f pcf, OCR %.2f, e0 %.4f, Cc %.4f, Cr %.5f, settlement at 4540.7 psf %.3f in\n",
                g, L.OCR, L.eo, L.Cc, L.Cr, s.Settlement);
    SetGlobalsToLoadValues();
}
