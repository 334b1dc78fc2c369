// SPDX-License-Identifier: GPL-3.0-or-later
// Device access and control requests of the libusb transport, and its event thread.

#include "base/errors.hpp"
#include "usb/libusb_impl.hpp"

#include <chrono>
#include <string>

namespace velmor::usb {

namespace {
// bmRequestType of the control requests: direction, type (standard or vendor), recipient the device.
constexpr std::uint8_t kStandardIn = 0x80;
constexpr std::uint8_t kVendorIn = 0xC0;
constexpr std::uint8_t kVendorOut = 0x40;
} // namespace

UsbStatus statusOf(int libusbError) {
    const char* name = libusb_error_name(libusbError);
    switch (libusbError) {
    case LIBUSB_SUCCESS:
        return usb_status::kSuccess;
    case LIBUSB_ERROR_ACCESS:
        return {UsbCode::AccessDenied, name};
    case LIBUSB_ERROR_BUSY:
        return {UsbCode::Busy, name};
    case LIBUSB_ERROR_TIMEOUT:
        return {UsbCode::TimedOut, name};
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND:
        return {UsbCode::DeviceGone, name};
    case LIBUSB_ERROR_INVALID_PARAM:
        return {UsbCode::InvalidArgument, name};
    default:
        return {UsbCode::IoError, name};
    }
}

LibusbTransport::LibusbTransport(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    for (std::size_t i = 0; i < impl_->streams.size(); ++i) {
        impl_->streams[i].impl = impl_.get();
        impl_->streams[i].endpoint = i == 0 ? kMemoryEndpoint : kHeaderEndpoint;
    }
    if (const int error = libusb_init(&impl_->context); error != 0)
        throw Error(std::string("Cannot start USB access: ") + libusb_strerror(error));
    // libusb's events run here, so that transfers keep flowing while the program is busy elsewhere.
    impl_->eventThread = std::thread([impl = impl_.get()] {
        while (!impl->quit) {
            timeval interval{0, 100000};
            const int error = libusb_handle_events_timeout_completed(impl->context, &interval, nullptr);
            // Interrupted is how the destructor wakes the loop. Any other failure means no transfer of ours
            // will complete: the running streams are told once, so that the link reports a broken transfer
            // instead of waiting for buffers that never come, and the loop pauses rather than spins.
            if (error != 0 && error != LIBUSB_ERROR_INTERRUPTED) {
                impl->eventLoopFailed(statusOf(error));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    });
}

LibusbTransport::~LibusbTransport() {
    release();
    impl_->quit = true;
    libusb_interrupt_event_handler(impl_->context);
    impl_->eventThread.join();
    for (auto& candidate : impl_->candidates)
        libusb_unref_device(candidate.device);
    libusb_exit(impl_->context);
    for (libusb_transfer* transfer : impl_->abandoned)
        libusb_free_transfer(transfer);
}

int LibusbTransport::enumerateDevices() {
    for (auto& candidate : impl_->candidates)
        libusb_unref_device(candidate.device);
    impl_->candidates = findProbeCandidates(impl_->context, impl_->options.only);
    return static_cast<int>(impl_->candidates.size());
}

UsbStatus LibusbTransport::openDevice(int deviceNumber) {
    if (impl_->handle)
        return usb_status::kAlreadyOpen;
    if (deviceNumber < 0 || deviceNumber >= static_cast<int>(impl_->candidates.size()))
        return usb_status::kNoDevice;
    const ProbeCandidate& candidate = impl_->candidates[static_cast<std::size_t>(deviceNumber)];
    const int error = libusb_open(candidate.device, &impl_->handle);
    if (error != 0) {
        impl_->handle = nullptr;
        return statusOf(error);
    }
    impl_->opened = candidate;
    libusb_set_auto_detach_kernel_driver(impl_->handle, 1);
    return usb_status::kSuccess;
}

UsbStatus LibusbTransport::getStringDescriptor(std::vector<std::uint8_t>& descriptor, int index,
                                               int languageId) {
    if (!impl_->handle)
        return descriptor.clear(), usb_status::kNotOpen;
    const int got =
        libusb_control_transfer(impl_->handle, kStandardIn, LIBUSB_REQUEST_GET_DESCRIPTOR,
                                static_cast<std::uint16_t>((LIBUSB_DT_STRING << 8) | (index & 0xFF)),
                                static_cast<std::uint16_t>(languageId), descriptor.data(),
                                static_cast<std::uint16_t>(descriptor.size()),
                                static_cast<unsigned>(impl_->options.controlTimeOut.count()));
    if (got < 0)
        return descriptor.clear(), statusOf(got);
    descriptor.resize(static_cast<std::size_t>(got));
    return usb_status::kSuccess;
}

UsbStatus LibusbTransport::bindEndpoint(std::uint8_t endpoint) {
    if (!impl_->handle)
        return usb_status::kNotOpen;
    if (endpoint != kMemoryEndpoint && endpoint != kHeaderEndpoint)
        return usb_status::kInvalidArgument;
    if (!impl_->claimed) {
        const int error = libusb_claim_interface(impl_->handle, impl_->opened.interfaceNumber);
        impl_->claimed = error == 0;
        if (error != 0)
            return statusOf(error);
    }
    // A halt left by an earlier session (a stall, a transfer error) would fail every read of the endpoint
    // until the probe is unplugged: it is cleared on every connect.
    return statusOf(libusb_clear_halt(impl_->handle, endpoint));
}

UsbStatus LibusbTransport::vendorIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) {
    if (!impl_->handle)
        return buffer.clear(), usb_status::kNotOpen;
    const int got = libusb_control_transfer(impl_->handle, kVendorIn, request, 0, 0, buffer.data(),
                                            static_cast<std::uint16_t>(buffer.size()),
                                            static_cast<unsigned>(impl_->options.controlTimeOut.count()));
    if (got < 0)
        return buffer.clear(), statusOf(got);
    buffer.resize(static_cast<std::size_t>(got));
    return usb_status::kSuccess;
}

UsbStatus LibusbTransport::vendorOut(std::uint8_t request, std::span<const std::uint8_t> payload) {
    if (!impl_->handle)
        return usb_status::kNotOpen;
    std::vector<std::uint8_t> copy(payload.begin(), payload.end()); // libusb wants a writable buffer
    const int sent = libusb_control_transfer(impl_->handle, kVendorOut, request, 0, 0, copy.data(),
                                             static_cast<std::uint16_t>(copy.size()),
                                             static_cast<unsigned>(impl_->options.controlTimeOut.count()));
    return sent < 0 ? statusOf(sent) : usb_status::kSuccess;
}

void LibusbTransport::release() {
    for (EndpointStream& stream : impl_->streams)
        impl_->stop(stream);
    impl_->closeDevice();
}

void LibusbTransport::Impl::closeDevice() {
    if (!handle)
        return;
    if (claimed)
        libusb_release_interface(handle, opened.interfaceNumber);
    claimed = false;
    libusb_close(handle);
    handle = nullptr;
}

} // namespace velmor::usb
