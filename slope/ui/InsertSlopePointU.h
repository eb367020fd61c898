#pragma once
// The "Insert Slope Point" dialog: whether a point goes before or after the
// selected point of the slope line shown.
#include <QDialog>

class QPushButton;
namespace platform {
class TRadioGroup;
}

class TFRMInsertSlopePoint : public QDialog {
public:
    // SelectedRow: the row of the point table that is current (0: none).
    TFRMInsertSlopePoint(int SelectedRow, QWidget* parent = nullptr);

    // "Insert Before Selected Point" (0) or "Insert After Selected Point" (1).
    platform::TRadioGroup* RGInsertBeforeAfter = nullptr;
    QPushButton* BBTNOK = nullptr;
    QPushButton* BBTNCancel = nullptr;
};
