// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes a probe sends, cut by the link: the header stream into its slots and the memory stream into
// records, from arbitrary buffers. The first two bytes choose the record count asked for (the sensor count
// comes from the header received); the rest is the stream, in buffers of the sizes the next bytes give.
#include "base/errors.hpp"
#include "link/clock.hpp"
#include "link/probe_link.hpp"
#include "link/probe_protocol.hpp"
#include "link/transport.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

// Time passes only when the link sleeps, so a quiet interval costs nothing.
class StepClock final : public velmor::Clock {
public:
    velmor::Milliseconds elapsed() const override { return now_; }
    void sleepFor(velmor::Milliseconds duration) override { now_ += duration; }
    velmor::DateTime localNow() const override { return 46000.5; }

private:
    velmor::Milliseconds now_{0};
};

// A probe that passes the connection and, on each start of reading, sends the buffers it was given.
class ScriptedProbe final : public velmor::Transport {
public:
    std::vector<Bytes> buffers;

    int enumerateDevices() override { return 1; }
    velmor::UsbStatus openDevice(int) override { return velmor::usb_status::kSuccess; }
    velmor::UsbStatus getStringDescriptor(Bytes& descriptor, int, int) override {
        descriptor = {14, 3};
        for (char c : std::string_view("Trevon"))
            descriptor.insert(descriptor.end(), {static_cast<std::uint8_t>(c), 0});
        return velmor::usb_status::kSuccess;
    }
    velmor::UsbStatus bindEndpoint(std::uint8_t) override { return velmor::usb_status::kSuccess; }
    velmor::UsbStatus vendorIn(std::uint8_t request, Bytes& buffer) override {
        if (request != velmor::probe::kRequestId)
            return buffer.clear(), velmor::usb_status::kIoError;
        buffer.assign(velmor::probe::kIdentity.begin(), velmor::probe::kIdentity.end());
        return velmor::usb_status::kSuccess;
    }
    velmor::UsbStatus vendorOut(std::uint8_t, std::span<const std::uint8_t>) override {
        return velmor::usb_status::kSuccess;
    }
    velmor::UsbStatus startReading(std::uint8_t endpoint, std::size_t, int, int) override {
        for (const Bytes& buffer : buffers)
            pending_.push_back({endpoint, buffer});
        return velmor::usb_status::kSuccess;
    }
    velmor::UsbStatus readData(std::uint8_t endpoint, Bytes& buffer) override {
        if (!current_ || current_->first != endpoint)
            return buffer.clear(), velmor::usb_status::kNoData;
        buffer = current_->second;
        return velmor::usb_status::kSuccess;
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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int count = data[0] * 256 + data[1];
    ScriptedProbe probe;
    // Buffer sizes 1 to 64 from the stream's own bytes, so buffers end anywhere in a record or a slot.
    for (std::size_t at = 2; at < size;) {
        const std::size_t length = std::min<std::size_t>(size - at, data[at] % 64 + 1);
        probe.buffers.emplace_back(data + at, data + at + length);
        at += length;
    }
    StepClock clock;
    velmor::NoEventPump pump;
    velmor::ProbeLink link(probe, clock, pump);
    if (!link.connect())
        __builtin_trap();
    velmor::HeaderValues header;
    try {
        header = link.readHeader(header);
    } catch (const velmor::Error&) {
        // A header too short, or one whose sensor count is not a count, is refused: read the memory as a
        // probe without sensors.
        header = {};
        header.masterField(velmor::master::kSensorNumber) = "0";
    }
    const int sensors = header.sensorCount();
    const std::size_t recordSize = velmor::probe::recordSize(sensors);
    long records = 0;
    try {
        const velmor::MemoryTransfer transfer =
            link.readMemory(header, count, [&](std::span<const std::uint8_t> record) {
                if (record.size() != recordSize)
                    __builtin_trap();
                ++records;
            });
        if (transfer.recordsStored != records || records > count)
            __builtin_trap();
    } catch (const velmor::Error&) {
    }
    return 0;
}
