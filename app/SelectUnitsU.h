#pragma once
// The unit window of the first run: US customary or SI units.
#include <QDialog>

class QLabel;
class QPushButton;
namespace platform {
class TRadioGroup;
}

class TfrmSelectUnits : public QDialog {
public:
    static constexpr int kClientWidth = 381;
    static constexpr int kClientHeight = 231;
    static constexpr int kCornerEllipse = 32;

    explicit TfrmSelectUnits(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    platform::TRadioGroup* RGUnits;
    QPushButton* BBTNOK;

    void FormCreate();
    void FormActivate();
    void FormPaint();
    void RGUnitsClick();
    void BBTNOKClick();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
