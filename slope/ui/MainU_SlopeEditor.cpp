// The mouse editor of the Slope Stability page: digitising the ground
// surface and the fill boundaries on the drawing, moving their points and the
// points of the phreatic surface, dragging surface loads along the ground,
// panning with Shift and zooming with the wheel, and the buttons that arm
// these modes or clear the model. The rules live in slope/SlopeEditing.h;
// this file turns pointer positions into world points and keeps the tables,
// the read-outs and the drawing.
#include "slope/ui/SlopePageControls.h"

#include "app/PageServices.h"

#include "app/UiText.h"
#include "model/InputRanges.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/MathImage.h"
#include "platform/StringGrid.h"
#include "slope/SlopeEditing.h"
#include "slope/SlopeInputs.h"
#include "slope/SlopeView.h"
#include "slope/ui/FailureSurfaceGrid.h"
#include "slope/ui/SlopeActions.h"
#include "slope/ui/SlopeEditModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>

#include <cmath>
#include <cstdlib>

namespace {

using ui_text::Fixed;
using ui_text::Q;

// A point is hit within this many pixels of the pointer in x and in y.
constexpr int kHitPixels = 3;
// The pen of a line being digitised and of the cut mode's ground surface.
constexpr int kDigitisingWidth = 2;
// Colours are packed as 0xRRGGBB, the layout the random line colour in MISlopeStabilityMouseUp
// builds by shifting red by 16 and green by 8.
constexpr std::uint32_t kCutLineColour = 0xFF0000;
constexpr std::uint32_t kPhreaticColour = 0x0000FF;
// The random colour of a line numbered beyond the fill colours: each of red,
// green and blue from 0 to this.
constexpr int kRandomColourTop = 239;

}  // namespace

// ---------------------------------------------------------------------------
// Helpers of the tables and the live drawing
// ---------------------------------------------------------------------------

std::uint32_t TSlopePage::DigitisingColor(int Line) const {
    // In cut mode there is only the ground line, so one colour serves whatever index is asked for.
    if (SlopeIsCut) return kCutLineColour;
    // A negative index or one past the fill colours gets the random colour chosen when that line
    // was started in MISlopeStabilityMouseUp.
    if (Line >= 0 && Line < int(FillColors.size())) return FillColors[std::size_t(Line)];
    return fRandomLineColor;
}

// With LineTo set, draws a segment from the pen's current position to P; otherwise it only moves
// there. It then draws a square marker around P and leaves the pen on P.
void TSlopePage::DrawDigitisedPoint(tD2Point P, std::uint32_t Color, bool LineTo) {
    TMathImage& mi = *MISlopeStability;
    mi.SetPenStyle(Qt::SolidLine);
    mi.SetPenColor(Color);
    mi.SetPenWidth(kDigitisingWidth);
    if (LineTo)
        mi.DrawLineTo(P.X, P.Y);
    else
        mi.MoveToPoint(P.X, P.Y);
    // The marker is drawn with a thin pen whatever width the segment used.
    mi.SetPenWidth(1);
    mi.DrawPoint(P.X, P.Y);
    // The marker's half-width is a share of the visible x range, so it keeps the same on-screen
    // size at every zoom. For example, a share of 0.01 and a range of 50 give h = 0.5 world units,
    // a square 1 unit wide.
    const double h = SlopeDigitisingMarkerShare * SlopeXRange;
    mi.DrawRectangle(P.X - h, P.Y - h, P.X + h, P.Y + h);
    // Puts the pen back on P, so the next DrawLineTo starts from this point and not from a corner
    // of the marker.
    mi.MoveToPoint(P.X, P.Y);
}

// Rebuilds the coordinate table for one line: row 0 is the header and point i goes to row i + 1,
// numbered from 1.
void TSlopePage::ResetSlopePointTable(const TSlopeLineObj& Line) {
    TStringGrid& g = *sGRDSlopeCoordinates;
    // Every column is cleared first, so no values from a longer line are left below the new ones.
    for (int c = 0; c < g.ColCount(); ++c) g.ClearCol(c);
    const QString unit = Q(LengthUnitLabel(UnitSystem));
    g.SetCells(0, 0, QStringLiteral("POINT #"));
    g.SetCells(1, 0, QStringLiteral("X (") + unit + QStringLiteral(")"));
    g.SetCells(2, 0, QStringLiteral("Y (") + unit + QStringLiteral(")"));
    // At least two rows are kept, so a line with no points still shows one empty row under the
    // header.
    g.SetRowCount(std::max(2, Line.SLPointsCounter() + 1));
    g.SetFixedRows(1);
    for (int i = 0; i < Line.SLPointsCounter(); ++i) {
        const tD2Point& p = Line.SLPoints[std::size_t(i)];
        g.SetCells(0, i + 1, QString::number(i + 1));
        g.SetCells(1, i + 1, Fixed(p.X, 10, 2));
        g.SetCells(2, i + 1, Q(FloatToTextGeneral(p.Y, 10, 2)));
    }
}

// Called after a point has been added to the current line, so that line's point count is already
// the row of the new point. With 3 points the new point goes to row 3, labelled 3, as
// ResetSlopePointTable would place it.
void TSlopePage::AppendSlopePointRow(tD2Point P) {
    TStringGrid& g = *sGRDSlopeCoordinates;
    const TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), CurrentSlopeLine);
    // Without a current line, the row is the grid's row count, which appends one row past the end.
    const int row = line ? line->SLPointsCounter() : g.RowCount();
    // The grid only grows here and is never shrunk.
    if (g.RowCount() < row + 1) g.SetRowCount(row + 1);
    g.SetCells(0, row, QString::number(row));
    g.SetCells(1, row, Fixed(P.X, 10, 2));
    g.SetCells(2, row, Q(FloatToTextGeneral(P.Y, 10, 2)));
}

// Rows 0 and 1 are fixed headers. PhreaticPoints is read from index 1, and point i goes to row i +
// 1.
void TSlopePage::FillPhreaticTable() {
    TStringGrid& g = *SGRSlopePhreaticCoordinates;
    // At least three rows are kept, so one data row stays visible when there are no points.
    g.SetRowCount(std::max(3, PhreaticPointCount + 2));
    g.SetFixedRows(2);
    // Blanks the first data row, which is all that shows when the count is zero.
    g.ClearRow(2);
    // The loop is bounded by both the count and the vector's size, so a count larger than the
    // stored points reads nothing past the end.
    for (int i = 1; i <= PhreaticPointCount && std::size_t(i) < PhreaticPoints.size(); ++i) {
        g.SetCells(0, i + 1, Fixed(PhreaticPoints[std::size_t(i)].X, 10, 2));
        g.SetCells(1, i + 1, Fixed(PhreaticPoints[std::size_t(i)].Y, 10, 2));
    }
}

// ---------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------

double TSlopePage::LoadPointerX(tD2Point World) {
    // Only X is snapped. The callers either drop the load onto the ground with GroundPointUnder or
    // draw it at the pointer's own Y.
    return CBClosestGridPoint->isChecked() ? SnapToSlopeGrid(ProgramSlopeEditModel(), World).X : World.X;
}

// A press only starts actions: a load drag, a pan, or a point move. Additions and closing of lines
// happen on release.
void TSlopePage::MISlopeStabilityMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    const bool left = Button == Qt::LeftButton;
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    // With no lines there is nothing to move or close, so Ctrl+left and right presses are ignored.
    if (SlopeLineCount == 0 && ((left && ctrl) || Button == Qt::RightButton)) return;
    TMathImage& mi = *MISlopeStability;
    const tD2Point world{mi.WorldX(X), mi.WorldY(Y)};

    // The press that follows BBTNAddSlopeSurfaceLoadClick starts the load on the ground under the
    // pointer. Intensities and angle are zero and the orientation is vertical until the user edits
    // the row.
    if (AddingSurfaceLoad) {
        SurfaceLoadStart = GroundPointUnder(ProgramSlopeEditModel(), LoadPointerX(world), world.Y);
        SurfaceLoadQStart = 0.0;
        SurfaceLoadQEnd = 0.0;
        SurfaceLoadAngle = 0.0;
        SurfaceLoadOrientation = TSlopeLoadOrientation::sloVerticalD;
        TStringGrid& g = *SGRSurfaceLoads;
        // SurfaceLoadCount was already raised by the add button. Rows 0 and 1 are headers, so load
        // n goes to row n + 1.
        const int row = SurfaceLoadCount + 1;
        if (g.RowCount() < row + 1) g.SetRowCount(row + 1);
        g.SetCells(0, row, QString::number(SurfaceLoadCount));
        g.SetCells(1, row, Fixed(SurfaceLoadStart.X, 10, 2));
        // The end X is provisional, one unit past the start, until the release writes the real end
        // into this column.
        g.SetCells(2, row, Fixed(SurfaceLoadStart.X + 1.0, 10, 2));
        g.SetCells(3, row, Fixed(0.0, 10, 2));
        g.SetCells(4, row, Fixed(0.0, 10, 2));
        g.SetCells(5, row, Q(LoadOrientationNames[0]));
        g.SetCells(6, row, Fixed(0.0, 10, 2));
        // Switches from arming to dragging, so MouseMove draws the outline and MouseUp completes
        // the load.
        AddingSurfaceLoad = false;
        DraggingSurfaceLoad = true;
        mi.setCursor(Qt::CrossCursor);
        return;
    }
    // Shift with the left button pans. The anchor is kept in world units for MouseMove.
    if (left && Shift.testFlag(Qt::ShiftModifier)) {
        SlopePanning = true;
        PanAnchor = world;
        mi.setCursor(Qt::ClosedHandCursor);
        return;
    }
    // A point cannot be moved while a line is still being digitised, because that line is only
    // completed by a right-click.
    if (left && ctrl && SlopeLineInProgress) {
        platform::ShowErrorMessage(QStringLiteral("PLEASE COMPLETE DEFINING THE SLOPE BY CLICKING THE RIGHT BUTTON OF "
                                                  "YOUR MOUSE BEFORE YOU ATTEMPT TO MOVE A SLOPE POINT"));
        return;
    }
    if (left && ctrl) {
        MovingSlopePoint = true;
        mi.setCursor(Qt::PointingHandCursor);
        // The hit test is done in window pixels: a point counts when it lies within kHitPixels of
        // the pointer in both x and y. HitLineIndex is read back after the call.
        HitTestSlopePoints(ProgramSlopeEditModel(), [&](tD2Point p) {
            return std::abs(mi.WindowX(p.X) - X) <= kHitPixels && std::abs(mi.WindowY(p.Y) - Y) <= kHitPixels;
        });
        // For example, HitLineIndex 3 with two combo items selects index 1. The index is clamped
        // to the last item, and the change handler is run directly so the page follows the
        // selected line.
        if (HitLineIndex > 0) {
            SelectedSlopeLine = HitLineIndex;
            platform::SetComboIndex(*CBCurrentSlope, std::min(HitLineIndex - 1, CBCurrentSlope->count() - 1));
            CBCurrentSlopeChange();
        }
    }
}

void TSlopePage::MISlopeStabilityMouseMove(Qt::KeyboardModifiers Shift, int X, int Y) {
    TMathImage& mi = *MISlopeStability;
    const tD2Point world{mi.WorldX(X), mi.WorldY(Y)};
    // The read-outs show the snapped point when snapping is on, so they show where a click would
    // land.
    const tD2Point shown = CBClosestGridPoint->isChecked() ? SnapToSlopeGrid(ProgramSlopeEditModel(), world) : world;
    LBLSlopeMouseX->setText(Fixed(shown.X, 10, 2));
    LBLSlopeMouseY->setText(Fixed(shown.Y, 10, 2));
    // A negative current line stops everything after the read-outs.
    if (CurrentSlopeLine < 0) return;
    const TSlopeLineObj* current = SlopeLineAt(ProgramSlopeEditModel(), CurrentSlopeLine);
    // SlopeLines[0] is the ground. Its elevation is shown only when the current line is complete
    // with more than two points and a ground surface exists.
    if (!SlopeLines.empty() && CurrentSlopeLine <= SlopeLineCount && current && current->SLPointsCounter() > 2 &&
        !SlopeLineInProgress && GroundSurfaceExists(ProgramSlopeEditModel())) {
        const double y = SlopeLines[0]->yOfx(shown.X);
        // A value of NoElevation or below means x is off the surface, and the label keeps its last
        // text.
        if (y > NoElevation) LBLSlopeSurfaceY->setText(Fixed(y, 10, 2));
    }

    // The whole plot is redrawn, then an outline is drawn from the start to the pointer, one grid
    // spacing deep, as a rubber band for the load.
    if (DraggingSurfaceLoad) {
        lblSlopeActions->setText(SlopeActionCaption(saLoads));
        // The load drawn while dragged ends where the release will put it.
        SurfaceLoadEnd = {LoadPointerX(world), world.Y};
        PlotSlopes();
        mi.SetPenWidth(2);
        mi.DrawPolygon({{SurfaceLoadStart.X, SurfaceLoadStart.Y},
                        {SurfaceLoadEnd.X, SurfaceLoadEnd.Y},
                        {SurfaceLoadEnd.X, SurfaceLoadEnd.Y + SlopeGridSpacing},
                        {SurfaceLoadStart.X, SurfaceLoadStart.Y + SlopeGridSpacing}});
        mi.SetPenWidth(1);
    } else if (SlopePanning && Shift.testFlag(Qt::ShiftModifier)) {
        lblSlopeActions->setText(SlopeActionCaption(saPanning));
        const double dx = world.X - PanAnchor.X;
        const double dy = world.Y - PanAnchor.Y;
        SlopeXMin -= dx;
        SlopeXMax -= dx;
        SlopeYMin -= dy;
        SlopeYMax -= dy;
        WriteSlopeLimitEdits();
        PlotSelectedFailureSurface();
    } else if (SlopePointHit && Shift.testFlag(Qt::ControlModifier)) {
        lblSlopeActions->setText(SlopeActionCaption(saMovingPoints));
        const tD2Point placed = MoveHitSlopePoint(ProgramSlopeEditModel(), shown);
        EliminateFailureSurfaces();
        PlotSlopes();
        // Row HitPointIndex + 1 follows the layout of ResetSlopePointTable.
        sGRDSlopeCoordinates->SetCells(1, HitPointIndex + 1, Fixed(placed.X, 10, 2));
        sGRDSlopeCoordinates->SetCells(2, HitPointIndex + 1, Fixed(placed.Y, 10, 2));
    } else if (PhreaticPointHit && Shift.testFlag(Qt::ControlModifier)) {
        lblSlopeActions->setText(SlopeActionCaption(saMovingPoints));
        const bool valid = MoveHitPhreaticPoint(ProgramSlopeEditModel(), world);
        PlotSlopes();
        if (!valid) {
            FillPhreaticTable();
            platform::ShowErrorMessage(Q(PhreaticEntryMessage));
        }
    }
}

// A release finishes the action that its press or mode started. The branches are tried in order:
// load drag, phreatic move, phreatic entry, pan, point move, then digitising in cut mode or fill
// mode.
void TSlopePage::MISlopeStabilityMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    const bool left = Button == Qt::LeftButton;
    const bool right = Button == Qt::RightButton;
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    if (SlopeLineCount == 0 && ((left && ctrl) || right)) return;
    TMathImage& mi = *MISlopeStability;
    const tD2Point world{mi.WorldX(X), mi.WorldY(Y)};
    CellSelectHandled = true;
    {
        // The caption follows the sub-page that is showing, and defaults to adding points.
        QWidget* sub = PageControl4->currentWidget();
        const TSlopeAction action = sub == TSPhreaticSurface     ? saPhreatic
                           : sub == TSSurfaceLoads      ? saLoads
                           : sub == TSSlopeSeismicLoads ? saSeismic
                           : sub == TSFillMaterial      ? saMaterials
                           : sub == TSFailureSurfaces   ? saFailureSurfaces
                                                        : saAddingPoints;
        lblSlopeActions->setText(SlopeActionCaption(action));
    }

    // A: the end of a load drag.
    if (DraggingSurfaceLoad) {
        // The end is dropped onto the ground as the start was. Its X replaces the provisional
        // value in column 2.
        SurfaceLoadEnd = GroundPointUnder(ProgramSlopeEditModel(), LoadPointerX(world), world.Y);
        const int row = SurfaceLoadCount + 1;
        SGRSurfaceLoads->SetCells(2, row, Fixed(SurfaceLoadEnd.X, 10, 2));
        AppendEnteredSurfaceLoad(ProgramSlopeEditModel());
        DraggingSurfaceLoad = false;
        // Restores the controls that BBTNAddSlopeSurfaceLoadClick disabled.
        auto enable = [this] {
            BBTNDeleteSlopeSurfaceLoad->setEnabled(true);
            BBTNSlopeFactorOfSafety->setEnabled(true);
            SGRSurfaceLoads->setEnabled(true);
            BBTNAddSlopeSurfaceLoad->setEnabled(true);
        };
        mi.setCursor(Qt::ArrowCursor);
        // A click without a drag leaves zero length. The row is selected and removed through the
        // delete handler, the user is told, and adding is armed again for another try.
        if (SameFloat(SurfaceLoadEnd.X, SurfaceLoadStart.X)) {
            GridEditRow = row;
            SurfaceLoadRowSelected = true;
            BBTNDeleteSlopeSurfaceLoadClick();
            enable();
            platform::ShowErrorMessage(QStringLiteral(
                "THE OPERATION OF ADDING A SURFACE LOAD REQUIRES DRAGGING THE MOUSE FROM THE STARTING POINT TO THE "
                "ENDING POINT: CLICK - DRAG - RELEASE"));
            BBTNAddSlopeSurfaceLoadClick();
            return;
        }
        PlotSlopes();
        enable();
        // The new row's first value cell is opened for editing, so the user can type the load
        // straight away.
        SGRSurfaceLoads->setFocus(Qt::MouseFocusReason);
        SGRSurfaceLoads->SetCurrentCell(1, row);
        SGRSurfaceLoads->SetEditorMode(true);
        return;
    }
    // B: the end of a phreatic point move.
    if (PhreaticPointHit) {
        FillPhreaticTable();
        PhreaticPointHit = false;
        MovingSlopePoint = false;
        mi.setCursor(Qt::ArrowCursor);
        return;
    }
    // C: the points of the phreatic surface.
    if (DefiningPhreaticSurface) {
        // Ignored leaves everything as it was, including the flags below.
        if (left && !ctrl) {
            const TPhreaticPointAdded added = AddPhreaticPoint(ProgramSlopeEditModel(), world);
            if (added == TPhreaticPointAdded::Ignored) return;
            // From the second point on, the whole plot is redrawn. For the first point, only a
            // dashed pen is placed there, ready for the next segment.
            if (PhreaticPointCount > 1) {
                PlotSlopes();
                if (added == TPhreaticPointAdded::Dropped) platform::ShowErrorMessage(Q(PhreaticEntryMessage));
            } else {
                mi.SetPenColor(kPhreaticColour);
                mi.SetPenWidth(1);
                mi.SetPenStyle(Qt::DashLine);
                mi.MoveToPoint(world.X, world.Y);
            }
            // Every phreatic point is redrawn as a square, sized as a share of the x range like
            // the digitising marker.
            const double h = SlopeMarkerShare * SlopeXRange;
            mi.SetPenColor(kPhreaticColour);
            mi.SetPenStyle(Qt::SolidLine);
            for (int i = 1; i <= PhreaticPointCount && std::size_t(i) < PhreaticPoints.size(); ++i) {
                const tD2Point& p = PhreaticPoints[std::size_t(i)];
                mi.DrawRectangle(p.X - h, p.Y - h, p.X + h, p.Y + h);
            }
            FillPhreaticTable();
        } else if (right) {
            DefiningPhreaticSurface = false;
            BBTNAddPhreaticSurface->setText(QStringLiteral("Add to the Phreatic Surface"));
            PlotSlopes();
        }
        // Any release in this mode ends a pending move and restores the cursor.
        MovingSlopePoint = false;
        SlopePointHit = false;
        mi.setCursor(Qt::ArrowCursor);
        return;
    }

    if (SlopePanning) {
        SlopePanning = false;
        mi.setCursor(Qt::ArrowCursor);
        return;
    }
    // A left or middle release ends a point move started with Ctrl+left.
    if ((left || Button == Qt::MiddleButton) && MovingSlopePoint) {
        SlopePointHit = false;
        MovingSlopePoint = false;
        mi.setCursor(Qt::ArrowCursor);
        return;
    }

    if (SlopeIsCut) {
        if (right) {
            CloseCutGroundLine(ProgramSlopeEditModel());
            PlotSlopes();
            return;
        }
        if (!left || ctrl) return;
        // The previous point is taken before the new one is added, so the segment runs from it to
        // the new point. On an empty line, both ends are the click itself.
        if (SlopeLineInProgress) {
            const TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), 0);
            const tD2Point last = line && line->SLPointsCounter() > 0 ? line->SLPoints.back() : world;
            const tD2Point P = AddCutGroundPoint(ProgramSlopeEditModel(), world);
            mi.MoveToPoint(last.X, last.Y);
            DrawDigitisedPoint(P, kCutLineColour, true);
            AppendSlopePointRow(P);
            PlotSlopes();
            return;
        }
        // The click that finds a line already present only asks whether to replace it. A Yes
        // clears the model, and the next click starts the new line.
        if (SlopeLineCount >= 1) {
            // This click only asks: the new slope starts at the next one.
            const platform::TModalResult answer = platform::MessageDlg(
                QStringLiteral("WOULD YOU LIKE TO DELETE THE CURRENT SLOPE DEFINITION AND CREATE A NEW ONE?"),
                platform::TMsgDlgType::Confirmation, platform::mbYesNoCancel, platform::TModalResult::No);
            if (answer != platform::TModalResult::Yes) return;
            FreeDigitisedLines(ProgramSlopeEditModel());
            BBTNClearSlopeGraphClick();
            return;
        }
        BBTNClearSlopeGraphClick();
        const tD2Point P = CBClosestGridPoint->isChecked() ? SnapToSlopeGrid(ProgramSlopeEditModel(), world) : world;
        StartCutGroundLine(ProgramSlopeEditModel(), P);
        SelectedSlopeLine = 0;
        DrawDigitisedPoint(P, kCutLineColour, false);
        ResetSlopePointTable(*SlopeLines[0]);
        return;
    }

    // Fill mode.
    if (right) {
        // A right-click only closes a line that is being digitised.
        if (!SlopeLineInProgress) return;
        // CloseFillLine reports whether the closed line was a fill boundary rather than the
        // ground.
        const bool boundary = CloseFillLine(ProgramSlopeEditModel());
        if (!boundary) {
            if (CBCurrentSlope->count() == 0) CBCurrentSlope->addItem(QStringLiteral("GROUND SURFACE"));
            platform::SetComboIndex(*CBCurrentSlope, 0);
        } else {
            SGFillMaterials->setEnabled(true);
            // For example, CurrentSlopeLine 2 adds "FILL # 1" and selects index 1, clamped to the
            // last item.
            CBCurrentSlope->addItem(QStringLiteral("FILL # ") + QString::number(CurrentSlopeLine - 1));
            platform::SetComboIndex(*CBCurrentSlope, std::min(CurrentSlopeLine - 1, CBCurrentSlope->count() - 1));
            ShowSlopeSubPage(TSFillMaterial);
        }
        PlotSlopes();
        // When there is more than one fill, the new fill's row is numbered FillCount - 1 and gets
        // the default strength criterion. The cursor goes to its unit weight, in row
        // CurrentSlopeLine if the grid has that row, else in row FillCount.
        AddFillOfClosedLine(ProgramSlopeEditModel());
        if (FillCount > 1) {
            SetFillTableRows(FillCount + 1);
            SGFillMaterials->SetCells(0, FillCount, QString::number(FillCount - 1));
            SGFillMaterials->SetCells(4, FillCount, QString::fromLatin1(FillStrengthCriterion));
            const int row = CurrentSlopeLine < SGFillMaterials->RowCount() ? CurrentSlopeLine : FillCount;
            SGFillMaterials->SetCurrentCell(fill_grid::UnitWeight, row);
        }
        return;
    }
    if (!left || ctrl) return;
    // Works like the cut-mode branch, but each line has its own colour from DigitisingColor.
    if (SlopeLineInProgress) {
        const TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), CurrentSlopeLine);
        const tD2Point last = line && line->SLPointsCounter() > 0 ? line->SLPoints.back() : world;
        const tD2Point P = AddFillLinePoint(ProgramSlopeEditModel(), world);
        mi.MoveToPoint(last.X, last.Y);
        DrawDigitisedPoint(P, DigitisingColor(CurrentSlopeLine), true);
        AppendSlopePointRow(P);
        PlotSlopes();
        return;
    }
    // Holding Shift skips the question. A No answer leaves the drawing unchanged.
    if (!Shift.testFlag(Qt::ShiftModifier) && SlopeLineCount > 0) {
        const platform::TModalResult answer =
            platform::MessageDlg(QStringLiteral("WOULD YOU LIKE TO ADD ANOTHER SLOPE DEFINING SURFACE?"),
                                 platform::TMsgDlgType::Confirmation, platform::mbYesNoCancel,
                                 platform::TModalResult::Yes);
        if (answer == platform::TModalResult::No) return;
    }
    // The first line of a model starts from a cleared graph.
    if (SlopeLineCount < 1) BBTNClearSlopeGraphClick();
    const tD2Point P = StartFillLine(ProgramSlopeEditModel(), world);
    // Lines beyond the fill colours get a random colour with each channel from 0 to
    // kRandomColourTop. For example, channels 200, 10 and 5 give 0xC80A05.
    if (CurrentSlopeLine >= int(FillColors.size())) {
        QRandomGenerator* random = QRandomGenerator::global();
        fRandomLineColor = (std::uint32_t(random->bounded(kRandomColourTop + 1)) << 16) |
                           (std::uint32_t(random->bounded(kRandomColourTop + 1)) << 8) |
                           std::uint32_t(random->bounded(kRandomColourTop + 1));
    }
    DrawDigitisedPoint(P, DigitisingColor(CurrentSlopeLine), false);
    ResetSlopePointTable(*SlopeLineAt(ProgramSlopeEditModel(), CurrentSlopeLine));
}

// A window still at 0 to 0 in x has nothing drawn to zoom.
void TSlopePage::MISlopeStabilityMouseWheel(int Delta, Qt::KeyboardModifiers, int, int) {
    if (SameFloat(SlopeXMin, 0.0) && SameFloat(SlopeXMax, 0.0)) return;
    SlopeZoomed = true;
    if (CBAllowFontResizing->isChecked()) {
        // Each wheel event changes the font by one step, whatever the size of Delta. The label
        // fonts are half of it with integer division, so 11 gives 5.
        ZoomFontSize += Delta > 0 ? 1 : -1;
        LayerLabelFontSize = ZoomFontSize / 2;
        GradeLabelFontSize = ZoomFontSize / 2;
    }
    const TSlopeWindow w = ZoomSlopeWindow({SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax}, Delta);
    SlopeXMin = w.XMin;
    SlopeXMax = w.XMax;
    SlopeYMin = w.YMin;
    SlopeYMax = w.YMax;
    // The ranges are recomputed, because zooming changes them, unlike panning.
    SlopeXRange = w.XRange();
    SlopeYRange = w.YRange();
    WriteSlopeLimitEdits();
    // The grid spacing depends on the window, so it is marked for recomputing.
    SlopeGridSpacingStale = true;
    PlotSelectedFailureSurface();
}

void TSlopePage::MISlopeStabilityMouseLeave() {
    // Leaving the drawing clears the zoom flag and blanks the three read-outs.
    SlopeZoomed = false;
    LBLSlopeMouseX->setText(QStringLiteral(" "));
    LBLSlopeMouseY->setText(QStringLiteral(" "));
    LBLSlopeSurfaceY->setText(QStringLiteral(" "));
}

void TSlopePage::MISlopeStabilityResize() {
    // After a resize, the depth handler is run again, but only when a slope has been plotted and
    // no search is running.
    if (SlopePlotted && !fSlopeSearchRunning) EDTMinSlopeDepthChange();
}

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------

void TSlopePage::BBTNDefineOriginalGroundClick() {
    // Replacing an existing model needs a Yes; the default is No. A Yes frees the lines, returns
    // the fill table to its two rows and clears the failure surfaces.
    if (SlopeLineCount >= 1) {
        const platform::TModalResult answer = platform::MessageDlg(
            QStringLiteral("WOULD YOU LIKE TO DELETE THE CURRENT SLOPE DEFINITION AND CREATE A NEW ONE?"),
            platform::TMsgDlgType::Confirmation, platform::mbYesNoCancel, platform::TModalResult::No);
        if (answer != platform::TModalResult::Yes) return;
        FreeDigitisedLines(ProgramSlopeEditModel());
        SetFillTableRows(2);
        SGRDFailureSurfaces->Clear();
        PlotSlopes();
    }
    // The next line started by a click is the ground surface, and the combo box lists only it.
    SlopeLineCount = 0;
    CurrentSlopeLine = 1;
    DefiningGroundSurface = true;
    SlopeLineInProgress = false;
    CBCurrentSlope->clear();
    CBCurrentSlope->addItem(QStringLiteral("GROUND SURFACE"));
    platform::SetComboIndex(*CBCurrentSlope, 0);
}

void TSlopePage::BBTNAddFillBoundaryClick() {
    // A fill boundary needs a completed ground surface. Raising CurrentSlopeLine gives the next
    // click a new line index.
    if (SlopeLineCount < 1 || !GroundSurfaceDefined) RaiseProgramError(GroundFirstMessage);
    ++CurrentSlopeLine;
    DefiningGroundSurface = false;
    SlopeLineInProgress = false;
    platform::SetComboIndex(*CBCurrentSlope, 0);
}

void TSlopePage::BBTNAddPhreaticSurfaceClick() {
    // A phreatic surface needs a ground surface to lie under. This only arms the mode, and points
    // are added on release in MISlopeStabilityMouseUp.
    if (!GroundSurfaceExists(ProgramSlopeEditModel())) RaiseProgramError(GroundBeforePhreaticMessage);
    DefiningPhreaticSurface = true;
}

// Arms the adding of one surface load. The next press starts it and the release ends it.
void TSlopePage::BBTNAddSlopeSurfaceLoadClick() {
    if (!GroundSurfaceExists(ProgramSlopeEditModel())) RaiseProgramError(GroundBeforeLoadMessage);
    // Checks that one more load still fits within the load count limit.
    RequireRoomForOneMore(TSlopeCount::scSurfaceLoads, static_cast<int>(SlopeSurfaceLoads.size()));
    if (Services_.HintsShown())
        platform::MessageDlg(QStringLiteral("MOVE YOUR MOUSE TO THE STARTING POINT OF THE SURFACE LOAD. CLICK AND DRAG "
                                            "TO THE ENDING POINT OF THE SURFACE LOAD"),
                             platform::TMsgDlgType::Information, platform::mbOK, platform::TModalResult::OK);
    // The count is raised before the press, so MISlopeStabilityMouseDown writes the new load into
    // row SurfaceLoadCount + 1. For example, count 2 needs at least 4 rows: two headers and two
    // loads.
    ++SurfaceLoadCount;
    if (SurfaceLoadCount > 1) SGRSurfaceLoads->SetRowCount(std::max(SGRSurfaceLoads->RowCount(), SurfaceLoadCount + 2));
    AddingSurfaceLoad = true;
    MISlopeStability->setCursor(Qt::CrossCursor);
    // These controls stay disabled until the release, the zero-length retry or a clear enables
    // them again.
    BBTNSlopeFactorOfSafety->setEnabled(false);
    SGRSurfaceLoads->setEnabled(false);
    BBTNAddSlopeSurfaceLoad->setEnabled(false);
}

// Enables again the controls that a pending load add may have left disabled.
void TSlopePage::BBTNClearSlopeGraphClick() {
    BBTNDeleteSlopeSurfaceLoad->setEnabled(true);
    BBTNSlopeFactorOfSafety->setEnabled(true);
    SGRSurfaceLoads->setEnabled(true);
    BBTNAddSlopeSurfaceLoad->setEnabled(true);
    // Taken before ClearSlopeModel, which empties the loads.
    const bool hadLoads = !SlopeSurfaceLoads.empty();
    ClearSlopeModel(ProgramSlopeEditModel());
    // No circle is left, nor its caption.
    LblFailureCircleXYR->clear();
    // The load grid goes back to its two header rows and one empty row.
    if (hadLoads || SGRSurfaceLoads->RowCount() > 3) {
        for (int r = 2; r < SGRSurfaceLoads->RowCount(); ++r) SGRSurfaceLoads->ClearRow(r);
        SGRSurfaceLoads->SetRowCount(3);
    }
    SGRDFailureSurfaces->Clear();
    ShowShownFailureSurfaceNote();
    CBCurrentSlope->clear();
    BBTNAddPhreaticSurface->setText(QStringLiteral("Define the Phreatic Surface"));
    FillPhreaticTable();
    MISlopeStability->Clear();
    MISlopeStability->setCursor(Qt::ArrowCursor);
    if (SlopeIsFill) SetFillTableRows(2);
    sGRDSlopeCoordinates->SetRowCount(2);
    sGRDSlopeCoordinates->ClearRow(1);
    // Unchecks the seismic box and runs its click handler, so the seismic state follows the box.
    platform::SetChecked(*CBSlopeSeismicLoads, false, [this] { CBSlopeSeismicLoadsClick(); });
    PlotSlopes();
    ShowSlopeSubPage(TSPointCoordinates);
    lblSlopeActions->setText(SlopeActionCaption(saAddingPoints));
}

// Removes the phreatic surface only if a spline exists, and drops failure surfaces that were
// computed with it. Either way, the entry mode ends and the table and button text are reset.
void TSlopePage::BBTNDeletePhreaticSurfaceClick() {
    if (PhreaticSpline) {
        DeletePhreaticSurface(ProgramSlopeEditModel());
        PlotSlopes();
        EliminateFailureSurfaces();
    }
    DefiningPhreaticSurface = false;
    FillPhreaticTable();
    BBTNAddPhreaticSurface->setText(QStringLiteral("Define the Phreatic Surface"));
}

// The hint is shown only when the page services say hints are on.
void TSlopePage::BBTNClearSlopeGraphMouseMove() { ShowControlHint(BBTNClearSlopeGraph, Services_.HintsShown()); }
