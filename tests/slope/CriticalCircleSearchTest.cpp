#include "slope/CriticalCircleSearch.h"

#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "tests/slope/SlopeTestSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <string>

namespace {

TSlopeLineObj Line(std::initializer_list<tD2Point> points) {
    TSlopeLineObj line(0);
    for (tD2Point p : points) line.AddPoint(p);
    return line;
}

// A homogeneous 2:1 cut slope 10 m high in SI units: toe flat at Y = -10 up
// to x = 0, face to the crest (20, 0), crest flat to x = 50; one layer of
// 18 kN/m^3, c' = 5 kPa, phi' = 30 deg, 50 m deep. The drawing is 80 m wide.
// With factor f the same slope in feet (f = 1 / 0.3048), pcf and psf.
TSlopeSearchInput HomogeneousSlope(uint8_t units = 1) {
    const double f = units == 1 ? 1.0 : 1.0 / 0.3048;
    const double gamma = units == 1 ? 18.0 : 18.0 / 0.15708451146716934;  // kN/m^3 -> pcf
    // psf per kPa as pcf per kN/m^3 times ft per m, so that c / (gamma H) is
    // the same number in both systems.
    const double c = units == 1 ? 5.0 : 5.0 * f / 0.15708451146716934;
    TSlopeSearchInput in;
    TSlopeLineObj ground(0);
    for (tD2Point p : {tD2Point{-30, -10}, tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{50, 0}})
        ground.AddPoint({p.X * f, p.Y * f});
    in.Lines = {ground};
    in.LineCount = 1;
    TLayer layer;
    layer.StartDepth = 0;
    layer.EndDepth = 50 * f;
    layer.Length = 50 * f;
    layer.TotalUnitWeight = gamma;
    layer.UnitWeight = gamma;
    layer.cohesion = c;
    layer.FrictionAngle = 30;
    in.Profile.Layers = {TLayer{}, layer};
    in.Profile.LayerCount = 1;
    in.Profile.UnitSystem = units;
    in.XRange = 80 * f;
    in.YMin = -15 * f;
    in.YMax = 5 * f;
    in.MinDepthGiven = false;
    return in;
}

// The validity rules of a listed circle, checked from its row alone.
void ExpectValidCircle(const TFailureSurfaceRow& row, const TSlopeLineObj& ground, double widthOnePercent) {
    const tD2Point centre{row[1], row[2]};
    const double R = row[3];
    int count = 0;
    tD2Point first, second;
    CircleGroundIntersections(centre, ground, count, first, second, R);
    ASSERT_EQ(count, 2);
    EXPECT_GT(R, widthOnePercent);
    EXPECT_GT(std::fabs(second.X - first.X), R / 100.0);
    EXPECT_LE(std::max(first.Y, second.Y), centre.Y);
    const TFailureSurface arc(centre, first, second, TFailureSurfaceShape::fsCircle, R, R, 50);
    EXPECT_TRUE(arc.BelowSlope(ground));
    EXPECT_GT(row[0], 0.0);
    EXPECT_LE(row[0], ListedFactorOfSafetyLimit);
}

}  // namespace

// --- building blocks ----------------------------------------------------------------

TEST(CircleIntersections, CountsCrossingsAlongTheLine) {
    const TSlopeLineObj flat = Line({{-100, 0}, {100, 0}});
    struct Case { TSlopeLineObj line; double R; int count; double firstX, secondX; };
    const Case cases[] = {
        {flat, 13, 2, -12, 12},                          // (x)^2 + 5^2 = 13^2
        {flat, 5, 0, 0, 0},                              // tangent: nothing
        {flat, 4, 0, 0, 0},                              // above the line
        {Line({{0, 0}, {100, 0}}), 13, 1, 12, 0},        // the left crossing is off the line
        // A line with a spike in the middle, cut four times: on the flats at
        // x = -12 and 12, and on the spike's sides above the centre. The
        // crossings kept are the two that bound the arc through the lowest
        // point (0, -8), which lies below the spike: the flats' ones.
        {Line({{-20, 0}, {-8, 0}, {0, 20}, {8, 0}, {20, 0}}), 13, 2, -12, 12},
    };
    for (const Case& c : cases) {
        int count = -1;
        tD2Point first, second;
        CircleGroundIntersections({0, 5}, c.line, count, first, second, c.R);
        EXPECT_EQ(count, c.count) << c.R;
        if (count >= 1) {
            EXPECT_NEAR(first.X, c.firstX, 1e-9);
            EXPECT_NEAR(first.Y, c.line.yOfx(first.X), 1e-12);
        }
        if (count == 2 && c.secondX != 0) {
            EXPECT_NEAR(second.X, c.secondX, 1e-9);
        }
        if (count == 2) {
            EXPECT_LT(first.X, second.X);
        }
    }
}

// A line and its mirror image about X = 0, drawn in the same order.
TSlopeLineObj MirroredLine(const TSlopeLineObj& line) {
    TSlopeLineObj m(line.SLIndex);
    for (tD2Point p : line.SLPoints) m.AddPoint({-p.X, p.Y});
    return m;
}

TEST(CircleIntersections, CrossingsChosenTheSameWayInTheMirrorImage) {
    // Ground with a dip and a spike: circles about these centres cross it
    // two, four or six times. A circle and the mirror image of the section
    // keep the mirror image of the same two crossings.
    TSlopeLineObj ground = Line({{-30, 0}, {-14, 0}, {-10, -4}, {-6, 0}, {0, 0}, {4, 12}, {8, 0}, {30, 0}});
    ground.Reorder();
    TSlopeLineObj mirror = MirroredLine(ground);
    mirror.Reorder();
    int checked = 0, many = 0;
    for (double cx = -16; cx <= 16; cx += 1.0)
        for (double cy = 2; cy <= 14; cy += 3.0)
            for (double R = 3; R <= 25; R += 0.75) {
                int n = -1, nm = -1;
                tD2Point a, b, am, bm;
                CircleGroundIntersections({cx, cy}, ground, n, a, b, R);
                CircleGroundIntersections({-cx, cy}, mirror, nm, am, bm, R);
                ASSERT_EQ(n, nm) << cx << " " << cy << " " << R;
                if (n < 2) continue;
                ++checked;
                // Counter-clockwise from First to Second: in the mirror image
                // the two change places.
                EXPECT_NEAR(am.X, -b.X, 1e-9) << cx << " " << cy << " " << R;
                EXPECT_NEAR(bm.X, -a.X, 1e-9) << cx << " " << cy << " " << R;
                EXPECT_NEAR(am.Y, b.Y, 1e-9);
                EXPECT_NEAR(bm.Y, a.Y, 1e-9);
                // Kept: the arc between them lies below the ground.
                const TFailureSurface arc({cx, cy}, a, b, TFailureSurfaceShape::fsCircle, R, R, 50);
                if (std::max(a.Y, b.Y) <= cy) {
                    EXPECT_TRUE(arc.BelowSlope(ground)) << cx << " " << cy << " " << R;
                    ++many;
                }
            }
    EXPECT_GT(checked, 500);
    EXPECT_GT(many, 100);
}

TEST(CircleIntersections, TheSegmentsUnderTheCirclesSpanGiveTheCrossingsOfEverySegment) {
    // Random lines whose X increases (steps of every size down to the 1e-6
    // by which a vertical face is drawn apart, flat runs, spikes) and random
    // circles about them: through vertices, tangent to the line, beyond its
    // ends, large and small. The crossings found among the segments under
    // the circle's X span, the elevations and the nearest distance found by
    // bisection are those of the scan over the whole line, bit for bit.
    std::mt19937_64 random(20261217);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    int crossings = 0, manyCrossings = 0, tangents = 0, beyond = 0;
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE("line " + std::to_string(trial));
        TSlopeLineObj line(0);
        const int n = 2 + static_cast<int>(uniform(0, 60));
        double x = uniform(-50, 0), y = uniform(-10, 10);
        for (int k = 0; k < n; ++k) {
            line.AddPoint({x, y});
            // Vertical-ish steps, tiny steps, ordinary ones.
            const double u = uniform(0, 1);
            x += u < 0.15 ? 1e-6 : (u < 0.25 ? uniform(1e-9, 1e-3) : uniform(0.1, 8));
            y += chance(0.2) ? 0.0 : uniform(-6, 6);
        }
        // The line as the search holds it: X strictly increasing.
        bool increasing = true;
        for (int k = 0; k + 1 < n; ++k) increasing = increasing && line.SLPoints[std::size_t(k) + 1].X > line.SLPoints[std::size_t(k)].X;
        ASSERT_TRUE(increasing);
        const TLineSegmentIndex index(line);
        const tD2Point front = line.SLPoints.front(), back = line.SLPoints.back();
        for (int c = 0; c < 200; ++c) {
            const tD2Point centre{uniform(front.X - 20, back.X + 20), uniform(-20, 40)};
            double R = uniform(0.01, 80);
            const int kind = static_cast<int>(uniform(0, 5));
            const tD2Point v = line.SLPoints[std::size_t(uniform(0, n - 0.01))];
            if (kind == 1) R = std::hypot(centre.X - v.X, centre.Y - v.Y);  // through a vertex
            if (kind == 2) {                                              // tangent to the line
                R = line.Rmin(centre.X, centre.Y);
                ++tangents;
            }
            if (kind == 3) {  // wholly beyond an end of the line
                const bool left = chance(0.5);
                R = uniform(0.5, 30);
                const tD2Point off{left ? front.X - R - uniform(0.001, 5) : back.X + R + uniform(0.001, 5),
                                   uniform(-20, 20)};
                int count = -1, plain = -1;
                tD2Point a, b, pa, pb;
                CircleGroundIntersections(off, line, count, a, b, R, &index);
                CircleGroundIntersections(off, line, plain, pa, pb, R);
                EXPECT_EQ(count, plain);
                EXPECT_EQ(a, pa);
                ++beyond;
                continue;
            }
            int plainCount = -1, spanCount = -1;
            tD2Point plainFirst, plainSecond, spanFirst, spanSecond;
            CircleGroundIntersections(centre, line, plainCount, plainFirst, plainSecond, R);
            CircleGroundIntersections(centre, line, spanCount, spanFirst, spanSecond, R, &index);
            ASSERT_EQ(spanCount, plainCount) << centre.X << " " << centre.Y << " " << R;
            EXPECT_EQ(spanFirst, plainFirst) << centre.X << " " << centre.Y << " " << R;
            EXPECT_EQ(spanSecond, plainSecond) << centre.X << " " << centre.Y << " " << R;
            if (plainCount == 2) ++crossings;
            // Elevations and the nearest distance.
            const double xo = chance(0.3) ? v.X : uniform(front.X - 5, back.X + 5);
            EXPECT_EQ(line.yOfxIncreasing(xo), line.yOfx(xo)) << xo;
            EXPECT_EQ(index.Rmin(centre.X, centre.Y), line.Rmin(centre.X, centre.Y));
        }
        // Elevations and slopes looked up from the vertex used last, over
        // short and long moves either way.
        TLineCursor cursor(line);
        for (int k = 0; k < 200; ++k) {
            const double xo = chance(0.2) ? line.SLPoints[std::size_t(uniform(0, n - 0.01))].X
                                          : uniform(front.X - 1, back.X + 1);
            EXPECT_EQ(cursor.y(xo), line.yOfx(xo)) << xo;
            EXPECT_EQ(cursor.Slopex(xo), line.Slopex(xo)) << xo;
        }
        // A circle cutting many segments of a zigzag: the crossings of the
        // deepest arc, the same both ways.
        for (int c = 0; c < 20; ++c) {
            const tD2Point centre{uniform(front.X, back.X), uniform(-12, 12)};
            const double R = uniform(1, 0.6 * (back.X - front.X) + 1);
            int plainCount = -1, spanCount = -1;
            tD2Point plainFirst, plainSecond, spanFirst, spanSecond;
            CircleGroundIntersections(centre, line, plainCount, plainFirst, plainSecond, R);
            CircleGroundIntersections(centre, line, spanCount, spanFirst, spanSecond, R, &index);
            ASSERT_EQ(spanCount, plainCount);
            EXPECT_EQ(spanFirst, plainFirst);
            EXPECT_EQ(spanSecond, plainSecond);
            if (plainCount == 2) ++manyCrossings;
        }
    }
    // The cases the lines were drawn for occurred.
    EXPECT_GT(crossings, 5000);
    EXPECT_GT(manyCrossings, 1000);
    EXPECT_GT(tangents, 5000);
    EXPECT_GT(beyond, 5000);
}

TEST(CircleIntersections, ACircleCrossesAFaceDrawnVerticalWhereItMeetsTheVertical) {
    // A cut whose face is drawn vertical from (40, -10) to (40, 0): the
    // search moves its top 1e-6 aside, a segment 1e6 times as steep as it
    // is wide. A circle about (40 + cx, cy) meets the vertical x = 40 at
    // y = cy - sqrt(R^2 - cx^2); its crossing of the face lies there and on
    // the circle, in the section and its mirror image, on the plain scan and
    // on the segment index alike.
    int checked = 0;
    for (int mirror = 0; mirror < 2; ++mirror) {
        const double s = mirror ? -1.0 : 1.0;
        TSlopeLineObj ground = mirror ? Line({{-90, 0}, {-40, 0}, {-40, -10}, {-10, -10}})
                                      : Line({{10, -10}, {40, -10}, {40, 0}, {90, 0}});
        ground.Reorder();
        const TLineSegmentIndex index(ground);
        for (double cx = 2; cx <= 20; cx += 1.5)
            for (double cy = 2; cy <= 20; cy += 1.5)
                for (double h = 0.5; h <= 9.5; h += 1.0) {
                    // The radius that meets x = 0 at y = -h.
                    const double R = std::hypot(cx, cy + h);
                    for (const TLineSegmentIndex* segments : {static_cast<const TLineSegmentIndex*>(nullptr), &index}) {
                        int count = 0;
                        tD2Point first, second;
                        const double x0 = s * 40.0;
                        CircleGroundIntersections({x0 + s * cx, cy}, ground, count, first, second, R, segments);
                        ASSERT_EQ(count, 2) << cx << " " << cy << " " << R;
                        const tD2Point onFace = std::fabs(first.X - x0) < std::fabs(second.X - x0) ? first : second;
                        EXPECT_NEAR(onFace.X, x0, 2e-6) << cx << " " << cy << " " << R;
                        EXPECT_NEAR(onFace.Y, -h, 1e-4) << cx << " " << cy << " " << R;
                        EXPECT_NEAR(std::hypot(onFace.X - x0 - s * cx, onFace.Y - cy), R, 1e-4 * R);
                        ++checked;
                    }
                }
    }
    EXPECT_GT(checked, 5000);
}

TEST(TrialCircle, ValidityRules) {
    TestSection section(1);
    section.SetLayers({{0, 100, 18, 20, 0}});
    // A crest at the right: the flat ground rises to Y = 2 beyond x = 30.
    const TSlopeLineObj& ground = section.SetGround({{-100, 0}, {30, 0}, {31, 2}, {100, 2}});
    TTrialCircleContext context;
    context.Section = section.Section();
    context.WidthOnePercent = 2.0;  // a drawing 200 wide
    context.LowestY = 0.0;
    auto fs = [&](double cx, double cy, double R, bool evaluate = true) {
        return TrialCircleFactorOfSafety(context, {0, cx, cy, R}, ground, 0, 0, false, evaluate);
    };
    EXPECT_EQ(fs(0, 5, 5), InvalidFactorOfSafety);        // tangent
    EXPECT_EQ(fs(0, 1.5, 1.8), InvalidFactorOfSafety);    // two crossings, R <= 1 % of the width
    EXPECT_EQ(fs(0, 5, 5.00001), InvalidFactorOfSafety);  // chord 0.02 <= R / 100
    EXPECT_EQ(fs(0, -5, 13), InvalidFactorOfSafety);      // intersections above the centre
    EXPECT_NEAR(context.LowestY, -18.0, 1e-9);            // that circle was built: its bottom lowers the limit
    // Drawn only: 0, the circle built from (-12, 0) to (12, 0).
    EXPECT_EQ(fs(0, 5, 13, false), 0.0);
    ASSERT_TRUE(context.Surface);
    EXPECT_NEAR(context.Surface->FSPoints.front().X, -12, 1e-9);
    EXPECT_NEAR(context.Surface->FSPoints.back().X, 12, 1e-9);
    EXPECT_NEAR(context.Surface->LowestY(), -8, 1e-3);
    // A symmetric circle in clay on the flat drives nothing (a tiny remainder
    // at best): no listed factor of safety.
    EXPECT_GT(fs(0, 5, 13), ListedFactorOfSafetyLimit);
    // Cutting the crest it drives: the ordinary value of a valid circle.
    const double crest = fs(20, 10, std::hypot(10.0, 12.0));
    EXPECT_GT(crest, 0.0);
    EXPECT_LT(crest, ListedFactorOfSafetyLimit);
}

TEST(TrialCentreGrid, RowsOffTheFaceColumnsAlongIt) {
    // From (0,0) towards (10,5), slope 0.5: cos = 2/sqrt5, sin = 1/sqrt5,
    // L = 10 / cos = 5 sqrt5, d = L / 2. With RowOffset 1: [0][0] is one step
    // off the face, (-d sin, d cos) = (-2.5, 5); [0][2] = (10 - 2.5, 5 + 5);
    // [2][1] = (d cos - 3 d sin, d sin + 3 d cos) = (-2.5, 17.5).
    tD2Matrix grid;
    BuildTrialCentreGrid(Line({{0, 0}, {10, 5}}), {0, 0}, {10, 5}, grid, 1, 0, 2, 2, 0.5);
    ASSERT_EQ(grid.size(), 3u);
    ASSERT_EQ(grid[0].size(), 3u);
    EXPECT_NEAR(grid[0][0].X, -2.5, 1e-12);
    EXPECT_NEAR(grid[0][0].Y, 5.0, 1e-12);
    EXPECT_NEAR(grid[0][2].X, 7.5, 1e-12);
    EXPECT_NEAR(grid[0][2].Y, 10.0, 1e-12);
    EXPECT_NEAR(grid[2][1].X, -2.5, 1e-12);
    EXPECT_NEAR(grid[2][1].Y, 17.5, 1e-12);
    // A horizontal square: P0 its lower-left corner, side 4 in steps of 1.
    BuildTrialCentreGrid(Line({{0, 0}, {10, 5}}), {-2, -2}, {2, -2}, grid, 0, 0, 4, 4, 0.0);
    EXPECT_EQ(grid[4][4], (tD2Point{2, 2}));
    EXPECT_EQ(grid[1][3], (tD2Point{1, -1}));
}

TEST(SlopeFace, ToeAndCrest) {
    TSlopeLineObj cut = Line({{-30, -10}, {0, -10}, {20, 0}, {50, 0}});
    cut.Reorder();
    cut.bLeft = cut.bPositiveSlope;
    TSlopeFace face = FindSlopeFace(cut);
    EXPECT_EQ(face.Toe, (tD2Point{0, -10}));
    EXPECT_EQ(face.Crest, (tD2Point{20, 0}));
    // A face of two segments, 0.5 and 0.2: both steeper than 0.1.
    TSlopeLineObj two = Line({{-10, 0}, {0, 0}, {10, 5}, {20, 7}, {40, 7}});
    two.Reorder();
    two.bLeft = true;
    face = FindSlopeFace(two);
    EXPECT_EQ(face.Toe, (tD2Point{0, 0}));
    EXPECT_EQ(face.Crest, (tD2Point{20, 7}));
    // A gentle line: the steepest segment is the face.
    TSlopeLineObj gentle = Line({{0, 0}, {50, 1}, {100, 5}});
    gentle.Reorder();
    face = FindSlopeFace(gentle);
    EXPECT_EQ(face.Toe, (tD2Point{50, 1}));
    EXPECT_EQ(face.Crest, (tD2Point{100, 5}));
}

TEST(ShownCircle, FirstThatReachesTheMinimumDepth) {
    const TSlopeLineObj flat = Line({{-100, 0}, {100, 0}});
    // Centres 5 above the ground: depth = R - 5.
    const tFSMatrix rows = {{1.1, 0, 5, 5.2}, {1.2, 0, 5, 6}, {1.3, 0, 5, 9}, {1.4, 0, 5, 5.1}, {10000, 0, 5, 20}};
    EXPECT_EQ(SelectShownFailureSurface(rows, 4, flat, true, 0.1), 0);
    EXPECT_EQ(SelectShownFailureSurface(rows, 4, flat, true, 0.5), 1);
    EXPECT_EQ(SelectShownFailureSurface(rows, 4, flat, true, 3.0), 2);
    EXPECT_EQ(SelectShownFailureSurface(rows, 4, flat, true, 8.0), 3);  // none: the last listed row
    EXPECT_EQ(SelectShownFailureSurface(rows, 4, flat, false, 8.0), 0);
    EXPECT_EQ(SelectShownFailureSurface(rows, 0, flat, true, 0.5), -1);
    try {
        SelectShownFailureSurface(rows, 4, flat, true, -0.1);
        ADD_FAILURE();
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), "MINIMUM FAILURE SURFACE DEPTH BELOW THE SLOPE MUST BE A POSITIVE REAL NUMBER");
    }
}

TEST(ShownCircle, ACircleThatReachesTheMinimumDepthExactlyReachesItInTheMirrorImageToo) {
    // The 2:1 cut and its mirror image. The nearest point of the ground to
    // (4.25, 16) is the foot of the perpendicular on the face: 21.354 away,
    // a distance that rounds differently when the face is summed from its
    // other end. The circle 0.5 larger reaches 0.5 below the face, in both.
    const TSlopeLineObj cut = Line({{-20, -10}, {0, -10}, {20, 0}, {40, 0}});
    const TSlopeLineObj mirrored = Line({{-40, 0}, {-20, 0}, {0, -10}, {20, -10}});
    // |4.25 x 10 - (16 + 10) x 20| / sqrt(20^2 + 10^2), its foot 0.69 of the way up the face.
    const double nearest = 47.75 / std::sqrt(5.0);
    ASSERT_NEAR(cut.Rmin(4.25, 16), nearest, 1e-12);
    const double R = cut.Rmin(4.25, 16) + 0.5;
    for (double s : {1.0, -1.0}) {
        const TSlopeLineObj& ground = s > 0 ? cut : mirrored;
        SCOPED_TRACE(s > 0 ? "as drawn" : "mirrored");
        const tFSMatrix rows = {{1.1, s * 4.25, 16, R - 0.3}, {1.2, s * 4.25, 16, R}, {1.3, s * 4.25, 16, R + 0.3}};
        EXPECT_TRUE(ReachesMinimumDepth(rows[1], ground, 0.5));
        EXPECT_FALSE(ReachesMinimumDepth(rows[1], ground, 0.5 + 1e-6));
        EXPECT_EQ(SelectShownFailureSurface(rows, 3, ground, true, 0.5), 1);
    }
}

TEST(ResultsGrid, CaptionsUnitsAndFourDecimals) {
    const tFSMatrix rows = {{1.23456, 10, -2.5, 30.125}};
    EXPECT_EQ(FailureSurfaceGridCell(rows, 0, 0, 0), "Factor of Safety");
    EXPECT_EQ(FailureSurfaceGridCell(rows, 3, 0, 0), "Circle Radius");
    EXPECT_EQ(FailureSurfaceGridCell(rows, 0, 1, 0), "");
    EXPECT_EQ(FailureSurfaceGridCell(rows, 1, 1, 0), "ft.");
    EXPECT_EQ(FailureSurfaceGridCell(rows, 2, 1, 1), "m");
    DecimalSeparator = '.';
    EXPECT_EQ(FailureSurfaceGridCell(rows, 0, 2, 1), "1.2346");
    EXPECT_EQ(FailureSurfaceGridCell(rows, 2, 2, 1), "-2.5000");
    EXPECT_EQ(FailureSurfaceGridCell(rows, 0, 3, 1), "");
}

// --- the search ---------------------------------------------------------------------------

TEST(SlopeSearch, HomogeneousSlopeNormalSearch) {
    const TSlopeSearchInput in = HomogeneousSlope();
    const TSlopeSearchResult r = RunSlopeSearch(in);
    ASSERT_TRUE(r.Ran);
    // Every circle of the grids and at most the refinement's budget more.
    EXPECT_GT(r.SearchCircleCount, NormalSearchGridCircles);
    EXPECT_LE(r.SearchCircleCount, NormalSearchCircleTotal);
    EXPECT_EQ(r.SearchCircleTotal, NormalSearchCircleTotal);
    ASSERT_EQ(r.FailureSurfaces.size(), static_cast<std::size_t>(r.SearchCircleCount));
    ASSERT_GT(r.FailureSurfaceCount, 0);
    EXPECT_EQ(r.Face.Toe, (tD2Point{0, -10}));
    EXPECT_EQ(r.Face.Crest, (tD2Point{20, 0}));

    // Sorted; the valid ones first; every listed circle obeys the rules.
    EXPECT_TRUE(std::is_sorted(r.FailureSurfaces.begin(), r.FailureSurfaces.end(),
                               [](const TFailureSurfaceRow& a, const TFailureSurfaceRow& b) { return a[0] < b[0]; }));
    for (int i = 0; i < r.FailureSurfaceCount; ++i) ExpectValidCircle(r.FailureSurfaces[i], r.Lines[0], 0.8);
    for (std::size_t i = r.FailureSurfaceCount; i < r.FailureSurfaces.size(); ++i)
        EXPECT_GT(r.FailureSurfaces[i][0], ListedFactorOfSafetyLimit);

    // The minimum: a cohesionless infinite slope gives tan 30 / tan 26.57 =
    // 1.155, and cohesion (c / gamma H = 0.028) adds to it.
    const double best = r.FailureSurfaces[0][0];
    EXPECT_GT(best, 1.155);
    EXPECT_LT(best, 2.0);
    // The refinement starts from the best of the grids and keeps the lowest.
    EXPECT_LE(best, std::min({r.PassBest[0][0], r.PassBest[1][0], r.PassBest[2][0]}));
    EXPECT_EQ(r.CriticalCircle, DArray(r.FailureSurfaces[0].begin(), r.FailureSurfaces[0].end()));
    EXPECT_FALSE(r.CriticalOnCentreEdge);
    EXPECT_FALSE(r.CriticalOnRadiusEdge);
    // Each later pass looks around the best centre before it, so its best is
    // close to that one.
    EXPECT_LE(r.PassBest[1][0], r.PassBest[0][0]);
    // The critical centre lies above the face, between the toe and beyond
    // the crest, not at the edge of the searched region.
    const double cx = r.FailureSurfaces[0][1], cy = r.FailureSurfaces[0][2];
    EXPECT_GT(cx, -10.0);
    EXPECT_LT(cx, 30.0);
    EXPECT_GT(cy, 0.0);
    EXPECT_LT(r.YMin, -10.0);  // the deepest circle built lowered the drawing

    // No circle about a centre within 4 m of the critical one, with a radius
    // within 4 m of its radius, is markedly lower: the search found the
    // minimum and not a point on the edge of its region.
    TSlopeLineObj ground = r.Lines[0];
    TestSection section(1);
    section.Layers = in.Profile.Layers;
    section.Lines = {&ground};
    TTrialCircleContext context;
    context.Section = section.Section();
    context.WidthOnePercent = 0.8;
    for (double x = cx - 4; x <= cx + 4; x += 1)
        for (double y = cy - 4; y <= cy + 4; y += 1)
            for (double R = r.FailureSurfaces[0][3] - 4; R <= r.FailureSurfaces[0][3] + 4; R += 0.5)
                EXPECT_GT(TrialCircleFactorOfSafety(context, {0, x, y, R}, ground, 0, 0, false, true), best - 0.005)
                    << x << " " << y << " " << R;
    EXPECT_EQ(r.ShownRow, 0);  // no minimum depth given
}

TEST(SlopeSearch, SameSlopeInFeetGivesTheSameFactorsOfSafety) {
    const TSlopeSearchResult si = RunSlopeSearch(HomogeneousSlope(1));
    const TSlopeSearchResult us = RunSlopeSearch(HomogeneousSlope(0));
    // Circles that graze the ground are judged with absolute tolerances, so
    // the count of valid circles may differ a little; the minimum may not.
    ASSERT_GT(us.FailureSurfaceCount, 0);
    EXPECT_NEAR(us.FailureSurfaces[0][0], si.FailureSurfaces[0][0], 1e-6);
    EXPECT_NEAR(us.FailureSurfaces[0][3] * 0.3048, si.FailureSurfaces[0][3], 1e-6);
    EXPECT_NEAR(us.FailureSurfaces[0][1] * 0.3048, si.FailureSurfaces[0][1], 1e-6);
}

TEST(SlopeSearch, PointsDrawnRightToLeftGiveTheSameResult) {
    TSlopeSearchInput in = HomogeneousSlope();
    const TSlopeSearchResult forward = RunSlopeSearch(in);
    std::reverse(in.Lines[0].SLPoints.begin(), in.Lines[0].SLPoints.end());
    const TSlopeSearchResult backward = RunSlopeSearch(in);
    EXPECT_EQ(backward.Lines[0].SLPoints, forward.Lines[0].SLPoints);
    EXPECT_EQ(backward.FailureSurfaces, forward.FailureSurfaces);
}

namespace {

// The section mirrored about X = 0: every line point, the phreatic points,
// the loads (ends, intensities and horizontal senses), and the side of a
// fill's examined slope.
TSlopeSearchInput Mirrored(TSlopeSearchInput in) {
    for (TSlopeLineObj& line : in.Lines)
        for (tD2Point& p : line.SLPoints) p.X = -p.X;
    for (std::size_t k = 1; k < in.PhreaticPoints.size(); ++k) in.PhreaticPoints[k].X = -in.PhreaticPoints[k].X;
    for (TSlopeSurfaceLoad& load : in.Loads) {
        TSlopeLoadOrientation o = load.LoadOrientation;
        if (o == TSlopeLoadOrientation::sloHorizontalR) o = TSlopeLoadOrientation::sloHorizontalL;
        else if (o == TSlopeLoadOrientation::sloHorizontalL) o = TSlopeLoadOrientation::sloHorizontalR;
        load = TSlopeSurfaceLoad(load.qEnd, load.qStart, -load.OrientationAngle, o, {-load.pEnd.X, load.pEnd.Y},
                                 {-load.pStart.X, load.pStart.Y});
    }
    in.FillSlopeOnLeft = !in.FillSlopeOnLeft;
    return in;
}

TLayer ProfileLayer(double top, double bottom, double gamma, double c, double phi) {
    TLayer layer;
    layer.StartDepth = top;
    layer.EndDepth = bottom;
    layer.Length = bottom - top;
    layer.TotalUnitWeight = gamma;
    layer.UnitWeight = gamma;
    layer.cohesion = c;
    layer.FrictionAngle = phi;
    layer.bLayerDefined = true;
    return layer;
}

// A homogeneous embankment in fill mode on flat existing ground (Y = 0):
// crest 12 wide at Y = 6, 2:1 faces, on a layered profile; its left face
// is examined (FillSlopeOnLeft).
TSlopeSearchInput Embankment() {
    TSlopeSearchInput in;
    in.Cut = false;
    in.FillSlopeOnLeft = true;
    TSlopeLineObj existing(1);
    for (tD2Point p : {tD2Point{-40, 0}, tD2Point{40, 0}}) existing.AddPoint(p);
    TSlopeLineObj fill(2);
    for (tD2Point p : {tD2Point{-40, 0}, tD2Point{-18, 0}, tD2Point{-6, 6}, tD2Point{6, 6}, tD2Point{18, 0},
                       tD2Point{40, 0}})
        fill.AddPoint(p);
    TSlopeLineObj envelope = fill;  // the fill lies on or above the existing ground everywhere
    envelope.SLIndex = 0;
    in.Lines = {envelope, existing, fill};
    in.LineCount = 2;
    in.CurrentSlopeLine = 2;
    TFill material;
    material.UnitWeight = 19;
    material.SaturatedUnitWeight = 20;
    material.cohesion = 4;
    material.FrictionAngle = 32;
    in.Fills = {TFill{}, material};
    in.Profile.Layers = {TLayer{}, ProfileLayer(0, 4, 17, 12, 20), ProfileLayer(4, 40, 19, 25, 28)};
    in.Profile.LayerCount = 2;
    in.Profile.UnitSystem = 1;
    in.XRange = 80;
    in.YMin = -10;
    in.YMax = 10;
    in.MinDepthGiven = false;
    return in;
}

}  // namespace

TEST(SlopeSearch, SectionAndMirrorImageGiveTheSameCircles) {
    struct Case { const char* name; TSlopeSearchInput in; };
    std::vector<Case> cases;
    cases.push_back({"cut", HomogeneousSlope()});
    {
        TSlopeSearchInput in = HomogeneousSlope();
        in.Profile.Layers = {TLayer{}, ProfileLayer(0, 3, 18, 5, 30), ProfileLayer(3, 60, 19, 15, 25)};
        in.Profile.LayerCount = 2;
        in.PhreaticPoints = {tD2Point{}, tD2Point{-30, -11}, tD2Point{5, -8}, tD2Point{50, -3}};
        in.PhreaticPointCount = 3;
        cases.push_back({"cut, two layers, phreatic line", in});
    }
    {
        TSlopeSearchInput in = HomogeneousSlope();
        in.Loads.emplace_back(20, 40, 0, TSlopeLoadOrientation::sloVerticalD, tD2Point{24, 0}, tD2Point{34, 0});
        in.Loads.emplace_back(10, 10, 0, TSlopeLoadOrientation::sloHorizontalR, tD2Point{36, 0}, tD2Point{40, 0});
        in.Loads.emplace_back(8, 4, -std::atan(2.0), TSlopeLoadOrientation::sloNormal, tD2Point{4, -8},
                              tD2Point{12, -4});
        in.PhreaticPoints = {tD2Point{}, tD2Point{-30, -8}, tD2Point{50, -6}};  // ponded on the toe flat
        in.PhreaticPointCount = 2;
        cases.push_back({"cut, surface loads, ponded water", in});
    }
    {
        TSlopeSearchInput in = HomogeneousSlope();
        in.SeismicIncluded = true;
        in.SeismicKh = 0.15;
        in.SeismicKv = 0.05;
        in.ResidualFrictionRatio = 0.875;
        in.ResidualCohesionRatio = 0.8;
        cases.push_back({"cut, seismic", in});
    }
    cases.push_back({"fill, left face", Embankment()});
    {
        TSlopeSearchInput in = Embankment();
        in.PhreaticPoints = {tD2Point{}, tD2Point{-40, -1}, tD2Point{0, 2}, tD2Point{40, -1}};
        in.PhreaticPointCount = 3;
        in.SeismicIncluded = true;
        in.SeismicKh = 0.1;
        cases.push_back({"fill, phreatic line, seismic", in});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSlopeSearchResult a = RunSlopeSearch(c.in);
        const TSlopeSearchResult m = RunSlopeSearch(Mirrored(c.in));
        ASSERT_TRUE(a.Ran);
        ASSERT_TRUE(m.Ran);
        ASSERT_GT(a.FailureSurfaceCount, 0);
        // The same minimum, to 1e-9 of it ...
        EXPECT_NEAR(m.FailureSurfaces[0][0], a.FailureSurfaces[0][0], 1e-9 * a.FailureSurfaces[0][0]);
        // ... and the same list: every circle mirrored, in the same order.
        EXPECT_EQ(m.FailureSurfaceCount, a.FailureSurfaceCount);
        ASSERT_EQ(m.FailureSurfaces.size(), a.FailureSurfaces.size());
        int differing = 0;
        for (std::size_t i = 0; i < a.FailureSurfaces.size(); ++i) {
            const TFailureSurfaceRow& r = a.FailureSurfaces[i];
            const TFailureSurfaceRow& q = m.FailureSurfaces[i];
            if (std::fabs(q[0] - r[0]) > 1e-9 * r[0] || std::fabs(q[1] + r[1]) > 1e-9 * (1 + std::fabs(r[1])) ||
                std::fabs(q[2] - r[2]) > 1e-9 * (1 + std::fabs(r[2])) || std::fabs(q[3] - r[3]) > 1e-9 * r[3])
                ++differing;
        }
        EXPECT_EQ(differing, 0);
        EXPECT_NEAR(m.CriticalCircle[1], -a.CriticalCircle[1], 1e-9);
        EXPECT_NEAR(m.CriticalCircle[2], a.CriticalCircle[2], 1e-9);
        EXPECT_EQ(m.ShownRow, a.ShownRow);
        EXPECT_DOUBLE_EQ(m.YMin, a.YMin);
    }
}

namespace {

// The section of a search input as the search builds it (lines in X order
// with their flags from the result), for judging circles again here.
struct TJudgedSection {
    TJudgedSection(const TSlopeSearchInput& in, const TSlopeSearchResult& r) : input(in), lines(r.Lines) {
        for (TSlopeLineObj& l : lines) pointers.push_back(&l);
        if (in.PhreaticPointCount > 0) {
            tD2PolyLine points(in.PhreaticPoints.begin(), in.PhreaticPoints.begin() + in.PhreaticPointCount + 1);
            water = std::make_unique<TSpline>(points, 5 * (in.PhreaticPointCount - 1));
        }
        for (const TSlopeSurfaceLoad& l : in.Loads) loads.push_back(std::make_unique<TSlopeSurfaceLoad>(l));
        section.Lines = &pointers;
        section.LineCount = in.LineCount;
        section.Cut = in.Cut;
        section.Fills = &input.Fills;
        section.Phreatic = water.get();
        section.Layers = &input.Profile.Layers;
        section.LayerCount = in.Profile.LayerCount;
        section.UnitSystem = in.Profile.UnitSystem;
        section.SeismicIncluded = in.SeismicIncluded;
        section.ResidualFrictionRatio = in.ResidualFrictionRatio;
        section.ResidualCohesionRatio = in.ResidualCohesionRatio;
    }
    // The factor of a row by the slices of TSlopeFailureMass.
    double BySlices(const TFailureSurfaceRow& row) const {
        const tD2Point centre{row[1], row[2]};
        const double R = row[3];
        int n = 0;
        tD2Point a, b;
        CircleGroundIntersections(centre, lines[0], n, a, b, R);
        // The validity rules of a trial circle.
        if (n < 2 || R <= input.XRange / 100.0 || std::fabs(b.X - a.X) <= R / 100.0 || std::max(a.Y, b.Y) > centre.Y)
            return InvalidFactorOfSafety;
        const TFailureSurface arc(centre, a, b, TFailureSurfaceShape::fsCircle, R, R, 50);
        if (!arc.BelowSlope(lines[0])) return InvalidFactorOfSafety;
        TSlopeFailureMass mass(centre, R, R, lines[0], arc, TFailureSurfaceShape::fsCircle, input.Method, &loads,
                               input.SeismicIncluded, input.SeismicKh, input.SeismicKv, section);
        mass.CreateSlopeSlices();
        return mass.FactorOfSafety();
    }
    TSlopeSearchInput input;
    std::vector<TSlopeLineObj> lines;
    TSlopeLineObjArray pointers;
    std::unique_ptr<TSpline> water;
    TSlopeSurfaceLoadList loads;
    TSlopeSection section;
};

std::vector<std::pair<const char*, TSlopeSearchInput>> SearchSections() {
    std::vector<std::pair<const char*, TSlopeSearchInput>> cases;
    cases.emplace_back("cut", HomogeneousSlope());
    TSlopeSearchInput water = HomogeneousSlope();
    water.Profile.Layers = {TLayer{}, ProfileLayer(0, 3, 18, 5, 30), ProfileLayer(3, 60, 19, 15, 25)};
    water.Profile.LayerCount = 2;
    water.PhreaticPoints = {tD2Point{}, tD2Point{-30, -8}, tD2Point{5, -7}, tD2Point{50, -3}};
    water.PhreaticPointCount = 3;
    cases.emplace_back("cut, two layers, ponded water", water);
    TSlopeSearchInput loaded = HomogeneousSlope();
    loaded.Loads.emplace_back(20, 40, 0, TSlopeLoadOrientation::sloVerticalD, tD2Point{24, 0}, tD2Point{34, 0});
    loaded.Loads.emplace_back(10, 10, 0, TSlopeLoadOrientation::sloHorizontalR, tD2Point{36, 0}, tD2Point{40, 0});
    loaded.SeismicIncluded = true;
    loaded.SeismicKh = 0.15;
    loaded.SeismicKv = 0.05;
    loaded.ResidualFrictionRatio = 0.875;
    cases.emplace_back("cut, loads, seismic", loaded);
    cases.emplace_back("fill", Embankment());
    return cases;
}

}  // namespace

TEST(SlopeSearch, EveryFactorIsTheOneTheSlicesGive) {
    // The search judges a circle in one pass; the slices of TSlopeFailureMass
    // give the same factor, bit for bit where the section rises to the right
    // (the search's own frame) and to 1e-7 in the mirror image (the slices
    // turned round). Every listed circle, and every 25th of the rest.
    for (const auto& [name, in] : SearchSections()) {
        for (int mirror = 0; mirror < 2; ++mirror) {
            SCOPED_TRACE(std::string(name) + (mirror ? ", mirrored" : ""));
            const TSlopeSearchInput input = mirror ? Mirrored(in) : in;
            const TSlopeSearchResult r = RunSlopeSearch(input);
            ASSERT_GT(r.FailureSurfaceCount, 0);
            const TJudgedSection judged(input, r);
            int compared = 0;
            for (std::size_t i = 0; i < r.FailureSurfaces.size(); ++i) {
                if (static_cast<int>(i) >= r.FailureSurfaceCount && i % 25 != 0) continue;
                const TFailureSurfaceRow& row = r.FailureSurfaces[i];
                const double slices = judged.BySlices(row);
                if (row[0] == InvalidFactorOfSafety && slices == InvalidFactorOfSafety) continue;
                ++compared;
                if (mirror == 0) {
                    ASSERT_EQ(row[0], slices) << i << ": " << row[1] << " " << row[2] << " " << row[3];
                } else if (row[0] <= ListedFactorOfSafetyLimit) {
                    // The turned slices sum their terms in the other order; the
                    // iteration carries that rounding into the last digits kept.
                    ASSERT_NEAR(row[0], slices, 1e-7 * std::fabs(slices)) << i;
                } else {
                    // Masses that hardly drive: a huge factor either way.
                    ASSERT_GT(slices, ListedFactorOfSafetyLimit) << i;
                }
            }
            EXPECT_GE(compared, r.FailureSurfaceCount);
        }
    }
}

TEST(TrialCircle, ChordJustAboveAndJustBelowItsLimit) {
    // Clay on ground rising 1 in 2 (y = x / 2): a circle of radius 10 whose
    // centre lies d from the line cuts it along a chord 2 sqrt(100 - d^2)
    // long, whose X extent is that over sqrt(1.25). The limit is 1 % of R,
    // 0.1: chords of X extent 0.102 and 0.098 are just either side.
    TestSection section(1);
    section.SetLayers({{-60, 100, 18, 20, 0}});
    const TSlopeLineObj& ground = section.SetGround({{-100, -50}, {100, 50}});
    TTrialCircleContext context;
    context.Section = section.Section();
    context.WidthOnePercent = 2.0;
    const double R = 10.0;
    const tD2Point normal{-0.5 / std::sqrt(1.25), 1.0 / std::sqrt(1.25)};
    auto fs = [&](double dx) {
        const double half = dx * std::sqrt(1.25) / 2.0;
        const double d = std::sqrt(R * R - half * half);
        return TrialCircleFactorOfSafety(context, {0, d * normal.X, d * normal.Y, R}, ground, 0, 0, false, true);
    };
    EXPECT_EQ(fs(0.098), InvalidFactorOfSafety);
    const double above = fs(0.102);
    EXPECT_NE(above, InvalidFactorOfSafety);
    EXPECT_GT(above, 0.0);
    // Well away from the limit too.
    EXPECT_EQ(fs(0.05), InvalidFactorOfSafety);
    EXPECT_NE(fs(0.2), InvalidFactorOfSafety);
}

TEST(SlopeSearch, NoCircleOfAWideBruteForceGridIsMarkedlyLower) {
    // The search against circles tried here on a plain grid over the whole
    // region of the slope (centres every 1 m from 10 m before the toe to
    // 10 m beyond the crest and up to 30 m above the crest, radii every
    // 0.5 m): the search's minimum is never more than 1 % above the lowest
    // of them, for the section and its mirror image.
    for (const auto& [name, in] : SearchSections()) {
        if (!in.Cut) continue;
        for (int mirror = 0; mirror < 2; ++mirror) {
            SCOPED_TRACE(std::string(name) + (mirror ? ", mirrored" : ""));
            const TSlopeSearchInput input = mirror ? Mirrored(in) : in;
            const TSlopeSearchResult r = RunSlopeSearch(input);
            ASSERT_GT(r.FailureSurfaceCount, 0);
            TJudgedSection judged(input, r);
            TTrialCircleContext context;
            context.Section = judged.section;
            context.Loads = &judged.loads;
            context.WidthOnePercent = input.XRange / 100.0;
            const double sign = mirror ? -1.0 : 1.0;
            double lowest = 1e300;
            for (double x = -10; x <= 30; x += 1.0)
                for (double y = 1; y <= 30; y += 1.0)
                    for (double R = 2; R <= 60; R += 0.5) {
                        const double f = TrialCircleFactorOfSafety(context, {0, sign * x, y, R}, judged.lines[0],
                                                                   input.SeismicKv, input.SeismicKh,
                                                                   input.SeismicIncluded, true);
                        if (f > 0.0 && f <= ListedFactorOfSafetyLimit) lowest = std::min(lowest, f);
                    }
            ASSERT_LT(lowest, 1e300);
            EXPECT_LE(r.FailureSurfaces[0][0], lowest * 1.01) << lowest;
        }
    }
}

TEST(SlopeSearch, CriticalCircleShownWhenItReachesTheMinimumDepth) {
    // The SI 2:1 cut, 10 m high, c 5 kPa, phi 30 deg, the page's default
    // minimum depth of 0.15 m: the critical circle reaches metres below the
    // face (its radius exceeds its centre's distance from the ground by far
    // more than 0.15 m), so it is the one shown.
    TSlopeSearchInput in = HomogeneousSlope();
    in.MinDepthGiven = true;
    in.MinDepth = 0.15;
    const TSlopeSearchResult r = RunSlopeSearch(in);
    ASSERT_GT(r.FailureSurfaceCount, 0);
    EXPECT_EQ(r.ShownRow, 0);
    const TFailureSurfaceRow& best = r.FailureSurfaces[0];
    // The depth below the nearest point of the ground, found here by
    // sampling the ground every 1 mm.
    double nearest = 1e300;
    for (double x = -30; x <= 50; x += 0.001)
        nearest = std::min(nearest, std::hypot(x - best[1], r.Lines[0].yOfx(x) - best[2]));
    EXPECT_GT(best[3] - nearest, 1.0);
    EXPECT_NEAR(r.Lines[0].Rmin(best[1], best[2]), nearest, 1e-5);
}

TEST(SlopeSearch, RefinedSearchReportsProgress) {
    TSlopeSearchInput in = HomogeneousSlope();
    in.Refined = true;
    std::vector<int> steps;
    in.Progress = [&](int percent) { steps.push_back(percent); };
    const TSlopeSearchResult r = RunSlopeSearch(in);
    EXPECT_GT(r.SearchCircleCount, RefinedSearchGridCircles);
    EXPECT_LE(r.SearchCircleCount, RefinedSearchCircleTotal);
    EXPECT_EQ(r.FailureSurfaces.size(), static_cast<std::size_t>(r.SearchCircleCount));
    // A step every 1 % of the most circles the search may try, rising, and
    // 100 % when it ends (the refinement may stop before its budget).
    const int stride = RefinedSearchCircleTotal / 100;
    ASSERT_GE(steps.size(), static_cast<std::size_t>(r.SearchCircleCount / stride));
    ASSERT_LE(steps.size(), 100u);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.front(), 1);
    EXPECT_EQ(steps.back(), 100);
    const double normal = RunSlopeSearch(HomogeneousSlope()).FailureSurfaces[0][0];
    EXPECT_NEAR(r.FailureSurfaces[0][0], normal, 0.05 * normal);
}

TEST(SlopeSearch, RefusedAndEmptyRuns) {
    TSlopeSearchInput in = HomogeneousSlope();
    in.LineCount = 0;
    EXPECT_FALSE(RunSlopeSearch(in).Ran);

    in = HomogeneousSlope();
    in.Lines[0].SLPoints = {{-30, -10}, {20, 0}, {0, -10}, {50, 0}};  // zigzag in X
    try {
        RunSlopeSearch(in);
        ADD_FAILURE();
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), SlopeXOrderMessage);
    }
    in = HomogeneousSlope();
    in.MinDepthGiven = true;
    in.MinDepth = -1;
    EXPECT_THROW(RunSlopeSearch(in), EProgramError);
}

TEST(SlopeSearch, MinimumDepthChoosesTheCircleShown) {
    TSlopeSearchInput in = HomogeneousSlope();
    in.MinDepthGiven = true;
    in.MinDepth = 3.0;
    const TSlopeSearchResult r = RunSlopeSearch(in);
    ASSERT_GE(r.ShownRow, 0);
    const TFailureSurfaceRow& row = r.FailureSurfaces[r.ShownRow];
    EXPECT_GE(row[3] - r.Lines[0].Rmin(row[1], row[2]), 3.0);
    for (int i = 0; i < r.ShownRow; ++i) {
        const TFailureSurfaceRow& earlier = r.FailureSurfaces[i];
        EXPECT_LT(earlier[3] - r.Lines[0].Rmin(earlier[1], earlier[2]), 3.0);
    }
}


// --- a cut with two faces -------------------------------------------------------------------

namespace {

// One layer of 18 kN/m^3, c' 5 kPa, phi' 30 deg, 60 m deep, SI, on the
// ground given; the drawing 90 m wide.
TSlopeSearchInput CutOnGround(std::initializer_list<tD2Point> points) {
    TSlopeSearchInput in = HomogeneousSlope();
    in.Lines[0].SLPoints.assign(points.begin(), points.end());
    in.Profile.Layers = {TLayer{}, ProfileLayer(0, 60, 18, 5, 30)};
    in.XRange = 90;
    in.YMin = -25;
    in.YMax = 5;
    return in;
}

TFailureSurfaceRow MirroredRow(TFailureSurfaceRow r) {
    r[1] = 0.0 - r[1];
    return r;
}

// Row k of the mirror image's list is row k of the section's list mirrored;
// only two neighbouring rows that are each other's mirror image with the
// same factor may stand the other way round.
int RowsNotMirrored(const tFSMatrix& a, const tFSMatrix& m) {
    int differing = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (m[k] == MirroredRow(a[k])) continue;
        if (k + 1 < a.size() && a[k][0] == a[k + 1][0] && m[k] == MirroredRow(a[k + 1]) &&
            m[k + 1] == MirroredRow(a[k])) {
            ++k;
            continue;
        }
        ++differing;
    }
    return differing;
}

// The lowest factor of safety of a plain grid of circles over the faces of
// the section: centres every 1 m over each face (X spans given) and 1 to 25
// m above the section's lowest point, radii every
// 0.5 m from 2 to 40 m, each judged sliding to the left and sliding to the
// right (a mass is driven one way only: the other gives no factor).
double BruteForceMinimum(const TSlopeSearchInput& in, std::initializer_list<std::pair<double, double>> faces) {
    TSlopeLineObj ground = in.Lines[0];
    ground.Reorder();
    TestSection section(1);
    section.Layers = in.Profile.Layers;
    section.Lines = {&ground};
    TTrialCircleContext context;
    context.Section = section.Section();
    context.WidthOnePercent = in.XRange / 100.0;
    const double y0 = ground.LowestY();
    double lowest = 1e300;
    for (int sense = 0; sense < 2; ++sense) {
        ground.bLeft = ground.bPositiveSlope = sense == 0;
        for (const auto& [x0, x1] : faces)
        for (double x = x0; x <= x1; x += 1.0)
            for (double y = y0 + 1; y <= y0 + 25; y += 1.0)
                for (double R = 2; R <= 40; R += 0.5) {
                    const double f = TrialCircleFactorOfSafety(context, {0, x, y, R}, ground, 0, 0, false, true);
                    if (f > 0.0 && f <= ListedFactorOfSafetyLimit) lowest = std::min(lowest, f);
                }
    }
    return lowest;
}

}  // namespace

TEST(SlopeSearch, BothFacesOfACutAreSearched) {
    struct Case {
        const char* name;
        TSlopeSearchInput in;
        bool symmetric;  // the section is its own mirror image
        std::pair<double, double> faces[2];  // the X spans of its faces
        bool againstBruteForce = true;
    };
    const Case cases[] = {
        // A plateau: a 1:1 face rising at the left, a 1:2 face falling at the right, both 10 m high.
        {"plateau", CutOnGround({{-30, -10}, {0, -10}, {10, 0}, {40, 0}, {45, -10}, {60, -10}}), false, {{0, 10}, {40, 45}}},
        // The same with the right end 1 mm higher: its chord rises.
        {"plateau, right end 1 mm higher",
         CutOnGround({{-30, -10}, {0, -10}, {10, 0}, {40, 0}, {45, -10}, {60, -9.999}}), false, {{0, 10}, {40, 45}}},
        // A channel 10 m deep with 1:2 faces 50 m apart, symmetric about X = 0.
        {"symmetric channel", CutOnGround({{-45, 0}, {-30, 0}, {-25, -10}, {25, -10}, {30, 0}, {45, 0}}), true,
         {{-30, -25}, {25, 30}}},
        // The same faces 10 m apart. The radii about a centre reach to the end
        // of the ground beyond the other face, and a circle that reaches past
        // the floor is judged on its crossings with the other face, so the
        // grid of radii over the face is coarse here: the search comes 5 %
        // above the plain grid, and only the mirror image is checked.
        {"narrow symmetric channel", CutOnGround({{-30, 0}, {-10, 0}, {-5, -10}, {5, -10}, {10, 0}, {30, 0}}), true,
         {{-10, -5}, {5, 10}}, false},
    };
    // The steep face of the plateau alone, on a ground that falls throughout
    // (searched on one face): the plateau's minimum is this face's.
    const TSlopeSearchResult steepAlone = RunSlopeSearch(CutOnGround({{10, 0}, {40, 0}, {45, -10}, {60, -10}}));
    ASSERT_GT(steepAlone.FailureSurfaceCount, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSlopeSearchResult a = RunSlopeSearch(c.in);
        const TSlopeSearchResult m = RunSlopeSearch(Mirrored(c.in));
        ASSERT_GT(a.FailureSurfaceCount, 0);
        // Both faces: twice the circles, and listed circles about centres over each side.
        EXPECT_GT(a.SearchCircleCount, 2 * NormalSearchGridCircles);
        EXPECT_LE(a.SearchCircleCount, 2 * NormalSearchCircleTotal);
        EXPECT_EQ(a.FailureSurfaces.size(), static_cast<std::size_t>(a.SearchCircleCount));
        const double middle = 0.5 * (c.in.Lines[0].SLPoints.front().X + c.in.Lines[0].SLPoints.back().X);
        int left = 0, right = 0;
        for (int i = 0; i < a.FailureSurfaceCount; ++i) (a.FailureSurfaces[i][1] < middle ? left : right)++;
        EXPECT_GT(left, 100);
        EXPECT_GT(right, 100);
        // The mirror image: the same minimum, the same list mirrored.
        EXPECT_EQ(m.FailureSurfaces[0][0], a.FailureSurfaces[0][0]);
        EXPECT_EQ(m.FailureSurfaceCount, a.FailureSurfaceCount);
        ASSERT_EQ(m.FailureSurfaces.size(), a.FailureSurfaces.size());
        EXPECT_EQ(RowsNotMirrored(a.FailureSurfaces, m.FailureSurfaces), 0);
        if (!c.symmetric) {
            EXPECT_EQ(m.FailureSurfaces[0], MirroredRow(a.FailureSurfaces[0]));
            EXPECT_EQ(m.CriticalCircle[1], 0.0 - a.CriticalCircle[1]);
        }
        EXPECT_EQ(m.YMin, a.YMin);
        // No circle of a plain grid written here is markedly lower.
        if (c.againstBruteForce) {
            const double brute = BruteForceMinimum(c.in, {c.faces[0], c.faces[1]});
            EXPECT_LE(a.FailureSurfaces[0][0], 1.01 * brute) << brute;
        }
        if (!c.symmetric) {
            // The steep face governs, as it does alone; its circle lies on the right.
            EXPECT_NEAR(a.FailureSurfaces[0][0], steepAlone.FailureSurfaces[0][0],
                        0.01 * steepAlone.FailureSurfaces[0][0]);
            EXPECT_GT(a.FailureSurfaces[0][1], 40.0);
        }
    }
}

TEST(SlopeFace, OnAGroundWithTwoFacesOnlyTheExaminedDirectionMakesTheFace) {
    // A plateau whose falling face (1:2) is steeper than its rising one (1:1),
    // and a gentle ridge (5 % up, 4 % down): the face examined with bLeft is
    // the rising one, without it the falling one.
    struct Case {
        std::initializer_list<tD2Point> points;
        bool rising;
        tD2Point toe, crest;
    };
    const Case cases[] = {
        {{{-30, -10}, {0, -10}, {10, 0}, {40, 0}, {45, -10}, {60, -10}}, true, {0, -10}, {10, 0}},
        {{{-30, -10}, {0, -10}, {10, 0}, {40, 0}, {45, -10}, {60, -10}}, false, {40, 0}, {45, -10}},
        {{{0, 0}, {20, 1}, {30, 1}, {55, 0}}, true, {0, 0}, {20, 1}},
        {{{0, 0}, {20, 1}, {30, 1}, {55, 0}}, false, {30, 1}, {55, 0}},
    };
    for (const Case& c : cases) {
        TSlopeLineObj ground = Line(c.points);
        ground.Reorder();
        ground.bLeft = c.rising;
        const TSlopeFace face = FindSlopeFace(ground);
        EXPECT_EQ(face.Toe, c.toe) << c.rising;
        EXPECT_EQ(face.Crest, c.crest) << c.rising;
    }
}

// --- the critical circle against a brute force, whatever the drawn extent ----------------

namespace {

// A cut in SI units on the ground given, one layer (or the layers given)
// reaching well below it; the drawing as wide as the ground.
TSlopeSearchInput CutSection(const std::vector<tD2Point>& points, double gamma, double c, double phi) {
    TSlopeSearchInput in = HomogeneousSlope();
    in.Lines[0].SLPoints = points;
    in.Profile.Layers = {TLayer{}, ProfileLayer(0, 80, gamma, c, phi)};
    double x0 = points.front().X, x1 = points.front().X, y0 = points.front().Y, y1 = points.front().Y;
    for (tD2Point p : points) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    in.XRange = x1 - x0;
    in.YMin = y0 - 5;
    in.YMax = y1 + 5;
    return in;
}

// The lowest factor of safety of the circles the rules accept, by a brute
// force of its own: centres on a coarse grid over the whole width of the
// drawing and from the lowest ground point to three heights of the ground
// above its highest point, radii from the circle touching the ground to the
// one reaching two heights of the ground below its lowest point (or down
// to DeepestY when given); then finer grids about the four lowest coarse
// circles (about different centres), twice. Each circle is judged sliding
// either way where the ground has faces both ways.
double BruteForceLowest(const TSlopeSearchInput& in, std::optional<double> DeepestY = std::nullopt) {
    TSlopeSearchResult drawn;
    drawn.Lines = in.Lines;
    for (TSlopeLineObj& l : drawn.Lines) l.Reorder();
    const TJudgedSection judged(in, drawn);
    const TSlopeLineObj& ground = judged.lines[0];
    bool rising = false, falling = false;
    for (int i = 0; i + 1 < ground.SLPointsCounter(); ++i) {
        rising = rising || ground.Slope(i) > 0.0;
        falling = falling || ground.Slope(i) < 0.0;
    }
    // The ground line and the section judged sliding each way searched.
    struct Sense {
        TSlopeLineObj line{0};
        TSlopeLineObjArray lines;
        TTrialCircleContext context;
    };
    std::vector<std::unique_ptr<Sense>> senses;
    for (bool left : {true, false}) {
        if (!(rising && falling) && left != ground.bPositiveSlope) continue;
        auto s = std::make_unique<Sense>();
        s->line = ground;
        s->line.bLeft = s->line.bPositiveSlope = left;
        s->lines = judged.pointers;
        s->lines[0] = &s->line;
        s->context.Section = judged.section;
        s->context.Section.Lines = &s->lines;
        s->context.Loads = &judged.loads;
        s->context.WidthOnePercent = in.XRange / 100.0;
        senses.push_back(std::move(s));
    }
    const tD2PolyLine& P = ground.SLPoints;
    double x0 = P.front().X, x1 = P.back().X, yLow = P.front().Y, yHigh = P.front().Y;
    for (tD2Point p : P) {
        yLow = std::min(yLow, p.Y);
        yHigh = std::max(yHigh, p.Y);
    }
    const double H = yHigh - yLow;
    const double deepest = DeepestY ? *DeepestY : yLow - 2.0 * H;
    auto fs = [&](double x, double y, double R) {
        double lowest = 1e300;
        for (const auto& s : senses) {
            const double f = TrialCircleFactorOfSafety(s->context, {0, x, y, R}, s->line, in.SeismicKv,
                                                       in.SeismicKh, in.SeismicIncluded, true);
            if (f > 0.0 && f <= ListedFactorOfSafetyLimit) lowest = std::min(lowest, f);
        }
        return lowest;
    };
    struct Trial {
        double f, x, y, R;
    };
    std::vector<Trial> trials;
    const int nx = 30, ny = 14, nr = 30;
    const double dx = (x1 - x0) / nx, dy = (yHigh + 3.0 * H - yLow) / ny;
    for (int i = 0; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            const double x = x0 + i * dx, y = yLow + j * dy;
            const double Rmin = ground.Rmin(x, y), Rmax = y - deepest;
            for (int k = 1; k <= nr; ++k) {
                const double R = Rmin + k * (Rmax - Rmin) / nr;
                trials.push_back({fs(x, y, R), x, y, R});
            }
        }
    std::sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) { return a.f < b.f; });
    std::vector<Trial> starts;
    for (const Trial& t : trials) {
        if (starts.size() >= 4 || t.f > ListedFactorOfSafetyLimit) break;
        bool apart = true;
        for (const Trial& s : starts) apart = apart && std::hypot(t.x - s.x, t.y - s.y) > 2.0 * dx;
        if (apart) starts.push_back(t);
    }
    double lowest = starts.empty() ? 1e300 : starts.front().f;
    for (Trial best : starts) {
        double sx = dx, sy = dy, sr = (best.y - deepest) / nr;
        for (int level = 0; level < 3; ++level) {
            const Trial around = best;
            for (int i = -4; i <= 4; ++i)
                for (int j = -4; j <= 4; ++j)
                    for (int k = -6; k <= 6; ++k) {
                        const double x = around.x + i * sx / 4, y = around.y + j * sy / 4, R = around.R + k * sr / 6;
                        const double f = fs(x, y, R);
                        if (f < best.f) best = {f, x, y, R};
                    }
            sx /= 4;
            sy /= 4;
            sr /= 6;
        }
        lowest = std::min(lowest, best.f);
    }
    return lowest;
}

struct TExtentCase {
    std::string family;  // sections of one family differ only in the level ground drawn
    TSlopeSearchInput in;
};

std::vector<TExtentCase> ExtentCases() {
    std::vector<TExtentCase> cases;
    // The steep face: 18 kN/m^3, c' 5 kPa, phi' 30 deg, floor drawn to x = end.
    for (double end : {80.0, 100.0, 150.0, 250.0})
        cases.push_back({"steep face", CutSection({{10, 0}, {40, 0}, {45, -10}, {end, -10}}, 18, 5, 30)});
    // The 2:1 cut, its toe floor and its crest drawn to different lengths.
    for (auto [start, end] : {std::pair{-10.0, 50.0}, {-30.0, 50.0}, {-100.0, 50.0}, {-30.0, 150.0}})
        cases.push_back({"2:1 cut", CutSection({{start, -10}, {0, -10}, {20, 0}, {end, 0}}, 18, 5, 30)});
    // A plateau with a face on each side.
    cases.push_back({"plateau", CutSection({{-30, -10}, {0, -10}, {10, 0}, {40, 0}, {45, -10}, {60, -10}}, 18, 5, 30)});
    // ACADS 1(a): a 2:1 slope 10 m high, c' 3 kPa, phi' 19.6 deg, 20 kN/m^3.
    cases.push_back({"ACADS 1(a)", CutSection({{0, 20}, {20, 20}, {40, 30}, {70, 30}}, 20, 3, 19.6)});
    // Two layers and a phreatic line.
    TSlopeSearchInput layered = CutSection({{-30, -10}, {0, -10}, {20, 0}, {50, 0}}, 18, 5, 30);
    layered.Profile.Layers = {TLayer{}, ProfileLayer(0, 3, 18, 5, 30), ProfileLayer(3, 60, 19, 15, 25)};
    layered.Profile.LayerCount = 2;
    layered.PhreaticPoints = {tD2Point{}, tD2Point{-30, -11}, tD2Point{5, -8}, tD2Point{50, -3}};
    layered.PhreaticPointCount = 3;
    cases.push_back({"two layers, phreatic line", layered});
    return cases;
}

}  // namespace

TEST(SlopeSearch, CriticalCircleAgainstABruteForceWhateverTheLevelGroundDrawn) {
    std::map<std::string, std::vector<double>> minimaOfFamily[2];
    for (const TExtentCase& c : ExtentCases()) {
        const double brute = BruteForceLowest(c.in);
        ASSERT_LT(brute, 1e300) << c.family;
        for (int refined = 0; refined < 2; ++refined) {
            TSlopeSearchInput in = c.in;
            in.Refined = refined == 1;
            const TSlopeSearchResult a = RunSlopeSearch(in);
            const TSlopeSearchResult m = RunSlopeSearch(Mirrored(in));
            SCOPED_TRACE(c.family + (refined ? ", refined" : ", normal") + ", ground to x = " +
                         std::to_string(c.in.Lines[0].SLPoints.front().X) + " .. " +
                         std::to_string(c.in.Lines[0].SLPoints.back().X));
            ASSERT_GT(a.FailureSurfaceCount, 0);
            // The mirror image lists the same circles, mirrored.
            ASSERT_EQ(m.FailureSurfaces.size(), a.FailureSurfaces.size());
            EXPECT_EQ(m.FailureSurfaces[0][0], a.FailureSurfaces[0][0]);
            EXPECT_EQ(RowsNotMirrored(a.FailureSurfaces, m.FailureSurfaces), 0);
            // Within 2 % (normal) or 1 % (refined) of the brute force, and
            // never markedly below it (the brute force tries the same rules).
            const double f = a.FailureSurfaces[0][0];
            EXPECT_LE(f, (refined ? 1.01 : 1.02) * brute) << brute;
            EXPECT_GE(f, 0.97 * brute) << brute;
            EXPECT_LE(a.SearchCircleCount, a.SearchCircleTotal);
            minimaOfFamily[refined][c.family].push_back(f);
            if (c.family == "ACADS 1(a)") {
                // Referee factor 1.00; simplified Bishop 0.98 to 0.99.
                EXPECT_GE(f, 0.98);
                EXPECT_LE(f, 0.99);
            }
        }
    }
    // The minimum hardly moves when level ground is added at either end.
    for (int refined = 0; refined < 2; ++refined)
        for (const auto& [family, minima] : minimaOfFamily[refined]) {
            const auto [lo, hi] = std::minmax_element(minima.begin(), minima.end());
            EXPECT_LT(*hi / *lo, 1.005) << family << (refined ? ", refined" : ", normal");
        }
}

TEST(TrialCircle, ACircleCuttingTheGroundFourTimesIsJudgedByItsDeepestArc) {
    // ACADS 1(a) (toe (20, 20), crest (40, 30)). The circle about (19, 50)
    // whose lowest point lies 1 mm below the toe floor cuts the ground four
    // times: a sliver 0.49 m long under the floor, holding the circle's
    // lowest point, and the main arc from the face just above the toe to the
    // crest, metres deep. It is judged by the main arc, as is the circle
    // 2 mm smaller, which passes 1 mm above the floor and cuts the ground
    // twice: their factors differ by little. The same in the mirror image.
    for (int mirror = 0; mirror < 2; ++mirror) {
        SCOPED_TRACE(mirror ? "mirrored" : "as drawn");
        const double s = mirror ? -1.0 : 1.0;
        TestSection section(1);
        section.SetLayers({{0, 80, 20, 3, 19.6}});
        const TSlopeLineObj& ground =
            mirror ? section.SetGround({{-70, 30}, {-40, 30}, {-20, 20}, {0, 20}})
                   : section.SetGround({{0, 20}, {20, 20}, {40, 30}, {70, 30}});
        TTrialCircleContext context;
        context.Section = section.Section();
        context.WidthOnePercent = 0.7;
        int count = 0;
        tD2Point first, second;
        CircleGroundIntersections({s * 19, 50}, ground, count, first, second, 30.001);
        ASSERT_EQ(count, 2);
        // The arc from the face near the toe to the crest.
        EXPECT_NEAR(std::min(first.Y, second.Y), 20.0, 0.1);
        EXPECT_NEAR(std::max(first.Y, second.Y), 30.0, 1e-9);
        const double dips = TrialCircleFactorOfSafety(context, {0, s * 19, 50, 30.001}, ground, 0, 0, false, true);
        const double misses = TrialCircleFactorOfSafety(context, {0, s * 19, 50, 29.999}, ground, 0, 0, false, true);
        ASSERT_LE(misses, ListedFactorOfSafetyLimit);
        EXPECT_NEAR(dips, misses, 0.002 * misses);
    }
}

TEST(SlopeSearch, ASearchBuildsItsTableInTheStorageOfTheTableItReplaces) {
    // Two searches committed as the page commits them: the third search is
    // built in the storage of the first one's table, which the second
    // replaced; the results are those of a search in fresh storage.
    const TSlopeSearchInput in = HomogeneousSlope();
    SetGlobalsToLoadValues();
    CommitSlopeSearch(RunSlopeSearch(in, TakeFailureSurfaceStorage()));
    const TFailureSurfaceRow* firstTable = FailureSurfaces.data();
    CommitSlopeSearch(RunSlopeSearch(in, TakeFailureSurfaceStorage()));
    EXPECT_NE(FailureSurfaces.data(), firstTable);
    tFSMatrix storage = TakeFailureSurfaceStorage();
    EXPECT_EQ(storage.data(), firstTable);
    EXPECT_TRUE(storage.empty());
    const TSlopeSearchResult reused = RunSlopeSearch(in, std::move(storage));
    EXPECT_EQ(reused.FailureSurfaces.data(), firstTable);
    EXPECT_EQ(reused.FailureSurfaces, RunSlopeSearch(in).FailureSurfaces);
    EXPECT_EQ(reused.FailureSurfaces, FailureSurfaces);
}

TEST(SlopeSearch, ACriticalCircleOnTheEdgeOfTheRadiiSearchedIsNamed) {
    // The 2:1 cut on a stiff crust 12 m thick over soft clay (phi 0): the
    // lowest circles reach as deep as the search lets them, into the clay.
    // On the clay 80 m deep they reach as far as the ground is drawn: the
    // lowest ends at the far end of the crest (x = 50). In a cut of the
    // same face in clay alone (phi 0) whose profile ends 25 m down, under
    // ground drawn 200 m either way, the deeper a circle the lower its
    // factor (as for every face of less than 53 deg in clay): the lowest
    // reaches the bottom of the profile. The homogeneous cut's circle lies
    // inside what was searched.
    TSlopeSearchInput soft = HomogeneousSlope();
    soft.Profile.Layers = {TLayer{}, ProfileLayer(0, 12, 18, 40, 35), ProfileLayer(12, 80, 17, 8, 0)};
    soft.Profile.LayerCount = 2;
    TSlopeSearchInput shallow = soft;
    shallow.Profile.Layers = {TLayer{}, ProfileLayer(0, 25, 17, 20, 0)};
    shallow.Profile.LayerCount = 1;
    shallow.Lines[0].SLPoints = {{-200, -10}, {0, -10}, {20, 0}, {220, 0}};
    shallow.XRange = 420;
    for (int mirror = 0; mirror < 2; ++mirror) {
        SCOPED_TRACE(mirror ? "mirrored" : "as drawn");
        const double s = mirror ? -1.0 : 1.0;
        {
            const TSlopeSearchResult r = RunSlopeSearch(mirror ? Mirrored(soft) : soft);
            ASSERT_GT(r.FailureSurfaceCount, 0);
            EXPECT_TRUE(r.CriticalOnRadiusEdge);
            EXPECT_EQ(CriticalCircleEdgeNotice(r), "The critical circle lies on the edge of the radii searched");
            // Its end on the crest lies within the refinement's first step
            // (1/20 of the face's length, 1.1 m) of the crest's end.
            int count = 0;
            tD2Point first, second;
            CircleGroundIntersections({r.FailureSurfaces[0][1], r.FailureSurfaces[0][2]}, r.Lines[0], count, first,
                                      second, r.FailureSurfaces[0][3]);
            ASSERT_EQ(count, 2);
            EXPECT_NEAR(std::max(s * first.X, s * second.X), 50.0, 1.1);
        }
        {
            const TSlopeSearchResult r = RunSlopeSearch(mirror ? Mirrored(shallow) : shallow);
            ASSERT_GT(r.FailureSurfaceCount, 0);
            EXPECT_EQ(CriticalCircleEdgeNotice(r), "The critical circle lies on the edge of the radii searched");
            // It reaches the bottom of the clay, 25 m down, to a hundredth of
            // a metre.
            EXPECT_NEAR(r.FailureSurfaces[0][2] - r.FailureSurfaces[0][3], -25.0, 0.01);
        }
    }
    const TSlopeSearchResult plain = RunSlopeSearch(HomogeneousSlope());
    EXPECT_EQ(CriticalCircleEdgeNotice(plain), "");
}

TEST(SlopeSearch, TheRadiiReachTheBottomOfTheSectionWhereTheCriticalCircleLies) {
    // A 2:1 cut 10 m high in clay (18 kN/m^3, c 40 kPa, phi 0) over a firm
    // layer (c 400 kPa) 20 m below the toe, the profile 50 m deep. The
    // lowest circle is tangent to the firm layer (its lowest point at
    // Y = -30): 1.258, by the brute force's own circles down to the bottom
    // of the section. Radii that stop one face height below the toe give
    // 1.309. Drawn both ways, with the ground drawn to two extents.
    std::map<double, double> bruteOfExtent;
    for (double extent : {1.0, 2.0}) {
        TSlopeSearchInput in = CutSection({{-40 * extent, -10}, {0, -10}, {20, 0}, {20 + 60 * extent, 0}}, 18, 40, 0);
        in.Profile.Layers = {TLayer{}, ProfileLayer(0, 30, 18, 40, 0), ProfileLayer(30, 50, 18, 400, 0)};
        in.Profile.LayerCount = 2;
        const double brute = BruteForceLowest(in, -50.0);
        EXPECT_NEAR(brute, 1.258, 0.006) << extent;
        for (int mirror = 0; mirror < 2; ++mirror)
            for (int refined = 0; refined < 2; ++refined) {
                SCOPED_TRACE(std::string(mirror ? "mirrored" : "as drawn") + (refined ? ", refined" : ", normal") +
                             ", extent " + std::to_string(extent));
                TSlopeSearchInput input = mirror ? Mirrored(in) : in;
                input.Refined = refined == 1;
                const TSlopeSearchResult r = RunSlopeSearch(input);
                ASSERT_GT(r.FailureSurfaceCount, 0);
                const double f = r.FailureSurfaces[0][0];
                EXPECT_LE(f, (refined ? 1.01 : 1.02) * brute) << brute;
                EXPECT_GE(f, 0.99 * brute) << brute;
                // Near tangent to the firm layer, inside what was searched.
                EXPECT_NEAR(r.FailureSurfaces[0][2] - r.FailureSurfaces[0][3], -30.0, 1.0);
                EXPECT_EQ(CriticalCircleEdgeNotice(r), "");
            }
    }
}

TEST(SlopeSearch, AFillOnSoftClayIsSearchedDownToTheFirmLayer) {
    // A 3:1 fill 8 m high (20 kN/m^3, c 10 kPa, phi 30 deg) on 16 m of soft
    // clay (16 kN/m^3, c 20 kPa, phi 0) over a firm layer (c 200 kPa) to
    // 30 m. The lowest circle passes just above the firm layer, inside what
    // was searched: no edge notice. Radii that stop one face height below
    // the toe list 0.833 on the edge of the radii; the brute force's own
    // circles down to the bottom of the section give about 0.74.
    auto embankment = [](double halfWidth) {
        TSlopeSearchInput in;
        in.Cut = false;
        in.FillSlopeOnLeft = true;
        TSlopeLineObj existing(1);
        for (tD2Point p : {tD2Point{-halfWidth, 0}, tD2Point{halfWidth, 0}}) existing.AddPoint(p);
        TSlopeLineObj fill(2);
        for (tD2Point p : {tD2Point{-halfWidth, 0}, tD2Point{-30, 0}, tD2Point{-6, 8}, tD2Point{6, 8}, tD2Point{30, 0},
                           tD2Point{halfWidth, 0}})
            fill.AddPoint(p);
        TSlopeLineObj envelope = fill;
        envelope.SLIndex = 0;
        in.Lines = {envelope, existing, fill};
        in.LineCount = 2;
        in.CurrentSlopeLine = 2;
        TFill material;
        material.TotalUnitWeight = 20;
        material.UnitWeight = 20;
        material.SaturatedUnitWeight = 21;
        material.cohesion = 10;
        material.FrictionAngle = 30;
        in.Fills = {TFill{}, material};
        in.Profile.Layers = {TLayer{}, ProfileLayer(0, 16, 16, 20, 0), ProfileLayer(16, 30, 19, 200, 0)};
        in.Profile.LayerCount = 2;
        in.Profile.UnitSystem = 1;
        in.XRange = 2 * halfWidth;
        in.YMin = -20;
        in.YMax = 10;
        in.MinDepthGiven = false;
        return in;
    };
    for (double halfWidth : {80.0, 120.0}) {
        const TSlopeSearchInput in = embankment(halfWidth);
        const double brute = BruteForceLowest(in, -30.0);
        EXPECT_GT(brute, 0.70) << halfWidth;
        EXPECT_LT(brute, 0.78) << halfWidth;
        for (int mirror = 0; mirror < 2; ++mirror)
            for (int refined = 0; refined < 2; ++refined) {
                SCOPED_TRACE(std::string(mirror ? "right face" : "left face") + (refined ? ", refined" : ", normal") +
                             ", half width " + std::to_string(halfWidth));
                TSlopeSearchInput input = mirror ? Mirrored(in) : in;
                input.Refined = refined == 1;
                const TSlopeSearchResult r = RunSlopeSearch(input);
                ASSERT_GT(r.FailureSurfaceCount, 0);
                const double f = r.FailureSurfaces[0][0];
                EXPECT_LE(f, (refined ? 1.01 : 1.02) * brute) << brute;
                EXPECT_GE(f, 0.99 * brute) << brute;
                const double bottom = r.FailureSurfaces[0][2] - r.FailureSurfaces[0][3];
                EXPECT_LT(bottom, -12.0);
                EXPECT_GT(bottom, -16.05);
                EXPECT_EQ(CriticalCircleEdgeNotice(r), "");
            }
    }
}

// A cut face under ponded water (SI): from (0, -20.4879) to (49.9979, 0), one
// layer of 21.001 kN/m^3, c' 0, phi' 17.453; the water line from (-20.488,
// -7.388) to (70.486, -6.968) stands up to 13 m over the toe and ends there
// in the air. With one unit weight of water, no tension in the bases and the
// pond held level beyond that end at the level drawn there (-7.388, 0.245 m
// below where the line meets the face), no circle is listed below what the
// seepage face above the pond allows: the infinite slope with the pore
// water at the ground, (1 - gammaW / (gamma cos^2 beta)) tan phi' / tan
// beta = 0.3487, nor above the dry infinite slope's tan phi' / tan beta =
// 0.767; before, the list began at 6.5e-6.
TEST(CriticalCircleSearch, APondedFaceListsNoCircleBelowWhatItsMassCanHave) {
    TSlopeSearchInput in;
    TSlopeLineObj ground(0);
    for (tD2Point p : {tD2Point{-30, -20.4879}, tD2Point{0, -20.4879}, tD2Point{49.9979, 0}, tD2Point{80, 0}})
        ground.AddPoint(p);
    in.Lines = {ground};
    in.LineCount = 1;
    TLayer layer;
    layer.StartDepth = 0;
    layer.EndDepth = 100;
    layer.Length = 100;
    layer.TotalUnitWeight = 21.001;
    layer.UnitWeight = 21.001;
    layer.FrictionAngle = 17.453;
    in.Profile.Layers = {TLayer{}, layer};
    in.Profile.LayerCount = 1;
    in.Profile.UnitSystem = 1;
    in.PhreaticPoints = {tD2Point{}, {-20.488, -7.388}, {70.486, -6.968}};
    in.PhreaticPointCount = 2;
    in.XRange = 110;
    in.YMin = -30;
    in.YMax = 5;
    in.MinDepthGiven = false;
    const TSlopeSearchResult r = RunSlopeSearch(in);
    ASSERT_GT(r.FailureSurfaceCount, 0);
    const double tanBeta = 20.4879 / 49.9979;
    const double infinite = std::tan(17.453 * std::numbers::pi / 180.0) / tanBeta;
    const double seeping = (1 - 9.81 * (1 + tanBeta * tanBeta) / 21.001) * infinite;
    EXPECT_NEAR(seeping, 0.3487, 0.0005);
    EXPECT_GT(r.FailureSurfaces[0][0], 0.99 * seeping);
    EXPECT_LT(r.FailureSurfaces[0][0], infinite);
}

TEST(TrialCircle, ACirclePassingNextToAVertexIsJudgedAlikeDrawnEitherWay) {
    // The 2:1 cut and its mirror image, drawn left to right; circles that
    // pass within 1e-4 m of the toe or the crest. The circle about
    // (3.32, 8.36) 3e-5 m inside the crest cuts the face 45 um from the
    // crest: walked from the left the crest's own flat, widened a little
    // past its end, also meets the circle there, and that point (with the
    // face's elevation, off the circle) made the mirrored arc start above
    // the ground: 10000 against 1.706.
    TestSection drawn(1), mirror(1);
    drawn.SetLayers({{0, 50, 18, 5, 30}});
    mirror.SetLayers({{0, 50, 18, 5, 30}});
    const TSlopeLineObj& a = drawn.SetGround({{-30, -10}, {0, -10}, {20, 0}, {50, 0}});
    const TSlopeLineObj& m = mirror.SetGround({{-50, 0}, {-20, 0}, {0, -10}, {30, -10}});
    TTrialCircleContext ca, cm;
    ca.Section = drawn.Section();
    cm.Section = mirror.Section();
    ca.WidthOnePercent = cm.WidthOnePercent = 0.8;
    const double crest = std::hypot(20 - 3.32, 0 - 8.36);
    EXPECT_NEAR(TrialCircleFactorOfSafety(ca, {0, 3.32, 8.36, crest - 3e-5}, a, 0, 0, false, true), 1.706, 0.001);
    EXPECT_NEAR(TrialCircleFactorOfSafety(cm, {0, -3.32, 8.36, crest - 3e-5}, m, 0, 0, false, true), 1.706, 0.001);
    int listed = 0;
    for (const tD2Point v : {tD2Point{0, -10}, tD2Point{20, 0}})
        for (double cx = -10; cx <= 25; cx += 1.37)
            for (double cy = 2; cy <= 30; cy += 1.53)
                for (double e : {-1e-4, -3e-5, -1e-6, 1e-6, 3e-5, 1e-4}) {
                    const double R = std::hypot(cx - v.X, cy - v.Y) + e;
                    const double fa = TrialCircleFactorOfSafety(ca, {0, cx, cy, R}, a, 0, 0, false, true);
                    const double fm = TrialCircleFactorOfSafety(cm, {0, -cx, cy, R}, m, 0, 0, false, true);
                    if (std::min(fa, fm) > ListedFactorOfSafetyLimit) continue;
                    ++listed;
                    // Both listed, and alike: where the circle cuts both
                    // segments at a vertex within the widening, the two
                    // crossings are one, taken on the segment walked first
                    // (the two differ by a few um, the factors by 1e-4 at most).
                    ASSERT_LE(std::max(fa, fm), ListedFactorOfSafetyLimit) << cx << " " << cy << " " << R;
                    ASSERT_NEAR(fm, fa, 1e-4 * fa) << cx << " " << cy << " " << R;
                }
    EXPECT_GT(listed, 300);
}

namespace {
// The homogeneous slope with its one layer cut into `count` layers of the
// same soil: the stress at every depth is the same sum, so every circle has
// the same factor whatever the number of layers.
TSlopeSearchInput HomogeneousSlopeInLayers(int count) {
    TSlopeSearchInput in = HomogeneousSlope();
    const TLayer soil = in.Profile.Layers[1];
    in.Profile.Layers.assign(1, TLayer{});
    for (int i = 1; i <= count; ++i) {
        const double top = soil.EndDepth * (i - 1) / count, bottom = soil.EndDepth * i / count;
        in.Profile.Layers.push_back(ProfileLayer(top, bottom, soil.TotalUnitWeight, soil.cohesion, soil.FrictionAngle));
    }
    in.Profile.LayerCount = count;
    return in;
}
}  // namespace

TEST(SlopeSearch, ManyLayersOfOneSoilGiveTheFactorsOfOneLayer) {
    const TSlopeSearchResult one = RunSlopeSearch(HomogeneousSlopeInLayers(1));
    ASSERT_TRUE(one.Ran);
    ASSERT_GT(one.FailureSurfaceCount, 10);
    // Beyond and within the count whose sums are held in place, and the
    // page's largest profile.
    for (const int count : {7, 64, 65, 200}) {
        SCOPED_TRACE(count);
        const TSlopeSearchResult many = RunSlopeSearch(HomogeneousSlopeInLayers(count));
        ASSERT_TRUE(many.Ran);
        ASSERT_GT(many.FailureSurfaceCount, 10);
        EXPECT_NEAR(many.FailureSurfaces[0][0], one.FailureSurfaces[0][0], 1e-9 * one.FailureSurfaces[0][0]);
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(many.FailureSurfaces[0][k], one.FailureSurfaces[0][k], 1e-6) << k;
    }
}
