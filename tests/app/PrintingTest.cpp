// Printing of the tables and charts: the page layout against hand values, and
// real prints into PDF files whose pages are counted.
#include "app/Printing.h"
#include "model/ProgramError.h"
#include "platform/Dialogs.h"
#include "platform/PrintSetup.h"
#include "platform/StringGrid.h"
#include "tests/app/MainWindowFixture.h"

#include <QFile>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace mainwindow_test;

namespace {

struct LayoutCase {
    const char* Paper;
    double PrintableWidthInches, WidthMm, HeightMm;
    int Rows;
    int RowHeight, PageHeight, RowsPerPage, Pages;
};

// s = width x 1.5 / 8.5; R = round(23 s) with halves to even; H = 10 trunc(height);
// P = (H - 300) div R; N = ceil(rows / P).
//  Letter 8.5 in x 279.4 mm: s = 1.5, R = round(34.5) = 34, H = 2790, P = 2490 div 34 = 73.
//  A4 210 mm = 8.2677 in: s = 1.45902, R = round(33.557) = 34, H = 2970, P = 2670 div 34 = 78.
//  Letter landscape 11 in x 215.9 mm: s = 1.94118, R = round(44.647) = 45, H = 2150, P = 1850 div 45 = 41.
const LayoutCase kLayouts[] = {
    {"Letter, one full page", 8.5, 215.9, 279.4, 73, 34, 2790, 73, 1},
    {"Letter, one row more", 8.5, 215.9, 279.4, 74, 34, 2790, 73, 2},
    {"Letter, no rows", 8.5, 215.9, 279.4, 0, 34, 2790, 73, 0},
    {"A4", 210.0 / 25.4, 210.0, 297.0, 157, 34, 2970, 78, 3},
    {"Letter landscape", 11.0, 279.4, 215.9, 42, 45, 2150, 41, 2},
};

TEST(GridPageLayoutTest, RowsAndPagesAgreeWithHandValues) {
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(c.Paper);
        const TGridPageLayout l = GridPageLayout(c.PrintableWidthInches, c.WidthMm, c.HeightMm, c.Rows);
        EXPECT_EQ(l.RowHeight, c.RowHeight);
        EXPECT_EQ(l.PageHeight, c.PageHeight);
        EXPECT_EQ(l.RowsPerPage, c.RowsPerPage);
        EXPECT_EQ(l.PageCount, c.Pages);
    }
    EXPECT_DOUBLE_EQ(GridPageLayout(8.5, 215.9, 279.4, 1).Scale, 1.5);
    // Cell font round(18 x 1.5) = 27.
    EXPECT_EQ(GridPageLayout(8.5, 215.9, 279.4, 1).CellFontHeight, 27);
}

TEST(GridPageLayoutTest, APageTooShortForOneRowIsRefused) {
    // 33 mm: H = 330, 30 units between the margins, less than one row of 34.
    try {
        GridPageLayout(8.5, 215.9, 33.0, 10);
        FAIL() << "a page without room for a row was laid out";
    } catch (const EProgramError& e) {
        EXPECT_NE(std::string(e.what()).find("TOO SHORT TO PRINT ONE ROW"), std::string::npos) << e.what();
    }
    // 34 mm holds exactly one row: 340 - 300 = 40 >= 34.
    EXPECT_EQ(GridPageLayout(8.5, 215.9, 34.0, 10).RowsPerPage, 1);
    EXPECT_THROW(GridPageLayout(0.0, 215.9, 279.4, 10), EProgramError);
    EXPECT_THROW(GridPageLayout(8.5, 0.0, 279.4, 10), EProgramError);
}

TEST(GridPageLayoutTest, FooterNamesThePageAndTheCount) {
    EXPECT_EQ(PageFooterText(1, 2), QStringLiteral("Page: 1 FROM 2"));
    EXPECT_EQ(PageFooterText(12, 12), QStringLiteral("Page: 12 FROM 12"));
}

// Pages of a PDF file: its page objects.
int PdfPageCount(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

// The text of a PDF file, page by page (form feed between pages); empty when
// the poppler tools are not installed.
QString PdfText(const QString& file) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The program's printer writes Letter pages without margins into a PDF file.
void PrintToPdf(const QString& file, QPageSize::PageSizeId paper = QPageSize::Letter) {
    QPrinter& printer = platform::Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

TEST(PrintStringGridTest, A74RowTablePrintsOnTwoLetterPagesWithTheirFooters) {
    TestProgramFolder folder;
    const QString pdf = QString::fromStdString(folder.Folder()) + "table.pdf";
    PrintToPdf(pdf);
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(74);
    for (int r = 0; r < 74; ++r) {
        grid.SetCells(0, r, QStringLiteral("Layer %1").arg(r));
        grid.SetCells(1, r, QString::number(r * 1.5, 'f', 2));
    }
    PrintStringGrid(platform::Printer(), grid, QStringLiteral("Geotechnical Data"), QPageLayout::Portrait);
    EXPECT_EQ(PdfPageCount(pdf), 2);

    const QString text = PdfText(pdf);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the page texts are not read";
    const QStringList pages = text.split('\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Geotechnical Data"));
    EXPECT_TRUE(pages[0].contains("Page: 1 FROM 2"));
    EXPECT_TRUE(pages[0].contains("Layer 72"));   // the 73rd row closes page 1
    EXPECT_FALSE(pages[0].contains("Layer 73"));
    EXPECT_TRUE(pages[1].contains("Page: 2 FROM 2"));
    EXPECT_TRUE(pages[1].contains("Layer 73"));
    EXPECT_FALSE(pages[1].contains("Layer 0 "));  // the header row is not repeated
}

TEST(PrintStringGridTest, ATableOfExactlyOnePageLeavesNoBlankPage) {
    TestProgramFolder folder;
    const QString pdf = QString::fromStdString(folder.Folder()) + "a4.pdf";
    PrintToPdf(pdf, QPageSize::A4);
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(78);
    PrintStringGrid(platform::Printer(), grid, QStringLiteral("Strength Parameters"), QPageLayout::Portrait);
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

TEST(PrintStringGridTest, AGridWithoutRowsPrintsNothing) {
    TestProgramFolder folder;
    const QString pdf = QString::fromStdString(folder.Folder()) + "empty.pdf";
    PrintToPdf(pdf);
    TStringGrid grid;
    grid.SetFixedRows(0);
    grid.SetRowCount(0);
    PrintStringGrid(platform::Printer(), grid, QStringLiteral("Empty"), QPageLayout::Portrait);
    EXPECT_FALSE(QFile::exists(pdf));
}

// ---- the File menu's print items ------------------------------------------------

class PrintMenuTest : public MainWindowTest {
protected:
    QString Pdf(const char* name) { return QString::fromStdString(Folder->Folder()) + name; }
};

TEST_F(PrintMenuTest, CancelInTheSetUpDialogPrintsNothingForTablesAndCharts) {
    TFRMMain& w = Open();
    const QString pdf = Pdf("cancelled.pdf");
    PrintToPdf(pdf);
    for (QAction* item : {w.PrintGeotechnicalData1, w.PrintStrengthParameters, w.PrintBCSheet1, w.PrintBCGraph1,
                          w.PrintSettlementGraph}) {
        SCOPED_TRACE(item->text().toStdString());
        ASSERT_TRUE(item->isEnabled());
        script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName),
                                            platform::TModalResult::Cancel));
        item->trigger();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    EXPECT_EQ(script->Shown().size(), 5u);
}

TEST_F(PrintMenuTest, ConfirmedPrintsWriteTheLayerTableAndTheChart) {
    TFRMMain& w = Open();
    const QString table = Pdf("layers.pdf");
    PrintToPdf(table);
    script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName)));
    w.PrintGeotechnicalData1->trigger();
    // The layer grid of one layer: heading, unit and layer rows on one page.
    EXPECT_EQ(PdfPageCount(table), 1);
    const QString text = PdfText(table);
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains("Geotechnical Data"));
        EXPECT_TRUE(text.contains("CPT Data"));
        EXPECT_TRUE(text.contains("Page: 1 FROM 1"));
    }

    const QString chart = Pdf("chart.pdf");
    PrintToPdf(chart);
    script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName)));
    w.PrintBCGraph1->trigger();
    EXPECT_EQ(PdfPageCount(chart), 1);
    if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR")) {
        QFile::copy(table, QString::fromLocal8Bit(dir) + "/printed-layers.pdf");
        QFile::copy(chart, QString::fromLocal8Bit(dir) + "/printed-chart.pdf");
    }
}

}  // namespace
