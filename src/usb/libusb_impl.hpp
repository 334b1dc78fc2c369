// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inside of the libusb transport, shared by its device access and its streams.

#include "usb/device_choice.hpp"
#include "usb/libusb_transport.hpp"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <libusb.h>
#include <mutex>
#include <thread>
#include <vector>

namespace velmor::usb {

struct Completion {
    std::uint8_t endpoint = 0;
    UsbStatus status = usb_status::kSuccess;
    std::array<std::uint8_t, 64> data{};
    std::size_t size = 0;
};

struct EndpointStream {
    LibusbTransport::Impl* impl = nullptr;
    std::uint8_t endpoint = 0;
    std::vector<libusb_transfer*> transfers;
    int inFlight = 0;      // guarded by Impl::mutex
    bool stopping = false; // guarded by Impl::mutex
    int errors = 0;
    int maxErrors = 0;
    bool toldOfEventLoopFailure = false; // guarded by Impl::mutex
};

// The code the program decides on, with libusb's own name of the error.
UsbStatus statusOf(int libusbError);
// How long a stream transfer waits for the probe before it is handed back and sent again.
inline constexpr unsigned kStreamTransferTimeOutMs = 1000;

struct LibusbTransport::Impl {
    LibusbTransport::Options options;
    libusb_context* context = nullptr;
    std::vector<ProbeCandidate> candidates;
    libusb_device_handle* handle = nullptr;
    ProbeCandidate opened;
    bool claimed = false;

    std::thread eventThread;
    std::atomic<bool> quit{false};

    std::mutex mutex;
    std::condition_variable drained;
    std::deque<Completion> queue;          // filled on the event thread, emptied by deliverCompletions
    std::array<EndpointStream, 2> streams; // [0] memory 0x81, [1] header 0x82
    std::vector<libusb_transfer*>
        abandoned;                     // never came back from a cancel: not freed while libusb may use them
    std::optional<Completion> current; // the completion being delivered

    static std::size_t streamIndex(std::uint8_t endpoint) { return endpoint == kMemoryEndpoint ? 0 : 1; }
    void stop(EndpointStream& stream);
    // The event loop failed: each running stream hears of it once. On the event thread.
    void eventLoopFailed(UsbStatus status);
    void closeDevice();
};

} // namespace velmor::usb
