// The main window as it looks with a profile entered: grabbed to a picture.
// With STRATAVON_SCREENSHOT_DIR set the pictures are written there as PNG.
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


// The window fits a screen of 1280 x 800 pixels.
TEST_F(MainWindowTest, FitsASmallScreen) {
    TFRMMain& w = Open();
    const QSize min = w.minimumSizeHint();
    EXPECT_LE(min.width(), 1200) << min.width();
    EXPECT_LE(min.height(), 700) << min.height();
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
