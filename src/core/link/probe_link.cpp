#include "link/probe_link.hpp"

#include "base/cp1252.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "interaction/user_interface.hpp"
#include "link/header_slots.hpp"
#include "link/link_error.hpp"
#include "link/probe_protocol.hpp"
#include "link/probe_stream.hpp"

#include <algorithm>

namespace velmor {

namespace {
std::uint8_t byteOf(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

std::uint32_t bigEndian(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t value = 0;
    for (std::uint8_t byte : bytes)
        value = value * 256 + byte;
    return value;
}
} // namespace

ProbeLink::ProbeLink(Transport& transport, Clock& clock, EventPump& pump, UserInterface& ui)
    : transport_(transport), clock_(clock), pump_(pump), ui_(ui) {
    transport_.setCompletionHandler([this](std::uint8_t endpoint) { onReadComplete(endpoint); });
}

ProbeLink::~ProbeLink() {
    transport_.setCompletionHandler({});
    try {
        transport_.release();
    } catch (const std::exception&) {
        // A transport that saves its state on release (the simulated probe) already reported a failure at
        // the release of the last action; at the end of the run nobody is left to tell.
    }
}

// ---- Device access ----

bool ProbeLink::enumerate() {
    if (transport_.enumerateDevices() > 0)
        return true;
    ui_.warn(UserText{TextId::PeripheralNotFound, {}});
    return false;
}

UserText openFailureReason(UsbStatus status) {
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

void ProbeLink::refuseOpen() {
    ui_.warn(UserText{TextId::CannotOpenDriver, {}});
    ui_.inform(openFailureReason(status_));
}

bool ProbeLink::open() {
    status_ = transport_.openDevice(0);
    if (!status_.ok() && status_ != usb_status::kAlreadyOpen) {
        refuseOpen();
        return false;
    }
    if (friendlyName().find(probe::kMakerName) == std::string::npos)
        return false;
    // One handle carries both stream endpoints. A device that another program holds, or that this user may
    // not claim, could never stream: that is said now. Other statuses tell nothing the streams will not.
    for (const std::uint8_t endpoint : {kHeaderEndpoint, kMemoryEndpoint}) {
        status_ = transport_.bindEndpoint(endpoint);
        if (status_ == usb_status::kBusy || status_ == usb_status::kAccessDenied) {
            refuseOpen();
            return false;
        }
    }
    return true;
}

void ProbeLink::release() {
    transport_.release();
}

bool ProbeLink::connect() {
    release();
    return enumerate() && open() && requestId();
}

std::string ProbeLink::friendlyName() {
    std::vector<std::uint8_t> descriptor(probe::kNameDescriptorRoom);
    status_ = transport_.getStringDescriptor(descriptor, probe::kNameDescriptorIndex, 0);
    if (!status_.ok())
        return {};
    // Each UTF-16 unit gives the character of its low byte.
    std::string latin;
    for (std::size_t i = 2; i + 1 < descriptor.size(); i += 2)
        latin += static_cast<char>(descriptor[i]);
    return cp1252ToUtf8(latin);
}

// ---- Requests ----

bool ProbeLink::requestIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) {
    status_ = transport_.vendorIn(request, buffer);
    return status_.ok();
}

void ProbeLink::requestOut(std::uint8_t request, std::span<const std::uint8_t> payload) {
    status_ = transport_.vendorOut(request, payload);
}

bool ProbeLink::requestId() {
    std::vector<std::uint8_t> answer(probe::kIdentity.size());
    return requestIn(probe::kRequestId, answer) &&
           std::string_view(reinterpret_cast<const char*>(answer.data()), answer.size()) == probe::kIdentity;
}

bool ProbeLink::disconnect() {
    requestOut(probe::kDisconnect);
    const bool done = status_.ok();
    release();
    return done;
}

void ProbeLink::start() {
    requestOut(probe::kStart);
}
void ProbeLink::stop() {
    requestOut(probe::kStop);
}

bool ProbeLink::deleteHeader() {
    return deleteAndWait(probe::kDeleteHeader, kDeleteHeaderTimeOut);
}
bool ProbeLink::deleteMemory() {
    return deleteAndWait(probe::kDeleteMemory, kDeleteMemoryTimeOut);
}

bool ProbeLink::deleteAndWait(std::uint8_t request, Milliseconds timeOut) {
    requestOut(request);
    // The erase is over when the probe answers its identity again. A probe that is gone will never answer:
    // the wait ends at once instead of at the time-out.
    auto answeredOrGone = [&] {
        const bool answered = requestId();
        if (!answered && (status_ == usb_status::kDeviceGone || status_ == usb_status::kNoDevice))
            throw LinkError(UserText{request == probe::kDeleteHeader ? TextId::GoneWhileErasingParameters
                                                                     : TextId::GoneWhileErasingMemory,
                                     {}});
        return answered;
    };
    const Milliseconds start = clock_.elapsed();
    bool answered = answeredOrGone();
    while (!answered && clock_.elapsed() - start < timeOut) {
        waitPumping(kErasePollInterval);
        answered = answeredOrGone();
    }
    return answered;
}

void ProbeLink::waitPumping(Milliseconds duration) {
    // Small naps instead of one long sleep, so that the program stays responsive while it waits.
    constexpr Milliseconds kNap{10};
    const Milliseconds end = clock_.elapsed() + duration;
    for (Milliseconds now = clock_.elapsed(); now < end; now = clock_.elapsed()) {
        transport_.deliverCompletions();
        pump_.processEvents();
        clock_.sleepFor(std::min(kNap, end - now));
    }
}

std::optional<std::string> ProbeLink::readVersion() {
    std::vector<std::uint8_t> answer(2);
    if (!requestIn(probe::kReadVersion, answer))
        return std::nullopt;
    std::string text(answer.begin(), answer.end());
    text.insert(std::min<std::size_t>(1, text.size()), ".");
    return cp1252ToUtf8(text);
}

int ProbeLink::readCounterIfSupported(const std::string& picVersion) {
    std::string digits = picVersion;
    std::erase(digits, '.');
    const auto version = picVersion.empty() ? std::nullopt : tryParseInt(digits);
    return version && *version > 28 ? readCounter() : 0;
}

int ProbeLink::readCounter() {
    std::vector<std::uint8_t> answer(4);
    return requestIn(probe::kReadCounter, answer) ? static_cast<int>(bigEndian(answer) / 60) : 0;
}

int ProbeLink::readMeasurementCount() {
    std::vector<std::uint8_t> answer(2);
    return requestIn(probe::kReadNumMeas, answer) ? static_cast<int>(bigEndian(answer)) : 0;
}

DateTime ProbeLink::readClock() {
    auto bytesText = [](const std::vector<std::uint8_t>& b) {
        return std::to_string(b[0]) + ", " + std::to_string(b[1]) + ", " + std::to_string(b[2]);
    };
    // A short answer counts as a failed request: its missing bytes would otherwise be whatever the buffer
    // held.
    DateTime time = 0;
    std::vector<std::uint8_t> answer(3);
    if (requestIn(probe::kReadTime, answer) && answer.size() == 3) {
        const auto value = encodeDateTime(1899, 12, 30, answer[0], answer[1], answer[2]);
        if (!value)
            throw ConversionError(bytesText(answer), "is not a valid time of the probe's clock");
        time = *value;
    }
    DateTime date = 0;
    answer.assign(3, 0);
    if (requestIn(probe::kReadDate, answer) && answer.size() == 3) {
        const auto value = encodeDateTime(2000 + answer[2], answer[1], answer[0]);
        if (!value)
            throw ConversionError(bytesText(answer), "is not a valid date of the probe's clock");
        date = *value;
    }
    return date + time;
}

void ProbeLink::writeClock(DateTime time) {
    const CivilDateTime civil = decodeDateTime(time);
    const std::array<std::uint8_t, 3> clock{byteOf(civil.hour), byteOf(civil.minute), byteOf(civil.second)};
    requestOut(probe::kWriteTime, clock);
    // Years before 2000 send the low byte of the full year.
    const int year = civil.year >= 2000 ? civil.year - 2000 : civil.year;
    const std::array<std::uint8_t, 3> date{byteOf(civil.day), byteOf(civil.month), byteOf(year)};
    requestOut(probe::kWriteDate, date);
}

void ProbeLink::writeHeader(const HeaderValues& header, const Labels& labels,
                            const std::function<void(int)>& progress) {
    const int sensors = header.sensorCount();
    if (sensors < 0 || sensors > kMaxHeaderSensors)
        throw LinkError({TextId::HeaderSensorCount, {std::to_string(sensors)}});
    auto sendPacket = [&](int block, int field, int chunk, std::string_view text) {
        std::array<std::uint8_t, probe::kParameterPacketSize> packet{};
        packet[0] = byteOf(block);
        packet[1] = byteOf(field);
        packet[2] = byteOf(chunk);
        const std::size_t from = static_cast<std::size_t>(chunk) * probe::kParameterChunk;
        if (from < text.size())
            std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(from),
                        std::min(probe::kParameterChunk, text.size() - from), packet.begin() + 3);
        requestOut(probe::kWriteParameter, packet);
    };
    for (int block = 0; block <= sensors; ++block)
        for (int field = 0; field < kFieldsPerBlock; ++field) {
            const std::string& label = block == 0 ? labels.master[field] : labels.sensor[field];
            const std::string text = utf8ToCp1252(headerFieldText(label, block, header.field(block, field)));
            // The master's long texts (the comment) go in as many chunks as they need, ending with a chunk
            // that is not full; a sensor's text is cut to one packet.
            const int chunks = block == 0 ? static_cast<int>(text.size() / probe::kParameterChunk) + 1 : 1;
            for (int chunk = 0; chunk < chunks; ++chunk)
                sendPacket(block, field, chunk, text);
            if (progress)
                progress(static_cast<int>(roundToInt((block + (field + 1) / 32.0) * 100.0 / (sensors + 1))));
        }
}

std::optional<std::array<std::uint8_t, 64>> ProbeLink::readSensors() {
    std::vector<std::uint8_t> answer(64);
    if (!requestIn(probe::kReadSensors, answer))
        return std::nullopt;
    std::array<std::uint8_t, 64> bytes{};
    std::copy_n(answer.begin(), std::min<std::size_t>(answer.size(), 64), bytes.begin());
    return bytes;
}

SensorCheckText formatSensorCheck(const std::array<std::uint8_t, 64>& answer) {
    SensorCheckText out;
    for (int block = 0; block <= 1; ++block) {
        out.memo += std::to_string(block);
        for (int i = 0; i < 16; ++i)
            out.memo += '\t' + std::to_string(answer[static_cast<std::size_t>(block * 16 + i)]);
        out.memo += "\r\n";
    }
    out.memo += "\r\n";
    const std::uint8_t state = answer[28];
    out.logLine = std::string("Sensor #1 : ") + (state != 0 && (state & 0x0F) == 0 ? "OK" : "ERROR");
    return out;
}

} // namespace velmor
