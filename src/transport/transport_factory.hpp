// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place that chooses what the probe link runs on, for the desktop program and the command-line tool
// alike: the simulated probe kept in a state file, or the probe on USB through libusb.

#include "link/clock.hpp"
#include "link/simulated_probe.hpp"
#include "link/transport.hpp"
#include "link/usb_device_id.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace velmor {

struct TransportChoice {
    // The simulated probe kept in this state file (empty: the default one that the program and the tool
    // share); the probe on USB when not set.
    std::optional<std::filesystem::path> simulation;
    SimulatedProbe::Options simulationOptions;
    // Narrows the USB search to one vendor:product id.
    std::optional<UsbDeviceId> device;
    // Where every control request and stream event is traced, one line each; empty for no trace.
    std::filesystem::path traceFile;
};

// Whether this build can reach a probe on USB.
bool usbSupported() noexcept;

// Throws velmor::Error when the transport cannot be had: USB not built in or not initialised, a state file
// that is not a simulated probe's, a trace file that cannot be created.
std::unique_ptr<Transport> makeTransport(Clock& clock, const TransportChoice& choice);

} // namespace velmor
