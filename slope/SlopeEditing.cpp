// The edits of the slope model made by the mouse editor, on the model handed
// over.
#include "slope/SlopeEditing.h"

#include "model/InputRanges.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// A point of a ground surface snaps to the nearest vertex within this many
// grid spacings.
constexpr double kVertexSnapSpacings = 0.707;
// A ground point lies this many grid spacings above the ground.
constexpr double kGroundLiftSpacings = 0.1;
// The last point of a fill boundary closes on a line within this many grid
// spacings of it.
constexpr double kCloseFillSpacings = 1.5;
// A fill point under the existing ground is lifted onto it and this much more.
constexpr double kAboveGround = 1e-7;
// Elevations below this are "no elevation here".
constexpr double kNoElevationBelow = -1e40;

TSlopeLineObj& RequireLine(TSlopeEditModel& Model, int k) {
    TSlopeLineObj* line = SlopeLineAt(Model, k);
    if (line == nullptr) RaiseProgramError("SLOPE LINE " + std::to_string(k) + " DOES NOT EXIST");
    return *line;
}

// Frees line k and leaves its slot empty.
void FreeLine(TSlopeEditModel& Model, int k) {
    if (k < 0 || Index(k) >= Model.SlopeLines.size()) return;
    delete Model.SlopeLines[Index(k)];
    Model.SlopeLines[Index(k)] = nullptr;
}

// Removes the last digitised line of fill mode (a refused start).
void DropNewFillLine(TSlopeEditModel& Model) {
    FreeLine(Model, Model.SlopeLineCount);
    Model.SlopeLines.resize(Index(Model.SlopeLineCount));
    --Model.SlopeLineCount;
    --Model.CurrentSlopeLine;
    Model.SelectedSlopeLine = Model.CurrentSlopeLine;
    Model.SlopeLineInProgress = false;
}

// The digitising order in X of a line of at least two points must be kept.
void RequireSameXDirection(const TSlopeLineObj& line, tD2Point P, const char* message) {
    if (line.SLPointsCounter() < 2) return;
    const double lastX = line.SLPoints.back().X;
    if ((line.XIncreases() && P.X < lastX) || (!line.XIncreases() && P.X > lastX)) RaiseProgramError(message);
}

bool HasElevation(double y) { return y > kNoElevationBelow; }

}  // namespace

tD2Point SnapToSlopeGrid(const TSlopeEditModel& Model, tD2Point P) {
    if (!(Model.SlopeGridSpacing > 0.0)) return P;
    return {RoundToMultiple(P.X, Model.SlopeGridSpacing), RoundToMultiple(P.Y, Model.SlopeGridSpacing)};
}

double TopOfSoil(const TSlopeEditModel& Model) {
    if (Model.LayerCount < 1 || Model.Layers.size() < 2) RaiseProgramError("THE SOIL PROFILE HAS NO LAYER");
    return -Model.Layers[1].StartDepth;
}

bool GroundSurfaceExists(const TSlopeEditModel& Model) {
    return !Model.SlopeLines.empty() && Model.SlopeLines[0] != nullptr && Model.SlopeLines[0]->SLPointsCounter() >= 2;
}

tD2Point SurfaceLoadPointAt(const TSlopeEditModel& Model, double X, double PointerY) {
    if (!GroundSurfaceExists(Model)) RaiseProgramError(GroundBeforeLoadMessage);
    const double y = Model.SlopeLines[0]->yOfx(X);
    return {X, HasElevation(y) ? y + kGroundLiftSpacings * Model.SlopeGridSpacing : PointerY};
}

tD2Point GroundPointUnder(const TSlopeEditModel& Model, double X, double PointerY) {
    tD2Point P = SurfaceLoadPointAt(Model, X, PointerY);
    const TSlopeLineObj& ground = *Model.SlopeLines[0];
    double distance = 0.0;
    const int nearest = ground.ClosestSLPoint(P, distance);
    if (distance < kVertexSnapSpacings * Model.SlopeGridSpacing) P = ground.SLPoints[Index(nearest)];
    return P;
}

int LastSlopeLineIndex(const TSlopeEditModel& Model) {
    return Model.SlopeIsFill ? Model.SlopeLineCount : Model.SlopeLineCount - 1;
}

TSlopeLineObj* SlopeLineAt(const TSlopeEditModel& Model, int k) {
    if (k < 0 || Index(k) >= Model.SlopeLines.size()) return nullptr;
    return Model.SlopeLines[Index(k)];
}

// ---------------------------------------------------------------------------
// Cut mode
// ---------------------------------------------------------------------------

void StartCutGroundLine(TSlopeEditModel& Model, tD2Point P) {
    FreeSlopeLines(Model.SlopeLines);
    Model.SlopeLineCount = 1;
    Model.SlopeLines.assign(1, nullptr);
    Model.CurrentSlopeLine = 0;
    Model.SlopeLines[0] = new TSlopeLineObj(0);
    Model.SlopeLines[0]->bGround = false;
    if (P.Y > TopOfSoil(Model)) {
        FreeSlopeLines(Model.SlopeLines);
        Model.SlopeLineCount = 0;
        RaiseProgramError(PointAboveSoilMessage);
    }
    Model.SlopeLines[0]->AddPoint(P);
    Model.SlopeLineInProgress = true;
}

tD2Point AddCutGroundPoint(TSlopeEditModel& Model, tD2Point P) {
    TSlopeLineObj& line = RequireLine(Model, 0);
    RequireRoomForOneMore(TSlopeCount::scLinePoints, line.SLPointsCounter());
    P = SnapToSlopeGrid(Model, P);
    if (P.Y > TopOfSoil(Model)) RaiseProgramError(PointAboveSoilMessage);
    RequireSameXDirection(line, P, CutReversalMessage);
    line.AddPoint(P);
    Model.SlopeLineInProgress = true;
    return P;
}

void CloseCutGroundLine(TSlopeEditModel& Model) {
    TSlopeLineObj& line = RequireLine(Model, 0);
    if (line.SLPointsCounter() < 2) RaiseProgramError(OnePointLineMessage);
    Model.SlopeLineInProgress = false;
    line.bLeft = line.AverageSlope() > 0.0;
}

// ---------------------------------------------------------------------------
// Fill mode
// ---------------------------------------------------------------------------

tD2Point StartFillLine(TSlopeEditModel& Model, tD2Point P) {
    RequireRoomForOneMore(TSlopeCount::scLines, Model.SlopeLineCount);
    ++Model.SlopeLineCount;
    Model.SlopeLines.resize(Index(Model.SlopeLineCount + 1), nullptr);
    Model.CurrentSlopeLine = Model.SlopeLineCount;
    Model.SelectedSlopeLine = Model.SlopeLineCount;
    FreeLine(Model, Model.SlopeLineCount);
    Model.SlopeLines[Index(Model.SlopeLineCount)] = new TSlopeLineObj(Model.SlopeLineCount);
    TSlopeLineObj& line = *Model.SlopeLines[Index(Model.SlopeLineCount)];
    line.bGround = Model.SlopeLineCount == 1;
    P = SnapToSlopeGrid(Model, P);
    if (Model.SlopeLineCount == 1) {
        if (P.Y > TopOfSoil(Model)) {
            FreeSlopeLines(Model.SlopeLines);
            Model.SlopeLineCount = 0;
            RaiseProgramError(PointAboveSoilMessage);
        }
    } else {
        bool based = false;
        for (int k = 1; k < Model.SlopeLineCount && !based; ++k) {
            const TSlopeLineObj* earlier = SlopeLineAt(Model, k);
            if (earlier == nullptr) continue;
            const double y = earlier->yOfx(P.X);
            if (HasElevation(y) && std::fabs(y - P.Y) < Model.SlopeGridSpacing) {
                line.FirstPointBase = k;
                P.Y = y;
                based = true;
            }
        }
        if (!based) {
            DropNewFillLine(Model);
            RaiseProgramError(FirstFillPointMessage);
        }
        const TSlopeLineObj* previous = SlopeLineAt(Model, Model.SlopeLineCount - 1);
        if (previous != nullptr && previous->SLPointsCounter() > 0 &&
            IsBetween(previous->SLPoints.front().X, previous->SLPoints.back().X, P.X) && previous->yOfx(P.X) > P.Y) {
            DropNewFillLine(Model);
            RaiseProgramError(FirstFillBelowMessage);
        }
    }
    line.AddPoint(P);
    Model.SlopeLineInProgress = true;
    if (Model.SlopeLineCount == 1) Model.GroundSurfaceDefined = true;
    return P;
}

tD2Point AddFillLinePoint(TSlopeEditModel& Model, tD2Point P) {
    TSlopeLineObj& line = RequireLine(Model, Model.CurrentSlopeLine);
    RequireRoomForOneMore(TSlopeCount::scLinePoints, line.SLPointsCounter());
    P = SnapToSlopeGrid(Model, P);
    if (Model.CurrentSlopeLine == 1 && P.Y > TopOfSoil(Model)) RaiseProgramError(PointAboveSoilMessage);
    RequireSameXDirection(line, P, FillReversalMessage);
    if (Model.CurrentSlopeLine > 1) {
        const TSlopeLineObj& ground = RequireLine(Model, 1);
        if (ground.SLPointsCounter() < 1 ||
            !IsBetween(ground.SLPoints.front().X, ground.SLPoints.back().X, P.X))
            RaiseProgramError(OutsideGroundMessage);
        const double y = ground.yOfx(P.X);
        if (HasElevation(y) && y > P.Y) P.Y = y + kAboveGround;
        for (int k = Model.CurrentSlopeLine - 1; k >= 1; --k) {
            const TSlopeLineObj* earlier = SlopeLineAt(Model, k);
            if (earlier != nullptr && earlier->yOfx(P.X) > P.Y) RaiseProgramError(BelowEarlierLineMessage);
        }
    }
    line.AddPoint(P);
    Model.SlopeLineInProgress = true;
    if (Model.CurrentSlopeLine == 1) Model.GroundSurfaceDefined = true;
    return P;
}

bool CloseFillLine(TSlopeEditModel& Model) {
    TSlopeLineObj& line = RequireLine(Model, Model.CurrentSlopeLine);
    if (line.SLPointsCounter() < 2) RaiseProgramError(OnePointLineMessage);
    Model.SlopeLineInProgress = false;
    if (Model.CurrentSlopeLine <= 1) {
        BuildGroundSurface(Model.SlopeLines, Model.SlopeLineCount);
        return false;
    }
    tD2Point& L = line.SLPoints.back();
    bool based = false;
    for (int k = Model.SlopeLineCount - 1; k >= 1 && !based; --k) {
        const TSlopeLineObj* earlier = SlopeLineAt(Model, k);
        if (earlier == nullptr || k == Model.CurrentSlopeLine) continue;
        const double y = earlier->yOfx(L.X);
        if (HasElevation(y) && std::fabs(y - L.Y) <= kCloseFillSpacings * Model.SlopeGridSpacing) {
            line.LastPointBase = k;
            L.Y = y;
            based = true;
        }
    }
    if (!based) {
        Model.SlopeLineInProgress = true;
        RaiseProgramError(LastFillPointMessage);
    }
    BuildGroundSurface(Model.SlopeLines, Model.SlopeLineCount);
    Model.SlopeLines[0]->bLeft = Model.FillSlopeOnLeft;
    return true;
}

void AddFillOfClosedLine(TSlopeEditModel& Model) {
    ++Model.FillCount;
    if (Model.FillCount > 1) Model.Fills.resize(Index(Model.FillCount + 1));
}

// ---------------------------------------------------------------------------
// Moving points
// ---------------------------------------------------------------------------

tD2Point MoveHitSlopePoint(TSlopeEditModel& Model, tD2Point P) {
    TSlopeLineObj& line = RequireLine(Model, Model.HitLineIndex);
    if (Model.HitPointIndex < 0 || Model.HitPointIndex >= line.SLPointsCounter())
        RaiseProgramError("THE POINT MOVED DOES NOT EXIST");
    tD2Point& point = line.SLPoints[Index(Model.HitPointIndex)];
    const int base = Model.HitPointIsFirstOfFill  ? line.FirstPointBase
                     : Model.HitPointIsLastOfFill ? line.LastPointBase
                                                  : -1;
    if (base >= 0) {
        const TSlopeLineObj* baseLine = SlopeLineAt(Model, base);
        const double y = baseLine != nullptr ? baseLine->yOfx(P.X) : NoElevation;
        if (!HasElevation(y)) return point;  // the end would leave its base line
        P.Y = y;
    }
    if (Model.SlopeIsCut && Model.HitLineIndex == 0) P.Y = std::min(P.Y, TopOfSoil(Model));
    if (Model.SlopeIsFill && Model.HitLineIndex == 1) P.Y = std::min(P.Y, 0.0);
    point = P;
    if (Model.SlopeIsFill) {
        for (int k = Model.HitLineIndex + 1; k <= Model.SlopeLineCount; ++k) {
            TSlopeLineObj* later = SlopeLineAt(Model, k);
            if (later == nullptr || later->SLPointsCounter() == 0) continue;
            auto reseat = [&Model](tD2Point& end, int onLine) {
                const TSlopeLineObj* baseLine = SlopeLineAt(Model, onLine);
                if (baseLine == nullptr) return;
                const double y = baseLine->yOfx(end.X);
                if (HasElevation(y)) end.Y = y;
            };
            reseat(later->SLPoints.front(), later->FirstPointBase);
            if (!(Model.SlopeLineInProgress && k == Model.CurrentSlopeLine))
                reseat(later->SLPoints.back(), later->LastPointBase);
        }
        BuildGroundSurface(Model.SlopeLines, Model.SlopeLineCount);
        if (Model.SlopeLines[0] != nullptr) Model.SlopeLines[0]->bLeft = Model.FillSlopeOnLeft;
    }
    DiscardFailureSurfaces(Model);
    return point;
}

bool MoveHitPhreaticPoint(TSlopeEditModel& Model, tD2Point P) {
    if (Model.HitPhreaticIndex < 1 || Model.HitPhreaticIndex > Model.PhreaticPointCount ||
        Index(Model.HitPhreaticIndex) >= Model.PhreaticPoints.size())
        RaiseProgramError("THE PHREATIC POINT MOVED DOES NOT EXIST");
    Model.PhreaticPoints[Index(Model.HitPhreaticIndex)] = P;
    const bool valid = RebuildPhreaticSpline(Model.PhreaticPoints, Model.PhreaticPointCount, Model.PhreaticSpline);
    // The points come back sorted by X: follow the moved one.
    Model.HitPhreaticIndex = 0;
    for (int j = 1; j <= Model.PhreaticPointCount; ++j)
        if (Model.PhreaticPoints[Index(j)].X == P.X && Model.PhreaticPoints[Index(j)].Y == P.Y)
            Model.HitPhreaticIndex = j;
    if (Model.HitPhreaticIndex == 0) Model.PhreaticPointHit = false;
    return valid;
}

// ---------------------------------------------------------------------------
// Phreatic surface
// ---------------------------------------------------------------------------

TPhreaticPointAdded AddPhreaticPoint(TSlopeEditModel& Model, tD2Point P) {
    if (!GroundSurfaceExists(Model)) RaiseProgramError(GroundBeforePhreaticMessage);
    RequireRoomForOneMore(TSlopeCount::scPhreaticPoints, Model.PhreaticPointCount);
    for (int j = 1; j <= Model.PhreaticPointCount && Index(j) < Model.PhreaticPoints.size(); ++j)
        if (std::fabs(Model.PhreaticPoints[Index(j)].X - P.X) < Model.SlopeGridSpacing / 2)
            return TPhreaticPointAdded::Ignored;
    Model.PhreaticPoints.resize(Index(Model.PhreaticPointCount + 1));
    Model.PhreaticPoints.push_back(P);
    ++Model.PhreaticPointCount;
    if (Model.PhreaticPointCount < 2) return TPhreaticPointAdded::Added;
    return RebuildPhreaticSpline(Model.PhreaticPoints, Model.PhreaticPointCount, Model.PhreaticSpline)
               ? TPhreaticPointAdded::Added
               : TPhreaticPointAdded::Dropped;
}

void DeletePhreaticSurface(TSlopeEditModel& Model) {
    Model.PhreaticSpline.reset();
    Model.PhreaticPointCount = 0;
    Model.PhreaticPoints.clear();
}

// ---------------------------------------------------------------------------
// Surface loads
// ---------------------------------------------------------------------------

void AppendEnteredSurfaceLoad(TSlopeEditModel& Model) {
    RequireRoomForOneMore(TSlopeCount::scSurfaceLoads, static_cast<int>(Model.SlopeSurfaceLoads.size()));
    Model.SlopeSurfaceLoads.push_back(std::make_unique<TSlopeSurfaceLoad>(
        Model.SurfaceLoadQStart, Model.SurfaceLoadQEnd, Model.SurfaceLoadAngle, Model.SurfaceLoadOrientation,
        Model.SurfaceLoadStart, Model.SurfaceLoadEnd));
}

void RemoveSurfaceLoad(TSlopeEditModel& Model, int i) {
    if (i < 0 || Index(i) >= Model.SlopeSurfaceLoads.size()) RaiseProgramError("THE SURFACE LOAD DOES NOT EXIST");
    Model.SlopeSurfaceLoads.erase(Model.SlopeSurfaceLoads.begin() + i);
    Model.SurfaceLoadCount = std::max(0, Model.SurfaceLoadCount - 1);
}

// ---------------------------------------------------------------------------
// Clearing
// ---------------------------------------------------------------------------

void DiscardFailureSurfaces(TSlopeEditModel& Model) {
    Model.FailureSurfaceDefined = false;
    Model.FailureSurface.reset();
    Model.FailureSurfaces.clear();
    Model.FailureSurfaceCount = 0;
}

void FreeDigitisedLines(TSlopeEditModel& Model) {
    FreeSlopeLines(Model.SlopeLines);
    Model.SlopeLineCount = 0;
    Model.SlopeLineInProgress = false;
    Model.GroundSurfaceDefined = false;
    Model.Fills.clear();
    Model.FillCount = 0;
    DiscardFailureSurfaces(Model);
}

void ClearSlopeModel(TSlopeEditModel& Model) {
    // The editor's modes end.
    Model.DraggingSurfaceLoad = Model.AddingSurfaceLoad = false;
    Model.PhreaticPointHit = Model.DefiningPhreaticSurface = false;
    Model.SlopePanning = Model.SlopeLineInProgress = false;
    Model.SlopePointHit = Model.MovingSlopePoint = false;
    Model.SlopeSurfaceLoads.clear();
    Model.SurfaceLoadCount = 0;
    Model.SurfaceLoadRowSelected = false;
    FreeDigitisedLines(Model);
    Model.CurrentSlopeLine = -1;
    Model.SelectedSlopeLine = 0;
    Model.DefiningGroundSurface = false;
    DeletePhreaticSurface(Model);
    Model.SlopeSeismicIncluded = false;
}
