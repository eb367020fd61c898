// Materials file reader: the layout read byte by byte from hand-built files,
// the refusals of files it cannot use, and the USCS group lists.
#include "app/MaterialsFile.h"

#include "model/ProgramError.h"
#include "tests/common/TestFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

void PutInt32(std::vector<uint8_t>& b, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void PutText(std::vector<uint8_t>& b, const std::string& s, int lengthByte = -1) {
    b.push_back(static_cast<uint8_t>(lengthByte < 0 ? s.size() : lengthByte));
    for (size_t i = 0; i < 20; ++i) b.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
}

// A file of `names` material names ("M1", "M2", ..) and `symbols` USCS symbols ("S1", ..).
std::vector<uint8_t> MaterialsBytes(int names, int symbols) {
    std::vector<uint8_t> b;
    PutInt32(b, names);
    for (int i = 1; i <= names; ++i) PutText(b, "M" + std::to_string(i));
    PutInt32(b, symbols);
    for (int i = 1; i <= symbols; ++i) PutText(b, "S" + std::to_string(i));
    return b;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& b) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class MaterialsFileTest : public ::testing::Test {
protected:
    void SetUp() override { SetGlobalsToLoadValues(); }
    TestProgramFolder folder;
};

}  // namespace

TEST_F(MaterialsFileTest, ReadsBothListsOneBasedAndIgnoresTrailingBytes) {
    auto b = MaterialsBytes(3, 26);
    // 4 + 3 x 21 + 4 + 26 x 21 = 617 bytes, then junk that must be ignored.
    ASSERT_EQ(b.size(), 617u);
    b.insert(b.end(), {1, 2, 3});
    WriteFile(folder.File(MaterialsFileName), b);
    ReadMaterialsFile(folder.File(MaterialsFileName));
    EXPECT_EQ(MaterialNameCount, 3);
    EXPECT_EQ(USCSSymbolCount, 26);
    ASSERT_EQ(MaterialNames.size(), 4u);
    ASSERT_EQ(USCSSymbols.size(), 27u);
    EXPECT_TRUE(MaterialNames[0].empty());
    EXPECT_EQ(MaterialNames[1].str(), "M1");
    EXPECT_EQ(MaterialNames[3].str(), "M3");
    EXPECT_EQ(USCSSymbols[26].str(), "S26");
}

TEST_F(MaterialsFileTest, TextOfTwentyCharactersIsKept) {
    std::vector<uint8_t> b;
    PutInt32(b, 1);
    PutText(b, "ABCDEFGHIJKLMNOPQRST");
    PutInt32(b, 25);
    for (int i = 1; i <= 25; ++i) PutText(b, "S");
    const auto c = ParseMaterialsFile(b);
    EXPECT_EQ(c.MaterialNames[1].str(), "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(MaterialsFileTest, FilesItCannotUseAreRefusedAndChangeNothing) {
    // Start from a good file so that the refusals can be seen to keep it.
    WriteFile(folder.File(MaterialsFileName), MaterialsBytes(2, 25));
    ReadMaterialsFile(folder.File(MaterialsFileName));

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    {
        auto b = MaterialsBytes(3, 26);
        b.resize(b.size() - 30);  // cut inside the last symbol
        cases.push_back({"truncated inside the symbols", b});
    }
    {
        auto b = MaterialsBytes(3, 26);
        b.resize(4 + 2 * 21 + 10);  // cut inside the third name
        cases.push_back({"truncated inside the names", b});
    }
    {
        auto b = MaterialsBytes(3, 26);
        b.resize(4 + 3 * 21 + 2);  // cut inside the symbol count
        cases.push_back({"truncated inside the second count", b});
    }
    {
        std::vector<uint8_t> b;
        PutInt32(b, 1000000000);  // far more names than the file holds
        PutText(b, "M1");
        cases.push_back({"oversized name count", b});
    }
    {
        auto b = MaterialsBytes(2, 25);
        b[4 + 2 * 21] = 0xFF;  // symbol count 0x7F0000FF, far beyond the file
        b[4 + 2 * 21 + 3] = 0x7F;
        cases.push_back({"oversized symbol count", b});
    }
    {
        std::vector<uint8_t> b;
        PutInt32(b, -1);
        cases.push_back({"negative name count", b});
    }
    cases.push_back({"no material name", MaterialsBytes(0, 26)});
    cases.push_back({"24 symbols", MaterialsBytes(2, 24)});
    {
        std::vector<uint8_t> b;
        PutInt32(b, 1);
        PutText(b, "TOO LONG", 21);
        PutInt32(b, 25);
        for (int i = 1; i <= 25; ++i) PutText(b, "S");
        cases.push_back({"length byte 21", b});
    }
    cases.push_back({"empty file", {}});

    for (const auto& c : cases) {
        WriteFile(folder.File(MaterialsFileName), c.bytes);
        EXPECT_THROW(ReadMaterialsFile(folder.File(MaterialsFileName)), EProgramError) << c.what;
        EXPECT_EQ(MaterialNameCount, 2) << c.what;
        EXPECT_EQ(USCSSymbolCount, 25) << c.what;
        EXPECT_EQ(MaterialNames[2].str(), "M2") << c.what;
    }
}

TEST_F(MaterialsFileTest, MissingFileIsRefused) {
    EXPECT_THROW(ReadMaterialsFile(folder.File("no such file.zkc")), EProgramError);
}

TEST_F(MaterialsFileTest, GroupListsComeFromFixedPositions) {
    WriteFile(folder.File(MaterialsFileName), MaterialsBytes(1, 25));
    ReadMaterialsFile(folder.File(MaterialsFileName));
    FillUSCSGroupLists();
    ASSERT_EQ(USCSGravelSymbols.size(), 10u);
    ASSERT_EQ(USCSClaySymbols.size(), 10u);
    EXPECT_TRUE(USCSGravelSymbols[0].empty());
    EXPECT_EQ(USCSGravelSymbols[1].str(), "S1");
    EXPECT_EQ(USCSGravelSymbols[9].str(), "S9");
    EXPECT_EQ(USCSSandSymbols[1].str(), "S10");
    EXPECT_EQ(USCSSandSymbols[9].str(), "S18");
    const char* silts[] = {"S20", "S21", "S24", "S19", "S23"};
    const char* clays[] = {"S22", "S21", "S25", "S19", "S23"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(USCSSiltSymbols[k + 1].str(), silts[k]);
        EXPECT_EQ(USCSClaySymbols[k + 1].str(), clays[k]);
    }
    EXPECT_TRUE(USCSSiltSymbols[6].empty());
}
