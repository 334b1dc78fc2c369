// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/sensor_general_page.hpp"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmor {

// Each bindField call ties a row's edit box to one sensor index, and this page's showValues and
// storeValues only call showBoundValues and storeBoundValues, so a row added here is loaded and
// saved with no other code.
SensorGeneralPage::SensorGeneralPage(QWidget* parent) : ParameterPage(tr("General"), parent) {
    auto* form = makeForm();
    form->addRow(tr("Sensor Number"),
                 bindField(sensorBlock(), sensor::kSensorNumber, Input::Text, 6, Writable::Administrator));
    form->addRow(tr("Bus Address"),
                 bindField(sensorBlock(), sensor::kBusAddress, Input::Integer, 2, Writable::Administrator));
    form->addRow(tr("Sensor Type"),
                 bindField(sensorBlock(), sensor::kSensorType, Input::Integer, 6, Writable::Administrator));
    pageLayout()->addLayout(form);
    pageLayout()->addStretch(1);
}

} // namespace velmor
