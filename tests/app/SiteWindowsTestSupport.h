#pragma once
// Helpers of the site-data window tests: typing into an edit as the user
// does, clicking radio items and list rows, and the start of each test from
// the load-time state.
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QString>

namespace site_test {

// Replaces the edit's text by typing, one key at a time (each key emits the
// edit's user signal, as typing does; the first key replaces the selection).
inline void TypeInto(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&edit, &release);
    }
}

// A left click on a widget (press and release at its middle).
inline void ClickOn(QWidget& w) {
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    const QPointF global = w.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &release);
}

// The user's choice of a radio item.
inline void ChooseItem(platform::TRadioGroup& group, int index) { group.Button(index)->click(); }

// Each test starts from the load-time state with '.' as separator.
inline void ResetState(uint8_t units = 0) {
    SetGlobalsToLoadValues();
    DecimalSeparator = '.';
    UnitSystem = units;
}

}  // namespace site_test
