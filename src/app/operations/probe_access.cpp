#include "app/operations/probe_access.hpp"

#include "app/shell/paths.hpp"
#include "base/errors.hpp"
#include "link/simulated_probe.hpp"

#ifdef VELMOR_HAVE_USB
#include "usb/libusb_transport.hpp"
#endif

namespace velmor {

TransportFactory transportFor(const CommandLine& commandLine) {
    if (commandLine.simulate) {
        const std::filesystem::path file = commandLine.simulationState.isEmpty()
                                               ? defaultSimulatedProbeFile()
                                               : toPath(commandLine.simulationState);
        return [file](Clock& clock) -> std::unique_ptr<Transport> {
            std::error_code ignored;
            if (file.has_parent_path())
                std::filesystem::create_directories(file.parent_path(), ignored);
            return SimulatedProbe::fromFile(clock, file, SimulatedProbe::Options{});
        };
    }
    return [](Clock&) -> std::unique_ptr<Transport> {
#ifdef VELMOR_HAVE_USB
        return std::make_unique<usb::LibusbTransport>();
#else
        throw Error("This program was built without USB support: start it with --simulate.");
#endif
    };
}

} // namespace velmor
