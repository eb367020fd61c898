#include "model/StrengthRefresh.h"

#include "model/ScopedValue.h"

TStrengthChoices StrengthChoicesOf(const TSoilProfile& Profile, bool SPTUnitWeights, uint8_t GranularLevel,
                                   uint8_t FinesLevel) {
    const TStrengthSources inForce = Profile.SourcesInForce();
    TStrengthChoices c;
    c.SPTUnitWeights = SPTUnitWeights;
    c.GranularByInput = inForce.Granular == 2;
    c.FinesByInput = inForce.Fines == 4;
    c.GranularConservatism = GranularLevel;
    c.FinesConservatism = FinesLevel;
    c.GranularSource = Profile.GranularStrengthSource;
    c.FinesSource = Profile.FinesStrengthSource;
    c.ManualStrengthInput = Profile.ManualStrengthInput;
    return c;
}

TStrengthRefresh RefreshStrengthParameters(const TSoilProfile& Profile, const TStrengthChoices& Choices) {
    // The layer rules work on the program's profile: the record's profile
    // stands in for it while they run, and the program's comes back however
    // the refresh ends.
    TScopedValue layers(Layers, Profile.Layers);
    TScopedValue count(LayerCount, Profile.LayerCount);
    TScopedValue waterDefined(WaterTableDefined, Profile.WaterTableDefined);
    TScopedValue waterDepth(WaterTableDepth, Profile.WaterTableDepth);
    TScopedValue units(UnitSystem, Profile.UnitSystem);
    TStrengthRefresh r;
    r.Weights = ComputeLayerWeightsAndBlowCounts(Choices.SPTUnitWeights);
    r.Strengths = ComputeLayerStrengthParameters(Choices);
    r.Layers = Layers;
    return r;
}
