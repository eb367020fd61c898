// The Expansive Soil page driven in the real main window: a swelling clay
// typed into the layer grid, the shallow design run by its page, the axial
// pile design left on the pile page's grid, and the page entered by its tab.
#include "tests/app/MainWindowFixture.h"

#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/SoilProfile.h"
#include "platform/ControlHelpers.h"
#include "platform/Cursor.h"
#include "platform/RadioGroup.h"
#include "shallow/ExpansiveDesignRun.h"
#include "shallow/ui/ExpansivePileSection.h"
#include "shallow/SwellingU.h"
#include "shallow/ui/ExpansiveGrids.h"

#include <QImage>
#include <QRadioButton>

#include <cmath>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

namespace foot = expansive_shallow_grid;
namespace pile = expansive_pile_grid;

const QString kFoundationMessage =
    QStringLiteral("YOU MUST DEFINE SHALLOW OR PILE FOUNDATIONS BEFORE YOU ACCESS THE EXPANSIVE SOILS PAGE");

double Num(const QString& text) { return TextToFloat(text.toStdString()); }

// Heave (ft or m) of a B x B footing at depth D under pressure P on the
// program's profile and active zone.
double Heave(double B, double D, double P) {
    return FoundationHeaveOfZone(CurrentSoilProfile(), B, B, D, P, ActiveDepth);
}

class ExpansivePageTest : public MainWindowTest {
protected:
    TStringGrid& Footings() { return *Window->SGRDExpansiveShallow; }
    TStringGrid& Piles() { return *Window->sGRDExpansivePiles; }

    // A clay from 0 to 30 ft (or m) with W 20 %, PI 30 and LL 55: it swells.
    void SwellingClay(const char* end = "30") {
        PickMaterial(1, TMaterial::Clay, "CLAY", 11);
        using namespace layer_grid;
        TypeProfile({EndDepth, WaterContent, PlasticityIndex, LiquidLimit}, {{end, "20", "30", "55"}});
    }

    void ClickTab(int page) { user_driver::ClickTab(*Window->PageControl1->tabBar(), page); }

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

    // Whether a cell is drawn with red text.
    bool DrawnRed(TStringGrid& g, int c, int r) {
        g.SetTopRow(std::max(g.FixedRows(), std::min(r, g.RowCount() - 1)));
        QApplication::processEvents();
        const QImage image = g.viewport()->grab().toImage();
        const QRect rect = g.CellRect(c, r);
        EXPECT_FALSE(rect.isEmpty()) << "row " << r << " is not shown";
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.red() > 200 && p.green() < 60 && p.blue() < 60) return true;
            }
        return false;
    }

    platform::TCursorRecorder cursor;
};

}  // namespace

// ---------------------------------------------------------------------------
// Entering the page
// ---------------------------------------------------------------------------

TEST_F(ExpansivePageTest, IsRefusedUntilAFoundationPageWasEntered) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgStrengthParameters);
    script->Then(platform::AnswerMessage(TModalResult::OK, kFoundationMessage));
    ClickTab(pgExpansive);
    EXPECT_EQ(w.PageControl1->currentIndex(), pgStrengthParameters);
    ASSERT_EQ(script->Shown().size(), 1u);
    EXPECT_EQ(script->Shown()[0].Text, kFoundationMessage);
    EXPECT_EQ(PreviousPageIndex, 1);
    // No design ran: the warnings are as they were and the button stands.
    EXPECT_TRUE(ExpansiveShallowWarnings.empty());
    EXPECT_FALSE(w.BBTNExpansiveDesign->isHidden());
}

TEST_F(ExpansivePageTest, AfterTheShallowDesignChecksEveryFooting) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    Type(w.EDTAcceptableSwell, QStringLiteral("1.2"));
    ClickTab(pgExpansive);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    EXPECT_EQ(PreviousPageIndex, 4);
    EXPECT_EQ(w.HelpContext, 150);
    EXPECT_EQ(w.PCExpansiveFoundations->currentIndex(), 0);
    EXPECT_TRUE(w.BBTNExpansiveDesign->isHidden());
    EXPECT_DOUBLE_EQ(ActiveDepth, 10.0);
    EXPECT_DOUBLE_EQ(AcceptableSwell, 1.2);
    EXPECT_EQ(WaterContentRangePoints, 5);
    EXPECT_DOUBLE_EQ(Num(w.EDTXI->text()), 0.5);

    // The compressibility grid: one row per layer.
    TStringGrid& soil = *w.SGRDExpansiveSoilData;
    EXPECT_EQ(soil.RowCount(), 2);
    EXPECT_EQ(soil.RowTexts(0), (QStringList{"LAYER", "OCR", "Cc", "Cr", "eo"}));
    EXPECT_EQ(soil.Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ(soil.Cells(1, 1), QString::fromStdString(FloatToTextFixed(Layers[1].OCR, 6, 2)));

    // The footing grid: a copy of the bearing-capacity grid and two columns.
    TStringGrid& bc = *w.SGrdShallowBC;
    ASSERT_EQ(Footings().RowCount(), bc.RowCount());
    ASSERT_EQ(Footings().RowCount(), 23);
    EXPECT_EQ(Footings().ColCount(), 9);
    EXPECT_EQ(Footings().Cells(foot::MinPressure, 0), QStringLiteral("MIN PRESSURE"));
    EXPECT_EQ(Footings().Cells(foot::MinPressure, 1), QStringLiteral("psf"));
    EXPECT_EQ(Footings().Cells(foot::FreeSwell, 0), QStringLiteral("FREE SWELL"));
    EXPECT_EQ(Footings().Cells(foot::FreeSwell, 1), QStringLiteral("in."));
    const int last = Footings().ColWidths(6);
    EXPECT_EQ(Footings().ColWidths(foot::MinPressure), static_cast<int>(std::nearbyint(0.95 * last)));
    EXPECT_EQ(Footings().ColWidths(foot::FreeSwell), static_cast<int>(std::nearbyint(0.8 * last)));
    ASSERT_EQ(ExpansiveShallowWarnings.size(), 23u);

    int failing = 0, passing = 0;
    for (int r = 2; r < Footings().RowCount(); ++r) {
        EXPECT_EQ(Footings().RowTexts(r).mid(0, 7), bc.RowTexts(r)) << r;
        const double D = Num(Footings().Cells(0, r)), B = Num(Footings().Cells(1, r));
        // The free swell is the heave of the unloaded footing, in inches.
        EXPECT_EQ(Footings().Cells(foot::FreeSwell, r),
                  QString::fromStdString(FloatToTextFixed(Heave(B, D, 0.0) * 12.0, 6, 2)))
            << r;
        // At the minimum pressure shown (two decimals) the heave is the acceptable swell.
        const double minimum = Num(Footings().Cells(foot::MinPressure, r));
        ASSERT_GT(minimum, 0.0) << r;
        EXPECT_NEAR(Heave(B, D, minimum) * 12.0, 1.2, 2e-4) << r;
        const bool fails = Num(Footings().Cells(foot::Allowed, r)) < minimum;
        EXPECT_EQ(ExpansiveShallowWarnings[static_cast<std::size_t>(r - 2)], fails) << r;
        (fails ? failing : passing)++;
    }
    // The clay carries about 230 to 320 psf: both kinds of rows are there.
    ASSERT_GT(failing, 0);
    ASSERT_GT(passing, 0);
    for (int r = 2; r < Footings().RowCount(); ++r) {
        EXPECT_EQ(DrawnRed(Footings(), foot::MinPressure, r), ExpansiveShallowWarnings[static_cast<std::size_t>(r - 2)])
            << r;
        EXPECT_FALSE(DrawnRed(Footings(), foot::FreeSwell, r)) << r;
    }
    // Without a pile design the pile grid is hidden.
    EXPECT_TRUE(Piles().isHidden());
}

// In SI the swell is in millimetres: 20 mm acceptable, heaves times 1000.
TEST_F(ExpansivePageTest, SIFootingsInMillimetresAndKilopascals) {
    TFRMMain& w = Open(1);
    SwellingClay("9");
    ClickTab(pgShallowBC);
    ClickTab(pgExpansive);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    EXPECT_DOUBLE_EQ(ActiveDepth, 3.0);
    EXPECT_DOUBLE_EQ(AcceptableSwell, 20.0);
    EXPECT_EQ(Footings().Cells(foot::MinPressure, 1), QStringLiteral("kPa"));
    EXPECT_EQ(Footings().Cells(foot::FreeSwell, 1), QStringLiteral("mm"));
    // 3 embedments x 8 widths (1 to 1.9 m and the 2 m typed).
    ASSERT_EQ(Footings().RowCount(), 26);
    EXPECT_EQ(Footings().Cells(1, 25), QStringLiteral("2.00"));
    for (int r = 2; r < Footings().RowCount(); ++r) {
        const double D = Num(Footings().Cells(0, r)), B = Num(Footings().Cells(1, r));
        const double free = Heave(B, D, 0.0) * 1000.0;
        EXPECT_EQ(Footings().Cells(foot::FreeSwell, r), QString::fromStdString(FloatToTextFixed(free, 6, 2))) << r;
        const double minimum = Num(Footings().Cells(foot::MinPressure, r));
        if (free < 20.0)
            EXPECT_EQ(minimum, 0.0) << r;
        else  // the pressure is shown to 0.005 kPa; the heave changes by about 1 mm per kPa
            EXPECT_NEAR(Heave(B, D, minimum) * 1000.0, 20.0, 0.02) << r;
    }
}

TEST_F(ExpansivePageTest, AGridOfLoadsIsComparedAsPressures) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    w.CBBearingLoad->click();  // runs the design with loads in kips
    ASSERT_EQ(w.SGrdShallowBC->Cells(2, 0), QStringLiteral("MAX LOAD"));
    Type(w.EDTAcceptableSwell, QStringLiteral("1.2"));
    ClickTab(pgExpansive);
    ASSERT_EQ(Footings().Cells(foot::Allowed, 0), QStringLiteral("MAX LOAD"));
    int failing = 0, passing = 0;
    for (int r = 2; r < Footings().RowCount(); ++r) {
        // A square footing: the load in kips over B^2, in psf.
        const double B = Num(Footings().Cells(1, r));
        const double pressure = Num(Footings().Cells(foot::Allowed, r)) * 1000.0 / (B * B);
        const double minimum = Num(Footings().Cells(foot::MinPressure, r));
        const bool fails = pressure < minimum;
        EXPECT_EQ(ExpansiveShallowWarnings[static_cast<std::size_t>(r - 2)], fails) << r;
        (fails ? failing : passing)++;
    }
    EXPECT_GT(failing, 0);
    EXPECT_GT(passing, 0);
}

// With "MAX ALLOWED PRESSURE" of 250 psf on the shallow page every footing
// carries 250 psf: the copy of the grid shows it (it showed the capacity at
// factor 1, about 3 to 4 times more), and a footing fails its swell check
// exactly when 250 psf is below the minimum pressure it needs.
TEST_F(ExpansivePageTest, ThePressureModeIsCheckedAtItsAllowedPressure) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    w.CBMaxAllowedPressure->click();
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("250"));
    ASSERT_EQ(w.SGrdShallowBC->Cells(2, 2), QStringLiteral("250.0"));
    Type(w.EDTAcceptableSwell, QStringLiteral("1.2"));
    ClickTab(pgExpansive);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    ASSERT_EQ(Footings().RowCount(), 23);
    int failing = 0, passing = 0;
    for (int r = 2; r < Footings().RowCount(); ++r) {
        EXPECT_EQ(Footings().Cells(foot::Allowed, r), QStringLiteral("250.0")) << r;
        const double minimum = Num(Footings().Cells(foot::MinPressure, r));
        const bool fails = 250.0 < minimum;
        EXPECT_EQ(ExpansiveShallowWarnings[static_cast<std::size_t>(r - 2)], fails) << r;
        (fails ? failing : passing)++;
    }
    EXPECT_GT(failing + passing, 0);
    // Pictures at both screen sizes (written with STRATAVON_SCREENSHOT_DIR set); every control whole.
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        w.setWindowState(Qt::WindowNoState);
        w.setFixedSize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        SaveScreenshot(w, ("expansive-pressure-mode-" + std::to_string(size.width()) + ".png").c_str());
    }
}

TEST_F(ExpansivePageTest, AfterOnlyThePileDesignOpensOnThePiles) {
    TFRMMain& w = Open();
    SwellingClay("60");
    ClickTab(pgPileBearingCapacity);
    ClickTab(pgExpansive);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    EXPECT_EQ(ExpansivePageIndex, 1);
    EXPECT_EQ(w.PCExpansiveFoundations->currentIndex(), 1);
    EXPECT_TRUE(Footings().isHidden());
    EXPECT_FALSE(Piles().isHidden());

    TStringGrid& axial = *w.SGRDPileAxialBC;
    ASSERT_GT(axial.RowCount(), 2);
    EXPECT_EQ(Piles().RowCount(), axial.RowCount());
    EXPECT_EQ(Piles().ColCount(), 6);
    EXPECT_EQ(Piles().Cells(pile::MinPileLength, 0), QStringLiteral("MIN PILE LENGTH"));
    EXPECT_EQ(Piles().Cells(pile::MinPileLength, 1), QStringLiteral("ft."));
    EXPECT_EQ(Piles().ColWidths(pile::MinPileLength), Piles().ColWidths(4));
    // 20 % of each row's allowed load holds the pile down; at the depth shown
    // the resistance below the active zone and that load balance the uplift.
    const TExpansivePileSection section = CurrentExpansivePileSection();
    for (int r = 2; r < Piles().RowCount(); ++r) {
        EXPECT_EQ(Piles().RowTexts(r).mid(0, 5), axial.RowTexts(r)) << r;
        const double length = Num(Piles().Cells(0, r));
        const double Q = Num(axial.Cells(3, r)) * 0.2 * 1000.0;
        const double required = Num(Piles().Cells(pile::MinPileLength, r));
        EXPECT_GT(required, 10.0) << r;
        const TAxialPile p(CurrentSoilProfile(), section.Width, section.TipWidth, length, section.TopDepth,
                           section.CrossSectionalArea, section.TipCrossSectionalArea, section.Perimeter,
                           section.WallThickness, section.PlugRatio, section.Modulus, section.PileType,
                           section.PileMaterial, section.PileShape, section.HPTable, section.HPIndex, 1.0,
                           section.UserSection);
        // The margin changes sign across the two-decimal value shown.
        EXPECT_LT(PileUpliftMargin(p, section.TopDepth, 10.0, Q, required - 0.006), 0.0) << r;
        EXPECT_GT(PileUpliftMargin(p, section.TopDepth, 10.0, Q, required + 0.006), 0.0) << r;
        EXPECT_EQ(ExpansivePileWarnings[static_cast<std::size_t>(r - 2)], required > length) << r;
    }

    // A deep active zone leaves the piles too short: red rows.
    TypeAndRun(w.EDTActiveDepth, QStringLiteral("25"));
    for (int r = 2; r < Piles().RowCount(); ++r) {
        const bool fails = Num(Piles().Cells(pile::MinPileLength, r)) > Num(Piles().Cells(0, r));
        EXPECT_TRUE(fails) << r;
        EXPECT_TRUE(ExpansivePileWarnings[static_cast<std::size_t>(r - 2)]) << r;
        EXPECT_TRUE(DrawnRed(Piles(), pile::MinPileLength, r)) << r;
        EXPECT_FALSE(DrawnRed(Piles(), 0, r)) << r;
    }
}

TEST_F(ExpansivePageTest, BothSubPagesAfterBothDesigns) {
    TFRMMain& w = Open();
    SwellingClay("60");
    ClickTab(pgShallowBC);
    ClickTab(pgPileBearingCapacity);
    ClickTab(pgExpansive);
    EXPECT_EQ(w.PCExpansiveFoundations->currentIndex(), 0);
    EXPECT_FALSE(Footings().isHidden());
    EXPECT_FALSE(Piles().isHidden());
    EXPECT_EQ(Footings().RowCount(), 23);
    EXPECT_NE(Piles().Cells(pile::MinPileLength, 2), QString());
    // The user's choice of sub-page is kept.
    user_driver::ClickTab(*w.PCExpansiveFoundations->tabBar(), 1);
    EXPECT_EQ(ExpansivePageIndex, 1);
    ClickTab(pgShallowBC);
    ClickTab(pgExpansive);
    EXPECT_EQ(w.PCExpansiveFoundations->currentIndex(), 1);
}

// The water table lies above the pages: a change enters the page again, and
// a new depth typed also reruns the two designs the page checks.
TEST_F(ExpansivePageTest, TheWaterTableRerunsTheCheck) {
    TFRMMain& w = Open();
    SwellingClay("60");
    ClickTab(pgShallowBC);
    ClickTab(pgPileBearingCapacity);
    ClickTab(pgExpansive);
    const QString allowed = Footings().Cells(foot::Allowed, 2);
    const double dryFreeSwell = Num(Footings().Cells(foot::FreeSwell, 2));
    const QString pileLoad = w.SGRDPileAxialBC->Cells(3, 2);

    // The box enters the page again; the designs are not rerun by it, and
    // their figures of the profile without a water table are off the page.
    w.CBWaterTable->click();
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    EXPECT_TRUE(Footings().Cells(foot::FreeSwell, 2).isEmpty());
    EXPECT_TRUE(w.BBTNExpansiveDesign->isHidden());

    // A depth typed into the edit reruns both designs first: below 2 ft the
    // clay is buoyant, its stress smaller and its swell larger.
    Type(w.EDTWaterTableDepth, QStringLiteral("2"));
    QApplication::processEvents();
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    EXPECT_NE(w.SGrdShallowBC->Cells(2, 2), allowed);
    EXPECT_EQ(Footings().Cells(foot::Allowed, 2), w.SGrdShallowBC->Cells(2, 2));
    EXPECT_NE(w.SGRDPileAxialBC->Cells(3, 2), pileLoad);
    EXPECT_EQ(Piles().Cells(3, 2), w.SGRDPileAxialBC->Cells(3, 2));
    EXPECT_GT(Num(Footings().Cells(foot::FreeSwell, 2)), dryFreeSwell);
}

// ---------------------------------------------------------------------------
// The inputs
// ---------------------------------------------------------------------------

TEST_F(ExpansivePageTest, AnEditShowsTheButtonAndEnterRunsTheDesign) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    ClickTab(pgExpansive);
    const QString before = Footings().Cells(foot::MinPressure, 2);
    cursor.Clear();
    Type(w.EDTAcceptableSwell, QStringLiteral("1"));
    EXPECT_FALSE(w.BBTNExpansiveDesign->isHidden());
    ASSERT_FALSE(cursor.Moves().empty());
    EXPECT_EQ(cursor.Moves().back(), w.BBTNExpansiveDesign->mapToGlobal(w.BBTNExpansiveDesign->rect().center()));
    // Nothing ran yet, and once the edit is left the figures of the swell
    // before are off the page: none stands beside the typed 1 in.
    user_driver::SendKey(w.EDTAcceptableSwell, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(AcceptableSwell, 0.75);
    ASSERT_FALSE(before.isEmpty());
    for (int r = 2; r < Footings().RowCount(); ++r) {
        EXPECT_EQ(Footings().Cells(foot::MinPressure, r), QString()) << r;
        EXPECT_EQ(Footings().Cells(foot::FreeSwell, r), QString()) << r;
    }
    user_driver::SendKey(w.EDTAcceptableSwell, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(AcceptableSwell, 1.0);
    EXPECT_TRUE(w.BBTNExpansiveDesign->isHidden());
    // More swell is acceptable: less pressure is needed.
    EXPECT_LT(Num(Footings().Cells(foot::MinPressure, 2)), Num(before));

    // An acceptable swell of 0 is taken as 0.0001 in; the edit keeps "0".
    TypeAndRun(w.EDTAcceptableSwell, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(AcceptableSwell, 0.0001);
    EXPECT_EQ(w.EDTAcceptableSwell->text(), QStringLiteral("0"));

    // A free swell below the acceptable swell needs no pressure.
    TypeAndRun(w.EDTAcceptableSwell, QStringLiteral("50"));
    for (int r = 2; r < Footings().RowCount(); ++r) {
        EXPECT_EQ(Footings().Cells(foot::MinPressure, r), QStringLiteral("0.00")) << r;
        EXPECT_FALSE(ExpansiveShallowWarnings[static_cast<std::size_t>(r - 2)]) << r;
    }
    // The active zone ends above the footings: no swell at all.
    TypeAndRun(w.EDTAcceptableSwell, QStringLiteral("0.75"));
    TypeAndRun(w.EDTActiveDepth, QStringLiteral("-4"));
    EXPECT_DOUBLE_EQ(ActiveDepth, 0.0);
    for (int r = 2; r < Footings().RowCount(); ++r) {
        EXPECT_EQ(Footings().Cells(foot::FreeSwell, r), QStringLiteral("0.00")) << r;
        EXPECT_EQ(Footings().Cells(foot::MinPressure, r), QStringLiteral("0.00")) << r;
    }
}

TEST_F(ExpansivePageTest, UnreadableInputsAreRewrittenAndTheRunGoesOn) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    ClickTab(pgExpansive);
    Type(w.EDTAcceptableSwell, QStringLiteral("abc"));
    Type(w.EDTActiveDepth, QStringLiteral("8"));
    Type(w.EDTPileCapacityAvailable, QStringLiteral("150"));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("Please provide a valid number for Acceptable Swell")))
        .Then(platform::AnswerMessage(TModalResult::OK,
                                      QStringLiteral("Please provide a % of Pile Capacity Available of at most 100")));
    w.BBTNExpansiveDesign->show();
    w.BBTNExpansiveDesign->click();
    ASSERT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(w.EDTAcceptableSwell->text(), QStringLiteral("0.8"));
    EXPECT_EQ(w.EDTPileCapacityAvailable->text(), QStringLiteral("0.0"));
    EXPECT_DOUBLE_EQ(AcceptableSwell, 0.75);
    EXPECT_DOUBLE_EQ(ActiveDepth, 8.0);
    EXPECT_TRUE(w.BBTNExpansiveDesign->isHidden());

    // A water-content point count that is not an integer ends the run.
    Type(w.EDTWaterContentRangePoints, QStringLiteral("2.5"));
    Type(w.EDTActiveDepth, QStringLiteral("12"));
    // Typing took the figures of the inputs before off the page; the refused
    // run leaves the page as it is.
    const QString before = Footings().Cells(foot::MinPressure, 2);
    EXPECT_EQ(before, QString());
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("'2.5' IS NOT A VALID INTEGER VALUE")));
    w.BBTNExpansiveDesign->show();
    w.BBTNExpansiveDesign->click();
    EXPECT_EQ(script->Shown().size(), 3u);
    EXPECT_DOUBLE_EQ(ActiveDepth, 8.0);
    EXPECT_EQ(Footings().Cells(foot::MinPressure, 2), before);
    EXPECT_FALSE(w.BBTNExpansiveDesign->isHidden());
}

// ---------------------------------------------------------------------------
// Values kept, not read back from their rounded texts
// ---------------------------------------------------------------------------

// A prescribed pressure with more decimals than the grid's one shows: each
// footing is checked at the pressure the design keeps. The pressure is chosen
// between a footing's minimum pressure and its one-decimal text, so that the
// text read back would give that footing the other verdict.
TEST_F(ExpansivePageTest, FootingsAreCheckedAtTheAllowedPressureKeptNotItsText) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    Type(w.EDTAcceptableSwell, QStringLiteral("1.2"));
    ClickTab(pgExpansive);
    ASSERT_EQ(Footings().RowCount(), 23);
    // The minimum pressure of each footing as the check finds it.
    std::vector<double> minimum;
    for (int r = 2; r < Footings().RowCount(); ++r) {
        const double D = Num(Footings().Cells(0, r)), B = Num(Footings().Cells(1, r));
        minimum.push_back(CheckFootingSwell(CurrentSoilProfile(), B, B, D, 0.0, AcceptableSwell, ActiveDepth).MinPressure);
        ASSERT_EQ(Footings().Cells(foot::MinPressure, r), QString::fromStdString(FloatToTextFixed(minimum.back(), 6, 2)));
    }
    // A footing whose minimum is not within 0.002 psf of a rounding boundary
    // of the one-decimal text, and a pressure between the two.
    std::size_t chosen = 0;
    double tenth = 0.0;
    for (; chosen < minimum.size(); ++chosen) {
        tenth = std::floor(minimum[chosen] * 10.0) / 10.0;
        if (std::fabs(minimum[chosen] - tenth - 0.05) > 0.002) break;
    }
    ASSERT_LT(chosen, minimum.size());
    const QString typed = QString::number((minimum[chosen] + tenth + 0.05) / 2.0, 'f', 6);
    const double pressure = typed.toDouble();
    const QString shown = QString::fromStdString(FloatToTextFixed(pressure, 6, 1));
    ASSERT_NE(pressure < minimum[chosen], Num(shown) < minimum[chosen]) << "the case tells the two apart";

    ClickTab(pgShallowBC);
    w.CBMaxAllowedPressure->click();
    TypeAndRun(w.EDTMaxAllowedPressure, typed);
    ClickTab(pgExpansive);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    for (int r = 2; r < Footings().RowCount(); ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 2);
        EXPECT_EQ(Footings().Cells(foot::Allowed, r), shown) << r;
        EXPECT_EQ(ExpansiveShallowWarnings[i], pressure < minimum[i]) << r;
    }
    // The page's own updates (its run again, the tab entered again) keep it so.
    user_driver::SendKey(w.EDTActiveDepth, Qt::Key_Return);
    ClickTab(pgStrengthParameters);
    ClickTab(pgExpansive);
    EXPECT_EQ(ExpansiveShallowWarnings[chosen], pressure < minimum[chosen]);
}

// The active depth and the acceptable swell, typed with more decimals than
// their edits show after a unit switch, stay as the switch converted them
// through the page's entry and runs, bit for bit, in both unit systems.
TEST_F(ExpansivePageTest, TheActiveDepthAndSwellKeptSurviveTheUnitSwitchAndThePageUpdates) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    ClickTab(pgExpansive);
    TypeAndRun(w.EDTActiveDepth, QStringLiteral("10.004"));
    TypeAndRun(w.EDTAcceptableSwell, QStringLiteral("0.7504"));
    EXPECT_EQ(ActiveDepth, 10.004);
    EXPECT_EQ(AcceptableSwell, 0.7504);
    w.CBRefreshData->setChecked(true);
    struct TStep {
        int System;
        const char* Depth;  // the texts the edits show after the switch
        const char* Swell;
    };
    for (const TStep step : {TStep{1, "3.05", "19.060"}, TStep{0, "10.00", "0.750"}}) {
        SCOPED_TRACE(step.System);
        user_driver::ClickOn(*w.RGUnits->Button(step.System));
        QApplication::processEvents();
        ASSERT_EQ(UnitSystem, step.System);
        const double depth = ActiveDepth, swell = AcceptableSwell;
        // Converted, not the texts: 10.004 ft is 3.0492192 m and 0.7504 in is
        // 19.06016 mm; back in feet and inches the values typed, bit for bit.
        if (step.System == 1) {
            EXPECT_DOUBLE_EQ(depth, 3.0492192);
            EXPECT_DOUBLE_EQ(swell, 19.06016);
        } else {
            EXPECT_EQ(depth, 10.004);
            EXPECT_EQ(swell, 0.7504);
        }
        EXPECT_EQ(w.EDTActiveDepth->text(), QString::fromLatin1(step.Depth));
        EXPECT_EQ(w.EDTAcceptableSwell->text(), QString::fromLatin1(step.Swell));
        ClickTab(pgShallowBC);
        ClickTab(pgExpansive);
        ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
        user_driver::SendKey(w.EDTActiveDepth, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(ActiveDepth, depth);
        EXPECT_EQ(AcceptableSwell, swell);
    }
}

// ---------------------------------------------------------------------------
// Hints
// ---------------------------------------------------------------------------

TEST_F(ExpansivePageTest, TheHintsFollowTheBoxOfThePage) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    ClickTab(pgExpansive);
    // The box shows the page's flag (on, as the settings file starts);
    // unchecking it stores the flag and hides the grids' hints, checking it
    // shows them again, and the sub-page last shown is selected again.
    ASSERT_TRUE(w.CBShowHints->isChecked());
    user_driver::ClickTab(*w.PCExpansiveFoundations->tabBar(), 1);
    w.CBShowHints->click();
    EXPECT_FALSE(ShowHintsExpansive);
    for (TStringGrid* g : {w.SGRDExpansiveSoilData, w.SGRDExpansiveShallow, w.sGRDExpansivePiles})
        EXPECT_FALSE(g->ShowHint()) << g->objectName().toStdString();
    platform::SetPageIndex(*w.PCExpansiveFoundations, 0);  // from code: not the user's choice
    w.CBShowHints->click();
    EXPECT_TRUE(ShowHintsExpansive);
    for (TStringGrid* g : {w.SGRDExpansiveSoilData, w.SGRDExpansiveShallow, w.sGRDExpansivePiles})
        EXPECT_TRUE(g->ShowHint()) << g->objectName().toStdString();
    EXPECT_EQ(w.SGRDExpansiveShallow->Hint(),
              QStringLiteral("INFORMATION ON THE DESIGN OF EACH CONSIDERED SHALLOW FOUNDATION -  PLUS - MINIMUM "
                             "ALLOWED FOUNDATION PRESSURE TO MEET ACCEPTABLE SWELL - PLUS FREE SWELL WHEN NO "
                             "FOUNDATION LOAD IS APPLIED"));
    EXPECT_EQ(w.PCExpansiveFoundations->currentIndex(), 1);

    // The active depth's hint is in the units of the window.
    MoveMouse(w.EDTActiveDepth, w.EDTActiveDepth->rect().center());
    EXPECT_EQ(w.EDTActiveDepth->toolTip(),
              QStringLiteral("THE DEPTH OF THE ACTIVE ZONE - I.E. THE DEPTH WHERE THE SOIL WATER CONTENT COMMONLY "
                             "VARIES (TYPICALLY 5 -12 FT)"));
    w.CBShowHints->click();
    EXPECT_FALSE(ShowHintsExpansive);
    EXPECT_FALSE(w.SGRDExpansiveShallow->ShowHint());
    MoveMouse(w.EDTAcceptableSwell, w.EDTAcceptableSwell->rect().center());
    EXPECT_TRUE(w.EDTAcceptableSwell->toolTip().isEmpty());
}

// Every column of the footing grid shows its heading and unit whole (the
// grid draws a cell's text 2 pixels in from each side), in both unit systems,
// with the window at 1280 x 800 and 1920 x 1080, whether the page is entered
// after the window took its size or the window is resized on the page.
TEST_F(ExpansivePageTest, EveryFootingColumnShowsItsWholeHeading) {
    for (int units : {0, 1}) {
        for (bool resizedOnThePage : {false, true}) {
            for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
                SCOPED_TRACE(testing::Message() << (units ? "SI" : "US") << ", " << size.width() << " x "
                                                << size.height() << (resizedOnThePage ? ", resized on the page" : ""));
                Window.reset();
                ResetState();
                TFRMMain& w = Open(units);
                SwellingClay("9");
                if (!resizedOnThePage) w.resize(size);
                QApplication::processEvents();
                ClickTab(pgShallowBC);
                ClickTab(pgExpansive);
                ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
                if (resizedOnThePage) w.resize(size);
                QApplication::processEvents();
                TStringGrid& g = Footings();
                const QFontMetrics m(g.font());
                ASSERT_EQ(g.ColCount(), foot::FreeSwell + 1);
                for (int c = 0; c < g.ColCount(); ++c)
                    for (int r : {0, 1}) {
                        const QString text = g.Cells(c, r);
                        EXPECT_LE(m.horizontalAdvance(text) + 4, g.ColWidths(c))
                            << "column " << c << " \"" << text.toStdString() << "\" in " << g.ColWidths(c) << " px";
                    }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

// Pictures of both sub-pages with results, at the window's own size on the
// screen (run with an offscreen screen of 1280 x 800 or 1920 x 1080).
TEST_F(ExpansivePageTest, Pictures) {
    TFRMMain& w = Open();
    SwellingClay("60");
    ClickTab(pgShallowBC);
    ClickTab(pgPileBearingCapacity);
    ClickTab(pgExpansive);
    ASSERT_EQ(w.PCExpansiveFoundations->currentIndex(), 0);
    // The compressibility columns share the grid's width: no column is cut off.
    TStringGrid& soil = *w.SGRDExpansiveSoilData;
    EXPECT_LE(5 * soil.ColWidths(0), soil.ClientWidth());
    EXPECT_GE(5 * (soil.ColWidths(0) + 2), soil.ClientWidth());
    SaveScreenshot(w, "expansive-footings.png");
    user_driver::ClickTab(*w.PCExpansiveFoundations->tabBar(), 1);
    SaveScreenshot(w, "expansive-piles.png");
}

// A typed input that is no number ends the page's entry with a message that
// names the input.
TEST_F(ExpansivePageTest, AnInputThatIsNoNumberIsNamed) {
    TFRMMain& w = Open();
    SwellingClay();
    ClickTab(pgShallowBC);
    ClickTab(pgExpansive);
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    Type(w.EDTActiveDepth, QStringLiteral("--"));
    ClickTab(pgShallowBC);
    script->Then(platform::AnswerMessage(platform::TModalResult::OK,
                                         QStringLiteral("'--' IS NOT A VALID FLOATING POINT VALUE FOR THE ACTIVE DEPTH")));
    ClickTab(pgExpansive);
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
}
