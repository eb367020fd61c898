#pragma once
// Numerical helpers shared by every analysis: the banded solver of the beam
// models, Gaussian elimination, least-squares polynomials, table
// interpolation, in-place sorts, tolerant comparisons of reals, rounding to a
// step and a few one-line helpers. All are pure functions of their arguments
// or work in place on the arrays they are given.
//
// The solvers and the polynomial fit are 1-based: element 0 of every vector
// and row 0 and column 0 of every matrix exist but are not used (a caller
// allocates n + 1 for n unknowns). The interpolation routines are 0-based.
//
// Where the arithmetic cannot go on (a zero pivot, an index outside an array)
// the routines raise EProgramError; no infinity or NaN is returned.
#include "model/Globals.h"

#include <cmath>
#include <string>
#include <vector>

// Solves K x = b for a symmetric, positive definite banded K of N unknowns by
// elimination without pivoting (U'DU), in place. Row i of A holds A[i][1] =
// K(i,i) and A[i][j] = K(i, i+j-1) for j = 2..HalfBand (coefficients past the
// end of the matrix are never read); B[1..N] holds b and receives x.
// Mode 1 factorises A (A receives the factorisation) and solves; any other
// Mode reuses a factorisation left in A by an earlier call with Mode 1.
// Works in O(N HalfBand^2) without allocating. Raises EProgramError on a zero
// pivot, on arrays too small for N and HalfBand, and when the solution is not
// finite.
void SolveBandedSystem(Array2D& A, DArray& B, int Mode, int N, int HalfBand);

// A banded matrix in one block: row i (1..N) and column j (1..HalfBand) in
// the layout of SolveBandedSystem's rows, at Values[i (HalfBand + 1) + j].
// Reset zeroes it for a size, keeping the block when it is large enough, so
// that a solver reused for many solutions allocates once.
struct TBandMatrix {
    int N = 0;
    int HalfBand = 0;
    std::vector<double> Values;

    void Reset(int Rows, int Band) {
        N = Rows;
        HalfBand = Band;
        Values.assign((static_cast<std::size_t>(Rows) + 1) * (static_cast<std::size_t>(Band) + 1), 0.0);
    }
    double* Row(int i) { return Values.data() + static_cast<std::size_t>(i) * (static_cast<std::size_t>(HalfBand) + 1); }
    const double* Row(int i) const {
        return Values.data() + static_cast<std::size_t>(i) * (static_cast<std::size_t>(HalfBand) + 1);
    }
};

// The same solution on the flat band of A.N unknowns and half-bandwidth A.HalfBand.
void SolveBandedSystem(TBandMatrix& A, DArray& B, int Mode);

// How a solution that may fail ended.
enum class TBandSolution {
    Solved,
    NotPositiveDefinite,  // a pivot was zero or not finite (or, where required, negative)
    NotFinite,            // the factorisation went through but the solution is not finite
};
// Factorises A and solves, as SolveBandedSystem with mode 1, but reports a
// pivot that is zero or not finite, or with RequirePositive negative (the
// matrix is not positive definite), and a solution that is not finite,
// instead of raising; A and B then hold partial results. The arrays too small
// for A.N and A.HalfBand still raise.
TBandSolution TrySolveBandedSystem(TBandMatrix& A, DArray& B, bool RequirePositive);

// The beam-on-springs element of the banded beam models (lateral pile,
// flexible wall): two nodes with a deflection and a rotation each, cubic
// Hermite shape functions. BeamOnSpringsElement fills the 4 x 4 matrix of
// bending stiffness E I (2 E I / L^3 times 6, 3L, -6, 3L; 2L^2, -3L, L^2),
// a consistent Winkler foundation of modulus K (K L / 420 times 156, 22L,
// 54, -13L; 4L^2, 13L, -3L^2) and the geometric stiffness of an axial
// compression N (N / (30 L) times -36, -3L, 36, -3L; -4L^2, 3L, L^2).
void BeamOnSpringsElement(double E, double I, double L, double K, double N, Mat4x4& ElemMatrix);
// Adds the upper triangle of an element matrix to the band (half-bandwidth at
// least 4) at the rows of element Element (1..): rows 2 Element - 1 .. 2 Element + 2.
void AddBeamElementToBand(const Mat4x4& ElemMatrix, int Element, TBandMatrix& Band);
// The node results of a solved beam of NrE equal elements of length Dl:
// Defl[i] and Rot[i] (i = 1..NrE + 1) from the displacements GenDef (2i - 1
// and 2i); BeamInteriorMoments the moments -E I[i] y''(i) of the interior
// nodes 2..NrE by central differences; BeamInteriorShears the shears
// -d(M - N y)/dx of the interior nodes, which read the moments of the end
// nodes: the caller sets Mp[1] and Mp[NrE + 1] first.
void BeamNodeDisplacements(int NrE, const DArray& GenDef, DArray& Defl, DArray& Rot);
// How far a solution moved from the one before: the root of the sum of the
// squared changes of the deflections (the odd unknowns 1, 3, .. Unknowns).
double BeamDeflectionChange(const DArray& New, const DArray& Old, int Unknowns);
void BeamInteriorMoments(int NrE, double E, const DArray& I, double Dl, const DArray& Defl, DArray& Mp);
void BeamInteriorShears(int NrE, double Dl, double N, const DArray& Defl, const DArray& Mp, DArray& Vp);

// Gaussian elimination with partial pivoting on the augmented matrix A
// (rows 1..N, columns 1..N+NRHS; the right-hand sides in columns N+1..).
// The solutions replace the right-hand-side columns. A pivot whose magnitude
// is below Tolerance (or zero) raises EProgramError "The Matrix is Singular.
// Gaussian Elimination cannot be performed." and leaves A partly reduced.
void GaussElimination(int N, int NRHS, Array2D& A, double Tolerance);

// Least-squares polynomial y = c1 + c2 x + ... + c(Degree+1) x^Degree through
// the points (Xs[Start+t-1], Ys[Start+t-1]), t = 1..NPoints, by the normal
// equations solved with GaussElimination (tolerance 1e-8). Coefficients[1..
// Degree+1] receive the result (the array is lengthened when it is shorter).
void PolynomialLeastSquares(int NPoints, int Degree, int Start, const DArray& Xs, const DArray& Ys,
                            DArray& Coefficients);

// The sums of the normal equations of a least-squares polynomial of degree
// Degree: S[k] = sum of x^k (k = 0..2 Degree) and T[k] = sum of y x^k
// (k = 0..Degree), each formed point by point in the order the points are
// added. A fit over a growing window adds one point at a time and solves
// again; it gets the same coefficients, to the last bit, as
// PolynomialLeastSquares over the same points in the same order.
struct TPolynomialSums {
    explicit TPolynomialSums(int Degree);
    void Add(double X, double Y);
    int Degree;
    DArray S;
    DArray T;
};
// Solves the normal equations of Sums as PolynomialLeastSquares does
// (GaussElimination, tolerance 1e-8) into Coefficients[1..Degree+1].
void PolynomialLeastSquaresFromSums(const TPolynomialSums& Sums, DArray& Coefficients);
// The straight line C1 + C2 x from the sums of degree 1 (N = S[0], Sx = S[1],
// Sxx = S[2], Sy = T[0], Sxy = T[1]), solved step for step as
// GaussElimination solves the two normal equations (the same pivoting and
// tolerance, so the same coefficients to the last bit), without allocating.
// False, and C1 and C2 as they were, where that elimination fails.
// PolynomialLeastSquaresFromSums solves degree 1 by it.
bool StraightLineFromSums(double N, double Sx, double Sxx, double Sy, double Sxy, double& C1, double& C2);

// The mean of Values[Start .. Start+Count-1]; 0 for an empty range.
double MeanOfRange(int Count, int Start, const DArray& Values);

// Linear interpolation in a table of increasing abscissae Xs[0..Count-1]:
// Ys[0] before the first point, 0 at or beyond the last counted point.
double InterpolateAscending(const DArray& Xs, const DArray& Ys, int Count, double X);
// Linear interpolation in a table of decreasing abscissae: the ordinate of an
// abscissa within 1e-7 of X during the scan, Ys[0] before the first point, 0
// when the scan passes Count points, else the segment where the scan stopped
// (extrapolating along the last segment beyond the last point).
double InterpolateDescending(const DArray& Xs, const DArray& Ys, int Count, double X);
// InterpolateAscending on row Row of both matrices.
double InterpolateAscendingRow(const Array2D& Xs, const Array2D& Ys, int Row, int Count, double X);

// In-place quicksorts of elements Lo..Hi, ascending by the key; not stable.
// Rows are swapped whole (ColumnCount is the caller's count of used columns
// and does not limit the swap).
void SortRowsByColumn(TMatrix& Rows, int ColumnCount, int SortColumn, int Lo, int Hi);
// By X when Axis = 1, else by Y.
void SortPointsByAxis(tD2PolyLine& Points, int Axis, int Lo, int Hi);
void SortPointAndFillByY(tD2PointAndFillArray& Items, int Lo, int Hi);

// abs(B - A) < 1e-10. (Inline, as IsBetween: the slope search calls both
// for every point of every trial circle.)
inline bool SameFloat(double A, double B) { return std::fabs(B - A) < 1e-10; }
// Tol > abs(Y - X).
bool WithinTolerance(double X, double Y, double Tol);
// Argument order is (A, B, X): is X between the bounds A and B (in either
// order), the interval widened by 1e-5 of its length on both sides? All three
// are reals, so a call in another order compiles: keep the value tested last.
inline bool IsBetween(double A, double B, double X) {
    if (A < B) {
        const double h = (B - A) * 1e-5;
        return A - h <= X && X <= B + h;
    }
    const double h = (A - B) * 1e-5;
    return B - h <= X && X <= A + h;
}
// P lies on the straight line through A and B (not necessarily between them).
bool IsPointOnLine(tD2Point P, tD2Point A, tD2Point B);

// Step times the floor, ceiling or nearest whole number (halves to even) of
// Value / Step; 0 when Step <= 0.
double FloorToMultiple(double Value, double Step);
double CeilToMultiple(double Value, double Step);
double RoundToMultiple(double Value, double Step);

// X * 57.29577951 and X * 0.017453293: these decimal constants, not the exact
// 180/pi and pi/180, are what the program's tables are computed with.
double RadiansToDegrees(double X);
double DegreesToRadians(double X);
// ln X / ln 10; raises EProgramError when X is not positive.
double DecimalLog(double X);
// Lo when Lo > X, else Hi when X > Hi, else X.
double ClampValue(double X, double Lo, double Hi);
double AverageOfTwo(double A, double B);
// The ordinate at x of the straight line through (x1, y1) and (x2, y2); the
// mean (y1 + y2) / 2 when x1 = x2.
double InterpolateLinear(double x1, double y1, double x2, double y2, double x);
// Volume of a frustum of a cone of end radii r1 and r2 and height h:
// (pi / 3) h (r1^2 + r1 r2 + r2^2).
double FrustumVolume(double r1, double r2, double h);
// Text with every white-space character (blank, tab, line breaks, form and
// vertical tab) removed.
std::string StripWhitespace(const std::string& Text);
