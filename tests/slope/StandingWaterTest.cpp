// The water over a slope's ground (ponds at their lower rim, seepage faces)
// and the factors of safety it gives, against hand calculations and the
// tests' own Bishop (tests/slope/OwnBishop.h).
#include "model/SlopeWater.h"

#include "slope/CriticalCircleSearch.h"
#include "slope/SlopeSlices.h"
#include "tests/slope/OwnBishop.h"
#include "tests/slope/SlopeTestSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>

namespace {

constexpr double kGammaW = 9.81;

// The 2:1 cut 10 m high (SI): toe floor at -10 to x = 0, crest at (20, 0),
// drawn from x = Left to x = Right.
std::vector<tD2Point> CutGround(double Left = -30, double Right = 50) {
    return {{Left, -10}, {0, -10}, {20, 0}, {Right, 0}};
}

TestSection WaterSection(const std::vector<tD2Point>& ground, std::initializer_list<tD2Point> water) {
    TestSection s(1);
    s.SetLayers({{0, 60, 18, 0, 30}});
    s.Ground = std::make_unique<TSlopeLineObj>(0);
    for (tD2Point p : ground) s.Ground->AddPoint(p);
    s.Ground->Reorder();
    s.Ground->bLeft = s.Ground->bPositiveSlope;
    s.Lines = {s.Ground.get()};
    s.SetWater(water);
    return s;
}

std::vector<tD2Point> Mirror(const std::vector<tD2Point>& points) {
    std::vector<tD2Point> m;
    for (auto it = points.rbegin(); it != points.rend(); ++it) m.push_back({-it->X, it->Y});
    return m;
}

}  // namespace

// --- where the water stands ----------------------------------------------------------

TEST(StandingWater, PondOnTheToeFloor) {
    // The water line level at -8 over the 2:1 cut meets the face at x = 4:
    // a pond 2 m deep over the floor, shallower up the face, none above.
    const TestSection s = WaterSection(CutGround(), {{-30, -8}, {50, -8}});
    const TStandingWater w(*s.Ground, s.Water.get(), 1);
    ASSERT_EQ(w.Stretches().size(), 1u);
    EXPECT_TRUE(std::isinf(w.Stretches()[0].From));
    EXPECT_NEAR(w.Stretches()[0].To, 4.0, 1e-9);
    EXPECT_NEAR(w.Stretches()[0].Level, -8.0, 1e-9);
    EXPECT_TRUE(w.SeepageFaces().empty());
    EXPECT_NEAR(w.PondPressure(-5), 2 * kGammaW, 1e-9);
    EXPECT_NEAR(w.PondPressure(2), 1 * kGammaW, 1e-9);
    EXPECT_EQ(w.PondPressure(6), 0.0);
    EXPECT_NEAR(w.Level(10), -8.0, 1e-12);  // below the ground: the line as drawn
    // The load between x = -2 and 2 about (0, 10). Floor: p = 2 gammaW over
    // 2 m, moment 2 gammaW x (-2) x 1 = -4 gammaW. Face: p = gammaW (2 - x/2),
    // pressing along the normal (g = 1/2, y = -10 + x/2):
    //   moment = gammaW int_0^2 (2 - x/2) [x + (-20 + x/2) / 2] dx
    //          = gammaW int_0^2 (7.5 x - 20 - 0.625 x^2) dx = -26.6667 gammaW.
    int hint = -1;
    const TPondedLoad load = w.PondedLoad(-2, 2, {0, 10}, hint);
    EXPECT_NEAR(load.Force, (4.0 + 3.0) * kGammaW, 1e-9);
    EXPECT_NEAR(load.Moment, (-4.0 - (20.0 + 2.0 / 3.0 * 10.0)) * kGammaW, 1e-9);
    EXPECT_EQ(StandingWaterNotice(w, 1),
              "The phreatic line lies above the ground: water ponded level at Y = -8.00 m from the left end to "
              "X = 4.00 m.");
}

TEST(StandingWater, ALineRisingAcrossTheGroundRunsOutAsASeepageFace) {
    // The line from (-30, -11) to (50, -4) rises 0.0875 a metre: above the
    // floor from x = -30 + 1 / 0.0875 = -18.571 and below the face from
    // -8.375 + 0.0875 x = -10 + x / 2, x = 3.939. Its lower rim is the floor
    // itself: no pond, the water runs out on the ground, whose elevation is
    // then the pore water's level.
    const TestSection s = WaterSection(CutGround(), {{-30, -11}, {50, -4}});
    const TStandingWater w(*s.Ground, s.Water.get(), 1);
    ASSERT_EQ(w.SeepageFaces().size(), 1u);
    EXPECT_NEAR(w.SeepageFaces()[0].From, -30 + 1 / 0.0875, 1e-9);
    EXPECT_NEAR(w.SeepageFaces()[0].To, 1.625 / 0.4125, 1e-9);
    EXPECT_TRUE(w.Ponds().empty());
    EXPECT_EQ(w.PondPressure(-5), 0.0);
    EXPECT_NEAR(w.Level(-5), -10.0, 1e-12);
    EXPECT_NEAR(w.Level(2), -9.0, 1e-12);
    EXPECT_NEAR(w.Level(-25), -11 + 5 * 0.0875, 1e-12);
    EXPECT_NEAR(w.Level(30), -11 + 60 * 0.0875, 1e-12);
    EXPECT_EQ(StandingWaterNotice(w, 0),
              "The phreatic line lies above the ground: a seepage face 1.97 ft high (pore pressure 0 at the ground) "
              "from X = -18.57 ft to X = 3.94 ft.");
}

TEST(StandingWater, ABasinHoldsAPondAsDeepAsItsLowerRim) {
    // A trench (-20, 0) (-10, -5) (10, -5) (20, 0) and a line falling from
    // (-20, -1) to (20, -3): it meets the left side at
    // -(x + 20) / 2 = -1 - (x + 20) / 20, x = -17.778 (y = -1.111), and the
    // right side at -5 + (x - 10) / 2 = -1 - (x + 20) / 20, x = 14.545
    // (y = -2.727). The pond stands at the lower rim, -2.727; the left side
    // above it is a seepage face. The mirror image is the same, mirrored.
    const std::vector<tD2Point> trench{{-20, 0}, {-10, -5}, {10, -5}, {20, 0}};
    const double right = 8.0 / 0.55;
    const double rim = -5 + (right - 10) / 2;
    const double left = -20 - 2 * rim;  // the left side at the rim's level
    const double top = -20 + 1 / 0.45;  // where the line meets the left side
    for (int mirror = 0; mirror < 2; ++mirror) {
        SCOPED_TRACE(mirror ? "mirrored" : "as drawn");
        const double m = mirror ? -1.0 : 1.0;
        const TestSection s = mirror ? WaterSection(Mirror(trench), {{-20, -3}, {20, -1}})
                                     : WaterSection(trench, {{-20, -1}, {20, -3}});
        const TStandingWater w(*s.Ground, s.Water.get(), 1);
        ASSERT_EQ(w.Stretches().size(), 1u);
        EXPECT_NEAR(w.Stretches()[0].Level, rim, 1e-9);
        const std::vector<TWaterPiece> ponds = w.Ponds();
        ASSERT_EQ(ponds.size(), 1u);
        EXPECT_NEAR(mirror ? -ponds[0].To : ponds[0].From, left, 1e-9);
        EXPECT_NEAR(mirror ? -ponds[0].From : ponds[0].To, right, 1e-9);
        ASSERT_EQ(w.SeepageFaces().size(), 1u);
        EXPECT_NEAR(mirror ? -w.SeepageFaces()[0].To : w.SeepageFaces()[0].From, top, 1e-9);
        EXPECT_NEAR(mirror ? -w.SeepageFaces()[0].From : w.SeepageFaces()[0].To, left, 1e-9);
        EXPECT_NEAR(w.PondPressure(m * 0), (rim + 5) * kGammaW, 1e-9);
        EXPECT_NEAR(w.Level(m * -16.5), -(20 - 16.5) / 2, 1e-12);  // on the seepage face
    }
}

TEST(StandingWater, WaterOverTheWholeSectionKeepsTheLowerOfItsEnds) {
    // A line over the whole section, nowhere meeting the ground: no rim,
    // the lower end's level holds.
    const TestSection s = WaterSection(CutGround(), {{-30, 6}, {50, 4}});
    const TStandingWater w(*s.Ground, s.Water.get(), 1);
    ASSERT_EQ(w.Stretches().size(), 1u);
    EXPECT_EQ(w.Stretches()[0].Level, 4.0);
    EXPECT_NEAR(w.PondPressure(-40), 14 * kGammaW, 1e-9);
    EXPECT_NEAR(w.PondPressure(60), 4 * kGammaW, 1e-9);
    EXPECT_EQ(StandingWaterNotice(w, 1),
              "The phreatic line lies above the ground: water ponded level at Y = 4.00 m from the left end to the "
              "right end.");
}

// --- the factor of safety under water ------------------------------------------------

namespace {

struct TCircle {
    double X, Y, R;
};

// The engine's factor of a circle (TrialCircleFactorOfSafety) on a section,
// and the tests' own Bishop of the same arc; Level the still water's level
// over the ground (the pond and the pore water alike), or none.
struct TJudged {
    double Engine;
    double Own;
};

TJudged Judge(const std::vector<tD2Point>& ground, std::vector<own_bishop::Layer> layers, double level,
              TCircle c, bool mirror, double drawnWaterLeft = 0, double drawnWaterRight = 0) {
    TestSection s(1);
    s.Layers.assign(1, TLayer{});
    for (const own_bishop::Layer& l : layers) {
        TLayer t;
        t.StartDepth = l.Top;
        t.EndDepth = l.Bottom;
        t.Length = l.Bottom - l.Top;
        t.TotalUnitWeight = t.UnitWeight = l.Gamma;
        t.cohesion = l.Cohesion;
        t.FrictionAngle = l.Phi;
        s.Layers.push_back(t);
    }
    const std::vector<tD2Point> drawn = mirror ? Mirror(ground) : ground;
    s.Ground = std::make_unique<TSlopeLineObj>(0);
    for (tD2Point p : drawn) s.Ground->AddPoint(p);
    s.Ground->Reorder();
    s.Ground->bLeft = s.Ground->bPositiveSlope;
    s.Lines = {s.Ground.get()};
    const bool wet = !std::isnan(level);
    if (wet) {
        const double x0 = std::min(drawnWaterLeft, ground.front().X), x1 = std::max(drawnWaterRight, ground.back().X);
        s.SetWater({{mirror ? -x1 : x0, level}, {mirror ? -x0 : x1, level}});
    }
    TTrialCircleContext context;
    context.Section = s.Section();
    context.WidthOnePercent = 0.5;
    const double engine = TrialCircleFactorOfSafety(context, {0, mirror ? -c.X : c.X, c.Y, c.R}, *s.Ground, 0, 0,
                                                    false, true);
    // The own Bishop in the frame where the ground rises to the right.
    TestSection upright(1);
    upright.Ground = std::make_unique<TSlopeLineObj>(0);
    for (tD2Point p : ground) upright.Ground->AddPoint(p);
    int n = 0;
    tD2Point a, b;
    CircleGroundIntersections({c.X, c.Y}, *upright.Ground, n, a, b, c.R);
    if (n < 2) return {engine, std::numeric_limits<double>::quiet_NaN()};
    const TFailureSurface arc({c.X, c.Y}, a, b, TFailureSurfaceShape::fsCircle, c.R, c.R, 50);
    own_bishop::Section o;
    o.Ground = ground;
    o.Layers = std::move(layers);
    if (wet) {
        o.PondLevel = [level](double) { return level; };
        o.PoreLevel = [level](double) { return level; };
    }
    const std::vector<tD2Point> points(arc.FSPoints.begin(), arc.FSPoints.end());
    return {engine, own_bishop::Factor(o, points, {c.X, c.Y}, c.R)};
}

}  // namespace

TEST(SubmergedSlope, FactorsAreThoseOfTheBuoyantSection) {
    // The 2:1 cut (18 kN/m^3, c 0, phi 30) wholly under still water at
    // y = +5: the water's vertical and horizontal moments nearly cancel, and
    // each circle has the factor of its buoyant mass, for c = 0 its dry one.
    // Circles: one through the face (the one that listed 0.85), one through
    // the toe, one deep below it; the ground drawn to two extents, and
    // mirrored.
    const TCircle circles[] = {{-2.06, 4.94, 15.14}, {0, 18, 28}, {-5.58, 13.79, 23.78}};
    for (const auto& [left, right] : {std::pair{-30.0, 50.0}, std::pair{-80.0, 120.0}})
        for (const TCircle c : circles)
            for (int mirror = 0; mirror < 2; ++mirror) {
                SCOPED_TRACE(std::to_string(left) + " .. " + std::to_string(right) + (mirror ? ", mirrored" : "") +
                             ", circle " + std::to_string(c.X) + " " + std::to_string(c.Y));
                const TJudged wet = Judge(CutGround(left, right), {{0, 60, 18, 0, 30}}, 5.0, c, mirror);
                const TJudged dry = Judge(CutGround(left, right), {{0, 60, 18 - kGammaW, 0, 30}},
                                          std::numeric_limits<double>::quiet_NaN(), c, mirror);
                ASSERT_LT(wet.Engine, ListedFactorOfSafetyLimit);
                EXPECT_NEAR(wet.Engine, wet.Own, 0.003 * wet.Own);
                EXPECT_NEAR(wet.Engine, dry.Own, 0.005 * dry.Own);
                EXPECT_NEAR(dry.Engine, dry.Own, 0.003 * dry.Own);
            }
    // The circle by hand: an effective-stress Bishop gives 1.40.
    const TJudged shown = Judge(CutGround(), {{0, 60, 18, 0, 30}}, 5.0, circles[0], false);
    EXPECT_NEAR(shown.Engine, 1.40, 0.01);
}

TEST(SubmergedSlope, RandomSectionsUnderStillWaterHaveTheirBuoyantFactor) {
    // Random cuts (toe floor, a face of 1:0.5 to 1:4, crest), one or two
    // layers, still water above the highest ground: every circle through the
    // face has the factor of the same section dry with the submerged unit
    // weights (the tests' own Bishop), within 0.5 %, drawn either way; and
    // the search lists the buoyant section's least factor.
    std::mt19937 random(64);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    int judged = 0;
    for (int k = 0; k < 150; ++k) {
        const double H = uniform(3, 15);
        const double run = H * uniform(0.5, 4);
        const std::vector<tD2Point> ground{{-2 * run - 10, -H}, {0, -H}, {run, 0}, {3 * run + 10, 0}};
        const double split = uniform(0.3, 1.5) * H;
        const double g1 = uniform(16, 22), g2 = uniform(16, 22);
        const double c1 = uniform(0, 1) < 0.4 ? 0.0 : uniform(0, 15), c2 = uniform(0, 25);
        const double p1 = uniform(18, 38), p2 = uniform(18, 38);
        const bool two = uniform(0, 1) < 0.5;
        std::vector<own_bishop::Layer> wetLayers =
            two ? std::vector<own_bishop::Layer>{{0, split, g1, c1, p1}, {split, 200, g2, c2, p2}}
                : std::vector<own_bishop::Layer>{{0, 200, g1, c1, p1}};
        std::vector<own_bishop::Layer> buoyant = wetLayers;
        for (own_bishop::Layer& l : buoyant) l.Gamma -= kGammaW;
        const double level = uniform(0.2, 10);
        // A circle through the face: centre above it, through a point of the
        // face or of the floor near the toe.
        const double t = uniform(-0.2, 0.7);
        const tD2Point through{t * run, t < 0 ? -H : -H + t * H};
        const tD2Point centre{uniform(-0.3, 0.8) * run, uniform(0.2, 1.5) * H + 0.3 * run};
        const TCircle c{centre.X, centre.Y, std::hypot(centre.X - through.X, centre.Y - through.Y) + 1e-3};
        const bool mirror = k % 2 == 1;
        const TJudged wet = Judge(ground, wetLayers, level, c, mirror);
        // Masses that hardly drive (factors above 5) are left out: their
        // factors hang on the last digits of a small driving sum.
        if (!(wet.Engine < 5.0) || std::isnan(wet.Own)) continue;
        const TJudged dry = Judge(ground, buoyant, std::numeric_limits<double>::quiet_NaN(), c, false);
        ++judged;
        EXPECT_NEAR(wet.Engine, dry.Own, 0.005 * dry.Own)
            << k << ": H " << H << " run " << run << " level " << level << " circle " << c.X << " " << c.Y << " "
            << c.R;
        EXPECT_NEAR(wet.Engine, wet.Own, 0.003 * wet.Own) << k;
    }
    EXPECT_GT(judged, 60);
}

TEST(SubmergedSlope, TheSearchListsTheBuoyantSectionsLeastFactor) {
    // The 2:1 cut with c 5 kPa, under water at +5 and dry with 18 - 9.81
    // kN/m^3: the same least factor (to 0.5 %), as drawn and mirrored, at two
    // extents; the listed circle's factor is the own Bishop's.
    for (const auto& [left, right] : {std::pair{-30.0, 50.0}, std::pair{-60.0, 100.0}}) {
        TSlopeSearchInput wet, dry;
        for (TSlopeSearchInput* in : {&wet, &dry}) {
            TSlopeLineObj ground(0);
            for (tD2Point p : CutGround(left, right)) ground.AddPoint(p);
            in->Lines = {ground};
            in->LineCount = 1;
            TLayer layer;
            layer.StartDepth = 0;
            layer.EndDepth = layer.Length = 50;
            layer.TotalUnitWeight = layer.UnitWeight = in == &wet ? 18 : 18 - kGammaW;
            layer.cohesion = 5;
            layer.FrictionAngle = 30;
            in->Profile.Layers = {TLayer{}, layer};
            in->Profile.LayerCount = 1;
            in->Profile.UnitSystem = 1;
            in->XRange = right - left;
            in->YMin = -25;
            in->YMax = 10;
            in->MinDepthGiven = false;
        }
        wet.PhreaticPoints = {tD2Point{}, {left, 5}, {right, 5}};
        wet.PhreaticPointCount = 2;
        const TSlopeSearchResult w = RunSlopeSearch(wet);
        const TSlopeSearchResult d = RunSlopeSearch(dry);
        ASSERT_GT(w.FailureSurfaceCount, 0);
        ASSERT_GT(d.FailureSurfaceCount, 0);
        EXPECT_NEAR(w.FailureSurfaces[0][0], d.FailureSurfaces[0][0], 0.005 * d.FailureSurfaces[0][0]);
        const TCircle listed{w.FailureSurfaces[0][1], w.FailureSurfaces[0][2], w.FailureSurfaces[0][3]};
        const TJudged own = Judge(CutGround(left, right), {{0, 50, 18, 5, 30}}, 5.0, listed, false);
        EXPECT_NEAR(w.FailureSurfaces[0][0], own.Own, 0.003 * own.Own);
    }
}

// --- water on part of the section ------------------------------------------------------

namespace {

TSlopeSearchInput SearchInput(const std::vector<tD2Point>& ground, double gamma, double c, double phi,
                              std::initializer_list<tD2Point> water, double yMin) {
    TSlopeSearchInput in;
    TSlopeLineObj line(0);
    for (tD2Point p : ground) line.AddPoint(p);
    in.Lines = {line};
    in.LineCount = 1;
    TLayer layer;
    layer.StartDepth = 0;
    layer.EndDepth = layer.Length = 100;
    layer.TotalUnitWeight = layer.UnitWeight = gamma;
    layer.cohesion = c;
    layer.FrictionAngle = phi;
    in.Profile.Layers = {TLayer{}, layer};
    in.Profile.LayerCount = 1;
    in.Profile.UnitSystem = 1;
    in.PhreaticPoints = {tD2Point{}};
    for (tD2Point p : water) in.PhreaticPoints.push_back(p);
    in.PhreaticPointCount = static_cast<int>(water.size());
    in.XRange = ground.back().X - ground.front().X;
    in.YMin = yMin;
    in.YMax = 5;
    in.MinDepthGiven = false;
    return in;
}

TSlopeSearchInput MirroredInput(TSlopeSearchInput in) {
    for (TSlopeLineObj& l : in.Lines) {
        for (tD2Point& p : l.SLPoints) p.X = -p.X;
        std::reverse(l.SLPoints.begin(), l.SLPoints.end());
    }
    for (std::size_t k = 1; k < in.PhreaticPoints.size(); ++k) in.PhreaticPoints[k].X = -in.PhreaticPoints[k].X;
    std::reverse(in.PhreaticPoints.begin() + 1, in.PhreaticPoints.end());
    return in;
}

// The own Bishop of a listed row of a section rising to the right, with
// the still water of Level standing on the ground where it lies above it
// and the pore water at the water level Pore(x).
double OwnOfRow(const std::vector<tD2Point>& ground, own_bishop::Layer layer, const TFailureSurfaceRow& row,
                std::function<double(double)> pond, std::function<double(double)> pore) {
    TSlopeLineObj line(0);
    for (tD2Point p : ground) line.AddPoint(p);
    int n = 0;
    tD2Point a, b;
    CircleGroundIntersections({row[1], row[2]}, line, n, a, b, row[3]);
    EXPECT_EQ(n, 2);
    const TFailureSurface arc({row[1], row[2]}, a, b, TFailureSurfaceShape::fsCircle, row[3], row[3], 50);
    own_bishop::Section o;
    o.Ground = ground;
    o.Layers = {layer};
    o.PondLevel = std::move(pond);
    o.PoreLevel = std::move(pore);
    return own_bishop::Factor(o, std::vector<tD2Point>(arc.FSPoints.begin(), arc.FSPoints.end()), {row[1], row[2]},
                              row[3]);
}

}  // namespace

TEST(PartlyPondedSlope, TwoMetresOfWaterOverTheToeFloor) {
    // The 2:1 cut (18, c 0, phi 30) with the water at -8: 2 m over the toe
    // floor, up the face to x = 4. Each search lists the factor the own
    // Bishop gives its circle, as drawn, mirrored and at two extents, and
    // no more than the 1.0965 that exact hydrostatics gives the circle
    // listed (at 1.0648) before the water was integrated along the ground.
    for (const auto& [left, right] : {std::pair{-30.0, 50.0}, std::pair{-70.0, 110.0}})
        for (int refined = 0; refined < 2; ++refined) {
            SCOPED_TRACE(std::to_string(left) + (refined ? ", refined" : ", normal"));
            TSlopeSearchInput in = SearchInput(CutGround(left, right), 18, 0, 30, {{left, -8}, {right, -8}}, -25);
            in.Refined = refined == 1;
            const TSlopeSearchResult r = RunSlopeSearch(in);
            const TSlopeSearchResult m = RunSlopeSearch(MirroredInput(in));
            ASSERT_GT(r.FailureSurfaceCount, 0);
            EXPECT_NEAR(m.FailureSurfaces[0][0], r.FailureSurfaces[0][0], 1e-9);
            const double own = OwnOfRow(CutGround(left, right), {0, 100, 18, 0, 30}, r.FailureSurfaces[0],
                                        [](double) { return -8.0; }, [](double) { return -8.0; });
            EXPECT_NEAR(r.FailureSurfaces[0][0], own, 0.002 * own);
            EXPECT_LT(r.FailureSurfaces[0][0], 1.0965);
            EXPECT_GT(r.FailureSurfaces[0][0], 1.06);
        }
}

TEST(PartlyPondedSlope, APondedFaceListsTheSameFactorWhateverTheGroundDrawn) {
    // A cut face from (0, -20.4879) to (49.9979, 0), 21.001 kN/m^3, c 0,
    // phi 17.453, the water line from (-20.488, -7.388) to (70.486, -6.968):
    // it meets the face at x = 32.57, y = -7.143. Beyond its left end the
    // line stands at -7.388 over the floor to the section's end: the pond
    // stands no higher (it stood at the rim, -7.143, before), and the face
    // from -7.388 up to the rim is a seepage face 0.245 m high. Level
    // ground drawn from -30 to 80 and from -90 to 150: both searches list
    // the same factor (they listed 0.461 normal, 0.349 refined at the first
    // extent and 0.686, 0.552 at the second), the own Bishop's of the listed
    // circle: the 0.349 of the shallow slip on the seepage face that the
    // infinite slope with the pore water at the ground gives,
    // (1 - gammaW / (gamma cos^2 beta)) tan phi' / tan beta.
    const double k = 0.42 / 90.974, slope = 20.4879 / 49.9979;
    const double meet = (-7.388 + 20.488 * k + 20.4879) / (slope - k);
    EXPECT_NEAR(-20.4879 + slope * meet - -7.388, 0.245, 0.001);
    const double pond = -7.388;
    const double seeping = (1 - 9.81 * (1 + slope * slope) / 21.001) * std::tan(17.453 * std::numbers::pi / 180.0) / slope;
    EXPECT_NEAR(seeping, 0.3487, 0.0005);
    for (const auto& [left, right] : {std::pair{-30.0, 80.0}, std::pair{-90.0, 150.0}})
        for (int refined = 0; refined < 2; ++refined) {
            SCOPED_TRACE(std::to_string(left) + (refined ? ", refined" : ", normal"));
            const std::vector<tD2Point> ground{{left, -20.4879}, {0, -20.4879}, {49.9979, 0}, {right, 0}};
            TSlopeSearchInput in =
                SearchInput(ground, 21.001, 0, 17.453, {{-20.488, -7.388}, {70.486, -6.968}}, -30);
            in.Refined = refined == 1;
            const TSlopeSearchResult r = RunSlopeSearch(in);
            ASSERT_GT(r.FailureSurfaceCount, 0);
            const double own = OwnOfRow(
                ground, {0, 100, 21.001, 0, 17.453}, r.FailureSurfaces[0], [&](double) { return pond; },
                [&](double x) {
                    const double drawn = -7.388 + (x + 20.488) * k;
                    const double g = x <= 0 ? -20.4879 : std::min(0.0, -20.4879 + slope * x);
                    return x < meet ? std::max(g, pond) : drawn;
                });
            EXPECT_NEAR(r.FailureSurfaces[0][0], own, 0.002 * own);
            EXPECT_NEAR(r.FailureSurfaces[0][0], seeping, 0.003 * seeping);
        }
}

TEST(PartlyPondedSlope, WaterStandingOverARisingFaceIsNoPond) {
    // Cohesionless soil (phi 19.04, c 0, 18 kN/m^3) under a 2:1 face with
    // the line drawn above the face and the crest: the water cannot stand
    // there, it runs out on the ground. No circle is listed below what a
    // face with the pore water at the ground (seeping out horizontally, u =
    // gammaW z at a depth z below it) can have: the infinite slope's
    //   (1 - gammaW / (gamma cos^2 beta)) tan phi / tan beta
    // (cos^2 beta = 0.8; the factors listed before were 0.001).
    const std::vector<tD2Point> ground = CutGround();
    const TSlopeSearchInput in = SearchInput(ground, 18, 0, 19.04, {{-30, -12}, {50, 3}}, -25);
    const double tanPhi = std::tan(19.04 * std::numbers::pi / 180.0);
    const double lowest = (1 - kGammaW / (18 * 0.8)) * tanPhi / 0.5;
    EXPECT_NEAR(lowest, 0.2203, 0.0005);
    for (const TSlopeSearchInput& drawn : {in, MirroredInput(in)}) {
        const TSlopeSearchResult r = RunSlopeSearch(drawn);
        ASSERT_GT(r.FailureSurfaceCount, 0);
        EXPECT_GT(r.FailureSurfaces[0][0], 0.99 * lowest);
        EXPECT_LT(r.FailureSurfaces[0][0], tanPhi / 0.5);
    }
    // The section's water, as the page names it.
    const TestSection s = WaterSection(ground, {{-30, -12}, {50, 3}});
    const TStandingWater w(*s.Ground, s.Water.get(), 1);
    EXPECT_TRUE(w.Ponds().empty());
    ASSERT_EQ(w.SeepageFaces().size(), 2u);
    EXPECT_NEAR(w.SeepageFaces()[0].From, -30 + 2 / 0.1875, 1e-9);
    EXPECT_NEAR(w.SeepageFaces()[0].To, 3.625 / 0.3125, 1e-9);
    EXPECT_NEAR(w.SeepageFaces()[1].From, 34.0, 1e-9);
    EXPECT_TRUE(std::isinf(w.SeepageFaces()[1].To));
}

// --- no water above the line as drawn -------------------------------------------------

namespace {

// The cut, drawn from Left to Right: the 2:1 face from (0, -10) to
// (20, 0), 18 kN/m^3, c 5 kPa, phi 30; the water line from (-30, -9) to
// (50, 3), 1 m over the floor where the section ends, meeting the face at
// (15.714, -2.143).
struct TLineOverTheFloor {
    static constexpr double kMeet = 5.5 / 0.35;
    static double Drawn(double x) { return -9.0 + 12.0 * (std::clamp(x, -30.0, 50.0) + 30.0) / 80.0; }
    // The water from the rule: no pond above the line drawn, so the pond
    // stands at the level drawn at the left end (-9) over the floor and up
    // the face to x = 2, and above it to the meeting point the water runs
    // out on the face (the pore water at the ground).
    static own_bishop::Section Own(double Left, double Right) {
        own_bishop::Section o;
        o.Ground = CutGround(Left, Right);
        o.Layers = {{0, 100, 18, 5, 30}};
        o.PondLevel = [](double x) { return x < kMeet ? -9.0 : -1e50; };
        const std::vector<tD2Point> g = o.Ground;
        o.PoreLevel = [g](double x) {
            const double ground = x <= 0 ? -10.0 : std::min(0.0, -10.0 + x / 2);
            return x < kMeet ? std::max(ground, -9.0) : Drawn(x);
        };
        return o;
    }
};

}  // namespace

TEST(WaterAsDrawn, APondStandsNoHigherThanTheLevelDrawnAtTheSectionsEnd) {
    const TestSection s = WaterSection(CutGround(), {{-30, -9}, {50, 3}});
    const TStandingWater w(*s.Ground, s.Water.get(), 1);
    ASSERT_EQ(w.Ponds().size(), 1u);
    EXPECT_NEAR(w.Ponds()[0].Level, -9.0, 1e-12);
    EXPECT_NEAR(w.Ponds()[0].To, 2.0, 1e-9);
    // Beyond x = 30 the line lies above the crest too: the water runs out
    // on the level crest (a seepage face of no height).
    ASSERT_EQ(w.SeepageFaces().size(), 2u);
    EXPECT_NEAR(w.SeepageFaces()[0].From, 2.0, 1e-9);
    EXPECT_NEAR(w.SeepageFaces()[0].To, TLineOverTheFloor::kMeet, 1e-9);
    EXPECT_NEAR(w.SeepageFaces()[0].Height, TLineOverTheFloor::kMeet / 2 - 1, 1e-9);
    EXPECT_NEAR(w.SeepageFaces()[1].From, 30.0, 1e-9);
    EXPECT_EQ(w.SeepageFaces()[1].Height, 0.0);
    EXPECT_EQ(StandingWaterNotice(w, 1),
              "The phreatic line lies above the ground: water ponded level at Y = -9.00 m from the left end to "
              "X = 2.00 m; a seepage face 6.86 m high (pore pressure 0 at the ground) from X = 2.00 m to "
              "X = 15.71 m; a seepage face 0.00 m high (pore pressure 0 at the ground) from X = 30.00 m to the "
              "right end.");
    // The same drawn the other way round and with the ground drawn further.
    const TestSection m = WaterSection(Mirror(CutGround(-80, 100)), {{-50, 3}, {30, -9}});
    const TStandingWater mw(*m.Ground, m.Water.get(), 1);
    ASSERT_EQ(mw.Ponds().size(), 1u);
    EXPECT_NEAR(mw.Ponds()[0].Level, -9.0, 1e-12);
    EXPECT_NEAR(mw.Ponds()[0].From, -2.0, 1e-9);
    ASSERT_EQ(mw.SeepageFaces().size(), 2u);
    EXPECT_NEAR(mw.SeepageFaces()[1].From, -TLineOverTheFloor::kMeet, 1e-9);
    EXPECT_NEAR(mw.SeepageFaces()[1].Height, TLineOverTheFloor::kMeet / 2 - 1, 1e-9);
    EXPECT_NEAR(mw.Level(-10), -10 + 5, 1e-12);  // on the seepage face: the ground
    EXPECT_NEAR(mw.Level(20), -9, 1e-12);        // under the pond
}

TEST(WaterAsDrawn, TheCriticalCircleHasTheFactorOfTheWaterAsDrawn) {
    // The circle a brute force finds with the water as drawn: 0.851 by the
    // tests' own Bishop, and the engine gives the same, drawn either way
    // (the searches listed 1.672 with 7.9 m of water invented over the
    // floor).
    const TCircle c{2.68, 10.80, 20.97};
    for (int mirror = 0; mirror < 2; ++mirror) {
        SCOPED_TRACE(mirror ? "mirrored" : "as drawn");
        TestSection s(1);
        s.SetLayers({{0, 100, 18, 5, 30}});
        const std::vector<tD2Point> drawn = mirror ? Mirror(CutGround()) : CutGround();
        s.Ground = std::make_unique<TSlopeLineObj>(0);
        for (tD2Point p : drawn) s.Ground->AddPoint(p);
        s.Ground->Reorder();
        s.Ground->bLeft = s.Ground->bPositiveSlope;
        s.Lines = {s.Ground.get()};
        if (mirror) s.SetWater({{-50, 3}, {30, -9}});
        else s.SetWater({{-30, -9}, {50, 3}});
        TTrialCircleContext context;
        context.Section = s.Section();
        context.WidthOnePercent = 0.5;
        const double engine =
            TrialCircleFactorOfSafety(context, {0, mirror ? -c.X : c.X, c.Y, c.R}, *s.Ground, 0, 0, false, true);
        const double own = own_bishop::CircleFactor(TLineOverTheFloor::Own(-30, 50), {c.X, c.Y}, c.R, 16);
        EXPECT_NEAR(own, 0.851, 0.0015);
        EXPECT_NEAR(engine, own, 0.002 * own);
    }
}

TEST(WaterAsDrawn, TheSearchesFindTheLeastFactorOfTheWaterAsDrawn) {
    // The tests' own brute force down to the section's bottom finds 0.851
    // near (2.68, 10.80) R 20.97; both searches, drawn either way and at two
    // extents, list a circle within 2 % (normal) and 1 % (refined) of it,
    // the own Bishop's factor of that circle (they listed 1.672).
    const own_bishop::Found brute =
        own_bishop::BruteForce(TLineOverTheFloor::Own(-30, 50), {-15, -5}, {25, 40}, -100, 0.8);
    EXPECT_NEAR(brute.F, 0.851, 0.01);
    for (const auto& [left, right] : {std::pair{-30.0, 50.0}, std::pair{-80.0, 100.0}})
        for (int refined = 0; refined < 2; ++refined) {
            TSlopeSearchInput in = SearchInput(CutGround(left, right), 18, 5, 30, {{-30, -9}, {50, 3}}, -25);
            in.Refined = refined == 1;
            for (int mirror = 0; mirror < 2; ++mirror) {
                SCOPED_TRACE(std::to_string(left) + (refined ? ", refined" : ", normal") +
                             (mirror ? ", mirrored" : ""));
                const TSlopeSearchResult r = RunSlopeSearch(mirror ? MirroredInput(in) : in);
                ASSERT_GT(r.FailureSurfaceCount, 0);
                TFailureSurfaceRow row = r.FailureSurfaces[0];
                if (mirror) row[1] = -row[1];
                const double own = own_bishop::CircleFactor(TLineOverTheFloor::Own(left, right), {row[1], row[2]},
                                                            row[3], 16);
                EXPECT_NEAR(row[0], own, 0.002 * own);
                EXPECT_LT(row[0], brute.F * (refined ? 1.01 : 1.02));
                EXPECT_GT(row[0], brute.F * 0.99);
            }
        }
}
