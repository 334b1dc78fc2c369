#pragma once
// The temperature sensor's coefficient and offset.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorTemperaturePage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorTemperaturePage(QWidget* parent = nullptr);

    void showStep(const HeaderValues& header) override { showBoundFields(header); }
    void hideStep(HeaderValues& header) const override { hideBoundFields(header); }
};

} // namespace velmor
