// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A configuration word as two groups of eight boxes, " MSB " and " LSB ", the leftmost box of each the
// highest bit, with the decimal value below and two lists naming the bits. Writable once administrator mode
// is on.

#include "app/config/parameter_page.hpp"

#include <array>

class QCheckBox;

namespace velmor {

class ConfigurationBitsPage : public ParameterPage {
    Q_OBJECT
public:
    // bitNames: the meaning of bits 0 to 15.
    ConfigurationBitsPage(int block, const QStringList& bitNames, QWidget* parent);

    void showValues(const HeaderValues& header) override;
    void storeValues(HeaderValues& header) const override;

    QCheckBox* msbBox(int index) const { return msb_.at(static_cast<std::size_t>(index)); }
    QCheckBox* lsbBox(int index) const { return lsb_.at(static_cast<std::size_t>(index)); }
    QLineEdit* decimalField() const { return decimal_; }

private:
    void showBoxes(std::int32_t value);
    void showBoxesValue();

    int block_;
    std::array<QCheckBox*, 8> msb_{};
    std::array<QCheckBox*, 8> lsb_{};
    QLineEdit* decimal_;
};

class MasterConfigurationPage : public ConfigurationBitsPage {
    Q_OBJECT
public:
    explicit MasterConfigurationPage(QWidget* parent = nullptr);
};

class SensorConfigurationPage : public ConfigurationBitsPage {
    Q_OBJECT
public:
    explicit SensorConfigurationPage(QWidget* parent = nullptr);
};

} // namespace velmor
