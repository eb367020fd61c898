#include "slope/CriticalCircleSearch.h"

#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfileRules.h"
#include "slope/SlopeInputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <numbers>
#include <optional>

namespace {

// Segments of a trial circle.
constexpr int kCircleSegments = 50;
// Starting value of the best factor of safety of a pass.
constexpr double kNoBestYet = 1e10;
// The face search starts at this inclination and lowers it in these steps
// until a segment qualifies; the steps are bounded.
constexpr double kFaceSlope = 0.1;
constexpr double kFaceSlopeStep = 0.01;
constexpr int kFaceSlopeSteps = 10000;
// The ends of a segment are widened by this fraction of its width when the
// crossings of a circle are looked for (IsBetween).
constexpr double kVertexWidening = 1e-5;
// Arcs of a circle whose depths below the ground differ by no more than
// this fraction of the radius reach equally deep.
constexpr double kSameDepth = 1e-9;
// Points of an arc at which its depth below the ground is measured.
constexpr int kArcDepthSamples = 32;
// Depths of a circle below the ground that differ by no more than this
// fraction of its radius are the same depth (ReachesMinimumDepth).
constexpr double kSameDepthOfCircle = 1e-9;
// The circle's X span, widened by this fraction of |cx| + R (far more
// than the rounding of a root), holds every crossing found.
constexpr double kRootMargin = 1e-6;
// A circle whose distance from a vertex of the ground differs from its
// radius by no more than this fraction of it passes through the vertex.
constexpr double kThroughVertex = 1e-9;
// Intersections closer in X than this fraction of R are no circle.
constexpr double kChordFraction = 0.01;

struct TPassSize {
    int GridSteps;  // centres across and along: GridSteps + 1
    int Radii;      // radii per centre
};
constexpr TPassSize kNormalPasses[3] = {{10, 16}, {10, 16}, {5, 21}};
constexpr TPassSize kRefinedPasses[3] = {{30, 31}, {20, 21}, {5, 21}};

// The local refinement after the passes: pattern searches from this many
// of the best circles (about centres at least kStartSeparation face lengths
// apart), each of at most this many circles.
struct TRefinementSize {
    int Starts;
    int CirclesPerStart;
};
constexpr TRefinementSize kNormalRefinement{2, NormalRefinementCircles / 2};
constexpr TRefinementSize kRefinedRefinement{3, RefinedRefinementCircles / 3};
constexpr double kStartSeparation = 0.25;
// Its first and last steps of centre and radius, in face lengths.
constexpr double kRefinementFirstStep = 0.05;
constexpr double kRefinementLastStep = 0.0005;
// The circles reach at least this many face heights below the lower end of
// the face, and down to the bottom of the section where it lies deeper.
constexpr double kDepthBelowToeInFaceHeights = 1.0;
// A circle within the refinement's last step of the largest radius of its
// centre or of the edge of the centre region lies on the edge of the
// search: the refinement, which clamps its circles to the bounds, stopped
// there because the bound held it back.
constexpr double kEdgeTolerance = kRefinementLastStep;
// A circle one of whose ends lies within the refinement's first step of an
// end of the ground line is held back by the ground drawn: a larger circle
// about its centre leaves the line.
constexpr double kGroundEndTolerance = kRefinementFirstStep;

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// X mirrored about X = 0 (0 stays +0).
double MirroredX(double X) { return 0.0 - X; }

// A surface load mirrored about X = 0: its ends change places, and so do
// its intensities and the horizontal sense of its direction.
void MirrorLoad(TSlopeSurfaceLoad& Load) {
    const tD2Point start = Load.pStart;
    Load.pStart = {MirroredX(Load.pEnd.X), Load.pEnd.Y};
    Load.pEnd = {MirroredX(start.X), start.Y};
    std::swap(Load.qStart, Load.qEnd);
    switch (Load.LoadOrientation) {
        case TSlopeLoadOrientation::sloVerticalD:
        case TSlopeLoadOrientation::sloVerticalU: break;
        case TSlopeLoadOrientation::sloHorizontalR:
            Load.LoadOrientation = TSlopeLoadOrientation::sloHorizontalL;
            Load.OrientationAngle = 3.0 * std::numbers::pi / 2.0;
            break;
        case TSlopeLoadOrientation::sloHorizontalL:
            Load.LoadOrientation = TSlopeLoadOrientation::sloHorizontalR;
            Load.OrientationAngle = std::numbers::pi / 2.0;
            break;
        case TSlopeLoadOrientation::sloNormal:
        case TSlopeLoadOrientation::sloAngle: Load.OrientationAngle = 0.0 - Load.OrientationAngle; break;
    }
}

template <class Row>
double Column(const Row& row, TFailureSurfaceColumn c) {
    return row[Index(static_cast<int>(c))];
}

}  // namespace

// ===========================================================================
// One trial circle
// ===========================================================================

namespace {

struct TCrossing {
    tD2Point Point;
    double Angle;    // counter-clockwise from the circle's lowest point, [0, 2 pi); formed when needed
    std::size_t Segment;
};

// Angle of P about the centre, counter-clockwise from the lowest point of
// the circle, in [0, 2 pi).
double AngleFromLowestPoint(tD2Point centre, tD2Point P) {
    double a = std::atan2(P.Y - centre.Y, P.X - centre.X) + std::numbers::pi / 2.0;
    if (a < 0.0) a += 2.0 * std::numbers::pi;
    if (a >= 2.0 * std::numbers::pi) a -= 2.0 * std::numbers::pi;
    return a;
}

// The elevation of Line at X, found by bisection on a line whose X
// increases (the same value).
double ElevationOf(const TSlopeLineObj& Line, double X, bool XIncreasing) {
    return XIncreasing ? Line.yOfxIncreasing(X) : Line.yOfx(X);
}

bool ArcPointBelowLine(tD2Point centre, double R, double angle, const TSlopeLineObj& Line, bool XIncreasing) {
    const tD2Point p{centre.X + R * std::sin(angle), centre.Y - R * std::cos(angle)};
    return p.Y <= ElevationOf(Line, p.X, XIncreasing) + 1e-7;
}

// The largest vertical distance from Line down to the arc of the circle
// between the angles From and To (counter-clockwise from the lowest point,
// From < To), measured at evenly spaced points of the arc and at the
// line's vertices above it. The points are symmetric about the arc's
// middle, so the arc and its mirror image measure the same.
double ArcDepthBelowLine(tD2Point centre, double R, double From, double To, const TSlopeLineObj& Line,
                         bool XIncreasing) {
    double deepest = 0.0;
    for (int i = 1; i < kArcDepthSamples; ++i) {
        const double a = From + (To - From) * i / kArcDepthSamples;
        const tD2Point p{centre.X + R * std::sin(a), centre.Y - R * std::cos(a)};
        deepest = std::max(deepest, ElevationOf(Line, p.X, XIncreasing) - p.Y);
    }
    // A vertex of the line over the arc (a crest or a toe) may stand
    // higher above it than any point measured.
    const double x0 = centre.X + R * std::sin(From);
    const double x1 = centre.X + R * std::sin(To);
    const double lo = std::min(x0, x1);
    const double hi = std::max(x0, x1);
    int firstVertex = 0;
    int lastVertex = Line.SLPointsCounter() - 1;
    if (XIncreasing) Line.VerticesInsideXSpan(lo, hi, firstVertex, lastVertex);
    for (int k = firstVertex; k <= lastVertex; ++k) {
        const tD2Point& v = Line.SLPoints[Index(k)];
        if (!(v.X > lo && v.X < hi)) continue;
        const double dx = v.X - centre.X;
        const double under = R * R - dx * dx;
        if (!(under > 0.0)) continue;
        // The arc's point below the vertex: the lower half of the circle
        // when the arc lies below the centre there.
        const double s = std::sqrt(under);
        for (double y : {centre.Y - s, centre.Y + s}) {
            double a = std::atan2(y - centre.Y, dx) + std::numbers::pi / 2.0;
            if (a < 0.0) a += 2.0 * std::numbers::pi;
            if (a < From) a += 2.0 * std::numbers::pi;
            if (a <= To) deepest = std::max(deepest, v.Y - y);
        }
    }
    return deepest;
}

}  // namespace

void CircleGroundIntersections(tD2Point centre, const TSlopeLineObj& Line, int& Count, tD2Point& First,
                               tD2Point& Second, double R, const TLineSegmentIndex* Segments) {
    Count = 0;
    First = {};
    Second = {};
    const double cx = centre.X;
    const double cy = centre.Y;
    const tD2PolyLine& P = Line.SLPoints;
    // Every crossing, in the order of the line.
    std::array<TCrossing, 16> fixed;
    std::vector<TCrossing> more;
    std::size_t n = 0;
    auto add = [&](const TCrossing& c) {
        if (n < fixed.size()) fixed[n] = c;
        else more.push_back(c);
        ++n;
    };
    auto at = [&](std::size_t k) -> TCrossing& { return k < fixed.size() ? fixed[k] : more[k - fixed.size()]; };
    if (Segments != nullptr && &Segments->Line() != &Line)
        RaiseProgramError("THE SEGMENT INDEX OF A CIRCLE'S CROSSINGS BELONGS TO ANOTHER LINE");
    const bool XIncreasing = Segments != nullptr;
    auto examine = [&](std::size_t i) {
        const double x1 = P[i].X, y1 = P[i].Y, x2 = P[i + 1].X, y2 = P[i + 1].Y;
        // A vertical segment has no y = m x + a; the search reorders its
        // lines so that none is left.
        if (SameFloat(x1, x2)) return;
        double roots[2];
        if (std::fabs(y2 - y1) > SteepSegmentSlope * std::fabs(x2 - x1)) {
            // A steep segment: y = m x + a would lose the crossing's X in
            // the rounding of m and a (a face drawn vertical is one 1e-6
            // wide), so the crossings are found along the segment, at
            // P1 + t (P2 - P1).
            const double dx = x2 - x1, dy = y2 - y1;
            const double fx = x1 - cx, fy = y1 - cy;
            const double ta = dx * dx + dy * dy;
            const double tb = 2.0 * (fx * dx + fy * dy);
            const double tc = fx * fx + fy * fy - R * R;
            const double disc = tb * tb - 4.0 * ta * tc;
            if (!(disc > 0.0)) return;
            const double root = std::sqrt(disc);
            const double t0 = (-tb - root) / (2.0 * ta);
            const double t1 = (-tb + root) / (2.0 * ta);
            // In ascending X.
            roots[0] = x1 + (dx > 0.0 ? t0 : t1) * dx;
            roots[1] = x1 + (dx > 0.0 ? t1 : t0) * dx;
        } else {
            const double m = (y2 - y1) / (x2 - x1);
            const double a = y1 - m * x1;
            const double qa = 1.0 + m * m;
            const double qb = 2.0 * (m * a - m * cy - cx);
            const double qc = cx * cx + cy * cy + a * a - 2.0 * a * cy - R * R;
            const double disc = qb * qb - 4.0 * qa * qc;
            if (!(disc > 0.0)) return;
            const double root = std::sqrt(disc);
            roots[0] = (-qb - root) / (2.0 * qa);
            roots[1] = (-qb + root) / (2.0 * qa);
        }
        // A crossing's elevation is its segment's at its X (a crossing found
        // just past a vertex, within the widening, is a point of the segment
        // it was found on, not of the next one).
        auto onSegment = [&](double x) { return tD2Point{x, y1 + (x - x1) * ((y2 - y1) / (x2 - x1))}; };
        for (double x : roots) {
            if (!IsBetween(x1, x2, x)) continue;
            // A root just past an end of the segment (within the widening)
            // is a crossing only where the circle passes through that vertex
            // (to within the rounding): it is the vertex. Otherwise the circle
            // passes by the vertex and the line beyond it is not the ground.
            if (x < std::min(x1, x2) || x > std::max(x1, x2)) {
                const tD2Point& v = std::fabs(x - x1) <= std::fabs(x - x2) ? P[i] : P[i + 1];
                if (std::fabs(std::hypot(v.X - cx, v.Y - cy) - R) > kThroughVertex * R) continue;
                x = v.X;
            }
            // The ends of a segment are widened a little, so a crossing next
            // to a vertex may be found on both segments that meet there:
            // it is one crossing.
            if (n > 0) {
                const TCrossing& last = at(n - 1);
                if (SameFloat(x, last.Point.X)) continue;
                if (last.Segment + 1 == i) {
                    const double before = std::fabs(x1 - P[i - 1].X) * kVertexWidening;
                    const double after = std::fabs(x2 - x1) * kVertexWidening;
                    if (std::fabs(x - x1) <= after && std::fabs(last.Point.X - x1) <= before) {
                        // The one that lies on its own segment is the
                        // crossing, whichever way the line is walked.
                        const double x0 = P[i - 1].X;
                        const bool lastOnItsOwn = std::min(x0, x1) <= last.Point.X && last.Point.X <= std::max(x0, x1);
                        const bool onThisOne = std::min(x1, x2) <= x && x <= std::max(x1, x2);
                        if (!lastOnItsOwn && onThisOne) {
                            const tD2Point p = onSegment(x);
                            at(n - 1) = {p, 0.0, i};
                        }
                        // Two crossings each on its own segment are two: the
                        // circle leaves the ground on one side of the vertex
                        // and meets it again on the other.
                        if (!(lastOnItsOwn && onThisOne)) continue;
                    }
                }
            }
            const tD2Point p = onSegment(x);
            add({p, 0.0, i});
        }
    };
    // Every segment, or on an indexed line those that may hold a point of
    // the circle (within far more than the rounding of a root), in the
    // order of the line.
    if (Segments != nullptr) {
        const double margin = kRootMargin * (std::fabs(cx) + std::fabs(cy) + std::fabs(R) + 1.0);
        Segments->ForSegmentsNearCircle(centre, std::fabs(R), margin,
                                        [&](int i) { examine(static_cast<std::size_t>(i)); });
    } else {
        for (std::size_t i = 0; i + 1 < P.size(); ++i) examine(i);
    }
    if (n < 2) {
        Count = static_cast<int>(n);
        if (n == 1) First = at(0).Point;
        return;
    }
    if (n == 2) {
        // Two crossings, neither above the centre: the arc from the left one
        // counter-clockwise to the right one is the shorter one and does not
        // pass the top; it is kept when it lies below the line, and the other
        // arc passes the top. The same choice as below, without the angles.
        const tD2Point& a = at(0).Point;
        const tD2Point& b = at(1).Point;
        const tD2Point& left = a.X < b.X ? a : b;
        const tD2Point& right = a.X < b.X ? b : a;
        if (left.Y <= cy && right.Y <= cy) {
            const double ux = (left.X - cx) + (right.X - cx);
            const double uy = (left.Y - cy) + (right.Y - cy);
            const double length = std::hypot(ux, uy);
            const tD2Point mid = length > 0.0 ? tD2Point{cx + R * ux / length, cy + R * uy / length}
                                              : tD2Point{cx, cy - R};
            if (!(mid.Y <= ElevationOf(Line, mid.X, XIncreasing) + 1e-7)) return;
            First = left;
            Second = right;
            Count = 2;
            return;
        }
    }
    // The crossings split the circle into arcs, alternately below and above
    // the line. The mass lies above the arc below the line that reaches
    // deepest below it (the largest vertical distance from the line down to
    // the arc). An arc over the top of the circle carries no mass. The choice
    // depends only on the circle and the line, not on the direction the
    // section is drawn in.
    std::vector<TCrossing> sorted(n);
    for (std::size_t k = 0; k < n; ++k) {
        sorted[k] = at(k);
        sorted[k].Angle = AngleFromLowestPoint(centre, sorted[k].Point);
    }
    std::sort(sorted.begin(), sorted.end(), [](const TCrossing& l, const TCrossing& r) { return l.Angle < r.Angle; });
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    int chosen = -1;
    double chosenDepth = 0.0;
    bool tied = false;
    for (std::size_t k = 0; k < n; ++k) {
        // The arc from crossing k counter-clockwise to the next one; the
        // last arc passes the lowest point.
        const TCrossing& from = sorted[k];
        const TCrossing& to = sorted[(k + 1) % n];
        const bool wraps = k + 1 == n;
        const double end = wraps ? to.Angle + kTwoPi : to.Angle;
        const double mid = (from.Angle + end) / 2.0;
        const bool overTop = from.Angle < std::numbers::pi && end > std::numbers::pi;
        const bool overTopAgain = wraps && end > 3.0 * std::numbers::pi;
        if (overTop || overTopAgain) continue;
        if (!ArcPointBelowLine(centre, R, mid >= kTwoPi ? mid - kTwoPi : mid, Line, XIncreasing)) continue;
        const double depth = ArcDepthBelowLine(centre, R, from.Angle, end, Line, XIncreasing);
        if (chosen >= 0 && std::fabs(depth - chosenDepth) <= kSameDepth * R) {
            tied = true;
        } else if (chosen < 0 || depth > chosenDepth) {
            chosen = static_cast<int>(k);
            chosenDepth = depth;
            tied = false;
        }
    }
    // Two arcs that reach equally deep (a circle centred over a symmetric
    // dip) make two masses, not one: no circle.
    if (chosen < 0 || tied) return;
    First = sorted[static_cast<std::size_t>(chosen)].Point;
    Second = sorted[(static_cast<std::size_t>(chosen) + 1) % n].Point;
    Count = 2;
}

void BuildCircularFailureSurface(TTrialCircleContext& Context, tD2Point centre, tD2Point First, tD2Point Second,
                                 double R) {
    // The surface object of the circle before is built again in place: no
    // allocation per circle.
    if (Context.Surface)
        Context.Surface->Rebuild(centre, First, Second, TFailureSurfaceShape::fsCircle, R, R, kCircleSegments);
    else
        Context.Surface = std::make_unique<TFailureSurface>(centre, First, Second, TFailureSurfaceShape::fsCircle, R,
                                                            R, kCircleSegments);
    Context.LowestY = std::min(Context.LowestY, Context.Surface->LowestYBuilt());
}

double EvaluateFailureMass(tD2Point centre, const TSlopeLineObj& Line, const TFailureSurface& Surface,
                           double VerticalAcc, double HorizontalAcc, bool bSeismic,
                           const TSlopeSurfaceLoadList* Loads, TSlopeStabilityMethod Method, double R1, double R2,
                           const TSlopeSection& Section) {
    (void)Method;
    (void)R2;
    if (Surface.FSPoints.size() != Index(SlopeSliceCount + 1)) {
        // Refused as the mass refuses it.
        TSlopeFailureMass mass(centre, R1, R2, Line, Surface, Surface.FailureSurfaceShape, Method, Loads, bSeismic,
                               HorizontalAcc, VerticalAcc, Section);
        mass.CreateSlopeSlices();
    }
    std::array<double, SlopeSliceCount + 1> groundY;
    for (std::size_t i = 0; i < groundY.size(); ++i) groundY[i] = Line.yOfx(Surface.FSPoints[i].X);
    return ArcFactorOfSafety(Section, Line, Surface.FSPoints, groundY, centre, R1, Loads, bSeismic, HorizontalAcc,
                             VerticalAcc);
}

double TrialCircleFactorOfSafety(TTrialCircleContext& Context, const DArray& Circle, const TSlopeLineObj& Line,
                                 double kv, double kh, bool bSeismic, bool bEvaluate) {
    if (Circle.size() < Index(FailureSurfaceColumnCount)) RaiseProgramError("A TRIAL CIRCLE NEEDS FOUR VALUES");
    const tD2Point centre{Column(Circle, TFailureSurfaceColumn::CenterX),
                          Column(Circle, TFailureSurfaceColumn::CenterY)};
    const double R = Column(Circle, TFailureSurfaceColumn::Radius);
    int count = 0;
    tD2Point first, second;
    // The section's ground, indexed by the search.
    const TLineSegmentIndex* lineIndex =
        Context.GroundSegments != nullptr && &Context.GroundSegments->Line() == &Line ? Context.GroundSegments : nullptr;
    CircleGroundIntersections(centre, Line, count, first, second, R, lineIndex);
    if (count < 2) return InvalidFactorOfSafety;
    if (R <= Context.WidthOnePercent) return InvalidFactorOfSafety;
    if (std::fabs(second.X - first.X) <= R * kChordFraction) return InvalidFactorOfSafety;
    BuildCircularFailureSurface(Context, centre, first, second, R);
    if (!bEvaluate) return 0.0;
    // A circle whose higher intersection lies above its centre is invalid
    // whatever its mass gives, so its mass is not evaluated.
    if (std::max(first.Y, second.Y) > centre.Y) return InvalidFactorOfSafety;
    // The arc below the ground (TFailureSurface::BelowSlope), with the ground
    // elevations kept for the slices.
    const TFailureSurface& surface = *Context.Surface;
    const tD2PolyLine& P = surface.FSPoints;
    if (P.size() != Index(SlopeSliceCount + 1) || surface.FSPointsCounter != SlopeSliceCount) {
        if (!surface.BelowSlope(Context.Section.Ground())) return InvalidFactorOfSafety;
        return EvaluateFailureMass(centre, Line, surface, kv, kh, bSeismic, Context.Loads, Context.Method, R, R,
                                   Context.Section);
    }
    const TSlopeLineObj& ground = Context.Section.Ground();
    const bool increasing = Context.GroundIncreasing;
    std::array<double, SlopeSliceCount + 1> groundY;
    std::array<int, SlopeSliceCount + 1> segments;
    TLineCursor cursor(ground);
    const tD2Point* g = ground.SLPoints.data();
    const int vertices = ground.SLPointsCounter();
    // The arc's points left to right within the ground's span: their
    // elevations walked along the ground's vertices in one pass (each the
    // one TLineCursor::y gives, on the segment (k - 1, k) with k the first
    // vertex right of the point).
    const bool walk = increasing && vertices >= 2 && P.front().X <= P.back().X && !(P.front().X < g[0].X) &&
                      !(P.back().X > g[vertices - 1].X);
    // Each point's segment is found as its elevation is (a walk or the
    // cursor), or none.
    if (!walk) segments.fill(-1);
    int k = walk ? static_cast<int>(std::upper_bound(g, g + vertices, P.front().X,
                                                     [](double x, const tD2Point& v) { return x < v.X; }) -
                                    g)
                 : 0;
    // The segment (k - 1, k) interpolated on, its differences held.
    double ax = 0.0, ay = 0.0, dx = 1.0, dy = 0.0;
    auto hold = [&] {
        ax = g[k - 1].X;
        ay = g[k - 1].Y;
        dx = g[k].X - ax;
        dy = g[k].Y - ay;
    };
    const double lastX = vertices > 0 ? g[vertices - 1].X : 0.0;
    if (walk && k < vertices) hold();
    auto walked = [&](std::size_t i) {
        const double x = P[i].X;
        // Past the last vertex (the ground's X increase strictly), or else up to the
        // first vertex right of the point.
        if (k >= vertices || !(x < lastX)) {
            k = vertices;
            segments[i] = -1;
            return g[vertices - 1].Y;
        }
        if (!(x < g[k].X)) {
            do ++k;
            while (!(x < g[k].X));
            hold();
        }
        segments[i] = k;
        return ay + (x - ax) * dy / dx;
    };
    if (walk) {
        for (std::size_t i = 0; i < Index(SlopeSliceCount); ++i) {
            const double y = walked(i);
            if (!(P[i].Y <= y + 1e-7)) return InvalidFactorOfSafety;
            groundY[i] = y;
        }
    } else {
        for (std::size_t i = 0; i < Index(SlopeSliceCount); ++i) {
            double y = 0.0;
            if (increasing) {
                y = cursor.y(P[i].X);
                segments[i] = cursor.Segment();
            } else {
                y = ground.yOfx(P[i].X);
            }
            if (!(P[i].Y <= y + 1e-7)) return InvalidFactorOfSafety;
            groundY[i] = y;
        }
    }
    const std::size_t last = Index(SlopeSliceCount);
    if (&ground == &Line) {
        if (walk) {
            groundY[last] = walked(last);
        } else if (increasing) {
            groundY[last] = cursor.y(P.back().X);
            segments[last] = cursor.Segment();
        } else {
            groundY[last] = ground.yOfx(P.back().X);
        }
    } else {
        for (std::size_t i = 0; i < groundY.size(); ++i) groundY[i] = Line.yOfx(P[i].X);
        segments.fill(-1);
    }
    return ArcFactorOfSafety(Context.Section, Line, P, groundY, centre, R, Context.Loads, bSeismic, kh, kv, increasing,
                             nullptr, increasing ? &segments : nullptr);
}

void BuildTrialCentreGrid(const TSlopeLineObj& /*Line*/, tD2Point P0, tD2Point P1, tD2Matrix& Grid, int RowOffset,
                          int ColumnOffset, int Rows, int Columns, double Slope) {
    if (Rows < 0 || Columns < 1) RaiseProgramError("A GRID OF TRIAL CENTRES NEEDS AT LEAST ONE COLUMN");
    Grid.assign(Index(Rows + 1), tD2Array(Index(Columns + 1), tD2Point{}));
    const double theta = std::atan(Slope);
    const double c = std::cos(theta);  // > 0 for every finite slope
    const double s = std::sin(theta);
    const double L = (P1.X - P0.X) / c;
    const double d = L / Columns;
    for (int i = 0; i <= Rows; ++i) {
        for (int j = 0; j <= Columns; ++j) {
            const double u = (j + ColumnOffset) * d;
            const double v = (i + RowOffset) * d;
            Grid[Index(i)][Index(j)] = {P0.X + u * c - v * s, P0.Y + u * s + v * c};
        }
    }
}

TSlopeFace FindSlopeFace(const TSlopeLineObj& Ground) {
    const tD2PolyLine& P = Ground.SLPoints;
    // A ground with faces both ways: only the segments that rise (bLeft) or
    // fall (else) make the face examined.
    {
        auto along = [&](int i) { return Ground.bLeft ? Ground.Slope(i) : 0.0 - Ground.Slope(i); };
        const int segments = Ground.SLPointsCounter() - 1;
        bool examined = false;
        bool other = false;
        double steepest = 0.0;
        int firstSteepest = -1;
        int lastSteepest = -1;
        for (int i = 0; i < segments; ++i) {
            const double s = along(i);
            if (s < 0.0) other = true;
            if (s > 0.0) examined = true;
            if (s > steepest) {
                steepest = s;
                firstSteepest = lastSteepest = i;
            } else if (s > 0.0 && s == steepest) {
                lastSteepest = i;
            }
        }
        if (examined && other) {
            if (steepest > kFaceSlope) {
                const int first = Ground.IndexOfFirstSlopeSteeperThan(kFaceSlope);
                const int last = Ground.IndexOfLastSlopeSteeperThan(kFaceSlope);
                return {P[Index(first)], P[Index(last + 1)]};
            }
            return {P[Index(firstSteepest)], P[Index(lastSteepest + 1)]};
        }
    }
    const int i0 = Ground.IndexOfFirstSteepestSlope();
    if (std::fabs(Ground.Slope(i0)) > kFaceSlope) {
        double t = kFaceSlope;
        int first = Ground.IndexOfFirstSlopeSteeperThan(t);
        for (int step = 0; first < 0; ++step) {
            if (step >= kFaceSlopeSteps) RaiseProgramError("THE FACE OF THE SLOPE CANNOT BE FOUND ON THE GROUND LINE");
            t -= kFaceSlopeStep;
            first = Ground.IndexOfFirstSlopeSteeperThan(t);
        }
        const int last = Ground.IndexOfLastSlopeSteeperThan(t);
        return {P[Index(first)], P[Index(last + 1)]};
    }
    return {P[Index(i0)], P[Index(Ground.IndexOfLastSteepestSlope() + 1)]};
}

// ===========================================================================
// The search
// ===========================================================================

namespace {

bool StrictlyMonotoneInX(const TSlopeLineObj& line) {
    const tD2PolyLine& P = line.SLPoints;
    bool increasing = true;
    bool decreasing = true;
    for (std::size_t i = 0; i + 1 < P.size(); ++i) {
        if (!(P[i + 1].X > P[i].X)) increasing = false;
        if (!(P[i + 1].X < P[i].X)) decreasing = false;
    }
    return increasing || decreasing;
}

// The directions the segments of a ground line take: rising to the right (a
// face whose mass slides to the left) and falling to the right.
struct TFaceDirections {
    bool Rising = false;
    bool Falling = false;
};

TFaceDirections FaceDirectionsOf(const TSlopeLineObj& ground) {
    TFaceDirections d;
    for (int i = 0; i + 1 < ground.SLPointsCounter(); ++i) {
        const double s = ground.Slope(i);
        if (s > 0.0) d.Rising = true;
        if (s < 0.0) d.Falling = true;
    }
    return d;
}

// The frame one face is searched in: the section as drawn or mirrored about
// X = 0, so that the face rises to the right.
struct TFaceFrame {
    bool Mirrored = false;
    // The ground has faces both ways: in this frame its rising segments are
    // the face and its mass slides to the left.
    bool OneOfTwoFaces = false;
};

// One face's search: the section in its frame, the best circle of each pass
// (in the frame), the face (toe and crest as drawn) and where its rows lie
// in the table.
struct TFaceOutcome {
    bool Mirrored = false;
    std::vector<TSlopeLineObj> Lines;
    std::array<DArray, 3> PassBest;
    DArray Best;                 // the lowest circle of the face, the refinement's included
    bool OnCentreEdge = false;   // it lies on the edge of the centre region
    bool OnRadiusEdge = false;   // its radius is the largest tried about its centre
    TSlopeFace Face;
    std::size_t FirstRow = 0;
};

// The progress of a refined search: the callback after every Stride circles
// of all faces, with the percentage done.
struct TSearchProgress {
    const std::function<void(int)>* Callback;
    int Stride;
    int& Count;
    int Reported = 0;
    void Step() {
        ++Count;
        if (Callback && *Callback && Stride > 0 && Count % Stride == 0) Report(std::min(100, Count / Stride));
    }
    // The end of the search: 100 % (the refinement may stop before its
    // budget is spent).
    void Finish() {
        if (Callback && *Callback && Reported < 100) Report(100);
    }
    void Report(int Percent) {
        if (Percent <= Reported) return;
        Reported = Percent;
        (*Callback)(Percent);
    }
};

// The radii tried about a centre: from the circle that touches the ground
// (Rmin of the line) to the circle that reaches down to the deepest level
// searched, or that reaches the vertex of the ground furthest from the
// centre where that is nearer: a larger circle meets no point of the line.
struct TRadiusRange {
    double Rmin;
    double Rmax;
    double RDeepest;  // the radius that reaches the deepest level
    double RFace;     // the radius that reaches one face height below the toe (Rmin .. Rmax)
};

// The radii of the centres of one face's search.
class TSearchRadii {
public:
    TSearchRadii(const TSlopeLineObj& Ground, const TLineSegmentIndex* Segments, double DeepestY, double FaceY)
        : fGround(Ground), fSegments(Segments), fDeepestY(DeepestY), fFaceY(FaceY),
          fHull(ConvexHull(Ground.SLPoints)) {}

    TRadiusRange At(tD2Point Centre) const {
        const double Rmin =
            fSegments != nullptr ? fSegments->Rmin(Centre.X, Centre.Y) : fGround.Rmin(Centre.X, Centre.Y);
        // The vertex furthest from the centre is a corner of the hull.
        double furthest = 0.0;
        for (const tD2Point& p : fHull) furthest = std::max(furthest, std::hypot(p.X - Centre.X, p.Y - Centre.Y));
        const double deepest = Centre.Y - fDeepestY;
        const double Rmax = std::max(Rmin, std::min(deepest, furthest));
        return {Rmin, Rmax, deepest, std::clamp(Centre.Y - fFaceY, Rmin, Rmax)};
    }

    // The Count radii tried about a centre, in increasing order, stepped by
    // depth so that neither the depth of the section below the toe nor its
    // width coarsens them: most evenly from the touching circle down to one
    // face height below the toe, a few halving towards the touching circle
    // (the shallow slips of a face), and a few evenly below that level down
    // to the deepest the centre's circles reach.
    static int Radii(const TRadiusRange& r, int Count, std::array<double, 64>& Out) {
        if (Count < 4 || Count > static_cast<int>(Out.size())) RaiseProgramError("A PASS OF THE SEARCH NEEDS 4 TO 64 RADII");
        const int shallow = std::max(2, Count / 5);
        int deep = r.Rmax > r.RFace ? std::max(2, Count / 8) : 0;
        double face = r.RFace - r.Rmin;
        if (!(face > 0.0)) {
            // The centre lies too low to reach that level: evenly to the deepest.
            face = r.Rmax - r.Rmin;
            deep = 0;
        }
        const int even = Count - shallow - deep;
        const double step = face / even;
        int n = 0;
        for (int j = shallow; j >= 1; --j) Out[Index(n++)] = r.Rmin + step * std::ldexp(1.0, -j);
        for (int k = 1; k <= even; ++k) Out[Index(n++)] = r.Rmin + face * k / even;
        for (int j = 1; j <= deep; ++j) Out[Index(n++)] = r.RFace + (r.Rmax - r.RFace) * j / deep;
        return n;
    }

private:
    // The corners of the convex hull of the points (monotone chain).
    static std::vector<tD2Point> ConvexHull(tD2PolyLine points) {
        std::sort(points.begin(), points.end(),
                  [](const tD2Point& a, const tD2Point& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
        if (points.size() < 3) return points;
        auto cross = [](const tD2Point& o, const tD2Point& a, const tD2Point& b) {
            return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
        };
        std::vector<tD2Point> hull(2 * points.size());
        std::size_t k = 0;
        for (const tD2Point& p : points) {
            while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0) --k;
            hull[k++] = p;
        }
        for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
            while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0) --k;
            hull[k++] = points[i];
        }
        hull.resize(k - 1);
        return hull;
    }

    const TSlopeLineObj& fGround;
    const TLineSegmentIndex* fSegments;
    double fDeepestY;
    double fFaceY;
    std::vector<tD2Point> fHull;
};

// The bottom of the section: the lowest of the bottom of the profile's last
// layer (depths are measured down from Y = 0) and the lowest point of the
// section's lines.
double SectionBottomY(const TSoilProfile& Profile, const std::vector<TSlopeLineObj>& Lines) {
    double bottom = std::numeric_limits<double>::infinity();
    const int last = Profile.LayerCount;
    if (last >= 1 && Index(last) < Profile.Layers.size()) bottom = 0.0 - Profile.Layers[Index(last)].EndDepth;
    for (const TSlopeLineObj& line : Lines)
        for (const tD2Point& p : line.SLPoints) bottom = std::min(bottom, p.Y);
    return bottom;
}

// The deepest level the circles reach: the height of the face below its
// lower end, or the bottom of the section where that lies deeper: the
// radii then reach every circle the section holds.
double DeepestSearchY(tD2Point Toe, tD2Point Crest, double SectionBottom) {
    const double height = std::fabs(Crest.Y - Toe.Y);
    const double belowToe = std::min(Toe.Y, Crest.Y) - kDepthBelowToeInFaceHeights * height;
    return std::isfinite(SectionBottom) ? std::min(belowToe, SectionBottom) : belowToe;
}

// The centres the search may try, measured from the toe K along the face
// (u, towards the crest W) and at right angles to it on its upper side (v),
// in lengths L of the face: u from -1 to 2, v from -1 to 3. The grids of
// the passes lie well inside it.
struct TCentreRegion {
    TCentreRegion(tD2Point K, tD2Point W)
        : Origin(K), Length(std::hypot(W.X - K.X, W.Y - K.Y)),
          Along{(W.X - K.X) / Length, (W.Y - K.Y) / Length}, Off{-Along.Y, Along.X} {}
    tD2Point Origin;
    double Length;
    tD2Point Along;
    tD2Point Off;
    static constexpr double ULow = -1.0, UHigh = 2.0, VLow = -1.0, VHigh = 3.0;

    std::pair<double, double> Coordinates(tD2Point p) const {
        const double dx = p.X - Origin.X;
        const double dy = p.Y - Origin.Y;
        return {(dx * Along.X + dy * Along.Y) / Length, (dx * Off.X + dy * Off.Y) / Length};
    }
    tD2Point Clamp(tD2Point p) const {
        const auto [u, v] = Coordinates(p);
        const double cu = std::clamp(u, ULow, UHigh);
        const double cv = std::clamp(v, VLow, VHigh);
        if (cu == u && cv == v) return p;
        return {Origin.X + Length * (cu * Along.X + cv * Off.X), Origin.Y + Length * (cu * Along.Y + cv * Off.Y)};
    }
    bool OnEdge(tD2Point p, double Tolerance) const {
        const auto [u, v] = Coordinates(p);
        const double t = Tolerance / Length;
        return u <= ULow + t || u >= UHigh - t || v <= VLow + t || v >= VHigh - t;
    }
};

// The circles the refinement starts from: the lowest listed circle of the
// face's rows, then the lowest whose centre lies at least Separation from
// the centres of those chosen before, up to Count.
std::vector<TFailureSurfaceRow> RefinementStarts(const tFSMatrix& Table, std::size_t FirstRow, int Count,
                                                 double Separation) {
    // The listed rows as (factor, row): ordered as pairs they stand as a
    // stable sort by factor puts them. Only the lowest are wanted, so they
    // are ordered a block of the lowest at a time, until the starts are
    // found.
    std::vector<std::pair<double, uint32_t>> valid;
    for (std::size_t i = FirstRow; i < Table.size(); ++i)
        if (Table[i][0] <= ListedFactorOfSafetyLimit) valid.push_back({Table[i][0], static_cast<uint32_t>(i)});
    constexpr std::size_t kBlock = 256;
    std::vector<TFailureSurfaceRow> starts;
    for (std::size_t from = 0; from < valid.size() && static_cast<int>(starts.size()) < Count;) {
        const auto first = valid.begin() + static_cast<std::ptrdiff_t>(from);
        const std::size_t take = std::min(kBlock, valid.size() - from);
        const auto end = first + static_cast<std::ptrdiff_t>(take);
        if (end != valid.end()) std::nth_element(first, end - 1, valid.end());
        std::sort(first, end);
        for (auto it = first; it != end; ++it) {
            if (static_cast<int>(starts.size()) >= Count) break;
            const TFailureSurfaceRow& row = Table[it->second];
            bool apart = true;
            for (const TFailureSurfaceRow& s : starts)
                if (std::hypot(row[1] - s[1], row[2] - s[2]) < Separation) apart = false;
            if (apart) starts.push_back(row);
        }
        from += take;
    }
    return starts;
}

// The three passes on one face. Its rows (in the frame of the search) are
// appended to Table; LowestY is lowered to every circle built.
TFaceOutcome SearchFace(const TSlopeSearchInput& Input, const std::vector<TSlopeLineObj>& DrawnLines,
                        const TFaceFrame& Frame, tFSMatrix& Table, TSearchProgress& Progress, double& LowestY) {
    TFaceOutcome out;
    out.Mirrored = Frame.Mirrored;
    out.FirstRow = Table.size();
    out.Lines = DrawnLines;
    std::vector<TSlopeLineObj>& lines = out.Lines;
    tD2PolyLine phreaticPoints = Input.PhreaticPoints;
    TSlopeSurfaceLoadList loads;
    for (const TSlopeSurfaceLoad& load : Input.Loads) loads.push_back(std::make_unique<TSlopeSurfaceLoad>(load));
    // The search runs on the section turned so that the examined face rises
    // to the right (a cut whose ground falls to the right, the falling face
    // of a cut with two faces, a fill's right slope are mirrored about
    // X = 0), and its circles are turned back. A section and its mirror image
    // are then searched on the same numbers and give the same circles,
    // mirrored, in the same order.
    if (Frame.Mirrored) {
        for (TSlopeLineObj& line : lines) {
            for (tD2Point& p : line.SLPoints) p.X = MirroredX(p.X);
            std::reverse(line.SLPoints.begin(), line.SLPoints.end());
            line.Reorder();
            line.bLeft = line.bPositiveSlope;
        }
        if (!Input.Cut)
            for (TSlopeLineObj& line : lines) line.bLeft = line.bPositiveSlope = true;
        if (!phreaticPoints.empty()) {
            for (std::size_t k = 1; k < phreaticPoints.size(); ++k) phreaticPoints[k].X = MirroredX(phreaticPoints[k].X);
            const auto last = phreaticPoints.begin() +
                              std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(phreaticPoints.size()) - 1,
                                                       std::max(Input.PhreaticPointCount, 0)) +
                              1;
            std::reverse(phreaticPoints.begin() + 1, last);
        }
        for (auto& load : loads) MirrorLoad(*load);
    }
    if (Frame.OneOfTwoFaces) lines[0].bLeft = lines[0].bPositiveSlope = true;
    TSlopeLineObjArray linePointers;
    for (TSlopeLineObj& line : lines) linePointers.push_back(&line);

    std::unique_ptr<TSpline> phreatic;
    if (Input.PhreaticPointCount > 0) {
        if (static_cast<int>(phreaticPoints.size()) < Input.PhreaticPointCount + 1)
            RaiseProgramError("THE PHREATIC SURFACE HOLDS FEWER POINTS THAN ITS COUNT");
        tD2PolyLine points(phreaticPoints.begin(), phreaticPoints.begin() + Input.PhreaticPointCount + 1);
        phreatic = std::make_unique<TSpline>(points, 5 * (Input.PhreaticPointCount - 1));
    }

    TTrialCircleContext context;
    TSlopeSection& section = context.Section;
    section.Lines = &linePointers;
    section.LineCount = Input.LineCount;
    section.Cut = Input.Cut;
    section.Fills = &Input.Fills;
    section.Phreatic = phreatic.get();
    section.Layers = &Input.Profile.Layers;
    section.LayerCount = Input.Profile.LayerCount;
    section.UnitSystem = Input.Profile.UnitSystem;
    section.SeismicIncluded = Input.SeismicIncluded;
    section.ResidualFrictionRatio = Input.ResidualFrictionRatio;
    section.ResidualCohesionRatio = Input.ResidualCohesionRatio;
    context.Loads = &loads;
    context.Method = Input.Method;
    context.WidthOnePercent = Input.XRange / 100.0;
    context.LowestY = LowestY;
    {
        const tD2PolyLine& g = lines[0].SLPoints;
        bool increasing = g.size() >= 2;
        for (std::size_t i = 0; i + 1 < g.size(); ++i)
            if (!(g[i + 1].X > g[i].X)) increasing = false;
        context.GroundIncreasing = increasing;
    }
    std::optional<TLineSegmentIndex> groundSegments;
    if (context.GroundIncreasing) {
        groundSegments.emplace(lines[0]);
        context.GroundSegments = &*groundSegments;
    }

    TSlopeLineObj& ground = lines[0];
    const TSlopeFace face = FindSlopeFace(ground);
    // The toe and crest in the section as drawn; the toe the end of lower X.
    out.Face = Frame.Mirrored
                   ? TSlopeFace{{MirroredX(face.Crest.X), face.Crest.Y}, {MirroredX(face.Toe.X), face.Toe.Y}}
                   : face;
    const tD2Point K = face.Toe;
    const tD2Point W = face.Crest;
    if (SameFloat(W.X, K.X)) RaiseProgramError("THE FACE OF THE SLOPE HAS NO WIDTH");

    const TCentreRegion region(K, W);
    const TSearchRadii radiiOf(ground, context.GroundSegments,
                               DeepestSearchY(K, W, SectionBottomY(Input.Profile, lines)),
                               DeepestSearchY(K, W, std::numeric_limits<double>::infinity()));
    DArray best;
    DArray circle(4, 0.0);
    // Every circle tried: counted, judged, kept in the table; the best of
    // the pass and of the face follow it.
    auto tryCircle = [&](tD2Point centre, double R) {
        Progress.Step();
        circle[0] = 0.0;
        circle[1] = centre.X;
        circle[2] = centre.Y;
        circle[3] = R;
        double fs = TrialCircleFactorOfSafety(context, circle, ground, Input.SeismicKv, Input.SeismicKh,
                                              Input.SeismicIncluded, true);
        // A factor that is no finite number is no result.
        if (!std::isfinite(fs)) fs = InvalidFactorOfSafety;
        if (fs < best[0]) best = {fs, centre.X, centre.Y, R};
        if (fs < out.Best[0]) out.Best = {fs, centre.X, centre.Y, R};
        Table.push_back({fs, centre.X, centre.Y, R});
        return fs;
    };
    out.Best = {kNoBestYet, 0.0, 0.0, 0.0};
    auto walk = [&](const tD2Matrix& grid, int radii) {
        best = {kNoBestYet, 0.0, 0.0, 0.0};
        std::array<double, 64> R{};
        for (const tD2Array& row : grid) {
            for (const tD2Point& centre : row) {
                const int n = TSearchRadii::Radii(radiiOf.At(centre), radii, R);
                for (int q = 0; q < n; ++q) tryCircle(centre, R[Index(q)]);
            }
        }
    };

    // One search: three passes of grids and the refinement after them.
    auto stage = [&](const TPassSize* passes, const TRefinementSize refinement) {
        tD2Matrix grid;
        // Pass 1: from the toe to the crest along the face, and off the face.
        BuildTrialCentreGrid(ground, K, W, grid, 1, 0, passes[0].GridSteps, passes[0].GridSteps,
                             (W.Y - K.Y) / (W.X - K.X));
        walk(grid, passes[0].Radii);
        out.PassBest[0] = best;
        // Passes 2 and 3: horizontal squares about the best centre so far, each
        // half the side of the one before.
        double dx = std::fabs(W.X - K.X);
        for (int pass = 1; pass <= 2; ++pass) {
            dx /= 2.0;
            const double cx = best[1];
            const double cy = best[2];
            BuildTrialCentreGrid(ground, {cx - dx / 2.0, cy - dx / 2.0}, {cx + dx / 2.0, cy - dx / 2.0}, grid, 0, 0,
                                 passes[pass].GridSteps, passes[pass].GridSteps, 0.0);
            walk(grid, passes[pass].Radii);
            out.PassBest[Index(pass)] = best;
        }

        // The local refinement: from each of the best circles of the grids
        // about different centres, a pattern search over the centre and the
        // radius less the centre's distance from the toe (so that a move of the
        // centre alone keeps the circle as near the toe as it was: the lowest
        // circles of a slope often pass just by it), within the centre region
        // and the radii of each centre.
        const std::vector<TFailureSurfaceRow> starts =
            RefinementStarts(Table, out.FirstRow, refinement.Starts, region.Length * kStartSeparation);
        auto toToe = [&](tD2Point c) { return std::hypot(c.X - K.X, c.Y - K.Y); };
        for (const TFailureSurfaceRow& start : starts) {
            std::map<std::array<double, 3>, double> tried;
            int budget = refinement.CirclesPerStart;
            // The circle nearest (x, y, t) that the search may try: its centre
            // in the region, its radius (t plus the distance to the toe) in the
            // range of that centre.
            auto judge = [&](std::array<double, 3>& p) -> double {
                const tD2Point c = region.Clamp({p[0], p[1]});
                const TRadiusRange r = radiiOf.At(c);
                const double R = std::clamp(toToe(c) + p[2], r.Rmin, r.Rmax);
                p = {c.X, c.Y, R - toToe(c)};
                const auto known = tried.find(p);
                if (known != tried.end()) return known->second;
                if (budget <= 0) return kNoBestYet;
                --budget;
                const double fs = tryCircle(c, R);
                tried.emplace(p, fs);
                return fs;
            };
            std::array<double, 3> x{start[1], start[2], start[3] - toToe({start[1], start[2]})};
            double fx = start[0];
            tried.emplace(x, fx);
            double h = region.Length * kRefinementFirstStep;
            const double hEnd = region.Length * kRefinementLastStep;
            // The 26 moves of the cube about a circle (centre X, centre Y, t);
            // the move that last improved is tried first.
            std::array<std::array<double, 3>, 26> moves{};
            {
                std::size_t k = 0;
                for (int i = -1; i <= 1; ++i)
                    for (int j = -1; j <= 1; ++j)
                        for (int l = -1; l <= 1; ++l)
                            if (i != 0 || j != 0 || l != 0) moves[k++] = {double(i), double(j), double(l)};
            }
            while (h > hEnd && budget > 0) {
                bool improved = false;
                for (std::size_t k = 0; k < moves.size() && budget > 0; ++k) {
                    const std::array<double, 3> d = moves[k];
                    std::array<double, 3> q{x[0] + h * d[0], x[1] + h * d[1], x[2] + h * d[2]};
                    double fq = judge(q);
                    if (!(fq < fx)) continue;
                    // Further along the move, twice as far each time, as long as
                    // it keeps improving.
                    double step = h;
                    while (budget > 0) {
                        step *= 2.0;
                        std::array<double, 3> r{q[0] + step * d[0], q[1] + step * d[1], q[2] + step * d[2]};
                        const double fr = judge(r);
                        if (!(fr < fq)) break;
                        q = r;
                        fq = fr;
                    }
                    x = q;
                    fx = fq;
                    std::rotate(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(k),
                                moves.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                    improved = true;
                    break;
                }
                if (!improved) h /= 2.0;
            }
        }
    };
    // A refined search runs the normal search first and then its own finer
    // grids, and refines from the best circles of both: it lists no circle
    // above the normal search's lowest.
    stage(kNormalPasses, kNormalRefinement);
    if (Input.Refined) stage(kRefinedPasses, kRefinedRefinement);
    // Where the face's lowest circle lies on the edge of what was searched.
    if (out.Best[0] < kNoBestYet) {
        const tD2Point c{out.Best[1], out.Best[2]};
        const double tolerance = region.Length * kEdgeTolerance;
        out.OnCentreEdge = region.OnEdge(c, tolerance);
        // It reaches the deepest level searched, or it ends at an end of
        // the ground line.
        const double R = out.Best[3];
        bool atGroundEnd = false;
        int count = 0;
        tD2Point first, second;
        CircleGroundIntersections(c, ground, count, first, second, R, context.GroundSegments);
        if (count == 2) {
            const double reach = region.Length * kGroundEndTolerance;
            const double x0 = ground.SLPoints.front().X;
            const double x1 = ground.SLPoints.back().X;
            for (const tD2Point& end : {first, second})
                atGroundEnd = atGroundEnd || std::fabs(end.X - x0) <= reach || std::fabs(end.X - x1) <= reach;
        }
        out.OnRadiusEdge = R >= radiiOf.At(c).RDeepest - tolerance || atGroundEnd;
    }
    LowestY = context.LowestY;
    return out;
}

}  // namespace

TSlopeSearchResult RunSlopeSearch(const TSlopeSearchInput& Input, tFSMatrix Storage) {
    TSlopeSearchResult result;
    if (Input.LineCount < 1) return result;
    RequireSoundSoilProfile(Input.Profile);
    const int lastLine = Input.Cut ? Input.LineCount - 1 : Input.LineCount;
    if (static_cast<int>(Input.Lines.size()) < lastLine + 1)
        RaiseProgramError("THE SLOPE MODEL HOLDS FEWER LINES THAN IT COUNTS");
    if (!Input.Cut) {
        if (Input.LineCount < 2) RaiseProgramError("A FILL SLOPE NEEDS AT LEAST TWO SLOPE LINES");
        if (static_cast<int>(Input.Fills.size()) < Input.LineCount)
            RaiseProgramError("EVERY FILL OF THE SLOPE NEEDS ITS MATERIAL");
    }
    if (Input.CurrentSlopeLine < 0 || Input.CurrentSlopeLine > lastLine)
        RaiseProgramError("SLOPE LINE " + std::to_string(Input.CurrentSlopeLine) + " DOES NOT EXIST");
    if (!StrictlyMonotoneInX(Input.Lines[Index(Input.CurrentSlopeLine)])) RaiseProgramError(SlopeXOrderMessage);
    if (Input.MinDepthGiven && Input.MinDepth < 0.0) RaiseProgramError(MinimumDepthMessage);
    if (Input.SeismicIncluded) {
        auto within = [](double v, double most) { return v >= 0.0 && v <= most; };
        if (!within(Input.SeismicKh, MaximumPeakGroundAcceleration) ||
            !within(Input.SeismicKv, MaximumPeakGroundAcceleration))
            RaiseProgramError(SeismicCoefficientMessage);
        if (!within(Input.ResidualFrictionRatio, 1.0) || !within(Input.ResidualCohesionRatio, 1.0))
            RaiseProgramError(ResidualRatioMessage);
    }

    // The section on copies of the lines, in X order.
    result.Lines = Input.Lines;
    result.Lines.resize(Index(lastLine + 1), TSlopeLineObj(0));
    for (TSlopeLineObj& line : result.Lines) line.Reorder();
    if (Input.Cut) {
        result.Lines[0].bLeft = result.Lines[0].bPositiveSlope;
    } else {
        for (TSlopeLineObj& line : result.Lines) {
            line.bLeft = Input.FillSlopeOnLeft;
            line.bPositiveSlope = Input.FillSlopeOnLeft;
        }
    }

    // Which faces are searched. A cut whose ground rises in places and falls
    // in others has a face whose mass slides to the left and one whose mass
    // slides to the right: both are searched. A ground that only rises or
    // only falls has one face; a fill's face is the one the user chose.
    std::vector<TFaceFrame> frames;
    if (Input.Cut) {
        const TSlopeLineObj& drawnGround = result.Lines[0];
        const TFaceDirections directions = FaceDirectionsOf(drawnGround);
        if (directions.Rising && directions.Falling) {
            frames = {TFaceFrame{false, true}, TFaceFrame{true, true}};
        } else {
            frames = {TFaceFrame{drawnGround.SLPoints.back().Y < drawnGround.SLPoints.front().Y, false}};
        }
    } else {
        frames = {TFaceFrame{!Input.FillSlopeOnLeft, false}};
    }

    const int facesSearched = static_cast<int>(frames.size());
    result.SearchCircleTotal = facesSearched * (Input.Refined ? RefinedSearchCircleTotal : NormalSearchCircleTotal);
    result.Refined = Input.Refined;
    // The table is built in the storage handed in (the previous search's
    // table), so a search touches no fresh memory for it.
    tFSMatrix table = std::move(Storage);
    table.clear();
    table.reserve(Index(result.SearchCircleTotal));
    TSearchProgress progress{Input.Refined ? &Input.Progress : nullptr, result.SearchCircleTotal / 100,
                             result.SearchCircleCount};
    double lowestY = Input.YMin;
    std::vector<TFaceOutcome> outcomes;
    outcomes.reserve(frames.size());
    for (const TFaceFrame& frame : frames)
        outcomes.push_back(SearchFace(Input, result.Lines, frame, table, progress, lowestY));
    progress.Finish();

    // The table sorted by factor of safety. Circles of one face with equal
    // factors stay in the order they were tried. Between the two faces of a
    // cut, equal factors are ordered by the step of their own search at
    // which they were tried, then by centre and radius in the frame of their
    // own search (each face's section turned to rise to the right), then by
    // centre X as drawn. A section and its mirror image run the same two
    // searches, so they list the same circles, mirrored, in the same order;
    // only two circles that are mirror images of each other with the same
    // factor (a section symmetric in itself) stand in the other order.
    const std::size_t rows = table.size();
    std::vector<uint32_t> order(rows);
    std::vector<uint8_t> faceOfRow(rows);
    {
        auto faceOf = [&](uint32_t i) { return outcomes.size() > 1 && i >= outcomes[1].FirstRow ? 1 : 0; };
        for (uint32_t i = 0; i < rows; ++i) order[i] = i;
        auto drawnX = [&](uint32_t i) {
            const double x = table[i][1];
            return outcomes[Index(faceOf(i))].Mirrored ? MirroredX(x) : x;
        };
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const TFailureSurfaceRow& ra = table[a];
            const TFailureSurfaceRow& rb = table[b];
            if (ra[0] != rb[0]) return ra[0] < rb[0];
            const int fa = faceOf(a);
            const int fb = faceOf(b);
            const std::size_t pa = a - outcomes[Index(fa)].FirstRow;
            const std::size_t pb = b - outcomes[Index(fb)].FirstRow;
            if (pa != pb || fa == fb) return pa < pb;
            for (std::size_t k = 1; k < 4; ++k)
                if (ra[k] != rb[k]) return ra[k] < rb[k];
            const double xa = drawnX(a);
            const double xb = drawnX(b);
            if (xa != xb) return xa < xb;
            return fa < fb;
        });
        for (std::size_t j = 0; j < rows; ++j) faceOfRow[j] = static_cast<uint8_t>(faceOf(order[j]));
        // The rows put in that order in place (each cycle of the permutation
        // followed once; a visited place is marked in the order).
        constexpr uint32_t kPlaced = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < rows; ++i) {
            if (order[i] == kPlaced) continue;
            const TFailureSurfaceRow first = table[i];
            std::size_t j = i;
            for (;;) {
                const uint32_t k = order[j];
                order[j] = kPlaced;
                if (k == i) {
                    table[j] = first;
                    break;
                }
                table[j] = table[k];
                j = k;
            }
        }
    }
    int listed = 0;
    while (Index(listed) < rows && table[Index(listed)][0] <= ListedFactorOfSafetyLimit) ++listed;
    result.FailureSurfaceCount = listed;
    result.YMin = lowestY;
    result.YRange = Input.YMax - result.YMin;
    // The rows of a mirrored frame turned back to the section as drawn.
    const std::size_t x = Index(static_cast<int>(TFailureSurfaceColumn::CenterX));
    for (std::size_t j = 0; j < rows; ++j)
        if (outcomes[faceOfRow[j]].Mirrored) table[j][x] = MirroredX(table[j][x]);
    // The circle shown: by the rule the page applies when the minimum depth
    // changes, on the rows and the current line as drawn.
    result.ShownRow = SelectShownFailureSurface(table, listed, result.Lines[Index(Input.CurrentSlopeLine)],
                                                Input.MinDepthGiven, Input.MinDepth);
    // The passes and the face of the face that holds the lowest circle.
    const TFaceOutcome& lowest = outcomes[rows > 0 ? faceOfRow[0] : 0];
    result.PassBest = lowest.PassBest;
    if (lowest.Mirrored)
        for (DArray& row : result.PassBest) row[x] = MirroredX(row[x]);
    result.CriticalCircle = lowest.Best;
    if (lowest.Mirrored) result.CriticalCircle[x] = MirroredX(result.CriticalCircle[x]);
    result.CriticalOnCentreEdge = lowest.OnCentreEdge;
    result.CriticalOnRadiusEdge = lowest.OnRadiusEdge;
    result.Face = lowest.Face;
    result.FailureSurfaces = std::move(table);
    result.Ran = true;
    return result;
}

double FailureSurfaceDepth(const TFailureSurfaceRow& Row, const TSlopeLineObj& Line) {
    return Column(Row, TFailureSurfaceColumn::Radius) -
           Line.Rmin(Column(Row, TFailureSurfaceColumn::CenterX), Column(Row, TFailureSurfaceColumn::CenterY));
}

bool ReachesMinimumDepth(const TFailureSurfaceRow& Row, const TSlopeLineObj& Line, double MinDepth) {
    // A circle that reaches the depth exactly (a radius one grid step past
    // the touching circle) reaches it however its distance from the line
    // rounds: in the section's mirror image the same distance is summed the
    // other way round.
    const double R = Column(Row, TFailureSurfaceColumn::Radius);
    return FailureSurfaceDepth(Row, Line) >= MinDepth - kSameDepthOfCircle * std::max(1.0, std::fabs(R));
}

int SelectShownFailureSurface(const tFSMatrix& Rows, int ListedCount, const TSlopeLineObj& Line,
                              bool MinDepthGiven, double MinDepth) {
    if (MinDepthGiven && MinDepth < 0.0) RaiseProgramError(MinimumDepthMessage);
    const int listed = std::min<int>(ListedCount, static_cast<int>(Rows.size()));
    if (listed <= 0) return -1;
    if (!MinDepthGiven) return 0;
    for (int i = 0; i < listed - 1; ++i)
        if (ReachesMinimumDepth(Rows[Index(i)], Line, MinDepth)) return i;
    return listed - 1;
}

namespace {

void CommitSearchExceptTable(const TSlopeSearchResult& Result) {
    for (std::size_t k = 0; k < Result.Lines.size() && k < SlopeLines.size(); ++k) {
        TSlopeLineObj* line = SlopeLines[k];
        if (line == nullptr) continue;
        line->SLPoints = Result.Lines[k].SLPoints;
        line->bPositiveSlope = Result.Lines[k].bPositiveSlope;
        line->bLeft = Result.Lines[k].bLeft;
    }
    SlopeLineInProgress = false;
    DefiningPhreaticSurface = false;
    FailureSurfaceCount = Result.FailureSurfaceCount;
    CriticalCircle = Result.CriticalCircle;
    CriticalCircleEdge = CriticalCircleEdgeNotice(Result);
    SlopeYMin = Result.YMin;
    SlopeYRange = Result.YRange;
    SelectedFailureSurface = Result.ShownRow;
}

void CommitShownRow(const TSlopeSearchResult& Result) {
    if (Result.ShownRow >= 0 && Index(Result.ShownRow) < FailureSurfaces.size() && SlopeLines.size() > 0 &&
        SlopeLines[0] != nullptr)
        CommitShownFailureSurface(FailureSurfaces[Index(Result.ShownRow)], *SlopeLines[0]);
}

}  // namespace

void CommitSlopeSearch(const TSlopeSearchResult& Result) {
    if (!Result.Ran) return;
    CommitSearchExceptTable(Result);
    FailureSurfaces = Result.FailureSurfaces;
    CommitShownRow(Result);
}

namespace {
// The storage of the table the last search replaced, kept for the next.
tFSMatrix SpareFailureSurfaceStorage;
}  // namespace

std::string CriticalCircleEdge;

void CommitSlopeSearch(TSlopeSearchResult&& Result) {
    if (!Result.Ran) return;
    CommitSearchExceptTable(Result);
    std::swap(FailureSurfaces, Result.FailureSurfaces);
    SpareFailureSurfaceStorage = std::move(Result.FailureSurfaces);
    Result.FailureSurfaces.clear();
    CommitShownRow(Result);
}

tFSMatrix TakeFailureSurfaceStorage() {
    tFSMatrix storage = std::move(SpareFailureSurfaceStorage);
    SpareFailureSurfaceStorage = tFSMatrix();
    storage.clear();
    return storage;
}

std::string CriticalCircleEdgeNotice(const TSlopeSearchResult& Result) {
    if (!Result.Ran || Result.FailureSurfaceCount <= 0) return {};
    if (Result.CriticalOnCentreEdge && Result.CriticalOnRadiusEdge)
        return "The critical circle lies on the edge of the centres and of the radii searched";
    if (Result.CriticalOnCentreEdge) return "The critical circle lies on the edge of the centres searched";
    if (Result.CriticalOnRadiusEdge) return "The critical circle lies on the edge of the radii searched";
    return {};
}

void CommitShownFailureSurface(const TFailureSurfaceRow& Circle, const TSlopeLineObj& Line) {
    // Only built, not evaluated: the section and loads are not read.
    TTrialCircleContext context;
    context.WidthOnePercent = SlopeXRange / 100.0;
    context.LowestY = SlopeYMin;
    TrialCircleFactorOfSafety(context, DArray(Circle.begin(), Circle.end()), Line, 0.0, 0.0, false, false);
    if (context.Surface) {
        FailureSurface = std::move(context.Surface);
        FailureSurfaceDefined = true;
        if (context.LowestY < SlopeYMin) {
            SlopeYMin = context.LowestY;
            SlopeYRange = SlopeYMax - SlopeYMin;
        }
    }
}

std::string FailureSurfaceGridCell(const tFSMatrix& Rows, int Column_, int Row, uint8_t System) {
    static const char* const kCaptions[FailureSurfaceColumnCount] = {"Factor of Safety", "Center X", "Center Y",
                                                                     "Circle Radius"};
    if (Column_ < 0 || Column_ >= FailureSurfaceColumnCount || Row < 0) return {};
    if (Row == 0) return kCaptions[Column_];
    if (Row == 1) return Column_ == 0 ? std::string() : LengthUnitLabel(System);
    const std::size_t r = Index(Row - 2);
    if (r >= Rows.size() || Rows[r].size() <= Index(Column_)) return {};
    return FloatToTextFixed(Rows[r][Index(Column_)], 10, 4);
}
