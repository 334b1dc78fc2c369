// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a password typed in the identification dialog opens.

#include "base/datetime.hpp"

#include <string_view>

namespace velmor {

inline constexpr std::string_view kMaintenancePassword = "mirtal52";
inline constexpr std::string_view kAdministratorPassword = "mirtal52873";
inline constexpr const char* kWrongPasswordMessage = "Wrong Password !";

enum class PasswordVerdict {
    Maintenance,   // unlocks
    Administrator, // unlocks and opens the administration dialog
    TemporaryCode, // a code whose day is today or later: unlocks
    Wrong,         // wrong, malformed or expired: "Wrong Password !"
};

// The fixed passwords are compared exactly (case counts); anything else is read as a temporary code, valid up
// to and including its day. today: the present date-time (its time of day is ignored).
PasswordVerdict checkPassword(std::string_view text, DateTime today);

} // namespace velmor
