// Writes the seed corpus of the fuzz targets with the program's own writers:
// settings records from EncodeSettings, main sections from EncodeMainSection,
// numbers from the formatters, and the three reference files as the build's
// generator wrote them into the program folder.
// Usage: write_seed_corpus <program folder> <corpus folder>
#include "app/LayerSnapshot.h"
#include "app/ProjectDocument.h"
#include "app/MaterialsFile.h"
#include "app/Settings.h"
#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/StandardShapesU.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Creates the folder and any missing parents first, so no corpus folder has to exist before the
// run.
void Write(const fs::path& folder, const std::string& name, std::span<const std::uint8_t> bytes) {
    fs::create_directories(folder);
    WriteFileReplacing((folder / name).string(), bytes);
}

// Passes exactly text.size() bytes, so no terminating zero is written after the text.
void WriteText(const fs::path& folder, const std::string& name, const std::string& text) {
    Write(folder, name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Writes three seeds: the default record, a record that differs from the defaults in units, style,
// series, factor, one hint flag and the data folder, and that second record cut short.
void SettingsSeeds(const fs::path& folder) {
    SetGlobalsToLoadValues();
    ProgramFolder = "/opt/stratavon/";
    // The defaults are set after the load values and the program folder, so the "defaults" seed is
    // encoded from that state.
    SetDefaultSettings();
    auto record = EncodeSettings();
    Write(folder, "defaults", record);
    UnitSystem = 1;
    StyleIndex = 32;
    FootingMetricChoice = 1;
    ShallowFoundationFS = 2.5;
    ShowHintsPiles = false;
    DataFolder = "/tmp/";
    record = EncodeSettings();
    Write(folder, "si-data-folder", record);
    // The seed is the first kSettingsSizeWithoutFolder bytes of the "si-data-folder" record just
    // written.
    Write(folder, "without-folder", std::span(record).first(kSettingsSizeWithoutFolder));
}

// Writes two main sections: a plain two-layer one encoded with false, and a copy filled with SPT,
// water-table, layer and strength data encoded with true.
void SnapshotSeeds(const fs::path& folder) {
    TMainSection plain;
    plain.LayerCount = 2;
    plain.LayerBlocks.resize(2);
    plain.LayerBlocks[0].EndDepth = 3;
    plain.LayerBlocks[0].SoilType = "FILL";
    // Layer 1 starts where layer 0 ends, at 3, so the two layers cover the depths from layer 0's
    // default start down to 8.
    plain.LayerBlocks[1].StartDepth = 3;
    plain.LayerBlocks[1].EndDepth = 8;
    plain.LayerBlocks[1].MaterialType = TMaterial::Clay;
    plain.UnitSystemValue = 0;
    plain.FactorOfSafety = 3;
    Write(folder, "two-layers", EncodeMainSection(plain, false));

    // The copy keeps the plain section's layer count and depths, so only the added data sets the
    // two seeds apart.
    TMainSection full = plain;
    full.SPTAvailable = true;
    full.WaterTableDefined = true;
    full.WaterTableDepth = 2.5;
    TLayer& sand = full.LayerBlocks[0];
    sand.USCSAvailable = true;
    sand.USCSClassification = "SP";
    sand.SPTDataAvailable = true;
    sand.SPTBlowCount = 12;
    sand.SPTN_60 = 10;
    sand.DryUnitWeightAvailable = true;
    sand.DryUnitWeight = 105;
    TLayer& clay = full.LayerBlocks[1];
    clay.bStiffnessAvailable = true;
    clay.Stiffness = TStiffness::Hard;
    clay.CPTTipAvailable = clay.CPTSideAvailable = true;
    clay.CPTTip = 20;
    clay.CPTSide = 0.5;
    clay.WaterContentAvailable = clay.PIAvailable = clay.LLAvailable = true;
    clay.WaterContent = 25;
    clay.PlasticityIndex = 20;
    clay.LiquidLimit = 45;
    full.Strengths = {{0, 32, 1, 0, 0}, {1200, 0, 2, 0.3, 0.05}};
    Write(folder, "spt-water-strengths", EncodeMainSection(full, true));
}

// Each seed is one selector byte followed by the number text: 0 for '.', 1 for ','. Each separator
// gives five general numbers, one fixed number and one hand-written text, seven seeds in all. k
// runs on across both passes, so the names go from number-0 to number-13.
void NumberSeeds(const fs::path& folder) {
    int k = 0;
    for (char separator : {'.', ','}) {
        DecimalSeparator = separator;
        // The string always holds one character, even when that character is the zero byte.
        const std::string selector(1, separator == ',' ? '\x01' : '\x00');
        for (double v : {0.0, -2.5, 1234567.0, 1e-6, 6.02e23})
            WriteText(folder, "number-" + std::to_string(k++), selector + FloatToTextGeneral(v, 15, 2));
        WriteText(folder, "number-" + std::to_string(k++), selector + FloatToTextFixed(-0.125, 15, 3));
        // Written by hand rather than by a formatter, with spaces, a plus sign and an exponent
        // around the current separator.
        WriteText(folder, "number-" + std::to_string(k++), selector + "  +12" + separator + "5E-3 ");
    }
}

// Each reference file is read whole from the program folder and goes into its own corpus folder
// under the name "generated".
void CopyReferenceFile(const fs::path& program, const char* name, const fs::path& folder) {
    Write(folder, "generated", ReadWholeFile((program / name).string()));
}

}  // namespace

// d grows step by step. "cut-slope" adds a slope section to "one-layer". "fill-slope" then adds
// fill mode, a second line, a load, a fill and seismic data. Each seed therefore holds everything
// the one before it held.
void DocumentSeeds(const fs::path& folder) {
    TProjectDocument d;
    d.Main.LayerCount = 1;
    d.Main.LayerBlocks.resize(1);
    d.Main.LayerBlocks[0].EndDepth = 10;
    d.Main.LayerBlocks[0].MaterialIndex = 3;
    d.Main.FactorOfSafety = 3;
    Write(folder, "one-layer", EncodeProjectDocument(d));
    d.HasSlopeSection = true;
    d.Slope.Lines = {TStoredSlopeLine{0, 0, {{0, 20}, {30, 20}, {60, 5}}}};
    d.Slope.PhreaticPoints = {{0, 10}, {60, 2}};
    Write(folder, "cut-slope", EncodeProjectDocument(d));
    d.Slope.FillMode = true;
    d.Slope.Lines.push_back(TStoredSlopeLine{1, 1, {{10, 20}, {20, 25}, {28, 20}}});
    d.Slope.Loads = {TStoredSurfaceLoad{{40, 15}, {50, 12}, 100, 50, TSlopeLoadOrientation::sloAngle, 0.3}};
    d.Slope.Fills = {TStoredFill{2, 120, 115, 125, 0, 100, 28}};
    d.Slope.SeismicIncluded = true;
    d.Slope.PGAh = 0.2;
    d.Slope.QuasiStaticRatio = 0.5;
    // The residual ratios as a new project starts them.
    d.Slope.ResidualFrictionRatio = 1.0;
    d.Slope.ResidualCohesionRatio = 1.0;
    Write(folder, "fill-slope", EncodeProjectDocument(d));

    // Every layer datum with its flag, a water table and strengths typed by
    // hand: values at the edges of their ranges for the fuzzer to cross.
    TProjectDocument typed;
    TMainSection& m = typed.Main;
    m.LayerCount = 2;
    m.LayerBlocks.resize(2);
    TLayer& sand = m.LayerBlocks[0];
    sand.EndDepth = 10;
    sand.MaterialIndex = 4;
    sand.DryUnitWeightAvailable = true;
    sand.DryUnitWeight = 105;
    sand.SPTDataAvailable = true;
    sand.SPTBlowCount = 12;
    TLayer& clay = m.LayerBlocks[1];
    clay.StartDepth = 10;
    clay.EndDepth = 25;
    clay.MaterialIndex = 11;
    clay.MaterialType = TMaterial::Clay;
    clay.CPTTipAvailable = clay.CPTSideAvailable = clay.CPTTipWaterAvailable = true;
    clay.CPTTip = 20000;
    clay.CPTSide = 500;
    clay.CPTTipWater = -100;
    clay.WaterContentAvailable = clay.PIAvailable = clay.LLAvailable = true;
    clay.WaterContent = 25;
    clay.PlasticityIndex = 20;
    clay.LiquidLimit = 45;
    m.WaterTableDefined = true;
    m.WaterTableDepth = 0;
    // Unlike d, this document sets the presence flags for the unit system, the factor of safety
    // and the strengths.
    m.HasUnitSystem = m.HasFactorOfSafety = true;
    m.FactorOfSafety = 3;
    m.StrengthsPresent = true;
    m.Strengths = {{0, 50, 0, 0, 0}, {1200, 0, 1, 0.3, 0.05}};
    Write(folder, "typed-strengths", EncodeProjectDocument(typed));
}

// Exits with 2 for a wrong argument count, 1 when a step throws a std::exception, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write_seed_corpus <program folder> <corpus folder>\n";
        return 2;
    }
    InitializeGlobals();
    // Only std::exception is caught, so the first failing step stops every step after it.
    try {
        const fs::path program = argv[1], corpus = argv[2];
        SettingsSeeds(corpus / "settings_file");
        SnapshotSeeds(corpus / "layer_snapshot");
        DocumentSeeds(corpus / "project_document");
        // NumberSeeds leaves DecimalSeparator at ','. It runs after the three encoding steps, so
        // none of them sees that value.
        NumberSeeds(corpus / "number_text");
        CopyReferenceFile(program, MaterialsFileName, corpus / "materials_file");
        CopyReferenceFile(program, HPPileTableFileName, corpus / "hp_pile_table");
        CopyReferenceFile(program, SheetPileTableFileName, corpus / "sheet_pile_table");
    } catch (const std::exception& e) {
        std::cerr << "write_seed_corpus: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
