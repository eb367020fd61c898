#pragma once
// The arithmetic of the slope drawing and its view: the world window with the
// aspect-ratio rule, the wheel zoom, the grid spacing the drawing uses, the
// grade label of a segment, and the diagram of a surface load with its
// labels. Plain functions of their arguments; the page draws what they give.
//
// World coordinates are those of the slope section: X to the right, Y up, in
// ft or m. Pixel coordinates grow to the right and downwards.
#include "model/Globals.h"
#include "model/SlopeGeometry.h"

#include <array>
#include <string>
#include <vector>

// The world window of the drawing.
struct TSlopeWindow {
    double XMin = 0.0;
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;
    double XRange() const { return XMax - XMin; }
    double YRange() const { return YMax - YMin; }
};

// Half the side of a vertex or point marker, as a share of the window width.
inline constexpr double SlopeMarkerShare = 0.003;
// Half the side of the marker drawn while a line is digitised.
inline constexpr double SlopeDigitisingMarkerShare = 0.002;
// One wheel step moves every edge of the window by this share of its range.
inline constexpr double SlopeZoomStep = 0.03;
// Largest and smallest font size of the layer and grade labels.
inline constexpr int SlopeLabelFontMin = 4;
inline constexpr int SlopeLabelFontMax = 20;
// Height of the largest surface load's diagram in grid spacings.
inline constexpr double LoadDiagramGridSpacings = 2.0;

// Stretches the window so that one world unit is as long in X as in Y on a
// plot area of height / width PixelRatio. When the world is relatively
// taller than the plot (r >= 1) the X range grows to the right from XMin;
// otherwise the Y range grows about the middle of the window, so the window
// asked for stays in view. XChanged says which edge moved. PixelRatio and
// both ranges must be positive.
TSlopeWindow MaintainAspectRatio(const TSlopeWindow& Window, double PixelRatio, bool& XChanged);

// The window grown, where it must, to hold every point with a margin of
// MarginShare of the points' extent (at least of the window's range) on
// each side the points pass; a window that holds them all is kept.
TSlopeWindow WindowHoldingPoints(const TSlopeWindow& Window, const std::vector<tD2Point>& Points,
                                 double MarginShare);

// One wheel step: Delta > 0 (away from the user) shrinks the window by 3 %
// of its ranges on every side, otherwise it grows by as much.
TSlopeWindow ZoomSlopeWindow(const TSlopeWindow& Window, int Delta);

// The grid spacing the drawing uses for a typed one: at least 1/100 of the
// smaller window range (rounded to a multiple of 0.01 when that is above
// 0.01); a spacing that is not positive becomes 1.
double DrawnGridSpacing(double Typed, double XRange, double YRange);

// A label font size held to 4 .. 20.
int ClampedLabelFontSize(int Size);

// The grade of a segment: "2.00H:1V" (run over rise) when |rise / run| is
// above 0.05, else the per cent grade ("3%"); a vertical segment is 0.00H:1V.
std::string GradeLabelText(tD2Point P1, tD2Point P2);

// The largest intensity of the loads (their vertical intensities at both
// ends and their stored intensities), 1e-7 when none is above 0.
double LargestSurfaceLoadIntensity(const TSlopeSurfaceLoadList& Loads);

// The diagram of a load: its base P1, P2 and the tips P2 + h2 d, P1 + h1 d
// with h = q x Scale and d the direction of the load turned up
// (sin(-theta), cos(-theta)); Scale is 2 grid spacings over the largest
// intensity.
std::array<tD2Point, 4> SurfaceLoadDiagram(const TSlopeSurfaceLoad& Load, double Scale);

// Whether the diagram of a load gets one label (at the middle of its top
// edge): its vertical intensities at the two ends, scaled, agree.
bool SurfaceLoadHasOneLabel(const TSlopeSurfaceLoad& Load, double Scale);

// Top-left pixel of a label of w x h pixels written along a line inclined
// Alpha (radians, counter-clockwise) with its middle over the pixel (PX, PY).
void SurfaceLoadLabelCorner(int PX, int PY, int W, int H, double Alpha, int& X, int& Y);

// Top-left pixel of a grade label of w x h pixels centred along the pixel
// segment (PX1, PY1) - (PX2, PY2) and lifted a quarter of its height off it;
// Orientation receives the font orientation in tenths of a degree.
void GradeLabelCorner(int PX1, int PY1, int PX2, int PY2, int W, int H, int& X, int& Y, int& Orientation);
