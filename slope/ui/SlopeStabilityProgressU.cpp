// The progress window of a refined circle search.
#include "slope/ui/SlopeStabilityProgressU.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

TFRMSlopeStabilityProgress::TFRMSlopeStabilityProgress(QWidget* parent) : QDialog(parent) {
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
}

void TFRMSlopeStabilityProgress::StepIt() {
    PBSlopeStabilityProgress->setValue(std::min(PBSlopeStabilityProgress->maximum(), PBSlopeStabilityProgress->value() + 1));
    PBSlopeStabilityProgress->repaint();
}
