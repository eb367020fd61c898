// World-coordinate drawing: the mapping to pixels by hand, the primitives
// recorded, and the saved picture.
#include "platform/MathImage.h"

#include "platform/ControlErrors.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// A 401 x 301 drawing: the plot area without axes has W - 1 = 400 and
// H - 1 = 300 pixel steps, which keeps the hand working short.
class MathImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        image.resize(401, 301);
        image.SetWorld(0, 0, 100, 50);
        image.Clear();
    }
    TMathImage image;
};

TEST_F(MathImageTest, WorldToPixelMappingByHand) {
    ASSERT_EQ(image.Picture().size(), QSize(401, 301));
    struct Case {
        double x, y;
        int px, py;
    };
    // px = round((x - 0) * 400 / 100), py = round((50 - y) * 300 / 50)
    const Case cases[] = {
        {0, 0, 0, 300},     // bottom-left corner of the window
        {100, 50, 400, 0},  // top-right corner
        {25, 10, 100, 240},
        {12.5, 49, 50, 6},
        {-10, 60, -40, -60},  // outside the window: outside the bitmap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(image.WindowX(c.x), c.px) << c.x;
        EXPECT_EQ(image.WindowY(c.y), c.py) << c.y;
    }
    EXPECT_DOUBLE_EQ(image.WorldX(100), 25);
    EXPECT_DOUBLE_EQ(image.WorldY(240), 10);

    // The slope window's kind: y below the ground is negative.
    // px = round((0 + 10) * 400 / 100) = 40, py = round((50 - 0) * 300 / 100) = 150
    image.SetWorld(-10, -50, 90, 50);
    EXPECT_EQ(image.WindowX(0), 40);
    EXPECT_EQ(image.WindowY(0), 150);

    // With axes the plot area is inset: left 60, top 15, 401 - 75 = 326 wide,
    // 301 - 55 = 246 high. x = 50 of 0..100: 60 + round(50 * 325 / 100) = 60 + 163.
    image.SetWorld(0, 0, 100, 50);
    image.SetAxesOn(true);
    EXPECT_EQ(image.PlotArea(), QRect(60, 15, 326, 246));
    EXPECT_EQ(image.WindowX(0), 60);
    EXPECT_EQ(image.WindowX(50), 223);
    EXPECT_EQ(image.WindowX(100), 385);
    EXPECT_EQ(image.WindowY(50), 15);
    EXPECT_EQ(image.WindowY(0), 260);
}

TEST_F(MathImageTest, RefusesAnEmptyWindowAndNonFiniteCoordinates) {
    EXPECT_THROW(image.SetWorld(0, 0, 0, 1), EControlError);
    EXPECT_THROW(image.SetWorld(0, 1, 1, -1), EControlError);
    EXPECT_THROW(image.SetWorld(0, 0, std::nan(""), 1), EControlError);
    EXPECT_DOUBLE_EQ(image.WorldXMax(), 100);  // the window stays as it was
    EXPECT_THROW(image.DrawLine(0, 0, std::nan(""), 1), EControlError);
    EXPECT_THROW(image.DrawPoint(INFINITY, 1), EControlError);
    EXPECT_TRUE(image.Primitives().empty());
}

TEST_F(MathImageTest, RecordsWhatItDraws) {
    image.SetPenColor(0xFF0000);
    image.SetPenWidth(2);
    image.MoveToPoint(0, 25);
    image.DrawLineTo(100, 25);
    image.SetPenWidth(1);
    image.SetPenColor(0x000000);
    image.SetBrushColor(0xC8C8C8);
    image.DrawPolygon({{10, 10}, {40, 10}, {40, 20}, {10, 20}});
    image.SetBrushStyle(Qt::NoBrush);
    image.DrawEllipse(60, 10, 70, 20);
    image.SetPenColor(0x0000FF);
    image.DrawPoint(90, 40);
    image.DrawPoint(120, 40);  // outside: recorded, not drawn
    image.TextOut(5, 5, "FS=1.37");

    const auto& prims = image.Primitives();
    ASSERT_EQ(prims.size(), 6u);
    EXPECT_EQ(prims[0].Kind, TDrawKind::Line);
    EXPECT_EQ(prims[0].World, (std::vector<QPointF>{{0, 25}, {100, 25}}));
    EXPECT_EQ(prims[0].Pixels, (std::vector<QPoint>{{0, 150}, {400, 150}}));
    EXPECT_EQ(prims[0].PenColor, 0xFF0000u);
    EXPECT_EQ(prims[0].PenWidth, 2);
    EXPECT_EQ(prims[1].Kind, TDrawKind::Polygon);
    EXPECT_TRUE(prims[1].Filled);
    EXPECT_EQ(prims[1].BrushColor, 0xC8C8C8u);
    EXPECT_EQ(prims[1].Pixels[2], QPoint(160, 180));  // (40, 20): 40 * 4, (50 - 20) * 6
    EXPECT_EQ(prims[2].Kind, TDrawKind::Ellipse);
    EXPECT_FALSE(prims[2].Filled);
    EXPECT_EQ(prims[3].Kind, TDrawKind::Point);
    EXPECT_EQ(prims[3].PenColor, 0x0000FFu);
    EXPECT_EQ(prims[5].Kind, TDrawKind::Text);
    EXPECT_EQ(prims[5].Text, "FS=1.37");

    // The bitmap holds the drawing.
    const QImage& pic = image.Picture();
    EXPECT_EQ(pic.pixelColor(200, 150), QColor(255, 0, 0));     // on the red line
    EXPECT_EQ(pic.pixelColor(100, 195), QColor(200, 200, 200));  // inside the polygon
    EXPECT_EQ(pic.pixelColor(360, 60), QColor(0, 0, 255));       // the point (90, 40)
    EXPECT_EQ(pic.pixelColor(260, 210), QColor(255, 255, 255));  // inside the hollow ellipse

    image.Clear();
    EXPECT_TRUE(image.Primitives().empty());
    EXPECT_EQ(image.Picture().pixelColor(200, 150), QColor(255, 255, 255));
}

TEST_F(MathImageTest, AxesAndZeroLines) {
    image.SetWorld(-10, -50, 90, 50);
    image.SetAxesOn(true);
    image.DrawAxes("X", "Y", true, 0x000000, 0xFF0000);
    ASSERT_EQ(image.Primitives().size(), 1u);
    const TDrawPrimitive& axes = image.Primitives()[0];
    EXPECT_EQ(axes.Kind, TDrawKind::Axes);
    EXPECT_EQ(axes.World, (std::vector<QPointF>{{-10, -50}, {90, 50}}));
    EXPECT_EQ(axes.Text, "X\tY");
    const QImage& pic = image.Picture();
    const QRect plot = image.PlotArea();
    EXPECT_EQ(pic.pixelColor(plot.left(), plot.center().y() + 7), QColor(0, 0, 0));   // the y axis
    EXPECT_EQ(pic.pixelColor(image.WindowX(0), plot.top() + 20), QColor(255, 0, 0));  // x = 0
    EXPECT_EQ(pic.pixelColor(plot.left() + 20, image.WindowY(0)), QColor(255, 0, 0));  // y = 0
}

TEST_F(MathImageTest, SavesAReadablePictureAndRendersForPrinting) {
    image.SetPenColor(0x0000FF);
    image.DrawPoint(50, 25);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("slope.png");
    image.SaveToFile(png, "PNG");
    QImageReader reader(png);
    EXPECT_EQ(reader.format(), "png");
    const QImage back = reader.read();
    ASSERT_EQ(back.size(), QSize(401, 301));
    EXPECT_EQ(back.pixelColor(200, 150), QColor(0, 0, 255));
    // The bitmap's own format whatever the name says.
    const QString bmp = dir.filePath("slope.jpg");
    image.SaveToFile(bmp);
    EXPECT_EQ(QImageReader(bmp).format(), "bmp");
    EXPECT_THROW(image.SaveToFile(dir.filePath("no such folder/x.png"), "PNG"), EControlError);

    // Printing keeps the proportions: 401 x 301 into 802 x 1000 gives 802 x 602,
    // centred: rows 199 to 800.
    QImage page(802, 1000, QImage::Format_RGB32);
    page.fill(Qt::gray);
    {
        QPainter p(&page);
        image.Render(p, QRectF(0, 0, 802, 1000));
    }
    EXPECT_EQ(page.pixelColor(400, 190), QColor(Qt::gray));  // above the picture
    EXPECT_EQ(page.pixelColor(400, 208), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(400, 792), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(400, 810), QColor(Qt::gray));  // below it
}

TEST(MathImageWidget, BitmapFollowsTheControlSize) {
    TMathImage image;
    int resized = 0;
    image.OnResize = [&] { ++resized; };
    image.resize(300, 200);
    image.show();
    QApplication::processEvents();
    image.resize(500, 250);
    QApplication::processEvents();
    EXPECT_EQ(image.Picture().size(), QSize(500, 250));
    EXPECT_GE(resized, 1);
    // Locked, the control is not repainted; drawing still reaches the bitmap.
    image.SetWorld(0, 0, 10, 10);
    image.LockUpdate();
    image.SetPenColor(0xFF0000);
    image.DrawPoint(5, 5);
    EXPECT_TRUE(image.UpdateLocked());
    image.UnLockUpdate();
    EXPECT_FALSE(image.UpdateLocked());
    EXPECT_EQ(image.Picture().pixelColor(image.WindowX(5), image.WindowY(5)), QColor(255, 0, 0));
}

// The scoped lock unlocks however its scope ends, also inside an outer lock
// and when the drawing in between raises an error.
TEST(MathImageWidget, ScopedLockUnlocksOnEveryExit) {
    TMathImage image;
    {
        const TMathImageUpdateLock lock(image);
        EXPECT_TRUE(image.UpdateLocked());
    }
    EXPECT_FALSE(image.UpdateLocked());
    image.LockUpdate();
    try {
        const TMathImageUpdateLock lock(image);
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(image.UpdateLocked()) << "the outer lock is still held";
    image.UnLockUpdate();
    EXPECT_FALSE(image.UpdateLocked());
}

}  // namespace
