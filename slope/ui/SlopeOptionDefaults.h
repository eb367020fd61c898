#pragma once
// The options of the Slope Stability page that a new project (Clear Data)
// puts back as the page starts.
class TSlopePage;

// The search's method and refinement, the load chooser with the load being
// entered, and the seismic inputs with their stored values.
void WriteSlopeOptionDefaults(TSlopePage& Page);
