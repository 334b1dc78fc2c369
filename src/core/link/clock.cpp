// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/clock.hpp"

#include <thread>

namespace velmor {

// Measured on steady_clock, so changes to the wall clock never shorten or lengthen the waits, and
// truncated to whole milliseconds.
Milliseconds SystemClock::elapsed() const {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::sleepFor(Milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

DateTime SystemClock::localNow() const {
    return nowLocal();
}

} // namespace velmor
