/*
 * Draws the two wall sketches, a gravity wall and a cantilever wall, in a fixed space of drawing
 * units stretched to any box, and places the sketch's number edits over that drawing. The drawing
 * functions, the captions and TWallSketch::PlaceOf all scale by the box size over
 * SketchDrawingWidth and SketchDrawingHeight, so edits, captions and lines stay lined up at any
 * size. DrawWallSketch paints the background, then the soil, concrete, loads, dimensions and
 * angles, and the captions last so they lie on top. TWallSketch repaints through it and, on each
 * resize, moves its direct-child edits listed in SketchFields before running OnResize.
 * TWallNumberEdit and TWallInputColumn size themselves from their contents.
 */
#include "walls/ui/GravityWallPictures.h"

#include "platform/Guard.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Used for the degree, radian and arc-angle conversions below.
constexpr double kPi = 3.14159265358979323846;

// The drawing boxes of the two sketches.
constexpr double kGravityWidth = 5.8532, kGravityHeight = 4.2737;
// Size of each sketch in drawing units. Every coordinate in DrawGravity, DrawCantilever and the
// field tables is in these units, with y growing downward as on the screen.
constexpr double kCantileverWidth = 5.5555, kCantileverHeight = 4.2347;

// Colours of the sketches.
const QColor kConcrete(200, 200, 200);
const QColor kConcreteEdge(90, 90, 90);
const QColor kBackfill(238, 217, 160);
const QColor kFrontFill(230, 210, 170);
const QColor kExisting(201, 162, 122);
const QColor kDimension(20, 40, 140);
const QColor kLoad(200, 30, 30);
const QColor kSky(250, 252, 255);

// Maps drawing units into the pixels of the box; lines and texts are drawn
// in pixels, so the pen widths and fonts keep their size whatever the scale.
struct TSketchMap {
    // Sx and Sy are worked out separately, so the sketch stretches to the box's aspect. Example: a
    // 640 by 470 box for the gravity sketch gives Sx = 640 / 5.8532 ≈ 109.3 and Sy = 470 / 4.2737
    // ≈ 110.0 pixels per unit.
    QRectF Box;
    double Sx = 1.0, Sy = 1.0;
    TSketchMap(const QRectF& box, double w, double h) : Box(box), Sx(box.width() / w), Sy(box.height() / h) {}
    // With the box at the origin, the gravity toe (1.5, 3.35) maps to about (164.0, 368.4) pixels.
    QPointF operator()(double x, double y) const { return {Box.left() + x * Sx, Box.top() + y * Sy}; }
};

QPolygonF Polygon(const TSketchMap& m, std::initializer_list<QPointF> points) {
    QPolygonF p;
    for (const QPointF& q : points) p << m(q.x(), q.y());
    return p;
}

// The solid fill goes down first with no pen, then the same polygon is drawn again with a hatch
// brush 35% darker. Without the first pass, the gaps in the pattern would show the background.
void Region(QPainter& p, const TSketchMap& m, std::initializer_list<QPointF> points, const QColor& fill,
            Qt::BrushStyle hatch = Qt::NoBrush) {
    const QPolygonF poly = Polygon(m, points);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(poly);
    if (hatch != Qt::NoBrush) {
        p.setBrush(QBrush(fill.darker(135), hatch));
        p.drawPolygon(poly);
    }
}

// Draws an open polyline with no fill, for ground lines and the cut profile.
void Outline(QPainter& p, const TSketchMap& m, std::initializer_list<QPointF> points, const QColor& colour,
             double width = 1.5) {
    p.setPen(QPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(Polygon(m, points));
}

// An arrow head at `tip` pointing from `from`.
void ArrowHead(QPainter& p, QPointF from, QPointF tip, double size) {
    // a is the direction from `from` to `tip`. The two base corners lie `size` pixels back from
    // the tip at ±0.4 rad, so the head opens about 46° in all. The brush stays set to the pen
    // colour afterwards, so later filled shapes must set their own brush.
    const double a = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    const QPointF l(tip.x() - size * std::cos(a - 0.4), tip.y() - size * std::sin(a - 0.4));
    const QPointF r(tip.x() - size * std::cos(a + 0.4), tip.y() - size * std::sin(a + 0.4));
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({tip, l, r}));
}

// A dimension line between two points with arrow heads at both ends.
void Dimension(QPainter& p, const TSketchMap& m, double x1, double y1, double x2, double y2) {
    // Each end gets a head pointing away from the other end, so the line reads as a span between
    // the two points.
    const QPointF a = m(x1, y1), b = m(x2, y2);
    p.setPen(QPen(kDimension, 1.0));
    p.drawLine(a, b);
    ArrowHead(p, a, b, 6.0);
    ArrowHead(p, b, a, 6.0);
}

// A thin extension line (from a corner of the drawing to its dimension line).
void Extension(QPainter& p, const TSketchMap& m, double x1, double y1, double x2, double y2) {
    p.setPen(QPen(kDimension, 0.8, Qt::DashLine));
    p.drawLine(m(x1, y1), m(x2, y2));
}

// An arc for an angle at a corner, from the direction a0 to a1 (radians,
// counter-clockwise on the screen, 0 to the right).
void AngleArc(QPainter& p, const TSketchMap& m, double x, double y, double a0, double a1, double radiusPx) {
    // QPainter::drawArc takes angles in sixteenths of a degree, counter-clockwise from 3 o'clock,
    // hence the factor 180/π·16. For example, a0 = 0 and a1 = π/2 give start 0 and span 1440. The
    // radius is in pixels, so the arc keeps its size at any scale.
    const QPointF c = m(x, y);
    const QRectF r(c.x() - radiusPx, c.y() - radiusPx, 2 * radiusPx, 2 * radiusPx);
    p.setPen(QPen(kDimension, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, static_cast<int>(std::lround(a0 * 180.0 / kPi * 16.0)),
              static_cast<int>(std::lround((a1 - a0) * 180.0 / kPi * 16.0)));
}

// Downward arrows of a strip load between x1 and x2 standing on the surface y(x).
template <class F>
void StripLoad(QPainter& p, const TSketchMap& m, double x1, double x2, double top, F surface) {
    // Seven arrows are spaced evenly and include both ends (i/(n−1)). For the gravity strip from
    // 3.3 to 4.9 that is a step of 0.267 units. Each arrow stops 0.02 units above the sloping
    // surface so its head does not cover the ground line. A thicker line then joins the arrows'
    // tails.
    p.setPen(QPen(kLoad, 1.3));
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        const double x = x1 + (x2 - x1) * i / (n - 1);
        const QPointF a = m(x, top), b = m(x, surface(x) - 0.02);
        p.drawLine(a, b);
        ArrowHead(p, a, b, 6.0);
    }
    p.setPen(QPen(kLoad, 1.6));
    p.drawLine(m(x1, top), m(x2, top));
}

// The captions of the fields, each just left of its edit and centred on it.
void Captions(QPainter& p, const TSketchMap& m, TWallSketchKind kind) {
    // The captions follow the size of the picture.
    QFont f = p.font();
    f.setBold(true);
    // The pixel size is 13 at a box height of 450, scaled with the height and held to 10–20. At
    // height 300: 13·300/450 ≈ 8.7, rounded to 9, then raised to 10.
    f.setPixelSize(static_cast<int>(std::clamp(std::lround(13.0 * m.Box.height() / 450.0), 10L, 20L)));
    p.setFont(f);
    p.setPen(Qt::black);
    const QFontMetricsF fm(f);
    // An edit's height is taken as the font height plus 6 pixels. The baseline is set so the
    // caption sits centred on that height, beside the edit's top-left corner.
    const double editHeight = fm.height() + 6.0;
    for (const TSketchField& field : SketchFields(kind)) {
        const QPointF corner = m(field.L, field.T);
        const QString caption = QString::fromUtf8(field.Caption);
        const double w = fm.horizontalAdvance(caption);
        // The corner is rounded the same way PlaceOf rounds the edit's position, so the caption's
        // right end lands 3 pixels left of the edit.
        const QPointF at(std::round(corner.x()) - w - 3.0, std::round(corner.y()) + (editHeight + fm.ascent()) / 2.0 - 2.0);
        p.drawText(at, caption);
    }
}

// rearAt and frontAt interpolate the back and front faces linearly between the top (yTop) and the
// base (yb). For example, rearAt(1.25) = 2.8 + 0.2/2.3·0.15 ≈ 2.813. The backfill surface starts
// there and rises to the right at 12°, because y falls as x grows.
void DrawGravity(QPainter& p, const TSketchMap& m) {
    const double yb = 3.35, yTop = 1.05, yH2 = 1.25, yH0 = 2.95;
    const double toe = 1.5, frontTop = 2.35, rearTop = 2.8, heel = 2.95;
    auto rearAt = [&](double y) { return rearTop + (y - yTop) / (yb - yTop) * (heel - rearTop); };
    auto frontAt = [&](double y) { return toe + (yb - y) / (yb - yTop) * (frontTop - toe); };
    const double slope = std::tan(12.0 * kPi / 180.0);
    const double x2 = rearAt(yH2);
    auto surface = [&](double x) { return yH2 - (x - x2) * slope; };
    const double W = kGravityWidth, H = kGravityHeight;
    const double cutFoot = 3.55, cutTopX = 4.75, existingTop = 2.15;

    // Existing soil, backfill 2 in the cut, backfill 1 in front and the wall.
    Region(p, m, {{0, yb}, {cutFoot, yb}, {cutTopX, existingTop}, {W, existingTop}, {W, H}, {0, H}}, kExisting,
           Qt::BDiagPattern);
    // The order of the regions matters. The existing soil covers the whole lower area first, then
    // the backfill, the front fill and the wall are painted over it.
    Region(p, m, {{heel, yb}, {cutFoot, yb}, {cutTopX, existingTop}, {W, existingTop}, {W, surface(W)}, {x2, yH2}},
           kBackfill, Qt::Dense7Pattern);
    Region(p, m, {{0, yH0}, {frontAt(yH0), yH0}, {toe, yb}, {0, yb}}, kFrontFill, Qt::Dense7Pattern);
    const QPolygonF wall = Polygon(m, {{toe, yb}, {frontTop, yTop}, {rearTop, yTop}, {heel, yb}});
    p.setPen(QPen(kConcreteEdge, 2.0));
    p.setBrush(kConcrete);
    p.drawPolygon(wall);
    Outline(p, m, {{x2, yH2}, {W, surface(W)}}, QColor(120, 90, 40));
    Outline(p, m, {{0, yH0}, {frontAt(yH0), yH0}}, QColor(120, 90, 40));
    Outline(p, m, {{0, yb}, {toe, yb}}, QColor(120, 90, 40));
    Outline(p, m, {{heel, yb}, {cutFoot, yb}, {cutTopX, existingTop}, {W, existingTop}}, QColor(110, 70, 40));

    // The surcharge strip on the surface of backfill 2.
    const double q1 = 3.3, q2 = 4.9;
    // The load arrows start at the fixed height 0.45 and end on the sloping backfill surface, so
    // their lengths differ.
    StripLoad(p, m, q1, q2, 0.45, surface);

    // Dimensions.
    Extension(p, m, rearTop, yTop, rearTop, 0.22);
    Extension(p, m, q1, surface(q1), q1, 0.22);
    Extension(p, m, q2, surface(q2), q2, 0.22);
    Dimension(p, m, rearTop, 0.28, q1, 0.28);   // LX1
    Dimension(p, m, q1, 0.28, q2, 0.28);        // LX2
    Extension(p, m, frontTop, yTop, frontTop, 0.84);
    Dimension(p, m, frontTop, 0.9, rearTop, 0.9);  // T1
    Extension(p, m, frontTop, yTop, 1.2, yTop);
    Dimension(p, m, 1.25, yTop, 1.25, yb);      // H1
    Dimension(p, m, 0.3, yH0, 0.3, yb);         // H0
    Extension(p, m, x2, yH2, 3.12, yH2);
    Dimension(p, m, 3.07, yH2, 3.07, yb);       // H2
    Extension(p, m, toe, yb, toe, 3.66);
    Extension(p, m, heel, yb, heel, 3.66);
    Extension(p, m, cutFoot, yb, cutFoot, 3.66);
    Dimension(p, m, toe, 3.6, heel, 3.6);       // L1
    Dimension(p, m, heel, 3.6, cutFoot, 3.6);   // L2
    Dimension(p, m, 5.65, existingTop, 5.65, yb);  // H3
    // Angles: alpha at the heel inside the wall, beta on the surface, gamma at
    // the foot of the cut.
    AngleArc(p, m, heel, yb, std::atan2(1.0, 0.0) + 0.06, kPi, 22.0);
    // The end angle uses the slope in pixels (slope·Sy/Sx), so the arc matches the drawn surface
    // even when the box stretches x and y differently.
    AngleArc(p, m, 4.1, surface(4.1), 0.0, std::atan(slope * m.Sy / m.Sx), 40.0);
    Extension(p, m, 4.1, surface(4.1), 4.75, surface(4.1));
    // The same pixel correction holds for the cut face, from its foot at cutFoot up to the top of
    // the existing soil.
    AngleArc(p, m, cutFoot, yb, 0.0, std::atan2((yb - existingTop) * m.Sy, (cutTopX - cutFoot) * m.Sx), 30.0);
}

// The base slab runs from yBT down to yb, with a key below it reaching keyBottom. frontAt tapers
// the stem's front face from stemFront at the slab top to stemFrontTop at the stem top. The
// backfill polygon wraps over the heel and behind the stem.
void DrawCantilever(QPainter& p, const TSketchMap& m) {
    const double yb = 3.3, yBT = 3.0, yTop = 0.9, yH2 = 1.1, yH0 = 2.7;
    const double toe = 1.0, stemFront = 1.7, stemFrontTop = 1.85, stemBack = 2.1, heelEnd = 3.5;
    const double keyLeft = 2.3, keyRight = 2.55, keyBottom = 3.65;
    const double W = kCantileverWidth, H = kCantileverHeight;
    const double cutFoot = 4.4, cutTopX = 5.1, existingTop = 2.4;
    const double slope = std::tan(10.0 * kPi / 180.0);
    auto surface = [&](double x) { return yH2 - (x - stemBack) * slope; };
    auto frontAt = [&](double y) { return stemFront + (yBT - y) / (yBT - yTop) * (stemFrontTop - stemFront); };

    Region(p, m, {{0, yb}, {cutFoot, yb}, {cutTopX, existingTop}, {W, existingTop}, {W, H}, {0, H}}, kExisting,
           Qt::BDiagPattern);
    Region(p, m, {{stemBack, yBT}, {heelEnd, yBT}, {heelEnd, yb}, {cutFoot, yb}, {cutTopX, existingTop},
                  {W, existingTop}, {W, surface(W)}, {stemBack, yH2}},
           kBackfill, Qt::Dense7Pattern);
    Region(p, m, {{0, yH0}, {frontAt(yH0), yH0}, {stemFront, yBT}, {toe, yBT}, {toe, yb}, {0, yb}}, kFrontFill,
           Qt::Dense7Pattern);
    // Base slab with its key, and the stem.
    const QPolygonF concrete = Polygon(m, {{toe, yb}, {keyLeft, yb}, {keyLeft, keyBottom}, {keyRight, keyBottom},
                                           {keyRight, yb}, {heelEnd, yb}, {heelEnd, yBT}, {stemBack, yBT},
                                           {stemBack, yTop}, {stemFrontTop, yTop}, {stemFront, yBT}, {toe, yBT}});
    p.setPen(QPen(kConcreteEdge, 2.0));
    p.setBrush(kConcrete);
    p.drawPolygon(concrete);
    Outline(p, m, {{stemBack, yH2}, {W, surface(W)}}, QColor(120, 90, 40));
    Outline(p, m, {{0, yH0}, {frontAt(yH0), yH0}}, QColor(120, 90, 40));
    Outline(p, m, {{heelEnd, yb}, {cutFoot, yb}, {cutTopX, existingTop}, {W, existingTop}}, QColor(110, 70, 40));

    const double q1 = 2.7, q2 = 4.5;
    // As in the gravity sketch, the load arrows hang from height 0.45 down to the surface that
    // rises away from the stem back.
    StripLoad(p, m, q1, q2, 0.45, surface);

    // Dimensions above: surcharge and stem top.
    Extension(p, m, stemBack, yTop, stemBack, 0.22);
    Extension(p, m, q1, surface(q1), q1, 0.22);
    Extension(p, m, q2, surface(q2), q2, 0.22);
    Dimension(p, m, stemBack, 0.28, q1, 0.28);  // LX1
    Dimension(p, m, q1, 0.28, q2, 0.28);        // LX2
    Extension(p, m, stemFrontTop, yTop, stemFrontTop, 0.72);
    Dimension(p, m, stemFrontTop, 0.78, stemBack, 0.78);  // BT
    // Heights.
    Extension(p, m, stemFrontTop, yTop, 0.85, yTop);
    Dimension(p, m, 0.9, yTop, 0.9, yb);        // H1
    Dimension(p, m, 0.22, yH0, 0.22, yb);       // H0
    // H2 from the bottom of the base, beside the heel end.
    Extension(p, m, stemBack, yH2, 3.8, yH2);
    Extension(p, m, heelEnd, yb, 3.8, yb);
    Dimension(p, m, 3.75, yH2, 3.75, yb);       // H2
    Extension(p, m, heelEnd, yBT, 3.61, yBT);
    Dimension(p, m, 3.56, yBT, 3.56, yb);       // HT
    Dimension(p, m, 5.45, existingTop, 5.45, yb);  // H3
    // Lengths along the base.
    Dimension(p, m, toe, 2.55, stemFront, 2.55);      // L1
    Dimension(p, m, stemBack, 2.8, heelEnd, 2.8);     // L2
    Extension(p, m, toe, yb, toe, 4.2);
    Extension(p, m, heelEnd, yb, heelEnd, 4.2);
    Extension(p, m, cutFoot, yb, cutFoot, 3.56);
    Extension(p, m, keyLeft, keyBottom, keyLeft, 3.8);
    Extension(p, m, keyRight, keyBottom, keyRight, 3.8);
    Dimension(p, m, toe, 3.5, keyLeft, 3.5);          // LK
    Dimension(p, m, keyLeft, 3.75, keyRight, 3.75);   // BK
    Dimension(p, m, keyRight + 0.07, yb, keyRight + 0.07, keyBottom);  // HK
    Dimension(p, m, heelEnd, 3.5, cutFoot, 3.5);      // BO
    Dimension(p, m, toe, 4.15, heelEnd, 4.15);        // BB
    // Angles: beta on the surface, gamma at the foot of the cut.
    AngleArc(p, m, 3.8, surface(3.8), 0.0, std::atan(slope * m.Sy / m.Sx), 40.0);
    // This is the horizontal reference line for the beta arc drawn just above it, reaching 0.65
    // units to the right of the arc's centre.
    Extension(p, m, 3.8, surface(3.8), 4.45, surface(3.8));
    AngleArc(p, m, cutFoot, yb, 0.0, std::atan2((yb - existingTop) * m.Sy, (cutTopX - cutFoot) * m.Sx), 30.0);
}

}  // namespace

// Both tables are built on the first call and returned by reference for the life of the program.
// Any kind other than Gravity gets the cantilever table.
const std::vector<TSketchField>& SketchFields(TWallSketchKind Kind) {
    // Top and left of each edit in drawing units, in the order of the
    // sub-page's inputs (from the surcharge over the wall down to its base).
    static const std::vector<TSketchField> gravity = {
        {"EdtGravityOffsetLX1", "LX1", 0.03, 2.95}, {"EdtGravityLengthLX2", "LX2", 0.03, 3.9},
        {"EdtGravityPressureQ", "q", 0.32, 5.05},    {"EdtBackfill2Beta", "\u03B2", 1.0, 4.85},
        {"EdtCutoffGamma", "\u03B3", 3.0, 4.2},     {"EdtConcrT1", "T1", 0.52, 2.1},
        {"EdtConcrH1", "H1", 2.0, 0.65},            {"EdtBackfill2H2", "H2", 1.8, 3.4},
        {"EdtSoilHeightH3", "H3", 2.6, 5.1},       {"EdtBackfill1H0", "H0", 2.62, 0.45},
        {"EdtConcrAlpha", "\u03B1", 2.6, 3.2},      {"EdtConcrL1", "L1", 3.7, 2.0},
        {"EdtBackfill2L2", "L2", 3.7, 3.35},
    };
    static const std::vector<TSketchField> cantilever = {
        {"EdtCWLX1", "LX1", 0.03, 2.25}, {"EdtCWLX2", "LX2", 0.03, 3.45}, {"EdtCWq", "q", 0.32, 4.85},
        {"EDTCWBeta", "\u03B2", 1.0, 4.6}, {"EDTCWGamma", "\u03B3", 3.2, 4.8}, {"EDTCWBT", "BT", 0.45, 1.45},
        {"EDTCWH1", "H1", 1.7, 0.35},     {"EDTCWH2", "H2", 1.6, 2.65},     {"EDTCWH3", "H3", 2.7, 4.85},
        {"EDTCWH0", "H0", 2.45, 0.35},    {"EDTCWHT", "HT", 2.95, 3.85},    {"EDTCWHK", "HK", 3.38, 2.95},
        {"EDTCWL1", "L1", 2.12, 1.0},     {"EDTCWL2", "L2", 2.5, 2.6},      {"EDTCWLK", "LK", 3.4, 1.4},
        {"EDTCWBK", "BK", 3.82, 2.35},    {"EDTCWBB", "BB", 3.9, 1.3},      {"EDTCWBO", "BO", 3.55, 3.8},
    };
    return Kind == TWallSketchKind::Gravity ? gravity : cantilever;
}

double SketchDrawingWidth(TWallSketchKind Kind) {
    return Kind == TWallSketchKind::Gravity ? kGravityWidth : kCantileverWidth;
}

double SketchDrawingHeight(TWallSketchKind Kind) {
    return Kind == TWallSketchKind::Gravity ? kGravityHeight : kCantileverHeight;
}

// save() and restore() keep the antialiasing, pen, brush and font set here from reaching the
// caller's painter.
void DrawWallSketch(QPainter& Painter, TWallSketchKind Kind, const QRectF& Box) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.fillRect(Box, kSky);
    const TSketchMap m(Box, SketchDrawingWidth(Kind), SketchDrawingHeight(Kind));
    if (Kind == TWallSketchKind::Gravity)
        DrawGravity(Painter, m);
    else
        DrawCantilever(Painter, m);
    Captions(Painter, m, Kind);
    Painter.restore();
}

// Background auto-fill is off because paintEvent fills the whole rect with kSky itself.
TWallSketch::TWallSketch(TWallSketchKind Kind, QWidget* parent) : QWidget(parent), Kind_(Kind) {
    setAutoFillBackground(false);
}

// This uses the same scale TSketchMap applies to rect(). Example: on a 640-pixel-wide gravity
// sketch, L = 2.95 gives x = 640·2.95/5.8532 ≈ 322.6, which rounds to 323.
QPoint TWallSketch::PlaceOf(double T, double L) const {
    return {static_cast<int>(std::lround(width() * L / SketchDrawingWidth(Kind_))),
            static_cast<int>(std::lround(height() * T / SketchDrawingHeight(Kind_)))};
}

// Only direct children whose object name matches a table entry are moved; names with no child are
// skipped. Each edit takes its sizeHint and is raised so it stays above its siblings.
void TWallSketch::PlaceFields() {
    for (const TSketchField& field : SketchFields(Kind_)) {
        auto* control = findChild<QWidget*>(QString::fromLatin1(field.Control), Qt::FindDirectChildrenOnly);
        if (!control) continue;
        control->resize(control->sizeHint());
        control->move(PlaceOf(field.T, field.L));
        control->raise();
    }
}

QSize TWallSketch::sizeHint() const { return {640, 470}; }

QSize TWallSketch::minimumSizeHint() const { return {440, 300}; }

void TWallSketch::paintEvent(QPaintEvent*) {
    platform::Guard([this] {
        QPainter p(this);
        DrawWallSketch(p, Kind_, QRectF(rect()));
    });
}

// The base handler runs first. The edits are then placed against the new size, and OnResize is
// called only if it is set.
void TWallSketch::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    platform::Guard([this] {
        PlaceFields();
        if (OnResize) OnResize();
    });
}

// The Fixed size policy makes layouts keep the width from sizeHint instead of stretching the edit.
TWallNumberEdit::TWallNumberEdit(int Digits, const QString& Text, QWidget* parent)
    : QLineEdit(Text, parent), Digits_(Digits) {
    setAlignment(Qt::AlignRight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TWallNumberEdit::sizeHint() const {
    const QFontMetrics fm(font());
    const int height = QLineEdit::sizeHint().height();
    // The width is Digits zeros plus one decimal point plus 12 pixels of margin; the height is the
    // usual line-edit height. For example, Digits = 5 gives the width of "00000" plus ".", plus
    // 12.
    return {fm.horizontalAdvance(QString(Digits_, QLatin1Char('0'))) + fm.horizontalAdvance(QLatin1Char('.')) + 12,
            height};
}

// The horizontal scroll bar is always off, and the Maximum policy stops the column from growing
// past its sizeHint width. So the width must come from ContentsWidth.
TWallInputColumn::TWallInputColumn(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

// The result adds room for the vertical scroll bar plus 4 pixels, so the contents are not covered
// when the bar shows. Without a contents widget it is 0.
int TWallInputColumn::ContentsWidth(bool Minimum) const {
    const QWidget* w = widget();
    if (!w) return 0;
    const int contents = Minimum ? w->minimumSizeHint().width() : w->sizeHint().width();
    return contents + verticalScrollBar()->sizeHint().width() + 4;
}

QSize TWallInputColumn::sizeHint() const { return {ContentsWidth(false), QScrollArea::sizeHint().height()}; }

// The minimum height of 100 allows the column to shrink far, with the vertical scroll bar taking
// over.
QSize TWallInputColumn::minimumSizeHint() const { return {ContentsWidth(true), 100}; }

bool TWallInputColumn::eventFilter(QObject* watched, QEvent* e) {
    // The contents asked for another layout (their fonts changed): the column
    // takes their new width.
    if (watched == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
    // The event is still handed on after updateGeometry, which makes the enclosing layout ask for
    // the new size hints.
    return QScrollArea::eventFilter(watched, e);
}
