// Every page tab of the main window in view without scrolling, on a small
// screen as on a large one, with its caption whole.
#include "tests/app/MainWindowFixture.h"

#include <QToolButton>

using namespace mainwindow_test;

TEST_F(MainWindowTest, EveryPageTabIsInViewAt1280x800And1920x1080) {
    TFRMMain& w = Open();
    QTabBar& bar = *w.PageControl1->tabBar();
    const QStringList captions = [&] {
        QStringList l;
        for (int i = 0; i < bar.count(); ++i) l << bar.tabText(i);
        return l;
    }();
    ASSERT_EQ(bar.count(), 9);
    EXPECT_EQ(captions.last(), QString::fromUtf8("Gravity Walls - \u03B2"));
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        w.resize(size);
        QApplication::processEvents();
        for (int i = 0; i < bar.count(); ++i) {
            const QRect r = bar.tabRect(i);
            EXPECT_GE(r.left(), 0) << bar.tabText(i).toStdString();
            EXPECT_LE(r.right(), bar.width() - 1) << bar.tabText(i).toStdString();
            EXPECT_LE(r.right(), w.PageControl1->width() - 1) << bar.tabText(i).toStdString();
            EXPECT_EQ(bar.tabText(i), captions[i]) << "the caption stays as it is";
            // The caption is not elided: the tab is as wide as its text needs.
            EXPECT_GE(r.width(), QFontMetrics(bar.font()).horizontalAdvance(captions[i]));
        }
        for (QToolButton* scroll : bar.findChildren<QToolButton*>())
            EXPECT_FALSE(scroll->isVisible()) << "no scroll buttons";
        // The font is never made smaller than three quarters of the window's.
        EXPECT_GE(bar.font().pointSizeF(), 0.75 * w.PageControl1->font().pointSizeF() - 0.01);
        SaveScreenshot(w, ("tabs-" + std::to_string(size.width()) + ".png").c_str());
    }
}
