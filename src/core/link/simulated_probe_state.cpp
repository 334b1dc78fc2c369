// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/simulated_probe_state.hpp"

#include "base/cp1252.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "files/output_file.hpp"
#include "link/header_slots.hpp"
#include "link/simulated_records.hpp"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace velmor {

namespace {
// The first line of every state file, checked by load.
constexpr std::string_view kMagic = "velmor-simulated-probe 1";

// Stored texts may hold any byte; control bytes and "%" are written as %XX so that a line stays a line.
std::string escape(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x20 || c == '%' || c == 0x7F) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Turns each "%" and the two uppercase hex digits after it back into one byte, as escape writes
// them.
std::string unescape(std::string_view text) {
    auto hex = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
} // namespace

// A header is generated for the given sensors and period, with English labels, and the probe is
// set as acquiring since `days` ago, so it holds records from that time on. The counter starts at
// 65536 minutes at that same moment.
SimulatedProbeState SimulatedProbeState::demo(DateTime now, int sensors, int periodMinutes, double days) {
    SimulationProfile profile;
    profile.sensorCount = sensors;
    profile.periodMinutes = periodMinutes;
    profile.start = now - days;
    const HeaderValues header = simulatedHeader(profile);
    const Labels& labels = Labels::english();
    SimulatedProbeState state;
    for (int block = 0; block <= sensors; ++block)
        for (int field = 0; field < kFieldsPerBlock; ++field)
            state.setField(block, field, block == 0 ? labels.master[field] : labels.sensor[field],
                           header.field(block, field));
    state.acquiring = true;
    state.origin = now - days;
    state.counterMinutes = 65536;
    state.counterEpoch = now - days;
    return state;
}

// at() rejects a block or field whose slot index lies outside the slots.
std::string SimulatedProbeState::value(int block, int field) const {
    const std::string& text = slots.at(HeaderValues::index(block, field));
    return headerSlotValue({reinterpret_cast<const unsigned char*>(text.data()), text.size()});
}

void SimulatedProbeState::setField(int block, int field, const std::string& label,
                                   const std::string& valueUtf8) {
    // Label and value are combined into the slot text, then converted from UTF-8 to Windows-1252
    // as the probe stores it.
    slots.at(HeaderValues::index(block, field)) = utf8ToCp1252(headerFieldText(label, block, valueUtf8));
}

// The file is replaced atomically, so a failure before commit leaves the old file in place. Times
// keep nine decimals of a day. Empty slots are not written, and load leaves them empty.
void SimulatedProbeState::save(const std::filesystem::path& file) const {
    OutputFile out(file, OutputFile::Replace::Atomically);
    auto line = [&](std::string_view key, const std::string& value) {
        out.write(key);
        out.write('=');
        out.write(value);
        out.write('\n');
    };
    out.write(kMagic);
    out.write('\n');
    line("version", escape(version));
    line("acquiring", acquiring ? "1" : "0");
    line("origin", formatFixed(origin, 9));
    line("storedRecords", formatInt(storedRecords));
    line("clockOffsetDays", formatFixed(clockOffsetDays, 9));
    line("counterMinutes", formatInt(counterMinutes));
    line("counterEpoch", formatFixed(counterEpoch, 9));
    line("seed", formatInt(seed));
    for (int element = 0; element < kWorkingElements; ++element)
        if (!slots[static_cast<std::size_t>(element)].empty())
            line("slot." + formatInt(element), escape(slots[static_cast<std::size_t>(element)]));
    out.commit();
}

// Lines without "=" and unknown keys are skipped, and a key that is missing keeps its default. A
// number that fails to convert is reported with the file and line number; a slot index outside the
// slots is an error of its own.
SimulatedProbeState SimulatedProbeState::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError(file, "open", errno);
    std::string line;
    if (!std::getline(in, line) || line != kMagic)
        throw FileContentError(file, 1, line, "is not the state file of a simulated probe");
    SimulatedProbeState state;
    long number = 1;
    while (std::getline(in, line)) {
        ++number;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        try {
            if (key == "version")
                state.version = unescape(value);
            else if (key == "acquiring")
                state.acquiring = value == "1";
            else if (key == "origin")
                state.origin = parseReal(value);
            else if (key == "storedRecords")
                state.storedRecords = parseInt(value);
            else if (key == "clockOffsetDays")
                state.clockOffsetDays = parseReal(value);
            else if (key == "counterMinutes")
                state.counterMinutes = parseInt(value);
            else if (key == "counterEpoch")
                state.counterEpoch = parseReal(value);
            else if (key == "seed")
                state.seed = static_cast<std::uint32_t>(parseInt(value));
            else if (key.starts_with("slot.")) {
                const int element = parseInt(key.substr(5));
                if (element < 0 || element >= kWorkingElements)
                    throw FileContentError(file, number, key, "is not a header slot");
                state.slots[static_cast<std::size_t>(element)] = unescape(value);
            }
        } catch (const ConversionError& error) {
            throw error.located(file, number);
        }
    }
    return state;
}

// XDG_STATE_HOME is used when set and not empty, otherwise HOME/.local/state, and the current
// directory when HOME is unset.
std::filesystem::path defaultSimulatedProbeFile() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::filesystem::path(state) / "velmor" / "simulated-probe.state";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "state" / "velmor" / "simulated-probe.state";
}

} // namespace velmor
