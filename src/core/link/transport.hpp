// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program needs of a USB access layer to reach the probe, and what every implementation promises.
// Two implementations: the libusb backend (src/usb) and the simulated probe (link/simulated_probe.hpp); the
// trace (link/tracing_transport.hpp) wraps either.
//
// Threads: every call is made on the link's thread. Completions of the streaming reads are queued by the
// transport and handed to the link only inside deliverCompletions, on that same thread, so that no lock is
// needed above this line.
//
// Statuses: every call that talks to the device ends with a UsbStatus: one of the codes below, which is
// what the program decides on, and the platform's own name for what happened (for libusb, the name
// libusb_error_name or the transfer status gives, such as "LIBUSB_ERROR_ACCESS"), which is what a message
// or a trace shows so that a user or a support engineer can tell why.
//
// Time-outs (the libusb backend's; the simulated probe answers at once):
// - enumerateDevices, openDevice: no transfer; they return as soon as the system answers.
// - getStringDescriptor, bindEndpoint (which clears a halt), vendorIn, vendorOut: control transfers, each
//   bounded by the control time-out (2 s). A time-out returns TimedOut; an IN buffer then comes back empty
//   (never with bytes of an earlier request).
// - startReading returns at once. Each stream transfer is bounded by the stream time-out (1 s): one that
//   times out hands over what it had received (nothing is lost) and is sent again; a time-out is no error
//   and, when nothing had arrived, no completion. How long a stream lasts is the link's decision (its quiet
//   interval), not the transport's.
// - readData, deliverCompletions: no waiting.
// - stopReading and release wait until every transfer is back, at most 2 s (longer than the stream time-out,
//   so a transfer that ignores its cancel still returns by its time-out).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace velmor {

enum class UsbCode : std::uint8_t {
    Success,
    AlreadyOpen,  // the device is already open: counts as opened
    NoDevice,     // nothing there (never found, or unplugged)
    AccessDenied, // found, but this user may not open it
    Busy,         // another program holds the device
    NotOpen,      // a request before a successful open
    TimedOut,     // the device did not answer within the call's time-out
    IoError,      // the transfer failed (stall, broken pipe, overflow)
    NoData,       // readData with no filled buffer waiting
    InvalidArgument,
    DeviceGone, // the device was unplugged while in use
};

struct UsbStatus {
    UsbCode code = UsbCode::Success;
    // The platform's own name for it ("LIBUSB_ERROR_BUSY"); null when the code says it all.
    const char* platformName = nullptr;

    constexpr bool ok() const noexcept { return code == UsbCode::Success; }
    // Two statuses are the same outcome whatever the platform called it.
    friend constexpr bool operator==(UsbStatus a, UsbStatus b) noexcept { return a.code == b.code; }
};

namespace usb_status {
inline constexpr UsbStatus kSuccess{UsbCode::Success};
inline constexpr UsbStatus kAlreadyOpen{UsbCode::AlreadyOpen};
inline constexpr UsbStatus kNoDevice{UsbCode::NoDevice};
inline constexpr UsbStatus kAccessDenied{UsbCode::AccessDenied};
inline constexpr UsbStatus kBusy{UsbCode::Busy};
inline constexpr UsbStatus kNotOpen{UsbCode::NotOpen};
inline constexpr UsbStatus kTimedOut{UsbCode::TimedOut};
inline constexpr UsbStatus kIoError{UsbCode::IoError};
inline constexpr UsbStatus kNoData{UsbCode::NoData};
inline constexpr UsbStatus kInvalidArgument{UsbCode::InvalidArgument};
inline constexpr UsbStatus kDeviceGone{UsbCode::DeviceGone};
} // namespace usb_status

// A short name of the code ("access denied"), for traces and messages.
const char* usbCodeName(UsbCode code) noexcept;
// The code's name followed by the platform's own in brackets: "access denied [LIBUSB_ERROR_ACCESS]".
std::string describe(UsbStatus status);

// The two IN endpoints the probe streams on.
inline constexpr std::uint8_t kMemoryEndpoint = 0x81;
inline constexpr std::uint8_t kHeaderEndpoint = 0x82;

class Transport {
public:
    virtual ~Transport() = default;

    // Devices that look like the probe (vendor interface with both stream endpoints).
    virtual int enumerateDevices() = 0;
    virtual UsbStatus openDevice(int deviceNumber) = 0;
    // Raw string descriptor: 2-byte header then UTF-16LE text. `descriptor` comes in sized to the room
    // offered and goes out sized to what was received (empty on failure).
    virtual UsbStatus getStringDescriptor(std::vector<std::uint8_t>& descriptor, int index,
                                          int languageId) = 0;
    // Interface 0, alternate setting 0, configuration 0, then the endpoint the reads will use. Busy when
    // another program holds the interface.
    virtual UsbStatus bindEndpoint(std::uint8_t endpoint) = 0;

    // Vendor control requests to the device. `buffer` comes in sized to the bytes asked for and goes out
    // sized to the bytes received (empty on failure).
    virtual UsbStatus vendorIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) = 0;
    virtual UsbStatus vendorOut(std::uint8_t request, std::span<const std::uint8_t> payload) = 0;

    // Continuous reading of a bound endpoint: one completion per filled buffer. After more than
    // `maxErrorCount` failed transfers the stream stops sending them again.
    virtual UsbStatus startReading(std::uint8_t endpoint, std::size_t bufferSize, int numberOfBuffers,
                                   int maxErrorCount) = 0;
    // Hands over the buffer of the completion being delivered (buffer sized to its bytes, empty on failure):
    // its failure status, or NoData outside a completion of that endpoint.
    virtual UsbStatus readData(std::uint8_t endpoint, std::vector<std::uint8_t>& buffer) = 0;
    // No completion of this endpoint is delivered after this returns.
    virtual void stopReading(std::uint8_t endpoint) = 0;

    // Stops both streams, unbinds and closes; harmless when nothing is open.
    virtual void release() = 0;

    // Called once per completed buffer, from deliverCompletions only.
    using CompletionHandler = std::function<void(std::uint8_t endpoint)>;
    void setCompletionHandler(CompletionHandler handler) { completionHandler_ = std::move(handler); }
    // Runs the handler for the completions queued so far; returns how many were delivered.
    virtual std::size_t deliverCompletions() = 0;

protected:
    void complete(std::uint8_t endpoint) {
        if (completionHandler_)
            completionHandler_(endpoint);
    }

private:
    CompletionHandler completionHandler_;
};

} // namespace velmor
