#include "piles/ui/HelicalPilePicture.h"

#include "platform/Guard.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace {

const QColor kSky(246, 249, 252);
const QColor kSoil(214, 188, 140);
const QColor kSoilDot(168, 138, 92);
const QColor kSteel(96, 104, 114);
const QColor kSteelLight(170, 178, 188);
const QColor kCompression(196, 32, 32);
const QColor kTension(30, 84, 180);
const QColor kReaction(40, 120, 40);

// Depths of the three plates as fractions of the embedded length, and their
// widths as fractions of the picture width.
constexpr std::array<double, 3> kPlateDepth = {0.42, 0.64, 0.86};
constexpr std::array<double, 3> kPlateWidth = {0.40, 0.46, 0.52};

// A filled arrow from `from` to `to` with a head of the given size.
void Arrow(QPainter& p, QPointF from, QPointF to, double shaftWidth, double head, const QColor& colour) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0.0) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - u * head;
    QPolygonF shape;
    shape << from + n * (shaftWidth / 2) << base + n * (shaftWidth / 2) << base + n * head * 0.6 << to
          << base - n * head * 0.6 << base - n * (shaftWidth / 2) << from - n * (shaftWidth / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(shape);
}

}  // namespace

THelicalPilePicture::THelicalPilePicture(bool Compression, QWidget* parent)
    : QWidget(parent), fCompression(Compression) {
    setObjectName(Compression ? QStringLiteral("ImHelCompression") : QStringLiteral("ImHelTension"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize THelicalPilePicture::sizeHint() const { return {170, 300}; }
QSize THelicalPilePicture::minimumSizeHint() const { return {120, 200}; }

void THelicalPilePicture::paintEvent(QPaintEvent*) {
    platform::Guard([this] {
        QPainter p(this);
        Draw(p, QRectF(rect()), fCompression);
    });
}

void THelicalPilePicture::Draw(QPainter& p, const QRectF& area, bool Compression) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = area.width();
    const double h = area.height();
    const double cx = area.left() + w / 2;
    const double top = area.top();
    const QColor load = Compression ? kCompression : kTension;

    // Sky, caption and ground.
    p.fillRect(area, kSky);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(std::max(9, static_cast<int>(std::lround(std::min(w, h) * 0.075))));
    p.setFont(f);
    p.setPen(load);
    const double captionHeight = f.pixelSize() * 1.6;
    p.drawText(QRectF(area.left(), top + 2, w, captionHeight), Qt::AlignCenter,
               Compression ? QStringLiteral("COMPRESSION") : QStringLiteral("TENSION"));
    const double ground = top + h * 0.30;
    const double bottom = area.bottom() - h * 0.03;
    const QRectF soil(area.left(), ground, w, area.bottom() - ground);
    p.fillRect(soil, kSoil);
    p.setPen(Qt::NoPen);
    p.setBrush(kSoilDot);
    const double step = std::max(6.0, w / 14);
    int k = 0;
    for (double y = ground + step / 2; y < area.bottom(); y += step, ++k)
        for (double x = area.left() + (k % 2 ? step / 2 : step / 4); x < area.right(); x += step)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    p.setPen(QPen(QColor(120, 92, 50), 2));
    p.drawLine(QPointF(area.left(), ground), QPointF(area.right(), ground));

    // The soil that works with the plates: the cylinder between the plates,
    // and in tension the cone lifted above the top plate.
    const double embedded = bottom - ground;
    std::array<double, 3> y{};
    std::array<double, 3> half{};
    for (std::size_t i = 0; i < y.size(); ++i) {
        y[i] = ground + kPlateDepth[i] * embedded;
        half[i] = kPlateWidth[i] * w / 2;
    }
    QPen dashed(QColor(90, 70, 40), 1.2, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i + 1 < y.size(); ++i) {
        p.drawLine(QPointF(cx - half[i], y[i]), QPointF(cx - half[i + 1], y[i + 1]));
        p.drawLine(QPointF(cx + half[i], y[i]), QPointF(cx + half[i + 1], y[i + 1]));
    }
    if (!Compression) {
        const double spread = half[0] + (y[0] - ground) / 2;
        p.drawLine(QPointF(cx - half[0], y[0]), QPointF(cx - spread, ground));
        p.drawLine(QPointF(cx + half[0], y[0]), QPointF(cx + spread, ground));
    }

    // The shaft, from its cap above the ground to below the last plate.
    const double shaft = std::max(4.0, w * 0.05);
    const double capTop = ground - h * 0.07;
    const double shaftEnd = y.back() + h * 0.04;
    p.setPen(QPen(kSteel.darker(130), 1));
    p.setBrush(kSteel);
    p.drawRect(QRectF(cx - shaft / 2, capTop, shaft, shaftEnd - capTop));
    QPolygonF tip;
    tip << QPointF(cx - shaft / 2, shaftEnd) << QPointF(cx + shaft / 2, shaftEnd)
        << QPointF(cx, shaftEnd + shaft * 1.2);
    p.drawPolygon(tip);
    p.drawRect(QRectF(cx - shaft * 1.8, capTop - shaft * 0.7, shaft * 3.6, shaft * 0.7));

    // The plates, seen slightly from above, pitched like a helix.
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double ry = std::max(2.5, half[i] * 0.16);
        QPainterPath plate;
        plate.addEllipse(QPointF(cx, y[i]), half[i], ry);
        p.setPen(QPen(kSteel.darker(150), 1));
        p.setBrush(kSteelLight);
        p.drawPath(plate);
        p.setPen(QPen(kSteel.darker(150), 1.2));
        p.drawLine(QPointF(cx - half[i], y[i] - ry * 0.2), QPointF(cx + half[i], y[i] + ry * 0.2));
        p.setPen(QPen(kSteel.darker(130), 1));
        p.setBrush(kSteel);
        p.drawRect(QRectF(cx - shaft / 2, y[i] - ry, shaft, 2 * ry));
    }

    // The soil's reaction on the plates: from below in compression, from
    // above in tension.
    const double reaction = std::max(8.0, h * 0.05);
    for (std::size_t i = 0; i < y.size(); ++i) {
        for (double side : {-0.6, 0.6}) {
            const double x = cx + side * half[i];
            const double ry = std::max(2.5, half[i] * 0.16);
            if (Compression)
                Arrow(p, QPointF(x, y[i] + ry + reaction + 2), QPointF(x, y[i] + ry + 1), 2.0, 5.0, kReaction);
            else
                Arrow(p, QPointF(x, y[i] - ry - reaction - 2), QPointF(x, y[i] - ry - 1), 2.0, 5.0, kReaction);
        }
    }

    // The load at the pile top.
    const double arrowTop = top + captionHeight + 2;
    const double arrowBottom = capTop - shaft * 0.7 - 3;
    const double headSize = std::max(8.0, w * 0.07);
    if (arrowBottom - arrowTop > headSize) {
        if (Compression)
            Arrow(p, QPointF(cx, arrowTop), QPointF(cx, arrowBottom), std::max(3.0, w * 0.035), headSize, load);
        else
            Arrow(p, QPointF(cx, arrowBottom), QPointF(cx, arrowTop), std::max(3.0, w * 0.035), headSize, load);
    }
    p.restore();
}
