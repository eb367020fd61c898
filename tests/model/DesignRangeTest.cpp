// The values of a design grid's range: both typed ends and the whole steps
// between them, for the ranges the pages start with in each unit system and
// those a converted unit switch leaves (numbers listed by hand).
#include "model/DesignRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using design_range::TDesignRange;

struct TRangeCase {
    const char* Name;
    TDesignRange Range;
    std::vector<double> Values;
};

void PrintTo(const TRangeCase& c, std::ostream* os) { *os << c.Name; }

class DesignRangeValues : public testing::TestWithParam<TRangeCase> {};

TEST_P(DesignRangeValues, HoldBothEndsAndTheWholeStepsBetween) {
    const TRangeCase& c = GetParam();
    const std::vector<double> values = design_range::Values(c.Range);
    ASSERT_EQ(values.size(), c.Values.size());
    EXPECT_DOUBLE_EQ(design_range::Count(c.Range), static_cast<double>(c.Values.size()));
    for (std::size_t k = 0; k < values.size(); ++k) {
        EXPECT_NEAR(values[k], c.Values[k], 1e-12) << "value " << k;
        EXPECT_DOUBLE_EQ(design_range::At(c.Range, static_cast<long long>(k)), values[k]) << "value " << k;
    }
    // The ends are the typed numbers themselves, not a step's rounding of them.
    EXPECT_EQ(values.front(), c.Range.First);
    if (values.size() > 1) {
        EXPECT_EQ(values.back(), c.Range.Last);
    }
}

constexpr double kFt = 0.3048;

INSTANTIATE_TEST_SUITE_P(
    Ranges, DesignRangeValues,
    testing::Values(
        // SI footing widths 1-2 m by 0.15 m: 1.9 m is followed by the 2 m typed.
        TRangeCase{"SIWidths", {1.0, 2.0, 0.15}, {1.0, 1.15, 1.3, 1.45, 1.6, 1.75, 1.9, 2.0}},
        // US widths 3-6 ft by 0.5 ft: a whole number of steps.
        TRangeCase{"USWidths", {3.0, 6.0, 0.5}, {3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0}},
        // SI embedments 1.6 m down to 1 m by 0.3 m: 1.6 - 2 x 0.3 in floating
        // point is a hair off 1.0, and is the end.
        TRangeCase{"SIDepths", {1.6, 1.0, -0.3}, {1.6, 1.3, 1.0}},
        // US embedments 5 ft down to 3 ft by 1 ft.
        TRangeCase{"USDepths", {5.0, 3.0, -1.0}, {5.0, 4.0, 3.0}},
        // Converted from SI to US: 1.6 m = 5.2493 ft down to 1 m = 3.2808 ft
        // by 1 ft: 4.2493, then the minimum 3.2808 (3.2493 would lie above it).
        TRangeCase{"ConvertedDepths", {1.6 / kFt, 1.0 / kFt, -1.0}, {1.6 / kFt, 1.6 / kFt - 1.0, 1.0 / kFt}},
        // Converted pile lengths 10 m = 32.8084 ft down to 8 m = 26.2467 ft by
        // 1 ft: 32.81 ... 26.81, then 26.25.
        TRangeCase{"ConvertedPileLengths",
                   {10.0 / kFt, 8.0 / kFt, -1.0},
                   {10.0 / kFt, 10.0 / kFt - 1, 10.0 / kFt - 2, 10.0 / kFt - 3, 10.0 / kFt - 4, 10.0 / kFt - 5,
                    10.0 / kFt - 6, 8.0 / kFt}},
        // Converted from US to SI: 6 ft = 1.8288 m by 0.15 m from 3 ft = 0.9144 m.
        TRangeCase{"ConvertedWidths",
                   {3.0 * kFt, 6.0 * kFt, 0.15},
                   {0.9144, 1.0644, 1.2144, 1.3644, 1.5144, 1.6644, 1.8144, 1.8288}},
        // A short last step is designed: 2.01 after 2.0.
        TRangeCase{"ShortLastStep", {1.0, 2.01, 0.5}, {1.0, 1.5, 2.0, 2.01}},
        // One value: the ends agree, or the far end lies behind the start.
        TRangeCase{"EqualEnds", {2.0, 2.0, 0.5}, {2.0}},
        TRangeCase{"FarEndBehindTheStart", {2.0, 1.0, 0.5}, {2.0}},
        TRangeCase{"DepthsReversed", {3.0, 5.0, -1.0}, {3.0}},
        // A step longer than the range: the two ends.
        TRangeCase{"StepPastTheEnd", {1.0, 1.2, 0.5}, {1.0, 1.2}}),
    [](const testing::TestParamInfo<TRangeCase>& p) { return p.param.Name; });

// Long ranges are counted from their length and agree with their values:
// every step between the ends plus the two ends, for steps that do and do
// not fit a whole number of times.
TEST(DesignRange, TheCountOfALongRangeIsItsStepsAndBothEnds) {
    struct TLong {
        TDesignRange Range;
        double Count;
    };
    for (const TLong& c : {TLong{{0.0, 1000.0, 0.1}, 10001.0}, TLong{{0.0, 1000.05, 0.1}, 10002.0},
                           TLong{{1000.0, 0.0, -0.3}, 3335.0}, TLong{{0.0, 1e9, 1.0}, 1e9 + 1.0}}) {
        EXPECT_DOUBLE_EQ(design_range::Count(c.Range), c.Count) << c.Range.First << " " << c.Range.Last;
        if (c.Count < 1e6) {
            EXPECT_EQ(design_range::Values(c.Range).size(), static_cast<std::size_t>(c.Count));
        }
    }
    // No step, or a step that is not a number: the start only.
    EXPECT_DOUBLE_EQ(design_range::Count({1.0, 2.0, 0.0}), 1.0);
    EXPECT_DOUBLE_EQ(design_range::Count({1.0, 2.0, std::nan("")}), 1.0);
}

}  // namespace
