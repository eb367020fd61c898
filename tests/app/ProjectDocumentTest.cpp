// The project document as a whole: the slope section laid out by hand from its
// field table, the checks that refuse damaged or foreign files before anything
// reaches the model, and the slope model carried through a document and back.
#include "app/ProjectDocument.h"

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"

#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

constexpr int kMaterials = 30;

// Little-endian fields appended by hand, independent of the file module.
struct HandBytes {
    std::vector<uint8_t> b;
    HandBytes& I(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    HandBytes& D(double v) {
        const auto u = std::bit_cast<uint64_t>(v);
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    HandBytes& P(double x, double y) { return D(x).D(y); }
};

TLayer PlainLayer(double from, double to, TMaterial m, int index) {
    TLayer L;
    L.StartDepth = from;
    L.EndDepth = to;
    L.SoilType = "SAND";
    L.MaterialType = m;
    L.MaterialIndex = index;
    return L;
}

TMainSection TwoLayers() {
    TMainSection s;
    s.LayerCount = 2;
    s.LayerBlocks = {PlainLayer(0, 5, TMaterial::Sand, 4), PlainLayer(5, 12.5, TMaterial::Clay, 11)};
    s.UnitSystemValue = 0;
    s.FactorOfSafety = 3.0;
    return s;
}

// A fill model: ground line 1 and one fill boundary 2 resting on it, three
// phreatic points, one surface load, one fill and seismic loads; the right face.
TSlopeDocSection FillSection() {
    TSlopeDocSection s;
    s.FillMode = true;
    s.Lines = {TStoredSlopeLine{0, 0, {{0, 10}, {40, 10}, {80, 30}}},
               TStoredSlopeLine{1, 1, {{10, 10}, {20, 15}, {30, 10}}}};
    s.PhreaticPoints = {{0, 5}, {40, 6}, {80, 20}};
    s.Loads = {TStoredSurfaceLoad{{50, 15}, {60, 20}, 100, 200, TSlopeLoadOrientation::sloNormal, 0.25}};
    s.Fills = {TStoredFill{7, 120, 110, 125, 0, 200, 30}};
    s.SeismicIncluded = true;
    s.PGAh = 0.3;
    s.PGAv = 0.1;
    s.QuasiStaticRatio = 0.5;
    s.ResidualFrictionRatio = 0.8;
    s.ResidualCohesionRatio = 0.6;
    s.HasFillFace = true;
    s.FillOnLeft = false;
    return s;
}

}  // namespace

TEST(SlopeSectionBytes, CutGroundLineLaidOutByHand) {
    // One ground line of 2 points: 4 + 4 + 4 + 4 + 16 x 2 bytes before the
    // phreatic count, then the phreatic, load and fill counts, the seismic
    // flag and the face: 48 + 5 x 4 = 68 bytes.
    TSlopeDocSection s;
    s.Lines = {TStoredSlopeLine{0, 0, {{0, 20}, {50, 12.5}}}};
    HandBytes h;
    h.I(-1326).I(0).I(1).I(2).P(0, 20).P(50, 12.5).I(0).I(0).I(0).I(0).I(0);
    const auto bytes = EncodeSlopeSection(s);
    ASSERT_EQ(bytes.size(), 68u);
    EXPECT_EQ(bytes, h.b);
    const TSlopeDocSection back = DecodeSlopeSection(bytes, 4, kMaterials);
    EXPECT_TRUE(back.HasFillFace);
    s.HasFillFace = true;
    EXPECT_EQ(back, s);
}

TEST(SlopeSectionBytes, FillModelLaidOutByHandAndReadBack) {
    HandBytes h;
    h.I(-1326).I(1).I(2);
    h.I(0).I(0).I(3).P(0, 10).P(40, 10).P(80, 30);   // line 1: 12 + 16 x 3
    h.I(1).I(1).I(3).P(10, 10).P(20, 15).P(30, 10);  // line 2
    h.I(3).P(0, 5).P(40, 6).P(80, 20);
    h.I(1).P(50, 15).P(60, 20).D(100).D(200).I(4).D(0.25);  // 60 bytes
    h.I(2).I(7).D(120).D(110).D(125).I(0).D(200).D(30);     // F = 2: one fill of 48 bytes
    h.I(1).D(0.3).D(0.1).D(0.5).D(0.8).D(0.6);
    h.I(1);  // the right face
    const auto bytes = EncodeSlopeSection(FillSection());
    EXPECT_EQ(bytes, h.b);
    EXPECT_EQ(DecodeSlopeSection(bytes, 4, kMaterials), FillSection());
}

TEST(SlopeSectionBytes, OneFillSlotWritesNoFillsAndOldDocumentsHaveNoFace) {
    TSlopeDocSection s;  // no line, no phreatic surface, no load, no fill
    auto bytes = EncodeSlopeSection(s);
    HandBytes h;
    h.I(-1326).I(0).I(0).I(0).I(0).I(0).I(0).I(0);
    EXPECT_EQ(bytes, h.b);
    ASSERT_GE(bytes.size(), 4u);
    bytes.erase(bytes.end() - 4, bytes.end());  // a document written before the face was kept
    const TSlopeDocSection back = DecodeSlopeSection(bytes, 4, kMaterials);
    EXPECT_FALSE(back.HasFillFace);
    EXPECT_TRUE(back.Lines.empty());
}

TEST(ProjectDocument, MainAndSlopeSectionsRoundTrip) {
    TProjectDocument d;
    d.Main = TwoLayers();
    d.HasSlopeSection = true;
    d.Slope = FillSection();
    const auto bytes = EncodeProjectDocument(d);
    // 204 bytes of main section, then the slope section from its marker.
    ASSERT_GT(bytes.size(), 208u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 204, bytes.end()), EncodeSlopeSection(FillSection()));
    const TProjectDocument back = DecodeProjectDocument(bytes, kMaterials);
    ASSERT_TRUE(back.HasSlopeSection);
    EXPECT_EQ(back.Slope, FillSection());
    EXPECT_EQ(back.Main.LayerCount, 2);
    EXPECT_EQ(back.Main.LayerBlocks[1].MaterialIndex, 11);
}

TEST(ProjectDocument, TypedStrengthsComeBeforeTheSlopeSection) {
    TProjectDocument d;
    d.Main = TwoLayers();
    d.Main.StrengthsPresent = true;
    d.Main.Strengths = {TLayerStrengths{0, 32, 1, 0, 0}, TLayerStrengths{500, 0, 2, 0.3, 0.05}};
    d.HasSlopeSection = true;
    d.Slope = FillSection();
    const auto bytes = EncodeProjectDocument(d);
    // Main section 204, marker 1 and 2 x 40 bytes of strengths, then -1326.
    HandBytes marker;
    marker.I(1);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 204, bytes.begin() + 208), marker.b);
    const TProjectDocument back = DecodeProjectDocument(bytes, kMaterials);
    EXPECT_TRUE(back.Main.StrengthsPresent);
    EXPECT_EQ(back.Main.Strengths[1].cohesion, 500);
    EXPECT_EQ(back.Slope, FillSection());
}

// Each fault is refused with the document message, whichever section holds it.
TEST(ProjectDocument, DamagedAndForeignFilesAreRefused) {
    TProjectDocument good;
    good.Main = TwoLayers();
    good.HasSlopeSection = true;
    good.Slope = FillSection();
    const auto bytes = EncodeProjectDocument(good);
    const std::size_t slope = 204 + 4;  // first byte after the marker
    auto with = [&](std::size_t at, const HandBytes& h) {
        auto b = bytes;
        std::memcpy(b.data() + at, h.b.data(), h.b.size());
        return b;
    };
    auto tooMany = [&] {
        HandBytes h;
        h.I(201);
        auto b = bytes;
        std::memcpy(b.data(), h.b.data(), 4);
        b.resize(4 + 4 + 4 + 4 + 201 * 88 + 100, 0);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    const Case cases[] = {
        {"an empty file", {}},
        {"a text file", std::vector<uint8_t>{'H', 'e', 'l', 'l', 'o', '\n'}},
        {"more than 200 layers", tooMany()},
        {"a unit system 2", with(4 + 4 + 4 + 4 + 2 * 88, HandBytes().I(2))},
        {"a layer material beyond the table", with(16 + 8 + 8 + 20 + 4, HandBytes().I(kMaterials + 1))},
        {"a slope mode 2", with(slope, HandBytes().I(2))},
        {"a negative line count", with(slope + 4, HandBytes().I(-1))},
        {"a line count beyond the file", with(slope + 4, HandBytes().I(1 << 30))},
        {"a base line that does not exist", with(slope + 8, HandBytes().I(5))},
        {"a point count beyond the file", with(slope + 16, HandBytes().I(1 << 28))},
        {"a point that is not a number", with(slope + 20, HandBytes().D(std::numeric_limits<double>::quiet_NaN()))},
        {"a file that ends inside the slope section", std::vector<uint8_t>(bytes.begin(), bytes.begin() + slope + 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            DecodeProjectDocument(c.file, kMaterials);
            ADD_FAILURE() << "accepted";
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(DamagedDocumentMessage, 0), 0u) << e.what();
        }
    }
}

// Truncated, bit-flipped and random files: each one is either a document or
// refused with the program's error, never anything else.
TEST(ProjectDocument, TruncatedFlippedAndRandomFilesNeverEscapeTheChecks) {
    TProjectDocument good;
    good.Main = TwoLayers();
    good.HasSlopeSection = true;
    good.Slope = FillSection();
    const auto bytes = EncodeProjectDocument(good);
    auto tryRead = [](const std::vector<uint8_t>& file) {
        try {
            const TProjectDocument d = DecodeProjectDocument(file, kMaterials);
            // What is accepted encodes again into a document that reads the same.
            const TProjectDocument again = DecodeProjectDocument(EncodeProjectDocument(d), kMaterials);
            // Writing always adds the face (left when the file had none).
            TSlopeDocSection written = d.Slope;
            written.HasFillFace = d.HasSlopeSection;
            EXPECT_EQ(again.Slope, written);
            EXPECT_EQ(again.Main.LayerCount, d.Main.LayerCount);
        } catch (const EProgramError&) {
        }
    };
    for (std::size_t n = 0; n < bytes.size(); ++n) tryRead(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n));
    for (std::size_t at = 0; at < bytes.size(); ++at)
        for (int bit = 0; bit < 8; bit += 3) {
            auto b = bytes;
            b[at] ^= static_cast<uint8_t>(1u << bit);
            tryRead(b);
        }
    std::mt19937 random(1326);
    for (int i = 0; i < 300; ++i) {
        std::vector<uint8_t> b(random() % 600);
        for (auto& x : b) x = static_cast<uint8_t>(random());
        tryRead(b);
    }
}

class SlopeModelDocument : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        MaterialNames.assign(kMaterials + 1, TStr20());
        MaterialNames[7] = TStr20("SILTY SAND");
        MaterialNameCount = kMaterials;
    }
    void TearDown() override { SetGlobalsToLoadValues(); }
};

TEST_F(SlopeModelDocument, AFillModelComesBackWithItsEnvelopeFillsAndSeismicValues) {
    ApplySlopeSection(FillSection());
    EXPECT_TRUE(SlopeIsFill);
    EXPECT_FALSE(SlopeIsCut);
    EXPECT_FALSE(FillSlopeOnLeft);
    EXPECT_EQ(SlopeLineCount, 2);
    ASSERT_EQ(SlopeLines.size(), 3u);
    EXPECT_TRUE(GroundSurfaceDefined);
    EXPECT_GT(SlopeLines[0]->SLPointsCounter(), 0) << "the ground envelope is rebuilt as line 0";
    EXPECT_EQ(CurrentSlopeLine, 2);
    // One fill per line above the ground, with its slot 0: FillCount = SlopeLineCount.
    EXPECT_EQ(FillCount, SlopeLineCount);
    ASSERT_EQ(Fills.size(), 3u);
    EXPECT_EQ(Fills[1].MaterialIndex, 7);
    EXPECT_EQ(Fills[1].SoilType.str(), "SILTY SAND");
    EXPECT_EQ(PhreaticPointCount, 3);
    EXPECT_NE(PhreaticSpline, nullptr);
    ASSERT_EQ(SurfaceLoadCount, 1);
    EXPECT_EQ(SlopeSurfaceLoads[0]->qStart, 100);
    EXPECT_TRUE(SlopeSeismicIncluded);
    EXPECT_DOUBLE_EQ(SeismicKh, 0.5 * 0.3);  // kh = quasi-static ratio x PGAh
    EXPECT_DOUBLE_EQ(SeismicKv, 0.5 * 0.1);

    // What the model holds now is what a save writes.
    EXPECT_EQ(CaptureSlopeSection(), FillSection());
    EXPECT_TRUE(SlopeModelHasData());
}

TEST_F(SlopeModelDocument, ACutSectionReplacesAFillModelAndEmptyMeansNoData) {
    ApplySlopeSection(FillSection());
    TSlopeDocSection cut;
    cut.Lines = {TStoredSlopeLine{0, 0, {{0, 20}, {30, 20}, {60, 5}}}};
    ApplySlopeSection(cut);
    EXPECT_TRUE(SlopeIsCut);
    EXPECT_EQ(SlopeLineCount, 1);
    ASSERT_EQ(SlopeLines.size(), 1u);
    EXPECT_EQ(SlopeLines[0]->SLPointsCounter(), 3);
    EXPECT_EQ(PhreaticPointCount, 0);
    EXPECT_EQ(PhreaticSpline, nullptr);
    EXPECT_TRUE(SlopeSurfaceLoads.empty());
    EXPECT_EQ(FillCount, 0);
    EXPECT_FALSE(SlopeSeismicIncluded);
    ApplySlopeSection(TSlopeDocSection{});
    EXPECT_FALSE(SlopeModelHasData());
}
