// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which attached devices may be the probe: a vendor-specific interface with the IN endpoints 0x81 and 0x82.

#include "usb/libusb_transport.hpp"

#include <libusb.h>
#include <vector>

namespace velmor::usb {

struct ProbeCandidate {
    libusb_device* device = nullptr; // referenced; the caller unreferences
    int interfaceNumber = 0;
    std::uint8_t memoryTransferType = LIBUSB_TRANSFER_TYPE_BULK; // endpoint 0x81
    std::uint8_t headerTransferType = LIBUSB_TRANSFER_TYPE_BULK; // endpoint 0x82
};

// In the order libusb lists the devices.
std::vector<ProbeCandidate> findProbeCandidates(libusb_context* context,
                                                const std::optional<UsbDeviceId>& only);

} // namespace velmor::usb
