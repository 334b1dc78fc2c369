// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One step of a probe workflow. A request that fails inside it ends the workflow there: the link's reason
// becomes the step's own message, which says what failed and what the probe may now hold. The connection
// guard of the workflow releases the probe while the error goes up.

#include "base/user_text.hpp"
#include "link/link_error.hpp"

#include <string>
#include <utility>

namespace velmor {

// The link's reason as a part of a sentence: without its final full stop.
std::string reasonOf(const LinkError& error);

template <typename Step>
decltype(auto) runStep(TextId failure, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const LinkError& error) {
        throw LinkError({failure, {reasonOf(error)}});
    }
}

} // namespace velmor
