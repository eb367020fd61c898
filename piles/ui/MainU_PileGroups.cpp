// The pile groups on the Pile Bearing Capacity page: "Solve for Pile Group"
// and "Define Pile Group", the axial group's capacity chart, grid and
// load-settlement curves with their result files "TempPileGroupAxial" and
// "TempGroupAxialDeformation", and the lateral group's list of lengths,
// diagrams of the leading rows, node table and result file
// "TransversePileGroup".
#include "piles/ui/PileGroupControls.h"

#include "app/PageServices.h"
#include "app/ResultFileCommands.h"
#include "app/UiText.h"
#include "model/BinaryFile.h"
#include "model/EstimateNotices.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/AxialPileGroupRun.h"
#include "piles/LateralPileGroupRun.h"
#include "piles/PileGroupRunInputs.h"
#include "piles/TransversePileDesignRun.h"
#include "piles/ui/LateralPileControls.h"
#include "piles/ui/PileGroupU.h"
#include "piles/ui/PilePageControls.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/LineChart.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "piles/ui/PileRunInputs.h"

#include <QAction>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

using ui_text::Fixed;
using ui_text::Q;

const char* const kRunGroupFirst = "RUN THE PILE GROUP ANALYSIS FIRST";

constexpr std::uint32_t kCurveColour = 0x1F4E9C;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRowColours[4] = {0x000000, 0xFF0000, 0x008000, 0x0000FF};
constexpr int kTitleFontSize = 11;
constexpr int kAxisFontSize = 10;
constexpr int kGroupElementCount = 600;
// The room a list's column keeps beside its widest text: the grid's own
// margins of 2 pixels each side, and some air.
constexpr int kListTextMargin = 12;
// Lengths of the grids and of the runs agree to the grid's two decimals.
constexpr double kLengthTolerance = 0.006;

// While the pile group window is open the main window takes no input, and
// the design in the panel is current: the window ran it as it opened, and
// its own two buttons run it again where their group analyses need it. The run
// button of the sub-page shown keeps its place in the panel all the while,
// greyed, so that the panel neither loses its run nor offers it. A run in
// the window that hides the button (it made the design current) is noted
// and the button shown greyed again. When the window closes both buttons
// are usable again, each shown only if it was shown before and no run has
// hidden it since.
class TRunButtonHeld {
public:
    TRunButtonHeld(QPushButton* Shown, QPushButton* Other)
        : Buttons_{Shown, Other}, Held_(std::make_shared<bool>(true)) {
        for (std::size_t i = 0; i < Buttons_.size(); ++i) {
            WasShown_[i] = !Buttons_[i]->isHidden();
            Buttons_[i]->setEnabled(false);
        }
        Filter_ = new platform::TEventFilter(Shown, [this, held = Held_](QObject* watched, QEvent* e) {
            if (!*held || e->type() != QEvent::HideToParent) return;
            for (std::size_t i = 0; i < Buttons_.size(); ++i)
                if (watched == Buttons_[i]) HiddenByRun_[i] = true;
            if (watched != Buttons_[0]) return;
            QPushButton* shown = Buttons_[0];
            QMetaObject::invokeMethod(shown, [shown, held] { if (*held) shown->show(); }, Qt::QueuedConnection);
        });
        for (QPushButton* b : Buttons_) b->installEventFilter(Filter_);
        Other->hide();
        HiddenByRun_[1] = false;
        Shown->show();
    }
    ~TRunButtonHeld() {
        *Held_ = false;
        for (std::size_t i = 0; i < Buttons_.size(); ++i) {
            Buttons_[i]->removeEventFilter(Filter_);
            Buttons_[i]->setEnabled(true);
            Buttons_[i]->setVisible(WasShown_[i] && !HiddenByRun_[i]);
        }
        delete Filter_;
    }
    TRunButtonHeld(const TRunButtonHeld&) = delete;
    TRunButtonHeld& operator=(const TRunButtonHeld&) = delete;

private:
    std::array<QPushButton*, 2> Buttons_;
    std::array<bool, 2> WasShown_{};
    std::array<bool, 2> HiddenByRun_{};
    std::shared_ptr<bool> Held_;
    platform::TEventFilter* Filter_ = nullptr;
};

int Scaled(double points, double factor) { return std::max(1, static_cast<int>(std::lround(points * factor))); }

// The length in column 0 of a data row of a grid; NaN for a cell without a number.
double GridLength(const TStringGrid* g, int Row) {
    double v = 0.0;
    if (!TryTextToFloat(NormalizeDecimalSeparator(g->CellsStd(0, Row)), v)) return std::nan("");
    return v;
}

void EmptyDataRows(TStringGrid* g) {
    for (int r = 2; r < g->RowCount(); ++r) g->ClearRow(r);
}

}  // namespace

// The pile page's controls that the group sub-pages share.
TPilePageControls& TPileGroupsPage::Pile() const { return Services_.PilePageControls(); }

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

void TPileGroupsPage::BuildPileGroupTabs() {
    TPilePageControls& pile = Pile();
    // The lateral group's tab: the list of lengths with the length shown and
    // the choice of the pile row, beside the node table.
    auto* tabLayout = static_cast<QBoxLayout*>(pile.TSLateralPileGroup->layout());
    tabLayout->setStretchFactor(pile.SGRDSelectPileGroup, 0);
    pile.SGRDSelectPileGroup->SetDefaultColWidth(84);
    FitPileGroupList();
    // Its columns follow the font (the window scales it with its size).
    pile.SGRDSelectPileGroup->installEventFilter(
        new platform::TEventFilter(pile.SGRDSelectPileGroup, [this](QObject*, QEvent* e) {
            if (e->type() == QEvent::FontChange || e->type() == QEvent::Show) FitPileGroupList();
        }));
    // Beside the diagrams, where the single pile shows its loads: the length
    // shown and the choice of the pile row.
    PNLLateralGroupInfo = new QGroupBox(QStringLiteral("PILE GROUP"), pile.PNLShearAndBending);
    PNLLateralGroupInfo->setObjectName(QStringLiteral("PNLLateralGroupInfo"));
    auto* info = new QVBoxLayout(PNLLateralGroupInfo);
    info->setContentsMargins(6, 4, 6, 4);
    info->setSpacing(4);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(QStringLiteral("PILE LENGTH"), PNLLateralGroupInfo));
    LBLPileGroupLength = new QLabel(PNLLateralGroupInfo);
    LBLPileGroupLength->setObjectName(QStringLiteral("LBLPileGroupLength"));
    LBL51 = new QLabel(PNLLateralGroupInfo);
    LBL51->setObjectName(QStringLiteral("LBL51"));
    lengthRow->addWidget(LBLPileGroupLength);
    lengthRow->addWidget(LBL51);
    lengthRow->addStretch(1);
    info->addLayout(lengthRow);
    RGSelectColumnRow = new platform::TRadioGroup(QStringLiteral("Select Row of Piles to Show and Trace"),
                                                  PNLLateralGroupInfo);
    RGSelectColumnRow->setObjectName(QStringLiteral("RGSelectColumnRow"));
    RGSelectColumnRow->SetItems({QStringLiteral("Front Columns")});
    RGSelectColumnRow->SetItemIndex(0);
    info->addWidget(RGSelectColumnRow);
    for (int i = 0; i < pile.PNLShearAndBending->layout()->count(); ++i) {
        auto* body = qobject_cast<QBoxLayout*>(pile.PNLShearAndBending->layout()->itemAt(i)->layout());
        if (body && body->indexOf(pile.PNLTransversePileInfo) >= 0) {
            body->insertWidget(0, PNLLateralGroupInfo, 0, Qt::AlignTop);
            break;
        }
    }
    PNLLateralGroupInfo->hide();
}

void TPileGroupsPage::FitPileGroupList() {
    TStringGrid* g = Pile().SGRDSelectPileGroup;
    const QFontMetrics m(g->font());
    // No column narrower than its heading or the texts of its rows, with the
    // margins the grid draws a text in.
    int width = 2 * g->frameWidth() + 4;
    for (int c = 0; c < g->ColCount(); ++c) {
        int need = 0;
        for (int r = 0; r < g->RowCount(); ++r) need = std::max(need, m.horizontalAdvance(g->Cells(c, r)));
        need = std::max(need + kListTextMargin, 84);
        if (g->ColWidths(c) != need) g->SetColWidths(c, need);
        width += need + g->GridLineWidth();
    }
    // Room for the vertical scroll bar that many lengths bring.
    width += g->verticalScrollBar()->sizeHint().width();
    g->setMinimumWidth(width);
    g->setMaximumWidth(width);
}

void TPileGroupsPage::ConnectPileGroups() {
    using namespace platform;
    TPilePageControls& pile = Pile();
    QObject* window = &Services_.MainWindow();
    ConnectClick(*pile.CBPileGroup, window, [this] { CBPileGroupClick(); });
    ConnectClick(*pile.BBTNDefinePileGroup, window, [this] { BBTNDefinePileGroupClick(); });
    ConnectUserRadioClick(*RGSelectColumnRow, window, [this] { RGSelectColumnRowClick(); });
    pile.SGRDPileAxialGroupBC->OnSelectCell = [](int, int r, bool&) { AxialGridRow = r; };
    pile.SGRDPileAxialGroupBC->OnClick = [this] { SGRDPileAxialGroupBCClick(); };
    pile.SGRDSelectPileGroup->OnSelectCell = [this](int c, int r, bool& can) {
        SGRDSelectPileGroupSelectCell(c, r, can);
    };
    pile.SGRDSelectPileGroup->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) {
        TStringGrid* list = Pile().SGRDSelectPileGroup;
        int c = -1, r = -1;
        list->MouseToCell(x, y, c, r);
        if (r < 2) return;
        list->SetShowHint(ShowHintsPiles);
    };
    QAction& capacity = Services_.SaveAxialBearingCapacityOfPileGroupCommand();
    QAction& settlement = Services_.SaveAxialLoadDeformationOfPileGroupCommand();
    QAction& lateral = Services_.SaveCurrentTransversePileGroupCommand();
    for (QAction* a : {&capacity, &settlement, &lateral}) a->setEnabled(true);
    QObject::connect(&capacity, &QAction::triggered, window,
                     Guarded([this] { SaveAxialBearingCapacityofPileGroup1Click(); }));
    QObject::connect(&settlement, &QAction::triggered, window,
                     Guarded([this] { SaveAxialLoadDeformationofPileGroup1Click(); }));
    QObject::connect(&lateral, &QAction::triggered, window,
                     Guarded([this] { SaveCurrentTranvsersePileGroup1Click(); }));
}

// ---------------------------------------------------------------------------
// The check box and the dialog
// ---------------------------------------------------------------------------

void TPileGroupsPage::CBPileGroupClick() {
    TPilePageControls& pile = Pile();
    WithdrawStaleGroupResults();
    const bool group = pile.CBPileGroup->isChecked();
    pile.BBTNDefinePileGroup->setVisible(group);
    Services_.OfferPileSubPage(PileSubPage::AxialGroup, group && GroupAxialDone);
    Services_.OfferPileSubPage(PileSubPage::LateralGroup, group && GroupLateralDone);
}

void TPileGroupsPage::BBTNDefinePileGroupClick() {
    // The page as it stands: the design run below shows the axial sub-page.
    const PileSubPage shown = Services_.ShownPileSubPage();
    const int selectedRow = Pile().SGRDSelectPile->Row();
    const double selectedLength = SelectedPileLength;
    Services_.BBTNPileAxialDesignClick();
    const TPileGroupWindowState opened = TPileGroupWindowState::Capture(Services_.LateralPileControls());
    platform::TModalResult closed = platform::TModalResult::Cancel;
    {
        TPilePageControls& pile = Pile();
        const bool axial = Services_.ShownPileSubPage() == PileSubPage::Axial;
        const TRunButtonHeld held(axial ? pile.BBTNPileAxialDesign : pile.BBTNTransversePileDesign,
                                  axial ? pile.BBTNTransversePileDesign : pile.BBTNPileAxialDesign);
        TFRMPileGroup dialog(Services_.LateralPileControls(), Services_);
        FRMPileGroup = &dialog;
        closed = platform::ExecModal(dialog);
        dialog.hide();
        FRMPileGroup = nullptr;
    }
    // Cancelled or closed: no analysis ran, nothing typed or refused in the
    // window is kept, the results of the last run stand, and the page shows
    // what it did.
    if (closed != platform::TModalResult::OK) {
        opened.Restore(Services_.LateralPileControls(), Services_);
        // A run refused in the window ran the single pile again, which
        // emptied the group grids of the results it had withdrawn.
        FillPileGroupGrids();
        CBPileGroupClick();
        ShowPileSubPageAgain(shown, selectedRow, selectedLength);
        return;
    }
    // The results page the analysis asked for, when its tab is offered.
    const auto page = static_cast<PileSubPage>(std::clamp(PileResultsPage, PileSubPageIndex(PileSubPage::Axial),
                                                          PileSubPageIndex(PileSubPage::LateralGroup)));
    if (Services_.PileSubPageOffered(page)) {
        Services_.SelectPileSubPage(page);
        Services_.PageControl3Change(Pile().PageControl3);
    }
    if (GroupLateralFailed) Services_.LateralPileControls().TCShearAndBending->RemoveAllSeries();
}

void TPileGroupsPage::ShowPileSubPageAgain(PileSubPage Page, int SelectedRow, double SelectedLength) {
    if (!Services_.PileSubPageOffered(Page))
        Page = Page == PileSubPage::LateralGroup ? PileSubPage::Lateral : PileSubPage::Axial;
    TPilePageControls& pile = Pile();
    if (Page == Services_.ShownPileSubPage()) return;
    // The length chosen in the list, set while the axial sub-page is shown
    // (there the choice runs no design), and the length held.
    TStringGrid* list = pile.SGRDSelectPile;
    if (SelectedRow > 1 && SelectedRow < list->RowCount() && SelectedRow != list->Row())
        list->SetCurrentCell(0, SelectedRow);
    SelectedPileLength = SelectedLength;
    Services_.SelectPileSubPage(Page);
    // The sub-page's panels as it showed them; its results stand as they were.
    Services_.PageControl3Change(nullptr);
}

// ---------------------------------------------------------------------------
// Whether the results belong to the grids
// ---------------------------------------------------------------------------

bool TPileGroupsPage::AxialGroupResultsMatch() const {
    if (!GroupAxialDone || !fAxialPileGroup || !fAxialPileGroupSingle || !fAxialPileGroupBasis) return false;
    // The soil, the single pile and the group the run used, all still in force.
    const std::shared_ptr<const TAxialPileDesignResult> design = Services_.AxialPileDesign();
    if (!design || !(design->Input == fAxialPileGroupBasis->Pile)) return false;
    if (!(CurrentPileGroupSoil() == fAxialPileGroupBasis->Soil)) return false;
    if (!(CurrentAxialPileGroupInput() == fAxialPileGroupBasis->Group)) return false;
    const auto& lengths = fAxialPileGroup->Lengths;
    const TStringGrid* grid = Pile().SGRDPileAxialGroupBC;
    if (static_cast<int>(lengths.size()) != grid->RowCount() - 2) return false;
    if (GroupAllowableLoads.size() != lengths.size()) return false;
    for (std::size_t k = 0; k < lengths.size(); ++k)
        if (!(std::fabs(GridLength(grid, static_cast<int>(k) + 2) - lengths[k].Length) <
              kLengthTolerance))
            return false;
    return true;
}

bool TPileGroupsPage::LateralGroupResultsMatch() const {
    if (!GroupLateralDone || !fLateralPileGroup || !fLateralPileGroupInput || !fLateralPileGroup->Done() ||
        !fLateralPileGroupBasis)
        return false;
    const std::shared_ptr<const TAxialPileDesignResult> design = Services_.AxialPileDesign();
    if (!design || !(design->Input == fLateralPileGroupBasis->Pile)) return false;
    if (!(CurrentPileGroupSoil() == fLateralPileGroupBasis->Soil)) return false;
    {
        std::vector<double> lengths;
        for (const TAxialPileLength& l : design->Lengths) lengths.push_back(l.Length);
        bool same = false;
        try {
            // The soil is compared above, as the run's basis holds it; the
            // rest of the profile (the strength choices) does not withdraw.
            TLateralPileGroupInput page = LateralGroupInputFromPage(lengths);
            page.Profile = fLateralPileGroupBasis->Group.Profile;
            same = page == fLateralPileGroupBasis->Group;
        } catch (const EProgramError&) {
            same = false;  // the page no longer makes a group input (no H-pile section chosen)
        }
        if (!same) return false;
    }
    const auto& lengths = fLateralPileGroup->Lengths;
    const TStringGrid* grid = Pile().SGRDPileAxialGroupBC;
    if (static_cast<int>(lengths.size()) > grid->RowCount() - 2) return false;
    if (GroupTopDeflections.size() < lengths.size()) return false;
    for (std::size_t k = 0; k < lengths.size(); ++k)
        if (!(std::fabs(GridLength(grid, static_cast<int>(k) + 2) - lengths[k].Length) <
              kLengthTolerance))
            return false;
    return true;
}

void TPileGroupsPage::WithdrawStaleGroupResults() {
    if (GroupAxialDone && !AxialGroupResultsMatch()) {
        GroupAxialDone = false;
        fAxialPileGroup.reset();
        fAxialPileGroupSingle.reset();
        fAxialPileGroupBasis.reset();
    }
    if (GroupLateralDone && !LateralGroupResultsMatch()) {
        GroupLateralDone = false;
        fLateralPileGroup.reset();
        fLateralPileGroupInput.reset();
        fLateralPileGroupBasis.reset();
        GroupTopDeflections.clear();
    }
    const bool group = Pile().CBPileGroup->isChecked();
    Services_.OfferPileSubPage(PileSubPage::AxialGroup, group && GroupAxialDone);
    Services_.OfferPileSubPage(PileSubPage::LateralGroup, group && GroupLateralDone);
}

void TPileGroupsPage::FillPileGroupGrids() {
    TPilePageControls& pile = Pile();
    const std::shared_ptr<const TAxialPileDesignResult> design = Services_.AxialPileDesign();
    const int n = design ? static_cast<int>(design->Lengths.size()) : 0;
    TStringGrid* axial = pile.SGRDPileAxialGroupBC;
    EmptyDataRows(axial);
    axial->SetRowCount(2 + n);
    axial->SetFixedRows(n > 0 ? 2 : 1);
    for (int k = 0; k < n; ++k)
        axial->SetCells(0, k + 2,
                        Q(AxialPileGridRow(design->Lengths[static_cast<std::size_t>(k)], design->Input.PileShape,
                                           UnitSystem)[0]));
    WithdrawStaleGroupResults();
    if (GroupAxialDone) {
        for (std::size_t k = 0; k < fAxialPileGroup->Lengths.size(); ++k) {
            const TAxialPileGroupLength& l = fAxialPileGroup->Lengths[k];
            const int r = static_cast<int>(k) + 2;
            axial->SetCells(1, r, Fixed(l.TipResistance, 6, 2));
            axial->SetCells(2, r, Fixed(l.SideResistance, 6, 2));
            axial->SetCells(3, r, Fixed(l.AllowedLoad, 6, 2));
            axial->SetCells(4, r, Fixed(l.Efficiency, 6, 2));
        }
    }
    // The lateral group's list keeps its deflections while its results stand.
    TStringGrid* list = pile.SGRDSelectPileGroup;
    const int row = list->Row();
    EmptyDataRows(list);
    if (GroupLateralDone) {
        const int solved = static_cast<int>(fLateralPileGroup->Lengths.size());
        list->SetRowCount(2 + solved);
        list->SetFixedRows(2);
        for (int k = 0; k < solved; ++k) {
            const TLateralPileGroupLength& l = fLateralPileGroup->Lengths[static_cast<std::size_t>(k)];
            list->SetCells(0, k + 2, axial->Cells(0, k + 2));
            list->SetCells(1, k + 2, Fixed(l.Deflection * SmallLengthsPerLengthUnit(), 6, 4));
        }
        if (row >= 2 && row < list->RowCount()) list->SetCurrentCell(0, row);
    } else {
        list->SetRowCount(2 + n);
        list->SetFixedRows(n > 0 ? 2 : 1);
        for (int k = 0; k < n; ++k) list->SetCells(0, k + 2, axial->Cells(0, k + 2));
    }
}

TLateralPileGroupInput TPileGroupsPage::LateralGroupInputFromPage(const std::vector<double>& Lengths) const {
    TLateralPileGroupInput in = CurrentLateralPileGroupInput(Lengths);
    const TPilePageControls& pile = Pile();
    in.TopRotationFixed = Services_.LateralPileControls().CBPileTopRotationFixed->isChecked();
    in.PileType = static_cast<TPileType>(std::clamp(pile.RGPileType->ItemIndex(), 0, 1));
    in.HPSectionName = pile.CBHPPiles->currentText().toStdString();
    in.ElementCount = kGroupElementCount;
    return in;
}

// ---------------------------------------------------------------------------
// The axial group
// ---------------------------------------------------------------------------

void TPileGroupsPage::RunAxialPileGroupAnalysis() {
    const std::shared_ptr<const TAxialPileDesignResult> single = Services_.AxialPileDesign();
    if (!single) RaiseProgramError("THE AXIAL DESIGN OF THE SINGLE PILE HAS NOT RUN");
    const TAxialPileGroupInput in = CurrentAxialPileGroupInput();
    const TSoilProfile profile = CurrentSoilProfile();
    CheckAxialPileGroupInput(in, profile.UnitSystem);
    auto result = std::make_shared<TAxialPileGroupResult>(RunAxialPileGroup(*single, in, profile));
    TempPileGroupAxialPath = ProgramFilePath("TempPileGroupAxial");
    WriteResultFile(TempPileGroupAxialPath, AxialPileGroupFileText(*single, *result));
    CommitAxialPileGroup(*result);
    platform::ShowNotices(*Pile().TXTPileNotices, RunEstimateNotices(result->Profile, false));
    auto basis = std::make_shared<TAxialGroupRunBasis>();
    basis->Soil = CurrentPileGroupSoil();
    basis->Pile = single->Input;
    basis->Group = in;
    fAxialPileGroup = result;
    fAxialPileGroupSingle = single;
    fAxialPileGroupBasis = basis;
    GroupAxialDone = true;
    Services_.OfferPileSubPage(PileSubPage::AxialGroup, Pile().CBPileGroup->isChecked());
}

void TPileGroupsPage::PlotAxialPileGroup() {
    if (!AxialGroupResultsMatch()) {
        WithdrawStaleGroupResults();
        platform::ShowErrorMessage(QString::fromLatin1(kRunGroupFirst));
        return;
    }
    TPilePageControls& pile = Pile();
    const bool si = IsSI();
    TLineChart* chart = pile.TCAxialBearingCapacity;
    chart->RemoveAllSeries();
    pile.PileAxialLinesArray = pile.CrossPileAxialLinesArrayX = pile.CrossPileAxialLinesArrayY = nullptr;
    chart->SetBackgroundColor(kWhite);
    chart->SetLegendVisible(false);
    chart->SetTitle(QStringLiteral("PILE GROUP ALLOWED LOAD"));
    chart->SetSubTitle(QStringLiteral("  "));
    chart->SetHint(QStringLiteral("EVALUATION OF AXIAL CAPACITY WITH VARYING DEPTH OF EMBEDMENT"));
    chart->SetShowHint(ShowHintsPiles);
    chart->BottomAxis().SetTitle(si ? QStringLiteral("PILE LENGTH L (m)") : QStringLiteral("PILE LENGTH L (FT)"));
    chart->LeftAxis().SetTitle(si ? QStringLiteral("ALLOWED GROUP LOAD (kN)")
                                  : QStringLiteral("ALLOWED GROUP LOAD (KIPS)"));
    Services_.ApplyPileChartFonts(chart, kTitleFontSize);
    chart->LeftAxis().SetAutomatic(true);
    chart->LeftAxis().SetIncrement(0.0);
    pile.PileAxialLinesArray = chart->AddSeries(QStringLiteral("Embedment= ") + Fixed(AxialRunMaxPileDepth, 4, 1) +
                                           (si ? QStringLiteral(" m") : QStringLiteral(" ft.")));
    pile.PileAxialLinesArray->SetPenWidth(2);
    pile.PileAxialLinesArray->SetColor(kCurveColour);
    pile.CrossPileAxialLinesArrayX = chart->AddSeries();
    pile.CrossPileAxialLinesArrayY = chart->AddSeries();
    for (TLineSeries* s : {pile.CrossPileAxialLinesArrayX, pile.CrossPileAxialLinesArrayY}) s->SetColor(kBlack);
    for (std::size_t k = 0; k < fAxialPileGroup->Lengths.size(); ++k) {
        const TAxialPileGroupLength& l = fAxialPileGroup->Lengths[k];
        const int r = static_cast<int>(k) + 2;
        pile.PileAxialLinesArray->AddXY(l.Length, l.AllowedLoad);
        pile.SGRDPileAxialGroupBC->SetCells(1, r, Fixed(l.TipResistance, 6, 2));
        pile.SGRDPileAxialGroupBC->SetCells(2, r, Fixed(l.SideResistance, 6, 2));
        pile.SGRDPileAxialGroupBC->SetCells(3, r, Fixed(l.AllowedLoad, 6, 2));
        pile.SGRDPileAxialGroupBC->SetCells(4, r, Fixed(l.Efficiency, 6, 2));
    }
}

void TPileGroupsPage::PlotAxialGroupLoadSettlement(int Index) {
    TPilePageControls& pile = Pile();
    const bool si = IsSI();
    const TGroupLoadSettlement curve =
        AxialPileGroupLoadSettlement(*fAxialPileGroupSingle, *fAxialPileGroup, static_cast<std::size_t>(Index));
    TLineChart* chart = pile.TCAxialLoadDeformation;
    chart->RemoveAllSeries();
    pile.PileAxialSettlementsArray = nullptr;
    pile.CrossPileAxialSettlementsArrayX = chart->AddSeries();
    pile.CrossPileAxialSettlementsArrayY = chart->AddSeries();
    for (TLineSeries* s : {pile.CrossPileAxialSettlementsArrayX, pile.CrossPileAxialSettlementsArrayY})
        s->SetColor(kBlack);
    chart->SetBackgroundColor(kWhite);
    chart->SetLegendVisible(false);
    chart->SetHint(Q(PileCurveHint));
    chart->SetShowHint(ShowHintsPiles);
    // The length and its unit are those of the run the curve belongs to.
    const bool siRun = fAxialPileGroupBasis ? IsSI(fAxialPileGroupBasis->Pile.Profile.UnitSystem) : si;
    const QString length = Index >= 0 && Index < static_cast<int>(fAxialPileGroup->Lengths.size())
                               ? Fixed(fAxialPileGroup->Lengths[static_cast<std::size_t>(Index)].Length, 6, 2)
                               : pile.SGRDPileAxialGroupBC->Cells(0, Index + 2);
    chart->SetTitle(QStringLiteral("AXIAL LOAD VS SETTLEMENT OF GROUP OF PILES OF LENGTH ") + length +
                    (siRun ? QStringLiteral(" M") : QStringLiteral(" FT")));
    chart->BottomAxis().SetTitle(si ? QStringLiteral("GROUP SETTLEMENT (MM)") : QStringLiteral("GROUP SETTLEMENT (IN)"));
    chart->LeftAxis().SetTitle(si ? QStringLiteral("DEVELOPED GROUP LOAD (kN)")
                                  : QStringLiteral("DEVELOPED GROUP LOAD (KIPS)"));
    Services_.ApplyPileChartFonts(chart, kTitleFontSize);
    pile.PileAxialSettlementsArray = chart->AddSeries(QStringLiteral("Group load-settlement"));
    pile.PileAxialSettlementsArray->SetPenWidth(2);
    pile.PileAxialSettlementsArray->SetColor(kCurveColour);
    const std::size_t n = std::min(curve.Loads.size(), curve.Settlements.size());
    LoadSettlementTraceX.assign(std::max(LoadSettlementTraceX.size(), n), 0.0);
    LoadSettlementTraceY.assign(LoadSettlementTraceX.size(), 0.0);
    double largest = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = curve.Settlements[i] * SmallLengthsPerLengthUnit();
        const double y = curve.Loads[i] / ForcePerForceUnit();
        LoadSettlementTraceX[i] = x;
        LoadSettlementTraceY[i] = y;
        largest = std::max(largest, y);
        pile.PileAxialSettlementsArray->AddXY(x, y);
    }
    chart->LeftAxis().SetMinMax(0.0, LoadSettlementAxisMaximum(largest));
    chart->LeftAxis().SetIncrement(0.0);
}

void TPileGroupsPage::EvaluateAxialPileGroupSettlements() {
    if (!AxialGroupResultsMatch()) RaiseProgramError(kRunGroupFirst);
    const TStringGrid* grid = Pile().SGRDPileAxialGroupBC;
    int r = grid->Row();
    if (r < 2 || r >= grid->RowCount()) r = 2;
    PlotAxialGroupLoadSettlement(r - 2);
}

void TPileGroupsPage::EvaluateALLAxialPileGroupSettlements() {
    if (!AxialGroupResultsMatch()) RaiseProgramError(kRunGroupFirst);
    const std::vector<TGroupLoadSettlement> curves = AxialPileGroupLoadSettlements(*fAxialPileGroupSingle, *fAxialPileGroup);
    TempGroupAxialDeformationPath = ProgramFilePath("TempGroupAxialDeformation");
    WriteResultFile(TempGroupAxialDeformationPath, AxialPileGroupLoadSettlementFileText(*fAxialPileGroupSingle, *fAxialPileGroup, curves));
}

void TPileGroupsPage::SGRDPileAxialGroupBCClick() {
    if (AxialGridRow < 2 || !AxialGroupResultsMatch()) return;
    if (AxialGridRow - 2 < static_cast<int>(fAxialPileGroup->Lengths.size())) PlotAxialGroupLoadSettlement(AxialGridRow - 2);
}

// ---------------------------------------------------------------------------
// The lateral group
// ---------------------------------------------------------------------------

std::string TPileGroupsPage::RunLateralPileGroupAnalysis(TFRMSolverProgress& Progress) {
    const std::shared_ptr<const TAxialPileDesignResult> design = Services_.AxialPileDesign();
    if (!design) RaiseProgramError("THE AXIAL DESIGN OF THE SINGLE PILE HAS NOT RUN");
    TPilePageControls& pile = Pile();
    std::vector<double> lengths;
    for (const TAxialPileLength& l : design->Lengths) lengths.push_back(l.Length);
    auto in = std::make_shared<TLateralPileGroupInput>(LateralGroupInputFromPage(lengths));
    ElementCount = kGroupElementCount;
    CheckLateralPileGroupInput(*in);

    EmptyDataRows(pile.SGRDSelectPileGroup);
    // The progress window follows the lengths as the solver reaches them.
    const TGroupRowSolver engine = EngineGroupRowSolver(*in);
    double current = std::nan("");
    int reached = 0;
    const int count = static_cast<int>(lengths.size());
    const TGroupRowSolver solver = [&](double Length, double Pf, double Deflection) {
        if (!(Length == current)) {
            current = Length;
            ++reached;
            Progress.LBLPileLength->setText(Fixed(Length, 8, 2));
            Progress.PGGroupSolutionProgress->setValue(count > 0 ? (100 * (reached - 1)) / count : 0);
            Progress.repaint();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        return engine(Length, Pf, Deflection);
    };
    auto result = std::make_shared<TLateralPileGroupResult>(RunLateralPileGroup(*in, solver));
    Progress.PGGroupSolutionProgress->setValue(100);
    platform::ShowNotices(*Pile().TXTPileNotices, RunEstimateNotices(in->Profile, false));

    // The results of an earlier run go once this one has run: a run that solves no length leaves no tab that looks current.
    GroupLateralDone = false;
    fLateralPileGroup.reset();
    fLateralPileGroupInput.reset();
    fLateralPileGroupBasis.reset();
    GroupTopDeflections.clear();
    Services_.OfferPileSubPage(PileSubPage::LateralGroup, false);

    CommitLateralPileGroup(*result);
    const int solved = static_cast<int>(result->Lengths.size());
    // The list shows the lengths solved, in the order of the axial list.
    if (solved > 0) {
        pile.SGRDSelectPileGroup->SetRowCount(2 + solved);
        pile.SGRDSelectPileGroup->SetFixedRows(2);
    } else {
        pile.SGRDSelectPileGroup->SetRowCount(2);
        pile.SGRDSelectPileGroup->SetFixedRows(1);
    }
    for (int k = 0; k < solved; ++k) {
        const TLateralPileGroupLength& l = result->Lengths[static_cast<std::size_t>(k)];
        pile.SGRDSelectPileGroup->SetCells(0, k + 2, pile.SGRDPileAxialGroupBC->Cells(0, k + 2));
        pile.SGRDSelectPileGroup->SetCells(1, k + 2, Fixed(l.Deflection * SmallLengthsPerLengthUnit(), 6, 4));
    }
    FitPileGroupList();
    // The rows that can be shown.
    QStringList items{QStringLiteral("Front Columns")};
    const int rows = result->RowsAlongLoad;
    if (rows >= 2) items << QStringLiteral("Second Row");
    if (rows >= 3) items << QStringLiteral("Third Row");
    if (rows >= 4) items << QStringLiteral("All Other Rows");
    RGSelectColumnRow->SetItems(items);
    RGSelectColumnRow->SetColumns(1);
    RGSelectColumnRow->SetItemIndex(0);

    if (result->Done()) {
        auto basis = std::make_shared<TLateralGroupRunBasis>();
        basis->Soil = CurrentPileGroupSoil();
        basis->Pile = design->Input;
        basis->Group = *in;
        fLateralPileGroup = result;
        fLateralPileGroupInput = in;
        fLateralPileGroupBasis = basis;
        GroupLateralDone = true;
        Services_.OfferPileSubPage(PileSubPage::LateralGroup, pile.CBPileGroup->isChecked());
        pile.SGRDSelectPileGroup->SetCurrentCell(0, 2);
    }
    return result->Message;
}

void TPileGroupsPage::EvaluatePileGroupLateral(int GroupIndex) {
    PileResultsPage = PileSubPageIndex(PileSubPage::LateralGroup);
    if (!LateralGroupResultsMatch() || GroupIndex < 0 ||
        GroupIndex >= static_cast<int>(fLateralPileGroup->Lengths.size())) {
        WithdrawStaleGroupResults();
        platform::ShowErrorMessage(QString::fromLatin1(kRunGroupFirst));
        return;
    }
    TPilePageControls& pile = Pile();
    TLateralPileControls& lateral = Services_.LateralPileControls();
    const bool si = IsSI();
    const TLateralPileGroupInput& in = *fLateralPileGroupInput;
    const TLateralPileGroupEvaluation E =
        EvaluateLateralPileGroup(in, *fLateralPileGroup, static_cast<std::size_t>(GroupIndex));
    SelectedPileLength = E.Length;
    LBLPileGroupLength->setText(Fixed(E.Length, 8, 2));
    LBL51->setText(Q(LengthUnitLabel()));

    // The chart's frame: the depth axis over the evaluated length.
    const TLateralDiagram diagram = static_cast<TLateralDiagram>(Services_.ShownLateralDiagram());
    const QString length = Fixed(E.Length, 8, 2) + QStringLiteral(" ") + Q(LengthUnitLabel());
    QString title, bottom, caption, units, hint;
    switch (diagram) {
        case TLateralDiagram::Deflection:
            title = QStringLiteral("PILE GROUP DEFLECTION  -  PILE LENGTH = ");
            bottom = si ? QStringLiteral("PILE DEFLECTION (MM)") : QStringLiteral("PILE DEFLECTION (IN)");
            caption = QStringLiteral("PILE DEFLECTION ");
            units = Q(SmallLengthUnitLabel());
            hint = QStringLiteral("DEFLECTION DIAGRAM OF THE PILES");
            break;
        case TLateralDiagram::ShearForce:
            title = QStringLiteral("PILE GROUP SHEAR FORCE DIAGRAM  -  PILE LENGTH = ");
            bottom = si ? QStringLiteral("SHEAR FORCE (kN)") : QStringLiteral("SHEAR FORCE (KIPS)");
            caption = QStringLiteral("SHEAR FORCE ");
            units = Q(ForceUnitLabel());
            hint = QStringLiteral("SHEAR FORCE DIAGRAM OF THE PILES");
            break;
        case TLateralDiagram::BendingMoment:
            title = QStringLiteral("PILE GROUP BENDING MOMENT DIAGRAM  -  PILE LENGTH = ");
            bottom = si ? QStringLiteral("BENDING MOMENT (kNM)") : QStringLiteral("BENDING MOMENT (K-FT)");
            caption = QStringLiteral("BENDING MOMENT ");
            units = Q(MomentUnitLabel());
            hint = QStringLiteral("BENDING MOMENT DIAGRAM OF THE PILES");
            break;
        case TLateralDiagram::Pressure:
            title = QStringLiteral("PILE GROUP LATERAL PRESSURES  -  PILE LENGTH = ");
            bottom = si ? QStringLiteral("LATERAL PRESSURE (kN/M)") : QStringLiteral("LATERAL PRESSURE (LBS/FT)");
            caption = QStringLiteral("LATERAL PRESURE ");
            units = si ? QStringLiteral("kN/m") : QStringLiteral("lbs/ft");
            hint = QStringLiteral("LATERAL PRESSURE DIAGRAM OF THE PILES");
            break;
    }
    TLineChart* chart = lateral.TCShearAndBending;
    chart->RemoveAllSeries();
    lateral.TransversePileOutPut = lateral.CrossPileTransverseLinesArrayX = lateral.CrossPileTransverseLinesArrayY =
        nullptr;
    for (TLineSeries*& s : TransversePileGroupOutput) s = nullptr;
    chart->LeftAxis().SetInverted(true);
    chart->SetBackgroundColor(kWhite);
    chart->SetTitle(title + length);
    chart->SetSubTitle(QString());
    chart->SetLegendVisible(true);
    chart->BottomAxis().SetTitle(bottom);
    chart->LeftAxis().SetTitle(si ? QStringLiteral("PILE POINT DEPTH (M)") : QStringLiteral("PILE POINT DEPTH (FT)"));
    const double f = Services_.fResize();
    chart->SetTitleFont(Scaled(kTitleFontSize, f), true);
    for (TChartAxis* axis : {&chart->BottomAxis(), &chart->LeftAxis()}) {
        axis->SetTitleFont(Scaled(kAxisFontSize, f), true);
        axis->SetLabelsFontSize(Scaled(kAxisFontSize, f));
    }
    chart->LeftAxis().SetMinMax(0.0, E.Length);
    chart->BottomAxis().SetAutomatic(true);
    chart->SetHint(hint);
    chart->SetShowHint(ShowHintsPiles);
    PlottedQuantityCaption = caption.toStdString();
    PlottedQuantityUnits = units.toStdString();

    const int NE = in.ElementCount;
    TStringGrid* table = pile.SGRDLateralPileGroup;
    EmptyDataRows(table);
    table->SetRowCount(NE + 3);
    table->SetFixedRows(2);
    GroupLateralTraceValues.assign(4, std::vector<double>(static_cast<std::size_t>(NE) + 2, 0.0));
    GroupLateralTraceDepths.assign(4, std::vector<double>(static_cast<std::size_t>(NE) + 2, 0.0));
    LateralTraceReady = false;
    const int chosen = std::max(0, RGSelectColumnRow->ItemIndex());
    const double ff = ForcePerForceUnit();
    const double slf = SmallLengthsPerLengthUnit();
    for (const TLateralGroupRowNodes& row : E.Rows) {
        const int k = row.Row;
        if (k < 0 || k > 3) continue;
        LateralTraceReady = true;
        TLineSeries* s = chart->AddSeries(QString::fromLatin1(kLateralGroupRowTitles[static_cast<std::size_t>(k)]));
        s->SetColor(kRowColours[k]);
        s->SetPenWidth(2);
        TransversePileGroupOutput[k] = s;
        const auto ku = static_cast<std::size_t>(k);
        for (int i = 1; i <= NE + 1; ++i) {
            const auto iu = static_cast<std::size_t>(i);
            double v = 0.0;
            switch (diagram) {
                case TLateralDiagram::Deflection: v = row.Defl[iu] * slf; break;
                case TLateralDiagram::ShearForce: v = row.Vp[iu] / ff; break;
                case TLateralDiagram::BendingMoment: v = row.Mp[iu] / ff; break;
                case TLateralDiagram::Pressure: v = row.pr[iu]; break;
            }
            GroupLateralTraceDepths[ku][iu] = row.Depth[iu];
            GroupLateralTraceValues[ku][iu] = v;
            s->AddXY(v, row.Depth[iu]);
            if (k == chosen) {
                table->SetCells(0, i + 1, Fixed(row.Depth[iu], 6, 2));
                table->SetCells(1, i + 1, Fixed(row.Bp[iu], 6, 2));
                table->SetCells(2, i + 1, Fixed(row.Ix[iu], 6, 6));
                table->SetCells(3, i + 1, Fixed(row.Kr[iu] / ff, 6, 0));
                table->SetCells(4, i + 1, Fixed(row.Defl[iu] * slf, 6, 6));
                table->SetCells(5, i + 1, Fixed(row.Vp[iu] / ff, 6, 2));
                table->SetCells(6, i + 1, Fixed(row.Mp[iu] / ff, 6, 2));
            }
        }
    }
    lateral.CrossPileTransverseLinesArrayX = chart->AddSeries();
    lateral.CrossPileTransverseLinesArrayY = chart->AddSeries();
    // The read-out's cross has no entry in the legend.
    for (TLineSeries* s : {lateral.CrossPileTransverseLinesArrayX, lateral.CrossPileTransverseLinesArrayY}) {
        s->SetColor(kBlack);
        for (QLegendMarker* m : chart->chart()->legend()->markers(s->QtSeries())) m->setVisible(false);
    }

    TransversePileGroupPath = ProgramFilePath("TransversePileGroup");
    if (!E.Rows.empty()) WriteResultFile(TransversePileGroupPath, LateralPileGroupFileText(in, E));
}

void TPileGroupsPage::RGSelectColumnRowClick() {
    const int r = Pile().SGRDSelectPileGroup->Row();
    if (r >= 2) EvaluatePileGroupLateral(r - 2);
}

void TPileGroupsPage::SGRDSelectPileGroupSelectCell(int, int ARow, bool&) {
    if (ARow <= 1) return;
    const double length = GridLength(Pile().SGRDSelectPile, ARow);
    if (std::isfinite(length)) SelectedPileLength = length;
    if (Services_.ShownPileSubPage() == PileSubPage::LateralGroup) EvaluatePileGroupLateral(ARow - 2);
}

// ---------------------------------------------------------------------------
// Save commands
// ---------------------------------------------------------------------------

void TPileGroupsPage::SaveAxialBearingCapacityofPileGroup1Click() {
    if (!AxialGroupResultsMatch()) {
        WithdrawStaleGroupResults();
        platform::ShowErrorMessage(QString::fromLatin1(kRunGroupFirst));
        return;
    }
    SaveAxialBearingCapacityOfPileGroup();
}

void TPileGroupsPage::SaveAxialLoadDeformationofPileGroup1Click() {
    if (!AxialGroupResultsMatch()) {
        WithdrawStaleGroupResults();
        platform::ShowErrorMessage(QString::fromLatin1(kRunGroupFirst));
        return;
    }
    EvaluateALLAxialPileGroupSettlements();
    SaveAxialLoadDeformationOfPileGroup({});
}

void TPileGroupsPage::SaveCurrentTranvsersePileGroup1Click() {
    if (!LateralGroupResultsMatch()) {
        WithdrawStaleGroupResults();
        platform::ShowErrorMessage(QString::fromLatin1(kRunGroupFirst));
        return;
    }
    SaveCurrentTransversePileGroup();
}
