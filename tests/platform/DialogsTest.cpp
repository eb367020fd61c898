// The dialog layer: scripted answers, the record of what was shown, and clear
// failures (instead of a wait) for a dialog the script did not expect.
#include "model/ProgramError.h"
#include "tests/platform/QtPrinters.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <memory>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A small window of the program's kind: an OK and a Cancel button whose
// handlers count their runs.
class TSampleWindow : public QDialog {
public:
    int OKRuns = 0, CancelRuns = 0;
    QPushButton* BBTNOK;
    QPushButton* BBTNCancel;
    TSampleWindow() {
        setObjectName("frmSample");
        setWindowTitle("SAMPLE");
        auto* l = new QVBoxLayout(this);
        BBTNOK = new QPushButton(this);
        BBTNCancel = new QPushButton(this);
        l->addWidget(BBTNOK);
        l->addWidget(BBTNCancel);
        SetButtonKind(*BBTNOK, TModalResult::OK, *this, [this] { ++OKRuns; });
        SetButtonKind(*BBTNCancel, TModalResult::Cancel, *this, [this] { ++CancelRuns; });
    }
};

}  // namespace

TEST(PlatformDialogs, MessagesTakeScriptedAnswersInOrderAndAreRecorded) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::No, "SAVE"))
        .Then(AnswerMessage(TModalResult::Yes))
        .Then(AnswerMessage(TModalResult::OK, "DONE"));
    EXPECT_EQ(MessageDlg("WOULD YOU LIKE TO SAVE?", TMsgDlgType::Confirmation, mbYesNoCancel), TModalResult::No);
    EXPECT_EQ(MessageDlg("SURE?", TMsgDlgType::Warning, mbYesNo, TModalResult::No, "Caption"), TModalResult::Yes);
    ShowInformationMessage("DONE");

    ASSERT_EQ(script.Shown().size(), 3u);
    const auto& first = script.Shown()[0];
    EXPECT_EQ(first.Kind, TDialogKind::Message);
    EXPECT_EQ(first.Type, TMsgDlgType::Confirmation);
    EXPECT_EQ(first.Caption, "Confirm");
    EXPECT_EQ(first.Text, "WOULD YOU LIKE TO SAVE?");
    EXPECT_EQ(first.Buttons, unsigned(mbYes | mbNo | mbCancel));
    EXPECT_EQ(first.Result, TModalResult::No);
    EXPECT_EQ(script.Shown()[1].Caption, "Caption");
    EXPECT_EQ(script.Shown()[2].Type, TMsgDlgType::Information);
    EXPECT_EQ(script.Shown()[2].Caption, "Information");
    EXPECT_EQ(script.Problems(), "");
}

TEST(PlatformDialogs, UnexpectedMessageFailsAtOnceWithItsCancellingAnswer) {
    struct TCase {
        TMsgDlgButtons Buttons;
        TModalResult Expected;
    };
    const TCase cases[] = {
        {mbYesNoCancel, TModalResult::Cancel},
        {mbYesNo, TModalResult::No},
        {mbOK, TModalResult::OK},
        {mbRetry, TModalResult::Retry},
    };
    for (const auto& c : cases) {
        TDialogScript script;  // empty: nothing is expected
        EXPECT_EQ(MessageDlg("SURPRISE", TMsgDlgType::Error, c.Buttons), c.Expected);
        ASSERT_EQ(script.Failures().size(), 1);
        EXPECT_TRUE(script.Failures()[0].contains("SURPRISE")) << script.Failures()[0].toStdString();
        EXPECT_EQ(script.Shown().size(), 1u);
    }
}

TEST(PlatformDialogs, AnswerThatDoesNotFitIsAFailure) {
    {
        TDialogScript script;
        script.Then(AnswerMessage(TModalResult::Yes));
        EXPECT_EQ(MessageDlg("ONLY OK", TMsgDlgType::Error, mbOK), TModalResult::OK);
        EXPECT_NE(script.Problems(), "");
    }
    {
        TDialogScript script;
        script.Then(AnswerMessage(TModalResult::OK, "ANOTHER TEXT"));
        ShowMessage("THIS TEXT");
        EXPECT_EQ(script.Failures().size(), 1);
        EXPECT_EQ(script.Pending(), 1) << "an unfitting answer stays for the dialog it was meant for";
        EXPECT_NE(script.Problems(), "");
    }
    {
        TDialogScript script;
        script.Then(AnswerWindow("frmSample"));
        ShowMessage("A MESSAGE, NOT A WINDOW");
        EXPECT_EQ(script.Failures().size(), 1);
    }
}

TEST(PlatformDialogs, LeftOverAnswersAreReported) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "NEVER SHOWN"));
    const QString problems = script.Problems();
    EXPECT_TRUE(problems.contains("never used")) << problems.toStdString();
    EXPECT_TRUE(problems.contains("NEVER SHOWN"));
}

TEST(PlatformDialogs, ScriptsNestAndTheInnermostAnswers) {
    TDialogScript outer;
    outer.Then(AnswerMessage(TModalResult::OK, "OUTER"));
    {
        TDialogScript inner;
        inner.Then(AnswerMessage(TModalResult::OK, "INNER"));
        ShowMessage("INNER");
        EXPECT_EQ(inner.Problems(), "");
    }
    ShowMessage("OUTER");
    EXPECT_EQ(outer.Problems(), "");
    EXPECT_EQ(TDialogScript::Active(), &outer);
}

TEST(PlatformDialogs, AScriptThatEndsBeforeTheOneInsideItLeavesNoAnswererBehind) {
    // The outer script ends first; when the inner one then ends, the dialogs
    // are shown for real again (no script is active), not answered by the
    // script that has ended.
    auto outer = std::make_unique<TDialogScript>();
    auto inner = std::make_unique<TDialogScript>();
    outer.reset();
    EXPECT_EQ(TDialogScript::Active(), inner.get());
    inner.reset();
    EXPECT_EQ(TDialogScript::Active(), nullptr);

    // Three deep, the middle one ending first: the innermost answers, then
    // the outermost.
    TDialogScript first;
    first.Then(AnswerMessage(TModalResult::OK, "FIRST"));
    auto middle = std::make_unique<TDialogScript>();
    {
        TDialogScript last;
        last.Then(AnswerMessage(TModalResult::OK, "LAST"));
        middle.reset();
        ShowMessage("LAST");
        EXPECT_EQ(last.Problems(), "");
    }
    EXPECT_EQ(TDialogScript::Active(), &first);
    ShowMessage("FIRST");
    EXPECT_EQ(first.Problems(), "");
}

TEST(PlatformDialogs, WindowButtonPressRunsItsHandlerAndClosesWithItsResult) {
    {
        TDialogScript script;
        script.Then(AnswerWindow("frmSample", TModalResult::OK));
        TSampleWindow w;
        EXPECT_EQ(ExecModal(w), TModalResult::OK);
        EXPECT_EQ(w.OKRuns, 1);
        EXPECT_EQ(w.CancelRuns, 0);
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0].Kind, TDialogKind::Window);
        EXPECT_EQ(script.Shown()[0].Name, "frmSample");
        EXPECT_EQ(script.Shown()[0].Caption, "SAMPLE");
        EXPECT_EQ(script.Shown()[0].Result, TModalResult::OK);
        EXPECT_EQ(script.Problems(), "");
    }
    {
        TDialogScript script;
        script.Then(AnswerWindow("SAMPLE", TModalResult::Cancel));  // by caption
        TSampleWindow w;
        EXPECT_EQ(ExecModal(w), TModalResult::Cancel);
        EXPECT_EQ(w.CancelRuns, 1);
        EXPECT_EQ(script.Problems(), "");
    }
}

TEST(PlatformDialogs, WindowHandlerErrorKeepsTheWindowOpen) {
    // An error in the OK handler ends the click before the window closes; the
    // script then reports the window as still open and closes it.
    TDialogScript script;
    script.Then(AnswerWindow("frmFailing", TModalResult::OK)).Then(AnswerMessage(TModalResult::OK, "NOT CLOSED"));
    QDialog w;
    w.setObjectName("frmFailing");
    auto* ok = new QPushButton(&w);
    SetButtonKind(*ok, TModalResult::OK, w, [] { RaiseProgramError("NOT CLOSED"); });
    EXPECT_EQ(ExecModal(w), TModalResult::Cancel);
    ASSERT_EQ(script.Failures().size(), 1);
    EXPECT_TRUE(script.Failures()[0].contains("still open"));
}

TEST(PlatformDialogs, WindowActionAndMissingButton) {
    {
        TDialogScript script;
        script.Then(AnswerWindow("frmSample", [](QDialog& d) {
            static_cast<TSampleWindow&>(d).BBTNCancel->click();
        }));
        TSampleWindow w;
        EXPECT_EQ(ExecModal(w), TModalResult::Cancel);
        EXPECT_EQ(w.CancelRuns, 1);
        EXPECT_EQ(script.Problems(), "");
    }
    {
        TDialogScript script;
        script.Then(AnswerWindow("frmSample", TModalResult::Close));  // it has no Close button
        TSampleWindow w;
        EXPECT_EQ(ExecModal(w), TModalResult::Cancel);
        EXPECT_FALSE(w.isVisible());
        EXPECT_GE(script.Failures().size(), 1);
    }
    {
        TDialogScript script;  // an unexpected window is not shown at all
        TSampleWindow w;
        EXPECT_EQ(ExecModal(w), TModalResult::Cancel);
        EXPECT_EQ(w.OKRuns + w.CancelRuns, 0);
        EXPECT_EQ(script.Failures().size(), 1);
    }
}

TEST(PlatformDialogs, HiddenButtonIsNotPressed) {
    TDialogScript script;
    script.Then(AnswerWindow("frmSample", TModalResult::OK));
    TSampleWindow w;
    w.BBTNOK->hide();
    EXPECT_EQ(ExecModal(w), TModalResult::Cancel);
    EXPECT_EQ(w.OKRuns, 0);
    EXPECT_NE(script.Problems(), "");
}

TEST(PlatformDialogs, ButtonKindsGiveCaptionsAndResults) {
    QDialog w;
    QPushButton ok(&w), cancel(&w), close(&w), plain(&w);
    SetButtonKind(ok, TModalResult::OK, w);
    SetButtonKind(cancel, TModalResult::Cancel, w);
    SetButtonKind(close, TModalResult::Close, w);
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(cancel.text(), "Cancel");
    EXPECT_EQ(close.text(), "&Close");
    EXPECT_FALSE(ok.icon().isNull());
    EXPECT_TRUE(ok.isDefault());
    EXPECT_EQ(ButtonModalResult(ok), TModalResult::OK);
    EXPECT_EQ(ButtonModalResult(close), TModalResult::Close);
    EXPECT_EQ(ButtonModalResult(plain), TModalResult::None);
}

TEST(PlatformDialogs, FileDialogsTakeScriptedNames) {
    TDialogScript script;
    const QString folder = QDir::tempPath();
    script.Then(AnswerFile(folder + "/project.zkd", "OPEN"))
        .Then(AnswerFile(folder + "/result", "SAVE"))
        .Then(CancelFile());
    TFileDialogOptions open{"OPEN DATA", folder, "Stratavon files|*.zkd", "zkd", {}};
    TFileDialogOptions save{"SAVE RESULTS", folder, "MS EXCEL comma delimited documents|*.csv", "csv", {}};
    QString chosen;
    ASSERT_TRUE(OpenFileDialog(open, chosen));
    EXPECT_EQ(chosen, QDir(folder).absoluteFilePath("project.zkd"));
    ASSERT_TRUE(SaveFileDialog(save, chosen));
    EXPECT_EQ(chosen, QDir(folder).absoluteFilePath("result.csv")) << "the default extension is added";
    QString untouched = "keep";
    EXPECT_FALSE(SaveFileDialog(save, untouched));
    EXPECT_EQ(untouched, "keep");

    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_EQ(script.Shown()[0].Kind, TDialogKind::OpenFile);
    EXPECT_EQ(script.Shown()[0].Caption, "OPEN DATA");
    EXPECT_EQ(script.Shown()[1].Kind, TDialogKind::SaveFile);
    EXPECT_EQ(script.Shown()[1].Text, "MS EXCEL comma delimited documents|*.csv");
    EXPECT_EQ(script.Shown()[2].Result, TModalResult::Cancel);
    EXPECT_EQ(script.Problems(), "");
}

TEST(PlatformDialogs, ClassicFiltersBecomeQtFilters) {
    const std::pair<const char*, const char*> cases[] = {
        {"MS EXCEL comma delimited documents|*.csv", "MS EXCEL comma delimited documents (*.csv)"},
        {"Text files (*.txt)|*.TXT|Any file (*.*)|*.*", "Text files (*.TXT);;Any file (*.*)"},
        {"Graphics Files|*.jpg", "Graphics Files (*.jpg)"},
        {"Pictures|*.bmp;*.jpg", "Pictures (*.bmp *.jpg)"},
    };
    for (const auto& [classic, qt] : cases) EXPECT_EQ(QtFilterOf(classic), qt) << classic;
}

// Message texts carry names from outside (file names, texts of documents):
// the box is built to show them as plain text, whatever they look like.
TEST(PlatformDialogs, MessageTextsAreShownAsPlainTextNeverAsMarkup) {
    const QString texts[] = {
        QStringLiteral("THE FILE /tmp/<h1>Big</h1>.zkd CANNOT BE OPENED"),
        QStringLiteral("<b>bold</b> &amp; <img src=\"x\">"),
        QStringLiteral("<!DOCTYPE html><html><body>page</body></html>"),
        QStringLiteral("PLAIN TEXT"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        TDialogScript script;
        for (int i = 0; i < 5; ++i) script.Then(AnswerMessage(TModalResult::OK));
        script.Then(AnswerMessage(TModalResult::Yes));
        MessageDlg(text, TMsgDlgType::Custom, mbOK);
        ShowMessage(text);
        ShowErrorMessage(text);
        ShowInformationMessage(text);
        ShowWarningMessage(text);
        MessageDlg(text, TMsgDlgType::Confirmation, mbYesNoCancel, TModalResult::No);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().toStdString();
        ASSERT_EQ(script.Shown().size(), 6u);
        for (const TDialogRecord& r : script.Shown()) {
            EXPECT_EQ(r.Text, text);
            EXPECT_EQ(r.TextFormat, Qt::PlainText);
        }
    }
}

// Within one command, an error box of a text already shown is not shown
// again; a question of the same text still is, and so is a warning; after the
// command the error shows again.
TEST(PlatformDialogs, AnErrorShowsOnceWhileItsCommandRuns) {
    TDialogScript script;
    const QString refused = "THE SOIL PROFILE CANNOT BE ANALYSED";
    {
        TErrorsShownOnce once;
        script.Then(AnswerMessage(TModalResult::OK, refused))
            .Then(AnswerMessage(TModalResult::OK, "ANOTHER"))
            .Then(AnswerMessage(TModalResult::Yes, refused))
            .Then(AnswerMessage(TModalResult::OK, refused));
        ShowErrorMessage(refused);
        ShowErrorMessage(refused);
        ShowErrorMessage("ANOTHER");
        {
            TErrorsShownOnce inner;  // a command run by the command
            ShowErrorMessage(refused);
        }
        EXPECT_EQ(MessageDlg(refused, TMsgDlgType::Error, mbYesNo), TModalResult::Yes);
        ShowWarningMessage(refused);
        ShowErrorMessage("ANOTHER");
    }
    script.Then(AnswerMessage(TModalResult::OK, refused));
    ShowErrorMessage(refused);
    const std::vector<TMsgDlgType> types{TMsgDlgType::Error, TMsgDlgType::Error, TMsgDlgType::Error,
                                         TMsgDlgType::Warning, TMsgDlgType::Error};
    ASSERT_EQ(script.Shown().size(), types.size()) << script.Transcript().toStdString();
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(script.Shown()[i].Type, types[i]) << i;
    EXPECT_EQ(script.Shown()[1].Text, "ANOTHER");
    EXPECT_EQ(script.Problems(), "");
}

// A box shown beside the control being typed into is answered and recorded
// as any message box, marked as not holding the keyboard.
TEST(PlatformDialogs, AnInformationBesideTheTypingIsRecordedAsNotModal) {
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "MANUALLY")).Then(AnswerMessage(TModalResult::OK, "MANUALLY"));
    QWidget typing;
    ShowInformationBeside("INPUT MANUALLY", typing);
    ShowInformationMessage("INPUT MANUALLY");
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_FALSE(script.Shown()[0].Modal);
    EXPECT_EQ(script.Shown()[0].TextFormat, Qt::PlainText);
    EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Information);
    EXPECT_EQ(script.Shown()[0].Result, TModalResult::OK);
    EXPECT_TRUE(script.Shown()[1].Modal);
    EXPECT_EQ(script.Problems(), "");
}

// Without a script the box is a real window beside the edit being typed
// into: no modal window opens, the edit keeps the keyboard and every key
// typed after the box showed reaches it; the box's OK closes it.
TEST(PlatformDialogs, AnInformationBesideTheTypingLeavesTheKeysInTheEdit) {
    ASSERT_EQ(TDialogScript::Active(), nullptr);
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.resize(400, 200);
    window.show();
    window.activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), '1');
    ShowInformationBeside("INPUT MANUALLY", *edit);
    QApplication::processEvents();
    QPointer<QMessageBox> box;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && b->text() == "INPUT MANUALLY") box = b;
    ASSERT_TRUE(box) << "the box shows";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_GE(box->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y()) << "below the edit";
    for (char c : {'0', '0', '0'}) QTest::keyClick(QApplication::focusWidget(), c);
    EXPECT_EQ(edit->text(), "1000");
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    ok->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull()) << "OK closes the box";
}
