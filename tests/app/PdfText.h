#pragma once
// Prints into PDF files and reads their text back, for the tests of what the
// program prints.
#include "platform/PrintSetup.h"

#include <QMarginsF>
#include <algorithm>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace pdf_text {

// The program's printer writes Letter pages without margins into a PDF file.
inline void PrintToPdf(const QString& file, QPageSize::PageSizeId paper = QPageSize::Letter) {
    QPrinter& printer = platform::Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The text of a PDF file, page by page (form feed between pages); empty when
// the poppler tools are not installed.
inline QString PdfText(const QString& file) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace pdf_text

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <vector>

namespace pdf_text {

// The first page of a PDF file rendered at `dpi` (pdftoppm); a null picture
// when the poppler tools are not installed or the page cannot be rendered.
inline QImage PdfPagePicture(const QString& file, int dpi) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return {};
    const QString prefix = file + QStringLiteral(".page");
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), file, prefix});
    p.waitForFinished(60000);
    return QImage(prefix + QStringLiteral(".png"));
}

// The box of everything not white on a picture; null for a blank one.
inline QRect InkBox(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qRed(line[x]) > 240 && qGreen(line[x]) > 240 && qBlue(line[x]) > 240) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// An image embedded in a PDF file as pdfimages -list gives it: its size in
// pixels and its resolution on the page (pixels per inch).
struct TPdfImage {
    int Page = 0, Width = 0, Height = 0;
    double XPpi = 0, YPpi = 0;
};

// The images of a PDF file; empty when the poppler tools are not installed.
inline std::vector<TPdfImage> PdfImages(const QString& file) {
    std::vector<TPdfImage> images;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (tool.isEmpty()) return images;
    QProcess p;
    p.start(tool, {QStringLiteral("-list"), file});
    p.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(' ');
        if (f.size() < 14 || f[2] != QStringLiteral("image")) continue;
        images.push_back({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toDouble(), f[13].toDouble()});
    }
    return images;
}

}  // namespace pdf_text
