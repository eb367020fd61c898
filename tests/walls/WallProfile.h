#pragma once
// Soil profiles of the wall tests: one layer of dry sand, or sand over clay.
#include "model/Globals.h"

namespace walltest {

// One sand layer 0..Depth with the given unit weight and friction angle, no
// water table; the page state at its load-time values.
inline void SetSandProfile(uint8_t units, double unitWeight, double phi, double depth) {
    SetGlobalsToLoadValues();
    UnitSystem = units;
    Layers.assign(2, TLayer{});
    LayerCount = 1;
    TLayer& l = Layers[1];
    l.bLayerDefined = true;
    l.StartDepth = 0.0;
    l.EndDepth = depth;
    l.Length = depth;
    l.AverageDepth = depth / 2.0;
    l.MaterialType = TMaterial::Sand;
    l.Drained = true;
    l.UnitWeight = l.TotalUnitWeight = unitWeight;
    l.FrictionAngle = phi;
    l.ClayDrainedFrictionAngle = phi;
    l.SPTDataAvailable = true;
    l.SPTN_60 = 20;
    l.SPTN1_60 = 20;
    LayerGeometryDefined = true;
}

// Medium dense sand, 120 pcf and 32 degrees, 100 ft deep.
inline void SetDefaultSandUS() { SetSandProfile(0, 120.0, 32.0, 100.0); }
// The same sand in SI: 18.85 kN/m^3 (120 pcf), 30 m deep.
inline void SetDefaultSandSI() { SetSandProfile(1, 18.85, 32.0, 30.0); }

// PZ27: Ix 184.2 in^4/ft, Sx 30.2 in^3/ft.
inline TSheetPile PZ27() {
    TSheetPile p;
    p.USAName = "PZ27";
    p.Ix = 184.2;
    p.Sx = 30.2;
    return p;
}

}  // namespace walltest
