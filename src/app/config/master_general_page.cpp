// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/master_general_page.hpp"

#include "base/numbers.hpp"
#include "data/parameter_pages.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmor {

MasterGeneralPage::MasterGeneralPage(QWidget* parent) : ParameterPage(tr("General"), parent) {
    // One column in three groups: identity, maintenance and launch, records and link.
    auto* form = makeForm();
    // A gap is a fixed 8-pixel vertical spacer placed between groups of rows.
    auto gap = [form] { form->addItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed)); };
    form->addRow(tr("Instrument Number"),
                 bindField(0, master::kProbeNumber, Input::Text, 6, Writable::Administrator));
    form->addRow(tr("Number Of Sensors"),
                 bindField(0, master::kSensorNumber, Input::Integer, 2, Writable::Administrator));
    form->addRow(tr("Probe Type"),
                 bindField(0, master::kProbeType, Input::Integer, 6, Writable::Administrator));
    // The version, measurement count and operating hours are made with makeField rather than
    // bindField, so the bound show and store leave them alone; showValues fills them from
    // figures_.
    softVersion_ = makeField(Input::Text, 12, Writable::Never);
    form->addRow(tr("Soft Version"), softVersion_);
    gap();
    lastMaintenance_ = bindField(0, master::kLatestMaintenance, Input::Month, 7, Writable::Administrator);
    form->addRow(tr("Last Maintenance"), lastMaintenance_);
    interval_ = bindField(0, master::kMaintenanceInterval, Input::Integer, 1, Writable::Administrator);
    form->addRow(tr("Interval (years)"), interval_);
    // Next maintenance is never writable: updateNextMaintenance derives it.
    nextMaintenance_ = bindField(0, master::kNextMaintenance, Input::Month, 7, Writable::Never);
    form->addRow(tr("Next Maintenance"), nextMaintenance_);
    auto* launched = new QHBoxLayout;
    launched->addWidget(bindField(0, master::kLaunchDate, Input::Date, 10, Writable::Never));
    launched->addWidget(bindField(0, master::kLaunchTime, Input::Time, 5, Writable::Never));
    form->addRow(tr("Launched On"), launched);
    gap();
    measurementCount_ = makeField(Input::Integer, 10, Writable::Never);
    form->addRow(tr("Number of measurements"), measurementCount_);
    operatingHours_ = makeField(Input::Integer, 10, Writable::Never);
    form->addRow(tr("Operating time (h)"), operatingHours_);
    gap();
    form->addRow(tr("Modbus Address"),
                 bindField(0, master::kModbusAddress, Input::Integer, 3, Writable::Always));
    mode_ = new QComboBox(this);
    mode_->addItems({tr("Normal"), tr("Mains controled")});
    form->addRow(tr("Mode"), mode_);
    pageLayout()->addLayout(form);
    pageLayout()->addStretch(1);

    // Leaving either field recomputes the next maintenance month from the texts that both fields
    // hold at that moment.
    onFocusLeave(lastMaintenance_, [this] { updateNextMaintenance(); });
    onFocusLeave(interval_, [this] { updateNextMaintenance(); });
}

// The result is computed from the field texts rather than from the header, so an edit that has not
// been stored yet still counts.
void MasterGeneralPage::updateNextMaintenance() {
    setFieldText(nextMaintenance_, nextMaintenance(fieldText(lastMaintenance_), fieldText(interval_)));
}

// The mode text is parsed before any field changes. An index the list holds is selected, so "1"
// selects "Mains controled". Any other value, such as "5", leaves the list blank, and its text is
// kept in unlistedMode_. The figures shown are whatever setProbeFigures last gave.
void MasterGeneralPage::showValues(const HeaderValues& header) {
    const std::string& modeText = header.masterField(master::kOperatingMode);
    const int mode = parseInt(modeText);
    showBoundValues(header);
    const bool listed = mode >= 0 && mode < mode_->count();
    mode_->setCurrentIndex(listed ? mode : -1);
    unlistedMode_ = listed ? std::string() : modeText;
    setFieldText(softVersion_, figures_.picVersion);
    setFieldText(measurementCount_, formatInt(figures_.measurementCount));
    setFieldText(operatingHours_, formatInt(figures_.operatingHours));
}

// When no item is chosen, the mode text read by showValues is written back unchanged; a chosen
// item is stored as its index.
void MasterGeneralPage::storeValues(HeaderValues& header) const {
    storeBoundValues(header);
    header.masterField(master::kOperatingMode) =
        mode_->currentIndex() >= 0 ? formatInt(mode_->currentIndex()) : unlistedMode_;
}

} // namespace velmor
