// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/calculation_window.hpp"

#include "app/base/user_texts.hpp"

namespace velmor {

// The dialog gets the "Calculation..." title, the animation file and the main window as its
// parent.
CalculationWindow::CalculationWindow(std::filesystem::path animation, QWidget* mainWindow)
    : dialog_(tr("Calculation..."), std::move(animation), mainWindow) {}

void CalculationWindow::show() {
    // Showing starts the dialog with the waiting text.
    dialog_.start(tr("Calculating Data. Please Wait..."));
}
void CalculationWindow::close() {
    dialog_.finish();
}
void CalculationWindow::setOperation(const std::string& operation) {
    // The operation text goes through wordOperation before it reaches the dialog.
    dialog_.setOperation(wordOperation(operation));
}
void CalculationWindow::setProgress(int percent) {
    // The percentage is passed on unchanged.
    dialog_.setPercent(percent);
}

} // namespace velmor
