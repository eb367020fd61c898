// The guard at the event-loop entry points: an error thrown in a slot, a timer
// or an event handler is shown in an error message box and ends that action.
#include "model/ProgramError.h"
#include "tests/platform/QtPrinters.h"
#include "platform/ControlErrors.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

namespace {

// A widget whose paint and resize handlers fail, guarded as the program's own
// windows guard them, and whose custom event fails without a guard of its own.
class TFailingWidget : public QWidget {
public:
    int Painted = 0;
    bool FailResize = false;
    static constexpr QEvent::Type kUnguarded = QEvent::Type(QEvent::User + 17);

protected:
    void paintEvent(QPaintEvent*) override {
        Guard([&] {
            RaiseProgramError("PAINT FAILED");
            ++Painted;
        });
    }
    void resizeEvent(QResizeEvent*) override {
        Guard([&] {
            if (FailResize) throw std::out_of_range("INDEX OUT OF RANGE");
        });
    }
    bool event(QEvent* e) override {
        if (e->type() == kUnguarded) RaiseProgramError("EVENT FAILED");
        return QWidget::event(e);
    }
};

}  // namespace

TEST(PlatformGuard, ErrorInSlotIsShownAndEndsOnlyThatAction) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "PLEASE PROVIDE A VALID NUMBER"));
    QPushButton button;
    int before = 0, after = 0, other = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([&] {
                         ++before;
                         RaiseProgramError("PLEASE PROVIDE A VALID NUMBER");
                         ++after;
                     }));
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([&] { ++other; }));
    button.click();

    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0) << "the rest of the action must not run";
    EXPECT_EQ(other, 1) << "the next slot is a new action";
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Error);
    EXPECT_EQ(script.Shown()[0].Text, "PLEASE PROVIDE A VALID NUMBER");
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

TEST(PlatformGuard, HandlerCalledDirectlyEndsTheOuterActionWithOneMessage) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "INNER"));
    QPushButton button;
    int outerRest = 0;
    auto inner = [] { RaiseProgramError("INNER"); };
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([&] {
                         inner();  // a handler that code runs itself
                         ++outerRest;
                     }));
    button.click();
    EXPECT_EQ(outerRest, 0);
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

TEST(PlatformGuard, WrapperPassesOnlyTheArgumentsTheHandlerTakes) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "BAD TEXT: x"));
    QLineEdit edit;
    int noArgs = 0;
    QString seen;
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, Guarded([&] { ++noArgs; }));
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, Guarded([&](const QString& t) {
                         seen = t;
                         RaiseProgramError(("BAD TEXT: " + t).toStdString());
                     }));
    emit edit.textEdited("x");
    EXPECT_EQ(noArgs, 1);
    EXPECT_EQ(seen, "x");
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

TEST(PlatformGuard, MemberFunctionWrapper) {
    struct THolder {
        int Calls = 0;
        void Handler() {
            ++Calls;
            RaiseProgramError("MEMBER FAILED");
        }
    } holder;
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "MEMBER FAILED"));
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded(&holder, &THolder::Handler));
    button.click();
    EXPECT_EQ(holder.Calls, 1);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

TEST(PlatformGuard, TimerErrorIsShown) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "TIMER FAILED"));
    bool fired = false;
    QTimer::singleShot(0, qApp, Guarded([&] {
                           fired = true;
                           RaiseProgramError("TIMER FAILED");
                       }));
    for (int i = 0; i < 50 && !fired; ++i) QApplication::processEvents();
    ASSERT_TRUE(fired);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

TEST(PlatformGuard, PaintAndResizeErrorsAreShown) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "INDEX OUT OF RANGE"))
        .Then(AnswerMessage(TModalResult::OK, "PAINT FAILED"));
    TFailingWidget w;
    w.resize(50, 40);
    w.FailResize = true;
    QResizeEvent resize(QSize(50, 40), QSize(10, 10));
    QApplication::sendEvent(&w, &resize);
    w.FailResize = false;
    w.grab();  // paints the widget
    EXPECT_EQ(w.Painted, 0);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

TEST(PlatformGuard, LastResortCatchesAnErrorInAnUnguardedEvent) {
    // The application object delivers every event through GuardedNotify; here
    // the event crosses the base notify exactly as it does there.
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "EVENT FAILED"));
    TFailingWidget w;
    QEvent e(TFailingWidget::kUnguarded);
    const bool handled = GuardedNotify([&] { return qApp->notify(&w, &e); });
    EXPECT_FALSE(handled);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

TEST(PlatformGuard, ForeignExceptionsAreCaughtToo) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "UNKNOWN ERROR"))
        .Then(AnswerMessage(TModalResult::OK, "vector::_M_range_check"));
    EXPECT_FALSE(Guard([] { throw 42; }));
    EXPECT_FALSE(Guard([] { throw std::out_of_range("vector::_M_range_check"); }));
    EXPECT_TRUE(Guard([] {}));
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}

TEST(PlatformGuard, ErrorWhileAnErrorIsShownIsOnlyLogged) {
    // A real box is shown for the first error (no script); while it is open a
    // timer fails as well, as a repaint under the box would: no second box.
    bool secondRan = false;
    QStringList boxesSeen;
    QTimer::singleShot(0, qApp, [&] {
        secondRan = true;
        Guard([] { RaiseProgramError("SECOND"); });
    });
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!secondRan) return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxesSeen << box->text();
            box->close();
        }
    });
    closer.start();
    EXPECT_FALSE(Guard([] { RaiseProgramError("FIRST"); }));
    closer.stop();
    EXPECT_TRUE(secondRan);
    EXPECT_EQ(boxesSeen, QStringList{"FIRST"});
}

TEST(PlatformGuard, ErrorsCaughtByTheControlsAreShownTheSameWay) {
    InstallControlErrorHandler();
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "CELL OUTSIDE THE GRID"));
    platform::GuardControlEvent([] { throw EControlError("CELL OUTSIDE THE GRID"); });
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Error);
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
}
