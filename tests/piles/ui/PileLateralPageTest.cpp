// The "Laterally Loaded Piles" sub-page of the Pile Bearing Capacity page,
// driven in the real main window: the lateral design of a pile picked from
// the axial list under the typed top loads, its diagrams, table and result
// file, refused inputs and the pile that fails.
#include "tests/app/MainWindowFixture.h"

#include "app/ResultFileCommands.h"
#include "piles/TransversePileDesignRun.h"
#include "platform/LineChart.h"
#include "platform/RadioGroup.h"

#include <QRadioButton>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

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
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

class PileLateralPageTest : public MainWindowTest {
protected:
    TStringGrid& Table() { return *Window->SGRDTransversePile; }

    // One sand layer from the ground down to 60 ft (or m), 20 blows.
    void SandProfile() {
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "60");
        Enter(layer_grid::SPTBlows, 2, "20");
    }
    // The profile, the page, then its lateral sub-page (which runs the design).
    TFRMMain& OpenLateral(int units = 0) {
        TFRMMain& w = Open(units);
        SandProfile();
        user_driver::ClickTab(*w.PageControl1->tabBar(), pgPileBearingCapacity);
        user_driver::ClickTab(*w.PageControl3->tabBar(), PileSubPageIndex(PileSubPage::Lateral));
        return w;
    }
    void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
    }
    void TypeAndRun(QLineEdit* e, const QString& text) {
        Type(e, text);
        user_driver::SendKey(e, Qt::Key_Return);
        QApplication::processEvents();
    }
};

}  // namespace

// The default pile (a driven concrete round pile of 1.5 ft, the longest of
// the axial list) under H = 20 kips at the free top.
TEST_F(PileLateralPageTest, TheSubPageRunsTheDefaultPile) {
    TFRMMain& w = OpenLateral();
    ASSERT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Lateral));
    EXPECT_EQ(PileResultsPage, 1);
    EXPECT_TRUE(w.PNLShearAndBending->isVisible());
    EXPECT_FALSE(w.PNLAxialCharts->isVisible());
    EXPECT_TRUE(w.PNLTransversePileInfo->isVisible());
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
    EXPECT_DOUBLE_EQ(SelectedPileLength, 30.0);
    EXPECT_FALSE(PileDepthsChanged);
    EXPECT_TRUE(LateralTraceReady);
    EXPECT_TRUE(w.BBTNTransversePileDesign->isHidden());

    // The table: 600 / 20 + 3 rows, nodes 1, 21, .., 601 at 0, 1, .., 30 ft.
    ASSERT_EQ(Table().RowCount(), 33);
    EXPECT_EQ(Table().FixedRows(), 2);
    EXPECT_EQ(Table().RowTexts(0), (QStringList{"DEPTH", "WIDTH", "I", "K", "DEFL.", "SHEAR", "MOMENT"}));
    EXPECT_EQ(Table().RowTexts(1), (QStringList{"ft.", "ft.", "ft^4", "k/ft^2", "in.", "kips", "k-ft"}));
    for (int r = 2; r < 33; ++r) {
        EXPECT_EQ(Table().Cells(0, r), QString::number(r - 2) + QStringLiteral(".00")) << r;
        EXPECT_EQ(Table().Cells(1, r), QStringLiteral("1.50")) << r;
        // I of a round section: pi 1.5^4 / 64 = 0.248505 ft^4.
        EXPECT_EQ(Table().Cells(2, r), QStringLiteral("0.248505")) << r;
    }
    // Statics of the free head: the shear at the top is the load, the moment
    // there is nil; a long pile carries neither at its tip.
    EXPECT_NEAR(std::fabs(Num(Table().Cells(5, 2))), 20.0, 0.051);
    EXPECT_NEAR(Num(Table().Cells(6, 2)), 0.0, 0.051);
    EXPECT_NEAR(Num(Table().Cells(5, 32)), 0.0, 0.051);
    EXPECT_NEAR(Num(Table().Cells(6, 32)), 0.0, 0.051);
    EXPECT_GT(std::fabs(Num(Table().Cells(4, 2))), 10 * std::fabs(Num(Table().Cells(4, 32))));

    // The deflection diagram over the depth, the depth growing downward.
    TLineChart& chart = *w.TCShearAndBending;
    EXPECT_EQ(chart.Title(), QStringLiteral("PILE DEFLECTION  -  PILE LENGTH = 30.00 ft."));
    EXPECT_EQ(chart.BottomAxis().Title(), QStringLiteral("PILE DEFLECTION (IN)"));
    EXPECT_EQ(chart.LeftAxis().Title(), QStringLiteral("PILE POINT DEPTH (FT)"));
    EXPECT_TRUE(chart.LeftAxis().Inverted());
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Minimum(), 0.0);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), 30.0);
    ASSERT_NE(w.TransversePileOutPut, nullptr);
    ASSERT_EQ(w.TransversePileOutPut->Count(), 601);
    EXPECT_DOUBLE_EQ(w.TransversePileOutPut->YValue(0), 0.0);
    EXPECT_DOUBLE_EQ(w.TransversePileOutPut->YValue(600), 30.0);
    EXPECT_NEAR(w.TransversePileOutPut->XValue(0), Num(Table().Cells(4, 2)), 5e-7);
    EXPECT_EQ(PlottedQuantityCaption, "PILE DEFLECTION ");

    // "temppile3": the inputs, the table heading and one line per node.
    ASSERT_EQ(TempPile3Path, ProgramFolder + "temppile3");
    const std::vector<std::string> lines = FileLines(TempPile3Path);
    ASSERT_EQ(lines.size(), 15u + 601u);
    // E of concrete: 57000 sqrt(3000 psi) = 3122018.6 psi = 3122.019 ksi.
    const std::vector<std::string> head = {"sep=;",
                                           "TRANSVERSELY LOADED PILE",
                                           "",
                                           "PILE LENGTH;30.00;ft.",
                                           "PILE MATERIAL;CONCRETE",
                                           "PILE TYPE;DRIVEN",
                                           "PILE SHAPE;CYLINDRICAL",
                                           "PILE WIDTH (OR OUTER DIAMETER);1.500;ft.",
                                           "MATERIAL STRENGTH;3000.0000;PSI",
                                           "MODULUS OF ELASTICITY;3122.019;KSI",
                                           "TOP LOAD;20.000;kips",
                                           "TOP MOMENT;0.000;k-ft",
                                           "",
                                           "DEPTH;PILE WIDTH; PILE MOMENT OF INERTIA; SECANT STIFFNESS; DEFLECTION; "
                                           "SHEAR FORCE; BENDING MOMENT; SOIL REACTION",
                                           "ft.;ft.;ft^4;k/ft^2;in.;kips;k-ft;LBS/FT"};
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
    EXPECT_EQ(lines[15].substr(0, 24), "0.0000;1.500000;0.248505");
    EXPECT_EQ(lines.back().substr(0, 8), "30.0000;");

    // Saving copies it.
    const std::string copy = Folder->File("lateral.csv");
    script->Then(platform::AnswerFile(QString::fromStdString(copy), QString::fromLatin1(result_files::TransversePileTitle)));
    w.SaveCurrentTransversePile1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(FileLines(copy), lines);
}

// Each diagram plots its quantity, in the units of the table.
struct DiagramCase {
    const char* Button;
    const char* Title;
    const char* BottomTitle;
    int Column;  // the table column of the same quantity; -1 for the pressure
    const char* Caption;
};

class PileLateralDiagramTest : public PileLateralPageTest, public ::testing::WithParamInterface<DiagramCase> {};

TEST_P(PileLateralDiagramTest, ThePlottedQuantityFollowsTheChoice) {
    const DiagramCase& k = GetParam();
    TFRMMain& w = OpenLateral();
    auto* button = w.findChild<QRadioButton*>(QString::fromLatin1(k.Button));
    ASSERT_NE(button, nullptr);
    button->click();
    QApplication::processEvents();
    TLineChart& chart = *w.TCShearAndBending;
    EXPECT_EQ(chart.Title(), QString::fromLatin1(k.Title) + QStringLiteral("30.00 ft."));
    EXPECT_EQ(chart.BottomAxis().Title(), QString::fromLatin1(k.BottomTitle));
    EXPECT_EQ(PlottedQuantityCaption, k.Caption);
    ASSERT_EQ(w.TransversePileOutPut->Count(), 601);
    if (k.Column >= 0) {
        // Nodes 1, 21, .. are the table's rows 2, 3, ..; the table rounds to 0.1.
        for (int r = 2; r < 33; r += 5)
            EXPECT_NEAR(w.TransversePileOutPut->XValue(20 * (r - 2)), Num(Table().Cells(k.Column, r)), 0.051) << r;
    }
    EXPECT_EQ(LateralTraceValues[1], w.TransversePileOutPut->XValue(0));
}

INSTANTIATE_TEST_SUITE_P(
    EachDiagram, PileLateralDiagramTest,
    ::testing::Values(DiagramCase{"RGShowShearForce", "PILE SHEAR FORCE DIAGRAM  -  PILE LENGTH = ",
                                  "SHEAR FORCE (KIPS)", 5, "SHEAR FORCE "},
                      DiagramCase{"RGShowBendingMoment", "PILE BENDING MOMENT DIAGRAM  -  PILE LENGTH = ",
                                  "BENDING MOMENT (K-FT)", 6, "BENDING MOMENT "},
                      DiagramCase{"RGShowPressure", "PILE LATERAL PRESSURES  -  PILE LENGTH = ",
                                  "LATERAL PRESSURE (LBS/FT)", -1, "LATERAL PRESURE "}),
    [](const ::testing::TestParamInfo<DiagramCase>& p) { return std::string(p.param.Button); });

// No load and nothing prescribed: every deflection, shear and moment is nil.
TEST_F(PileLateralPageTest, NoLoadGivesZeroDiagrams) {
    TFRMMain& w = OpenLateral();
    TypeAndRun(w.EDTTopHLoad, "0");
    ASSERT_EQ(Table().RowCount(), 33);
    for (int r = 2; r < 33; ++r) {
        EXPECT_EQ(Num(Table().Cells(4, r)), 0.0) << r;
        EXPECT_EQ(Num(Table().Cells(5, r)), 0.0) << r;
        EXPECT_EQ(Num(Table().Cells(6, r)), 0.0) << r;
    }
    const std::vector<std::string> lines = FileLines(TempPile3Path);
    ASSERT_EQ(lines.size(), 616u);
    EXPECT_EQ(lines[10], "TOP LOAD;0.000;kips");
}

// A fixed head holds the top's rotation: it deflects less than a free head
// under the same load and takes a moment at the top.
TEST_F(PileLateralPageTest, AFixedHeadDeflectsLessAndTakesAMoment) {
    TFRMMain& w = OpenLateral();
    const double freeTop = std::fabs(Num(Table().Cells(4, 2)));
    w.CBPileTopRotationFixed->click();
    QApplication::processEvents();
    EXPECT_TRUE(PileTopRotationFixed);
    EXPECT_FALSE(w.EDTTopMLoad->isEnabled());
    const double fixedTop = std::fabs(Num(Table().Cells(4, 2)));
    EXPECT_LT(fixedTop, 0.8 * freeTop);
    EXPECT_GT(std::fabs(Num(Table().Cells(6, 2))), 1.0);
    w.CBPileTopRotationFixed->click();
    EXPECT_TRUE(w.EDTTopMLoad->isEnabled());
    // A prescribed top deflection takes the load out of use until the run.
    w.CBPileTopDisplacementFixed->click();
    EXPECT_FALSE(w.EDTTopHLoad->isEnabled());
    EXPECT_FALSE(w.BBTNTransversePileDesign->isHidden());
    TypeAndRun(w.EDTPileFixedTopDisplacement, "0.25");
    EXPECT_DOUBLE_EQ(PileTopFixedDisplacement, 0.25 / 12);
    EXPECT_NEAR(Num(Table().Cells(4, 2)), 0.25, 1e-6);
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// An axial load typed on the sub-page softens the default pile: the top
// moves further under N = 200 kips than under none, and further again under
// 1000 kips, though by less than half, since the sand around its 30 ft holds
// it far from buckling. Reversed, H moves the top the other way by as much.
TEST_F(PileLateralPageTest, AnAxialLoadSoftensTheDefaultPile) {
    TFRMMain& w = OpenLateral();
    struct TCase {
        const char* N;
        const char* H;
    };
    std::vector<double> tops;
    for (const TCase c : {TCase{"0", "20"}, TCase{"200", "20"}, TCase{"1000", "20"}, TCase{"1000", "-20"}}) {
        TypeAndRun(w.EDTTopNLoad, QString::fromLatin1(c.N));
        TypeAndRun(w.EDTTopHLoad, QString::fromLatin1(c.H));
        EXPECT_TRUE(LateralTraceReady) << c.N << " " << c.H;
        tops.push_back(Num(Table().Cells(4, 2)));
    }
    ASSERT_EQ(tops.size(), 4u);
    EXPECT_GT(tops[0], 0.0);
    EXPECT_GT(tops[1], tops[0]);
    EXPECT_GT(tops[2], tops[1]);
    EXPECT_LT(tops[2], 1.5 * tops[0]);
    EXPECT_EQ(tops[3], -tops[2]);
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// Picking a length of the list analyses that pile.
TEST_F(PileLateralPageTest, PickingALengthAnalysesThatPile) {
    TFRMMain& w = OpenLateral();
    user_driver::ClickCell(*w.SGRDSelectPile, 0, 4);
    EXPECT_EQ(w.SGRDSelectPile->Row(), 4);
    EXPECT_DOUBLE_EQ(SelectedPileLength, 28.0);
    EXPECT_EQ(w.TCShearAndBending->Title(), QStringLiteral("PILE DEFLECTION  -  PILE LENGTH = 28.00 ft."));
    EXPECT_EQ(Table().Cells(0, 32), QStringLiteral("28.00"));
    // A change of the range of lengths: the next run lists them again and
    // takes the first.
    Type(w.EDTMaxPileDepth, "26");
    EXPECT_TRUE(PileDepthsChanged);
    w.BBTNTransversePileDesign->click();
    EXPECT_DOUBLE_EQ(SelectedPileLength, 26.0);
    EXPECT_EQ(w.SGRDSelectPile->RowCount(), 4);
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Lateral));
    EXPECT_TRUE(w.PNLShearAndBending->isVisible());
    // Enter in a factor of safety runs the axial design, shown with its charts.
    Type(w.EDTFSPileTip, "2.5");
    user_driver::SendKey(w.EDTFSPileTip, Qt::Key_Return);
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Axial));
    EXPECT_TRUE(w.PNLAxialCharts->isVisible());
    EXPECT_FALSE(w.PNLShearAndBending->isVisible());
}

struct LateralInputCase {
    const char* Edit;
    const char* Text;
    const char* Message;
    const char* After;  // the edit's text after the run
};

class PileLateralInputTest : public PileLateralPageTest, public ::testing::WithParamInterface<LateralInputCase> {};

// An unreadable input shows its message; the run goes on with the value held.
TEST_P(PileLateralInputTest, ShowsItsMessageAndTheRunGoesOn) {
    const LateralInputCase& k = GetParam();
    TFRMMain& w = OpenLateral();
    const QStringList before = Table().RowTexts(2);
    auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(k.Edit));
    ASSERT_NE(edit, nullptr);
    if (edit == w.EDTFY) w.RGPileMaterial->Button(0)->click();  // a steel pile reads the steel strength
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(k.Message)));
    TypeAndRun(edit, QString::fromLatin1(k.Text));
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_EQ(edit->text(), QString::fromLatin1(k.After));
    ASSERT_EQ(Table().RowCount(), 33);
    if (edit != w.EDTFY) {
        EXPECT_EQ(Table().RowTexts(2), before);
    }
    EXPECT_TRUE(std::filesystem::exists(TempPile3Path));
}

INSTANTIATE_TEST_SUITE_P(
    EachEdit, PileLateralInputTest,
    ::testing::Values(LateralInputCase{"EDTTopHLoad", "x", kTopLateralLoadMessage, "x"},
                      LateralInputCase{"EDTTopMLoad", "x", kTopMomentMessage, "x"},
                      LateralInputCase{"EDTTopNLoad", "x", kTopAxialLoadMessage, "x"},
                      LateralInputCase{"EdtDepthOfPileTop", "x", kPileTopDepthMessage, "0"},
                      LateralInputCase{"EDTFcp", "-3000", kConcreteStrengthMessage, "-3000"},
                      LateralInputCase{"EDTFY", "-5", kSteelStrengthMessage, "-5"}),
    [](const ::testing::TestParamInfo<LateralInputCase>& p) { return std::string(p.param.Edit); });

// A load the pile cannot carry: the question, then the search for the
// largest proportional loads; nothing is left to save, and the typed load
// stays the one held.
TEST_F(PileLateralPageTest, APileThatFailsOffersTheLargestProportionalLoads) {
    TFRMMain& w = OpenLateral();
    ASSERT_TRUE(std::filesystem::exists(TempPile3Path));
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kNotConvergedQuestion)));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = ")));
    TypeAndRun(w.EDTTopHLoad, "100000");
    ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    const QString report = script->Shown().back().Text;
    // The reported load lies below the one typed, in whole kips, with M = 0.
    const double h = Num(report.section(' ', 10, 10));
    EXPECT_GT(h, 0.0);
    EXPECT_LT(h, 100000.0);
    EXPECT_TRUE(report.endsWith(QStringLiteral("AND  M = 0"))) << report.toStdString();
    EXPECT_DOUBLE_EQ(PileTopHLoad, 100000.0 * 1000);
    EXPECT_FALSE(LateralTraceReady);
    EXPECT_FALSE(std::filesystem::exists(TempPile3Path));
    EXPECT_TRUE(Table().Cells(0, 2).isEmpty());
    EXPECT_EQ(w.TCShearAndBending->SeriesCount(), 0);
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(result_files::NothingToSaveMessage)));
    w.SaveCurrentTransversePile1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    // Cancel ends the run at the question.
    script->Then(platform::AnswerMessage(TModalResult::Cancel, QString::fromLatin1(kNotConvergedQuestion)));
    w.BBTNTransversePileDesign->click();
    EXPECT_EQ(script->Pending(), 0);
}

// The trace read-out follows the diagram.
TEST_F(PileLateralPageTest, TheReadoutFollowsTheDiagram) {
    TFRMMain& w = OpenLateral();
    TLineChart& chart = *w.TCShearAndBending;
    // Node 101 at 5 ft.
    const double v = w.TransversePileOutPut->XValue(100);
    const int x = chart.BottomAxisPixel(v);
    TraceLastY = 0;
    MoveMouse(chart.viewport(), QPoint(x, chart.LeftAxisPixel(5.0) + 10));
    MoveMouse(chart.viewport(), QPoint(x, chart.LeftAxisPixel(5.0)));
    ASSERT_TRUE(w.Panel26->isVisible());
    EXPECT_TRUE(w.Label44->text().startsWith(QStringLiteral("PILE DEFLECTION ")));
    EXPECT_TRUE(w.Label44->text().endsWith(QStringLiteral(" in.")));
    EXPECT_TRUE(w.Label45->text().startsWith(QStringLiteral("Depth = ")));
    EXPECT_NEAR(Num(w.Label45->text().section(' ', 2, 2)), 5.0, 0.15);
    ASSERT_EQ(w.CrossPileTransverseLinesArrayX->Count(), 2);
    // Far from the curve the panel hides.
    MoveMouse(chart.viewport(), QPoint(chart.BottomAxisPixel(chart.BottomAxis().Maximum()) - 2, chart.LeftAxisPixel(25.0)));
    EXPECT_FALSE(w.Panel26->isVisible());
    EXPECT_EQ(w.CrossPileTransverseLinesArrayX->Count(), 0);
}

// A picture of the sub-page (see the axial page's picture for the sizes).
TEST_F(PileLateralPageTest, Screenshot) {
    TFRMMain& w = OpenLateral();
    w.RGShowBendingMoment->click();
    QApplication::processEvents();
    const std::string name = "pile-lateral-" + std::to_string(w.width()) + "x" + std::to_string(w.height()) + ".png";
    SaveScreenshot(w, name.c_str());
}

// Results beside inputs they no longer belong to: the 30 ft pile's diagram,
// table and file go when the embedment range is typed as 20 to 20 ft, and
// when a top load is typed; BENDING DESIGN then analyses the 20 ft pile (its
// table reaches 20 ft), and a load typed after that takes its results off
// again.
TEST_F(PileLateralPageTest, AnInputChangeTakesTheResultsOffTheSubPage) {
    TFRMMain& w = OpenLateral();
    ASSERT_EQ(Table().Cells(0, 32), QStringLiteral("30.00"));
    ASSERT_TRUE(std::filesystem::exists(TempPile3Path));
    auto expectCleared = [&](const char* after) {
        for (int r = 2; r < Table().RowCount(); ++r) EXPECT_TRUE(Table().Cells(4, r).isEmpty()) << after << " " << r;
        EXPECT_EQ(w.TransversePileOutPut, nullptr) << after;
        EXPECT_EQ(w.TCShearAndBending->SeriesCount(), 0) << after;
        EXPECT_FALSE(w.TCShearAndBending->Title().contains(QStringLiteral("30.00"))) << after;
        EXPECT_FALSE(LateralTraceReady) << after;
        EXPECT_FALSE(std::filesystem::exists(TempPile3Path)) << after;
        EXPECT_TRUE(w.BBTNTransversePileDesign->isVisible()) << after;
    };
    Type(w.EDTMinPileDepth, "20");
    user_driver::SendKey(w.EDTMinPileDepth, Qt::Key_Tab);  // left: judged
    QApplication::processEvents();
    expectCleared("minimum typed");
    Type(w.EDTMaxPileDepth, "20");
    user_driver::SendKey(w.EDTMaxPileDepth, Qt::Key_Tab);  // left: judged
    QApplication::processEvents();
    expectCleared("maximum typed");
    user_driver::ClickOn(*w.BBTNTransversePileDesign);
    QApplication::processEvents();
    ASSERT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Lateral));
    EXPECT_DOUBLE_EQ(SelectedPileLength, 20.0);
    EXPECT_EQ(w.TCShearAndBending->Title(), QStringLiteral("PILE DEFLECTION  -  PILE LENGTH = 20.00 ft."));
    EXPECT_EQ(Table().Cells(0, 32), QStringLiteral("20.00"));
    EXPECT_TRUE(std::filesystem::exists(TempPile3Path));
    Type(w.EDTTopHLoad, "25");
    user_driver::SendKey(w.EDTTopHLoad, Qt::Key_Tab);  // left: judged
    QApplication::processEvents();
    expectCleared("load typed");
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}
// The search reaches down to a millionth of the typed loads, that share
// included. The default pile made 0.2 ft wide carries 10 kips; asked from
// 100,000 kips the search reports its largest load, about 11.5 kips. Typed
// 9,000,000 kips (a share of about 1.3e-6, between the floor of 1e-6 and the
// last halving 2^-19 = 1.9e-6) and 10,000,000 kips, the largest the page
// takes, the search finds the same load within its 1 %, where it once said
// "NO PROPORTIONAL TRANSVERSE LOADS DOWN TO ONE MILLIONTH OF THE TYPED ONES
// GIVE A SOLUTION".
TEST_F(PileLateralPageTest, TheSearchTriesAMillionthOfTheTypedLoads) {
    TFRMMain& w = OpenLateral();
    TypeAndRun(w.EDTTopHLoad, "1");
    TypeAndRun(w.EdtPileWidth, "0.2");
    TypeAndRun(w.EDTTopHLoad, "10");
    ASSERT_TRUE(LateralTraceReady);
    ASSERT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
    const QString head = QStringLiteral("MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = ");
    auto searched = [&](const char* typed) {
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kNotConvergedQuestion)));
        script->Then(platform::AnswerMessage(TModalResult::OK, head));
        TypeAndRun(w.EDTTopHLoad, QString::fromLatin1(typed));
        EXPECT_EQ(script->Pending(), 0) << typed << script->Transcript().toStdString();
        const QString report = script->Shown().back().Text;
        EXPECT_TRUE(report.endsWith(QStringLiteral("  AND  M = 0"))) << report.toStdString();
        return Num(report.mid(head.size()).section(' ', 0, 0));
    };
    const double largest = searched("100000");
    EXPECT_GT(largest, 10.0);
    EXPECT_LT(largest, 19.0);  // so that 10,000,000 kips puts it below the last halving
    for (const char* typed : {"9000000", "10000000"}) {
        const double h = searched(typed);
        RecordProperty(std::string("ReportedFrom") + typed, std::to_string(h));
        EXPECT_NEAR(h, largest, 0.015 * largest) << typed;
    }
}
