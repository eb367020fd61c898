#pragma once
// The program's printer and its set-up dialog. Every print first shows the
// set-up dialog, where the user picks the printer, the paper and the
// orientation. Under an active TDialogScript the dialog is not shown: it is a
// window named "PrinterSetupDialog" that takes the script's next answer (OK or
// Cancel), so tests choose the printer themselves (for example a PDF file)
// and answer the dialog.
#include <QString>

class QPrinter;
class QWidget;

namespace platform {

inline constexpr const char* kPrinterSetupDialogName = "PrinterSetupDialog";

// The printer of the program: one for the run, keeping the user's choices
// from one print to the next.
QPrinter& Printer();

// Shows the printer set-up dialog for Printer(); true when the user confirmed it.
bool PrinterSetupDialog(QWidget* parent);

}  // namespace platform
