// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport on a real probe, through libusb-1.0. The probe is the first device that offers a
// vendor-specific interface with the IN endpoints 0x81 and 0x82 (optionally only devices of one
// vendor:product id). Control requests go to endpoint 0; each stream keeps eight 64-byte transfers in flight.
// libusb's events are handled on a thread of its own: finished transfers are copied into a queue and
// resubmitted at once, and the queue is handed to the link when it pumps (deliverCompletions), so the link
// never sees another thread. Stopping a stream cancels its transfers and waits until every one is back.

#include "link/transport.hpp"
#include "link/usb_device_id.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmor::usb {

class LibusbTransport final : public Transport {
public:
    struct Options {
        std::optional<UsbDeviceId> only; // narrows the search to one vendor:product id
        std::chrono::milliseconds controlTimeOut{2000};
    };
    // Throws velmor::Error when libusb cannot be initialised.
    explicit LibusbTransport(Options options);
    LibusbTransport() : LibusbTransport(Options{}) {}
    ~LibusbTransport() override;
    LibusbTransport(const LibusbTransport&) = delete;
    LibusbTransport& operator=(const LibusbTransport&) = delete;

    int enumerateDevices() override;
    UsbStatus openDevice(int deviceNumber) override;
    UsbStatus getStringDescriptor(std::vector<std::uint8_t>& descriptor, int index, int languageId) override;
    UsbStatus bindEndpoint(std::uint8_t endpoint) override;
    UsbStatus vendorIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) override;
    UsbStatus vendorOut(std::uint8_t request, std::span<const std::uint8_t> payload) override;
    UsbStatus startReading(std::uint8_t endpoint, std::size_t bufferSize, int numberOfBuffers,
                           int maxErrorCount) override;
    UsbStatus readData(std::uint8_t endpoint, std::vector<std::uint8_t>& buffer) override;
    void stopReading(std::uint8_t endpoint) override;
    void release() override;
    std::size_t deliverCompletions() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace velmor::usb
