#pragma once
// The unit weight of water of a slope section.
#include <cstdint>

// 62.4 pcf or 9.81 kN/m^3 (WaterUnitWeight): the ponded water on the ground
// (TSpline::SurfacePressure and its samples), the pore pressure at a slice
// base and the ponded load on a slice all use it, as the layers' saturated
// unit weights do, so that a submerged slice carries its buoyant weight and
// nothing less.
double SlopeWaterUnitWeight(uint8_t UnitSystem);
