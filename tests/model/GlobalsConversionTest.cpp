#include "model/GlobalsConversion.h"

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The published factors from US customary into SI units.
constexpr double kFt = 0.3048;                   // ft -> m
constexpr double kIn = 25.4;                     // in -> mm
constexpr double kPcf = 0.15708451146716934;     // pcf -> kN/m^3
constexpr double kPsf = 0.0478802588889;         // psf -> kPa
constexpr double kPsi = 0.00689476;              // psi -> MPa
constexpr double kLb = 0.004448222;              // lb -> kN
constexpr double kLbFt = 0.00135581794833;       // lb-ft -> kNm

struct Scalar {
    const char* name;
    double* value;
    double intoSI;  // the factor of its kind
};

#define SCALAR(v, f) Scalar{#v, &v, f}

// Every scalar input the conversion rescales, with the factor of its kind.
std::vector<Scalar> ConvertedScalars() {
    return {
        SCALAR(WaterTableDepth, kFt), SCALAR(MinFootingDepth, kFt), SCALAR(MaxFootingDepth, kFt),
        SCALAR(OverburdenThickness, kFt), SCALAR(MinFootingWidth, kFt), SCALAR(MaxFootingWidth, kFt),
        SCALAR(MaxAllowedSettlement, kIn), SCALAR(LoadEccentricityB, kFt), SCALAR(LoadEccentricityL, kFt),
        SCALAR(MinPileDepth, kFt), SCALAR(MaxPileDepth, kFt), SCALAR(PileCrossSectionalArea, kFt * kFt),
        SCALAR(PileTipCrossSectionalArea, kFt * kFt), SCALAR(PilePerimeter, kFt), SCALAR(PileWidth, kFt),
        SCALAR(PileWallThickness, kIn), SCALAR(MaxPileSettlement, kIn), SCALAR(PileTopDepth, kFt),
        SCALAR(PileCapXMax, kFt), SCALAR(PileCapYMax, kFt), SCALAR(PileCapWidth, kFt), SCALAR(PileCapLength, kFt),
        SCALAR(PileSpacingX, kFt), SCALAR(PileSpacingY, kFt), SCALAR(GroupEccentricityX, kFt),
        SCALAR(GroupEccentricityY, kFt), SCALAR(GroupMomentX, kLbFt * 1000), SCALAR(GroupMomentY, kLbFt * 1000),
        SCALAR(GroupVerticalLoad, kLb), SCALAR(GroupHorizontalLoad, kLb),
        SCALAR(HelixSteelYield, kPsi), SCALAR(HelixCompressionLoad, kLb * 1000), SCALAR(HelixTensionLoad, kLb * 1000),
        SCALAR(HelixShaftLength, kFt), SCALAR(HelixShaftDiameter, kIn), SCALAR(HelixShaftThickness, kIn),
        SCALAR(PileConcreteStrength, kPsi), SCALAR(PileSteelStrength, kPsi), SCALAR(PileTimberStrength, kPsi),
        SCALAR(PileTopHLoad, kLb), SCALAR(PileTopMLoad, kLbFt), SCALAR(ActiveDepth, kFt), SCALAR(AcceptableSwell, kIn),
        SCALAR(WallTopDepth, kFt), SCALAR(FlexWallRetainedHeight, kFt), SCALAR(FlexWallEmbedmentDepth, kFt),
        SCALAR(FlexWallLength, kFt), SCALAR(TrialRetainedHeight, kFt), SCALAR(UpstreamWaterDepth, kFt),
        SCALAR(DownstreamWaterDepth, kFt), SCALAR(WallSteelStrength, kPsi), SCALAR(WallConcreteStrength, kPsi),
        SCALAR(WallTimberStrength, kPsi), SCALAR(FlexWallMaxDeflection, kIn), SCALAR(MaxAnchorForce, kLb),
        SCALAR(AnchorHorizontalSpacing, kFt), SCALAR(AnchorDiameter, kIn), SCALAR(AnchorLength, kFt),
        SCALAR(FailureDeflection, kFt), SCALAR(FixedAnchorMovement, kFt),
        SCALAR(GravityH0, kFt), SCALAR(GravityH1, kFt), SCALAR(GravityH2, kFt), SCALAR(GravityH3, kFt),
        SCALAR(GravityL1, kFt), SCALAR(GravityL2, kFt), SCALAR(GravityT1, kFt), SCALAR(GravityLX1, kFt),
        SCALAR(GravityLX2, kFt), SCALAR(GravityQ, kPsf), SCALAR(GravityConcreteGamma, kPcf),
        SCALAR(GravityBackfill1Gamma, kPcf), SCALAR(GravityBackfill1C, kPsf), SCALAR(GravityBackfill2Gamma, kPcf),
        SCALAR(GravityBackfill2C, kPsf), SCALAR(GravityExistingGamma, kPcf), SCALAR(GravityExistingC, kPsf),
        SCALAR(GravityLoadWidth, kFt), SCALAR(GravityWallWidth, kFt),
        SCALAR(CantileverBB, kFt), SCALAR(CantileverBO, kFt), SCALAR(CantileverLK, kFt), SCALAR(CantileverBK, kFt),
        SCALAR(CantileverHK, kFt), SCALAR(CantileverHT, kFt), SCALAR(CantileverH0, kFt), SCALAR(CantileverL1, kFt),
        SCALAR(CantileverL2, kFt), SCALAR(CantileverH1, kFt), SCALAR(CantileverH2, kFt), SCALAR(CantileverH3, kFt),
        SCALAR(CantileverBT, kFt), SCALAR(CantileverQ, kPsf), SCALAR(CantileverLX1, kFt), SCALAR(CantileverLX2, kFt),
        SCALAR(SlopeXMin, kFt), SCALAR(SlopeXMax, kFt), SCALAR(SlopeYMin, kFt), SCALAR(SlopeYMax, kFt),
        SCALAR(SlopeGridSpacing, kFt),
    };
}

// Inputs that are never converted (unitless, or not stored inputs).
std::vector<Scalar> UnconvertedScalars() {
    return {SCALAR(PileSteelStress, 1), SCALAR(PileTipFS, 1), SCALAR(GravityBackfill1Phi, 1),
            SCALAR(GravityBeta, 1), SCALAR(CantileverConcreteGamma, 1), SCALAR(CantileverExistingC, 1),
            SCALAR(SeismicKh, 1), SCALAR(PGAh, 1), SCALAR(PileCapXMin, 1), SCALAR(FootingConcreteStrength, 1)};
}

#undef SCALAR

double Relative(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-300); }

// A full US model: every converted input holds a distinct value.
class ConversionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        double v = 1.2345;
        for (const Scalar& s : ConvertedScalars()) *s.value = (v += 1.37);
        for (const Scalar& s : UnconvertedScalars()) *s.value = (v += 1.37);
        SlopeXRange = SlopeXMax - SlopeXMin;
        SlopeYRange = SlopeYMax - SlopeYMin;
        HelixDesignPending = false;
        ManualStrengthInput = true;

        LayerCount = 2;
        Layers.assign(3, TLayer{});
        for (int i = 1; i <= 2; ++i) {
            TLayer& l = Layers[i];
            l.StartDepth = 5.0 * (i - 1);
            l.EndDepth = 5.0 * i + 0.3;
            l.Length = l.EndDepth - l.StartDepth;
            l.AverageDepth = 77;
            l.DryUnitWeight = 100 + i;
            l.UnitWeight = 120;
            l.CPTTipAvailable = l.CPTTipWaterAvailable = l.CPTSideAvailable = l.CPTSideWaterAvailable = true;
            l.CPTTip = 20000 + i;
            l.CPTTipWater = 300 + i;
            l.CPTSide = 400 + i;
            l.CPTSideWater = 50 + i;
            l.cohesion = 1500 + i;
            l.FrictionAngle = 30;
        }
        HelixPlateCount = 2;
        HelixDiameters = {0, 10, 12, 99};
        HelixDepths = {0, 20, 25, 99};
        SurfacePressureCount = 1;
        SurfacePressures = {TSurfacePressure{}, TSurfacePressure{250, 4, 6}};

        SlopeIsCut = true;
        SlopeIsFill = false;
        SlopeLineCount = 2;
        SlopeLines = {new TSlopeLineObj(0), new TSlopeLineObj(1)};
        for (tD2Point p : {tD2Point{-100, 0}, tD2Point{0, 0}, tD2Point{40, 20}, tD2Point{100, 20}})
            SlopeLines[0]->AddPoint(p);
        for (tD2Point p : {tD2Point{-100, -10}, tD2Point{100, -8}}) SlopeLines[1]->AddPoint(p);

        PhreaticPoints = {{1, 2}, {-100, -2}, {30, 5}, {100, 12}};
        PhreaticPointCount = 3;
        RebuildPhreaticSpline();

        SlopeSurfaceLoads.push_back(std::make_unique<TSlopeSurfaceLoad>(
            100, 200, 0.3, TSlopeLoadOrientation::sloAngle, tD2Point{45, 20}, tD2Point{60, 20}));
        FillCount = 2;
        Fills.assign(3, TFill{});
        for (int i = 1; i <= 2; ++i) {
            Fills[i].TotalUnitWeight = 110 + i;
            Fills[i].UnitWeight = 3;
            Fills[i].SaturatedUnitWeight = 125 + i;
            Fills[i].cohesion = 200 + i;
            Fills[i].FrictionAngle = 28;
        }
        FailureSurfaces = {{1.5, 10, 50, 40}, {2.5, 12, 55, 45}};
        FailureSurfaceCount = 2;
        CriticalCircle = {1.5, 10, 50, 40};
    }
    void TearDown() override { SetGlobalsToLoadValues(); }

    // Everything the conversion touches, in one list.
    std::vector<double> Snapshot() const {
        std::vector<double> all;
        for (const Scalar& s : ConvertedScalars()) all.push_back(*s.value);
        for (const Scalar& s : UnconvertedScalars()) all.push_back(*s.value);
        for (int i = 1; i <= LayerCount; ++i) {
            const TLayer& l = Layers[i];
            for (double x : {l.StartDepth, l.EndDepth, l.Length, l.DryUnitWeight, l.CPTTip, l.CPTTipWater, l.CPTSide,
                             l.CPTSideWater, l.cohesion, l.FrictionAngle, l.AverageDepth, l.UnitWeight})
                all.push_back(x);
        }
        for (int i = 1; i <= HelixPlateCount; ++i) all.insert(all.end(), {HelixDiameters[i], HelixDepths[i]});
        for (const TSurfacePressure& q : SurfacePressures) all.insert(all.end(), {q.Magnitude, q.Width, q.DistanceToWall});
        for (const TSlopeLineObj* line : SlopeLines)
            for (const tD2Point& p : line->SLPoints) all.insert(all.end(), {p.X, p.Y});
        for (const tD2Point& p : PhreaticPoints) all.insert(all.end(), {p.X, p.Y});
        for (const auto& load : SlopeSurfaceLoads)
            all.insert(all.end(), {load->pStart.X, load->pStart.Y, load->pEnd.X, load->pEnd.Y, load->qStart,
                                   load->qEnd, load->OrientationAngle});
        for (const TFill& f : Fills) all.insert(all.end(), {f.TotalUnitWeight, f.SaturatedUnitWeight, f.cohesion, f.FrictionAngle});
        for (const TFailureSurfaceRow& row : FailureSurfaces) all.insert(all.end(), row.begin(), row.end());
        all.insert(all.end(), CriticalCircle.begin(), CriticalCircle.end());
        return all;
    }

    static void IntoSI() {
        UnitSystem = 1;
        ConvertDataToUnitSystem();
    }
    static void IntoUS() {
        UnitSystem = 0;
        ConvertDataToUnitSystem();
    }
};

}  // namespace

TEST(UnitConversionFactors, EachPairIsReciprocal) {
    const TUnitConversionFactors si = UnitConversionFactorsInto(1);
    const TUnitConversionFactors us = UnitConversionFactorsInto(0);
    EXPECT_EQ(si.Length, kFt);
    EXPECT_EQ(si.SmallLength, kIn);
    EXPECT_EQ(si.UnitWeight, kPcf);
    EXPECT_EQ(si.Pressure, kPsf);
    EXPECT_EQ(si.Strength, kPsi);
    EXPECT_EQ(si.Force, kLb);
    EXPECT_EQ(si.Moment, kLbFt);
    EXPECT_DOUBLE_EQ(si.KipMoment, 1.35581794833);
    // Into US customary: the reciprocals, close to the published 3.2808398950131235 ft/m,
    // 0.039370079 in/mm, 6.366 pcf, 20.885434273034566 psf, 145.038 psi, 224.80892365533916 lb
    // and 737.5621211697 lb-ft.
    EXPECT_NEAR(us.Length, 3.2808398950131235, 1e-15);
    EXPECT_NEAR(us.SmallLength, 0.039370079, 1e-9);
    EXPECT_NEAR(us.UnitWeight, 6.366, 1e-4);
    EXPECT_NEAR(us.Pressure, 20.885434273034566, 1e-9);
    EXPECT_NEAR(us.Strength, 145.038, 1e-3);
    EXPECT_NEAR(us.Force, 224.80892365533916, 1e-6);
    EXPECT_NEAR(us.Moment, 737.5621211697, 1e-4);  // the published pair agrees to 4e-8
    EXPECT_DOUBLE_EQ(us.KipMoment, us.Moment / 1000);
    EXPECT_THROW(UnitConversionFactorsInto(2), EProgramError);
}

TEST_F(ConversionFixture, EveryScalarUsesTheFactorOfItsKind) {
    std::vector<double> before;
    for (const Scalar& s : ConvertedScalars()) before.push_back(*s.value);
    IntoSI();
    const auto scalars = ConvertedScalars();
    for (std::size_t i = 0; i < scalars.size(); ++i)
        EXPECT_LE(Relative(*scalars[i].value, before[i] * scalars[i].intoSI), 1e-15) << scalars[i].name;
    EXPECT_DOUBLE_EQ(SlopeXRange, SlopeXMax - SlopeXMin);
    EXPECT_DOUBLE_EQ(SlopeYRange, SlopeYMax - SlopeYMin);
}

TEST_F(ConversionFixture, RoundTripReturnsEveryValue) {
    const std::vector<double> start = Snapshot();
    const int phreaticCount = PhreaticPointCount;
    IntoSI();
    const std::vector<double> si = Snapshot();
    IntoUS();
    const std::vector<double> back = Snapshot();
    ASSERT_EQ(back.size(), start.size());
    int changed = 0;
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_LE(Relative(back[i], start[i]), 4e-16 * 4) << "value " << i << ": " << start[i] << " -> " << back[i];
        if (si[i] != start[i]) ++changed;
    }
    EXPECT_GT(changed, static_cast<int>(ConvertedScalars().size()));
    EXPECT_EQ(PhreaticPointCount, phreaticCount);
    ASSERT_TRUE(PhreaticSpline);
    EXPECT_EQ(PhreaticSpline->nSplinePoints(), 10);
}

TEST_F(ConversionFixture, SpotValues) {
    GroupVerticalLoad = 200000;   // lb
    GroupMomentX = 100;           // kip-ft
    GroupMomentY = 0;
    HelixCompressionLoad = 10;    // kips
    GravityConcreteGamma = 150;   // pcf
    PileTopMLoad = 1000;          // lb-ft
    WallSteelStrength = 36000;    // psi
    MaxPileSettlement = 1;        // in
    IntoSI();
    EXPECT_NEAR(GroupVerticalLoad, 889.6444, 1e-10);             // 200000 x 0.004448222
    EXPECT_NEAR(GroupMomentX, 135.581794833, 1e-10);             // 100 000 x 0.00135581794833, once
    EXPECT_EQ(GroupMomentY, 0.0);
    EXPECT_NEAR(HelixCompressionLoad, 44.48222, 1e-12);          // 10 x 1000 x 0.004448222
    EXPECT_NEAR(GravityConcreteGamma, 23.5626767200754, 1e-12);  // 150 x 0.15708451146716934
    EXPECT_NEAR(PileTopMLoad, 1.35581794833, 1e-12);
    EXPECT_NEAR(WallSteelStrength, 248.21136, 1e-9);             // 36000 x 0.00689476
    EXPECT_DOUBLE_EQ(MaxPileSettlement, 25.4);
    IntoUS();
    EXPECT_NEAR(GroupVerticalLoad, 200000, 1e-9);
    EXPECT_NEAR(HelixCompressionLoad, 10, 1e-14);
}

TEST_F(ConversionFixture, LayersConvertGeometryDryWeightAndGivenReadingsOnly) {
    Layers[1].DryUnitWeightAvailable = false;
    Layers[2].CPTTipAvailable = false;
    Layers[2].CPTSideWaterAvailable = false;
    ManualStrengthInput = false;
    IntoSI();
    const TLayer& a = Layers[1];
    const TLayer& b = Layers[2];
    EXPECT_DOUBLE_EQ(a.StartDepth, 0.0);
    EXPECT_DOUBLE_EQ(a.EndDepth, 5.3 * kFt);
    EXPECT_DOUBLE_EQ(b.StartDepth, 5 * kFt);
    EXPECT_DOUBLE_EQ(b.Length, b.EndDepth - b.StartDepth);
    EXPECT_DOUBLE_EQ(a.DryUnitWeight, 101 * kPcf);  // scaled although not given
    EXPECT_DOUBLE_EQ(a.CPTTip, 20001 * kPsf);
    EXPECT_EQ(b.CPTTip, 20002);                     // flag clear: keeps its number
    EXPECT_DOUBLE_EQ(b.CPTSide, 402 * kPsf);
    EXPECT_EQ(b.CPTSideWater, 52);
    EXPECT_EQ(a.cohesion, 1501);                    // strengths not typed in: recomputed by the caller
    // Derived values are not converted.
    EXPECT_EQ(a.AverageDepth, 77);
    EXPECT_EQ(a.UnitWeight, 120);
    EXPECT_EQ(a.FrictionAngle, 30);
}

TEST_F(ConversionFixture, HelicalInputsWaitForTheFirstDesign) {
    HelixDesignPending = true;
    HelixCompressionLoad = 10;
    HelixShaftLength = 30;
    IntoSI();
    EXPECT_EQ(HelixCompressionLoad, 10);
    EXPECT_EQ(HelixShaftLength, 30);
    EXPECT_EQ(HelixDiameters[1], 10);
    EXPECT_EQ(HelixDiameters[3], 99);  // beyond the plate count in any case
}

TEST_F(ConversionFixture, SlopeLinesByMode) {
    // Cut mode with two lines: indexes 0 and 1. Fill mode: 0, 1 and 2, skipping
    // an index that holds no line.
    SlopeLines.push_back(new TSlopeLineObj(2));
    SlopeLines[2]->AddPoint({10, 10});
    IntoSI();
    EXPECT_DOUBLE_EQ(SlopeLines[1]->SLPoints[0].X, -100 * kFt);
    EXPECT_EQ(SlopeLines[2]->SLPoints[0].X, 10);  // beyond the cut-mode lines

    UnitSystem = 1;
    SetUp();
    SlopeIsCut = false;
    SlopeIsFill = true;
    SlopeLines.push_back(new TSlopeLineObj(2));
    SlopeLines[2]->AddPoint({10, 10});
    delete SlopeLines[1];
    SlopeLines[1] = nullptr;
    IntoSI();
    EXPECT_DOUBLE_EQ(SlopeLines[2]->SLPoints[0].X, 10 * kFt);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[2].Y, 20 * kFt);
}

TEST_F(ConversionFixture, PhreaticSurface) {
    // With a spline: 3 points scaled (element 0 too) and a new spline of 10 samples.
    IntoSI();
    EXPECT_DOUBLE_EQ(PhreaticPoints[0].X, 1 * kFt);
    EXPECT_DOUBLE_EQ(PhreaticPoints[3].Y, 12 * kFt);
    ASSERT_TRUE(PhreaticSpline);
    EXPECT_EQ(PhreaticSpline->nSplinePoints(), 10);
    EXPECT_DOUBLE_EQ(PhreaticSpline->pCreatorPoints()[2].X, 30 * kFt);
    // Its pressures are in kPa (9.81 kN/m^3 of water) against the converted
    // ground, which lies at 0 at X = 0, below the water there.
    const double level = PhreaticSpline->p(0).Y;
    EXPECT_GT(level, 0);
    EXPECT_NEAR(PhreaticSpline->SurfacePressure(0), level * 9.81, 1e-12);

    // Without a spline the points are scaled and none is built.
    UnitSystem = 0;
    SetUp();
    PhreaticSpline.reset();
    IntoSI();
    EXPECT_FALSE(PhreaticSpline);
    EXPECT_DOUBLE_EQ(PhreaticPoints[2].X, 30 * kFt);
}

TEST_F(ConversionFixture, LoadsFillsAndCircles) {
    Fills[2].UnitWeight = 999;
    IntoSI();
    const TSlopeSurfaceLoad& load = *SlopeSurfaceLoads[0];
    EXPECT_DOUBLE_EQ(load.pStart.X, 45 * kFt);
    EXPECT_DOUBLE_EQ(load.pEnd.Y, 20 * kFt);
    EXPECT_DOUBLE_EQ(load.qStart, 100 * kPsf);
    EXPECT_DOUBLE_EQ(load.qEnd, 200 * kPsf);
    EXPECT_EQ(load.OrientationAngle, 0.3);
    EXPECT_EQ(load.LoadOrientation, TSlopeLoadOrientation::sloAngle);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(Fills[i].TotalUnitWeight, (110 + i) * kPcf);
        EXPECT_EQ(Fills[i].UnitWeight, Fills[i].TotalUnitWeight);
        EXPECT_DOUBLE_EQ(Fills[i].SaturatedUnitWeight, (125 + i) * kPcf);
        EXPECT_DOUBLE_EQ(Fills[i].cohesion, (200 + i) * kPsf);
        EXPECT_EQ(Fills[i].FrictionAngle, 28);
    }
    EXPECT_EQ(FailureSurfaces[1][0], 2.5);  // factor of safety kept
    EXPECT_DOUBLE_EQ(FailureSurfaces[1][1], 12 * kFt);
    EXPECT_DOUBLE_EQ(FailureSurfaces[1][3], 45 * kFt);
    EXPECT_EQ(CriticalCircle[0], 1.5);
    EXPECT_DOUBLE_EQ(CriticalCircle[2], 50 * kFt);
    EXPECT_DOUBLE_EQ(SurfacePressures[1].Magnitude, 250 * kPsf);
    EXPECT_DOUBLE_EQ(SurfacePressures[1].DistanceToWall, 6 * kFt);
}

TEST_F(ConversionFixture, RefusedConversionsChangeNothing) {
    const std::vector<double> before = Snapshot();
    UnitSystem = 2;
    EXPECT_THROW(ConvertDataToUnitSystem(), EProgramError);
    EXPECT_EQ(Snapshot(), before);
    // A phreatic count beyond the stored points.
    PhreaticPointCount = 4;
    UnitSystem = 1;
    EXPECT_THROW(ConvertDataToUnitSystem(), EProgramError);
    PhreaticPointCount = 3;
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ConversionFixture, ConvertingTwiceConvertsTwice) {
    PileWidth = 1;
    IntoSI();
    UnitSystem = 1;
    ConvertDataToUnitSystem();
    EXPECT_DOUBLE_EQ(PileWidth, kFt * kFt);
}
