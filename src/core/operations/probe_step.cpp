// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/probe_step.hpp"

namespace velmor {

// Drops one final full stop from a link error's text, so "Timeout." becomes "Timeout" inside a
// step's message.
std::string reasonOf(const LinkError& error) {
    std::string reason = error.what();
    if (reason.ends_with('.'))
        reason.pop_back();
    return reason;
}

} // namespace velmor
