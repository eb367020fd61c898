#include "walls/ui/ListOfAnchorsU.h"

#include "app/PageServices.h"
#include "app/UiText.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/ProgramError.h"
#include "platform/ControlHelpers.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "walls/FlexibleWallDesign.h"
#include "platform/StringGrid.h"
#include "walls/ui/FlexibleWallGridColumns.h"
#include "walls/ui/FlexibleWallsPageControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using ui_text::Q;

constexpr int kRowHeight = 24;
constexpr int kColumnWidth = 135;
constexpr int kMargin = 10;
constexpr int kTitleHeight = 30;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 170;
// The fixation choice: anchors of fixed force or of fixed displacement.
constexpr int kFixAnchorLoads = 0;
constexpr int kFixAnchorDisplacement = 1;

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TFRMListOfAnchors::TFRMListOfAnchors(TFlexibleWallsPage& Page, TPageServices& Services)
    : QDialog(&Services.MainWindow()), Page_(Page) {
    setObjectName(QStringLiteral("FRMListOfAnchors"));
    setWindowTitle(QStringLiteral("Wall Anchors - LEAVE OPEN IF YOU WISH TO KEEP MANUALLY DEFINED ANCHORS"));
    // Only the system menu and the close button in the title bar.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);

    LBLTitle = new QLabel(QStringLiteral("LIST OF ANCHORS"), this);
    QFont f = LBLTitle->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    LBLTitle->setFont(f);
    LBLTitle->setAlignment(Qt::AlignCenter);

    SGRDAnchors = new TStringGrid(this);
    SGRDAnchors->setObjectName(QStringLiteral("SGRDAnchors"));
    SGRDAnchors->SetColCount(anchor_grid::ColumnCount);
    SGRDAnchors->SetFixedCols(1);
    SetAnchorRowCount(0);
    SGRDAnchors->SetOptions(TStringGrid::goFixedVertLine | TStringGrid::goFixedHorzLine | TStringGrid::goVertLine |
                            TStringGrid::goHorzLine | TStringGrid::goEditing);
    SGRDAnchors->SetDefaultRowHeight(kRowHeight);
    SGRDAnchors->SetDefaultColWidth(kColumnWidth);
    SGRDAnchors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGRDAnchors->OnClick = [this] { SGRDAnchorsClick(); };
    SGRDAnchors->OnSelectCell = [this](int c, int r, bool& can) { SGRDAnchorsSelectCell(c, r, can); };

    BBTNClose = NewButton(this, "BBTNClose", "Close", nullptr);
    BBTNREEvaluate = NewButton(this, "BBTNREEvaluate", "ReEvaluate", "CHANGE ANCHOR DATA AND REEVALUATE THE WALL");
    BBTNInsertAnchor = NewButton(this, "BBTNInsertAnchor", "Insert Anchor Below",
                                 "PRESS THIS BUTTON TO ADD AN ACHOR BELOW THE SELECTED ROW");
    BBTNDeleteAnchor = NewButton(this, "BBTNDeleteAnchor", "Delete Selected Anchor",
                                 "PRESS THIS BUTTON TO REMOVE THE SECLECTED ACHOR");
    RGFixation = new platform::TRadioGroup(QString(), this);
    RGFixation->setObjectName(QStringLiteral("RGFixation"));
    RGFixation->SetItems({QStringLiteral("Fix Anchor Loads"), QStringLiteral("Fix Anchor Displacement")});
    RGFixation->SetColumns(2);
    RGFixation->hide();

    using platform::ConnectClick;
    ConnectClick(*BBTNClose, this, [this] { close(); });
    ConnectClick(*BBTNREEvaluate, this, [this] { BBTNREEvaluateClick(); });
    ConnectClick(*BBTNInsertAnchor, this, [this] { BBTNInsertAnchorClick(); });
    ConnectClick(*BBTNDeleteAnchor, this, [this] { BBTNDeleteAnchorClick(); });
    platform::ConnectUserRadioClick(*RGFixation, this, [this] { RGFixationClick(); });
    LayOutRows();
}

void TFRMListOfAnchors::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    platform::Guard([this] { FormShow(); });
}

void TFRMListOfAnchors::closeEvent(QCloseEvent* e) {
    e->ignore();
    platform::Guard([this] { FormClose(); });
}

void TFRMListOfAnchors::reject() { close(); }

void TFRMListOfAnchors::FormShow() {
    using namespace anchor_grid;
    const QString S = Q(SmallLengthUnitLabel());
    const QString L = Q(LengthUnitLabel());
    const QString F = Q(ForceUnitLabel());
    const char* headings[ColumnCount] = {"ANCHOR", "DIAMETER", "LENGTH",       "ANGLE",       "FORCE",
                                         "DEPTH",  "HORZ. SPACING", "DISPLACEMENT", "FINAL FORCE"};
    for (int c = 0; c < ColumnCount; ++c) SGRDAnchors->SetCells(c, 0, headings[c]);
    const QString units[ColumnCount] = {QString(), S, L, QStringLiteral("Degrees"), F, L, L, S,
                                        Q(FlexWallFinalForceUnitLabel(UnitSystem))};
    for (int c = 0; c < ColumnCount; ++c) SGRDAnchors->SetCells(c, 1, units[c]);
    // The radio group mirrors the design choice of the page; showing the list
    // changes no choice, so its click handler does not run here.
    if (Page_.CBUseAnchors->isChecked())
        RGFixation->SetItemIndex(kFixAnchorLoads);
    else if (Page_.CBUseBraces->isChecked())
        RGFixation->SetItemIndex(kFixAnchorDisplacement);
    Page_.BBTNShowCurrentAnchors->hide();
}

void TFRMListOfAnchors::FormClose() {
    hide();
    Page_.BBTNShowCurrentAnchors->show();
}

void TFRMListOfAnchors::RGFixationClick() {
    if (RGFixation->ItemIndex() == kFixAnchorDisplacement)
        platform::SetChecked(*Page_.CBUseBraces, true, [this] { Page_.CBUseBracesClick(); });
    else if (RGFixation->ItemIndex() == kFixAnchorLoads)
        platform::SetChecked(*Page_.CBUseAnchors, true, [this] { Page_.CBUseAnchorsClick(); });
}

void TFRMListOfAnchors::SGRDAnchorsClick() { SelectedAnchorRow = SGRDAnchors->Row(); }

void TFRMListOfAnchors::SGRDAnchorsSelectCell(int, int ARow, bool& CanSelect) {
    // The unit row stays as it is written.
    if (ARow < anchor_grid::FirstAnchorRow) {
        CanSelect = false;
        return;
    }
    SelectedAnchorRow = ARow;
}

void TFRMListOfAnchors::SetAnchorRowCount(int Count) {
    const int rows = std::max(0, Count) + anchor_grid::FirstAnchorRow;
    if (rows > SGRDAnchors->RowCount()) SGRDAnchors->SetRowCount(rows);
    SGRDAnchors->SetFixedRows(Count > 0 ? anchor_grid::FirstAnchorRow : anchor_grid::FirstAnchorRow - 1);
    SGRDAnchors->SetRowCount(rows);
}

void TFRMListOfAnchors::BBTNInsertAnchorClick() {
    if (SelectedAnchorRow <= 1)
        RaiseProgramError("Please use your mouse to select a line below which to insert the new line.  Then press "
                          "the \"Insert Anchor Below\"");
    const int selected = std::min(SelectedAnchorRow, SGRDAnchors->RowCount() - 1);
    const int last = SGRDAnchors->RowCount();
    SetAnchorRowCount(last + 1 - anchor_grid::FirstAnchorRow);
    for (int r = last; r > selected + 1; --r) SGRDAnchors->SetRowTexts(r, SGRDAnchors->RowTexts(r - 1));
    SGRDAnchors->SetRowTexts(selected + 1, SGRDAnchors->RowTexts(selected));
    AnchorCount += 1;
    LayOutRows();
    Renumber();
    ShowButtons();
    SelectedAnchorRow = 0;
}

void TFRMListOfAnchors::BBTNDeleteAnchorClick() {
    if (SelectedAnchorRow <= 1 || SelectedAnchorRow >= SGRDAnchors->RowCount())
        RaiseProgramError("Please use your mouse to select the line to delete.  The press the \"Delete Selected "
                          "Anchor\" Button");
    const int last = SGRDAnchors->RowCount() - 1;
    for (int r = SelectedAnchorRow; r < last; ++r) SGRDAnchors->SetRowTexts(r, SGRDAnchors->RowTexts(r + 1));
    SGRDAnchors->ClearRow(last);
    SetAnchorRowCount(last - anchor_grid::FirstAnchorRow);
    AnchorCount = std::max(0, AnchorCount - 1);
    LayOutRows();
    Renumber();
    BBTNClose->show();
    BBTNInsertAnchor->show();
    BBTNDeleteAnchor->show();
    SelectedAnchorRow = 0;
}

void TFRMListOfAnchors::BBTNREEvaluateClick() {
    AnchorsFromList = true;
    Page_.BBTNWallDesignClick(this);
    Page_.PlotFlexWall();
}

void TFRMListOfAnchors::LayOutRows() {
    const int rows = std::max(0, SGRDAnchors->RowCount() - anchor_grid::FirstAnchorRow);
    const int gridWidth = anchor_grid::ColumnCount * (kColumnWidth + SGRDAnchors->GridLineWidth()) + 4;
    const int gridHeight = SGRDAnchors->DefaultRowHeight() * (rows + 3) + 5;
    LBLTitle->setGeometry(kMargin, 4, gridWidth, kTitleHeight - 6);
    SGRDAnchors->setGeometry(kMargin, kTitleHeight, gridWidth, gridHeight);
    const int top = kTitleHeight + gridHeight + kMargin;
    BBTNClose->setGeometry(kMargin, top, kButtonWidth / 2, kButtonHeight);
    BBTNREEvaluate->setGeometry(2 * kMargin + kButtonWidth / 2, top, kButtonWidth, kButtonHeight);
    RGFixation->setGeometry(3 * kMargin + 3 * kButtonWidth / 2, top - 6, 2 * kButtonWidth, kButtonHeight + 12);
    BBTNDeleteAnchor->setGeometry(kMargin + gridWidth - kButtonWidth, top, kButtonWidth, kButtonHeight);
    BBTNInsertAnchor->setGeometry(kMargin + gridWidth - 2 * kButtonWidth - kMargin, top, kButtonWidth,
                                  kButtonHeight);
    setFixedSize(gridWidth + 2 * kMargin, top + kButtonHeight + kMargin);
    update();
}

void TFRMListOfAnchors::Renumber() {
    for (int r = anchor_grid::FirstAnchorRow; r < SGRDAnchors->RowCount(); ++r)
        SGRDAnchors->SetCells(anchor_grid::Number, r, QString::number(r - anchor_grid::FirstAnchorRow + 1));
}

void TFRMListOfAnchors::ShowButtons() {
    for (QPushButton* b : {BBTNClose, BBTNREEvaluate, BBTNInsertAnchor, BBTNDeleteAnchor}) b->show();
}
