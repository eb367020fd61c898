#pragma once
// The design run of the Flexible Walls page ("DESIGN WALL"), its
// factor-of-safety search ("EVALUATE FACTOR OF SAFETY"), the data of the wall
// chart, the rows of the anchor list and the text of "TempFile_FW".
//
// The page reads its controls into a TFlexWallDesignInput, calls the run and
// shows what the result holds: the messages, the chart, the anchor list and
// the result file. The run reads the soil profile and the unit system of its
// input and writes no global state; CommitFlexWallDesign and
// CommitFlexWallFactorOfSafety copy a result into the page state of
// model/GlobalsPages.h (and `Anchors` of the wall engine).
//
// Units as the profile's unit system says: lengths ft or m, pressures psf or kPa, forces
// lb or kN, moments lb-ft or kNm per unit width. Deflection limits and anchor
// diameters are in in or mm, as the page shows them.
//
// Refused inputs raise EProgramError with the page's message; the page shows
// the message and keeps the results of the previous run.
//
// Each wall is solved by the engine of walls/PileWallCapacity.h: a beam on
// earth pressures that depend on the wall's movement, not a limit-equilibrium
// method. The pressure coefficients it moves between are the at-rest
// Ko = 1 - sin(phi) of Jaky, J. (1944) and the active and passive
// Ka, Kp = tan^2(45 -/+ phi/2) of Rankine, W. J. M. (1857) for a level
// surface; the hyperbolic-tangent law by which they are mobilised with the
// deflection is the program's own fit, for which no published source is
// given here.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "walls/PileWallCapacity.h"

// Beam elements of every wall the run solves.
inline constexpr int FlexWallElementCount = 600;
// Largest number of anchors the anchor search tries.
inline constexpr int FlexWallMaxAnchorsTried = 10;
// Anchor arrangements whose shares of the thrust are tabulated.
inline constexpr int FlexWallAnchorShareRows = 15;
// Largest passive factor the factor-of-safety stepping reaches.
inline constexpr double FlexWallMaxFactorOfSafety = 20.0;
// Halvings allowed to any bisection of the run.
inline constexpr int FlexWallMaxHalvings = 200;

// Largest number of distributed surface loads the page takes.
inline constexpr int FlexWallMaxSurcharges = 100;

// The physical ranges of the page's inputs, in the units the page shows them
// (ft or m, psi or MPa, psf or kPa, in or mm, kips or kN, degrees). A value
// outside its range is refused with a message that names the range.
struct TFlexWallLimits {
    double Length = 0.0;             // depths, heights, lengths, spacings, distances
    double SteelStrength = 0.0;      // EdtWallFY
    double Factor = 0.0;             // safety and load factors
    double Deflection = 0.0;         // allowed and failure deflections, movements (in or mm)
    double AnchorForce = 0.0;        // prestress of an anchor (kips or kN)
    double AnchorDiameter = 0.0;     // in or mm
    double AnchorAngle = 0.0;        // degrees, exclusive
    double SurchargePressure = 0.0;  // psf or kPa
};
TFlexWallLimits FlexWallInputLimits(uint8_t Units);
// The message of a value above its limit: "THE <What> MUST NOT EXCEED <Limit> <Unit>".
std::string FlexWallLimitMessage(const std::string& What, double Limit, const std::string& Unit);

// The words of an accepted wall whose bending moment exceeds the allowable
// moment of its section (the largest moment and the allowed one, in k-ft/ft or
// kNm/m); empty when the section holds.
struct TFlexWallDesignResult;
std::string FlexWallMomentFinding(const TFlexWallDesignResult& Result, uint8_t Units);

// The information messages on unconservative factors (below 1), in the
// order the page reads them: the allowable-stress factor, then the active,
// water, distributed and linear load factors. A negative value is not judged
// (callers pass -1 for a factor not yet read).
std::vector<std::string> FlexWallFactorInformations(double StressFS, double ActiveLF, double WaterLF,
                                                     double DistributedLF, double LinearLF);

// Force factor (lb per kips, or 1) and small-length factor (in per ft, mm per m).
double FlexWallForceFactor(uint8_t Units);
double FlexWallSmallLengthFactor(uint8_t Units);
// The strength of the wall material in psf or kPa from its strength in psi or MPa.
double FlexWallMaterialStress(double Strength, uint8_t Units);
// The modulus of the steel wall: 4.176e9 psf, or that in kPa.
double FlexWallSteelModulus(uint8_t Units);
// The failure deflection used when none is given: half an inch per foot of
// wall (1/24 of its length), in ft or m.
double DefaultFailureDeflection(double WallLength);

// ---------------------------------------------------------------------------
// Sheet-pile sections
// ---------------------------------------------------------------------------

// A section's properties as the page uses and shows them.
struct TFlexWallSection {
    std::string Name;              // as the table holds it (Windows-1252)
    double MomentOfInertia = 0.0;  // ft^4/ft or m^4/m
    double SectionModulus = 0.0;   // in^3/ft or cm^3/m (shown unit)
    double AllowableMoment = 0.0;  // k-ft/ft or kNm/m
    double IxShown = 0.0;          // in^4/ft or cm^4/m
    double SxShown = 0.0;
    std::string IxText, SxText, MomentText;  // the section grid's cells
};

// The properties of a section of the table (Ix in^4/ft, Sx in^3/ft) for a
// material strength in psf or kPa and the allowable-stress factor. Raises
// EProgramError when Ix or Sx is not positive or the factor is not positive.
TFlexWallSection FlexWallSectionProperties(const TSheetPile& Section, double MaterialStress, double StressFS,
                                           uint8_t Units);
// The user-defined section from the values typed in its grid cells (shown
// units). Values of 0 or less are refused.
TSheetPile UserDefinedSheetPile(const std::string& Name, double IxShown, double SxShown, uint8_t Units);
// The index of the user-defined section of a sheet-pile table: the last entry
// with a name; -1 when none.
int UserDefinedSheetPileIndex(const std::vector<TSheetPile>& Table);

// The headings of the section grid: "SECTION", then Ix, Sx and the allowed
// moment with their units per unit length of wall.
std::vector<std::string> FlexWallSectionHeadings(uint8_t Units);

// ---------------------------------------------------------------------------
// The design run
// ---------------------------------------------------------------------------

// One row of the anchor list, as the list mode reads it.
struct TFlexWallAnchorRow {
    double Diameter = 0.0;      // in or mm
    double Length = 0.0;        // ft or m
    double Angle = 0.0;         // degrees
    double Force = 0.0;         // lb or kN: prestress and largest force
    double Depth = 0.0;         // ft or m below the top of the wall
    double HSpacing = 0.0;      // ft or m
    double Displacement = 0.0;  // ft or m
};

struct TFlexWallDesignInput {
    TSoilProfile Profile;                      // the ground the wall stands in
    double WallTopDepth = 0.0;
    double RetainedHeight = 15.0;
    double EmbedmentDepth = 25.0;
    double UpstreamWaterDepth = 100.0;
    double DownstreamWaterDepth = 100.0;
    std::vector<TSurfacePressure> Surcharges;  // from index 0
    double SteelStrength = 36000.0;            // psi or MPa
    double StressFS = 1.5;
    double ActiveLF = 1.0;
    double WaterLF = 1.0;
    double DistributedLF = 1.0;
    double LinearLF = 1.0;
    TSheetPile Section;                        // the chosen section (table units)
    bool UserDefinedSection = false;
    // "Use Anchors as Needed": anchors of fixed force, or braces.
    bool UseAnchors = false;
    bool UseBraces = false;
    double MaxDeflection = 1.0;                // in or mm
    double MaxAnchorForce = 10000.0;           // lb or kN
    double MinAnchorAngle = 20.0;              // degrees
    double AnchorHorizontalSpacing = 10.0;
    double AnchorDiameter = 1.0;               // in or mm
    double AnchorLength = 40.0;
    double FixedAnchorMovement = 0.5 / 12.0;   // ft or m
    // The anchors of the anchor list ("ReEvaluate").
    bool FromList = false;
    std::vector<TFlexWallAnchorRow> AnchorList;
    // Inside the factor-of-safety search: the passive factor in force and the
    // deflection of the wall top that counts as failure (ft or m).
    bool FSMode = false;
    double PassiveFS = 1.0;
    double FailureDeflection = 40.0 / 12.0;
    // Strength settings used for the drained angle of fine layers.
    uint8_t FinesConservatism = 0;
    uint8_t GranularStrengthSource = 0;
    uint8_t FinesStrengthSource = 0;
    double ConeAreaRatio = 0.8;  // net area ratio a of the cone
};

// The inputs of the record that a refusal may concern.
enum class TFlexWallInput {
    TopDepth, Height, Embedment, WaterBehind, WaterInFront, Loads, Steel, StressFactor, LoadFactors, Deflection,
    Prestress, Angle, Spacing, Diameter, BarLength, BraceMovement, PassiveFactor, FailureMovement
};

// A run's refusal of its inputs: the message of every rule broken, in the
// run's order, one a line; and every input refused (a rule that binds several
// refuses them all; none when the refusal is not of an input). An empty
// message: the inputs are accepted.
struct TFlexWallRefusal {
    std::string Message;
    std::vector<std::string> Messages;
    std::vector<TFlexWallInput> Inputs;
    bool Refused() const { return !Message.empty(); }
};
// Adds a broken rule: its message (once) and the inputs it refuses.
void AddFlexWallRefusal(TFlexWallRefusal& Refusal, const std::string& Message,
                        std::initializer_list<TFlexWallInput> Inputs);

// The checks the run makes of its inputs before it solves anything, in the
// run's order (every broken rule is reported): finite numbers, signs, the
// wall's length, the surcharges, the strength and factors, the anchors' and
// braces' own rules, the 10 % brace margin and the physical ranges.
TFlexWallRefusal FlexWallInputRefusal(const TFlexWallDesignInput& Input);

// The page's default inputs of a unit system with the given section.
TFlexWallDesignInput FlexWallDefaultInput(uint8_t Units, const TSheetPile& Section);

enum class TFlexWallDesignMode { List, NoAnchors, Search, Evaluation };

enum class TFlexWallOutcome {
    Designed,             // a wall was accepted: draw it, write the file, list its anchors
    MeetsWithoutAnchors,  // the unanchored wall meets the deflection limit (search mode)
    NotConverged,         // no-anchor mode: the wall did not converge
    NoSolution,           // the anchor search found no design with up to 10 anchors
    ListNotConverged,     // list mode: the wall did not converge; nothing changes
    Evaluated             // evaluation mode: Converged says whether the wall held
};

// The results of one solved wall.
struct TFlexWallSolvedWall {
    double RetainedHeight = 0.0;
    double EmbedmentDepth = 0.0;
    double Length = 0.0;
    double TopDepth = 0.0;
    int NE = 0;
    DArray Defl, Rot, Vp, Mp, Pr, Ix;  // per node 1..NE+1
    double MaxDeflection = 0.0;
    double MinDeflection = 0.0;
    bool MomentExceeded = false;
    bool Converged = false;
    int Iterations = 0;
};

struct TFlexWallDesignResult {
    TFlexWallDesignMode Mode = TFlexWallDesignMode::NoAnchors;
    TFlexWallOutcome Outcome = TFlexWallOutcome::NotConverged;
    // The last wall solved converged / counts as solved (a wall that exceeds
    // the failure deflection in the search is not).
    bool Converged = false;
    bool Solved = false;
    // A wall was accepted: Wall and Anchors describe it.
    bool Accepted = false;
    TFlexWallSolvedWall Wall;
    TAnchorArray Anchors;
    // Messages for the user, in order: information before the walls are
    // solved (unconservative factors), then the notice of the outcome.
    std::vector<std::string> Informations;
    std::string Notice;
    // What the run used.
    TFlexWallSection Section;
    double PileSteelStress = 0.0;  // psf or kPa
    double WallModulus = 0.0;
    TFlexWallFS Factors;
    Array2D AnchorForceTable;      // row n-1: the n shares of the thrust
    Array2D AnchorPositionTable;   // row n-1: their depths
    int WallsSolved = 0;
    int Iterations = 0;            // of all walls solved
    // The values of the profile nobody typed that the design rests on
    // (model/EstimateNotices.h); the page and the result file say them.
    std::vector<std::string> EstimateNotices;
};

// The run of "DESIGN WALL" (and of "ReEvaluate" with FromList, and of one
// step of the factor-of-safety search with FSMode).
TFlexWallDesignResult RunFlexWallDesign(const TFlexWallDesignInput& Input);

// The largest retained height, as a fraction of the given one bisected to
// within 0.5 %, at which the wall without anchors converges.
struct TFlexWallMaxHeightResult {
    double MaxRetainedHeight = 0.0;  // 0.99 times the largest converged height
    std::string Message;             // "MAX RETAINED HEIGHT WITHIN 1% IS:  H = ..."
    int WallsSolved = 0;
};
TFlexWallMaxHeightResult FindMaxRetainedHeight(const TFlexWallDesignInput& Input);

// ---------------------------------------------------------------------------
// The factor-of-safety search
// ---------------------------------------------------------------------------

struct TFlexWallFSResult {
    double FactorOfSafety = 0.0;    // the last passive factor at which the wall held
    std::string FactorText;         // with 2 decimals, "> 20" at the cap, "< x" when none held
    // Words for a search that ended at a bound rather than at a failing
    // wall (empty otherwise).
    std::string Notice;
    bool Capped = false;
    bool NoneHeld = false;
    double FailureDeflection = 0.0; // ft or m, as used
    bool DefaultFailureDeflectionUsed = false;
    TFlexWallSolvedWall Wall;       // the wall of the reported factor (the last wall when none held)
    bool HasAnchors = false;
    int WallsSolved = 0;
};

// The search on the accepted design (its anchors, none when it had none):
// the passive factor steps 1.5, 2.5, ... up to 20 while the wall holds, then
// a bisection closes in to within 0.05. A FailureDeflection below 0 gives
// the default. Raises EProgramError when no design has been accepted.
TFlexWallFSResult RunFlexWallFactorOfSafety(const TFlexWallDesignInput& Input, const TFlexWallDesignResult& Design);

// ---------------------------------------------------------------------------
// Presentation
// ---------------------------------------------------------------------------

// The nine cells of each row of the anchor list (rows from 2 on).
std::vector<std::vector<std::string>> FlexWallAnchorListRows(const TAnchorArray& AnchorList, uint8_t Units);
// The angle an anchor list and the result file show, degrees: an anchor's
// from the horizontal; 0 for a brace, which holds the wall horizontally.
double FlexWallShownAnchorAngle(const TAnchor& Anchor);
// The unit line of the FINAL FORCE column: an anchor's force acts along its
// bar, a brace's horizontally.
std::string FlexWallFinalForceUnitLabel(uint8_t Units);

enum class TFlexWallPlotQuantity { Deflection, ShearForce, BendingMoment, SoilPressure };

struct TFlexWallPlot {
    bool HasCurve = false;          // false: only the title (the wall did not converge)
    std::string Title, BottomTitle, LeftTitle;
    std::string Caption, Units, Hint;  // of the chart read-out
    DArray Values, Depths;          // nodes 1..NE+1 (entry 0 unused)
    bool BottomInverted = false;
    bool BottomMinimumAtZero = false;
    double LeftMaximum = 0.0;       // the wall length
};

// The wall chart of a solved wall. FSText is the factor of safety shown in
// the title when the search has run (empty otherwise); Drawn says the wall
// is drawn whatever its state (during and right after a search).
TFlexWallPlot FlexWallPlotData(const TFlexWallSolvedWall& Wall, TFlexWallPlotQuantity Quantity,
                               const std::string& FSText, bool Drawn, uint8_t Units);

// The bytes of "TempFile_FW" for an accepted design (Windows-1252, CR LF).
std::string FlexWallResultFileText(const TFlexWallDesignResult& Result, uint8_t Units);
// Replaces the second line of an existing result file by the factor of
// safety ("FACTOR OF SAFETY;" and the text); nothing when the file is missing.
void SetFlexWallFileFactorOfSafety(const std::string& Path, const std::string& FactorText);

// ---------------------------------------------------------------------------
// Page state
// ---------------------------------------------------------------------------

// Copies a design run's inputs and results into the page state: the wall
// inputs, ElementCount, PileSteelStress, FlexWallFS and FlexWallSolved, the
// chart's arrays sized to the wall, WallMomentExceeded, AnchorCount and
// Anchors (of an accepted design), the anchor-share tables; clears
// FlexWallFSDone and AnchorsFromList.
void CommitFlexWallDesign(const TFlexWallDesignInput& Input, const TFlexWallDesignResult& Result);
// Copies only the inputs of the page into the page state (the first part of
// CommitFlexWallDesign): what a run read before a refused input stopped it.
void CommitFlexWallInputs(const TFlexWallDesignInput& Input);
// Copies a search's result: FailureDeflection, FlexWallFS.PassiveFS and
// AnchorFS, the chart's arrays and WallMomentExceeded of its wall; sets
// FlexWallFSDone and clears FlexWallFSMode.
void CommitFlexWallFactorOfSafety(const TFlexWallFSResult& Result);
