#pragma once
// The physical ranges of the site data and the checks built on them, shared
// by the layer grid (typed values), the project document reader (stored
// values) and every analysis run (the profile it is handed).
//
// Each range is given once, in SI units, and scaled into US customary units
// by the exact factors of the unit conversion (model/GlobalsConversion.h),
// so a value inside its range stays inside it through a unit switch. Upper
// bounds are compared with a relative margin of 1e-9 for the last bits of a
// conversion.
//
// The checks are pure: they read their arguments only (no program state),
// except the two wrappers at the end that take the profile or the strength
// sources from the program. The Require... functions raise EProgramError with
// the text of the first problem found.
#include "model/Globals.h"

#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Ranges
// ---------------------------------------------------------------------------

// Depths below the ground surface: 0 .. 1000 m (3280.84 ft).
inline constexpr double MaxSiteDepthMetres = 1000.0;
// A typed dry unit weight: above 0, at most 30 kN/m^3 (191 pcf); a dry
// mineral soil reaches about 22 kN/m^3.
inline constexpr double MaxDryUnitWeightKNm3 = 30.0;
// The effective and total unit weights a run is handed (derived from the
// typed data): above 0, at most 50 kN/m^3 (318 pcf).
inline constexpr double MaxLayerUnitWeightKNm3 = 50.0;
// Cohesion: 0 .. 10 000 kPa (208 854 psf), beyond the hardest clays.
inline constexpr double MaxCohesionKPa = 10000.0;
// A typed friction angle: 0 .. 50 degrees (the strength page refuses more).
inline constexpr double MaxTypedFrictionAngle = 50.0;
// The friction angle a run is handed: 0 <= phi < 90 degrees.
inline constexpr double FrictionAngleLimit = 90.0;
// Overconsolidation ratio: 1 .. 100.
inline constexpr double MinOCR = 1.0;
inline constexpr double MaxOCR = 100.0;
// Compression and recompression indices: 0 .. 20 (peats reach about 10).
inline constexpr double MaxCompressionIndex = 20.0;
// An estimate of a compression or recompression index by the correlations,
// held to that range. The correlations are fitted to mineral soils and leave
// it at the ends of the ranges of their data: the void-ratio estimate grows
// with the 2.4th power of (1 + e0), so a dry unit weight near 0 or a water
// content of a wet peat gives a Cc of hundreds, and a liquid limit below 10
// or a plasticity index below 4.6 gives one below 0. Held to the range, the
// estimate is one the strength grid, the document and every analysis take.
double BoundedCompressionIndex(double Estimate);
// An undrained cohesion by the correlations (blow count, cone, plasticity or
// liquidity index), held to the cohesion range of the unit system: a blow
// count or a cone reading at the top of its range, or a plasticity index at
// the top of its range at the deepest site depth, gives tens of thousands of
// kPa, which no soil has.
double BoundedCohesion(double Estimate, uint8_t Units);
// Water content: 0 .. 2000 per cent (peats reach about 1500).
inline constexpr double MaxWaterContentPercent = 2000.0;
// Plasticity index and liquid limit: 0 .. 1000 per cent (bentonite about 700).
inline constexpr double MaxAtterbergLimitPercent = 1000.0;
// SPT blow count: 0 .. 1000 blows.
inline constexpr int32_t MaxSPTBlowCount = 1000;
// CPT tip and side resistance 0 .. 200 MPa; pore pressures -200 .. 200 MPa.
// A stored reading is in psf or kPa by the unit it was typed in (whatever
// the unit system), so a stored one is checked against the bound in psf.
inline constexpr double MaxConeReadingKPa = 200000.0;

// The ranges in a unit system (0 US customary, 1 SI; another value counts as
// US customary): ft or m, pcf or kN/m^3, psf or kPa.
double MaxSiteDepth(uint8_t Units);
double MaxDryUnitWeight(uint8_t Units);
double MaxLayerUnitWeight(uint8_t Units);
double MaxCohesion(uint8_t Units);
double MaxConeReading(uint8_t Units);

// Whether V is finite and within [Low, High] (High with the relative margin).
// A subnormal number (non-zero and smaller in size than 2.2e-308) is inside
// no range: no measurement is one, and its reciprocal is infinite.
bool WithinRange(double V, double Low, double High);
bool IsSubnormalNumber(double V);
// "<What> (1.5E-322) IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A MEASURED VALUE".
std::string SubnormalNumberText(const std::string& What, double V);

// A value refused by a bound and the bound, as a message shows them: with two
// decimals, or with as many more as make the two texts differ (trailing zeros
// past the second decimal dropped): 3280.84 against 3280.8398950 gives
// "3280.84" and "3280.8399", 0.99999 against 1 gives "0.99999" and "1.00".
struct TValueBesideBound {
    std::string Value, Bound;
};
TValueBesideBound ValueBesideBound(double V, double Bound);

// The strengths typed by hand in the strength grid, as a document stores
// them: cohesion 0 .. max, friction angle 0 .. 50 degrees, OCR 0 (none given)
// or 1 .. 100, Cc and Cr 0 .. 20. The grid, the document's save and read
// (StoredLayersProblems) judge a typed strength by this one rule.
enum class TTypedStrength : uint8_t { Cohesion, FrictionAngle, OCR, Cc, Cr };
// The largest value of the range in the unit system.
double TypedStrengthMaximum(TTypedStrength Which, uint8_t Units);
// "THE COHESION (208854.35) MUST BE BETWEEN 0.00 AND 208854.34 psf", the
// subnormal text for a subnormal number; empty when V is one of the range.
std::string TypedStrengthProblem(TTypedStrength Which, double V, uint8_t Units);

// ---------------------------------------------------------------------------
// Typed site data of the layer grid
// ---------------------------------------------------------------------------

// The text of a typed value outside its range: "THE END DEPTH MUST BE
// BETWEEN 0 AND 3280.84 ft." and the like; empty when V is inside.
// Depth: a start or end depth. DryUnitWeight: above 0 (0 or less is no dry
// unit weight; the grid blanks it without a message), at most the bound.
std::string DepthRangeProblem(const char* What, double V, uint8_t Units);
std::string DryUnitWeightRangeProblem(double V, uint8_t Units);
std::string WaterContentRangeProblem(double V);
std::string AtterbergLimitRangeProblem(const char* What, double V);
std::string SPTBlowCountRangeProblem(int32_t N);

// ---------------------------------------------------------------------------
// Stored layer data (a project document, a layer snapshot)
// ---------------------------------------------------------------------------

// Strengths typed by hand, as a document stores them: cohesion 0 .. max,
// friction angle 0 .. 50, OCR 0 (none given) or 1 .. 100, Cc and Cr 0 (none
// given) .. 20.
struct TStoredStrengths {
    double cohesion = 0, FrictionAngle = 0, OCR = 0, Cc = 0, Cr = 0;
};

// The first value of the stored layers that no page accepts, as a text
// naming the layer; empty when every value is one the pages accept. Layer k
// is Blocks[k - 1]; Strengths is empty or holds one entry per layer. Checked:
// the depths (0 .. max; a layer whose end depth is given, not 0, must end
// below its start), the dry unit weight, blow count, water content, PI, LL
// and CPT readings that carry their flag, the typed strengths, and the water
// table depth when one is defined.
std::string StoredLayersProblem(const std::vector<TLayer>& Blocks, const std::vector<TStoredStrengths>& Strengths,
                                bool TableDefined, double TableDepth, uint8_t Units);
// Every such value, in the same order, each named as above (the first is
// StoredLayersProblem's).
std::vector<std::string> StoredLayersProblems(const std::vector<TLayer>& Blocks,
                                              const std::vector<TStoredStrengths>& Strengths, bool TableDefined,
                                              double TableDepth, uint8_t Units);

// ---------------------------------------------------------------------------
// The profile an analysis runs on
// ---------------------------------------------------------------------------

// How the strengths of the profile were found: the sources of the Strength
// Parameters page (0 SPT, 1 CPT, 2 input data for the drained layers; 0 SPT,
// 1 CPT, 2 PI, 3 LI, 4 input data for the undrained ones).
struct TStrengthSources {
    uint8_t Granular = 0;
    uint8_t Fines = 0;
};

// The chosen source of a layer's strength has no data for it: an undrained
// layer under "Use SPT data" without a blow count, "Use CPT data" without a
// tip resistance (or one not above the total overburden, which leaves no
// cohesion), "Use PI data" without a PI or "Use LI data" without the water
// content, PI and LL; a drained layer under "Use CPT data" with neither a
// tip resistance nor a blow count. The text says which ("NO CPT DATA FOR THE
// UNDRAINED STRENGTH (Use CPT data)"); empty when the source has its data or
// the strengths are typed by hand.
std::string StrengthSourceGap(const TLayer& Layer, const TStrengthSources& Sources);

// The first problem of layers 1 .. Count of Profile that an analysis cannot
// run on, as a text naming the layer; empty for a sound profile:
//  - at least one layer, and Count within the table;
//  - depths finite, 0 <= start < end <= max, each layer starting where the
//    one above ends (within 1e-6 of the depth);
//  - effective and total unit weights above 0 and at most the bound;
//  - cohesion 0 .. max, friction angle 0 <= phi < 90;
//  - a layer with neither cohesion nor friction angle (no shear strength):
//    refused, naming the gap of its strength source when it has one;
//  - silt, clay and organic layers: OCR 1 .. 100; every layer: Cc, Cr 0 .. 20.
std::string SoilProfileProblem(const std::vector<TLayer>& Profile, int Count, uint8_t Units,
                               const TStrengthSources& Sources);

// The message of a refused profile: "THE SOIL PROFILE CANNOT BE ANALYSED: "
// followed by the problem.
inline constexpr const char* RefusedProfilePrefix = "THE SOIL PROFILE CANNOT BE ANALYSED: ";

// Raises EProgramError with RefusedProfilePrefix and the problem when
// SoilProfileProblem finds one.
void RequireSoundSoilProfile(const std::vector<TLayer>& Profile, int Count, uint8_t Units,
                             const TStrengthSources& Sources);

// The same for the program's profile (`Layers`, `LayerCount`, `UnitSystem`
// and the strength sources in force: GranularStrengthSource,
// FinesStrengthSource, ManualStrengthInput); the one-line check at the start
// of each analysis run.
void RequireSoundSoilProfile();
// The same for a profile handed in a run's own record, with the strength
// sources in force.
void RequireSoundSoilProfile(const std::vector<TLayer>& Profile, int Count, uint8_t Units);
