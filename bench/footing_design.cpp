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

namespace {

TFootingStructuralDesignInput SquareUS() {
    TFootingStructuralDesignInput in;
    in.Footing.Df = 3.0;
    in.Footing.B = in.Footing.L = 6.0;
    in.Footing.LBRatio = 1.0;
    in.Footing.Pressure = 4000.0;
    in.Footing.Load = 144000.0;
    in.ConcreteStrength = "4000";
    in.YieldStrength = "60000";
    in.ColumnWidth = in.ColumnLength = "10.0";
    in.FactoredLoad = "201.60";
    in.DeadLoad = in.LiveLoad = "72.00";
    in.Thickness = "8";
    return in;
}

TFootingStructuralDesignInput RectangularSI() {
    TFootingStructuralDesignInput in;
    in.Footing.Df = 1.0;
    in.Footing.B = 2.0;
    in.Footing.L = 4.0;
    in.Footing.LBRatio = 2.0;
    in.Footing.Load = 2000.0;
    in.Footing.Pressure = 250.0;
    in.Footing.Shape = TFootingShape::RectangularFooting;
    in.System = 1;
    in.Code = EurocodeConcreteCode;
    in.ConcreteStrength = "30";
    in.YieldStrength = "500";
    in.ColumnWidth = "300";
    in.ColumnLength = "600";
    in.FactoredLoad = "2850";
    in.DeadLoad = in.LiveLoad = "1000";
    in.Thickness = "200";
    return in;
}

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
