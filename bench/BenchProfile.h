#pragma once
// The soil profiles the benchmarks run on, written straight into the global
// layer table. The pile benchmarks share a profile of sand (0 to 1.8 m) over
// clay (to 4.8 m) over sand (to 15 m) with the water table at 3 m, in the
// clay; the wall benchmarks stand on one deep sand layer.
#include <cstdint>

#include "model/Globals.h"

namespace benchprofile {

inline constexpr double kFeetPerMetre = 3.2808398950131235;
inline constexpr double kPcfPerKNm3 = 6.366;
inline constexpr double kPsfPerKPa = 20.885434273034566;

// Selects the unit system and lays out the three layers and the water table
// of the pile profile (depths only; the soil of each layer is left to the
// caller).
inline void SetSandClaySandGeometry(uint8_t units) {
    const double f = units == 1 ? 1.0 : kFeetPerMetre;
    UnitSystem = units;
    Layers.assign(4, TLayer{});
    LayerCount = 3;
    WaterTableDefined = true;
    WaterTableDepth = 3.0 * f;
    const double depths[4] = {0.0, 1.8 * f, 4.8 * f, 15.0 * f};
    for (int i = 1; i <= 3; ++i) {
        TLayer& l = Layers[i];
        l.bLayerDefined = true;
        l.StartDepth = depths[i - 1];
        l.EndDepth = depths[i];
        l.Length = l.EndDepth - l.StartDepth;
        l.AverageDepth = (l.StartDepth + l.EndDepth) / 2.0;
    }
}

// The program state at its load-time values and the pile profile with the
// soil of the axial and helical pile benchmarks: sand 19 kN/m^3, 33 degrees;
// normally consolidated clay 18 kN/m^3 (8.19 below the water), su 60 kPa;
// sand 20 kN/m^3 (10.19 effective), 36 degrees.
inline void SetSandClaySandProfile(uint8_t units) {
    SetGlobalsToLoadValues();
    const bool si = units == 1;
    const double w = si ? 1.0 : kPcfPerKNm3;
    const double p = si ? 1.0 : kPsfPerKPa;
    SetSandClaySandGeometry(units);
    for (int i = 1; i <= 3; ++i) Layers[i].OCR = 1.0;
    Layers[1].MaterialType = TMaterial::Sand;
    Layers[1].Drained = true;
    Layers[1].UnitWeight = Layers[1].TotalUnitWeight = 19.0 * w;
    Layers[1].FrictionAngle = 33.0;
    Layers[2].MaterialType = TMaterial::Clay;
    Layers[2].Drained = false;
    Layers[2].UnitWeight = 18.0 * w * 0.4 + 8.19 * w * 0.6;
    Layers[2].TotalUnitWeight = 18.0 * w;
    Layers[2].cohesion = 60.0 * p;
    Layers[3].MaterialType = TMaterial::Sand;
    Layers[3].Drained = true;
    Layers[3].UnitWeight = 10.19 * w;
    Layers[3].TotalUnitWeight = 20.0 * w;
    Layers[3].FrictionAngle = 36.0;
}

}  // namespace benchprofile
