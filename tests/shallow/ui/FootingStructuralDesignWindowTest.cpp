// The window "Structural Design of Selected Footing" driven in the real
// program: opened by a right click on a run's row or for a footing set up by
// hand, its inputs typed, the bar table clicked, the view turned and zoomed,
// the result file read line by line and saved, every message answered from
// the dialog script.
#include "tests/app/MainWindowFixture.h"

#include "app/WindowLook.h"
#include "model/D3Scene.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsUnits.h"
#include "platform/Cursor.h"
#include "platform/ElasticForm.h"
#include "platform/Help.h"
#include "platform/MathImage.h"
#include "platform/RadioGroup.h"
#include "shallow/FootingStructuralDesign.h"
#include "shallow/ui/FootingStructuralDesignU.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

const QString kWindowName = QStringLiteral("FRMFootingStructuralDesign");

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> FileLines(const std::string& path) {
    const std::string bytes = FileBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    return lines;
}

// A square footing 6 ft wide under 20 kips on an 8 in column (what the right
// click estimates for it: 1.4 x 20000 / 4000 = 7 in^2, a side of 2.6 in, up
// to 4 in, then the minimum of 8 in).
TSelectedFooting LightSquareUS() {
    TSelectedFooting f;
    f.Df = 3.0;
    f.B = f.L = 6.0;
    f.LBRatio = 1.0;
    f.Load = 20000.0;
    f.Pressure = 20000.0 / 36.0;
    f.Shape = TFootingShape::SquareFooting;
    f.ColumnWidthX = f.ColumnWidthY = 8.0;
    return f;
}

// A rectangular footing 2 x 4 m under 2000 kN on a 300 x 600 mm column.
TSelectedFooting RectangularSI() {
    TSelectedFooting f;
    f.Df = 1.0;
    f.B = 2.0;
    f.L = 4.0;
    f.LBRatio = 2.0;
    f.Load = 2000.0;
    f.Pressure = 250.0;
    f.Shape = TFootingShape::RectangularFooting;
    f.ColumnWidthX = 300.0;
    f.ColumnWidthY = 600.0;
    return f;
}

class FootingWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The design's own state, kept between windows.
        SelectedRebarIndex = 1;
        HoveredRebarIndex = 0;
        XBarsMinimum.fill(false);
        YBarsMinimum.fill(false);
    }
    TFRMMain& W() { return *Window; }

    // Opens the window for a footing and runs the body with it shown; the
    // window is closed afterwards.
    void WithWindow(const TSelectedFooting& f, const std::function<void(TFRMFootingStructuralDesign&)>& body) {
        SelectedFooting = f;
        bool ran = false;
        script->Then(platform::AnswerWindow(kWindowName, [&](QDialog& d) {
            ran = true;
            auto& w = dynamic_cast<TFRMFootingStructuralDesign&>(d);
            QApplication::processEvents();
            body(w);
            w.BitBtn3->click();
        }));
        OpenFootingStructuralDesign(W());
        EXPECT_TRUE(ran);
    }

    // Types a text into an edit as the user does (it replaces the text).
    static void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        for (QChar ch : text) user_driver::SendChar(e, ch);
    }
    static void PressEnter(QWidget* w) {
        user_driver::SendKey(w, Qt::Key_Return);
        QApplication::processEvents();
    }
    static QStringList Row(TFRMFootingStructuralDesign& w, int r) { return w.SGRDRebarDesign->RowTexts(r); }

    // The bar lines of the drawing (drawn in the bar colour).
    static int BarLines(TFRMFootingStructuralDesign& w) {
        const auto& p = w.FootingImage->Primitives();
        return int(std::count_if(p.begin(), p.end(), [](const TDrawPrimitive& d) {
            return d.Kind == TDrawKind::Line && d.PenColor == 0x64230A;
        }));
    }

    static void Wheel(TMathImage& image, int delta) {
        const QPointF at(image.width() / 2.0, image.height() / 2.0);
        QWheelEvent e(at, image.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&image, &e);
    }

    // A sand layer 0 to 30 ft, so that a unit switch has a profile to convert.
    void SandLayer() {
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "30");
        Enter(layer_grid::SPTBlows, 2, "20");
    }
    // The user's click on an item of "UNITS".
    void SwitchUnits(int system) {
        Window->RGUnits->Button(system)->click();
        QApplication::processEvents();
    }

    platform::TCursorRecorder cursor;
};

}  // namespace

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

TEST_F(FootingWindowTest, ARightClickOnARowOpensTheDesignOfThatFooting) {
    TFRMMain& w = Open();
    PickMaterial(1, TMaterial::Clay, "CLAY", 11);
    Enter(layer_grid::EndDepth, 2, "30");
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgShallowBC);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgShallowBC);
    EXPECT_FALSE(w.PNLFlash01->isHidden());
    EXPECT_FALSE(w.SaveStructuralDesignofFooting1->isEnabled());
    TStringGrid& bc = *w.SGrdShallowBC;
    int helpInside = 0;
    script->Then(platform::AnswerWindow(kWindowName, [&](QDialog& d) {
        auto& f = dynamic_cast<TFRMFootingStructuralDesign&>(d);
        helpInside = w.HelpContext;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Structural Design of Selected Footing"));
        // Row 3: Df 5 ft, B 3.5 ft; the column estimate of the row: 8 in.
        EXPECT_EQ(f.EDTFootingWidth->text(), QStringLiteral("3.50"));
        EXPECT_EQ(f.EDTFootingLength->text(), QStringLiteral("3.50"));
        EXPECT_EQ(f.EDTColumnWidth->text(), QStringLiteral("8.0"));
        EXPECT_EQ(f.EDTColumnLength->text(), QStringLiteral("8.0"));
        EXPECT_FALSE(f.PNLRebar->isHidden());
        EXPECT_TRUE(f.BBTNDesign->isHidden());
        EXPECT_EQ(f.CBConcreteCode->count(), 2);  // no Eurocode in US units
        EXPECT_TRUE(f.RGMetricChoices->isHidden());
        EXPECT_FALSE(f.RGMinimumReinforcement->isHidden());
        EXPECT_TRUE(w.SaveStructuralDesignofFooting1->isEnabled());
        // US bars #4 to #11; row 1 the units.
        EXPECT_EQ(f.SGRDRebarDesign->RowCount(), 10);
        EXPECT_EQ(Row(f, 0)[RebarColSpacingXOuter], QStringLiteral("Spacing of X bars - outer"));
        EXPECT_EQ(Row(f, 1), (QStringList{"", "in.", "in.", "in.", "in.", "in.", "in.", "in."}));
        EXPECT_EQ(Row(f, 2)[RebarColName], QStringLiteral("4"));
        EXPECT_EQ(Row(f, 9)[RebarColName], QStringLiteral("11"));
        EXPECT_EQ(Row(f, 9)[RebarColDiameter], QStringLiteral("1.410"));
        // F1 opens the window's own help.
        platform::THelpRecorder help;
        f.activateWindow();
        QApplication::processEvents();
        user_driver::TypeKey(&f, Qt::Key_F1);
        ASSERT_EQ(help.Requests().size(), 1u);
        EXPECT_EQ(help.Requests()[0].Context, 131);
        f.BitBtn3->click();
    }));
    const QPoint p = bc.CellRect(1, 3).center();
    Press(bc.viewport(), p, Qt::RightButton);
    Release(bc.viewport(), p, Qt::RightButton);
    EXPECT_EQ(helpInside, 131);
    EXPECT_EQ(w.HelpContext, 130);
    EXPECT_EQ(w.PageControl1->currentIndex(), pgShallowBC);
    // The drawing of the chosen size was written, and stays after the window.
    EXPECT_EQ(TempFootingStructuralDesignPath, ProgramFolder + "TempFootingStructuralDesign");
    const std::vector<std::string> lines = FileLines(TempFootingStructuralDesignPath);
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[1], "STRUCTURAL DESING OF SELECTED FOOTING");
    EXPECT_EQ(lines[7], "SHORT DIRECTION;3.500;ft.");
}

// The window's frame on the work areas of a 1280 x 800 screen (a task bar
// of 28 pixels at the top) and of a 1920 x 1080 one (40 pixels at the
// bottom), with a title bar of 29 and borders of 4 pixels: the design size
// where it fits with its frame, else the height that is left; the frame,
// title bar included, inside the work area and centred in it.
TEST(FootingWindowPlacement, TheFrameFitsTheWorkArea) {
    const QSize design(1240, 780);
    const QMargins frame(4, 29, 4, 4);
    struct TCase {
        QRect Work;
        QSize Client;
    };
    const TCase cases[] = {
        {QRect(0, 28, 1280, 772), QSize(1240, 772 - 33)},
        {QRect(0, 0, 1920, 1040), design},
        {QRect(0, 0, 1280, 800), QSize(1240, 800 - 33)},
        {QRect(1920, 0, 1024, 728), QSize(1024 - 8, 728 - 33)},  // a second, smaller screen
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Work.width());
        const QRect client = window_look::ClientRectOnWorkArea(design, QSize(900, 600), frame, c.Work);
        EXPECT_EQ(client.size(), c.Client);
        const QRect framed = client.marginsAdded(frame);
        EXPECT_TRUE(c.Work.contains(framed)) << framed.x() << "," << framed.y() << " " << framed.width() << "x"
                                             << framed.height();
        EXPECT_LE(std::abs(framed.center().x() - c.Work.center().x()), 1);
        EXPECT_LE(std::abs(framed.center().y() - c.Work.center().y()), 1);
    }
    // A screen too small for the window's smallest layout: the design size,
    // with the title bar at the work area's top left corner.
    const QRect work(0, 0, 800, 600);
    const QRect client = window_look::ClientRectOnWorkArea(design, QSize(900, 600), frame, work);
    EXPECT_EQ(client.size(), design);
    EXPECT_EQ(client.topLeft(), QPoint(frame.left(), frame.top()));
}

// Opened on the test screen (smaller than the window's smallest layout), the
// window's frame starts inside the work area: its title bar is on the screen.
TEST_F(FootingWindowTest, TheWindowsTitleBarIsOnTheScreen) {
    Open();
    WithWindow(LightSquareUS(), [](TFRMFootingStructuralDesign& w) {
        ASSERT_NE(w.screen(), nullptr);
        const QRect work = w.screen()->availableGeometry();
        const QRect frame = w.frameGeometry();
        EXPECT_GE(frame.top(), work.top()) << frame.x() << "," << frame.y();
        EXPECT_GE(frame.left(), work.left()) << frame.x() << "," << frame.y();
        EXPECT_LT(frame.top(), work.bottom());
    });
}

// The column edits as the right click leaves them: the side with one
// decimal, and in Y the same side, the side times L/B unrounded, or the
// footing length of a long footing.
TEST_F(FootingWindowTest, TheColumnEditsShowTheEstimatedColumn) {
    Open();
    struct Case {
        TFootingShape Shape;
        double LBRatio, L, X, Y;
        const char* Width;
        const char* Length;
    };
    // 200 kips on 6 ft: A = 1.4 x 200000 / 4000 = 70 in^2, side 8.37 -> 10 in.
    const Case cases[] = {
        {TFootingShape::SquareFooting, 1.0, 6.0, 10.0, 10.0, "10.0", "10.0"},
        {TFootingShape::RectangularFooting, 1.5, 9.0, 10.0, 16.0, "10.0", "15.0"},
        {TFootingShape::LongFooting, 2.0, 12.0, 10.0, 12.0, "10.0", "12.0"},
    };
    for (const Case& c : cases) {
        TSelectedFooting f;
        f.B = 6.0;
        f.L = c.L;
        f.LBRatio = c.LBRatio;
        f.Shape = c.Shape;
        f.Load = c.Shape == TFootingShape::LongFooting ? 200000.0 / 6.0 : 200000.0;
        f.Pressure = 200000.0 / (6.0 * c.L);
        f.ColumnWidthX = c.X;
        f.ColumnWidthY = c.Y;
        QString width, length;
        SelectedFooting = f;
        script->Then(platform::AnswerWindow(kWindowName, [&](QDialog& d) {
            auto& w = dynamic_cast<TFRMFootingStructuralDesign&>(d);
            width = w.EDTColumnWidth->text();
            length = w.EDTColumnLength->text();
            w.BitBtn3->click();
        }));
        OpenFootingStructuralDesign(W());
        // The design may correct the length edit (a long footing's Y side is its length in inches).
        EXPECT_EQ(width, QString::fromLatin1(c.Width)) << int(c.Shape);
        if (c.Shape != TFootingShape::LongFooting) EXPECT_EQ(length, QString::fromLatin1(c.Length)) << int(c.Shape);
        else EXPECT_EQ(length, QStringLiteral("144.0"));  // 12 ft x 12 in
    }
}

// ---------------------------------------------------------------------------
// The design run and the bar table
// ---------------------------------------------------------------------------

// Worked by hand: B = L = 6 ft, Pu = 1.4 x 20 = 28 kips, qu = 28000/36 =
// 777.8 psf, column 8 in. The shear needs d of about 3.2 in (two-way), so h =
// 3.2 + 4.5 rounded to 8 in, which is the minimum as well.
// #4 bars (0.5 in) on the 3 in cover: d = 8 - 3 - 0.25 = 4.75 in;
// M = ((6 - 8/12)/2)^2 x 28000/36 / 2 = 2765 lb ft/ft, Mn = M/0.9 = 3072;
// Rn = 3072 x 12 / 12 / 4.75^2 = 136.2 psi, rho = 0.85 x 4000/60000 x
// (1 - sqrt(1 - 2 x 136.2 / 3400)) = 0.00232, rho d = 0.0110 < rho_min h =
// 0.0018 x 8 = 0.0144: the minimum governs (yellow). As = 0.0144 x 12 =
// 0.1728 in^2/ft, s = 0.19635 / 0.1728 x 12 = 13.64 in (below 18 in);
// ceil((72 - 6 - 0.5) / 13.64) = 5 bars, 65.5/5 = 13.1 -> 13.0 in.
// The Y bars lie on the X bars: cover 3 + 0.5 = 3.5 in, the same spacing.
TEST_F(FootingWindowTest, TheBarTableOfALightSquareFootingByHand) {
    Open();
    WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& w) {
        EXPECT_EQ(w.EDTFootingFactoredLoad->text(), QStringLiteral("28.00"));
        EXPECT_EQ(w.EDTFootingDeadLoad->text(), QStringLiteral("10.00"));
        EXPECT_EQ(w.EDTFootingThickness->text(), QStringLiteral("8"));
        EXPECT_EQ(Row(w, 2), (QStringList{"4", "0.500", "3.50", "13.00", "3.00", "13.00", "", "8"}));
        EXPECT_TRUE(XBarsMinimum[1]);
        EXPECT_TRUE(YBarsMinimum[1]);
        EXPECT_EQ(w.xRebars[1], 5);
        EXPECT_EQ(w.yRebars[1], 5);
        EXPECT_EQ(SelectedRebarIndex, 1);
        EXPECT_EQ(w.SGRDRebarDesign->Row(), 2);
        EXPECT_EQ(w.PNLSelectedRebar->text(), QStringLiteral("SHOWING REINFORCEMENT GEOMETRY FOR BAR  #4"));
        // The yellow cells of the minimum reinforcement.
        const QImage grid = w.SGRDRebarDesign->viewport()->grab().toImage();
        const QRect cell = w.SGRDRebarDesign->CellRect(RebarColSpacingX, 2);
        EXPECT_EQ(grid.pixelColor(cell.right() - 2, cell.bottom() - 2), QColor(Qt::yellow));
        const QRect plain = w.SGRDRebarDesign->CellRect(RebarColCoverX, 2);
        EXPECT_NE(grid.pixelColor(plain.right() - 2, plain.bottom() - 2), QColor(Qt::yellow));
        // The heading row is tall enough for the wrapped headings.
        EXPECT_GT(w.SGRDRebarDesign->RowHeights(0), w.SGRDRebarDesign->RowHeights(2));

        // The file of #4: 5 spacings of (6 - 0.5 - 0.5/12)/5 ft = 13.1 in -> 13.0 in.
        const std::vector<std::string> lines = FileLines(TempFootingStructuralDesignPath);
        ASSERT_EQ(lines.size(), 14u);
        EXPECT_EQ(lines[3], "CONCRETE SPECIFIED STRENTH;4000;psi");
        EXPECT_EQ(lines[4], "REINFORCING STEEL SPECIFIED YIELD STRENGTH;60000;psi");
        EXPECT_EQ(lines[9], "THICKNESS;0.667;ft.");
        EXPECT_EQ(lines[10], "BAR SIZE IN SHORT DIRECTION AND SPACING;0.500;in.;AT;13.0;in.");
        // The X bars lie on the cover, the Y bars on them, as the table says.
        EXPECT_EQ(lines[11], "CLEAR COVER OF BARS IN THE SHORT DIRECTION;3.0;in.");
        EXPECT_EQ(lines[12], "BAR SIZE IN LONG DIRECTION AND SPACING;0.500;in.;AT;13.0;in.");
        EXPECT_EQ(lines[13], "CLEAR COVER OF BARS IN THE LONG DIRECTION;3.5;in.");
        // Drawn: round(72/13) = 6 spacings give 7 positions, the last (at
        // 3.25 + 78 in) beyond 69 in is removed: 6 bars each way.
        EXPECT_EQ(BarLines(w), 12);
        w.CBShowFootingRebars->click();
        EXPECT_EQ(BarLines(w), 0);
        EXPECT_EQ(FileLines(TempFootingStructuralDesignPath), lines);  // the file still lists them

        // A click on the #6 row draws #6 and puts the pointer back.
        w.CBShowFootingRebars->click();
        cursor.Clear();
        const QPoint before = platform::CursorPos();
        user_driver::MoveMouse(w.SGRDRebarDesign->viewport(), w.SGRDRebarDesign->CellRect(0, 4).center());
        EXPECT_EQ(HoveredRebarIndex, 3);
        user_driver::ClickCell(*w.SGRDRebarDesign, 0, 4);
        EXPECT_EQ(SelectedRebarIndex, 3);
        EXPECT_EQ(w.PNLSelectedRebar->text(), QStringLiteral("SHOWING REINFORCEMENT GEOMETRY FOR BAR  #6"));
        EXPECT_EQ(FileLines(TempFootingStructuralDesignPath)[10].substr(0, 46),
                  "BAR SIZE IN SHORT DIRECTION AND SPACING;0.750;");
        ASSERT_FALSE(cursor.Moves().empty());
        EXPECT_EQ(cursor.Moves().back(), before);
        EXPECT_EQ(w.SGRDRebarDesign->Row(), 4);

        // The flexure minimum: max(3 sqrt(4000), 200)/60000 = 0.00333 of b d.
        // X (d 4.75 in): As = 0.00333 x 12 x 4.75 = 0.19 in^2/ft, s = 12.40 in,
        // ceil(65.5/12.40) = 6 bars, 65.5/6 = 10.92 -> 10.5 in. Y (d 4.25 in):
        // As = 0.17 in^2/ft, s = 13.86 in, 5 bars, 13.1 -> 13.0 in.
        w.RGMinimumReinforcement->Button(1)->click();
        EXPECT_EQ(MinimumReinforcementBasis, 1);
        EXPECT_EQ(Row(w, 2), (QStringList{"4", "0.500", "3.50", "13.00", "3.00", "10.50", "", "8"}));
    });
}

// The bar series of the unit system and the metric choice.
TEST_F(FootingWindowTest, OneDesignPerBarSeries) {
    Open(1);
    FootingConcreteStrength = 30.0;
    FootingRebarYield = 500.0;
    WithWindow(RectangularSI(), [&](TFRMFootingStructuralDesign& w) {
        // SI: the Eurocode is offered and chosen, the metric series shown, the minimum basis hidden.
        ASSERT_EQ(w.CBConcreteCode->count(), 3);
        EXPECT_EQ(w.CBConcreteCode->currentText(), QStringLiteral("EUROCODEs 2&7  UK ANNEX"));
        EXPECT_EQ(ConcreteCode, 2);
        EXPECT_FALSE(w.RGMetricChoices->isHidden());
        EXPECT_TRUE(w.RGMinimumReinforcement->isHidden());
        // 1.425 x 2000 kN, half each as dead and live load.
        EXPECT_EQ(w.EDTFootingFactoredLoad->text(), QStringLiteral("2850.00"));
        EXPECT_EQ(w.EDTFootingDeadLoad->text(), QStringLiteral("1000.00"));
        EXPECT_EQ(Row(w, 1)[1], QStringLiteral("mm"));
        const QStringList european = w.SGRDRebarDesign->ColTexts(RebarColName).mid(2, 8);
        EXPECT_EQ(european, (QStringList{"12", "14", "16", "20", "25", "28", "32", "40"}));
        // The thickness of each designed size is a multiple of 10 mm; a
        // rectangular footing shows the outer spacing, wider than the band's.
        int designed = 0;
        for (int r = 2; r < 10; ++r) {
            const QStringList row = Row(w, r);
            if (row[RebarColThickness].isEmpty()) continue;
            ++designed;
            EXPECT_EQ(std::fmod(row[RebarColThickness].toDouble(), 10.0), 0.0) << r;
            EXPECT_GE(row[RebarColSpacingXOuter].toDouble(), row[RebarColSpacingX].toDouble()) << r;
        }
        EXPECT_GT(designed, 0);
        // The banded file lists the X bars from the cover to L - cover.
        std::vector<std::string> lines = FileLines(TempFootingStructuralDesignPath);
        ASSERT_GT(lines.size(), 16u);
        EXPECT_EQ(lines[5], "FOOTING SHAPE;Rectangular Footing");
        EXPECT_EQ(lines[10], "DEPTH OF EMBEDMENT;1.0;m");
        EXPECT_EQ(lines[11], "FACTORED FOUNDATION LOAD;2850.00;kN");
        // The first bar at the cover of 0.075 m (held as the double just below it).
        EXPECT_EQ(lines[14], "BAR ORDER No.;1;0.07;m");

        // CANADIAN: another series, designed at once.
        w.RGMetricChoices->Button(1)->click();
        EXPECT_EQ(FootingMetricChoice, 1);
        EXPECT_EQ(w.SGRDRebarDesign->ColTexts(RebarColName).mid(2, 8),
                  (QStringList{"10M", "15M", "20M", "25M", "30M", "35M", "45M", "55M"}));
        EXPECT_EQ(Row(w, 2)[RebarColDiameter], QStringLiteral("11.3"));
        lines = FileLines(TempFootingStructuralDesignPath);
        const std::string bar = lines[12];
        EXPECT_EQ(bar.rfind("BAR SIZE IN SHORT DIRECTION;", 0), 0u) << bar;
        EXPECT_NE(bar.find(";mm"), std::string::npos);
    });
    // The choice outlives the window.
    EXPECT_EQ(FootingMetricChoice, 1);
}

// ---------------------------------------------------------------------------
// Inputs
// ---------------------------------------------------------------------------

TEST_F(FootingWindowTest, EditsShowRedesignAndEnterRuns) {
    Open();
    WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& w) {
        // The X column width goes into Y too; "REDESIGN" shows under the pointer.
        cursor.Clear();
        Type(w.EDTColumnWidth, QStringLiteral("12"));
        EXPECT_EQ(w.EDTColumnLength->text(), QStringLiteral("12"));
        EXPECT_FALSE(w.BBTNDesign->isHidden());
        ASSERT_FALSE(cursor.Moves().empty());
        EXPECT_EQ(cursor.Moves().back(), w.BBTNDesign->mapToGlobal(w.BBTNDesign->rect().center()));
        PressEnter(w.EDTColumnWidth);
        EXPECT_TRUE(w.BBTNDesign->isHidden());
        EXPECT_EQ(w.LastRun()->c1, 12.0);

        // Dead and live loads give the factored load by the code: 1.2 x 10 + 1.6 x 20 = 44.
        FootingLoadsEdited = false;
        Type(w.EDTFootingLiveLoad, QStringLiteral("20"));
        EXPECT_EQ(w.EDTFootingFactoredLoad->text(), QStringLiteral("44.00"));
        EXPECT_TRUE(FootingLoadsEdited);

        // A click into the thickness unchecks "Use Min Required" and selects
        // its text: the keys typed next replace it (as the manual's example
        // types 8 after the click); 6 in becomes the minimum 8.0.
        ASSERT_TRUE(w.CBMinFootThickness->isChecked());
        ClickAt(w.EDTFootingThickness, w.EDTFootingThickness->rect().center());
        EXPECT_FALSE(w.CBMinFootThickness->isChecked());
        EXPECT_EQ(w.EDTFootingThickness->selectedText(), w.EDTFootingThickness->text());
        const QSize opened = w.size();
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
            w.resize(size);
            SaveScreenshot(w, ("footing-thickness-taken-over-" + std::to_string(size.width()) + ".png").c_str());
        }
        w.resize(opened);
        QApplication::processEvents();
        user_driver::SendChar(w.EDTFootingThickness, QLatin1Char('6'));
        EXPECT_EQ(w.EDTFootingThickness->text(), QStringLiteral("6"));
        PressEnter(w.EDTFootingThickness);
        EXPECT_EQ(w.EDTFootingThickness->text(), QStringLiteral("8.0"));
        EXPECT_EQ(Row(w, 2)[RebarColThickness], QStringLiteral("8"));

        // A negative factored load is refused and reset to 1.4 x 20 kips.
        script->Then(platform::AnswerMessage(TModalResult::OK,
                                             QStringLiteral("FACTORED LOAD MUST BE A VALID POSITIVE READ NUMBER")));
        Type(w.EDTFootingFactoredLoad, QStringLiteral("-5"));
        PressEnter(w.EDTFootingFactoredLoad);
        EXPECT_EQ(w.EDTFootingFactoredLoad->text(), QStringLiteral("28.00"));

        // Below the unfactored load after an edit of the loads: warned once.
        Type(w.EDTFootingDeadLoad, QStringLiteral("5"));
        Type(w.EDTFootingFactoredLoad, QStringLiteral("15"));
        script->Then(platform::AnswerMessage(TModalResult::OK,
                                             QStringLiteral("YOUR APPLIED FACTORED LOAD IS LESS THAN THE UNFACTORED LOAD")));
        PressEnter(w.EDTFootingFactoredLoad);
        EXPECT_FALSE(FootingLoadsEdited);
        const std::size_t shown = script->Shown().size();
        PressEnter(w.EDTFootingFactoredLoad);
        EXPECT_EQ(script->Shown().size(), shown);

        // The footing's size and eccentricity are not edited here.
        script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("FOOTING DIMENSIONS CANNOT BE CHANGED")));
        ClickAt(w.EDTFootingLength, w.EDTFootingLength->rect().center());
        script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("FOOTING ECCENTRICITY CANNOT BE CHANGED")));
        ClickAt(w.EDTEccentricityX, w.EDTEccentricityX->rect().center());
        EXPECT_EQ(script->Shown().back().Type, platform::TMsgDlgType::Information);
    });
}

TEST_F(FootingWindowTest, TheCodeListRecomputesTheFactoredLoad) {
    Open(1);
    FootingConcreteStrength = 30.0;
    FootingRebarYield = 500.0;
    WithWindow(RectangularSI(), [&](TFRMFootingStructuralDesign& w) {
        FootingLoadsEdited = false;
        // ACI: 1.2 x 1000 + 1.6 x 1000 = 2800; back to the Eurocode: 1.35 x 1000 + 1.5 x 1000 = 2850.
        w.CBConcreteCode->setCurrentIndex(0);
        emit w.CBConcreteCode->activated(0);
        EXPECT_EQ(ConcreteCode, 0);
        EXPECT_EQ(w.EDTFootingFactoredLoad->text(), QStringLiteral("2800.00"));
        EXPECT_TRUE(FootingLoadsEdited);
        w.CBConcreteCode->setCurrentIndex(2);
        emit w.CBConcreteCode->activated(2);
        EXPECT_EQ(w.EDTFootingFactoredLoad->text(), QStringLiteral("2850.00"));
    });
}

// ---------------------------------------------------------------------------
// View
// ---------------------------------------------------------------------------

TEST_F(FootingWindowTest, TheViewTurnsAndZooms) {
    Open();
    WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& w) {
        TMathImage& image = *w.FootingImage;
        // The window opens in plan view.
        EXPECT_DOUBLE_EQ(image.D3Yrotation(), 0.0);
        EXPECT_DOUBLE_EQ(image.D3Zrotation(), -90.0);
        w.BBTNISO->click();
        EXPECT_DOUBLE_EQ(image.D3Yrotation(), 70.0);
        EXPECT_DOUBLE_EQ(image.D3Zrotation(), 45.0);
        EXPECT_FALSE(w.bPlanView);
        w.BBTNPlanView->click();
        EXPECT_TRUE(w.bPlanView);
        EXPECT_DOUBLE_EQ(image.D3Zrotation(), -90.0);

        // Held down, "counterclockwise" turns the footing so in plan view: the
        // corner (B, 0) right of the centre below moves towards the right and up.
        TD3Scene box;
        box.SetWorld(0, 0, 0, 6, 6, 1);
        auto corner = [&] {
            TD3View v;
            v.Yrotation = image.D3Yrotation();
            v.Zrotation = image.D3Zrotation();
            return TD3Projection(box, v, 100, 100).Project({6, 0, 0});
        };
        const TD3Projected start = corner();
        const std::size_t drawn = image.Primitives().size();
        Press(w.SBRotateCCW, w.SBRotateCCW->rect().center());
        EXPECT_TRUE(image.D3Rotating());
        EXPECT_DOUBLE_EQ(image.D3Zrotation(), -91.5);
        const TD3Projected turned = corner();
        EXPECT_GT(turned.X, start.X);
        EXPECT_LT(turned.Y, start.Y);
        EXPECT_EQ(image.Primitives().size(), drawn);  // redrawn whole, no leftovers
        Release(w.SBRotateCCW, w.SBRotateCCW->rect().center());
        EXPECT_FALSE(image.D3Rotating());
        // Upwards tilts towards the plan view, downwards away from it.
        Press(w.SBRotateDownwards, w.SBRotateDownwards->rect().center());
        Release(w.SBRotateDownwards, w.SBRotateDownwards->rect().center());
        EXPECT_DOUBLE_EQ(image.D3Yrotation(), 1.5);
        EXPECT_FALSE(w.bPlanView);

        // The wheel: each step 0.03 more zoom and a font following it within 2 to 26.
        const double font = w.fontsize * w.ElasticForm1->fResize();
        Wheel(image, 120);
        EXPECT_DOUBLE_EQ(w.ZoomMag, 1.03);
        EXPECT_DOUBLE_EQ(image.D3Zoom(), 1.03);
        EXPECT_EQ(image.FontSize(), std::clamp(int(std::lround(font * 1.03)), 2, 26));
        for (int i = 0; i < 120; ++i) Wheel(image, 120);
        EXPECT_EQ(image.FontSize(), 26);
        for (int i = 0; i < 160; ++i) Wheel(image, -120);
        EXPECT_EQ(image.FontSize(), 2);
        // Ctrl with the left button zooms in while held.
        const double zoom = image.D3Zoom();
        QTest::mousePress(&image, Qt::LeftButton, Qt::ControlModifier, image.rect().center());
        EXPECT_TRUE(image.D3Zooming());
        EXPECT_DOUBLE_EQ(image.D3Zoom(), zoom * 1.015);
        QTest::mouseRelease(&image, Qt::LeftButton, Qt::ControlModifier, image.rect().center());
        EXPECT_FALSE(image.D3Zooming());

        // The axes add their labels to the drawing.
        w.CBShowAxes->click();
        const auto& p = image.Primitives();
        EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const TDrawPrimitive& d) { return d.Kind == TDrawKind::Text; }),
                  2);
    });
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

TEST_F(FootingWindowTest, SavingCopiesTheDesignDrawnLast) {
    Open();
    const std::string target = Folder->File("footing design.csv");
    WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& w) {
        script->Then(platform::AnswerFile(QString::fromStdString(target),
                                          QStringLiteral("SAVE CURRENTLY SELECTED STRUCTURAL DESIGN IN MS EXCEL FORMAT")));
        w.BBTNSaveShallowBC->click();
        EXPECT_EQ(FileBytes(target), FileBytes(TempFootingStructuralDesignPath));
        EXPECT_EQ(DataFolder, Folder->Folder());
    });
    // The File menu's item saves the same file after the window closed.
    script->Then(platform::AnswerFile(QString::fromStdString(target)));
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("File already exists!  Overwrite?")));
    W().SaveStructuralDesignofFooting1->trigger();
    EXPECT_EQ(FileBytes(target), FileBytes(TempFootingStructuralDesignPath));
}

// A 3 ft footing under 100000 kips on the weakest concrete: no bar size carries it.
TEST_F(FootingWindowTest, WithoutAValidDesignNothingIsSaved) {
    Open();
    FootingConcreteStrength = 2500.0;
    TSelectedFooting f = LightSquareUS();
    f.B = f.L = 3.0;
    f.Load = 1.0e8;
    f.Pressure = f.Load / 9.0;
    f.ColumnWidthX = f.ColumnWidthY = 12.0;
    WithWindow(f, [&](TFRMFootingStructuralDesign& w) {
        for (int r = 2; r < 10; ++r) EXPECT_TRUE(Row(w, r)[RebarColThickness].isEmpty()) << r;
        const std::vector<std::string> lines = FileLines(TempFootingStructuralDesignPath);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[10], "NO VALID DESIGN");
        EXPECT_TRUE(w.FootingImage->Primitives().empty());
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kNoDesignToSaveMessage)));
        w.BBTNSaveShallowBC->click();
        EXPECT_EQ(script->Shown().back().Kind, platform::TDialogKind::Message);
    });
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kNoDesignToSaveMessage)));
    W().SaveStructuralDesignofFooting1->trigger();
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

TEST_F(FootingWindowTest, PicturesInIsoAndPlanView) {
    Open();
    TSelectedFooting f = LightSquareUS();
    f.Load = 144000.0;
    f.Pressure = 4000.0;
    f.ColumnWidthX = f.ColumnWidthY = 10.0;
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        WithWindow(f, [&](TFRMFootingStructuralDesign& w) {
            w.resize(size);
            QApplication::processEvents();
            w.CBShowAxes->click();
            const std::string tag = std::to_string(size.width());
            SaveScreenshot(w, ("footing-design-plan-" + tag + ".png").c_str());
            w.BBTNISO->click();
            SaveScreenshot(w, ("footing-design-iso-" + tag + ".png").c_str());
            // The drawing holds the footing's faces, the bars and the column.
            EXPECT_GT(BarLines(w), 0);
        });
    }
}

TEST_F(FootingWindowTest, PictureOfABandedDesign) {
    Open(1);
    FootingConcreteStrength = 30.0;
    FootingRebarYield = 500.0;
    WithWindow(RectangularSI(), [&](TFRMFootingStructuralDesign& w) {
        w.resize(1280, 800);
        QApplication::processEvents();
        w.BBTNISO->click();
        SaveScreenshot(w, "footing-design-banded-iso.png");
    });
}

// ---------------------------------------------------------------------------
// The thickness through the window, the strengths, the minimum steel across a
// unit switch, the table at first sight
// ---------------------------------------------------------------------------

// A sand 0 to 60 ft (dry unit weight 120 pcf, N 50), the page's defaults:
// the row Df 5 ft, B 3 ft on its estimated 8 in column. With its allowed
// pressure q the factored qu = 1.4 q; one-way shear needs d = c P/(1 + c),
// P = (36 - 8)/2 = 14 in, c = qu/(0.75 x 2 x 63.246 x 144); two-way the root
// of d 4 sqrt(f'c) (32 + 4 d) = (9 - (8 + d)^2/144) qu/0.75. The test checks
// the window's thickness against that hand formula, and against 14 in.
TEST_F(FootingWindowTest, TheWindowsThicknessIsWhatShearNeeds) {
    TFRMMain& w = Open();
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    Enter(layer_grid::EndDepth, 2, "60");
    Enter(layer_grid::DryUnitWeight, 2, "120");
    Enter(layer_grid::SPTBlows, 2, "50");
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgShallowBC);
    TStringGrid& bc = *w.SGrdShallowBC;
    int row = -1;
    for (int r = bc.FixedRows(); r < bc.RowCount(); ++r)
        if (bc.Cells(0, r).toDouble() == 5.0 && bc.Cells(1, r).toDouble() == 3.0) row = r;
    ASSERT_GT(row, 0);
    QString thickness, column;
    script->Then(platform::AnswerWindow(kWindowName, [&](QDialog& d) {
        auto& f = dynamic_cast<TFRMFootingStructuralDesign&>(d);
        thickness = f.EDTFootingThickness->text();
        column = f.EDTColumnWidth->text();
        f.BitBtn3->click();
    }));
    bc.SetTopRow(std::max(bc.FixedRows(), std::min(row, bc.RowCount() - 1)));
    const QPoint p = bc.CellRect(1, row).center();
    Press(bc.viewport(), p, Qt::RightButton);
    Release(bc.viewport(), p, Qt::RightButton);
    ASSERT_EQ(column, QStringLiteral("8.0"));
    // The hand formulas with the row's pressure.
    const double qu = 1.4 * SelectedFooting.Pressure;
    const double c = qu / (0.75 * 2.0 * std::sqrt(4000.0) * 144.0);
    const double oneWay = c * 14.0 / (1.0 + c);
    const double g = qu / 0.75, s = 4.0 * std::sqrt(4000.0);
    const double a = 4.0 * s + g / 144.0, b = (2.0 * s + g / 144.0) * 16.0, c0 = g * 64.0 / 144.0 - g * 9.0;
    const double twoWay = (-b + std::sqrt(b * b - 4.0 * a * c0)) / (2.0 * a);
    double h = std::nearbyint(std::max({oneWay, twoWay, 0.0}) + 4.5);
    if (std::fmod(h, 2.0) != 0.0) h += 1.0;
    EXPECT_EQ(thickness.toDouble(), std::max(8.0, h)) << SelectedFooting.Pressure;
    EXPECT_EQ(thickness, QStringLiteral("14"));
}

// After US f'c 4500 psi, Convert Data and SI, the window shows the grade
// 30 MPa but designs with the stored 31.026 MPa and stores nothing; back in
// US units f'c is 4500 psi again. A typed strength is designed with and kept.
TEST_F(FootingWindowTest, TheDesignUsesTheStoredStrengthsUntilOneIsTyped) {
    TFRMMain& w = Open();
    SandLayer();
    FootingConcreteStrength = 4500.0;
    FootingRebarYield = 60000.0;
    ForgetFootingStrengthConversion();
    w.CBRefreshData->setChecked(true);
    SwitchUnits(1);
    ASSERT_EQ(UnitSystem, 1);
    const double fc = FootingConcreteStrength, fy = FootingRebarYield;
    EXPECT_NEAR(fc, 31.0264, 1e-4);
    WithWindow(RectangularSI(), [&](TFRMFootingStructuralDesign& f) {
        EXPECT_EQ(f.EdtFcp->text(), QStringLiteral("30"));
        EXPECT_EQ(f.EdtFy->text(), QStringLiteral("410"));
        ASSERT_TRUE(f.LastRun());
        EXPECT_EQ(f.LastRun()->ConcreteStrength, fc);
        EXPECT_EQ(f.LastRun()->YieldStrength, fy);
        // A click on another row runs the design again, still with them.
        user_driver::ClickCell(*f.SGRDRebarDesign, 0, 5);
        EXPECT_EQ(f.LastRun()->ConcreteStrength, fc);
        EXPECT_EQ(FootingConcreteStrength, fc);
    });
    EXPECT_EQ(FootingConcreteStrength, fc);
    EXPECT_EQ(FootingRebarYield, fy);
    SwitchUnits(0);
    EXPECT_EQ(FootingConcreteStrength, 4500.0);
    EXPECT_EQ(FootingRebarYield, 60000.0);

    // Typed in the window: designed with and stored.
    WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& f) {
        Type(f.EdtFcp, QStringLiteral("5000"));
        PressEnter(f.EdtFcp);
        EXPECT_EQ(f.LastRun()->ConcreteStrength, 5000.0);
        EXPECT_EQ(f.LastRun()->YieldStrength, 60000.0);
    });
    EXPECT_EQ(FootingConcreteStrength, 5000.0);
}

// A strength typed in the window is stored only when a design accepts it: a
// value outside its range (f'c 2500 to 15000 psi, fy 40000 to 80000 psi) is
// refused by the run and never stored, so the next window opens on the
// strength in force (before, every key stored the text as typed: 20000 psi
// stayed). A strength the run accepted stays stored when a later step
// refuses the design (a column side of 0 or of no number).
struct TypedStrengthCase {
    const char* Edit;
    const char* Text;
    const char* Column;  // typed into "Column Width (X)" after the strength; null for none
    const char* Message;
    double Concrete;  // stored after the run, psi
    double Yield;
};

TEST_F(FootingWindowTest, OnlyAcceptedStrengthsAreStored) {
    const TypedStrengthCase cases[] = {
        {"EdtFcp", "20000", nullptr, "THE CONCRETE STRENGTH MUST BE A NUMBER FROM 2500 TO 15000 psi", 4000.0, 60000.0},
        {"EdtFcp", "2000", nullptr, "THE CONCRETE STRENGTH MUST BE A NUMBER FROM 2500 TO 15000 psi", 4000.0, 60000.0},
        {"EdtFy", "90000", nullptr, "THE STEEL YIELD STRENGTH MUST BE A NUMBER FROM 40000 TO 80000 psi", 4000.0, 60000.0},
        {"EdtFcp", "5000", "0", "Please Provide a valid positive number for Column Width (X)", 5000.0, 60000.0},
        {"EdtFy", "50000", "x", "'x' IS NOT A VALID FLOATING POINT VALUE FOR THE COLUMN WIDTH", 4000.0, 50000.0},
        {"EdtFcp", "--", nullptr, "'--' IS NOT A VALID FLOATING POINT VALUE FOR THE NOMINAL STRENGTH OF CONCRETE",
         4000.0, 60000.0},
    };
    TFRMMain& w = Open();
    ASSERT_EQ(UnitSystem, 0);
    (void)w;
    for (const TypedStrengthCase& c : cases) {
        FootingConcreteStrength = 4000.0;
        FootingRebarYield = 60000.0;
        ForgetFootingStrengthConversion();
        WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& f) {
            script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
            auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(c.Edit));
            ASSERT_NE(e, nullptr) << c.Edit;
            Type(e, QString::fromLatin1(c.Text));
            // Typed, not yet designed: nothing is stored.
            EXPECT_EQ(FootingConcreteStrength, 4000.0) << c.Text;
            EXPECT_EQ(FootingRebarYield, 60000.0) << c.Text;
            QLineEdit* last = e;
            if (c.Column) {
                Type(f.EDTColumnWidth, QString::fromLatin1(c.Column));
                last = f.EDTColumnWidth;
            }
            PressEnter(last);
            EXPECT_EQ(e->text(), QString::fromLatin1(c.Text)) << "the refused text stays to be mended";
            if (&c == &cases[0])
                for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
                    f.resize(size);
                    QApplication::processEvents();
                    SaveScreenshot(f, ("footing-refused-strength-" + std::to_string(size.width()) + ".png").c_str());
                }
        });
        EXPECT_EQ(script->Pending(), 0) << c.Text << ": " << script->Transcript().toStdString();
        EXPECT_EQ(FootingConcreteStrength, c.Concrete) << c.Edit << " " << c.Text;
        EXPECT_EQ(FootingRebarYield, c.Yield) << c.Edit << " " << c.Text;
        // The next window opens on the strengths in force.
        WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& f) {
            EXPECT_EQ(f.EdtFcp->text().trimmed(), QString::number(c.Concrete, 'f', 0)) << c.Text;
            EXPECT_EQ(f.EdtFy->text().trimmed(), QString::number(c.Yield, 'f', 0)) << c.Text;
        });
    }
}

// "FLEXURE" chosen in US units stays chosen in SI, where the window hides the
// choice: the ACI design in SI uses the same rule in MPa (0.25 sqrt(f'c)/fy,
// at least 1.4/fy) and designs the footing.
TEST_F(FootingWindowTest, TheFlexureMinimumHoldsAcrossAUnitSwitch) {
    TFRMMain& w = Open();
    SandLayer();
    WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& f) {
        f.RGMinimumReinforcement->Button(1)->click();
        EXPECT_EQ(MinimumReinforcementBasis, 1);
    });
    w.CBRefreshData->setChecked(true);
    SwitchUnits(1);
    ASSERT_EQ(UnitSystem, 1);
    WithWindow(RectangularSI(), [&](TFRMFootingStructuralDesign& f) {
        EXPECT_TRUE(f.RGMinimumReinforcement->isHidden());
        f.CBConcreteCode->setCurrentIndex(0);
        emit f.CBConcreteCode->activated(0);
        f.BBTNDesign->click();
        ASSERT_TRUE(f.LastRun());
        EXPECT_EQ(f.LastRun()->Code, 0);
        EXPECT_TRUE(f.LastRun()->ValidDesign);
        for (int r = 2; r < 10; ++r) EXPECT_FALSE(Row(f, r)[RebarColThickness].isEmpty()) << r;
    });
    EXPECT_EQ(MinimumReinforcementBasis, 1);
}

// The bar table is readable when the window first opens and after a resize:
// its columns share the grid's width as the layout gives it, and every
// heading word fits its column.
TEST_F(FootingWindowTest, TheBarTableIsReadableAtFirstSight) {
    Open();
    auto check = [&](TFRMFootingStructuralDesign& f, const char* when) {
        TStringGrid& g = *f.SGRDRebarDesign;
        const QFontMetrics fm(g.font());
        int total = 0;
        for (int c = 0; c < RebarColCount; ++c) total += g.ColWidths(c);
        EXPECT_GT(total, int(0.85 * g.ClientWidth())) << when;
        EXPECT_LE(total, g.ClientWidth()) << when;
        for (int c = 2; c < RebarColCount; ++c)
            for (const QString& word : g.Cells(c, 0).split(QLatin1Char(' ')))
                EXPECT_LE(fm.horizontalAdvance(word) + 4, g.ColWidths(c)) << when << " column " << c;
        EXPECT_GE(g.ColWidths(RebarColDiameter), fm.horizontalAdvance(QStringLiteral("0.500"))) << when;
    };
    WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& f) {
        check(f, "at first");
        // At its first size the window cuts the captions of two material and
        // two load edits and their units (a known fault of its first layout);
        // the sizes below show every control whole.
        SaveScreenshot(f, "footing-design-table-first.png", false);
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
            f.resize(size);
            QApplication::processEvents();
            check(f, size.width() == 1280 ? "1280" : "1920");
            SaveScreenshot(f, ("footing-design-table-" + std::to_string(size.width()) + ".png").c_str());
        }
    });
}

// A strength the run refuses (answered OK) changes nothing else in the window:
// the thickness the last design needed stays (it was reset to the minimum of
// "Use Min Required", 8 in or 200 mm), "REDESIGN" stays to say that the table
// shows an older design, and a save asks for the design first instead of
// writing the last good one. Mended and designed, the save goes ahead.
TEST_F(FootingWindowTest, ARefusedStrengthChangesNothingElseAndIsNotSaved) {
    struct Case {
        int units;
        const char* typed;
        const char* message;
        const char* mended;
        const char* minimum;  // the thickness of "Use Min Required"
    };
    const Case cases[] = {
        {0, "-4000", "THE CONCRETE STRENGTH MUST BE A NUMBER FROM 2500 TO 15000 psi", "4000", "8"},
        {0, "1e12", "THE CONCRETE STRENGTH MUST BE A NUMBER FROM 2500 TO 15000 psi", "4000", "8"},
        // SI opens on the Eurocode, whose fck lies from 12 to 90 MPa.
        {1, "-30", "THE CONCRETE STRENGTH MUST BE A NUMBER FROM 12 TO 90 MPa", "30", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Window.reset();
        ResetState();
        Open(c.units);
        SelectedRebarIndex = 1;
        WriteFootingStructuralDefaults();
        TSelectedFooting f = c.units == 0 ? LightSquareUS() : RectangularSI();
        if (c.units == 0) {  // a heavier load, so that shear needs more than the minimum
            f.Load = 300000.0;
            f.Pressure = f.Load / 36.0;
            f.ColumnWidthX = f.ColumnWidthY = 14.0;
        }
        const std::string target = Folder->File("refused strength.csv");
        WithWindow(f, [&](TFRMFootingStructuralDesign& w) {
            ASSERT_TRUE(w.CBMinFootThickness->isChecked());
            ASSERT_TRUE(w.BBTNDesign->isHidden());
            const QString thickness = w.EDTFootingThickness->text();
            ASSERT_NE(thickness, QString::fromLatin1(c.minimum)) << "the footing needs more than the minimum";
            const QStringList table = Row(w, 2);
            const std::string designed = FileBytes(TempFootingStructuralDesignPath);

            Type(w.EdtFcp, QString::fromLatin1(c.typed));
            script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
            PressEnter(w.EdtFcp);
            EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
            EXPECT_EQ(w.EDTFootingThickness->text(), thickness);
            EXPECT_EQ(w.EdtFcp->text(), QString::fromLatin1(c.typed)) << "the refused text stays to be mended";
            EXPECT_FALSE(w.BBTNDesign->isHidden()) << "the table shows a design of other inputs";
            EXPECT_EQ(Row(w, 2), table);
            EXPECT_EQ(FileBytes(TempFootingStructuralDesignPath), designed);

            // The save refuses while the refused value is on the screen.
            script->Then(
                platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kInputsNotDesignedMessage)));
            user_driver::ClickOn(*w.BBTNSaveShallowBC);
            EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
            EXPECT_FALSE(std::filesystem::exists(target));

            // Mended and designed: saved, the thickness of that design.
            Type(w.EdtFcp, QString::fromLatin1(c.mended));
            PressEnter(w.EdtFcp);
            EXPECT_TRUE(w.BBTNDesign->isHidden());
            EXPECT_EQ(w.EDTFootingThickness->text(), thickness);
            script->Then(platform::AnswerFile(QString::fromStdString(target)));
            user_driver::ClickOn(*w.BBTNSaveShallowBC);
            EXPECT_EQ(FileBytes(target), FileBytes(TempFootingStructuralDesignPath));
        });
        std::filesystem::remove(target);
    }
}

// Typing into an edit after a design makes the table another design's: the
// save asks for the design first.
TEST_F(FootingWindowTest, ASaveBeforeTheTypedInputsAreDesignedRefuses) {
    Open();
    const std::string target = Folder->File("undesigned.csv");
    WithWindow(LightSquareUS(), [&](TFRMFootingStructuralDesign& w) {
        Type(w.EDTColumnWidth, QStringLiteral("12"));
        ASSERT_FALSE(w.BBTNDesign->isHidden());
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kInputsNotDesignedMessage)));
        user_driver::ClickOn(*w.BBTNSaveShallowBC);
        EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        EXPECT_FALSE(std::filesystem::exists(target));
        user_driver::ClickOn(*w.BBTNDesign);
        EXPECT_EQ(w.LastRun()->c1, 12.0);
        script->Then(platform::AnswerFile(QString::fromStdString(target)));
        user_driver::ClickOn(*w.BBTNSaveShallowBC);
        EXPECT_EQ(FileBytes(target), FileBytes(TempFootingStructuralDesignPath));
    });
}
