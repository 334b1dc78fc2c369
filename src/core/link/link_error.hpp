// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transfer from the probe that cannot be trusted: a stream that ended early, buffers lost on the way,
// the probe unplugged mid-stream, a header that announces more sensors than the program can hold.

#include "base/errors.hpp"
#include "base/user_text.hpp"

namespace velmor {

class LinkError : public Error {
public:
    explicit LinkError(const UserText& text) : Error(text) {}
};

} // namespace velmor
