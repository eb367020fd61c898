#pragma once
// The guard at every entry point from the event loop. An error thrown by an
// action (the program's own EProgramError or any other std::exception) is
// caught here, its text is shown in an error message box and the action ends;
// no exception crosses the Qt event loop.
//
// Slots:   connect(button, &QPushButton::clicked, this, platform::Guarded([this] { BBTNOKClick(); }));
//          connect(edit, &QLineEdit::textEdited, this, platform::Guarded(this, &TFRMMain::EdtLayersChange));
// Events:  void paintEvent(QPaintEvent*) override { platform::Guard([&] { FormPaint(); }); }
// The application object (platform/Application.h) adds a last resort in notify.
//
// A handler that code must run is called directly (not through a guard), so
// its error ends the outer action, as it would have ended the user's action.
#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

namespace platform {

// Shows the text of an error in an error message box (through the dialog
// layer, so tests see it). While one such box is open, further errors are only
// logged, so that an error in painting cannot pile up boxes.
void ShowException(const std::exception& error) noexcept;
void ShowUnknownException() noexcept;
// Shows an error's text the same way.
void ShowErrorText(const QString& text) noexcept;

// Makes the visual controls (platform/ControlErrors.h), which catch the
// errors of their callbacks at their own event handlers, show them through
// the same message box. The application object and the start-up routine
// install it; tests that drive controls on their own may call it.
void InstallControlErrorHandler();

// Runs fn; an exception is shown and swallowed. Returns true when fn finished.
template <class F>
bool Guard(F&& fn) noexcept {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowUnknownException();
    }
    return false;
}

// A callable that runs the wrapped one inside Guard. It is callable with
// exactly the arguments the wrapped callable takes, so Qt's connect finds how
// many of a signal's arguments to pass.
template <class F>
class TGuardedCall {
public:
    explicit TGuardedCall(F fn) : Fn_(std::move(fn)) {}

    template <class... A, class = std::enable_if_t<std::is_invocable_v<F&, A&&...>>>
    void operator()(A&&... args) {
        Guard([&] { std::invoke(Fn_, std::forward<A>(args)...); });
    }

private:
    F Fn_;
};

template <class F>
TGuardedCall<std::decay_t<F>> Guarded(F&& fn) {
    return TGuardedCall<std::decay_t<F>>(std::forward<F>(fn));
}

// A guarded call of a member function of obj.
template <class T, class R, class... A>
auto Guarded(T* obj, R (T::*method)(A...)) {
    return Guarded([obj, method](A... args) { (obj->*method)(std::forward<A>(args)...); });
}

// Delivers an event (the call of the base notify) inside the guard: an error
// is shown and the event counts as not handled. The application's notify uses
// it as the last resort for events whose handlers have no guard of their own.
template <class F>
bool GuardedNotify(F&& deliver) noexcept {
    try {
        return std::forward<F>(deliver)();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowUnknownException();
    }
    return false;
}

}  // namespace platform
