#pragma once
// A label whose caption is written in a small markup, so that it can show
// subscripts and superscripts, and that can be turned to read upwards.
//
// Markup of CodedCaption:
//   ^  starts a superscript, _ a subscript, when neither is active;
//      while a superscript is active "_" ends it, while a subscript is active
//      "^" ends it; the marker of the script already active is dropped; a
//      script never ended lasts to the end of the caption;
//   |  makes the next character literal ("|^" shows a caret); the bar itself
//      is not shown;
//   every other character is shown.
// Scripts are drawn at SubSupSize times the font size: a subscript centred on
// the bottom line of the normal text, a superscript on its top.
//
// With AutoSize the label takes the size of its text after each layout: along
// the text 1.05 times the extent of the caption, across it 1.05 times the
// height of "A" enlarged by half the script size for each kind of script the
// caption holds.
#include <QFont>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

enum class TOrientation { toHorizontal, toVertical };

class TZKLabel : public QLabel {
public:
    // One character as the caption lays it out: drawn with its top-left corner
    // at (X, Y) in label pixels (for a vertical label, the top-left corner of
    // the unturned character, which is then turned about that point to read
    // upwards), at font size Size (the unit of the label's font: pixels for a
    // font sized in pixels, else points).
    struct TPlacedChar {
        QChar Char;
        int X = 0;
        int Y = 0;
        int Size = 0;
        bool Script = false;  // drawn at the script size
    };

    explicit TZKLabel(QWidget* AOwner = nullptr);
    ~TZKLabel() override;

    // --- published properties -------------------------------------------------------
    QString CodedCaption() const { return fCodedCaption; }
    void SetCodedCaption(const QString& Value);
    double SubSupSize() const { return fSubSupSize; }
    // Stores the absolute value when it differs from the old one by more than 1e-5.
    void SetSubSupSize(double Value);
    TOrientation Orientation() const { return fOrientation; }
    void SetOrientation(TOrientation Value);
    int SubRelativePosH() const { return fSubRelativePosH; }
    void SetSubRelativePosH(int Value);
    int SubRelativePosV() const { return fSubRelativePosV; }
    void SetSubRelativePosV(int Value);
    bool AutoSize() const { return fAutoSize; }
    virtual void SetAutoSize(bool v);
    // Background colour 0xRRGGBB; filled unless the label is transparent.
    std::uint32_t Color() const { return fColor; }
    void SetColor(std::uint32_t rgb);
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool on);
    // The label's font (Qt's own font property; a change lays the caption out again).
    QFont Font() const { return font(); }
    void SetFont(const QFont& f);

    // Notify events; the label is the sender.
    std::function<void(QObject* Sender)> OnMouseEnter;
    std::function<void(QObject* Sender)> OnMouseLeave;
    std::function<void(QObject* Sender)> OnClick;

    // --- state set by each layout ------------------------------------------------------
    bool SubExists() const { return bSubExists; }
    bool SupExists() const { return bSupExists; }
    // The characters of the last layout, in caption order.
    const std::vector<TPlacedChar>& PlacedChars() const { return fPlaced; }
    // Extent of the caption along the text at the last layout, in pixels.
    int CaptionExtent() const { return fExtent; }
    // Text height of "A" in the label's font, in pixels.
    int NormalTextHeight() const;

    // Lays the caption out (as a paint does) and applies AutoSize.
    void Relayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    void Paint();

    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Lays out (and, with a painter, draws) the caption; returns its extent.
    int DrawCodedCaption(const QString& Caption, QPainter* Canvas);
    void ApplyOrientationFont(QPainter* Canvas, QFont& CanvasFont) const;
    void ScanMarkers();
    void ApplyAutoSize();
    void Changed();

    QString fCodedCaption;
    bool bIntonated = false;
    bool bSubExists = false;
    bool bSupExists = false;
    bool fAutoSize = true;
    double fSubSupSize = 0.67;
    TOrientation fOrientation = TOrientation::toHorizontal;
    int fSubRelativePosH = 0;
    int fSubRelativePosV = 0;
    std::uint32_t fColor = 0xF0F0F0;
    bool fTransparent = false;
    bool fInLayout = false;
    int fExtent = 0;
    std::vector<TPlacedChar> fPlaced;
};
