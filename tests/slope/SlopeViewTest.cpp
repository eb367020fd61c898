// The arithmetic of the slope drawing: window, zoom, grid spacing, grade
// labels and surface-load diagrams.
#include "slope/SlopeView.h"

#include "model/ProgramError.h"

#include <gtest/gtest.h>

namespace {

void ExpectWindow(const TSlopeWindow& w, double x1, double x2, double y1, double y2) {
    EXPECT_NEAR(w.XMin, x1, 1e-9);
    EXPECT_NEAR(w.XMax, x2, 1e-9);
    EXPECT_NEAR(w.YMin, y1, 1e-9);
    EXPECT_NEAR(w.YMax, y2, 1e-9);
}

}  // namespace

TEST(SlopeWindow, AspectRatioKeepsTheWindowAskedForInView) {
    bool xChanged = false;
    // r = (100 / 100) / 0.5 = 2 >= 1: X grows from its left edge to 100 / 0.5 = 200 wide.
    ExpectWindow(MaintainAspectRatio({-10, 90, -50, 50}, 0.5, xChanged), -10, 190, -50, 50);
    EXPECT_TRUE(xChanged);
    // r = (30 / 100) / 1 = 0.3 < 1: Y grows to 30 / 0.3 = 100 about its middle -5: -55 .. 45,
    // so -20 .. 10 stays in view.
    ExpectWindow(MaintainAspectRatio({0, 100, -20, 10}, 1.0, xChanged), 0, 100, -55, 45);
    EXPECT_FALSE(xChanged);
    // A window wholly below Y = 0 stays in view too: -40 .. -30 on a square plot of 0 .. 100.
    const TSlopeWindow low = MaintainAspectRatio({0, 100, -40, -30}, 1.0, xChanged);
    EXPECT_LE(low.YMin, -40.0);
    EXPECT_GE(low.YMax, -30.0);
    EXPECT_THROW(MaintainAspectRatio({0, 100, 0, 10}, 0.0, xChanged), EProgramError);
}

TEST(SlopeWindow, EachWheelStepMovesEveryEdgeByThreePerCentOfTheRange) {
    // Toward the user: 3 % of 100 outwards on each side, then 3 % of 106.
    const TSlopeWindow once = ZoomSlopeWindow({0, 100, -50, 50}, -120);
    ExpectWindow(once, -3, 103, -53, 53);
    ExpectWindow(ZoomSlopeWindow(once, -120), -6.18, 106.18, -56.18, 56.18);
    // Away from the user: 3 inwards on each side.
    ExpectWindow(ZoomSlopeWindow({0, 100, -50, 50}, 120), 3, 97, -47, 47);
}

TEST(SlopeWindow, DrawnGridSpacing) {
    struct Case {
        double typed, xRange, yRange, expected;
    };
    const Case cases[] = {
        {0.001, 100, 50, 0.5},  // raised to 50 / 100, a multiple of 0.01 already
        {-1, 0.5, 1, 0.005},    // raised to 0.5 / 100, not rounded (not above 0.01)
        {2, 100, 50, 2},        // coarse enough
        {0.001, 33.3, 50, 0.33},  // 0.333 rounded to 0.01
        {-1, 0, 0, 1},          // nothing to measure by: 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DrawnGridSpacing(c.typed, c.xRange, c.yRange), c.expected, 1e-12) << c.typed << " " << c.xRange;
}

TEST(SlopeWindow, LabelFontSizesStayWithinFourAndTwenty) {
    EXPECT_EQ(ClampedLabelFontSize(3), 4);
    EXPECT_EQ(ClampedLabelFontSize(11), 11);
    EXPECT_EQ(ClampedLabelFontSize(25), 20);
}

TEST(SlopeDrawing, GradeLabels) {
    struct Case {
        tD2Point p1, p2;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0}, {0, 5}, "0.00H:1V"},    // vertical
        {{0, 0}, {10, 0}, "0%"},         // horizontal
        {{10, 0}, {0, 0}, "0%"},         // horizontal, drawn to the left
        {{0, 0}, {25, 1}, "4%"},         // 1 in 25
        {{0, 0}, {10, 1}, "10.00H:1V"},  // 1 in 10
        {{0, 0}, {2, -1}, "-2.00H:1V"},  // falling 1 in 2
        {{0, 0}, {20, 1}, "5%"},         // 0.05 exactly is still a per cent grade
    };
    for (const Case& c : cases) EXPECT_EQ(GradeLabelText(c.p1, c.p2), c.text) << c.text;
}

TEST(SlopeDrawing, GradeLabelCentredAlongItsSegment) {
    int x = 0, y = 0, orientation = 0;
    // Horizontal: a = 0, middle (50, 100), q = -(12 div 4) = -3:
    // x = 50 - round(40 / 2) = 30, y = 100 - round(-3) = 103.
    GradeLabelCorner(0, 100, 100, 100, 40, 12, x, y, orientation);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 103);
    EXPECT_EQ(orientation, 0);
    // Rising 45 degrees on the screen (pixel y falls): a = -45 degrees, orientation +450;
    // middle (50, 50); x = 50 - round(20 cos a - (-3) sin a) = 50 - round(14.142 - 2.121) = 38,
    // y = 50 - round(20 sin a + (-3) cos a) = 50 - round(-14.142 - 2.121) = 66.
    GradeLabelCorner(0, 100, 100, 0, 40, 12, x, y, orientation);
    EXPECT_EQ(orientation, 450);
    EXPECT_EQ(x, 38);
    EXPECT_EQ(y, 66);
}

TEST(SlopeDrawing, SurfaceLoadDiagrams) {
    TSlopeSurfaceLoadList loads;
    EXPECT_DOUBLE_EQ(LargestSurfaceLoadIntensity(loads), 1e-7);
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(10, 20, 0, TSlopeLoadOrientation::sloVerticalD,
                                                        tD2Point{10, 0}, tD2Point{0, 0}));
    loads.push_back(std::make_unique<TSlopeSurfaceLoad>(5, 30, 1.5707963267948966,
                                                        TSlopeLoadOrientation::sloHorizontalR, tD2Point{20, 0},
                                                        tD2Point{30, 0}));
    // The horizontal load has no vertical part, but its stored 30 counts.
    EXPECT_DOUBLE_EQ(LargestSurfaceLoadIntensity(loads), 30);

    // Downward load drawn right to left: 10 at the left end (0, 0), 20 at (10, 0);
    // scale 0.1: tips 1 and 2 above the ground.
    const auto down = SurfaceLoadDiagram(*loads[0], 0.1);
    EXPECT_DOUBLE_EQ(down[0].X, 0);
    EXPECT_DOUBLE_EQ(down[1].X, 10);
    EXPECT_NEAR(down[2].X, 10, 1e-12);
    EXPECT_NEAR(down[2].Y, 2, 1e-12);
    EXPECT_NEAR(down[3].Y, 1, 1e-12);
    EXPECT_FALSE(SurfaceLoadHasOneLabel(*loads[0], 0.1));
    // An upward load stands below the ground.
    TSlopeSurfaceLoad up(10, 10, 3.14159265358979323846, TSlopeLoadOrientation::sloVerticalU, {0, 0}, {10, 0});
    const auto below = SurfaceLoadDiagram(up, 0.1);
    EXPECT_NEAR(below[2].Y, -1, 1e-12);
    EXPECT_NEAR(below[3].Y, -1, 1e-12);
    EXPECT_TRUE(SurfaceLoadHasOneLabel(up, 0.1));
}

TEST(SlopeDrawing, LoadLabelStandsOverItsPoint) {
    int x = 0, y = 0;
    // Flat: x = 100 - round(60 / 2) = 70, y = 50 - round(1.1 x 10) = 39.
    SurfaceLoadLabelCorner(100, 50, 60, 10, 0.0, x, y);
    EXPECT_EQ(x, 70);
    EXPECT_EQ(y, 39);
}
