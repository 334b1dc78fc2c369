// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A probe whose streams are written out in the test: it passes the connection, answers nothing else, and on
// each start of reading hands over the buffers it was given, exactly as given.

#include "link/probe_protocol.hpp"
#include "link/transport.hpp"

#include <deque>
#include <string_view>
#include <vector>

namespace velmor::test {

class ScriptedTransport : public Transport {
public:
    using Bytes = std::vector<std::uint8_t>;
    // The buffers each endpoint sends once reading starts.
    std::vector<Bytes> memoryBuffers, headerBuffers;

    int enumerateDevices() override { return 1; }
    UsbStatus openDevice(int) override { return usb_status::kSuccess; }
    UsbStatus getStringDescriptor(Bytes& descriptor, int, int) override {
        descriptor = {18, 3};
        for (char c : std::string_view("Trevon"))
            descriptor.insert(descriptor.end(), {static_cast<std::uint8_t>(c), 0});
        return usb_status::kSuccess;
    }
    UsbStatus bindEndpoint(std::uint8_t) override { return usb_status::kSuccess; }
    UsbStatus vendorIn(std::uint8_t request, Bytes& buffer) override {
        // What the probe does with a request it does not know: it stalls the control endpoint.
        if (request != probe::kRequestId)
            return buffer.clear(), UsbStatus{UsbCode::IoError, "LIBUSB_ERROR_PIPE"};
        buffer.assign(probe::kIdentity.begin(), probe::kIdentity.end());
        return usb_status::kSuccess;
    }
    UsbStatus vendorOut(std::uint8_t, std::span<const std::uint8_t>) override { return usb_status::kSuccess; }
    UsbStatus startReading(std::uint8_t endpoint, std::size_t, int, int) override {
        for (const Bytes& buffer : endpoint == kMemoryEndpoint ? memoryBuffers : headerBuffers)
            pending_.push_back({endpoint, buffer});
        return usb_status::kSuccess;
    }
    UsbStatus readData(std::uint8_t endpoint, Bytes& buffer) override {
        if (!current_ || current_->first != endpoint)
            return buffer.clear(), usb_status::kNoData;
        buffer = current_->second;
        current_ = nullptr;
        return usb_status::kSuccess;
    }
    void stopReading(std::uint8_t) override { pending_.clear(); }
    void release() override {}
    std::size_t deliverCompletions() override {
        std::size_t delivered = 0;
        while (!pending_.empty()) {
            const auto next = pending_.front();
            pending_.pop_front();
            current_ = &next;
            complete(next.first);
            current_ = nullptr;
            ++delivered;
        }
        return delivered;
    }

private:
    std::deque<std::pair<std::uint8_t, Bytes>> pending_;
    const std::pair<std::uint8_t, Bytes>* current_ = nullptr;
};

} // namespace velmor::test
