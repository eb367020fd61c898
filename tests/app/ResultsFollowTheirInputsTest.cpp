// Results stand only beside the inputs they were made from. For every page
// with a run button: the page is run to results, then one of its inputs,
// drawn at random from the controls a user can change there, is changed as a
// user changes it (a number typed and the edit left, a box clicked, an item
// chosen); whatever the page shows then must be what a run on the inputs now
// gives, or nothing. A change that is no change (the same number typed again,
// the focus passing through an edit) leaves the results as they were. The
// soil profile and the unit system are inputs of every page.
#include "tests/slope/ui/SlopePageFixture.h"

#include "app/GridColumns.h"
#include "piles/ui/HelicalGridColumns.h"
#include "shallow/ui/ExpansiveGrids.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "platform/LineChart.h"
#include "platform/ResultsWatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>

namespace {

using namespace slope_test;

// What a page shows of its last run: the texts of its result grids, labels
// and charts (a chart by its title and points), one text each.
using TShown = QStringList;

void AddGrid(TShown& shown, const TStringGrid& g, const char* name, std::set<int> columns = {}) {
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) {
            if (!columns.empty() && !columns.count(c)) continue;
            const QString t = g.Cells(c, r).trimmed();
            if (!t.isEmpty()) shown << QStringLiteral("%1[%2,%3] %4").arg(QString::fromLatin1(name)).arg(c).arg(r).arg(t);
        }
}

void AddChart(TShown& shown, TLineChart& c, const char* name) {
    const QString n = QString::fromLatin1(name);
    if (!c.Title().trimmed().isEmpty() && c.SeriesCount() > 0) shown << n + QStringLiteral(" title ") + c.Title();
    for (int i = 0; i < c.SeriesCount(); ++i) {
        const TLineSeries* s = c.Series(i);
        if (s->Count() == 0) continue;
        // The points, by a sum that any change of one of them changes.
        double sum = 0;
        for (int k = 0; k < s->Count(); ++k) sum += (k + 1) * s->XValue(k) + (k + 2) * s->YValue(k);
        const QString points = QStringLiteral("%1 points, first %2,%3, sum %4")
                                   .arg(s->Count())
                                   .arg(s->XValue(0))
                                   .arg(s->YValue(0))
                                   .arg(sum, 0, 'g', 12);
        shown << n + QStringLiteral(" series ") + points;
    }
    // An empty chart keeps no range of the points it showed.
    bool empty = true;
    for (int i = 0; i < c.SeriesCount(); ++i) empty = empty && c.Series(i)->Count() == 0;
    if (empty) {
        if ((c.BottomAxis().Minimum() != 0 || c.BottomAxis().Maximum() != 1 || c.LeftAxis().Minimum() != 0 ||
                      c.LeftAxis().Maximum() != 1))
            shown << n + QStringLiteral(" empty, axes %1..%2 x %3..%4")
                             .arg(c.BottomAxis().Minimum())
                             .arg(c.BottomAxis().Maximum())
                             .arg(c.LeftAxis().Minimum())
                             .arg(c.LeftAxis().Maximum());
    }
}

void AddText(TShown& shown, const QString& text, const char* name) {
    if (!text.trimmed().isEmpty()) shown << QString::fromLatin1(name) + QStringLiteral(" ") + text.trimmed();
}

// One page of the property: how it is made ready and run, what it shows of
// a run, and the controls on it that are no input of its results.
struct TPageCase {
    const char* Name;
    int Page;  // TMainPage
    int Units;
    // From a fresh window: the profile, the page entered, ready to run.
    std::function<void()> Ready;
    std::function<void()> Run;
    std::function<TShown()> Shown;
    // Controls that only choose what is shown, or act (not inputs).
    std::function<std::vector<QWidget*>()> NotInputs;
};

class ResultsFollowTheirInputsTest : public SlopePageTest {
protected:
    // Every message the change or the run raises is answered with its first
    // button; the property is about what is shown, not what is said.
    struct TLenient {
        explicit TLenient(int n = 12) {
            for (int i = 0; i < n; ++i) script.Then(platform::AnswerMessage(TModalResult::OK));
        }
        platform::TDialogScript script;
    };

    // A click into a window makes it the active one (a list window of the
    // page may have been).
    static void Activate(QWidget* w) {
        w->window()->activateWindow();
        QApplication::processEvents();
    }
    void Click(QAbstractButton* b) {
        Activate(b);
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            user_driver::ClickAt(b, QPoint(8, b->height() / 2));
        else
            user_driver::ClickOn(*b);
        QApplication::processEvents();
    }
    // A text typed over an edit's text, the edit then left with Tab.
    void TypeAndLeave(QLineEdit* e, const QString& text) {
        Activate(e);
        e->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
        user_driver::SendKey(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Choose(QComboBox* c, int item) {
        Activate(c);
        c->setFocus(Qt::MouseFocusReason);
        c->setCurrentIndex(item);
        emit c->activated(item);
        QApplication::processEvents();
    }

    static bool Visible(QWidget* w, QWidget* page) { return w->isVisibleTo(page) && w->isEnabled() && w->isVisible(); }

    // The inputs a user can change on the page shown.
    struct TInputs {
        std::vector<QLineEdit*> Edits;
        std::vector<QAbstractButton*> Buttons;
        std::vector<QComboBox*> Combos;
        std::size_t Count() const { return Edits.size() + Buttons.size() + Combos.size(); }
    };
    TInputs InputsOf(const TPageCase& p) {
        QWidget* page = Window->PageControl1->widget(p.Page);
        auto excluded = [&](QWidget* w) {
            for (QWidget* x : p.NotInputs ? p.NotInputs() : std::vector<QWidget*>{})
                if (x == w || x->isAncestorOf(w)) return true;
            return false;
        };
        TInputs in;
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            if (!Visible(e, page) || e->isReadOnly() || excluded(e)) continue;
            if (qobject_cast<QComboBox*>(e->parentWidget())) continue;
            if (qobject_cast<TStringGrid*>(e->parentWidget()) || qobject_cast<TStringGrid*>(e->parentWidget()->parentWidget()))
                continue;
            bool number = false;
            e->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
            if (number) in.Edits.push_back(e);
        }
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
            if (!Visible(b, page) || excluded(b)) continue;
            if (qobject_cast<QCheckBox*>(b) || (qobject_cast<QRadioButton*>(b) && !b->isChecked()))
                in.Buttons.push_back(b);
        }
        for (QComboBox* c : page->findChildren<QComboBox*>())
            if (Visible(c, page) && !excluded(c) && c->count() > 1) in.Combos.push_back(c);
        return in;
    }

    // Another number than the edit shows, near it.
    static QString OtherNumber(const QString& text, std::mt19937& rng) {
        const double v = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        static const double factors[] = {0.8, 0.9, 1.1, 1.2};
        double n = v == 0 ? 1.0 : v * factors[std::uniform_int_distribution<int>(0, 3)(rng)];
        if (std::abs(n - v) < 0.01) n = v + 1.0;
        return QString::number(n, 'f', std::abs(n) < 1 ? 3 : 2);
    }

    // Changes one input drawn at random; returns what was done.
    QString ChangeOne(const TPageCase& p, std::mt19937& rng) {
        const TInputs in = InputsOf(p);
        if (in.Count() == 0) return QString();
        std::size_t k = std::uniform_int_distribution<std::size_t>(0, in.Count() - 1)(rng);
        if (k < in.Edits.size()) {
            QLineEdit* e = in.Edits[k];
            const QString text = OtherNumber(e->text(), rng);
            const QString what = QStringLiteral("%1 \"%2\" typed over \"%3\"").arg(e->objectName(), text, e->text());
            TypeAndLeave(e, text);
            return what;
        }
        k -= in.Edits.size();
        if (k < in.Buttons.size()) {
            QAbstractButton* b = in.Buttons[k];
            const QString what = QStringLiteral("%1 \"%2\" clicked").arg(b->objectName(), b->text());
            Click(b);
            return what;
        }
        k -= in.Buttons.size();
        QComboBox* c = in.Combos[k];
        int item = std::uniform_int_distribution<int>(0, c->count() - 2)(rng);
        if (item >= c->currentIndex()) ++item;
        const QString what = QStringLiteral("%1 item %2 chosen").arg(c->objectName()).arg(item);
        Choose(c, item);
        return what;
    }

    // Ready and run to results (false when the run shows none).
    bool ReadyAndRun(const TPageCase& p) {
        SiteWindows.clear();
        Window.reset();
        ResetState();
        TLenient lenient;
        p.Ready();
        p.Run();
        return !p.Shown().isEmpty();
    }

    // What is shown after a change must be what a run now gives, or nothing.
    void ExpectBelonging(const TPageCase& p, const TShown& before, const QString& what) {
        TShown after, rerun;
        {
            TLenient lenient;
            after = p.Shown();
            p.Run();
            rerun = p.Shown();
        }
        if (after.isEmpty()) return;
        EXPECT_TRUE(after == rerun) << p.Name << ": after " << what.toStdString()
                                << " the page shows results a run does not give; shown before the change:\n"
                                << before.mid(0, 4).join(QStringLiteral("\n")).toStdString() << "\nshown after:\n"
                                << after.mid(0, 4).join(QStringLiteral("\n")).toStdString();
    }

    std::vector<TPageCase> Pages();
};

std::vector<TPageCase> ResultsFollowTheirInputsTest::Pages() {
    auto sand = [this](int units) {
        Open(units);
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, units == 1 ? "20" : "60");
        Enter(layer_grid::DryUnitWeight, 2, units == 1 ? "18.85" : "120");
        Enter(layer_grid::SPTBlows, 2, "20");
    };
    auto clay = [this] {
        Open(0);
        PickMaterial(1, TMaterial::Clay, "CLAY", 11);
        using namespace layer_grid;
        TypeProfile({EndDepth, SPTBlows, WaterContent, PlasticityIndex, LiquidLimit}, {{"40", "25", "20", "30", "55"}});
    };
    auto page = [this](int p) { user_driver::ClickTab(*Window->PageControl1->tabBar(), p); };
    auto W = [this]() -> TFRMMain& { return *Window; };
    std::vector<TPageCase> pages;

    pages.push_back({"Shallow Bearing Capacity", pgShallowBC, 0,
                     [=] {
                         sand(0);
                         page(pgShallowBC);
                     },
                     [=, this] { Click(W().BBTNFoundationDesign); },
                     [=] {
                         TShown s;
                         AddGrid(s, *W().SGrdShallowBC, "bearing");
                         AddGrid(s, *W().SGRDSettlements, "settlements");
                         AddChart(s, *W().TCBearingCapacity, "bearing chart");
                         AddChart(s, *W().TCFootingSettlement, "settlement chart");
                         return s;
                     },
                     {}});
    pages.push_back({"Pile Bearing Capacity, axial", pgPileBearingCapacity, 0,
                     [=] {
                         sand(0);
                         page(pgPileBearingCapacity);
                     },
                     [=, this] { Click(W().BBTNPileAxialDesign); },
                     [=] {
                         TShown s;
                         AddGrid(s, *W().SGRDPileAxialBC, "capacity");
                         AddGrid(s, *W().SGRDSelectPile, "lengths");
                         AddChart(s, *W().TCAxialBearingCapacity, "capacity chart");
                         AddChart(s, *W().TCAxialLoadDeformation, "load-settlement chart");
                         return s;
                     },
                     // The trace of the curves and the group's offer choose what is shown.
                     [=]() -> std::vector<QWidget*> {
                         return {W().CBTraceAxialPileGraphs, W().CBPileGroup, W().PageControl3->tabBar()};
                     }});
    pages.push_back({"Pile Bearing Capacity, lateral", pgPileBearingCapacity, 0,
                     [=] {
                         sand(0);
                         page(pgPileBearingCapacity);
                         user_driver::ClickTab(*W().PageControl3->tabBar(), PileSubPageIndex(PileSubPage::Lateral));
                     },
                     [=] {
                         W().BBTNTransversePileDesign->click();
                         QApplication::processEvents();
                     },
                     [=] {
                         TShown s;
                         AddGrid(s, *W().SGRDTransversePile, "lateral table");
                         AddChart(s, *W().TCShearAndBending, "depth chart");
                         return s;
                     },
                     [=]() -> std::vector<QWidget*> {
                         return {W().CBTraceAxialPileGraphs, W().CBPileGroup, W().PageControl3->tabBar(),
                                 W().PNLSelectPileGraph};
                     }});
    pages.push_back({"Expansive Soils", pgExpansive, 0,
                     [=] {
                         clay();
                         page(pgShallowBC);
                         page(pgExpansive);
                     },
                     [=] {
                         W().BBTNExpansiveDesign->click();
                         QApplication::processEvents();
                     },
                     [=] {
                         TShown s;
                         // The design's columns (the others repeat the footings and piles of their pages).
                         AddGrid(s, *W().SGRDExpansiveShallow, "footings",
                                 {expansive_shallow_grid::MinPressure, expansive_shallow_grid::FreeSwell});
                         AddGrid(s, *W().sGRDExpansivePiles, "piles", {expansive_pile_grid::MinPileLength});
                         return s;
                     },
                     [=]() -> std::vector<QWidget*> { return {W().PCExpansiveFoundations->tabBar()}; }});
    pages.push_back({"Helical Piles", pgHelicalPiles, 0,
                     [=] {
                         clay();
                         page(pgHelicalPiles);
                         TStringGrid& g = *W().SGRHelixData;
                         for (auto [c, t] : {std::pair{helix_grid::Diameter, "12"}, std::pair{helix_grid::Depth, "20"}}) {
                             user_driver::ClickCell(g, c, helix_grid::ShaftRow + 1);
                             if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
                             TypeText(&g, QString::fromLatin1(t));
                             TypeKey(&g, Qt::Key_Return);
                         }
                         QApplication::processEvents();
                     },
                     [=, this] { Click(W().BBTNPileAxialHelixDesign); },
                     [=] {
                         TShown s;
                         AddGrid(s, *W().SGRHelixData, "helices", {helix_grid::PlateBearing, helix_grid::IntervalSide});
                         AddGrid(s, *W().SGRHelixMinThickness, "thickness", {1});
                         AddText(s, W().LBLHelicalCompression->text(), "compression");
                         AddText(s, W().LBLHelicalTension->text(), "tension");
                         return s;
                     },
                     // The plate count is judged with the plate grid (a count typed adds rows to fill).
                     [=]() -> std::vector<QWidget*> { return {W().EdtNumberOfHelixPlates}; }});
    pages.push_back({"Flexible Walls", pgFlexibleWalls, 0,
                     [=, this] {
                         sand(0);
                         page(pgFlexibleWalls);
                         QComboBox* c = W().CBSheetPiles;
                         Choose(c, c->findText(QStringLiteral("PZ27")));
                     },
                     [=, this] { Click(W().BBTNWallDesign); },
                     [=] {
                         TShown s;
                         AddChart(s, *W().TCWallBending, "wall chart");
                         AddText(s, W().EDTFlexWallPassiveFS->text(), "passive FS");
                         return s;
                     },
                     [=]() -> std::vector<QWidget*> {
                         return {W().PNLSelectFlexWallGraph, W().BBTNShowCurrentAnchors};
                     }});
    auto wall = [=](bool cantilever) {
        return [=] {
            sand(0);
            Layers[1].FrictionAngle = 30.0;
            Layers[1].UnitWeight = 110.0;
            Layers[1].cohesion = 0.0;
            page(pgGravityCantileverWalls);
            if (cantilever) user_driver::ClickTab(*W().PageControl5->tabBar(), 1);
        };
    };
    auto wallShown = [=] {
        TShown s;
        for (QLineEdit* e : {W().EdtGWActiveEarthPressure, W().EdtGWPassiveEarthPressure, W().EdtGWSlideResistance,
                             W().EdtGWSlideFactorOfSafety, W().EdtGWOverturningMoment, W().EdtGWResistingMoment,
                             W().EdtGWOverturnFactorOfSafety, W().EdtGWBCFS, W().EDTGWBaseSettlement,
                             W().EDTGWBaseInclination})
            AddText(s, e->text(), e->objectName().toLatin1().constData());
        return s;
    };
    pages.push_back({"Gravity Walls", pgGravityCantileverWalls, 0, wall(false),
                     [=, this] { Click(W().BBTNGravityWallVerifyData); }, wallShown,
                     [=]() -> std::vector<QWidget*> { return {W().PageControl5->tabBar()}; }});
    pages.push_back({"Cantilever Walls", pgGravityCantileverWalls, 0, wall(true),
                     [=, this] { Click(W().BBTNCantileverWallVerifyData); }, wallShown,
                     [=]() -> std::vector<QWidget*> { return {W().PageControl5->tabBar()}; }});
    pages.push_back({"Slope Stability", pgSlopeStability, 0,
                     [=, this] {
                         EnterSlopePage();
                         CutSlope();
                     },
                     [=, this] { RunSearch(); },
                     [=] {
                         TShown s;
                         if (FailureSurfaceCount > 0) s << QStringLiteral("circles %1").arg(FailureSurfaceCount);
                         AddText(s, W().LblFailureCircleXYR->text(), "header");
                         for (int r = 2; r < W().SGRDFailureSurfaces->RowCount(); ++r)
                             s << QStringLiteral("list row ") + W().SGRDFailureSurfaces->Cells(1, r);
                         return s;
                     },
                     // The drawing's look, the editing tools and the sub-pages choose what is shown.
                     [=]() -> std::vector<QWidget*> {
                         return {W().CBSlopeShowGrid,      W().CBClosestGridPoint, W().CBMaintainAspectRatio,
                                 W().CBShowLayerLabels,    W().CBShowGradeLabels,  W().CBAllowFontResizing,
                                 W().RGInsertDeleteSlopePoints, W().CBCurrentSlope, W().PageControl4->tabBar(),
                                 W().MISlopeStability,     W().CBRefinedSearch,    W().EDTSlopeXMin,
                                 W().EDTSlopeXMax,         W().EDTSlopeYMin,       W().EDTSlopeYMax,
                                 W().CBSlopeLoadOrientation};
                     }});
    return pages;
}

}  // namespace

TEST_F(ResultsFollowTheirInputsTest, AnInputChangedLeavesNoResultOfTheRunBefore) {
    std::mt19937 rng(20261217);
    const std::vector<TPageCase> pages = Pages();
    for (const TPageCase& p : pages) {
        SCOPED_TRACE(p.Name);
        bool ready = false;
        for (int n = 0; n < 20; ++n) {
            // The page goes on from the run after the last change while it shows results.
            const bool onPage = ready && Window->PageControl1->currentIndex() == p.Page &&
                                (p.Page != pgPileBearingCapacity ||
                                 Window->PageControl3->currentIndex() == (std::string(p.Name).find("lateral") != std::string::npos ? 1 : 0));
            if (!onPage || p.Shown().isEmpty()) {
                ASSERT_TRUE(ReadyAndRun(p)) << p.Name << " shows no results after its run";
            }
            ready = true;
            const TShown before = p.Shown();
            QString what;
            {
                TLenient lenient;
                what = ChangeOne(p, rng);
            }
            ASSERT_FALSE(what.isEmpty()) << "no input found";
            ExpectBelonging(p, before, what);
        }
    }
}

// The focus passing through an edit, and its own number typed again (also
// in another spelling: "20" over "20.00"), change nothing: the results stay.
TEST_F(ResultsFollowTheirInputsTest, AChangeThatIsNoChangeKeepsTheResults) {
    std::mt19937 rng(20261218);
    const std::vector<TPageCase> pages = Pages();
    for (const TPageCase& p : pages) {
        SCOPED_TRACE(p.Name);
        ASSERT_TRUE(ReadyAndRun(p)) << p.Name << " shows no results after its run";
        const TShown before = p.Shown();
        const TInputs in = InputsOf(p);
        ASSERT_FALSE(in.Edits.empty());
        for (int n = 0; n < 6; ++n) {
            QLineEdit* e = in.Edits[std::uniform_int_distribution<std::size_t>(0, in.Edits.size() - 1)(rng)];
            const QString shown = e->text();
            TLenient lenient;
            // Through the edit and out again.
            Activate(e);
            e->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            user_driver::SendKey(e, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(p.Shown() == before) << p.Name << ": the focus passing through " << e->objectName().toStdString();
            // The same number again, as shown and in its shortest spelling.
            const double v = shown.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            for (const QString& same : {shown, QString::number(v, 'g', 12)}) {
                TypeAndLeave(e, same);
                EXPECT_TRUE(p.Shown() == before)
                    << p.Name << ": \"" << same.toStdString() << "\" typed over \"" << shown.toStdString() << "\" in "
                    << e->objectName().toStdString();
            }
        }
    }
}

// The soil profile and the unit system are inputs of every page: a blow count
// typed on the Geotechnical Data page, or a switch of units without
// conversion, leaves no page showing results of the profile before.
TEST_F(ResultsFollowTheirInputsTest, AProfileOrUnitChangeLeavesNoResultOfTheRunBefore) {
    const std::vector<TPageCase> pages = Pages();
    for (const TPageCase& p : pages) {
        for (int change = 0; change < 2; ++change) {
            SCOPED_TRACE(p.Name);
            ASSERT_TRUE(ReadyAndRun(p)) << p.Name << " shows no results after its run";
            const TShown before = p.Shown();
            QString what;
            {
                TLenient lenient;
                if (change == 0) {
                    what = QStringLiteral("a blow count typed on the Geotechnical Data page");
                    ClickPage(pgGeotechnicalData);
                    Enter(layer_grid::SPTBlows, 2, QStringLiteral("13"));
                    ClickPage(p.Page);
                    if (p.Page == pgPileBearingCapacity && std::string(p.Name).find("lateral") != std::string::npos)
                        user_driver::ClickTab(*Window->PageControl3->tabBar(), PileSubPageIndex(PileSubPage::Lateral));
                } else {
                    what = QStringLiteral("the units switched to SI without conversion");
                    Window->CBRefreshData->setChecked(false);
                    Activate(Window->RGUnits);
                    Window->RGUnits->Button(1)->click();
                    QApplication::processEvents();
                }
            }
            ExpectBelonging(p, before, what);
        }
    }
}

// The results watch of the window reads a typed number as the pages read
// their inputs (either decimal separator, blanks at the ends, an exponent;
// no "nan", "inf" or hexadecimal): two texts say the same exactly where
// both read as one finite value, or they are the same text.
TEST_F(ResultsFollowTheirInputsTest, TheWatchReadsATypedNumberAsThePagesDo) {
    Open();
    const struct {
        const char* A;
        const char* B;
        bool Same;
    } pairs[] = {
        {"20", "20.00", true},      {"1,5", "1.5", true},       {" 3 ", "3", true},
        {"1e2", "100", true},       {"+5", "5.", true},         {".5", "0,50", true},
        {"-0", "0", true},          {"2.5", "2.50001", false},  {"abc", "abc", true},
        {"abc", "abd", false},      {"0x10", "16", false},      {"nan", "NAN", false},
        {"inf", "INF", false},      {"", "0", false},           {"1,000.5", "1000.5", false},
        {"1e999", "2e999", false},  {"5", "5 m", false},        {"1.5.0", "1.5", false},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.A) + " / " + p.B);
        EXPECT_EQ(platform::TResultsWatch::SameValue(QString::fromLatin1(p.A), QString::fromLatin1(p.B)), p.Same);
        EXPECT_EQ(platform::TResultsWatch::SameValue(QString::fromLatin1(p.B), QString::fromLatin1(p.A)), p.Same);
    }
    // Each text reads in the watch as it reads on a page, value and refusal alike.
    for (const auto& p : pairs)
        for (const char* text : {p.A, p.B}) {
            SCOPED_TRACE(text);
            double watched = 0.0;
            const bool read = platform::TResultsWatch::ReadNumber(QString::fromLatin1(text), watched);
            bool paged = true;
            double value = 0.0;
            try {
                value = StrToFloatEitherSeparator(text);
            } catch (const EProgramError&) {
                paged = false;
            }
            EXPECT_EQ(read, paged);
            if (read && paged) {
                EXPECT_EQ(watched, value);
            }
        }
}
