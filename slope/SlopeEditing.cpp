// The edits of the slope model made by the mouse editor.
#include "slope/SlopeEditing.h"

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

TSlopeLineObj& RequireLine(int k) {
    TSlopeLineObj* line = SlopeLineAt(k);
    if (line == nullptr) RaiseProgramError("SLOPE LINE " + std::to_string(k) + " DOES NOT EXIST");
    return *line;
}

// Frees line k and leaves its slot empty.
void FreeLine(int k) {
    if (k < 0 || Index(k) >= SlopeLines.size()) return;
    delete SlopeLines[Index(k)];
    SlopeLines[Index(k)] = nullptr;
}

// Removes the last digitised line of fill mode (a refused start).
void DropNewFillLine() {
    FreeLine(SlopeLineCount);
    SlopeLines.resize(Index(SlopeLineCount));
    --SlopeLineCount;
    --CurrentSlopeLine;
    SelectedSlopeLine = CurrentSlopeLine;
    SlopeLineInProgress = false;
}

// The digitising order in X of a line of at least two points must be kept.
void RequireSameXDirection(const TSlopeLineObj& line, tD2Point P, const char* message) {
    if (line.SLPointsCounter() < 2) return;
    const double lastX = line.SLPoints.back().X;
    if ((line.XIncreases() && P.X < lastX) || (!line.XIncreases() && P.X > lastX)) RaiseProgramError(message);
}

bool HasElevation(double y) { return y > kNoElevationBelow; }

}  // namespace

tD2Point SnapToSlopeGrid(tD2Point P) {
    if (!(SlopeGridSpacing > 0.0)) return P;
    return {RoundToMultiple(P.X, SlopeGridSpacing), RoundToMultiple(P.Y, SlopeGridSpacing)};
}

double TopOfSoil() {
    if (LayerCount < 1 || Layers.size() < 2) RaiseProgramError("THE SOIL PROFILE HAS NO LAYER");
    return -Layers[1].StartDepth;
}

bool GroundSurfaceExists() {
    return !SlopeLines.empty() && SlopeLines[0] != nullptr && SlopeLines[0]->SLPointsCounter() >= 2;
}

tD2Point GroundPointUnder(double X, double PointerY) {
    if (!GroundSurfaceExists()) RaiseProgramError(GroundBeforeLoadMessage);
    const TSlopeLineObj& ground = *SlopeLines[0];
    const double y = ground.yOfx(X);
    tD2Point P{X, HasElevation(y) ? y + kGroundLiftSpacings * SlopeGridSpacing : PointerY};
    double distance = 0.0;
    const int nearest = ground.ClosestSLPoint(P, distance);
    if (distance < kVertexSnapSpacings * SlopeGridSpacing) P = ground.SLPoints[Index(nearest)];
    return P;
}

int LastSlopeLineIndex() { return SlopeIsFill ? SlopeLineCount : SlopeLineCount - 1; }

TSlopeLineObj* SlopeLineAt(int k) {
    if (k < 0 || Index(k) >= SlopeLines.size()) return nullptr;
    return SlopeLines[Index(k)];
}

// ---------------------------------------------------------------------------
// Cut mode
// ---------------------------------------------------------------------------

void StartCutGroundLine(tD2Point P) {
    FreeSlopeLines();
    SlopeLineCount = 1;
    SlopeLines.assign(1, nullptr);
    CurrentSlopeLine = 0;
    SlopeLines[0] = new TSlopeLineObj(0);
    SlopeLines[0]->bGround = false;
    if (P.Y > TopOfSoil()) {
        FreeSlopeLines();
        SlopeLineCount = 0;
        RaiseProgramError(PointAboveSoilMessage);
    }
    SlopeLines[0]->AddPoint(P);
    SlopeLineInProgress = true;
}

tD2Point AddCutGroundPoint(tD2Point P) {
    TSlopeLineObj& line = RequireLine(0);
    P = SnapToSlopeGrid(P);
    if (P.Y > TopOfSoil()) RaiseProgramError(PointAboveSoilMessage);
    RequireSameXDirection(line, P, CutReversalMessage);
    line.AddPoint(P);
    SlopeLineInProgress = true;
    return P;
}

void CloseCutGroundLine() {
    TSlopeLineObj& line = RequireLine(0);
    if (line.SLPointsCounter() < 2) RaiseProgramError(OnePointLineMessage);
    SlopeLineInProgress = false;
    line.bLeft = line.AverageSlope() > 0.0;
}

// ---------------------------------------------------------------------------
// Fill mode
// ---------------------------------------------------------------------------

tD2Point StartFillLine(tD2Point P) {
    ++SlopeLineCount;
    SlopeLines.resize(Index(SlopeLineCount + 1), nullptr);
    CurrentSlopeLine = SlopeLineCount;
    SelectedSlopeLine = SlopeLineCount;
    FreeLine(SlopeLineCount);
    SlopeLines[Index(SlopeLineCount)] = new TSlopeLineObj(SlopeLineCount);
    TSlopeLineObj& line = *SlopeLines[Index(SlopeLineCount)];
    line.bGround = SlopeLineCount == 1;
    P = SnapToSlopeGrid(P);
    if (SlopeLineCount == 1) {
        if (P.Y > TopOfSoil()) {
            FreeSlopeLines();
            SlopeLineCount = 0;
            RaiseProgramError(PointAboveSoilMessage);
        }
    } else {
        bool based = false;
        for (int k = 1; k < SlopeLineCount && !based; ++k) {
            const TSlopeLineObj* earlier = SlopeLineAt(k);
            if (earlier == nullptr) continue;
            const double y = earlier->yOfx(P.X);
            if (HasElevation(y) && std::fabs(y - P.Y) < SlopeGridSpacing) {
                line.FirstPointBase = k;
                P.Y = y;
                based = true;
            }
        }
        if (!based) {
            DropNewFillLine();
            RaiseProgramError(FirstFillPointMessage);
        }
        const TSlopeLineObj* previous = SlopeLineAt(SlopeLineCount - 1);
        if (previous != nullptr && previous->SLPointsCounter() > 0 &&
            IsBetween(previous->SLPoints.front().X, previous->SLPoints.back().X, P.X) && previous->yOfx(P.X) > P.Y) {
            DropNewFillLine();
            RaiseProgramError(FirstFillBelowMessage);
        }
    }
    line.AddPoint(P);
    SlopeLineInProgress = true;
    if (SlopeLineCount == 1) GroundSurfaceDefined = true;
    return P;
}

tD2Point AddFillLinePoint(tD2Point P) {
    TSlopeLineObj& line = RequireLine(CurrentSlopeLine);
    P = SnapToSlopeGrid(P);
    if (CurrentSlopeLine == 1 && P.Y > TopOfSoil()) RaiseProgramError(PointAboveSoilMessage);
    RequireSameXDirection(line, P, FillReversalMessage);
    if (CurrentSlopeLine > 1) {
        const TSlopeLineObj& ground = RequireLine(1);
        if (ground.SLPointsCounter() < 1 ||
            !IsBetween(ground.SLPoints.front().X, ground.SLPoints.back().X, P.X))
            RaiseProgramError(OutsideGroundMessage);
        const double y = ground.yOfx(P.X);
        if (HasElevation(y) && y > P.Y) P.Y = y + kAboveGround;
        for (int k = CurrentSlopeLine - 1; k >= 1; --k) {
            const TSlopeLineObj* earlier = SlopeLineAt(k);
            if (earlier != nullptr && earlier->yOfx(P.X) > P.Y) RaiseProgramError(BelowEarlierLineMessage);
        }
    }
    line.AddPoint(P);
    SlopeLineInProgress = true;
    if (CurrentSlopeLine == 1) GroundSurfaceDefined = true;
    return P;
}

bool CloseFillLine() {
    TSlopeLineObj& line = RequireLine(CurrentSlopeLine);
    if (line.SLPointsCounter() < 2) RaiseProgramError(OnePointLineMessage);
    SlopeLineInProgress = false;
    if (CurrentSlopeLine <= 1) {
        BuildGroundSurface(SlopeLines);
        return false;
    }
    tD2Point& L = line.SLPoints.back();
    bool based = false;
    for (int k = SlopeLineCount - 1; k >= 1 && !based; --k) {
        const TSlopeLineObj* earlier = SlopeLineAt(k);
        if (earlier == nullptr || k == CurrentSlopeLine) continue;
        const double y = earlier->yOfx(L.X);
        if (HasElevation(y) && std::fabs(y - L.Y) <= kCloseFillSpacings * SlopeGridSpacing) {
            line.LastPointBase = k;
            L.Y = y;
            based = true;
        }
    }
    if (!based) {
        SlopeLineInProgress = true;
        RaiseProgramError(LastFillPointMessage);
    }
    BuildGroundSurface(SlopeLines);
    SlopeLines[0]->bLeft = FillSlopeOnLeft;
    return true;
}

void AddFillOfClosedLine() {
    ++FillCount;
    if (FillCount > 1) Fills.resize(Index(FillCount + 1));
}

// ---------------------------------------------------------------------------
// Moving points
// ---------------------------------------------------------------------------

tD2Point MoveHitSlopePoint(tD2Point P) {
    TSlopeLineObj& line = RequireLine(HitLineIndex);
    if (HitPointIndex < 0 || HitPointIndex >= line.SLPointsCounter()) RaiseProgramError("THE POINT MOVED DOES NOT EXIST");
    tD2Point& point = line.SLPoints[Index(HitPointIndex)];
    const int base = HitPointIsFirstOfFill ? line.FirstPointBase : HitPointIsLastOfFill ? line.LastPointBase : -1;
    if (base >= 0) {
        const TSlopeLineObj* baseLine = SlopeLineAt(base);
        const double y = baseLine != nullptr ? baseLine->yOfx(P.X) : NoElevation;
        if (!HasElevation(y)) return point;  // the end would leave its base line
        P.Y = y;
    }
    if (SlopeIsCut && HitLineIndex == 0) P.Y = std::min(P.Y, TopOfSoil());
    if (SlopeIsFill && HitLineIndex == 1) P.Y = std::min(P.Y, 0.0);
    point = P;
    if (SlopeIsFill) {
        for (int k = HitLineIndex + 1; k <= SlopeLineCount; ++k) {
            TSlopeLineObj* later = SlopeLineAt(k);
            if (later == nullptr || later->SLPointsCounter() == 0) continue;
            auto reseat = [](tD2Point& end, int onLine) {
                const TSlopeLineObj* baseLine = SlopeLineAt(onLine);
                if (baseLine == nullptr) return;
                const double y = baseLine->yOfx(end.X);
                if (HasElevation(y)) end.Y = y;
            };
            reseat(later->SLPoints.front(), later->FirstPointBase);
            if (!(SlopeLineInProgress && k == CurrentSlopeLine)) reseat(later->SLPoints.back(), later->LastPointBase);
        }
        BuildGroundSurface(SlopeLines);
        if (SlopeLines[0] != nullptr) SlopeLines[0]->bLeft = FillSlopeOnLeft;
    }
    DiscardFailureSurfaces();
    return point;
}

bool MoveHitPhreaticPoint(tD2Point P) {
    if (HitPhreaticIndex < 1 || HitPhreaticIndex > PhreaticPointCount ||
        Index(HitPhreaticIndex) >= PhreaticPoints.size())
        RaiseProgramError("THE PHREATIC POINT MOVED DOES NOT EXIST");
    PhreaticPoints[Index(HitPhreaticIndex)] = P;
    const bool valid = RebuildPhreaticSpline();
    // The points come back sorted by X: follow the moved one.
    HitPhreaticIndex = 0;
    for (int j = 1; j <= PhreaticPointCount; ++j)
        if (PhreaticPoints[Index(j)].X == P.X && PhreaticPoints[Index(j)].Y == P.Y) HitPhreaticIndex = j;
    if (HitPhreaticIndex == 0) PhreaticPointHit = false;
    return valid;
}

// ---------------------------------------------------------------------------
// Phreatic surface
// ---------------------------------------------------------------------------

TPhreaticPointAdded AddPhreaticPoint(tD2Point P) {
    if (!GroundSurfaceExists()) RaiseProgramError(GroundBeforePhreaticMessage);
    for (int j = 1; j <= PhreaticPointCount && Index(j) < PhreaticPoints.size(); ++j)
        if (std::fabs(PhreaticPoints[Index(j)].X - P.X) < SlopeGridSpacing / 2) return TPhreaticPointAdded::Ignored;
    PhreaticPoints.resize(Index(PhreaticPointCount + 1));
    PhreaticPoints.push_back(P);
    ++PhreaticPointCount;
    if (PhreaticPointCount < 2) return TPhreaticPointAdded::Added;
    return RebuildPhreaticSpline() ? TPhreaticPointAdded::Added : TPhreaticPointAdded::Dropped;
}

void DeletePhreaticSurface() {
    PhreaticSpline.reset();
    PhreaticPointCount = 0;
    PhreaticPoints.clear();
}

// ---------------------------------------------------------------------------
// Surface loads
// ---------------------------------------------------------------------------

void AppendEnteredSurfaceLoad() {
    SlopeSurfaceLoads.push_back(std::make_unique<TSlopeSurfaceLoad>(
        SurfaceLoadQStart, SurfaceLoadQEnd, SurfaceLoadAngle, SurfaceLoadOrientation, SurfaceLoadStart, SurfaceLoadEnd));
}

void RemoveSurfaceLoad(int i) {
    if (i < 0 || Index(i) >= SlopeSurfaceLoads.size()) RaiseProgramError("THE SURFACE LOAD DOES NOT EXIST");
    SlopeSurfaceLoads.erase(SlopeSurfaceLoads.begin() + i);
    SurfaceLoadCount = std::max(0, SurfaceLoadCount - 1);
}

// ---------------------------------------------------------------------------
// Clearing
// ---------------------------------------------------------------------------

void DiscardFailureSurfaces() {
    FailureSurfaceDefined = false;
    FailureSurface.reset();
    FailureSurfaces.clear();
    FailureSurfaceCount = 0;
}

void FreeDigitisedLines() {
    FreeSlopeLines();
    SlopeLineCount = 0;
    SlopeLineInProgress = false;
    GroundSurfaceDefined = false;
    Fills.clear();
    FillCount = 0;
    DiscardFailureSurfaces();
}

void ClearSlopeModel() {
    DraggingSurfaceLoad = false;
    AddingSurfaceLoad = false;
    PhreaticPointHit = false;
    DefiningPhreaticSurface = false;
    SlopePanning = false;
    SlopeLineInProgress = false;
    SlopePointHit = false;
    MovingSlopePoint = false;
    SlopeSurfaceLoads.clear();
    SurfaceLoadCount = 0;
    SurfaceLoadRowSelected = false;
    FreeDigitisedLines();
    CurrentSlopeLine = -1;
    SelectedSlopeLine = 0;
    DefiningGroundSurface = false;
    DeletePhreaticSurface();
    SlopeSeismicIncluded = false;
}
