#include "app/MaterialsMissingU.h"

#include <QPushButton>

TFRMMaterialsMissing::TFRMMaterialsMissing(QWidget* parent)
    : TMissingFileWindow(QStringLiteral("FRMMaterialsMissing"), QStringLiteral("MATERIALS CLASSIFICATION.ZKC IS MISSIGN"),
                         QStringLiteral("MATERIALS CLASSIFICATION.ZKC "), parent) {
    FormCreate();
}

void TFRMMaterialsMissing::FormCreate() {
    BBTNClose->move((width() - BBTNClose->width()) / 2, BBTNClose->y());
}
