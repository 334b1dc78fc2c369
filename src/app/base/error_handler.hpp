// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where an error that ends a user action is shown: a file that cannot be read or written, or a
// text that should be a number (the message names the file, the line and the text). The program stays usable;
// each action leaves its windows as they were through its own guards.

#include "interaction/user_interface.hpp"

#include <functional>

namespace velmor {

class ErrorHandler {
public:
    explicit ErrorHandler(UserInterface& ui) : ui_(ui) {}
    // Runs an action; an error it raises is shown and the action is over. True if it ended normally.
    bool run(const std::function<void()>& action) const;

private:
    UserInterface& ui_;
};

} // namespace velmor
