#include "model/GlobalsPages.h"

#include "model/Globals.h"
#include "model/SlopeGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class PageStateFixture : public ::testing::Test {
protected:
    void SetUp() override { SetGlobalsToLoadValues(); }
    void TearDown() override { SetGlobalsToLoadValues(); }
};

}  // namespace

TEST_F(PageStateFixture, LoadTimeValuesOfThePilePages) {
    EXPECT_EQ(PileType, TPileType::Driven);
    EXPECT_EQ(PileMaterial, TPileMaterial::Steel);
    EXPECT_EQ(PileShape, TPileShape::Cylindrical);
    EXPECT_EQ(PileWidth, 1.0);
    EXPECT_EQ(PileCrossSectionalArea, std::numbers::pi / 4);
    EXPECT_EQ(PileTipCrossSectionalArea, std::numbers::pi / 4);
    EXPECT_EQ(PilePerimeter, std::numbers::pi);
    EXPECT_EQ(PileWallThickness, 0.5);
    EXPECT_EQ(MinPileDepth, 10.0);
    EXPECT_EQ(MaxPileDepth, 20.0);
    EXPECT_EQ(PileTipFS, 3.0);
    EXPECT_EQ(PileSideFS, 2.0);
    EXPECT_TRUE(PileWidthChanged && PileDepthsChanged);
    EXPECT_FALSE(UserPileArea || UserPileTipArea || UserPilePerimeter || PileTopDisplacementFixed ||
                 PileTopRotationFixed || LateralTraceReady);
    EXPECT_EQ(LoadSettlementPoints, 50);
    EXPECT_EQ(ElementCount, 600);
    EXPECT_EQ(ResultRowStride, 20);
    EXPECT_EQ(AxialPile, nullptr);
    EXPECT_EQ(TraceLastY, 0);

    EXPECT_TRUE(HelixDesignPending && HelicalPageFirstShow);
    EXPECT_TRUE(HelixCompressionLoadGiven && HelixTensionLoadGiven);
    EXPECT_TRUE(HelixCompressionByPlates && HelixTensionByPlates);
    EXPECT_FALSE(HelixStructuralCheck || HelixLoadsFactored || HelixCompressionDone || HelixTensionDone);
    EXPECT_EQ(HelixPlateCount, 0);
    EXPECT_EQ(NumberOfHelixPlates, 1);

    EXPECT_EQ(PileGroupRows, 3);
    EXPECT_EQ(PileGroupColumns, 3);
    EXPECT_EQ(GroupVerticalLoad, 200000.0);  // lb
    EXPECT_EQ(GroupHorizontalLoad, 20000.0);
    EXPECT_EQ(GroupTransitionCoefficient, 2.0);
    EXPECT_EQ(GroupLoadOrientation, TTransverseDirection::X);
    EXPECT_TRUE(PileCapDimensionsDefined && GroupUsesEccentricity);
    EXPECT_FALSE(GroupAxialDone || GroupLateralDone || GroupLateralFailed);
    EXPECT_EQ(RowPMultipliers3D, (std::array<double, 4>{0.8, 0.4, 0.3, 0.2}));
    EXPECT_EQ(RowPMultipliers5D, (std::array<double, 4>{1.0, 0.85, 0.7, 0.7}));
}

TEST_F(PageStateFixture, LoadTimeValuesOfTheWallAndSlopePages) {
    EXPECT_EQ(WallMaterial, TPileMaterial::Steel);
    EXPECT_EQ(WallStressFS, 1.5);
    EXPECT_EQ(AnchorCount, 0);
    EXPECT_FALSE(FlexWallSolved || FlexWallConverged || FlexWallFSMode || FlexWallFSDone || WallMomentExceeded);
    EXPECT_FALSE(GravityWallVerified || CantileverWallVerified);

    EXPECT_EQ(SlopeStabilityMethod, TSlopeStabilityMethod::SSMSimplifiedBishop);
    EXPECT_TRUE(SlopeIsCut);
    EXPECT_FALSE(SlopeIsFill);
    EXPECT_TRUE(SlopeGridSpacingStale);
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_TRUE(SlopeLines.empty());
    EXPECT_FALSE(PhreaticSpline);
    EXPECT_FALSE(FailureSurface);
    EXPECT_EQ(FailureMass, nullptr);
    EXPECT_EQ(PhreaticPointCount, 0);
    EXPECT_TRUE(SlopeSurfaceLoads.empty());
    EXPECT_EQ(LayerLabelFontSize, 11);
    EXPECT_EQ(GradeLabelFontSize, 11);
    EXPECT_EQ(ZoomFontSize, 11);
    EXPECT_EQ(LoadOrientationNames,
              (std::vector<std::string>{"VERT_D", "VERT_U", "HORZ_R", "HORZ_L", "NORMAL", "ANGLE"}));
    ASSERT_EQ(SlopeActionCaptions.size(), 8u);
    EXPECT_EQ(SlopeActionCaptions[0], "ADDING SLOPE POINTS");
    EXPECT_EQ(SlopeActionCaptions[5], "ADDINGS SURFACE LOADS");
    EXPECT_EQ(SlopeActionCaptions[7], "PARSING FAILURE SURFACES");
    // Colours as 0xRRGGBB.
    EXPECT_EQ(FillColors[0], 0x000000u);
    EXPECT_EQ(FillColors[1], 0x800000u);
    EXPECT_EQ(FillColors[2], 0x8A2BE2u);
    EXPECT_EQ(FillColors[15], 0x6B8E23u);
    EXPECT_EQ(FillColors[26], 0x666600u);
    EXPECT_EQ(FillColors[30], 0x00FFFFu);
}

TEST_F(PageStateFixture, ResetFreesTheSlopeObjectsAndRestoresTheValues) {
    SlopeLines = {new TSlopeLineObj(0), nullptr, new TSlopeLineObj(2)};
    SlopeLineCount = 2;
    PhreaticPoints = {{0, 0}, {0, 1}, {5, 2}};
    PhreaticPointCount = 2;
    RebuildPhreaticSpline();
    FailureSurface = std::make_unique<TFailureSurface>(tD2Point{0, 0}, tD2Point{1, 0}, tD2Point{-1, 0},
                                                       TFailureSurfaceShape::fsCircle, 1, 0, 4);
    SlopeSurfaceLoads.push_back(std::make_unique<TSlopeSurfaceLoad>(1, 1, 0, TSlopeLoadOrientation::sloVerticalD,
                                                                    tD2Point{0, 0}, tD2Point{1, 0}));
    ElementCount = 10;
    FillColors[3] = 0;
    LoadOrientationNames.clear();
    SetGlobalsToLoadValues();
    EXPECT_TRUE(SlopeLines.empty());
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_FALSE(PhreaticSpline);
    EXPECT_TRUE(PhreaticPoints.empty());
    EXPECT_FALSE(FailureSurface);
    EXPECT_TRUE(SlopeSurfaceLoads.empty());
    EXPECT_EQ(ElementCount, 600);
    EXPECT_EQ(FillColors[3], 0xA52A2Au);
    EXPECT_EQ(LoadOrientationNames.size(), 6u);
}
