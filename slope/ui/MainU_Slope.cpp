// The Slope Stability page of the main window: its controls, the page entry,
// the inputs and options of the page, and the critical-circle search
// "Evaluate Factor of Safety" with its results grid.
#include "slope/ui/SlopePageControls.h"

#include "app/PageServices.h"

#include "app/AnsiText.h"
#include "app/MaterialsListU.h"
#include "app/ProjectDocument.h"
#include "app/UiText.h"
#include "app/controls/LayerStrip.h"
#include "app/controls/ListBelowBox.h"
#include "model/EstimateNotices.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/FieldReading.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ScopedValue.h"
#include "model/SlopeGeometry.h"
#include "model/SoilProfile.h"
#include "model/StrengthRefresh.h"
#include "platform/ControlHelpers.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/Help.h"
#include "platform/MathImage.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "slope/CriticalCircleSearch.h"
#include "slope/SlopeEditing.h"
#include "slope/SlopeInputs.h"
#include "slope/ui/SlopeFieldEdits.h"
#include "slope/ui/SlopeLimitEdit.h"
#include "slope/ui/SlopeOptionDefaults.h"
#include "slope/ui/SlopeSearchInput.h"
#include "slope/SlopeView.h"
#include "slope/ui/FailureSurfaceGrid.h"
#include "slope/ui/SlopeActions.h"
#include "slope/ui/SlopeStabilityProgressU.h"
#include "slope/ui/SlopeEditModel.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <map>
#include <utility>

namespace {

using ui_text::Fixed;
using ui_text::Q;

// Help contexts of the page and its sub-pages.
constexpr int kSlopeHelpContext = 170;

// The drawing window at the first entry: the profile's depth and a margin.
constexpr double kProfileDepthShare = 1.1;
constexpr double kWindowMarginShare = 0.05;


// The page's tables: editable, a range of cells can be selected, at least 90
// pixels high.
TStringGrid* NewSlopeGrid(QWidget* parent, const char* name, int cols, int rows, int fixedRows, int fixedCols) {
    auto* g = platform::NewGrid(parent, name, cols, rows, fixedRows, fixedCols,
                                platform::kGridLines | TStringGrid::goRangeSelect | TStringGrid::goEditing, false);
    g->setMinimumHeight(90);
    return g;
}

// The page's number edits: empty, at most `width` pixels wide.
QLineEdit* NewSlopeEdit(QWidget* parent, const char* name, const char* hint, int width = 64) {
    return platform::NewEdit(parent, name, QString(), hint, SetControlHint, platform::TEditLook{width});
}

QCheckBox* NewSlopeCheck(QWidget* parent, const char* name, const char* caption, bool checked, const char* hint) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(checked);
    c->setMouseTracking(true);
    if (hint) SetControlHint(c, QString::fromLatin1(hint));
    return c;
}

QPushButton* NewSlopeButton(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMouseTracking(true);
    if (hint) SetControlHint(b, QString::fromLatin1(hint));
    return b;
}

QToolButton* NewToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const char* text,
                           const char* hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    if (text) {
        b->setText(QString::fromLatin1(text));
    } else {
        b->setIcon(parent->style()->standardIcon(icon));
    }
    b->setAutoRaise(false);
    b->setMouseTracking(true);
    if (hint) SetControlHint(b, QString::fromLatin1(hint));
    return b;
}

// A help button of a sub-page.
QToolButton* NewHelpButton(QWidget* parent, const char* name) {
    auto* b = NewToolButton(parent, name, QStyle::SP_MessageBoxQuestion, nullptr, nullptr);
    b->setToolTip(QStringLiteral("HELP"));
    return b;
}

// A cell of the fill or load table: white, its text centred in the colour.
void DrawCentredCell(QPainter& canvas, const QRect& rect, const QString& text, std::uint32_t colour) {
    canvas.fillRect(rect, Qt::white);
    canvas.setPen(QColor(int((colour >> 16) & 0xFF), int((colour >> 8) & 0xFF), int(colour & 0xFF)));
    canvas.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// An edit the user has typed into since its value was last stored. Code
// that sets an edit's text (a document read, a unit switch, the starting
// values) leaves the mark clear, so the stored value stays as it is and is
// never re-read from its two-decimal text.
constexpr const char* kTypedProperty = "stratavonTyped";
bool Typed(const QLineEdit& e) { return e.property(kTypedProperty).toBool(); }
void SetTyped(QLineEdit& e, bool typed) { e.setProperty(kTypedProperty, typed); }

using SF = TSeismicField;

// The seismic values in use.
TSeismicInputs StoredSeismicInputs() {
    return {PGAh, PGAv, QuasiStaticRatio, ResidualFrictionRatio, ResidualCohesionRatio};
}

// The texts of the seismic fields a reading takes: of each of TypedFields,
// its text when its edit has been typed into since its value was stored (else
// none, so the stored value stays); of Left, the field whose edit was just
// left, its text as it stands.
TFieldTexts<TSeismicField> SeismicTexts(const TSlopePageControls& w, std::initializer_list<TSeismicField> TypedFields,
                                        std::optional<TSeismicField> Left = {}) {
    TFieldTexts<TSeismicField> texts;
    for (const TSeismicField f : TypedFields) {
        const QLineEdit& e = *(w.*kSeismicFieldEdits[f]);
        if (Typed(e)) texts[f] = e.text().toStdString();
    }
    if (Left) texts[*Left] = (w.*kSeismicFieldEdits[*Left])->text().toStdString();
    return texts;
}

// The fields read: their edits hold the values stored.
void ClearSeismicTyped(const TSlopePageControls& w, std::initializer_list<TSeismicField> Fields) {
    for (const TSeismicField f : Fields) SetTyped(*(w.*kSeismicFieldEdits[f]), false);
}

// The five seismic inputs checked in the page's order and, when all pass,
// stored with the quasi-static coefficients.
void StoreSeismicInputs(const TSlopePageControls& w) {
    const std::initializer_list<TSeismicField> all = {SF::HorizontalPGA, SF::VerticalPGA, SF::QuasiStaticShare,
                                                      SF::ResidualFriction, SF::ResidualCohesion};
    const TSeismicInputs in = ValidateSeismicInputs(SeismicTexts(w, all), StoredSeismicInputs());
    CheckResidualRatios(in);
    ClearSeismicTyped(w, all);
    PGAh = in.PGAh;
    PGAv = in.PGAv;
    QuasiStaticRatio = in.QuasiStaticRatio;
    SeismicKh = in.Kh();
    SeismicKv = in.Kv();
    ResidualFrictionRatio = in.ResidualFrictionRatio;
    ResidualCohesionRatio = in.ResidualCohesionRatio;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction of the page
// ---------------------------------------------------------------------------

void TSlopePage::BuildSlopePage() {
    auto* page = new QHBoxLayout(TSSlopeStability);
    page->setContentsMargins(4, 6, 4, 4);
    page->setSpacing(6);

    // --- the inputs, in a column that scrolls when the window is small ------------------
    auto* scroll = new QScrollArea(TSSlopeStability);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inputs = new QWidget(scroll);
    inputs->setObjectName(QStringLiteral("PNLSlopeInputs"));
    auto* column = new QVBoxLayout(inputs);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(4);

    // Cut or fill, and the side of a fill.
    auto* cutRow = new QHBoxLayout;
    RGCutOrFill = new platform::TRadioGroup(QStringLiteral("CUT or FILL"), inputs);
    RGCutOrFill->setObjectName(QStringLiteral("RGCutOrFill"));
    RGCutOrFill->SetItems({QStringLiteral("Cut"), QStringLiteral("Fill")});
    RGCutOrFill->SetColumns(2);
    RGCutOrFill->SetItemIndex(0);
    SetControlHint(RGCutOrFill, QStringLiteral("SELECT IF THE SLOPE IS STRICTLY A CUT OR IF IT INCLUDES FILLS AS WELL"));
    cutRow->addWidget(RGCutOrFill, 1);
    SBCutOrFill = NewHelpButton(inputs, "SBCutOrFill");
    cutRow->addWidget(SBCutOrFill, 0, Qt::AlignVCenter);
    column->addLayout(cutRow);
    RGLeftOrRight = new platform::TRadioGroup(QStringLiteral("LEFT OR RIGHT SLOPE"), inputs);
    RGLeftOrRight->setObjectName(QStringLiteral("RGLeftOrRight"));
    RGLeftOrRight->SetItems({QStringLiteral("Left Slope"), QStringLiteral("Right Slope")});
    RGLeftOrRight->SetColumns(2);
    RGLeftOrRight->SetItemIndex(0);
    SetControlHint(RGLeftOrRight,
                   QStringLiteral("SELECT IF SLOPE FAILURE TO BE EXAMINED IS ON THE LEFT OR THE RIGHT SIDE OF THE FILL"));
    RGLeftOrRight->hide();
    column->addWidget(RGLeftOrRight);

    QGridLayout* g = nullptr;
    PNLDefineFill = platform::NewGroup(inputs, "Define the Fill", g);
    PNLDefineFill->setObjectName(QStringLiteral("PNLDefineFill"));
    BBTNDefineOriginalGround = NewSlopeButton(PNLDefineFill, "BBTNDefineOriginalGround", "Define Original Ground");
    BBTNAddFillBoundary = NewSlopeButton(PNLDefineFill, "BBTNAddFillBoundary", "Add Fill Boundary");
    g->addWidget(BBTNDefineOriginalGround, 0, 0);
    g->addWidget(BBTNAddFillBoundary, 0, 1);
    PNLDefineFill->hide();
    column->addWidget(PNLDefineFill);
    PNLCurrentSlope = new QWidget(inputs);
    PNLCurrentSlope->setObjectName(QStringLiteral("PNLCurrentSlope"));
    {
        auto* l = new QHBoxLayout(PNLCurrentSlope);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(platform::NewLabel(PNLCurrentSlope, nullptr, QStringLiteral("Current Slope")));
        CBCurrentSlope = new QComboBox(PNLCurrentSlope);
        CBCurrentSlope->setObjectName(QStringLiteral("CBCurrentSlope"));
        l->addWidget(CBCurrentSlope, 1);
    }
    PNLCurrentSlope->hide();
    column->addWidget(PNLCurrentSlope);

    // The search.
    auto* search = platform::NewGroup(inputs, "FACTOR OF SAFETY", g);
    g->addWidget(platform::NewLabel(search, nullptr, QStringLiteral("Method")), 0, 0);
    CBSlopeStabilityMethod = new QComboBox(search);
    CBSlopeStabilityMethod->setObjectName(QStringLiteral("CBSlopeStabilityMethod"));
    CBSlopeStabilityMethod->addItem(QStringLiteral("Modified Bishop"));
    CBSlopeStabilityMethod->setCurrentIndex(0);
    // The list drops below the box in a frame of its own, so that it is seen
    // to open: laid over the box, as the style would lay it, its one item
    // covers the box exactly and the list looks as if it never opened while
    // it holds the mouse.
    DropListBelowBox(*CBSlopeStabilityMethod);
    g->addWidget(CBSlopeStabilityMethod, 0, 1, 1, 2);
    CBRefinedSearch = NewSlopeCheck(search, "CBRefinedSearch", "Refined Search (takes longer)", false,
                                    "RECOMMENDED IF YOU HAVE ALTERNATING LAYERS WITH SIGNIFICANTLY DIFFERENT STRENGTH "
                                    "PROPERTIES");
    g->addWidget(CBRefinedSearch, 1, 0, 1, 3);
    g->addWidget(platform::NewLabel(search, nullptr, QStringLiteral("Minimum Failure Depth")), 2, 0);
    EDTMinSlopeDepth = NewSlopeEdit(search, "EDTMinSlopeDepth",
                                    "SHOW SLOPE FAILURES THAT HAVE AT LEAST THIS DEPTH UNDER THE GROUND SURFACE");
    g->addWidget(EDTMinSlopeDepth, 2, 1);
    LBL100 = platform::NewLabel(search, "LBL100");
    g->addWidget(LBL100, 2, 2);
    BBTNSlopeFactorOfSafety = NewSlopeButton(search, "BBTNSlopeFactorOfSafety", "Evaluate Factor of Safety",
                                             "EVALUATE THE FACTOR OF SAFETY OF THE SLOPE");
    {
        QFont f = BBTNSlopeFactorOfSafety->font();
        f.setBold(true);
        BBTNSlopeFactorOfSafety->setFont(f);
        BBTNSlopeFactorOfSafety->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
        BBTNSlopeFactorOfSafety->setMinimumHeight(30);
    }
    g->addWidget(BBTNSlopeFactorOfSafety, 3, 0, 1, 3);
    {
        auto* steps = new QHBoxLayout;
        SBFSDown = NewToolButton(search, "SBFSDown", QStyle::SP_ArrowDown, nullptr,
                                 "SHOW THE NEXT LOWER FACTOR OF SAFETY");
        BitBtn4 = NewSlopeButton(search, "BitBtn4", "LOW FS", "SHOW THE LOWEST FACTOR OF SAFETY");
        SBFSup = NewToolButton(search, "SBFSup", QStyle::SP_ArrowUp, nullptr, "SHOW THE NEXT HIGHER FACTOR OF SAFETY");
        steps->addWidget(SBFSDown);
        steps->addWidget(BitBtn4, 1);
        steps->addWidget(SBFSup);
        g->addLayout(steps, 4, 0, 1, 3);
    }
    column->addWidget(search);

    // The drawing's options.
    auto* drawing = platform::NewGroup(inputs, "DRAWING", g);
    CBSlopeShowGrid = NewSlopeCheck(drawing, "CBSlopeShowGrid", "ShowGrid", true, "TOGGLE THE GRID POINTS ON OR OFF");
    g->addWidget(CBSlopeShowGrid, 0, 0, 1, 3);
    g->addWidget(platform::NewLabel(drawing, nullptr, QStringLiteral("Grid Spacing")), 1, 0);
    EDTSlopeGridSpacing =
        NewSlopeEdit(drawing, "EDTSlopeGridSpacing", "ADJUST GRID SPACING TO THE VALUE PROVIDED HERE");
    g->addWidget(EDTSlopeGridSpacing, 1, 1);
    LBLSlopeGridSpacingUnits = platform::NewLabel(drawing, "LBLSlopeGridSpacingUnits");
    g->addWidget(LBLSlopeGridSpacingUnits, 1, 2);
    CBClosestGridPoint = NewSlopeCheck(drawing, "CBClosestGridPoint", "Snap to Closest Grid Point", true,
                                       "CLICKED POINTS ARE ATTACHED TO THE CLOSEST GRID POINT WHEN THIS OPTION IS "
                                       "SELECTED");
    g->addWidget(CBClosestGridPoint, 2, 0, 1, 3);
    auto fontPair = [&](QToolButton*& down, const char* downName, const char* downHint, QToolButton*& up,
                        const char* upName, const char* upHint) {
        auto* l = new QHBoxLayout;
        l->setSpacing(2);
        down = NewToolButton(drawing, downName, QStyle::SP_ArrowDown, "A-", downHint);
        up = NewToolButton(drawing, upName, QStyle::SP_ArrowUp, "A+", upHint);
        l->addWidget(down);
        l->addWidget(up);
        return l;
    };
    CBShowLayerLabels = NewSlopeCheck(drawing, "CBShowLayerLabels", "Show Layer Labels", true,
                                      "SHOW OR HIDE THE NAMES OF THE LAYERS ON THE GRAPH");
    g->addWidget(CBShowLayerLabels, 3, 0, 1, 2);
    g->addLayout(fontPair(SBDecreaseLayerFont, "SBDecreaseLayerFont", "Decrease the Size of the Font of the Layer Labels",
                          SBIncreaseLayerFont, "SBIncreaseLayerFont", "Increase the Size of the Font of the Layer Labels"),
                 3, 2);
    CBShowGradeLabels = NewSlopeCheck(drawing, "CBShowGradeLabels", "Show Grade Labels", true,
                                      "SHOW OR HIDE THE VALUES OF THE SLOPE GRADES ON THE GRAPH");
    g->addWidget(CBShowGradeLabels, 4, 0, 1, 2);
    g->addLayout(fontPair(SBDecreaseGradeFont, "SBDecreaseGradeFont", "Decrease the Size of the Font of the Grade Labels",
                          SBIncreaseGradeFont, "SBIncreaseGradeFont", "Increase the Size of the Font of the Grade Labels"),
                 4, 2);
    CBAllowFontResizing = NewSlopeCheck(drawing, "CBAllowFontResizing", "Allow font resizing with zoom", true,
                                        "ALLOW THE FONT SIZE OF THE LAYER TITLES AND SLOPE GRADES TO CHANGE WITH ZOOMING");
    g->addWidget(CBAllowFontResizing, 5, 0, 1, 3);
    CBMaintainAspectRatio = NewSlopeCheck(drawing, "CBMaintainAspectRatio", "Maintain Aspect Ratio", true,
                                          "ADJUST THE X AND Y RANGE TO MAINTAIN THE SAME SCALE OF THE DRAWING IN X AND Y");
    g->addWidget(CBMaintainAspectRatio, 6, 0, 1, 3);
    column->addWidget(drawing);

    // The view limits.
    auto* limits = platform::NewGroup(inputs, "RANGE OF THE DRAWING", g);
    auto limit = [&](int row, const char* caption, QLineEdit*& edit, const char* name, const char* hint, QLabel*& unit,
                     const char* unitName) {
        g->addWidget(platform::NewLabel(limits, nullptr, QString::fromLatin1(caption)), row, 0);
        edit = NewSlopeEdit(limits, name, hint, 80);
        g->addWidget(edit, row, 1);
        unit = platform::NewLabel(limits, unitName);
        g->addWidget(unit, row, 2);
    };
    limit(0, "x Min", EDTSlopeXMin, "EDTSlopeXMin", "ADJUST THE LEFT X RANGE", LBL105, "LBL105");
    limit(1, "x Max", EDTSlopeXMax, "EDTSlopeXMax", "ADJUST THE RIGHT X RANGE", LBL106, "LBL106");
    limit(2, "y Min", EDTSlopeYMin, "EDTSlopeYMin", "ADJUST THE BOTTOM Y RANGE", LBL107, "LBL107");
    limit(3, "y Max", EDTSlopeYMax, "EDTSlopeYMax", "ADJUST THE TOP Y RANGE", LBL108, "LBL108");
    BBTNApplyLimitsInDrawing = NewSlopeButton(limits, "BBTNApplyLimitsInDrawing", "Apply the above Limits",
                                              "PRESS THIS BUTTON TO ENFORCE THE RANGE LIMITS ABOVE");
    g->addWidget(BBTNApplyLimitsInDrawing, 4, 0, 1, 3);
    column->addWidget(limits);

    BBTNClearSlopeGraph = NewSlopeButton(inputs, "BBTNClearSlopeGraph", "CLEAR SLOPE DATA",
                                         "DELETE THE SLOPE, ITS PHREATIC SURFACE, LOADS AND FILLS");
    column->addWidget(BBTNClearSlopeGraph);
    column->addStretch(1);
    scroll->setWidget(inputs);
    // The column is as wide as its inputs, whose fonts follow the window's size.
    auto fitColumn = [scroll, inputs] {
        scroll->setFixedWidth(inputs->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + 6);
    };
    fitColumn();
    inputs->installEventFilter(new platform::TEventFilter(scroll, [fitColumn](QObject*, QEvent* e) {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::FontChange) fitColumn();
    }));
    page->addWidget(scroll);

    // --- the drawing with its read-outs, and the sub-pages ----------------------------
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);
    BBTNSlopeStabilityHelp = NewSlopeButton(TSSlopeStability, "BBTNSlopeStabilityHelp", "HELP");
    bar->addWidget(BBTNSlopeStabilityHelp);
    lblSlopeActions = platform::NewLabel(TSSlopeStability, "lblSlopeActions", QStringLiteral("ACTION"));
    {
        QFont f = lblSlopeActions->font();
        f.setBold(true);
        lblSlopeActions->setFont(f);
        lblSlopeActions->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
        lblSlopeActions->setMinimumWidth(lblSlopeActions->fontMetrics().horizontalAdvance(
                                             QStringLiteral("PARSING FAILURE SURFACES")) +
                                         8);
    }
    bar->addWidget(lblSlopeActions);
    auto readOut = [&](const char* caption, QLabel*& value, const char* name, QLabel*& unit, const char* unitName) {
        bar->addWidget(platform::NewLabel(TSSlopeStability, nullptr, QString::fromLatin1(caption)));
        value = platform::NewLabel(TSSlopeStability, name, QStringLiteral("x"));
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-00000.00")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bar->addWidget(value);
        unit = platform::NewLabel(TSSlopeStability, unitName);
        bar->addWidget(unit);
    };
    bar->addWidget(platform::NewLabel(TSSlopeStability, nullptr, QStringLiteral("Failure Circle (x,y,FS)")));
    LblFailureCircleXYR = platform::NewLabel(TSSlopeStability, "LblFailureCircleXYR", QStringLiteral("x,y,FS"));
    {
        QFont f = LblFailureCircleXYR->font();
        f.setBold(true);
        LblFailureCircleXYR->setFont(f);
    }
    bar->addWidget(LblFailureCircleXYR, 1);
    right->addLayout(bar);
    // The pointer's position and the ground under it.
    bar = new QHBoxLayout;
    bar->setSpacing(6);
    readOut("Mouse Location X", LBLSlopeMouseX, "LBLSlopeMouseX", LBLSlopeMouseXUnits, "LBLSlopeMouseXUnits");
    readOut("Mouse LocationY", LBLSlopeMouseY, "LBLSlopeMouseY", LBLSlopeMouseYUnits, "LBLSlopeMouseYUnits");
    readOut("Surface Y", LBLSlopeSurfaceY, "LBLSlopeSurfaceY", LBLSlopeSurfaceYUnits, "LBLSlopeSurfaceYUnits");
    LBLSlopeMouseY->setText(QStringLiteral("y"));
    LBLSlopeSurfaceY->setText(QStringLiteral("y"));
    bar->addStretch(1);
    right->addLayout(bar);

    MISlopeStability = new TMathImage(TSSlopeStability);
    MISlopeStability->setObjectName(QStringLiteral("MISlopeStability"));
    MISlopeStability->setMinimumSize(320, 220);
    MISlopeStability->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    right->addWidget(MISlopeStability, 3);

    PageControl4 = new QTabWidget(TSSlopeStability);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    PageControl4->setMinimumHeight(190);
    auto subPage = [&](QWidget*& sheet, const char* name, const char* caption) {
        sheet = new QWidget(PageControl4);
        sheet->setObjectName(QString::fromLatin1(name));
        PageControl4->addTab(sheet, QString::fromLatin1(caption));
        auto* l = new QHBoxLayout(sheet);
        l->setContentsMargins(4, 4, 4, 4);
        return l;
    };
    auto buttons = [](QHBoxLayout* l) {
        auto* v = new QVBoxLayout;
        v->setSpacing(4);
        l->addLayout(v);
        return v;
    };

    QHBoxLayout* l = subPage(TSPointCoordinates, "TSPointCoordinates", "Coordinates of Slope Points");
    sGRDSlopeCoordinates = NewSlopeGrid(TSPointCoordinates, "sGRDSlopeCoordinates", 3, 2, 1, 0);
    l->addWidget(sGRDSlopeCoordinates, 1);
    QVBoxLayout* v = buttons(l);
    RGInsertDeleteSlopePoints = new platform::TRadioGroup(QStringLiteral("RIGHT-CLICK ON A ROW"), TSPointCoordinates);
    RGInsertDeleteSlopePoints->setObjectName(QStringLiteral("RGInsertDeleteSlopePoints"));
    RGInsertDeleteSlopePoints->SetItems(
        {QStringLiteral("Insert Before Selected Point"), QStringLiteral("Delete Selected Point")});
    RGInsertDeleteSlopePoints->SetItemIndex(0);
    v->addWidget(RGInsertDeleteSlopePoints);
    BBTNInsertSlopePoint = NewSlopeButton(TSPointCoordinates, "BBTNInsertSlopePoint", "Insert Point");
    v->addWidget(BBTNInsertSlopePoint);
    SBSlopeCoordinatesHelp = NewHelpButton(TSPointCoordinates, "SBSlopeCoordinatesHelp");
    v->addWidget(SBSlopeCoordinatesHelp, 0, Qt::AlignLeft);
    v->addStretch(1);

    l = subPage(TSFillMaterial, "TSFillMaterial", "Fill Materials");
    SGFillMaterials = NewSlopeGrid(TSFillMaterial, "SGFillMaterials", 7, 2, 1, 1);
    SGFillMaterials->SetEditorAlignment(Qt::AlignCenter);
    l->addWidget(SGFillMaterials, 1);
    v = buttons(l);
    SBSlopeFillMaterialsHelp = NewHelpButton(TSFillMaterial, "SBSlopeFillMaterialsHelp");
    v->addWidget(SBSlopeFillMaterialsHelp);
    v->addStretch(1);

    l = subPage(TSPhreaticSurface, "TSPhreaticSurface", "Phreatic Surface");
    SGRSlopePhreaticCoordinates = NewSlopeGrid(TSPhreaticSurface, "SGRSlopePhreaticCoordinates", 2, 3, 2, 0);
    SGRSlopePhreaticCoordinates->setMaximumWidth(260);
    l->addWidget(SGRSlopePhreaticCoordinates, 1);
    v = buttons(l);
    BBTNAddPhreaticSurface = NewSlopeButton(TSPhreaticSurface, "BBTNAddPhreaticSurface", "Define the Phreatic Surface");
    BBTNDeletePhreaticSurface =
        NewSlopeButton(TSPhreaticSurface, "BBTNDeletePhreaticSurface", "Delete Phreatic Surface      ");
    SBSlopePhreaticSurfaceHelp = NewHelpButton(TSPhreaticSurface, "SBSlopePhreaticSurfaceHelp");
    v->addWidget(BBTNAddPhreaticSurface);
    v->addWidget(BBTNDeletePhreaticSurface);
    v->addWidget(SBSlopePhreaticSurfaceHelp, 0, Qt::AlignLeft);
    LBLStandingWater = platform::NewLabel(TSPhreaticSurface, "LBLStandingWater", QString());
    LBLStandingWater->setWordWrap(true);
    LBLStandingWater->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    LBLStandingWater->hide();
    v->addWidget(LBLStandingWater);
    v->addStretch(1);
    l->addStretch(1);

    l = subPage(TSSurfaceLoads, "TSSurfaceLoads", "Surface Loads");
    SGRSurfaceLoads = NewSlopeGrid(TSSurfaceLoads, "SGRSurfaceLoads", 7, 3, 2, 1);
    SGRSurfaceLoads->SetEditorAlignment(Qt::AlignCenter);
    // Tab moves from cell to cell, so a load's numbers are typed in a row.
    SGRSurfaceLoads->SetOption(TStringGrid::goTabs, true);
    l->addWidget(SGRSurfaceLoads, 1);
    v = buttons(l);
    BBTNAddSlopeSurfaceLoad = NewSlopeButton(TSSurfaceLoads, "BBTNAddSlopeSurfaceLoad", "Add Surface Load");
    BBTNDeleteSlopeSurfaceLoad = NewSlopeButton(TSSurfaceLoads, "BBTNDeleteSlopeSurfaceLoad", "Delete Surface Load");
    BBTNDeleteSlopeSurfaceLoad->setEnabled(false);
    SBSlopeSurfaceLoadsHelp = NewHelpButton(TSSurfaceLoads, "SBSlopeSurfaceLoadsHelp");
    v->addWidget(BBTNAddSlopeSurfaceLoad);
    v->addWidget(BBTNDeleteSlopeSurfaceLoad);
    v->addWidget(SBSlopeSurfaceLoadsHelp, 0, Qt::AlignLeft);
    v->addStretch(1);
    // The orientation chooser floats over the load table while a choice is made.
    CBSlopeLoadOrientation = new QComboBox(TSSurfaceLoads);
    CBSlopeLoadOrientation->setObjectName(QStringLiteral("CBSlopeLoadOrientation"));
    CBSlopeLoadOrientation->setPlaceholderText(QStringLiteral("Make Selection"));
    CBSlopeLoadOrientation->addItems({QStringLiteral("Vertical Down"), QStringLiteral("Vertical Up"),
                                      QStringLiteral("Horizontal Right"), QStringLiteral("Horizontal Left"),
                                      QStringLiteral("Normal to Surface"), QStringLiteral("Input Angle")});
    CBSlopeLoadOrientation->setCurrentIndex(-1);
    CBSlopeLoadOrientation->hide();

    l = subPage(TSSlopeSeismicLoads, "TSSlopeSeismicLoads", "Seismic Loads and Effects");
    {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(3);
        CBSlopeSeismicLoads = NewSlopeCheck(TSSlopeSeismicLoads, "CBSlopeSeismicLoads", "Include Seismic Loads", false,
                                            nullptr);
        grid->addWidget(CBSlopeSeismicLoads, 0, 0, 1, 2);
        auto seismic = [&](int row, const char* caption, QLineEdit*& edit, const char* name) {
            grid->addWidget(platform::NewLabel(TSSlopeSeismicLoads, nullptr, QString::fromLatin1(caption)), row, 0);
            edit = NewSlopeEdit(TSSlopeSeismicLoads, name, nullptr);
            grid->addWidget(edit, row, 1);
        };
        seismic(1, "Horizontal Peak Ground Acceleration (in g's)", EDTPGAh, "EDTPGAh");
        seismic(2, "Vertical Peak Ground Acceleration (in g's)", EDTPGAv, "EDTPGAv");
        seismic(3, "Ratio of Quasistatic to PGA Acceleration", EDTQuasiStaticRatio, "EDTQuasiStaticRatio");
        seismic(4, "Residual Strength (Friction Coefficient) Ratio", EDTResidualFrictionRatio,
                "EDTResidualFrictionRatio");
        seismic(5, "Residual Strength (cohesion) Ratio", EDTResidualCohesionRatio, "EDTResidualCohesionRatio");
        EDTResidualFrictionRatio->setText(QStringLiteral("1"));
        EDTResidualCohesionRatio->setText(QStringLiteral("1"));
        l->addLayout(grid);
        v = buttons(l);
        SBSlopeSeismicLoadsHelp = NewHelpButton(TSSlopeSeismicLoads, "SBSlopeSeismicLoadsHelp");
        v->addWidget(SBSlopeSeismicLoadsHelp);
        v->addStretch(1);
        l->addStretch(1);
    }

    l = subPage(TSFailureSurfaces, "TSFailureSurfaces", "Failure Surfaces");
    {
        auto* col = new QVBoxLayout;
        LBLFailureSurfaces = platform::NewLabel(TSFailureSurfaces, "LBLFailureSurfaces", QStringLiteral("FAILURE SURFACES"));
        LBLFailureSurfaces->setAlignment(Qt::AlignCenter);
        QFont f = LBLFailureSurfaces->font();
        f.setBold(true);
        LBLFailureSurfaces->setFont(f);
        col->addWidget(LBLFailureSurfaces);
        SGRDFailureSurfaces = new TFailureSurfaceGrid(TSFailureSurfaces);
        SGRDFailureSurfaces->setObjectName(QStringLiteral("SGRDFailureSurfaces"));
        col->addWidget(SGRDFailureSurfaces->Notice());
        LBLShownFailureSurface = platform::NewLabel(TSFailureSurfaces, "LBLShownFailureSurface");
        LBLShownFailureSurface->setWordWrap(true);
        LBLShownFailureSurface->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
        LBLShownFailureSurface->hide();
        col->addWidget(LBLShownFailureSurface);
        TXTSlopeNotices = platform::NewNoticeBox(TSFailureSurfaces, "TXTSlopeNotices");
        col->addWidget(TXTSlopeNotices);
        col->addWidget(SGRDFailureSurfaces, 1);
        l->addLayout(col, 1);
        v = buttons(l);
        SBSlopeFailureSurfacesHelp = NewHelpButton(TSFailureSurfaces, "SBSlopeFailureSurfacesHelp");
        v->addWidget(SBSlopeFailureSurfacesHelp);
        v->addStretch(1);
    }
    PageControl4->setTabVisible(PageControl4->indexOf(TSFillMaterial), false);
    right->addWidget(PageControl4, 2);
    page->addLayout(right, 1);

    // The method menu item of "Slope Stability Options".
    QMenu* method = Services_.SlopeStabilityOptionsMenu().addMenu(QStringLiteral("Method of Solution"));
    ModifiedBishop1 = method->addAction(QStringLiteral("Modified Bishop"));
    ModifiedBishop1->setObjectName(QStringLiteral("ModifiedBishop1"));
    ModifiedBishop1->setCheckable(true);
    ModifiedBishop1->setChecked(true);

    ConnectSlopePage();
}

void TSlopePage::ConnectSlopePage() {
    using namespace platform;
    QObject* window = &Services_.MainWindow();
    MISlopeStability->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunWatched([&] { MISlopeStabilityMouseDown(b, s, x, y); });
    };
    MISlopeStability->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunWatched([&] { MISlopeStabilityMouseUp(b, s, x, y); });
    };
    MISlopeStability->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        RunWatched([&] { MISlopeStabilityMouseMove(s, x, y); });
    };
    MISlopeStability->OnMouseWheel = [this](int d, Qt::KeyboardModifiers s, int x, int y) {
        MISlopeStabilityMouseWheel(d, s, x, y);
    };
    MISlopeStability->OnMouseLeave = [this] { MISlopeStabilityMouseLeave(); };
    MISlopeStability->OnResize = [this] { MISlopeStabilityResize(); };

    const std::pair<QAbstractButton*, THandler> clicks[] = {
        {BBTNDefineOriginalGround, [this] { BBTNDefineOriginalGroundClick(); }},
        {BBTNAddFillBoundary, [this] { BBTNAddFillBoundaryClick(); }},
        {BBTNAddPhreaticSurface, [this] { BBTNAddPhreaticSurfaceClick(); }},
        {BBTNAddSlopeSurfaceLoad, [this] { BBTNAddSlopeSurfaceLoadClick(); }},
        {BBTNClearSlopeGraph, [this] { BBTNClearSlopeGraphClick(); }},
        {BBTNDeletePhreaticSurface, [this] { BBTNDeletePhreaticSurfaceClick(); }},
        {BBTNSlopeFactorOfSafety, [this] { BBTNSlopeFactorOfSafetyClick(); }},
        {BitBtn4, [this] { BitBtn4Click(); }},
        {BBTNApplyLimitsInDrawing, [this] { BBTNApplyLimitsInDrawingClick(); }},
        {BBTNSlopeStabilityHelp, [this] { BBTNSlopeStabilityHelpClick(); }},
        {CBSlopeShowGrid, [this] { CBSlopeShowGridClick(); }},
        {CBShowLayerLabels, [this] { CBShowLayerLabelsClick(); }},
        {CBShowGradeLabels, [this] { CBShowGradeLabelsClick(); }},
        {CBSlopeSeismicLoads, [this] { CBSlopeSeismicLoadsClick(); }},
        {BBTNInsertSlopePoint, [this] { BBTNInsertSlopePointClick(); }},
        {BBTNDeleteSlopeSurfaceLoad, [this] { BBTNDeleteSlopeSurfaceLoadClick(); }},
        {SBIncreaseLayerFont, [this] { SBIncreaseLayerFontClick(); }},
        {SBDecreaseLayerFont, [this] { SBDecreaseLayerFontClick(); }},
        {SBIncreaseGradeFont, [this] { SBIncreaseGradeFontClick(); }},
        {SBDecreaseGradeFont, [this] { SBDecreaseGradeFontClick(); }},
        {SBFSup, [this] { SBFSupClick(); }},
        {SBFSDown, [this] { SBFSDownClick(); }},
        {SBSlopeCoordinatesHelp, [this] { SBSlopeCoordinatesHelpClick(); }},
        {SBCutOrFill, [this] { SBCutOrFillClick(); }},
        {SBSlopePhreaticSurfaceHelp, [this] { SBSlopePhreaticSurfaceHelpClick(); }},
        {SBSlopeSurfaceLoadsHelp, [this] { SBSlopeSurfaceLoadsHelpClick(); }},
        {SBSlopeSeismicLoadsHelp, [this] { SBSlopeSeismicLoadsHelpClick(); }},
        {SBSlopeFillMaterialsHelp, [this] { SBSlopeFillMaterialsHelpClick(); }},
    };
    // The search changes nothing the user typed (it only puts the lines in
    // X order): it does not count as a change of the project.
    for (const auto& [button, handler] : clicks)
        ConnectClick(*button, window, [this, h = handler, marks = button != BBTNSlopeFactorOfSafety] {
            RunWatched(h, marks);
        });
    ConnectUserRadioClick(*RGCutOrFill, window, [this] { RunWatched([this] { RGCutOrFillClick(); }); });
    ConnectUserRadioClick(*RGLeftOrRight, window, [this] { RunWatched([this] { RGLeftOrRightClick(); }); });
    ConnectUserSelect(*CBSlopeStabilityMethod, window, [this] { RunWatched([this] { CBSlopeStabilityMethodChange(); }); });
    ConnectUserSelect(*CBCurrentSlope, window, [this] { RunWatched([this] { CBCurrentSlopeChange(); }); });
    ConnectUserPageChange(*PageControl4, window, [this] { RunWatched([this] { PageControl4Change(); }); });
    // A seismic value is checked when its edit is left or the search starts,
    // never on a partial text (".", "-", ".2" on the way to "0.25").
    const std::pair<QLineEdit*, THandler> seismicEdits[] = {
        {EDTPGAh, [this] { EDTPGAhChange(); }},
        {EDTPGAv, [this] { EDTPGAvChange(); }},
        {EDTQuasiStaticRatio, [this] { EDTQuasiStaticRatioChange(); }},
        {EDTResidualFrictionRatio, [this] { EDTResidualFrictionRatioChange(); }},
        {EDTResidualCohesionRatio, [this] { EDTResidualCohesionRatioChange(); }},
    };
    for (const auto& [edit, handler] : seismicEdits) {
        QLineEdit* e = edit;
        ConnectUserEdit(*e, window, [e] { SetTyped(*e, true); });
        QObject::connect(e, &QLineEdit::editingFinished, window, Guarded([this, e, h = handler] {
                    if (Typed(*e)) RunWatched(h);
                }));
    }
    // Left, the grid-spacing edit shows the spacing in use.
    QObject::connect(EDTSlopeGridSpacing, &QLineEdit::editingFinished, window, Guarded([this] {
                SlopeGridSpacingStale = true;
                PlotSelectedFailureSurface();
                const QString shown = Fixed(SlopeGridSpacing, 10, 2);
                if (EDTSlopeGridSpacing->text() != shown) {
                    const QSignalBlocker quiet(EDTSlopeGridSpacing);
                    EDTSlopeGridSpacing->setText(shown);
                }
            }));
    ConnectUserEdit(*EDTSlopeGridSpacing, window, [this] { EDTSlopeGridSpacingChange(); });
    // The minimum depth is read when its edit is left (or Enter is pressed)
    // or the search starts, never on a partial text ("1e", "-").
    QObject::connect(EDTMinSlopeDepth, &QLineEdit::editingFinished, window, Guarded([this] {
                if (slope_limits::Changed(*EDTMinSlopeDepth)) EDTMinSlopeDepthChange();
            }));
    QObject::connect(ModifiedBishop1, &QAction::triggered, window, Guarded([this] { ModifiedBishop1Click(); }));

    SGRDFailureSurfaces->OnSelectCell = [this](int c, int r) {
        bool can = true;
        SGRDFailureSurfacesSelectCell(c, r, can);
    };
    SGRDFailureSurfaces->OnMouseMove = [this] { SGRDFailureSurfacesMouseMove(); };
    SGRDFailureSurfaces->OnMouseLeave = [this] { SGRDFailureSurfacesMouseLeave(); };

    TStringGrid* points = sGRDSlopeCoordinates;
    points->OnSelectCell = [this](int c, int r, bool& can) { RunWatched([&] { sGRDSlopeCoordinatesSelectCell(c, r, can); }); };
    points->OnKeyDown = [this, points](int&, Qt::KeyboardModifiers) { NoteSlopeCellTypingStart(*points); };
    points->OnKeyUp = [this, points](int& k, Qt::KeyboardModifiers s) {
        SlopeCellKeyReleased(*points);
        RunTyped([&] { sGRDSlopeCoordinatesKeyUp(k, s); });
    };
    points->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { sGRDSlopeCoordinatesMouseMove(s, x, y); };
    points->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunWatched([&] { sGRDSlopeCoordinatesMouseUp(b, s, x, y); });
    };
    TStringGrid* water = SGRSlopePhreaticCoordinates;
    water->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { SGRSlopePhreaticCoordinatesMouseMove(s, x, y); };
    TStringGrid* fills = SGFillMaterials;
    fills->OnClick = [this] { RunWatched([this] { SGFillMaterialsClick(); }); };
    fills->OnSelectCell = [this](int c, int r, bool& can) { RunWatched([&] { SGFillMaterialsSelectCell(c, r, can); }); };
    fills->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunWatched([&] { SGFillMaterialsMouseUp(b, s, x, y); });
    };
    fills->OnKeyDown = [this, fills](int&, Qt::KeyboardModifiers) { NoteSlopeCellTypingStart(*fills); };
    fills->OnKeyUp = [this, fills](int& k, Qt::KeyboardModifiers s) {
        SlopeCellKeyReleased(*fills);
        RunTyped([&] { SGFillMaterialsKeyUp(k, s); });
    };
    fills->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { SGFillMaterialsMouseMove(s, x, y); };
    TStringGrid* loads = SGRSurfaceLoads;
    loads->OnKeyDown = [this, loads](int& k, Qt::KeyboardModifiers s) {
        NoteSlopeCellTypingStart(*loads);
        SGRSurfaceLoadsKeyDown(k, s);
    };
    loads->OnKeyUp = [this, loads](int& k, Qt::KeyboardModifiers s) {
        SlopeCellKeyReleased(*loads);
        RunTyped([&] { SGRSurfaceLoadsKeyUp(k, s); });
    };
    loads->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        RunWatched([&] { SGRSurfaceLoadsMouseUp(b, s, x, y); });
    };
    loads->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { SGRSurfaceLoadsMouseMove(s, x, y); };
    for (TStringGrid* grid : {points, water, fills, loads})
        grid->OnCellLeft = [this, grid](int c, int r) { RunWatched([&] { SlopeCellLeft(*grid, c, r); }); };
    // Fills and loads are drawn centred in their cells, each fill in the colour of its line.
    fills->OnDrawCell = [fills](QPainter& canvas, int c, int r, const QRect& rect, unsigned) {
        if (r < 2 || c < 1) return;
        DrawCentredCell(canvas, rect, fills->Cells(c, r), FillColors[std::size_t(r) % FillColors.size()]);
    };
    loads->OnDrawCell = [loads](QPainter& canvas, int c, int r, const QRect& rect, unsigned) {
        if (r < 2 || c < 1) return;
        DrawCentredCell(canvas, rect, loads->Cells(c, r), 0x000000);
    };

    // Pointer moves over the inputs show their hints while "SHOW HINTS" is checked.
    std::map<QObject*, std::function<void()>> moves;
    for (QWidget* w : std::initializer_list<QWidget*>{
             BBTNSlopeFactorOfSafety, BitBtn4, BBTNApplyLimitsInDrawing, CBAllowFontResizing, CBClosestGridPoint,
             CBMaintainAspectRatio, CBRefinedSearch, CBShowGradeLabels, CBShowLayerLabels, CBSlopeShowGrid,
             EDTMinSlopeDepth, EDTSlopeGridSpacing, EDTSlopeXMin, EDTSlopeXMax, EDTSlopeYMin, EDTSlopeYMax,
             SBIncreaseLayerFont, SBDecreaseLayerFont, SBIncreaseGradeFont, SBDecreaseGradeFont, SBFSup, SBFSDown,
             RGCutOrFill, RGLeftOrRight})
        moves[w] = [this, w] { ShowControlHint(w, Services_.HintsShown()); };
    moves[BBTNClearSlopeGraph] = [this] { BBTNClearSlopeGraphMouseMove(); };
    auto* filter = new platform::TEventFilter(window, [moves](QObject* watched, QEvent* e) {
        if (e->type() != QEvent::MouseMove && e->type() != QEvent::Enter) return;
        const auto it = moves.find(watched);
        if (it != moves.end()) it->second();
    });
    for (const auto& entry : moves) entry.first->installEventFilter(filter);
}

// ---------------------------------------------------------------------------
// Changes of the slope model: the project's changed mark and the results
// ---------------------------------------------------------------------------

namespace {

// What the document holds of the slope model, or none when the model is
// between two states that a document cannot hold. Seismic values that are
// not included take part in nothing (the seismic sub-page writes starting
// values into its blank edits).
std::optional<TSlopeDocSection> SlopeContent() {
    try {
        TSlopeDocSection s = CaptureSlopeSection();
        if (!s.SeismicIncluded) s.PGAh = s.PGAv = s.QuasiStaticRatio = s.ResidualFrictionRatio = s.ResidualCohesionRatio = 0;
        return s;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// The inputs a search ran on: the slope model, the soil profile with its
// strengths and the choices that give them, the unit system, and the method.
struct TSlopeResultInputs {
    std::optional<TSlopeDocSection> Slope;
    std::vector<TLayer> Layers;
    int LayerCount = 0;
    bool WaterTableDefined = false;
    double WaterTableDepth = 0;
    std::uint8_t Units = 0;
    std::array<std::uint8_t, 4> StrengthChoices{};  // sources and conservatism
    bool ManualStrengths = false;
    bool SPTData = false;
    TSlopeStabilityMethod Method = TSlopeStabilityMethod::SSMSimplifiedBishop;
    bool operator==(const TSlopeResultInputs&) const = default;
};

namespace {

TSlopeResultInputs CurrentResultInputs(bool SPTData) {
    const TSoilProfile profile = CurrentSoilProfile();
    return {SlopeContent(),
            profile.Layers,
            profile.LayerCount,
            profile.WaterTableDefined,
            profile.WaterTableDepth,
            UnitSystem,
            {GranularStrengthSource, FinesStrengthSource, GranularConservatism, FinesConservatism},
            ManualStrengthInput,
            SPTData,
            SlopeStabilityMethod};
}

}  // namespace

void TSlopePage::KeepResultInputs() {
    ResultInputs_ = std::make_shared<const TSlopeResultInputs>(CurrentResultInputs(Services_.SPTDataChecked()));
}

void TSlopePage::DropStaleSlopeResults() {
    const bool listed = !FailureSurfaces.empty();
    if (listed && ResultInputs_ && *ResultInputs_ == CurrentResultInputs(Services_.SPTDataChecked())) return;
    // The circles and their factors of safety belong to inputs that are no
    // longer there: neither the list, nor the header, nor the drawing keeps
    // them.
    ClearSlopeResults();
}

void TSlopePage::ClearSlopeResults() {
    ResultInputs_.reset();
    if (FailureSurfaces.empty() && LblFailureCircleXYR->text().isEmpty()) return;
    EliminateFailureSurfaces();
    LblFailureCircleXYR->clear();
    PlotSlopes();
}

void TSlopePage::RunWatched(const std::function<void()>& Handler, bool MarksProject) {
    RunJudged(Handler, MarksProject, false);
}

void TSlopePage::RunTyped(const std::function<void()>& Handler) { RunJudged(Handler, true, true); }

void TSlopePage::RunJudged(const std::function<void()>& Handler, bool MarksProject, bool Typing) {
    // Runs after the handler however it ends (an error it raises goes on
    // to the guard of the event loop).
    struct TAfter {
        TSlopePage& Page;
        bool Marks;
        bool Typing;
        std::optional<TSlopeDocSection> Before;
        ~TAfter() {
            try {
                if (Marks) {
                    const std::optional<TSlopeDocSection> after = SlopeContent();
                    if (!Before || !after || *Before != *after) DataModified = true;
                }
                // A number half typed into a cell is not judged: the cell,
                // when left, is.
                if (!(Typing && Page.SlopeCellBeingTyped())) Page.DropStaleSlopeResults();
            } catch (...) {
            }
        }
    } after{*this, MarksProject, Typing, MarksProject ? SlopeContent() : std::nullopt};
    Handler();
}

// ---------------------------------------------------------------------------
// Page entry and unit captions
// ---------------------------------------------------------------------------

void TSlopePage::SetSlopeLabels() {
    const QString L = Q(LengthUnitLabel(UnitSystem));
    for (QLabel* l : {LBL100, LBL105, LBL106, LBL107, LBL108, LBLSlopeGridSpacingUnits, LBLSlopeMouseXUnits,
                      LBLSlopeMouseYUnits, LBLSlopeSurfaceYUnits})
        l->setText(L);
    WriteSlopeTableHeadings();
}

void TSlopePage::WriteSlopeTableHeadings() {
    const QString L = Q(LengthUnitLabel(UnitSystem));
    const QString P = Q(PressureUnitLabel(UnitSystem));
    // The point table: X and Y in the length unit.
    sGRDSlopeCoordinates->SetCells(1, 0, QStringLiteral("X (") + L + QStringLiteral(")"));
    sGRDSlopeCoordinates->SetCells(2, 0, QStringLiteral("Y (") + L + QStringLiteral(")"));
    // The phreatic table.
    TStringGrid& water = *SGRSlopePhreaticCoordinates;
    water.SetCells(0, 0, QStringLiteral("X"));
    water.SetCells(1, 0, QStringLiteral("Y"));
    water.SetCells(0, 1, L);
    water.SetCells(1, 1, L);
    // The load table.
    {
        TStringGrid& g = *SGRSurfaceLoads;
        const char* headers[7] = {"LOAD ID", "X_Left", "X_Right", "q_Left", "q_Right", "ORIENTATION",
                                  "ORIENTATION ANGLE"};
        const QString units[7] = {QStringLiteral("#"), L, L, P, P, QStringLiteral("SYMBOL"), QStringLiteral("DEGREES")};
        for (int c = 0; c < 7; ++c) {
            g.SetCells(c, 0, QString::fromLatin1(headers[c]));
            g.SetCells(c, 1, units[c]);
        }
    }
    // The fill table.
    {
        TStringGrid& g = *SGFillMaterials;
        const char* headers[fill_grid::ColumnCount] = {"MATERIAL ID", "MATERIAL TYPE", "UNIT WEIGHT",
                                                       "SATURATED UNIT WEIGHT", "FAILURE CRITERION", "COHESION",
                                                       "FRICTION ANGLE"};
        const QString G = Q(UnitWeightUnitLabel(UnitSystem));
        const QString units[fill_grid::ColumnCount] = {QStringLiteral("#"), QString(), G, G, QString(), P,
                                                       QStringLiteral("Deg")};
        for (int c = 0; c < fill_grid::ColumnCount; ++c) {
            g.SetCells(c, 0, QString::fromLatin1(headers[c]));
            if (g.RowCount() > 1) g.SetCells(c, 1, units[c]);
        }
    }
}

void TSlopePage::SlopePageEntered() {
    if (QLayout* l = TSSlopeStability->layout()) l->activate();
    // Results whose profile or units changed on another page go.
    DropStaleSlopeResults();
    if (!SlopePlotted) {
        // The window of a new model: the depth of the profile with a margin,
        // as wide as the drawing's shape gives.
        const double depth = LayerCount >= 1 && std::size_t(LayerCount) < Layers.size()
                                 ? Layers[std::size_t(LayerCount)].EndDepth
                                 : 0.0;
        if (!(depth > 0.0)) RaiseProgramError("PLEASE DEFINE THE DEPTH OF THE SOIL PROFILE BEFORE THE SLOPE");
        MISlopeStability->SetAxesOn(true);
        const QRect plot = MISlopeStability->PlotArea();
        SlopeYRange = kProfileDepthShare * depth;
        SlopeYMax = kWindowMarginShare * SlopeYRange;
        SlopeYMin = SlopeYMax - SlopeYRange;
        SlopeXRange = double(std::max(plot.width(), 2)) * SlopeYRange / double(std::max(plot.height(), 2));
        SlopeXMin = -kWindowMarginShare * SlopeXRange;
        SlopeXMax = SlopeXMin + SlopeXRange;
        // A section already there (a document read) is shown whole.
        std::vector<tD2Point> section;
        for (const TSlopeLineObj* line : SlopeLines)
            if (line) section.insert(section.end(), line->SLPoints.begin(), line->SLPoints.end());
        for (int i = 1; i <= PhreaticPointCount && std::size_t(i) < PhreaticPoints.size(); ++i)
            section.push_back(PhreaticPoints[std::size_t(i)]);
        for (const auto& load : SlopeSurfaceLoads)
            if (load) section.insert(section.end(), {load->pStart, load->pEnd});
        const TSlopeWindow held =
            WindowHoldingPoints({SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax}, section, kWindowMarginShare);
        SlopeXMin = held.XMin;
        SlopeXMax = held.XMax;
        SlopeYMin = held.YMin;
        SlopeYMax = held.YMax;
        SlopeXRange = held.XRange();
        SlopeYRange = held.YRange();
        WriteSlopeLimitEdits();
        if (SlopeIsFill) RaiseDrawingTopToMiddle();
        SlopeApplyRangeLimits();
        PageControl4->setTabVisible(PageControl4->indexOf(TSFillMaterial), SlopeIsFill);
        ShowControlHint(RGCutOrFill, Services_.HintsShown());
        ShowControlHint(RGLeftOrRight, Services_.HintsShown());
        SlopePlotted = true;
    } else {
        SlopeApplyRangeLimits();
    }
    if (SlopeGridSpacingStale) {
        // The spacing used (the editor's points snap to it) is the one the
        // edit shows.
        const TGridSpacingReading r = ReadEntryGridSpacing(SlopeFieldTexts(*this), SlopeXRange, SlopeYRange, SlopeGridSpacing);
        if (r.Spacing) SlopeGridSpacing = *r.Spacing;
        for (const TFieldWrite<TSlopeField>& w : r.WriteBacks) {
            QLineEdit& e = SlopeFieldEdit(*this, w.Field);
            const QSignalBlocker quiet(&e);
            e.setText(Q(w.Text));
        }
        SlopeGridSpacingStale = false;
    }
    PlotSelectedFailureSurface();
    platform::SetPageIndex(*PageControl4, PageControl4->indexOf(TSPointCoordinates));
    lblSlopeActions->setText(SlopeActionCaption(saAddingPoints));
}

// ---------------------------------------------------------------------------
// Drawing with the selected row
// ---------------------------------------------------------------------------

void TSlopePage::PlotSelectedFailureSurface() {
    if (!FailureSurfaces.empty() && SelectedFailureSurface >= 0 &&
        std::size_t(SelectedFailureSurface) < FailureSurfaces.size() && SelectedFailureSurface < FailureSurfaceCount)
        PlotFailureSurface(0, TFailureSurfaceShape::fsCircle, &FailureSurfaces[std::size_t(SelectedFailureSurface)]);
    else
        PlotSlopes();
    ShowShownFailureSurfaceNote();
}

void TSlopePage::ShowShownFailureSurfaceNote() {
    const int listed = std::min<int>(FailureSurfaceCount, int(FailureSurfaces.size()));
    const int shown = SelectedFailureSurface;
    const TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), CurrentSlopeLine);
    if (!line || line->SLPointsCounter() < 2) line = SlopeLineAt(ProgramSlopeEditModel(), 0);
    if (listed <= 0 || shown <= 0 || shown >= listed || !line) {
        LBLShownFailureSurface->clear();
        LBLShownFailureSurface->hide();
        return;
    }
    const auto fs = [](int row) { return Fixed(FailureSurfaces[std::size_t(row)][0], 10, 4); };
    const QString unit = Q(LengthUnitLabel(UnitSystem));
    const bool depthGiven = !EDTMinSlopeDepth->text().trimmed().isEmpty();
    const QString depth = Fixed(SlopeMinFailureDepth, 10, 2) + QStringLiteral(" ") + unit;
    const int byRule = SelectShownFailureSurface(FailureSurfaces, listed, *line, depthGiven, SlopeMinFailureDepth);
    const bool reaches = depthGiven && ReachesMinimumDepth(FailureSurfaces[std::size_t(shown)], *line, SlopeMinFailureDepth);
    QString text;
    if (shown == byRule && reaches) {
        text = QStringLiteral("THE CIRCLE SHOWN (FS = %1) IS THE LOWEST ONE THAT REACHES THE MINIMUM FAILURE DEPTH OF "
                              "%2; THE %3 CIRCLES LISTED ABOVE IT (LOWEST FS = %4) ARE SHALLOWER")
                   .arg(fs(shown), depth, QString::number(shown), fs(0));
    } else if (shown == byRule && depthGiven) {
        text = QStringLiteral("NO LISTED CIRCLE REACHES THE MINIMUM FAILURE DEPTH OF %1: THE LAST ONE IS SHOWN "
                              "(FS = %2); THE LOWEST FS LISTED IS %3")
                   .arg(depth, fs(shown), fs(0));
    } else {
        text = QStringLiteral("THE CIRCLE SHOWN (FS = %1) IS NOT THE LOWEST LISTED (FS = %2)").arg(fs(shown), fs(0));
    }
    LBLShownFailureSurface->setText(text);
    LBLShownFailureSurface->show();
}

void TSlopePage::RebuildFailureSurfaceOfRow(int Row) {
    if (Row < 0 || std::size_t(Row) >= FailureSurfaces.size() || !GroundSurfaceExists(ProgramSlopeEditModel())) return;
    CommitShownFailureSurface(FailureSurfaces[std::size_t(Row)], *SlopeLines[0]);
}

void TSlopePage::ShowSlopeSubPage(QWidget* Page) {
    platform::SetPageIndex(*PageControl4, PageControl4->indexOf(Page));
    PageControl4Change();
}

// ---------------------------------------------------------------------------
// The search
// ---------------------------------------------------------------------------

void TSlopePage::BBTNSlopeFactorOfSafetyClick() {
    if (fSlopeSearchRunning || SlopeLineCount < 1) return;
    if (SlopeIsFill) {
        bool ok = false;
        ValidateGridSlopeFillGeotechnicalData(ok);
        if (!ok) return;
    }
    if (SlopeSeismicIncluded) CBSlopeSeismicLoadsClick();
    const std::optional<double> minDepth = MinimumFailureDepthInUse();

    const TScopedValue running(fSlopeSearchRunning, true);
    const platform::TWaitCursor waitCursor;
    SlopeLineInProgress = false;
    // The search runs on the strengths of the layers' data by the program's
    // choices; fines by the CPT need CPT data.
    Services_.RefuseFinesByCPTWithoutData();
    if (LayerGeometryDefined) {
        const TSoilProfile profile = CurrentSoilProfile();
        CommitStrengthRefresh(RefreshStrengthParameters(
            profile, StrengthChoicesOf(profile, Services_.SPTDataChecked(), GranularConservatism, FinesConservatism)));
    }
    TSlopeSearchInput input = SlopeSearchInputOfGlobals(CBRefinedSearch->isChecked(), minDepth.has_value(), minDepth.value_or(0.0));
    std::unique_ptr<TFRMSlopeStabilityProgress> progress;
    if (input.Refined) {
        progress = std::make_unique<TFRMSlopeStabilityProgress>(&Services_.MainWindow());
        progress->show();
        QApplication::processEvents();
        input.Progress = [&progress](int) {
            progress->StepIt();
            QApplication::processEvents();
        };
    }
    // Nothing on the page can be touched while the search runs; the page is
    // enabled again however the search ends.
    TSSlopeStability->setEnabled(false);
    TSlopeSearchResult result;
    try {
        // The table is built in the storage of the one the last search
        // replaced.
        result = RunSlopeSearch(input, TakeFailureSurfaceStorage());
    } catch (...) {
        TSSlopeStability->setEnabled(true);
        throw;
    }
    progress.reset();
    TSSlopeStability->setEnabled(true);
    const bool ran = result.Ran;
    CommitSlopeSearch(std::move(result));
    if (!ran) return;
    platform::ShowNotices(*TXTSlopeNotices, RunEstimateNotices(input.Profile, false));
    KeepResultInputs();
    PlotSlopes();
    SGRDFailureSurfaces->Refresh();
    SlopeApplyRangeLimits();
    // The search put the lines in X order: the point table shows the line
    // "Current Slope" names (in fill mode not the ground envelope), so the
    // table, the name and the line a key changes stay the same line.
    RefreshSlopePointTable();
    EDTMinSlopeDepthChange();
    platform::SetPageIndex(*PageControl4, PageControl4->indexOf(TSFailureSurfaces));
    lblSlopeActions->setText(QStringLiteral("PARSING FAILURE SURFACES"));
}

// ---------------------------------------------------------------------------
// Inputs and options
// ---------------------------------------------------------------------------

void TSlopePage::RGCutOrFillClick() {
    BBTNClearSlopeGraphClick();
    SlopeIsCut = RGCutOrFill->ItemIndex() == 0;
    SlopeIsFill = !SlopeIsCut;
    RGLeftOrRight->setVisible(SlopeIsFill);
    if (SlopeIsFill) FillSlopeOnLeft = RGLeftOrRight->ItemIndex() == 0;
    PageControl4->setTabVisible(PageControl4->indexOf(TSFillMaterial), SlopeIsFill);
    PNLCurrentSlope->setVisible(SlopeIsFill);
    PNLDefineFill->setVisible(SlopeIsFill);
    SetFillTableRows(2);
    if (SlopeIsFill && RaiseDrawingTopToMiddle()) BBTNApplyLimitsInDrawingClick();
    EliminateFailureSurfaces();
    PlotSlopes();
}

bool TSlopePage::RaiseDrawingTopToMiddle() {
    if (!(SlopeYMax < (SlopeYMax - SlopeYMin) / 2)) return false;
    SlopeYMax = (SlopeYMax - SlopeYMin) / 2;
    slope_limits::Show(*EDTSlopeYMax, SlopeYMax);
    return true;
}

void TSlopePage::RGLeftOrRightClick() { FillSlopeOnLeft = RGLeftOrRight->ItemIndex() == 0; }

void TSlopePage::CBSlopeStabilityMethodChange() {
    SlopeStabilityMethod = static_cast<TSlopeStabilityMethod>(std::max(0, CBSlopeStabilityMethod->currentIndex()));
}


void TSlopePage::CBSlopeSeismicLoadsClick() {
    SlopeSeismicIncluded = CBSlopeSeismicLoads->isChecked();
    if (SlopeSeismicIncluded) StoreSeismicInputs(*this);
    ShowFailureSurfacesCaption();
}

void TSlopePage::ShowFailureSurfacesCaption() {
    LBLFailureSurfaces->setText(SlopeSeismicIncluded ? QStringLiteral("FAILURE SURFACES - SEISMIC INCLUDED")
                                                     : QStringLiteral("FAILURE SURFACES"));
}

// The seismic edits' handlers run when an edit is left after typing: the
// value typed is checked and stored (the others keep their stored values).
void TSlopePage::EDTPGAhChange() {
    PGAh = ValidateSeismicInputs(SeismicTexts(*this, {}, SF::HorizontalPGA), StoredSeismicInputs()).PGAh;
    ClearSeismicTyped(*this, {SF::HorizontalPGA});
    SeismicKh = PGAh * QuasiStaticRatio;
}

void TSlopePage::EDTPGAvChange() {
    PGAv = ValidateSeismicInputs(SeismicTexts(*this, {}, SF::VerticalPGA), StoredSeismicInputs()).PGAv;
    ClearSeismicTyped(*this, {SF::VerticalPGA});
    SeismicKv = PGAv * QuasiStaticRatio;
}

// The ratio with the accelerations typed beside it.
void TSlopePage::EDTQuasiStaticRatioChange() {
    const TFieldTexts<TSeismicField> texts =
        SeismicTexts(*this, {SF::HorizontalPGA, SF::VerticalPGA}, SF::QuasiStaticShare);
    const TSeismicInputs in = ValidateSeismicInputs(texts, StoredSeismicInputs());
    PGAh = in.PGAh;
    PGAv = in.PGAv;
    QuasiStaticRatio = in.QuasiStaticRatio;
    ClearSeismicTyped(*this, {SF::HorizontalPGA, SF::VerticalPGA, SF::QuasiStaticShare});
    SeismicKh = PGAh * QuasiStaticRatio;
    SeismicKv = PGAv * QuasiStaticRatio;
}

void TSlopePage::EDTResidualFrictionRatioChange() {
    if (!SlopeSeismicIncluded) return;
    const TFieldTexts<TSeismicField> texts = SeismicTexts(*this, {}, SF::ResidualFriction);
    ResidualFrictionRatio = ValidateSeismicInputs(texts, StoredSeismicInputs()).ResidualFrictionRatio;
    ClearSeismicTyped(*this, {SF::ResidualFriction});
}

void TSlopePage::EDTResidualCohesionRatioChange() {
    if (!SlopeSeismicIncluded) return;
    const TFieldTexts<TSeismicField> texts = SeismicTexts(*this, {}, SF::ResidualCohesion);
    ResidualCohesionRatio = ValidateSeismicInputs(texts, StoredSeismicInputs()).ResidualCohesionRatio;
    ClearSeismicTyped(*this, {SF::ResidualCohesion});
}

std::optional<double> TSlopePage::MinimumFailureDepthInUse() {
    QLineEdit& e = *EDTMinSlopeDepth;
    if (e.text().trimmed().isEmpty()) return std::nullopt;
    if (slope_limits::Changed(e)) {
        if (const std::optional<double> typed = ReadMinimumFailureDepth(SlopeFieldTexts(*this)))
            SlopeMinFailureDepth = *typed;
        slope_limits::MarkShown(e);
    }
    return SlopeMinFailureDepth;
}

void TSlopePage::ShowMinimumFailureDepth() {
    if (EDTMinSlopeDepth->text().trimmed().isEmpty()) return;
    const QSignalBlocker quiet(EDTMinSlopeDepth);
    slope_limits::Show(*EDTMinSlopeDepth, SlopeMinFailureDepth);
}

void TSlopePage::EDTMinSlopeDepthChange() {
    const std::optional<double> depth = MinimumFailureDepthInUse();
    if (FailureSurfaces.empty() || FailureSurfaceCount <= 0) {
        PlotSlopes();
        return;
    }
    const TSlopeLineObj* line = SlopeLineAt(ProgramSlopeEditModel(), CurrentSlopeLine);
    if (!line || line->SLPointsCounter() < 2) line = SlopeLineAt(ProgramSlopeEditModel(), 0);
    if (!line) {
        PlotSlopes();
        return;
    }
    SelectedFailureSurface = SelectShownFailureSurface(FailureSurfaces, FailureSurfaceCount, *line, depth.has_value(),
                                                       depth.value_or(0.0));
    RebuildFailureSurfaceOfRow(SelectedFailureSurface);
    PlotSelectedFailureSurface();
    SGRDFailureSurfaces->SelectRow(SelectedFailureSurface + 2);
}

void TSlopePage::BitBtn4Click() {
    if (FailureSurfaces.empty()) return;
    SelectedFailureSurface = 0;
    RebuildFailureSurfaceOfRow(0);
    SlopeApplyRangeLimits();
    PlotSelectedFailureSurface();
    SGRDFailureSurfaces->SelectRow(2);
}

void TSlopePage::SGRDFailureSurfacesSelectCell(int, int ARow, bool&) {
    SelectedFailureSurface = ARow - 2;
    if (ARow < 2 || FailureSurfaces.empty()) return;
    RebuildFailureSurfaceOfRow(SelectedFailureSurface);
    SlopeApplyRangeLimits();
    PlotSelectedFailureSurface();
}

void TSlopePage::SGRDFailureSurfacesMouseMove() {
    if (!SGRDFailureSurfaces->hasFocus()) SGRDFailureSurfaces->setFocus(Qt::MouseFocusReason);
}

void TSlopePage::SGRDFailureSurfacesMouseLeave() {
    if (SGRDFailureSurfaces->hasFocus()) MISlopeStability->setFocus(Qt::MouseFocusReason);
}

void TSlopePage::CBSlopeShowGridClick() {
    SlopePlotGridPoints(SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax, SlopeGridSpacing, SlopeGridSpacing,
                        CBSlopeShowGrid->isChecked() ? 0x000000 : 0xFFFFFF);
    PlotSelectedFailureSurface();
}

void TSlopePage::EDTSlopeGridSpacingChange() {
    SlopeGridSpacingStale = true;
    if (CBSlopeShowGrid->isChecked()) PlotSelectedFailureSurface();
}

void TSlopePage::CBShowLayerLabelsClick() { PlotSelectedFailureSurface(); }
void TSlopePage::CBShowGradeLabelsClick() { PlotSelectedFailureSurface(); }

void TSlopePage::BBTNApplyLimitsInDrawingClick() {
    SlopeApplyRangeLimits();
    SlopeGridSpacingStale = true;
    // The circle shown stays: the selected row of the list, whose numbers the
    // header gives (not the best circle of the search's last pass).
    PlotSelectedFailureSurface();
}

void TSlopePage::PageControl4Change() {
    QWidget* sub = PageControl4->currentWidget();
    if (sub == TSPointCoordinates) {
        lblSlopeActions->setText(SlopeActionCaption(saAddingPoints));
    } else if (sub == TSFillMaterial) {
        lblSlopeActions->setText(SlopeActionCaption(saMaterials));
        TStringGrid& g = *SGFillMaterials;
        WriteSlopeTableHeadings();
        for (int c = 0; c < fill_grid::ColumnCount; ++c)
            g.SetColWidths(c, g.fontMetrics().horizontalAdvance(g.Cells(c, 0)) + 10);
        for (int r = 2; r < g.RowCount(); ++r) g.SetCells(0, r, QString::number(r - 1));
    } else if (sub == TSPhreaticSurface) {
        lblSlopeActions->setText(SlopeActionCaption(saPhreatic));
        if (!PhreaticSpline) {
            SGRSlopePhreaticCoordinates->SetRowCount(3);
            SGRSlopePhreaticCoordinates->ClearRow(2);
        }
        WriteSlopeTableHeadings();
    } else if (sub == TSSurfaceLoads) {
        lblSlopeActions->setText(SlopeActionCaption(saLoads));
        TStringGrid& g = *SGRSurfaceLoads;
        WriteSlopeTableHeadings();
        for (int c = 0; c < 7; ++c) g.SetColWidths(c, g.fontMetrics().horizontalAdvance(g.Cells(c, 0)) + 15);
    } else if (sub == TSFailureSurfaces) {
        lblSlopeActions->setText(SlopeActionCaption(saFailureSurfaces));
    } else if (sub == TSSlopeSeismicLoads) {
        auto start = [](QLineEdit* e, const char* text, const std::function<void()>& onChange) {
            if (e->text().isEmpty()) platform::SetEditText(*e, ui_text::Normalized(text), onChange);
        };
        start(EDTPGAh, "0.1", [this] { EDTPGAhChange(); });
        start(EDTPGAv, "0.03", [this] { EDTPGAvChange(); });
        start(EDTQuasiStaticRatio, "0.5", [this] { EDTQuasiStaticRatioChange(); });
        lblSlopeActions->setText(SlopeActionCaption(saSeismic));
        SlopeSeismicIncluded = CBSlopeSeismicLoads->isChecked();
        if (SlopeSeismicIncluded) StoreSeismicInputs(*this);
    }
}

void TSlopePage::WriteSlopePageDefaults() {
    const bool si = IsSI();
    SlopeMinFailureDepth = si ? 0.15 : 0.5;
    EDTMinSlopeDepth->setText(ui_text::Normalized(si ? "0.15" : "0.5"));
    slope_limits::MarkShown(*EDTMinSlopeDepth);
    EDTSlopeGridSpacing->setText(ui_text::Normalized(si ? "0.5" : "1"));
    // The next drawing uses the spacing this edit now shows.
    SlopeGridSpacingStale = true;
    LblFailureCircleXYR->setText(QString());
}

void TSlopePage::BBTNSlopeStabilityHelpClick() {
    ShowSlopeHelp(kSlopeHelpContext);
}

// ---------------------------------------------------------------------------
// The slope section of a document read
// ---------------------------------------------------------------------------

void TSlopePage::ReadSlopeData(const TSlopeDocSection& Section) {
    // A fill read into the page of a cut changes the page to fill mode: the
    // fill lies on the side the page shows unless the document names one, and
    // the top of the drawing window is raised to its middle, as the choice of
    // "Fill" does. The read takes the drawing window in force, never a limit
    // the user is typing and has not applied: what an edit holds half-typed
    // never decides whether a document can be read.
    if (Section.FillMode && RGCutOrFill->ItemIndex() != 1) {
        FillSlopeOnLeft = RGLeftOrRight->ItemIndex() == 0;
        if (RaiseDrawingTopToMiddle()) {
            if (SetDrawingWindow({SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax}))
                slope_limits::Show(*EDTSlopeXMax, SlopeXMax);
            SlopeGridSpacingStale = true;
        }
    }
    ApplySlopeSection(Section);
    SlopeLineInProgress = false;
    DefiningGroundSurface = false;
    DefiningPhreaticSurface = false;
    AddingSurfaceLoad = false;
    // The point table shows the ground surface (in fill mode the line the
    // first item of "Current Slope" names).
    if (SlopeLineCount > 0) SelectedSlopeLine = SlopeIsCut ? 0 : 1;
    RefreshSlopePage();
}

void TSlopePage::RefreshSlopePage() {
    // Cut or fill and, in fill mode, the side of the fill, with the controls
    // of fill mode.
    {
        const QSignalBlocker quiet(RGCutOrFill);
        RGCutOrFill->SetItemIndex(SlopeIsFill ? 1 : 0);
    }
    if (SlopeIsFill) {
        const QSignalBlocker quiet(RGLeftOrRight);
        RGLeftOrRight->SetItemIndex(FillSlopeOnLeft ? 0 : 1);
    }
    RGLeftOrRight->setVisible(SlopeIsFill);
    PNLCurrentSlope->setVisible(SlopeIsFill);
    PNLDefineFill->setVisible(SlopeIsFill);
    PageControl4->setTabVisible(PageControl4->indexOf(TSFillMaterial), SlopeIsFill);

    // No load is being placed: the search, the load buttons and the load
    // table take input; a phreatic surface is defined anew.
    for (QWidget* w : std::initializer_list<QWidget*>{BBTNDeleteSlopeSurfaceLoad, BBTNSlopeFactorOfSafety,
                                                      SGRSurfaceLoads, BBTNAddSlopeSurfaceLoad})
        w->setEnabled(true);
    BBTNAddPhreaticSurface->setText(QStringLiteral("Define the Phreatic Surface"));
    MISlopeStability->setCursor(Qt::ArrowCursor);

    // The lines: the ground surface and, in fill mode, one item per fill boundary.
    {
        const QSignalBlocker quiet(CBCurrentSlope);
        CBCurrentSlope->clear();
        if (SlopeLineCount > 0) {
            CBCurrentSlope->addItem(QStringLiteral("GROUND SURFACE"));
            if (SlopeIsFill)
                for (int j = 1; j < SlopeLineCount; ++j)
                    CBCurrentSlope->addItem(QStringLiteral("FILL # ") + QString::number(j));
            platform::SetComboIndex(*CBCurrentSlope, 0);
        }
    }
    // The points of the line shown.
    if (SlopeLineCount > 0) {
        ShowSlopeLineTable(SelectedSlopeLine);
    } else {
        sGRDSlopeCoordinates->SetRowCount(2);
        sGRDSlopeCoordinates->ClearRow(1);
    }
    // The phreatic points, the surface loads and the fills, one row each
    // below the two heading rows.
    FillPhreaticTable();
    FillSurfaceLoadTable();
    SetFillTableRows(FillCount >= 2 ? FillCount + 1 : 2);
    for (int j = 1; j < FillCount && static_cast<std::size_t>(j) < Fills.size(); ++j) {
        const TFill& f = Fills[static_cast<std::size_t>(j)];
        const int row = j + 1;
        using namespace fill_grid;
        SGFillMaterials->SetCells(MaterialId, row, QString::number(j));
        SGFillMaterials->SetCells(MaterialType, row, FromAnsi(f.SoilType.str()));
        SGFillMaterials->SetCells(UnitWeight, row, Fixed(f.TotalUnitWeight, 10, 2));
        SGFillMaterials->SetCells(SaturatedUnitWeight, row, Fixed(f.SaturatedUnitWeight, 10, 2));
        SGFillMaterials->SetCells(FailureCriterion, row, QString::fromLatin1(FillStrengthCriterion));
        SGFillMaterials->SetCells(Cohesion, row, Fixed(f.cohesion, 10, 2));
        SGFillMaterials->SetCells(FrictionAngle, row, Fixed(f.FrictionAngle, 10, 2));
    }
    if (FillCount >= 2) SGFillMaterials->setEnabled(true);
    // No circle of a search stands.
    SGRDFailureSurfaces->Clear();
    ShowShownFailureSurfaceNote();
    platform::ShowNotices(*TXTSlopeNotices, {});

    // The seismic loads: the edits show the values in use with two decimals
    // (the model keeps them as they are).
    {
        const QSignalBlocker quiet(CBSlopeSeismicLoads);
        CBSlopeSeismicLoads->setChecked(SlopeSeismicIncluded);
    }
    ShowFailureSurfacesCaption();
    if (SlopeSeismicIncluded) {
        const std::pair<QLineEdit*, double> edits[] = {{EDTPGAh, PGAh},
                                                       {EDTPGAv, PGAv},
                                                       {EDTQuasiStaticRatio, QuasiStaticRatio},
                                                       {EDTResidualFrictionRatio, ResidualFrictionRatio},
                                                       {EDTResidualCohesionRatio, ResidualCohesionRatio}};
        for (const auto& [edit, value] : edits) {
            const QSignalBlocker quiet(edit);
            edit->setText(Fixed(value, 10, 2));
        }
    }

    // The points sub-page, and the drawing.
    platform::SetPageIndex(*PageControl4, PageControl4->indexOf(TSPointCoordinates));
    lblSlopeActions->setText(SlopeActionCaption(saAddingPoints));
    PlotSlopes();
}

// ---------------------------------------------------------------------------
// Unit switch: the slope model back into the page
// ---------------------------------------------------------------------------

void TSlopePage::SlopeUnitsSwitched(bool Converted) {
    // The results went into the new units with their inputs; without a
    // conversion their numbers belong to the old units, and they go.
    if (Converted && ResultInputs_)
        KeepResultInputs();
    else
        ResultInputs_.reset();
}

void TSlopePage::SlopeUnitSwitchRefill() {
    DropStaleSlopeResults();
    // Circles that stand keep their notice, said in the new units.
    if (TXTSlopeNotices->isVisibleTo(TXTSlopeNotices->parentWidget()))
        platform::ShowNotices(*TXTSlopeNotices, RunEstimateNotices(CurrentSoilProfile(), false));
    // The minimum depth is the page's own input, with or without a slope.
    ShowMinimumFailureDepth();
    if (SlopeLineCount <= 0) return;
    // The point table, at the rows the table keeps its points (row r, point
    // r - 1), under headers in the new length unit.
    if (CBCurrentSlope->count() > 0) {
        if (SlopeIsFill || CBCurrentSlope->currentIndex() < 0) platform::SetComboIndex(*CBCurrentSlope, 0);
        CBCurrentSlopeChange();
    } else {
        const QString unit = Q(LengthUnitLabel(UnitSystem));
        sGRDSlopeCoordinates->SetCells(1, 0, QStringLiteral("X (") + unit + QStringLiteral(")"));
        sGRDSlopeCoordinates->SetCells(2, 0, QStringLiteral("Y (") + unit + QStringLiteral(")"));
        RefreshSlopePointTable();
    }
    WriteSlopeLimitEdits();
    platform::SetEditText(*EDTSlopeGridSpacing, Fixed(SlopeGridSpacing, 10, 2), [this] { EDTSlopeGridSpacingChange(); });
    if (PhreaticPointCount > 0) FillPhreaticTable();
    if (!SlopeSurfaceLoads.empty()) FillSurfaceLoadTable();
    if (SlopeIsFill)
        for (int i = 1; i <= FillCount && static_cast<std::size_t>(i) < Fills.size(); ++i) {
            if (i + 1 >= SGFillMaterials->RowCount()) break;
            const TFill& f = Fills[static_cast<std::size_t>(i)];
            SGFillMaterials->SetCells(fill_grid::UnitWeight, i + 1, Fixed(f.TotalUnitWeight, 10, 2));
            SGFillMaterials->SetCells(fill_grid::SaturatedUnitWeight, i + 1, Fixed(f.SaturatedUnitWeight, 10, 2));
            SGFillMaterials->SetCells(fill_grid::Cohesion, i + 1, Fixed(f.cohesion, 10, 2));
        }
    // The drawing: the circle chosen before (its numbers in the new units),
    // or the slope alone.
    SGRDFailureSurfaces->Refresh();
    if (!FailureSurfaces.empty()) {
        PageControl4->setCurrentWidget(TSFailureSurfaces);
        const int row = std::max(0, SelectedFailureSurface) + 2;
        SGRDFailureSurfaces->SelectRow(row);
        bool canSelect = true;
        platform::Guard([&] { SGRDFailureSurfacesSelectCell(1, row, canSelect); });
    } else {
        PlotFailureSurface(0, TFailureSurfaceShape::fsCircle, nullptr);
    }
}

void WriteSlopeOptionDefaults(TSlopePage& Page) {
    Page.ModifiedBishop1Click();
    Page.CBRefinedSearch->setChecked(false);
    // A right click on a point row inserts before it; with no load in the
    // model there is none to delete.
    Page.RGInsertDeleteSlopePoints->SetItemIndex(0);
    Page.BBTNDeleteSlopeSurfaceLoad->setEnabled(false);
    // No load is being entered.
    AddingSurfaceLoad = false;
    DraggingSurfaceLoad = false;
    SurfaceLoadQStart = 0.0;
    SurfaceLoadQEnd = 0.0;
    SurfaceLoadAngle = 0.0;
    SurfaceLoadOrientation = TSlopeLoadOrientation::sloVerticalD;
    Page.CBSlopeLoadOrientation->setCurrentIndex(-1);
    Page.CBSlopeLoadOrientation->hide();
    // The accelerations blank (their sub-page writes its starting values when
    // shown), the full strength during shaking, then no seismic loads.
    for (QLineEdit* e : {Page.EDTPGAh, Page.EDTPGAv, Page.EDTQuasiStaticRatio, Page.EDTResidualFrictionRatio,
                         Page.EDTResidualCohesionRatio}) {
        const QSignalBlocker quiet(e);
        const bool ratio = e == Page.EDTResidualFrictionRatio || e == Page.EDTResidualCohesionRatio;
        e->setText(ratio ? QStringLiteral("1") : QString());
        SetTyped(*e, false);
    }
    PGAh = PGAv = QuasiStaticRatio = SeismicKh = SeismicKv = 0.0;
    ResidualFrictionRatio = ResidualCohesionRatio = 1.0;
    {
        const QSignalBlocker quiet(Page.CBSlopeSeismicLoads);
        Page.CBSlopeSeismicLoads->setChecked(false);
    }
    Page.CBSlopeSeismicLoadsClick();
}
