// The helical pile design: the page's first-show inputs (US customary: shaft
// 30 ft, 2 in., loads 10 kips; SI: 9 m, 50 mm, 45 kN) with three helix plates
// typed in (10, 12, 14 in. at 10, 15, 20 ft; SI 250, 300, 350 mm at 3, 4.5,
// 6 m), on a profile of sand over clay over sand with the water table in the
// clay.
//
// BM_HelicalPileDesign times what "UPDATE DESIGN" computes for one load type
// (the reading of the controls, one THelicalPile, the shaft check and the
// sizing of the three plates); Both runs two piles. BM_HelicalPileEngine
// times one THelicalPile alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchProfile.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "piles/HelicalPileDesignRun.h"
#include "piles/UHelicalPile.h"
#include "piles/ui/PileRunInputs.h"

namespace {

void SetBenchProfile(uint8_t units) {
    benchprofile::SetSandClaySandProfile(units);
    DecimalSeparator = '.';
}

// The page's texts of the benchmark's pile: its edits and its helix grid.
struct TBenchTexts {
    THelicalPileTexts Edits;
    THelicalPileGridTexts Grid;
};

TBenchTexts BenchTexts(uint8_t units, THelicalLoadType type) {
    TBenchTexts t{HelicalPileFirstShowTexts(units), {}};
    const bool si = units == 1;
    t.Edits[THelicalPileField::PlateCount] = "3";
    t.Grid.HelixNumbers = {"1", "2", "3"};
    t.Grid.Diameters = si ? std::vector<std::string>{"250", "300", "350"} : std::vector<std::string>{"10", "12", "14"};
    t.Grid.Depths = si ? std::vector<std::string>{"3", "4.5", "6"} : std::vector<std::string>{"10", "15", "20"};
    t.Grid.LoadType = type;
    // Loads the pile carries in this profile, so that the structural check runs.
    t.Edits[THelicalPileField::CompressionLoad] = si ? "20" : "5";
    t.Edits[THelicalPileField::TensionLoad] = si ? "20" : "5";
    return t;
}

void BM_HelicalPileDesign(benchmark::State& state) {
    const auto units = static_cast<uint8_t>(state.range(0));
    SetBenchProfile(units);
    const TBenchTexts texts = BenchTexts(units, static_cast<THelicalLoadType>(state.range(1)));
    const THelicalPileDesignInput inUse = CurrentHelicalPileDesignInput();
    bool checked = false;
    for (auto _ : state) {
        THelicalPileUpdate u = UpdateHelicalPileDesign(inUse, texts.Edits, texts.Grid);
        checked = u.Result && u.Result->StructuralCheckRan;
        benchmark::DoNotOptimize(u);
    }
    state.counters["structural_check"] = checked ? 1.0 : 0.0;
}
BENCHMARK(BM_HelicalPileDesign)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"SI", "type"})
    ->Unit(benchmark::kMicrosecond);

void BM_HelicalPileEngine(benchmark::State& state) {
    SetBenchProfile(0);
    const TSoilProfile profile = CurrentSoilProfile();
    const DArray diameters{0.0, 10.0 / 12.0, 1.0, 14.0 / 12.0};
    const DArray depths{0.0, 10.0, 15.0, 20.0};
    for (auto _ : state) {
        THelicalPile pile(profile, 2.0 / 12.0, 3, diameters, depths, 0.0, 1.0, true);
        benchmark::DoNotOptimize(pile.HelixPileCapacity());
    }
}
BENCHMARK(BM_HelicalPileEngine)->Unit(benchmark::kMicrosecond);

}  // namespace
