// The pointer hook and the legend heading of the line chart.
#include "tests/platform/QtPrinters.h"
#include "platform/Cursor.h"
#include "platform/LineChart.h"

#include <QApplication>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <gtest/gtest.h>

using namespace platform;

TEST(PlatformCursor, MovesAreRecordedWhileARecorderLives) {
    TCursorRecorder outer;
    {
        TCursorRecorder inner;
        SetCursorPos(QPoint(10, 20));
        EXPECT_EQ(CursorPos(), QPoint(10, 20));
        EXPECT_EQ(inner.Moves(), (std::vector<QPoint>{QPoint(10, 20)}));
    }
    // The innermost recorder took the move; the outer one is active again.
    EXPECT_TRUE(outer.Moves().empty());
    SetCursorPos(QPoint(3, 4));
    EXPECT_EQ(outer.Moves(), (std::vector<QPoint>{QPoint(3, 4)}));
}

TEST(PlatformLineChart, TheLegendHeadingIsItsFirstEntryWithoutALine) {
    TLineChart chart;
    chart.resize(600, 400);
    TLineSeries* early = chart.AddSeries("Embedment= 5.0 ft.");
    early->AddXY(1, 2);
    chart.SetLegendTitle("Depth of Embedment");
    chart.AddSeries("Embedment= 4.0 ft.")->AddXY(1, 3);
    chart.show();
    QApplication::processEvents();
    // The heading is no series of the chart.
    EXPECT_EQ(chart.SeriesCount(), 2);
    EXPECT_EQ(chart.LegendTitle(), "Depth of Embedment");
    const QList<QLegendMarker*> markers = chart.chart()->legend()->markers();
    ASSERT_EQ(markers.size(), 3);
    EXPECT_EQ(markers[0]->label(), "Depth of Embedment");
    EXPECT_TRUE(markers[0]->font().bold());
    EXPECT_EQ(markers[0]->brush().color().alpha(), 0);
    EXPECT_EQ(markers[1]->label(), "Embedment= 5.0 ft.");
    EXPECT_EQ(markers[2]->label(), "Embedment= 4.0 ft.");
    EXPECT_EQ(chart.chart()->legend()->alignment(), Qt::AlignRight);
    // Removing the series keeps the heading first for the next ones.
    chart.RemoveAllSeries();
    chart.AddSeries("Embedment= 1.0 m");
    ASSERT_EQ(chart.chart()->legend()->markers().size(), 2);
    EXPECT_EQ(chart.chart()->legend()->markers()[0]->label(), "Depth of Embedment");
    // No heading: no entry for it.
    chart.SetLegendTitle({});
    EXPECT_EQ(chart.chart()->legend()->markers().size(), 1);
    // The axes still span the points of the real series only.
    EXPECT_EQ(chart.Series(0)->Count(), 0);
}
