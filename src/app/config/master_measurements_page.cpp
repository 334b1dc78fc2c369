// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/master_measurements_page.hpp"

#include "base/numbers.hpp"
#include "data/configuration_bits.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmor {

MasterMeasurementsPage::MasterMeasurementsPage(QWidget* parent) : ParameterPage(tr("Measurements"), parent) {
    auto* settings = makeForm();
    period_ = bindField(0, master::kIntegrationTime, Input::Integer, 3, Writable::Always);
    settings->addRow(tr("Measurement Period (mn)"), period_);
    // The minimum voltage is not bound, because the header field goes through batteryVoltsShown on
    // display and batteryTenthsStored on storage.
    batteryVolts_ = makeField(Input::Real, 4, Writable::Administrator);
    settings->addRow(tr("Minimum Battery Voltage (volts)"), batteryVolts_);
    settings->addRow(tr("Battery Coefficient"),
                     bindField(0, master::kBatteryCoefficient, Input::Real, 4, Writable::Administrator));
    settings->addRow(tr("Heating Temperature (°C)"),
                     bindField(0, master::kHeatingTemperature, Input::Integer, 2, Writable::Administrator));

    auto* alarms = makeForm();
    const QString captions[3] = {tr("Threshold #1"), tr("Threshold #2"), tr("Threshold #3")};
    for (int n = 0; n < 3; ++n) {
        // Threshold n is bound to field kRadonAlarm1 + n, so the three alarm fields must follow
        // one another in the master block.
        thresholds_[n] = bindField(0, master::kRadonAlarm1 + n, Input::Integer, 9, Writable::Always);
        thresholdCaptions_[n] = new QLabel(captions[n], this);
        alarms->addRow(thresholdCaptions_[n], thresholds_[n]);
    }

    auto* columns = new QHBoxLayout;
    columns->addLayout(settings);
    columns->addSpacing(16);
    columns->addLayout(alarms);
    columns->addStretch(1);
    pageLayout()->addLayout(columns);

    auto* outputs = new QGroupBox(tr("Alarm Outputs"), this);
    auto* grid = new QGridLayout(outputs);
    grid->setHorizontalSpacing(12);
    const QString outputNames[kAlarmOutputs] = {tr("Green Led"), tr("Orange Led"), tr("Red Led"),
                                                tr("Buzzer")};
    for (int output = 0; output < kAlarmOutputs; ++output) {
        auto* caption = new QLabel(outputNames[output], outputs);
        grid->addWidget(caption, 0, output + 1, Qt::AlignHCenter);
        // Only the buzzer's caption is kept, so that showMeasurementParameters can enable it on
        // its own.
        if (output == static_cast<int>(AlarmOutput::Buzzer))
            buzzerCaption_ = caption;
    }
    // Zone 3 on top, zone 0 at the bottom.
    const QString left[kAlarmZones] = {tr("A < T1"), tr("T1 < A"), tr("T2 < A"), tr("T3 < A")};
    const QString right[kAlarmZones] = {QString(), tr("< T2"), tr("< T3"), QString()};
    for (int zone = 0; zone < kAlarmZones; ++zone) {
        // Row 0 holds the output captions, so zones are placed from the bottom up; with four
        // zones, zone 0 goes to row 4 and zone 3 to row 1.
        const int row = kAlarmZones - zone;
        auto* leftCaption = new QLabel(left[zone], outputs);
        grid->addWidget(leftCaption, row, 0, Qt::AlignRight);
        QLabel* rightCaption = nullptr;
        if (!right[zone].isEmpty()) {
            rightCaption = new QLabel(right[zone], outputs);
            grid->addWidget(rightCaption, row, kAlarmOutputs + 1, Qt::AlignLeft);
        }
        for (int output = 0; output < kAlarmOutputs; ++output) {
            boxes_[zone][output] = new QCheckBox(outputs);
            grid->addWidget(boxes_[zone][output], row, output + 1, Qt::AlignHCenter);
        }
        // "A < T1" and "T1 < A" name threshold 1; "< Tn" and "Tn < A" threshold n.
        if (zone == 0)
            zoneCaptions_[0][0] = leftCaption;
        else
            zoneCaptions_[zone - 1][1] = leftCaption;
        // Traced through, zoneCaptions_[n][0] is the caption below threshold n+1 and [n][1] the
        // one above it: "A < T1" and "T1 < A" for n 0, "< T2" and "T2 < A" for n 1, "< T3" and "T3
        // < A" for n 2. So each of the six is set before the enabling loop reads them.
        if (rightCaption)
            zoneCaptions_[zone][0] = rightCaption;
    }
    // The stretch sits in the column after the right-hand captions and keeps the grid packed to
    // the left.
    grid->setColumnStretch(kAlarmOutputs + 2, 1);
    pageLayout()->addWidget(outputs);
    pageLayout()->addStretch(1);

    // On leaving the field, the period text is replaced by cutPeriod's version of it.
    onFocusLeave(period_, [this] { setFieldText(period_, cutPeriod(fieldText(period_))); });
}

void MasterMeasurementsPage::showMeasurementParameters(const HeaderValues& header) {
    // Everything that may fail is read before a field changes, so a bad text leaves the page as it was.
    const std::int32_t configuration = parseInt(header.masterField(master::kConfiguration));
    const auto word = static_cast<std::uint32_t>(parseInt(header.masterField(master::kAlarmConfig)));
    const std::string volts = batteryVoltsShown(header.masterField(master::kMinimumBattery));

    showBoundValues(header);
    setFieldText(batteryVolts_, volts);

    // enabledBoxes_ is kept because showAlarmBoxes needs it again, and a read-only dialog may have
    // disabled the widgets themselves.
    const AlarmGridEnabling enabling = alarmGridEnabling(configuration);
    enabledBoxes_ = enabling.boxes;
    for (int n = 0; n < 3; ++n) {
        thresholds_[n]->setEnabled(enabling.alarm[n]);
        thresholdCaptions_[n]->setEnabled(enabling.alarm[n]);
        // The two zone captions of a threshold follow its alarm bit, the same as its field and its
        // caption.
        for (QLabel* caption : zoneCaptions_[n])
            caption->setEnabled(enabling.alarm[n]);
    }
    buzzerCaption_->setEnabled(enabling.buzzer);
    for (int zone = 0; zone < kAlarmZones; ++zone)
        for (int output = 0; output < kAlarmOutputs; ++output)
            boxes_[zone][output]->setEnabled(enabling.boxes[zone][output]);
    // The boxes are ticked last, after the enabling has been set, since the ticks depend on
    // enabledBoxes_.
    showAlarmBoxes(word);
}

void MasterMeasurementsPage::showAlarmBoxes(std::uint32_t word) {
    // From the configuration, not from the widgets, which a read-only dialog disables as a whole.
    const AlarmBoxes shown = alarmBoxesShown(word, enabledBoxes_);
    for (int zone = 0; zone < kAlarmZones; ++zone)
        for (int output = 0; output < kAlarmOutputs; ++output)
            boxes_[zone][output]->setChecked(shown[zone][output]);
}

// Every box's ticked state is read, whether it is enabled or not, and alarmWord packs the grid
// into the word that gets stored.
std::uint32_t MasterMeasurementsPage::tickedAlarmWord() const {
    AlarmBoxes ticked{};
    for (int zone = 0; zone < kAlarmZones; ++zone)
        for (int output = 0; output < kAlarmOutputs; ++output)
            ticked[zone][output] = boxes_[zone][output]->isChecked();
    return alarmWord(ticked);
}

// The battery tenths and the alarm word are both computed before anything is written, so the
// header is changed only after both conversions have run.
void MasterMeasurementsPage::storeValues(HeaderValues& header) const {
    const std::string tenths = batteryTenthsStored(fieldText(batteryVolts_));
    const std::uint32_t word = tickedAlarmWord();
    storeBoundValues(header);
    header.masterField(master::kMinimumBattery) = tenths;
    header.masterField(master::kAlarmConfig) = formatInt(word);
}

} // namespace velmor
