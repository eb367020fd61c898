// The editor's rules on the program's slope model: digitising in cut and fill
// mode with every refusal, moving points, the phreatic points, loads and
// clearing.
#include "slope/SlopeEditing.h"

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
        SlopeGridSpacing = 1;
    }
    void TearDown() override { SetGlobalsToLoadValues(); }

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

    static const TSlopeLineObj& Line(int k) { return *SlopeLines[std::size_t(k)]; }

    // A cut of 2:1, 10 high: (-10, -10) (0, -10) (20, 0) (40, 0).
    static void CutGround() {
        StartCutGroundLine({-10, -10});
        for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}}) AddCutGroundPoint(p);
        CloseCutGroundLine();
    }

    // Fill mode: the existing ground (-20, -10) (0, -10) (20, -5) (40, -5), closed.
    static void FillGround() {
        SlopeIsCut = false;
        SlopeIsFill = true;
        StartFillLine({-20, -10});
        for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, -5}, tD2Point{40, -5}}) AddFillLinePoint(p);
        EXPECT_FALSE(CloseFillLine());
        AddFillOfClosedLine();
    }
};

}  // namespace

TEST_F(SlopeEditing, SnappingAndTheGroundUnderAPoint) {
    const tD2Point p = SnapToSlopeGrid({2.4, -3.6});
    EXPECT_DOUBLE_EQ(p.X, 2);
    EXPECT_DOUBLE_EQ(p.Y, -4);
    SlopeGridSpacing = 0;  // no grid: points stay where they are
    EXPECT_DOUBLE_EQ(SnapToSlopeGrid({2.4, -3.6}).X, 2.4);
    SlopeGridSpacing = 1;
    EXPECT_EQ(Refusal([] { GroundPointUnder(5, 0); }), GroundBeforeLoadMessage);
    CutGround();
    // On the face at X = 10 the ground is at -5; the point stands 0.1 spacings above it.
    EXPECT_NEAR(GroundPointUnder(10, 7).Y, -4.9, 1e-12);
    // Within 0.707 spacings of a vertex it is the vertex.
    const tD2Point v = GroundPointUnder(19.6, 7);
    EXPECT_DOUBLE_EQ(v.X, 20);
    EXPECT_DOUBLE_EQ(v.Y, 0);
}

TEST_F(SlopeEditing, CutGroundSurface) {
    StartCutGroundLine({-10, -10});
    EXPECT_EQ(SlopeLineCount, 1);
    EXPECT_TRUE(SlopeLineInProgress);
    // A single point is not a line.
    EXPECT_EQ(Refusal([] { CloseCutGroundLine(); }), OnePointLineMessage);
    const tD2Point snapped = AddCutGroundPoint({0.3, -9.8});
    EXPECT_DOUBLE_EQ(snapped.X, 0);
    EXPECT_DOUBLE_EQ(snapped.Y, -10);
    AddCutGroundPoint({20, 0});
    // Refusals leave the line as it was.
    EXPECT_EQ(Refusal([] { AddCutGroundPoint({30, 1}); }), PointAboveSoilMessage);
    EXPECT_EQ(Refusal([] { AddCutGroundPoint({15, 0}); }), CutReversalMessage);
    EXPECT_EQ(Line(0).SLPointsCounter(), 3);
    AddCutGroundPoint({20, 0});  // the same X again is no reversal
    AddCutGroundPoint({40, 0});
    CloseCutGroundLine();
    EXPECT_FALSE(SlopeLineInProgress);
    EXPECT_TRUE(Line(0).bLeft);  // the ground rises to the right
    EXPECT_EQ(Line(0).SLPointsCounter(), 5);
}

TEST_F(SlopeEditing, ARefusedFirstPointLeavesNoLine) {
    EXPECT_EQ(Refusal([] { StartCutGroundLine({0, 2}); }), PointAboveSoilMessage);
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_TRUE(SlopeLines.empty());
    SlopeIsCut = false;
    SlopeIsFill = true;
    EXPECT_EQ(Refusal([] { StartFillLine({0, 2}); }), PointAboveSoilMessage);
    EXPECT_EQ(SlopeLineCount, 0);
}

TEST_F(SlopeEditing, FillBoundaryOnTheExistingGround) {
    FillGround();
    ASSERT_NE(SlopeLines[0], nullptr);  // the envelope
    EXPECT_EQ(FillCount, 1);
    // The first point of a fill lies on an earlier line (within one spacing):
    // (0.3, -9.6) snaps to (0, -10), on the ground.
    EXPECT_EQ(Refusal([] { StartFillLine({0, 5}); }), FirstFillPointMessage);
    EXPECT_EQ(SlopeLineCount, 1);
    const tD2Point first = StartFillLine({0.3, -9.6});
    EXPECT_EQ(SlopeLineCount, 2);
    EXPECT_EQ(Line(2).FirstPointBase, 1);
    EXPECT_DOUBLE_EQ(first.Y, -10);
    AddFillLinePoint({10, 0});
    EXPECT_EQ(Refusal([] { AddFillLinePoint({50, 0}); }), OutsideGroundMessage);
    EXPECT_EQ(Refusal([] { AddFillLinePoint({5, 0}); }), FillReversalMessage);
    AddFillLinePoint({30, 0});
    // (30, 0) is 5 above the ground: not a place to close the fill.
    EXPECT_EQ(Refusal([] { CloseFillLine(); }), LastFillPointMessage);
    EXPECT_TRUE(SlopeLineInProgress);
    // (38, -4) is within 1.5 spacings of the ground at -5 and is moved onto it.
    AddFillLinePoint({38, -4});
    EXPECT_TRUE(CloseFillLine());
    AddFillOfClosedLine();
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
    StartFillLine({0, -10});
    // The ground at X = 10 is -7.5: a point at -20 goes onto it (and 1e-7 above).
    const tD2Point p = AddFillLinePoint({10, -20});
    EXPECT_NEAR(p.Y, -7.5 + 1e-7, 1e-12);
}

TEST_F(SlopeEditing, MovingAPointOfTheCutGround) {
    CutGround();
    FailureSurfaces = {DArray{1.2, 0, 10, 20}};
    FailureSurfaceCount = 1;
    HitTestSlopePoints([](tD2Point p) { return p.X == 20 && p.Y == 0; });
    ASSERT_TRUE(SlopePointHit);
    EXPECT_EQ(HitLineIndex, 0);
    EXPECT_EQ(HitPointIndex, 2);
    // It stays in the soil: Y at most the top of soil 0.
    const tD2Point placed = MoveHitSlopePoint({22, 3});
    EXPECT_DOUBLE_EQ(placed.X, 22);
    EXPECT_DOUBLE_EQ(placed.Y, 0);
    EXPECT_DOUBLE_EQ(Line(0).SLPoints[2].X, 22);
    // The results of the last search no longer hold.
    EXPECT_TRUE(FailureSurfaces.empty());
    EXPECT_EQ(FailureSurfaceCount, 0);
    // A miss hits nothing and names the last line searched.
    HitTestSlopePoints([](tD2Point) { return false; });
    EXPECT_FALSE(SlopePointHit);
    EXPECT_EQ(HitLineIndex, 0);
}

TEST_F(SlopeEditing, MovingTheExistingGroundReseatsTheFillOnIt) {
    FillGround();
    StartFillLine({0, -10});
    AddFillLinePoint({10, 0});
    AddFillLinePoint({30, -5});
    ASSERT_TRUE(CloseFillLine());
    // Move the ground's vertex (0, -10) down to (0, -12): the fill's first point follows.
    HitTestSlopePoints([](tD2Point p) { return p.X == 0 && p.Y == -10; });
    ASSERT_TRUE(SlopePointHit);
    EXPECT_EQ(HitLineIndex, 1);  // line 1 is searched before the fill
    MoveHitSlopePoint({0, -12});
    EXPECT_DOUBLE_EQ(Line(2).SLPoints.front().Y, -12);
    EXPECT_NEAR(Line(0).yOfx(0), -12, 1e-9);
    // The ground cannot rise above Y = 0.
    HitTestSlopePoints([](tD2Point p) { return p.X == 40; });
    MoveHitSlopePoint({40, 4});
    EXPECT_DOUBLE_EQ(Line(1).SLPoints.back().Y, 0);
}

TEST_F(SlopeEditing, PhreaticPoints) {
    EXPECT_EQ(Refusal([] { AddPhreaticPoint({-10, -12}); }), GroundBeforePhreaticMessage);
    EXPECT_EQ(PhreaticPointCount, 0);
    CutGround();
    EXPECT_EQ(AddPhreaticPoint({-10, -12}), TPhreaticPointAdded::Added);
    EXPECT_EQ(PhreaticSpline, nullptr);  // one point is no surface yet
    // Within half a spacing of an existing X the click is ignored; 0.6 away it counts.
    EXPECT_EQ(AddPhreaticPoint({-9.6, -12}), TPhreaticPointAdded::Ignored);
    EXPECT_EQ(AddPhreaticPoint({40, -2}), TPhreaticPointAdded::Added);
    EXPECT_EQ(AddPhreaticPoint({-9.4, -11}), TPhreaticPointAdded::Added);
    ASSERT_NE(PhreaticSpline, nullptr);
    EXPECT_EQ(PhreaticPointCount, 3);
    // The points are kept by X; move the middle one (-9.4, -11) onto the X of the first.
    EXPECT_DOUBLE_EQ(PhreaticPoints[2].X, -9.4);
    HitTestSlopePoints([](tD2Point p) { return p.X == -9.4; });
    ASSERT_TRUE(PhreaticPointHit);
    EXPECT_EQ(HitPhreaticIndex, 2);
    EXPECT_FALSE(MoveHitPhreaticPoint({-10, -11}));
    EXPECT_EQ(PhreaticPointCount, 2);
    EXPECT_TRUE(MoveHitPhreaticPoint({30, -4}) || !PhreaticPointHit);
    DeletePhreaticSurface();
    EXPECT_EQ(PhreaticSpline, nullptr);
    EXPECT_EQ(PhreaticPointCount, 0);
}

TEST_F(SlopeEditing, LoadsAndClearing) {
    CutGround();
    SurfaceLoadStart = {30, 0};
    SurfaceLoadEnd = {24, 0};
    SurfaceLoadQStart = 5;
    SurfaceLoadQEnd = 5;
    AppendEnteredSurfaceLoad();
    SurfaceLoadCount = 1;
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    EXPECT_DOUBLE_EQ(SlopeSurfaceLoads[0]->pStart.X, 24);  // ordered by X
    EXPECT_THROW(RemoveSurfaceLoad(1), EProgramError);
    AddPhreaticPoint({-10, -12});
    AddPhreaticPoint({40, -2});
    FailureSurfaces = {DArray{1.2, 0, 10, 20}};
    ClearSlopeModel();
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_TRUE(SlopeLines.empty());
    EXPECT_TRUE(SlopeSurfaceLoads.empty());
    EXPECT_EQ(SurfaceLoadCount, 0);
    EXPECT_EQ(PhreaticSpline, nullptr);
    EXPECT_EQ(PhreaticPointCount, 0);
    EXPECT_TRUE(FailureSurfaces.empty());
    EXPECT_EQ(CurrentSlopeLine, -1);
}
