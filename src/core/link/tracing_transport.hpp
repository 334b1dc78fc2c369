// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace a support engineer asks a user to send: a transport that passes every call on to the real one
// and writes one line per call to a text file. Off unless asked for (the transport factory wraps the
// transport only then), so it costs nothing otherwise.
//
// A line: milliseconds since the trace began, direction, request, value, length, status, data in hex.
//   1204 IN ctrl:0x1e 0x0000 8 success 4944545245564f4e
//   1210 OUT ctrl:0x22 0x0000 0 success
//   1211 -- start:0x81 - 64x8 success
//   1213 IN ep:0x81 - 64 success 0c0c1a0a1e008c00...
// Failures show the platform's own name: "access-denied/LIBUSB_ERROR_ACCESS".

#include "link/clock.hpp"
#include "link/transport.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace velmor {

class TracingTransport final : public Transport {
public:
    // Throws FileError when the trace file cannot be created.
    TracingTransport(std::unique_ptr<Transport> inner, Clock& clock, const std::filesystem::path& traceFile);
    ~TracingTransport() override;
    TracingTransport(const TracingTransport&) = delete;
    TracingTransport& operator=(const TracingTransport&) = delete;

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

    Transport& inner() noexcept { return *inner_; }

private:
    void line(std::string_view direction, std::string_view request, std::string_view value,
              std::string_view length, const UsbStatus* status, std::span<const std::uint8_t> data = {},
              bool flush = true);

    std::unique_ptr<Transport> inner_;
    Clock& clock_;
    Milliseconds start_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

} // namespace velmor
