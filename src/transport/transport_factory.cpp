#include "transport/transport_factory.hpp"

#include "base/errors.hpp"

#ifdef VELMOR_HAVE_USB
#include "usb/libusb_transport.hpp"
#endif

namespace velmor {

bool usbSupported() noexcept {
#ifdef VELMOR_HAVE_USB
    return true;
#else
    return false;
#endif
}

std::unique_ptr<Transport> makeTransport(Clock& clock, const TransportChoice& choice) {
    if (choice.simulation) {
        const std::filesystem::path file =
            choice.simulation->empty() ? defaultSimulatedProbeFile() : *choice.simulation;
        // A directory that cannot be made shows as the state file's own error when the probe is saved.
        std::error_code ignored;
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path(), ignored);
        return SimulatedProbe::fromFile(clock, file, choice.simulationOptions);
    }
#ifdef VELMOR_HAVE_USB
    return std::make_unique<usb::LibusbTransport>(usb::LibusbTransport::Options{.only = choice.device});
#else
    throw Error("This program was built without USB support: use the simulated probe (--simulate).");
#endif
}

} // namespace velmor
