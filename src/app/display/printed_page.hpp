// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed page: the main window's image fitted to the page by the core's page fit (90 %, centred), the
// title centred at the top and the window caption at the bottom left. The same page goes to a printer, to a
// PDF file (`velmor --render`) or, in the tests, to an image.

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>

class QPainter;
class QPrinter;

namespace velmor {

inline constexpr const char* kPrintJobName = "Orsik Supervisor ";

struct PrintedPage {
    QImage image;
    QString title;
    QString caption;
};

// Paints the page on a painter whose device is `pageSize` pixels (the printable area).
void paintPage(QPainter& painter, const QSize& pageSize, const PrintedPage& page);

// Prints the page as one landscape document named kPrintJobName; the printer's orientation is restored
// afterwards. False when the printer could not start or finish the document.
bool printPage(QPrinter& printer, const PrintedPage& page);

// The page as a one-page landscape A4 PDF document.
QByteArray pdfPage(const PrintedPage& page,
                   const QPageLayout& layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));

} // namespace velmor
