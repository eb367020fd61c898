#pragma once
// Random project documents within the ranges the pages take, in either unit
// system: layers with every datum now and then on a bound (and index
// properties at the edges of their ranges in fine layers with blow counts),
// the SPT window's choices, a factor of safety, strengths typed by hand and
// a slope section. The property tests of the documents draw from it.
#include "app/ProjectDocument.h"
#include "model/Globals.h"
#include "model/InputRanges.h"
#include "model/NumberText.h"
#include "model/SoilProfileRules.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace random_document {

inline constexpr int kMaterials = 40;

class TRandom {
public:
    explicit TRandom(unsigned seed) : fEngine(seed) {}
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(fEngine); }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(fEngine); }
    bool Flag() { return Int(0, 1) == 1; }
    // A value of the range: mostly inside, now and then on an included bound.
    double In(const TInputRange& r, uint8_t units) {
        const double low = RangeLow(r, units), high = RangeHigh(r, units);
        switch (Int(0, 9)) {
            case 0:
                if (!r.LowExcluded) return low;
                break;
            case 1:
                if (!r.HighExcluded) return high;
                break;
            default: break;
        }
        return Real(low, high) * (1 - 1e-12) + (r.LowExcluded ? std::max(1e-9, std::fabs(low) * 1e-9) : 0.0);
    }

private:
    std::mt19937 fEngine;
};

// Index properties at the edges of their ranges, in a fine layer with a
// blow count: a water content near 0, PI equal to LL or just below it, LL
// near the least plastic limit of 5 %, or LL - PI just above 0.
inline void EdgeIndexProperties(TRandom& g, TLayer& L) {
    L.MaterialType = g.Flag() ? TMaterial::Clay : TMaterial::Silt;
    L.SPTDataAvailable = true;
    L.SPTBlowCount = g.Int(0, 60);
    L.SPTN_60 = L.SPTBlowCount;
    L.WaterContentAvailable = L.PIAvailable = L.LLAvailable = true;
    const double ws[] = {0.0, 2.5e-308, 1e-100, 1e-9, 0.3, 1.0, 4.99, g.Real(0, 50), MaxWaterContentPercent};
    L.WaterContent = ws[g.Int(0, 8)];
    const double lls[] = {4.9, 5.0, 5.01, 5.05, 5.1, 24.0, g.Real(0, 100), MaxAtterbergLimitPercent};
    L.LiquidLimit = lls[g.Int(0, 7)];
    switch (g.Int(0, 3)) {
        case 0: L.PlasticityIndex = L.LiquidLimit; break;
        case 1: L.PlasticityIndex = std::max(0.0, L.LiquidLimit - 0.1); break;
        case 2: L.PlasticityIndex = std::max(0.0, L.LiquidLimit - g.Real(0, 10)); break;
        default: L.PlasticityIndex = g.Real(0, L.LiquidLimit); break;
    }
}

inline TLayer RandomLayer(TRandom& g, double start, double end, uint8_t units) {
    TLayer L;
    L.StartDepth = start;
    L.EndDepth = end;
    L.MaterialType = static_cast<TMaterial>(g.Int(0, 4));
    L.SoilType = g.Flag() ? "SILTY SAND" : "FAT CLAY";
    L.MaterialIndex = g.Int(0, kMaterials);
    if ((L.USCSAvailable = g.Flag())) {
        L.USCSClassification = "SM";
        L.ClassificationIndex = g.Int(0, 30);
    }
    if ((L.DryUnitWeightAvailable = g.Flag())) L.DryUnitWeight = g.Real(0.5, MaxDryUnitWeight(units));
    if ((L.bStiffnessAvailable = g.Flag())) L.Stiffness = static_cast<TStiffness>(g.Int(0, 3));
    if ((L.SPTDataAvailable = g.Flag())) {
        L.SPTBlowCount = g.Int(0, MaxSPTBlowCount);
        L.SPTN_60 = g.Int(0, MaxSPTBlowCount);
    }
    const double cone = MaxConeReading(units);
    if ((L.CPTTipAvailable = g.Flag())) L.CPTTip = g.Real(0, cone);
    if ((L.CPTTipWaterAvailable = g.Flag())) L.CPTTipWater = g.Real(-cone, cone);
    if ((L.CPTSideAvailable = g.Flag())) L.CPTSide = g.Real(0, cone);
    if ((L.CPTSideWaterAvailable = g.Flag())) L.CPTSideWater = g.Real(-cone, cone);
    if ((L.WaterContentAvailable = g.Flag())) L.WaterContent = g.Real(0, MaxWaterContentPercent);
    if ((L.PIAvailable = g.Flag())) L.PlasticityIndex = g.Real(0, MaxAtterbergLimitPercent);
    if ((L.LLAvailable = g.Flag())) L.LiquidLimit = g.Real(0, MaxAtterbergLimitPercent);
    if (g.Int(0, 2) == 0) EdgeIndexProperties(g, L);
    return L;
}

inline std::string FactorText(TRandom& g, const TInputRange& r) {
    // As the SPT window shows a factor: two decimals.
    return FloatToTextFixed(std::max(0.01, std::round(g.In(r, 0) * 100) / 100), 10, 2);
}

inline TProjectDocument RandomDocument(TRandom& g, uint8_t units) {
    namespace ir = input_range;
    TProjectDocument d;
    TMainSection& m = d.Main;
    const int n = g.Int(1, 12);
    m.LayerCount = n;
    // Depths in increasing order from the ground surface; the deepest end
    // may be one not given yet (0).
    const double deepest = MaxSiteDepth(units);
    double top = 0;
    for (int i = 0; i < n; ++i) {
        double end = std::min(deepest, top + g.Real(0.01, deepest / n));
        if (i == n - 1 && g.Int(0, 4) == 0) end = 0;
        m.LayerBlocks.push_back(RandomLayer(g, top, end, units));
        top = end;
    }
    if ((m.SPTAvailable = g.Flag())) {
        m.SPT.SPTType = g.Int(0, 2);
        m.SPT.EnergyEquipment = g.Int(0, 3);
        m.SPT.BoreholeDiameter = g.Int(0, 3);
        m.SPT.SamplingMethod = g.Int(0, 2);
        m.SPT.RodLength = g.Int(0, 4);
        m.SPT.CE = FactorText(g, ir::SPTFactorCE);
        m.SPT.CB = FactorText(g, ir::SPTFactorCB);
        m.SPT.CS = FactorText(g, ir::SPTFactorCS);
        m.SPT.CR = FactorText(g, ir::SPTFactorCR);
    }
    m.CPTAvailable = g.Flag();
    if ((m.WaterTableDefined = g.Flag())) m.WaterTableDepth = g.Real(0, deepest);
    m.HasUnitSystem = true;
    m.UnitSystemValue = units;
    m.HasFactorOfSafety = true;
    m.FactorOfSafety = g.In(ir::FactorOfSafety, units);
    if ((m.StrengthsPresent = g.Int(0, 3) == 0)) {
        for (int i = 0; i < n; ++i)
            m.Strengths.push_back({g.Real(0, MaxCohesion(units)), g.Real(0, MaxTypedFrictionAngle),
                                   g.Flag() ? 0.0 : g.Real(MinOCR, MaxOCR), g.Real(0, MaxCompressionIndex),
                                   g.Real(0, MaxCompressionIndex)});
    }
    if (!(d.HasSlopeSection = g.Int(0, 2) != 0)) return d;
    TSlopeDocSection& s = d.Slope;
    s.FillMode = g.Flag();
    auto point = [&] { return tD2Point{g.In(ir::SlopeCoordinate, units), g.In(ir::SlopeCoordinate, units)}; };
    const int lines = g.Int(0, 6);
    for (int i = 0; i < lines; ++i) {
        TStoredSlopeLine line;
        if (s.FillMode) {
            line.FirstPointBase = g.Int(0, i);
            line.LastPointBase = g.Int(0, i);
        }
        const int points = g.Int(0, 8);
        for (int k = 0; k < points; ++k) line.Points.push_back(point());
        s.Lines.push_back(line);
    }
    // Phreatic points in increasing X, apart.
    double x = g.In(ir::SlopeCoordinate, units) * 0.5;
    const int k = g.Int(0, 10);
    for (int i = 0; i < k; ++i) {
        s.PhreaticPoints.push_back({x, g.In(ir::SlopeCoordinate, units)});
        x += std::max(std::fabs(x) * 1e-12, LeastPhreaticSpacing) * g.Real(1.5, 1e6);
    }
    const int loads = g.Int(0, 5);
    for (int i = 0; i < loads; ++i)
        s.Loads.push_back({point(), point(), g.In(ir::SurfaceLoadIntensity, units), g.In(ir::SurfaceLoadIntensity, units),
                           static_cast<TSlopeLoadOrientation>(g.Int(0, 5)),
                           g.In(ir::SurfaceLoadAngle, units) * 3.141592653589793 / 180.0});
    const int fills = s.FillMode ? std::max(0, lines - 1) : g.Int(0, 3);
    for (int j = 0; j < fills; ++j)
        s.Fills.push_back({g.Int(0, kMaterials), g.In(ir::FillUnitWeight, units), g.In(ir::FillUnitWeight, units),
                           g.In(ir::FillSaturatedUnitWeight, units), 0, g.In(ir::FillCohesion, units),
                           g.In(ir::FillFrictionAngle, units)});
    if ((s.SeismicIncluded = g.Flag())) {
        s.PGAh = g.Real(0, 5);
        s.PGAv = g.Real(0, 5);
        s.QuasiStaticRatio = g.Real(0, 1);
        s.ResidualFrictionRatio = g.Real(0.01, 1);
        s.ResidualCohesionRatio = g.Real(0.01, 1);
    }
    s.HasFillFace = true;
    s.FillOnLeft = !s.FillMode || g.Flag();
    return d;
}

}  // namespace random_document
