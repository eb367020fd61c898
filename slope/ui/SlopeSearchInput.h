#pragma once
// The input of the critical-circle search taken from the program's slope
// model and soil profile, as the Slope Stability page starts a search.
#include "slope/CriticalCircleSearch.h"

// SlopeLines, SlopeLineCount, CurrentSlopeLine, SlopeIsFill,
// FillSlopeOnLeft, Fills, PhreaticPoints, SlopeSurfaceLoads, the soil
// profile (CurrentSoilProfile), the seismic inputs, SlopeStabilityMethod and
// the drawing limits. Refined and the minimum depth come from the page's
// controls. Raises EProgramError for a counted slope line that does not exist.
TSlopeSearchInput SlopeSearchInputOfGlobals(bool Refined, bool MinDepthGiven, double MinDepth);
