#pragma once
// The helical pile design of the Helical Piles page ("UPDATE DESIGN"): the
// reading of the page's inputs with its ordered messages, clamps and
// warnings, one THelicalPile per load direction, the allowed capacities per
// plate, per interval and in total, the comparison with the applied loads,
// and the structural check of the shaft and of the helix plates.
//
// A run has three steps, each a plain function:
//  - ReadHelicalPileDesignInputs turns the texts of the page's controls into
//    the values of the run, with the messages to show in order, the texts to
//    write back into the edits, and whether an input ended the run;
//  - RunHelicalPileDesign computes the pile for an input record and returns
//    a result record; it writes nothing of the program state and raises
//    EProgramError for an input record the reading would have refused;
//  - CommitHelicalPileDesign copies the inputs read and the results into the
//    program state (model/GlobalsPages.h).
// UpdateHelicalPileDesign chains the first two as the button does. The page
// recomputes the layer strengths before it calls them. The helical design
// writes no result file.
//
// Messages are returned, never raised, so that every message of a run is
// shown in its order: the texts that end a run (unreadable inputs, the
// refusals, the three upper-case errors of the page, an applied load above
// the capacity) come last with Ended set; warnings let the run go on.
//
// The soil profile and its unit system come in the input record with every
// other input of the page; the reading also takes the program's decimal
// separator (NormalizeDecimalSeparator). Only the commit writes the program
// state.
//
// Units: shaft length and helix depths in ft or m, shaft and helix diameters
// and the shaft wall in in. or mm, the yield strength in psi or MPa, loads
// and allowed capacities in kips or kN, plate thicknesses in in. or mm.
#include <optional>
#include <string>
#include <vector>

#include "model/FieldReading.h"
#include "model/Globals.h"
#include "model/SoilProfile.h"

// The items of the page's "Type of Load" radio group, in their order.
enum class THelicalLoadType { Compression, Tension, Both };

// The most helix plates a pile may carry.
inline constexpr int MaxHelixPlates = 100;

enum class THelicalMessageKind { Error, Warning };

struct THelicalMessage {
    THelicalMessageKind Kind = THelicalMessageKind::Error;
    std::string Text;
    bool operator==(const THelicalMessage&) const = default;
};

// The values of a run (the page's program state plus the controls without a
// variable of their own).
struct THelicalPileDesignInput {
    double TipFS = 2.0;                 // on helix bearing
    double SideFS = 2.0;                // on side resistance
    double SteelYield = 36000.0;        // psi or MPa
    double CompressionLoad = 10.0;      // kips or kN, not negative
    double TensionLoad = 10.0;          // kips or kN, not negative
    bool CompressionLoadGiven = true;   // the load edit held a number
    bool TensionLoadGiven = true;
    bool LoadsFactored = false;         // "Loads Are Factored"
    bool StructuralCheck = false;       // a yield strength and a load are given
    double ShaftLength = 30.0;          // ft or m
    double ShaftDiameter = 2.0;         // in. or mm
    double ShaftThickness = 1.0;        // in. or mm, at most half the diameter
    double ShaftFrictionFraction = 1.0; // counted share of the shaft friction, 0..1
    int PlateCount = 0;                 // helix plates, 1..MaxHelixPlates
    DArray Diameters;                   // 1..PlateCount, in. or mm, top helix first
    DArray Depths;                      // 1..PlateCount, ft or m, increasing
    THelicalLoadType LoadType = THelicalLoadType::Compression;
    bool DesignPending = true;          // the helical design has not run yet
    TSoilProfile Profile;               // the profile the pile is in, and its unit system
};

// The edits of the page that the reading takes; each gives its text, or
// nothing when the user has not changed it since the program wrote it (the
// value in use is then read as it stands).
enum class THelicalPileField {
    TipFS,                  // EDTFSHelix
    SideFS,                 // EDTFSHelixSide
    SteelYield,             // EdtSteelYieldHelix
    CompressionLoad,        // EdtAppliedCompressionLoadHelix
    TensionLoad,            // EdtAppliedTensionLoadHelix
    ShaftLength,            // EdtHelixShaftLength
    ShaftDiameter,          // EdtHelixShaftDiameter
    ShaftThickness,         // EdtHelixShaftThickness
    ShaftFrictionFraction,  // EdtShaftFrictionFraction
    PlateCount,             // EdtNumberOfHelixPlates
    Count
};
using THelicalPileTexts = TFieldTexts<THelicalPileField>;
using THelicalPileWrite = TFieldWrite<THelicalPileField>;

// The helix rows of SGRHelixData (rows 3.. of the grid), one entry per row:
// column 0 (the helix number), column 1 and column 2; and the page's two
// choices.
struct THelicalPileGridTexts {
    std::vector<std::string> HelixNumbers;
    std::vector<std::string> Diameters;
    std::vector<std::string> Depths;
    THelicalLoadType LoadType = THelicalLoadType::Compression;  // RGHelicalTypeOfLoad
    bool LoadsFactored = false;                                 // CBLoadsAreFactored
};

// The texts the page's first show writes, for the unit system: loads "10"
// and "10", shaft "30", "2", "1", yield "36000" (US customary) or "45",
// "45", "9", "50", "25", "250" (SI); factors of safety "2", fraction "1",
// one plate.
THelicalPileTexts HelicalPileFirstShowTexts(uint8_t System);

struct THelicalPileInputReading {
    // The values read and clamped; inputs after the one that ended the
    // reading keep their values in use.
    THelicalPileDesignInput Input;
    std::vector<THelicalMessage> Messages;  // in the order shown
    std::vector<THelicalPileWrite> Writes;  // texts to write into the edits, in order
    bool Ended = false;                     // the last message ended the run
};

// Reads the controls over the values in use, in the page's order: the two
// factors of safety (below 1e-5 they become 1), the yield strength, the two
// loads (an unreadable load is no load and the run goes on), the warning on
// missing loads while the design is pending, the shaft length, diameter and
// wall (clamped), the friction fraction, the plate count and the plates.
// Every edit text passes NormalizeDecimalSeparator; an edit without a text
// gives the value in use (a load so given counts as given); the grid cells
// are read as they stand. Refused, with a message that ends the reading: an
// unreadable number, a negative compression load, a fraction outside 0..1,
// a plate count below 1, above MaxHelixPlates or other than the grid's
// helix rows, a plate not wider than the shaft, a plate depth of 0 or less,
// depths that do not increase, a plate below the shaft.
THelicalPileInputReading ReadHelicalPileDesignInputs(const THelicalPileDesignInput& InUse,
                                                     const THelicalPileTexts& Texts, const THelicalPileGridTexts& Grid);

// One load direction of a run.
struct THelicalDirectionResult {
    bool Compression = true;
    // Allowed values, kips or kN: each helix Ci / (w TipFS) (1..N), the shaft
    // term and each interval between helices / (w SideFS) (0..N-1), the
    // individual-bearing total H = total helix capacity / (w TipFS), the
    // cylindrical-shear total S = total side capacity / (w SideFS); w = 1000
    // lb per kip or 1.
    DArray HelixCapacities;
    DArray SideResistances;
    double TotalHelixCapacity = 0.0;
    double TotalSideCapacity = 0.0;
    double Capacity = 0.0;          // min(H, S)
    bool ByPlates = true;           // S >= H: the plates bear individually
    double AppliedLoad = 0.0;       // kips or kN
    bool Overloaded = false;        // the applied load exceeds the capacity
    // Structural check of this direction's load (run when a yield strength is
    // given and the load was read and is positive).
    bool StructuralCheckRan = false;
    double ShaftUtilization = 0.0;  // axial stress utilization u of the shaft
    DArray PlateThicknesses;        // 1..N, in. or mm; 0 for a plate without a load share
};

struct THelicalPileDesignResult {
    THelicalPileDesignInput Input;  // as the run used it (DesignPending cleared)
    std::optional<THelicalDirectionResult> CompressionResult;
    std::optional<THelicalDirectionResult> TensionResult;
    std::vector<THelicalMessage> Messages;  // an applied load above the capacity
    bool Ended = false;                     // the run stopped at that message
    bool CompressionDone = false;
    bool TensionDone = false;
    // Minimum plate thickness of each helix, 1..N, in. or mm: the larger of
    // the directions checked in the run; 0 where no direction sized the plate.
    DArray MinThicknesses;
    bool StructuralCheckRan = false;        // some direction was checked
    // The shaft utilization shown, 1.5 u of the last check of the run.
    std::optional<double> ShownShaftUtilization;
    // The steel-check panel is shown: a run not ended with the structural check on.
    bool ShowSteelCheck = false;
};

// The design run of Compression, Tension or Both. Compression alone and
// tension alone give the per-helix and interval values; in Both mode
// compression runs first and an overloaded compression ends the run before
// tension. Raises EProgramError for an input that the reading refuses.
THelicalPileDesignResult RunHelicalPileDesign(const THelicalPileDesignInput& Input);

// What "UPDATE DESIGN" does: the reading, then, unless it ended, the run.
struct THelicalPileUpdate {
    THelicalPileInputReading Reading;
    std::optional<THelicalPileDesignResult> Result;
    std::vector<THelicalMessage> Messages;  // of both steps, in the order shown
    bool Ended = false;
};
THelicalPileUpdate UpdateHelicalPileDesign(const THelicalPileDesignInput& InUse, const THelicalPileTexts& Texts,
                                           const THelicalPileGridTexts& Grid);

// Copies an update into the program state: the inputs as read
// (HelixTipFS, HelixSideFS, HelixSteelYield, HelixCompressionLoad,
// HelixTensionLoad, HelixCompressionLoadGiven, HelixTensionLoadGiven,
// HelixLoadsFactored, HelixStructuralCheck, HelixShaftLength,
// HelixShaftDiameter, HelixShaftThickness, HelixPlateCount, HelixDiameters,
// HelixDepths, HelixDesignPending), the run's own when it went ahead. The
// capacities stay in the update's result, which the page shows.
void CommitHelicalPileDesign(const THelicalPileUpdate& Update);

// --- texts of the page ------------------------------------------------------------

// The plate count typed in EdtNumberOfHelixPlates: raises EProgramError
// "Number of Helixes must be a POSITIVE INTEGER NUMBER" for a count below 1
// or a text that is not an integer. A count above MaxHelixPlates is returned
// as it is (the grid then stays as it was).
int ReadNumberOfHelixPlates(const std::string& Text);
// Rows of SGRHelixData for N plates: N + 5.
int HelixGridRowCount(int N);

// One cell of a grid to write.
struct THelicalGridCell {
    int Col = 0;
    int Row = 0;
    std::string Text;
    bool operator==(const THelicalGridCell&) const = default;
};

// The result cells of SGRHelixData after a run (the page first clears
// columns 3 and 4 of rows 2..N+4): the shaft term in columns 3 and 4 of
// row 2, helix i in column 3 of row i + 2, the interval below helix j in
// column 4 of row j + 2, "COMPRESSION" and "TENSION" in column 0 of rows N+3
// and N+4 with H and S in columns 3 and 4 of the directions computed; in
// Both mode only the total rows. Values with 2 decimals.
std::vector<THelicalGridCell> HelicalGridResultCells(const THelicalPileDesignResult& Result);
// The rows of SGRHelixMinThickness (N + 2 rows): rows 2..N+1, the helix
// number and its thickness with 3 decimals, or "—" for a plate not sized.
std::vector<THelicalGridCell> HelicalMinThicknessCells(const THelicalPileDesignResult& Result);
// A capacity label: the allowed capacity with 2 decimals.
std::string HelicalCapacityText(double Capacity);
// LBLShaftUtilization: 1.5 u with 3 decimals, or "SHAFT FAILURE!" (shown red
// on yellow) when 1.5 u exceeds 1.
struct THelicalShaftUtilizationText {
    std::string Text;
    bool Failure = false;
};
THelicalShaftUtilizationText HelicalShaftUtilizationText(double ShownUtilization);
