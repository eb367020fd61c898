#pragma once
// A drawing control in world coordinates: the control owns a bitmap of its
// own size and draws into it lines, polylines, filled polygons, ellipses,
// rectangles, points and text given in world coordinates (x to the right,
// y upwards), and axes with ticks and labels.
//
// World to pixel: the world window (x1, y1)-(x2, y2) spans the plot area,
// which is the whole bitmap, or, while the axes are on, the bitmap less the
// margins AxesMargin* (room for the tick labels). With the plot area's left L,
// top T, width W and height H in pixels:
//     WindowX(x) = L + round((x - x1) * (W - 1) / (x2 - x1))
//     WindowY(y) = T + round((y2 - y) * (H - 1) / (y2 - y1))
// so x1 falls on the plot's first pixel column and x2 on its last, and y2 on
// its top row. World drawing is clipped to the plot area.
//
// Every drawing operation is recorded as a primitive {kind, world points, the
// pixels they fell on, pen and brush}, so that the drawing can be checked by
// what was drawn. Clear() empties the record with the bitmap.
//
// Drawing runs in two stages: world points are mapped to device pixels, and
// the raster stage draws device pixels. A three-dimensional view adds its own
// projection in front of the raster stage.
//
// Three-dimensional view: the control holds the view of a picture in space,
// the angles D3Yrotation (the tilt away from the plan view) and D3Zrotation
// (the turn about the vertical axis) in degrees and a zoom factor, and turns
// or zooms it step by step, also continuously while a button is held. The
// owner projects its scene with the view (a parallel projection that depends
// on the view and the control's size alone; the model's scene and projection,
// model/D3Scene.h, give the conventions: D3Yrotation 0 and D3Zrotation -90
// is the plan view with x to the right and y up, 70 and 45 the ISO view with
// z up) and paints the projected faces, lines and texts with the device-pixel
// operations, between LockUpdate and UnLockUpdate so that the picture shows
// once, whole.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class QTimer;

enum class TDrawKind { Line, Polyline, Polygon, Ellipse, Rectangle, Point, Text, Axes };

struct TDrawPrimitive {
    TDrawKind Kind = TDrawKind::Line;
    // World points: a line's two ends; a polyline's or polygon's vertices; the two
    // corners of an ellipse's box or a rectangle; a point; a text's anchor (for
    // a text placed by pixel, the world point of that pixel); the world window
    // corners (x1, y1), (x2, y2) for the axes.
    std::vector<QPointF> World;
    std::vector<QPoint> Pixels;  // where the world points fell
    std::uint32_t PenColor = 0;  // 0xRRGGBB
    int PenWidth = 1;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    std::uint32_t BrushColor = 0xFFFFFF;
    bool Filled = false;  // a polygon, ellipse or rectangle filled with the brush
    QString Text;
};

using TFloatPointList = std::vector<QPointF>;

class TMathImage : public QWidget {
    Q_OBJECT
public:
    explicit TMathImage(QWidget* parent = nullptr);
    ~TMathImage() override;

    // Margins of the plot area while the axes are on, in pixels.
    static constexpr int AxesMarginLeft = 60;
    static constexpr int AxesMarginRight = 15;
    static constexpr int AxesMarginTop = 15;
    static constexpr int AxesMarginBottom = 40;

    // --- world window and mapping ----------------------------------------------------
    // Needs finite x1 < x2 and y1 < y2, else EControlError.
    void SetWorld(double x1, double y1, double x2, double y2);
    double WorldXMin() const { return x1_; }
    double WorldYMin() const { return y1_; }
    double WorldXMax() const { return x2_; }
    double WorldYMax() const { return y2_; }
    bool AxesOn() const { return axesOn_; }
    void SetAxesOn(bool on);
    QRect PlotArea() const;  // in pixels of the bitmap
    int WindowX(double x) const;
    int WindowY(double y) const;
    double WorldX(int px) const;
    double WorldY(int py) const;

    // --- pen, brush, font -------------------------------------------------------------
    std::uint32_t PenColor() const { return penColor_; }
    void SetPenColor(std::uint32_t rgb) { penColor_ = rgb & 0xFFFFFF; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    Qt::PenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(Qt::PenStyle style) { penStyle_ = style; }
    std::uint32_t BrushColor() const { return brushColor_; }
    void SetBrushColor(std::uint32_t rgb) { brushColor_ = rgb & 0xFFFFFF; }
    // Qt::SolidPattern fills, Qt::NoBrush leaves shapes hollow.
    Qt::BrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(Qt::BrushStyle style) { brushStyle_ = style; }
    QFont Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }
    int FontSize() const { return font_.pointSize(); }
    void SetFontSize(int points);
    std::uint32_t FontColor() const { return fontColor_; }
    void SetFontColor(std::uint32_t rgb) { fontColor_ = rgb & 0xFFFFFF; }
    // Text turned counter-clockwise, in tenths of a degree.
    int FontOrientation() const { return fontOrientation_; }
    void SetFontOrientation(int tenthsOfDegree) { fontOrientation_ = tenthsOfDegree; }
    std::uint32_t BackgroundColor() const { return background_; }
    void SetBackgroundColor(std::uint32_t rgb) { background_ = rgb & 0xFFFFFF; }

    // --- drawing in world coordinates (coordinates must be finite) ------------------------
    void Clear();  // fills the bitmap with the background colour, empties the record
    void MoveToPoint(double x, double y);
    void DrawLineTo(double x, double y);  // from the pen position, which moves on
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawPolyline(const TFloatPointList& points);
    void DrawPolygon(const TFloatPointList& points);  // filled with the brush, outlined with the pen
    void DrawEllipse(double x1, double y1, double x2, double y2);  // in the box of two corners
    void DrawRectangle(double x1, double y1, double x2, double y2);
    void DrawPoint(double x, double y);  // one pixel in the pen colour
    void DrawText(double x, double y, const QString& text);  // top-left corner at the world point
    // Axes along the left and bottom edges of the plot area with ticks and
    // labels, the axis names at their ends and, when asked, the lines x = 0 and
    // y = 0 across the window.
    void DrawAxes(const QString& xLabel, const QString& yLabel, bool zeroLines, std::uint32_t axesColor,
                  std::uint32_t zeroLinesColor);

    // --- text in pixels -------------------------------------------------------------------
    void TextOut(int px, int py, const QString& text);  // top-left corner at the pixel
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // --- record, picture, printing --------------------------------------------------------
    const std::vector<TDrawPrimitive>& Primitives() const { return primitives_; }
    void ClearPrimitives() { primitives_.clear(); }
    const QImage& Picture() const;
    // Writes the bitmap (format "BMP", "PNG", "JPG"...) through a temporary file
    // that replaces the target only when complete; EControlError when it fails.
    void SaveToFile(const QString& path, const char* format = "BMP") const;
    // Draws the picture into a target rectangle, keeping its proportions.
    void Render(QPainter& painter, const QRectF& target) const;

    // While locked, drawing goes on in the bitmap but the control is not
    // repainted; the last UnLockUpdate shows the picture.
    void LockUpdate();
    void UnLockUpdate();
    bool UpdateLocked() const { return lockCount_ > 0; }

    // --- three-dimensional view ------------------------------------------------------------
    // Setting an angle or the zoom from code raises no event.
    double D3Yrotation() const { return d3Yrotation_; }
    void SetD3Yrotation(double degrees);
    double D3Zrotation() const { return d3Zrotation_; }
    void SetD3Zrotation(double degrees);
    double D3Zoom() const { return d3Zoom_; }
    // Needs a finite zoom above 0, else EControlError.
    void SetD3Zoom(double zoom);
    // One step of the turn, each raising OnRotating: left lowers D3Zrotation
    // and right raises it; up raises D3Yrotation (towards a side view) and
    // down lowers it.
    void D3RotateLeft(double step);
    void D3RotateRight(double step);
    void D3RotateUp(double step);
    void D3RotateDown(double step);
    // One zoom step, raising OnZooming: the zoom times (1 + step) in, divided
    // by (1 + step) out. A step of -1 or below raises EControlError.
    void D3ZoomIn(double step);
    void D3ZoomOut(double step);
    // Continuous turn or zoom: the first step at once (on the caller's stack),
    // then one every D3StepInterval milliseconds until stopped. A new start
    // replaces the running turn (zoom). The steps stop when the control is
    // hidden, and when a step's handler fails (its error is reported as the
    // other event errors are).
    static constexpr int D3StepInterval = 20;
    void D3StartRotatingLeft(double step);
    void D3StartRotatingRight(double step);
    void D3StartRotatingUp(double step);
    void D3StartRotatingDown(double step);
    void D3StopRotating();
    bool D3Rotating() const;
    void D3StartZoomingIn(double step);
    void D3StartZoomingOut(double step);
    void D3StopZooming();
    bool D3Zooming() const;
    // Raised after every step of a turn or a zoom.
    std::function<void()> OnRotating;
    std::function<void()> OnZooming;

    // --- drawing in device pixels (for projected pictures; coordinates must be finite) ------
    // Anti-aliased and not clipped to the plot area; recorded like the world
    // operations, with the world points of the pixels.
    void DrawPixelLine(const QPointF& from, const QPointF& to);
    void DrawPixelPolygon(const std::vector<QPointF>& points);  // filled with the brush, outlined with the pen

    // --- events (client pixel coordinates) --------------------------------------------------
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseDown;
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseUp;
    std::function<void(Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;
    // Delta > 0 for a wheel step away from the user.
    std::function<void(int Delta, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseWheel;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    std::function<void()> OnResize;  // after the bitmap took the new size

    QSize sizeHint() const override { return QSize(400, 300); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // World-to-device stage.
    QPoint ToPixel(double x, double y) const;
    std::vector<QPoint> ToPixels(const TFloatPointList& points) const;
    // Raster stage (device pixels).
    void BeginPaint(QPainter& p, bool clipToPlot) const;
    QPen CurrentPen() const;
    QBrush CurrentBrush() const;
    void RasterText(QPainter& p, QPoint topLeft, const QString& text) const;
    TDrawPrimitive& Record(TDrawKind kind, const TFloatPointList& world, const std::vector<QPoint>& pixels);
    void Changed();
    void SyncBitmap() const;  // the bitmap takes the control's size (also while hidden)
    // The running turn or zoom: one step of the repeated action, guarded.
    void D3TimerStep(QTimer* timer, const std::function<void()>& step);
    void D3Start(QTimer* timer, std::function<void()>& running, std::function<void()> step);

    mutable QImage bitmap_;
    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
    bool axesOn_ = false;
    std::uint32_t penColor_ = 0x000000;
    int penWidth_ = 1;
    Qt::PenStyle penStyle_ = Qt::SolidLine;
    std::uint32_t brushColor_ = 0xFFFFFF;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
    QFont font_;
    std::uint32_t fontColor_ = 0x000000;
    int fontOrientation_ = 0;
    std::uint32_t background_ = 0xFFFFFF;
    QPointF penPos_{0, 0};
    std::vector<TDrawPrimitive> primitives_;
    int lockCount_ = 0;
    double d3Yrotation_ = 0.0;
    double d3Zrotation_ = -90.0;
    double d3Zoom_ = 1.0;
    QTimer* d3RotationTimer_ = nullptr;
    QTimer* d3ZoomTimer_ = nullptr;
    std::function<void()> d3RotationStep_;
    std::function<void()> d3ZoomStep_;
};

// Locks the picture's updates for the length of a scope (LockUpdate when made,
// UnLockUpdate when the scope ends, however it ends).
class TMathImageUpdateLock {
public:
    explicit TMathImageUpdateLock(TMathImage& image) : image_(image) { image_.LockUpdate(); }
    ~TMathImageUpdateLock() { image_.UnLockUpdate(); }
    TMathImageUpdateLock(const TMathImageUpdateLock&) = delete;
    TMathImageUpdateLock& operator=(const TMathImageUpdateLock&) = delete;

private:
    TMathImage& image_;
};
