// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/password_check.hpp"

#include "access/temporary_code.hpp"

#include <cmath>

namespace velmor {

// The fixed passwords are tried before a code is decoded, so any text equal to one of them never
// reaches decodePassword.
PasswordVerdict checkPassword(std::string_view text, DateTime today) {
    if (text == kMaintenancePassword)
        return PasswordVerdict::Maintenance;
    if (text == kAdministratorPassword)
        return PasswordVerdict::Administrator;
    const std::optional<long> expiry = decodePassword(text);
    // floor drops the time of day. For a code carrying day 12345, today 12345.7 gives floor 12345,
    // which is not past the code's day, so it is accepted; 12346.0 is past it and gives Wrong.
    if (!expiry || std::floor(today) > static_cast<double>(*expiry))
        return PasswordVerdict::Wrong;
    return PasswordVerdict::TemporaryCode;
}

} // namespace velmor
