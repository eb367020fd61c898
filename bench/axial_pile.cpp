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

#include "model/Globals.h"
#include "piles/AxialPileDesignRun.h"

namespace {

void SetBenchProfile(uint8_t units) {
    SetGlobalsToLoadValues();
    const bool si = units == 1;
    const double f = si ? 1.0 : 3.2808398950131235;  // m -> ft
    const double w = si ? 1.0 : 6.366;               // kN/m^3 -> pcf
    const double p = si ? 1.0 : 20.885434273034566;  // kPa -> psf
    UnitSystem = units;
    DepthStep = si ? 0.3 : 1.0;
    MinPileDepth = si ? 3.0 : 10.0;
    MaxPileDepth = si ? 6.0 : 20.0;
    PileWidth = si ? 0.3 : 1.0;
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
        l.OCR = 1.0;
    }
    Layers[1].MaterialType = TMaterial::Sand;
    Layers[1].Drained = true;
    Layers[1].UnitWeight = Layers[1].TotalUnitWeight = 19.0 * w;
    Layers[1].FrictionAngle = 33.0;
    Layers[2].MaterialType = TMaterial::Clay;
    Layers[2].Drained = false;
    Layers[2].UnitWeight = 18.0 * w * 0.4 + 8.19 * w * 0.6;
    Layers[2].TotalUnitWeight = 18.0 * w;
    Layers[2].cohesion = 60.0 * p;
    Layers[3].MaterialType = TMaterial::Sand;
    Layers[3].Drained = true;
    Layers[3].UnitWeight = 10.19 * w;
    Layers[3].TotalUnitWeight = 20.0 * w;
    Layers[3].FrictionAngle = 36.0;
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
