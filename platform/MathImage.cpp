// Drawing control in world coordinates over a bitmap of its own.
#include "platform/MathImage.h"

#include "platform/ControlErrors.h"

#include <QFontMetrics>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QSaveFile>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using platform::GuardControlEvent;

namespace {

// Takes 0xRRGGBB and ignores the top byte, so 0x12FF0000 and 0xFF0000 give the same red.
QColor Rgb(std::uint32_t rgb) {
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

void RequireFinite(double v) {
    if (!std::isfinite(v)) throw EControlError("A DRAWING COORDINATE IS NOT A FINITE NUMBER");
}

// Pixel positions far outside the bitmap are held at a distance that the
// raster stage still handles (they are clipped away in any case).
int ToInt(double v) { return int(std::lround(std::clamp(v, -1.0e6, 1.0e6))); }

// A tick spacing of 1, 2 or 5 times a power of ten giving about five intervals.
double NiceStep(double range) {
    // A zero, negative or NaN range gets spacing 1, so the tick loops in DrawAxes always advance.
    if (!(range > 0)) return 1;
    // Example: range 37 gives raw 7.4, magnitude 1, f 7.4, so the step is 5; range 0.8 gives raw
    // 0.16, magnitude 0.1, f 1.6, so the step is 0.2.
    const double raw = range / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    const double nice = f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10;
    return nice * magnitude;
}

QString TickLabel(double v, double step) {
    // A tick left a rounding error away from zero is printed as zero rather than as a signed zero
    // such as "-0.00".
    if (std::abs(v) < step * 1e-9) v = 0;
    // Decimals follow the step: 0.2 gives 1, 0.05 gives 2, and 10 or more gives 0 after the clamp.
    // The 1e-9 nudge stops a log10 that comes out just under an integer, as for 0.01, from adding
    // an extra decimal.
    const int decimals = std::clamp(int(-std::floor(std::log10(step) + 1e-9)), 0, 10);
    return QString::number(v, 'f', decimals);
}

}  // namespace

// Paint events fill the whole widget, so Qt need not erase it first; mouse tracking delivers moves
// with no button held; the bitmap is never smaller than 1×1.
TMathImage::TMathImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    font_ = font();
    bitmap_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bitmap_.fill(Rgb(background_));
    d3RotationTimer_ = new QTimer(this);
    d3ZoomTimer_ = new QTimer(this);
    // Both timers tick at the same interval; each timeout runs whatever step function is stored
    // for it at that moment, so D3Start and the stop methods change the step without reconnecting.
    for (QTimer* t : {d3RotationTimer_, d3ZoomTimer_}) t->setInterval(D3StepInterval);
    connect(d3RotationTimer_, &QTimer::timeout, this, [this] { D3TimerStep(d3RotationTimer_, d3RotationStep_); });
    connect(d3ZoomTimer_, &QTimer::timeout, this, [this] { D3TimerStep(d3ZoomTimer_, d3ZoomStep_); });
}

TMathImage::~TMathImage() = default;

// ------------------------------------------------------------------------------------
// world window and mapping

void TMathImage::SetWorld(double x1, double y1, double x2, double y2) {
    for (double v : {x1, y1, x2, y2}) RequireFinite(v);
    // Strict order is required because the mappings below divide by x2 - x1 and y2 - y1.
    if (!(x1 < x2) || !(y1 < y2)) throw EControlError("THE DRAWING WINDOW NEEDS X1 < X2 AND Y1 < Y2");
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

void TMathImage::SetAxesOn(bool on) { axesOn_ = on; }

QRect TMathImage::PlotArea() const {
    const QSize client = size().expandedTo(QSize(1, 1));
    QRect r(0, 0, client.width(), client.height());
    // With axes on, the margins leave room for tick labels and axis titles around the plot; a
    // widget smaller than the margins still yields a 1×1 area.
    if (axesOn_) r.adjust(AxesMarginLeft, AxesMarginTop, -AxesMarginRight, -AxesMarginBottom);
    if (r.width() < 1) r.setWidth(1);
    if (r.height() < 1) r.setHeight(1);
    return r;
}

int TMathImage::WindowX(double x) const {
    RequireFinite(x);
    const QRect p = PlotArea();
    // x1 maps to the left pixel and x2 to left + width - 1. Example: width 101, world 0..10, x 5
    // gives left + 50.
    return p.left() + ToInt((x - x1_) * (p.width() - 1) / (x2_ - x1_));
}

int TMathImage::WindowY(double y) const {
    RequireFinite(y);
    const QRect p = PlotArea();
    // The y axis is flipped: y2 maps to the top row and y1 to the bottom row.
    return p.top() + ToInt((y2_ - y) * (p.height() - 1) / (y2_ - y1_));
}

double TMathImage::WorldX(int px) const {
    const QRect p = PlotArea();
    // With one pixel column there is no span to divide by, so the left edge of the world is
    // returned.
    if (p.width() <= 1) return x1_;
    return x1_ + double(px - p.left()) * (x2_ - x1_) / (p.width() - 1);
}

double TMathImage::WorldY(int py) const {
    const QRect p = PlotArea();
    if (p.height() <= 1) return y2_;
    return y2_ - double(py - p.top()) * (y2_ - y1_) / (p.height() - 1);
}

QPoint TMathImage::ToPixel(double x, double y) const { return QPoint(WindowX(x), WindowY(y)); }

std::vector<QPoint> TMathImage::ToPixels(const TFloatPointList& points) const {
    std::vector<QPoint> pixels;
    pixels.reserve(points.size());
    for (const QPointF& pt : points) pixels.push_back(ToPixel(pt.x(), pt.y()));
    return pixels;
}

// Sizes below one point are raised to one.
void TMathImage::SetFontSize(int points) { font_.setPointSize(std::max(1, points)); }

// ------------------------------------------------------------------------------------
// raster stage

void TMathImage::BeginPaint(QPainter& p, bool clipToPlot) const {
    // Antialiasing is off so world drawings cover whole pixels. Clipping to the plot keeps them
    // off the axis margins, and the pixel-coordinate drawings pass false to draw anywhere.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (clipToPlot) p.setClipRect(PlotArea());
    p.setPen(CurrentPen());
    p.setBrush(CurrentBrush());
}

QPen TMathImage::CurrentPen() const {
    QPen pen(Rgb(penColor_));
    pen.setWidth(penWidth_);
    pen.setStyle(penStyle_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QBrush TMathImage::CurrentBrush() const {
    // With no brush style the brush colour is ignored.
    if (brushStyle_ == Qt::NoBrush) return Qt::NoBrush;
    return QBrush(Rgb(brushColor_), brushStyle_);
}

void TMathImage::RasterText(QPainter& p, QPoint topLeft, const QString& text) const {
    p.save();
    p.setFont(font_);
    p.setPen(Rgb(fontColor_));
    p.translate(topLeft);
    // The orientation is in tenths of a degree, counter-clockwise; rotate turns clockwise on a
    // y-down device, hence the minus sign. Example: 900 turns the text to read upward.
    if (fontOrientation_ != 0) p.rotate(-fontOrientation_ / 10.0);
    // The position is the top left of the text, so the baseline goes one ascent below it; metrics
    // are taken on the bitmap so they match its resolution.
    p.drawText(QPoint(0, QFontMetrics(font_, &bitmap_).ascent()), text);
    p.restore();
}

TDrawPrimitive& TMathImage::Record(TDrawKind kind, const TFloatPointList& world, const std::vector<QPoint>& pixels) {
    TDrawPrimitive prim;
    prim.Kind = kind;
    prim.World = world;
    prim.Pixels = pixels;
    prim.PenColor = penColor_;
    prim.PenWidth = penWidth_;
    prim.PenStyle = penStyle_;
    prim.BrushColor = brushColor_;
    // Only closed shapes count as filled, so a line drawn while a brush is set is not recorded as
    // filled.
    prim.Filled = brushStyle_ != Qt::NoBrush &&
                  (kind == TDrawKind::Polygon || kind == TDrawKind::Ellipse || kind == TDrawKind::Rectangle);
    primitives_.push_back(std::move(prim));
    return primitives_.back();
}

// Every draw and measurement calls this first, so the bitmap tracks the widget's size lazily.
// Growing keeps the old drawing at the top left over fresh background; shrinking crops it.
void TMathImage::SyncBitmap() const {
    const QSize client = size().expandedTo(QSize(1, 1));
    if (bitmap_.size() == client) return;
    QImage next(client, QImage::Format_RGB32);
    next.fill(Rgb(background_));
    {
        QPainter p(&next);
        p.drawImage(QPoint(0, 0), bitmap_);
    }
    bitmap_ = std::move(next);
}

const QImage& TMathImage::Picture() const {
    SyncBitmap();
    return bitmap_;
}

void TMathImage::Changed() {
    // While LockUpdate is in force nothing repaints; UnLockUpdate repaints once when the last lock
    // goes.
    if (lockCount_ == 0) update();
}

// ------------------------------------------------------------------------------------
// drawing

void TMathImage::Clear() {
    SyncBitmap();
    bitmap_.fill(Rgb(background_));
    primitives_.clear();
    // The pen goes back to the lower-left corner of the world window.
    penPos_ = QPointF(x1_, y1_);
    Changed();
}

void TMathImage::MoveToPoint(double x, double y) {
    RequireFinite(x);
    RequireFinite(y);
    penPos_ = QPointF(x, y);
}

void TMathImage::DrawLineTo(double x, double y) {
    // Copied first because DrawLine moves the pen.
    const QPointF from = penPos_;
    DrawLine(from.x(), from.y(), x, y);
}

void TMathImage::DrawLine(double x1, double y1, double x2, double y2) {
    const TFloatPointList world{{x1, y1}, {x2, y2}};
    // Pixels are computed before painting, so a non-finite coordinate throws before anything is
    // drawn or recorded.
    const std::vector<QPoint> px = ToPixels(world);
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        BeginPaint(p, true);
        p.drawLine(px[0], px[1]);
    }
    Record(TDrawKind::Line, world, px);
    // The pen ends at the line's end, so DrawLineTo calls chain into a path.
    penPos_ = QPointF(x2, y2);
    Changed();
}

void TMathImage::DrawPolyline(const TFloatPointList& points) {
    // An empty list draws nothing and leaves the pen where it was.
    if (points.empty()) return;
    const std::vector<QPoint> px = ToPixels(points);
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        BeginPaint(p, true);
        p.drawPolyline(px.data(), int(px.size()));
    }
    Record(TDrawKind::Polyline, points, px);
    penPos_ = points.back();
    Changed();
}

void TMathImage::DrawPolygon(const TFloatPointList& points) {
    if (points.empty()) return;
    const std::vector<QPoint> px = ToPixels(points);
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        BeginPaint(p, true);
        p.drawPolygon(px.data(), int(px.size()));
    }
    // Unlike a polyline, a polygon leaves the pen where it was.
    Record(TDrawKind::Polygon, points, px);
    Changed();
}

void TMathImage::DrawEllipse(double x1, double y1, double x2, double y2) {
    const TFloatPointList world{{x1, y1}, {x2, y2}};
    const std::vector<QPoint> px = ToPixels(world);
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        BeginPaint(p, true);
        // The two points are opposite corners of the bounding box, in any order: normalizing makes
        // the box's width and height positive.
        p.drawEllipse(QRectF(QPointF(px[0]), QPointF(px[1])).normalized());
    }
    Record(TDrawKind::Ellipse, world, px);
    Changed();
}

void TMathImage::DrawRectangle(double x1, double y1, double x2, double y2) {
    const TFloatPointList world{{x1, y1}, {x2, y2}};
    const std::vector<QPoint> px = ToPixels(world);
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        BeginPaint(p, true);
        p.drawRect(QRectF(QPointF(px[0]), QPointF(px[1])).normalized());
    }
    Record(TDrawKind::Rectangle, world, px);
    Changed();
}

void TMathImage::DrawPoint(double x, double y) {
    const QPoint px = ToPixel(x, y);
    SyncBitmap();
    // One pixel in the pen colour whatever the pen width; a point outside the plot is not painted
    // but is still recorded.
    if (PlotArea().contains(px)) bitmap_.setPixelColor(px, Rgb(penColor_));
    Record(TDrawKind::Point, {{x, y}}, {px});
    Changed();
}

void TMathImage::DrawText(double x, double y, const QString& text) {
    const QPoint px = ToPixel(x, y);
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        BeginPaint(p, true);
        // The world position is the top left of the text, and the text is clipped to the plot.
        RasterText(p, px, text);
    }
    Record(TDrawKind::Text, {{x, y}}, {px}).Text = text;
    Changed();
}

void TMathImage::TextOut(int px, int py, const QString& text) {
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        // Pixel coordinates and no clipping, so text can go into the margins; the record gets the
        // world position of that pixel.
        BeginPaint(p, false);
        RasterText(p, QPoint(px, py), text);
    }
    Record(TDrawKind::Text, {{WorldX(px), WorldY(py)}}, {QPoint(px, py)}).Text = text;
    Changed();
}

int TMathImage::TextWidth(const QString& text) const {
    SyncBitmap();
    return QFontMetrics(font_, &bitmap_).horizontalAdvance(text);
}

int TMathImage::TextHeight(const QString& text) const {
    SyncBitmap();
    // Empty text gives the font's line height; other text gives the height of its own bounding
    // box.
    return text.isEmpty() ? QFontMetrics(font_, &bitmap_).height()
                          : QFontMetrics(font_, &bitmap_).boundingRect(text).height();
}

void TMathImage::DrawAxes(const QString& xLabel, const QString& yLabel, bool zeroLines, std::uint32_t axesColor,
                          std::uint32_t zeroLinesColor) {
    const QRect plot = PlotArea();
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        p.setRenderHint(QPainter::Antialiasing, false);
        // The axis font follows the drawing font but stays between 6 and 10 points; a font with no
        // point size (pixel-sized) gets 8.
        p.setFont(QFont(font_.family(), std::max(6, font_.pointSize() > 0 ? std::min(font_.pointSize(), 10) : 8)));
        const QFontMetrics fm(p.font(), &bitmap_);
        if (zeroLines) {
            p.setClipRect(plot);
            p.setPen(QPen(Rgb(zeroLinesColor), 1));
            // A zero line is drawn only when zero lies strictly inside the window.
            if (x1_ < 0 && 0 < x2_) p.drawLine(QPoint(WindowX(0), plot.top()), QPoint(WindowX(0), plot.bottom()));
            if (y1_ < 0 && 0 < y2_) p.drawLine(QPoint(plot.left(), WindowY(0)), QPoint(plot.right(), WindowY(0)));
            p.setClipping(false);
        }
        p.setPen(QPen(Rgb(axesColor), 1));
        p.drawLine(plot.bottomLeft(), plot.topLeft());
        p.drawLine(plot.bottomLeft(), plot.bottomRight());
        const double xs = NiceStep(x2_ - x1_);
        // Ticks start at the first multiple of the step at or above x1. Example: window -3..7 has
        // range 10, step 2, and ticks -2, 0, 2, 4, 6. The tolerance keeps x2 when it is a multiple
        // that rounding overshot.
        for (double v = std::ceil(x1_ / xs) * xs; v <= x2_ + xs * 1e-9; v += xs) {
            const int px = WindowX(v);
            p.drawLine(QPoint(px, plot.bottom()), QPoint(px, plot.bottom() + 4));
            const QString label = TickLabel(v, xs);
            // Each label is centred under its tick.
            p.drawText(QPoint(px - fm.horizontalAdvance(label) / 2, plot.bottom() + 6 + fm.ascent()), label);
        }
        const double ys = NiceStep(y2_ - y1_);
        for (double v = std::ceil(y1_ / ys) * ys; v <= y2_ + ys * 1e-9; v += ys) {
            const int py = WindowY(v);
            p.drawLine(QPoint(plot.left() - 4, py), QPoint(plot.left(), py));
            const QString label = TickLabel(v, ys);
            // Labels are right-aligned against the axis and roughly centred on their tick.
            p.drawText(QPoint(plot.left() - 6 - fm.horizontalAdvance(label), py + fm.ascent() / 2), label);
        }
        // The x title is right-aligned one line below the tick labels; the y title sits inside the
        // top left of the plot.
        p.drawText(QPoint(plot.right() - fm.horizontalAdvance(xLabel), plot.bottom() + 6 + fm.ascent() + fm.height()),
                   xLabel);
        p.drawText(QPoint(plot.left() + 4, plot.top() + fm.ascent()), yLabel);
    }
    TDrawPrimitive& prim = Record(TDrawKind::Axes, {{x1_, y1_}, {x2_, y2_}},
                                  {QPoint(plot.left(), plot.bottom()), QPoint(plot.right(), plot.top())});
    // The recorded colour is the axes colour, not the pen's, with the top byte masked off; the two
    // titles are joined by a tab.
    prim.PenColor = axesColor & 0xFFFFFF;
    prim.Text = xLabel + "\t" + yLabel;
    Changed();
}

// ------------------------------------------------------------------------------------
// three-dimensional view

void TMathImage::SetD3Yrotation(double degrees) {
    RequireFinite(degrees);
    d3Yrotation_ = degrees;
}

void TMathImage::SetD3Zrotation(double degrees) {
    RequireFinite(degrees);
    d3Zrotation_ = degrees;
}

void TMathImage::SetD3Zoom(double zoom) {
    // Zoom must be a finite positive factor.
    if (!std::isfinite(zoom) || !(zoom > 0)) throw EControlError("THE ZOOM OF THE DRAWING MUST BE A POSITIVE NUMBER");
    d3Zoom_ = zoom;
}

void TMathImage::D3RotateLeft(double step) {
    // Left lowers the z rotation and right raises it; up raises the y rotation and down lowers it.
    // OnRotating runs after the new angle is stored.
    SetD3Zrotation(d3Zrotation_ - step);
    if (OnRotating) OnRotating();
}

void TMathImage::D3RotateRight(double step) {
    SetD3Zrotation(d3Zrotation_ + step);
    if (OnRotating) OnRotating();
}

void TMathImage::D3RotateUp(double step) {
    SetD3Yrotation(d3Yrotation_ + step);
    if (OnRotating) OnRotating();
}

void TMathImage::D3RotateDown(double step) {
    SetD3Yrotation(d3Yrotation_ - step);
    if (OnRotating) OnRotating();
}

void TMathImage::D3ZoomIn(double step) {
    // The step must be above -1 so that 1 + step stays positive. Example: step 0.1 takes zoom 2 to
    // 2.2, and zooming out by 0.1 takes it back to 2. SetD3Zoom still throws if the product
    // overflows.
    if (!std::isfinite(step) || !(step > -1)) throw EControlError("THE ZOOM STEP MUST BE ABOVE -1");
    SetD3Zoom(d3Zoom_ * (1 + step));
    if (OnZooming) OnZooming();
}

void TMathImage::D3ZoomOut(double step) {
    if (!std::isfinite(step) || !(step > -1)) throw EControlError("THE ZOOM STEP MUST BE ABOVE -1");
    SetD3Zoom(d3Zoom_ / (1 + step));
    if (OnZooming) OnZooming();
}

void TMathImage::D3Start(QTimer* timer, std::function<void()>& running, std::function<void()> step) {
    // Stopping first leaves one step function per timer, so starting another direction replaces
    // the running one.
    timer->stop();
    running = step;
    // The first step runs at once; its error goes to the caller and nothing
    // repeats. The step runs from a copy: its handler may stop the steps.
    step();
    // The timer starts only if the stored step survived the first run; a handler that called a
    // stop method has cleared it.
    if (running) timer->start();
}

void TMathImage::D3TimerStep(QTimer* timer, const std::function<void()>& step) {
    // A cleared step stops the timer at its next tick.
    if (!step) {
        timer->stop();
        return;
    }
    const std::function<void()> run = step;  // the handler may stop the steps
    try {
        run();
    } catch (...) {
        timer->stop();
        platform::ReportCurrentControlError();
    }
}

void TMathImage::D3StartRotatingLeft(double step) {
    D3Start(d3RotationTimer_, d3RotationStep_, [this, step] { D3RotateLeft(step); });
}

void TMathImage::D3StartRotatingRight(double step) {
    D3Start(d3RotationTimer_, d3RotationStep_, [this, step] { D3RotateRight(step); });
}

void TMathImage::D3StartRotatingUp(double step) {
    D3Start(d3RotationTimer_, d3RotationStep_, [this, step] { D3RotateUp(step); });
}

void TMathImage::D3StartRotatingDown(double step) {
    D3Start(d3RotationTimer_, d3RotationStep_, [this, step] { D3RotateDown(step); });
}

void TMathImage::D3StopRotating() {
    d3RotationTimer_->stop();
    d3RotationStep_ = nullptr;
}

// True only while the timer runs, that is, after a first step that did not stop it.
bool TMathImage::D3Rotating() const { return d3RotationTimer_->isActive(); }

void TMathImage::D3StartZoomingIn(double step) {
    D3Start(d3ZoomTimer_, d3ZoomStep_, [this, step] { D3ZoomIn(step); });
}

void TMathImage::D3StartZoomingOut(double step) {
    D3Start(d3ZoomTimer_, d3ZoomStep_, [this, step] { D3ZoomOut(step); });
}

void TMathImage::D3StopZooming() {
    d3ZoomTimer_->stop();
    d3ZoomStep_ = nullptr;
}

bool TMathImage::D3Zooming() const { return d3ZoomTimer_->isActive(); }

void TMathImage::DrawPixelLine(const QPointF& from, const QPointF& to) {
    for (double v : {from.x(), from.y(), to.x(), to.y()}) RequireFinite(v);
    // The line is drawn antialiased at its fractional pixel positions, unclipped; the record keeps
    // the rounded pixels and their world equivalents.
    const QPoint a(ToInt(from.x()), ToInt(from.y())), b(ToInt(to.x()), ToInt(to.y()));
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        BeginPaint(p, false);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawLine(from, to);
    }
    Record(TDrawKind::Line, {{WorldX(a.x()), WorldY(a.y())}, {WorldX(b.x()), WorldY(b.y())}}, {a, b});
    Changed();
}

void TMathImage::DrawPixelPolygon(const std::vector<QPointF>& points) {
    if (points.empty()) return;
    TFloatPointList world;
    std::vector<QPoint> pixels;
    for (const QPointF& pt : points) {
        RequireFinite(pt.x());
        RequireFinite(pt.y());
        // Each pixel is checked and rounded for the record, while the polygon itself is painted at
        // the fractional positions.
        const QPoint px(ToInt(pt.x()), ToInt(pt.y()));
        pixels.push_back(px);
        world.emplace_back(WorldX(px.x()), WorldY(px.y()));
    }
    {
        SyncBitmap();
        QPainter p(&bitmap_);
        BeginPaint(p, false);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawPolygon(points.data(), int(points.size()));
    }
    Record(TDrawKind::Polygon, world, pixels);
    Changed();
}

// ------------------------------------------------------------------------------------
// picture

void TMathImage::SaveToFile(const QString& path, const char* format) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EControlError("THE PICTURE COULD NOT BE SAVED TO " + path.toStdString() + ": " +
                            file.errorString().toStdString());
    }
    QImageWriter writer(&file, format);
    if (!writer.write(Picture())) {
        // Cancelling drops the partial output, so commit is never reached.
        file.cancelWriting();
        throw EControlError("THE PICTURE COULD NOT BE SAVED TO " + path.toStdString() + ": " +
                            writer.errorString().toStdString());
    }
    if (!file.commit()) {
        throw EControlError("THE PICTURE COULD NOT BE SAVED TO " + path.toStdString() + ": " +
                            file.errorString().toStdString());
    }
}

void TMathImage::Render(QPainter& painter, const QRectF& target) const {
    SyncBitmap();
    if (bitmap_.isNull() || target.isEmpty()) return;
    // The bitmap is scaled to fit the target with its proportions kept and centred in it; the
    // uncovered bands of the target are left unpainted.
    QSizeF size = QSizeF(bitmap_.size()).scaled(target.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(0, 0), size);
    rect.moveCenter(target.center());
    painter.drawImage(rect, bitmap_);
}

void TMathImage::LockUpdate() { ++lockCount_; }

void TMathImage::UnLockUpdate() {
    // Unlocks beyond the locks are ignored, so the count never goes negative.
    if (lockCount_ > 0 && --lockCount_ == 0) update();
}

// ------------------------------------------------------------------------------------
// widget events

void TMathImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    SyncBitmap();
    // With opaque paint events set, Qt does not erase the widget, so the whole area is filled
    // before the bitmap is copied.
    p.fillRect(rect(), Rgb(background_));
    p.drawImage(QPoint(0, 0), bitmap_);
}

void TMathImage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The bitmap takes the new size before OnResize, so the handler can redraw at that size.
    SyncBitmap();
    // Every event handler below runs through GuardControlEvent like this one.
    GuardControlEvent([&] {
        if (OnResize) OnResize();
    });
}

void TMathImage::mousePressEvent(QMouseEvent* e) {
    GuardControlEvent([&] {
        if (OnMouseDown) {
            const QPoint pos = e->position().toPoint();
            OnMouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
        }
    });
}

void TMathImage::mouseReleaseEvent(QMouseEvent* e) {
    GuardControlEvent([&] {
        if (OnMouseUp) {
            const QPoint pos = e->position().toPoint();
            OnMouseUp(e->button(), e->modifiers(), pos.x(), pos.y());
        }
    });
}

void TMathImage::mouseMoveEvent(QMouseEvent* e) {
    GuardControlEvent([&] {
        if (OnMouseMove) {
            const QPoint pos = e->position().toPoint();
            OnMouseMove(e->modifiers(), pos.x(), pos.y());
        }
    });
}

void TMathImage::wheelEvent(QWheelEvent* e) {
    // The wheel event is accepted even with no handler, so it does not pass on to the parent
    // widget.
    e->accept();
    GuardControlEvent([&] {
        if (OnMouseWheel) {
            const QPoint pos = e->position().toPoint();
            // The vertical delta is in eighths of a degree; one notch of a usual wheel is 120.
            OnMouseWheel(e->angleDelta().y(), e->modifiers(), pos.x(), pos.y());
        }
    });
}

void TMathImage::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    GuardControlEvent([&] {
        if (OnMouseEnter) OnMouseEnter();
    });
}

void TMathImage::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    GuardControlEvent([&] {
        if (OnMouseLeave) OnMouseLeave();
    });
}

void TMathImage::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A button released while the control was hidden never stops the steps.
    D3StopRotating();
    D3StopZooming();
}
