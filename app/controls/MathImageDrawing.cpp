// Section outlines, circles and rounded rectangles in world coordinates.
#include "app/controls/MathImageDrawing.h"

#include "platform/MathImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void DrawHPx(TMathImage& Image, double x1, double y1, double x2, double y2) {
    const double ym = (y1 + y2) / 2;
    Image.DrawLine(x1, y1, x1, y2);
    Image.DrawLine(x2, y1, x2, y2);
    Image.DrawLine(x1, ym, x2, ym);
}

void DrawHPy(TMathImage& Image, double x1, double y1, double x2, double y2) {
    const double xm = (x1 + x2) / 2;
    Image.DrawLine(x1, y1, x2, y1);
    Image.DrawLine(x1, y2, x2, y2);
    Image.DrawLine(xm, y1, xm, y2);
}

void DrawTSection(TMathImage& Image, double xtop, double yTop, double FlangeWidth, double FlangeThickness,
                  double WebLength, double WebThickness, math_image::TOrientation Orientation) {
    using math_image::TOrientation;
    // Unit steps along the flange and across it towards the web.
    double alongX = 0, alongY = 0, acrossX = 0, acrossY = 0;
    switch (Orientation) {
        case TOrientation::OUp: alongX = 1; acrossY = 1; break;
        case TOrientation::ODown: alongX = 1; acrossY = -1; break;
        case TOrientation::OLeft: alongY = 1; acrossX = -1; break;
        case TOrientation::ORight: alongY = 1; acrossX = 1; break;
    }
    const double a = (FlangeWidth - WebThickness) / 2;
    TFloatPointList points;
    points.reserve(8);
    double x = xtop, y = yTop;
    auto add = [&](double along, double across) {
        x += alongX * along + acrossX * across;
        y += alongY * along + acrossY * across;
        points.emplace_back(x, y);
    };
    points.emplace_back(x, y);      // P1
    add(FlangeWidth, 0);            // P2
    add(0, FlangeThickness);        // P3
    add(-a, 0);                     // P4
    add(0, WebLength);              // P5
    add(-WebThickness, 0);          // P6
    add(0, -WebLength);             // P7
    add(-a, 0);                     // P8
    Image.DrawPolygon(points);
}

void DrawCircle(TMathImage& Image, double cx, double cy, double R) {
    Image.DrawEllipse(cx - R, cy - R, cx + R, cy + R);
}

void DrawPipe(TMathImage& Image, double x1, double y1, double x2, double y2, double t, std::uint32_t clr) {
    Image.DrawEllipse(x1, y1, x2, y2);
    // Shrink towards the middle whichever way round the corners were given.
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double bottom = std::min(y1, y2), top = std::max(y1, y2);
    const std::uint32_t saved = Image.BrushColor();
    Image.SetBrushColor(clr);
    Image.DrawEllipse(left + t, bottom + t, right - t, top - t);
    Image.SetBrushColor(saved);
}

void DrawMyRoundRect(TMathImage& Image, double x1, double y1, double x2, double y2, double R) {
    constexpr double pi = std::numbers::pi;
    TFloatPointList points;
    points.reserve(44);
    auto arc = [&](double cx, double cy, double start) {
        for (int k = 1; k <= 9; ++k) {
            const double angle = start + k * pi / 20;
            points.emplace_back(cx + R * std::cos(angle), cy + R * std::sin(angle));
        }
    };
    points.emplace_back(x1 + R, y1);
    points.emplace_back(x2 - R, y1);
    arc(x2 - R, y1 + R, 3 * pi / 2);
    points.emplace_back(x2, y1 + R);
    points.emplace_back(x2, y2 - R);
    arc(x2 - R, y2 - R, 0);
    points.emplace_back(x2 - R, y2);
    points.emplace_back(x1 + R, y2);
    arc(x1 + R, y2 - R, pi / 2);
    points.emplace_back(x1, y2 - R);
    points.emplace_back(x1, y1 + R);
    arc(x1 + R, y1 + R, pi);
    Image.DrawPolygon(points);
}
