// What a run rests on that nobody typed is said by the run: a layer given
// only its depths is designed on the program's defaults, and every page's run
// on it says so once beside its results and in each result file it writes; a
// compression index held to its range is named wherever a settlement of the
// profile is reported. Everything is typed and clicked as the user does.
#include "tests/slope/ui/SlopePageFixture.h"

#include "model/GlobalsPages.h"
#include "piles/ui/HelicalGridColumns.h"
#include "piles/ui/PileGroupU.h"

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace slope_test;

namespace {

constexpr const char* kAssumedHeading =
    "THE DESIGN USES VALUES NOBODY TYPED (THEY ARE MARKED ON THE STRENGTH PARAMETERS PAGE):";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Occurrences(const QString& text, const QString& part) { return static_cast<int>(text.count(part)); }

class RunNoticesTest : public SlopePageTest {
protected:
    // Every message of a step is answered OK and kept for a look afterwards.
    template <class F>
    std::vector<platform::TDialogRecord> AnsweringEveryMessage(F step) {
        platform::TDialogScript any;
        for (int i = 0; i < 12; ++i) any.Then(platform::AnswerMessage(TModalResult::OK));
        step();
        QApplication::processEvents();
        return any.Shown();
    }

    // The texts of the notices, labels and edits the user sees on the window.
    int TimesShown(const QString& part) {
        int n = 0;
        for (QPlainTextEdit* e : Window->findChildren<QPlainTextEdit*>())
            if (e->isVisible()) n += Occurrences(e->toPlainText(), part);
        for (QLabel* l : Window->findChildren<QLabel*>())
            if (l->isVisible()) n += Occurrences(l->text(), part);
        return n;
    }

public:
    // The slope of the fixture drawn and searched.
    void DrawAndSearchSlope() {
        CutSlope();
        RunSearch();
    }

    // Opens the pile group window and clicks one of its run buttons.
    void RunGroup(TFRMMain& w, QPushButton* TFRMPileGroup::*button) {
        // The window is answered first, then whatever it says.
        platform::TDialogScript own;
        own.Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [button](QDialog& d) {
            auto& g = static_cast<TFRMPileGroup&>(d);
            d.resize(1100, 700);
            QApplication::processEvents();
            user_driver::ClickOn(*(g.*button));
            if (g.isVisible()) user_driver::ClickOn(*g.BitBtn1);
        }));
        for (int i = 0; i < 6; ++i) own.Then(platform::AnswerMessage(TModalResult::OK));
        user_driver::ClickOn(*w.BBTNDefinePileGroup);
        QApplication::processEvents();
    }

    // One helix plate 10 in. wide at 12 ft typed into the helix grid, then the run.
    void DesignOneHelix(TFRMMain& w) {
        TStringGrid& g = *w.SGRHelixData;
        for (const auto& [col, text] : {std::pair{helix_grid::Diameter, "10"}, std::pair{helix_grid::Depth, "12"}}) {
            user_driver::ClickCell(g, col, helix_grid::ShaftRow + 1);
            if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
            user_driver::TypeText(&g, QString::fromLatin1(text));
            user_driver::TypeKey(&g, Qt::Key_Return);
            QApplication::processEvents();
        }
        user_driver::ClickOn(*w.BBTNPileAxialHelixDesign);
    }

    void ChooseSheetPile(TFRMMain& w) {
        QComboBox* c = w.CBSheetPiles;
        const int item = c->findText(QStringLiteral("PZ27"));
        ASSERT_GE(item, 0);
        c->setCurrentIndex(item);
        emit c->activated(item);
    }
};

struct TRunCase {
    const char* Name;
    int Page;
    // A page the user visits first (-1: none).
    int Before;
    // What the user does on the page to run it (entering the page may run it).
    std::function<void(RunNoticesTest&, TFRMMain&)> Run;
    // The box beside the results that says it.
    QPlainTextEdit* TFRMMain::*Notices;
    // The result files the run writes.
    std::vector<const std::string*> Files;
};

}  // namespace

// One layer from 0 to 30 ft with nothing but its depths: the profile reads
// complete, and every page designs on the default material's drainage, unit
// weight and strength. Each run says so once beside its results, never in a
// message box, and each result file it writes has the notice once.
TEST_F(RunNoticesTest, EveryRunOnALayerOfDepthsOnlySaysOnceWhichValuesItAssumed) {
    const auto none = [](RunNoticesTest&, TFRMMain&) {};
    const auto clickTab = [](QTabWidget* TFRMMain::*tabs, int index) {
        return [tabs, index](RunNoticesTest&, TFRMMain& w) { user_driver::ClickTab(*(w.*tabs)->tabBar(), index); };
    };
    const TRunCase cases[] = {
        {"shallow footings", pgShallowBC, -1, none, &TFRMMain::TXTShallowNotices, {&TempFootingBCPath}},
        {"expansive soil", pgExpansive, pgShallowBC, none, &TFRMMain::TXTExpansiveNotices, {}},
        {"axial pile", pgPileBearingCapacity, -1, none, &TFRMMain::TXTPileNotices, {&TempPilePath, &TempPile2Path}},
        {"lateral pile", pgPileBearingCapacity, -1,
         clickTab(&TFRMMain::PageControl3, PileSubPageIndex(PileSubPage::Lateral)), &TFRMMain::TXTPileNotices,
         {&TempPile3Path}},
        {"axial pile group", pgPileBearingCapacity, -1,
         [](RunNoticesTest& t, TFRMMain& w) { t.RunGroup(w, &TFRMPileGroup::BBTNPileAxialDesign); },
         &TFRMMain::TXTPileNotices, {&TempPileGroupAxialPath}},
        {"lateral pile group", pgPileBearingCapacity, -1,
         [](RunNoticesTest& t, TFRMMain& w) { t.RunGroup(w, &TFRMPileGroup::BBTNTransversePileDesign); },
         &TFRMMain::TXTPileNotices, {&TransversePileGroupPath}},
        {"helical pile", pgHelicalPiles, -1, [](RunNoticesTest& t, TFRMMain& w) { t.DesignOneHelix(w); }, &TFRMMain::TXTHelicalNotices,
         {}},
        {"flexible wall", pgFlexibleWalls, -1,
         [](RunNoticesTest& t, TFRMMain& w) {
             t.ChooseSheetPile(w);
             user_driver::ClickOn(*w.BBTNWallDesign);
         },
         &TFRMMain::TXTFlexWallNotices, {&TempFileFWPath}},
        {"gravity wall on the drilled data", pgGravityCantileverWalls, -1,
         [](RunNoticesTest&, TFRMMain& w) {
             user_driver::ClickOn(*w.CBDrilledData);
             user_driver::ClickOn(*w.BBTNGravityWallVerifyData);
         },
         &TFRMMain::TXTGWNotices, {}},
        {"cantilever wall on the drilled data", pgGravityCantileverWalls, -1,
         [](RunNoticesTest&, TFRMMain& w) {
             user_driver::ClickTab(*w.PageControl5->tabBar(), 1);
             user_driver::ClickOn(*w.CBDrilledData);
             user_driver::ClickOn(*w.BBTNCantileverWallVerifyData);
         },
         &TFRMMain::TXTGWNotices, {}},
        {"slope", pgSlopeStability, -1,
         [](RunNoticesTest& t, TFRMMain&) { t.DrawAndSearchSlope(); },
         &TFRMMain::TXTSlopeNotices, {}},
    };
    const QString heading = QString::fromLatin1(kAssumedHeading);
    for (const TRunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetState();
        TFRMMain& w = Open(0);
        Enter(layer_grid::EndDepth, 2, "30");
        ASSERT_TRUE(LayerGeometryDefined);
        std::vector<platform::TDialogRecord> shown = AnsweringEveryMessage([&] {
            if (c.Before >= 0) ClickPage(c.Before);
            ClickPage(c.Page);
        });
        std::string said;
        for (const platform::TDialogRecord& r : shown) said.append(r.Text.toStdString()).append("\n");
        ASSERT_EQ(w.PageControl1->currentIndex(), c.Page) << said;
        const std::vector<platform::TDialogRecord> more = AnsweringEveryMessage([&] { c.Run(*this, w); });
        shown.insert(shown.end(), more.begin(), more.end());

        QPlainTextEdit& box = *(w.*c.Notices);
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(Occurrences(box.toPlainText(), heading), 1) << box.toPlainText().toStdString();
        EXPECT_TRUE(box.toPlainText().contains(QStringLiteral("LAYER 1: NO SOIL TYPE IS GIVEN")));
        EXPECT_TRUE(box.toPlainText().contains(QStringLiteral("LAYER 1: NO DRY UNIT WEIGHT")));
        EXPECT_EQ(TimesShown(heading), 1) << "said once on the page";
        for (const platform::TDialogRecord& r : shown)
            EXPECT_FALSE(r.Text.contains(QStringLiteral("NOBODY TYPED"))) << "not in a message box";
        for (const std::string* path : c.Files) {
            SCOPED_TRACE(*path);
            const std::string file = FileText(*path);
            ASSERT_FALSE(file.empty());
            std::string line = "\r\nNOTE: ";
            line.append(kAssumedHeading).append("\r\nNOTE: LAYER 1: NO SOIL TYPE IS GIVEN");
            EXPECT_NE(file.find(line), std::string::npos);
            EXPECT_EQ(file.find("NOBODY TYPED"), file.rfind("NOBODY TYPED")) << "once in the file";
        }
        // The page with its notice at both screen sizes, every control whole
        // (pictures written with STRATAVON_SCREENSHOT_DIR set).
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
            w.setFixedSize(size);
            QApplication::processEvents();
            std::string name = "notices-" + QString::fromLatin1(c.Name).replace(QLatin1Char(' '), QLatin1Char('-')).toStdString();
            name.append("-").append(std::to_string(size.width())).append(".png");
            SaveScreenshot(w, name.c_str());
        }
        // A switch to SI with conversion leaves no notice in the old units:
        // the page's results and their notice come back in the new ones, or
        // go together.
        AnsweringEveryMessage([&] { w.RGUnits->Button(1)->click(); });
        ASSERT_EQ(UnitSystem, 1);
        if (box.isVisibleTo(box.parentWidget())) {
            EXPECT_FALSE(box.toPlainText().contains(QStringLiteral("pcf"))) << "after the unit switch";
        }
        // A layer edit takes the results away and their notice with them: back
        // on the page, the box speaks of no value the profile now holds.
        AnsweringEveryMessage([&] {
            ClickPage(pgGeotechnicalData);
            Enter(layer_grid::DryUnitWeight, 2, "18");
            if (c.Before >= 0) ClickPage(c.Before);
            ClickPage(c.Page);
        });
        if (box.isVisibleTo(box.parentWidget())) {
            EXPECT_FALSE(box.toPlainText().contains(QStringLiteral("LAYER 1: NO DRY UNIT WEIGHT"))) << "after a layer edit";
        }
        // Clear Data leaves no notice of the profile it cleared.
        {
            platform::TDialogScript clear;
            clear.Then(platform::AnswerMessage(TModalResult::No));
            for (int i = 0; i < 6; ++i) clear.Then(platform::AnswerMessage(TModalResult::OK));
            user_driver::ClickOn(*w.BBTNClearData);
            QApplication::processEvents();
        }
        EXPECT_FALSE(box.isVisibleTo(box.parentWidget())) << "after Clear Data";
        Window.reset();
    }
}

// A peat-like clay typed in SI with W 900 % and a dry unit weight of
// 1.5 kN/m^3: the correlations give a Cc above 20, which is held at 20. The
// cantilever wall's base settlement on the drilled data says so beside the
// outcome and asks for a measured value; the gravity wall, which reports no
// settlement, does not speak of Cc.
TEST_F(RunNoticesTest, TheWallsBaseSettlementNamesTheHeldCompressionIndex) {
    TFRMMain& w = OpenAll(1);
    PickMaterialByList(1, 10);  // "CLAY", entry 11
    using namespace layer_grid;
    TypeProfile({EndDepth, WaterContent, DryUnitWeight}, {{"10", "900", "1.5"}});
    ASSERT_TRUE(LayerGeometryDefined);
    AnsweringEveryMessage([&] { ClickPage(pgGravityCantileverWalls); });
    AnsweringEveryMessage([&] {
        user_driver::ClickTab(*w.PageControl5->tabBar(), 1);
        user_driver::ClickOn(*w.CBDrilledData);
        user_driver::ClickOn(*w.BBTNCantileverWallVerifyData);
    });
    ASSERT_FALSE(w.EDTGWBaseSettlement->text().isEmpty());
    const QString shown = w.TXTGWNotices->toPlainText();
    EXPECT_TRUE(w.TXTGWNotices->isVisible());
    EXPECT_TRUE(shown.contains(QStringLiteral("LAYER 1: Cc BY THE CORRELATIONS IS "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("; IT IS HELD AT 20.00, THE TOP OF ITS RANGE (THE SETTLEMENT OF THE "
                                              "LAYER IS THEN UNDERESTIMATED). TYPE A MEASURED VALUE ON THE STRENGTH "
                                              "PARAMETERS PAGE IF YOU HAVE ONE.")))
        << shown.toStdString();
    EXPECT_EQ(TimesShown(QStringLiteral("Cc BY THE CORRELATIONS")), 1);
    // The gravity wall reports no settlement: its sub-page says nothing of Cc.
    AnsweringEveryMessage([&] {
        user_driver::ClickTab(*w.PageControl5->tabBar(), 0);
        user_driver::ClickOn(*w.BBTNGravityWallVerifyData);
    });
    EXPECT_EQ(TimesShown(QStringLiteral("Cc BY THE CORRELATIONS")), 0);
    // Back on the cantilever the notice of its check shows again.
    AnsweringEveryMessage([&] { user_driver::ClickTab(*w.PageControl5->tabBar(), 1); });
    EXPECT_EQ(TimesShown(QStringLiteral("Cc BY THE CORRELATIONS")), 1);
}

// The same clay on the Shallow page: the settlement's file and the page name
// the held Cc once, and so does the Expansive Soil page, whose footing grid
// shows those settlements.
TEST_F(RunNoticesTest, TheFootingSettlementNamesTheHeldCompressionIndexOnThePage) {
    TFRMMain& w = OpenAll(1);
    PickMaterialByList(1, 10);
    using namespace layer_grid;
    TypeProfile({EndDepth, WaterContent, DryUnitWeight}, {{"10", "900", "1.5"}});
    AnsweringEveryMessage([&] { ClickPage(pgShallowBC); });
    const QString shown = w.TXTShallowNotices->toPlainText();
    EXPECT_TRUE(w.TXTShallowNotices->isVisible());
    EXPECT_TRUE(shown.contains(QStringLiteral("; IT IS HELD AT 20.00, THE TOP OF ITS RANGE"))) << shown.toStdString();
    EXPECT_EQ(TimesShown(QStringLiteral("Cc BY THE CORRELATIONS")), 1);
    const std::string file = FileText(TempFootingBCPath);
    EXPECT_NE(file.find("\r\nNOTE: LAYER 1: Cc BY THE CORRELATIONS IS "), std::string::npos);
    AnsweringEveryMessage([&] { ClickPage(pgExpansive); });
    ASSERT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    EXPECT_TRUE(w.TXTExpansiveNotices->isVisible());
    EXPECT_EQ(TimesShown(QStringLiteral("Cc BY THE CORRELATIONS")), 1);
}
