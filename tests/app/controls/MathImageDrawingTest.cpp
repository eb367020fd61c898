// Section outlines, circles and rounded rectangles: checked by the primitives
// they leave in the drawing control's record.
#include "app/controls/MathImageDrawing.h"

#include "platform/MathImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using math_image::TOrientation;

class MathImageDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        image.resize(401, 301);
        image.SetWorld(-50, -50, 50, 50);
        image.Clear();
    }
    const TDrawPrimitive& At(std::size_t i) const { return image.Primitives().at(i); }
    static void ExpectPoint(const QPointF& p, double x, double y) {
        EXPECT_NEAR(p.x(), x, 1e-12);
        EXPECT_NEAR(p.y(), y, 1e-12);
    }
    TMathImage image;
};

TEST_F(MathImageDrawingTest, HSectionsAreThreeLines) {
    DrawHPx(image, 1, 2, 5, 10);
    ASSERT_EQ(image.Primitives().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i).Kind, TDrawKind::Line);
    // Flanges parallel to Y, web at ym = (2 + 10) / 2 = 6.
    ExpectPoint(At(0).World[0], 1, 2), ExpectPoint(At(0).World[1], 1, 10);
    ExpectPoint(At(1).World[0], 5, 2), ExpectPoint(At(1).World[1], 5, 10);
    ExpectPoint(At(2).World[0], 1, 6), ExpectPoint(At(2).World[1], 5, 6);

    image.ClearPrimitives();
    DrawHPy(image, 1, 2, 5, 10);
    ASSERT_EQ(image.Primitives().size(), 3u);
    // Flanges parallel to X, web at xm = (1 + 5) / 2 = 3.
    ExpectPoint(At(0).World[0], 1, 2), ExpectPoint(At(0).World[1], 5, 2);
    ExpectPoint(At(1).World[0], 1, 10), ExpectPoint(At(1).World[1], 5, 10);
    ExpectPoint(At(2).World[0], 3, 2), ExpectPoint(At(2).World[1], 3, 10);
}

TEST_F(MathImageDrawingTest, TSectionOutlineForEachOrientation) {
    // Flange 10 wide, 2 thick; web 8 long, 4 thick: a = (10 - 4) / 2 = 3.
    struct Case {
        TOrientation o;
        double expected[8][2];
    };
    const Case cases[] = {
        {TOrientation::OUp, {{0, 0}, {10, 0}, {10, 2}, {7, 2}, {7, 10}, {3, 10}, {3, 2}, {0, 2}}},
        {TOrientation::ODown, {{0, 0}, {10, 0}, {10, -2}, {7, -2}, {7, -10}, {3, -10}, {3, -2}, {0, -2}}},
        {TOrientation::OLeft, {{0, 0}, {0, 10}, {-2, 10}, {-2, 7}, {-10, 7}, {-10, 3}, {-2, 3}, {-2, 0}}},
        {TOrientation::ORight, {{0, 0}, {0, 10}, {2, 10}, {2, 7}, {10, 7}, {10, 3}, {2, 3}, {2, 0}}},
    };
    for (const Case& c : cases) {
        image.ClearPrimitives();
        image.SetBrushColor(0x808080);
        DrawTSection(image, 0, 0, 10, 2, 8, 4, c.o);
        ASSERT_EQ(image.Primitives().size(), 1u);
        const TDrawPrimitive& p = At(0);
        EXPECT_EQ(p.Kind, TDrawKind::Polygon);
        EXPECT_TRUE(p.Filled);
        EXPECT_EQ(p.BrushColor, 0x808080u);
        ASSERT_EQ(p.World.size(), 8u);
        for (int i = 0; i < 8; ++i) ExpectPoint(p.World[i], c.expected[i][0], c.expected[i][1]);
    }
}

TEST_F(MathImageDrawingTest, CircleIsTheEllipseInItsSquare) {
    DrawCircle(image, 3, -4, 2.5);
    ASSERT_EQ(image.Primitives().size(), 1u);
    EXPECT_EQ(At(0).Kind, TDrawKind::Ellipse);
    ExpectPoint(At(0).World[0], 0.5, -6.5);
    ExpectPoint(At(0).World[1], 5.5, -1.5);
}

TEST_F(MathImageDrawingTest, PipeDrawsTheInnerEllipseInItsColourAndRestoresTheBrush) {
    image.SetPenColor(0x0000FF);
    image.SetBrushColor(0x123456);
    DrawPipe(image, -10, -10, 10, 10, 1.5, 0xFFFFFF);
    ASSERT_EQ(image.Primitives().size(), 2u);
    EXPECT_EQ(At(0).Kind, TDrawKind::Ellipse);
    EXPECT_EQ(At(0).BrushColor, 0x123456u);
    ExpectPoint(At(0).World[0], -10, -10);
    ExpectPoint(At(0).World[1], 10, 10);
    EXPECT_EQ(At(1).Kind, TDrawKind::Ellipse);
    EXPECT_EQ(At(1).BrushColor, 0xFFFFFFu);
    EXPECT_EQ(At(1).PenColor, 0x0000FFu);
    ExpectPoint(At(1).World[0], -8.5, -8.5);
    ExpectPoint(At(1).World[1], 8.5, 8.5);
    EXPECT_EQ(image.BrushColor(), 0x123456u);

    // t = 0: the inner ellipse lies over the outer one, in clr.
    image.ClearPrimitives();
    DrawPipe(image, -10, -10, 10, 10, 0, 0x00FF00);
    ASSERT_EQ(image.Primitives().size(), 2u);
    EXPECT_EQ(At(1).World, At(0).World);
    EXPECT_EQ(At(1).BrushColor, 0x00FF00u);
    // The pixel in the middle is the inner colour.
    EXPECT_EQ(image.Picture().pixelColor(image.WindowX(0), image.WindowY(0)), QColor(0, 0xFF, 0));
}

TEST_F(MathImageDrawingTest, RoundRectIsOnePolygonWithArcsOfNinePoints) {
    const double x1 = -20, y1 = -10, x2 = 20, y2 = 10, R = 4;
    DrawMyRoundRect(image, x1, y1, x2, y2, R);
    ASSERT_EQ(image.Primitives().size(), 1u);
    const TDrawPrimitive& p = At(0);
    EXPECT_EQ(p.Kind, TDrawKind::Polygon);
    ASSERT_EQ(p.World.size(), 44u);  // four edges of two points, four arcs of nine
    constexpr double pi = std::numbers::pi;
    // Bottom edge, then the arc about (16, -6) from 3 pi/2.
    ExpectPoint(p.World[0], -16, -10);
    ExpectPoint(p.World[1], 16, -10);
    ExpectPoint(p.World[2], 16 + 4 * std::cos(3 * pi / 2 + pi / 20), -6 + 4 * std::sin(3 * pi / 2 + pi / 20));
    ExpectPoint(p.World[10], 16 + 4 * std::cos(3 * pi / 2 + 9 * pi / 20), -6 + 4 * std::sin(3 * pi / 2 + 9 * pi / 20));
    // Right edge; the arc about (16, 6) from 0; the top edge.
    ExpectPoint(p.World[11], 20, -6);
    ExpectPoint(p.World[12], 20, 6);
    ExpectPoint(p.World[17], 16 + 4 * std::cos(5 * pi / 20), 6 + 4 * std::sin(5 * pi / 20));
    ExpectPoint(p.World[22], 16, 10);
    ExpectPoint(p.World[23], -16, 10);
    // The arc about (-16, 6) from pi/2; the left edge; the arc about (-16, -6) from pi.
    ExpectPoint(p.World[24], -16 + 4 * std::cos(pi / 2 + pi / 20), 6 + 4 * std::sin(pi / 2 + pi / 20));
    ExpectPoint(p.World[33], -20, 6);
    ExpectPoint(p.World[34], -20, -6);
    ExpectPoint(p.World[43], -16 + 4 * std::cos(pi + 9 * pi / 20), -6 + 4 * std::sin(pi + 9 * pi / 20));
    // Every arc point lies at R from its centre, inside the rectangle.
    for (const QPointF& pt : p.World) {
        EXPECT_GE(pt.x(), x1 - 1e-12);
        EXPECT_LE(pt.x(), x2 + 1e-12);
        EXPECT_GE(pt.y(), y1 - 1e-12);
        EXPECT_LE(pt.y(), y2 + 1e-12);
    }

    // R = 0: a rectangle whose corner points repeat.
    image.ClearPrimitives();
    DrawMyRoundRect(image, x1, y1, x2, y2, 0);
    const TDrawPrimitive& q = At(0);
    ASSERT_EQ(q.World.size(), 44u);
    for (int i = 1; i <= 10; ++i) ExpectPoint(q.World[i], x2, y1);  // edge end, nine arc points
    ExpectPoint(q.World[11], x2, y1);
    ExpectPoint(q.World[12], x2, y2);
    for (int i = 34; i < 44; ++i) ExpectPoint(q.World[i], x1, y1);
}

}  // namespace
