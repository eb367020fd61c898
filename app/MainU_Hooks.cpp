// Services of the main window that the frame and the site-data pages call
// while the page that does their work is not offered. Each does here what can
// be done without it; none is reachable by a user action that would pretend to work.
#include "app/MainU_.h"

#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/SlopeGeometry.h"
#include "platform/ControlHelpers.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QLineEdit>

// The SPT window, its settings, the pick lists and the CPT values window of a
// layer: app/MainU_SiteWindows.cpp.

// As Help > User's Manual opens it (the user is told where it is when no
// viewer opens it).
void TFRMMain::OpenUsersManual() { UsersManual1Click(); }

void TFRMMain::FreeSlopeObjects() {
    // Every line held goes, whatever the count says.
    FreeSlopeLines();
    SlopeLineCount = 0;
    FailureSurface.reset();
    FailureSurfaceDefined = false;
    PhreaticSpline.reset();
    SlopeSurfaceLoads.clear();
    SurfaceLoadCount = 0;
}

void TFRMMain::ClearPileGroupResults() {
    // The single pile's run belongs to the project before, as the groups do.
    fAxialPileDesign.reset();
    GroupAxialDone = false;
    GroupLateralDone = false;
    SlopePlotted = false;
    OfferPileSubPage(PileSubPage::AxialGroup, false);
    OfferPileSubPage(PileSubPage::LateralGroup, false);
}

void TFRMMain::WaterTableChangedForWalls() {
    UpstreamWaterDepth = WaterTableDepth;
    QString text;
    if (FlexWallRetainedHeight > UpstreamWaterDepth) {
        DownstreamWaterDepth = 0;
        text = QStringLiteral("0");
    } else {
        DownstreamWaterDepth = UpstreamWaterDepth - FlexWallRetainedHeight;
        text = QString::fromStdString(FloatToTextFixed(DownstreamWaterDepth, 10, 2));
    }
    platform::SetEditText(*EDTDownstreamWaterHwd, text, [this] { EDTDownstreamWaterHwdChange(); });
}
