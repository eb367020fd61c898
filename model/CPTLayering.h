#pragma once
// Automatic layering of a cone penetration sounding: the tip resistance is
// fitted over a depth window that grows record by record, by its mean or by a
// least-squares straight line, and a layer closes once the window spans more
// than the minimum number of points and the fit's relative error exceeds the
// allowance. Each layer then gets the mean side friction and tip water
// pressure of its records, its friction ratio and normalised tip resistance,
// and is classified by its soil-behaviour zone (material, USCS symbol,
// stiffness class, total unit weight). The layers are returned as the new
// layer table of the profile; CommitCPTLayers puts that table into `Layers`
// and `LayerCount`.
//
// The first layer of the profile starts at the ground surface (depth 0) also
// where the first record lies deeper; its CPT layer keeps the depth of the
// first record, where its fit starts.
//
// The run reads no global state and writes none: every input comes in
// TCPTLayeringInput. Depths are in the length unit of the run's unit system
// (ft or m) and the sounding's pressures in the units the input names; the
// layers of the profile receive their CPT pressures in the pressure unit of
// the run's unit system (psf or kPa) and their unit weights in pcf or kN/m^3.
#include <cstdint>
#include <string>
#include <vector>

#include "model/CPTSounding.h"
#include "model/Globals.h"

// One produced layer (elements 1..L of TCPTLayeringResult::CPTLayers; element
// 0 is present and unused). The layering fills StartDepth, EndDepth, Length
// (the thickness), AverageDepth (the mid-depth), Qc, Qs, U, Rf, QcPa and
// CPTMaterialType; the other fields mirror TLayer.
struct TCPTLayer : TLayerGeometry, TSoilProperties {
    double Qc = 0.0;    // mean fitted tip resistance (tip unit of the sounding)
    double Qs = 0.0;    // mean side friction (side unit of the sounding)
    double U = 0.0;     // mean tip water pressure (tip water unit of the sounding)
    double Rf = 0.0;    // friction ratio, per cent
    double QcPa = 0.0;  // Qc over the atmospheric pressure in the tip unit
    double qt = 0.0;
    double qtn = 0.0;
    double qtnn = 0.0;
    double Ic = 0.0;
    uint8_t CPTMaterialType = 0;  // soil-behaviour zone 1..9, 0 when none
    bool operator==(const TCPTLayer&) const = default;
};

using TCPTLayerArray = std::vector<TCPTLayer>;

// --- building blocks ---------------------------------------------------------------

// The boundaries found by the growing-window fit over points 1..Count of
// Depths and Tips (1-based, element 0 unused). Power 0 fits the mean, 1 a
// least-squares straight line; a window whose depths lie too close together
// for the line's slope to be found (a pivot below the solver's tolerance of
// 1e-8) is fitted by its mean, so that the fitted tips of a layer always come
// from its own points. Each boundary point is doubled in Depths and Tips, so
// consecutive layers share their boundary depth.
struct TCPTFit {
    DArray Depths;      // 1..PointCount: the sounding's depths with each boundary point doubled
    DArray Tips;        // 1..PointCount
    DArray FittedTips;  // 1..PointCount: the fitted tip resistance of each point
    int PointCount = 0;
    // Per layer (1-based, element 0 unused): first and last point, start and
    // end depth and mean fitted tip resistance.
    std::vector<int> FirstPoint;
    std::vector<int> LastPoint;
    DArray StartDepths;
    DArray EndDepths;
    DArray MeanTips;
    int LayerCount = 0;
};
// Depths and Tips are 1-based with Count points (Count >= 3). Raises
// EProgramError for a power other than 0 and 1, and when the tip resistances
// of a window are all too small for the relative error to be formed.
TCPTFit FitCPTLayers(const DArray& Depths, const DArray& Tips, int Count, int SimulationPower,
                     double AllowedErrorPercent, int MinPointsPerLayer);

// Mean side friction (Qs) and tip water pressure (U) of each layer of
// CPTLayers (1..CPTLayerCount) over the records whose points the fit gave the
// layer, the same records as its mean tip resistance: layer 1 from record 1,
// each later layer from the record that ends the layer above (a boundary
// record counts in both layers) to its last point's record. A layer that
// takes no record keeps its values; a negative mean side friction is
// multiplied by -0.001.
void AverageCPTLayerReadings(const TCPTSounding& Sounding, const TCPTFit& Fit, TCPTLayerArray& CPTLayers,
                             int CPTLayerCount);

// The classification of a layer by its soil-behaviour zone.
struct TCPTClassification {
    int Zone = 0;  // 1..9, 0 when the point lies in no zone (then nothing else is set)
    TMaterial MaterialType = TMaterial::Gravel;
    std::string SoilType;
    std::string USCSClassification;
    int32_t MaterialIndex = 0;
    int32_t ClassificationIndex = 0;
    TStiffness Stiffness = TStiffness::Very_Loose;
    // CPTTotalUnitWeight of the point: the one the analyses take for the
    // layer (EstimateUnitWeightByCPT) while it has no dry unit weight.
    double TotalUnitWeight = 0.0;
};
// Classifies the point (Rf, QcPa) in the unit system System. Raises
// EProgramError when the unit weight cannot be formed (Rf or QcPa not
// positive or not finite, or a point in a zone where the correlation's ratio
// is not positive: at a small tip resistance with a small friction ratio).
TCPTClassification ClassifyCPTLayer(double Rf, double QcPa, uint8_t System);

// "MATERIAL IDENTIFICATION OF LAYER  " + n + "  FAILED".
std::string CPTClassificationFailedMessage(int LayerNumber);
// The warning shown when some layer holds a tip water pressure above its tip
// resistance.
inline constexpr const char* CPTExcessiveWaterPressureMessage =
    "THE WATER PRESSURES APPEAR TO BE EXCESSIVE. FOR EXAMPLE THEY COULD BE PROVIDED AS KPA AND YOU HAVE "
    "DEFINED THEM AS MPA.  PLEASE CHECK AND VERIFY.  AS IS, GEOTECHNICAL PROPERTIES CANNOT BE CALCULATED.";

// Copies the layer readings of CPTLayers into layers 1..ProfileLayerCount of
// ProfileLayers (1-based; a layer without a CPT layer of its number gets the three CPT
// flags cleared): CPTTip, CPTTipWater and CPTSide with their flags, each
// converted from its unit (0 tsf .. 4 kPa; a unit outside 0..4 leaves the
// stored value as it was) into the pressure unit of System (psf or kPa).
// Returns false when some layer then holds CPTTipWater greater than CPTTip
// (the layers stay, but their geotechnical properties cannot be computed).
bool StoreCPTValuesInLayers(std::vector<TLayer>& ProfileLayers, int ProfileLayerCount, const TCPTLayerArray& CPTLayers,
                            int CPTLayerCount, uint8_t System, const TCPTSoundingUnits& Units);

// --- net area ratio ------------------------------------------------------------------

inline constexpr const char* NetAreaRatioNotNumberMessage = "THE NET AREA RATIO a MUST BE A POSITIVE REAL NUMBER";
inline constexpr const char* NetAreaRatioRangeMessage =
    "THE NET AREA RATIO a MUST BE A POSITIVE REAL NUMBER NOT MORE THAN 1";
// The net area ratio typed (system number format). Raises EProgramError with
// NetAreaRatioNotNumberMessage for a text that is not a number and with
// NetAreaRatioRangeMessage for a value below 0 or above 1.
double NetAreaRatioFromText(const std::string& Text);
// The question to ask before a layering with this ratio while unusual ratios
// are still asked about: below 0.5 and above 0.9 the warning question, else
// the empty text (no question).
std::string UnusualNetAreaRatioQuestion(double Ratio);

// --- the sounding's range -----------------------------------------------------------------

// The first reading of the sounding that the layers of its layering could not
// keep in the unit system System with the pressure units Units, as a text
// naming the record; empty when every reading fits. A depth must lie within
// the site depths (0 .. MaxSiteDepth(System)); a tip resistance, once stored
// in the pressure unit of System (psf or kPa), within 0 .. MaxConeReading(System),
// a side resistance and a tip water pressure within +/- that bound. The
// layers take means of the readings (a negative mean side resistance times
// -0.001), so a sounding that passes gives layers the stored-layer check
// (StoredLayersProblem) takes. A pressure unit outside 0..4 is not checked.
std::string CPTSoundingRangeProblem(const TCPTSounding& Sounding, uint8_t System, const TCPTSoundingUnits& Units);

// --- the layering run --------------------------------------------------------------------

struct TCPTLayeringInput {
    // The working copy: records in file order; CheckCPTSounding must pass.
    TCPTSounding Sounding;
    double AllowedErrorPercent = 15.0;  // "ALLOWED  AVERAGING ERROR (%)"
    int SimulationPower = 0;            // 0 mean, 1 straight line
    int MinPointsPerLayer = 20;         // "MIN POINTS PER LAYER", not negative
    // The layering window's unit system: the depths are in its length unit,
    // the profile receives its pressures and unit weights in its units.
    uint8_t UnitSystem = 0;
    // Units of the sounding's pressures (the depth unit is not read).
    TCPTSoundingUnits Units = DefaultCPTSoundingUnits(0);
    // The profile before the layering (`Layers`, 1-based): a layer whose
    // classification fails or lies in no zone keeps its material fields from
    // the layer of the same number here.
    std::vector<TLayer> PreviousLayers;
};

struct TCPTLayeringResult {
    int RecordCount = 0;               // records layered ("DATA READ")
    int LayerCount = 0;                // layers produced ("LAYERS CREATED")
    TCPTLayerArray CPTLayers;          // 1..LayerCount
    TCPTFit Fit;                       // the data and layering curves
    std::vector<TLayer> Layers;        // the new layer table, 1..LayerCount
    // Layers (numbers) whose classification failed; the page shows
    // CPTClassificationFailedMessage for each.
    std::vector<int> FailedLayers;
    // False when some layer holds a tip water pressure above its tip
    // resistance: the page shows CPTExcessiveWaterPressureMessage.
    bool LayersStored = true;
    TCPTSoundingUnits Units;           // the pressure units the run used
};

// The layering run. Raises EProgramError for a sounding that CheckCPTSounding
// or CPTSoundingRangeProblem refuses, a simulation power other than 0 or 1, a negative minimum of
// points, an allowed error that is not finite, pressure units outside 0..4
// and a unit system other than 0 and 1. Every layer of the new table gets its
// start and end depth, thickness (Length), mid-depth (AverageDepth),
// bLayerDefined and its three CPT readings with their flags set
// (CPTSideWaterAvailable cleared); a layer in zones 1..9 also gets
// the zone's material, USCS symbol, stiffness and total unit weight (dry unit
// weight not available).
// The new table is judged by the check of the document's save
// (StoredLayersProblem): a layer it refuses ends the run with
// CPTUnstorableLayersPrefix and the check's text, so that no layer the save
// would refuse reaches the layer grid.
inline constexpr const char* CPTUnstorableLayersPrefix = "THE LAYERS OF THE CPT SOUNDING CANNOT BE KEPT: ";
TCPTLayeringResult RunCPTLayering(const TCPTLayeringInput& Input);

// Puts a run's layers into the profile: `Layers` := the new table, `LayerCount`
// := the layer count, `CPTLayersStored` := LayersStored, and `CPTTipUnits`,
// `CPTTipWaterUnits`, `CPTSideUnits` := the run's pressure units.
void CommitCPTLayers(const TCPTLayeringResult& Result);

// A layering's layers (`Layers` 1..Count of a run) from the unit system they
// were built in into the unit system `Into` (nothing when they are the same):
// depths, thickness, mid-depth, unit weights and the CPT readings given, so
// that the physical profile stays the same. Raises EProgramError for a unit
// system other than 0 or 1.
void ConvertCPTLayersInto(std::vector<TLayer>& Layers, int Count, uint8_t From, uint8_t Into);
