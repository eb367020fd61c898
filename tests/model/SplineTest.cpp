#include "model/SlopeGeometry.h"
#include "model/InputRanges.h"

#include "model/Globals.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Each test starts from the load-time state (US units, no slope lines) and
// leaves no slope objects behind.
class PhreaticSplineFixture : public ::testing::Test {
protected:
    void SetUp() override { SetGlobalsToLoadValues(); }
    void TearDown() override { SetGlobalsToLoadValues(); }

    // Ground surface y = 0 over -100..100 as SlopeLines[0].
    void FlatGround() {
        SlopeLines = {new TSlopeLineObj(0)};
        SlopeLines[0]->AddPoint({-100, 0});
        SlopeLines[0]->AddPoint({100, 0});
        SlopeLineCount = 1;
    }
};

}  // namespace

TEST_F(PhreaticSplineFixture, TwoPointsGiveAStraightLineSampledInEqualParts) {
    tD2PolyLine points = {{0, 0}, {10, 10}, {0, 0}};  // drawn right to left
    const TSpline spline(points, 5);
    EXPECT_TRUE(spline.DataValid());
    EXPECT_EQ(spline.nCreatorPoints(), 2);
    EXPECT_EQ(points, (tD2PolyLine{{0, 0}, {0, 0}, {10, 10}}));  // the caller's array comes back sorted
    EXPECT_EQ(spline.pCreatorPoints()[1], (tD2Point{0, 0}));
    EXPECT_EQ(spline.pCreatorPoints()[2], (tD2Point{10, 10}));
    EXPECT_DOUBLE_EQ(spline.p(3).Y, 3.0);
    EXPECT_EQ(spline.p(3).X, 3.0);
    // Five samples divide the span into four parts of 2.5; the last lies on the last point.
    ASSERT_EQ(spline.nSplinePoints(), 5);
    ASSERT_EQ(spline.pSplinePoints().size(), 7u);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(spline.pSplinePoints()[i].X, 2.5 * (i - 1)) << i;
        EXPECT_DOUBLE_EQ(spline.pSplinePoints()[i].Y, 2.5 * (i - 1)) << i;
    }
    EXPECT_EQ(spline.pSplinePoints()[5], (tD2Point{10, 10}));
}

TEST_F(PhreaticSplineFixture, ThreePointsGiveTheParabolaThroughThem) {
    // Through (0, 0), (1, 1), (2, 0): y = 2x - x^2.
    tD2PolyLine points = {{0, 0}, {2, 0}, {0, 0}, {1, 1}};
    const TSpline spline(points, 10);
    for (double x : {0.0, 0.25, 0.5, 1.0, 1.5, 2.0}) EXPECT_NEAR(spline.p(x).Y, 2 * x - x * x, 1e-14) << x;
}

TEST_F(PhreaticSplineFixture, FourPointsGiveTheNaturalCubicSpline) {
    // Through (0,0), (1,1), (2,0), (3,1) with h = 1: the curvatures c2, c3 solve
    // 4 c2 + c3 = 3 (s2 - s1) = -6 and c2 + 4 c3 = 3 (s3 - s2) = 6, so c2 = -2
    // and c3 = 2. Then B1 = 5/3, D1 = -2/3; B2 = -1/3, D2 = 4/3; B3 = -1/3,
    // D3 = -2/3, and y(0.5) = 0.75, y(1.5) = 0.5, y(2.5) = 0.25.
    tD2PolyLine points = {{0, 0}, {3, 1}, {1, 1}, {2, 0}, {0, 0}};
    const TSpline spline(points, 15);
    EXPECT_TRUE(spline.DataValid());
    EXPECT_NEAR(spline.c[2], -2.0, 1e-14);
    EXPECT_NEAR(spline.c[3], 2.0, 1e-14);
    EXPECT_NEAR(spline.B[1], 5.0 / 3.0, 1e-14);
    EXPECT_NEAR(spline.D[2], 4.0 / 3.0, 1e-14);
    struct Case { double x, y; };
    for (const Case c : {Case{0, 0}, Case{0.5, 0.75}, Case{1, 1}, Case{1.5, 0.5}, Case{2, 0}, Case{2.5, 0.25}, Case{3, 1}})
        EXPECT_NEAR(spline.p(c.x).Y, c.y, 1e-14) << c.x;
    // Zero curvature at both ends: y'' = 2 c + 6 D d.
    EXPECT_EQ(spline.c[1], 0.0);
    EXPECT_NEAR(2 * spline.c[3] + 6 * spline.D[3] * 1.0, 0.0, 1e-14);
}

TEST_F(PhreaticSplineFixture, OutsideTheSpan) {
    tD2PolyLine points = {{0, 0}, {0, 2}, {10, 2}, {20, 2}, {30, 2}};
    FlatGround();
    const TSpline spline(points, 15);
    // The span is 30: within 3e-4 of an end the end curve goes on.
    EXPECT_NEAR(spline.p(30 + 2e-4).Y, 2.0, 1e-12);
    EXPECT_NEAR(spline.p(-2e-4).Y, 2.0, 1e-12);
    EXPECT_EQ(spline.p(31).Y, NoElevation);
    EXPECT_EQ(spline.p(-1).Y, NoElevation);
    EXPECT_EQ(spline.SurfacePressure(31), 0.0);
}

TEST_F(PhreaticSplineFixture, WaterPressureOnTheGround) {
    FlatGround();
    // Water 2 ft above the ground in US units: 2 x 62.4 = 124.8 psf.
    tD2PolyLine above = {{0, 0}, {-50, 2}, {50, 2}};
    const TSpline spline(above, 5);
    EXPECT_DOUBLE_EQ(spline.SurfacePressure(10), 124.8);
    for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(spline.SurfacePressureArray()[i], 124.8) << i;
    EXPECT_DOUBLE_EQ(spline.SurfacePressureV(10, 0.0), 124.8);
    EXPECT_DOUBLE_EQ(spline.SurfacePressureH(10, std::acos(-1.0) / 2), 124.8);
    // Below the ground there is no pressure.
    tD2PolyLine below = {{0, 0}, {-50, -2}, {50, -2}};
    const TSpline low(below, 5);
    EXPECT_EQ(low.SurfacePressure(10), 0.0);
    EXPECT_EQ(low.SurfacePressureArray()[3], 0.0);
    // In SI units the water weighs 9.81 kN/m^3, as in every other water term
    // of a slope: 2 m give 19.62 kPa.
    UnitSystem = 1;
    EXPECT_DOUBLE_EQ(spline.SurfacePressure(10), 2 * 9.81);
    // Without a ground line there is no pressure, and no read outside an array.
    SetGlobalsToLoadValues();
    tD2PolyLine again = {{0, 0}, {-50, 2}, {50, 2}};
    const TSpline noGround(again, 5);
    EXPECT_EQ(noGround.SurfacePressure(10), 0.0);
    EXPECT_EQ(noGround.SurfacePressureArray()[1], 0.0);
}

TEST_F(PhreaticSplineFixture, RepeatedXIsRemoved) {
    struct Case { tD2PolyLine points; int kept; };
    const Case cases[] = {
        {{{0, 0}, {0, 0}, {5, 1}, {5, 2}, {10, 3}}, 3},
        {{{0, 0}, {5, 1}, {5, 2}, {5, 3}}, 1},
        {{{0, 0}, {5, 1}, {5, 2}}, 1},
    };
    for (const Case& c : cases) {
        tD2PolyLine points = c.points;
        const TSpline spline(points, 5 * (static_cast<int>(c.points.size()) - 2));
        EXPECT_FALSE(spline.DataValid());
        EXPECT_EQ(spline.nCreatorPoints(), c.kept);
        EXPECT_EQ(points.size(), static_cast<std::size_t>(c.kept + 1));
        for (int i = 2; i <= c.kept; ++i) EXPECT_GT(points[i].X, points[i - 1].X);
    }
}

TEST_F(PhreaticSplineFixture, SamplesOfAThreePointSurface) {
    // Three points, ten samples: 20 / 9 apart, the first on point 1 and the last on point 3.
    tD2PolyLine points = {{0, 0}, {0, 5}, {10, 7}, {20, 5}};
    const TSpline spline(points, 10);
    const tD2PolyLine& s = spline.pSplinePoints();
    EXPECT_EQ(s[1], (tD2Point{0, 5}));
    EXPECT_NEAR(s[2].X, 20.0 / 9.0, 1e-12);
    EXPECT_NEAR(s[9].X, 8 * 20.0 / 9.0, 1e-12);
    EXPECT_EQ(s[10], (tD2Point{20, 5}));
}

TEST_F(PhreaticSplineFixture, SingularSystemGivesStraightSegmentsThroughThePoints) {
    // Points 1e-8 apart in X: the first pivot 2 (h1 + h2) = 4e-8 is below 1e-7.
    tD2PolyLine points = {{0, 0}, {0, 0}, {1e-8, 1}, {2e-8, 0}, {3e-8, 1}};
    const TSpline spline(points, 15);
    EXPECT_NEAR(spline.p(0.5e-8).Y, 0.5, 1e-9);
    EXPECT_NEAR(spline.p(1e-8).Y, 1.0, 1e-9);
    EXPECT_NEAR(spline.p(2.5e-8).Y, 0.5, 1e-9);
    for (int i = 1; i <= spline.nSplinePoints(); ++i) EXPECT_TRUE(std::isfinite(spline.pSplinePoints()[i].Y));
}

TEST_F(PhreaticSplineFixture, GaussianEliminationPivots) {
    // x + 2y = 5, 3x + 4y = 11: the second row is the pivot; x = 1, y = 2.
    TMatrix a = {{0, 0, 0, 0}, {0, 1, 2, 5}, {0, 3, 4, 11}};
    ASSERT_TRUE(TSpline::Gaus1(2, 1, 100, a, 1e-7));
    EXPECT_NEAR(a[1][3], 1.0, 1e-14);
    EXPECT_NEAR(a[2][3], 2.0, 1e-14);
    TMatrix singular = {{0, 0, 0, 0}, {0, 1, 2, 5}, {0, 2, 4, 10}};
    EXPECT_FALSE(TSpline::Gaus1(2, 1, 100, singular, 1e-7));
}

TEST_F(PhreaticSplineFixture, FewerThanTwoPointsRaiseNoError) {
    tD2PolyLine one = {{0, 0}, {4, 6}};
    const TSpline single(one, 0);
    EXPECT_EQ(single.nCreatorPoints(), 1);
    EXPECT_EQ(single.nSplinePoints(), 0);
    EXPECT_EQ(single.p(4).Y, 6.0);
    EXPECT_EQ(single.p(5).Y, NoElevation);
    EXPECT_EQ(single.SurfacePressure(4), 0.0);
    tD2PolyLine none;
    const TSpline empty(none, 0);
    EXPECT_EQ(empty.nCreatorPoints(), 0);
    EXPECT_EQ(empty.p(0).Y, NoElevation);
}

TEST_F(PhreaticSplineFixture, RebuildLowersThePointCountOnce) {
    FlatGround();
    PhreaticPoints = {{-1, -1}, {10, 1}, {0, 2}, {10, 3}};
    PhreaticPointCount = 3;
    EXPECT_FALSE(RebuildPhreaticSpline());
    ASSERT_TRUE(PhreaticSpline);
    EXPECT_EQ(PhreaticPointCount, 2);
    ASSERT_EQ(PhreaticPoints.size(), 3u);
    EXPECT_EQ(PhreaticPoints[0], (tD2Point{-1, -1}));  // element 0 is left alone
    EXPECT_EQ(PhreaticPoints[1], (tD2Point{0, 2}));
    EXPECT_EQ(PhreaticPoints[2].X, 10.0);
    // Five samples per interval of the points as stored: 5 x (3 - 1).
    EXPECT_EQ(PhreaticSpline->nSplinePoints(), 10);
    // A second rebuild keeps the count.
    EXPECT_TRUE(RebuildPhreaticSpline());
    EXPECT_EQ(PhreaticPointCount, 2);
    EXPECT_EQ(PhreaticSpline->nSplinePoints(), 5);

    PhreaticPointCount = 0;
    EXPECT_TRUE(RebuildPhreaticSpline());
    EXPECT_FALSE(PhreaticSpline);

    PhreaticPoints = {{0, 0}, {3, 3}};
    PhreaticPointCount = 1;
    EXPECT_TRUE(RebuildPhreaticSpline());
    ASSERT_TRUE(PhreaticSpline);
    EXPECT_EQ(PhreaticSpline->p(3).Y, 3.0);

    PhreaticPointCount = 5;  // more than stored: refused, the spline kept
    EXPECT_THROW(RebuildPhreaticSpline(), EProgramError);
    EXPECT_TRUE(PhreaticSpline);
}

// Points closer in X than the least spacing a document takes are one point:
// the later one is dropped, so the phreatic surface the page keeps is one the
// document holds (the points in increasing X, apart).
TEST_F(PhreaticSplineFixture, PointsCloserThanTheLeastSpacingAreOne) {
    FlatGround();
    PhreaticPoints = {{0, 0}, {0, 2}, {1e-7, 3}, {10, 4}, {10 + 0.5 * LeastPhreaticSpacing, 5}, {20, 6}};
    PhreaticPointCount = 5;
    EXPECT_FALSE(RebuildPhreaticSpline());
    ASSERT_TRUE(PhreaticSpline);
    ASSERT_EQ(PhreaticPointCount, 3);
    ASSERT_EQ(PhreaticPoints.size(), 4u);
    EXPECT_EQ(PhreaticPoints[1], (tD2Point{0, 2}));
    EXPECT_EQ(PhreaticPoints[2], (tD2Point{10, 4}));
    EXPECT_EQ(PhreaticPoints[3], (tD2Point{20, 6}));
    EXPECT_EQ(PhreaticSpline->nCreatorPoints(), 3);
    // Just the spacing apart: both kept.
    PhreaticPoints = {{0, 0}, {0, 2}, {2 * LeastPhreaticSpacing, 3}};
    PhreaticPointCount = 2;
    EXPECT_TRUE(RebuildPhreaticSpline());
    EXPECT_EQ(PhreaticPointCount, 2);
}

namespace {

// The curvatures c[2] .. c[n-1] of the natural spline through Points (sorted,
// 1-based) by Gaussian elimination of the whole matrix of their equations.
std::vector<double> CurvaturesByFullElimination(const tD2PolyLine& P) {
    const int n = static_cast<int>(P.size()) - 1;
    std::vector<double> h(n + 1), s(n + 1);
    for (int j = 1; j <= n - 1; ++j) {
        h[j] = P[j + 1].X - P[j].X;
        s[j] = (P[j + 1].Y - P[j].Y) / h[j];
    }
    TMatrix M(n + 2, DArray(n + 3, 0.0));
    for (int k = 1; k <= n - 2; ++k) {
        M[k][k] = 2.0 * (h[k] + h[k + 1]);
        M[k][n - 1] = 3.0 * (s[k + 1] - s[k]);
    }
    for (int k = 2; k <= n - 2; ++k) M[k][k - 1] = M[k - 1][k] = h[k];
    EXPECT_TRUE(TSpline::Gaus1(n - 2, 1, 100, M, 1e-7));
    std::vector<double> c(n + 1, 0.0);
    for (int k = 1; k <= n - 2; ++k) c[k + 1] = M[k][n - 1];
    return c;
}

}  // namespace

TEST_F(PhreaticSplineFixture, CurvaturesAgreeWithTheFullEliminationOfTheirEquations) {
    // Uneven spacings, a steep drop, a long flat run and a zigzag.
    const std::vector<tD2PolyLine> cases = {
        {{0, 0}, {0, 0}, {1, 1}, {2, 0}, {3, 1}},
        {{0, 0}, {-20, 4.5}, {-3.25, 4.4}, {0.5, 2.0}, {0.75, -6.5}, {12, -7}, {40, -7.25}},
        {{0, 0}, {0, 10}, {100, 10}, {100.001, 9}, {250, 9}, {251, 0.5}, {600, 0.25}, {601, 0}},
        {{0, 0}, {1, 3}, {2, -3}, {4, 3}, {7, -3}, {11, 3}, {16, -3}, {22, 3}, {29, -3}, {37, 3}},
    };
    for (std::size_t t = 0; t < cases.size(); ++t) {
        tD2PolyLine points = cases[t];
        const TSpline spline(points, 5 * (static_cast<int>(points.size()) - 2));
        const std::vector<double> expected = CurvaturesByFullElimination(spline.pCreatorPoints());
        const int n = spline.nCreatorPoints();
        ASSERT_EQ(spline.c.size(), static_cast<std::size_t>(n) + 1);
        for (int k = 1; k <= n; ++k)
            EXPECT_NEAR(spline.c[k], expected[k], 1e-12 * std::max(1.0, std::fabs(expected[k]))) << t << " c" << k;
        // The curve passes through every creator point.
        for (int k = 1; k <= n; ++k) EXPECT_NEAR(spline.p(points[k].X).Y, points[k].Y, 1e-9) << t << " point " << k;
    }
}

TEST_F(PhreaticSplineFixture, AHundredThousandPointsAreSplinedAndSampled) {
    // y = 10 sin(x / 50) sampled every 0.5: the natural spline follows it to
    // about h^4 |y''''| / 384 = 0.0625 x 10 / 50^4 / 384 (1e-9) away from the ends.
    const int n = 100000;
    tD2PolyLine points(n + 1);
    for (int i = 1; i <= n; ++i) points[i] = {0.5 * (n - i), 10.0 * std::sin(0.5 * (n - i) / 50.0)};  // right to left
    const TSpline spline(points, 5 * (n - 1));
    ASSERT_EQ(spline.nCreatorPoints(), n);
    ASSERT_EQ(spline.nSplinePoints(), 5 * (n - 1));
    for (double x : {1000.25, 12345.6, 30000.0, 49000.1}) EXPECT_NEAR(spline.p(x).Y, 10.0 * std::sin(x / 50.0), 1e-7) << x;
    // The samples lie on the curve, evenly from the first point to the last.
    const tD2PolyLine& samples = spline.pSplinePoints();
    const double step = 0.5 * (n - 1) / (5.0 * (n - 1) - 1.0);
    for (int i : {2, 777, 250000, 400001}) {
        EXPECT_NEAR(samples[i].X, step * (i - 1), 1e-6) << i;
        EXPECT_NEAR(samples[i].Y, 10.0 * std::sin(samples[i].X / 50.0), 1e-7) << i;
    }
}
