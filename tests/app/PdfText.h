#pragma once
// Prints into PDF files and reads their text back, for the tests of what the
// program prints.
#include "platform/PrintSetup.h"

#include <QMarginsF>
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
