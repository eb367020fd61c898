// The growing-window fit of the automatic layering against a reference that
// refits every window from its points and forms its error point by point.
// The fit keeps running sums and decides most windows by the error in closed
// form; the boundaries, the doubled points, the fitted values and the layer
// means must come out the same to the last bit on every sounding, also where
// the error lies on the allowance itself.
#include "model/CPTLayering.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// --- the reference: every window refitted, its error summed over its points --------

void ReferenceFitWindow(const DArray& Depths, const DArray& Tips, int V, int W, int Power, DArray& Coefficients) {
    const int points = W - V + 1;
    if (Power == 0) {
        Coefficients[1] = MeanOfRange(points, V, Tips);
        return;
    }
    // The normal equations of the window's points, summed point by point,
    // solved by the general elimination.
    Array2D a(3, DArray(4, 0.0));
    for (int i = V; i <= W; ++i) {
        const double x = Depths[i];
        const double t = Tips[i];
        a[1][1] += 1.0;
        a[1][2] += x;
        a[2][1] += x;
        a[2][2] += x * x;
        a[1][3] += t;
        a[2][3] += t * x;
    }
    // Where the elimination finds no line (depths too close together for a
    // slope), the line with no slope through the mean of the window's tips.
    bool solved = true;
    try {
        GaussElimination(2, 1, a, 1e-8);
    } catch (const EProgramError&) {
        solved = false;
    }
    if (!solved || !std::isfinite(a[1][3]) || !std::isfinite(a[2][3])) {
        Coefficients[1] = MeanOfRange(points, V, Tips);
        Coefficients[2] = 0.0;
        return;
    }
    Coefficients[1] = a[1][3];
    Coefficients[2] = a[2][3];
}

double ReferenceFittedValue(const DArray& Coefficients, int Power, double Depth) {
    double value = 0.0;
    double p = 1.0;
    for (int k = 0; k <= Power; ++k) {
        value += Coefficients[k + 1] * p;
        p *= Depth;
    }
    return value;
}

// Errors records the error of every window that the allowance decides
// (more than the minimum of points, before the last point).
TCPTFit ReferenceFit(const DArray& Depths, const DArray& Tips, int Count, int Power, double Allowed, int MinPoints,
                     std::vector<double>* Errors = nullptr) {
    TCPTFit fit;
    fit.Depths.assign(Depths.begin(), Depths.begin() + Count + 1);
    fit.Tips.assign(Tips.begin(), Tips.begin() + Count + 1);
    fit.FittedTips.assign(static_cast<std::size_t>(Count) + 1, 0.0);
    fit.FirstPoint.assign(1, 0);
    fit.LastPoint.assign(1, 0);
    fit.StartDepths.assign(1, 0.0);
    fit.EndDepths.assign(1, 0.0);
    fit.MeanTips.assign(1, 0.0);
    DArray coefficients(static_cast<std::size_t>(Power) + 2, 0.0);
    int count = Count;
    int v = 1;
    int w = 2;
    for (;;) {
        ++fit.LayerCount;
        for (;;) {
            ++w;
            ReferenceFitWindow(fit.Depths, fit.Tips, v, w, Power, coefficients);
            double misfit = 0.0;
            double magnitude = 0.0;
            for (int i = v; i <= w; ++i) {
                fit.FittedTips[i] = ReferenceFittedValue(coefficients, Power, fit.Depths[i]);
                const double d = fit.FittedTips[i] - fit.Tips[i];
                misfit += d * d;
                magnitude += fit.Tips[i] * fit.Tips[i];
            }
            if (!(magnitude > 0.0))
                RaiseProgramError("THE TIP RESISTANCES OF THE CPT SOUNDING ARE TOO SMALL TO BE LAYERED");
            const double error = 100.0 * std::sqrt(misfit / magnitude);
            if (Errors && w - v > MinPoints && w < count) Errors->push_back(error);
            if ((error > Allowed && w - v > MinPoints) || w >= count) break;
        }
        fit.FirstPoint.push_back(v);
        fit.LastPoint.push_back(w);
        fit.StartDepths.push_back(fit.Depths[v]);
        fit.EndDepths.push_back(fit.Depths[w]);
        fit.MeanTips.push_back(MeanOfRange(w - v + 1, v, fit.FittedTips));
        if (w >= count) break;
        fit.Depths.insert(fit.Depths.begin() + w + 1, fit.Depths[w]);
        fit.Tips.insert(fit.Tips.begin() + w + 1, fit.Tips[w]);
        ++count;
        fit.FittedTips.resize(static_cast<std::size_t>(count) + 1, 0.0);
        v = w + 1;
        w += Power;
    }
    fit.PointCount = count;
    return fit;
}

// --- soundings -------------------------------------------------------------------------------------

struct TSoundingColumns {
    DArray Depths{0.0};
    DArray Tips{0.0};
    int Count() const { return static_cast<int>(Depths.size()) - 1; }
    void Add(double Depth, double Tip) {
        Depths.push_back(Depth);
        Tips.push_back(Tip);
    }
};

using TTipOf = std::function<double(int k)>;
TSoundingColumns Sounding(int Count, double FirstDepth, double Step, const TTipOf& Tip) {
    TSoundingColumns s;
    for (int k = 1; k <= Count; ++k) s.Add(FirstDepth + Step * k, Tip(k));
    return s;
}

// Sand over clay over sand over clay with a scatter of +-8 %.
TSoundingColumns NoisyBands(int Count, uint32_t Seed) {
    std::mt19937 random(Seed);
    std::uniform_real_distribution<double> scatter(-0.08, 0.08);
    return Sounding(Count, 0.0, 0.01, [&](int k) {
        const double depth = 0.01 * k;
        const int band = static_cast<int>(4.0 * k / (Count + 1));
        const double tip = band % 2 == 0 ? 12.0 + 0.1 * depth : 1.2 + 0.02 * depth;
        return tip * (1.0 + scatter(random));
    });
}

std::string Bits(double x) { return std::to_string(std::bit_cast<uint64_t>(x)) + " (" + std::to_string(x) + ")"; }

// Every field of the two fits, bit for bit; the first difference is named.
::testing::AssertionResult SameFit(const TCPTFit& a, const TCPTFit& b) {
    if (a.LayerCount != b.LayerCount)
        return ::testing::AssertionFailure()
               << "layers " << a.LayerCount << " against " << b.LayerCount;
    if (a.PointCount != b.PointCount)
        return ::testing::AssertionFailure() << "points " << a.PointCount << " against " << b.PointCount;
    const auto sameArray = [](const char* what, const DArray& x, const DArray& y) -> ::testing::AssertionResult {
        if (x.size() != y.size())
            return ::testing::AssertionFailure() << what << ": " << x.size() << " elements against " << y.size();
        for (std::size_t i = 0; i < x.size(); ++i)
            if (std::bit_cast<uint64_t>(x[i]) != std::bit_cast<uint64_t>(y[i]))
                return ::testing::AssertionFailure() << what << "[" << i << "] " << Bits(x[i]) << " against "
                                                     << Bits(y[i]);
        return ::testing::AssertionSuccess();
    };
    for (auto r : {sameArray("Depths", a.Depths, b.Depths), sameArray("Tips", a.Tips, b.Tips),
                   sameArray("FittedTips", a.FittedTips, b.FittedTips),
                   sameArray("StartDepths", a.StartDepths, b.StartDepths),
                   sameArray("EndDepths", a.EndDepths, b.EndDepths), sameArray("MeanTips", a.MeanTips, b.MeanTips)})
        if (!r) return r;
    if (a.FirstPoint != b.FirstPoint || a.LastPoint != b.LastPoint)
        return ::testing::AssertionFailure() << "the layers' first or last points differ";
    return ::testing::AssertionSuccess();
}

struct TFitCase {
    std::string Name;
    TSoundingColumns Columns;
    int Power;
    double Allowed;
    int MinPoints;
};

void ExpectSameAsReference(const TFitCase& c) {
    SCOPED_TRACE(c.Name + " power " + std::to_string(c.Power) + " allowed " + std::to_string(c.Allowed) +
                 " min " + std::to_string(c.MinPoints));
    const int n = c.Columns.Count();
    const TCPTFit expected = ReferenceFit(c.Columns.Depths, c.Columns.Tips, n, c.Power, c.Allowed, c.MinPoints);
    const TCPTFit fit = FitCPTLayers(c.Columns.Depths, c.Columns.Tips, n, c.Power, c.Allowed, c.MinPoints);
    EXPECT_TRUE(SameFit(fit, expected));
}

}  // namespace

TEST(CPTLayeringFitAgainstReference, TableOfSoundings) {
    std::vector<TFitCase> cases;
    const auto both = [&](const std::string& name, const TSoundingColumns& s, double allowed, int minPoints) {
        for (int power : {0, 1}) cases.push_back({name, s, power, allowed, minPoints});
    };
    // qc 10 in records 1..39 and 100 after: one break at record 40.
    both("step", Sounding(80, 0.0, 0.1, [](int k) { return k < 40 ? 10.0 : 100.0; }), 15.0, 20);
    // Bands with scatter at the program's defaults (minimum proposed for the
    // sounding's length), and at other allowances.
    for (int count : {1000, 5000}) {
        const TSoundingColumns s = NoisyBands(count, 1234u + static_cast<uint32_t>(count));
        both("bands " + std::to_string(count), s, 15.0, DefaultMinPointsPerLayer(count));
        both("bands " + std::to_string(count), s, 5.0, 5);
        both("bands " + std::to_string(count), s, 40.0, 0);
    }
    // Zigzag: every window exceeds any allowance as soon as it may close, so
    // nearly every record ends a layer.
    const TSoundingColumns zigzag = Sounding(3000, 0.0, 0.02, [](int k) { return k % 2 ? 1.0 : 100.0; });
    both("zigzag", zigzag, 15.0, 0);
    both("zigzag", zigzag, 15.0, 3);
    // A constant sounding: the error is 0 (or a rounding off it for the line).
    const TSoundingColumns flat = Sounding(500, 0.0, 0.05, [](int) { return 7.3; });
    both("constant", flat, 0.0, 5);
    both("constant", flat, 1e-12, 5);
    // An exact straight line: the line fits to rounding, so with no allowance
    // every decision turns on rounding alone.
    const TSoundingColumns line = Sounding(600, 0.0, 0.05, [](int k) { return 3.1 + 0.37 * (0.05 * k); });
    both("line", line, 0.0, 4);
    both("line", line, 1e-13, 4);
    // Deep records far from depth 0, and tips far from 0 with a small
    // variation: the closed form loses most of its digits to cancellation.
    const TSoundingColumns deep =
        Sounding(800, 9000.0, 0.01, [](int k) { return 20.0 + 0.001 * k + 0.5 * std::sin(0.3 * k); });
    both("deep", deep, 2.0, 10);
    const TSoundingColumns offset =
        Sounding(800, 0.0, 0.01, [](int k) { return 1e6 + 0.01 * std::sin(0.7 * k) + 0.001 * k; });
    both("offset tips", offset, 1e-6, 5);
    both("offset tips", offset, 0.0, 5);
    // Tips whose squares are close to the smallest normal number, and the
    // largest tips a sounding may hold.
    both("tiny tips", Sounding(200, 0.0, 0.1, [](int k) { return 1e-160 * (1.0 + (k % 7)); }), 15.0, 5);
    both("large tips", Sounding(200, 0.0, 0.1, [](int k) { return MaxCPTValue / (1.0 + (k % 7)); }), 15.0, 5);
    // Depths 1e-4 apart: a window of two points leaves the line's second
    // pivot (the sum of squared depth deviations, 5e-9) below the solver's
    // tolerance of 1e-8 and is fitted by its mean, one of three (2e-8) is
    // not; with the zigzag every layer starts at that edge.
    both("pivot tolerance", Sounding(400, 0.0, 1e-4, [](int k) { return 10.0 + (k % 9) + (k > 200 ? 30.0 : 0.0); }),
         5.0, 0);
    both("pivot tolerance zigzag", Sounding(400, 0.0, 1e-4, [](int k) { return k % 2 ? 1.0 : 100.0; }), 15.0, 0);
    // Depths far larger than the count of points, so that the solver swaps
    // its rows, and depths below 1, so that it does not.
    both("rows swapped", Sounding(300, 500.0, 2.0, [](int k) { return 4.0 + 0.3 * (k % 11); }), 3.0, 2);
    both("rows kept", Sounding(300, 0.0, 0.001, [](int k) { return 4.0 + 0.3 * (k % 11); }), 3.0, 2);
    // A negative allowance closes every window as soon as it may.
    both("negative allowance", NoisyBands(300, 9u), -1.0, 2);
    // The unused element 0 is carried over as it stands.
    TSoundingColumns marked = NoisyBands(300, 5u);
    marked.Depths[0] = -1.0;
    marked.Tips[0] = 42.0;
    both("element 0", marked, 15.0, 5);
    // Random soundings, short and long, of every character.
    std::mt19937 random(20261216u);
    for (int trial = 0; trial < 60; ++trial) {
        const int count = std::uniform_int_distribution<int>(3, trial < 50 ? 120 : 2000)(random);
        const double base = std::exp(std::uniform_real_distribution<double>(-3.0, 6.0)(random));
        const double spread = std::uniform_real_distribution<double>(0.0, 1.5)(random);
        std::lognormal_distribution<double> tip(0.0, spread);
        const double step = std::uniform_real_distribution<double>(0.005, 0.5)(random);
        TSoundingColumns s = Sounding(count, 0.0, step, [&](int) { return base * tip(random); });
        const double allowed = std::uniform_real_distribution<double>(0.0, 40.0)(random);
        const int minPoints = std::uniform_int_distribution<int>(0, 12)(random);
        both("random " + std::to_string(trial), s, allowed, minPoints);
    }
    for (const TFitCase& c : cases) ExpectSameAsReference(c);
}

TEST(CPTLayeringFitAgainstReference, AllowanceOnTheErrorItself) {
    // The allowance set to the very error of some window, and one step of the
    // last bit either side: there the window closes or grows on the last bit
    // of the error summed point by point, which the closed form cannot tell.
    struct TSource {
        std::string Name;
        TSoundingColumns Columns;
        int MinPoints;
    };
    const std::vector<TSource> sources = {
        {"bands", NoisyBands(2000, 77u), 20},
        {"ramp", Sounding(400, 0.0, 0.1, [](int k) { return 5.0 + 0.02 * k * k + (k % 3); }), 3},
    };
    for (const TSource& source : sources)
        for (int power : {0, 1}) {
            const int n = source.Columns.Count();
            // The errors the windows meet with an allowance that none
            // exceeds: the first window grows over the whole sounding.
            std::vector<double> errors;
            ReferenceFit(source.Columns.Depths, source.Columns.Tips, n, power, 1e300, source.MinPoints, &errors);
            ASSERT_GT(errors.size(), 100u);
            int decided = 0;
            for (std::size_t k = 0; k < errors.size(); k += errors.size() / 25) {
                for (double allowed : {errors[k], std::nextafter(errors[k], 0.0), std::nextafter(errors[k], 1e300)}) {
                    ExpectSameAsReference({source.Name + " error " + std::to_string(k), source.Columns, power,
                                           allowed, source.MinPoints});
                    ++decided;
                }
            }
            EXPECT_GT(decided, 50);
        }
}

TEST(CPTLayeringFitAgainstReference, RepeatedDepthsAreFittedByTheMean) {
    // Records at one depth leave the straight line without a solution: the
    // window is fitted by the mean of its tips, also a layer that starts at a
    // doubled point and a record at its depth.
    TSoundingColumns s;
    for (int k = 1; k <= 120; ++k) s.Add(0.1 * ((k + 2) / 3), 10.0 + (k % 5) + (k > 60 ? 40.0 : 0.0));
    for (int minPoints : {0, 2, 10})
        for (double allowed : {0.0, 5.0, 15.0}) ExpectSameAsReference({"repeated depths", s, 1, allowed, minPoints});
    // All records at depth 0: no line ever, every window its mean.
    TSoundingColumns zero;
    for (int k = 1; k <= 50; ++k) zero.Add(0.0, 1.0 + k % 4);
    ExpectSameAsReference({"depth 0", zero, 1, 15.0, 3});
}

TEST(CPTLayeringFitAgainstReference, TipsTooSmallAreRefusedAlike) {
    // Tips whose squares vanish from the first window on, and from the layer
    // that starts after the break at record 20 on.
    const auto outcome = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const EProgramError& e) {
            return e.what();
        }
        return "no error";
    };
    for (const TSoundingColumns& s : {Sounding(10, 0.0, 0.1, [](int) { return 1e-200; }),
                                      Sounding(30, 0.0, 0.1, [](int k) { return k < 20 ? 5.0 : 1e-200; })})
        for (int power : {0, 1}) {
            const int n = s.Count();
            EXPECT_EQ(outcome([&] { FitCPTLayers(s.Depths, s.Tips, n, power, 15.0, 2); }),
                      "THE TIP RESISTANCES OF THE CPT SOUNDING ARE TOO SMALL TO BE LAYERED");
            EXPECT_EQ(outcome([&] { ReferenceFit(s.Depths, s.Tips, n, power, 15.0, 2); }),
                      "THE TIP RESISTANCES OF THE CPT SOUNDING ARE TOO SMALL TO BE LAYERED");
        }
}
