#include "platform/ResultsWatch.h"

#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Every watch of the program, for the inputs all pages share.
std::vector<TResultsWatch*>& AllWatches() {
    static std::vector<TResultsWatch*> watches;
    return watches;
}

TResultsWatch::TNumberReader& NumberReader() {
    static TResultsWatch::TNumberReader reader;
    return reader;
}

// The combo item the user's choice is judged against.
constexpr const char* kIndexSeen = "resultsWatchIndexSeen";

}  // namespace

TResultsWatch::TResultsWatch(QObject* owner) : QObject(owner) { AllWatches().push_back(this); }

TResultsWatch::~TResultsWatch() {
    auto& all = AllWatches();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void TResultsWatch::SetClear(std::function<void()> Clear) { Clear_ = std::move(Clear); }

void TResultsWatch::InputChanged() {
    // The window being taken down (its signals blocked) has nothing to clear,
    // and a clear that changes a watched input does not start another.
    if (!Clear_ || Clearing_ || signalsBlocked()) return;
    Clearing_ = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{Clearing_};
    Clear_();
}

void TResultsWatch::InputOfEveryPageChanged() {
    // A clear may make or free no watch; the list is copied all the same.
    const std::vector<TResultsWatch*> watches = AllWatches();
    for (TResultsWatch* w : watches) w->InputChanged();
}

void TResultsWatch::SetNumberReader(TNumberReader Reader) { NumberReader() = std::move(Reader); }

bool TResultsWatch::ReadNumber(const QString& Text, double& Value) {
    const TNumberReader& reader = NumberReader();
    return reader && reader(Text, Value);
}

bool TResultsWatch::SameValue(const QString& A, const QString& B) {
    const QString a = A.trimmed(), b = B.trimmed();
    if (a == b) return true;
    double va = 0.0, vb = 0.0;
    return ReadNumber(a, va) && ReadNumber(b, vb) && std::isfinite(va) && std::isfinite(vb) && va == vb;
}

void TResultsWatch::Watch(QLineEdit& Edit) { Watch(Edit, nullptr); }

void TResultsWatch::Watch(QLineEdit& Edit, std::function<bool(const QString&)> Takes) {
    Edits_.push_back({&Edit, Edit.text(), false, std::move(Takes)});
    Edit.installEventFilter(this);
    // Only what the user types is judged: a text the program writes back
    // (a run's value for an unreadable one, a unit switch) is taken as seen.
    QObject::connect(&Edit, &QLineEdit::textEdited, this, [this, e = &Edit] {
        for (TEditSeen& seen : Edits_)
            if (seen.Edit == e) seen.Typed = true;
    });
}

void TResultsWatch::Watch(QComboBox& Combo) {
    // The item shown when the user comes to the combo; the user's choice of
    // another one is a change (code selects items without the user's signal).
    Combo.setProperty(kIndexSeen, Combo.currentIndex());
    Combo.installEventFilter(this);
    QObject::connect(&Combo, &QComboBox::activated, this, Guarded([this, c = QPointer<QComboBox>(&Combo)](int index) {
                         if (!c) return;
                         const QVariant seen = c->property(kIndexSeen);
                         c->setProperty(kIndexSeen, index);
                         if (!seen.isValid() || seen.toInt() != index) InputChanged();
                     }));
    if (QLineEdit* typed = Combo.lineEdit()) Watch(*typed);
}

// A press, not the click: the results go before the click's own handler runs
// (which may run the design at once).
void TResultsWatch::Watch(QAbstractButton& Button) {
    QObject::connect(&Button, &QAbstractButton::pressed, this,
                     Guarded([this, b = QPointer<QAbstractButton>(&Button)] {
                         // A radio button already chosen changes nothing.
                         if (b && b->autoExclusive() && b->isChecked()) return;
                         InputChanged();
                     }));
}

void TResultsWatch::Watch(TRadioGroup& Group) {
    for (int i = 0; i < Group.Count(); ++i)
        if (QAbstractButton* b = Group.Button(i)) Watch(*b);
}

QStringList TResultsWatch::GridTexts(const TStringGrid& Grid) {
    QStringList texts;
    texts << QString::number(Grid.RowCount()) << QString::number(Grid.ColCount());
    for (int r = Grid.FixedRows(); r < Grid.RowCount(); ++r)
        for (int c = 0; c < Grid.ColCount(); ++c) texts << Grid.Cells(c, r);
    return texts;
}

void TResultsWatch::Watch(TStringGrid& Grid) {
    Grids_.push_back({&Grid, GridTexts(Grid)});
    Grid.installEventFilter(this);
    auto before = Grid.OnCellLeft;
    Grid.OnCellLeft = [this, g = &Grid, before](int ACol, int ARow) {
        if (before) before(ACol, ARow);
        for (TGridSeen& seen : Grids_) {
            if (seen.Grid != g) continue;
            QStringList now = GridTexts(*g);
            if (now == seen.Texts) return;
            // Texts that read as the same values are no change either.
            bool same = now.size() == seen.Texts.size();
            for (qsizetype i = 0; same && i < now.size(); ++i) same = SameValue(now[i], seen.Texts[i]);
            seen.Texts = std::move(now);
            if (!same) InputChanged();
            return;
        }
    };
}

void TResultsWatch::JudgeEdit(QLineEdit& Edit) {
    for (TEditSeen& seen : Edits_) {
        if (seen.Edit != &Edit) continue;
        const QString now = Edit.text();
        // A text a run has taken in (or the program wrote) is what the
        // results belong to.
        if (!Edit.isModified()) {
            seen.Text = now;
            seen.Typed = false;
            return;
        }
        if (seen.Typed && seen.Takes && !seen.Takes(now)) return;
        const bool same = !seen.Typed || SameValue(now, seen.Text);
        seen.Text = now;
        seen.Typed = false;
        if (!same) InputChanged();
        return;
    }
}

bool TResultsWatch::eventFilter(QObject* Watched, QEvent* Event) {
    if (signalsBlocked()) return false;
    const QEvent::Type type = Event->type();
    if (auto* edit = qobject_cast<QLineEdit*>(Watched)) {
        const Qt::FocusReason reason =
            type == QEvent::FocusIn ? static_cast<QFocusEvent*>(Event)->reason() : Qt::OtherFocusReason;
        if (type == QEvent::FocusIn && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // What the user starts from (the window or a menu giving the
            // focus back is no new start).
            for (TEditSeen& seen : Edits_)
                if (seen.Edit == edit) {
                    seen.Text = edit->text();
                    seen.Typed = false;
                }
        } else if (type == QEvent::FocusOut && static_cast<QFocusEvent*>(Event)->reason() != Qt::ActiveWindowFocusReason &&
                   static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason) {
            GuardedNotify([&] {
                JudgeEdit(*edit);
                return false;
            });
        } else if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            // Judged before the Enter runs the page's design: the shortcut
            // check comes before the key reaches any handler of the edit.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) GuardedNotify([&] {
                JudgeEdit(*edit);
                return false;
            });
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(Watched)) {
        if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress || type == QEvent::KeyPress ||
            type == QEvent::Wheel)
            combo->setProperty(kIndexSeen, combo->currentIndex());
    } else if (auto* grid = dynamic_cast<TStringGrid*>(Watched)) {
        // What the user starts from, when the user comes to the grid (not
        // when its cell editor hands the focus back).
        const auto reason = type == QEvent::FocusIn ? static_cast<QFocusEvent*>(Event)->reason() : Qt::OtherFocusReason;
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            for (TGridSeen& seen : Grids_)
                if (seen.Grid == grid) seen.Texts = GridTexts(*grid);
        }
    }
    return false;
}

}  // namespace platform
