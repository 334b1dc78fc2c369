#pragma once
// The calculation window "Calculation...", shown while a measurement file is loaded.

#include "app/operations/progress_dialog.hpp"
#include "interaction/progress_window.hpp"

namespace velmor {

class CalculationWindow final : public ProgressWindow {
public:
    CalculationWindow(std::filesystem::path animation, QtEventPump& pump, QWidget* mainWindow);

    void show() override;
    void close() override;
    void setOperation(const std::string& text) override;
    void setProgress(int percent) override;

    ProgressDialog& dialog() { return dialog_; }

private:
    ProgressDialog dialog_;
};

} // namespace velmor
