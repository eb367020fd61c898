// Every project document of the corpus (the fuzzing seeds, the sections built
// here and a profile typed into the window) read into the main window: the
// model then holds every stored value as the document stores it, and a read
// of the document the window writes again gives the same model, flags
// included, and the same bytes.
#include "app/ProjectDocument.h"
#include "model/BinaryFile.h"
#include "model/GlobalsSoil.h"
#include "model/NumberText.h"
#include "tests/app/SiteDataPageFixture.h"

#include <QAction>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace sitedata_test;

// The globals a main section sets or derives, the flags a read handles, and
// the switches of the window that the section stores.
struct TMainModel {
    std::vector<TLayer> Layers;
    int LayerCount = 0;
    bool LayerGeometryDefined = false;
    bool WaterTableDefined = false;
    double WaterTableDepth = 0;
    uint8_t UnitSystem = 0;
    uint8_t GranularSource = 0, FinesSource = 0;
    uint8_t GranularConservatism = 0, FinesConservatism = 0;
    bool ManualStrengthInput = false;
    bool CcEstimateMissing = false;
    double FactorOfSafety = 0;
    double CE = 0, CB = 0, CS = 0, CR = 0;
    uint8_t SPTDataType = 0;
    bool SPTFormOnCheck = false, ManualInputWarning = false, EditHandlersActive = false, DataModified = false;
    // The layer grid cell last edited, which the unit switch looks at.
    int GridEditCol = 0, GridEditRow = 0;
    // "SPT Data Available" with the SPT window, "CPT Avg Data Available", the
    // strength groups and the water table edit.
    bool SPTChecked = false, CPTChecked = false, WaterTableChecked = false;
    TSPTWindowSettings SPT;
    int GranularItem = -1, FinesItem = -1;
    QString WaterTableText;
    bool operator==(const TMainModel&) const = default;
};

TMainModel CaptureModel(const TFRMMain& w) {
    TMainModel m;
    m.Layers = Layers;
    m.LayerCount = LayerCount;
    m.LayerGeometryDefined = LayerGeometryDefined;
    m.WaterTableDefined = WaterTableDefined;
    m.WaterTableDepth = WaterTableDepth;
    m.UnitSystem = UnitSystem;
    m.GranularSource = GranularStrengthSource;
    m.FinesSource = FinesStrengthSource;
    m.GranularConservatism = GranularConservatism;
    m.FinesConservatism = FinesConservatism;
    m.ManualStrengthInput = ManualStrengthInput;
    m.CcEstimateMissing = CcEstimateMissing;
    m.FactorOfSafety = ShallowFoundationFS;
    m.CE = SPTFactorCE;
    m.CB = SPTFactorCB;
    m.CS = SPTFactorCS;
    m.CR = SPTFactorCR;
    m.SPTDataType = SPTDataType;
    m.SPTFormOnCheck = SPTFormOnCheck;
    m.ManualInputWarning = ManualInputWarning;
    m.EditHandlersActive = EditHandlersActive;
    m.DataModified = DataModified;
    m.GridEditCol = GridEditCol;
    m.GridEditRow = GridEditRow;
    const TMainSectionSwitches switches = w.MainSectionSwitches();
    m.SPTChecked = switches.SPTAvailable;
    m.CPTChecked = switches.CPTAvailable;
    m.SPT = switches.SPT;
    m.GranularItem = switches.GranularSource;
    m.FinesItem = switches.FinesSource;
    m.WaterTableChecked = w.CBWaterTable->isChecked();
    m.WaterTableText = w.EDTWaterTableDepth->text();
    return m;
}

// Names each field in which two layers differ.
std::string LayerDifferences(const TLayer& a, const TLayer& b) {
    std::string out;
    if (!(a.bLayerDefined == b.bLayerDefined)) out += " bLayerDefined";
    if (!(a.MaterialID == b.MaterialID)) out += " MaterialID";
    if (!(a.StartDepth == b.StartDepth)) out += " StartDepth";
    if (!(a.EndDepth == b.EndDepth)) out += " EndDepth";
    if (!(a.AverageDepth == b.AverageDepth)) out += " AverageDepth";
    if (!(a.Length == b.Length)) out += " Length";
    if (!(a.SoilType == b.SoilType)) out += " SoilType";
    if (!(a.MaterialType == b.MaterialType)) out += " MaterialType";
    if (!(a.USCSAvailable == b.USCSAvailable)) out += " USCSAvailable";
    if (!(a.USCSClassification == b.USCSClassification)) out += " USCSClassification";
    if (!(a.DryUnitWeightAvailable == b.DryUnitWeightAvailable)) out += " DryUnitWeightAvailable";
    if (!(a.DryUnitWeight == b.DryUnitWeight)) out += " DryUnitWeight";
    if (!(a.DefaultDryUnitWeight == b.DefaultDryUnitWeight)) out += " DefaultDryUnitWeight";
    if (!(a.UnitWeight == b.UnitWeight)) out += " UnitWeight";
    if (!(a.TotalUnitWeight == b.TotalUnitWeight)) out += " TotalUnitWeight";
    if (!(a.bStiffnessAvailable == b.bStiffnessAvailable)) out += " bStiffnessAvailable";
    if (!(a.Stiffness == b.Stiffness)) out += " Stiffness";
    if (!(a.SPTDataAvailable == b.SPTDataAvailable)) out += " SPTDataAvailable";
    if (!(a.SPTN == b.SPTN)) out += " SPTN";
    if (!(a.SPTBlowCount == b.SPTBlowCount)) out += " SPTBlowCount";
    if (!(a.SPTN_60 == b.SPTN_60)) out += " SPTN_60";
    if (!(a.SPTN1_60 == b.SPTN1_60)) out += " SPTN1_60";
    if (!(a.SPTTermCN == b.SPTTermCN)) out += " SPTTermCN";
    if (!(a.CPTTipAvailable == b.CPTTipAvailable)) out += " CPTTipAvailable";
    if (!(a.CPTTip == b.CPTTip)) out += " CPTTip";
    if (!(a.CPTTipWaterAvailable == b.CPTTipWaterAvailable)) out += " CPTTipWaterAvailable";
    if (!(a.CPTTipWater == b.CPTTipWater)) out += " CPTTipWater";
    if (!(a.CPTSideAvailable == b.CPTSideAvailable)) out += " CPTSideAvailable";
    if (!(a.CPTSide == b.CPTSide)) out += " CPTSide";
    if (!(a.CPTSideWaterAvailable == b.CPTSideWaterAvailable)) out += " CPTSideWaterAvailable";
    if (!(a.CPTSideWater == b.CPTSideWater)) out += " CPTSideWater";
    if (!(a.WaterContentAvailable == b.WaterContentAvailable)) out += " WaterContentAvailable";
    if (!(a.WaterContent == b.WaterContent)) out += " WaterContent";
    if (!(a.PIAvailable == b.PIAvailable)) out += " PIAvailable";
    if (!(a.PlasticityIndex == b.PlasticityIndex)) out += " PlasticityIndex";
    if (!(a.PlasticLimit == b.PlasticLimit)) out += " PlasticLimit";
    if (!(a.LLAvailable == b.LLAvailable)) out += " LLAvailable";
    if (!(a.LiquidLimit == b.LiquidLimit)) out += " LiquidLimit";
    if (!(a.LiquidityIndex == b.LiquidityIndex)) out += " LiquidityIndex";
    if (!(a.ShrinkageLimit == b.ShrinkageLimit)) out += " ShrinkageLimit";
    if (!(a.ShrinkageIndex == b.ShrinkageIndex)) out += " ShrinkageIndex";
    if (!(a.SLAvailable == b.SLAvailable)) out += " SLAvailable";
    if (!(a.WaterContentRangeAvailable == b.WaterContentRangeAvailable)) out += " WaterContentRangeAvailable";
    if (!(a.WaterContentRange == b.WaterContentRange)) out += " WaterContentRange";
    if (!(a.ClayContent == b.ClayContent)) out += " ClayContent";
    if (!(a.ClayContentAvailable == b.ClayContentAvailable)) out += " ClayContentAvailable";
    if (!(a.TopOverburden == b.TopOverburden)) out += " TopOverburden";
    if (!(a.AverageOverburden == b.AverageOverburden)) out += " AverageOverburden";
    if (!(a.BottomOverburden == b.BottomOverburden)) out += " BottomOverburden";
    if (!(a.TotalTopOverburden == b.TotalTopOverburden)) out += " TotalTopOverburden";
    if (!(a.TotalAverageOverburden == b.TotalAverageOverburden)) out += " TotalAverageOverburden";
    if (!(a.TotalBottomOverburden == b.TotalBottomOverburden)) out += " TotalBottomOverburden";
    if (!(a.cohesion == b.cohesion)) out += " cohesion";
    if (!(a.FrictionAngle == b.FrictionAngle)) out += " FrictionAngle";
    if (!(a.ClayDrainedFrictionAngle == b.ClayDrainedFrictionAngle)) out += " ClayDrainedFrictionAngle";
    if (!(a.DilatationAngle == b.DilatationAngle)) out += " DilatationAngle";
    if (!(a.MaterialIndex == b.MaterialIndex)) out += " MaterialIndex";
    if (!(a.ClassificationIndex == b.ClassificationIndex)) out += " ClassificationIndex";
    if (!(a.Drained == b.Drained)) out += " Drained";
    if (!(a.OCR == b.OCR)) out += " OCR";
    if (!(a.Cc == b.Cc)) out += " Cc";
    if (!(a.Cr == b.Cr)) out += " Cr";
    if (!(a.eo == b.eo)) out += " eo";
    if (!(a.CompatibilityLevel == b.CompatibilityLevel)) out += " CompatibilityLevel";
    if (!(a.bAtterbergValid == b.bAtterbergValid)) out += " bAtterbergValid";
    return out;
}
TLayer Block(double start, double end, TMaterial material, const char* name, int index) {
    TLayer L;
    L.StartDepth = start;
    L.EndDepth = end;
    L.SoilType = name;
    L.MaterialType = material;
    L.MaterialIndex = index;
    return L;
}

// Sand over clay with blow counts, a dry unit weight, water content and
// Atterberg limits.
std::vector<TLayer> SandOverClayBlocks(double scale) {
    TLayer sand = Block(0, 3.125 * scale, TMaterial::Sand, "SAND", 4);
    sand.SPTDataAvailable = true;
    sand.SPTBlowCount = 18;
    sand.SPTN_60 = 18;
    sand.DryUnitWeightAvailable = true;
    sand.DryUnitWeight = scale > 1 ? 104.25 : 16.375;
    TLayer clay = Block(3.125 * scale, 7.5 * scale, TMaterial::Clay, "CLAY", 11);
    clay.SPTDataAvailable = true;
    clay.SPTBlowCount = 7;
    clay.SPTN_60 = 7;
    clay.WaterContentAvailable = true;
    clay.WaterContent = 31.5;
    clay.PIAvailable = true;
    clay.PlasticityIndex = 22;
    clay.LLAvailable = true;
    clay.LiquidLimit = 48;
    return {sand, clay};
}

TMainSection Section(std::vector<TLayer> blocks, int units) {
    TMainSection s;
    s.LayerCount = static_cast<int32_t>(blocks.size());
    s.LayerBlocks = std::move(blocks);
    s.HasUnitSystem = true;
    s.UnitSystemValue = units;
    s.HasFactorOfSafety = true;
    s.FactorOfSafety = 2.875;
    return s;
}

std::vector<std::uint8_t> Encoded(const TMainSection& s) {
    TProjectDocument d;
    d.Main = s;
    return EncodeProjectDocument(d);
}

// Sections the corpus seeds do not cover: SI units, SPT settings with their
// factor texts and a water table between two stored decimals; CPT averages
// with stored strength sources; strengths typed by hand; more than ten layers.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> BuiltSections() {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> out;
    {
        TMainSection s = Section(SandOverClayBlocks(1), 1);
        s.SPTAvailable = true;
        s.SPT.SPTType = 1;
        s.SPT.EnergyEquipment = 2;
        s.SPT.CE = "1.25";
        s.SPT.CB = "1.05";
        s.SPT.CS = "1.2";
        s.SPT.CR = "0.85";
        s.WaterTableDefined = true;
        s.WaterTableDepth = 1.2345678;
        out.emplace_back("si-spt-water", Encoded(s));
    }
    {
        TMainSection s = Section(SandOverClayBlocks(3.28), 0);
        s.CPTAvailable = true;
        for (TLayer& L : s.LayerBlocks) {
            L.CPTTipAvailable = true;
            L.CPTTip = 85.5;
            L.CPTSideAvailable = true;
            L.CPTSide = 1.25;
        }
        s.GranularSource = 0;
        s.FinesSource = 2;
        out.emplace_back("us-cpt-sources", Encoded(s));
    }
    {
        TMainSection s = Section(SandOverClayBlocks(1), 1);
        s.StrengthsPresent = true;
        s.Strengths = {{0, 33.5, 0, 0, 0}, {42.125, 0, 2.5, 0.3125, 0.0625}};
        out.emplace_back("si-typed-strengths", Encoded(s));
    }
    {
        std::vector<TLayer> blocks;
        for (int i = 0; i < 12; ++i)
            blocks.push_back(i % 2 ? Block(2.0 * i, 2.0 * i + 2, TMaterial::Silt, "SILT", 7)
                                   : Block(2.0 * i, 2.0 * i + 2, TMaterial::Gravel, "GRAVEL", 1));
        out.emplace_back("us-twelve-layers", Encoded(Section(std::move(blocks), 0)));
    }
    return out;
}

class DocumentCorpusTest : public SiteDataPageTest {
protected:
    // "Save Geotechnical Data" into a new file, the dialog answered.
    void Save(const std::string& path) {
        script->Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
        Window->SaveData1->trigger();
    }

    // A new program with its site-data windows, as the start-up makes it.
    TFRMMain& Reopen() {
        SiteWindows.clear();
        Window.reset();
        ResetState();
        return OpenAll();
    }

    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Reads the document into a new program and checks what the model holds.
    void CheckDocument(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        SCOPED_TRACE(name);
        const std::string first = Folder->File(name + ".zkd");
        WriteBytes(first, bytes);
        const TProjectDocument document = DecodeProjectDocument(bytes, MaterialNameCount);
        const TMainSection& s = document.Main;

        TFRMMain& w = Reopen();
        w.ReadDocumentFile(first);
        const TMainModel read = CaptureModel(w);

        // Every stored value as the document stores it.
        ASSERT_EQ(read.LayerCount, s.LayerCount);
        ASSERT_EQ(read.Layers.size(), static_cast<std::size_t>(s.LayerCount) + 1);
        for (int i = 1; i <= s.LayerCount; ++i) {
            TLayer stored = read.Layers[static_cast<std::size_t>(i)];
            ApplyLayerBlock(s.LayerBlocks[static_cast<std::size_t>(i - 1)], stored);
            // The N60 is derived from the blow count by the SPT corrections.
            stored.SPTN_60 = read.Layers[static_cast<std::size_t>(i)].SPTN_60;
            EXPECT_EQ(LayerDifferences(stored, read.Layers[static_cast<std::size_t>(i)]), "") << "layer " << i;
            EXPECT_TRUE(read.Layers[static_cast<std::size_t>(i)].bLayerDefined) << "layer " << i;
        }
        EXPECT_EQ(read.WaterTableDefined, s.WaterTableDefined);
        if (s.WaterTableDefined) {
            EXPECT_EQ(read.WaterTableDepth, s.WaterTableDepth);
        }
        EXPECT_EQ(read.UnitSystem, s.HasUnitSystem ? s.UnitSystemValue : 0);
        if (s.HasFactorOfSafety) {
            EXPECT_EQ(read.FactorOfSafety, s.FactorOfSafety);
        }
        EXPECT_EQ(read.ManualStrengthInput, s.StrengthsPresent);
        for (std::size_t i = 0; i < s.Strengths.size(); ++i) {
            const TLayer& L = read.Layers[i + 1];
            EXPECT_EQ((TLayerStrengths{L.cohesion, L.FrictionAngle, L.OCR, L.Cc, L.Cr}), s.Strengths[i])
                << "layer " << i + 1;
        }
        if (s.GranularSource >= 0 && !s.StrengthsPresent) {
            EXPECT_EQ(read.GranularSource, s.GranularSource);
            EXPECT_EQ(read.FinesSource, s.FinesSource);
        }
        // The switches as stored: the SPT window's settings with a decimal
        // point, the water table depth shown with two decimals.
        EXPECT_EQ(read.SPTChecked, s.SPTAvailable);
        if (s.SPTAvailable) {
            TSPTWindowSettings spt = s.SPT;
            for (std::string* text : {&spt.CE, &spt.CB, &spt.CS, &spt.CR}) *text = NormalizeDecimalSeparator(*text);
            // A group saved with no item chosen (-1) reads as 255 by its low
            // byte: no item of the window's either.
            for (int32_t* item : {&spt.SPTType, &spt.EnergyEquipment, &spt.BoreholeDiameter, &spt.SamplingMethod,
                                  &spt.RodLength})
                if (*item == 255) *item = -1;
            EXPECT_EQ(read.SPT, spt);
        }
        EXPECT_EQ(read.CPTChecked, s.CPTAvailable);
        EXPECT_EQ(read.WaterTableChecked, s.WaterTableDefined);
        if (s.WaterTableDefined) {
            EXPECT_EQ(read.WaterTableText, QString::fromStdString(FloatToTextFixed(s.WaterTableDepth, 15, 2)));
        }
        EXPECT_EQ(read.LayerGeometryDefined, s.LayerCount >= 1);
        // The cell last edited is the thickness cell of the last layer, as the
        // recomputation of the layers after the read leaves it.
        if (s.LayerCount >= 1) {
            EXPECT_EQ(read.GridEditCol, layer_grid::Thickness);
            EXPECT_EQ(read.GridEditRow, s.LayerCount + 1);
        }
        EXPECT_FALSE(read.DataModified);
        EXPECT_TRUE(read.EditHandlersActive);
        EXPECT_EQ(read.ManualInputWarning, true);

        // The document the window writes reads back into the same model and
        // is written again byte for byte.
        const std::string second = Folder->File(name + "-again.zkd");
        Save(second);
        TFRMMain& again = Reopen();
        again.ReadDocumentFile(second);
        TMainModel reread = CaptureModel(again);
        ASSERT_EQ(reread.Layers.size(), read.Layers.size());
        for (std::size_t i = 1; i < read.Layers.size(); ++i) {
            TLayer& L = reread.Layers[i];
            if (s.StrengthsPresent) {
                // While the strengths are typed by hand the e0, the dilatancy
                // angle and a clay's drained friction angle are not derived:
                // they keep what the computations before the typed strengths
                // left, which differ between the document and its copy (the
                // copy stores the sources "Input Data").
                const TLayer& firstRead = read.Layers[i];
                L.eo = firstRead.eo;
                L.DilatationAngle = firstRead.DilatationAngle;
                L.ClayDrainedFrictionAngle = firstRead.ClayDrainedFrictionAngle;
            }
            EXPECT_EQ(LayerDifferences(L, read.Layers[i]), "") << "layer " << i;
        }
        EXPECT_TRUE(reread == read);
        const std::string third = Folder->File(name + "-third.zkd");
        Save(third);
        EXPECT_EQ(ReadWholeFile(third), ReadWholeFile(second));
    }
};

}  // namespace

TEST_F(DocumentCorpusTest, EveryDocumentReadsIntoTheModelAsStoredAndBackAgain) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> corpus;
    for (const fs::directory_entry& e :
         fs::directory_iterator(fs::path(STRATAVON_SOURCE_DIR) / "tests/fuzz/corpus/project_document"))
        corpus.emplace_back("seed-" + e.path().filename().string(), ReadWholeFile(e.path().string()));
    ASSERT_GE(corpus.size(), 4u);
    for (auto& built : BuiltSections()) corpus.push_back(std::move(built));

    // A profile typed into the window as the user types it, saved.
    SandOverClay();
    const std::string typed = Folder->File("typed.zkd");
    Save(typed);
    corpus.emplace_back("typed-sand-over-clay", ReadWholeFile(typed));

    for (const auto& [name, bytes] : corpus) CheckDocument(name, bytes);
}
