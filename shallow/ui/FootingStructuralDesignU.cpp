// The window "Structural Design of Selected Footing": its controls, the
// handlers of its inputs, the design run through the engine, the bar table,
// the three-dimensional drawing with its view, and the result file.
#include "shallow/ui/FootingStructuralDesignU.h"

#include "app/HelpWindow.h"
#include "app/PageServices.h"
#include "app/ResultFileCommands.h"
#include "app/UiText.h"
#include "app/WindowLook.h"
#include "model/BinaryFile.h"
#include "model/D3Scene.h"
#include "model/FieldReading.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "platform/ControlHelpers.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/ElasticForm.h"
#include "platform/Guard.h"
#include "platform/MathImage.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "shallow/FootingReinforcement.h"
#include "shallow/FootingStructuralComputations.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

int HoveredRebarIndex = 0;

namespace {

using ui_text::Fixed;
using ui_text::Q;
using ui_text::S;

constexpr int kTextPrecision = 10;
// Help context of the Shallow Bearing Capacity page.
constexpr int kHelpShallowBearingCapacity = 130;
// Column sides are shown with the precision of a real's full digits.
constexpr int kColumnTextPrecision = 16;
// The share of the column load taken as dead load and as live load.
constexpr double kServiceShare = 0.5;
// The view angles of the ISO and the plan view.
constexpr double kIsoYrotation = 70.0, kIsoZrotation = 45.0;
constexpr double kPlanYrotation = 0.0, kPlanZrotation = -90.0;
// Width of the inputs and the bar table at the window's design size.
constexpr int kInputsWidth = 580;
// Starting height of the footing box before the first design (length units).
constexpr double kStartBoxHeight = 12.0;

// The edit of each field the design reads or writes back.
using TFieldEdits = TFieldTable<TFootingStructuralField, QLineEdit* TFRMFootingStructuralDesign::*>;
using D = TFRMFootingStructuralDesign;
constexpr TFieldEdits kFootingFieldEdits({
    {TFootingStructuralField::ConcreteStrength, &D::EdtFcp},
    {TFootingStructuralField::YieldStrength, &D::EdtFy},
    {TFootingStructuralField::ColumnWidth, &D::EDTColumnWidth},
    {TFootingStructuralField::ColumnLength, &D::EDTColumnLength},
    {TFootingStructuralField::FactoredLoad, &D::EDTFootingFactoredLoad},
    {TFootingStructuralField::DeadLoad, &D::EDTFootingDeadLoad},
    {TFootingStructuralField::LiveLoad, &D::EDTFootingLiveLoad},
    {TFootingStructuralField::Thickness, &D::EDTFootingThickness},
    {TFootingStructuralField::FootingB, &D::EDTFootingWidth},
    {TFootingStructuralField::FootingL, &D::EDTFootingLength},
});

// The edit of a field of the window.
QLineEdit& FieldEdit(const TFRMFootingStructuralDesign& Window, TFootingStructuralField Field) {
    return *(Window.*kFootingFieldEdits[Field]);
}

const char* const kDimensionsMessage =
    "FOOTING DIMENSIONS CANNOT BE CHANGED HERE.  CLOSE THIS WINDOW AND SELECT A DIFFERENT FOOTING TO PRODUCE ITS "
    "RECOMMENDED DESIGN";
const char* const kEccentricityMessage =
    "FOOTING ECCENTRICITY CANNOT BE CHANGED HERE.  CLOSE THIS WINDOW AND DEFINE A DIFFERENT ECCENTRICITY IN THE "
    "SHALLOW BEARING CAPACITY PAGE";
const char* const kRowHint = "CLICK ON THE LINE WITH THE DESIRED REINFORCEMENT SIZE TO SEE THE REINFORCEMENT GRAPHICS  ";
const char* const kMinimumHint =
    "THE YELLOW HIGHLIGHT OF THIS FOOTING INDICATES THAT THE REINFORCEMENT IN THE HIGHLIGHTED DIRECTION IS MINIMUM "
    "REQUIRED";
const char* const kLoadHint =
    "FACTORED LOAD IS ONLY AN ESTIMATE.  PLEASE PROVIDE A MORE ACCURATE VALUE IF YOU HAVE ONE. ";

const QStringList kRebarHeadings = {"#",
                                    "DIAM",
                                    "Cover of Y bars",
                                    "Spacing of Y bars",
                                    "Cover of X bars",
                                    "Spacing of X bars - central",
                                    "Spacing of X bars - outer",
                                    "Foot thickness"};
constexpr int kRebarRowCount = RebarFirstRow + RebarSizeCount;

bool IsLongFooting() { return SelectedFooting.Shape == TFootingShape::LongFooting; }
bool IsRectangularFooting() { return SelectedFooting.Shape == TFootingShape::RectangularFooting; }

// A number of an edit, 0 when the text is no number.
double NumberOrZero(const QLineEdit& Edit) {
    double v = 0.0;
    if (!TryTextToFloat(NormalizeDecimalSeparator(S(Edit.text())), v)) return 0.0;
    return v;
}

// The glyphs of the turning buttons, drawn here: a curved arrow turning
// counter-clockwise or clockwise, an arrow up or down.
enum class TGlyph { TurnCCW, TurnCW, Up, Down };

QIcon GlyphIcon(TGlyph Glyph) {
    constexpr int size = 24;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(20, 60, 140);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    auto head = [&](QPointF tip, QPointF dir) {
        const double len = std::hypot(dir.x(), dir.y());
        const QPointF u = dir / len, n(-u.y(), u.x());
        QPolygonF tri;
        tri << tip << tip - 6 * u + 4 * n << tip - 6 * u - 4 * n;
        p.setBrush(ink);
        p.drawPolygon(tri);
        p.setBrush(Qt::NoBrush);
    };
    switch (Glyph) {
        case TGlyph::TurnCCW:
        case TGlyph::TurnCW: {
            const QRectF arc(4, 4, 16, 16);
            // An arc of 270 degrees from the top; the arrow at its end.
            const bool ccw = Glyph == TGlyph::TurnCCW;
            p.drawArc(arc, 90 * 16, (ccw ? 270 : -270) * 16);
            if (ccw)
                head(QPointF(20, 12), QPointF(0, -1));
            else
                head(QPointF(4, 12), QPointF(0, -1));
            break;
        }
        case TGlyph::Up:
            p.drawLine(QPointF(12, 20), QPointF(12, 7));
            head(QPointF(12, 3), QPointF(0, -1));
            break;
        case TGlyph::Down:
            p.drawLine(QPointF(12, 4), QPointF(12, 17));
            head(QPointF(12, 21), QPointF(0, 1));
            break;
    }
    return QIcon(pm);
}

// Paints a scene of the model on the drawing under the drawing's present
// view: cleared first, the picture shown once when complete. The drawing's
// pen, brush and font colour are those it had before.
void PaintScene(TMathImage& Image, const TD3Scene& Scene) {
    const std::uint32_t pen = Image.PenColor(), brush = Image.BrushColor(), font = Image.FontColor();
    const int width = Image.PenWidth();
    const Qt::BrushStyle style = Image.BrushStyle();
    const TMathImageUpdateLock lock(Image);
    Image.Clear();
    if (Scene.Items.empty()) return;
    TD3View view;
    view.Yrotation = Image.D3Yrotation();
    view.Zrotation = Image.D3Zrotation();
    view.Zoom = Image.D3Zoom();
    const QSize size = Image.Picture().size();
    for (const TD2Primitive& prim : ProjectScene(Scene, view, size.width(), size.height())) {
        switch (prim.Kind) {
            case TD2Primitive::TKind::Polygon: {
                std::vector<QPointF> points;
                for (const TD3Projected& pt : prim.Points) points.emplace_back(pt.X, pt.Y);
                Image.SetPenColor(prim.Pen.Color);
                Image.SetPenWidth(prim.Pen.Width);
                Image.SetBrushColor(prim.BrushColor);
                Image.SetBrushStyle(prim.Filled ? Qt::SolidPattern : Qt::NoBrush);
                Image.DrawPixelPolygon(points);
                break;
            }
            case TD2Primitive::TKind::Line:
                Image.SetPenColor(prim.Pen.Color);
                Image.SetPenWidth(prim.Pen.Width);
                Image.DrawPixelLine(QPointF(prim.Points[0].X, prim.Points[0].Y),
                                    QPointF(prim.Points[1].X, prim.Points[1].Y));
                break;
            case TD2Primitive::TKind::Text: {
                Image.SetFontColor(prim.FontColor);
                const QString text = Q(prim.Text);
                // The label sits beside the end of its axis, clear of the line.
                const int h = Image.TextHeight(text);
                Image.TextOut(int(std::lround(prim.Points[0].X)) + 3, int(std::lround(prim.Points[0].Y)) - h, text);
                break;
            }
        }
    }
    Image.SetPenColor(pen);
    Image.SetPenWidth(width);
    Image.SetBrushColor(brush);
    Image.SetBrushStyle(style);
    Image.SetFontColor(font);
}

// The window's number edits: 70 to 110 pixels wide; the ones that only show a
// value are read-only.
const platform::TEditLook kEditLook{110, 70};
const platform::TEditLook kShownEditLook{110, 70, 0, true, true};

// Whether a top-level window of exactly this title is shown.
bool TopLevelWindowTitled(const QString& Title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == Title) return true;
    return false;
}

// The result file of the design holds no design.
bool DesignFileHoldsNoDesign(const std::string& Path) {
    if (Path.empty()) return false;
    std::vector<std::uint8_t> bytes;
    if (TryReadFileStart(Path, SIZE_MAX, bytes) != TFileReadOutcome::Read) return false;
    const std::string text(bytes.begin(), bytes.end());
    return text.find("\r\nNO VALID DESIGN\r\n") != std::string::npos;
}

QLabel* NewUnit(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(34);
    return l;
}

QGroupBox* NewGroup(QWidget* parent, const char* caption, QGridLayout*& grid) {
    auto* g = new QGroupBox(QString::fromLatin1(caption), parent);
    {
        QFont f = g->font();
        f.setBold(true);
        g->setFont(f);
    }
    grid = new QGridLayout(g);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return g;
}

// Labels inside a bold group keep the normal weight.
QLabel* Caption(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(false);
    l->setFont(f);
    return l;
}

}  // namespace

// =====================================================================================
// Opening and saving

void WriteFootingStructuralDefaults() {
    FootingConcreteStrength = UnitSystem == 1 ? 30 : 4000;
    FootingRebarYield = UnitSystem == 1 ? 420 : 60000;
}

void OpenFootingStructuralDesign(TPageServices& Services) {
    const TSelectedFooting& f = SelectedFooting;
    auto window = std::make_unique<TFRMFootingStructuralDesign>(&Services);
    TFRMFootingStructuralDesign& w = *window;
    w.CBShowHints->setChecked(Services.HintsShown());
    const double side = f.ColumnWidthX;
    double length = side;
    if (f.Shape == TFootingShape::RectangularFooting) length = side * f.LBRatio;
    if (f.Shape == TFootingShape::LongFooting) length = f.L;
    platform::SetEditText(*w.EDTColumnWidth, Fixed(side, kTextPrecision, 1), [&w] { w.EDTColumnWidthChange(); });
    platform::SetEditText(*w.EDTColumnLength, Fixed(length, kTextPrecision, 1), [&w] { w.EDTColumnLengthChange(); });
    w.BBTNDesignClick();
    Services.SetHelpContext(kHelpFootingStructuralDesign);
    platform::ExecModal(w);
    w.hide();
    window.reset();
    Services.SetHelpContext(kHelpShallowBearingCapacity);
    Services.SelectPage(pgShallowBC);
}

bool SaveSelectedStructuralDesign() {
    if (DesignFileHoldsNoDesign(TempFootingStructuralDesignPath)) {
        platform::ShowErrorMessage(QString::fromLatin1(kNoDesignToSaveMessage));
        return false;
    }
    return SaveStructuralDesignOfFooting();
}

// =====================================================================================
// Creation

TFRMFootingStructuralDesign::TFRMFootingStructuralDesign(TPageServices* Services)
    : QDialog(Services ? &Services->MainWindow() : nullptr), Services_(Services) {
    setObjectName(QStringLiteral("FRMFootingStructuralDesign"));
    setWindowTitle(QStringLiteral("Structural Design of Selected Footing"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    BuildControls();
    // The window of the design size where the screen has room for it and its
    // title bar, else as large as the work area allows.
    window_look::FitOnWorkArea(*this, QSize(1240, 780));
    ElasticForm1 = new TElasticForm(this);
    ElasticForm1->SetDesignSize(QSize(1240, 780));
    ElasticForm1->OnAfterResize = [this] { platform::Guard([this] { ElasticForm1AfterResize(); }); };
    ConnectControls();
    InstallWindowHelp(*this, kHelpFootingStructuralDesign);
    FormCreate();
}

TFRMFootingStructuralDesign::~TFRMFootingStructuralDesign() { platform::QuietenForDestruction(*this); }

void TFRMFootingStructuralDesign::BuildControls() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(4);

    // --- tool bar -----------------------------------------------------------------------
    auto* bar = new QHBoxLayout;
    bar->setSpacing(4);
    auto speed = [&](QToolButton*& b, const char* name, TGlyph glyph, const char* hint) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(GlyphIcon(glyph));
        b->setIconSize(QSize(24, 24));
        b->setMouseTracking(true);
        SetControlHint(b, QString::fromLatin1(hint));
        bar->addWidget(b);
    };
    speed(SBRotateCCW, "SBRotateCCW", TGlyph::TurnCCW, "ROTATE FOOTING COUNTERCLOCKWISE");
    speed(SBRotateCW, "SBRotateCW", TGlyph::TurnCW, "ROTATE FOOTING CLOCKWISE");
    speed(SBRotationUpwards, "SBRotationUpwards", TGlyph::Up, "ROTATE FOOTING UPWARDS");
    speed(SBRotateDownwards, "SBRotateDownwards", TGlyph::Down, "ROTATE FOOTING DOWNWARDS");
    auto button = [&](QPushButton*& b, const char* name, const char* caption) {
        b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMouseTracking(true);
        b->setAutoDefault(false);
        bar->addWidget(b);
    };
    button(BBTNZoomIn, "BBTNZoomIn", "Zoom In");
    button(BBTNZoomOut, "BBTNZoomOut", "Zoom Out");
    button(BBTNISO, "BBTNISO", "ISO");
    button(BBTNPlanView, "BBTNPlanView", "PLAN VIEW");
    bar->addSpacing(8);
    auto check = [&](QCheckBox*& c, const char* name, const char* caption, bool checked) {
        c = new QCheckBox(QString::fromLatin1(caption), this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(checked);
        bar->addWidget(c);
    };
    check(CBShowFootingRebars, "CBShowFootingRebars", "Show Footing Reinforcement", true);
    check(CBShowAxes, "CBShowAxes", "Show Axes", false);
    check(CBShowHints, "CBShowHints", "Show Hints", false);
    bar->addStretch(1);
    button(BBTNDesign, "BBTNDesign", "REDESIGN");
    SetControlHint(BBTNDesign, QStringLiteral("ROTATE FOOTING UPWARD"));
    {
        QFont f = BBTNDesign->font();
        f.setBold(true);
        BBTNDesign->setFont(f);
        BBTNDesign->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    }
    BBTNDesign->hide();
    button(BBTNSaveShallowBC, "BBTNSaveShallowBC", "SAVE SELECTED STRUCTURAL DESIGN");
    SetControlHint(BBTNSaveShallowBC, QStringLiteral("PRESS TO SAVE CURRENT FOOTING STRUCTURAL DESIGN"));
    ShowControlHint(BBTNSaveShallowBC, true);
    BitBtn3 = new QPushButton(this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setAutoDefault(false);
    platform::SetButtonKind(*BitBtn3, platform::TModalResult::Close, *this);
    bar->addWidget(BitBtn3);
    root->addLayout(bar);
    for (QPushButton* b : {BBTNZoomIn, BBTNZoomOut, BBTNISO, BBTNPlanView})
        SetControlHint(b, b->text().toUpper());

    // --- drawing on the left, inputs and bar table on the right -------------------------
    auto* body = new QHBoxLayout;
    body->setSpacing(6);
    auto* left = new QVBoxLayout;
    PNLSelectedRebar = new QLabel(this);
    PNLSelectedRebar->setObjectName(QStringLiteral("PNLSelectedRebar"));
    PNLSelectedRebar->setAlignment(Qt::AlignCenter);
    PNLSelectedRebar->setFrameShape(QFrame::Panel);
    PNLSelectedRebar->setFrameShadow(QFrame::Raised);
    PNLSelectedRebar->setMinimumHeight(26);
    {
        QFont f = PNLSelectedRebar->font();
        f.setBold(true);
        PNLSelectedRebar->setFont(f);
    }
    left->addWidget(PNLSelectedRebar);
    FootingImage = new TMathImage(this);
    FootingImage->setObjectName(QStringLiteral("FootingImage"));
    FootingImage->setMinimumSize(360, 300);
    FootingImage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    left->addWidget(FootingImage, 1);
    body->addLayout(left, 1);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("PNLInputs"));
    right->setMinimumWidth(kInputsWidth);
    right->setMaximumWidth(kInputsWidth);
    PNLInputs_ = right;
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    QGridLayout* g = nullptr;
    auto* design = NewGroup(right, "FOOTING DESIGN", g);
    CBConcreteCode = new QComboBox(design);
    CBConcreteCode->setObjectName(QStringLiteral("CBConcreteCode"));
    CBConcreteCode->setEditable(false);
    CBConcreteCode->setMinimumWidth(200);
    g->addWidget(CBConcreteCode, 0, 0);
    auto* choices = new QHBoxLayout;
    g->addLayout(choices, 1, 0);
    RGMetricChoices = new platform::TRadioGroup(QString(), design);
    RGMetricChoices->setObjectName(QStringLiteral("RGMetricChoices"));
    RGMetricChoices->SetItems({QStringLiteral("EUROPEAN"), QStringLiteral("CANADIAN")});
    RGMetricChoices->SetColumns(2);
    choices->addWidget(RGMetricChoices);
    RGMinimumReinforcement = new platform::TRadioGroup(QString(), design);
    RGMinimumReinforcement->setObjectName(QStringLiteral("RGMinimumReinforcement"));
    RGMinimumReinforcement->SetItems({QStringLiteral("SHRINKAGE && TEMPERATURE"), QStringLiteral("FLEXURE")});
    RGMinimumReinforcement->SetColumns(2);
    RGMinimumReinforcement->setMouseTracking(true);
    SetControlHint(RGMinimumReinforcement,
                   QStringLiteral("CODE REQUIRES THAT MINIMUM REINFORCEMENT OF FOOTINGS IS BASED ON SHRINKAGE && "
                                  "TEMPERATURE.  HOWEVER, SOME ENGINEERS PREFER TO USE MINUMUM REINFORCEMENT BASED ON "
                                  "MIMUMUM REINFORCEMENT FOR FLEXURE, WHICH IS MORE CONSERVATIVE"));
    choices->addWidget(RGMinimumReinforcement);
    choices->addStretch(1);
    for (platform::TRadioGroup* r : {RGMetricChoices, RGMinimumReinforcement}) {
        QFont f = r->font();
        f.setBold(false);
        r->setFont(f);
    }
    column->addWidget(design);

    auto* rowOfTwo = new QHBoxLayout;
    rowOfTwo->setSpacing(4);
    auto* material = NewGroup(right, "MATERIAL PROPERTIES", g);
    EdtFcp =
        platform::NewEdit(material, "EdtFcp", QString(), "NOMINAL STRENGTH OF CONCRETE", SetControlHint, kEditLook);
    EdtFy =
        platform::NewEdit(material, "EdtFy", QString(), "NOMINAL YIELD STRENGTH OF STEEL", SetControlHint, kEditLook);
    LBLfcp = NewUnit(material, "LBLfcp");
    LblFy = NewUnit(material, "LblFy");
    g->addWidget(Caption(material, QStringLiteral("Concrete Strength  f'c")), 0, 0);
    g->addWidget(EdtFcp, 0, 1);
    g->addWidget(LBLfcp, 0, 2);
    g->addWidget(Caption(material, QStringLiteral("Steel Yield Strength  F<sub>Y</sub>")), 1, 0);
    g->addWidget(EdtFy, 1, 1);
    g->addWidget(LblFy, 1, 2);
    rowOfTwo->addWidget(material);
    auto* columnGeometry = NewGroup(right, "COLUMN GEOMETRY", g);
    EDTColumnWidth = platform::NewEdit(columnGeometry, "EDTColumnWidth", QString(),
                                       "COLUMN WIDTH IN THE X DIRECTION OF THE FOOTING", SetControlHint, kEditLook);
    EDTColumnLength = platform::NewEdit(columnGeometry, "EDTColumnLength", QString(),
                                        "COLUMN WIDTH IN THE Y DIRECTION OF THE FOOTING", SetControlHint, kEditLook);
    LblColWidthX = NewUnit(columnGeometry, "LblColWidthX");
    LblColWidthY = NewUnit(columnGeometry, "LblColWidthY");
    g->addWidget(Caption(columnGeometry, QStringLiteral("Column width (X)")), 0, 0);
    g->addWidget(EDTColumnWidth, 0, 1);
    g->addWidget(LblColWidthX, 0, 2);
    g->addWidget(Caption(columnGeometry, QStringLiteral("Column Width (Y)")), 1, 0);
    g->addWidget(EDTColumnLength, 1, 1);
    g->addWidget(LblColWidthY, 1, 2);
    rowOfTwo->addWidget(columnGeometry);
    column->addLayout(rowOfTwo);

    auto* footing = NewGroup(right, "FOOTING GEOMETRY && PRESSURE", g);
    EDTFootingWidth = platform::NewEdit(footing, "EDTFootingWidth", QString(), "FOOTING WIDTH IN THE X DIRECTION",
                                        SetControlHint, kShownEditLook);
    EDTFootingLength = platform::NewEdit(footing, "EDTFootingLength", QString(), "FOOTING LENGTH IN THE Y DIRECTION",
                                         SetControlHint, kShownEditLook);
    EDTEccentricityX = platform::NewEdit(footing, "EDTEccentricityX", QString(),
                                         "ECCENTRICITY OF LOAD MEASURED FROM THE CENTER OF THE FOOTING", SetControlHint,
                                         kShownEditLook);
    EDTFootingThickness = platform::NewEdit(footing, "EDTFootingThickness", QString(),
                                            "THICKNESS OF FOOTING IN THE Z DIRECTION", SetControlHint, kEditLook);
    EDTFootingDeadLoad =
        platform::NewEdit(footing, "EDTFootingDeadLoad", QString(), kLoadHint, SetControlHint, kEditLook);
    EDTFootingLiveLoad =
        platform::NewEdit(footing, "EDTFootingLiveLoad", QString(), kLoadHint, SetControlHint, kEditLook);
    EDTFootingFactoredLoad =
        platform::NewEdit(footing, "EDTFootingFactoredLoad", QString(), kLoadHint, SetControlHint, kEditLook);
    // The dead and live loads show their hint always.
    ShowControlHint(EDTFootingDeadLoad, true);
    ShowControlHint(EDTFootingLiveLoad, true);
    LblFootWidth = NewUnit(footing, "LblFootWidth");
    LblFootLength = NewUnit(footing, "LblFootLength");
    LblFootEccentricityX = NewUnit(footing, "LblFootEccentricityX");
    LblFootThickness = NewUnit(footing, "LblFootThickness");
    LblFootDeadLoad = NewUnit(footing, "LblFootDeadLoad");
    LBLFootLiveLoad = NewUnit(footing, "LBLFootLiveLoad");
    LblFootFactoredLoad = NewUnit(footing, "LblFootFactoredLoad");
    CBMinFootThickness = new QCheckBox(QStringLiteral("Use Min Required"), footing);
    CBMinFootThickness->setObjectName(QStringLiteral("CBMinFootThickness"));
    CBMinFootThickness->setChecked(true);
    {
        QFont f = CBMinFootThickness->font();
        f.setBold(false);
        CBMinFootThickness->setFont(f);
    }
    struct TRow {
        const char* caption;
        QLineEdit* edit;
        QLabel* unit;
        int row, col;
    };
    const TRow rows[] = {
        {"Footing width (X)", EDTFootingWidth, LblFootWidth, 0, 0},
        {"Footing Length (Y)", EDTFootingLength, LblFootLength, 1, 0},
        {"Load Eccentricity", EDTEccentricityX, LblFootEccentricityX, 2, 0},
        {"Footing Thickness (Z)", EDTFootingThickness, LblFootThickness, 3, 0},
        {"Dead/Permanent Load", EDTFootingDeadLoad, LblFootDeadLoad, 0, 3},
        {"Live/Variable Load", EDTFootingLiveLoad, LBLFootLiveLoad, 1, 3},
        {"Footing Factored Load", EDTFootingFactoredLoad, LblFootFactoredLoad, 2, 3},
    };
    for (const TRow& r : rows) {
        g->addWidget(Caption(footing, QString::fromLatin1(r.caption)), r.row, r.col);
        g->addWidget(r.edit, r.row, r.col + 1);
        g->addWidget(r.unit, r.row, r.col + 2);
    }
    g->addWidget(CBMinFootThickness, 3, 3, 1, 3);
    g->setColumnMinimumWidth(2, 40);
    column->addWidget(footing);

    PNLRebar = new QFrame(right);
    PNLRebar->setObjectName(QStringLiteral("PNLRebar"));
    auto* rebar = new QVBoxLayout(PNLRebar);
    rebar->setContentsMargins(0, 2, 0, 0);
    rebar->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("DESIGN OF REINFORCEMENT"), PNLRebar);
    title->setAlignment(Qt::AlignCenter);
    {
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
    }
    rebar->addWidget(title);
    auto* invitation =
        new QLabel(QStringLiteral("Click On the Proper Line Below to Select the Desired Reinforcement Size"), PNLRebar);
    invitation->setAlignment(Qt::AlignCenter);
    {
        QPalette pal = invitation->palette();
        pal.setColor(QPalette::WindowText, QColor(160, 0, 0));
        invitation->setPalette(pal);
    }
    rebar->addWidget(invitation);
    SGRDRebarDesign = new TStringGrid(PNLRebar);
    SGRDRebarDesign->setObjectName(QStringLiteral("SGRDRebarDesign"));
    SGRDRebarDesign->SetColCount(RebarColCount);
    SGRDRebarDesign->SetRowCount(kRebarRowCount);
    SGRDRebarDesign->SetFixedRows(RebarFirstRow);
    SGRDRebarDesign->SetFixedCols(0);
    SGRDRebarDesign->SetOptions(TStringGrid::goFixedVertLine | TStringGrid::goFixedHorzLine |
                                TStringGrid::goVertLine | TStringGrid::goHorzLine | TStringGrid::goRowSelect);
    SGRDRebarDesign->setToolTipDuration(8000);
    for (int c = 0; c < RebarColCount; ++c) SGRDRebarDesign->SetCells(c, 0, kRebarHeadings[c]);
    rebar->addWidget(SGRDRebarDesign, 1);
    column->addWidget(PNLRebar, 1);
    body->addWidget(right);
    root->addLayout(body, 1);
}

void TFRMFootingStructuralDesign::ConnectControls() {
    using platform::ConnectClick;
    using platform::ConnectUserEdit;
    using platform::Guarded;
    fChange = {
        {EdtFcp, [this] { EdtFcpChange(); }},
        {EdtFy, [this] { EdtFyChange(); }},
        {EDTColumnWidth, [this] { EDTColumnWidthChange(); }},
        {EDTColumnLength, [this] { EDTColumnLengthChange(); }},
        {EDTFootingFactoredLoad, [this] { EDTFootingFactoredLoadChange(); }},
        {EDTFootingThickness, [this] { EDTFootingThicknessChange(); }},
        {EDTFootingDeadLoad, [this] { EDTFootingDeadLoadChange(); }},
        {EDTFootingLiveLoad, [this] { EDTFootingLiveLoadChange(); }},
    };
    for (const auto& [edit, handler] : fChange) ConnectUserEdit(*edit, this, handler);
    const std::pair<QLineEdit*, std::function<void(int)>> enter[] = {
        {EdtFcp, [this](int k) { EdtFcpKeyPress(k); }},
        {EdtFy, [this](int k) { EdtFyKeyPress(k); }},
        {EDTColumnWidth, [this](int k) { EDTColumnWidthKeyPress(k); }},
        {EDTColumnLength, [this](int k) { EDTColumnLengthKeyPress(k); }},
        {EDTFootingFactoredLoad, [this](int k) { EDTFootingFactoredLoadKeyPress(k); }},
        {EDTFootingThickness, [this](int k) { EDTFootingThicknessKeyPress(k); }},
    };
    for (const auto& [edit, handler] : enter)
        connect(edit, &QLineEdit::returnPressed, this, Guarded([h = handler] { h(Qt::Key_Return); }));

    ConnectClick(*CBMinFootThickness, this, [this] { CBMinFootThicknessClick(); });
    ConnectClick(*CBShowFootingRebars, this, [this] { CBShowFootingRebarsClick(); });
    ConnectClick(*CBShowAxes, this, [this] { CBShowAxesClick(); });
    ConnectClick(*BBTNDesign, this, [this] { BBTNDesignClick(); });
    ConnectClick(*BBTNSaveShallowBC, this, [this] { BBTNSaveShallowBCClick(); });
    ConnectClick(*BBTNISO, this, [this] { BBTNISOClick(); });
    ConnectClick(*BBTNPlanView, this, [this] { BBTNPlanViewClick(); });
    platform::ConnectUserSelect(*CBConcreteCode, this, [this] { CBConcreteCodeSelect(); });
    platform::ConnectUserRadioClick(*RGMetricChoices, this, [this] { RGMetricChoicesClick(); });
    platform::ConnectUserRadioClick(*RGMinimumReinforcement, this, [this] { RGMinimumReinforcementClick(); });

    // Buttons that act while they are held.
    auto held = [this](QAbstractButton* b, std::function<void()> down, std::function<void()> up) {
        connect(b, &QAbstractButton::pressed, this, Guarded(std::move(down)));
        connect(b, &QAbstractButton::released, this, Guarded(std::move(up)));
    };
    held(SBRotateCCW, [this] { SBRotateCCWMouseDown(); }, [this] { SBRotateMouseUp(); });
    held(SBRotateCW, [this] { SBRotateCWMouseDown(); }, [this] { SBRotateMouseUp(); });
    held(SBRotationUpwards, [this] { SBRotationUpwardsMouseDown(); }, [this] { SBRotateMouseUp(); });
    held(SBRotateDownwards, [this] { SBRotateDownwardsMouseDown(); }, [this] { SBRotateMouseUp(); });
    held(BBTNZoomIn, [this] { BBTNZoomInMouseDown(); }, [this] { BBTNZoomMouseUp(); });
    held(BBTNZoomOut, [this] { BBTNZoomOutMouseDown(); }, [this] { BBTNZoomMouseUp(); });

    FootingImage->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int, int) {
        FootingImageMouseDown(b, s);
    };
    FootingImage->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { FootingImageMouseUp(); };
    FootingImage->OnMouseWheel = [this](int delta, Qt::KeyboardModifiers, int, int) { FootingImageMouseWheel(delta); };
    FootingImage->OnMouseEnter = [this] { FootingImageMouseEnter(); };
    FootingImage->OnRotating = [this] { FootingImageRotating(); };
    FootingImage->OnZooming = [this] { FootingImageZooming(); };
    FootingImage->OnResize = [this] { FootingImageResize(); };

    SGRDRebarDesign->OnDrawCell = [this](QPainter& c, int col, int row, const QRect& r, unsigned state) {
        SGRDRebarDesignDrawCell(c, col, row, r, state);
    };
    SGRDRebarDesign->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) { SGRDRebarDesignMouseMove(x, y); };
    SGRDRebarDesign->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        SGRDRebarDesignMouseUp();
    };

    // Pointer moves over the edits and the tool-bar buttons set their hints;
    // clicks into some edits have handlers of their own.
    for (QLineEdit* e : {EdtFcp, EdtFy, EDTColumnWidth, EDTColumnLength, EDTFootingWidth, EDTFootingLength,
                         EDTFootingFactoredLoad, EDTEccentricityX, EDTFootingThickness})
        fMoves[e] = [this, e] { EdtFcpMouseMove(e); };
    fMoves[RGMinimumReinforcement] = [this] { EdtFcpMouseMove(RGMinimumReinforcement); };
    // Its buttons show the group's hint.
    for (int i = 0; i < RGMinimumReinforcement->Count(); ++i)
        fMoves[RGMinimumReinforcement->Button(i)] = [this] { EdtFcpMouseMove(RGMinimumReinforcement); };
    for (QWidget* b : std::initializer_list<QWidget*>{SBRotateCCW, SBRotateCW, SBRotationUpwards, SBRotateDownwards,
                                                      BBTNZoomIn, BBTNZoomOut, BBTNISO, BBTNPlanView, BBTNDesign})
        fMoves[b] = [this, b] { SBRotateCCWMouseMove(b); };
    for (const auto& entry : fMoves) entry.first->installEventFilter(this);
    // The bar table's columns follow its width as the layout gives it.
    SGRDRebarDesign->viewport()->installEventFilter(this);
    EDTFootingDeadLoad->installEventFilter(this);
    EDTFootingLiveLoad->installEventFilter(this);
}

bool TFRMFootingStructuralDesign::eventFilter(QObject* watched, QEvent* e) {
    platform::Guard([&] {
        if (watched == SGRDRebarDesign->viewport() && e->type() == QEvent::Resize) {
            SizeRebarColumns();
        } else if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            const auto it = fMoves.find(watched);
            if (it != fMoves.end()) it->second();
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            if (watched == EDTFootingWidth) EDTFootingWidthMouseUp();
            else if (watched == EDTFootingLength) EDTFootingLengthMouseUp();
            else if (watched == EDTEccentricityX) EDTEccentricityXMouseUp();
            else if (watched == EDTFootingThickness) EDTFootingThicknessClick();
        }
    });
    return QDialog::eventFilter(watched, e);
}

void TFRMFootingStructuralDesign::FormCreate() {
    const bool si = IsSI();
    const TSelectedFooting& f = SelectedFooting;
    // The codes: the Eurocode in SI only.
    CBConcreteCode->clear();
    CBConcreteCode->addItems({QStringLiteral("ACI 318-11"), QStringLiteral("ACI 318-14")});
    if (si) CBConcreteCode->addItem(QStringLiteral("EUROCODEs 2&7  UK ANNEX"));
    platform::SetComboIndex(*CBConcreteCode, si ? EurocodeConcreteCode : 0);
    ConcreteCode = static_cast<uint8_t>(CBConcreteCode->currentIndex());

    // The window opens in plan view.
    FootingImage->SetD3Yrotation(kIsoYrotation);
    FootingImage->SetD3Zrotation(kIsoZrotation);
    FootingImage->SetD3Yrotation(kPlanYrotation);
    FootingImage->SetD3Zrotation(kPlanZrotation);
    bPlanView = true;

    // A strength converted from the other unit system shows its nearest grade;
    // the stored number stays as converted, so a switch back returns it.
    // (Written without storing them back: only the user's typing does.)
    EdtFcp->setText(Fixed(FootingStrengthShown(FootingConcreteStrength, false), kTextPrecision, 0));
    EdtFy->setText(Fixed(FootingStrengthShown(FootingRebarYield, true), kTextPrecision, 0));
    ShowDesignButton();
    SGRDRebarDesign->SetRowCount(kRebarRowCount);
    PNLRebar->hide();
    RGMetricChoices->setVisible(si);
    RGMetricChoices->setEnabled(si);
    RGMinimumReinforcement->setVisible(!si);
    RGMinimumReinforcement->setEnabled(!si);
    RGMetricChoices->SetItemIndex(1);
    RGMinimumReinforcement->SetItemIndex(MinimumReinforcementBasis <= 1 ? MinimumReinforcementBasis : 0);
    ZoomMag = 1.0;
    fontsize = FootingImage->FontSize();
    platform::SetComboIndex(*CBConcreteCode, ConcreteCode);

    // Footing and loads, the loads in kips (US) or kN.
    const double display = si ? 1.0 : 1.0 / ForcePerForceUnit();
    SetEdit(EDTFootingWidth, Fixed(f.B, kTextPrecision, 2));
    SetEdit(EDTFootingLength, Fixed(f.L, kTextPrecision, 2));
    SetEdit(EDTFootingDeadLoad, Fixed(kServiceShare * f.Load * display, kTextPrecision, 2));
    SetEdit(EDTFootingLiveLoad, Fixed(kServiceShare * f.Load * display, kTextPrecision, 2));
    SetEdit(EDTFootingFactoredLoad, Fixed(EvenSplitLoadFactor(ConcreteCode) * f.Load * display, kTextPrecision, 2));
    SetEdit(EDTEccentricityX, Fixed(f.EccentricityB, kTextPrecision, 2));

    p1 = {0.0, 0.0, 0.0};
    p2 = {f.B, f.L, kStartBoxHeight};
    SetEdit(EDTColumnWidth, Fixed(f.ColumnWidthX, kColumnTextPrecision, 2));
    SetEdit(EDTColumnLength, Fixed(f.ColumnWidthY, kColumnTextPrecision, 2));
    const double c1 = StrToFloatEitherSeparator(S(FieldEdit(*this, TFootingStructuralField::ColumnWidth).text()));
    const double c2 = StrToFloatEitherSeparator(S(FieldEdit(*this, TFootingStructuralField::ColumnLength).text()));

    const double h =
        StartingFootingThickness(ConcreteCode, f, c1, c2, FootingConcreteStrength, FootingRebarYield, UnitSystem);
    SetEdit(EDTFootingThickness, Fixed(h, kTextPrecision, 0));
    p2.z = h / SmallLengthsPerLengthUnit(UnitSystem);

    XBarsMinimum.fill(false);
    YBarsMinimum.fill(false);
    xRebars.fill(0);
    yRebars.fill(0);
    SetUnitLabels();
    platform::SetItemIndex(*RGMetricChoices, FootingMetricChoice <= 1 ? FootingMetricChoice : 0,
                           [this] { RGMetricChoicesClick(); });
    if (Services_) Services_->OfferStructuralDesignSave();
}

void TFRMFootingStructuralDesign::FormShow() {}

void TFRMFootingStructuralDesign::SetUnitLabels() {
    LBLfcp->setText(Q(StressUnitLabel()));
    LblFy->setText(Q(StressUnitLabel()));
    for (QLabel* l : {LblColWidthX, LblColWidthY, LblFootThickness}) l->setText(Q(SmallLengthUnitLabel()));
    for (QLabel* l : {LblFootWidth, LblFootLength, LblFootEccentricityX}) l->setText(Q(LengthUnitLabel()));
    for (QLabel* l : {LblFootDeadLoad, LBLFootLiveLoad, LblFootFactoredLoad}) l->setText(Q(ForceUnitLabel()));
    if (IsLongFooting()) LblFootFactoredLoad->setText(Q(ForceUnitLabel() + "/" + LengthUnitLabel()));
    SGRDRebarDesign->SetCells(0, 1, QString());
    for (int c = 1; c < RebarColCount; ++c) SGRDRebarDesign->SetCells(c, 1, Q(SmallLengthUnitLabel()));
}

// =====================================================================================
// Inputs

void TFRMFootingStructuralDesign::SetEdit(QLineEdit* Edit, const QString& Text) {
    const auto it = fChange.find(Edit);
    platform::SetEditText(*Edit, Text, it != fChange.end() ? it->second : platform::THandler{});
}

void TFRMFootingStructuralDesign::ShowDesignButton() {
    fInputsDesigned = false;
    BBTNDesign->show();
    // The button's place is known once its layout has placed it.
    if (QLayout* l = layout()) l->activate();
    platform::SetCursorPos(BBTNDesign->mapToGlobal(BBTNDesign->rect().center()));
}

// A typed strength is read by the next design, which stores it once it lies
// in its range: a refused one is never stored.
void TFRMFootingStructuralDesign::EdtFcpChange() {
    fConcreteStrengthTyped = true;
    ShowDesignButton();
}
void TFRMFootingStructuralDesign::EdtFyChange() {
    fYieldStrengthTyped = true;
    ShowDesignButton();
}
void TFRMFootingStructuralDesign::EDTColumnLengthChange() { ShowDesignButton(); }
void TFRMFootingStructuralDesign::EDTFootingFactoredLoadChange() { ShowDesignButton(); }
void TFRMFootingStructuralDesign::EDTFootingThicknessChange() { ShowDesignButton(); }
void TFRMFootingStructuralDesign::CBMinFootThicknessClick() { ShowDesignButton(); }

void TFRMFootingStructuralDesign::EDTColumnWidthChange() {
    SetEdit(EDTColumnLength, FieldEdit(*this, TFootingStructuralField::ColumnWidth).text());
    ShowDesignButton();
}

void TFRMFootingStructuralDesign::EdtFcpKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) BBTNDesignClick();
}
void TFRMFootingStructuralDesign::EdtFyKeyPress(int Key) { EdtFcpKeyPress(Key); }
void TFRMFootingStructuralDesign::EDTColumnWidthKeyPress(int Key) { EdtFcpKeyPress(Key); }
void TFRMFootingStructuralDesign::EDTColumnLengthKeyPress(int Key) { EdtFcpKeyPress(Key); }
void TFRMFootingStructuralDesign::EDTFootingFactoredLoadKeyPress(int Key) { EdtFcpKeyPress(Key); }
void TFRMFootingStructuralDesign::EDTFootingThicknessKeyPress(int Key) { EdtFcpKeyPress(Key); }

void TFRMFootingStructuralDesign::EDTFootingThicknessClick() {
    // The click that takes the thickness over from "Use Min Required" selects
    // its text, so that the thickness typed next replaces it.
    const bool takenOver = CBMinFootThickness->isChecked();
    platform::SetChecked(*CBMinFootThickness, false, [this] { CBMinFootThicknessClick(); });
    if (takenOver) EDTFootingThickness->selectAll();
}

void TFRMFootingStructuralDesign::FactoredLoadFromServiceLoads() {
    const double D = NumberOrZero(FieldEdit(*this, TFootingStructuralField::DeadLoad));
    const double L = NumberOrZero(FieldEdit(*this, TFootingStructuralField::LiveLoad));
    SetEdit(EDTFootingFactoredLoad, Fixed(FactoredFootingLoad(ConcreteCode, D, L), kTextPrecision, 2));
    FootingLoadsEdited = true;
}

void TFRMFootingStructuralDesign::EDTFootingDeadLoadChange() { FactoredLoadFromServiceLoads(); }
void TFRMFootingStructuralDesign::EDTFootingLiveLoadChange() { FactoredLoadFromServiceLoads(); }

void TFRMFootingStructuralDesign::CBConcreteCodeSelect() {
    ConcreteCode = static_cast<uint8_t>(std::max(0, CBConcreteCode->currentIndex()));
    FactoredLoadFromServiceLoads();
}

void TFRMFootingStructuralDesign::RGMetricChoicesClick() {
    FootingMetricChoice = static_cast<uint8_t>(std::max(0, RGMetricChoices->ItemIndex()));
    BBTNDesignClick();
}

void TFRMFootingStructuralDesign::RGMinimumReinforcementClick() {
    MinimumReinforcementBasis = static_cast<uint8_t>(std::max(0, RGMinimumReinforcement->ItemIndex()));
    BBTNDesignClick();
}

void TFRMFootingStructuralDesign::EDTFootingWidthMouseUp() {
    platform::ShowInformationMessage(QString::fromLatin1(kDimensionsMessage));
}
void TFRMFootingStructuralDesign::EDTFootingLengthMouseUp() { EDTFootingWidthMouseUp(); }
void TFRMFootingStructuralDesign::EDTEccentricityXMouseUp() {
    platform::ShowInformationMessage(QString::fromLatin1(kEccentricityMessage));
}

void TFRMFootingStructuralDesign::EdtFcpMouseMove(QWidget* Sender) { ShowControlHint(Sender, CBShowHints->isChecked()); }
void TFRMFootingStructuralDesign::SBRotateCCWMouseMove(QWidget* Sender) {
    ShowControlHint(Sender, CBShowHints->isChecked());
}

// =====================================================================================
// The design run

void TFRMFootingStructuralDesign::BBTNDesignClick() {
    FillRebarSizes();
    fInputsDesigned = false;
    DesignFooting();
    // A refused run leaves the last design on the screen beside inputs it
    // does not belong to: "REDESIGN" stays.
    if (!fInputsDesigned) {
        BBTNDesign->show();
        return;
    }
    platform::Guard([this] {
        const int row = std::clamp(SelectedRebarIndex, 1, RebarSizeCount) + 1;
        PNLSelectedRebar->setText(QStringLiteral("SHOWING REINFORCEMENT GEOMETRY FOR BAR  #") +
                                  SGRDRebarDesign->Cells(RebarColName, row));
    });
    BBTNDesign->hide();
}

void TFRMFootingStructuralDesign::FillRebarSizes() {
    const std::array<TRebarSize, RebarSizeCount> series = RebarSeries(UnitSystem, FootingMetricChoice);
    for (int i = 0; i < RebarSizeCount; ++i) {
        SGRDRebarDesign->SetCells(RebarColName, RebarFirstRow + i, Q(series[i].Name));
        SGRDRebarDesign->SetCells(RebarColDiameter, RebarFirstRow + i, Q(series[i].DiameterText));
    }
    PNLRebar->show();
    SGRDRebarDesign->SetRowCount(kRebarRowCount);
}

void TFRMFootingStructuralDesign::DesignFooting() {
    TFootingStructuralDesignInput in;
    in.Footing = SelectedFooting;
    in.System = UnitSystem;
    in.Code = std::max(0, CBConcreteCode->currentIndex());
    in.MetricChoice = FootingMetricChoice;
    in.MinimumBasis = MinimumReinforcementBasis;
    in.Texts = GatherFieldTexts<TFootingStructuralField>(
        [this](TFootingStructuralField field) { return S(FieldEdit(*this, field).text()); });
    // The edits may show a converted strength's grade: until the user types,
    // the design uses the stored strength.
    if (!fConcreteStrengthTyped) in.StoredConcreteStrength = FootingConcreteStrength;
    if (!fYieldStrengthTyped) in.StoredYieldStrength = FootingRebarYield;
    in.UseMinimumThickness = CBMinFootThickness->isChecked();
    in.LoadsEdited = FootingLoadsEdited;
    in.SelectedRebarIndex = SelectedRebarIndex;
    in.ShowRebars = CBShowFootingRebars->isChecked();
    in.ShowAxes = CBShowAxes->isChecked();
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(in);

    // The edits the run corrects, each through its change handler, in the
    // order the run wrote them: the footing's size, then the factored load
    // and the thickness of a refusal, or after the warning the thickness and
    // the column sides of a design.
    std::size_t next = 0;
    auto apply = [&](auto Until) {
        for (; next < r.Writes.size() && !Until(r.Writes[next].Field); ++next)
            SetEdit(&FieldEdit(*this, r.Writes[next].Field), Q(r.Writes[next].Text));
    };
    apply([](TFootingStructuralField f) {
        return f != TFootingStructuralField::FootingB && f != TFootingStructuralField::FootingL;
    });
    if (IsLongFooting()) LblFootLength->clear();
    const std::string path = ProgramFolder + FootingStructuralDesignFileName;
    auto none = [](TFootingStructuralField) { return false; };
    if (r.Status == TFootingStructuralStatus::Refused) {
        apply(none);
        CommitFootingStructuralDesign(r, path);
        platform::ShowErrorMessage(Q(r.Message));
        return;
    }
    if (!r.Warning.empty())
        platform::MessageDlg(Q(r.Warning), platform::TMsgDlgType::Warning, platform::mbOK);
    apply(none);
    CommitFootingStructuralDesign(r, path);

    // The table and the per-size data.
    for (int i = 0; i < RebarSizeCount; ++i) {
        const TRebarSizeDesign& s = r.Sizes[i];
        for (int c = 0; c < RebarColCount; ++c) SGRDRebarDesign->SetCells(c, RebarFirstRow + i, Q(r.Table[i][c]));
        xRebarD[i + 1] = yRebarD[i + 1] = s.Size.Diameter;
        xRebars[i + 1] = s.XBars;
        yRebars[i + 1] = s.YBars;
        xRebarsR[i + 1] = {s.BandSpacing, s.OuterSpacing};
    }
    p1 = r.p1;
    p2 = r.p2;
    fRunInput = in;
    fRun = r;
    Redraw();
    SGRDRebarDesign->SetRow(SelectedRebarIndex + 1);
    SGRDRebarDesign->viewport()->update();
    fInputsDesigned = true;
}

// =====================================================================================
// Drawing and result file

TFootingDrawingInput TFRMFootingStructuralDesign::DrawingInputOf(const tMyPoint& P1, const tMyPoint& P2, double dX,
                                                                 double dY) const {
    TFootingDrawingInput d = FootingDrawingInputOf(*fRunInput, *fRun, SelectedRebarIndex);
    d.p1 = P1;
    d.p2 = P2;
    d.dX = dX;
    d.dY = dY;
    d.ShowRebars = CBShowFootingRebars->isChecked();
    d.ShowAxes = CBShowAxes->isChecked();
    return d;
}

void TFRMFootingStructuralDesign::Draw(const TFootingDrawingInput& Input, bool Banded) {
    TFootingDrawing D = Banded ? ::DrawFootingBandedBars(Input) : ::DrawFootingUniformBars(Input);
    // A size without bars draws nothing; its file says that there is no design.
    const std::string path = ProgramFolder + FootingStructuralDesignFileName;
    TempFootingStructuralDesignPath = path;
    WriteResultFile(path, D.FileText);
    PaintScene(*FootingImage, D.Scene);
    if (!D.Error.empty()) RaiseProgramError(D.Error);
}

void TFRMFootingStructuralDesign::DrawFootingUniformBars(const tMyPoint& P1, const tMyPoint& P2, int nX, int nY,
                                                         double dX, double dY) {
    TFootingDrawingInput d = DrawingInputOf(P1, P2, dX, dY);
    d.Banded = false;
    d.nX = nX;
    d.nY = nY;
    Draw(d, false);
}

void TFRMFootingStructuralDesign::DrawFootingBandedBars(const tMyPoint& P1, const tMyPoint& P2,
                                                        std::pair<double, double> Spacings, int nY, double dX,
                                                        double dY) {
    TFootingDrawingInput d = DrawingInputOf(P1, P2, dX, dY);
    d.Banded = true;
    d.BandSpacing = Spacings.first;
    d.OuterSpacing = Spacings.second;
    d.nY = nY;
    Draw(d, true);
}

void TFRMFootingStructuralDesign::Redraw() {
    if (!fRun || !fRunInput || SelectedRebarIndex < 1) return;
    const int i = std::clamp(SelectedRebarIndex, 1, RebarSizeCount);
    if (!fRun->ValidDesign) {
        // No bar size carries the footing: the file says so, the drawing is empty.
        const TFootingDrawing none = NoValidFootingDesign(DrawingInputOf(p1, p2, xRebarD[i], yRebarD[i]));
        TempFootingStructuralDesignPath = ProgramFolder + FootingStructuralDesignFileName;
        WriteResultFile(TempFootingStructuralDesignPath, none.FileText);
        PaintScene(*FootingImage, TD3Scene{});
        return;
    }
    FootingImage->SetBrushColor(0xFFFFFF);
    FootingImage->SetPenColor(0x000000);
    if (IsRectangularFooting())
        DrawFootingBandedBars(p1, p2, xRebarsR[i], yRebars[i], xRebarD[i], yRebarD[i]);
    else
        DrawFootingUniformBars(p1, p2, xRebars[i], yRebars[i], xRebarD[i], yRebarD[i]);
}

void TFRMFootingStructuralDesign::BBTNSaveShallowBCClick() {
    // The file holds the design shown; inputs typed or refused since are not in it.
    if (!fInputsDesigned) {
        platform::ShowErrorMessage(QString::fromLatin1(kInputsNotDesignedMessage));
        return;
    }
    SaveSelectedStructuralDesign();
}

// =====================================================================================
// Bar table

void TFRMFootingStructuralDesign::SGRDRebarDesignDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect,
                                                          unsigned) {
    if (ARow == 0) {
        // The headings wrap within their cells.
        Canvas.fillRect(Rect, Canvas.brush());
        Canvas.drawText(Rect.adjusted(2, 2, -2, -2), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                        SGRDRebarDesign->Cells(ACol, ARow));
        return;
    }
    if (ARow < RebarFirstRow) return;
    const int size = ARow - 1;
    if (size < 1 || size > RebarSizeCount) return;
    const bool yellow = (ACol == RebarColSpacingX && XBarsMinimum[size] && xRebars[size] > 0) ||
                        (ACol == RebarColSpacingY && YBarsMinimum[size] && yRebars[size] > 0);
    if (!yellow) return;
    // Filled yellow, the text written again where the grid writes it.
    Canvas.fillRect(Rect, QColor(Qt::yellow));
    Canvas.setPen(Qt::black);
    Canvas.drawText(Rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    SGRDRebarDesign->Cells(ACol, ARow));
}

void TFRMFootingStructuralDesign::SGRDRebarDesignMouseMove(int X, int Y) {
    int c = -1, r = -1;
    SGRDRebarDesign->MouseToCell(X, Y, c, r);
    SGRDRebarDesign->SetShowHint(CBShowHints->isChecked());
    if (r < RebarFirstRow) return;
    HoveredRebarIndex = r - 1;
    QString hint = QString::fromLatin1(kRowHint);
    if (HoveredRebarIndex >= 1 && HoveredRebarIndex <= RebarSizeCount &&
        (XBarsMinimum[HoveredRebarIndex] || YBarsMinimum[HoveredRebarIndex]))
        hint += QStringLiteral("\n") + QString::fromLatin1(kMinimumHint);
    SGRDRebarDesign->SetHint(hint);
}

void TFRMFootingStructuralDesign::SGRDRebarDesignMouseUp() {
    const QPoint pointer = platform::CursorPos();
    SelectedRebarIndex = HoveredRebarIndex;
    BBTNDesignClick();
    platform::SetCursorPos(pointer);
}

void TFRMFootingStructuralDesign::ElasticForm1AfterResize() {
    // The inputs keep their proportion to the scaled fonts; the drawing takes the rest.
    const int inputs = int(std::lround(kInputsWidth * ElasticForm1->fResize()));
    PNLInputs_->setMinimumWidth(inputs);
    PNLInputs_->setMaximumWidth(inputs);
    if (QLayout* l = layout()) l->activate();
    ApplyDrawingFont();
    SizeRebarColumns();
    Redraw();  // with the scaled font
}

void TFRMFootingStructuralDesign::SizeRebarColumns() {
    TStringGrid& g = *SGRDRebarDesign;
    const int n = RebarColCount;
    const int W = g.ClientWidth();
    const int w0 = W / (2 * n);
    const int w1 = W / int(std::lround(1.5 * n));
    g.SetColWidths(0, w0);
    g.SetColWidths(1, w1);
    const int rest = int(std::lround(0.95 * (W - w0 - w1))) / (n - 2);
    for (int c = 2; c < n; ++c) g.SetColWidths(c, rest);
    // The heading row grows to its wrapped texts.
    const QFontMetrics fm(g.font());
    int height = g.DefaultRowHeight();
    for (int c = 0; c < n; ++c) {
        const QRect box = fm.boundingRect(QRect(0, 0, std::max(1, g.ColWidths(c) - 4), 1000),
                                          Qt::AlignHCenter | Qt::TextWordWrap, g.Cells(c, 0));
        height = std::max(height, box.height() + 6);
    }
    g.SetRowHeights(0, height);
}

// =====================================================================================
// View

void TFRMFootingStructuralDesign::BBTNISOClick() {
    bPlanView = false;
    FootingImage->SetD3Yrotation(kIsoYrotation);
    FootingImage->SetD3Zrotation(kIsoZrotation);
    Redraw();
}

void TFRMFootingStructuralDesign::BBTNPlanViewClick() {
    FootingImage->SetD3Yrotation(kPlanYrotation);
    FootingImage->SetD3Zrotation(kPlanZrotation);
    Redraw();
    bPlanView = true;
}

// The turning buttons turn the footing as their captions say in every view:
// seen from above (the plan view and the tilted views alike) lowering the
// turn angle turns the footing counter-clockwise.
void TFRMFootingStructuralDesign::SBRotateCCWMouseDown() { FootingImage->D3StartRotatingLeft(kFootingRotationStep); }
void TFRMFootingStructuralDesign::SBRotateCWMouseDown() { FootingImage->D3StartRotatingRight(kFootingRotationStep); }

void TFRMFootingStructuralDesign::SBRotationUpwardsMouseDown() {
    bPlanView = false;
    FootingImage->D3StartRotatingDown(kFootingRotationStep);
}

void TFRMFootingStructuralDesign::SBRotateDownwardsMouseDown() {
    bPlanView = false;
    FootingImage->D3StartRotatingUp(kFootingRotationStep);
}

void TFRMFootingStructuralDesign::SBRotateMouseUp() { FootingImage->D3StopRotating(); }

void TFRMFootingStructuralDesign::BBTNZoomInMouseDown() {
    DZoom = 0.01;
    FootingImage->D3StartZoomingIn(kFootingZoomStep);
}

void TFRMFootingStructuralDesign::BBTNZoomOutMouseDown() {
    DZoom = -0.01;
    FootingImage->D3StartZoomingOut(kFootingZoomStep);
}

void TFRMFootingStructuralDesign::BBTNZoomMouseUp() { FootingImage->D3StopZooming(); }

void TFRMFootingStructuralDesign::FootingImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) {
    if (!(Shift & Qt::ControlModifier)) return;
    if (Button == Qt::LeftButton) BBTNZoomInMouseDown();
    if (Button == Qt::RightButton) BBTNZoomOutMouseDown();
}

void TFRMFootingStructuralDesign::FootingImageMouseUp() { FootingImage->D3StopZooming(); }

void TFRMFootingStructuralDesign::FootingImageMouseWheel(int Delta) {
    if (Delta > 0) {
        DZoom = kFootingWheelZoomStep;
        FootingImage->D3ZoomIn(kFootingWheelZoomStep);
    } else if (Delta < 0) {
        DZoom = -kFootingWheelZoomStep;
        FootingImage->D3ZoomOut(kFootingWheelZoomStep);
    }
}

void TFRMFootingStructuralDesign::FootingImageMouseEnter() {
    if (!TopLevelWindowTitled(QStringLiteral("Stratavon"))) FootingImage->setFocus(Qt::MouseFocusReason);
}

void TFRMFootingStructuralDesign::FootingImageRotating() {
    FootingImage->SetBrushColor(0xFFFFFF);
    FootingImage->SetPenColor(0x000000);
    Redraw();
}

void TFRMFootingStructuralDesign::ApplyDrawingFont() {
    if (!(fontsize > 0)) return;  // before the creation took the drawing's font size
    const double scale = ElasticForm1 ? ElasticForm1->fResize() : 1.0;
    const int size = int(std::lround(fontsize * ZoomMag * scale));
    FootingImage->SetFontSize(std::clamp(size, kFootingMinFontSize, kFootingMaxFontSize));
}

void TFRMFootingStructuralDesign::FootingImageZooming() {
    ZoomMag += DZoom;
    ApplyDrawingFont();
    FootingImage->SetBrushColor(0xFFFFFF);
    FootingImage->SetPenColor(0x000000);
    Redraw();
}

void TFRMFootingStructuralDesign::FootingImageResize() { Redraw(); }

void TFRMFootingStructuralDesign::CBShowFootingRebarsClick() { Redraw(); }
void TFRMFootingStructuralDesign::CBShowAxesClick() { Redraw(); }
