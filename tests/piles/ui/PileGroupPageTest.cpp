// The pile groups of the Pile Bearing Capacity page, driven in the real main
// window: the dialog "Define Pile Group Geometry" with its typed inputs, its
// refusals and its plan, the axial group's tab with its grid, charts and
// files, the lateral group's tab with its list, diagrams and file, and the
// messages for a group without results and for a helical pile.
#include "tests/app/MainWindowFixture.h"

#include "app/ResultFileCommands.h"
#include "app/WindowLook.h"
#include "model/GlobalsPages.h"
#include "piles/ui/PileGroupU.h"
#include "platform/LineChart.h"
#include "platform/MathImage.h"
#include "platform/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

double Num(const QString& text) { return TextToFloat(text.toStdString()); }

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    return lines;
}

// Pictures of a window at the given sizes, or as it is (written with STRATAVON_SCREENSHOT_DIR set).
void Shots(QWidget& w, const std::string& name, std::initializer_list<QSize> sizes = {}) {
    for (const QSize& size : sizes) {
        w.resize(size);
        QApplication::processEvents();
        SaveScreenshot(w, (name + "-" + std::to_string(w.width()) + ".png").c_str());
    }
    if (sizes.size() == 0) SaveScreenshot(w, (name + "-" + std::to_string(w.width()) + ".png").c_str());
}

const char* const kRunFirst = "RUN THE PILE GROUP ANALYSIS FIRST";

class PileGroupPageTest : public MainWindowTest {
protected:
    // One sand layer to 60 ft, the pile page with lengths from 20 down to 16 ft.
    TFRMMain& OpenPilePage() {
        TFRMMain& w = Open();
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "60");
        Enter(layer_grid::SPTBlows, 2, "20");
        user_driver::ClickTab(*w.PageControl1->tabBar(), pgPileBearingCapacity);
        Type(w.EDTMinPileDepth, "16");
        Type(w.EDTMaxPileDepth, "20");
        return w;
    }
    static void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
        QApplication::processEvents();
    }
    // Leaves an edit as the user does, with Tab.
    static void Leave(QLineEdit* e) {
        user_driver::SendKey(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void TypeAndLeave(QLineEdit* e, const QString& text) {
        Type(e, text);
        Leave(e);
    }
    // Opens the dialog with "Define Pile Group" and runs `act` on it while it
    // is shown, answering the messages expected in it in order; the dialog
    // closes by its run or by Cancel.
    void WithDialog(TFRMMain& w, std::function<void(TFRMPileGroup&)> act, const std::vector<const char*>& messages = {}) {
        script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [act](QDialog& d) {
            auto& g = static_cast<TFRMPileGroup&>(d);
            d.resize(1100, 700);
            QApplication::processEvents();
            act(g);
            if (g.isVisible()) user_driver::ClickOn(*g.BitBtn1);
        }));
        for (const char* m : messages) ExpectMessage(m);
        user_driver::ClickOn(*w.BBTNDefinePileGroup);
        QApplication::processEvents();
    }
    void ExpectMessage(const char* text) { script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(text))); }
    // A click on a check box where the user clicks it, on its box: the
    // dialog's boxes reach across the columns of their grid, and a click in
    // the empty part right of the caption (the middle of the widget) does not
    // toggle a box.
    static void ClickBox(QCheckBox& box) {
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        user_driver::ClickAt(&box, indicator.center());
        QApplication::processEvents();
    }
    static QRgb PixelAt(TFRMPileGroup& g, double x, double y) {
        const QImage image = g.MIPIleGroup->grab().toImage();
        return image.pixel(g.MIPIleGroup->WindowX(x), g.MIPIleGroup->WindowY(y));
    }
};

}  // namespace

// The default group: 3 x 3 piles of 1.5 ft on a 20 ft cap. The spacings are
// 20 / 3 = 6.7 ft or 4.4 pile widths, the pile centres at 3.33, 10 and
// 16.67 ft in both directions, drawn black on the grey cap.
TEST_F(PileGroupPageTest, TheDialogShowsAndDrawsTheDefaultGroup) {
    TFRMMain& w = OpenPilePage();
    EXPECT_TRUE(w.CBPileGroup->isChecked());
    EXPECT_TRUE(w.BBTNDefinePileGroup->isVisible());
    WithDialog(w, [&](TFRMPileGroup& g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Define Pile Group Geometry"));
        EXPECT_EQ(g.EDTPileRows->text(), QStringLiteral("3"));
        EXPECT_EQ(g.EDTWidth->text(), QStringLiteral("20.00"));
        EXPECT_EQ(g.EDTXSpacing->text(), QStringLiteral("6.7"));
        EXPECT_EQ(g.EDTYSpacing->text(), QStringLiteral("6.7"));
        EXPECT_EQ(g.EDTxSpacingD->text(), QStringLiteral("4.4"));
        EXPECT_FALSE(g.EDTXSpacing->isEnabled());
        EXPECT_FALSE(g.EDTMomentX->isEnabled());
        EXPECT_EQ(g.LBL01->text(), QStringLiteral("ft."));
        EXPECT_EQ(g.LBL09->text(), QStringLiteral("kips"));
        EXPECT_NEAR(PileSpacingX, 20.0 / 3.0, 1e-12);
        const QColor cap(230, 230, 230);
        for (double x : {10.0 / 3.0, 10.0, 50.0 / 3.0})
            for (double y : {10.0 / 3.0, 10.0, 50.0 / 3.0}) EXPECT_EQ(PixelAt(g, x, y), qRgb(0, 0, 0)) << x << " " << y;
        // Between the piles, and beside the cap.
        EXPECT_EQ(PixelAt(g, 6.67, 6.67), cap.rgb());
        EXPECT_EQ(PixelAt(g, 6.67, 10.0), cap.rgb());
        EXPECT_EQ(PixelAt(g, 10.0, -1.0), qRgb(255, 255, 255));
        Shots(g, "pilegroup-dialog", {QSize(1120, 600), QSize(1600, 1000)});
        // Section of the group, tops free: rows at -6.67, 0, 6.67 ft with 3
        // piles each of A = pi 1.5^2 / 4: Ix = 6 A (20/3)^2.
        const double A = std::numbers::pi * 1.5 * 1.5 / 4.0;
        EXPECT_NEAR(g.GroupInertiaX(), 6.0 * A * 400.0 / 9.0, 1e-9);
        EXPECT_NEAR(g.GroupPileArea(), 9.0 * A, 1e-12);
    });
    EXPECT_EQ(script->Pending(), 0);
}

// Spacing mode: 4 columns at 5 ft make a cap 20 ft wide with the piles 2.5 ft
// from its edges; a single row in cap mode sits on the cap's centre line.
TEST_F(PileGroupPageTest, SpacingsMakeTheCap) {
    TFRMMain& w = OpenPilePage();
    WithDialog(w, [&](TFRMPileGroup& g) {
        g.CBPilesSpacing->click();
        EXPECT_FALSE(g.CBCapDimensions->isChecked());
        EXPECT_TRUE(g.EDTXSpacing->isEnabled());
        EXPECT_FALSE(g.EDTWidth->isEnabled());
        TypeAndLeave(g.EDTXSpacing, "5");
        TypeAndLeave(g.EDTPileColumns, "4");
        EXPECT_EQ(g.EDTWidth->text(), QStringLiteral("20.00"));
        EXPECT_DOUBLE_EQ(PileCapXMax, 20.0);
        EXPECT_EQ(g.EDTxSpacingD->text(), QStringLiteral("3.3"));
        EXPECT_EQ(PixelAt(g, 2.5, 10.0), qRgb(0, 0, 0));
        EXPECT_EQ(PixelAt(g, 17.5, 10.0), qRgb(0, 0, 0));
        EXPECT_EQ(PixelAt(g, 5.0, 10.0), QColor(230, 230, 230).rgb());
        g.CBCapDimensions->click();
        TypeAndLeave(g.EDTPileRows, "1");
        EXPECT_TRUE(g.EDTYSpacing->text().isEmpty());
        EXPECT_DOUBLE_EQ(PileSpacingY, 50.0 * 1.5);
        EXPECT_EQ(PixelAt(g, 2.5, PileCapYMax / 2.0), qRgb(0, 0, 0));
    });
    EXPECT_EQ(script->Pending(), 0);
}

// The default cap of 20 ft over three columns spaces them 20 / 3 ft, shown
// "6.7": switching to spacing mode and leaving an edit reads the spacing in
// use, not its rounded text (which made the cap 3 x 6.7 = 20.1 ft); a
// spacing the user types is read as typed.
TEST_F(PileGroupPageTest, ASpacingDerivedFromTheCapIsNotReadBackFromItsText) {
    TFRMMain& w = OpenPilePage();
    WithDialog(w, [&](TFRMPileGroup& g) {
        ASSERT_EQ(g.EDTXSpacing->text(), QStringLiteral("6.7"));
        ClickBox(*g.CBPilesSpacing);
        ASSERT_TRUE(g.CBPilesSpacing->isChecked());
        ASSERT_FALSE(g.CBCapDimensions->isChecked());
        ASSERT_TRUE(g.EDTXSpacing->isEnabled());
        TypeAndLeave(g.EDTEccentricityX, "0.5");
        EXPECT_NEAR(PileSpacingX, 20.0 / 3.0, 1e-12);
        EXPECT_NEAR(PileSpacingY, 20.0 / 3.0, 1e-12);
        EXPECT_EQ(g.EDTWidth->text(), QStringLiteral("20.00"));
        EXPECT_EQ(g.EDTLength->text(), QStringLiteral("20.00"));
        EXPECT_NEAR(PileCapXMax, 20.0, 1e-12);
        TypeAndLeave(g.EDTXSpacing, "6.7");
        EXPECT_DOUBLE_EQ(PileSpacingX, 6.7);
        EXPECT_EQ(g.EDTWidth->text(), QStringLiteral("20.10"));
        EXPECT_NEAR(PileCapYMax, 20.0, 1e-12);
    });
    EXPECT_EQ(script->Pending(), 0);
}

// A refused input keeps the last valid value and the picture; its message
// shows when the edit is left, and the analyses refuse to run until it is
// mended.
struct RefusalCase {
    const char* Edit;
    const char* Text;
    const char* Message;
    std::function<double()> Held;
    double Valid;
    const char* Restore;
};

TEST_F(PileGroupPageTest, RefusedInputsKeepTheLastValidValue) {
    const RefusalCase cases[] = {
        {"EDTPileRows", "0", "NUMBER OF ROWS MUST BE A POSITIVE NUMBER", [] { return double(PileGroupRows); }, 3.0, "3"},
        {"EDTPileColumns", "0", "NUMBER OF COLUMNS MUST BE A POSITIVE NUMBER", [] { return double(PileGroupColumns); },
         3.0, "3"},
        {"EDTWidth", "0", "CAP WIDTH MUST BE A POSITIVE NUMBER!", [] { return PileCapWidth; }, 20.0, "20"},
        {"EDTLength", "-", "CAP LENGTH MUST BE A POSITIVE NUMBER!", [] { return PileCapLength; }, 20.0, "20"},
        {"EDTEccentricityX", "a", "ECCENTRICITY IN X DIRECTION MUST BE A REAL NUMBER!", [] { return GroupEccentricityX; },
         0.0, "0"},
    };
    TFRMMain& w = OpenPilePage();
    std::vector<const char*> messages;
    for (const RefusalCase& c : cases) {
        messages.push_back(c.Message);  // typed and left
        messages.push_back(c.Message);  // the run refused
    }
    messages.push_back("SPACING OF PILES IN THE X DIRECTION MUST BE A POSITIVE NUMBER!");
    WithDialog(w, [&](TFRMPileGroup& g) {
        for (const RefusalCase& c : cases) {
            auto* e = g.findChild<QLineEdit*>(QString::fromLatin1(c.Edit));
            ASSERT_NE(e, nullptr) << c.Edit;
            TypeAndLeave(e, QString::fromLatin1(c.Text));
            EXPECT_EQ(g.ValidationMessage(), QString::fromLatin1(c.Message));
            EXPECT_DOUBLE_EQ(c.Held(), c.Valid) << c.Edit;
            user_driver::ClickOn(*g.BBTNPileAxialDesign);
            EXPECT_TRUE(g.isVisible()) << c.Edit;
            EXPECT_FALSE(GroupAxialDone);
            TypeAndLeave(e, QString::fromLatin1(c.Restore));
            EXPECT_TRUE(g.ValidationMessage().isEmpty()) << c.Edit;
        }
        // A zero spacing in spacing mode.
        g.CBPilesSpacing->click();
        TypeAndLeave(g.EDTXSpacing, "0");
        EXPECT_NEAR(PileSpacingX, 20.0 / 3.0, 1e-12);
    }, messages);
    EXPECT_EQ(script->Pending(), 0);
}

// "AXIAL PILE GROUP CAPACITY": the tab, its grid and its two charts, and the
// two files. Without eccentricity the group's tip resistance is n = 9 times
// the single pile's.
TEST_F(PileGroupPageTest, TheAxialGroupRunFillsItsTab) {
    TFRMMain& w = OpenPilePage();
    WithDialog(w, [&](TFRMPileGroup& g) {
        Type(g.EDTEccentricityX, "0");
        Type(g.EDTEccentricityY, "0");
        user_driver::ClickOn(*g.BBTNPileAxialDesign);
        EXPECT_FALSE(g.isVisible());
    });
    ASSERT_TRUE(GroupAxialDone);
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::AxialGroup));
    EXPECT_TRUE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::AxialGroup)));
    TStringGrid& grid = *w.SGRDPileAxialGroupBC;
    ASSERT_EQ(grid.RowCount(), 2 + 5);
    // A column for each heading, none left empty.
    ASSERT_EQ(grid.ColCount(), 5);
    for (int c = 0; c < grid.ColCount(); ++c) EXPECT_FALSE(grid.Cells(c, 0).isEmpty()) << c;
    for (int r = 2; r < grid.RowCount(); ++r) {
        EXPECT_EQ(grid.Cells(0, r), w.SGRDPileAxialBC->Cells(0, r));
        EXPECT_NEAR(Num(grid.Cells(1, r)), 9.0 * Num(w.SGRDPileAxialBC->Cells(1, r)), 9 * 0.005 + 0.005) << r;
        const double eta = Num(grid.Cells(4, r));
        EXPECT_GT(eta, 0.0);
        EXPECT_LE(eta, 1.0);
        // The efficiency is shown with 2 decimals.
        const double side1 = Num(w.SGRDPileAxialBC->Cells(2, r));
        EXPECT_NEAR(Num(grid.Cells(2, r)), eta * 9.0 * side1, 0.005 * 9.0 * side1 + 0.05) << r;
    }
    TLineChart& capacity = *w.TCAxialBearingCapacity;
    EXPECT_EQ(capacity.Title(), QStringLiteral("PILE GROUP ALLOWED LOAD"));
    EXPECT_EQ(capacity.BottomAxis().Title(), QStringLiteral("PILE LENGTH L (FT)"));
    EXPECT_EQ(capacity.LeftAxis().Title(), QStringLiteral("ALLOWED GROUP LOAD (KIPS)"));
    ASSERT_NE(w.PileAxialLinesArray, nullptr);
    EXPECT_EQ(w.PileAxialLinesArray->Count(), 5);
    EXPECT_NEAR(w.PileAxialLinesArray->YValue(0), Num(grid.Cells(3, 2)), 0.006);
    TLineChart& curve = *w.TCAxialLoadDeformation;
    EXPECT_TRUE(curve.Title().startsWith(QStringLiteral("AXIAL LOAD VS SETTLEMENT OF GROUP OF PILES OF LENGTH 20")))
        << curve.Title().toStdString();
    EXPECT_EQ(curve.BottomAxis().Title(), QStringLiteral("GROUP SETTLEMENT (IN)"));
    ASSERT_NE(w.PileAxialSettlementsArray, nullptr);
    EXPECT_EQ(w.PileAxialSettlementsArray->Count(), LoadSettlementPoints + 1);
    Shots(w, "pilegroup-axial");

    // The file begins with what it was computed from: the single pile (14
    // lines for the round concrete pile), then the group of 3 x 3 on the
    // 20 ft cap (spacings 20 / 3 ft), its load and eccentricities as typed;
    // its columns are headed as the grid, with one unit each.
    const std::vector<std::string> lines = FileLines(TempPileGroupAxialPath);
    ASSERT_EQ(lines.size(), 3u + 14u + 9u + 1u + 2u + 5u);
    EXPECT_EQ(lines[0], "sep=;");
    EXPECT_EQ(lines[1], "BEARING CAPACITY OF PILE GROUP");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[4], "PILE MATERIAL;CONCRETE");
    EXPECT_EQ(lines[6], "PILE WIDTH (OR OUTER DIAMETER);1.500;ft.");
    const std::vector<std::string> group(lines.begin() + 17, lines.begin() + 29);
    EXPECT_EQ(group, (std::vector<std::string>{"PILE ROWS;3", "PILE COLUMNS;3", "X SPACING;6.667;ft.",
                                               "Y SPACING;6.667;ft.", "TOP OF PILE FIXED TO ROTATION;NO",
                                               "GROUP VERTICAL LOAD;200.00;kips", "ECCENTRICITY IN X;0.000;ft.",
                                               "ECCENTRICITY IN Y;0.000;ft.", "TRANSITION COEFFICIENT;2.000", "",
                                               "PILE LENGTH;ULT. TIP RESIST.;ULT. SIDE RESIST.;ALL. LOAD;EFFICIENCY",
                                               "ft.;kips;kips;kips;"}));
    EXPECT_EQ(lines[29].substr(0, 6), "20.00;");

    // The curves of every length, saved.
    const std::string copy = Folder->File("groupcurves.csv");
    script->Then(platform::AnswerFile(QString::fromStdString(copy)));
    w.SaveAxialLoadDeformationofPileGroup1->trigger();
    const std::vector<std::string> curves = FileLines(copy);
    ASSERT_EQ(curves.size(), 3u + 14u + 9u + 1u + 2u + static_cast<std::size_t>(LoadSettlementPoints) + 1u);
    EXPECT_EQ(curves[0], "sep=;");
    EXPECT_EQ(curves[1], "LOAD VS DEFORMATION OF EACH PILE GROUP");
    EXPECT_EQ(curves[2], "");
    EXPECT_EQ(std::vector<std::string>(curves.begin() + 3, curves.begin() + 27),
              std::vector<std::string>(lines.begin() + 3, lines.begin() + 27));
    EXPECT_EQ(curves[27], "PILE LENGTH;SETTLEMENT;LOAD;PILE LENGTH;SETTLEMENT;LOAD;PILE LENGTH;SETTLEMENT;LOAD;"
                          "PILE LENGTH;SETTLEMENT;LOAD;PILE LENGTH;SETTLEMENT;LOAD");
    EXPECT_EQ(script->Pending(), 0);

    // A change of the single pile withdraws the group results (when its
    // edit is left): saving asks for a run.
    w.activateWindow();  // back from the group window, as a click into the page
    QApplication::processEvents();
    Type(w.EDTFSPileTip, "2.5");
    user_driver::SendKey(w.EDTFSPileTip, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(GroupAxialDone);
    EXPECT_FALSE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::AxialGroup)));
    ExpectMessage(kRunFirst);
    w.SaveAxialBearingCapacityofPileGroup1->trigger();
    EXPECT_EQ(script->Pending(), 0);
}

// "LATERAL PILE GROUP CAPACITY": the list of deflections, the diagrams of the
// three rows along X over the evaluated length, the node table and the file.
// All rows share the cap's deflection at their tops.
// A unit switch does not run the group again: the group's results in the old
// units go with their tab, and the pile page shows its first sub-page.
TEST_F(PileGroupPageTest, AUnitSwitchClosesTheGroupResults) {
    TFRMMain& w = OpenPilePage();
    WithDialog(w, [&](TFRMPileGroup& g) { user_driver::ClickOn(*g.BBTNPileAxialDesign); });
    ASSERT_TRUE(GroupAxialDone);
    ASSERT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::AxialGroup));
    ASSERT_NE(w.RGUnits->Button(1), nullptr);
    user_driver::ClickOn(*w.RGUnits->Button(1));
    ASSERT_EQ(UnitSystem, 1);
    EXPECT_FALSE(GroupAxialDone);
    EXPECT_FALSE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::AxialGroup)));
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Axial));
    EXPECT_EQ(w.PageControl1->currentIndex(), pgPileBearingCapacity);
    ExpectMessage(kRunFirst);
    w.SaveAxialBearingCapacityofPileGroup1->trigger();
    EXPECT_EQ(script->Pending(), 0);
}

TEST_F(PileGroupPageTest, TheLateralGroupRunFillsItsTab) {
    TFRMMain& w = OpenPilePage();
    WithDialog(w, [&](TFRMPileGroup& g) {
        user_driver::ClickOn(*g.BBTNTransversePileDesign);
        EXPECT_FALSE(g.isVisible());
    });
    ASSERT_TRUE(GroupLateralDone);
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::LateralGroup));
    TStringGrid& list = *w.SGRDSelectPileGroup;
    ASSERT_EQ(list.RowCount(), 2 + 5);
    for (int r = 2; r < list.RowCount(); ++r) {
        EXPECT_EQ(list.Cells(0, r), w.SGRDPileAxialGroupBC->Cells(0, r));
        EXPECT_GT(Num(list.Cells(1, r)), 0.0);
    }
    EXPECT_EQ(w.RGSelectColumnRow->Count(), 3);
    EXPECT_EQ(w.LBLPileGroupLength->text(), QStringLiteral("20.00"));
    TLineChart& chart = *w.TCShearAndBending;
    EXPECT_EQ(chart.Title(), QStringLiteral("PILE GROUP DEFLECTION  -  PILE LENGTH = 20.00 ft."));
    EXPECT_EQ(chart.BottomAxis().Title(), QStringLiteral("PILE DEFLECTION (IN)"));
    EXPECT_EQ(chart.LeftAxis().Title(), QStringLiteral("PILE POINT DEPTH (FT)"));
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), 20.0);
    EXPECT_TRUE(chart.LegendVisible());
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(w.TransversePileGroupOutput[k], nullptr) << k;
        EXPECT_EQ(w.TransversePileGroupOutput[k]->Count(), 601);
        EXPECT_NEAR(w.TransversePileGroupOutput[k]->XValue(0), Num(list.Cells(1, 2)), 5e-5) << k;
    }
    EXPECT_EQ(w.TransversePileGroupOutput[0]->Title(), QStringLiteral("Front Row"));
    EXPECT_EQ(w.TransversePileGroupOutput[3], nullptr);
    EXPECT_NEAR(Num(w.SGRDLateralPileGroup->Cells(4, 2)), Num(list.Cells(1, 2)), 5e-5);
    Shots(w, "pilegroup-lateral");
    // Every heading and length of the list shows whole in its column, at the
    // window's size on a screen of 1280 x 800 and of 1920 x 1080 (before,
    // "PILE LENGTH" was cut to "PILE LENGT"), and the columns fit the list.
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(size.width()));
        w.resize(size);
        QApplication::processEvents();
        const QFontMetrics m(list.font());
        int columns = 0;
        for (int c = 0; c < list.ColCount(); ++c) {
            columns += list.ColWidths(c) + list.GridLineWidth();
            for (int r = 0; r < list.RowCount(); ++r)
                EXPECT_LE(m.horizontalAdvance(list.Cells(c, r)) + 4, list.ColWidths(c))
                    << list.Cells(c, r).toStdString();
        }
        EXPECT_LE(columns, list.viewport()->width());
        EXPECT_EQ(list.visibleRegion().boundingRect().width(), list.width());
        user_driver::SaveScreenshot(w, ("pilegroup-lateral-list-" + std::to_string(size.width()) + ".png").c_str(),
                                    false);
    }
    // At a font half as large again as the window gives it here (as a larger
    // window gives it), the columns follow.
    QFont larger = list.font();
    if (larger.pointSizeF() > 0)
        larger.setPointSizeF(1.5 * larger.pointSizeF());
    else
        larger.setPixelSize(larger.pixelSize() * 3 / 2);
    list.setFont(larger);
    QApplication::processEvents();
    const QFontMetrics m(list.font());
    for (int c = 0; c < list.ColCount(); ++c)
        for (int r = 0; r < list.RowCount(); ++r)
            EXPECT_LE(m.horizontalAdvance(list.Cells(c, r)) + 4, list.ColWidths(c)) << list.Cells(c, r).toStdString();

    const std::vector<std::string> lines = FileLines(TransversePileGroupPath);
    ASSERT_GE(lines.size(), 16u + 601u);
    EXPECT_EQ(lines[0], "sep=;");
    EXPECT_EQ(lines[1], "TRANSVERSELY LOADED PILE GROUP");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "LENGTH OF PILES;20.00;ft.");
    // The pile and the loads it was computed for, each number with its unit.
    EXPECT_EQ(lines[7], "PILE WIDTH (OR OUTER DIAMETER);1.500;ft.");
    EXPECT_EQ(lines[10], "TOP VERTICAL LOAD;200.000;kips");
    EXPECT_EQ(lines[11], "TOP HORIZONTAL LOAD;20.000;kips");
    // Each row's columns are named after the row, as in the diagrams' legend,
    // and the heading, the units and the numbers have a cell for each column.
    ASSERT_EQ(lines[15].rfind("DEPTH;PILE WIDTH; PILE MOMENT OF INERTIA;SECANT STIFFNESS (FRONT ROW);DEFLECTION "
                              "(FRONT ROW);SHEAR FORCE (FRONT ROW);BENDING MOMENT (FRONT ROW);SOIL REACTION (FRONT ROW);",
                              0),
              0u)
        << lines[15];
    EXPECT_NE(lines[15].find(";SECANT STIFFNESS (SECOND ROW);"), std::string::npos) << lines[15];
    EXPECT_NE(lines[15].find(";SOIL REACTION (THIRD ROW);"), std::string::npos) << lines[15];
    const auto cells = [](const std::string& l) { return std::count(l.begin(), l.end(), ';'); };
    EXPECT_EQ(cells(lines[16]), cells(lines[15]));
    EXPECT_EQ(cells(lines[17]), cells(lines[15]));

    // Another length from the list.
    user_driver::ClickCell(list, 0, 4);
    EXPECT_EQ(w.LBLPileGroupLength->text(), QStringLiteral("18.00"));
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), 18.0);
    EXPECT_EQ(FileLines(TransversePileGroupPath)[3], "LENGTH OF PILES;18.00;ft.");
}

// With the group window open the main window takes no input, and the design
// in its panel is current (the window ran it as it opened; its own buttons
// run it again): the run button of the sub-page shown stands greyed in its
// place all the while, also after a run in the window that is refused. Once
// the window closes the button is usable again, hidden while the design is
// current and shown by the next input change.
TEST_F(PileGroupPageTest, TheRunButtonStandsGreyedWhileTheWindowIsOpen) {
    TFRMMain& w = OpenPilePage();
    auto held = [&](QPushButton* shown, QPushButton* other) {
        QApplication::processEvents();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(shown->isEnabled());
        EXPECT_FALSE(other->isVisible());
    };
    WithDialog(w, [&](TFRMPileGroup& g) {
        held(w.BBTNPileAxialDesign, w.BBTNTransversePileDesign);
        // The single pile's design runs, the group's is refused: the window stays.
        Type(g.EDTTransitionCoefficient, "0");
        user_driver::ClickOn(*g.BBTNPileAxialDesign);
        EXPECT_TRUE(g.isVisible());
        held(w.BBTNPileAxialDesign, w.BBTNTransversePileDesign);
        Type(g.EDTTransitionCoefficient, "2");
    }, {"TRANSITION COEFFICIENT MUST BE A POSITIVE REAL NUMBER"});
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    for (QPushButton* b : {w.BBTNPileAxialDesign, w.BBTNTransversePileDesign}) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(b->isVisible());
    }
    // An input change asks for the run; the button runs it.
    Type(w.EdtPileWidth, "1.4");
    ASSERT_TRUE(w.BBTNPileAxialDesign->isVisible());
    user_driver::ClickOn(*w.BBTNPileAxialDesign);
    EXPECT_FALSE(w.BBTNPileAxialDesign->isVisible());
    EXPECT_DOUBLE_EQ(PileWidth, 1.4);

    // From the lateral sub-page with a run waiting (BENDING DESIGN shown): the
    // design that runs as the window opens shows the axial sub-page, whose
    // button stands greyed; Cancel leaves the page as it was, on the lateral
    // sub-page with its run still waiting.
    user_driver::ClickTab(*w.PageControl3->tabBar(), PileSubPageIndex(PileSubPage::Lateral));
    Type(w.EDTTopHLoad, "25");
    ASSERT_TRUE(w.BBTNTransversePileDesign->isVisible());
    WithDialog(w, [&](TFRMPileGroup&) {
        EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Axial));
        held(w.BBTNPileAxialDesign, w.BBTNTransversePileDesign);
    });
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Lateral));
    for (QPushButton* b : {w.BBTNPileAxialDesign, w.BBTNTransversePileDesign}) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(w.BBTNPileAxialDesign->isVisible());
    EXPECT_TRUE(w.BBTNTransversePileDesign->isVisible());
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// A window closed by Cancel leaves the page as it was: opened from the
// lateral sub-page (the design that runs as it opens shows the axial one),
// the page shows the lateral sub-page again with the length chosen in its
// list, its diagram and its table, and asks for no run. Before, the page was
// left on the axial sub-page.
TEST_F(PileGroupPageTest, CancelLeavesTheLateralSubPageAsItWas) {
    TFRMMain& w = OpenPilePage();
    user_driver::ClickTab(*w.PageControl3->tabBar(), PileSubPageIndex(PileSubPage::Lateral));
    ASSERT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Lateral));
    user_driver::ClickCell(*w.SGRDSelectPile, 0, 4);
    QApplication::processEvents();
    ASSERT_EQ(w.SGRDSelectPile->Row(), 4);
    ASSERT_EQ(SelectedPileLength, 18.0);
    ASSERT_NE(w.TransversePileOutPut, nullptr);
    const QString title = w.TCShearAndBending->Title();
    ASSERT_TRUE(title.endsWith(QStringLiteral("18.00 ft."))) << title.toStdString();
    const int points = w.TransversePileOutPut->Count();
    const QStringList table = w.SGRDTransversePile->RowTexts(3);
    ASSERT_FALSE(w.BBTNTransversePileDesign->isVisible());
    WithDialog(w, [&](TFRMPileGroup&) {
        EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Axial));
    });
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Lateral));
    EXPECT_EQ(PileResultsPage, PileSubPageIndex(PileSubPage::Lateral));
    EXPECT_TRUE(w.PNLShearAndBending->isVisible());
    EXPECT_FALSE(w.PNLAxialCharts->isVisible());
    EXPECT_EQ(w.SGRDSelectPile->Row(), 4);
    EXPECT_EQ(SelectedPileLength, 18.0);
    EXPECT_EQ(w.TCShearAndBending->Title(), title);
    ASSERT_NE(w.TransversePileOutPut, nullptr);
    EXPECT_EQ(w.TransversePileOutPut->Count(), points);
    EXPECT_EQ(w.SGRDTransversePile->RowTexts(3), table);
    EXPECT_FALSE(w.BBTNTransversePileDesign->isVisible());
    EXPECT_FALSE(w.BBTNPileAxialDesign->isVisible());
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// The window's frame starts inside the work area of the screen it opens on
// (the test screen is smaller than its smallest layout): its title bar is
// on the screen.
TEST_F(PileGroupPageTest, TheWindowsTitleBarIsOnTheScreen) {
    TFRMMain& w = OpenPilePage();
    bool seen = false;
    script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [&](QDialog& d) {
        seen = true;
        ASSERT_NE(d.screen(), nullptr);
        const QRect work = d.screen()->availableGeometry();
        const QRect frame = d.frameGeometry();
        EXPECT_GE(frame.top(), work.top()) << frame.x() << "," << frame.y();
        EXPECT_GE(frame.left(), work.left()) << frame.x() << "," << frame.y();
        EXPECT_LT(frame.top(), work.bottom());
        user_driver::ClickOn(*static_cast<TFRMPileGroup&>(d).BitBtn1);
    }));
    user_driver::ClickOn(*w.BBTNDefinePileGroup);
    QApplication::processEvents();
    EXPECT_TRUE(seen);
}

// On the work areas of a 1280 x 800 screen (a task bar of 28 pixels at the
// top) and of a 1920 x 1080 one (40 pixels at the bottom), with a title bar of
// 29 and borders of 4 pixels, the window's frame lies inside the work area
// at a size the window can take (not below its smallest layout at the fonts
// in use, which the window system would not go under).
TEST_F(PileGroupPageTest, TheWindowFitsTheWorkAreasOfCommonScreens) {
    TFRMMain& w = OpenPilePage();
    script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [&](QDialog& d) {
        const QSize least = d.minimumSizeHint();
        const QMargins frame(4, 29, 4, 4);
        for (const QRect work : {QRect(0, 28, 1280, 772), QRect(0, 0, 1920, 1040)}) {
            SCOPED_TRACE(std::to_string(work.width()));
            const QRect client = window_look::ClientRectOnWorkArea(QSize(1120, 600), least, frame, work);
            EXPECT_GE(client.width(), least.width());
            EXPECT_GE(client.height(), least.height()) << least.height();
            EXPECT_TRUE(work.contains(client.marginsAdded(frame)))
                << client.x() << "," << client.y() << " " << client.width() << "x" << client.height();
        }
        user_driver::ClickOn(*static_cast<TFRMPileGroup&>(d).BitBtn1);
    }));
    user_driver::ClickOn(*w.BBTNDefinePileGroup);
    QApplication::processEvents();
}

// A horizontal load of 0 cannot be balanced: the lateral run refuses it and
// the dialog stays open.
TEST_F(PileGroupPageTest, AZeroHorizontalLoadIsRefused) {
    TFRMMain& w = OpenPilePage();
    WithDialog(w, [&](TFRMPileGroup& g) {
        Type(g.EDTGroupHorizontalLoad, "0");
        user_driver::ClickOn(*g.BBTNTransversePileDesign);
        EXPECT_TRUE(g.isVisible());
    }, {"GROUP HORIZONTAL LOAD MUST BE A POSITIVE NUMBER"});
    EXPECT_FALSE(GroupLateralDone);
    EXPECT_EQ(script->Pending(), 0);
}

// Without a group run the save commands say so.
TEST_F(PileGroupPageTest, SavingWithoutAGroupRunAsksForIt) {
    TFRMMain& w = OpenPilePage();
    for (QAction* a : {w.SaveAxialBearingCapacityofPileGroup1, w.SaveAxialLoadDeformationofPileGroup1,
                       w.SaveCurrentTranvsersePileGroup1}) {
        EXPECT_TRUE(a->isEnabled());
        ExpectMessage(kRunFirst);
        a->trigger();
    }
    EXPECT_EQ(script->Pending(), 0);
}

// A helical pile is designed on its own page: the group analyses refuse it.
TEST_F(PileGroupPageTest, HelicalPilesAreRefused) {
    TFRMMain& w = OpenPilePage();
    // The helical page's first showing sets the pile page back to its first
    // shape; the second choice of Helical stays.
    for (int i = 0; i < 2; ++i) {
        w.RGPileShape->Button(static_cast<int>(TPileShape::Helical))->click();
        QApplication::processEvents();
        user_driver::ClickTab(*w.PageControl1->tabBar(), pgPileBearingCapacity);
    }
    ASSERT_EQ(PileShape, TPileShape::Helical);
    const char* refused = "PILE GROUPS CANNOT BE ANALYSED FOR HELICAL PILES";
    WithDialog(w, [&](TFRMPileGroup& g) {
        user_driver::ClickOn(*g.BBTNPileAxialDesign);
        user_driver::ClickOn(*g.BBTNTransversePileDesign);
        EXPECT_TRUE(g.isVisible());
    }, {refused, refused});
    EXPECT_FALSE(GroupAxialDone);
    EXPECT_FALSE(GroupLateralDone);
    EXPECT_EQ(script->Pending(), 0);
}

// ---------------------------------------------------------------------------
// Results that follow their inputs
// ---------------------------------------------------------------------------

namespace {

class PileGroupResultsTest : public PileGroupPageTest {
protected:
    void RunAxialGroup(TFRMMain& w) {
        WithDialog(w, [&](TFRMPileGroup& g) { user_driver::ClickOn(*g.BBTNPileAxialDesign); });
        ASSERT_TRUE(GroupAxialDone);
    }
    void RunLateralGroup(TFRMMain& w) {
        WithDialog(w, [&](TFRMPileGroup& g) { user_driver::ClickOn(*g.BBTNTransversePileDesign); });
        ASSERT_TRUE(GroupLateralDone);
    }
    void GoTo(TFRMMain& w, int page) {
        user_driver::ClickTab(*w.PageControl1->tabBar(), page);
        QApplication::processEvents();
    }
    // Every save command of the group results asks for a run.
    void ExpectEverySaveAsksForARun(TFRMMain& w) {
        for (QAction* a : {w.SaveAxialBearingCapacityofPileGroup1, w.SaveAxialLoadDeformationofPileGroup1,
                           w.SaveCurrentTranvsersePileGroup1}) {
            ExpectMessage(kRunFirst);
            a->trigger();
        }
        EXPECT_EQ(script->Pending(), 0);
    }
};

}  // namespace

// Sand with N = 20: both group runs, then N = 5 on the layer page. The group
// results were computed for the denser sand: they go with their tabs, and
// every save asks for a new run (before, the axial tab still offered the
// old allowed loads and the lateral tab re-solved the old deflection).
TEST_F(PileGroupResultsTest, ASoilChangeWithdrawsTheGroupResults) {
    TFRMMain& w = OpenPilePage();
    RunAxialGroup(w);
    RunLateralGroup(w);
    GoTo(w, pgGeotechnicalData);
    Enter(layer_grid::SPTBlows, 2, "5");
    // The save commands refuse at once, from any page.
    ExpectEverySaveAsksForARun(w);
    GoTo(w, pgPileBearingCapacity);
    EXPECT_FALSE(GroupAxialDone);
    EXPECT_FALSE(GroupLateralDone);
    EXPECT_FALSE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::AxialGroup)));
    EXPECT_FALSE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::LateralGroup)));
    for (int r = 2; r < w.SGRDPileAxialGroupBC->RowCount(); ++r) {
        EXPECT_TRUE(w.SGRDPileAxialGroupBC->Cells(3, r).isEmpty()) << r;
        EXPECT_TRUE(w.SGRDSelectPileGroup->Cells(1, r).isEmpty()) << r;
    }
    ExpectEverySaveAsksForARun(w);
}

// Leaving the pile page and coming back, or opening "Define Pile Group" and
// cancelling, runs the single pile again on the same inputs: the group
// results still belong to them and keep their grids, the lateral list with
// its "PILE DEFL." column (before, every axial run emptied that column).
TEST_F(PileGroupResultsTest, TheGroupListsStayWhileTheirInputsStand) {
    TFRMMain& w = OpenPilePage();
    RunAxialGroup(w);
    RunLateralGroup(w);
    TStringGrid& list = *w.SGRDSelectPileGroup;
    ASSERT_EQ(list.RowCount(), 2 + 5);
    std::vector<QString> deflections, allowed;
    for (int r = 2; r < 7; ++r) {
        deflections.push_back(list.Cells(1, r));
        allowed.push_back(w.SGRDPileAxialGroupBC->Cells(3, r));
        ASSERT_FALSE(deflections.back().isEmpty()) << r;
    }
    auto expectKept = [&](const char* after) {
        EXPECT_TRUE(GroupAxialDone) << after;
        EXPECT_TRUE(GroupLateralDone) << after;
        EXPECT_TRUE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::LateralGroup))) << after;
        ASSERT_EQ(list.RowCount(), 7) << after;
        for (int r = 2; r < 7; ++r) {
            EXPECT_EQ(list.Cells(1, r), deflections[static_cast<std::size_t>(r - 2)]) << after << " row " << r;
            EXPECT_EQ(w.SGRDPileAxialGroupBC->Cells(3, r), allowed[static_cast<std::size_t>(r - 2)]) << after;
        }
    };
    GoTo(w, pgGeotechnicalData);
    GoTo(w, pgPileBearingCapacity);
    expectKept("the page was left and entered again");
    WithDialog(w, [](TFRMPileGroup&) {});  // Cancel
    expectKept("the dialog was cancelled");
    // The file of the lateral group can still be saved.
    const std::string copy = Folder->File("lateralgroup.csv");
    script->Then(platform::AnswerFile(QString::fromStdString(copy)));
    w.SaveCurrentTranvsersePileGroup1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_FALSE(FileLines(copy).empty());
}

// A lateral run that solves no length says why and leaves no tab of an
// earlier run behind. 800 kips on the dry sand: the lengths of 20 to 18 ft
// are solved; with the water table raised to 1 ft the same group (no input of
// the dialog or of the pile page changed) solves none.
TEST_F(PileGroupResultsTest, AFailedLateralRunLeavesNoResultTab) {
    TFRMMain& w = OpenPilePage();
    script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [](QDialog& d) {
        auto& g = static_cast<TFRMPileGroup&>(d);
        Type(g.EDTGroupHorizontalLoad, "800");
        user_driver::ClickOn(*g.BBTNTransversePileDesign);
    }));
    ExpectMessage("THE PILE GROUP WITH PILE LENGTH 17.00ft. CANNOT DEVELOP A HORIZONTAL RESISTANCE OF 800.00kips");
    user_driver::ClickOn(*w.BBTNDefinePileGroup);
    QApplication::processEvents();
    ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    ASSERT_TRUE(GroupLateralDone);
    ASSERT_TRUE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::LateralGroup)));
    EXPECT_EQ(w.SGRDSelectPileGroup->RowCount(), 2 + 3);

    GoTo(w, pgGeotechnicalData);
    if (!w.CBWaterTable->isChecked()) w.CBWaterTable->click();
    Type(w.EDTWaterTableDepth, "1");
    user_driver::SendKey(w.EDTWaterTableDepth, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(WaterTableDefined);
    GoTo(w, pgPileBearingCapacity);
    script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [](QDialog& d) {
        user_driver::ClickOn(*static_cast<TFRMPileGroup&>(d).BBTNTransversePileDesign);
    }));
    ExpectMessage("THE PILE GROUP WITH PILE LENGTH 20.00ft. CANNOT DEVELOP A HORIZONTAL RESISTANCE OF 800.00kips");
    user_driver::ClickOn(*w.BBTNDefinePileGroup);
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_FALSE(GroupLateralDone);
    EXPECT_FALSE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::LateralGroup)));
    ExpectMessage(kRunFirst);
    w.SaveCurrentTranvsersePileGroup1->trigger();
    EXPECT_EQ(script->Pending(), 0);
}

// The page's concrete pile of 3000 psi, with no bending design of a single
// pile: the group file gives the strength in force, 3000 psi (it wrote 0).
TEST_F(PileGroupResultsTest, TheLateralGroupFileGivesTheStrengthInForce) {
    TFRMMain& w = OpenPilePage();
    ASSERT_EQ(PileMaterial, TPileMaterial::Concrete);
    ASSERT_EQ(PileConcreteStrength, 3000.0);
    RunLateralGroup(w);
    const std::vector<std::string> lines = FileLines(TransversePileGroupPath);
    bool found = false;
    for (const std::string& l : lines)
        if (l.rfind("MATERIAL STRENGTH;", 0) == 0) {
            found = true;
            EXPECT_EQ(l, "MATERIAL STRENGTH;3000.0000;PSI");
        }
    EXPECT_TRUE(found);
}

// A transition coefficient of 0 is refused, and never stored: the dialog
// opens again on the coefficient in force, 2.000 (it showed 0.000).
TEST_F(PileGroupResultsTest, ARefusedTransitionCoefficientIsNotStored) {
    TFRMMain& w = OpenPilePage();
    ASSERT_EQ(GroupTransitionCoefficient, 2.0);
    WithDialog(w, [&](TFRMPileGroup& g) {
        Type(g.EDTTransitionCoefficient, "0");
        user_driver::ClickOn(*g.BBTNPileAxialDesign);
        EXPECT_TRUE(g.isVisible());
    }, {"TRANSITION COEFFICIENT MUST BE A POSITIVE REAL NUMBER"});
    EXPECT_EQ(GroupTransitionCoefficient, 2.0);
    EXPECT_FALSE(GroupAxialDone);
    WithDialog(w, [&](TFRMPileGroup& g) { EXPECT_EQ(g.EDTTransitionCoefficient->text().trimmed(), QStringLiteral("2.000")); });
    EXPECT_EQ(script->Pending(), 0);
}

// Counts beyond 10000 piles are refused in the dialog when the edit is left:
// on a cap of 1000 ft, 600 columns with 16 rows (9600 piles) pass and 17 rows
// do not. The cap has a largest size too: "1e30" is refused and the cap of
// 1000 ft stays.
TEST_F(PileGroupResultsTest, TheDialogRefusesMoreThanTenThousandPiles) {
    TFRMMain& w = OpenPilePage();
    const char* tooMany = "THE PILE GROUP MAY HAVE AT MOST 10000 PILES (ROWS x COLUMNS)";
    WithDialog(w, [&](TFRMPileGroup& g) {
        TypeAndLeave(g.EDTWidth, "1000");
        TypeAndLeave(g.EDTLength, "1000");
        TypeAndLeave(g.EDTPileColumns, "600");
        EXPECT_EQ(PileGroupColumns, 600);
        TypeAndLeave(g.EDTPileRows, "16");
        EXPECT_EQ(PileGroupRows, 16);
        TypeAndLeave(g.EDTPileRows, "17");
        EXPECT_EQ(g.ValidationMessage(), QString::fromLatin1(tooMany));
        EXPECT_EQ(PileGroupRows, 16);
        TypeAndLeave(g.EDTPileRows, "3");
        TypeAndLeave(g.EDTPileColumns, "3");
        TypeAndLeave(g.EDTWidth, "1e30");
        EXPECT_EQ(g.ValidationMessage(), QStringLiteral("CAP WIDTH MUST NOT EXCEED 1000 ft."));
        EXPECT_EQ(PileCapWidth, 1000.0);
    }, {tooMany, "CAP WIDTH MUST NOT EXCEED 1000 ft."});
    EXPECT_EQ(PileGroupRows, 3);
    EXPECT_EQ(PileGroupColumns, 3);
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
}

// The layer strip stays beside the pile page: two layers applied there change
// the profile under the group results shown. Saving them says so and closes
// their tab.
TEST_F(PileGroupResultsTest, AProfileChangeBesideThePageClosesTheShownGroupTab) {
    TFRMMain& w = OpenPilePage();
    RunAxialGroup(w);
    ASSERT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::AxialGroup));
    ApplyLayers(2);
    // The new second layer has no depths yet: the single pile's run that the
    // save's check makes refuses the profile, and the group results are stale.
    ExpectMessage("THE SOIL PROFILE CANNOT BE ANALYSED: LAYER 2: THE END DEPTH (0.00) MUST BE GREATER THAN THE "
                  "START DEPTH (0.00)");
    ExpectMessage(kRunFirst);
    w.SaveAxialBearingCapacityofPileGroup1->trigger();
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_FALSE(GroupAxialDone);
    EXPECT_FALSE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::AxialGroup)));
}

// The group loads shown in the dialog after a converted switch (20 kips =
// 88.96443 kN, shown "88.96") are read as the stored loads, not as their
// rounded texts: running the group in SI and switching back gives the
// 20000 lb and 200000 lb again, bit for bit.
TEST_F(PileGroupPageTest, GroupLoadsAreNotReadBackFromTheirRoundedText) {
    TFRMMain& w = OpenPilePage();
    GroupHorizontalLoad = 20000;
    GroupVerticalLoad = 200000;
    ASSERT_TRUE(w.CBRefreshData->isChecked());
    user_driver::ClickOn(*w.RGUnits->Button(1));
    ASSERT_EQ(UnitSystem, 1);
    WithDialog(w, [&](TFRMPileGroup& g) {
        EXPECT_EQ(g.EDTGroupHorizontalLoad->text(), QStringLiteral("88.96"));
        user_driver::ClickOn(*g.BBTNPileAxialDesign);
    });
    ASSERT_TRUE(GroupAxialDone);
    EXPECT_DOUBLE_EQ(GroupHorizontalLoad, 20000 * 0.004448222);
    user_driver::ClickOn(*w.RGUnits->Button(0));
    ASSERT_EQ(UnitSystem, 0);
    EXPECT_EQ(GroupHorizontalLoad, 20000.0);
    EXPECT_EQ(GroupVerticalLoad, 200000.0);
}

// Every key typed into an edit of the dialog reaches it: a text is judged
// when the edit is left, never half-typed. Each final text is valid, but a
// first part of it is not ("1" ft spacing below the pile width of 1.5 ft,
// "-" no number, ".5" ft cap for three columns, "0" no spacing at all);
// before, the first such key raised the error and the keys after it were lost.
struct HalfTypedCase {
    bool SpacingMode;
    const char* Edit;
    const char* Text;
    std::function<double()> Stored;
    double Value;
};

TEST_F(PileGroupPageTest, EditsAreJudgedWhenLeftNotPerKey) {
    const HalfTypedCase cases[] = {
        {true, "EDTXSpacing", "12", [] { return PileSpacingX; }, 12.0},
        {true, "EDTYSpacing", "1.75", [] { return PileSpacingY; }, 1.75},
        {true, "EDTXSpacing", "0.5e1", [] { return PileSpacingX; }, 5.0},
        {false, "EDTWidth", ".5e2", [] { return PileCapWidth; }, 50.0},
        {false, "EDTEccentricityX", "-2", [] { return GroupEccentricityX; }, -2.0},
    };
    TFRMMain& w = OpenPilePage();
    WithDialog(w, [&](TFRMPileGroup& g) {
        for (const HalfTypedCase& c : cases) {
            if (g.CBPilesSpacing->isChecked() != c.SpacingMode) (c.SpacingMode ? g.CBPilesSpacing : g.CBCapDimensions)->click();
            auto* e = g.findChild<QLineEdit*>(QString::fromLatin1(c.Edit));
            ASSERT_NE(e, nullptr) << c.Edit;
            ASSERT_TRUE(e->isEnabled()) << c.Edit;
            const std::size_t shown = script->Shown().size();
            e->setFocus();
            e->selectAll();
            for (const char* k = c.Text; *k; ++k) {
                user_driver::SendChar(e, QChar::fromLatin1(*k));
                QApplication::processEvents();
                EXPECT_EQ(script->Shown().size(), shown) << c.Edit << " after " << std::string(c.Text, k + 1);
            }
            EXPECT_EQ(e->text(), QString::fromLatin1(c.Text)) << c.Edit;
            if (&c == &cases[0]) Shots(g, "pilegroup-typing", {QSize(1280, 800), QSize(1920, 1080)});
            Leave(e);
            EXPECT_EQ(script->Shown().size(), shown) << c.Edit << ": " << script->Transcript().toStdString();
            EXPECT_TRUE(g.ValidationMessage().isEmpty()) << c.Edit << ": " << g.ValidationMessage().toStdString();
            EXPECT_DOUBLE_EQ(c.Stored(), c.Value) << c.Edit;
        }
        // The last layout: 3 x 3 piles at 5 ft in spacing mode was left for a
        // cap of 50 ft (cap mode), whose spacings are 50 / 3 ft.
        EXPECT_NEAR(PileSpacingX, 50.0 / 3.0, 1e-12);
        user_driver::ClickOn(*g.BBTNPileAxialDesign);
        EXPECT_FALSE(g.isVisible());
    });
    EXPECT_TRUE(GroupAxialDone);
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
}

// Neighbouring piles may touch but not overlap: a centre-to-centre spacing
// below the pile width (1.5 ft) is refused when the edit is left, whether it
// is typed or follows from the cap (width / columns), and the run refuses
// until it is mended. The layout in force stays 3 x 3 piles on the 20 ft cap.
// Nine piles at a third of their width made a block smaller than the piles
// and an efficiency far below any real group's.
struct OverlapCase {
    bool SpacingMode;
    const char* Edit;
    const char* Text;
    const char* Message;
    const char* Restore;
};

TEST_F(PileGroupPageTest, SpacingsBelowThePileWidthAreRefused) {
    const OverlapCase cases[] = {
        {true, "EDTXSpacing", "0.5", "THE PILE SPACING IN THE X DIRECTION (0.50 ft.) MUST NOT BE LESS THAN THE PILE WIDTH (1.50 ft.)", "6"},
        {true, "EDTYSpacing", "1.49", "THE PILE SPACING IN THE Y DIRECTION (1.49 ft.) MUST NOT BE LESS THAN THE PILE WIDTH (1.50 ft.)", "6"},
        // 3 ft over 3 columns: 1 ft.
        {false, "EDTWidth", "3", "THE PILE SPACING IN THE X DIRECTION (1.00 ft.) MUST NOT BE LESS THAN THE PILE WIDTH (1.50 ft.)", "20"},
        // The cap of 3 rows at 6 ft, 18 ft, over 14 rows: 1.29 ft.
        {false, "EDTPileRows", "14", "THE PILE SPACING IN THE Y DIRECTION (1.29 ft.) MUST NOT BE LESS THAN THE PILE WIDTH (1.50 ft.)", "3"},
    };
    TFRMMain& w = OpenPilePage();
    ASSERT_DOUBLE_EQ(PileWidth, 1.5);
    std::vector<const char*> messages;
    for (const OverlapCase& c : cases) {
        messages.push_back(c.Message);  // left
        messages.push_back(c.Message);  // the run refused
    }
    WithDialog(w, [&](TFRMPileGroup& g) {
        for (const OverlapCase& c : cases) {
            if (g.CBPilesSpacing->isChecked() != c.SpacingMode) (c.SpacingMode ? g.CBPilesSpacing : g.CBCapDimensions)->click();
            auto* e = g.findChild<QLineEdit*>(QString::fromLatin1(c.Edit));
            ASSERT_NE(e, nullptr) << c.Edit;
            const double sx = PileSpacingX, sy = PileSpacingY, width = PileCapWidth;
            const int rows = PileGroupRows;
            TypeAndLeave(e, QString::fromLatin1(c.Text));
            EXPECT_EQ(g.ValidationMessage(), QString::fromLatin1(c.Message)) << c.Edit;
            // Nothing of the refused layout is kept.
            EXPECT_EQ(PileSpacingX, sx) << c.Edit;
            EXPECT_EQ(PileSpacingY, sy) << c.Edit;
            EXPECT_EQ(PileCapWidth, width) << c.Edit;
            EXPECT_EQ(PileGroupRows, rows) << c.Edit;
            if (&c == &cases[0]) Shots(g, "pilegroup-overlap", {QSize(1280, 800), QSize(1920, 1080)});
            user_driver::ClickOn(*g.BBTNPileAxialDesign);
            EXPECT_TRUE(g.isVisible()) << c.Edit;
            EXPECT_FALSE(GroupAxialDone) << c.Edit;
            TypeAndLeave(e, QString::fromLatin1(c.Restore));
            EXPECT_TRUE(g.ValidationMessage().isEmpty()) << c.Edit;
        }
        // Piles that touch (spacing = width) make a group.
        if (!g.CBPilesSpacing->isChecked()) g.CBPilesSpacing->click();
        TypeAndLeave(g.EDTXSpacing, QStringLiteral("1.5"));
        TypeAndLeave(g.EDTYSpacing, QStringLiteral("1.5"));
        EXPECT_TRUE(g.ValidationMessage().isEmpty()) << g.ValidationMessage().toStdString();
        EXPECT_EQ(g.EDTWidth->text(), QStringLiteral("4.50"));
        user_driver::ClickOn(*g.BBTNPileAxialDesign);
        EXPECT_FALSE(g.isVisible());
    }, messages);
    EXPECT_TRUE(GroupAxialDone);
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
}

// The single pile's axial design belongs to the soil profile it ran on. A
// layer edit, a document read and Clear Data change the
// profile (a document read begins a project, even on the same profile): the
// design no longer stands for the group runs (they run it again on the
// profile in force), and the group results built on it go. Before, the
// design survived all three.
struct ProfileChangeCase {
    const char* Name;
    std::function<void(TFRMMain&, const std::string&)> Change;
};

TEST_F(PileGroupResultsTest, AProfileChangeWithdrawsTheSinglePileDesign) {
    const ProfileChangeCase cases[] = {
        {"a document read", [](TFRMMain& w, const std::string& doc) { w.ReadDocumentFile(doc); }},
        {"a layer edit", [this](TFRMMain&, const std::string&) { Enter(layer_grid::SPTBlows, 2, "5"); }},
        {"Clear Data", [this](TFRMMain& w, const std::string&) {
             if (DataModified)
                 script->Then(platform::AnswerMessage(
                     TModalResult::No, QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?")));
             w.BBTNClearData->click();
             QApplication::processEvents();
         }},
    };
    TFRMMain& w = OpenPilePage();
    // The sand of the pile page, saved: the document read gives the same profile.
    const std::string doc = Folder->File("sand.zkd");
    script->Then(platform::AnswerFile(QString::fromStdString(doc), QStringLiteral("SAVE DATA")));
    w.SaveData1->trigger();
    ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    for (const ProfileChangeCase& c : cases) {
        // The design of the pile page and its axial group on the profile as it stands.
        GoTo(w, pgPileBearingCapacity);
        Type(w.EDTMinPileDepth, "16");
        Type(w.EDTMaxPileDepth, "20");
        RunAxialGroup(w);
        ASSERT_TRUE(w.AxialPileDesignStands()) << c.Name;
        ASSERT_NE(w.AxialPileDesign(), nullptr) << c.Name;
        GoTo(w, pgGeotechnicalData);
        c.Change(w, doc);
        EXPECT_EQ(script->Pending(), 0) << c.Name << ": " << script->Transcript().toStdString();
        EXPECT_FALSE(w.AxialPileDesignStands()) << c.Name;
        EXPECT_EQ(w.AxialPileDesign(), nullptr) << c.Name;
        ExpectEverySaveAsksForARun(w);
        EXPECT_FALSE(GroupAxialDone) << c.Name;
    }
}

// A count of piles is a whole number: "2.5" typed as the rows is shown as
// typed and refused in words when the edit is left (its '.' was dropped, and
// 25 rows taken), the layout in force stays 3 x 3, and a whole count mends it.
TEST_F(PileGroupPageTest, ACountThatIsNotWholeIsRefusedInWords) {
    TFRMMain& w = OpenPilePage();
    ASSERT_EQ(PileGroupRows, 3);
    ASSERT_EQ(PileGroupColumns, 3);
    WithDialog(w, [&](TFRMPileGroup& g) {
        TypeAndLeave(g.EDTPileRows, "2.5");
        EXPECT_EQ(g.EDTPileRows->text(), QStringLiteral("2.5"));
        EXPECT_EQ(PileGroupRows, 3);
        TypeAndLeave(g.EDTPileRows, "4");
        EXPECT_TRUE(g.ValidationMessage().isEmpty()) << g.ValidationMessage().toStdString();
        EXPECT_EQ(PileGroupRows, 4);
        TypeAndLeave(g.EDTPileColumns, "1.5");
        EXPECT_EQ(g.EDTPileColumns->text(), QStringLiteral("1.5"));
        EXPECT_EQ(PileGroupColumns, 3);
    }, {"NUMBER OF ROWS MUST BE A WHOLE NUMBER: '2.5' IS NOT A WHOLE NUMBER OF PILES",
        "NUMBER OF COLUMNS MUST BE A WHOLE NUMBER: '1.5' IS NOT A WHOLE NUMBER OF PILES"});
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    // The window closed by Cancel: the 4 rows it took are not kept.
    EXPECT_EQ(PileGroupRows, 3);
    EXPECT_EQ(PileGroupColumns, 3);
}

// The group's load orientation is the one the single pile's lateral sub-page
// shows too: a group run along Y, then the single pile's bending design (on
// the sub-page's radio buttons, which show Y), then Cancel in the unchanged
// window keeps the group results; before, the single pile's run took X from
// its own buttons into the group's orientation, and Cancel withdrew them.
TEST_F(PileGroupResultsTest, TheSinglePileRunKeepsTheGroupsLoadOrientation) {
    TFRMMain& w = OpenPilePage();
    WithDialog(w, [](TFRMPileGroup& g) {
        user_driver::ClickOn(*g.RGHorizontalLoadOrientation->Button(1));
        user_driver::ClickOn(*g.BBTNTransversePileDesign);
    });
    ASSERT_TRUE(GroupLateralDone);
    ASSERT_EQ(GroupLoadOrientation, TTransverseDirection::Y);
    EXPECT_EQ(w.RGHorizontalLoadOrientation->ItemIndex(), 1);
    user_driver::ClickTab(*w.PageControl3->tabBar(), PileSubPageIndex(PileSubPage::Lateral));
    QApplication::processEvents();
    ASSERT_TRUE(LateralTraceReady);
    EXPECT_EQ(GroupLoadOrientation, TTransverseDirection::Y);
    WithDialog(w, [](TFRMPileGroup& g) { EXPECT_EQ(g.RGHorizontalLoadOrientation->ItemIndex(), 1); });  // Cancel
    EXPECT_TRUE(GroupLateralDone);
    EXPECT_TRUE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::LateralGroup)));
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_FALSE(w.TCShearAndBending->Title().contains(QStringLiteral("GROUP")));
}

// Cancel stores nothing and keeps the last run's results, whatever was typed,
// clicked or refused in the window before it. After both group runs on the
// default 3 x 3 group (the axial one last, its sub-page shown), each case
// below is done in the window and then Cancel pressed (or Escape): the axial
// group's sub-page is still shown, both saves write their files, the program
// state is as it was and the window opens again on 3 rows. Before, a key in
// any edit withdrew the results, and the rows typed stayed (Save said "RUN
// THE PILE GROUP ANALYSIS FIRST" and the window showed 4 rows).
TEST_F(PileGroupResultsTest, CancelStoresNothingAndKeepsTheResults) {
    const char* const notWhole = "NUMBER OF ROWS MUST BE A WHOLE NUMBER: '2.5' IS NOT A WHOLE NUMBER OF PILES";
    struct Case {
        const char* Name;
        std::function<void(TFRMPileGroup&)> Act;
        std::vector<const char*> Messages;
        bool Escape = false;
    };
    const Case cases[] = {
        {"4 rows typed and left", [](TFRMPileGroup& g) { TypeAndLeave(g.EDTPileRows, "4"); }, {}},
        {"2.5 rows refused", [](TFRMPileGroup& g) { TypeAndLeave(g.EDTPileRows, "2.5"); }, {notWhole}},
        {"4 rows, then 2.5 refused",
         [](TFRMPileGroup& g) {
             TypeAndLeave(g.EDTPileRows, "4");
             TypeAndLeave(g.EDTPileRows, "2.5");
         },
         {notWhole}},
        {"typed without leaving", [](TFRMPileGroup& g) { Type(g.EDTPileColumns, "5"); }, {}},
        {"every switch and edit",
         [](TFRMPileGroup& g) {
             ClickBox(*g.CBPileTopFixed);
             user_driver::ClickOn(*g.RGHorizontalLoadOrientation->Button(1));
             user_driver::ClickOn(*g.RGTypeOfMoment->Button(1));
             TypeAndLeave(g.EDTMomentX, "75");
             ClickBox(*g.CBPilesSpacing);
             TypeAndLeave(g.EDTXSpacing, "5");
             TypeAndLeave(g.EDTGroupVerticalLoad, "300");
             TypeAndLeave(g.EDTGroupHorizontalLoad, "30");
             TypeAndLeave(g.EDTTransitionCoefficient, "3");
         },
         {}},
        {"a run refused for its transition coefficient",
         [](TFRMPileGroup& g) {
             TypeAndLeave(g.EDTGroupVerticalLoad, "300");
             Type(g.EDTTransitionCoefficient, "0");
             user_driver::ClickOn(*g.BBTNPileAxialDesign);
             ASSERT_TRUE(g.isVisible());
         },
         {"TRANSITION COEFFICIENT MUST BE A POSITIVE REAL NUMBER"}},
        {"a run refused for its load",
         [](TFRMPileGroup& g) {
             TypeAndLeave(g.EDTPileRows, "4");
             Type(g.EDTGroupHorizontalLoad, "0");
             user_driver::ClickOn(*g.BBTNTransversePileDesign);
             ASSERT_TRUE(g.isVisible());
         },
         {"GROUP HORIZONTAL LOAD MUST BE A POSITIVE NUMBER"}},
        {"4 rows, closed with Escape", [](TFRMPileGroup& g) { TypeAndLeave(g.EDTPileRows, "4"); }, {}, true},
    };
    TFRMMain& w = OpenPilePage();
    RunLateralGroup(w);
    RunAxialGroup(w);
    ASSERT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::AxialGroup));
    auto state = [] {
        return std::vector<double>{double(PileGroupRows),      double(PileGroupColumns), PileCapXMax,
                                   PileCapYMax,                PileCapWidth,             PileCapLength,
                                   PileSpacingX,               PileSpacingY,             double(GroupUsesEccentricity),
                                   double(GroupMomentType),    GroupEccentricityX,       GroupEccentricityY,
                                   GroupMomentX,               GroupMomentY,             GroupVerticalLoad,
                                   GroupHorizontalLoad,        double(GroupLoadOrientation),
                                   GroupTransitionCoefficient, double(PileTopRotationFixed)};
    };
    const std::vector<double> before = state();
    ASSERT_EQ(PileGroupRows, 3);
    const QString allowed = w.SGRDPileAxialGroupBC->Cells(3, 2);
    const QString deflection = w.SGRDSelectPileGroup->Cells(1, 2);
    ASSERT_FALSE(allowed.isEmpty());
    ASSERT_FALSE(deflection.isEmpty());
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [&c](QDialog& d) {
            auto& g = static_cast<TFRMPileGroup&>(d);
            d.resize(1100, 700);
            QApplication::processEvents();
            c.Act(g);
            if (!g.isVisible()) return;
            if (c.Escape)
                user_driver::SendKey(&g, Qt::Key_Escape);
            else
                user_driver::ClickOn(*g.BitBtn1);
        }));
        for (const char* m : c.Messages) ExpectMessage(m);
        user_driver::ClickOn(*w.BBTNDefinePileGroup);
        QApplication::processEvents();
        EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(GroupAxialDone);
        EXPECT_TRUE(GroupLateralDone);
        EXPECT_FALSE(w.CBPileTopRotationFixed->isChecked());
        EXPECT_EQ(w.RGHorizontalLoadOrientation->ItemIndex(), 0);
        EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::AxialGroup));
        EXPECT_TRUE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::AxialGroup)));
        EXPECT_TRUE(w.PageControl3->isTabVisible(PileSubPageIndex(PileSubPage::LateralGroup)));
        EXPECT_EQ(w.SGRDPileAxialGroupBC->Cells(3, 2), allowed);
        EXPECT_EQ(w.SGRDSelectPileGroup->Cells(1, 2), deflection);
        EXPECT_EQ(w.TCAxialBearingCapacity->Title(), QStringLiteral("PILE GROUP ALLOWED LOAD"));
        // Both saves write their files; none asks for a run.
        for (QAction* a : {w.SaveAxialBearingCapacityofPileGroup1, w.SaveCurrentTranvsersePileGroup1}) {
            const std::string copy = Folder->File("saved" + std::to_string(++saved) + ".csv");
            script->Then(platform::AnswerFile(QString::fromStdString(copy)));
            a->trigger();
            EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
            EXPECT_FALSE(FileLines(copy).empty()) << a->text().toStdString();
        }
        // The window opens again on what was in force.
        WithDialog(w, [](TFRMPileGroup& g) {
            EXPECT_EQ(g.EDTPileRows->text(), QStringLiteral("3"));
            EXPECT_EQ(g.EDTPileColumns->text(), QStringLiteral("3"));
            EXPECT_EQ(g.EDTWidth->text(), QStringLiteral("20.00"));
            EXPECT_EQ(g.EDTTransitionCoefficient->text().trimmed(), QStringLiteral("2.000"));
            EXPECT_EQ(g.EDTGroupVerticalLoad->text().trimmed(), QStringLiteral("200.00"));
            EXPECT_FALSE(g.CBPileTopFixed->isChecked());
            EXPECT_EQ(g.RGHorizontalLoadOrientation->ItemIndex(), 0);
            EXPECT_EQ(g.RGTypeOfMoment->ItemIndex(), 0);
        });
        EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        EXPECT_TRUE(GroupAxialDone);
    }
}
