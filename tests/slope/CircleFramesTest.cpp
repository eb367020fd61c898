// A trial circle is judged the same whichever way the section is drawn, and
// the single circle judged on the section as drawn has the factor the
// search listed for it.
#include "slope/CriticalCircleSearch.h"
#include "tests/slope/SlopeTestSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

struct TDrawn {
    std::vector<tD2Point> Ground;  // as drawn, left to right
    std::vector<tD2Point> Water;   // a phreatic line, left to right; empty for none
    bool RisingFace = true;        // the face examined rises to the right
};

TDrawn Mirror(const TDrawn& d) {
    TDrawn m;
    for (auto it = d.Ground.rbegin(); it != d.Ground.rend(); ++it) m.Ground.push_back({-it->X, it->Y});
    for (auto it = d.Water.rbegin(); it != d.Water.rend(); ++it) m.Water.push_back({-it->X, it->Y});
    m.RisingFace = !d.RisingFace;
    return m;
}

// The factor of the circle (cx, cy, R) on the section as drawn, its mass
// sliding down the face examined.
double Judged(const TDrawn& d, double cx, double cy, double R) {
    TestSection s(1);
    s.SetLayers({{0, 4, 19, 8, 26}, {4, 100, 18, 5, 32}});
    s.Ground = std::make_unique<TSlopeLineObj>(0);
    for (tD2Point p : d.Ground) s.Ground->AddPoint(p);
    s.Ground->Reorder();
    s.Ground->bLeft = s.Ground->bPositiveSlope = d.RisingFace;
    s.Lines = {s.Ground.get()};
    if (!d.Water.empty()) {
        s.WaterPoints.assign(1, tD2Point{});
        s.WaterPoints.insert(s.WaterPoints.end(), d.Water.begin(), d.Water.end());
        tD2PolyLine copy = s.WaterPoints;
        s.Water = std::make_unique<TSpline>(copy, 5 * (static_cast<int>(d.Water.size()) - 1));
    }
    TTrialCircleContext context;
    context.Section = s.Section();
    context.WidthOnePercent = 0.5;
    return TrialCircleFactorOfSafety(context, {0, cx, cy, R}, *s.Ground, 0, 0, false, true);
}

}  // namespace

TEST(CircleFrames, CirclesTouchingTheGroundBetweenTheirEndsAreJudgedAlikeEitherWay) {
    // Circles through a vertex of the ground, just inside it and just
    // outside it (by a billionth and a millionth of the radius), on random
    // cuts, a basin and a bench, dry, seeping and under ponded water: each
    // the same drawn and mirrored (both invalid, or the same factor).
    std::mt19937 random(5);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const std::vector<std::vector<tD2Point>> grounds{
        {{-30, -10}, {0, -10}, {20, 0}, {50, 0}},
        {{-30, 0}, {-10, 0}, {0, -10}, {10, -10}, {20, 0}, {50, 0}},  // a basin, its right face
        {{-40, -12}, {0, -12}, {6, -8}, {12, -8}, {20, 0}, {60, 0}}};  // a bench on the face
    int judged = 0;
    for (const std::vector<tD2Point>& ground : grounds)
        for (int water = 0; water < 3; ++water) {
            TDrawn d{ground, {}};
            if (water == 1) d.Water = {{ground.front().X, -11}, {ground.back().X, -3}};
            if (water == 2) d.Water = {{ground.front().X, -6}, {ground.back().X, -6}};
            const TDrawn m = Mirror(d);
            for (int k = 0; k < 400; ++k) {
                const tD2Point v = ground[static_cast<std::size_t>(k) % ground.size()];
                const double cx = v.X + uniform(-15, 10), cy = v.Y + uniform(2, 30);
                for (double e : {-1e-6, -1e-9, 0.0, 1e-9, 1e-6}) {
                    const double R = std::hypot(cx - v.X, cy - v.Y) * (1 + e);
                    const double a = Judged(d, cx, cy, R);
                    const double b = Judged(m, -cx, cy, R);
                    if (a > ListedFactorOfSafetyLimit && b > ListedFactorOfSafetyLimit) continue;
                    ++judged;
                    EXPECT_NEAR(a, b, 1e-6 * std::max(1.0, a))
                        << "ground " << &ground - &grounds[0] << " water " << water << " circle (" << cx << ", " << cy
                        << ") R " << R << " through (" << v.X << ", " << v.Y << ")";
                }
            }
        }
    EXPECT_GT(judged, 3000);
}

TEST(CircleFrames, TheSingleCircleOnTheSectionAsDrawnHasTheFactorTheSearchListed) {
    // A cut drawn falling to the right (searched in its mirror image) under
    // ponded water, and the basin with both its faces: every listed row
    // judged on the section as drawn, its mass sliding down the face it
    // cuts, has the listed factor.
    const TDrawn cases[] = {
        {{{-50, 0}, {-20, 0}, {0, -10}, {30, -10}}, {{-50, -8}, {30, -8}}, false},
        {{{-30, 0}, {-10, 0}, {0, -10}, {10, -10}, {20, 0}, {50, 0}}, {{-30, -5}, {50, -3}}, true}};
    for (const TDrawn& d : cases) {
        TSlopeSearchInput in;
        TSlopeLineObj line(0);
        for (tD2Point p : d.Ground) line.AddPoint(p);
        in.Lines = {line};
        in.LineCount = 1;
        TLayer a, b;
        a.StartDepth = 0, a.EndDepth = a.Length = 4, a.TotalUnitWeight = a.UnitWeight = 19, a.cohesion = 8,
        a.FrictionAngle = 26;
        b.StartDepth = 4, b.EndDepth = 100, b.Length = 96, b.TotalUnitWeight = b.UnitWeight = 18, b.cohesion = 5,
        b.FrictionAngle = 32;
        in.Profile.Layers = {TLayer{}, a, b};
        in.Profile.LayerCount = 2;
        in.Profile.UnitSystem = 1;
        in.PhreaticPoints = {tD2Point{}};
        for (tD2Point p : d.Water) in.PhreaticPoints.push_back(p);
        in.PhreaticPointCount = static_cast<int>(d.Water.size());
        in.XRange = d.Ground.back().X - d.Ground.front().X;
        in.YMin = -25;
        in.YMax = 5;
        in.MinDepthGiven = false;
        const TSlopeSearchResult r = RunSlopeSearch(in);
        ASSERT_GT(r.FailureSurfaceCount, 100);
        for (int i = 0; i < r.FailureSurfaceCount; i += 1 + i / 20) {
            const TFailureSurfaceRow& row = r.FailureSurfaces[static_cast<std::size_t>(i)];
            // The face the circle cuts: its centre right of the basin's
            // middle slides down the right face.
            TDrawn drawn = d;
            if (d.Ground.size() == 6) drawn.RisingFace = row[1] > 5.0;
            const double single = Judged(drawn, row[1], row[2], row[3]);
            EXPECT_NEAR(single, row[0], 1e-9 * row[0]) << "row " << i << " (" << row[1] << ", " << row[2] << ") R "
                                                      << row[3];
        }
    }
}
