#pragma once
#include "app/MissingFileWindow.h"

class TFRMSheetPilesMissing : public TMissingFileWindow {
public:
    explicit TFRMSheetPilesMissing(QWidget* parent = nullptr);
};
