// The main window as it looks with a profile entered: grabbed to a picture.
// With STRATAVON_SCREENSHOT_DIR set the pictures are written there as PNG.
#include "tests/app/MainWindowFixture.h"

#include <QImage>
#include <QPixmap>
#include <cstdlib>

using namespace mainwindow_test;

namespace {

void Save(QWidget& w, const char* name) {
    QApplication::processEvents();
    const QPixmap pm = w.grab();
    EXPECT_FALSE(pm.isNull());
    if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR")) pm.save(QString::fromLocal8Bit(dir) + "/" + name);
}

}  // namespace

TEST_F(MainWindowTest, ScreenshotWithATwoLayerProfile) {
    TFRMMain& w = Open();
    ApplyLayers(3);
    PickMaterial(1, TMaterial::Sand, "SILTY SAND", 5);
    PickMaterial(2, TMaterial::Clay, "CLAY", 11);
    PickMaterial(3, TMaterial::Gravel, "SANDY GRAVEL", 2);
    Enter(2, 2, "3");
    Enter(7, 2, "12");
    Enter(2, 3, "10");
    Enter(7, 3, "8");
    Enter(10, 3, "28");
    Enter(11, 3, "25");
    Enter(12, 3, "50");
    Enter(2, 4, "20");
    Enter(7, 4, "35");
    Save(w, "mainwindow.png");
    w.PageControl1->setCurrentIndex(1);
    Save(w, "mainwindow-strength.png");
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
    Save(w, "mainwindow-si.png");
}
