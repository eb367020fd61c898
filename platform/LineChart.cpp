// Line chart on Qt Charts.
#include "platform/LineChart.h"

#include "platform/ControlErrors.h"

#include <QChart>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <limits>

using platform::GuardControlEvent;

namespace {

QColor Rgb(std::uint32_t rgb) {
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// Qt Charts lays out the labels of a reversed value axis without ever
// showing again a label that an earlier layout hid, so labels made while the
// axis was reversed, or hidden at a smaller size, stay hidden. One layout in
// the forward direction shows every label that fits; the reversed layout
// that follows keeps them.
void ShowLabelsOfReversedAxes(QChart& chart, std::initializer_list<QValueAxis*> axes) {
    if (!chart.layout()) return;
    for (QValueAxis* axis : axes) {
        if (!axis->isReverse()) continue;
        axis->setReverse(false);
        chart.layout()->activate();
        axis->setReverse(true);
        chart.layout()->activate();
    }
}

std::uint32_t ToRgb(const QColor& c) {
    return (std::uint32_t(c.red()) << 16) | (std::uint32_t(c.green()) << 8) | std::uint32_t(c.blue());
}

void RequireFinite(double v, const char* what) {
    if (!std::isfinite(v)) throw EControlError(std::string(what) + " IS NOT A FINITE NUMBER");
}

// A tick spacing of 1, 2 or 5 times a power of ten giving about five intervals.
double NiceStep(double range) {
    if (!(range > 0)) return 1;
    const double raw = range / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    const double nice = f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10;
    return nice * magnitude;
}

// The step after Step in the series 1, 2, 5, 10, 20, ... times a power of ten.
double NextNiceStep(double step) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double f = step / magnitude;
    return (f < 1.5 ? 2 : f < 3.5 ? 5 : 10) * magnitude;
}

// Decimals of the labels of a step: as many as the step has.
int StepDecimals(double step) { return std::clamp(int(-std::floor(std::log10(step) + 1e-9)), 0, 10); }

// Space the axis leaves on each side of a label, in pixels.
constexpr double LabelPadding = 4.0;

// A horizontal axis gives each of its labels an equal share of its width
// (less a padding on each side) and cuts a longer one short: the step is
// widened along the nice steps until the widest label of the range fits.
double StepWhoseLabelsFit(const QFont& font, double lo, double hi, double step, double width) {
    if (!(width > 0)) return step;
    const QFontMetricsF metrics(font);
    for (int widened = 0; widened < 16; ++widened) {
        const int decimals = StepDecimals(step);
        const double anchor = std::ceil(lo / step) * step;
        const int count = std::max(1, int(std::floor((hi - anchor) / step + 1e-9)) + 1);
        double widest = 0;
        for (int i = 0; i < count && i <= 1000; ++i)
            widest = std::max(widest, metrics.horizontalAdvance(QString::asprintf("%.*f", decimals, anchor + i * step)));
        // One padding more than the axis takes, for the rounding of its layout.
        if (widest + LabelPadding <= width / count - 2 * LabelPadding) return step;
        step = NextNiceStep(step);
    }
    return step;
}

}  // namespace

// ------------------------------------------------------------------------------------
// series

void TLineSeries::AddXY(double x, double y) {
    RequireFinite(x, "A CHART X VALUE");
    RequireFinite(y, "A CHART Y VALUE");
    xs_.push_back(x);
    ys_.push_back(y);
    series_->append(x, y);
    chart_.DataChanged();
}

void TLineSeries::Clear() {
    xs_.clear();
    ys_.clear();
    series_->clear();
    chart_.DataChanged();
}

double TLineSeries::XValue(int index) const {
    if (index < 0 || index >= Count()) throw EControlError("CHART POINT " + std::to_string(index) + " DOES NOT EXIST");
    return xs_[index];
}

double TLineSeries::YValue(int index) const {
    if (index < 0 || index >= Count()) throw EControlError("CHART POINT " + std::to_string(index) + " DOES NOT EXIST");
    return ys_[index];
}

QString TLineSeries::Title() const { return series_->name(); }

void TLineSeries::SetTitle(const QString& title) {
    series_->setName(title);
    chart_.UpdateLegendWidth();
}

std::uint32_t TLineSeries::Color() const { return color_; }

void TLineSeries::SetColor(std::uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    series_->setColor(chart_.ShownSeriesColor(color_));
}

int TLineSeries::PenWidth() const { return series_->pen().width(); }

void TLineSeries::SetPenWidth(int width) {
    QPen pen = series_->pen();
    pen.setWidth(std::max(0, width));
    series_->setPen(pen);
}

bool TLineSeries::Visible() const { return series_->isVisible(); }

void TLineSeries::SetVisible(bool on) {
    series_->setVisible(on);
    chart_.DataChanged();
}

bool TLineSeries::PointerVisible() const { return series_->pointsVisible(); }

void TLineSeries::SetPointerVisible(bool on) { series_->setPointsVisible(on); }

// ------------------------------------------------------------------------------------
// axes

QString TChartAxis::Title() const { return axis_->titleText(); }

void TChartAxis::SetTitle(const QString& title) {
    axis_->setTitleText(title);
    chart_.FitAxisTitles();
}

void TChartAxis::SetTitleFont(int pointSize, bool bold) {
    QFont font = axis_->titleFont();
    titlePointSize_ = std::max(1, pointSize);
    font.setPointSizeF(titlePointSize_);
    font.setBold(bold);
    axis_->setTitleFont(font);
    chart_.FitAxisTitles();
}

void TChartAxis::SetLabelsFontSize(int pointSize) {
    QFont font = axis_->labelsFont();
    font.setPointSize(std::max(1, pointSize));
    axis_->setLabelsFont(font);
    chart_.SyncLegendFont();
}

void TChartAxis::SetAutomatic(bool on) {
    automatic_ = on;
    chart_.DataChanged();
}

void TChartAxis::SetMinMax(double minimum, double maximum) {
    RequireFinite(minimum, "AN AXIS MINIMUM");
    RequireFinite(maximum, "AN AXIS MAXIMUM");
    automatic_ = false;
    minimum_ = minimum;
    maximum_ = maximum;
    chart_.DataChanged();
}

void TChartAxis::SetMinimum(double minimum) { SetMinMax(minimum, automatic_ ? Maximum() : maximum_); }

void TChartAxis::SetMaximum(double maximum) { SetMinMax(automatic_ ? Minimum() : minimum_, maximum); }

void TChartAxis::SetIncrement(double increment) {
    RequireFinite(increment, "AN AXIS INCREMENT");
    increment_ = std::max(0.0, increment);
    chart_.DataChanged();
}

double TChartAxis::Minimum() const {
    chart_.EnsureAxes();
    return automatic_ ? autoMinimum_ : minimum_;
}

double TChartAxis::Maximum() const {
    chart_.EnsureAxes();
    return automatic_ ? autoMaximum_ : maximum_;
}

bool TChartAxis::Inverted() const { return axis_->isReverse(); }

void TChartAxis::SetInverted(bool on) { axis_->setReverse(on); }

// ------------------------------------------------------------------------------------
// chart

TLineChart::TLineChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    setRenderHint(QPainter::Antialiasing);
    chart->setBackgroundRoundness(0);
    chart->legend()->setVisible(true);
    auto* bottom = new QValueAxis;
    auto* left = new QValueAxis;
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    bottom_.reset(new TChartAxis(*this, bottom, true));
    left_.reset(new TChartAxis(*this, left, false));
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The axis titles are fitted to the plot whenever its size changes.
    connect(chart, &QChart::plotAreaChanged, this, [this] { GuardControlEvent([this] { FitAxisTitles(); }); });
    SyncLegendFont();
    EnsureAxes();
    ApplyThemeColours();
}

TLineChart::~TLineChart() = default;

TLineSeries* TLineChart::AddSeries(const QString& title) {
    auto* qs = new QLineSeries;
    qs->setName(title);
    chart()->addSeries(qs);
    qs->attachAxis(bottom_->axis_);
    qs->attachAxis(left_->axis_);
    series_.push_back(std::unique_ptr<TLineSeries>(new TLineSeries(*this, qs)));
    // The chart's own colour for the series, shown so that it stands out.
    series_.back()->color_ = ToRgb(qs->color());
    qs->setColor(ShownSeriesColor(series_.back()->color_));
    UpdateLegendWidth();
    DataChanged();
    return series_.back().get();
}

void TLineChart::RemoveSeries(TLineSeries* series) {
    const int i = IndexOfSeries(series);
    if (i < 0) throw EControlError("THE SERIES DOES NOT BELONG TO THIS CHART");
    chart()->removeSeries(series->series_);
    delete series->series_;
    series_.erase(series_.begin() + i);
    DataChanged();
}

void TLineChart::RemoveAllSeries() {
    for (auto& s : series_) {
        chart()->removeSeries(s->series_);
        delete s->series_;
    }
    series_.clear();
    // An emptied chart shows the range of an empty chart again, not that of
    // the points it held: a fixed range is set for the next points.
    bottom_->automatic_ = left_->automatic_ = true;
    bottom_->increment_ = left_->increment_ = 0;
    DataChanged();
}

TLineSeries* TLineChart::Series(int index) const {
    if (index < 0 || index >= SeriesCount()) throw EControlError("CHART SERIES " + std::to_string(index) + " DOES NOT EXIST");
    return series_[index].get();
}

int TLineChart::IndexOfSeries(const TLineSeries* series) const {
    for (int i = 0; i < SeriesCount(); ++i) {
        if (series_[i].get() == series) return i;
    }
    return -1;
}

void TLineChart::SetTitle(const QString& title) {
    title_ = title;
    UpdateTitle();
}

void TLineChart::SetSubTitle(const QString& text) {
    subTitle_ = text;
    UpdateTitle();
}

namespace {
// Room the chart leaves beside its title, in pixels.
constexpr int kTitleMargins = 64;
// A title wider than the chart is broken at its blanks into lines that fit
// (a single word wider than the chart keeps its line); each line is escaped.
QString WrappedTitle(const QString& title, const QFont& font, int width) {
    const QFontMetrics m(font);
    if (width <= 0 || m.horizontalAdvance(title) <= width) return title.toHtmlEscaped();
    QStringList lines;
    QString line;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && m.horizontalAdvance(longer) > width) {
            lines << line.toHtmlEscaped();
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line.toHtmlEscaped();
    return QStringLiteral("<div align=\"center\">") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</div>");
}
}  // namespace

void TLineChart::UpdateTitle() {
    const bool sub = !subTitle_.trimmed().isEmpty();
    // A title wider than the chart is wrapped to its width, less its margins.
    const double width = layoutWidth_ > 0 ? layoutWidth_ : double(this->width());
    const QString title = WrappedTitle(title_, chart()->titleFont(), int(width) - kTitleMargins);
    if (title != title_.toHtmlEscaped()) {
        QString html = QStringLiteral("<html>") + title;
        if (sub)
            html += QStringLiteral("<div align=\"center\" style=\"font-weight:normal; font-size:small\">") +
                    subTitle_.toHtmlEscaped() + QStringLiteral("</div>");
        chart()->setTitle(html + QStringLiteral("</html>"));
        return;
    }
    // The sub-title goes on a line of its own, in a plain smaller font.
    if (!sub) {
        chart()->setTitle(title_);
        return;
    }
    chart()->setTitle(title + QStringLiteral("<br><span style=\"font-weight:normal; font-size:small\">") +
                      subTitle_.toHtmlEscaped() + QStringLiteral("</span>"));
}

void TLineChart::SetTitleFont(int pointSize, bool bold) {
    QFont font = chart()->titleFont();
    font.setPointSize(std::max(1, pointSize));
    font.setBold(bold);
    chart()->setTitleFont(font);
    UpdateTitle();
}

bool TLineChart::LegendVisible() const { return chart()->legend()->isVisible(); }

void TLineChart::SetLegendVisible(bool on) { chart()->legend()->setVisible(on); }

void TLineChart::SetLegendTitle(const QString& title) {
    legendTitle_ = title;
    QChart* c = chart();
    if (title.isEmpty()) {
        if (legendTitleSeries_) {
            c->removeSeries(legendTitleSeries_);
            delete legendTitleSeries_;
            legendTitleSeries_ = nullptr;
        }
        c->legend()->setAlignment(Qt::AlignTop);
        return;
    }
    if (!legendTitleSeries_) {
        // The heading is the legend's first entry: the series of the chart
        // are added again after it.
        legendTitleSeries_ = new QLineSeries;
        for (auto& s : series_) c->removeSeries(s->series_);
        c->addSeries(legendTitleSeries_);
        for (auto& s : series_) {
            c->addSeries(s->series_);
            s->series_->attachAxis(bottom_->axis_);
            s->series_->attachAxis(left_->axis_);
        }
    }
    legendTitleSeries_->setName(title);
    legendTitleSeries_->setColor(Qt::transparent);
    c->legend()->setAlignment(Qt::AlignRight);
    for (QLegendMarker* m : c->legend()->markers(legendTitleSeries_)) {
        m->setBrush(QBrush(Qt::transparent));
        m->setPen(QPen(Qt::transparent));
        QFont f = m->font();
        f.setBold(true);
        m->setFont(f);
    }
    UpdateLegendWidth();
}

void TLineChart::FitAxisTitles() {
    const QRectF plot = chart()->plotArea();
    for (TChartAxis* axis : {bottom_.get(), left_.get()}) {
        const QString title = axis->axis_->titleText();
        QFont font = axis->axis_->titleFont();
        double size = axis->titlePointSize_ > 0 ? axis->titlePointSize_ : font.pointSizeF();
        if (axis->titlePointSize_ <= 0) axis->titlePointSize_ = size;
        // The length of the axis, less a margin for the title's own padding.
        const double room = (axis->horizontal_ ? plot.width() : plot.height()) - 12;
        if (room > 0 && !title.isEmpty()) {
            for (;;) {
                font.setPointSizeF(size);
                if (size <= 6 || QFontMetricsF(font).horizontalAdvance(title) <= room) break;
                size -= 0.5;
            }
        }
        font.setPointSizeF(size);
        if (font != axis->axis_->titleFont()) axis->axis_->setTitleFont(font);
    }
}

void TLineChart::SyncLegendFont() {
    QLegend* legend = chart()->legend();
    QFont font = legend->font();
    font.setPointSizeF(left_->axis_->labelsFont().pointSizeF());
    legend->setFont(font);
    if (legendTitleSeries_) {
        for (QLegendMarker* m : legend->markers(legendTitleSeries_)) {
            QFont bold = m->font();
            bold.setPointSizeF(font.pointSizeF());
            bold.setBold(true);
            m->setFont(bold);
        }
    }
    UpdateLegendWidth();
}

void TLineChart::UpdateLegendWidth() {
    // A legend at the right is as wide as its longest text, so that no entry
    // is cut short.
    QLegend* legend = chart()->legend();
    if (!legendTitleSeries_) return;
    QFont bold = legend->font();
    bold.setBold(true);
    int widest = QFontMetrics(bold).horizontalAdvance(legendTitle_);
    for (const auto& s : series_) widest = std::max(widest, QFontMetrics(legend->font()).horizontalAdvance(s->Title()));
    // Room for the text, the marker before it and the legend's own margins.
    legend->setMinimumWidth(widest + 1.5 * legend->font().pointSizeF() + 28);
}

void TLineChart::SetBackgroundColor(std::uint32_t rgb) {
    background_ = rgb & 0xFFFFFF;
    ApplyThemeColours();
}

namespace {
double Luminance(const QColor& c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); }
}  // namespace

QColor TLineChart::ShownSeriesColor(std::uint32_t rgb) const {
    const QColor asked = Rgb(rgb);
    if (background_ != 0xFFFFFF || onPaper_) return asked;
    const QColor paper = palette().color(QPalette::Base);
    const double paperLuminance = Luminance(paper);
    // A line about as light as the paper (black on a dark paper, a pale
    // colour on a grey one) would vanish. A grey one is drawn in the text
    // colour; a coloured one keeps its hue and saturation and is made lighter
    // on a dark paper (darker on a light one) until it stands out, so that
    // lines of different colours stay apart.
    if (std::abs(Luminance(asked) - paperLuminance) >= 0.3) return asked;
    const QColor text = palette().color(QPalette::Text);
    const QColor hsl = asked.toHsl();
    if (hsl.hslHue() < 0) return text;
    const bool lighter = paperLuminance < 0.5;
    for (int step = 1; step <= 50; ++step) {
        const double l = lighter ? hsl.lightnessF() + (1.0 - hsl.lightnessF()) * step / 50.0
                                 : hsl.lightnessF() * (1.0 - step / 50.0);
        const QColor shown = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), l).toRgb();
        if (std::abs(Luminance(shown) - paperLuminance) >= 0.35) return shown;
    }
    return text;
}

void TLineChart::ApplyThemeColours() {
    const bool themed = background_ == 0xFFFFFF && !onPaper_;
    const QColor paper = themed ? palette().color(QPalette::Base) : Rgb(background_);
    const QColor text = themed ? palette().color(QPalette::Text) : QColor(Qt::black);
    const QColor grid((text.red() + 3 * paper.red()) / 4, (text.green() + 3 * paper.green()) / 4,
                      (text.blue() + 3 * paper.blue()) / 4);
    QChart* c = chart();
    c->setBackgroundBrush(paper);
    setBackgroundBrush(paper);
    c->setTitleBrush(text);
    c->legend()->setLabelColor(text);
    for (QAbstractAxis* axis : c->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
    }
    for (const auto& s : series_) s->series_->setColor(ShownSeriesColor(s->color_));
}

void TLineChart::changeEvent(QEvent* e) {
    QChartView::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
        GuardControlEvent([this] { ApplyThemeColours(); });
}

void TLineChart::SetHint(const QString& text) {
    hint_ = text;
    UpdateToolTip();
}

void TLineChart::SetShowHint(bool on) {
    showHint_ = on;
    UpdateToolTip();
}

void TLineChart::UpdateToolTip() { setToolTip(showHint_ ? hint_ : QString()); }

void TLineChart::SetMousePointerHidden(bool hidden) {
    if (hidden) {
        viewport()->setCursor(Qt::BlankCursor);
    } else {
        viewport()->unsetCursor();
    }
}

void TLineChart::DataChanged() {
    axesDirty_ = true;
    if (updateQueued_) return;
    updateQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            updateQueued_ = false;
            GuardControlEvent([this] { EnsureAxes(); });
        },
        Qt::QueuedConnection);
}

namespace {
// The smallest span an axis can step through at the magnitude of its ends.
double ResolvableSpan(double lo, double hi) { return 1e-9 * std::max(std::abs(lo), std::abs(hi)); }
}  // namespace

void TLineChart::ApplyAxis(TChartAxis& axis, double lo, double hi) {
    // The range shown: a maximum not above the minimum shows one unit (or a
    // tenth of the value where one unit is lost in its digits). A range
    // narrower than the values' own resolution would get ticks whose sum
    // never grows.
    if (!(hi - lo > ResolvableSpan(lo, hi))) hi = lo + std::max(1.0, std::abs(lo) * 0.1);
    double step = axis.increment_;
    if (!(step > 0) || (hi - lo) / step > 1000) step = NiceStep(hi - lo);
    if (axis.horizontal_) step = StepWhoseLabelsFit(axis.axis_->labelsFont(), lo, hi, step, chart()->plotArea().width());
    axis.axis_->setTickType(QValueAxis::TicksDynamic);
    // The axis lays out its ticks at every change: a wider range is set after
    // the wider tick spacing, a narrower one before the narrower spacing, so
    // that the old spacing never spans the new range with thousands of ticks.
    if (step > axis.axis_->tickInterval()) {
        axis.axis_->setTickInterval(step);
        axis.axis_->setTickAnchor(std::ceil(lo / step) * step);
        axis.axis_->setRange(lo, hi);
    } else {
        axis.axis_->setRange(lo, hi);
        axis.axis_->setTickAnchor(std::ceil(lo / step) * step);
        axis.axis_->setTickInterval(step);
    }
    axis.axis_->setLabelFormat(QString("%.%1f").arg(StepDecimals(step)));
}

void TLineChart::EnsureAxes() {
    if (!axesDirty_) return;
    axesDirty_ = false;
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (const auto& s : series_) {
        if (!s->Visible()) continue;
        for (std::size_t i = 0; i < s->xs_.size(); ++i) {
            xmin = std::min(xmin, s->xs_[i]);
            xmax = std::max(xmax, s->xs_[i]);
            ymin = std::min(ymin, s->ys_[i]);
            ymax = std::max(ymax, s->ys_[i]);
        }
    }
    auto automatic = [](double lo, double hi, double& outLo, double& outHi) {
        if (!std::isfinite(lo)) {  // no points
            outLo = 0;
            outHi = 1;
        } else if (hi - lo > ResolvableSpan(lo, hi)) {
            outLo = lo;
            outHi = hi;
        } else {  // a single value (within its rounding) gets a margin
            const double m = lo == 0 ? 1 : std::abs(lo) * 0.1;
            outLo = lo - m;
            outHi = hi + m;
        }
    };
    automatic(xmin, xmax, bottom_->autoMinimum_, bottom_->autoMaximum_);
    automatic(ymin, ymax, left_->autoMinimum_, left_->autoMaximum_);
    for (TChartAxis* axis : {bottom_.get(), left_.get()}) {
        if (axis->automatic_) {
            ApplyAxis(*axis, axis->autoMinimum_, axis->autoMaximum_);
        } else {
            ApplyAxis(*axis, axis->minimum_, axis->maximum_);
        }
    }
    if (chart()->layout()) chart()->layout()->activate();
    ShowLabelsOfReversedAxes(*chart(), {bottom_->axis_, left_->axis_});
}

QRectF TLineChart::PlotArea() {
    EnsureAxes();
    if (chart()->layout()) chart()->layout()->activate();
    const QRectF plot = chart()->plotArea();
    const QPointF topLeft = mapFromScene(chart()->mapToScene(plot.topLeft()));
    const QPointF bottomRight = mapFromScene(chart()->mapToScene(plot.bottomRight()));
    return QRectF(topLeft, bottomRight);
}

double TLineChart::BottomAxisValue(int x) {
    const QRectF p = PlotArea();
    const double lo = bottom_->axis_->min(), hi = bottom_->axis_->max();
    if (p.width() <= 0) return lo;
    const double t = (x - p.left()) / p.width();
    return bottom_->Inverted() ? hi - t * (hi - lo) : lo + t * (hi - lo);
}

double TLineChart::LeftAxisValue(int y) {
    const QRectF p = PlotArea();
    const double lo = left_->axis_->min(), hi = left_->axis_->max();
    if (p.height() <= 0) return lo;
    const double t = (p.bottom() - y) / p.height();
    return left_->Inverted() ? hi - t * (hi - lo) : lo + t * (hi - lo);
}

int TLineChart::BottomAxisPixel(double value) {
    RequireFinite(value, "AN AXIS VALUE");
    const QRectF p = PlotArea();
    const double lo = bottom_->axis_->min(), hi = bottom_->axis_->max();
    double t = (value - lo) / (hi - lo);
    if (bottom_->Inverted()) t = 1 - t;
    return int(std::lround(std::clamp(p.left() + t * p.width(), -1e6, 1e6)));
}

int TLineChart::LeftAxisPixel(double value) {
    RequireFinite(value, "AN AXIS VALUE");
    const QRectF p = PlotArea();
    const double lo = left_->axis_->min(), hi = left_->axis_->max();
    double t = (value - lo) / (hi - lo);
    if (left_->Inverted()) t = 1 - t;
    return int(std::lround(std::clamp(p.bottom() - t * p.height(), -1e6, 1e6)));
}

bool TLineChart::NearestPoint(QPoint clientPos, int& seriesIndex, int& pointIndex) {
    seriesIndex = -1;
    pointIndex = -1;
    const QRectF p = PlotArea();
    const double xlo = bottom_->axis_->min(), xhi = bottom_->axis_->max();
    const double ylo = left_->axis_->min(), yhi = left_->axis_->max();
    double best = double(readoutRadius_) * readoutRadius_;
    for (int s = 0; s < SeriesCount(); ++s) {
        const TLineSeries& series = *series_[s];
        if (!series.Visible()) continue;
        for (int i = 0; i < series.Count(); ++i) {
            double tx = (series.xs_[i] - xlo) / (xhi - xlo);
            double ty = (series.ys_[i] - ylo) / (yhi - ylo);
            if (bottom_->Inverted()) tx = 1 - tx;
            if (left_->Inverted()) ty = 1 - ty;
            const double dx = p.left() + tx * p.width() - clientPos.x();
            const double dy = p.bottom() - ty * p.height() - clientPos.y();
            const double d = dx * dx + dy * dy;
            if (d <= best) {
                best = d;
                seriesIndex = s;
                pointIndex = i;
            }
        }
    }
    return seriesIndex >= 0;
}

void TLineChart::Render(QPainter& painter, const QRectF& target) {
    if (chart()->size().isEmpty()) chart()->resize(target.size());
    // Laid out at the size it is drawn at, whether or not the chart was ever
    // on the screen: the title wrapped to that width, the axes stepped for
    // that plot area and their titles fitted to it.
    layoutWidth_ = chart()->size().width();
    UpdateTitle();
    if (chart()->layout()) chart()->layout()->activate();
    axesDirty_ = true;
    EnsureAxes();
    if (chart()->layout()) chart()->layout()->activate();
    FitAxisTitles();
    if (chart()->layout()) chart()->layout()->activate();
    // A print or a picture is on white paper whatever the theme on screen.
    struct OnPaper {
        TLineChart& chart;
        explicit OnPaper(TLineChart& c) : chart(c) {
            chart.onPaper_ = true;
            chart.ApplyThemeColours();
        }
        ~OnPaper() {
            chart.onPaper_ = false;
            chart.ApplyThemeColours();
        }
    } paper(*this);
    scene()->render(&painter, target, chart()->sceneBoundingRect(), Qt::KeepAspectRatio);
}

void TLineChart::LayOutForScreen() {
    layoutWidth_ = -1;
    UpdateTitle();
    DataChanged();
}

QImage TLineChart::ToImage(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    LayOutForScreen();
    return image;
}

void TLineChart::mouseMoveEvent(QMouseEvent* e) {
    QChartView::mouseMoveEvent(e);
    GuardControlEvent([&] {
        const QPoint pos = e->position().toPoint();
        if (OnMouseMove) OnMouseMove(e->modifiers(), pos.x(), pos.y());
        if (OnReadout) {
            int s, i;
            if (NearestPoint(pos, s, i)) {
                OnReadout(s, i, series_[s]->xs_[i], series_[s]->ys_[i]);
            } else {
                OnReadout(-1, -1, BottomAxisValue(pos.x()), LeftAxisValue(pos.y()));
            }
        }
    });
}

void TLineChart::leaveEvent(QEvent* e) {
    QChartView::leaveEvent(e);
    GuardControlEvent([&] {
        if (OnMouseLeave) OnMouseLeave();
    });
}

void TLineChart::resizeEvent(QResizeEvent* e) {
    QChartView::resizeEvent(e);
    // The ticks follow the width: the labels of a narrower axis need a wider step.
    DataChanged();
    UpdateTitle();
    ShowLabelsOfReversedAxes(*chart(), {bottom_->axis_, left_->axis_});
}
