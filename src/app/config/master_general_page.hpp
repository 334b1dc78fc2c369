// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The probe's identity, its maintenance months and launch, its records and operating time, Modbus and mode.

#include "app/config/parameter_page.hpp"

class QComboBox;

namespace velmor {

class MasterGeneralPage : public ParameterPage {
    Q_OBJECT
public:
    explicit MasterGeneralPage(QWidget* parent = nullptr);

    void setProbeFigures(const ProbeFigures& figures) { figures_ = figures; }
    void showValues(const HeaderValues& header) override;
    void storeValues(HeaderValues& header) const override;

private:
    void updateNextMaintenance();

    ProbeFigures figures_;
    QLineEdit* softVersion_;
    QLineEdit* lastMaintenance_;
    QLineEdit* interval_;
    QLineEdit* nextMaintenance_;
    QLineEdit* measurementCount_;
    QLineEdit* operatingHours_;
    QComboBox* mode_;
    // The stored mode when it names no item of the list: kept unless the user chooses one.
    std::string unlistedMode_;
};

} // namespace velmor
