// The expansive-soil check of the default designs: the 21 footings of the
// Shallow Bearing Capacity page's default ranges (3 depths from 3 to 5 ft, 7
// widths from 3 to 6 ft) and the 6 piles of the axial page's default range
// (25 to 30 ft), on clay over sand with an active zone 10 ft deep.
// BM_ExpansiveFootings is the footing searches (a bracket and the halvings,
// each a heave of 50 slices), BM_ExpansivePiles the pile searches (one pile
// engine and its halvings per pile), BM_FoundationHeave one heave.
#include <benchmark/benchmark.h>

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/SoilProfile.h"
#include "shallow/ExpansiveDesignRun.h"
#include "shallow/SwellingU.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Swelling clay 0 to 12 ft (LL 55, w 18 %, 100 pcf dry, 115 pcf, 28 degrees
// drained) over sand to 80 ft (120 pcf, 34 degrees).
void SetProfile() {
    SetGlobalsToLoadValues();
    UnitSystem = 0;
    Layers.assign(3, TLayer{});
    LayerCount = 2;
    const double depths[3] = {0.0, 12.0, 80.0};
    for (int i = 1; i <= 2; ++i) {
        TLayer& l = Layers[i];
        l.bLayerDefined = true;
        l.StartDepth = depths[i - 1];
        l.EndDepth = depths[i];
        l.Length = l.EndDepth - l.StartDepth;
        l.AverageDepth = (l.StartDepth + l.EndDepth) / 2.0;
        l.Drained = true;
        l.OCR = 1.0;
    }
    TLayer& clay = Layers[1];
    clay.MaterialType = TMaterial::Clay;
    clay.LLAvailable = true;
    clay.LiquidLimit = 55.0;
    clay.WaterContentAvailable = true;
    clay.WaterContent = 18.0;
    clay.DryUnitWeight = 100.0;
    clay.UnitWeight = clay.TotalUnitWeight = 115.0;
    clay.FrictionAngle = 28.0;
    TLayer& sand = Layers[2];
    sand.MaterialType = TMaterial::Sand;
    sand.DryUnitWeight = 110.0;
    sand.UnitWeight = sand.TotalUnitWeight = 120.0;
    sand.FrictionAngle = 34.0;
    LayerGeometryDefined = true;
    ActiveDepth = 10.0;
}

TExpansiveDesignInput FootingRun() {
    TExpansiveDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.ActiveDepth = 10.0;
    in.AcceptableSwell = 0.75;
    in.CheckFootings = true;
    for (double d = 5.0; d >= 3.0; d -= 1.0)
        for (double b = 3.0; b <= 6.0; b += 0.5) in.Footings.push_back({d, b, 2500.0});
    return in;
}

TExpansiveDesignInput PileRun() {
    TExpansiveDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.ActiveDepth = 10.0;
    in.PermanentLoadShare = 0.2;
    in.CheckPiles = true;
    in.Pile.Width = in.Pile.TipWidth = 1.5;
    in.Pile.CrossSectionalArea = in.Pile.TipCrossSectionalArea = kPi * 1.5 * 1.5 / 4.0;
    in.Pile.Perimeter = kPi * 1.5;
    in.Pile.Modulus = 4.176e9;
    for (double l = 30.0; l >= 25.0; l -= 1.0) in.Piles.push_back({l, 40.0});
    return in;
}

void BM_ExpansiveFootings(benchmark::State& state) {
    SetProfile();
    const TExpansiveDesignInput in = FootingRun();
    for (auto _ : state) benchmark::DoNotOptimize(RunExpansiveDesign(in).Footings.size());
}

void BM_ExpansivePiles(benchmark::State& state) {
    SetProfile();
    const TExpansiveDesignInput in = PileRun();
    for (auto _ : state) benchmark::DoNotOptimize(RunExpansiveDesign(in).Piles.size());
}

void BM_FoundationHeave(benchmark::State& state) {
    SetProfile();
    const TSoilProfile profile = CurrentSoilProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(FoundationHeaveOfZone(profile, 3.0, 3.0, 3.0, 500.0, ActiveDepth));
}

}  // namespace

BENCHMARK(BM_ExpansiveFootings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpansivePiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoundationHeave)->Unit(benchmark::kMicrosecond);
