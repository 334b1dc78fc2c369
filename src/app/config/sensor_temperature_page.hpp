// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The temperature sensor's coefficient and offset.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorTemperaturePage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorTemperaturePage(QWidget* parent = nullptr);

    void showValues(const HeaderValues& header) override { showBoundValues(header); }
    void storeValues(HeaderValues& header) const override { storeBoundValues(header); }
};

} // namespace velmor
