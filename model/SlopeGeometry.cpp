#include "model/SlopeGeometry.h"

#include "model/GlobalsUnits.h"
#include "model/SlopeWater.h"
#include "model/InputRanges.h"
#include "model/MATHLIBf.h"
#include "model/GlobalsSoil.h"
#include "model/ProgramError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

// Offset by which Reorder moves a vertex that shares its X (within 1e-10) with
// the vertex before it: far above that tolerance and far below any drawn
// dimension, so the line becomes a function of X without a visible change.
constexpr double kReorderXOffset = 1e-6;

double Distance(tD2Point a, tD2Point b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// The point of the segment from a to b nearest the centre: the foot of the
// perpendicular where that foot lies on it, else its nearer end.
tD2Point NearestOnSegment(tD2Point centre, const tD2Point& a, const tD2Point& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    double t = 0.0;
    if (length2 > 0.0) t = std::clamp(((centre.X - a.X) * dx + (centre.Y - a.Y) * dy) / length2, 0.0, 1.0);
    return t == 1.0 ? b : tD2Point{a.X + t * dx, a.Y + t * dy};
}

double DistanceToSegment(tD2Point centre, const tD2Point& a, const tD2Point& b) {
    return Distance(centre, NearestOnSegment(centre, a, b));
}

double SquaredDistance(tD2Point a, tD2Point b) { return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y); }

}  // namespace

// ===========================================================================
// TSlopeLineObj
// ===========================================================================

void TSlopeLineObj::RequireTwoPoints(const char* operation) const {
    if (SLPoints.size() < 2)
        RaiseProgramError(std::string("A SLOPE LINE NEEDS AT LEAST TWO POINTS (") + operation + ")");
}

void TSlopeLineObj::AddPoint(tD2Point D2Point) { SLPoints.push_back(D2Point); }

void TSlopeLineObj::InsertPoint(tD2Point D2Point, int Pos) {
    if (Pos < 0 || Pos > SLPointsCounter()) RaiseProgramError("SLOPE POINT POSITION OUT OF RANGE");
    SLPoints.insert(SLPoints.begin() + Pos, D2Point);
}

void TSlopeLineObj::DeletePoint(int Pos) {
    if (Pos < 0 || Pos >= SLPointsCounter()) RaiseProgramError("SLOPE POINT POSITION OUT OF RANGE");
    SLPoints.erase(SLPoints.begin() + Pos);
}

bool TSlopeLineObj::XIncreases() const {
    RequireTwoPoints("XIncreases");
    return SLPoints[1].X > SLPoints[0].X;
}

void TSlopeLineObj::Reorder() {
    RequireTwoPoints("Reorder");
    const int n = SLPointsCounter();
    // The drawing direction is read from the first two vertices whose X
    // differ: a line may start with a vertical segment.
    int k = 0;
    while (k + 1 < n && SameFloat(SLPoints[Index(k + 1)].X, SLPoints[Index(k)].X)) ++k;
    if (k + 1 < n && SLPoints[Index(k + 1)].X < SLPoints[Index(k)].X) std::reverse(SLPoints.begin(), SLPoints.end());
    // Vertices sharing their X are moved apart in the direction of the line,
    // so that X increases along the whole line.
    // A run of vertices on one vertical is compared with the X they were
    // drawn at and spread out one offset each.
    double drawnX = SLPoints[0].X;
    for (int i = 0; i + 1 < n; ++i) {
        const double nextDrawnX = SLPoints[Index(i + 1)].X;
        if (SameFloat(nextDrawnX, drawnX)) SLPoints[Index(i + 1)].X = SLPoints[Index(i)].X + kReorderXOffset;
        drawnX = nextDrawnX;
    }
    const double dx = SLPoints[Index(n - 1)].X - SLPoints[0].X;
    const double dy = SLPoints[Index(n - 1)].Y - SLPoints[0].Y;
    // A line that comes back to the X it started from has no chord slope.
    if (SameFloat(dx, 0.0)) RaiseProgramError("A SLOPE LINE ENDS AT THE SAME X AS IT STARTS");
    bPositiveSlope = dy / dx > 0.0;
}

double TSlopeLineObj::yOfx(double xo) const {
    const int n = SLPointsCounter();
    if (n == 0) return NoElevation;
    const tD2Point& first = SLPoints.front();
    const tD2Point& last = SLPoints.back();
    const double X0 = first.X;
    const double Xn = last.X;
    if (IsBetween(X0, Xn, xo)) {
        if (n == 1) return first.Y;
        int i = 0;
        if (SLPoints[1].X < X0) {
            while (i < n && xo < SLPoints[Index(i)].X) ++i;
        } else {
            while (i < n && xo >= SLPoints[Index(i)].X) ++i;
        }
        if (i == 0) return first.Y;
        if (i == n) return last.Y;
        const tD2Point& a = SLPoints[Index(i - 1)];
        const tD2Point& b = SLPoints[Index(i)];
        // The scan stops where the X of a and b differ, so b.X - a.X is not 0.
        return a.Y + (xo - a.X) * (b.Y - a.Y) / (b.X - a.X);
    }
    if (!bGround) return NoElevation;
    if (X0 < Xn) return xo < X0 ? first.Y : last.Y;
    return xo > X0 ? first.Y : last.Y;
}

double TSlopeLineObj::yOfxIncreasing(double xo) const {
    const int n = SLPointsCounter();
    if (n < 2) return yOfx(xo);
    if (!IsBetween(SLPoints.front().X, SLPoints.back().X, xo)) return yOfx(xo);
    // The first vertex right of xo, as the scan from the first vertex finds
    // it on a line whose X increases.
    const auto at = std::upper_bound(SLPoints.begin(), SLPoints.end(), xo,
                                     [](double x, const tD2Point& p) { return x < p.X; });
    const int i = static_cast<int>(at - SLPoints.begin());
    if (i == 0) return SLPoints.front().Y;
    if (i == n) return SLPoints.back().Y;
    const tD2Point& a = SLPoints[Index(i - 1)];
    const tD2Point& b = SLPoints[Index(i)];
    return a.Y + (xo - a.X) * (b.Y - a.Y) / (b.X - a.X);
}

void TSlopeLineObj::SegmentsOverXSpan(double Low, double High, int& First, int& Last) const {
    const int n = SLPointsCounter();
    First = 0;
    Last = -1;
    if (n < 2) return;
    // No segment is widened by more than 1e-5 of the whole line's width.
    const double widening = (SLPoints.back().X - SLPoints.front().X) * 1e-5;
    const double low = Low - widening;
    const double high = High + widening;
    auto byX = [](const tD2Point& p, double x) { return p.X < x; };
    // The first segment whose right end is not left of low ...
    const auto right = std::lower_bound(SLPoints.begin() + 1, SLPoints.end(), low, byX);
    First = static_cast<int>(right - SLPoints.begin()) - 1;
    // ... and the last whose left end is not right of high.
    const auto beyond = std::upper_bound(SLPoints.begin(), SLPoints.end() - 1, high,
                                         [](double x, const tD2Point& p) { return x < p.X; });
    Last = static_cast<int>(beyond - SLPoints.begin()) - 1;
}

void TSlopeLineObj::VerticesInsideXSpan(double Low, double High, int& First, int& Last) const {
    auto byX = [](const tD2Point& p, double x) { return p.X <= x; };
    const auto first = std::lower_bound(SLPoints.begin(), SLPoints.end(), Low, byX);
    const auto beyond = std::lower_bound(SLPoints.begin(), SLPoints.end(), High,
                                         [](const tD2Point& p, double x) { return p.X < x; });
    First = static_cast<int>(first - SLPoints.begin());
    Last = static_cast<int>(beyond - SLPoints.begin()) - 1;
}

TLineSegmentIndex::TLineSegmentIndex(const TSlopeLineObj& Line) : fLine(Line) {
    const tD2PolyLine& P = Line.SLPoints;
    for (std::size_t i = 0; i + 1 < P.size(); ++i)
        if (!(P[i + 1].X > P[i].X)) RaiseProgramError("A LINE INDEXED BY X MUST HAVE INCREASING X COORDINATES");
    const int segments = Line.SLPointsCounter() - 1;
    for (int b = 0; b * kBlock < segments; ++b) {
        TBlock block{1e300, -1e300, 1e300, -1e300, false};
        for (int i = b * kBlock; i < std::min(segments, (b + 1) * kBlock); ++i) {
            const tD2Point& a = P[Index(i)];
            const tD2Point& c = P[Index(i + 1)];
            // The segment with its ends widened as IsBetween widens them.
            const double h = (c.X - a.X) * 1e-5;
            const double dy = (c.Y - a.Y) * 1e-5;
            block.XLow = std::min(block.XLow, a.X - h);
            block.XHigh = std::max(block.XHigh, c.X + h);
            block.YLow = std::min({block.YLow, a.Y - std::fabs(dy), c.Y - std::fabs(dy)});
            block.YHigh = std::max({block.YHigh, a.Y + std::fabs(dy), c.Y + std::fabs(dy)});
            if (!SameFloat(a.X, c.X) && std::fabs(c.Y - a.Y) > SteepSegmentSlope * (c.X - a.X)) {
                block.Steep = true;
                fSteep.push_back(i);
            }
        }
        fBlocks.push_back(block);
    }
}

double TLineSegmentIndex::Rmin(double cx, double cy) const {
    const tD2PolyLine& P = fLine.SLPoints;
    if (P.size() < 2) return fLine.Rmin(cx, cy);
    const tD2Point centre{cx, cy};
    const int segments = fLine.SLPointsCounter() - 1;
    // The squared distance from the centre to a block's box: no segment of
    // the block lies nearer.
    auto boxDistance2 = [&](const TBlock& b) {
        const double dx = std::clamp(cx, b.XLow, b.XHigh) - cx;
        const double dy = std::clamp(cy, b.YLow, b.YHigh) - cy;
        return dx * dx + dy * dy;
    };
    auto segmentDistance2 = [&](int i) {
        return SquaredDistance(centre, NearestOnSegment(centre, P[Index(i)], P[Index(i + 1)]));
    };
    // The least squared distance, from the block that holds cx outwards
    // no further than the least found so far.
    const auto at = std::upper_bound(P.begin(), P.end(), cx, [](double x, const tD2Point& p) { return x < p.X; });
    const int held = std::clamp(static_cast<int>(at - P.begin()) - 1, 0, segments - 1);
    double least2 = std::min(SquaredDistance(centre, P[0]), segmentDistance2(held));
    const int blocks = static_cast<int>(fBlocks.size());
    auto scan = [&](int b) {
        if (boxDistance2(fBlocks[Index(b)]) > least2) return;
        for (int i = b * kBlock; i < std::min(segments, (b + 1) * kBlock); ++i) least2 = std::min(least2, segmentDistance2(i));
    };
    const int heldBlock = held / kBlock;
    scan(heldBlock);
    for (int d = 1; heldBlock - d >= 0 || heldBlock + d < blocks; ++d) {
        if (heldBlock - d >= 0) scan(heldBlock - d);
        if (heldBlock + d < blocks) scan(heldBlock + d);
    }
    // The distances of the segments whose squared distance may be the
    // least (squared distances and distances round differently by far less
    // than the margin): the least of them is the one of every segment.
    const double candidate2 = least2 * (1.0 + 1e-9) + 1e-300;
    double nearest = Distance(centre, P[0]);
    for (int b = 0; b < blocks; ++b) {
        if (boxDistance2(fBlocks[Index(b)]) > candidate2) continue;
        for (int i = b * kBlock; i < std::min(segments, (b + 1) * kBlock); ++i) {
            const tD2Point foot = NearestOnSegment(centre, P[Index(i)], P[Index(i + 1)]);
            if (SquaredDistance(centre, foot) <= candidate2) nearest = std::min(nearest, Distance(centre, foot));
        }
    }
    return nearest;
}

double TSlopeLineObj::Slope(int index) const {
    if (index < 0) RaiseProgramError("SLOPE SEGMENT INDEX OUT OF RANGE");
    if (index >= SLPointsCounter() - 1) return 0.0;
    const tD2Point& a = SLPoints[Index(index)];
    const tD2Point& b = SLPoints[Index(index + 1)];
    const double dy = b.Y - a.Y;
    if (SameFloat(b.X, a.X)) return dy > 0 ? 1e10 : (dy < 0 ? -1e10 : 0.0);
    return dy / (b.X - a.X);
}

double TSlopeLineObj::Slopex(double X) const {
    for (int i = 0; i + 1 < SLPointsCounter(); ++i) {
        if (SLPoints[Index(i)].X <= X && X <= SLPoints[Index(i + 1)].X) return Slope(i);
    }
    return 1e50;
}

int TSlopeLineObj::IndexOfFirstSteepestSlope() const {
    RequireTwoPoints("IndexOfFirstSteepestSlope");
    double steepest = 0.0;
    int result = 0;
    for (int i = 0; i <= SLPointsCounter() - 2; ++i) {
        const double s = std::fabs(Slope(i));
        if (s > steepest) {
            steepest = s;
            result = i;
        }
    }
    return result;
}

int TSlopeLineObj::IndexOfLastSteepestSlope() const {
    RequireTwoPoints("IndexOfLastSteepestSlope");
    double steepest = 0.0;
    int result = SLPointsCounter() - 2;
    for (int i = SLPointsCounter() - 2; i >= 0; --i) {
        const double s = std::fabs(Slope(i));
        if (s > steepest) {
            steepest = s;
            result = i;
        }
    }
    return result;
}

int TSlopeLineObj::IndexOfFirstSlopeSteeperThan(double s) const {
    RequireTwoPoints("IndexOfFirstSlopeSteeperThan");
    const int n = SLPointsCounter();
    auto t = [&](int i) { return bLeft ? Slope(i) : -Slope(i); };
    int i = 0;
    while (!(t(i) >= s) && i < n - 1) ++i;
    return t(i) >= s ? i : -1;
}

int TSlopeLineObj::IndexOfLastSlopeSteeperThan(double s) const {
    RequireTwoPoints("IndexOfLastSlopeSteeperThan");
    auto t = [&](int i) { return bLeft ? Slope(i) : -Slope(i); };
    int i = SLPointsCounter() - 2;
    while (!(t(i) >= s) && i > 0) --i;
    return t(i) >= s ? i : -1;
}

double TSlopeLineObj::HighestY() const {
    RequireTwoPoints("HighestY");
    double y = SLPoints[0].Y;
    for (const tD2Point& p : SLPoints) y = std::max(y, p.Y);
    return y;
}

double TSlopeLineObj::LowestY() const {
    RequireTwoPoints("LowestY");
    double y = SLPoints[0].Y;
    for (const tD2Point& p : SLPoints) y = std::min(y, p.Y);
    return y;
}

double TSlopeLineObj::AverageSlope() const {
    RequireTwoPoints("AverageSlope");
    const int n = SLPointsCounter();
    double sumA = 0.0;  // sum of L s^2
    double sumB = 0.0;  // sum of L s
    for (int i = 0; i + 1 < n; ++i) {
        const tD2Point& a = SLPoints[Index(i)];
        const tD2Point& b = SLPoints[Index(i + 1)];
        const double s = b.X == a.X ? 1e10 : (b.Y - a.Y) / (b.X - a.X);
        const double L = std::fabs(b.X - a.X);
        if (bLeft ? s > 0 : s < 0) {
            sumA += L * s * s;
            sumB += L * s;
        }
    }
    if (sumB != 0.0) return sumA / sumB;
    const tD2Point& first = SLPoints.front();
    const tD2Point& last = SLPoints.back();
    if (last.X == first.X) return 1000.0;
    return (last.Y - first.Y) / (last.X - first.X);
}

double TSlopeLineObj::XofAverageY() const {
    RequireTwoPoints("XofAverageY");
    const double yAverage = (HighestY() + LowestY()) / 2.0;
    const double h = (SLPoints.back().X - SLPoints.front().X) / 500.0;
    auto crosses = [&](double x) { return (yOfx(x) - yAverage) * (yOfx(x + h) - yAverage) <= 0.0; };
    double x = bLeft ? SLPoints.front().X : SLPoints.back().X;
    for (int step = 1; step <= 499; ++step) {
        if (crosses(x) || step == 499) break;
        x = bLeft ? x + h : x - h;
    }
    return x;
}

tD2Point TSlopeLineObj::CenterOfFirstTrialCircle() const {
    const double xo = XofAverageY();
    const double yo = yOfx(xo);
    const double s = AverageSlope();
    if (s + 1e-4 == 0.0) RaiseProgramError("THE AVERAGE SLOPE OF THE GROUND LINE GIVES NO FIRST TRIAL CENTRE");
    const double m = -1.0 / (s + 1e-4);
    const double Yc = LowestY() + 1.2 * (HighestY() - LowestY());
    const double d = (Yc - yo) / m;
    double Xc = xo + d;
    Xc = s > 0 ? Xc + 0.2 * std::fabs(d) : Xc - 0.2 * std::fabs(d);
    return {Xc, Yc};
}


double TSlopeLineObj::Rmin(double cx, double cy) const {
    RequireTwoPoints("Rmin");
    // The smallest distance from the centre to the polyline.
    const tD2Point centre{cx, cy};
    double nearest = Distance(centre, SLPoints[0]);
    for (std::size_t i = 0; i + 1 < SLPoints.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(centre, SLPoints[i], SLPoints[i + 1]));
    return nearest;
}


double TSlopeLineObj::MaxDistanceFromEnds(tD2Point pc, bool bExpand) {
    RequireTwoPoints("MaxDistanceFromEnds");
    const double d0 = Distance(pc, SLPoints.front());
    const double dN = Distance(pc, SLPoints.back());
    const bool rising = AverageSlope() > 0;
    const double result = rising ? d0 : dN;
    if (!bExpand || SameFloat(dN, d0)) return result;
    // Each move of 0.1 brings the moved end farther out once it has passed the
    // centre, so the loop ends; the cap only guards against absurd input.
    tD2Point& end = rising ? SLPoints.back() : SLPoints.front();
    const double step = rising ? 0.1 : -0.1;
    for (long moves = 0;; ++moves) {
        if (moves > 100000000L) RaiseProgramError("THE SLOPE LINE CANNOT BE LENGTHENED TO THE TRIAL CIRCLE");
        end.X += step;
        if (Distance(pc, end) >= result) break;
    }
    return result;
}

int TSlopeLineObj::ClosestSLPoint(tD2Point p, double& Distance_) const {
    Distance_ = 1e50;
    int result = 0;
    for (int i = 0; i < SLPointsCounter(); ++i) {
        const double d = Distance(p, SLPoints[Index(i)]);
        if (d < Distance_) {
            Distance_ = d;
            result = i;
        }
    }
    return result;
}

int TSlopeLineObj::ClosestSLLine(tD2Point p, double& Distance_) const {
    Distance_ = 1e50;
    int result = 0;
    for (int i = 0; i + 1 < SLPointsCounter(); ++i) {
        const double d = (Distance(p, SLPoints[Index(i)]) + Distance(p, SLPoints[Index(i + 1)])) / 2.0;
        if (d < Distance_) {
            Distance_ = d;
            result = i;
        }
    }
    return result;
}

// ===========================================================================
// TFailureSurface
// ===========================================================================

namespace {

// Polar angle of p about pc, in [0, 2 pi).
double PolarAngle(tD2Point pc, tD2Point p) {
    const double dx = p.X - pc.X;
    const double dy = p.Y - pc.Y;
    const double a = dx == 0.0 ? kPi / 2.0 : std::atan(std::fabs(dy) / std::fabs(dx));
    if (dx >= 0 && dy >= 0) return a;
    if (dx < 0 && dy >= 0) return kPi - a;
    if (dx <= 0 && dy < 0) return kPi + a;
    return 2.0 * kPi - a;
}

}  // namespace

TFailureSurface::TFailureSurface(tD2Point pc, tD2Point p1, tD2Point p2, TFailureSurfaceShape myFailureSurfaceShape,
                                 double R1, double R2, int N) {
    Rebuild(pc, p1, p2, myFailureSurfaceShape, R1, R2, N);
}

void TFailureSurface::Rebuild(tD2Point pc, tD2Point p1, tD2Point p2, TFailureSurfaceShape myFailureSurfaceShape,
                              double R1, [[maybe_unused]] double R2, int N) {
    if (N < 1) RaiseProgramError("A FAILURE SURFACE NEEDS AT LEAST ONE SEGMENT");
    FSPointsCounter = N;
    FailureSurfaceShape = myFailureSurfaceShape;
    pCenter = pc;
    pStart = p1;
    pEnd = p2;
    Radius = 0.0;
    StartRadius = 0.0;
    EndRadius = 0.0;
    if (myFailureSurfaceShape == TFailureSurfaceShape::fsCircle) Radius = R1;
    const double A = PolarAngle(pc, p1);
    const double B = PolarAngle(pc, p2);
    const double step = B > A ? (B - A) / N : (B + 2.0 * kPi - A) / N;
    FSPoints.resize(Index(N + 1));
    // Each point is the one before it turned by the step about the centre
    // (the search builds tens of thousands of arcs; a rotation is far cheaper
    // than a sine and a cosine per point, and after 50 steps it differs from
    // them by a few units in the fifteenth digit).
    const double cosStep = std::cos(step);
    const double sinStep = std::sin(step);
    double c = std::cos(A);
    double s = std::sin(A);
    double lowest = 1e10;
    for (int i = 0; i <= N; ++i) {
        FSPoints[Index(i)] = {pc.X + R1 * c, pc.Y + R1 * s};
        if (i < N) lowest = std::min(lowest, FSPoints[Index(i)].Y);
        const double next = c * cosStep - s * sinStep;
        s = s * cosStep + c * sinStep;
        c = next;
    }
    fLowestBuilt = lowest;
}

double TFailureSurface::LowestY() const {
    double y = 1e10;
    for (int i = 0; i < FSPointsCounter && Index(i) < FSPoints.size(); ++i) y = std::min(y, FSPoints[Index(i)].Y);
    return y;
}

double TFailureSurface::HighestY() const {
    double y = -1e10;
    for (int i = 0; i < FSPointsCounter && Index(i) < FSPoints.size(); ++i) y = std::max(y, FSPoints[Index(i)].Y);
    return y;
}

bool TFailureSurface::BelowSlope(const TSlopeLineObj& mySlope) const {
    for (int i = 0; i < FSPointsCounter && Index(i) < FSPoints.size(); ++i) {
        const tD2Point& p = FSPoints[Index(i)];
        if (!(p.Y <= mySlope.yOfx(p.X) + 1e-7)) return false;
    }
    return true;
}

// ===========================================================================
// TSlopeSurfaceLoad
// ===========================================================================

TSlopeSurfaceLoad::TSlopeSurfaceLoad(double q1, double q2, double angle, TSlopeLoadOrientation orientation,
                                     tD2Point p1, tD2Point p2)
    : pStart(p1), pEnd(p2), qStart(q1), qEnd(q2), LoadOrientation(orientation) {
    switch (orientation) {
        case TSlopeLoadOrientation::sloVerticalD: OrientationAngle = 0.0; break;
        case TSlopeLoadOrientation::sloVerticalU: OrientationAngle = kPi; break;
        case TSlopeLoadOrientation::sloHorizontalR: OrientationAngle = kPi / 2.0; break;
        case TSlopeLoadOrientation::sloHorizontalL: OrientationAngle = 3.0 * kPi / 2.0; break;
        case TSlopeLoadOrientation::sloNormal:
        case TSlopeLoadOrientation::sloAngle: OrientationAngle = angle; break;
    }
    // The points go left to right; the intensities keep their order.
    if (pStart.X > pEnd.X) std::swap(pStart, pEnd);
    bDefined = true;
}

double TSlopeSurfaceLoad::IntensityAt(tD2Point p) const {
    double f = 0.0;
    if (SameFloat(pEnd.X, pStart.X)) {
        // A vertical strip: the position along it is measured by Y.
        if (!IsBetween(pStart.Y, pEnd.Y, p.Y)) return 0.0;
        // A strip of no length carries its start intensity at its one point.
        if (pEnd.Y != pStart.Y) f = (p.Y - pStart.Y) / (pEnd.Y - pStart.Y);
    } else {
        if (!IsBetween(pStart.X, pEnd.X, p.X)) return 0.0;
        f = (p.X - pStart.X) / (pEnd.X - pStart.X);
    }
    return (1.0 - f) * qStart + f * qEnd;
}

double TSlopeSurfaceLoad::qXatPoint(tD2Point p) const { return std::sin(OrientationAngle) * IntensityAt(p); }

double TSlopeSurfaceLoad::qYatPoint(tD2Point p) const {
    const double q = std::cos(OrientationAngle) * IntensityAt(p);
    return std::fabs(q) < 1e-5 ? 0.0 : q;
}

// ===========================================================================
// TSpline
// ===========================================================================

double SlopeWaterUnitWeight(uint8_t System) { return WaterUnitWeight(System); }

TSpline::TSpline(tD2PolyLine& CreatorPoints, int NrOfSplinePoints) {
    if (CreatorPoints.empty()) CreatorPoints.resize(1);  // element 0 holds nothing
    int n = static_cast<int>(CreatorPoints.size()) - 1;
    if (n > 1) SortPointsByAxis(CreatorPoints, 1, 1, n);
    fCreatorPoints = CreatorPoints;
    fCreatorPointsCount = n;
    fDataValid = Valid();
    n = fCreatorPointsCount;
    for (int i = 1; i <= n; ++i) CreatorPoints[Index(i)] = fCreatorPoints[Index(i)];
    CreatorPoints.resize(Index(n + 1));

    fSplinePointsCount = std::max(NrOfSplinePoints, 0);
    fSplinePoints.assign(Index(fSplinePointsCount + 2), tD2Point{});
    fSurfacePressureArray.assign(Index(fSplinePointsCount + 1), 0.0);
    A.assign(Index(n + 1), 0.0);
    B.assign(Index(n + 1), 0.0);
    c.assign(Index(n + 1), 0.0);
    D.assign(Index(n + 1), 0.0);
    if (n > 2) CreateContants();
    CreateSplinePoints();
}

bool TSpline::Valid() {
    bool valid = true;
    int n = fCreatorPointsCount;
    int i = 2;
    while (i <= n) {
        if (fCreatorPoints[Index(i)].X <= fCreatorPoints[Index(i - 1)].X) {
            fCreatorPoints.erase(fCreatorPoints.begin() + i);
            --n;
            valid = false;
        } else {
            ++i;
        }
    }
    fCreatorPoints.resize(Index(n + 1));
    fCreatorPointsCount = n;
    return valid;
}

bool TSpline::Gaus1(int N, int M, [[maybe_unused]] int ND, TMatrix& A, double Delt) {
    if (N < 1) return true;
    auto at = [&](int r, int col) -> double& { return A[Index(r)][Index(col)]; };
    if (A.size() < Index(N + 1)) RaiseProgramError("SPLINE EQUATIONS: MATRIX TOO SMALL");
    for (int r = 1; r <= N; ++r)
        if (A[Index(r)].size() < Index(N + M + 1)) RaiseProgramError("SPLINE EQUATIONS: MATRIX TOO SMALL");
    bool singular = false;
    for (int i = 1; i <= N - 1 && !singular; ++i) {
        int pivotRow = i;
        for (int r = i + 1; r <= N; ++r)
            if (std::fabs(at(r, i)) > std::fabs(at(pivotRow, i))) pivotRow = r;
        if (pivotRow != i)
            for (int k = i; k <= N + M; ++k) std::swap(at(i, k), at(pivotRow, k));
        if (std::fabs(at(i, i)) < Delt) {
            singular = true;
            break;
        }
        for (int j = i + 1; j <= N; ++j) {
            const double factor = at(j, i) / at(i, i);
            for (int k = i + 1; k <= N + M; ++k) at(j, k) -= factor * at(i, k);
        }
    }
    if (singular || std::fabs(at(N, N)) < Delt) return false;
    for (int rhs = 1; rhs <= M; ++rhs) {
        at(N, N + rhs) /= at(N, N);
        for (int i = N - 1; i >= 1; --i) {
            double sum = at(i, N + rhs);
            for (int k = i + 1; k <= N; ++k) sum -= at(i, k) * at(k, N + rhs);
            at(i, N + rhs) = sum / at(i, i);
        }
    }
    return true;
}

void TSpline::CreateContants() {
    const int n = fCreatorPointsCount;
    if (n < 3) return;
    const tD2PolyLine& P = fCreatorPoints;
    DArray h(Index(n + 1), 0.0), s(Index(n + 1), 0.0);
    for (int j = 1; j <= n - 1; ++j) {
        h[Index(j)] = P[Index(j + 1)].X - P[Index(j)].X;  // > 0: Valid keeps X strictly increasing
        s[Index(j)] = (P[Index(j + 1)].Y - P[Index(j)].Y) / h[Index(j)];
        A[Index(j)] = P[Index(j)].Y;
    }
    // Unknowns c[2] .. c[n-1]; row k holds the equation of c[k+1]. The system
    // is tridiagonal (diagonal 2 (h[k] + h[k+1]), off-diagonals h[k+1]) and
    // strictly diagonally dominant, so elimination needs no row exchange:
    // it is solved in place in time proportional to n, with the same steps
    // and the same pivot test as Gaus1 on the full matrix.
    const int N = n - 2;
    DArray diag(Index(N + 1), 0.0), rhs(Index(N + 1), 0.0);
    for (int k = 1; k <= N; ++k) {
        diag[Index(k)] = 2.0 * (h[Index(k)] + h[Index(k + 1)]);
        rhs[Index(k)] = 3.0 * (s[Index(k + 1)] - s[Index(k)]);
    }
    constexpr double kSmallestPivot = 1e-7;
    bool singular = false;
    for (int k = 1; k <= N && !singular; ++k) {
        if (k > 1) {
            // Row k less the multiple of row k - 1 that clears its sub-diagonal h[k].
            const double factor = h[Index(k)] / diag[Index(k - 1)];
            diag[Index(k)] -= factor * h[Index(k)];
            rhs[Index(k)] -= factor * rhs[Index(k - 1)];
        }
        singular = std::fabs(diag[Index(k)]) < kSmallestPivot;
    }
    std::fill(c.begin(), c.end(), 0.0);
    // Should the system be singular (points closer in X than about 1e-7), the
    // curvatures stay 0: the curve then joins the points by straight lines.
    if (!singular) {
        rhs[Index(N)] /= diag[Index(N)];
        for (int k = N - 1; k >= 1; --k)
            rhs[Index(k)] = (rhs[Index(k)] - h[Index(k + 1)] * rhs[Index(k + 1)]) / diag[Index(k)];
        for (int k = 1; k <= N; ++k) c[Index(k + 1)] = rhs[Index(k)];
    }
    c[1] = 0.0;
    c[Index(n)] = 0.0;
    for (int j = 1; j <= n - 1; ++j) {
        B[Index(j)] = s[Index(j)] - (2.0 * c[Index(j)] + c[Index(j + 1)]) * h[Index(j)] / 3.0;
        D[Index(j)] = (c[Index(j + 1)] - c[Index(j)]) / (3.0 * h[Index(j)]);
    }
}

void TSpline::CreateSplinePoints() {
    const int m = fSplinePointsCount;
    const int n = fCreatorPointsCount;
    if (m < 1 || n < 1) return;
    const tD2PolyLine& P = fCreatorPoints;
    fSplinePoints[1] = P[1];
    for (int i = 2; i <= m; ++i) {
        const double x = fSplinePoints[Index(i - 1)].X + (P[Index(n)].X - P[1].X) / (m - 1);
        fSplinePoints[Index(i)] = p(x);
    }
    fSplinePoints[Index(m)] = P[Index(n)];
    const TSlopeLineObj* ground = SlopeLines.empty() ? nullptr : SlopeLines[0];
    const double gammaW = SlopeWaterUnitWeight(UnitSystem);
    for (int i = 1; i <= m; ++i) {
        const tD2Point& sample = fSplinePoints[Index(i)];
        double pressure = 0.0;
        if (ground != nullptr) {
            pressure = (sample.Y - ground->yOfx(sample.X)) * gammaW;
            if (pressure < 0.0 || pressure > 1e40) pressure = 0.0;
        }
        fSurfacePressureArray[Index(i)] = pressure;
    }
}

tD2Point TSpline::p(double T) const {
    const int n = fCreatorPointsCount;
    const tD2PolyLine& P = fCreatorPoints;
    if (n < 1 || !IsBetween(P[1].X, P[Index(n)].X, T)) return {T, NoElevation};
    if (n == 1) return {T, P[1].Y};
    if (n == 2) return {T, P[1].Y + (T - P[1].X) * (P[2].Y - P[1].Y) / (P[2].X - P[1].X)};
    if (n == 3) {
        double y = 0.0;
        for (int k = 1; k <= 3; ++k) {
            double term = P[Index(k)].Y;
            for (int j = 1; j <= 3; ++j)
                if (j != k) term *= (T - P[Index(j)].X) / (P[Index(k)].X - P[Index(j)].X);
            y += term;
        }
        return {T, y};
    }
    // The first creator point from the second on whose X is not below T (the
    // last one when T lies beyond them all): the points are sorted by X.
    const auto first = P.begin() + 2, last = P.begin() + n;
    const auto at = std::lower_bound(first, last, T, [](const tD2Point& a, double t) { return a.X < t; });
    const int i = 2 + static_cast<int>(at - first);
    const int j = i - 1;
    const double d = T - P[Index(j)].X;
    return {T, A[Index(j)] + B[Index(j)] * d + c[Index(j)] * d * d + D[Index(j)] * d * d * d};
}

double TSpline::SurfacePressure(double X) const {
    if (SlopeLines.empty() || SlopeLines[0] == nullptr) return 0.0;
    const double pressure = (p(X).Y - SlopeLines[0]->yOfx(X)) * SlopeWaterUnitWeight(UnitSystem);
    return pressure < 0.0 || pressure > 1e40 ? 0.0 : pressure;
}

double TSpline::SurfacePressureH(double X, double theta) const { return std::sin(theta) * SurfacePressure(X); }

double TSpline::SurfacePressureV(double X, double theta) const { return std::cos(theta) * SurfacePressure(X); }

// ===========================================================================
// Queries on the whole section
// ===========================================================================

namespace {

const TSlopeLineObj& LineAt(const TSlopeLineObjArray& lines, int k) {
    if (k < 0 || Index(k) >= lines.size() || lines[Index(k)] == nullptr)
        RaiseProgramError("SLOPE LINE " + std::to_string(k) + " DOES NOT EXIST");
    return *lines[Index(k)];
}

const TFill& FillAt(const std::vector<TFill>& table, int k) {
    if (k < 1 || Index(k) >= table.size()) RaiseProgramError("FILL " + std::to_string(k) + " DOES NOT EXIST");
    return table[Index(k)];
}

}  // namespace

int FillIndexAtPoint(tD2Point P) { return FillIndexAtPoint(P, SlopeLines, SlopeLineCount); }

int FillIndexAtPoint(tD2Point P, const TSlopeLineObjArray& Lines, int LineCount) {
    if (LineCount < 2) RaiseProgramError("A FILL SLOPE NEEDS AT LEAST TWO SLOPE LINES");
    for (int k = 2; k <= LineCount; ++k) {
        if (P.Y <= LineAt(Lines, k).yOfx(P.X)) return k - 1;
    }
    return LineCount - 1;
}

tD2Point SurfaceLoadsAtPoint(const TSlopeSurfaceLoadList& Loads, tD2Point P) {
    for (const auto& load : Loads) {
        if (load && IsBetween(load->pStart.X, load->pEnd.X, P.X)) return {load->qXatPoint(P), load->qYatPoint(P)};
    }
    return {0.0, 0.0};
}

void VerticalSectionThroughSlope(tD2Point P, tD2PointAndFillArray& Section, const TSlopeLineObjArray& Lines,
                                 int& Count, int LineCount) {
    Count = 0;
    for (int i = 1; i <= LineCount; ++i) {
        const double y = LineAt(Lines, i).yOfx(P.X);
        if (y > P.Y) {
            ++Count;
            if (Section.size() < Index(Count)) Section.resize(Index(Count));
            Section[Index(Count - 1)] = {{P.X, y}, i};
        }
    }
    if (Count > 1) SortPointAndFillByY(Section, 0, Count - 1);
}

double VerticalStressInSlope(tD2Point P) {
    return VerticalStressInSlope(P, SlopeLines, SlopeLineCount, Fills, PhreaticSpline.get(), Layers, LayerCount,
                                 SectionPoints);
}

double VerticalStressInSlope(tD2Point P, const TSlopeLineObjArray& Lines, int LineCount,
                             const std::vector<TFill>& FillTable, const TSpline* Phreatic,
                             const std::vector<TLayer>& Profile, int ProfileCount, tD2PointAndFillArray& Section) {
    int n = 0;
    VerticalSectionThroughSlope(P, Section, Lines, n, LineCount);
    const double yB = LineAt(Lines, 1).yOfx(P.X);
    const tD2PointAndFillArray& S = Section;
    const double yWater = Phreatic ? Phreatic->p(P.X).Y : NoElevation;
    // A fill interval takes its saturated unit weight where the phreatic
    // surface lies above its top, whether P is in the fill or below it.
    auto unitWeight = [&](const tD2PointAndFill& top) {
        const TFill& fill = FillAt(FillTable, top.FillLine - 1);
        return yWater > top.p.Y ? fill.SaturatedUnitWeight : fill.TotalUnitWeight;
    };
    if (P.Y > yB) {
        double stress = 0.0;
        double bottom = P.Y;
        for (int i = 0; i < n; ++i) {
            const tD2PointAndFill& top = S[Index(i)];
            stress += (top.p.Y - bottom) * unitWeight(top);
            bottom = top.p.Y;
        }
        return stress;
    }
    // P in the layered profile: the profile's stress from the existing ground
    // down to P, plus the fill column above the existing ground. The column
    // is summed from yB upwards, so a point exactly on the existing ground
    // (where line 1 is not a crossing strictly above P) still carries its
    // lowest fill.
    double stress = 0.0;
    if (P.Y < yB)
        stress = TotalStressAtDepth(Profile, ProfileCount, -P.Y) - TotalStressAtDepth(Profile, ProfileCount, -yB);
    double bottom = yB;
    for (int i = 0; i < n; ++i) {
        const tD2PointAndFill& top = S[Index(i)];
        if (!(top.p.Y > bottom)) continue;
        stress += (top.p.Y - bottom) * unitWeight(top);
        bottom = top.p.Y;
    }
    return stress;
}

void FreeSlopeLines(TSlopeLineObjArray& Lines) {
    for (TSlopeLineObj*& line : Lines) {
        delete line;
        line = nullptr;
    }
    Lines.clear();
}

void BuildGroundSurface(TSlopeLineObjArray& Lines) { BuildGroundSurface(Lines, SlopeLineCount); }

void BuildGroundSurface(TSlopeLineObjArray& Lines, int LineCount) {
    if (Lines.empty()) Lines.resize(1, nullptr);
    delete Lines[0];
    Lines[0] = nullptr;
    Lines[0] = new TSlopeLineObj(0);
    TSlopeLineObj& ground = *Lines[0];

    tD2PolyLine vertices;
    for (std::size_t k = 1; k < Lines.size(); ++k)
        if (Lines[k] != nullptr) vertices.insert(vertices.end(), Lines[k]->SLPoints.begin(), Lines[k]->SLPoints.end());
    if (vertices.size() > 1) SortPointsByAxis(vertices, 1, 0, static_cast<int>(vertices.size()) - 1);

    const int lastLine = std::min(LineCount, static_cast<int>(Lines.size()) - 1);
    for (const tD2Point& v : vertices) {
        double y = -1e10;
        for (int k = 1; k <= lastLine; ++k)
            if (Lines[Index(k)] != nullptr) y = std::max(y, Lines[Index(k)]->yOfx(v.X));
        ground.AddPoint({v.X, y});
    }

    // Drop vertices that repeat the X of the one before them.
    int i = 0;
    while (i < ground.SLPointsCounter() - 1) {
        if (SameFloat(ground.SLPoints[Index(i + 1)].X, ground.SLPoints[Index(i)].X))
            ground.DeletePoint(i + 1);
        else
            ++i;
    }
    if (ground.SLPointsCounter() < 3) return;
    // Drop middle vertices that lie on the line through their neighbours.
    int j = 0;
    while (j < ground.SLPointsCounter() - 2) {
        if (IsPointOnLine(ground.SLPoints[Index(j + 1)], ground.SLPoints[Index(j)], ground.SLPoints[Index(j + 2)]))
            ground.DeletePoint(j + 1);
        else
            ++j;
    }
}

bool RebuildPhreaticSpline() { return RebuildPhreaticSpline(PhreaticPoints, PhreaticPointCount, PhreaticSpline); }

bool RebuildPhreaticSpline(tD2PolyLine& Points, int& PointCount, std::unique_ptr<TSpline>& Spline) {
    if (PointCount > 0 && Points.size() < Index(PointCount + 1))
        RaiseProgramError("THE PHREATIC SURFACE HOLDS FEWER POINTS THAN ITS COUNT");
    Spline.reset();
    if (PointCount <= 0) {
        PointCount = 0;
        return true;
    }
    tD2PolyLine points(Points.begin(), Points.begin() + PointCount + 1);
    Spline = std::make_unique<TSpline>(points, 5 * (PointCount - 1));
    // points[0] is left as it was; the kept points come back sorted at 1 .. n.
    Points.assign(points.begin(), points.end());
    PointCount = Spline->nCreatorPoints();
    bool valid = Spline->DataValid();
    // Phreatic points closer in X than the least spacing (the document's
    // rule) would give the curve slopes beyond any number: the later one is
    // dropped, as the curve drops one at the same X.
    bool dropped = false;
    for (int i = 2; i <= PointCount;) {
        if (Points[Index(i)].X - Points[Index(i - 1)].X < LeastPhreaticSpacing) {
            Points.erase(Points.begin() + i);
            --PointCount;
            dropped = true;
        } else {
            ++i;
        }
    }
    if (dropped) {
        tD2PolyLine kept(Points.begin(), Points.begin() + PointCount + 1);
        Spline = std::make_unique<TSpline>(kept, 5 * (PointCount - 1));
        Points.assign(kept.begin(), kept.end());
        PointCount = Spline->nCreatorPoints();
        valid = false;
    }
    return valid;
}
