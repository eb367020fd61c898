#pragma once
#include "app/MissingFileWindow.h"

class TFRMHPPilesMissing : public TMissingFileWindow {
public:
    explicit TFRMHPPilesMissing(QWidget* parent = nullptr);
};
