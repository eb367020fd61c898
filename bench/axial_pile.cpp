// The single-pile axial design: one TAxialPile per pile length with its
// 50-point load-settlement curve, over the default range of lengths (20 ft
// down to 10 ft by 1 ft: 11 lengths; in SI 6 m down to 3 m by 0.3 m: 11
// lengths), for the default pile (driven steel, round, 1 ft or 0.3 m) on a
// profile of sand over clay over sand with the water table in the clay.
//
// BM_AxialPileDesignRun times the page's design routine (RunAxialPileDesign)
// without the window; "per_length" gives the time of one length with its
// curve. BM_AxialPileResultFiles adds the text of both result files.
#include <benchmark/benchmark.h>

#include "bench/BenchProfile.h"
#include "model/Globals.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/ui/PileRunInputs.h"

namespace {

void SetBenchProfile(uint8_t units) {
    benchprofile::SetSandClaySandProfile(units);
    const bool si = units == 1;
    DepthStep = si ? 0.3 : 1.0;
    MinPileDepth = si ? 3.0 : 10.0;
    MaxPileDepth = si ? 6.0 : 20.0;
    PileWidth = si ? 0.3 : 1.0;
}

void BM_AxialPileDesignRun(benchmark::State& state) {
    SetBenchProfile(static_cast<uint8_t>(state.range(0)));
    const TAxialPileDesignInput input = CurrentAxialPileDesignInput();
    std::size_t lengths = 0;
    for (auto _ : state) {
        TAxialPileDesignResult r = RunAxialPileDesign(input);
        lengths = r.Lengths.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["lengths"] = static_cast<double>(lengths);
    state.counters["per_length"] = benchmark::Counter(static_cast<double>(lengths) * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AxialPileDesignRun)->Arg(0)->Arg(1)->ArgName("SI")->Unit(benchmark::kMillisecond);

void BM_AxialPileResultFiles(benchmark::State& state) {
    SetBenchProfile(static_cast<uint8_t>(state.range(0)));
    const TAxialPileDesignInput input = CurrentAxialPileDesignInput();
    for (auto _ : state) {
        TAxialPileDesignResult r = RunAxialPileDesign(input);
        std::string a = AxialPileCapacityFileText(r);
        std::string b = AxialPileLoadSettlementFileText(r);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_AxialPileResultFiles)->Arg(0)->Arg(1)->ArgName("SI")->Unit(benchmark::kMillisecond);

}  // namespace
