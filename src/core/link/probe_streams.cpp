// SPDX-License-Identifier: GPL-3.0-or-later
// The header and memory streams of the probe link: each buffer is handed on as it arrives, and the stream is
// over when none has arrived for one quiet interval.

#include "base/errors.hpp"
#include "link/header_slots.hpp"
#include "link/link_error.hpp"
#include "link/probe_link.hpp"
#include "link/probe_protocol.hpp"
#include "link/probe_stream.hpp"

#include <algorithm>

namespace velmor {

namespace {
LinkError tooManySensors(int sensors) {
    return LinkError({TextId::HeaderSensorCount, {std::to_string(sensors)}});
}
} // namespace

void ProbeLink::onReadComplete(std::uint8_t endpoint) {
    // A late completion, after its stream ended, changes nothing.
    if (!reading_ || !stream_ || endpoint != stream_->endpoint)
        return;
    Stream& s = *stream_;
    // Cancel stops the stream at the next buffer: what arrives after it is not taken.
    if (s.cancelled || (s.abortRequested && s.abortRequested())) {
        s.cancelled = true;
        return;
    }
    s.buffer.resize(probe::kStreamBufferSize);
    const UsbStatus status = transport_.readData(endpoint, s.buffer);
    // A completion with no buffer behind it (one left over from an earlier stream) is not a lost buffer.
    if (status == usb_status::kNoData)
        return;
    s.lastActivity = clock_.elapsed();
    if (!status.ok()) {
        ++s.failedBuffers;
        s.lastFailure = status;
        s.deviceGone = s.deviceGone || status == usb_status::kDeviceGone || status == usb_status::kNoDevice;
        return;
    }
    if (s.buffer.empty() || s.receiverFailure)
        return;
    s.received += s.buffer.size();
    try {
        s.onBytes(s.buffer);
    } catch (...) {
        s.receiverFailure = std::current_exception();
    }
}

ProbeLink::StreamResult ProbeLink::collectStream(std::uint8_t startCommand, std::uint8_t endpoint, Milliseconds quiet,
                         std::function<void(std::span<const std::uint8_t>)> onBytes,
                         const std::function<bool()>& abortRequested) {
    // A second stream while one runs (an event handler run by the pump) is refused before the probe is told
    // anything: a start command now would make it send a stream into the one being collected.
    if (reading_)
        throw LinkError({TextId::StreamRunning, {requestName(startCommand)}});
    requestOut(startCommand);

    stream_ = std::make_unique<Stream>();
    Stream& s = *stream_;
    s.endpoint = endpoint;
    s.onBytes = std::move(onBytes);
    s.abortRequested = abortRequested;
    StreamResult result;
    {
        reading_ = true;
        // However the loop ends (an exception from the pump included), the stream is stopped and the flag
        // cleared, so that the next stream can start.
        struct EndOfStream {
            ProbeLink& link;
            std::uint8_t endpoint;
            ~EndOfStream() {
                link.reading_ = false;
                link.transport_.stopReading(endpoint);
                // The receivers belong to the caller's frame, which is about to end.
                link.stream_->onBytes = nullptr;
                link.stream_->abortRequested = nullptr;
            }
        } endOfStream{*this, endpoint};

        const UsbStatus started = transport_.startReading(endpoint, probe::kStreamBufferSize,
                                                          probe::kStreamBuffers, probe::kStreamMaxErrors);
        if (!started.ok())
            throw LinkError({TextId::RequestFailed, {requestName(startCommand), describe(started)}});
        constexpr Milliseconds kNap{1};
        s.lastActivity = clock_.elapsed();
        for (;;) {
            // The quiet is judged as it stood before the delivery: buffers that came in while the program
            // was busy (a long repaint, a slow write) are taken first, not mistaken for the end.
            const Milliseconds lookedAt = clock_.elapsed();
            const std::size_t delivered = transport_.deliverCompletions();
            pump_.processEvents();
            if (s.deviceGone || s.receiverFailure)
                break;
            if (s.cancelled || (abortRequested && abortRequested())) {
                result.cancelled = true;
                break;
            }
            const Milliseconds quietFor = lookedAt - s.lastActivity;
            if (quietFor >= quiet)
                break;
            if (delivered == 0)
                clock_.sleepFor(std::min(kNap, quiet - quietFor));
        }
    }

    if (s.receiverFailure)
        std::rethrow_exception(s.receiverFailure);
    if (s.deviceGone)
        throw LinkError({TextId::ProbeDisconnected, {std::to_string(s.received)}});
    // A lost buffer would shift every byte after it: the data cannot be trusted.
    if (s.failedBuffers > 0)
        throw LinkError(
            s.failedBuffers == 1
                ? UserText{TextId::OneBufferLost, {describe(s.lastFailure)}}
                : UserText{TextId::BuffersLost, {std::to_string(s.failedBuffers), describe(s.lastFailure)}});
    result.bytes = s.received;
    return result;
}

HeaderValues ProbeLink::readHeader(const HeaderValues& previous) {
    // The largest header a probe can send; anything after it is ignored.
    static constexpr std::size_t kLongest = probe::headerStreamSize(kMaxHeaderSensors);
    std::vector<std::uint8_t> image;
    const auto result = collectStream(
        probe::kReadHeader, kHeaderEndpoint, kHeaderQuietInterval,
        [&image](std::span<const std::uint8_t> bytes) {
            const std::size_t room = kLongest - std::min(kLongest, image.size());
            const std::size_t taken = std::min(room, bytes.size());
            image.insert(image.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
        },
        {});

    HeaderValues received = previous;
    auto readBlock = [&](int block, std::size_t needed) {
        if (image.size() < needed)
            throw LinkError({TextId::HeaderEndedEarly, {std::to_string(result.bytes), std::to_string(needed)}});
        for (int field = 0; field < kFieldsPerBlock; ++field) {
            const std::size_t at = probe::kPreambleSize + (static_cast<std::size_t>(block) * kFieldsPerBlock +
                                                           static_cast<std::size_t>(field)) *
                                                              probe::kSlotSize;
            received.field(block, field) =
                headerSlotValue(std::span<const unsigned char>(image.data() + at, probe::kSlotSize));
        }
    };
    readBlock(0, probe::headerStreamSize(0));
    const int sensors = received.sensorCount();
    if (sensors < 0 || sensors > kMaxHeaderSensors)
        throw tooManySensors(sensors);
    for (int block = 1; block <= sensors; ++block)
        readBlock(block, probe::headerStreamSize(sensors));
    return received;
}

MemoryTransfer ProbeLink::readMemory(const HeaderValues& header, int measurementCount,
                                     const RecordReceiver& records, const MemoryStreamObserver& observer) {
    const int sensors = header.sensorCount();
    if (sensors < 0 || sensors > kMaxHeaderSensors)
        throw tooManySensors(sensors);
    const std::size_t recordSize = probe::recordSize(sensors);
    const std::size_t paddedSize = probe::paddedRecordSize(sensors);
    MemoryTransfer transfer;
    transfer.recordsExpected = std::max(0, measurementCount);

    // The stream is the preamble, then each record followed by its padding. Records are gathered whole
    // (a buffer need not end on a record's end) and handed on without the padding, up to the count
    // announced; what follows is ignored.
    std::uint64_t skipped = 0;
    std::vector<std::uint8_t> record;
    record.reserve(paddedSize);
    long shown = 0;
    auto onBytes = [&](std::span<const std::uint8_t> bytes) {
        if (skipped < probe::kPreambleSize) {
            const std::size_t skip =
                std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(probe::kPreambleSize - skipped));
            skipped += skip;
            bytes = bytes.subspan(skip);
        }
        while (!bytes.empty() && transfer.recordsStored < transfer.recordsExpected) {
            const std::size_t taken = std::min(bytes.size(), paddedSize - record.size());
            record.insert(record.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
            bytes = bytes.subspan(taken);
            if (record.size() == paddedSize) {
                records(std::span<const std::uint8_t>(record.data(), recordSize));
                ++transfer.recordsStored;
                record.clear();
            }
        }
        if (observer.recordsReceived) {
            const long received =
                static_cast<long>((stream_->received - 1) / static_cast<std::uint64_t>(paddedSize));
            if (received != shown) {
                shown = received;
                observer.recordsReceived(received);
            }
        }
    };
    const auto result = collectStream(probe::kReadMemory, kMemoryEndpoint, kMemoryQuietInterval, onBytes,
                                      observer.abortRequested);
    transfer.cancelled = result.cancelled;
    if (!transfer.cancelled && transfer.recordsStored < transfer.recordsExpected)
        throw LinkError({TextId::MemoryEndedEarly,
                         {std::to_string(transfer.recordsStored), std::to_string(transfer.recordsExpected)}});
    return transfer;
}

} // namespace velmor
