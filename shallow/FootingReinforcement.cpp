/*
 * Turns one designed footing into bar lines in space, a three-dimensional scene and the text of
 * its result file. Each placement derives the box and covers from p1 and p2, writes the header and
 * resolves the layers. It then fills D.Bars, appends the bar and cover lines, captures the file
 * text and calls BuildScene last, since the scene draws D.Bars. Input that yields no bar count or
 * spacing returns NoValidFootingDesign instead. WriteFootingStructuralDesignFile writes the text
 * first and only then raises any Error that a refused column side left.
 */
#include "shallow/FootingReinforcement.h"

#include <algorithm>
#include <cmath>

#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"

namespace {

constexpr int kFilePrecision = 10;
// Drawing colours and pens.
constexpr uint32_t kFootingGrey = 0x282828;   // grey level 40
constexpr uint32_t kColumnGrey = 0x3C3C3C;    // grey level 60
constexpr uint32_t kBarColour = 0x64230A;     // red 100, green 35, blue 10
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr int kOutlineWidth = 3;
constexpr int kAxesWidth = 2;

// Small lengths to length units.
double SmallToLength(uint8_t System) { return 1.0 / SmallLengthsPerLengthUnit(System); }
// Drawing cover (length units), spacing step (small lengths), margin of the
// world box and tick distance of the axes (length units).
double DrawingCover(uint8_t System) { return IsSI(System) ? 0.075 : 0.25; }
double SpacingStep(uint8_t System) { return IsSI(System) ? 10.0 : 0.5; }
double WorldMargin(uint8_t System) { return IsSI(System) ? 0.5 : 1.0; }

// Sizes and covers in length units, with k converting small lengths to length units; cvY is 0 for
// a long footing, so its bars run to both ends along y.
struct TBox {
    double B, L, h, k, cvX, cvY, cvZ;
};

TBox BoxOf(const TFootingDrawingInput& In) {
    TBox b;
    b.B = In.p2.X - In.p1.X;
    b.L = In.p2.Y - In.p1.Y;
    b.h = In.p2.z - In.p1.z;
    b.k = SmallToLength(In.System);
    b.cvX = b.cvZ = DrawingCover(In.System);
    b.cvY = In.Shape == TFootingShape::LongFooting ? 0.0 : b.cvX;
    // The negated comparisons also refuse NaN sizes.
    if (!(b.B > 0.0) || !(b.L > 0.0) || !(b.h > 0.0)) RaiseProgramError("THE FOOTING TO DRAW HAS NO SIZE");
    return b;
}

std::string ShapeText(TFootingShape Shape) {
    switch (Shape) {
    case TFootingShape::SquareFooting: return "Square Footing";
    case TFootingShape::RectangularFooting: return "Rectangular Footing";
    case TFootingShape::LongFooting: return "Long Footing";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

// Lines 1 to 10.
void WriteHeader(TResultText& T, const TFootingDrawingInput& In, const TBox& b) {
    T.Begin("STRUCTURAL DESING OF SELECTED FOOTING");
    T.InputText("CONCRETE SPECIFIED STRENTH", In.ConcreteStrengthText, StressUnitLabel(In.System));
    T.InputText("REINFORCING STEEL SPECIFIED YIELD STRENGTH", In.YieldStrengthText, StressUnitLabel(In.System));
    T.InputText("FOOTING SHAPE", ShapeText(In.Shape));
    T.Line("FOOTING DIMENSIONS");
    T.Input("SHORT DIRECTION", b.B, kFilePrecision, 3, LengthUnitLabel(In.System));
    // A long footing states no length, only this fixed line.
    if (In.Shape == TFootingShape::LongFooting)
        T.Line("LONG DIRECTION;LONG FOOTING;");
    else
        T.Input("LONG DIRECTION", b.L, kFilePrecision, 3, LengthUnitLabel(In.System));
    T.Input("THICKNESS", b.h, kFilePrecision, 3, LengthUnitLabel(In.System));
}

// A column side from its text (small lengths) in length units; 0 when it is
// not a positive number.
double ColumnSide(const std::string& Text, double k) {
    double value = 0.0;
    // A text that does not parse, or a value that is NaN or not above 0, gives 0, which callers
    // treat as a refusal; for example, "400" in SI with k = 0.001 gives 0.4.
    if (!TryTextToFloat(NormalizeDecimalSeparator(Text), value) || !(value > 0.0)) return 0.0;
    return value * k;
}

// Writes one semicolon-separated line: label, diameter, unit, AT, spacing, unit.
void WriteBarLine(TResultText& T, std::string_view Label, double d, double s, uint8_t System) {
    const std::string unit = SmallLengthUnitLabel(System);
    T.Line(std::string(Label) + ";" + TResultText::Number(d, kFilePrecision, 3) + ";" + unit + ";AT;" +
           TResultText::Number(s, kFilePrecision, 1) + ";" + unit);
}

void WriteCoverLine(TResultText& T, std::string_view Label, double Cover, uint8_t System) {
    T.Input(Label, Cover, kFilePrecision, 1, SmallLengthUnitLabel(System));
}

// The scene: footing, bars, outline (uniform only), column and axes. Leaves
// Error set and the scene empty when a column side is refused.
void BuildScene(const TFootingDrawingInput& In, const TBox& b, bool Outline, TFootingDrawing& D) {
    const double cX = ColumnSide(In.ColumnWidthText, b.k);
    const double cY = ColumnSide(In.ColumnLengthText, b.k);
    // Both sides are checked before anything is drawn, so a refusal leaves the scene empty; when
    // both are bad, only the width message is set.
    if (!(cX > 0.0)) {
        D.Error = kColumnWidthMessage;
        return;
    }
    if (!(cY > 0.0)) {
        D.Error = kColumnLengthMessage;
        return;
    }
    TD3Scene& S = D.Scene;
    const double w = WorldMargin(In.System);
    // The world starts just below p1 so the footing corner lies inside. Its extents are rounded to
    // 0.1, e.g. B = 2.0 m with a 0.5 m margin gives 2.5; the height 3h leaves room for the column,
    // which stands from h to 2h.
    S.SetWorld(In.p1.X - 0.001, In.p1.Y - 0.001, In.p1.z - 0.001, RoundToMultiple(b.B + w, 0.1),
               RoundToMultiple(b.L + w, 0.1), RoundToMultiple(3.0 * b.h, 0.1));
    S.EqualScales = true;
    S.DrawCube(In.p1.X, In.p1.Y, In.p1.z, In.p2.X, In.p2.Y, In.p2.z, true, {kBlack, kOutlineWidth}, kFootingGrey);
    if (In.ShowRebars) {
        const TD3Pen barPen{kBarColour, In.SelectedRebarIndex + 1};
        for (const tmYLine& l : D.Bars) S.DrawLine(l.x1, l.y1, l.z1, l.x2, l.y2, l.z2, barPen);
        // Only the uniform placement redraws the outline unfilled over the bars.
        if (Outline)
            S.DrawCube(In.p1.X, In.p1.Y, In.p1.z, In.p2.X, In.p2.Y, In.p2.z, false, {kBlack, kOutlineWidth}, 0);
    }
    // The column is centred on the footing's plan.
    const double x0 = In.p1.X + b.B / 2.0 - cX / 2.0;
    const double y0 = In.p1.Y + b.L / 2.0 - cY / 2.0;
    S.DrawCube(x0, y0, In.p1.z + b.h, x0 + cX, y0 + cY, In.p1.z + 2.0 * b.h, true, {kBlack, kOutlineWidth},
               kColumnGrey);
    if (In.ShowAxes) {
        const double t = WorldMargin(In.System);
        const double xw = S.WorldHigh.X - S.WorldLow.X;
        const double yw = S.WorldHigh.Y - S.WorldLow.Y;
        const double zw = S.WorldHigh.Z - S.WorldLow.Z;
        // Tick counts are extents over the margin, truncated: xw = 2.5 and t = 0.5 give 5; zw =
        // 1.8 gives trunc(6.2) = 6 along z.
        S.DrawAxes("x", "y", "", static_cast<int>(std::trunc(xw / t)), static_cast<int>(std::trunc(yw / t)),
                   static_cast<int>(std::trunc(2.0 * zw / t - 1.0)), {0, 0, 0}, {kBlack, kAxesWidth}, kRed);
    }
}

// The layers in small lengths: heights above the base and spacings.
struct TLayers {
    // CoverX and CoverY hold each layer's height above the base.
    double CoverX, CoverY, SpacingX, SpacingY;
};

// A spacing of n spacings over a run (small lengths), rounded down to the
// step once, in small lengths.
double SpacingOver(double Run, int n, uint8_t System) {
    // n ≤ 0 gives 0, which both callers refuse. For example, a run of 1850 mm over 9 spacings is
    // 205.6, which becomes 200 with the SI step of 10.
    return n > 0 ? FloorToMultiple(Run / n, SpacingStep(System)) : 0.0;
}

TLayers LayersOf(const TFootingDrawingInput& In, const TBox& b) {
    TLayers l;
    // For example, 0.075 m over k = 0.001 is 75 mm; with X bars on the cover and dX = 16, the Y
    // layer sits at 91.
    const double cover = b.cvZ / b.k;
    const double onCoverX = In.XBarsOnCover ? cover : cover + In.dY;
    const double onCoverY = In.XBarsOnCover ? cover + In.dX : cover;
    l.CoverX = In.CoverX > 0.0 ? In.CoverX : onCoverX;
    l.CoverY = In.CoverY > 0.0 ? In.CoverY : onCoverY;
    // X bars are spaced along y, so their run is L less both y covers and one X bar.
    l.SpacingX = In.SpacingX > 0.0 ? In.SpacingX : SpacingOver(b.L / b.k - 2.0 * b.cvY / b.k - In.dX, In.nX, In.System);
    l.SpacingY = In.SpacingY > 0.0 ? In.SpacingY : SpacingOver(b.B / b.k - 2.0 * b.cvX / b.k - In.dY, In.nY, In.System);
    return l;
}

}  // namespace

TFootingDrawing DrawFootingUniformBars(const TFootingDrawingInput& In) {
    TFootingDrawing D;
    // A count of 0 in either direction means there is nothing to place.
    if (In.nY <= 0 || In.nX <= 0) return NoValidFootingDesign(In);
    const TBox b = BoxOf(In);
    TResultText T;
    WriteHeader(T, In, b);
    const TLayers layers = LayersOf(In, b);
    const double sX = layers.SpacingX * b.k;
    const double sY = layers.SpacingY * b.k;
    if (!(sX > 0.0) || !(sY > 0.0) || !std::isfinite(sX) || !std::isfinite(sY)) return NoValidFootingDesign(In);
    // This is the number of spacings in L, rounded. The loop places mX + 1 bars and trims those
    // past the far cover. For example, L = 2.0, sX = 0.2, cvY = 0.075 and dX = 16 put the first
    // bar at 0.083; the one at 2.083 lies past 1.925 and is dropped, leaving 10 bars.
    const long mX = std::lround(RoundToMultiple(b.L / sX, 1.0));
    const long mY = std::lround(RoundToMultiple(b.B / sY, 1.0));
    if (mX + mY > 2 * MaxPlacedBars)
        RaiseProgramError("THE DRAWING WOULD HOLD " + std::to_string(mX + mY + 2) + " BARS, MORE THAN " +
                          std::to_string(2 * MaxPlacedBars));
    // The height of each bar's centre is its layer height plus half its diameter, in length units.
    const double zX = (layers.CoverX + 0.5 * In.dX) * b.k;
    const double zY = (layers.CoverY + 0.5 * In.dY) * b.k;
    tMyLineArray xBars;
    for (long j = 0; j <= mX; ++j) {
        const double y = b.cvY + In.dX * b.k / 2.0 + j * sX;
        xBars.push_back({b.cvX, y, zX, b.B - b.cvX, y, zX});
    }
    while (!xBars.empty() && xBars.back().y1 > b.L - b.cvY) xBars.pop_back();
    tMyLineArray yBars;
    for (long j = 0; j <= mY; ++j) {
        const double x = b.cvX + In.dY * b.k / 2.0 + j * sY;
        yBars.push_back({x, b.cvY, zY, x, b.L - b.cvY, zY});
    }
    while (!yBars.empty() && yBars.back().x1 > b.B - b.cvX) yBars.pop_back();
    D.Bars = xBars;
    D.Bars.insert(D.Bars.end(), yBars.begin(), yBars.end());
    D.XBarCount = static_cast<int>(xBars.size());
    D.YBarCount = static_cast<int>(yBars.size());
    D.SpacingX = layers.SpacingX;
    D.SpacingY = layers.SpacingY;
    WriteBarLine(T, "BAR SIZE IN SHORT DIRECTION AND SPACING", In.dX, D.SpacingX, In.System);
    WriteCoverLine(T, "CLEAR COVER OF BARS IN THE SHORT DIRECTION", layers.CoverX, In.System);
    WriteBarLine(T, "BAR SIZE IN LONG DIRECTION AND SPACING", In.dY, D.SpacingY, In.System);
    WriteCoverLine(T, "CLEAR COVER OF BARS IN THE LONG DIRECTION", layers.CoverY, In.System);
    // The text is captured before BuildScene. A refused column therefore still leaves the full
    // file, with Drawn true but an empty scene.
    D.FileText = T.Bytes();
    D.Drawn = true;
    BuildScene(In, b, true, D);
    return D;
}

TFootingDrawing DrawFootingBandedBars(const TFootingDrawingInput& In) {
    // An OuterSpacing of 0 falls back to the band spacing; only a negative one is refused.
    if (In.nY <= 0 || !(In.BandSpacing > 0.0) || In.OuterSpacing < 0.0) return NoValidFootingDesign(In);
    TFootingDrawing D;
    const TBox b = BoxOf(In);
    TResultText T;
    WriteHeader(T, In, b);
    T.Input("DEPTH OF EMBEDMENT", In.Df, kFilePrecision, 1, LengthUnitLabel(In.System));
    T.InputText("FACTORED FOUNDATION LOAD", In.FactoredLoadText, ForceUnitLabel(In.System));
    const double cX = ColumnSide(In.ColumnWidthText, b.k);
    const double cY = ColumnSide(In.ColumnLengthText, b.k);
    if (!(cX > 0.0) || !(cY > 0.0)) {
        D.FileText = T.Bytes();
        D.Error = !(cX > 0.0) ? kColumnWidthMessage : kColumnLengthMessage;
        return D;
    }
    const double sB = In.BandSpacing * b.k;
    // Without outer spacing the outer zones take the band spacing.
    const double sO = (In.OuterSpacing > 0.0 ? In.OuterSpacing : In.BandSpacing) * b.k;
    // The band spans the larger of B and the column length; the rest of L forms two outer zones,
    // each of width half.
    const double band = std::max(b.B, cY);
    const double outer = b.L - band;
    const double half = outer / 2.0;

    DArray ys = {b.cvY, b.L - b.cvY};
    // Bars are added in pairs a and L − a, working from both covers toward the centre. For
    // example, L = 3, B = 2, cvY = 0.075, sO = 0.3 and sB = 0.2 give 0.375, then 0.675, which is
    // pulled back to the band edge 0.5. The steps of 0.2 then reach 1.3, and 1.5 is added as the
    // centre bar.
    double step = half <= b.cvY + sO ? sB : sO;
    double y = b.cvY;
    for (;;) {
        if (static_cast<int>(ys.size()) > MaxPlacedBars)
            RaiseProgramError("THE BANDED REINFORCEMENT WOULD HOLD MORE THAN " + std::to_string(MaxPlacedBars) +
                              " BARS");
        y += step;
        // A bar within a third of a band spacing of the zone boundary snaps onto it.
        if (std::abs(y - half) < sB / 3.0) y = half;
        if (y >= 0.999 * (b.L / 2.0 - sB / 8.0)) {
            const double centre = b.L / 2.0;
            // ys[size − 2] is the lower bar of the latest pair; with only the two edge bars
            // placed, the edge cover is used instead.
            const double previous = ys.size() > 2 ? ys[ys.size() - 2] : b.cvY;
            if (std::abs(centre - previous) >= 0.9999 * sB / 2.0) ys.push_back(centre);
            break;
        }
        double a = y;
        // An outer step that overshoots the boundary is pulled back to it when the two spacings
        // differ, so the band starts exactly there.
        if (y > half && std::abs(step - sO) < 0.001 && std::abs(sB - sO) > 0.01) {
            a = half;
            y = half;
        }
        ys.push_back(a);
        ys.push_back(b.L - a);
        step = y < half ? sO : sB;
        if (y >= b.L / 2.0 - 0.001) break;
    }
    // Sorting lists the positions ascending for the file and for XBarPositions.
    std::sort(ys.begin(), ys.end());
    const TLayers layers = LayersOf(In, b);
    // Only the Y spacing is needed; the X bar positions come from the loop above.
    if (!(layers.SpacingY > 0.0) || !std::isfinite(layers.SpacingY)) return NoValidFootingDesign(In);
    const double zX = (layers.CoverX + 0.5 * In.dX) * b.k;
    const double zY = (layers.CoverY + 0.5 * In.dY) * b.k;
    for (double yy : ys) D.Bars.push_back({b.cvX, yy, zX, b.B - b.cvX, yy, zX});
    // nY spacings of the Y bars from the first bar's centre, half a bar inside the cover.
    for (int j = 0; j <= In.nY; ++j) {
        const double x = b.cvX + (0.5 * In.dY + j * layers.SpacingY) * b.k;
        D.Bars.push_back({x, b.cvY, zY, x, b.L - b.cvY, zY});
    }
    D.XBarPositions = ys;
    D.XBarCount = static_cast<int>(ys.size());
    // Unlike the uniform placement, the Y bars are not trimmed at the far cover.
    D.YBarCount = In.nY + 1;
    D.SpacingY = layers.SpacingY;

    T.Input("BAR SIZE IN SHORT DIRECTION", In.dX, kFilePrecision, 3, SmallLengthUnitLabel(In.System));
    T.Line("LOCATIONS OF THE X-DIRECTED BARS");
    // One numbered line per X bar, with its y in length units.
    for (std::size_t i = 0; i < ys.size(); ++i)
        T.Line("BAR ORDER No.;" + std::to_string(i + 1) + ";" + TResultText::Number(ys[i], kFilePrecision, 2) + ";" +
               LengthUnitLabel(In.System));
    WriteCoverLine(T, "CLEAR COVER OF BARS IN THE SHORT DIRECTION", layers.CoverX, In.System);
    WriteBarLine(T, "BAR SIZE IN LONG DIRECTION AND SPACING", In.dY, D.SpacingY, In.System);
    WriteCoverLine(T, "CLEAR COVER OF BARS IN THE LONG DIRECTION", layers.CoverY, In.System);
    D.FileText = T.Bytes();
    D.Drawn = true;
    BuildScene(In, b, false, D);
    return D;
}

TFootingDrawing NoValidFootingDesign(const TFootingDrawingInput& In) {
    TFootingDrawing D;
    // BoxOf is skipped, so a box with no size does not raise here; k and the covers stay 0, and
    // only B, L and h reach the header.
    TBox b{};
    b.B = In.p2.X - In.p1.X;
    b.L = In.p2.Y - In.p1.Y;
    b.h = In.p2.z - In.p1.z;
    TResultText T;
    WriteHeader(T, In, b);
    T.Line("NO VALID DESIGN");
    D.FileText = T.Bytes();
    return D;
}

void WriteFootingStructuralDesignFile(const std::string& Path, const TFootingDrawing& Drawing) {
    // The file is written even when an Error is raised afterwards.
    WriteResultFile(Path, Drawing.FileText);
    if (!Drawing.Error.empty()) RaiseProgramError(Drawing.Error);
}
