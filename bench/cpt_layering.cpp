// Automatic layering of a cone penetration sounding (RunCPTLayering), the
// run of "PRODUCE LAYERING" with its defaults: allowed error 15 %, minimum of
// points proposed for the sounding (5,000 records: 250).
//
// BM_CPTLayering layers soundings of 1,000, 5,000 and 20,000 records (the
// largest accepted) at 1 cm spacing of sand over clay over sand over clay
// with a scatter of +-8 % on every reading, by the mean (power 0) and by a
// straight line (power 1). The run grows in proportion to the records: the
// target is 10 ms or less at 20,000 records.
// BM_CPTFitZigzag and BM_CPTLayeringZigzag take the sounding with the most
// layers: every record ends one. In the whole run most of the time goes to
// classifying the 20,000 layers (the zone boundaries' powers of ten).
// BM_CPTLayeringLongestLayer times the worst case the run admits: a sounding
// of the largest accepted length (MaxCPTRecords) that never exceeds the
// allowed error, so one window grows over the whole sounding and is refitted
// at every record.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/CPTLayering.h"

namespace {

TCPTSounding NoisySounding(int Count) {
    TCPTSounding s;
    uint32_t state = 987654321u;
    for (int k = 1; k <= Count; ++k) {
        const double depth = 0.01 * k;
        const int band = static_cast<int>(4.0 * k / (Count + 1));
        const double tip = band % 2 == 0 ? 12.0 + 0.1 * depth : 1.2 + 0.02 * depth;
        const double side = band % 2 == 0 ? 0.06 : 0.045;
        state = state * 1664525u + 1013904223u;
        const double scatter = (static_cast<double>(state >> 8) / 16777216.0 * 2.0 - 1.0) * 0.08;
        s.Records.push_back(TCPTRecord{depth, tip * (1.0 + scatter), 0.05 * band, side * (1.0 - scatter)});
    }
    s.RecordsRead = Count;
    return s;
}

TCPTLayeringInput DefaultInput(const TCPTSounding& s, int power) {
    TCPTLayeringInput in;
    in.Sounding = s;
    in.AllowedErrorPercent = 15.0;
    in.SimulationPower = power;
    in.MinPointsPerLayer = DefaultMinPointsPerLayer(static_cast<int>(s.Records.size()));
    in.UnitSystem = 1;
    in.Units = DefaultCPTSoundingUnits(1);
    return in;
}

void BM_CPTLayering(benchmark::State& state) {
    const TCPTLayeringInput in =
        DefaultInput(NoisySounding(static_cast<int>(state.range(0))), static_cast<int>(state.range(1)));
    int layers = 0;
    for (auto _ : state) {
        const TCPTLayeringResult r = RunCPTLayering(in);
        layers = r.LayerCount;
        benchmark::DoNotOptimize(r.Layers.data());
    }
    state.counters["layers"] = layers;
}
BENCHMARK(BM_CPTLayering)
    ->ArgNames({"records", "power"})
    ->ArgsProduct({{1000, 5000, MaxCPTRecords}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The fit alone where every record ends a layer: tips alternating between 1
// and 100 with no minimum of points, so the boundaries are as many as the
// records and each is appended behind its layer.
void BM_CPTFitZigzag(benchmark::State& state) {
    const int n = MaxCPTRecords;
    DArray depths(static_cast<std::size_t>(n) + 1, 0.0);
    DArray tips(static_cast<std::size_t>(n) + 1, 0.0);
    for (int k = 1; k <= n; ++k) {
        depths[k] = 0.01 * k;
        tips[k] = k % 2 ? 1.0 : 100.0;
    }
    int layers = 0;
    for (auto _ : state) {
        const TCPTFit fit = FitCPTLayers(depths, tips, n, static_cast<int>(state.range(0)), 15.0, 0);
        layers = fit.LayerCount;
        benchmark::DoNotOptimize(fit.FittedTips.data());
    }
    state.counters["layers"] = layers;
}
BENCHMARK(BM_CPTFitZigzag)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole run on that sounding: every layer averaged, classified and put
// into the new layer table.
void BM_CPTLayeringZigzag(benchmark::State& state) {
    TCPTSounding s;
    for (int k = 1; k <= MaxCPTRecords; ++k)
        s.Records.push_back(TCPTRecord{0.01 * k, k % 2 ? 1.0 : 100.0, 0.0, k % 2 ? 0.05 : 0.5});
    s.RecordsRead = MaxCPTRecords;
    TCPTLayeringInput in = DefaultInput(s, static_cast<int>(state.range(0)));
    in.MinPointsPerLayer = 0;
    int layers = 0;
    for (auto _ : state) {
        const TCPTLayeringResult r = RunCPTLayering(in);
        layers = r.LayerCount;
        benchmark::DoNotOptimize(r.Layers.data());
    }
    state.counters["layers"] = layers;
}
BENCHMARK(BM_CPTLayeringZigzag)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CPTLayeringLongestLayer(benchmark::State& state) {
    TCPTSounding s;
    for (int k = 1; k <= MaxCPTRecords; ++k) s.Records.push_back(TCPTRecord{0.01 * k, k % 2 ? 10.0 : 11.0, 0.0, 0.05});
    s.RecordsRead = MaxCPTRecords;
    const TCPTLayeringInput in = DefaultInput(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TCPTLayeringResult r = RunCPTLayering(in);
        benchmark::DoNotOptimize(r.Layers.data());
    }
}
BENCHMARK(BM_CPTLayeringLongestLayer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
