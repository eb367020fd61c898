// The progress window of a refined search, stepped by hand on a clock of the
// test's own: the bar is repainted at most once a step and no more often
// than the screen refreshes, and its last step is always shown.
#include "slope/ui/SlopeStabilityProgressU.h"

#include "tests/common/UserDriver.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

}  // namespace

TEST(SlopeProgressWindow, RepaintsAtMostOnceAStepAndOnceAScreenRefresh) {
    using std::chrono::nanoseconds;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hz = screen && screen->refreshRate() >= 1.0 ? screen->refreshRate() : 60.0;
    const double refresh = 1e9 / hz;  // ns
    struct Case {
        const char* name;
        double stepNs;  // the clock's advance from one step to the next
    };
    const Case cases[] = {
        {"steps far apart (a slow search)", 1e9},
        {"two steps a refresh", refresh / 2},
        {"a step a millisecond (a fast search)", 1e6},
        {"all steps at one instant", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nanoseconds now{0};
        TFRMSlopeStabilityProgress window(nullptr, [&now] { return now; });
        window.show();
        QApplication::processEvents();
        TPaintCounter counter;
        window.PBSlopeStabilityProgress->installEventFilter(&counter);
        for (int step = 1; step <= 100; ++step) {
            now += nanoseconds(static_cast<long long>(c.stepNs));
            const int before = counter.Paints;
            window.StepIt();
            EXPECT_LE(counter.Paints - before, 1) << step;
            // A picture half-way (its own paints not counted).
            if (step == 50 && c.stepNs >= refresh && std::getenv("STRATAVON_SCREENSHOT_DIR")) {
                window.PBSlopeStabilityProgress->removeEventFilter(&counter);
                user_driver::SaveScreenshot(window, "slope-progress-half.png");
                window.PBSlopeStabilityProgress->installEventFilter(&counter);
            }
        }
        // The whole run lasts 100 steps; a screen shows at most one picture a
        // refresh, and the first and the last step are shown.
        const double span = 100.0 * c.stepNs;
        const int most = std::min(100, static_cast<int>(std::floor(span / refresh)) + 2);
        EXPECT_LE(counter.Paints, most);
        EXPECT_GE(counter.Paints, 1);
        EXPECT_EQ(window.PBSlopeStabilityProgress->value(), 100);
        EXPECT_EQ(window.Steps(), 100);
        // A step beyond the end changes nothing.
        window.StepIt();
        EXPECT_EQ(window.PBSlopeStabilityProgress->value(), 100);
        window.PBSlopeStabilityProgress->removeEventFilter(&counter);
    }
}
