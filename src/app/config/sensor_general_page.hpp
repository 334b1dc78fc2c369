#pragma once
// The sensor's number, bus address and type.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorGeneralPage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorGeneralPage(QWidget* parent = nullptr);

    void showStep(const HeaderValues& header) override { showBoundFields(header); }
    void hideStep(HeaderValues& header) const override { hideBoundFields(header); }
};

} // namespace velmor
