// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/window_printer.hpp"

#include "app/display/chart_area.hpp"
#include "app/display/printed_page.hpp"
#include "base/errors.hpp"
#include "interaction/user_interface.hpp"

#include <QApplication>
#include <QPrintDialog>

namespace velmor {

// The default chooser runs the system print dialog modally on printer_ itself. The choices made
// there therefore stay in the printer for the next print.
WindowPrinter::WindowPrinter(QWidget* parent) : printer_(QPrinter::HighResolution), title_(parent) {
    choosePrinter = [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
}

void WindowPrinter::print(ChartArea& area, const QString& caption, UserInterface& ui) {
    // The title is asked for first. Cancelling it leaves the printer and the area untouched.
    if (title_.exec() != QDialog::Accepted)
        return;
    // The orientation is set to landscape before the system dialog opens, so the dialog shows
    // landscape.
    printer_.setPageOrientation(QPageLayout::Landscape);
    if (!choosePrinter(printer_))
        return;
    // The wait cursor is restored after the try block, so a thrown Error does not leave it set.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The capture leaves out the controls and the cursor lines.
    bool printed = false;
    std::string failure;
    try {
        printed = printPage(printer_, {area.capture(), title_.title(), caption});
    } catch (const Error& error) { // a PDF file that cannot be written, with its reason
        failure = error.what();
    }
    QApplication::restoreOverrideCursor();
    // The cursor lines are deleted and the area repainted whatever the outcome, failures included.
    area.deleteCursors();
    area.update();
    // A thrown error's own reason takes precedence. A printer that just returned false gets
    // kPrintFailedMessage.
    if (!failure.empty())
        ui.error(failure);
    else if (!printed)
        ui.error(kPrintFailedMessage);
}

} // namespace velmor
