// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A complete virtual probe behind the transport interface: the demo and training probe of the product, and
// the probe the tests read. It answers every command as a real probe does, keeps its header as stored texts,
// generates realistic records at its integration period while it acquires, runs its own clock, erases with a
// delay, and streams its header and memory in 64-byte buffers. Faults can be switched on to show how the
// program copes with a probe or a cable that misbehaves. Its state can live in a file.

#include "link/clock.hpp"
#include "link/simulated_probe_state.hpp"
#include "link/simulated_records.hpp"
#include "link/transport.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

enum class ProbeFault : unsigned {
    Absent = 1u << 0,              // no probe on the bus
    WrongMaker = 1u << 1,          // string descriptor 1 without the maker's name
    SilentToIdentity = 1u << 2,    // the identity request fails
    IdentityWrongCase = 1u << 3,   // answers "IDTrevon"
    IdentityShort = 1u << 4,       // answers 6 bytes only
    EraseNeverEnds = 1u << 5,      // busy for ever after an erase
    ShortHeaderStream = 1u << 6,   // the header stream stops half way
    ShortMemoryStream = 1u << 7,   // the memory stream stops half way
    FailedBuffers = 1u << 8,       // one buffer in 50 cannot be read
    EventsAfterEnd = 1u << 9,      // completions still arrive after reading stopped
    UnpluggedMidStream = 1u << 10, // the cable is pulled half way through a stream
    AccessDenied = 1u << 11,       // found, but this user may not open it
    Busy = 1u << 12,               // opened, but another program holds its interface
    // Busy for ever after a memory erase (the header erase is fine).
    MemoryEraseNeverEnds = 1u << 13,
    // Stores the probe number wrongly, so a read-back differs.
    GarbledParameters = 1u << 14,
    // The cable is pulled as soon as an erase starts.
    UnpluggedDuringErase = 1u << 15,
};
using ProbeFaults = unsigned;
constexpr ProbeFaults operator|(ProbeFault a, ProbeFault b) {
    return unsigned(a) | unsigned(b);
}

// Names for the command line ("absent", "wrong-maker", ...); nothing for an unknown name.
std::optional<ProbeFault> probeFaultNamed(std::string_view name);

struct ControlRequest {
    bool in = false;
    std::uint8_t request = 0;
    std::vector<std::uint8_t> data; // sent (out) or answered (in)
};

class SimulatedProbe final : public Transport {
public:
    struct Options {
        ProbeFaults faults = 0;
        Milliseconds headerEraseDelay{1500};
        Milliseconds memoryEraseDelay{4000};
        // Stream speed; 0 sends as fast as the program takes the buffers.
        std::size_t bytesPerSecond = 0;
        // Buffers handed over per deliverCompletions at most.
        std::size_t buffersPerDelivery = 512;
        // A request the probe stalls every time it comes, as a firmware that refuses it.
        std::optional<std::uint8_t> stalledRequest;
        // The cable is pulled once this many control requests were made (the connection's included).
        std::optional<long> unplugAfterRequests;
    };
    // Adds one fault of the command line to `options`: a name of probeFaultNamed, "stall:CODE" (the request
    // code in decimal or 0x hexadecimal) or "unplug-after:N". False when `text` is none of them.
    static bool addFault(std::string_view text, Options& options);

    SimulatedProbe(Clock& clock, SimulatedProbeState state, Options options);
    SimulatedProbe(Clock& clock, SimulatedProbeState state)
        : SimulatedProbe(clock, std::move(state), Options{}) {}
    // The probe kept in `stateFile`: loaded when the file exists (a fresh demo probe otherwise) and written
    // back whenever the link releases it.
    static std::unique_ptr<SimulatedProbe> fromFile(Clock& clock, const std::filesystem::path& stateFile,
                                                    Options options);
    ~SimulatedProbe() override;

    int enumerateDevices() override;
    UsbStatus openDevice(int deviceNumber) override;
    UsbStatus getStringDescriptor(std::vector<std::uint8_t>& descriptor, int index, int languageId) override;
    UsbStatus bindEndpoint(std::uint8_t endpoint) override;
    UsbStatus vendorIn(std::uint8_t request, std::vector<std::uint8_t>& buffer) override;
    UsbStatus vendorOut(std::uint8_t request, std::span<const std::uint8_t> payload) override;
    UsbStatus startReading(std::uint8_t endpoint, std::size_t bufferSize, int numberOfBuffers,
                           int maxErrorCount) override;
    UsbStatus readData(std::uint8_t endpoint, std::vector<std::uint8_t>& buffer) override;
    void stopReading(std::uint8_t endpoint) override;
    void release() override;
    std::size_t deliverCompletions() override;

    const SimulatedProbeState& state() const noexcept { return state_; }
    Options& options() noexcept { return options_; }
    // Every control request since the last clear, in order.
    const std::vector<ControlRequest>& requests() const noexcept { return requests_; }
    void clearRequests() { requests_.clear(); }
    bool isOpen() const noexcept { return open_; }

    // The probe's own calendar clock and the records it holds now.
    DateTime probeNow() const;
    int storedRecords() const;
    int sensorCount() const;
    int periodMinutes() const;

private:
    bool has(ProbeFault fault) const noexcept { return (options_.faults & unsigned(fault)) != 0; }
    bool present() const noexcept { return !has(ProbeFault::Absent) && !unplugged_; }
    bool busy() const;
    void answer(std::uint8_t request, std::vector<std::uint8_t>& buffer);
    void obey(std::uint8_t request, std::span<const std::uint8_t> payload);
    void armHeaderStream();
    void armMemoryStream();
    void startAcquisition();
    void stopAcquisition();
    void setProbeClock(DateTime probeTime);
    void persist();
    // The control request just logged under the faults that stop it: its failure, or success to go on.
    UsbStatus injectedFailure(std::uint8_t request);

    struct Stream;
    Clock& clock_;
    SimulatedProbeState state_;
    Options options_;
    std::filesystem::path stateFile_;
    bool open_ = false;
    bool unplugged_ = false;
    bool dirty_ = false;
    long controlRequests_ = 0;
    std::optional<Milliseconds> busyUntil_;          // an erase in progress; nothing when idle
    std::array<std::unique_ptr<Stream>, 2> streams_; // [0] memory 0x81, [1] header 0x82
    std::vector<std::uint8_t> lateEvents_;
    std::vector<ControlRequest> requests_;
};

} // namespace velmor
