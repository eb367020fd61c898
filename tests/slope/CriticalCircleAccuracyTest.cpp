// The critical circle of both searches against the tests' own brute force
// (tests/slope/OwnBishop.h: its own arcs, slices and Bishop, down to the
// section's bottom), whatever the depth, the width and the extent drawn:
// within 2 % (normal) and 1 % (refined) of it, the refined search never
// above the normal one, drawn either way.
#include "slope/CriticalCircleSearch.h"
#include "tests/slope/OwnBishop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

struct TCase {
    std::string Name;
    std::vector<tD2Point> Ground;        // rising to the right
    std::vector<own_bishop::Layer> Layers;
    uint8_t Units = 1;
    double WaterLevel = std::nan("");    // a level water line over the whole section, or none
};

TSlopeSearchInput Input(const TCase& c, bool mirror) {
    TSlopeSearchInput in;
    TSlopeLineObj line(0);
    for (tD2Point p : c.Ground) line.AddPoint({mirror ? -p.X : p.X, p.Y});
    in.Lines = {line};
    in.LineCount = 1;
    in.Profile.Layers = {TLayer{}};
    for (const own_bishop::Layer& l : c.Layers) {
        TLayer t;
        t.StartDepth = l.Top;
        t.EndDepth = l.Bottom;
        t.Length = l.Bottom - l.Top;
        t.TotalUnitWeight = t.UnitWeight = l.Gamma;
        t.cohesion = l.Cohesion;
        t.FrictionAngle = l.Phi;
        t.bLayerDefined = true;
        in.Profile.Layers.push_back(t);
    }
    in.Profile.LayerCount = static_cast<int>(c.Layers.size());
    in.Profile.UnitSystem = c.Units;
    in.PhreaticPoints = {tD2Point{}};
    if (!std::isnan(c.WaterLevel)) {
        in.PhreaticPoints.push_back({c.Ground.front().X, c.WaterLevel});
        in.PhreaticPoints.push_back({c.Ground.back().X, c.WaterLevel});
        if (mirror) {
            std::swap(in.PhreaticPoints[1], in.PhreaticPoints[2]);
            in.PhreaticPoints[1].X = -in.PhreaticPoints[1].X;
            in.PhreaticPoints[2].X = -in.PhreaticPoints[2].X;
        }
    }
    in.PhreaticPointCount = static_cast<int>(in.PhreaticPoints.size()) - 1;
    double y0 = c.Ground.front().Y, y1 = y0;
    for (tD2Point p : c.Ground) {
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    in.XRange = c.Ground.back().X - c.Ground.front().X;
    in.YMin = y0 - 5;
    in.YMax = y1 + 5;
    in.MinDepthGiven = false;
    return in;
}

own_bishop::Section Own(const TCase& c) {
    own_bishop::Section o;
    o.Ground = c.Ground;
    o.Layers = c.Layers;
    o.GammaW = c.Units == 1 ? 9.81 : 62.4;
    if (!std::isnan(c.WaterLevel)) {
        const double level = c.WaterLevel;
        o.PondLevel = [level](double) { return level; };
        o.PoreLevel = [level](double) { return level; };
    }
    return o;
}

// The brute force over centres about the face, down to the deepest level
// the search reaches: the section's bottom, or one face height below the
// toe where that is deeper (the last layer goes on below the profile).
own_bishop::Found BruteForce(const TCase& c, tD2Point toe, tD2Point crest) {
    const double L = std::hypot(crest.X - toe.X, crest.Y - toe.Y);
    const double H = crest.Y - toe.Y;
    double bottom = -c.Layers.back().Bottom;
    for (tD2Point p : c.Ground) bottom = std::min(bottom, p.Y);
    bottom = std::min(bottom, toe.Y - H);
    return own_bishop::BruteForce(Own(c), {toe.X - 0.8 * L, toe.Y}, {crest.X + 0.5 * L, crest.Y + 1.5 * L}, bottom,
                                  0.01 * (c.Ground.back().X - c.Ground.front().X));
}

// Both searches drawn both ways: each within its share of the brute force,
// never markedly below it, and the refined never above the normal.
void Check(const TCase& c, tD2Point toe, tD2Point crest) {
    SCOPED_TRACE(c.Name);
    const own_bishop::Found brute = BruteForce(c, toe, crest);
    ASSERT_LT(brute.F, 1e29);
    for (int mirror = 0; mirror < 2; ++mirror) {
        double lowest[2] = {0, 0};
        for (int refined = 0; refined < 2; ++refined) {
            SCOPED_TRACE(std::string(refined ? "refined" : "normal") + (mirror ? ", mirrored" : ""));
            TSlopeSearchInput in = Input(c, mirror == 1);
            in.Refined = refined == 1;
            const TSlopeSearchResult r = RunSlopeSearch(in);
            ASSERT_GT(r.FailureSurfaceCount, 0);
            const TFailureSurfaceRow& row = r.FailureSurfaces[0];
            lowest[refined] = row[0];
            EXPECT_LE(row[0], brute.F * (refined ? 1.01 : 1.02))
                << "brute force " << brute.F << " at (" << brute.Centre.X << ", " << brute.Centre.Y << ") R "
                << brute.R << "; listed at (" << row[1] << ", " << row[2] << ") R " << row[3];
            EXPECT_GE(row[0], brute.F * 0.99) << brute.F;
            // The listed circle's factor is the own Bishop's of it.
            const double own = own_bishop::CircleFactor(Own(c), {mirror ? -row[1] : row[1], row[2]}, row[3], 16);
            EXPECT_NEAR(row[0], own, 0.003 * own);
        }
        EXPECT_LE(lowest[1], lowest[0]);
    }
}

}  // namespace

TEST(CriticalCircleAccuracy, AClayCutOverAFirmBaseDrawnFarBelowTheToe) {
    // Undrained clay (su 25 then 30 kPa) in a 2:1 cut 10 m high over a firm
    // base (su 300) drawn down to 100 m, and the same base cut off at 30 m:
    // the same critical circle, tangent to the firm base.
    for (double base : {100.0, 30.0}) {
        TCase c{"firm base to " + std::to_string(base),
                {{-30, -10}, {0, -10}, {20, 0}, {50, 0}},
                {{0, 5, 18, 25, 0}, {5, 15, 18, 30, 0}, {15, base, 20, 300, 0}}};
        Check(c, {0, -10}, {20, 0});
    }
}

TEST(CriticalCircleAccuracy, ACADS1aWhateverTheProfilesDepth) {
    // ACADS 1(a): a 2:1 slope 10 m high, c' 3 kPa, phi' 19.6, 20 kN/m^3;
    // referee factor 1.00, the simplified Bishop 0.98 to 0.99.
    for (double depth : {80.0, 100.0}) {
        TCase c{"ACADS 1(a), profile to " + std::to_string(depth), {{0, 20}, {20, 20}, {40, 30}, {70, 30}},
                {{0, depth, 20, 3, 19.6}}};
        Check(c, {20, 20}, {40, 30});
        for (int refined = 0; refined < 2; ++refined) {
            TSlopeSearchInput in = Input(c, false);
            in.Refined = refined == 1;
            const double f = RunSlopeSearch(in).FailureSurfaces[0][0];
            EXPECT_GE(f, 0.98);
            EXPECT_LE(f, 0.99);
        }
    }
}

TEST(CriticalCircleAccuracy, ALongFaceRisingFromItsToeUnderPondedWater) {
    // A 1:7 face rising from (0, -42.83) ft above a 73 deg step, phi 41.2,
    // c 0, 125 pcf, the water at -38 ft ponded over the floor: drawn from
    // the toe and with its floor drawn out to x = -100.
    for (double left : {0.0, -100.0}) {
        TCase c{"1:7 face from " + std::to_string(left), {}, {{0, 200, 125, 0, 41.2}}, 0, -38.0};
        if (left < 0) c.Ground.push_back({left, -42.83});
        for (tD2Point p : {tD2Point{0, -42.83}, tD2Point{3, -33}, tD2Point{234.1, 0}, tD2Point{400, 0}})
            c.Ground.push_back(p);
        Check(c, {0, -42.83}, {234.1, 0});
    }
}

TEST(CriticalCircleAccuracy, RandomSectionsAtTwoExtents) {
    // Random cuts (a face of 1:0.5 to 1:3, one to three layers, the profile
    // 1.5 to 10 face heights deep), each drawn to two extents.
    std::mt19937 random(2);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (int k = 0; k < 4; ++k) {
        const double H = uniform(5, 15);
        const double run = H * uniform(0.5, 3);
        const double deep = H * uniform(1.5, 10);
        std::vector<own_bishop::Layer> layers;
        const int n = 1 + k % 3;
        for (int i = 0; i < n; ++i) {
            const double top = i == 0 ? 0 : layers.back().Bottom;
            const double bottom = i + 1 == n ? deep : top + uniform(0.3, 1.0) * H;
            layers.push_back({top, bottom, uniform(16, 21), uniform(0, 20), uniform(15, 38)});
        }
        for (double extra : {0.5, 3.0}) {
            TCase c{"random " + std::to_string(k) + " drawn " + std::to_string(extra) + " faces beyond",
                    {{-extra * run - 5, -H}, {0, -H}, {run, 0}, {run * (1 + extra) + 5, 0}},
                    layers};
            Check(c, {0, -H}, {run, 0});
        }
    }
}

TEST(CriticalCircleAccuracy, ABasinUnderPondedWater) {
    // The basin (-30, 0) (-10, 0) (0, -10) (10, -10) (20, 0) (50, 0), 18
    // kN/m^3, c 5, phi 30, the water line from (-30, -5) to (50, -3): it
    // meets the left face at x = -5.75 / 1.025 (y = -4.390) and the right
    // one at x = 15.75 / 0.975 (y = -3.846). The pond stands at the lower
    // rim, -4.390; the right face above it to the line is a seepage face.
    // Its critical circles pass just above the basin's corner (10, -10):
    // the mass over the right face from its foot, the arc that reaches
    // deepest; the brute force judges each circle the same way.
    const double left = -5.75 / 1.025, right = 15.75 / 0.975;
    const double pond = -left - 10;
    own_bishop::Section o;
    o.Ground = {{-30, 0}, {-10, 0}, {0, -10}, {10, -10}, {20, 0}, {50, 0}};
    o.Layers = {{0, 100, 18, 5, 30}};
    o.PondLevel = [=](double x) { return x > left && x < right ? pond : -1e50; };
    o.PoreLevel = [=, g = o](double x) {
        const double drawn = -5 + (x + 30) * 2.0 / 80;
        return x > left && x < right ? std::max(pond, g.G(x)) : drawn;
    };
    const own_bishop::Found brute = own_bishop::BruteForce(o, {0, -10}, {30, 20}, -40, 0.8);
    for (int refined = 0; refined < 2; ++refined) {
        TSlopeSearchInput in;
        TSlopeLineObj line(0);
        for (tD2Point p : o.Ground) line.AddPoint(p);
        in.Lines = {line};
        in.LineCount = 1;
        TLayer t;
        t.StartDepth = 0, t.EndDepth = t.Length = 100, t.TotalUnitWeight = t.UnitWeight = 18, t.cohesion = 5;
        t.FrictionAngle = 30;
        in.Profile.Layers = {TLayer{}, t};
        in.Profile.LayerCount = 1;
        in.Profile.UnitSystem = 1;
        in.PhreaticPoints = {tD2Point{}, {-30, -5}, {50, -3}};
        in.PhreaticPointCount = 2;
        in.XRange = 80;
        in.YMin = -25;
        in.YMax = 5;
        in.MinDepthGiven = false;
        in.Refined = refined == 1;
        const TSlopeSearchResult r = RunSlopeSearch(in);
        ASSERT_GT(r.FailureSurfaceCount, 0);
        const TFailureSurfaceRow& row = r.FailureSurfaces[0];
        EXPECT_LE(row[0], brute.F * (refined ? 1.01 : 1.02)) << brute.F << " at " << brute.Centre.X << " " << brute.Centre.Y << " R " << brute.R;
        EXPECT_GE(row[0], brute.F * 0.99) << brute.F;
        EXPECT_NEAR(row[0], own_bishop::CircleFactor(o, {row[1], row[2]}, row[3], 16), 0.003 * row[0]);
    }
}
