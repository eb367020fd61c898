// The laterally loaded single pile of the Pile Bearing Capacity page: the
// inputs of the top loads and conditions, the run "BENDING DESIGN" with one
// of four depth diagrams, the table of every twentieth node and the result
// file "temppile3", the search for the largest proportional loads of a pile
// that fails, and the trace read-out of the diagram.
#include "piles/ui/LateralPileControls.h"

#include "app/PageServices.h"
#include "app/UiText.h"
#include "model/BinaryFile.h"
#include "model/FieldReading.h"
#include "model/EstimateNotices.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "piles/TransversePileDesignRun.h"
#include "platform/ControlHelpers.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/LineChart.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "piles/ui/PileGroupControls.h"
#include "piles/ui/PilePageControls.h"
#include "piles/ui/PileRunInputs.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using ui_text::Fixed;
using ui_text::Q;

// Columns of the lateral result table.
namespace lateral_grid {
// Each table row's Cells[k] is written to the column named here in BBTNTransversePileDesignClick,
// so reordering these constants moves the values between columns.
constexpr int Depth = 0;
constexpr int Width = 1;
constexpr int Inertia = 2;
constexpr int Stiffness = 3;
constexpr int Deflection = 4;
constexpr int Shear = 5;
constexpr int Moment = 6;
}  // namespace lateral_grid

// The colour of an input that a prescribed top condition takes out of use.
const QColor kHeldInputColour(255, 182, 193);
// Packed RGB colours for the chart: white for its background, black for the diagram and for both
// cross-hair lines of the read-out.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Sizes in points before Scaled applies the page's resize factor, so the chart's text grows and
// shrinks with the window.
constexpr int kTitleFontSize = 11;
constexpr int kAxisFontSize = 10;
// The read-out acts when the pointer is within this share of the value axis
// from the curve.
constexpr double kReadoutCapture = 0.05;

// Rounds points times factor to the nearest whole size and never returns less than 1; for example
// 11 at factor 1.3 gives 14.3, so 14, while 10 at factor 0.04 gives 0, which is lifted to 1.
int Scaled(double points, double factor) { return std::max(1, static_cast<int>(std::lround(points * factor))); }


// An input taken out of use by a prescribed top condition, or back in use.
void HoldInput(QLineEdit* e, bool held) {
    // A held edit is both disabled and tinted. Release always paints the base white, not whatever
    // colour the palette held before.
    e->setEnabled(!held);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, held ? kHeldInputColour : QColor(Qt::white));
    e->setPalette(p);
}

using platform::TWaitCursor;

// The page's number edit.
QLineEdit* NewEdit(QWidget* parent, const char* name, const char* text, const char* hint) {
    // The initial text is converted as Latin-1, and SetControlHint is passed as the way the hint
    // is attached to the new edit.
    return platform::NewEdit(parent, name, QString::fromLatin1(text), hint, SetControlHint);
}

// An edit the lateral reading takes a text from: one of the pile page's or
// one of this page's own.
struct TLateralPileEdit {
    // Exactly one of the two members is set in each table entry: the pile page's edit or this
    // page's own. operator! reports an entry with neither set.
    QLineEdit* TPilePageControls::*OnPilePage = nullptr;
    QLineEdit* TLateralPileControls::*Own = nullptr;
    constexpr bool operator!() const { return !OnPilePage && !Own; }
};

// The edit of each field the lateral reading takes a text from and writes back into.
using TF = TTransversePileField;
// Six of the eight fields read edits owned by the pile page. Only the axial top load and the
// prescribed top displacement read this page's own edits. The edit lambda in
// BBTNTransversePileDesignClick tries OnPilePage first.
constexpr TFieldTable<TTransversePileField, TLateralPileEdit> kTransversePileFieldEdits({
    {TF::TopDepth, {&TPilePageControls::EdtDepthOfPileTop, nullptr}},
    {TF::ConcreteStrength, {&TPilePageControls::EDTFcp, nullptr}},
    {TF::SteelStrength, {&TPilePageControls::EDTFY, nullptr}},
    {TF::TimberStrength, {&TPilePageControls::EDTFp, nullptr}},
    {TF::TopNLoad, {nullptr, &TLateralPileControls::EDTTopNLoad}},
    {TF::TopHLoad, {&TPilePageControls::EDTTopHLoad, nullptr}},
    {TF::TopMLoad, {&TPilePageControls::EDTTopMLoad, nullptr}},
    {TF::TopFixedDisplacement, {nullptr, &TLateralPileControls::EDTPileFixedTopDisplacement}},
});

}  // namespace

// Points TempPile3Path at the program's folder and removes the result file there. Table rows from
// 2 down are cleared, because rows 0 and 1 are the two fixed header rows. The three series
// pointers are nulled along with the chart's series, so the trace handlers, which test them, never
// reach removed series. Setting LateralTraceReady false makes both mouse handlers return at once.
void ClearLateralPileResults(TPilePageControls& Pile, TLateralPileControls& Lateral) {
    TempPile3Path = ProgramFilePath("temppile3");
    RemoveTransversePileFile(TempPile3Path);
    TStringGrid* table = Pile.SGRDTransversePile;
    for (int r = 2; r < table->RowCount(); ++r) table->ClearRow(r);
    TLineChart* chart = Lateral.TCShearAndBending;
    chart->RemoveAllSeries();
    chart->SetTitle(QString());
    Lateral.TransversePileOutPut = Lateral.CrossPileTransverseLinesArrayX = Lateral.CrossPileTransverseLinesArrayY =
        nullptr;
    Lateral.Panel26->hide();
    LateralTraceReady = false;
}

// The pile page's controls that the sub-page shares, and the lateral group's.
TPilePageControls& TLateralPilePage::Pile() const { return Services_.PilePageControls(); }
const TPileGroupControls& TLateralPilePage::Group() const { return Services_.PileGroupControls(); }

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

void TLateralPilePage::BuildTransversePileInputs(QWidget* Box) {
    // A three-column grid of caption, edit and unit label. The row lambda takes the edit and unit
    // label by reference, so it fills members of this page or of the pile page alike. Each unit
    // label is created with no text.
    auto* g = new QGridLayout(Box);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    auto row = [&](int r, const char* caption, QLineEdit*& edit, const char* name, const char* text, const char* hint,
                   QLabel*& unit, const char* unitName) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), Box), r, 0);
        edit = NewEdit(Box, name, text, hint);
        g->addWidget(edit, r, 1);
        unit = new QLabel(Box);
        unit->setObjectName(QString::fromLatin1(unitName));
        unit->setMinimumWidth(34);
        g->addWidget(unit, r, 2);
    };
    // Only N starts at "0". The H and M edits, which the pile page owns, start empty.
    row(0, "Pile Top Axial Compression, N", EDTTopNLoad, "EDTTopNLoad", "0",
        "APPLIED VERTICAL LOAD.  POSITIVE IF DIRECTED DOWNWORD (COMPRESSIVE)", Pile().LBL50, "LBL50");
    row(1, "Pile Top Horizontal Load, H", Pile().EDTTopHLoad, "EDTTopHLoad", "",
        "APPLIED HORIZONTAL LOAD.  POSITIVE IF DIRECTED TO THE RIGHT", Pile().LBL48, "LBL48");
    row(2, "Pile Top Bending Moment, M", Pile().EDTTopMLoad, "EDTTopMLoad", "",
        "APPLIED BENDING MOMENT ON PILE AT GROUND LEVEL.  POSITIVE IF COUNTER CLOCKWISE", Pile().LBL49, "LBL49");
    // Each check box spans the grid's three columns, except the displacement box, which shares row
    // 4 with its edit and unit label.
    CBPileTopRotationFixed = new QCheckBox(QStringLiteral("Top of Pile Fixed to NO ROTATION"), Box);
    CBPileTopRotationFixed->setObjectName(QStringLiteral("CBPileTopRotationFixed"));
    SetControlHint(CBPileTopRotationFixed, QStringLiteral("THE TOP OF THE PILE DOES NOT ROTATE (FIXED HEAD)"));
    g->addWidget(CBPileTopRotationFixed, 3, 0, 1, 3);
    CBPileTopDisplacementFixed = new QCheckBox(QStringLiteral("Top of Pile Fixed to Displ.  of"), Box);
    CBPileTopDisplacementFixed->setObjectName(QStringLiteral("CBPileTopDisplacementFixed"));
    SetControlHint(CBPileTopDisplacementFixed, QStringLiteral("THE TOP OF THE PILE IS MOVED BY THE DISPLACEMENT GIVEN"));
    g->addWidget(CBPileTopDisplacementFixed, 4, 0);
    EDTPileFixedTopDisplacement = NewEdit(Box, "EDTPileFixedTopDisplacement", "0",
                                          "PRESCRIBED HORIZONTAL DISPLACEMENT OF THE TOP OF THE PILE");
    g->addWidget(EDTPileFixedTopDisplacement, 4, 1);
    Pile().LBLFixedTopDisplacement = new QLabel(Box);
    Pile().LBLFixedTopDisplacement->setObjectName(QStringLiteral("LBLFixedTopDisplacement"));
    g->addWidget(Pile().LBLFixedTopDisplacement, 4, 2);
    // Item order follows TTransverseDirection with X first, and the index is read back clamped to
    // 0..1.
    RGHorizontalLoadOrientation = new platform::TRadioGroup(QStringLiteral("Load Orientation"), Box);
    RGHorizontalLoadOrientation->setObjectName(QStringLiteral("RGHorizontalLoadOrientation"));
    RGHorizontalLoadOrientation->SetItems({QStringLiteral("X Orientation"), QStringLiteral("Y Orientation")});
    RGHorizontalLoadOrientation->SetColumns(2);
    RGHorizontalLoadOrientation->SetItemIndex(static_cast<int>(TTransverseDirection::X));
    g->addWidget(RGHorizontalLoadOrientation, 5, 0, 1, 3);
}

// A row of four diagram choices sits on top, with stretches between them. Below it, the input
// group box and the chart sit side by side, and only the chart takes extra width. The chart's
// depth axis is inverted so depth grows downward from the pile top.
void TLateralPilePage::BuildShearAndBendingPanel() {
    auto* l = new QVBoxLayout(Pile().PNLShearAndBending);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    PNLSelectPileGraph = new QFrame(Pile().PNLShearAndBending);
    PNLSelectPileGraph->setObjectName(QStringLiteral("PNLSelectPileGraph"));
    auto* row = new QHBoxLayout(PNLSelectPileGraph);
    row->setContentsMargins(15, 2, 15, 2);
    auto radio = [&](QRadioButton*& b, const char* name, const char* caption) {
        b = new QRadioButton(QString::fromLatin1(caption), PNLSelectPileGraph);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // The four choices spread over the panel's width.
    row->addWidget(radio(RGShowDeflection, "RGShowDeflection", "Deflection"));
    row->addStretch(1);
    row->addWidget(radio(RGShowShearForce, "RGShowShearForce", "Shear Force"));
    row->addStretch(1);
    row->addWidget(radio(RGShowBendingMoment, "RGShowBendingMoment", "Bending Moment"));
    row->addStretch(1);
    row->addWidget(radio(RGShowPressure, "RGShowPressure", "Soil Pressure"));
    // QRadioButtons sharing one parent are mutually exclusive, so Deflection is the initial
    // diagram reported by ShownLateralDiagram.
    RGShowDeflection->setChecked(true);
    l->addWidget(PNLSelectPileGraph);
    // The inputs of the lateral design beside its diagram.
    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    Pile().PNLTransversePileInfo = new QGroupBox(QStringLiteral("TRANSVERSE LOADS"), Pile().PNLShearAndBending);
    Pile().PNLTransversePileInfo->setObjectName(QStringLiteral("PNLTransversePileInfo"));
    BuildTransversePileInputs(Pile().PNLTransversePileInfo);
    body->addWidget(Pile().PNLTransversePileInfo, 0, Qt::AlignTop);
    TCShearAndBending = new TLineChart(Pile().PNLShearAndBending);
    TCShearAndBending->setObjectName(QStringLiteral("TCShearAndBending"));
    TCShearAndBending->setMinimumSize(300, 240);
    TCShearAndBending->LeftAxis().SetInverted(true);
    body->addWidget(TCShearAndBending, 1);
    l->addLayout(body, 1);

    // A child of the chart, so it floats over the plot. It holds the two read-out lines on a pale
    // yellow ground and stays hidden until a trace shows it.
    Panel26 = new QFrame(TCShearAndBending);
    Panel26->setObjectName(QStringLiteral("Panel26"));
    static_cast<QFrame*>(Panel26)->setFrameShape(QFrame::Box);
    Panel26->setAutoFillBackground(true);
    QPalette p = Panel26->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    Panel26->setPalette(p);
    auto* pl = new QVBoxLayout(Panel26);
    pl->setContentsMargins(6, 3, 6, 3);
    pl->setSpacing(1);
    Label44 = new QLabel(Panel26);
    Label44->setObjectName(QStringLiteral("Label44"));
    Label45 = new QLabel(Panel26);
    Label45->setObjectName(QStringLiteral("Label45"));
    pl->addWidget(Label44);
    pl->addWidget(Label45);
    Panel26->hide();
}

// Must run after both build methods, because it dereferences every widget they create. The main
// window is the context object of each connection.
void TLateralPilePage::ConnectTransversePile() {
    using namespace platform;
    QObject* window = &Services_.MainWindow();
    TPilePageControls& pile = Pile();
    ConnectClick(*pile.BBTNTransversePileDesign, window, [this] { BBTNTransversePileDesignClick(); });
    ConnectClick(*CBPileTopDisplacementFixed, window, [this] { CBPileTopDisplacementFixedClick(); });
    ConnectClick(*CBPileTopRotationFixed, window, [this] { CBPileTopRotationFixedClick(); });
    ConnectUserRadioClick(*RGHorizontalLoadOrientation, window, [this] { RGHorizontalLoadOrientationClick(); });
    ConnectClick(*RGShowDeflection, window, [this] { RGShowDeflectionClick(); });
    ConnectClick(*RGShowShearForce, window, [this] { RGShowShearForceClick(); });
    ConnectClick(*RGShowBendingMoment, window, [this] { RGShowBendingMomentClick(); });
    ConnectClick(*RGShowPressure, window, [this] { RGShowPressureClick(); });
    // The three strength edits share one handler, and the fixed-displacement edit shares the
    // handler of the moment edit.
    const std::pair<QLineEdit*, THandler> change[] = {
        {pile.EDTTopHLoad, [this] { EDTTopHLoadChange(); }},
        {pile.EDTFcp, [this] { EDTFcpChange(); }},
        {pile.EDTFY, [this] { EDTFcpChange(); }},
        {pile.EDTFp, [this] { EDTFcpChange(); }},
        {pile.EDTTopMLoad, [this] { EDTTopMLoadChange(); }},
        {EDTPileFixedTopDisplacement, [this] { EDTTopMLoadChange(); }},
        {EDTTopNLoad, [this] { EDTTopNLoadChange(); }},
    };
    for (const auto& [edit, handler] : change) ConnectUserEdit(*edit, window, handler);
    // Return in any of the seven lateral edits is passed on to the pile page's key handling.
    for (QLineEdit* e : {pile.EDTFcp, pile.EDTFY, pile.EDTFp, pile.EDTTopHLoad, pile.EDTTopMLoad, EDTTopNLoad,
                         EDTPileFixedTopDisplacement})
        QObject::connect(e, &QLineEdit::returnPressed, window,
                         Guarded([this] { Services_.PileInputKeyPress(Qt::Key_Return); }));

    pile.SGRDSelectPile->OnSelectCell = [this](int c, int r, bool& can) { SGRDSelectPileSelectCell(c, r, can); };
    pile.SGRDSelectPile->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        SGRDSelectPileMouseMove(s, x, y);
    };
    // Captures the grid itself rather than the page, and only refreshes its hint on pointer moves.
    pile.SGRDTransversePile->OnMouseMove = [table = pile.SGRDTransversePile](Qt::KeyboardModifiers, int, int) {
        ShowControlHint(table, ShowHintsPiles);
        table->SetShowHint(ShowHintsPiles);
    };
    TCShearAndBending->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        TCShearAndBendingMouseMove(s, x, y);
    };
    TCShearAndBending->OnMouseLeave = [this] { TCShearAndBendingMouseLeave(); };

    // The save command is enabled as soon as the page is wired, whether or not a result exists
    // yet.
    QAction& save = Services_.SaveCurrentTransversePileCommand();
    save.setEnabled(true);
    QObject::connect(&save, &QAction::triggered, window,
                     Guarded([this] { Services_.SaveCurrentTransversePile1Click(); }));

    // Pointer moves over the inputs set their hints.
    const std::vector<QWidget*> hinted = {pile.EDTTopHLoad, pile.EDTTopMLoad, EDTTopNLoad,
                                          EDTPileFixedTopDisplacement, CBPileTopDisplacementFixed,
                                          CBPileTopRotationFixed};
    // Reacts only to MouseMove and Enter, and only for the six listed widgets. setMouseTracking is
    // needed so that moves without a pressed button reach the filter.
    auto* filter = new platform::TEventFilter(window, [this, hinted](QObject* watched, QEvent* e) {
        if (e->type() != QEvent::MouseMove && e->type() != QEvent::Enter) return;
        for (QWidget* w : hinted)
            if (w == watched) Services_.PileInputMouseMove(w);
    });
    for (QWidget* w : hinted) {
        w->setMouseTracking(true);
        w->installEventFilter(filter);
    }
    // The read-out panel lets the pointer through to the chart.
    Panel26->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// ---------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------

int TLateralPilePage::ShownLateralDiagram() const {
    // The first checked button wins. If none is checked, the result falls through to Pressure.
    if (RGShowDeflection->isChecked()) return static_cast<int>(TLateralDiagram::Deflection);
    if (RGShowShearForce->isChecked()) return static_cast<int>(TLateralDiagram::ShearForce);
    if (RGShowBendingMoment->isChecked()) return static_cast<int>(TLateralDiagram::BendingMoment);
    return static_cast<int>(TLateralDiagram::Pressure);
}

// Runs in a fixed order: clear old results, make sure an axial design and a length exist, read and
// correct the inputs, run, commit, frame the chart, branch on the outcome, and only when solved
// plot, fill the table, write the file and hide the run button.
void TLateralPilePage::BBTNTransversePileDesignClick() {
    // The results of an earlier run go first: a run that does not solve, or
    // is refused, leaves nothing to be saved as current nor shown.
    ClearLateralPileResults(Pile(), *this);

    // The pile length: after a change of the range of lengths the axial
    // design lists them again and the first one is analysed; after another
    // change of the axial inputs (which took the list off the page) the
    // length chosen before, when the new list still holds it.
    if (PileDepthsChanged || !Services_.AxialPileDesignStands()) {
        // Both values are captured before the axial run, so the row choice below uses them as they
        // stood before that run.
        const bool rangeChanged = PileDepthsChanged;
        const double chosen = SelectedPileLength;
        Services_.BBTNPileAxialDesignClick();
        // A refused axial design said why: there is no length to analyse.
        if (!Services_.AxialPileDesignStands()) return;
        // The row is chosen while the axial sub-page is shown, where a choice runs no design.
        TStringGrid* list = Pile().SGRDSelectPile;
        // Row 2 is the first length row and the default. The loop is skipped after a range change,
        // and the last row within 0.005 of the chosen length wins; for example, chosen 12.0
        // matches a listed 11.998, since 0.002 < 0.005.
        int row = 2;
        for (int r = 2; !rangeChanged && r < list->RowCount(); ++r) {
            double length = 0.0;
            if (TryTextToFloat(NormalizeDecimalSeparator(list->CellsStd(0, r)), length) &&
                std::fabs(length - chosen) < 0.5e-2)
                row = r;
        }
        // The current cell moves only when it must. The lateral sub-page is then selected and the
        // page-change handler runs.
        if (row < list->RowCount() && row != list->Row()) list->SetCurrentCell(0, row);
        Services_.SelectPileSubPage(PileSubPage::Lateral);
        Services_.PageControl3Change(nullptr);
        // When the row stayed at 2 (range changed, no match, or a match on row 2), the length is
        // read from row 2. Otherwise the earlier choice is kept.
        SelectedPileLength = row == 2 ? TextToFloat(NormalizeDecimalSeparator(list->CellsStd(0, 2))) : chosen;
        PileDepthsChanged = false;
    }
    // The negated test also catches NaN, since NaN > 0.0 is false, as well as zero and negative
    // lengths.
    if (!(SelectedPileLength > 0.0))
        SelectedPileLength = TextToFloat(NormalizeDecimalSeparator(Pile().SGRDSelectPile->CellsStd(0, 2)));

    // The inputs over the values held, with their messages.
    TTransversePileDesignInput input = TransversePileInputFromProgramState();
    // The clamps map an out-of-range item index, such as -1 when nothing is selected, onto the
    // first or last enum value.
    input.PileType = static_cast<TPileType>(std::clamp(Pile().RGPileType->ItemIndex(), 0, 1));
    input.Material = static_cast<TPileMaterial>(std::clamp(Pile().RGPileMaterial->ItemIndex(), 0, 2));
    input.TopRotationFixed = CBPileTopRotationFixed->isChecked();
    input.TopDisplacementFixed = CBPileTopDisplacementFixed->isChecked();
    input.Direction = static_cast<TTransverseDirection>(std::clamp(RGHorizontalLoadOrientation->ItemIndex(), 0, 1));
    input.Diagram = static_cast<TLateralDiagram>(ShownLateralDiagram());
    input.HPSectionName = Pile().CBHPPiles->currentText().toStdString();
    auto edit = [this](TTransversePileField Field) {
        const TLateralPileEdit e = kTransversePileFieldEdits[Field];
        return e.OnPilePage ? Pile().*e.OnPilePage : this->*e.Own;
    };
    // Every field's text is gathered and read into input. Corrected texts replace what was typed,
    // and each message is shown in turn without stopping the run.
    const auto texts = GatherFieldTexts<TTransversePileField>(
        [&](TTransversePileField field) { return edit(field)->text().toStdString(); });
    const TTransversePileTextReading reading = ReadTransversePileTexts(texts, input);
    for (const TFieldWrite<TTransversePileField>& w : reading.WriteBack) edit(w.Field)->setText(Q(w.Text));
    for (const std::string& m : reading.Messages) platform::ShowErrorMessage(Q(m));

    TStringGrid* table = Pile().SGRDTransversePile;
    TLineChart* chart = TCShearAndBending;

    // The wait cursor lives only for the run itself, so it is gone before any dialog below
    // appears.
    TTransversePileDesignResult run;
    {
        const TWaitCursor wait;
        run = RunTransversePileDesign(input);
    }
    // The run is committed and its notices shown before the outcome is checked, so a run that
    // fails still replaces the committed state.
    CommitTransversePileDesign(run);
    platform::ShowNotices(*Pile().TXTPileNotices, RunEstimateNotices(run.Input.Profile, false));
    // The row count comes from the run, and the top two rows stay fixed as headers.
    table->SetRowCount(run.TableRowCount);
    table->SetFixedRows(2);

    // The chart's frame, whatever the outcome.
    const double f = Services_.fResize();
    chart->LeftAxis().SetInverted(true);
    chart->SetBackgroundColor(kWhite);
    chart->SetLegendVisible(false);
    chart->SetTitle(Q(run.ChartTitle));
    chart->SetSubTitle(QString());
    chart->BottomAxis().SetTitle(Q(run.BottomAxisTitle));
    chart->LeftAxis().SetTitle(Q(run.LeftAxisTitle));
    chart->SetTitleFont(Scaled(kTitleFontSize, f), true);
    for (TChartAxis* axis : {&chart->BottomAxis(), &chart->LeftAxis()}) {
        axis->SetTitleFont(Scaled(kAxisFontSize, f), true);
        axis->SetLabelsFontSize(Scaled(kAxisFontSize, f));
    }

    // Every outcome other than Solved returns before any series is added. The series pointers
    // therefore stay null, the trace does nothing, and the run button stays visible.
    switch (run.Outcome) {
        case TTransversePileOutcome::NotConverged: {
            if (!run.SearchOffered) {
                platform::ShowErrorMessage(Q(run.Message));
                return;
            }
            // Only OK goes on to search for the largest proportional loads with the same input.
            // Cancel, or a closed dialog, ends the click.
            const platform::TModalResult answer = platform::MessageDlg(
                Q(run.Message), platform::TMsgDlgType::Error, platform::mbOK | platform::mbCancel);
            if (answer != platform::TModalResult::OK) return;
            TProportionalLoadSearchResult search;
            {
                const TWaitCursor wait;
                search = SearchMaxProportionalLoads(input);
            }
            if (search.Found)
                platform::ShowInformationMessage(Q(search.Message));
            else
                platform::ShowErrorMessage(Q(search.Message));
            return;
        }
        case TTransversePileOutcome::DeflectionBeyondLength:
            platform::ShowErrorMessage(Q(run.Message));
            return;
        case TTransversePileOutcome::Solved: break;
    }

    // The diagram over the depth below the pile top.
    TransversePileOutPut = chart->AddSeries(Q(run.PlottedQuantityCaption));
    TransversePileOutPut->SetColor(kBlack);
    TransversePileOutPut->SetPenWidth(2);
    CrossPileTransverseLinesArrayX = chart->AddSeries();
    CrossPileTransverseLinesArrayY = chart->AddSeries();
    for (TLineSeries* s : {CrossPileTransverseLinesArrayX, CrossPileTransverseLinesArrayY}) s->SetColor(kBlack);
    chart->SetHint(Q(run.ChartHint));
    chart->SetShowHint(ShowHintsPiles);
    // The depth axis is fixed from the top at 0 to the pile length, while the value axis scales
    // itself to the plotted values.
    chart->LeftAxis().SetMinMax(0.0, run.PileLength);
    chart->BottomAxis().SetAutomatic(true);
    // Nodes are indexed from 1, so ElementCount elements give ElementCount + 1 points; for
    // example, 100 elements plot i = 1..101, and entry 0 of both arrays is never used.
    for (int i = 1; i <= run.Input.ElementCount + 1; ++i) TransversePileOutPut->AddXY(run.PlotValues[i], run.Depth[i]);

    // The table of every twentieth node.
    for (const TTransversePileTableRow& row : run.TableRows) {
        table->SetCells(lateral_grid::Depth, row.GridRow, row.Cells[0]);
        table->SetCells(lateral_grid::Width, row.GridRow, row.Cells[1]);
        table->SetCells(lateral_grid::Inertia, row.GridRow, row.Cells[2]);
        table->SetCells(lateral_grid::Stiffness, row.GridRow, row.Cells[3]);
        table->SetCells(lateral_grid::Deflection, row.GridRow, row.Cells[4]);
        table->SetCells(lateral_grid::Shear, row.GridRow, row.Cells[5]);
        table->SetCells(lateral_grid::Moment, row.GridRow, row.Cells[6]);
    }

    // Writes to the path set by ClearLateralPileResults at the start of this click. The run button
    // is hidden only after a solved run.
    WriteTransversePileFile(TempPile3Path, run);
    Pile().BBTNTransversePileDesign->hide();
}

// ---------------------------------------------------------------------------
// Trace read-out
// ---------------------------------------------------------------------------

void TLateralPilePage::TCShearAndBendingMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    // With traced at -1, the single pile's trace arrays are used. On the group tab, the chosen row
    // index is clamped to 0..3, and the trace stops if that row has no output or no depths.
    if (!LateralTraceReady) return;
    const PileSubPage page = Services_.ShownPileSubPage();
    // The single pile's diagram, or on the lateral group's tab the pile row chosen to trace.
    int traced = -1;
    if (page == PileSubPage::Lateral) {
        if (!Pile().CBTraceAxialPileGraphs->isChecked() || !TransversePileOutPut) return;
    } else if (page == PileSubPage::LateralGroup) {
        const TPileGroupControls& group = Group();
        traced = std::clamp(group.RGSelectColumnRow->ItemIndex(), 0, 3);
        if (!group.TransversePileGroupOutput[traced] || static_cast<int>(GroupLateralTraceDepths.size()) <= traced)
            return;
    } else {
        return;
    }
    if (!CrossPileTransverseLinesArrayX || !CrossPileTransverseLinesArrayY) return;
    // A TraceLastY of 0 counts as unset. Moves of one pixel or less up or down are ignored; for
    // example, from 100, Y = 101 is skipped and Y = 102 updates. Purely sideways moves never
    // refresh the read-out.
    if (TraceLastY == 0) TraceLastY = Y;
    if (std::abs(Y - TraceLastY) <= 1) return;
    TraceLastY = Y;
    TLineChart* chart = TCShearAndBending;
    // Pixel positions become axis values. A pointer outside either axis range clears the
    // cross-hair lines, hides the panel and restores the chart's hint.
    const double x = chart->BottomAxisValue(X);
    const double depth = chart->LeftAxisValue(Y);
    const double bmin = chart->BottomAxis().Minimum(), bmax = chart->BottomAxis().Maximum();
    const double lmin = chart->LeftAxis().Minimum(), lmax = chart->LeftAxis().Maximum();
    auto leave = [&] {
        CrossPileTransverseLinesArrayX->Clear();
        CrossPileTransverseLinesArrayY->Clear();
        Panel26->hide();
        chart->SetShowHint(ShowHintsPiles);
    };
    if (x < bmin || x > bmax || depth < lmin || depth > lmax) return leave();
    // The curve's value at the pointer's depth is interpolated over ElementCount + 1 points from
    // the single pile's arrays, or from the traced group row's arrays.
    const double v =
        traced < 0 ? InterpolateAscending(LateralTraceDepths, LateralTraceValues, ElementCount + 1, depth)
                   : InterpolateAscending(GroupLateralTraceDepths[static_cast<std::size_t>(traced)],
                                          GroupLateralTraceValues[static_cast<std::size_t>(traced)], ElementCount + 1,
                                          depth);
    const double span = bmax - bmin;
    // The pointer must lie within 5% of the value axis span from the curve; for example, an axis
    // of -20..30 spans 50, so the pointer has to be within 2.5 of v.
    if (std::fabs(v - x) > kReadoutCapture * span) return leave();
    // The chart's own hint is turned off while the read-out panel is shown, so the two do not
    // overlap.
    chart->SetShowHint(false);
    Label44->setText(Q(PlottedQuantityCaption) + Fixed(v, 10, 2) + QStringLiteral(" ") + Q(PlottedQuantityUnits));
    Label45->setText(QStringLiteral("Depth = ") + Fixed(depth, 10, 2) + QStringLiteral(" ") + Q(LengthUnitLabel()));
    Services_.PlacePileReadout(chart, Panel26, X, Y, true);
    // A vertical line at v spans the whole depth axis. A short horizontal tick at the pointer's
    // depth extends at most 2% of the span on each side, and is cut to 80% of the pointer's
    // distance to that axis edge; for example, with span 50 and x 1 above bmin, the left arm is
    // min(0.8, 1.0) = 0.8.
    CrossPileTransverseLinesArrayX->Clear();
    CrossPileTransverseLinesArrayY->Clear();
    CrossPileTransverseLinesArrayX->AddXY(v, lmax);
    CrossPileTransverseLinesArrayX->AddXY(v, lmin);
    CrossPileTransverseLinesArrayY->AddXY(v - std::min(0.8 * (x - bmin), 0.02 * span), depth);
    CrossPileTransverseLinesArrayY->AddXY(v + std::min(0.02 * span, 0.8 * (bmax - x)), depth);
}

// The series pointers are tested because they are null after results are cleared or after a run
// that did not solve.
void TLateralPilePage::TCShearAndBendingMouseLeave() {
    if (!LateralTraceReady) return;
    if (CrossPileTransverseLinesArrayX) CrossPileTransverseLinesArrayX->Clear();
    if (CrossPileTransverseLinesArrayY) CrossPileTransverseLinesArrayY->Clear();
    Panel26->hide();
    TCShearAndBending->SetShowHint(ShowHintsPiles);
}

// Hides the read-out whenever this handler is reached, with no other check.
void TLateralPilePage::Panel26MouseMove() { Panel26->hide(); }

// ---------------------------------------------------------------------------
// Handlers of the inputs
// ---------------------------------------------------------------------------

void TLateralPilePage::CBPileTopDisplacementFixedClick() {
    // The flag is stored even while edit handlers are inactive, but results are cleared only when
    // they are active. The horizontal load edit is held while the box is checked, and the
    // transverse run button replaces the axial one.
    PileTopDisplacementFixed = CBPileTopDisplacementFixed->isChecked();
    if (EditHandlersActive) ClearLateralPileResults(Pile(), *this);
    HoldInput(Pile().EDTTopHLoad, PileTopDisplacementFixed);
    Pile().BBTNPileAxialDesign->hide();
    Pile().BBTNTransversePileDesign->show();
}

// Holds the moment edit while the box is checked. When handlers are active, the page index handler
// runs first, and the design is rerun only if the lateral sub-page is then shown.
void TLateralPilePage::CBPileTopRotationFixedClick() {
    PileTopRotationFixed = CBPileTopRotationFixed->isChecked();
    HoldInput(Pile().EDTTopMLoad, PileTopRotationFixed);
    if (!EditHandlersActive) return;
    Services_.ChangePageControlIndex();
    if (Services_.ShownPileSubPage() == PileSubPage::Lateral) BBTNTransversePileDesignClick();
}

// Stores the orientation for group use, then reruns whichever is shown: the single pile design or
// the group definition. The sub-page is checked again before the second call.
void TLateralPilePage::RGHorizontalLoadOrientationClick() {
    GroupLoadOrientation = static_cast<TTransverseDirection>(std::clamp(RGHorizontalLoadOrientation->ItemIndex(), 0, 1));
    if (Services_.ShownPileSubPage() == PileSubPage::Lateral) BBTNTransversePileDesignClick();
    if (Services_.ShownPileSubPage() == PileSubPage::LateralGroup) Services_.BBTNDefinePileGroupClick();
}

// All four diagram buttons land here. On the group tab, the selected grid row is turned into a
// pile index by subtracting the two header rows, so row 2 gives index 0, and nothing runs while a
// header row is selected.
void TLateralPilePage::RGShowDeflectionClick() {
    if (Services_.ShownPileSubPage() == PileSubPage::Lateral) BBTNTransversePileDesignClick();
    if (Services_.ShownPileSubPage() == PileSubPage::LateralGroup && Pile().SGRDSelectPileGroup->Row() >= 2)
        Services_.EvaluatePileGroupLateral(Pile().SGRDSelectPileGroup->Row() - 2);
}
void TLateralPilePage::RGShowShearForceClick() { RGShowDeflectionClick(); }
void TLateralPilePage::RGShowBendingMomentClick() { RGShowDeflectionClick(); }
void TLateralPilePage::RGShowPressureClick() { RGShowDeflectionClick(); }

// The length is stored whenever the cell parses. Only data rows (below the two header rows) start
// a design, and only while the lateral sub-page is shown, which is why a choice made while another
// sub-page is shown runs nothing.
void TLateralPilePage::SGRDSelectPileSelectCell(int, int ARow, bool&) {
    double length = 0.0;
    if (TryTextToFloat(NormalizeDecimalSeparator(Pile().SGRDSelectPile->CellsStd(0, ARow)), length))
        SelectedPileLength = length;
    if (ARow > 1 && Services_.ShownPileSubPage() == PileSubPage::Lateral) BBTNTransversePileDesignClick();
}

// Hints are refreshed only over data rows. The header rows, and the r of -1 left when the pointer
// is outside every cell, are ignored.
void TLateralPilePage::SGRDSelectPileMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    int c = -1, r = -1;
    Pile().SGRDSelectPile->MouseToCell(X, Y, c, r);
    if (r < 2) return;
    Pile().SGRDSelectPile->SetShowHint(ShowHintsPiles);
}

// Typing shows the run button; the results go when the edit is left with
// another value (the page's results watch).
void TLateralPilePage::EDTTopHLoadChange() {
    // Does nothing while edit handlers are inactive, so texts set by code do not bring up the run
    // button. The three strength edits share this handler.
    if (!EditHandlersActive) return;
    Services_.ShowPileRunButton();
    Services_.PointAtPileRunButton();
}

void TLateralPilePage::EDTFcpChange() { EDTTopHLoadChange(); }

// Unlike the horizontal load handler, this swaps the buttons directly, showing the transverse run
// button and hiding the axial one. The moment, fixed-displacement and axial-load edits all use it.
void TLateralPilePage::EDTTopMLoadChange() {
    if (!EditHandlersActive) return;
    Pile().BBTNPileAxialDesign->hide();
    Pile().BBTNTransversePileDesign->show();
    Services_.PointAtPileRunButton();
}

void TLateralPilePage::EDTTopNLoadChange() { EDTTopMLoadChange(); }
