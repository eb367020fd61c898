#pragma once
// The soil profile an analysis runs on. Each engine's input carries one, so a
// run reads its layers, water table, unit system and strength choices from its
// argument rather than from the program's globals; the page fills it with
// CurrentSoilProfile() when the user starts the run.
#include "model/Globals.h"
#include "model/SoilProfileRules.h"

#include <cstdint>
#include <vector>

struct TSoilProfile {
    // Layer n (1 .. LayerCount) is element n, as in `Layers`; element 0 holds
    // no layer.
    std::vector<TLayer> Layers;
    int LayerCount = 0;
    bool WaterTableDefined = false;
    double WaterTableDepth = 0;
    uint8_t UnitSystem = 0;  // 0 US customary, 1 SI
    // The Strength Parameters page's sources, and whether the strengths are
    // typed by hand (then the sources are "input data" for both kinds).
    uint8_t GranularStrengthSource = 0;
    uint8_t FinesStrengthSource = 0;
    bool ManualStrengthInput = false;

    // The sources in force: the chosen ones, or input data for both when the
    // strengths are typed by hand.
    TStrengthSources SourcesInForce() const;

    bool operator==(const TSoilProfile&) const = default;
};

// The program's profile as it stands: a copy of `Layers`, `LayerCount`, the
// water table, `UnitSystem` and the strength choices.
TSoilProfile CurrentSoilProfile();

// Raises EProgramError ("THE SOIL PROFILE CANNOT BE ANALYSED: ...") when the
// profile is one no analysis can run on (see SoilProfileProblem).
void RequireSoundSoilProfile(const TSoilProfile& Profile);
