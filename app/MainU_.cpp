// Main window frame: construction of the menus and panels, creation, show,
// close and the rules applied after every resize.
#include "app/MainU_.h"

#include "app/MainPageTable.h"
#include "app/ResultFileCommands.h"
#include "app/controls/LayerStrip.h"
#include "app/controls/ZKRulers.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/ControlErrors.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ElasticForm.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "platform/TabFit.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

int RoundInt(double v) { return static_cast<int>(std::lround(v)); }

QFrame* VerticalRule(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

int MeasureTextWidth(const QString& Text, const QFont& Font) {
    const QFontMetrics metrics(Font);
    return metrics.horizontalAdvance(Text);
}

TFRMMain::TFRMMain(QWidget* parent)
    : QMainWindow(parent),
      TShallowPage(static_cast<TPageServices&>(*this)),
      TExpansivePage(static_cast<TPageServices&>(*this)),
      TLateralPilePage(static_cast<TPageServices&>(*this)),
      TPileGroupsPage(static_cast<TPageServices&>(*this)),
      THelicalPage(static_cast<TPageServices&>(*this)),
      TFlexibleWallsPage(static_cast<TPageServices&>(*this)),
      TSlopePage(static_cast<TPageServices&>(*this)),
      TGravityWallsPage(static_cast<TPageServices&>(*this)) {
    setObjectName(QStringLiteral("FRMMain"));
    setWindowTitle(QStringLiteral("Stratavon by Zelkor Engineering"));
    BuildMenus();
    BuildFrame();
    // Every page on the sheet the frame made for it, in page order.
    for (const TMainPageEntry& page : PageTable()) page.Build(*this);

    // Errors raised by the controls' own event handlers are shown by the handler the
    // application object installs.

    ElasticForm1 = new TElasticForm(this);
    ElasticForm1->SetDesignSize(QSize(1470, 890));
    ElasticForm1->OnAfterResize = [this] { platform::Guard([this] { ElasticForm1AfterResize(); }); };

    ConnectUserActions();
    WatchPageResults();
    FormCreate();
}

TFRMMain::~TFRMMain() {
    // No handler of the window runs while its controls are taken apart.
    platform::QuietenForDestruction(*this);
    // The controls are children of the window; the elastic form is freed with it.
    if (ElasticForm1) ElasticForm1->OnAfterResize = nullptr;
}

double TFRMMain::fResize() const { return ElasticForm1 ? ElasticForm1->fResize() : 1.0; }

// ---------------------------------------------------------------------------
// Menus
// ---------------------------------------------------------------------------

void TFRMMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [](QMenu* menu, const char* caption, bool enabled) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setEnabled(enabled);
        return a;
    };
    File1 = bar->addMenu(QStringLiteral("&File"));
    ReadData1 = item(File1, "Read Geotechnical Data", true);
    SaveData1 = item(File1, "Save Geotechnical Data", true);
    ReadRawCPTData1 = item(File1, "Read Raw CPT Data", true);
    SaveSlopeData1 = item(File1, "Save Slope Data", true);
    File1->addSeparator();
    SaveBearingCapacityData1 = item(File1, "Save Bearing Capacity Calcs", false);
    SaveStructuralDesignofFooting1 = item(File1, "Save Structural Design of Footing", false);
    SaveAxialPileBearingCapacityCalcs1 = item(File1, "Save Axial Pile Bearing Capacity Calcs", false);
    SaveAxialPilesLoadDeformation1 = item(File1, "Save Axial Piles Load-Deformation", false);
    SaveCurrentTransversePile1 = item(File1, "Save Current Transverse Pile", false);
    SaveAxialBearingCapacityofPileGroup1 = item(File1, "Save Axial Bearing Capacity of PILE GROUP", false);
    SaveAxialLoadDeformationofPileGroup1 = item(File1, "Save Axial Load-Deformation of PILE GROUP", false);
    SaveCurrentTranvsersePileGroup1 = item(File1, "Save Current Transverse PILE GROUP", false);
    SaveDataforSolvedFlexibleWall1 = item(File1, "Save Data for Solved Flexible Wall", false);
    SaveStrengthDataandParameters1 = item(File1, "Save Strength Data and Parameters", true);
    SaveSlopeStabilityGraph1 = item(File1, "Save Slope Stability Graph", true);
    File1->addSeparator();
    PrintGeotechnicalData1 = item(File1, "Print Geotechnical Data", false);
    PrintStrengthParameters = item(File1, "Print Strength Parameters", false);
    PrintBCSheet1 = item(File1, "Print BC Sheet", false);
    PrintBCGraph1 = item(File1, "Print BC Graph", false);
    PrintSettlementGraph = item(File1, "Print Settlement Graph", false);
    PrintSlopeStabilityGraph1 = item(File1, "Print Slope Stability Graph", true);
    File1->addSeparator();
    Exit1 = item(File1, "Exit", true);

    Edit1 = bar->addMenu(QStringLiteral("&Edit"));
    Edit1->setEnabled(false);

    Selectatheme1 = bar->addMenu(QStringLiteral("Select a theme"));
    AmethystKamri1 = item(Selectatheme1, "Amethyst Kamri", false);
    Aqua1 = item(Selectatheme1, "Aqua Graphite", false);
    Auric1 = item(Selectatheme1, "Auric", false);
    CyanDusk1 = item(Selectatheme1, "Cyan Dusk", false);
    CyanNight1 = item(Selectatheme1, "Cyan Night", false);
    Glossy1 = item(Selectatheme1, "Glossy", false);
    GoldenGraphite1 = item(Selectatheme1, "Golden Graphite", false);
    IcebergClassico1 = item(Selectatheme1, "Iceberg Classico", false);
    Obsidian1 = item(Selectatheme1, "Obsidian", false);
    RubyGraphite1 = item(Selectatheme1, "Ruby Graphite", false);
    SmokeyQuartzKamri1 = item(Selectatheme1, "Smokey Quartz Kamri", false);
    MetropolisUIBlue1 = item(Selectatheme1, "Metropolis UI Blue", false);
    MetropolisUIGreen1 = item(Selectatheme1, "Metropolis UI Green", false);
    AmethystKamriBrown1 = item(Selectatheme1, "Amethyst Kamri - Brown", false);
    Windows1 = item(Selectatheme1, "Windows", false);

    SlopeStabilityOptions1 = bar->addMenu(QStringLiteral("Slope Stability Options"));

    Help1 = bar->addMenu(QStringLiteral("&Help"));
    QuickStart1 = item(Help1, "Quick Start", false);
    OpenHelpFile1 = item(Help1, "Open Help File", false);
    GetHelponCurrentPage1 = item(Help1, "Get Help on Current Page", false);
    Help1->addSeparator();
    BasisofCalculations1 = item(Help1, "Basis of Calculations", false);
    Help1->addSeparator();
    UsersManual1 = item(Help1, "User's Manual", false);
    Help1->addSeparator();
    AboutStratavon1 = item(Help1, "About Stratavon\u2122", false);
}

// ---------------------------------------------------------------------------
// Panels: site switches at the top, layer column at the left, pages
// ---------------------------------------------------------------------------

void TFRMMain::BuildFrame() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    setCentralWidget(Panel1);
    auto* outer = new QVBoxLayout(Panel1);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->setSpacing(4);

    // --- the panel of the site switches ---------------------------------------
    auto* top = new QFrame(Panel1);
    Panel2 = top;
    top->setObjectName(QStringLiteral("Panel2"));
    top->setFrameShape(QFrame::StyledPanel);
    top->setMouseTracking(true);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(10);

    RGUnits = new platform::TRadioGroup(QStringLiteral("UNITS"), top);
    RGUnits->setObjectName(QStringLiteral("RGUnits"));
    RGUnits->SetItems({QStringLiteral("Traditional USA"), QStringLiteral("Metric")});
    row->addWidget(RGUnits);

    CBRefreshData = new QCheckBox(QStringLiteral("Convert Data"), top);
    CBRefreshData->setChecked(true);
    SetControlHint(CBRefreshData, QStringLiteral("If checked, convert data and dimensions when changing units"));
    row->addWidget(CBRefreshData, 0, Qt::AlignBottom);
    row->addWidget(VerticalRule(top));

    auto* water = new QGroupBox(QStringLiteral("WATER TABLE"), top);
    auto* wl = new QGridLayout(water);
    wl->setContentsMargins(8, 2, 8, 4);
    wl->setVerticalSpacing(2);
    CBWaterTable = new QCheckBox(QStringLiteral("Water Table Defined"), water);
    wl->addWidget(CBWaterTable, 0, 0, 1, 3);
    wl->addWidget(new QLabel(QStringLiteral("Depth"), water), 1, 0);
    EDTWaterTableDepth = new QLineEdit(QStringLiteral("0"), water);
    EDTWaterTableDepth->setEnabled(false);
    EDTWaterTableDepth->setFixedWidth(70);
    EDTWaterTableDepth->setAlignment(Qt::AlignRight);
    wl->addWidget(EDTWaterTableDepth, 1, 1);
    LBL01 = new QLabel(water);
    LBL01->setMinimumWidth(30);
    wl->addWidget(LBL01, 1, 2);
    row->addWidget(water);

    auto* dataBox = new QGroupBox(QStringLiteral("DATA"), top);
    auto* dl = new QGridLayout(dataBox);
    dl->setContentsMargins(8, 2, 8, 4);
    dl->setVerticalSpacing(2);
    CBSPT = new QCheckBox(QStringLiteral("SPT Data Available"), dataBox);
    SetControlHint(CBSPT, QStringLiteral("WHEN CHECKED SPT DATA CAN BE PROVIDED FOR EACH LAYER"));
    CBCPT = new QCheckBox(QStringLiteral("CPT Avg Data Available"), dataBox);
    SetControlHint(CBCPT, QStringLiteral(
        "WHEN CHECKED, THE CPT DATA OF A LAYER ARE GIVEN BY CLICKING THE LAYER'S CPT DATA BOX IN THE GRID"));
    CBCPTFull = new QCheckBox(QStringLiteral("CPT Full Data Available"), dataBox);
    SetControlHint(CBCPTFull, QStringLiteral("IF CHECKED, THEN RAW CPT DATA, POINT BY POINT, CAN BE READ FROM A FILE "));
    dl->addWidget(CBSPT, 0, 0);
    dl->addWidget(CBCPT, 1, 0);
    dl->addWidget(CBCPTFull, 0, 1);
    row->addWidget(dataBox);
    row->addStretch(1);

    auto* commands = new QGridLayout();
    commands->setVerticalSpacing(4);
    CBShowHints = new QCheckBox(QStringLiteral("SHOW HINTS"), top);
    commands->addWidget(CBShowHints, 0, 0, 1, 2, Qt::AlignRight);
    BBTNClearData = new QPushButton(QStringLiteral("&Clear Data"), top);
    commands->addWidget(BBTNClearData, 1, 0);
    BBTNExit = new QPushButton(QStringLiteral("Exit"), top);
    BBTNExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    commands->addWidget(BBTNExit, 1, 1);
    row->addLayout(commands);
    outer->addWidget(top);

    // --- body: the layer column and the pages ------------------------------------
    auto* body = new QHBoxLayout();
    body->setSpacing(6);
    outer->addLayout(body, 1);

    auto* left = new QFrame(Panel1);
    Panel5 = left;
    left->setObjectName(QStringLiteral("Panel5"));
    left->setFrameShape(QFrame::StyledPanel);
    left->setMouseTracking(true);
    left->setFixedWidth(172);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(4, 4, 4, 4);
    ll->setSpacing(4);

    auto* count = new QGroupBox(QStringLiteral("NUMBER OF LAYERS"), left);
    auto* cl = new QHBoxLayout(count);
    cl->setContentsMargins(6, 2, 6, 4);
    EdtLayersApply = new QLineEdit(QStringLiteral("1"), count);
    SetControlHint(EdtLayersApply, QStringLiteral("To Validate, press ENTER or click the APPLY LAYERS button"));
    EdtLayersApply->setAlignment(Qt::AlignRight);
    EdtLayersApply->setFixedWidth(48);
    cl->addWidget(EdtLayersApply);
    BBTNApplyChangeOfLayersNumber = new QPushButton(QStringLiteral("APPLY LAYERS"), count);
    SetControlHint(BBTNApplyChangeOfLayersNumber, QStringLiteral("Clice to Validate the Number of Layers above"));
    cl->addWidget(BBTNApplyChangeOfLayersNumber, 1);
    ll->addWidget(count);

    // The applied count and the strip's visibility switch are not shown.
    EdtLayers = new QLineEdit(QStringLiteral("0"), left);
    SetControlHint(EdtLayers, 
        QStringLiteral("IT IS PREFERABLE AND MORE ACCURATE IF YOU DEFINE A LAYER FOR EVERY SPT MEASUREMENT THAT YOU HAVE"));
    EdtLayers->hide();
    CBShowLayers = new QCheckBox(QStringLiteral("Show Layers"), left);
    CBShowLayers->setChecked(true);
    CBShowLayers->hide();

    auto* stripArea = new QWidget(left);
    auto* sl = new QHBoxLayout(stripArea);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(1);
    VRDepth = new TVRuler(stripArea);
    VRDepth->setFixedWidth(31);
    VRDepth->SetYMax(100);
    VRDepth->SetBottomToTop(false);
    VRDepth->SetDivisionPlacement(TVRDivisionPlacement::dpRight);
    {
        QFont f(QStringLiteral("Arial Narrow"));
        f.setPixelSize(12);
        VRDepth->setFont(f);
    }
    VRDepth->SetAutoColor(false);
    VRDepth->SetColor(QColor(255, 255, 255));
    VRDepth->SetFontColor(Qt::black);
    VRDepth->SetTicColor(Qt::black);
    VRDepth->SetBevelInner(TBevelCut::bvLowered);
    VRDepth->SetBevelOuter(TBevelCut::bvRaised);
    VRDepth->SetBevelWidth(2);
    VRDepth->SetBevelColor(QColor(217, 231, 232));
    VRDepth->SetAutoDecimals(true);
    VRDepth->SetInchDivisions(8);
    VRDepth->SetLabelFormat(TLabelFormat::lfFixed);
    VRDepth->SetAutoLabelFormat(false);
    VRDepth->hide();
    sl->addWidget(VRDepth);
    PNLLayers = new TLayerStripPanel(stripArea);
    PNLLayers->setObjectName(QStringLiteral("PNLLayers"));
    PNLLayers->OnResize = [this] { platform::Guard([this] { StripResized(); }); };
    sl->addWidget(PNLLayers, 1);
    ll->addWidget(stripArea, 1);
    body->addWidget(left);

    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(false);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->setUsesScrollButtons(true);
    for (const TMainPageEntry& page : PageTable()) {
        QWidget*& sheet = this->*page.Sheet;
        sheet = new QWidget(PageControl1);
        sheet->setObjectName(QString::fromLatin1(page.SheetName));
        // The code names the pages by their index (TMainPage): an entry out of place is the program's fault.
        if (PageControl1->addTab(sheet, QString::fromUtf8(page.Caption)) != page.Page)
            throw std::logic_error(std::string("the page table holds ") + page.SheetName + " out of its place");
    }
    // Every page tab stays in view at every window size, without scrolling.
    platform::KeepTabsInView(*PageControl1);
    body->addWidget(PageControl1, 1);
}

// ---------------------------------------------------------------------------
// User connections: each handler runs inside the guard
// ---------------------------------------------------------------------------

void TFRMMain::ConnectUserActions() {
    using namespace platform;
    connect(Exit1, &QAction::triggered, this, Guarded([this] { Exit1Click(); }));
    ConnectMenus();
    ConnectDocumentCommands();
    connect(SaveStrengthDataandParameters1, &QAction::triggered, this,
            Guarded([this] { SaveStrengthDataandParameters1Click(); }));
    connect(ReadRawCPTData1, &QAction::triggered, this, Guarded([this] { ReadRawCPTData1Click(); }));
    ConnectClick(*BBTNExit, this, [this] { BBTNExitClick(); });
    ConnectUserRadioClick(*RGUnits, this, [this] { RGUnitsUserClick(); });
    ConnectClick(*CBShowHints, this, [this] { CBShowHintsClick(); });
    ConnectClick(*CBWaterTable, this, [this] {
        CBWaterTableClick();
    });
    ConnectUserEdit(*EDTWaterTableDepth, this, [this] { EDTWaterTableDepthChange(); });
    // Once the edit is left its text is judged: not a number becomes "0".
    connect(EDTWaterTableDepth, &QLineEdit::editingFinished, this, Guarded([this] { WaterTableDepthInput(true); }));
    ConnectClick(*CBSPT, this, [this] { CBSPTClick(); });
    ConnectClick(*CBCPT, this, [this] { CBCPTClick(); });
    ConnectClick(*CBCPTFull, this, [this] { CBCPTFullClick(); });
    ConnectClick(*CBShowLayers, this, [this] { CBShowLayersClick(); });
    ConnectClick(*BBTNApplyChangeOfLayersNumber, this, [this] { BBTNApplyChangeOfLayersNumberClick(); });
    connect(EdtLayersApply, &QLineEdit::returnPressed, this, Guarded([this] { EdtLayersApplyKeyPress(Qt::Key_Return); }));
    ConnectUserPageChange(*PageControl1, this, [this] { PageControl1Change(PageControl1); });

    // The layer grid's events.
    SGrdProperties->OnSelectCell = [this](int c, int r, bool& can) { SGrdPropertiesSelectCell(c, r, can); };
    SGrdProperties->OnClick = [this] { SGrdPropertiesClick(); };
    SGrdProperties->OnKeyUp = [this](int& key, Qt::KeyboardModifiers shift) { SGrdPropertiesKeyUp(key, shift); };
    SGrdProperties->OnCellLeft = [this](int c, int r) { SGrdPropertiesCellLeft(c, r); };
    SGrdProperties->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        SGrdPropertiesMouseMove(shift, x, y);
    };
    SGrdProperties->OnDrawCell = [this](QPainter& canvas, int c, int r, const QRect& rect, unsigned state) {
        SGrdPropertiesDrawCell(canvas, c, r, rect, state);
    };

    // Pointer moves over the two left panels bring the layer strip back, and
    // over the data switches set their hints.
    for (QWidget* w : {Panel2, Panel5}) w->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(CBSPT), static_cast<QWidget*>(CBCPT), static_cast<QWidget*>(CBCPTFull),
                       static_cast<QWidget*>(EdtLayersApply), static_cast<QWidget*>(BBTNApplyChangeOfLayersNumber)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

bool TFRMMain::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        platform::Guard([&] {
            if (watched == Panel2) Panel2MouseMove();
            else if (watched == Panel5) Panel5MouseMove();
            else if (watched == CBSPT) CBSPTMouseMove();
            else if (watched == CBCPT) CBCPTMouseMove();
            else if (watched == CBCPTFull) CBCPTFullMouseMove();
            else if (watched == EdtLayersApply) EdtLayersApplyMouseMove();
            else if (watched == BBTNApplyChangeOfLayersNumber) BBTNApplyChangeOfLayersNumberMouseMove();
        });
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// Page selection from code: no page entry runs
// ---------------------------------------------------------------------------

void TFRMMain::SelectPage(int index) { platform::SetPageIndex(*PageControl1, index); }

QWidget& TFRMMain::MainWindow() { return *this; }

QString TFRMMain::HelpCollection() const { return HelpFile; }

void TFRMMain::SetHelpContext(int Context) { HelpContext = Context; }

bool TFRMMain::HintsShown() const { return CBShowHints->isChecked(); }

void TFRMMain::OfferStructuralDesignSave() {
    if (SaveStructuralDesignofFooting1) SaveStructuralDesignofFooting1->setEnabled(true);
}

const QLineEdit* TFRMMain::WaterTableDepthEdit() const { return EDTWaterTableDepth; }

const TStringGrid& TFRMMain::ShallowBearingCapacityGrid() const { return *SGrdShallowBC; }
std::shared_ptr<const TFootingDesignResult> TFRMMain::ShownFootingDesign() const { return FootingDesignShown(); }
std::shared_ptr<const TAxialPileDesignResult> TFRMMain::ShownAxialPileDesign() const { return fAxialPileDesign; }

int TFRMMain::FootingShapeIndex() const { return RGFootingShape->ItemIndex(); }

// ---------------------------------------------------------------------------
// Show
// ---------------------------------------------------------------------------

void TFRMMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (e->spontaneous()) return;
    platform::Guard([this] { FormShow(); });
}

void TFRMMain::FormShow() {
    if (FirstShowPending) {
        FirstShowPending = false;
        // Without a window manager a maximised window keeps its size: give it
        // the work area as well. The frame (title bar included) is placed at
        // the work area's corner, so that the title bar stays on the screen
        // when the window is restored.
        if (QScreen* s = screen()) {
            const QRect work = s->availableGeometry();
            resize(work.size());
            move(work.topLeft());
        }
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    RGUnits->SetItemIndex(UnitSystem);
    // The transverse design button shares its place with the axial one: both
    // sit in the same cell of the pile page's layout.
    if (FirstRun) {
        const QString manual = QString::fromStdString(ProgramFolder) + QStringLiteral("UsersManual.pdf");
        if (std::filesystem::exists(manual.toStdString())) {
            const auto answer = platform::MessageDlg(
                QStringLiteral("WOULD YOU LIKE TO REVIEW OR PRINT THE \"User's Manual\" DOCUMENT?"),
                platform::TMsgDlgType::Confirmation, platform::mbYesNo);
            if (answer == platform::TModalResult::Yes)
                OpenUsersManual();
            else
                platform::ShowInformationMessage(QStringLiteral(
                    "YOU CAN REVIEW THE USERs MANUAL AT ANY TIME BY SELECTING THE MENU OPTION \"Help|Users Manual\""));
        }
    }
    PNLLayers->setVisible(CBShowLayers->isChecked());
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

bool TFRMMain::ConfirmClose() {
    if (!DataModified) return true;
    const QString question = QStringLiteral("WOULD YOU LIKE TO SAVE YOUR GEOTECHNICAL DATA BEFORE YOU EXIT?");
    const auto answer =
        platform::MessageDlg(question, platform::TMsgDlgType::Confirmation, platform::mbYesNoCancel);
    if (answer == platform::TModalResult::No) return true;
    if (answer != platform::TModalResult::Yes) return false;
    // Close only when the save really wrote the document.
    return SaveDocumentAs();
}

void TFRMMain::closeEvent(QCloseEvent* e) {
    if (fClosing) {
        e->accept();
        return;
    }
    bool mayClose = false;
    if (fCloseConfirmed) {
        mayClose = true;
    } else {
        platform::Guard([&] { mayClose = ConfirmClose(); });
    }
    fCloseConfirmed = false;
    if (!mayClose) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

void TFRMMain::Exit1Click() {
    if (!ConfirmClose()) return;
    fCloseConfirmed = true;
    close();
}

void TFRMMain::SaveStrengthDataandParameters1Click() { SaveStrengthDataAndParameters(); }

void TFRMMain::BBTNExitClick() {
    const bool stripShown = CBShowLayers->isChecked();
    platform::SetChecked(*CBShowLayers, false, [this] { CBShowLayersClick(); });
    Exit1Click();
    // A cancelled exit leaves the window as it was: the strip comes back.
    if (!fClosing && stripShown) platform::SetChecked(*CBShowLayers, true, [this] { CBShowLayersClick(); });
}

void TFRMMain::FormClose() {
    if (fClosing) return;
    fClosing = true;
    // The layer strip and the lists of the window.
    for (TLayerPanel* p : PNLLayerArray) delete p;  // with their pictures and labels
    PNLLayerArray.clear();
    IMGLayerArray.clear();
    LBLLayerArray.clear();
    Layers.clear();
    MaterialNames.clear();
    USCSSymbols.clear();
    USCSGravelSymbols.clear();
    USCSSandSymbols.clear();
    USCSSiltSymbols.clear();
    USCSClaySymbols.clear();
    LayerGridHints.clear();
    StrengthGridHints.clear();
    // The objects of the slope model.
    FreeSlopeObjects();
    // The settings file. Each of the following steps runs on its own: a
    // failed write is shown (what failed and why) and does not keep the
    // temporary files behind.
    platform::Guard([this] { WriteSettingsOnClose(); });
    // The temporary result files.
    for (const std::string* path : {&TempFootingBCPath, &TempFootingStructuralDesignPath, &TempPilePath,
                                    &TempPile2Path, &TempPile3Path, &TempPileGroupAxialPath,
                                    &TempGroupAxialDeformationPath, &TransversePileGroupPath, &TempFileFWPath}) {
        if (path->empty()) continue;
        std::error_code ec;
        if (std::filesystem::exists(*path, ec)) std::filesystem::remove(*path, ec);
    }
    LayerCount = 0;
}

// ---------------------------------------------------------------------------
// Resize
// ---------------------------------------------------------------------------

void TFRMMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    platform::Guard([this] { FormResize(); });
}

void TFRMMain::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !FirstShowPending) {
        const auto old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        platform::Guard([this] { ElasticForm1AfterResize(); });
        if ((old & Qt::WindowMaximized) && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            platform::Guard([this] { PlaceRestoredFrame(); });
    }
}

void TFRMMain::PlaceRestoredFrame() {
    // A window restored from maximised lies in the middle of the work area
    // with its whole frame, title bar included, on the screen.
    QScreen* s = screen();
    if (!s) return;
    const QRect work = s->availableGeometry();
    const QSize frame = frameGeometry().size();
    const int x = work.left() + std::max(0, (work.width() - frame.width()) / 2);
    const int y = work.top() + std::max(0, (work.height() - frame.height()) / 2);
    move(x, y);
}

void TFRMMain::FormResize() {
    // Panel1 is the central widget: it always takes the window's width.
}

void TFRMMain::ApplyLayerGridColumnWidths(int FirstColumnWidth) {
    const QFont& f = SGrdProperties->font();
    SGrdProperties->SetColWidths(0, FirstColumnWidth);
    const int n = SGrdProperties->ColCount();
    for (int c = 1; c < n; ++c)
        SGrdProperties->SetColWidths(c, RoundInt(1.19 * MeasureTextWidth(SGrdProperties->Cells(c, 0), f)));
    for (int c : {4, 5})
        SGrdProperties->SetColWidths(c, RoundInt(1.1 * MeasureTextWidth(SGrdProperties->Cells(c, 0), f)));
    for (int c = n - 4; c <= n - 2; ++c)
        SGrdProperties->SetColWidths(c, RoundInt(3.9 * MeasureTextWidth(SGrdProperties->Cells(c, 0), f)));
    // A column is never narrower than its unit caption (the heading rules give
    // no room for it in the narrow columns when the font is large).
    for (int c = 1; c < n; ++c) {
        const int unit = MeasureTextWidth(SGrdProperties->Cells(c, 1), f) + 8;
        if (SGrdProperties->ColWidths(c) < unit) SGrdProperties->SetColWidths(c, unit);
    }
}

void TFRMMain::ApplyStrengthGridColumnWidths(int FirstColumnWidth) {
    const QFont& f = SGrdStrength->font();
    SGrdStrength->SetColWidths(0, FirstColumnWidth);
    for (int c = 1; c < SGrdStrength->ColCount(); ++c) {
        int w = RoundInt(1.3 * MeasureTextWidth(SGrdStrength->Cells(c, 0), f));
        const int unit = MeasureTextWidth(SGrdStrength->Cells(c, 1), f) + 8;
        SGrdStrength->SetColWidths(c, std::max(w, unit));
    }
}

void TFRMMain::ElasticForm1AfterResize() {
    if (fInAfterResize) return;
    fInAfterResize = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{fInAfterResize};

    // Subscript labels stand right of their labels in the pages' layouts.
    // A window that is not maximised takes 95 % of the screen width and
    //    90 % of the work area's height.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) && isVisible()) {
        if (QScreen* s = screen()) {
            const QSize target(RoundInt(0.95 * s->geometry().width()), RoundInt(0.9 * s->availableGeometry().height()));
            if (size() != target) resize(target);
        }
    }
    // The layer column follows the scaled font.
    Panel5->setFixedWidth(std::max({150, RoundInt(172 * fResize()), EdtLayersApply->parentWidget()->sizeHint().width() + 10}));
    // Rows follow the scaled font.
    for (TStringGrid* g : {SGrdProperties, SGrdStrength, SGrdShallowBC, SGRDSettlements, SGRDPileAxialBC,
                           SGRDPileAxialGroupBC, SGRDSelectPile, SGRDSelectPileGroup, SGRDTransversePile,
                           SGRDLateralPileGroup, sGRDExpansivePiles, SGRHelixData}) {
        if (g) g->SetDefaultRowHeight(QFontMetrics(g->font()).height() + 8);
    }
    // Layer grid.
    ApplyLayerGridColumnWidths(MeasureTextWidth(QStringLiteral("Layer 100"), SGrdProperties->font()) + 2);
    // Strength grid.
    ApplyStrengthGridColumnWidths(MeasureTextWidth(QStringLiteral("Layer 10000"), SGrdStrength->font()));
    // Bearing-capacity and settlement grids.
    {
        const int settle = SGRDSettlements->ClientWidth() / 5;
        for (int c = 0; c < SGRDSettlements->ColCount(); ++c) SGRDSettlements->SetColWidths(c, settle);
        const int bc = SGrdShallowBC->ClientWidth() / std::max(1, SGrdShallowBC->ColCount()) - 2;
        for (int c = 0; c < SGrdShallowBC->ColCount(); ++c) SGrdShallowBC->SetColWidths(c, bc);
        for (TStringGrid* g : {SGRDSettlements, SGrdShallowBC}) {
            for (int c : {0, 1}) g->SetColWidths(c, RoundInt(0.94 * g->ColWidths(c)));
            if (g->ColCount() > 2) g->SetColWidths(2, RoundInt(1.12 * g->ColWidths(2)));
            for (int c : {3, 4})
                if (c < g->ColCount()) g->SetColWidths(c, RoundInt(0.9 * g->ColWidths(c)));
        }
        FitShallowGridHeadings();
    }
    // Axial pile grids.
    for (TStringGrid* g : {SGRDPileAxialBC, SGRDPileAxialGroupBC})
        g->SetDefaultColWidth(RoundInt(static_cast<double>(g->ClientWidth()) / std::max(1, g->ColCount())) - 3);
    SGRDSelectPile->SetDefaultColWidth(SGRDSelectPile->ClientWidth() - 4);
    // Lateral pile grids.
    for (TStringGrid* g : {SGRDTransversePile, SGRDLateralPileGroup}) {
        const int d = g->ClientWidth() / std::max(1, g->ColCount()) - 2;
        g->SetDefaultColWidth(d);
        g->SetColWidths(0, RoundInt(0.9 * d));
        g->SetColWidths(1, RoundInt(0.9 * d));
        g->SetColWidths(2, d);
        g->SetColWidths(6, RoundInt(1.05 * d));
    }
    // Flexible Walls: edits, grids and the inputs' column follow the scaled font.
    FlexWallAfterResize();
    // The layer strip keeps its layout at the new size.
    StripResized();
}

// ---------------------------------------------------------------------------
// Services of the Helical Piles page
// ---------------------------------------------------------------------------

int TFRMMain::ShowPageTab(QWidget& Sheet) {
    const int page = PageControl1->indexOf(&Sheet);
    PageControl1->setTabVisible(page, true);
    return page;
}

// ---------------------------------------------------------------------------
// Services of the Flexible Walls page
// ---------------------------------------------------------------------------

QAction& TFRMMain::SolvedFlexibleWallSaveCommand() { return *SaveDataforSolvedFlexibleWall1; }

int TFRMMain::CurrentPage() const { return PageControl1->currentIndex(); }

// ---------------------------------------------------------------------------
// Services of the Shallow Bearing Capacity page
// ---------------------------------------------------------------------------

void TFRMMain::BBTNFoundationDesignClick() { TShallowPage::BBTNFoundationDesignClick(); }

QWidget& TFRMMain::MainPageControl() { return *PageControl1; }

QAction& TFRMMain::SaveBearingCapacityCommand() { return *SaveBearingCapacityData1; }

QAction& TFRMMain::SaveStructuralDesignCommand() { return *SaveStructuralDesignofFooting1; }

// ---------------------------------------------------------------------------
// Services of the Lateral Pile page
// ---------------------------------------------------------------------------

void TFRMMain::CBPileTopRotationFixedClick() { TLateralPilePage::CBPileTopRotationFixedClick(); }

const TPileGroupControls& TFRMMain::PileGroupControls() const { return *this; }

QAction& TFRMMain::SaveCurrentTransversePileCommand() { return *SaveCurrentTransversePile1; }

// ---------------------------------------------------------------------------
// Services of the Pile Groups page
// ---------------------------------------------------------------------------

void TFRMMain::RunAxialPileGroupAnalysis() { TPileGroupsPage::RunAxialPileGroupAnalysis(); }

std::string TFRMMain::RunLateralPileGroupAnalysis(TFRMSolverProgress& Progress) {
    return TPileGroupsPage::RunLateralPileGroupAnalysis(Progress);
}

void TFRMMain::PlotAxialPileGroup() { TPileGroupsPage::PlotAxialPileGroup(); }

void TFRMMain::BBTNDefinePileGroupClick() { TPileGroupsPage::BBTNDefinePileGroupClick(); }

void TFRMMain::EvaluatePileGroupLateral(int GroupIndex) { TPileGroupsPage::EvaluatePileGroupLateral(GroupIndex); }

void TFRMMain::SaveAxialBearingCapacityofPileGroup1Click() {
    TPileGroupsPage::SaveAxialBearingCapacityofPileGroup1Click();
}

void TFRMMain::SaveAxialLoadDeformationofPileGroup1Click() {
    TPileGroupsPage::SaveAxialLoadDeformationofPileGroup1Click();
}

void TFRMMain::SaveCurrentTranvsersePileGroup1Click() { TPileGroupsPage::SaveCurrentTranvsersePileGroup1Click(); }

TLateralPileControls& TFRMMain::LateralPileControls() { return *this; }

int TFRMMain::ShownLateralDiagram() const { return TLateralPilePage::ShownLateralDiagram(); }

std::shared_ptr<const TAxialPileDesignResult> TFRMMain::AxialPileDesign() const { return CurrentAxialPileDesign(); }

QAction& TFRMMain::SaveAxialBearingCapacityOfPileGroupCommand() { return *SaveAxialBearingCapacityofPileGroup1; }

QAction& TFRMMain::SaveAxialLoadDeformationOfPileGroupCommand() { return *SaveAxialLoadDeformationofPileGroup1; }

QAction& TFRMMain::SaveCurrentTransversePileGroupCommand() { return *SaveCurrentTranvsersePileGroup1; }

// ---------------------------------------------------------------------------
// Services of the Slope Stability page
// ---------------------------------------------------------------------------

QMenu& TFRMMain::SlopeStabilityOptionsMenu() { return *SlopeStabilityOptions1; }

bool TFRMMain::SPTDataChecked() const { return CBSPT->isChecked(); }

const TLayerLabel* TFRMMain::LayerStripLabel(int Layer) const {
    if (Layer < 0 || std::size_t(Layer) >= LBLLayerArray.size()) return nullptr;
    return LBLLayerArray[std::size_t(Layer)];
}

// ---------------------------------------------------------------------------
// Services of the Pile page
// ---------------------------------------------------------------------------

QAction& TFRMMain::SaveAxialPileBearingCapacityCommand() { return *SaveAxialPileBearingCapacityCalcs1; }

QAction& TFRMMain::SaveAxialPilesLoadDeformationCommand() { return *SaveAxialPilesLoadDeformation1; }

void TFRMMain::BuildPileSubPages() {
    BuildShearAndBendingPanel();
    BuildPileGroupTabs();
}

void TFRMMain::ConnectPileSubPages() {
    ConnectTransversePile();
    ConnectPileGroups();
}

void TFRMMain::ShowHelicalPilesPage() { THelicalPage::ShowHelicalPilesPage(); }

void TFRMMain::BBTNTransversePileDesignClick() { TLateralPilePage::BBTNTransversePileDesignClick(); }

void TFRMMain::EDTFcpChange() { TLateralPilePage::EDTFcpChange(); }

void TFRMMain::EDTTopHLoadChange() { TLateralPilePage::EDTTopHLoadChange(); }

void TFRMMain::EDTTopMLoadChange() { TLateralPilePage::EDTTopMLoadChange(); }

// ---------------------------------------------------------------------------
// Services of the Pile page that the group sub-pages provide
// ---------------------------------------------------------------------------

void TFRMMain::CBPileGroupClick() { TPileGroupsPage::CBPileGroupClick(); }

void TFRMMain::FillPileGroupGrids() { TPileGroupsPage::FillPileGroupGrids(); }

bool TFRMMain::AxialGroupResultsMatch() const { return TPileGroupsPage::AxialGroupResultsMatch(); }

void TFRMMain::EvaluateAxialPileGroupSettlements() { TPileGroupsPage::EvaluateAxialPileGroupSettlements(); }
