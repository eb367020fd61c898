#pragma once
// Vertical ruler control: a numeric scale from YMin to YMax over the control's
// height, with ticks of three lengths and a label at every second tick. The
// main window shows one beside the layer strip as the depth scale of the profile.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

enum class TVRDivisionPlacement { dpLeft, dpRight, dpVMiddle };
enum class TLabelFormat { lfFixed, lfScientific };
enum class TLengthUnits { luActualInches, luActualMM, luCustom };
enum class TMinMaxLatest { XMinLatest, xMaxLatest, yMinLatest, yMaxLatest };
enum class TBevelCut { bvNone, bvLowered, bvRaised };

// Power routine of the ruler module (10^k for the tick steps). For the cases it
// cannot compute it reports the reason through `message` (when given) and returns 1.
double RaiseToPower(double base, double exponent, QString* message = nullptr);

// One tick of the scale as the ruler lays it out (luCustom).
struct TRulerTick {
    double Value = 0;   // scale value of the tick
    int Row = 0;        // pixel row inside the control
    int Length = 0;     // tick length in pixels
    bool Labelled = false;  // a label is drawn for this tick
    QString Label;      // the label text (even ticks after the first)
};

class TVRuler : public QWidget {
public:
    explicit TVRuler(QWidget* AOwner = nullptr);

    // Published properties. Each setter does nothing when the value is unchanged.
    double YMin() const { return fYMin; }
    void SetYMin(double v);
    double YMax() const { return fYMax; }
    void SetYMax(double v);
    double YDiv() const { return fYDiv; }
    void SetYDiv(double v);
    int Decimals() const { return fDecimals; }
    void SetDecimals(int v);
    bool BottomToTop() const { return fBottomToTop; }
    void SetBottomToTop(bool v);
    bool ShowBorder() const { return fShowBorder; }
    void SetShowBorder(bool v);
    TVRDivisionPlacement DivisionPlacement() const { return fDivisionPlacement; }
    void SetDivisionPlacement(TVRDivisionPlacement v);
    TLengthUnits LengthUnits() const { return fLengthUnits; }
    void SetLengthUnits(TLengthUnits v);
    QColor TicColor() const { return fTicColor; }
    void SetTicColor(const QColor& v);
    bool AutoColor() const { return fAutoColor; }
    void SetAutoColor(bool v);
    TBevelCut BevelInner() const { return fBevelInner; }
    void SetBevelInner(TBevelCut v);
    TBevelCut BevelOuter() const { return fBevelOuter; }
    void SetBevelOuter(TBevelCut v);
    int BevelWidth() const { return fBevelWidth; }
    void SetBevelWidth(int v);
    QColor BevelColor() const { return fBevelColor; }
    void SetBevelColor(const QColor& v);
    bool AutoDecimals() const { return fAutoDecimals; }
    void SetAutoDecimals(bool v);
    int InchDivisions() const { return fInchDivisions; }
    void SetInchDivisions(int v);
    TLabelFormat LabelFormat() const { return fLabelFormat; }
    void SetLabelFormat(TLabelFormat v);
    bool AutoLabelFormat() const { return fAutoLabelFormat; }
    void SetAutoLabelFormat(bool v);
    QColor Color() const { return fColor; }
    void SetColor(const QColor& v);
    bool ParentColor() const { return fParentColor; }
    void SetParentColor(bool v);
    QColor FontColor() const { return fFontColor; }
    void SetFontColor(const QColor& v);

    TMinMaxLatest MinMaxLatest = TMinMaxLatest::yMaxLatest;
    double PrintMagnification = 1.0;

    // Colour helpers of the class.
    static QColor HighlightColor(const QColor& c);
    static QColor ShadowColor(const QColor& c);
    static QColor ContrastColor(const QColor& c);
    QString FormatLabel(double x);
    int AutoDecimalCount() const;

    // The tick step of the custom scale: YDiv when positive, else automatic.
    double TickStep() const;
    // Automatic step for a tenth t of the range.
    static double AutomaticStep(double t);
    // Corrects the limits and decimals the way a paint does, then lays out the
    // ticks of the custom scale over the current height.
    std::vector<TRulerTick> CustomTicks();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Paint();
    void PrepareLimits();
    void PaintOn(QPainter& p, double q, double resolution, int height, int width);
    void DrawBevels(QPainter& p, TBevelCut inner, TBevelCut outer, int width);
    void Changed();
    int FontPointSize() const;

    double fYMin = 0, fYMax = 100;
    int fDecimals = 0;
    bool fBottomToTop = true;
    QPainter* fCurrentCanvas = nullptr;
    int fpLeft = 0, fpTop = 0;
    double fYDiv = 0;
    bool fShowBorder = true;
    TVRDivisionPlacement fDivisionPlacement = TVRDivisionPlacement::dpLeft;
    TLengthUnits fLengthUnits = TLengthUnits::luCustom;
    QColor fTicColor = Qt::black;
    bool fAutoColor = true;
    TBevelCut fBevelInner = TBevelCut::bvNone, fBevelOuter = TBevelCut::bvRaised;
    int fBevelWidth = 1;
    QColor fBevelColor;
    bool fAutoDecimals = true;
    int fInchDivisions = 8;
    TLabelFormat fLabelFormat = TLabelFormat::lfFixed;
    bool fAutoLabelFormat = false;
    QColor fColor;
    bool fParentColor = false;
    QColor fFontColor = Qt::black;
};
