// The tables, inputs and tool buttons of the Slope Stability page: cells
// typed key by key, points inserted and deleted with the right button and the
// insertion dialog, fills given their material and weights, loads given
// their intensities and orientation, the seismic inputs, the circle steps,
// the label fonts, help and the sub-pages' headings in both unit systems.
#include "tests/slope/ui/SlopePageFixture.h"
#include "slope/ui/SlopeGraphPicture.h"

#include "platform/Help.h"
#include "platform/RadioGroup.h"
#include "slope/SlopeInputs.h"
#include "slope/ui/InsertSlopePointU.h"
#include "slope/ui/LoadOrientationU.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdlib>

using namespace slope_test;

namespace {

class SlopeTablesTest : public SlopePageTest {
protected:
    void RightClickRow(TStringGrid& g, int r) {
        const QPoint p = g.CellRect(1, r).center();
        Press(g.viewport(), p, Qt::RightButton);
        Release(g.viewport(), p, Qt::RightButton);
    }
    // Answers the next orientation chooser with its item `item`, as a click on it.
    void AnswerOrientationPopup(int item) {
        script->Then(platform::AnswerWindow("FRMLoadOrientation", [item](QDialog& d) {
            auto& chooser = static_cast<TFRMLoadOrientation&>(d);
            QListWidget& list = *chooser.LBOrientations;
            ASSERT_EQ(list.count(), 6);
            user_driver::ClickAt(list.viewport(), list.visualItemRect(list.item(item)).center());
        }));
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// The point table
// ---------------------------------------------------------------------------

TEST_F(SlopeTablesTest, TypingACoordinateMovesThePoint) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    TStringGrid& g = *w.sGRDSlopeCoordinates;
    TypeCell(g, 1, 3, "22");  // point 2, (20, 0)
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[2].X, 22);
    LeaveCell(g);
    // A minus sign typed first is waited for.
    TypeCell(g, 2, 3, "-");
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[2].Y, 0);
    TypeText(&g, "3");
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[2].Y, -3);
    LeaveCell(g);
    // Not a number: refused when the cell is left, and the cell shows the point again.
    TypeCell(g, 1, 2, "1x");
    script->Then(platform::AnswerMessage(TModalResult::OK));
    LeaveCell(g);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[1].X, 1);  // "1" was read before the "x"
    EXPECT_EQ(g.Cells(1, 2), QStringLiteral("1.00"));
    // The number column keeps its numbers.
    TypeCell(g, 0, 4, "9");
    EXPECT_EQ(g.Cells(0, 4), QStringLiteral("4"));
}

TEST_F(SlopeTablesTest, MirrorImageGivesTheSameCirclesAndShowsTheCriticalOne) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    // The circle shown is the first listed one that reaches the minimum
    // depth (0.5 ft) below the nearest point of the ground, found here by
    // sampling the ground every 0.001 ft (a distance too long by at most
    // 1e-8 ft). Some circles reach it exactly (a grid centre 31.5 ft above
    // the toe floor, its radius one step of 0.5 ft past the touching
    // circle): they count, in the section and in its mirror image.
    const double floorY = -10.0;
    auto expectedShown = [&](double minDepth) {
        const TSlopeLineObj& ground = *SlopeLines[0];
        double floorX0 = 1e300, floorX1 = -1e300;
        for (const tD2Point& p : ground.SLPoints)
            if (p.Y == floorY) {
                floorX0 = std::min(floorX0, p.X);
                floorX1 = std::max(floorX1, p.X);
            }
        for (int i = 0; i + 1 < FailureSurfaceCount; ++i) {
            const TFailureSurfaceRow& row = FailureSurfaces[std::size_t(i)];
            // Exact where the foot on the toe floor lies on it.
            double nearest = row[1] >= floorX0 && row[1] <= floorX1 ? row[2] - floorY : 1e300;
            for (double x = -40; x <= 40; x += 0.001)
                nearest = std::min(nearest, std::hypot(x - row[1], ground.yOfx(x) - row[2]));
            const double depth = row[3] - nearest;
            if (depth >= minDepth - 1e-7) return i;
            if (depth >= minDepth - 1e-5) return -2;  // too near the limit to tell
        }
        return FailureSurfaceCount - 1;
    };
    const int shown = expectedShown(0.5);
    ASSERT_GE(shown, 0);
    EXPECT_EQ(SelectedFailureSurface, shown);
    // The lowest circles are slivers of the sand face (a cohesionless face
    // is least safe at no depth); the minimum depth picks the circle shown.
    const int shownShallow = expectedShown(0.1);
    ASSERT_GE(shownShallow, 0);
    TypeEdit(w.EDTMinSlopeDepth, QStringLiteral("0.1"));
    TypeKey(w.EDTMinSlopeDepth, Qt::Key_Return);
    EXPECT_EQ(SelectedFailureSurface, shownShallow);
    TypeEdit(w.EDTMinSlopeDepth, QStringLiteral("0"));
    TypeKey(w.EDTMinSlopeDepth, Qt::Key_Return);
    EXPECT_EQ(SelectedFailureSurface, 0);
    TypeEdit(w.EDTMinSlopeDepth, QStringLiteral("0.5"));
    TypeKey(w.EDTMinSlopeDepth, Qt::Key_Return);
    EXPECT_EQ(SelectedFailureSurface, shown);
    const tFSMatrix rising = FailureSurfaces;
    const int listed = FailureSurfaceCount;
    const QString caption = w.LblFailureCircleXYR->text();
    // The same slope falling to the right, typed into the point table:
    // (20, -10) (0, -10) (-20, 0) (-40, 0).
    TStringGrid& g = *w.sGRDSlopeCoordinates;
    const char* xs[] = {"20", "0", "-20", "-40"};
    for (int r = 1; r <= 4; ++r) {
        TypeCell(g, 1, r, QString::fromLatin1(xs[r - 1]));
        LeaveCell(g);
    }
    RunSearch();
    ASSERT_EQ(FailureSurfaceCount, listed);
    ASSERT_EQ(FailureSurfaces.size(), rising.size());
    for (std::size_t i = 0; i < rising.size(); ++i) {
        EXPECT_NEAR(FailureSurfaces[i][0], rising[i][0], 1e-9 * rising[i][0]) << i;
        EXPECT_NEAR(FailureSurfaces[i][1], -rising[i][1], 1e-9) << i;
        EXPECT_NEAR(FailureSurfaces[i][2], rising[i][2], 1e-9) << i;
        EXPECT_NEAR(FailureSurfaces[i][3], rising[i][3], 1e-9) << i;
    }
    EXPECT_EQ(SelectedFailureSurface, shown);
    TypeEdit(w.EDTMinSlopeDepth, QStringLiteral("0.1"));
    TypeKey(w.EDTMinSlopeDepth, Qt::Key_Return);
    EXPECT_EQ(SelectedFailureSurface, shownShallow);
    TypeEdit(w.EDTMinSlopeDepth, QStringLiteral("0.5"));
    TypeKey(w.EDTMinSlopeDepth, Qt::Key_Return);
    EXPECT_EQ(SelectedFailureSurface, shown);
    // The caption shows the mirrored centre and the same factor of safety.
    EXPECT_EQ(w.LblFailureCircleXYR->text().section(QStringLiteral("FS="), 1),
              caption.section(QStringLiteral("FS="), 1));
}

TEST_F(SlopeTablesTest, ACriticalCircleOnTheEdgeOfTheRadiiSearchedIsNamedBesideTheList) {
    TFRMMain& w = EnterSlopePage();
    const QLabel& notice = *w.SGRDFailureSurfaces->Notice();
    // The cut of the sand: its lowest circles are slivers of the face, well
    // inside what was searched.
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    EXPECT_TRUE(notice.isHidden());
    EXPECT_TRUE(notice.text().isEmpty());
    // A cut 4 ft high in the clay (10 to 20 ft deep): a uniform clay on a
    // 2:1 face fails deepest, so the lowest circle reaches the deepest
    // level the search tries, one face height below the toe (-20 ft).
    w.BBTNClearSlopeGraph->click();
    for (tD2Point p : {tD2Point{-30, -16}, tD2Point{0, -16}, tD2Point{8, -12}, tD2Point{40, -12}}) ClickWorld(p.X, p.Y);
    ClickWorld(40, -12, Qt::RightButton);
    ASSERT_FALSE(SlopeLineInProgress);
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const TFailureSurfaceRow& lowest = FailureSurfaces[0];
    // Within the refinement's first step (a twentieth of the face, 0.45 ft).
    EXPECT_NEAR(lowest[2] - lowest[3], -20.0, 0.45);
    EXPECT_FALSE(notice.isHidden());
    EXPECT_EQ(notice.text(), QStringLiteral("The critical circle lies on the edge of the radii searched"));
    // The notice goes with the list.
    w.BBTNClearSlopeGraph->click();
    EXPECT_TRUE(notice.isHidden());
}

TEST_F(SlopeTablesTest, SavedGraphCarriesTitleCircleFactorOfSafetyAndUnits) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    // Before a search: a title and the units, no circle.
    TSlopeGraphTexts t = SlopeGraphTextsOfPage(w);
    EXPECT_TRUE(t.Title.startsWith(QStringLiteral("SLOPE STABILITY - ")));
    EXPECT_TRUE(t.Circle.isEmpty());
    EXPECT_EQ(t.Units, QStringLiteral("X AND Y IN ft."));
    RunSearch();
    ASSERT_GE(SelectedFailureSurface, 0);
    const TFailureSurfaceRow& shown = FailureSurfaces[std::size_t(SelectedFailureSurface)];
    t = SlopeGraphTextsOfPage(w);
    EXPECT_TRUE(t.Circle.endsWith(QStringLiteral("FACTOR OF SAFETY = ") +
                                  QString::fromStdString(FloatToTextFixed(shown[0], 10, 2))))
        << t.Circle.toStdString();
    EXPECT_TRUE(t.Circle.contains(QStringLiteral("R = ") + QString::fromStdString(FloatToTextFixed(shown[3], 10, 2))));
    // The picture holds the drawing whole and every line whole: wider than
    // the longest line, taller than the drawing and three lines.
    const QImage drawing = w.MISlopeStability->Picture();
    const QImage picture = SlopeGraphOfPage(w);
    EXPECT_GE(picture.width(), drawing.width());
    EXPECT_GT(picture.height(), drawing.height() + 3 * QFontMetrics(w.font()).height());
    // A very long title still fits.
    TSlopeGraphTexts wide = t;
    wide.Title = QString(400, QChar('W'));
    const QImage widePicture = SlopeGraphPicture(drawing, wide);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(14);
    f.setBold(true);
    EXPECT_GE(widePicture.width(), QFontMetrics(f, &widePicture).horizontalAdvance(wide.Title));
}

TEST_F(SlopeTablesTest, RightClickInsertsBeforeARowOrDeletesIt) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    TStringGrid& g = *w.sGRDSlopeCoordinates;
    // Insert before the first point: one unit to its left, at its height.
    RightClickRow(g, 1);
    ExpectPoints(*SlopeLines[0], {{-21, -10}, {-20, -10}, {0, -10}, {20, 0}, {40, 0}});
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_TRUE(g.Cells(1, 1).isEmpty());  // left for the user's entry
    EXPECT_EQ(g.Cells(1, 2), QStringLiteral("-20.00"));
    // Insert before (0, -10): the middle of it and (-20, -10).
    RightClickRow(g, 3);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[2].X, -10);
    // Delete mode: asked first; No keeps the point, Yes deletes it.
    Choose(*w.RGInsertDeleteSlopePoints, 1);
    script->Then(platform::AnswerMessage(TModalResult::No, QStringLiteral("DELETE THE SELECTED POINT")));
    RightClickRow(g, 1);
    EXPECT_EQ(SlopeLines[0]->SLPointsCounter(), 6);
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("DELETE THE SELECTED POINT")));
    RightClickRow(g, 1);
    ExpectPoints(*SlopeLines[0], {{-20, -10}, {-10, -10}, {0, -10}, {20, 0}, {40, 0}});
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.RowTexts(1), (QStringList{"1", "-20.00", "-10.00"}));
}

TEST_F(SlopeTablesTest, FillModeTablesActOnTheLineShownAndRebuildTheGround) {
    TFRMMain& w = EnterSlopePage();
    ChooseFillMode();
    for (tD2Point p : {tD2Point{-20, -10}, tD2Point{0, -10}, tD2Point{20, -10}, tD2Point{60, -10}})
        ClickWorld(p.X, p.Y);
    ClickWorld(60, -10, Qt::RightButton);
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("ADD ANOTHER SLOPE DEFINING SURFACE")));
    for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}, tD2Point{50, -10}}) ClickWorld(p.X, p.Y);
    ClickWorld(50, -10, Qt::RightButton);
    ASSERT_EQ(SlopeLineCount, 2);
    ASSERT_EQ(w.CBCurrentSlope->count(), 2);
    TStringGrid& g = *w.sGRDSlopeCoordinates;
    QComboBox& lines = *w.CBCurrentSlope;

    // "GROUND SURFACE" shows the existing ground; a typed Y moves its point
    // and the ground envelope follows.
    lines.setFocus();
    user_driver::SendKey(&lines, Qt::Key_Up);
    ASSERT_EQ(lines.currentIndex(), 0);
    EXPECT_EQ(SelectedSlopeLine, 1);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.RowTexts(4), (QStringList{"4", "60.00", "-10.00"}));
    TypeCell(g, 2, 4, "-12");
    LeaveCell(g);
    EXPECT_DOUBLE_EQ(SlopeLines[1]->SLPoints[3].Y, -12);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->yOfx(60), -12);
    EXPECT_DOUBLE_EQ(SlopeLines[2]->SLPoints[3].Y, -10);  // the fill is not touched

    // "FILL # 1" shows the boundary: typing, inserting and deleting act on it.
    lines.setFocus();
    user_driver::SendKey(&lines, Qt::Key_Down);
    ASSERT_EQ(lines.currentIndex(), 1);
    EXPECT_EQ(SelectedSlopeLine, 2);
    EXPECT_EQ(g.RowTexts(2), (QStringList{"2", "20.00", "0.00"}));
    TypeCell(g, 2, 2, "2");
    LeaveCell(g);
    EXPECT_DOUBLE_EQ(SlopeLines[2]->SLPoints[1].Y, 2);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->yOfx(20), 2);
    RightClickRow(g, 2);  // before (20, 2): the middle of it and (0, -10)
    ExpectPoints(*SlopeLines[2], {{0, -10}, {10, -4}, {20, 2}, {40, 0}, {50, -10}});
    EXPECT_EQ(SlopeLines[1]->SLPointsCounter(), 4);
    Choose(*w.RGInsertDeleteSlopePoints, 1);
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("DELETE THE SELECTED POINT")));
    RightClickRow(g, 3);  // (20, 2)
    ExpectPoints(*SlopeLines[2], {{0, -10}, {10, -4}, {40, 0}, {50, -10}});
    EXPECT_NEAR(SlopeLines[0]->yOfx(20), -4 + 10 * 4.0 / 30.0, 1e-9);

    // Clearing forgets the line shown; so does the switch to cut.
    w.BBTNClearSlopeGraph->click();
    EXPECT_EQ(SelectedSlopeLine, 0);
    EXPECT_EQ(lines.count(), 0);
    EXPECT_EQ(g.RowCount(), 2);
    ClickWorld(-20, -10);
    ClickWorld(60, -10);
    ClickWorld(60, -10, Qt::RightButton);
    EXPECT_EQ(SelectedSlopeLine, 1);
    Choose(*w.RGCutOrFill, 0);
    EXPECT_TRUE(SlopeIsCut);
    EXPECT_EQ(SelectedSlopeLine, 0);
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_EQ(lines.count(), 0);
}

TEST_F(SlopeTablesTest, InsertSlopePointDialog) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    TStringGrid& g = *w.sGRDSlopeCoordinates;
    // Row 3, (20, 0), is current: "Insert Before Selected Point" is offered, OK inserts before it.
    user_driver::ClickCell(g, 1, 3);
    script->Then(platform::AnswerWindow("FRMInsertSlopePoint", [](QDialog& d) {
        auto& dialog = static_cast<TFRMInsertSlopePoint&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Slope Point"));
        EXPECT_EQ(dialog.RGInsertBeforeAfter->ItemIndex(), 0);
        dialog.BBTNOK->click();
    }));
    w.BBTNInsertSlopePoint->click();
    ExpectPoints(*SlopeLines[0], {{-20, -10}, {0, -10}, {10, -5}, {20, 0}, {40, 0}});
    EXPECT_EQ(g.RowTexts(3), (QStringList{"3", "10.00", "-5.00"}));
    // After the last point: one unit to its right.
    user_driver::ClickCell(g, 1, 5);
    script->Then(platform::AnswerWindow("FRMInsertSlopePoint", [](QDialog& d) {
        auto& dialog = static_cast<TFRMInsertSlopePoint&>(d);
        dialog.RGInsertBeforeAfter->Button(1)->click();
        dialog.BBTNOK->click();
    }));
    w.BBTNInsertSlopePoint->click();
    EXPECT_EQ(SlopeLines[0]->SLPointsCounter(), 6);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[5].X, 41);
    // Cancel changes nothing.
    script->Then(platform::AnswerWindow("FRMInsertSlopePoint", TModalResult::Cancel));
    w.BBTNInsertSlopePoint->click();
    EXPECT_EQ(SlopeLines[0]->SLPointsCounter(), 6);
}

// ---------------------------------------------------------------------------
// The phreatic table
// ---------------------------------------------------------------------------

TEST_F(SlopeTablesTest, TypingAPhreaticCoordinateRebuildsTheSurface) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    w.BBTNAddPhreaticSurface->click();
    ClickWorld(-20, -12);
    ClickWorld(40, -4);
    ClickWorld(0, 0, Qt::RightButton);
    ClickSubPage(w.TSPhreaticSurface);
    TStringGrid& g = *w.SGRSlopePhreaticCoordinates;
    EXPECT_EQ(g.RowTexts(0), (QStringList{"X", "Y"}));
    EXPECT_EQ(g.RowTexts(1), (QStringList{"ft.", "ft."}));
    TypeCell(g, 1, 3, "-6");
    LeaveCell(g);
    EXPECT_DOUBLE_EQ(PhreaticPoints[2].Y, -6);
    ASSERT_NE(PhreaticSpline, nullptr);
    // The straight line through the two points ends at the typed height.
    EXPECT_NEAR(PhreaticSpline->p(PhreaticPoints[2].X).Y, -6, 1e-9);
}

// ---------------------------------------------------------------------------
// The fill table
// ---------------------------------------------------------------------------

TEST_F(SlopeTablesTest, AFillGetsItsMaterialAndWeightsAndTheSearchRuns) {
    TFRMMain& w = EnterSlopePage();
    ChooseFillMode();
    for (tD2Point p : {tD2Point{-20, -10}, tD2Point{0, -10}, tD2Point{20, -10}, tD2Point{60, -10}})
        ClickWorld(p.X, p.Y);
    ClickWorld(60, -10, Qt::RightButton);
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("ADD ANOTHER SLOPE DEFINING SURFACE")));
    for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}, tD2Point{50, -10}}) ClickWorld(p.X, p.Y);
    ClickWorld(50, -10, Qt::RightButton);
    ASSERT_EQ(SlopeLineCount, 2);
    TStringGrid& g = *w.SGFillMaterials;
    ASSERT_EQ(g.RowCount(), 3);
    // The material from the pick list, a change of the project.
    DataModified = false;
    BackToMain();
    user_driver::ClickCell(g, fill_grid::MaterialType, 2);
    ASSERT_TRUE(FRMMaterials->isVisible());
    EXPECT_FALSE(g.isEnabled());
    ClickGridCell(*FRMMaterials->SGRDMaterials, 0, 3);  // "SAND", entry 4
    FRMMaterials->BitBtn1->click();
    BackToMain();
    EXPECT_TRUE(g.isEnabled());
    EXPECT_EQ(Fills[1].SoilType.str(), "SAND");
    EXPECT_EQ(Fills[1].MaterialType, TMaterial::Sand);
    EXPECT_EQ(g.Cells(fill_grid::MaterialType, 2), QStringLiteral("SAND"));
    EXPECT_TRUE(DataModified);
    // Weights and strength typed key by key; a negative weight is refused and not stored.
    TypeCell(g, fill_grid::UnitWeight, 2, "120");
    EXPECT_DOUBLE_EQ(Fills[1].TotalUnitWeight, 120);
    EXPECT_DOUBLE_EQ(Fills[1].UnitWeight, 120);
    LeaveCell(g);
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("SATURATED UNIT WEIGHT MUST BE A POSITIVE")));
    TypeCell(g, fill_grid::SaturatedUnitWeight, 2, "-5");
    EXPECT_DOUBLE_EQ(Fills[1].SaturatedUnitWeight, 0);
    // The click into the cell judges its text once more.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("SATURATED UNIT WEIGHT MUST BE A POSITIVE")));
    TypeCell(g, fill_grid::SaturatedUnitWeight, 2, "125");
    LeaveCell(g);
    TypeCell(g, fill_grid::Cohesion, 2, "100");
    LeaveCell(g);
    TypeCell(g, fill_grid::FrictionAngle, 2, "32");
    LeaveCell(g);
    EXPECT_DOUBLE_EQ(Fills[1].SaturatedUnitWeight, 125);
    EXPECT_DOUBLE_EQ(Fills[1].cohesion, 100);
    EXPECT_DOUBLE_EQ(Fills[1].FrictionAngle, 32);
    // The fill passes its check and the fill slope is searched.
    platform::SetComboIndex(*w.CBCurrentSlope, 0);
    w.CBCurrentSlopeChange();
    const QString current = w.CBCurrentSlope->currentText();
    RunSearch();
    EXPECT_GT(FailureSurfaceCount, 0);
    EXPECT_GT(FailureSurfaces[0][0], 0.0);
    // The point table still shows the line "Current Slope" names (the
    // existing ground, 4 points), not the ground envelope, and a key
    // changes that line.
    EXPECT_EQ(w.CBCurrentSlope->currentText(), current);
    TStringGrid& points = *w.sGRDSlopeCoordinates;
    const TSlopeLineObj& existing = *SlopeLines[1];
    ASSERT_EQ(existing.SLPointsCounter(), 4);
    EXPECT_EQ(points.RowCount(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(points.Cells(1, i + 1), QString::fromStdString(FloatToTextFixed(existing.SLPoints[i].X, 10, 2)));
        EXPECT_EQ(points.Cells(2, i + 1), QString::fromStdString(FloatToTextFixed(existing.SLPoints[i].Y, 10, 2)));
    }
    const TSlopeLineObj fillBefore = *SlopeLines[2];
    TypeCell(points, 2, 3, "-9");  // point 2 of the existing ground, (20, -10)
    LeaveCell(points);
    EXPECT_DOUBLE_EQ(SlopeLines[1]->SLPoints[2].Y, -9);
    EXPECT_EQ(SlopeLines[2]->SLPoints, fillBefore.SLPoints);
}

// ---------------------------------------------------------------------------
// The load table
// ---------------------------------------------------------------------------

TEST_F(SlopeTablesTest, LoadIntensitiesOrientationAndDeletion) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    DragLoad(6, 14);  // on the 2:1 face
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    TSlopeSurfaceLoad& L = *SlopeSurfaceLoads[0];
    ClickSubPage(w.TSSurfaceLoads);
    TStringGrid& g = *w.SGRSurfaceLoads;
    EXPECT_EQ(g.RowTexts(1), (QStringList{"#", "ft.", "ft.", "psf", "psf", "SYMBOL", "DEGREES"}));
    // q_Left sets both ends and shows under q_Right; "-" waits for its digits.
    TypeCell(g, 3, 2, "-");
    EXPECT_DOUBLE_EQ(L.qStart, 0);
    TypeCell(g, 3, 2, "500");
    EXPECT_DOUBLE_EQ(L.qStart, 500);
    EXPECT_DOUBLE_EQ(L.qEnd, 500);
    EXPECT_EQ(g.Cells(4, 2), QStringLiteral("500"));
    LeaveCell(g);
    TypeCell(g, 4, 2, "800");
    LeaveCell(g);
    EXPECT_DOUBLE_EQ(L.qEnd, 800);
    // Normal to the face rising 1 in 2: 90 - atan(1 / 0.5) = 26.57 degrees.
    AnswerOrientationPopup(4);
    user_driver::ClickCell(g, 5, 2);
    EXPECT_EQ(L.LoadOrientation, TSlopeLoadOrientation::sloNormal);
    EXPECT_EQ(g.Cells(5, 2), QStringLiteral("NORMAL"));
    EXPECT_EQ(g.Cells(6, 2), QStringLiteral("27"));
    EXPECT_NEAR(L.OrientationAngle, 26.565 * 0.017453293, 1e-4);
    AnswerOrientationPopup(2);
    user_driver::ClickCell(g, 5, 2);
    EXPECT_EQ(g.Cells(6, 2), QStringLiteral("90"));
    // A typed angle makes it an input angle.
    TypeCell(g, 6, 2, "30");
    LeaveCell(g);
    EXPECT_NEAR(L.OrientationAngle, 30 * 0.017453293, 1e-12);
    EXPECT_EQ(g.Cells(5, 2), QStringLiteral("ANGLE"));
    // A diagram is drawn for it, with its two intensities.
    EXPECT_TRUE(HasText(MI().Primitives(), QStringLiteral("500.0 psf")));
    EXPECT_TRUE(HasText(MI().Primitives(), QStringLiteral("800.0 psf")));
    // Deleting the only load.
    user_driver::ClickCell(g, 1, 2);
    w.BBTNDeleteSlopeSurfaceLoad->click();
    EXPECT_TRUE(SlopeSurfaceLoads.empty());
    EXPECT_EQ(SurfaceLoadCount, 0);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_TRUE(g.Cells(1, 2).isEmpty());
    EXPECT_FALSE(w.BBTNDeleteSlopeSurfaceLoad->isEnabled());
}

TEST_F(SlopeTablesTest, DeletingALoadNeedsItsRow) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    DragLoad(25, 35);
    SurfaceLoadRowSelected = false;
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("PLEASE SELECT THE SURFACE LOAD")));
    w.BBTNDeleteSlopeSurfaceLoad->click();
    EXPECT_EQ(SlopeSurfaceLoads.size(), 1u);
}

// ---------------------------------------------------------------------------
// Seismic inputs
// ---------------------------------------------------------------------------

TEST_F(SlopeTablesTest, SeismicInputsCheckedWhenLeftNeverWhileTyping) {
    TFRMMain& w = EnterSlopePage();
    ClickSubPage(w.TSSlopeSeismicLoads);
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("DEFINING SEISMIC LOADS"));
    // The first showing writes the start values: kh = 0.1 x 0.5, kv = 0.03 x 0.5.
    EXPECT_EQ(w.EDTPGAh->text(), QStringLiteral("0.1"));
    EXPECT_EQ(w.EDTQuasiStaticRatio->text(), QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(SeismicKh, 0.05);
    EXPECT_DOUBLE_EQ(SeismicKv, 0.015);
    // ".2" is typed key by key without a word ("." alone is no number yet),
    // and stored when the edit is left: kh = 0.2 x 0.5.
    TypeEdit(w.EDTPGAh, QStringLiteral(".2"));
    EXPECT_TRUE(script->Shown().empty());
    EXPECT_DOUBLE_EQ(PGAh, 0.1);
    TypeKey(w.EDTPGAh, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(PGAh, 0.2);
    EXPECT_DOUBLE_EQ(SeismicKh, 0.1);
    // A refused value is refused when the edit is left, with its message,
    // and not stored; kh and kv keep theirs.
    struct Case {
        QLineEdit* edit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {w.EDTPGAh, "-", PGAhMessage},
        {w.EDTPGAv, "-0.1", PGAvMessage},
        {w.EDTQuasiStaticRatio, "x", QuasiStaticRatioMessage},
        {w.EDTPGAh, "1e200", "Horizontal Peak Ground Acceleration Must Not Exceed 5 g"},
        {w.EDTQuasiStaticRatio, "2", "Ratio of Quasistatic to PGA Acceleration Must Not Exceed 1"},
    };
    for (const Case& c : cases) {
        const QString before = c.edit->text();
        TypeEdit(c.edit, QString::fromLatin1(c.text));
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
        TypeKey(c.edit, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(PGAh, 0.2) << c.message;
        EXPECT_DOUBLE_EQ(SeismicKh, 0.1) << c.message;
        EXPECT_DOUBLE_EQ(SeismicKv, 0.015) << c.message;
        TypeEdit(c.edit, before);
        TypeKey(c.edit, Qt::Key_Return);
    }
    // Zero is accepted: kh = 0 x 0.5.
    TypeEdit(w.EDTPGAh, "0");
    TypeKey(w.EDTPGAh, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(SeismicKh, 0);
    // The residual ratios are checked only while seismic loads are included.
    TypeEdit(w.EDTResidualFrictionRatio, "-1");
    TypeKey(w.EDTResidualFrictionRatio, Qt::Key_Return);
    TypeEdit(w.EDTResidualFrictionRatio, "0.8");
    w.CBSlopeSeismicLoads->click();
    EXPECT_TRUE(SlopeSeismicIncluded);
    EXPECT_DOUBLE_EQ(ResidualFrictionRatio, 0.8);
    EXPECT_EQ(w.LBLFailureSurfaces->text(), QStringLiteral("FAILURE SURFACES - SEISMIC INCLUDED"));
    TypeEdit(w.EDTResidualCohesionRatio, "-");
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(ResidualCohesionMessage)));
    TypeKey(w.EDTResidualCohesionRatio, Qt::Key_Return);
    TypeEdit(w.EDTResidualCohesionRatio, "0.6");
    TypeKey(w.EDTResidualCohesionRatio, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(ResidualCohesionRatio, 0.6);
    // Showing the sub-page again keeps the typed values.
    ClickSubPage(w.TSPointCoordinates);
    ClickSubPage(w.TSSlopeSeismicLoads);
    EXPECT_EQ(w.EDTPGAh->text(), QStringLiteral("0"));
    w.CBSlopeSeismicLoads->click();
    EXPECT_FALSE(SlopeSeismicIncluded);
    EXPECT_EQ(w.LBLFailureSurfaces->text(), QStringLiteral("FAILURE SURFACES"));
}

TEST_F(SlopeTablesTest, TheSearchChecksATypedSeismicValueAndKeepsTheStoredOnes) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    ClickSubPage(w.TSSlopeSeismicLoads);
    w.CBSlopeSeismicLoads->click();
    ASSERT_TRUE(SlopeSeismicIncluded);
    // Values stored with more decimals than the edits show (as a project
    // document holds them): the edits show 0.12 and 0.88, the search uses
    // 0.123 and 0.875 unless the user types into them.
    PGAh = 0.123;
    SeismicKh = PGAh * QuasiStaticRatio;
    ResidualFrictionRatio = 0.875;
    ResidualCohesionRatio = 0.6;
    w.EDTPGAh->setText(QStringLiteral("0.12"));
    w.EDTResidualFrictionRatio->setText(QStringLiteral("0.88"));
    w.EDTResidualCohesionRatio->setText(QStringLiteral("0.60"));
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    EXPECT_EQ(PGAh, 0.123);
    EXPECT_EQ(SeismicKh, 0.123 * 0.5);
    EXPECT_EQ(ResidualFrictionRatio, 0.875);
    tFSMatrix stored = FailureSurfaces;
    // A value typed and left in the edit without leaving it is checked when
    // the search starts: refused, nothing is computed anew.
    struct Case {
        QLineEdit* edit;
        const char* message;
    };
    const Case cases[] = {
        {w.EDTPGAh, PGAhMessage},
        {w.EDTPGAv, PGAvMessage},
        {w.EDTQuasiStaticRatio, QuasiStaticRatioMessage},
        {w.EDTResidualFrictionRatio, ResidualFrictionMessage},
        {w.EDTResidualCohesionRatio, ResidualCohesionMessage},
    };
    for (const Case& c : cases) {
        const QString before = c.edit->text();
        TypeEdit(c.edit, QStringLiteral("-1"));
        EXPECT_EQ(c.edit->text(), QStringLiteral("-1"));
        EXPECT_TRUE(script->Problems().isEmpty());
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
        RunSearch();
        EXPECT_EQ(FailureSurfaces, stored) << c.message;
        if (c.edit == w.EDTPGAh) {
            EXPECT_EQ(SeismicKh, 0.123 * 0.5);
            EXPECT_EQ(ResidualFrictionRatio, 0.875);
        }
        // Typed back and left: stored as typed (0.12 for 0.123, whose
        // results then go), and searched again.
        TypeEdit(c.edit, before);
        TypeKey(c.edit, Qt::Key_Return);
        RunSearch();
        ASSERT_GT(FailureSurfaceCount, 0);
        stored = FailureSurfaces;
    }
    RunSearch();
    EXPECT_GT(FailureSurfaceCount, 0);
    EXPECT_EQ(PGAh, 0.12);
    EXPECT_EQ(ResidualFrictionRatio, 0.88);
    EXPECT_EQ(w.LBLFailureSurfaces->text(), QStringLiteral("FAILURE SURFACES - SEISMIC INCLUDED"));
}

// ---------------------------------------------------------------------------
// Tool buttons
// ---------------------------------------------------------------------------

TEST_F(SlopeTablesTest, LowFsAndTheNextHigherAndLowerCircle) {
    TFRMMain& w = EnterSlopePage();
    // Before a search the buttons have nothing to show.
    w.SBFSup->click();
    w.BitBtn4->click();
    EXPECT_EQ(FailureSurface, nullptr);
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 3);
    w.BitBtn4->click();
    EXPECT_EQ(SelectedFailureSurface, 0);
    EXPECT_EQ(w.SGRDFailureSurfaces->Row(), 2);
    EXPECT_DOUBLE_EQ(FailureSurface->Radius, FailureSurfaces[0][3]);
    w.SBFSup->click();
    w.SBFSup->click();
    EXPECT_EQ(SelectedFailureSurface, 2);
    EXPECT_EQ(w.SGRDFailureSurfaces->Row(), 4);
    EXPECT_DOUBLE_EQ(FailureSurface->pCenter.X, FailureSurfaces[2][1]);
    w.SBFSDown->click();
    EXPECT_EQ(SelectedFailureSurface, 1);
    w.SBFSDown->click();
    w.SBFSDown->click();  // the lowest stays
    EXPECT_EQ(SelectedFailureSurface, 0);
    // Past the last listed circle the last one stays.
    SelectedFailureSurface = FailureSurfaceCount - 1;
    w.SBFSup->click();
    EXPECT_EQ(SelectedFailureSurface, FailureSurfaceCount - 1);
}

TEST_F(SlopeTablesTest, LabelFontsHelpAndTheMethod) {
    TFRMMain& w = EnterSlopePage();
    LayerLabelFontSize = 4;
    w.SBDecreaseLayerFont->click();  // 3 here; the drawing uses and stores 4
    EXPECT_EQ(ZoomFontSize, 6);
    EXPECT_EQ(LayerLabelFontSize, 4);
    GradeLabelFontSize = 11;
    w.SBIncreaseGradeFont->click();
    EXPECT_EQ(GradeLabelFontSize, 12);
    EXPECT_EQ(ZoomFontSize, 24);
    // One wheel step out: 23 div 2 = 11 for both labels.
    Wheel(-120);
    EXPECT_EQ(LayerLabelFontSize, 11);
    EXPECT_EQ(GradeLabelFontSize, 11);

    platform::THelpRecorder help;
    w.BBTNSlopeStabilityHelp->click();
    w.SBSlopeCoordinatesHelp->click();
    w.SBSlopePhreaticSurfaceHelp->click();
    w.SBSlopeSurfaceLoadsHelp->click();
    w.SBSlopeSeismicLoadsHelp->click();
    ChooseFillMode();
    w.SBCutOrFill->click();
    w.SBSlopeFillMaterialsHelp->click();
    std::vector<int> contexts;
    for (const platform::THelpRequest& r : help.Requests()) contexts.push_back(r.Context);
    EXPECT_EQ(contexts, (std::vector<int>{170, 171, 173, 174, 175, 172, 176}));

    SlopeStabilityMethod = TSlopeStabilityMethod::SSMSpencer;
    ASSERT_TRUE(w.SlopeStabilityOptions1->isEnabled());
    w.ModifiedBishop1->trigger();
    EXPECT_EQ(SlopeStabilityMethod, TSlopeStabilityMethod::SSMSimplifiedBishop);
    EXPECT_EQ(w.CBSlopeStabilityMethod->currentText(), QStringLiteral("Modified Bishop"));
}

TEST_F(SlopeTablesTest, HintsFollowTheShowHintsBox) {
    TFRMMain& w = EnterSlopePage();
    if (!w.CBShowHints->isChecked()) w.CBShowHints->click();
    MoveMouse(w.BitBtn4, w.BitBtn4->rect().center());
    EXPECT_EQ(w.BitBtn4->toolTip(), QStringLiteral("SHOW THE LOWEST FACTOR OF SAFETY"));
    EXPECT_FALSE(w.RGCutOrFill->toolTip().isEmpty());
    w.CBShowHints->click();
    EXPECT_FALSE(ShowHintsSlope);
    EXPECT_TRUE(w.RGCutOrFill->toolTip().isEmpty());
    MoveMouse(w.BitBtn4, w.BitBtn4->rect().center());
    EXPECT_TRUE(w.BitBtn4->toolTip().isEmpty());
}

// ---------------------------------------------------------------------------
// Sub-pages in both unit systems
// ---------------------------------------------------------------------------

class SlopeSubPagesTest : public SlopeTablesTest, public ::testing::WithParamInterface<int> {};

TEST_P(SlopeSubPagesTest, HeadingsAndUnits) {
    const int units = GetParam();
    const bool si = units == 1;
    TFRMMain& w = OpenAll(units);
    PickMaterial(1, TMaterial::Clay, "CLAY", 11);
    Enter(layer_grid::EndDepth, 2, "20");
    ClickPage(pgSlopeStability);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgSlopeStability);
    const QString L = si ? QStringLiteral("m") : QStringLiteral("ft.");
    const QString P = si ? QStringLiteral("kPa") : QStringLiteral("psf");
    const QString G = si ? QStringLiteral("kN/m^3") : QStringLiteral("pcf");
    ChooseFillMode();
    ClickSubPage(w.TSFillMaterial);
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("ADDING MATERIALS"));
    EXPECT_EQ(w.SGFillMaterials->RowTexts(0),
              (QStringList{"MATERIAL ID", "MATERIAL TYPE", "UNIT WEIGHT", "SATURATED UNIT WEIGHT", "FAILURE CRITERION",
                           "COHESION", "FRICTION ANGLE"}));
    EXPECT_EQ(w.SGFillMaterials->RowTexts(1), (QStringList{"#", "", G, G, "", P, "Deg"}));
    ClickSubPage(w.TSPhreaticSurface);
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("ADDING PHREATIC SURFACE"));
    EXPECT_EQ(w.SGRSlopePhreaticCoordinates->RowTexts(1), (QStringList{L, L}));
    ClickSubPage(w.TSSurfaceLoads);
    EXPECT_EQ(w.SGRSurfaceLoads->RowTexts(0),
              (QStringList{"LOAD ID", "X_Left", "X_Right", "q_Left", "q_Right", "ORIENTATION", "ORIENTATION ANGLE"}));
    EXPECT_EQ(w.SGRSurfaceLoads->RowTexts(1), (QStringList{"#", L, L, P, P, "SYMBOL", "DEGREES"}));
    ClickSubPage(w.TSFailureSurfaces);
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("PARSING FAILURE SURFACES"));
    EXPECT_EQ(w.SGRDFailureSurfaces->Cells(2, 1), L);
    EXPECT_EQ(w.LBL100->text(), L);
    EXPECT_EQ(w.EDTMinSlopeDepth->text(), si ? QStringLiteral("0.15") : QStringLiteral("0.5"));
    // The grid spacing shown is the one in use.
    EXPECT_EQ(w.EDTSlopeGridSpacing->text(), QString::fromStdString(FloatToTextFixed(SlopeGridSpacing, 10, 2)));
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, SlopeSubPagesTest, ::testing::Values(0, 1),
                         [](const auto& param) { return param.param == 0 ? "USCustomary" : "SI"; });

// ---------------------------------------------------------------------------
// Pictures of the page
// ---------------------------------------------------------------------------

TEST_F(SlopeTablesTest, ScreenshotsOfAFillSlopeWithWaterALoadAndACircle) {
    // The window takes its size from the screen (run the suite on screens of
    // 1348 x 889 and 2021 x 1200 for pictures of 1280 x 800 and 1920 x 1080).
    TFRMMain& w = EnterSlopePage();
    ClickPage(pgGeotechnicalData);
    ClickPage(pgSlopeStability);
    ChooseFillMode();
    // The view holds the whole section.
    TypeEdit(w.EDTSlopeXMin, "-25");
    TypeEdit(w.EDTSlopeYMin, "-25");
    TypeEdit(w.EDTSlopeYMax, "15");
    w.BBTNApplyLimitsInDrawing->click();
    ASSERT_DOUBLE_EQ(SlopeXMin, -25);
    ASSERT_GT(SlopeXMax, 60);
    for (tD2Point p : {tD2Point{-20, -10}, tD2Point{0, -10}, tD2Point{20, -10}, tD2Point{60, -10}})
        ClickWorld(p.X, p.Y);
    ClickWorld(60, -10, Qt::RightButton);
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("ADD ANOTHER SLOPE DEFINING SURFACE")));
    for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}, tD2Point{50, -10}}) ClickWorld(p.X, p.Y);
    ClickWorld(50, -10, Qt::RightButton);
    TStringGrid& g = *w.SGFillMaterials;
    g.SetCells(fill_grid::MaterialType, 2, "SAND");
    TypeCell(g, fill_grid::UnitWeight, 2, "120");
    TypeCell(g, fill_grid::SaturatedUnitWeight, 2, "125");
    TypeCell(g, fill_grid::Cohesion, 2, "100");
    TypeCell(g, fill_grid::FrictionAngle, 2, "30");
    LeaveCell(g);
    w.BBTNAddPhreaticSurface->click();
    ClickWorld(-20, -13);
    ClickWorld(10, -11);
    ClickWorld(60, -8);
    ClickWorld(0, 0, Qt::RightButton);
    DragLoad(28, 40);
    TypeCell(*w.SGRSurfaceLoads, 3, 2, "400");
    LeaveCell(*w.SGRSurfaceLoads);
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    // What the pictures show: the fill's material, the water, the load typed
    // into its table and the circle of the selected row.
    EXPECT_EQ(Fills.at(1).MaterialType, TMaterial::Sand);
    EXPECT_EQ(PhreaticPointCount, 3);
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    EXPECT_DOUBLE_EQ(SlopeSurfaceLoads[0]->qStart, 400.0);
    ASSERT_GE(SelectedFailureSurface, 0);
    EXPECT_TRUE(SlopeGraphTextsOfPage(w).Circle.contains(QStringLiteral("FACTOR OF SAFETY = ")));
    const std::string size = std::to_string(w.width()) + "x" + std::to_string(w.height());
    SaveScreenshot(w, ("slope-" + size + ".png").c_str());
    // The picture "Save Slope Stability Graph" writes: the drawing whole under
    // the title and the circle's line.
    const QImage graph = SlopeGraphOfPage(w);
    EXPECT_GE(graph.width(), w.MISlopeStability->Picture().width());
    EXPECT_GT(graph.height(), w.MISlopeStability->Picture().height());
    if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR"))
        graph.save(QString::fromLocal8Bit(dir) + QStringLiteral("/slope-graph-") + QString::fromStdString(size) +
                   QStringLiteral(".png"));
    ClickSubPage(w.TSSurfaceLoads);
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("ADDINGS SURFACE LOADS"));
    EXPECT_EQ(w.SGRSurfaceLoads->Cells(3, 2), QStringLiteral("400"));
    SaveScreenshot(w, ("slope-loads-" + size + ".png").c_str());
}
