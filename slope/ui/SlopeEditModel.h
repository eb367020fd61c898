#pragma once
// The slope model of the program, as the mouse editor edits it.
#include "slope/SlopeEditing.h"

// The editor's record bound to the program's slope model (SlopeLines,
// SlopeLineCount, ..., model/GlobalsPages.h) and soil profile (Layers,
// LayerCount): every edit through it changes the program's model.
TSlopeEditModel& ProgramSlopeEditModel();
