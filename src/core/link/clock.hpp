// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time and the processing of pending events, injected into every waiting loop of the probe link: the
// program pumps its window events, the command-line tool has nothing to pump, and tests use a fake clock
// that makes a three-minute erase time-out pass in microseconds.

#include "base/datetime.hpp"

#include <chrono>

namespace velmor {

using Milliseconds = std::chrono::milliseconds;

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time since an arbitrary origin.
    virtual Milliseconds elapsed() const = 0;
    virtual void sleepFor(Milliseconds duration) = 0;
    // The local calendar date and time (the simulated probe runs its clock on it).
    virtual DateTime localNow() const = 0;
};

class SystemClock final : public Clock {
public:
    Milliseconds elapsed() const override;
    void sleepFor(Milliseconds duration) override;
    DateTime localNow() const override;
};

// Lets pending events of the surrounding program run (window repaints, button presses, timers).
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void processEvents() = 0;
};

// For programs with no event loop of their own.
class NoEventPump final : public EventPump {
public:
    void processEvents() override {}
};

} // namespace velmor
