// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sensor's number, bus address and type.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorGeneralPage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorGeneralPage(QWidget* parent = nullptr);

    void showValues(const HeaderValues& header) override { showBoundValues(header); }
    void storeValues(HeaderValues& header) const override { storeBoundValues(header); }
};

} // namespace velmor
