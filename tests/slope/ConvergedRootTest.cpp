// Every listed factor of safety is the root of the simplified Bishop
// equation of its circle: the root found here by bisection, on the
// equation written here from each slice's width, base inclination, weight,
// pore pressure and base strength.
#include "slope/CriticalCircleSearch.h"
#include "slope/SlopeSlices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

TLayer Layer(double top, double bottom, double gamma, double c, double phi) {
    TLayer layer;
    layer.StartDepth = top;
    layer.EndDepth = bottom;
    layer.Length = bottom - top;
    layer.TotalUnitWeight = layer.UnitWeight = gamma;
    layer.cohesion = c;
    layer.FrictionAngle = phi;
    layer.bLayerDefined = true;
    return layer;
}

// The root of the circle's equation by bisection; NaN where there is none
// above the least F at which every m-alpha is positive.
double BisectedRoot(const TSlopeSearchInput& in, const TFailureSurfaceRow& row) {
    TSlopeLineObj ground = in.Lines[0];
    ground.Reorder();
    ground.bLeft = ground.bPositiveSlope;
    TSlopeLineObjArray lines{&ground};
    tD2PolyLine points(in.PhreaticPoints.begin(), in.PhreaticPoints.begin() + in.PhreaticPointCount + 1);
    TSpline water(points, 5 * (in.PhreaticPointCount - 1));
    TSlopeSection s;
    s.Lines = &lines;
    s.LineCount = 1;
    s.Phreatic = in.PhreaticPointCount > 0 ? &water : nullptr;
    s.Layers = &in.Profile.Layers;
    s.LayerCount = in.Profile.LayerCount;
    s.UnitSystem = in.Profile.UnitSystem;
    const tD2Point c{row[1], row[2]};
    int n = 0;
    tD2Point a, b;
    CircleGroundIntersections(c, ground, n, a, b, row[3]);
    if (n != 2) return std::nan("");
    const TFailureSurface surface(c, a, b, TFailureSurfaceShape::fsCircle, row[3], row[3], 50);
    TSlopeSurfaceLoadList none;
    TSlopeFailureMass mass(c, row[3], row[3], ground, surface, TFailureSurfaceShape::fsCircle,
                           TSlopeStabilityMethod::SSMSimplifiedBishop, &none, false, 0, 0, s);
    mass.CreateSlopeSlices();
    struct Term {
        double sinA, cosA, tanPhi, num;
    };
    std::vector<Term> terms;
    double driving = 0.0;
    const double sense = ground.bPositiveSlope ? 1.0 : -1.0;
    for (const TSlopeSlice& slice : mass.SlopeSlices()) {
        const double alpha = slice.SliceBaseAngle() * sense;
        const double W = slice.SliceWeight();
        const double bw = slice.SliceWidth();
        const double tanPhi = std::tan(slice.SliceBasePhi() * 3.14159265358979323846 / 180.0);
        terms.push_back({std::sin(alpha), std::cos(alpha), tanPhi,
                         bw * slice.SliceBaseCohesion() +
                             tanPhi * std::max(0.0, W - slice.SliceWaterPressure() * bw)});
        driving += std::sin(alpha) * W;
    }
    auto excess = [&](double F) {
        double r = 0.0;
        for (const Term& t : terms) r += t.num / (t.cosA + t.sinA * t.tanPhi / F);
        return r / driving - F;
    };
    double lo = 1e-9;
    for (const Term& t : terms)
        if (t.sinA * t.tanPhi < 0.0) lo = std::max(lo, -t.sinA * t.tanPhi / t.cosA * (1 + 1e-12));
    double hi = std::max(2.0 * lo, 1.0);
    while (excess(hi) > 0.0 && hi < 1e6) hi *= 2.0;
    if (!(excess(lo) > 0.0)) return std::nan("");
    for (int k = 0; k < 200; ++k) {
        const double m = lo + (hi - lo) / 2.0;
        (excess(m) > 0.0 ? lo : hi) = m;
    }
    return lo + (hi - lo) / 2.0;
}

}  // namespace

TEST(ConvergedRoot, EveryListedFactorIsTheRootOfItsCircle) {
    // Random cuts (a face of 1:0.5 to 1:3, one or two layers, low friction
    // and little cohesion among them, so that the iteration contracts slowly
    // on many circles) with a phreatic line under the ground: every listed
    // row of the normal search within 1e-5 of the root of its circle. The
    // rows listed by a step of 0.001 times F stood up to 2.3 % above it.
    std::mt19937 random(69);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    int rows = 0;
    double worst = 0.0;
    for (int k = 0; k < 6; ++k) {
        const double H = uniform(5, 15);
        const double run = H * uniform(0.5, 3);
        TSlopeSearchInput in;
        TSlopeLineObj line(0);
        for (tD2Point p : {tD2Point{-2 * run - 10, -H}, tD2Point{0, -H}, tD2Point{run, 0}, tD2Point{2 * run + 10, 0}})
            line.AddPoint(p);
        in.Lines = {line};
        in.LineCount = 1;
        const double split = uniform(0.3, 1.2) * H;
        in.Profile.Layers = {TLayer{}, Layer(0, split, uniform(16, 21), uniform(0, 3), uniform(8, 35)),
                             Layer(split, 100, uniform(17, 22), uniform(0, 8), uniform(8, 30))};
        in.Profile.LayerCount = 2;
        in.Profile.UnitSystem = 1;
        const double depth = uniform(0.05, 0.5) * H;
        in.PhreaticPoints = {tD2Point{}, {-2 * run - 10, -H - depth}, {0, -H - depth}, {run, -depth * 2},
                             {2 * run + 10, -depth * 2}};
        in.PhreaticPointCount = 4;
        in.XRange = 4 * run + 20;
        in.YMin = -H - 10;
        in.YMax = 5;
        in.MinDepthGiven = false;
        const TSlopeSearchResult r = RunSlopeSearch(in);
        for (int i = 0; i < r.FailureSurfaceCount; i += 1 + i / 40) {
            const TFailureSurfaceRow& row = r.FailureSurfaces[static_cast<std::size_t>(i)];
            if (row[0] < 0.05) continue;
            const double root = BisectedRoot(in, row);
            ASSERT_FALSE(std::isnan(root)) << k << " row " << i;
            worst = std::max(worst, std::fabs(row[0] - root) / root);
            EXPECT_NEAR(row[0], root, 1e-5 * root) << k << " row " << i << " (" << row[1] << ", " << row[2] << ") R "
                                                   << row[3];
            ++rows;
        }
    }
    EXPECT_GT(rows, 500);
    std::printf("rows %d, the worst %.3g of the root\n", rows, worst);
}
