/*
 * Unit tests for the shared program state and its helpers. They cover the twenty-character text
 * type and its 21-byte stored form (one length byte, then the characters), the reset of every
 * global to its load-time values, one-time initialization and release, the pinned enumeration
 * ordinals, the copying of a layer into the slot below, and a scoped temporary program folder. The
 * globals outlive each test within one process. For that reason, every test that touches them
 * starts with SetGlobalsToLoadValues, and several also end with it, so a disturbed value never
 * reaches the next test.
 */
#include "model/Globals.h"
#include "model/ProgramError.h"
#include "tests/common/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// --- TStr20 -----------------------------------------------------------------

TEST(GlobalsTStr20, KeepsAtMostTwentyCharacters) {
    // Each input is paired with the text expected after the cut to twenty characters. The table
    // covers the empty text, a short one, exactly 20, 21, and a long phrase.
    struct Case { std::string in; std::string out; };
    const Case cases[] = {
        {"", ""},
        {"SAND", "SAND"},
        {"12345678901234567890", "12345678901234567890"},          // exactly 20
        {"123456789012345678901", "12345678901234567890"},         // 21: cut
        {"CLAYEY SAND WITH GRAVEL AND COBBLES", "CLAYEY SAND WITH GRA"},
    };
    for (const Case& c : cases) {
        // Assigning from std::string goes through the implicit conversion, so the cut happens here
        // rather than when the text is read.
        TStr20 s = c.in;
        EXPECT_EQ(s.str(), c.out) << c.in;
        EXPECT_EQ(s.length(), c.out.size()) << c.in;
        EXPECT_STREQ(s.c_str(), c.out.c_str()) << c.in;
        // The implicit conversion back to std::string must also give the cut text.
        std::string back = s;
        EXPECT_EQ(back, c.out);
    }
    // Reassigning a shorter text leaves nothing of the longer one behind.
    TStr20 s = "MEDIUM DENSE GRAVEL";
    // The 19-character text is replaced by a 2-character one. Both operator== and the terminated
    // c_str buffer are checked, so both views must agree on a length of 2.
    s = "ML";
    EXPECT_EQ(s, "ML");
    EXPECT_STREQ(s.c_str(), "ML");
    // Comparison with a longer text is not fooled by the cut.
    const std::string longText = "123456789012345678901";
    // The 21-character std::string keeps the character that the TStr20 dropped, so the two must
    // compare unequal. Two TStr20 values cut to the same 20 characters compare equal.
    EXPECT_FALSE(TStr20(longText) == longText);
    EXPECT_TRUE(TStr20(longText) == TStr20("12345678901234567890"));
}

// "GW-GM" is 5 characters, so byte 0 holds 5, bytes 1 to 5 hold the text, and bytes 6 to 20 must
// all be zero.
TEST(GlobalsTStr20, StoredFormIsLengthByteAndTwentyBytes) {
    const TStr20 s = "GW-GM";
    const auto bytes = s.ToBytes();
    ASSERT_EQ(bytes.size(), 21u);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 1), 5), "GW-GM");
    for (std::size_t i = 6; i < 21; ++i) EXPECT_EQ(bytes[i], 0) << i;

    // The buffer already holds one byte, which shows that AppendTo adds after the existing
    // contents. Two appends give 1 + 21 + 21 = 43 bytes, with the first length at index 1 and the
    // empty field's length 0 at index 22.
    std::vector<std::uint8_t> buffer = {0xAA};
    s.AppendTo(buffer);
    TStr20("").AppendTo(buffer);
    ASSERT_EQ(buffer.size(), 1u + 21u + 21u);
    EXPECT_EQ(buffer[1], 5);
    EXPECT_EQ(buffer[22], 0);

    // ReadFrom is handed all 42 remaining bytes but reads only one 21-byte field. The field
    // starting at offset 22 reads back empty.
    EXPECT_EQ(TStr20::ReadFrom(buffer.data() + 1, buffer.size() - 1), s);
    EXPECT_TRUE(TStr20::ReadFrom(buffer.data() + 22, 21).empty());

    // The maximum length byte, 20, must round-trip through ToBytes and ReadFrom.
    const TStr20 full = "ABCDEFGHIJKLMNOPQRST";
    const auto fullBytes = full.ToBytes();
    EXPECT_EQ(fullBytes[0], 20);
    EXPECT_EQ(TStr20::ReadFrom(fullBytes.data(), fullBytes.size()), full);
}

// ReadFrom takes exactly as many characters as the length byte says. The leftovers at indices 4 to
// 6 are ignored, and the byte above 127 at index 2 is kept unchanged.
TEST(GlobalsTStr20, ReadIgnoresBytesAfterTheLengthAndKeepsHighBytes) {
    // A length of 3 followed by "ABC", then leftovers from an older, longer text,
    // and a Windows-1252 byte above 127 inside the text.
    std::uint8_t raw[21] = {3, 'A', 0xE9, 'C', 'X', 'Y', 'Z'};
    // Elements of raw past the listed initializers are zero.
    const TStr20 s = TStr20::ReadFrom(raw, sizeof raw);
    EXPECT_EQ(s.str(), std::string("A\xE9" "C"));
}

// A length byte above 20 cannot describe a valid field, so 21, 32 and 255 must each throw.
TEST(GlobalsTStr20, DamagedStoredFormIsRefused) {
    std::uint8_t raw[21] = {};
    for (int length : {21, 32, 255}) {
        raw[0] = static_cast<std::uint8_t>(length);
        EXPECT_THROW(TStr20::ReadFrom(raw, sizeof raw), EProgramError) << length;
    }
    raw[0] = 2;
    // A buffer of 20 bytes is one short of a field, so it is refused even though a length of 2 is
    // valid.
    EXPECT_THROW(TStr20::ReadFrom(raw, 20), EProgramError);  // truncated field
}

// --- Load-time values ---------------------------------------------------------

TEST(GlobalsLoadValues, ResetRestoresTheLoadTimeState) {
    // A known starting point makes sure each assignment below is a real change.
    SetGlobalsToLoadValues();
    // Disturb a spread of variables.
    UnitSystem = 1;
    SelectedHPPile = 4;
    SelectedSheetPile = 2;
    SPTFactorCE = 1.3;
    SPTFactorCR = 0.75;
    ConeAreaRatio = 0.6;
    EditHandlersActive = false;
    FirstShowPending = false;
    FullOverburden = false;
    ManualInputWarning = false;
    DataModified = true;
    LayerGeometryDefined = true;
    FirstRun = true;
    FootingConcreteStrength = 30;
    FootingRebarYield = 420;
    CPTTipWaterUnits = 4;
    ConcreteCode = 2;
    LayerCount = 2;
    // Resizing the arrays and clearing a name table check that the reset rebuilds collections as
    // well as scalars.
    Layers.resize(3);
    Layers[1].StartDepth = 3;
    HPPiles.resize(21);
    StiffnessNames.clear();
    LayerGridHints[0] = "changed";
    CurrentDataFile = "/tmp/x.zkd";
    SelectedFooting.B = 6;

    // This single call must undo every disturbance above.
    SetGlobalsToLoadValues();

    EXPECT_EQ(UnitSystem, 0);
    EXPECT_EQ(SelectedHPPile, -1);
    EXPECT_EQ(SelectedSheetPile, -1);
    EXPECT_DOUBLE_EQ(SPTFactorCE, 1.0);
    EXPECT_DOUBLE_EQ(SPTFactorCB, 1.0);
    EXPECT_DOUBLE_EQ(SPTFactorCS, 1.0);
    EXPECT_DOUBLE_EQ(SPTFactorCR, 1.0);
    EXPECT_DOUBLE_EQ(ConeAreaRatio, 0.8);
    EXPECT_TRUE(EditHandlersActive);
    EXPECT_TRUE(FirstShowPending);
    EXPECT_TRUE(FullOverburden);
    EXPECT_TRUE(ManualInputWarning);
    EXPECT_FALSE(DataModified);
    EXPECT_FALSE(LayerGeometryDefined);
    EXPECT_FALSE(FirstRun);
    EXPECT_DOUBLE_EQ(FootingConcreteStrength, 4000);  // US: psi
    EXPECT_DOUBLE_EQ(FootingRebarYield, 60000);
    EXPECT_EQ(CPTTipUnits, 0);
    EXPECT_EQ(CPTTipWaterUnits, 2);
    EXPECT_EQ(CPTSideUnits, 0);
    EXPECT_EQ(CPTSideWaterUnits, 2);
    EXPECT_EQ(ConcreteCode, 0);
    EXPECT_EQ(LayerCount, 0);
    EXPECT_TRUE(Layers.empty());
    EXPECT_TRUE(HPPiles.empty());
    EXPECT_TRUE(CurrentDataFile.empty());
    // The footing is compared with a default-constructed TSelectedFooting, so the reset relies on
    // that type's defaults.
    EXPECT_EQ(SelectedFooting, TSelectedFooting{});
    EXPECT_EQ(SettingsVersion, 1094);
    EXPECT_EQ(VersionText, "1.0.9.4");
    EXPECT_EQ(SmallLengthDecimals, 2);

    // The fixed text tables are refilled. The 11 stiffness names are indexed by TStiffness
    // ordinal, and there are 14 layer grid hints.
    ASSERT_EQ(StiffnessNames.size(), 11u);
    EXPECT_EQ(StiffnessNames[static_cast<int>(TStiffness::Very_Loose)], "VERY LOOSE");
    EXPECT_EQ(StiffnessNames[static_cast<int>(TStiffness::Medium_Dense)], "MEDIUM DENSE");
    EXPECT_EQ(StiffnessNames[static_cast<int>(TStiffness::Firm)], "FIRM");
    EXPECT_EQ(StiffnessNames[static_cast<int>(TStiffness::Hard)], "HARD");
    ASSERT_EQ(LayerGridHints.size(), 14u);
    EXPECT_EQ(LayerGridHints[0],
              "IT IS PREFERABLE AND MORE ACCURATE IF YOU DEFINE A LAYER FOR EVERY SPT MEASUREMENT THAT YOU HAVE");
    EXPECT_EQ(LayerGridHints[9],
              "PROVIDE ANY INFORMATION THAT YOU MAY HAVE FOR CONE PENETRATION TESTING.  YOU MUST CHECK THE "
              "\x93" "CPT DATA AVAILABLE\x94 CHECKBOX TO THE LEFT OF THE SCREEN");
    EXPECT_EQ(StrengthGridHints.size(), 11u);
    EXPECT_EQ(ShallowGridHints.size(), 7u);
    EXPECT_EQ(ShallowGridHints[6], "FACTOR OF SAFETY");
    ASSERT_EQ(SurfaceLoadGridHints.size(), 7u);
    EXPECT_EQ(SurfaceLoadGridHints[4], "MANGITUDE OF THE RIGHT END PRESSURE OF THE SURFACE LOAD");
    EXPECT_EQ(SurfaceLoadGridHints[6],
              "DEFINE ANGLE OF THE ORIENTATION OF THE LOAD IF THE ORIENTATION SELECTION IS \"ANGLE\"");
    EXPECT_EQ(HelixGridHints.size(), 5u);
    EXPECT_EQ(PileCurveHint,
              "CLICK ON ANY LINE OF THE SPREADSHEET TO SEE THE LOAD-DEFORMATION RELATION OF THAT PILE");
}

// Resetting first lets this test pass whether or not an earlier test already ran
// InitializeGlobals. Only the second call has to leave the changed values alone.
TEST(GlobalsLoadValues, InitializeRunsOnlyOnce) {
    SetGlobalsToLoadValues();
    InitializeGlobals();  // the first call in this process (or a repeated one)
    SelectedHPPile = 7;
    UnitSystem = 1;
    InitializeGlobals();  // a second call changes nothing
    EXPECT_EQ(SelectedHPPile, 7);
    EXPECT_EQ(UnitSystem, 1);
    SetGlobalsToLoadValues();
}

// FinalizeGlobals must empty both the data arrays and the fixed text tables. The trailing reset
// refills them for later tests.
TEST(GlobalsLoadValues, FinalizeReleasesArraysAndTexts) {
    SetGlobalsToLoadValues();
    Layers.resize(4);
    MaterialNames = {TStr20(""), TStr20("SAND")};
    FinalizeGlobals();
    EXPECT_TRUE(Layers.empty());
    EXPECT_TRUE(MaterialNames.empty());
    EXPECT_TRUE(LayerGridHints.empty());
    EXPECT_TRUE(StiffnessNames.empty());
    SetGlobalsToLoadValues();
}

// --- Stored ordinals ------------------------------------------------------------

TEST(GlobalsEnumerations, OrdinalsFollowTheDeclaredOrder) {
    // These ordinals are the stored values, so inserting or reordering enumerators would shift
    // them and break these checks.
    EXPECT_EQ(static_cast<int>(TMaterial::Gravel), 0);
    EXPECT_EQ(static_cast<int>(TMaterial::Organic), 4);
    EXPECT_EQ(static_cast<int>(TStiffness::Very_Dense), 4);
    // TStiffness continues after Very_Dense at 4 with Very_Soft at 5 and ends at Hard at 10. That
    // makes eleven values, matching the eleven StiffnessNames.
    EXPECT_EQ(static_cast<int>(TStiffness::Very_Soft), 5);
    EXPECT_EQ(static_cast<int>(TStiffness::Hard), 10);
    EXPECT_EQ(static_cast<int>(TFootingShape::LongFooting), 2);
    EXPECT_EQ(static_cast<int>(TCompatibilityLevel::CLInvalid), 3);
    EXPECT_EQ(static_cast<int>(TPileType::Drilled), 1);
    EXPECT_EQ(static_cast<int>(TPileMaterial::Timber), 2);
    EXPECT_EQ(static_cast<int>(TPileShape::HP), 3);
    EXPECT_EQ(static_cast<int>(TPileShape::Helical), 5);
    EXPECT_EQ(static_cast<int>(TTransverseDirection::Y), 1);
    EXPECT_EQ(static_cast<int>(TWallSide::WSDownStream), 1);
    EXPECT_EQ(static_cast<int>(TFailureSurfaceShape::fsGeneral), 5);
    EXPECT_EQ(static_cast<int>(TSlopeStabilityMethod::SSMSpencer), 1);
    EXPECT_EQ(static_cast<int>(TSlopeLoadOrientation::sloNormal), 4);
    EXPECT_EQ(static_cast<int>(TSlopeLoadOrientation::sloAngle), 5);
    EXPECT_EQ(static_cast<int>(TBCFailureOrientation::BCFOL), 1);
}

// --- AddLayerBelow -----------------------------------------------------------------

TEST(GlobalsAddLayerBelow, FirstLayerStartsAtTheSurface) {
    // AddLayerBelow(i) fills Layers[i] from Layers[i-1]. It starts at the previous end depth, ends
    // 5 below that, sets the average depth to the midpoint, and sets Length to 5.
    SetGlobalsToLoadValues();
    Layers.resize(2);
    AddLayerBelow(1);
    // From element 0 (depths 0): start 0, end 0 + 5, average (0 + 5) / 2, thickness 5.
    TLayer expected;
    expected.StartDepth = 0;
    expected.EndDepth = 5;
    expected.AverageDepth = 2.5;
    expected.Length = 5;
    EXPECT_EQ(Layers[1], expected);
    // The source layer must be left unchanged.
    EXPECT_EQ(Layers[0], TLayer{});
}

// Every field other than the four depth values is copied from the layer above.
TEST(GlobalsAddLayerBelow, NextLayerRepeatsTheLayerAbove) {
    SetGlobalsToLoadValues();
    Layers.resize(4);
    TLayer& two = Layers[2];
    two.bLayerDefined = true;
    two.StartDepth = 4;
    two.EndDepth = 7;
    two.AverageDepth = 5.5;
    two.Length = 3;
    two.SoilType = "LEAN CLAY";
    two.MaterialType = TMaterial::Clay;
    two.Stiffness = TStiffness::Stiff;
    two.SPTDataAvailable = true;
    two.SPTBlowCount = 12;
    two.PIAvailable = true;
    two.PlasticityIndex = 18;
    two.cohesion = 1500;
    two.FrictionAngle = 0;
    two.CompatibilityLevel = TCompatibilityLevel::CLMedium;
    AddLayerBelow(3);
    // Depths 7 to 7 + 5 = 12, average (7 + 12) / 2 = 9.5, thickness 5.
    TLayer expected = two;
    expected.StartDepth = 7;
    expected.EndDepth = 12;
    expected.AverageDepth = 9.5;
    expected.Length = 5;
    EXPECT_EQ(Layers[3], expected);
}

// The index must name an existing element with a layer above it. With 3 elements, index 3 is past
// the end, 0 has no layer above, and -1 is negative. Each one throws and leaves the array size at
// 3.
TEST(GlobalsAddLayerBelow, IndexOutsideTheArrayIsRefused) {
    SetGlobalsToLoadValues();
    Layers.resize(3);
    EXPECT_THROW(AddLayerBelow(3), EProgramError);
    EXPECT_THROW(AddLayerBelow(0), EProgramError);
    EXPECT_THROW(AddLayerBelow(-1), EProgramError);
    EXPECT_EQ(Layers.size(), 3u);
}

// --- Test program folder ---------------------------------------------------------

TEST(GlobalsTestProgramFolder, PointsTheProgramFolderAtAFreshFolder) {
    // TestProgramFolder creates a unique, empty directory and points ProgramFolder at it with a
    // trailing slash. On destruction it removes the directory and restores the previous
    // ProgramFolder.
    SetGlobalsToLoadValues();
    ProgramFolder = "/before/";
    std::filesystem::path made;
    {
        TestProgramFolder first;
        TestProgramFolder second;
        EXPECT_NE(first.Path(), second.Path());
        made = first.Path();
        EXPECT_TRUE(std::filesystem::is_directory(made));
        EXPECT_TRUE(std::filesystem::is_empty(made));
        // ProgramFolder follows the most recently constructed folder. When the scope ends, second
        // is destroyed first, then first, which brings back "/before/".
        EXPECT_EQ(ProgramFolder, second.Folder());
        ASSERT_EQ(ProgramFolder.back(), '/');
        // File(name) gives a path inside the folder. A file written there must not stop the
        // directory from being removed at the end of the scope.
        std::ofstream(first.File("tempFootingBC")) << "x";
        EXPECT_TRUE(std::filesystem::exists(first.Path() / "tempFootingBC"));
    }
    EXPECT_FALSE(std::filesystem::exists(made));
    EXPECT_EQ(ProgramFolder, "/before/");
    SetGlobalsToLoadValues();
}
