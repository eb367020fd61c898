// The arithmetic of the slope drawing and its view.
#include "slope/SlopeView.h"

#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

#include <algorithm>
#include <cmath>

namespace {

// The slope given to a vertical segment of the drawing.
constexpr double kVerticalSlope = 1000000.0;
// Below this |rise / run| a grade is written in per cent.
constexpr double kPercentGradeLimit = 0.05;
// The smallest largest load intensity (no load above 0).
constexpr double kNoLoadIntensity = 1e-7;
// Grid spacing: at least this share of the smaller window range ...
constexpr double kGridSpacingShare = 0.01;
// ... rounded to this step when it is above it.
constexpr double kGridSpacingStep = 0.01;
// A load label stands this many text heights off the diagram.
constexpr double kLoadLabelLift = 1.1;

int RoundInt(double v) { return static_cast<int>(std::lround(v)); }

double Degrees(double radians) { return radians * 180.0 / 3.14159265358979323846; }

}  // namespace

TSlopeWindow MaintainAspectRatio(const TSlopeWindow& Window, double PixelRatio, bool& XChanged) {
    if (!(PixelRatio > 0.0) || !(Window.XRange() > 0.0) || !(Window.YRange() > 0.0))
        RaiseProgramError("THE DRAWING WINDOW AND THE DRAWING MUST HAVE A POSITIVE SIZE");
    TSlopeWindow w = Window;
    const double r = (w.YRange() / w.XRange()) / PixelRatio;
    if (r >= 1.0) {
        w.XMax = w.XMin + w.YRange() / PixelRatio;
        XChanged = true;
    } else {
        const double middle = 0.5 * (w.YMin + w.YMax);
        const double half = 0.5 * w.YRange() / r;
        w.YMin = middle - half;
        w.YMax = middle + half;
        XChanged = false;
    }
    return w;
}

TSlopeWindow ZoomSlopeWindow(const TSlopeWindow& Window, int Delta) {
    const double f = Delta > 0 ? SlopeZoomStep : -SlopeZoomStep;
    const double dx = f * Window.XRange();
    const double dy = f * Window.YRange();
    TSlopeWindow w = Window;
    w.XMin += dx;
    w.YMin += dy;
    w.XMax -= dx;
    w.YMax -= dy;
    return w;
}

double DrawnGridSpacing(double Typed, double XRange, double YRange) {
    double spacing = Typed;
    const double least = std::min(XRange, YRange) * kGridSpacingShare;
    if (spacing < least) {
        spacing = least;
        if (spacing > kGridSpacingStep) spacing = RoundToMultiple(spacing, kGridSpacingStep);
    }
    if (spacing <= 0.0) spacing = 1.0;
    return spacing;
}

int ClampedLabelFontSize(int Size) { return std::clamp(Size, SlopeLabelFontMin, SlopeLabelFontMax); }

std::string GradeLabelText(tD2Point P1, tD2Point P2) {
    const double m = P1.X == P2.X ? kVerticalSlope : (P2.Y - P1.Y) / (P2.X - P1.X);
    if (std::fabs(m) > kPercentGradeLimit) return FloatToTextFixed(1.0 / m, 10, 2) + "H:1V";
    return FloatToTextFixed(100.0 * m + 0.0, 10, 0) + "%";  // + 0.0: no "-0%"
}

double LargestSurfaceLoadIntensity(const TSlopeSurfaceLoadList& Loads) {
    double largest = 0.0;
    for (const auto& load : Loads) {
        if (!load) continue;
        largest = std::max({largest, load->qYatPoint(load->pStart), load->qYatPoint(load->pEnd), load->qStart,
                            load->qEnd});
    }
    return largest == 0.0 ? kNoLoadIntensity : largest;
}

std::array<tD2Point, 4> SurfaceLoadDiagram(const TSlopeSurfaceLoad& Load, double Scale) {
    const double h1 = Load.qStart * Scale;
    const double h2 = Load.qEnd * Scale;
    const double dx = std::sin(-Load.OrientationAngle);
    const double dy = std::cos(-Load.OrientationAngle);
    return {Load.pStart, Load.pEnd, tD2Point{Load.pEnd.X + h2 * dx, Load.pEnd.Y + h2 * dy},
            tD2Point{Load.pStart.X + h1 * dx, Load.pStart.Y + h1 * dy}};
}

bool SurfaceLoadHasOneLabel(const TSlopeSurfaceLoad& Load, double Scale) {
    return SameFloat(Load.qYatPoint(Load.pStart) * Scale, Load.qYatPoint(Load.pEnd) * Scale);
}

void SurfaceLoadLabelCorner(int PX, int PY, int W, int H, double Alpha, int& X, int& Y) {
    X = PX - RoundInt(W * std::cos(Alpha) / 2) - RoundInt(kLoadLabelLift * H * std::sin(Alpha));
    Y = PY + RoundInt(W * std::sin(Alpha) / 2) - RoundInt(kLoadLabelLift * H * std::cos(Alpha));
}

void GradeLabelCorner(int PX1, int PY1, int PX2, int PY2, int W, int H, int& X, int& Y, int& Orientation) {
    const double ratio = PX1 == PX2 ? kVerticalSlope : double(PY2 - PY1) / double(PX2 - PX1);
    const double a = std::atan(ratio);
    Orientation = -RoundInt(Degrees(a) * 10.0);
    const int xm = (PX1 + PX2) / 2;
    const int ym = (PY1 + PY2) / 2;
    const double q = -(H / 4);
    X = xm - RoundInt(W / 2.0 * std::cos(a) - q * std::sin(a));
    Y = ym - RoundInt(W / 2.0 * std::sin(a) + q * std::cos(a));
}

TSlopeWindow WindowHoldingPoints(const TSlopeWindow& Window, const std::vector<tD2Point>& Points,
                                 double MarginShare) {
    if (Points.empty()) return Window;
    double x0 = Points.front().X, x1 = x0, y0 = Points.front().Y, y1 = y0;
    for (const tD2Point& p : Points) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    const double mx = MarginShare * std::max(x1 - x0, Window.XRange());
    const double my = MarginShare * std::max(y1 - y0, Window.YRange());
    TSlopeWindow w = Window;
    if (x0 < w.XMin) w.XMin = x0 - mx;
    if (x1 > w.XMax) w.XMax = x1 + mx;
    if (y0 < w.YMin) w.YMin = y0 - my;
    if (y1 > w.YMax) w.YMax = y1 + my;
    return w;
}
