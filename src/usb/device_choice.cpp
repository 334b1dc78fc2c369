// SPDX-License-Identifier: GPL-3.0-or-later
#include "usb/device_choice.hpp"

#include "link/transport.hpp"

namespace velmor::usb {

namespace {
// The vendor-specific interface of a configuration that has both stream endpoints, if there is one.
std::optional<ProbeCandidate> probeInterface(const libusb_config_descriptor& config) {
    // Every alternate setting of every interface is tried in order, and the first vendor-specific
    // one that carries both endpoints wins.
    for (int i = 0; i < config.bNumInterfaces; ++i) {
        const libusb_interface& interface = config.interface[i];
        for (int a = 0; a < interface.num_altsetting; ++a) {
            const libusb_interface_descriptor& setting = interface.altsetting[a];
            if (setting.bInterfaceClass != LIBUSB_CLASS_VENDOR_SPEC)
                continue;
            ProbeCandidate candidate;
            candidate.interfaceNumber = setting.bInterfaceNumber;
            bool memory = false, header = false;
            for (int e = 0; e < setting.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& endpoint = setting.endpoint[e];
                // The low two bits of bmAttributes give the transfer type. It is kept so that the
                // streams can choose interrupt or bulk transfers for this endpoint.
                const auto type =
                    static_cast<std::uint8_t>(endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK);
                // The address includes the direction bit, so only the IN endpoints match; other
                // endpoints of the setting are ignored.
                if (endpoint.bEndpointAddress == kMemoryEndpoint) {
                    memory = true;
                    candidate.memoryTransferType = type;
                } else if (endpoint.bEndpointAddress == kHeaderEndpoint) {
                    header = true;
                    candidate.headerTransferType = type;
                }
            }
            if (memory && header)
                return candidate;
        }
    }
    return std::nullopt;
}
} // namespace

std::vector<ProbeCandidate> findProbeCandidates(libusb_context* context,
                                                const std::optional<UsbDeviceId>& only) {
    std::vector<ProbeCandidate> found;
    libusb_device** list = nullptr;
    // A negative count is a libusb error: the loop does not run and an empty list is returned.
    const ssize_t count = libusb_get_device_list(context, &list);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device* device = list[i];
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(device, &descriptor) != 0)
            continue;
        if (only && (descriptor.idVendor != only->vendor || descriptor.idProduct != only->product))
            continue;
        libusb_config_descriptor* config = nullptr;
        // Only the first configuration (index 0) is examined.
        if (libusb_get_config_descriptor(device, 0, &config) != 0)
            continue;
        if (auto candidate = probeInterface(*config)) {
            // The extra reference keeps the device alive after the list is freed below with its
            // own references dropped.
            candidate->device = libusb_ref_device(device);
            found.push_back(*candidate);
        }
        libusb_free_config_descriptor(config);
    }
    // The list exists only when the call succeeded.
    if (count >= 0)
        libusb_free_device_list(list, 1);
    return found;
}

} // namespace velmor::usb
