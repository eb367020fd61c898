// Depth ruler: tick steps, layout of ticks and labels, limit correction,
// decimals and label format, colour helpers, and the drawn result.
#include "app/controls/ZKRulers.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>


namespace {

// The settings the main window gives its depth ruler.
void SetUpAsDepthRuler(TVRuler& r) {
    r.resize(31, 848);
    r.SetBottomToTop(false);
    r.SetDivisionPlacement(TVRDivisionPlacement::dpRight);
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPixelSize(12);
    r.setFont(f);
    r.SetAutoColor(false);
    r.SetColor(QColor(255, 255, 255));
    r.SetFontColor(Qt::black);
    r.SetTicColor(Qt::black);
    r.SetBevelInner(TBevelCut::bvLowered);
    r.SetBevelOuter(TBevelCut::bvRaised);
    r.SetBevelWidth(2);
    r.SetBevelColor(QColor(217, 231, 232));
}

}  // namespace

TEST(RulerStep, AutomaticStepOfATenthOfTheRange) {
    // nice(m): 1 and 2 stay, 3 and 4 give 5, 5..9 give 10; the integer part of t
    // (scaled into 1..9 first) picks the step.
    struct Case { double t, step; } cases[] = {
        {2.5, 2}, {3.7, 5}, {6, 10}, {0.37, 0.5}, {37, 50}, {1, 1}, {0.05, 0.1}, {0.02, 0.02}, {123, 100}};
    for (const auto& c : cases) EXPECT_NEAR(TVRuler::AutomaticStep(c.t), c.step, 1e-12) << "t = " << c.t;
}

TEST(RulerStep, GivenDivisionWins) {
    TVRuler r;
    r.SetYMax(30);
    r.SetYDiv(5);
    EXPECT_DOUBLE_EQ(r.TickStep(), 5);
    r.SetYDiv(0);  // 0 selects the automatic step: (30 - 0) / 10 = 3 gives 5
    EXPECT_DOUBLE_EQ(r.TickStep(), 5);
}

TEST(RulerTicks, ZeroToTwentyFiveAutomatic) {
    // 0..25 with YDiv 0: t = 2.5, step 2; ticks 0, 2, .., 24; labels at every
    // second tick after the first: 4, 8, .., 24; long ticks at 0 and 20.
    TVRuler r;
    SetUpAsDepthRuler(r);
    r.SetYMin(0);
    r.SetYMax(25);
    r.SetYDiv(0);
    const auto ticks = r.CustomTicks();
    ASSERT_EQ(ticks.size(), 13u);
    for (size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k].Value, 2.0 * k, 1e-12);
    std::vector<double> labelled;
    for (const auto& t : ticks)
        if (t.Labelled) labelled.push_back(t.Value);
    EXPECT_EQ(labelled, (std::vector<double>{4, 8, 12, 16, 20, 24}));
    EXPECT_FALSE(ticks[0].Labelled);
    EXPECT_TRUE(ticks[0].Label.isEmpty());
    // Width 31: unit 31 div 5 = 6; long = 6 x 4, medium (even) = 6 x 3, short (odd) = 6 x 2.
    EXPECT_EQ(ticks[0].Length, 24);
    EXPECT_EQ(ticks[10].Length, 24);
    EXPECT_EQ(ticks[2].Length, 18);
    EXPECT_EQ(ticks[1].Length, 12);
    // Depth grows downwards: row of v = round(848 x v / 25); 4 gives 135.68 -> 136.
    EXPECT_EQ(ticks[2].Row, 136);
    EXPECT_EQ(ticks[0].Row, 0);
    EXPECT_EQ(ticks[2].Label, QStringLiteral("4"));
}

TEST(RulerTicks, BottomToTopRowsCountFromTheBottom) {
    TVRuler r;
    r.resize(33, 200);
    r.SetYMin(0);
    r.SetYMax(10);
    r.SetYDiv(1);
    const auto ticks = r.CustomTicks();
    ASSERT_EQ(ticks.size(), 11u);
    EXPECT_EQ(ticks.front().Row, 200);
    EXPECT_EQ(ticks.back().Row, 0);
    EXPECT_EQ(ticks[5].Row, 100);
}

TEST(RulerLimits, InvertedLimitsAreCorrectedByTheLatestSet) {
    TVRuler a;
    a.SetYMin(10);
    a.SetYMax(5);  // YMax set last: YMin := YMax - 1
    a.CustomTicks();
    EXPECT_DOUBLE_EQ(a.YMin(), 4);
    EXPECT_DOUBLE_EQ(a.YMax(), 5);

    TVRuler b;
    b.SetYMax(5);
    b.SetYMin(8);  // YMin set last: YMax := YMin + 1
    b.CustomTicks();
    EXPECT_DOUBLE_EQ(b.YMin(), 8);
    EXPECT_DOUBLE_EQ(b.YMax(), 9);
}

TEST(RulerProperties, SettersSwitchOffTheAutomaticChoices) {
    TVRuler r;
    EXPECT_TRUE(r.AutoDecimals());
    r.SetDecimals(3);
    EXPECT_FALSE(r.AutoDecimals());
    EXPECT_EQ(r.Decimals(), 3);

    EXPECT_TRUE(r.AutoColor());
    r.SetTicColor(Qt::red);
    EXPECT_FALSE(r.AutoColor());

    TVRuler s;
    s.SetBevelColor(Qt::blue);
    EXPECT_FALSE(s.AutoColor());
}

TEST(RulerProperties, CreationDefaults) {
    TVRuler r;
    EXPECT_DOUBLE_EQ(r.YMin(), 0);
    EXPECT_DOUBLE_EQ(r.YMax(), 100);
    EXPECT_DOUBLE_EQ(r.YDiv(), 0);
    EXPECT_EQ(r.width(), 33);
    EXPECT_EQ(r.height(), 200);
    EXPECT_TRUE(r.BottomToTop());
    EXPECT_TRUE(r.ShowBorder());
    EXPECT_EQ(r.InchDivisions(), 8);
    EXPECT_EQ(r.DivisionPlacement(), TVRDivisionPlacement::dpLeft);
    EXPECT_EQ(r.LengthUnits(), TLengthUnits::luCustom);
    EXPECT_EQ(r.BevelOuter(), TBevelCut::bvRaised);
    EXPECT_EQ(r.BevelInner(), TBevelCut::bvNone);
    EXPECT_EQ(r.BevelWidth(), 1);
    EXPECT_EQ(r.LabelFormat(), TLabelFormat::lfFixed);
    EXPECT_DOUBLE_EQ(r.PrintMagnification, 1.0);
}

TEST(RulerLabels, AutomaticDecimals) {
    // 0..100: |range| > 5 at once, no decimals. 0..0.5: 0.5 -> 5 -> 50, two steps.
    TVRuler r;
    r.SetYMax(100);
    EXPECT_EQ(r.AutoDecimalCount(), 0);
    r.SetYMax(0.5);
    EXPECT_EQ(r.AutoDecimalCount(), 2);
    // 0..20 with YDiv 0.25: 2 x 0.25 = "0.5" (3 characters) minus "0" (1) = 2
    // characters of decimals; count 0 + 1 < 2, so 2 - 1 = 1 decimal.
    r.SetYMax(20);
    r.SetYDiv(0.25);
    EXPECT_EQ(r.AutoDecimalCount(), 1);
}

TEST(RulerLabels, HugeStepsHaveNoDecimals) {
    // An end depth of 1E20 gives a division of 1E19: twice the division is
    // beyond a 64-bit whole number, and no label has decimals.
    TVRuler r;
    r.SetYMax(1e20);
    r.SetYDiv(1e19);
    EXPECT_EQ(r.AutoDecimalCount(), 0);
    // 2 x 1234567890123456.7 shows as "2.46913578024691e+15" (20 characters)
    // against 16 integer digits; it still has no decimals to show.
    r.SetYMax(1e16);
    r.SetYDiv(1234567890123456.7);
    EXPECT_EQ(r.AutoDecimalCount(), 0);
    r.SetYMax(1e300);
    r.SetYDiv(1e299);
    EXPECT_EQ(r.AutoDecimalCount(), 0);
}

TEST(RulerLabels, AutomaticLabelFormat) {
    TVRuler r;
    r.SetAutoLabelFormat(true);
    r.SetYMax(1234567);
    const QString s = r.FormatLabel(1000000);
    EXPECT_EQ(r.LabelFormat(), TLabelFormat::lfScientific);
    EXPECT_EQ(s, QStringLiteral("1.00E+00006"));
    r.SetYMax(123456);
    r.SetDecimals(1);
    EXPECT_EQ(r.FormatLabel(12.26), QStringLiteral("12.3"));
    EXPECT_EQ(r.LabelFormat(), TLabelFormat::lfFixed);
}

TEST(RulerColours, HighlightShadowAndContrast) {
    EXPECT_EQ(TVRuler::HighlightColor(QColor(0, 0, 0)), QColor(50, 50, 50));
    // 1.2 x channel, at most 255, then at least 100.
    EXPECT_EQ(TVRuler::HighlightColor(QColor(50, 10, 200)), QColor(100, 100, 240));
    EXPECT_EQ(TVRuler::HighlightColor(QColor(217, 231, 232)), QColor(255, 255, 255));
    // 0.8 x channel, at most 160.
    EXPECT_EQ(TVRuler::ShadowColor(QColor(217, 231, 232)), QColor(160, 160, 160));
    EXPECT_EQ(TVRuler::ShadowColor(QColor(100, 50, 0)), QColor(80, 40, 0));
    // Black from a channel sum of 382.5 on.
    EXPECT_EQ(TVRuler::ContrastColor(QColor(127, 127, 128)), QColor(Qt::white));
    EXPECT_EQ(TVRuler::ContrastColor(QColor(128, 127, 128)), QColor(Qt::black));
}

TEST(RulerPower, CasesAndMessages) {
    QString msg;
    EXPECT_NEAR(RaiseToPower(10, 2, &msg), 100, 1e-9);
    EXPECT_NEAR(RaiseToPower(10, -1, &msg), 0.1, 1e-12);
    EXPECT_NEAR(RaiseToPower(-2, 3, &msg), -8, 1e-9);
    EXPECT_NEAR(RaiseToPower(-2, 2, &msg), 4, 1e-9);
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_DOUBLE_EQ(RaiseToPower(0, 2, &msg), 0);
    EXPECT_DOUBLE_EQ(RaiseToPower(-2, 0.5, &msg), 1);
    EXPECT_EQ(msg, QStringLiteral("Error: Negative double number was raised to a non-integer power"));
    EXPECT_DOUBLE_EQ(RaiseToPower(0, 0, &msg), 1);
    EXPECT_EQ(msg, QStringLiteral("Error: Zero raised to the zero power is undefined"));
    EXPECT_DOUBLE_EQ(RaiseToPower(0, -1, &msg), 1);
    EXPECT_EQ(msg, QStringLiteral("Error: Zero raised to a negative power is undefined"));
}

TEST(RulerPaint, TicksAreDrawnFromTheRightEdge) {
    TVRuler r;
    SetUpAsDepthRuler(r);
    r.SetYMax(25);
    QPixmap pm(r.size());
    r.render(&pm);
    const QImage img = pm.toImage();
    // Tick at 4 (row 136, medium, 18 px long from the right edge at x = 30):
    // drawn at x = 20, not at x = 8 (left of its end at x = 12).
    EXPECT_EQ(QColor(img.pixel(20, 136)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(8, 136)), QColor(Qt::white));
    // Halfway between two ticks nothing is drawn.
    EXPECT_EQ(QColor(img.pixel(20, 153)), QColor(Qt::white));
}

