// The tables of the Slope Stability page that mirror the slope model (the
// points of the line shown, the phreatic points, the fill materials and the
// surface loads), the point-insertion dialog, the check of the fills before
// a search, and the page's tool buttons (label fonts, next higher and lower
// factor of safety, help) with the method menu item.
#include "slope/ui/SlopePageControls.h"

#include "app/PageServices.h"

#include "app/MaterialsListU.h"
#include "app/UiText.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/InputRanges.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/MathImage.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "platform/ResultsWatch.h"
#include "platform/StringGrid.h"
#include "slope/SlopeEditing.h"
#include "slope/SlopeInputs.h"
#include "slope/ui/FailureSurfaceGrid.h"
#include "slope/ui/InsertSlopePointU.h"
#include "slope/ui/LoadOrientationU.h"
#include "slope/ui/SlopeEditModel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <optional>
#include <variant>

namespace {

using ui_text::Fixed;
using ui_text::Q;

// Help contexts of the sub-pages.
constexpr int kHelpCutCoordinates = 171;
constexpr int kHelpFillCoordinates = 172;
constexpr int kHelpPhreatic = 173;
constexpr int kHelpLoads = 174;
constexpr int kHelpSeismic = 175;
constexpr int kHelpFills = 176;
// The orientation "Input Angle" of the load table's chooser.
constexpr int kInputAngleItem = 5;
// The materials pick list ends at least this far above the bottom of the screen.
constexpr int kPickListBottomMargin = 50;

// Columns of the load table.
namespace load_grid {
constexpr int Id = 0;
constexpr int XLeft = 1;
constexpr int XRight = 2;
constexpr int QLeft = 3;
constexpr int QRight = 4;
constexpr int Orientation = 5;
constexpr int Angle = 6;
}  // namespace load_grid

// Columns of the point tables.
constexpr int kPointX = 1;
constexpr int kPointY = 2;
constexpr int kPhreaticX = 0;
constexpr int kPhreaticY = 1;

// The range of a number typed into a column of the load or fill table.
const TInputRange* LoadColumnRange(int Col) {
    switch (Col) {
        case load_grid::XLeft:
        case load_grid::XRight: return &input_range::SlopeCoordinate;
        case load_grid::QLeft:
        case load_grid::QRight: return &input_range::SurfaceLoadIntensity;
        case load_grid::Angle: return &input_range::SurfaceLoadAngle;
        default: return nullptr;
    }
}
const TInputRange* FillColumnRange(int Col) {
    switch (Col) {
        case fill_grid::UnitWeight: return &input_range::FillUnitWeight;
        case fill_grid::SaturatedUnitWeight: return &input_range::FillSaturatedUnitWeight;
        case fill_grid::Cohesion: return &input_range::FillCohesion;
        case fill_grid::FrictionAngle: return &input_range::FillFrictionAngle;
        default: return nullptr;
    }
}

// A number typed into a cell is stored key by key while it lies in its
// range ("1e12" passes through "1e1"): the row as it was before the first
// key of the typing is kept here, so that a text left beyond the range is
// refused with the row put back as it was. One cell is typed at a time; the
// record ends when the cell is left.
struct TTypedRow {
    const TStringGrid* Grid = nullptr;
    int Col = -1, Row = -1;
    int Line = 0;  // the slope line of a point
    std::variant<tD2Point, std::optional<TSlopeSurfaceLoad>, TFill> Before;
};
std::optional<TTypedRow> TypedRow;

template <class T>
void RememberTypedRow(const TStringGrid& Grid, int Col, int Row, int Line, const T& Before) {
    if (TypedRow && TypedRow->Grid == &Grid && TypedRow->Col == Col && TypedRow->Row == Row) return;
    TypedRow = TTypedRow{&Grid, Col, Row, Line, Before};
}

// The text a cell held when the user began to type into it (noted at the
// first key pressed there, before the key reaches the cell): a text left
// there that reads as the same value is no change, as on every page.
struct TTypingStart {
    const TStringGrid* Grid = nullptr;
    int Col = -1, Row = -1;
    QString Text;
};
std::optional<TTypingStart> TypingStart;

void NoteTypingStart(const TStringGrid& Grid) {
    const int c = Grid.Col(), r = Grid.Row();
    if (TypingStart && TypingStart->Grid == &Grid && TypingStart->Col == c && TypingStart->Row == r) return;
    TypingStart = TTypingStart{&Grid, c, r, Grid.Cells(c, r)};
}

// Whether the text left in a cell says what the cell said when the typing
// began; the record of the typing ends.
bool TypedTheSameValue(const TStringGrid& Grid, int Col, int Row, const QString& Left) {
    const std::optional<TTypingStart> start = TypingStart;
    TypingStart.reset();
    return start && start->Grid == &Grid && start->Col == Col && start->Row == Row &&
           platform::TResultsWatch::SameValue(Left, start->Text);
}

// The column hints of the fill table.
const char* const kFillHints[fill_grid::ColumnCount] = {
    "ID NUMBER OF THE FILL (THE FILL UNDER SLOPE LINE ID + 1)",
    "CLICK TO SELECT THE MATERIAL OF THE FILL",
    "TOTAL UNIT WEIGHT OF THE FILL",
    "SATURATED UNIT WEIGHT OF THE FILL (BELOW THE PHREATIC SURFACE)",
    "STRENGTH CRITERION OF THE FILL",
    "COHESION OF THE FILL",
    "FRICTION ANGLE OF THE FILL IN DEGREES"};

std::string Std(const QString& s) { return s.toStdString(); }

// The text is waited for: empty or a minus sign typed first.
bool Pending(const QString& t) { return t.isEmpty() || t == QStringLiteral("-"); }

}  // namespace

// ---------------------------------------------------------------------------
// The point table
// ---------------------------------------------------------------------------

int TSlopePage::ShownSlopeLine() const {
    if (SlopeIsCut) return SlopeLineAt(ProgramSlopeEditModel(), 0) ? 0 : -1;
    if (SelectedSlopeLine >= 1 && SelectedSlopeLine <= SlopeLineCount &&
        SlopeLineAt(ProgramSlopeEditModel(), SelectedSlopeLine))
        return SelectedSlopeLine;
    return -1;
}

void TSlopePage::RefreshSlopePointTable() {
    const TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), ShownSlopeLine());
    TStringGrid& g = *sGRDSlopeCoordinates;
    if (!line) return;
    g.SetRowCount(std::max(2, line->SLPointsCounter() + 1));
    for (int i = 0; i < line->SLPointsCounter(); ++i) {
        g.SetCells(0, i + 1, QString::number(i + 1));
        g.SetCells(kPointX, i + 1, Fixed(line->SLPoints[std::size_t(i)].X, 10, 2));
        g.SetCells(kPointY, i + 1, Fixed(line->SLPoints[std::size_t(i)].Y, 10, 2));
    }
}

void TSlopePage::CBCurrentSlopeChange() {
    const int item = CBCurrentSlope->currentIndex();
    if (item < 0) return;
    const int k = SlopeIsCut ? 0 : item + 1;
    SelectedSlopeLine = k;
    ShowSlopeLineTable(k);
    PlotSlopes();
}

void TSlopePage::ShowSlopeLineTable(int Line) {
    TStringGrid& g = *sGRDSlopeCoordinates;
    for (int c = 0; c < g.ColCount(); ++c) g.ClearCol(c);
    const TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), Line);
    const QString unit = Q(LengthUnitLabel(UnitSystem));
    g.SetRowCount(std::max(2, (line ? line->SLPointsCounter() : 0) + 1));
    g.SetFixedRows(1);
    g.SetCells(0, 0, QStringLiteral("Point #"));
    g.SetCells(kPointX, 0, QStringLiteral("X (") + unit + QStringLiteral(")"));
    g.SetCells(kPointY, 0, QStringLiteral("Y (") + unit + QStringLiteral(")"));
    RefreshSlopePointTable();
}

void TSlopePage::sGRDSlopeCoordinatesSelectCell(int ACol, int ARow, bool&) {
    CoordGridCol = ACol;
    CoordGridRow = ARow;
}

void TSlopePage::sGRDSlopeCoordinatesKeyUp(int&, Qt::KeyboardModifiers) {
    TStringGrid& g = *sGRDSlopeCoordinates;
    CoordGridCol = g.Col();
    CoordGridRow = g.Row();
    if (CoordGridCol == 0) {
        g.SetCells(0, CoordGridRow, QString::number(CoordGridRow));
        return;
    }
    // A key that typed nothing into the cell (the Return that left it, a
    // move) stores nothing: the cell may show its point rounded.
    if (!g.EditorMode()) return;
    const QString t = g.Cells(CoordGridCol, CoordGridRow);
    if (t == QStringLiteral("-")) return;
    TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), ShownSlopeLine());
    const int i = CoordGridRow - 1;
    if (!line || i < 0 || i >= line->SLPointsCounter()) return;
    double v = 0.0;
    if (!TryTextToFloat(Std(t), v)) return;  // judged when the cell is left
    // A coordinate outside its range is not stored; it is refused when the
    // cell is left.
    if (!InRange(input_range::SlopeCoordinate, v, UnitSystem)) return;
    tD2Point& p = line->SLPoints[std::size_t(i)];
    RememberTypedRow(g, CoordGridCol, CoordGridRow, ShownSlopeLine(), p);
    if (CoordGridCol == kPointX) p.X = v;
    else if (CoordGridCol == kPointY) p.Y = v;
    if (SlopeIsFill) BuildGroundSurface(SlopeLines);
    PlotSlopes();
}

void TSlopePage::NoteSlopeCellTypingStart(TStringGrid& Grid) { NoteTypingStart(Grid); }

void TSlopePage::SlopeCellKeyReleased(TStringGrid& Grid) {
    // A key that opened no editor began no typing: the text noted at its
    // press is no start (the cell may be written by code before the next).
    if (!Grid.EditorMode() && TypingStart && TypingStart->Grid == &Grid) TypingStart.reset();
}

bool TSlopePage::SlopeCellBeingTyped() const { return TypedRow.has_value(); }

void TSlopePage::SlopeCellLeft(TStringGrid& Grid, int ACol, int ARow) {
    const bool sameValue = TypedTheSameValue(Grid, ACol, ARow, Grid.Cells(ACol, ARow));
    if (&Grid == SGRSlopePhreaticCoordinates) {
        TypedRow.reset();
        PhreaticCellLeft(ACol, ARow);
        return;
    }
    // Only the cells that hold numbers are judged.
    const bool numeric =
        (&Grid == sGRDSlopeCoordinates && (ACol == kPointX || ACol == kPointY) && ARow >= 1) ||
        (&Grid == SGRSurfaceLoads && ARow >= 2 && ACol >= load_grid::XLeft && ACol != load_grid::Orientation) ||
        (&Grid == SGFillMaterials && ARow >= 2 &&
         (ACol == fill_grid::UnitWeight || ACol == fill_grid::SaturatedUnitWeight || ACol == fill_grid::Cohesion ||
          ACol == fill_grid::FrictionAngle));
    // The row as it was before the typing of this cell, if a key stored into it.
    std::optional<TTypedRow> typed;
    if (TypedRow && TypedRow->Grid == &Grid && TypedRow->Col == ACol && TypedRow->Row == ARow) typed = TypedRow;
    TypedRow.reset();
    const QString t = Grid.Cells(ACol, ARow);
    if (!numeric || t.isEmpty()) return;
    double v = 0.0;
    const bool number = TryTextToFloat(Std(t), v);
    // A number outside the range of its column was not stored: it is refused
    // with the range's message.
    const TInputRange* range = &Grid == SGRSurfaceLoads    ? LoadColumnRange(ACol)
                               : &Grid == SGFillMaterials ? FillColumnRange(ACol)
                                                          : &input_range::SlopeCoordinate;
    // A number typed again over the text the cell showed ("20" over
    // "20.00") changes nothing: the row keeps what it held (not the rounded
    // text), and the results stay.
    const bool retyped = number && sameValue;
    if (number && !retyped && (!range || InRange(*range, v, UnitSystem))) return;
    // The row as it was before the typing began.
    if (number && typed) {
        if (&Grid == sGRDSlopeCoordinates && std::holds_alternative<tD2Point>(typed->Before)) {
            TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), typed->Line);
            const int i = ARow - 1;
            if (line && i >= 0 && i < line->SLPointsCounter()) {
                line->SLPoints[std::size_t(i)] = std::get<tD2Point>(typed->Before);
                if (SlopeIsFill) BuildGroundSurface(SlopeLines);
            }
        } else if (&Grid == SGRSurfaceLoads && std::holds_alternative<std::optional<TSlopeSurfaceLoad>>(typed->Before)) {
            const int i = ARow - 2;
            const auto& before = std::get<std::optional<TSlopeSurfaceLoad>>(typed->Before);
            if (before && i >= 0 && std::size_t(i) < SlopeSurfaceLoads.size() && SlopeSurfaceLoads[std::size_t(i)])
                *SlopeSurfaceLoads[std::size_t(i)] = *before;
        } else if (&Grid == SGFillMaterials && std::holds_alternative<TFill>(typed->Before)) {
            const int fill = ARow - 1;
            if (fill >= 1 && std::size_t(fill) < Fills.size()) Fills[std::size_t(fill)] = std::get<TFill>(typed->Before);
        }
        // The model is as the results found it: the circle shown with them
        // is drawn again.
        PlotSelectedFailureSurface();
    }
    // The model keeps its value: the cell shows it again.
    if (&Grid == sGRDSlopeCoordinates) {
        RefreshSlopePointTable();
    } else if (&Grid == SGRSurfaceLoads) {
        FillSurfaceLoadTable();
    } else if (&Grid == SGFillMaterials) {
        const int fill = ARow - 1;
        QString kept;
        if (number && fill >= 1 && std::size_t(fill) < Fills.size()) {
            const TFill& F = Fills[std::size_t(fill)];
            const double stored = ACol == fill_grid::UnitWeight            ? F.TotalUnitWeight
                                  : ACol == fill_grid::SaturatedUnitWeight ? F.SaturatedUnitWeight
                                  : ACol == fill_grid::Cohesion            ? F.cohesion
                                                                           : F.FrictionAngle;
            kept = Fixed(stored, 10, 2);
        }
        Grid.SetCells(ACol, ARow, kept);
    }
    if (retyped) return;
    if (number) RequireInRange(*range, v, UnitSystem);
    TextToFloat(Std(t));  // raises the conversion error
}

void TSlopePage::sGRDSlopeCoordinatesMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    TStringGrid& g = *sGRDSlopeCoordinates;
    int c = -1, r = -1;
    g.MouseToCell(X, Y, c, r);
    QString hint = QStringLiteral("Move your Mouse Point to Select a Point");
    if (r >= 1) {
        HitPointIndex = r;
        hint = RGInsertDeleteSlopePoints->ItemIndex() == 0
                   ? QStringLiteral("Right-Click at this Row to Insert a Point BEFORE that Row")
                   : QStringLiteral("Right-Click at this Row to Delete the Selected Point");
    }
    g.SetHint(hint);
    g.SetShowHint(Services_.HintsShown());
}

void TSlopePage::sGRDSlopeCoordinatesMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
    if (Button != Qt::RightButton) return;
    TStringGrid& g = *sGRDSlopeCoordinates;
    int c = -1, r = -1;
    g.MouseToCell(X, Y, c, r);
    TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), ShownSlopeLine());
    if (RGInsertDeleteSlopePoints->ItemIndex() == 1) {
        HitPointIndex = r;
        if (r < 1 || !line || r > line->SLPointsCounter()) {
            platform::ShowErrorMessage(QStringLiteral("NO POINT HAS BEEN SELECTED TO DELETE"));
            return;
        }
        if (platform::MessageDlg(QStringLiteral("ARE YOU SURE YOU WANT TO DELETE THE SELECTED POINT?"),
                                 platform::TMsgDlgType::Confirmation, platform::mbYesNoCancel) !=
            platform::TModalResult::Yes)
            return;
        line->DeletePoint(r - 1);
        g.SetRowCount(std::max(2, g.RowCount() - 1));
        for (int i = line->SLPointsCounter() + 1; i < g.RowCount(); ++i) g.ClearRow(i);
        RefreshSlopePointTable();
        if (SlopeIsFill) BuildGroundSurface(SlopeLines);
        PlotSlopes();
        return;
    }
    if (c < 0 || r <= 0 || !line || r > line->SLPointsCounter()) return;
    RequireRoomForOneMore(TSlopeCount::scLinePoints, line->SLPointsCounter());
    const int k = r - 1;
    line->InsertPoint(InsertionPoint(*line, k), k);
    RefreshSlopePointTable();
    g.SetCells(kPointX, r, QString());
    g.SetCells(kPointY, r, QString());
    if (SlopeIsFill) BuildGroundSurface(SlopeLines);
    PlotSlopes();
}

void TSlopePage::BBTNInsertSlopePointClick() {
    HitPointIndex = std::max(0, sGRDSlopeCoordinates->Row());
    TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), ShownSlopeLine());
    TFRMInsertSlopePoint dialog(HitPointIndex, &Services_.MainWindow());
    if (platform::ExecModal(dialog) != platform::TModalResult::OK || !line || line->SLPointsCounter() == 0) return;
    RequireRoomForOneMore(TSlopeCount::scLinePoints, line->SLPointsCounter());
    const int count = line->SLPointsCounter();
    if (dialog.RGInsertBeforeAfter->ItemIndex() == 0) {
        const int k = std::min(HitPointIndex == 0 ? 0 : HitPointIndex - 1, count - 1);
        line->InsertPoint(InsertionPoint(*line, k), k);
    } else {
        // After the selected point (the last one when none is selected): the
        // middle of it and the next, or one length unit right of the last.
        const int k = HitPointIndex == 0 ? count - 1 : std::min(HitPointIndex - 1, count - 1);
        const tD2Point& p = line->SLPoints[std::size_t(k)];
        const tD2Point P = k + 1 < count ? tD2Point{0.5 * (p.X + line->SLPoints[std::size_t(k + 1)].X),
                                                    0.5 * (p.Y + line->SLPoints[std::size_t(k + 1)].Y)}
                                         : tD2Point{p.X + 1.0, p.Y};
        line->InsertPoint(P, k + 1);
    }
    RefreshSlopePointTable();
    if (SlopeIsFill) BuildGroundSurface(SlopeLines);
    PlotSlopes();
}

// ---------------------------------------------------------------------------
// The phreatic table
// ---------------------------------------------------------------------------

void TSlopePage::SGRSlopePhreaticCoordinatesMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    int c = -1, r = -1;
    SGRSlopePhreaticCoordinates->MouseToCell(X, Y, c, r);
    if (c == kPhreaticX || c == kPhreaticY) {
        GridPointedCol = c;
        GridPointedRow = r;
    }
}

void TSlopePage::PhreaticCellLeft(int ACol, int ARow) {
    TStringGrid& g = *SGRSlopePhreaticCoordinates;
    const int j = ARow - 1;
    const QString t = g.Cells(ACol, ARow).trimmed();
    const bool point = (ACol == kPhreaticX || ACol == kPhreaticY) && j >= 1 && j <= PhreaticPointCount &&
                       std::size_t(j) < PhreaticPoints.size();
    // Whatever happens below, the table ends showing what the model holds. A
    // cell passed through, or left with the value it showed typed again,
    // shows the stored value rounded: it stays as stored.
    if (!point || t.isEmpty() ||
        platform::TResultsWatch::SameValue(
            t, Fixed(ACol == kPhreaticX ? PhreaticPoints[std::size_t(j)].X : PhreaticPoints[std::size_t(j)].Y, 10, 2))) {
        FillPhreaticTable();
        return;
    }
    double v = 0.0;
    if (!TryTextToFloat(Std(t), v)) {
        FillPhreaticTable();
        TextToFloat(Std(t));  // raises the conversion error
    }
    if (!InRange(input_range::SlopeCoordinate, v, UnitSystem)) {
        FillPhreaticTable();
        RequireInRange(input_range::SlopeCoordinate, v, UnitSystem);
    }
    if (!GroundSurfaceExists(ProgramSlopeEditModel())) {
        FillPhreaticTable();
        RaiseProgramError(GroundBeforePhreaticMessage);
    }
    tD2Point& p = PhreaticPoints[std::size_t(j)];
    double& coordinate = ACol == kPhreaticX ? p.X : p.Y;
    if (coordinate == v) {
        FillPhreaticTable();
        return;
    }
    coordinate = v;
    const bool valid = RebuildPhreaticSpline();
    FillPhreaticTable();
    PlotSlopes();
    if (!valid) platform::ShowErrorMessage(Q(PhreaticEntryMessage));
}

// ---------------------------------------------------------------------------
// The fill table
// ---------------------------------------------------------------------------

void TSlopePage::SetFillTableRows(int Rows) {
    TStringGrid& g = *SGFillMaterials;
    for (int r = std::max(2, Rows); r < g.RowCount(); ++r) g.ClearRow(r);
    if (Rows <= 2) {
        for (int r = 2; r < g.RowCount(); ++r) g.ClearRow(r);
        g.SetRowCount(2);
        g.SetFixedRows(1);
        return;
    }
    g.SetRowCount(Rows);
    g.SetFixedRows(2);
}

void TSlopePage::SGFillMaterialsMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    TStringGrid& g = *SGFillMaterials;
    int c = -1, r = -1;
    g.MouseToCell(X, Y, c, r);
    if (c < 0 || c > fill_grid::Cohesion) return;
    g.SetOption(TStringGrid::goEditing, c != fill_grid::FailureCriterion);
    GridPointedCol = c;
    GridPointedRow = r;
    g.SetHint(QString::fromLatin1(kFillHints[c]));
    g.SetShowHint(c == LastHintCol && Services_.HintsShown());
    LastHintCol = c;
}

void TSlopePage::SGFillMaterialsClick() {
    if (CellSelectHandled) {
        CellSelectHandled = false;
        return;
    }
    GridSlopeFillGeotechnicalData();
}

void TSlopePage::SGFillMaterialsSelectCell(int ACol, int ARow, bool&) {
    GridEditCol = GridPointedCol = ACol;
    GridEditRow = GridPointedRow = ARow;
    GridSlopeFillGeotechnicalData();
    CellSelectHandled = true;
}

void TSlopePage::SGFillMaterialsMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    int c = -1, r = -1;
    SGFillMaterials->MouseToCell(X, Y, c, r);
    if (c < 0 || r < 0) return;
    GridPointedCol = c;
    GridPointedRow = r;
    GridSlopeFillGeotechnicalData();
}

void TSlopePage::SGFillMaterialsKeyUp(int&, Qt::KeyboardModifiers) {
    GridPointedCol = SGFillMaterials->Col();
    GridPointedRow = SGFillMaterials->Row();
    // A key that typed nothing into a number's cell (the Return that left
    // it, a move) stores nothing.
    if (SGFillMaterials->EditorMode() || GridPointedCol == fill_grid::MaterialType) GridSlopeFillGeotechnicalData();
    SGFillMaterials->viewport()->update();
}

void TSlopePage::GridSlopeFillGeotechnicalData() {
    GridEditCol = GridPointedCol;
    GridEditRow = GridPointedRow;
    if (GridEditRow < 2 || GridEditCol < 1) return;
    const int fill = GridEditRow - 1;
    if (fill >= int(Fills.size())) return;
    TFill& F = Fills[std::size_t(fill)];
    if (GridEditCol == fill_grid::MaterialType) {
        if (!FRMMaterials) return;
        FRMMaterials->SGFillMaterials = SGFillMaterials;
        const QPoint pointer = QCursor::pos();
        PickListLeft = pointer.x();
        PickListTop = pointer.y();
        QScreen* screen = QGuiApplication::screenAt(pointer);
        if (!screen) screen = QGuiApplication::primaryScreen();
        const int screenHeight = screen ? screen->geometry().height() : 0;
        if (screen && PickListTop + FRMMaterials->height() > screenHeight - kPickListBottomMargin)
            PickListTop = screenHeight - FRMMaterials->height() - kPickListBottomMargin;
        FRMMaterials->show();
        FRMMaterials->raise();
        FRMMaterials->activateWindow();
        SGFillMaterials->setEnabled(false);
        return;
    }
    const QString t = SGFillMaterials->Cells(GridEditCol, GridEditRow);
    double v = 0.0;
    if (t.isEmpty() || !TryTextToFloat(Std(t), v)) return;  // judged when the cell is left
    // A number above the range of its column is refused when the cell is
    // left (a negative one gets the column's own message at once).
    if (const TInputRange* range = FillColumnRange(GridEditCol); range && v >= 0.0 && !InRange(*range, v, UnitSystem))
        return;
    RememberTypedRow(*SGFillMaterials, GridEditCol, GridEditRow, 0, F);
    FillCellInput(F, GridEditCol, Std(t), UnitSystem);
}

void TSlopePage::ValidateGridSlopeFillGeotechnicalData(bool& bSuccess) {
    bSuccess = false;
    ShowSlopeSubPage(TSFillMaterial);
    TStringGrid& g = *SGFillMaterials;
    for (int i = 1; i <= SlopeLineCount - 1; ++i) {
        if (std::size_t(i) >= Fills.size()) Fills.resize(std::size_t(i) + 1);
        const int row = i + 1;
        ValidateFill(i,
                     {Std(g.Cells(fill_grid::MaterialType, row)), Std(g.Cells(fill_grid::UnitWeight, row)),
                      Std(g.Cells(fill_grid::SaturatedUnitWeight, row)), Std(g.Cells(fill_grid::Cohesion, row)),
                      Std(g.Cells(fill_grid::FrictionAngle, row))},
                     Fills[std::size_t(i)], UnitSystem);
    }
    bSuccess = true;
}

// ---------------------------------------------------------------------------
// The load table
// ---------------------------------------------------------------------------

namespace {

// The keys that move the current cell or only hold a modifier.
bool MovesBetweenCells(int Key) {
    switch (Key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta: return true;
        default: return false;
    }
}

}  // namespace

void TSlopePage::FillSurfaceLoadTable() {
    TStringGrid& g = *SGRSurfaceLoads;
    const int n = int(SlopeSurfaceLoads.size());
    g.SetRowCount(std::max(3, n + 2));
    for (int r = 2; r < g.RowCount(); ++r) g.ClearRow(r);
    for (int i = 0; i < n; ++i) {
        const TSlopeSurfaceLoad& L = *SlopeSurfaceLoads[std::size_t(i)];
        const int r = i + 2;
        g.SetCells(load_grid::Id, r, QString::number(i + 1));
        g.SetCells(load_grid::XLeft, r, Fixed(L.pStart.X, 10, 2));
        g.SetCells(load_grid::XRight, r, Fixed(L.pEnd.X, 10, 2));
        g.SetCells(load_grid::QLeft, r, Fixed(L.qStart, 10, 2));
        g.SetCells(load_grid::QRight, r, Fixed(L.qEnd, 10, 2));
        const auto o = std::size_t(L.LoadOrientation);
        g.SetCells(load_grid::Orientation, r, o < LoadOrientationNames.size() ? Q(LoadOrientationNames[o]) : QString());
        g.SetCells(load_grid::Angle, r, Fixed(RadiansToDegrees(L.OrientationAngle), 10, 2));
    }
}

void TSlopePage::SGRSurfaceLoadsKeyDown(int&, Qt::KeyboardModifiers) {
    GridEditCol = SGRSurfaceLoads->Col();
    GridEditRow = SGRSurfaceLoads->Row();
}

void TSlopePage::SGRSurfaceLoadsKeyUp(int& Key, Qt::KeyboardModifiers) {
    GridPointedCol = SGRSurfaceLoads->Col();
    GridPointedRow = SGRSurfaceLoads->Row();
    // A key that only moved to this cell, or the Return that left it, has
    // typed nothing into it: its text is not taken again (the left pressure
    // would reset the right one).
    if (MovesBetweenCells(Key) || !SGRSurfaceLoads->EditorMode()) return;
    // The orientation is chosen with the mouse only.
    if (GridPointedCol == load_grid::Orientation) return;
    GridSlopeFillSurfaceLoadData();
    PlotSlopes();
    SGRSurfaceLoads->viewport()->update();
}

void TSlopePage::SGRSurfaceLoadsMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    TStringGrid& g = *SGRSurfaceLoads;
    int c = -1, r = -1;
    g.MouseToCell(X, Y, c, r);
    if (c < 0 || c > load_grid::Angle) return;
    GridPointedCol = c;
    GridPointedRow = r;
    if (std::size_t(c) < SurfaceLoadGridHints.size()) g.SetHint(Q(SurfaceLoadGridHints[std::size_t(c)]));
    g.SetShowHint(c == LastHintCol && Services_.HintsShown());
    LastHintCol = c;
}

void TSlopePage::SGRSurfaceLoadsMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    int c = -1, r = -1;
    SGRSurfaceLoads->MouseToCell(X, Y, c, r);
    if (c < 0 || c > load_grid::Angle || r < 0) return;
    GridPointedCol = GridEditCol = c;
    GridPointedRow = GridEditRow = r;
    LoadGridClickX = X;
    LoadGridClickY = Y;
    SurfaceLoadRowSelected = true;
    if (c == load_grid::Orientation) GridSlopeFillSurfaceLoadData();
}

int TSlopePage::ChooseLoadOrientation(int X, int Y) {
    QStringList items;
    for (int i = 0; i < CBSlopeLoadOrientation->count(); ++i) items << CBSlopeLoadOrientation->itemText(i);
    TFRMLoadOrientation chooser(items, &Services_.MainWindow());
    QPoint at = SGRSurfaceLoads->viewport()->mapToGlobal(QPoint(X, Y));
    if (QScreen* screen = QGuiApplication::screenAt(at)) {
        const int bottom = screen->geometry().bottom() - 10;
        if (at.y() + chooser.height() > bottom) at.setY(bottom - chooser.height());
    }
    chooser.move(at);
    SGRSurfaceLoads->setEnabled(false);
    platform::ExecModal(chooser);
    SGRSurfaceLoads->setEnabled(true);
    // The table has the keyboard again.
    Services_.MainWindow().activateWindow();
    SGRSurfaceLoads->setFocus(Qt::PopupFocusReason);
    if (chooser.Chosen < 0 || chooser.Chosen >= CBSlopeLoadOrientation->count()) return -1;
    platform::SetComboIndex(*CBSlopeLoadOrientation, chooser.Chosen);
    return chooser.Chosen;
}

void TSlopePage::GridSlopeFillSurfaceLoadData() {
    GridEditCol = GridPointedCol;
    GridEditRow = GridPointedRow;
    if (GridEditRow < 2 || GridEditCol < 1) return;
    const int i = GridEditRow - 2;
    if (i >= int(SlopeSurfaceLoads.size()) || !SlopeSurfaceLoads[std::size_t(i)]) return;
    TSlopeSurfaceLoad& L = *SlopeSurfaceLoads[std::size_t(i)];
    TStringGrid& g = *SGRSurfaceLoads;
    const QString t = g.Cells(GridEditCol, GridEditRow);
    const std::string id = Std(g.Cells(load_grid::Id, GridEditRow));
    double v = 0.0;
    switch (GridEditCol) {
        case load_grid::XLeft:
        case load_grid::XRight:
            if (Pending(t)) return;
            if (!TryTextToFloat(Std(t), v)) {
                g.SetCells(GridEditCol, GridEditRow, QString());
                RaiseProgramError(std::string(GridEditCol == load_grid::XLeft
                                                  ? "PLEASE PROVIDE A VALID NUMBER FOR THE STARTING (LEFT) COORDINATE "
                                                    "OF THE SURFACE LOAD WITH ID  ="
                                                  : "PLEASE PROVIDE A VALID NUMBER FOR THE ENDING (RIGHT_ X "
                                                    "COORDINATE OF THE SURFACE LOAD WITH ID  =") +
                                  id);
            }
            if (!InRange(input_range::SlopeCoordinate, v, UnitSystem)) return;  // refused when the cell is left
            RememberTypedRow(g, GridEditCol, GridEditRow, 0, std::optional<TSlopeSurfaceLoad>(L));
            {
                // The end moves along the ground: it stands on the ground at
                // its new X, as the drawing shows it and the analysis takes it.
                tD2Point& end = GridEditCol == load_grid::XLeft ? L.pStart : L.pEnd;
                end = SurfaceLoadPointAt(ProgramSlopeEditModel(), v, end.Y);
            }
            break;
        case load_grid::QLeft:
        case load_grid::QRight:
            if (Pending(t)) return;
            if (!TryTextToFloat(Std(t), v)) {
                g.SetCells(GridEditCol, GridEditRow,
                           Fixed(GridEditCol == load_grid::QLeft ? L.qStart : L.qEnd, 10, 2));
                RaiseProgramError(std::string(GridEditCol == load_grid::QLeft
                                                  ? "PLEASE PROVIDE A VALID NUMBER FOR THE STARTING (LEFT) PRESSURE "
                                                    "OF THE SURFACE LOAD WITH ID  ="
                                                  : "PLEASE PROVIDE A VALID NUMBER FOR THE ENDING (RIGHT) PRESSURE OF "
                                                    "THE SURFACE LOAD WITH ID  =") +
                                  id);
            }
            if (!InRange(input_range::SurfaceLoadIntensity, v, UnitSystem)) return;  // refused when the cell is left
            RememberTypedRow(g, GridEditCol, GridEditRow, 0, std::optional<TSlopeSurfaceLoad>(L));
            if (GridEditCol == load_grid::QLeft) {
                L.qStart = v;
                L.qEnd = v;
                g.SetCells(load_grid::QRight, GridEditRow, t);
            } else {
                L.qEnd = v;
            }
            break;
        case load_grid::Orientation: {
            const int chosen = ChooseLoadOrientation(LoadGridClickX, LoadGridClickY);
            if (chosen < 0) return;
            L.LoadOrientation = static_cast<TSlopeLoadOrientation>(chosen);
            g.SetCells(load_grid::Orientation, GridEditRow, Q(LoadOrientationNames[std::size_t(chosen)]));
            const double degrees = LoadOrientationDegrees(L.LoadOrientation, L, *SlopeLines[0]);
            g.SetCells(load_grid::Angle, GridEditRow, Fixed(degrees, 10, 0));
            L.OrientationAngle = DegreesToRadians(degrees);
            PlotSlopes();
            platform::SetComboIndex(*CBSlopeLoadOrientation, 0);
            break;
        }
        case load_grid::Angle:
            if (Pending(t)) return;
            if (!TryTextToFloat(Std(t), v)) {
                g.SetCells(GridEditCol, GridEditRow, Fixed(RadiansToDegrees(L.OrientationAngle), 10, 2));
                RaiseProgramError(
                    "PLEASE PROVIDE A VALID NUMBER FOR THE ORIENTATION ANGLE OF THE SURFACE LOAD WITH ID  =" + id);
            }
            if (!InRange(input_range::SurfaceLoadAngle, v, UnitSystem)) return;  // refused when the cell is left
            RememberTypedRow(g, GridEditCol, GridEditRow, 0, std::optional<TSlopeSurfaceLoad>(L));
            L.OrientationAngle = DegreesToRadians(v);
            platform::SetComboIndex(*CBSlopeLoadOrientation, kInputAngleItem);
            g.SetCells(load_grid::Orientation, GridEditRow, Q(LoadOrientationNames[kInputAngleItem]));
            break;
        default: break;
    }
}

void TSlopePage::BBTNDeleteSlopeSurfaceLoadClick() {
    if (!SurfaceLoadRowSelected) {
        platform::ShowErrorMessage(QStringLiteral(
            "PLEASE SELECT THE SURFACE LOAD BY CLICKING ON ITS LINE BEFORE ATTEMPTING TO DELETE THE LOAD"));
        return;
    }
    if (SlopeSurfaceLoads.empty()) return;
    const int i = GridEditRow - 2;
    if (i < 0 || i >= int(SlopeSurfaceLoads.size())) return;
    RemoveSurfaceLoad(ProgramSlopeEditModel(), i);
    SurfaceLoadRowSelected = false;
    FillSurfaceLoadTable();
    if (SurfaceLoadCount <= 0) {
        SurfaceLoadCount = 0;
        SlopeSurfaceLoads.clear();
        BBTNDeleteSlopeSurfaceLoad->setEnabled(false);
    }
    PlotSlopes();
}

void TSlopePage::EliminateFailureSurfaces() {
    DiscardFailureSurfaces(ProgramSlopeEditModel());
    SGRDFailureSurfaces->Clear();
    ShowShownFailureSurfaceNote();
    platform::ShowNotices(*TXTSlopeNotices, {});
}

// ---------------------------------------------------------------------------
// Tool buttons and the method
// ---------------------------------------------------------------------------

void TSlopePage::SBIncreaseLayerFontClick() {
    ++LayerLabelFontSize;
    ZoomFontSize = 2 * LayerLabelFontSize;
    PlotSelectedFailureSurface();
}

void TSlopePage::SBDecreaseLayerFontClick() {
    --LayerLabelFontSize;
    ZoomFontSize = 2 * LayerLabelFontSize;
    PlotSelectedFailureSurface();
}

void TSlopePage::SBIncreaseGradeFontClick() {
    ++GradeLabelFontSize;
    ZoomFontSize = 2 * GradeLabelFontSize;
    PlotSelectedFailureSurface();
}

void TSlopePage::SBDecreaseGradeFontClick() {
    --GradeLabelFontSize;
    ZoomFontSize = 2 * GradeLabelFontSize;
    PlotSelectedFailureSurface();
}

void TSlopePage::SBFSupClick() {
    if (FailureSurfaces.empty() || FailureSurfaceCount <= 0) return;
    // The last listed circle is the highest one shown.
    SelectedFailureSurface = std::min(SelectedFailureSurface + 1, FailureSurfaceCount - 1);
    RebuildFailureSurfaceOfRow(SelectedFailureSurface);
    SlopeApplyRangeLimits();
    PlotSelectedFailureSurface();
    SGRDFailureSurfaces->SelectRow(SelectedFailureSurface + 2);
}

void TSlopePage::SBFSDownClick() {
    if (FailureSurfaces.empty() || FailureSurfaceCount <= 0) return;
    SelectedFailureSurface = std::max(0, std::min(SelectedFailureSurface - 1, FailureSurfaceCount - 1));
    RebuildFailureSurfaceOfRow(SelectedFailureSurface);
    SlopeApplyRangeLimits();
    PlotSelectedFailureSurface();
    SGRDFailureSurfaces->SelectRow(SelectedFailureSurface + 2);
}

void TSlopePage::ShowSlopeHelp(int Context) {
    Services_.SetHelpContext(Context);
    platform::ShowHelp(Services_.HelpCollection(), Context);
}

void TSlopePage::SBSlopeCoordinatesHelpClick() {
    ShowSlopeHelp(SlopeIsCut ? kHelpCutCoordinates : kHelpFillCoordinates);
}
void TSlopePage::SBCutOrFillClick() { SBSlopeCoordinatesHelpClick(); }
void TSlopePage::SBSlopePhreaticSurfaceHelpClick() { ShowSlopeHelp(kHelpPhreatic); }
void TSlopePage::SBSlopeSurfaceLoadsHelpClick() { ShowSlopeHelp(kHelpLoads); }
void TSlopePage::SBSlopeSeismicLoadsHelpClick() { ShowSlopeHelp(kHelpSeismic); }
void TSlopePage::SBSlopeFillMaterialsHelpClick() { ShowSlopeHelp(kHelpFills); }

void TSlopePage::ModifiedBishop1Click() {
    SlopeStabilityMethod = TSlopeStabilityMethod::SSMSimplifiedBishop;
    platform::SetComboIndex(*CBSlopeStabilityMethod, 0);
    ModifiedBishop1->setChecked(true);
}
