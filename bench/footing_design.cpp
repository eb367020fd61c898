// The structural design of the footing that the design window opens with:
// a square footing 6 ft wide under 144 kips (ACI 318-11, #4 to #11 bars,
// minimum thickness), and a rectangular footing 2 x 4 m under 2000 kN by the
// Eurocode with the banded X bars. Each run designs the eight bar sizes,
// places the bars of the chosen size and builds the file text and the scene;
// BM_FootingDesignView adds the projection of the scene onto a 600 x 400
// drawing in the ISO view (what every redraw while rotating costs).
#include <benchmark/benchmark.h>

#include "model/D3Scene.h"
#include "shallow/FootingStructuralDesign.h"
#include "shallow/FootingStructuralComputations.h"
#include "tests/shallow/FootingStructuralInputs.h"

namespace {

using footing_inputs::RectangularSI;
using footing_inputs::SquareUS;

void BM_FootingDesignAciSquare(benchmark::State& state) {
    const TFootingStructuralDesignInput in = SquareUS();
    for (auto _ : state) benchmark::DoNotOptimize(RunFootingStructuralDesign(in).Thickness);
}

void BM_FootingDesignEurocodeBanded(benchmark::State& state) {
    const TFootingStructuralDesignInput in = RectangularSI();
    for (auto _ : state) benchmark::DoNotOptimize(RunFootingStructuralDesign(in).Thickness);
}

void BM_FootingDesignView(benchmark::State& state) {
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(SquareUS());
    TD3View view;
    view.SetIsoView();
    for (auto _ : state) {
        view.RotateRight(1.5);
        benchmark::DoNotOptimize(ProjectScene(r.Drawing.Scene, view, 600, 400).size());
    }
}

}  // namespace

BENCHMARK(BM_FootingDesignAciSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FootingDesignEurocodeBanded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FootingDesignView)->Unit(benchmark::kMicrosecond);
