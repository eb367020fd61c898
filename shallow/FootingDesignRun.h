#pragma once
// The footing design run of the Shallow Bearing Capacity page: one
// TShallowFoundation and its settlement per trial embedment depth and width,
// with the factor of safety raised until a settlement limit is met, or the
// footing evaluated at a prescribed pressure or load.
//
// The page validates its inputs and passes them here in the run's record,
// with the soil profile the run works on. The run writes nothing of the
// program state; after a run that went ahead the page hands its input and
// result to CommitFootingDesignRun, which keeps what the rest of the program
// reads afterwards. A run that is refused or fails changes nothing.
//
// Lengths in ft or m, pressures in psf or kPa, loads in lb or kN, settlements
// in in or mm, as the profile's unit system says.
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/SoilProfile.h"

// The prescribed pressure of the "MAX ALLOWED PRESSURE" mode (psf or kPa) of
// the last run; in load mode the one derived from MaxAllowedLoad for its last
// footing. Written by CommitFootingDesignRun, never read by the run.
extern double MaxAllowedPressure;
// The prescribed load of the same mode with "SHOW BEARING LOAD" of the last
// run: lb or kN (entered in kips or kN); for a long footing a load per unit
// length.
extern double MaxAllowedLoad;

// The most trial footings that one run evaluates.
constexpr int kMaxTrialFootings = 10000;

struct TFootingDesignInput {
    // The soil profile the footings stand on (layers with their strengths
    // computed, unit system, manual-strength choice).
    TSoilProfile Profile;
    TFootingShape Shape = TFootingShape::SquareFooting;
    double MinDepth = 0.0;   // embedment range; the run starts at MaxDepth and goes up
    double MaxDepth = 0.0;
    double MinWidth = 0.0;   // width range, > 0
    double MaxWidth = 0.0;
    double LBRatio = 1.0;    // length over width of a rectangular footing, >= 1
    double EccentricityB = 0.0;  // not negative
    double EccentricityL = 0.0;
    double InclinationB = 0.0;   // degrees, 0 <= angle < 90
    double InclinationL = 0.0;
    // The entered factor of safety (>= 1e-5); it applies when FactorOfSafetyOn,
    // else the footings start from 1.
    double FactorOfSafety = 3.0;
    bool FactorOfSafetyOn = true;
    // Largest settlement; 1e6 (kNoSettlementLimit) stands for no limit.
    double SettlementLimit = 1.0e6;
    // "MAX ALLOWED PRESSURE": each footing is evaluated at the prescribed
    // pressure (AllowedPressure) or, with BearingLoad, at the prescribed load
    // (AllowedLoad, lb or kN) over the footing's area.
    bool PressureMode = false;
    double AllowedPressure = 1.0;
    double AllowedLoad = 100.0;
    // "SHOW BEARING LOAD": the grid, chart and file show loads (kips or kN,
    // per unit length for a long footing) instead of pressures.
    bool BearingLoad = false;
    // "Full Overburden Applicable": the whole soil above the base acts as
    // surcharge; else the overburden thickness entered for the footings (not
    // negative; a thickness above the embedment is taken as the embedment).
    bool FullOverburden = true;
    double OverburdenThickness = 0.0;
    double DepthStep = 1.0;
    double WidthStep = 0.5;
};

// One evaluated footing, in run order.
struct TFootingDesignRow {
    double Df = 0.0;
    double Ob = 0.0;            // overburden thickness used
    double B = 0.0;
    double L = 0.0;             // 20 B for a long footing
    double Area = 0.0;          // L B, or B per unit length for a long footing
    double AreaRatio = 1.0;     // full over effective area, k
    double Phi = 0.0;           // averaged soil parameters of the failure zone
    double Cohesion = 0.0;
    double UnitWeight = 0.0;
    double CapacityPressure = 0.0;   // q: capacity at the footing's factor of safety
    double UltimateCapacity = 0.0;   // q, or the prescribed pressure in pressure mode
    double GridValue = 0.0;          // UltimateCapacity (the pressure the footing may carry), or it A / u' as a load
    double ChartValue = 0.0;         // UltimateCapacity, or UltimateCapacity A / u' as a load
    double Settlement = 0.0;
    double TiltB = 0.0;
    double TiltL = 0.0;
    double FactorOfSafety = 0.0;
};

// The footings of one embedment depth (none when all were skipped).
struct TFootingDesignDepth {
    double Df = 0.0;
    std::vector<TFootingDesignRow> Rows;
};

struct TFootingDesignResult {
    // The footing inputs of the run, as it used them.
    TFootingShape Shape = TFootingShape::SquareFooting;
    double LBRatio = 1.0;
    double EccentricityB = 0.0;
    double EccentricityL = 0.0;
    double EnteredOverburden = 0.0;  // the thickness entered for footings without the full overburden
    bool BearingLoad = false;
    // The other inputs the rows were computed from, as the run took them
    // (the result file names them).
    double FactorOfSafety = 0.0;
    bool FactorOfSafetyOn = true;
    double SettlementLimit = 0.0;  // kNoSettlementLimit when the settlements are not limited
    bool PressureMode = false;
    double AllowedPressure = 0.0;
    double AllowedLoad = 0.0;
    double InclinationB = 0.0, InclinationL = 0.0;
    bool FullOverburden = true;
    std::vector<TFootingDesignDepth> Depths;  // in run order, from the deepest
    int RowCount = 0;
    // Smallest and largest plotted value (0 and 0 when no footing was evaluated).
    double MinY = 0.0;
    double MaxY = 0.0;
    double LargestLength = 0.0;  // Lmax
    // Footings were skipped because the load falls outside the middle half.
    bool Skipped = false;
    // The eccentricity rules out the widest footing as well: nothing was computed.
    bool AllSkipped = false;
    bool SettlementsReliable = true;
    // The compression indices of the profile held to their range or found
    // from a substitute datum, and the values of layers given only their
    // depths, one text each (model/EstimateNotices.h); the result file and
    // the settlement chart say them.
    std::vector<std::string> EstimateNotices;
    // The last trial footing handled (skipped ones included): its embedment,
    // width, length and the overburden thickness it used.
    double LastDepth = 0.0, LastWidth = 0.0, LastLength = 0.0, LastOverburden = 0.0;
    // In pressure mode, the prescribed pressure of the last footing evaluated
    // (set when one was).
    bool PressureEvaluated = false;
    double LastAllowedPressure = 0.0;
    // The unit system of the run's profile.
    uint8_t UnitSystem = 0;

    // The rows in run order.
    std::vector<const TFootingDesignRow*> Rows() const;
};

// The length of a footing of this width by its shape: B, B x LBRatio, 20 B.
double FootingLengthOfShape(TFootingShape Shape, double B, double LBRatio);

// The inputs that the Shallow Bearing Capacity page starts with in a unit
// system (0 US customary, 1 SI): square footings, embedment 5 to 3 ft by 1 ft
// or 1.6 to 1 m by 0.3 m, widths 3 to 6 ft by 0.5 ft or 1 to 2 m by 0.15 m,
// L/B 2, factor of safety 3 and a settlement limit of 1 in or 25 mm.
TFootingDesignInput DefaultFootingDesignInput(uint8_t Units);
// The settlement limit that stands for no limit.
constexpr double kNoSettlementLimit = 1.0e6;

// The number of trial footings (skipped ones included) that the ranges of the
// input give: embedments from MaxDepth down by DepthStep to MinDepth (not
// above the ground) and widths from MinWidth up by WidthStep to MaxWidth,
// both typed ends of each range included (model/DesignRange.h).
double TrialFootingCount(const TFootingDesignInput& Input);

// The design run. Raises EProgramError when an input is out of range, the
// profile cannot be analysed or the ranges give more than kMaxTrialFootings
// trial footings (the message names their number), when an engine or
// settlement evaluation fails or when the factor of safety that meets the
// settlement limit cannot be found. Writes nothing of the program state.
TFootingDesignResult RunFootingDesign(const TFootingDesignInput& Input);

// Keeps a run that went ahead in the program state: its inputs (the ranges
// MinFootingDepth, MaxFootingDepth, MinFootingWidth and MaxFootingWidth,
// FootingLBRatio, the load inclinations and eccentricities, FullOverburden,
// MaxAllowedSettlement, ShallowFoundationFS the entered factor, in pressure
// mode MaxAllowedLoad or MaxAllowedPressure), then of the run
// `SettlementsReliable`, `FootingDepth`, `FootingWidth`,
// `FootingLength` and `OverburdenThickness` of the last footing handled and,
// when one was evaluated in pressure mode, `MaxAllowedPressure` of the last.
void CommitFootingDesignRun(const TFootingDesignInput& Input, const TFootingDesignResult& Result);

// A column of the design grid as the page heads it after a run, and the
// result file with it: its heading and its unit.
struct TFootingColumn {
    std::string Heading;
    std::string Unit;
};

// The grid's seven columns in order: embedment, width, the capacity ("MAX
// PRESSURE", or "MAX LOAD" for loads), settlement, the slopes in B and L, and
// the factor of safety (without unit).
std::vector<TFootingColumn> FootingGridColumns(uint8_t Units, bool BearingLoad);

// The bytes of "tempFootingBC" for a run (Windows-1252, CR LF): the inputs
// the rows were computed from (shape, factor of safety, settlement limit,
// prescribed pressure or load, load inclinations and eccentricities,
// overburden), then the grid's columns with the overburden thickness and the
// footing length beside them, one heading and one unit for each column,
// then a line per footing and the notes of the run.
std::string FootingBearingCapacityFileText(const TFootingDesignResult& Result);
