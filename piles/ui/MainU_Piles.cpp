// The Pile Bearing Capacity page: its construction, the sub-page tabs, the
// section inputs (type, material, shape, width, H-pile and typed sections)
// with their change, Enter and hint handlers, the entry into the page, the
// withdrawal of stale group results and the save commands of the pile result
// files.
#include "piles/ui/PilePageControls.h"

#include "app/AnsiText.h"
#include "app/ResultFileCommands.h"
#include "app/UiText.h"
#include "app/controls/MathImageDrawing.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/SoilProfile.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/PileSection.h"
#include "piles/ui/PileGroupControls.h"
#include "piles/ui/SelectWhatToPrintU.h"
#include "platform/ControlHelpers.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/PageControls.h"
#include "platform/LineChart.h"
#include "platform/MathImage.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>

namespace {

using ui_text::Fixed;
using ui_text::Q;



constexpr TStringGrid::TGridOptions kResultGridOptions =
    TStringGrid::goFixedVertLine | TStringGrid::goFixedHorzLine | TStringGrid::goVertLine | TStringGrid::goHorzLine |
    TStringGrid::goRangeSelect | TStringGrid::goRowSelect;

// The result grids: whole rows selected, no fixed column, no pointer tracking.
TStringGrid* NewGrid(QWidget* parent, const char* name, int cols, int rows, int fixedRows) {
    return platform::NewGrid(parent, name, cols, rows, fixedRows, 0, kResultGridOptions, false);
}

// The page's number edit, empty until the page writes it.
QLineEdit* NewEdit(QWidget* parent, const char* name, const char* hint) {
    return platform::NewEdit(parent, name, QString(), hint, SetControlHint);
}

using platform::NewLabel;

using platform::NewGroup;

// One input row of a group: caption, edit and unit label.
void AddInputRow(QGridLayout* g, QWidget* group, int row, const char* caption, QLineEdit*& edit, const char* name,
                 const char* hint, QLabel** unit = nullptr, const char* unitName = nullptr) {
    g->addWidget(NewLabel(group, nullptr, QString::fromLatin1(caption)), row, 0);
    edit = NewEdit(group, name, hint);
    g->addWidget(edit, row, 1);
    if (unit) {
        *unit = NewLabel(group, unitName);
        (*unit)->setMinimumWidth(34);
        g->addWidget(*unit, row, 2);
    }
}

// The light 3-D colour of an input that does not accept typing.
void SetInputColour(QLineEdit* e, bool enabled) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, enabled ? QColor(Qt::white) : QColor(227, 227, 227));
    e->setPalette(p);
}

void EnableInput(QLineEdit* e, bool enabled) {
    e->setEnabled(enabled);
    SetInputColour(e, enabled);
}

// A label with a subscript right of it, in one row.
QWidget* SubscriptCaption(QWidget* parent, const QString& text, const QString& sub, QLabel** label = nullptr,
                          QLabel** subLabel = nullptr) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    auto* main = new QLabel(text, w);
    auto* s = new QLabel(sub, w);
    QFont f = s->font();
    f.setPointSizeF(std::max(6.0, 0.75 * f.pointSizeF()));
    s->setFont(f);
    l->addWidget(main);
    l->addWidget(s, 0, Qt::AlignBottom);
    l->addStretch(1);
    if (label) *label = main;
    if (subLabel) *subLabel = s;
    return w;
}

// A section's value shown in its edit: 3 decimals in US customary units, 4 in SI.
QString SectionText(double v) { return Fixed(v, 8, IsSI() ? 4 : 3); }

// The section that follows from the page's shape, width and wall (false, and
// the section held now, for a shape whose section does not follow from them).
bool PageSectionOfWidth(TPileSection& Section) {
    Section = {PilePerimeter, PileCrossSectionalArea, PileTipCrossSectionalArea};
    return PileSectionOfWidth(PileShape, PileWidth, PileWallThickness, UnitSystem, Section);
}


constexpr std::uint32_t kSectionFill = 0xB4B4B4;
constexpr std::uint32_t kDrawingBackground = 0xFFFFFF;

}  // namespace

// ---------------------------------------------------------------------------
// Construction of the page
// ---------------------------------------------------------------------------

void TPilePage::BuildPilePage() {
    auto* page = new QHBoxLayout(TSPileBearingCapacity);
    page->setContentsMargins(4, 6, 4, 4);
    page->setSpacing(6);

    // --- the inputs, in a column that scrolls when the window is small -----------------
    auto* scroll = new QScrollArea(TSPileBearingCapacity);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    Panel18 = new QWidget(scroll);
    Panel18->setObjectName(QStringLiteral("Panel18"));
    BuildPileInputs(Panel18);
    scroll->setWidget(Panel18);
    // The column is as wide as its inputs, whose fonts follow the window's size.
    auto fitColumn = [scroll] {
        const int w = scroll->widget()->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + 4;
        if (scroll->width() != w) scroll->setFixedWidth(w);
    };
    fitColumn();
    Panel18->installEventFilter(new platform::TEventFilter(scroll, [fitColumn](QObject*, QEvent* e) {
        if (e->type() == QEvent::LayoutRequest) fitColumn();
    }));
    // The run and save buttons stay in sight below the inputs.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(scroll, 1);
    auto* buttons = new QWidget(TSPileBearingCapacity);
    auto* bl = new QGridLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->setSpacing(4);
    // The group's check box and its button stay in sight too, in one row:
    // below the scrolled inputs they would be cut off on a screen of 1080 lines.
    bl->addWidget(CBPileGroup, 0, 0);
    bl->addWidget(BBTNDefinePileGroup, 0, 1);
    bl->setColumnStretch(1, 1);
    BBTNPileAxialDesign = new QPushButton(QStringLiteral("UPDATE DESIGN"), buttons);
    BBTNPileAxialDesign->setObjectName(QStringLiteral("BBTNPileAxialDesign"));
    SetControlHint(BBTNPileAxialDesign, QStringLiteral("THIS BUTTON MUST BE PRESSED TO UPDATE THE PILE CAPACITIES"));
    BBTNTransversePileDesign = new QPushButton(QStringLiteral("BENDING DESIGN"), buttons);
    BBTNTransversePileDesign->setObjectName(QStringLiteral("BBTNTransversePileDesign"));
    // The two run buttons share one place.
    for (QPushButton* b : {BBTNPileAxialDesign, BBTNTransversePileDesign}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setMinimumHeight(34);
        b->setStyleSheet(QString::fromLatin1(kPileRunButtonStyle));
        bl->addWidget(b, 1, 0, 1, 2);
    }
    BBTNTransversePileDesign->hide();
    BBTNSavePileData = new QPushButton(QStringLiteral("SAVE OUTCOME"), buttons);
    BBTNSavePileData->setObjectName(QStringLiteral("BBTNSavePileData"));
    SetControlHint(BBTNSavePileData, QStringLiteral("PRESS TO SAVE THE PILE DESIGNS"));
    bl->addWidget(BBTNSavePileData, 2, 0, 1, 2);
    // The run button keeps its place when it is hidden.
    bl->setRowMinimumHeight(1, 34);
    left->addWidget(buttons);
    page->addLayout(left);

    // --- results: the sub-pages with their grids, the charts below them -------------------
    auto* results = new QVBoxLayout;
    results->setSpacing(4);
    PageControl3 = new QTabWidget(TSPileBearingCapacity);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    TSAxialPile = new QWidget(PageControl3);
    TSAxialPile->setObjectName(QStringLiteral("TSAxialPile"));
    TSTransversePile = new QWidget(PageControl3);
    TSTransversePile->setObjectName(QStringLiteral("TSTransversePile"));
    TSAxialPileGroup = new QWidget(PageControl3);
    TSAxialPileGroup->setObjectName(QStringLiteral("TSAxialPileGroup"));
    TSLateralPileGroup = new QWidget(PageControl3);
    TSLateralPileGroup->setObjectName(QStringLiteral("TSLateralPileGroup"));
    PageControl3->addTab(TSAxialPile, QStringLiteral("Axially Loaded Piles"));
    PageControl3->addTab(TSTransversePile, QStringLiteral("Laterally Loaded Piles"));
    PageControl3->addTab(TSAxialPileGroup, QStringLiteral("Axially Loaded Pile Group"));
    PageControl3->addTab(TSLateralPileGroup, QStringLiteral("Laterally Loaded Pile Group"));

    auto sheet = [](QWidget* tab) {
        auto* l = new QHBoxLayout(tab);
        l->setContentsMargins(2, 2, 2, 2);
        l->setSpacing(4);
        return l;
    };
    SGRDPileAxialBC = NewGrid(TSAxialPile, "SGRDPileAxialBC", 5, 3, 2);
    sheet(TSAxialPile)->addWidget(SGRDPileAxialBC);
    {
        QHBoxLayout* l = sheet(TSTransversePile);
        SGRDSelectPile = NewGrid(TSTransversePile, "SGRDSelectPile", 1, 3, 2);
        SGRDSelectPile->setMinimumWidth(140);
        SGRDSelectPile->setMaximumWidth(170);
        SGRDTransversePile = NewGrid(TSTransversePile, "SGRDTransversePile", 7, 3, 2);
        l->addWidget(SGRDSelectPile);
        l->addWidget(SGRDTransversePile, 1);
    }
    {
        QHBoxLayout* l = sheet(TSAxialPileGroup);
        // A column for each heading: length, tip, side, allowed load, efficiency.
        SGRDPileAxialGroupBC = NewGrid(TSAxialPileGroup, "SGRDPileAxialGroupBC", 5, 3, 2);
        l->addWidget(SGRDPileAxialGroupBC);
    }
    {
        QHBoxLayout* l = sheet(TSLateralPileGroup);
        SGRDSelectPileGroup = NewGrid(TSLateralPileGroup, "SGRDSelectPileGroup", 2, 3, 2);
        SGRDSelectPileGroup->setMaximumWidth(200);
        SGRDLateralPileGroup = NewGrid(TSLateralPileGroup, "SGRDLateralPileGroup", 7, 3, 2);
        l->addWidget(SGRDSelectPileGroup);
        l->addWidget(SGRDLateralPileGroup, 1);
    }
    results->addWidget(PageControl3, 1);
    LBLPileTipsBelowData = new QLabel(TSPileBearingCapacity);
    LBLPileTipsBelowData->setObjectName(QStringLiteral("LBLPileTipsBelowData"));
    LBLPileTipsBelowData->setWordWrap(true);
    LBLPileTipsBelowData->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0); font-weight: bold;"));
    LBLPileTipsBelowData->hide();
    results->addWidget(LBLPileTipsBelowData);
    TXTPileNotices = platform::NewNoticeBox(TSPileBearingCapacity, "TXTPileNotices");
    results->addWidget(TXTPileNotices);

    CBTraceAxialPileGraphs = new QCheckBox(QStringLiteral("Trace Graphs"), TSPileBearingCapacity);
    CBTraceAxialPileGraphs->setObjectName(QStringLiteral("CBTraceAxialPileGraphs"));
    CBTraceAxialPileGraphs->setChecked(true);
    results->addWidget(CBTraceAxialPileGraphs, 0, Qt::AlignRight);

    // The two axial charts side by side, each with its read-out panel.
    PNLAxialCharts = new QWidget(TSPileBearingCapacity);
    PNLAxialCharts->setObjectName(QStringLiteral("PNLAxialCharts"));
    auto* charts = new QHBoxLayout(PNLAxialCharts);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(4);
    auto readout = [](TLineChart* chart, const char* panelName, QLabel*& top, const char* topName, QLabel*& bottom,
                      const char* bottomName) {
        auto* panel = new QFrame(chart);
        panel->setObjectName(QString::fromLatin1(panelName));
        panel->setFrameShape(QFrame::Box);
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 225));
        panel->setPalette(p);
        auto* l = new QVBoxLayout(panel);
        l->setContentsMargins(6, 3, 6, 3);
        l->setSpacing(1);
        top = new QLabel(panel);
        top->setObjectName(QString::fromLatin1(topName));
        bottom = new QLabel(panel);
        bottom->setObjectName(QString::fromLatin1(bottomName));
        l->addWidget(top);
        l->addWidget(bottom);
        panel->hide();
        return panel;
    };
    TCAxialBearingCapacity = new TLineChart(PNLAxialCharts);
    TCAxialBearingCapacity->setObjectName(QStringLiteral("TCAxialBearingCapacity"));
    TCAxialBearingCapacity->setMinimumSize(260, 220);
    Panel19 = readout(TCAxialBearingCapacity, "Panel19", Label20, "Label20", Label21, "Label21");
    TCAxialLoadDeformation = new TLineChart(PNLAxialCharts);
    TCAxialLoadDeformation->setObjectName(QStringLiteral("TCAxialLoadDeformation"));
    TCAxialLoadDeformation->setMinimumSize(260, 220);
    Panel22 = readout(TCAxialLoadDeformation, "Panel22", Label23, "Label23", Label24, "Label24");
    charts->addWidget(TCAxialBearingCapacity, 1);
    charts->addWidget(TCAxialLoadDeformation, 1);
    results->addWidget(PNLAxialCharts, 2);

    PNLShearAndBending = new QWidget(TSPileBearingCapacity);
    PNLShearAndBending->setObjectName(QStringLiteral("PNLShearAndBending"));
    Services_.BuildPileSubPages();
    PNLShearAndBending->hide();
    results->addWidget(PNLShearAndBending, 2);
    page->addLayout(results, 1);

    ConnectPilePage();
}

void TPilePage::BuildPileInputs(QWidget* Column) {
    auto* column = new QVBoxLayout(Column);
    column->setContentsMargins(0, 0, 4, 0);
    // Packed close, so that the column shows whole on a screen of 1080 lines.
    column->setSpacing(2);

    // Type, material and shape.
    auto* choices = new QGridLayout;
    choices->setSpacing(4);
    RGPileType = new platform::TRadioGroup(QStringLiteral("Pile Type"), Column);
    RGPileType->setObjectName(QStringLiteral("RGPileType"));
    RGPileType->SetItems({QStringLiteral("Driven"), QStringLiteral("Drilled Shaft")});
    RGPileType->SetItemIndex(static_cast<int>(TPileType::Driven));
    RGPileMaterial = new platform::TRadioGroup(QStringLiteral("Pile Material"), Column);
    RGPileMaterial->setObjectName(QStringLiteral("RGPileMaterial"));
    RGPileMaterial->SetItems({QStringLiteral("Steel"), QStringLiteral("Concrete"), QStringLiteral("Timber")});
    // The page opens on a concrete pile, whose strength panel the window's creation shows.
    RGPileMaterial->SetItemIndex(static_cast<int>(TPileMaterial::Concrete));
    RGPileShape = new platform::TRadioGroup(QStringLiteral("Pile Shape"), Column);
    RGPileShape->setObjectName(QStringLiteral("RGPileShape"));
    RGPileShape->SetItems({QStringLiteral("Cylindrical"), QStringLiteral("Square"), QStringLiteral("Pipe"),
                           QStringLiteral("HP"), QStringLiteral("Other"), QStringLiteral("Helical")});
    RGPileShape->SetColumns(2);
    RGPileShape->SetItemIndex(static_cast<int>(TPileShape::Cylindrical));
    choices->addWidget(RGPileType, 0, 0);
    choices->addWidget(RGPileMaterial, 1, 0);
    choices->addWidget(RGPileShape, 0, 1, 2, 1);
    column->addLayout(choices);

    CBHPPiles = new QComboBox(Column);
    CBHPPiles->setObjectName(QStringLiteral("CBHPPiles"));
    CBHPPiles->setEditable(true);
    CBHPPiles->setInsertPolicy(QComboBox::NoInsert);
    SetControlHint(CBHPPiles, QStringLiteral("SELECT THE SECTION OF THE HP PILE"));
    column->addWidget(CBHPPiles);

    // The section, with its drawing.
    QGridLayout* g = nullptr;
    auto* section = NewGroup(Column, "PILE SECTION", g);
    AddInputRow(g, section, 0, "Pile Width (or outer diameter)", EdtPileWidth, "EdtPileWidth",
                "WIDTH OF A SQUARE PILE OR OUTER DIAMETER OF A ROUND OR PIPE PILE", &LBL10, "LBL10");
    AddInputRow(g, section, 1, "Pile Perimeter", EDTPilePerimeter, "EDTPilePerimeter",
                "PERIMETER OF THE PILE SHAFT (TYPED FOR THE SHAPE OTHER)", &LBL20, "LBL20");
    AddInputRow(g, section, 2, "Pile Cross Sectional Area", EDTPileCrossSectionalArea, "EDTPileCrossSectionalArea",
                "CROSS SECTIONAL AREA OF THE PILE SHAFT (TYPED FOR THE SHAPE OTHER)", &LBL11, "LBL11");
    AddInputRow(g, section, 3, "Pile Tip Cross Sectional Area", EDTPileTipCrossSectionalArea,
                "EDTPileTipCrossSectionalArea", "AREA OF THE PILE TIP: TYPE IT FOR AN ENLARGED BASE", &LBL12,
                "LBL12");
    AddInputRow(g, section, 4, "Pile Wall Thickness", EDTPileWallThickness, "EDTPileWallThickness",
                "WALL THICKNESS OF A PIPE PILE", &LBL13, "LBL13");
    BBTNResetTipArea = new QPushButton(QStringLiteral("Reset Tip Area"), section);
    BBTNResetTipArea->setObjectName(QStringLiteral("BBTNResetTipArea"));
    BBTNResetTipArea->setEnabled(false);
    g->addWidget(BBTNResetTipArea, 5, 0, 1, 1, Qt::AlignLeft);
    MIPileCrossSection = new TMathImage(section);
    MIPileCrossSection->setObjectName(QStringLiteral("MIPileCrossSection"));
    MIPileCrossSection->setFixedSize(48, 48);
    g->addWidget(MIPileCrossSection, 5, 1, 1, 2, Qt::AlignRight);
    EnableInput(EDTPilePerimeter, false);
    EnableInput(EDTPileCrossSectionalArea, false);
    EnableInput(EDTPileWallThickness, false);
    column->addWidget(section);

    auto* lengths = NewGroup(Column, "RANGE OF PILE LENGTHS", g);
    AddInputRow(g, lengths, 0, "Minimum Depth of Embedment", EDTMinPileDepth, "EDTMinPileDepth",
                "SHORTEST EMBEDDED LENGTH OF THE PILE", &LBL08, "LBL08");
    AddInputRow(g, lengths, 1, "Maximum Depth of Embedment", EDTMaxPileDepth, "EDTMaxPileDepth",
                "LONGEST EMBEDDED LENGTH OF THE PILE", &LBL09, "LBL09");
    AddInputRow(g, lengths, 2, "Depth of Foundation Surface", EdtDepthOfPileTop, "EdtDepthOfPileTop",
                "DEPTH OF THE TOP OF THE EMBEDDED PILE BELOW THE GROUND SURFACE", &LBL07, "LBL07");
    column->addWidget(lengths);

    auto* criteria = NewGroup(Column, "DESIGN CRITERIA", g);
    AddInputRow(g, criteria, 0, "TIP FACTOR OF SAFETY", EDTFSPileTip, "EDTFSPileTip",
                "FACTOR OF SAFETY ON THE ULTIMATE TIP RESISTANCE");
    AddInputRow(g, criteria, 1, "SIDE FACTOR OF SAFETY", EDTFSPileSide, "EDTFSPileSide",
                "FACTOR OF SAFETY ON THE ULTIMATE SIDE RESISTANCE");
    AddInputRow(g, criteria, 2, "MAX ALLOWED SETTLEMENT", EDTMaxPileSettlement, "EDTMaxPileSettlement",
                "MAXIMUM ALLOWED SETTLEMENT OF THE PILE, OR BLANK WITHOUT SUCH RESTRICTION", &LBL14, "LBL14");
    column->addWidget(criteria);

    // The strength of the chosen material.
    auto* strength = NewGroup(Column, "MATERIAL STRENGTH", g);
    auto strengthPanel = [&](const char* name, QWidget* caption, QLineEdit*& edit, const char* editName,
                             const char* hint, QLabel*& unit, const char* unitName) {
        auto* panel = new QWidget(strength);
        panel->setObjectName(QString::fromLatin1(name));
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        caption->setParent(panel);
        l->addWidget(caption, 1);
        edit = NewEdit(panel, editName, hint);
        l->addWidget(edit);
        unit = NewLabel(panel, unitName);
        unit->setMinimumWidth(34);
        l->addWidget(unit);
        return panel;
    };
    PNLConcreteStrength = strengthPanel(
        "PNLConcreteStrength", SubscriptCaption(strength, QStringLiteral("Concrete Strength  f'"), QStringLiteral("c")),
        EDTFcp, "EDTFcp", "NOMINAL STRENGTH OF CONCRETE", LBL40, "LBL40");
    PNLSteelStrength = strengthPanel(
        "PNLSteelStrength",
        SubscriptCaption(strength, QStringLiteral("Steel Yield Strength F"), QStringLiteral("Y"), &LBLFY,
                         &LBLFYSubscript),
        EDTFY, "EDTFY", "NOMINAL STRENGTH OF STEEL USED IN PILES", LBL41, "LBL41");
    PNLTimberStrength = strengthPanel(
        "PNLTimberStrength", SubscriptCaption(strength, QStringLiteral("Timber Strength  F"), QStringLiteral("P")),
        EDTFp, "EDTFp", "NOMINAL STRENGTH OF TIMPER", LBL42, "LBL42");
    g->addWidget(PNLConcreteStrength, 0, 0);
    g->addWidget(PNLSteelStrength, 1, 0);
    g->addWidget(PNLTimberStrength, 2, 0);
    column->addWidget(strength);

    // The group's check box and button; the page places them below the
    // scrolled inputs, beside the run buttons.
    CBPileGroup = new QCheckBox(QStringLiteral("Solve for Pile Group"), Column);
    CBPileGroup->setObjectName(QStringLiteral("CBPileGroup"));
    CBPileGroup->setChecked(true);
    BBTNDefinePileGroup = new QPushButton(QStringLiteral("Define Pile Group"), Column);
    BBTNDefinePileGroup->setObjectName(QStringLiteral("BBTNDefinePileGroup"));
    SetControlHint(BBTNDefinePileGroup, QStringLiteral("DEFINE THE GEOMETRY AND THE LOADS OF THE PILE GROUP"));

    column->addStretch(1);
}

void TPilePage::ConnectPilePage() {
    using namespace platform;
    QObject* window = &Services_.MainWindow();
    ConnectClick(*BBTNPileAxialDesign, window, [this] { BBTNPileAxialDesignClick(); });
    ConnectClick(*BBTNResetTipArea, window, [this] { BBTNResetTipAreaClick(); });
    ConnectClick(*BBTNSavePileData, window, [this] { BBTNSavePileDataClick(); });
    ConnectUserRadioClick(*RGPileMaterial, window, [this] { RGPileMaterialClick(); });
    ConnectUserRadioClick(*RGPileType, window, [this] { RGPileTypeClick(); });
    ConnectUserRadioClick(*RGPileShape, window, [this] { RGPileShapeClick(); });
    ConnectUserSelect(*CBHPPiles, window, [this] { CBHPPilesSelect(); });
    // The user's typing in the combo's edit (filling the list from code
    // changes its text too, and must not choose a section).
    QObject::connect(CBHPPiles->lineEdit(), &QLineEdit::textEdited, window, Guarded([this] { CBHPPilesChange(); }));
    ConnectUserPageChange(*PageControl3, window, [this] { PageControl3Change(PageControl3); });

    const std::pair<QLineEdit*, THandler> change[] = {
        {EdtDepthOfPileTop, [this] { PileInputChange(); }},
        {EDTMinPileDepth, [this] { EDTMinPileDepthChange(); }},
        {EDTMaxPileDepth, [this] { EDTMaxPileDepthChange(); }},
        {EdtPileWidth, [this] { EdtPileWidthChange(); }},
        {EDTPileWallThickness, [this] { EDTPileWallThicknessChange(); }},
        {EDTPilePerimeter, [this] { EDTPilePerimeterChange(); }},
        {EDTPileCrossSectionalArea, [this] { EDTPileCrossSectionalAreaChange(); }},
        {EDTPileTipCrossSectionalArea, [this] { EDTPileTipCrossSectionalAreaChange(); }},
        {EDTFSPileTip, [this] { PileInputChange(); }},
        {EDTFSPileSide, [this] { PileInputChange(); }},
        {EDTMaxPileSettlement, [this] { EDTMaxPileSettlementChange(); }},
    };
    for (const auto& [edit, handler] : change) ConnectUserEdit(*edit, window, handler);
    QObject::connect(EdtPileWidth, &QLineEdit::editingFinished, window, Guarded([this] { EdtPileWidthExit(); }));
    // Enter in an input runs the design of the sub-page shown; in the
    // factors of safety and the settlement limit, the axial design.
    for (QLineEdit* e : {EdtDepthOfPileTop, EDTMinPileDepth, EDTMaxPileDepth, EdtPileWidth, EDTPileWallThickness,
                         EDTPilePerimeter, EDTPileCrossSectionalArea, EDTPileTipCrossSectionalArea})
        QObject::connect(e, &QLineEdit::returnPressed, window, Guarded([this] { PileInputKeyPress(Qt::Key_Return); }));
    for (QLineEdit* e : {EDTFSPileTip, EDTFSPileSide, EDTMaxPileSettlement})
        QObject::connect(e, &QLineEdit::returnPressed, window, Guarded([this] { EDTFSPileKeyPress(Qt::Key_Return); }));

    Services_.ConnectPileSubPages();
    QAction& saveCapacities = Services_.SaveAxialPileBearingCapacityCommand();
    QAction& saveLoadDeformation = Services_.SaveAxialPilesLoadDeformationCommand();
    saveCapacities.setEnabled(true);
    saveLoadDeformation.setEnabled(true);
    QObject::connect(&saveCapacities, &QAction::triggered, window,
                     Guarded([this] { SaveAxialPileBearingCapacityCalcs1Click(); }));
    QObject::connect(&saveLoadDeformation, &QAction::triggered, window,
                     Guarded([this] { SaveAxialPilesLoadDeformation1Click(); }));

    // The capacity grid and the charts.
    SGRDPileAxialBC->OnSelectCell = [this](int c, int r, bool& can) { SGRDPileAxialBCSelectCell(c, r, can); };
    SGRDPileAxialBC->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        int c = -1;
        SGRDPileAxialBC->MouseToCell(x, y, c, fPileGridPressRow);
    };
    SGRDPileAxialBC->OnClick = [this] { SGRDPileAxialBCClick(); };
    SGRDPileAxialBC->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { SGRDPileAxialBCMouseMove(s, x, y); };
    SGRDPileAxialGroupBC->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        SGRDPileAxialBCMouseMove(s, x, y);
    };
    TCAxialBearingCapacity->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        TCAxialBearingCapacityMouseMove(s, x, y);
    };
    TCAxialBearingCapacity->OnMouseLeave = [this] { TCAxialBearingCapacityMouseLeave(); };
    TCAxialLoadDeformation->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        TCAxialLoadDeformationMouseMove(s, x, y);
    };
    TCAxialLoadDeformation->OnMouseLeave = [this] { TCAxialLoadDeformationMouseLeave(); };

    // Pointer moves over the inputs set their hints; a click into the tip
    // area makes the typed tip area the one in force.
    std::vector<QWidget*> hinted = {EdtDepthOfPileTop, EDTMinPileDepth, EDTMaxPileDepth, EdtPileWidth,
                                    EDTPileWallThickness, EDTPilePerimeter, EDTPileCrossSectionalArea,
                                    EDTPileTipCrossSectionalArea, EDTFSPileTip, EDTFSPileSide,
                                    EDTMaxPileSettlement, EDTFcp, EDTFY, EDTFp, CBHPPiles, BBTNPileAxialDesign,
                                    BBTNSavePileData};
    auto* filter = new platform::TEventFilter(window, [this, hinted](QObject* watched, QEvent* e) {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            for (QWidget* w : hinted)
                if (w == watched) PileInputMouseMove(w);
        } else if (e->type() == QEvent::MouseButtonPress && watched == EDTPileTipCrossSectionalArea) {
            EDTPileTipCrossSectionalAreaClick();
        }
    });
    for (QWidget* w : hinted) {
        w->setMouseTracking(true);
        w->installEventFilter(filter);
    }

    // The result grids share their width among their columns whenever their
    // width changes (the window's resize rules, also when a grid is first
    // shown or the input column's width follows its fonts).
    auto onResize = [](TStringGrid* g, std::function<void()> rule) {
        g->viewport()->installEventFilter(new platform::TEventFilter(g, [rule](QObject*, QEvent* e) {
            if (e->type() == QEvent::Resize) rule();
        }));
    };
    for (TStringGrid* g : {SGRDPileAxialBC, SGRDPileAxialGroupBC}) {
        onResize(g, [g] {
            const int w = static_cast<int>(std::lround(static_cast<double>(g->ClientWidth()) / std::max(1, g->ColCount()))) - 3;
            if (w > 0 && w != g->DefaultColWidth()) g->SetDefaultColWidth(w);
        });
    }
    onResize(SGRDSelectPile, [g = SGRDSelectPile] {
        if (g->ClientWidth() > 4 && g->ClientWidth() - 4 != g->DefaultColWidth()) g->SetDefaultColWidth(g->ClientWidth() - 4);
    });
    for (TStringGrid* g : {SGRDTransversePile, SGRDLateralPileGroup}) {
        onResize(g, [g] {
            const int d = g->ClientWidth() / std::max(1, g->ColCount()) - 2;
            if (d <= 0 || d == g->DefaultColWidth()) return;
            g->SetDefaultColWidth(d);
            g->SetColWidths(0, static_cast<int>(std::lround(0.9 * d)));
            g->SetColWidths(1, static_cast<int>(std::lround(0.9 * d)));
            g->SetColWidths(6, static_cast<int>(std::lround(1.05 * d)));
        });
    }
}

// ---------------------------------------------------------------------------
// Run button and pointer
// ---------------------------------------------------------------------------

void TPilePage::ShowPileRunButton() {
    if (ShownPileSubPage() == PileSubPage::Axial) {
        BBTNTransversePileDesign->hide();
        BBTNPileAxialDesign->show();
    } else {
        BBTNPileAxialDesign->hide();
        BBTNTransversePileDesign->show();
    }
}

void TPilePage::PointAtPileRunButton() {
    // Both run buttons share one place; it is known once the layout has placed it.
    if (QLayout* l = TSPileBearingCapacity->layout()) l->activate();
    platform::SetCursorPos(BBTNPileAxialDesign->mapToGlobal(BBTNPileAxialDesign->rect().center()));
}

void TPilePage::ExecutePileRunButton() {
    if (ShownPileSubPage() == PileSubPage::Axial)
        BBTNPileAxialDesignClick();
    else
        Services_.BBTNTransversePileDesignClick();
}

void TPilePage::PileInputKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) ExecutePileRunButton();
}

void TPilePage::EDTFSPileKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) BBTNPileAxialDesignClick();
}

void TPilePage::PileInputMouseMove(QWidget* Control) { ShowControlHint(Control, ShowHintsPiles); }

// ---------------------------------------------------------------------------
// Group results withdrawn by an input change
// ---------------------------------------------------------------------------

void TPilePage::HideGroupTabs() {
    GroupAxialDone = false;
    GroupLateralDone = false;
    Services_.CBPileGroupClick();
}

void TPilePage::ChangePageControlIndex() {
    const PileSubPage shown = ShownPileSubPage();
    HideGroupTabs();
    if (shown == PileSubPage::LateralGroup) {
        // The single pile's sub-page with its own inputs beside the diagram.
        SelectPileSubPage(PileSubPage::Lateral);
        Services_.PileGroupControls().PNLLateralGroupInfo->hide();
        PNLTransversePileInfo->show();
    }
    if (shown == PileSubPage::AxialGroup) SelectPileSubPage(PileSubPage::Axial);
}

// ---------------------------------------------------------------------------
// Section inputs
// ---------------------------------------------------------------------------

void TPilePage::PileInputChange() {
    if (!EditHandlersActive) return;
    // The results go when the input is left with another value (the page's
    // results watch).
    ShowPileRunButton();
    PointAtPileRunButton();
}

void TPilePage::ShowPileCrossSection() {
    EdtPileWidth->setText(SectionText(PileWidth));
    EDTPilePerimeter->setText(SectionText(PilePerimeter));
    EDTPileWallThickness->setText(SectionText(PileWallThickness));
    EDTPileCrossSectionalArea->setText(SectionText(PileCrossSectionalArea));
    EDTPileTipCrossSectionalArea->setText(SectionText(PileTipCrossSectionalArea));
    DrawPileCrossSection();
}

void TPilePage::DrawPileCrossSection() {
    TMathImage& mi = *MIPileCrossSection;
    mi.SetBackgroundColor(kDrawingBackground);
    mi.Clear();
    double w = PileWidth > 0.0 && std::isfinite(PileWidth) ? PileWidth : 1.0;
    double hpDepth = 0.0, hpFlange = 0.0;
    const bool hp = PileShape == TPileShape::HP && SelectedHPPile >= 0 &&
                    SelectedHPPile < static_cast<int>(HPPiles.size());
    if (hp) {
        const THPPile& s = HPPiles[static_cast<std::size_t>(SelectedHPPile)];
        hpDepth = s.Depth * HPTableInchInLengthUnit(UnitSystem);
        hpFlange = s.FlangeWidth * HPTableInchInLengthUnit(UnitSystem);
        w = std::max(hpDepth, hpFlange);
        if (!(w > 0.0)) return;
    }
    const double r = 0.62 * w;
    mi.SetWorld(-r, -r, r, r);
    mi.SetPenColor(0x000000);
    mi.SetPenWidth(2);
    mi.SetPenStyle(Qt::SolidLine);
    mi.SetBrushColor(kSectionFill);
    mi.SetBrushStyle(Qt::SolidPattern);
    const double h = w / 2.0;
    switch (PileShape) {
        case TPileShape::Cylindrical: DrawCircle(mi, 0.0, 0.0, h); break;
        case TPileShape::Square: mi.DrawRectangle(-h, -h, h, h); break;
        case TPileShape::Pipe: {
            const double t = std::min(PileWallThicknessInLengthUnit(std::fabs(PileWallThickness), UnitSystem), h);
            DrawPipe(mi, -h, -h, h, h, t, kDrawingBackground);
            break;
        }
        case TPileShape::HP:
            if (hp) {
                mi.SetPenWidth(3);
                DrawHPx(mi, -hpDepth / 2.0, -hpFlange / 2.0, hpDepth / 2.0, hpFlange / 2.0);
            }
            break;
        case TPileShape::Other:
            // A typed section: its outline is not known, only its size.
            mi.SetPenStyle(Qt::DashLine);
            mi.SetBrushStyle(Qt::NoBrush);
            DrawCircle(mi, 0.0, 0.0, h);
            break;
        default: break;
    }
    mi.SetPenStyle(Qt::SolidLine);
    mi.SetBrushColor(kDrawingBackground);
}

void TPilePage::EdtPileWidthChange() {
    if (!EditHandlersActive) return;
    if (PileShape != TPileShape::Other) {
        UserPileArea = false;
        UserPileTipArea = false;
        UserPilePerimeter = false;
    }
    ShowPileRunButton();
    PointAtPileRunButton();
    const bool other = PileShape == TPileShape::Other;
    EnableInput(EDTPilePerimeter, other);
    EnableInput(EDTPileCrossSectionalArea, other);
    // The width the program wrote into the edit (with few decimals) is not
    // read back: the program state holds it in full. A text that is not (yet)
    // a width the design takes ("", "1e", "-") is a width still being typed:
    // it is judged when the edit is left or a run starts.
    fJudgedPileWidthText.reset();
    if (EdtPileWidth->isModified()) {
        // The width in force before the typing began comes back if the text
        // the edit is left with is refused.
        if (!fPileWidthBeforeTyping) fPileWidthBeforeTyping = PileWidth;
        double typed = 0.0;
        if (!TypedPileWidth(typed)) return;
        PileWidth = typed;
    }
    ShowSectionOfWidth();
}

void TPilePage::ShowSectionOfWidth() {
    TPileSection s;
    if (!PageSectionOfWidth(s)) {
        DrawPileCrossSection();
        return;
    }
    PilePerimeter = s.Perimeter;
    PileCrossSectionalArea = s.CrossSectionalArea;
    PileTipCrossSectionalArea = s.TipCrossSectionalArea;
    EDTPilePerimeter->setText(Fixed(PilePerimeter, 8, 3));
    EDTPileCrossSectionalArea->setText(Fixed(PileCrossSectionalArea, 8, 3));
    EDTPileTipCrossSectionalArea->setText(Fixed(PileTipCrossSectionalArea, 8, 3));
    DrawPileCrossSection();
}

bool TPilePage::RefusePileWidthShown() {
    const std::optional<double> before = fPileWidthBeforeTyping;
    fPileWidthBeforeTyping.reset();
    fJudgedPileWidthText = EdtPileWidth->text();
    const std::string refusal = PileWidthRefusal();
    if (refusal.empty()) return false;
    // The width in force stays the one before the typing (a prefix such as
    // the "1" of "1e155" was taken on the way); the edit keeps the text.
    if (before && PileWidth != *before) {
        PileWidth = *before;
        ShowSectionOfWidth();
    }
    return true;
}

bool TPilePage::TypedPileWidth(double& Width) const {
    return TryTextToFloat(NormalizeDecimalSeparator(StripWhitespace(EdtPileWidth->text().toStdString())), Width) &&
           PileWidthProblem(Width, UnitSystem).empty();
}

std::string TPilePage::PileWidthRefusal() const {
    if (!EdtPileWidth->isModified()) return {};
    double typed = 0.0;
    if (!TryTextToFloat(NormalizeDecimalSeparator(StripWhitespace(EdtPileWidth->text().toStdString())), typed))
        return "Please provide a valid number for pile width";
    return PileWidthProblem(typed, UnitSystem);
}

void TPilePage::EdtPileWidthExit() {
    // Judged once for each text: the refusal is shown when the edit is left.
    if (fJudgedPileWidthText && *fJudgedPileWidthText == EdtPileWidth->text()) return;
    if (RefusePileWidthShown()) platform::ShowErrorMessage(Q(PileWidthRefusal()));
}

void TPilePage::EDTPileWallThicknessChange() {
    if (!EditHandlersActive) return;
    double v = 0.0;
    if (!TryTextToFloat(EDTPileWallThickness->text().toStdString(), v)) return;
    PileWallThickness = std::fabs(v);
    PileInputChange();
    EdtPileWidthChange();
}

void TPilePage::BBTNResetTipAreaClick() {
    EdtPileWidthChange();
    BBTNResetTipArea->setEnabled(false);
}

void TPilePage::RGPileMaterialClick() {
    PileMaterial = static_cast<TPileMaterial>(std::clamp(RGPileMaterial->ItemIndex(), 0, 2));
    PNLSteelStrength->setVisible(PileMaterial == TPileMaterial::Steel);
    PNLConcreteStrength->setVisible(PileMaterial == TPileMaterial::Concrete);
    PNLTimberStrength->setVisible(PileMaterial == TPileMaterial::Timber);
    if (PileShape != TPileShape::Other) {
        UserPileArea = false;
        UserPileTipArea = false;
        UserPilePerimeter = false;
    }
    if (!EditHandlersActive) return;
    ClearSinglePileResults();
    ChangePageControlIndex();
    if (!(PileShape == TPileShape::HP && CBHPPiles->currentIndex() < 0)) ShowPileRunButton();
    PointAtPileRunButton();
}

void TPilePage::RGPileTypeClick() {
    PileType = static_cast<TPileType>(std::clamp(RGPileType->ItemIndex(), 0, 1));
    if (PileType == TPileType::Drilled)
        platform::SetItemIndex(*RGPileMaterial, static_cast<int>(TPileMaterial::Concrete),
                               [this] { RGPileMaterialClick(); });
    if (PileShape != TPileShape::Other) {
        UserPileArea = false;
        UserPileTipArea = false;
        UserPilePerimeter = false;
        EdtPileWidthChange();
    }
    PileInputChange();
}

void TPilePage::RGPileShapeClick() {
    PileShape = static_cast<TPileShape>(std::clamp(RGPileShape->ItemIndex(), 0, 5));
    switch (PileShape) {
        case TPileShape::Helical:
            // A helical pile is designed on its own page.
            HelixDesignPending = true;
            Services_.ShowHelicalPilesPage();
            return;
        case TPileShape::HP:
            platform::SetItemIndex(*RGPileMaterial, static_cast<int>(TPileMaterial::Steel),
                                   [this] { RGPileMaterialClick(); });
            CBHPPiles->setEnabled(true);
            CBHPPilesChange();
            if (CBHPPiles->currentIndex() < 0 && CBHPPiles->count() > 0) {
                platform::SetComboIndex(*CBHPPiles, 0);
                CBHPPilesChange();
            }
            break;
        default: EdtPileWidthChange(); break;
    }
    const bool other = PileShape == TPileShape::Other;
    UserPileArea = other;
    UserPileTipArea = other;
    UserPilePerimeter = other;
    EnableInput(EDTPileWallThickness, PileShape == TPileShape::Pipe);
    EnableInput(EDTPilePerimeter, other);
    EnableInput(EDTPileCrossSectionalArea, other);
    if (EditHandlersActive) ClearSinglePileResults();
    ChangePageControlIndex();
    DrawPileCrossSection();
}

namespace {
// The H-pile section chosen in the list: its section values and width.
void ApplyHPSection(int index) {
    const THPPileSectionValues v = HPPileSectionValues(HPPiles[static_cast<std::size_t>(index)], UnitSystem);
    PileCrossSectionalArea = v.Section.CrossSectionalArea;
    PileTipCrossSectionalArea = v.Section.TipCrossSectionalArea;
    PilePerimeter = v.Section.Perimeter;
    PileWidth = v.Width;
}
}  // namespace

void TPilePage::CBHPPilesSelect() {
    const int index = CBHPPiles->currentIndex();
    SelectedHPPile = index;
    platform::SetItemIndex(*RGPileType, static_cast<int>(TPileType::Driven), [this] { RGPileTypeClick(); });
    platform::SetItemIndex(*RGPileMaterial, static_cast<int>(TPileMaterial::Steel), [this] { RGPileMaterialClick(); });
    platform::SetItemIndex(*RGPileShape, static_cast<int>(TPileShape::HP), [this] { RGPileShapeClick(); });
    if (index < 0 || index >= static_cast<int>(HPPiles.size())) return;
    ApplyHPSection(index);
    PileType = static_cast<TPileType>(std::clamp(RGPileType->ItemIndex(), 0, 1));
    PileMaterial = static_cast<TPileMaterial>(std::clamp(RGPileMaterial->ItemIndex(), 0, 2));
    PileShape = static_cast<TPileShape>(std::clamp(RGPileShape->ItemIndex(), 0, 5));
    ShowPileCrossSection();
}

void TPilePage::CBHPPilesChange() {
    const int index = CBHPPiles->currentIndex();
    if (index < 0 || index >= static_cast<int>(HPPiles.size())) return;
    SelectedHPPile = index;
    platform::SetItemIndex(*RGPileType, static_cast<int>(TPileType::Driven), [this] { RGPileTypeClick(); });
    platform::SetItemIndex(*RGPileMaterial, static_cast<int>(TPileMaterial::Steel), [this] { RGPileMaterialClick(); });
    platform::SetItemIndex(*RGPileShape, static_cast<int>(TPileShape::HP), [this] { RGPileShapeClick(); });
    ApplyHPSection(index);
    PileType = static_cast<TPileType>(std::clamp(RGPileType->ItemIndex(), 0, 1));
    PileMaterial = static_cast<TPileMaterial>(std::clamp(RGPileMaterial->ItemIndex(), 0, 2));
    PileShape = static_cast<TPileShape>(std::clamp(RGPileShape->ItemIndex(), 0, 5));
    ShowPileCrossSection();
    if (EditHandlersActive) ClearSinglePileResults();
    ChangePageControlIndex();
}

void TPilePage::TSPileBearingCapacityEnter() { Services_.ShowPageTab(*TSPileBearingCapacity); }

void TPilePage::EDTMinPileDepthChange() {
    PileInputChange();
    if (EditHandlersActive) PileDepthsChanged = true;
}

void TPilePage::EDTMaxPileDepthChange() { EDTMinPileDepthChange(); }

void TPilePage::EDTPilePerimeterChange() {
    if (PileShape == TPileShape::Other) {
        UserPileArea = true;
        UserPileTipArea = true;
        UserPilePerimeter = true;
    }
    PileInputChange();
}

void TPilePage::EDTPileCrossSectionalAreaChange() { EDTPilePerimeterChange(); }

void TPilePage::EDTPileTipCrossSectionalAreaChange() {
    if (!EditHandlersActive) return;
    // A tip area typed into the edit is the one in force, however the edit
    // was entered.
    UserPileTipArea = true;
    PileInputChange();
    BBTNResetTipArea->setEnabled(UserPileTipArea);
}

void TPilePage::EDTPileTipCrossSectionalAreaClick() { UserPileTipArea = true; }

void TPilePage::EDTMaxPileSettlementChange() {
    if (!EditHandlersActive) return;
    ShowPileRunButton();
    PointAtPileRunButton();
}

// ---------------------------------------------------------------------------
// Entering the page
// ---------------------------------------------------------------------------

void TPilePage::PilePageEntry() {
    PreviousPageIndex = 3;
    PilePageVisited = true;
    SelectPileSubPage(PileSubPage::Axial);
    Services_.CBPileGroupClick();
    PageControl3Change(&Services_.MainPageControl());
    PileMaterial = static_cast<TPileMaterial>(std::clamp(RGPileMaterial->ItemIndex(), 0, 2));
    PileType = static_cast<TPileType>(std::clamp(RGPileType->ItemIndex(), 0, 1));
    PileShape = static_cast<TPileShape>(std::clamp(RGPileShape->ItemIndex(), 0, 5));
    const bool other = PileShape == TPileShape::Other;
    EnableInput(EDTPilePerimeter, other);
    EnableInput(EDTPileCrossSectionalArea, other);
    // The width as the user typed it, when the design takes it; one the
    // program wrote stands as held, and so does the last one taken.
    if (double typed = 0.0; EdtPileWidth->isModified() && TypedPileWidth(typed)) PileWidth = typed;
    TPileSection s;
    if (PageSectionOfWidth(s)) {
        const int digits = IsSI() ? 3 : 2;
        PilePerimeter = s.Perimeter;
        PileCrossSectionalArea = s.CrossSectionalArea;
        EDTPilePerimeter->setText(Fixed(PilePerimeter, 8, digits));
        EDTPileCrossSectionalArea->setText(Fixed(PileCrossSectionalArea, 8, digits));
        if (!UserPileTipArea) {
            PileTipCrossSectionalArea = s.TipCrossSectionalArea;
            EDTPileTipCrossSectionalArea->setText(Fixed(PileTipCrossSectionalArea, 8, digits));
        }
    }
    platform::ShowStoredText(*EDTFSPileTip, Fixed(PileTipFS, 3, 1), {});
    platform::ShowStoredText(*EDTFSPileSide, Fixed(PileSideFS, 3, 1), {});
    Services_.PerformMaterialsStrengthCalculations();
    BBTNPileAxialDesignClick();
    SGRDPileAxialBC->SetHint(QStringLiteral(
        "SETTLEMENTS ARE EVALUATED FOR THE ALLOWED CAPACITY.  SETTLEMENTS FOR SMALLER LOADS ARE PROPORTIONAL"));
    SGRDPileAxialBC->SetShowHint(ShowHintsPiles && SettlementsReliable);
    SGRDPileAxialGroupBC->SetHint(QStringLiteral("CAPACITY OF PILE GROUPS"));
    SGRDPileAxialGroupBC->SetShowHint(ShowHintsPiles);
    FoundationPageVisited = true;
    PilePageVisited = true;
}

// ---------------------------------------------------------------------------
// Save commands
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Defaults
// ---------------------------------------------------------------------------

namespace {
// One default of a pile page: an edit and its value, US customary and SI.
struct TPileDefault {
    QLineEdit* TPilePageControls::*Edit;
    double* Value;
    const char* UsText;
    double UsValue;
    const char* SiText;
    double SiValue;
};

void PutDefaults(TPilePageControls& Page, std::initializer_list<TPileDefault> Defaults) {
    const bool si = IsSI();
    for (const TPileDefault& d : Defaults) {
        (Page.*d.Edit)->setText(Q(NormalizeDecimalSeparator(si ? d.SiText : d.UsText)));
        *d.Value = si ? d.SiValue : d.UsValue;
    }
}
}  // namespace

void TPilePage::WriteAxialPileDefaults() {
    PutDefaults(*this, {{&TPilePageControls::EdtDepthOfPileTop, &PileTopDepth, "0", 0, "0", 0},
                        {&TPilePageControls::EDTMinPileDepth, &MinPileDepth, "25", 25, "8", 8},
                        {&TPilePageControls::EDTMaxPileDepth, &MaxPileDepth, "30", 30, "10", 10},
                        {&TPilePageControls::EdtPileWidth, &PileWidth, "1.5", 1.5, "0.45", 0.45},
                        {&TPilePageControls::EDTPileWallThickness, &PileWallThickness, "0.5", 0.5, "12", 12}});
}

// The top loads are held in lb and lb-ft (kN and kNm) and typed in kips.
void TPilePage::WriteLateralPileDefaults() {
    PutDefaults(*this, {{&TPilePageControls::EDTFcp, &PileConcreteStrength, "3000", 3000, "20", 20},
                        {&TPilePageControls::EDTFY, &PileSteelStrength, "50000", 50000, "350", 350},
                        {&TPilePageControls::EDTFp, &PileTimberStrength, "1000", 1000, "7", 7},
                        {&TPilePageControls::EDTTopHLoad, &PileTopHLoad, "20", 20000, "80", 80},
                        {&TPilePageControls::EDTTopMLoad, &PileTopMLoad, "0", 0, "0", 0}});
}

void TPilePage::SetPileGroupDefaults() {
    const bool si = IsSI();
    PileCapXMax = si ? 6 : 20;
    PileCapYMax = si ? 6 : 20;
    PileCapWidth = PileCapXMax;
    PileCapLength = PileCapYMax;
    GroupHorizontalLoad = si ? 90 : 20000;
    GroupVerticalLoad = si ? 900 : 200000;
}

void TPilePage::StartPilePageAfresh() {
    PileType = TPileType::Driven;
    PileMaterial = TPileMaterial::Concrete;
    PileShape = TPileShape::Cylindrical;
    RGPileType->SetItemIndex(static_cast<int>(PileType));
    RGPileMaterial->SetItemIndex(static_cast<int>(PileMaterial));
    RGPileShape->SetItemIndex(static_cast<int>(PileShape));
    PNLSteelStrength->hide();
    PNLTimberStrength->hide();
    PNLConcreteStrength->show();
    UserPileArea = false;
    UserPileTipArea = false;
    UserPilePerimeter = false;
    EnableInput(EDTPilePerimeter, false);
    EnableInput(EDTPileCrossSectionalArea, false);
    EnableInput(EDTPileWallThickness, false);
    BBTNResetTipArea->setEnabled(false);
    SelectedHPPile = -1;
    {
        const QSignalBlocker quiet(CBHPPiles);
        platform::SetComboText(*CBHPPiles, QStringLiteral("SELECT HP PILE"));
    }
    CBHPPiles->setEnabled(false);
    // The factors of safety as the program loads them, shown as the page's
    // entry shows them.
    PileTipFS = 3.0;
    PileSideFS = 2.0;
    for (const auto& [edit, value] : {std::pair{EDTFSPileTip, PileTipFS}, std::pair{EDTFSPileSide, PileSideFS}}) {
        const QSignalBlocker quiet(edit);
        edit->setText(Fixed(value, 3, 1));
    }
    MaxPileSettlement = 0.0;
    {
        const QSignalBlocker quiet(EDTMaxPileSettlement);
        EDTMaxPileSettlement->clear();
    }
    // No pile length of the last design is chosen: the next lateral design
    // takes the first length of the list.
    SelectedPileLength = 0.0;
    WriteAxialPileDefaults();
    WriteLateralPileDefaults();
    SetPileGroupDefaults();
}

PileSubPage TPilePage::ShownPileSubPage() const { return static_cast<PileSubPage>(PageControl3->currentIndex()); }

void TPilePage::SelectPileSubPage(PileSubPage page) {
    // A run asked for stays asked for, with the button of the sub-page shown:
    // another sub-page's button is not left standing.
    const bool runAsked = !BBTNPileAxialDesign->isHidden() || !BBTNTransversePileDesign->isHidden();
    platform::SetPageIndex(*PageControl3, PileSubPageIndex(page));
    BBTNPileAxialDesign->setVisible(runAsked && page == PileSubPage::Axial);
    BBTNTransversePileDesign->setVisible(runAsked && page == PileSubPage::Lateral);
}

bool TPilePage::PileSubPageOffered(PileSubPage page) const {
    return PageControl3->isTabVisible(PileSubPageIndex(page));
}

void TPilePage::OfferPileSubPage(PileSubPage page, bool offered) {
    PageControl3->setTabVisible(PileSubPageIndex(page), offered);
}

std::shared_ptr<const TAxialPileDesignResult> TPilePage::CurrentAxialPileDesign() const {
    if (!fAxialPileDesign || !(fAxialPileDesign->Input.Profile == CurrentSoilProfile())) return nullptr;
    return fAxialPileDesign;
}

bool TPilePage::AxialPileDesignStands() const { return CurrentAxialPileDesign() != nullptr; }

const TStringGrid& TPilePage::AxialPileCapacityGrid() const { return *SGRDPileAxialBC; }

TPilePageControls& TPilePage::PilePageControls() { return *this; }

void TPilePage::SelectFirstPileShape() {
    platform::SetItemIndex(*RGPileShape, static_cast<int>(TPileShape::Cylindrical), [this] { RGPileShapeClick(); });
}

void TPilePage::BBTNSavePileDataClick() {
    TfrmSavePileData w(Services_);
    platform::ExecModal(w);
}

void TPilePage::SaveAxialPileBearingCapacityCalcs1Click() { SaveAxialPileBearingCapacityCalcs(); }
void TPilePage::SaveAxialPilesLoadDeformation1Click() { SaveAxialPilesLoadDeformation(); }
void TPilePage::SaveCurrentTransversePile1Click() { SaveCurrentTransversePile(); }

// ---------------------------------------------------------------------------
// Unit switch
// ---------------------------------------------------------------------------

void TPilePage::PileUnitSwitchRefillDimensions() {
    const int digits = UnitSystem == 1 ? 3 : 2;
    auto put = [digits](QLineEdit* e, double v, const platform::THandler& onChange) {
        platform::SetEditText(*e, Fixed(v, 6, digits), onChange);
    };
    put(EdtDepthOfPileTop, PileTopDepth, [this] { PileInputChange(); });
    put(EDTMinPileDepth, MinPileDepth, [this] { EDTMinPileDepthChange(); });
    put(EDTMaxPileDepth, MaxPileDepth, [this] { EDTMaxPileDepthChange(); });
    ShowPileCrossSection();
    if (MaxPileSettlement > 0.00001 && MaxPileSettlement < 1000.0)
        platform::SetEditText(*EDTMaxPileSettlement, Fixed(MaxPileSettlement, 6, 3),
                              [this] { EDTMaxPileSettlementChange(); });

    // The H-pile sections under their names in the new system; the item of
    // each keeps its table index.
    const bool si = UnitSystem == 1;
    CBHPPiles->clear();
    for (int i = 0; i < HPPileCount && i < static_cast<int>(HPPiles.size()); ++i) {
        const THPPile& p = HPPiles[static_cast<std::size_t>(i)];
        CBHPPiles->addItem(FromAnsi(si ? p.MetricName : p.USAName));
    }
    if (SelectedHPPile < 0 || SelectedHPPile >= CBHPPiles->count())
        platform::SetComboText(*CBHPPiles, QStringLiteral("SELECT HP PILE"));
    else
        platform::SetComboIndex(*CBHPPiles, SelectedHPPile);
}

void TPilePage::PileUnitSwitchRefillLoads() {
    auto put = [](QLineEdit* e, double v, const platform::THandler& onChange) {
        platform::SetEditText(*e, Fixed(v, 8, 2), onChange);
    };
    put(EDTFcp, PileConcreteStrength, [this] { Services_.EDTFcpChange(); });
    put(EDTFY, PileSteelStrength, [this] { Services_.EDTFcpChange(); });
    put(EDTFp, PileTimberStrength, [this] { Services_.EDTFcpChange(); });
    PileDepthsChanged = true;
    // The pile-top loads are held in lb and lb-ft and shown in kips and
    // kip-ft; in SI both are kN and kNm.
    const double shown = ForcePerForceUnit();
    put(EDTTopHLoad, PileTopHLoad / shown, [this] { Services_.EDTTopHLoadChange(); });
    put(EDTTopMLoad, PileTopMLoad / shown, [this] { Services_.EDTTopMLoadChange(); });
}
