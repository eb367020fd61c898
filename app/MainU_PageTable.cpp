// The table of the main window's pages (app/MainPageTable.h): per page its
// sheet and builder, its fresh start, its notice boxes, its results watches
// and its part in a unit switch.
#include "app/MainPageTable.h"

#include "app/MainU_.h"
#include "model/Globals.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsPages.h"
#include "model/ScopedValue.h"
#include "platform/ResultsWatch.h"
#include "platform/StringGrid.h"
#include "shallow/ui/FootingStructuralDesignU.h"
#include "walls/ui/GravityWallsClear.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>

namespace {

using platform::TResultsWatch;

bool Within(QWidget* w, std::initializer_list<QWidget*> roots) {
    for (QWidget* r : roots)
        if (r && (r == w || r->isAncestorOf(w))) return true;
    return false;
}

// Every input control under `root`: the edits a user types into (not the
// read-only ones, not a grid's cell editor, not a combo's own edit), the check
// boxes and radio buttons, the combos and the editable grids; those under
// `notInputs` only choose what is shown.
void WatchInputsUnder(TResultsWatch& watch, QWidget* root, std::initializer_list<QWidget*> notInputs = {}) {
    for (QLineEdit* e : root->findChildren<QLineEdit*>()) {
        if (e->isReadOnly() || Within(e, notInputs)) continue;
        bool inner = false;
        for (QWidget* p = e->parentWidget(); p && p != root; p = p->parentWidget())
            inner = inner || qobject_cast<TStringGrid*>(p) || qobject_cast<QComboBox*>(p);
        if (!inner) watch.Watch(*e);
    }
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && !Within(b, notInputs)) watch.Watch(*b);
    for (QComboBox* c : root->findChildren<QComboBox*>())
        if (!Within(c, notInputs)) watch.Watch(*c);
    for (TStringGrid* g : root->findChildren<TStringGrid*>())
        if ((g->Options() & TStringGrid::goEditing) && !Within(g, notInputs)) watch.Watch(*g);
}

// The strengths of the pile materials: a text that is no strength (a number
// not below zero) is refused by the runs, which keep the one in force.
bool TakesStrength(const QString& text) {
    double v = 0.0;
    return TResultsWatch::ReadNumber(text.trimmed(), v) && v >= 0.0;
}

}  // namespace

const std::vector<TMainPageEntry>& TFRMMain::PageTable() {
    // The lambdas below are the window's own: they reach the pages' controls
    // and handlers as the window does.
    static const std::vector<TMainPageEntry> table = {
        {.Page = pgGeotechnicalData,
         .Caption = "Geotechnical Data",
         .SheetName = "TSGeotechnicalData",
         .Sheet = &TFRMMain::TSGeotechnicalData,
         .Build = [](TFRMMain& w) { w.BuildGeotechnicalPage(); },
         // The layer grid and the site switches start afresh with the project (ClearDocument).
         .StartAfresh = nullptr,
         .Notices = {nullptr, nullptr},
         // The profile is an input of every page (ProfileMayHaveChanged).
         .WatchResults = nullptr,
         // The layer grid follows the conversion within the switch itself.
         .UnitSwitch = {nullptr, nullptr, nullptr, nullptr, nullptr}},
        {.Page = pgStrengthParameters,
         .Caption = "Strength Parameters",
         .SheetName = "TSStrengthParameters",
         .Sheet = &TFRMMain::TSStrengthParameters,
         .Build = [](TFRMMain& w) { w.BuildStrengthPage(); },
         .StartAfresh = nullptr,
         .Notices = {nullptr, nullptr},
         .WatchResults = nullptr,
         .UnitSwitch = {nullptr, nullptr, nullptr, nullptr, nullptr}},
        {.Page = pgShallowBC,
         .Caption = "Shallow Bearing Capacity",
         .SheetName = "TSShallowBC",
         .Sheet = &TFRMMain::TSShallowBC,
         .Build = [](TFRMMain& w) { w.BuildShallowPage(); },
         .StartAfresh =
             [](TFRMMain& w, bool) {
                 const TScopedValue quiet(EditHandlersActive, false);
                 w.StartShallowPageAfresh();
                 // The strengths of the footing's structural design, as at start.
                 WriteFootingStructuralDefaults();
             },
         .Notices = {&TFRMMain::TXTShallowNotices, nullptr},
         .WatchResults =
             [](TFRMMain& w, const TMakeResultsWatch& watch) {
                 WatchInputsUnder(watch([&w] { w.ClearShallowResults(); }), w.Panel10);
             },
         .UnitSwitch = {.BeforeSwitch = [](TFRMMain& w, bool) { w.ShallowUnitSwitchStart(); },
                        .QuietRefill = [](TFRMMain& w, bool converted) { w.ShallowUnitSwitchRefill(converted); },
                        .LiveRefill = nullptr,
                        .Rerun =
                            [](TFRMMain& w, bool) {
                                // Results of the old units never stay under the new captions.
                                if (!ShallowPageVisited) {
                                    w.ClearShallowResults();
                                    return;
                                }
                                w.SelectPage(pgShallowBC);
                                w.ShallowUnitSwitchRerun();
                            },
                        // The concrete and steel strengths of the footing design.
                        .AfterReturn =
                            [](TFRMMain&, bool converted) {
                                if (converted) ConvertFootingStrengths(UnitSystem);
                            }}},
        {.Page = pgPileBearingCapacity,
         .Caption = "Pile Bearing Capacity",
         .SheetName = "TSPileBearingCapacity",
         .Sheet = &TFRMMain::TSPileBearingCapacity,
         .Build = [](TFRMMain& w) { w.BuildPilePage(); },
         .StartAfresh =
             [](TFRMMain& w, bool) {
                 const TScopedValue quiet(EditHandlersActive, false);
                 w.StartPilePageAfresh();
             },
         .Notices = {&TFRMMain::TXTPileNotices, nullptr},
         .WatchResults =
             [](TFRMMain& w, const TMakeResultsWatch& watch) {
                 // The single pile: its section, lengths and factors are inputs
                 // of both sub-pages and of the groups; the lateral loads and
                 // top conditions of the lateral runs. The group results go
                 // with them; the run button of the sub-page shown stands
                 // ready. The concrete's strength is an input of the axial
                 // design too (its modulus).
                 TResultsWatch& single = watch([&w] {
                     w.ClearSinglePileResults();
                     w.ChangePageControlIndex();
                     w.ShowPileRunButton();
                 });
                 WatchInputsUnder(single, w.Panel18,
                                  {w.CBTraceAxialPileGraphs, w.CBPileGroup, w.SGRDSelectPile, w.EDTFcp, w.EDTFY,
                                   w.EDTFp});
                 single.Watch(*w.EDTFcp, TakesStrength);
                 TResultsWatch& lateral = watch([&w] {
                     ClearLateralPileResults(w, w);
                     w.ChangePageControlIndex();
                     w.ShowPileRunButton();
                 });
                 WatchInputsUnder(lateral, w.PNLTransversePileInfo, {w.PNLSelectPileGraph, w.EDTFcp, w.EDTFY, w.EDTFp});
                 for (QLineEdit* e : {w.EDTFY, w.EDTFp}) lateral.Watch(*e, TakesStrength);
             },
         .UnitSwitch = {.BeforeSwitch = nullptr,
                        .QuietRefill = [](TFRMMain& w, bool) { w.PileUnitSwitchRefillDimensions(); },
                        .LiveRefill = [](TFRMMain& w, bool) { w.PileUnitSwitchRefillLoads(); },
                        .Rerun =
                            [](TFRMMain& w, bool) {
                                if (!PilePageVisited) return;
                                w.SelectPage(pgPileBearingCapacity);
                                w.BBTNPileAxialDesignClick();
                            },
                        .AfterReturn = nullptr}},
        {.Page = pgExpansive,
         .Caption = "Expansive Soil",
         .SheetName = "TSExpansive",
         .Sheet = &TFRMMain::TSExpansive,
         .Build = [](TFRMMain& w) { w.BuildExpansivePage(); },
         .StartAfresh =
             [](TFRMMain& w, bool) {
                 const TScopedValue quiet(EditHandlersActive, false);
                 w.StartExpansivePageAfresh();
             },
         .Notices = {&TFRMMain::TXTExpansiveNotices, nullptr},
         .WatchResults =
             [](TFRMMain& w, const TMakeResultsWatch& watch) {
                 WatchInputsUnder(watch([&w] { w.ClearExpansiveResults(); }), w.PNLExpansiveData);
             },
         .UnitSwitch = {.BeforeSwitch = nullptr,
                        .QuietRefill = nullptr,
                        .LiveRefill = [](TFRMMain& w, bool) { w.ExpansiveUnitSwitchRefill(); },
                        .Rerun = nullptr,
                        .AfterReturn = nullptr}},
        {.Page = pgFlexibleWalls,
         .Caption = "Flexible Walls",
         .SheetName = "TSFlexibleWalls",
         .Sheet = &TFRMMain::TSFlexibleWalls,
         .Build = [](TFRMMain& w) { w.BuildFlexibleWallsPage(); },
         .StartAfresh = [](TFRMMain& w, bool) { w.ClearFlexibleWallsPage(); },
         .Notices = {&TFRMMain::TXTFlexWallNotices, nullptr},
         .WatchResults =
             [](TFRMMain& w, const TMakeResultsWatch& watch) {
                 // The failure deflection is an input of the factor-of-safety
                 // search only, which reads it when it runs.
                 WatchInputsUnder(watch([&w] { w.ClearFlexWallResults(); }), w.TSFlexibleWalls,
                                  {w.PNLSelectFlexWallGraph, w.PNLEvaluateFS});
             },
         // The anchor list of the old units closes; the wall shown is designed again.
         .UnitSwitch = {.BeforeSwitch = [](TFRMMain& w, bool) { w.FlexWallUnitSwitchStart(); },
                        .QuietRefill = nullptr,
                        .LiveRefill = nullptr,
                        .Rerun = nullptr,
                        .AfterReturn = [](TFRMMain& w, bool converted) { w.FlexWallUnitSwitchRefill(converted); }}},
        {.Page = pgSlopeStability,
         .Caption = "Slope Stability",
         .SheetName = "TSSlopeStability",
         .Sheet = &TFRMMain::TSSlopeStability,
         .Build = [](TFRMMain& w) { w.BuildSlopePage(); },
         .StartAfresh =
             [](TFRMMain& w, bool) {
                 const TScopedValue quiet(EditHandlersActive, false);
                 w.WriteSlopePageDefaults();
             },
         .Notices = {&TFRMMain::TXTSlopeNotices, nullptr},
         // The slope page judges every action on it (tables, drawing, edits,
         // choices) after its handler, against the inputs its search ran on
         // (DropStaleSlopeResults): a refused text put back is no change
         // there. The profile and the units reach it here.
         .WatchResults = [](TFRMMain& w, const TMakeResultsWatch& watch) { watch([&w] { w.ClearSlopeResults(); }); },
         .UnitSwitch = {.BeforeSwitch = [](TFRMMain& w, bool) { w.DropStaleSlopeResults(); },
                        .QuietRefill = [](TFRMMain& w, bool converted) { w.SlopeUnitsSwitched(converted); },
                        .LiveRefill = nullptr,
                        .Rerun = nullptr,
                        .AfterReturn = [](TFRMMain& w, bool) { w.SlopeUnitSwitchRefill(); }}},
        {.Page = pgHelicalPiles,
         .Caption = "Helical Piles - \u03B2",
         .SheetName = "TSHelicalPiles",
         .Sheet = &TFRMMain::TSHelicalPiles,
         .Build = [](TFRMMain& w) { w.BuildHelicalPage(); },
         // The page writes its first inputs when next shown.
         .StartAfresh = [](TFRMMain&, bool) { HelicalPageFirstShow = true; },
         .Notices = {&TFRMMain::TXTHelicalNotices, nullptr},
         .WatchResults =
             [](TFRMMain& w, const TMakeResultsWatch& watch) {
                 WatchInputsUnder(watch([&w] { w.ClearHelixResults(); }), w.TSHelicalPiles);
             },
         .UnitSwitch = {.BeforeSwitch = nullptr,
                        .QuietRefill = nullptr,
                        .LiveRefill =
                            [](TFRMMain& w, bool) {
                                if (!HelixDesignPending) w.WriteHelicalInputsToEdits();
                            },
                        .Rerun = nullptr,
                        .AfterReturn = nullptr}},
        {.Page = pgGravityCantileverWalls,
         .Caption = "Gravity Walls - \u03B2",
         .SheetName = "TSGravityCantileverWalls",
         .Sheet = &TFRMMain::TSGravityCantileverWalls,
         .Build = [](TFRMMain& w) { w.BuildGravityWallsPage(); },
         // Neither wall sub-page keeps its inputs or its outcome.
         .StartAfresh = [](TFRMMain& w, bool) { ClearGravityWallsPage(w); },
         .Notices = {&TFRMMain::TXTGWNotices, &TFRMMain::TXTGWForcesCounted},
         // The walls' shared inputs and those of each sub-page (the outcome
         // edits are read-only).
         .WatchResults =
             [](TFRMMain& w, const TMakeResultsWatch& watch) {
                 WatchInputsUnder(watch([&w] { w.ClearWallOutcome(); }), w.TSGravityCantileverWalls);
             },
         // The check shown runs again.
         .UnitSwitch = {.BeforeSwitch = [](TFRMMain& w, bool) { w.GravityWallsUnitSwitchStart(); },
                        .QuietRefill = nullptr,
                        .LiveRefill = nullptr,
                        .Rerun = nullptr,
                        .AfterReturn = [](TFRMMain& w, bool) { w.GravityWallsUnitsChanged(); }}},
    };
    return table;
}
