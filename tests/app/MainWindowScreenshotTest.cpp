// The main window as it looks with a profile entered: grabbed to a picture.
// With STRATAVON_SCREENSHOT_DIR set the pictures are written there as PNG.
#include "app/Settings.h"
#include "app/Themes.h"
#include "tests/app/MainWindowFixture.h"

#include <QImage>
#include <QPixmap>
#include <cstdlib>

using namespace mainwindow_test;


TEST_F(MainWindowTest, ScreenshotWithATwoLayerProfile) {
    TFRMMain& w = Open();
    SandClayGravelProfile("3", "10", "20");
    SaveScreenshot(w, "mainwindow.png");
    w.PageControl1->setCurrentIndex(1);
    SaveScreenshot(w, "mainwindow-strength.png");
}


// The window fits the work area of a screen of 1280 x 800 pixels (1200 x 700
// left by the task bar and the title bar), in the look the program starts with
// and under the theme a first run applies, maximised and restored: the fonts
// follow the window's size, so the two states measure two font scales (a
// restored window on this test screen scales them about as a 1200 x 700 work
// area does).
TEST_F(MainWindowTest, FitsASmallScreen) {
    FillStyleNames();
    const TThemeEntry* firstRunTheme = ThemeOfStyleIndex(kDefaultStyleIndex);
    ASSERT_NE(firstRunTheme, nullptr);
    for (const TThemeEntry* theme : {static_cast<const TThemeEntry*>(nullptr), firstRunTheme}) {
        SCOPED_TRACE(theme ? theme->Caption : "start-up look");
        if (theme) ApplyThemeByName(QString::fromUtf8(theme->StyleName));
        Window.reset();
        TFRMMain& w = Open();
        for (const bool maximised : {true, false}) {
            SCOPED_TRACE(maximised ? "maximised" : "restored");
            if (!maximised) {
                w.showNormal();
                QApplication::processEvents();
            }
            const QSize min = w.minimumSizeHint();
            EXPECT_LE(min.width(), 1200) << min.width() << " at a font of " << w.font().pointSizeF() << " pt";
            EXPECT_LE(min.height(), 700) << min.height() << " at a font of " << w.font().pointSizeF() << " pt";
        }
    }
}

TEST_F(MainWindowTest, ScreenshotOfManyLayersInSI) {
    DecimalSeparator = ',';
    TFRMMain& w = Open(1);
    ApplyLayers(12);
    for (int i = 1; i <= 12; ++i) {
        Enter(2, i + 1, QString::number(1.5 * i).replace('.', ','));
        Enter(7, i + 1, QString::number(5 + 3 * i));
    }
    SaveScreenshot(w, "mainwindow-si.png");
}
