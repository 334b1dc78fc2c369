// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The probe link: the one object through which the program reaches the probe. It finds and opens the probe,
// checks that it is the maker's, sends every command of the probe's protocol and collects its header and
// memory streams, handing what they carry up to its caller (the header's values, the memory's records):
// where they are kept is the workflow's business. Every waiting loop runs on the injected clock and lets the
// injected pump process pending events, which is also when the transport's completions arrive. Every request
// gives its outcome: a value, or LinkError thrown at the request that failed (naming it and the transport's
// status), so that no failure is ever taken for an answer. The link shows no message: the connection's
// refusals come back as values for `ProbeConnection` to word.

#include "base/datetime.hpp"
#include "base/user_text.hpp"
#include "data/header_values.hpp"
#include "data/labels.hpp"
#include "link/clock.hpp"
#include "link/transport.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmor {

inline constexpr Milliseconds kHeaderQuietInterval{500};
inline constexpr Milliseconds kMemoryQuietInterval{100};
inline constexpr Milliseconds kDeleteHeaderTimeOut{12000};
inline constexpr Milliseconds kDeleteMemoryTimeOut{180000};
inline constexpr Milliseconds kErasePollInterval{1000};

// What a memory transfer tells its caller while it runs, and how the caller stops it.
struct MemoryStreamObserver {
    // Complete records received so far (once the preamble is in); may exceed the records expected.
    std::function<void(long records)> recordsReceived;
    // True stops the stream at the next buffer.
    std::function<bool()> abortRequested;
};

struct MemoryTransfer {
    int recordsExpected = 0;
    int recordsStored = 0;  // records handed over
    bool cancelled = false; // the reading window's Cancel stopped the stream
};

// Why the probe could not be opened, for the user: what to do, then the platform's own name of the error in
// brackets when it gave one.
UserText openFailureReason(UsbStatus status);

// Why `connect` failed.
enum class ConnectFailure {
    None,
    NotFound,    // no device looks like the probe
    CannotOpen,  // found but not opened or claimed (`status` says why)
    NotTheMaker, // its name is not the maker's
    NoIdentity,  // it does not answer the identity request as the probe does
};
struct ConnectResult {
    ConnectFailure failure = ConnectFailure::None;
    UsbStatus status; // the transport's status of the failed step
    explicit operator bool() const noexcept { return failure == ConnectFailure::None; }
};

// A request as messages name it: "0x1A (record count)".
std::string requestName(std::uint8_t request);

// The years the probe's clock can hold: it keeps the year as one byte after 2000.
inline constexpr int kFirstClockYear = 2000;
inline constexpr int kLastClockYear = 2255;

class ProbeLink {
public:
    ProbeLink(Transport& transport, Clock& clock, EventPump& pump);
    ~ProbeLink();
    ProbeLink(const ProbeLink&) = delete;
    ProbeLink& operator=(const ProbeLink&) = delete;

    void release();
    // Frees, finds, opens, checks the maker's name and the identity; the only way the workflows open the
    // probe.
    ConnectResult connect();
    std::string friendlyName();

    // Commands. Each throws LinkError when its request fails or its answer is shorter than the protocol's.
    // Whether the probe answers its identity (a question, not a command: false is an answer).
    bool requestId();
    bool disconnect(); // true when the request succeeded; always releases the link afterwards
    void start();
    void stop();
    // Erase, then wait (polling the identity every second) until the probe answers again. Throws LinkError
    // when the erase request fails, when the probe does not answer within the erase's time-out, and at once
    // when it is unplugged during the wait. `waiting` hears how long it has waited, before each poll's nap.
    using EraseWaitObserver = std::function<void(Milliseconds waited)>;
    void deleteHeader(const EraseWaitObserver& waiting = {});
    void deleteMemory(const EraseWaitObserver& waiting = {});
    // The firmware version ("2.9").
    std::string readVersion();
    // The operating hours, only asked of firmware 2.9 and later; 0 for older firmware.
    int readCounterIfSupported(const std::string& picVersion);
    int readCounter(); // whole hours
    int readMeasurementCount();
    // LinkError too when the bytes are not a valid date and time.
    DateTime readClock();
    // Throws LinkError, with nothing sent, for a year outside kFirstClockYear to kLastClockYear.
    void writeClock(DateTime time);
    // Sends the master block and sensor blocks 1 to sensorCount as parameter packets; `progress` gets the
    // percentage after each field. Throws ConversionError (sensor count not a number) or LinkError (more
    // sensors than the header holds) before any packet is sent, and LinkError at the first packet refused.
    void writeHeader(const HeaderValues& header, const Labels& labels,
                     const std::function<void(int percent)>& progress = {});
    std::array<std::uint8_t, 64> readSensors();

    // Streams; LinkError when another stream is running, before anything is sent. The header read is
    // `previous` with blocks 0 to the sensorCount received replaced, once the whole header was read.
    HeaderValues readHeader(const HeaderValues& previous);
    // Hands the first `measurementCount` records of the memory, without their padding, to `records` as
    // they arrive. The observer hears of the records received, and its abort request stops the stream at the
    // next buffer: the complete records received until then have been handed over. Throws LinkError for a
    // stream that ended early or lost buffers, and passes on what `records` throws, once the stream stopped.
    using RecordReceiver = std::function<void(std::span<const std::uint8_t> record)>;
    MemoryTransfer readMemory(const HeaderValues& header, int measurementCount, const RecordReceiver& records,
                              const MemoryStreamObserver& observer = {});

    bool streaming() const noexcept { return reading_; }

private:
    struct Stream;
    struct StreamResult {
        std::uint64_t bytes = 0;
        bool cancelled = false;
    };

    struct IdentityAnswer {
        bool ok = false;
        UsbStatus status;
    };
    ConnectResult open();
    IdentityAnswer answersIdentity();
    // The answer of an in request asking `size` bytes; LinkError when it failed or brought fewer than
    // `needed`.
    std::vector<std::uint8_t> requestIn(std::uint8_t request, std::size_t size, std::size_t needed);
    std::vector<std::uint8_t> requestIn(std::uint8_t request, std::size_t size) {
        return requestIn(request, size, size);
    }
    void requestOut(std::uint8_t request, std::span<const std::uint8_t> payload = {});
    void deleteAndWait(std::uint8_t request, Milliseconds timeOut, const EraseWaitObserver& waiting);
    // Pumps events and delivers completions for `duration`.
    void waitPumping(Milliseconds duration);
    // LinkError, and no request sent, when another stream is running.
    StreamResult collectStream(std::uint8_t startCommand, std::uint8_t endpoint,
                                              Milliseconds quiet,
                                              std::function<void(std::span<const std::uint8_t>)> onBytes,
                                              const std::function<bool()>& abortRequested);
    void onReadComplete(std::uint8_t endpoint);

    Transport& transport_;
    Clock& clock_;
    EventPump& pump_;
    bool reading_ = false;
    std::unique_ptr<Stream> stream_;
};

// What the sensor check shows of a ReadSensors answer: blocks 0 and 1 as "i<TAB>byte<TAB>...", and the
// verdict on sensor 1.
struct SensorCheckText {
    std::string memo;    // CR LF line ends, one more after both blocks
    std::string logLine; // "Sensor #1 : OK" or "Sensor #1 : ERROR"
};
SensorCheckText formatSensorCheck(const std::array<std::uint8_t, 64>& answer);

} // namespace velmor
