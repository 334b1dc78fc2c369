// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/sensor_radon_page.hpp"

#include "base/numbers.hpp"
#include "data/parameter_pages.hpp"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmor {

SensorRadonPage::SensorRadonPage(QWidget* parent) : ParameterPage(tr("Radon"), parent) {
    auto* form = makeForm();
    form->addRow(tr("Background Noise (pulses)"), bindField(sensorBlock(), sensor::kRadonBackgroundNoise,
                                                            Input::Real, 15, Writable::Administrator));
    form->addRow(
        tr("Background Noise Calculation Time (h)"),
        bindField(sensorBlock(), sensor::kBackgroundCountTime, Input::Integer, 9, Writable::Administrator));
    // Unlike the other fields, the coefficient is bound with Writable::Always and kept in
    // coefficient_. Its state comes from the master configuration when values are shown, not from
    // the user's role.
    coefficient_ = bindField(sensorBlock(), sensor::kRadonCoefficient, Input::Real, 15, Writable::Always);
    form->addRow(tr(" Radon Coefficient "), coefficient_);
    pageLayout()->addLayout(form);
    pageLayout()->addStretch(1);
}

void SensorRadonPage::showValues(const HeaderValues& header) {
    // The lock is read from the master configuration field of the header being shown. setWritable
    // runs after showBoundValues, so this lock state is the last one applied to the field.
    const bool locked = radonCoefficientLocked(parseInt(header.masterField(master::kConfiguration)));
    showBoundValues(header);
    setWritable(coefficient_, !locked);
}

} // namespace velmor
