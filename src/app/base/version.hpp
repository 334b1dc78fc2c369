// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version the title bar and the about box show.

namespace velmor {

inline constexpr const char* kVersionText = "1.4.3";

} // namespace velmor
