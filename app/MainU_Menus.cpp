// The File menu's print items, the "Select a theme" menu and the Help menu of
// the main window.
#include "app/MainU_.h"

#include "app/HelpWindow.h"
#include "app/Printing.h"
#include "app/SplashU.h"
#include "app/Themes.h"
#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/ProgramError.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Help.h"
#include "platform/PrintSetup.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

namespace {
inline constexpr const char* kBasisOfCalculationsFile = "Basis of Calculations.pdf";
inline constexpr const char* kUsersManualFile = "UsersManual.pdf";
}  // namespace

void TFRMMain::ConnectMenus() {
    const auto on = [this](QAction* item, void (TFRMMain::*handler)()) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, handler] { platform::Guard([&] { (this->*handler)(); }); });
    };
    on(PrintGeotechnicalData1, &TFRMMain::PrintGeotechnicalData1Click);
    on(PrintStrengthParameters, &TFRMMain::PrintStrengthParametersClick);
    on(PrintBCSheet1, &TFRMMain::PrintBCSheet1Click);
    on(PrintBCGraph1, &TFRMMain::PrintBCGraph1Click);
    on(PrintSettlementGraph, &TFRMMain::PrintSettlementGraphClick);

    const std::array<QAction*, kThemeCount> themeItems = {
        AmethystKamri1, Aqua1,         Auric1,         CyanDusk1,          CyanNight1,
        Glossy1,        GoldenGraphite1, IcebergClassico1, Obsidian1,      RubyGraphite1,
        SmokeyQuartzKamri1, MetropolisUIBlue1, MetropolisUIGreen1, AmethystKamriBrown1, Windows1,
    };
    for (std::size_t i = 0; i < themeItems.size(); ++i) {
        QAction* item = themeItems[i];
        const std::int32_t index = ThemeTable()[i].StyleIndex;
        item->setEnabled(true);
        // The item of the theme in force carries a check mark.
        item->setCheckable(true);
        item->setChecked(index == (ThemeOfStyleIndex(StyleIndex) ? StyleIndex : kWindowsStyleIndex));
        connect(item, &QAction::triggered, this, [this, index] { platform::Guard([&] { ThemeItemClick(index); }); });
    }

    on(QuickStart1, &TFRMMain::QuickStart1Click);
    on(OpenHelpFile1, &TFRMMain::OpenHelpFile1Click);
    on(GetHelponCurrentPage1, &TFRMMain::GetHelponCurrentPage1Click);
    on(BasisofCalculations1, &TFRMMain::BasisofCalculations1Click);
    on(UsersManual1, &TFRMMain::UsersManual1Click);
    on(AboutStratavon1, &TFRMMain::AboutStratavon1Click);

    InstallHelpViewer();
    // F1 opens the window's present help context.
    platform::InstallHelpKey(*this, [this] { return HelpFile; }, [this] { return HelpContext; });
}

// ---- printing ---------------------------------------------------------------

void TFRMMain::PrintGeotechnicalData1Click() {
    if (!platform::PrinterSetupDialog(this)) return;
    QPrinter& printer = platform::Printer();
    PrintStringGrid(printer, *SGrdProperties, QStringLiteral("Geotechnical Data"), printer.pageLayout().orientation());
}

void TFRMMain::PrintStrengthParametersClick() {
    if (!platform::PrinterSetupDialog(this)) return;
    QPrinter& printer = platform::Printer();
    PrintStringGrid(printer, *SGrdStrength, QStringLiteral("Strength Parameters"), printer.pageLayout().orientation());
}

// A table of results without results is not printed either.
void TFRMMain::PrintBCSheet1Click() {
    RefuseGridWithoutResults(*SGrdShallowBC);
    if (!platform::PrinterSetupDialog(this)) return;
    QPrinter& printer = platform::Printer();
    PrintStringGrid(printer, *SGrdShallowBC, QStringLiteral("Bearing Capacity Parameters"),
                    printer.pageLayout().orientation());
}

// A chart without results is not printed: the user is told to run the
// analysis, as the saves tell. A cancelled set-up dialog prints nothing.
void TFRMMain::PrintBCGraph1Click() {
    RefuseChartWithoutResults(*TCBearingCapacity);
    if (!platform::PrinterSetupDialog(this)) return;
    QPrinter& printer = platform::Printer();
    PrintChart(printer, *TCBearingCapacity, QStringLiteral("Bearing Capacity"), printer.pageLayout().orientation());
}

void TFRMMain::PrintSettlementGraphClick() {
    RefuseChartWithoutResults(*TCFootingSettlement);
    if (!platform::PrinterSetupDialog(this)) return;
    QPrinter& printer = platform::Printer();
    PrintChart(printer, *TCFootingSettlement, QStringLiteral("Settlement"), printer.pageLayout().orientation());
}

// ---- themes -----------------------------------------------------------------

void TFRMMain::ThemeItemClick(std::int32_t ThemeStyleIndex) {
    const TThemeEntry* theme = ThemeOfStyleIndex(ThemeStyleIndex);
    if (!theme) return;
    // A theme that cannot be applied leaves the start-up look in force.
    MarkThemeInForce(SelectTheme(*theme) ? StyleIndex : kWindowsStyleIndex);
}

void TFRMMain::MarkThemeInForce(std::int32_t inForce) {
    const std::array<QAction*, kThemeCount> themeItems = {
        AmethystKamri1, Aqua1,         Auric1,         CyanDusk1,          CyanNight1,
        Glossy1,        GoldenGraphite1, IcebergClassico1, Obsidian1,      RubyGraphite1,
        SmokeyQuartzKamri1, MetropolisUIBlue1, MetropolisUIGreen1, AmethystKamriBrown1, Windows1,
    };
    for (std::size_t i = 0; i < themeItems.size(); ++i)
        if (themeItems[i]) themeItems[i]->setChecked(ThemeTable()[i].StyleIndex == inForce);
}

// ---- help -------------------------------------------------------------------

void TFRMMain::OpenHelpFile1Click() {
    HelpContext = kHelpWholeFile;
    platform::ShowHelp(HelpFile, HelpContext);
}

void TFRMMain::GetHelponCurrentPage1Click() {
    const int context = PageHelpContext(PageControl1->currentIndex());
    if (context >= 0) HelpContext = context;
    platform::ShowHelp(HelpFile, HelpContext);
}

void TFRMMain::QuickStart1Click() {
    platform::ShowHelp(HelpFile, kHelpQuickStart);
    // The window's context stays that of the page shown, so a later F1 opens the page's topic.
    const int context = PageHelpContext(PageControl1->currentIndex());
    if (context >= 0) HelpContext = context;
}

QString TFRMMain::ProgramDocument(const QString& FileName) const {
    // Only the program folder's own document: never a file of that name in
    // whatever folder the program was started from.
    const QString inProgramFolder = QString::fromStdString(ProgramFilePath(FileName.toStdString()));
    if (!QFileInfo(inProgramFolder).isFile())
        RaiseProgramError("THE FILE " + inProgramFolder.toStdString() + " IS MISSING");
    return inProgramFolder;
}

namespace {
// Opens a PDF of the program folder with the desktop's viewer; when none
// opens it, the user is told where the file is, to open it another way.
void OpenProgramPdf(const QString& Path, const char* What) {
    if (!platform::OpenDocument(Path))
        RaiseProgramError(std::string("NO PDF VIEWER OPENED THE ") + What + ": IT IS THE FILE " +
                          QDir::toNativeSeparators(Path).toStdString());
}
}  // namespace

void TFRMMain::BasisofCalculations1Click() {
    OpenProgramPdf(ProgramDocument(QString::fromLatin1(kBasisOfCalculationsFile)), "BASIS OF CALCULATIONS");
}

void TFRMMain::UsersManual1Click() {
    OpenProgramPdf(ProgramDocument(QString::fromLatin1(kUsersManualFile)), "USER'S MANUAL");
}

void TFRMMain::AboutStratavon1Click() {
    TFRMSplash about;
    about.bbtnOK->hide();
    about.bbtnCancel->hide();
    about.BitBtn3->show();
    platform::ExecModal(about);
}
