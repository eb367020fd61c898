#pragma once
// Slope geometry of the module Globals: the polylines of the slope section,
// trial failure circles, surface loads, the phreatic spline, and the queries
// on the whole section that the slope analysis builds on.
//
// The section is a vertical cross-section: X horizontal, Y elevation (up is
// positive), in the current length unit. Two tolerances run through it:
// SameFloat (|A - B| < 1e-10) and IsBetween(A, B, X) (X within [A, B] in
// either order, widened at both ends by 1e-5 x |B - A|).
//
// Sentinels: an elevation of -1e50 means "no elevation here" (a line outside
// its X span, a water level outside the spline); callers taking maxima rely on
// it never winning. A slope of 1e50 means "no segment holds this X".
#include "model/Globals.h"

#include <algorithm>
#include <memory>
#include <vector>

// No elevation: the result of yOfx outside a line's span and of a water level
// outside the spline.
inline constexpr double NoElevation = -1e50;

// ---------------------------------------------------------------------------
// TSlopeLineObj: one polyline of the section (the ground surface or the
// boundary of a fill).
// ---------------------------------------------------------------------------
class TSlopeLineObj {
public:
    explicit TSlopeLineObj(int myIndex) : SLIndex(myIndex) {}

    tD2PolyLine SLPoints;        // the vertices, in drawing order
    int SLIndex = 0;             // index of the line in SlopeLines
    bool bPositiveSlope = false; // set by Reorder: the chord from the first to the last vertex rises
    int FirstPointBase = 0;      // kept with fill boundaries in the project document
    int LastPointBase = 0;
    bool bLeft = false;          // the search looks at rising (true) or falling (false) segments
    bool bGround = false;        // yOfx continues horizontally outside the span

    // Number of vertices (always the length of SLPoints).
    int SLPointsCounter() const { return static_cast<int>(SLPoints.size()); }

    void AddPoint(tD2Point D2Point);
    // Inserts at Pos (0-based, 0..count); the vertices from Pos move one place up.
    void InsertPoint(tD2Point D2Point, int Pos);
    // Removes vertex Pos (0-based); the later vertices move one place down.
    void DeletePoint(int Pos);

    // Reverses a line drawn with decreasing X (read at its first two vertices
    // of different X), moves consecutive vertices that share their X apart so
    // that X increases along the whole line, and sets bPositiveSlope.
    void Reorder();
    // Elevation at xo; outside the span the end elevation for a ground line,
    // NoElevation for any other line.
    double yOfx(double xo) const;
    // The same for a line whose X strictly increases along it, its segment
    // found by bisection: bit for bit yOfx. The caller makes sure of the X
    // order.
    double yOfxIncreasing(double xo) const;
    // On a line whose X strictly increases (the caller makes sure of it):
    // the segments First .. Last (segment i from vertex i to i + 1) that
    // may hold an X of [Low, High] as IsBetween widens their ends; every
    // other segment holds none. First > Last when none may.
    void SegmentsOverXSpan(double Low, double High, int& First, int& Last) const;
    // The vertices First .. Last strictly inside (Low, High) on such a
    // line; First > Last when none is.
    void VerticesInsideXSpan(double Low, double High, int& First, int& Last) const;
    // X of vertex 1 > X of vertex 0.
    bool XIncreases() const;
    // Slope of segment index: 0 for index >= count - 1, +-1e10 for a vertical
    // segment (0 when it has no height either).
    double Slope(int index) const;
    // Slope of the first segment i with X[i] <= X <= X[i+1]; 1e50 when none.
    double Slopex(double X) const;
    int IndexOfFirstSteepestSlope() const;
    int IndexOfLastSteepestSlope() const;
    // First (last) segment whose slope, or with bLeft clear minus its slope,
    // is at least s; -1 when none.
    int IndexOfFirstSlopeSteeperThan(double s) const;
    int IndexOfLastSlopeSteeperThan(double s) const;
    double HighestY() const;
    double LowestY() const;
    // Average slope over the rising (bLeft) or falling segments, weighted by
    // horizontal length times slope; the chord slope when no segment qualifies.
    double AverageSlope() const;
    // X at which the line crosses its mid-height, searched in 500 steps from
    // the left (bLeft) or from the right end.
    double XofAverageY() const;
    // First trial centre of the circle search.
    tD2Point CenterOfFirstTrialCircle() const;
    // The radius below which a circle about (cx, cy) cannot reach the line:
    // the smallest distance from (cx, cy) to its segments and vertices.
    double Rmin(double cx, double cy) const;
    // Distance from pc to the end of the line on the side the average slope
    // points to; with bExpand that end is moved outwards in steps of 0.1
    // until the other end is as far from pc (the line changes in place).
    double MaxDistanceFromEnds(tD2Point pc, bool bExpand);
    // Nearest vertex (first on ties); with no vertices 0 and 1e50.
    int ClosestSLPoint(tD2Point p, double& Distance) const;
    // Segment whose end vertices are nearest to p on average (first on ties);
    // with fewer than two vertices 0 and 1e50.
    int ClosestSLLine(tD2Point p, double& Distance) const;

private:
    void RequireTwoPoints(const char* operation) const;
};

// Elevations of a line whose X strictly increases along it, bit for bit
// those of TSlopeLineObj::yOfx, looked up from the segment used last: for
// the runs of nearby X of a trial circle. The line must outlive the cursor
// and not change meanwhile.
class TLineCursor {
public:
    explicit TLineCursor(const TSlopeLineObj& line)
        : fLine(line), fP(line.SLPoints.data()), fN(line.SLPointsCounter()) {
        if (fN >= 2) {
            // IsBetween(X0, Xn, x) with X0 < Xn, its bounds formed once.
            const double X0 = fP[0].X;
            const double Xn = fP[fN - 1].X;
            const double h = (Xn - X0) * 1e-5;
            fLow = X0 - h;
            fHigh = Xn + h;
        }
    }
    double y(double xo) {
        fSegment = -1;
        if (fN < 2 || !(fLow <= xo && xo <= fHigh)) return fLine.yOfx(xo);
        int i = Start(xo);
        i = Walk(i, xo);
        fHint = i;
        if (i == 0) return fP[0].Y;
        if (i == fN) return fP[fN - 1].Y;
        fSegment = i;
        const tD2Point& a = fP[i - 1];
        const tD2Point& b = fP[i];
        return a.Y + (xo - a.X) * (b.Y - a.Y) / (b.X - a.X);
    }
    // TSlopeLineObj::Slopex: the slope of the first segment that holds X
    // (at a vertex the one before it), 1e50 when none does.
    double Slopex(double X) {
        if (fN < 2) return fLine.Slopex(X);
        int i = Start(X);
        i = Walk(i, X);
        fHint = i;
        // P[i - 1].X <= X < P[i].X
        if (i == 0) return 1e50;
        int segment = i - 1;
        if (segment >= 1 && X == fP[segment].X) segment -= 1;  // X at vertex i - 1: the segment before it
        else if (i == fN && !(X == fP[fN - 1].X)) return 1e50;
        else if (i == fN) segment = fN - 2;
        return fLine.Slope(segment);
    }

    // The vertex i whose segment (i - 1, i) gave the last elevation by
    // interpolation; -1 when the last elevation was not interpolated.
    int Segment() const { return fSegment; }
    // The elevation at xo on segment (i - 1, i), as y gives it there.
    double yOnSegment(double xo, int i) const {
        const tD2Point& a = fP[i - 1];
        const tD2Point& b = fP[i];
        return a.Y + (xo - a.X) * (b.Y - a.Y) / (b.X - a.X);
    }

private:
    // Where the walk to the vertex right of X starts: the one used last, or
    // on the first lookup the one bisection finds (the walk then takes no
    // step), so that a long line costs no walk from its first vertex.
    int Start(double X) {
        if (fHint >= 0) return fHint;
        const tD2Point* at = std::upper_bound(fP, fP + fN, X, [](double x, const tD2Point& p) { return x < p.X; });
        return static_cast<int>(at - fP);
    }

    // The first vertex right of X (fN when none is), from vertex i: in
    // strides that double from one vertex, then by bisection within the
    // last stride, so that a move over k vertices costs about 2 log2 k
    // comparisons.
    int Walk(int i, double X) const {
        auto right = [](double x, const tD2Point& p) { return x < p.X; };
        if (i < fN && X >= fP[i].X) {
            int low = i + 1;  // X >= P[low - 1].X
            int stride = 1;
            while (low + stride - 1 < fN && X >= fP[low + stride - 1].X) {
                low += stride;
                stride *= 2;
            }
            const int high = std::min(fN, low + stride - 1);
            return static_cast<int>(std::upper_bound(fP + low, fP + high, X, right) - fP);
        }
        if (i > 0 && X < fP[i - 1].X) {
            int high = i - 1;  // X < P[high].X
            int stride = 1;
            while (high - stride >= 0 && X < fP[high - stride].X) {
                high -= stride;
                stride *= 2;
            }
            const int low = std::max(0, high - stride + 1);
            return static_cast<int>(std::upper_bound(fP + low, fP + high, X, right) - fP);
        }
        return i;
    }

    const TSlopeLineObj& fLine;
    const tD2Point* fP;
    int fN;
    int fHint = -1;
    int fSegment = -1;
    double fLow = 0.0;
    double fHigh = 0.0;
};

// A segment rising or falling more than this per unit of X is steep: the
// crossings of a circle with it are found along it, not from y = m x + a,
// and a segment index visits it whatever its box.
inline constexpr double SteepSegmentSlope = 4.0;

// The segments of a line whose X strictly increases, in blocks with the box
// each block's segments take (widened as IsBetween widens their ends), so
// that the segments a circle may cross are found without looking at every
// one: those under the circle's X span whose block's box the circle's
// boundary passes through. The line must outlive the index and not change
// meanwhile.
class TLineSegmentIndex {
public:
    // Raises EProgramError when the line's X does not strictly increase.
    explicit TLineSegmentIndex(const TSlopeLineObj& Line);
    const TSlopeLineObj& Line() const { return fLine; }
    // Calls Visit(i) for every segment i (from vertex i to i + 1), in the
    // order of the line, that may hold a point within Margin of the circle
    // about Centre of radius R; it skips only segments that hold none.
    // A steep segment (SteepSegmentSlope) is always visited, wherever it
    // lies: a box as thin as a face drawn vertical is trusted with no
    // margin of rounding.
    template <class F>
    void ForSegmentsNearCircle(tD2Point Centre, double R, double Margin, F&& Visit) const {
        int first = 0, last = -1;
        fLine.SegmentsOverXSpan(Centre.X - R - Margin, Centre.X + R + Margin, first, last);
        if (first > last) {
            for (int i : fSteep) Visit(i);
            return;
        }
        std::size_t steep = 0;
        for (; steep < fSteep.size() && fSteep[steep] < first; ++steep) Visit(fSteep[steep]);
        const double inner = R - Margin;
        const double outer = R + Margin;
        const double inner2 = inner > 0.0 ? inner * inner : -1.0;
        const double outer2 = outer * outer;
        for (int b = first / kBlock; b <= last / kBlock; ++b) {
            const TBlock& block = fBlocks[static_cast<std::size_t>(b)];
            if (!block.Steep) {
                // The nearest and furthest points of the box from the centre.
                const double nx = std::clamp(Centre.X, block.XLow, block.XHigh) - Centre.X;
                const double ny = std::clamp(Centre.Y, block.YLow, block.YHigh) - Centre.Y;
                const double fx = std::max(Centre.X - block.XLow, block.XHigh - Centre.X);
                const double fy = std::max(Centre.Y - block.YLow, block.YHigh - Centre.Y);
                if (nx * nx + ny * ny > outer2) continue;      // wholly outside the circle
                if (fx * fx + fy * fy < inner2) continue;      // wholly inside it
            }
            const int from = std::max(first, b * kBlock);
            const int to = std::min(last, b * kBlock + kBlock - 1);
            for (int i = from; i <= to; ++i) Visit(i);
        }
        while (steep < fSteep.size() && fSteep[steep] <= last) ++steep;
        for (; steep < fSteep.size(); ++steep) Visit(fSteep[steep]);
    }

    // The line's Rmin, bit for bit, from the blocks that may hold its
    // nearest point.
    double Rmin(double cx, double cy) const;

private:
    static constexpr int kBlock = 16;
    struct TBlock {
        double XLow, XHigh, YLow, YHigh;
        bool Steep;
    };
    const TSlopeLineObj& fLine;
    std::vector<TBlock> fBlocks;
    std::vector<int> fSteep;  // the steep segments, in the order of the line
};

// ---------------------------------------------------------------------------
// TFailureSurface: one trial failure surface, a circular arc sampled as
// FSPointsCounter + 1 points from the start (index 0) to the end.
// ---------------------------------------------------------------------------
class TFailureSurface {
public:
    // The arc runs counter-clockwise about pc from the polar angle of p1 to
    // that of p2 on the circle of radius R1 (R2 is not used), in N segments.
    TFailureSurface(tD2Point pc, tD2Point p1, tD2Point p2, TFailureSurfaceShape myFailureSurfaceShape, double R1,
                    double R2, int N);
    // Makes this the surface the constructor builds from the same
    // arguments, keeping the storage of its points.
    void Rebuild(tD2Point pc, tD2Point p1, tD2Point p2, TFailureSurfaceShape myFailureSurfaceShape, double R1,
                 double R2, int N);
    // LowestY as it was when the surface was built (Rebuild or the
    // constructor), found while its points were formed.
    double LowestYBuilt() const { return fLowestBuilt; }

    tD2PolyLine FSPoints;                // N + 1 points
    int FSPointsCounter = 0;             // N, the number of segments
    TFailureSurfaceShape FailureSurfaceShape = TFailureSurfaceShape::fsCircle;
    tD2Point pCenter;
    tD2Point pStart;
    tD2Point pEnd;
    double Radius = 0.0;                 // set for fsCircle only
    double StartRadius = 0.0;
    double EndRadius = 0.0;

    // The queries look at points 0 .. FSPointsCounter - 1 (the end on the
    // ground is left out).
    double LowestY() const;   // 1e10 when there is none
    double HighestY() const;  // -1e10 when there is none
    // Every point lies no higher than mySlope's elevation at its X plus 1e-7.
    bool BelowSlope(const TSlopeLineObj& mySlope) const;

private:
    double fLowestBuilt = 1e10;
};

// ---------------------------------------------------------------------------
// TSlopeSurfaceLoad: a load strip on the slope surface whose intensity varies
// linearly from pStart (the left end) to pEnd, with a direction.
// ---------------------------------------------------------------------------
class TSlopeSurfaceLoad {
public:
    // q1 applies at the left end whatever the order of p1 and p2; angle is
    // used for sloNormal and sloAngle (radians from the downward vertical
    // towards +X).
    TSlopeSurfaceLoad(double q1, double q2, double angle, TSlopeLoadOrientation orientation, tD2Point p1,
                      tD2Point p2);

    tD2Point pStart;
    tD2Point pEnd;
    double qStart = 0.0;
    double qEnd = 0.0;
    TSlopeLoadOrientation LoadOrientation = TSlopeLoadOrientation::sloVerticalD;
    double OrientationAngle = 0.0;
    bool bDefined = false;

    // Horizontal component (positive towards +X) of the intensity at p.
    double qXatPoint(tD2Point p) const;
    // Vertical component (positive downwards); exactly 0 below 1e-5.
    double qYatPoint(tD2Point p) const;

private:
    double IntensityAt(tD2Point p) const;
};

// ---------------------------------------------------------------------------
// TSpline: the phreatic surface as a natural cubic spline through the creator
// points, sampled at evenly spaced X for drawing. Built complete; to change
// the phreatic surface build a new one (RebuildPhreaticSpline).
// ---------------------------------------------------------------------------
class TSpline {
public:
    // CreatorPoints holds the points at 1 .. length-1 (element 0 holds
    // nothing). The caller's array is sorted by X, cleaned of points that
    // repeat an X and shortened, in place.
    TSpline(tD2PolyLine& CreatorPoints, int NrOfSplinePoints);

    int nSplinePoints() const { return fSplinePointsCount; }
    int nCreatorPoints() const { return fCreatorPointsCount; }
    const tD2PolyLine& pCreatorPoints() const { return fCreatorPoints; }  // 1 .. nCreatorPoints
    const tD2PolyLine& pSplinePoints() const { return fSplinePoints; }    // 1 .. nSplinePoints
    const DArray& SurfacePressureArray() const { return fSurfacePressureArray; }  // 1 .. nSplinePoints
    // False when construction removed a creator point.
    bool DataValid() const { return fDataValid; }

    // Removes creator points whose X does not exceed the X of the point kept
    // before them; true when none was removed.
    bool Valid();
    // Coefficients of the natural cubic spline (needs at least 3 points).
    void CreateContants();
    // Samples and the water pressures on the ground surface at them.
    void CreateSplinePoints();
    // The point of the curve at X = T; its Y is NoElevation outside the span.
    tD2Point p(double T) const;
    // Water pressure on the ground surface (SlopeLines[0]) at X; 0 where the
    // water lies below the ground or outside the spline.
    double SurfacePressure(double X) const;
    double SurfacePressureH(double X, double theta) const;
    double SurfacePressureV(double X, double theta) const;
    // Gaussian elimination with partial pivoting on the 1-based augmented
    // matrix A (N unknowns, right-hand sides in columns N+1 .. N+M); the
    // solution replaces the right-hand sides. Returns false, leaving them
    // unsolved, when a pivot is below Delt in magnitude. ND is not used.
    static bool Gaus1(int N, int M, int ND, TMatrix& A, double Delt);

    // Spline coefficients per interval j = 1 .. n-1: on interval j,
    // Y(x) = A[j] + B[j] d + c[j] d^2 + D[j] d^3 with d = x - X[j].
    DArray A, B, c, D;

private:
    int fCreatorPointsCount = 0;
    tD2PolyLine fCreatorPoints;
    int fSplinePointsCount = 0;
    tD2PolyLine fSplinePoints;
    DArray fSurfacePressureArray;
    bool fDataValid = true;
};

// ---------------------------------------------------------------------------
// Queries on the whole section
// ---------------------------------------------------------------------------

// Fill mode: the number of the fill that contains P: the first k from 2 with
// P at or below line k gives k - 1; SlopeLineCount - 1 when none does.
int FillIndexAtPoint(tD2Point P);
// The same on the given lines (1 .. LineCount) instead of `SlopeLines`.
int FillIndexAtPoint(tD2Point P, const TSlopeLineObjArray& Lines, int LineCount);

// Horizontal (X) and vertical (Y) load intensity at P.X: the first load of
// the list whose X range holds P.X; later loads are not looked at. (0, 0)
// when no load holds it.
tD2Point SurfaceLoadsAtPoint(const TSlopeSurfaceLoadList& Loads, tD2Point P);

// The crossings of lines 1 .. LineCount strictly above P, sorted by Y, in
// Section[0 .. Count-1] (Section is lengthened when needed, never shortened).
void VerticalSectionThroughSlope(tD2Point P, tD2PointAndFillArray& Section, const TSlopeLineObjArray& Lines,
                                 int& Count, int LineCount);

// Fill mode: vertical total stress at P (the weight of the fills above it,
// plus the layered profile's stress between the existing ground and P). A
// fill interval under the phreatic surface (the surface above its top)
// weighs its saturated unit weight, above or below the existing ground.
double VerticalStressInSlope(tD2Point P);
// The same on a section handed over: its lines (1 .. LineCount, line 1 the
// existing ground), fill table, phreatic surface (null for none) and layered
// profile (layers 1 .. ProfileCount); Section is scratch space.
double VerticalStressInSlope(tD2Point P, const TSlopeLineObjArray& Lines, int LineCount,
                             const std::vector<TFill>& FillTable, const TSpline* Phreatic,
                             const std::vector<TLayer>& Profile, int ProfileCount, tD2PointAndFillArray& Section);

// Deletes every line of Lines and empties the array.
void FreeSlopeLines(TSlopeLineObjArray& Lines);

// Fill mode: rebuilds element 0 of Lines as the upper envelope of lines 1 ..
// LineCount (those Lines holds), evaluated at their vertices.
void BuildGroundSurface(TSlopeLineObjArray& Lines, int LineCount);
// The same on lines 1 .. SlopeLineCount.
void BuildGroundSurface(TSlopeLineObjArray& Lines);

// Rebuilds PhreaticSpline from PhreaticPoints[1 .. PhreaticPointCount] with
// five samples per interval of the points as stored, then lowers
// PhreaticPointCount to the points the spline kept (points that repeat an X,
// or lie closer in X than LeastPhreaticSpacing of model/InputRanges.h to the
// point before, are dropped, and PhreaticPoints is shortened to match). With no point the
// spline is removed. Returns false when a point was dropped. Every change of
// the phreatic points goes through here, so the count is lowered once.
bool RebuildPhreaticSpline();
// The same on the points, their count and the spline handed over.
bool RebuildPhreaticSpline(tD2PolyLine& Points, int& PointCount, std::unique_ptr<TSpline>& Spline);
