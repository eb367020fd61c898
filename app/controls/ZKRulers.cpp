#include "app/controls/ZKRulers.h"

#include "model/NumberText.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Shortest general text of a value (up to 15 significant digits).
QString GeneralText(double v) { return QString::number(v, 'g', 15); }

// Steps of this size or more are whole numbers as far as fifteen significant
// digits tell.
constexpr double LargestStepWithDecimals = 1e15;

// Rounding of a pixel length: halves away from zero.
int RoundPx(double v) { return static_cast<int>(std::lround(v)); }

// Number of a tick value as whole multiples of the step, guarded against
// representation noise (0.30000000000000004 is the third tick of 0.1).
double TickValue(double v0, int k, double step) { return v0 + k * step; }

}  // namespace

double RaiseToPower(double base, double exponent, QString* message) {
    auto fail = [&](const char* text) {
        if (message) *message = QString::fromLatin1(text);
        return 1.0;
    };
    if (base > 0) return std::exp(exponent * std::log(base));
    if (base < 0) {
        if (exponent != std::floor(exponent))
            return fail("Error: Negative double number was raised to a non-integer power");
        double r = std::exp(exponent * std::log(-base));
        bool odd = std::fmod(std::fabs(exponent), 2.0) == 1.0;
        return odd ? -r : r;
    }
    if (exponent > 0) return 0.0;
    if (exponent == 0) return fail("Error: Zero raised to the zero power is undefined");
    return fail("Error: Zero raised to a negative power is undefined");
}

TVRuler::TVRuler(QWidget* AOwner) : QWidget(AOwner) {
    MinMaxLatest = TMinMaxLatest::yMaxLatest;
    fCurrentCanvas = nullptr;
    fShowBorder = true;
    fInchDivisions = 8;
    fColor = AOwner ? AOwner->palette().color(QPalette::Window) : QColor(240, 240, 240);
    fBevelColor = fColor;
    fAutoColor = true;
    fYMin = 0;
    fYMax = 100;
    fYDiv = 0;
    resize(33, 200);
    fDecimals = 0;
    fAutoDecimals = true;
    fFontColor = ContrastColor(fColor);
    QFont f(QStringLiteral("arial"));
    f.setPointSize(6);
    setFont(f);
    fBottomToTop = true;
    PrintMagnification = 1.0;
    fDivisionPlacement = TVRDivisionPlacement::dpLeft;
    fLengthUnits = TLengthUnits::luCustom;
    fTicColor = ContrastColor(fColor);
    fLabelFormat = TLabelFormat::lfFixed;
    fAutoLabelFormat = false;
    fBevelInner = TBevelCut::bvNone;
    fBevelOuter = TBevelCut::bvRaised;
    fBevelWidth = 1;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TVRuler::Changed() {
    if (isVisible()) update();
}

void TVRuler::SetYMin(double v) {
    if (v == fYMin) return;
    fYMin = v;
    MinMaxLatest = TMinMaxLatest::yMinLatest;
    Changed();
}
void TVRuler::SetYMax(double v) {
    if (v == fYMax) return;
    fYMax = v;
    MinMaxLatest = TMinMaxLatest::yMaxLatest;
    Changed();
}
void TVRuler::SetYDiv(double v) {
    if (v == fYDiv) return;
    fYDiv = v;
    Changed();
}
void TVRuler::SetDecimals(int v) {
    if (v == fDecimals && !fAutoDecimals) return;
    fAutoDecimals = false;
    fDecimals = v;
    Changed();
}
void TVRuler::SetBottomToTop(bool v) {
    if (v == fBottomToTop) return;
    fBottomToTop = v;
    Changed();
}
void TVRuler::SetShowBorder(bool v) {
    if (v == fShowBorder) return;
    fShowBorder = v;
    Changed();
}
void TVRuler::SetDivisionPlacement(TVRDivisionPlacement v) {
    if (v == fDivisionPlacement) return;
    fDivisionPlacement = v;
    Changed();
}
void TVRuler::SetLengthUnits(TLengthUnits v) {
    if (v == fLengthUnits) return;
    fLengthUnits = v;
    Changed();
}
void TVRuler::SetTicColor(const QColor& v) {
    if (v == fTicColor && !fAutoColor) return;
    SetAutoColor(false);
    fTicColor = v;
    Changed();
}
void TVRuler::SetAutoColor(bool v) {
    if (v == fAutoColor) return;
    fAutoColor = v;
    Changed();
}
void TVRuler::SetBevelInner(TBevelCut v) {
    if (v == fBevelInner) return;
    fBevelInner = v;
    Changed();
}
void TVRuler::SetBevelOuter(TBevelCut v) {
    if (v == fBevelOuter) return;
    fBevelOuter = v;
    Changed();
}
void TVRuler::SetBevelWidth(int v) {
    if (v == fBevelWidth) return;
    fBevelWidth = v;
    Changed();
}
void TVRuler::SetBevelColor(const QColor& v) {
    if (v == fBevelColor && !fAutoColor) return;
    SetAutoColor(false);
    fBevelColor = v;
    Changed();
}
void TVRuler::SetAutoDecimals(bool v) {
    if (v == fAutoDecimals) return;
    fAutoDecimals = v;
    Changed();
}
void TVRuler::SetInchDivisions(int v) {
    if (v == fInchDivisions) return;
    fInchDivisions = v;
    Changed();
}
void TVRuler::SetLabelFormat(TLabelFormat v) {
    if (v == fLabelFormat) return;
    fLabelFormat = v;
    Changed();
}
void TVRuler::SetAutoLabelFormat(bool v) {
    if (v == fAutoLabelFormat) return;
    fAutoLabelFormat = v;
    Changed();
}
void TVRuler::SetColor(const QColor& v) {
    if (v == fColor) return;
    fColor = v;
    Changed();
}
void TVRuler::SetParentColor(bool v) {
    if (v == fParentColor) return;
    fParentColor = v;
    Changed();
}
void TVRuler::SetFontColor(const QColor& v) {
    if (v == fFontColor) return;
    fFontColor = v;
    Changed();
}

QColor TVRuler::HighlightColor(const QColor& c) {
    if (c.red() == 0 && c.green() == 0 && c.blue() == 0) return QColor(50, 50, 50);
    auto ch = [](int v) { return std::max(100, std::min(255, RoundPx(1.2 * v))); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

QColor TVRuler::ShadowColor(const QColor& c) {
    auto ch = [](int v) { return std::min(160, RoundPx(0.8 * v)); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

QColor TVRuler::ContrastColor(const QColor& c) {
    return (c.red() + c.green() + c.blue() >= 382.5) ? QColor(Qt::black) : QColor(Qt::white);
}

int TVRuler::AutoDecimalCount() const {
    int count = 0;
    double x = std::fabs(fYMax - fYMin);
    // A range of zero would never grow past 5; the limits are corrected before
    // a paint, so a handful of steps always suffices for a usable range.
    while (x <= 5 && count < 15) {
        x *= 10;
        ++count;
    }
    const double twice = 2 * fYDiv;
    // From 1E15 on a double holds no decimals a label could show, and such a
    // value is beyond what the whole-number text below may convert.
    if (!(std::fabs(twice) < LargestStepWithDecimals)) return count;
    const int d = static_cast<int>(GeneralText(twice).size()) -
                  static_cast<int>(QString::number(static_cast<qint64>(std::nearbyint(twice))).size());
    return (count + 1 >= d) ? count : d - 1;
}

QString TVRuler::FormatLabel(double x) {
    if (fAutoLabelFormat) {
        const int L = static_cast<int>(std::max(GeneralText(fYMax).size(), GeneralText(fYMin).size()));
        fLabelFormat = (L > 6 || fYMax < 1e-5) ? TLabelFormat::lfScientific : TLabelFormat::lfFixed;
    }
    if (fLabelFormat == TLabelFormat::lfScientific) {
        // Mantissa of three significant digits, exponent of five digits with its sign.
        QString s = QString::number(x, 'E', 2);
        const int e = s.indexOf('E');
        if (e >= 0) {
            const QString mant = s.left(e);
            const QString exp = s.mid(e + 1);
            const QChar sign = exp.isEmpty() ? QChar('+') : exp[0];
            const QString digits = exp.mid(1);
            s = mant + 'E' + sign + digits.rightJustified(5, '0');
        }
        return s.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator));
    }
    return QString::fromStdString(FloatToTextFixed(x, 15, std::max(0, fDecimals)));
}

double TVRuler::AutomaticStep(double t) {
    auto nice = [](int m) -> double {
        if (m <= 2) return m;
        if (m <= 4) return 5;
        return 10;
    };
    if (!(t > 0) || !std::isfinite(t)) return 1;
    if (t < 1) {
        int k = 0;
        while (std::floor(t) < 1 && k < 300) {
            t *= 10;
            ++k;
        }
        return nice(static_cast<int>(std::floor(t))) / RaiseToPower(10, k);
    }
    if (t < 10) return nice(static_cast<int>(std::floor(t)));
    int k = 0;
    while (std::floor(t) > 9 && k < 300) {
        t *= 0.1;
        ++k;
    }
    return nice(static_cast<int>(std::floor(t))) * RaiseToPower(10, k);
}

double TVRuler::TickStep() const {
    if (fYDiv > 0) return fYDiv;
    return AutomaticStep((fYMax - fYMin) / 10);
}

void TVRuler::PrepareLimits() {
    if (fAutoColor && fParentColor) {
        fFontColor = ContrastColor(fColor);
        fTicColor = ContrastColor(fColor);
        fBevelColor = fColor;
    }
    if (fYMin >= fYMax) {
        if (MinMaxLatest == TMinMaxLatest::yMaxLatest)
            fYMin = fYMax - 1;
        else
            fYMax = fYMin + 1;
    }
    if (fAutoDecimals) fDecimals = AutoDecimalCount();
}

int TVRuler::FontPointSize() const {
    const QFont& f = font();
    if (f.pointSize() > 0) return f.pointSize();
    if (f.pixelSize() > 0) return RoundPx(f.pixelSize() * 72.0 / 96.0);
    return 8;
}

std::vector<TRulerTick> TVRuler::CustomTicks() {
    PrepareLimits();
    std::vector<TRulerTick> ticks;
    const int H = height();
    const int W = width();
    const double step = TickStep();
    const double range = fYMax - fYMin;
    // First tick: the smallest multiple of the step at or above YMin.
    const double first = std::ceil(fYMin / step - 1e-9) * step;
    const double top2 = 2.0 * FontPointSize();
    const QFontMetrics fm(font());
    for (int k = 0; k < 100000; ++k) {
        const double v = TickValue(first, k, step);
        if (v > fYMax + std::fabs(step) * 1e-9) break;
        TRulerTick t;
        t.Value = std::fabs(v) < std::fabs(step) * 1e-9 ? 0.0 : v;
        const int r = RoundPx(H * (t.Value - fYMin) / range);
        t.Row = fBottomToTop ? H - r : r;
        t.Length = (W / 5) * (2 + (k % 2 == 0 ? 1 : 0) + (k % 10 == 0 ? 1 : 0));
        if (k > 0 && k % 2 == 0) {
            t.Label = FormatLabel(t.Value);
            if (fDivisionPlacement == TVRDivisionPlacement::dpVMiddle) {
                const int th = fm.height();
                const int tt = t.Row - th / 2;
                t.Labelled = tt >= 0 && tt + th <= H;
            } else {
                t.Labelled = (t.Row - top2) >= 0;
            }
        }
        ticks.push_back(t);
    }
    return ticks;
}

void TVRuler::paintEvent(QPaintEvent*) { Paint(); }

void TVRuler::Paint() {
    QPainter p(this);
    fCurrentCanvas = &p;
    fpLeft = 0;
    fpTop = 0;
    PrintMagnification = 1.0;
    const double res = logicalDpiY() > 0 ? logicalDpiY() : 96;
    PaintOn(p, 1.0, res, height(), width());
    DrawBevels(p, fBevelInner, fBevelOuter, fBevelWidth);
    fCurrentCanvas = nullptr;
}

void TVRuler::PaintOn(QPainter& p, double q, double resolution, int H0, int W0) {
    PrepareLimits();
    q *= PrintMagnification;
    const int H = RoundPx(H0 * q);
    const int W = RoundPx(W0 * q);
    const int ox = fpLeft, oy = fpTop;
    QFont f = font();
    if (q != 1.0) f.setPointSizeF(FontPointSize() * q);
    p.setFont(f);
    const QFontMetrics fm(f, p.device());
    p.setBrush(fColor);
    p.setPen(fShowBorder ? QColor(Qt::black) : fColor);
    p.drawRect(ox, oy, W - 1, H - 1);
    p.setPen(QPen(fTicColor, 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);

    auto drawLabel = [&](int row, const QString& text) {
        const int tw = fm.horizontalAdvance(text);
        const int th = fm.height();
        const int x = ox + W / 2 - tw / 2;
        int top;
        if (fDivisionPlacement == TVRDivisionPlacement::dpVMiddle) {
            top = row - th / 2;
            if (top < 0 || top + th > H) return;
        } else {
            top = row - RoundPx(2.0 * FontPointSize() * q);
            if (top < 0) return;
        }
        p.setPen(fFontColor);
        p.drawText(QRect(x, oy + top, tw + 2, th), Qt::AlignLeft | Qt::AlignTop, text);
        p.setPen(QPen(fTicColor, 1, Qt::SolidLine));
    };
    auto drawTick = [&](int row, int L, bool skipForMiddle) {
        switch (fDivisionPlacement) {
            case TVRDivisionPlacement::dpRight:
                p.drawLine(ox + W - 1, oy + row, ox + W - 1 - L, oy + row);
                break;
            case TVRDivisionPlacement::dpLeft: {
                const int x0 = fShowBorder ? 0 : -1;
                p.drawLine(ox + x0, oy + row, ox + x0 + L, oy + row);
                break;
            }
            case TVRDivisionPlacement::dpVMiddle:
                if (!skipForMiddle) p.drawLine(ox + W / 2 - L / 2, oy + row, ox + W / 2 + L / 2, oy + row);
                break;
        }
    };

    if (fLengthUnits == TLengthUnits::luCustom) {
        const double step = TickStep();
        const double range = fYMax - fYMin;
        const double first = std::ceil(fYMin / step - 1e-9) * step;
        for (int k = 0; k < 100000; ++k) {
            double v = TickValue(first, k, step);
            if (v > fYMax + std::fabs(step) * 1e-9) break;
            if (std::fabs(v) < std::fabs(step) * 1e-9) v = 0;
            const int r = RoundPx(H * (v - fYMin) / range);
            const int row = fBottomToTop ? H - r : r;
            const int L = RoundPx((W0 / 5) * (2 + (k % 2 == 0 ? 1 : 0) + (k % 10 == 0 ? 1 : 0)) * q);
            drawTick(row, L, k % 2 != 0);
            if (k > 0 && k % 2 == 0) drawLabel(row, FormatLabel(v));
        }
    } else if (fLengthUnits == TLengthUnits::luActualInches) {
        const double every = resolution / std::max(1, fInchDivisions);
        for (int k = 0; every > 0 && k * every <= H; ++k) {
            const int d = RoundPx(k * every);
            const int row = fBottomToTop ? H - d : d;
            const int mult = 1 + (k % 2 == 0) + (k % 4 == 0) + (k % 8 == 0) + (k % 16 == 0);
            const int L = RoundPx(W / 10.0) * mult;
            const bool wholeInch = fInchDivisions > 0 && k % fInchDivisions == 0;
            drawTick(row, L, wholeInch);
            if (k > 0 && wholeInch) drawLabel(row, QString::number(k / fInchDivisions));
        }
    } else {
        const int every = std::max(1, RoundPx(resolution / 5.08));
        for (int k = 0; k * every <= H; ++k) {
            const int d = k * every;
            const int row = fBottomToTop ? H - d : d;
            const int L = RoundPx(W / 4.0) * (1 + (k % 2 == 0 ? 1 : 0));
            drawTick(row, L, k % 2 != 0);
            if (k > 0 && k % 2 == 0) drawLabel(row, QString::number(k / 2));
        }
    }
}

void TVRuler::DrawBevels(QPainter& p, TBevelCut inner, TBevelCut outer, int w) {
    auto frame = [&](QRect r, bool raised, int width) {
        const QColor tl = raised ? HighlightColor(fBevelColor) : ShadowColor(fBevelColor);
        const QColor br = raised ? ShadowColor(fBevelColor) : HighlightColor(fBevelColor);
        for (int i = 0; i < width; ++i) {
            p.setPen(tl);
            p.drawLine(r.left(), r.top(), r.right(), r.top());
            p.drawLine(r.left(), r.top(), r.left(), r.bottom());
            p.setPen(br);
            p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            p.drawLine(r.right(), r.top(), r.right(), r.bottom());
            r.adjust(1, 1, -1, -1);
        }
        return r;
    };
    QRect r = rect();
    if (w <= 0) return;
    const bool hasIn = inner != TBevelCut::bvNone, hasOut = outer != TBevelCut::bvNone;
    if (hasIn && hasOut) {
        if (inner == outer) {
            frame(r, outer == TBevelCut::bvRaised, 2 * w);
        } else {
            r = frame(r, outer == TBevelCut::bvRaised, w);
            frame(r, inner == TBevelCut::bvRaised, w);
        }
    } else if (hasOut) {
        frame(r, outer == TBevelCut::bvRaised, w);
    } else if (hasIn) {
        frame(r, inner == TBevelCut::bvRaised, w);
    }
}

