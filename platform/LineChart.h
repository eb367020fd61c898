#pragma once
// A two-dimensional line chart: line series made at run time, points added by
// x and y, a bottom and a left value axis with titles and automatic or fixed
// ranges, a legend, and a read-out of the point nearest the mouse pointer.
//
// Series belong to their chart: RemoveSeries and RemoveAllSeries delete them,
// so a caller that keeps series pointers drops them at the same time.
//
// Client coordinates are those of the chart widget (mouse events, the axis
// conversions). Every point and axis value must be a finite number; anything
// else is refused with EControlError, so that no NaN or infinity is shown.
#include <QChartView>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLineSeries;
class QValueAxis;
class QPainter;
class TLineChart;

class TLineSeries {
public:
    void AddXY(double x, double y);
    void Clear();
    int Count() const { return int(xs_.size()); }
    double XValue(int index) const;
    double YValue(int index) const;

    QString Title() const;  // the legend text
    void SetTitle(const QString& title);
    std::uint32_t Color() const;  // 0xRRGGBB
    void SetColor(std::uint32_t rgb);
    int PenWidth() const;
    void SetPenWidth(int width);
    bool Visible() const;
    void SetVisible(bool on);
    // Markers at the points (off: the line alone).
    bool PointerVisible() const;
    void SetPointerVisible(bool on);

    QLineSeries* QtSeries() const { return series_; }

private:
    friend class TLineChart;
    TLineSeries(TLineChart& chart, QLineSeries* series) : chart_(chart), series_(series) {}
    TLineChart& chart_;
    QLineSeries* series_;
    std::vector<double> xs_, ys_;
    std::uint32_t color_ = 0;  // the colour asked for (or the chart's own); see ShownSeriesColor
};

class TChartAxis {
public:
    // The title keeps its whole text (unit included): when it is longer than
    // the axis, its font is made smaller until it fits.
    QString Title() const;
    void SetTitle(const QString& title);
    void SetTitleFont(int pointSize, bool bold);
    // The size of the tick labels; the chart's legend takes the same size.
    void SetLabelsFontSize(int pointSize);

    // Automatic: the range spans the points of the visible series.
    bool Automatic() const { return automatic_; }
    void SetAutomatic(bool on);
    // A fixed range (switches the automatic range off). A maximum that is not
    // above the minimum is kept as given; the axis then shows one unit above it.
    void SetMinMax(double minimum, double maximum);
    void SetMinimum(double minimum);
    void SetMaximum(double maximum);
    // Spacing of the labelled ticks; 0 chooses it from the range. On the
    // bottom axis a spacing whose labels would not fit side by side in the
    // axis's width is widened (1, 2, 5 times a power of ten) until they do.
    double Increment() const { return increment_; }
    void SetIncrement(double increment);
    // The range in force (the automatic one while automatic).
    double Minimum() const;
    double Maximum() const;

    // Values growing from top to bottom (left axis) or right to left (bottom axis).
    bool Inverted() const;
    void SetInverted(bool on);

    QValueAxis* QtAxis() const { return axis_; }

private:
    friend class TLineChart;
    TChartAxis(TLineChart& chart, QValueAxis* axis, bool horizontal)
        : chart_(chart), axis_(axis), horizontal_(horizontal) {}
    TLineChart& chart_;
    QValueAxis* axis_;
    bool horizontal_;
    bool automatic_ = true;
    double minimum_ = 0;
    double maximum_ = 1;
    double autoMinimum_ = 0;
    double autoMaximum_ = 1;
    double increment_ = 0;
    double titlePointSize_ = 0;  // the size asked for; 0: the axis's own
};

class TLineChart : public QChartView {
    Q_OBJECT
public:
    explicit TLineChart(QWidget* parent = nullptr);
    ~TLineChart() override;

    // --- series ---------------------------------------------------------------------
    TLineSeries* AddSeries(const QString& title = {});
    void RemoveSeries(TLineSeries* series);
    // Also sets both axes back to their automatic range (0 to 1 when empty)
    // and spacing.
    void RemoveAllSeries();
    int SeriesCount() const { return int(series_.size()); }
    TLineSeries* Series(int index) const;  // EControlError when missing
    int IndexOfSeries(const TLineSeries* series) const;  // -1 when not in this chart

    // --- frame ----------------------------------------------------------------------
    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    QString SubTitle() const { return subTitle_; }
    void SetSubTitle(const QString& text);  // shown under the title unless blank
    void SetTitleFont(int pointSize, bool bold);
    bool LegendVisible() const;
    void SetLegendVisible(bool on);
    // A heading shown as the first entry of the legend, without a line (empty:
    // none). The legend then stands at the right of the plot.
    QString LegendTitle() const { return legendTitle_; }
    void SetLegendTitle(const QString& title);
    // White (the default) is the paper of the theme in force: the palette's
    // base colour, with the axes, titles and legend in its text colour, and a
    // series whose colour would not stand out from a dark paper drawn in the
    // text colour. Any other colour is drawn as it is.
    void SetBackgroundColor(std::uint32_t rgb);
    std::uint32_t BackgroundColor() const { return background_; }
    TChartAxis& BottomAxis() { return *bottom_; }
    TChartAxis& LeftAxis() { return *left_; }

    // Tool tip text and whether it shows.
    QString Hint() const { return hint_; }
    void SetHint(const QString& text);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on);
    // Hides the mouse pointer over the chart (a read-out draws its own cross).
    void SetMousePointerHidden(bool hidden);

    // --- conversions between client pixels and axis values ----------------------------
    double BottomAxisValue(int x);  // value of the bottom axis at client x
    double LeftAxisValue(int y);
    int BottomAxisPixel(double value);
    int LeftAxisPixel(double value);
    QRectF PlotArea();  // in client coordinates

    // The point of a visible series nearest to a client position within
    // ReadoutRadius pixels: returns false when there is none.
    bool NearestPoint(QPoint clientPos, int& seriesIndex, int& pointIndex);
    int ReadoutRadius() const { return readoutRadius_; }
    void SetReadoutRadius(int pixels) { readoutRadius_ = pixels; }

    // --- printing ---------------------------------------------------------------------
    // Draws the chart into a target rectangle, keeping its proportions, on
    // white paper with black texts whatever the theme on screen.
    // The chart is laid out at its scene size for it: the title, the axis
    // steps and titles follow that size until LayOutForScreen.
    void Render(QPainter& painter, const QRectF& target);
    // After a print at a size of its own: the chart laid out at its size on
    // the screen again.
    void LayOutForScreen();
    QImage ToImage(const QSize& size);

    // --- events -----------------------------------------------------------------------
    std::function<void(Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;
    std::function<void()> OnMouseLeave;
    // Raised at every mouse move: the nearest point (seriesIndex, pointIndex and
    // its x, y), or seriesIndex -1 and the axis values under the pointer.
    std::function<void(int seriesIndex, int pointIndex, double x, double y)> OnReadout;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class TLineSeries;
    void ApplyThemeColours();  // paper, texts and series from the palette
    QColor ShownSeriesColor(std::uint32_t rgb) const;
    friend class TChartAxis;
    void DataChanged();
    void EnsureAxes();  // applies pending range changes
    void ApplyAxis(TChartAxis& axis, double lo, double hi);
    void UpdateTitle();
    void UpdateToolTip();
    void UpdateLegendWidth();
    void FitAxisTitles();   // shrinks a title too long for its axis
    void SyncLegendFont();  // the legend's text in the size of the axis labels

    std::vector<std::unique_ptr<TLineSeries>> series_;
    std::unique_ptr<TChartAxis> bottom_;
    std::unique_ptr<TChartAxis> left_;
    QString title_;
    // The width the title is wrapped to while laid out for a print; -1 on screen.
    double layoutWidth_ = -1;
    QString subTitle_;
    QString hint_;
    QString legendTitle_;
    QLineSeries* legendTitleSeries_ = nullptr;  // carries the legend heading; no points
    bool showHint_ = false;
    bool axesDirty_ = true;
    bool updateQueued_ = false;
    int readoutRadius_ = 10;
    std::uint32_t background_ = 0xFFFFFF;
    bool onPaper_ = false;  // rendering a print or a picture: white paper, black texts
};
