#pragma once
// Every message box, confirmation, file dialog and modal window of the program
// opens through the functions here. Without an active TDialogScript they show
// the real Qt dialog; with one, each dialog takes the next scripted answer and
// is recorded, so that tests drive the program without a person.
#include <QString>
#include <QtCore/qnamespace.h>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractButton;
class QDialog;
class QWidget;

namespace platform {

// The result of a modal window or message box (the order of the classic
// modal results: a window closed without a button gives Cancel).
enum class TModalResult { None = 0, OK, Cancel, Abort, Retry, Ignore, Yes, No, Close };

// The type of a message box: its icon and its default caption.
enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };

// The buttons a message box offers (combine with |).
enum TMsgDlgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbClose = 1u << 7,
};
using TMsgDlgButtons = unsigned;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;

// The button of a message box that gives this result.
TMsgDlgButton ButtonOfResult(TModalResult result);
// Text of a modal result for messages and test output ("OK", "Cancel", ...).
QString ModalResultName(TModalResult result);

// ---- message boxes ----------------------------------------------------------

// Shows a message box with the given type, buttons and default button and
// returns the button pressed. The text is shown as plain text, never read as
// markup: messages carry names and texts from outside (file names, documents). An empty caption gives the type's own caption
// ("Warning", "Error", "Information", "Confirm"; the application name for Custom).
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        TModalResult defaultButton = TModalResult::None, const QString& caption = {});

// A plain message with an OK button, captioned with the application name.
void ShowMessage(const QString& text);
// Messages with one OK button of the given type.
void ShowErrorMessage(const QString& text);
void ShowInformationMessage(const QString& text);
void ShowWarningMessage(const QString& text);

// An information with an OK button for the user typing into `typing`: the
// box shows beside that control without taking the keyboard, so the keys
// typed on go on into it; OK closes the box. A script answers and records it
// as any message box, with Modal false.
void ShowInformationBeside(const QString& text, QWidget& typing);

// Shows a window beside the control the user is typing into without taking
// the keyboard from it; should the window system activate the window all the
// same, soon after the show and before the user clicks into it, the keyboard
// goes back to `typing`.
void ShowBesideTyping(QWidget& window, QWidget& typing);

// While an instance lives, an error box with only an OK button whose text
// was already shown during its life is not shown again (nor recorded): a
// command that runs several analyses on one refused input says so once.
// Instances nest; each keeps the texts shown during its own life.
class TErrorsShownOnce {
public:
    TErrorsShownOnce();
    ~TErrorsShownOnce();
    TErrorsShownOnce(const TErrorsShownOnce&) = delete;
    TErrorsShownOnce& operator=(const TErrorsShownOnce&) = delete;

    // True when the text is shown for the first time in this instance's life
    // (and in that of every instance around it), which then keeps it.
    bool FirstShowing(const QString& text);
    static TErrorsShownOnce* Active();

private:
    QStringList Shown_;
    TErrorsShownOnce* Outer_ = nullptr;
};

// ---- file dialogs -----------------------------------------------------------

struct TFileDialogOptions {
    QString Title;
    QString StartFolder;
    // Filter in the classic form "Description|*.ext|Description|*.a;*.b".
    QString Filter;
    // Extension added to a name typed without one ("csv", no dot).
    QString DefaultExt;
    // Name proposed in the dialog.
    QString FileName;
};

// Shows an open (or save) dialog; returns true with the chosen full file name
// in `chosen`, or false when the user cancels. The save dialog never asks about
// overwriting a file itself: callers ask their own question.
bool OpenFileDialog(const TFileDialogOptions& options, QString& chosen);
bool SaveFileDialog(const TFileDialogOptions& options, QString& chosen);

// Converts a classic filter ("Text files (*.txt)|*.TXT|Any file (*.*)|*.*")
// into the form Qt's file dialog takes.
QString QtFilterOf(const QString& classicFilter);

// ---- modal windows of the program ------------------------------------------

// The name by which scripts and records know a window: its object name when
// set, else its class name.
QString WindowName(const QWidget& window);

// Shows one of the program's own windows modally and returns its result.
TModalResult ExecModal(QDialog& window);

// Gives a button the classic "kind" of a modal window's button: its caption
// and glyph ("OK", "Cancel", "Close", "Yes", "No"), the result it gives, and
// the closing of `window` with that result once `onClick` (run guarded; may be
// empty) has finished without error. Scripts press buttons by their result.
// The window's keys follow: Escape presses its Cancel-kind button; Enter that
// no control used presses the focused push button, else the default one (the
// OK or Yes kind).
void SetButtonKind(QAbstractButton& button, TModalResult result, QDialog& window,
                   std::function<void()> onClick = {});
// The modal result a button gives (None for a button without a kind).
TModalResult ButtonModalResult(const QAbstractButton& button);

// ---- scripting for tests ----------------------------------------------------

enum class TDialogKind { Message, OpenFile, SaveFile, Window };
QString DialogKindName(TDialogKind kind);

// What was shown, in order.
struct TDialogRecord {
    TDialogKind Kind = TDialogKind::Message;
    TMsgDlgType Type = TMsgDlgType::Custom;  // message boxes
    QString Name;     // own windows: WindowName
    QString Caption;  // caption or dialog title
    QString Text;     // message text; file dialogs: the filter
    // Message boxes: the text format of the box as it was built for the text
    // (the same box a person would see).
    Qt::TextFormat TextFormat = Qt::AutoText;
    TMsgDlgButtons Buttons = 0;  // message boxes
    TModalResult Result = TModalResult::None;  // the answer given
    QString FileName;  // file dialogs: the file chosen
    // The dialog held the keyboard until it was answered (false for a box
    // shown beside the control being typed into).
    bool Modal = true;
};

// One scripted answer. Build answers with the functions below.
struct TScriptedAnswer {
    enum class TTarget { Message, File, Window };
    TTarget Target = TTarget::Message;
    // Message boxes: a text the message must contain; windows: the window name;
    // file dialogs: a text the title must contain. Empty accepts any.
    QString Expect;
    TModalResult Button = TModalResult::OK;
    QString FileName;  // file dialogs; empty = Cancel
    std::function<void(QDialog&)> Action;  // own windows: run instead of pressing Button
};

// "When the next message box opens (whose text contains `expectText`), press `button`."
TScriptedAnswer AnswerMessage(TModalResult button, const QString& expectText = {});
// "When window `windowName` opens, press its button of kind `button`."
TScriptedAnswer AnswerWindow(const QString& windowName, TModalResult button = TModalResult::OK);
// "When window `windowName` opens, do this with it." The action must close the
// window (for example by clicking one of its buttons).
TScriptedAnswer AnswerWindow(const QString& windowName, std::function<void(QDialog&)> action);
// "When the next open or save dialog opens, choose this file."
TScriptedAnswer AnswerFile(const QString& fileName, const QString& expectTitle = {});
// "When the next open or save dialog opens, cancel it."
TScriptedAnswer CancelFile(const QString& expectTitle = {});

// While an instance lives, every dialog is answered from its queue, in order,
// and recorded; no real dialog is shown. A dialog that finds no answer, or an
// answer that does not fit it, is a failure: it is recorded, reported through
// the failure handler, and the dialog ends at once with its cancelling answer,
// so a test fails clearly rather than waiting. Instances nest; the innermost
// one answers.
class TDialogScript {
public:
    TDialogScript();
    ~TDialogScript();
    TDialogScript(const TDialogScript&) = delete;
    TDialogScript& operator=(const TDialogScript&) = delete;

    TDialogScript& Then(TScriptedAnswer answer);

    const std::vector<TDialogRecord>& Shown() const { return Shown_; }
    const QStringList& Failures() const { return Failures_; }
    int Pending() const { return int(Queue_.size()); }
    // Empty when every dialog found its answer and no answer is left over;
    // otherwise a description for the test's output.
    QString Problems() const;
    // What was shown, one line a dialog, for test output.
    QString Transcript() const;

    // Called with the text of every failure as it happens (besides recording
    // it); tests may set it to report at once.
    static void SetFailureHandler(std::function<void(const QString&)> handler);

    // Used by the dialog functions.
    static TDialogScript* Active();
    bool Next(TScriptedAnswer::TTarget target, const TDialogRecord& about, TScriptedAnswer& answer);
    void Record(const TDialogRecord& record) { Shown_.push_back(record); }
    void SetResult(std::size_t index, TModalResult result) {
        if (index < Shown_.size()) Shown_[index].Result = result;
    }
    void Fail(const QString& text);

private:
    std::vector<TScriptedAnswer> Queue_;
    std::vector<TDialogRecord> Shown_;
    QStringList Failures_;
    TDialogScript* Outer_ = nullptr;
};

}  // namespace platform
