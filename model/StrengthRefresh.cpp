#include "model/StrengthRefresh.h"

#include <utility>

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
    c.SPTCorrection = ProgramSPTCorrection();
    c.ConeAreaRatio = ConeAreaRatio;
    return c;
}

TStrengthRefresh RefreshStrengthParameters(const TSoilProfile& Profile, const TStrengthChoices& Choices) {
    TSoilProfile profile = Profile;
    TStrengthRefresh r;
    r.Weights = ComputeLayerWeightsAndBlowCounts(profile, Choices.SPTUnitWeights, Choices.SPTCorrection);
    r.Strengths = ComputeLayerStrengthParameters(profile, Choices, r.CcEstimateMissing);
    r.Layers = std::move(profile.Layers);
    return r;
}

void CommitStrengthRefresh(const TStrengthRefresh& Refresh) {
    Layers = Refresh.Layers;
    if (Refresh.CcEstimateMissing) CcEstimateMissing = true;
}
