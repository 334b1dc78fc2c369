#include "app/operations/probe_access.hpp"

#include "app/shell/paths.hpp"
#include "base/errors.hpp"
#include "files/settings.hpp"
#include "link/simulated_probe.hpp"

#ifdef VELMOR_HAVE_USB
#include "usb/libusb_transport.hpp"
#endif

namespace velmor {

namespace {
constexpr std::size_t kDemonstrationStreamRate = 40'000; // bytes per second
} // namespace

TransportFactory transportFor(const CommandLine& commandLine, const std::filesystem::path& settingsFile) {
    if (commandLine.simulate) {
        const std::filesystem::path file = commandLine.simulationState.isEmpty()
                                               ? defaultSimulatedProbeFile()
                                               : toPath(commandLine.simulationState);
        return [file](Clock& clock) -> std::unique_ptr<Transport> {
            std::error_code ignored;
            if (file.has_parent_path())
                std::filesystem::create_directories(file.parent_path(), ignored);
            // The demo and training probe streams its memory at the pace of a real one, so that an operator
            // sees the reading window count the records and can try Cancel.
            SimulatedProbe::Options options;
            options.bytesPerSecond = kDemonstrationStreamRate;
            return SimulatedProbe::fromFile(clock, file, options);
        };
    }
    return [settingsFile](Clock&) -> std::unique_ptr<Transport> {
#ifdef VELMOR_HAVE_USB
        usb::LibusbTransport::Options options;
        const std::string device = SettingsFile(settingsFile).readString("USB", "Device", "");
        if (!device.empty()) {
            options.only = usb::parseVendorProduct(device);
            if (!options.only)
                throw ConversionError(device,
                                      "is not a vendor:product id such as 1234:abcd (Device of [USB] in " +
                                          settingsFile.string() + ")");
        }
        return std::make_unique<usb::LibusbTransport>(options);
#else
        (void)settingsFile;
        throw Error("This program was built without USB support: start it with --simulate.");
#endif
    };
}

} // namespace velmor
