// The page's inputs before they reach the model: seismic values, fills, load
// orientations and inserted points.
#include "slope/SlopeInputs.h"

#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "slope/CriticalCircleSearch.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

std::string Refusal(const std::function<void()>& edit) {
    try {
        edit();
    } catch (const EProgramError& e) {
        return e.what();
    }
    return {};
}

// Every seismic field typed.
TFieldTexts<TSeismicField> Seismic(const char* h, const char* v, const char* r, const char* f, const char* c) {
    TFieldTexts<TSeismicField> texts;
    texts[TSeismicField::HorizontalPGA] = h;
    texts[TSeismicField::VerticalPGA] = v;
    texts[TSeismicField::QuasiStaticShare] = r;
    texts[TSeismicField::ResidualFriction] = f;
    texts[TSeismicField::ResidualCohesion] = c;
    return texts;
}

// The values in use before a reading.
const TSeismicInputs kStored{};

TSeismicInputs ReadSeismic(const TFieldTexts<TSeismicField>& Texts) {
    return ValidateSeismicInputs(Texts, kStored);
}

}  // namespace

TEST(SeismicInputs, EveryRefusedValueNamesItsInput) {
    DecimalSeparator = '.';
    // kh = 0.2 x 0.5, kv = 0.04 x 0.5.
    const TSeismicInputs in = ReadSeismic(Seismic("0.2", "0.04", "0.5", "0.8", "0.6"));
    EXPECT_DOUBLE_EQ(in.Kh(), 0.1);
    EXPECT_DOUBLE_EQ(in.Kv(), 0.02);
    EXPECT_DOUBLE_EQ(in.ResidualFrictionRatio, 0.8);
    EXPECT_DOUBLE_EQ(in.ResidualCohesionRatio, 0.6);
    // Zero passes for the accelerations and the quasi-static ratio; a
    // residual ratio of 0 would leave no strength while the ground shakes.
    EXPECT_EQ(Refusal([] { ReadSeismic(Seismic("0", "0", "0", "1", "1")); }), "");
    struct Case {
        TFieldTexts<TSeismicField> texts;
        const char* message;
    };
    const Case cases[] = {
        {Seismic("-0.1", "0", "0", "0", "0"), PGAhMessage},
        {Seismic("x", "0", "0", "0", "0"), PGAhMessage},
        {Seismic("0.1", "-1", "0", "0", "0"), PGAvMessage},
        {Seismic("0.1", "", "0", "0", "0"), PGAvMessage},
        {Seismic("0.1", "0", "-0.5", "0", "0"), QuasiStaticRatioMessage},
        {Seismic("0.1", "0", "0.5", "-1", "0"), ResidualFrictionMessage},
        {Seismic("0.1", "0", "0.5", "1", "-1"), ResidualCohesionMessage},
        {Seismic("0.1", "0", "0.5", "0", "1"), ResidualFrictionMessage},
        {Seismic("0.1", "0", "0.5", "-0", "1"), ResidualFrictionMessage},
        {Seismic("0.1", "0", "0.5", "1", "0.000"), ResidualCohesionMessage},
        {Seismic("0.1", "0", "0.5", "0.001", "1e-300"), ""},
        {Seismic("-1", "-1", "-1", "-1", "-1"), PGAhMessage},  // the first in the page's order
        // Physical ranges: a peak acceleration beyond 5 g, a ratio above 1
        // (kh from 1e200 would be infinite).
        {Seismic("1e200", "0", "0.5", "1", "1"), "Horizontal Peak Ground Acceleration Must Not Exceed 5 g"},
        {Seismic("0.1", "5.01", "0.5", "1", "1"), "Vertical Peak Ground Acceleration Must Not Exceed 5 g"},
        {Seismic("0.1", "0", "1.5", "1", "1"), "Ratio of Quasistatic to PGA Acceleration Must Not Exceed 1"},
        {Seismic("0.1", "0", "0.5", "1.2", "1"), "Residual Strength (Friction Coefficient) Ratio Must Not Exceed 1"},
        {Seismic("0.1", "0", "0.5", "1", "1e300"), "Residual Strength (Cohesion) Ratio Must Not Exceed 1"},
    };
    // The largest values pass.
    EXPECT_EQ(Refusal([] { ReadSeismic(Seismic("5", "5", "1", "1", "1")); }), "");
    for (const Case& c : cases)
        EXPECT_EQ(Refusal([&] { ReadSeismic(c.texts); }), c.message) << *c.texts[TSeismicField::HorizontalPGA] << *c.texts[TSeismicField::VerticalPGA];
    // The ratios about to be used, stored rather than typed (a document may
    // hold 0): the same refusals.
    EXPECT_EQ(Refusal([] { CheckResidualRatios({0.1, 0.0, 0.5, 0.0, 1.0}); }), ResidualFrictionMessage);
    EXPECT_EQ(Refusal([] { CheckResidualRatios({0.1, 0.0, 0.5, 1.0, -0.5}); }), ResidualCohesionMessage);
    EXPECT_EQ(Refusal([] { CheckResidualRatios({0.1, 0.0, 0.5, 0.8, 0.6}); }), "");
    // A default reading uses the full strength.
    EXPECT_EQ(Refusal([] { CheckResidualRatios(TSeismicInputs{}); }), "");
}

TEST(SeismicInputs, AnUnchangedFieldKeepsItsStoredValue) {
    DecimalSeparator = '.';
    // PGA 0.3 g and 0.1 g, ratio 0.4, residual ratios 0.9 and 0.7.
    const TSeismicInputs stored{0.3, 0.1, 0.4, 0.9, 0.7};
    // Only the ratio typed: kh = 0.3 x 0.5 = 0.15, kv = 0.1 x 0.5 = 0.05.
    TFieldTexts<TSeismicField> texts;
    texts[TSeismicField::QuasiStaticShare] = "0.5";
    const TSeismicInputs in = ValidateSeismicInputs(texts, stored);
    EXPECT_DOUBLE_EQ(in.PGAh, 0.3);
    EXPECT_DOUBLE_EQ(in.PGAv, 0.1);
    EXPECT_DOUBLE_EQ(in.QuasiStaticRatio, 0.5);
    EXPECT_DOUBLE_EQ(in.Kh(), 0.15);
    EXPECT_DOUBLE_EQ(in.Kv(), 0.05);
    EXPECT_DOUBLE_EQ(in.ResidualFrictionRatio, 0.9);
    EXPECT_DOUBLE_EQ(in.ResidualCohesionRatio, 0.7);
    // Nothing typed: the stored values as they are.
    const TSeismicInputs same = ValidateSeismicInputs(TFieldTexts<TSeismicField>{}, stored);
    EXPECT_EQ(same.PGAh, stored.PGAh);
    EXPECT_EQ(same.QuasiStaticRatio, stored.QuasiStaticRatio);
    EXPECT_EQ(same.ResidualCohesionRatio, stored.ResidualCohesionRatio);
    // An edit emptied by the user is read (and refused), unlike one left unchanged.
    TFieldTexts<TSeismicField> emptied;
    emptied[TSeismicField::ResidualCohesion] = "";
    EXPECT_EQ(Refusal([&] { ValidateSeismicInputs(emptied, stored); }), ResidualCohesionMessage);
}

TEST(FillInputs, TypedValuesAreStoredUnlessRefused) {
    DecimalSeparator = '.';
    TFill F;
    FillCellInput(F, fill_grid::UnitWeight, "120", 0);
    EXPECT_DOUBLE_EQ(F.TotalUnitWeight, 120);
    EXPECT_DOUBLE_EQ(F.UnitWeight, 120);
    FillCellInput(F, fill_grid::UnitWeight, "", 0);  // nothing typed yet
    EXPECT_DOUBLE_EQ(F.TotalUnitWeight, 120);
    struct Case {
        int column;
        const char* message;
    };
    const Case cases[] = {
        {fill_grid::UnitWeight, "UNIT WEIGHT MUST BE A POSITIVE NUMBER"},
        {fill_grid::SaturatedUnitWeight, "SATURATED UNIT WEIGHT MUST BE A POSITIVE NUMBER"},
        {fill_grid::Cohesion, "COHESION MUST BE A NON-NEGATIVE NUMBER"},
        {fill_grid::FrictionAngle, "FRICTION ANGLE MUST BE A NON-NEGATIVE NUMBER"},
    };
    for (const Case& c : cases) {
        const TFill before = F;
        EXPECT_EQ(Refusal([&] { FillCellInput(F, c.column, "-5", 0); }), c.message);
        EXPECT_TRUE(F == before) << c.message;  // nothing stored
    }
    EXPECT_THROW(FillCellInput(F, fill_grid::Cohesion, "abc", 0), EProgramError);
    FillCellInput(F, fill_grid::SaturatedUnitWeight, "125", 0);
    FillCellInput(F, fill_grid::Cohesion, "0", 0);
    FillCellInput(F, fill_grid::FrictionAngle, "32", 0);
    EXPECT_DOUBLE_EQ(F.SaturatedUnitWeight, 125);
    EXPECT_DOUBLE_EQ(F.FrictionAngle, 32);
}

TEST(FillInputs, CheckBeforeTheSearch) {
    DecimalSeparator = '.';
    TFill F;
    // The last four letters decide: CLAYEY GRAVEL is a gravel.
    ValidateFill(1, {"CLAYEY GRAVEL", "120", "125", "0", "35"}, F, 0);
    EXPECT_EQ(F.MaterialType, TMaterial::Gravel);
    EXPECT_DOUBLE_EQ(F.UnitWeight, 120);
    struct Case {
        TFillRowTexts texts;
        const char* message;
    };
    const Case cases[] = {
        {{"", "120", "125", "0", "35"}, "ERROR IN MATERIAL WITH ID 2. PLEASE IDENTIFY THE TYPE OF THE MATERIAL"},
        {{"ORGANIC", "120", "125", "0", "35"}, "ERROR IN MATERIAL WITH ID 2. PLEASE IDENTIFY THE TYPE OF THE MATERIAL"},
        {{"SAND", "0", "125", "0", "35"}, "ERROR IN MATERIAL WITH ID 2. UNIT WEIGHT MUST BE A POSITIVE NUMBER"},
        {{"SAND", "x", "125", "0", "35"}, "ERROR IN MATERIAL WITH ID 2. UNIT WEIGHT MUST BE A POSITIVE NUMBER"},
        {{"SAND", "120", "", "0", "35"},
         "ERROR IN MATERIAL WITH ID 2. SATURATED UNIT WEIGHT MUST BE A POSITIVE NUMBER"},
        {{"SAND", "120", "110", "0", "35"},
         "ERROR IN MATERIAL WITH ID 2. SATURATED UNIT WEIGHT CANNOT BE LESS THAN TOTAL UNIT WEIGTH"},
        {{"SAND", "120", "125", "-1", "35"}, "ERROR IN MATERIAL WITH ID 2. COHESION MUST BE A NON-NEGATIVE NUMBER"},
        {{"SAND", "120", "125", "0", "-3"},
         "ERROR IN MATERIAL WITH ID 2. FRICTION ANGLE MUST BE A NON-NEGATIVE NUMBER"},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal([&] { ValidateFill(2, c.texts, F, 0); }), c.message);
}

TEST(LoadOrientation, AnglesOfTheSixOrientations) {
    // Ground: rising 1 in 1 from (0, 0) to (10, 10), flat to (20, 10), falling 1 in 1 to (30, 0).
    TSlopeLineObj ground(0);
    for (tD2Point p : {tD2Point{0, 0}, tD2Point{10, 10}, tD2Point{20, 10}, tD2Point{30, 0}}) ground.AddPoint(p);
    auto load = [](double x1, double x2, double y) {
        return TSlopeSurfaceLoad(1, 1, 0.5, TSlopeLoadOrientation::sloAngle, {x1, y}, {x2, y});
    };
    using O = TSlopeLoadOrientation;
    EXPECT_DOUBLE_EQ(LoadOrientationDegrees(O::sloVerticalD, load(2, 4, 3), ground), 0);
    EXPECT_DOUBLE_EQ(LoadOrientationDegrees(O::sloVerticalU, load(2, 4, 3), ground), 180);
    EXPECT_DOUBLE_EQ(LoadOrientationDegrees(O::sloHorizontalR, load(2, 4, 3), ground), 90);
    EXPECT_DOUBLE_EQ(LoadOrientationDegrees(O::sloHorizontalL, load(2, 4, 3), ground), 270);
    // Normal: 90 - atan(1/1) = 45 on the rise, -90 - atan(-1) = -45 on the fall, 0 on the
    // flat (degrees by the program's factor 57.29577951, good to 1e-8).
    EXPECT_NEAR(LoadOrientationDegrees(O::sloNormal, load(4, 6, 5), ground), 45, 1e-8);
    EXPECT_NEAR(LoadOrientationDegrees(O::sloNormal, load(24, 26, 5), ground), -45, 1e-8);
    EXPECT_NEAR(LoadOrientationDegrees(O::sloNormal, load(14, 16, 10), ground), 0, 1e-8);
    // An input angle keeps the load's own: 0.5 rad = 28.6479 degrees.
    EXPECT_NEAR(LoadOrientationDegrees(O::sloAngle, load(2, 4, 3), ground), 28.6478898, 1e-6);
}

TEST(SlopePoints, InsertionPoint) {
    TSlopeLineObj line(0);
    for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}}) line.AddPoint(p);
    const tD2Point before0 = InsertionPoint(line, 0);  // one unit left of the first point
    EXPECT_DOUBLE_EQ(before0.X, -1);
    EXPECT_DOUBLE_EQ(before0.Y, -10);
    const tD2Point before1 = InsertionPoint(line, 1);  // the middle of points 0 and 1
    EXPECT_DOUBLE_EQ(before1.X, 10);
    EXPECT_DOUBLE_EQ(before1.Y, -5);
    EXPECT_THROW(InsertionPoint(line, 3), EProgramError);
}

namespace {

// The drawing limits typed (nullptr: the edit left as code showed it).
TFieldTexts<TSlopeField> Limits(const char* xMin, const char* xMax, const char* yMin, const char* yMax) {
    TFieldTexts<TSlopeField> texts;
    const std::pair<TSlopeField, const char*> typed[] = {
        {TSlopeField::XMin, xMin}, {TSlopeField::XMax, xMax}, {TSlopeField::YMin, yMin}, {TSlopeField::YMax, yMax}};
    for (const auto& [field, text] : typed)
        if (text) texts[field] = text;
    return texts;
}

}  // namespace

TEST(SlopeLimits, TypedLimitsReplaceTheStoredOnesOnlyWhenAllAreSound) {
    DecimalSeparator = '.';
    // The window in use: x -10 .. 40, y -20 .. 5.
    const TSlopeWindow stored{-10.0, 40.0, -20.0, 5.0};
    // Only x max and y min typed: the others stay as stored.
    const TSlopeWindow w = ReadSlopeLimits(Limits(nullptr, "60.25", "-30", nullptr), stored, 0);
    EXPECT_EQ(w.XMin, -10.0);
    EXPECT_EQ(w.XMax, 60.25);
    EXPECT_EQ(w.YMin, -30.0);
    EXPECT_EQ(w.YMax, 5.0);
    // Nothing typed: the stored window bit for bit (not its rounded text).
    const TSlopeWindow fine{-10.123456789, 40.987654321, -20.5, 5.000001};
    const TSlopeWindow same = ReadSlopeLimits(Limits(nullptr, nullptr, nullptr, nullptr), fine, 0);
    EXPECT_EQ(same.XMin, fine.XMin);
    EXPECT_EQ(same.XMax, fine.XMax);
    EXPECT_EQ(same.YMin, fine.YMin);
    EXPECT_EQ(same.YMax, fine.YMax);

    struct Case {
        TFieldTexts<TSlopeField> texts;
        const char* message;
    };
    const Case cases[] = {
        {Limits("a", nullptr, nullptr, nullptr), "PLEASE PROVIDE A VALID NUMBER FOR THE MINIMUM X VALUE"},
        {Limits(nullptr, "", nullptr, nullptr), "PLEASE PROVIDE A VALID NUMBER FOR THE MAXIMUM X VALUE"},
        {Limits(nullptr, nullptr, "-", nullptr), "PLEASE PROVIDE A VALID NUMBER FOR THE MINIMUM Y VALUE"},
        {Limits(nullptr, nullptr, nullptr, "5,5"), "PLEASE PROVIDE A VALID NUMBER FOR THE MAXIMUM Y VALUE"},
        // The first limit in the reading order names the fault.
        {Limits("a", "b", "c", "d"), "PLEASE PROVIDE A VALID NUMBER FOR THE MINIMUM X VALUE"},
        {Limits(nullptr, "b", "c", nullptr), "PLEASE PROVIDE A VALID NUMBER FOR THE MAXIMUM X VALUE"},
        // A number that is no limit is refused before the order is checked.
        {Limits("50", nullptr, nullptr, "x"), "PLEASE PROVIDE A VALID NUMBER FOR THE MAXIMUM Y VALUE"},
        // Limits out of order, equal limits included; X before Y.
        {Limits("50", nullptr, nullptr, nullptr), XLimitsOrderMessage},
        {Limits(nullptr, "-10", nullptr, nullptr), XLimitsOrderMessage},
        {Limits(nullptr, nullptr, "5", nullptr), YLimitsOrderMessage},
        {Limits("41", nullptr, "6", nullptr), XLimitsOrderMessage},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal([&] { ReadSlopeLimits(c.texts, stored, 0); }), c.message);
}

TEST(SlopeMinimumDepth, GivenOnlyWithATextAndNeverNegative) {
    DecimalSeparator = '.';
    TFieldTexts<TSlopeField> texts;
    EXPECT_FALSE(ReadMinimumFailureDepth(texts).has_value());
    texts[TSlopeField::MinimumDepth] = "0.15";
    EXPECT_EQ(ReadMinimumFailureDepth(texts), 0.15);
    texts[TSlopeField::MinimumDepth] = "0";
    EXPECT_EQ(ReadMinimumFailureDepth(texts), 0.0);
    texts[TSlopeField::MinimumDepth] = "-0.5";
    EXPECT_EQ(Refusal([&] { ReadMinimumFailureDepth(texts); }), MinimumDepthMessage);
    // A text that is no number raises the conversion error.
    texts[TSlopeField::MinimumDepth] = "deep";
    const std::string refusal = Refusal([&] { ReadMinimumFailureDepth(texts); });
    EXPECT_NE(refusal, "");
    EXPECT_NE(refusal, MinimumDepthMessage);
    // The limits do not take part in the depth.
    TFieldTexts<TSlopeField> limitsOnly = Limits("x", "y", "z", "w");
    EXPECT_FALSE(ReadMinimumFailureDepth(limitsOnly).has_value());
}

namespace {

TFieldTexts<TSlopeField> Spacing(const char* text) {
    TFieldTexts<TSlopeField> texts;
    if (text) texts[TSlopeField::GridSpacing] = text;
    return texts;
}

}  // namespace

TEST(SlopeGridSpacing, TheSpacingUsedIsTheOneWrittenBack) {
    DecimalSeparator = '.';
    struct Case {
        const char* typed;
        double xRange, yRange;
        bool entry;                   // on entering the page, else on drawing
        std::optional<double> spacing;
        const char* shown;            // nullptr: nothing written back
    };
    const Case cases[] = {
        // On entry at least 1/100 of the larger range: 50 x 0.01 = 0.5.
        {"0.1", 50.0, 10.0, true, 0.5, "0.50"},
        {"-1", 50.0, 10.0, true, 0.5, "0.50"},
        {"2", 50.0, 10.0, true, 2.0, "2.00"},
        // On drawing at least 1/100 of the smaller range: 10 x 0.01 = 0.1.
        {"0.2", 50.0, 10.0, false, 0.2, "0.20"},
        {"-1", 50.0, 10.0, false, 0.1, "0.10"},
        // 0.004 is above the least spacing (0.002 / 0.001) but shows as 0.00:
        // on entry the unrounded spacing is used, on drawing the one in use stays.
        {"0.004", 0.2, 0.1, true, 0.004, "0.00"},
        {"0.004", 0.2, 0.1, false, std::nullopt, "0.00"},
        // No number, or no text: nothing read, nothing written.
        {"abc", 50.0, 10.0, true, std::nullopt, nullptr},
        {"", 50.0, 10.0, false, std::nullopt, nullptr},
        {nullptr, 50.0, 10.0, true, std::nullopt, nullptr},
        {nullptr, 50.0, 10.0, false, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        const TFieldTexts<TSlopeField> texts = Spacing(c.typed);
        const TGridSpacingReading r = c.entry ? ReadEntryGridSpacing(texts, c.xRange, c.yRange)
                                              : ReadDrawnGridSpacing(texts, c.xRange, c.yRange);
        const std::string name = std::string(c.typed ? c.typed : "(none)") + (c.entry ? " entry" : " drawing");
        EXPECT_EQ(r.Spacing, c.spacing) << name;
        std::vector<TFieldWrite<TSlopeField>> expected;
        if (c.shown) expected.push_back({TSlopeField::GridSpacing, c.shown});
        EXPECT_EQ(r.WriteBacks, expected) << name;
    }
}
