// The sounding reader, its refusals, the proposed minimum of points per layer
// and the conversion of a sounding between unit systems.
#include "model/CPTSounding.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "tests/common/TestFolder.h"

namespace {

template <typename F>
std::string ErrorText(F f) {
    try {
        f();
    } catch (const EProgramError& e) {
        return e.what();
    }
    return "no error";
}

// A sounding of Count records at 0.1 m intervals with qc 10, u 0.01, fs 0.05.
std::string EvenSounding(int Count, const std::string& LineEnd = "\r\n") {
    std::string text;
    for (int k = 1; k <= Count; ++k) {
        if (k > 1) text += LineEnd;
        // Whole tenths written digit by digit: the C library's number text
        // would follow the locale's separator.
        text += std::to_string(k / 10) + "." + std::to_string(k % 10) + " 10.0 0.01 0.05";
    }
    return text;
}

struct DecimalSeparatorScope {
    explicit DecimalSeparatorScope(char c) : previous(DecimalSeparator) { DecimalSeparator = c; }
    ~DecimalSeparatorScope() { DecimalSeparator = previous; }
    char previous;
};

TEST(CPTSoundingReader, ReadsRecordsInFileOrderWhateverTheLineLayout) {
    // Four numbers to a record, read one after another: the second record is
    // spread over two lines, the third shares a line with the fourth.
    const TCPTSounding s = ReadCPTSoundingText(
        "0.5 12.5 0.02 0.08\n1.0\t14\n0.03 0.09\n1.5 0 0.04 0.10 2.0 16.25 -0.01 1e-1\r\n");
    ASSERT_EQ(s.Records.size(), 4u);
    EXPECT_EQ(s.Records[0], (TCPTRecord{0.5, 12.5, 0.02, 0.08}));
    EXPECT_EQ(s.Records[1], (TCPTRecord{1.0, 14.0, 0.03, 0.09}));
    // A tip resistance of exactly 0 becomes 0.001.
    EXPECT_EQ(s.Records[2], (TCPTRecord{1.5, 0.001, 0.04, 0.10}));
    EXPECT_EQ(s.Records[3], (TCPTRecord{2.0, 16.25, -0.01, 0.1}));
    EXPECT_EQ(s.RecordsRead, 4);
}

TEST(CPTSoundingReader, TrailingLineEndAddsNoRecord) {
    const TCPTSounding plain = ReadCPTSoundingText(EvenSounding(5));
    const TCPTSounding ended = ReadCPTSoundingText(EvenSounding(5) + "\r\n");
    const TCPTSounding blanks = ReadCPTSoundingText(EvenSounding(5, "\n") + "\n \t\n");
    EXPECT_EQ(plain.Records.size(), 5u);
    EXPECT_EQ(ended, plain);
    EXPECT_EQ(blanks, plain);
}

TEST(CPTSoundingReader, DropsTrailingRecordsOfDecreasingDepth) {
    // The cone drawn back: 3.0 and then 2.5 lie above 3.5 and are dropped.
    const TCPTSounding s = ReadCPTSoundingText("1 10 0 0.1\n2 10 0 0.1\n3.5 10 0 0.1\n3.0 10 0 0.1\n2.5 10 0 0.1\n");
    ASSERT_EQ(s.Records.size(), 3u);
    EXPECT_EQ(s.Records.back().Depth, 3.5);
    EXPECT_EQ(s.RecordsRead, 5);
}

// What every refusal of a record ends with: the four numbers in the order of the file.
constexpr std::string_view kEveryRecord = " EACH RECORD OF A CPT DATA FILE HOLDS 4 NUMBERS, IN THIS ORDER: DEPTH, "
                                          "TIP RESISTANCE (qc), TIP WATER PRESSURE (u), SIDE FRICTION (fs)";

// A refused record's message: its own words, then the layout of every record.
std::string RecordRefusal(std::string_view head) {
    std::string text;
    text.reserve(head.size() + kEveryRecord.size());
    text.append(head).append(kEveryRecord);
    return text;
}

TEST(CPTSoundingReader, DecimalPointWhateverTheSystemSeparator) {
    DecimalSeparatorScope comma(',');
    const TCPTSounding s = ReadCPTSoundingText(EvenSounding(3));
    EXPECT_DOUBLE_EQ(s.Records[2].Depth, 0.3);
    EXPECT_DOUBLE_EQ(s.Records[2].Side, 0.05);
    EXPECT_EQ(ErrorText([] { ReadCPTSoundingText("0,1 10 0 0\n0,2 10 0 0\n0,3 10 0 0"); }),
              RecordRefusal("RECORD 1 OF THE CPT DATA FILE (LINE 1): '0,1' IS NOT A NUMBER FOR ITS DEPTH (DECIMALS ARE "
                          "WRITTEN WITH A POINT)."));
}

TEST(CPTSoundingReader, Refusals) {
    const std::string tooMany = "THE CPT SOUNDING HOLDS 20001 RECORDS; AT MOST 20000 CAN BE LAYERED";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", CPTTooFewRecordsMessage},
        {"1 10 0 0.1\n2 10 0 0.1\n", CPTTooFewRecordsMessage},                      // two records
        {"3 10 0 0.1\n2 10 0 0.1\n1 10 0 0.1\n", CPTTooFewRecordsMessage},          // bottom-up
        {"1 10 0 0.1\n2 10 0 0.1\n3 10 0 0.1\n4 10", RecordRefusal("RECORD 4 OF THE CPT DATA FILE (LINE 4) ENDS AFTER 2 NUMBERS.")},
        {"1 10 0 0.1\n2 ten 0 0.1\n3 10 0 0.1\n",
         RecordRefusal("RECORD 2 OF THE CPT DATA FILE (LINE 2): 'ten' IS NOT A NUMBER FOR ITS TIP RESISTANCE (qc).")},
        {"1 10 0 0.1\n2 10 nan 0.1\n3 10 0 0.1\n",
         RecordRefusal("RECORD 2 OF THE CPT DATA FILE (LINE 2): 'nan' IS NOT A NUMBER FOR ITS TIP WATER PRESSURE (u).")},
        {"1 10 0 0.1\n2 10 0 inf\n3 10 0 0.1\n",
         RecordRefusal("RECORD 2 OF THE CPT DATA FILE (LINE 2): 'inf' IS NOT A NUMBER FOR ITS SIDE FRICTION (fs).")},
        {"1 10 0 0.1\n2 0x1A 0 0.1\n3 10 0 0.1\n",
         RecordRefusal("RECORD 2 OF THE CPT DATA FILE (LINE 2): '0x1A' IS NOT A NUMBER FOR ITS TIP RESISTANCE (qc).")},
        // Two records on a line, one spread over three: the record and the
        // line where the bad number stands.
        {"1 10 0 0.1 2 10 0 0.1\n3\n10\n0 x\n",
         RecordRefusal("RECORD 3 OF THE CPT DATA FILE (LINE 4): 'x' IS NOT A NUMBER FOR ITS SIDE FRICTION (fs).")},
        {"1 10 0 0.1\n2 10 0 0.1\n3\n10\n", RecordRefusal("RECORD 3 OF THE CPT DATA FILE (LINE 3) ENDS AFTER 2 NUMBERS.")},
        {"1;10;0;0.1\n2;10;0;0.1\n3;10;0;0.1\n",
         RecordRefusal("RECORD 1 OF THE CPT DATA FILE (LINE 1): '1;10;0;0.1' IS NOT A NUMBER FOR ITS DEPTH.")},
        {"1 10 0 0.1\n2 1e300 0 0.1\n3 10 0 0.1\n",
         "THE CPT DATA FILE HOLDS THE NUMBER 1e300, WHICH IS TOO LARGE FOR A DEPTH OR A PRESSURE"},
        {"1 10 0 0.1\n2 10 0 0.1\n2 10 0 0.1\n3 10 0 0.1\n",
         "THE DEPTHS OF THE CPT SOUNDING MUST INCREASE: RECORD 3 IS AT 2.000, RECORD 2 AT 2.000"},
        {"1 10 0 0.1\n3 10 0 0.1\n2 10 0 0.1\n4 10 0 0.1\n",
         "THE DEPTHS OF THE CPT SOUNDING MUST INCREASE: RECORD 3 IS AT 2.000, RECORD 2 AT 3.000"},
        {EvenSounding(MaxCPTRecords + 1, "\n"), tooMany},
        // Depths are measured down from the ground surface; a cone reads no
        // negative tip resistance.
        {"-0.5 10 0 0.1\n0.5 10 0 0.1\n1 10 0 0.1\n",
         "RECORD 1 OF THE CPT SOUNDING IS AT A NEGATIVE DEPTH (-0.500): DEPTHS ARE MEASURED DOWN FROM THE GROUND "
         "SURFACE"},
        {"-3 10 0 0.1\n-2 10 0 0.1\n-1 10 0 0.1\n",
         "RECORD 1 OF THE CPT SOUNDING IS AT A NEGATIVE DEPTH (-3.000): DEPTHS ARE MEASURED DOWN FROM THE GROUND "
         "SURFACE"},
        {"1 10 0 0.1\n2 -0.2 0 0.1\n3 10 0 0.1\n",
         "RECORD 2 OF THE CPT SOUNDING HOLDS A NEGATIVE TIP RESISTANCE (-0.200)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorText([&] { ReadCPTSoundingText(c.text); }), c.message) << c.text.substr(0, 60);
    EXPECT_NO_THROW(ReadCPTSoundingText(EvenSounding(MaxCPTRecords, "\n")));
    // A first record at the surface, negative pore pressures and side friction are readings.
    EXPECT_NO_THROW(ReadCPTSoundingText("0 0 -0.1 -0.01\n0.5 10 -0.2 0.1\n1 10 0 0.1\n"));
}

// Truncated and random texts: the reader either returns a sounding that can be
// layered or refuses it with the program's error; nothing else escapes and no
// number read is infinite or NaN.
TEST(CPTSoundingReader, TruncatedAndRandomTextIsRefusedOrSound) {
    const auto check = [](const std::string& text) {
        try {
            const TCPTSounding s = ReadCPTSoundingText(text);
            ASSERT_GE(s.Records.size(), 3u);
            for (std::size_t k = 0; k < s.Records.size(); ++k) {
                const TCPTRecord& r = s.Records[k];
                for (double v : {r.Depth, r.Tip, r.TipWater, r.Side}) ASSERT_TRUE(std::isfinite(v));
                if (k > 0) {
                    ASSERT_GT(r.Depth, s.Records[k - 1].Depth);
                }
            }
        } catch (const EProgramError&) {
        }
    };
    const std::string whole = "0.10 5.2 0.01 0.04\r\n0.20 5.9 0.012 0.05\r\n0.30 6.1e0 0.013 0.051\r\n"
                              "0.40 -0.5 0.02 -0.001\r\n0.50 0 0.02 0.06\r\n";
    for (std::size_t n = 0; n <= whole.size(); ++n) check(whole.substr(0, n));

    std::mt19937 random(20261215u);
    const std::string alphabet = "0123456789.-+eE \t\r\n,;xnaif";
    for (int trial = 0; trial < 2000; ++trial) {
        std::string text;
        const int length = static_cast<int>(random() % 200);
        for (int k = 0; k < length; ++k) {
            if (random() % 8 == 0) {
                text += static_cast<char>(random() % 256);
            } else {
                text += alphabet[random() % alphabet.size()];
            }
        }
        check(text);
        // Random bytes inside a sound file.
        std::string spoiled = whole;
        spoiled[random() % spoiled.size()] = static_cast<char>(random() % 256);
        check(spoiled);
    }
}

TEST(CPTSoundingReader, ReadsAFile) {
    TestProgramFolder folder;
    const std::string path = folder.Folder() + "sounding.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << EvenSounding(4) << "\r\n";
    }
    EXPECT_EQ(ReadCPTSoundingFile(path), ReadCPTSoundingText(EvenSounding(4)));
    const std::string missing = folder.Folder() + "missing.txt";
    EXPECT_EQ(ErrorText([&] { ReadCPTSoundingFile(missing); }), "CANNOT OPEN THE CPT DATA FILE " + missing);
}

TEST(CPTSoundingUnitsTest, DefaultMinPointsPerLayer) {
    // round(n / 20), halves to even, when above 5; else 5.
    const std::pair<int, int> cases[] = {{3, 5}, {100, 5}, {110, 6} /* 5.5 -> 6 */, {130, 6} /* 6.5 -> 6 */,
                                         {150, 8} /* 7.5 -> 8 */, {1000, 50}, {5000, 250}};
    for (auto [count, points] : cases) EXPECT_EQ(DefaultMinPointsPerLayer(count), points) << count;
}

TEST(CPTSoundingUnitsTest, DefaultsOfTheUnitSystems) {
    EXPECT_EQ(DefaultCPTSoundingUnits(0), (TCPTSoundingUnits{0, 0, 2, 0}));  // ft, TSF, PSI, TSF
    EXPECT_EQ(DefaultCPTSoundingUnits(1), (TCPTSoundingUnits{1, 3, 3, 3}));  // m, MPA x 3
}

TEST(CPTSoundingUnitsTest, ConvertsFeetAndTsfToMetresAndMPaAndBack) {
    TCPTSounding us;
    us.Records = {{10.0, 100.0, 14.5, 1.0}, {20.0, 50.0, 29.0, 0.5}, {30.0, 200.0, 0.0, 2.0}};
    us.RecordsRead = 3;
    const TCPTSoundingUnits usUnits = DefaultCPTSoundingUnits(0);
    const TCPTSoundingUnits siUnits = DefaultCPTSoundingUnits(1);
    const TCPTSounding si = ConvertCPTSounding(us, 0, usUnits, 1, siUnits);
    ASSERT_EQ(si.Records.size(), 3u);
    // 10 ft x 0.3048 = 3.048 m; 100 tsf x 0.09576051792926475 = 9.576051792926475 MPa;
    // 14.5 psi x 0.00689476 = 0.09997402 MPa; 1 tsf = 0.09576051792926475 MPa.
    EXPECT_DOUBLE_EQ(si.Records[0].Depth, 3.048);
    EXPECT_DOUBLE_EQ(si.Records[0].Tip, 9.576051792926475);
    EXPECT_DOUBLE_EQ(si.Records[0].TipWater, 0.09997402);
    EXPECT_DOUBLE_EQ(si.Records[0].Side, 0.09576051792926475);
    EXPECT_DOUBLE_EQ(si.Records[2].Depth, 9.144);
    const TCPTSounding back = ConvertCPTSounding(si, 1, siUnits, 0, usUnits);
    ASSERT_EQ(back.Records.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(back.Records[k].Depth, us.Records[k].Depth, 1e-9);
        EXPECT_NEAR(back.Records[k].Tip, us.Records[k].Tip, 1e-6 * us.Records[k].Tip);
        EXPECT_NEAR(back.Records[k].TipWater, us.Records[k].TipWater, 1e-4);
        EXPECT_NEAR(back.Records[k].Side, us.Records[k].Side, 1e-6);
    }
    // The first record is kept both times.
    EXPECT_NEAR(back.Records[0].Depth, 10.0, 1e-9);
}

TEST(CPTSoundingUnitsTest, DepthsKeptWhenTheirUnitIsAlreadyTheNewOne) {
    TCPTSounding s;
    s.Records = {{1.0, 10.0, 0.1, 0.1}, {2.0, 10.0, 0.1, 0.1}, {1.5, 10.0, 0.1, 0.1}, {3.0, 10.0, 0.1, 0.1}};
    // Depths already in metres under US customary; the pressures stay in their units.
    TCPTSoundingUnits held{1, 4, 4, 4};
    const TCPTSounding c = ConvertCPTSounding(s, 0, held, 1, TCPTSoundingUnits{1, 4, 4, 4});
    // Only records deeper than the record before them are kept (1.5 follows 2.0).
    ASSERT_EQ(c.Records.size(), 3u);
    EXPECT_EQ(c.Records[1], s.Records[1]);
    EXPECT_EQ(c.Records[2], s.Records[3]);
    // No depth unit chosen: the length unit of the system being left (metres).
    held.DepthUnit = -1;
    EXPECT_EQ(ConvertCPTSounding(s, 1, held, 0, held).Records[1].Depth, 2.0 * 3.2808398950131235);
}

}  // namespace
