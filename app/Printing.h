#pragma once
// Printing of the program's tables and charts. A table page is laid out in
// tenths of a millimetre from the corner of the printable area (the paper
// less the printer's margins): the title 2 mm below its top edge, a rule at the
// top margin (10 mm) and one at the bottom margin (20 mm), the rows between
// them, and the footer "Page: p FROM N" 15 mm above the bottom edge. The
// layout is a plain function of the paper, so it is checked without a printer.
#include <QPrinter>
#include <QString>

#include <vector>

class QImage;
class QPainter;
class TLineChart;
class TStringGrid;

// Lengths of a table page, in 0.1 mm, and how the rows fall on pages.
struct TGridPageLayout {
    double Scale = 0;      // 1.5 on a page 8.5 inches wide, in proportion on others
    int RowHeight = 0;     // round(23 x Scale), halves to even
    int PageWidth = 0;     // 10 x whole millimetres of the printable width
    int PageHeight = 0;    // 10 x whole millimetres of the printable height
    int RowsPerPage = 0;   // rows between the two margins
    int PageCount = 0;     // pages for the table's rows (0 for a table without rows)
    int CellFontHeight = 0;  // round(18 x Scale)
};

inline constexpr int kPrintTopMargin = 100;      // 10 mm
inline constexpr int kPrintBottomMargin = 200;   // 20 mm
inline constexpr int kPrintTitleTop = 20;        // 2 mm below the top edge
inline constexpr int kPrintFooterAboveBottom = 150;
inline constexpr int kPrintFirstRowTop = 110;    // 1 mm below the top rule
inline constexpr int kPrintTitleFontHeight = 48;
inline constexpr int kPrintFooterFontHeight = 36;
inline constexpr int kPrintRulePenWidth = 5;
// The least space between the widest text of a column and the next column.
inline constexpr int kPrintColumnGap = 20;       // 2 mm
// The scale is 1.5 on a printable width of 8.5 inches.
inline constexpr double kPrintReferenceScale = 1.5;
inline constexpr double kPrintReferenceWidthInches = 8.5;

// The layout of a table of `rowCount` rows on a page whose printable width is
// `printableWidthInches` and whose printable area measures `paperWidthMm` x
// `paperHeightMm`. Raises the program's error when the page cannot hold one
// row or its sizes are not positive numbers.
TGridPageLayout GridPageLayout(double printableWidthInches, double paperWidthMm, double paperHeightMm,
                               int rowCount);

// The footer of page `page` of `pageCount`: "Page: 1 FROM 2".
QString PageFooterText(int page, int pageCount);

// The printed width of each column: its width on screen times the scale, and
// at least its widest text (heading or cell) in the cell font plus a gap.
std::vector<int> PrintColumnWidths(const TStringGrid& Grid, double Scale, int CellFontHeight);

// Prints every row and column of the grid as it stands, page by page, with
// the title on each page. Columns are as wide as PrintColumnWidths says; a
// table wider than the page is drawn smaller as a whole, so no two texts
// overlap and none leaves the printable area. Raises the program's error for a page too short
// for one row (nothing is printed then). A grid without rows prints nothing.
void PrintStringGrid(QPrinter& printer, const TStringGrid& Grid, const QString& Title,
                     QPageLayout::Orientation Orientation);

// Every print of a picture or a chart lays its page out from the printer's
// page layout in the orientation the user chose, read afresh for each print,
// so that nothing an earlier print left on the shared printer decides where
// the picture lands.

// The printable area of the printer's page in the device pixels a painter of
// the printer draws in (its top-left corner at 0, 0), after the orientation
// is set. Raises the program's error for a page without area.
QRectF PrintablePagePixels(QPrinter& printer, QPageLayout::Orientation Orientation);

// Where a picture or a chart of PictureWidth x PictureHeight goes on a page
// whose printable area is PageWidth x PageHeight: 90 % of the area in the
// direction that limits it, from a margin of 5 % at the left and at the top.
// Every print of a picture or a chart is placed by this one rule.
// Null for a page or a picture without area.
QRect PicturePlacement(int PageWidth, int PageHeight, int PictureWidth, int PictureHeight);

// Prints a picture on one page placed by PicturePlacement in the printable
// area. Raises the program's error, printing nothing, for an empty picture, a
// page without area and a printer that cannot be opened.
void PrintPicture(QPrinter& printer, const QImage& Picture, const QString& Title,
                  QPageLayout::Orientation Orientation);

// What a print of results says when there are none yet.
inline constexpr const char* kNothingToPrintMessage = "THERE ARE NO RESULTS TO PRINT YET: RUN THE ANALYSIS FIRST";

// Raises kNothingToPrintMessage for a chart without a point.
void RefuseChartWithoutResults(const TLineChart& Chart);
// Raises kNothingToPrintMessage for a grid of results without a filled cell
// below its heading rows.
void RefuseGridWithoutResults(const TStringGrid& Grid);

// Prints the chart on one page, placed by PicturePlacement at the chart's
// print proportions, laid out at its print size whether or not it was ever on
// the screen.
void PrintChart(QPrinter& printer, TLineChart& Chart, const QString& Title, QPageLayout::Orientation Orientation);
