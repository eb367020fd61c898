#pragma once
// The values of the layer table that follow from the depths: each layer's
// thickness and whether the layers make a complete profile. Pure: it works on
// the layers it is handed and reads no program state.
#include "model/Globals.h"

#include <cstdint>
#include <string>
#include <vector>

// What the depths of a profile give.
struct TProfileThicknesses {
    // Layers looked at: min(Count, Profile.size() - 1).
    int LayerCount = 0;
    // Empty when the profile is complete, else its first problem, e.g.
    // "LAYER 2: PLEASE PROVIDE ITS END DEPTH".
    std::string Problem;
    // The first problem is an end depth not given yet (a prompt, no fault).
    bool OnlyMissing = false;
    // "PROFILE COMPLETE: 2 LAYERS FROM 0.00 TO 7.50 m" or
    // "PROFILE NOT COMPLETE: " with the problem.
    std::string Status;
    bool Complete() const { return Problem.empty(); }
};

// Sets the thickness (Length) of layers 1 .. min(Count, Profile.size() - 1)
// from their depths (0 where the difference is not finite) and judges the
// profile: complete when every layer has a positive thickness and each starts
// where the one above ends. The texts name lengths in the unit system `Units`.
TProfileThicknesses RecomputeLayerThicknesses(std::vector<TLayer>& Profile, int Count, uint8_t Units);
