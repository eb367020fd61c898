// The Flexible Walls page of the main window: the wall's inputs, the
// sheet-pile section, the surcharges, the anchors and braces; the design run
// ("DESIGN WALL") with the anchor list, the factor-of-safety search, the wall
// chart with its read-out, the result file "TempFile_FW", and the flash of the
// section selector on entering the page without a section.
#include "walls/ui/FlexibleWallsPageControls.h"

#include "app/AnsiText.h"
#include "app/PageServices.h"
#include "app/ResultFileCommands.h"
#include "app/UiText.h"
#include "app/controls/ListBelowBox.h"
#include "model/BinaryFile.h"
#include "model/FieldReading.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "model/ScopedValue.h"
#include "platform/ControlHelpers.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/PageControls.h"
#include "platform/LineChart.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "walls/FlexibleWallDesign.h"
#include "walls/FlexibleWallInputs.h"
#include "walls/PileWallCapacity.h"
#include "walls/ui/FlexibleWallGridColumns.h"
#include "walls/ui/ListOfAnchorsU.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace {

// The inputs of a design as the page state holds them: the soil profile, the
// wall, its loads and anchors, and the strength settings.
TFlexWallDesignInput FlexWallInputFromGlobals() {
    TFlexWallDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.WallTopDepth = WallTopDepth;
    in.RetainedHeight = FlexWallRetainedHeight;
    in.EmbedmentDepth = FlexWallEmbedmentDepth;
    in.UpstreamWaterDepth = UpstreamWaterDepth;
    in.DownstreamWaterDepth = DownstreamWaterDepth;
    in.Surcharges.clear();
    for (int k = 1; k <= SurfacePressureCount && k < static_cast<int>(SurfacePressures.size()); ++k)
        in.Surcharges.push_back(SurfacePressures[k]);
    in.SteelStrength = WallSteelStrength;
    in.StressFS = WallStressFS;
    in.ActiveLF = FlexWallFS.ActiveLF;
    in.WaterLF = FlexWallFS.WaterLF;
    in.DistributedLF = FlexWallFS.DistributedLF;
    in.LinearLF = FlexWallFS.LinearLF;
    if (SelectedSheetPile >= 0 && SelectedSheetPile < static_cast<int>(SheetPiles.size())) {
        in.Section = SheetPiles[static_cast<std::size_t>(SelectedSheetPile)];
        in.UserDefinedSection = SelectedSheetPile == UserDefinedSheetPileIndex(SheetPiles);
    }
    in.MaxDeflection = FlexWallMaxDeflection;
    in.MaxAnchorForce = MaxAnchorForce;
    in.MinAnchorAngle = MinAnchorAngle;
    in.AnchorHorizontalSpacing = AnchorHorizontalSpacing;
    in.AnchorDiameter = AnchorDiameter;
    in.AnchorLength = AnchorLength;
    in.FixedAnchorMovement = FixedAnchorMovement;
    in.FailureDeflection = FailureDeflection;
    in.FinesConservatism = FinesConservatism;
    in.GranularStrengthSource = GranularStrengthSource;
    in.FinesStrengthSource = FinesStrengthSource;
    in.ConeAreaRatio = ConeAreaRatio;
    return in;
}


using ui_text::Fixed;
using ui_text::Q;
using ui_text::S;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kFlashInterval = 500;   // ms between two flashes of the section selector
constexpr int kFlashDuration = 3000;  // ms the selector flashes
// The read-out follows the pointer once it moved by this many pixel rows.
constexpr int kReadoutRowStep = 2;
// The pointer counts as on the curve within this share of the value axis.
constexpr double kReadoutReach = 0.05;
// The horizontal mark of the read-out: this share of the value axis each
// side, at most this share of the room to the axis end.
constexpr double kReadoutMark = 0.02;
constexpr double kReadoutMarkRoom = 0.8;
// The read-out panel stays above this share of the chart's height.
constexpr double kReadoutLowest = 0.85;
constexpr int kReadoutOffset = 5;
constexpr double kTitleFont = 11.0;
constexpr double kAxisFont = 10.0;


using platform::TWaitCursor;

// A scroll area as wide as the widget it holds (plus its vertical scroll
// bar), whatever the font: the inputs scroll only downwards.
class TFitWidthScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return Fit(QScrollArea::sizeHint(), false); }
    QSize minimumSizeHint() const override { return Fit(QScrollArea::minimumSizeHint(), true); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == widget() && e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, e);
    }

private:
    QSize Fit(QSize s, bool minimum) const {
        if (widget()) {
            const int inner = minimum ? widget()->minimumSizeHint().width() : widget()->sizeHint().width();
            s.setWidth(inner + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 2);
        }
        return s;
    }
};

// The width of an edit that shows a number of the page ("100000.00").
int NumberEditWidth(const QFont& font) { return QFontMetrics(font).horizontalAdvance(QStringLiteral("00000.00")) + 12; }

// A number edit of the page: as wide as "00000.00" in its font, the pointer
// over it tracked.
QLineEdit* NewEdit(QWidget* parent, const char* name, const char* text, const char* hint = nullptr) {
    platform::TEditLook look;
    look.MaxWidth = 0;
    QLineEdit* e = platform::NewEdit(parent, name, QString::fromLatin1(text), hint, SetControlHint, look);
    e->setFixedWidth(NumberEditWidth(e->font()));
    return e;
}

using platform::NewLabel;

using platform::NewGroup;

// A caption with a subscript after it ("H" with "wu").
QWidget* SubscriptCaption(QWidget* parent, QLabel*& label, const char* text, QLabel*& sub, const char* subText) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    label = new QLabel(QString::fromLatin1(text), w);
    sub = new QLabel(QString::fromLatin1(subText), w);
    QFont f = sub->font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.75));
    sub->setFont(f);
    l->addWidget(label);
    l->addWidget(sub, 0, Qt::AlignBottom);
    l->addStretch(1);
    return w;
}

using platform::NewGrid;

// The edit of each field the reading writes back into.
using FF = TFlexWallField;
constexpr TFieldTable<TFlexWallField, QLineEdit* TFlexibleWallsPageControls::*> kFlexWallFieldEdits({
    {FF::DepthOfWallTop, &TFlexibleWallsPageControls::EDTDepthOfWallTop},
    {FF::RetainedHeight, &TFlexibleWallsPageControls::EDTFlexWallRetainedHeightH},
    {FF::EmbedmentDepth, &TFlexibleWallsPageControls::EDTFlexWallEmbedmentDepthD},
    {FF::UpstreamWater, &TFlexibleWallsPageControls::EDTUpstreamWaterHwu},
    {FF::DownstreamWater, &TFlexibleWallsPageControls::EDTDownstreamWaterHwd},
    {FF::StressFS, &TFlexibleWallsPageControls::EDTFlexWallStressFS},
    {FF::MaxDeflection, &TFlexibleWallsPageControls::EdtMaxFlexWallDeflection},
    {FF::AnchorForce, &TFlexibleWallsPageControls::EDTMaxAnchorForce},
    {FF::AnchorAngle, &TFlexibleWallsPageControls::EDTMinAnchorAngle},
    {FF::HorizontalSpacing, &TFlexibleWallsPageControls::EDTHorizontalAnchorSpacing},
    {FF::AnchorBarDiameter, &TFlexibleWallsPageControls::EDTAnchorDiameter},
    {FF::AnchorBarLength, &TFlexibleWallsPageControls::EDTAnchorLength},
    {FF::MaxDeflectionAB, &TFlexibleWallsPageControls::EdtMaxFlexWallDeflectionAB},
    {FF::HorizontalSpacingAB, &TFlexibleWallsPageControls::EDTHorizontalAnchorSpacingAB},
    {FF::BraceMovement, &TFlexibleWallsPageControls::EDTFixedAnchorMovement},
});

int FontSize(double scale, double points) { return std::max(1, static_cast<int>(std::lround(scale * points))); }

// The section selector. Its list drops below it; the flash that points the
// user to it ends before its list opens, so that the list opens over a box
// that stays in view in its ordinary look.
class TSheetPileSelector : public QComboBox {
public:
    TSheetPileSelector(QWidget* parent, std::function<void()> beforeList)
        : QComboBox(parent), BeforeList_(std::move(beforeList)) {}
    void showPopup() override {
        if (BeforeList_) BeforeList_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> BeforeList_;
};

// The selector as it stands when it does not flash: shown, in its ordinary
// look, with its list dropping below it.
void EndSheetPileFlash(QTimer* timer, QComboBox& box) {
    if (timer) timer->stop();
    box.setAutoFillBackground(false);
    box.setStyleSheet(ListBelowBoxStyle());
    box.setVisible(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction of the page
// ---------------------------------------------------------------------------

void TFlexibleWallsPage::BuildFlexibleWallsPage() {
    auto* page = new QHBoxLayout(TSFlexibleWalls);
    page->setContentsMargins(4, 6, 4, 4);
    page->setSpacing(6);

    auto* scroll = new TFitWidthScrollArea(TSFlexibleWalls);
    scroll->setObjectName(QStringLiteral("ScrollFlexWallInputs"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inputs = new QWidget(scroll);
    inputs->setObjectName(QStringLiteral("PNLFlexWallInputs"));
    auto* columns = new QHBoxLayout(inputs);
    columns->setContentsMargins(0, 0, 4, 0);
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(4);
    right->setSpacing(4);
    columns->addLayout(left);
    columns->addLayout(right);

    QGridLayout* g = nullptr;
    auto row = [&](QWidget* box, int r, QWidget* caption, QLineEdit* edit, QLabel* unit) {
        g->addWidget(caption, r, 0);
        g->addWidget(edit, r, 1);
        if (unit) {
            unit->setMinimumWidth(30);
            g->addWidget(unit, r, 2);
        }
        (void)box;
    };
    auto caption = [](QWidget* box, const char* text) { return NewLabel(box, nullptr, QString::fromLatin1(text)); };

    // --- the wall and the water --------------------------------------------------------
    auto* geometry = NewGroup(inputs, "WALL GEOMETRY AND WATER", g);
    EDTFlexWallRetainedHeightH = NewEdit(geometry, "EDTFlexWallRetainedHeightH", "15", "HEIGHT OF THE RETAINED SOIL");
    LBL53 = NewLabel(geometry, "LBL53");
    row(geometry, 0, caption(geometry, "Retained Height  H"), EDTFlexWallRetainedHeightH, LBL53);
    EDTFlexWallEmbedmentDepthD =
        NewEdit(geometry, "EDTFlexWallEmbedmentDepthD", "25", "LENGTH OF THE EMBEDMENT OF THE SHEET PILE");
    LBL54 = NewLabel(geometry, "LBL54");
    row(geometry, 1, caption(geometry, "Embedment Depth D"), EDTFlexWallEmbedmentDepthD, LBL54);
    EDTUpstreamWaterHwu = NewEdit(geometry, "EDTUpstreamWaterHwu", "5",
                                  "DEPTH OF THE UPSTREAM WATER TABLE MEASURED FROM TOP OF BOREHOLE");
    LBL55 = NewLabel(geometry, "LBL55");
    row(geometry, 2,
        SubscriptCaption(geometry, LBLUpstreamWater, "Upstread Water Table Depth H", LBLUpstreamWaterSubscript, "wu"),
        EDTUpstreamWaterHwu, LBL55);
    EDTDownstreamWaterHwd = NewEdit(geometry, "EDTDownstreamWaterHwd", "100",
                                    "DEPTH OF THE DOWNSTREAM WATER TABLE MEASURED FROM TOP OF DREDGE LINE");
    LBL56 = NewLabel(geometry, "LBL56");
    row(geometry, 3,
        SubscriptCaption(geometry, LBLDownstreamWater, "Downstream Water Table Depth H", LBLDownstreamWaterSubscript,
                         "wd"),
        EDTDownstreamWaterHwd, LBL56);
    EDTDepthOfWallTop =
        NewEdit(geometry, "EDTDepthOfWallTop", "0", "DEPTH OF TOP OF THE WALL MEASURED TO THE TOP OF THE BOREHOLE");
    LBL57 = NewLabel(geometry, "LBL57");
    row(geometry, 4, caption(geometry, "Depth of Top of Wall"), EDTDepthOfWallTop, LBL57);
    left->addWidget(geometry);

    // --- strip surcharges behind the wall ---------------------------------------------
    auto* loads = NewGroup(inputs, "DISTRIBUTED SURFACE LOADS", g);
    EDTNrOfFlexWallqs = NewEdit(loads, "EDTNrOfFlexWallqs", "0", "NUMBER OF SURFACE LOADS ON THE SUPPORTED SOIL");
    row(loads, 0, caption(loads, "Nr. of Distr. Loads"), EDTNrOfFlexWallqs, nullptr);
    // The heading row is fixed; the unit row below it is not entered.
    sGRDFlexWallqs = NewGrid(loads, "sGRDFlexWallqs", surcharge_grid::ColumnCount, surcharge_grid::FirstLoadRow, 1, 1);
    sGRDFlexWallqs->OnSelectCell = [](int, int r, bool& can) { can = r >= surcharge_grid::FirstLoadRow; };
    sGRDFlexWallqs->SetOption(TStringGrid::goEditing, true);
    sGRDFlexWallqs->SetOption(TStringGrid::goTabs, true);
    sGRDFlexWallqs->SetDefaultColWidth(56);
    sGRDFlexWallqs->SetColWidths(surcharge_grid::Number, 30);
    sGRDFlexWallqs->SetHint(QStringLiteral("LIST OF SURFACE LOADS - USE MULTIPLE LOADS WITH DIFFERENT DISTANCE FROM "
                                           "THE PILE WALL TO SIMULATE TRIANGULAR OR TRAPEZOIDAL PRESSURES"));
    sGRDFlexWallqs->setMinimumHeight(96);
    sGRDFlexWallqs->setMaximumHeight(130);
    g->addWidget(sGRDFlexWallqs, 1, 0, 1, 3);
    left->addWidget(loads);

    // --- the section -------------------------------------------------------------------
    auto* section = NewGroup(inputs, "SELECT SHEET PILE", g);
    CBSheetPiles = new TSheetPileSelector(section, [this] {
        if (TTmrFlashSheetPileWall && TTmrFlashSheetPileWall->isActive())
            EndSheetPileFlash(TTmrFlashSheetPileWall, *CBSheetPiles);
    });
    CBSheetPiles->setObjectName(QStringLiteral("CBSheetPiles"));
    DropListBelowBox(*CBSheetPiles);
    CBSheetPiles->setPlaceholderText(QStringLiteral("SELECT SHEET PILE"));
    CBSheetPiles->setMouseTracking(true);
    // The selector keeps its place while it flashes.
    QSizePolicy keep = CBSheetPiles->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    CBSheetPiles->setSizePolicy(keep);
    g->addWidget(CBSheetPiles, 0, 0, 1, 3);
    // A click on the selector's place while a flash hides it opens its list,
    // as a click on the selector does: the press ends the flash, and the list
    // opens after the release, once no button is held that could close it.
    auto pressedWhileHidden = std::make_shared<bool>(false);
    section->installEventFilter(new platform::TEventFilter(section, [this, pressedWhileHidden](QObject*, QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) return;
        const auto* mouse = static_cast<QMouseEvent*>(e);
        const bool onSelector =
            mouse->button() == Qt::LeftButton && CBSheetPiles->geometry().contains(mouse->position().toPoint());
        if (e->type() == QEvent::MouseButtonPress) {
            *pressedWhileHidden = onSelector && !CBSheetPiles->isVisible() && CBSheetPiles->isEnabled();
            if (*pressedWhileHidden) EndSheetPileFlash(TTmrFlashSheetPileWall, *CBSheetPiles);
        } else if (std::exchange(*pressedWhileHidden, false) && onSelector) {
            // Opened once the release has been handled, as a list opened by
            // a key is.
            QTimer::singleShot(0, CBSheetPiles, platform::Guarded([this] {
                if (CBSheetPiles->isVisible() && CBSheetPiles->isEnabled()) CBSheetPiles->showPopup();
            }));
        }
    }));
    RGPileWallSelection = new platform::TRadioGroup(QStringLiteral("Type of Wall"), section);
    RGPileWallSelection->setObjectName(QStringLiteral("RGPileWallSelection"));
    RGPileWallSelection->SetItems({QStringLiteral("Standard Sheet Pile Wall")});
    RGPileWallSelection->SetItemIndex(0);
    g->addWidget(RGPileWallSelection, 1, 0, 1, 3);
    auto strengthPanel = [&](QWidget*& panel, const char* name, const char* text, const char* sub, QLineEdit*& edit,
                             const char* editName, const char* editText, const char* hint, QLabel*& unit,
                             const char* unitName) {
        panel = new QWidget(section);
        panel->setObjectName(QString::fromLatin1(name));
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        QLabel* label = nullptr;
        QLabel* subscript = nullptr;
        l->addWidget(SubscriptCaption(panel, label, text, subscript, sub), 1);
        edit = NewEdit(panel, editName, editText, hint);
        l->addWidget(edit);
        unit = NewLabel(panel, unitName);
        unit->setMinimumWidth(30);
        l->addWidget(unit);
    };
    strengthPanel(PNLWallSteel, "PNLWallSteel", "Steel Yield Strength F", "Y", EdtWallFY, "EdtWallFY", "36000",
                  "NOMINAL STRENGTH OF SHEET PILE STEEL", LBL103, "LBL103");
    strengthPanel(PNLWallConcrete, "PNLWallConcrete", "Concrete Strength f'", "c", EDTWallFcp, "EDTWallFcp", "3000",
                  nullptr, LBL102, "LBL102");
    strengthPanel(PNLWallTimber, "PNLWallTimber", "Timber Strength F", "b", EDTWallFp, "EDTWallFp", "1000", nullptr,
                  LBL101, "LBL101");
    // The page offers steel sheet piles only.
    PNLWallConcrete->hide();
    PNLWallTimber->hide();
    g->addWidget(PNLWallSteel, 2, 0, 1, 3);
    g->addWidget(PNLWallConcrete, 3, 0, 1, 3);
    g->addWidget(PNLWallTimber, 4, 0, 1, 3);
    SGRDFlexPileProperties = NewGrid(section, "SGRDFlexPileProperties", section_grid::ColumnCount, 2, 1, 0);
    SGRDFlexPileProperties->SetHint(QStringLiteral("SHEET PILE WALL GEOMETRIC INFORMATION"));
    SGRDFlexPileProperties->SetDefaultColWidth(86);
    SGRDFlexPileProperties->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGRDFlexPileProperties->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGRDFlexPileProperties->setFixedHeight(2 * SGRDFlexPileProperties->DefaultRowHeight() + 6);
    g->addWidget(SGRDFlexPileProperties, 5, 0, 1, 3);
    left->addWidget(section);
    left->addStretch(1);

    // --- factors -----------------------------------------------------------------------
    auto* factors = NewGroup(inputs, "SAFETY FACTORS (DIVIDE)", g);
    EDTFlexWallStressFS = NewEdit(factors, "EDTFlexWallStressFS", "1.5",
                                  "FACTOR OF SAFETY TO DEFINE THE ALLOWABLE STRESS OF SHEET PILE WALL STEEL");
    row(factors, 0, caption(factors, "Allowable Stresses"), EDTFlexWallStressFS, nullptr);
    EDTFlexWallPassiveFS = NewEdit(factors, "EDTFlexWallPassiveFS", "", "CALCULATED WALL STABILITY");
    EDTFlexWallPassiveFS->setReadOnly(true);
    LBLWallStability = NewLabel(factors, "LBLWallStability", QStringLiteral("WALL STABILITY"));
    row(factors, 1, LBLWallStability, EDTFlexWallPassiveFS, nullptr);
    EDTFlexWallPassiveFS->hide();
    LBLWallStability->hide();
    EDTFlexWallAnchorFS = NewEdit(factors, "EDTFlexWallAnchorFS", "1");
    auto* anchorResistance = caption(factors, "Anchor Resistance");
    row(factors, 2, anchorResistance, EDTFlexWallAnchorFS, nullptr);
    anchorResistance->hide();
    EDTFlexWallAnchorFS->hide();
    // The load factors (MULTIPLY) are kept at 1 and not offered.
    const std::pair<QLineEdit**, const char*> loadFactors[] = {{&EDTFlexWallActiveLF, "EDTFlexWallActiveLF"},
                                                               {&EDTFlexWallDistributedLF, "EDTFlexWallDistributedLF"},
                                                               {&EDTFlexWallWaterLF, "EDTFlexWallWaterLF"},
                                                               {&EDTFlexWallLinearLF, "EDTFlexWallLinearLF"}};
    for (const auto& [edit, name] : loadFactors) {
        *edit = NewEdit(factors, name, "1");
        (*edit)->hide();
    }
    right->addWidget(factors);

    // --- anchors of fixed force -------------------------------------------------------
    auto* anchors = NewGroup(inputs, "ANCHORS OF FIXED FORCE", g);
    CBUseAnchors = new QCheckBox(QStringLiteral("Use Anchors as Needed"), anchors);
    CBUseAnchors->setObjectName(QStringLiteral("CBUseAnchors"));
    g->addWidget(CBUseAnchors, 0, 0, 1, 3);
    EDTMaxAnchorForce = NewEdit(anchors, "EDTMaxAnchorForce", "10", "PRESTRESSING FORCE OF EACH ANCHOR");
    LBL58 = NewLabel(anchors, "LBL58");
    row(anchors, 1, caption(anchors, "Initial Prestress Anchor Force"), EDTMaxAnchorForce, LBL58);
    EDTMinAnchorAngle = NewEdit(anchors, "EDTMinAnchorAngle", "20",
                                "ANGLE OF PLACEMENT OF EACH ANCHOR - MEASURED FROM HORIZONTAL");
    row(anchors, 2, NewLabel(anchors, nullptr, QStringLiteral("Min Anchor Angle \u03B1")), EDTMinAnchorAngle,
        NewLabel(anchors, nullptr, QStringLiteral("Degr.")));
    EDTHorizontalAnchorSpacing = NewEdit(anchors, "EDTHorizontalAnchorSpacing", "10",
                                         "SPACING OF ANCHORS IN THE HORIZONTAL DIRECTION");
    LBL60 = NewLabel(anchors, "LBL60");
    row(anchors, 3, caption(anchors, "Horizontal Anchor Spacing"), EDTHorizontalAnchorSpacing, LBL60);
    EdtMaxFlexWallDeflection = NewEdit(anchors, "EdtMaxFlexWallDeflection", "2",
                                       "ALLOWABLE MAXIMUM DEFLECTION OF THE WALL ABOVE THE DREDGE LINE");
    LBL61 = NewLabel(anchors, "LBL61");
    row(anchors, 4, caption(anchors, "Max Desired Wall Deflection"), EdtMaxFlexWallDeflection, LBL61);
    EDTAnchorDiameter = NewEdit(anchors, "EDTAnchorDiameter", "0.5",
                                "DESIGN DIAMETER OF EACH ANCHOR - SOILD BARS ARE ASSUMED FOR THE CALCULATION OF "
                                "CROSS-SECTIONAL AREA");
    LBL65 = NewLabel(anchors, "LBL65");
    row(anchors, 5, caption(anchors, "Anchor Diameter"), EDTAnchorDiameter, LBL65);
    EDTAnchorLength = NewEdit(anchors, "EDTAnchorLength", "40", "LENGHT OF EACH ANCHOR");
    Lbl66 = NewLabel(anchors, "Lbl66");
    row(anchors, 6, caption(anchors, "Anchor Length"), EDTAnchorLength, Lbl66);
    right->addWidget(anchors);

    // --- braces ------------------------------------------------------------------------
    auto* braces = NewGroup(inputs, "ANCHORS OF FIXED DISPL./BRACES", g);
    CBUseBraces = new QCheckBox(QStringLiteral("Use Anchors as Needed"), braces);
    CBUseBraces->setObjectName(QStringLiteral("CBUseBraces"));
    g->addWidget(CBUseBraces, 0, 0, 1, 3);
    EDTHorizontalAnchorSpacingAB = NewEdit(braces, "EDTHorizontalAnchorSpacingAB", "10");
    LBL63 = NewLabel(braces, "LBL63");
    row(braces, 1, caption(braces, "Horizontal Anchor Spacing"), EDTHorizontalAnchorSpacingAB, LBL63);
    EdtMaxFlexWallDeflectionAB = NewEdit(braces, "EdtMaxFlexWallDeflectionAB", "2");
    LBL64 = NewLabel(braces, "LBL64");
    row(braces, 2, caption(braces, "Max wall deflection"), EdtMaxFlexWallDeflectionAB, LBL64);
    EDTFixedAnchorMovement = NewEdit(braces, "EDTFixedAnchorMovement", "0.5");
    LBL62 = NewLabel(braces, "LBL62");
    row(braces, 3, caption(braces, "Max Anchor Point Displacement"), EDTFixedAnchorMovement, LBL62);
    right->addWidget(braces);
    // Neither box is checked: their inputs wait.
    for (QLineEdit* e : {EDTMaxAnchorForce, EDTMinAnchorAngle, EDTHorizontalAnchorSpacing, EdtMaxFlexWallDeflection,
                         EDTHorizontalAnchorSpacingAB, EDTFixedAnchorMovement, EdtMaxFlexWallDeflectionAB})
        e->setEnabled(false);

    // --- commands ----------------------------------------------------------------------
    BBTNWallDesign = new QPushButton(QStringLiteral("DESIGN WALL"), inputs);
    BBTNWallDesign->setObjectName(QStringLiteral("BBTNWallDesign"));
    {
        QFont f = BBTNWallDesign->font();
        f.setBold(true);
        BBTNWallDesign->setFont(f);
        BBTNWallDesign->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
        BBTNWallDesign->setMinimumHeight(34);
        BBTNWallDesign->setMouseTracking(true);
    }
    SetControlHint(BBTNWallDesign, QStringLiteral("PRESS TO DESIGN THE WALL WITH THE CURRENT INPUTS"));
    QSizePolicy keepButton = BBTNWallDesign->sizePolicy();
    keepButton.setRetainSizeWhenHidden(true);
    BBTNWallDesign->setSizePolicy(keepButton);
    BBTNWallDesign->hide();  // shown once a section is chosen
    right->addWidget(BBTNWallDesign);
    auto* commandRow = new QHBoxLayout;
    BBTNFlexWallSave = new QPushButton(QStringLiteral("SAVE OUTCOME"), inputs);
    BBTNFlexWallSave->setObjectName(QStringLiteral("BBTNFlexWallSave"));
    commandRow->addWidget(BBTNFlexWallSave);
    BBTNShowCurrentAnchors = new QPushButton(QStringLiteral("Show Current Anchors"), inputs);
    BBTNShowCurrentAnchors->setObjectName(QStringLiteral("BBTNShowCurrentAnchors"));
    BBTNShowCurrentAnchors->hide();
    commandRow->addWidget(BBTNShowCurrentAnchors);
    right->addLayout(commandRow);

    // The factor of safety of the design shown.
    auto* fsBox = new QFrame(inputs);
    fsBox->setObjectName(QStringLiteral("PNLEvaluateFS"));
    fsBox->setFrameShape(QFrame::StyledPanel);
    PNLEvaluateFS = fsBox;
    auto* fsGrid = new QGridLayout(fsBox);
    fsGrid->setContentsMargins(6, 4, 6, 4);
    fsGrid->addWidget(NewLabel(fsBox, nullptr, QStringLiteral("Failure Deflection")), 0, 0);
    EDTFailureDeflection = NewEdit(fsBox, "EDTFailureDeflection", "40", "WALL DEFLECTION THAT DEFINES FAILURE");
    fsGrid->addWidget(EDTFailureDeflection, 0, 1);
    LBL70 = NewLabel(fsBox, "LBL70");
    LBL70->setMinimumWidth(30);
    fsGrid->addWidget(LBL70, 0, 2);
    BBTNWallFS = new QPushButton(QStringLiteral("EVALUATE FACTOR OF SAFETY"), fsBox);
    BBTNWallFS->setObjectName(QStringLiteral("BBTNWallFS"));
    BBTNWallFS->setMouseTracking(true);
    SetControlHint(BBTNWallFS, QStringLiteral("PRESS TO FIND THE FACTOR OF SAFETY OF THE DESIGNED WALL"));
    fsGrid->addWidget(BBTNWallFS, 1, 0, 1, 3);
    PNLEvaluateFS->hide();
    right->addWidget(PNLEvaluateFS);
    right->addStretch(1);

    scroll->setWidget(inputs);
    inputs->installEventFilter(scroll);
    page->addWidget(scroll);

    // --- the chart ---------------------------------------------------------------------
    auto* results = new QVBoxLayout;
    // The caption wraps in a narrow window (a group box's title would not).
    auto* choice = new QFrame(TSFlexibleWalls);
    choice->setObjectName(QStringLiteral("PNLSelectFlexWallGraph"));
    choice->setFrameShape(QFrame::StyledPanel);
    choice->setMouseTracking(true);
    SetControlHint(choice, QStringLiteral("SELECT THE DIAGRAM OF THE WALL TO SHOW"));
    PNLSelectFlexWallGraph = choice;
    // Two rows of two, so that a narrow window keeps its chart wide enough.
    auto* cl = new QGridLayout(choice);
    cl->setContentsMargins(6, 2, 6, 2);
    cl->setVerticalSpacing(2);
    auto* choiceCaption = NewLabel(choice, nullptr, QStringLiteral("SELECT WHAT TO SHOW IN THE GRAPH BELOW"));
    choiceCaption->setWordWrap(true);
    cl->addWidget(choiceCaption, 0, 0, 1, 3);
    int at = 0;
    auto radio = [&](QRadioButton*& b, const char* name, const char* text) {
        b = new QRadioButton(QString::fromLatin1(text), choice);
        b->setObjectName(QString::fromLatin1(name));
        cl->addWidget(b, 1 + at / 2, at % 2);
        ++at;
    };
    radio(RBShowFlexWallDeflection, "RBShowFlexWallDeflection", "Deflection");
    radio(RBShowFlexWallShearForce, "RBShowFlexWallShearForce", "Shear Force");
    radio(RBShowFlexWallBendingMoment, "RBShowFlexWallBendingMoment", "Bending Moment");
    radio(RBShowFlexWallSoilPressure, "RBShowFlexWallSoilPressure", "Soil Pressure");
    cl->setColumnStretch(2, 1);
    RBShowFlexWallDeflection->setChecked(true);
    results->addWidget(choice);
    TCWallBending = new TLineChart(TSFlexibleWalls);
    TCWallBending->setObjectName(QStringLiteral("TCWallBending"));
    TCWallBending->setMinimumSize(220, 300);
    TCWallBending->SetHint(QStringLiteral("DEFLECTION DIAGRAM OF SHEET PILE WALL"));
    TCWallBending->SetShowHint(false);
    TCWallBending->SetBackgroundColor(kWhite);
    TCWallBending->SetLegendVisible(false);
    TCWallBending->LeftAxis().SetInverted(true);
    results->addWidget(TCWallBending, 1);
    TXTFlexWallNotices = platform::NewNoticeBox(TSFlexibleWalls, "TXTFlexWallNotices");
    results->addWidget(TXTFlexWallNotices);
    page->addLayout(results, 1);

    // The read-out panel floats over the chart.
    Panel44 = new QFrame(TCWallBending);
    Panel44->setObjectName(QStringLiteral("Panel44"));
    static_cast<QFrame*>(Panel44)->setFrameShape(QFrame::Box);
    Panel44->setAutoFillBackground(true);
    Panel44->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 225);"));
    auto* pl = new QVBoxLayout(Panel44);
    pl->setContentsMargins(4, 2, 4, 2);
    pl->setSpacing(0);
    Label82 = NewLabel(Panel44, "Label82");
    Label83 = NewLabel(Panel44, "Label83");
    for (QLabel* l : {Label82, Label83}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        pl->addWidget(l);
    }
    Panel44->resize(220, 40);
    Panel44->hide();

    TTmrFlashSheetPileWall = new QTimer(&Services_.MainWindow());
    TTmrFlashSheetPileWall->setInterval(kFlashInterval);

    ConnectFlexibleWallsPage();
}

void TFlexibleWallsPage::ConnectFlexibleWallsPage() {
    using namespace platform;
    QObject* window = &Services_.MainWindow();
    fFlexWallEditHandlers = {
        {EDTFlexWallRetainedHeightH, [this] { EDTFlexWallRetainedHeightHChange(); }},
        {EDTFlexWallEmbedmentDepthD, [this] { EDTFlexWallEmbedmentDepthDChange(); }},
        {EDTUpstreamWaterHwu, [this] { EDTUpstreamWaterHwuChange(); }},
        {EDTDownstreamWaterHwd, [this] { EDTDownstreamWaterHwdChange(); }},
        {EDTDepthOfWallTop, [this] { EDTDepthOfWallTopChange(); }},
        {EDTNrOfFlexWallqs, [this] { EDTNrOfFlexWallqsChange(); }},
        {EDTMaxAnchorForce, [this] { EDTMaxAnchorForceChange(); }},
        {EDTMinAnchorAngle, [this] { EDTMinAnchorAngleChange(); }},
        {EDTHorizontalAnchorSpacing, [this] { EDTHorizontalAnchorSpacingChange(); }},
        {EdtMaxFlexWallDeflection, [this] { EdtMaxFlexWallDeflectionChange(); }},
        {EDTAnchorDiameter, [this] { EdtMaxFlexWallDeflectionChange(); }},
        {EDTAnchorLength, [this] { EdtMaxFlexWallDeflectionChange(); }},
        {EDTHorizontalAnchorSpacingAB, [this] { EDTHorizontalAnchorSpacingABChange(); }},
        {EdtMaxFlexWallDeflectionAB, [this] { EdtMaxFlexWallDeflectionABChange(); }},
        {EDTFailureDeflection, [this] { EdtMaxFlexWallDeflectionABChange(); }},
        {EDTFixedAnchorMovement, [this] { EDTFixedAnchorMovementChange(); }},
    };
    for (const auto& [edit, handler] : fFlexWallEditHandlers)
        if (edit != EDTNrOfFlexWallqs) ConnectUserEdit(*edit, window, handler);
    // The count of surface loads: a text that is no integer yet ("", "-")
    // waits while it is typed and is judged when the edit is left.
    ConnectUserEdit(*EDTNrOfFlexWallqs, window, [this] {
        bool integer = false;
        EDTNrOfFlexWallqs->text().trimmed().toInt(&integer);
        if (integer) EDTNrOfFlexWallqsChange();
    });
    QObject::connect(EDTNrOfFlexWallqs, &QLineEdit::editingFinished, window,
                     Guarded([this] { EDTNrOfFlexWallqsChange(); }));

    ConnectClick(*CBUseAnchors, window, [this] { CBUseAnchorsClick(); });
    ConnectClick(*CBUseBraces, window, [this] { CBUseBracesClick(); });
    ConnectClick(*BBTNWallDesign, window, [this] { BBTNWallDesignClick(BBTNWallDesign); });
    ConnectClick(*BBTNWallFS, window, [this] { BBTNWallFSClick(BBTNWallFS); });
    ConnectClick(*BBTNFlexWallSave, window, [this] { BBTNFlexWallSaveClick(); });
    ConnectClick(*BBTNShowCurrentAnchors, window, [this] { BBTNShowCurrentAnchorsClick(); });
    ConnectClick(*RBShowFlexWallDeflection, window, [this] { RBShowFlexWallDeflectionClick(); });
    ConnectClick(*RBShowFlexWallShearForce, window, [this] { RBShowFlexWallShearForceClick(); });
    ConnectClick(*RBShowFlexWallBendingMoment, window, [this] { RBShowFlexWallBendingMomentClick(); });
    ConnectClick(*RBShowFlexWallSoilPressure, window, [this] { RBShowFlexWallSoilPressureClick(); });
    ConnectUserSelect(*CBSheetPiles, window, [this] { CBSheetPilesSelect(CBSheetPiles); });
    ConnectUserRadioClick(*RGPileWallSelection, window, [this] { RGPileWallSelectionClick(); });
    QObject::connect(TTmrFlashSheetPileWall, &QTimer::timeout, window,
                     Guarded([this] { TTmrFlashSheetPileWallTimer(); }));
    QAction& saveCommand = Services_.SolvedFlexibleWallSaveCommand();
    saveCommand.setEnabled(true);
    QObject::connect(&saveCommand, &QAction::triggered, window,
            Guarded([this] { SaveDataforSolvedFlexibleWall1Click(); }));

    SGRDFlexPileProperties->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect,
                                                TStringGrid::TGridDrawState) {
        SGRDFlexPilePropertiesDrawCell(p, c, r, rect);
    };
    SGRDFlexPileProperties->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) {
        FlexWallControlMouseMove(SGRDFlexPileProperties);
    };
    sGRDFlexWallqs->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) { FlexWallControlMouseMove(sGRDFlexWallqs); };
    TCWallBending->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) { TCWallBendingMouseMove(x, y); };
    TCWallBending->OnMouseLeave = [this] { TCWallBendingMouseLeave(); };

    // The controls whose hints follow the page's show-hints choice, and the
    // read-out panel, which goes when the pointer reaches it.
    std::vector<QWidget*> hinted = {EDTAnchorDiameter,          EDTAnchorLength,          EDTDepthOfWallTop,
                                    EDTDownstreamWaterHwd,      EDTFailureDeflection,     EDTFlexWallEmbedmentDepthD,
                                    EDTFlexWallPassiveFS,       EDTFlexWallRetainedHeightH, EDTFlexWallStressFS,
                                    EDTHorizontalAnchorSpacingAB, EDTHorizontalAnchorSpacing, EDTMaxAnchorForce,
                                    EdtMaxFlexWallDeflection,   EDTMinAnchorAngle,        EDTNrOfFlexWallqs,
                                    EDTUpstreamWaterHwu,        EdtWallFY,                BBTNWallDesign,
                                    BBTNWallFS,                 PNLSelectFlexWallGraph};
    auto* filter = new platform::TEventFilter(window, [this, hinted](QObject* watched, QEvent* e) {
        if (e->type() != QEvent::MouseMove && e->type() != QEvent::Enter) return;
        if (watched == Panel44 || watched == Label82 || watched == Label83) {
            Panel44->hide();
            return;
        }
        for (QWidget* w : hinted)
            if (w == watched) FlexWallControlMouseMove(w);
    });
    for (QWidget* w : hinted) w->installEventFilter(filter);
    for (QWidget* w : {Panel44, static_cast<QWidget*>(Label82), static_cast<QWidget*>(Label83)}) {
        w->setMouseTracking(true);
        w->installEventFilter(filter);
    }
}

void TFlexibleWallsPage::ShowStoredFlexWallEdit(QLineEdit* Edit, const QString& Text) {
    if (!Edit->isModified()) SetFlexWallEdit(Edit, Text);
}

void TFlexibleWallsPage::SetFlexWallEdit(QLineEdit* Edit, const QString& Text) {
    for (const auto& [edit, handler] : fFlexWallEditHandlers)
        if (edit == Edit) {
            platform::SetEditText(*Edit, Text, handler);
            return;
        }
    Edit->setText(Text);
}

// ---------------------------------------------------------------------------
// Hints
// ---------------------------------------------------------------------------

void TFlexibleWallsPage::FlexWallControlMouseMove(QWidget* Control) {
    if (auto* grid = qobject_cast<TStringGrid*>(Control))
        grid->SetShowHint(ShowHintsFlexibleWalls);
    else
        ShowControlHint(Control, ShowHintsFlexibleWalls);
}

// ---------------------------------------------------------------------------
// Page entry and the unit switch
// ---------------------------------------------------------------------------

void TFlexibleWallsPage::FlexibleWallsPageEntry() {
    SetFlexWallEdit(EDTFlexWallStressFS, Q(NormalizeDecimalSeparator(S(EDTFlexWallStressFS->text()))));
    ShowStoredFlexWallEdit(EDTNrOfFlexWallqs, QString::number(SurfacePressureCount));
    TStringGrid* q = sGRDFlexWallqs;
    q->SetRowCount(std::max(0, SurfacePressureCount) + surcharge_grid::FirstLoadRow);
    const char* headings[] = {"#", "q", "B", "A"};
    for (int c = 0; c < surcharge_grid::ColumnCount; ++c) q->SetCells(c, 0, headings[c]);
    q->SetCells(surcharge_grid::Number, 1, QString());
    q->SetCells(surcharge_grid::Magnitude, 1, Q(PressureUnitLabel()));
    q->SetCells(surcharge_grid::Width, 1, Q(LengthUnitLabel()));
    q->SetCells(surcharge_grid::DistanceToWall, 1, Q(LengthUnitLabel()));
    for (int r = surcharge_grid::FirstLoadRow; r < q->RowCount(); ++r)
        q->SetCells(surcharge_grid::Number, r, QString::number(r - surcharge_grid::FirstLoadRow + 1));
    const std::vector<std::string> sectionHeadings = FlexWallSectionHeadings(UnitSystem);
    for (int c = 0; c < section_grid::ColumnCount; ++c)
        SGRDFlexPileProperties->SetCells(c, 0, Q(sectionHeadings[static_cast<std::size_t>(c)]));
    LayOutFlexWallSectionGrid();

    // What the user typed and no run stored stays as typed.
    WriteFlexWallEditsFromState(true);

    if (CBSheetPiles->currentIndex() < 0 && ShowHintsFlexibleWalls) {
        platform::ShowInformationMessage(QStringLiteral("PLEASE SELECT A SHEET PILE TO PRODUCE A WALL DESIGN"));
        FlashSheetPileWallTimer = 0;
        TTmrFlashSheetPileWall->start();
    }
}

void TFlexibleWallsPage::ClearFlexWallResults() {
    fFlexWallInput.reset();
    fFlexWallDesign.reset();
    fFlexWallShown.reset();
    fFlexWallFSText.clear();
    FlexWallSolved = FlexWallFSDone = false;
    EDTFlexWallPassiveFS->clear();
    EDTFlexWallPassiveFS->hide();
    LBLWallStability->hide();
    PNLEvaluateFS->hide();
    platform::ShowNotices(*TXTFlexWallNotices, {});
    PlotFlexWall();
}

void TFlexibleWallsPage::ClearFlexibleWallsPage() {
    // Nothing of the last project's wall is left: its design, its chart, its
    // anchors and the section it was designed with.
    EndSheetPileFlash(TTmrFlashSheetPileWall, *CBSheetPiles);
    fFlexWallInput.reset();
    fFlexWallDesign.reset();
    fFlexWallShown.reset();
    fFlexWallFSText.clear();
    Anchors.clear();
    AnchorCount = 0;
    AnchorsFromList = false;
    SelectedAnchorRow = 0;
    AnchorDepth = AnchorDisplacement = 0.0;
    AnchorForceTable.clear();
    AnchorPositionTable.clear();
    FlexWallSolved = FlexWallFSMode = FlexWallFSDone = false;
    WallMomentExceeded = false;
    WallPlotValues.clear();
    WallPlotDepths.clear();
    TrialRetainedHeight = FlexWallLength = 0.0;
    SelectedSheetPile = -1;
    CBSheetPiles->setCurrentIndex(-1);
    for (int c = 0; c < section_grid::ColumnCount; ++c)
        SGRDFlexPileProperties->SetCells(c, section_grid::ValueRow, QString());
    SGRDFlexPileProperties->SetOption(TStringGrid::goEditing, false);
    BBTNWallDesign->hide();
    PNLEvaluateFS->hide();
    if (FRMListOfAnchors) {
        // The keys go to the main window again, not to the list that goes.
        const bool active = FRMListOfAnchors->isActiveWindow();
        FRMListOfAnchors->hide();
        if (active) Services_.MainWindow().activateWindow();
        TStringGrid* g = FRMListOfAnchors->SGRDAnchors;
        for (int r = anchor_grid::FirstAnchorRow; r < g->RowCount(); ++r) g->ClearRow(r);
        FRMListOfAnchors->SetAnchorRowCount(0);
    }
    BBTNShowCurrentAnchors->hide();

    // The inputs the page starts with: no surface loads, the factors and
    // the wall, water and anchor defaults of the unit system.
    SurfacePressureCount = 0;
    SurfacePressures.clear();
    WallStressFS = 1.5;
    FlexWallFS = TFlexWallFS{};
    WriteFlexibleWallsPageDefaults();
    for (int r = surcharge_grid::FirstLoadRow; r < sGRDFlexWallqs->RowCount(); ++r) sGRDFlexWallqs->ClearRow(r);
    SetFlexWallEdit(EDTNrOfFlexWallqs, QStringLiteral("0"));
    platform::SetChecked(*CBUseAnchors, false, [this] { CBUseAnchorsClick(); });
    platform::SetChecked(*CBUseBraces, false, [this] { CBUseBracesClick(); });
    SetFlexWallEdit(EDTFlexWallStressFS, Q(NormalizeDecimalSeparator("1.5")));
    SetFlexWallEdit(EDTMinAnchorAngle, QStringLiteral("20"));
    for (QLineEdit* e : {EDTFlexWallActiveLF, EDTFlexWallDistributedLF, EDTFlexWallWaterLF, EDTFlexWallLinearLF,
                         EDTFlexWallAnchorFS})
        e->setText(QStringLiteral("1"));
    EDTFlexWallPassiveFS->clear();
    EDTFlexWallPassiveFS->hide();
    LBLWallStability->hide();
    WriteFlexWallEditsFromState();
    // The braces' deflection limit shows the anchors' one, as after the
    // page's first entry.
    SetFlexWallEdit(EdtMaxFlexWallDeflectionAB, EdtMaxFlexWallDeflection->text());
    RGPileWallSelection->SetItemIndex(0);
    RBShowFlexWallDeflection->setChecked(true);
    PlotFlexWall();
    PNLEvaluateFS->hide();
}

void TFlexibleWallsPage::WriteFlexWallEditsFromState(bool KeepTyped) {
    const double fF = FlexWallForceFactor(UnitSystem);
    const double fS = FlexWallSmallLengthFactor(UnitSystem);
    auto show = [this, KeepTyped](QLineEdit* e, const QString& text) {
        if (KeepTyped)
            ShowStoredFlexWallEdit(e, text);
        else
            SetFlexWallEdit(e, text);
    };
    auto put = [&show](QLineEdit* e, double v) { show(e, Fixed(v, 10, 2)); };
    put(EDTDepthOfWallTop, WallTopDepth);
    put(EDTFlexWallRetainedHeightH, FlexWallRetainedHeight);
    put(EDTFlexWallEmbedmentDepthD, FlexWallEmbedmentDepth);
    put(EDTUpstreamWaterHwu, UpstreamWaterDepth);
    put(EDTDownstreamWaterHwd, DownstreamWaterDepth);
    // The failure deflection is held in ft or m and shown in in or mm.
    put(EDTFailureDeflection, FailureDeflection * fS);
    put(EDTMaxAnchorForce, MaxAnchorForce / fF);
    put(EDTHorizontalAnchorSpacing, AnchorHorizontalSpacing);
    put(EdtMaxFlexWallDeflection, FlexWallMaxDeflection);
    put(EDTAnchorDiameter, AnchorDiameter);
    put(EDTAnchorLength, AnchorLength);
    show(EdtWallFY, Fixed(WallSteelStrength, 10, 1));
}

void TFlexibleWallsPage::FlexWallUnitSwitchStart() {
    if (FRMListOfAnchors && FRMListOfAnchors->isVisible()) FRMListOfAnchors->close();
}

void TFlexibleWallsPage::FlexWallUnitSwitchRefill(bool Converted) {
    const double fF = FlexWallForceFactor(UnitSystem);
    const double fS = FlexWallSmallLengthFactor(UnitSystem);
    auto put = [this](QLineEdit* e, double v, int digits = 2) { SetFlexWallEdit(e, Fixed(v, 10, digits)); };
    put(EDTDepthOfWallTop, WallTopDepth);
    put(EDTFlexWallRetainedHeightH, FlexWallRetainedHeight);
    put(EDTFlexWallEmbedmentDepthD, FlexWallEmbedmentDepth);
    put(EDTUpstreamWaterHwu, UpstreamWaterDepth);
    put(EDTDownstreamWaterHwd, DownstreamWaterDepth);
    put(EdtWallFY, WallSteelStrength);
    put(EDTWallFcp, WallConcreteStrength);
    put(EDTWallFp, WallTimberStrength);
    put(EDTFailureDeflection, FailureDeflection * fS);
    // Without conversion the force keeps the text the user gave it.
    if (Converted) put(EDTMaxAnchorForce, MaxAnchorForce / fF);
    put(EDTHorizontalAnchorSpacing, AnchorHorizontalSpacing);
    put(EdtMaxFlexWallDeflection, FlexWallMaxDeflection);
    put(EDTAnchorDiameter, AnchorDiameter);
    put(EDTAnchorLength, AnchorLength);
    for (int i = 1; i <= SurfacePressureCount && i < static_cast<int>(SurfacePressures.size()); ++i) {
        const TSurfacePressure& s = SurfacePressures[static_cast<std::size_t>(i)];
        sGRDFlexWallqs->SetCells(surcharge_grid::Magnitude, i + 1, Fixed(s.Magnitude, 10, 2));
        sGRDFlexWallqs->SetCells(surcharge_grid::Width, i + 1, Fixed(s.Width, 10, 2));
        sGRDFlexWallqs->SetCells(surcharge_grid::DistanceToWall, i + 1, Fixed(s.DistanceToWall, 10, 2));
    }
    put(EDTHorizontalAnchorSpacingAB, AnchorHorizontalSpacing, 1);
    // The brace movement is held in ft or m and shown in in or mm.
    put(EDTFixedAnchorMovement, FixedAnchorMovement * fS);
    put(EdtMaxFlexWallDeflectionAB, FlexWallMaxDeflection);
    // The wall shown is designed again; the earlier design in the old units
    // goes first, so a refused run leaves no result on the page. Its error is
    // shown and the switch goes on.
    if (Services_.CurrentPage() == pgFlexibleWalls && CBSheetPiles->currentIndex() >= 0) {
        TCWallBending->RemoveAllSeries();
        FlexWallOutput = FlexWallLinesArrayX = FlexWallLinesArrayY = nullptr;
        FlexWallTransverseLinesArrayX = FlexWallTransverseLinesArrayY = nullptr;
        PNLEvaluateFS->hide();
        platform::Guard([this] { BBTNWallDesignClick(&Services_.MainWindow()); });
    }
}

void TFlexibleWallsPage::WriteFlexibleWallsPageDefaults() {
    const bool si = IsSI();
    auto put = [](QLineEdit* e, const char* us, const char* metric, bool inSI) {
        e->setText(ui_text::Normalized(inSI ? metric : us));
    };
    WallTopDepth = 0;
    FlexWallRetainedHeight = si ? 5 : 15;
    FlexWallEmbedmentDepth = si ? 8 : 25;
    UpstreamWaterDepth = si ? 30 : 100;
    DownstreamWaterDepth = si ? 30 : 100;
    WallSteelStrength = si ? 250 : 36000;
    WallConcreteStrength = si ? 20 : 3000;
    WallTimberStrength = si ? 7 : 1000;
    MaxAnchorForce = si ? 45 : 10000;
    MinAnchorAngle = 20;
    AnchorHorizontalSpacing = si ? 3 : 10;
    AnchorDiameter = si ? 25 : 1;
    AnchorLength = si ? 12 : 40;
    FlexWallMaxDeflection = si ? 25 : 1;
    // Held in ft or m, shown in in or mm: 40 in or 1000 mm.
    FailureDeflection = si ? 1000.0 / 1000.0 : 40.0 / 12.0;
    // The concrete and timber strengths' edits show the defaults of the unit
    // system (the page's entry writes the steel strength's from its value).
    put(EDTWallFcp, "3000", "20", si);
    put(EDTWallFp, "1000", "7", si);
    put(EdtMaxFlexWallDeflectionAB, "1", "25", si);
    put(EDTHorizontalAnchorSpacingAB, "10", "3", si);
    // A brace movement of 0.5 in leaves the default 1 in deflection limit more
    // than the 10 % margin the braced design needs.
    put(EDTFixedAnchorMovement, "0.5", "12", si);
    FixedAnchorMovement = si ? 12.0 / 1000.0 : 0.5 / 12.0;
}

// ---------------------------------------------------------------------------
// Small handlers of the inputs
// ---------------------------------------------------------------------------

void TFlexibleWallsPage::CBSheetPilesSelect(QObject*) {
    const int item = CBSheetPiles->currentIndex();
    if (item < 0) return;
    const int index = CBSheetPiles->itemData(item).toInt();
    if (index < 0 || index >= static_cast<int>(SheetPiles.size()))
        RaiseProgramError("Error 10013 - Please Report this Error to Zelkor Engineering");
    if (index != SelectedSheetPile) PNLEvaluateFS->hide();
    SGRDFlexPileProperties->SetOption(TStringGrid::goEditing, false);
    SelectedSheetPile = index;
    BBTNWallDesign->show();

    // The strength the allowable moment rests on: the steel strength typed on
    // the page when it reads as a positive number, else the last design's.
    double strength = 0.0;
    const double stress = TryTextToFloat(S(EdtWallFY->text()), strength) && strength > 0.0
                              ? FlexWallMaterialStress(strength, UnitSystem)
                              : PileSteelStress;
    TStringGrid* g = SGRDFlexPileProperties;
    TSheetPile& entry = SheetPiles[static_cast<std::size_t>(index)];
    const bool userDefined = index == UserDefinedSheetPileIndex(SheetPiles);
    g->SetCells(section_grid::Section, section_grid::ValueRow, FromAnsi(entry.USAName));
    if (userDefined) {
        g->SetOption(TStringGrid::goEditing, true);
        if (g->Cells(section_grid::Ix, section_grid::ValueRow).trimmed().isEmpty())
            g->SetCells(section_grid::Ix, section_grid::ValueRow, "1000");
        if (g->Cells(section_grid::Sx, section_grid::ValueRow).trimmed().isEmpty())
            g->SetCells(section_grid::Sx, section_grid::ValueRow, "100");
        double ix = 0.0, sx = 0.0;
        if (!TryTextToFloat(S(g->Cells(section_grid::Ix, section_grid::ValueRow)), ix))
            RaiseProgramError("PLEASE PROVIDE A VALID NUMBER FOR THE MOMENT OF INERTIA Ix OF THE USER DEFINED SECTION");
        if (!TryTextToFloat(S(g->Cells(section_grid::Sx, section_grid::ValueRow)), sx))
            RaiseProgramError("PLEASE PROVIDE A VALID NUMBER FOR THE SECTION MODULUS Sx OF THE USER DEFINED SECTION");
        const TSheetPile typed = UserDefinedSheetPile(entry.USAName, ix, sx, UnitSystem);
        entry.Ix = typed.Ix;
        entry.Sx = typed.Sx;
    }
    const TFlexWallSection s = FlexWallSectionProperties(entry, stress, WallStressFS, UnitSystem);
    if (!userDefined) {
        g->SetCells(section_grid::Ix, section_grid::ValueRow, Q(s.IxText));
        g->SetCells(section_grid::Sx, section_grid::ValueRow, Q(s.SxText));
    }
    g->SetCells(section_grid::AllowedMoment, section_grid::ValueRow, Q(s.MomentText));
    LayOutFlexWallSectionGrid();
}

void TFlexibleWallsPage::FlexWallAfterResize() {
    if (!TSFlexibleWalls || !EDTFlexWallRetainedHeightH) return;
    for (QLineEdit* e : TSFlexibleWalls->findChildren<QLineEdit*>())
        if (e->parentWidget() && !qobject_cast<TStringGrid*>(e->parentWidget()->parentWidget()))
            e->setFixedWidth(NumberEditWidth(e->font()));
    for (TStringGrid* g : {sGRDFlexWallqs, SGRDFlexPileProperties}) g->SetDefaultRowHeight(QFontMetrics(g->font()).height() + 8);
    SGRDFlexPileProperties->setFixedHeight(2 * SGRDFlexPileProperties->DefaultRowHeight() + 6);
    const int q = QFontMetrics(sGRDFlexWallqs->font()).horizontalAdvance(QStringLiteral("000000.00")) + 10;
    sGRDFlexWallqs->SetDefaultColWidth(q);
    sGRDFlexWallqs->SetColWidths(surcharge_grid::Number, QFontMetrics(sGRDFlexWallqs->font()).horizontalAdvance(QStringLiteral("000")) + 10);
    LayOutFlexWallSectionGrid();
}

void TFlexibleWallsPage::LayOutFlexWallSectionGrid() {
    // No column is narrower than its heading or its value.
    TStringGrid* g = SGRDFlexPileProperties;
    const QFontMetrics m(g->font());
    int total = 0;
    for (int c = 0; c < g->ColCount(); ++c) {
        g->SetColWidths(c, std::max(m.horizontalAdvance(g->Cells(c, 0)), m.horizontalAdvance(g->Cells(c, 1))) + 10);
        total += g->ColWidths(c) + g->GridLineWidth();
    }
    g->setMinimumWidth(total + 2 * g->frameWidth() + 2);
}

void TFlexibleWallsPage::CBUseAnchorsClick() {
    const bool on = CBUseAnchors->isChecked();
    if (CBUseBraces->isChecked()) platform::SetChecked(*CBUseBraces, !on, [this] { CBUseBracesClick(); });
    for (QLineEdit* e : {EDTMaxAnchorForce, EDTMinAnchorAngle, EDTHorizontalAnchorSpacing, EdtMaxFlexWallDeflection})
        e->setEnabled(on);
    PNLEvaluateFS->hide();
}

void TFlexibleWallsPage::CBUseBracesClick() {
    const bool on = CBUseBraces->isChecked();
    if (CBUseAnchors->isChecked()) platform::SetChecked(*CBUseAnchors, !on, [this] { CBUseAnchorsClick(); });
    for (QLineEdit* e : {EDTHorizontalAnchorSpacingAB, EDTFixedAnchorMovement, EdtMaxFlexWallDeflectionAB})
        e->setEnabled(on);
}

void TFlexibleWallsPage::EDTNrOfFlexWallqsChange() {
    const QString text = EDTNrOfFlexWallqs->text().trimmed();
    bool ok = false;
    const int count = text.toInt(&ok);
    const char* message = "NUMBER OF DISTRIBUTED PRESSURES MUST AN INTEGER NUMBER >= 0";
    if (!ok) RaiseProgramError(message);
    if (count < 0) {
        SurfacePressureCount = 0;
        SetFlexWallEdit(EDTNrOfFlexWallqs, QStringLiteral("0"));
        RaiseProgramError(message);
    }
    // A count beyond the bound is refused before the grid grows.
    if (count > FlexWallMaxSurcharges)
        RaiseProgramError(FlexWallLimitMessage("NUMBER OF DISTRIBUTED SURFACE LOADS", FlexWallMaxSurcharges, ""));
    SurfacePressureCount = count;
    sGRDFlexWallqs->SetRowCount(count + surcharge_grid::FirstLoadRow);
    for (int r = surcharge_grid::FirstLoadRow; r < sGRDFlexWallqs->RowCount(); ++r)
        sGRDFlexWallqs->SetCells(surcharge_grid::Number, r, QString::number(r - surcharge_grid::FirstLoadRow + 1));
    PNLEvaluateFS->hide();
}

void TFlexibleWallsPage::EDTFlexWallRetainedHeightHChange() {
    PNLEvaluateFS->hide();
    double v = 0.0;
    CBUseAnchors->setEnabled(IsValidFloat(S(EDTFlexWallRetainedHeightH->text())) &&
                             TryTextToFloat(S(EDTFlexWallRetainedHeightH->text()), v) && v > 0.0);
}

void TFlexibleWallsPage::EdtMaxFlexWallDeflectionChange() {
    SetFlexWallEdit(EdtMaxFlexWallDeflectionAB, EdtMaxFlexWallDeflection->text());
    PNLEvaluateFS->hide();
}

void TFlexibleWallsPage::EdtMaxFlexWallDeflectionABChange() {
    SetFlexWallEdit(EdtMaxFlexWallDeflection, EdtMaxFlexWallDeflectionAB->text());
}

void TFlexibleWallsPage::EDTDepthOfWallTopChange() { PNLEvaluateFS->hide(); }
void TFlexibleWallsPage::EDTDownstreamWaterHwdChange() { PNLEvaluateFS->hide(); }
void TFlexibleWallsPage::EDTUpstreamWaterHwuChange() { PNLEvaluateFS->hide(); }
void TFlexibleWallsPage::EDTFlexWallEmbedmentDepthDChange() { PNLEvaluateFS->hide(); }
void TFlexibleWallsPage::EDTFixedAnchorMovementChange() { PNLEvaluateFS->hide(); }
void TFlexibleWallsPage::EDTHorizontalAnchorSpacingChange() { PNLEvaluateFS->hide(); }
void TFlexibleWallsPage::EDTHorizontalAnchorSpacingABChange() { PNLEvaluateFS->hide(); }
void TFlexibleWallsPage::EDTMaxAnchorForceChange() { PNLEvaluateFS->hide(); }
void TFlexibleWallsPage::EDTMinAnchorAngleChange() { PNLEvaluateFS->hide(); }

void TFlexibleWallsPage::RGPileWallSelectionClick() {
    if (RGPileWallSelection->ItemIndex() != static_cast<int>(TPileMaterial::Steel)) return;
    PNLWallSteel->show();
    CBSheetPiles->setEnabled(true);
}

void TFlexibleWallsPage::RBShowFlexWallDeflectionClick() { PlotFlexWall(); }
void TFlexibleWallsPage::RBShowFlexWallShearForceClick() { PlotFlexWall(); }
void TFlexibleWallsPage::RBShowFlexWallBendingMomentClick() { PlotFlexWall(); }
void TFlexibleWallsPage::RBShowFlexWallSoilPressureClick() { PlotFlexWall(); }

void TFlexibleWallsPage::SGRDFlexPilePropertiesDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
    if (ARow != section_grid::ValueRow) return;
    Canvas.fillRect(Rect, WallMomentExceeded ? QColor(Qt::yellow) : QColor(Qt::white));
    Canvas.setPen(WallMomentExceeded ? QColor(Qt::red) : QColor(Qt::black));
    Canvas.drawText(Rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignVCenter,
                    SGRDFlexPileProperties->Cells(ACol, ARow));
}

void TFlexibleWallsPage::TTmrFlashSheetPileWallTimer() {
    CBSheetPiles->setAutoFillBackground(true);
    CBSheetPiles->setStyleSheet(ListBelowBoxStyle(QStringLiteral("background-color: yellow;")));
    FlashSheetPileWallTimer += TTmrFlashSheetPileWall->interval();
    CBSheetPiles->setVisible(!CBSheetPiles->isVisible());
    // The selector takes its ordinary look again.
    if (FlashSheetPileWallTimer >= kFlashDuration) EndSheetPileFlash(TTmrFlashSheetPileWall, *CBSheetPiles);
}

void TFlexibleWallsPage::BBTNShowCurrentAnchorsClick() {
    if (!FRMListOfAnchors) return;
    FRMListOfAnchors->show();
    FRMListOfAnchors->raise();
}

void TFlexibleWallsPage::BBTNFlexWallSaveClick() { SaveDataForSolvedFlexibleWall(); }
void TFlexibleWallsPage::SaveDataforSolvedFlexibleWall1Click() { SaveDataForSolvedFlexibleWall(); }

// ---------------------------------------------------------------------------
// The design run
// ---------------------------------------------------------------------------

void TFlexibleWallsPage::BBTNWallDesignClick(QObject* Sender) {
    // The anchor list is read for this run only.
    const bool listRequested = AnchorsFromList;
    AnchorsFromList = false;
    TScopedValue listScope(AnchorsFromList, listRequested);
    if (CBSheetPiles->currentIndex() < 0)
        RaiseProgramError("PLEASE SELECT A SHEET PILE TO PRODUCE A WALL DESIGN");
    const bool fromList = AnchorsFromList && FRMListOfAnchors;

    // The page's texts.
    TFlexWallPageTexts t;
    auto text = [](const QLineEdit* e) { return S(e->text()); };
    t.DepthOfWallTop = text(EDTDepthOfWallTop);
    t.RetainedHeight = text(EDTFlexWallRetainedHeightH);
    t.EmbedmentDepth = text(EDTFlexWallEmbedmentDepthD);
    t.UpstreamWaterDepth = text(EDTUpstreamWaterHwu);
    t.DownstreamWaterDepth = text(EDTDownstreamWaterHwd);
    t.SurchargeCount = text(EDTNrOfFlexWallqs);
    for (int r = surcharge_grid::FirstLoadRow; r < sGRDFlexWallqs->RowCount(); ++r)
        t.Surcharges.push_back({S(sGRDFlexWallqs->Cells(surcharge_grid::Magnitude, r)),
                                S(sGRDFlexWallqs->Cells(surcharge_grid::Width, r)),
                                S(sGRDFlexWallqs->Cells(surcharge_grid::DistanceToWall, r))});
    t.WallFY = text(EdtWallFY);
    t.StressFS = text(EDTFlexWallStressFS);
    t.ActiveLF = text(EDTFlexWallActiveLF);
    t.WaterLF = text(EDTFlexWallWaterLF);
    t.DistributedLF = text(EDTFlexWallDistributedLF);
    t.LinearLF = text(EDTFlexWallLinearLF);
    t.UseAnchors = CBUseAnchors->isChecked();
    t.UseBraces = CBUseBraces->isChecked();
    t.MaxDeflection = text(EdtMaxFlexWallDeflection);
    t.MaxAnchorForce = text(EDTMaxAnchorForce);
    t.MinAnchorAngle = text(EDTMinAnchorAngle);
    t.HorizontalSpacing = text(EDTHorizontalAnchorSpacing);
    t.AnchorDiameter = text(EDTAnchorDiameter);
    t.AnchorLength = text(EDTAnchorLength);
    t.MaxDeflectionAB = text(EdtMaxFlexWallDeflectionAB);
    t.HorizontalSpacingAB = text(EDTHorizontalAnchorSpacingAB);
    t.FixedAnchorMovement = text(EDTFixedAnchorMovement);
    if (fromList) {
        TStringGrid* a = FRMListOfAnchors->SGRDAnchors;
        AnchorCount = std::max(0, a->RowCount() - anchor_grid::FirstAnchorRow);
        for (int r = anchor_grid::FirstAnchorRow; r < a->RowCount(); ++r) {
            std::array<std::string, anchor_grid::ColumnCount> cells;
            for (int c = 0; c < anchor_grid::ColumnCount; ++c) cells[static_cast<std::size_t>(c)] = S(a->Cells(c, r));
            t.AnchorRows.push_back(cells);
        }
    }

    // Read them; what the reading writes back goes into the controls, its
    // notices are shown in order, and an error stops the run.
    TFlexWallDesignInput base = FlexWallInputFromGlobals();
    base.FSMode = false;
    const TFlexWallPageReading reading = ReadFlexWallPage(t, base, fromList, UnitSystem);
    for (const TFlexWallTextWrite& w : reading.Writes) {
        if (!w.Field) {
            if (fromList) FRMListOfAnchors->SGRDAnchors->SetCells(w.Col, w.Row, Q(w.Text));
        } else {
            // The text written back stands for what the user typed.
            QLineEdit* e = this->*kFlexWallFieldEdits[*w.Field];
            const bool typed = e->isModified();
            SetFlexWallEdit(e, Q(w.Text));
            e->setModified(typed);
        }
    }
    // Every finding of the reading in order, also when a later input ends the run.
    for (const TFlexWallFinding& f : reading.Findings) {
        if (f.Information)
            platform::ShowInformationMessage(Q(f.Text));
        else
            platform::ShowErrorMessage(Q(f.Text));
    }
    // A refused run names every input it refuses and stores nothing.
    const std::string refused = FlexWallReadingRefusal(reading);
    if (!refused.empty()) RaiseProgramError(refused);
    TFlexWallDesignInput input = reading.Input;
    // The inputs are stored before the section choice and the run, so that a
    // refusal further on leaves them as the user typed them.
    CommitFlexWallInputs(input);
    platform::TypingStored(*TSFlexibleWalls);

    // The factors of an ordinary design; the section from the selector.
    EDTFlexWallPassiveFS->clear();
    EDTFlexWallPassiveFS->hide();
    LBLWallStability->hide();
    WallStressFS = input.StressFS;
    CBSheetPilesSelect(Sender);
    input.Section = SheetPiles[static_cast<std::size_t>(SelectedSheetPile)];
    input.UserDefinedSection = SelectedSheetPile == UserDefinedSheetPileIndex(SheetPiles);
    EDTFlexWallAnchorFS->setText(Fixed(1.0, 10, 1));

    auto result = std::make_shared<TFlexWallDesignResult>();
    {
        TWaitCursor wait;
        *result = RunFlexWallDesign(input);
    }
    // The run's information on unconservative factors was shown with the reading.
    CommitFlexWallDesign(input, *result);
    platform::ShowNotices(*TXTFlexWallNotices, result->EstimateNotices);

    if (result->Accepted) {
        fFlexWallInput = std::make_shared<TFlexWallDesignInput>(input);
        fFlexWallDesign = result;
        fFlexWallShown = std::make_shared<TFlexWallSolvedWall>(result->Wall);
        PNLEvaluateFS->show();
    } else {
        fFlexWallInput.reset();
        fFlexWallDesign.reset();
        PNLEvaluateFS->hide();
    }
    // A wall over its allowed moment is said in words, not only by the colour
    // of the section grid.
    const std::string overstressed = FlexWallMomentFinding(*result, UnitSystem);
    switch (result->Outcome) {
        case TFlexWallOutcome::MeetsWithoutAnchors:
            SaveFlexWallResultFile();
            platform::ShowErrorMessage(Q(result->Notice));
            PlotFlexWall();
            if (!overstressed.empty()) platform::ShowErrorMessage(Q(overstressed));
            break;
        case TFlexWallOutcome::Designed:
            if (result->Mode == TFlexWallDesignMode::Search || result->Mode == TFlexWallDesignMode::List)
                FillFlexWallAnchorList(result->Mode == TFlexWallDesignMode::List);
            PlotFlexWall();
            SaveFlexWallResultFile();
            if (!overstressed.empty()) platform::ShowErrorMessage(Q(overstressed));
            break;
        case TFlexWallOutcome::NotConverged: {
            const auto answer = platform::MessageDlg(
                QStringLiteral("SOLUTION FAILED TO CONVERGE - RETAINED HEIGHT IS TOO LARGE FOR THE SELECTED EMBEDMENT  "
                               "-  CLICK OK TO CALCULATE MAX RETAINED HEIGHT"),
                platform::TMsgDlgType::Error, platform::mbOKCancel);
            if (answer == platform::TModalResult::OK) {
                TFlexWallMaxHeightResult h;
                {
                    TWaitCursor wait;
                    h = FindMaxRetainedHeight(input);
                }
                platform::ShowInformationMessage(Q(h.Message));
            }
            break;
        }
        case TFlexWallOutcome::NoSolution:
            platform::ShowErrorMessage(Q(result->Notice));
            break;
        default:
            // The list's anchors gave no converged wall: the chart keeps the last design.
            break;
    }
}

void TFlexibleWallsPage::FillFlexWallAnchorList(bool ListMode) {
    if (!FRMListOfAnchors) FRMListOfAnchors = new TFRMListOfAnchors(*this, Services_);
    TFRMListOfAnchors& w = *FRMListOfAnchors;
    w.show();
    w.raise();
    w.BBTNClose->hide();
    w.BBTNREEvaluate->hide();
    if (ListMode) {
        w.RGFixation->hide();
    } else {
        w.BBTNInsertAnchor->hide();
        w.BBTNDeleteAnchor->hide();
    }
    const std::vector<std::vector<std::string>> rows = FlexWallAnchorListRows(Anchors, UnitSystem);
    TStringGrid* g = w.SGRDAnchors;
    for (int r = anchor_grid::FirstAnchorRow; r < g->RowCount(); ++r) g->ClearRow(r);
    w.SetAnchorRowCount(AnchorCount);
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (std::size_t c = 0; c < rows[k].size(); ++c)
            g->SetCells(static_cast<int>(c), static_cast<int>(k) + anchor_grid::FirstAnchorRow, Q(rows[k][c]));
    w.LayOutRows();
    w.ShowButtons();
}

// ---------------------------------------------------------------------------
// The factor of safety
// ---------------------------------------------------------------------------

void TFlexibleWallsPage::BBTNWallFSClick(QObject*) {
    if (!fFlexWallDesign || !fFlexWallInput)
        RaiseProgramError("PLEASE DESIGN THE WALL BEFORE EVALUATING ITS FACTOR OF SAFETY");
    const TFailureDeflectionReading failure =
        ReadFailureDeflection(S(EDTFailureDeflection->text()), FlexWallLength, UnitSystem);
    if (!failure.Notice.empty()) platform::ShowErrorMessage(Q(failure.Notice));
    if (!failure.Write.empty()) SetFlexWallEdit(EDTFailureDeflection, Q(failure.Write));

    // The search's mode ends however the search ends.
    FlexWallFSMode = false;
    TScopedValue mode(FlexWallFSMode, true);
    TFlexWallDesignInput input = *fFlexWallInput;
    input.Profile = CurrentSoilProfile();
    input.FailureDeflection = failure.Value;
    TFlexWallFSResult result;
    {
        TWaitCursor wait;
        result = RunFlexWallFactorOfSafety(input, *fFlexWallDesign);
    }
    fFlexWallFSText = Q(result.FactorText);
    SaveFlexWallResultFile();  // the factor line of the result file
    CommitFlexWallFactorOfSafety(result);
    fFlexWallShown = std::make_shared<TFlexWallSolvedWall>(result.Wall);
    EDTFlexWallPassiveFS->setText(fFlexWallFSText);
    EDTFlexWallPassiveFS->show();
    LBLWallStability->show();
    EDTFlexWallAnchorFS->setText(Fixed(FlexWallFS.AnchorFS, 10, 1));
    PNLEvaluateFS->hide();
    PlotFlexWall();
    if (!result.Notice.empty()) platform::ShowInformationMessage(Q(result.Notice));
}

// ---------------------------------------------------------------------------
// The chart
// ---------------------------------------------------------------------------

void TFlexibleWallsPage::PlotFlexWall() {
    TLineChart* c = TCWallBending;
    c->RemoveAllSeries();
    FlexWallOutput = FlexWallLinesArrayX = FlexWallLinesArrayY = nullptr;
    FlexWallTransverseLinesArrayX = FlexWallTransverseLinesArrayY = nullptr;
    Panel44->hide();
    c->LeftAxis().SetInverted(true);
    c->SetBackgroundColor(kWhite);
    c->SetLegendVisible(false);
    const double scale = Services_.fResize();
    c->SetTitleFont(FontSize(scale, kTitleFont), true);
    const bool drawn = FlexWallFSMode || FlexWallFSDone;
    // No design: no title, and no axis speaks of the units of a design before.
    if (!fFlexWallShown) {
        c->SetTitle(QString());
        c->BottomAxis().SetTitle(QString());
        c->LeftAxis().SetTitle(QString());
        return;
    }
    if (!FlexWallSolved && !drawn) {
        c->SetTitle(QStringLiteral("SOLUTION DID NOT CONVERGE FOR SELECTED LOAD"));
        c->BottomAxis().SetTitle(QString());
        c->LeftAxis().SetTitle(QString());
        return;
    }
    TFlexWallPlotQuantity quantity = TFlexWallPlotQuantity::SoilPressure;
    if (RBShowFlexWallDeflection->isChecked())
        quantity = TFlexWallPlotQuantity::Deflection;
    else if (RBShowFlexWallShearForce->isChecked())
        quantity = TFlexWallPlotQuantity::ShearForce;
    else if (RBShowFlexWallBendingMoment->isChecked())
        quantity = TFlexWallPlotQuantity::BendingMoment;
    const TFlexWallPlot plot = FlexWallPlotData(*fFlexWallShown, quantity, FlexWallFSDone ? S(fFlexWallFSText) : "",
                                                true, UnitSystem);
    c->SetTitle(Q(plot.Title));
    c->BottomAxis().SetTitle(Q(plot.BottomTitle));
    c->LeftAxis().SetTitle(Q(plot.LeftTitle));
    for (TChartAxis* axis : {&c->BottomAxis(), &c->LeftAxis()}) {
        axis->SetTitleFont(FontSize(scale, kAxisFont), true);
        axis->SetLabelsFontSize(FontSize(scale, kAxisFont));
    }
    auto series = [c](std::uint32_t colour) {
        TLineSeries* s = c->AddSeries();
        s->SetColor(colour);
        return s;
    };
    FlexWallLinesArrayX = series(kBlack);
    FlexWallLinesArrayY = series(kBlack);
    FlexWallOutput = series(kBlack);
    FlexWallTransverseLinesArrayX = series(kBlack);
    FlexWallTransverseLinesArrayY = series(kBlack);
    FlexWallOutput->SetPenWidth(2);
    c->SetHint(Q(plot.Hint));
    c->SetShowHint(ShowHintsFlexibleWalls);
    c->LeftAxis().SetMinMax(0.0, plot.LeftMaximum);
    c->BottomAxis().SetAutomatic(true);
    c->BottomAxis().SetInverted(plot.BottomInverted);
    if (!plot.HasCurve) return;
    for (std::size_t i = 1; i < plot.Values.size(); ++i) FlexWallOutput->AddXY(plot.Values[i], plot.Depths[i]);
    if (plot.BottomMinimumAtZero) c->BottomAxis().SetMinimum(0.0);
    WallPlotValues = plot.Values;
    WallPlotDepths = plot.Depths;
    PlottedQuantityCaption = plot.Caption;
    PlottedQuantityUnits = plot.Units;
}

void TFlexibleWallsPage::TCWallBendingMouseMove(int X, int Y) {
    if (!FlexWallSolved || !FlexWallLinesArrayX || !FlexWallLinesArrayY) return;
    if (TraceLastY == 0) TraceLastY = Y;
    if (std::abs(Y - TraceLastY) < kReadoutRowStep) return;
    TraceLastY = Y;
    TLineChart* c = TCWallBending;
    auto clear = [&] {
        FlexWallLinesArrayX->Clear();
        FlexWallLinesArrayY->Clear();
        Panel44->hide();
        c->SetShowHint(ShowHintsFlexibleWalls);
        c->SetMousePointerHidden(false);
    };
    const double xv = c->BottomAxisValue(X);
    const double d = c->LeftAxisValue(Y);
    const double bMin = c->BottomAxis().Minimum(), bMax = c->BottomAxis().Maximum();
    const double lMin = c->LeftAxis().Minimum(), lMax = c->LeftAxis().Maximum();
    if (xv < bMin || xv > bMax || d < lMin || d > lMax || WallPlotDepths.size() < 2) {
        clear();
        return;
    }
    const int nodes = static_cast<int>(WallPlotDepths.size()) - 1;
    // The depths and values of the nodes, from node 1.
    const DArray depths(WallPlotDepths.begin() + 1, WallPlotDepths.end());
    const DArray values(WallPlotValues.begin() + 1, WallPlotValues.end());
    const double v = InterpolateAscending(depths, values, nodes, d);
    if (std::fabs(v - xv) > kReadoutReach * (bMax - bMin)) {
        clear();
        return;
    }
    c->SetShowHint(false);
    c->SetMousePointerHidden(true);
    Label82->setText(Q(PlottedQuantityCaption) + Fixed(v, 10, 2) + QStringLiteral(" ") + Q(PlottedQuantityUnits));
    Label83->setText(QStringLiteral("Depth = ") + Fixed(d, 10, 2) + QStringLiteral(" ") + Q(LengthUnitLabel()));
    Panel44->adjustSize();
    const int pw = Panel44->width(), ph = Panel44->height();
    int left = 0, top = 0;
    if (X + pw > c->width()) {
        left = X - pw - kReadoutOffset;
        top = Y + ph < c->height() ? Y + kReadoutOffset : Y - ph + kReadoutOffset;
    } else {
        left = X + kReadoutOffset;
        top = Y + ph < static_cast<int>(kReadoutLowest * c->height()) ? Y + kReadoutOffset : Y - ph + kReadoutOffset;
    }
    Panel44->move(left, top);
    Panel44->show();
    Panel44->raise();
    FlexWallLinesArrayX->Clear();
    FlexWallLinesArrayX->AddXY(v, lMin);
    FlexWallLinesArrayX->AddXY(v, lMax);
    const double s = kReadoutMark * (bMax - bMin);
    const double a = std::min(s, kReadoutMarkRoom * (xv - bMin));
    const double b = std::min(s, kReadoutMarkRoom * (bMax - xv));
    FlexWallLinesArrayY->Clear();
    FlexWallLinesArrayY->AddXY(v - a, d);
    FlexWallLinesArrayY->AddXY(v + b, d);
}

void TFlexibleWallsPage::TCWallBendingMouseLeave() {
    TCWallBending->SetMousePointerHidden(false);
    if (!FlexWallSolved) return;
    if (FlexWallLinesArrayX) FlexWallLinesArrayX->Clear();
    if (FlexWallLinesArrayY) FlexWallLinesArrayY->Clear();
    Panel44->hide();
    TCWallBending->SetShowHint(ShowHintsFlexibleWalls);
}

// ---------------------------------------------------------------------------
// The result file
// ---------------------------------------------------------------------------

void TFlexibleWallsPage::SaveFlexWallResultFile() {
    if (FlexWallFSMode) {
        SetFlexWallFileFactorOfSafety();
        return;
    }
    if (!fFlexWallDesign) return;
    TempFileFWPath = ProgramFilePath("TempFile_FW");
    WriteResultFile(TempFileFWPath, FlexWallResultFileText(*fFlexWallDesign, UnitSystem));
}

void TFlexibleWallsPage::SetFlexWallFileFactorOfSafety() {
    if (TempFileFWPath.empty()) return;
    ::SetFlexWallFileFactorOfSafety(TempFileFWPath, S(fFlexWallFSText));
}
