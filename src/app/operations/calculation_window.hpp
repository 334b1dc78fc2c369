// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation window "Calculation...", shown while a measurement file is loaded.

#include "app/operations/progress_dialog.hpp"
#include "interaction/progress_window.hpp"

#include <QCoreApplication>

namespace velmor {

class CalculationWindow final : public ProgressWindow {
    Q_DECLARE_TR_FUNCTIONS(velmor::CalculationWindow)

public:
    CalculationWindow(std::filesystem::path animation, QWidget* mainWindow);

    void show() override;
    void close() override;
    void setOperation(const std::string& text) override;
    void setProgress(int percent) override;

    ProgressDialog& dialog() { return dialog_; }

private:
    ProgressDialog dialog_;
};

} // namespace velmor
