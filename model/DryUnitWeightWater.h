#pragma once
// The water content a typed dry unit weight is raised by, for the unit-weight
// estimates and for the pages that say where a unit weight comes from.
#include "model/Globals.h"
#include "model/SoilProfile.h"

// Per cent: the layer's own when typed, else 15 for a layer above the water
// table and 20 for one that reaches below it.
double WaterContentWithDryUnitWeight(const TSoilProfile& Profile, const TLayer& Layer);
