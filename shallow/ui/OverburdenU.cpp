/*
 * Draws a two-panel illustration of footing overburden in a fixed 1122 x 457 design space scaled
 * to fit any area, and hosts it in a dialog. Draw computes one uniform scale and paints the left
 * panel, where surcharge arrows start at the ground surface, and the right panel, where a basement
 * is cut out of the soil and the arrows start at its floor. CaptionsAndLoads places each column's
 * load arrow below its wrapped caption. A left-button release on the picture reaches the enclosing
 * TFRMOverburden, which shows an information message, and the dialog maximises itself each time it
 * is shown.
 */
#include "shallow/ui/OverburdenU.h"

#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace {

// The design space Draw scales into; heightForWidth in the header keeps the same 457 : 1122 ratio.
constexpr double kW = 1122.0;
constexpr double kH = 457.0;

const QColor kSoil(222, 196, 150);
const QColor kSoilDark(160, 128, 84);
const QColor kConcrete(190, 190, 190);
const QColor kArrow(200, 30, 30);

// Draws the shaft, then a filled head 9 long and 4.5 to each side, using the pen colour as the
// brush, so later fills must set their own brush. A zero-length arrow skips the head because the
// unit vector would divide by zero.
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - 9 * u + 4.5 * n << to - 9 * u - 4.5 * n;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

// Dimension line with a caption beside it, vertical, between two heights.
void Dimension(QPainter& p, double x, double top, double bottom, const QString& text) {
    p.setPen(QPen(Qt::black, 1.2));
    // Two arrows run outward from the midpoint, giving the dimension line a head at each end.
    Arrow(p, QPointF(x, (top + bottom) / 2), QPointF(x, top));
    Arrow(p, QPointF(x, (top + bottom) / 2), QPointF(x, bottom));
    p.drawLine(QPointF(x - 8, top), QPointF(x + 8, top));
    p.drawLine(QPointF(x - 8, bottom), QPointF(x + 8, bottom));
    p.drawText(QRectF(x + 8, (top + bottom) / 2 - 12, 150, 24), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A footing with its column: base at baseY, centred at cx, the column's load
// arrow drawn along `load`.
void Footing(QPainter& p, double cx, double baseY, double width, double topY, const QLineF& load) {
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(kConcrete);
    // The slab is 28 high with its underside on baseY, and the column fills from topY down to the
    // slab's top; for example, the left column spans 130 to 302.
    p.drawRect(QRectF(cx - width / 2, baseY - 28, width, 28));
    p.drawRect(QRectF(cx - 16, topY, 32, baseY - 28 - topY));
    p.setPen(QPen(Qt::black, 2));
    Arrow(p, load.p1(), load.p2());
}

// The fonts and texts of the picture.
QFont TitleFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(19);
    f.setBold(true);
    return f;
}

QFont TextFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    return f;
}

const char* const kFullText =
    "The soil beside the footing stays in place: the whole depth of embedment Df acts as surcharge on the base level.";
const char* const kPartText =
    "A basement or an excavation beside the footing: only the soil between its floor and the base level acts as "
    "surcharge.";

// Design-space heights, growing downward: Df spans ground to base (150 to 330), and Ob spans the
// basement floor to base (260 to 330).
constexpr double kGround = 150, kBase = 330, kBottom = 430, kFloor = 260;
constexpr double kRightX0 = 592;
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::TextWordWrap;
// The tops of the two footings' columns.
constexpr double kLeftColumnTop = kGround - 20, kRightColumnTop = kFloor - 60;

// Soil with a light hatch.
void Soil(QPainter& p, const QPainterPath& region) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil);
    p.drawPath(region);
    // save and restore keep the clip and the hatch pen from leaking into later drawing.
    p.save();
    p.setClipPath(region);
    p.setPen(QPen(kSoilDark, 1));
    const QRectF b = region.boundingRect();
    // Each line rises b.height() over b.height(), so it runs at 45 degrees. Starting one height
    // left of the box lets lines reach its lower-left corner; for the left soil, the first line
    // starts at x = 30 - 280 = -250.
    for (double x = b.left() - b.height(); x < b.right(); x += 14)
        p.drawLine(QPointF(x, b.bottom()), QPointF(x + b.height(), b.top()));
    p.restore();
}

// Surcharge arrows acting down on the base level beside the footing.
void Surcharge(QPainter& p, double x0, double x1, double fromY, double baseY) {
    p.setPen(QPen(kArrow, 1.6));
    // Arrows are drawn at x0, at two thirds steps and at x1; for 90 to 210 the step is 40, giving
    // 90, 130, 170 and 210. The +0.1 tolerance keeps rounding from dropping the last arrow, and
    // each arrow stops 2 above the base.
    for (double x = x0; x <= x1 + 0.1; x += (x1 - x0) / 3) Arrow(p, QPointF(x, fromY), QPointF(x, baseY - 2));
}

}  // namespace

TOverburdenPicture::TOverburdenPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Half the design size: 1122 / 2 = 561, and 457 / 2 rounded down is 228.
    setMinimumSize(561, 228);
}

std::array<TOverburdenPicture::TCaptionAndLoad, 2> TOverburdenPicture::CaptionsAndLoads() {
    // The explanation takes the lines its words need; the arrow runs from a
    // gap below them (at most 40 long) to just above its column.
    const QFontMetricsF m(TextFont());
    // Measures the caption in the same 520 x 60 box at y 44 that Draw uses. The top is pinned to
    // 44 so only the bottom depends on the wrapped lines.
    auto part = [&](double left, const char* text, double cx, double columnTop) {
        const QRectF room(left, 44, 520, 60);
        QRectF used = m.boundingRect(room, kCaptionFlags, QString::fromLatin1(text));
        used.setTop(room.top());
        const double head = columnTop - 4;
        // The tail is normally 40 above the head. A tall caption pushes it down: with head 126 and
        // a caption ending at 80, the tail is max(86, 88) = 88.
        const double tail = std::max(head - 40, used.bottom() + 8);
        return TCaptionAndLoad{used, QLineF(cx, tail, cx, head)};
    };
    // The caption boxes start at x 20 and 582, as in Draw, and the arrows sit on the footing
    // centres at 280 and 892.
    return {part(20, kFullText, 280, kLeftColumnTop), part(kRightX0 - 10, kPartText, kRightX0 + 300, kRightColumnTop)};
}

void TOverburdenPicture::Draw(QPainter& p, const QRectF& area) {
    // Fit the design area into the target, keeping its proportions.
    const double s = std::min(area.width() / kW, area.height() / kH);
    p.save();
    p.translate(area.left() + (area.width() - kW * s) / 2, area.top() + (area.height() - kH * s) / 2);
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, kW, kH), Qt::white);
    const QFont title = TitleFont();
    const QFont text = TextFont();
    const auto parts = CaptionsAndLoads();

    const double ground = kGround, base = kBase, bottom = kBottom;
    // --- left: the soil beside the footing reaches the ground surface -------------------
    {
        QPainterPath soil;
        soil.addRect(QRectF(30, ground, 500, bottom - ground));
        Soil(p, soil);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(30, ground), QPointF(530, ground));
        Footing(p, 280, base, 100, kLeftColumnTop, parts[0].Load);
        // Both sets of arrows start just below the ground, so the whole depth Df acts on the base.
        Surcharge(p, 90, 210, ground + 8, base);
        Surcharge(p, 360, 500, ground + 8, base);
        p.setFont(text);
        Dimension(p, 40, ground, base, QStringLiteral("Df"));
        p.setPen(Qt::black);
        p.setFont(title);
        p.drawText(QRectF(20, 12, 520, 30), Qt::AlignHCenter, QStringLiteral("FULL OVERBURDEN APPLICABLE"));
        p.setFont(text);
        p.drawText(QRectF(20, 44, 520, 60), kCaptionFlags, QString::fromLatin1(kFullText));
        p.drawText(QRectF(30, bottom + 2, 500, 22), Qt::AlignHCenter,
                   QStringLiteral("Overburden Thickness = Df"));
    }
    // --- right: an excavation beside the footing leaves part of the overburden ----------
    {
        const double x0 = kRightX0, floor = kFloor;
        QPainterPath soil;
        soil.addRect(QRectF(x0, ground, 500, bottom - ground));
        QPainterPath basement;
        // The basement runs from the wall at x0+110 to the panel's right edge and down to the
        // floor. Subtracting it leaves soil only left of the wall and below the floor.
        basement.addRect(QRectF(x0 + 110, ground, 390, floor - ground));
        Soil(p, soil.subtracted(basement));
        // The basement: wall and floor slab.
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(kConcrete);
        p.drawRect(QRectF(x0 + 110, ground - 20, 14, floor - ground + 20));
        p.drawRect(QRectF(x0 + 124, floor - 10, 376, 10));
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(x0, ground), QPointF(x0 + 110, ground));
        Footing(p, x0 + 300, base, 100, kRightColumnTop, parts[1].Load);
        // These arrows start below the basement floor, so only Ob acts. They flank the footing,
        // which spans x0+250 to x0+350.
        Surcharge(p, x0 + 185, x0 + 235, floor + 6, base);
        Surcharge(p, x0 + 365, x0 + 480, floor + 6, base);
        p.setFont(text);
        Dimension(p, x0 + 10, ground, base, QStringLiteral("Df"));
        Dimension(p, x0 + 140, floor, base, QStringLiteral("Ob"));
        p.setPen(Qt::black);
        p.setFont(title);
        p.drawText(QRectF(x0 - 10, 12, 520, 30), Qt::AlignHCenter, QStringLiteral("FULL OVERBURDEN NOT APPLICABLE"));
        p.setFont(text);
        p.drawText(QRectF(x0 - 10, 44, 520, 60), kCaptionFlags, QString::fromLatin1(kPartText));
        p.drawText(QRectF(x0, bottom + 2, 500, 22), Qt::AlignHCenter,
                   QStringLiteral("Overburden Thickness = Ob"));
    }
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    // The divider sits at x 561, half of kW.
    p.drawLine(QPointF(561, 10), QPointF(561, kH - 10));
    p.restore();
}

void TOverburdenPicture::paintEvent(QPaintEvent*) {
    platform::Guard([this] {
        QPainter p(this);
        // Draw fills only its scaled design area, so the margins left by the aspect fit are
        // cleared here first.
        p.fillRect(rect(), Qt::white);
        Draw(p, QRectF(rect()));
    });
}

void TOverburdenPicture::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    platform::Guard([this] {
        // A failed dynamic_cast means the click does nothing when the picture sits in any other
        // window.
        if (auto* w = dynamic_cast<TFRMOverburden*>(window())) w->Image1Click();
    });
}

TFRMOverburden::TFRMOverburden(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FRMOverburden"));
    setWindowTitle(QStringLiteral("ILLUSTRATION OF OVERBURDEN PRESSURE"));
    // Minimise and maximise, no close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    Image1 = new TOverburdenPicture(this);
    // A stretch factor of 1 gives the picture all the spare height, and the stretches on either
    // side centre the button.
    layout->addWidget(Image1, 1);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    platform::SetButtonKind(*BitBtn1, platform::TModalResult::OK, *this);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(BitBtn1);
    row->addStretch(1);
    layout->addLayout(row);
    resize(1140, 540);
}

void TFRMOverburden::FormActivate() { setWindowState(windowState() | Qt::WindowMaximized); }

void TFRMOverburden::Image1Click() {
    platform::ShowInformationMessage(QStringLiteral(
        "YOU CANNOT SELECT AN OPTION HERE.  THIS PICTURE IS ONLY INTENDED TO CLARIFY IF OVERBURDEN SHOULD BE "
        "SELECTED OR NOT"));
}

void TFRMOverburden::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // FormActivate runs on every show, so the dialog is maximised again each time it opens.
    platform::Guard([this] { FormActivate(); });
}
