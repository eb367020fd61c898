#pragma once
// The main section of a project document (and of the layer snapshot) as a
// record: the layers, the SPT and water-table settings, the strength choices
// and the strengths typed by hand. One capture makes it from the program's
// model, one apply puts a decoded one back (app/LayerSnapshot.h holds its
// byte layout).
#include "model/Globals.h"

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
    ByMaterial  // each layer is drained when its material is granular
};

// Copies the section's layer blocks into layers 1 .. min(LayerCount, blocks)
// of `Layers` (ApplyLayerBlock), each then a defined layer.
void ApplyMainSectionLayers(const TMainSection& Section, TLayerDrainage Drainage);

// Copies the section's typed strengths (cohesion, friction angle, OCR, Cc,
// Cr) into layers 1 .. min(LayerCount, strengths) of `Layers`.
void ApplyTypedStrengths(const TMainSection& Section);
