// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/simulated_probe.hpp"

#include "base/numbers.hpp"
#include "link/probe_protocol.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace velmor {

namespace {
// The name the probe reports in string descriptor 1, which the program looks for when it checks
// the maker.
constexpr std::string_view kProductName = "Trevon Radon Probe RM-3";
// Reported in place of the product name while the WrongMaker fault is on.
constexpr std::string_view kOtherMakerName = "Generic USB Serial Device";
// Under FailedBuffers, each 50th buffer of a stream is delivered but fails in readData, so a
// memory stream of 120 buffers fails at buffers 50 and 100.
constexpr std::size_t kFailedBufferEvery = 50;
// How many stray completions one stopReading queues under EventsAfterEnd.
constexpr int kLateEvents = 3;
// What the probe sends after a record, up to the next 64-byte boundary.
constexpr std::uint8_t kPaddingByte = 0xFF;

// Maps an endpoint to its slot in streams_: the memory endpoint to 0 and every other endpoint to
// 1.
std::size_t streamIndex(std::uint8_t endpoint) {
    return endpoint == kMemoryEndpoint ? 0 : 1;
}
// The inverse of streamIndex for slots 0 and 1, used to name the endpoint of a completion.
std::uint8_t endpointOf(std::size_t index) {
    return index == 0 ? kMemoryEndpoint : kHeaderEndpoint;
}

// Replaces the content of `out` with the low `bytes` bytes of `value`, most significant first:
// value 0x0102 with 2 bytes gives {0x01, 0x02}, and higher bytes are dropped.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t bytes) {
    out.resize(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        out[bytes - 1 - i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

// Keeps the low 8 bits, so 300 becomes 44 and a year offset of 25 stays 25.
std::uint8_t byteOf(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}
} // namespace

// Exact, case-sensitive match against each name in turn.
std::optional<ProbeFault> probeFaultNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, ProbeFault> kNames[] = {
        {"absent", ProbeFault::Absent},
        {"wrong-maker", ProbeFault::WrongMaker},
        {"silent", ProbeFault::SilentToIdentity},
        {"identity-case", ProbeFault::IdentityWrongCase},
        {"identity-short", ProbeFault::IdentityShort},
        {"erase-never-ends", ProbeFault::EraseNeverEnds},
        {"short-header", ProbeFault::ShortHeaderStream},
        {"short-memory", ProbeFault::ShortMemoryStream},
        {"failed-buffers", ProbeFault::FailedBuffers},
        {"late-events", ProbeFault::EventsAfterEnd},
        {"unplug", ProbeFault::UnpluggedMidStream},
        {"access-denied", ProbeFault::AccessDenied},
        {"busy", ProbeFault::Busy},
        {"memory-erase-never-ends", ProbeFault::MemoryEraseNeverEnds},
        {"garbled-parameters", ProbeFault::GarbledParameters},
        {"unplug-erase", ProbeFault::UnpluggedDuringErase},
    };
    // The first equal name wins; a name in no entry falls through to nullopt.
    for (const auto& [text, fault] : kNames)
        if (text == name)
            return fault;
    return std::nullopt;
}

// A plain fault name is tried first; otherwise the text must be "kind:number". For "stall:0x0C"
// the prefix is stripped, base 16 parses 12, and stalledRequest becomes 12. "stall:256" fails the
// byte check, and "unplug-after:-1", "stall:" and "stall:12x" fail the parse check, all returning
// false without touching `options`.
bool SimulatedProbe::addFault(std::string_view text, Options& options) {
    if (const auto fault = probeFaultNamed(text)) {
        options.faults |= static_cast<unsigned>(*fault);
        return true;
    }
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view kind = text.substr(0, colon);
    std::string number(text.substr(colon + 1));
    int base = 10;
    // Only a lowercase or uppercase 0x prefix switches to hexadecimal.
    if (number.starts_with("0x") || number.starts_with("0X")) {
        number.erase(0, 2);
        base = 16;
    }
    long value = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, base);
    // from_chars must consume the whole text; a leftover character, an empty number or a negative
    // value rejects it.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || value < 0)
        return false;
    // The stalled request code has to fit in a byte, so 0 to 255 only.
    if (kind == "stall" && value <= 0xFF) {
        options.stalledRequest = static_cast<std::uint8_t>(value);
        return true;
    }
    // Any non-negative count is taken; with N, requests 1 to N pass and request N+1 already finds
    // the cable pulled.
    if (kind == "unplug-after") {
        options.unplugAfterRequests = value;
        return true;
    }
    return false;
}

// One stream of 64-byte buffers: the bytes are made as they are sent, so a full memory costs no memory.
struct SimulatedProbe::Stream {
    // Set by the read command and cleared by stopReading; a buffer is only delivered while both
    // this and `reading` hold.
    bool armed = false;   // the probe was told to send
    bool reading = false; // the host reads the endpoint
    // Bytes in the whole stream, the preamble included; `sent` counts how many of them were
    // delivered.
    std::uint64_t total = 0;
    std::uint64_t sent = 0;
    // The byte count at which the cable is pulled once `sent` reaches it.
    std::uint64_t unplugAt = 0; // 0: never
    // Clock time of startReading, from which the bytesPerSecond pacing counts.
    Milliseconds startedAt{0};
    // Counted only while FailedBuffers is on, to pick each 50th buffer.
    std::size_t buffersSent = 0;

    // Used when `records` is null; the memory stream uses `records` instead and leaves this empty.
    std::vector<std::uint8_t> image; // the header stream, whole
    std::unique_ptr<SimulatedRecords> records;
    // Bytes of one record after padding; `record` caches the record of index `currentRecord` at
    // that size.
    std::size_t paddedSize = 0;
    long currentRecord = -1;
    std::vector<std::uint8_t> record;

    // Holds only the latest buffer: the next fill replaces it whether or not readData took it.
    std::vector<std::uint8_t> ready;
    bool hasReady = false;
    bool readyFails = false;

    // Builds one buffer byte by byte from the stream position, so nothing beyond the current
    // record is kept.
    void fill(std::uint64_t position, std::size_t size) {
        ready.assign(size, 0);
        for (std::size_t i = 0; i < size; ++i)
            ready[i] = byteAt(position + i);
    }
    // The preamble reads as zeros; after it, the header stream reads its image (zeros past its
    // end) and the memory stream reads record position / paddedSize at offset position %
    // paddedSize, so with paddedSize 64 the preamble size plus 130 falls in record 2 at byte 2.
    std::uint8_t byteAt(std::uint64_t position) {
        if (position < probe::kPreambleSize)
            return 0;
        position -= probe::kPreambleSize;
        if (!records)
            return position < image.size() ? image[position] : 0;
        const long index = static_cast<long>(position / paddedSize);
        if (index != currentRecord) {
            // Records are asked for in order, as the stream goes.
            record.clear();
            // The record is generated into the cleared vector, then padded or cut to paddedSize so
            // every record fills the same span.
            records->appendRecord(static_cast<int>(index), record);
            record.resize(paddedSize, kPaddingByte);
            currentRecord = index;
        }
        return record[position % paddedSize];
    }
};

// Both streams exist from the start, so streamIndex always names an allocated one.
SimulatedProbe::SimulatedProbe(Clock& clock, SimulatedProbeState state, Options options)
    : clock_(clock), state_(std::move(state)), options_(options) {
    streams_[0] = std::make_unique<Stream>();
    streams_[1] = std::make_unique<Stream>();
}

// A missing file gives a demo probe marked dirty, so the first persist creates the file; a file
// that fails to load throws out of here.
std::unique_ptr<SimulatedProbe> SimulatedProbe::fromFile(Clock& clock, const std::filesystem::path& stateFile,
                                                         Options options) {
    const bool exists = std::filesystem::exists(stateFile);
    auto probe = std::make_unique<SimulatedProbe>(
        clock, exists ? SimulatedProbeState::load(stateFile) : SimulatedProbeState::demo(clock.localNow()),
        options);
    probe->stateFile_ = stateFile;
    probe->dirty_ = !exists;
    return probe;
}

// Writes any unsaved state one last time; an exception must not escape a destructor.
SimulatedProbe::~SimulatedProbe() {
    try {
        persist();
    } catch (...) {
        // A state file that cannot be written loses this run's changes; nothing else depends on it.
    }
}

// ---- Probe state ----

DateTime SimulatedProbe::probeNow() const {
    // The probe's clock runs with the host clock, shifted by the stored offset in days.
    return clock_.localNow() + state_.clockOffsetDays;
}

// The sensor count is read from the master block's text; text that does not parse or lies outside
// 0 to kMaxHeaderSensors counts as 0.
int SimulatedProbe::sensorCount() const {
    const auto count = tryParseInt(state_.value(0, master::kSensorNumber));
    return count && *count >= 0 && *count <= kMaxHeaderSensors ? *count : 0;
}

// Any period outside 1 to 240 minutes, or unparsable, falls back to 15.
int SimulatedProbe::periodMinutes() const {
    const auto period = tryParseInt(state_.value(0, master::kIntegrationTime));
    return period && *period >= 1 && *period <= 240 ? *period : 15;
}

// While stopped the frozen count is returned; while acquiring the count is whole periods since
// origin, so one day at 15 minutes gives 1440 / 15 = 96. The small epsilon keeps 95.9999999 from
// becoming 95, and the clamp keeps it within 0 and kMaxRecords.
int SimulatedProbe::storedRecords() const {
    if (!state_.acquiring)
        return state_.storedRecords;
    const double periods = (probeNow() - state_.origin) * 1440.0 / periodMinutes();
    return static_cast<int>(std::clamp(std::floor(periods + 1e-9), 0.0, double(probe::kMaxRecords)));
}

bool SimulatedProbe::busy() const {
    // Busy only while an erase deadline is set and not yet reached; a deadline of
    // Milliseconds::max is never reached.
    return busyUntil_ && clock_.elapsed() < *busyUntil_;
}

// A second start while acquiring changes nothing.
void SimulatedProbe::startAcquisition() {
    if (state_.acquiring)
        return;
    const DateTime now = probeNow();
    const double period = periodMinutes() / 1440.0;
    if (state_.storedRecords == 0) {
        // A launch date in the future delays the first record.
        const auto date = parseDateTime(state_.value(0, master::kLaunchDate), kShortDatePattern);
        const auto time = parseDateTime(state_.value(0, master::kLaunchTime), kTimePattern);
        // The launch is the parsed date plus the fraction of day of the parsed time; an unparsable
        // date means start now, and an earlier launch is raised to now.
        const DateTime launch = date ? *date + (time ? *time - std::floor(*time) : 0) : now;
        state_.origin = std::max(now, launch);
    } else {
        // Later records continue the memory as if there had been no pause.
        state_.origin = now - state_.storedRecords * period;
    }
    state_.acquiring = true;
}

void SimulatedProbe::stopAcquisition() {
    // The count is frozen before acquiring is cleared, since storedRecords() computes it from the
    // clock only while acquiring.
    state_.storedRecords = storedRecords();
    state_.acquiring = false;
}

void SimulatedProbe::setProbeClock(DateTime probeTime) {
    state_.clockOffsetDays = probeTime - clock_.localNow();
}

// Writes only with a state file and unsaved changes; a probe made without a file never writes.
void SimulatedProbe::persist() {
    if (!stateFile_.empty() && dirty_) {
        state_.save(stateFile_);
        dirty_ = false;
    }
}

// ---- Device access ----

int SimulatedProbe::enumerateDevices() {
    return present() ? 1 : 0;
}

// Absence is checked before access denial and that before a second open, so an absent probe always
// reports no device.
UsbStatus SimulatedProbe::openDevice(int deviceNumber) {
    if (!present() || deviceNumber != 0)
        return usb_status::kNoDevice;
    if (has(ProbeFault::AccessDenied))
        return usb_status::kAccessDenied;
    if (open_)
        return usb_status::kAlreadyOpen;
    open_ = true;
    return usb_status::kSuccess;
}

// Builds a USB string descriptor: its total length, descriptor type 3, then each character as a
// little-endian UTF-16 unit with a zero high byte. Only the name index gets text, so any other
// index gives the 2-byte header alone; a name of 10 characters gives length 22. The size of
// `descriptor` on entry caps the answer.
UsbStatus SimulatedProbe::getStringDescriptor(std::vector<std::uint8_t>& descriptor, int index, int) {
    if (!open_)
        return usb_status::kNotOpen;
    if (!present())
        return usb_status::kNoDevice;
    const std::string_view name = index == probe::kNameDescriptorIndex
                                      ? (has(ProbeFault::WrongMaker) ? kOtherMakerName : kProductName)
                                      : std::string_view{};
    std::vector<std::uint8_t> raw{byteOf(static_cast<int>(2 + 2 * name.size())), 3};
    for (char c : name) {
        raw.push_back(static_cast<std::uint8_t>(c));
        raw.push_back(0);
    }
    raw.resize(std::min(raw.size(), descriptor.size()));
    descriptor = std::move(raw);
    return usb_status::kSuccess;
}

UsbStatus SimulatedProbe::bindEndpoint(std::uint8_t endpoint) {
    if (!open_)
        return usb_status::kNotOpen;
    // The Busy fault lets the probe open but refuses the endpoint.
    if (has(ProbeFault::Busy))
        return usb_status::kBusy;
    return endpoint == kMemoryEndpoint || endpoint == kHeaderEndpoint ? usb_status::kSuccess
                                                                      : usb_status::kInvalidArgument;
}

// Streams and queued late events are reset while the stored state and an unplugged cable remain,
// then changes are written.
void SimulatedProbe::release() {
    for (std::size_t i = 0; i < streams_.size(); ++i)
        *streams_[i] = Stream{};
    lateEvents_.clear();
    open_ = false;
    persist();
}

// ---- Control requests ----

UsbStatus SimulatedProbe::injectedFailure(std::uint8_t request) {
    // Requests are counted only when the option is set; the cable is pulled before the checks
    // below, so the request that crosses the count already sees no device.
    if (options_.unplugAfterRequests && ++controlRequests_ > *options_.unplugAfterRequests && !unplugged_) {
        unplugged_ = true;
        dirty_ = true;
    }
    // A stalled request fails only while the probe is open and present; otherwise the normal
    // checks report the state.
    if (open_ && present() && options_.stalledRequest == request)
        return {UsbCode::IoError, "LIBUSB_ERROR_PIPE"};
    return usb_status::kSuccess;
}

// The request is logged before any check, so failed requests appear in requests() too, but with
// data only on success. The size of `buffer` on entry is the room the host offers; an unknown
// request gives no answer, which stalls when room was offered and succeeds empty otherwise.
UsbStatus SimulatedProbe::vendorIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) {
    requests_.push_back({true, request, {}});
    if (const UsbStatus failure = injectedFailure(request); !failure.ok())
        return buffer.clear(), failure;
    if (!open_)
        return buffer.clear(), usb_status::kNotOpen;
    if (!present())
        return buffer.clear(), usb_status::kNoDevice;
    const std::size_t room = buffer.size();
    if (busy() || (request == probe::kRequestId && has(ProbeFault::SilentToIdentity)))
        return buffer.clear(), usb_status::kIoError;
    answer(request, buffer);
    if (buffer.empty() && room > 0)
        return usb_status::kIoError; // a request the probe does not know: it stalls
    buffer.resize(std::min(buffer.size(), room));
    requests_.back().data = buffer;
    return usb_status::kSuccess;
}

void SimulatedProbe::answer(std::uint8_t request, std::vector<std::uint8_t>& buffer) {
    buffer.clear();
    switch (request) {
    case probe::kRequestId: {
        // With both identity faults on, the wrong-case text is set first and then cut to 6 bytes.
        std::string identity(probe::kIdentity);
        if (has(ProbeFault::IdentityWrongCase))
            identity = "IDTrevon";
        if (has(ProbeFault::IdentityShort))
            identity.resize(6);
        buffer.assign(identity.begin(), identity.end());
        break;
    }
    case probe::kReadVersion:
        buffer.assign(state_.version.begin(), state_.version.end());
        break;
    case probe::kReadNumMeas:
        // Two bytes, so a count above 65535 keeps only its low 16 bits.
        putBigEndian(buffer, static_cast<std::uint64_t>(storedRecords()), 2);
        break;
    case probe::kReadCounter: {
        // Whole minutes since counterEpoch added to the stored base; a negative total is sent as
        // 0.
        const double minutes =
            state_.counterMinutes + std::floor((clock_.localNow() - state_.counterEpoch) * 1440);
        putBigEndian(buffer, static_cast<std::uint64_t>(std::max(0.0, minutes)), 4);
        break;
    }
    case probe::kReadTime: {
        // Three bytes each: hour, minute, second here and day, month, year since 2000 below.
        const CivilDateTime now = decodeDateTime(probeNow());
        buffer = {byteOf(now.hour), byteOf(now.minute), byteOf(now.second)};
        break;
    }
    case probe::kReadDate: {
        const CivilDateTime now = decodeDateTime(probeNow());
        buffer = {byteOf(now.day), byteOf(now.month), byteOf(now.year - 2000)};
        break;
    }
    case probe::kReadSensors: {
        // A live reading is one fresh record generated at the probe's current time, with at least
        // one sensor so a record exists, padded with zeros to 64 bytes.
        SimulationProfile profile;
        profile.sensorCount = std::max(1, sensorCount());
        profile.periodMinutes = periodMinutes();
        profile.start = probeNow();
        profile.seed = state_.seed;
        SimulatedRecords records(profile);
        records.appendRecord(0, buffer);
        buffer.resize(64, 0);
        buffer[28] = sensorCount() > 0 ? 0x10 : 0x00; // sensor 1 answers on its bus
        break;
    }
    default:
        break;
    }
}

UsbStatus SimulatedProbe::vendorOut(std::uint8_t request, std::span<const std::uint8_t> payload) {
    requests_.push_back({false, request, {payload.begin(), payload.end()}});
    if (const UsbStatus failure = injectedFailure(request); !failure.ok())
        return failure;
    if (!open_)
        return usb_status::kNotOpen;
    if (!present())
        return usb_status::kNoDevice;
    if (busy())
        return usb_status::kIoError;
    obey(request, payload);
    return usb_status::kSuccess;
}

void SimulatedProbe::obey(std::uint8_t request, std::span<const std::uint8_t> payload) {
    // A never-ending erase sets a deadline no clock reaches; UnpluggedDuringErase pulls the cable
    // as the erase starts.
    auto startErase = [&](Milliseconds delay, bool neverEnds) {
        busyUntil_ = neverEnds ? Milliseconds::max() : clock_.elapsed() + delay;
        unplugged_ = unplugged_ || has(ProbeFault::UnpluggedDuringErase);
        dirty_ = true;
    };
    switch (request) {
    case probe::kWriteTime:
        if (payload.size() >= 3)
            if (const auto time = encodeDateTime(1899, 12, 30, payload[0], payload[1], payload[2])) {
                setProbeClock(std::floor(probeNow()) + *time);
                dirty_ = true;
            }
        break;
    case probe::kWriteDate:
        if (payload.size() >= 3)
            if (const auto date = encodeDateTime(2000 + payload[2], payload[1], payload[0])) {
                const DateTime now = probeNow();
                setProbeClock(*date + (now - std::floor(now)));
                dirty_ = true;
            }
        break;
    case probe::kStart:
        startAcquisition();
        dirty_ = true;
        break;
    case probe::kStop:
        stopAcquisition();
        dirty_ = true;
        break;
    case probe::kWriteParameter: {
        // The payload is block, field, chunk number, then text bytes up to a zero; a bad block or
        // field drops the request.
        if (payload.size() < 3 || payload[0] >= kHeaderBlocks || payload[1] >= kFieldsPerBlock)
            break;
        std::string& slot = state_.slots[HeaderValues::index(payload[0], payload[1])];
        // Chunk number 2 starts at 2 * kParameterChunk; a start at or past the slot size drops the
        // request.
        const std::size_t at = static_cast<std::size_t>(payload[2]) * probe::kParameterChunk;
        if (at >= probe::kSlotSize)
            break;
        // A chunk replaces the text from its place on; a chunk that skips one leaves blanks in between.
        slot.resize(std::min(slot.size(), at), '\0');
        slot.resize(at, ' ');
        // Copying stops at the first zero byte, the end of the payload, or a full slot.
        for (std::size_t i = 3; i < payload.size() && payload[i] != 0 && slot.size() < probe::kSlotSize; ++i)
            slot += static_cast<char>(payload[i]);
        // The fault puts a "?" right after the first ';' of the master block's probe number, so
        // reading it back differs from what was written.
        if (has(ProbeFault::GarbledParameters) && payload[0] == 0 && payload[1] == master::kProbeNumber)
            if (const auto value = slot.find(';'); value != std::string::npos)
                slot.insert(value + 1, "?");
        dirty_ = true;
        break;
    }
    case probe::kDeleteHeader:
        state_.slots.fill({});
        startErase(options_.headerEraseDelay, has(ProbeFault::EraseNeverEnds));
        break;
    case probe::kDeleteMemory:
        // The memory count is zeroed and an acquiring probe restarts its origin, so
        // storedRecords() counts from zero again.
        state_.storedRecords = 0;
        if (state_.acquiring)
            state_.origin = probeNow();
        startErase(options_.memoryEraseDelay,
                   has(ProbeFault::EraseNeverEnds) || has(ProbeFault::MemoryEraseNeverEnds));
        break;
    case probe::kReadHeader:
        armHeaderStream();
        break;
    case probe::kReadMemory:
        armMemoryStream();
        break;
    default:
        break; // the disconnect request, and codes the probe ignores
    }
}

// ---- Streams ----

void SimulatedProbe::armHeaderStream() {
    // The header image has one block per sensor plus the master block; each slot text is copied at
    // index * kSlotSize, cut to kSlotSize, with zeros after it.
    Stream& s = *streams_[streamIndex(kHeaderEndpoint)];
    s = Stream{};
    const int sensors = sensorCount();
    s.image.assign(static_cast<std::size_t>(sensors + 1) * probe::kBlockImageSize, 0);
    for (int block = 0; block <= sensors; ++block)
        for (int field = 0; field < kFieldsPerBlock; ++field) {
            const std::string& text = state_.slots[HeaderValues::index(block, field)];
            std::copy_n(text.begin(), std::min(text.size(), probe::kSlotSize),
                        s.image.begin() + static_cast<std::ptrdiff_t>(HeaderValues::index(block, field) *
                                                                      probe::kSlotSize));
        }
    // The preamble comes before the image; the short fault sends the preamble and only half the
    // image.
    s.total = probe::kPreambleSize + s.image.size();
    if (has(ProbeFault::ShortHeaderStream))
        s.total = probe::kPreambleSize + s.image.size() / 2;
    // The cable is pulled once half the stream has been delivered.
    if (has(ProbeFault::UnpluggedMidStream))
        s.unplugAt = s.total / 2;
    s.armed = true;
}

void SimulatedProbe::armMemoryStream() {
    // The record count is fixed here, so records made during the stream are not sent. The first
    // record is dated one period after origin, at the end of its first period.
    Stream& s = *streams_[streamIndex(kMemoryEndpoint)];
    s = Stream{};
    const int sensors = sensorCount();
    const int records = storedRecords();
    SimulationProfile profile;
    profile.sensorCount = sensors;
    profile.periodMinutes = periodMinutes();
    profile.start = state_.origin + profile.periodMinutes / 1440.0;
    profile.seed = state_.seed;
    profile.alarmEpisodes = {{600, 680}, {2100, 2140}};
    s.records = std::make_unique<SimulatedRecords>(profile);
    s.paddedSize = probe::paddedRecordSize(sensors);
    s.total = probe::kPreambleSize + static_cast<std::uint64_t>(records) * s.paddedSize;
    if (has(ProbeFault::ShortMemoryStream))
        s.total = probe::kPreambleSize + static_cast<std::uint64_t>(records / 2) * s.paddedSize + 16;
    if (has(ProbeFault::UnpluggedMidStream))
        s.unplugAt = std::max<std::uint64_t>(s.total / 2, 1);
    s.armed = true;
}

// Only the two stream endpoints and the exact stream buffer size are accepted; the read command
// need not have come yet, since delivery waits for both flags.
UsbStatus SimulatedProbe::startReading(std::uint8_t endpoint, std::size_t bufferSize, int numberOfBuffers,
                                       int) {
    if (!open_)
        return usb_status::kNotOpen;
    if (!present())
        return usb_status::kNoDevice;
    if ((endpoint != kMemoryEndpoint && endpoint != kHeaderEndpoint) ||
        bufferSize != probe::kStreamBufferSize || numberOfBuffers < 1)
        return usb_status::kInvalidArgument;
    Stream& s = *streams_[streamIndex(endpoint)];
    s.reading = true;
    s.startedAt = clock_.elapsed();
    return usb_status::kSuccess;
}

std::size_t SimulatedProbe::deliverCompletions() {
    std::size_t delivered = 0;
    // Queued late completions are delivered first and carry no buffer.
    for (std::uint8_t endpoint : std::exchange(lateEvents_, {})) {
        complete(endpoint);
        ++delivered;
    }
    for (std::size_t i = 0; i < streams_.size(); ++i) {
        Stream& s = *streams_[i];
        std::uint64_t allowed = s.total;
        // With pacing, the allowed bytes are the rate times elapsed time plus one buffer: 6400
        // bytes per second after 500 ms allows 3200 bytes plus one buffer.
        if (options_.bytesPerSecond > 0)
            allowed = std::min<std::uint64_t>(
                allowed, options_.bytesPerSecond *
                                 static_cast<std::uint64_t>((clock_.elapsed() - s.startedAt).count()) / 1000 +
                             probe::kStreamBufferSize);
        for (std::size_t n = 0; n < options_.buffersPerDelivery; ++n) {
            if (!s.armed || !s.reading || !present() || s.sent >= allowed)
                break;
            // The last buffer may be short when the total is not a multiple of the buffer size.
            const std::size_t size =
                static_cast<std::size_t>(std::min<std::uint64_t>(probe::kStreamBufferSize, s.total - s.sent));
            s.fill(s.sent, size);
            s.sent += size;
            s.hasReady = true;
            // Thanks to the short-circuit, buffersSent grows only while FailedBuffers is on.
            s.readyFails = has(ProbeFault::FailedBuffers) && ++s.buffersSent % kFailedBufferEvery == 0;
            // The buffer that crosses unplugAt is still completed, but its readData reports the
            // device gone.
            if (s.unplugAt != 0 && s.sent >= s.unplugAt) {
                unplugged_ = true;
                dirty_ = true;
            }
            complete(endpointOf(i));
            ++delivered;
        }
    }
    return delivered;
}

UsbStatus SimulatedProbe::readData(std::uint8_t endpoint, std::vector<std::uint8_t>& buffer) {
    // An unplugged probe loses even a buffer that was ready.
    if (unplugged_)
        return buffer.clear(), usb_status::kDeviceGone;
    Stream& s = *streams_[streamIndex(endpoint)];
    if (!s.hasReady)
        return buffer.clear(), usb_status::kNoData;
    // The ready flag is cleared before the failure check, so a failed buffer is not offered again.
    s.hasReady = false;
    if (s.readyFails)
        return buffer.clear(), usb_status::kIoError;
    buffer = s.ready;
    return usb_status::kSuccess;
}

void SimulatedProbe::stopReading(std::uint8_t endpoint) {
    Stream& s = *streams_[streamIndex(endpoint)];
    // Late completions are queued only when reading was on, so a second stopReading adds none.
    if (s.reading && has(ProbeFault::EventsAfterEnd))
        lateEvents_.insert(lateEvents_.end(), kLateEvents, endpoint);
    s.reading = false;
    s.armed = false;
    s.hasReady = false;
}

} // namespace velmor
