#pragma once
// Swelling of fine-grained soil in the active zone, the layer of soil from
// the ground surface down to a depth (the page's `ActiveDepth`) whose water
// content varies with the seasons. Four routines on a soil profile:
//  - SwellingPressure: the mean swelling pressure of the active zone below a
//    depth, from the liquid limit, water content and dry unit weight of the
//    layers: log10 ps = 0.0208 LL + 0.665 gd - 0.0269 w - 2.132 (ps in
//    kg/cm^2, gd the dry density in g/cm^3), the regression of Komornik and
//    David (1969);
//  - PercentSwell: the swell of the soil at a depth whose vertical stress
//    ends at a final value, in per cent of its thickness: 2.25 (0.131 LL +
//    2.27 - 0.27 w) (1 - sqrt(s'f / ps)), a free swell from the liquid limit
//    and water content reduced by the square root of the stress ratio;
//  - SpreadLoadStress: the stress increase under a rectangular footing, the
//    load spread at two vertical to one horizontal on every side;
//  - FoundationHeaveOfZone: the heave of a footing, summed over 50 slices from its
//    base to the bottom of the active zone.
//
// The routines read the profile they are given (LiquidLimit, LLAvailable,
// WaterContent, WaterContentAvailable, DryUnitWeight, the unit system; the
// unit weights through EffectiveStressAtDepth) and the depth of the active
// zone passed to them. Nothing is written.
//
// Depths and widths in ft or m, pressures and stresses in psf or kPa, swell
// in per cent, heave in ft or m.
//
// A value outside the range of the correlation (a swelling pressure that
// overflows), a negative final stress and a load spread over no area raise
// EProgramError; no infinity or NaN is returned.
#include <cstdint>

#include "model/SoilProfile.h"

// The correlation of SwellingPressure that this program uses.
inline constexpr uint8_t SwellingPressureByLiquidLimit = 0;
// Points of the active zone that SwellingPressure averages.
inline constexpr int SwellingPressurePoints = 10;
// Slices of FoundationHeave.
inline constexpr int HeaveSliceCount = 50;

// Mean swelling pressure (psf or kPa) of the active zone from Depth down to
// ZoneDepth: 0 when Depth lies below it.
double SwellingPressureOfZone(const TSoilProfile& Profile, double Depth, double ZoneDepth);
// The same by a named correlation: method 0 is the only one; another method
// raises EProgramError.
double SwellingPressure(const TSoilProfile& Profile, uint8_t Method, double Depth, double ZoneDepth);
// Swell (per cent) of the layer at Depth when its stress ends at FinalStress,
// under the swelling pressure SwellPressure: 0 for a layer without a liquid
// limit, negative when the final stress exceeds the swelling pressure, 0 when
// there is no swelling pressure.
double PercentSwell(const TSoilProfile& Profile, double FinalStress, double SwellPressure, double Depth);
// Stress increase (psf or kPa) at Depth under a Width x Length footing at
// FoundationDepth loaded with Pressure.
double SpreadLoadStress(double Width, double Length, double Pressure, double Depth, double FoundationDepth);
// Heave (ft or m) of a Width x Length footing at FoundationDepth under
// Pressure: 0 when the footing is at or below ZoneDepth.
double FoundationHeaveOfZone(const TSoilProfile& Profile, double Width, double Length, double FoundationDepth,
                             double Pressure, double ZoneDepth);
