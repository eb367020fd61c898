// The shallow-foundation design grid: one TShallowFoundation and its immediate
// and consolidation settlement per trial footing, over the default embedment
// and width ranges of both unit systems (US customary: Df 5 to 3 ft by 1 ft,
// B 3 to 6 ft by 0.5 ft; SI: Df 1.6 to 1 m by 0.3 m, B 1 to 2 m by 0.15 m),
// on a profile of sand over clay over sand with the water table in the clay.
//
// BM_ShallowDesignGrid times the whole grid (42 square footings); the
// "per_footing" counter gives the time of one footing. BM_ShallowDesignGrid-
// SettlementLimited adds the search of the factor of safety that brings each
// footing's settlement down to the default limit (1 in or 25 mm): the factor
// grows by 10 % until the settlement is admissible, then a bisection closes
// in on the limit within 0.001.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "shallow/Settlement.h"
#include "shallow/SurfaceBearingCapacity.h"

namespace {

struct TTrialFooting {
    uint8_t Units;
    double Df, B, L;
    double Phi1, Phi2, C2, Gamma1, Gamma2;
    double SettlementLimit;
};

// Sand over clay over sand, water table in the clay, in the given units.
// Unit weights are those the layer computations give for these data.
void SetBenchProfile(uint8_t units) {
    const bool si = units == 1;
    const double f = si ? 1.0 : 3.2808398950131235;  // m -> ft
    const double gammaW = si ? 9.81 : 62.4;
    const double w = si ? 1.0 : 6.366;               // kN/m^3 -> pcf
    UnitSystem = units;
    Layers.assign(4, TLayer{});
    LayerCount = 3;
    WaterTableDefined = true;
    WaterTableDepth = 3.0 * f;

    const double depths[4] = {0.0, 1.8 * f, 4.8 * f, 15.0 * f};
    for (int i = 1; i <= 3; ++i) {
        TLayer& l = Layers[i];
        l.bLayerDefined = true;
        l.StartDepth = depths[i - 1];
        l.EndDepth = depths[i];
        l.Length = l.EndDepth - l.StartDepth;
        l.AverageDepth = (l.StartDepth + l.EndDepth) / 2.0;
        l.SPTDataAvailable = true;
    }
    // Medium dense sand above the water.
    Layers[1].MaterialType = TMaterial::Sand;
    Layers[1].Drained = true;
    Layers[1].UnitWeight = Layers[1].TotalUnitWeight = 19.0 * w;
    Layers[1].SPTN_60 = 14;
    Layers[1].SPTN1_60 = 18;
    Layers[1].FrictionAngle = 33.0;
    // Firm clay, 40 % of it above the water table.
    TLayer& clay = Layers[2];
    clay.MaterialType = TMaterial::Clay;
    clay.Drained = false;
    clay.UnitWeight = 18.0 * w * 0.4 + 8.19 * w * 0.6;
    clay.TotalUnitWeight = clay.UnitWeight + gammaW * 0.6;
    clay.SPTN_60 = 8;
    clay.SPTN1_60 = 9;
    clay.cohesion = si ? 40.0 : 40.0 * 20.885434273034566;
    clay.FrictionAngle = 0.0;
    clay.DryUnitWeight = 15.0 * w;
    clay.WaterContentAvailable = true;
    clay.WaterContent = 28.0;
    clay.PIAvailable = true;
    clay.PlasticityIndex = 22.0;
    clay.LLAvailable = true;
    clay.LiquidLimit = 45.0;
    clay.OCR = 2.5;
    clay.Cc = 0.3;
    clay.Cr = 0.05;
    clay.eo = 0.8;
    // Dense sand below the water.
    Layers[3].MaterialType = TMaterial::Sand;
    Layers[3].Drained = true;
    Layers[3].UnitWeight = 10.19 * w;
    Layers[3].TotalUnitWeight = Layers[3].UnitWeight + gammaW;
    Layers[3].SPTN_60 = 30;
    Layers[3].SPTN1_60 = 28;
    Layers[3].FrictionAngle = 38.0;
    LayerGeometryDefined = true;
}

// The default grid of one unit system, in the order of the design run.
void AddGrid(uint8_t units, std::vector<TTrialFooting>& out) {
    SetBenchProfile(units);
    const bool si = units == 1;
    const double minDf = si ? 1.0 : 3.0, maxDf = si ? 1.6 : 5.0, depthStep = si ? 0.3 : 1.0;
    const double minB = si ? 1.0 : 3.0, maxB = si ? 2.0 : 6.0, widthStep = si ? 0.15 : 0.5;
    double Df = maxDf;
    do {
        double B = minB;
        do {
            const TLayer& below = Layers[LayerIndexAtDepth(Df + 0.5 * B)];
            out.push_back({units, Df, B, B, Layers[1].FrictionAngle, std::max(below.FrictionAngle, 0.001),
                           below.cohesion, Layers[1].UnitWeight, below.UnitWeight, si ? 25.0 : 1.0});
            B += widthStep;
        } while (B <= maxB);
        Df -= depthStep;
        if (std::fabs(Df - minDf) < 1e-5) Df = minDf + 1e-5;
    } while (Df >= minDf && Df >= 0.0);
}

const std::vector<TTrialFooting>& Grid() {
    static const std::vector<TTrialFooting> grid = [] {
        SetGlobalsToLoadValues();
        std::vector<TTrialFooting> g;
        AddGrid(0, g);
        AddGrid(1, g);
        return g;
    }();
    return grid;
}

double Capacity(const TTrialFooting& t) {
    const TShallowFoundation engine(t.B, t.L, t.Df, t.Df, 0.0, 0.0, 0.0, 0.0, t.Phi1, t.Phi2, t.C2, t.Gamma1,
                                    t.Gamma2);
    return engine.UltimateCapacity;
}

double Settlement(const TTrialFooting& t, double q) {
    return FootingImmediateSettlement(t.B, t.L, t.Df, q) + FootingConsolidationSettlement(t.B, t.L, t.Df, q);
}

// One footing of the design run: capacity at the factor of safety of 3 and
// the settlement under it; with a limit, the factor that meets the limit.
double EvaluateFooting(const TTrialFooting& t, bool limited, int& searches) {
    ShallowFoundationFS = 3.0;
    double q = Capacity(t);
    double s = Settlement(t, q);
    if (limited && s > t.SettlementLimit) {
        ++searches;
        do {
            ShallowFoundationFS *= 1.1;
            q = Capacity(t);
            s = Settlement(t, q);
        } while (s > t.SettlementLimit);
        double low = ShallowFoundationFS / 1.1, high = ShallowFoundationFS;
        for (int round = 0; round < 101; ++round) {
            ShallowFoundationFS = (low + high) / 2.0;
            q = Capacity(t);
            s = Settlement(t, q);
            if (s > t.SettlementLimit)
                low = ShallowFoundationFS;
            else
                high = ShallowFoundationFS;
            if (std::fabs(s - t.SettlementLimit) < 0.001 || s < 1e-6) break;
        }
    }
    return q + s;
}

void RunGrid(benchmark::State& state, bool limited) {
    const std::vector<TTrialFooting>& grid = Grid();
    int searches = 0;
    for (auto _ : state) {
        searches = 0;
        for (const TTrialFooting& t : grid) {
            UnitSystem = t.Units;
            if (&t == &grid.front() || t.Units != (&t - 1)->Units) SetBenchProfile(t.Units);
            benchmark::DoNotOptimize(EvaluateFooting(t, limited, searches));
        }
    }
    state.counters["footings"] = static_cast<double>(grid.size());
    state.counters["searched"] = searches;
    state.counters["per_footing"] = benchmark::Counter(static_cast<double>(grid.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void BM_ShallowDesignGrid(benchmark::State& state) { RunGrid(state, false); }
void BM_ShallowDesignGridSettlementLimited(benchmark::State& state) { RunGrid(state, true); }

}  // namespace

BENCHMARK(BM_ShallowDesignGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShallowDesignGridSettlementLimited)->Unit(benchmark::kMicrosecond);
