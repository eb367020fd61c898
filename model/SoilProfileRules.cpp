#include "model/SoilProfileRules.h"

#include "model/GlobalsConversion.h"
#include "model/GlobalsSoil.h"
#include "model/InputRanges.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

#include <cmath>

namespace {

// Relative margin of an upper bound, for the last bits of a unit conversion.
constexpr double kBoundMargin = 1e-9;
// Two depths closer than this (relative to the larger, at least 1) are one.
constexpr double kSameDepth = 1e-6;

// A value in SI scaled into the unit system by the conversion's own factor.
double InUnits(double si, uint8_t Units, double TUnitConversionFactors::*factor) {
    if (Units == 1) return si;
    return si * (UnitConversionFactorsInto(0).*factor);
}

std::string Shown(double v) { return FloatToTextFixed(v, 15, 2); }

std::string LengthLabel(uint8_t Units) { return Units == 1 ? "m" : "ft."; }
std::string WeightLabel(uint8_t Units) { return Units == 1 ? "kN/m^3" : "pcf"; }
std::string PressureLabel(uint8_t Units) { return Units == 1 ? "kPa" : "psf"; }

std::string LayerPrefix(std::size_t k) { return "LAYER " + std::to_string(k) + ": "; }

// "THE <WHAT> (<v>) MUST BE BETWEEN <low> AND <high> <unit>"; empty inside.
// The value and the bound it passes are shown with the digits that tell
// them apart.
std::string RangeText(const std::string& What, double v, double low, double high, const std::string& unit) {
    if (WithinRange(v, low, high)) return {};
    if (IsSubnormalNumber(v)) return SubnormalNumberText("THE " + What, v);
    std::string text = "THE " + What;
    std::string lowText = Shown(low), highText = Shown(high);
    if (std::isfinite(v)) {
        const bool below = v < low;
        const TValueBesideBound shown = ValueBesideBound(v, below ? low : high);
        (below ? lowText : highText) = shown.Bound;
        text += " (" + shown.Value + ")";
    }
    text += " MUST BE BETWEEN " + lowText + " AND " + highText;
    if (!unit.empty()) text += " " + unit;
    return text;
}

bool IsFineMaterial(TMaterial m) { return !IsGranular(m); }

}  // namespace

std::string SubnormalNumberText(const std::string& What, double V) {
    return What + " (" + FloatToTextGeneral(V, 4, 0) + ") IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A MEASURED VALUE";
}

TValueBesideBound ValueBesideBound(double V, double Bound) {
    // The fixed text with its zeros past the second decimal dropped.
    const auto trimmed = [](std::string t) {
        const std::size_t separator = t.find(DecimalSeparator);
        if (separator == std::string::npos || t.find('E') != std::string::npos) return t;
        while (t.size() > separator + 3 && t.back() == '0') t.pop_back();
        return t;
    };
    // A value below 0.01 in size that is not 0 is not shown as 0 either: it
    // is shown with its significant digits.
    if (V != 0.0 && std::fabs(V) < 0.01) return {FloatToTextGeneral(V, 15, 0), Shown(Bound)};
    if (Shown(V) != Shown(Bound)) return {Shown(V), Shown(Bound)};
    // 17 significant digits tell any two doubles apart.
    for (int digits = 3; digits <= 20; ++digits) {
        const std::string v = FloatToTextFixed(V, 17, digits), b = FloatToTextFixed(Bound, 17, digits);
        if (v != b) return {trimmed(v), trimmed(b)};
    }
    return {Shown(V), Shown(Bound)};
}

double TypedStrengthMaximum(TTypedStrength Which, uint8_t Units) {
    switch (Which) {
        case TTypedStrength::Cohesion: return MaxCohesion(Units);
        case TTypedStrength::FrictionAngle: return MaxTypedFrictionAngle;
        case TTypedStrength::OCR: return MaxOCR;
        case TTypedStrength::Cc:
        case TTypedStrength::Cr: break;
    }
    return MaxCompressionIndex;
}

std::string TypedStrengthProblem(TTypedStrength Which, double V, uint8_t Units) {
    const double most = TypedStrengthMaximum(Which, Units);
    switch (Which) {
        case TTypedStrength::Cohesion: return RangeText("COHESION", V, 0.0, most, PressureLabel(Units));
        case TTypedStrength::FrictionAngle: return RangeText("FRICTION ANGLE", V, 0.0, most, "DEGREES");
        case TTypedStrength::OCR:
            // 0 stands for an OCR not given.
            if (V == 0.0) return {};
            return RangeText("OVERCONSOLIDATION RATIO", V, MinOCR, most, "");
        case TTypedStrength::Cc: return RangeText("COMPRESSION INDEX", V, 0.0, most, "");
        case TTypedStrength::Cr: break;
    }
    return RangeText("RECOMPRESSION INDEX", V, 0.0, most, "");
}

double MaxSiteDepth(uint8_t Units) { return InUnits(MaxSiteDepthMetres, Units, &TUnitConversionFactors::Length); }
double BoundedCompressionIndex(double Estimate) {
    // Not a number stays as it is, for the checks to refuse.
    if (!(Estimate > 0.0)) return Estimate < 0.0 ? 0.0 : Estimate;
    return Estimate < MaxCompressionIndex ? Estimate : MaxCompressionIndex;
}

double BoundedCohesion(double Estimate, uint8_t Units) {
    const double most = MaxCohesion(Units);
    return Estimate > most ? most : Estimate;
}

double MaxDryUnitWeight(uint8_t Units) {
    return InUnits(MaxDryUnitWeightKNm3, Units, &TUnitConversionFactors::UnitWeight);
}
double MaxLayerUnitWeight(uint8_t Units) {
    return InUnits(MaxLayerUnitWeightKNm3, Units, &TUnitConversionFactors::UnitWeight);
}
double MaxCohesion(uint8_t Units) { return InUnits(MaxCohesionKPa, Units, &TUnitConversionFactors::Pressure); }
double MaxConeReading(uint8_t Units) { return InUnits(MaxConeReadingKPa, Units, &TUnitConversionFactors::Pressure); }

bool WithinRange(double V, double Low, double High) {
    return std::isfinite(V) && !IsSubnormalNumber(V) && V >= Low && V <= High + std::fabs(High) * kBoundMargin;
}

bool IsSubnormalNumber(double V) { return std::fpclassify(V) == FP_SUBNORMAL; }

// ---------------------------------------------------------------------------
// Typed site data
// ---------------------------------------------------------------------------

std::string DepthRangeProblem(const char* What, double V, uint8_t Units) {
    return RangeText(What, V, 0.0, MaxSiteDepth(Units), LengthLabel(Units));
}

std::string DryUnitWeightRangeProblem(double V, uint8_t Units) {
    if (V > 0.0 && WithinRange(V, 0.0, MaxDryUnitWeight(Units))) return {};
    if (IsSubnormalNumber(V)) return SubnormalNumberText("THE DRY UNIT WEIGHT", V);
    std::string text = "THE DRY UNIT WEIGHT";
    std::string most = Shown(MaxDryUnitWeight(Units));
    if (std::isfinite(V)) {
        const TValueBesideBound shown = ValueBesideBound(V, V > 0.0 ? MaxDryUnitWeight(Units) : 0.0);
        if (V > 0.0) most = shown.Bound;
        text += " (" + shown.Value + ")";
    }
    return text + " MUST BE GREATER THAN 0 AND AT MOST " + most + " " + WeightLabel(Units);
}

std::string WaterContentRangeProblem(double V) {
    return RangeText("WATER CONTENT", V, 0.0, MaxWaterContentPercent, "%");
}

std::string AtterbergLimitRangeProblem(const char* What, double V) {
    return RangeText(What, V, 0.0, MaxAtterbergLimitPercent, "%");
}

std::string SPTBlowCountRangeProblem(int32_t N) {
    if (N >= 0 && N <= MaxSPTBlowCount) return {};
    return "THE SPT BLOW COUNT (" + std::to_string(N) + ") MUST BE BETWEEN 0 AND " + std::to_string(MaxSPTBlowCount);
}

std::string LayerStartProblem(int K, double Start, double AboveEnd, uint8_t Units) {
    if (K <= 1) {
        if (Start == 0.0) return {};
        return "THE START DEPTH (" + Shown(Start) + ") MUST BE 0: LAYER 1 STARTS AT THE GROUND SURFACE";
    }
    if (AboveEnd == 0.0) return {};
    if (std::isfinite(Start) && std::fabs(Start - AboveEnd) <= kSameDepth * std::max(1.0, std::fabs(AboveEnd)))
        return {};
    return "IT MUST START WHERE LAYER " + std::to_string(K - 1) + " ENDS (" + Shown(AboveEnd) + " " +
           LengthLabel(Units) + ")";
}

// ---------------------------------------------------------------------------
// Stored layer data
// ---------------------------------------------------------------------------

std::vector<std::string> StoredLayersProblems(const std::vector<TLayer>& Blocks,
                                              const std::vector<TStoredStrengths>& Strengths, bool TableDefined,
                                              double TableDepth, uint8_t Units) {
    std::vector<std::string> problems;
    const auto note = [&problems](const std::string& at, const std::string& p) {
        if (!p.empty()) problems.push_back(at + p);
    };
    if (TableDefined) note({}, DepthRangeProblem("WATER TABLE DEPTH", TableDepth, Units));
    // The CPT window stores a reading in psf or kPa by the unit it was typed
    // in, whatever the unit system: the larger bound holds for both.
    const double cone = MaxConeReading(0);
    for (std::size_t i = 0; i < Blocks.size(); ++i) {
        const TLayer& L = Blocks[i];
        const std::string at = LayerPrefix(i + 1);
        const std::string start = DepthRangeProblem("START DEPTH", L.StartDepth, Units);
        note(at, start);
        note(at, DepthRangeProblem("END DEPTH", L.EndDepth, Units));
        // An end depth of 0 is one not given yet; a given one lies below the start.
        if (start.empty() && i == 0) note(at, LayerStartProblem(1, L.StartDepth, 0.0, Units));
        if (L.DryUnitWeightAvailable) note(at, DryUnitWeightRangeProblem(L.DryUnitWeight, Units));
        if (L.SPTDataAvailable) note(at, SPTBlowCountRangeProblem(L.SPTBlowCount));
        if (L.WaterContentAvailable) note(at, WaterContentRangeProblem(L.WaterContent));
        if (L.PIAvailable) note(at, AtterbergLimitRangeProblem("PLASTICITY INDEX", L.PlasticityIndex));
        if (L.LLAvailable) note(at, AtterbergLimitRangeProblem("LIQUID LIMIT", L.LiquidLimit));
        if (L.CPTTipAvailable) note(at, RangeText("CPT TIP RESISTANCE", L.CPTTip, 0.0, cone, "psf"));
        if (L.CPTSideAvailable) note(at, RangeText("CPT SIDE RESISTANCE", L.CPTSide, 0.0, cone, "psf"));
        if (L.CPTTipWaterAvailable) note(at, RangeText("CPT TIP WATER PRESSURE", L.CPTTipWater, -cone, cone, "psf"));
        if (L.CPTSideWaterAvailable)
            note(at, RangeText("CPT SIDE WATER PRESSURE", L.CPTSideWater, -cone, cone, "psf"));
        if (i < Strengths.size()) {
            const TStoredStrengths& s = Strengths[i];
            note(at, TypedStrengthProblem(TTypedStrength::Cohesion, s.cohesion, Units));
            note(at, TypedStrengthProblem(TTypedStrength::FrictionAngle, s.FrictionAngle, Units));
            note(at, TypedStrengthProblem(TTypedStrength::OCR, s.OCR, Units));
            note(at, TypedStrengthProblem(TTypedStrength::Cc, s.Cc, Units));
            note(at, TypedStrengthProblem(TTypedStrength::Cr, s.Cr, Units));
        }
    }
    return problems;
}

std::string StoredLayersProblem(const std::vector<TLayer>& Blocks, const std::vector<TStoredStrengths>& Strengths,
                                bool TableDefined, double TableDepth, uint8_t Units) {
    const std::vector<std::string> problems = StoredLayersProblems(Blocks, Strengths, TableDefined, TableDepth, Units);
    return problems.empty() ? std::string() : problems.front();
}

// ---------------------------------------------------------------------------
// The profile of a run
// ---------------------------------------------------------------------------

std::string StrengthSourceGap(const TLayer& L, const TStrengthSources& Sources) {
    if (L.Drained) {
        if (Sources.Granular == 1 && !L.CPTTipAvailable && !L.SPTDataAvailable)
            return "NO CPT DATA (NOR A BLOW COUNT) FOR THE DRAINED STRENGTH (Use CPT data)";
        return {};
    }
    switch (Sources.Fines) {
        case 0:
            if (!L.SPTDataAvailable) return "NO SPT BLOW COUNT FOR THE UNDRAINED STRENGTH (Use SPT data)";
            return {};
        case 1:
            if (!L.CPTTipAvailable) return "NO CPT DATA FOR THE UNDRAINED STRENGTH (Use CPT data)";
            if (!(CohesionFromCPT(0, L) > 0.0))
                return "THE CPT TIP RESISTANCE DOES NOT EXCEED THE OVERBURDEN: NO UNDRAINED STRENGTH (Use CPT data)";
            return {};
        case 2:
            if (!L.PIAvailable) return "NO PLASTICITY INDEX FOR THE UNDRAINED STRENGTH (Use PI data)";
            return {};
        case 3:
            if (!LiquidityIndexApplies(L))
                return "NO LIQUIDITY INDEX (WATER CONTENT, PI AND LL) FOR THE UNDRAINED STRENGTH (Use LI data)";
            return {};
        default: return {};
    }
}

std::string SoilProfileProblem(const std::vector<TLayer>& Profile, int Count, uint8_t Units,
                               const TStrengthSources& Sources) {
    if (Count < 1) return "THE PROFILE HAS NO LAYER";
    if (Profile.empty() || static_cast<std::size_t>(Count) > Profile.size() - 1)
        return "THE LAYER TABLE HOLDS FEWER LAYERS THAN ITS COUNT";
    const double maxDepth = MaxSiteDepth(Units);
    const double maxWeight = MaxLayerUnitWeight(Units);
    const std::string length = LengthLabel(Units), weight = WeightLabel(Units);
    for (int i = 1; i <= Count; ++i) {
        const TLayer& L = Profile[static_cast<std::size_t>(i)];
        const std::string at = LayerPrefix(static_cast<std::size_t>(i));
        std::string p = RangeText("START DEPTH", L.StartDepth, 0.0, maxDepth, length);
        if (p.empty()) p = RangeText("END DEPTH", L.EndDepth, 0.0, maxDepth, length);
        if (p.empty() && !(L.EndDepth > L.StartDepth))
            p = "THE END DEPTH (" + Shown(L.EndDepth) + ") MUST BE GREATER THAN THE START DEPTH (" + Shown(L.StartDepth) +
                ")";
        if (p.empty()) {
            // Every end above is given (each was checked below its start).
            const double above = i > 1 ? Profile[static_cast<std::size_t>(i - 1)].EndDepth : 0.0;
            if (i == 1 || above != 0.0) p = LayerStartProblem(i, L.StartDepth, above, Units);
        }
        if (p.empty() && !(L.UnitWeight > 0.0))
            p = "THE UNIT WEIGHT (" + Shown(L.UnitWeight) + ") MUST BE GREATER THAN 0";
        if (p.empty()) p = RangeText("UNIT WEIGHT", L.UnitWeight, 0.0, maxWeight, weight);
        if (p.empty() && !(L.TotalUnitWeight > 0.0))
            p = "THE TOTAL UNIT WEIGHT (" + Shown(L.TotalUnitWeight) + ") MUST BE GREATER THAN 0";
        if (p.empty()) p = RangeText("TOTAL UNIT WEIGHT", L.TotalUnitWeight, 0.0, maxWeight, weight);
        // Cohesion, Cc and Cr by the rule of the typed strengths (the
        // estimates are held to it); the friction angle of a run may pass
        // the 50 degrees a typed one stops at.
        if (p.empty()) p = TypedStrengthProblem(TTypedStrength::Cohesion, L.cohesion, Units);
        if (p.empty() && !(WithinRange(L.FrictionAngle, 0.0, FrictionAngleLimit) && L.FrictionAngle < FrictionAngleLimit))
            p = "THE FRICTION ANGLE (" + Shown(L.FrictionAngle) + ") MUST BE AT LEAST 0 AND LESS THAN 90 DEGREES";
        if (p.empty() && L.cohesion == 0.0 && L.FrictionAngle == 0.0) {
            const std::string gap = StrengthSourceGap(L, Sources);
            p = gap.empty() ? std::string("IT HAS NO SHEAR STRENGTH (COHESION 0 AND FRICTION ANGLE 0)")
                            : gap + ": IT HAS NO SHEAR STRENGTH";
        }
        if (p.empty() && IsFineMaterial(L.MaterialType))
            p = RangeText("OVERCONSOLIDATION RATIO", L.OCR, MinOCR, MaxOCR, "");
        if (p.empty()) p = TypedStrengthProblem(TTypedStrength::Cc, L.Cc, Units);
        if (p.empty()) p = TypedStrengthProblem(TTypedStrength::Cr, L.Cr, Units);
        if (!p.empty()) return at + p;
    }
    return {};
}

void RequireSoundSoilProfile(const std::vector<TLayer>& Profile, int Count, uint8_t Units,
                             const TStrengthSources& Sources) {
    const std::string problem = SoilProfileProblem(Profile, Count, Units, Sources);
    if (!problem.empty()) RaiseProgramError(RefusedProfilePrefix + problem);
}

namespace {
TStrengthSources SourcesInForce() {
    if (ManualStrengthInput) return TStrengthSources{2, 4};
    return TStrengthSources{GranularStrengthSource, FinesStrengthSource};
}
}  // namespace

void RequireSoundSoilProfile(const std::vector<TLayer>& Profile, int Count, uint8_t Units) {
    RequireSoundSoilProfile(Profile, Count, Units, SourcesInForce());
}

void RequireSoundSoilProfile() { RequireSoundSoilProfile(Layers, LayerCount, UnitSystem, SourcesInForce()); }
