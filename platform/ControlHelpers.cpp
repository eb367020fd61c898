#include "platform/ControlHelpers.h"

#include "platform/EventFilter.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include <vector>

namespace platform {

void SetChecked(QAbstractButton& box, bool checked, const THandler& onClick) {
    const bool was = box.isChecked();
    {
        QSignalBlocker block(&box);
        box.setChecked(checked);
    }
    if (box.isChecked() != was && onClick) onClick();
}

void SetEditText(QLineEdit& edit, const QString& text, const THandler& onChange) {
    const QString was = edit.text();
    {
        QSignalBlocker block(&edit);
        edit.setText(text);
    }
    if (edit.text() != was && onChange) onChange();
}

void ShowStoredText(QLineEdit& edit, const QString& text, const THandler& onChange) {
    if (edit.isModified()) return;
    SetEditText(edit, text, onChange);
}

void TypingStored(QWidget& root) {
    for (QLineEdit* e : root.findChildren<QLineEdit*>()) e->setModified(false);
}

void SetItemIndex(TRadioGroup& group, int index, const THandler& onClick) {
    const int was = group.ItemIndex();
    group.SetItemIndex(index);
    const int now = group.ItemIndex();
    if (now >= 0 && now != was && onClick) onClick();
}

void SetPageIndex(QTabWidget& pages, int index) {
    QSignalBlocker block(&pages);
    pages.setCurrentIndex(index);
}

void SetComboIndex(QComboBox& combo, int index) {
    QSignalBlocker block(&combo);
    combo.setCurrentIndex(index);
}

void SetComboText(QComboBox& combo, const QString& text) {
    QSignalBlocker block(&combo);
    if (combo.isEditable()) {
        combo.setEditText(text);
    } else {
        combo.setCurrentIndex(combo.findText(text));
        // A text that is no item shows while nothing is selected.
        if (combo.currentIndex() < 0) combo.setPlaceholderText(text);
    }
}

QMetaObject::Connection ConnectClick(QAbstractButton& button, QObject* context, THandler handler) {
    return QObject::connect(&button, &QAbstractButton::clicked, context,
                            Guarded([h = std::move(handler)] { h(); }));
}

QMetaObject::Connection ConnectUserEdit(QLineEdit& edit, QObject* context, THandler handler) {
    return QObject::connect(&edit, &QLineEdit::textEdited, context, Guarded([h = std::move(handler)] { h(); }));
}

QMetaObject::Connection ConnectUserSelect(QComboBox& combo, QObject* context, THandler handler) {
    return QObject::connect(&combo, &QComboBox::activated, context, Guarded([h = std::move(handler)] { h(); }));
}

QMetaObject::Connection ConnectUserPageChange(QTabWidget& pages, QObject* context, THandler handler) {
    return QObject::connect(&pages, &QTabWidget::currentChanged, context,
                            Guarded([h = std::move(handler)] { h(); }));
}

QMetaObject::Connection ConnectUserRadioClick(TRadioGroup& group, QObject* context, THandler handler) {
    return QObject::connect(&group, &TRadioGroup::Click, context, Guarded([h = std::move(handler)] { h(); }));
}

namespace {

// Swallows the focus-out events of the widgets it watches.
class TFocusOutSwallower : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::FocusOut || event->type() == QEvent::FocusAboutToChange;
    }
};

}  // namespace

void QuietenForDestruction(QWidget& window) {
    std::vector<TEventFilter*> filters;
    for (QObject* child : window.findChildren<QObject*>()) {
        child->blockSignals(true);
        if (auto* filter = dynamic_cast<TEventFilter*>(child)) filters.push_back(filter);
    }
    // Freed filters are taken off the objects they watch: no event of the
    // destruction reaches a page handler.
    for (TEventFilter* filter : filters) delete filter;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != &window && !window.isAncestorOf(focused))) return;
    // The focus widget and the widgets it forwards its focus events to (a
    // grid watches its cell editor) hear nothing of the focus leaving.
    TFocusOutSwallower swallower;
    focused->installEventFilter(&swallower);
    focused->clearFocus();
    focused->removeEventFilter(&swallower);
}

}  // namespace platform
