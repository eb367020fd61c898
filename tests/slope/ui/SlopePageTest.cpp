// The Slope Stability page driven in the real main window: the page entered
// by its tab, the slope digitised with the mouse on the drawing, points moved
// with Ctrl, the view panned with Shift and zoomed with the wheel, phreatic
// points and surface loads added, fill boundaries digitised, and the search
// "Evaluate Factor of Safety" run; every message answered from the script.
#include "tests/slope/ui/SlopePageFixture.h"

#include <QAbstractItemView>
#include <QToolButton>

using namespace slope_test;

// ---------------------------------------------------------------------------
// Entering the page and the drawing
// ---------------------------------------------------------------------------

TEST_F(SlopePageTest, FirstEntrySetsTheWindowFromTheProfile) {
    TFRMMain& w = EnterSlopePage();
    EXPECT_EQ(w.PageControl1->currentIndex(), pgSlopeStability);
    EXPECT_EQ(w.HelpContext, 170);
    // The profile ends at 20 ft: Y range 1.1 x 20 = 22, top 0.05 x 22 = 1.1, bottom -20.9.
    // With the aspect ratio kept the Y range may only grow, about its middle.
    EXPECT_LE(SlopeYMin, -20.9 + 1e-9);
    EXPECT_GE(SlopeYMax, 1.1 - 1e-9);
    EXPECT_NEAR(0.5 * (SlopeYMin + SlopeYMax), 0.5 * (-20.9 + 1.1), 0.01);
    EXPECT_NEAR(SlopeXMin, -0.05 * (SlopeXRange), 0.05 * SlopeXRange);
    // The edits show the window with 2 decimals.
    EXPECT_EQ(w.EDTSlopeYMax->text(), QString::fromStdString(FloatToTextFixed(SlopeYMax, 10, 2)));
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("ADDING SLOPE POINTS"));
    EXPECT_EQ(w.LBL105->text(), QStringLiteral("ft."));
    EXPECT_FALSE(w.PageControl4->isTabVisible(w.PageControl4->indexOf(w.TSFillMaterial)));
    // One world unit is as long across as up on the plot.
    const QRect plot = w.MISlopeStability->PlotArea();
    EXPECT_NEAR(SlopeXRange / (plot.width() - 1), SlopeYRange / (plot.height() - 1), 1e-9);
    // Axes, the dashed layer boundaries in brown and the grid points.
    const auto& drawn = w.MISlopeStability->Primitives();
    EXPECT_EQ(Count(drawn, TDrawKind::Axes), 1);
    EXPECT_EQ(CountLines(drawn, 0xA52A2A, Qt::DashLine), 2);  // the tops of the two layers
    EXPECT_GT(Count(drawn, TDrawKind::Point), 100);
    EXPECT_TRUE(script->Shown().empty());
}

TEST_F(SlopePageTest, ViewLimitsAreCheckedWhenApplied) {
    TFRMMain& w = EnterSlopePage();
    platform::SetChecked(*w.CBMaintainAspectRatio, false, {});
    struct Case {
        const char *xMin, *xMax, *yMin, *yMax, *message;
    };
    const Case cases[] = {
        {"a", "10", "-10", "0", "PLEASE PROVIDE A VALID NUMBER FOR THE MINIMUM X VALUE"},
        {"0", "", "-10", "0", "PLEASE PROVIDE A VALID NUMBER FOR THE MAXIMUM X VALUE"},
        {"0", "10", "-", "0", "PLEASE PROVIDE A VALID NUMBER FOR THE MINIMUM Y VALUE"},
        {"0", "10", "-10", "x", "PLEASE PROVIDE A VALID NUMBER FOR THE MAXIMUM Y VALUE"},
        {"10", "10", "-10", "0", "THE VALUE OF XMAX MUST BE GREATER THAN THE VALUE OF XMIN"},
        {"0", "10", "0", "-10", "THE VALUE OF YMAX MUST BE GREATER THAN THE VALUE OF YMIN"},
    };
    // A refused set of limits leaves every stored limit as it was, also the
    // ones read before the refusal.
    const double before[4] = {SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax};
    for (const Case& c : cases) {
        w.EDTSlopeXMin->setText(c.xMin);
        w.EDTSlopeXMax->setText(c.xMax);
        w.EDTSlopeYMin->setText(c.yMin);
        w.EDTSlopeYMax->setText(c.yMax);
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
        w.BBTNApplyLimitsInDrawing->click();
        EXPECT_EQ(SlopeXMin, before[0]) << c.message;
        EXPECT_EQ(SlopeXMax, before[1]) << c.message;
        EXPECT_EQ(SlopeYMin, before[2]) << c.message;
        EXPECT_EQ(SlopeYMax, before[3]) << c.message;
    }
    // Good limits are drawn as typed.
    w.EDTSlopeXMin->setText("-10");
    w.EDTSlopeXMax->setText("50");
    w.EDTSlopeYMin->setText("-25");
    w.EDTSlopeYMax->setText("5");
    w.BBTNApplyLimitsInDrawing->click();
    EXPECT_DOUBLE_EQ(SlopeXMin, -10);
    EXPECT_DOUBLE_EQ(SlopeXMax, 50);
    EXPECT_DOUBLE_EQ(w.MISlopeStability->WorldYMin(), -25);
    EXPECT_EQ(w.EDTSlopeXMax->text(), QStringLiteral("50.00"));
}

// ---------------------------------------------------------------------------
// Digitising the ground of a cut
// ---------------------------------------------------------------------------

TEST_F(SlopePageTest, ClicksDigitiseTheGroundSurfaceAndARightClickEndsIt) {
    TFRMMain& w = EnterSlopePage();
    // The first point is snapped with the snap option (on); the others always.
    ClickWorld(-20.3, -10.2);
    ASSERT_EQ(SlopeLineCount, 1);
    EXPECT_TRUE(SlopeLineInProgress);
    ClickWorld(0.2, -9.8);
    // Refused: above the soil, and backwards in X.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("DOES NOT CORRESPOND TO EXISTING SOIL")));
    ClickWorld(10, 2);
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("does not allow reversal of the order")));
    ClickWorld(-5, -10);
    ClickWorld(20, 0);
    ClickWorld(40, 0);
    ClickWorld(40, 0, Qt::RightButton);
    EXPECT_FALSE(SlopeLineInProgress);
    ExpectPoints(*SlopeLines[0], {{-20, -10}, {0, -10}, {20, 0}, {40, 0}});
    EXPECT_TRUE(SlopeLines[0]->bLeft);
    // The point table lists them.
    TStringGrid& g = *w.sGRDSlopeCoordinates;
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("POINT #"));
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral("X (ft.)"));
    EXPECT_EQ(g.RowTexts(3), (QStringList{"3", "20.00", "0"}));
    // The drawing: the ground in black, 2 pixels wide, a grade label per segment.
    const auto& drawn = w.MISlopeStability->Primitives();
    EXPECT_EQ(CountLines(drawn, 0x000000, Qt::SolidLine, 2), 3);
    EXPECT_TRUE(HasText(drawn, QStringLiteral("2.00H:1V")));
    EXPECT_TRUE(HasText(drawn, QStringLiteral("0%")));
    // A new click asks before replacing the slope; No keeps it.
    script->Then(platform::AnswerMessage(TModalResult::No, QStringLiteral("DELETE THE CURRENT SLOPE DEFINITION")));
    ClickWorld(5, -15);
    EXPECT_EQ(SlopeLines[0]->SLPointsCounter(), 4);
    // Yes deletes it; the asking click is no point, the next one starts the new slope.
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("DELETE THE CURRENT SLOPE DEFINITION")));
    ClickWorld(5, -15);
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_EQ(g.RowCount(), 2);
    ClickWorld(5, -15);
    ASSERT_EQ(SlopeLineCount, 1);
    ExpectPoints(*SlopeLines[0], {{5, -15}});
    EXPECT_EQ(g.RowCount(), 2);
}

TEST_F(SlopePageTest, ARightClickWithOnePointIsRefused) {
    EnterSlopePage();
    ClickWorld(-20, -10);
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("CANNOT BE DEFINED BY ONE POINT ONLY")));
    ClickWorld(-20, -10, Qt::RightButton);
    EXPECT_TRUE(SlopeLineInProgress);
}

// ---------------------------------------------------------------------------
// Moving, panning, zooming
// ---------------------------------------------------------------------------

TEST_F(SlopePageTest, CtrlDragMovesAPointAndDiscardsTheResults) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    // Ctrl + press on (20, 0), move to (25, -2), release.
    PressWorld(20, 0, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(SlopePointHit);
    EXPECT_EQ(HitPointIndex, 2);
    MoveWorld(25.2, -1.9, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("MOVING POINTS"));
    ReleaseWorld(25.2, -1.9, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(MovingSlopePoint);
    // Snapped to (25, -2).
    ExpectPoints(*SlopeLines[0], {{-20, -10}, {0, -10}, {25, -2}, {40, 0}});
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(1, 3), QStringLiteral("25.00"));
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(2, 3), QStringLiteral("-2.00"));
    EXPECT_TRUE(FailureSurfaces.empty());
    EXPECT_EQ(w.SGRDFailureSurfaces->RowCount(), 2);
    EXPECT_EQ(FailureSurface, nullptr);
    // Above the soil a point stops at the top of soil.
    PressWorld(25, -2, Qt::LeftButton, Qt::ControlModifier);
    MoveWorld(25, 3, Qt::LeftButton, Qt::ControlModifier);
    ReleaseWorld(25, 3, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[2].Y, 0);
}

TEST_F(SlopePageTest, ShiftDragPansAndTheWheelZooms) {
    TFRMMain& w = EnterSlopePage();
    const double x1 = SlopeXMin, x2 = SlopeXMax, y1 = SlopeYMin, y2 = SlopeYMax;
    // Drag the world point (10, -10) to where (5, -12) was: the window moves by (5, 2).
    const QPoint from = Pixel(10, -10);
    const QPoint to = Pixel(5, -12);
    const double dx = w.MISlopeStability->WorldX(from.x()) - w.MISlopeStability->WorldX(to.x());
    const double dy = w.MISlopeStability->WorldY(from.y()) - w.MISlopeStability->WorldY(to.y());
    PressPixel(from, Qt::LeftButton, Qt::ShiftModifier);
    MovePixel(to, Qt::LeftButton, Qt::ShiftModifier);
    ReleasePixel(to, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_NEAR(SlopeXMin, x1 + dx, 1e-9);
    EXPECT_NEAR(SlopeXMax, x2 + dx, 1e-9);
    EXPECT_NEAR(SlopeYMin, y1 + dy, 1e-9);
    EXPECT_NEAR(SlopeYMax, y2 + dy, 1e-9);
    EXPECT_FALSE(SlopePanning);
    EXPECT_EQ(w.EDTSlopeXMin->text(), QString::fromStdString(FloatToTextFixed(SlopeXMin, 10, 2)));
    // A wheel step toward the user widens the window by 3 % of each range on each side.
    const double r = SlopeXRange, ax = SlopeXMin;
    const int zoom = ZoomFontSize;
    Wheel(-120);
    EXPECT_TRUE(SlopeZoomed);
    EXPECT_NEAR(SlopeXMin, ax - 0.03 * r, 1e-9);
    EXPECT_NEAR(SlopeXRange, 1.06 * r, 1e-9);
    // With font resizing the label sizes follow the zoom counter.
    EXPECT_EQ(ZoomFontSize, zoom - 1);
    EXPECT_EQ(LayerLabelFontSize, (zoom - 1) / 2);
    // Leaving the drawing ends the zoom state and blanks the read-outs.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.MISlopeStability, &leave);
    EXPECT_FALSE(SlopeZoomed);
    EXPECT_EQ(w.LBLSlopeMouseX->text(), QStringLiteral(" "));
}

TEST_F(SlopePageTest, GridSpacingShownIsTheOneUsedAndADenseGridIsDrawnCoarser) {
    TFRMMain& w = EnterSlopePage();
    // The spacing the edit shows is the one the grid and the editor use.
    double shown = 0.0;
    ASSERT_TRUE(TryTextToFloat(w.EDTSlopeGridSpacing->text().toStdString(), shown));
    EXPECT_EQ(SlopeGridSpacing, shown);
    ASSERT_TRUE(w.CBClosestGridPoint->isChecked());
    ClickWorld(3.3 * shown, -4.6 * shown);
    ClickWorld(9.2 * shown, -4.6 * shown);
    ASSERT_GE(SlopeLines.size(), 1u);
    ASSERT_EQ(SlopeLines[0]->SLPointsCounter(), 2);
    for (tD2Point p : SlopeLines[0]->SLPoints) {
        EXPECT_NEAR(p.X / shown, std::round(p.X / shown), 1e-9) << p.X;
        EXPECT_NEAR(p.Y / shown, std::round(p.Y / shown), 1e-9) << p.Y;
    }
    // A typed spacing below the least the window allows is shown as used
    // once the edit is left.
    w.EDTSlopeGridSpacing->setFocus();
    w.EDTSlopeGridSpacing->selectAll();
    for (QChar ch : QStringLiteral("0.001")) user_driver::SendChar(w.EDTSlopeGridSpacing, ch);
    TypeKey(w.EDTSlopeGridSpacing, Qt::Key_Return);
    ASSERT_TRUE(TryTextToFloat(w.EDTSlopeGridSpacing->text().toStdString(), shown));
    EXPECT_EQ(SlopeGridSpacing, shown);
    EXPECT_GT(shown, 0.001);
    // Zoomed out until the grid at that spacing would hold more than 20,000
    // points: a coarser grid (every n-th point) is drawn instead of none.
    const int before = Count(w.MISlopeStability->Primitives(), TDrawKind::Point);
    EXPECT_GT(before, 0);
    for (int i = 0; i < 40; ++i) Wheel(-120);
    const double full = (SlopeXRange / SlopeGridSpacing + 1) * (SlopeYRange / SlopeGridSpacing + 2);
    ASSERT_GT(full, 20000.0);
    ASSERT_TRUE(w.CBSlopeShowGrid->isChecked());
    const int points = Count(w.MISlopeStability->Primitives(), TDrawKind::Point);
    EXPECT_GT(points, 1000);
    EXPECT_LE(points, 20000);
}

TEST_F(SlopePageTest, DrawingLimitsFollowAConvertedUnitSwitch) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    // Limits with more decimals than the edits show.
    platform::SetChecked(*w.CBMaintainAspectRatio, false, {});
    w.EDTSlopeXMin->setText("-10.125");
    w.EDTSlopeXMax->setText("90.234");
    w.EDTSlopeYMin->setText("-25.5");
    w.EDTSlopeYMax->setText("5");
    w.BBTNApplyLimitsInDrawing->click();
    ASSERT_DOUBLE_EQ(SlopeXMax, 90.234);
    // Shown again with two decimals, the stored limits are not re-read from
    // that text.
    w.BBTNApplyLimitsInDrawing->click();
    EXPECT_EQ(SlopeXMax, 90.234);
    EXPECT_EQ(SlopeXMin, -10.125);
    // ft -> m with the data converted, on the slope page: every limit in
    // metres, shown in metres.
    w.SwitchUnitSystem(1, true, false);
    ASSERT_EQ(UnitSystem, 1);
    EXPECT_NEAR(SlopeXMax, 90.234 * 0.3048, 1e-9);
    EXPECT_NEAR(SlopeXMin, -10.125 * 0.3048, 1e-9);
    EXPECT_NEAR(SlopeYMin, -25.5 * 0.3048, 1e-9);
    EXPECT_NEAR(SlopeYMax, 5 * 0.3048, 1e-9);
    EXPECT_EQ(w.EDTSlopeXMax->text(), QString::fromStdString(FloatToTextFixed(SlopeXMax, 10, 2)));
    EXPECT_NEAR(w.MISlopeStability->WorldYMin(), SlopeYMin, 1e-9);
    // And back: the limits typed in feet return.
    w.SwitchUnitSystem(0, true, false);
    EXPECT_NEAR(SlopeXMax, 90.234, 1e-9);
    EXPECT_NEAR(SlopeXMin, -10.125, 1e-9);
}

TEST_F(SlopePageTest, MouseReadOuts) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    MoveWorld(10.2, -3.1);
    EXPECT_EQ(w.LBLSlopeMouseX->text(), QStringLiteral("10.00"));
    EXPECT_EQ(w.LBLSlopeMouseY->text(), QStringLiteral("-3.00"));
    // The ground at the snapped X = 10 is on the face: -5.
    EXPECT_EQ(w.LBLSlopeSurfaceY->text(), QStringLiteral("-5.00"));
}

// ---------------------------------------------------------------------------
// Phreatic surface and surface loads
// ---------------------------------------------------------------------------

TEST_F(SlopePageTest, PhreaticSurfaceByClicks) {
    TFRMMain& w = EnterSlopePage();
    // Not before there is a ground surface.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("GROUND SURFACE BEFORE THE PHREATIC")));
    w.BBTNAddPhreaticSurface->click();
    EXPECT_FALSE(DefiningPhreaticSurface);
    CutSlope();
    w.BBTNAddPhreaticSurface->click();
    ASSERT_TRUE(DefiningPhreaticSurface);
    ClickWorld(-20, -12);
    ClickWorld(-19.6, -11);  // within half a grid spacing of X = -20: ignored
    ClickWorld(10, -9);
    ClickWorld(40, -4);
    EXPECT_EQ(PhreaticPointCount, 3);
    ASSERT_NE(PhreaticSpline, nullptr);
    ClickWorld(0, 0, Qt::RightButton);
    EXPECT_FALSE(DefiningPhreaticSurface);
    EXPECT_EQ(w.BBTNAddPhreaticSurface->text(), QStringLiteral("Add to the Phreatic Surface"));
    // The table: rows 2 .. the points; the drawing: a solid blue curve.
    TStringGrid& g = *w.SGRSlopePhreaticCoordinates;
    EXPECT_EQ(g.RowCount(), 5);
    const std::vector<double> second = Numbers(g, 3, {0, 1});
    EXPECT_NEAR(second[0], 10, PixelTolerance());
    EXPECT_NEAR(second[1], -9, PixelTolerance());
    EXPECT_EQ(CountPolylines(w.MISlopeStability->Primitives(), 0x0000FF, Qt::SolidLine), 1);
    // Ctrl-drag of a phreatic point onto another's X drops a point with the message.
    PressWorld(10, -9, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(PhreaticPointHit);
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("ALL POINTS MUST HAVE A DISTINCT X")));
    MoveWorld(40, -6, Qt::LeftButton, Qt::ControlModifier);
    ReleaseWorld(40, -6, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(PhreaticPointCount, 2);
    EXPECT_EQ(g.RowCount(), 4);
    w.BBTNDeletePhreaticSurface->click();
    EXPECT_EQ(PhreaticSpline, nullptr);
    EXPECT_EQ(PhreaticPointCount, 0);
    EXPECT_EQ(w.BBTNAddPhreaticSurface->text(), QStringLiteral("Define the Phreatic Surface"));
}

TEST_F(SlopePageTest, SurfaceLoadByDraggingAlongTheGround) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    CBShowHintsOff();
    w.BBTNAddSlopeSurfaceLoad->click();
    EXPECT_TRUE(AddingSurfaceLoad);
    EXPECT_FALSE(w.BBTNSlopeFactorOfSafety->isEnabled());
    // Dragged from right to left: stored left to right; the table keeps the order of the drag.
    PressWorld(35, 3);
    EXPECT_TRUE(DraggingSurfaceLoad);
    MoveWorld(30, 3);
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("ADDINGS SURFACE LOADS"));
    ReleaseWorld(26, 3);
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    const TSlopeSurfaceLoad& L = *SlopeSurfaceLoads[0];
    // On the flat crest at Y = 0, a tenth of a spacing above it.
    EXPECT_NEAR(L.pStart.X, 26, PixelTolerance());
    EXPECT_NEAR(L.pEnd.X, 35, PixelTolerance());
    EXPECT_NEAR(L.pStart.Y, 0.1, 1e-12);
    TStringGrid& g = *w.SGRSurfaceLoads;
    EXPECT_EQ(g.Cells(0, 2), QStringLiteral("1"));
    EXPECT_NEAR(Numbers(g, 2, {1})[0], 35, PixelTolerance());
    EXPECT_NEAR(Numbers(g, 2, {2})[0], 26, PixelTolerance());
    EXPECT_EQ(g.RowTexts(2).mid(3), (QStringList{"0.00", "0.00", "VERT_D", "0.00"}));
    EXPECT_TRUE(w.BBTNSlopeFactorOfSafety->isEnabled());
    EXPECT_TRUE(g.EditorMode());
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 2);
    // A click without a drag adds nothing and arms the button again.
    g.SetEditorMode(false);
    w.BBTNAddSlopeSurfaceLoad->click();
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("CLICK - DRAG - RELEASE")));
    PressWorld(30, 3);
    ReleaseWorld(30, 3);
    EXPECT_EQ(SlopeSurfaceLoads.size(), 1u);
    EXPECT_EQ(SurfaceLoadCount, 2);  // armed for the next load
    EXPECT_TRUE(AddingSurfaceLoad);
}

// ---------------------------------------------------------------------------
// Fill mode
// ---------------------------------------------------------------------------

TEST_F(SlopePageTest, FillBoundaryDigitisedOnTheExistingGround) {
    TFRMMain& w = EnterSlopePage();
    ChooseFillMode();
    EXPECT_TRUE(SlopeIsFill);
    EXPECT_TRUE(w.RGLeftOrRight->isVisible());
    EXPECT_TRUE(w.PageControl4->isTabVisible(w.PageControl4->indexOf(w.TSFillMaterial)));
    // The existing ground.
    ClickWorld(-20, -10);
    ClickWorld(0, -10);
    ClickWorld(20, -5);
    ClickWorld(40, -5);
    ClickWorld(40, -5, Qt::RightButton);
    ASSERT_EQ(SlopeLineCount, 1);
    EXPECT_EQ(w.CBCurrentSlope->count(), 1);
    EXPECT_EQ(w.CBCurrentSlope->itemText(0), QStringLiteral("GROUND SURFACE"));
    ASSERT_NE(SlopeLines[0], nullptr);
    // A fill from the ground at (0, -10) over (10, 0) back to the ground at (38, -5).
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("ADD ANOTHER SLOPE DEFINING SURFACE")));
    ClickWorld(0.3, -9.7);
    ASSERT_EQ(SlopeLineCount, 2);
    EXPECT_EQ(SlopeLines[2]->FirstPointBase, 1);
    ClickWorld(10, 0);
    ClickWorld(38, -4);
    ClickWorld(38, -4, Qt::RightButton);
    EXPECT_FALSE(SlopeLineInProgress);
    ExpectPoints(*SlopeLines[2], {{0, -10}, {10, 0}, {38, -5}});
    EXPECT_EQ(w.CBCurrentSlope->count(), 2);
    EXPECT_EQ(w.CBCurrentSlope->itemText(1), QStringLiteral("FILL # 1"));
    // The envelope and the fill table.
    EXPECT_NEAR(SlopeLines[0]->yOfx(10), 0, 1e-9);
    EXPECT_EQ(w.PageControl4->currentWidget(), w.TSFillMaterial);
    TStringGrid& fills = *w.SGFillMaterials;
    EXPECT_EQ(fills.RowCount(), 3);
    EXPECT_EQ(fills.Cells(0, 0), QStringLiteral("MATERIAL ID"));
    EXPECT_EQ(fills.Cells(2, 1), QStringLiteral("pcf"));
    EXPECT_EQ(fills.Cells(0, 2), QStringLiteral("1"));
    EXPECT_EQ(fills.Cells(4, 2), QStringLiteral("MOHR-COULOMB"));
    EXPECT_EQ(Fills.size(), 3u);
    // A fill that starts on no line is refused and dropped.
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("ADD ANOTHER SLOPE DEFINING SURFACE")))
        .Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("FIRST POINT OF THE FILL")));
    ClickWorld(-10, 5);
    EXPECT_EQ(SlopeLineCount, 2);
    // The fill needs its material before a search.
    script->Then(platform::AnswerMessage(TModalResult::OK,
                                         QStringLiteral("ERROR IN MATERIAL WITH ID 1. PLEASE IDENTIFY THE TYPE")));
    w.BBTNSlopeFactorOfSafety->click();
    EXPECT_TRUE(FailureSurfaces.empty());
}

// ---------------------------------------------------------------------------
// The search
// ---------------------------------------------------------------------------

TEST_F(SlopePageTest, SearchListsEveryValidCircleLowestFirstAndShowsOne) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 10);
    // Sorted, every listed circle valid, and as many rows in the grid (two fixed).
    for (int i = 1; i < FailureSurfaceCount; ++i)
        EXPECT_LE(FailureSurfaces[std::size_t(i - 1)][0], FailureSurfaces[std::size_t(i)][0]);
    EXPECT_LE(FailureSurfaces[std::size_t(FailureSurfaceCount - 1)][0], 9000.0);
    EXPECT_EQ(w.SGRDFailureSurfaces->RowCount(), FailureSurfaceCount + 2);
    EXPECT_EQ(w.SGRDFailureSurfaces->Cells(0, 0), QStringLiteral("Factor of Safety"));
    EXPECT_EQ(w.SGRDFailureSurfaces->Cells(1, 1), QStringLiteral("ft."));
    EXPECT_EQ(w.SGRDFailureSurfaces->Cells(0, 2),
              QString::fromStdString(FloatToTextFixed(FailureSurfaces[0][0], 10, 4)));
    // The page's search is the engine's on the slope as digitised and the
    // profile's strengths.
    TSlopeSearchInput input = HandSlopeInput();
    const TSlopeSearchResult direct = RunSlopeSearch(input);
    EXPECT_DOUBLE_EQ(direct.FailureSurfaces[0][0], FailureSurfaces[0][0]);
    EXPECT_EQ(direct.FailureSurfaceCount, FailureSurfaceCount);
    // The circle shown: the first that reaches 0.5 ft below the ground, drawn in red
    // (51 points) with its centre and factor of safety.
    EXPECT_EQ(w.PageControl4->currentWidget(), w.TSFailureSurfaces);
    EXPECT_EQ(w.lblSlopeActions->text(), QStringLiteral("PARSING FAILURE SURFACES"));
    ASSERT_GE(SelectedFailureSurface, 0);
    EXPECT_EQ(w.SGRDFailureSurfaces->Row(), SelectedFailureSurface + 2);
    ASSERT_NE(FailureSurface, nullptr);
    const TFailureSurfaceRow& shown = FailureSurfaces[std::size_t(SelectedFailureSurface)];
    EXPECT_DOUBLE_EQ(FailureSurface->Radius, shown[3]);
    const auto& drawn = w.MISlopeStability->Primitives();
    EXPECT_EQ(CountPolylines(drawn, 0xFF0000, Qt::SolidLine, 51), 1);
    const QString fs = QString::fromStdString(FloatToTextFixed(shown[0], 10, 2));
    EXPECT_TRUE(HasText(drawn, QStringLiteral("FS=") + fs));
    EXPECT_TRUE(w.LblFailureCircleXYR->text().startsWith(QStringLiteral("X = ")));
    EXPECT_TRUE(w.LblFailureCircleXYR->text().endsWith(QStringLiteral("FS=") + fs));
    // A click on another row shows that circle.
    w.SGRDFailureSurfaces->setFocus();
    const QModelIndex row5 = w.SGRDFailureSurfaces->model()->index(5 - 1, 1);
    user_driver::ClickAt(w.SGRDFailureSurfaces->viewport(), w.SGRDFailureSurfaces->visualRect(row5).center());
    EXPECT_EQ(SelectedFailureSurface, 3);
    EXPECT_DOUBLE_EQ(FailureSurface->Radius, FailureSurfaces[3][3]);
}

TEST_F(SlopePageTest, SearchRefusesAZigzagAndDoesNothingWithoutASlope) {
    TFRMMain& w = EnterSlopePage();
    w.BBTNSlopeFactorOfSafety->click();  // no slope: nothing happens
    EXPECT_TRUE(FailureSurfaces.empty());
    CutSlope();
    // Typed into the model: a point that goes back in X.
    SlopeLines[0]->SLPoints[2].X = -5;
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("ORDER OF INCREASING X COORDINATES")));
    w.BBTNSlopeFactorOfSafety->click();
    EXPECT_TRUE(FailureSurfaces.empty());
    EXPECT_TRUE(w.TSSlopeStability->isEnabled());
    // The refused search took back the hourglass and its running flag: the
    // section put right is searched at the next click.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    SlopeLines[0]->SLPoints[2].X = 20;
    RunSearch();
    EXPECT_FALSE(FailureSurfaces.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The search runs on strengths refreshed from the layers' data: a strength
// that no longer follows from them is put right first.
TEST_F(SlopePageTest, SearchRefreshesTheStrengthsFirst) {
    EnterSlopePage();
    CutSlope();
    const double sandFriction = Layers[1].FrictionAngle;
    const double clayCohesion = Layers[2].cohesion;
    ASSERT_GT(sandFriction, 0.0);
    ASSERT_GT(clayCohesion, 0.0);
    Layers[1].FrictionAngle = 1.0;
    Layers[2].cohesion = 1.0;
    RunSearch();
    EXPECT_DOUBLE_EQ(Layers[1].FrictionAngle, sandFriction);
    EXPECT_DOUBLE_EQ(Layers[2].cohesion, clayCohesion);
    EXPECT_FALSE(FailureSurfaces.empty());
    EXPECT_TRUE(script->Shown().empty());
}

// Fines by the CPT need CPT data: when the switch was turned off after that
// choice, the search tells the user and runs with the fines by the SPT.
TEST_F(SlopePageTest, SearchRefusesFinesByCPTWithoutCPTData) {
    SandOverClay();
    Window->CBCPT->click();
    ASSERT_TRUE(Window->CBCPT->isChecked());
    Choose(*Window->RGFinesStrength, 1);
    Window->CBCPT->click();
    ASSERT_FALSE(Window->CBCPT->isChecked());
    ASSERT_EQ(FinesStrengthSource, 1);
    ClickPage(pgSlopeStability);
    CutSlope();
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("CPT data are not available")));
    RunSearch();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(FinesStrengthSource, 0);
    EXPECT_EQ(Window->RGFinesStrength->ItemIndex(), 0);
    EXPECT_FALSE(FailureSurfaces.empty());
}

TEST_F(SlopePageTest, ClearSlopeDataEmptiesTheModelAndTheTables) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    w.BBTNAddPhreaticSurface->click();
    ClickWorld(-20, -12);
    ClickWorld(40, -4);
    ClickWorld(0, 0, Qt::RightButton);
    RunSearch();
    ASSERT_TRUE(w.LblFailureCircleXYR->text().contains(QStringLiteral("FS=")));
    w.BBTNClearSlopeGraph->click();
    // No caption of the cleared slope's circle stays.
    EXPECT_TRUE(w.LblFailureCircleXYR->text().isEmpty()) << w.LblFailureCircleXYR->text().toStdString();
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_EQ(CurrentSlopeLine, -1);
    EXPECT_EQ(PhreaticSpline, nullptr);
    EXPECT_TRUE(FailureSurfaces.empty());
    EXPECT_EQ(w.SGRDFailureSurfaces->RowCount(), 2);
    EXPECT_EQ(w.sGRDSlopeCoordinates->RowCount(), 2);
    EXPECT_EQ(w.PageControl4->currentWidget(), w.TSPointCoordinates);
    EXPECT_EQ(w.BBTNAddPhreaticSurface->text(), QStringLiteral("Define the Phreatic Surface"));
    // The drawing keeps its axes and layers, without a line.
    EXPECT_EQ(Count(w.MISlopeStability->Primitives(), TDrawKind::Axes), 1);
    EXPECT_EQ(CountLines(w.MISlopeStability->Primitives(), 0x000000, Qt::SolidLine, 2), 0);
}

TEST_F(SlopePageTest, SearchOfACutWithTwoFacesListsBothAndItsMirrorImageTheSame) {
    // A plateau digitised on the page: a 1:1 face rising at the left, a 1:2
    // face falling at the right, 6 ft high, ends level. The search lists
    // circles of both faces and shows the lowest of all, on the steep face;
    // the mirror image digitised afresh gives the same list, mirrored.
    TFRMMain& w = EnterSlopePage();
    platform::SetChecked(*w.CBMaintainAspectRatio, false, {});
    w.EDTSlopeXMin->setText("-45");
    w.EDTSlopeXMax->setText("45");
    w.EDTSlopeYMin->setText("-20");
    w.EDTSlopeYMax->setText("5");
    w.BBTNApplyLimitsInDrawing->click();
    const tD2Point plateau[] = {{-30, -6}, {-12, -6}, {-6, 0}, {12, 0}, {15, -6}, {30, -6}};
    auto digitise = [&](double sign) {
        for (tD2Point p : plateau) ClickWorld(sign * p.X, p.Y);
        ClickWorld(sign * plateau[5].X, plateau[5].Y, Qt::RightButton);
        ASSERT_FALSE(SlopeLineInProgress);
    };
    digitise(1.0);
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 100);
    const tFSMatrix drawn = FailureSurfaces;
    const int listed = FailureSurfaceCount;
    int left = 0, right = 0;
    for (int i = 0; i < listed; ++i) (drawn[std::size_t(i)][1] < 3.0 ? left : right)++;
    EXPECT_GT(left, 50);
    EXPECT_GT(right, 50);
    // The lowest circle lies over the steep face, is the grid's first row and is drawn.
    EXPECT_GT(drawn[0][1], 12.0);
    EXPECT_EQ(w.SGRDFailureSurfaces->Cells(0, 2), QString::fromStdString(FloatToTextFixed(drawn[0][0], 10, 4)));
    EXPECT_EQ(w.SGRDFailureSurfaces->RowCount(), listed + 2);
    if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR")) {
        (void)dir;
        const std::string size = std::to_string(w.width()) + "x" + std::to_string(w.height());
        user_driver::SaveScreenshot(w, ("slope-two-faces-" + size + ".png").c_str());
    }

    w.BBTNClearSlopeGraph->click();
    digitise(-1.0);
    RunSearch();
    ASSERT_EQ(FailureSurfaceCount, listed);
    ASSERT_EQ(FailureSurfaces.size(), drawn.size());
    int differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        TFailureSurfaceRow mirrored = drawn[i];
        mirrored[1] = 0.0 - mirrored[1];
        if (!(FailureSurfaces[i] == mirrored)) ++differing;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(w.SGRDFailureSurfaces->Cells(0, 2), QString::fromStdString(FloatToTextFixed(drawn[0][0], 10, 4)));
    EXPECT_EQ(w.SGRDFailureSurfaces->Cells(1, 2), QString::fromStdString(FloatToTextFixed(-drawn[0][1], 10, 4)));
    ASSERT_NE(FailureSurface, nullptr);
    EXPECT_LT(FailureSurface->pCenter.X, -12.0);
    if (std::getenv("STRATAVON_SCREENSHOT_DIR")) {
        const std::string size = std::to_string(w.width()) + "x" + std::to_string(w.height());
        user_driver::SaveScreenshot(w, ("slope-two-faces-mirrored-" + size + ".png").c_str());
    }
    EXPECT_TRUE(script->Shown().empty());
}

// The click on the drawing that raises "WOULD YOU LIKE TO DELETE THE CURRENT
// SLOPE DEFINITION..." only asks: after Yes the slope is gone and the next
// click is the new slope's first point, so a point to the left of the asking
// click is taken.
TEST_F(SlopePageTest, TheClickThatAsksToDeleteTheSlopeOnlyAsks) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    script->Then(platform::AnswerMessage(TModalResult::No, QStringLiteral("WOULD YOU LIKE TO DELETE")));
    ClickWorld(10, -15);
    EXPECT_EQ(SlopeLineCount, 1);
    ExpectPoints(*SlopeLines[0], {{-20, -10}, {0, -10}, {20, 0}, {40, 0}});
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("WOULD YOU LIKE TO DELETE")));
    ClickWorld(10, -15);
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_FALSE(SlopeLineInProgress);
    for (tD2Point p : {tD2Point{-10, -12}, tD2Point{5, -12}, tD2Point{15, -5}}) ClickWorld(p.X, p.Y);
    ClickWorld(15, -5, Qt::RightButton);
    ASSERT_EQ(SlopeLineCount, 1);
    EXPECT_EQ(SlopeLines[0]->SLPointsCounter(), 3);
    EXPECT_NEAR(SlopeLines[0]->SLPoints[0].X, -10, PixelTolerance());
    EXPECT_NEAR(SlopeLines[0]->SLPoints[0].Y, -12, PixelTolerance());
    EXPECT_EQ(w.sGRDSlopeCoordinates->RowCount(), 4);
}

// "Apply the above Limits" redraws the circle shown, the row chosen in the
// list whose numbers the header gives, not the best circle of the search's
// last pass.
TEST_F(SlopePageTest, ApplyingTheLimitsRedrawsTheCircleShown) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 3);
    w.BitBtn4->click();
    w.SBFSup->click();
    w.SBFSup->click();
    ASSERT_EQ(SelectedFailureSurface, 2);
    const TFailureSurfaceRow shown = FailureSurfaces[2];
    ASSERT_TRUE(CriticalCircle.size() >= 4);
    ASSERT_FALSE(CriticalCircle[1] == shown[1] && CriticalCircle[2] == shown[2] && CriticalCircle[3] == shown[3]);
    const QString header = w.LblFailureCircleXYR->text();
    ASSERT_TRUE(header.contains(QStringLiteral("FS=")));
    w.BBTNApplyLimitsInDrawing->click();
    EXPECT_EQ(w.LblFailureCircleXYR->text(), header);
    ASSERT_TRUE(FailureSurface);
    EXPECT_DOUBLE_EQ(FailureSurface->Radius, shown[3]);
    EXPECT_DOUBLE_EQ(FailureSurface->pCenter.X, shown[1]);
    EXPECT_EQ(SelectedFailureSurface, 2);
}

// The "Method" list is seen to open: it drops below its box (not over it,
// where its one item covers the box and nothing seems to happen), shows its
// item whole, and once closed the drawing takes the next click.
TEST_F(SlopePageTest, TheMethodListOpensBelowItsBoxAndTheDrawingTakesTheNextClick) {
    TFRMMain& w = EnterSlopePage();
    QComboBox& box = *w.CBSlopeStabilityMethod;
    user_driver::ClickOn(box);
    QApplication::processEvents();
    QWidget* list = box.view()->window();
    ASSERT_NE(list, box.window());
    ASSERT_TRUE(list->isVisible());
    const QRect boxRect(box.mapToGlobal(QPoint(0, 0)), box.size());
    const QRect listRect(list->mapToGlobal(QPoint(0, 0)), list->size());
    EXPECT_FALSE(listRect.contains(boxRect.center()));
    EXPECT_GE(listRect.top(), boxRect.center().y());
    const QRect item = box.view()->visualRect(box.model()->index(0, 0));
    EXPECT_FALSE(item.isEmpty());
    EXPECT_TRUE(box.view()->viewport()->rect().contains(item));
    user_driver::TypeKey(list, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(box.currentIndex(), 0);
    ClickWorld(-20, -10);
    EXPECT_EQ(SlopeLineCount, 1);
    EXPECT_TRUE(SlopeLineInProgress);
}
