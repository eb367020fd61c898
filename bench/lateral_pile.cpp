// The "BENDING DESIGN" run of the laterally loaded single pile with the page's
// defaults: a steel cylinder 1 ft (0.3 m) wide and 10 ft (3 m) long, F_Y
// 50000 psi (345 MPa), H = 20 kips (89 kN), no moment, free head, 600
// elements, on a profile of sand over clay over sand with the water table in
// the clay. Each iteration of the benchmark is one run: the p-y solution by
// secant iterations (the "iterations" counter: solutions of the 1,202
// equations), the table and the diagram. On this profile the 10 ft (3 m)
// pile of the defaults fails (the top passes the pile length after some 20
// solutions, "solved" = 0); BM_LateralPileLongest* run the longest default
// pile, 20 ft (6 m), which carries the load; BM_LateralPileLongestFile adds
// the text of "temppile3"; BM_LateralPileSearch times the search for the largest
// proportional loads of a pile that fails (eight solutions), and
// BM_LateralPileNearCapacity a pile close to its capacity in a uniform sand
// (phi 32, 115 pcf), where the secant iterations settle slowly.
#include <benchmark/benchmark.h>

#include "bench/BenchProfile.h"
#include "model/Globals.h"
#include "piles/TransversePileDesignRun.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Sand over clay over sand, water table in the clay, in the given units.
void SetBenchProfile(uint8_t units) {
    const bool si = units == 1;
    const double w = si ? 1.0 : benchprofile::kPcfPerKNm3;
    benchprofile::SetSandClaySandGeometry(units);
    for (int i = 1; i <= 3; ++i) Layers[i].OCR = 1.0;
    Layers[1].MaterialType = TMaterial::Sand;
    Layers[1].Drained = true;
    Layers[1].UnitWeight = Layers[1].TotalUnitWeight = 19.0 * w;
    Layers[1].FrictionAngle = 33.0;
    Layers[2].MaterialType = TMaterial::Clay;
    Layers[2].Drained = false;
    Layers[2].UnitWeight = (18.0 * 0.4 + 8.19 * 0.6) * w;
    Layers[2].TotalUnitWeight = 18.0 * w;
    Layers[2].cohesion = si ? 40.0 : 40.0 * benchprofile::kPsfPerKPa;
    Layers[3].MaterialType = TMaterial::Sand;
    Layers[3].Drained = true;
    Layers[3].UnitWeight = 10.19 * w;
    Layers[3].TotalUnitWeight = 20.0 * w;
    Layers[3].FrictionAngle = 38.0;
    LayerGeometryDefined = true;
}

TTransversePileDesignInput DefaultInput(uint8_t units, double length) {
    const bool si = units == 1;
    TTransversePileDesignInput in;
    in.PileLength = length;
    in.Section.Shape = TPileShape::Cylindrical;
    in.Section.Width = si ? 0.3 : 1.0;
    in.Section.Area = kPi * in.Section.Width * in.Section.Width / 4.0;
    in.SteelStrength = si ? 345.0 : 50000.0;
    in.TopHLoad = si ? 89.0 : 20.0;
    in.Profile = CurrentSoilProfile();
    return in;
}

void RunDefault(benchmark::State& state, uint8_t units, double length, bool file) {
    SetGlobalsToLoadValues();
    SetBenchProfile(units);
    const TTransversePileDesignInput in = DefaultInput(units, length);
    int iterations = 0;
    bool solved = false;
    for (auto _ : state) {
        const TTransversePileDesignResult r = RunTransversePileDesign(in);
        iterations = r.Iterations;
        solved = r.Outcome == TTransversePileOutcome::Solved;
        if (file && solved) benchmark::DoNotOptimize(TransversePileFileText(r));
        benchmark::DoNotOptimize(r.PlotValues.data());
    }
    state.counters["iterations"] = iterations;
    state.counters["solved"] = solved ? 1 : 0;
}

void BM_LateralPileDefaultRun(benchmark::State& state) { RunDefault(state, 0, 10.0, false); }
void BM_LateralPileDefaultRunSI(benchmark::State& state) { RunDefault(state, 1, 3.0, false); }
void BM_LateralPileLongest(benchmark::State& state) { RunDefault(state, 0, 20.0, false); }
void BM_LateralPileLongestSI(benchmark::State& state) { RunDefault(state, 1, 6.0, false); }
void BM_LateralPileLongestFile(benchmark::State& state) { RunDefault(state, 0, 20.0, true); }

void BM_LateralPileNearCapacity(benchmark::State& state) {
    SetGlobalsToLoadValues();
    UnitSystem = 0;
    Layers.assign(2, TLayer{});
    LayerCount = 1;
    TLayer& sand = Layers[1];
    sand.bLayerDefined = true;
    sand.MaterialType = TMaterial::Sand;
    sand.Drained = true;
    sand.EndDepth = sand.Length = 60.0;
    sand.UnitWeight = sand.TotalUnitWeight = 115.0;
    sand.FrictionAngle = 32.0;
    const TTransversePileDesignInput in = DefaultInput(0, 10.0);
    int iterations = 0;
    for (auto _ : state) {
        const TTransversePileDesignResult r = RunTransversePileDesign(in);
        iterations = r.Iterations;
        benchmark::DoNotOptimize(r.PlotValues.data());
    }
    state.counters["iterations"] = iterations;
}

void BM_LateralPileSearch(benchmark::State& state) {
    SetGlobalsToLoadValues();
    SetBenchProfile(0);
    TTransversePileDesignInput in = DefaultInput(0, 10.0);
    in.TopHLoad = 200.0;
    int trials = 0;
    for (auto _ : state) {
        const TProportionalLoadSearchResult s = SearchMaxProportionalLoads(in);
        trials = s.Trials;
        benchmark::DoNotOptimize(s.Factor);
    }
    state.counters["trials"] = trials;
}

}  // namespace

BENCHMARK(BM_LateralPileDefaultRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralPileDefaultRunSI)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralPileLongest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralPileLongestSI)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralPileLongestFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralPileNearCapacity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralPileSearch)->Unit(benchmark::kMillisecond);
