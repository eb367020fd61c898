#pragma once
// The pictures of the Helical Piles page: a helical pile in the ground under
// a compression load (the plates bear on the soil below them) or under a
// tension load (the plates pull up the soil above them), drawn with QPainter.
#include <QWidget>

class QPainter;

class THelicalPilePicture : public QWidget {
public:
    THelicalPilePicture(bool Compression, QWidget* parent = nullptr);

    bool Compression() const { return fCompression; }

    // Draws the picture into a rectangle (also used for saved pictures).
    static void Draw(QPainter& p, const QRectF& area, bool Compression);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool fCompression;
};
