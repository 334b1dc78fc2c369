// The header and memory streams of the probe link: buffers go straight to the transfer file as they arrive,
// and the stream is over when none has arrived for one quiet interval.

#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "link/header_slots.hpp"
#include "link/link_error.hpp"
#include "link/probe_link.hpp"
#include "link/probe_protocol.hpp"
#include "link/probe_stream.hpp"

#include <algorithm>
#include <cerrno>

namespace velmor {

namespace {
FilePointer openFile(const std::filesystem::path& path, const char* mode, const char* action) {
    FilePointer file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file)
        throw FileError(path, action, errno);
    return file;
}

void closeFile(FilePointer& file, const std::filesystem::path& path) {
    if (std::fclose(file.release()) != 0)
        throw FileError(path, "write", errno ? errno : EIO);
}

std::string bufferCount(long count) {
    return count == 1 ? "1 buffer" : std::to_string(count) + " buffers";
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
    status_ = transport_.readData(endpoint, s.buffer);
    // A completion with no buffer behind it (one left over from an earlier stream) is not a lost buffer.
    if (status_ == usb_status::kNoData)
        return;
    s.lastActivity = clock_.elapsed();
    if (status_ != usb_status::kSuccess) {
        ++s.failedBuffers;
        s.deviceGone = s.deviceGone || status_ == usb_status::kDeviceGone || status_ == usb_status::kNoDevice;
        return;
    }
    if (s.buffer.empty() || s.writeFailed)
        return;
    if (std::fwrite(s.buffer.data(), 1, s.buffer.size(), s.file.get()) != s.buffer.size()) {
        s.writeFailed = true;
        s.writeError = errno ? errno : EIO;
        return;
    }
    s.received += s.buffer.size();
    if (s.onData)
        s.onData(s.received);
}

std::optional<ProbeLink::StreamResult> ProbeLink::collectStream(std::uint8_t startCommand,
                                                                std::uint8_t endpoint, Milliseconds quiet,
                                                                std::function<void(std::uint64_t)> onData,
                                                                const std::function<bool()>& abortRequested) {
    requestOut(startCommand);
    if (reading_)
        return std::nullopt;

    stream_ = std::make_unique<Stream>();
    Stream& s = *stream_;
    s.endpoint = endpoint;
    s.path = transferFile();
    s.file = openFile(s.path, "wb", "create");
    s.onData = std::move(onData);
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
            }
        } endOfStream{*this, endpoint};

        status_ = transport_.startReading(endpoint, probe::kStreamBufferSize, probe::kStreamBuffers,
                                          probe::kStreamMaxErrors);
        constexpr Milliseconds kNap{1};
        s.lastActivity = clock_.elapsed();
        for (;;) {
            // The quiet is judged as it stood before the delivery: buffers that came in while the program
            // was busy (a long repaint, a slow write) are taken first, not mistaken for the end.
            const Milliseconds lookedAt = clock_.elapsed();
            const std::size_t delivered = transport_.deliverCompletions();
            pump_.processEvents();
            if (s.deviceGone || s.writeFailed)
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
    closeFile(s.file, s.path);

    if (s.writeFailed)
        throw FileError(s.path, "write", s.writeError);
    if (s.deviceGone)
        throw LinkError("The probe was disconnected during the transfer; " + std::to_string(s.received) +
                        " bytes had arrived. Connect it again and repeat the reading.");
    // A lost buffer would shift every byte after it: the data cannot be trusted.
    if (s.failedBuffers > 0)
        throw LinkError(bufferCount(s.failedBuffers) +
                        " of the transfer could not be read; the data would be shifted. Repeat the reading.");
    result.bytes = s.received;
    return result;
}

std::optional<HeaderValues> ProbeLink::readHeader(const HeaderValues& previous) {
    const auto result = collectStream(probe::kReadHeader, kHeaderEndpoint, kHeaderQuietInterval, {}, {});
    if (!result)
        return std::nullopt;

    auto shortStream = [&](std::size_t needed) {
        return LinkError("The probe's header transfer ended early: " + std::to_string(result->bytes) +
                         " of " + std::to_string(needed) + " bytes arrived. Repeat the reading.");
    };
    FilePointer in = openFile(transferFile(), "rb", "open");
    std::vector<unsigned char> slot(probe::kSlotSize);
    HeaderValues received = previous;
    auto readBlock = [&](int block, std::size_t needed) {
        for (int field = 0; field < kFieldsPerBlock; ++field) {
            if (std::fread(slot.data(), 1, slot.size(), in.get()) != slot.size())
                throw shortStream(needed);
            received.field(block, field) = headerSlotValue(slot);
        }
    };
    if (std::fseek(in.get(), static_cast<long>(probe::kPreambleSize), SEEK_SET) != 0)
        throw shortStream(probe::headerStreamSize(0));
    readBlock(0, probe::headerStreamSize(0));
    const int sensors = received.SensorCount();
    if (sensors < 0 || sensors > kMaxHeaderSensors)
        throw LinkError("The probe's header announces " + std::to_string(sensors) +
                        " sensors; a probe header holds 0 to 15.");
    for (int block = 1; block <= sensors; ++block)
        readBlock(block, probe::headerStreamSize(sensors));
    return received;
}

MemoryTransfer ProbeLink::readMemory(const HeaderValues& header, int measurementCount,
                                              const MemoryStreamObserver& observer) {
    const int sensors = header.SensorCount();
    if (sensors < 0 || sensors > kMaxHeaderSensors)
        throw LinkError("The header announces " + std::to_string(sensors) +
                        " sensors; a probe header holds 0 to 15.");
    const std::size_t recordSize = probe::recordSize(sensors);
    const std::size_t paddedSize = probe::paddedRecordSize(sensors);
    MemoryTransfer transfer;
    transfer.recordsExpected = std::max(0, measurementCount);

    long shown = 0;
    std::function<void(std::uint64_t)> onData;
    if (observer.recordsReceived)
        onData = [&](std::uint64_t received) {
            const long records = static_cast<long>((received - 1) / paddedSize);
            if (records != shown) {
                shown = records;
                observer.recordsReceived(records);
            }
        };
    const std::function<bool()>& abortRequested = observer.abortRequested;
    const auto result = collectStream(probe::kReadMemory, kMemoryEndpoint, kMemoryQuietInterval,
                                      std::move(onData), abortRequested);
    if (!result)
        return transfer;

    const std::uint64_t available =
        result->bytes > probe::kPreambleSize ? (result->bytes - probe::kPreambleSize) / paddedSize : 0;
    transfer.cancelled = result->cancelled;
    if (!transfer.cancelled && available < static_cast<std::uint64_t>(transfer.recordsExpected))
        throw LinkError("The probe's memory transfer ended early: " + std::to_string(available) + " of " +
                        std::to_string(transfer.recordsExpected) + " records arrived. Repeat the reading.");
    transfer.recordsStored = static_cast<int>(
        std::min<std::uint64_t>(available, static_cast<std::uint64_t>(transfer.recordsExpected)));

    FilePointer in = openFile(transferFile(), "rb", "open");
    FilePointer out = openFile(memoryDump(), "wb", "create");
    std::vector<unsigned char> record(paddedSize);
    std::fseek(in.get(), static_cast<long>(probe::kPreambleSize), SEEK_SET);
    for (int i = 0; i < transfer.recordsStored; ++i) {
        if (std::fread(record.data(), 1, paddedSize, in.get()) != paddedSize)
            throw FileError(transferFile(), "read", errno ? errno : EIO);
        if (std::fwrite(record.data(), 1, recordSize, out.get()) != recordSize)
            throw FileError(memoryDump(), "write", errno ? errno : EIO);
    }
    closeFile(out, memoryDump());
    return transfer;
}

} // namespace velmor
