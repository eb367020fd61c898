#include "model/StrengthRefresh.h"

#include <algorithm>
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

namespace {

// The most passes one refresh makes.
constexpr int kMostRefreshPasses = 8;

}  // namespace

TStrengthRefresh RefreshStrengthParameters(const TSoilProfile& Profile, const TStrengthChoices& Choices) {
    TSoilProfile profile = Profile;
    TStrengthRefresh r;
    // A pass reads values that the pass before derived (the undrained
    // strength by the plasticity index takes the OCR the layer holds), so the
    // passes go on until one changes no layer: the layers then hold what
    // every further refresh gives them, whatever they held before.
    for (int pass = 1; pass <= kMostRefreshPasses; ++pass) {
        const std::vector<TLayer> before = profile.Layers;
        r.Weights = ComputeLayerWeightsAndBlowCounts(profile, Choices.SPTUnitWeights, Choices.SPTCorrection);
        r.Strengths = ComputeLayerStrengthParameters(profile, Choices, r.CcEstimateMissing);
        if (profile.Layers == before) break;
    }
    // The compatibility of the data, on the strengths as they now stand.
    r.Compatibility = EvaluateLayerCompatibility(profile, profile.LayerCount, Choices.ConeAreaRatio);
    r.Layers = std::move(profile.Layers);
    return r;
}

void CommitStrengthRefresh(const TStrengthRefresh& Refresh) {
    Layers = Refresh.Layers;
    CcEstimateMissing = Refresh.CcEstimateMissing;
}

void FollowTypedStrength(int Layer) {
    const int n = std::min<int>(LayerCount, static_cast<int>(Layers.size()) - 1);
    if (Layer < 1 || Layer > n) return;
    DeriveLayerValues(CurrentSoilProfile(), Layers[static_cast<std::size_t>(Layer)]);
    EvaluateLayerCompatibility(n);
}
