#pragma once
// What the program needs of a USB access layer to reach the probe: the operations the driver's server used
// to offer, each ending with a status (0 = success). Completions of the streaming reads are queued by the
// transport and handed to the link only when the link asks for them (deliverCompletions), on its own thread,
// so that no lock is needed above this line. Two implementations: the libusb backend (src/usb) and the
// simulated probe (link/simulated_probe.hpp).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace velmor {

using UsbStatus = std::int32_t;

namespace usb_status {
inline constexpr UsbStatus kSuccess = 0;
// The open of a device that is already open: taken as success.
inline constexpr UsbStatus kAlreadyOpen = static_cast<UsbStatus>(0xE000A010u);
// Statuses of our own transports, all negative.
inline constexpr UsbStatus kNoDevice = -1;     // nothing there (never found, or unplugged)
inline constexpr UsbStatus kAccessDenied = -2; // found, but this user may not open it
inline constexpr UsbStatus kNotOpen = -3;      // a request before a successful open
inline constexpr UsbStatus kIoError = -4;      // the transfer failed (stall, time-out, broken pipe)
inline constexpr UsbStatus kNoData = -5;       // ReadData with no filled buffer waiting
inline constexpr UsbStatus kInvalidArgument = -6;
inline constexpr UsbStatus kDeviceGone = -7; // the device was unplugged while in use
} // namespace usb_status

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
    // offered and goes out sized to what was received.
    virtual UsbStatus getStringDescriptor(std::vector<std::uint8_t>& descriptor, int index,
                                          int languageId) = 0;
    // Interface 0, alternate setting 0, configuration 0, then the endpoint the reads will use.
    virtual UsbStatus bindEndpoint(std::uint8_t endpoint) = 0;

    // Vendor control requests to the device. `buffer` comes in sized to the bytes asked for and goes out
    // sized to the bytes received.
    virtual UsbStatus vendorIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) = 0;
    virtual UsbStatus vendorOut(std::uint8_t request, std::span<const std::uint8_t> payload) = 0;

    // Continuous reading of a bound endpoint: one completion per filled buffer.
    virtual UsbStatus startReading(std::uint8_t endpoint, std::size_t bufferSize, int numberOfBuffers,
                                   int maxErrorCount) = 0;
    // Hands over the oldest filled buffer of the endpoint (buffer sized to its bytes).
    virtual UsbStatus readData(std::uint8_t endpoint, std::vector<std::uint8_t>& buffer) = 0;
    // No completion of this endpoint is delivered after this returns.
    virtual void stopReading(std::uint8_t endpoint) = 0;

    // Unbinds, unconfigures and closes; harmless when nothing is open.
    virtual void release() = 0;

    // Called once per completed buffer, from deliverCompletions only.
    using CompletionHandler = std::function<void(std::uint8_t endpoint)>;
    void setCompletionHandler(CompletionHandler handler) { completionHandler_ = std::move(handler); }
    // Runs the handler for the completions queued so far; returns how many were delivered.
    virtual std::size_t deliverCompletions() = 0;

    // A sentence for the user when the last failure needs more than a status (how to get permission, for
    // instance); empty otherwise.
    virtual std::string lastFailureAdvice() const { return {}; }

protected:
    void complete(std::uint8_t endpoint) {
        if (completionHandler_)
            completionHandler_(endpoint);
    }

private:
    CompletionHandler completionHandler_;
};

} // namespace velmor
