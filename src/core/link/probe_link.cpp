// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/probe_link.hpp"

#include "base/cp1252.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "link/header_slots.hpp"
#include "link/link_error.hpp"
#include "link/probe_protocol.hpp"
#include "link/probe_stream.hpp"

#include <algorithm>

namespace velmor {

namespace {
// Only the low eight bits are kept, e.g. 300 gives 44.
std::uint8_t byteOf(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// The first byte is the most significant, e.g. {1, 2} gives 258. Four bytes fit exactly in the
// 32-bit result.
std::uint32_t bigEndian(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t value = 0;
    for (std::uint8_t byte : bytes)
        value = value * 256 + byte;
    return value;
}


std::string hex(std::uint8_t request) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The high nibble is written first, e.g. 0x3A gives "0x3A".
    return std::string("0x") + kDigits[request >> 4] + kDigits[request & 0x0F];
}
} // namespace

// Error messages use this, so a failed request shows both its code and a readable name, e.g. "0x..
// (start)"; a code not in the list reads "unknown request".
std::string requestName(std::uint8_t request) {
    const char* name = "unknown request";
    switch (request) {
    case probe::kWriteTime: name = "write time"; break;
    case probe::kWriteDate: name = "write date"; break;
    case probe::kReadTime: name = "read time"; break;
    case probe::kReadDate: name = "read date"; break;
    case probe::kStart: name = "start"; break;
    case probe::kStop: name = "stop"; break;
    case probe::kWriteParameter: name = "parameter packet"; break;
    case probe::kReadVersion: name = "version"; break;
    case probe::kReadNumMeas: name = "record count"; break;
    case probe::kDeleteMemory: name = "erase memory"; break;
    case probe::kDeleteHeader: name = "erase parameters"; break;
    case probe::kRequestId: name = "identity"; break;
    case probe::kDisconnect: name = "disconnect"; break;
    case probe::kReadHeader: name = "send header"; break;
    case probe::kReadMemory: name = "send memory"; break;
    case probe::kReadSensors: name = "sensor check"; break;
    case probe::kReadCounter: name = "operating time"; break;
    default: break;
    }
    return hex(request) + " (" + name + ")";
}

ProbeLink::ProbeLink(Transport& transport, Clock& clock, EventPump& pump)
    : transport_(transport), clock_(clock), pump_(pump) {
    // The handler captures this, so it has to be removed before the link goes away, as the
    // destructor does.
    transport_.setCompletionHandler([this](std::uint8_t endpoint) { onReadComplete(endpoint); });
}

ProbeLink::~ProbeLink() {
    // The handler is cleared before the release, so no completion can reach a link that is being
    // destroyed.
    transport_.setCompletionHandler({});
    // A destructor must not throw, so a failing release is swallowed here.
    try {
        transport_.release();
    } catch (const std::exception&) {
        // A transport that saves its state on release (the simulated probe) already reported a failure at
        // the release of the last action; at the end of the run nobody is left to tell.
    }
}

// ---- Device access ----

UserText openFailureReason(UsbStatus status) {
    // The codes a user can act on get their own reason, with the platform's name of the status
    // appended in brackets. Any other code gives the generic USB error with the described status.
    TextId reason = TextId::UsbError;
    switch (status.code) {
    case UsbCode::AccessDenied:
        reason = TextId::AccessDeniedReason;
        break;
    case UsbCode::Busy:
        reason = TextId::DeviceBusyReason;
        break;
    case UsbCode::NoDevice:
    case UsbCode::DeviceGone:
        reason = TextId::DeviceGoneReason;
        break;
    case UsbCode::TimedOut:
        reason = TextId::TimedOutReason;
        break;
    default:
        return {TextId::UsbError, {describe(status)}};
    }
    return {reason, {status.platformName ? std::string(" [") + status.platformName + "]" : std::string()}};
}

ConnectResult ProbeLink::open() {
    // Only the first device found (index 0) is opened.
    if (transport_.enumerateDevices() <= 0)
        return {ConnectFailure::NotFound, usb_status::kNoDevice};
    const UsbStatus opened = transport_.openDevice(0);
    // A device that is already open counts as opened, so calling open again is accepted.
    if (!opened.ok() && opened != usb_status::kAlreadyOpen)
        return {ConnectFailure::CannotOpen, opened};
    // When the name descriptor cannot be read the name is empty, so a device that cannot name
    // itself is treated as not the maker's.
    if (friendlyName().find(probe::kMakerName) == std::string::npos)
        return {ConnectFailure::NotTheMaker, usb_status::kSuccess};
    // One handle carries both stream endpoints. A device that another program holds, or that this user may
    // not claim, could never stream: that is said now. Other statuses tell nothing the streams will not.
    for (const std::uint8_t endpoint : {kHeaderEndpoint, kMemoryEndpoint}) {
        // Both endpoints are tried, and only busy or access denied stops the connection here.
        const UsbStatus bound = transport_.bindEndpoint(endpoint);
        if (bound == usb_status::kBusy || bound == usb_status::kAccessDenied)
            return {ConnectFailure::CannotOpen, bound};
    }
    return {};
}

void ProbeLink::release() {
    transport_.release();
}

ConnectResult ProbeLink::connect() {
    // Releasing first makes a reconnect start from a closed device whatever state the last one
    // left.
    release();
    ConnectResult result = open();
    // An opened device must also answer the identity request before it counts as connected.
    if (result && !requestId())
        result = {ConnectFailure::NoIdentity, usb_status::kSuccess};
    // A device that is not the probe, or does not answer as one, is not kept open.
    if (!result)
        release();
    return result;
}

std::string ProbeLink::friendlyName() {
    // The buffer starts with the descriptor's length and type bytes, so the characters begin at
    // offset 2.
    std::vector<std::uint8_t> descriptor(probe::kNameDescriptorRoom);
    if (!transport_.getStringDescriptor(descriptor, probe::kNameDescriptorIndex, 0).ok())
        return {};
    // Each UTF-16 unit gives the character of its low byte.
    std::string latin;
    // The loop steps two bytes at a time and keeps only the low byte of each UTF-16LE unit; high
    // bytes are dropped.
    for (std::size_t i = 2; i + 1 < descriptor.size(); i += 2)
        latin += static_cast<char>(descriptor[i]);
    return cp1252ToUtf8(latin);
}

// ---- Requests ----

std::vector<std::uint8_t> ProbeLink::requestIn(std::uint8_t request, std::size_t size, std::size_t needed) {
    std::vector<std::uint8_t> answer(size);
    // The check below compares against the size answer has after the call, which is the number of
    // bytes of the answer.
    const UsbStatus status = transport_.vendorIn(request, answer);
    // Every failure of a request becomes a LinkError that names the request and the USB status.
    if (!status.ok())
        throw LinkError({TextId::RequestFailed, {requestName(request), describe(status)}});
    // Missing bytes would otherwise be whatever the buffer held.
    if (answer.size() < needed)
        throw LinkError(
            {TextId::ShortAnswer, {requestName(request), std::to_string(answer.size()), std::to_string(needed)}});
    return answer;
}

void ProbeLink::requestOut(std::uint8_t request, std::span<const std::uint8_t> payload) {
    const UsbStatus status = transport_.vendorOut(request, payload);
    if (!status.ok())
        throw LinkError({TextId::RequestFailed, {requestName(request), describe(status)}});
}

bool ProbeLink::requestId() {
    return answersIdentity().ok;
}

// Unlike requestIn this never throws. The status is returned as well, so deleteAndWait can tell a
// probe that is gone from one that is still busy.
ProbeLink::IdentityAnswer ProbeLink::answersIdentity() {
    std::vector<std::uint8_t> answer(probe::kIdentity.size());
    const UsbStatus status = transport_.vendorIn(probe::kRequestId, answer);
    const bool ok = status.ok() && std::string_view(reinterpret_cast<const char*>(answer.data()),
                                                    answer.size()) == probe::kIdentity;
    return {ok, status};
}

bool ProbeLink::disconnect() {
    // The device is released whether or not the disconnect request went through; the result only
    // reports the request.
    const bool done = transport_.vendorOut(probe::kDisconnect, {}).ok();
    release();
    return done;
}

void ProbeLink::start() {
    requestOut(probe::kStart);
}
void ProbeLink::stop() {
    requestOut(probe::kStop);
}

void ProbeLink::deleteHeader(const EraseWaitObserver& waiting) {
    deleteAndWait(probe::kDeleteHeader, kDeleteHeaderTimeOut, waiting);
}
void ProbeLink::deleteMemory(const EraseWaitObserver& waiting) {
    deleteAndWait(probe::kDeleteMemory, kDeleteMemoryTimeOut, waiting);
}

void ProbeLink::deleteAndWait(std::uint8_t request, Milliseconds timeOut, const EraseWaitObserver& waiting) {
    // The erase request is sent first; a failure there throws before any waiting starts.
    requestOut(request);
    // The erase is over when the probe answers its identity again. A probe that is gone will never answer:
    // the wait ends at once instead of at the time-out.
    auto answeredOrGone = [&] {
        const IdentityAnswer answer = answersIdentity();
        if (!answer.ok && (answer.status == usb_status::kDeviceGone || answer.status == usb_status::kNoDevice))
            throw LinkError(UserText{request == probe::kDeleteHeader ? TextId::GoneWhileErasingParameters
                                                                     : TextId::GoneWhileErasingMemory,
                                     {}});
        return answer.ok;
    };
    const Milliseconds start = clock_.elapsed();
    // The probe is polled once before the loop, so an erase that finishes at once needs no wait.
    bool answered = answeredOrGone();
    while (!answered && clock_.elapsed() - start < timeOut) {
        // The observer gets the time waited so far before each pause, e.g. to show progress.
        if (waiting)
            waiting(clock_.elapsed() - start);
        waitPumping(kErasePollInterval);
        answered = answeredOrGone();
    }
    if (!answered)
        throw LinkError({TextId::EraseNotFinished, {std::to_string(timeOut.count() / 1000)}});
}

void ProbeLink::waitPumping(Milliseconds duration) {
    // Small naps instead of one long sleep, so that the program stays responsive while it waits.
    constexpr Milliseconds kNap{10};
    const Milliseconds end = clock_.elapsed() + duration;
    // Completions are delivered and events pumped on every nap. For example, a 25 ms wait sleeps
    // 10, 10 and then 5 ms, so it never goes past its end.
    for (Milliseconds now = clock_.elapsed(); now < end; now = clock_.elapsed()) {
        transport_.deliverCompletions();
        pump_.processEvents();
        clock_.sleepFor(std::min(kNap, end - now));
    }
}

std::string ProbeLink::readVersion() {
    // One character is a version too ("3" reads "3.").
    const std::vector<std::uint8_t> answer = requestIn(probe::kReadVersion, 2, 1);
    std::string text(answer.begin(), answer.end());
    // The point goes after the first character, e.g. "31" becomes "3.1".
    text.insert(1, ".");
    return cp1252ToUtf8(text);
}

int ProbeLink::readCounterIfSupported(const std::string& picVersion) {
    // The point is removed and the digits are compared as a number. For example, "2.9" gives 29,
    // which reads the counter, while "2.8" gives 28, which returns 0.
    std::string digits = picVersion;
    std::erase(digits, '.');
    // An empty or unparsable version also gives 0 and sends no request.
    const auto version = picVersion.empty() ? std::nullopt : tryParseInt(digits);
    return version && *version > 28 ? readCounter() : 0;
}

int ProbeLink::readCounter() {
    // The four answer bytes are read big-endian and divided by 60, e.g. 7200 gives 120.
    return static_cast<int>(bigEndian(requestIn(probe::kReadCounter, 4)) / 60);
}

int ProbeLink::readMeasurementCount() {
    // Two big-endian bytes, so the count can be 0 to 65535.
    return static_cast<int>(bigEndian(requestIn(probe::kReadNumMeas, 2)));
}

DateTime ProbeLink::readClock() {
    // Three bytes are required for each answer, so the indexing below stays within the vectors.
    const std::vector<std::uint8_t> time = requestIn(probe::kReadTime, 3);
    const std::vector<std::uint8_t> date = requestIn(probe::kReadDate, 3);
    // The time of day is encoded on 1899-12-30 and the date without a time, and the two are added
    // below.
    const auto timeOfDay = encodeDateTime(1899, 12, 30, time[0], time[1], time[2]);
    // The date bytes come as day, month, then years after kFirstClockYear.
    const auto day = encodeDateTime(kFirstClockYear + date[2], date[1], date[0]);
    if (!timeOfDay || !day) {
        std::string bytes;
        // The error lists all six raw bytes, time first, e.g. "25, 0, 0, 1, 1, 24".
        for (const std::uint8_t byte : {time[0], time[1], time[2], date[0], date[1], date[2]})
            bytes += (bytes.empty() ? "" : ", ") + std::to_string(byte);
        throw LinkError({TextId::InvalidClockBytes, {bytes}});
    }
    return *day + *timeOfDay;
}

void ProbeLink::writeClock(DateTime time) {
    const CivilDateTime civil = decodeDateTime(time);
    // The year goes as one byte after 2000: any other year would be stored as another one.
    if (civil.year < kFirstClockYear || civil.year > kLastClockYear)
        throw LinkError({TextId::ClockYearOutOfRange, {std::to_string(civil.year)}});
    const std::array<std::uint8_t, 3> clock{byteOf(civil.hour), byteOf(civil.minute), byteOf(civil.second)};
    // The time is sent before the date, with one request each; a failure in the time request
    // leaves the date unsent.
    requestOut(probe::kWriteTime, clock);
    const std::array<std::uint8_t, 3> date{byteOf(civil.day), byteOf(civil.month),
                                           byteOf(civil.year - kFirstClockYear)};
    requestOut(probe::kWriteDate, date);
}

void ProbeLink::writeHeader(const HeaderValues& header, const Labels& labels,
                            const std::function<void(int)>& progress) {
    const int sensors = header.sensorCount();
    // The count is checked before any packet goes out, so a bad header sends nothing.
    if (sensors < 0 || sensors > kMaxHeaderSensors)
        throw LinkError({TextId::HeaderSensorCount, {std::to_string(sensors)}});
    // Each packet holds block, field and chunk in bytes 0 to 2, then up to kParameterChunk text
    // bytes, with the rest left zero.
    auto sendPacket = [&](int block, int field, int chunk, std::string_view text) {
        std::array<std::uint8_t, probe::kParameterPacketSize> packet{};
        packet[0] = byteOf(block);
        packet[1] = byteOf(field);
        packet[2] = byteOf(chunk);
        const std::size_t from = static_cast<std::size_t>(chunk) * probe::kParameterChunk;
        // A chunk that starts at or past the end of the text is sent with zeros after its three
        // index bytes.
        if (from < text.size())
            std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(from),
                        std::min(probe::kParameterChunk, text.size() - from), packet.begin() + 3);
        requestOut(probe::kWriteParameter, packet);
    };
    for (int block = 0; block <= sensors; ++block)
        for (int field = 0; field < kFieldsPerBlock; ++field) {
            const std::string& label = block == 0 ? labels.master[field] : labels.sensor[field];
            // Label and value are converted to Windows-1252 as one "label;value;" text, so the
            // chunk split counts single-byte characters.
            const std::string text = utf8ToCp1252(headerFieldText(label, block, header.field(block, field)));
            // The master's long texts (the comment) go in as many chunks as they need, ending with a chunk
            // that is not full; a sensor's text is cut to one packet.
            const int chunks = block == 0 ? static_cast<int>(text.size() / probe::kParameterChunk) + 1 : 1;
            // For example, with a chunk of 10 bytes, 25 bytes go in 3 chunks and 20 bytes also go
            // in 3 chunks, the last of them empty.
            for (int chunk = 0; chunk < chunks; ++chunk)
                sendPacket(block, field, chunk, text);
            if (progress)
                progress(static_cast<int>(roundToInt((block + (field + 1) / 32.0) * 100.0 / (sensors + 1))));
        }
}

std::array<std::uint8_t, 64> ProbeLink::readSensors() {
    // Only the first two 16-byte blocks are shown and judged: those must have come.
    const std::vector<std::uint8_t> answer = requestIn(probe::kReadSensors, 64, 32);
    std::array<std::uint8_t, 64> bytes{};
    // Bytes that did not arrive past the first 32 stay zero.
    std::copy_n(answer.begin(), std::min(answer.size(), bytes.size()), bytes.begin());
    return bytes;
}

SensorCheckText formatSensorCheck(const std::array<std::uint8_t, 64>& answer) {
    SensorCheckText out;
    for (int block = 0; block <= 1; ++block) {
        // Each of the two blocks becomes a line "n\t…" ended by CR LF, and an empty line follows
        // them.
        out.memo += std::to_string(block);
        for (int i = 0; i < 16; ++i)
            out.memo += '\t' + std::to_string(answer[static_cast<std::size_t>(block * 16 + i)]);
        out.memo += "\r\n";
    }
    out.memo += "\r\n";
    // Byte 28 is the thirteenth byte of block 1. It is judged OK only when it is non-zero and its
    // low nibble is zero, e.g. 0x10 is OK while 0x11 or 0 gives ERROR.
    const std::uint8_t state = answer[28];
    out.logLine = std::string("Sensor #1 : ") + (state != 0 && (state & 0x0F) == 0 ? "OK" : "ERROR");
    return out;
}

} // namespace velmor
