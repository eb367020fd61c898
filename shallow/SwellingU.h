#pragma once
// Swelling of fine-grained soil in the active zone, the layer of soil from
// the ground surface down to `ActiveDepth` whose water content varies with
// the seasons. Four routines on the global layer table:
//  - SwellingPressure: the mean swelling pressure of the active zone below a
//    depth, from the liquid limit, water content and dry unit weight of the
//    layers (a regression on the dry density ratio in g/cm^3);
//  - PercentSwell: the swell of the soil at a depth whose vertical stress
//    ends at a final value, in per cent of its thickness;
//  - SpreadLoadStress: the stress increase under a rectangular footing, the
//    load spread at two vertical to one horizontal on every side;
//  - FoundationHeave: the heave of a footing, summed over 50 slices from its
//    base to the bottom of the active zone.
//
// Read from the program state: `ActiveDepth` (the routines without an
// explicit active depth), `UnitSystem`, `Layers` and `LayerCount` (LiquidLimit,
// LLAvailable, WaterContent, WaterContentAvailable, DryUnitWeight and the
// unit weights through EffectiveStressAtDepth). Nothing is written.
//
// Depths and widths in ft or m, pressures and stresses in psf or kPa, swell
// in per cent, heave in ft or m.
//
// A value outside the range of the correlation (a swelling pressure that
// overflows), a negative final stress and a load spread over no area raise
// EProgramError; no infinity or NaN is returned.
#include <cstdint>

// The correlation of SwellingPressure that this program uses.
inline constexpr uint8_t SwellingPressureByLiquidLimit = 0;
// Points of the active zone that SwellingPressure averages.
inline constexpr int SwellingPressurePoints = 10;
// Slices of FoundationHeave.
inline constexpr int HeaveSliceCount = 50;

// Mean swelling pressure (psf or kPa) of the active zone from Depth down to
// ActiveDepth: 0 when Depth lies below it. Method 0 is the only correlation;
// another method raises EProgramError.
double SwellingPressure(uint8_t Method, double Depth);
// Swell (per cent) of the layer at Depth when its stress ends at FinalStress,
// under the swelling pressure SwellPressure: 0 for a layer without a liquid
// limit, negative when the final stress exceeds the swelling pressure, 0 when
// there is no swelling pressure. FoundationDepth takes no part.
double PercentSwell(double FinalStress, double SwellPressure, double Depth, double FoundationDepth);
// Stress increase (psf or kPa) at Depth under a Width x Length footing at
// FoundationDepth loaded with Pressure.
double SpreadLoadStress(double Width, double Length, double Pressure, double Depth, double FoundationDepth);
// Heave (ft or m) of a Width x Length footing at FoundationDepth under
// Pressure: 0 when the footing is at or below ActiveDepth.
double FoundationHeave(double Width, double Length, double FoundationDepth, double Pressure);

// The same two with the active depth given instead of read from `ActiveDepth`.
double SwellingPressureOfZone(double Depth, double ZoneDepth);
double FoundationHeaveOfZone(double Width, double Length, double FoundationDepth, double Pressure,
                             double ZoneDepth);
