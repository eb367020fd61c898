// The gravity and cantilever wall checks on their default inputs, as the
// "EVALUATE STABILITY" buttons run them, in both unit systems, on one sand
// layer under the wall. The default surcharge is 0; the "_Surcharge" cases
// add a strip load of 250 psf (12 kPa) with the Rankine method, whose lateral
// surcharge sums 100 depths of a 300 x 300 grid of point loads.
#include <benchmark/benchmark.h>

#include "model/Globals.h"
#include "model/SoilProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"

namespace {

void SetBenchProfile(uint8_t units) {
    SetGlobalsToLoadValues();
    UnitSystem = units;
    const double gamma = units == 1 ? 17.0 : 110.0;
    Layers.assign(2, TLayer{});
    LayerCount = 1;
    TLayer& l = Layers[1];
    l.bLayerDefined = true;
    l.MaterialType = TMaterial::Sand;
    l.StartDepth = 0.0;
    l.EndDepth = 60.0;
    l.Length = 60.0;
    l.AverageDepth = 30.0;
    l.UnitWeight = gamma;
    l.TotalUnitWeight = gamma;
    l.FrictionAngle = 30.0;
    l.Drained = true;
    LayerGeometryDefined = true;
    ShallowFoundationFS = 3.0;
}

// A check's defaults on the bench profile.
template <class TInput>
TInput OnBenchProfile(TInput In) {
    In.Profile = CurrentSoilProfile();
    In.BearingFactorOfSafety = ShallowFoundationFS;
    return In;
}

void BM_GravityWallDefault(benchmark::State& state) {
    const auto units = static_cast<uint8_t>(state.range(0));
    SetBenchProfile(units);
    const TGravityWallInput in = OnBenchProfile(DefaultGravityWallInput(units));
    for (auto _ : state) benchmark::DoNotOptimize(RunGravityWallCheck(in).BearingFS);
}
BENCHMARK(BM_GravityWallDefault)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CantileverWallDefault(benchmark::State& state) {
    const auto units = static_cast<uint8_t>(state.range(0));
    SetBenchProfile(units);
    const TCantileverWallInput in = OnBenchProfile(DefaultCantileverWallInput(units));
    for (auto _ : state) benchmark::DoNotOptimize(RunCantileverWallCheck(in).BearingFS);
}
BENCHMARK(BM_CantileverWallDefault)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GravityWallRankine_Surcharge(benchmark::State& state) {
    SetBenchProfile(0);
    TGravityWallInput in = OnBenchProfile(DefaultGravityWallInput(0));
    in.Method = TWallSolutionMethod::Rankine;
    in.Q = 250.0;
    for (auto _ : state) benchmark::DoNotOptimize(RunGravityWallCheck(in).BearingFS);
}
BENCHMARK(BM_GravityWallRankine_Surcharge)->Unit(benchmark::kMillisecond);

void BM_CantileverWallRankine_Surcharge(benchmark::State& state) {
    SetBenchProfile(0);
    TCantileverWallInput in = OnBenchProfile(DefaultCantileverWallInput(0));
    in.Method = TWallSolutionMethod::Rankine;
    in.Q = 250.0;
    for (auto _ : state) benchmark::DoNotOptimize(RunCantileverWallCheck(in).BearingFS);
}
BENCHMARK(BM_CantileverWallRankine_Surcharge)->Unit(benchmark::kMillisecond);

}  // namespace
