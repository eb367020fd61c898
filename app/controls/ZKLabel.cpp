// Coded label: caption markup with sub- and superscripts, horizontal or
// reading upwards.
#include "app/controls/ZKLabel.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ControlErrors.h"

#include <cmath>

namespace {

// The label's font size in its own unit: pixels for a font sized in pixels,
// else points.
int FontSizeOf(const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : qMax(1, f.pointSize()); }

QFont WithSize(QFont f, int size, bool inPixels) {
    if (size < 1) size = 1;
    if (inPixels)
        f.setPixelSize(size);
    else
        f.setPointSize(size);
    return f;
}

QColor Rgb(std::uint32_t rgb) {
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

}  // namespace

TZKLabel::TZKLabel(QWidget* AOwner) : QLabel(AOwner) {
    bIntonated = false;
    fCodedCaption = QStringLiteral("ZKLabel");
    resize(65, 17);
    fAutoSize = true;
    QFont f = font();
    f.setFamily(QStringLiteral("arial"));
    QLabel::setFont(f);
    fSubSupSize = 0.67;
    fOrientation = TOrientation::toHorizontal;
    fSubRelativePosH = 0;
    fSubRelativePosV = 0;
    setMouseTracking(true);
    Relayout();
}

TZKLabel::~TZKLabel() = default;

// ------------------------------------------------------------------------------------
// properties

void TZKLabel::Changed() {
    Relayout();
    update();
}

void TZKLabel::SetCodedCaption(const QString& Value) {
    if (Value == fCodedCaption) return;
    fCodedCaption = Value;
    Changed();
}

void TZKLabel::SetSubSupSize(double Value) {
    if (!std::isfinite(Value)) return;
    if (std::abs(Value - fSubSupSize) <= 1e-5) return;
    fSubSupSize = std::abs(Value);
    Changed();
}

void TZKLabel::SetOrientation(TOrientation Value) {
    if (Value == fOrientation) return;
    fOrientation = Value;
    Changed();
}

void TZKLabel::SetSubRelativePosH(int Value) {
    if (Value == fSubRelativePosH) return;
    fSubRelativePosH = Value;
    Changed();
}

void TZKLabel::SetSubRelativePosV(int Value) {
    if (Value == fSubRelativePosV) return;
    fSubRelativePosV = Value;
    Changed();
}

void TZKLabel::SetAutoSize(bool v) {
    if (v == fAutoSize) return;
    fAutoSize = v;
    Changed();
}

void TZKLabel::SetColor(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (rgb == fColor) return;
    fColor = rgb;
    update();
}

void TZKLabel::SetTransparent(bool on) {
    if (on == fTransparent) return;
    fTransparent = on;
    update();
}

void TZKLabel::SetFont(const QFont& f) { QLabel::setFont(f); }  // changeEvent lays out again

int TZKLabel::NormalTextHeight() const { return QFontMetrics(font()).height(); }

// ------------------------------------------------------------------------------------
// layout and painting

void TZKLabel::ScanMarkers() {
    bSubExists = false;
    bSupExists = false;
    for (int i = 0; i < fCodedCaption.size(); ++i) {
        const QChar c = fCodedCaption[i];
        if (c == QLatin1Char('|')) {
            ++i;  // the escaped character is not a marker
        } else if (c == QLatin1Char('_')) {
            bSubExists = true;
        } else if (c == QLatin1Char('^')) {
            bSupExists = true;
        }
    }
}

void TZKLabel::ApplyOrientationFont(QPainter* Canvas, QFont& CanvasFont) const {
    if (fOrientation != TOrientation::toVertical) return;
    // The turning itself is done per character (see DrawCodedCaption); the
    // font is kept to outline glyphs so that it turns cleanly.
    if (Canvas) Canvas->setBrush(Qt::NoBrush);
    CanvasFont.setStyleStrategy(QFont::PreferOutline);
}

int TZKLabel::DrawCodedCaption(const QString& Caption, QPainter* Canvas) {
    fPlaced.clear();
    const QFont labelFont = font();
    const bool inPixels = labelFont.pixelSize() > 0;
    const int N = FontSizeOf(labelFont);
    const int S = int(std::lround(N * fSubSupSize));
    const QFont normalFont = WithSize(labelFont, N, inPixels);
    const QFont scriptFont = WithSize(labelFont, S, inPixels);
    const QFontMetrics normalMetrics(normalFont);
    const QFontMetrics scriptMetrics(scriptFont);
    auto h = [&](QChar, bool script) { return script ? scriptMetrics.height() : normalMetrics.height(); };
    auto w = [&](QChar c, bool script) {
        return script ? scriptMetrics.horizontalAdvance(c) : normalMetrics.horizontalAdvance(c);
    };

    const bool vertical = fOrientation == TOrientation::toVertical;
    // Room above the text for superscripts.
    const int base = bSupExists ? h(QLatin1Char('A'), true) / 2 : 0;
    // Start point.
    int x = 0;
    int y = 0;
    if (vertical) {
        y = height();
        x = base;
    } else {
        x = 0;
        y = base;
    }
    // Normal size, no script active.
    QFont canvasFont = normalFont;
    ApplyOrientationFont(Canvas, canvasFont);
    bool script = false;
    enum class TActive { None, Sub, Sup } active = TActive::None;
    // A caption that begins with a marker measures a blank as the character before it.
    QChar prev = QLatin1Char(' ');

    auto setSize = [&](bool toScript) {
        script = toScript;
        canvasFont = toScript ? scriptFont : normalFont;
        ApplyOrientationFont(Canvas, canvasFont);
    };
    auto draw = [&](QChar c) {
        TPlacedChar placed;
        placed.Char = c;
        placed.X = x;
        placed.Y = y;
        placed.Size = script ? S : N;
        placed.Script = script;
        fPlaced.push_back(placed);
        if (Canvas) {
            const QFontMetrics m(canvasFont);
            Canvas->setFont(canvasFont);
            if (vertical) {
                Canvas->save();
                Canvas->translate(x, y);
                Canvas->rotate(-90);
                Canvas->drawText(QPoint(0, m.ascent()), QString(c));
                Canvas->restore();
            } else {
                Canvas->drawText(QPoint(x, y + m.ascent()), QString(c));
            }
        }
        if (vertical)
            y -= w(c, script);
        else
            x += w(c, script);
        prev = c;
    };

    for (int i = 0; i < Caption.size(); ++i) {
        const QChar c = Caption[i];
        if (c == QLatin1Char('|')) {
            if (i + 1 < Caption.size()) draw(Caption[++i]);
            continue;
        }
        const bool sup = c == QLatin1Char('^');
        const bool sub = c == QLatin1Char('_');
        if (!sup && !sub) {
            draw(c);
            continue;
        }
        if (active == TActive::None) {
            if (sup) {
                setSize(true);
                if (vertical) {
                    x = x - h(prev, true) / 2 + fSubRelativePosV;
                    y = y + w(prev, true) / 3 - fSubRelativePosH;
                } else {
                    y = y - h(prev, true) / 2 + fSubRelativePosV;
                    x = x + w(prev, true) / 3 + fSubRelativePosH;
                }
                active = TActive::Sup;
            } else {
                if (vertical) {
                    x = base + h(prev, false);
                    setSize(true);
                    x = x - h(prev, true) / 2 - fSubRelativePosV;
                    y = y - w(prev, true) / 3 - fSubRelativePosH;
                } else {
                    y = base + h(prev, false);
                    setSize(true);
                    y = y - h(prev, true) / 2 - fSubRelativePosV;
                    x = x + w(prev, true) / 3 + fSubRelativePosH;
                }
                active = TActive::Sub;
            }
        } else if ((active == TActive::Sup && sub) || (active == TActive::Sub && sup)) {
            // The other marker ends the active script.
            setSize(false);
            if (vertical)
                x = base;
            else
                y = base;
            active = TActive::None;
        }
        // The marker of the script already active is dropped.
    }
    return vertical ? height() - y : x;
}

void TZKLabel::ApplyAutoSize() {
    if (!fAutoSize) return;
    const double f = 0.5 * (bSubExists ? 1 : 0) + 0.5 * (bSupExists ? 1 : 0);
    const int hA = NormalTextHeight();
    const int across = int(std::lround(1.05 * hA * (f * fSubSupSize + 1)));
    const int along = int(std::lround(1.05 * fExtent));
    const QSize wanted = fOrientation == TOrientation::toHorizontal ? QSize(along, across) : QSize(across, along);
    if (size() != wanted) {
        resize(wanted);
        updateGeometry();
    }
}

void TZKLabel::Relayout() {
    if (fInLayout) return;
    fInLayout = true;
    ScanMarkers();
    fExtent = DrawCodedCaption(fCodedCaption, nullptr);
    ApplyAutoSize();
    // A vertical caption starts at the bottom: lay it out again at the new height.
    if (fOrientation == TOrientation::toVertical) fExtent = DrawCodedCaption(fCodedCaption, nullptr);
    fInLayout = false;
}

void TZKLabel::Paint() {
    QPainter canvas(this);
    canvas.setFont(font());
    if (!fTransparent) canvas.fillRect(rect(), Rgb(fColor));
    canvas.setPen(palette().color(QPalette::WindowText));
    ScanMarkers();
    fExtent = DrawCodedCaption(fCodedCaption, &canvas);
    bIntonated = false;
    canvas.end();
    fInLayout = true;
    ApplyAutoSize();
    fInLayout = false;
}

QSize TZKLabel::sizeHint() const { return size(); }

void TZKLabel::paintEvent(QPaintEvent*) { Paint(); }

// ------------------------------------------------------------------------------------
// mouse

void TZKLabel::DoMouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZKLabel::DoMouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}

void TZKLabel::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    platform::GuardControlEvent([&] { DoMouseEnter(); });
}

void TZKLabel::leaveEvent(QEvent* e) {
    QLabel::leaveEvent(e);
    platform::GuardControlEvent([&] { DoMouseLeave(); });
}

void TZKLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        platform::GuardControlEvent([&] { OnClick(this); });
}

void TZKLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) Changed();
}
