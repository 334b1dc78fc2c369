// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long file work reports progress: a percentage 0 to 100; answering false asks the work to stop.

#include <functional>

namespace velmor {

using ProgressCallback = std::function<bool(int percent)>;

} // namespace velmor
