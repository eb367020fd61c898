#pragma once
// The footing design run of the Shallow Bearing Capacity page: one
// TShallowFoundation and its settlement per trial embedment depth and width,
// with the factor of safety raised until a settlement limit is met, or the
// footing evaluated at a prescribed pressure or load.
//
// The page validates its inputs and passes them here; the run reads the soil
// profile (`Layers`), `UnitSystem` and `FullOverburden`, and leaves in the
// program state what the rest of the program reads afterwards:
// `ShallowFoundationFS` (the entered factor of safety), `SettlementsReliable`,
// `ResultRowCount`, `FootingLength` and `OverburdenThickness` of the last
// footing handled, and `MaxAllowedPressure` in load mode.
//
// Lengths in ft or m, pressures in psf or kPa, loads in lb or kN, settlements
// in in or mm, as `UnitSystem` says.
#include <string>
#include <vector>

#include "model/Globals.h"

// The prescribed pressure of the "MAX ALLOWED PRESSURE" mode (psf or kPa); in
// load mode the run derives it from MaxAllowedLoad for each footing.
extern double MaxAllowedPressure;
// The prescribed load of the same mode with "SHOW BEARING LOAD": lb or kN
// (entered in kips or kN); for a long footing a load per unit length.
extern double MaxAllowedLoad;

struct TFootingDesignInput {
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
    // Largest settlement; 1e6 stands for no limit.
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
    // The overburden thickness entered for footings without the full
    // overburden (not negative; a thickness above the embedment is taken as
    // the embedment).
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
    double GridValue = 0.0;          // q, or q A / u' as a load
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

    // The rows in run order.
    std::vector<const TFootingDesignRow*> Rows() const;
};

// The length of a footing of this width by its shape: B, B x LBRatio, 20 B.
double FootingLengthOfShape(TFootingShape Shape, double B, double LBRatio);

// The design run. Raises EProgramError when an engine or settlement
// evaluation fails or the factor of safety that meets the settlement limit
// cannot be found; the program state may then hold a partial run, and the
// caller keeps the results of the previous run.
TFootingDesignResult RunFootingDesign(const TFootingDesignInput& Input);

// The bytes of "tempFootingBC" for a run (Windows-1252, CR LF).
std::string FootingBearingCapacityFileText(const TFootingDesignResult& Result);
