#pragma once
// The strength parameters of every layer of the profile, as the Strength
// Parameters page shows them, and the compatibility of the SPT, plasticity and
// liquidity data that the Geotechnical Data page shows.
//
// The routines read the layer table (`Layers` 1..`LayerCount`), the water
// table (`WaterTableDefined`, `WaterTableDepth`), `UnitSystem`, the SPT
// settings (`SPTDataType` and the correction factors) and `ConeAreaRatio`, and
// write the derived fields of the layers (unit weights, overburdens, blow
// counts, strengths, dilatancy, OCR, Cc, Cr, e0, CompatibilityLevel); each
// returns one record per layer (element 0 unused) with what the pages show for
// it. Where a layer's data drive a correlation out of its domain they raise
// EProgramError.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/SoilProfileRules.h"

struct TSoilProfile;

// The choices that decide how the strengths are found.
struct TStrengthChoices {
    // Unit weights of layers with blow counts from the SPT ("SPT Data
    // Available" checked), else from the USCS estimate.
    bool SPTUnitWeights = false;
    // Drained strengths typed by hand ("Input Data" of the drained group).
    bool GranularByInput = false;
    // Undrained strengths, OCR, Cc and Cr typed by hand ("Input Data" of the
    // undrained group).
    bool FinesByInput = false;
    uint8_t GranularConservatism = 0;
    uint8_t FinesConservatism = 0;
    uint8_t GranularSource = 0;  // 0 SPT, 1 CPT, 2 input data
    uint8_t FinesSource = 0;     // 0 SPT, 1 CPT, 2 PI, 3 LI, 4 input data
    // OCRs typed by hand stay as typed: no fit over depth.
    bool ManualStrengthInput = false;
    // How the typed blow counts are corrected, and the net area ratio of the
    // cone (read by the forms on a profile record; the program's forms read
    // `SPTDataType`, the SPT factors and `ConeAreaRatio`).
    TSPTCorrection SPTCorrection;
    double ConeAreaRatio = 0.8;
};

// The choices in force in the program state (sources, conservatism,
// ManualStrengthInput, the SPT correction and the cone area ratio); the three
// flags that the pages' controls decide are passed in.
TStrengthChoices StrengthChoicesInForce(bool SPTUnitWeights, bool GranularByInput, bool FinesByInput);

// Unit weights, overburdens and corrected blow counts of one layer.
struct TLayerWeightRow {
    int SPTN_60 = 0;
    double UnitWeight = 0.0;
    double AverageOverburden = 0.0;
    int SPTN1_60 = 0;
};

// Four passes that let the unit weights and the blow counts corrected for
// overburden settle on each other: default dry unit weights, unit weights by
// the data, overburdens, the unit weight of each layer by the SPT, the cone
// (EstimateUnitWeightByCPT) or the USCS estimate with the weight of the water below the water table in its total
// unit weight, overburdens again and the corrected blow counts.
std::vector<TLayerWeightRow> ComputeLayerWeightsAndBlowCounts(bool SPTUnitWeights);
// The same on a profile record's layers, water table and unit system, with
// the SPT correction given.
std::vector<TLayerWeightRow> ComputeLayerWeightsAndBlowCounts(TSoilProfile& Profile, bool SPTUnitWeights,
                                                              const TSPTCorrection& SPTCorrection);

// What the strength grid shows of one layer's strength; an empty value leaves
// its cell as it was.
struct TLayerStrengthRow {
    std::optional<double> Cohesion;
    std::optional<double> FrictionAngle;
    std::optional<double> OCR;
    std::optional<double> Cc;
    std::optional<double> Cr;
    // A granular layer has no OCR, Cc or Cr: their cells are blanked.
    bool NoCompressibility = false;
};

// The strengths by the chosen sources (drained layers: friction angle and a
// dilatancy angle of phi - 30 within 0..15 degrees; undrained layers:
// cohesion and no friction angle), the OCR, Cc, Cr and e0 of the fines (an OCR
// below 1 becomes 1) and the e0 of granular layers; then, unless the
// strengths are typed by hand, the OCRs follow their fit over depth within
// 1..12 for the fine layers.
std::vector<TLayerStrengthRow> ComputeLayerStrengthParameters(const TStrengthChoices& Choices);
// The same on a profile record, with the cone area ratio of the choices;
// CcEstimateMissing is set (never cleared) where no Cc estimate has its data.
std::vector<TLayerStrengthRow> ComputeLayerStrengthParameters(TSoilProfile& Profile, const TStrengthChoices& Choices,
                                                              bool& CcEstimateMissing);

// The values of a layer that no one types, from its data and the strengths
// in force whatever their source, as every refresh sets them: the initial
// void ratio (InitialVoidRatio), the dilatancy angle (phi - 30 within 0..15
// degrees) and the drained friction angle (phi) of a drained layer, none of
// either for an undrained one. Nothing a layer held before stays, so a
// project read back from its document holds the same.
void DeriveLayerValues(const TSoilProfile& Profile, TLayer& Layer);

// The first source with data for a layer's strength: the SPT blow count,
// else the CPT tip (both families), else for the fines the plasticity index,
// then the liquidity index; with none of them the SPT correlations and their
// bounds, as for a layer without data under "Use SPT data".
TStrengthSources OwnStrengthSources(const TLayer& Layer);

// The strengths of one layer (1 .. LayerCount of the profile) estimated by
// the correlations of its own data (OwnStrengthSources), whatever the choices
// say of typed strengths: for a drained layer its friction angle and
// dilatancy and no cohesion, for an undrained one its cohesion and no
// friction angle, with the OCR (at least 1), Cc, Cr and e0 of a fine layer.
// A layer whose soil type moved it between the drained and the undrained
// family takes these: strengths typed for its former soil do not describe it.
TLayerStrengthRow EstimateLayerStrength(TSoilProfile& Profile, int Layer, const TStrengthChoices& Choices,
                                        bool& CcEstimateMissing);

// The outcome of the compatibility rule for one layer.
struct TLayerCompatibility {
    // A silt or clay layer with SPT data and valid Atterberg limits whose
    // three undrained cohesions are all positive: they were compared
    // (CompatibilityLevel of the layer holds the level).
    bool Compared = false;
    // Another layer whose plasticity index exceeds its liquid limit, both
    // given: CompatibilityLevel is CLInvalid.
    bool AtterbergInvalid = false;
};

// The compatibility of layers 1..LastLayer (at most LayerCount): for a silt
// or clay layer with SPT data and valid Atterberg limits the undrained
// cohesions from the SPT, the PI and the liquidity index (average
// conservatism) are compared by the ratio of their arithmetic to their
// geometric mean: above 1.16 CLLow, above 1.02 CLMedium, else CLHigh. A
// layer one of whose three cohesions is zero is not compared (CLHigh, the
// level of a new layer, and no verdict shown). The drainage and strengths of
// the layer are left as they were.
std::vector<TLayerCompatibility> EvaluateLayerCompatibility(int LastLayer);
// The same on a profile record's layers, with the cone area ratio given.
std::vector<TLayerCompatibility> EvaluateLayerCompatibility(TSoilProfile& Profile, int LastLayer, double AreaRatio);
