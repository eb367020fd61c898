#pragma once
// The strength parameters of a soil profile refreshed from its data: the unit
// weights, overburdens and corrected blow counts, then the strengths by the
// chosen sources, OCR, Cc, Cr and e0 of every layer (model/StrengthParameters.h
// gives the rules). The refresh works on its own copy of the profile: it
// returns the refreshed layers and what the Strength Parameters page shows of
// them, and leaves the program's layers, water table and unit system as they
// were, also when a layer's data raise EProgramError.
//
// The SPT correction and the cone area ratio come with the choices; the
// refresh reads and writes no program state.
#include "model/SoilProfile.h"
#include "model/StrengthParameters.h"

#include <cstdint>
#include <vector>

struct TStrengthRefresh {
    // The profile's layers (element 0 holds no layer) with their derived values.
    std::vector<TLayer> Layers;
    // One row per layer 1 .. LayerCount (element 0 unused).
    std::vector<TLayerWeightRow> Weights;
    std::vector<TLayerStrengthRow> Strengths;
    // No Cc estimate of some fine layer had its data.
    bool CcEstimateMissing = false;
    // The compatibility of each layer's data (its CompatibilityLevel is in
    // Layers), judged on the refreshed strengths.
    std::vector<TLayerCompatibility> Compatibility;
};

// The choices of a profile: its sources and typed strengths (the sources in
// force decide which strengths are typed by hand), unit weights by the SPT
// where `SPTUnitWeights`, and the conservatism levels given (0 conservative,
// 1 average, 2 aggressive) for the granular and the fine layers. The SPT
// correction and the cone area ratio are the program's (`SPTDataType`,
// `SPTFactorCE` .. `SPTFactorCR`, `ConeAreaRatio`).
TStrengthChoices StrengthChoicesOf(const TSoilProfile& Profile, bool SPTUnitWeights, uint8_t GranularLevel,
                                   uint8_t FinesLevel);

// Refreshes the strength parameters of the profile's layers by the choices,
// pass after pass until a pass changes no layer (at most 8), so that what a
// layer held before does not decide what it holds after; then judges the
// compatibility of each layer's data (EvaluateLayerCompatibility).
TStrengthRefresh RefreshStrengthParameters(const TSoilProfile& Profile, const TStrengthChoices& Choices);

// Keeps a refresh in the program: its layers are copied into `Layers` (a
// table of the same length keeps its place in memory, so what refers to a
// stored layer value by its place still finds it), and CcEstimateMissing
// says whether the refresh found a Cc estimate missing.
void CommitStrengthRefresh(const TStrengthRefresh& Refresh);

// After a strength typed by hand into layer `Layer` (1 .. LayerCount) of the
// program: what follows from the strengths follows it as a refresh would
// give it (DeriveLayerValues), and the compatibility of the data of every
// layer is judged again (the cohesion by the plasticity index takes the OCR
// in force).
void FollowTypedStrength(int Layer);
