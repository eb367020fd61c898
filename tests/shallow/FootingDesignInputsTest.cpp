// Reading the Shallow Bearing Capacity page's typed numbers: values, the
// messages in the order the page shows them and the texts written back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "shallow/FootingDesignInputs.h"

namespace {

using F = TShallowField;
using TWrites = std::vector<TFieldWrite<F>>;

// The values in use of a US page after a run: footings 2 to 4 ft deep and 1 to
// 3 ft wide on a profile starting at the surface.
TShallowInputsInUse InUse() {
    return {.Units = 0, .FactorOfSafety = 3.0, .MaxSettlement = 1.0, .AllowedPressure = 2000.0,
            .AllowedLoad = 100000.0, .MinDepth = 2.0, .MaxDepth = 4.0, .Overburden = 1.0, .MinWidth = 1.0,
            .MaxWidth = 3.0, .LBRatio = 2.0, .InclinationB = 5.0, .InclinationL = 0.0, .EccentricityB = 0.375,
            .EccentricityL = 0.0};
}

// Texts of every edit, in field order.
TFieldTexts<F> TextsOf(const std::array<const char*, FieldCount<F>>& Typed) {
    TFieldTexts<F> t;
    for (std::size_t i = 0; i < FieldCount<F>; ++i) t[static_cast<F>(i)] = Typed[i];
    return t;
}

// Texts of every edit as the user typed them.
TFieldTexts<F> Typed() {
    return TextsOf({"2.5", "1.5", "3000", "1", "5", "0.5", "2", "6", "1.5", "-10", "20", "-0.2", "0.1"});
}

}  // namespace

TEST(ShallowInputs, ReadsEveryTypedNumber) {
    TShallowInputsInUse u = InUse();
    u.SettlementLimitOn = true;
    u.OverburdenShown = true;
    const TShallowInputReading r = ReadShallowInputs(Typed(), u);
    EXPECT_TRUE(r.GoesAhead);
    EXPECT_TRUE(r.Messages.empty());
    const TFootingDesignInput& in = r.Input;
    EXPECT_EQ(in.FactorOfSafety, 2.5);
    EXPECT_EQ(in.SettlementLimit, 1.5);
    EXPECT_FALSE(in.PressureMode);
    EXPECT_EQ(in.AllowedPressure, 2000.0);  // not in pressure mode: the value in use
    EXPECT_EQ(in.MinDepth, 1.0);
    EXPECT_EQ(in.MaxDepth, 5.0);
    EXPECT_EQ(in.OverburdenThickness, 0.5);
    EXPECT_EQ(in.MinWidth, 2.0);
    EXPECT_EQ(in.MaxWidth, 6.0);
    EXPECT_EQ(in.LBRatio, 1.5);
    // Angles and eccentricities count by their size; a negative angle's edit
    // shows the angle used.
    EXPECT_EQ(in.InclinationB, 10.0);
    EXPECT_EQ(in.InclinationL, 20.0);
    EXPECT_EQ(in.EccentricityB, 0.2);
    EXPECT_EQ(in.EccentricityL, 0.1);
    EXPECT_EQ(r.Writes, (TWrites{{F::MaxSettlement, "1.5"}, {F::InclinationB, "10"}}));
}

TEST(ShallowInputs, AnEditShowingItsValueInUseKeepsThatValue) {
    TShallowInputsInUse u = InUse();
    u.SettlementLimitOn = true;
    u.OverburdenShown = true;
    u.MinDepth = 2.125;  // shown as "2.13": the value is not read back from its text
    TFieldTexts<F> t = Typed();
    for (F f : {F::MaxSettlement, F::MinDepth, F::MaxDepth, F::Overburden, F::MinWidth, F::MaxWidth,
                F::EccentricityB, F::EccentricityL})
        t[f].reset();
    const TShallowInputReading r = ReadShallowInputs(t, u);
    EXPECT_TRUE(r.Messages.empty());
    EXPECT_EQ(r.Input.SettlementLimit, 1.0);
    EXPECT_EQ(r.Input.MinDepth, 2.125);
    EXPECT_EQ(r.Input.MaxDepth, 4.0);
    EXPECT_EQ(r.Input.OverburdenThickness, 1.0);
    EXPECT_EQ(r.Input.MinWidth, 1.0);
    EXPECT_EQ(r.Input.MaxWidth, 3.0);
    EXPECT_EQ(r.Input.EccentricityB, 0.375);
    EXPECT_EQ(r.Input.EccentricityL, 0.0);
    EXPECT_EQ(r.Writes, (TWrites{{F::InclinationB, "10"}}));
}

TEST(ShallowInputs, ASettlementShownWithSpacesKeepsItsStoredValue) {
    // 0.254 is shown "0.25"; the edit gets its text back without the spaces.
    TShallowInputsInUse u = InUse();
    u.SettlementLimitOn = true;
    u.MaxSettlement = 0.254;
    TFieldTexts<F> t = Typed();
    t[F::MaxSettlement] = " 0.25 ";
    const TShallowInputReading r = ReadShallowInputs(t, u);
    EXPECT_EQ(r.Input.SettlementLimit, 0.254);
    ASSERT_FALSE(r.Writes.empty());
    EXPECT_EQ(r.Writes.front(), (TFieldWrite<F>{F::MaxSettlement, "0.25"}));
}

TEST(ShallowInputs, UnreadableTextsKeepTheValuesInUseWithTheirMessages) {
    TShallowInputsInUse u = InUse();
    u.SettlementLimitOn = true;
    u.OverburdenShown = true;
    TFieldTexts<F> t;
    for (std::size_t i = 0; i < FieldCount<F>; ++i) t[static_cast<F>(i)] = "x";
    const TShallowInputReading r = ReadShallowInputs(t, u);
    EXPECT_TRUE(r.GoesAhead);
    const TFootingDesignInput& in = r.Input;
    EXPECT_EQ(in.FactorOfSafety, 3.0);
    EXPECT_EQ(in.SettlementLimit, kNoSettlementLimit);  // no limit: the edit is cleared
    EXPECT_EQ(in.MinDepth, 2.0);
    EXPECT_EQ(in.MaxDepth, 4.0);
    EXPECT_EQ(in.OverburdenThickness, 0.0);
    EXPECT_EQ(in.MinWidth, 1.0);
    EXPECT_EQ(in.MaxWidth, 3.0);
    EXPECT_EQ(in.LBRatio, 2.0);  // "2.0" written back is read again
    EXPECT_EQ(in.InclinationB, 5.0);
    EXPECT_EQ(in.InclinationL, 0.0);
    EXPECT_EQ(in.EccentricityB, 0.375);
    EXPECT_EQ(in.EccentricityL, 0.0);
    // Each error is shown before the rewriting of its edit; the values in use
    // are written with one decimal.
    const std::vector<TShallowInputMessage> messages{
        {true, "Please provide a valid number for the factor of safety", 0},
        {true, "Please provide a valid number for Max Allowed Settlement", 2},
        {true, "Please provide a valid number for Min Depth Of Embedment", 3},
        {true, "Please provide a valid number for Max Depth Of Embedment", 4},
        {true, "Please provide a valid number for the Overburden Thickness", 5},
        {true, "Please provide a valid number for Min Footing Width", 6},
        {true, "Please provide a valid number for Max Footing Width", 7},
        {true, "Please provide a valid number for Footing Length to Width ratio", 8},
        {true, "Please provide a valid number for Load Inclination in B", 9},
        {true, "Please provide a valid number for Load Inclination in L", 10},
        {true, "Please provide a valid number for Load Eccentricity in B", 11},
        {true, "Please provide a valid number for Load Eccentricity in L", 12},
    };
    EXPECT_EQ(r.Messages, messages);
    EXPECT_EQ(r.Writes, (TWrites{{F::FactorOfSafety, "3.0"},
                                 {F::MaxSettlement, "x"},
                                 {F::MaxSettlement, ""},
                                 {F::MinDepth, "2.0"},
                                 {F::MaxDepth, "4.0"},
                                 {F::Overburden, "0"},
                                 {F::MinWidth, "1.0"},
                                 {F::MaxWidth, "3.0"},
                                 {F::LBRatio, "2.0"},
                                 {F::InclinationB, "5.0"},
                                 {F::InclinationL, "0.0"},
                                 {F::EccentricityB, "0.4"},
                                 {F::EccentricityL, "0.0"}}));
}

TEST(ShallowInputs, ValuesOutOfRangeAreReplaced) {
    TShallowInputsInUse u = InUse();
    u.SettlementLimitOn = true;
    u.OverburdenShown = true;
    u.ProfileTop = 1.5;
    // The depths are above the top of the profile at 1.5; the eccentricities
    // are the typed ones.
    const TFieldTexts<F> t =
        TextsOf({"0", "0.0001", "3000", "1", "1.2", "-1", "0", "-2", "0.5", "95", "-90", "-0.2", "0.1"});
    const TShallowInputReading r = ReadShallowInputs(t, u);
    const TFootingDesignInput& in = r.Input;
    EXPECT_EQ(in.FactorOfSafety, 1.0);
    EXPECT_EQ(in.SettlementLimit, 0.001);
    EXPECT_EQ(in.MinDepth, 1.5);
    EXPECT_EQ(in.MaxDepth, 1.5);
    EXPECT_EQ(in.OverburdenThickness, 0.0);
    EXPECT_EQ(in.MinWidth, 0.001);
    EXPECT_EQ(in.MaxWidth, 0.001);
    EXPECT_EQ(in.LBRatio, 1.0);
    EXPECT_EQ(in.InclinationB, 5.0);  // the angle in use
    EXPECT_EQ(in.InclinationL, 0.0);
    const std::vector<TShallowInputMessage> messages{
        {false, "A Factor of Safety of 0 or less is taken as 1", 1},
        {false, "Max Allowed Settlements < 0.001 are taken as 0.001", 3},
        {true, "Please provide a positive number or zero for the Overburden Thickness", 5},
        {true, "Please provide a Load Inclination in B smaller than 90 degrees", 9},
        {true, "Please provide a Load Inclination in L smaller than 90 degrees", 10},
    };
    EXPECT_EQ(r.Messages, messages);
    EXPECT_EQ(r.Writes, (TWrites{{F::FactorOfSafety, "1"},
                                 {F::MaxSettlement, "0.0001"},
                                 {F::MaxSettlement, "0.001"},
                                 {F::MinDepth, "1.5"},
                                 {F::MaxDepth, "1.5"},
                                 {F::Overburden, "0"},
                                 {F::MinWidth, "0.0"},
                                 {F::MaxWidth, "0.001"},
                                 {F::LBRatio, "1"},
                                 {F::InclinationB, "5.0"},
                                 {F::InclinationL, "0.0"}}));
}

// Pressure mode: the prescribed pressure, or a load in kips held in lb
// (50 kips = 50 000 lb) or in kN.
struct PrescribedCase {
    bool BearingLoad;
    uint8_t Units;
    const char* Text;
    double Pressure;
    double Load;
    std::vector<TShallowInputMessage> Messages;
    TWrites Writes;
};

// The settlement edit gets its text back without whitespace, checked or not.
const TFieldWrite<F> kSettlement{F::MaxSettlement, "1.5"};

class ShallowPrescribedTest : public ::testing::TestWithParam<PrescribedCase> {};

TEST_P(ShallowPrescribedTest, ReadsThePressureOrLoad) {
    const PrescribedCase& c = GetParam();
    TShallowInputsInUse u = InUse();
    u.PressureMode = true;
    u.BearingLoad = c.BearingLoad;
    u.Units = c.Units;
    TFieldTexts<F> t = Typed();
    t[F::AllowedPressure] = c.Text;
    t[F::InclinationB] = "10";
    const TShallowInputReading r = ReadShallowInputs(t, u);
    EXPECT_TRUE(r.GoesAhead);
    EXPECT_EQ(r.Input.AllowedPressure, c.Pressure);
    EXPECT_EQ(r.Input.AllowedLoad, c.Load);
    EXPECT_EQ(r.Messages, c.Messages);
    EXPECT_EQ(r.Writes, c.Writes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShallowPrescribedTest,
    ::testing::Values(
        PrescribedCase{false, 0, "3000", 3000.0, 100000.0, {}, {kSettlement}},
        PrescribedCase{false, 0, "0.5", 1.0, 100000.0, {{false, "Max Allowed Pressure < 1.0is taken as 1.0", 2}},
                       {kSettlement, {F::AllowedPressure, "1.0"}}},
        PrescribedCase{true, 0, "50", 2000.0, 50000.0, {}, {kSettlement}},
        PrescribedCase{true, 1, "50", 2000.0, 50.0, {}, {kSettlement}},
        PrescribedCase{true, 0, "0.05", 2000.0, 100.0, {{false, "Max Allowed Load < 0.1is taken as 0.1", 2}},
                       {kSettlement, {F::AllowedPressure, "0.1"}}}));

TEST(ShallowInputs, AnUnreadablePrescribedValueStopsTheReading) {
    for (const bool load : {false, true}) {
        TShallowInputsInUse u = InUse();
        u.PressureMode = true;
        u.BearingLoad = load;
        TFieldTexts<F> t = Typed();
        t[F::AllowedPressure] = "x";
        t[F::MinDepth] = "y";  // read after the pressure: no message of its own
        const TShallowInputReading r = ReadShallowInputs(t, u);
        EXPECT_FALSE(r.GoesAhead);
        const std::string message = load ? "Please provide a valid number for Max Allowed Load"
                                         : "Please provide a valid number for Max Allowed Pressure";
        EXPECT_EQ(r.Messages, (std::vector<TShallowInputMessage>{{true, message, 1}}));
        EXPECT_EQ(r.Writes, (TWrites{{F::MaxSettlement, "1.5"}, {F::AllowedPressure, ""}}));
    }
}
