// The three-dimensional view of the drawing control: single and continuous
// turns and zooms with their events, the end of the steps, and the drawing
// of projected faces and lines in device pixels.
#include "platform/MathImage.h"

#include "platform/ControlErrors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

class MathImageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        image.resize(201, 101);
        image.SetWorld(0, 0, 200, 100);
        image.Clear();
        image.OnRotating = [this] { ++rotations; };
        image.OnZooming = [this] { ++zooms; };
        previous = platform::SetControlErrorHandler([this](const QString& m) { errors << m; });
    }
    void TearDown() override { platform::SetControlErrorHandler(previous); }

    // Lets the event loop run for about ms milliseconds.
    static void Wait(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Lets the event loop run until the condition holds, at most 5 s (a busy machine delays timers).
    template <class F>
    static bool WaitUntil(F condition) {
        QElapsedTimer t;
        t.start();
        while (!condition() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
        return condition();
    }

    TMathImage image;
    int rotations = 0;
    int zooms = 0;
    QStringList errors;
    platform::ControlErrorHandler previous;
};

TEST_F(MathImageViewTest, SingleStepsTurnAndZoomAndRaiseTheirEvents) {
    // The view starts in plan: Yrotation 0, Zrotation -90, zoom 1.
    EXPECT_DOUBLE_EQ(image.D3Yrotation(), 0.0);
    EXPECT_DOUBLE_EQ(image.D3Zrotation(), -90.0);
    EXPECT_DOUBLE_EQ(image.D3Zoom(), 1.0);
    struct Case {
        void (TMathImage::*Turn)(double);
        double Y, Z;
    };
    // From (0, -90), steps of 1.5 degrees.
    const Case cases[] = {
        {&TMathImage::D3RotateLeft, 0.0, -91.5},
        {&TMathImage::D3RotateRight, 0.0, -88.5},
        {&TMathImage::D3RotateUp, 1.5, -90.0},
        {&TMathImage::D3RotateDown, -1.5, -90.0},
    };
    for (const Case& c : cases) {
        image.SetD3Yrotation(0.0);
        image.SetD3Zrotation(-90.0);
        const int before = rotations;
        (image.*c.Turn)(1.5);
        EXPECT_DOUBLE_EQ(image.D3Yrotation(), c.Y);
        EXPECT_DOUBLE_EQ(image.D3Zrotation(), c.Z);
        EXPECT_EQ(rotations, before + 1);
    }
    // Setting the angles from code raises nothing.
    image.SetD3Zrotation(45.0);
    EXPECT_EQ(rotations, 4);

    // In: 1 x 1.03; out again: back to 1; the step -1 would divide by zero.
    image.D3ZoomIn(0.03);
    EXPECT_DOUBLE_EQ(image.D3Zoom(), 1.03);
    image.D3ZoomOut(0.03);
    EXPECT_NEAR(image.D3Zoom(), 1.0, 1e-15);
    EXPECT_EQ(zooms, 2);
    EXPECT_THROW(image.D3ZoomOut(-1.0), EControlError);
    EXPECT_THROW(image.SetD3Zoom(0.0), EControlError);
    EXPECT_EQ(zooms, 2);
}

TEST_F(MathImageViewTest, ContinuousTurnRunsUntilStopped) {
    image.show();
    image.D3StartRotatingLeft(1.5);
    // The first step at once.
    EXPECT_EQ(rotations, 1);
    EXPECT_DOUBLE_EQ(image.D3Zrotation(), -91.5);
    EXPECT_TRUE(image.D3Rotating());
    ASSERT_TRUE(WaitUntil([&] { return rotations >= 3; }));
    // Every step is one more 1.5 degrees.
    EXPECT_DOUBLE_EQ(image.D3Zrotation(), -90.0 - 1.5 * rotations);
    image.D3StopRotating();
    const int stopped = rotations;
    Wait(5 * TMathImage::D3StepInterval);
    EXPECT_EQ(rotations, stopped);
    EXPECT_FALSE(image.D3Rotating());

    // A zoom runs beside a turn; hiding the control ends both.
    image.D3StartZoomingIn(0.015);
    image.D3StartRotatingUp(1.5);
    EXPECT_TRUE(image.D3Zooming());
    EXPECT_DOUBLE_EQ(image.D3Zoom(), 1.015);
    image.hide();
    EXPECT_FALSE(image.D3Zooming());
    EXPECT_FALSE(image.D3Rotating());
}

TEST_F(MathImageViewTest, AFailingStepEndsTheStepsAndIsReported) {
    image.show();
    int calls = 0;
    image.OnZooming = [&] {
        if (++calls == 2) throw std::runtime_error("THE PICTURE FAILED");
    };
    image.D3StartZoomingOut(0.015);
    ASSERT_TRUE(WaitUntil([&] { return calls >= 2; }));
    Wait(3 * TMathImage::D3StepInterval);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(image.D3Zooming());
    EXPECT_EQ(errors, QStringList{QStringLiteral("THE PICTURE FAILED")});
    // The first step's error goes to the caller and nothing repeats.
    calls = 1;
    EXPECT_THROW(image.D3StartZoomingOut(0.015), std::runtime_error);
    EXPECT_FALSE(image.D3Zooming());

    // A handler that stops the steps from inside a step.
    image.OnRotating = [&] { image.D3StopRotating(); };
    image.D3StartRotatingRight(1.5);
    EXPECT_FALSE(image.D3Rotating());
}

TEST_F(MathImageViewTest, PixelFacesAndLinesAreDrawnAndRecorded) {
    image.SetPenColor(0x000000);
    image.SetBrushColor(0x282828);
    image.DrawPixelPolygon({{20.4, 10.6}, {80.0, 10.0}, {80.0, 60.0}, {20.0, 60.0}});
    image.SetPenColor(0x64230A);
    image.SetPenWidth(3);
    image.DrawPixelLine({100.0, 50.0}, {180.0, 50.0});
    ASSERT_EQ(image.Primitives().size(), 2u);
    const TDrawPrimitive& face = image.Primitives()[0];
    EXPECT_EQ(face.Kind, TDrawKind::Polygon);
    EXPECT_TRUE(face.Filled);
    EXPECT_EQ(face.BrushColor, 0x282828u);
    ASSERT_EQ(face.Pixels.size(), 4u);
    EXPECT_EQ(face.Pixels[0], QPoint(20, 11));
    // The world points of the pixels: world 0..200 over pixels 0..200, y 100..0 over 0..100.
    EXPECT_DOUBLE_EQ(face.World[2].x(), 80.0);
    EXPECT_DOUBLE_EQ(face.World[2].y(), 40.0);
    const TDrawPrimitive& bar = image.Primitives()[1];
    EXPECT_EQ(bar.Kind, TDrawKind::Line);
    EXPECT_EQ(bar.PenWidth, 3);
    EXPECT_EQ(bar.Pixels[1], QPoint(180, 50));
    // The face's inside is the brush, the line's middle the pen.
    EXPECT_EQ(image.Picture().pixelColor(50, 35), QColor(40, 40, 40));
    EXPECT_EQ(image.Picture().pixelColor(140, 50), QColor(100, 35, 10));
    EXPECT_THROW(image.DrawPixelLine({0.0, std::nan("")}, {1.0, 1.0}), EControlError);
}

}  // namespace
