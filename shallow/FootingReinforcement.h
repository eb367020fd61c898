#pragma once
// The bars of one designed footing in space, the three-dimensional scene of
// the footing with its bars and column, and the text of the result file
// "TempFootingStructuralDesign".
//
// Footing box from p1 to p2 in length units (ft or m): B = p2.X - p1.X along
// x, L = p2.Y - p1.Y along y, h = p2.z - p1.z; bar data in small lengths (in
// or mm). The drawing covers are 0.25 ft (0.075 m), with no cover along y for
// a long footing. X-directed bars run along x (parallel to B) and are listed
// first. The layer order, the covers and the spacings that the file states
// and the drawing shows are the design's.
#include <string>

#include "model/D3Scene.h"
#include "model/Globals.h"

inline constexpr const char* kColumnWidthMessage = "Please Provide a valid positive number for Column Width (X)";
inline constexpr const char* kColumnLengthMessage = "Please Provide a valid positive number for Column Length (Y)";
// The most X bars one banded placement places.
inline constexpr int MaxPlacedBars = 10000;

struct TFootingDrawingInput {
    uint8_t System = 0;
    TFootingShape Shape = TFootingShape::SquareFooting;
    bool Banded = false;        // rectangular footing: X bars in a band and two outer zones
    tMyPoint p1;
    tMyPoint p2;
    int nX = 0;                 // uniform: number of X-bar spacings
    int nY = 0;                 // number of Y-bar spacings
    double BandSpacing = 0.0;   // banded: X spacing in the band and the outer zones (small lengths)
    double OuterSpacing = 0.0;
    double dX = 0.0;            // bar diameters (small lengths)
    double dY = 0.0;
    // The layers as the design placed them (small lengths): the height of
    // each layer above the base (the clear cover of the layer on the cover,
    // the cover plus one bar of the other layer above it) and the uniform
    // spacings. A cover or spacing of 0 takes the drawing cover, the Y
    // layer on the cover and the spacing of nX, nY spacings over the run.
    bool XBarsOnCover = false;
    double CoverX = 0.0;
    double CoverY = 0.0;
    double SpacingX = 0.0;
    double SpacingY = 0.0;
    // Texts of the window as the file and the column read them.
    std::string ConcreteStrengthText;
    std::string YieldStrengthText;
    std::string FactoredLoadText;
    std::string ColumnWidthText;   // small lengths
    std::string ColumnLengthText;
    double Df = 0.0;
    bool ShowRebars = true;
    bool ShowAxes = false;
    int SelectedRebarIndex = 1;  // pen width of the bars is this + 1
};

struct TFootingDrawing {
    // False when there is nothing to draw (no Y bars, or no X bars in the
    // uniform placement): the file then says "NO VALID DESIGN".
    bool Drawn = false;
    tMyLineArray Bars;          // X-directed bars first
    int XBarCount = 0;
    int YBarCount = 0;
    double SpacingX = 0.0;      // uniform X spacing written to the file (small lengths)
    double SpacingY = 0.0;
    DArray XBarPositions;       // banded: y of the X bars, ascending (length units)
    TD3Scene Scene;             // empty when not drawn or when a column side was refused
    std::string FileText;       // the bytes of the result file
    // A column side that is not a positive number: the file is written (for
    // the banded placement lines 1 to 12 only) and then this error is raised.
    std::string Error;
};

// X and Y bars evenly spaced (square and long footings).
TFootingDrawing DrawFootingUniformBars(const TFootingDrawingInput& In);
// X bars closer in the central band than in the outer zones (rectangular footings).
TFootingDrawing DrawFootingBandedBars(const TFootingDrawingInput& In);
// The file of a design without a bar size that carries the footing: the
// header (lines 1 to 10) and "NO VALID DESIGN".
TFootingDrawing NoValidFootingDesign(const TFootingDrawingInput& In);

// Writes the drawing's file text to Path (a temporary file replaces it when
// complete); then raises the drawing's Error, if any, as EProgramError.
void WriteFootingStructuralDesignFile(const std::string& Path, const TFootingDrawing& Drawing);
