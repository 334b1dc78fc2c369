// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's probe link runs on: a clock, and the transport to the probe, made when a workflow first
// needs it (the simulated probe with --simulate, else the probe on USB).

#include "app/base/command_line.hpp"
#include "link/clock.hpp"
#include "link/transport.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace velmor {

using TransportFactory = std::function<std::unique_ptr<Transport>(Clock&)>;

struct ProbeAccess {
    Clock& clock;
    TransportFactory makeTransport;
};

// The choice the shared transport factory makes from the command line and the settings file: the simulated
// probe kept in the state file of the command line (or the shared default one), or USB, where
// `Device=vvvv:pppp` in section [USB] of the settings file narrows the search to one vendor:product id.
// `Trace=FILE` in the same section traces every control request and stream event into FILE (relative names
// in the program directory).
// The settings are read when the transport is made. Throws velmor::Error when the transport cannot be had
// (USB not initialised, a device id that is not one, a state file that is not a simulated probe's).
TransportFactory transportFor(const CommandLine& commandLine, const std::filesystem::path& settingsFile);

} // namespace velmor
