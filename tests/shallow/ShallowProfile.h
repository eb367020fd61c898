#pragma once
// Soil profiles for the shallow-foundation tests, written straight into the
// global layer table with the unit weights stated by each test, so that every
// stress of a hand calculation is a plain sum of thickness times unit weight.
#include <initializer_list>

#include "model/Globals.h"
#include "model/GlobalsSoil.h"

struct TProfileLayer {
    TMaterial Material;
    double StartDepth;
    double EndDepth;
    double UnitWeight;  // effective unit weight, pcf or kN/m^3
};

// Resets the global state to its load-time values, selects the unit system
// and fills Layers 1..n with the given layers (total unit weight = effective
// unit weight; no optional data; drained granular layers, undrained fines).
inline void SetProfile(uint8_t unitSystem, std::initializer_list<TProfileLayer> layers) {
    SetGlobalsToLoadValues();
    UnitSystem = unitSystem;
    Layers.assign(layers.size() + 1, TLayer{});
    LayerCount = static_cast<int32_t>(layers.size());
    int i = 1;
    for (const TProfileLayer& p : layers) {
        TLayer& l = Layers[i++];
        l.bLayerDefined = true;
        l.MaterialType = p.Material;
        l.StartDepth = p.StartDepth;
        l.EndDepth = p.EndDepth;
        l.Length = p.EndDepth - p.StartDepth;
        l.AverageDepth = (p.StartDepth + p.EndDepth) / 2.0;
        l.UnitWeight = p.UnitWeight;
        l.TotalUnitWeight = p.UnitWeight;
        l.Drained = IsGranular(p.Material);
    }
    LayerGeometryDefined = true;
    FullOverburden = true;
    SettlementsReliable = true;
    ShallowFoundationFS = 3.0;
}
