// The editor's rules on the slope model it is given: digitising in cut and
// fill mode with every refusal, moving points, the phreatic points, loads and
// clearing; the program's own model is left alone.
#include "slope/SlopeEditing.h"

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A slope model of the test's own: every variable the editor reads or
// writes, bound into M. The names are those of the program's variables, so
// that the tests read as the page's edits do.
class SlopeEditing : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        TLayer layer;
        layer.StartDepth = 0;
        layer.EndDepth = 30;
        layer.Length = 30;
        Layers = {TLayer{}, layer};
        LayerCount = 1;
    }
    void TearDown() override {
        FreeSlopeLines(SlopeLines);
        SetGlobalsToLoadValues();
    }

    TSlopeLineObjArray SlopeLines;
    int SlopeLineCount = 0;
    int CurrentSlopeLine = -1;
    int SelectedSlopeLine = 0;
    bool SlopeLineInProgress = false;
    bool DefiningGroundSurface = false;
    bool GroundSurfaceDefined = false;
    bool SlopeIsCut = true;
    bool SlopeIsFill = false;
    bool FillSlopeOnLeft = false;
    std::vector<TFill> Fills;
    int FillCount = 0;
    double SlopeGridSpacing = 1;
    std::vector<TLayer> Layers;
    int LayerCount = 0;
    tD2PolyLine PhreaticPoints;
    int PhreaticPointCount = 0;
    std::unique_ptr<TSpline> PhreaticSpline;
    bool DefiningPhreaticSurface = false;
    TSlopeSurfaceLoadList SlopeSurfaceLoads;
    int SurfaceLoadCount = 0;
    bool AddingSurfaceLoad = false;
    bool DraggingSurfaceLoad = false;
    bool SurfaceLoadRowSelected = false;
    tD2Point SurfaceLoadStart, SurfaceLoadEnd;
    double SurfaceLoadQStart = 0, SurfaceLoadQEnd = 0, SurfaceLoadAngle = 0;
    TSlopeLoadOrientation SurfaceLoadOrientation = TSlopeLoadOrientation::sloVerticalD;
    bool FailureSurfaceDefined = false;
    std::unique_ptr<TFailureSurface> FailureSurface;
    tFSMatrix FailureSurfaces;
    int FailureSurfaceCount = 0;
    bool SlopeSeismicIncluded = false;
    bool SlopePointHit = false, PhreaticPointHit = false, HitPointIsFirstOfFill = false;
    bool HitPointIsLastOfFill = false, MovingSlopePoint = false, SlopePanning = false;
    int HitPointIndex = 0, HitLineIndex = 0, HitPhreaticIndex = 0;

    TSlopeEditModel M{SlopeLines, SlopeLineCount, CurrentSlopeLine, SelectedSlopeLine, SlopeLineInProgress,
                      DefiningGroundSurface, GroundSurfaceDefined, SlopeIsCut, SlopeIsFill, FillSlopeOnLeft, Fills,
                      FillCount, SlopeGridSpacing, Layers, LayerCount, PhreaticPoints, PhreaticPointCount,
                      PhreaticSpline, DefiningPhreaticSurface, SlopeSurfaceLoads, SurfaceLoadCount,
                      AddingSurfaceLoad, DraggingSurfaceLoad, SurfaceLoadRowSelected, SurfaceLoadStart,
                      SurfaceLoadEnd, SurfaceLoadQStart, SurfaceLoadQEnd, SurfaceLoadAngle, SurfaceLoadOrientation,
                      FailureSurfaceDefined, FailureSurface, FailureSurfaces, FailureSurfaceCount,
                      SlopeSeismicIncluded, SlopePointHit, PhreaticPointHit, HitPointIsFirstOfFill,
                      HitPointIsLastOfFill, MovingSlopePoint, SlopePanning, HitPointIndex, HitLineIndex,
                      HitPhreaticIndex};

// The message of the error an edit raises ("" when it raises none).
    template <class F>
    static std::string Refusal(F edit) {
        try {
            edit();
        } catch (const EProgramError& e) {
            return e.what();
        }
        return {};
    }

    const TSlopeLineObj& Line(int k) const { return *SlopeLines[std::size_t(k)]; }

    // A cut of 2:1, 10 high: (-10, -10) (0, -10) (20, 0) (40, 0).
    void CutGround() {
        StartCutGroundLine(M, {-10, -10});
        for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}}) AddCutGroundPoint(M, p);
        CloseCutGroundLine(M);
    }

    // Fill mode: the existing ground (-20, -10) (0, -10) (20, -5) (40, -5), closed.
    void FillGround() {
        SlopeIsCut = false;
        SlopeIsFill = true;
        StartFillLine(M, {-20, -10});
        for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, -5}, tD2Point{40, -5}}) AddFillLinePoint(M, p);
        EXPECT_FALSE(CloseFillLine(M));
        AddFillOfClosedLine(M);
    }
};

}  // namespace

TEST_F(SlopeEditing, SnappingAndTheGroundUnderAPoint) {
    const tD2Point p = SnapToSlopeGrid(M, {2.4, -3.6});
    EXPECT_DOUBLE_EQ(p.X, 2);
    EXPECT_DOUBLE_EQ(p.Y, -4);
    SlopeGridSpacing = 0;  // no grid: points stay where they are
    EXPECT_DOUBLE_EQ(SnapToSlopeGrid(M, {2.4, -3.6}).X, 2.4);
    SlopeGridSpacing = 1;
    EXPECT_EQ(Refusal([&] { GroundPointUnder(M, 5, 0); }), GroundBeforeLoadMessage);
    CutGround();
    // On the face at X = 10 the ground is at -5; the point stands 0.1 spacings above it.
    EXPECT_NEAR(GroundPointUnder(M, 10, 7).Y, -4.9, 1e-12);
    // Within 0.707 spacings of a vertex it is the vertex.
    const tD2Point v = GroundPointUnder(M, 19.6, 7);
    EXPECT_DOUBLE_EQ(v.X, 20);
    EXPECT_DOUBLE_EQ(v.Y, 0);
}

TEST_F(SlopeEditing, CutGroundSurface) {
    StartCutGroundLine(M, {-10, -10});
    EXPECT_EQ(SlopeLineCount, 1);
    EXPECT_TRUE(SlopeLineInProgress);
    // A single point is not a line.
    EXPECT_EQ(Refusal([&] { CloseCutGroundLine(M); }), OnePointLineMessage);
    const tD2Point snapped = AddCutGroundPoint(M, {0.3, -9.8});
    EXPECT_DOUBLE_EQ(snapped.X, 0);
    EXPECT_DOUBLE_EQ(snapped.Y, -10);
    AddCutGroundPoint(M, {20, 0});
    // Refusals leave the line as it was.
    EXPECT_EQ(Refusal([&] { AddCutGroundPoint(M, {30, 1}); }), PointAboveSoilMessage);
    EXPECT_EQ(Refusal([&] { AddCutGroundPoint(M, {15, 0}); }), CutReversalMessage);
    EXPECT_EQ(Line(0).SLPointsCounter(), 3);
    AddCutGroundPoint(M, {20, 0});  // the same X again is no reversal
    AddCutGroundPoint(M, {40, 0});
    CloseCutGroundLine(M);
    EXPECT_FALSE(SlopeLineInProgress);
    EXPECT_TRUE(Line(0).bLeft);  // the ground rises to the right
    EXPECT_EQ(Line(0).SLPointsCounter(), 5);
}

TEST_F(SlopeEditing, ARefusedFirstPointLeavesNoLine) {
    EXPECT_EQ(Refusal([&] { StartCutGroundLine(M, {0, 2}); }), PointAboveSoilMessage);
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_TRUE(SlopeLines.empty());
    SlopeIsCut = false;
    SlopeIsFill = true;
    EXPECT_EQ(Refusal([&] { StartFillLine(M, {0, 2}); }), PointAboveSoilMessage);
    EXPECT_EQ(SlopeLineCount, 0);
}

TEST_F(SlopeEditing, FillBoundaryOnTheExistingGround) {
    FillGround();
    ASSERT_NE(SlopeLines[0], nullptr);  // the envelope
    EXPECT_EQ(FillCount, 1);
    // The first point of a fill lies on an earlier line (within one spacing):
    // (0.3, -9.6) snaps to (0, -10), on the ground.
    EXPECT_EQ(Refusal([&] { StartFillLine(M, {0, 5}); }), FirstFillPointMessage);
    EXPECT_EQ(SlopeLineCount, 1);
    const tD2Point first = StartFillLine(M, {0.3, -9.6});
    EXPECT_EQ(SlopeLineCount, 2);
    EXPECT_EQ(Line(2).FirstPointBase, 1);
    EXPECT_DOUBLE_EQ(first.Y, -10);
    AddFillLinePoint(M, {10, 0});
    EXPECT_EQ(Refusal([&] { AddFillLinePoint(M, {50, 0}); }), OutsideGroundMessage);
    EXPECT_EQ(Refusal([&] { AddFillLinePoint(M, {5, 0}); }), FillReversalMessage);
    AddFillLinePoint(M, {30, 0});
    // (30, 0) is 5 above the ground: not a place to close the fill.
    EXPECT_EQ(Refusal([&] { CloseFillLine(M); }), LastFillPointMessage);
    EXPECT_TRUE(SlopeLineInProgress);
    // (38, -4) is within 1.5 spacings of the ground at -5 and is moved onto it.
    AddFillLinePoint(M, {38, -4});
    EXPECT_TRUE(CloseFillLine(M));
    AddFillOfClosedLine(M);
    EXPECT_EQ(Line(2).LastPointBase, 1);
    EXPECT_DOUBLE_EQ(Line(2).SLPoints.back().Y, -5);
    EXPECT_EQ(FillCount, 2);
    EXPECT_EQ(Fills.size(), 3u);
    // The envelope: the fill where it stands above the ground.
    EXPECT_NEAR(Line(0).yOfx(10), 0, 1e-9);
    EXPECT_NEAR(Line(0).yOfx(-15), -10, 1e-9);
    EXPECT_NEAR(Line(0).yOfx(39), -5, 1e-9);
}

TEST_F(SlopeEditing, AFillPointUnderTheGroundIsLiftedOntoIt) {
    FillGround();
    StartFillLine(M, {0, -10});
    // The ground at X = 10 is -7.5: a point at -20 goes onto it (and 1e-7 above).
    const tD2Point p = AddFillLinePoint(M, {10, -20});
    EXPECT_NEAR(p.Y, -7.5 + 1e-7, 1e-12);
}

TEST_F(SlopeEditing, MovingAPointOfTheCutGround) {
    CutGround();
    FailureSurfaces = {TFailureSurfaceRow{1.2, 0, 10, 20}};
    FailureSurfaceCount = 1;
    HitTestSlopePoints(M, [](tD2Point p) { return p.X == 20 && p.Y == 0; });
    ASSERT_TRUE(SlopePointHit);
    EXPECT_EQ(HitLineIndex, 0);
    EXPECT_EQ(HitPointIndex, 2);
    // It stays in the soil: Y at most the top of soil 0.
    const tD2Point placed = MoveHitSlopePoint(M, {22, 3});
    EXPECT_DOUBLE_EQ(placed.X, 22);
    EXPECT_DOUBLE_EQ(placed.Y, 0);
    EXPECT_DOUBLE_EQ(Line(0).SLPoints[2].X, 22);
    // The results of the last search no longer hold.
    EXPECT_TRUE(FailureSurfaces.empty());
    EXPECT_EQ(FailureSurfaceCount, 0);
    // A miss hits nothing and names the last line searched.
    HitTestSlopePoints(M, [](tD2Point) { return false; });
    EXPECT_FALSE(SlopePointHit);
    EXPECT_EQ(HitLineIndex, 0);
}

TEST_F(SlopeEditing, MovingTheExistingGroundReseatsTheFillOnIt) {
    FillGround();
    StartFillLine(M, {0, -10});
    AddFillLinePoint(M, {10, 0});
    AddFillLinePoint(M, {30, -5});
    ASSERT_TRUE(CloseFillLine(M));
    // Move the ground's vertex (0, -10) down to (0, -12): the fill's first point follows.
    HitTestSlopePoints(M, [](tD2Point p) { return p.X == 0 && p.Y == -10; });
    ASSERT_TRUE(SlopePointHit);
    EXPECT_EQ(HitLineIndex, 1);  // line 1 is searched before the fill
    MoveHitSlopePoint(M, {0, -12});
    EXPECT_DOUBLE_EQ(Line(2).SLPoints.front().Y, -12);
    EXPECT_NEAR(Line(0).yOfx(0), -12, 1e-9);
    // The ground cannot rise above Y = 0.
    HitTestSlopePoints(M, [](tD2Point p) { return p.X == 40; });
    MoveHitSlopePoint(M, {40, 4});
    EXPECT_DOUBLE_EQ(Line(1).SLPoints.back().Y, 0);
}

TEST_F(SlopeEditing, PhreaticPoints) {
    EXPECT_EQ(Refusal([&] { AddPhreaticPoint(M, {-10, -12}); }), GroundBeforePhreaticMessage);
    EXPECT_EQ(PhreaticPointCount, 0);
    CutGround();
    EXPECT_EQ(AddPhreaticPoint(M, {-10, -12}), TPhreaticPointAdded::Added);
    EXPECT_EQ(PhreaticSpline, nullptr);  // one point is no surface yet
    // Within half a spacing of an existing X the click is ignored; 0.6 away it counts.
    EXPECT_EQ(AddPhreaticPoint(M, {-9.6, -12}), TPhreaticPointAdded::Ignored);
    EXPECT_EQ(AddPhreaticPoint(M, {40, -2}), TPhreaticPointAdded::Added);
    EXPECT_EQ(AddPhreaticPoint(M, {-9.4, -11}), TPhreaticPointAdded::Added);
    ASSERT_NE(PhreaticSpline, nullptr);
    EXPECT_EQ(PhreaticPointCount, 3);
    // The points are kept by X; move the middle one (-9.4, -11) onto the X of the first.
    EXPECT_DOUBLE_EQ(PhreaticPoints[2].X, -9.4);
    HitTestSlopePoints(M, [](tD2Point p) { return p.X == -9.4; });
    ASSERT_TRUE(PhreaticPointHit);
    EXPECT_EQ(HitPhreaticIndex, 2);
    EXPECT_FALSE(MoveHitPhreaticPoint(M, {-10, -11}));
    EXPECT_EQ(PhreaticPointCount, 2);
    EXPECT_TRUE(MoveHitPhreaticPoint(M, {30, -4}) || !PhreaticPointHit);
    DeletePhreaticSurface(M);
    EXPECT_EQ(PhreaticSpline, nullptr);
    EXPECT_EQ(PhreaticPointCount, 0);
}

TEST_F(SlopeEditing, LoadsAndClearing) {
    CutGround();
    SurfaceLoadStart = {30, 0};
    SurfaceLoadEnd = {24, 0};
    SurfaceLoadQStart = 5;
    SurfaceLoadQEnd = 5;
    AppendEnteredSurfaceLoad(M);
    SurfaceLoadCount = 1;
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    EXPECT_DOUBLE_EQ(SlopeSurfaceLoads[0]->pStart.X, 24);  // ordered by X
    EXPECT_THROW(RemoveSurfaceLoad(M, 1), EProgramError);
    AddPhreaticPoint(M, {-10, -12});
    AddPhreaticPoint(M, {40, -2});
    FailureSurfaces = {TFailureSurfaceRow{1.2, 0, 10, 20}};
    ClearSlopeModel(M);
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_TRUE(SlopeLines.empty());
    EXPECT_TRUE(SlopeSurfaceLoads.empty());
    EXPECT_EQ(SurfaceLoadCount, 0);
    EXPECT_EQ(PhreaticSpline, nullptr);
    EXPECT_EQ(PhreaticPointCount, 0);
    EXPECT_TRUE(FailureSurfaces.empty());
    EXPECT_EQ(CurrentSlopeLine, -1);
}

TEST_F(SlopeEditing, EditsChangeOnlyTheModelGiven) {
    // The program holds a ground surface of its own, a coarser grid and no soil profile.
    ::SlopeLines = {new TSlopeLineObj(0)};
    ::SlopeLines[0]->AddPoint({0, -3});
    ::SlopeLines[0]->AddPoint({10, -3});
    ::SlopeLineCount = 1;
    ::SlopeGridSpacing = 5;
    ::LayerCount = 0;
    const int programCurrentLine = ::CurrentSlopeLine;

    FillGround();
    // Snapped to the model's grid of 1 onto its ground at (0, -10), not to a grid of 5.
    const tD2Point first = StartFillLine(M, {0.3, -9.6});
    EXPECT_DOUBLE_EQ(first.X, 0);
    AddFillLinePoint(M, {10, 0});
    AddFillLinePoint(M, {38, -4});
    ASSERT_TRUE(CloseFillLine(M));
    AddFillOfClosedLine(M);
    // The envelope is built from the model's two lines: the fill where it stands above the ground.
    EXPECT_NEAR(Line(0).yOfx(10), 0, 1e-9);
    EXPECT_EQ(AddPhreaticPoint(M, {-20, -12}), TPhreaticPointAdded::Added);
    EXPECT_EQ(AddPhreaticPoint(M, {40, -6}), TPhreaticPointAdded::Added);
    ASSERT_NE(PhreaticSpline, nullptr);
    SurfaceLoadStart = {10, 0};
    SurfaceLoadEnd = {20, 0};
    AppendEnteredSurfaceLoad(M);
    HitTestSlopePoints(M, [](tD2Point p) { return p.X == 10 && p.Y == 0; });
    ASSERT_TRUE(SlopePointHit);
    MoveHitSlopePoint(M, {10, 1});

    // The program's model is as it was.
    ASSERT_EQ(::SlopeLines.size(), 1u);
    EXPECT_EQ(::SlopeLines[0]->SLPointsCounter(), 2);
    EXPECT_EQ(::SlopeLineCount, 1);
    EXPECT_EQ(::CurrentSlopeLine, programCurrentLine);
    EXPECT_FALSE(::SlopeLineInProgress);
    EXPECT_FALSE(::GroundSurfaceDefined);
    EXPECT_EQ(::FillCount, 0);
    EXPECT_EQ(::PhreaticPointCount, 0);
    EXPECT_EQ(::PhreaticSpline, nullptr);
    EXPECT_TRUE(::SlopeSurfaceLoads.empty());
    EXPECT_FALSE(::SlopePointHit);

    // Clearing the model frees its lines only.
    ClearSlopeModel(M);
    EXPECT_TRUE(SlopeLines.empty());
    ASSERT_EQ(::SlopeLines.size(), 1u);
    EXPECT_NE(::SlopeLines[0], nullptr);
}
