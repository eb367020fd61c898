#pragma once
// The design run of the Expansive Soil page: the footings of the last
// shallow design and the piles of the last axial pile design checked against
// the swelling of the active zone.
//
//  - Footings: the free swell (heave under no load) and the minimum pressure
//    at which the heave equals the acceptable swell, by bracketing in steps
//    of the swelling pressure at the base and then halving. A footing whose
//    allowed pressure is below that minimum fails.
//  - Piles: the tip depth at which the side resistance below the active zone
//    plus the permanent load (a share of the allowed load) equals the uplift
//    that the swelling fine layers of the active zone exert on the shaft, by
//    halving between ActiveDepth and 200 ActiveDepth. A pile shorter than
//    that depth fails.
// A search that cannot find its answer says so in its row (the other rows
// are still computed).
//
// A run has three steps, each a plain function:
//  - ReadExpansiveDesignInputs turns the texts of the page's edits into the
//    values of the run, with the messages to show for unreadable texts and
//    the texts to write back into the edits (the run goes on after each);
//  - RunExpansiveDesign computes every row from an input record and returns
//    a result record; it writes nothing of the program state and raises
//    EProgramError for an input it refuses;
//  - CommitExpansiveDesign copies the inputs and a result of a run that went
//    ahead into the program state.
//
// The run reads the soil profile of its record (layers with the strength
// parameters computed before, unit system) and, for an HP pile, `HPPiles`;
// every other input comes in its record.
//
// Lengths in ft or m, pressures in psf or kPa, the acceptable swell and the
// free swell in in. or mm, allowed pile loads in kips or kN.
#include <optional>
#include <string>
#include <vector>

#include "model/FieldReading.h"
#include "model/Globals.h"
#include "model/SoilProfile.h"
#include "piles/AxialPileCapacity.h"

// The most footings or piles that one run checks.
inline constexpr int MaxExpansiveRows = 10000;
// Steps of the swelling pressure tried to bracket a footing's minimum pressure.
inline constexpr int MaxPressureBracketSteps = 1000;
// Halvings of the minimum-pressure search.
inline constexpr int MaxPressureHalvings = 1000;
// The minimum-pressure search ends when the heave is this close to the
// acceptable swell (in. or mm).
inline constexpr double SwellTolerance = 0.0001;
// The deepest tip the pile search tries, in multiples of ActiveDepth.
inline constexpr double DeepestTipFactor = 200.0;
// The pile search ends when the margin (lb or kN) or the interval (ft or m)
// is smaller than this.
inline constexpr double UpliftTolerance = 0.0001;
// Halvings of the pile search (the interval test ends it long before).
inline constexpr int MaxTipHalvings = 2000;
// The smallest acceptable swell (in. or mm).
inline constexpr double MinAcceptableSwell = 0.0001;

// How a search ended.
enum class TSwellSearchStatus {
    Found,          // the answer within its tolerance
    NoBracket,      // no trial value within the range gives an answer
    NoConvergence,  // the halvings did not reach the tolerance
};

// One footing row of the bearing-capacity grid.
struct TExpansiveFootingRow {
    double Depth = 0.0;    // embedment D
    double Width = 0.0;    // B
    // The design's allowed pressure (psf or kPa) or, when the grid shows
    // loads, its allowed load (kips or kN; per unit length for a long footing).
    double Allowed = 0.0;
};

// One pile row of the axial grid.
struct TExpansivePileRow {
    double Length = 0.0;       // tip depth of the pile row
    double AllowedLoad = 0.0;  // kips or kN
};

// The pile of the axial design: the arguments of its TAxialPile.
struct TExpansivePileSection {
    double Width = 1.0;
    double TipWidth = 1.0;
    double TopDepth = 0.0;
    double CrossSectionalArea = 0.0;
    double TipCrossSectionalArea = 0.0;
    double Perimeter = 0.0;
    double WallThickness = 0.5;
    double PlugRatio = 1.0;
    double Modulus = 0.0;
    TPileType PileType = TPileType::Driven;
    TPileMaterial PileMaterial = TPileMaterial::Steel;
    TPileShape PileShape = TPileShape::Cylindrical;
    int HPIndex = -1;
    std::vector<THPPile> HPTable;  // the H-pile sections HPIndex chooses from
    TUserPileSection UserSection;
};

struct TExpansiveDesignInput {
    TSoilProfile Profile;               // the soil the footings and piles stand in
    double ActiveDepth = 10.0;
    double AcceptableSwell = 0.75;      // in. or mm, at least MinAcceptableSwell
    int WaterContentRangePoints = 5;    // stored; no computation uses it
    double PermanentLoadShare = 0.2;    // share of the allowed pile load, 0 to 1
    TFootingShape Shape = TFootingShape::SquareFooting;
    double LBRatio = 1.0;               // length over width of a rectangular footing
    bool CheckFootings = false;
    bool AllowedAreLoads = false;       // the footing rows hold allowed loads
    std::vector<TExpansiveFootingRow> Footings;
    bool CheckPiles = false;
    std::vector<TExpansivePileRow> Piles;
    TExpansivePileSection Pile;
};

// The edits of the page the reading reads.
enum class TExpansiveField {
    Swell,                  // EDTAcceptableSwell
    ActiveZoneDepth,        // EDTActiveDepth
    WaterContentPoints,     // EDTWaterContentRangePoints
    PileCapacityAvailable,  // EDTPileCapacityAvailable, per cent
    Count
};

struct TExpansiveInputReading {
    TExpansiveDesignInput Input;        // the values with the texts read and clamped
    std::vector<std::string> Messages;  // in reading order; each shown in an error box with an OK button
    // Texts to write into the edits, in reading order; each goes with the
    // message of the same place in Messages.
    std::vector<TFieldWrite<TExpansiveField>> Writes;
    // Not empty: the error that ends the run after the messages above (the
    // reading stopped there).
    std::string Error;
};

// Reads the edit texts over the values in use (InUse: ActiveDepth and
// AcceptableSwell of the program state); a field without a text keeps the
// value of InUse:
//  - an unreadable acceptable swell or active depth gives its message and
//    keeps the value in use, written back with one decimal; an acceptable
//    swell below MinAcceptableSwell is raised to it, a negative active depth
//    becomes 0 (the edits keep their texts);
//  - a percentage of pile capacity that is unreadable or above 100 gives its
//    message, the edit becomes "0.0" and the share 0; a negative one is 0;
//  - a water-content point count that is not an integer ends the reading
//    with its Error (the run ends before any result changes).
TExpansiveInputReading ReadExpansiveDesignInputs(const TExpansiveDesignInput& InUse,
                                                 const TFieldTexts<TExpansiveField>& Texts);

// The water-content point count of its edit: an integer with optional blanks
// and sign; anything else raises EProgramError naming the text.
int ReadWaterContentRangePoints(const std::string& Text);

// The length of the footing of a row by the shape: B, B x LBRatio, 20 B.
double ExpansiveFootingLength(TFootingShape Shape, double Width, double LBRatio);
// The allowed pressure (psf or kPa) of a footing row: its allowed value, or
// its load (kips or kN, as Units says) over the loaded area, B L or, for a
// long footing whose load is per unit length, B.
double ExpansiveAllowedPressure(const TExpansiveFootingRow& Row, TFootingShape Shape, double LBRatio,
                                bool AllowedIsLoad, uint8_t Units);

// The check of one footing.
struct TFootingSwellCheck {
    double FreeSwell = 0.0;    // heave under no load, in. or mm
    double MinPressure = 0.0;  // psf or kPa; valid when Status is Found
    TSwellSearchStatus Status = TSwellSearchStatus::Found;
    bool Fails = false;        // the allowed pressure is below the minimum (or none was found)
    int HeaveEvaluations = 0;  // heaves computed by the search
};

// The free swell and minimum pressure of a Width x Length footing at Depth:
// the minimum pressure is 0 when the acceptable swell exceeds the free swell;
// else the first multiple j ps (j = 1 .. MaxPressureBracketSteps, ps the
// swelling pressure at the base) whose heave is below the acceptable swell
// brackets it, and halving from 0 to that pressure ends when the heave is
// within SwellTolerance of the acceptable swell.
TFootingSwellCheck CheckFootingSwell(const TSoilProfile& Profile, double Width, double Length, double Depth,
                                     double AllowedPressure, double Acceptable, double ZoneDepth);

// The check of one pile.
struct TPileUpliftCheck {
    double RequiredLength = 0.0;  // tip depth, ft or m; valid when Status is Found
    TSwellSearchStatus Status = TSwellSearchStatus::Found;
    bool Fails = false;           // the pile is shorter than required (or no depth suffices)
};

// Margin of a pile with its tip at TipDepth: PermanentLoad - uplift of the
// swelling layers between the pile top and ActiveDepth + side resistance
// from ActiveDepth down to TipDepth (lb or kN).
double PileUpliftMargin(const TAxialPile& Pile, double TopDepth, double ZoneDepth, double PermanentLoad,
                        double TipDepth);

// The tip depth whose margin is zero: ActiveDepth when the margin is
// positive there; else halving between ActiveDepth and DeepestTipFactor x
// ActiveDepth. No depth of the interval with a positive margin: NoBracket.
TPileUpliftCheck CheckPileUplift(const TAxialPile& Pile, double TopDepth, double ZoneDepth,
                                 double PermanentLoad, double RowLength);

struct TExpansiveDesignResult {
    TExpansiveDesignInput Input;  // the input as the run used it
    std::vector<TFootingSwellCheck> Footings;  // one per footing row when CheckFootings
    std::vector<TPileUpliftCheck> Piles;       // one per pile row when CheckPiles
    // The values of the profile nobody typed that the check rests on, and
    // with footings (whose grid shows their settlements) the compression
    // indices held to their range (model/EstimateNotices.h); the page says
    // them beside its grids.
    std::vector<std::string> EstimateNotices;
};

// The design run. Refused (EProgramError, nothing computed): more than
// MaxExpansiveRows footing or pile rows, a footing row without a positive
// width, a pile row without a positive length.
TExpansiveDesignResult RunExpansiveDesign(const TExpansiveDesignInput& Input);

// A run that went ahead into the program state: its inputs (ActiveDepth,
// AcceptableSwell, WaterContentRangePoints), then entry i of
// ExpansiveShallowWarnings and ExpansivePileWarnings for row i (the arrays
// grow when they are shorter).
void CommitExpansiveDesign(const TExpansiveDesignResult& Result);
