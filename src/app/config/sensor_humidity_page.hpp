// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The humidity coefficients and the pluviometer's coefficient.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorHumidityPage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorHumidityPage(QWidget* parent = nullptr);

    void showValues(const HeaderValues& header) override { showBoundValues(header); }
    void storeValues(HeaderValues& header) const override { storeBoundValues(header); }
};

} // namespace velmor
