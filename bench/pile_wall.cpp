// The default "DESIGN WALL" run of the Flexible Walls page without the window:
// PZ27 in dry medium dense sand (120 pcf, 32 degrees), US customary 15 ft
// retained on 25 ft of embedment and SI 5 m on 8 m, 600 elements.
//
// BM_WallDesignDefault times the default design (no anchors: one wall) in
// both unit systems; BM_WallDesignAnchorSearch the anchor search with the
// default anchors (the unanchored wall, its fifteen anchor shares and one
// anchored wall); BM_WallFactorOfSafety the factor-of-safety search on the
// default design. "walls" counts the walls solved and "iterations" the
// engine's iterations over all of them, per run.
#include <benchmark/benchmark.h>

#include "model/Globals.h"
#include "walls/FlexibleWallDesign.h"

namespace {

void SetBenchSand(uint8_t units) {
    const bool si = units == 1;
    UnitSystem = units;
    Layers.assign(2, TLayer{});
    LayerCount = 1;
    TLayer& l = Layers[1];
    l.bLayerDefined = true;
    l.EndDepth = l.Length = si ? 30.0 : 100.0;
    l.MaterialType = TMaterial::Sand;
    l.Drained = true;
    l.UnitWeight = l.TotalUnitWeight = si ? 18.85 : 120.0;
    l.FrictionAngle = l.ClayDrainedFrictionAngle = 32.0;
    LayerGeometryDefined = true;
}

TSheetPile PZ27() {
    TSheetPile p;
    p.USAName = "PZ27";
    p.Ix = 184.2;
    p.Sx = 30.2;
    return p;
}

enum class TBenchRun { Default, AnchorSearch, FactorOfSafety };

void Run(benchmark::State& state, TBenchRun what) {
    SetGlobalsToLoadValues();
    int walls = 0, iterations = 0;
    for (auto _ : state) {
        walls = iterations = 0;
        for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
            SetBenchSand(units);
            TFlexWallDesignInput in = FlexWallDefaultInput(units, PZ27());
            in.Profile = CurrentSoilProfile();
            in.UseAnchors = what == TBenchRun::AnchorSearch;
            const TFlexWallDesignResult r = RunFlexWallDesign(in);
            walls += r.WallsSolved;
            iterations += r.Iterations;
            if (what == TBenchRun::FactorOfSafety) {
                const TFlexWallFSResult fs = RunFlexWallFactorOfSafety(in, r);
                walls += fs.WallsSolved;
                benchmark::DoNotOptimize(fs.FactorOfSafety);
            }
            benchmark::DoNotOptimize(r.Wall.MaxDeflection);
        }
    }
    state.counters["walls"] = walls;
    state.counters["iterations"] = iterations;
}

void BM_WallDesignDefault(benchmark::State& state) { Run(state, TBenchRun::Default); }
void BM_WallDesignAnchorSearch(benchmark::State& state) { Run(state, TBenchRun::AnchorSearch); }
void BM_WallFactorOfSafety(benchmark::State& state) { Run(state, TBenchRun::FactorOfSafety); }

}  // namespace

BENCHMARK(BM_WallDesignDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallDesignAnchorSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WallFactorOfSafety)->Unit(benchmark::kMillisecond);
