// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement period, the battery and heating settings, the three radon thresholds and the alarm-output
// grid, whose enabled boxes follow the probe configuration.

#include "app/config/parameter_page.hpp"
#include "data/parameter_pages.hpp"

#include <array>

class QCheckBox;
class QLabel;

namespace velmor {

class MasterMeasurementsPage : public ParameterPage {
    Q_OBJECT
public:
    explicit MasterMeasurementsPage(QWidget* parent = nullptr);

    void showValues(const HeaderValues& header) override { showMeasurementParameters(header); }
    void storeValues(HeaderValues& header) const override;

    QLineEdit* periodField() const { return period_; }
    QLineEdit* thresholdField(int alarm) const { return thresholds_.at(static_cast<std::size_t>(alarm - 1)); }
    QCheckBox* alarmBox(int zone, int output) const { return boxes_[zone][output]; }

private:
    void showMeasurementParameters(const HeaderValues& header);
    void showAlarmBoxes(std::uint32_t word);
    std::uint32_t tickedAlarmWord() const;

    QLineEdit* period_;
    QLineEdit* batteryVolts_;
    std::array<QLineEdit*, 3> thresholds_{};
    std::array<QLabel*, 3> thresholdCaptions_{};
    std::array<std::array<QCheckBox*, kAlarmOutputs>, kAlarmZones> boxes_{};
    // Captions naming threshold n: "Tn < A" and the zone below it ("A < T1", "< T2", "< T3").
    std::array<std::array<QLabel*, 2>, 3> zoneCaptions_{};
    QLabel* buzzerCaption_ = nullptr;
    AlarmBoxes enabledBoxes_{};
};

} // namespace velmor
