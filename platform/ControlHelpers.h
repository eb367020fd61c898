#pragma once
// Setting controls from code with the handler semantics the program relies on:
//  - a check box's click handler and an edit's change handler also run when
//    code sets the control, and a radio group's click handler runs when code
//    sets its index: in each case when the value actually changes;
//  - selecting a page or a combo item from code runs no handler.
// The control is set with its signals blocked, then the handler is called
// directly on the caller's stack, so an error in it ends the caller's action.
//
// The user reaches the handlers through the signals that fire for the user
// only; the Connect* functions below make those connections, guarded.
#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace platform {

class TRadioGroup;

using THandler = std::function<void()>;

// Check box (or any checkable button): sets the state; onClick runs when the
// state changes.
void SetChecked(QAbstractButton& box, bool checked, const THandler& onClick);
// Edit: sets the text; onChange runs when the text changes.
void SetEditText(QLineEdit& edit, const QString& text, const THandler& onChange);
// Edit, on a page's refresh from the stored values: sets the text unless the
// user has typed into the edit since code last set it. What was typed stays
// in sight (a refused run stores nothing) until the user changes it, a run
// stores it (TypingStored) or a command sets the edit.
void ShowStoredText(QLineEdit& edit, const QString& text, const THandler& onChange);
// Every edit under `root` holds what is stored: the next refresh shows the
// stored values there again.
void TypingStored(QWidget& root);
// Radio group: sets the item index; onClick runs when another item becomes
// selected (not for -1, which clears the selection).
void SetItemIndex(TRadioGroup& group, int index, const THandler& onClick);
// Page control: shows page `index`; no handler runs.
void SetPageIndex(QTabWidget& pages, int index);
// Combo box: selects item `index` (-1 for none); no handler runs.
void SetComboIndex(QComboBox& combo, int index);
// Combo box: sets the edit text of an editable combo, or selects the item of
// that text, else shows no item; no handler runs.
void SetComboText(QComboBox& combo, const QString& text);

// User-only connections, each handler run inside the guard.
// A click of a button or check box by the user.
QMetaObject::Connection ConnectClick(QAbstractButton& button, QObject* context, THandler handler);
// A change of an edit's text by the user (each keystroke, paste, undo).
QMetaObject::Connection ConnectUserEdit(QLineEdit& edit, QObject* context, THandler handler);
// The user's choice of a combo item.
QMetaObject::Connection ConnectUserSelect(QComboBox& combo, QObject* context, THandler handler);
// The user's change of page (code uses SetPageIndex, which blocks this).
QMetaObject::Connection ConnectUserPageChange(QTabWidget& pages, QObject* context, THandler handler);
// The user's choice of another item of a radio group.
QMetaObject::Connection ConnectUserRadioClick(TRadioGroup& group, QObject* context, THandler handler);

// For the start of a window's destructor: the signals of every control of
// the window are blocked and the focus leaves it without a focus-out reaching
// the control that had it. Otherwise the destruction would move the focus and
// run leave handlers (an edit's editingFinished, a grid's cell-left) on a
// window whose members are already gone. The window's event filters
// (TEventFilter) are freed for the same reason.
void QuietenForDestruction(QWidget& window);

}  // namespace platform
