// Errors caught at the event handlers of the visual controls.
#include "platform/ControlErrors.h"

#include <QtGlobal>

#include <utility>

namespace platform {

namespace {
ControlErrorHandler& Handler() {
    static ControlErrorHandler handler;
    return handler;
}
}  // namespace

ControlErrorHandler SetControlErrorHandler(ControlErrorHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

void ReportCurrentControlError() {
    QString message;
    try {
        throw;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("UNEXPECTED ERROR");
    }
    if (Handler()) {
        // The handler itself must not let an error escape into Qt.
        try {
            Handler()(message);
        } catch (...) {
            qCritical("%s", qPrintable(message));
        }
    } else {
        qCritical("%s", qPrintable(message));
    }
}

}  // namespace platform
