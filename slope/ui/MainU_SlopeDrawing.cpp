// The slope drawing of the Slope Stability page: the world window and its
// limits, the grid of points, the layer boundaries and captions, the
// phreatic surface, the surface-load diagrams, the slope lines with their
// grade labels, and the failure circle shown with its factor of safety.
#include "slope/ui/SlopePageControls.h"

#include "app/PageServices.h"

#include "app/UiText.h"
#include "app/controls/LayerStrip.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"
#include "model/SlopeWater.h"
#include "platform/MathImage.h"
#include "slope/ui/FailureSurfaceGrid.h"
#include "slope/SlopeView.h"
#include "slope/ui/SlopeFieldEdits.h"
#include "slope/ui/SlopeLimitEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

using ui_text::Fixed;
using ui_text::Q;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kLayerLineColour = 0xA52A2A;   // RGB(165, 42, 42)
constexpr std::uint32_t kLoadDiagramColour = 0xC8C8C8;  // RGB(200, 200, 200)
// The font of the drawing's texts before scaling.
constexpr int kDrawingFontSize = 11;
// Pen widths.
constexpr int kLineWidth = 2;
constexpr int kSelectedLineWidth = 3;
constexpr int kGridPointWidth = 3;
constexpr int kLoadOutlineWidth = 3;
constexpr int kCircleWidth = 2;
// The most grid points drawn.
constexpr double kMaxGridPoints = 20000.0;
// The factor of safety stands this many pixels right of and below the centre.
constexpr int kCentreTextOffset = 5;
// Pixels between a load label moved beside its diagram and the diagram's side.
constexpr int kLoadLabelGap = 4;

int RoundInt(double v) { return static_cast<int>(std::lround(v)); }

// The top-left pixel of an unturned label of W x H pixels meant to start at
// (X, Y), moved the least that keeps the whole label inside the plot area
// (a label wider or taller than the area starts at its left or top edge).
QPoint CornerInsidePlot(const QRect& Plot, int X, int Y, int W, int H) {
    const int right = std::max(Plot.left(), Plot.left() + Plot.width() - W);
    const int bottom = std::max(Plot.top(), Plot.top() + Plot.height() - H);
    return {std::clamp(X, Plot.left(), right), std::clamp(Y, Plot.top(), bottom)};
}

// The stretches of a circle's lower half (centre C, radius R) that lie under
// the ground and reach an end of the ground drawn: there the circle runs on
// past the section. Sampled from end to end of the section within the circle.
std::vector<TFloatPointList> CircleRunsPastTheGround(const TSlopeLineObj& Ground, tD2Point C, double R) {
    std::vector<TFloatPointList> runs;
    const int n = Ground.SLPointsCounter();
    if (n < 2 || !(R > 0.0)) return runs;
    const double first = Ground.SLPoints.front().X, last = Ground.SLPoints.back().X;
    const double lo = std::max(first, C.X - R), hi = std::min(last, C.X + R);
    if (!(lo < hi)) return runs;
    constexpr int kSamples = 600;
    TFloatPointList run;
    bool fromEnd = false;
    for (int i = 0; i <= kSamples; ++i) {
        const double x = i == kSamples ? hi : lo + (hi - lo) * double(i) / kSamples;
        const double dx = x - C.X;
        const double y = C.Y - std::sqrt(std::max(0.0, R * R - dx * dx));
        if (y < Ground.yOfx(x)) {
            if (run.empty()) fromEnd = i == 0 && lo == first;
            run.emplace_back(x, y);
            continue;
        }
        if (!run.empty() && fromEnd) runs.push_back(run);
        run.clear();
    }
    if (!run.empty() && (fromEnd || hi == last)) runs.push_back(run);
    return runs;
}

}  // namespace

void TSlopePage::PlotSlopes() { PlotFailureSurface(0, TFailureSurfaceShape::fsCircle, nullptr); }

void TSlopePage::WriteSlopeLimitEdits() {
    slope_limits::Show(*EDTSlopeXMin, SlopeXMin);
    slope_limits::Show(*EDTSlopeXMax, SlopeXMax);
    slope_limits::Show(*EDTSlopeYMin, SlopeYMin);
    slope_limits::Show(*EDTSlopeYMax, SlopeYMax);
}

void TSlopePage::SlopeApplyRangeLimits() {
    // A limit is read from its edit only when the user has changed the text
    // shown there; otherwise the stored limit stands. The four are stored
    // together once all are read and in order, so a refused set leaves the
    // drawing window as it was.
    const TSlopeWindow limits =
        ReadSlopeLimits(SlopeFieldTexts(*this), {SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax}, UnitSystem);
    if (SetDrawingWindow(limits)) slope_limits::Show(*EDTSlopeXMax, SlopeXMax);
}

bool TSlopePage::SetDrawingWindow(const TSlopeWindow& limits) {
    SlopeXMin = limits.XMin;
    SlopeXMax = limits.XMax;
    SlopeYMin = limits.YMin;
    SlopeYMax = limits.YMax;
    SlopeXRange = SlopeXMax - SlopeXMin;
    SlopeYRange = SlopeYMax - SlopeYMin;
    if (!CBMaintainAspectRatio->isChecked()) return false;
    // The scale is the same in X and Y on the plot area (the drawing less the
    // margins of its axes).
    MISlopeStability->SetAxesOn(true);
    const QRect plot = MISlopeStability->PlotArea();
    if (plot.width() < 2 || plot.height() < 2) return false;
    bool xChanged = false;
    const TSlopeWindow w = MaintainAspectRatio({SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax},
                                               double(plot.height() - 1) / double(plot.width() - 1), xChanged);
    SlopeXMin = w.XMin;
    SlopeXMax = w.XMax;
    SlopeYMin = w.YMin;
    SlopeYMax = w.YMax;
    SlopeXRange = w.XRange();
    SlopeYRange = w.YRange();
    return xChanged;
}

void TSlopePage::SlopePlotGridPoints(double xMin, double xMax, double yMin, double yMax, double GridXSpacing,
                                   double GridYSpacing, std::uint32_t GridPointsColor) {
    if (!(GridXSpacing > 0.0) || !(GridYSpacing > 0.0)) return;
    // A grid denser than the most points drawn is drawn coarser: every n-th
    // line of it, n as small as that allows.
    const double columns = (xMax - xMin) / GridXSpacing + 1.0;
    const double rows = (yMax - yMin) / GridYSpacing + 2.0;
    if (!std::isfinite(columns * rows)) return;
    if (columns * rows > kMaxGridPoints) {
        double n = std::ceil(std::sqrt(columns * rows / kMaxGridPoints));
        while ((xMax - xMin) / (GridXSpacing * n) + 1.0 > 0.0 &&
               ((xMax - xMin) / (GridXSpacing * n) + 1.0) * ((yMax - yMin) / (GridYSpacing * n) + 2.0) > kMaxGridPoints)
            n += 1.0;
        GridXSpacing *= n;
        GridYSpacing *= n;
    }
    const std::uint32_t colour = MISlopeStability->PenColor();
    const int width = MISlopeStability->PenWidth();
    MISlopeStability->SetPenColor(GridPointsColor);
    MISlopeStability->SetPenWidth(kGridPointWidth);
    const double x0 = RoundToMultiple(xMin, GridXSpacing);
    const double y0 = RoundToMultiple(yMin, GridYSpacing);
    {
        const TMathImageUpdateLock lock(*MISlopeStability);
        for (int i = 0;; ++i) {
            const double x = x0 + i * GridXSpacing;
            if (!(x < xMax)) break;
            for (int j = 0;; ++j) {
                const double y = y0 + j * GridYSpacing;
                MISlopeStability->DrawPoint(x, y);
                if (y >= yMax) break;
            }
        }
    }
    MISlopeStability->SetPenColor(colour);
    MISlopeStability->SetPenWidth(width);
}

void TSlopePage::SlopePolyPolyLine(const TSlopeLineObj& PolyLine, std::uint32_t LineColor, int LineThickness) {
    TMathImage& mi = *MISlopeStability;
    const std::uint32_t colour = mi.PenColor();
    const int width = mi.PenWidth();
    const double h = SlopeMarkerShare * SlopeXRange;
    const int n = PolyLine.SLPointsCounter();
    for (int i = 0; i < n; ++i) {
        const tD2Point& p = PolyLine.SLPoints[std::size_t(i)];
        mi.SetPenStyle(Qt::SolidLine);
        mi.SetPenWidth(1);
        mi.SetPenColor(LineColor);
        mi.DrawRectangle(p.X - h, p.Y - h, p.X + h, p.Y + h);
        mi.DrawPoint(p.X, p.Y);
        if (i == 0) {
            mi.MoveToPoint(p.X, p.Y);
        } else {
            mi.SetPenWidth(LineThickness);
            mi.MoveToPoint(PolyLine.SLPoints[std::size_t(i - 1)].X, PolyLine.SLPoints[std::size_t(i - 1)].Y);
            mi.DrawLineTo(p.X, p.Y);
        }
    }
    GradeLabelFontSize = ClampedLabelFontSize(GradeLabelFontSize);
    mi.SetFontSize(RoundInt(GradeLabelFontSize * Services_.fResize()));
    // The envelope of fill mode lies on the drawn lines, which carry the grades.
    if (CBShowGradeLabels->isChecked() && !(SlopeIsFill && PolyLine.SLIndex == 0)) {
        mi.SetFontColor(LineColor);
        const QRect plot = mi.PlotArea();
        for (int i = 0; i + 1 < n; ++i) {
            const tD2Point& p1 = PolyLine.SLPoints[std::size_t(i)];
            const tD2Point& p2 = PolyLine.SLPoints[std::size_t(i + 1)];
            // Labels are written in pixels, past the clipping: one whose
            // segment's middle is out of view is left out.
            if (!plot.contains(QPoint(mi.WindowX(0.5 * (p1.X + p2.X)), mi.WindowY(0.5 * (p1.Y + p2.Y))))) continue;
            const QString text = Q(GradeLabelText(p1, p2));
            int x = 0, y = 0, orientation = 0;
            GradeLabelCorner(mi.WindowX(p1.X), mi.WindowY(p1.Y), mi.WindowX(p2.X), mi.WindowY(p2.Y),
                             mi.TextWidth(text), mi.TextHeight(text), x, y, orientation);
            mi.SetFontOrientation(orientation);
            mi.TextOut(x, y, text);
        }
        mi.SetFontColor(kBlack);
    }
    mi.SetFontSize(RoundInt(kDrawingFontSize * Services_.fResize()));
    mi.SetPenColor(colour);
    mi.SetPenWidth(width);
    mi.SetFontOrientation(0);
}

void TSlopePage::ShowStandingWater() {
    QString text;
    if (PhreaticSpline && !SlopeLines.empty() && SlopeLines[0] != nullptr && SlopeLines[0]->SLPointsCounter() >= 2)
        text = Q(StandingWaterNotice(TStandingWater(*SlopeLines[0], PhreaticSpline.get(), UnitSystem), UnitSystem));
    if (LBLStandingWater) {
        LBLStandingWater->setText(text);
        LBLStandingWater->setVisible(!text.isEmpty());
    }
    if (SGRDFailureSurfaces) SGRDFailureSurfaces->SetWaterNotice(text);
}

void TSlopePage::PlotFailureSurface(int, TFailureSurfaceShape FailureSurfaceShape, const TFailureSurfaceRow* X) {
    if (FailureSurfaceShape != TFailureSurfaceShape::fsCircle) return;
    ShowStandingWater();
    TMathImage& mi = *MISlopeStability;

    // The centre of the circle shown.
    bool haveCentre = false;
    tD2Point centre;
    if (X) {
        centre = {(*X)[1], (*X)[2]};
        haveCentre = true;
    } else if (SlopeLineCount > 0 && !SlopeZoomed) {
        const TSlopeLineObj* current =
            CurrentSlopeLine >= 0 && std::size_t(CurrentSlopeLine) < SlopeLines.size() ? SlopeLines[std::size_t(CurrentSlopeLine)]
                                                                                        : nullptr;
        if (current && current->SLPointsCounter() >= 2) {
            centre = current->CenterOfFirstTrialCircle();
            haveCentre = true;
        }
    }
    if (!haveCentre && FailureSurface) {
        centre = FailureSurface->pCenter;
        haveCentre = true;
    }

    const TMathImageUpdateLock lock(mi);
    mi.Clear();
    if (SameFloat(SlopeXMin, 0.0) && SameFloat(SlopeXMax, 0.0)) return;
    if (!(SlopeXMin < SlopeXMax) || !(SlopeYMin < SlopeYMax)) return;

    mi.SetAxesOn(true);
    mi.SetWorld(SlopeXMin, SlopeYMin, SlopeXMax, SlopeYMax);
    WriteSlopeLimitEdits();
    mi.SetPenStyle(Qt::SolidLine);
    mi.SetPenWidth(1);
    mi.SetPenColor(kBlack);
    mi.SetBrushColor(kWhite);
    mi.SetBrushStyle(Qt::SolidPattern);
    mi.SetFontColor(kBlack);
    mi.SetFontOrientation(0);
    mi.SetFontSize(RoundInt(kDrawingFontSize * Services_.fResize()));
    mi.DrawAxes(QStringLiteral("X"), QStringLiteral("Y"), true, kBlack, kRed);
    SlopePlotted = true;

    // The grid spacing, read again after a change of the edit or of the window.
    if (SlopeGridSpacingStale) {
        // The spacing used is the one the edit shows (two decimals); while
        // the user types into the edit it is shown when the edit is left.
        const TGridSpacingReading r = ReadDrawnGridSpacing(SlopeFieldTexts(*this), SlopeXRange, SlopeYRange, SlopeGridSpacing);
        if (r.Spacing) SlopeGridSpacing = *r.Spacing;
        for (const TFieldWrite<TSlopeField>& w : r.WriteBacks) {
            QLineEdit& e = SlopeFieldEdit(*this, w.Field);
            const QString shown = Q(w.Text);
            if (!e.hasFocus() && e.text() != shown) {
                const QSignalBlocker quiet(&e);
                e.setText(shown);
            }
        }
        SlopeGridSpacingStale = false;
    }
    if (CBSlopeShowGrid->isChecked())
        SlopePlotGridPoints(SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax, SlopeGridSpacing, SlopeGridSpacing, kBlack);

    // Layer boundaries and captions.
    LayerLabelFontSize = ClampedLabelFontSize(LayerLabelFontSize);
    mi.SetFontSize(RoundInt(LayerLabelFontSize * Services_.fResize()));
    const std::uint32_t penColour = mi.PenColor();
    mi.SetPenStyle(Qt::DashLine);
    mi.SetPenColor(kLayerLineColour);
    mi.SetPenWidth(1);
    mi.MoveToPoint(SlopeXMin, 0.0);
    for (int i = 1; i <= LayerCount && std::size_t(i) < Layers.size(); ++i) {
        mi.DrawLineTo(SlopeXMax, -Layers[std::size_t(i)].StartDepth);
        mi.MoveToPoint(SlopeXMin, -Layers[std::size_t(i)].EndDepth);
    }
    if (CBShowLayerLabels->isChecked()) {
        for (int i = 1; i <= LayerCount && std::size_t(i) < Layers.size(); ++i) {
            const TLayerLabel* caption = Services_.LayerStripLabel(i);
            if (!caption) continue;
            const TLayer& L = Layers[std::size_t(i)];
            mi.DrawText(SlopeXMin + 0.5 * SlopeXRange, -(0.5 * L.StartDepth + 0.5 * L.EndDepth), caption->Caption());
        }
    }
    mi.SetPenColor(penColour);

    // The phreatic surface.
    if (PhreaticSpline) {
        const std::uint32_t c = mi.PenColor();
        const int w = mi.PenWidth();
        const Qt::PenStyle s = mi.PenStyle();
        mi.SetPenColor(kBlue);
        mi.SetPenWidth(1);
        mi.SetPenStyle(DefiningPhreaticSurface ? Qt::DashLine : Qt::SolidLine);
        TFloatPointList curve;
        const tD2PolyLine& samples = PhreaticSpline->pSplinePoints();
        for (int i = 1; i <= PhreaticSpline->nSplinePoints() && std::size_t(i) < samples.size(); ++i)
            curve.emplace_back(samples[std::size_t(i)].X, samples[std::size_t(i)].Y);
        if (curve.size() > 1) mi.DrawPolyline(curve);
        const double h = SlopeMarkerShare * SlopeXRange;
        for (int i = 1; i <= PhreaticPointCount && std::size_t(i) < PhreaticPoints.size(); ++i) {
            const tD2Point& p = PhreaticPoints[std::size_t(i)];
            mi.DrawRectangle(p.X - h, p.Y - h, p.X + h, p.Y + h);
        }
        mi.SetPenColor(c);
        mi.SetPenWidth(w);
        mi.SetPenStyle(s);
    }
    mi.SetFontSize(RoundInt(kDrawingFontSize * Services_.fResize()));

    // Surface loads: the largest stands two grid spacings tall.
    if (SurfaceLoadCount > 0 && !SlopeSurfaceLoads.empty()) {
        MaxSurfaceLoadIntensity = LargestSurfaceLoadIntensity(SlopeSurfaceLoads);
        const double scale = LoadDiagramGridSpacings * SlopeGridSpacing / MaxSurfaceLoadIntensity;
        const QString unit = Q(PressureUnitLabel(UnitSystem));
        for (const auto& load : SlopeSurfaceLoads) {
            if (!load) continue;
            const auto corners = SurfaceLoadDiagram(*load, scale);
            TFloatPointList polygon;
            for (const tD2Point& p : corners) polygon.emplace_back(p.X, p.Y);
            mi.SetPenStyle(Qt::SolidLine);
            mi.SetPenColor(kBlack);
            mi.SetPenWidth(kLoadOutlineWidth);
            mi.SetBrushColor(kLoadDiagramColour);
            mi.SetBrushStyle(Qt::SolidPattern);
            mi.DrawPolygon(polygon);
            mi.SetPenWidth(1);
            mi.SetBrushColor(kWhite);
            const QString startText = Fixed(load->qStart, 10, 1) + QStringLiteral(" ") + unit;
            const QString endText = Fixed(load->qEnd, 10, 1) + QStringLiteral(" ") + unit;
            const double dx = load->pEnd.X - load->pStart.X;
            const double alpha = dx == 0.0 ? std::copysign(1.5707963267948966, load->pEnd.Y - load->pStart.Y)
                                           : std::atan((load->pEnd.Y - load->pStart.Y) / dx);
            mi.SetFontOrientation(RoundInt(alpha * 180.0 / 3.14159265358979323846 * 10.0));
            // Side: -1 for the label of the start, +1 for the end's, 0 for
            // the one label of a uniform load.
            auto label = [&](tD2Point at, const QString& text, int side) {
                int x = 0, y = 0;
                const int w = mi.TextWidth(text);
                const int px = mi.WindowX(at.X);
                SurfaceLoadLabelCorner(px, mi.WindowY(at.Y), w, mi.TextHeight(text), alpha, x, y);
                // A load at the top of the window keeps its label inside the
                // drawing, under the edge (the text turned up by alpha rises
                // W sin(alpha) above its corner), and beside the diagram's
                // side so that the side does not strike through it.
                const int top = mi.PlotArea().top() + int(std::ceil(std::max(0.0, w * std::sin(alpha))));
                if (y < top) {
                    y = top;
                    if (side < 0) x = px - kLoadLabelGap - RoundInt(w * std::cos(alpha));
                    if (side > 0) x = px + kLoadLabelGap;
                }
                mi.TextOut(x, y, text);
            };
            if (SurfaceLoadHasOneLabel(*load, scale)) {
                label({0.5 * (corners[3].X + corners[2].X), 0.5 * (corners[3].Y + corners[2].Y)}, startText, 0);
            } else {
                label(corners[3], startText, -1);
                label(corners[2], endText, +1);
            }
            mi.SetFontOrientation(0);
        }
    }

    // The slope lines; the selected one is drawn wider.
    if (SlopeLineCount == 0) return;
    const int last = SlopeIsCut ? SlopeLineCount - 1 : SlopeLineCount;
    for (int i = 0; i <= last && std::size_t(i) < SlopeLines.size(); ++i) {
        const TSlopeLineObj* line = SlopeLines[std::size_t(i)];
        if (!line) continue;
        const std::uint32_t colour = i < int(FillColors.size()) ? FillColors[std::size_t(i)] : DigitisingColor(i);
        SlopePolyPolyLine(*line, colour, SelectedSlopeLine != 0 && i == SelectedSlopeLine ? kSelectedLineWidth
                                                                                          : kLineWidth);
    }

    // The failure circle and its centre.
    if (FailureSurface) {
        const std::uint32_t c = mi.PenColor();
        const int w = mi.PenWidth();
        mi.SetPenColor(kRed);
        mi.SetPenStyle(Qt::SolidLine);
        mi.SetPenWidth(kCircleWidth);
        TFloatPointList arc;
        for (const tD2Point& p : FailureSurface->FSPoints) arc.emplace_back(p.X, p.Y);
        if (arc.size() > 1) mi.DrawPolyline(arc);
        if (haveCentre) {
            mi.SetPenWidth(2);
            const double h = SlopeMarkerShare * SlopeXRange;
            mi.SetBrushStyle(Qt::NoBrush);
            mi.DrawEllipse(centre.X - h, centre.Y - h, centre.X + h, centre.Y + h);
            mi.SetBrushStyle(Qt::SolidPattern);
        }
        mi.SetPenWidth(w);
        mi.SetPenColor(c);
    }

    // A circle of the row shown that lies under the ground at an end of the
    // section runs on past the ground drawn: drawn (dashed) to where it
    // leaves the section, and said beside its factor of safety.
    std::vector<TFloatPointList> pastTheGround;
    if (X && !SlopeLines.empty() && SlopeLines[0])
        pastTheGround = CircleRunsPastTheGround(*SlopeLines[0], {(*X)[1], (*X)[2]}, (*X)[3]);
    if (!pastTheGround.empty()) {
        const std::uint32_t c = mi.PenColor();
        const int w = mi.PenWidth();
        const Qt::PenStyle style = mi.PenStyle();
        mi.SetPenColor(kRed);
        mi.SetPenStyle(Qt::DashLine);
        mi.SetPenWidth(kCircleWidth);
        for (const TFloatPointList& run : pastTheGround)
            if (run.size() > 1) mi.DrawPolyline(run);
        mi.SetPenStyle(style);
        mi.SetPenWidth(w);
        mi.SetPenColor(c);
    }

    // The factor of safety of the row shown.
    if (X) {
        const QString fs = QStringLiteral("FS=") + Fixed((*X)[0], 10, 2);
        const QString text =
            Fixed((*X)[1], 10, 2) + QStringLiteral("  ") + Fixed((*X)[2], 10, 2) + QStringLiteral("  ") + fs;
        // A centre outside the drawing (above it, as the centres of shallow
        // circles often lie) keeps its label whole at the nearest edge; the
        // label names the centre's coordinates.
        const QPoint corner =
            CornerInsidePlot(mi.PlotArea(), mi.WindowX(centre.X) + kCentreTextOffset,
                             mi.WindowY(centre.Y) + kCentreTextOffset, mi.TextWidth(text), mi.TextHeight(QString()));
        mi.TextOut(corner.x(), corner.y(), text);
        if (!pastTheGround.empty()) {
            const QString note = QString::fromLatin1(CirclePastTheGroundNote);
            const int h = mi.TextHeight(note);
            const QPoint below = CornerInsidePlot(mi.PlotArea(), corner.x(), corner.y() + h, mi.TextWidth(note), h);
            mi.TextOut(below.x(), below.y(), note);
        }
        const QString unit = Q(LengthUnitLabel(UnitSystem));
        LblFailureCircleXYR->setText(QStringLiteral("X = ") + Fixed((*X)[1], 10, 2) + QStringLiteral(" ") + unit +
                                     QStringLiteral("  Y = ") + Fixed((*X)[2], 10, 2) + QStringLiteral(" ") + unit +
                                     QStringLiteral("  FS=") + Fixed((*X)[0], 10, 2));
    }
}
