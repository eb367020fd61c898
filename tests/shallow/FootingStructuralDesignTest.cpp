// The footing structural design run, the bar placement, the result file and
// the projection of the 3-D view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/D3Scene.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/FootingReinforcement.h"
#include "shallow/FootingStructuralComputations.h"
#include "shallow/FootingStructuralDesign.h"
#include "tests/common/TestFolder.h"
#include "tests/shallow/FootingStructuralInputs.h"

namespace {

std::vector<std::string> Lines(const std::string& Bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = Bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        out.push_back(Bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

using footing_inputs::RectangularSI;
using footing_inputs::SquareUS;
using TField = TFootingStructuralField;

class FootingStructuralDesignTest : public ::testing::Test {
protected:
    void SetUp() override { DecimalSeparator = '.'; }
    void TearDown() override {
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
    }
};

}  // namespace

// Each edit is written back once, at the place of its first write, with its
// last text: the square footing starts from the minimum thickness, 8 in, and
// the shear then needs 16 in (15.9 in, rounded up to the 0.5 in step: see the
// hand check of the manual example), so the window's thickness edit shows 16
// and is written once, after the footing's size.
TEST_F(FootingStructuralDesignTest, EachEditIsWrittenBackOnceInTheOrderOfItsFirstWrite) {
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(SquareUS());
    ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed) << r.Message;
    EXPECT_EQ(r.Writes, (std::vector<TFootingStructuralWrite>{
                            {TField::FootingB, "6.00"}, {TField::FootingL, "6.00"}, {TField::Thickness, "16"}}));
    // A column wider than the footing (100 in on 72 in) is cut to its width;
    // the width edit copies itself into the length edit, so the width is
    // written before the length.
    TFootingStructuralDesignInput in = SquareUS();
    in.Texts[TField::ColumnWidth] = in.Texts[TField::ColumnLength] = "100";
    const TFootingStructuralDesignResult wide = RunFootingStructuralDesign(in);
    ASSERT_GE(wide.Writes.size(), 5u);
    EXPECT_EQ(wide.Writes[0].Field, TField::FootingB);
    EXPECT_EQ(wide.Writes[1].Field, TField::FootingL);
    EXPECT_EQ(wide.Writes[2].Field, TField::Thickness);
    EXPECT_EQ(wide.Writes[3], (TFootingStructuralWrite{TField::ColumnWidth, "72.0"}));
    EXPECT_EQ(wide.Writes[4], (TFootingStructuralWrite{TField::ColumnLength, "72.0"}));
}

TEST_F(FootingStructuralDesignTest, SquareFootingEveryBarSizeDesigned) {
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(SquareUS());
    ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed);
    // Pu = 201.6 kips; qu = 201600/36 = 5600 psf; the shear thickness is at least the minimum 8 in.
    EXPECT_DOUBLE_EQ(r.Pu, 201600.0);
    EXPECT_DOUBLE_EQ(r.qu, 5600.0);
    EXPECT_GE(r.Thickness, 8.0);
    EXPECT_EQ(WrittenFootingText(r, TField::Thickness), FloatToTextFixed(r.Thickness, 10, 0));
    for (int i = 0; i < RebarSizeCount; ++i) {
        const TRebarSizeDesign& s = r.Sizes[i];
        ASSERT_TRUE(s.HasDesign) << i;
        EXPECT_TRUE(s.XBarsOnCover);  // MX = MY on a square footing
        EXPECT_GE(s.Thickness, r.Thickness);
        // Counts cover the run between the covers: ceil((72 - 6 - db)/s) bars of the floored spacing.
        const double run = 72.0 - 6.0 - s.Size.Diameter;
        EXPECT_GE(s.SpacingX * s.XBars, run - 0.5 * s.XBars - 1e-9);
        EXPECT_LE(s.SpacingX * s.XBars, run + 1e-9);
        EXPECT_EQ(r.Table[i][RebarColCoverX], "3.00");
        EXPECT_EQ(r.Table[i][RebarColCoverY], FloatToTextFixed(3.0 + s.Size.Diameter, 10, 2));
        EXPECT_EQ(r.Table[i][RebarColSpacingXOuter], "");
        // ACI limit min(3h, 18 in).
        EXPECT_LE(s.SpacingX, std::min(3 * s.Thickness, 18.0));
    }
    EXPECT_EQ(r.Table[0][RebarColName], "4");
    EXPECT_EQ(r.Table[0][RebarColDiameter], "0.500");
    EXPECT_EQ(r.Table[7][RebarColDiameter], "1.410");
    EXPECT_EQ(r.SelectedRebarIndex, 1);
    EXPECT_EQ(r.SelectedRebarCaption, "SHOWING REINFORCEMENT GEOMETRY FOR BAR  #4");
    EXPECT_TRUE(r.ValidDesign);
    EXPECT_TRUE(r.Drawing.Drawn);
    EXPECT_NEAR(r.p2.z, r.Sizes[0].Thickness / 12.0, 1e-12);
}

TEST_F(FootingStructuralDesignTest, LoadCombinationsAndTheStartingThickness) {
    struct Case {
        int Code;
        double D, L, Factored, Split;
    };
    const Case cases[] = {
        {0, 10.0, 20.0, 44.0, 1.4},       // 1.2 x 10 + 1.6 x 20
        {1, 10.0, 20.0, 44.0, 1.4},       // ACI 318-14: the same rules
        {2, 1000.0, 1000.0, 2850.0, 1.425},  // 1.35 x 1000 + 1.5 x 1000
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FactoredFootingLoad(c.Code, c.D, c.L), c.Factored) << c.Code;
        EXPECT_DOUBLE_EQ(EvenSplitLoadFactor(c.Code), c.Split) << c.Code;
    }
    // 6 ft square under 20 kips on an 8 in column: qu = 1.4 x 555.6 = 777.8 psf.
    // Two-way shear: d = Vu / 0.75 / (4 sqrt(4000) bo) settles near 3.2 in, so
    // h = 3.2 + 4.5 = 7.7 -> 8 in (even), already a multiple of 0.5 in.
    TSelectedFooting f = SquareUS().Footing;
    f.Load = 20000.0;
    f.Pressure = 20000.0 / 36.0;
    EXPECT_DOUBLE_EQ(StartingFootingThickness(0, f, 8.0, 8.0, 4000.0, 60000.0, 0), 8.0);
}

TEST_F(FootingStructuralDesignTest, RefusedInputsResetTheirEdit) {
    TFootingStructuralDesignInput in = SquareUS();
    in.Texts[TField::FactoredLoad] = "-1";
    TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
    EXPECT_EQ(r.Status, TFootingStructuralStatus::Refused);
    EXPECT_EQ(r.Message, "FACTORED LOAD MUST BE A VALID POSITIVE READ NUMBER");
    EXPECT_EQ(WrittenFootingText(r, TField::FactoredLoad), "201.60");  // 1.4 x 144000 / 1000

    in = SquareUS();
    in.UseMinimumThickness = false;
    in.Texts[TField::Thickness] = "x";
    r = RunFootingStructuralDesign(in);
    EXPECT_EQ(r.Status, TFootingStructuralStatus::Refused);
    EXPECT_EQ(r.Message, "FOOTING THICKNESS MUST BE A VALID POSITIVE NUMBER, NOT LESS THAN 8.0 in.");
    EXPECT_EQ(WrittenFootingText(r, TField::Thickness), "8.0");

    in = SquareUS();
    in.Texts[TField::ConcreteStrength] = "abc";
    EXPECT_THROW(RunFootingStructuralDesign(in), EProgramError);
}

TEST_F(FootingStructuralDesignTest, FactoredBelowUnfactoredWarnsOnceAfterAnEdit) {
    TFootingStructuralDesignInput in = SquareUS();
    in.Texts[TField::FactoredLoad] = "100";
    in.LoadsEdited = true;
    TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
    EXPECT_EQ(r.Status, TFootingStructuralStatus::Designed);
    EXPECT_EQ(r.Warning, "YOUR APPLIED FACTORED LOAD IS LESS THAN THE UNFACTORED LOAD");
    EXPECT_FALSE(r.LoadsEdited);
    in.LoadsEdited = r.LoadsEdited;
    r = RunFootingStructuralDesign(in);
    EXPECT_EQ(r.Warning, "");
    // A factored load of 0 is accepted, and zero service loads use the code's split.
    in.Texts[TField::FactoredLoad] = "0";
    in.Texts[TField::DeadLoad] = in.Texts[TField::LiveLoad] = "0";
    r = RunFootingStructuralDesign(in);
    EXPECT_EQ(r.Status, TFootingStructuralStatus::Designed);
}

TEST_F(FootingStructuralDesignTest, TypedThicknessBelowMinimumIsRaised) {
    TFootingStructuralDesignInput in = SquareUS();
    in.UseMinimumThickness = false;
    in.Texts[TField::FactoredLoad] = "10";  // a light load: the shear needs less than the minimum
    in.Texts[TField::Thickness] = "6";
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
    EXPECT_DOUBLE_EQ(r.Thickness, 8.0);
    EXPECT_EQ(WrittenFootingText(r, TField::Thickness), "8.0");
}

TEST_F(FootingStructuralDesignTest, EurocodeRectangularFootingBothSeries) {
    for (uint8_t series : {uint8_t(0), uint8_t(1)}) {
        TFootingStructuralDesignInput in = RectangularSI();
        in.MetricChoice = series;
        const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
        ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed);
        EXPECT_EQ(r.Table[0][RebarColName], series == 0 ? "12" : "10M");
        EXPECT_EQ(r.Table[0][RebarColDiameter], series == 0 ? "12" : "11.3");
        EXPECT_DOUBLE_EQ(std::fmod(r.Thickness, 10.0), 0.0);  // rounded up to the 10 mm step
        int designed = 0;
        for (int i = 0; i < RebarSizeCount; ++i) {
            const TRebarSizeDesign& s = r.Sizes[i];
            if (!s.HasDesign || s.XBars == 0) continue;
            ++designed;
            // The band holds the closer bars; the outer zones (4 - 2 m) are spaced wider.
            EXPECT_GT(s.OuterSpacing, 0.0);
            EXPECT_LE(s.BandSpacing, s.OuterSpacing);
            // EC limit: fy 500, D = Lv: (D + Lv)/F = 2/2.85, at most 500 - 1.25 x 500 x 0.7018 = 61 mm when r = 1.
            EXPECT_LE(s.SpacingX, 300.0);
            EXPECT_FALSE(r.Table[i][RebarColSpacingXOuter].empty());
        }
        EXPECT_GT(designed, 0);
        EXPECT_TRUE(r.Drawing.Drawn);
        // The banded file lists the X bars from the cover to L - cover.
        ASSERT_FALSE(r.Drawing.XBarPositions.empty());
        EXPECT_NEAR(r.Drawing.XBarPositions.front(), 0.075, 1e-12);
        EXPECT_NEAR(r.Drawing.XBarPositions.back(), 4.0 - 0.075, 1e-12);
    }
}

TEST_F(FootingStructuralDesignTest, NoBarSizeWithADesignWritesNoValidDesign) {
    // A 30 ft square footing under 3000 kips on a column 12 in wide: every size
    // fails even when the thickness is raised to the footing width.
    TFootingStructuralDesignInput in = SquareUS();
    in.Footing.B = in.Footing.L = 3.0;
    in.Footing.Load = 10.0e6;
    in.Texts[TField::FactoredLoad] = "14000";
    in.Texts[TField::ConcreteStrength] = "2500";
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
    ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed) << r.Message;
    for (const TRebarSizeDesign& s : r.Sizes) EXPECT_FALSE(s.HasDesign);
    EXPECT_EQ(r.SelectedRebarIndex, 8);
    EXPECT_FALSE(r.ValidDesign);
    const std::vector<std::string> lines = Lines(r.Drawing.FileText);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[10], "NO VALID DESIGN");
    EXPECT_TRUE(r.Table[7][RebarColThickness].empty());
}

TEST_F(FootingStructuralDesignTest, UniformPlacementAndFile) {
    // 8 ft square, bars 0.75 in, nX = nY = 9: spacing (96 - 6 - 0.75)/9 = 9.92 -> 9.5 in;
    // mX = round(96/9.5) = 10; the bar j = 10 lies at 3.375 + 95 = 98.375 in > 93 in and is removed.
    TFootingDrawingInput d;
    d.p2 = {8.0, 8.0, 1.5};
    d.nX = d.nY = 9;
    d.dX = d.dY = 0.75;
    d.ConcreteStrengthText = "4000";
    d.YieldStrengthText = "60000";
    d.ColumnWidthText = d.ColumnLengthText = "12";
    const TFootingDrawing D = DrawFootingUniformBars(d);
    ASSERT_TRUE(D.Drawn);
    EXPECT_EQ(D.XBarCount, 10);
    EXPECT_EQ(D.YBarCount, 10);
    EXPECT_DOUBLE_EQ(D.SpacingX, 9.5);
    EXPECT_NEAR(D.Bars[0].y1, 0.25 + 0.75 / 24.0, 1e-12);
    EXPECT_NEAR(D.Bars[9].y1, 0.25 + 0.75 / 24.0 + 9 * 9.5 / 12.0, 1e-12);
    const std::vector<std::string> lines = Lines(D.FileText);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "sep=;");
    EXPECT_EQ(lines[1], "STRUCTURAL DESING OF SELECTED FOOTING");
    EXPECT_EQ(lines[3], "CONCRETE SPECIFIED STRENTH;4000;psi");
    EXPECT_EQ(lines[5], "FOOTING SHAPE;Square Footing");
    EXPECT_EQ(lines[7], "SHORT DIRECTION;8.000;ft.");
    EXPECT_EQ(lines[9], "THICKNESS;1.500;ft.");
    EXPECT_EQ(lines[10], "BAR SIZE IN SHORT DIRECTION AND SPACING;0.750;in.;AT;9.5;in.");
    EXPECT_EQ(lines[11], "CLEAR COVER OF BARS IN THE SHORT DIRECTION;3.8;in.");
    EXPECT_EQ(lines[13], "CLEAR COVER OF BARS IN THE LONG DIRECTION;3.0;in.");
    // The scene: footing, 20 bars, outline, column.
    EXPECT_EQ(D.Scene.Items.size(), 23u);

    // A long footing has no Y cover and says so in line 9: (8 - 0.0625)/9 ft =
    // 10.58 in -> 10.5 in; with the bars hidden the file still lists them.
    d.Shape = TFootingShape::LongFooting;
    d.ShowRebars = false;
    DecimalSeparator = ',';
    const TFootingDrawing L = DrawFootingUniformBars(d);
    EXPECT_EQ(Lines(L.FileText)[8], "LONG DIRECTION;LONG FOOTING;");
    EXPECT_EQ(Lines(L.FileText)[10], "BAR SIZE IN SHORT DIRECTION AND SPACING;0,750;in.;AT;10,5;in.");
    EXPECT_EQ(L.Scene.Items.size(), 2u);  // footing and column only

    // A column side that is not a number: the whole file, then the message.
    d.ColumnLengthText = "0";
    const TFootingDrawing E = DrawFootingUniformBars(d);
    EXPECT_EQ(Lines(E.FileText).size(), 14u);
    EXPECT_EQ(E.Error, "Please Provide a valid positive number for Column Length (Y)");
    TestProgramFolder folder;
    const std::string path = folder.File(FootingStructuralDesignFileName);
    EXPECT_THROW(WriteFootingStructuralDesignFile(path, E), EProgramError);
    std::ifstream f(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), E.FileText);
}

TEST_F(FootingStructuralDesignTest, BandedPlacementSnapsToTheBandEdges) {
    // 6 x 12 ft, band 6 ft, zones of 3 ft; band 6 in, outer 12 in, cover 0.25 ft:
    // 0.25, 1.25, 2.25, then 3.25 passes the band edge on an outer step and is
    // moved to 3.0; then every 0.5 ft to 5.5, the centre 6.0, and the mirror images.
    TFootingDrawingInput d;
    d.Shape = TFootingShape::RectangularFooting;
    d.Banded = true;
    d.p2 = {6.0, 12.0, 2.0};
    d.BandSpacing = 6.0;
    d.OuterSpacing = 12.0;
    d.nY = 8;
    d.dX = d.dY = 0.625;
    d.ColumnWidthText = d.ColumnLengthText = "12";
    d.FactoredLoadText = "300.00";
    d.Df = 3.0;
    const TFootingDrawing D = DrawFootingBandedBars(d);
    const DArray expected = {0.25, 1.25, 2.25, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0,
                             6.5, 7.0, 7.5, 8.0, 8.5, 9.0, 9.75, 10.75, 11.75};
    ASSERT_EQ(D.XBarPositions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(D.XBarPositions[i], expected[i], 1e-9) << i;
    EXPECT_EQ(D.YBarCount, 9);
    const std::vector<std::string> lines = Lines(D.FileText);
    EXPECT_EQ(lines[10], "DEPTH OF EMBEDMENT;3.0;ft.");
    EXPECT_EQ(lines[11], "FACTORED FOUNDATION LOAD;300.00;kips");
    EXPECT_EQ(lines[13], "LOCATIONS OF THE X-DIRECTED BARS");
    EXPECT_EQ(lines[14], "BAR ORDER No.;1;0.25;ft.");
    EXPECT_EQ(lines[14 + 18], "BAR ORDER No.;19;11.75;ft.");
    // Y spacing, without one given by the design: (72 - 6 - 0.625)/8 = 8.17 in
    // -> 8.0 in; the Y layer on the cover, the X layer above it.
    EXPECT_EQ(lines.back(), "CLEAR COVER OF BARS IN THE LONG DIRECTION;3.0;in.");
    EXPECT_EQ(lines[lines.size() - 2], "BAR SIZE IN LONG DIRECTION AND SPACING;0.625;in.;AT;8.0;in.");

    // An outer zone narrower than cover plus one outer spacing: band spacing from the start.
    d.p2 = {6.0, 7.0, 2.0};  // half = 0.5 <= 0.25 + 1
    const TFootingDrawing N = DrawFootingBandedBars(d);
    ASSERT_GE(N.XBarPositions.size(), 3u);
    EXPECT_NEAR(N.XBarPositions[1] - N.XBarPositions[0], 0.5, 1e-9);

    // A refused column side ends the file after line 12.
    d.ColumnWidthText = "-3";
    const TFootingDrawing E = DrawFootingBandedBars(d);
    EXPECT_EQ(Lines(E.FileText).size(), 12u);
    EXPECT_EQ(E.Error, "Please Provide a valid positive number for Column Width (X)");
}

TEST(D3Projection, CubeCornersInPlanAndIsoViews) {
    TD3Scene scene;
    scene.SetWorld(0, 0, 0, 10, 10, 10);
    TD3View view;  // plan view
    const TD3Projection plan(scene, view, 100, 100);
    // Scale: 100 px over the diagonal 10 sqrt(3): 5.7735 px per unit; centre (5, 5, 5) at (50, 50).
    const double s = 100.0 / std::sqrt(300.0);
    const TD3Projected a = plan.Project({0, 0, 0});
    EXPECT_NEAR(a.X, 50 - 5 * s, 1e-9);
    EXPECT_NEAR(a.Y, 50 + 5 * s, 1e-9);
    const TD3Projected b = plan.Project({10, 10, 10});
    EXPECT_NEAR(b.X, 50 + 5 * s, 1e-9);  // x to the right
    EXPECT_NEAR(b.Y, 50 - 5 * s, 1e-9);  // y up on the surface
    EXPECT_GT(b.Depth, a.Depth);         // higher z is nearer the viewer above
    EXPECT_EQ(VisibleCubeFaces(plan, {0, 0, 0}, {10, 10, 10}), std::vector<int>({5}));

    view.SetIsoView();
    const TD3Projection iso(scene, view, 100, 100);
    const TD3Projected o = iso.Project({5, 5, 5});
    const TD3Projected up = iso.Project({5, 5, 10});
    const TD3Projected px = iso.Project({10, 5, 5});
    const TD3Projected py = iso.Project({5, 10, 5});
    EXPECT_NEAR(up.X, o.X, 1e-9);
    EXPECT_NEAR(o.Y - up.Y, 5 * s * std::sin(70 * M_PI / 180), 1e-9);  // z straight up
    EXPECT_LT(px.X, o.X);  // x to the lower left
    EXPECT_GT(px.Y, o.Y);
    EXPECT_GT(py.X, o.X);  // y to the lower right
    EXPECT_GT(py.Y, o.Y);
    std::vector<int> faces = VisibleCubeFaces(iso, {0, 0, 0}, {10, 10, 10});
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(faces, std::vector<int>({1, 3, 5}));

    // A filled cube draws its three visible faces, an unfilled one twelve edges.
    scene.DrawCube(0, 0, 0, 10, 10, 1, true, {0, 3}, 0x282828);
    scene.DrawCube(0, 0, 0, 10, 10, 1, false, {0, 3}, 0);
    scene.DrawAxes("x", "y", "", 2, 2, 0, {0, 0, 0}, {0, 2}, 0xFF0000);
    const std::vector<TD2Primitive> prims = ProjectScene(scene, view, 100, 100);
    ASSERT_EQ(prims.size(), 3u + 12u + 3u + 4u + 2u);
    EXPECT_EQ(prims[0].Kind, TD2Primitive::TKind::Polygon);
    EXPECT_EQ(prims[3].Kind, TD2Primitive::TKind::Line);
    EXPECT_EQ(std::count_if(prims.begin(), prims.end(),
                            [](const TD2Primitive& p) { return p.Kind == TD2Primitive::TKind::Text; }),
              2);
}

TEST(D3Projection, RotationAndZoom) {
    TD3Scene scene;
    scene.SetWorld(0, 0, 0, 10, 10, 10);
    TD3View view;
    view.RotateRight(90);  // Zrotation 0: the y axis points to the right
    const TD3Projection turned(scene, view, 200, 100);
    EXPECT_GT(turned.Project({5, 10, 5}).X, turned.Project({5, 5, 5}).X);
    EXPECT_NEAR(turned.Project({10, 5, 5}).X, turned.Project({5, 5, 5}).X, 1e-9);
    TD3View zoomed;
    zoomed.ZoomIn(1.0);
    const TD3Projection base(scene, TD3View{}, 100, 100), twice(scene, zoomed, 100, 100);
    EXPECT_NEAR(twice.Project({10, 5, 5}).X - 50, 2 * (base.Project({10, 5, 5}).X - 50), 1e-9);
    zoomed.ZoomOut(1.0);
    EXPECT_DOUBLE_EQ(zoomed.Zoom, 1.0);
    EXPECT_THROW(zoomed.ZoomOut(-1.0), EProgramError);
    TD3Scene empty;
    EXPECT_THROW(TD3Projection(empty, view, 100, 100), EProgramError);
}

// ---------------------------------------------------------------------------
// The thickness each size needs, the result file against the table, the
// strengths the design uses
// ---------------------------------------------------------------------------

namespace {

// A US footing of the given shape under qu = 1.4 x the allowed pressure q on a
// 12 in column, as the window passes it.
TFootingStructuralDesignInput UsFooting(TFootingShape Shape, double B, double q) {
    TFootingStructuralDesignInput in = SquareUS();
    in.Footing.Shape = Shape;
    in.Footing.B = B;
    in.Footing.L = Shape == TFootingShape::SquareFooting ? B : 2.0 * B;
    in.Footing.LBRatio = in.Footing.L / B;
    in.Footing.Pressure = q;
    in.Footing.Load = Shape == TFootingShape::LongFooting ? q * B : q * B * in.Footing.L;
    in.Texts[TField::FactoredLoad] = FloatToTextFixed(1.4 * in.Footing.Load / 1000.0, 10, 2);
    in.Texts[TField::DeadLoad] = in.Texts[TField::LiveLoad] = FloatToTextFixed(0.5 * in.Footing.Load / 1000.0, 10, 2);
    in.Texts[TField::ColumnWidth] = in.Texts[TField::ColumnLength] = "12";
    return in;
}

double Number(const std::string& Text) { return TextToFloat(Text); }

// The fields of a file line "LABEL;a;unit;AT;b;unit".
std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> out;
    std::stringstream in(Line);
    for (std::string f; std::getline(in, f, ';');) out.push_back(f);
    return out;
}

}  // namespace

// A rectangular footing 14 x 28 ft under 1.4 x 4000 psf: #4 bars need more
// than the shear thickness. Their raised thickness is their own row's; the
// edit keeps the thickness the design started from, so running again from
// the edit (a click on another row) gives the same table.
TEST_F(FootingStructuralDesignTest, AFailingSizesRaisedThicknessStaysInItsRow) {
    TFootingStructuralDesignInput in = UsFooting(TFootingShape::RectangularFooting, 14.0, 4000.0);
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
    ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed);
    const std::string start = FloatToTextFixed(r.Thickness, 10, 0);
    ASSERT_TRUE(r.Sizes[0].HasDesign);
    EXPECT_GT(r.Sizes[0].Thickness, r.Thickness);  // #4 needed a thicker footing
    EXPECT_EQ(r.Table[0][RebarColThickness], FloatToTextFixed(r.Sizes[0].Thickness, 10, 0));
    EXPECT_EQ(r.Table[1][RebarColThickness], start);
    EXPECT_EQ(WrittenFootingText(r, TField::Thickness), start);

    in.Texts[TField::Thickness] = WrittenFootingText(r, TField::Thickness).value_or(*in.Texts[TField::Thickness]);
    in.UseMinimumThickness = false;
    in.SelectedRebarIndex = 4;
    const TFootingStructuralDesignResult again = RunFootingStructuralDesign(in);
    EXPECT_EQ(again.Thickness, r.Thickness);
    EXPECT_EQ(again.Table, r.Table);
    EXPECT_FALSE(WrittenFootingText(again, TField::Thickness).has_value());
}

// The result file of every designed size says what its table row says:
// covers (which layer lies on the cover), spacings and the thickness.
TEST_F(FootingStructuralDesignTest, TheResultFileMatchesTheTableRowByRow) {
    struct Case {
        const char* Name;
        TFootingShape Shape;
        double B, q;
    };
    const Case cases[] = {
        {"square 8 ft", TFootingShape::SquareFooting, 8.0, 4000.0},
        {"square 11 ft", TFootingShape::SquareFooting, 11.0, 3000.0},
        {"rectangular 6 x 12 ft", TFootingShape::RectangularFooting, 6.0, 4000.0},
        {"long 3 ft", TFootingShape::LongFooting, 3.0, 4000.0},
        {"long 6 ft", TFootingShape::LongFooting, 6.0, 6000.0},
    };
    for (const Case& c : cases) {
        TFootingStructuralDesignInput in = UsFooting(c.Shape, c.B, c.q);
        int checked = 0;
        for (int i = 1; i <= RebarSizeCount; ++i) {
            in.SelectedRebarIndex = i;
            const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
            ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed) << c.Name;
            if (r.SelectedRebarIndex != i || !r.ValidDesign) continue;
            ++checked;
            const auto& row = r.Table[i - 1];
            const std::vector<std::string> lines = Lines(r.Drawing.FileText);
            const std::string at = std::string(c.Name) + " #" + row[RebarColName];
            ASSERT_GE(lines.size(), 14u) << at;
            EXPECT_EQ(lines[9], "THICKNESS;" + FloatToTextFixed(Number(row[RebarColThickness]) / 12.0, 10, 3) + ";ft.")
                << at;
            const std::vector<std::string> coverY = Fields(lines.back());
            const std::vector<std::string> spacingY = Fields(lines[lines.size() - 2]);
            EXPECT_EQ(coverY[0], "CLEAR COVER OF BARS IN THE LONG DIRECTION") << at;
            // Covers are written with one decimal, the table shows two.
            EXPECT_NEAR(Number(coverY[1]), Number(row[RebarColCoverY]), 0.05 + 1e-9) << at;
            EXPECT_DOUBLE_EQ(Number(spacingY[4]), Number(row[RebarColSpacingY])) << at;
            const std::vector<std::string> coverX = Fields(lines[lines.size() - 3]);
            EXPECT_EQ(coverX[0], "CLEAR COVER OF BARS IN THE SHORT DIRECTION") << at;
            EXPECT_NEAR(Number(coverX[1]), Number(row[RebarColCoverX]), 0.05 + 1e-9) << at;
            if (c.Shape != TFootingShape::RectangularFooting) {
                const std::vector<std::string> spacingX = Fields(lines[10]);
                EXPECT_DOUBLE_EQ(Number(spacingX[4]), Number(row[RebarColSpacingX])) << at;
            } else {
                // The listed X bars are never further apart than the wider
                // spacing, stretched by at most a third of the band spacing
                // where a bar snaps to the band's edge.
                const double band = Number(row[RebarColSpacingX]);
                const double widest = std::max(band, Number(row[RebarColSpacingXOuter])) + band / 3.0;
                for (std::size_t k = 1; k < r.Drawing.XBarPositions.size(); ++k)
                    EXPECT_LE((r.Drawing.XBarPositions[k] - r.Drawing.XBarPositions[k - 1]) * 12.0, widest + 1e-9)
                        << at << " bar " << k;
            }
            // The drawing puts the layer on the cover lowest.
            const tmYLine& x = r.Drawing.Bars.front();
            const tmYLine& y = r.Drawing.Bars.back();
            EXPECT_EQ(x.z1 < y.z1, r.Sizes[i - 1].XBarsOnCover) << at;
        }
        EXPECT_GT(checked, 0) << c.Name;
    }
}

// One rounding of a spacing, in small units: an 11 ft footing with #8 bars
// and 10 spacings has (132 - 6 - 1)/10 = 12.5 in exactly; the same through
// feet is 12.4999... and floors to 12.0.
TEST_F(FootingStructuralDesignTest, ASpacingIsRoundedOnceInSmallUnits) {
    TFootingDrawingInput d;
    d.p2 = {11.0, 11.0, 2.0};
    d.nX = d.nY = 10;
    d.dX = d.dY = 1.0;
    d.ColumnWidthText = d.ColumnLengthText = "12";
    const TFootingDrawing D = DrawFootingUniformBars(d);
    ASSERT_TRUE(D.Drawn);
    EXPECT_DOUBLE_EQ(D.SpacingX, 12.5);
    EXPECT_DOUBLE_EQ(D.SpacingY, 12.5);
    // A spacing given by the design is written as it is.
    d.SpacingX = 11.5;
    d.SpacingY = 12.0;
    const TFootingDrawing G = DrawFootingUniformBars(d);
    EXPECT_EQ(Lines(G.FileText)[10], "BAR SIZE IN SHORT DIRECTION AND SPACING;1.000;in.;AT;11.5;in.");
    EXPECT_EQ(Lines(G.FileText)[12], "BAR SIZE IN LONG DIRECTION AND SPACING;1.000;in.;AT;12.0;in.");
}

// The design uses the stored strengths unless the user typed one: an edit
// showing the grade 30 MPa of a converted 4500 psi (31.0264 MPa) designs with
// 31.0264, and the commit leaves the stored strengths alone.
TEST_F(FootingStructuralDesignTest, TheStoredStrengthsAreDesignedWith) {
    TFootingStructuralDesignInput in = RectangularSI();
    const double fc = 4500.0 * 0.00689475729, fy = 60000.0 * 0.00689475729;
    in.Texts[TField::ConcreteStrength] = "30";
    in.Texts[TField::YieldStrength] = "410";
    in.StoredConcreteStrength = fc;
    in.StoredYieldStrength = fy;
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
    ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed);
    EXPECT_EQ(r.ConcreteStrength, fc);
    EXPECT_EQ(r.YieldStrength, fy);
    FootingConcreteStrength = fc;
    FootingRebarYield = fy;
    CommitFootingStructuralDesign(r, "unused");
    EXPECT_EQ(FootingConcreteStrength, fc);
    EXPECT_EQ(FootingRebarYield, fy);
    // A typed strength is read from its text and stored.
    in.StoredConcreteStrength.reset();
    const TFootingStructuralDesignResult typed = RunFootingStructuralDesign(in);
    EXPECT_EQ(typed.ConcreteStrength, 30.0);
    CommitFootingStructuralDesign(typed, "unused");
    EXPECT_EQ(FootingConcreteStrength, 30.0);
    EXPECT_EQ(FootingRebarYield, fy);
}

// Strengths outside their physical range are refused with a message; the
// table and the stored strengths stay as they were.
TEST_F(FootingStructuralDesignTest, StrengthsOutsideTheirRangeAreRefused) {
    struct Case {
        bool Si;
        const char* Fc;
        const char* Fy;
        const char* Message;
    };
    const Case cases[] = {
        {true, "30", "1000", "THE STEEL YIELD STRENGTH MUST BE A NUMBER FROM 400 TO 600 MPa"},
        {true, "30", "300", "THE STEEL YIELD STRENGTH MUST BE A NUMBER FROM 400 TO 600 MPa"},
        {true, "95", "500", "THE CONCRETE STRENGTH MUST BE A NUMBER FROM 12 TO 90 MPa"},
        {true, "1e300", "500", "THE CONCRETE STRENGTH MUST BE A NUMBER FROM 12 TO 90 MPa"},
        {false, "500", "60000", "THE CONCRETE STRENGTH MUST BE A NUMBER FROM 2500 TO 15000 psi"},
        {false, "4000", "120000", "THE STEEL YIELD STRENGTH MUST BE A NUMBER FROM 40000 TO 80000 psi"},
    };
    for (const Case& c : cases) {
        TFootingStructuralDesignInput in = c.Si ? RectangularSI() : SquareUS();
        in.Texts[TField::ConcreteStrength] = c.Fc;
        in.Texts[TField::YieldStrength] = c.Fy;
        FootingConcreteStrength = 1.0;
        const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
        EXPECT_EQ(r.Status, TFootingStructuralStatus::Refused) << c.Fc << " " << c.Fy;
        EXPECT_EQ(r.Message, c.Message);
        EXPECT_TRUE(r.Table[0][RebarColThickness].empty());
        CommitFootingStructuralDesign(r, "unused");
        EXPECT_EQ(FootingConcreteStrength, 1.0);
    }
}

// Every spacing a designed row shows is positive and wider than its bars,
// also where the Eurocode's crack-width limit 500 - 1.25 sigma_s turns
// negative (fyk 600: sigma_s up to 600 x 2/2.85 = 421 MPa, limit -26 mm).
TEST_F(FootingStructuralDesignTest, EveryShownSpacingIsPhysicallyPossible) {
    for (const char* fy : {"500", "550", "600"}) {
        TFootingStructuralDesignInput in = RectangularSI();
        in.Texts[TField::YieldStrength] = fy;
        const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
        ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed) << fy;
        for (int i = 0; i < RebarSizeCount; ++i) {
            const TRebarSizeDesign& s = r.Sizes[i];
            for (int col : {RebarColSpacingY, RebarColSpacingX, RebarColSpacingXOuter}) {
                const std::string& text = r.Table[i][col];
                if (text.empty()) continue;
                EXPECT_GT(Number(text), s.Size.Diameter) << fy << " row " << i << " col " << col;
            }
            if (s.HasDesign) {
                EXPECT_GT(s.SpacingY, s.Size.Diameter);
                EXPECT_GT(s.BandSpacing, s.Size.Diameter);
            } else {
                EXPECT_TRUE(r.Table[i][RebarColSpacingY].empty());
            }
        }
        if (r.ValidDesign) {
            for (const tmYLine& l : r.Drawing.Bars) EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1));
        }
    }
}

// A footing so wide that its bar count would not fit an int: the count is
// bounded before it becomes a whole number, and no size is designed.
TEST_F(FootingStructuralDesignTest, AHugeBarCountIsBoundedBeforeConversion) {
    TFootingStructuralDesignInput in = UsFooting(TFootingShape::SquareFooting, 1.0e12, 1.0);
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
    ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed);
    for (const TRebarSizeDesign& s : r.Sizes) {
        EXPECT_GE(s.XBars, 0);
        EXPECT_LE(s.XBars, MaxPlacedBars);
        EXPECT_LE(s.YBars, MaxPlacedBars);
        EXPECT_FALSE(s.HasDesign);
    }
    EXPECT_FALSE(r.ValidDesign);
}

// The flexure minimum under ACI in SI: 0.25 sqrt(30)/420 = 0.00326, at least
// 1.4/420 = 0.00333 of b d, a design like the one in psi; the psi rule on
// MPa numbers gave max(3 sqrt(30), 200)/420 = 0.476 and no design at all.
TEST_F(FootingStructuralDesignTest, TheFlexureMinimumDesignsInSI) {
    TFootingStructuralDesignInput in = RectangularSI();
    in.Code = 0;
    in.Texts[TField::YieldStrength] = "420";
    in.MinimumBasis = 1;
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
    ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed);
    int designed = 0;
    for (const TRebarSizeDesign& s : r.Sizes) designed += s.HasDesign ? 1 : 0;
    EXPECT_EQ(designed, RebarSizeCount);
    EXPECT_TRUE(r.ValidDesign);
}
// A typed thickness beyond the footing's width (72 in for 6 ft) is refused
// with a message and its text kept; before, 1e300 in ran and saved a file
// with a thickness of 8.3E+298 ft.
TEST_F(FootingStructuralDesignTest, ATypedThicknessBeyondTheWidthIsRefused) {
    TFootingStructuralDesignInput in = SquareUS();
    in.UseMinimumThickness = false;
    for (const char* t : {"1e300", "500", "72.5"}) {
        in.Texts[TField::Thickness] = t;
        const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);
        EXPECT_EQ(r.Status, TFootingStructuralStatus::Refused) << t;
        EXPECT_EQ(r.Message,
                  "FOOTING THICKNESS MUST BE A VALID POSITIVE NUMBER, NOT LESS THAN 8.0 in. AND NOT MORE THAN THE "
                  "FOOTING WIDTH, 72.0 in.")
            << t;
        EXPECT_FALSE(WrittenFootingText(r, TField::Thickness).has_value()) << t;
    }
    in.Texts[TField::Thickness] = "72";
    EXPECT_EQ(RunFootingStructuralDesign(in).Status, TFootingStructuralStatus::Designed);
}
