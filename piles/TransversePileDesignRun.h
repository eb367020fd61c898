#pragma once
// The "BENDING DESIGN" run of the laterally loaded single pile: one
// TTransversePile for the chosen pile length under the typed top loads and
// top conditions, the diagram of the chosen quantity over the depth, the
// table of every ResultRowStride-th node and the text of "temppile3"; when the
// solution fails, the search for the largest loads proportional to the typed
// ones that still converge.
//
// The page reads its edits into TTransversePileDesignInput (typed units: kips
// or kN, k-ft or kNm, in or mm, psi or MPa), calls RunTransversePileDesign and
// shows the result; CommitTransversePileDesign then copies into the program
// state what the rest of the program reads. The run itself writes no global.
//
// The run reads the soil profile and the unit system from its input's Profile
// and nothing of the program state. Lengths in ft or m, forces in lb or kN,
// moments in lb-ft or kNm, as the profile's unit system says.
//
// Refused inputs raise EProgramError with the text the page shows (a negative
// material strength: the material's message below); nothing is computed then.
// A solution that fails is a result (Outcome and Message), not an error.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FieldReading.h"
#include "model/Globals.h"
#include "model/SoilProfile.h"
#include "piles/TransversePileCapacity.h"

// Texts of the run and of the page's input checks.
inline constexpr const char* kSteelStrengthMessage =
    "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE YIELD STRENGTH OF STEEL";
inline constexpr const char* kConcreteStrengthMessage =
    "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE NOMINAL STRENGTH OF CONCRETE";
inline constexpr const char* kTimberStrengthMessage =
    "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE NOMINAL STRENGTH OF TIMBER";
inline constexpr const char* kPileTopDepthMessage =
    "Please provide a valid number for the depth of the top of the embedded pile";
inline constexpr const char* kTopAxialLoadMessage = "PLEASE PROVIDE A VALID NUMBER FOR THE TOP AXIAL LOAD OF THE PILE";
inline constexpr const char* kTopLateralLoadMessage =
    "PLEASE PROVIDE A VALID NUMBER FOR THE TOP LATERAL LOAD OF THE PILE";
inline constexpr const char* kTopMomentMessage = "PLEASE PROVIDE A VALID NUMBER FOR THE TOP MOMENT OF THE PILE";
inline constexpr const char* kTopDisplacementMessage =
    "PLEASE PROVIDE A VALID NUMBER FOR THE TOP OF PILE FIXED TO DISPLACEMENT OF ..";
// A failed solution: the question (OK runs the search, Cancel ends the run).
inline constexpr const char* kNotConvergedQuestion =
    "SOLUTION FAILED TO CONVERGE - LOAD IS TOO LARGE OR PILE IS TOO SMALL  -  CLICK OK TO CALCULATE MAX ALLOWED";
// A converged solution that deflects a node by more than the pile length.
inline constexpr const char* kNotConvergedMessage =
    "SOLUTION FAILED TO CONVERGE - LOAD IS TOO LARGE OR PILE IS TOO SMALL";
// A failed solution with a prescribed top deflection: no search is offered,
// since a load proportional to the typed one cannot change a held deflection.
inline constexpr const char* kNotConvergedNoSearchMessage =
    "SOLUTION FAILED TO CONVERGE - LOAD IS TOO LARGE OR PILE IS TOO SMALL  -  THE MAX ALLOWED LOADS ARE NOT "
    "CALCULATED WHILE THE TOP OF THE PILE IS FIXED TO A DISPLACEMENT";

// The quantity drawn on the chart, in the order of the page's radio buttons.
enum class TLateralDiagram : int32_t { Deflection = 0, ShearForce = 1, BendingMoment = 2, Pressure = 3 };

struct TTransversePileDesignInput {
    double PileLength = 0.0;    // the chosen pile length (ft or m), > 0
    double PileTopDepth = 0.0;  // depth of the pile top (ft or m); a negative depth counts as 0
    TPileType PileType = TPileType::Driven;
    TPileMaterial Material = TPileMaterial::Steel;
    TTransversePileSection Section;
    std::string HPSectionName;  // the H-pile section listed, for the result file
    // Typed strengths, psi or MPa; only that of Material is used.
    double ConcreteStrength = 3000.0;
    double SteelStrength = 50000.0;
    double TimberStrength = 1000.0;
    // Typed top loads: kips or kN, k-ft or kNm; the prescribed deflection in or mm.
    double TopNLoad = 0.0;
    double TopHLoad = 20.0;
    double TopMLoad = 0.0;
    double TopFixedDisplacement = 0.0;
    bool TopRotationFixed = false;
    bool TopDisplacementFixed = false;
    TTransverseDirection Direction = TTransverseDirection::X;
    TLateralDiagram Diagram = TLateralDiagram::Deflection;
    int ElementCount = 600;
    int ResultRowStride = 20;
    TSoilProfile Profile;  // the layers, the water table and the unit system of the run
};

enum class TTransversePileOutcome : int32_t {
    Solved = 0,                  // results, table, diagram and file
    NotConverged = 1,            // the engine did not settle: kNotConvergedQuestion, kNotConvergedNoSearchMessage
                                 // or (the axial load alone fails the pile) AxialBucklingMessage
    DeflectionBeyondLength = 2,  // settled, but a node moved more than the pile length: kNotConvergedMessage
};

// One row of the result table: grid row (2..), node and the seven cells.
struct TTransversePileTableRow {
    int GridRow = 0;
    int Node = 0;
    std::array<std::string, 7> Cells;
};

struct TTransversePileDesignResult {
    TTransversePileOutcome Outcome = TTransversePileOutcome::NotConverged;
    std::string Message;         // empty when solved
    bool SearchOffered = false;  // the page asks kNotConvergedQuestion and may run the search
    int Iterations = 0;

    // The inputs as the run used them (stored units).
    double PileLength = 0.0;
    double PileTopDepth = 0.0;
    double Modulus = 0.0;         // PileModulus, psf or kPa
    double MaterialStress = 0.0;  // PileSteelStress: the strength in psf or kPa
    double TopNLoad = 0.0;        // lb or kN
    double TopHLoad = 0.0;        // lb or kN
    double TopMLoad = 0.0;        // lb-ft or kNm
    double TopFixedDisplacement = 0.0;  // ft or m
    TTransversePileDesignInput Input;

    // Node results 1..ElementCount + 1 (element 0 unused); Depth is below the
    // pile top, Inertia the moment of inertia of the load direction.
    DArray Depth, Bp, Inertia, Kr, Defl, Rot, Vp, Mp, pr;

    // The chart: frame texts (always) and, when solved, the plotted value of
    // every node (display units) with the read-out's caption and unit.
    std::string ChartTitle, BottomAxisTitle, LeftAxisTitle, ChartHint;
    std::string PlottedQuantityCaption, PlottedQuantityUnits;
    DArray PlotValues;

    // The grid: its row count (ElementCount div ResultRowStride + 3) and,
    // when solved, the rows of every ResultRowStride-th node.
    int TableRowCount = 0;
    std::vector<TTransversePileTableRow> TableRows;
};

// The page's edits the reading takes texts from.
enum class TTransversePileField {
    TopDepth,              // EdtDepthOfPileTop
    ConcreteStrength,      // EDTFcp
    SteelStrength,         // EDTFY
    TimberStrength,        // EDTFp
    TopNLoad,              // EDTTopNLoad
    TopHLoad,              // EDTTopHLoad
    TopMLoad,              // EDTTopMLoad
    TopFixedDisplacement,  // EDTPileFixedTopDisplacement
    Count
};

// What reading the texts asks of the page: the messages to show (error, OK)
// in this order, after which the run goes on, and the texts to write into
// the edits, in order ("0" into an edit that is reset).
struct TTransversePileTextReading {
    std::vector<std::string> Messages;
    std::vector<TFieldWrite<TTransversePileField>> WriteBack;
};

// Reads the texts into Input, which holds the values in use before (the
// page gives the text of every edit; a field without one keeps its value in
// use, as a text that reads as that value would):
//   the depth of the pile top: not a number gives kPileTopDepthMessage and 0,
//     a negative number 0 without a message (the edit is reset either way);
//   the strengths in the order concrete, steel, timber: a text that is not a
//     number ends their reading silently, leaving it and the following ones
//     as they were; then the strength of the chosen material gives that
//     material's message when it is not a number or negative, and keeps the
//     value held before (the edit keeps its text);
//   the loads, each on its own: not a number gives kTopAxialLoadMessage,
//     kTopLateralLoadMessage or kTopMomentMessage and keeps the value;
//   the prescribed deflection: not a number gives kTopDisplacementMessage
//     when the deflection is prescribed (keeping the value), else 0 and the
//     edit reset.
TTransversePileTextReading ReadTransversePileTexts(const TFieldTexts<TTransversePileField>& Texts,
                                                   TTransversePileDesignInput& Input);

// The run. Raises EProgramError for a refused input (above) or when the
// engine cannot evaluate the soil or the section.
TTransversePileDesignResult RunTransversePileDesign(const TTransversePileDesignInput& Input);

// The search found no proportional loads, down to a millionth of the typed
// ones, at which the run solves (the pile stands without lateral loads).
inline constexpr const char* kNoProportionalLoadsMessage =
    "NO PROPORTIONAL TRANSVERSE LOADS DOWN TO ONE MILLIONTH OF THE TYPED ONES GIVE A SOLUTION";

// The message of a pile that fails under its axial compression alone (it
// buckles on its soil: a rigid pile on a soil of modulus k x, for one, at
// N = k L^3 / 36), with the typed load in kips or kN.
std::string AxialBucklingMessage(double TypedAxialLoad, uint8_t Units);
// Whether the run's pile fails under its axial load with H = M = 0 (false
// for a top held to a displacement or without compression).
bool BucklesUnderAxialLoadAlone(const TTransversePileDesignInput& Input);
// A load of the search's message (kips or kN, k-ft or kNm) to three
// significant digits, at most six decimals ("124", "12.4", "0.124").
std::string LoadSearchShownLoad(double Value);

struct TProportionalLoadSearchResult {
    bool Found = false;     // loads were found at which the run solves
    double Factor = 0.0;    // the factor on the typed loads of the reported loads (0 when none)
    double TopHLoad = 0.0;  // the loads reported: lb or kN, lb-ft or kNm (0 when none)
    double TopMLoad = 0.0;
    int Trials = 0;         // solutions of the search
    int ReRuns = 0;         // runs at the loads as reported
    // "MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = ..  AND  M = .."
    // (information), or AxialBucklingMessage or kNoProportionalLoadsMessage
    // (error).
    std::string Message;
};

// The search for the largest loads proportional to the typed H and M at
// which the run solves, on the same pile as the run (its top depth and top
// conditions), each trial judged as the run judges its solution (converged,
// no node beyond the pile length). A pile that fails with H = M = 0 gets
// AxialBucklingMessage. Typed loads that solve are reported as they stand;
// else the factor is halved from 1 until it solves (the last factor tried
// is a millionth itself: when that fails too, kNoProportionalLoadsMessage),
// and the bracket is then bisected until
// it is narrower than 0.5 % of its lower end. The loads reported are 99 % of
// the factor found, to three significant digits (LoadSearchShownLoad), and
// are reported only when the run itself solves at them as shown; else the
// factor steps down by 0.5 % until it does. Raises EProgramError with
// kNotConvergedNoSearchMessage when the top deflection is prescribed.
TProportionalLoadSearchResult SearchMaxProportionalLoads(const TTransversePileDesignInput& Input);

// Copies the run into the program state: the inputs (`PileTopDepth`, the
// three strengths, `PileMaterial`, `PileModulus`, `PileSteelStress`,
// `PileTopNLoad`, `PileTopHLoad`, `PileTopMLoad` as typed, the top conditions,
// `GroupLoadOrientation`, `SelectedPileLength`), `PileDepthsChanged` cleared,
// `LateralTraceReady`, and after a solved run `LateralTraceDepths`,
// `LateralTraceValues`, `PlottedQuantityCaption` and `PlottedQuantityUnits`.
void CommitTransversePileDesign(const TTransversePileDesignResult& Result);

// The bytes of "temppile3" for a solved run (Windows-1252, CR LF); raises
// EProgramError for a run that was not solved.
std::string TransversePileFileText(const TTransversePileDesignResult& Result);

// Deletes the result file at Path (nothing when it does not exist); the page
// calls it when a run starts, so a failed run leaves nothing to save.
void RemoveTransversePileFile(const std::string& Path);
// Deletes the file at Path and, for a solved run, writes it anew.
void WriteTransversePileFile(const std::string& Path, const TTransversePileDesignResult& Result);
