// Results beside the inputs they belong to: each page that shows results
// hands the controls a user changes there to one results watch, with the
// function that takes its results off the page. The soil profile and the unit
// system are inputs of every page.
#include "app/MainU_.h"

#include "app/InputText.h"
#include "model/SoilProfile.h"
#include "platform/ResultsWatch.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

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

}  // namespace

void TFRMMain::WatchPageResults() {
    // The watches judge a typed number as the pages read it.
    TResultsWatch::SetNumberReader(ReadTypedNumber);
    auto watch = [this](std::function<void()> clear) {
        auto* w = new TResultsWatch(this);
        w->SetClear(std::move(clear));
        return w;
    };

    WatchInputsUnder(*watch([this] { ClearShallowResults(); }), Panel10);

    // The single pile: its section, lengths and factors are inputs of both
    // sub-pages and of the groups; the lateral loads and top conditions of
    // the lateral runs. The group results go with them; the run button of
    // the sub-page shown stands ready.
    // The strengths: a text that is no strength (a number not below zero)
    // is refused by the runs, which keep the one in force; the concrete's is
    // an input of the axial design too (its modulus).
    const auto strength = [](const QString& text) {
        double v = 0.0;
        return TResultsWatch::ReadNumber(text.trimmed(), v) && v >= 0.0;
    };
    TResultsWatch* single = watch([this] {
        ClearSinglePileResults();
        ChangePageControlIndex();
        ShowPileRunButton();
    });
    WatchInputsUnder(*single, Panel18,
                     {CBTraceAxialPileGraphs, CBPileGroup, SGRDSelectPile, EDTFcp, EDTFY, EDTFp});
    single->Watch(*EDTFcp, strength);
    TResultsWatch* lateral = watch([this] {
        ClearLateralPileResults(*this, *this);
        ChangePageControlIndex();
        ShowPileRunButton();
    });
    WatchInputsUnder(*lateral, PNLTransversePileInfo, {PNLSelectPileGraph, EDTFcp, EDTFY, EDTFp});
    for (QLineEdit* e : {EDTFY, EDTFp}) lateral->Watch(*e, strength);

    WatchInputsUnder(*watch([this] { ClearExpansiveResults(); }), PNLExpansiveData);
    WatchInputsUnder(*watch([this] { ClearHelixResults(); }), TSHelicalPiles);
    // The failure deflection is an input of the factor-of-safety search
    // only, which reads it when it runs.
    WatchInputsUnder(*watch([this] { ClearFlexWallResults(); }), TSFlexibleWalls,
                     {PNLSelectFlexWallGraph, PNLEvaluateFS});
    // The walls' shared inputs and those of each sub-page (the outcome edits
    // are read-only).
    WatchInputsUnder(*watch([this] { ClearWallOutcome(); }), TSGravityCantileverWalls);

    // The slope page judges every action on it (tables, drawing, edits,
    // choices) after its handler, against the inputs its search ran on
    // (DropStaleSlopeResults): a refused text put back is no change there.
    // The profile and the units reach it here.
    watch([this] { ClearSlopeResults(); });
    fProfileSeen = std::make_shared<const TSoilProfile>(CurrentSoilProfile());
}

void TFRMMain::ProfileMayHaveChanged() {
    TSoilProfile now = CurrentSoilProfile();
    if (fProfileSeen && *fProfileSeen == now) return;
    fProfileSeen = std::make_shared<const TSoilProfile>(std::move(now));
    TResultsWatch::InputOfEveryPageChanged();
}
