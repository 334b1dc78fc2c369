// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/sensor_humidity_page.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmor {

SensorHumidityPage::SensorHumidityPage(QWidget* parent) : ParameterPage(tr("Humidity"), parent) {
    auto* humidity = makeForm();
    // captions[k] labels sensor index kHumidityA1 + k, so "Alpha = " is kHumidityA1 and "b1 = " is
    // kHumidityA1 + 6. The seven coefficients must therefore have consecutive indexes in this
    // order, and the array and the loop bound of 7 must change together.
    const QString captions[7] = {tr("Alpha = "), tr("Beta = "), tr("a0 = "), tr("b0 = "),
                                 tr("c0 = "),    tr("a1 = "),   tr("b1 = ")};
    for (int k = 0; k < 7; ++k)
        humidity->addRow(captions[k], bindField(sensorBlock(), sensor::kHumidityA1 + k, Input::Real, 15,
                                                Writable::Administrator));

    // The pluviometer coefficient sits in its own group box beside the humidity form. Qt::AlignTop
    // keeps the box level with the first humidity row, and the stretch after it pushes both
    // columns to the left.
    auto* pluviometer = new QGroupBox(tr(" Pluviometer "), this);
    auto* pluviometerForm = makeForm();
    pluviometerForm->addRow(tr("Coefficient = "), bindField(sensorBlock(), sensor::kPluviometerCoefficient,
                                                            Input::Real, 15, Writable::Administrator));
    pluviometer->setLayout(pluviometerForm);

    auto* columns = new QHBoxLayout;
    columns->addLayout(humidity);
    columns->addSpacing(16);
    columns->addWidget(pluviometer, 0, Qt::AlignTop);
    columns->addStretch(1);
    pageLayout()->addLayout(columns);
    pageLayout()->addStretch(1);
}

} // namespace velmor
