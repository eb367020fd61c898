#include "model/StrengthParameters.h"

#include <algorithm>
#include <cmath>

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/SoilProfile.h"

namespace {

// The passes of unit weight and corrected blow count that settle the two on
// each other.
constexpr int kWeightPasses = 4;
// The dilatancy angle is the friction angle less 30 degrees, within 0..15.
constexpr double kDilatancyOffset = 30.0;
constexpr double kLargestDilatancy = 15.0;
// OCR bounds of the fine layers after the fit over depth.
constexpr double kSmallestOCR = 1.0;
constexpr double kLargestFittedOCR = 12.0;
// Conservatism and fines methods of the compatibility rule: average
// conservatism; cohesions from the SPT, the PI and the liquidity index.
constexpr uint8_t kAverageConservatism = 1;
constexpr uint8_t kFinesFromSPT = 0;
constexpr uint8_t kFinesFromPI = 2;
constexpr uint8_t kFinesFromLI = 3;
// Ratios of arithmetic to geometric mean that separate the levels.
constexpr double kLowCompatibilityRatio = 1.16;
constexpr double kMediumCompatibilityRatio = 1.02;

// Layers 1..n that the table holds.
int ProfileLayerCount(const TSoilProfile& p) {
    return std::min<int>(p.LayerCount, static_cast<int>(p.Layers.size()) - 1);
}

// Runs work on the program's profile: its layers move into a profile record
// for the work and back into `Layers` however the work ends.
template <typename Work>
auto OnProgramProfile(Work work) {
    TSoilProfile p;
    p.Layers = std::move(Layers);
    p.LayerCount = LayerCount;
    p.WaterTableDefined = WaterTableDefined;
    p.WaterTableDepth = WaterTableDepth;
    p.UnitSystem = UnitSystem;
    try {
        auto result = work(p);
        Layers = std::move(p.Layers);
        return result;
    } catch (...) {
        Layers = std::move(p.Layers);
        throw;
    }
}

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

TStrengthChoices StrengthChoicesInForce(bool SPTUnitWeights, bool GranularByInput, bool FinesByInput) {
    TStrengthChoices c;
    c.SPTUnitWeights = SPTUnitWeights;
    c.GranularByInput = GranularByInput;
    c.FinesByInput = FinesByInput;
    c.GranularConservatism = GranularConservatism;
    c.FinesConservatism = FinesConservatism;
    c.GranularSource = GranularStrengthSource;
    c.FinesSource = FinesStrengthSource;
    c.ManualStrengthInput = ManualStrengthInput;
    c.SPTCorrection = ProgramSPTCorrection();
    c.ConeAreaRatio = ConeAreaRatio;
    return c;
}

std::vector<TLayerWeightRow> ComputeLayerWeightsAndBlowCounts(bool SPTUnitWeights) {
    const TSPTCorrection spt = ProgramSPTCorrection();
    return OnProgramProfile(
        [&](TSoilProfile& p) { return ComputeLayerWeightsAndBlowCounts(p, SPTUnitWeights, spt); });
}

std::vector<TLayerWeightRow> ComputeLayerWeightsAndBlowCounts(TSoilProfile& Profile, bool SPTUnitWeights,
                                                              const TSPTCorrection& SPTCorrection) {
    const int n = ProfileLayerCount(Profile);
    for (int pass = 0; pass < kWeightPasses; ++pass) {
        SetDefaultDryUnitWeights(Profile);
        ComputeLayerUnitWeights(Profile);
        ComputeLayerOverburdens(Profile);
        for (int i = 1; i <= n; ++i) {
            TLayer& L = Profile.Layers[Index(i)];
            // By the blow count where those weights are chosen; else by the
            // cone, so that a layer of the CPT layering keeps the weight the
            // layering gave it; else by the dry unit weight or the USCS symbol.
            double cone = 0.0;
            if (SPTUnitWeights && L.SPTDataAvailable)
                L.UnitWeight = EstimateUnitWeightBySPT(Profile, L);
            else if (EstimateUnitWeightByCPT(Profile, L, cone))
                L.UnitWeight = cone;
            else
                L.UnitWeight = EstimateUnitWeightByUSCS(Profile, L);
            // The weight of the water in the part of the layer below the water table.
            L.TotalUnitWeight = L.UnitWeight;
            if (Profile.WaterTableDefined)
                L.TotalUnitWeight += WaterUnitWeight(Profile.UnitSystem) * FractionBelowWaterTable(Profile, L);
        }
        ComputeLayerOverburdens(Profile);
        ComputeCorrectedBlowCounts(Profile, SPTCorrection);
    }
    std::vector<TLayerWeightRow> rows(Index(std::max(n, 0) + 1));
    for (int i = 1; i <= n; ++i) {
        const TLayer& L = Profile.Layers[Index(i)];
        rows[Index(i)] = TLayerWeightRow{L.SPTN_60, L.UnitWeight, L.AverageOverburden, L.SPTN1_60};
    }
    return rows;
}

void DeriveLayerValues(const TSoilProfile& Profile, TLayer& L) {
    L.eo = InitialVoidRatio(Profile, L);
    L.DilatationAngle = L.Drained ? std::clamp(L.FrictionAngle - kDilatancyOffset, 0.0, kLargestDilatancy) : 0.0;
    L.ClayDrainedFrictionAngle = L.Drained ? L.FrictionAngle : 0.0;
}

std::vector<TLayerStrengthRow> ComputeLayerStrengthParameters(const TStrengthChoices& Choices) {
    TStrengthChoices choices = Choices;
    choices.ConeAreaRatio = ConeAreaRatio;
    return OnProgramProfile(
        [&](TSoilProfile& p) { return ComputeLayerStrengthParameters(p, choices, CcEstimateMissing); });
}

namespace {

// One layer's strengths by the choices, as the strength grid shows them (the
// OCR before its fit over depth).
TLayerStrengthRow LayerStrengthRow(TSoilProfile& Profile, TLayer& L, const TStrengthChoices& Choices, bool& CcMissing) {
    TLayerStrengthRow row;
    const uint8_t conservatism = IsGranular(L) ? Choices.GranularConservatism : Choices.FinesConservatism;
    if (L.Drained && !Choices.GranularByInput) {
        ComputeLayerStrength(Profile, conservatism, Choices.GranularSource, Choices.FinesSource, Choices.ConeAreaRatio,
                             L);
        row.Cohesion = 0.0;
        row.FrictionAngle = L.FrictionAngle;
    }
    if (!L.Drained && !Choices.FinesByInput) {
        ComputeLayerStrength(Profile, conservatism, Choices.GranularSource, Choices.FinesSource, Choices.ConeAreaRatio,
                             L);
        row.Cohesion = L.cohesion;
        L.FrictionAngle = 0;
        row.FrictionAngle = 0.0;
    }
    if (!Choices.FinesByInput) {
        if (!IsGranular(L)) {
            if (L.CPTTipAvailable)
                L.OCR = OCRFromCPT(Profile, L, L.AverageDepth);
            else if (L.SPTDataAvailable)
                L.OCR = OCRFromSPT(Profile, L, L.AverageDepth);
            else
                L.OCR = 1;
            if (L.OCR < kSmallestOCR) L.OCR = kSmallestOCR;
            row.OCR = L.OCR;
            L.Cc = CompressionIndexEstimate(Profile, L, CcMissing);
            row.Cc = L.Cc;
            L.Cr = RecompressionIndexEstimate(Profile, L, CcMissing);
            row.Cr = L.Cr;
        } else {
            // A granular layer has none: no value typed for it before stays
            // (an OCR would join the fit of the fine layers' OCRs).
            row.NoCompressibility = true;
            L.OCR = 0.0;
            L.Cc = 0.0;
            L.Cr = 0.0;
        }
    }
    DeriveLayerValues(Profile, L);
    return row;
}

}  // namespace

std::vector<TLayerStrengthRow> ComputeLayerStrengthParameters(TSoilProfile& Profile, const TStrengthChoices& Choices,
                                                              bool& CcMissing) {
    const int n = ProfileLayerCount(Profile);
    std::vector<TLayerStrengthRow> rows(Index(std::max(n, 0) + 1));
    for (int i = 1; i <= n; ++i) rows[Index(i)] = LayerStrengthRow(Profile, Profile.Layers[Index(i)], Choices, CcMissing);

    if (Choices.ManualStrengthInput) return rows;
    FitOCRProfile(Profile);
    for (int i = 1; i <= n; ++i) {
        TLayer& L = Profile.Layers[Index(i)];
        if (IsGranular(L)) continue;
        L.OCR = std::clamp(L.OCR, kSmallestOCR, kLargestFittedOCR);
        rows[Index(i)].OCR = L.OCR;
    }
    return rows;
}

TStrengthSources OwnStrengthSources(const TLayer& L) {
    TStrengthSources s;
    if (L.SPTDataAvailable) return s;  // both from the blow count
    if (L.CPTTipAvailable) return {1, 1};
    if (L.PIAvailable) s.Fines = 2;
    else if (LiquidityIndexApplies(L)) s.Fines = 3;
    return s;
}

TLayerStrengthRow EstimateLayerStrength(TSoilProfile& Profile, int Layer, const TStrengthChoices& Choices,
                                        bool& CcMissing) {
    if (Layer < 1 || Layer > ProfileLayerCount(Profile)) return {};
    TLayer& L = Profile.Layers[Index(Layer)];
    const TStrengthSources own = OwnStrengthSources(L);
    TStrengthChoices estimate = Choices;
    estimate.GranularByInput = false;
    estimate.FinesByInput = false;
    estimate.GranularSource = own.Granular;
    estimate.FinesSource = own.Fines;
    // A drained layer carries no cohesion, an undrained one no friction angle.
    L.cohesion = 0.0;
    L.FrictionAngle = 0.0;
    L.DilatationAngle = 0.0;
    return LayerStrengthRow(Profile, L, estimate, CcMissing);
}

std::vector<TLayerCompatibility> EvaluateLayerCompatibility(int LastLayer) {
    const double areaRatio = ConeAreaRatio;
    return OnProgramProfile([&](TSoilProfile& p) { return EvaluateLayerCompatibility(p, LastLayer, areaRatio); });
}

std::vector<TLayerCompatibility> EvaluateLayerCompatibility(TSoilProfile& Profile, int LastLayer, double AreaRatio) {
    const int n = std::min(ProfileLayerCount(Profile), LastLayer);
    std::vector<TLayerCompatibility> result(Index(std::max(n, 0) + 1));
    for (int i = 1; i <= n; ++i) {
        TLayer& L = Profile.Layers[Index(i)];
        const bool fine = L.MaterialType == TMaterial::Silt || L.MaterialType == TMaterial::Clay;
        if (L.SPTDataAvailable && AtterbergLimitsValid(L) && fine) {
            const bool keptDrained = L.Drained;
            const double keptCohesion = L.cohesion, keptFriction = L.FrictionAngle;
            L.Drained = false;
            ComputeLayerStrength(Profile, kAverageConservatism, 0, kFinesFromSPT, AreaRatio, L);
            const double c1 = L.cohesion;
            ComputeLayerStrength(Profile, kAverageConservatism, 0, kFinesFromPI, AreaRatio, L);
            const double c2 = L.cohesion;
            ComputeLayerStrength(Profile, kAverageConservatism, 0, kFinesFromLI, AreaRatio, L);
            const double c3 = L.cohesion;
            // The means are formed of positive cohesions only. While one of
            // the three is missing (no water content, a liquidity index that
            // does not apply) the layer is not judged: no verdict of earlier
            // data stays with it, and none is given for the two it has.
            if (c1 > 0 && c2 > 0 && c3 > 0) {
                result[Index(i)].Compared = true;
                const double r1 = (c1 + c2) * 0.5 / std::sqrt(c1 * c2);
                const double r2 = (c1 + c3) * 0.5 / std::sqrt(c1 * c3);
                if (r1 > kLowCompatibilityRatio || r2 > kLowCompatibilityRatio)
                    L.CompatibilityLevel = TCompatibilityLevel::CLLow;
                else if (r1 > kMediumCompatibilityRatio || r2 > kMediumCompatibilityRatio)
                    L.CompatibilityLevel = TCompatibilityLevel::CLMedium;
                else
                    L.CompatibilityLevel = TCompatibilityLevel::CLHigh;
            } else {
                L.CompatibilityLevel = TCompatibilityLevel::CLHigh;
            }
            L.Drained = keptDrained;
            L.cohesion = keptCohesion;
            L.FrictionAngle = keptFriction;
        } else if (L.PlasticityIndex > L.LiquidLimit && L.PIAvailable && L.LLAvailable) {
            L.CompatibilityLevel = TCompatibilityLevel::CLInvalid;
            result[Index(i)].AtterbergInvalid = true;
        } else {
            // Not judged: no verdict of data typed before stays with the
            // layer; it holds the level of a new layer, as a read of the same
            // data gives it.
            L.CompatibilityLevel = TCompatibilityLevel::CLHigh;
        }
    }
    return result;
}
