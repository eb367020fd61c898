#pragma once
// The axial capacity of a pile group for every pile length of a single-pile
// axial design.
//
// The group's side resistance is n times the single-pile side resistance
// times an efficiency that passes from single-pile failure to failure of the
// block of soil enclosing the group (an equivalent pier), governed by the
// transition coefficient k:
//     eta = (1 / (1 + (n Qs1 / Qb)^k))^(1/k), at most 1.
// An eccentric vertical load, given as eccentricities or as moments at the
// cap, lowers the group capacity to what brings the most loaded pile to its
// own capacity. The group load-settlement curve is n times the curve of one
// pile whose side shear carries the group efficiency.
//
// Forces of the results are in kips or kN, as the single-pile grid shows
// them; curves in lb or kN against ft or m. The run reads the soil profile
// it is given (and the single pile's section and H-pile table) and writes
// nothing of the program state; CommitAxialPileGroup copies a result into
// the program state.
#include <array>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/PileGroup.h"

enum class TGroupMomentType : uint8_t { ConstantEccentricity = 0, ConstantMoment = 1 };

// Passes of the constant-moment iteration before the run gives up.
inline constexpr int MaxGroupMomentPasses = 200;

struct TAxialPileGroupInput {
    int Rows = 3;
    int Columns = 3;
    double SpacingX = 0.0;  // ft or m
    double SpacingY = 0.0;
    bool TopFixed = false;
    double VerticalLoad = 0.0;    // lb or kN
    double HorizontalLoad = 0.0;  // lb or kN
    TTransverseDirection LoadOrientation = TTransverseDirection::X;
    double TransitionCoefficient = 2.0;
    TGroupMomentType MomentType = TGroupMomentType::ConstantEccentricity;
    double EccentricityX = 0.0;  // ft or m
    double EccentricityY = 0.0;
    double MomentX = 0.0;  // about the X axis, kip-ft or kNm
    double MomentY = 0.0;  // about the Y axis

    bool operator==(const TAxialPileGroupInput&) const = default;
};

struct TAxialPileGroupLength {
    double Length = 0.0;
    double Efficiency = 1.0;
    double BlockSide = 0.0;  // ultimate side resistance of the pier, kips or kN
    double TipResistance = 0.0;   // ultimate group tip resistance, kips or kN
    double SideResistance = 0.0;  // ultimate group side resistance, kips or kN
    double AllowedLoad = 0.0;     // kips or kN
};

struct TAxialPileGroupResult {
    int PileCount = 0;
    double BlockWidthX = 0.0;  // Bx, ft or m
    double BlockWidthY = 0.0;  // By
    double HalfExtentX = 0.0;  // distance of the outer columns from the centroid
    double HalfExtentY = 0.0;
    double InertiaX = 0.0;  // group section, ft^4 or m^4
    double InertiaY = 0.0;
    double PolarInertia = 0.0;
    double TotalPileArea = 0.0;  // ft^2 or m^2
    double PileSectionArea = 0.0;
    double TipFS = 3.0;
    double SideFS = 2.0;
    std::vector<TAxialPileGroupLength> Lengths;  // the longest first, as the single-pile run
    TSoilProfile Profile;  // the soil the group was computed in, and the unit system of its texts
    TAxialPileGroupInput Input;  // the group the run computed
};

// The block pier and its efficiency for given single-pile and block side resistances (same units).
double PileGroupEfficiency(int PileCount, double SingleSide, double BlockSide, double TransitionCoefficient);

// The divisor D of an eccentric load: 1/n + |eY| yMax A / Ix + |eX| xMax A / Iy; a term
// whose half-extent is 0 adds nothing.
double EccentricLoadDivisor(int PileCount, double EccentricityX, double EccentricityY, double HalfExtentX,
                            double HalfExtentY, double Area, double InertiaX, double InertiaY);

// Checks the loads and the coefficient; refuses with the program's error,
// naming the units of the unit system Units (0 US customary, 1 SI).
void CheckAxialPileGroupInput(const TAxialPileGroupInput& In, uint8_t Units);

// The group capacities over the lengths of a finished single-pile run, in the
// soil profile Profile.
TAxialPileGroupResult RunAxialPileGroup(const TAxialPileDesignResult& Single, const TAxialPileGroupInput& In,
                                        const TSoilProfile& Profile);

// Copies a run into the program state: GroupAllowableLoads, the allowed load
// of each length.
void CommitAxialPileGroup(const TAxialPileGroupResult& Result);

// The group load-settlement curve of one length (index into the results), in
// the soil profile of the group run: Loads lb or kN, Settlements ft or m, LoadSettlementPoints + 1 points from 0.
struct TGroupLoadSettlement {
    DArray Loads;
    DArray Settlements;
};
TGroupLoadSettlement AxialPileGroupLoadSettlement(const TAxialPileDesignResult& Single,
                                                  const TAxialPileGroupResult& Group, std::size_t Index);

// The headings of the group's capacity grid, which its result file repeats,
// and the unit of each column (ft. or m, kips or kN three times, none for
// the efficiency).
inline constexpr std::array<const char*, 5> kAxialPileGroupGridHeadings{
    "PILE LENGTH", "ULT. TIP RESIST.", "ULT. SIDE RESIST.", "ALL. LOAD", "EFFICIENCY"};
std::array<std::string, 5> AxialPileGroupGridUnits(uint8_t Units);

// The inputs a group file begins with: those of the single pile
// (WriteAxialPileInputs), then the group's rows, columns and spacings, the
// pile tops, the vertical load with its eccentricities or moments and the
// transition coefficient.
void WriteAxialPileGroupInputs(TResultText& Text, const TAxialPileDesignInput& Pile, const TAxialPileGroupInput& In,
                               uint8_t Units);

// The text of the group capacity file, CRLF line ends: the inputs, then the
// grid's headings, one unit for each column and a row per length.
std::string AxialPileGroupFileText(const TAxialPileDesignResult& Single, const TAxialPileGroupResult& Group);

// The curves of every group length, the longest first.
std::vector<TGroupLoadSettlement> AxialPileGroupLoadSettlements(const TAxialPileDesignResult& Single,
                                                                const TAxialPileGroupResult& Group);

// The text of the group load-settlement file: per length its length, the
// settlement (in. or mm) and the group load (kips or kN) of every point. The
// curves must match the group's lengths.
std::string AxialPileGroupLoadSettlementFileText(const TAxialPileDesignResult& Single,
                                                 const TAxialPileGroupResult& Group,
                                                 const std::vector<TGroupLoadSettlement>& Curves);
