// Every theme colours the page from its palette: the grid's cells, the chart's
// paper, texts and lines, and the edge of an unchecked box stand out from
// their ground, and the theme menu marks the theme in force. Pictures of the
// Shallow Foundations page (a grid, a chart and check boxes) in every theme,
// at 1280 x 800 and 1920 x 1080, are written when STRATAVON_SCREENSHOT_DIR is
// set.
#include "app/Themes.h"
#include "platform/LineChart.h"
#include "platform/StyleManager.h"
#include "tests/app/MainWindowFixture.h"

#include "model/GlobalsPages.h"

#include <QAction>
#include <QAbstractAxis>
#include <QChart>
#include <QCheckBox>
#include <QImage>
#include <QLineSeries>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <cstdlib>

using namespace mainwindow_test;

namespace {

double Luminance(const QColor& c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); }

class ThemeLookTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::RememberStartupLook();
        FillStyleNames();
    }
    void TearDown() override {
        platform::RestoreStartupLook();
        MainWindowTest::TearDown();
    }

    std::array<QAction*, kThemeCount> Items() {
        TFRMMain& w = *Window;
        return {w.AmethystKamri1,    w.Aqua1,           w.Auric1,         w.CyanDusk1,
                w.CyanNight1,        w.Glossy1,         w.GoldenGraphite1, w.IcebergClassico1,
                w.Obsidian1,         w.RubyGraphite1,   w.SmokeyQuartzKamri1, w.MetropolisUIBlue1,
                w.MetropolisUIGreen1, w.AmethystKamriBrown1, w.Windows1};
    }

    // The greatest difference in lightness between a pixel of the box's
    // indicator and the window colour around it.
    static int IndicatorEdgeContrast(QCheckBox& box) {
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        const QImage img = box.grab().toImage();
        const int window = box.palette().color(QPalette::Window).lightness();
        int best = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                if (img.rect().contains(x, y)) best = std::max(best, std::abs(img.pixelColor(x, y).lightness() - window));
        return best;
    }
};

TEST_F(ThemeLookTest, EveryThemeColoursTheGridChartAndBoxesAndTheMenuMarksIt) {
    TFRMMain& w = Open();
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    Enter(layer_grid::EndDepth, 2, "30");
    Enter(layer_grid::SPTBlows, 2, "20");
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgShallowBC);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgShallowBC);
    TStringGrid& grid = *w.SGrdShallowBC;
    TLineChart& chart = *w.TCBearingCapacity;
    ASSERT_GT(chart.SeriesCount(), 0);
    ASSERT_GT(grid.RowCount(), 3);
    const auto items = Items();
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        w.resize(size);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TThemeEntry& theme = ThemeTable()[i];
            SCOPED_TRACE(std::string(theme.Caption) + " at " + std::to_string(size.width()));
            items[i]->trigger();
            QApplication::processEvents();
            // The menu marks this theme, and only this one.
            for (std::size_t k = 0; k < items.size(); ++k)
                EXPECT_EQ(items[k]->isChecked(), k == i) << ThemeTable()[k].Caption;

            const QPalette pal = QApplication::palette();
            // A data cell away from the current one, in the base colour; a
            // heading cell in the button colour.
            const QImage cells = grid.viewport()->grab().toImage();
            const QRect data = grid.CellRect(grid.ColCount() - 1, grid.RowCount() - 1).isEmpty()
                                   ? grid.CellRect(grid.FixedCols() + 1, grid.FixedRows() + 1)
                                   : grid.CellRect(grid.ColCount() - 1, grid.RowCount() - 1);
            ASSERT_FALSE(data.isEmpty());
            EXPECT_EQ(cells.pixelColor(data.right() - 1, data.bottom() - 1).rgb(), pal.color(QPalette::Base).rgb());
            const QRect heading = grid.CellRect(0, 0);
            EXPECT_EQ(cells.pixelColor(heading.right() - 1, heading.bottom() - 1).rgb(),
                      pal.color(QPalette::Button).rgb());
            EXPECT_GT(std::abs(pal.color(QPalette::Text).lightness() - pal.color(QPalette::Base).lightness()), 100);

            // The chart's paper, texts and lines.
            QChart* c = chart.chart();
            const QColor paper = c->backgroundBrush().color();
            EXPECT_EQ(paper.rgb(), pal.color(QPalette::Base).rgb());
            for (QAbstractAxis* axis : c->axes()) {
                EXPECT_EQ(axis->labelsColor().rgb(), pal.color(QPalette::Text).rgb());
                EXPECT_EQ(axis->titleBrush().color().rgb(), pal.color(QPalette::Text).rgb());
            }
            EXPECT_EQ(c->legend()->labelColor().rgb(), pal.color(QPalette::Text).rgb());
            for (int s = 0; s < chart.SeriesCount(); ++s)
                EXPECT_GE(std::abs(Luminance(chart.Series(s)->QtSeries()->color()) - Luminance(paper)), 0.3)
                    << "series " << s;

            // A picture or print of the chart is on white paper, and the
            // screen keeps the theme's paper.
            const QImage printed = chart.ToImage(QSize(300, 200));
            EXPECT_EQ(printed.pixelColor(3, 3).rgb(), QColor(Qt::white).rgb());
            EXPECT_EQ(c->backgroundBrush().color().rgb(), pal.color(QPalette::Base).rgb());

            // An unchecked box's edge stands out from the window.
            QCheckBox* box = nullptr;
            for (QCheckBox* b : w.TSShallowBC->findChildren<QCheckBox*>())
                if (b->isVisible() && !b->isChecked()) box = b;
            ASSERT_NE(box, nullptr) << "an unchecked box on the page";
            EXPECT_GT(IndicatorEdgeContrast(*box), 60) << box->objectName().toStdString();

            QApplication::processEvents();
            if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR"))
                w.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/theme-%1-%2.png")
                                                            .arg(QString::fromUtf8(theme.Caption).replace(' ', '-'))
                                                            .arg(size.width()));
        }
    }
}

}  // namespace
