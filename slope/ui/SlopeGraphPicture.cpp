#include "slope/ui/SlopeGraphPicture.h"

#include "app/UiText.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "platform/MathImage.h"
#include "slope/ui/SlopePageControls.h"

#include <QComboBox>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using ui_text::Fixed;
using ui_text::Q;

namespace {

constexpr int kMargin = 16;      // pixels around the picture and between the lines
constexpr int kTitlePoints = 14;
constexpr int kTextPoints = 11;

QFont TextFont(int points, bool bold) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

}  // namespace

QStringList TSlopeGraphTexts::Lines() const {
    QStringList l{Title};
    if (!Circle.isEmpty()) l << Circle;
    l << Units;
    return l;
}

QImage SlopeGraphPicture(const QImage& Drawing, const TSlopeGraphTexts& Texts) {
    const QFont title = TextFont(kTitlePoints, true);
    const QFont text = TextFont(kTextPoints, false);
    // Measured on the image the text is drawn into, so nothing is cut.
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics titleMetrics(title, &probe);
    const QFontMetrics textMetrics(text, &probe);
    int width = Drawing.width();
    width = std::max(width, titleMetrics.horizontalAdvance(Texts.Title));
    width = std::max(width, textMetrics.horizontalAdvance(Texts.Circle));
    width = std::max(width, textMetrics.horizontalAdvance(Texts.Units));
    width += 2 * kMargin;
    const int titleHeight = titleMetrics.height();
    const int lineHeight = textMetrics.height();
    const int above = kMargin + titleHeight + (Texts.Circle.isEmpty() ? 0 : kMargin / 2 + lineHeight) + kMargin;
    const int height = above + Drawing.height() + kMargin + lineHeight + kMargin;

    QImage out(width, height, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setPen(Qt::black);
    int y = kMargin;
    p.setFont(title);
    p.drawText(QRect(0, y, width, titleHeight), Qt::AlignHCenter | Qt::AlignVCenter, Texts.Title);
    y += titleHeight;
    p.setFont(text);
    if (!Texts.Circle.isEmpty()) {
        y += kMargin / 2;
        p.drawText(QRect(0, y, width, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, Texts.Circle);
    }
    if (!Drawing.isNull()) p.drawImage(QPoint((width - Drawing.width()) / 2, above), Drawing);
    y = above + Drawing.height() + kMargin;
    p.drawText(QRect(0, y, width, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, Texts.Units);
    p.end();
    return out;
}

TSlopeGraphTexts SlopeGraphTextsOfPage(const TSlopePageControls& Page) {
    TSlopeGraphTexts t;
    t.Title = QStringLiteral("SLOPE STABILITY - ") + Page.CBSlopeStabilityMethod->currentText().toUpper();
    if (SlopeSeismicIncluded) t.Title += QStringLiteral(" - SEISMIC INCLUDED");
    const QString unit = Q(LengthUnitLabel(UnitSystem));
    const int row = SelectedFailureSurface;
    if (row >= 0 && row < FailureSurfaceCount && static_cast<std::size_t>(row) < FailureSurfaces.size()) {
        const TFailureSurfaceRow& c = FailureSurfaces[static_cast<std::size_t>(row)];
        t.Circle = QStringLiteral("CIRCLE: X = ") + Fixed(c[1], 10, 2) + QStringLiteral(" ") + unit +
                   QStringLiteral("  Y = ") + Fixed(c[2], 10, 2) + QStringLiteral(" ") + unit +
                   QStringLiteral("  R = ") + Fixed(c[3], 10, 2) + QStringLiteral(" ") + unit +
                   QStringLiteral("  FACTOR OF SAFETY = ") + Fixed(c[0], 10, 2);
    }
    t.Units = QStringLiteral("X AND Y IN ") + unit;
    return t;
}

QImage SlopeGraphOfPage(const TSlopePageControls& Page) {
    return SlopeGraphPicture(Page.MISlopeStability->Picture(), SlopeGraphTextsOfPage(Page));
}
