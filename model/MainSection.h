#pragma once
// The main section of a project document (and of the layer snapshot) as a
// record: the layers, the SPT and water-table settings, the strength choices
// and the strengths typed by hand. One capture makes it from the program's
// model (CaptureMainSection), one apply puts a decoded one back with the
// derived values of the layers (ApplyMainSection); app/LayerSnapshot.h holds
// its byte layout.
#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/LayerThickness.h"
#include "model/StrengthParameters.h"
#include "model/StrengthRefresh.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The settings of the SPT window as the main section stores them (fields 3 to 11).
struct TSPTWindowSettings {
    int32_t SPTType = 0;           // item of the SPT type choice
    int32_t EnergyEquipment = 0;   // item of the hammer choice
    std::string CE = "1.0";        // text of the CE edit (8-bit)
    int32_t BoreholeDiameter = 0;  // item of the borehole choice
    std::string CB = "1.0";
    int32_t SamplingMethod = 0;    // item of the sampler choice
    std::string CS = "1.0";
    int32_t RodLength = 0;         // item of the rod length choice
    std::string CR = "1.0";
    bool operator==(const TSPTWindowSettings&) const = default;
};

// The characters of a material name or a USCS symbol that a section keeps
// (a 20-byte field: its length byte and 19 characters); names and symbols are
// cut to them when they are chosen, so a saved project reads back the same.
inline constexpr std::size_t DocumentTextCharacters = 19;

// Strengths of one layer as typed in by hand (field 19).
struct TLayerStrengths {
    double cohesion = 0, FrictionAngle = 0, OCR = 0, Cc = 0, Cr = 0;
    bool operator==(const TLayerStrengths&) const = default;
};

// Content of a main section. Layer k of the section is LayerBlocks[k - 1]; a
// block carries the stored fields of TLayer only (see ApplyLayerBlock).
struct TMainSection {
    int32_t LayerCount = 0;   // field 1; decoding gives its absolute value
    bool SPTAvailable = false;
    TSPTWindowSettings SPT;   // fields 3..11, present when SPTAvailable
    bool CPTAvailable = false;
    // The strength sources chosen (item of "Drained Strength" 0..2 and of
    // "Undrained Strength" 0..4), or -1 where none is stored. They travel in
    // the upper bytes of the CPT flag (field 12), whose low byte alone is the
    // flag: a section written without them reads as before, and a reader that
    // keeps the low byte reads the flag of one written with them. They are
    // written only where they differ from what the flag alone gives (both
    // "Use CPT data" with the flag, both "Use SPT data" without), so the bytes
    // of every other section stay as they were.
    int32_t GranularSource = -1;
    int32_t FinesSource = -1;
    bool WaterTableDefined = false;
    double WaterTableDepth = 0;  // present when WaterTableDefined
    std::vector<TLayer> LayerBlocks;
    // The drainage of each layer where it differs from what its material
    // gives (drained when granular): 1 drained, 0 undrained, -1 as the
    // material gives. Empty, or one entry per layer. It travels in the upper
    // bytes of the layer's material field, whose low byte alone is the
    // material: a layer without it reads as before, and a reader that keeps
    // the low byte reads the material of one written with it.
    std::vector<int32_t> LayerDrainage;
    bool HasUnitSystem = false;  // field 16 present
    int32_t UnitSystemValue = 0;
    bool HasFactorOfSafety = false;  // field 17 present
    double FactorOfSafety = 0;
    bool HasValueAfterFS = false;   // a 32-bit value follows field 17
    int32_t ValueAfterFS = 0;       // 1 before typed strengths; the slope marker; or another value
    bool StrengthsPresent = false;  // field 19 present
    std::vector<TLayerStrengths> Strengths;  // one per layer
    bool HasValueAfterStrengths = false;
    int32_t ValueAfterStrengths = 0;
    // Offset of the slope section (just after the marker) when the document has one.
    bool HasSlopeSection = false;
    std::size_t SlopeSectionOffset = 0;
};

// The strength sources a section is to carry: both stored when either differs
// from what the CPT flag alone gives, else none (-1).
void SetStrengthSources(TMainSection& Section, int GranularSource, int FinesSource);

// Copies the stored fields of a decoded layer block into a layer: depths,
// soil type, material and its index, and each optional datum with its flag
// (the value only when its flag is set, as the file holds it only then). The
// other fields of the layer keep their values.
void ApplyLayerBlock(const TLayer& block, TLayer& layer);

// The site switches of the Geotechnical Data and Strength Parameters pages
// that a section stores beside the model: "SPT Data Available" with the SPT
// window's settings, "CPT Avg Data Available" and the items of the two
// strength groups.
struct TMainSectionSwitches {
    bool SPTAvailable = false;
    TSPTWindowSettings SPT;
    bool CPTAvailable = false;
    int GranularSource = 0;
    int FinesSource = 0;
};

// The main section of the program's model: layers 1 .. LayerCount (no more
// than `Layers` holds), the water table, the unit system, the factor of
// safety of the shallow foundations and, when they are typed by hand, the
// strengths of every layer; the switches as given.
TMainSection CaptureMainSection(const TMainSectionSwitches& Switches);

// What the layers take of a section when it is applied.
enum class TLayerDrainage {
    Kept,       // each layer keeps its drainage
    ByMaterial  // each layer is drained when its material is granular, or as
                // the section stores it (LayerDrainage)
};

// Copies the section's layer blocks into layers 1 .. min(LayerCount, blocks)
// of `Layers` (ApplyLayerBlock), each then a defined layer.
void ApplyMainSectionLayers(const TMainSection& Section, TLayerDrainage Drainage);

// Copies the section's typed strengths (cohesion, friction angle, OCR, Cc,
// Cr) into layers 1 .. min(LayerCount, strengths) of `Layers`.
void ApplyTypedStrengths(const TMainSection& Section);

// The fields a layer of a new row of the layer grid starts with: no data
// given, a USCS classification to come, a unit weight of 100, no cohesion, a
// friction angle of 1, high compatibility (its
// drainage is set by the caller).
void SetNewLayerDefaults(TLayer& Layer);

// The strength sources a read section puts in force: those stored with it,
// else those its CPT flag gives ("Use CPT data" with CPT averages, "Use SPT
// data" without); strengths typed by hand in either group, or stored with the
// section, put both groups on "Input Data". An undrained source "Use CPT data"
// without CPT averages is "Use SPT data" (FinesByCPTWithoutData, and the
// user is told kNoCPTDataMessage).
struct TSectionStrengthSources {
    uint8_t Granular = 0;  // item of "Drained Strength"
    uint8_t Fines = 0;     // item of "Undrained Strength"
    bool Manual = false;   // both on "Input Data"
    bool FinesByCPTWithoutData = false;
};
inline constexpr const char* kNoCPTDataMessage = "CPT data are not available";
TSectionStrengthSources SectionStrengthSources(const TMainSection& Section, bool WithTypedStrengths);

// The SPT correction of the SPT window's settings: the factors CE, CB, CS and
// CR read from their texts (either decimal separator) and the type of the SPT
// data (uncorrected N when the type is none of the three), as TSPTCorrection
// of model/GlobalsSoil.h. Raises EProgramError for a factor text that is not
// a number.
TSPTCorrection SPTCorrectionOfSettings(const TSPTWindowSettings& Settings);

// What the layers derived from a section that was applied, for the pages to
// show: the thicknesses and the profile's status, the strength refreshes in
// the order they were made (none while the profile is not complete) and the
// compatibility of each layer.
struct TMainSectionDerived {
    TProfileThicknesses Thicknesses;
    std::vector<TStrengthRefresh> Refreshes;
    std::vector<TLayerCompatibility> Compatibility;
    // The section asked for the undrained strength "Use CPT data" without CPT
    // averages, and "Use SPT data" was put in force instead.
    bool FinesByCPTWithoutData = false;
};

// A read main section into the model, replacing the layers: a new table of
// the section's layers (each a new layer with the stored fields, defined and
// drained when granular), the water table (no depth without one), the factor
// of safety when the section has one, the SPT correction of its SPT settings,
// the strength sources (SectionStrengthSources) with `ManualStrengthInput`
// and the typed strengths. The layers are taken as given in the unit system
// in force. The derived values follow: the thicknesses, and for a complete
// profile the strength parameters by the section's sources (the typed
// strengths then replace theirs, and the values they do not give stay as the
// layers gave them) and the compatibility. SPTUnitWeights: the unit weights
// of layers with blow counts are by the SPT. Everything that can be refused
// (an SPT factor text that is not a number) is refused before the model
// changes.
//
// Table: TLayerTable::New for a document; TLayerTable::Kept for the layer
// snapshot, whose section comes from the layers in memory: layers 1 ..
// min(LayerCount, blocks) take the stored fields (each then defined and
// drained when granular, whatever drainage the snapshot stored), every
// other value of the layers stays, and a section without a water table
// leaves its depth as it was. A document's layers take the drainage it
// stores (LayerDrainage).
enum class TLayerTable { New, Kept };
TMainSectionDerived ApplyMainSection(const TMainSection& Section, TLayerTable Table);

// Applies a section to a new layer table as a document read does, in the
// unit system `Units`, and then puts back every value the application
// changed (the layers, the water table, the factor of safety, the SPT
// correction, the strength sources and flags, the unit system): raises what
// the application raises, and leaves the program state as it was either way.
void TrialApplyMainSection(const TMainSection& Section, uint8_t Units);
