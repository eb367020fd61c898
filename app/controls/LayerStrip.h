#pragma once
// Controls of the layer strip beside the depth ruler: the strip panel, one
// panel per layer with a soil picture and a caption label. The main window owns
// the per-layer controls and lays them out (equal heights, or heights in
// proportion to the thicknesses once the profile is complete).
#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

// The soil pictures of the strip, drawn in code: "gravel300", "sand300",
// "silt300" and "clay300" (300 x 300 pixels, patterns that tile seamlessly).
// Any other name gives a null pixmap.
QPixmap SoilPatternPixmap(const QString& name);

// Resource name of the soil picture of a material ordinal (0 gravel, 1 sand,
// 2 silt, 3 clay); empty for organic (no picture).
QString SoilPatternNameOfMaterial(int materialOrdinal);

// The picture inside a layer panel: the soil pattern drawn from the top left
// corner at its own size (not stretched) and repeated over the rest.
class TSoilPicture : public QWidget {
public:
    explicit TSoilPicture(QWidget* parent = nullptr);
    // Loads the picture of a resource name ("sand300" ...); an unknown name clears it.
    void LoadFromResourceName(const QString& name);
    const QString& ResourceName() const { return fName; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;  // the picture takes the click

private:
    QString fName;
    QPixmap fPixmap;
    QColor fMean;  // the pattern's mean colour: a band a few pixels high shows it
};

// A layer's caption inside its panel: bold, centred, over the picture. It takes
// the clicks that land on it, as the picture does.
class TLayerLabel : public QWidget {
public:
    explicit TLayerLabel(QWidget* parent = nullptr);
    void SetCaption(const QString& text);
    const QString& Caption() const { return fCaption; }
    // Height of one line of the caption in the label's font.
    int TextHeight() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString fCaption;
};

// One layer's panel (or the white background panel, element 0 of the strip).
// A click that reaches the panel itself (its border, outside the picture)
// runs OnClick.
//
// A panel too low for its box border and picture is drawn as a thin band: the
// soil colour under a one-pixel border line (in a darker shade of that
// colour) at its top, without a caption.
class TLayerPanel : public QFrame {
public:
    explicit TLayerPanel(QWidget* parent = nullptr);
    QString Caption;
    std::function<void(TLayerPanel*)> OnClick;

    // The lowest panel that keeps its box border, picture and caption.
    static constexpr int FramedHeight = 6;
    bool Thin() const { return fThin; }
    void SetThin(bool thin);
    // The part of the panel the picture fills.
    QRect PictureRect() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool fThin = false;
};

// The strip panel: the column right of the depth ruler. OnResize runs after
// each change of its size, OnMouseMove on every pointer move over it.
class TLayerStripPanel : public QFrame {
public:
    explicit TLayerStripPanel(QWidget* parent = nullptr);
    std::function<void()> OnResize;
    // Size of the client area (inside the frame).
    QSize ClientSize() const { return contentsRect().size(); }

protected:
    void resizeEvent(QResizeEvent* e) override;
};
