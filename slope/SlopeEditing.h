#pragma once
// The edits of the slope model that the mouse editor of the Slope Stability
// page makes: digitising the ground surface (cut mode) or the existing ground
// and the fill boundaries (fill mode), moving their points, the points of the
// phreatic surface, surface loads, and clearing the model. Each operation
// applies the editor's rules to the slope model it is given (TSlopeEditModel)
// and raises EProgramError with the editor's message when a rule refuses the
// edit, leaving the model as the rule says. The page binds the model to the
// program's (slope/ui/SlopeEditModel.h), turns mouse positions into world
// points and keeps its tables and drawing.
//
// Cut mode: element 0 of SlopeLines is the ground surface (SlopeLineCount 1).
// Fill mode: elements 1 .. SlopeLineCount are the digitised lines (1 the
// existing ground, 2 .. the fill boundaries), element 0 their envelope.
#include "model/Globals.h"
#include "model/SlopeGeometry.h"

#include <memory>
#include <string>
#include <vector>

// The slope model the editor edits: one reference to each variable it reads
// or writes, under the name the program's variable has (model/GlobalsPages.h
// describes them). The page binds them to the program's model; a test binds
// them to a model of its own. The record is not copied into: every edit
// changes the variables it refers to.
struct TSlopeEditModel {
    // The section.
    TSlopeLineObjArray& SlopeLines;  // owns its lines
    int& SlopeLineCount;
    int& CurrentSlopeLine;
    int& SelectedSlopeLine;
    bool& SlopeLineInProgress;
    bool& DefiningGroundSurface;
    bool& GroundSurfaceDefined;
    const bool& SlopeIsCut;
    const bool& SlopeIsFill;
    const bool& FillSlopeOnLeft;
    std::vector<TFill>& Fills;  // 1-based
    int& FillCount;
    const double& SlopeGridSpacing;
    // The soil profile under the section: layers 1 .. LayerCount.
    const std::vector<TLayer>& Layers;
    const int& LayerCount;
    // The phreatic surface.
    std::vector<tD2Point>& PhreaticPoints;  // 1-based (a tD2PolyLine)
    int& PhreaticPointCount;
    std::unique_ptr<TSpline>& PhreaticSpline;
    bool& DefiningPhreaticSurface;
    // The surface loads, and the one being entered.
    TSlopeSurfaceLoadList& SlopeSurfaceLoads;
    int& SurfaceLoadCount;
    bool& AddingSurfaceLoad;
    bool& DraggingSurfaceLoad;
    bool& SurfaceLoadRowSelected;
    tD2Point const& SurfaceLoadStart;
    tD2Point const& SurfaceLoadEnd;
    const double& SurfaceLoadQStart;
    const double& SurfaceLoadQEnd;
    const double& SurfaceLoadAngle;
    const TSlopeLoadOrientation& SurfaceLoadOrientation;
    // The failure surfaces of the last search.
    bool& FailureSurfaceDefined;
    std::unique_ptr<TFailureSurface>& FailureSurface;
    std::vector<TFailureSurfaceRow>& FailureSurfaces;  // a tFSMatrix
    int& FailureSurfaceCount;
    // The search includes the seismic loads (cleared with the model).
    bool& SlopeSeismicIncluded;
    // The states of the mouse editor.
    bool& SlopePointHit;
    bool& PhreaticPointHit;
    bool& HitPointIsFirstOfFill;
    bool& HitPointIsLastOfFill;
    bool& MovingSlopePoint;
    bool& SlopePanning;
    int& HitPointIndex;
    int& HitLineIndex;
    int& HitPhreaticIndex;
};

// Messages of the editor.
inline constexpr const char* PointAboveSoilMessage =
    "THE DEFINED POINT DOES NOT CORRESPOND TO EXISTING SOIL. PLEASE DEFINE A POINT WITHIN THE RANGE OF DEFINED "
    "LAYERS";
inline constexpr const char* OnePointLineMessage = "A SLOPE SURFACE CANNOT BE DEFINED BY ONE POINT ONLY";
inline constexpr const char* CutReversalMessage =
    "Stratavon\u2122 does not allow reversal of the order of generation of X coordinates in the definition of Slope "
    "surfaces";
inline constexpr const char* FillReversalMessage =
    "Stratavon\u2122 does not allow reversal of X coordinates in the definition of Slope surfaces";
inline constexpr const char* OutsideGroundMessage =
    "No point of the currently defined slope can be outside the defined range for the ground";
inline constexpr const char* BelowEarlierLineMessage =
    "NO POINT OF THE CURRENTLY DEFINED SLOPE CAN BE BELOW THE SURFACE OF THE PREVIOUSLY DEFINED SLOPE";
inline constexpr const char* FirstFillPointMessage =
    "PLEASE SELECT THE FIRST POINT OF THE FILL TO BE ON THE GROUND SURFACE";
inline constexpr const char* FirstFillBelowMessage =
    "No point of the currently defined slope can be below the surface of the previously defined slope";
inline constexpr const char* LastFillPointMessage =
    "TO CLOSE THE DEFINITION OF THIS FILL SURFACE, PLEASE SELECT A POINT THAT IS ON AN EXISTING FILL SURFACE OR THE "
    "GROUND";
inline constexpr const char* GroundFirstMessage = "YOU MUST DEFINE A GROUND SURFACE FIRST";
inline constexpr const char* PhreaticEntryMessage =
    "ERROR IN PHREATIC SURFACE POINT ENTRY.  ALL POINTS MUST HAVE A DISTINCT X-COORDINATE.  THE POINT WAS REMOVED";
// Phreatic points and surface loads rest on the ground surface: both are
// refused until it exists.
inline constexpr const char* GroundBeforePhreaticMessage =
    "PLEASE DEFINE THE GROUND SURFACE BEFORE THE PHREATIC SURFACE";
inline constexpr const char* GroundBeforeLoadMessage = "PLEASE DEFINE THE GROUND SURFACE BEFORE A SURFACE LOAD";

// The point rounded to the nearest node of the grid (SlopeGridSpacing); the
// point itself while the spacing is not positive.
tD2Point SnapToSlopeGrid(const TSlopeEditModel& Model, tD2Point P);
// Elevation of the top of the soil profile: -StartDepth of layer 1.
double TopOfSoil(const TSlopeEditModel& Model);
// The ground surface (line 0) exists with at least two points.
bool GroundSurfaceExists(const TSlopeEditModel& Model);
// The point of the ground surface under X, lifted by a tenth of the grid
// spacing (PointerY where the ground has no elevation), or the nearest
// vertex of the ground when it lies within 0.707 grid spacings.
tD2Point GroundPointUnder(const TSlopeEditModel& Model, double X, double PointerY);
// The end of a surface load at X: on the ground surface at X, lifted by a
// tenth of the grid spacing as GroundPointUnder lifts it (PointerY where the
// ground has no elevation), X kept. A load stands on the ground wherever its
// ends were put: by the mouse or by its table.
tD2Point SurfaceLoadPointAt(const TSlopeEditModel& Model, double X, double PointerY);

// The number of the last line of the model (SlopeLineCount - 1 in cut mode,
// SlopeLineCount in fill mode), and the line k when it exists (else null).
int LastSlopeLineIndex(const TSlopeEditModel& Model);
TSlopeLineObj* SlopeLineAt(const TSlopeEditModel& Model, int k);

// ---- digitising --------------------------------------------------------------

// Cut mode: a new ground surface (line 0) from P (snapped by the caller when
// the snap option is on). Frees any line held. A point above the soil frees
// the new line again (SlopeLineCount 0) and is refused.
void StartCutGroundLine(TSlopeEditModel& Model, tD2Point P);
// Cut mode: the next point of the ground surface (snapped here); refused
// above the soil and when it reverses the line's direction in X.
tD2Point AddCutGroundPoint(TSlopeEditModel& Model, tD2Point P);
// Cut mode: ends the ground surface (at least two points) and sets its bLeft
// from its average slope.
void CloseCutGroundLine(TSlopeEditModel& Model);

// Fill mode: a new line SlopeLineCount + 1 from P (snapped here). Line 1 is
// the existing ground (refused above the soil); a fill boundary starts on an
// earlier line (within one grid spacing, moved onto it) and not below the
// line before it. A refused start drops the new line.
tD2Point StartFillLine(TSlopeEditModel& Model, tD2Point P);
// Fill mode: the next point of the line being digitised (snapped here).
tD2Point AddFillLinePoint(TSlopeEditModel& Model, tD2Point P);
// Fill mode: ends the line being digitised. A fill boundary must end on an
// earlier line (within 1.5 grid spacings; its last point is moved onto it,
// LastPointBase records the line); the envelope, line 0, is rebuilt. Returns
// true for a fill boundary, false for the existing ground. A refused end
// keeps the line in progress.
bool CloseFillLine(TSlopeEditModel& Model);
// Fill mode: the fill table grows by the fill below a closed line
// (FillCount + 1; Fills holds FillCount + 1 slots from the second line on).
void AddFillOfClosedLine(TSlopeEditModel& Model);

// ---- moving points -------------------------------------------------------------

// Hit test: the first point (lines in order, each from its first point) for
// which IsHit is true; sets SlopePointHit, HitPointIndex, HitLineIndex (after
// a miss the last line searched) and the first/last-of-fill flags. Then, with
// no slope point hit, the phreatic points (PhreaticPointHit,
// HitPhreaticIndex; a hit ends DefiningPhreaticSurface).
template <class F>
void HitTestSlopePoints(TSlopeEditModel& Model, F IsHit);
// The hit slope point to P (snapped by the caller with the snap option). The
// first and last point of a fill boundary stay on their base lines, a point
// of the ground surface stays in the soil (cut: at or below the top of soil;
// fill: at or below Y = 0); in fill mode the later lines are re-seated on
// their base lines and the envelope is rebuilt. The failure surfaces of the
// last search are discarded. A move that would leave a base line's span
// changes nothing. Returns the point as placed.
tD2Point MoveHitSlopePoint(TSlopeEditModel& Model, tD2Point P);
// The hit phreatic point to P; the spline is rebuilt. False when the points
// no longer have distinct X (the spline dropped one: tell the user).
bool MoveHitPhreaticPoint(TSlopeEditModel& Model, tD2Point P);

// ---- phreatic surface ------------------------------------------------------------

enum class TPhreaticPointAdded { Ignored, Added, Dropped };
// Appends a phreatic point unless one lies within half a grid spacing of its
// X; from the second point on the spline is rebuilt (Dropped: a point had to
// go). Refused without a ground surface.
TPhreaticPointAdded AddPhreaticPoint(TSlopeEditModel& Model, tD2Point P);
// Frees the phreatic surface (spline and points).
void DeletePhreaticSurface(TSlopeEditModel& Model);

// ---- surface loads -----------------------------------------------------------------

// Appends the load being entered (SurfaceLoadStart, SurfaceLoadEnd, their
// intensities, orientation and angle) to SlopeSurfaceLoads.
void AppendEnteredSurfaceLoad(TSlopeEditModel& Model);
// Removes load i (0-based) and lowers SurfaceLoadCount.
void RemoveSurfaceLoad(TSlopeEditModel& Model, int i);

// ---- clearing ------------------------------------------------------------------------

// Frees the whole slope model: lines, loads, phreatic surface, failure
// surface and results, fills; resets the editor's states. The caller empties
// the tables and the drawing.
void ClearSlopeModel(TSlopeEditModel& Model);
// Frees the digitised lines only (a new slope definition of the same model).
void FreeDigitisedLines(TSlopeEditModel& Model);
// Empties the results of the last search and frees the circle shown.
void DiscardFailureSurfaces(TSlopeEditModel& Model);

// ---------------------------------------------------------------------------------------

template <class F>
void HitTestSlopePoints(TSlopeEditModel& Model, F IsHit) {
    Model.SlopePointHit = false;
    Model.PhreaticPointHit = false;
    Model.HitPointIsFirstOfFill = false;
    Model.HitPointIsLastOfFill = false;
    const int first = Model.SlopeIsFill ? 1 : 0;
    const int last = LastSlopeLineIndex(Model);
    for (int k = first; k <= last && !Model.SlopePointHit; ++k) {
        Model.HitLineIndex = k;
        const TSlopeLineObj* line = SlopeLineAt(Model, k);
        if (line == nullptr) continue;
        for (int i = 0; i < line->SLPointsCounter(); ++i) {
            if (IsHit(line->SLPoints[static_cast<std::size_t>(i)])) {
                Model.SlopePointHit = true;
                Model.HitPointIndex = i;
                break;
            }
        }
    }
    if (Model.SlopePointHit) {
        const TSlopeLineObj* line = SlopeLineAt(Model, Model.HitLineIndex);
        Model.HitPointIsFirstOfFill = Model.HitPointIndex == 0 && Model.HitLineIndex > 1;
        Model.HitPointIsLastOfFill =
            line != nullptr && Model.HitPointIndex == line->SLPointsCounter() - 1 && Model.HitLineIndex > 1;
        return;
    }
    for (int j = 1; j <= Model.PhreaticPointCount && j < static_cast<int>(Model.PhreaticPoints.size()); ++j) {
        if (IsHit(Model.PhreaticPoints[static_cast<std::size_t>(j)])) {
            Model.PhreaticPointHit = true;
            Model.HitPhreaticIndex = j;
            Model.DefiningPhreaticSurface = false;
            return;
        }
    }
}
