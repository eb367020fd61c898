#pragma once
// Drawing operations of the program on top of the world-coordinate drawing
// control: outlines of H, T and pipe sections, circles and rounded
// rectangles. All coordinates are world coordinates; each operation draws with
// the control's current pen and brush through its own DrawLine, DrawEllipse
// and DrawPolygon, so the control records exactly those primitives.
#include <cstdint>

class TMathImage;

namespace math_image {
// Which way a T section's web points from its flange.
enum class TOrientation { OUp, ODown, OLeft, ORight };
}  // namespace math_image

// H section with its flanges parallel to Y: the flanges (x1, y1)-(x1, y2) and
// (x2, y1)-(x2, y2), and the web (x1, ym)-(x2, ym), ym = (y1 + y2) / 2.
void DrawHPx(TMathImage& Image, double x1, double y1, double x2, double y2);

// H section with its flanges parallel to X: the flanges (x1, y1)-(x2, y1) and
// (x1, y2)-(x2, y2), and the web (xm, y1)-(xm, y2), xm = (x1 + x2) / 2.
void DrawHPy(TMathImage& Image, double x1, double y1, double x2, double y2);

// Filled outline of a T: a polygon of eight points starting at (xtop, yTop)
// on the outer face of the flange. The flange runs along +X for OUp and ODown
// and along +Y for OLeft and ORight; the web leaves the flange's middle
// towards +Y (OUp), -Y (ODown), -X (OLeft) or +X (ORight).
void DrawTSection(TMathImage& Image, double xtop, double yTop, double FlangeWidth, double FlangeThickness,
                  double WebLength, double WebThickness, math_image::TOrientation Orientation);

// The ellipse in the box (cx - R, cy - R)-(cx + R, cy + R).
void DrawCircle(TMathImage& Image, double cx, double cy, double R);

// A pipe: the outer ellipse in the box (x1, y1)-(x2, y2) with the current
// brush, then the inner ellipse in that box shrunk by t on every side with the
// brush colour clr (0xRRGGBB); the brush colour is restored afterwards.
void DrawPipe(TMathImage& Image, double x1, double y1, double x2, double y2, double t, std::uint32_t clr);

// A rectangle with rounded corners of radius R as one polygon: straight edges
// between the corner arcs, each arc of nine inner points at steps of pi/20.
void DrawMyRoundRect(TMathImage& Image, double x1, double y1, double x2, double y2, double R);
