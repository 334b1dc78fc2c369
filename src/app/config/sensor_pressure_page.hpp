#pragma once
// The pressure offset and the twelve pressure coefficients.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorPressurePage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorPressurePage(QWidget* parent = nullptr);

    void showStep(const HeaderValues& header) override { showBoundFields(header); }
    void hideStep(HeaderValues& header) const override { hideBoundFields(header); }
};

} // namespace velmor
