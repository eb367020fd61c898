#include "model/GlobalsSoil.h"
#include "model/DryUnitWeightWater.h"

#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "model/SoilProfileRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A profile the routines work on: the layer table (read-only or writable),
// its count, the water table and the unit system. The program's profile and a
// TSoilProfile are both seen through one, so neither is copied.
template <typename LayerTable>
struct TView {
    LayerTable& Layers;
    int LayerCount;
    bool WaterTableDefined;
    double WaterTableDepth;
    uint8_t UnitSystem;
};
using TReadView = TView<const std::vector<TLayer>>;
using TWriteView = TView<std::vector<TLayer>>;

TReadView ProgramProfile() { return {Layers, LayerCount, WaterTableDefined, WaterTableDepth, UnitSystem}; }
TWriteView WritableProgramProfile() { return {Layers, LayerCount, WaterTableDefined, WaterTableDepth, UnitSystem}; }
TReadView ViewOf(const TSoilProfile& p) {
    return {p.Layers, p.LayerCount, p.WaterTableDefined, p.WaterTableDepth, p.UnitSystem};
}
TWriteView WritableViewOf(TSoilProfile& p) {
    return {p.Layers, p.LayerCount, p.WaterTableDefined, p.WaterTableDepth, p.UnitSystem};
}
TReadView Reading(const TWriteView& p) {
    return {p.Layers, p.LayerCount, p.WaterTableDefined, p.WaterTableDepth, p.UnitSystem};
}

// Checks that the layer table holds layers 1..LayerCount.
void RequireLayerTable(const std::vector<TLayer>& layers, int count) {
    if (count < 0 || static_cast<long long>(layers.size()) < count + 1LL)
        RaiseProgramError("THE LAYER TABLE HOLDS FEWER LAYERS THAN THE PROFILE COUNTS");
}
template <typename LayerTable>
void RequireProfile(const TView<LayerTable>& p) {
    RequireLayerTable(p.Layers, p.LayerCount);
}

// Where a layer stands against the water table.
enum class WaterPosition { Above, Straddling, Below };

WaterPosition PositionOf(const TReadView& p, const TLayer& layer) {
    if (!p.WaterTableDefined) return WaterPosition::Above;
    if (p.WaterTableDepth <= layer.StartDepth) return WaterPosition::Below;
    if (layer.StartDepth < p.WaterTableDepth && p.WaterTableDepth < layer.EndDepth) return WaterPosition::Straddling;
    return WaterPosition::Above;
}

// The part of a straddling layer that lies above the water table.
double ShareAboveWater(const TReadView& p, const TLayer& layer) {
    if (!(layer.Length > 0.0))
        RaiseProgramError(
            "LAYER THICKNESS IS ZERO: PLEASE DEFINE THE GEOMETRY OF EACH LAYER (START DEPTH, AND END DEPTH)");
    return (p.WaterTableDepth - layer.StartDepth) / layer.Length;
}

double AtLeastMinimumUnitWeight(double unitWeight) { return unitWeight < 0.01 ? 0.01 : unitWeight; }

int ConservatismRow(uint8_t conservatism) { return conservatism == 1 || conservatism == 2 ? conservatism : 0; }

// Moist unit weight from the blow count N1,60 (pcf, scaled to the current unit).
double MoistUnitWeightFromBlowCount(const TReadView& p, const TLayer& layer) {
    const double n = layer.SPTN1_60;
    double pcf;
    if (layer.MaterialIndex <= 5)
        pcf = n <= 12 ? -0.012 * n * n * n + 0.0142 * n * n + 4.5829 * n + 85.447 : std::min(0.5 * n + 116.0, 141.0);
    else
        pcf = n <= 12 ? 0.0133 * n * n * n - 0.3827 * n * n + 4.7275 * n + 100.87 : 130.3;
    return pcf * UnitWeightConversionFactor(p.UnitSystem);
}

// Effective unit weight of a moist unit weight gamma by the layer's position:
// buoyant below the water table, mixed by share when straddling.
double ByWaterPosition(const TReadView& p, const TLayer& layer, double gamma) {
    const double gw = WaterUnitWeight(p.UnitSystem);
    switch (PositionOf(p, layer)) {
        case WaterPosition::Below: return gamma - gw;
        case WaterPosition::Straddling: {
            const double h = ShareAboveWater(p, layer);
            return (gamma - gw) * (1.0 - h) + gamma * h;
        }
        case WaterPosition::Above: break;
    }
    return gamma;
}

// Water content (per cent) of a saturated soil of dry unit weight gammaD:
// w = e0 / Gs with e0 = gw Gs / gammaD - 1.
double SaturatedWaterContent(const TReadView& p, const TLayer& layer, double gammaD) {
    if (!(gammaD > 0.0)) return 0.0;
    const double gs = SpecificGravityOfMaterial(layer);
    const double e0 = std::max(WaterUnitWeight(p.UnitSystem) * gs / gammaD - 1.0, 0.0);
    return 100.0 * e0 / gs;
}

// Default water content for an estimate from a typed dry unit weight.
double WaterContentOrDefault(const TReadView& p, const TLayer& layer) {
    if (layer.WaterContentAvailable) return layer.WaterContent;
    return PositionOf(p, layer) == WaterPosition::Above ? 15.0 : 20.0;
}

// The unit weight (copy of the layer) from a dry unit weight and a water
// content: steps shared by the USCS and SPT estimates.
double UnitWeightFromDry(const TReadView& p, const TLayer& layer, double gammaD, double w) {
    return ByWaterPosition(p, layer, (1.0 + w / 100.0) * gammaD);
}

// Dry unit weight (pcf) of a USCS group symbol; false for another symbol.
bool DryUnitWeightOfSymbol(const std::string& symbol, double& pcf) {
    struct Entry { const char* symbol; double pcf; };
    static const Entry table[] = {{"GW", 120}, {"GP", 110}, {"GM", 114}, {"GC", 110}, {"SW", 105},
                                  {"SP", 90},  {"SM", 104}, {"SC", 101}, {"ML", 94},  {"CL", 94},
                                  {"OL", 81},  {"MH", 70},  {"CH", 81},  {"OH", 70}};
    const std::string head = symbol.substr(0, 2);
    for (const Entry& e : table) {
        if (head == e.symbol) {
            pcf = e.pcf;
            return true;
        }
    }
    return false;
}

// Corrected tip resistance qt = qc + u (1 - a), each reading only when given.
double TipResistance(const TLayer& layer) { return layer.CPTTipAvailable ? layer.CPTTip : 0.0; }
double TipWaterPressure(const TLayer& layer) { return layer.CPTTipWaterAvailable ? layer.CPTTipWater : 0.0; }
double CorrectedTip(const TLayer& layer, double coneAreaRatio) {
    return TipResistance(layer) + TipWaterPressure(layer) * (1.0 - coneAreaRatio);
}

// A depth outside the layer is replaced by its mid-depth.
double DepthInLayer(const TLayer& layer, double depth) {
    if (layer.StartDepth <= depth && depth <= layer.EndDepth) return depth;
    return (layer.StartDepth + layer.EndDepth) / 2.0;
}

double StressAtDepthIn(const std::vector<TLayer>& layers, int count, double depth, bool total) {
    RequireLayerTable(layers, count);
    if (count < 1) return 0.0;
    if (total && depth == 0.0) return 0.0;
    auto weight = [total](const TLayer& l) { return total ? l.TotalUnitWeight : l.UnitWeight; };
    int k = count;
    for (int i = 1; i <= count; ++i) {
        if (layers[i].EndDepth > depth) {
            k = i;
            break;
        }
    }
    if (k == 1) return depth * weight(layers[1]);
    double sum = 0.0;
    for (int i = 1; i < k; ++i) sum += layers[i].Length * weight(layers[i]);
    return sum + (depth - layers[k].StartDepth) * weight(layers[k]);
}

double StressAtDepth(const TReadView& p, double depth, bool total) {
    return StressAtDepthIn(p.Layers, p.LayerCount, depth, total);
}

// Thickness-weighted mean of value(layer) between two depths.
template <typename Value>
double WeightedMean(const TReadView& p, double top, double bottom, Value value) {
    RequireProfile(p);
    const int kTop = LayerIndexAtDepth(p.Layers, p.LayerCount, top);
    const int kBottom = LayerIndexAtDepth(p.Layers, p.LayerCount, bottom);
    if (kTop == kBottom) return value(p.Layers[kTop]);
    if (bottom == top) return value(p.Layers[kBottom]);
    double sum = 0.0;
    double upper = top;
    for (int k = kTop; k < kBottom; ++k) {
        const double lower = p.Layers[k].EndDepth;
        sum += (lower - upper) * value(p.Layers[k]);
        upper = lower;
    }
    sum += (bottom - upper) * value(p.Layers[kBottom]);
    return sum / (bottom - top);
}

double Power10(double exponent) {
    if (exponent > 308.0) return std::numeric_limits<double>::infinity();
    return std::pow(10.0, exponent);
}

// One zone boundary: 10^(c0 + c1 L + c2 L^2) with L = log10 of X limited to 0.1..10.
// The same at L itself.
double BoundaryAtLog(double l, double c0, double c1, double c2) {
    const double v = Power10(c0 + c1 * l + c2 * l * l);
    return std::isfinite(v) ? v : -1.0;
}

double BoundaryLog(double x) { return std::log10(std::clamp(x, 0.1, 10.0)); }

double Boundary(double x, double c0, double c1, double c2) {
    if (!std::isfinite(x)) return -1.0;
    return BoundaryAtLog(BoundaryLog(x), c0, c1, c2);
}

int RoundedBlowCount(double value) {
    // Nearest whole number, halves to the even one.
    const double halfEven =
        std::fabs(value - std::trunc(value)) == 0.5 ? 2.0 * std::round(value / 2.0) : std::round(value);
    if (!std::isfinite(halfEven) || halfEven > 2147483647.0 || halfEven < -2147483648.0)
        RaiseProgramError("A CORRECTED SPT BLOW COUNT IS OUTSIDE THE INTEGER RANGE");
    return static_cast<int>(halfEven);
}

}  // namespace

bool IsGranular(TMaterial Material) { return Material == TMaterial::Gravel || Material == TMaterial::Sand; }

bool IsGranular(const TLayer& Layer) { return IsGranular(Layer.MaterialType); }

namespace {

double FractionBelowWaterTableIn(const TReadView& p, const TLayer& Layer) {
    if (!p.WaterTableDefined) return 0.0;
    const double thickness = Layer.EndDepth - Layer.StartDepth;
    if (!(thickness > 0)) return Layer.AverageDepth > p.WaterTableDepth ? 1.0 : 0.0;
    return std::clamp((Layer.EndDepth - p.WaterTableDepth) / thickness, 0.0, 1.0);
}

}  // namespace

double FractionBelowWaterTable(const TLayer& Layer) { return FractionBelowWaterTableIn(ProgramProfile(), Layer); }

double FractionBelowWaterTable(const TSoilProfile& Profile, const TLayer& Layer) {
    return FractionBelowWaterTableIn(ViewOf(Profile), Layer);
}

// ---------------------------------------------------------------------------
// Profile routines
// ---------------------------------------------------------------------------

namespace {

void SetDefaultDryUnitWeightsIn(const TWriteView& p) {
    RequireProfile(p);
    const double f = DensityUnitFactor(p.UnitSystem);
    for (int i = 1; i <= p.LayerCount; ++i) {
        TLayer& layer = p.Layers[i];
        if (!layer.DryUnitWeightAvailable) {
            switch (layer.MaterialType) {
                case TMaterial::Gravel:
                case TMaterial::Sand: layer.DryUnitWeight = f * 16.0; break;
                case TMaterial::Silt:
                case TMaterial::Clay: layer.DryUnitWeight = f * 15.0; break;
                case TMaterial::Organic: layer.DryUnitWeight = f * 10.0; break;
            }
        }
        if (!p.WaterTableDefined || layer.MaterialType == TMaterial::Organic) continue;
        const int m = static_cast<int>(layer.MaterialType);
        // The saturated weight of each mineral material; below the water
        // table the water's own weight, that of the unit system, is taken off.
        static const double saturated[4] = {21.0, 19.0, 21.0, 18.0};
        const double wet = f * saturated[m];
        const double gw = WaterUnitWeight(p.UnitSystem);
        switch (PositionOf(Reading(p), layer)) {
            case WaterPosition::Below:
                layer.UnitWeight = wet - gw;
                layer.TotalUnitWeight = layer.UnitWeight + gw;
                break;
            case WaterPosition::Straddling: {
                const double h = ShareAboveWater(Reading(p), layer);
                layer.UnitWeight = wet * h + (wet - gw) * (1.0 - h);
                layer.TotalUnitWeight = layer.UnitWeight + gw * (1.0 - h);
                break;
            }
            case WaterPosition::Above:
                layer.UnitWeight = wet;
                layer.TotalUnitWeight = layer.UnitWeight;
                break;
        }
    }
}

void ComputeLayerUnitWeightsIn(const TWriteView& p) {
    RequireProfile(p);
    const double gw = WaterUnitWeight(p.UnitSystem);
    for (int i = 1; i <= p.LayerCount; ++i) {
        TLayer& layer = p.Layers[i];
        const WaterPosition position = PositionOf(Reading(p), layer);
        if (layer.DryUnitWeightAvailable) {
            if (!layer.WaterContentAvailable)
                layer.WaterContent = position == WaterPosition::Below ? 25.0
                                     : position == WaterPosition::Straddling ? 20.0 : 15.0;
            const double moist = (1.0 + layer.WaterContent / 100.0) * layer.DryUnitWeight;
            switch (position) {
                case WaterPosition::Below:
                    layer.UnitWeight = moist - gw;
                    layer.TotalUnitWeight = moist;
                    break;
                case WaterPosition::Straddling: {
                    const double h = ShareAboveWater(Reading(p), layer);
                    layer.UnitWeight = (moist - gw) * (1.0 - h) + moist * h;
                    layer.TotalUnitWeight = layer.UnitWeight + gw * (1.0 - h);
                    break;
                }
                case WaterPosition::Above:
                    layer.UnitWeight = moist;
                    layer.TotalUnitWeight = moist;
                    break;
            }
        } else if (layer.SPTDataAvailable) {
            layer.UnitWeight = MoistUnitWeightFromBlowCount(Reading(p), layer);
            layer.TotalUnitWeight = layer.UnitWeight;
            if (position == WaterPosition::Below) {
                layer.UnitWeight -= gw;
                layer.TotalUnitWeight = layer.UnitWeight + gw;
            } else if (position == WaterPosition::Straddling) {
                const double h = ShareAboveWater(Reading(p), layer);
                layer.UnitWeight = (layer.UnitWeight - gw) * (1.0 - h) + layer.UnitWeight * h;
                layer.TotalUnitWeight = layer.UnitWeight + gw * (1.0 - h);
            }
        }
        layer.UnitWeight = AtLeastMinimumUnitWeight(layer.UnitWeight);
    }
}

void ComputeLayerOverburdensIn(const TWriteView& p) {
    RequireProfile(p);
    if (p.LayerCount < 1) return;
    TLayer& first = p.Layers[1];
    first.AverageDepth = (first.StartDepth + first.EndDepth) / 2.0;
    first.TopOverburden = 0.0;
    first.AverageOverburden = first.AverageDepth * first.UnitWeight;
    first.BottomOverburden = first.EndDepth * first.UnitWeight;
    first.TotalTopOverburden = 0.0;
    first.TotalAverageOverburden = first.AverageDepth * first.TotalUnitWeight;
    first.TotalBottomOverburden = first.EndDepth * first.TotalUnitWeight;
    for (int i = 2; i <= p.LayerCount; ++i) {
        TLayer& layer = p.Layers[i];
        const TLayer& above = p.Layers[i - 1];
        layer.AverageDepth = (layer.StartDepth + layer.EndDepth) / 2.0;
        layer.TopOverburden = above.BottomOverburden;
        layer.AverageOverburden = layer.TopOverburden + layer.Length / 2.0 * layer.UnitWeight;
        layer.BottomOverburden = layer.TopOverburden + layer.Length * layer.UnitWeight;
        layer.TotalTopOverburden = above.TotalBottomOverburden;
        layer.TotalAverageOverburden = layer.TotalTopOverburden + layer.Length / 2.0 * layer.TotalUnitWeight;
        layer.TotalBottomOverburden = layer.TotalTopOverburden + layer.Length * layer.TotalUnitWeight;
    }
}

double AverageFrictionAngleIn(const TReadView& p, double TopDepth, double BottomDepth) {
    RequireProfile(p);
    const int kTop = LayerIndexAtDepth(p.Layers, p.LayerCount, TopDepth);
    if (kTop == LayerIndexAtDepth(p.Layers, p.LayerCount, BottomDepth)) return p.Layers[kTop].FrictionAngle;
    const double meanTan = WeightedMean(p, TopDepth, BottomDepth, [](const TLayer& l) {
        return std::tan(DegreesToRadians(l.FrictionAngle));
    });
    return RadiansToDegrees(std::atan(meanTan));
}

void FitOCRProfileIn(const TWriteView& p) {
    RequireProfile(p);
    std::vector<int> members;
    std::vector<double> xs, ys;
    for (int i = 1; i <= p.LayerCount; ++i) {
        const TLayer& layer = p.Layers[i];
        const double mid = (layer.StartDepth + layer.EndDepth) / 2.0;
        // ln of the mid-depth: a layer at the surface with no depth cannot join the fit.
        if (layer.OCR > 0.5 && mid > 0.0) {
            members.push_back(i);
            xs.push_back(std::log(mid));
            ys.push_back(std::log(layer.OCR));
        }
    }
    if (members.size() <= 2) return;
    const double n = static_cast<double>(members.size());
    double xMean = 0.0, yMean = 0.0;
    for (std::size_t k = 0; k < members.size(); ++k) {
        xMean += xs[k];
        yMean += ys[k];
    }
    xMean /= n;
    yMean /= n;
    double sxy = 0.0, sxx = 0.0;
    for (std::size_t k = 0; k < members.size(); ++k) {
        sxy += (xs[k] - xMean) * (ys[k] - yMean);
        sxx += (xs[k] - xMean) * (xs[k] - xMean);
    }
    if (!(sxx > 0.0)) return;  // every layer at one depth: no line to fit
    const double s = sxy / sxx;
    const double b = yMean - s * xMean;
    for (std::size_t k = 0; k < members.size(); ++k) p.Layers[members[k]].OCR = std::exp(s * xs[k] + b);
}

}  // namespace

void SetDefaultDryUnitWeights() { SetDefaultDryUnitWeightsIn(WritableProgramProfile()); }
void SetDefaultDryUnitWeights(TSoilProfile& Profile) { SetDefaultDryUnitWeightsIn(WritableViewOf(Profile)); }

void ComputeLayerUnitWeights() { ComputeLayerUnitWeightsIn(WritableProgramProfile()); }
void ComputeLayerUnitWeights(TSoilProfile& Profile) { ComputeLayerUnitWeightsIn(WritableViewOf(Profile)); }

void ComputeLayerOverburdens() { ComputeLayerOverburdensIn(WritableProgramProfile()); }
void ComputeLayerOverburdens(TSoilProfile& Profile) { ComputeLayerOverburdensIn(WritableViewOf(Profile)); }

double EffectiveStressAtDepth(double Depth) { return StressAtDepth(ProgramProfile(), Depth, false); }
double EffectiveStressAtDepth(const TSoilProfile& Profile, double Depth) {
    return StressAtDepth(ViewOf(Profile), Depth, false);
}

double TotalStressAtDepth(double Depth) { return StressAtDepth(ProgramProfile(), Depth, true); }
double TotalStressAtDepth(const TSoilProfile& Profile, double Depth) {
    return StressAtDepth(ViewOf(Profile), Depth, true);
}

int LayerIndexAtDepth(double Depth) { return LayerIndexAtDepth(Layers, LayerCount, Depth); }
int LayerIndexAtDepth(const TSoilProfile& Profile, double Depth) {
    return LayerIndexAtDepth(Profile.Layers, Profile.LayerCount, Depth);
}

double TotalStressAtDepth(const std::vector<TLayer>& Profile, int Count, double Depth) {
    return StressAtDepthIn(Profile, Count, Depth, true);
}

int LayerIndexAtDepth(const std::vector<TLayer>& Profile, int Count, double Depth) {
    RequireLayerTable(Profile, Count);
    for (int i = 1; i <= Count; ++i)
        if (Profile[i].StartDepth <= Depth && Depth <= Profile[i].EndDepth) return i;
    return Count;
}

double AverageUnitWeight(double TopDepth, double BottomDepth) {
    return WeightedMean(ProgramProfile(), TopDepth, BottomDepth, [](const TLayer& l) { return l.UnitWeight; });
}
double AverageUnitWeight(const TSoilProfile& Profile, double TopDepth, double BottomDepth) {
    return WeightedMean(ViewOf(Profile), TopDepth, BottomDepth, [](const TLayer& l) { return l.UnitWeight; });
}

double AverageCohesion(double TopDepth, double BottomDepth) {
    return WeightedMean(ProgramProfile(), TopDepth, BottomDepth, [](const TLayer& l) { return l.cohesion; });
}
double AverageCohesion(const TSoilProfile& Profile, double TopDepth, double BottomDepth) {
    return WeightedMean(ViewOf(Profile), TopDepth, BottomDepth, [](const TLayer& l) { return l.cohesion; });
}

double AverageFrictionAngle(double TopDepth, double BottomDepth) {
    return AverageFrictionAngleIn(ProgramProfile(), TopDepth, BottomDepth);
}
double AverageFrictionAngle(const TSoilProfile& Profile, double TopDepth, double BottomDepth) {
    return AverageFrictionAngleIn(ViewOf(Profile), TopDepth, BottomDepth);
}

void FitOCRProfile() { FitOCRProfileIn(WritableProgramProfile()); }
void FitOCRProfile(TSoilProfile& Profile) { FitOCRProfileIn(WritableViewOf(Profile)); }

// ---------------------------------------------------------------------------
// Per-layer estimates
// ---------------------------------------------------------------------------

namespace {

double EstimateUnitWeightByUSCSIn(const TReadView& p, const TLayer& Layer) {
    double result;
    if (Layer.DryUnitWeightAvailable) {
        result = UnitWeightFromDry(p, Layer, Layer.DryUnitWeight, WaterContentOrDefault(p, Layer));
    } else {
        double gammaD = Layer.DryUnitWeight;
        double pcf = 0.0;
        if (DryUnitWeightOfSymbol(Layer.USCSClassification.str(), pcf))
            gammaD = pcf * UnitWeightConversionFactor(p.UnitSystem);
        const WaterPosition position = PositionOf(p, Layer);
        const double w = Layer.WaterContent;
        if (Layer.WaterContentAvailable || position == WaterPosition::Above) {
            result = UnitWeightFromDry(p, Layer, gammaD, w);
        } else {
            // No water content: below the water table the soil is saturated.
            const double gw = WaterUnitWeight(p.UnitSystem);
            const double submerged = (1.0 + SaturatedWaterContent(p, Layer, gammaD) / 100.0) * gammaD - gw;
            if (position == WaterPosition::Below) {
                result = submerged;
            } else {
                const double h = ShareAboveWater(p, Layer);
                result = submerged * (1.0 - h) + (1.0 + w / 100.0) * gammaD * h;
            }
        }
    }
    return AtLeastMinimumUnitWeight(result);
}

double EstimateUnitWeightBySPTIn(const TReadView& p, const TLayer& Layer) {
    double result;
    if (Layer.DryUnitWeightAvailable)
        result = UnitWeightFromDry(p, Layer, Layer.DryUnitWeight, WaterContentOrDefault(p, Layer));
    else
        result = ByWaterPosition(p, Layer, MoistUnitWeightFromBlowCount(p, Layer));
    return AtLeastMinimumUnitWeight(result);
}

}  // namespace

double EstimateUnitWeightByUSCS(TLayer Layer) { return EstimateUnitWeightByUSCSIn(ProgramProfile(), Layer); }
double EstimateUnitWeightByUSCS(const TSoilProfile& Profile, TLayer Layer) {
    return EstimateUnitWeightByUSCSIn(ViewOf(Profile), Layer);
}

double WaterContentWithDryUnitWeight(const TSoilProfile& Profile, const TLayer& Layer) {
    return WaterContentOrDefault(ViewOf(Profile), Layer);
}

double EstimateUnitWeightBySPT(TLayer Layer) { return EstimateUnitWeightBySPTIn(ProgramProfile(), Layer); }
double EstimateUnitWeightBySPT(const TSoilProfile& Profile, TLayer Layer) {
    return EstimateUnitWeightBySPTIn(ViewOf(Profile), Layer);
}

double SpecificGravityOfMaterial(const TLayer& Layer) {
    switch (Layer.MaterialType) {
        case TMaterial::Gravel: return 2.67;
        case TMaterial::Sand: return 2.65;
        case TMaterial::Silt: return 2.64;
        case TMaterial::Clay: return 2.7;
        case TMaterial::Organic: return 2.62;
    }
    return 2.65;
}

TStiffness StiffnessFromSPT(const TLayer& Layer) {
    const int n = Layer.SPTN_60;
    if (IsGranular(Layer)) {
        if (n <= 4) return TStiffness::Very_Loose;
        if (n <= 10) return TStiffness::Loose;
        if (n <= 30) return TStiffness::Medium_Dense;
        if (n <= 50) return TStiffness::Dense;
        return TStiffness::Very_Dense;
    }
    // Silt, clay and organic soil: consistency classes.
    if (n <= 2) return TStiffness::Very_Soft;
    if (n <= 4) return TStiffness::Soft;
    if (n <= 8) return TStiffness::Firm;
    if (n <= 16) return TStiffness::Stiff;
    if (n <= 32) return TStiffness::Very_Stiff;
    return TStiffness::Hard;
}

namespace {

// The void ratio of a layer from its unit weight, the soil taken as
// saturated: gamma = gw (Gs + e) / (1 + e), so e = (Gs gw - gamma) /
// (gamma - gw) with gamma its total unit weight. For a layer without a typed
// dry unit weight and without an index property (w, LL, PI) that
// consolidates (silt, clay, organic soil) or whose weight its cone readings
// (a tip and a side resistance) give. False where the layer is not such a
// layer or its weight is none of a saturated soil (not between gw and Gs gw).
bool SaturatedVoidRatioIn(uint8_t System, const TLayer& Layer, double& e0) {
    if (Layer.DryUnitWeightAvailable) return false;
    if (Layer.WaterContentAvailable || Layer.LLAvailable || Layer.PIAvailable) return false;
    const bool cone = Layer.CPTTipAvailable && Layer.CPTSideAvailable;
    if (!cone && IsGranular(Layer)) return false;
    const double gw = WaterUnitWeight(System);
    const double gs = SpecificGravityOfMaterial(Layer);
    const double gamma = Layer.TotalUnitWeight;
    if (!(gamma > gw) || !(gamma < gs * gw)) return false;
    e0 = (gs * gw - gamma) / (gamma - gw);
    return std::isfinite(e0) && e0 > 0.0;
}

double InitialVoidRatioIn(uint8_t System, const TLayer& Layer) {
    double e0 = 0.0;
    switch (Layer.MaterialType) {
        case TMaterial::Gravel: e0 = 0.46; break;
        case TMaterial::Sand: e0 = 0.55; break;
        case TMaterial::Silt: e0 = 1.0; break;
        case TMaterial::Clay: e0 = 1.1; break;
        case TMaterial::Organic: e0 = 1.6; break;
    }
    const double gw = WaterUnitWeight(System);
    const double gs = SpecificGravityOfMaterial(Layer);
    if (Layer.DryUnitWeight > 1.0) e0 = gw * gs / Layer.DryUnitWeight - 1.0;
    if (Layer.TotalUnitWeight > 1.0 && Layer.WaterContentAvailable)
        e0 = gw * gs * (1.0 + Layer.WaterContent / 100.0) / Layer.TotalUnitWeight - 1.0;
    // A layer without a dry unit weight or index property that consolidates
    // or has cone readings: from the unit weight the program gives it rather
    // than from the default dry unit weight of its material.
    double saturated = 0.0;
    if (SaturatedVoidRatioIn(System, Layer, saturated)) e0 = saturated;
    return e0;
}

// The estimate of the void ratio alone: 0.141 Gs^1.2 ((1 + e0) / Gs)^2.4.
double VoidRatioCompressionIndex(double gs, double e0) {
    return 0.141 * std::pow(gs, 1.2) * std::pow((1.0 + e0) / gs, 2.4);
}

// The mean of the estimates, as the correlations give it (not held to the
// range); Missing is set when no estimate has its data.
double CompressionIndexMeanIn(uint8_t System, const TLayer& Layer, bool& Missing) {
    const double e0 = InitialVoidRatioIn(System, Layer);
    const double gs = SpecificGravityOfMaterial(Layer);
    const double ll = Layer.LiquidLimit, w = Layer.WaterContent, pi = Layer.PlasticityIndex;
    const bool hasLL = Layer.LLAvailable, hasW = Layer.WaterContentAvailable, hasPI = Layer.PIAvailable;
    double sum = 0.0;
    int count = 0;
    if (hasLL) {
        sum += 0.009 * (ll - 10.0);
        ++count;
    }
    if (hasLL && hasW) {
        sum += 0.37 * (e0 + 0.003 * ll + 0.0004 * w - 0.34);
        ++count;
    }
    if (hasW && 1.0 + e0 > 0.0) {
        sum += VoidRatioCompressionIndex(gs, e0);
        ++count;
    }
    if (hasPI) {
        sum += 0.046 + 0.0104 * pi;
        ++count;
    }
    if (hasW && hasLL) {
        sum += 0.009 * w + 0.005 * ll;
        ++count;
    }
    if (count == 0) {
        // No index property: the estimate of the void ratio alone, the void
        // ratio the layer's unit weight gives (InitialVoidRatio). Missing
        // only where that gives no void ratio a soil can have.
        if (e0 > 0.0 && std::isfinite(e0)) return VoidRatioCompressionIndex(gs, e0);
        Missing = true;
        return 0.0;
    }
    return sum / count;
}

double CompressionIndexIn(uint8_t System, const TLayer& Layer, bool& Missing) {
    return BoundedCompressionIndex(CompressionIndexMeanIn(System, Layer, Missing));
}

double RecompressionIndexMeanIn(uint8_t System, const TLayer& Layer, bool& Missing) {
    const double gs = SpecificGravityOfMaterial(Layer);
    double a = 0.0, c = 0.0;
    int n = 0;
    if (Layer.LLAvailable) {
        a = 0.000463 * Layer.LiquidLimit * gs;
        ++n;
    }
    if (Layer.PIAvailable) {
        c = 0.00194 * (Layer.PlasticityIndex - 4.6);
        ++n;
    }
    const double cc = CompressionIndexIn(System, Layer, Missing);
    return (a + c + 0.05 * cc) / (n + 1);
}

double RecompressionIndexIn(uint8_t System, const TLayer& Layer, bool& Missing) {
    return BoundedCompressionIndex(RecompressionIndexMeanIn(System, Layer, Missing));
}

double OCRFromSPTIn(const TReadView& p, const TLayer& Layer, double Depth) {
    const double depth = DepthInLayer(Layer, Depth);
    const double pa = p.UnitSystem == 1 ? 100.0 : 2088.54563;
    const double n60 = Layer.SPTN_60;
    const double sigma = StressAtDepth(p, depth, false);
    double ocr;
    if (!(n60 > 0.0)) {
        ocr = 0.0;  // no blows: the lower limit applies
    } else if (!(sigma > 0.0)) {
        ocr = 12.0;  // no overburden: the ratio grows without bound
    } else {
        ocr = 0.94309905 * std::pow(n60 / (sigma / pa), 0.689);
    }
    return std::clamp(ocr, 1.0, 12.0);
}

double OCRFromCPTIn(const TReadView& p, const TLayer& Layer, double Depth) {
    const double depth = DepthInLayer(Layer, Depth);
    const double sigmaTotal = StressAtDepth(p, depth, true);
    const double sigmaEff = StressAtDepth(p, depth, false);
    const double qc = TipResistance(Layer);
    if (!(qc > sigmaTotal)) return 1.0;  // outside the correlation's domain
    if (!(sigmaEff > 0.0)) return 10.0;  // no effective overburden: the upper limit
    const double qt = (qc - sigmaTotal) / sigmaEff;
    return std::min(0.25 * std::pow(0.37 * qt, 1.25), 10.0);
}

// The friction angle the cone correlation gives a layer as it stands (its
// overburdens as they are); false outside the correlation's domain: qt not
// above the total overburden, no effective overburden, no tip resistance, or
// readings so weak that the correlation gives no positive angle.
bool ConeFrictionAngle(uint8_t System, const TLayer& Layer, double AreaRatio, double& Phi) {
    const double sigmaTotal = Layer.TotalAverageOverburden;
    const double sigmaEff = Layer.AverageOverburden;
    const double qt = CorrectedTip(Layer, AreaRatio);
    if (!(qt > sigmaTotal) || !(sigmaEff > 0.0)) return false;
    const double u0 = sigmaTotal - sigmaEff;
    const double bq = (TipWaterPressure(Layer) - u0) / (qt - sigmaTotal);
    const double normalisedTip = (qt - sigmaTotal) / sigmaEff;
    if (bq >= 0.1) {
        Phi = 29.5 * std::pow(bq, 0.121) * (0.256 + 0.336 * bq + std::log10(normalisedTip));
    } else {
        if (!(TipResistance(Layer) > 0.0)) return false;
        const double pa = AtmosphericPressure(System);
        Phi = 17.6 + 11.0 * std::log10((TipResistance(Layer) / pa) / std::sqrt(sigmaEff / pa));
    }
    Phi = std::min(Phi, 45.0);
    return std::isfinite(Phi) && Phi > 0.0;
}

// The layer is a copy: the overburdens of the profile are recomputed first,
// and the correlation works on the layer as it was passed.
double FrictionAngleFromCPTIn(const TWriteView& p, uint8_t Conservatism, TLayer Layer, double AreaRatio) {
    ComputeLayerOverburdensIn(p);
    double phi = 0.0;
    if (!ConeFrictionAngle(p.UnitSystem, Layer, AreaRatio, phi)) return FrictionAngleFromSPT(Conservatism, Layer.SPTN1_60);
    return phi;
}

double CohesionFromSPTIn(uint8_t System, uint8_t Conservatism, double N) {
    const double n = std::max(N, 0.0);
    const double root = std::sqrt(n);
    const int r = ConservatismRow(Conservatism);
    if (System == 1) {
        static const double a[3] = {0.02615, 0.042055, 0.05796};
        static const double b[3] = {2.662881, 3.814256, 4.965632};
        static const double c[3] = {0.459368, 2.835825, 5.212283};
        return a[r] * root + b[r] * n + c[r];
    }
    static const double a[3] = {0.5462, 0.8783, 1.2105};
    static const double b[3] = {55.616, 79.663, 103.71};
    static const double c[3] = {9.5941, 59.228, 108.86};
    return a[r] * root + b[r] * n + c[r];
}

double CohesionFactorFromPIIn(const TReadView& p, uint8_t Conservatism, const TLayer& Layer) {
    static const double factor[3] = {0.9, 1.0, 1.05};
    return (0.11 + 0.0037 * Layer.PlasticityIndex) * StressAtDepth(p, Layer.AverageDepth, false) *
           factor[ConservatismRow(Conservatism)];
}

double CohesionFromIndexPropertiesIn(uint8_t System, TLayer Layer) {
    // A water content below the plastic limit is taken at it: the correlation
    // starts at the plastic limit (LI 0, 142 kPa).
    if (LiquidityIndexHeldAtZero(Layer)) Layer.WaterContent = PlasticLimitOfLayer(Layer);
    const double li = LiquidityIndexOfLayer(Layer);
    if (!(li > -1000.0)) return 0.0;
    const double exponent = (1.0 - std::max(li, 0.0)) * std::log(83.5);
    return 1.7 * std::exp(exponent) * KPaToPressureUnitFactor(System);
}

void ComputeLayerStrengthIn(const TWriteView& p, uint8_t Conservatism, uint8_t GranularSource, uint8_t FinesSource,
                            double AreaRatio, TLayer& Layer) {
    if (Layer.Drained) {
        double phi;
        if (GranularSource == 0)
            phi = FrictionAngleFromSPT(Conservatism, Layer.SPTN1_60);
        else if (GranularSource == 1)
            phi = Layer.CPTTipAvailable ? FrictionAngleFromCPTIn(p, Conservatism, Layer, AreaRatio)
                                        : FrictionAngleFromSPT(Conservatism, Layer.SPTN1_60);
        else
            return;
        Layer.FrictionAngle = phi;
        Layer.ClayDrainedFrictionAngle = phi;
        Layer.cohesion = 0.0;
        return;
    }
    switch (FinesSource) {
        case 0: Layer.cohesion = CohesionFromSPTIn(p.UnitSystem, Conservatism, Layer.SPTN_60); break;
        case 1: {
            Layer.FrictionAngle = 0.0;
            Layer.cohesion = CohesionFromCPT(Conservatism, Layer, AreaRatio);
            break;
        }
        case 2: {
            Layer.FrictionAngle = 0.0;
            Layer.cohesion =
                CohesionFactorFromPIIn(Reading(p), Conservatism, Layer) * UndrainedStrengthRatioFromPI(Layer.OCR);
            break;
        }
        case 3: {
            Layer.FrictionAngle = 0.0;
            Layer.cohesion = CohesionFromIndexPropertiesIn(p.UnitSystem, Layer);
            break;
        }
        default: return;
    }
    Layer.cohesion = BoundedCohesion(Layer.cohesion, p.UnitSystem);
}

}  // namespace

double InitialVoidRatio(TLayer Layer) { return InitialVoidRatioIn(UnitSystem, Layer); }
double InitialVoidRatio(const TSoilProfile& Profile, TLayer Layer) {
    return InitialVoidRatioIn(Profile.UnitSystem, Layer);
}

double CompressionIndexCorrelation(const TSoilProfile& Profile, const TLayer& Layer) {
    bool missing = false;
    return CompressionIndexMeanIn(Profile.UnitSystem, Layer, missing);
}
double RecompressionIndexCorrelation(const TSoilProfile& Profile, const TLayer& Layer) {
    bool missing = false;
    return RecompressionIndexMeanIn(Profile.UnitSystem, Layer, missing);
}

bool CompressionIndexKnown(const TLayer& Layer) { return Layer.Cc >= 1e-10; }

bool VoidRatioFromSaturatedUnitWeight(const TSoilProfile& Profile, const TLayer& Layer, double& VoidRatio) {
    return SaturatedVoidRatioIn(Profile.UnitSystem, Layer, VoidRatio);
}

double CompressionIndexEstimate(TLayer Layer) { return CompressionIndexIn(UnitSystem, Layer, CcEstimateMissing); }
double CompressionIndexEstimate(const TSoilProfile& Profile, TLayer Layer, bool& Missing) {
    return CompressionIndexIn(Profile.UnitSystem, Layer, Missing);
}

double RecompressionIndexEstimate(TLayer Layer) {
    return RecompressionIndexIn(UnitSystem, Layer, CcEstimateMissing);
}
double RecompressionIndexEstimate(const TSoilProfile& Profile, TLayer Layer, bool& Missing) {
    return RecompressionIndexIn(Profile.UnitSystem, Layer, Missing);
}

double OCRFromSPT(TLayer Layer, double Depth) { return OCRFromSPTIn(ProgramProfile(), Layer, Depth); }
double OCRFromSPT(const TSoilProfile& Profile, TLayer Layer, double Depth) {
    return OCRFromSPTIn(ViewOf(Profile), Layer, Depth);
}

double OCRFromCPT(TLayer Layer, double Depth) { return OCRFromCPTIn(ProgramProfile(), Layer, Depth); }
double OCRFromCPT(const TSoilProfile& Profile, TLayer Layer, double Depth) {
    return OCRFromCPTIn(ViewOf(Profile), Layer, Depth);
}

double UndrainedStrengthRatioFromPI(double X) { return -0.0355 * X * X + 0.8449 * X; }

double FrictionAngleFromSPT(uint8_t Conservatism, double N) {
    static const double a[3] = {21.796, 24.187, 26.531};
    static const double b[3] = {0.1408, 0.1299, 0.1228};
    static const double lo[3] = {25.0, 27.0, 29.0};
    static const double hi[3] = {43.0, 45.0, 47.0};
    const int r = ConservatismRow(Conservatism);
    const double phi = N > 0.0 ? a[r] * std::pow(N, b[r]) : 0.0;
    return std::clamp(phi, lo[r], hi[r]);
}

bool CPTFrictionAngleApplies(const TLayer& Layer) { return CPTFrictionAngleApplies(Layer, ConeAreaRatio); }

bool CPTFrictionAngleApplies(const TLayer& Layer, double AreaRatio) {
    double phi = 0.0;
    return ConeFrictionAngle(UnitSystem, Layer, AreaRatio, phi);
}

double FrictionAngleFromCPT(uint8_t Conservatism, TLayer Layer) {
    return FrictionAngleFromCPTIn(WritableProgramProfile(), Conservatism, Layer, ConeAreaRatio);
}
double FrictionAngleFromCPT(TSoilProfile& Profile, uint8_t Conservatism, TLayer Layer, double AreaRatio) {
    return FrictionAngleFromCPTIn(WritableViewOf(Profile), Conservatism, Layer, AreaRatio);
}

double CohesionFromSPT(uint8_t Conservatism, double N) { return CohesionFromSPTIn(UnitSystem, Conservatism, N); }
double CohesionFromSPT(const TSoilProfile& Profile, uint8_t Conservatism, double N) {
    return CohesionFromSPTIn(Profile.UnitSystem, Conservatism, N);
}

double CohesionFromCPT(uint8_t Conservatism, TLayer Layer) {
    return CohesionFromCPT(Conservatism, Layer, ConeAreaRatio);
}

double CohesionFromCPT(uint8_t Conservatism, TLayer Layer, double AreaRatio) {
    static const double nkt[3] = {32.1, 23.3, 11.9};
    const double excess = CorrectedTip(Layer, AreaRatio) - Layer.TotalAverageOverburden;
    if (!(excess > 0.0)) return 0.0;  // outside the correlation's domain
    return excess / nkt[ConservatismRow(Conservatism)];
}

double CohesionFactorFromPI(uint8_t Conservatism, const TLayer& Layer) {
    return CohesionFactorFromPIIn(ProgramProfile(), Conservatism, Layer);
}
double CohesionFactorFromPI(const TSoilProfile& Profile, uint8_t Conservatism, const TLayer& Layer) {
    return CohesionFactorFromPIIn(ViewOf(Profile), Conservatism, Layer);
}

double PlasticLimitOfLayer(const TLayer& Layer) {
    return std::max(Layer.LiquidLimit - Layer.PlasticityIndex, kLeastPlasticLimit);
}

double LiquidityIndexOfLayer(const TLayer& Layer) {
    if (!Layer.LLAvailable || !Layer.PIAvailable) return -1e6;
    if (Layer.PlasticityIndex > Layer.LiquidLimit) return -2000.0;
    if (!Layer.WaterContentAvailable) return -1e6;
    const double ll = Layer.LiquidLimit;
    const double pl = PlasticLimitOfLayer(Layer);
    const double w = Layer.WaterContent;
    // The logarithms need positive ratios and a liquid limit above the
    // plastic limit (a soil of no plasticity has no liquidity index).
    if (!(w > 0.0) || !(ll > pl)) return -1e6;
    const double li = std::log(w / pl) / std::log(ll / pl);
    return std::isfinite(li) ? li : -1e6;
}

bool AtterbergLimitsValid(const TLayer& Layer) {
    return Layer.LLAvailable && Layer.PIAvailable && Layer.LiquidLimit > Layer.PlasticityIndex;
}

bool LiquidityIndexApplies(const TLayer& Layer) {
    if (!Layer.LLAvailable || !Layer.PIAvailable || !Layer.WaterContentAvailable) return false;
    if (!(Layer.PlasticityIndex <= Layer.LiquidLimit) || !(Layer.WaterContent >= 0.0)) return false;
    return Layer.LiquidLimit > PlasticLimitOfLayer(Layer);
}

bool LiquidityIndexHeldAtZero(const TLayer& Layer) {
    return LiquidityIndexApplies(Layer) && Layer.WaterContent < PlasticLimitOfLayer(Layer);
}

double CohesionFromIndexProperties(TLayer Layer) { return CohesionFromIndexPropertiesIn(UnitSystem, Layer); }
double CohesionFromIndexProperties(const TSoilProfile& Profile, TLayer Layer) {
    return CohesionFromIndexPropertiesIn(Profile.UnitSystem, Layer);
}

void ComputeLayerStrength(uint8_t Conservatism, uint8_t GranularSource, uint8_t FinesSource, TLayer& Layer) {
    ComputeLayerStrengthIn(WritableProgramProfile(), Conservatism, GranularSource, FinesSource, ConeAreaRatio, Layer);
}
void ComputeLayerStrength(TSoilProfile& Profile, uint8_t Conservatism, uint8_t GranularSource, uint8_t FinesSource,
                          double AreaRatio, TLayer& Layer) {
    ComputeLayerStrengthIn(WritableViewOf(Profile), Conservatism, GranularSource, FinesSource, AreaRatio, Layer);
}

// ---------------------------------------------------------------------------
// SPT correction factors
// ---------------------------------------------------------------------------

namespace {

double SPTOverburdenCorrectionIn(uint8_t System, double Stress) {
    const bool si = System == 1;
    const double floor = si ? 2.394012944445 : 50.0;
    const double k1 = si ? 2.325855 : 3.130255;
    const double k2 = si ? 4.412146 : 8.012751;
    const double s = Stress > floor ? Stress : floor;
    const double l = std::log10(s);
    const double cn = 0.304733 * l * l - k1 * l + k2;
    // The parabola dips just below zero around 137,000 psf (6,550 kPa).
    return cn > 0.0 ? cn : 0.0;
}

void ComputeCorrectedBlowCountsIn(const TWriteView& p, const TSPTCorrection& Correction) {
    RequireProfile(p);
    for (int i = 1; i <= p.LayerCount; ++i) {
        TLayer& layer = p.Layers[i];
        if (!layer.SPTDataAvailable) continue;
        const int n = layer.SPTBlowCount;
        switch (Correction.DataType) {
            case 0:
            case 1:
                layer.SPTN = n;
                layer.SPTN_60 = Correction.DataType == 0
                                    ? RoundedBlowCount(n * Correction.CE * Correction.CB * Correction.CS *
                                                       Correction.CR)
                                    : n;
                layer.SPTTermCN = SPTOverburdenCorrectionIn(p.UnitSystem, layer.AverageOverburden);
                layer.SPTN1_60 = RoundedBlowCount(layer.SPTN_60 * layer.SPTTermCN);
                break;
            case 2:
                layer.SPTN1_60 = n;
                layer.SPTN_60 = n;
                break;
            default: break;
        }
    }
}

}  // namespace

double SPTEnergyCorrection(uint8_t Hammer, double EnergyRatio) {
    if (EnergyRatio > 0.0) return EnergyRatio / 60.0;
    switch (Hammer) {
        case 0: return 0.75;
        case 1: return 0.95;
        case 2: return 1.25;
        default: return 0.0;
    }
}

double SPTBoreholeCorrection(double Diameter) {
    if (UnitSystem == 1) {
        if (Diameter <= 115.001) return 1.0;
        if (Diameter < 150.0001) return 1.05;
        if (Diameter < 200.0001) return 1.15;
        return 1.0;
    }
    if (Diameter <= 4.5001) return 1.0;
    if (Diameter < 6.0001) return 1.05;
    if (Diameter < 8.0001) return 1.15;
    return 1.0;
}

double SPTSamplerCorrection(uint8_t NonStandard) { return NonStandard == 1 ? 1.2 : 1.0; }

double SPTRodLengthCorrection(double RodLength) {
    if (UnitSystem == 1) {
        if (RodLength <= 4.0001) return 0.75;
        if (RodLength <= 6.0001) return 0.85;
        if (RodLength <= 10.0001) return 0.95;
        return 1.0;
    }
    if (RodLength <= 13.0001) return 0.75;
    if (RodLength <= 20.0001) return 0.85;
    if (RodLength <= 33.0001) return 0.95;
    return 1.0;
}

double SPTOverburdenCorrection(double Stress) { return SPTOverburdenCorrectionIn(UnitSystem, Stress); }
double SPTOverburdenCorrection(const TSoilProfile& Profile, double Stress) {
    return SPTOverburdenCorrectionIn(Profile.UnitSystem, Stress);
}

TSPTCorrection ProgramSPTCorrection() {
    return TSPTCorrection{SPTDataType, SPTFactorCE, SPTFactorCB, SPTFactorCS, SPTFactorCR};
}

void ComputeCorrectedBlowCounts() { ComputeCorrectedBlowCountsIn(WritableProgramProfile(), ProgramSPTCorrection()); }
void ComputeCorrectedBlowCounts(TSoilProfile& Profile, const TSPTCorrection& Correction) {
    ComputeCorrectedBlowCountsIn(WritableViewOf(Profile), Correction);
}

// ---------------------------------------------------------------------------
// CPT soil-behaviour zones
// ---------------------------------------------------------------------------

double AtmosphericPressureInCPTUnits(int Unit) {
    switch (Unit) {
        case 0: return 1.0581094315227508;
        case 1: return 2116.22;
        case 2: return 14.6959;
        case 3: return 0.101325;
        case 4: return 101.325;
        default: return 0.0;
    }
}

namespace {

// The coefficients c0, c1, c2 of the zone boundaries 1..8 (row 0 unused).
constexpr double kSBTBoundaries[9][3] = {
    {0.0, 0.0, 0.0},
    {0.416, -1.4, -0.82},
    {0.0078648776, -0.110619472, -0.947852635608554},
    {0.7350026996, 0.5018289872, 1.037285125},
    {1.188106936, 0.8691081462, 0.694064444},
    {1.814027607, 0.9696850042, 0.570630745},
    {2.941634552, 1.65369407, 0.916553001},
    {3.452638034, -3.405842342, 1.684786683},
    {23.17254313, -74.78257157, 65.69979643},
};

double SBTBoundary(int N, double X) {
    return Boundary(X, kSBTBoundaries[N][0], kSBTBoundaries[N][1], kSBTBoundaries[N][2]);
}

}  // namespace

double SBTBoundary1(double X) { return SBTBoundary(1, X); }
double SBTBoundary2(double X) { return SBTBoundary(2, X); }
double SBTBoundary3(double X) { return SBTBoundary(3, X); }
double SBTBoundary4(double X) { return SBTBoundary(4, X); }
double SBTBoundary5(double X) { return SBTBoundary(5, X); }
double SBTBoundary6(double X) { return SBTBoundary(6, X); }
double SBTBoundary7(double X) { return SBTBoundary(7, X); }
double SBTBoundary8(double X) { return SBTBoundary(8, X); }

int SoilBehaviourTypeZone(double FrictionRatio, double NormalisedTip) {
    const double x = FrictionRatio, q = NormalisedTip;
    if (!std::isfinite(x) || !std::isfinite(q)) return 0;
    // Every boundary at the one logarithm of the friction ratio, as
    // SBTBoundary1..8 form it.
    const double l = BoundaryLog(x);
    const auto boundary = [l](int N) {
        return BoundaryAtLog(l, kSBTBoundaries[N][0], kSBTBoundaries[N][1], kSBTBoundaries[N][2]);
    };
    const double b7 = boundary(7);
    if (x < 1.8 && q <= boundary(1)) return 1;
    if (x > 1.6 && q <= boundary(2)) return 2;
    if (x > 0.7 && q <= boundary(3) && q <= b7) return 3;
    if (x > 0.3 && q <= boundary(4) && q <= b7) return 4;
    if (q <= boundary(5) && q <= b7) return 5;
    const double b6 = boundary(6);
    if (q <= b6 && q <= b7) return 6;
    if (x < 1.1 && q > b6) return 7;
    const double b8 = boundary(8);
    if (q >= b7 && q > b8) return 8;
    if (q >= b7 && q < b8) return 9;
    return 0;
}

bool IsAboveSBTBoundary(double FrictionRatio, double NormalisedTip) {
    if (!(FrictionRatio > 0.0) || !std::isfinite(FrictionRatio) || !std::isfinite(NormalisedTip)) return false;
    const double l = std::log10(FrictionRatio);
    const double exponent =
        1.44112764 - 0.91144011 * l - 0.372344502 * l * l + 0.62488294 * l * l * l + 0.48881901 * l * l * l * l;
    return Power10(exponent) < NormalisedTip;
}

int StoredCPTPressureUnit(uint8_t System) { return System == 1 ? 4 : 1; }

bool ConeFrictionRatio(double Tip, double Side, double& Ratio) {
    constexpr double floorRatio = 0.01;
    Ratio = floorRatio;
    if (Tip == 0.0) return false;
    const double rf = 100.0 * Side / Tip;
    if (!std::isfinite(rf)) return false;
    if (rf > 0.0) Ratio = rf;
    return true;
}

namespace {

// Unit weight correlation: gamma_t / gamma_w = a log10 Rf + b log10 (qc/pa) + c.
constexpr double kUnitWeightRfFactor = 0.27;
constexpr double kUnitWeightTipFactor = 0.36;
constexpr double kUnitWeightConstant = 1.236;

// Decimal logarithm of a value taken in single precision; false for a value
// whose single-precision rounding is not positive or not finite.
bool SinglePrecisionLog(double Value, double& Log) {
    const float single = static_cast<float>(Value);
    if (!std::isfinite(single) || !(single > 0.0f)) return false;
    Log = std::log10(static_cast<double>(single));
    return true;
}

}  // namespace

double CPTTotalUnitWeight(double FrictionRatio, double NormalisedTip, uint8_t System) {
    double logRf = 0.0;
    double logTip = 0.0;
    if (!SinglePrecisionLog(FrictionRatio, logRf))
        RaiseProgramError("THE FRICTION RATIO OF THE LAYER IS NOT A POSITIVE NUMBER");
    if (!SinglePrecisionLog(NormalisedTip, logTip))
        RaiseProgramError("THE NORMALISED TIP RESISTANCE OF THE LAYER IS NOT A POSITIVE NUMBER");
    const double ratio = kUnitWeightRfFactor * logRf + kUnitWeightTipFactor * logTip + kUnitWeightConstant;
    // At a very small tip resistance and friction ratio the correlation's
    // ratio turns negative: no unit weight a soil can have.
    if (!(ratio > 0.0) || !std::isfinite(ratio))
        RaiseProgramError("THE UNIT WEIGHT OF THE LAYER CANNOT BE FORMED: THE CORRELATION GIVES " +
                          FloatToTextGeneral(ratio, 4, 0) + " TIMES THE UNIT WEIGHT OF WATER");
    return WaterUnitWeight(System) * ratio;
}

bool EstimateUnitWeightByCPT(const TSoilProfile& Profile, const TLayer& Layer, double& UnitWeight) {
    if (Layer.DryUnitWeightAvailable || !Layer.CPTTipAvailable || !Layer.CPTSideAvailable) return false;
    double rf = 0.0;
    if (!ConeFrictionRatio(Layer.CPTTip, Layer.CPTSide, rf)) return false;
    const double qcpa = Layer.CPTTip / AtmosphericPressureInCPTUnits(StoredCPTPressureUnit(Profile.UnitSystem));
    const int zone = SoilBehaviourTypeZone(rf, qcpa);
    if (zone < 1 || zone > 9) return false;
    double total = 0.0;
    try {
        total = CPTTotalUnitWeight(rf, qcpa, Profile.UnitSystem);
    } catch (const EProgramError&) {
        return false;
    }
    UnitWeight = AtLeastMinimumUnitWeight(ByWaterPosition(ViewOf(Profile), Layer, total));
    return true;
}
