#pragma once
// The window that illustrates when the soil above the base of a footing acts
// as a surcharge ("Full Overburden Applicable") and when only part of it does
// (an excavation or a basement beside the footing). It maximises itself, shows
// the picture over its width and closes with its OK button; its title bar has
// no close button.
#include <QDialog>
#include <QLineF>
#include <QRectF>

#include <array>

class QPushButton;

// The picture itself, drawn to fit its area with the proportions of
// 1122 x 457. A click on it shows that it offers no choice.
class TOverburdenPicture : public QWidget {
public:
    explicit TOverburdenPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {1122, 457}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w * 457 / 1122; }
    // Draws the picture into a rectangle of a painter (kept in proportion).
    static void Draw(class QPainter& p, const QRectF& area);

    // In the picture's own 1122 x 457 coordinates: the room each half's
    // explanation takes, and its footing's load arrow (from its tail to its
    // head), left half first. The arrow starts below the explanation.
    struct TCaptionAndLoad {
        QRectF Caption;
        QLineF Load;
    };
    static std::array<TCaptionAndLoad, 2> CaptionsAndLoads();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TFRMOverburden : public QDialog {
public:
    explicit TFRMOverburden(QWidget* parent = nullptr);

    TOverburdenPicture* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void FormActivate();
    void Image1Click();

protected:
    void showEvent(QShowEvent* e) override;
};
