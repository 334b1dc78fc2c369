// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "  Maintenance  ": the identification dialog, then, for the administrator, the administration dialog. An
// accepted password unlocks the access state; so does the user's "Access" setting at start-up.

#include "app/config/access_state.hpp"
#include "app/config/administration_dialog.hpp"
#include "app/config/identification_dialog.hpp"

#include <QObject>
#include <filesystem>

namespace velmor {

class MaintenanceAccess : public QObject {
    Q_OBJECT
public:
    // picture: "constrct.gif" of the program directory, read each time the administration dialog opens.
    MaintenanceAccess(AccessState& state, UserInterface& ui, std::filesystem::path picture, QWidget* window);

    // Start-up: "Auto" ticks the administration dialog's box and unlocks.
    void unlockIfAutomatic();
    // Opens the identification dialog (window-modal; the menu handler returns at once).
    void identify();

    IdentificationDialog& identificationDialog() { return *identification_; }
    AdministrationDialog& administrationDialog() { return *administration_; }

private:
    void identified();

    AccessState& state_;
    std::filesystem::path picture_;
    IdentificationDialog* identification_;
    AdministrationDialog* administration_;
};

} // namespace velmor
