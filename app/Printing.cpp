#include "app/Printing.h"

#include "model/ProgramError.h"
#include "platform/LineChart.h"
#include "platform/StringGrid.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QChart>
#include <QImage>
#include <cfenv>
#include <cmath>

namespace {

// Tenths of a millimetre in an inch.
inline constexpr double kUnitsPerInch = 254.0;
// The row height is 46 half-scale units; the cell font 36 half-scale units.
inline constexpr double kRowHeightFactor = 23.0;
inline constexpr double kCellFontFactor = 18.0;
// The size a chart is laid out at for a print.
inline constexpr double kChartPrintWidth = 1000.0;
inline constexpr double kChartPrintHeight = 700.0;

// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(previous);
    return int(r);
}

// A print font whose line height (ascent plus descent) is `height` units.
// A font's pixel size is its em height, which is smaller than the line it
// takes: the pixel size is reduced by the font's own ratio of the two.
QFont PrintFont(int height) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(1000);
    const double lineOfThousand = QFontMetricsF(font).height();
    const double ratio = lineOfThousand > 0 ? 1000.0 / lineOfThousand : 1.0;
    font.setPixelSize(std::max(1, int(std::lround(std::max(1, height) * std::min(1.0, ratio)))));
    return font;
}

// Draws a text whose top edge is at y, centred on the page's width.
void DrawCentred(QPainter& painter, const QString& text, int pageWidth, int top) {
    const QFontMetrics fm(painter.font());
    const int x = pageWidth / 2 - fm.horizontalAdvance(text) / 2;
    painter.drawText(QPoint(x, top + fm.ascent()), text);
}

// The painter's coordinates become tenths of a millimetre from the top-left
// corner of the printable area (the paper less the printer's margins), so
// that nothing falls where the printer cannot print.
void UseTenthsOfMillimetre(QPainter& painter, const QPrinter& printer) {
    const double sx = printer.logicalDpiX() / kUnitsPerInch;
    const double sy = printer.logicalDpiY() / kUnitsPerInch;
    painter.scale(sx, sy);
}

}  // namespace

TGridPageLayout GridPageLayout(double printableWidthInches, double paperWidthMm, double paperHeightMm,
                               int rowCount) {
    if (!(printableWidthInches > 0) || !(paperWidthMm > 0) || !(paperHeightMm > 0) ||
        !std::isfinite(printableWidthInches) || !std::isfinite(paperWidthMm) || !std::isfinite(paperHeightMm))
        RaiseProgramError("THE PRINTER REPORTS NO USABLE PAPER SIZE: PLEASE CHOOSE ANOTHER PAPER OR PRINTER");
    TGridPageLayout l;
    l.Scale = printableWidthInches * kPrintReferenceScale / kPrintReferenceWidthInches;
    l.RowHeight = RoundHalfEven(kRowHeightFactor * l.Scale);
    l.PageWidth = 10 * int(std::trunc(paperWidthMm));
    l.PageHeight = 10 * int(std::trunc(paperHeightMm));
    l.CellFontHeight = RoundHalfEven(kCellFontFactor * l.Scale);
    const int usable = l.PageHeight - kPrintTopMargin - kPrintBottomMargin;
    if (l.RowHeight < 1 || usable < l.RowHeight)
        RaiseProgramError("THE PAGE IS TOO SHORT TO PRINT ONE ROW OF THE TABLE: PLEASE CHOOSE A LONGER PAPER "
                          "OR ANOTHER ORIENTATION");
    l.RowsPerPage = usable / l.RowHeight;
    const int rows = std::max(0, rowCount);
    l.PageCount = (rows + l.RowsPerPage - 1) / l.RowsPerPage;
    return l;
}

QString PageFooterText(int page, int pageCount) {
    return QStringLiteral("Page: %1 FROM %2").arg(page).arg(pageCount);
}

std::vector<int> PrintColumnWidths(const TStringGrid& Grid, double Scale, int CellFontHeight) {
    const QFontMetrics fm(PrintFont(CellFontHeight));
    const int gap = std::max(kPrintColumnGap, CellFontHeight / 2);
    std::vector<int> widths(std::size_t(std::max(0, Grid.ColCount())));
    for (int c = 0; c < Grid.ColCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < Grid.RowCount(); ++r) widest = std::max(widest, fm.horizontalAdvance(Grid.Cells(c, r)));
        const int onScreen = RoundHalfEven(Grid.ColWidths(c) * Scale);
        widths[std::size_t(c)] = std::max(onScreen, widest + gap);
    }
    return widths;
}

void PrintStringGrid(QPrinter& printer, const TStringGrid& Grid, const QString& Title,
                     QPageLayout::Orientation Orientation) {
    printer.setPageOrientation(Orientation);
    printer.setDocName(Title);
    // The page is the printable area: the layout's edges are the printer's margins.
    const QRectF printableMm = printer.pageRect(QPrinter::Millimeter);
    const double printableInches = printer.pageRect(QPrinter::Inch).width();
    const TGridPageLayout l =
        GridPageLayout(printableInches, printableMm.width(), printableMm.height(), Grid.RowCount());
    if (l.PageCount == 0) return;

    const std::vector<int> columnWidths = PrintColumnWidths(Grid, l.Scale, l.CellFontHeight);
    long long tableWidth = 0;
    for (int w : columnWidths) tableWidth += w;
    // A table wider than the page is drawn smaller as a whole, rows and texts alike.
    const double shrink = tableWidth > l.PageWidth ? double(l.PageWidth) / double(tableWidth) : 1.0;

    QPainter painter;
    if (!painter.begin(&printer))
        RaiseProgramError("THE PRINTER CANNOT BE OPENED: " + printer.printerName().toStdString());
    UseTenthsOfMillimetre(painter, printer);
    const QFont cellFont = PrintFont(l.CellFontHeight);
    const int ascent = QFontMetrics(cellFont).ascent();
    for (int p = 1; p <= l.PageCount; ++p) {
        painter.setPen(Qt::black);
        painter.setFont(PrintFont(kPrintTitleFontHeight));
        DrawCentred(painter, Title, l.PageWidth, kPrintTitleTop);

        painter.setPen(QPen(Qt::black, kPrintRulePenWidth));
        painter.drawLine(0, kPrintTopMargin, l.PageWidth, kPrintTopMargin);
        painter.drawLine(0, l.PageHeight - kPrintBottomMargin, l.PageWidth, l.PageHeight - kPrintBottomMargin);

        painter.setPen(Qt::black);
        painter.setFont(PrintFont(kPrintFooterFontHeight));
        DrawCentred(painter, PageFooterText(p, l.PageCount), l.PageWidth, l.PageHeight - kPrintFooterAboveBottom);

        painter.save();
        painter.translate(0, kPrintFirstRowTop);
        painter.scale(shrink, shrink);
        painter.setFont(cellFont);
        int top = 0;
        for (int r = 1; r <= l.RowsPerPage; ++r) {
            const int row = (p - 1) * l.RowsPerPage + r - 1;
            if (row >= Grid.RowCount()) break;
            int x = 0;
            for (int c = 0; c < Grid.ColCount(); ++c) {
                painter.drawText(QPoint(x, top + ascent), Grid.Cells(c, row));
                x += columnWidths[std::size_t(c)];
            }
            top += l.RowHeight;
        }
        painter.restore();
        if (p < l.PageCount) printer.newPage();
    }
    painter.end();
}

QRectF PrintablePagePixels(QPrinter& printer, QPageLayout::Orientation Orientation) {
    printer.setPageOrientation(Orientation);
    // The painter of a printer draws in device pixels from the corner of the
    // printable area: the page layout's paint rectangle at the printer's
    // resolution, moved to the origin.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (!(page.width() >= 1) || !(page.height() >= 1))
        RaiseProgramError("THE PRINTER REPORTS NO USABLE PAPER SIZE: PLEASE CHOOSE ANOTHER PAPER OR PRINTER");
    return QRectF(QPointF(0, 0), page.size());
}

QRect PicturePlacement(int PageWidth, int PageHeight, int PictureWidth, int PictureHeight) {
    if (PageWidth <= 0 || PageHeight <= 0 || PictureWidth <= 0 || PictureHeight <= 0) return {};
    const double s = std::min(0.9 * PageWidth / PictureWidth, 0.9 * PageHeight / PictureHeight);
    return QRect(static_cast<int>(std::lround(0.05 * PageWidth)), static_cast<int>(std::lround(0.05 * PageHeight)),
                 static_cast<int>(std::lround(PictureWidth * s)), static_cast<int>(std::lround(PictureHeight * s)));
}

void PrintPicture(QPrinter& printer, const QImage& Picture, const QString& Title,
                  QPageLayout::Orientation Orientation) {
    if (Picture.isNull()) RaiseProgramError("THERE IS NO PICTURE TO PRINT");
    printer.setDocName(Title);
    const QRectF page = PrintablePagePixels(printer, Orientation);
    const QRect target = PicturePlacement(int(page.width()), int(page.height()), Picture.width(), Picture.height());
    if (target.isEmpty()) RaiseProgramError("THE PICTURE DOES NOT FIT THE PAGE: PLEASE CHOOSE ANOTHER PAPER");
    QPainter painter;
    if (!painter.begin(&printer))
        RaiseProgramError("THE PRINTER CANNOT BE OPENED: " + printer.printerName().toStdString());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is placed by the painter's own transformation, set here
    // whole: a PDF printer otherwise draws it with the scale the print before
    // it left in its engine (a chart's), far beyond the page.
    const double scale = double(target.width()) / Picture.width();
    painter.setWorldTransform(QTransform::fromTranslate(target.left(), target.top()).scale(scale, scale));
    painter.drawImage(QPointF(0, 0), Picture);
    painter.end();
}

void RefuseChartWithoutResults(const TLineChart& Chart) {
    for (int i = 0; i < Chart.SeriesCount(); ++i)
        if (Chart.Series(i)->Count() > 0) return;
    RaiseProgramError(kNothingToPrintMessage);
}

void RefuseGridWithoutResults(const TStringGrid& Grid) {
    for (int r = Grid.FixedRows(); r < Grid.RowCount(); ++r)
        for (int c = 0; c < Grid.ColCount(); ++c)
            if (!Grid.Cells(c, r).trimmed().isEmpty()) return;
    RaiseProgramError(kNothingToPrintMessage);
}

void PrintChart(QPrinter& printer, TLineChart& Chart, const QString& Title, QPageLayout::Orientation Orientation) {
    printer.setDocName(Title);
    const QRectF page = PrintablePagePixels(printer, Orientation);
    // The chart is laid out at a print size of its own, whatever its size on
    // the screen and whether or not its page was ever shown, and scaled as a
    // whole onto the page by the rule that places a picture, so that its
    // proportions, lines and texts keep their relation and a print is the
    // same from wherever it is made.
    const QSizeF logical(kChartPrintWidth, kChartPrintHeight);
    const QRect target =
        PicturePlacement(int(page.width()), int(page.height()), int(logical.width()), int(logical.height()));
    if (target.isEmpty()) RaiseProgramError("THE CHART DOES NOT FIT THE PAGE: PLEASE CHOOSE ANOTHER PAPER");
    const QSizeF shown = Chart.chart()->size();
    Chart.chart()->resize(logical);

    QPainter painter;
    if (!painter.begin(&printer)) {
        Chart.chart()->resize(shown);
        Chart.LayOutForScreen();
        RaiseProgramError("THE PRINTER CANNOT BE OPENED: " + printer.printerName().toStdString());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const double f = double(target.width()) / logical.width();
    painter.setWorldTransform(QTransform::fromTranslate(target.left(), target.top()).scale(f, f));
    Chart.Render(painter, QRectF(QPointF(0, 0), logical));
    painter.end();
    Chart.chart()->resize(shown);
    Chart.LayOutForScreen();
}
