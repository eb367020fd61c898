// The reference files that the build writes into the program folder: their
// bytes against the layouts, their contents against the CSV sources, and the
// internal consistency of the published section values, so a mistyped number
// shows.
#include "model/Globals.h"
#include "model/StandardShapesU.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the binary reference files the build places in the program folder. Byte-level files are
// read whole and decoded by hand (a little-endian int32 count, then fixed 21-byte text entries),
// and their lists are compared with the CSV sources under the source tree. Section tables are
// loaded through the program's own loaders or readers, then compared field by field with the CSV
// rows and against closed-form plate formulas within set tolerances. The fixture puts the global
// state back to its load values before and after each test, because tests change `ProgramFolder`
// and fill global tables.
const std::string kProgramDir = std::string(STRATAVON_PROGRAM_DIR) + "/";
const std::string kDataDir = std::string(STRATAVON_SOURCE_DIR) + "/data/";

// If the file cannot be opened, a non-fatal failure is recorded and the vector comes back empty,
// so a later size check reports the real mismatch.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows of a CSV source as column name -> text (comment lines skipped).
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& path) {
    // The first line that is neither empty nor starting with '#' is the header. Fields are split
    // at every comma, with no quoting.
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string f; std::getline(ss, f, ',');) fields.push_back(f);
        // getline drops a trailing empty field: "A,B," gives {"A","B"}, so an empty last column is
        // added back to keep its key present.
        if (line.back() == ',') fields.emplace_back();
        if (header.empty()) {
            header = fields;
            continue;
        }
        std::map<std::string, std::string> row;
        // A short row lacks the keys of its missing columns, so a later `at()` on one of them
        // throws; extra fields are ignored.
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

// Little-endian: the bytes 13,0,0,0 give 13. `at()` throws if fewer than four bytes are left.
std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b.at(at + i)) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// A number of a CSV source, whatever the C library's locale.
double Num(const std::string& text) {
    double v = 0;
    // from_chars ignores the locale, so "1.5" parses the same under a comma-decimal locale. The
    // whole text must be used: "1.5x" or an empty string fails the expectation, and the returned
    // value is then 0.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << "\"" << text << "\"";
    return v;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Materials file, decoded by its layout: int32 n, n x TStr20, int32 m, m x TStr20.
struct MaterialsFile {
    std::vector<std::string> names;    // 1-based
    std::vector<std::string> symbols;  // 1-based
};

MaterialsFile DecodeMaterials(const std::vector<std::uint8_t>& b) {
    MaterialsFile f;
    std::size_t at = 0;
    // Index 0 holds an empty placeholder, so entry i lands at list[i], matching the program's
    // 1-based positions.
    auto readList = [&](std::vector<std::string>& list) {
        const std::int32_t n = Int32At(b, at);
        at += 4;
        list.assign(1, "");
        for (std::int32_t i = 0; i < n; ++i) {
            // An entry is a length byte followed by 20 character bytes. For "GRAVEL" (length 6),
            // the padding checked below is bytes 7 to 20 of the entry.
            const TStr20 text = TStr20::ReadFrom(b.data() + at, b.size() - at);
            // Unused character bytes are written as zero.
            for (std::size_t k = 1 + text.size(); k < 21; ++k) EXPECT_EQ(b[at + k], 0) << "entry " << i + 1;
            list.push_back(text.str());
            at += 21;
        }
    };
    readList(f.names);
    readList(f.symbols);
    // A wrong count or entry size leaves bytes over or reads past the end, so this catches both.
    EXPECT_EQ(at, b.size()) << "nothing follows the last symbol";
    return f;
}

class ReferenceFiles : public ::testing::Test {
protected:
    // Resetting in both SetUp and TearDown keeps a table loaded here or a changed `ProgramFolder`
    // from reaching any other test.
    void SetUp() override { SetGlobalsToLoadValues(); }
    void TearDown() override { SetGlobalsToLoadValues(); }
};

}  // namespace

// --- Materials and USCS symbols -------------------------------------------------

TEST_F(ReferenceFiles, MaterialsFileStartsAsTheLayoutSays) {
    const std::vector<std::uint8_t> b = ReadBytes(kProgramDir + "MATERIALS CLASSIFICATION.zkc");
    // 13 names and 26 symbols: 4 + 13 x 21 + 4 + 26 x 21 = 827 bytes.
    ASSERT_EQ(b.size(), 827u);
    const std::vector<std::uint8_t> head = {13, 0, 0, 0, 6, 'G', 'R', 'A', 'V', 'E', 'L'};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 11), head);
    // The first entry spans bytes 4 to 24; "GRAVEL" ends at byte 10, so bytes 11 to 24 are its
    // zero padding.
    for (std::size_t i = 11; i < 25; ++i) EXPECT_EQ(b[i], 0) << i;
    // The second entry starts at 4 + 21 = 25.
    EXPECT_EQ(b[25], 12);  // "SANDY GRAVEL"
    // The symbol count sits right after the 13 names, at 4 + 273 = 277; the first symbol's length
    // byte follows at 281.
    EXPECT_EQ(Int32At(b, 4 + 13 * 21), 26);
    EXPECT_EQ(b[8 + 13 * 21], 2);  // "GW"
    EXPECT_EQ(b[9 + 13 * 21], 'G');
    EXPECT_EQ(b[10 + 13 * 21], 'W');
}

TEST_F(ReferenceFiles, MaterialsFileHoldsTheSourceList) {
    const MaterialsFile f = DecodeMaterials(ReadBytes(kProgramDir + "MATERIALS CLASSIFICATION.zkc"));
    std::vector<std::string> names(1), symbols(1);
    for (const auto& row : ReadCsv(kDataDir + "materials_classification.csv")) {
        auto& list = row.at("kind") == "MATERIAL" ? names : symbols;
        // The index column must equal the list's current size, so rows must run 1, 2, 3… per kind
        // with no gap or repeat.
        ASSERT_EQ(static_cast<int>(Num(row.at("index"))), static_cast<int>(list.size()));
        list.push_back(row.at("text"));
    }
    EXPECT_EQ(f.names, names);
    EXPECT_EQ(f.symbols, symbols);
    for (std::size_t i = 1; i < f.names.size(); ++i) {
        const std::string& n = f.names[i];
        EXPECT_LE(n.size(), 19u) << n;
        for (char ch : n) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << n;
        EXPECT_TRUE(EndsWith(n, "GRAVEL") || EndsWith(n, "SAND") || EndsWith(n, "SILT") || EndsWith(n, "CLAY")) << n;
    }
}

TEST_F(ReferenceFiles, MaterialPositionsThatTheProgramRelies) {
    const MaterialsFile f = DecodeMaterials(ReadBytes(kProgramDir + "MATERIALS CLASSIFICATION.zkc"));
    ASSERT_GE(f.names.size(), 14u);
    // 1-5 granular (the unit-weight estimate), 4-6 sands, 10 a silt, 11 and 13 clays.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(EndsWith(f.names[i], "GRAVEL") || EndsWith(f.names[i], "SAND")) << i << " " << f.names[i];
    for (int i : {4, 5, 6}) EXPECT_TRUE(EndsWith(f.names[i], "SAND")) << i;
    EXPECT_TRUE(EndsWith(f.names[10], "SILT"));
    EXPECT_TRUE(EndsWith(f.names[11], "CLAY"));
    EXPECT_TRUE(EndsWith(f.names[13], "CLAY"));
    for (int i = 6; i < static_cast<int>(f.names.size()); ++i)
        EXPECT_FALSE(EndsWith(f.names[i], "GRAVEL")) << "a gravel after position 5 would lose its granular estimate";
}

TEST_F(ReferenceFiles, USCSPositionsThatTheProgramRelies) {
    const MaterialsFile f = DecodeMaterials(ReadBytes(kProgramDir + "MATERIALS CLASSIFICATION.zkc"));
    const std::vector<std::string> expected = {
        "",      "GW",    "GP",    "GM",    "GC",    "GW-GM", "GW-GC", "GP-GM", "GP-GC", "GC-GM",
        "SW",    "SP",    "SW-SM", "SP-SM", "SW-SC", "SP-SC", "SM",    "SC",    "SC-SM", "OL",
        "ML",    "CL-ML", "CL",    "OH",    "MH",    "CH",    "PT"};
    ASSERT_EQ(f.symbols, expected);
    // Maps fixed positions to their symbols, so a reordered file shows as a changed group.
    auto group = [&](std::initializer_list<int> positions) {
        std::vector<std::string> g;
        for (int p : positions) g.push_back(f.symbols[p]);
        return g;
    };
    // The pick list's groups, taken from fixed positions.
    EXPECT_EQ(group({20, 21, 24, 19, 23}), (std::vector<std::string>{"ML", "CL-ML", "MH", "OL", "OH"}));
    EXPECT_EQ(group({22, 21, 25, 19, 23}), (std::vector<std::string>{"CL", "CL-ML", "CH", "OL", "OH"}));
    // Positions 1 to 9 are the gravel symbols and 10 to 18 the sand symbols.
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(f.symbols[p][0], 'G') << p;
    for (int p = 10; p <= 18; ++p) EXPECT_EQ(f.symbols[p][0], 'S') << p;
    // The indexes the CPT layering writes.
    EXPECT_EQ(group({11, 14, 16, 22, 23, 25}), (std::vector<std::string>{"SP", "SW-SC", "SM", "CL", "OH", "CH"}));
}

// --- H piles ---------------------------------------------------------------------

TEST_F(ReferenceFiles, HPTableHoldsTheStandardSeries) {
    ProgramFolder = kProgramDir;
    LoadHPPileTable();
    ASSERT_EQ(HPPileCount, 21);
    const std::vector<std::string> expected = {
        "HP8X36",   "HP10X42",  "HP10X57",  "HP12X53",  "HP12X63",  "HP12X74",  "HP12X84",
        "HP14X73",  "HP14X89",  "HP14X102", "HP14X117", "HP16X88",  "HP16X101", "HP16X121",
        "HP16X141", "HP16X162", "HP16X183", "HP18X135", "HP18X157", "HP18X181", "HP18X204"};
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(HPPiles[i].ID, i);
        EXPECT_EQ(HPPiles[i].USAName, expected[i]);
    }
    // The file holds exactly the CSV's values, in its record order.
    const auto rows = ReadCsv(kDataDir + "hp_piles.csv");
    ASSERT_EQ(rows.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        const auto& r = rows[i];
        const THPPile& e = HPPiles[i];
        SCOPED_TRACE(e.USAName);
        EXPECT_EQ(e.MetricName, r.at("MetricName"));
        const std::pair<double, const char*> fields[] = {
            {e.Weight, "Weight"}, {e.Area, "Area"}, {e.Depth, "Depth"}, {e.FlangeWidth, "FlangeWidth"},
            {e.WebThickness, "WebThickness"}, {e.FlangeThickness, "FlangeThickness"}, {e.Ix, "Ix"}, {e.Sx, "Sx"},
            {e.Zx, "Zx"}, {e.rx, "rx"}, {e.Iy, "Iy"}, {e.Sy, "Sy"}, {e.Zy, "Zy"}, {e.ry, "ry"}, {e.J, "J"},
            {e.Cw, "Cw"}};
        // Exact equality: the file must carry the very doubles parsed from the CSV, with no
        // rounding on the way.
        for (const auto& [value, column] : fields) EXPECT_EQ(value, Num(r.at(column))) << column;
    }
}

TEST_F(ReferenceFiles, HPSectionsAgreeWithTheirPlates) {
    // Read straight from the file, without going through the global table.
    const std::vector<THPPile> table = section_tables::ReadHPPileTable(kProgramDir + HPPileTableFileName);
    const std::map<std::string, int> metricDepth = {{"HP8", 200},  {"HP10", 250}, {"HP12", 310},
                                                    {"HP14", 360}, {"HP16", 410}, {"HP18", 460}};
    for (const THPPile& e : table) {
        SCOPED_TRACE(e.USAName);
        const double d = e.Depth, bf = e.FlangeWidth, tw = e.WebThickness, tf = e.FlangeThickness;
        // With d the depth and tf the flange thickness, the web between the flanges is d - 2·tf
        // high.
        const double hw = d - 2 * tf;  // clear web height
        // Two flange plates and a web plate; the fillets add a little area and stiffness.
        const double area = 2 * bf * tf + hw * tw;
        const double ix = (bf * d * d * d - (bf - tw) * hw * hw * hw) / 12;
        const double iy = 2 * tf * bf * bf * bf / 12 + hw * tw * tw * tw / 12;
        const double zx = bf * tf * (d - tf) + tw * hw * hw / 4;
        const double zy = tf * bf * bf / 2 + hw * tw * tw / 4;
        const double thinJ = (2 * bf * tf * tf * tf + (d - tf) * tw * tw * tw) / 3;
        // The strong-axis values get 6 percent room; the weak-axis ones below get the tighter 2
        // percent.
        EXPECT_NEAR(e.Area / area, 1.0, 0.06);
        EXPECT_NEAR(e.Ix / ix, 1.0, 0.06);
        EXPECT_NEAR(e.Zx / zx, 1.0, 0.06);
        EXPECT_NEAR(e.Iy / iy, 1.0, 0.02);
        EXPECT_NEAR(e.Zy / zy, 1.0, 0.02);
        // Section moduli, radii of gyration and warping from the tabulated values.
        EXPECT_NEAR(e.Sx / (2 * e.Ix / d), 1.0, 0.01);
        EXPECT_NEAR(e.Sy / (2 * e.Iy / bf), 1.0, 0.01);
        EXPECT_NEAR(e.rx / std::sqrt(e.Ix / e.Area), 1.0, 0.01);
        EXPECT_NEAR(e.ry / std::sqrt(e.Iy / e.Area), 1.0, 0.01);
        EXPECT_NEAR(e.Cw / (e.Iy * (d - tf) * (d - tf) / 4), 1.0, 0.01);
        EXPECT_GE(e.J / thinJ, 1.0);   // the fillets only add to the thin-walled value
        EXPECT_LE(e.J / thinJ, 1.3);
        // Steel at 490 pcf: 490 / 144 lb/ft per in^2.
        EXPECT_NEAR(e.Weight / (e.Area * 490.0 / 144.0), 1.0, 0.01);
        // The weight in the US name, and the metric name: nominal depth in mm,
        // mass in kg/m (1 lb/ft = 1.48816 kg/m).
        const std::size_t x = e.USAName.find('X');
        ASSERT_NE(x, std::string::npos);
        // For "HP12X53", 'X' is at 4 and the text after it, "53", must equal the weight exactly.
        EXPECT_EQ(Num(e.USAName.substr(x + 1)), e.Weight);
        const std::string series = e.USAName.substr(0, x);
        // "HP12" maps to 310, so the metric name must start with "HP310X".
        const std::string metricPrefix = "HP" + std::to_string(metricDepth.at(series)) + "X";
        ASSERT_EQ(e.MetricName.rfind(metricPrefix, 0), 0u) << e.MetricName;
        // 53 lb/ft × 1.48816 ≈ 78.87 kg/m, so a metric mass of 79 lies within the 1.0 allowed.
        EXPECT_NEAR(Num(e.MetricName.substr(metricPrefix.size())), e.Weight * 1.48816, 1.0) << e.MetricName;
        EXPECT_LE(e.USAName.size(), 10u);
        EXPECT_LE(e.MetricName.size(), 10u);
        // Nominal depth: within an inch of the series depth.
        EXPECT_NEAR(d, Num(series.substr(2)), 1.0);
    }
}

// --- Sheet piles ------------------------------------------------------------------

TEST_F(ReferenceFiles, SheetPileTableHoldsThirteenSectionsThenStiffAndCustom) {
    ProgramFolder = kProgramDir;
    LoadSheetPileTable();
    // 15 entries: the 13 rows of the CSV, then "STIFF" and "CUSTOM".
    ASSERT_EQ(SheetPileCount, 15);
    const auto rows = ReadCsv(kDataDir + "sheet_piles.csv");
    ASSERT_EQ(rows.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(rows[i].at("Name"));
        const TSheetPile& e = SheetPiles[i];
        EXPECT_EQ(e.ID, i);
        EXPECT_EQ(e.USAName, rows[i].at("Name"));
        EXPECT_LE(e.USAName.size(), 6u);
        EXPECT_EQ(e.Sx, Num(rows[i].at("Sx")));
        EXPECT_EQ(e.Ix, Num(rows[i].at("Ix")));
    }
    EXPECT_EQ(SheetPiles[13].USAName, "STIFF");
    EXPECT_EQ(SheetPiles[14].USAName, "CUSTOM");
}

TEST_F(ReferenceFiles, SheetPileSectionsAgreeWithTheirDepth) {
    for (const auto& r : ReadCsv(kDataDir + "sheet_piles.csv")) {
        SCOPED_TRACE(r.at("Name"));
        const double depth = Num(r.at("Depth")), sx = Num(r.at("Sx")), ix = Num(r.at("Ix"));
        // Symmetric about the wall axis: the extreme fibre lies half the depth out.
        EXPECT_NEAR((ix / sx) / (depth / 2), 1.0, 0.05);
        // Sections published in metric units: the per-foot values are their conversions.
        if (!r.at("DepthMM").empty()) {
            EXPECT_NEAR(depth, Num(r.at("DepthMM")) / 25.4, 0.01);
            // The factors convert cm³ per metre into in³ per foot, and cm⁴ per metre into in⁴ per
            // foot.
            EXPECT_NEAR(sx, Num(r.at("SxCm3PerM")) * 0.0186000, 0.06);
            EXPECT_NEAR(ix, Num(r.at("IxCm4PerM")) * 0.00732285, 0.06);
        }
    }
}
