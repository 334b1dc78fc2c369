// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Print": the title dialog, the printer in landscape and the system's print dialog (whose "Print to File"
// gives a PDF), then the chart area's image on one page with the title and the window caption. The printer
// keeps the user's choices from one print to the next.

#include "app/display/print_title_dialog.hpp"

#include <QPrinter>
#include <functional>

namespace velmor {

class ChartArea;
class UserInterface;

inline constexpr const char* kPrintFailedMessage = "The page could not be printed.";

class WindowPrinter {
public:
    explicit WindowPrinter(QWidget* parent);

    // Cancelling the title or the print dialog ends it with no other effect; a printer that fails is
    // reported. The cursor lines are gone afterwards.
    void print(ChartArea& area, const QString& caption, UserInterface& ui);

    PrintTitleDialog& titleDialog() { return title_; }
    QPrinter& printer() { return printer_; }
    // The system's print dialog, replaceable for tests: false when the user cancelled.
    std::function<bool(QPrinter&)> choosePrinter;

private:
    QPrinter printer_;
    PrintTitleDialog title_;
};

} // namespace velmor
