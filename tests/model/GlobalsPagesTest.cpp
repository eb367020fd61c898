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
