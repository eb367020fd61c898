// Number text: parsing and formatting with either decimal separator. These
// suites also run under a comma C locale (model_under_comma_locale), which
// must change nothing.
#include "model/NumberText.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Sets the decimal separator for one test and restores it afterwards.
class NumberTextSeparator : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        saved_ = DecimalSeparator;
        DecimalSeparator = GetParam();
    }
    void TearDown() override { DecimalSeparator = saved_; }
    // The text with '.' written as the separator under test.
    static std::string Sep(std::string text) {
        for (char& c : text)
            if (c == '.') c = DecimalSeparator;
        return text;
    }

private:
    char saved_ = '.';
};

INSTANTIATE_TEST_SUITE_P(BothSeparators, NumberTextSeparator, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& separator) {
                             return std::string(separator.param == '.' ? "Point" : "Comma");
                         });

TEST_P(NumberTextSeparator, EitherMarkConvertsWhateverTheSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloatEitherSeparator("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatEitherSeparator("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatEitherSeparator("-0,125"), -0.125);
    EXPECT_DOUBLE_EQ(StrToFloatEitherSeparator(" 17 "), 17.0);
    EXPECT_DOUBLE_EQ(StrToFloatEitherSeparator("1.5e3"), 1500.0);
}

TEST_P(NumberTextSeparator, ConversionAcceptsTheLocaleForm) {
    struct Case {
        const char* text;  // '.' stands for the separator under test
        double value;
    };
    const Case cases[] = {
        {"12.5", 12.5},    {"  12.5  ", 12.5}, {"\t-3\t", -3.0},   {"+3", 3.0},
        {"-0.25", -0.25},  {"1e3", 1000.0},    {"1.5E-2", 0.015},  {"2E+2", 200.0},
        {"5.", 5.0},       {".5", 0.5},        {"-.5", -0.5},      {"007", 7.0},
        {"0", 0.0},        {"1e-400", 0.0},    {"0e999999999", 0.0},
    };
    for (const Case& c : cases) {
        const std::string text = Sep(c.text);
        SCOPED_TRACE(text);
        EXPECT_TRUE(IsFloatText(text));
        EXPECT_TRUE(IsValidFloat(text));
        EXPECT_DOUBLE_EQ(TextToFloat(text), c.value);
        double v = -99;
        EXPECT_TRUE(TryTextToFloat(text, v));
        EXPECT_DOUBLE_EQ(v, c.value);
    }
}

TEST_P(NumberTextSeparator, ConversionRefusesEverythingElse) {
    const char* cases[] = {"",     "   ",  "abc",  "nan",   "NaN",   "inf",  "-inf", "Infinity",
                           "0x1A", "0x1p3", "1.2.3", "1e",  "1e+",   "e5",   "--1",  "+-1",
                           "1 2",  "+",    ".",    "-.",    "1e400", "12a",  "a12",  "1.5e2.5",
                           "١"};
    for (const char* raw : cases) {
        const std::string text = Sep(raw);
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsFloatText(text));
        EXPECT_FALSE(IsValidFloat(text));
        double v = -99;
        EXPECT_FALSE(TryTextToFloat(text, v));
        EXPECT_EQ(v, -99);
        EXPECT_THROW(TextToFloat(text), EProgramError);
        EXPECT_THROW(StrToFloatEitherSeparator(text), EProgramError);
    }
}

TEST_P(NumberTextSeparator, TheOtherMarkIsNotASeparatorAsTyped) {
    // "1,5" under a point separator (or "1.5" under a comma) is not a number as
    // typed; only the either-separator conversion accepts it.
    const std::string other = DecimalSeparator == '.' ? "1,5" : "1.5";
    EXPECT_FALSE(IsFloatText(other));
    EXPECT_DOUBLE_EQ(StrToFloatEitherSeparator(other), 1.5);
}

TEST_P(NumberTextSeparator, OnlyTheFirstMarkIsReplaced) {
    EXPECT_EQ(NormalizeDecimalSeparator("1.000.5"), Sep("1.") + "000.5");
    EXPECT_EQ(NormalizeDecimalSeparator("1,000,5"), Sep("1.") + "000,5");
    // A point comes first whatever its position: 1,234.5 keeps its comma.
    EXPECT_EQ(NormalizeDecimalSeparator("1,234.5"), "1,234" + Sep(".5"));
    EXPECT_EQ(NormalizeDecimalSeparator("125"), "125");
    EXPECT_EQ(NormalizeDecimalSeparator(""), "");
    EXPECT_THROW(StrToFloatEitherSeparator("1.000.5"), EProgramError);
    EXPECT_THROW(StrToFloatEitherSeparator("1,000,5"), EProgramError);
    // "1,234,5" under a comma separator, "1,234.5" under a point: both fail.
    EXPECT_THROW(StrToFloatEitherSeparator("1,234.5"), EProgramError);
}

TEST_P(NumberTextSeparator, FixedNotation) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int precision, digits;
        const char* text;  // '.' stands for the separator under test
    };
    const Case cases[] = {
        // 2.26 is stored as 2.2599999999999997868..., one decimal: 2.3.
        {2.26, 6, 1, "2.3"},
        // Zero with its decimals, never scientific, never signed.
        {0.0, 10, 2, "0.00"},
        {0.0, 6, 0, "0"},
        {-0.0, 6, 1, "0.0"},
        {-0.004, 10, 2, "0.00"},
        {1e-7, 6, 2, "0.00"},
        // Halves (exact in binary) go away from zero.
        {2.5, 6, 0, "3"},
        {-2.5, 6, 0, "-3"},
        {0.125, 6, 2, "0.13"},
        {-0.375, 6, 2, "-0.38"},
        // 2.675 is stored below the half (2.67499999999999982236431605997495353221893310546875).
        {2.675, 6, 2, "2.67"},
        {123.456, 10, 0, "123"},
        {-45.0, 10, 3, "-45.000"},
        {0.05, 6, 1, "0.1"},
        {101.856, 6, 1, "101.9"},
        {9.995, 6, 2, "9.99"},  // 9.9949999999999992184...
        {12345.67, 5, 1, "12345.7"},
        {1234567.0, 7, 2, "1234567.00"},
        // Seven integer digits against precision 5: scientific, 5 significant digits.
        {1234567.0, 5, 2, "1.2346E+06"},
        {-1234567.0, 5, 2, "-1.2346E+06"},
        {-1234567.0, 1, 0, "-1E+06"},
        {1000000.0, 5, 1, "1.0000E+06"},
        // 99999.96 rounds to 100000.0, six integer digits: scientific.
        {99999.96, 5, 1, "1.0000E+05"},
        {99999.94, 5, 1, "99999.9"},
        // 1250000 is exact: the fifth digit is a true half and goes up.
        {1250000.0, 2, 0, "1.3E+06"},
        {1e20, 10, 2, "1.000000000E+20"},
        {1e300, 5, 1, "1.0000E+300"},
        {inf, 6, 1, "INF"},
        {-inf, 6, 1, "-INF"},
        {std::nan(""), 6, 1, "NAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToTextFixed(c.value, c.precision, c.digits), Sep(c.text));
    }
}

TEST_P(NumberTextSeparator, FixedNotationReadsBackToTheRoundedValue) {
    // Whatever a grid shows, the same program reads back as the rounded value.
    const double values[] = {0.0, 1.0 / 3.0, -2.0 / 3.0, 18.0, 13.095, 2116.22, 0.15708451146716934};
    for (double v : values) {
        const std::string text = FloatToTextFixed(v, 15, 4);
        SCOPED_TRACE(text);
        EXPECT_NEAR(TextToFloat(text), v, 0.5e-4 + 1e-15);
    }
}

TEST_P(NumberTextSeparator, GeneralNotation) {
    struct Case {
        double value;
        int precision, digits;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 15, 0, "0.5"},
        {0.000001, 15, 0, "1E-6"},
        {0.000001, 15, 2, "1E-06"},
        {-0.0000015, 15, 0, "-1.5E-6"},
        {0.00001, 15, 0, "0.00001"},
        {0.0, 15, 0, "0"},
        {100.0, 15, 0, "100"},
        {-2.25, 15, 0, "-2.25"},
        {1.0 / 3.0, 4, 0, "0.3333"},
        {2.0 / 3.0, 15, 0, "0.666666666666667"},
        // Six integer digits against precision 5: scientific.
        {123456.0, 5, 0, "1.2346E5"},
        {12345.0, 5, 0, "12345"},
        {1.5e20, 15, 2, "1.5E20"},
        {1.5e20, 15, 3, "1.5E020"},
        {0.1, 15, 0, "0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToTextGeneral(c.value, c.precision, c.digits), Sep(c.text));
    }
}

TEST_P(NumberTextSeparator, LongMantissasConvertByTheirValue) {
    // The mantissa's digits count into the decimal exponent however many there
    // are: 0.(100,000 zeros)1 is 1E-100001, and 1(100,000 zeros) is 1E100000.
    const std::string zeros(100000, '0');
    const std::string tiny = Sep("0.") + zeros + "1";  // 1E-100001
    const std::string huge = "1" + zeros;              // 1E100000
    struct Case {
        std::string text;
        double value;
    };
    const Case accepted[] = {
        {tiny + "e100005", 1e4},          // 1E-100001 x 1E100005
        {"-" + tiny + "E100002", -10.0},  // sign kept
        {huge + "e-100000", 1.0},
        {huge + "e-1000000", 0.0},        // 1E-900000 underflows to zero
        {huge + "e-99999999999999999999", 0.0},
        {tiny, 0.0},
        {Sep("0.") + zeros + "e99999999999999999999", 0.0},  // no significant digit
        {huge + Sep(".5") + "e-99999", 10.0},
        // Digits beyond those the conversion keeps still decide the rounding:
        // 1 + 2^-53 is the midpoint between 1 and the next double, so any
        // non-zero digit after it rounds up.
        {Sep("1.00000000000000011102230246251565404236316680908203125") + zeros + "1",
         1.0 + std::numeric_limits<double>::epsilon()},
        {Sep("1.00000000000000011102230246251565404236316680908203125") + zeros, 1.0},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text.substr(0, 60));
        double v = -99;
        ASSERT_TRUE(TryTextToFloat(c.text, v));
        EXPECT_EQ(v, c.value);
    }
    const std::string refused[] = {
        tiny + "e1000000",                 // 1E899999
        tiny + "e99999999999999999999",    // far beyond the range
        huge,                              // 1E100000
        huge + "e-99691",                  // 1E309
        "-" + huge,
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 60));
        double v = -99;
        EXPECT_FALSE(TryTextToFloat(text, v));
        EXPECT_EQ(v, -99);
        EXPECT_THROW(TextToFloat(text), EProgramError);
    }
}

TEST_P(NumberTextSeparator, EveryFormattedTextReadsBackAsAFiniteNumber) {
    constexpr double largest = std::numeric_limits<double>::max();
    const double values[] = {largest,
                             -largest,
                             std::nextafter(largest, 0.0),
                             1.7976931348e308,
                             9.99999999999999999e307,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             1e-320};
    for (double v : values) {
        for (int precision = 1; precision <= 18; ++precision) {
            const std::string general = FloatToTextGeneral(v, precision, 0);
            const std::string fixed = FloatToTextFixed(v, precision, 2);
            SCOPED_TRACE(general + " / " + fixed);
            double back = 0.0;
            ASSERT_TRUE(TryTextToFloat(general, back));
            EXPECT_TRUE(std::isfinite(back));
            // Within one unit of the last digit written.
            EXPECT_LE(std::fabs(back - v), std::fabs(v) * std::pow(10.0, 1 - precision));
            ASSERT_TRUE(TryTextToFloat(fixed, back));
            EXPECT_TRUE(std::isfinite(back));
        }
    }
    // 1.7976931348623157E308 to ten digits rounds up to 1.797693135E308, which
    // exceeds the largest double; the last digit is cut instead.
    EXPECT_EQ(FloatToTextGeneral(largest, 10, 0), Sep("1.797693134E308"));
    EXPECT_EQ(FloatToTextFixed(-largest, 15, 2), Sep("-1.79769313486231E+308"));
    // Below the top, rounding stays half away from zero.
    EXPECT_EQ(FloatToTextGeneral(1.7976931256e308, 9, 0), Sep("1.79769313E308"));
    EXPECT_EQ(FloatToTextGeneral(1.5e308, 1, 0), "1E308");  // 2E308 would not read back
    EXPECT_EQ(FloatToTextGeneral(1.6e307, 1, 0), "2E307");
}

TEST(NumberTextErrors, MessageNamesTheText) {
    try {
        StrToFloatEitherSeparator("12x");
        FAIL() << "no error";
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), "'12x' IS NOT A VALID FLOATING POINT VALUE");
    }
    try {
        TextToFloat("");
        FAIL() << "no error";
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), "'' IS NOT A VALID FLOATING POINT VALUE");
    }
}

TEST(NumberTextLocale, TheRequestedCLocaleIsActive) {
    // The comma-locale run is only worth something when the locale took effect.
    const char* requested = std::getenv("STRATAVON_TEST_LOCALE");
    if (!requested || std::string(requested).rfind("de_DE", 0) != 0) GTEST_SKIP();
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    DecimalSeparator = '.';
    EXPECT_EQ(FloatToTextFixed(2.26, 6, 1), "2.3");
    EXPECT_DOUBLE_EQ(TextToFloat("2.5"), 2.5);
}

}  // namespace
