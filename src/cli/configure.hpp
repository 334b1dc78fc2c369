// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the probe configuration commands share: the unlock of the maintenance functions and the question
// asked on the terminal before anything irreversible.

#include "cli/commands.hpp"

#include <optional>
#include <string>

namespace velmor::cli {

// --password TEXT (maintenance, administrator or a valid temporary code), or the user's "Access" = "Auto".
// False after saying why on the error stream.
// `password` is the value of --password when it was given.
bool configurationUnlocked(const std::optional<std::string>& password, const char* command);

// Asks on the terminal, answered "y" or "yes"; false (after saying to use --yes) when standard input is not
// a terminal.
bool confirmOnTerminal(const std::string& question);

// Writes a probe text with CR LF line ends (or "\n\r") as terminal lines.
std::string terminalLines(const std::string& text);

} // namespace velmor::cli
