// Handlers and code-set controls: check boxes, edits and radio groups run
// their handler when code changes them; pages and combo boxes do not.
#include "model/ProgramError.h"
#include "tests/platform/QtPrinters.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace platform;

TEST(PlatformControls, CheckBoxSetByCodeRunsItsClickHandlerOnChange) {
    QCheckBox box;
    int clicks = 0;
    bool stateSeenByHandler = false;
    ConnectClick(box, &box, [&] {
        ++clicks;
        stateSeenByHandler = box.isChecked();
    });
    int toggled = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++toggled; });

    SetChecked(box, true, [&] {
        ++clicks;
        stateSeenByHandler = box.isChecked();
    });
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stateSeenByHandler) << "the handler sees the new state";
    EXPECT_EQ(toggled, 0) << "signals are blocked while code sets the box";

    SetChecked(box, true, [&] { ++clicks; });
    EXPECT_EQ(clicks, 1) << "no change, no click";

    box.click();  // the user
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(box.isChecked());
}

TEST(PlatformControls, HandlerRunsOnTheCallersStack) {
    // The error of a handler that code runs ends the outer action.
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "HANDLER FAILED"));
    QCheckBox box;
    int rest = 0;
    Guard([&] {
        SetChecked(box, true, [] { RaiseProgramError("HANDLER FAILED"); });
        ++rest;
    });
    EXPECT_EQ(rest, 0);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(script.Problems(), "");
}

TEST(PlatformControls, EditSetByCodeRunsItsChangeHandlerOnChange) {
    QLineEdit edit;
    QStringList seen;
    auto handler = [&] { seen << edit.text(); };
    ConnectUserEdit(edit, &edit, handler);
    int changed = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { ++changed; });

    SetEditText(edit, "3", handler);
    SetEditText(edit, "3", handler);
    SetEditText(edit, "", handler);
    EXPECT_EQ(seen, (QStringList{"3", ""}));
    EXPECT_EQ(changed, 0);

    for (const char* key : {"1", "2"}) {  // the user types: one run a keystroke
        QKeyEvent press(QEvent::KeyPress, key[0], Qt::NoModifier, key);
        QApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(seen, (QStringList{"3", "", "1", "12"}));
}

TEST(PlatformControls, RadioGroupClickRunsWhenCodeSetsAnotherIndex) {
    TRadioGroup group("UNITS");
    group.SetItems({"Traditional USA", "Metric"});
    EXPECT_EQ(group.ItemIndex(), -1);
    int clicks = 0;
    auto handler = [&] { ++clicks; };
    ConnectUserRadioClick(group, &group, handler);

    SetItemIndex(group, 0, handler);
    EXPECT_EQ(clicks, 1);
    SetItemIndex(group, 0, handler);
    EXPECT_EQ(clicks, 1);
    SetItemIndex(group, 1, handler);
    EXPECT_EQ(clicks, 2);
    SetItemIndex(group, -1, handler);
    EXPECT_EQ(clicks, 2) << "clearing the selection is no click";
    EXPECT_EQ(group.ItemIndex(), -1);

    group.SetItemIndex(0);  // plain setting from code: no click
    EXPECT_EQ(clicks, 2);

    group.Button(1)->click();  // the user picks another item
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(group.ItemIndex(), 1);
    group.Button(1)->click();  // the selected item again
    EXPECT_EQ(clicks, 3);
}

TEST(PlatformControls, RadioGroupKeepsItsIndexWhenItemsChange) {
    TRadioGroup group;
    group.SetItems({"A", "B", "C"});
    group.SetItemIndex(2);
    group.SetItems({"A", "B", "C", "D"});
    EXPECT_EQ(group.ItemIndex(), 2);
    group.SetItems({"A"});
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(group.Items(), QStringList{"A"});
}

TEST(PlatformControls, PageAndComboSetByCodeRunNoHandler) {
    QTabWidget pages;
    pages.addTab(new QWidget, "one");
    pages.addTab(new QWidget, "two");
    int pageChanges = 0;
    ConnectUserPageChange(pages, &pages, [&] { ++pageChanges; });
    SetPageIndex(pages, 1);
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(pageChanges, 0);
    pages.tabBar()->setCurrentIndex(0);  // as the user's click on the tab does
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(pageChanges, 1);

    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    int selects = 0;
    ConnectUserSelect(combo, &combo, [&] { ++selects; });
    SetComboIndex(combo, 2);
    EXPECT_EQ(combo.currentIndex(), 2);
    SetComboText(combo, "b");
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(selects, 0);
    emit combo.activated(0);  // what the user's choice emits
    EXPECT_EQ(selects, 1);

    QComboBox editable;
    editable.setEditable(true);
    editable.addItems({"HP8X36"});
    SetComboText(editable, "SELECT HP PILE");
    EXPECT_EQ(editable.currentText(), "SELECT HP PILE");
}
