#pragma once
// The ranges of the values a project document holds beyond the layer data
// (model/SoilProfileRules.h keeps those), each given once: its bounds in SI
// units, which bounds are excluded, the quantity that scales it into US
// customary units and the name its message gives. The page's edit, the
// document's encoding and reading, and the analysis input checks all call
// the functions below, so a value one of them takes is taken by all.
//
// Counts are bounded where a row is added (the editors of the slope page):
// the bound and its message live here as well.
#include <cstdint>
#include <string>

enum class TRangeQuantity : uint8_t { Plain, Length, UnitWeight, Pressure };

struct TInputRange {
    const char* What;  // "THE SPT FACTOR C_E"
    double Low, High;  // in SI units
    bool LowExcluded, HighExcluded;
    TRangeQuantity Quantity;
    const char* PlainUnit;  // for a plain value: "DEGREES", or "" for a pure number
};

// The bounds in a unit system (1 SI; any other value US customary), scaled
// by the exact factors of the unit conversion.
double RangeLow(const TInputRange& Range, uint8_t Units);
double RangeHigh(const TInputRange& Range, uint8_t Units);
// Finite and within the bounds (an included upper bound with the relative
// margin of 1e-9 of model/SoilProfileRules.h for the last bits of a unit
// conversion).
bool InRange(const TInputRange& Range, double V, uint8_t Units);
// "THE SPT FACTOR C_E (2.50) MUST BE GREATER THAN 0 AND AT MOST 2.00"; empty
// when V is inside.
std::string RangeProblem(const TInputRange& Range, double V, uint8_t Units);
// Raises EProgramError with RangeProblem when V is outside.
void RequireInRange(const TInputRange& Range, double V, uint8_t Units);

namespace input_range {
// The SPT correction factors of the SPT window: above 0, at most 2 (an energy
// ratio of 100 % gives C_E = 1.67; C_B, C_S and C_R stay below 1.3).
inline constexpr TInputRange SPTFactorCE{"THE SPT FACTOR C_E", 0.0, 2.0, true, false, TRangeQuantity::Plain, ""};
inline constexpr TInputRange SPTFactorCB{"THE SPT FACTOR C_B", 0.0, 2.0, true, false, TRangeQuantity::Plain, ""};
inline constexpr TInputRange SPTFactorCS{"THE SPT FACTOR C_S", 0.0, 2.0, true, false, TRangeQuantity::Plain, ""};
inline constexpr TInputRange SPTFactorCR{"THE SPT FACTOR C_R", 0.0, 2.0, true, false, TRangeQuantity::Plain, ""};
// The factor of safety of shallow foundations, as the footing design takes
// it: at least 1 (below 1 a footing is designed beyond its ultimate
// capacity; the page takes a typed value below 1 as 1 and says so).
inline constexpr TInputRange FactorOfSafety{"THE FACTOR OF SAFETY", 1.0, 100.0, false, false,
                                            TRangeQuantity::Plain, ""};
// The seismic loads of the slope model: peak ground accelerations 0 .. 5 g
// (the strongest motions recorded stay below it), the quasi-static share of
// the peak 0 .. 1, and the residual shares of the peak strength above 0 (a
// share of 0 leaves the soil no strength while it shakes) and at most 1.
inline constexpr TInputRange SeismicPGAh{"THE HORIZONTAL PEAK GROUND ACCELERATION", 0.0, 5.0, false, false,
                                         TRangeQuantity::Plain, "g"};
inline constexpr TInputRange SeismicPGAv{"THE VERTICAL PEAK GROUND ACCELERATION", 0.0, 5.0, false, false,
                                         TRangeQuantity::Plain, "g"};
inline constexpr TInputRange SeismicQuasiStaticRatio{"THE RATIO OF QUASISTATIC TO PGA ACCELERATION", 0.0, 1.0, false,
                                                     false, TRangeQuantity::Plain, ""};
inline constexpr TInputRange SeismicResidualFriction{"THE RESIDUAL STRENGTH (FRICTION COEFFICIENT) RATIO", 0.0, 1.0,
                                                     true, false, TRangeQuantity::Plain, ""};
inline constexpr TInputRange SeismicResidualCohesion{"THE RESIDUAL STRENGTH (COHESION) RATIO", 0.0, 1.0, true, false,
                                                     TRangeQuantity::Plain, ""};
// Coordinates of the slope model (points, phreatic points, loads): within
// 1e8 m (328 084 ft times 1000) of the origin, so survey coordinates (state-
// plane eastings in feet, UTM northings in metres) are ordinary input.
inline constexpr TInputRange SlopeCoordinate{"A COORDINATE OF THE SLOPE MODEL", -1e8, 1e8, false, false,
                                             TRangeQuantity::Length, ""};
// Intensities of a surface load, either sign: at most 10 000 kPa (208 854 psf).
inline constexpr TInputRange SurfaceLoadIntensity{"THE INTENSITY OF A SURFACE LOAD", -10000.0, 10000.0, false, false,
                                                  TRangeQuantity::Pressure, ""};
// The orientation angle of a surface load, in degrees as it is typed: one
// turn either way (the document stores it in radians).
inline constexpr TInputRange SurfaceLoadAngle{"THE ANGLE OF A SURFACE LOAD", -360.0, 360.0, false, false,
                                              TRangeQuantity::Plain, "DEGREES"};
// A fill of the slope model: unit weights 0 .. 50 kN/m^3 (0 is a fill not yet
// given; the search refuses it), cohesion 0 .. 10 000 kPa, friction angle
// 0 <= phi < 90 degrees.
inline constexpr TInputRange FillUnitWeight{"THE UNIT WEIGHT OF A FILL", 0.0, 50.0, false, false,
                                            TRangeQuantity::UnitWeight, ""};
inline constexpr TInputRange FillSaturatedUnitWeight{"THE SATURATED UNIT WEIGHT OF A FILL", 0.0, 50.0, false, false,
                                                     TRangeQuantity::UnitWeight, ""};
inline constexpr TInputRange FillCohesion{"THE COHESION OF A FILL", 0.0, 10000.0, false, false,
                                          TRangeQuantity::Pressure, ""};
inline constexpr TInputRange FillFrictionAngle{"THE FRICTION ANGLE OF A FILL", 0.0, 90.0, false, true,
                                               TRangeQuantity::Plain, "DEGREES"};
}  // namespace input_range

// The range of embedded lengths of the axial pile design (ft or m): the
// shortest at most the longest (equal, one length is designed). The text of
// the problem, naming both lengths ("THE MINIMUM DEPTH OF EMBEDMENT (25.00
// ft.) MUST NOT EXCEED THE MAXIMUM DEPTH OF EMBEDMENT (10.00 ft.)"), empty
// when they are in order. The design's input check asks it, and every run of
// the design (the page's, the lateral run's and the group window's) goes
// through that check.
std::string PileEmbedmentRangeProblem(double MinDepth, double MaxDepth, uint8_t Units);

// The least distance in X between two phreatic points (length units of the
// model): the curve through them needs them apart, in increasing X.
inline constexpr double LeastPhreaticSpacing = 1e-6;

// The most a slope model holds: slope lines (in fill mode one per fill),
// points of one slope line, phreatic points and surface loads. A circle
// search walks every point and load for every slice, so the counts bound the
// work of each search. The editors refuse the row beyond them with
// SlopeCountMessage; the document refuses a section beyond them.
inline constexpr int32_t MaxSlopeLines = 100;
inline constexpr int32_t MaxSlopeLinePoints = 1000;
inline constexpr int32_t MaxPhreaticPoints = 1000;
inline constexpr int32_t MaxSurfaceLoads = 100;
enum class TSlopeCount { scLines, scLinePoints, scPhreaticPoints, scSurfaceLoads };
int32_t SlopeCountBound(TSlopeCount Count);
// "A SLOPE MODEL HOLDS AT MOST 100 SURFACE LOADS" and the like.
std::string SlopeCountMessage(TSlopeCount Count);
// Raises SlopeCountMessage when a model holding Held rows of Count cannot
// take one more.
void RequireRoomForOneMore(TSlopeCount Count, int Held);

// The place of layer K (1-based) in the profile: layer 1 starts at the
// ground surface (0), a deeper one where the layer above it ends when that
// end is given (AboveEnd not 0; within 1e-6 of the depth). The text of the
// problem ("THE START DEPTH (5.00) MUST BE 0: ..." / "IT MUST START WHERE
// LAYER 1 ENDS (10.00 ft.)"), empty when Start is in its place. The layer
// grid and the stored layers (StoredLayersProblem of
// model/SoilProfileRules.h) hold layer 1 to it; a deeper layer that does not
// meet the one above is a profile not complete yet, which the grid shows, a
// document keeps, and every analysis refuses (SoilProfileProblem).
std::string LayerStartProblem(int K, double Start, double AboveEnd, uint8_t Units);
