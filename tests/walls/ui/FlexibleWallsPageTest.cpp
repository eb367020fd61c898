// The Flexible Walls page driven in the real main window: a sand profile typed
// on the Geotechnical Data page, the page entered by its tab, a sheet pile
// chosen, inputs typed into the edits, "DESIGN WALL" and "EVALUATE FACTOR OF
// SAFETY" pressed, the anchor list edited, and every message answered from
// the dialog script.
#include "tests/app/MainWindowFixture.h"

#include "app/ResultFileCommands.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsPages.h"
#include "platform/LineChart.h"
#include "platform/RadioGroup.h"
#include "walls/FlexibleWallDesign.h"
#include "walls/PileWallCapacity.h"
#include "walls/ui/FlexibleWallGridColumns.h"
#include "walls/ui/ListOfAnchorsU.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <fstream>
#include <iterator>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

const QString kSelectSection = QStringLiteral("PLEASE SELECT A SHEET PILE TO PRODUCE A WALL DESIGN");

double Num(const QString& text) { return TextToFloat(text.toStdString()); }

class FlexibleWallsPageTest : public MainWindowTest {
protected:
    TFRMMain& W() { return *Window; }

    // The window with the Flexible Walls page's show-hints choice given.
    TFRMMain& OpenWith(int units, bool wallHints) {
        SetDefaultSettings();
        UnitSystem = static_cast<uint8_t>(units);
        ShowHintsFlexibleWalls = wallHints;
        WriteSettingsFile();
        UnitSystem = 0;
        Window = std::make_unique<TFRMMain>();
        Window->show();
        QApplication::processEvents();
        return *Window;
    }

    // One layer of dry sand 60 ft (or 20 m) deep with its unit weight and blow count.
    void SandSite(int units) {
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, units == 1 ? "20" : "60");
        Enter(layer_grid::DryUnitWeight, 2, units == 1 ? "18.85" : "120");
        Enter(layer_grid::SPTBlows, 2, "20");
        ASSERT_TRUE(LayerGeometryDefined);
    }

    void ClickTab(int page) { user_driver::ClickTab(*Window->PageControl1->tabBar(), page); }

    // Enters the page; without a section and with the page's hints on the
    // page asks for one.
    void EnterPage(bool expectQuestion = true) {
        if (expectQuestion) script->Then(platform::AnswerMessage(TModalResult::OK, kSelectSection));
        ClickTab(pgFlexibleWalls);
        ASSERT_EQ(Window->PageControl1->currentIndex(), pgFlexibleWalls);
    }

    // The user's choice of a section of the selector, by its name.
    void ChooseSection(const char* name) {
        QComboBox* c = Window->CBSheetPiles;
        const int item = c->findText(QString::fromLatin1(name));
        ASSERT_GE(item, 0) << name;
        c->setCurrentIndex(item);
        emit c->activated(item);
        QApplication::processEvents();
    }

    // Types a text into an edit as the user does (it replaces the text).
    void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
        QApplication::processEvents();
    }

    void Click(QAbstractButton* b) {
        // A check box or radio button takes the click on its box.
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            user_driver::ClickAt(b, QPoint(8, b->height() / 2));
        else
            user_driver::ClickOn(*b);
        QApplication::processEvents();
    }
    void Design() { Click(Window->BBTNWallDesign); }

    // The sand site, the page and PZ27 chosen.
    void ReadyPZ27(int units) {
        Open(units);
        SandSite(units);
        EnterPage();
        ChooseSection("PZ27");
    }

    std::vector<std::string> FileLines(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
            lines.push_back(bytes.substr(start, at - start));
        EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
        return lines;
    }

    // What the page shows and holds: every edit's text and state, the boxes
    // and buttons, the load and section grids, and the stored inputs.
    QStringList PageState() {
        TFRMMain& w = *Window;
        QStringList out;
        for (QLineEdit* e : w.TSFlexibleWalls->findChildren<QLineEdit*>())
            if (!e->objectName().isEmpty())
                out << e->objectName() + "=" + e->text() + (e->isEnabled() ? "" : " (off)") +
                           (e->isVisibleTo(w.TSFlexibleWalls) ? "" : " (hidden)");
        for (QAbstractButton* b : w.TSFlexibleWalls->findChildren<QAbstractButton*>())
            out << b->objectName() + (b->isChecked() ? " checked" : "") + (b->isEnabled() ? "" : " (off)") +
                       (b->isVisibleTo(w.TSFlexibleWalls) ? "" : " (hidden)");
        out << "section " + w.CBSheetPiles->currentText() << "loads " + QString::number(w.sGRDFlexWallqs->RowCount());
        for (int c = 0; c < 4; ++c) out << "section cell " + Section().Cells(c, 1);
        out << "evaluate panel " + QString::number(w.PNLEvaluateFS->isVisibleTo(w.TSFlexibleWalls));
        out << "chart " + Chart().Title() + " " + QString::number(Chart().SeriesCount());
        for (double v : {WallTopDepth, FlexWallRetainedHeight, FlexWallEmbedmentDepth, UpstreamWaterDepth,
                         DownstreamWaterDepth, WallSteelStrength, WallStressFS, FlexWallMaxDeflection, MaxAnchorForce,
                         MinAnchorAngle, AnchorHorizontalSpacing, AnchorDiameter, AnchorLength, FixedAnchorMovement,
                         FailureDeflection})
            out << QString::number(v, 'g', 17);
        out << "loads held " + QString::number(SurfacePressureCount) << "anchors " + QString::number(AnchorCount);
        return out;
    }

    TStringGrid& Section() { return *Window->SGRDFlexPileProperties; }
    TLineChart& Chart() { return *Window->TCWallBending; }
    TFRMListOfAnchors* List() { return Window->FRMListOfAnchors; }
    QString Cell(TStringGrid& g, int c, int r) { return g.Cells(c, r); }
};

// ---------------------------------------------------------------------------
// Entering the page
// ---------------------------------------------------------------------------

// The page shows the stored inputs in the edits (2 decimals; the prestress
// in kips or kN, the failure deflection in in or mm, the steel strength with
// 1 decimal), the load grid's and section grid's headings, and asks for a
// section while its hints are on.
struct EntryCase {
    int Units;
    const char* RetainedHeight;
    const char* Embedment;
    const char* Prestress;     // 10000 lb = 10 kips, or 45 kN
    const char* Failure;       // 40/12 ft = 40 in, or 1 m = 1000 mm
    const char* SteelFY;
    const char* LoadUnits[3];
    const char* SectionHeadings[4];
};
const EntryCase kEntryCases[] = {
    {0, "15.00", "25.00", "10.00", "40.00", "36000.0", {"psf", "ft.", "ft."},
     {"SECTION", "Ix (in^4/ft.)", "Sx (in^3/ft.)", "M allowed(k-ft/ft.)"}},
    {1, "5.00", "8.00", "45.00", "1000.00", "250.0", {"kPa", "m", "m"},
     {"SECTION", "Ix (cm^4/m)", "Sx (cm^3/m)", "M allowed(kNm/m)"}},
};

TEST_F(FlexibleWallsPageTest, EntryWritesTheStoredInputsAndAsksForASection) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.Units);
        ResetState();
        TFRMMain& w = Open(c.Units);
        ASSERT_TRUE(w.PageControl1->isTabEnabled(pgFlexibleWalls));
        SandSite(c.Units);
        EnterPage();
        ASSERT_EQ(script->Shown().size(), 1u);
        EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Information);
        EXPECT_EQ(w.HelpContext, 160);
        EXPECT_EQ(w.EDTFlexWallRetainedHeightH->text().toStdString(), c.RetainedHeight);
        EXPECT_EQ(w.EDTFlexWallEmbedmentDepthD->text().toStdString(), c.Embedment);
        EXPECT_EQ(w.EDTMaxAnchorForce->text().toStdString(), c.Prestress);
        EXPECT_EQ(w.EDTFailureDeflection->text().toStdString(), c.Failure);
        EXPECT_EQ(w.EdtWallFY->text().toStdString(), c.SteelFY);
        EXPECT_EQ(w.EDTNrOfFlexWallqs->text(), QStringLiteral("0"));
        TStringGrid& q = *w.sGRDFlexWallqs;
        EXPECT_EQ(q.RowCount(), 2);
        EXPECT_EQ(q.RowTexts(0), (QStringList{"#", "q", "B", "A"}));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(q, i + 1, 1).toStdString(), c.LoadUnits[i]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(Section(), i, 0).toStdString(), c.SectionHeadings[i]);
        // Nothing designed yet: the design button waits for a section.
        EXPECT_FALSE(w.BBTNWallDesign->isVisible());
        EXPECT_FALSE(w.PNLEvaluateFS->isVisible());
        EXPECT_TRUE(w.TTmrFlashSheetPileWall->isActive());
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// The selector blinks: six ticks of 500 ms toggle it and leave it shown with
// the timer stopped; with the page's hints off nothing is asked or flashed.
// Eats the timer events of the object it filters, so that a test alone
// drives the timer's ticks however long the machine takes.
class TimerEventSink : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Timer; }
};

TEST_F(FlexibleWallsPageTest, SectionSelectorFlashesForThreeSeconds) {
    TFRMMain& w = Open();
    // No tick comes from the clock: each one below is the test's own.
    TimerEventSink sink;
    w.TTmrFlashSheetPileWall->installEventFilter(&sink);
    SandSite(0);
    EnterPage();
    QApplication::processEvents();
    ASSERT_EQ(w.FlashSheetPileWallTimer, 0);
    ASSERT_TRUE(w.CBSheetPiles->isVisible());
    ASSERT_TRUE(w.TTmrFlashSheetPileWall->isActive());
    EXPECT_EQ(w.TTmrFlashSheetPileWall->interval(), 500);
    std::vector<bool> shown;
    std::vector<bool> yellow;
    for (int tick = 1; tick <= 6; ++tick) {
        w.TTmrFlashSheetPileWallTimer();
        shown.push_back(w.CBSheetPiles->isVisible());
        yellow.push_back(w.CBSheetPiles->styleSheet().contains(QStringLiteral("yellow")));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false, true}));
    // Yellow while it blinks, its ordinary look once it has stopped.
    EXPECT_EQ(yellow, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(w.FlashSheetPileWallTimer, 3000);
    EXPECT_FALSE(w.TTmrFlashSheetPileWall->isActive());

    ResetState();
    Window.reset();
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
    script = std::make_unique<platform::TDialogScript>();
    TFRMMain& quiet = OpenWith(0, false);
    SandSite(0);
    EnterPage(false);
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
    EXPECT_FALSE(quiet.TTmrFlashSheetPileWall->isActive());
}

// The first click on the selector opens its list in view, whenever it comes:
// before the first tick of the flash (the box shown in yellow), while a tick
// has hidden the box (the click lands on its place), and after the flash.
// The flash ends as the list opens, so no later tick hides the box under
// its open list; the list drops below the box and its items are drawn.
TEST_F(FlexibleWallsPageTest, TheFirstClickOnTheSelectorOpensItsListInView) {
    struct TCase {
        const char* Name;
        int Ticks;  // ticks of the flash before the click
        bool Hidden;
    };
    const TCase cases[] = {{"while it shows in yellow", 0, false},
                           {"while the flash hides it", 1, true},
                           {"after the flash", 6, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Window.reset();
        ResetState();
        TFRMMain& w = Open();
        TimerEventSink sink;
        w.TTmrFlashSheetPileWall->installEventFilter(&sink);
        SandSite(0);
        EnterPage();
        QApplication::processEvents();
        for (int tick = 0; tick < c.Ticks; ++tick) w.TTmrFlashSheetPileWallTimer();
        QComboBox& box = *w.CBSheetPiles;
        ASSERT_EQ(box.isVisible(), !c.Hidden);
        if (c.Hidden)
            QTest::mouseClick(box.parentWidget(), Qt::LeftButton, Qt::NoModifier, box.geometry().center());
        else
            user_driver::ClickOn(box);
        QApplication::processEvents();
        // The clock ticks on while the timer runs.
        for (int tick = 0; tick < 3 && w.TTmrFlashSheetPileWall->isActive(); ++tick) {
            w.TTmrFlashSheetPileWallTimer();
            QApplication::processEvents();
        }
        EXPECT_FALSE(w.TTmrFlashSheetPileWall->isActive());
        EXPECT_TRUE(box.isVisible());
        EXPECT_FALSE(box.styleSheet().contains(QStringLiteral("yellow")));
        QWidget* list = box.view()->window();
        ASSERT_NE(list, box.window());
        ASSERT_TRUE(list->isVisible());
        const QRect boxRect(box.mapToGlobal(QPoint(0, 0)), box.size());
        const QRect listRect(list->mapToGlobal(QPoint(0, 0)), list->size());
        EXPECT_GE(listRect.top(), boxRect.center().y());
        const QRect item = box.view()->visualRect(box.model()->index(0, 0));
        EXPECT_FALSE(item.isEmpty());
        EXPECT_TRUE(box.view()->viewport()->rect().contains(item));
        // Its first item is drawn: the list's picture holds the item's text
        // over its ground, not one colour.
        const QImage picture = box.view()->viewport()->grab(item).toImage();
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; ++y)
            for (int x = 1; x < picture.width() && !drawn; ++x)
                drawn = picture.pixel(x, y) != picture.pixel(0, 0);
        EXPECT_TRUE(drawn);
        user_driver::TypeKey(list, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(box.currentIndex(), -1);
    }
}

// ---------------------------------------------------------------------------
// The section
// ---------------------------------------------------------------------------

// PZ27 (Ix 184.2 in^4/ft, Sx 30.2 in^3/ft) with Fy = 36000 psi and FS 1.5:
//   US: M = 30.2 in^3 x 36000 psi / 12 in/ft / 1000 / 1.5 = 60.4 k-ft/ft;
//   SI: Ix = 184.2 x 2.54^4 / 0.3048 = 25 154 cm^4/m, Sx = 30.2 x 2.54^3 / 0.3048
//       = 1 623.7 cm^3/m, and with Fy = 250 MPa: M = 1623.7e-6 x 250000 / 1.5 = 270.6 kNm/m.
struct SectionCase {
    int Units;
    const char* Ix;
    const char* Sx;
    const char* Moment;
    double MomentValue;
};
const SectionCase kSectionCases[] = {
    {0, "184.2", "30.2", "60.4", 60.4},
    {1, "25154", "1624", "271", 30.2 * 2.54 * 2.54 * 2.54 / 0.3048 * 1e-6 * 250000.0 / 1.5},
};

TEST_F(FlexibleWallsPageTest, SectionChoiceShowsItsPropertiesAndAllowedMoment) {
    for (const SectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.Units);
        ResetState();
        ReadyPZ27(c.Units);
        TFRMMain& w = W();
        EXPECT_EQ(Cell(Section(), section_grid::Section, 1), QStringLiteral("PZ27"));
        EXPECT_EQ(Cell(Section(), section_grid::Ix, 1).toStdString(), c.Ix);
        EXPECT_EQ(Cell(Section(), section_grid::Sx, 1).toStdString(), c.Sx);
        EXPECT_EQ(Cell(Section(), section_grid::AllowedMoment, 1).toStdString(), c.Moment);
        EXPECT_TRUE(w.BBTNWallDesign->isVisible());
        EXPECT_FALSE(Section().HasOption(TStringGrid::goEditing));
        // The design of the section checks its wall against that moment.
        Design();
        ASSERT_TRUE(w.fFlexWallDesign);
        EXPECT_NEAR(w.fFlexWallDesign->Section.AllowableMoment, c.MomentValue, 1e-9 * c.MomentValue);
        Window.reset();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// The user-defined section: empty cells get 1000 and 100 in the shown units
// and are taken as its Ix and Sx (US: 1000 / 12^4 ft^4/ft); a value of 0 is
// refused. Choosing the section already chosen keeps the factor-of-safety
// panel; choosing another hides it.
TEST_F(FlexibleWallsPageTest, UserDefinedSectionAndTheFactorOfSafetyPanel) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Design();
    ASSERT_TRUE(w.PNLEvaluateFS->isVisible());
    ChooseSection("PZ27");
    EXPECT_TRUE(w.PNLEvaluateFS->isVisible());

    Section().SetCells(section_grid::Ix, 1, QString());
    Section().SetCells(section_grid::Sx, 1, QString());
    ChooseSection("CUSTOM");
    EXPECT_FALSE(w.PNLEvaluateFS->isVisible());
    EXPECT_TRUE(Section().HasOption(TStringGrid::goEditing));
    EXPECT_EQ(Cell(Section(), section_grid::Ix, 1), QStringLiteral("1000"));
    EXPECT_EQ(Cell(Section(), section_grid::Sx, 1), QStringLiteral("100"));
    // 100 in^3 x 36000 psi / 12 / 1000 / 1.5 = 200 k-ft.
    EXPECT_EQ(Cell(Section(), section_grid::AllowedMoment, 1), QStringLiteral("200.0"));

    Section().SetCells(section_grid::Sx, 1, QStringLiteral("0"));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("SECTION MODULUS Sx")));
    ChooseSection("CUSTOM");
    ASSERT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(script->Shown()[1].Type, platform::TMsgDlgType::Error);
    // The selector offers only sections with a name.
    for (int i = 0; i < w.CBSheetPiles->count(); ++i) EXPECT_FALSE(w.CBSheetPiles->itemText(i).isEmpty()) << i;
    EXPECT_EQ(w.CBSheetPiles->itemText(w.CBSheetPiles->count() - 1), QStringLiteral("CUSTOM"));

    // The wall is designed with the typed section.
    Section().SetCells(section_grid::Sx, 1, QStringLiteral("100"));
    ChooseSection("CUSTOM");
    Design();
    ASSERT_TRUE(w.fFlexWallDesign);
    EXPECT_EQ(w.fFlexWallDesign->Section.Name, "CUSTOM");
    EXPECT_DOUBLE_EQ(w.fFlexWallDesign->Section.MomentOfInertia, 1000.0 / 20736.0);
}

// A section too weak for the wall's moment: the section grid's value row is
// drawn yellow (red text). CUSTOM with Sx = 1 in^3/ft allows
// 1 x 36000 / 12 / 1000 / 1.5 = 2 k-ft, far below the moment of the default
// cantilever; PZ27 (60.4 k-ft) is white again.
TEST_F(FlexibleWallsPageTest, AnExceededMomentMarksTheSectionGrid) {
    ReadyPZ27(0);
    auto valueRowColour = [&] {
        const QImage image = Section().grab().toImage();
        const QRect cell = Section().CellRect(section_grid::AllowedMoment, section_grid::ValueRow);
        return QColor(image.pixel(cell.right() - 3, cell.top() + 3));
    };
    Section().SetCells(section_grid::Ix, 1, QStringLiteral("184.2"));
    Section().SetCells(section_grid::Sx, 1, QStringLiteral("1"));
    ChooseSection("CUSTOM");
    EXPECT_EQ(Cell(Section(), section_grid::AllowedMoment, 1), QStringLiteral("2.0"));
    // Said in words as well.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("THE WALL IS OVERSTRESSED")));
    Design();
    EXPECT_TRUE(WallMomentExceeded);
    EXPECT_EQ(valueRowColour(), QColor(Qt::yellow));
    ASSERT_EQ(script->Shown().size(), 2u) << script->Transcript().toStdString();
    EXPECT_TRUE(script->Shown()[1].Text.contains(QStringLiteral("EXCEEDS THE ALLOWABLE MOMENT OF THE SECTION, 2.0 k-ft/ft")))
        << script->Shown()[1].Text.toStdString();
    EXPECT_EQ(script->Pending(), 0);
    ChooseSection("PZ27");
    Design();
    EXPECT_FALSE(WallMomentExceeded);
    EXPECT_EQ(valueRowColour(), QColor(Qt::white));
}

// ---------------------------------------------------------------------------
// The design run
// ---------------------------------------------------------------------------

// The default wall without anchors in both unit systems: the chart's title,
// axis titles and 601 nodes from the top to the toe, the head of
// "TempFile_FW" (modulus 4.176e9 psf = 29 000 ksi, or x 0.0478802588889 =
// 199.948 GPa), and the factor-of-safety panel offered.
struct DesignCase {
    int Units;
    double Length;
    const char* Title;
    const char* BottomTitle;
    const char* LeftTitle;
    std::vector<std::string> Head;
};
const DesignCase kDesignCases[] = {
    {0, 40.0, "WALL DEFLECTION  -  WALL LENGTH = 40.00 ft.", "WALL DEFLECTION (IN)", "WALL POINT DEPTH (FT)",
     {"sep=;", "TRANSVERSELY LOADED WALL", "", "WALL RETAINED HEIGHT;15.00;ft.", "TOTAL WALL LENGTH;40.00;ft.",
      "WALL MATERIAL;STEEL", "WALL TYPE;SHEET PILE WALL;PZ27", "MATERIAL STRENGTH;36000.0;PSI",
      "MODULUS OF ELASTICITY;29000.000;KSI", "", "DEPTH;WALL WIDTH; MOMENT OF INERTIA; DEFLECTION; SHEAR FORCE; "
      "BENDING MOMENT; SOIL PRESSURE", "ft.;ft.;ft^4;in.;kips;k-ft;psf"}},
    {1, 13.0, "WALL DEFLECTION  -  WALL LENGTH = 13.00 m", "WALL DEFLECTION (MM)", "WALL POINT DEPTH (M)",
     {"sep=;", "TRANSVERSELY LOADED WALL", "", "WALL RETAINED HEIGHT;5.00;m", "TOTAL WALL LENGTH;13.00;m",
      "WALL MATERIAL;STEEL", "WALL TYPE;SHEET PILE WALL;PZ27", "MATERIAL STRENGTH;250.0;MPa",
      "MODULUS OF ELASTICITY;199.948;GPa", "", "DEPTH;WALL WIDTH; MOMENT OF INERTIA; DEFLECTION; SHEAR FORCE; "
      "BENDING MOMENT; SOIL PRESSURE", "m;m;m^4;mm;kN;kNm;kPa"}},
};

TEST_F(FlexibleWallsPageTest, DefaultDesignWithoutAnchors) {
    for (const DesignCase& c : kDesignCases) {
        SCOPED_TRACE(c.Units);
        ResetState();
        ReadyPZ27(c.Units);
        TFRMMain& w = W();
        Design();
        EXPECT_TRUE(FlexWallSolved);
        EXPECT_TRUE(w.PNLEvaluateFS->isVisible());
        EXPECT_EQ(AnchorCount, 0);
        EXPECT_EQ(w.FRMListOfAnchors, nullptr);
        EXPECT_EQ(Chart().Title().toStdString(), c.Title);
        EXPECT_EQ(Chart().BottomAxis().Title().toStdString(), c.BottomTitle);
        EXPECT_EQ(Chart().LeftAxis().Title().toStdString(), c.LeftTitle);
        EXPECT_TRUE(Chart().LeftAxis().Inverted());
        EXPECT_FALSE(Chart().BottomAxis().Inverted());
        ASSERT_EQ(Chart().SeriesCount(), 5);
        ASSERT_EQ(w.FlexWallOutput, Chart().Series(2));
        EXPECT_EQ(w.FlexWallOutput->PenWidth(), 2);
        ASSERT_EQ(w.FlexWallOutput->Count(), 601);
        EXPECT_DOUBLE_EQ(w.FlexWallOutput->YValue(0), 0.0);
        EXPECT_NEAR(w.FlexWallOutput->YValue(600), c.Length, 1e-9);
        EXPECT_DOUBLE_EQ(Chart().LeftAxis().Minimum(), 0.0);
        EXPECT_DOUBLE_EQ(Chart().LeftAxis().Maximum(), c.Length);
        // The wall top moves towards the excavation; the chart shows it in in or mm.
        const double f = c.Units == 1 ? 1000.0 : 12.0;
        EXPECT_GT(w.FlexWallOutput->XValue(0), 0.0);
        ASSERT_TRUE(w.fFlexWallShown);
        EXPECT_DOUBLE_EQ(w.FlexWallOutput->XValue(0), w.fFlexWallShown->Defl[1] * f);

        ASSERT_FALSE(TempFileFWPath.empty());
        const std::vector<std::string> lines = FileLines(TempFileFWPath);
        ASSERT_EQ(lines.size(), c.Head.size() + 601);
        for (std::size_t i = 0; i < c.Head.size(); ++i) EXPECT_EQ(lines[i], c.Head[i]) << i;
        EXPECT_EQ(lines[c.Head.size()].substr(0, 9), "0.0000;1;");
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// The four diagrams of the chart, each with its title, axis title and the
// soil pressure's value axis reversed; the shear and moment come back to zero
// at the free toe.
TEST_F(FlexibleWallsPageTest, RadioButtonsRedrawTheChosenDiagram) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Design();
    struct Diagram {
        QRadioButton* Button;
        const char* Title;
        const char* Bottom;
        bool Inverted;
    };
    const Diagram diagrams[] = {
        {w.RBShowFlexWallShearForce, "WALL SHEAR FORCE DIAGRAM  -  WALL LENGTH = 40.00 ft.", "SHEAR FORCE (KIPS)", false},
        {w.RBShowFlexWallBendingMoment, "WALL BENDING MOMENT DIAGRAM  -  WALL LENGTH = 40.00 ft.",
         "BENDING MOMENT (K-FT)", false},
        {w.RBShowFlexWallSoilPressure, "WALL LATERAL PRESSURES  -  WALL LENGTH = 40.00 ft.",
         "LATERAL PRESSURE (PSF)", true},
        {w.RBShowFlexWallDeflection, "WALL DEFLECTION  -  WALL LENGTH = 40.00 ft.", "WALL DEFLECTION (IN)", false},
    };
    for (const Diagram& d : diagrams) {
        Click(d.Button);
        EXPECT_EQ(Chart().Title().toStdString(), d.Title);
        EXPECT_EQ(Chart().BottomAxis().Title().toStdString(), d.Bottom);
        EXPECT_EQ(Chart().BottomAxis().Inverted(), d.Inverted) << d.Title;
        ASSERT_EQ(w.FlexWallOutput->Count(), 601);
    }
    Click(w.RBShowFlexWallShearForce);
    EXPECT_DOUBLE_EQ(w.FlexWallOutput->XValue(600), 0.0);
    Click(w.RBShowFlexWallBendingMoment);
    EXPECT_DOUBLE_EQ(w.FlexWallOutput->XValue(600), 0.0);
    EXPECT_EQ(PlottedQuantityCaption, "BENDING MOMENT ");
    EXPECT_EQ(PlottedQuantityUnits, "k-ft");
}

// The anchor search with anchors of fixed force: one anchor at H/2 of the
// default wall, listed in the anchor window (prestress 10 kips or 45 kN,
// depth 7.5 ft or 2.5 m), in "TempFile_FW" and in AnchorCount.
TEST_F(FlexibleWallsPageTest, AnchorSearchListsItsAnchors) {
    for (int units : {0, 1}) {
        SCOPED_TRACE(units);
        ResetState();
        ReadyPZ27(units);
        TFRMMain& w = W();
        Click(w.CBUseAnchors);
        ASSERT_TRUE(w.CBUseAnchors->isChecked());
        EXPECT_TRUE(w.EDTMaxAnchorForce->isEnabled());
        Design();
        ASSERT_NE(List(), nullptr);
        EXPECT_TRUE(List()->isVisible());
        EXPECT_FALSE(w.BBTNShowCurrentAnchors->isVisible());
        EXPECT_EQ(AnchorCount, 1);
        TStringGrid& g = *List()->SGRDAnchors;
        ASSERT_EQ(g.RowCount(), 3);
        EXPECT_EQ(g.RowTexts(0), (QStringList{"ANCHOR", "DIAMETER", "LENGTH", "ANGLE", "FORCE", "DEPTH",
                                              "HORZ. SPACING", "DISPLACEMENT", "FINAL FORCE"}));
        EXPECT_EQ(g.Cells(anchor_grid::Angle, 1), QStringLiteral("Degrees"));
        EXPECT_EQ(g.Cells(anchor_grid::Number, 2), QStringLiteral("1"));
        EXPECT_EQ(g.Cells(anchor_grid::Force, 2), units == 1 ? QStringLiteral("45.00") : QStringLiteral("10.00"));
        EXPECT_EQ(g.Cells(anchor_grid::Depth, 2), units == 1 ? QStringLiteral("2.50") : QStringLiteral("7.50"));
        EXPECT_EQ(g.Cells(anchor_grid::Angle, 2), QStringLiteral("20.00"));
        // The final force: the prestress plus the pull of the anchor's stretch.
        EXPECT_GT(Num(g.Cells(anchor_grid::FinalForce, 2)), Num(g.Cells(anchor_grid::Force, 2)));
        const std::vector<std::string> lines = FileLines(TempFileFWPath);
        EXPECT_EQ(lines[9], "NUMBER OF ANCHORS =;1");
        EXPECT_EQ(lines[11], units == 1 ? ";mm;m;DEGREES;kN;m;m;mm;kN (ANCHOR: ALONG THE BAR, BRACE: HORIZONTAL)"
                               : ";in.;ft.;DEGREES;kips;ft.;ft.;in.;kips (ANCHOR: ALONG THE BAR, BRACE: HORIZONTAL)");
        // The largest deflection above the excavation meets the 1 in or 25 mm limit.
        const double f = units == 1 ? 1000.0 : 12.0;
        const double limit = units == 1 ? 25.0 : 1.0;
        ASSERT_TRUE(w.fFlexWallShown);
        const DArray& deflections = w.fFlexWallShown->Defl;
        for (int i = 1; i <= 601; ++i)
            if ((i - 1) * w.FlexWallOutput->YValue(600) / 600 <= FlexWallRetainedHeight) {
                EXPECT_LT(deflections[static_cast<std::size_t>(i)] * f, limit) << i;
            }
        // Closing the list only hides it and offers it again.
        List()->close();
        EXPECT_FALSE(List()->isVisible());
        EXPECT_TRUE(w.BBTNShowCurrentAnchors->isVisible());
        Click(w.BBTNShowCurrentAnchors);
        EXPECT_TRUE(List()->isVisible());
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// Showing the anchor list again changes no design choice: with the anchors
// box unchecked after the search, neither box is checked by the list.
TEST_F(FlexibleWallsPageTest, ShowingTheAnchorListChangesNoDesignChoice) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Click(w.CBUseAnchors);
    Design();
    ASSERT_NE(List(), nullptr);
    List()->close();
    Click(w.CBUseAnchors);
    ASSERT_FALSE(w.CBUseAnchors->isChecked());
    ASSERT_FALSE(w.CBUseBraces->isChecked());
    Click(w.BBTNShowCurrentAnchors);
    EXPECT_TRUE(List()->isVisible());
    EXPECT_FALSE(w.CBUseBraces->isChecked());
    EXPECT_FALSE(w.CBUseAnchors->isChecked());
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// A refused design stores nothing: H = 20 with an unreadable steel strength
// leaves the stored 15 ft, which the page entered again shows.
TEST_F(FlexibleWallsPageTest, ARefusedDesignStoresNothing) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Type(w.EDTFlexWallRetainedHeightH, QStringLiteral("20"));
    Type(w.EdtWallFY, QStringLiteral("abc"));
    script->Then(platform::AnswerMessage(TModalResult::OK,
                                         QStringLiteral("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE YIELD STRENGTH")));
    Design();
    EXPECT_EQ(FlexWallRetainedHeight, 15.0);
    // The page entered again shows what was typed, not the stored value.
    ClickTab(pgGeotechnicalData);
    EnterPage(false);
    EXPECT_EQ(w.EDTFlexWallRetainedHeightH->text(), QStringLiteral("20"));
    EXPECT_EQ(w.EdtWallFY->text(), QStringLiteral("abc"));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// A refusal by the run's own rules, after the page has read every edit,
// names every input it refuses and stores nothing: each case types a
// retained height (or an embedment) and one input the run refuses, and the
// page entered again still shows the height as typed. An anchor length of 0 with a
// retained height of 5,000,000 ft names both.
struct RunRefusalCase {
    const char* Name;
    int Box;  // 0: none, 1: anchors of fixed force, 2: braces
    std::vector<std::pair<QLineEdit* TFRMMain::*, const char*>> Typed;
    const char* Message;
    bool FactorInformation;  // the stress factor 0.99 is shown first
    std::vector<std::pair<double*, double>> Stored;
    const char* HeightShown;  // by the page entered again: the height typed
};

TEST_F(FlexibleWallsPageTest, ARefusalInsideTheRunNamesEveryInputAndStoresNothing) {
    const RunRefusalCase cases[] = {
        {"brace margin",
         2,
         {{&TFRMMain::EDTFlexWallRetainedHeightH, "12"},
          {&TFRMMain::EDTFlexWallStressFS, "0.99"},
          {&TFRMMain::EdtMaxFlexWallDeflectionAB, "0.5"},
          {&TFRMMain::EDTFixedAnchorMovement, "0.6"}},
         "THE MAXIMUM WALL DEFLECTION MUST BE AT LEAST 10% GREATER THAN THE FIXED ANCHOR MOVEMENT",
         true,
         {{&FlexWallRetainedHeight, 15.0},
          {&WallStressFS, 1.5},
          {&FlexWallMaxDeflection, 1.0},
          {&FixedAnchorMovement, 0.5 / 12.0}},
         "12"},
        {"anchor length",
         1,
         {{&TFRMMain::EDTFlexWallRetainedHeightH, "12"},
          {&TFRMMain::EDTAnchorDiameter, "1.5"},
          {&TFRMMain::EDTAnchorLength, "0"}},
         "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH",
         false,
         {{&FlexWallRetainedHeight, 15.0}, {&AnchorDiameter, 1.0}, {&AnchorLength, 40.0}},
         "12"},
        {"anchor spacing",
         1,
         {{&TFRMMain::EDTFlexWallRetainedHeightH, "12"}, {&TFRMMain::EDTHorizontalAnchorSpacing, "0"}},
         "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE HORIZONTAL ANCHOR SPACING",
         false,
         {{&FlexWallRetainedHeight, 15.0}, {&AnchorHorizontalSpacing, 10.0}},
         "12"},
        {"anchor diameter beyond its range",
         1,
         {{&TFRMMain::EDTFlexWallRetainedHeightH, "12"}, {&TFRMMain::EDTAnchorDiameter, "25"}},
         "THE ANCHOR DIAMETER MUST NOT EXCEED 20",
         false,
         {{&FlexWallRetainedHeight, 15.0}, {&AnchorDiameter, 1.0}},
         "12"},
        {"retained height beyond its range",
         0,
         {{&TFRMMain::EDTFlexWallRetainedHeightH, "2000"}, {&TFRMMain::EDTFlexWallEmbedmentDepthD, "30"}},
         "THE RETAINED HEIGHT OF THE WALL MUST NOT EXCEED 1000",
         false,
         {{&FlexWallRetainedHeight, 15.0}, {&FlexWallEmbedmentDepth, 25.0}},
         "2000"},
        {"anchor length 0 and a retained height of 5,000,000 ft",
         1,
         {{&TFRMMain::EDTFlexWallRetainedHeightH, "5000000"}, {&TFRMMain::EDTAnchorLength, "0"}},
         "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH\nTHE RETAINED HEIGHT OF THE WALL MUST NOT "
         "EXCEED 1000",
         false,
         {{&FlexWallRetainedHeight, 15.0}, {&AnchorLength, 40.0}},
         "5000000"},
    };
    for (const RunRefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetState();
        ReadyPZ27(0);
        TFRMMain& w = W();
        if (c.Box == 1) Click(w.CBUseAnchors);
        if (c.Box == 2) Click(w.CBUseBraces);
        for (const auto& [edit, text] : c.Typed) Type(w.*edit, QString::fromLatin1(text));
        if (c.FactorInformation)
            script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("FACTORS OF SAFETY FOR THE WALL")));
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
        Design();
        ASSERT_EQ(script->Shown().size(), c.FactorInformation ? 3u : 2u) << script->Transcript().toStdString();
        EXPECT_EQ(script->Shown().back().Type, platform::TMsgDlgType::Error);
        EXPECT_TRUE(TempFileFWPath.empty());
        for (const auto& [stored, value] : c.Stored) EXPECT_DOUBLE_EQ(*stored, value);
        ClickTab(pgGeotechnicalData);
        EnterPage(false);
        EXPECT_EQ(w.EDTFlexWallRetainedHeightH->text().toStdString(), c.HeightShown);
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// Clear Data starts the page afresh: after a project with a water table at
// 8 ft (the wall's water then 8 ft behind and at the excavation in front), a
// 12 ft anchored wall under a surcharge and its design with the anchor list
// open, Clear Data and a new dry sand site give the page of a fresh start,
// input for input, and the same PZ27 wall, to the last bit; in SI the same
// with water at 2.5 m and a 4 m wall.
TEST_F(FlexibleWallsPageTest, ClearDataStartsThePageAfresh) {
    for (int units : {0, 1}) {
        SCOPED_TRACE(units);
        const bool si = units == 1;
        // The fresh start, for comparison.
        ResetState();
        ReadyPZ27(units);
        const QStringList fresh = PageState();
        Design();
        ASSERT_TRUE(W().fFlexWallShown);
        const double freshTop = W().fFlexWallShown->Defl[1];
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        script = std::make_unique<platform::TDialogScript>();

        // The earlier project.
        ResetState();
        TFRMMain& w = Open(units);
        SandSite(units);
        w.CBWaterTable->click();
        Type(w.EDTWaterTableDepth, si ? QStringLiteral("2.5") : QStringLiteral("8"));
        ASSERT_DOUBLE_EQ(UpstreamWaterDepth, si ? 2.5 : 8.0);
        ASSERT_DOUBLE_EQ(DownstreamWaterDepth, 0.0);
        EnterPage();
        ChooseSection("PZ27");
        Click(w.CBUseAnchors);
        Type(w.EDTFlexWallRetainedHeightH, si ? QStringLiteral("4") : QStringLiteral("12"));
        Type(w.EDTFlexWallStressFS, QStringLiteral("2"));
        Type(w.EDTMinAnchorAngle, QStringLiteral("30"));
        Type(w.EDTAnchorDiameter, si ? QStringLiteral("30") : QStringLiteral("1.25"));
        Type(w.EDTNrOfFlexWallqs, QStringLiteral("1"));
        w.sGRDFlexWallqs->SetCells(surcharge_grid::Magnitude, 2, si ? QStringLiteral("20") : QStringLiteral("500"));
        w.sGRDFlexWallqs->SetCells(surcharge_grid::Width, 2, si ? QStringLiteral("1.2") : QStringLiteral("4"));
        w.sGRDFlexWallqs->SetCells(surcharge_grid::DistanceToWall, 2, si ? QStringLiteral("1") : QStringLiteral("3"));
        Design();
        ASSERT_GE(AnchorCount, 1);
        ASSERT_TRUE(List() && List()->isVisible());
        Click(w.RBShowFlexWallSoilPressure);

        script->Then(platform::AnswerMessage(TModalResult::No, QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA")));
        w.BBTNClearData->click();
        QApplication::processEvents();
        EXPECT_FALSE(List()->isVisible());
        EXPECT_FALSE(w.CBWaterTable->isChecked());
        EXPECT_FALSE(WaterTableDefined);

        // The new project: dry sand, the page entered, PZ27 chosen.
        SandSite(units);
        EnterPage();
        ChooseSection("PZ27");
        EXPECT_EQ(PageState().join("\n").toStdString(), fresh.join("\n").toStdString());
        Design();
        ASSERT_TRUE(w.fFlexWallShown);
        EXPECT_EQ(w.fFlexWallShown->Defl[1], freshTop);
        EXPECT_FALSE(WallMomentExceeded);
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// Every finding of a run in order, also when a later input refuses it: the
// unconservative allowable-stress factor, then the refused anchor diameter.
TEST_F(FlexibleWallsPageTest, AFactorBelowOneIsShownBeforeALaterRefusal) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Type(w.EDTFlexWallStressFS, QStringLiteral("0.9"));
    Click(w.CBUseAnchors);
    Type(w.EDTAnchorDiameter, QStringLiteral("-1"));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("FACTORS OF SAFETY FOR THE WALL ALLOWABLE")));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("THE ANCHOR DIAMETER CANNOT BE A NEGATIVE")));
    Design();
    ASSERT_EQ(script->Shown().size(), 3u) << script->Transcript().toStdString();
    EXPECT_EQ(script->Shown()[1].Type, platform::TMsgDlgType::Information);
    EXPECT_EQ(script->Shown()[2].Type, platform::TMsgDlgType::Error);
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// The anchor list: insert and delete need a selected row; a row inserted
// below the first is its copy and the rows are renumbered; Esc closes the
// window; "ReEvaluate" designs the wall with the listed anchors, and a depth
// below the toe is refused.
TEST_F(FlexibleWallsPageTest, AnchorListEditsAndReevaluation) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Click(w.CBUseAnchors);
    Design();
    ASSERT_NE(List(), nullptr);
    TFRMListOfAnchors& list = *List();
    TStringGrid& g = *list.SGRDAnchors;
    SelectedAnchorRow = 0;
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("select a line below which to insert")));
    Click(list.BBTNInsertAnchor);
    EXPECT_EQ(g.RowCount(), 3);

    user_driver::ClickCell(g, anchor_grid::Depth, 2);
    EXPECT_EQ(SelectedAnchorRow, 2);
    Click(list.BBTNInsertAnchor);
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(AnchorCount, 2);
    EXPECT_EQ(SelectedAnchorRow, 0);
    for (int c = 1; c < anchor_grid::ColumnCount; ++c) EXPECT_EQ(g.Cells(c, 3), g.Cells(c, 2)) << c;
    EXPECT_EQ(g.Cells(anchor_grid::Number, 3), QStringLiteral("2"));
    // The grid grows by one row of 24 pixels.
    EXPECT_EQ(g.height(), 24 * (2 + 3) + 5);

    // Two anchors at 3 ft and 10 ft.
    g.SetCells(anchor_grid::Depth, 2, QStringLiteral("3"));
    g.SetCells(anchor_grid::Depth, 3, QStringLiteral("10"));
    Click(list.BBTNREEvaluate);
    EXPECT_FALSE(AnchorsFromList);
    ASSERT_EQ(Anchors.size(), 2u);
    EXPECT_DOUBLE_EQ(Anchors[0].fDepth, 3.0);
    EXPECT_DOUBLE_EQ(Anchors[1].fDepth, 10.0);
    EXPECT_EQ(AnchorCount, 2);
    EXPECT_EQ(FileLines(TempFileFWPath)[9], "NUMBER OF ANCHORS =;2");

    // A depth below the toe of the 40 ft wall.
    g.SetCells(anchor_grid::Depth, 3, QStringLiteral("45"));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("THE DEPTH OF ANCHOR 2")));
    Click(list.BBTNREEvaluate);
    EXPECT_FALSE(AnchorsFromList);
    EXPECT_DOUBLE_EQ(Anchors[1].fDepth, 10.0);  // the accepted design stays

    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("select the line to delete")));
    Click(list.BBTNDeleteAnchor);
    user_driver::ClickCell(g, anchor_grid::Depth, 2);
    Click(list.BBTNDeleteAnchor);
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cells(anchor_grid::Depth, 2), QStringLiteral("45"));
    EXPECT_EQ(g.Cells(anchor_grid::Number, 2), QStringLiteral("1"));
    EXPECT_EQ(AnchorCount, 1);

    user_driver::SendKey(&list, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_TRUE(w.BBTNShowCurrentAnchors->isVisible());
}

// Braces (anchors of fixed displacement): the two boxes exclude each other,
// the braced search lists braces whose final force is their reaction, and a
// movement not 10 % below the allowed deflection is refused
// (1.1 x 0.5 in = 0.55 in is not below 0.55 in; 0.56 in passes).
TEST_F(FlexibleWallsPageTest, BracesExcludeAnchorsAndKeepTheirMargin) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Click(w.CBUseAnchors);
    Click(w.CBUseBraces);
    EXPECT_TRUE(w.CBUseBraces->isChecked());
    EXPECT_FALSE(w.CBUseAnchors->isChecked());
    EXPECT_FALSE(w.EDTMaxAnchorForce->isEnabled());
    EXPECT_TRUE(w.EDTFixedAnchorMovement->isEnabled());
    Click(w.CBUseBraces);
    EXPECT_FALSE(w.CBUseBraces->isChecked());
    EXPECT_FALSE(w.CBUseAnchors->isChecked());
    Click(w.CBUseBraces);

    Type(w.EDTFixedAnchorMovement, QStringLiteral("0.5"));
    Type(w.EdtMaxFlexWallDeflectionAB, QStringLiteral("0.55"));
    EXPECT_EQ(w.EdtMaxFlexWallDeflection->text(), QStringLiteral("0.55"));  // the mirror
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("AT LEAST 10% GREATER")));
    Design();
    EXPECT_TRUE(TempFileFWPath.empty());

    Type(w.EdtMaxFlexWallDeflectionAB, QStringLiteral("1"));
    Design();
    ASSERT_NE(List(), nullptr);
    ASSERT_GE(AnchorCount, 1);
    TStringGrid& g = *List()->SGRDAnchors;
    EXPECT_TRUE(Anchors[0].fbMovement);
    EXPECT_EQ(g.Cells(anchor_grid::FinalForce, 2), g.Cells(anchor_grid::Force, 2));
    // A brace's force is horizontal: its angle reads 0 and the unit line of
    // FINAL FORCE says which force is which.
    EXPECT_EQ(g.Cells(anchor_grid::Angle, 2), QStringLiteral("0.00"));
    EXPECT_EQ(g.Cells(anchor_grid::FinalForce, 1), QStringLiteral("kips (ANCHOR: ALONG THE BAR, BRACE: HORIZONTAL)"));
    EXPECT_EQ(List()->RGFixation->ItemIndex(), 1);
}

// Refused inputs: a notice and its default where the run can go on, an error
// and no design where it cannot. Each case types one text into the default
// wall's page.
struct RefusalCase {
    const char* Name;
    QLineEdit* TFRMMain::*Edit;
    const char* Text;
    bool Anchors;
    const char* Message;
    platform::TMsgDlgType Type;
    bool Designed;
    const char* WrittenBack;  // the edit's text afterwards (nullptr: as typed)
};
const RefusalCase kRefusals[] = {
    {"retained height", &TFRMMain::EDTFlexWallRetainedHeightH, "abc", false,
     "Please provide a valid number for the retained depth of the wall", platform::TMsgDlgType::Error, true, "0"},
    {"steel strength", &TFRMMain::EdtWallFY, "-5", false,
     "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE YIELD STRENGTH OF STEEL", platform::TMsgDlgType::Error, false,
     nullptr},
    {"stress factor", &TFRMMain::EDTFlexWallStressFS, "x", false,
     "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE FACTOR OF SAFETY OF ALLOWABLE STRESSES",
     platform::TMsgDlgType::Error, false, "1.5"},
    {"stress factor of 0", &TFRMMain::EDTFlexWallStressFS, "0", false,
     "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE FACTOR OF SAFETY OF ALLOWABLE STRESSES",
     platform::TMsgDlgType::Error, false, nullptr},
    {"unconservative stress factor", &TFRMMain::EDTFlexWallStressFS, "0.99", false,
     "FACTORS OF SAFETY FOR THE WALL ALLOWABLE STRESSES THAT ARE LESS THAN 1 ARE UNCONSERVATIVE",
     platform::TMsgDlgType::Information, true, nullptr},
    {"negative anchor diameter", &TFRMMain::EDTAnchorDiameter, "-1", true,
     "THE ANCHOR DIAMETER CANNOT BE A NEGATIVE NUMBER", platform::TMsgDlgType::Error, false, "0.5"},
    {"anchor length of 0", &TFRMMain::EDTAnchorLength, "0", true,
     "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH", platform::TMsgDlgType::Error, false, nullptr},
    {"negative anchor length", &TFRMMain::EDTAnchorLength, "-3", true, "THE ANCHOR LENGTH CANNOT BE A NEGATIVE NUMBER",
     platform::TMsgDlgType::Error, false, "40.0"},
    {"unreadable embedment", &TFRMMain::EDTFlexWallEmbedmentDepthD, "?", false,
     "Please provide a valid number for the depth of embedment of the wall", platform::TMsgDlgType::Error, true, "100"},
    {"anchor spacing of 0", &TFRMMain::EDTHorizontalAnchorSpacing, "0", true,
     "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE HORIZONTAL ANCHOR SPACING", platform::TMsgDlgType::Error, false,
     nullptr},
    {"unreadable prestress", &TFRMMain::EDTMaxAnchorForce, "ten", true,
     "Please provide a valid number for the initial prestressed anchor force", platform::TMsgDlgType::Error, true,
     "10"},
};

TEST_F(FlexibleWallsPageTest, RefusedInputs) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.Name);
        ResetState();
        ReadyPZ27(0);
        TFRMMain& w = W();
        if (c.Anchors) Click(w.CBUseAnchors);
        Type(w.*c.Edit, QString::fromLatin1(c.Text));
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
        Design();
        ASSERT_EQ(script->Shown().size(), 2u) << script->Transcript().toStdString();
        EXPECT_EQ(script->Shown()[1].Type, c.Type);
        EXPECT_EQ(!TempFileFWPath.empty(), c.Designed);
        EXPECT_EQ(w.PNLEvaluateFS->isVisible(), c.Designed);
        if (c.WrittenBack) {
            EXPECT_EQ((w.*c.Edit)->text().toStdString(), c.WrittenBack);
        }
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// A surcharge of the load grid: a negative magnitude stops the run; a strip
// load raises the wall's deflection.
TEST_F(FlexibleWallsPageTest, SurchargesFromTheLoadGrid) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Design();
    // The wall the chart shows: the top's deflection.
    auto topDeflection = [&w] { return w.fFlexWallShown ? w.fFlexWallShown->Defl[1] : 0.0; };
    const double plain = topDeflection();
    ASSERT_GT(plain, 0.0);
    Type(w.EDTNrOfFlexWallqs, QStringLiteral("1"));
    TStringGrid& q = *w.sGRDFlexWallqs;
    ASSERT_EQ(q.RowCount(), 3);
    EXPECT_EQ(q.Cells(surcharge_grid::Number, 2), QStringLiteral("1"));
    q.SetCells(surcharge_grid::Magnitude, 2, QStringLiteral("-100"));
    q.SetCells(surcharge_grid::Width, 2, QStringLiteral("10"));
    q.SetCells(surcharge_grid::DistanceToWall, 2, QStringLiteral("2"));
    script->Then(platform::AnswerMessage(TModalResult::OK,
                                         QStringLiteral("Please provide a positive number for the magnitude of the "
                                                        "Surface pressure 1")));
    Design();
    // The count typed took the plain wall off the page; the refused run shows none.
    EXPECT_DOUBLE_EQ(topDeflection(), 0.0);
    q.SetCells(surcharge_grid::Magnitude, 2, QStringLiteral("500"));
    Design();
    EXPECT_EQ(SurfacePressureCount, 1);
    EXPECT_GT(topDeflection(), plain);
}

// The count of surface loads sizes the load grid; a negative count becomes
// 0 with the message, a text that is no integer leaves the grid as it was.
TEST_F(FlexibleWallsPageTest, NumberOfSurfaceLoads) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    TStringGrid& q = *w.sGRDFlexWallqs;
    Type(w.EDTNrOfFlexWallqs, QStringLiteral("3"));
    ASSERT_EQ(q.RowCount(), 5);
    EXPECT_EQ(q.Cells(0, 4), QStringLiteral("3"));
    const QString message = QStringLiteral("NUMBER OF DISTRIBUTED PRESSURES MUST AN INTEGER NUMBER >= 0");
    // A text that is no integer yet waits while it is typed and is refused
    // when the edit is left.
    Type(w.EDTNrOfFlexWallqs, QStringLiteral("2.5"));
    EXPECT_EQ(q.RowCount(), 4);
    EXPECT_EQ(SurfacePressureCount, 2);
    script->Then(platform::AnswerMessage(TModalResult::OK, message));
    user_driver::SendKey(w.EDTNrOfFlexWallqs, Qt::Key_Return);
    EXPECT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(q.RowCount(), 4);
    EXPECT_EQ(SurfacePressureCount, 2);
    script->Then(platform::AnswerMessage(TModalResult::OK, message));
    Type(w.EDTNrOfFlexWallqs, QStringLiteral("-1"));
    EXPECT_EQ(w.EDTNrOfFlexWallqs->text(), QStringLiteral("0"));
    EXPECT_EQ(q.RowCount(), 2);
    EXPECT_EQ(SurfacePressureCount, 0);
    // A count has a bound: typing 1000 stops at 100 loads with a message.
    script->Then(platform::AnswerMessage(TModalResult::OK,
                                         QStringLiteral("THE NUMBER OF DISTRIBUTED SURFACE LOADS MUST NOT EXCEED 100")));
    Type(w.EDTNrOfFlexWallqs, QStringLiteral("1000"));
    EXPECT_EQ(q.RowCount(), 102);
    EXPECT_EQ(SurfacePressureCount, 100);
    EXPECT_EQ(script->Pending(), 0);
}

// A retained height too large for the embedment does not converge: the
// question, then on OK the largest retained height (99 % of the largest
// converged one, 1 decimal); the chart keeps the last design. Cancel asks
// nothing more.
TEST_F(FlexibleWallsPageTest, NonConvergingWallOffersTheLargestRetainedHeight) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Design();
    const QString title = Chart().Title();
    Type(w.EDTFlexWallRetainedHeightH, QStringLiteral("26"));
    Type(w.EDTFlexWallEmbedmentDepthD, QStringLiteral("5"));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("SOLUTION FAILED TO CONVERGE")))
        .Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("MAX RETAINED HEIGHT WITHIN 1% IS:  H = ")));
    Design();
    ASSERT_EQ(script->Shown().size(), 3u) << script->Transcript().toStdString();
    EXPECT_EQ(script->Shown()[1].Buttons, platform::mbOKCancel);
    EXPECT_EQ(script->Shown()[2].Type, platform::TMsgDlgType::Information);
    const QString text = script->Shown()[2].Text;
    const double h = Num(text.mid(text.lastIndexOf(' ') + 1));
    EXPECT_GT(h, 0.0);
    EXPECT_LT(h, 26.0);
    EXPECT_FALSE(FlexWallSolved);
    EXPECT_FALSE(w.PNLEvaluateFS->isVisible());
    // The wall of the inputs before went with the typed height; no wall of
    // these inputs is shown, nor after a redraw.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(Chart().Title().isEmpty()) << Chart().Title().toStdString();
    Click(w.RBShowFlexWallShearForce);
    EXPECT_TRUE(Chart().Title().isEmpty()) << Chart().Title().toStdString();

    script->Then(platform::AnswerMessage(TModalResult::Cancel, QStringLiteral("SOLUTION FAILED TO CONVERGE")));
    Design();
    EXPECT_EQ(script->Shown().size(), 4u);
}

// ---------------------------------------------------------------------------
// The factor of safety
// ---------------------------------------------------------------------------

// The search on the default wall: the factor shown in the stability edit,
// the chart's title and the second line of the result file ("FACTOR OF
// SAFETY;" and the factor); the panel is hidden and the search mode over.
// An unreadable failure deflection gives the notice and the default, half an
// inch per foot of wall: 40 ft / 24 = 1.6667 ft, shown as 20.00 in; or
// 13 m / 24 = 0.54167 m, shown as 541.67 mm.
struct SearchCase {
    int Units;
    const char* DefaultShown;
    double DefaultHeld;
    const char* HeightLine;
};
const SearchCase kSearchCases[] = {
    {0, "20.00", 40.0 / 24.0, "WALL RETAINED HEIGHT;15.00;ft."},
    {1, "541.67", 13.0 / 24.0, "WALL RETAINED HEIGHT;5.00;m"},
};

TEST_F(FlexibleWallsPageTest, FactorOfSafetySearch) {
    for (const SearchCase& c : kSearchCases) {
        SCOPED_TRACE(c.Units);
        ResetState();
        ReadyPZ27(c.Units);
        TFRMMain& w = W();
        Design();
        ASSERT_TRUE(w.PNLEvaluateFS->isVisible());
        EXPECT_FALSE(w.EDTFlexWallPassiveFS->isVisible());
        Type(w.EDTFailureDeflection, QStringLiteral("x"));
        script->Then(platform::AnswerMessage(
            TModalResult::OK, QStringLiteral("Please provide a valid number for the wall deflection that is equivalent "
                                             "to failure")));
        Click(w.BBTNWallFS);
        EXPECT_EQ(w.EDTFailureDeflection->text().toStdString(), c.DefaultShown);
        EXPECT_DOUBLE_EQ(FailureDeflection, c.DefaultHeld);
        EXPECT_FALSE(FlexWallFSMode);
        EXPECT_TRUE(FlexWallFSDone);
        EXPECT_FALSE(w.PNLEvaluateFS->isVisible());
        const QString factor = w.EDTFlexWallPassiveFS->text();
        EXPECT_TRUE(w.EDTFlexWallPassiveFS->isVisible());
        ASSERT_FALSE(factor.isEmpty());
        EXPECT_GT(Num(factor), 1.0);
        EXPECT_EQ(factor, QString::fromStdString(FloatToTextFixed(FlexWallFS.PassiveFS, 10, 2)));
        EXPECT_TRUE(Chart().Title().endsWith(QStringLiteral("  FACTOR OF SAFETY =") + factor))
            << Chart().Title().toStdString();
        const std::vector<std::string> lines = FileLines(TempFileFWPath);
        EXPECT_EQ(lines[1], "FACTOR OF SAFETY;" + factor.toStdString());
        EXPECT_EQ(lines[3], c.HeightLine);
        // A redraw keeps the factor in the title; the next design clears it.
        Click(w.RBShowFlexWallBendingMoment);
        EXPECT_TRUE(Chart().Title().endsWith(factor));
        Design();
        EXPECT_FALSE(FlexWallFSDone);
        EXPECT_FALSE(Chart().Title().contains(QStringLiteral("FACTOR OF SAFETY")));
        EXPECT_FALSE(w.EDTFlexWallPassiveFS->isVisible());
        EXPECT_EQ(FileLines(TempFileFWPath)[1], "TRANSVERSELY LOADED WALL");
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// The search of an anchored design keeps its anchors: a stricter failure
// deflection gives a smaller factor, and the anchor list and the file's
// anchor block stay those of the design.
TEST_F(FlexibleWallsPageTest, FactorOfSafetyOfAnAnchoredWall) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Click(w.CBUseAnchors);
    Design();
    ASSERT_EQ(AnchorCount, 1);
    Type(w.EDTFailureDeflection, QStringLiteral("10"));
    Click(w.BBTNWallFS);
    const double loose = FlexWallFS.PassiveFS;
    EXPECT_DOUBLE_EQ(FailureDeflection, 10.0 / 12.0);
    EXPECT_EQ(AnchorCount, 1);
    EXPECT_EQ(FileLines(TempFileFWPath)[9], "NUMBER OF ANCHORS =;1");
    Design();
    Type(w.EDTFailureDeflection, QStringLiteral("2"));
    Click(w.BBTNWallFS);
    EXPECT_LT(FlexWallFS.PassiveFS, loose);
    EXPECT_EQ(List()->SGRDAnchors->RowCount(), 3);
}

// An error inside the search ends it with the search mode cleared.
TEST_F(FlexibleWallsPageTest, AnErrorEndsTheSearchAndItsMode) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Design();
    Layers[1].FrictionAngle = -5.0;  // the soil can no longer be solved
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("LAYER 1: THE FRICTION ANGLE (-5.00)")));
    Click(w.BBTNWallFS);
    EXPECT_EQ(script->Shown().size(), 2u) << script->Transcript().toStdString();
    EXPECT_FALSE(FlexWallFSMode);
    EXPECT_FALSE(FlexWallFSDone);
}

// ---------------------------------------------------------------------------
// Small handlers
// ---------------------------------------------------------------------------

// Each input that the design rests on hides the factor-of-safety panel when
// it is changed.
TEST_F(FlexibleWallsPageTest, ChangedInputsHideTheFactorOfSafetyPanel) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    QLineEdit* TFRMMain::*edits[] = {&TFRMMain::EDTDepthOfWallTop,          &TFRMMain::EDTDownstreamWaterHwd,
                                     &TFRMMain::EDTUpstreamWaterHwu,        &TFRMMain::EDTFlexWallEmbedmentDepthD,
                                     &TFRMMain::EDTFlexWallRetainedHeightH, &TFRMMain::EDTAnchorDiameter,
                                     &TFRMMain::EDTAnchorLength};
    Design();
    for (QLineEdit* TFRMMain::*e : edits) {
        w.PNLEvaluateFS->show();
        const QString before = (w.*e)->text();
        Type(w.*e, before + QStringLiteral("1"));
        EXPECT_FALSE(w.PNLEvaluateFS->isVisible()) << (w.*e)->objectName().toStdString();
        Type(w.*e, before);
    }
    // The anchor and brace boxes hide it too: the wall designed belongs to
    // the supports before.
    for (QCheckBox* box : {w.CBUseBraces, w.CBUseAnchors}) {
        w.PNLEvaluateFS->show();
        Click(box);
        EXPECT_FALSE(w.PNLEvaluateFS->isVisible()) << box->objectName().toStdString();
    }
}

// "Use Anchors as Needed" of fixed force is offered only for a retained height above 0.
TEST_F(FlexibleWallsPageTest, AnchorsNeedAPositiveRetainedHeight) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"-2", false}, {"x", false}, {"0.5", true}, {"15", true}};
    for (const auto& [text, enabled] : cases) {
        Type(w.EDTFlexWallRetainedHeightH, QString::fromLatin1(text));
        EXPECT_EQ(w.CBUseAnchors->isEnabled(), enabled) << text;
    }
}

// The chart read-out: on the curve it shows the value and the depth of the
// node under the pointer; away from the curve it hides.
TEST_F(FlexibleWallsPageTest, ChartReadout) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Design();
    QApplication::processEvents();
    TLineChart& c = Chart();
    const int node = 301;  // 20 ft down the 40 ft wall
    const double v = WallPlotValues[node], d = WallPlotDepths[node];
    const int x = c.BottomAxisPixel(v), y = c.LeftAxisPixel(d);
    TraceLastY = 0;
    w.TCWallBendingMouseMove(x, y + 10);
    w.TCWallBendingMouseMove(x, y);
    ASSERT_TRUE(w.Panel44->isVisible());
    EXPECT_TRUE(w.Label82->text().startsWith(QStringLiteral("WALL DEFLECTION ")));
    EXPECT_TRUE(w.Label82->text().endsWith(QStringLiteral(" in.")));
    EXPECT_NEAR(Num(w.Label83->text().mid(8, w.Label83->text().indexOf(' ', 8) - 8)), d, 0.2);
    EXPECT_EQ(w.FlexWallLinesArrayX->Count(), 2);
    EXPECT_EQ(w.FlexWallLinesArrayY->Count(), 2);
    // One pixel row further: no refresh; far from the curve: hidden.
    const QString shown = w.Label83->text();
    w.TCWallBendingMouseMove(c.BottomAxisPixel(c.BottomAxis().Maximum()) - 2, y + 1);
    EXPECT_EQ(w.Label83->text(), shown);
    w.TCWallBendingMouseMove(c.BottomAxisPixel(c.BottomAxis().Maximum()) - 2, y + 20);
    EXPECT_FALSE(w.Panel44->isVisible());
    EXPECT_EQ(w.FlexWallLinesArrayX->Count(), 0);
}

// "SAVE OUTCOME" copies "TempFile_FW" to the chosen name; closing the window
// deletes the temporary file.
TEST_F(FlexibleWallsPageTest, SaveOutcomeAndClose) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Design();
    const std::string target = Folder->File("wall.csv");
    script->Then(platform::AnswerFile(QString::fromStdString(target), QString::fromLatin1(result_files::FlexibleWallTitle)));
    Click(w.BBTNFlexWallSave);
    EXPECT_EQ(FileLines(target), FileLines(TempFileFWPath));
    EXPECT_TRUE(w.SaveDataforSolvedFlexibleWall1->isEnabled());
    const std::string temp = TempFileFWPath;
    script->Then(platform::AnswerMessage(TModalResult::No, QStringLiteral("SAVE YOUR GEOTECHNICAL DATA")));
    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(temp));
}

// The unit switch's steps of the page: the anchor list closes; the inputs are
// rewritten in the new units (the brace movement held in m, shown in mm) and
// the wall shown is designed again.
TEST_F(FlexibleWallsPageTest, UnitSwitchSteps) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    Click(w.CBUseAnchors);
    Design();
    ASSERT_TRUE(List()->isVisible());
    w.FlexWallUnitSwitchStart();
    EXPECT_FALSE(List()->isVisible());
    // The stored inputs as the conversion leaves them: 15 ft = 4.572 m and so on.
    UnitSystem = 1;
    ConvertDataToUnitSystem();
    w.SetLabels();
    w.PerformMaterialsStrengthCalculations();
    w.FlexWallUnitSwitchRefill();
    EXPECT_EQ(w.EDTFlexWallRetainedHeightH->text(), QStringLiteral("4.57"));
    EXPECT_EQ(w.EDTFixedAnchorMovement->text(), QStringLiteral("12.70"));  // 0.5 in = 12.7 mm
    EXPECT_EQ(w.EDTFailureDeflection->text(), QStringLiteral("1016.00"));  // 40 in = 1016 mm
    EXPECT_EQ(w.EDTMaxAnchorForce->text(), QStringLiteral("44.48"));       // 10 kips = 44.48 kN
    EXPECT_EQ(FileLines(TempFileFWPath)[3], "WALL RETAINED HEIGHT;4.57;m");
}

// Pictures of the page with a designed anchored wall, at the size of the
// screen the window is maximised on (run with an offscreen screen of the
// size wanted), on each of the four diagrams.
TEST_F(FlexibleWallsPageTest, Screenshots) {
    ReadyPZ27(0);
    TFRMMain& w = W();
    w.TTmrFlashSheetPileWall->stop();
    w.CBSheetPiles->show();
    Click(w.CBUseAnchors);
    Design();
    const std::string size = std::to_string(w.width()) + "x" + std::to_string(w.height());
    SaveScreenshot(w, ("flexible-walls-" + size + ".png").c_str());
    Click(w.RBShowFlexWallBendingMoment);
    SaveScreenshot(w, ("flexible-walls-moment-" + size + ".png").c_str());
    Click(w.RBShowFlexWallSoilPressure);
    SaveScreenshot(*w.TCWallBending, ("flexible-walls-pressure-" + size + ".png").c_str());
    SaveScreenshot(*List(), "anchor-list.png");
}

}  // namespace

// A File > Read started on the page: a document saved in SI read over a US
// project, on the page without a section chosen (which asks for one when the
// user enters it) and with a PZ27 wall designed. Nothing of the page speaks
// during the read (it ends on the Geotechnical Data page, which no unit switch
// leaves), and the page, entered again, shows the document's units in its
// captions, its load grid and its chart, which has no title of the US design
// left.
TEST_F(FlexibleWallsPageTest, AReadStartedOnThePageSaysNothingAndShowsTheDocumentsUnits) {
    Open(1);
    SandSite(1);
    const std::string path = Folder->File("metric.zkd");
    script->Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
    W().SaveData1->trigger();
    ASSERT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
    for (const bool designed : {false, true}) {
        SCOPED_TRACE(designed ? "a wall designed" : "no section chosen");
        Window.reset();
        ResetState();
        script = std::make_unique<platform::TDialogScript>();
        if (designed) {
            ReadyPZ27(0);
            Design();
            ASSERT_TRUE(FlexWallSolved);
            ASSERT_TRUE(Chart().LeftAxis().Title().contains(QStringLiteral("ft"), Qt::CaseInsensitive))
                << Chart().LeftAxis().Title().toStdString();
        } else {
            Open(0);
            SandSite(0);
            EnterPage();
        }
        const std::size_t shownBefore = script->Shown().size();
        script->Then(platform::AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")))
            .Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
            .Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("OPEN EXISTING")));
        W().ReadData1->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        EXPECT_EQ(script->Shown().size(), shownBefore + 3) << script->Transcript().toStdString();
        ASSERT_EQ(UnitSystem, 1);
        EXPECT_EQ(W().PageControl1->currentIndex(), pgGeotechnicalData);

        // The page in the document's units: no caption in ft or in, the load
        // grid in kPa and m, an empty chart without titles.
        auto noUSCaption = [&] {
            for (QLabel* l : W().TSFlexibleWalls->findChildren<QLabel*>()) {
                const QString t = l->text().trimmed();
                EXPECT_TRUE(t != QStringLiteral("ft.") && t != QStringLiteral("in.") && t != QStringLiteral("kips") &&
                            t != QStringLiteral("psf"))
                    << l->objectName().toStdString() << " shows " << t.toStdString();
            }
            EXPECT_TRUE(Chart().Title().isEmpty()) << Chart().Title().toStdString();
            EXPECT_TRUE(Chart().LeftAxis().Title().isEmpty()) << Chart().LeftAxis().Title().toStdString();
            EXPECT_TRUE(Chart().BottomAxis().Title().isEmpty()) << Chart().BottomAxis().Title().toStdString();
        };
        noUSCaption();
        EnterPage();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        noUSCaption();
        EXPECT_EQ(Cell(*W().sGRDFlexWallqs, 1, 1), QStringLiteral("kPa"));
        EXPECT_EQ(Cell(*W().sGRDFlexWallqs, 2, 1), QStringLiteral("m"));
        EXPECT_EQ(W().EDTFlexWallRetainedHeightH->text(), QStringLiteral("5.00"));
    }
}
