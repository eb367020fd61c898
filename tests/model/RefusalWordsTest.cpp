// The words of a refused value at the edge of its range: the value and the
// bound it passes are shown with the digits that tell them apart, and a
// subnormal number is said to be smaller than any measured value.
#include "model/InputRanges.h"
#include "model/NumberText.h"
#include "model/SoilProfileRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

const std::string kSmaller = " IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A MEASURED VALUE";

}  // namespace

// The cases of the program's ranges, US units: 1000 m = 3280.839895 ft,
// 10 000 kPa = 208 854.3427 psf.
TEST(RefusalWords, AValueJustPastItsBoundIsNotShownAsTheBound) {
    struct TCase {
        std::string Text, Expected;
    } const cases[] = {
        {DepthRangeProblem("WATER TABLE DEPTH", 3280.84, 0),
         "THE WATER TABLE DEPTH (3280.84) MUST BE BETWEEN 0.00 AND 3280.8399 ft."},
        {DepthRangeProblem("END DEPTH", 3280.84, 0), "THE END DEPTH (3280.84) MUST BE BETWEEN 0.00 AND 3280.8399 ft."},
        {DepthRangeProblem("END DEPTH", 3280.8399, 0),
         "THE END DEPTH (3280.8399) MUST BE BETWEEN 0.00 AND 3280.839895 ft."},
        {DepthRangeProblem("END DEPTH", 1000.001, 1), "THE END DEPTH (1000.001) MUST BE BETWEEN 0.00 AND 1000.00 m"},
        {DepthRangeProblem("START DEPTH", -0.001, 0), "THE START DEPTH (-0.001) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {DepthRangeProblem("END DEPTH", 5000, 0), "THE END DEPTH (5000.00) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {RangeProblem(input_range::FactorOfSafety, 0.99999, 0),
         "THE FACTOR OF SAFETY (0.99999) MUST BE AT LEAST 1.00 AND AT MOST 100.00"},
        {RangeProblem(input_range::FactorOfSafety, 100.0001, 0),
         "THE FACTOR OF SAFETY (100.0001) MUST BE AT LEAST 1.00 AND AT MOST 100.00"},
        {RangeProblem(input_range::FactorOfSafety, 0.5, 0),
         "THE FACTOR OF SAFETY (0.50) MUST BE AT LEAST 1.00 AND AT MOST 100.00"},
        {TypedStrengthProblem(TTypedStrength::Cohesion, 208854.35, 0),
         "THE COHESION (208854.35) MUST BE BETWEEN 0.00 AND 208854.34 psf"},
        {TypedStrengthProblem(TTypedStrength::Cohesion, 208854.343, 0),
         "THE COHESION (208854.343) MUST BE BETWEEN 0.00 AND 208854.3427 psf"},
        {TypedStrengthProblem(TTypedStrength::FrictionAngle, 50.001, 0),
         "THE FRICTION ANGLE (50.001) MUST BE BETWEEN 0.00 AND 50.00 DEGREES"},
        {TypedStrengthProblem(TTypedStrength::OCR, 0.999, 0),
         "THE OVERCONSOLIDATION RATIO (0.999) MUST BE BETWEEN 1.00 AND 100.00"},
        {TypedStrengthProblem(TTypedStrength::Cr, 20.00001, 0),
         "THE RECOMPRESSION INDEX (20.00001) MUST BE BETWEEN 0.00 AND 20.00"},
        {DryUnitWeightRangeProblem(190.981, 0), "THE DRY UNIT WEIGHT (190.981) MUST BE GREATER THAN 0 AND AT MOST 190.98 pcf"},
        // A subnormal number is named for what it is.
        {TypedStrengthProblem(TTypedStrength::Cohesion, 1e-320, 0), "THE COHESION (1E-320)" + kSmaller},
        {TypedStrengthProblem(TTypedStrength::FrictionAngle, 1e-320, 1), "THE FRICTION ANGLE (1E-320)" + kSmaller},
        {TypedStrengthProblem(TTypedStrength::OCR, 1e-320, 0), "THE OVERCONSOLIDATION RATIO (1E-320)" + kSmaller},
        {TypedStrengthProblem(TTypedStrength::Cc, -1e-310, 0), "THE COMPRESSION INDEX (-1E-310)" + kSmaller},
        {TypedStrengthProblem(TTypedStrength::Cr, 5e-324, 0), "THE RECOMPRESSION INDEX (4.941E-324)" + kSmaller},
        {DepthRangeProblem("WATER TABLE DEPTH", 1e-320, 0), "THE WATER TABLE DEPTH (1E-320)" + kSmaller},
        {RangeProblem(input_range::SPTFactorCE, 1e-320, 0), "THE SPT FACTOR C_E (1E-320)" + kSmaller},
    };
    for (const TCase& c : cases) EXPECT_EQ(c.Text, c.Expected);
    // What the ranges take says nothing.
    for (const double v : {0.0, 3280.839895, 3280.83})
        EXPECT_EQ(DepthRangeProblem("END DEPTH", v, 0), "") << v;
    EXPECT_EQ(TypedStrengthProblem(TTypedStrength::OCR, 0.0, 0), "");  // none given
    EXPECT_EQ(TypedStrengthProblem(TTypedStrength::Cohesion, 208854.34, 0), "");
    EXPECT_EQ(TypedStrengthProblem(TTypedStrength::FrictionAngle, 50, 0), "");
    EXPECT_EQ(RangeProblem(input_range::FactorOfSafety, 1.0, 0), "");
}

// For random bounds and values past them by a few units of the last place
// up to a few per cent: the shown value and the shown bound differ, and read
// back they stand on the sides of each other that the value and the bound do.
TEST(RefusalWords, TheShownValueAndBoundStandOnTheirSides) {
    std::mt19937_64 random(68);
    std::uniform_real_distribution<double> magnitude(-2.0, 6.0), share(-20.0, -1.0);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const double bound = std::pow(10.0, magnitude(random)) * (random() % 2 ? 1 : -1);
        const double past = std::fabs(bound) * std::pow(10.0, share(random)) + 1e-300;
        const bool above = random() % 2;
        const double v = above ? bound + past : bound - past;
        if (v == bound || std::fabs(v) < 0.01) continue;
        const TValueBesideBound shown = ValueBesideBound(v, bound);
        ASSERT_NE(shown.Value, shown.Bound) << v << " " << bound;
        const double readValue = TextToFloat(shown.Value), readBound = TextToFloat(shown.Bound);
        if (above)
            EXPECT_GT(readValue, readBound) << shown.Value << " " << shown.Bound;
        else
            EXPECT_LT(readValue, readBound) << shown.Value << " " << shown.Bound;
        // No more digits than it takes: with one decimal fewer (two at
        // least) the two texts would be the same.
        const auto decimalsOf = [](const std::string& t) { return t.size() - t.find('.') - 1; };
        const std::size_t decimals = std::max(decimalsOf(shown.Value), decimalsOf(shown.Bound));
        if (decimals > 2) {
            EXPECT_EQ(FloatToTextFixed(v, 17, int(decimals) - 1), FloatToTextFixed(bound, 17, int(decimals) - 1))
                << shown.Value << " " << shown.Bound;
        }
        ++checked;
    }
    EXPECT_GT(checked, 15000);
}

// The rule of a typed strength, which the strength grid, the save and the
// read of a document share, against its ranges written out here: random
// values about each bound, subnormal ones and 0, in both unit systems; a
// document's check of a layer with that strength agrees.
TEST(RefusalWords, TheTypedStrengthRuleHoldsItsRanges) {
    // 10 000 kPa in psf by the program's conversion, 1 psf = 0.0478802588889
    // kPa (the exact 4.4482216152605 N / 0.09290304 m^2 is 0.047880258980336:
    // the two differ by 2e-9, beyond the bounds' margin of 1e-9).
    const double psfPerKPa = 1.0 / 0.0478802588889;
    struct TRange {
        TTypedStrength Which;
        double Low, HighSI, HighUS;
        bool ZeroGiven;  // 0 stands for a value not given
    } const ranges[] = {
        {TTypedStrength::Cohesion, 0, 10000, 10000 * psfPerKPa, false},
        {TTypedStrength::FrictionAngle, 0, 50, 50, false},
        {TTypedStrength::OCR, 1, 100, 100, true},
        {TTypedStrength::Cc, 0, 20, 20, false},
        {TTypedStrength::Cr, 0, 20, 20, false},
    };
    std::mt19937_64 random(6803);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    TLayer layer;
    layer.EndDepth = 10;
    for (const TRange& r : ranges)
        for (const uint8_t units : {uint8_t(0), uint8_t(1)}) {
            const double high = units == 1 ? r.HighSI : r.HighUS;
            for (int i = 0; i < 4000; ++i) {
                double v = 0;
                switch (i % 5) {
                    case 0: v = high * (1 + (unit(random) - 0.5) * 4e-9); break;  // about the upper bound
                    case 1: v = r.Low + (unit(random) - 0.5) * 1e-3; break;        // about the lower bound
                    case 2: v = (unit(random) - 0.5) * 1e-310; break;              // subnormal, or 0
                    case 3: v = (unit(random) * 1.4 - 0.2) * high; break;          // anywhere about the range
                    default: v = i % 2 ? 0.0 : -0.0; break;
                }
                const bool subnormal = v != 0 && std::fabs(v) < 2.2250738585072014e-308;
                const bool taken = (r.ZeroGiven && v == 0) ||
                                   (!subnormal && v >= r.Low && v <= high * (1 + 1e-9));
                const std::string problem = TypedStrengthProblem(r.Which, v, units);
                ASSERT_EQ(problem.empty(), taken) << int(r.Which) << " " << v << " units " << int(units) << ": " << problem;
                if (subnormal) {
                    EXPECT_NE(problem.find(kSmaller), std::string::npos) << problem;
                }
                TStoredStrengths s;
                s.OCR = 1;
                switch (r.Which) {
                    case TTypedStrength::Cohesion: s.cohesion = v; break;
                    case TTypedStrength::FrictionAngle: s.FrictionAngle = v; break;
                    case TTypedStrength::OCR: s.OCR = v; break;
                    case TTypedStrength::Cc: s.Cc = v; break;
                    case TTypedStrength::Cr: s.Cr = v; break;
                }
                const std::string stored = StoredLayersProblem({layer}, {s}, false, 0, units);
                EXPECT_EQ(stored, taken ? std::string() : "LAYER 1: " + problem);
            }
        }
}
