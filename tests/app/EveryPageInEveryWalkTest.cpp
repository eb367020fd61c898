// Every page of the main window takes part in every walk over the pages: each
// is built on its tab, Clear Data leaves no notice of the project before on
// any page, an input of every page (the soil profile) takes every page's
// results away, and a unit switch rewrites every page's numbers. The pages
// are found as the user sees them (the tabs, the boxes and grids on each),
// and every page is run in one window first, as a user goes through them.
#include "tests/slope/ui/SlopePageFixture.h"

#include "model/GlobalsPages.h"
#include "piles/ui/HelicalGridColumns.h"
#include "platform/LineChart.h"
#include "shallow/ui/ExpansiveGrids.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace slope_test;

namespace {

// The pages of the program, as the manual names them, in tab order.
const char* const kPages[] = {"Geotechnical Data", "Strength Parameters", "Shallow Bearing Capacity",
                              "Pile Bearing Capacity", "Expansive Soil", "Flexible Walls",
                              "Slope Stability", "Helical Piles - \u03B2", "Gravity Walls - \u03B2"};
constexpr int kPageCount = static_cast<int>(std::size(kPages));

// The analysis pages: each has a run, results and notices of what a run rested on.
const int kAnalysisPages[] = {pgShallowBC, pgPileBearingCapacity, pgExpansive, pgFlexibleWalls,
                              pgSlopeStability,  pgHelicalPiles,      pgGravityCantileverWalls};

bool GridHasText(const TStringGrid& g, std::initializer_list<int> columns = {}) {
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            if ((columns.size() == 0 || std::find(columns.begin(), columns.end(), c) != columns.end()) &&
                !g.Cells(c, r).trimmed().isEmpty())
                return true;
    return false;
}

bool ChartHasPoints(TLineChart& c) {
    for (int i = 0; i < c.SeriesCount(); ++i)
        if (c.Series(i)->Count() > 0) return true;
    return false;
}

class EveryPageInEveryWalkTest : public SlopePageTest {
protected:
    // Every message of a step is answered OK.
    template <class F>
    void AnsweringEveryMessage(F step) {
        platform::TDialogScript any;
        for (int i = 0; i < 16; ++i) any.Then(platform::AnswerMessage(TModalResult::OK));
        step();
        QApplication::processEvents();
    }

    QWidget* Sheet(int page) { return Window->PageControl1->widget(page); }

    // The boxes of a page that say what a run rested on (read-only texts).
    std::vector<QPlainTextEdit*> NoticeBoxes(int page) {
        std::vector<QPlainTextEdit*> boxes;
        for (QPlainTextEdit* e : Sheet(page)->findChildren<QPlainTextEdit*>())
            if (e->isReadOnly()) boxes.push_back(e);
        return boxes;
    }
    bool SaysSomething(int page) {
        for (QPlainTextEdit* e : NoticeBoxes(page))
            if (!e->toPlainText().trimmed().isEmpty() && e->isVisibleTo(e->parentWidget())) return true;
        return false;
    }

    // Whether the page shows results of a run: its result grids, charts and
    // outcome texts.
    bool ShowsResults(int page) {
        TFRMMain& w = *Window;
        switch (page) {
            case pgShallowBC: return GridHasText(*w.SGrdShallowBC) || ChartHasPoints(*w.TCBearingCapacity);
            case pgPileBearingCapacity: return GridHasText(*w.SGRDPileAxialBC) || ChartHasPoints(*w.TCAxialBearingCapacity);
            case pgExpansive:
                return GridHasText(*w.SGRDExpansiveShallow,
                                   {expansive_shallow_grid::MinPressure, expansive_shallow_grid::FreeSwell});
            case pgFlexibleWalls: return ChartHasPoints(*w.TCWallBending) || !w.EDTFlexWallPassiveFS->text().trimmed().isEmpty();
            case pgSlopeStability: return FailureSurfaceCount > 0 || !w.LblFailureCircleXYR->text().trimmed().isEmpty();
            case pgHelicalPiles: return !w.LBLHelicalCompression->text().trimmed().isEmpty();
            case pgGravityCantileverWalls: return !w.EdtGWSlideFactorOfSafety->text().trimmed().isEmpty();
        }
        return false;
    }

    // One layer 0 - 30 ft with nothing but its depths, then every analysis
    // page run as the user runs it; each says beside its results which
    // values nobody typed.
    void RunEveryPage() {
        TFRMMain& w = Open(0);
        Enter(layer_grid::EndDepth, 2, "30");
        ASSERT_TRUE(LayerGeometryDefined);
        // Entering the Shallow, pile and Expansive pages runs them.
        AnsweringEveryMessage([&] {
            ClickPage(pgShallowBC);
            ClickPage(pgPileBearingCapacity);
            ClickPage(pgExpansive);
        });
        AnsweringEveryMessage([&] {
            ClickPage(pgHelicalPiles);
            TStringGrid& g = *w.SGRHelixData;
            for (const auto& [col, text] : {std::pair{helix_grid::Diameter, "10"}, std::pair{helix_grid::Depth, "12"}}) {
                user_driver::ClickCell(g, col, helix_grid::ShaftRow + 1);
                if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
                user_driver::TypeText(&g, QString::fromLatin1(text));
                user_driver::TypeKey(&g, Qt::Key_Return);
                QApplication::processEvents();
            }
            user_driver::ClickOn(*w.BBTNPileAxialHelixDesign);
        });
        AnsweringEveryMessage([&] {
            ClickPage(pgFlexibleWalls);
            QComboBox* c = w.CBSheetPiles;
            const int item = c->findText(QStringLiteral("PZ27"));
            c->setCurrentIndex(item);
            emit c->activated(item);
            QApplication::processEvents();
            user_driver::ClickOn(*w.BBTNWallDesign);
        });
        AnsweringEveryMessage([&] {
            ClickPage(pgGravityCantileverWalls);
            user_driver::ClickOn(*w.CBDrilledData);
            user_driver::ClickOn(*w.BBTNGravityWallVerifyData);
        });
        AnsweringEveryMessage([&] {
            ClickPage(pgSlopeStability);
            CutSlope();
            RunSearch();
        });
        for (int page : kAnalysisPages) {
            SCOPED_TRACE(kPages[page]);
            ASSERT_TRUE(ShowsResults(page)) << "the run of the page shows no results";
            ASSERT_TRUE(SaysSomething(page)) << "the run of the page says nothing of the values nobody typed";
        }
    }
};

}  // namespace

// Each page is on its tab, in order, with its controls built on it; every
// analysis page has a box for what its runs rest on.
TEST_F(EveryPageInEveryWalkTest, EveryPageIsBuiltOnItsTab) {
    TFRMMain& w = Open(0);
    ASSERT_EQ(w.PageControl1->count(), kPageCount);
    for (int page = 0; page < kPageCount; ++page) {
        SCOPED_TRACE(kPages[page]);
        EXPECT_EQ(w.PageControl1->tabText(page), QString::fromUtf8(kPages[page]));
        EXPECT_TRUE(w.PageControl1->isTabVisible(page) || page == pgHelicalPiles || page == pgGravityCantileverWalls);
        EXPECT_GE(Sheet(page)->findChildren<QWidget*>().size(), 3) << "nothing built on the page";
    }
    for (int page : kAnalysisPages) EXPECT_FALSE(NoticeBoxes(page).empty()) << kPages[page];
}

// After every page was run, Clear Data, and a read of the project (saved
// after the runs), leave no page saying anything of the runs before.
TEST_F(EveryPageInEveryWalkTest, ClearDataAndAReadLeaveNoPageSpeakingOfTheRunsBefore) {
    for (const bool read : {false, true}) {
        SCOPED_TRACE(read ? "a read" : "Clear Data");
        ResetState();
        RunEveryPage();
        if (read) {
            const std::string path = Folder->File("every page.zkd");
            script->Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
            Window->SaveData1->trigger();
            ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
            platform::TDialogScript reading;
            if (DataModified)
                reading.Then(AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")));
            reading.Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
                .Then(platform::AnswerFile(QString::fromStdString(path),
                                           QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")));
            for (int i = 0; i < 6; ++i) reading.Then(AnswerMessage(TModalResult::OK));
            Window->ReadData1->trigger();
            QApplication::processEvents();
            ASSERT_EQ(CurrentDataFile, path) << reading.Transcript().toStdString();
        } else {
            platform::TDialogScript clear;
            clear.Then(platform::AnswerMessage(TModalResult::No));
            for (int i = 0; i < 6; ++i) clear.Then(platform::AnswerMessage(TModalResult::OK));
            user_driver::ClickOn(*Window->BBTNClearData);
            QApplication::processEvents();
        }
        for (int page = 0; page < kPageCount; ++page) {
            SCOPED_TRACE(kPages[page]);
            for (QPlainTextEdit* box : NoticeBoxes(page)) {
                EXPECT_FALSE(box->isVisibleTo(box->parentWidget())) << box->objectName().toStdString();
                EXPECT_TRUE(box->toPlainText().isEmpty()) << box->objectName().toStdString();
            }
        }
        Window.reset();
    }
}

// After every page was run, a unit weight typed for the layer (an input of
// every page) takes the results of every page away as soon as another page
// is entered (one that runs nothing itself).
TEST_F(EveryPageInEveryWalkTest, AProfileChangeTakesEveryPagesResultsAway) {
    RunEveryPage();
    AnsweringEveryMessage([&] {
        ClickPage(pgGeotechnicalData);
        Enter(layer_grid::DryUnitWeight, 2, "110");
        ClickPage(pgStrengthParameters);
    });
    ASSERT_EQ(Window->PageControl1->currentIndex(), pgStrengthParameters);
    for (int page : kAnalysisPages) EXPECT_FALSE(ShowsResults(page)) << kPages[page];
}

// After every page was shown (each writes its inputs), a converted switch
// to SI rewrites the numbers of every page: on each, some typed value or
// table cell now reads in the new units. The switch is made from the
// Strength Parameters page, so that no page is brought up to date by being
// entered afterwards.
TEST_F(EveryPageInEveryWalkTest, AConvertedUnitSwitchRewritesEveryPage) {
    RunEveryPage();
    AnsweringEveryMessage([&] {
        ClickPage(pgGravityCantileverWalls);
        user_driver::ClickTab(*Window->PageControl5->tabBar(), 1);
        user_driver::ClickTab(*Window->PageControl5->tabBar(), 0);
        ClickPage(pgStrengthParameters);
    });
    // The numbers of a page: its edits and the cells of its tables below
    // their headings.
    auto numbers = [&](int page) {
        std::map<QObject*, QStringList> shown;
        for (QLineEdit* e : Sheet(page)->findChildren<QLineEdit*>()) shown[e] << e->text();
        for (TStringGrid* g : Sheet(page)->findChildren<TStringGrid*>())
            for (int r = g->FixedRows(); r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c) shown[g] << g->Cells(c, r);
        return shown;
    };
    std::vector<std::map<QObject*, QStringList>> before;
    for (int page = 0; page < kPageCount; ++page) before.push_back(numbers(page));
    AnsweringEveryMessage([&] { Window->RGUnits->Button(1)->click(); });
    ASSERT_EQ(UnitSystem, 1);
    ASSERT_EQ(Window->PageControl1->currentIndex(), pgStrengthParameters);
    for (int page = 0; page < kPageCount; ++page) {
        SCOPED_TRACE(kPages[page]);
        if (page == pgStrengthParameters) continue;  // the page shown: it is brought up to date by the switch itself
        const auto after = numbers(page);
        int changed = 0;
        for (const auto& [control, texts] : after)
            if (before[static_cast<std::size_t>(page)].at(control) != texts) ++changed;
        EXPECT_GT(changed, 0) << "no number of the page was rewritten in SI units";
    }
}
