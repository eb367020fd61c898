#pragma once
// Soil profiles for the shallow-foundation tests, written straight into the
// global layer table with the unit weights stated by each test, so that every
// stress of a hand calculation is a plain sum of thickness times unit weight.
#include <initializer_list>

#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "tests/common/TestProfile.h"

using TProfileLayer = TTestLayerRow;

// Resets the global state to its load-time values, selects the unit system
// and fills Layers 1..n with the given layers (total unit weight = effective
// unit weight; no optional data; drained granular layers, undrained fines).
inline void SetProfile(uint8_t unitSystem, std::initializer_list<TProfileLayer> layers) {
    SetTestLayers(unitSystem, layers,
                  [](TLayer& l, const TProfileLayer& p) { l.Drained = IsGranular(p.Material); });
    FullOverburden = true;
    SettlementsReliable = true;
    ShallowFoundationFS = 3.0;
}
