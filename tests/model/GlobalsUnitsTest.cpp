// Unit captions, constants and correlation factors of both unit systems.
#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/SlopeWater.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fixture resets the globals around each test because these tests change UnitSystem and
// SmallLengthDecimals.
class GlobalsUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { SetGlobalsToLoadValues(); }
    void TearDown() override { SetGlobalsToLoadValues(); }
};

TEST_F(GlobalsUnitsTest, CaptionsOfBothSystems) {
    using Label = std::string (*)(uint8_t);
    // Each caption function takes a unit system: 0 gives the US caption, 1 the SI caption, and any
    // other value an empty string.
    struct Case { Label label; const char* us; const char* si; } cases[] = {
        {LengthUnitLabel, "ft.", "m"},
        {SmallLengthUnitLabel, "in.", "mm"},
        {UnitWeightUnitLabel, "pcf", "kN/m^3"},
        {PerLengthUnitLabel, "per/ft.", "per/30cm"},
        {BlowCountUnitLabel, "Blows per ft.", "Blows per 30 cm"},
        {PressureUnitLabel, "psf", "kPa"},
        {StressUnitLabel, "psi", "MPa"},
        {ForceUnitLabel, "kips", "kN"},
        {MomentUnitLabel, "k-ft", "kNm"},
        {AreaUnitLabel, "ft^2", "m^2"},
        {InertiaUnitLabel, "in^4", "cm^4"},
        {LargeInertiaUnitLabel, "ft^4", "m^4"},
        {SectionModulusUnitLabel, "in^3", "cm^3"},
        {DistributedLoadUnitLabel, "k/ft^2", "kN/m^2"},
        {LineLoadUnitLabel, "lb/ft", "kN/m"},
        {MomentPerLengthUnitLabel, "lb-ft/ft", "kN m/m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.us);
        EXPECT_EQ(c.label(0), c.us);
        EXPECT_EQ(c.label(1), c.si);
        EXPECT_EQ(c.label(2), "");
    }
    // The default argument is the current unit system.
    UnitSystem = 1;
    EXPECT_EQ(PressureUnitLabel(), "kPa");
    UnitSystem = 0;
    EXPECT_EQ(PressureUnitLabel(), "psf");
}

// SmallLengthUnitLabel has a side effect. It sets SmallLengthDecimals to 1 for system 1 and to 2
// for system 0, and repeating a call keeps that value.
TEST_F(GlobalsUnitsTest, SmallLengthCaptionSetsItsDecimals) {
    EXPECT_EQ(SmallLengthDecimals, 2);  // load value
    EXPECT_EQ(SmallLengthUnitLabel(1), "mm");
    EXPECT_EQ(SmallLengthDecimals, 1);
    EXPECT_EQ(SmallLengthUnitLabel(1), "mm");
    EXPECT_EQ(SmallLengthDecimals, 1);
    EXPECT_EQ(SmallLengthUnitLabel(0), "in.");
    EXPECT_EQ(SmallLengthDecimals, 2);
    SmallLengthUnitLabel(7);  // no system: decimals unchanged
    EXPECT_EQ(SmallLengthDecimals, 2);
}

TEST_F(GlobalsUnitsTest, ConstantsAndFactorsOfBothSystems) {
    // These functions take no argument and read UnitSystem at call time, so the loop switches the
    // system between the two checks.
    struct Case { double (*f)(); double us, si; } cases[] = {
        {WaterUnitWeight, 62.4, 9.81},
        {GravityAcceleration, 32.18503937007874, 9.81},
        {AtmosphericPressure, 2116.22, 101.325},
        {DensityUnitFactor, 6.366, 1.0},
        {UnitWeightConversionFactor, 1.0, 0.15708451146716934},
        {KPaToPressureUnitFactor, 20.885434273034566, 1.0},
        {PsfToPressureUnitFactor, 1.0, 0.0478802588889},
    };
    for (const Case& c : cases) {
        UnitSystem = 0;
        EXPECT_DOUBLE_EQ(c.f(), c.us);
        UnitSystem = 1;
        EXPECT_DOUBLE_EQ(c.f(), c.si);
    }
    // 9.81 m/s^2 over 0.3048 m/ft; 1 pcf = 0.157087 kN/m^3; 1 kPa = 20.8854 psf.
    UnitSystem = 0;
    EXPECT_NEAR(GravityAcceleration(), 9.81 / 0.3048, 1e-12);
    UnitSystem = 1;
    EXPECT_NEAR(UnitWeightConversionFactor(), 0.157087, 1e-5);
    EXPECT_NEAR(PsfToPressureUnitFactor() * 20.885434273034566, 1.0, 1e-9);
    // One unit weight of water per system, whatever UnitSystem holds: the
    // layers, the cone-based unit weight and the slope's water all use it.
    UnitSystem = 0;
    // An explicit system argument overrides UnitSystem. With UnitSystem at 0, system 1 still gives
    // the SI 9.81 for the layers, the slope water and the cone-based total unit weight.
    EXPECT_DOUBLE_EQ(WaterUnitWeight(1), 9.81);
    EXPECT_DOUBLE_EQ(WaterUnitWeight(0), 62.4);
    EXPECT_DOUBLE_EQ(SlopeWaterUnitWeight(1), 9.81);
    EXPECT_DOUBLE_EQ(CPTTotalUnitWeight(1.0, 1.0, 1), 9.81 * 1.236);
}

// CPTPressureFactor(from, to) converts between five pressure units. The checks show that 0 is tsf,
// 1 is psf, 2 is psi and 4 is kPa, and that unit 3 is 1000 units of 4.
TEST_F(GlobalsUnitsTest, CPTFactors) {
    EXPECT_DOUBLE_EQ(FeetMetreFactor(0), 0.3048);
    EXPECT_DOUBLE_EQ(FeetMetreFactor(1), 3.2808398950131235);
    EXPECT_DOUBLE_EQ(CPTPressureFactor(4, 3), 0.001);
    EXPECT_DOUBLE_EQ(CPTPressureFactor(3, 4), 1000.0);
    EXPECT_DOUBLE_EQ(CPTPressureFactor(0, 1), 2000.0);
    EXPECT_DOUBLE_EQ(CPTPressureFactor(2, 1), 144.0);
    EXPECT_DOUBLE_EQ(CPTPressureFactor(1, 4), 0.0478802588889);
    // 1 psi = 144 psf and 1 tsf = 2000 psf: 144 / 2000 = 0.072 tsf per psi.
    EXPECT_NEAR(CPTPressureFactor(2, 0), 0.072, 1e-12);
    // Every pair there and back is 1 within the table's rounding
    // (1 tsf = 2000 psf = 13.8889 psi = 95.7605 kPa, 1 psi = 6.89476 kPa).
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            EXPECT_NEAR(CPTPressureFactor(a, b) * CPTPressureFactor(b, a), 1.0, 5e-6) << a << "," << b;
    // The same unit gives 1. An index outside 0 to 4, such as -1 or 5, also gives 1 instead of
    // throwing.
    EXPECT_DOUBLE_EQ(CPTPressureFactor(2, 2), 1.0);
    EXPECT_DOUBLE_EQ(CPTPressureFactor(-1, 2), 1.0);
    EXPECT_DOUBLE_EQ(CPTPressureFactor(0, 5), 1.0);
}

}  // namespace
