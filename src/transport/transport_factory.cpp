// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/transport_factory.hpp"

#include "base/errors.hpp"
#include "link/tracing_transport.hpp"

#ifdef VELMOR_HAVE_USB
#include "usb/libusb_transport.hpp"
#endif

namespace velmor {

// Decided when the program is built, by whether VELMOR_HAVE_USB is defined.
bool usbSupported() noexcept {
#ifdef VELMOR_HAVE_USB
    return true;
#else
    return false;
#endif
}

namespace {
std::unique_ptr<Transport> makeUntraced(Clock& clock, const TransportChoice& choice) {
    if (choice.simulation) {
        const std::filesystem::path file =
            choice.simulation->empty() ? defaultSimulatedProbeFile() : *choice.simulation;
        // A directory that cannot be made shows as the state file's own error when the probe is saved.
        std::error_code ignored;
        // Folders are made only for a path that has a folder part; a bare file name is taken
        // relative to the current folder.
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path(), ignored);
        return SimulatedProbe::fromFile(clock, file, choice.simulationOptions);
    }
#ifdef VELMOR_HAVE_USB
    // The USB transport is narrowed to the chosen vendor:product id when one is given.
    return std::make_unique<usb::LibusbTransport>(usb::LibusbTransport::Options{.only = choice.device});
#else
    throw Error("This program was built without USB support: use the simulated probe (--simulate).");
#endif
}
} // namespace

std::unique_ptr<Transport> makeTransport(Clock& clock, const TransportChoice& choice) {
    std::unique_ptr<Transport> transport = makeUntraced(clock, choice);
    if (choice.traceFile.empty())
        return transport;
    // The tracing transport wraps the one just made, so every request passes through the tracer on
    // its way in.
    return std::make_unique<TracingTransport>(std::move(transport), clock, choice.traceFile);
}

} // namespace velmor
