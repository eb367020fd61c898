// Coded label: the markup, the placement of scripts and the automatic size,
// worked out from the font metrics by the layout rules.
#include "app/controls/ZKLabel.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString Shown(const TZKLabel& label) {
    QString s;
    for (const auto& c : label.PlacedChars()) s += c.Char;
    return s;
}

// A label as the SPT window has them: Tahoma of 15 pixels, scripts at 0.67.
class ZKLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(15);
        label.SetFont(f);
        normal = QFont(f);
        script = QFont(f);
        script.setPixelSize(int(std::lround(15 * 0.67)));  // 10 pixels
    }
    int hN() const { return QFontMetrics(normal).height(); }
    int hS() const { return QFontMetrics(script).height(); }
    // The label draws character by character: widths add up per character.
    int wN(const QString& s) const {
        int w = 0;
        for (QChar c : s) w += QFontMetrics(normal).horizontalAdvance(c);
        return w;
    }
    int wS(QChar c) const { return QFontMetrics(script).horizontalAdvance(c); }

    TZKLabel label;
    QFont normal, script;
};

TEST_F(ZKLabelTest, CreatedWithTheDefaults) {
    TZKLabel fresh;
    EXPECT_EQ(fresh.CodedCaption(), QStringLiteral("ZKLabel"));
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_DOUBLE_EQ(fresh.SubSupSize(), 0.67);
    EXPECT_EQ(fresh.Orientation(), TOrientation::toHorizontal);
    EXPECT_EQ(fresh.SubRelativePosH(), 0);
    EXPECT_EQ(fresh.SubRelativePosV(), 0);
    EXPECT_EQ(fresh.Font().family().toLower(), QStringLiteral("arial"));
    EXPECT_EQ(Shown(fresh), QStringLiteral("ZKLabel"));
}

TEST_F(ZKLabelTest, SubscriptCentredOnTheBottomLineAndAutoSize) {
    label.SetCodedCaption(QStringLiteral("Correction Factor C_E"));
    ASSERT_EQ(Shown(label), QStringLiteral("Correction Factor CE"));
    EXPECT_TRUE(label.SubExists());
    EXPECT_FALSE(label.SupExists());
    const auto& placed = label.PlacedChars();
    // Everything up to the C: normal size on the line y = 0 (no superscript room).
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
        EXPECT_FALSE(placed[i].Script) << i;
        EXPECT_EQ(placed[i].Y, 0) << i;
        EXPECT_EQ(placed[i].Size, 15);
    }
    // E: x = width of the text before it + w(C, S) div 3;
    //    y = 0 + h(C, N) - h(C, S) div 2, so its middle lies on y = h(N).
    const auto& e = placed.back();
    EXPECT_TRUE(e.Script);
    EXPECT_EQ(e.Size, 10);
    EXPECT_EQ(e.X, wN(QStringLiteral("Correction Factor C")) + wS(QLatin1Char('C')) / 3);
    EXPECT_EQ(e.Y, hN() - hS() / 2);
    EXPECT_NEAR(e.Y + hS() / 2.0, hN(), 1.0);
    // Extent: after the E; width 1.05 times it; height 1.05 h(A) (0.5 x 0.67 + 1).
    const int extent = e.X + wS(QLatin1Char('E'));
    EXPECT_EQ(label.CaptionExtent(), extent);
    EXPECT_EQ(label.width(), int(std::lround(1.05 * extent)));
    EXPECT_EQ(label.height(), int(std::lround(1.05 * hN() * (0.5 * 0.67 + 1))));
}

TEST_F(ZKLabelTest, MarkupCases) {
    // x^2_+y: the 2 raised, +y back on the line; base = h(A, S) div 2.
    label.SetCodedCaption(QStringLiteral("x^2_+y"));
    ASSERT_EQ(Shown(label), QStringLiteral("x2+y"));
    EXPECT_TRUE(label.SupExists());
    EXPECT_TRUE(label.SubExists());  // the "_" is a marker, though here it only ends the superscript
    {
        const auto& p = label.PlacedChars();
        const int base = hS() / 2;
        EXPECT_EQ(p[0].Y, base);
        EXPECT_FALSE(p[0].Script);
        EXPECT_TRUE(p[1].Script);
        EXPECT_EQ(p[1].Y, base - hS() / 2);
        EXPECT_EQ(p[1].X, wN(QStringLiteral("x")) + wS(QLatin1Char('x')) / 3);
        EXPECT_FALSE(p[2].Script);
        EXPECT_EQ(p[2].Y, base);
        EXPECT_EQ(p[2].X, p[1].X + wS(QLatin1Char('2')));  // x stays where the script ended
        EXPECT_EQ(p[3].Y, base);
    }

    // x^2^3: both digits raised, the second marker dropped.
    label.SetCodedCaption(QStringLiteral("x^2^3"));
    ASSERT_EQ(Shown(label), QStringLiteral("x23"));
    {
        const auto& p = label.PlacedChars();
        EXPECT_TRUE(p[1].Script);
        EXPECT_TRUE(p[2].Script);
        EXPECT_EQ(p[2].Y, p[1].Y);
        EXPECT_EQ(p[2].X, p[1].X + wS(QLatin1Char('2')));
        EXPECT_TRUE(label.SupExists());
        EXPECT_FALSE(label.SubExists());
    }

    // a|_b: a, an underscore and b on one line; no subscript.
    label.SetCodedCaption(QStringLiteral("a|_b"));
    ASSERT_EQ(Shown(label), QStringLiteral("a_b"));
    EXPECT_FALSE(label.SubExists());
    EXPECT_FALSE(label.SupExists());
    for (const auto& c : label.PlacedChars()) {
        EXPECT_FALSE(c.Script);
        EXPECT_EQ(c.Y, 0);
    }
    EXPECT_EQ(label.CaptionExtent(), wN(QStringLiteral("a_b")));

    // A bar followed by a caret shows the caret; a trailing bar shows nothing.
    label.SetCodedCaption(QStringLiteral("x|^2|"));
    EXPECT_EQ(Shown(label), QStringLiteral("x^2"));
    EXPECT_FALSE(label.SupExists());

    // A subscript never ended lasts to the end; "_" while it is active is dropped.
    label.SetCodedCaption(QStringLiteral("C_Ra_x"));
    {
        const auto& p = label.PlacedChars();
        ASSERT_EQ(Shown(label), QStringLiteral("CRax"));
        EXPECT_FALSE(p[0].Script);
        for (int i = 1; i < 4; ++i) {
            EXPECT_TRUE(p[i].Script) << i;
            EXPECT_EQ(p[i].Y, p[1].Y) << i;
        }
    }
}

TEST_F(ZKLabelTest, AutoSizeHeights) {
    // No markers: round(1.05 h(A)).
    label.SetCodedCaption(QStringLiteral("Plain"));
    EXPECT_EQ(label.height(), int(std::lround(1.05 * hN())));
    EXPECT_EQ(label.width(), int(std::lround(1.05 * wN(QStringLiteral("Plain")))));
    // Both kinds of markers: round(1.05 h(A) (1 + SubSupSize)).
    label.SetCodedCaption(QStringLiteral("u_1^2"));
    EXPECT_TRUE(label.SubExists());
    EXPECT_TRUE(label.SupExists());
    EXPECT_EQ(label.height(), int(std::lround(1.05 * hN() * (1 + 0.67))));
    // Without AutoSize the size stays as set.
    label.SetAutoSize(false);
    label.resize(200, 40);
    label.SetCodedCaption(QStringLiteral("x"));
    EXPECT_EQ(label.size(), QSize(200, 40));
}

TEST_F(ZKLabelTest, SubSupSizeStoresItsMagnitudeAndIgnoresTinyChanges) {
    label.SetCodedCaption(QStringLiteral("C_E"));
    label.SetSubSupSize(-0.5);
    EXPECT_DOUBLE_EQ(label.SubSupSize(), 0.5);
    EXPECT_EQ(label.PlacedChars().back().Size, 8);  // round(15 x 0.5) = 7.5 -> 8
    label.SetSubSupSize(0.5 + 1e-6);
    EXPECT_DOUBLE_EQ(label.SubSupSize(), 0.5);
    label.SetSubSupSize(0.6);
    EXPECT_DOUBLE_EQ(label.SubSupSize(), 0.6);
    EXPECT_EQ(label.PlacedChars().back().Size, 9);
}

TEST_F(ZKLabelTest, RelativePositionsShiftTheScripts) {
    label.SetCodedCaption(QStringLiteral("C_E"));
    const auto plain = label.PlacedChars().back();
    label.SetSubRelativePosH(3);
    label.SetSubRelativePosV(2);
    const auto moved = label.PlacedChars().back();
    EXPECT_EQ(moved.X, plain.X + 3);
    EXPECT_EQ(moved.Y, plain.Y - 2);  // a subscript moves up by the vertical offset
    label.SetCodedCaption(QStringLiteral("x^2"));
    const int base = hS() / 2;
    EXPECT_EQ(label.PlacedChars().back().Y, base - hS() / 2 + 2);  // a superscript moves down
}

TEST_F(ZKLabelTest, VerticalCaptionReadsUpwards) {
    label.SetCodedCaption(QStringLiteral("ab_c"));
    const int horizontalWidth = label.width();
    const int horizontalHeight = label.height();
    label.SetOrientation(TOrientation::toVertical);
    // The sizes trade places.
    EXPECT_EQ(label.width(), horizontalHeight);
    EXPECT_EQ(label.height(), horizontalWidth);
    const auto& p = label.PlacedChars();
    ASSERT_EQ(p.size(), 3u);
    // The text starts at the bottom and grows upwards.
    EXPECT_EQ(p[0].Y, label.height());
    EXPECT_EQ(p[0].X, 0);
    EXPECT_EQ(p[1].Y, label.height() - wN(QStringLiteral("a")));
    // The subscript: x = h(N) - h(S) div 2, y = y - w(b, S) div 3.
    EXPECT_TRUE(p[2].Script);
    EXPECT_EQ(p[2].X, hN() - hS() / 2);
    EXPECT_EQ(p[2].Y, label.height() - wN(QStringLiteral("ab")) - wS(QLatin1Char('b')) / 3);
    EXPECT_EQ(label.CaptionExtent(), label.height() - (p[2].Y - wS(QLatin1Char('c'))));
}

TEST_F(ZKLabelTest, MouseEnterAndLeaveReachTheHandlers) {
    QObject* entered = nullptr;
    QObject* left = nullptr;
    label.OnMouseEnter = [&](QObject* s) { entered = s; };
    label.OnMouseLeave = [&](QObject* s) { left = s; };
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_EQ(entered, &label);
    EXPECT_EQ(left, &label);
}

TEST_F(ZKLabelTest, PaintsTheBackgroundAndTheText) {
    label.SetCodedCaption(QStringLiteral("C_E"));
    label.SetColor(0xFFFF00);
    QImage img(label.size(), QImage::Format_RGB32);
    img.fill(Qt::blue);
    label.render(&img);
    // The background is filled yellow; some pixels carry the text.
    EXPECT_EQ(img.pixelColor(img.width() - 1, 0), QColor(0xFF, 0xFF, 0x00));
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() < 128) ++ink;
    EXPECT_GT(ink, 10);
    // Transparent: the background is left as it was.
    label.SetTransparent(true);
    img.fill(Qt::blue);
    label.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(img.pixelColor(img.width() - 1, 0), QColor(Qt::blue));
}

}  // namespace
