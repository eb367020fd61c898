#include "model/StandardShapesU.h"

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "tests/common/TestFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutDouble(Bytes& b, double v) {
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void PutText(Bytes& b, const std::string& text, std::size_t width, int lengthByte = -1) {
    b.push_back(static_cast<std::uint8_t>(lengthByte >= 0 ? lengthByte : static_cast<int>(text.size())));
    for (std::size_t i = 0; i < width; ++i) b.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

// One 150-byte H-pile record whose 16 numbers are base + 1 .. base + 16 in file
// order (Weight, Area, Depth, FlangeWidth, WebThickness, FlangeThickness, Ix,
// Zx, Sx, rx, Iy, Zy, Sy, ry, J, Cw).
Bytes HPRecord(const std::string& name, const std::string& metric, double base) {
    Bytes b;
    PutText(b, name, 10);
    for (int k = 1; k <= 16; ++k) PutDouble(b, base + k);
    PutText(b, metric, 10);
    return b;
}

Bytes SheetRecord(const std::string& name, double sx, double ix) {
    Bytes b;
    PutText(b, name, 6);
    PutDouble(b, sx);
    PutDouble(b, ix);
    return b;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes HPRecords(int count) {
    Bytes all;
    for (int i = 0; i < count; ++i) {
        const Bytes r = HPRecord("HP" + std::to_string(i), "M" + std::to_string(i), 100.0 * i);
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

Bytes SheetRecords(int count) {
    Bytes all;
    for (int i = 0; i < count; ++i) {
        const Bytes r = SheetRecord("SP" + std::to_string(i), 10.0 + i, 100.0 + i);
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

THPPile EmptyHP(int id) {
    THPPile e;
    e.ID = id;
    return e;
}

TSheetPile Sheet(int id, const std::string& name, double ix, double sx) {
    TSheetPile e;
    e.ID = id;
    e.USAName = name;
    e.Ix = ix;
    e.Sx = sx;
    return e;
}

// Each test starts from the load-time state with a program folder of its own.
class StandardShapesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        folder.emplace();
    }
    void WriteHP(const Bytes& b) { WriteFile(folder->File(HPPileTableFileName), b); }
    void WriteSheets(const Bytes& b) { WriteFile(folder->File(SheetPileTableFileName), b); }
    std::optional<TestProgramFolder> folder;
};

}  // namespace

TEST(StandardShapesLayout, RecordSizesMatchTheFileLayout) {
    EXPECT_EQ(HPRecord("A", "B", 0).size(), 150u);
    EXPECT_EQ(SheetRecord("A", 1, 2).size(), 23u);
}

TEST_F(StandardShapesFixture, HPRecordFieldsMapInFileOrder) {
    // Record 0 holds 1..16 in file order: Zx (8) comes before Sx (9) and Zy (12) before Sy (13).
    Bytes b = HPRecord("HP8X36", "HP200X53", 0.0);
    WriteHP(b);
    LoadHPPileTable();
    ASSERT_EQ(HPPileCount, 21);
    ASSERT_EQ(HPPiles.size(), 21u);
    const THPPile& e = HPPiles[0];
    EXPECT_EQ(e.ID, 0);
    EXPECT_EQ(e.USAName, "HP8X36");
    EXPECT_EQ(e.MetricName, "HP200X53");
    const double expected[] = {e.Weight, e.Area, e.Depth, e.FlangeWidth, e.WebThickness, e.FlangeThickness,
                               e.Ix,     e.Zx,   e.Sx,    e.rx,          e.Iy,           e.Zy,
                               e.Sy,     e.ry,   e.J,     e.Cw};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(expected[k], k + 1.0) << "field " << k;
}

TEST_F(StandardShapesFixture, HPTableAlwaysHasTwentyOneEntries) {
    struct Case { int records; };
    for (const Case c : {Case{0}, Case{1}, Case{20}, Case{21}}) {
        SCOPED_TRACE(c.records);
        WriteHP(HPRecords(c.records));
        LoadHPPileTable();
        ASSERT_EQ(HPPileCount, 21);
        ASSERT_EQ(HPPiles.size(), 21u);
        for (int i = 0; i < 21; ++i) {
            EXPECT_EQ(HPPiles[i].ID, i);
            if (i < c.records) {
                EXPECT_EQ(HPPiles[i].USAName, "HP" + std::to_string(i));
                EXPECT_EQ(HPPiles[i].Cw, 100.0 * i + 16);
            } else {
                // Entries the file does not fill stay empty.
                EXPECT_EQ(HPPiles[i], EmptyHP(i));
            }
        }
    }
}

TEST_F(StandardShapesFixture, DamagedHPFilesFailAndLeaveTheTableAsItWas) {
    WriteHP(HPRecords(2));
    LoadHPPileTable();
    const std::vector<THPPile> before = HPPiles;

    Bytes longName = HPRecord("X", "Y", 0);
    longName[0] = 11;  // more than the 10 characters of the field
    Bytes longMetric = HPRecord("X", "Y", 0);
    longMetric[139] = 200;
    Bytes notANumber = HPRecord("X", "Y", 0);
    for (int i = 0; i < 8; ++i) notANumber[19 + i] = 0xFF;  // Area: a NaN bit pattern

    Bytes extraByte = HPRecords(21);
    extraByte.push_back(0);  // 3151 bytes: the file has not ended after 21 records
    Bytes cutShort = HPRecords(21);
    cutShort.pop_back();     // 3149 bytes: the 21st record is cut short

    struct Case { const char* what; Bytes bytes; };
    const Case cases[] = {
        {"3151 bytes", extraByte},
        {"22 records", HPRecords(22)},
        {"3149 bytes", cutShort},
        {"one byte", Bytes{3}},
        {"name longer than its field", longName},
        {"metric name longer than its field", longMetric},
        {"NaN", notANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteHP(c.bytes);
        EXPECT_THROW(LoadHPPileTable(), EProgramError);
        EXPECT_EQ(HPPiles, before);
        EXPECT_EQ(HPPileCount, 21);
    }
}

TEST_F(StandardShapesFixture, MissingFilesFail) {
    EXPECT_THROW(LoadHPPileTable(), EProgramError);
    EXPECT_THROW(LoadSheetPileTable(), EProgramError);
    EXPECT_TRUE(HPPiles.empty());
    EXPECT_TRUE(SheetPiles.empty());
}

TEST_F(StandardShapesFixture, TheFirstTabOfAMetricNameIsDropped) {
    struct Case { std::string stored; std::string kept; };
    const Case cases[] = {
        {"\tHP250X62", "HP250X62"},
        {"\t\tHP250X6", "\tHP250X6"},   // only the first tab
        {"HP250\tX62", "HP250X62"},
        {"HP250X62", "HP250X62"},
        {"\t", ""},
    };
    for (const Case& c : cases) {
        WriteHP(HPRecord("HP10X42", c.stored, 0));
        LoadHPPileTable();
        EXPECT_EQ(HPPiles[0].MetricName, c.kept);
        EXPECT_EQ(HPPiles[0].USAName, "HP10X42");  // the US name keeps any tab
    }
    WriteHP(HPRecord("\tHP10X42", "M", 0));
    LoadHPPileTable();
    EXPECT_EQ(HPPiles[0].USAName, "\tHP10X42");
}

TEST_F(StandardShapesFixture, EightBitNamesAreKeptAsStored) {
    WriteHP(HPRecord("HP\xC4" "1", "\xE9t\xE9", 0));
    LoadHPPileTable();
    EXPECT_EQ(HPPiles[0].USAName, "HP\xC4" "1");
    EXPECT_EQ(HPPiles[0].MetricName, "\xE9t\xE9");
}

TEST_F(StandardShapesFixture, SheetPileRecordsMapSxBeforeIx) {
    WriteSheets(SheetRecord("PZ22", 18.1, 84.4));
    LoadSheetPileTable();
    ASSERT_EQ(SheetPileCount, 15);
    EXPECT_EQ(SheetPiles[0].USAName, "PZ22");
    EXPECT_EQ(SheetPiles[0].Sx, 18.1);
    EXPECT_EQ(SheetPiles[0].Ix, 84.4);
}

TEST_F(StandardShapesFixture, SheetPileTableAppendsStiffAndCustom) {
    struct Case { int records; };
    for (const Case c : {Case{0}, Case{1}, Case{13}}) {
        SCOPED_TRACE(c.records);
        WriteSheets(SheetRecords(c.records));
        LoadSheetPileTable();
        ASSERT_EQ(SheetPileCount, 15);
        ASSERT_EQ(SheetPiles.size(), 15u);
        for (int i = 0; i < 15; ++i) {
            const TSheetPile& e = SheetPiles[i];
            EXPECT_EQ(e.ID, i);
            if (i < c.records) {
                EXPECT_EQ(e, Sheet(i, "SP" + std::to_string(i), 100.0 + i, 10.0 + i));
            } else if (i == c.records) {
                EXPECT_EQ(e, Sheet(i, "STIFF", 10000000.0, 10000000.0));
            } else if (i == c.records + 1) {
                EXPECT_EQ(e, Sheet(i, "CUSTOM", 0.0, 0.0));
            } else {
                EXPECT_EQ(e, Sheet(i, "", 0.0, 0.0));
            }
        }
    }
}

TEST_F(StandardShapesFixture, DamagedSheetPileFilesFailAndLeaveTheTableAsItWas) {
    WriteSheets(SheetRecords(3));
    LoadSheetPileTable();
    const std::vector<TSheetPile> before = SheetPiles;

    Bytes cutShort = SheetRecords(2);
    cutShort.resize(cutShort.size() - 5);
    Bytes longName = SheetRecord("AZ18", 1, 2);
    longName[0] = 7;
    Bytes infinite = SheetRecords(1);
    const auto inf = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
    for (int i = 0; i < 8; ++i) infinite[15 + i] = static_cast<std::uint8_t>(inf >> (8 * i));

    struct Case { const char* what; Bytes bytes; };
    const Case cases[] = {
        {"14 records", SheetRecords(14)},
        {"cut short", cutShort},
        {"name longer than its field", longName},
        {"infinite Ix", infinite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSheets(c.bytes);
        EXPECT_THROW(LoadSheetPileTable(), EProgramError);
        EXPECT_EQ(SheetPiles, before);
    }
}

TEST_F(StandardShapesFixture, AnEmptyProgramFolderIsRefused) {
    // Without a program folder the tables are not looked for in the working
    // folder of the process.
    WriteHP(HPRecords(2));
    LoadHPPileTable();
    const std::vector<THPPile> before = HPPiles;
    const std::string programFolder = ProgramFolder;
    ProgramFolder.clear();
    EXPECT_THROW(LoadHPPileTable(), EProgramError);
    EXPECT_THROW(LoadSheetPileTable(), EProgramError);
    ProgramFolder = programFolder;
    EXPECT_EQ(HPPiles, before);
    EXPECT_TRUE(SheetPiles.empty());
}
