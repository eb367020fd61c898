#include "slope/CriticalCircleSearch.h"

#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfileRules.h"

#include <algorithm>
#include <cmath>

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
// Intersections closer in X than this fraction of R are no circle.
constexpr double kChordFraction = 0.01;

struct TPassSize {
    int GridSteps;  // centres across and along: GridSteps + 1
    int Radii;      // radii per centre
};
constexpr TPassSize kNormalPasses[3] = {{10, 16}, {10, 16}, {5, 21}};
constexpr TPassSize kRefinedPasses[3] = {{30, 31}, {20, 21}, {5, 21}};

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

double Column(const DArray& row, TFailureSurfaceColumn c) { return row[Index(static_cast<int>(c))]; }

}  // namespace

// ===========================================================================
// One trial circle
// ===========================================================================

double SlopeWidthOnePercent() { return SlopeXRange / 100.0; }

void CircleGroundIntersections(tD2Point centre, const TSlopeLineObj& Line, int& Count, tD2Point& First,
                               tD2Point& Second, double R) {
    Count = 0;
    First = {};
    Second = {};
    const double cx = centre.X;
    const double cy = centre.Y;
    const tD2PolyLine& P = Line.SLPoints;
    for (std::size_t i = 0; i + 1 < P.size() && Count < 2; ++i) {
        const double x1 = P[i].X, y1 = P[i].Y, x2 = P[i + 1].X, y2 = P[i + 1].Y;
        // A vertical segment has no y = m x + a; the search reorders its
        // lines so that none is left.
        if (SameFloat(x1, x2)) continue;
        const double m = (y2 - y1) / (x2 - x1);
        const double a = y1 - m * x1;
        const double qa = 1.0 + m * m;
        const double qb = 2.0 * (m * a - m * cy - cx);
        const double qc = cx * cx + cy * cy + a * a - 2.0 * a * cy - R * R;
        const double disc = qb * qb - 4.0 * qa * qc;
        if (!(disc > 0.0)) continue;
        const double root = std::sqrt(disc);
        const double roots[2] = {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)};
        for (double x : roots) {
            if (!IsBetween(x1, x2, x)) continue;
            if (Count == 0) {
                First = {x, Line.yOfx(x)};
                Count = 1;
            } else if (!SameFloat(x, First.X)) {
                Second = {x, Line.yOfx(x)};
                Count = 2;
                break;
            }
        }
    }
}

void BuildCircularFailureSurface(TTrialCircleContext& Context, tD2Point centre, tD2Point First, tD2Point Second,
                                 double R) {
    Context.Surface = std::make_unique<TFailureSurface>(centre, First, Second, TFailureSurfaceShape::fsCircle, R, R,
                                                        kCircleSegments);
    Context.LowestY = std::min(Context.LowestY, Context.Surface->LowestY());
}

double EvaluateFailureMass(tD2Point centre, const TSlopeLineObj& Line, const TFailureSurface& Surface,
                           double VerticalAcc, double HorizontalAcc, bool bSeismic,
                           const TSlopeSurfaceLoadList* Loads, TSlopeStabilityMethod Method, double R1, double R2,
                           const TSlopeSection& Section) {
    TSlopeFailureMass mass(centre, R1, R2, Line, Surface, Surface.FailureSurfaceShape, Method, Loads, bSeismic,
                           HorizontalAcc, VerticalAcc, Section);
    mass.CreateSlopeSlices();
    return mass.FactorOfSafety();
}

double TrialCircleFactorOfSafety(TTrialCircleContext& Context, const DArray& Circle, const TSlopeLineObj& Line,
                                 double kv, double kh, bool bSeismic, bool bEvaluate) {
    if (Circle.size() < Index(FailureSurfaceColumnCount)) RaiseProgramError("A TRIAL CIRCLE NEEDS FOUR VALUES");
    const tD2Point centre{Column(Circle, TFailureSurfaceColumn::CenterX),
                          Column(Circle, TFailureSurfaceColumn::CenterY)};
    const double R = Column(Circle, TFailureSurfaceColumn::Radius);
    int count = 0;
    tD2Point first, second;
    CircleGroundIntersections(centre, Line, count, first, second, R);
    if (count < 2) return InvalidFactorOfSafety;
    if (R <= Context.WidthOnePercent) return InvalidFactorOfSafety;
    if (std::fabs(second.X - first.X) <= R * kChordFraction) return InvalidFactorOfSafety;
    BuildCircularFailureSurface(Context, centre, first, second, R);
    if (!bEvaluate) return 0.0;
    // A circle whose higher intersection lies above its centre is invalid
    // whatever its mass gives, so its mass is not evaluated.
    if (std::max(first.Y, second.Y) > centre.Y) return InvalidFactorOfSafety;
    if (!Context.Surface->BelowSlope(Context.Section.Ground())) return InvalidFactorOfSafety;
    return EvaluateFailureMass(centre, Line, *Context.Surface, kv, kh, bSeismic, Context.Loads, Context.Method, R, R,
                               Context.Section);
}

double TrialCircleFactorOfSafety(const DArray& Circle, const TSlopeLineObj& Line, double kv, double kh,
                                 bool bSeismic, bool bEvaluate) {
    TTrialCircleContext context;
    context.Section = SlopeSectionOfGlobals();
    context.Loads = &SlopeSurfaceLoads;
    context.Method = SlopeStabilityMethod;
    context.WidthOnePercent = SlopeWidthOnePercent();
    context.LowestY = SlopeYMin;
    const double fs = TrialCircleFactorOfSafety(context, Circle, Line, kv, kh, bSeismic, bEvaluate);
    if (context.Surface) {
        FailureSurface = std::move(context.Surface);
        FailureSurfaceDefined = true;
        if (context.LowestY < SlopeYMin) {
            SlopeYMin = context.LowestY;
            SlopeYRange = SlopeYMax - SlopeYMin;
        }
    }
    return fs;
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

TSlopeSearchInput SlopeSearchInputOfGlobals(bool Refined, bool MinDepthGiven, double MinDepth) {
    TSlopeSearchInput in;
    const int lastLine = SlopeIsFill ? SlopeLineCount : SlopeLineCount - 1;
    for (int k = 0; k <= lastLine && Index(k) < SlopeLines.size(); ++k) {
        if (SlopeLines[Index(k)] == nullptr) RaiseProgramError("SLOPE LINE " + std::to_string(k) + " DOES NOT EXIST");
        in.Lines.push_back(*SlopeLines[Index(k)]);
    }
    in.LineCount = SlopeLineCount;
    in.CurrentSlopeLine = CurrentSlopeLine;
    in.Cut = !SlopeIsFill;
    in.FillSlopeOnLeft = FillSlopeOnLeft;
    in.Fills = Fills;
    in.PhreaticPoints = PhreaticPoints;
    in.PhreaticPointCount = PhreaticSpline ? PhreaticPointCount : 0;
    for (const auto& load : SlopeSurfaceLoads)
        if (load) in.Loads.push_back(*load);
    in.Layers = Layers;
    in.LayerCount = LayerCount;
    in.UnitSystem = UnitSystem;
    in.SeismicIncluded = SlopeSeismicIncluded;
    in.SeismicKh = SeismicKh;
    in.SeismicKv = SeismicKv;
    in.ResidualFrictionRatio = ResidualFrictionRatio;
    in.ResidualCohesionRatio = ResidualCohesionRatio;
    in.Method = SlopeStabilityMethod;
    in.Refined = Refined;
    in.XRange = SlopeXRange;
    in.YMin = SlopeYMin;
    in.YMax = SlopeYMax;
    in.MinDepthGiven = MinDepthGiven;
    in.MinDepth = MinDepth;
    return in;
}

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

}  // namespace

TSlopeSearchResult RunSlopeSearch(const TSlopeSearchInput& Input) {
    TSlopeSearchResult result;
    if (Input.LineCount < 1) return result;
    RequireSoundSoilProfile(Input.Layers, Input.LayerCount, Input.UnitSystem);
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
    TSlopeLineObjArray linePointers;
    for (TSlopeLineObj& line : result.Lines) linePointers.push_back(&line);

    std::unique_ptr<TSpline> phreatic;
    if (Input.PhreaticPointCount > 0) {
        if (static_cast<int>(Input.PhreaticPoints.size()) < Input.PhreaticPointCount + 1)
            RaiseProgramError("THE PHREATIC SURFACE HOLDS FEWER POINTS THAN ITS COUNT");
        tD2PolyLine points(Input.PhreaticPoints.begin(),
                           Input.PhreaticPoints.begin() + Input.PhreaticPointCount + 1);
        phreatic = std::make_unique<TSpline>(points, 5 * (Input.PhreaticPointCount - 1));
    }
    TSlopeSurfaceLoadList loads;
    for (const TSlopeSurfaceLoad& load : Input.Loads) loads.push_back(std::make_unique<TSlopeSurfaceLoad>(load));

    TTrialCircleContext context;
    TSlopeSection& section = context.Section;
    section.Lines = &linePointers;
    section.LineCount = Input.LineCount;
    section.Cut = Input.Cut;
    section.Fills = &Input.Fills;
    section.Phreatic = phreatic.get();
    section.Layers = &Input.Layers;
    section.LayerCount = Input.LayerCount;
    section.UnitSystem = Input.UnitSystem;
    section.SeismicIncluded = Input.SeismicIncluded;
    section.ResidualFrictionRatio = Input.ResidualFrictionRatio;
    section.ResidualCohesionRatio = Input.ResidualCohesionRatio;
    context.Loads = &loads;
    context.Method = Input.Method;
    context.WidthOnePercent = Input.XRange / 100.0;
    context.LowestY = Input.YMin;

    TSlopeLineObj& ground = result.Lines[0];
    const TSlopeFace face = FindSlopeFace(ground);
    result.Face = face;
    const tD2Point K = face.Toe;
    const tD2Point W = face.Crest;
    if (SameFloat(W.X, K.X)) RaiseProgramError("THE FACE OF THE SLOPE HAS NO WIDTH");

    const TPassSize* passes = Input.Refined ? kRefinedPasses : kNormalPasses;
    result.SearchCircleTotal = Input.Refined ? RefinedSearchCircleTotal : NormalSearchCircleTotal;
    result.Refined = Input.Refined;
    const int progressStride = RefinedSearchCircleTotal / 100;
    result.FailureSurfaces.reserve(Index(result.SearchCircleTotal));

    DArray best;
    auto walk = [&](const tD2Matrix& grid, int radii) {
        best = {kNoBestYet, 0.0, 0.0, 0.0};
        const int n = radii - 1;
        for (const tD2Array& row : grid) {
            for (const tD2Point& centre : row) {
                const double Rmax = ground.MaxDistanceFromEnds(centre, false);
                const double Rmin = ground.Rmin(centre.X, centre.Y);
                for (int q = 0; q <= n; ++q) {
                    const double R = Rmin + q * (Rmax - Rmin) / n;
                    ++result.SearchCircleCount;
                    if (Input.Refined && Input.Progress && result.SearchCircleCount % progressStride == 0)
                        Input.Progress(result.SearchCircleCount / progressStride);
                    DArray circle{0.0, centre.X, centre.Y, R};
                    circle[0] = TrialCircleFactorOfSafety(context, circle, ground, Input.SeismicKv, Input.SeismicKh,
                                                          Input.SeismicIncluded, true);
                    if (circle[0] < best[0]) best = circle;
                    result.FailureSurfaces.push_back(std::move(circle));
                }
            }
        }
    };

    tD2Matrix grid;
    // Pass 1: from the toe to the crest along the face, and off the face.
    BuildTrialCentreGrid(ground, K, W, grid, 1, 0, passes[0].GridSteps, passes[0].GridSteps,
                         (W.Y - K.Y) / (W.X - K.X));
    walk(grid, passes[0].Radii);
    result.PassBest[0] = best;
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
        result.PassBest[Index(pass)] = best;
    }
    result.CriticalCircle = best;

    std::stable_sort(result.FailureSurfaces.begin(), result.FailureSurfaces.end(),
                     [](const DArray& a, const DArray& b) { return a[0] < b[0]; });
    int listed = 0;
    while (Index(listed) < result.FailureSurfaces.size() &&
           result.FailureSurfaces[Index(listed)][0] <= ListedFactorOfSafetyLimit)
        ++listed;
    result.FailureSurfaceCount = listed;
    result.YMin = context.LowestY;
    result.YRange = Input.YMax - result.YMin;
    result.ShownRow = SelectShownFailureSurface(result.FailureSurfaces, listed,
                                                result.Lines[Index(Input.CurrentSlopeLine)], Input.MinDepthGiven,
                                                Input.MinDepth);
    result.Ran = true;
    return result;
}

int SelectShownFailureSurface(const tFSMatrix& Rows, int ListedCount, const TSlopeLineObj& Line,
                              bool MinDepthGiven, double MinDepth) {
    if (MinDepthGiven && MinDepth < 0.0) RaiseProgramError(MinimumDepthMessage);
    if (ListedCount <= 0) return -1;
    if (!MinDepthGiven) return 0;
    for (int i = 0; i < ListedCount - 1; ++i) {
        const DArray& row = Rows[Index(i)];
        const double depth = Column(row, TFailureSurfaceColumn::Radius) -
                             Line.Rmin(Column(row, TFailureSurfaceColumn::CenterX),
                                       Column(row, TFailureSurfaceColumn::CenterY));
        if (depth >= MinDepth) return i;
    }
    return ListedCount - 1;
}

void CommitSlopeSearch(const TSlopeSearchResult& Result) {
    if (!Result.Ran) return;
    for (std::size_t k = 0; k < Result.Lines.size() && k < SlopeLines.size(); ++k) {
        TSlopeLineObj* line = SlopeLines[k];
        if (line == nullptr) continue;
        line->SLPoints = Result.Lines[k].SLPoints;
        line->bPositiveSlope = Result.Lines[k].bPositiveSlope;
        line->bLeft = Result.Lines[k].bLeft;
    }
    SlopeLineInProgress = false;
    DefiningPhreaticSurface = false;
    FailureSurfaces = Result.FailureSurfaces;
    FailureSurfaceCount = Result.FailureSurfaceCount;
    CriticalCircle = Result.CriticalCircle;
    SearchCircleCount = Result.SearchCircleCount;
    if (Result.Refined) SearchCircleTotal = Result.SearchCircleTotal;
    SlopeYMin = Result.YMin;
    SlopeYRange = Result.YRange;
    SelectedFailureSurface = Result.ShownRow;
    if (Result.ShownRow >= 0 && SlopeLines.size() > 0 && SlopeLines[0] != nullptr)
        TrialCircleFactorOfSafety(FailureSurfaces[Index(Result.ShownRow)], *SlopeLines[0], SeismicKv, SeismicKh,
                                  SlopeSeismicIncluded, false);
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
