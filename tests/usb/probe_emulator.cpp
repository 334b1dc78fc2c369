// SPDX-License-Identifier: GPL-3.0-or-later
#include "usb/probe_emulator.hpp"

#include "link/clock.hpp"
#include "link/probe_protocol.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <deque>
#include <linux/usbdevice_fs.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <sys/ioctl.h>
#include <umockdev.h>

namespace velmor::test {

namespace {
// Device descriptor (made-up VID 0xfff0, PID 0x0101, strings 1 and 2), then configuration 1 with one
// vendor-specific interface holding the bulk IN endpoints 0x81 and 0x82 of 64 bytes.
constexpr const char* kDevice = "P: /devices/usb1\n"
                                "N: bus/usb/001/001\n"
                                "E: SUBSYSTEM=usb\n"
                                "E: DRIVER=usb\n"
                                "E: BUSNUM=001\n"
                                "E: DEVNUM=001\n"
                                "E: DEVNAME=/dev/bus/usb/001/001\n"
                                "E: DEVTYPE=usb_device\n"
                                "A: bConfigurationValue=1\\n\n"
                                "A: busnum=1\\n\n"
                                "A: devnum=1\\n\n"
                                "A: speed=12\\n\n"
                                "H: descriptors="
                                "12011001ff000040f0ff0101000101020001"
                                "090220000101008032"
                                "0904000002ff000000"
                                "07058102400000"
                                "07058202400000\n";

// Kept in flying from submit until reap. ready means status and response are final; reap then
// copies response into the client's buffer at responseOffset. The reference in data is dropped by
// reap, or by the destructor for URBs never reaped.
struct Urb {
    UMockdevIoctlData* data = nullptr; // the client's struct usbdevfs_urb, referenced
    std::uint8_t type = 0;
    std::uint8_t endpoint = 0;
    bool ready = false;
    int status = 0;
    std::vector<std::uint8_t> response;
    std::size_t responseOffset = 0; // 8 for a control transfer: the data follows the setup packet
};

// Picks the slot in stash and halted: kMemoryEndpoint gives 0 and any other address gives 1.
// Callers pass only the two stream endpoints or a bulk IN endpoint.
std::size_t streamIndex(std::uint8_t endpoint) {
    return endpoint == kMemoryEndpoint ? 0 : 1;
}
} // namespace

// State shared by the umockdev ioctl callback and the test's accessors. onIoctl and every accessor
// except state() lock mutex before touching it.
struct ProbeEmulator::Impl {
    // mutable so the const accessors can lock it.
    mutable std::mutex mutex;
    SystemClock clock;
    std::unique_ptr<SimulatedProbe> probe;
    UMockdevTestbed* testbed = nullptr;
    UMockdevIoctlBase* handler = nullptr;
    // Submitted, unreaped URBs in submission order. nextReady scans front to back, so an earlier
    // URB that can complete is reaped before a later one.
    std::deque<Urb> flying;
    // Stream bytes the simulated probe produced and no bulk URB has taken yet, one queue per
    // streamIndex slot.
    std::array<std::deque<std::uint8_t>, 2> stash;
    // Running total of stream bytes handed to URBs on both streams; unplugAt and haltAt are
    // compared against it.
    std::uint64_t sent = 0;
    std::optional<std::uint64_t> unplugAt;
    bool unplugged = false;
    // One-shot: reset as soon as it fires, so a single stall happens per haltAfter call.
    std::optional<std::uint64_t> haltAt;
    // Set when haltAt fires for the stream being read, and cleared only by USBDEVFS_CLEAR_HALT.
    std::array<bool, 2> halted{};

    // Signal trampoline: self is the Impl given to g_signal_connect_after. The whole request is
    // handled under the mutex, and the return value tells umockdev whether it was handled.
    static gboolean onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        std::lock_guard lock(impl.mutex);
        return impl.handle(client);
    }

    // Each case it handles completes the client itself with a result and an errno, then returns
    // TRUE. Any other request returns FALSE without completing.
    gboolean handle(UMockdevIoctlClient* client) {
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        switch (umockdev_ioctl_client_get_request(client)) {
        case USBDEVFS_GET_CAPABILITIES: {
            // The argument points at a guint32 that the client reads back after completion.
            UMockdevIoctlData* capabilities = umockdev_ioctl_data_resolve(arg, 0, sizeof(guint32), nullptr);
            const guint32 value = USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM |
                                  USBDEVFS_CAP_REAP_AFTER_DISCONNECT;
            std::memcpy(capabilities->data, &value, sizeof value);
            umockdev_ioctl_data_unref(capabilities);
            umockdev_ioctl_client_complete(client, 0, 0);
            return TRUE;
        }
        case USBDEVFS_CLEAR_HALT: {
            // The argument holds the endpoint address as a guint32.
            UMockdevIoctlData* endpoint = umockdev_ioctl_data_resolve(arg, 0, sizeof(guint32), nullptr);
            guint32 address = 0;
            std::memcpy(&address, endpoint->data, sizeof address);
            umockdev_ioctl_data_unref(endpoint);
            // Only the two stream endpoints lose their halt. Other addresses still succeed, with
            // no effect, unless the device is unplugged, which gives ENODEV.
            if (!unplugged && (address == kMemoryEndpoint || address == kHeaderEndpoint))
                halted[streamIndex(static_cast<std::uint8_t>(address))] = false;
            umockdev_ioctl_client_complete(client, unplugged ? -1 : 0, unplugged ? ENODEV : 0);
            return TRUE;
        }
        case USBDEVFS_CLAIMINTERFACE:
        case USBDEVFS_DISCONNECT_CLAIM:
            // Another program holding the interface is what the kernel answers with EBUSY.
            if (!unplugged && (probe->options().faults & unsigned(ProbeFault::Busy))) {
                // Set only by ProbeFault::Busy; once unplugged, ENODEV takes precedence.
                umockdev_ioctl_client_complete(client, -1, EBUSY);
                return TRUE;
            }
            umockdev_ioctl_client_complete(client, unplugged ? -1 : 0, unplugged ? ENODEV : 0);
            return TRUE;
        case USBDEVFS_RELEASEINTERFACE:
        // These succeed with no effect on the emulated state and fail only after unplug.
        case USBDEVFS_RESET:
            umockdev_ioctl_client_complete(client, unplugged ? -1 : 0, unplugged ? ENODEV : 0);
            return TRUE;
        case USBDEVFS_SUBMITURB:
            submit(client, arg);
            return TRUE;
        case USBDEVFS_REAPURB:
        case USBDEVFS_REAPURBNDELAY:
            reap(client, arg);
            return TRUE;
        case USBDEVFS_DISCARDURB: {
            // For a discard, the argument is the client's urb pointer itself, not a struct. It is
            // matched against the client-side address of each URB in flight.
            const auto address = reinterpret_cast<gulong>(*reinterpret_cast<void**>(arg->data));
            const auto urb = std::find_if(flying.begin(), flying.end(),
                                          [&](const Urb& u) { return u.data->client_addr == address; });
            // An unknown URB, or one that has already completed, gives EINVAL. Otherwise the URB
            // turns ready with -ENOENT and no data, and the next reap hands it back.
            if (urb == flying.end() || urb->ready) {
                umockdev_ioctl_client_complete(client, -1, EINVAL);
            } else {
                urb->ready = true;
                urb->status = -ENOENT;
                urb->response.clear();
                umockdev_ioctl_client_complete(client, 0, 0);
            }
            return TRUE;
        }
        default:
            return FALSE;
        }
    }

    // After an unplug nothing is queued and the submit fails with ENODEV. Otherwise the submit
    // always succeeds. A refused control transfer shows up only at reap, as -EPIPE. Bulk URBs stay
    // pending until nextReady finds stream bytes for them.
    void submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
        if (unplugged) {
            umockdev_ioctl_client_complete(client, -1, ENODEV);
            return;
        }
        Urb urb;
        // This reference is kept in the Urb, so reap can write status and length back into the
        // client's struct later.
        urb.data = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), nullptr);
        auto* raw = reinterpret_cast<usbdevfs_urb*>(urb.data->data);
        // Resolves the buffer field as buffer_length bytes, so control() can read the setup packet
        // and any OUT data. This reference is released right after.
        UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(
            urb.data, offsetof(usbdevfs_urb, buffer), static_cast<gsize>(raw->buffer_length), nullptr);
        urb.type = raw->type;
        urb.endpoint = raw->endpoint;
        if (raw->type == USBDEVFS_URB_TYPE_CONTROL)
            control(urb, buffer->data, static_cast<std::size_t>(raw->buffer_length));
        umockdev_ioctl_data_unref(buffer);
        flying.push_back(std::move(urb));
        umockdev_ioctl_client_complete(client, 0, 0);
    }

    // Control transfers are answered at once by the simulated probe; a refused one stalls.
    void control(Urb& urb, const std::uint8_t* buffer, std::size_t length) {
        // The setup packet is little-endian. For example, bytes 2 and 3 being 0x02 and 0x03 give
        // value 0x0302: descriptor type 3 in the high byte and string index 2 in the low byte.
        const std::uint8_t requestType = buffer[0];
        const std::uint8_t request = buffer[1];
        const int value = buffer[2] | buffer[3] << 8;
        const int index = buffer[4] | buffer[5] << 8;
        const std::size_t wanted = static_cast<std::size_t>(buffer[6] | buffer[7] << 8);
        // Every control URB is final at once. responseOffset 8 makes reap write the answer after
        // the setup packet, where usbfs places control data.
        urb.ready = true;
        urb.responseOffset = 8;
        // Starting from an error means any request type other than the three below stalls.
        UsbStatus status = usb_status::kIoError;
        // Standard GET_DESCRIPTOR for a string descriptor. index carries the language id, and the
        // reply is sized to wLength.
        if (requestType == 0x80 && request == 0x06 && (value >> 8) == 0x03) {
            urb.response.resize(wanted);
            status = probe->getStringDescriptor(urb.response, value & 0xFF, index);
        } else if (requestType == 0xC0) {
            urb.response.resize(wanted);
            status = probe->vendorIn(request, urb.response);
        } else if (requestType == 0x40) {
            // Caps the OUT payload at the bytes actually present after the setup packet. For
            // example, wLength 64 with a 40-byte buffer sends 32 bytes.
            const std::size_t size = std::min(wanted, length - 8);
            status = probe->vendorOut(request, std::span<const std::uint8_t>(buffer + 8, size));
            // A read request clears that stream's leftover bytes before restarting it, so data
            // from an earlier read is never delivered after the new one starts.
            if (request == probe::kReadHeader || request == probe::kReadMemory) {
                const std::uint8_t endpoint =
                    request == probe::kReadHeader ? kHeaderEndpoint : kMemoryEndpoint;
                stash[streamIndex(endpoint)].clear();
                probe->startReading(endpoint, probe::kStreamBufferSize, probe::kStreamBuffers,
                                    probe::kStreamMaxErrors);
            }
        }
        // A refusal returns no data and -EPIPE, as a stalled control endpoint does.
        if (status != usb_status::kSuccess) {
            urb.status = -EPIPE;
            urb.response.clear();
        }
    }

    // The next URB that can complete: a control answer, a discarded one, or a stream URB with data waiting.
    std::deque<Urb>::iterator nextReady() {
        // After an unplug, every pending URB it reaches is ended with -ESHUTDOWN. A bulk IN URB on
        // a halted stream ends with -EPIPE. Otherwise the URB takes at most kStreamBufferSize
        // stashed bytes, and any excess stays queued for the next URB.
        for (auto it = flying.begin(); it != flying.end(); ++it) {
            Urb& urb = *it;
            if (unplugged && !urb.ready) {
                urb.ready = true;
                urb.status = -ESHUTDOWN;
            }
            if (urb.ready)
                return it;
            if (urb.type != USBDEVFS_URB_TYPE_CONTROL && (urb.endpoint & 0x80)) {
                if (halted[streamIndex(urb.endpoint)]) {
                    urb.ready = true;
                    urb.status = -EPIPE;
                    return it;
                }
                auto& bytes = stash[streamIndex(urb.endpoint)];
                // deliverCompletions runs the completion handler installed by the constructor,
                // which appends to stash. Probe data enters only here, when a URB is waiting and
                // the stash is empty.
                if (bytes.empty())
                    probe->deliverCompletions();
                if (bytes.empty())
                    continue;
                const std::size_t size = std::min<std::size_t>(bytes.size(), probe::kStreamBufferSize);
                urb.response.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
                bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
                urb.ready = true;
                sent += size;
                // The URB that crosses the threshold still carries its data. For example, with
                // unplugAt 1000 and 512-byte chunks, the second chunk brings sent to 1024 and is
                // delivered; every URB after it ends with ESHUTDOWN.
                unplugged = unplugAt && sent >= *unplugAt;
                // As with unplug, the crossing URB keeps its data, and only that stream halts. The
                // next URB on the stream gets -EPIPE.
                if (haltAt && sent >= *haltAt) {
                    halted[streamIndex(urb.endpoint)] = true;
                    haltAt.reset();
                }
                return it;
            }
        }
        return flying.end();
    }

    // Never blocks, even for REAPURB. When nothing can complete it fails with EAGAIN, or with
    // ENODEV after an unplug.
    void reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
        const auto urb = nextReady();
        if (urb == flying.end()) {
            umockdev_ioctl_client_complete(client, -1, unplugged ? ENODEV : EAGAIN);
            return;
        }
        auto* raw = reinterpret_cast<usbdevfs_urb*>(urb->data->data);
        raw->status = urb->status;
        raw->actual_length = static_cast<int>(urb->response.size());
        // The handler shares the client's address space: the data goes straight into its buffer.
        if (!urb->response.empty())
            std::memcpy(static_cast<std::uint8_t*>(raw->buffer) + urb->responseOffset, urb->response.data(),
                        urb->response.size());
        // The argument is a pointer to the client's urb pointer. set_ptr stores urb->data there,
        // so the client receives the address of its own struct.
        UMockdevIoctlData* pointer = umockdev_ioctl_data_resolve(arg, 0, sizeof(gpointer), nullptr);
        umockdev_ioctl_data_set_ptr(pointer, 0, urb->data);
        umockdev_ioctl_client_complete(client, 0, 0);
        umockdev_ioctl_data_unref(pointer);
        // The reference taken in submit is dropped only after the client has been answered.
        umockdev_ioctl_data_unref(urb->data);
        // Erased last, because urb is used by every step above.
        flying.erase(urb);
    }
};

// The completion handler captures the raw Impl pointer, which stays valid as long as impl_. The
// ioctl handler is attached to the device node before the device is added from kDevice. Either
// failure throws std::runtime_error.
ProbeEmulator::ProbeEmulator(SimulatedProbeState state, ProbeFaults faults)
    : impl_(std::make_unique<Impl>()) {
    SimulatedProbe::Options options;
    options.faults = faults;
    impl_->probe = std::make_unique<SimulatedProbe>(impl_->clock, std::move(state), options);
    impl_->probe->openDevice(0);
    // On a successful read, a whole kStreamBufferSize buffer is appended to that stream's stash; a
    // failed read appends nothing.
    impl_->probe->setCompletionHandler([impl = impl_.get()](std::uint8_t endpoint) {
        std::vector<std::uint8_t> buffer(probe::kStreamBufferSize);
        if (impl->probe->readData(endpoint, buffer) == usb_status::kSuccess)
            impl->stash[streamIndex(endpoint)].insert(impl->stash[streamIndex(endpoint)].end(),
                                                      buffer.begin(), buffer.end());
    });

    impl_->testbed = umockdev_testbed_new();
    impl_->handler = umockdev_ioctl_base_new();
    // onIoctl receives the Impl pointer as self and takes the mutex for each request.
    g_signal_connect_after(impl_->handler, "handle-ioctl", G_CALLBACK(Impl::onIoctl), impl_.get());
    if (!umockdev_testbed_attach_ioctl(impl_->testbed, "/dev/bus/usb/001/001", impl_->handler, nullptr))
        throw std::runtime_error("umockdev cannot attach the ioctl handler");
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(impl_->testbed, kDevice, &error)) {
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("umockdev cannot add the device: " + message);
    }
}

// Drops the handler and testbed, then the references still held by URBs that were never reaped.
ProbeEmulator::~ProbeEmulator() {
    g_clear_object(&impl_->handler);
    g_clear_object(&impl_->testbed);
    for (Urb& urb : impl_->flying)
        umockdev_ioctl_data_unref(urb.data);
}

std::vector<ControlRequest> ProbeEmulator::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->probe->requests();
}

// Compared with the cumulative total, so a value at or below streamBytesSent fires on the next
// chunk delivered.
void ProbeEmulator::unplugAfter(std::uint64_t streamBytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->unplugAt = streamBytes;
}

void ProbeEmulator::haltAfter(std::uint64_t streamBytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->haltAt = streamBytes;
}

std::uint64_t ProbeEmulator::streamBytesSent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->sent;
}

int ProbeEmulator::urbsInFlight() const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(impl_->flying.size());
}

// Returns a reference without taking the mutex.
const SimulatedProbeState& ProbeEmulator::state() const {
    return impl_->probe->state();
}

} // namespace velmor::test
