// Printing of the tables and charts: the page layout against hand values, and
// real prints into PDF files whose pages are counted.
#include "app/Printing.h"
#include "model/ProgramError.h"
#include "platform/Dialogs.h"
#include "platform/PrintSetup.h"
#include "platform/StringGrid.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/PdfText.h"
#include "app/ProjectDocument.h"
#include "platform/LineChart.h"
#include "platform/MathImage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

using namespace mainwindow_test;
using pdf_text::PdfText;
using pdf_text::PrintToPdf;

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

// A word of a PDF page and its box, in points from the page's top-left corner.
struct TPdfWord {
    int Page = 0;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    QString Text;
};
struct TPdfPage {
    double Width = 0, Height = 0;
};

// The words of a PDF file with their boxes (pdftotext -bbox); empty when the
// poppler tools are not installed.
std::vector<TPdfWord> PdfWords(const QString& file, std::vector<TPdfPage>& pages) {
    std::vector<TPdfWord> words;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return words;
    QProcess p;
    p.start(tool, {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    int page = -1;
    int at = 0;
    while (true) {
        const QRegularExpressionMatch pm = pageTag.match(html, at);
        const QRegularExpressionMatch wm = wordTag.match(html, at);
        if (!pm.hasMatch() && !wm.hasMatch()) break;
        if (pm.hasMatch() && (!wm.hasMatch() || pm.capturedStart() < wm.capturedStart())) {
            pages.push_back({pm.captured(1).toDouble(), pm.captured(2).toDouble()});
            ++page;
            at = int(pm.capturedEnd());
            continue;
        }
        words.push_back({page, wm.captured(1).toDouble(), wm.captured(2).toDouble(), wm.captured(3).toDouble(),
                         wm.captured(4).toDouble(), wm.captured(5)});
        at = int(wm.capturedEnd());
    }
    return words;
}

// Every pair of words on one line of one page that overlap (a line: words
// whose vertical extents overlap by more than half the lower one's height),
// and every word outside the printable area of `marginPt` points.
QStringList OverlapsAndOverruns(const QString& file, double marginPt) {
    std::vector<TPdfPage> pages;
    const std::vector<TPdfWord> words = PdfWords(file, pages);
    QStringList faults;
    constexpr double kTolerance = 0.3;  // points
    for (std::size_t i = 0; i < words.size(); ++i) {
        const TPdfWord& a = words[i];
        const TPdfPage& pg = pages[std::size_t(a.Page)];
        if (a.XMin < marginPt - kTolerance || a.YMin < marginPt - kTolerance ||
            a.XMax > pg.Width - marginPt + kTolerance || a.YMax > pg.Height - marginPt + kTolerance)
            faults << QStringLiteral("\"%1\" outside the printable area (%2, %3 - %4, %5)")
                          .arg(a.Text).arg(a.XMin).arg(a.YMin).arg(a.XMax).arg(a.YMax);
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const TPdfWord& b = words[j];
            if (b.Page != a.Page) continue;
            const double common = std::min(a.YMax, b.YMax) - std::max(a.YMin, b.YMin);
            const double lower = std::min(a.YMax - a.YMin, b.YMax - b.YMin);
            if (common <= 0.5 * lower) continue;
            const double across = std::min(a.XMax, b.XMax) - std::max(a.XMin, b.XMin);
            if (across > kTolerance)
                faults << QStringLiteral("\"%1\" overlaps \"%2\" on page %3").arg(a.Text, b.Text).arg(a.Page + 1);
        }
    }
    return faults;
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
    // A three-layer profile and the bearing-capacity run its page makes when
    // it is entered; back on the Geotechnical Data page.
    void WithResults() {
        SandClayGravelProfile("4", "9", "30");
        user_driver::ClickTab(*Window->PageControl1->tabBar(), pgShallowBC);
        ASSERT_GT(Window->TCBearingCapacity->SeriesCount(), 0);
        user_driver::ClickTab(*Window->PageControl1->tabBar(), pgGeotechnicalData);
    }
};

TEST_F(PrintMenuTest, CancelInTheSetUpDialogPrintsNothingForTablesAndCharts) {
    TFRMMain& w = Open();
    // Charts with results: one without is refused before the set-up dialog.
    WithResults();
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
    WithResults();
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


// The three tables of the File menu, printed on A4 and Letter with margins of
// 6.35 mm, as the user prints them: no two texts of a row overlap (headings
// and cells alike), and every text lies inside the printable area.
TEST_F(PrintMenuTest, PrintedTablesAreReadableAndInsideThePrintableArea) {
    TFRMMain& w = Open();
    SandClayGravelProfile("4", "9", "30");
    // The bearing-capacity table is filled when its page is entered.
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgShallowBC);
    QApplication::processEvents();
    ASSERT_GT(w.SGrdShallowBC->RowCount(), 2);

    constexpr double kMarginMm = 6.35;
    constexpr double kMarginPt = kMarginMm / 25.4 * 72.0;
    struct Item {
        QAction* Action;
        const char* Name;
        const char* Expected;  // a text of the table that must be printed whole
    };
    const Item items[] = {{w.PrintGeotechnicalData1, "layers", "SILTY"},
                          {w.PrintStrengthParameters, "strength", "Layer"},
                          {w.PrintBCSheet1, "bc", "Bearing"}};
    for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        for (const Item& item : items) {
            SCOPED_TRACE(std::string(item.Name) + (paper == QPageSize::A4 ? " on A4" : " on Letter"));
            const QString pdf = Pdf(item.Name) + (paper == QPageSize::A4 ? "-a4.pdf" : "-letter.pdf");
            PrintToPdf(pdf, paper);
            platform::Printer().setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                               QPageLayout::Millimeter);
            script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName)));
            item.Action->trigger();
            ASSERT_TRUE(QFile::exists(pdf));
            std::vector<TPdfPage> pages;
            const std::vector<TPdfWord> words = PdfWords(pdf, pages);
            if (words.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
            EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                    [&](const TPdfWord& x) { return x.Text.contains(item.Expected); }));
            const QStringList faults = OverlapsAndOverruns(pdf, kMarginPt);
            EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 8).join('\n').toStdString() << "\n("
                                          << faults.size() << " in all)";
        }
    }
}

// A table far wider than the page is drawn smaller as a whole: its texts still
// do not overlap and stay on the page.
TEST(PrintStringGridTest, ATableWiderThanThePageIsScaledDownWhole) {
    TestProgramFolder folder;
    const QString pdf = QString::fromStdString(folder.Folder()) + "wide.pdf";
    PrintToPdf(pdf, QPageSize::A4);
    platform::Printer().setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    TStringGrid grid;
    grid.SetColCount(30);
    grid.SetRowCount(5);
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 5; ++r) grid.SetCells(c, r, QStringLiteral("COLUMN%1ROW%2").arg(c).arg(r));
    PrintStringGrid(platform::Printer(), grid, QStringLiteral("Wide"), QPageLayout::Portrait);
    std::vector<TPdfPage> pages;
    const std::vector<TPdfWord> words = PdfWords(pdf, pages);
    if (words.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const TPdfWord& x) { return x.Text == "COLUMN29ROW4"; }));
    const QStringList faults = OverlapsAndOverruns(pdf, 36.0);
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 8).join('\n').toStdString();
}

// Column widths: at least the widest text of the column plus the gap; a
// column whose screen width is larger keeps it.
TEST(PrintStringGridTest, AColumnIsAtLeastAsWideAsItsWidestText) {
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(3);
    grid.SetColWidths(0, 10);
    grid.SetColWidths(1, 400);
    grid.SetCells(0, 0, QStringLiteral("Start Depth"));
    grid.SetCells(0, 2, QStringLiteral("MEDIUM DENSE"));
    grid.SetCells(1, 1, QStringLiteral("x"));
    const std::vector<int> w = PrintColumnWidths(grid, 1.5, 27);
    ASSERT_EQ(w.size(), 2u);
    // "MEDIUM DENSE" in a 27-unit line font is far wider than 10 x 1.5 = 15 units.
    EXPECT_GT(w[0], 15 + kPrintColumnGap);
    EXPECT_EQ(w[1], 600);  // 400 x 1.5
}

// ---- every print places its page's picture on the printable area ----------------

// A slope model as a document read gives it: a ground line from (0, 10) over
// (40, 10) to (80, 30), with one fill.
TSlopeDocSection PrintedSlope() {
    TSlopeDocSection s;
    s.Lines = {TStoredSlopeLine{0, 0, {{0, 10}, {40, 10}, {80, 30}}}};
    s.Fills = {TStoredFill{7, 120, 120, 125, 0, 200, 30}};
    return s;
}

// What one print put on its page, read back from its PDF: the page rendered
// at 40 dpi and the box of its ink, the printable area at that resolution
// and the resolutions of the embedded pictures.
struct TPrintedPage {
    QSize Page;
    QRect Ink;
    QRectF Printable;
    std::vector<pdf_text::TPdfImage> Images;
};

TPrintedPage ReadPrintedPage(const QString& pdf, double marginMm) {
    TPrintedPage p;
    const QImage page = pdf_text::PdfPagePicture(pdf, 40);
    p.Page = page.size();
    p.Ink = pdf_text::InkBox(page);
    const double m = marginMm / 25.4 * 40.0;
    p.Printable = QRectF(m, m, page.width() - 2 * m, page.height() - 2 * m);
    p.Images = pdf_text::PdfImages(pdf);
    return p;
}

// The prints of the File menu in the order a user printed them (the tables,
// the bearing-capacity and settlement charts, then the slope drawing), once
// in portrait and once in landscape, with margins of 10 mm: every page shows
// its picture, inside the printable area and filling most of it in the
// direction that limits it, whatever was printed before; the slope drawing is
// embedded at a resolution a printed picture has (not the few pixels an inch
// of one drawn beyond the page).
TEST_F(PrintMenuTest, EveryPrintHoldsItsPictureOnThePrintableAreaWhateverWasPrintedBefore) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdftoppm and pdfimages (poppler-utils) are not installed: the pages are not looked at";
    TFRMMain& w = Open();
    SandClayGravelProfile("4", "9", "30");
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgShallowBC);
    ASSERT_GT(w.SGrdShallowBC->RowCount(), 2);
    ApplySlopeSection(PrintedSlope());
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgSlopeStability);
    w.PlotSlopes();
    ASSERT_FALSE(w.MISlopeStability->Picture().isNull());
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgGeotechnicalData);

    constexpr double kMarginMm = 10.0;
    struct Item {
        QAction* Action;
        const char* Name;
        bool Fills;  // a chart or a drawing, which fills the printable area in one direction
    };
    const Item items[] = {{w.PrintGeotechnicalData1, "layers", false}, {w.PrintStrengthParameters, "strength", false},
                          {w.PrintBCSheet1, "bc-sheet", false},         {w.PrintBCGraph1, "bc-graph", true},
                          {w.PrintSettlementGraph, "settlement", true},  {w.PrintSlopeStabilityGraph1, "slope", true}};
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const char* o = orientation == QPageLayout::Portrait ? "portrait" : "landscape";
        for (const Item& item : items) {
            SCOPED_TRACE(std::string(item.Name) + " in " + o);
            const QString pdf = Pdf(item.Name) + QStringLiteral("-") + QLatin1String(o) + QStringLiteral(".pdf");
            // The set-up dialog's choices: the file, A4, the orientation and the margins.
            QPrinter& printer = platform::Printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                              QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                              QPageLayout::Millimeter));
            script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName)));
            item.Action->trigger();
            ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
            ASSERT_TRUE(QFile::exists(pdf));
            if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR"))
                QFile::copy(pdf, QString::fromLocal8Bit(dir) + "/printed-" + QFileInfo(pdf).fileName());
            const TPrintedPage p = ReadPrintedPage(pdf, kMarginMm);
            // A4 at 40 dpi: 331 x 468 pixels.
            EXPECT_EQ(p.Page, orientation == QPageLayout::Portrait ? QSize(331, 468) : QSize(468, 331));
            ASSERT_FALSE(p.Ink.isNull()) << "a blank page";
            EXPECT_TRUE(p.Printable.adjusted(-1, -1, 1, 1).contains(QRectF(p.Ink)))
                << p.Ink.x() << " " << p.Ink.y() << " " << p.Ink.width() << " " << p.Ink.height();
            if (item.Fills) {
                EXPECT_TRUE(p.Ink.width() > 0.75 * p.Printable.width() || p.Ink.height() > 0.75 * p.Printable.height())
                    << p.Ink.width() << " x " << p.Ink.height() << " of " << p.Printable.width() << " x "
                    << p.Printable.height();
            }
            if (item.Action == w.PrintSlopeStabilityGraph1) {
                ASSERT_EQ(p.Images.size(), 1u);
                // The picture spans 90 % of the printable width or height (at
                // most 190 x 0.9 mm = 6.7 in): more than 50 pixels an inch for
                // a picture of some hundreds of pixels.
                EXPECT_GT(p.Images[0].XPpi, 50.0);
                EXPECT_LT(p.Images[0].XPpi, 1200.0);
            }
        }
    }
}

// A chart and a picture are placed on the page by one rule: a chart printed
// lands where the picture of that chart, drawn at the chart's print size
// (1000 x 700), lands when it is printed, on the same paper in either
// orientation. By that rule both span 90 % of the printable area in the
// direction that limits them from a 5 % margin: on A4 with 10 mm margins
// (190 x 277 mm) a 1000 x 700 picture spans 171 mm across from 9.5 mm in.
TEST(PrintPlacementTest, AChartAndAPictureArePlacedByTheSameRule) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the pages are not looked at";
    TestProgramFolder folder;
    TLineChart chart;
    TLineSeries* series = chart.AddSeries("Embedment= 5.0 ft.");
    series->AddXY(1, 10);
    series->AddXY(2, 30);
    series->AddXY(3, 20);
    chart.chart()->resize(QSizeF(1000, 700));
    QImage picture(1000, 700, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        chart.Render(painter, QRectF(0, 0, 1000, 700));
    }
    chart.LayOutForScreen();
    constexpr double kMarginMm = 10.0;
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        QRect ink[2];
        for (int i = 0; i < 2; ++i) {
            const QString pdf = QString::fromStdString(folder.Folder()) + (i == 0 ? "chart" : "picture") +
                                (orientation == QPageLayout::Portrait ? "-p.pdf" : "-l.pdf");
            QPrinter& printer = platform::Printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                              QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                              QPageLayout::Millimeter));
            if (i == 0)
                PrintChart(printer, chart, QStringLiteral("Chart"), orientation);
            else
                PrintPicture(printer, picture, QStringLiteral("Picture"), orientation);
            ink[i] = pdf_text::InkBox(pdf_text::PdfPagePicture(pdf, 40));
            ASSERT_FALSE(ink[i].isNull()) << "a blank page";
        }
        // 40 dpi: 1 pixel is 0.635 mm; the two boxes agree to 2 pixels on every edge.
        EXPECT_LE(std::abs(ink[0].left() - ink[1].left()), 2) << ink[0].left() << " " << ink[1].left();
        EXPECT_LE(std::abs(ink[0].top() - ink[1].top()), 2) << ink[0].top() << " " << ink[1].top();
        EXPECT_LE(std::abs(ink[0].right() - ink[1].right()), 2) << ink[0].right() << " " << ink[1].right();
        EXPECT_LE(std::abs(ink[0].bottom() - ink[1].bottom()), 2) << ink[0].bottom() << " " << ink[1].bottom();
        // Both lie inside the place the rule gives by hand, in millimetres
        // from the paper's corner. Portrait, 190 x 277 mm: s = min(0.9 x 190
        // / 1000, 0.9 x 277 / 700) = 0.171, 171 x 119.7 mm from (10 + 9.5,
        // 10 + 13.85). Landscape, 277 x 190 mm: s = min(0.2493, 0.2443) =
        // 0.2443, 244.3 x 171 mm from (10 + 13.85, 10 + 9.5).
        const QRectF mm = orientation == QPageLayout::Portrait ? QRectF(19.5, 23.85, 171.0, 119.7)
                                                               : QRectF(23.85, 19.5, 244.3, 171.0);
        const double px = 40.0 / 25.4;
        const QRectF place(mm.left() * px, mm.top() * px, mm.width() * px, mm.height() * px);
        for (const QRect& box : ink)
            EXPECT_TRUE(place.adjusted(-1.5, -1.5, 1.5, 1.5).contains(QRectF(box)))
                << box.x() << " " << box.y() << " " << box.width() << " " << box.height() << " in " << place.x()
                << " " << place.y() << " " << place.width() << " " << place.height();
    }
}

// Print BC Sheet, Print BC Graph and Print Settlement Graph without Shallow
// results say so, as the saves do, and ask for no printer: on a fresh start,
// and after Clear Data took the results of a run.
TEST_F(PrintMenuTest, APrintOfResultsWithoutResultsIsNotPrinted) {
    TFRMMain& w = Open();
    const QString pdf = Pdf("nothing.pdf");
    PrintToPdf(pdf);
    const auto refusedEach = [&] {
        for (QAction* item : {w.PrintBCSheet1, w.PrintBCGraph1, w.PrintSettlementGraph}) {
            SCOPED_TRACE(item->text().toStdString());
            script->Then(platform::AnswerMessage(platform::TModalResult::OK,
                                                 QStringLiteral("THERE ARE NO RESULTS TO PRINT YET: RUN THE ANALYSIS FIRST")));
            item->trigger();
            EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
            EXPECT_FALSE(QFile::exists(pdf));
        }
    };
    refusedEach();
    WithResults();
    script->Then(platform::AnswerMessage(platform::TModalResult::No,
                                         QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?")));
    user_driver::ClickOn(*w.BBTNClearData);
    QApplication::processEvents();
    refusedEach();
    for (const auto& shown : script->Shown()) EXPECT_NE(shown.Kind, platform::TDialogKind::Window) << "no set-up dialog";
    // With results the sheet goes to the printer.
    WithResults();
    script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName)));
    w.PrintBCSheet1->trigger();
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

// Print Settlement Graph gives the same page before its sub-page was ever
// shown and after: the title on one line and the width axis labelled from
// 3.0 to 6.0 ft (the default widths).
TEST_F(PrintMenuTest, ASettlementPrintIsTheSameWhetherOrNotItsPageWasShown) {
    TFRMMain& w = Open();
    SandClayGravelProfile("4", "9", "30");
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgShallowBC);
    ASSERT_GT(w.TCFootingSettlement->SeriesCount(), 0);
    const auto print = [&](const char* name) {
        const QString pdf = Pdf(name);
        PrintToPdf(pdf);
        script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName)));
        w.PrintSettlementGraph->trigger();
        return PdfText(pdf);
    };
    ASSERT_FALSE(w.TCFootingSettlement->isVisible());
    const QString unshown = print("settlement-unshown.pdf");
    if (unshown.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    user_driver::ClickTab(*w.PageControl2->tabBar(), w.PageControl2->indexOf(w.TSSettlements));
    QApplication::processEvents();
    ASSERT_TRUE(w.TCFootingSettlement->isVisible());
    const QString shown = print("settlement-shown.pdf");
    EXPECT_EQ(unshown, shown);
    for (const char* label : {"3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0"})
        EXPECT_TRUE(unshown.contains(QLatin1String(label))) << label << "\n" << unshown.toStdString();
    EXPECT_TRUE(unshown.contains(QStringLiteral("FOOTING SETTLEMENT"))) << unshown.toStdString();
    // The title on one line: its words follow each other.
    const QString title = w.TCFootingSettlement->Title();
    EXPECT_TRUE(unshown.simplified().contains(title)) << unshown.toStdString();
}

}  // namespace
