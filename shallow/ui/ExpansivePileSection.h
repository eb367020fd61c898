#pragma once
// The pile of the Expansive Soil check as the program state holds it.
#include "shallow/ExpansiveDesignRun.h"

// The pile after the last axial design (PileWidth, PileTipWidth,
// PileTopDepth, the section, PilePlugRatio, PileModulus, PileType,
// PileMaterial, PileShape, SelectedHPPile and the typed-section flags).
TExpansivePileSection CurrentExpansivePileSection();
