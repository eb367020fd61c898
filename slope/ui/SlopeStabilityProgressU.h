#pragma once
// The progress window of a refined circle search: "Slope Stability Progress"
// with its label and a bar of 100 steps. It is shown for the search's
// duration and keeps the user's input away from every other window, so that
// nothing changes the slope model while the search runs.
#include <QDialog>

#include <chrono>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;

class TFRMSlopeStabilityProgress : public QDialog {
public:
    // The clock the window paces its repaints by: a steady clock unless one
    // is handed over.
    using TClock = std::function<std::chrono::nanoseconds()>;

    explicit TFRMSlopeStabilityProgress(QWidget* parent = nullptr, TClock clock = {});

    // One step of the bar (1 % of the search). The bar is repainted at once,
    // at most once a step and no more often than the screen refreshes: a
    // step that comes within one refresh of the last one shown is shown with
    // a later one; the last step always is.
    void StepIt();
    // The steps taken so far (the bar may show fewer for a moment).
    int Steps() const { return fSteps; }

    QLabel* Label1 = nullptr;  // "Progress of Evaluation of Factor of Safety"
    QProgressBar* PBSlopeStabilityProgress = nullptr;

private:
    TClock fClock;
    std::chrono::nanoseconds fRefresh;
    std::optional<std::chrono::nanoseconds> fLastShown;
    int fSteps = 0;
};
