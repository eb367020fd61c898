#include "platform/Dialogs.h"

#include "platform/Guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QtGlobal>
#include <memory>

#include <algorithm>

namespace platform {

namespace {

const char* const kModalResultProperty = "stratavonModalResult";

std::function<void(const QString&)>& FailureHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

TDialogScript*& ActiveScript() {
    static TDialogScript* active = nullptr;
    return active;
}

struct TButtonInfo {
    TMsgDlgButton Button;
    TModalResult Result;
    QMessageBox::StandardButton Standard;
};

const TButtonInfo kButtons[] = {
    {mbYes, TModalResult::Yes, QMessageBox::Yes},
    {mbNo, TModalResult::No, QMessageBox::No},
    {mbOK, TModalResult::OK, QMessageBox::Ok},
    {mbCancel, TModalResult::Cancel, QMessageBox::Cancel},
    {mbAbort, TModalResult::Abort, QMessageBox::Abort},
    {mbRetry, TModalResult::Retry, QMessageBox::Retry},
    {mbIgnore, TModalResult::Ignore, QMessageBox::Ignore},
    {mbClose, TModalResult::Close, QMessageBox::Close},
};

QString DefaultCaption(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::Warning: return QStringLiteral("Warning");
        case TMsgDlgType::Error: return QStringLiteral("Error");
        case TMsgDlgType::Information: return QStringLiteral("Information");
        case TMsgDlgType::Confirmation: return QStringLiteral("Confirm");
        case TMsgDlgType::Custom: break;
    }
    return QCoreApplication::applicationName();
}

QString TypeName(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::Warning: return QStringLiteral("warning");
        case TMsgDlgType::Error: return QStringLiteral("error");
        case TMsgDlgType::Information: return QStringLiteral("information");
        case TMsgDlgType::Confirmation: return QStringLiteral("confirmation");
        case TMsgDlgType::Custom: break;
    }
    return QStringLiteral("plain");
}

// The answer that ends a message box without a decision: Cancel, else No,
// else OK, else the first button offered.
TModalResult CancellingResult(TMsgDlgButtons buttons) {
    if (buttons & mbCancel) return TModalResult::Cancel;
    if (buttons & mbNo) return TModalResult::No;
    if (buttons & mbOK) return TModalResult::OK;
    if (buttons & mbClose) return TModalResult::Close;
    for (const auto& b : kButtons)
        if (buttons & b.Button) return b.Result;
    return TModalResult::Cancel;
}

QString ButtonsText(TMsgDlgButtons buttons) {
    QStringList names;
    for (const auto& b : kButtons)
        if (buttons & b.Button) names << ModalResultName(b.Result);
    return names.join('/');
}

QString Describe(const TDialogRecord& r) {
    switch (r.Kind) {
        case TDialogKind::Message:
            return QStringLiteral("%1 message box%5 \"%2\" [%3] (caption \"%4\")")
                .arg(TypeName(r.Type), r.Text, ButtonsText(r.Buttons), r.Caption,
                     r.Modal ? QString() : QStringLiteral(" beside the typing"));
        case TDialogKind::OpenFile:
        case TDialogKind::SaveFile:
            return QStringLiteral("%1 dialog \"%2\"").arg(DialogKindName(r.Kind), r.Caption);
        case TDialogKind::Window:
            return QStringLiteral("window %1 (caption \"%2\")").arg(r.Name, r.Caption);
    }
    return {};
}

QString TargetName(TScriptedAnswer::TTarget t) {
    switch (t) {
        case TScriptedAnswer::TTarget::Message: return QStringLiteral("message box");
        case TScriptedAnswer::TTarget::File: return QStringLiteral("file dialog");
        case TScriptedAnswer::TTarget::Window: return QStringLiteral("window");
    }
    return {};
}

bool Fits(const TScriptedAnswer& a, const TDialogRecord& r) {
    if (a.Expect.isEmpty()) return true;
    switch (a.Target) {
        case TScriptedAnswer::TTarget::Message:
            return r.Text.contains(a.Expect) || r.Caption == a.Expect;
        case TScriptedAnswer::TTarget::File: return r.Caption.contains(a.Expect);
        case TScriptedAnswer::TTarget::Window: return r.Name == a.Expect || r.Caption == a.Expect;
    }
    return false;
}

QString WithDefaultExt(const QString& name, const QString& defaultExt) {
    if (name.isEmpty() || defaultExt.isEmpty()) return name;
    if (!QFileInfo(name).suffix().isEmpty()) return name;
    return name + '.' + defaultExt;
}

// Glyphs of the button kinds, drawn here.
QIcon KindGlyph(TModalResult result) {
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (result) {
        case TModalResult::OK:
        case TModalResult::Yes: {
            QPen pen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            QPainterPath tick;
            tick.moveTo(3, 9);
            tick.lineTo(7, 14);
            tick.lineTo(15, 4);
            p.drawPath(tick);
            break;
        }
        case TModalResult::Cancel:
        case TModalResult::No:
        case TModalResult::Abort: {
            QPen pen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(4, 4, 14, 14);
            p.drawLine(14, 4, 4, 14);
            break;
        }
        case TModalResult::Close: {
            p.setPen(QPen(QColor(90, 60, 20), 1.5));
            p.setBrush(QColor(160, 110, 50));
            p.drawRect(QRectF(4, 2, 10, 14));
            p.setBrush(QColor(230, 200, 60));
            p.drawEllipse(QPointF(11.5, 9.5), 1.3, 1.3);
            break;
        }
        default: return {};
    }
    p.end();
    return QIcon(pm);
}

QString KindCaption(TModalResult result) {
    switch (result) {
        case TModalResult::OK: return QStringLiteral("OK");
        case TModalResult::Cancel: return QStringLiteral("Cancel");
        case TModalResult::Close: return QStringLiteral("&Close");
        case TModalResult::Yes: return QStringLiteral("&Yes");
        case TModalResult::No: return QStringLiteral("&No");
        case TModalResult::Abort: return QStringLiteral("Abort");
        case TModalResult::Retry: return QStringLiteral("&Retry");
        case TModalResult::Ignore: return QStringLiteral("&Ignore");
        case TModalResult::None: break;
    }
    return {};
}

QAbstractButton* FindKindButton(QDialog& window, TModalResult result) {
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (ButtonModalResult(*b) == result && b->isVisibleTo(&window) && b->isEnabled()) return b;
    return nullptr;
}

// The keys of a window with kind buttons. Escape presses the window's
// visible Cancel-kind button (running its handler) and does nothing in a
// window without one. Enter (or the keypad's Enter) that no control of the
// window used presses the push button that has the focus, else the window's
// visible default button, else its visible OK- or Yes-kind button.
class TDialogKeys : public QObject {
public:
    explicit TDialogKeys(QDialog& window) : QObject(&window), Window_(window) {
        setObjectName(QStringLiteral("stratavonDialogKeys"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &Window_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier) return false;
        if (key->key() == Qt::Key_Escape) {
            if (QAbstractButton* cancel = FindKindButton(Window_, TModalResult::Cancel)) cancel->click();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (QAbstractButton* button = EnterButton()) {
                button->click();
                return true;
            }
        }
        return false;
    }

private:
    static bool Usable(QAbstractButton* b, QDialog& w) { return b && b->isVisibleTo(&w) && b->isEnabled(); }

    QAbstractButton* EnterButton() {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (focused && Window_.isAncestorOf(focused) && Usable(focused, Window_) && !focused->isCheckable())
            return focused;
        for (QPushButton* b : Window_.findChildren<QPushButton*>())
            if (b->isDefault() && Usable(b, Window_)) return b;
        if (QAbstractButton* ok = FindKindButton(Window_, TModalResult::OK)) return ok;
        return FindKindButton(Window_, TModalResult::Yes);
    }

    QDialog& Window_;
};

TModalResult ResultOfCode(int code) {
    if (code <= 0 || code > int(TModalResult::Close)) return TModalResult::Cancel;
    return TModalResult(code);
}

bool RunFileDialog(bool save, const TFileDialogOptions& o, QString& chosen) {
    TDialogRecord rec;
    rec.Kind = save ? TDialogKind::SaveFile : TDialogKind::OpenFile;
    rec.Caption = o.Title;
    rec.Text = o.Filter;
    if (TDialogScript* script = TDialogScript::Active()) {
        TScriptedAnswer answer;
        bool ok = script->Next(TScriptedAnswer::TTarget::File, rec, answer);
        QString name = ok ? WithDefaultExt(answer.FileName, o.DefaultExt) : QString();
        rec.FileName = name;
        rec.Result = name.isEmpty() ? TModalResult::Cancel : TModalResult::OK;
        script->Record(rec);
        if (name.isEmpty()) return false;
        chosen = QFileInfo(name).isRelative() && !o.StartFolder.isEmpty()
                     ? QFileInfo(o.StartFolder + '/' + name).absoluteFilePath()
                     : QFileInfo(name).absoluteFilePath();
        return true;
    }
    QFileDialog dlg(QApplication::activeWindow(), o.Title, o.StartFolder);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!o.Filter.isEmpty()) dlg.setNameFilter(QtFilterOf(o.Filter));
    if (!o.DefaultExt.isEmpty()) dlg.setDefaultSuffix(o.DefaultExt);
    if (!o.FileName.isEmpty()) dlg.selectFile(o.FileName);
    if (dlg.exec() != QDialog::Accepted) return false;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return false;
    chosen = files.front();
    return true;
}

// A message box answered from the script: the answer's button when the box
// offers it, else the box's cancelling answer; the box is recorded.
TModalResult AnswerFromScript(TDialogScript& script, TDialogRecord& rec) {
    TScriptedAnswer answer;
    TModalResult result = CancellingResult(rec.Buttons);
    if (script.Next(TScriptedAnswer::TTarget::Message, rec, answer)) {
        if (rec.Buttons & ButtonOfResult(answer.Button))
            result = answer.Button;
        else
            script.Fail(QStringLiteral("scripted answer %1 is not a button of the %2")
                            .arg(ModalResultName(answer.Button), Describe(rec)));
    }
    rec.Result = result;
    script.Record(rec);
    return result;
}

// Gives the keyboard back to the control the user was typing into when a
// window shown beside it is activated by the window system all the same.
// It acts once, and only on an activation that comes soon after the show
// and before the user presses a mouse button in the window.
class TKeepTypingFocus : public QObject {
public:
    TKeepTypingFocus(QWidget& shown, QWidget& typing) : QObject(&shown), Shown_(shown), Typing_(&typing) {
        qApp->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { Done(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (done_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &Shown_) return false;
        if (e->type() == QEvent::MouseButtonPress || (watched == &Shown_ && e->type() == QEvent::Hide)) {
            Done();  // the user goes to the window
        } else if (watched == &Shown_ && e->type() == QEvent::WindowActivate && Typing_) {
            QPointer<QWidget> typing = Typing_;
            Done();
            typing->window()->activateWindow();
            typing->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    void Done() {
        if (done_) return;
        done_ = true;
        qApp->removeEventFilter(this);
        deleteLater();
    }
    bool done_ = false;
    QWidget& Shown_;
    QPointer<QWidget> Typing_;
};

}  // namespace

TMsgDlgButton ButtonOfResult(TModalResult result) {
    for (const auto& b : kButtons)
        if (b.Result == result) return b.Button;
    return TMsgDlgButton(0);
}

QString ModalResultName(TModalResult result) {
    switch (result) {
        case TModalResult::None: return QStringLiteral("None");
        case TModalResult::OK: return QStringLiteral("OK");
        case TModalResult::Cancel: return QStringLiteral("Cancel");
        case TModalResult::Abort: return QStringLiteral("Abort");
        case TModalResult::Retry: return QStringLiteral("Retry");
        case TModalResult::Ignore: return QStringLiteral("Ignore");
        case TModalResult::Yes: return QStringLiteral("Yes");
        case TModalResult::No: return QStringLiteral("No");
        case TModalResult::Close: return QStringLiteral("Close");
    }
    return {};
}

QString DialogKindName(TDialogKind kind) {
    switch (kind) {
        case TDialogKind::Message: return QStringLiteral("message");
        case TDialogKind::OpenFile: return QStringLiteral("open");
        case TDialogKind::SaveFile: return QStringLiteral("save");
        case TDialogKind::Window: return QStringLiteral("window");
    }
    return {};
}

// ---- message boxes ----------------------------------------------------------

namespace {

// The box of a message as it is shown. Its text is plain text: a file name
// such as "<h1>x</h1>.zkd" is shown as it is, not rendered.
std::unique_ptr<QMessageBox> MakeMessageBox(const TDialogRecord& rec, TModalResult defaultButton, QWidget* parent) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (rec.Type) {
        case TMsgDlgType::Warning: icon = QMessageBox::Warning; break;
        case TMsgDlgType::Error: icon = QMessageBox::Critical; break;
        case TMsgDlgType::Information: icon = QMessageBox::Information; break;
        case TMsgDlgType::Confirmation: icon = QMessageBox::Question; break;
        case TMsgDlgType::Custom: break;
    }
    QMessageBox::StandardButtons standard;
    for (const auto& b : kButtons)
        if (rec.Buttons & b.Button) standard |= b.Standard;
    auto box = std::make_unique<QMessageBox>(icon, rec.Caption, QString(), standard, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(rec.Text);
    for (const auto& b : kButtons)
        if (b.Result == defaultButton && (rec.Buttons & b.Button)) box->setDefaultButton(b.Standard);
    return box;
}

}  // namespace

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        TModalResult defaultButton, const QString& caption) {
    if (buttons == 0) buttons = mbOK;
    TDialogRecord rec;
    rec.Kind = TDialogKind::Message;
    rec.Type = type;
    rec.Caption = caption.isEmpty() ? DefaultCaption(type) : caption;
    rec.Text = text;
    rec.Buttons = buttons;

    if (type == TMsgDlgType::Error && buttons == mbOK)
        if (TErrorsShownOnce* once = TErrorsShownOnce::Active(); once && !once->FirstShowing(text))
            return TModalResult::OK;
    if (TDialogScript* script = TDialogScript::Active()) {
        // The box is built as it would be shown, so the record tells how its
        // text would look.
        rec.TextFormat = MakeMessageBox(rec, defaultButton, nullptr)->textFormat();
        return AnswerFromScript(*script, rec);
    }

    const std::unique_ptr<QMessageBox> box = MakeMessageBox(rec, defaultButton, QApplication::activeWindow());
    const int pressed = box->exec();
    for (const auto& b : kButtons)
        if (pressed == b.Standard) return b.Result;
    return CancellingResult(buttons);
}

void ShowMessage(const QString& text) { MessageDlg(text, TMsgDlgType::Custom, mbOK); }
void ShowErrorMessage(const QString& text) { MessageDlg(text, TMsgDlgType::Error, mbOK); }
void ShowInformationMessage(const QString& text) { MessageDlg(text, TMsgDlgType::Information, mbOK); }
void ShowWarningMessage(const QString& text) { MessageDlg(text, TMsgDlgType::Warning, mbOK); }

void ShowBesideTyping(QWidget& window, QWidget& typing) {
    const bool quiet = window.testAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (!window.isVisible()) new TKeepTypingFocus(window, typing);
    window.show();
    window.raise();
    window.setAttribute(Qt::WA_ShowWithoutActivating, quiet);
}

void ShowInformationBeside(const QString& text, QWidget& typing) {
    TDialogRecord rec;
    rec.Kind = TDialogKind::Message;
    rec.Type = TMsgDlgType::Information;
    rec.Caption = DefaultCaption(rec.Type);
    rec.Text = text;
    rec.Buttons = mbOK;
    rec.Modal = false;
    std::unique_ptr<QMessageBox> made = MakeMessageBox(rec, TModalResult::OK, typing.window());
    rec.TextFormat = made->textFormat();
    if (TDialogScript* script = TDialogScript::Active()) {
        AnswerFromScript(*script, rec);
        return;
    }
    QMessageBox* box = made.release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // Below the control typed into (above it near the bottom of the screen),
    // so that what is typed stays in sight.
    box->adjustSize();
    const QRect typed(typing.mapToGlobal(QPoint(0, 0)), typing.size());
    constexpr int kGap = 12;
    QPoint at(typed.left(), typed.bottom() + kGap);
    if (const QScreen* screen = typing.screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + box->height() > area.bottom()) at.setY(typed.top() - kGap - box->height());
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - box->width())));
        at.setY(std::max(at.y(), area.top()));
    }
    box->move(at);
    ShowBesideTyping(*box, typing);
}

namespace {
TErrorsShownOnce*& ActiveErrorsOnce() {
    static TErrorsShownOnce* active = nullptr;
    return active;
}
}  // namespace

TErrorsShownOnce::TErrorsShownOnce() : Outer_(ActiveErrorsOnce()) { ActiveErrorsOnce() = this; }

TErrorsShownOnce::~TErrorsShownOnce() { ActiveErrorsOnce() = Outer_; }

TErrorsShownOnce* TErrorsShownOnce::Active() { return ActiveErrorsOnce(); }

bool TErrorsShownOnce::FirstShowing(const QString& text) {
    for (TErrorsShownOnce* s = this; s; s = s->Outer_)
        if (s->Shown_.contains(text)) return false;
    Shown_ << text;
    return true;
}

// ---- file dialogs -----------------------------------------------------------

bool OpenFileDialog(const TFileDialogOptions& options, QString& chosen) {
    return RunFileDialog(false, options, chosen);
}

bool SaveFileDialog(const TFileDialogOptions& options, QString& chosen) {
    return RunFileDialog(true, options, chosen);
}

QString QtFilterOf(const QString& classicFilter) {
    const QStringList parts = classicFilter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        // A description that already shows its pattern in brackets would
        // confuse Qt's parser, which takes the last bracket pair as patterns.
        if (description.endsWith(')') && description.contains('(')) {
            description = description.left(description.lastIndexOf('(')).trimmed();
        }
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    if (parts.size() % 2 == 1 && !parts.back().isEmpty() && filters.isEmpty()) filters << parts.back();
    return filters.join(QStringLiteral(";;"));
}

// ---- modal windows ----------------------------------------------------------

QString WindowName(const QWidget& window) {
    if (!window.objectName().isEmpty()) return window.objectName();
    return QString::fromLatin1(window.metaObject()->className());
}

TModalResult ButtonModalResult(const QAbstractButton& button) {
    const QVariant v = button.property(kModalResultProperty);
    return v.isValid() ? TModalResult(v.toInt()) : TModalResult::None;
}

void SetButtonKind(QAbstractButton& button, TModalResult result, QDialog& window, std::function<void()> onClick) {
    button.setText(KindCaption(result));
    const QIcon glyph = KindGlyph(result);
    if (!glyph.isNull()) button.setIcon(glyph);
    button.setProperty(kModalResultProperty, int(result));
    if (auto* push = qobject_cast<QPushButton*>(&button)) {
        push->setAutoDefault(false);
        if (result == TModalResult::OK || result == TModalResult::Yes) push->setDefault(true);
    }
    if (!window.findChild<QObject*>(QStringLiteral("stratavonDialogKeys"), Qt::FindDirectChildrenOnly))
        new TDialogKeys(window);
    QPointer<QDialog> target(&window);
    QObject::connect(&button, &QAbstractButton::clicked, &window,
                     Guarded([target, result, onClick = std::move(onClick)] {
                         if (onClick) onClick();
                         if (target) target->done(int(result));
                     }));
}

TModalResult ExecModal(QDialog& window) {
    TDialogRecord rec;
    rec.Kind = TDialogKind::Window;
    rec.Name = WindowName(window);
    rec.Caption = window.windowTitle();

    TDialogScript* script = TDialogScript::Active();
    if (!script) return ResultOfCode(window.exec());

    TScriptedAnswer answer;
    if (!script->Next(TScriptedAnswer::TTarget::Window, rec, answer)) {
        rec.Result = TModalResult::Cancel;
        script->Record(rec);
        return TModalResult::Cancel;  // not shown at all: nothing waits
    }
    const std::size_t index = script->Shown().size();
    script->Record(rec);

    QPointer<QDialog> target(&window);
    QTimer::singleShot(0, &window, [target, answer, script, name = rec.Name] {
        if (!target || !target->isVisible()) return;
        if (answer.Action) {
            Guard([&] { answer.Action(*target); });
        } else if (QAbstractButton* button = FindKindButton(*target, answer.Button)) {
            button->click();
        } else {
            script->Fail(QStringLiteral("window %1 has no visible %2 button for its scripted answer")
                             .arg(name, ModalResultName(answer.Button)));
        }
        if (target && target->isVisible()) {
            script->Fail(QStringLiteral("window %1 is still open after its scripted answer").arg(name));
            target->done(int(TModalResult::Cancel));
        }
    });
    const TModalResult result = ResultOfCode(window.exec());
    if (TDialogScript::Active() == script && index < script->Shown().size()) {
        script->SetResult(index, result);
    }
    return result;
}

// ---- scripting --------------------------------------------------------------

TScriptedAnswer AnswerMessage(TModalResult button, const QString& expectText) {
    TScriptedAnswer a;
    a.Target = TScriptedAnswer::TTarget::Message;
    a.Button = button;
    a.Expect = expectText;
    return a;
}

TScriptedAnswer AnswerWindow(const QString& windowName, TModalResult button) {
    TScriptedAnswer a;
    a.Target = TScriptedAnswer::TTarget::Window;
    a.Expect = windowName;
    a.Button = button;
    return a;
}

TScriptedAnswer AnswerWindow(const QString& windowName, std::function<void(QDialog&)> action) {
    TScriptedAnswer a = AnswerWindow(windowName, TModalResult::None);
    a.Action = std::move(action);
    return a;
}

TScriptedAnswer AnswerFile(const QString& fileName, const QString& expectTitle) {
    TScriptedAnswer a;
    a.Target = TScriptedAnswer::TTarget::File;
    a.Expect = expectTitle;
    a.FileName = fileName;
    a.Button = fileName.isEmpty() ? TModalResult::Cancel : TModalResult::OK;
    return a;
}

TScriptedAnswer CancelFile(const QString& expectTitle) { return AnswerFile(QString(), expectTitle); }

TDialogScript::TDialogScript() : Outer_(ActiveScript()) { ActiveScript() = this; }

TDialogScript::~TDialogScript() {
    // Scripts need not end in the order they began: this one leaves the chain
    // wherever it stands in it, so that no script answers through one that has
    // ended.
    if (ActiveScript() == this) {
        ActiveScript() = Outer_;
        return;
    }
    for (TDialogScript* s = ActiveScript(); s; s = s->Outer_) {
        if (s->Outer_ == this) {
            s->Outer_ = Outer_;
            return;
        }
    }
}

TDialogScript* TDialogScript::Active() { return ActiveScript(); }

TDialogScript& TDialogScript::Then(TScriptedAnswer answer) {
    Queue_.push_back(std::move(answer));
    return *this;
}

void TDialogScript::SetFailureHandler(std::function<void(const QString&)> handler) {
    FailureHandler() = std::move(handler);
}

void TDialogScript::Fail(const QString& text) {
    Failures_ << text;
    qWarning("dialog script: %s", qPrintable(text));
    if (FailureHandler()) FailureHandler()(text);
}

bool TDialogScript::Next(TScriptedAnswer::TTarget target, const TDialogRecord& about, TScriptedAnswer& answer) {
    if (Queue_.empty()) {
        Fail(QStringLiteral("unexpected %1: no scripted answer left").arg(Describe(about)));
        return false;
    }
    const TScriptedAnswer& next = Queue_.front();
    if (next.Target != target || !Fits(next, about)) {
        Fail(QStringLiteral("unexpected %1: the next scripted answer is for a %2%3")
                 .arg(Describe(about), TargetName(next.Target),
                      next.Expect.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(next.Expect)));
        return false;
    }
    answer = next;
    Queue_.erase(Queue_.begin());
    return true;
}

QString TDialogScript::Problems() const {
    QStringList problems = Failures_;
    for (const auto& a : Queue_)
        problems << QStringLiteral("scripted answer never used: %1%2")
                        .arg(TargetName(a.Target),
                             a.Expect.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(a.Expect));
    if (problems.isEmpty()) return {};
    return problems.join('\n') + QStringLiteral("\nshown:\n") + Transcript();
}

QString TDialogScript::Transcript() const {
    QStringList lines;
    for (const auto& r : Shown_) lines << QStringLiteral("  %1 -> %2").arg(Describe(r), ModalResultName(r.Result));
    return lines.join('\n');
}

}  // namespace platform
