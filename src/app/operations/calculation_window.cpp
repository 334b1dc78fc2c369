#include "app/operations/calculation_window.hpp"

#include <QCoreApplication>

namespace velmor {

namespace {
QString text(const char* source) {
    return QCoreApplication::translate("velmor::CalculationWindow", source);
}
} // namespace

CalculationWindow::CalculationWindow(std::filesystem::path animation, QtEventPump& pump, QWidget* mainWindow)
    : dialog_(text("Calculation..."), std::move(animation), pump, mainWindow) {}

void CalculationWindow::show() {
    dialog_.start(text("Calculating Data. Please Wait..."));
}
void CalculationWindow::close() {
    dialog_.finish();
}
void CalculationWindow::setOperation(const std::string& operation) {
    dialog_.setOperation(QCoreApplication::translate("velmor", operation.c_str()));
}
void CalculationWindow::setProgress(int percent) {
    dialog_.setPercent(percent);
}

} // namespace velmor
