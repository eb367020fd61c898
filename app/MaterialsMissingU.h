#pragma once
#include "app/MissingFileWindow.h"

class TFRMMaterialsMissing : public TMissingFileWindow {
public:
    explicit TFRMMaterialsMissing(QWidget* parent = nullptr);
    void FormCreate();
};
