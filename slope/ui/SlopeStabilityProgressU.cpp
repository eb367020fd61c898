// The progress window of a refined circle search.
#include "slope/ui/SlopeStabilityProgressU.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The time between two refreshes of the screen the window opens on (60 Hz
// when the screen does not say).
std::chrono::nanoseconds RefreshInterval(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    double hz = screen ? screen->refreshRate() : 0.0;
    if (!(hz >= 1.0 && hz <= 1000.0)) hz = 60.0;
    return std::chrono::nanoseconds(static_cast<long long>(std::llround(1e9 / hz)));
}

}  // namespace

TFRMSlopeStabilityProgress::TFRMSlopeStabilityProgress(QWidget* parent, TClock clock)
    : QDialog(parent), fClock(std::move(clock)) {
    if (!fClock)
        fClock = [] { return std::chrono::steady_clock::now().time_since_epoch(); };
    setObjectName(QStringLiteral("FRMSlopeStabilityProgress"));
    setWindowTitle(QStringLiteral("Slope Stability Progress"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Progress of Evaluation of Factor of Safety"), this);
    layout->addWidget(Label1);
    PBSlopeStabilityProgress = new QProgressBar(this);
    PBSlopeStabilityProgress->setObjectName(QStringLiteral("PBSlopeStabilityProgress"));
    PBSlopeStabilityProgress->setRange(0, 100);
    PBSlopeStabilityProgress->setValue(0);
    PBSlopeStabilityProgress->setMinimumWidth(360);
    layout->addWidget(PBSlopeStabilityProgress);
    setFixedSize(sizeHint());
    fRefresh = RefreshInterval(*this);
}

void TFRMSlopeStabilityProgress::StepIt() {
    const int most = PBSlopeStabilityProgress->maximum();
    fSteps = std::min(most, fSteps + 1);
    const std::chrono::nanoseconds now = fClock();
    if (fSteps < most && fLastShown && now - *fLastShown < fRefresh) return;
    fLastShown = now;
    // The bar repaints itself, at once, when its picture changes.
    PBSlopeStabilityProgress->setValue(fSteps);
}
