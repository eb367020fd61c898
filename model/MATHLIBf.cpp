/*
 * Implements the header's numeric routines on 1-based arrays, sending every failure through
 * RaiseProgramError. Private helpers carry the shared work: At and RequireRows check indices,
 * QuickSort with CheckSortRange backs the three sorts, and CheckedMultiple backs the three
 * rounding functions. SolveBandRows performs the U'DU elimination for both band layouts, reaching
 * rows through a callable so the Array2D and flat TBandMatrix paths run the same arithmetic. The
 * polynomial fit goes from TPolynomialSums through the normal equations to GaussElimination, and
 * degree 1 takes the allocation-free StraightLineFromSums path instead.
 */
#include "model/MATHLIBf.h"

#include "model/ProgramError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

[[noreturn]] void RaiseIndexError(const char* routine, long long index) {
    RaiseProgramError(std::string(routine) + ": INDEX " + std::to_string(index) + " IS OUTSIDE THE ARRAY");
}

// Element i of a vector, or the program's error when it does not exist.
template <typename V>
auto& At(V& v, long long i, const char* routine) {
    // The index is long long, so offsets such as Start + t - 1LL are checked without int overflow
    // or size_t wrap.
    if (i < 0 || i >= static_cast<long long>(v.size())) RaiseIndexError(routine, i);
    return v[static_cast<std::size_t>(i)];
}

void RequireRows(const Array2D& A, int rows, int columns, const char* routine) {
    // Row 0 and column 0 are unused, so rows + 1 rows and columns + 1 entries in each used row are
    // required.
    if (static_cast<long long>(A.size()) < rows + 1LL) RaiseIndexError(routine, rows);
    for (int i = 1; i <= rows; ++i)
        if (static_cast<long long>(A[i].size()) < columns + 1LL) RaiseIndexError(routine, columns);
}

// The quicksort shared by the three sorts.
template <typename Array, typename Key>
void QuickSort(Array& a, int lo, int hi, Key key) {
    // The pivot key is copied, so swaps cannot change it, and both scans stop at elements equal to
    // it.
    const double pivot = key(a[static_cast<std::size_t>((lo + hi) / 2)]);
    int i = lo;
    int j = hi;
    do {
        while (key(a[static_cast<std::size_t>(i)]) < pivot) ++i;
        while (key(a[static_cast<std::size_t>(j)]) > pivot) --j;
        if (i <= j) {
            std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    // After partitioning, lo..j holds keys not above the pivot and i..hi holds keys not below it;
    // each side is sorted only when it holds two or more elements.
    if (lo < j) QuickSort(a, lo, j, key);
    if (i < hi) QuickSort(a, i, hi, key);
}

template <typename Array>
bool CheckSortRange(const Array& a, int lo, int hi, const char* routine) {
    if (lo >= hi) return false;  // nothing to sort
    if (lo < 0) RaiseIndexError(routine, lo);
    if (hi >= static_cast<long long>(a.size())) RaiseIndexError(routine, hi);
    return true;
}

double CheckedMultiple(double value, double step, double (*whole)(double)) {
    if (step <= 0) return 0.0;
    const double q = value / step;
    // A tiny step makes the quotient overflow to infinity. For example, FloorToMultiple(7.3, 0.5)
    // gives q = 14.6, floor 14 and a result of 7.0.
    if (!std::isfinite(q)) RaiseProgramError("THE ROUNDING STEP IS TOO SMALL FOR THE VALUE");
    return step * whole(q);
}

double RoundHalfEven(double q) {
    const double r = std::round(q);  // halves away from zero
    // An exact half rounds to the even neighbour: q = 2.5 gives 2 round(1.25) = 2 and q = 3.5
    // gives 2 round(1.75) = 4. All other values keep std::round.
    if (std::fabs(q - std::trunc(q)) == 0.5) return 2.0 * std::round(q / 2.0);
    return r;
}

}  // namespace

namespace {

// U'DU elimination of a band whose row i is RowOf(i) (entries 1..HalfBand).
// Stops at the first pivot that is zero or not finite, or (RequirePositive)
// not positive, and reports it in FailedAt; a solution that is not finite is
// reported as NotFinite.
template <typename RowOf>
TBandSolution SolveBandRows(RowOf&& rowOf, DArray& B, int Mode, int N, int HalfBand, bool RequirePositive,
                            int& FailedAt) {
    // Checks a diagonal entry and records its row in FailedAt; a negative pivot fails only when
    // RequirePositive is set.
    auto badPivot = [&](int i) {
        const double p = rowOf(i)[1];
        if (p == 0.0 || !std::isfinite(p) || (RequirePositive && p < 0.0)) {
            FailedAt = i;
            return true;
        }
        return false;
    };

    for (int i = 1; i <= N - 1; ++i) {
        // Rows near the end have fewer coefficients inside the matrix: for N = 5 and HalfBand = 3,
        // row 4 uses L = 2.
        const int L = std::min(HalfBand, N - i + 1);
        double* rowI = rowOf(i);
        if (Mode == 1) {
            if (badPivot(i)) return TBandSolution::NotPositiveDefinite;
            const double pivot = rowI[1];
            for (int j = 2; j <= L; ++j) {
                double* rowR = rowOf(i + j - 1);
                const double g = rowI[j] / pivot;
                // Entry l of row i is K(i, i+l-1), so subtracting at column l-j+1 of row i+j-1
                // updates K(i+j-1, i+l-1) and stays within the upper band.
                for (int l = j; l <= L; ++l) rowR[l - j + 1] -= rowI[l] * g;
                // The multiplier overwrites rowI[j] only after the inner loop, which still reads
                // rowI[j] when l = j. The stored multipliers form the U that later calls with
                // other modes reuse.
                rowI[j] = g;
            }
        }
        const double bi = B[i];
        // Forward substitution runs in every mode and uses the multipliers stored in rowI[2..L].
        for (int j = 2; j <= L; ++j) B[i + j - 1] -= bi * rowI[j];
    }

    // The last pivot is checked here because the elimination loop stops at N - 1.
    if (badPivot(N)) return TBandSolution::NotPositiveDefinite;
    B[N] /= rowOf(N)[1];
    for (int i = N - 1; i >= 1; --i) {
        const double* rowI = rowOf(i);
        // Pivots are checked again during back substitution; when Mode is not 1, this is the only
        // check that the diagonals of rows 1..N-1 get.
        if (badPivot(i)) return TBandSolution::NotPositiveDefinite;
        double bi = B[i] / rowI[1];
        const int L = std::min(HalfBand, N - i + 1);
        for (int k = 2; k <= L; ++k) bi -= rowI[k] * B[i + k - 1];
        B[i] = bi;
    }
    for (int i = 1; i <= N; ++i)
        if (!std::isfinite(B[i])) return TBandSolution::NotFinite;
    return TBandSolution::Solved;
}

// The program's error for a solution that failed.
void RaiseBandFailure(TBandSolution Outcome, int FailedAt) {
    if (Outcome == TBandSolution::NotPositiveDefinite)
        RaiseProgramError("THE BANDED EQUATION SYSTEM IS SINGULAR: ZERO PIVOT AT UNKNOWN " + std::to_string(FailedAt));
    if (Outcome == TBandSolution::NotFinite)
        RaiseProgramError("THE BANDED EQUATION SYSTEM IS SINGULAR: THE SOLUTION IS NOT FINITE");
}

void CheckBand(const TBandMatrix& A, const DArray& B) {
    const char* routine = "BANDED EQUATION SOLVER";
    if (A.N < 1 || A.HalfBand < 1)
        RaiseProgramError("BANDED EQUATION SOLVER: THE SYSTEM HAS NO UNKNOWNS OR NO BAND");
    // Row(N) starts at N (HalfBand + 1) and reaches column HalfBand, so the block needs (N +
    // 1)(HalfBand + 1) values.
    if (A.Values.size() < (static_cast<std::size_t>(A.N) + 1) * (static_cast<std::size_t>(A.HalfBand) + 1))
        RaiseIndexError(routine, A.N);
    if (static_cast<long long>(B.size()) < A.N + 1LL) RaiseIndexError(routine, A.N);
}

}  // namespace

void SolveBandedSystem(Array2D& A, DArray& B, int Mode, int N, int HalfBand) {
    const char* routine = "BANDED EQUATION SOLVER";
    if (N < 1 || HalfBand < 1)
        RaiseProgramError("BANDED EQUATION SOLVER: THE SYSTEM HAS NO UNKNOWNS OR NO BAND");
    if (static_cast<long long>(A.size()) < N + 1LL) RaiseIndexError(routine, N);
    if (static_cast<long long>(B.size()) < N + 1LL) RaiseIndexError(routine, N);
    for (int i = 1; i <= N; ++i) {
        // Each row needs only the coefficients that lie inside the matrix, so the trailing rows
        // may be shorter than HalfBand + 1.
        const int used = std::min(HalfBand, N - i + 1);
        if (static_cast<long long>(A[i].size()) < used + 1LL) RaiseIndexError(routine, used);
    }
    int failedAt = 0;
    const TBandSolution outcome = SolveBandRows([&A](int i) { return A[static_cast<std::size_t>(i)].data(); }, B,
                                                Mode, N, HalfBand, false, failedAt);
    RaiseBandFailure(outcome, failedAt);
}

void SolveBandedSystem(TBandMatrix& A, DArray& B, int Mode) {
    CheckBand(A, B);
    int failedAt = 0;
    const TBandSolution outcome =
        SolveBandRows([&A](int i) { return A.Row(i); }, B, Mode, A.N, A.HalfBand, false, failedAt);
    RaiseBandFailure(outcome, failedAt);
}

TBandSolution TrySolveBandedSystem(TBandMatrix& A, DArray& B, bool RequirePositive) {
    CheckBand(A, B);
    int failedAt = 0;
    return SolveBandRows([&A](int i) { return A.Row(i); }, B, 1, A.N, A.HalfBand, RequirePositive, failedAt);
}

void GaussElimination(int N, int NRHS, Array2D& A, double Tolerance) {
    if (N < 1) return;
    RequireRows(A, N, N + NRHS, "GAUSSIAN ELIMINATION");
    const int lastColumn = N + NRHS;
    // A zero pivot is singular whatever the tolerance.
    auto tooSmall = [&](double magnitude) { return magnitude < Tolerance || magnitude == 0.0; };

    bool singular = false;
    for (int i = 1; i <= N - 1; ++i) {
        int e = i;
        // Partial pivoting picks the row at or below i with the largest magnitude in column i; on
        // a tie the earlier row is kept.
        double c = std::fabs(A[i][i]);
        for (int j = i + 1; j <= N; ++j) {
            if (std::fabs(A[j][i]) > c) {
                e = j;
                c = std::fabs(A[j][i]);
            }
        }
        // Once a singular pivot is seen, no further swaps or eliminations run, so A keeps the
        // state it had at the failure. The loop still finishes before the error is raised.
        if (e != i && !singular)
            for (int k = i; k <= lastColumn; ++k) std::swap(A[i][k], A[e][k]);
        if (tooSmall(c)) singular = true;
        if (!singular) {
            for (int j = i + 1; j <= N; ++j) {
                const double f = A[j][i] / A[i][i];
                // Column i below the diagonal is never zeroed, because back substitution reads
                // only the upper triangle and the right-hand sides.
                for (int k = i + 1; k <= lastColumn; ++k) A[j][k] -= f * A[i][k];
            }
        }
    }
    if (tooSmall(std::fabs(A[N][N]))) singular = true;
    if (singular) RaiseProgramError("The Matrix is Singular.  Gaussian Elimination cannot be performed.");

    for (int c = N + 1; c <= lastColumn; ++c) {
        A[N][c] /= A[N][N];
        for (int i = N - 1; i >= 1; --i) {
            double sum = A[i][c];
            for (int k = i + 1; k <= N; ++k) sum -= A[i][k] * A[k][c];
            A[i][c] = sum / A[i][i];
        }
    }
    // Pivots above the tolerance can still give an overflowing solution, which is reported with
    // the same singular message.
    for (int i = 1; i <= N; ++i)
        for (int c = N + 1; c <= lastColumn; ++c)
            if (!std::isfinite(A[i][c]))
                RaiseProgramError("The Matrix is Singular.  Gaussian Elimination cannot be performed.");
}

TPolynomialSums::TPolynomialSums(int Degree_)
    : Degree(Degree_),
      S(static_cast<std::size_t>(2 * std::max(Degree_, 0) + 1), 0.0),
      T(static_cast<std::size_t>(std::max(Degree_, 0) + 1), 0.0) {
    // The vectors are sized with max(Degree, 0), so construction never requests a negative size
    // before this check raises.
    if (Degree_ < 0) RaiseProgramError("POLYNOMIAL LEAST SQUARES: THE DEGREE IS NEGATIVE");
}

void TPolynomialSums::Add(double X, double Y) {
    double p = 1.0;
    // p walks through x^0 .. x^(2 Degree). For example, Degree 1 with X = 2 and Y = 3 adds 1, 2, 4
    // to S and 3, 6 to T.
    for (int k = 0; k <= 2 * Degree; ++k) {
        S[k] += p;
        if (k <= Degree) T[k] += Y * p;
        p *= X;
    }
}

bool StraightLineFromSums(double N, double Sx, double Sxx, double Sy, double Sxy, double& C1, double& C2) {
    constexpr double tolerance = 1e-8;
    const auto tooSmall = [](double Magnitude) { return Magnitude < tolerance || Magnitude == 0.0; };
    // [a11 a12 | a13; a21 a22 | a23] = [N Sx | Sy; Sx Sxx | Sxy].
    double a11 = N, a12 = Sx, a13 = Sy;
    double a21 = Sx, a22 = Sxx, a23 = Sxy;
    double c = std::fabs(a11);
    // Mirrors GaussElimination's first step: the second row moves up only when it is strictly
    // larger, and the swap happens before the singularity test.
    if (std::fabs(a21) > c) {
        c = std::fabs(a21);
        std::swap(a11, a21);
        std::swap(a12, a22);
        std::swap(a13, a23);
    }
    bool singular = tooSmall(c);
    if (!singular) {
        const double f = a21 / a11;
        a22 -= f * a12;
        a23 -= f * a13;
    }
    if (tooSmall(std::fabs(a22))) singular = true;
    if (singular) return false;
    // Back substitution follows GaussElimination's order: x2 first, then x1 from the first row.
    a23 /= a22;
    const double sum = a13 - a12 * a23;
    a13 = sum / a11;
    if (!std::isfinite(a13) || !std::isfinite(a23)) return false;
    C1 = a13;
    C2 = a23;
    return true;
}

void PolynomialLeastSquaresFromSums(const TPolynomialSums& Sums, DArray& Coefficients) {
    const int n = Sums.Degree + 1;
    if (Sums.Degree == 1) {
        double c1 = 0.0;
        double c2 = 0.0;
        if (!StraightLineFromSums(Sums.S[0], Sums.S[1], Sums.S[2], Sums.T[0], Sums.T[1], c1, c2))
            RaiseProgramError("The Matrix is Singular.  Gaussian Elimination cannot be performed.");
        if (static_cast<int>(Coefficients.size()) < n + 1) Coefficients.resize(static_cast<std::size_t>(n + 1), 0.0);
        Coefficients[1] = c1;
        Coefficients[2] = c2;
        return;
    }
    Array2D A(static_cast<std::size_t>(n + 1), DArray(static_cast<std::size_t>(n + 2), 0.0));
    for (int j = 1; j <= n; ++j) {
        // The normal matrix is Hankel, A[j][k] = S[j+k-2], so for degree 2 row 1 is S0 S1 S2 and
        // row 3 is S2 S3 S4. Degree 0 reduces to the mean of Y.
        for (int k = 1; k <= n; ++k) A[j][k] = Sums.S[j + k - 2];
        A[j][n + 1] = Sums.T[j - 1];
    }
    GaussElimination(n, 1, A, 1e-8);
    if (static_cast<int>(Coefficients.size()) < n + 1) Coefficients.resize(static_cast<std::size_t>(n + 1), 0.0);
    for (int j = 1; j <= n; ++j) Coefficients[j] = A[j][n + 1];
}

void PolynomialLeastSquares(int NPoints, int Degree, int Start, const DArray& Xs, const DArray& Ys,
                            DArray& Coefficients) {
    const char* routine = "POLYNOMIAL LEAST SQUARES";
    TPolynomialSums sums(Degree);
    for (int t = 1; t <= NPoints; ++t)
        sums.Add(At(Xs, Start + t - 1LL, routine), At(Ys, Start + t - 1LL, routine));
    PolynomialLeastSquaresFromSums(sums, Coefficients);
}

double MeanOfRange(int Count, int Start, const DArray& Values) {
    // An empty range returns before Values is read, so Start is not checked then.
    if (Count <= 0) return 0.0;
    double sum = 0.0;
    for (int k = 0; k < Count; ++k) sum += At(Values, static_cast<long long>(Start) + k, "MEAN OF RANGE");
    return sum / Count;
}

double InterpolateAscending(const DArray& Xs, const DArray& Ys, int Count, double X) {
    const char* routine = "INTERPOLATION";
    if (Count > static_cast<long long>(Xs.size())) RaiseIndexError(routine, Count);
    int i = 0;
    while (i < Count && X >= Xs[i]) ++i;
    // The scan stops at the first abscissa above X. With Xs = 0, 1, 2 and X = 1.5, i = 2 and the
    // result lies between Ys[1] and Ys[2]; X = 2 gives i = 3 and returns 0.
    if (i == 0) return At(Ys, 0, routine);
    if (i >= Count) return 0.0;
    const double y0 = At(Ys, i - 1, routine);
    const double y1 = At(Ys, i, routine);
    return y0 + (X - Xs[i - 1]) * (y1 - y0) / (Xs[i] - Xs[i - 1]);
}

double InterpolateDescending(const DArray& Xs, const DArray& Ys, int Count, double X) {
    const char* routine = "INTERPOLATION";
    const long long last = static_cast<long long>(Xs.size()) - 1;
    int i = 0;
    // The scan continues while the abscissae are not below X and stops at the last element of Xs;
    // an abscissa within 1e-7 of X returns its ordinate at once.
    while (At(Xs, i, routine) >= X && i < last) {
        if (std::fabs(X - Xs[i]) < 1e-7) return At(Ys, i, routine);
        ++i;
    }
    if (i == 0) return At(Ys, 0, routine);
    if (i >= Count) return 0.0;
    const double dx = Xs[i] - Xs[i - 1];
    if (dx == 0.0) RaiseProgramError("INTERPOLATION: THE TABLE HOLDS TWO EQUAL ABSCISSAE");
    const double y0 = At(Ys, i - 1, routine);
    const double y1 = At(Ys, i, routine);
    return y0 + (X - Xs[i - 1]) * (y1 - y0) / dx;
}

double InterpolateAscendingRow(const Array2D& Xs, const Array2D& Ys, int Row, int Count, double X) {
    return InterpolateAscending(At(Xs, Row, "INTERPOLATION"), At(Ys, Row, "INTERPOLATION"), Count, X);
}

void SortRowsByColumn(TMatrix& Rows, [[maybe_unused]] int ColumnCount, int SortColumn, int Lo, int Hi) {
    const char* routine = "SORT";
    if (!CheckSortRange(Rows, Lo, Hi, routine)) return;
    // Each row's SortColumn is read through At first, so a row that is too short raises before
    // sorting begins, and the key lambda can then index without checks.
    for (int r = Lo; r <= Hi; ++r) At(Rows[r], SortColumn, routine);
    QuickSort(Rows, Lo, Hi, [SortColumn](const DArray& row) { return row[SortColumn]; });
}

void SortPointsByAxis(tD2PolyLine& Points, int Axis, int Lo, int Hi) {
    if (!CheckSortRange(Points, Lo, Hi, "SORT")) return;
    if (Axis == 1)
        QuickSort(Points, Lo, Hi, [](const tD2Point& p) { return p.X; });
    else
        QuickSort(Points, Lo, Hi, [](const tD2Point& p) { return p.Y; });
}

void SortPointAndFillByY(tD2PointAndFillArray& Items, int Lo, int Hi) {
    if (!CheckSortRange(Items, Lo, Hi, "SORT")) return;
    QuickSort(Items, Lo, Hi, [](const tD2PointAndFill& item) { return item.p.Y; });
}

bool WithinTolerance(double X, double Y, double Tol) { return Tol > std::fabs(Y - X); }

bool IsPointOnLine(tD2Point P, tD2Point A, tD2Point B) {
    // A vertical line compares X and a horizontal one compares Y; otherwise the fraction of the
    // way from A to B must agree along both axes.
    if (SameFloat(A.X, B.X)) return SameFloat(A.X, P.X);
    if (SameFloat(A.Y, B.Y)) return SameFloat(A.Y, P.Y);
    return SameFloat((P.Y - A.Y) / (B.Y - A.Y), (P.X - A.X) / (B.X - A.X));
}

double FloorToMultiple(double Value, double Step) {
    return CheckedMultiple(Value, Step, [](double q) { return std::floor(q); });
}

double CeilToMultiple(double Value, double Step) {
    return CheckedMultiple(Value, Step, [](double q) { return std::ceil(q); });
}

double RoundToMultiple(double Value, double Step) { return CheckedMultiple(Value, Step, RoundHalfEven); }

double RadiansToDegrees(double X) { return X * 57.29577951; }

double DegreesToRadians(double X) { return X * 0.017453293; }

double DecimalLog(double X) {
    if (!(X > 0.0)) RaiseProgramError("THE LOGARITHM OF A NUMBER THAT IS NOT POSITIVE IS UNDEFINED");
    return std::log(X) / std::log(10.0);
}

double ClampValue(double X, double Lo, double Hi) {
    if (Lo > X) return Lo;
    if (X > Hi) return Hi;
    return X;
}

double AverageOfTwo(double A, double B) { return (A + B) / 2.0; }

double InterpolateLinear(double x1, double y1, double x2, double y2, double x) {
    // Equal abscissae give the mean instead of a division by zero.
    if (x1 == x2) return (y1 + y2) / 2.0;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double FrustumVolume(double r1, double r2, double h) {
    return std::numbers::pi / 3.0 * h * (r1 * r1 + r1 * r2 + r2 * r2);
}

std::string StripWhitespace(const std::string& Text) {
    std::string result;
    result.reserve(Text.size());
    for (char c : Text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') result.push_back(c);
    return result;
}

void BeamOnSpringsElement(double E, double I, double L, double K, double N, Mat4x4& ElemMatrix) {
    // c, e and f are the common factors of the bending, foundation and axial terms; only the upper
    // triangle is written, and the loop below mirrors it.
    const double c = 2.0 * E * I / (L * L * L);
    const double e = K * L / 420.0;
    const double f = N / (30.0 * L);
    const double L2 = L * L;
    Mat4x4& k = ElemMatrix;
    k[0][0] = 6.0 * c + 156.0 * e - 36.0 * f;
    k[0][1] = 3.0 * c * L + 22.0 * e * L - 3.0 * f * L;
    k[0][2] = -6.0 * c + 54.0 * e + 36.0 * f;
    k[0][3] = 3.0 * c * L - 13.0 * e * L - 3.0 * f * L;
    k[1][1] = 2.0 * c * L2 + 4.0 * e * L2 - 4.0 * f * L2;
    k[1][2] = -3.0 * c * L + 13.0 * e * L + 3.0 * f * L;
    k[1][3] = c * L2 - 3.0 * e * L2 + f * L2;
    k[2][2] = k[0][0];
    k[2][3] = -3.0 * c * L - 22.0 * e * L + 3.0 * f * L;
    k[3][3] = k[1][1];
    for (int a = 1; a < 4; ++a)
        for (int b = 0; b < a; ++b) k[a][b] = k[b][a];
}

void AddBeamElementToBand(const Mat4x4& ElemMatrix, int Element, TBandMatrix& Band) {
    // Element e owns unknowns 2e - 1 .. 2e + 2, and entry (a, b) with b >= a goes to column 1 + b
    // - a. For Element 2, ElemMatrix[0][3] lands in row 3, column 4.
    const int r0 = 2 * Element - 1;
    for (int a = 0; a < 4; ++a) {
        double* row = Band.Row(r0 + a);
        for (int b = a; b < 4; ++b) row[1 + b - a] += ElemMatrix[a][b];
    }
}

void BeamNodeDisplacements(int NrE, const DArray& GenDef, DArray& Defl, DArray& Rot) {
    for (int i = 1; i <= NrE + 1; ++i) {
        // Node i's deflection is unknown 2i - 1 and its rotation is unknown 2i, the same numbering
        // AddBeamElementToBand assembles.
        Defl[i] = GenDef[2 * i - 1];
        Rot[i] = GenDef[2 * i];
    }
}

double BeamDeflectionChange(const DArray& New, const DArray& Old, int Unknowns) {
    double change = 0.0;
    // Only the odd unknowns, the deflections, enter the sum; the rotations are skipped.
    for (int j = 1; j <= Unknowns; j += 2) {
        const double d = New[j] - Old[j];
        change += d * d;
    }
    return std::sqrt(change);
}

void BeamInteriorMoments(int NrE, double E, const DArray& I, double Dl, const DArray& Defl, DArray& Mp) {
    const double d2 = Dl * Dl;
    for (int i = 2; i <= NrE; ++i) Mp[i] = -E * I[i] * (Defl[i + 1] - 2.0 * Defl[i] + Defl[i - 1]) / d2;
}

void BeamInteriorShears(int NrE, double Dl, double N, const DArray& Defl, const DArray& Mp, DArray& Vp) {
    for (int i = 2; i <= NrE; ++i)
        Vp[i] = -((Mp[i + 1] - N * Defl[i + 1]) - (Mp[i - 1] - N * Defl[i - 1])) / (2.0 * Dl);
}
