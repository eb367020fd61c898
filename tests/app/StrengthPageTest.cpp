// The Strength Parameters page driven through the real windows: a US sand over
// clay profile computed by hand, the conservatism levels, the sources, the
// drainage toggles, the strengths typed by hand and their refusals, hints, the
// SPT factors reaching N60 and the total unit weight across the water table.
#include "tests/app/SiteDataPageFixture.h"
#include "tests/app/PdfText.h"

#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "model/SoilProfileRules.h"
#include "platform/PrintSetup.h"

#include <QAction>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

using namespace sitedata_test;
using platform::AnswerMessage;
using platform::TModalResult;

namespace {

const char* const kManualWarning = "YOU HAVE SELECTED TO INPUT MATERIAL PARAMETERS MANUALLY";

class StrengthPageTest : public SiteDataPageTest {
protected:
    TStringGrid& SG() { return *Window->SGrdStrength; }
    QString Cell(int c, int r) { return SG().Cells(c, r); }

    void ShowStrengthPage() { ClickPage(pgStrengthParameters); }

    void ClickStrength(int c, int r) { ClickGridCell(SG(), c, r); }

    // Selects a strength cell and types the text key by key.
    void TypeStrength(int c, int r, const QString& text) {
        ClickStrength(c, r);
        if (SG().EditorMode() && SG().InplaceEditor()) SG().InplaceEditor()->selectAll();
        for (QChar ch : text) TypeChar(&SG(), ch);
    }
    void LeaveStrength() { TypeKey(&SG(), Qt::Key_Return); }
};

// Hand working (US units, no water table, SPT factors 1, uncorrected N):
// Sand 0-10 ft, entry 4 of the materials file (unit weight by the first row of
// the blow-count table): N60 = 20. With N1,60 = 32 the unit weight is
// min(0.5 x 32 + 116, 141) = 132 pcf, sigma'v at 5 ft = 660 psf, L = log10 660
// = 2.81954, CN = 0.304733 L^2 - 3.130255 L + 8.012751 = 1.60943 and N1,60 =
// round(20 x 1.60943) = 32: the passes settle there (from N1,60 = 71, the value
// at the 50 psf floor, one pass gives 31 and the next 32).
// Friction angle (average) 24.187 x 32^0.1299 = 37.94; dilatancy 7.94.
// e0 = 62.4 x 2.65 / 101.856 - 1 = 0.6235 (default dry unit weight 16 x 6.366).
// Clay 10-20 ft, entry 11 (second row): N1,60 = 8 gives 0.0133 x 512 - 0.3827 x
// 64 + 4.7275 x 8 + 100.87 = 121.0068 pcf; sigma'v at 15 ft = 1320 + 605.034 =
// 1925.034 psf, CN = 1.01894, N1,60 = round(8.1515) = 8 (settled).
// Cohesion (average) 0.8783 sqrt 8 + 79.663 x 8 + 59.228 = 699.016 psf.
// OCR = 0.94309905 (8 / (1925.034 / 2088.54563))^0.689 = 4.1800 (one fine layer:
// no fit). Cc = mean(0.009 (50 - 10), 0.046 + 0.0104 x 25) = mean(0.36, 0.306)
// = 0.333. Cr = (0.000463 x 50 x 2.7 + 0.00194 (25 - 4.6) + 0.05 x 0.333) / 3 =
// 0.039577. e0 = 62.4 x 2.7 / 95.49 - 1 = 0.76437.
TEST_F(StrengthPageTest, SandOverClayComputedThroughThePage) {
    SandOverClay();
    EXPECT_EQ(Grid().Cells(4, 2), QStringLiteral("SAND"));
    EXPECT_EQ(Grid().Cells(4, 3), QStringLiteral("CLAY"));
    EXPECT_EQ(Grid().Cells(8, 2), QStringLiteral("MEDIUM DENSE"));
    EXPECT_EQ(Grid().Cells(8, 3), QStringLiteral("FIRM"));
    ShowStrengthPage();
    ASSERT_EQ(Window->PageControl1->currentIndex(), int(pgStrengthParameters));

    const QStringList sand{"DRAINED", "20", "132.0", "660.00", "32", "0.0", "37.9", " ", " ", " "};
    const QStringList clay{"UNDRAINED", "8", "121.0", "1925.03", "8", "699.0", "0.0", "4.2", "0.33", "0.04"};
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(Cell(c, 2), sand[c - 1]) << "sand, column " << c;
        EXPECT_EQ(Cell(c, 3), clay[c - 1]) << "clay, column " << c;
    }
    const TLayer& s = Layers[1];
    const TLayer& k = Layers[2];
    EXPECT_EQ(s.SPTN_60, 20);
    EXPECT_EQ(s.SPTN1_60, 32);
    EXPECT_DOUBLE_EQ(s.UnitWeight, 132);
    EXPECT_DOUBLE_EQ(s.AverageOverburden, 660);
    EXPECT_NEAR(s.FrictionAngle, 37.9403, 1e-4);
    EXPECT_NEAR(s.DilatationAngle, 7.9403, 1e-4);
    EXPECT_EQ(s.cohesion, 0);
    EXPECT_NEAR(s.eo, 0.62347, 1e-5);
    EXPECT_EQ(k.SPTN1_60, 8);
    EXPECT_NEAR(k.UnitWeight, 121.0068, 1e-9);
    EXPECT_NEAR(k.AverageOverburden, 1925.034, 1e-9);
    EXPECT_NEAR(k.cohesion, 699.0162, 1e-4);
    EXPECT_EQ(k.FrictionAngle, 0);
    EXPECT_NEAR(k.OCR, 4.18004, 1e-5);
    EXPECT_NEAR(k.Cc, 0.333, 1e-12);
    EXPECT_NEAR(k.Cr, 0.039577, 1e-9);
    EXPECT_NEAR(k.eo, 0.76437, 1e-5);
    EXPECT_FALSE(ManualStrengthInput);
}

// Sand: 21.796 x 32^0.1408 = 35.51, 24.187 x 32^0.1299 = 37.94, 26.531 x 32^0.1228
// = 40.61. Clay: 0.5462 sqrt 8 + 55.616 x 8 + 9.5941 = 456.07, 699.02 (above),
// 1.2105 sqrt 8 + 103.71 x 8 + 108.86 = 941.96 psf.
TEST_F(StrengthPageTest, EachConservatismLevel) {
    SandOverClay();
    ShowStrengthPage();
    const char* friction[3] = {"35.5", "37.9", "40.6"};
    const double dilatancy[3] = {5.5060, 7.9403, 10.6056};
    const char* cohesion[3] = {"456.1", "699.0", "942.0"};
    for (int level : {0, 2, 1}) {
        Choose(*Window->RGGranularAggressiveness, level);
        EXPECT_EQ(GranularConservatism, level);
        EXPECT_EQ(Cell(7, 2), friction[level]) << level;
        EXPECT_NEAR(Layers[1].DilatationAngle, dilatancy[level], 1e-4) << level;
        EXPECT_EQ(Cell(6, 3), QStringLiteral("699.0")) << "the fines keep their own level";
    }
    for (int level : {0, 2, 1}) {
        Choose(*Window->RGFinesAggressiveness, level);
        EXPECT_EQ(FinesConservatism, level);
        EXPECT_EQ(Cell(6, 3), cohesion[level]) << level;
        EXPECT_EQ(Cell(7, 2), QStringLiteral("37.9"));
    }
}

// Dilatancy bounds, with N1,60 typed (SPT data type 2): conservative with
// N1,60 = 1 gives 21.796 -> the lower limit 25 and a dilatancy of 0; aggressive
// with N1,60 = 150 gives 26.531 x 150^0.1228 = 49.1 -> the upper limit 47 and
// 17 lowered to 15.
TEST_F(StrengthPageTest, DilatancyStaysBetweenZeroAndFifteen) {
    SandOverClay();
    SPTForm->show();
    Choose(*SPTForm->RGSPTType, 2);
    SPTForm->BBTNSPTClose->click();
    EXPECT_EQ(SPTDataType, 2);
    BackToMain();
    Enter(7, 2, "1");
    ShowStrengthPage();
    Choose(*Window->RGGranularAggressiveness, 0);
    EXPECT_EQ(Cell(7, 2), QStringLiteral("25.0"));
    EXPECT_EQ(Layers[1].DilatationAngle, 0);
    ClickPage(pgGeotechnicalData);
    Enter(7, 2, "150");
    ShowStrengthPage();
    Choose(*Window->RGGranularAggressiveness, 2);
    EXPECT_EQ(Cell(7, 2), QStringLiteral("47.0"));
    EXPECT_EQ(Layers[1].DilatationAngle, 15);
}

// Automatic hammer C_E = 1.25 and a non-standard sampler C_S = 1.2: N60 =
// round(20 x 1.5) = 30 for the sand and round(8 x 1.5) = 12 for the clay.
TEST_F(StrengthPageTest, SPTFactorsChangeN60) {
    SandOverClay();
    Window->ShowSPTWindow();
    ASSERT_TRUE(SPTForm->isVisible());
    Choose(*SPTForm->RGEquipmentForEnergy, 2);
    Choose(*SPTForm->RGSamplingMethod, 1);
    SPTForm->BBTNSPTClose->click();
    EXPECT_DOUBLE_EQ(SPTFactorCE, 1.25);
    EXPECT_DOUBLE_EQ(SPTFactorCS, 1.2);
    BackToMain();
    ShowStrengthPage();
    EXPECT_EQ(Cell(2, 2), QStringLiteral("30"));
    EXPECT_EQ(Cell(2, 3), QStringLiteral("12"));
    EXPECT_EQ(Layers[1].SPTN_60, 30);
    EXPECT_EQ(Layers[2].SPTN_60, 12);
    // Clay with N60 = 12: 0.8783 sqrt 12 + 79.663 x 12 + 59.228 = 1018.22 psf.
    EXPECT_EQ(Cell(6, 3), QStringLiteral("1018.2"));
}

// The page follows the SPT window while both are open: a rod length of 10 to
// 13 ft (CR 0.75) gives the sand N60 = 0.75 x 20 = 15 and the clay 0.75 x 8 =
// 6 at once, without leaving the page; closing the window keeps them.
TEST_F(StrengthPageTest, TheOpenPageFollowsTheSPTWindow) {
    SandOverClay();
    ShowStrengthPage();
    ASSERT_EQ(Cell(2, 2), QStringLiteral("20"));
    Window->ShowSPTWindow();
    ASSERT_TRUE(SPTForm->isVisible());
    Choose(*SPTForm->RGRodLength, 0);
    EXPECT_DOUBLE_EQ(SPTFactorCR, 0.75);
    EXPECT_EQ(Window->PageControl1->currentIndex(), pgStrengthParameters);
    EXPECT_EQ(Cell(2, 2), QStringLiteral("15"));
    EXPECT_EQ(Cell(2, 3), QStringLiteral("6"));
    EXPECT_EQ(Layers[1].SPTN_60, 15);
    user_driver::ClickOn(*SPTForm->BBTNSPTClose);
    BackToMain();
    EXPECT_FALSE(SPTForm->isVisible());
    EXPECT_EQ(Cell(2, 2), QStringLiteral("15"));
    EXPECT_EQ(Layers[2].SPTN_60, 6);
}

TEST_F(StrengthPageTest, TypedOCRStaysAsTypedThroughRecomputations) {
    SandOverClay();
    ShowStrengthPage();
    DataModified = false;
    script->Then(AnswerMessage(TModalResult::OK, kManualWarning));
    TypeStrength(8, 3, "15");
    EXPECT_EQ(Window->RGFinesStrength->ItemIndex(), 4);
    EXPECT_EQ(Window->RGGranularStrength->ItemIndex(), 2);
    EXPECT_TRUE(ManualStrengthInput);
    EXPECT_TRUE(DataModified);
    LeaveStrength();
    EXPECT_EQ(Layers[2].OCR, 15);
    EXPECT_EQ(Cell(8, 3), QStringLiteral("15"));
    // Recomputations leave the typed OCR alone (no fit, no limit of 12), and
    // the typed strengths too; the unit weights are still computed.
    Choose(*Window->RGGranularAggressiveness, 2);
    ClickPage(pgGeotechnicalData);
    ShowStrengthPage();
    EXPECT_EQ(Layers[2].OCR, 15);
    EXPECT_EQ(Cell(8, 3), QStringLiteral("15"));
    EXPECT_EQ(Cell(7, 2), QStringLiteral("37.9"));
    EXPECT_EQ(Cell(3, 2), QStringLiteral("132.0"));
    EXPECT_EQ(script->Pending(), 0);
}

// The strength table printed before the page was ever shown: each layer's
// row carries the drainage its strengths were computed for, the sand DRAINED
// beside 37.9 degrees and the clay UNDRAINED beside 699.0 psf and 0.0 degrees
// (the hand values of SandOverClayComputedThroughThePage).
TEST_F(StrengthPageTest, PrintedBeforeThePageIsShownEachRowShowsItsDrainage) {
    SandOverClay();
    ASSERT_NE(Window->PageControl1->currentIndex(), int(pgStrengthParameters));
    ASSERT_FALSE(Layers[2].Drained);
    const QString pdf = QString::fromStdString((Folder->Path() / "strength.pdf").string());
    pdf_text::PrintToPdf(pdf);
    script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName)));
    ASSERT_TRUE(Window->PrintStrengthParameters->isEnabled());
    Window->PrintStrengthParameters->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(pdf));
    // The grid itself, as printed.
    EXPECT_EQ(Cell(1, 2).toStdString(), "DRAINED");
    EXPECT_EQ(Cell(1, 3).toStdString(), "UNDRAINED");
    const QString text = pdf_text::PdfText(pdf);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the printed text is not read";
    if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR"))
        QFile::copy(pdf, QString::fromLocal8Bit(dir) + "/printed-strength-unvisited.pdf");
    QStringList row1, row2;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        if (words.size() > 2 && words[0] == QLatin1String("Layer") && words[1] == QLatin1String("1")) row1 = words;
        if (words.size() > 2 && words[0] == QLatin1String("Layer") && words[1] == QLatin1String("2")) row2 = words;
    }
    ASSERT_GE(row1.size(), 9) << text.toStdString();
    ASSERT_GE(row2.size(), 12) << text.toStdString();
    // Layer n, drainage, N60, unit weight, overburden, N1,60, cohesion, friction angle, ...
    EXPECT_EQ(row1.mid(2, 7).join(' ').toStdString(), "DRAINED 20 132.0 660.00 32 0.0 37.9");
    EXPECT_EQ(row2.mid(2, 10).join(' ').toStdString(), "UNDRAINED 8 121.0 1925.03 8 699.0 0.0 4.2 0.33 0.04");
}

TEST_F(StrengthPageTest, TheFileMenuSavesTheStrengthData) {
    SandOverClay();
    ShowStrengthPage();
    const std::filesystem::path target = Folder->Path() / "strength.csv";
    script->Then(platform::AnswerFile(QString::fromStdString(target.string()),
                                      "SAVE LAYER DATA AND STRENGTH PARAMETERS IN MS EXCEL FORMAT"));
    ASSERT_TRUE(Window->SaveStrengthDataandParameters1->isEnabled());
    Window->SaveStrengthDataandParameters1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0);
    std::ifstream in(target, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is the strength data file of the two layers just computed.
    EXPECT_EQ(written, StrengthDataFileText());
    EXPECT_NE(written.find(";SAND;"), std::string::npos);
    EXPECT_NE(written.find(";CLAY;"), std::string::npos);
    EXPECT_EQ(DataFolder, Folder->Folder());
}

TEST_F(StrengthPageTest, ArrowKeysOverTheValueColumnsTypeNothing) {
    SandOverClay();
    ShowStrengthPage();
    ClickStrength(6, 2);
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left,
                    Qt::Key_Left, Qt::Key_Up, Qt::Key_Left})
        TypeKey(&SG(), key);
    EXPECT_EQ(SG().Col(), 7);
    EXPECT_EQ(SG().Row(), 2);
    EXPECT_EQ(Window->RGFinesStrength->ItemIndex(), 0);
    EXPECT_EQ(Window->RGGranularStrength->ItemIndex(), 0);
    EXPECT_FALSE(ManualStrengthInput);
    EXPECT_EQ(Cell(8, 3), QStringLiteral("4.2"));
    // The mouse reads nothing either.
    for (int c : {6, 7, 8, 9, 10}) ClickStrength(c, 3);
    EXPECT_FALSE(ManualStrengthInput);
}

TEST_F(StrengthPageTest, PartialNumbersWaitUntilTheCellIsLeft) {
    SandOverClay();
    ShowStrengthPage();
    script->Then(AnswerMessage(TModalResult::OK, kManualWarning));
    // ".5" passes through "." without a message; a Cc of "0.25" through "0".
    TypeStrength(6, 3, ".5");
    EXPECT_EQ(Cell(6, 3), QStringLiteral(".5"));
    EXPECT_DOUBLE_EQ(Layers[2].cohesion, 0.5);
    LeaveStrength();
    TypeStrength(9, 3, "0.25");
    LeaveStrength();
    EXPECT_DOUBLE_EQ(Layers[2].Cc, 0.25);
    EXPECT_EQ(Cell(9, 3), QStringLiteral("0.25"));
}

// With the strengths from the SPT, the first key of a value typed into the
// grid switches both groups to "Input Data", which raises the manual-input
// warning. The warning shows beside the grid without the keyboard: every key
// typed after it reaches the cell, and the whole number is stored.
TEST_F(StrengthPageTest, EveryKeyOfAStrengthTypedUnderTheSPTSourcesReachesTheCell) {
    struct Typed {
        int col, row;
        const char* text;
        double TLayer::*field;
        double stored;
    };
    const Typed cases[] = {
        {6, 3, "1000", &TLayer::cohesion, 1000},
        {6, 3, "2500.5", &TLayer::cohesion, 2500.5},
        {7, 2, "35", &TLayer::FrictionAngle, 35},
        {8, 3, "2.75", &TLayer::OCR, 2.75},
        {9, 3, "0.45", &TLayer::Cc, 0.45},
    };
    for (const Typed& c : cases) {
        const std::string what = std::to_string(c.col) + " \"" + c.text + "\"";
        SiteWindows.clear();
        Window.reset();
        ResetState();
        SandOverClay();
        ShowStrengthPage();
        ASSERT_EQ(Window->RGFinesStrength->ItemIndex(), 0) << what;
        ASSERT_EQ(Window->RGGranularStrength->ItemIndex(), 0) << what;
        platform::TDialogScript local;
        local.Then(AnswerMessage(TModalResult::OK, kManualWarning));
        TypeStrength(c.col, c.row, QString::fromLatin1(c.text));
        EXPECT_EQ(local.Problems(), "") << what << local.Transcript().toStdString();
        ASSERT_EQ(local.Shown().size(), 1u) << what << local.Transcript().toStdString();
        EXPECT_FALSE(local.Shown().front().Modal) << what << ": the warning took the keyboard from the grid";
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == &SG() || SG().isAncestorOf(focus))) << what;
        EXPECT_EQ(Cell(c.col, c.row).toStdString(), c.text) << what;
        EXPECT_DOUBLE_EQ(Layers[std::size_t(c.row - 1)].*c.field, c.stored) << what << " while typed";
        LeaveStrength();
        EXPECT_DOUBLE_EQ(Layers[std::size_t(c.row - 1)].*c.field, c.stored) << what;
        EXPECT_EQ(Cell(c.col, c.row).toStdString(), c.text) << what;
        EXPECT_TRUE(ManualStrengthInput) << what;
        EXPECT_EQ(Window->RGFinesStrength->ItemIndex(), 4) << what;
        EXPECT_EQ(Window->RGGranularStrength->ItemIndex(), 2) << what;
    }
}

// Strengths typed by hand belong to the soil they were typed for. A layer
// whose new soil type moves it to the other family (clay to sand, sand to
// clay) takes the estimate of its own blow count, and the user is told; a
// new soil of the same family keeps what was typed.
// Sand at 10-20 ft with N = 8 (factors 1): gamma = 0.5 x 8 + 116 = 120 pcf,
// sigma'v = 1320 + 5 x 120 = 1920 psf, CN = 1.0202, N1,60 = 8 (settled), phi
// (average) = 24.187 x 8^0.1299 = 31.69 degrees, no cohesion.
// Clay at 0-10 ft with N60 = 20: c (average) = 0.8783 sqrt 20 + 79.663 x 20 +
// 59.228 = 1656.42 psf, no friction angle.
TEST_F(StrengthPageTest, AChangedSoilFamilyDropsTheStrengthsTypedForTheSoilBefore) {
    struct TCase {
        const char* Name;
        int Col, Row;         // the strength typed
        const char* Typed;
        int Material;         // row of the materials list chosen afterwards
        const char* Message;  // the start of the information, or none
        bool Drained;
        double Cohesion, FrictionAngle;
    };
    const TCase cases[] = {
        {"clay to sand", strength_grid::Cohesion, 3, "1000", 3, "LAYER 2 IS NOW DRAINED: THE STRENGTHS TYPED", true,
         0.0, 31.688},
        {"sand to clay", strength_grid::FrictionAngle, 2, "35", 10, "LAYER 1 IS NOW UNDRAINED: THE STRENGTHS TYPED",
         false, 1656.416, 0.0},
        {"clay to silty clay", strength_grid::Cohesion, 3, "1000", 11, nullptr, false, 1000.0, 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SiteWindows.clear();
        Window.reset();
        ResetState();
        SandOverClay();
        ShowStrengthPage();
        {
            platform::TDialogScript local;
            local.Then(AnswerMessage(TModalResult::OK, kManualWarning));
            TypeStrength(c.Col, c.Row, QString::fromLatin1(c.Typed));
            LeaveStrength();
            ASSERT_EQ(local.Pending(), 0) << local.Transcript().toStdString();
        }
        ASSERT_TRUE(ManualStrengthInput);
        const int layer = c.Row - 1;
        ClickPage(pgGeotechnicalData);
        platform::TDialogScript local;
        if (c.Message) local.Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
        PickMaterialByList(layer, c.Material);
        EXPECT_EQ(local.Pending(), 0) << local.Transcript().toStdString();
        EXPECT_TRUE(local.Problems().isEmpty()) << local.Transcript().toStdString();
        if (c.Message) {
            ASSERT_EQ(local.Shown().size(), 1u);
            EXPECT_EQ(local.Shown()[0].Type, platform::TMsgDlgType::Information);
            // Raised on the Geotechnical Data page: it names the page where strengths are typed.
            EXPECT_TRUE(local.Shown()[0].Text.endsWith(
                QStringLiteral("TYPE ITS OWN VALUES ON THE STRENGTH PARAMETERS PAGE IF YOU HAVE THEM.")))
                << local.Shown()[0].Text.toStdString();
        } else {
            EXPECT_TRUE(local.Shown().empty()) << local.Transcript().toStdString();
        }
        const TLayer& L = Layers[std::size_t(layer)];
        EXPECT_EQ(L.Drained, c.Drained);
        EXPECT_NEAR(L.cohesion, c.Cohesion, 0.01);
        EXPECT_NEAR(L.FrictionAngle, c.FrictionAngle, 0.01);
        // The page shows them, and a recomputation keeps them (the strengths
        // are still typed by hand).
        ShowStrengthPage();
        EXPECT_TRUE(ManualStrengthInput);
        EXPECT_NEAR(Layers[std::size_t(layer)].cohesion, c.Cohesion, 0.01);
        EXPECT_NEAR(Layers[std::size_t(layer)].FrictionAngle, c.FrictionAngle, 0.01);
        EXPECT_EQ(Cell(strength_grid::Drainage, c.Row), c.Drained ? QStringLiteral("DRAINED") : QStringLiteral("UNDRAINED"));
        if (c.Drained) {
            EXPECT_EQ(Cell(strength_grid::FrictionAngle, c.Row), QStringLiteral("31.7"));
            EXPECT_EQ(Cell(strength_grid::Cohesion, c.Row), QStringLiteral("0.0"));
        } else if (c.Message) {
            EXPECT_EQ(Cell(strength_grid::Cohesion, c.Row), QStringLiteral("1656.4"));
            EXPECT_EQ(Cell(strength_grid::FrictionAngle, c.Row), QStringLiteral("0.0"));
            EXPECT_GE(Layers[std::size_t(layer)].OCR, 1.0);
        }
    }
}

// The drainage toggled on this page follows the same rule as a soil type of
// the other family: with the strengths typed by hand, the layer takes the
// estimate of its own blow count for its new drainage, and the user is told.
// Clay (N60 = N1,60 = 8) made drained: 24.187 x 8^0.1299 = 31.69 degrees, no
// cohesion; made undrained again: 0.8783 sqrt 8 + 79.663 x 8 + 59.228 =
// 699.02 psf, no friction angle. Sand (N60 = 20) made undrained: 0.8783 sqrt
// 20 + 79.663 x 20 + 59.228 = 1656.42 psf, no friction angle.
TEST_F(StrengthPageTest, DrainageToggledWhileStrengthsAreTypedTakesTheEstimateOfTheLayer) {
    struct TStep {
        bool Drained;
        const char* Message;
        double Cohesion, FrictionAngle;
        const char* CohesionText;
        const char* FrictionText;
    };
    struct TCase {
        const char* Name;
        int Col, Row;  // the strength typed
        const char* Typed;
        std::vector<TStep> Toggles;
    };
    const TCase cases[] = {
        {"clay typed 1000 psf",
         strength_grid::Cohesion,
         3,
         "1000",
         {{true, "LAYER 2 IS NOW DRAINED: THE STRENGTHS TYPED FOR IT AS AN UNDRAINED SOIL", 0.0, 31.688, "0.0",
           "31.7"},
          {false, "LAYER 2 IS NOW UNDRAINED: THE STRENGTHS TYPED FOR IT AS A DRAINED SOIL", 699.016, 0.0, "699.0",
           "0.0"}}},
        {"sand typed 35 degrees",
         strength_grid::FrictionAngle,
         2,
         "35",
         {{false, "LAYER 1 IS NOW UNDRAINED: THE STRENGTHS TYPED FOR IT AS A DRAINED SOIL", 1656.416, 0.0, "1656.4",
           "0.0"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SiteWindows.clear();
        Window.reset();
        ResetState();
        SandOverClay();
        ShowStrengthPage();
        {
            platform::TDialogScript local;
            local.Then(AnswerMessage(TModalResult::OK, kManualWarning));
            TypeStrength(c.Col, c.Row, QString::fromLatin1(c.Typed));
            LeaveStrength();
            ASSERT_EQ(local.Pending(), 0) << local.Transcript().toStdString();
        }
        ASSERT_TRUE(ManualStrengthInput);
        const int layer = c.Row - 1;
        const int otherRow = c.Row == 2 ? 3 : 2;
        const QString otherCohesion = Cell(strength_grid::Cohesion, otherRow);
        const QString otherFriction = Cell(strength_grid::FrictionAngle, otherRow);
        for (const TStep& step : c.Toggles) {
            SCOPED_TRACE(step.Message);
            platform::TDialogScript local;
            local.Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(step.Message)));
            ClickStrength(strength_grid::Drainage, c.Row);
            EXPECT_EQ(local.Pending(), 0) << local.Transcript().toStdString();
            EXPECT_TRUE(local.Problems().isEmpty()) << local.Transcript().toStdString();
            ASSERT_EQ(local.Shown().size(), 1u) << local.Transcript().toStdString();
            EXPECT_EQ(local.Shown()[0].Type, platform::TMsgDlgType::Information);
            // Raised on the Strength Parameters page itself: the values go into the layer's row there.
            EXPECT_TRUE(
                local.Shown()[0].Text.endsWith(QStringLiteral("TYPE ITS OWN VALUES IN ITS ROW ON THIS PAGE IF YOU HAVE THEM.")))
                << local.Shown()[0].Text.toStdString();
            EXPECT_FALSE(local.Shown()[0].Text.contains(QStringLiteral("STRENGTH PARAMETERS PAGE")));
            const TLayer& L = Layers[std::size_t(layer)];
            EXPECT_EQ(L.Drained, step.Drained);
            EXPECT_NEAR(L.cohesion, step.Cohesion, 0.01);
            EXPECT_NEAR(L.FrictionAngle, step.FrictionAngle, 0.01);
            EXPECT_EQ(Cell(strength_grid::Drainage, c.Row),
                      step.Drained ? QStringLiteral("DRAINED") : QStringLiteral("UNDRAINED"));
            EXPECT_EQ(Cell(strength_grid::Cohesion, c.Row), QString::fromLatin1(step.CohesionText));
            EXPECT_EQ(Cell(strength_grid::FrictionAngle, c.Row), QString::fromLatin1(step.FrictionText));
            // The clay undrained again has the OCR of a fine layer.
            if (!step.Drained && c.Row == 3) {
                EXPECT_GE(L.OCR, 1.0);
            }
            // The strengths stay typed by hand, and the other layer keeps its own.
            EXPECT_TRUE(ManualStrengthInput);
            EXPECT_EQ(Cell(strength_grid::Cohesion, otherRow), otherCohesion);
            EXPECT_EQ(Cell(strength_grid::FrictionAngle, otherRow), otherFriction);
        }
        // Leaving and entering the page keeps what the toggle gave.
        ClickPage(pgGeotechnicalData);
        ShowStrengthPage();
        const TStep& last = c.Toggles.back();
        EXPECT_NEAR(Layers[std::size_t(layer)].cohesion, last.Cohesion, 0.01);
        EXPECT_NEAR(Layers[std::size_t(layer)].FrictionAngle, last.FrictionAngle, 0.01);
        EXPECT_EQ(Cell(strength_grid::Cohesion, c.Row), QString::fromLatin1(last.CohesionText));
    }
}

// A choice of "Input Data" with the mouse still waits for the warning's OK.
TEST_F(StrengthPageTest, TheWarningOfAClickedInputDataWaitsForItsOK) {
    SandOverClay();
    ShowStrengthPage();
    script->Then(AnswerMessage(TModalResult::OK, kManualWarning));
    Choose(*Window->RGFinesStrength, 4);
    ASSERT_EQ(script->Shown().size(), 1u);
    EXPECT_TRUE(script->Shown().front().Modal);
}

struct Refusal {
    int col, row;
    const char* typed;
    bool leave;             // the refusal comes when the cell is left
    bool warningFirst;      // a valid partial value switched to hand input first
    const char* message;
    double TLayer::*field;
    double stored;
    const char* cell;
};

TEST_F(StrengthPageTest, EveryRefusalOfATypedStrength) {
    const Refusal cases[] = {
        {6, 3, "-5", false, false, "THE COHESION (-5.00) MUST BE BETWEEN 0.00 AND 208854.34 psf", &TLayer::cohesion, 0,
         "0"},
        {6, 3, "abc", true, false, "COHESION MUST BE A NON-NEGATIVE NUMBER", &TLayer::cohesion, 0, "0"},
        {7, 2, "-3", false, false, "THE FRICTION ANGLE (-3.00) MUST BE BETWEEN 0.00 AND 50.00 DEGREES", &TLayer::FrictionAngle,
         0, "0"},
        {7, 2, "x", true, false, "FRICTION ANGLE MUST BE A NON-NEGATIVE NUMBER", &TLayer::FrictionAngle, 0, "0"},
        {7, 2, "55", false, true,
         "THE FRICTION ANGLE (55.00) MUST BE BETWEEN 0.00 AND 50.00 DEGREES",
         &TLayer::FrictionAngle, 50, "50"},
        {8, 3, "0.5", false, true, "THE OVERCONSOLIDATION RATIO (0.50) MUST BE BETWEEN 1.00 AND 100.00", &TLayer::OCR, 1,
         "1.0"},
        {8, 3, "x", true, false, "OVERCONSOLIDATION RATIO MUST NOT BE LESS THAN 1", &TLayer::OCR, 1, "1.0"},
        // "0" and magnitudes of 0.001 or less pass while typed, not once left.
        {8, 3, "0", true, true, "OVERCONSOLIDATION RATIO MUST NOT BE LESS THAN 1", &TLayer::OCR, 1, "1.0"},
        {8, 3, "0.001", true, true, "THE OVERCONSOLIDATION RATIO (0.001) MUST BE BETWEEN 1.00 AND 100.00", &TLayer::OCR, 1,
         "1.0"},
        {8, 3, "-0.0005", true, true, "THE OVERCONSOLIDATION RATIO (-0.0005) MUST BE BETWEEN 1.00 AND 100.00", &TLayer::OCR,
         1, "1.0"},
        {9, 3, "abc", true, false, "COMPRESSION INDEX MUST BE A POSITIVE NUMBER", &TLayer::Cc, 0, "0.0"},
        {9, 3, "0", true, false, "COMPRESSION INDEX MUST BE A POSITIVE NUMBER", &TLayer::Cc, 0, "0.0"},
        {10, 3, "?", true, false, "RECOMPRESSION INDEX MUST BE A POSITIVE NUMBER", &TLayer::Cr, 0, "0.0"},
        {10, 3, "-0.1", true, false, "THE RECOMPRESSION INDEX (-0.10) MUST BE BETWEEN 0.00 AND 20.00", &TLayer::Cr, 0, "0.0"},
        // Beyond the physical range (10 000 kPa = 208 854.34 psf; OCR 100;
        // Cc and Cr 20): not stored while typed, refused once left, in the
        // words the save of a document would use.
        {6, 3, "300000", true, true, "THE COHESION (300000.00) MUST BE BETWEEN 0.00 AND 208854.34 psf", &TLayer::cohesion,
         0, "0"},
        {8, 3, "500", true, true, "THE OVERCONSOLIDATION RATIO (500.00) MUST BE BETWEEN 1.00 AND 100.00", &TLayer::OCR, 1,
         "1.0"},
        {9, 3, "25", true, true, "THE COMPRESSION INDEX (25.00) MUST BE BETWEEN 0.00 AND 20.00", &TLayer::Cc, 0, "0.0"},
    };
    for (const Refusal& c : cases) {
        const std::string what = std::to_string(c.col) + " \"" + c.typed + "\"";
        SiteWindows.clear();
        Window.reset();
        ResetState();
        SandOverClay();
        ShowStrengthPage();
        platform::TDialogScript local;
        if (c.warningFirst) local.Then(AnswerMessage(TModalResult::OK, kManualWarning));
        local.Then(AnswerMessage(TModalResult::OK, c.message));
        TypeStrength(c.col, c.row, c.typed);
        if (c.leave) {
            EXPECT_EQ(local.Pending(), 1) << what << ": nothing is refused while it is typed";
            LeaveStrength();
        }
        EXPECT_EQ(local.Problems(), "") << what << local.Transcript().toStdString();
        ASSERT_FALSE(local.Shown().empty()) << what;
        EXPECT_EQ(local.Shown().back().Type, platform::TMsgDlgType::Error) << what;
        EXPECT_DOUBLE_EQ(Layers[std::size_t(c.row - 1)].*c.field, c.stored) << what;
        EXPECT_EQ(Cell(c.col, c.row).toStdString(), c.cell) << what;
    }
}

TEST_F(StrengthPageTest, InputDataInEitherGroupSelectsTheOther) {
    SandOverClay();
    ShowStrengthPage();
    script->Then(AnswerMessage(TModalResult::OK, kManualWarning));
    Choose(*Window->RGGranularStrength, 2);
    EXPECT_EQ(Window->RGFinesStrength->ItemIndex(), 4);
    EXPECT_TRUE(ManualStrengthInput);
    EXPECT_EQ(GranularStrengthSource, 2);
    EXPECT_EQ(FinesStrengthSource, 4);
    // Back to SPT for both.
    Choose(*Window->RGGranularStrength, 0);
    Choose(*Window->RGFinesStrength, 0);
    EXPECT_FALSE(ManualStrengthInput);
    // The warning shows each time the undrained strength becomes "Input Data".
    script->Then(AnswerMessage(TModalResult::OK, kManualWarning));
    Choose(*Window->RGFinesStrength, 4);
    EXPECT_EQ(Window->RGGranularStrength->ItemIndex(), 2);
    EXPECT_EQ(script->Pending(), 0);
}

TEST_F(StrengthPageTest, CPTStrengthRefusedWithoutCPTData) {
    SandOverClay();
    ShowStrengthPage();
    ASSERT_FALSE(Window->CBCPT->isChecked());
    script->Then(AnswerMessage(TModalResult::OK, "CPT data are not available"));
    Choose(*Window->RGFinesStrength, 1);
    EXPECT_EQ(script->Shown().back().Type, platform::TMsgDlgType::Error);
    EXPECT_EQ(Window->RGFinesStrength->ItemIndex(), 0);
    EXPECT_EQ(FinesStrengthSource, 0);
    EXPECT_EQ(Cell(6, 3), QStringLiteral("699.0"));
}

// The PI source: (0.11 + 0.0037 x 25) x 1925.034 x 1.0 = 389.82 psf times
// -0.0355 OCR^2 + 0.8449 OCR with OCR = 4.18004: 2.91142: 1134.93 psf.
TEST_F(StrengthPageTest, PlasticityIndexSource) {
    SandOverClay();
    ShowStrengthPage();
    Choose(*Window->RGFinesStrength, 2);
    EXPECT_EQ(FinesStrengthSource, 2);
    EXPECT_NEAR(Layers[2].cohesion, 0.2025 * 1925.034 * (-0.0355 * 4.18004 * 4.18004 + 0.8449 * 4.18004), 0.05);
}

// Clay made drained: 24.187 x 8^0.1299 = 31.69 degrees; back to undrained: 699.0 psf.
TEST_F(StrengthPageTest, DrainageToggles) {
    SandOverClay();
    ShowStrengthPage();
    DataModified = false;
    ClickStrength(1, 3);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("DRAINED"));
    EXPECT_TRUE(Layers[2].Drained);
    EXPECT_TRUE(DataModified);
    EXPECT_EQ(Cell(7, 3), QStringLiteral("31.7"));
    EXPECT_EQ(Cell(6, 3), QStringLiteral("0.0"));
    EXPECT_FALSE(SG().hasFocus()) << "the focus leaves the grid";
    // A click on the same cell toggles it back.
    ClickStrength(1, 3);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("UNDRAINED"));
    EXPECT_FALSE(Layers[2].Drained);
    EXPECT_EQ(Cell(6, 3), QStringLiteral("699.0"));
    EXPECT_EQ(Cell(7, 3), QStringLiteral("0.0"));
    EXPECT_FALSE(ManualStrengthInput);
}

// Keys never change the drainage: undrained clay (699.0 psf) stays undrained
// through Escape and arrows over its drainage cell; Space toggles it.
TEST_F(StrengthPageTest, OnlyAClickOrSpaceTogglesDrainage) {
    SandOverClay();
    ShowStrengthPage();
    ClickStrength(2, 3);
    DataModified = false;
    for (int key : {Qt::Key_Left, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Right,
                    Qt::Key_Left}) {
        TypeKey(&SG(), key);
        QApplication::processEvents();
        EXPECT_EQ(Cell(1, 3), QStringLiteral("UNDRAINED")) << "after key " << key;
    }
    EXPECT_EQ(SG().Col(), 1);
    EXPECT_EQ(SG().Row(), 3);
    EXPECT_FALSE(Layers[2].Drained);
    EXPECT_EQ(Cell(6, 3), QStringLiteral("699.0"));
    EXPECT_FALSE(DataModified);
    TypeKey(&SG(), Qt::Key_Space);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("DRAINED"));
    EXPECT_TRUE(Layers[2].Drained);
    // A click still toggles, right after keys were typed.
    ClickStrength(1, 3);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("UNDRAINED"));
    EXPECT_EQ(Cell(6, 3), QStringLiteral("699.0"));
}

// The four computed columns take no keys: no editor opens on them (by a key,
// Enter, F2 or a double click), so nothing typed shows for a moment and is
// then put back; a click on one says where its value comes from, and a cell
// of a strength column opens its editor again.
TEST_F(StrengthPageTest, ComputedColumnsTakeNoKeysAndSayWhereTheirValueComesFrom) {
    SandOverClay();
    ShowStrengthPage();
    auto* source = Window->findChild<QLabel*>(QStringLiteral("LBLStrengthCellSource"));
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isVisible());
    for (int col : {strength_grid::N60, strength_grid::UnitWeight, strength_grid::AverageOverburden,
                    strength_grid::N1_60}) {
        SCOPED_TRACE(col);
        const QString shown = Cell(col, 2);
        ClickStrength(col, 2);
        EXPECT_TRUE(source->isVisible());
        EXPECT_TRUE(source->text().startsWith(QStringLiteral("LAYER 1, "))) << source->text().toStdString();
        TypeChar(&SG(), '9');
        EXPECT_FALSE(SG().EditorMode()) << "a key opens no editor";
        EXPECT_EQ(Cell(col, 2), shown);
        for (int key : {int(Qt::Key_F2), int(Qt::Key_Return), int(Qt::Key_Backspace)}) {
            TypeKey(&SG(), key);
            EXPECT_FALSE(SG().EditorMode()) << key;
        }
        QTest::mouseDClick(SG().viewport(), Qt::LeftButton, Qt::NoModifier, SG().CellRect(col, 2).center());
        EXPECT_FALSE(SG().EditorMode()) << "a double click opens no editor";
        EXPECT_EQ(Cell(col, 2), shown);
    }
    EXPECT_DOUBLE_EQ(Layers[1].UnitWeight, 132);
    EXPECT_EQ(Layers[2].SPTN_60, 8);
    EXPECT_FALSE(ManualStrengthInput);
    // The sand has blow counts and "SPT Data Available" is checked: its unit
    // weight comes from the blow count; typed as a dry unit weight it comes from that.
    ClickStrength(strength_grid::UnitWeight, 2);
    EXPECT_NE(source->text().indexOf(QStringLiteral("FROM THE SPT BLOW COUNT")), -1) << source->text().toStdString();
    EXPECT_NE(source->text().indexOf(QStringLiteral("GEOTECHNICAL DATA PAGE")), -1);
    ClickPage(pgGeotechnicalData);
    Enter(layer_grid::DryUnitWeight, 2, "100");
    ShowStrengthPage();
    // 100 pcf with the 15 % taken above the water table (none defined): 115.0 pcf.
    EXPECT_EQ(Cell(strength_grid::UnitWeight, 2), QStringLiteral("115.0"));
    ClickStrength(strength_grid::UnitWeight, 2);
    EXPECT_NE(source->text().indexOf(QStringLiteral("FROM THE DRY UNIT WEIGHT 100.00 pcf AND THE WATER CONTENT 15.0 %")),
              -1)
        << source->text().toStdString();
    // A strength column takes keys again and the note goes.
    ClickStrength(strength_grid::Cohesion, 3);
    EXPECT_FALSE(source->isVisible());
    script->Then(AnswerMessage(TModalResult::OK, kManualWarning));
    TypeChar(&SG(), '9');
    EXPECT_TRUE(SG().EditorMode());
    LeaveStrength();
    EXPECT_EQ(Layers[2].cohesion, 9.0);
}

TEST_F(StrengthPageTest, ColumnHintShowsAfterTwoMovesWithinTheColumn) {
    SandOverClay();
    ShowStrengthPage();
    Window->CBShowHints->setChecked(true);
    const QRect a = SG().CellRect(7, 2);
    const QRect b = SG().CellRect(7, 3);
    const QRect other = SG().CellRect(8, 2);
    MoveMouse(SG().viewport(), other.center());
    MoveMouse(SG().viewport(), a.center());
    EXPECT_EQ(SG().Hint(),
              QStringLiteral("FRICTION ANGLE IN DEGREES - EVALUATED FOR DRAINED RESPONSE OR USER INPUT"));
    EXPECT_FALSE(SG().ShowHint());
    MoveMouse(SG().viewport(), b.center());
    EXPECT_TRUE(SG().ShowHint());
    EXPECT_EQ(GridPointedCol, 7);
    EXPECT_EQ(GridPointedRow, 3);
}

// One sand layer 0-10 ft without blow counts or water content, water table at
// 4 ft. Default dry unit weight 16 x 6.366 = 101.856 pcf, e0 = 62.4 x 2.65 /
// 101.856 - 1 = 0.62347; below the water the sand is saturated: submerged
// 101.856 - 62.4 / 1.62347 = 63.4198 pcf. Unit weight 0.6 x 63.4198 + 0.4 x
// 101.856 = 78.7943 pcf; 6 of its 10 ft lie below the water: total unit weight
// 78.7943 + 0.6 x 62.4 = 116.2343 pcf (the saturated 125.8198 below, the dry
// 101.856 above), not 78.7943 + 62.4.
TEST_F(StrengthPageTest, TotalUnitWeightAcrossTheWaterTable) {
    TFRMMain& w = OpenAll();
    w.CBWaterTable->click();
    w.EDTWaterTableDepth->setFocus();
    w.EDTWaterTableDepth->selectAll();
    TypeChar(w.EDTWaterTableDepth, '4');
    PickMaterialByList(1, 3);
    Enter(2, 2, "10");
    ASSERT_TRUE(LayerGeometryDefined);
    ShowStrengthPage();
    EXPECT_NEAR(Layers[1].UnitWeight, 78.79426, 1e-5);
    EXPECT_NEAR(Layers[1].TotalUnitWeight, 116.23426, 1e-5);
    EXPECT_NEAR(Layers[1].AverageOverburden, 393.97132, 1e-5);
    EXPECT_EQ(Cell(3, 2), QStringLiteral("78.8"));
}

}  // namespace

// An undrained clay without CPT data under "Use CPT data": its cohesion is not
// found. The page says so under the grid and in the cohesion cell, and a run
// on the profile is refused with the same reason; the sand (which falls back
// on its blow count) is not marked. With the SPT source back, the mark goes.
TEST_F(StrengthPageTest, AStrengthSourceWithoutDataIsMarkedAndRefused) {
    SandOverClay();
    ShowStrengthPage();
    Window->CBCPT->click();
    ASSERT_TRUE(Window->CBCPT->isChecked());
    Choose(*Window->RGFinesStrength, 1);
    ASSERT_EQ(FinesStrengthSource, 1);
    EXPECT_EQ(Layers[2].cohesion, 0.0);
    EXPECT_EQ(Cell(6, 3), QStringLiteral("NO DATA"));
    EXPECT_TRUE(Window->LBLStrengthStatus->isVisible());
    EXPECT_EQ(Window->LBLStrengthStatus->text(),
              QStringLiteral("LAYER 2: NO CPT DATA FOR THE UNDRAINED STRENGTH (Use CPT data)"));
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        Window->resize(size);
        SaveScreenshot(*Window, ("strength-source-gap-" + std::to_string(size.width()) + ".png").c_str());
    }
    try {
        RequireSoundSoilProfile();
        ADD_FAILURE() << "a run went ahead on a clay without strength";
    } catch (const EProgramError& e) {
        EXPECT_EQ(std::string(e.what()), "THE SOIL PROFILE CANNOT BE ANALYSED: LAYER 2: NO CPT DATA FOR THE UNDRAINED "
                                         "STRENGTH (Use CPT data): IT HAS NO SHEAR STRENGTH");
    }
    Choose(*Window->RGFinesStrength, 0);
    EXPECT_EQ(Cell(6, 3), QStringLiteral("699.0"));
    EXPECT_FALSE(Window->LBLStrengthStatus->isVisible());
    EXPECT_NO_THROW(RequireSoundSoilProfile());
}

// A clay without blow count under "Use SPT data" still has the SPT
// correlation's cohesion at no blows: the page says that once, as the value
// it assumed (its cell marked, 59.2 psf), and does not also say that the
// strength has no data. A clay whose source gives nothing keeps its gap line.
TEST_F(StrengthPageTest, AClayWithoutBlowCountIsToldOfOnceAndAlike) {
    OpenAll();
    PickMaterialByList(1, 10);  // "CLAY"
    Enter(layer_grid::EndDepth, 2, "30");
    ASSERT_TRUE(LayerGeometryDefined);
    ShowStrengthPage();
    ASSERT_EQ(FinesStrengthSource, 0);
    EXPECT_EQ(Cell(6, 2), QStringLiteral("59.2"));
    const QString status = Window->LBLStrengthStatus->text();
    EXPECT_TRUE(Window->LBLStrengthStatus->isVisible());
    EXPECT_FALSE(status.contains(QLatin1String("NO SPT BLOW COUNT"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QLatin1String(
        "LAYER 1: NO BLOW COUNT, CONE READING OR INDEX PROPERTY: ITS COHESION (59.2 psf) IS THE SPT CORRELATION AT "
        "NO BLOWS.")))
        << status.toStdString();
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        Window->resize(size);
        SaveScreenshot(*Window, ("strength-clay-without-blows-" + std::to_string(size.width()) + ".png").c_str());
    }
}
