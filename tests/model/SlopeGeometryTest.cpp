#include "model/SlopeGeometry.h"

#include "model/Globals.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

TSlopeLineObj Line(std::initializer_list<tD2Point> points, bool left = false, bool ground = false) {
    TSlopeLineObj line(7);
    for (const tD2Point& p : points) line.AddPoint(p);
    line.bLeft = left;
    line.bGround = ground;
    return line;
}

// Each test starts from the load-time state and leaves no slope objects behind.
class SlopeModelFixture : public ::testing::Test {
protected:
    void SetUp() override { SetGlobalsToLoadValues(); }
    void TearDown() override { SetGlobalsToLoadValues(); }

    // A fill-mode section: line 1 the existing ground y = 0 over -100..100,
    // line 2 the top of fill 1 (y = 5 over 0..50), line 3 the top of fill 2
    // (y = 10 over 10..40). Fill 1 weighs 120 (saturated 125), fill 2 100 (110).
    void BuildFillSection() {
        SlopeIsCut = false;
        SlopeIsFill = true;
        SlopeLineCount = 3;
        SlopeLines.assign(4, nullptr);
        for (int k = 0; k <= 3; ++k) SlopeLines[k] = new TSlopeLineObj(k);
        SlopeLines[1]->bGround = true;
        for (tD2Point p : {tD2Point{-100, 0}, tD2Point{100, 0}}) SlopeLines[1]->AddPoint(p);
        for (tD2Point p : {tD2Point{0, 5}, tD2Point{50, 5}}) SlopeLines[2]->AddPoint(p);
        for (tD2Point p : {tD2Point{10, 10}, tD2Point{40, 10}}) SlopeLines[3]->AddPoint(p);
        Fills.assign(3, TFill{});
        FillCount = 3;
        Fills[1].TotalUnitWeight = 120;
        Fills[1].SaturatedUnitWeight = 125;
        Fills[2].TotalUnitWeight = 100;
        Fills[2].SaturatedUnitWeight = 110;
    }
};

}  // namespace

// --- TSlopeLineObj: editing ---------------------------------------------------

TEST(SlopeLineEditing, InsertAndDeleteKeepTheCounter) {
    TSlopeLineObj line(3);
    EXPECT_EQ(line.SLIndex, 3);
    EXPECT_EQ(line.SLPointsCounter(), 0);
    EXPECT_FALSE(line.bPositiveSlope || line.bLeft || line.bGround);
    line.AddPoint({0, 0});
    line.AddPoint({2, 2});
    line.InsertPoint({1, 1}, 1);
    line.InsertPoint({3, 3}, 3);  // at the old count: appends
    line.InsertPoint({-1, -1}, 0);
    ASSERT_EQ(line.SLPointsCounter(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(line.SLPoints[i].X, i - 1.0);
    line.DeletePoint(0);
    line.DeletePoint(3);
    ASSERT_EQ(line.SLPointsCounter(), 3);
    EXPECT_EQ(line.SLPoints[0], (tD2Point{0, 0}));
    EXPECT_EQ(line.SLPoints[2], (tD2Point{2, 2}));
    EXPECT_THROW(line.InsertPoint({9, 9}, 4), EProgramError);
    EXPECT_THROW(line.DeletePoint(3), EProgramError);
    EXPECT_THROW(line.DeletePoint(-1), EProgramError);
}

// --- TSlopeLineObj: elevation -------------------------------------------------

TEST(SlopeLineElevation, InterpolatesTheSameWhicheverWayTheLineWasDrawn) {
    const TSlopeLineObj forward = Line({{0, 0}, {10, 10}, {20, 10}, {30, 4}});
    const TSlopeLineObj backward = Line({{30, 4}, {20, 10}, {10, 10}, {0, 0}});
    // Hand values: 5 -> 5; 15 -> 10; 25 -> 10 + 0.5 (4 - 10) = 7; the ends 0 and 4.
    struct Case { double x, y; };
    for (const Case c : {Case{0, 0}, Case{5, 5}, Case{10, 10}, Case{15, 10}, Case{25, 7}, Case{30, 4}, Case{2.5, 2.5}}) {
        EXPECT_DOUBLE_EQ(forward.yOfx(c.x), c.y) << c.x;
        EXPECT_DOUBLE_EQ(backward.yOfx(c.x), c.y) << c.x;
    }
}

TEST(SlopeLineElevation, OutsideTheSpan) {
    // Span 0..20: the widening is 1e-5 x 20 = 2e-4 at each end.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        TSlopeLineObj line = reversed ? Line({{20, 8}, {10, 3}, {0, 2}}) : Line({{0, 2}, {10, 3}, {20, 8}});
        EXPECT_DOUBLE_EQ(line.yOfx(20 + 1e-4), 8);  // within the widening: the end elevation
        EXPECT_DOUBLE_EQ(line.yOfx(-1e-4), 2);
        EXPECT_EQ(line.yOfx(20 + 1e-3), NoElevation);
        EXPECT_EQ(line.yOfx(-50), NoElevation);
        line.bGround = true;  // a ground line continues horizontally
        EXPECT_EQ(line.yOfx(21), 8);
        EXPECT_EQ(line.yOfx(-50), 2);
    }
}

TEST(SlopeLineElevation, LinesWithoutASegmentDoNoHarm) {
    TSlopeLineObj empty(0);
    EXPECT_EQ(empty.yOfx(1), NoElevation);
    TSlopeLineObj single = Line({{4, 6}});
    EXPECT_EQ(single.yOfx(4), 6);
    EXPECT_EQ(single.yOfx(5), NoElevation);
    single.bGround = true;
    EXPECT_EQ(single.yOfx(5), 6);
}

// --- TSlopeLineObj: slopes ------------------------------------------------------

TEST(SlopeLineSlopes, SegmentSlopes) {
    // Segments: up a vertical, down a vertical, flat, then the last vertex.
    const TSlopeLineObj line = Line({{0, 0}, {0, 5}, {0, 2}, {3, 2}, {5, 6}});
    EXPECT_EQ(line.Slope(0), 1e10);
    EXPECT_EQ(line.Slope(1), -1e10);
    EXPECT_EQ(line.Slope(2), 0.0);
    EXPECT_EQ(line.Slope(3), 2.0);  // (6 - 2) / (5 - 3)
    EXPECT_EQ(line.Slope(4), 0.0);  // the last vertex starts no segment
    EXPECT_EQ(line.Slope(9), 0.0);
    EXPECT_EQ(Line({{1, 1}, {1, 1}}).Slope(0), 0.0);  // vertical without height
}

TEST(SlopeLineSlopes, SlopeAtX) {
    const TSlopeLineObj line = Line({{0, 0}, {10, 10}, {20, 0}});
    EXPECT_EQ(line.Slopex(10), 1.0);   // shared by both segments: the first
    EXPECT_EQ(line.Slopex(15), -1.0);
    EXPECT_EQ(line.Slopex(25), 1e50);
    EXPECT_EQ(Line({{20, 0}, {0, 10}}).Slopex(10), 1e50);  // decreasing X never qualifies
}

TEST(SlopeLineSlopes, SteepestSegments) {
    const TSlopeLineObj equal = Line({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(equal.IndexOfFirstSteepestSlope(), 0);
    EXPECT_EQ(equal.IndexOfLastSteepestSlope(), 2);
    const TSlopeLineObj firstAlone = Line({{0, 0}, {1, 5}, {2, 6}, {3, 7}});
    EXPECT_EQ(firstAlone.IndexOfFirstSteepestSlope(), 0);
    EXPECT_EQ(firstAlone.IndexOfLastSteepestSlope(), 0);
    // Slopes 1, 3, 1, -3: the maxima of |slope| are segments 1 and 3.
    const TSlopeLineObj twoMaxima = Line({{0, 0}, {1, 1}, {2, 4}, {3, 5}, {4, 2}});
    EXPECT_EQ(twoMaxima.IndexOfFirstSteepestSlope(), 1);
    EXPECT_EQ(twoMaxima.IndexOfLastSteepestSlope(), 3);
}

TEST(SlopeLineSlopes, SegmentsSteeperThan) {
    // Slopes 1, 3, 1, -2.
    TSlopeLineObj line = Line({{0, 0}, {1, 1}, {2, 4}, {3, 5}, {4, 3}}, /*left=*/true);
    EXPECT_EQ(line.IndexOfFirstSlopeSteeperThan(2), 1);
    EXPECT_EQ(line.IndexOfLastSlopeSteeperThan(2), 1);
    EXPECT_EQ(line.IndexOfFirstSlopeSteeperThan(1), 0);
    EXPECT_EQ(line.IndexOfLastSlopeSteeperThan(1), 2);
    EXPECT_EQ(line.IndexOfFirstSlopeSteeperThan(5), -1);
    EXPECT_EQ(line.IndexOfLastSlopeSteeperThan(5), -1);
    line.bLeft = false;  // falling segments: minus the slope, -1, -3, -1, 2
    EXPECT_EQ(line.IndexOfFirstSlopeSteeperThan(2), 3);
    EXPECT_EQ(line.IndexOfLastSlopeSteeperThan(2), 3);
    EXPECT_EQ(line.IndexOfFirstSlopeSteeperThan(3), -1);
    // A threshold of 0 on a rising line reaches the last vertex, whose slope is 0.
    const TSlopeLineObj rising = Line({{0, 0}, {1, 1}});
    EXPECT_EQ(rising.IndexOfFirstSlopeSteeperThan(0), 1);
    EXPECT_EQ(rising.IndexOfLastSlopeSteeperThan(0), -1);
}

// --- TSlopeLineObj: Reorder ------------------------------------------------------

TEST(SlopeLineReorder, ReversesALineDrawnRightToLeft) {
    struct Case { std::vector<tD2Point> drawn; bool positive; };
    const Case cases[] = {
        {{{20, 0}, {10, 5}, {0, 10}}, false},  // falls to the right once reversed
        {{{10, 5}, {0, 0}}, true},
        {{{0, 0}, {10, 5}}, true},
        {{{0, 5}, {10, 0}}, false},
    };
    for (const Case& c : cases) {
        TSlopeLineObj line(1);
        for (tD2Point p : c.drawn) line.AddPoint(p);
        line.bLeft = true;
        line.Reorder();
        EXPECT_TRUE(line.XIncreases());
        EXPECT_EQ(line.SLPoints.front().X, 0);
        EXPECT_EQ(line.bPositiveSlope, c.positive);
        EXPECT_TRUE(line.bLeft);  // untouched
    }
}

TEST(SlopeLineReorder, LinesStartingWithAVerticalSegmentEndWithXIncreasing) {
    // Drawn both ways round, a line whose first (or last) segment is vertical
    // comes out as (0,0), (1e-6,5), (10,5).
    for (std::initializer_list<tD2Point> drawn : {std::initializer_list<tD2Point>{{0, 0}, {0, 5}, {10, 5}},
                                                  std::initializer_list<tD2Point>{{10, 5}, {0, 5}, {0, 0}}}) {
        TSlopeLineObj line = Line(drawn);
        line.Reorder();
        ASSERT_EQ(line.SLPointsCounter(), 3);
        EXPECT_EQ(line.SLPoints[0], (tD2Point{0, 0}));
        EXPECT_NEAR(line.SLPoints[1].X, 0.0, 1e-5);
        EXPECT_EQ(line.SLPoints[1].Y, 5.0);
        EXPECT_EQ(line.SLPoints[2], (tD2Point{10, 5}));
        for (int i = 0; i + 1 < line.SLPointsCounter(); ++i) EXPECT_GT(line.SLPoints[i + 1].X, line.SLPoints[i].X);
        EXPECT_TRUE(line.bPositiveSlope);
    }
    // Two vertical segments in a row are moved apart one after the other.
    TSlopeLineObj cliff = Line({{10, 10}, {0, 10}, {0, 5}, {0, 0}});
    cliff.Reorder();
    for (int i = 0; i + 1 < cliff.SLPointsCounter(); ++i) EXPECT_GT(cliff.SLPoints[i + 1].X, cliff.SLPoints[i].X);
    EXPECT_EQ(cliff.SLPoints.back(), (tD2Point{10, 10}));
}

TEST(SlopeLineReorder, SeparatesVerticesThatShareTheirX) {
    TSlopeLineObj line = Line({{0, 0}, {5, 0}, {5, 5}, {10, 5}});
    line.Reorder();
    ASSERT_EQ(line.SLPointsCounter(), 4);
    EXPECT_GT(line.SLPoints[2].X, 5.0);
    EXPECT_NEAR(line.SLPoints[2].X, 5.0, 1e-5);  // the drawn shape is kept
    EXPECT_EQ(line.SLPoints[2].Y, 5.0);
    EXPECT_GT(line.Slope(1), 1e5);  // a steep segment with a finite slope
    EXPECT_LT(line.Slope(1), 1e10);
    EXPECT_TRUE(line.bPositiveSlope);
    EXPECT_THROW(Line({{0, 0}, {5, 5}, {0, 1}}).Reorder(), EProgramError);  // ends where it started
}

// --- TSlopeLineObj: averages and trial circles ---------------------------------------

TEST(SlopeLineAverages, AverageSlopeWeightsSteepSegments) {
    // Rising segments of slopes 1 and 3, each 10 long: (10 + 90) / (10 + 30) = 2.5.
    TSlopeLineObj line = Line({{0, 0}, {10, 10}, {20, 10}, {30, 40}}, /*left=*/true);
    EXPECT_DOUBLE_EQ(line.AverageSlope(), 2.5);
    line.bLeft = false;  // no falling segment: the chord slope 40 / 30
    EXPECT_DOUBLE_EQ(line.AverageSlope(), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(Line({{0, 10}, {10, 0}, {20, 0}, {25, -10}}).AverageSlope(),
                     (10 * 1.0 + 5 * 4.0) / (10 * -1.0 + 5 * -2.0));  // slopes -1 and -2
    EXPECT_EQ(Line({{0, 10}, {10, 12}, {0, 0}}).AverageSlope(), 1000.0);  // no wanted sign, chord vertical
}

TEST(SlopeLineAverages, MidHeightCrossing) {
    // Span 500, so each step is 1: the crossing of y = 50 on y = x / 5 is at
    // x = 250, first reached by the step [249, 250] (product exactly 0).
    TSlopeLineObj line = Line({{0, 0}, {500, 100}}, /*left=*/true);
    EXPECT_EQ(line.XofAverageY(), 249.0);
    // From the right end a line without ground continuation has no elevation
    // just beyond its last vertex, so the first step already changes sign.
    line.bLeft = false;
    EXPECT_EQ(line.XofAverageY(), 500.0);
    line.bGround = true;  // now the search walks left to the crossing
    EXPECT_EQ(line.XofAverageY(), 250.0);
}

TEST(SlopeLineAverages, FirstTrialCentre) {
    // xo = 249, yo = 49.8, s = 0.2 (one rising segment), Yc = 1.2 x 100 = 120,
    // m = -1 / 0.2001, d = (120 - 49.8) / m = -14.04702,
    // Xc = 249 + d + 0.2 |d| = 237.762384.
    const TSlopeLineObj line = Line({{0, 0}, {500, 100}}, /*left=*/true);
    const tD2Point c = line.CenterOfFirstTrialCircle();
    EXPECT_NEAR(c.X, 237.762384, 1e-9);
    EXPECT_DOUBLE_EQ(c.Y, 120.0);
}

TEST(SlopeLineAverages, HighestAndLowest) {
    const TSlopeLineObj line = Line({{0, 3}, {1, -2}, {2, 9}, {3, 4}});
    EXPECT_EQ(line.HighestY(), 9);
    EXPECT_EQ(line.LowestY(), -2);
    EXPECT_THROW(Line({{0, 3}}).HighestY(), EProgramError);
}

TEST(SlopeLineCircles, RminIsTheSmallestDistanceToTheLine) {
    struct Case { std::vector<tD2Point> points; tD2Point centre; double rmin; };
    const Case cases[] = {
        {{{0, 0}, {10, 0}}, {5, 5}, 5.0},                        // foot (5, 0)
        {{{0, 0}, {10, 0}}, {15, 5}, std::sqrt(50.0)},           // no foot: nearest vertex (10, 0)
        {{{0, 0}, {10, 10}}, {0, 10}, 10 / std::sqrt(2.0)},      // foot (5, 5)
        // Segment 1 (y = 20 - x) has the first foot, (18, 2), 14 / sqrt 2 =
        // 9.8995 from the centre; segment 2 (y = 0) passes 9 from it.
        {{{0, 10}, {10, 10}, {20, 0}, {30, 0}}, {25, 9}, 9.0},
        // A cut: toe flat, face rising 1 in 2, crest flat. The first foot is
        // on the toe flat, (29.5, -10), 29.5 away; the face (30, -10) +
        // t (20, 10) has its foot at t = (-0.5 x 20 + 29.5 x 10) / 500 = 0.57,
        // (41.4, -4.3), sqrt(11.9^2 + 23.8^2) = sqrt(708.05) = 26.61 away.
        {{{20, -10}, {30, -10}, {50, 0}, {70, 0}}, {29.5, 19.5}, std::sqrt(708.05)},
        // Nearest at a vertex between two segments whose feet miss them.
        {{{0, 0}, {10, 10}, {20, 0}}, {10, 20}, 10.0},
    };
    for (const Case& c : cases) {
        TSlopeLineObj line(1);
        for (tD2Point p : c.points) line.AddPoint(p);
        // The smallest distance found by sampling every segment finely.
        double sampled = 1e300;
        for (std::size_t i = 0; i + 1 < c.points.size(); ++i)
            for (int k = 0; k <= 100000; ++k) {
                const double t = k / 100000.0;
                const tD2Point p{c.points[i].X + t * (c.points[i + 1].X - c.points[i].X),
                                 c.points[i].Y + t * (c.points[i + 1].Y - c.points[i].Y)};
                sampled = std::min(sampled, std::hypot(p.X - c.centre.X, p.Y - c.centre.Y));
            }
        EXPECT_NEAR(line.Rmin(c.centre.X, c.centre.Y), c.rmin, 1e-12);
        EXPECT_NEAR(line.Rmin(c.centre.X, c.centre.Y), sampled, 1e-3);
    }
}

TEST(SlopeLineCircles, MaxDistanceFromEndsLengthensTheFarEnd) {
    // Rising line (chord slope 1): the result is the distance to vertex 0,
    // sqrt(2^2 + 10^2) = 10.198; vertex 1 moves right in steps of 0.1 until
    // it is that far from (2, 10): X - 2 >= 10.198, so X = 12.2 after 22 moves.
    TSlopeLineObj rising = Line({{0, 0}, {10, 10}});
    EXPECT_DOUBLE_EQ(rising.MaxDistanceFromEnds({2, 10}, false), std::sqrt(104.0));
    EXPECT_EQ(rising.SLPoints[1].X, 10.0);
    EXPECT_DOUBLE_EQ(rising.MaxDistanceFromEnds({2, 10}, true), std::sqrt(104.0));
    EXPECT_NEAR(rising.SLPoints[1].X, 12.2, 1e-9);
    EXPECT_EQ(rising.SLPoints[1].Y, 10.0);

    // Falling line: the distance to the last vertex; vertex 0 moves left to -2.2.
    TSlopeLineObj falling = Line({{0, 10}, {10, 0}});
    EXPECT_DOUBLE_EQ(falling.MaxDistanceFromEnds({8, 10}, true), std::sqrt(104.0));
    EXPECT_NEAR(falling.SLPoints[0].X, -2.2, 1e-9);

    // Both ends equally far: nothing moves.
    TSlopeLineObj even = Line({{0, 0}, {10, 10}});
    EXPECT_DOUBLE_EQ(even.MaxDistanceFromEnds({0, 10}, true), 10.0);
    EXPECT_EQ(even.SLPoints[1].X, 10.0);
}

TEST(SlopeLineCircles, ClosestVertexAndSegment) {
    const TSlopeLineObj line = Line({{0, 0}, {10, 0}, {20, 0}});
    double d = 0;
    EXPECT_EQ(line.ClosestSLPoint({9, 1}, d), 1);
    EXPECT_DOUBLE_EQ(d, std::sqrt(2.0));
    EXPECT_EQ(line.ClosestSLPoint({5, 0}, d), 0);  // a tie: the first
    EXPECT_DOUBLE_EQ(d, 5.0);
    // From (12, 1): segment 0 has mean (sqrt 145 + sqrt 5) / 2, segment 1 (sqrt 5 + sqrt 65) / 2.
    EXPECT_EQ(line.ClosestSLLine({12, 1}, d), 1);
    EXPECT_DOUBLE_EQ(d, (std::sqrt(5.0) + std::sqrt(65.0)) / 2);
    EXPECT_EQ(line.ClosestSLLine({10, 0}, d), 0);  // a tie: the first
    EXPECT_DOUBLE_EQ(d, 5.0);

    TSlopeLineObj empty(0);
    EXPECT_EQ(empty.ClosestSLPoint({1, 1}, d), 0);
    EXPECT_EQ(d, 1e50);
    const TSlopeLineObj single = Line({{3, 4}});
    EXPECT_EQ(single.ClosestSLLine({0, 0}, d), 0);
    EXPECT_EQ(d, 1e50);
    EXPECT_EQ(single.ClosestSLPoint({0, 0}, d), 0);
    EXPECT_EQ(d, 5.0);
}

// --- TFailureSurface ----------------------------------------------------------------

TEST(FailureSurface, ArcRunsBelowTheCentreFromLeftToRight) {
    // Centre (0, 10), radius 10: p1 at angle pi, p2 at angle 0; the arc runs
    // counter-clockwise through 3 pi / 2, the bottom point (0, 0), at i = 25.
    const TFailureSurface fs({0, 10}, {-10, 10}, {10, 10}, TFailureSurfaceShape::fsCircle, 10, 99, 50);
    ASSERT_EQ(fs.FSPoints.size(), 51u);
    EXPECT_EQ(fs.FSPointsCounter, 50);
    EXPECT_EQ(fs.Radius, 10);
    EXPECT_EQ(fs.StartRadius, 0);
    EXPECT_EQ(fs.EndRadius, 0);
    EXPECT_EQ(fs.pCenter, (tD2Point{0, 10}));
    EXPECT_EQ(fs.pStart, (tD2Point{-10, 10}));
    EXPECT_EQ(fs.pEnd, (tD2Point{10, 10}));
    EXPECT_NEAR(fs.FSPoints[0].X, -10, 1e-12);
    EXPECT_NEAR(fs.FSPoints[25].X, 0, 1e-12);
    EXPECT_NEAR(fs.FSPoints[25].Y, 0, 1e-12);
    EXPECT_NEAR(fs.FSPoints[50].X, 10, 1e-12);
    EXPECT_NEAR(fs.FSPoints[50].Y, 10, 1e-12);
    for (const tD2Point& p : fs.FSPoints) EXPECT_NEAR(std::hypot(p.X, p.Y - 10), 10, 1e-12);
    EXPECT_NEAR(fs.LowestY(), 0, 1e-12);
    EXPECT_NEAR(fs.HighestY(), 10, 1e-12);

    const TSlopeLineObj flat = Line({{-20, 10}, {20, 10}});
    EXPECT_TRUE(fs.BelowSlope(flat));
    EXPECT_FALSE(fs.BelowSlope(Line({{-20, 5}, {20, 5}})));
}

TEST(FailureSurface, EqualEndsGiveAFullCircle) {
    // Start and end at angle 0 about (0, 10): steps of 2 pi / 4.
    const TFailureSurface fs({0, 10}, {10, 10}, {10, 10}, TFailureSurfaceShape::fsCircle, 10, 0, 4);
    const tD2Point expected[] = {{10, 10}, {0, 20}, {-10, 10}, {0, 0}, {10, 10}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(fs.FSPoints[i].X, expected[i].X, 1e-12) << i;
        EXPECT_NEAR(fs.FSPoints[i].Y, expected[i].Y, 1e-12) << i;
    }
}

TEST(FailureSurface, QueriesLeaveOutTheLastPoint) {
    // Quarter arc from the bottom (0, 0) to the right (10, 10) about (0, 10):
    // the last point is the highest, and is not looked at.
    const TFailureSurface fs({0, 10}, {0, 0}, {10, 10}, TFailureSurfaceShape::fsCircle, 10, 0, 2);
    EXPECT_NEAR(fs.HighestY(), 10 - 10 * std::cos(kPi / 4), 1e-12);
    EXPECT_TRUE(fs.BelowSlope(Line({{-20, 8}, {20, 8}})));
}

TEST(FailureSurface, OtherShapesKeepNoRadiusAndNoSegmentsIsAnError) {
    const TFailureSurface fs({0, 0}, {1, 0}, {0, 1}, TFailureSurfaceShape::fsSpiral, 1, 0, 3);
    EXPECT_EQ(fs.Radius, 0.0);
    EXPECT_NEAR(std::hypot(fs.FSPoints[1].X, fs.FSPoints[1].Y), 1.0, 1e-12);
    EXPECT_THROW(TFailureSurface({0, 0}, {1, 0}, {0, 1}, TFailureSurfaceShape::fsCircle, 1, 0, 0), EProgramError);
}

// --- TSlopeSurfaceLoad ----------------------------------------------------------------

TEST(SlopeSurfaceLoad, PointsGoLeftToRightAndIntensitiesKeepTheirOrder) {
    const TSlopeSurfaceLoad load(10, 20, 0, TSlopeLoadOrientation::sloVerticalD, {10, 1}, {0, 2});
    EXPECT_EQ(load.pStart, (tD2Point{0, 2}));
    EXPECT_EQ(load.pEnd, (tD2Point{10, 1}));
    EXPECT_EQ(load.qStart, 10);
    EXPECT_EQ(load.qEnd, 20);
    EXPECT_TRUE(load.bDefined);
    // 10 at the left end, 20 at the right, 12.5 a quarter of the way.
    EXPECT_DOUBLE_EQ(load.qYatPoint({0, 0}), 10);
    EXPECT_DOUBLE_EQ(load.qYatPoint({2.5, 0}), 12.5);
    EXPECT_DOUBLE_EQ(load.qYatPoint({10, 0}), 20);
}

TEST(SlopeSurfaceLoad, ComponentsByOrientation) {
    // A load rising from 0 to 10 over 0..10, read at its middle: q = 5.
    struct Case { TSlopeLoadOrientation o; double angle; double expectedAngle; double qx, qy; };
    const double c30 = std::cos(kPi / 6);
    const Case cases[] = {
        {TSlopeLoadOrientation::sloVerticalD, 1.0, 0.0, 0.0, 5.0},
        {TSlopeLoadOrientation::sloVerticalU, 1.0, kPi, 0.0, -5.0},
        {TSlopeLoadOrientation::sloHorizontalR, 1.0, kPi / 2, 5.0, 0.0},
        {TSlopeLoadOrientation::sloHorizontalL, 1.0, 3 * kPi / 2, -5.0, 0.0},
        {TSlopeLoadOrientation::sloNormal, kPi / 6, kPi / 6, 2.5, 5 * c30},
        {TSlopeLoadOrientation::sloAngle, kPi / 6, kPi / 6, 2.5, 5 * c30},
    };
    for (const Case& c : cases) {
        const TSlopeSurfaceLoad load(0, 10, c.angle, c.o, {0, 0}, {10, 0});
        EXPECT_EQ(load.OrientationAngle, c.expectedAngle);
        EXPECT_NEAR(load.qXatPoint({5, 0}), c.qx, 1e-12);
        EXPECT_NEAR(load.qYatPoint({5, 0}), c.qy, 1e-12);
    }
    // Horizontal loads have an exact zero vertical part.
    const TSlopeSurfaceLoad horizontal(8, 8, 0, TSlopeLoadOrientation::sloHorizontalR, {0, 0}, {10, 0});
    EXPECT_EQ(horizontal.qYatPoint({3, 0}), 0.0);
    EXPECT_DOUBLE_EQ(horizontal.qXatPoint({3, 0}), 8.0);
}

TEST(SlopeSurfaceLoad, UniformLoadOutsideAndVerticalStrips) {
    const TSlopeSurfaceLoad uniform(5, 5, 0, TSlopeLoadOrientation::sloVerticalD, {0, 0}, {10, 3});
    for (double x : {0.0, 3.0, 7.0, 10.0}) EXPECT_DOUBLE_EQ(uniform.qYatPoint({x, 0}), 5.0);
    EXPECT_EQ(uniform.qYatPoint({10.01, 0}), 0.0);
    EXPECT_EQ(uniform.qYatPoint({-1, 0}), 0.0);

    // A vertical strip is measured along Y.
    const TSlopeSurfaceLoad vertical(0, 10, 0, TSlopeLoadOrientation::sloHorizontalR, {5, 0}, {5, 10});
    EXPECT_DOUBLE_EQ(vertical.qXatPoint({5, 4}), 4.0);
    EXPECT_EQ(vertical.qXatPoint({5, 11}), 0.0);
    // A strip of no length carries its start intensity at its point, never a NaN.
    const TSlopeSurfaceLoad point(7, 9, 0, TSlopeLoadOrientation::sloVerticalD, {5, 5}, {5, 5});
    EXPECT_EQ(point.qYatPoint({5, 5}), 7.0);
}

TEST(SlopeSurfaceLoad, LoadsAtAPointTakeTheFirstLoadOnly) {
    TSlopeSurfaceLoadList loads;
    EXPECT_EQ(SurfaceLoadsAtPoint(loads, {5, 0}), (tD2Point{0, 0}));
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(5, 5, 0, TSlopeLoadOrientation::sloVerticalD, tD2Point{0, 0},
                                                        tD2Point{10, 0}));
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(7, 7, 0, TSlopeLoadOrientation::sloHorizontalR,
                                                        tD2Point{5, 0}, tD2Point{15, 0}));
    EXPECT_EQ(SurfaceLoadsAtPoint(loads, {7, 0}), (tD2Point{0, 5}));   // both cover 7: the first only
    EXPECT_EQ(SurfaceLoadsAtPoint(loads, {12, 0}), (tD2Point{7, 0}));
    EXPECT_EQ(SurfaceLoadsAtPoint(loads, {20, 0}), (tD2Point{0, 0}));
}

// --- Queries on the section --------------------------------------------------------------

TEST_F(SlopeModelFixture, FillIndexAtPoint) {
    BuildFillSection();
    struct Case { tD2Point p; int fill; };
    for (const Case c : {Case{{20, 2}, 1}, Case{{20, 5}, 1}, Case{{20, 7}, 2}, Case{{20, 12}, 2}, Case{{5, 7}, 2}})
        EXPECT_EQ(FillIndexAtPoint(c.p), c.fill) << c.p.X << " " << c.p.Y;
    SlopeLineCount = 1;
    EXPECT_THROW(FillIndexAtPoint({0, 0}), EProgramError);
}

TEST_F(SlopeModelFixture, VerticalSectionSortsTheCrossingsAbove) {
    BuildFillSection();
    tD2PointAndFillArray section(5, tD2PointAndFill{{-7, -7}, -7});
    int count = -1;
    VerticalSectionThroughSlope({20, -1}, section, SlopeLines, count, SlopeLineCount);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(section[0], (tD2PointAndFill{{20, 0}, 1}));
    EXPECT_EQ(section[1], (tD2PointAndFill{{20, 5}, 2}));
    EXPECT_EQ(section[2], (tD2PointAndFill{{20, 10}, 3}));
    ASSERT_EQ(section.size(), 5u);  // not shrunk
    EXPECT_EQ(section[3], (tD2PointAndFill{{-7, -7}, -7}));

    // Only crossings strictly above; lines listed high before low come out sorted.
    std::swap(SlopeLines[2], SlopeLines[3]);
    tD2PointAndFillArray grown;
    VerticalSectionThroughSlope({20, 0}, grown, SlopeLines, count, SlopeLineCount);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(grown.size(), 2u);
    EXPECT_EQ(grown[0], (tD2PointAndFill{{20, 5}, 3}));
    EXPECT_EQ(grown[1], (tD2PointAndFill{{20, 10}, 2}));
    // A line without elevation at that X never counts.
    VerticalSectionThroughSlope({45, 0}, grown, SlopeLines, count, SlopeLineCount);
    EXPECT_EQ(count, 1);
}

TEST_F(SlopeModelFixture, VerticalStressInTheFills) {
    BuildFillSection();
    // Above every line: no weight.
    EXPECT_EQ(VerticalStressInSlope({20, 12}), 0.0);
    // At y = 2 in fill 1: 3 ft of fill 1 (120) and 5 ft of fill 2 (100) = 860.
    EXPECT_DOUBLE_EQ(VerticalStressInSlope({20, 2}), 3 * 120.0 + 5 * 100.0);
    // On the existing ground: the whole fill column, 5 x 120 + 5 x 100 = 1100.
    EXPECT_DOUBLE_EQ(VerticalStressInSlope({20, 0}), 1100.0);

    // Water at y = 8: the interval 2..5 lies below it (saturated, 125); the
    // interval 5..10 is cut by it and takes its total weight whole.
    PhreaticPoints = {{0, 0}, {-100, 8}, {100, 8}};
    PhreaticPointCount = 2;
    RebuildPhreaticSpline();
    EXPECT_DOUBLE_EQ(VerticalStressInSlope({20, 2}), 3 * 125.0 + 5 * 100.0);
    // On the existing ground the column counts the same way: 0..5 under the
    // water (125), 5..10 cut by it (100): 5 x 125 + 5 x 100 = 1125.
    EXPECT_DOUBLE_EQ(VerticalStressInSlope({20, 0}), 5 * 125.0 + 5 * 100.0);
}

TEST_F(SlopeModelFixture, VerticalStressBelowTheExistingGround) {
    BuildFillSection();
    // One layer, 0..20 ft, total unit weight 110: 4 ft below the ground add 440.
    Layers.assign(2, TLayer{});
    LayerCount = 1;
    Layers[1].StartDepth = 0;
    Layers[1].EndDepth = 20;
    Layers[1].Length = 20;
    Layers[1].UnitWeight = 110;
    Layers[1].TotalUnitWeight = 110;
    EXPECT_DOUBLE_EQ(VerticalStressInSlope({20, -4}), 4 * 110.0 + 1100.0);
    EXPECT_DOUBLE_EQ(VerticalStressInSlope({60, -4}), 4 * 110.0);  // no fill above
}

TEST_F(SlopeModelFixture, GroundSurfaceIsTheUpperEnvelope) {
    SlopeIsFill = true;
    SlopeIsCut = false;
    SlopeLineCount = 2;
    SlopeLines = {nullptr, new TSlopeLineObj(1), new TSlopeLineObj(2)};
    for (tD2Point p : {tD2Point{0, 0}, tD2Point{10, 0}, tD2Point{20, 0}}) SlopeLines[1]->AddPoint(p);
    for (tD2Point p : {tD2Point{5, 0}, tD2Point{10, 5}, tD2Point{15, 0}}) SlopeLines[2]->AddPoint(p);
    SlopeLines[1]->bGround = true;
    BuildGroundSurface(SlopeLines);
    ASSERT_NE(SlopeLines[0], nullptr);
    const TSlopeLineObj& ground = *SlopeLines[0];
    EXPECT_EQ(ground.SLIndex, 0);
    EXPECT_FALSE(ground.bGround || ground.bLeft || ground.bPositiveSlope);
    // Sorted vertices 0, 5, 5, 10, 10, 15, 20 with the highest elevation at
    // each; repeated X dropped; nothing collinear.
    const tD2PolyLine expected = {{0, 0}, {5, 0}, {10, 5}, {15, 0}, {20, 0}};
    EXPECT_EQ(ground.SLPoints, expected);

    // Rebuilding replaces element 0; a flat line reduces to its two ends.
    SlopeLineCount = 1;
    delete SlopeLines.back();  // the array owns its lines
    SlopeLines.pop_back();
    BuildGroundSurface(SlopeLines);
    EXPECT_EQ(SlopeLines[0]->SLPoints, (tD2PolyLine{{0, 0}, {20, 0}}));
}

TEST_F(SlopeModelFixture, GroundSurfaceOfTooFewVerticesDoesNoHarm) {
    SlopeLineCount = 1;
    SlopeLines = {nullptr, new TSlopeLineObj(1)};
    BuildGroundSurface(SlopeLines);
    EXPECT_EQ(SlopeLines[0]->SLPointsCounter(), 0);
    SlopeLines[1]->AddPoint({3, 4});
    BuildGroundSurface(SlopeLines);
    EXPECT_EQ(SlopeLines[0]->SLPoints, (tD2PolyLine{{3, 4}}));
    TSlopeLineObjArray none;
    SlopeLineCount = 0;
    BuildGroundSurface(none);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0]->SLPointsCounter(), 0);
    delete none[0];
}
