// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's texts in the user's language. Each identity has its English pattern here, the same as the core's
// (a test holds them equal), where lupdate finds it; the pattern is translated, then the values filled in.

#include "base/user_text.hpp"

#include <QString>

namespace velmor {

// The English pattern the program translates for an identity.
const char* translatablePattern(TextId id);
// The text in the user's language; a Plain text is translated as it stands.
QString wordUserText(const UserText& text);
// An operation text of the core's progress windows (no values), in the user's language.
QString wordOperation(const std::string& english);

} // namespace velmor
