#include "app/WindowLook.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScreen>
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

}  // namespace window_look
