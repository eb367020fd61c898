#include "model/SoilProfile.h"

// The same rule as the check of the program's own profile
// (RequireSoundSoilProfile()).
TStrengthSources TSoilProfile::SourcesInForce() const {
    if (ManualStrengthInput) return TStrengthSources{2, 4};
    return TStrengthSources{GranularStrengthSource, FinesStrengthSource};
}

TSoilProfile CurrentSoilProfile() {
    TSoilProfile p;
    p.Layers = Layers;
    p.LayerCount = LayerCount;
    p.WaterTableDefined = WaterTableDefined;
    p.WaterTableDepth = WaterTableDepth;
    p.UnitSystem = UnitSystem;
    p.GranularStrengthSource = GranularStrengthSource;
    p.FinesStrengthSource = FinesStrengthSource;
    p.ManualStrengthInput = ManualStrengthInput;
    return p;
}

void RequireSoundSoilProfile(const TSoilProfile& Profile) {
    RequireSoundSoilProfile(Profile.Layers, Profile.LayerCount, Profile.UnitSystem, Profile.SourcesInForce());
}
