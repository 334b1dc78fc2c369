// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/maintenance_access.hpp"

#include "base/datetime.hpp"

namespace velmor {

// Both dialogs are created once, parented to the window and reused; the identification dialog
// takes the local present time as its clock.
MaintenanceAccess::MaintenanceAccess(AccessState& state, UserInterface& ui, std::filesystem::path picture,
                                     QWidget* window)
    : QObject(window), state_(state), picture_(std::move(picture)),
      identification_(new IdentificationDialog(ui, nowLocal, window)),
      administration_(new AdministrationDialog(ui, window)) {
    identification_->setWindowModality(Qt::ApplicationModal);
    administration_->setWindowModality(Qt::ApplicationModal);
    connect(identification_, &QDialog::accepted, this, &MaintenanceAccess::identified);
}

// The box is ticked so that closing the administration dialog writes "Auto" back, instead of
// writing "Manuel" from an unticked box.
void MaintenanceAccess::unlockIfAutomatic() {
    if (!automaticUnlockSetting())
        return;
    administration_->setAutomaticUnlock(true);
    state_.unlock();
}

void MaintenanceAccess::identify() {
    identification_->open();
}

// Every accepted verdict unlocks; only the administrator verdict also opens the administration
// dialog, and its picture is read again from picture_ each time.
void MaintenanceAccess::identified() {
    if (identification_->verdict() == PasswordVerdict::Administrator) {
        administration_->loadPicture(picture_);
        administration_->open();
    }
    state_.unlock();
}

} // namespace velmor
