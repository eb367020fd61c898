#pragma once
// The axial single-pile design of the Pile Bearing Capacity page: one
// TAxialPile per embedded length from the longest down to the shortest, the
// allowed load from the tip and side resistances and their factors of safety,
// and a load-settlement curve per length.
//
// A run has three steps, each a plain function:
//  - ReadAxialPileDesignInputs turns the texts of the page's edits into the
//    values of the run, with the messages to show for unreadable texts and
//    the texts to write back into the edits (the run goes on after each);
//  - RunAxialPileDesign computes every length from an input record and
//    returns a result record; it writes nothing of the program state and
//    raises EProgramError for an input it refuses (nothing of an earlier run
//    is then changed);
//  - CommitAxialPileDesign copies a result into the program state that the
//    pile group, the lateral designs and the expansive-soil piles read.
// The texts of the two result files "temppile" and "temppile2" come from
// AxialPileCapacityFileText and AxialPileLoadSettlementFileText; a run first
// removes both files (RemoveAxialPileResultFiles) so that a run that fails
// never leaves an earlier pile's results to be saved as current.
//
// The run reads the soil profile (with the strength parameters the page
// computed before), its unit system and the H-pile table from its record;
// the texts of the result files and of the page take the unit system they
// are shown in, and their numbers follow `DecimalSeparator`.
//
// Lengths in ft or m, areas in ft^2 or m^2, the wall thickness in in. or mm,
// forces in lb or kN (allowed loads in kips or kN), settlements in ft or m.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/FieldReading.h"
#include "model/Globals.h"
#include "piles/AxialPileCapacity.h"

// The most pile lengths one run evaluates.
inline constexpr int MaxAxialPileLengths = 10000;

struct TAxialPileDesignInput {
    TSoilProfile Profile;           // the soil the pile stands in, and the unit system
    std::vector<THPPile> HPTable;   // the H-pile sections HPIndex chooses from
    TPileType PileType = TPileType::Driven;
    TPileMaterial PileMaterial = TPileMaterial::Steel;
    TPileShape PileShape = TPileShape::Cylindrical;
    int HPIndex = -1;  // the section chosen in the H-pile list, for the shape HP
    double Width = 1.0;
    double WallThickness = 0.5;
    // The section in force; the run derives the values that are not typed
    // (UserSection) from the shape, the width and the H-pile section.
    double Perimeter = 0.0;
    double CrossSectionalArea = 0.0;
    double TipCrossSectionalArea = 0.0;
    TUserPileSection UserSection;
    double MinPileDepth = 10.0;
    double MaxPileDepth = 20.0;
    double PileTopDepth = 0.0;
    double PileTipFS = 3.0;
    double PileSideFS = 2.0;
    double MaxPileSettlement = 1.0e6;   // in. or mm; no result uses it
    double PileConcreteStrength = 0.0;  // psi or MPa; read for concrete piles
    double DepthStep = 1.0;
    int LoadSettlementPoints = 50;

    bool operator==(const TAxialPileDesignInput&) const = default;
};

// The page's edits the reading takes texts from.
enum class TAxialPileField {
    TipFS,                  // EDTFSPileTip
    SideFS,                 // EDTFSPileSide
    TopDepth,               // EdtDepthOfPileTop
    MinDepth,               // EDTMinPileDepth
    MaxDepth,               // EDTMaxPileDepth
    Width,                  // EdtPileWidth
    WallThickness,          // EDTPileWallThickness
    Perimeter,              // EDTPilePerimeter
    CrossSectionalArea,     // EDTPileCrossSectionalArea
    TipCrossSectionalArea,  // EDTPileTipCrossSectionalArea
    MaxSettlement,          // EDTMaxPileSettlement
    Count
};

struct TAxialPileInputReading {
    TAxialPileDesignInput Input;        // the values in use with the texts read and clamped
    std::vector<std::string> Messages;  // in reading order; each shown in an error box with an OK button
    std::vector<TFieldWrite<TAxialPileField>> WriteBack;  // texts to write into the edits, in order, one per edit at most
};

// Reads the edit texts over the values in use (an empty text is an edit the
// user has not changed since the program last wrote it: its value in use
// stands, so section values shown with few decimals are never read back):
// each text passes NormalizeDecimalSeparator; an unreadable text gives its
// message ("Please provide a valid number for ...") and the default or the
// value in use; values below their limits are raised to them.
TAxialPileInputReading ReadAxialPileDesignInputs(const TAxialPileDesignInput& InUse,
                                                 const TFieldTexts<TAxialPileField>& Texts);

// One evaluated pile length.
struct TAxialPileLength {
    double Length = 0.0;
    double TipCapacity = 0.0;   // ultimate, lb or kN
    double SideCapacity = 0.0;  // ultimate, lb or kN
    double AllowedLoad = 0.0;   // (tip / tip FS + side / side FS), kips or kN
    bool Plugged = true;
    // LoadSettlementPoints + 1 points, point 0 the origin: top load (lb or kN)
    // and top settlement (ft or m).
    DArray Loads;
    DArray Settlements;
};

struct TAxialPileDesignResult {
    bool Helical = false;         // the shape Helical: nothing was computed
    TAxialPileDesignInput Input;  // the input as the run used it, section values included
    double PileTipWidth = 0.0;    // width that normalises the tip movement
    double PilePlugRatio = 1.0;
    double PileModulus = 0.0;     // psf or kPa
    double NextPileLength = 0.0;  // the shortest length less one step
    int ArrayLengthCount = 0;     // lengths the result arrays of the program state are sized for
    std::vector<TAxialPileLength> Lengths;  // the longest first
    double MaxAllowedLoad = 0.0;  // kips or kN
    // Left axis of the capacity chart, from 0.
    double CapacityAxisMaximum = 0.0;
    double CapacityAxisIncrement = 0.0;
};

// The design run: lengths MaxPileDepth - k DepthStep for k = 0, 1, ... while
// they lie above the minimum, then the minimum itself (both typed ends are
// designed, model/DesignRange.h); lengths of 0 or less are not evaluated,
// the first length always is. Refused: an input that is not a number, no soil layer, a step
// that is not positive, a maximum length that is not positive, a minimum
// length above the maximum (PileEmbedmentRangeProblem), more than
// MaxAxialPileLengths lengths, a pipe wall of half the width or more, the
// shape HP without a valid section, a concrete pile without strength.
TAxialPileDesignResult RunAxialPileDesign(const TAxialPileDesignInput& Input);

// Why a pile width (ft or m) cannot be designed: not a number, not above
// zero, or wider than the widest drilled shafts (30 ft or 30 m); empty when
// it can. The run refuses such a width, and the page where it is typed.
std::string PileWidthProblem(double Width, uint8_t Units);

// The note of a run whose pile tips (the depth of the pile top plus the
// length) reach below the end of the last layer of its profile: the soil
// data end there, and the last layer is taken to continue down to the tips.
// Empty when every tip lies within the data.
std::string PileTipsBeyondDataNote(const TAxialPileDesignResult& Result);

// Copies a run into the program state: the inputs as used (PileTipFS,
// PileSideFS, PileTopDepth, MinPileDepth, MaxPileDepth, PileWidth,
// PileWallThickness, PilePerimeter, PileCrossSectionalArea,
// PileTipCrossSectionalArea, MaxPileSettlement) and the results
// (AxialRunMaxPileDepth, PileTipWidth, PilePlugRatio, PileModulus,
// AxialLengthCount, AxialTraceLengths, AxialTraceLoads,
// LoadDeformationLoads, LoadDeformationSettlements, the sizes of
// LoadSettlementTraceX and LoadSettlementTraceY). A
// Helical result changes nothing.
void CommitAxialPileDesign(const TAxialPileDesignResult& Result);

// Texts of ShowPileCrossSection for the section the run used: width,
// perimeter, wall thickness and both areas at precision 8 with 4 decimals in
// SI and 3 in US customary units (those of the run); the other fields empty.
TFieldTexts<TAxialPileField> PileCrossSectionTexts(const TAxialPileDesignResult& Result);

// The headings of the capacity grid, which its result file repeats.
inline constexpr std::array<const char*, 5> kAxialPileGridHeadings{
    "PILE LENGTH", "ULT. TIP RESIST.", "ULT. SIDE RESIST.", "ALL. LOAD", "PLUGGED/UNPLUGGED"};
// The unit of each column of the capacity grid: ft. or m, kips or kN three
// times, none for the plug.
std::array<std::string, 5> AxialPileGridUnits(uint8_t Units);

// What the tip of a pile of the shape does: an open section (Pipe, HP)
// "PLUGGED" or "UNPLUGGED" as the capacity found; a round or square pile has
// no core to plug, "SOLID"; a section typed for the shape Other, "TYPED
// SECTION".
const char* PileTipPlugText(TPileShape Shape, bool Plugged);

// The cells of a row of the capacity grid in the unit system Units: length,
// Q_tip, Q_side (kips or kN) and the allowed load with precision 6 and 2
// decimals, and PileTipPlugText of the pile's shape.
std::array<std::string, 5> AxialPileGridRow(const TAxialPileLength& Row, TPileShape Shape, uint8_t Units);

// The inputs a pile file begins with, one "label;value;unit" line each, in
// the page's words and the run's units: type, material, shape (with the
// H-pile section or the pipe wall), width, perimeter, both areas, the
// concrete strength of a concrete pile, the range of lengths and its step,
// the depth of the pile top and both factors of safety.
class TResultText;
void WriteAxialPileInputs(TResultText& Text, const TAxialPileDesignInput& In);

// Left axis of the capacity chart for the largest allowed load: the maximum
// CeilToMultiple(Q, Round(Q / 10)) and the increment CeilToMultiple(Q,
// CeilToMultiple(Q / 5, 5)) / 5; a largest load of 5 or less (whose rounding
// step is 0) gets the axis 0 .. 5 by 1.
struct TAxialCapacityAxis {
    double Maximum = 0.0;
    double Increment = 0.0;
};
TAxialCapacityAxis AxialCapacityAxis(double MaxAllowedLoad);

// The load-settlement curve of one row (0 = the longest pile) in the display
// units of the unit system Units: settlements in in. or mm, loads in kips or kN, and the maximum of
// the load axis: the first whole number from the largest load up, in steps
// of 1, that is a multiple of 5 and at least 1.05 times the largest load
// (5 for a curve without load or of NaN); loads so large that a step of 1
// is lost in them get the next multiple of 5 above 1.05 times the largest
// load, and an infinite load raises EProgramError.
struct TLoadSettlementPlot {
    DArray X;
    DArray Y;
    double AxisMaximum = 0.0;
};
TLoadSettlementPlot AxialLoadSettlementPlot(const TAxialPileDesignResult& Result, int Row, uint8_t Units);
double LoadSettlementAxisMaximum(double LargestLoad);

// The chart's read-out of a load-settlement curve of Count points
// (settlements Xs, loads Ys from point 0) at the settlement X. Past its peak
// the curve may double back (the settlement falls with the load), so it is
// read where the settlement ascends: from point 0 to the last point before
// the settlement first stops growing. A curve that ascends throughout is read
// as InterpolateAscending reads it (Ys[0] before it, 0 from its last point
// on); a curve that doubles back is read up to its peak, and beyond the
// peak's settlement the reading says so (BeyondPeak, with kLoadBeyondPeak).
struct TLoadSettlementReading {
    bool BeyondPeak = false;
    double Load = 0.0;
};
inline constexpr const char* kLoadBeyondPeak = "Pile Load: beyond the peak of the curve";
TLoadSettlementReading ReadLoadSettlementCurve(const DArray& Xs, const DArray& Ys, int Count, double X);

// The bytes of "temppile" and "temppile2" (Windows-1252, CR LF), in the unit
// system of the run: the inputs (WriteAxialPileInputs), then the table, with
// the capacity grid's headings and one unit for each column.
std::string AxialPileCapacityFileText(const TAxialPileDesignResult& Result);
std::string AxialPileLoadSettlementFileText(const TAxialPileDesignResult& Result);

// Removes both result files; a file that does not exist is no error. Raises
// EProgramError naming a file that exists and cannot be removed.
void RemoveAxialPileResultFiles(const std::string& TempPileFile, const std::string& TempPile2File);
// Writes both result files of a run (WriteResultFile); a Helical result
// writes none.
void WriteAxialPileResultFiles(const TAxialPileDesignResult& Result, const std::string& TempPileFile,
                               const std::string& TempPile2File);
