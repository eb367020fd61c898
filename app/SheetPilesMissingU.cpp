#include "app/SheetPilesMissingU.h"

#include <QPushButton>

TFRMSheetPilesMissing::TFRMSheetPilesMissing(QWidget* parent)
    : TMissingFileWindow(QStringLiteral("FRMSheetPilesMissing"), QStringLiteral("MISSING DATA FILE: Stanndard Sheet Piles.zkc "),
                         QStringLiteral("Standard Sheet Piles.zkc"), parent) {
}
