// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/printed_page.hpp"

#include "app/base/paths.hpp"
#include "app/display/saved_images.hpp"
#include "display/page_fit.hpp"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace velmor {

namespace {

// This is the dots per inch given to the PDF writer. writer.width() and writer.height(), the pixel
// page size handed to paintPage, scale with it.
constexpr int kPdfResolution = 300;

// Text drawn with its top at the given point, as the layout gives it.
void drawTextAt(QPainter& painter, PagePoint at, const QString& text) {
    // drawText at a point places the baseline there, so the font's ascent is added to put the top
    // of the text at at.y. For example, with at.y = 40 and an ascent of 12, the baseline goes to
    // 52.
    painter.drawText(QPoint(at.x, at.y + painter.fontMetrics().ascent()), text);
}

} // namespace

// fitPage works in this painter's pixels: it takes the image size, the page size and the title's
// width in the current font. It returns one rectangle for the image and top-left points for the
// title and the caption.
void paintPage(QPainter& painter, const QSize& pageSize, const PrintedPage& page) {
    const PageLayout layout = fitPage(page.image.width(), page.image.height(), pageSize.width(),
                                      pageSize.height(), painter.fontMetrics().horizontalAdvance(page.title));
    // When the fit leaves no room, or the image is empty, the image is skipped. The title and the
    // caption are still drawn.
    if (layout.image.width > 0 && layout.image.height > 0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(layout.image.left, layout.image.top, layout.image.width, layout.image.height),
                          page.image);
    }
    painter.setPen(Qt::black);
    drawTextAt(painter, layout.title, page.title);
    drawTextAt(painter, layout.caption, page.caption);
}

bool printPage(QPrinter& printer, const PrintedPage& page) {
    printer.setDocName(QString::fromLatin1(kPrintJobName));
    // "Print to File" is written as every other file: beside it, then renamed into place (FileError).
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The printer's own layout is copied so that its paper size and margins are kept while
        // landscape is forced. The printer itself is left untouched on this path. Any write
        // failure surfaces as a thrown error, so returning true here is correct.
        QPageLayout layout = printer.pageLayout();
        layout.setOrientation(QPageLayout::Landscape);
        writeWhole(toPath(printer.outputFileName()), pdfPage(page, layout));
        return true;
    }
    // The orientation is saved before landscape is forced and put back at the end, whether or not
    // the painter started.
    const QPageLayout::Orientation remembered = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        paintPage(painter, QSize(printer.width(), printer.height()), page);
        // Painting can look successful while the job still fails. Both the painter's end() and the
        // printer's error state are checked.
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    printer.setPageOrientation(remembered);
    return printed;
}

QByteArray pdfPage(const PrintedPage& page, const QPageLayout& layout) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(QString::fromLatin1(kPrintJobName));
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        paintPage(painter, QSize(writer.width(), writer.height()), page);
    }
    return bytes;
}

} // namespace velmor
