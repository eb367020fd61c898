// Result files byte by byte: "sep=;", CR LF, ";" between cells, the decimal
// separator of the system, Windows-1252 text, and the strength data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "tests/common/TestFolder.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Restores the decimal separator after a test that sets it.
struct SeparatorGuard {
    char saved = DecimalSeparator;
    ~SeparatorGuard() { DecimalSeparator = saved; }
};

}  // namespace

TEST(ResultFileText, Windows1252FromUtf8) {
    EXPECT_EQ(Utf8ToWindows1252("kN/m^3"), "kN/m^3");
    EXPECT_EQ(Utf8ToWindows1252("20\xC2\xB0"), "20\xB0");             // degree sign
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x82\xAC"), "\x80");             // euro sign
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x80\x9C" "A\xE2\x80\x9D"), "\x93" "A\x94");  // quotes
    EXPECT_EQ(Utf8ToWindows1252("\xC3\xA9t\xC3\xA9"), "\xE9t\xE9");   // e acute
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x86\x92"), "?");                // an arrow: no code
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80"), "?");            // outside the basic plane
    // A byte that begins no UTF-8 sequence is 8-bit text already.
    EXPECT_EQ(Utf8ToWindows1252("20\xB0"), "20\xB0");
    EXPECT_EQ(Utf8ToWindows1252("\xE9t\xE9"), "\xE9t\xE9");
}

TEST(ResultFileText, SmallTableByteByByte) {
    SeparatorGuard guard;
    struct Case { char separator; const char* expected; };
    const Case cases[] = {
        {'.',
         "sep=;\r\n"
         "BEARING CAPACITY OF FOOTING\r\n"
         "\r\n"
         "FOOTING WIDTH;1.25;m\r\n"
         "FACTOR OF SAFETY;3.0\r\n"
         "DEPTH;PRESSURE;ANGLE;LOAD\r\n"
         "m ; kPa ; \xB0 ; kN\r\n"
         "1.0;306.21;-0.500;1.2346E+06\r\n"
         "1.6;0.00;10.000;25\r\n"},
        {',',
         "sep=;\r\n"
         "BEARING CAPACITY OF FOOTING\r\n"
         "\r\n"
         "FOOTING WIDTH;1,25;m\r\n"
         "FACTOR OF SAFETY;3,0\r\n"
         "DEPTH;PRESSURE;ANGLE;LOAD\r\n"
         "m ; kPa ; \xB0 ; kN\r\n"
         "1,0;306,21;-0,500;1,2346E+06\r\n"
         "1,6;0,00;10,000;25\r\n"},
    };
    for (const Case& c : cases) {
        DecimalSeparator = c.separator;
        TResultText t;
        t.Begin("BEARING CAPACITY OF FOOTING");
        t.Input("FOOTING WIDTH;", 1.25, 10, 2, "m");
        t.Input("FACTOR OF SAFETY", 3.0, 10, 1);
        t.Row({"DEPTH", "PRESSURE", "ANGLE", "LOAD"});
        t.Row({"m", "kPa", "\xC2\xB0", "kN"}, " ; ");
        t.Row({TResultText::Number(1.0, 10, 1), TResultText::Number(306.2124, 10, 2),
               TResultText::Number(-0.5, 10, 3), TResultText::Number(1234567.0, 5, 2)});
        t.Row({TResultText::Number(1.6, 10, 1), TResultText::Number(0.0, 10, 2), TResultText::Number(10.0, 10, 3),
               TResultText::Number(25.0, 10, 0)});
        EXPECT_EQ(t.Bytes(), std::string(c.expected)) << c.separator;
    }
}

TEST(ResultFileWrite, WritesTheBytesAndReplacesAnOldFile) {
    TestProgramFolder folder;
    const std::string path = folder.File("tempFootingBC");
    const std::string first = "sep=;\r\nA\r\n\r\n1;2\r\n";
    WriteResultFile(path, first);
    EXPECT_EQ(ReadBytes(path), first);
    const std::string second = "sep=;\r\nB\r\n\r\n";
    WriteResultFile(path, second);
    EXPECT_EQ(ReadBytes(path), second);
    // Nothing but the file is left in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(ResultFileWrite, AFailedWriteLeavesEverythingAsItWas) {
    TestProgramFolder folder;
    // A folder that does not exist.
    EXPECT_THROW(WriteResultFile(folder.File("missing/tempFootingBC"), "x"), EProgramError);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
    // A target that cannot be replaced (a folder holding a file): it is kept
    // and no temporary file remains.
    const std::filesystem::path target = folder.Path() / "TempFile_FW";
    std::filesystem::create_directory(target);
    std::ofstream(target / "keep") << "kept";
    try {
        WriteResultFile(target.string(), "sep=;\r\n");
        FAIL() << "no error";
    } catch (const EProgramError& e) {
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(ReadBytes(target / "keep"), "kept");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// --- strength data file -------------------------------------------------------------------

namespace {

TLayer MakeLayer(TMaterial material, const char* name, double top, double bottom, double unitWeight,
                 double overburden, double cohesion, double phi) {
    TLayer l;
    l.MaterialType = material;
    l.SoilType = name;
    l.StartDepth = top;
    l.EndDepth = bottom;
    l.Length = bottom - top;
    l.UnitWeight = unitWeight;
    l.AverageOverburden = overburden;
    l.cohesion = cohesion;
    l.FrictionAngle = phi;
    l.Drained = IsGranular(material);
    return l;
}

}  // namespace

TEST(ResultFileStrengthData, ProfileWithoutOptionalDataOrFines) {
    SeparatorGuard guard;
    SetGlobalsToLoadValues();
    DecimalSeparator = '.';
    UnitSystem = 0;
    Layers = {TLayer{}, MakeLayer(TMaterial::Sand, "SAND", 0.0, 5.0, 120.0, 300.0, 0.0, 32.5),
              MakeLayer(TMaterial::Gravel, "GRAVEL", 5.0, 12.5, 125.5, 1070.625, 0.0, 36.0)};
    LayerCount = 2;
    // Only the two fixed label groups; the units row has three length
    // captions, an empty cell, unit weight, two pressures, "DEGREES" and five
    // empty cells; every row ends with four empty cells after DRAINED.
    const std::string expected =
        "sep=;\r\n"
        "GEOTECHNICAL DATA AND CALCULATED STRENGTH PARAMETERS PER LAYER\r\n"
        "Number of Layers;2\r\n"
        "\r\n"
        "Start Depth; End Depth; Layer Thickness; Soil Type;Effective Unit Weigth; Average Overburden; Cohesion;"
        " Friction Angle; Drained/Undrained;\r\n"
        "ft.;ft.;ft.;;pcf;psf;psf;DEGREES;;;;;;\r\n"
        "0;5;5;SAND;120;300;0;32.5;DRAINED;;;;;\r\n"
        "5;12.5;7.5;GRAVEL;125.5;1070.625;0;36;DRAINED;;;;;\r\n";
    EXPECT_EQ(StrengthDataFileText(), expected);
}

TEST(ResultFileStrengthData, OptionalColumnsAndFinesInSIWithDecimalComma) {
    SeparatorGuard guard;
    SetGlobalsToLoadValues();
    DecimalSeparator = ',';
    UnitSystem = 1;
    // Clay 0-2 m (8-bit name), sand 2-3.5 m with the only CPT, SPT, USCS and
    // density data, clay 3.5-6 m with the only PI.
    TLayer top = MakeLayer(TMaterial::Clay, "ARGILE TR\xC8S MOLLE", 0.0, 2.0, 8.5, 8.5, 45.5, 0.0);
    top.OCR = 1.5;
    top.Cc = 0.25;
    top.Cr = 0.000001;  // general notation: four exponent digits
    top.eo = 1.1;
    TLayer sand = MakeLayer(TMaterial::Sand, "SABLE", 2.0, 3.5, 9.5, 23.125, 0.0, 34.0);
    sand.CPTTipAvailable = true;
    sand.CPTTip = 8500.5;
    sand.SPTDataAvailable = true;
    sand.SPTN_60 = 12;
    sand.SPTN1_60 = 15;
    sand.USCSAvailable = true;
    sand.USCSClassification = "SP";
    sand.bStiffnessAvailable = true;
    sand.Stiffness = TStiffness::Medium_Dense;
    sand.OCR = 7.0;  // a sand's OCR is never written
    TLayer bottom = MakeLayer(TMaterial::Clay, "ARGILE", 3.5, 6.0, 8.0, 38.375, 60.0, 0.0);
    bottom.PIAvailable = true;
    bottom.PlasticityIndex = 20.0;
    bottom.OCR = 2.25;
    bottom.Cc = 0.3;
    bottom.Cr = 0.05;
    bottom.eo = 0.85;
    Layers = {TLayer{}, top, sand, bottom};
    LayerCount = 3;
    const std::string expected =
        "sep=;\r\n"
        "GEOTECHNICAL DATA AND CALCULATED STRENGTH PARAMETERS PER LAYER\r\n"
        "Number of Layers;3\r\n"
        "\r\n"
        "Start Depth; End Depth; Layer Thickness; Soil Type;USCS Classification;SPT_60;SPT1_60;Density/Stiffness;"
        "CPT tip;PI;Effective Unit Weigth; Average Overburden; Cohesion; Friction Angle; Drained/Undrained;"
        "OCR;Cc;Cr;eo;\r\n"
        "m;m;m;; ;Blows per 30 cm;Blows per 30 cm; ;kPa;%;kN/m^3;kPa;kPa;DEGREES;;;;;;\r\n"
        "0;2;2;ARGILE TR\xC8S MOLLE;;;;;;;8,5;8,5;45,5;0;UNDRAINED;1,5;0,25;1E-0006;1,1;\r\n"
        "2;3,5;1,5;SABLE;SP;12;15;MEDIUM DENSE;8500,5;;9,5;23,125;0;34;DRAINED;;;;;\r\n"
        "3,5;6;2,5;ARGILE;;;;;;20;8;38,375;60;0;UNDRAINED;2,25;0,3;0,05;0,85;\r\n";
    EXPECT_EQ(StrengthDataFileText(), expected);
}

TEST(ResultFileStrengthData, CellWriters) {
    SeparatorGuard guard;
    DecimalSeparator = '.';
    EXPECT_EQ(AppendCsvFloat(0.1 + 0.2), "0.3;");          // at most 10 significant digits
    EXPECT_EQ(AppendCsvFloat(-2.5), "-2.5;");
    EXPECT_EQ(AppendCsvFloat(12345678901.0), "1.23456789E0010;");
    EXPECT_EQ(AppendCsvFloatForMaterial(TMaterial::Silt, 2.0), "2;");
    EXPECT_EQ(AppendCsvFloatForMaterial(TMaterial::Organic, 2.0), ";");
    EXPECT_EQ(AppendCsvFloatIf(false, true, 2.0), ";");
    EXPECT_EQ(AppendCsvFloatIf(false, false, 2.0), "");
    EXPECT_EQ(AppendCsvTextIf("SP", true, false), "SP;");
    EXPECT_EQ(AppendCsvTextIf("SP", false, false), "");
    EXPECT_EQ(AppendCsvIntIf(-3, true, true), "-3;");
    EXPECT_EQ(AppendCsvIntIf(3, false, true), ";");
}
