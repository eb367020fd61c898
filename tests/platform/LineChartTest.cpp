// Line chart: series made at run time, axis ranges, pixel conversions and the
// read-out of the point under the mouse pointer.
#include "platform/LineChart.h"

#include "platform/ControlErrors.h"
#include "tests/common/UserDriver.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QFontMetricsF>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QMouseEvent>
#include <QValueAxis>

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

void MoveMouse(TLineChart& chart, QPoint pos) { user_driver::MoveMouse(chart.viewport(), pos); }

// Two series as a bearing-capacity run leaves them: one per embedment depth.
class LineChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        chart.resize(600, 400);
        deep = chart.AddSeries("Embedment= 5.0 ft.");
        deep->AddXY(1, 10);
        deep->AddXY(2, 30);
        deep->AddXY(3, 20);
        shallow = chart.AddSeries("Embedment= 4.0 ft.");
        shallow->AddXY(0.5, 5);
        shallow->SetPenWidth(2);
        chart.show();
        QApplication::processEvents();
    }
    TLineChart chart;
    TLineSeries* deep = nullptr;
    TLineSeries* shallow = nullptr;
};

TEST_F(LineChartTest, SeriesHoldTheirPointsAndLegendTexts) {
    EXPECT_EQ(chart.SeriesCount(), 2);
    EXPECT_EQ(chart.Series(0), deep);
    EXPECT_EQ(deep->Count(), 3);
    EXPECT_EQ(deep->XValue(1), 2);
    EXPECT_EQ(deep->YValue(1), 30);
    EXPECT_EQ(shallow->Title(), "Embedment= 4.0 ft.");
    EXPECT_EQ(shallow->PenWidth(), 2);
    shallow->SetColor(0xFF8C00);
    EXPECT_EQ(shallow->Color(), 0xFF8C00u);
    EXPECT_THROW(deep->XValue(3), EControlError);
    // No NaN or infinity reaches a chart.
    EXPECT_THROW(deep->AddXY(std::nan(""), 1), EControlError);
    EXPECT_THROW(deep->AddXY(1, std::numeric_limits<double>::infinity()), EControlError);
    EXPECT_EQ(deep->Count(), 3);
    deep->Clear();
    EXPECT_EQ(deep->Count(), 0);
    chart.RemoveAllSeries();
    EXPECT_EQ(chart.SeriesCount(), 0);
    EXPECT_THROW(chart.Series(0), EControlError);
}

TEST_F(LineChartTest, AxisRangesAreAutomaticOrSetByHand) {
    // Automatic: the extremes of the visible points.
    EXPECT_DOUBLE_EQ(chart.BottomAxis().Minimum(), 0.5);
    EXPECT_DOUBLE_EQ(chart.BottomAxis().Maximum(), 3);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Minimum(), 5);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), 30);
    shallow->SetVisible(false);
    EXPECT_DOUBLE_EQ(chart.BottomAxis().Minimum(), 1);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Minimum(), 10);
    // By hand, as the design run sets it: 0 to 1.05 x the largest value 30.
    chart.LeftAxis().SetMinMax(0, 1.05 * 30);
    EXPECT_FALSE(chart.LeftAxis().Automatic());
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Minimum(), 0);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), 31.5);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().QtAxis()->max(), 31.5);
    // A range from 0 to 0 (every footing skipped) is kept but shows one unit.
    chart.LeftAxis().SetMinMax(0, 0);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), 0);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().QtAxis()->max(), 1);
    EXPECT_THROW(chart.LeftAxis().SetMinMax(0, std::nan("")), EControlError);
    // A single point gets a margin of a tenth of its value.
    chart.RemoveAllSeries();
    chart.AddSeries()->AddXY(2, 4);
    EXPECT_DOUBLE_EQ(chart.BottomAxis().Minimum(), 1.8);
    EXPECT_DOUBLE_EQ(chart.BottomAxis().Maximum(), 2.2);
}

TEST_F(LineChartTest, PixelsAndAxisValuesConvertBothWays) {
    const QRectF plot = chart.PlotArea();
    ASSERT_GT(plot.width(), 100);
    ASSERT_GT(plot.height(), 100);
    EXPECT_EQ(chart.BottomAxisPixel(0.5), std::lround(plot.left()));
    EXPECT_EQ(chart.BottomAxisPixel(3), std::lround(plot.right()));
    EXPECT_EQ(chart.LeftAxisPixel(5), std::lround(plot.bottom()));
    // Half way along the plot is half way along the range: (0.5 + 3) / 2.
    const int mid = int(std::lround(plot.left() + plot.width() / 2));
    EXPECT_NEAR(chart.BottomAxisValue(mid), 1.75, 2.5 / plot.width());
    // An inverted left axis (depth growing downwards) puts its minimum on top.
    chart.LeftAxis().SetInverted(true);
    EXPECT_EQ(chart.LeftAxisPixel(5), std::lround(plot.top()));
    EXPECT_NEAR(chart.LeftAxisValue(chart.LeftAxisPixel(20)), 20, 25 / plot.height());
}

// The labels of an inverted axis show for every tick, also when the axis is
// inverted before the chart is first shown, and after a resize: a depth axis
// from 0 to 15 labels 0, 2, ..., 14.
TEST(LineChartInvertedAxis, ShowsEveryLabel) {
    TLineChart depth;
    depth.resize(300, 600);
    TLineSeries* s = depth.AddSeries("sounding");
    for (int i = 0; i <= 150; ++i) s->AddXY(i % 7, i * 0.1);
    depth.LeftAxis().SetInverted(true);
    depth.LeftAxis().SetMinMax(0, 15);
    depth.show();
    depth.PlotArea();
    QApplication::processEvents();
    const auto expectDepthLabels = [&depth](const char* when) {
        QStringList shown;
        for (QGraphicsItem* item : depth.scene()->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (text && text->isVisible()) shown << text->toPlainText();
        }
        for (const char* label : {"0", "2", "4", "6", "8", "10", "12", "14"})
            EXPECT_TRUE(shown.contains(QLatin1String(label))) << label << " " << when;
    };
    expectDepthLabels("when first shown");
    depth.resize(300, 150);
    QApplication::processEvents();
    depth.resize(300, 700);
    QApplication::processEvents();
    expectDepthLabels("after the resize");
}

// A title wider than the chart is shown on several lines; one that fits on one.
TEST_F(LineChartTest, LongTitlesWrapToTheChartsWidth) {
    const QString title = QStringLiteral("WALL BENDING MOMENT DIAGRAM  -  WALL LENGTH = 40.00 ft.");
    chart.SetTitle(title);
    chart.resize(900, 400);
    QApplication::processEvents();
    EXPECT_EQ(chart.chart()->title(), title);
    chart.resize(260, 400);
    QApplication::processEvents();
    EXPECT_EQ(chart.Title(), title);
    EXPECT_TRUE(chart.chart()->title().contains(QStringLiteral("<br>"))) << chart.chart()->title().toStdString();
    // The words are all there, in their order, whatever the markup around the lines.
    EXPECT_EQ(QString(chart.chart()->title()).replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" ")).simplified(),
              title.simplified());
}

// The texts the chart shows now (titles, labels, legend entries).
QStringList ShownTexts(TLineChart& chart) {
    QStringList shown;
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible()) shown << text->toPlainText();
    }
    return shown;
}

// An axis title longer than its axis keeps its whole text, its unit
// included: its font gets smaller instead, and grows back with the chart.
TEST_F(LineChartTest, AxisTitlesKeepTheirUnitsOnShortAxes) {
    const QString left = QStringLiteral("ALLOWED BEARING PRESSURE (PSF)");
    const QString bottom = QStringLiteral("FOOTING WIDTH B (FT)");
    chart.LeftAxis().SetTitle(left);
    chart.BottomAxis().SetTitle(bottom);
    for (TChartAxis* axis : {&chart.LeftAxis(), &chart.BottomAxis()}) {
        axis->SetTitleFont(12, true);
        axis->SetLabelsFontSize(10);
    }
    struct Case {
        QSize size;
        bool shrunk;  // the left title needs a smaller font at this size
    };
    for (const Case& c : {Case{QSize(600, 330), true}, Case{QSize(600, 700), false}}) {
        chart.resize(c.size);
        QApplication::processEvents();
        QApplication::processEvents();
        const QStringList shown = ShownTexts(chart);
        EXPECT_TRUE(shown.contains(left)) << c.size.height() << ": " << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains(bottom)) << c.size.height();
        const QFont font = chart.LeftAxis().QtAxis()->titleFont();
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(left), chart.PlotArea().height()) << c.size.height();
        EXPECT_EQ(font.pointSizeF() < 12, c.shrunk) << c.size.height() << ": " << font.pointSizeF();
        EXPECT_TRUE(font.bold());
    }
}

// The legend's entries are written in the size of the axis labels.
TEST_F(LineChartTest, LegendTextFollowsTheAxisLabels) {
    chart.SetLegendTitle(QStringLiteral("Depth of Embedment"));
    for (int size : {7, 10, 14}) {
        chart.LeftAxis().SetLabelsFontSize(size);
        chart.BottomAxis().SetLabelsFontSize(size);
        EXPECT_EQ(chart.chart()->legend()->font().pointSize(), size);
        for (QLegendMarker* m : chart.chart()->legend()->markers()) EXPECT_EQ(m->font().pointSize(), size);
    }
    // A legend that stands beside the plot leaves most of the chart's width to it.
    chart.LeftAxis().SetLabelsFontSize(10);
    chart.resize(900, 400);
    QApplication::processEvents();
    EXPECT_LT(chart.chart()->legend()->geometry().width(), 0.25 * chart.width());
}

TEST_F(LineChartTest, ReadoutGivesThePointUnderThePointer) {
    int seriesIndex = -2, pointIndex = -2;
    double x = 0, y = 0;
    chart.OnReadout = [&](int s, int i, double vx, double vy) {
        seriesIndex = s;
        pointIndex = i;
        x = vx;
        y = vy;
    };
    const QPoint onPoint(chart.BottomAxisPixel(2), chart.LeftAxisPixel(30));
    MoveMouse(chart, onPoint + QPoint(3, -2));  // within the read-out radius
    EXPECT_EQ(seriesIndex, 0);
    EXPECT_EQ(pointIndex, 1);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 30);
    // Far from every point: no point, the axis values under the pointer.
    const QPoint empty(chart.BottomAxisPixel(2.5), chart.LeftAxisPixel(8));
    MoveMouse(chart, empty);
    EXPECT_EQ(seriesIndex, -1);
    EXPECT_NEAR(x, 2.5, 0.02);
    EXPECT_NEAR(y, 8, 0.2);
}

TEST_F(LineChartTest, RendersForPrinting) {
    chart.SetTitle("ALLOWED BEARING PRESSURE");
    chart.SetSubTitle("  ");
    EXPECT_EQ(chart.Title(), "ALLOWED BEARING PRESSURE");
    chart.BottomAxis().SetTitle("FOOTING WIDTH B (FT)");
    const QImage image = chart.ToImage(QSize(300, 200));
    ASSERT_EQ(image.size(), QSize(300, 200));
    int dark = 0;
    for (int yy = 0; yy < image.height(); ++yy) {
        for (int xx = 0; xx < image.width(); ++xx) dark += qGray(image.pixel(xx, yy)) < 128;
    }
    EXPECT_GT(dark, 100) << "axes, labels and lines were drawn";
}

}  // namespace
