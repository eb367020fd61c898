#pragma once
// The pictures of the Gravity Walls page: a sketch of the gravity wall and one
// of the cantilever wall, each with the dimension edits of its sub-page laid
// over it. The sketches are drawn in drawing units (x to the right, y down
// from the top-left corner) on a box of DrawingWidth x DrawingHeight units
// that is stretched over the picture; an edit whose top-left corner stands at
// (t, l) in drawing units sits at top = round(h t / DrawingHeight) and
// left = round(w l / DrawingWidth) pixels of a picture w x h pixels large, so
// that it follows the picture when the window is resized.
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

// One dimension edit over a sketch: its control, the caption drawn left of it
// and the top-left corner of the edit in drawing units.
struct TSketchField {
    const char* Control;
    const char* Caption;
    double T;
    double L;
};

enum class TWallSketchKind { Gravity, Cantilever };

// The dimension edits of each sketch, in the order of their sub-page's inputs.
const std::vector<TSketchField>& SketchFields(TWallSketchKind Kind);
// The size of each sketch's drawing box, in drawing units.
double SketchDrawingWidth(TWallSketchKind Kind);
double SketchDrawingHeight(TWallSketchKind Kind);
// An edit of the page sized for a number of digits in its own font, so that
// it grows and shrinks with the fonts the window scales.
class TWallNumberEdit : public QLineEdit {
public:
    TWallNumberEdit(int Digits, const QString& Text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int Digits_;
};

// Digits of a dimension edit over a picture.
inline constexpr int kSketchEditDigits = 5;

// A column of inputs that scrolls vertically and is as wide as its contents
// need, whatever the scale of the fonts.
class TWallInputColumn : public QScrollArea {
public:
    explicit TWallInputColumn(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int ContentsWidth(bool Minimum) const;
};

// Draws a sketch with the captions of its fields into the rectangle of a
// painter's device.
void DrawWallSketch(QPainter& Painter, TWallSketchKind Kind, const QRectF& Box);

// The picture control: the sketch, and the edits of its fields placed over it.
class TWallSketch : public QWidget {
public:
    TWallSketch(TWallSketchKind Kind, QWidget* parent = nullptr);

    TWallSketchKind Kind() const { return Kind_; }
    // The top-left pixel of an edit whose corner stands at (t, l) drawing units.
    QPoint PlaceOf(double T, double L) const;
    // Places every field control that is a child of the picture.
    void PlaceFields();

    // Runs after each resize (the page places its edits then).
    std::function<void()> OnResize;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TWallSketchKind Kind_;
};
