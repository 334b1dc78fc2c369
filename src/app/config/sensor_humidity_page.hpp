#pragma once
// The humidity coefficients and the pluviometer's coefficient.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorHumidityPage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorHumidityPage(QWidget* parent = nullptr);

    void showStep(const HeaderValues& header) override { showBoundFields(header); }
    void hideStep(HeaderValues& header) const override { hideBoundFields(header); }
};

} // namespace velmor
