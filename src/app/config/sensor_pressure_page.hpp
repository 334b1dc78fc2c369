// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pressure offset and the twelve pressure coefficients.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorPressurePage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorPressurePage(QWidget* parent = nullptr);

    void showValues(const HeaderValues& header) override { showBoundValues(header); }
    void storeValues(HeaderValues& header) const override { storeBoundValues(header); }
};

} // namespace velmor
