// Clear Data as a property of the whole window: after a user session that
// changes inputs on every page, runs the pages and toggles their switches,
// Clear Data leaves every control of every page and sub-page as a fresh start
// shows it, control by control; a cancelled Clear Data leaves every control
// as it was. Where the table test of the document commands names the cases
// one by one, this test walks every control the window has, so a control that
// no case names cannot escape.
#include "app/CPTAutoData.h"
#include "app/ProjectDocument.h"
#include "app/controls/ZKRulers.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"
#include "platform/LineChart.h"
#include "tests/app/SiteDataPageFixture.h"
#include "tests/common/UserDriver.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>

#include <cstdlib>
#include <iostream>
#include <map>

namespace {

using namespace sitedata_test;
using platform::AnswerMessage;
using platform::CancelFile;
using platform::TModalResult;

const QString kClearQuestion = QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?");

bool InsideOf(const QWidget* w, const QWidget* root, auto&& pred) {
    for (const QWidget* a = w->parentWidget(); a && a != root; a = a->parentWidget())
        if (pred(a)) return true;
    return false;
}

// The name of a tab page, a group box or a named widget on the way down.
QString StepName(const QWidget* a) {
    if (!a->objectName().isEmpty() && !a->objectName().startsWith(QLatin1String("qt_"))) return a->objectName();
    if (const auto* box = qobject_cast<const QGroupBox*>(a); box && !box->title().isEmpty()) return box->title();
    if (const auto* stack = qobject_cast<const QStackedWidget*>(a->parentWidget()))
        if (const auto* tabs = qobject_cast<const QTabWidget*>(stack->parentWidget()))
            if (const int i = tabs->indexOf(const_cast<QWidget*>(a)); i >= 0) return tabs->tabText(i);
    return {};
}

// A control's place in the window, independent of what it shows: the named
// steps above it and its index among the siblings of its class.
QString Place(const QWidget* w, const QWidget* root) {
    QStringList steps;
    for (const QWidget* a = w->parentWidget(); a && a != root; a = a->parentWidget())
        if (const QString s = StepName(a); !s.isEmpty()) steps.prepend(s);
    int index = 0;
    if (const QObject* p = w->parent())
        for (const QObject* o : p->children()) {
            if (o == w) break;
            if (o->metaObject() == w->metaObject()) ++index;
        }
    const QString self = StepName(w).isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : StepName(w);
    return steps.join(QLatin1Char('/')) + QLatin1Char('/') + self + QStringLiteral("#%1").arg(index);
}

// What the user reads beside a control: its own text, or the label before it.
QString Caption(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    const QObject* p = w->parent();
    if (!p) return {};
    QString label;
    for (const QObject* o : p->children()) {
        if (o == w) break;
        if (const auto* l = qobject_cast<const QLabel*>(o)) label = l->text();
    }
    return label;
}

struct TControlState {
    QString Caption;
    QString State;
};
using TSnapshot = std::map<QString, TControlState>;

QString GridState(const TStringGrid& g, int firstCol = 0) {
    // Its size, the cell that takes the next keys, and every cell (from firstCol).
    QStringList cells{QStringLiteral("%1x%2 at %3,%4 editing %5")
                          .arg(g.ColCount()).arg(g.RowCount()).arg(g.Col()).arg(g.Row()).arg(g.EditorMode())};
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = firstCol; c < g.ColCount(); ++c) cells << g.Cells(c, r);
    return cells.join(QLatin1Char(','));
}

QString ChartState(TLineChart& c) {
    QStringList parts{QStringLiteral("series %1").arg(c.SeriesCount()), c.Title(), c.LeftAxis().Title(),
                      c.BottomAxis().Title()};
    for (int i = 0; i < c.SeriesCount(); ++i) parts << QStringLiteral("%1 points").arg(c.Series(i)->Count());
    return parts.join(QLatin1Char(','));
}

// Every input control, grid, chart, label and button of the window and of
// the windows it owns, with what it shows. The hidden flag is the control's
// own (not whether its page is the current one).
TSnapshot Snap(QWidget& root) {
    TSnapshot shot;
    const auto inGrid = [](const QWidget* a) {
        return qobject_cast<const TStringGrid*>(a) || qobject_cast<const QAbstractSpinBox*>(a) ||
               qobject_cast<const QComboBox*>(a) || qobject_cast<const QTabBar*>(a);
    };
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (InsideOf(w, &root, inGrid)) continue;  // a grid's editor, a box's own edit
        QString s;
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            s = QStringLiteral("text '%1' enabled %2 readonly %3").arg(e->text()).arg(e->isEnabled()).arg(e->isReadOnly());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            s = QStringLiteral("text '%1' checked %2 enabled %3").arg(b->text()).arg(b->isChecked()).arg(b->isEnabled());
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            s = QStringLiteral("index %1 of %2 '%3' enabled %4")
                    .arg(c->currentIndex()).arg(c->count()).arg(c->currentText()).arg(c->isEnabled());
        } else if (const auto* sp = qobject_cast<const QSpinBox*>(w)) {
            s = QStringLiteral("value %1 enabled %2").arg(sp->value()).arg(sp->isEnabled());
        } else if (const auto* ds = qobject_cast<const QDoubleSpinBox*>(w)) {
            s = QStringLiteral("value %1 enabled %2").arg(ds->value()).arg(ds->isEnabled());
        } else if (const auto* g = qobject_cast<const TStringGrid*>(w)) {
            s = GridState(*g);
        } else if (auto* ch = qobject_cast<TLineChart*>(w)) {
            s = ChartState(*ch);
        } else if (const auto* ruler = dynamic_cast<const TVRuler*>(w)) {
            s = QStringLiteral("scale %1 by %2").arg(ruler->YMax()).arg(ruler->YDiv());
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            s = QStringLiteral("text '%1'").arg(l->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            s = QStringLiteral("checked %1 enabled %2").arg(box->isChecked()).arg(box->isEnabled());
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            // Which tabs are offered (the current one is the user's choice).
            QStringList shown;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i)) shown << tabs->tabText(i);
            s = QStringLiteral("tabs ") + shown.join(QLatin1Char(','));
        } else {
            continue;
        }
        // A window of its own: open or closed. A control: shown or hidden on its page.
        s += w->isWindow() ? QStringLiteral(" open %1").arg(w->isVisible()) : QStringLiteral(" hidden %1").arg(w->isHidden());
        shot[Place(w, &root)] = {Caption(w), s};
    }
    return shot;
}

// Each control whose state differs, named by its place and caption.
QString Differences(const TSnapshot& expected, const TSnapshot& actual) {
    QStringList out;
    for (const auto& [place, want] : expected) {
        const auto it = actual.find(place);
        if (it == actual.end()) continue;  // made later, on demand (a window, a grid's editor)
        if (it->second.State != want.State)
            out << QStringLiteral("%1 [%2]\n    fresh: %3\n    now:   %4").arg(place, want.Caption, want.State, it->second.State);
    }
    // A window opened since, still open.
    for (const auto& [place, now] : actual)
        if (!expected.count(place) && now.State.contains(QLatin1String(" open 1")))
            out << QStringLiteral("%1 [%2] open, not there at the start").arg(place, now.Caption);
    return out.join(QLatin1Char('\n'));
}

class ClearDataPropertyTest : public SiteDataPageTest {
protected:
    // Every tab of every page control inside a page, after the page itself.
    void VisitPage(int page) {
        TFRMMain& w = *Window;
        ClickPage(page);
        QApplication::processEvents();
        QWidget* pageWidget = w.PageControl1->widget(page);
        for (QTabWidget* tabs : pageWidget->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
                user_driver::ClickTab(*tabs->tabBar(), i);
                QApplication::processEvents();
                if (SweepHere) SweepHere();
            }
            user_driver::ClickTab(*tabs->tabBar(), 0);
            QApplication::processEvents();
        }
        if (SweepHere) SweepHere();
    }

    // Every page and sub-page entered once, in one order, ending on the first
    // page. Entering a page runs what the page runs on entry; messages it
    // raises (a hint, a refused run) are answered with their cancelling button.
    void VisitEveryPage() {
        platform::TDialogScript quiet;
        for (int p = 0; p < Window->PageControl1->count(); ++p)
            if (Window->PageControl1->isTabVisible(p)) VisitPage(p);
        ClickPage(pgGeotechnicalData);
        QApplication::processEvents();
    }

    // The program as it starts for a project: the profile typed, every page seen.
    TSnapshot ProjectStart() {
        SandClayGravelProfile("10", "20", "40");
        VisitEveryPage();
        return Snap(*Window);
    }

    // Controls the sweep leaves alone: the profile page's own inputs and
    // switches (the profile is typed again after Clear Data, and its
    // commands have tests of their own); the top panel, whose unit system,
    // "Convert Data" and hints are program settings that Clear Data keeps
    // (they are still compared, unchanged); and commands that leave the page
    // or the project (document, printing, clearing, help, exit).
    static bool SweepSkips(const QWidget* w, const TFRMMain& win) {
        if (win.PageControl1->widget(pgGeotechnicalData)->isAncestorOf(w)) return true;
        if (!win.PageControl1->isAncestorOf(w)) return true;  // the top panel: units, Clear Data, hints
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const QString t = b->text().toUpper();
            for (const char* word : {"CLEAR", "PRINT", "SAVE", "EXIT", "CLOSE", "HELP", "EXPORT"})
                if (t.contains(QLatin1String(word))) return true;
        }
        return false;
    }

    // The user's sweep over the controls shown now: a number typed into
    // every enabled edit, every enabled switch toggled, the last item of every
    // pick list chosen, and every enabled command button pressed; each
    // through the keys and clicks a user gives.
    void Sweep() {
        TFRMMain& w = *Window;
        auto shown = [&](QWidget* c) { return c->isVisible() && c->isEnabled() && !SweepSkips(c, w); };
        for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
            if (!shown(e) || e->isReadOnly() || InsideOf(e, &w, [](const QWidget* a) {
                    return qobject_cast<const TStringGrid*>(a) || qobject_cast<const QAbstractSpinBox*>(a) ||
                           qobject_cast<const QComboBox*>(a);
                }))
                continue;
            user_driver::ClickOn(*e);
            e->selectAll();
            user_driver::TypeText(e, QStringLiteral("3"));
            user_driver::TypeKey(e, Qt::Key_Tab);
            QApplication::processEvents();
        }
        for (QComboBox* c : w.findChildren<QComboBox*>()) {
            if (!shown(c) || c->count() < 2) continue;
            c->setFocus(Qt::MouseFocusReason);
            user_driver::SendKey(c, Qt::Key_End);
            QApplication::processEvents();
        }
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            if (!shown(b)) continue;
            if (qobject_cast<QRadioButton*>(b) && b->isChecked()) continue;
            if (qobject_cast<QTabBar*>(b->parentWidget())) continue;
            user_driver::ClickOn(*b);
            QApplication::processEvents();
        }
    }

    std::function<void()> SweepHere;
};

// A fresh start and the same program after a session and Clear Data (No to
// its question: clear without saving) show every control alike, in either
// unit system.
class ClearDataInUnitsTest : public ClearDataPropertyTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClearDataInUnitsTest, ClearDataLeavesEveryControlAsAFreshStart) {
    OpenAll(GetParam());
    ASSERT_EQ(UnitSystem, GetParam());
    // The layer grid before anything is typed (its one layer's cells, the
    // current cell, no editor): Clear Data gives back this table too. The
    // row captions are left out: a fresh start writes "Layer 1  ", the
    // layer-count change "Layer 1".
    const QString freshLayerGrid = GridState(*Window->SGrdProperties, layer_grid::StartDepth);
    const TSnapshot fresh = ProjectStart();

    // The session: two sweeps over every page, so that values typed on one
    // page meet the runs of another.
    {
        platform::TDialogScript answerAll;  // every message the session raises, cancelled
        SweepHere = [this] { Sweep(); };
        for (int pass = 0; pass < 2; ++pass) VisitEveryPage();
        SweepHere = {};
    }
    // The session reached every page: each shows changed controls.
    const TSnapshot used = Snap(*Window);
    const QString changed = Differences(fresh, used);
    for (int p = pgStrengthParameters; p < Window->PageControl1->count(); ++p) {
        const QString page = QStringLiteral("Panel1/PageControl1/") + Window->PageControl1->widget(p)->objectName() + '/';
        EXPECT_TRUE(changed.contains(page)) << page.toStdString();
    }
    if (std::getenv("CLEAR_DATA_TEST_SESSION")) std::cout << changed.toStdString() << "\n";
    ASSERT_TRUE(DataModified);

    script->Then(AnswerMessage(TModalResult::No, kClearQuestion));
    user_driver::ClickOn(*Window->BBTNClearData);
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(GridState(*Window->SGrdProperties, layer_grid::StartDepth).toStdString(), freshLayerGrid.toStdString());
    const TSnapshot cleared = ProjectStart();
    const QString diff = Differences(fresh, cleared);
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, ClearDataInUnitsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "SI" : "US"; });

// The SPT window and the CPT values window as the user opens them on the
// profile page ("SPT Data Available", then "CPT Avg Data Available" and the
// first layer's CPT cell), each snapped control by control and closed again
// (the SPT window by its close button, the CPT window by Cancel).
class ClearDataSiteWindowsTest : public ClearDataPropertyTest, public ::testing::WithParamInterface<int> {
protected:
    // The first layer's N60 on the Strength Parameters page.
    QString StrengthN60() {
        ClickPage(pgStrengthParameters);
        QApplication::processEvents();
        const QString n60 = Window->SGrdStrength->Cells(2, 2);
        ClickPage(pgGeotechnicalData);
        QApplication::processEvents();
        return n60;
    }

    TSnapshot SiteWindowsAsOpened() {
        TSnapshot shot;
        auto add = [&shot](const char* name, QWidget& window) {
            for (const auto& [place, state] : Snap(window)) shot[QString::fromLatin1(name) + '/' + place] = state;
        };
        // The first blow count typed opened the window; else "SPT Data
        // Available" opens it as it is checked.
        if (!SPTForm->isVisible()) {
            BackToMain();
            if (Window->CBSPT->isChecked()) user_driver::ClickOn(*Window->CBSPT);
            user_driver::ClickOn(*Window->CBSPT);
            QApplication::processEvents();
        }
        EXPECT_TRUE(SPTForm->isVisible()) << "SPT checked " << Window->CBSPT->isChecked();
        add("SPT", *SPTForm);
        // What the window keeps for the blow counts.
        shot[QStringLiteral("SPT/factors")] = {
            QString(), QStringLiteral("%1 %2 %3 %4 type %5")
                           .arg(SPTFactorCE).arg(SPTFactorCB).arg(SPTFactorCS).arg(SPTFactorCR).arg(SPTDataType)};
        SPTForm->BBTNSPTClose->click();
        BackToMain();
        if (!Window->CBCPT->isChecked()) user_driver::ClickOn(*Window->CBCPT);
        ClickCell(layer_grid::CPTResistance, 2);
        QApplication::processEvents();
        EXPECT_TRUE(FRMCPTData->isVisible()) << "CPT checked " << Window->CBCPT->isChecked();
        add("CPT", *FRMCPTData);
        FRMCPTData->BitBtn2->click();
        BackToMain();
        return shot;
    }

    // The user's session in the windows: the SPT window set for an automatic
    // hammer, a 2.5-4.5 in. (65-115 mm) hole and the shortest rods on the
    // blow counts typed uncorrected, and the CPT window given readings in
    // the last unit of each list.
    void Session() {
        BackToMain();
        if (!Window->CBSPT->isChecked()) user_driver::ClickOn(*Window->CBSPT);
        if (!SPTForm->isVisible()) Window->ShowSPTWindow();
        QApplication::processEvents();
        ASSERT_TRUE(SPTForm->isVisible());
        Choose(*SPTForm->RGEquipmentForEnergy, 2);
        Choose(*SPTForm->RGBHDiameter, 0);
        Choose(*SPTForm->RGRodLength, 0);
        user_driver::ClickTab(*SPTForm->PCSPT->tabBar(), 3);
        SPTForm->BBTNSPTClose->click();
        ASSERT_FALSE(SPTForm->isVisible());
        ASSERT_NE(SPTFactorCE, 1.0);
        BackToMain();
        if (!Window->CBCPT->isChecked()) user_driver::ClickOn(*Window->CBCPT);
        ClickCell(layer_grid::CPTResistance, 2);
        QApplication::processEvents();
        ASSERT_TRUE(FRMCPTData->isVisible());
        for (QComboBox* units : {FRMCPTData->CBCPTTipUnits, FRMCPTData->CBCPTSideUnits,
                                 FRMCPTData->CBCPTTipWaterUnits, FRMCPTData->CBCPTSideWaterUnits}) {
            units->setFocus(Qt::MouseFocusReason);
            user_driver::SendKey(units, Qt::Key_End);
        }
        for (QLineEdit* e : {FRMCPTData->EDTCPTTip, FRMCPTData->EDTCPTSide, FRMCPTData->EDTCPTTipWater,
                             FRMCPTData->EDTCPTSideWater}) {
            user_driver::ClickOn(*e);
            e->selectAll();
            user_driver::TypeText(e, QStringLiteral("3"));
        }
        FRMCPTData->BitBtn1->click();
        QApplication::processEvents();
        BackToMain();
    }
};

// A fresh start and the same program after a session in the SPT and CPT
// windows and Clear Data show both windows alike, and the blow counts of a
// new project are corrected as on a fresh start.
TEST_P(ClearDataSiteWindowsTest, ClearDataLeavesTheSPTAndCPTWindowsAsAFreshStart) {
    OpenAll(GetParam());
    SandClayGravelProfile("10", "20", "40");
    const TSnapshot fresh = SiteWindowsAsOpened();
    const QString freshN60 = StrengthN60();
    {
        platform::TDialogScript answerAll;
        Session();
    }
    ASSERT_EQ(script->Pending(), 0);
    ASSERT_TRUE(DataModified);
    const QString changed = Differences(fresh, SiteWindowsAsOpened());
    EXPECT_TRUE(changed.contains(QLatin1String("SPT/"))) << changed.toStdString();
    EXPECT_TRUE(changed.contains(QLatin1String("CPT/"))) << changed.toStdString();

    script->Then(AnswerMessage(TModalResult::No, kClearQuestion));
    user_driver::ClickOn(*Window->BBTNClearData);
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0);
    SandClayGravelProfile("10", "20", "40");
    const TSnapshot cleared = SiteWindowsAsOpened();
    const QString diff = Differences(fresh, cleared);
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
    // The sand's 12 blows: N60 as on the fresh start (factors 1, not CE 1.25
    // and CR 0.75 of the session's hammer and rods).
    EXPECT_EQ(freshN60.toStdString(), "12");
    EXPECT_EQ(StrengthN60().toStdString(), freshN60.toStdString());
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, ClearDataSiteWindowsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "SI" : "US"; });

// After a project was read from a folder of its own and cleared, the CPT
// sounding's open dialog starts in that folder, as the document dialogs do
// (a file name without folder is taken there), not in the program folder.
TEST_F(ClearDataPropertyTest, TheCPTOpenDialogStartsInTheDataFolderAfterClearData) {
    TFRMMain& w = OpenAll();
    SandClayGravelProfile("10", "20", "40");
    const std::string projects = Folder->Folder() + "projects";
    std::filesystem::create_directory(projects);
    script->Then(platform::AnswerFile(QString::fromStdString(projects + "/site.zkd"), QStringLiteral("SAVE DATA")));
    w.SaveData1->trigger();
    script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
        .Then(platform::AnswerFile(QString::fromStdString(projects + "/site.zkd")));
    w.ReadData1->trigger();
    user_driver::ClickOn(*w.BBTNClearData);
    QApplication::processEvents();
    ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    script->Then(platform::AnswerWindow(QStringLiteral("FRMCPTAutoData"), [](QDialog& d) {
            static_cast<TFRMCPTAutoData&>(d).BitBtn1->click();
            d.reject();
        }))
        .Then(platform::AnswerFile(QStringLiteral("sounding.txt"), QStringLiteral("OPEN CPT DATA FILE")))
        .Then(AnswerMessage(TModalResult::OK, QStringLiteral("CANNOT OPEN THE CPT DATA FILE")));
    user_driver::ClickOn(*w.CBCPTFull);
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    ASSERT_FALSE(script->Shown().empty());
    EXPECT_EQ(script->Shown().back().Text.toStdString(),
              "CANNOT OPEN THE CPT DATA FILE " + projects + "/sounding.txt");
}

// Clear Data cancelled at its question, or through the save it asked for,
// leaves every control as it was.
TEST_F(ClearDataPropertyTest, ACancelledClearDataLeavesEveryControlAsItWas) {
    OpenAll();
    ProjectStart();
    {
        platform::TDialogScript answerAll;
        SweepHere = [this] { Sweep(); };
        VisitEveryPage();
        SweepHere = {};
    }
    ASSERT_TRUE(DataModified);
    const TSnapshot before = Snap(*Window);
    script->Then(AnswerMessage(TModalResult::Cancel, kClearQuestion));
    user_driver::ClickOn(*Window->BBTNClearData);
    QApplication::processEvents();
    QString diff = Differences(before, Snap(*Window));
    EXPECT_TRUE(diff.isEmpty()) << "Cancel:\n" << diff.toStdString();

    script->Then(AnswerMessage(TModalResult::Yes, kClearQuestion)).Then(CancelFile());
    user_driver::ClickOn(*Window->BBTNClearData);
    QApplication::processEvents();
    diff = Differences(before, Snap(*Window));
    EXPECT_TRUE(diff.isEmpty()) << "Yes, save cancelled:\n" << diff.toStdString();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_TRUE(DataModified);
}

}  // namespace

// The user's last keys before Clear Data went into a layer cell whose input
// opened a window (a blow count opens the SPT window): after Clear Data no
// editor of the old project is open, the grid's current cell is the one a
// fresh start has, and the next click and keys go where the user puts them.
TEST_F(ClearDataPropertyTest, ClearDataClosesTheCellBeingTypedAndStartsTheGridAfresh) {
    TFRMMain& w = Open();
    const QString fresh = GridState(Grid(), layer_grid::StartDepth);
    ClickCell(layer_grid::SPTBlows, 2);
    user_driver::TypeText(&Grid(), QStringLiteral("20"));
    ASSERT_EQ(Grid().Col(), layer_grid::SPTBlows);
    if (SPTForm && SPTForm->isVisible()) SPTForm->BBTNSPTClose->click();

    script->Then(AnswerMessage(TModalResult::No, kClearQuestion));
    user_driver::ClickOn(*w.BBTNClearData);
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_FALSE(Grid().EditorMode());
    EXPECT_EQ(Grid().Col(), layer_grid::StartDepth);
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(GridState(Grid(), layer_grid::StartDepth).toStdString(), fresh.toStdString());
    EXPECT_EQ(Grid().Cells(layer_grid::CPTResistance, 2), QStringLiteral("CPT Data"));
    EXPECT_FALSE(w.CBSPT->isChecked());

    // The click on End Depth takes, and the keys go into End Depth.
    const std::size_t shown = script->Shown().size();
    TypeInto(layer_grid::EndDepth, 2, QStringLiteral("30"));
    EXPECT_EQ(Grid().Col(), layer_grid::EndDepth);
    EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 2), QStringLiteral("30"));
    Leave();
    EXPECT_TRUE(Grid().Cells(layer_grid::SPTBlows, 2).isEmpty());
    EXPECT_FALSE(Layers[1].SPTDataAvailable);
    EXPECT_FALSE(w.CBSPT->isChecked());
    EXPECT_FALSE(SPTForm && SPTForm->isVisible());
    EXPECT_EQ(script->Shown().size(), shown);
}

namespace {

// A Read opens another project: every page shows what the document holds
// and, for each value the document does not hold, the default of the
// document's unit system, as a fresh start in that system shows it after the
// same read; whatever the pages held before and in whichever units.
struct TReadCase {
    int Before;    // the unit system the session works in
    int Document;  // the document's
    const char* Name;
};

class ReadInUnitsTest : public ClearDataPropertyTest, public ::testing::WithParamInterface<TReadCase> {
protected:
    TFRMMain& Reopen(int units) {
        SiteWindows.clear();
        Window.reset();
        ResetState();
        return OpenAll(units);
    }
    void Read(const std::string& path) {
        if (DataModified)
            script->Then(AnswerMessage(TModalResult::No,
                                       QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")));
        script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
            .Then(platform::AnswerFile(QString::fromStdString(path),
                                       QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")));
        Window->ReadData1->trigger();
        QApplication::processEvents();
        EXPECT_EQ(script->Pending(), 0);
    }
};

// What a read leaves as the user had it, and is no value of a page: the
// layer grid's current cell, and the slope model's options (the method, the
// point editor's mode and the seismic inputs, which the slope section of a
// document holds or the slope page's own commands set).
TSnapshot WithoutReadLeftovers(TSnapshot shot) {
    for (auto it = shot.begin(); it != shot.end();) {
        const QString& place = it->first;
        if (place.contains(QLatin1String("TSSlopeSeismicLoads/")) || place.contains(QLatin1String("RGInsertDeleteSlopePoints/"))) {
            it = shot.erase(it);
            continue;
        }
        if (place.contains(QLatin1String("/SGrdProperties#")))
            it->second.State.replace(QRegularExpression(QStringLiteral(" at \\d+,\\d+ ")), QStringLiteral(" "));
        ++it;
    }
    return shot;
}

// The inputs of a snapshot: no chart and no command button. The results
// a read takes off the pages before the document comes in (the charts, with
// the run buttons that offer them again) stay off after a failed read.
TSnapshot InputsOnly(TSnapshot shot) {
    for (auto it = shot.begin(); it != shot.end();)
        if (it->second.State.startsWith(QLatin1String("series ")) || it->first.contains(QLatin1String("/BBTN")))
            it = shot.erase(it);
        else
            ++it;
    return shot;
}

TEST_P(ReadInUnitsTest, AReadLeavesEveryPageAsAFreshStartOfTheDocumentsUnitsAfterTheSameRead) {
    const TReadCase c = GetParam();
    // The document: a profile typed in its units, with a water table, saved.
    OpenAll(c.Document);
    SandClayGravelProfile("10", "20", "40");
    user_driver::ClickOn(*Window->CBWaterTable);
    user_driver::ClickOn(*Window->EDTWaterTableDepth);
    Window->EDTWaterTableDepth->selectAll();
    user_driver::TypeText(Window->EDTWaterTableDepth, QStringLiteral("6"));
    user_driver::TypeKey(Window->EDTWaterTableDepth, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(WaterTableDefined);
    const std::string path = Folder->File("project.zkd");
    script->Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
    Window->SaveData1->trigger();
    ASSERT_EQ(script->Pending(), 0);

    // A fresh start in the document's units reads it.
    Reopen(c.Document);
    Read(path);
    ASSERT_EQ(UnitSystem, c.Document);
    VisitEveryPage();
    const TSnapshot fresh = Snap(*Window);
    // The strengths of the footing's structural design (its window opens
    // with them).
    const double concrete = FootingConcreteStrength, rebar = FootingRebarYield;

    // A session in the other units (or the same) that changes every page,
    // then the same read.
    Reopen(c.Before);
    SandClayGravelProfile("3", "6", "12");
    {
        platform::TDialogScript answerAll;
        SweepHere = [this] { Sweep(); };
        VisitEveryPage();
        SweepHere = {};
    }
    // A read that fails at its last step leaves every control as it was, and
    // the values behind the pages: the project's units and what they hold.
    const TSnapshot before = Snap(*Window);
    const double heightBefore = FlexWallRetainedHeight, steelBefore = PileSteelStrength,
                 anchorBefore = MaxAnchorForce, widthBefore = MinFootingWidth;
    DocumentReadStepCheck = [](TDocumentReadStep s) {
        if (s == TDocumentReadStep::Done) RaiseProgramError("THE STEP FAILED");
    };
    script->Then(AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")))
        .Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
        .Then(platform::AnswerFile(QString::fromStdString(path),
                                   QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")))
        .Then(AnswerMessage(TModalResult::OK, QStringLiteral("THE STEP FAILED")));
    Window->ReadData1->trigger();
    QApplication::processEvents();
    DocumentReadStepCheck = nullptr;
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(UnitSystem, c.Before);
    EXPECT_EQ(FlexWallRetainedHeight, heightBefore);
    EXPECT_EQ(PileSteelStrength, steelBefore);
    EXPECT_EQ(MaxAnchorForce, anchorBefore);
    EXPECT_EQ(MinFootingWidth, widthBefore);
    const QString failed = Differences(InputsOnly(before), InputsOnly(Snap(*Window)));
    EXPECT_TRUE(failed.isEmpty()) << "After the failed read:\n" << failed.toStdString();

    Read(path);
    ASSERT_EQ(UnitSystem, c.Document);
    VisitEveryPage();
    EXPECT_EQ(FootingConcreteStrength, concrete);
    EXPECT_EQ(FootingRebarYield, rebar);
    const QString diff = Differences(WithoutReadLeftovers(fresh), WithoutReadLeftovers(Snap(*Window)));
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, ReadInUnitsTest,
                         ::testing::Values(TReadCase{1, 0, "SIThenUS"}, TReadCase{0, 1, "USThenSI"},
                                           TReadCase{0, 0, "USThenUS"}),
                         [](const ::testing::TestParamInfo<TReadCase>& i) { return std::string(i.param.Name); });

}  // namespace
