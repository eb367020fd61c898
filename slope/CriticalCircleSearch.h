#pragma once
// The critical-circle search "Evaluate Factor of Safety": trial circles cut
// through the ground surface of the slope section (line 0), their validity
// rules and factors of safety, and three passes of trial-centre grids with a
// range of radii at every centre, each pass centred on the best circle of the
// one before. Every trial circle is kept in the results table (factor of
// safety, centre X, centre Y, radius), sorted by factor of safety; the valid
// ones (at most 9000) lead the table and are listed.
//
// The factor of safety of each circle is the simplified method of slices of
// A. W. Bishop, "The use of the slip circle in the stability analysis of
// slopes", Geotechnique 5(1), 1955, pp. 7-17 (see SlopeSlices.h), with the
// seismic loads as pseudo-static forces kh W and kv W on each slice.
//
// The search is a function of a TSlopeSearchInput (the slope section and the
// soil profile it lies on) that returns a TSlopeSearchResult; it reads and
// writes no program state. The page fills the input from the program, runs
// the search synchronously with the page disabled, and copies the result back
// (CommitSlopeSearch).
#include "model/Globals.h"
#include "model/SlopeGeometry.h"
#include "model/SoilProfile.h"
#include "slope/SlopeSlices.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Listed circles have a factor of safety at most this.
inline constexpr double ListedFactorOfSafetyLimit = 9000.0;
// Circles of the grids of the two searches (three passes each), the most
// the local refinement after them tries, and the most a search of one face
// tries in all.
inline constexpr int NormalSearchGridCircles = 4628;     // 11x11x16 + 11x11x16 + 6x6x21
inline constexpr int RefinedSearchGridCircles = 39808;   // 31x31x31 + 21x21x21 + 6x6x21
inline constexpr int NormalRefinementCircles = 1200;     // 2 starts of 600
inline constexpr int RefinedRefinementCircles = 9000;    // 3 starts of 3000
// A refined search runs the normal search first.
inline constexpr int NormalSearchCircleTotal = NormalSearchGridCircles + NormalRefinementCircles;
inline constexpr int RefinedSearchCircleTotal =
    NormalSearchCircleTotal + RefinedSearchGridCircles + RefinedRefinementCircles;
// The message for a current line whose X zigzags.
inline constexpr const char* SlopeXOrderMessage =
    "THE POINTS THAT DEFINE THE SLOPE MUST BE PRESENTED IN AN ORDER OF INCREASING X COORDINATES";
inline constexpr const char* SeismicCoefficientMessage =
    "THE SEISMIC COEFFICIENTS KH AND KV MUST LIE BETWEEN 0 AND 5";
inline constexpr const char* ResidualRatioMessage = "THE RESIDUAL STRENGTH RATIOS MUST LIE BETWEEN 0 AND 1";
inline constexpr const char* MinimumDepthMessage =
    "MINIMUM FAILURE SURFACE DEPTH BELOW THE SLOPE MUST BE A POSITIVE REAL NUMBER";

// Columns of a results row.
enum class TFailureSurfaceColumn : int { FactorOfSafety = 0, CenterX = 1, CenterY = 2, Radius = 3 };
inline constexpr int FailureSurfaceColumnCount = 4;

// ---------------------------------------------------------------------------
// One trial circle
// ---------------------------------------------------------------------------

// What judging a trial circle needs besides the circle, and the circle built
// last (the one to draw).
struct TTrialCircleContext {
    TSlopeSection Section;                          // the slices read it; its line 0 is the ground surface
    const TSlopeSurfaceLoadList* Loads = nullptr;   // null for none
    TSlopeStabilityMethod Method = TSlopeStabilityMethod::SSMSimplifiedBishop;
    double WidthOnePercent = 0.0;                   // 1 % of the drawing's width (SlopeXRange / 100)
    std::unique_ptr<TFailureSurface> Surface;       // the circle built last
    double LowestY = 0.0;                           // lowered to every circle built below it (SlopeYMin)
    bool GroundIncreasing = false;                  // the X of line 0 strictly increases (elevations looked up faster)
    const TLineSegmentIndex* GroundSegments = nullptr;  // line 0's segment index, when its X strictly increases
};

// Intersections of the circle (centre, R) with the polyline, walked from its
// first point: Count 0, 1 or 2; First the first crossing along the line,
// Second the next one that differs from it. A tangent gives nothing. With
// the line's segment index (Segments, built on Line) only the segments that
// may hold a point of the circle are looked at: the same crossings.
void CircleGroundIntersections(tD2Point centre, const TSlopeLineObj& Line, int& Count, tD2Point& First,
                               tD2Point& Second, double R, const TLineSegmentIndex* Segments = nullptr);

// Replaces Context.Surface by a circle of 50 segments from First
// counter-clockwise to Second, and lowers Context.LowestY to its lowest point.
void BuildCircularFailureSurface(TTrialCircleContext& Context, tD2Point centre, tD2Point First, tD2Point Second,
                                 double R);

// The factor of safety of the mass above Surface (TSlopeFailureMass).
double EvaluateFailureMass(tD2Point centre, const TSlopeLineObj& Line, const TFailureSurface& Surface,
                           double VerticalAcc, double HorizontalAcc, bool bSeismic,
                           const TSlopeSurfaceLoadList* Loads, TSlopeStabilityMethod Method, double R1, double R2,
                           const TSlopeSection& Section);

// Circle holds (factor of safety, centre X, centre Y, radius). Returns 10000
// for an invalid circle: fewer than two ground intersections, a radius of at
// most 1 % of the drawing width, intersections no further apart in X than
// R / 100, an arc that rises above the ground surface, a higher intersection
// above the centre, or a mass without a converged factor of safety. Returns 0
// without evaluating when bEvaluate is false (the circle is only built).
double TrialCircleFactorOfSafety(TTrialCircleContext& Context, const DArray& Circle, const TSlopeLineObj& Line,
                                 double kv, double kh, bool bSeismic, bool bEvaluate);

// Builds Circle (factor of safety, centre X, centre Y, radius) on Line into
// the program's FailureSurface (FailureSurfaceDefined) as
// TrialCircleFactorOfSafety builds it, 1 % of SlopeXRange the smallest
// radius, and lowers SlopeYMin and SlopeYRange to it; nothing for a circle
// that is not built. The page rebuilds the circle it shows with it.
void CommitShownFailureSurface(const TFailureSurfaceRow& Circle, const TSlopeLineObj& Line);

// Grid of (Rows + 1) x (Columns + 1) centres from P0, along the inclination
// arctan(Slope) in steps of d = |P0P1| / Columns (u = (j + ColumnOffset) d)
// and at right angles to it on the upper side (v = (i + RowOffset) d).
void BuildTrialCentreGrid(const TSlopeLineObj& Line, tD2Point P0, tD2Point P1, tD2Matrix& Grid, int RowOffset,
                          int ColumnOffset, int Rows, int Columns, double Slope);

// The slope face of the ground line: the toe K (lower X) and the crest W.
// On a ground whose segments rise in places and fall in others the face is
// made of the segments that rise (bLeft) or fall (bLeft clear) alone.
struct TSlopeFace {
    tD2Point Toe;
    tD2Point Crest;
};
TSlopeFace FindSlopeFace(const TSlopeLineObj& Ground);

// ---------------------------------------------------------------------------
// The search
// ---------------------------------------------------------------------------

struct TSlopeSearchInput {
    // Cut mode: lines 0 .. LineCount - 1 (line 0 the ground surface). Fill
    // mode: lines 0 .. LineCount, line 0 the envelope of the drawn lines 1 ..
    // LineCount, line 1 the existing ground.
    std::vector<TSlopeLineObj> Lines;
    int LineCount = 0;
    int CurrentSlopeLine = 0;          // its X order is checked; the circle shown is measured from it
    bool Cut = true;
    bool FillSlopeOnLeft = false;      // fill mode: the examined face is on the left
    std::vector<TFill> Fills;          // fill mode: fills 1 .. LineCount - 1 (slot 0 empty)
    tD2PolyLine PhreaticPoints;        // 1 .. PhreaticPointCount (slot 0 empty); none when the count is 0
    int PhreaticPointCount = 0;
    std::vector<TSlopeSurfaceLoad> Loads;
    TSoilProfile Profile;              // the layered profile (strengths up to date) and the unit system
    bool SeismicIncluded = false;
    double SeismicKh = 0.0;
    double SeismicKv = 0.0;
    double ResidualFrictionRatio = 1.0;
    double ResidualCohesionRatio = 1.0;
    TSlopeStabilityMethod Method = TSlopeStabilityMethod::SSMSimplifiedBishop;
    bool Refined = false;              // "Refined Search"
    double XRange = 0.0;               // SlopeXRange: width of the drawing
    double YMin = 0.0;                 // SlopeYMin, SlopeYMax of the drawing
    double YMax = 0.0;
    // The minimum depth of the circle shown ("" in the edit: not given).
    bool MinDepthGiven = true;
    double MinDepth = 0.0;
    // A refined search calls this after every 1 % of its circles (of both
    // faces when there are two) with the percentage done (1 .. 100).
    std::function<void(int)> Progress;
};

struct TSlopeSearchResult {
    bool Ran = false;                  // false: no slope line, nothing was done
    bool Refined = false;
    tFSMatrix FailureSurfaces;         // every trial circle, sorted by factor of safety (see RunSlopeSearch)
    int FailureSurfaceCount = 0;       // leading rows with a factor of safety of at most 9000
    DArray CriticalCircle;             // the lowest circle, after the refinement
    std::array<DArray, 3> PassBest;    // the best circle of each pass of the grids
    // The lowest circle lies on the edge of the centres the search may try
    // (a region about the face), or on the edge of the radii: it reaches
    // the deepest level searched (the bottom of the section, or one face
    // height below the toe where that lies deeper), or it ends at an end of
    // the ground line, so that a larger circle about its centre leaves it.
    bool CriticalOnCentreEdge = false;
    bool CriticalOnRadiusEdge = false;
    // With two faces searched, the passes, the critical circle and the face
    // are those of the face that holds the lowest circle.
    int SearchCircleCount = 0;
    // The most circles the search may try: RefinedSearchCircleTotal for a
    // refined search of one face, else NormalSearchCircleTotal; twice that
    // for a cut with two faces. The grids try all theirs; the refinement
    // stops when its steps are small enough.
    int SearchCircleTotal = 0;
    std::vector<TSlopeLineObj> Lines;  // the lines reordered (X increasing) with their slope flags
    TSlopeFace Face;
    double YMin = 0.0;                 // the drawing's lower limit lowered to every circle built
    double YRange = 0.0;
    int ShownRow = -1;                 // the row to draw; -1 for none
};

// The search. A cut whose ground line rises in places and falls in others
// has two faces, one whose mass slides to the left and one whose mass slides
// to the right: each is searched (three passes in its own frame, the section
// turned so that the face rises to the right), and the list holds the
// circles of both. Rows of equal factor of safety stand in the order they
// were tried in their own face's search; between the two faces, then by
// centre and radius in their own frame, then by centre X as drawn, so that a
// section and its mirror image give the same list, mirrored (two circles
// that are each other's mirror image with the same factor excepted). A cut
// whose ground only rises or only falls, and a fill, have one face.
//
// Raises EProgramError for a profile no analysis can run on
// (RequireSoundSoilProfile), with SlopeXOrderMessage when the current line's
// X neither strictly increases nor strictly decreases, and with
// MinimumDepthMessage for a negative minimum depth; with no slope line it
// returns a result with Ran false.
//
// The radii about each centre run from the circle that touches the ground
// to the circle that reaches the bottom of the section (the bottom of the
// profile's last layer or the lowest point of the section's lines, which
// ever is lower; at least one face height below the lower end of the
// face), and no further than the ground's vertex furthest from the centre,
// beyond which a circle meets no point of the ground. They are stepped by
// depth: most evenly down to one face height below the toe, a few halving
// towards the touching circle, a few evenly below down to the deepest, so
// that a deeper or wider section is searched as finely. A refined search
// runs the normal search first, then its own finer grids, and refines from
// the best circles of both: it never lists a higher minimum.
// After the grids a pattern search over centre and radius, from the best
// circles about different centres, finds the minimum near them within a
// region of centres about the face.
//
// The table is built in Storage (its contents are dropped): the page hands
// in the storage of the table the last search replaced
// (TakeFailureSurfaceStorage), so no search touches fresh memory for it.
TSlopeSearchResult RunSlopeSearch(const TSlopeSearchInput& Input, tFSMatrix Storage = {});

// Copies a search into the program: FailureSurfaces, FailureSurfaceCount,
// CriticalCircle, the reordered lines
// (points and flags, into the existing line objects), SlopeYMin, SlopeYRange,
// SelectedFailureSurface and, rebuilt, the circle shown in FailureSurface;
// clears SlopeLineInProgress and DefiningPhreaticSurface. Nothing for a
// result that did not run. The second form moves the table into the program
// and keeps the storage of the table it replaces for the next search
// (the result's table is left empty).
void CommitSlopeSearch(const TSlopeSearchResult& Result);
void CommitSlopeSearch(TSlopeSearchResult&& Result);

// The storage of the table the last moved commit replaced, emptied, for the
// next search (empty before the second search).
tFSMatrix TakeFailureSurfaceStorage();

// The text shown beside the results when the lowest circle lies on the edge
// of the centres or of the radii searched; "" otherwise.
std::string CriticalCircleEdgeNotice(const TSlopeSearchResult& Result);
// That text of the search last committed (CommitSlopeSearch), said beside
// its listed circles; "" before a first search.
extern std::string CriticalCircleEdge;

// The depth of a circle below Line: its radius less the distance from its
// centre to the line (Rmin), that is how far it reaches below the line's
// nearest point.
double FailureSurfaceDepth(const TFailureSurfaceRow& Row, const TSlopeLineObj& Line);
// Whether that depth is at least MinDepth, a depth equal to it within a
// billionth of the radius included (the same answer for a section and its
// mirror image).
bool ReachesMinimumDepth(const TFailureSurfaceRow& Row, const TSlopeLineObj& Line, double MinDepth);

// The row of the circle to show, the one rule of the search and of the page
// when the minimum depth changes: none (-1) for an empty list; row 0 when no
// minimum depth is given; else the first listed row that reaches MinDepth
// below Line (ReachesMinimumDepth), or the last listed row. Raises
// MinimumDepthMessage for a negative depth.
int SelectShownFailureSurface(const tFSMatrix& Rows, int ListedCount, const TSlopeLineObj& Line,
                              bool MinDepthGiven, double MinDepth);

// Text of a cell of the results grid (4 columns, 2 fixed rows): row 0 the
// captions, row 1 the length unit over the coordinates, rows 2 .. the listed
// circles with 4 decimals.
std::string FailureSurfaceGridCell(const tFSMatrix& Rows, int Column, int Row, uint8_t System);
