// The shallow-foundation design grid: one TShallowFoundation and its immediate
// and consolidation settlement per trial footing, over the default embedment
// and width ranges of both unit systems (US customary: Df 5 to 3 ft by 1 ft,
// B 3 to 6 ft by 0.5 ft; SI: Df 1.6 to 1 m by 0.3 m, B 1 to 2 m by 0.15 m),
// on a profile of sand over clay over sand with the water table in the clay.
//
// Both run the page's design routine (RunFootingDesign). BM_ShallowDesignGrid
// times the whole grid (42 square footings); the "per_footing" counter gives
// the time of one footing. BM_ShallowDesignGridSettlementLimited adds the
// search of the factor of safety that brings each footing's settlement down to
// the default limit (1 in or 25 mm): the factor grows by 10 % until the
// settlement is admissible, then a bisection closes in on the limit within
// 0.001 ("searched" counts the footings whose factor was raised).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "shallow/Settlement.h"
#include "shallow/FootingDesignRun.h"

namespace {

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

// The page's defaults of one unit system: square footings, factor of safety
// 3, with or without the default settlement limit (1 in or 25 mm).
TFootingDesignInput DefaultInput(uint8_t units, bool limited) {
    const bool si = units == 1;
    TFootingDesignInput in;
    in.MinDepth = si ? 1.0 : 3.0;
    in.MaxDepth = si ? 1.6 : 5.0;
    in.MinWidth = si ? 1.0 : 3.0;
    in.MaxWidth = si ? 2.0 : 6.0;
    in.FactorOfSafety = 3.0;
    in.SettlementLimit = limited ? (si ? 25.0 : 1.0) : 1.0e6;
    in.DepthStep = si ? 0.3 : 1.0;
    in.WidthStep = si ? 0.15 : 0.5;
    return in;
}

// The design run of the page over the default ranges of both unit systems.
void RunGrid(benchmark::State& state, bool limited) {
    SetGlobalsToLoadValues();
    int footings = 0;
    int searched = 0;
    for (auto _ : state) {
        footings = 0;
        searched = 0;
        for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
            SetBenchProfile(units);
            const TFootingDesignResult r = RunFootingDesign(DefaultInput(units, limited));
            footings += r.RowCount;
            for (const TFootingDesignRow* row : r.Rows()) searched += row->FactorOfSafety > 3.0 ? 1 : 0;
            benchmark::DoNotOptimize(r.MaxY);
        }
    }
    state.counters["footings"] = footings;
    state.counters["searched"] = searched;
    state.counters["per_footing"] = benchmark::Counter(static_cast<double>(footings),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void BM_ShallowDesignGrid(benchmark::State& state) { RunGrid(state, false); }
void BM_ShallowDesignGridSettlementLimited(benchmark::State& state) { RunGrid(state, true); }

}  // namespace

BENCHMARK(BM_ShallowDesignGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShallowDesignGridSettlementLimited)->Unit(benchmark::kMicrosecond);
