#pragma once
// Errors of the visual controls (grid, chart, drawing, window scaling).
//
// A control's callbacks run from Qt event handlers (keys, mouse, paint,
// resize). No exception may cross the Qt event loop, so every control catches
// what a callback throws at its event handler and hands it to the control
// error handler; the application installs the handler that shows the message
// and ends the action. Callbacks that code triggers directly (setting a grid's
// current cell, for example) run on the caller's stack and let the error
// propagate to the caller, as a directly called handler does.
#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

// Refusal of a control operation that cannot be carried out (a cell outside
// the grid, an empty world window, a coordinate that is not a finite number).
class EControlError : public std::runtime_error {
public:
    explicit EControlError(const std::string& message) : std::runtime_error(message) {}
};

namespace platform {

using ControlErrorHandler = std::function<void(const QString& message)>;

// Installs the handler that shows an error caught at a control's event handler.
// Without one, the message goes to the Qt message log. Returns the old handler.
ControlErrorHandler SetControlErrorHandler(ControlErrorHandler handler);

// Hands the current exception (call inside a catch block) to the handler.
void ReportCurrentControlError();

// Runs f and reports what it throws; used at every control event handler.
template <class F>
void GuardControlEvent(F&& f) {
    try {
        f();
    } catch (...) {
        ReportCurrentControlError();
    }
}

}  // namespace platform
