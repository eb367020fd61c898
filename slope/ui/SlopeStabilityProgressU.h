#pragma once
// The progress window of a refined circle search: "Slope Stability Progress"
// with its label and a bar of 100 steps. It is shown for the search's
// duration and keeps the user's input away from every other window, so that
// nothing changes the slope model while the search runs.
#include <QDialog>

class QLabel;
class QProgressBar;

class TFRMSlopeStabilityProgress : public QDialog {
public:
    explicit TFRMSlopeStabilityProgress(QWidget* parent = nullptr);

    // One step of the bar (1 % of the search), shown at once.
    void StepIt();

    QLabel* Label1 = nullptr;  // "Progress of Evaluation of Factor of Safety"
    QProgressBar* PBSlopeStabilityProgress = nullptr;
};
