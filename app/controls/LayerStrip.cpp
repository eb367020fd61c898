#include "app/controls/LayerStrip.h"

#include <QFontMetrics>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>

namespace {

constexpr int PatternSize = 300;

// Small deterministic generator, so that every picture is drawn the same way.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : s(seed) {}
    uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    double Unit() { return (Next() & 0xFFFF) / 65535.0; }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t s;
};

// Draws a shape at (x, y) and its copies shifted by the pattern size, so that
// shapes cut by an edge continue on the opposite edge and the tile repeats seamlessly.
template <typename F>
void Wrapped(double x, double y, double r, F draw) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const double cx = x + dx * PatternSize, cy = y + dy * PatternSize;
            if (cx + r < 0 || cy + r < 0 || cx - r > PatternSize || cy - r > PatternSize) continue;
            draw(cx, cy);
        }
}

QPixmap DrawSand() {
    QPixmap pm(PatternSize, PatternSize);
    pm.fill(QColor(236, 214, 150));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Lcg g(7);
    const QColor grains[] = {QColor(168, 130, 60), QColor(120, 92, 44), QColor(196, 160, 90)};
    for (int i = 0; i < 1400; ++i) {
        const double x = g.Unit() * PatternSize, y = g.Unit() * PatternSize;
        const double r = 0.8 + g.Unit() * 1.3;
        p.setBrush(grains[g.Range(0, 2)]);
        Wrapped(x, y, r, [&](double cx, double cy) { p.drawEllipse(QPointF(cx, cy), r, r); });
    }
    return pm;
}

QPixmap DrawGravel() {
    QPixmap pm(PatternSize, PatternSize);
    pm.fill(QColor(222, 206, 172));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Lcg g(11);
    // Fine matrix first, then the pebbles.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 140, 95));
    for (int i = 0; i < 500; ++i) {
        const double x = g.Unit() * PatternSize, y = g.Unit() * PatternSize;
        Wrapped(x, y, 1, [&](double cx, double cy) { p.drawEllipse(QPointF(cx, cy), 0.9, 0.9); });
    }
    const QColor stones[] = {QColor(150, 146, 138), QColor(182, 170, 150), QColor(128, 120, 108),
                             QColor(200, 188, 165)};
    for (int i = 0; i < 95; ++i) {
        const double x = g.Unit() * PatternSize, y = g.Unit() * PatternSize;
        const double rx = 6 + g.Unit() * 11, ry = rx * (0.55 + g.Unit() * 0.35);
        const double angle = g.Unit() * 180;
        const QColor fill = stones[g.Range(0, 3)];
        Wrapped(x, y, rx, [&](double cx, double cy) {
            p.save();
            p.translate(cx, cy);
            p.rotate(angle);
            p.setPen(QPen(QColor(70, 62, 52), 1.2));
            p.setBrush(fill);
            p.drawEllipse(QPointF(0, 0), rx, ry);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 60));
            p.drawEllipse(QPointF(-rx * 0.3, -ry * 0.3), rx * 0.35, ry * 0.3);
            p.restore();
        });
    }
    return pm;
}

QPixmap DrawSilt() {
    QPixmap pm(PatternSize, PatternSize);
    pm.fill(QColor(206, 198, 172));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Lcg g(23);
    // Rows of short dashes with dots between them: the usual silt symbol.
    p.setPen(QPen(QColor(110, 100, 80), 1.4, Qt::SolidLine, Qt::RoundCap));
    const int rowStep = 12;
    for (int row = 0; row < PatternSize / rowStep; ++row) {
        const double y = row * rowStep + 6;
        const double shift = (row % 2) * 15.0;
        for (int k = 0; k < PatternSize / 30; ++k) {
            const double x = k * 30 + shift;
            Wrapped(x, y, 12, [&](double cx, double cy) { p.drawLine(QPointF(cx, cy), QPointF(cx + 12, cy)); });
            Wrapped(x + 20, y, 2, [&](double cx, double cy) { p.drawPoint(QPointF(cx, cy)); });
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 115));
    for (int i = 0; i < 300; ++i) {
        const double x = g.Unit() * PatternSize, y = g.Unit() * PatternSize;
        Wrapped(x, y, 1, [&](double cx, double cy) { p.drawEllipse(QPointF(cx, cy), 0.7, 0.7); });
    }
    return pm;
}

QPixmap DrawClay() {
    QPixmap pm(PatternSize, PatternSize);
    pm.fill(QColor(184, 150, 116));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Close rows of long horizontal dashes, shifted from row to row: the usual
    // clay symbol of boring logs.
    const int rowStep = 8;
    p.setPen(QPen(QColor(96, 70, 46), 1.4, Qt::SolidLine, Qt::FlatCap));
    for (int row = 0; row < PatternSize / rowStep; ++row) {
        const double y = row * rowStep + 4;
        const double shift = (row % 3) * 10.0;
        for (int k = 0; k < PatternSize / 30; ++k) {
            const double x = k * 30 + shift;
            Wrapped(x, y, 24, [&](double cx, double cy) { p.drawLine(QPointF(cx, cy), QPointF(cx + 24, cy)); });
        }
    }
    return pm;
}

}  // namespace

QPixmap SoilPatternPixmap(const QString& name) {
    static QMap<QString, QPixmap> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    QPixmap pm;
    if (name == QLatin1String("sand300")) pm = DrawSand();
    else if (name == QLatin1String("gravel300")) pm = DrawGravel();
    else if (name == QLatin1String("silt300")) pm = DrawSilt();
    else if (name == QLatin1String("clay300")) pm = DrawClay();
    else return QPixmap();
    cache.insert(name, pm);
    return pm;
}

QString SoilPatternNameOfMaterial(int materialOrdinal) {
    switch (materialOrdinal) {
        case 0: return QStringLiteral("gravel300");
        case 1: return QStringLiteral("sand300");
        case 2: return QStringLiteral("silt300");
        case 3: return QStringLiteral("clay300");
        default: return QString();
    }
}

TSoilPicture::TSoilPicture(QWidget* parent) : QWidget(parent) {}

void TSoilPicture::LoadFromResourceName(const QString& name) {
    fName = name;
    fPixmap = SoilPatternPixmap(name);
    fMean = fPixmap.isNull() ? QColor() : QColor(fPixmap.toImage().scaled(1, 1, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation).pixel(0, 0));
    update();
}

void TSoilPicture::paintEvent(QPaintEvent*) {
    if (fPixmap.isNull()) return;
    QPainter p(this);
    // Too low for the pattern to be seen: the soil's colour under a border
    // line in a darker shade of it (a one-pixel band is all colour).
    if (height() < TLayerPanel::FramedHeight) {
        p.fillRect(rect(), fMean);
        if (height() >= 2) {
            p.setPen(fMean.darker(170));
            p.drawLine(0, 0, width() - 1, 0);
        }
    } else {
        p.drawTiledPixmap(rect(), fPixmap);
    }
}

void TSoilPicture::mousePressEvent(QMouseEvent* e) { e->accept(); }

TLayerLabel::TLayerLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

void TLayerLabel::SetCaption(const QString& text) {
    if (text == fCaption) return;
    fCaption = text;
    update();
}

int TLayerLabel::TextHeight() const { return QFontMetrics(font()).height(); }

void TLayerLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetrics fm(font());
    const QRect r = rect();
    // A light halo keeps the black caption readable on every soil pattern.
    const QString text = fm.elidedText(fCaption, Qt::ElideRight, r.width());
    const int tw = fm.horizontalAdvance(text);
    QRect box((r.width() - tw) / 2 - 3, (r.height() - fm.height()) / 2, tw + 6, fm.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(box, 3, 3);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, text);
}

void TLayerLabel::mousePressEvent(QMouseEvent* e) { e->accept(); }

TLayerPanel::TLayerPanel(QWidget* parent) : QFrame(parent) {}

void TLayerPanel::SetThin(bool thin) {
    if (thin == fThin) return;
    fThin = thin;
    update();
}

QRect TLayerPanel::PictureRect() const {
    // A thin band is its picture alone, which draws the band's border line.
    return fThin ? rect() : contentsRect();
}

void TLayerPanel::paintEvent(QPaintEvent* e) {
    if (!fThin) QFrame::paintEvent(e);
}

void TLayerPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && OnClick) OnClick(this);
    e->accept();
}

TLayerStripPanel::TLayerStripPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(217, 232, 232));  // colour value 15263705
    setPalette(pal);
    setMouseTracking(true);
}

void TLayerStripPanel::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    if (OnResize) OnResize();
}
