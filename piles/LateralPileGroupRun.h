#pragma once
// The lateral capacity of a pile group: for every pile length, the common top
// deflection of the rigid cap at which the piles of all rows together resist
// the group's horizontal load.
//
// The rows that the load meets one after the other carry less the further
// back they stand: each row's ultimate soil resistance is scaled by a
// p-multiplier of its position and of the spacing of the rows in pile widths
// (RowPMultipliers3D and RowPMultipliers5D; their first three rows, 0.8, 0.4,
// 0.3 at 3 widths and 1.0, 0.85, 0.7 at 5 widths, are the p-multipliers of
// AASHTO LRFD bridge design code, Table 10.7.2.4-1).
// Every pile is solved with its top held at the trial deflection; the trial
// is doubled from 0.1 (ft or m) until the group resistance exceeds the load,
// then the bracket is closed by regula falsi with the Illinois step until the
// resistance meets the load within 1e-4 of it. Rows of one multiplier (from
// the fourth row on) are solved once; the engine's row solver keeps one pile
// per multiplier and starts each solution of a length from the last one.
//
// The run reads the soil profile and the unit system from its input's Profile
// and nothing of the program state; the pile rows are solved through a row
// solver, by default the lateral pile engine. CommitLateralPileGroup writes
// what the program keeps of a run.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/SoilProfile.h"
#include "piles/TransversePileCapacity.h"

// Steps of the root finder for the balancing deflection.
inline constexpr int MaxGroupDeflectionSteps = 200;

// The multipliers of RowsAlongLoad rows (the leading row first) at the spacing ratio s/D.
std::vector<double> GroupPMultipliers(int RowsAlongLoad, double SpacingRatio);

// The top shear (lb or kN) of one pile of the row with multiplier Pf whose top
// is held at Deflection, for a pile of the given length; nullopt when the pile
// does not settle.
using TGroupRowSolver = std::function<std::optional<double>(double Length, double Pf, double Deflection)>;

struct TLateralPileGroupInput {
    std::vector<double> Lengths;  // the axial group's lengths, the longest first
    int Rows = 3;
    int Columns = 3;
    double SpacingX = 0.0;  // ft or m
    double SpacingY = 0.0;
    double PileWidth = 1.0;
    double VerticalLoad = 0.0;    // lb or kN, shared by all piles
    double HorizontalLoad = 0.0;  // lb or kN
    TTransverseDirection Orientation = TTransverseDirection::X;
    bool TopRotationFixed = false;
    // The pile for the default row solver.
    TPileMaterial Material = TPileMaterial::Steel;
    TTransversePileSection Section;
    double MaterialStrength = 0.0;  // of the pile's material, psf or kPa
    double Modulus = 0.0;           // psf or kPa
    double PileTopDepth = 0.0;
    int ElementCount = 600;
    // For the result file only.
    TPileType PileType = TPileType::Driven;
    std::string HPSectionName;
    bool UsesEccentricity = true;
    double EccentricityX = 0.0;  // ft or m
    double EccentricityY = 0.0;
    double MomentX = 0.0;  // kip-ft or kNm
    double MomentY = 0.0;
    TSoilProfile Profile;  // the layers, the water table and the unit system of the run

    bool operator==(const TLateralPileGroupInput&) const = default;
};

struct TLateralPileGroupLength {
    double Length = 0.0;
    double Deflection = 0.0;  // the common top deflection, ft or m
};

struct TLateralPileGroupResult {
    int RowsAlongLoad = 0;
    int PilesPerRow = 0;
    double SpacingRatio = 0.0;
    double PileTopNLoad = 0.0;  // axial load of one pile, lb or kN
    std::vector<double> Multipliers;
    std::vector<TLateralPileGroupLength> Lengths;  // the solved lengths, in order, up to the first failure
    std::string Message;        // why the run stopped early; empty when every length was solved
    bool FailedAtFirst = false;  // the first length could not be solved
    bool Done() const { return !Lengths.empty(); }
};

// Checks the loads; refuses with the program's error.
void CheckLateralPileGroupInput(const TLateralPileGroupInput& In);

// The group run; Solver replaces the lateral pile engine (tests).
TLateralPileGroupResult RunLateralPileGroup(const TLateralPileGroupInput& In, const TGroupRowSolver& Solver = {});

// The engine's row solver for the input's pile (it keeps its piles between calls).
TGroupRowSolver EngineGroupRowSolver(const TLateralPileGroupInput& In);

// Copies a run into the program state: `PileTopNLoad` (one pile's axial load),
// `GroupLateralFailed` and `GroupTopDeflections` (the deflections of the
// solved lengths).
void CommitLateralPileGroup(const TLateralPileGroupResult& Result);

// The nodes of one pile of a row at the common deflection (entries 1..NE + 1).
// The names of the first four rows along the load, as the diagrams' legend
// shows them; the group's result file heads each row's columns with them.
inline constexpr std::array<const char*, 4> kLateralGroupRowTitles{"Front Row", "Second Row", "Third Row",
                                                                   "Fourth Row"};

struct TLateralGroupRowNodes {
    int Row = 0;  // 0 the leading row
    double Multiplier = 1.0;
    DArray Depth, Bp, Ix, Kr, Defl, Vp, Mp, pr;
};

// The first four rows of one solved length again at its deflection; rows that
// do not settle are left out.
struct TLateralPileGroupEvaluation {
    double Length = 0.0;
    double Deflection = 0.0;
    std::vector<TLateralGroupRowNodes> Rows;
};

// Rows shown by the evaluation and written to its file.
inline constexpr int GroupRowsShown = 4;

// Index into the solved lengths of the result; a length that was not solved is refused.
TLateralPileGroupEvaluation EvaluateLateralPileGroup(const TLateralPileGroupInput& In,
                                                     const TLateralPileGroupResult& Result, std::size_t Index);

// The text of the lateral group's result file, CRLF line ends.
std::string LateralPileGroupFileText(const TLateralPileGroupInput& In, const TLateralPileGroupEvaluation& E);
