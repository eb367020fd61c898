#include "platform/Guard.h"

#include "platform/ControlErrors.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace platform {

namespace {

int& ReportDepth() {
    static int depth = 0;
    return depth;
}

void Report(const QString& text) noexcept {
    try {
        if (ReportDepth() > 0) {
            qWarning("error while an error is shown: %s", qPrintable(text));
            return;
        }
        ++ReportDepth();
        try {
            MessageDlg(text, TMsgDlgType::Error, mbOK, TModalResult::OK, QCoreApplication::applicationName());
        } catch (...) {
            --ReportDepth();
            throw;
        }
        --ReportDepth();
    } catch (...) {
        // Nothing more can be done without letting the error cross the event loop.
        qWarning("an error could not be shown: %s", qPrintable(text));
    }
}

}  // namespace

void ShowException(const std::exception& error) noexcept {
    QString text;
    try {
        text = QString::fromUtf8(error.what());
    } catch (...) {
    }
    Report(text);
}

void ShowUnknownException() noexcept { Report(QStringLiteral("UNKNOWN ERROR")); }

void ShowErrorText(const QString& text) noexcept { Report(text); }

void InstallControlErrorHandler() {
    platform::SetControlErrorHandler([](const QString& message) { Report(message); });
}

}  // namespace platform
