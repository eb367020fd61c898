#include "model/CPTLayering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/GlobalsConversion.h"
#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfileRules.h"

namespace {

// Factor of a negative mean side friction.
constexpr double NegativeSideFrictionFactor = -0.001;
constexpr double Percent = 100.0;
// Unusual net area ratios that are asked about.
constexpr double LowNetAreaRatio = 0.5;
constexpr double HighNetAreaRatio = 0.9;

bool IsPressureUnit(int Unit) { return Unit >= 0 && Unit <= 4; }

// The coefficients of the fit: c1 + c2 x (c2 0 for the mean).
struct TCPTLine {
    double C1 = 0.0;
    double C2 = 0.0;
};

// The fitted value at Depth, summed as the polynomial's terms are, from 0
// (so that a coefficient of -0 gives +0, as the term-by-term sum does).
double FittedValue(const TCPTLine& Line, int Power, double Depth) {
    double value = 0.0 + Line.C1;
    if (Power == 1) value += Line.C2 * Depth;
    return value;
}

// The relative error of a fit over the points V..W, in per cent: the misfit
// of the fitted values against the tips over the sum of the tips' squares,
// as the layering defines it, point by point.
double WindowError(const TCPTLine& Line, int Power, const DArray& Depths, const DArray& Tips, int V, int W,
                   double TipSquares) {
    double misfit = 0.0;
    for (int i = V; i <= W; ++i) {
        const double d = FittedValue(Line, Power, Depths[i]) - Tips[i];
        misfit += d * d;
    }
    return Percent * std::sqrt(misfit / TipSquares);
}

// Running sums of a growing window. They give the fit of the window in
// constant time, with the very coefficients the fit over the window's
// points gives (the sums are formed in the same order), and the misfit in
// closed form:
//   sum (c1 + c2 x - t)^2 = n c1^2 + c2^2 Sxx + Stt + 2 c1 c2 Sx - 2 c1 St - 2 c2 Sxt.
// The closed form and the point-by-point sum differ by rounding only; both
// stay within (n + 10) eps Q of the exact misfit, where
// Q = sum (|c1| + |c2 x| + |t|)^2 <= 3 (n c1^2 + c2^2 Sxx + Stt).
// Where the allowance lies outside twice that margin around the closed form,
// the comparison is decided by it; else the error is formed point by point,
// so that every decision is the one the point-by-point error gives.
struct TCPTWindowSums {
    static constexpr double ClosedFormLimit = 1e100;
    explicit TCPTWindowSums(int Power) : Power_(Power) {}

    // The sums as the polynomial fit forms them: the powers x^0, x^1, x^2
    // and y x^0, y x^1 (x^0 = 1 and 1 x = x exactly).
    void Add(double Depth, double Tip) {
        N_ += 1.0;
        St_ += Tip;
        Sx_ += Depth;
        Sxt_ += Tip * Depth;
        Sxx_ += Depth * Depth;
        TipSquares += Tip * Tip;
    }

    // The fit of the window: the mean (power 0) or the straight line
    // (power 1). A window whose depths lie too close together for the line's
    // slope to be told from them (the solver finds its pivot below the
    // tolerance) is fitted by the line with no slope, its mean: the
    // coefficients of an earlier window belong to other depths, and carried
    // down to these they can give a tip resistance of 0 or below.
    void Fit(TCPTLine& Line) const {
        if (Power_ == 1 && StraightLineFromSums(N_, Sx_, Sxx_, St_, Sxt_, Line.C1, Line.C2)) return;
        Line.C1 = St_ / N_;
        Line.C2 = 0.0;
    }

    // Whether the relative error of the fit over V..W exceeds the allowance.
    bool ErrorExceeds(const TCPTLine& Line, double AllowedErrorPercent, const DArray& Depths, const DArray& Tips,
                      int V, int W) const {
        const double n = N_;
        const double c1 = Line.C1;
        const double c2 = Power_ == 0 ? 0.0 : Line.C2;
        const double sx = Sx_;
        const double sxx = Sxx_;
        const double st = St_;
        const double sxt = Sxt_;
        // Within these bounds no product below overflows, and none that
        // underflows matters beside the margin.
        const bool bounded = std::max({std::fabs(c1), std::fabs(c2)}) <= ClosedFormLimit &&
                             std::max({std::fabs(sx), sxx, std::fabs(st), std::fabs(sxt), TipSquares}) <=
                                 ClosedFormLimit &&
                             TipSquares >= 1.0 / ClosedFormLimit;
        if (bounded) {
            const double scale = 3.0 * (n * c1 * c1 + c2 * c2 * sxx + TipSquares);
            const double closed = n * c1 * c1 + c2 * c2 * sxx + TipSquares + 2.0 * c1 * c2 * sx -
                                  2.0 * c1 * st - 2.0 * c2 * sxt;
            const double margin = 4.0 * (n + 16.0) * std::numeric_limits<double>::epsilon() * scale;
            const auto error = [this](double Misfit) { return Percent * std::sqrt(Misfit / TipSquares); };
            if (error(std::max(closed - margin, 0.0)) > AllowedErrorPercent) return true;
            if (!(error(std::max(closed + margin, 0.0)) > AllowedErrorPercent)) return false;
        }
        return WindowError(Line, Power_, Depths, Tips, V, W, TipSquares) > AllowedErrorPercent;
    }

    double TipSquares = 0.0;

private:
    int Power_;
    double N_ = 0.0;
    double Sx_ = 0.0;
    double Sxx_ = 0.0;
    double St_ = 0.0;
    double Sxt_ = 0.0;
};

struct TZoneRow {
    TMaterial Material;
    const char* SoilType;
    const char* USCS;
    int32_t MaterialIndex;
    int32_t ClassificationIndex;
};

// Rows for zones 1..9 (index 0 unused).
const TZoneRow ZoneRows[10] = {
    {TMaterial::Gravel, "", "", 0, 0},
    {TMaterial::Clay, "Clay", "CH", 11, 25},
    {TMaterial::Clay, "Clay", "OH", 11, 23},
    {TMaterial::Clay, "Clay", "CL", 13, 22},
    {TMaterial::Silt, "Silt", "ML-CL", 10, 21},
    {TMaterial::Sand, "Sand", "SM", 5, 16},
    {TMaterial::Sand, "Sand", "SP", 4, 11},
    {TMaterial::Sand, "Sand", "SP", 4, 11},
    {TMaterial::Sand, "Sand", "SW-SC", 6, 14},
    {TMaterial::Clay, "Clay", "CL", 13, 22},
};

TStiffness ZoneStiffness(int Zone, double Rf, double QcPa) {
    switch (Zone) {
        case 1: return TStiffness::Very_Soft;
        case 2:
        case 3:
        case 4: return TStiffness::Soft;
        case 5: return IsAboveSBTBoundary(Rf, QcPa) ? TStiffness::Medium_Dense : TStiffness::Loose;
        case 6:
        case 7: return IsAboveSBTBoundary(Rf, QcPa) ? TStiffness::Dense : TStiffness::Loose;
        case 8: return TStiffness::Very_Dense;
        default: return TStiffness::Very_Stiff;
    }
}

}  // namespace

TCPTFit FitCPTLayers(const DArray& Depths, const DArray& Tips, int Count, int SimulationPower,
                     double AllowedErrorPercent, int MinPointsPerLayer) {
    if (SimulationPower != 0 && SimulationPower != 1)
        RaiseProgramError("THE SIMULATION POWER MUST BE 0 OR 1");
    if (Count < 3) RaiseProgramError(CPTTooFewRecordsMessage);
    if (static_cast<int>(Depths.size()) <= Count || static_cast<int>(Tips.size()) <= Count)
        RaiseProgramError("THE CPT SOUNDING HOLDS FEWER POINTS THAN COUNTED");

    // The points are laid out as the windows reach them: each record once,
    // each boundary point appended again behind itself, so that every array
    // grows at its end only: the points, their fitted values and the layers.
    TCPTFit fit;
    const std::size_t capacity = 2 * static_cast<std::size_t>(Count) + 1;
    fit.Depths.reserve(capacity);
    fit.Tips.reserve(capacity);
    fit.FittedTips.reserve(capacity);
    // Every layer but the last takes more than MinPointsPerLayer records.
    const std::size_t layers =
        static_cast<std::size_t>(Count) / (static_cast<std::size_t>(std::max(MinPointsPerLayer, 0)) + 1) + 2;
    for (auto* perLayer : {&fit.StartDepths, &fit.EndDepths, &fit.MeanTips}) perLayer->reserve(layers);
    fit.FirstPoint.reserve(layers);
    fit.LastPoint.reserve(layers);
    // Element 0 is unused; it is carried over as it stands.
    fit.Depths.assign(1, Depths[0]);
    fit.Tips.assign(1, Tips[0]);
    fit.FittedTips.assign(1, 0.0);
    fit.FirstPoint.assign(1, 0);
    fit.LastPoint.assign(1, 0);
    fit.StartDepths.assign(1, 0.0);
    fit.EndDepths.assign(1, 0.0);
    fit.MeanTips.assign(1, 0.0);
    int nextRecord = 1;
    const auto reach = [&](int Point) {
        while (static_cast<int>(fit.Depths.size()) <= Point) {
            if (nextRecord > Count) RaiseProgramError("THE CPT SOUNDING HOLDS FEWER POINTS THAN COUNTED");
            fit.Depths.push_back(Depths[nextRecord]);
            fit.Tips.push_back(Tips[nextRecord]);
            ++nextRecord;
        }
    };

    TCPTLine line;
    int count = Count;
    int v = 1;
    int w = 2;
    reach(w);
    for (;;) {
        ++fit.LayerCount;
        TCPTWindowSums sums(SimulationPower);
        for (int i = v; i <= w; ++i) sums.Add(fit.Depths[i], fit.Tips[i]);
        for (;;) {
            ++w;
            reach(w);
            sums.Add(fit.Depths[w], fit.Tips[w]);
            sums.Fit(line);
            if (!(sums.TipSquares > 0.0))
                RaiseProgramError("THE TIP RESISTANCES OF THE CPT SOUNDING ARE TOO SMALL TO BE LAYERED");
            if (w >= count) break;
            if (w - v > MinPointsPerLayer && sums.ErrorExceeds(line, AllowedErrorPercent, fit.Depths, fit.Tips, v, w))
                break;
        }
        // The fitted values of the layer's points follow those of the layer
        // before; their mean is summed in the same order as MeanOfRange sums.
        double fittedSum = 0.0;
        for (int i = v; i <= w; ++i) {
            const double fitted = FittedValue(line, SimulationPower, fit.Depths[i]);
            fit.FittedTips.push_back(fitted);
            fittedSum += fitted;
        }
        fit.FirstPoint.push_back(v);
        fit.LastPoint.push_back(w);
        fit.StartDepths.push_back(fit.Depths[v]);
        fit.EndDepths.push_back(fit.Depths[w]);
        fit.MeanTips.push_back(fittedSum / (w - v + 1));
        if (w >= count) break;
        // The boundary point starts the next layer as well.
        fit.Depths.push_back(fit.Depths[w]);
        fit.Tips.push_back(fit.Tips[w]);
        ++count;
        v = w + 1;
        w += SimulationPower;
    }
    fit.PointCount = count;
    return fit;
}

void AverageCPTLayerReadings(const TCPTSounding& Sounding, const TCPTFit& Fit, TCPTLayerArray& CPTLayers,
                             int CPTLayerCount) {
    const auto& records = Sounding.Records;
    const int layers =
        std::min({CPTLayerCount, static_cast<int>(CPTLayers.size()) - 1, Fit.LayerCount,
                  static_cast<int>(Fit.FirstPoint.size()) - 1, static_cast<int>(Fit.LastPoint.size()) - 1});
    // Record numbers (1-based) of the layer's points: layer 1 starts at
    // record 1, each later layer at the record that ends the layer above.
    int first = 1;
    for (int n = 1; n <= layers; ++n) {
        const int last = first + (Fit.LastPoint[n] - Fit.FirstPoint[n]);
        double side = 0.0;
        double water = 0.0;
        int taken = 0;
        for (int r = first; r <= last && r <= static_cast<int>(records.size()); ++r) {
            side += records[static_cast<std::size_t>(r - 1)].Side;
            water += records[static_cast<std::size_t>(r - 1)].TipWater;
            ++taken;
        }
        if (taken > 0) {
            CPTLayers[n].Qs = side / taken;
            CPTLayers[n].U = water / taken;
        }
        if (CPTLayers[n].Qs < 0.0) CPTLayers[n].Qs *= NegativeSideFrictionFactor;
        first = last;
    }
}

TCPTClassification ClassifyCPTLayer(double Rf, double QcPa, uint8_t System) {
    TCPTClassification c;
    c.Zone = SoilBehaviourTypeZone(Rf, QcPa);
    if (c.Zone < 1 || c.Zone > 9) {
        c.Zone = 0;
        return c;
    }
    const TZoneRow& row = ZoneRows[c.Zone];
    c.MaterialType = row.Material;
    c.SoilType = row.SoilType;
    c.USCSClassification = row.USCS;
    c.MaterialIndex = row.MaterialIndex;
    c.ClassificationIndex = row.ClassificationIndex;
    c.Stiffness = ZoneStiffness(c.Zone, Rf, QcPa);
    c.TotalUnitWeight = CPTTotalUnitWeight(Rf, QcPa, System);
    return c;
}

std::string CPTClassificationFailedMessage(int LayerNumber) {
    return "MATERIAL IDENTIFICATION OF LAYER  " + std::to_string(LayerNumber) + "  FAILED";
}

bool StoreCPTValuesInLayers(std::vector<TLayer>& ProfileLayers, int ProfileLayerCount, const TCPTLayerArray& CPTLayers,
                            int CPTLayerCount, uint8_t System, const TCPTSoundingUnits& Units) {
    const int target = StoredCPTPressureUnit(System);
    const auto store = [target](double Value, int Unit, double& Stored) {
        if (IsPressureUnit(Unit)) Stored = Value * CPTPressureFactor(Unit, target);
    };
    bool stored = true;
    for (int i = 1; i <= ProfileLayerCount && i < static_cast<int>(ProfileLayers.size()); ++i) {
        TLayer& layer = ProfileLayers[i];
        const bool hasCPT = i <= CPTLayerCount && i < static_cast<int>(CPTLayers.size());
        layer.CPTTipAvailable = hasCPT;
        layer.CPTTipWaterAvailable = hasCPT;
        layer.CPTSideAvailable = hasCPT;
        if (!hasCPT) continue;
        store(CPTLayers[i].Qc, Units.TipUnit, layer.CPTTip);
        store(CPTLayers[i].U, Units.TipWaterUnit, layer.CPTTipWater);
        store(CPTLayers[i].Qs, Units.SideUnit, layer.CPTSide);
        if (layer.CPTTipWater > layer.CPTTip) stored = false;
    }
    return stored;
}

double NetAreaRatioFromText(const std::string& Text) {
    double ratio = 0.0;
    if (!TryTextToFloat(Text, ratio)) RaiseProgramError(NetAreaRatioNotNumberMessage);
    if (ratio < 0.0 || ratio > 1.0) RaiseProgramError(NetAreaRatioRangeMessage);
    return ratio;
}

std::string UnusualNetAreaRatioQuestion(double Ratio) {
    if (Ratio < LowNetAreaRatio)
        return "IT IS UNUSUAL FOR THE NET AREA RATIO TO BE LESS THAN 0.5. ARE YOU SURE THAT YOU WANT TO ACCEPT "
               "THIS VALUE?";
    if (Ratio > HighNetAreaRatio)
        return "IT IS UNUSUAL FOR THE NET AREA RATIO TO BE MORE THAN 0.9. ARE YOU SURE THAT YOU WANT TO ACCEPT "
               "THIS VALUE?";
    return {};
}

std::string CPTSoundingRangeProblem(const TCPTSounding& Sounding, uint8_t System, const TCPTSoundingUnits& Units) {
    static constexpr const char* UnitNames[] = {"TSF", "PSF", "PSI", "MPA", "kPA"};
    const double deepest = MaxSiteDepth(System);
    const int stored = StoredCPTPressureUnit(System);
    const double cone = MaxConeReading(System);
    const auto fixed = [](double v) { return FloatToTextFixed(v, 15, 3); };
    // A reading's factor to the stored unit, worked out once for the sounding;
    // 0 for a column whose unit is not a pressure (not checked).
    const auto factorOf = [stored](int Unit) { return IsPressureUnit(Unit) ? CPTPressureFactor(Unit, stored) : 0.0; };
    const double tipFactor = factorOf(Units.TipUnit);
    const double waterFactor = factorOf(Units.TipWaterUnit);
    const double sideFactor = factorOf(Units.SideUnit);
    const auto outside = [cone](double Value, double Factor, bool Signed) {
        if (Factor == 0.0) return false;
        const double inStored = Value * Factor;
        return !WithinRange(Signed ? std::fabs(inStored) : inStored, 0.0, cone);
    };
    // The message is only formed for the record refused.
    const auto bound = [&](int Unit, double Factor) { return fixed(cone / Factor) + " " + UnitNames[Unit]; };
    const auto& records = Sounding.Records;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const TCPTRecord& r = records[k];
        const auto at = [k] { return "RECORD " + std::to_string(k + 1) + " OF THE CPT SOUNDING "; };
        if (!WithinRange(r.Depth, 0.0, deepest)) {
            const std::string length = System == 1 ? "m" : "ft";
            return at() + "IS AT " + fixed(r.Depth) + " " + length + ": A DEPTH MUST LIE BETWEEN 0 AND " +
                   fixed(deepest) + " " + length;
        }
        if (outside(r.Tip, tipFactor, false))
            return at() + "HOLDS A TIP RESISTANCE OF " + fixed(r.Tip) + ": IT MUST LIE BETWEEN 0 AND " +
                   bound(Units.TipUnit, tipFactor);
        if (outside(r.TipWater, waterFactor, true)) {
            const std::string b = bound(Units.TipWaterUnit, waterFactor);
            return at() + "HOLDS A TIP WATER PRESSURE OF " + fixed(r.TipWater) + ": IT MUST LIE BETWEEN -" + b +
                   " AND " + b;
        }
        if (outside(r.Side, sideFactor, true)) {
            const std::string b = bound(Units.SideUnit, sideFactor);
            return at() + "HOLDS A SIDE RESISTANCE OF " + fixed(r.Side) + ": IT MUST LIE BETWEEN -" + b + " AND " + b;
        }
    }
    return {};
}

TCPTLayeringResult RunCPTLayering(const TCPTLayeringInput& Input) {
    CheckCPTSounding(Input.Sounding);
    if (Input.SimulationPower != 0 && Input.SimulationPower != 1)
        RaiseProgramError("THE SIMULATION POWER MUST BE 0 OR 1");
    if (Input.MinPointsPerLayer < 0) RaiseProgramError("THE MIN POINTS PER LAYER MUST NOT BE NEGATIVE");
    if (Input.AllowedErrorPercent < 0) RaiseProgramError("THE ALLOWED AVERAGING ERROR MUST NOT BE NEGATIVE");
    if (!std::isfinite(Input.AllowedErrorPercent))
        RaiseProgramError("THE ALLOWED AVERAGING ERROR MUST BE A NUMBER");
    if (!IsPressureUnit(Input.Units.TipUnit) || !IsPressureUnit(Input.Units.TipWaterUnit) ||
        !IsPressureUnit(Input.Units.SideUnit))
        RaiseProgramError("CHOOSE THE UNITS OF THE TIP RESISTANCE, THE TIP WATER PRESSURE AND THE SIDE RESISTANCE");
    if (Input.UnitSystem > 1) RaiseProgramError("THE UNIT SYSTEM MUST BE 0 (US CUSTOMARY) OR 1 (SI)");
    if (const std::string p = CPTSoundingRangeProblem(Input.Sounding, Input.UnitSystem, Input.Units); !p.empty())
        RaiseProgramError(p);

    const auto& records = Input.Sounding.Records;
    const int n = static_cast<int>(records.size());
    DArray depths(static_cast<std::size_t>(n) + 1, 0.0);
    DArray tips(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        depths[i] = records[i - 1].Depth;
        tips[i] = records[i - 1].Tip;
    }

    TCPTLayeringResult result;
    result.RecordCount = n;
    result.Units = Input.Units;
    result.Fit = FitCPTLayers(depths, tips, n, Input.SimulationPower, Input.AllowedErrorPercent,
                              Input.MinPointsPerLayer);
    const int L = result.Fit.LayerCount;
    result.LayerCount = L;

    result.CPTLayers.assign(static_cast<std::size_t>(L) + 1, TCPTLayer{});
    for (int k = 1; k <= L; ++k) {
        result.CPTLayers[k].StartDepth = result.Fit.StartDepths[k];
        result.CPTLayers[k].EndDepth = result.Fit.EndDepths[k];
        result.CPTLayers[k].Qc = result.Fit.MeanTips[k];
        result.CPTLayers[k].Length = result.CPTLayers[k].EndDepth - result.CPTLayers[k].StartDepth;
        result.CPTLayers[k].AverageDepth = (result.CPTLayers[k].StartDepth + result.CPTLayers[k].EndDepth) / 2.0;
    }
    AverageCPTLayerReadings(Input.Sounding, result.Fit, result.CPTLayers, L);

    const double atmosphere = AtmosphericPressureInCPTUnits(Input.Units.TipUnit);
    result.Layers.assign(static_cast<std::size_t>(L) + 1, TLayer{});
    for (int k = 1; k <= L; ++k) {
        TCPTLayer& cpt = result.CPTLayers[k];
        double rf = 0.0;
        const bool classifiable = ConeFrictionRatio(cpt.Qc, cpt.Qs, rf);
        cpt.Rf = rf;
        cpt.QcPa = cpt.Qc / atmosphere;

        TLayer layer = k < static_cast<int>(Input.PreviousLayers.size()) ? Input.PreviousLayers[k] : TLayer{};
        // The profile starts at the ground surface, where every analysis puts
        // depth 0, also where the sounding's first record lies below it: the
        // first layer reaches up to the surface.
        layer.StartDepth = k == 1 && cpt.StartDepth > 0.0 ? 0.0 : cpt.StartDepth;
        layer.EndDepth = cpt.EndDepth;
        // Thickness and mid-depth with the depths, so that the profile is whole
        // while the layering window is still open.
        layer.Length = layer.EndDepth - layer.StartDepth;
        layer.AverageDepth = (layer.StartDepth + layer.EndDepth) / 2.0;
        layer.bLayerDefined = true;
        layer.CPTSideWaterAvailable = false;

        TCPTClassification c;
        bool classified = false;
        if (classifiable) {
            try {
                c = ClassifyCPTLayer(cpt.Rf, cpt.QcPa, Input.UnitSystem);
                classified = true;
            } catch (const EProgramError&) {
            }
        }
        if (!classified) {
            result.FailedLayers.push_back(k);
        } else {
            cpt.CPTMaterialType = static_cast<uint8_t>(c.Zone);
            if (c.Zone != 0) {
                layer.MaterialType = c.MaterialType;
                layer.SoilType = c.SoilType;
                layer.USCSAvailable = true;
                layer.USCSClassification = c.USCSClassification;
                layer.MaterialIndex = c.MaterialIndex;
                layer.ClassificationIndex = c.ClassificationIndex;
                layer.Stiffness = c.Stiffness;
                layer.DryUnitWeightAvailable = false;
                layer.TotalUnitWeight = c.TotalUnitWeight;
                layer.bStiffnessAvailable = true;
            }
        }
        result.Layers[k] = layer;
    }
    result.LayersStored =
        StoreCPTValuesInLayers(result.Layers, L, result.CPTLayers, L, Input.UnitSystem, Input.Units);
    // The layers go into the grid only as the document's save takes them.
    const std::vector<TLayer> blocks(result.Layers.begin() + 1, result.Layers.end());
    if (const std::string p = StoredLayersProblem(blocks, {}, false, 0.0, Input.UnitSystem); !p.empty())
        RaiseProgramError(CPTUnstorableLayersPrefix + p);
    return result;
}

void CommitCPTLayers(const TCPTLayeringResult& Result) {
    Layers = Result.Layers;
    LayerCount = Result.LayerCount;
    CPTLayersStored = Result.LayersStored;
    CPTTipUnits = static_cast<uint8_t>(Result.Units.TipUnit);
    CPTTipWaterUnits = static_cast<uint8_t>(Result.Units.TipWaterUnit);
    CPTSideUnits = static_cast<uint8_t>(Result.Units.SideUnit);
}

void ConvertCPTLayersInto(std::vector<TLayer>& ProfileLayers, int Count, uint8_t From, uint8_t Into) {
    if (From > 1 || Into > 1) RaiseProgramError("THE UNIT SYSTEM MUST BE 0 (US CUSTOMARY) OR 1 (SI)");
    if (From == Into) return;
    const TUnitConversionFactors f = UnitConversionFactorsInto(Into);
    for (int i = 1; i <= Count && i < static_cast<int>(ProfileLayers.size()); ++i) {
        TLayer& layer = ProfileLayers[static_cast<std::size_t>(i)];
        layer.StartDepth *= f.Length;
        layer.EndDepth *= f.Length;
        layer.Length = layer.EndDepth - layer.StartDepth;
        layer.AverageDepth = (layer.StartDepth + layer.EndDepth) / 2.0;
        layer.DryUnitWeight *= f.UnitWeight;
        layer.TotalUnitWeight *= f.UnitWeight;
        if (layer.CPTTipAvailable) layer.CPTTip *= f.Pressure;
        if (layer.CPTTipWaterAvailable) layer.CPTTipWater *= f.Pressure;
        if (layer.CPTSideAvailable) layer.CPTSide *= f.Pressure;
        if (layer.CPTSideWaterAvailable) layer.CPTSideWater *= f.Pressure;
    }
}
