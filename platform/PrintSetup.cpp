#include "platform/PrintSetup.h"

#include "platform/Dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace platform {

QPrinter& Printer() {
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

bool PrinterSetupDialog(QWidget* parent) {
    TDialogRecord rec;
    rec.Kind = TDialogKind::Window;
    rec.Name = QString::fromLatin1(kPrinterSetupDialogName);
    rec.Caption = QStringLiteral("Print Setup");

    if (TDialogScript* script = TDialogScript::Active()) {
        TScriptedAnswer answer;
        if (!script->Next(TScriptedAnswer::TTarget::Window, rec, answer)) {
            rec.Result = TModalResult::Cancel;
            script->Record(rec);
            return false;
        }
        if (answer.Action) {
            script->Fail(QStringLiteral("the printer set-up dialog is answered with OK or Cancel only"));
            rec.Result = TModalResult::Cancel;
            script->Record(rec);
            return false;
        }
        rec.Result = answer.Button == TModalResult::OK ? TModalResult::OK : TModalResult::Cancel;
        script->Record(rec);
        return rec.Result == TModalResult::OK;
    }

    QPrintDialog dialog(&Printer(), parent);
    dialog.setObjectName(rec.Name);
    dialog.setWindowTitle(rec.Caption);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
