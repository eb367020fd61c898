// The pile-group runs over the lengths of the default single-pile design (20
// ft down to 10 ft by 1 ft: 11 lengths) on a profile of sand over clay over
// sand: a 3 x 3 group of 1 ft round steel piles under the default 20 ft cap
// (spacing 20/3 ft), 200 kips vertical and 20 kips horizontal along X.
//
// BM_AxialPileGroupRun times the group capacities (one block pier per length)
// over a finished single-pile run, BM_AxialPileGroupSettlement the group
// curve of the longest pile, and BM_LateralPileGroupRun the balancing
// deflections of the cap with the lateral pile engine (600 elements per pile).
#include <benchmark/benchmark.h>

#include "bench/BenchProfile.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/AxialPileGroupRun.h"
#include "piles/LateralPileGroupRun.h"
#include "piles/ui/PileRunInputs.h"

namespace {

TAxialPileDesignResult SetBenchGroup() {
    benchprofile::SetSandClaySandProfile(0);
    DepthStep = 1.0;
    MinPileDepth = 10.0;
    MaxPileDepth = 20.0;
    PileWidth = 1.0;
    PileGroupRows = PileGroupColumns = 3;
    PileSpacingX = PileSpacingY = 20.0 / 3.0;
    GroupVerticalLoad = 200000.0;
    GroupHorizontalLoad = 20000.0;
    const TAxialPileDesignResult single = RunAxialPileDesign(CurrentAxialPileDesignInput());
    PileModulus = single.PileModulus;
    return single;
}

void BM_AxialPileGroupRun(benchmark::State& state) {
    const TAxialPileDesignResult single = SetBenchGroup();
    const TAxialPileGroupInput input = CurrentAxialPileGroupInput();
    for (auto _ : state) {
        TAxialPileGroupResult r = RunAxialPileGroup(single, input, CurrentSoilProfile());
        benchmark::DoNotOptimize(r);
    }
    state.counters["lengths"] = static_cast<double>(single.Lengths.size());
}
BENCHMARK(BM_AxialPileGroupRun)->Unit(benchmark::kMillisecond);

void BM_AxialPileGroupSettlement(benchmark::State& state) {
    const TAxialPileDesignResult single = SetBenchGroup();
    const TAxialPileGroupResult group = RunAxialPileGroup(single, CurrentAxialPileGroupInput(), CurrentSoilProfile());
    for (auto _ : state) {
        TGroupLoadSettlement c = AxialPileGroupLoadSettlement(single, group, 0);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_AxialPileGroupSettlement)->Unit(benchmark::kMillisecond);

void BM_LateralPileGroupRun(benchmark::State& state) {
    const TAxialPileDesignResult single = SetBenchGroup();
    std::vector<double> lengths;
    for (const TAxialPileLength& l : single.Lengths) lengths.push_back(l.Length);
    const TLateralPileGroupInput input = CurrentLateralPileGroupInput(lengths);
    std::size_t solved = 0;
    for (auto _ : state) {
        TLateralPileGroupResult r = RunLateralPileGroup(input);
        solved = r.Lengths.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["lengths"] = static_cast<double>(solved);
}
BENCHMARK(BM_LateralPileGroupRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
