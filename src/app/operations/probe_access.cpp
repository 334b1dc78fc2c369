// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/probe_access.hpp"

#include "app/base/paths.hpp"
#include "base/errors.hpp"
#include "files/settings.hpp"
#include "transport/transport_factory.hpp"

namespace velmor {

namespace {
constexpr std::size_t kDemonstrationStreamRate = 40'000; // bytes per second
} // namespace

TransportFactory transportFor(const CommandLine& commandLine, const std::filesystem::path& settingsFile) {
    return [commandLine, settingsFile](Clock& clock) {
        TransportChoice choice;
        const SettingsFile settings(settingsFile);
        // The trace a support engineer asks for; a relative name is in the program directory.
        if (const std::string trace = settings.readString("USB", "Trace", ""); !trace.empty())
            choice.traceFile = settingsFile.parent_path() / toPath(QString::fromStdString(trace));
        if (commandLine.simulate) {
            choice.simulation = commandLine.simulationState.isEmpty() ? std::filesystem::path()
                                                                      : toPath(commandLine.simulationState);
            // The demo and training probe streams its memory at the pace of a real one, so that an operator
            // sees the reading window count the records and can try Cancel.
            choice.simulationOptions.bytesPerSecond = kDemonstrationStreamRate;
        } else {
            const std::string device = settings.readString("USB", "Device", "");
            if (!device.empty()) {
                choice.device = parseUsbDeviceId(device);
                if (!choice.device)
                    throw ConversionError(
                        device, "is not a vendor:product id such as 1234:abcd (Device of [USB] in " +
                                    settingsFile.string() + ")");
            }
        }
        return makeTransport(clock, choice);
    };
}

} // namespace velmor
