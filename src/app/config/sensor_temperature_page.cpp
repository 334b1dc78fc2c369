// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/sensor_temperature_page.hpp"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmor {

// The coefficient and the offset are both real fields bound to the sensor block. The page's
// showValues and storeValues pass them through the shared bound-value calls with no handling of
// their own.
SensorTemperaturePage::SensorTemperaturePage(QWidget* parent) : ParameterPage(tr("Temperature"), parent) {
    auto* form = makeForm();
    form->addRow(tr("Coefficient = "), bindField(sensorBlock(), sensor::kTemperatureCoefficient, Input::Real,
                                                 15, Writable::Administrator));
    form->addRow(tr("Offset (°C) = "), bindField(sensorBlock(), sensor::kTemperatureOffset, Input::Real, 15,
                                                 Writable::Administrator));
    pageLayout()->addLayout(form);
    pageLayout()->addStretch(1);
}

} // namespace velmor
