// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background noise and the radon coefficient, which master bit 9 locks whoever the user is.

#include "app/config/parameter_page.hpp"

namespace velmor {

class SensorRadonPage : public ParameterPage {
    Q_OBJECT
public:
    explicit SensorRadonPage(QWidget* parent = nullptr);

    void showValues(const HeaderValues& header) override;
    void storeValues(HeaderValues& header) const override { storeBoundValues(header); }

    QLineEdit* radonCoefficientField() const { return coefficient_; }

private:
    QLineEdit* coefficient_;
};

} // namespace velmor
