// Numerical routines: solvers against systems with known solutions and a
// dense reference, interpolation tables, sorts and the tolerant tests.
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Expects the program's error with exactly this text.
template <typename F>
void ExpectProgramError(F f, const std::string& text) {
    try {
        f();
        ADD_FAILURE() << "no error, expected: " << text;
    } catch (const EProgramError& e) {
        EXPECT_EQ(std::string(e.what()), text);
    }
}

// A 1-based band matrix of n unknowns and half band m, every stored slot NaN
// so that a read of an unset coefficient shows in the result.
Array2D EmptyBand(int n, int m) { return Array2D(n + 1, DArray(m + 1, NaN)); }

// Band storage of a symmetric dense matrix K (1-based).
Array2D ToBand(const Array2D& K, int n, int m) {
    Array2D A = EmptyBand(n, m);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m && i + j - 1 <= n; ++j) A[i][j] = K[i][i + j - 1];
    return A;
}

// ---------------------------------------------------------------------------
// Banded solver
// ---------------------------------------------------------------------------

TEST(MathBandedSolver, TridiagonalSystemWithKnownSolution) {
    // K = [[4,1,0],[1,3,1],[0,1,2]], x = (1,2,3): b = (4+2, 1+6+3, 2+6) = (6,10,8).
    Array2D A = EmptyBand(3, 2);
    A[1][1] = 4; A[1][2] = 1;
    A[2][1] = 3; A[2][2] = 1;
    A[3][1] = 2;
    DArray B = {NaN, 6, 10, 8};
    SolveBandedSystem(A, B, 1, 3, 2);
    EXPECT_NEAR(B[1], 1.0, 1e-12);
    EXPECT_NEAR(B[2], 2.0, 1e-12);
    EXPECT_NEAR(B[3], 3.0, 1e-12);
    EXPECT_TRUE(std::isnan(B[0]));  // element 0 is not touched
}

TEST(MathBandedSolver, TwoUnknownsWithWideBandReadOnlyTheMatrix) {
    // K = [[2,1],[1,3]], x = (1,-1): b = (1,-2). Half band 4 on a 2 x 2 system:
    // only A[1][1], A[1][2] and A[2][1] may be read; the rest is NaN.
    Array2D A = EmptyBand(2, 4);
    A[1][1] = 2; A[1][2] = 1;
    A[2][1] = 3;
    DArray B = {0, 1, -2};
    SolveBandedSystem(A, B, 1, 2, 4);
    EXPECT_NEAR(B[1], 1.0, 1e-14);
    EXPECT_NEAR(B[2], -1.0, 1e-14);
}

// Assembles a beam on springs: nodes 1..nodes, two unknowns per node
// (deflection, rotation), elements of length h and stiffness EI, a spring k on
// every deflection. Returns the dense 1-based matrix.
Array2D BeamOnSprings(int nodes, double h, double EI, double k) {
    const int n = 2 * nodes;
    Array2D K(n + 1, DArray(n + 1, 0.0));
    const double c = EI / (h * h * h);
    const double ke[4][4] = {{12 * c, 6 * h * c, -12 * c, 6 * h * c},
                             {6 * h * c, 4 * h * h * c, -6 * h * c, 2 * h * h * c},
                             {-12 * c, -6 * h * c, 12 * c, -6 * h * c},
                             {6 * h * c, 2 * h * h * c, -6 * h * c, 4 * h * h * c}};
    for (int e = 1; e < nodes; ++e) {
        const int base = 2 * e - 1;
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) K[base + a][base + b] += ke[a][b];
    }
    for (int node = 1; node <= nodes; ++node) K[2 * node - 1][2 * node - 1] += k * h;
    return K;
}

TEST(MathBandedSolver, BeamOf1200UnknownsAgreesWithDenseElimination) {
    // 600 nodes (599 elements of 0.05 m, EI 5e4 kNm^2, springs 2e4 kN/m^3):
    // 1200 unknowns, each coupled with the next three (half band 4).
    const int nodes = 600, n = 2 * nodes, m = 4;
    const Array2D K = BeamOnSprings(nodes, 0.05, 5.0e4, 2.0e4);
    DArray b(n + 1, 0.0);
    b[1] = 100.0;   // a head load
    b[2] = -40.0;   // a head moment
    for (int node = 2; node <= nodes; node += 7) b[2 * node - 1] = std::sin(node * 0.1);

    Array2D A = ToBand(K, n, m);
    DArray x = b;
    SolveBandedSystem(A, x, 1, n, m);

    // Independent reference: dense elimination with pivoting on [K | b].
    Array2D G(n + 1, DArray(n + 2, 0.0));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) G[i][j] = K[i][j];
        G[i][n + 1] = b[i];
    }
    GaussElimination(n, 1, G, 1e-12);

    double largest = 0.0;
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(G[i][n + 1]));
    ASSERT_GT(largest, 0.0);
    for (int i = 1; i <= n; ++i) ASSERT_NEAR(x[i], G[i][n + 1], 1e-9 * largest) << "unknown " << i;

    // And the residual K x - b of the banded solution.
    for (int i = 1; i <= n; ++i) {
        double r = -b[i];
        for (int j = std::max(1, i - 3); j <= std::min(n, i + 3); ++j) r += K[i][j] * x[j];
        ASSERT_NEAR(r, 0.0, 1e-8) << "row " << i;
    }
}

// The band in one block solves the same 1200 unknowns bit for bit, and a
// block reused for a smaller system is zeroed by Reset.
TEST(MathBandedSolver, TheFlatBandGivesTheSameSolution) {
    const int nodes = 600, n = 2 * nodes, m = 4;
    const Array2D K = BeamOnSprings(nodes, 0.05, 5.0e4, 2.0e4);
    DArray b(n + 1, 0.0);
    b[1] = 100.0;
    for (int node = 2; node <= nodes; node += 5) b[2 * node] = std::cos(node * 0.2);
    Array2D rows = ToBand(K, n, m);
    DArray x = b;
    SolveBandedSystem(rows, x, 1, n, m);

    TBandMatrix flat;
    flat.Reset(n, m);
    const Array2D band = ToBand(K, n, m);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m && j < static_cast<int>(band[i].size()); ++j) flat.Row(i)[j] = band[i][j];
    DArray y = b;
    SolveBandedSystem(flat, y, 1);
    for (int i = 1; i <= n; ++i) ASSERT_EQ(x[i], y[i]) << "unknown " << i;
    // Reset keeps the block and zeroes it for the next assembly.
    const double* block = flat.Values.data();
    flat.Reset(n - 2, m);
    EXPECT_EQ(flat.Values.data(), block);
    for (double v : flat.Values) ASSERT_EQ(v, 0.0);
}

TEST(MathBandedSolver, PenaltyPrescribesTheHeadDeflection) {
    // The beam models prescribe a value by adding 1e25 to the diagonal and
    // 1e25 times the value to the right-hand side.
    const int nodes = 50, n = 2 * nodes, m = 4;
    Array2D K = BeamOnSprings(nodes, 0.2, 1.0e4, 5.0e3);
    DArray b(n + 1, 0.0);
    K[1][1] += 1e25;
    b[1] = 0.012 * 1e25;
    Array2D A = ToBand(K, n, m);
    SolveBandedSystem(A, b, 1, n, m);
    EXPECT_NEAR(b[1], 0.012, 1e-12);
    EXPECT_LT(std::fabs(b[n - 1]), 0.012);  // the far end moves less than the head
}

TEST(MathBandedSolver, ReusedFactorisationGivesTheFreshSolution) {
    const int nodes = 20, n = 2 * nodes, m = 4;
    const Array2D K = BeamOnSprings(nodes, 0.5, 2.0e3, 1.0e3);
    DArray b1(n + 1, 0.0), b2(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        b1[i] = (i % 3) - 1.0;
        b2[i] = 0.1 * i;
    }
    Array2D A = ToBand(K, n, m);
    SolveBandedSystem(A, b1, 1, n, m);  // factorises A
    SolveBandedSystem(A, b2, 0, n, m);  // reuses it

    Array2D fresh = ToBand(K, n, m);
    DArray expected(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) expected[i] = 0.1 * i;
    SolveBandedSystem(fresh, expected, 1, n, m);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(b2[i], expected[i], 1e-12 * (1 + std::fabs(expected[i])));
}

TEST(MathBandedSolver, ZeroPivotAndShortArraysStopWithAMessage) {
    {   // K(1,1) = 0
        Array2D A = EmptyBand(2, 2);
        A[1][1] = 0; A[1][2] = 1; A[2][1] = 1;
        DArray B = {0, 1, 1};
        ExpectProgramError([&] { SolveBandedSystem(A, B, 1, 2, 2); },
                           "THE BANDED EQUATION SYSTEM IS SINGULAR: ZERO PIVOT AT UNKNOWN 1");
    }
    {   // K = [[1,1],[1,1]]: the second pivot vanishes after elimination
        Array2D A = EmptyBand(2, 2);
        A[1][1] = 1; A[1][2] = 1; A[2][1] = 1;
        DArray B = {0, 1, 1};
        ExpectProgramError([&] { SolveBandedSystem(A, B, 1, 2, 2); },
                           "THE BANDED EQUATION SYSTEM IS SINGULAR: ZERO PIVOT AT UNKNOWN 2");
    }
    {   // right-hand side shorter than N + 1
        Array2D A = EmptyBand(3, 2);
        DArray B = {0, 1, 1};
        ExpectProgramError([&] { SolveBandedSystem(A, B, 1, 3, 2); },
                           "BANDED EQUATION SOLVER: INDEX 3 IS OUTSIDE THE ARRAY");
    }
    {
        Array2D A = EmptyBand(1, 1);
        DArray B = {0, 1};
        ExpectProgramError([&] { SolveBandedSystem(A, B, 1, 0, 1); },
                           "BANDED EQUATION SOLVER: THE SYSTEM HAS NO UNKNOWNS OR NO BAND");
    }
}

// ---------------------------------------------------------------------------
// Gaussian elimination and least squares
// ---------------------------------------------------------------------------

TEST(MathGaussElimination, PivotingSystemWithTwoRightHandSides) {
    // K = [[0,2,1],[1,1,1],[2,1,0]] (the first pivot is zero: rows must swap).
    // x = (1,2,3): b = (7,6,4); x = (-1,0,2): b = (2,1,-2).
    Array2D A = {{0, 0, 0, 0, 0, 0},
                 {0, 0, 2, 1, 7, 2},
                 {0, 1, 1, 1, 6, 1},
                 {0, 2, 1, 0, 4, -2}};
    GaussElimination(3, 2, A, 1e-10);
    const double first[] = {1, 2, 3}, second[] = {-1, 0, 2};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(A[i][4], first[i - 1], 1e-12);
        EXPECT_NEAR(A[i][5], second[i - 1], 1e-12);
    }
}

TEST(MathGaussElimination, SingleEquation) {
    Array2D A = {{0, 0, 0}, {0, 4, 10}};
    GaussElimination(1, 1, A, 1e-8);
    EXPECT_DOUBLE_EQ(A[1][2], 2.5);
}

TEST(MathGaussElimination, SingularSystemsAreReported) {
    const std::string message = "The Matrix is Singular.  Gaussian Elimination cannot be performed.";
    {   // second row twice the first
        Array2D A = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 4, 6}};
        ExpectProgramError([&] { GaussElimination(2, 1, A, 1e-8); }, message);
    }
    {   // one equation below the tolerance
        Array2D A = {{0, 0, 0}, {0, 1e-9, 1}};
        ExpectProgramError([&] { GaussElimination(1, 1, A, 1e-8); }, message);
    }
    {   // an exact zero pivot is singular even with no tolerance
        Array2D A = {{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 1}};
        ExpectProgramError([&] { GaussElimination(2, 1, A, 0.0); }, message);
    }
}

TEST(MathLeastSquares, ExactQuadraticIsRecovered) {
    // y = 1 + 2x + 3x^2 at x = -1, 0, 1, 2, 3, stored from index 1.
    DArray xs = {NaN, -1, 0, 1, 2, 3};
    DArray ys(6, NaN);
    for (int t = 1; t <= 5; ++t) ys[t] = 1 + 2 * xs[t] + 3 * xs[t] * xs[t];
    DArray c(4, 0.0);
    PolynomialLeastSquares(5, 2, 1, xs, ys, c);
    EXPECT_NEAR(c[1], 1.0, 1e-9);
    EXPECT_NEAR(c[2], 2.0, 1e-9);
    EXPECT_NEAR(c[3], 3.0, 1e-9);
}

TEST(MathLeastSquares, StraightLineThroughScatter) {
    // Points (0,0), (1,1), (2,1), (3,2) from index 3 of longer arrays:
    // mean x 1.5, mean y 1; Sxy = 1.5 + 0 + 0 + 1.5 = 3, Sxx = 5: slope 0.6,
    // intercept 1 - 0.6 * 1.5 = 0.1.
    DArray xs = {9, 9, 9, 0, 1, 2, 3, 9};
    DArray ys = {9, 9, 9, 0, 1, 1, 2, 9};
    DArray c;  // lengthened by the routine
    PolynomialLeastSquares(4, 1, 3, xs, ys, c);
    ASSERT_GE(c.size(), 3u);
    EXPECT_NEAR(c[1], 0.1, 1e-12);
    EXPECT_NEAR(c[2], 0.6, 1e-12);
}

TEST(MathLeastSquares, TooFewPointsAndShortArraysAreErrors) {
    DArray xs = {0, 1, 1}, ys = {0, 2, 3};  // one distinct abscissa for a line
    DArray c(3, 0.0);
    ExpectProgramError([&] { PolynomialLeastSquares(2, 1, 1, xs, ys, c); },
                       "The Matrix is Singular.  Gaussian Elimination cannot be performed.");
    ExpectProgramError([&] { PolynomialLeastSquares(3, 1, 1, xs, ys, c); },
                       "POLYNOMIAL LEAST SQUARES: INDEX 3 IS OUTSIDE THE ARRAY");
}

TEST(MathMeanOfRange, MeanOfASlice) {
    const DArray v = {0, 2, 4, 6, 8};
    EXPECT_DOUBLE_EQ(MeanOfRange(3, 1, v), 4.0);  // (2 + 4 + 6) / 3
    EXPECT_DOUBLE_EQ(MeanOfRange(1, 4, v), 8.0);
    EXPECT_DOUBLE_EQ(MeanOfRange(0, 2, v), 0.0);
    ExpectProgramError([&] { MeanOfRange(3, 3, v); }, "MEAN OF RANGE: INDEX 5 IS OUTSIDE THE ARRAY");
}

// ---------------------------------------------------------------------------
// Interpolation
// ---------------------------------------------------------------------------

TEST(MathInterpolation, AscendingTable) {
    const DArray xs = {0, 1, 3, 99}, ys = {10, 20, 40, 99};
    struct Case { double x; int count; double y; } cases[] = {
        {-1, 3, 10},   // before the first point: first ordinate
        {0, 3, 10},    // on the first point
        {0.5, 3, 15},  // 10 + 0.5 * 10
        {1, 3, 20},
        {2, 3, 30},    // 20 + (2 - 1) * 20 / 2
        {3, 3, 0},     // at the last counted point: 0
        {5, 3, 0},     // beyond it: 0
        {1, 2, 0},     // at the last of two counted points
        {50, 4, 40 + 47 * 59.0 / 96},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(InterpolateAscending(xs, ys, c.count, c.x), c.y) << c.x;
    ExpectProgramError([&] { InterpolateAscending(xs, ys, 5, 1.0); },
                       "INTERPOLATION: INDEX 5 IS OUTSIDE THE ARRAY");
    ExpectProgramError([&] { InterpolateAscending(DArray{}, DArray{}, 0, 1.0); },
                       "INTERPOLATION: INDEX 0 IS OUTSIDE THE ARRAY");
}

TEST(MathInterpolation, AscendingRowOfAMatrix) {
    const Array2D xs = {{0, 1}, {0, 2, 4}}, ys = {{5, 5}, {0, 10, 30}};
    EXPECT_DOUBLE_EQ(InterpolateAscendingRow(xs, ys, 1, 3, 3.0), 20.0);  // 10 + 1 * 20 / 2
    ExpectProgramError([&] { InterpolateAscendingRow(xs, ys, 2, 3, 3.0); },
                       "INTERPOLATION: INDEX 2 IS OUTSIDE THE ARRAY");
}

TEST(MathInterpolation, DescendingTable) {
    const DArray xs = {3, 1, 0}, ys = {40, 20, 10};
    struct Case { double x; int count; double y; } cases[] = {
        {4, 3, 40},     // before the first point
        {3, 3, 40},     // equal to an abscissa
        {1, 3, 20},
        {1 + 5e-8, 3, 20 + 5e-8 * 10},  // just above a point: the segment 3..1
        {2, 3, 30},     // 40 + (2 - 3) * (20 - 40) / (1 - 3)
        {0.5, 3, 15},
        {-0.5, 3, 5},   // beyond the last point: 20 + (-1.5) * (-10) / (-1)
        {0.5, 2, 0},    // the scan passes the two counted points
    };
    for (const auto& c : cases) EXPECT_NEAR(InterpolateDescending(xs, ys, c.count, c.x), c.y, 1e-12) << c.x;
    ExpectProgramError([&] { InterpolateDescending(DArray{3, 1, 1}, DArray{1, 2, 3}, 3, 0.0); },
                       "INTERPOLATION: THE TABLE HOLDS TWO EQUAL ABSCISSAE");
    ExpectProgramError([&] { InterpolateDescending(DArray{3, 2, 1}, DArray{1, 2}, 3, 1.5); },
                       "INTERPOLATION: INDEX 2 IS OUTSIDE THE ARRAY");
}

// ---------------------------------------------------------------------------
// Sorts
// ---------------------------------------------------------------------------

TEST(MathSorts, TrialCirclesSortedByFactorOfSafetyKeepTheirRows) {
    // Rows (xc, yc, radius, FS); row 0 is not part of the range.
    TMatrix rows = {{-1, -1, -1, -1},
                    {10, 20, 5, 1.8},
                    {11, 21, 6, 1.2},
                    {12, 22, 7, 2.5},
                    {13, 23, 8, 1.2},
                    {14, 24, 9, 0.9}};
    SortRowsByColumn(rows, 4, 3, 1, 5);
    EXPECT_EQ(rows[0], (DArray{-1, -1, -1, -1}));
    const double fs[] = {0.9, 1.2, 1.2, 1.8, 2.5};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_DOUBLE_EQ(rows[r][3], fs[r - 1]);
        // every row keeps its own values: yc = xc + 10, radius = xc - 5
        EXPECT_DOUBLE_EQ(rows[r][1], rows[r][0] + 10);
        EXPECT_DOUBLE_EQ(rows[r][2], rows[r][0] - 5);
    }
    ExpectProgramError([&] { SortRowsByColumn(rows, 4, 3, 1, 6); }, "SORT: INDEX 6 IS OUTSIDE THE ARRAY");
    ExpectProgramError([&] { SortRowsByColumn(rows, 4, 4, 1, 5); }, "SORT: INDEX 4 IS OUTSIDE THE ARRAY");
}

TEST(MathSorts, PointsByEitherAxisAndItemsByY) {
    tD2PolyLine pts = {{3, 0}, {1, 5}, {2, -1}, {0, 2}};
    SortPointsByAxis(pts, 1, 0, 3);
    EXPECT_EQ(pts, (tD2PolyLine{{0, 2}, {1, 5}, {2, -1}, {3, 0}}));
    SortPointsByAxis(pts, 2, 0, 3);
    EXPECT_EQ(pts, (tD2PolyLine{{2, -1}, {3, 0}, {0, 2}, {1, 5}}));
    SortPointsByAxis(pts, 1, 1, 2);  // only elements 1..2
    EXPECT_EQ(pts, (tD2PolyLine{{2, -1}, {0, 2}, {3, 0}, {1, 5}}));

    tD2PointAndFillArray items = {{{0, 3}, 1}, {{0, -2}, 2}, {{5, 1}, 3}};
    SortPointAndFillByY(items, 0, 2);
    EXPECT_EQ(items[0].FillLine, 2);
    EXPECT_EQ(items[1].FillLine, 3);
    EXPECT_EQ(items[2].FillLine, 1);

    tD2PolyLine empty;
    SortPointsByAxis(empty, 1, 0, -1);  // an empty range sorts nothing
    ExpectProgramError([&] { SortPointAndFillByY(items, -1, 2); }, "SORT: INDEX -1 IS OUTSIDE THE ARRAY");
}

// ---------------------------------------------------------------------------
// Tolerant tests, rounding and small helpers
// ---------------------------------------------------------------------------

TEST(MathTolerantTests, SameFloatWithinToleranceAndIsBetween) {
    EXPECT_TRUE(SameFloat(1.0, 1.0 + 1e-11));
    EXPECT_FALSE(SameFloat(1.0, 1.0 + 1e-9));
    EXPECT_TRUE(WithinTolerance(2.0, 2.05, 0.1));
    EXPECT_FALSE(WithinTolerance(2.0, 2.1, 0.1 - 1e-12));
    // (A, B, X) with A = 5, B = 2: h = 3e-5.
    EXPECT_TRUE(IsBetween(5, 2, 5 + 2e-5));
    EXPECT_FALSE(IsBetween(5, 2, 5 + 1e-4));
    EXPECT_TRUE(IsBetween(2, 5, 5 + 2e-5));
    EXPECT_TRUE(IsBetween(2, 5, 2 - 2e-5));
    EXPECT_FALSE(IsBetween(2, 5, 2 - 1e-4));
    EXPECT_TRUE(IsBetween(3, 3, 3));
    EXPECT_FALSE(IsBetween(3, 3, 3.000001));
    // The value tested goes last: 4 lies between 2 and 5, but 5 is not between 2 and 4.
    EXPECT_TRUE(IsBetween(2, 5, 4));
    EXPECT_FALSE(IsBetween(2, 4, 5));
}

TEST(MathTolerantTests, PointOnLine) {
    EXPECT_TRUE(IsPointOnLine({1, 7}, {1, 0}, {1, 2}));    // vertical line, outside the segment
    EXPECT_FALSE(IsPointOnLine({1.1, 1}, {1, 0}, {1, 2}));
    EXPECT_TRUE(IsPointOnLine({-3, 4}, {0, 4}, {2, 4}));   // horizontal
    EXPECT_TRUE(IsPointOnLine({3, 7}, {0, 1}, {1, 3}));    // y = 2x + 1
    EXPECT_FALSE(IsPointOnLine({3, 7.01}, {0, 1}, {1, 3}));
}

TEST(MathRounding, MultiplesOfAStep) {
    struct Case { double value, step, floor, ceil, round; } cases[] = {
        {1.25, 0.5, 1.0, 1.5, 1.0},   // 2.5 halves to the even 2
        {1.75, 0.5, 1.5, 2.0, 2.0},   // 3.5 halves to the even 4
        {7.3, 2.0, 6.0, 8.0, 8.0},
        {-0.5, 1.0, -1.0, 0.0, 0.0},  // -0.5 halves to the even 0
        {-1.25, 0.5, -1.5, -1.0, -1.0},
        {2.3, 0.5, 2.0, 2.5, 2.5},
        {4.0, 0.0, 0.0, 0.0, 0.0},    // a step <= 0 gives 0
        {4.0, -1.0, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(FloorToMultiple(c.value, c.step), c.floor);
        EXPECT_DOUBLE_EQ(CeilToMultiple(c.value, c.step), c.ceil);
        EXPECT_DOUBLE_EQ(RoundToMultiple(c.value, c.step), c.round);
    }
    ExpectProgramError([] { RoundToMultiple(1e300, 1e-300); }, "THE ROUNDING STEP IS TOO SMALL FOR THE VALUE");
}

TEST(MathHelpers, AnglesLogarithmsAndText) {
    EXPECT_DOUBLE_EQ(RadiansToDegrees(1.0), 57.29577951);
    EXPECT_DOUBLE_EQ(DegreesToRadians(180.0), 3.14159274);  // 180 x 0.017453293, not pi
    EXPECT_NEAR(DecimalLog(1000.0), 3.0, 1e-15);
    EXPECT_NEAR(DecimalLog(0.01), -2.0, 1e-15);
    ExpectProgramError([] { DecimalLog(0.0); }, "THE LOGARITHM OF A NUMBER THAT IS NOT POSITIVE IS UNDEFINED");
    ExpectProgramError([] { DecimalLog(-1.0); }, "THE LOGARITHM OF A NUMBER THAT IS NOT POSITIVE IS UNDEFINED");
    EXPECT_DOUBLE_EQ(ClampValue(5, 0, 3), 3);
    EXPECT_DOUBLE_EQ(ClampValue(-1, 0, 3), 0);
    EXPECT_DOUBLE_EQ(ClampValue(2, 0, 3), 2);
    EXPECT_DOUBLE_EQ(AverageOfTwo(3, 8), 5.5);
    EXPECT_EQ(StripWhitespace(" 12 .5\t\r\n x "), "12.5x");
    EXPECT_EQ(StripWhitespace(""), "");
}

}  // namespace
