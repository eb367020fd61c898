// The shallow-foundation design grid as the Shallow Bearing Capacity page
// runs it, from the raw site data: the strength passes of the layer table
// (unit weights, overburdens, corrected blow counts, strengths, OCR, Cc, Cr)
// and then one TShallowFoundation and its immediate and consolidation
// settlement per trial footing, over the page's default design input of both
// unit systems (US customary: Df 5 to 3 ft by 1 ft, B 3 to 6 ft by 0.5 ft; SI:
// Df 1.6 to 1 m by 0.3 m, B 1 to 2 m by 0.15 m), on a profile of sand over
// clay over sand with the water table in the clay.
//
// BM_ShallowDesignGrid times the whole grid without a settlement limit (42
// square footings); the "per_footing" counter gives the time of one footing.
// BM_ShallowDesignGridSettlementLimited uses the default limit (1 in or
// 25 mm): the factor of safety grows by 10 % until the settlement is
// admissible, then a bisection closes in on the limit within 0.001
// ("searched" counts the footings whose factor was raised).
// BM_StrengthPasses times the strength passes alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/StrengthParameters.h"
#include "model/SoilProfile.h"
#include "shallow/FootingDesignRun.h"

namespace {

// Sand over clay over sand, water table in the clay, as typed on the
// Geotechnical Data page in the given units: depths, materials, blow counts
// and the clay's dry unit weight, water content and Atterberg limits.
void SetRawSiteData(uint8_t units) {
    const bool si = units == 1;
    const double m = si ? 1.0 : 3.2808398950131235;  // m -> ft
    const double kN = si ? 1.0 : 6.366;              // kN/m^3 -> pcf
    SetGlobalsToLoadValues();
    UnitSystem = units;
    Layers.assign(4, TLayer{});
    LayerCount = 3;
    WaterTableDefined = true;
    WaterTableDepth = 3.0 * m;
    GranularConservatism = FinesConservatism = 1;  // "Average", as the window starts

    struct Raw {
        TMaterial Material;
        int MaterialIndex;
        double Bottom;  // m
        int Blows;
    };
    const Raw raw[3] = {{TMaterial::Sand, 4, 1.8, 14}, {TMaterial::Clay, 11, 4.8, 8}, {TMaterial::Sand, 4, 15.0, 30}};
    double top = 0.0;
    for (int i = 1; i <= 3; ++i) {
        const Raw& r = raw[i - 1];
        TLayer& l = Layers[i];
        l.bLayerDefined = true;
        l.StartDepth = top;
        l.EndDepth = r.Bottom * m;
        l.Length = l.EndDepth - l.StartDepth;
        l.MaterialType = r.Material;
        l.MaterialIndex = r.MaterialIndex;
        l.Drained = IsGranular(r.Material);
        l.SPTDataAvailable = true;
        l.SPTBlowCount = r.Blows;
        top = l.EndDepth;
    }
    TLayer& clay = Layers[2];
    clay.DryUnitWeightAvailable = true;
    clay.DryUnitWeight = 15.0 * kN;
    clay.WaterContentAvailable = true;
    clay.WaterContent = 28.0;
    clay.PIAvailable = true;
    clay.PlasticityIndex = 22.0;
    clay.LLAvailable = true;
    clay.LiquidLimit = 45.0;
    LayerGeometryDefined = true;
}

// The strength passes of the page: unit weights from the blow counts ("SPT
// Data Available" checked), strengths from the SPT.
void StrengthPasses() {
    ComputeLayerWeightsAndBlowCounts(true);
    ComputeLayerStrengthParameters(StrengthChoicesInForce(true, false, false));
}

// The page's design input of a unit system, with or without its settlement
// limit, on the profile as it stands.
TFootingDesignInput DesignInput(uint8_t units, bool limited) {
    TFootingDesignInput in = DefaultFootingDesignInput(units);
    in.Profile = CurrentSoilProfile();
    if (!limited) in.SettlementLimit = kNoSettlementLimit;
    return in;
}

// The design run of the page over the default ranges of both unit systems.
void RunGrid(benchmark::State& state, bool limited) {
    int footings = 0;
    int searched = 0;
    for (auto _ : state) {
        footings = 0;
        searched = 0;
        for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
            state.PauseTiming();
            SetRawSiteData(units);
            state.ResumeTiming();
            StrengthPasses();
            const TFootingDesignInput in = DesignInput(units, limited);
            const TFootingDesignResult r = RunFootingDesign(in);
            CommitFootingDesignRun(in, r);
            footings += r.RowCount;
            for (const TFootingDesignRow* row : r.Rows()) searched += row->FactorOfSafety > in.FactorOfSafety ? 1 : 0;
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

void BM_StrengthPasses(benchmark::State& state) {
    for (auto _ : state) {
        for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
            state.PauseTiming();
            SetRawSiteData(units);
            state.ResumeTiming();
            StrengthPasses();
            benchmark::DoNotOptimize(Layers[2].cohesion);
        }
    }
}

}  // namespace

BENCHMARK(BM_ShallowDesignGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShallowDesignGridSettlementLimited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrengthPasses)->Unit(benchmark::kMicrosecond);
