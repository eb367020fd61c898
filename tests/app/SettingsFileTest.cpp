// The settings file "Settings.zkc": its 316-byte layout, the reading at start,
// the reading by the main window and the writing.
#include "app/Settings.h"
#include "model/Globals.h"
#include "model/ProgramError.h"
#include "tests/common/TestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian fields written by hand, independent of the code under test.
void Int32At(Bytes& b, std::size_t off, std::int32_t v) {
    // The value goes through an unsigned copy so that the shifts are defined for negative numbers;
    // -1 becomes 0xFFFFFFFF and is stored as FF FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    b[off] = u & 0xFF;
    b[off + 1] = (u >> 8) & 0xFF;
    b[off + 2] = (u >> 16) & 0xFF;
    b[off + 3] = (u >> 24) & 0xFF;
}
// Reassembles the four bytes low byte first; converting the unsigned sum back to int32 gives
// negative values, so FF FF FF FF reads as -1, as the theme and unit-system cases with -1 need.
std::int32_t Int32Of(const Bytes& b, std::size_t off) {
    return std::int32_t(std::uint32_t(b[off]) | std::uint32_t(b[off + 1]) << 8 | std::uint32_t(b[off + 2]) << 16 |
                        std::uint32_t(b[off + 3]) << 24);
}
// bit_cast gives the IEEE-754 bit pattern of the double, written low byte first; 2.5 is
// 0x4004000000000000, so only bytes off+6 and off+7 are non-zero (0x04, 0x40).
void DoubleAt(Bytes& b, std::size_t off, double v) {
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) b[off + i] = (u >> (8 * i)) & 0xFF;
}
// Byte 60 holds the name's length and the characters follow from byte 61; a 255-byte name ends at
// byte 315, the last byte of the 316-byte record.
void FolderAt(Bytes& b, const std::string& ansi) {
    b[60] = std::uint8_t(ansi.size());
    std::memcpy(&b[61], ansi.data(), ansi.size());
}

// A valid settings file: version 1094, all flags on, theme 3, SI, Canadian
// bars, factor of safety 2.5, data folder `folder` (Windows-1252 bytes).
Bytes GoodFile(const std::string& folder) {
    // The zero fill leaves every byte after the folder name at 0, as the written file has.
    // Offsets: 0 version, 4 to 36 the nine flags, 40 theme, 44 unit system, 48 series, 52 factor
    // of safety (8 bytes), 60 folder length.
    Bytes b(316, 0);
    Int32At(b, 0, 1094);
    for (int i = 0; i < 9; ++i) Int32At(b, 4 + 4 * i, 1);
    Int32At(b, 40, 3);
    Int32At(b, 44, 1);
    Int32At(b, 48, 1);
    DoubleAt(b, 52, 2.5);
    FolderAt(b, folder);
    return b;
}

// Each test starts from the load-time globals and a new program folder, so no file or global value
// carries over from an earlier test.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        Folder = std::make_unique<TestProgramFolder>();
    }
    void TearDown() override { Folder.reset(); }

    std::string Path() const { return Folder->File("Settings.zkc"); }
    // Truncating makes the file hold exactly these bytes; an empty vector leaves an empty file,
    // which is not the same case as no file.
    void Put(const Bytes& b) const {
        std::ofstream f(Path(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    // A missing file gives an empty vector, because the stream reads nothing.
    Bytes Get() const {
        std::ifstream f(Path(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), {});
    }
    bool Exists() const { return std::filesystem::exists(Path()); }
    // A data folder that exists, with its trailing separator.
    std::string MakeFolder(const std::string& name) const {
        std::filesystem::create_directory(Folder->Path() / name);
        // The trailing "/" matches the form in which data folders are stored and compared.
        return Folder->Folder() + name + "/";
    }

    std::unique_ptr<TestProgramFolder> Folder;
};

}  // namespace

TEST_F(SettingsFile, WritesThe316ByteRecordFieldByField) {
    ShowHintsGeotechnical = true;
    ShowHintsStrength = false;
    ShowHintsShallow = true;
    ShowHintsPiles = false;
    ShowHintsHelical = true;
    ShowHintsExpansive = false;
    ShowHintsFlexibleWalls = false;
    ShowHintsGravityWalls = true;
    ShowHintsSlope = true;
    StyleIndex = 32;
    UnitSystem = 1;
    FootingMetricChoice = 1;
    ShallowFoundationFS = 2.5;
    DataFolder = "/projects/K\xC3\xB6ln \xE2\x82\xAC/";  // "/projects/Köln €/" in UTF-8

    // The UTF-8 name is 20 bytes; in Windows-1252 each of ö and € becomes one byte, so the field
    // holds 17.
    WriteSettingsFile();
    const Bytes b = Get();
    ASSERT_EQ(b.size(), 316u);
    // Version 1094 = 0x0446.
    EXPECT_EQ(b[0], 0x46);
    EXPECT_EQ(b[1], 0x04);
    EXPECT_EQ(b[2], 0x00);
    EXPECT_EQ(b[3], 0x00);
    // The hint flags in the file's order: geotechnical, strength, shallow,
    // piles, helical, expansive, flexible walls, gravity walls, slope.
    const std::int32_t flags[9] = {1, 0, 1, 0, 1, 0, 0, 1, 1};
    // The flags lie four bytes apart from offset 4, each as a whole int32 of 0 or 1.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Int32Of(b, 4 + 4 * i), flags[i]) << "flag " << i;
    EXPECT_EQ(Int32Of(b, 40), 32);
    EXPECT_EQ(Int32Of(b, 44), 1);
    EXPECT_EQ(Int32Of(b, 48), 1);
    // 2.5 = 0x4004000000000000.
    const std::uint8_t fs[8] = {0, 0, 0, 0, 0, 0, 0x04, 0x40};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b[52 + i], fs[i]) << "factor of safety byte " << i;
    // The folder in Windows-1252: ö = 0xF6, € = 0x80.
    const std::string ansi = "/projects/K\xF6ln \x80/";
    EXPECT_EQ(b[60], ansi.size());
    EXPECT_EQ(std::string(b.begin() + 61, b.begin() + 61 + long(ansi.size())), ansi);
    // Every byte after the name, up to 315, must stay zero.
    for (std::size_t i = 61 + ansi.size(); i < 316; ++i) EXPECT_EQ(b[i], 0) << "byte " << i;
}

TEST_F(SettingsFile, WriteThenReadGivesTheSameState) {
    const std::string data = MakeFolder("Daten \xC3\x84rger");  // "Daten Ärger"
    ShowHintsPiles = true;
    ShowHintsSlope = true;
    StyleIndex = 7;
    UnitSystem = 1;
    FootingMetricChoice = 1;
    ShallowFoundationFS = 2.75;
    DataFolder = data;
    WriteSettingsFile();

    // The in-memory state is wiped, so each checked value can only come from the file.
    SetGlobalsToLoadValues();
    // Set after the reset so that the reading looks for the file in this test's folder.
    ProgramFolder = Folder->Folder();
    ASSERT_TRUE(ReadSettingsFile());
    EXPECT_TRUE(ShowHintsPiles);
    EXPECT_TRUE(ShowHintsSlope);
    EXPECT_FALSE(ShowHintsGeotechnical);
    EXPECT_EQ(StyleIndex, 7);
    EXPECT_EQ(UnitSystem, 1);
    EXPECT_EQ(FootingMetricChoice, 1);
    EXPECT_EQ(ShallowFoundationFS, 2.75);
    // The name comes back in UTF-8 although the file holds it in Windows-1252; it is kept because
    // MakeFolder created the folder.
    EXPECT_EQ(DataFolder, data);
}

TEST_F(SettingsFile, StartReadingTakesThemeSeriesFactorAndFolderOnly) {
    Bytes b = GoodFile("/somewhere/");
    // Had the start reading taken the flags, this 0 would switch ShowHintsGeotechnical off.
    Int32At(b, 4, 0);  // a flag off
    Put(b);
    ShowHintsGeotechnical = true;
    ASSERT_TRUE(ReadSettingsAtStart());
    EXPECT_EQ(StyleIndex, 3);
    EXPECT_EQ(FootingMetricChoice, 1);
    EXPECT_EQ(ShallowFoundationFS, 2.5);
    // "/somewhere/" does not exist, yet the start takes it; the main window reading is the one
    // that replaces a missing folder.
    EXPECT_EQ(DataFolder, "/somewhere/");
    EXPECT_TRUE(ShowHintsGeotechnical) << "the hint flags are the main window's to read";
    EXPECT_EQ(UnitSystem, 0) << "the unit system is the main window's to read";
    EXPECT_FALSE(FirstRun);
}

TEST_F(SettingsFile, UnusableFilesAtStart) {
    struct TCase {
        const char* Name;
        Bytes File;  // empty vector with Missing = no file
        bool Missing;
        bool Deleted;  // the file is gone after the reading
    };
    // The version field is whole but wrong: the file is unusable but not deleted.
    Bytes version1093 = GoodFile("/x/");
    Int32At(version1093, 0, 1093);
    // Cut one byte short of the factor of safety's end at byte 60.
    Bytes short59 = GoodFile("/x/");
    short59.resize(59);
    const TCase cases[] = {
        {"no file", {}, true, false},
        {"empty file", Bytes{}, false, true},
        {"three bytes", Bytes{0x46, 0x04, 0x00}, false, true},
        {"version 1093", version1093, false, false},
        {"59 bytes of version 1094", short59, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removing first means "no file" really has none and that Exists() reports on this case's
        // file alone.
        std::filesystem::remove(Path());
        if (!c.Missing) Put(c.File);
        StyleIndex = 5;
        ShallowFoundationFS = 4.0;
        DataFolder = "/before/";
        FootingMetricChoice = 0;
        // Every unusable case returns false and leaves the four preset values unchanged.
        EXPECT_FALSE(ReadSettingsAtStart());
        EXPECT_EQ(StyleIndex, 5);
        EXPECT_EQ(ShallowFoundationFS, 4.0);
        EXPECT_EQ(DataFolder, "/before/");
        EXPECT_EQ(FootingMetricChoice, 0);
        if (!c.Missing) {
            // Only the empty and the three-byte file, neither holding a whole version field, are
            // deleted; the others stay on disk.
            EXPECT_EQ(Exists(), !c.Deleted);
        }
    }
}

TEST_F(SettingsFile, SixtyByteFileIsAcceptedWithTheProgramFolder) {
    Bytes b = GoodFile("/ignored/");
    // Sixty bytes reach the end of the factor of safety but not the length byte at 60, so both
    // readings fall back to the program folder.
    b.resize(60);
    Put(b);
    ASSERT_TRUE(ReadSettingsAtStart());
    EXPECT_EQ(DataFolder, Folder->Folder());
    EXPECT_EQ(ShallowFoundationFS, 2.5);
    ASSERT_TRUE(ReadSettingsFile());
    EXPECT_EQ(DataFolder, Folder->Folder());
}

TEST_F(SettingsFile, ThemeOutOfRangeGivesTheDefaultAtStartAndIsKeptByTheMainWindow) {
    // At start 0, 15, 20, 31, 33 and -1 each become 14, while 1, 14 and 32 below are taken as
    // stored; the main window reading keeps whatever value is stored.
    for (std::int32_t theme : {0, 15, 20, 31, 33, -1}) {
        SCOPED_TRACE(theme);
        Bytes b = GoodFile("/x/");
        Int32At(b, 40, theme);
        Put(b);
        ASSERT_TRUE(ReadSettingsAtStart());
        EXPECT_EQ(StyleIndex, 14);
        ASSERT_TRUE(ReadSettingsFile());
        EXPECT_EQ(StyleIndex, theme) << "the stored value itself stays in memory";
        WriteSettingsFile();
        EXPECT_EQ(Int32Of(Get(), 40), theme) << "and is written back";
    }
    for (std::int32_t theme : {1, 14, 32}) {
        Bytes b = GoodFile("/x/");
        Int32At(b, 40, theme);
        Put(b);
        ASSERT_TRUE(ReadSettingsAtStart());
        EXPECT_EQ(StyleIndex, theme);
    }
}

TEST_F(SettingsFile, MainWindowReadingRules) {
    const std::string existing = MakeFolder("data");
    struct TCase {
        const char* Name;
        std::int32_t Units;
        double FS;
        std::string Folder;  // as stored
        bool FirstRun;
        std::uint8_t Choice;
        std::uint8_t ExpectUnits;
        double ExpectFS;
        bool ExpectProgramFolder;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Unit systems other than 0 and 1 become 0; on a first run the unit choice replaces the stored
    // 0. A factor of safety from 1.0 to 100 is kept; below 1, negative, NaN, infinite or 1e300
    // gives 3.0. A missing or empty folder gives the program folder.
    const TCase cases[] = {
        {"SI", 1, 2.0, existing, false, 0, 1, 2.0, false},
        {"unit system 5", 5, 2.0, existing, false, 0, 0, 2.0, false},
        {"unit system -1", -1, 2.0, existing, false, 0, 0, 2.0, false},
        {"first run takes the choice", 0, 3.0, existing, true, 1, 1, 3.0, false},
        {"factor of safety 0.5", 0, 0.5, existing, false, 0, 0, 3.0, false},
        {"factor of safety 0.99999", 0, 0.99999, existing, false, 0, 0, 3.0, false},
        {"factor of safety 1.0", 0, 1.0, existing, false, 0, 0, 1.0, false},
        {"factor of safety 100", 0, 100.0, existing, false, 0, 0, 100.0, false},
        {"factor of safety 1e300 (beyond what a document takes)", 0, 1e300, existing, false, 0, 0, 3.0, false},
        {"factor of safety negative", 0, -2.0, existing, false, 0, 0, 3.0, false},
        {"factor of safety not a number", 0, nan, existing, false, 0, 0, 3.0, false},
        {"factor of safety infinite", 0, inf, existing, false, 0, 0, 3.0, false},
        {"missing data folder", 0, 2.0, Folder->Folder() + "gone/", false, 0, 0, 2.0, true},
        {"empty data folder", 0, 2.0, "", false, 0, 0, 2.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Bytes b = GoodFile(c.Folder);
        // Overwrites the unit system and the factor of safety that GoodFile wrote.
        Int32At(b, 44, c.Units);
        DoubleAt(b, 52, c.FS);
        Put(b);
        // Set before each reading, because the first-run choice is taken only while FirstRun is
        // true.
        FirstRun = c.FirstRun;
        FirstRunUnitChoice = c.Choice;
        ASSERT_TRUE(ReadSettingsFile());
        EXPECT_EQ(UnitSystem, c.ExpectUnits);
        EXPECT_EQ(ShallowFoundationFS, c.ExpectFS);
        EXPECT_EQ(DataFolder, c.ExpectProgramFolder ? Folder->Folder() : c.Folder);
    }
}

TEST_F(SettingsFile, FlagsAndSeriesAreTheirLowBytes) {
    Bytes b = GoodFile("/x/");
    // Only the low byte of each int32 counts: 256 is 0x100, low byte 0, so the flag is off even
    // though the whole value is non-zero.
    Int32At(b, 4, 256);   // low byte 0: off
    Int32At(b, 8, 2);     // non-zero: on
    Int32At(b, 12, 0);
    // 0x101 has low byte 1, so the series reads as 1.
    Int32At(b, 48, 0x101);  // low byte 1
    Put(b);
    ASSERT_TRUE(ReadSettingsFile());
    EXPECT_FALSE(ShowHintsGeotechnical);
    EXPECT_TRUE(ShowHintsStrength);
    EXPECT_FALSE(ShowHintsShallow);
    EXPECT_EQ(FootingMetricChoice, 1);
}

TEST_F(SettingsFile, MainWindowReadingOfAMissingFileChangesNothing) {
    StyleIndex = 9;
    ShallowFoundationFS = 4.0;
    EXPECT_FALSE(ReadSettingsFile());
    EXPECT_EQ(StyleIndex, 9);
    EXPECT_EQ(ShallowFoundationFS, 4.0);
}

TEST_F(SettingsFile, FolderTooLongForTheFieldIsNotCut) {
    // 302 bytes do not fit the 255-byte field, so the whole field is replaced by the program
    // folder and the name is not cut short.
    const std::string longFolder = "/" + std::string(300, 'a') + "/";
    DataFolder = longFolder;
    WriteSettingsFile();
    const Bytes b = Get();
    ASSERT_EQ(b.size(), 316u);
    const std::string stored(b.begin() + 61, b.begin() + 61 + b[60]);
    EXPECT_EQ(stored, Folder->Folder()) << "the field holds the program folder instead";
    EXPECT_EQ(DataFolder, longFolder) << "the full name stays in memory";

    // A folder of exactly 255 characters still fits.
    const std::string fits = "/" + std::string(253, 'b') + "/";
    DataFolder = fits;
    WriteSettingsFile();
    const Bytes c = Get();
    EXPECT_EQ(c[60], 255);
    EXPECT_EQ(std::string(c.begin() + 61, c.begin() + 316), fits);
}

TEST_F(SettingsFile, CharacterWithoutAnsiFormIsStoredAsTheConversionGives) {
    DataFolder = Folder->Folder() + "\xD0\x96/";  // a Cyrillic letter
    std::filesystem::create_directory(DataFolder);
    WriteSettingsFile();
    const Bytes b = Get();
    // The letter has no Windows-1252 byte, so the conversion stores "?".
    EXPECT_EQ(std::string(b.begin() + 61, b.begin() + 61 + b[60]), Folder->Folder() + "?/");
    ASSERT_TRUE(ReadSettingsFile());
    // On reading back, "<program folder>?/" does not exist, so the missing-folder rule gives the
    // program folder.
    EXPECT_EQ(DataFolder, Folder->Folder()) << "the converted name does not exist";
}

TEST_F(SettingsFile, FailedWriteLeavesThePreviousFile) {
    const Bytes previous = GoodFile("/previous/");
    Put(previous);
    StyleIndex = 9;
    // A file-size limit below 316 bytes makes the write fail, also for root.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 100;
    // At 100 bytes, no complete 316-byte record can be written.
    setrlimit(RLIMIT_FSIZE, &small);
    bool raised = false;
    try {
        WriteSettingsFile();
    } catch (const EProgramError& e) {
        raised = true;
        EXPECT_NE(std::string(e.what()).find("SETTINGS FILE"), std::string::npos) << e.what();
    }
    // All three ways of writing run under the limit: the first throws, the second returns false,
    // and the page-flag write must not throw, as it sits outside any try.
    const bool quiet = TryWriteSettingsFile();
    StoreShowHintsAndWriteSettings(0, false);
    // The limit and the handler are restored at once, so nothing after these calls runs under 100
    // bytes.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(raised);
    EXPECT_FALSE(quiet);
    // Each failed attempt left the previous bytes as they were, with no partial record in their
    // place.
    EXPECT_EQ(Get(), previous);
    // Nothing else is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Folder->Path())) ++files;
    // One entry means no temporary file was left beside the settings file.
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsFile, ShowHintsSwitchStoresThePageFlagAndRewritesTheFile) {
    // The defaults turn all nine flags on, so the one switched off stands out.
    SetDefaultSettings();
    WriteSettingsFile();
    // Flexible Walls is page 5 of the main page control; its flag is at offset 28.
    StoreShowHintsAndWriteSettings(5, false);
    EXPECT_FALSE(ShowHintsFlexibleWalls);
    Bytes b = Get();
    ASSERT_EQ(b.size(), 316u);
    EXPECT_EQ(Int32Of(b, 28), 0);
    for (std::size_t off : {4u, 8u, 12u, 16u, 20u, 24u, 32u, 36u}) EXPECT_EQ(Int32Of(b, off), 1) << off;
    StoreShowHintsAndWriteSettings(5, true);
    EXPECT_EQ(Int32Of(Get(), 28), 1);
    // The write made by the page switch is a usable file of the current version.
    EXPECT_TRUE(ReadSettingsAtStart()) << "the next start is not a first run";

    // Pages and their flags (page order of the main window; file order differs).
    struct TCase {
        int Page;
        std::size_t Offset;
    };
    // File order by offset is geotechnical 4 to slope 36, so, for example, page 4 maps to offset
    // 24 (expansive) and page 7 to offset 20 (helical).
    const TCase pages[] = {{0, 4}, {1, 8}, {2, 12}, {3, 16}, {4, 24}, {5, 28}, {6, 36}, {7, 20}, {8, 32}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.Page);
        StoreShowHintsAndWriteSettings(p.Page, false);
        EXPECT_EQ(Int32Of(Get(), p.Offset), 0);
        // Switching each flag back on means each step sees only its own page's flag at 0.
        StoreShowHintsAndWriteSettings(p.Page, true);
    }
    // Only pages 0 to 8 have a flag; any other page gives no pointer.
    EXPECT_EQ(ShowHintsFlagOfPage(9), nullptr);
    EXPECT_EQ(ShowHintsFlagOfPage(-1), nullptr);
}

TEST_F(SettingsFile, DefaultsAndThemeNames) {
    FootingMetricChoice = 1;
    SetDefaultSettings();
    EXPECT_TRUE(ShowHintsGeotechnical && ShowHintsStrength && ShowHintsShallow && ShowHintsPiles &&
                ShowHintsHelical && ShowHintsExpansive && ShowHintsFlexibleWalls && ShowHintsGravityWalls &&
                ShowHintsSlope);
    EXPECT_EQ(StyleIndex, 14);
    EXPECT_EQ(UnitSystem, 0);
    EXPECT_EQ(ShallowFoundationFS, 3.0);
    EXPECT_EQ(DataFolder, Folder->Folder());
    EXPECT_EQ(FootingMetricChoice, 1) << "the series keeps its current value";

    FillStyleNames();
    EXPECT_EQ(StyleNames[0], "Amethyst Kamri");
    EXPECT_EQ(StyleNames[13], "Amethyst Kamri.hue.000000AA");
    EXPECT_EQ(StyleNames[31], "Windows");
    // Index 14 has an empty name, while 13 and 31 have names.
    EXPECT_EQ(StyleNames[14], "");
}

TEST_F(SettingsFile, SettingsThatCannotBeOpenedAreUnusableAndNotDeleted) {
    // A folder in the place of the file: it exists but cannot be read as one.
    std::filesystem::create_directory(Path());
    StyleIndex = 5;
    // A folder in the file's place makes the start reading fail without changing StyleIndex.
    EXPECT_FALSE(ReadSettingsAtStart());
    EXPECT_EQ(StyleIndex, 5);
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
    EXPECT_FALSE(ReadSettingsFile());
    EXPECT_FALSE(TryWriteSettingsFile()) << "nothing replaces a folder";
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

TEST_F(SettingsFile, AFolderNameWithANulCharacterIsRefused) {
    // "<data folder>\0junk": the part before the NUL exists, the whole name
    // cannot be a folder.
    const std::string existing = MakeFolder("data");
    std::string withNul = existing;
    withNul += '\0';
    withNul += "junk/";
    Put(GoodFile(withNul));
    // The start takes folders it has not checked, yet it refuses this name and uses the program
    // folder.
    ASSERT_TRUE(ReadSettingsAtStart());
    EXPECT_EQ(DataFolder, Folder->Folder());
    // Preset so that the main window reading must itself set the program folder.
    DataFolder = "/before/";
    ASSERT_TRUE(ReadSettingsFile());
    EXPECT_EQ(DataFolder, Folder->Folder());
    EXPECT_EQ(DataFolder.find('\0'), std::string::npos);
    // The same folder without the NUL is taken.
    Put(GoodFile(existing));
    ASSERT_TRUE(ReadSettingsFile());
    EXPECT_EQ(DataFolder, existing);
}

TEST_F(SettingsFile, AFileCutAnywhereIsReadOrChangesNothing) {
    // Up to the factor of safety (60 bytes) a cut file is unusable; from there
    // on it is read, and the folder becomes the program folder unless the
    // whole 316 bytes are there.
    const std::string existing = MakeFolder("data");
    const Bytes whole = GoodFile(existing);
    // Tries every length from 0 to 315 bytes of the whole record.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        Put(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(size)));
        // Defaults first, then values that differ from the file's, so a reading shows as a change.
        SetDefaultSettings();
        StyleIndex = 5;
        ShallowFoundationFS = 4.0;
        DataFolder = "/before/";
        // The slope flag sits at 36, well before byte 60, so it shows whether the flags were read.
        ShowHintsSlope = false;
        const bool read = ReadSettingsFile();
        // A read succeeds only once the factor of safety is complete, at 60 bytes or more.
        EXPECT_EQ(read, size >= 60);
        if (read) {
            EXPECT_EQ(StyleIndex, 3);
            EXPECT_EQ(ShallowFoundationFS, 2.5);
            EXPECT_EQ(DataFolder, Folder->Folder());
            EXPECT_TRUE(ShowHintsSlope);
        } else {
            EXPECT_EQ(StyleIndex, 5);
            EXPECT_EQ(ShallowFoundationFS, 4.0);
            EXPECT_EQ(DataFolder, "/before/");
            EXPECT_FALSE(ShowHintsSlope);
        }
    }
}

TEST_F(SettingsFile, AnEmptyProgramFolderIsRefused) {
    // An empty program folder would put the file into the working folder.
    Put(GoodFile("/x/"));
    // With an empty program folder, the file name alone would be a path relative to the working
    // folder.
    ProgramFolder.clear();
    StyleIndex = 5;
    EXPECT_THROW(WriteSettingsFile(), EProgramError);
    EXPECT_FALSE(TryWriteSettingsFile());
    EXPECT_THROW(ReadSettingsAtStart(), EProgramError);
    EXPECT_THROW(ReadSettingsFile(), EProgramError);
    EXPECT_EQ(StyleIndex, 5);
    // Checks the relative name, so nothing was created in the working folder.
    EXPECT_FALSE(std::filesystem::exists(kSettingsFileName));
    ProgramFolder = Folder->Folder();
}
