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
    // The same for a line whose X strictly increases along it, with the
    // segment searched from Hint (updated), so that a run of nearby X costs
    // a step or two each. The caller makes sure of the X order.
    double yOfxNear(double xo, int& Hint) const;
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
        int i = fHint;
        while (i < fN && xo >= fP[i].X) ++i;
        while (i > 0 && xo < fP[i - 1].X) --i;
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
        int i = fHint;
        while (i < fN && X >= fP[i].X) ++i;
        while (i > 0 && X < fP[i - 1].X) --i;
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
    const TSlopeLineObj& fLine;
    const tD2Point* fP;
    int fN;
    int fHint = 0;
    int fSegment = -1;
    double fLow = 0.0;
    double fHigh = 0.0;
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
