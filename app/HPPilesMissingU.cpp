#include "app/HPPilesMissingU.h"

#include <QPushButton>

TFRMHPPilesMissing::TFRMHPPilesMissing(QWidget* parent)
    : TMissingFileWindow(QStringLiteral("FRMHPPilesMissing"), QStringLiteral("MISSING DATA FILE: AISC Shapes Database v14.1-HP.zkc "),
                         QStringLiteral("AISC Shapes Database v14.1-HP.zkc"), parent) {
}
