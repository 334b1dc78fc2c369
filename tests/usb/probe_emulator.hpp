// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A probe on an emulated USB bus: umockdev shows a device with the probe's descriptors in /sys and /dev, and
// answers libusb's usbfs ioctls (URB submit, reap, discard) from a simulated probe. Create it before the
// libusb context, so that libusb enumerates the emulated bus.

#include "link/simulated_probe.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmor::test {

class ProbeEmulator {
public:
    ProbeEmulator(SimulatedProbeState state, ProbeFaults faults = 0);
    ~ProbeEmulator();
    ProbeEmulator(const ProbeEmulator&) = delete;
    ProbeEmulator& operator=(const ProbeEmulator&) = delete;

    // Every vendor control request the device received, in order.
    std::vector<ControlRequest> requests() const;
    // After this many stream bytes, the cable is pulled: URBs in flight end with ESHUTDOWN, later ones fail.
    void unplugAfter(std::uint64_t streamBytes);
    // After this many stream bytes, the endpoint being read halts (a stall): its URBs end with EPIPE until
    // the host clears the halt, as a real endpoint does.
    void haltAfter(std::uint64_t streamBytes);
    std::uint64_t streamBytesSent() const;
    // URBs submitted and not yet reaped (what a stop must bring back).
    int urbsInFlight() const;
    // What the probe holds now (its parameters, its acquisition).
    const SimulatedProbeState& state() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace velmor::test
