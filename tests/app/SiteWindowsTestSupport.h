#pragma once
// Helpers of the site-data window tests: typing into an edit as the user
// does, clicking radio items and list rows, and the start of each test from
// the load-time state.
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "tests/common/UserDriver.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

namespace site_test {

// Replaces the edit's text by typing, one key at a time (each key emits the
// edit's user signal, as typing does; the first key replaces the selection).
inline void TypeInto(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    for (QChar c : text) user_driver::TypeChar(&edit, c);
}

using user_driver::ClickOn;

// The user's choice of a radio item.
inline void ChooseItem(platform::TRadioGroup& group, int index) { group.Button(index)->click(); }

// Each test starts from the load-time state with '.' as separator.
inline void ResetState(uint8_t units = 0) {
    SetGlobalsToLoadValues();
    DecimalSeparator = '.';
    UnitSystem = units;
}

}  // namespace site_test
