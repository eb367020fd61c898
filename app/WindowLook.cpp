#include "app/WindowLook.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace window_look {

void UseTahoma(QWidget& window) {
    QFont f = window.font();
    f.setFamily(QStringLiteral("Tahoma"));
    window.setFont(f);
}

QFont BoldFont(int pixelSize) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

void SetTextColor(QWidget& label, const QColor& color) {
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    label.setPalette(p);
}

namespace {

constexpr const char* kStatusToneProperty = "statusTone";

// Darker shades on a light window, lighter ones on a dark window.
QString StatusColourName(TStatusTone tone, bool darkWindow) {
    switch (tone) {
    case TStatusTone::Done:
        return darkWindow ? QStringLiteral("#8fd694") : QStringLiteral("#1d5e20");
    case TStatusTone::Fault:
        return darkWindow ? QStringLiteral("#ff8a80") : QStringLiteral("#b00000");
    case TStatusTone::Prompt:
        break;
    }
    return darkWindow ? QStringLiteral("#d0d0d0") : QStringLiteral("#3c3c3c");
}

void ColourByTone(QLabel& label) {
    const QVariant tone = label.property(kStatusToneProperty);
    if (!tone.isValid()) return;
    const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    label.setStyleSheet(QStringLiteral("color: %1;").arg(StatusColourName(static_cast<TStatusTone>(tone.toInt()), dark)));
}

// Recolours its label when the application's palette (the theme) changes.
class TStatusToneWatcher : public QObject {
public:
    explicit TStatusToneWatcher(QLabel& label) : QObject(&label), fLabel(label) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) ColourByTone(fLabel);
        return false;
    }

private:
    QLabel& fLabel;
};

}  // namespace

void SetStatusTone(QLabel& label, TStatusTone tone) {
    if (!label.property(kStatusToneProperty).isValid()) new TStatusToneWatcher(label);
    label.setProperty(kStatusToneProperty, static_cast<int>(tone));
    ColourByTone(label);
}

QRegion RoundedRegion(const QRect& area, int ellipse) {
    QPainterPath path;
    path.addRoundedRect(QRectF(area), ellipse / 2.0, ellipse / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

void MakeRoundedBorderless(QWidget& window, int ellipse) {
    window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    window.setMask(RoundedRegion(QRect(QPoint(0, 0), window.size()), ellipse));
}

void PaintRoundedFrame(QPainter& painter, const QRect& area, const QColor& fill, int ellipse) {
    painter.fillRect(area, fill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(area), ellipse / 2.0, ellipse / 2.0);
}

void CenterOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    window.move(available.center() - QPoint(window.width() / 2, window.height() / 2));
}

QRect ClientRectOnWorkArea(const QSize& design, const QSize& minimum, const QMargins& frame, const QRect& work) {
    const int horizontal = frame.left() + frame.right();
    const int vertical = frame.top() + frame.bottom();
    const bool roomForLayout =
        minimum.width() + horizontal <= work.width() && minimum.height() + vertical <= work.height();
    const int width = roomForLayout ? std::max(1, std::min(design.width(), work.width() - horizontal)) : design.width();
    const int height =
        roomForLayout ? std::max(1, std::min(design.height(), work.height() - vertical)) : design.height();
    const int frameWidth = width + horizontal;
    const int frameHeight = height + vertical;
    const int left = work.left() + std::max(0, (work.width() - frameWidth) / 2);
    const int top = work.top() + std::max(0, (work.height() - frameHeight) / 2);
    return {left + frame.left(), top + frame.top(), width, height};
}

void FitOnWorkArea(QWidget& window, const QSize& design) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(design);
        return;
    }
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                     frame.bottom() - client.bottom());
    if (margins.isNull()) {
        // Not framed yet: a title bar of the style's height and thin borders.
        const QStyle* style = window.style();
        const int border = 8;
        const int title = std::max(30, style ? style->pixelMetric(QStyle::PM_TitleBarHeight) + border : 0);
        margins = QMargins(border, title, border, border);
    }
    const QRect r = ClientRectOnWorkArea(design, window.minimumSizeHint(), margins, screen->availableGeometry());
    window.resize(r.size());
    window.move(r.topLeft() - QPoint(margins.left(), margins.top()));
}

}  // namespace window_look
