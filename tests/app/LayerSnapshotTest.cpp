// Main section of the project document and of the layer snapshot: byte-level
// checks against a fixture laid out by hand, round trips, and damaged files.
#include "app/LayerSnapshot.h"

#include "model/ProgramError.h"
#include "tests/common/TestFolder.h"

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {

int32_t Int32At(const std::vector<uint8_t>& b, size_t at) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | b[at + static_cast<size_t>(i)];
    return static_cast<int32_t>(u);
}
double DoubleAt(const std::vector<uint8_t>& b, size_t at) {
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | b[at + static_cast<size_t>(i)];
    return std::bit_cast<double>(u);
}

TLayer PlainLayer(double from, double to, const char* soil, TMaterial m, int index) {
    TLayer L;
    L.StartDepth = from;
    L.EndDepth = to;
    L.SoilType = soil;
    L.MaterialType = m;
    L.MaterialIndex = index;
    return L;
}

TMainSection TwoPlainLayers() {
    TMainSection s;
    s.LayerCount = 2;
    s.LayerBlocks = {PlainLayer(0, 5, "SAND", TMaterial::Sand, 4), PlainLayer(5, 12.5, "CLAY", TMaterial::Clay, 11)};
    s.UnitSystemValue = 1;
    s.FactorOfSafety = 3.0;
    return s;
}

// Every optional datum of a layer set, for round trips.
TLayer FullLayer() {
    TLayer L = PlainLayer(2.5, 7.25, "SILTY CLAY", TMaterial::Clay, 12);
    L.USCSAvailable = true;
    L.USCSClassification = "CL-ML";
    L.ClassificationIndex = 21;
    L.DryUnitWeightAvailable = true;
    L.DryUnitWeight = 98.5;
    L.bStiffnessAvailable = true;
    L.Stiffness = TStiffness::Very_Stiff;
    L.SPTDataAvailable = true;
    L.SPTBlowCount = 17;
    L.SPTN_60 = 14;
    L.CPTTipAvailable = true;
    L.CPTTip = 30000;
    L.CPTTipWaterAvailable = true;
    L.CPTTipWater = 150;
    L.CPTSideAvailable = true;
    L.CPTSide = 800;
    L.CPTSideWaterAvailable = true;
    L.CPTSideWater = 120;
    L.WaterContentAvailable = true;
    L.WaterContent = 24.5;
    L.PIAvailable = true;
    L.PlasticityIndex = 18;
    L.LLAvailable = true;
    L.LiquidLimit = 41;
    return L;
}

}  // namespace

TEST(MainSectionBytes, TwoPlainLayersLaidOutByHand) {
    // 4 (count) + 4 (SPT) + 4 (CPT) + 4 (water table) + 2 x 88 + 4 (units) + 8 (FS) = 204.
    const auto b = EncodeMainSection(TwoPlainLayers(), false);
    ASSERT_EQ(b.size(), 204u);
    EXPECT_EQ(Int32At(b, 0), 2);
    EXPECT_EQ(Int32At(b, 4), 0);
    EXPECT_EQ(Int32At(b, 8), 0);
    EXPECT_EQ(Int32At(b, 12), 0);
    // Layer 1 from offset 16: start, end, soil type text20, material, material index, then the
    // eleven flags of the optional data (all clear).
    EXPECT_DOUBLE_EQ(DoubleAt(b, 16), 0.0);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 24), 5.0);
    EXPECT_EQ(b[32], 4);
    EXPECT_EQ(std::memcmp(&b[33], "SAND", 4), 0);
    EXPECT_EQ(Int32At(b, 52), 1);   // Sand
    EXPECT_EQ(Int32At(b, 56), 4);   // material index
    for (size_t at = 60; at < 104; at += 4) EXPECT_EQ(Int32At(b, at), 0) << at;
    // Layer 2 from offset 104.
    EXPECT_DOUBLE_EQ(DoubleAt(b, 104), 5.0);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 112), 12.5);
    EXPECT_EQ(Int32At(b, 140), 3);  // Clay
    EXPECT_EQ(Int32At(b, 192), 1);  // SI
    EXPECT_DOUBLE_EQ(DoubleAt(b, 196), 3.0);
}

TEST(MainSectionBytes, SPTSettingsWaterTableAndStrengthsAddTheirFields) {
    TMainSection s = TwoPlainLayers();
    s.SPTAvailable = true;
    s.SPT = {1, 2, "1.25", 0, "1.05", 1, "1.2", 2, "0.85"};
    const auto withSPT = EncodeMainSection(s, false);
    // Fields 3..11: five 32-bit choices and four 10-byte texts = 60 bytes.
    EXPECT_EQ(withSPT.size(), 204u + 60u);
    EXPECT_EQ(Int32At(withSPT, 8), 1);
    EXPECT_EQ(Int32At(withSPT, 12), 2);
    EXPECT_EQ(withSPT[16], 4);  // "1.25"
    EXPECT_EQ(std::memcmp(&withSPT[17], "1.25", 4), 0);

    s.WaterTableDefined = true;
    s.WaterTableDepth = 3.5;
    s.Strengths = {{100, 0, 2, 0.3, 0.05}, {0, 32, 1, 0, 0}};
    const auto all = EncodeMainSection(s, true);
    // + 8 (water table depth) + 4 (marker 1) + 2 x 40 (strengths).
    EXPECT_EQ(all.size(), 264u + 8u + 4u + 80u);
    EXPECT_EQ(Int32At(all, all.size() - 84), 1);
    EXPECT_DOUBLE_EQ(DoubleAt(all, all.size() - 80), 100.0);
}

TEST(MainSectionBytes, TextsKeepTheirLengthByteButLoseTheLastCharacter) {
    TMainSection s = TwoPlainLayers();
    s.LayerBlocks[0].SoilType = "ABCDEFGHIJKLMNOPQRST";  // 20 characters
    s.SPTAvailable = true;
    s.SPT.CE = "1234567890";                               // 10 characters
    const auto b = EncodeMainSection(s, false);
    const TMainSection d = DecodeMainSection(b, TMainSectionKind::Snapshot);
    EXPECT_EQ(d.SPT.CE, "123456789");
    EXPECT_EQ(d.LayerBlocks[0].SoilType.str(), "ABCDEFGHIJKLMNOPQRS");
}

TEST(MainSectionRoundTrip, EveryStoredFieldComesBack) {
    TMainSection s;
    s.LayerCount = 3;
    s.LayerBlocks = {FullLayer(), PlainLayer(7.25, 9, "GRAVEL", TMaterial::Gravel, 1), FullLayer()};
    s.LayerBlocks[2].USCSAvailable = false;  // its symbol is then not stored
    s.SPTAvailable = true;
    s.SPT = {2, 1, "0.9", 3, "1.15", 0, "1.0", 1, "0.75"};
    s.CPTAvailable = true;
    s.WaterTableDefined = true;
    s.WaterTableDepth = 4.75;
    s.UnitSystemValue = 0;
    s.FactorOfSafety = 2.5;
    s.Strengths = {{10, 0, 3, 0.2, 0.04}, {0, 35, 1, 0, 0}, {20, 5, 1.5, 0.3, 0.06}};
    for (auto kind : {TMainSectionKind::Snapshot, TMainSectionKind::Document}) {
        const TMainSection d = DecodeMainSection(EncodeMainSection(s, true), kind);
        EXPECT_EQ(d.LayerCount, 3);
        EXPECT_EQ(d.SPT, s.SPT);
        EXPECT_TRUE(d.SPTAvailable && d.CPTAvailable && d.WaterTableDefined);
        EXPECT_DOUBLE_EQ(d.WaterTableDepth, 4.75);
        EXPECT_TRUE(d.HasUnitSystem && d.HasFactorOfSafety);
        EXPECT_DOUBLE_EQ(d.FactorOfSafety, 2.5);
        EXPECT_TRUE(d.StrengthsPresent);
        EXPECT_EQ(d.Strengths, s.Strengths);
        EXPECT_FALSE(d.HasSlopeSection);
        ASSERT_EQ(d.LayerBlocks.size(), 3u);
        TLayer expect0 = FullLayer();
        EXPECT_EQ(d.LayerBlocks[0], expect0);
        TLayer expect2 = FullLayer();
        expect2.USCSAvailable = false;
        expect2.USCSClassification = TStr20();
        expect2.ClassificationIndex = 0;
        EXPECT_EQ(d.LayerBlocks[2], expect2);
    }
}

TEST(MainSectionDecode, ShortEndingsAndMarkers) {
    const auto full = EncodeMainSection(TwoPlainLayers(), false);
    // Ends after the layers: no unit system, no factor of safety.
    {
        std::vector<uint8_t> b(full.begin(), full.begin() + 192);
        const auto d = DecodeMainSection(b, TMainSectionKind::Document);
        EXPECT_FALSE(d.HasUnitSystem);
        EXPECT_FALSE(d.HasFactorOfSafety);
    }
    // A factor of safety cut short is ignored.
    {
        std::vector<uint8_t> b(full.begin(), full.begin() + 200);
        const auto d = DecodeMainSection(b, TMainSectionKind::Document);
        EXPECT_TRUE(d.HasUnitSystem);
        EXPECT_FALSE(d.HasFactorOfSafety);
    }
    // A negative count is read as its absolute value.
    {
        auto b = full;
        b[0] = 0xFE;  // -2
        b[1] = b[2] = b[3] = 0xFF;
        EXPECT_EQ(DecodeMainSection(b, TMainSectionKind::Document).LayerCount, 2);
    }
    // The slope marker right after the factor of safety.
    {
        auto b = full;
        for (uint8_t x : {0xD2, 0xFA, 0xFF, 0xFF}) b.push_back(x);  // -1326
        b.push_back(7);
        const auto d = DecodeMainSection(b, TMainSectionKind::Document);
        EXPECT_TRUE(d.HasSlopeSection);
        EXPECT_EQ(d.SlopeSectionOffset, 208u);
        EXPECT_FALSE(d.StrengthsPresent);
    }
    // Strengths followed by the slope marker.
    {
        TMainSection s = TwoPlainLayers();
        s.Strengths = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
        auto b = EncodeMainSection(s, true);
        for (uint8_t x : {0xD2, 0xFA, 0xFF, 0xFF}) b.push_back(x);
        const auto d = DecodeMainSection(b, TMainSectionKind::Document);
        EXPECT_TRUE(d.StrengthsPresent);
        EXPECT_TRUE(d.HasSlopeSection);
        EXPECT_EQ(d.SlopeSectionOffset, b.size());
    }
    // A negative value after the factor of safety that is not the marker is ignored.
    {
        auto b = full;
        for (uint8_t x : {0xFF, 0xFF, 0xFF, 0xFF}) b.push_back(x);
        const auto d = DecodeMainSection(b, TMainSectionKind::Document);
        EXPECT_FALSE(d.StrengthsPresent);
        EXPECT_FALSE(d.HasSlopeSection);
    }
}

TEST(MainSectionDecode, DamagedFilesAreRefused) {
    const auto full = EncodeMainSection(TwoPlainLayers(), false);
    struct Case {
        const char* what;
        std::vector<uint8_t> b;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"inside the fixed part", std::vector<uint8_t>(full.begin(), full.begin() + 10)});
    cases.push_back({"inside a layer block", std::vector<uint8_t>(full.begin(), full.begin() + 150)});
    {
        auto b = full;
        b[0] = 0xFF;
        b[1] = 0xFF;
        b[2] = 0xFF;
        b[3] = 0x7F;  // 2147483647 layers
        cases.push_back({"a count far beyond the file", b});
    }
    {
        auto b = full;
        b[52] = 9;  // material ordinal 9
        cases.push_back({"an unknown material", b});
    }
    {
        auto b = full;
        const uint64_t nan = std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN());
        for (int i = 0; i < 8; ++i) b[24 + static_cast<size_t>(i)] = static_cast<uint8_t>(nan >> (8 * i));
        cases.push_back({"an end depth that is not a number", b});
    }
    {
        TMainSection s = TwoPlainLayers();
        s.Strengths = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
        auto b = EncodeMainSection(s, true);
        b.resize(b.size() - 12);
        cases.push_back({"inside the strengths", b});
    }
    for (const auto& c : cases) {
        EXPECT_THROW(DecodeMainSection(c.b, TMainSectionKind::Document), EProgramError) << c.what;
        EXPECT_THROW(DecodeMainSection(c.b, TMainSectionKind::Snapshot), EProgramError) << c.what;
    }
}

TEST(MainSectionApply, OnlyStoredFieldsReachTheLayer) {
    TLayer target = FullLayer();
    target.cohesion = 55;
    target.UnitWeight = 120;
    TLayer block = PlainLayer(1, 2, "SAND", TMaterial::Sand, 4);
    block.SPTDataAvailable = true;
    block.SPTBlowCount = 9;
    block.SPTN_60 = 8;
    ApplyLayerBlock(block, target);
    EXPECT_DOUBLE_EQ(target.StartDepth, 1);
    EXPECT_EQ(target.SoilType.str(), "SAND");
    EXPECT_EQ(target.SPTBlowCount, 9);
    EXPECT_FALSE(target.USCSAvailable);
    EXPECT_FALSE(target.LLAvailable);
    // Values whose flag is clear are not in the file and stay; derived values stay.
    EXPECT_EQ(target.USCSClassification.str(), "CL-ML");
    EXPECT_DOUBLE_EQ(target.LiquidLimit, 41);
    EXPECT_DOUBLE_EQ(target.cohesion, 55);
    EXPECT_DOUBLE_EQ(target.UnitWeight, 120);
}

// ---------------------------------------------------------------------------
// Capture from the model and apply to it
// ---------------------------------------------------------------------------

namespace {

class MainSectionModelTest : public ::testing::Test {
protected:
    void SetUp() override { SetGlobalsToLoadValues(); }
    void TearDown() override { SetGlobalsToLoadValues(); }

    // A silty clay with every datum over a sand, both with derived values and
    // strengths typed by hand; water at 3.25 m, SI units.
    static void TwoLayersWithTypedStrengths() {
        TLayer sand = PlainLayer(7.25, 11, "SAND", TMaterial::Sand, 4);
        sand.UnitWeight = 18.5;
        sand.FrictionAngle = 34.5;
        TLayer clay = FullLayer();
        clay.UnitWeight = 17.25;
        clay.cohesion = 42.5;
        clay.OCR = 2.5;
        clay.Cc = 0.3125;
        clay.Cr = 0.0625;
        Layers = {TLayer{}, clay, sand};
        LayerCount = 2;
        WaterTableDefined = true;
        WaterTableDepth = 3.25;
        UnitSystem = 1;
        ShallowFoundationFS = 2.5;
        ManualStrengthInput = true;
    }

    static TMainSectionSwitches Switches() {
        TMainSectionSwitches w;
        w.SPTAvailable = true;
        w.SPT.SPTType = 2;
        w.SPT.CE = "1.25";
        w.CPTAvailable = true;
        w.GranularSource = 0;
        w.FinesSource = 2;
        return w;
    }
};

}  // namespace

TEST_F(MainSectionModelTest, ACaptureHoldsTheModelAndTheSwitches) {
    TwoLayersWithTypedStrengths();
    const TMainSection s = CaptureMainSection(Switches());
    EXPECT_EQ(s.LayerCount, 2);
    ASSERT_EQ(s.LayerBlocks.size(), 2u);
    EXPECT_EQ(s.LayerBlocks[0], Layers[1]);
    EXPECT_EQ(s.LayerBlocks[1], Layers[2]);
    EXPECT_TRUE(s.SPTAvailable);
    EXPECT_EQ(s.SPT, Switches().SPT);
    EXPECT_TRUE(s.CPTAvailable);
    // With CPT averages the flag alone gives "Use CPT data" for both: the
    // sources chosen differ, so both are stored.
    EXPECT_EQ(s.GranularSource, 0);
    EXPECT_EQ(s.FinesSource, 2);
    EXPECT_TRUE(s.WaterTableDefined);
    EXPECT_EQ(s.WaterTableDepth, 3.25);
    EXPECT_EQ(s.UnitSystemValue, 1);
    EXPECT_EQ(s.FactorOfSafety, 2.5);
    ASSERT_TRUE(s.StrengthsPresent);
    ASSERT_EQ(s.Strengths.size(), 2u);
    EXPECT_EQ(s.Strengths[0], (TLayerStrengths{42.5, 0, 2.5, 0.3125, 0.0625}));
    EXPECT_EQ(s.Strengths[1], (TLayerStrengths{0, 34.5, 0, 0, 0}));

    // Without typed strengths none are captured; sources that the CPT flag
    // gives are not stored.
    ManualStrengthInput = false;
    TMainSectionSwitches byFlag = Switches();
    byFlag.GranularSource = byFlag.FinesSource = 1;
    const TMainSection plain = CaptureMainSection(byFlag);
    EXPECT_FALSE(plain.StrengthsPresent);
    EXPECT_TRUE(plain.Strengths.empty());
    EXPECT_EQ(plain.GranularSource, -1);
    EXPECT_EQ(plain.FinesSource, -1);

    // A count beyond the layers the table holds captures those it holds.
    LayerCount = 5;
    EXPECT_EQ(CaptureMainSection(byFlag).LayerCount, 2);
}

TEST_F(MainSectionModelTest, ASnapshotOfACaptureAppliesBackEveryStoredValue) {
    TwoLayersWithTypedStrengths();
    const std::vector<TLayer> before = Layers;
    const TMainSection section =
        DecodeMainSection(EncodeMainSection(CaptureMainSection(Switches()), true), TMainSectionKind::Snapshot);
    // New layers: the stored values and the typed strengths come back, the
    // derived values do not travel.
    Layers.assign(3, TLayer{});
    ApplyMainSectionLayers(section, TLayerDrainage::Kept);
    ApplyTypedStrengths(section);
    for (std::size_t i = 1; i <= 2; ++i) {
        TLayer expected = before[i];
        expected.bLayerDefined = true;
        expected.UnitWeight = 0;
        EXPECT_EQ(Layers[i], expected) << "layer " << i;
    }
}

TEST_F(MainSectionModelTest, AnApplyReachesTheLayersBothHold) {
    TwoLayersWithTypedStrengths();
    const TMainSection section = CaptureMainSection(Switches());
    struct Case {
        int Count;
        std::size_t TableSize;
        std::size_t Strengths;
        int Written;           // layers that take the blocks
        int StrengthsWritten;  // layers that take the strengths
    };
    const Case cases[] = {
        {2, 3, 2, 2, 2},  // as captured
        {1, 3, 2, 1, 1},  // fewer layers than blocks
        {3, 4, 2, 2, 2},  // more layers than blocks: the last keeps its data
        {2, 3, 1, 2, 1},  // fewer strengths than layers
        {4, 2, 2, 1, 1},  // a count beyond the table: only the layer it holds
    };
    for (const Case& k : cases) {
        TMainSection s = section;
        s.Strengths.resize(k.Strengths);
        TLayer untouched = PlainLayer(0, 1, "GRAVEL", TMaterial::Gravel, 1);
        untouched.cohesion = 7;
        Layers.assign(k.TableSize, untouched);
        LayerCount = k.Count;
        ApplyMainSectionLayers(s, TLayerDrainage::Kept);
        ApplyTypedStrengths(s);
        for (std::size_t i = 1; i < k.TableSize; ++i) {
            const bool block = static_cast<int>(i) <= k.Written;
            const bool strengths = static_cast<int>(i) <= k.StrengthsWritten;
            EXPECT_EQ(Layers[i].bLayerDefined, block) << k.Count << " layer " << i;
            EXPECT_EQ(Layers[i].SoilType.str(), block ? s.LayerBlocks[i - 1].SoilType.str() : "GRAVEL")
                << k.Count << " layer " << i;
            EXPECT_EQ(Layers[i].cohesion, strengths ? s.Strengths[i - 1].cohesion : 7.0) << k.Count << " layer " << i;
        }
    }
}

TEST_F(MainSectionModelTest, TheDrainageIsKeptOrFollowsTheMaterial) {
    TwoLayersWithTypedStrengths();
    // The clay drained, the sand undrained: both against their material.
    Layers[1].Drained = true;
    Layers[2].Drained = false;
    const TMainSection stored = CaptureMainSection(Switches());
    ASSERT_EQ(stored.LayerDrainage, (std::vector<int32_t>{1, 0}));
    // A section without a stored drainage, as older documents are.
    TMainSection section = stored;
    section.LayerDrainage.clear();
    const struct {
        const TMainSection* Section;
        TLayerDrainage Drainage;
        std::array<bool, 2> Drained;
    } cases[] = {
        {&section, TLayerDrainage::Kept, {true, false}},        // as the layers had it
        {&section, TLayerDrainage::ByMaterial, {false, true}},  // clay undrained, sand drained
        {&stored, TLayerDrainage::Kept, {true, false}},
        {&stored, TLayerDrainage::ByMaterial, {true, false}},   // as the section stores it
    };
    for (const auto& c : cases) {
        Layers.assign(3, TLayer{});
        Layers[1].Drained = true;
        Layers[2].Drained = false;
        ApplyMainSectionLayers(*c.Section, c.Drainage);
        EXPECT_EQ(Layers[1].Drained, c.Drained[0]);
        EXPECT_EQ(Layers[2].Drained, c.Drained[1]);
    }
    // The drainage travels in the second byte of the material field and back.
    const TMainSection again = DecodeMainSection(EncodeMainSection(stored, true), TMainSectionKind::Snapshot);
    EXPECT_EQ(again.LayerDrainage, stored.LayerDrainage);
    EXPECT_EQ(again.LayerBlocks[0].MaterialType, stored.LayerBlocks[0].MaterialType);
}

// A section applied to a new layer table: the layers hold the stored values
// with every derived value settled (a further strength refresh changes none:
// the undrained strength by the plasticity index takes the OCR a refresh
// before derived, so one refresh alone leaves the clay without cohesion),
// and the section captured from that model applies back to the same model.
TEST_F(MainSectionModelTest, AnAppliedSectionSettlesAndCapturesBack) {
    TMainSection s;
    TLayer sand = PlainLayer(0, 10, "SAND", TMaterial::Sand, 4);
    sand.SPTDataAvailable = true;
    sand.SPTBlowCount = 20;
    TLayer clay = PlainLayer(10, 20, "CLAY", TMaterial::Clay, 11);
    clay.SPTDataAvailable = true;
    clay.SPTBlowCount = 8;
    clay.PIAvailable = true;
    clay.PlasticityIndex = 25;
    clay.LLAvailable = true;
    clay.LiquidLimit = 50;
    s.LayerCount = 2;
    s.LayerBlocks = {sand, clay};
    s.SPTAvailable = true;
    SetStrengthSources(s, 0, 2);  // "Use SPT data" and "Use PI"
    s.WaterTableDefined = true;
    s.WaterTableDepth = 12.5;
    s.HasUnitSystem = true;
    s.HasFactorOfSafety = true;
    s.FactorOfSafety = 3;
    UnitSystem = 0;

    const TMainSectionDerived derived = ApplyMainSection(s, TLayerTable::New);
    ASSERT_EQ(LayerCount, 2);
    ASSERT_EQ(Layers.size(), 3u);
    EXPECT_TRUE(derived.Thicknesses.Complete());
    EXPECT_TRUE(LayerGeometryDefined);
    ASSERT_EQ(derived.Refreshes.size(), 1u);
    EXPECT_TRUE(Layers[1].Drained);
    EXPECT_FALSE(Layers[2].Drained);
    EXPECT_EQ(GranularStrengthSource, 0);
    EXPECT_EQ(FinesStrengthSource, 2);
    EXPECT_FALSE(ManualStrengthInput);
    EXPECT_EQ(WaterTableDepth, 12.5);
    EXPECT_EQ(ShallowFoundationFS, 3);
    EXPECT_GT(Layers[2].OCR, 0);
    EXPECT_GT(Layers[2].cohesion, 0);
    const TStrengthRefresh again =
        RefreshStrengthParameters(CurrentSoilProfile(), StrengthChoicesInForce(true, false, false));
    EXPECT_EQ(again.Layers, Layers);

    TMainSectionSwitches switches;
    switches.SPTAvailable = true;
    switches.SPT = s.SPT;
    switches.GranularSource = 0;
    switches.FinesSource = 2;
    const std::vector<TLayer> first = Layers;
    ApplyMainSection(CaptureMainSection(switches), TLayerTable::New);
    EXPECT_EQ(Layers, first);
}

// A failed attempt removes the snapshot it wrote and nothing else: not a file
// it never wrote, not a link put under the name since (nor what it points
// to), not another file that took the name since.
TEST(LayerSnapshotFile, OnlyTheFileThisAttemptWroteIsRemoved) {
    namespace fs = std::filesystem;
    TestProgramFolder folder;
    const std::string path = folder.File(LayerSnapshotFileName);
    const std::vector<uint8_t> bytes = EncodeMainSection(TwoPlainLayers(), false);
    const auto contentOf = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // Nothing written: a file of that name is not the program's.
    { std::ofstream(path, std::ios::binary) << "someone's"; }
    EXPECT_FALSE(RemoveWrittenSnapshot(path, TWrittenSnapshot{}));
    EXPECT_EQ(contentOf(path), "someone's");
    fs::remove(path);

    // Written, then a link put in its place: the link and its file stay.
    const fs::path work = folder.Path() / "work.txt";
    { std::ofstream(work, std::ios::binary) << "the user's work"; }
    TWrittenSnapshot written = WriteLayerSnapshot(path, bytes);
    ASSERT_TRUE(written.Written);
    fs::remove(path);
    fs::create_symlink(work, path);
    EXPECT_FALSE(RemoveWrittenSnapshot(path, written));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(contentOf(work), "the user's work");
    fs::remove(path);

    // Written, then another file of that name: it stays.
    written = WriteLayerSnapshot(path, bytes);
    ASSERT_TRUE(written.Written);
    const fs::path other = folder.Path() / "other";
    { std::ofstream(other, std::ios::binary) << "another file"; }
    fs::rename(other, path);
    EXPECT_FALSE(RemoveWrittenSnapshot(path, written));
    EXPECT_EQ(contentOf(path), "another file");
    fs::remove(path);

    // Written and still there: it goes, with its bytes as encoded.
    written = WriteLayerSnapshot(path, bytes);
    ASSERT_TRUE(written.Written);
    EXPECT_EQ(contentOf(path), std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(RemoveWrittenSnapshot(path, written));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_FALSE(RemoveWrittenSnapshot(path, written));
}
