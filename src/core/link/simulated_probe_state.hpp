// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the simulated probe remembers between two runs of the program: its stored header texts, its
// acquisition, its clock and its counter. Kept in a small text file so that a probe initialised in one run
// is read in the next.

#include "base/datetime.hpp"
#include "data/header_values.hpp"
#include "data/labels.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace velmor {

struct SimulatedProbeState {
    // Stored texts, Windows-1252 bytes as the probe keeps them: "label;value;" per field, 16 blocks of 32.
    std::array<std::string, kWorkingElements> slots;
    std::string version = "29"; // two characters: firmware 2.9
    bool acquiring = false;
    // Probe-clock time from which records are counted: record i is stamped origin + (i + 1) periods.
    DateTime origin = 0;
    int storedRecords = 0;           // records held when acquisition is stopped
    double clockOffsetDays = 0;      // probe clock minus local time
    std::int64_t counterMinutes = 0; // operating time at counterEpoch
    DateTime counterEpoch = 0;       // local time
    std::uint32_t seed = 2026;

    // A probe that was launched `days` ago with the given sensors and period, running since.
    static SimulatedProbeState demo(DateTime now, int sensors = 1, int periodMinutes = 15, double days = 30);

    // The value of a stored field (what the probe would send back), in UTF-8.
    std::string value(int block, int field) const;
    void setField(int block, int field, const std::string& label, const std::string& valueUtf8);

    // Throws FileError, or FileContentError for a file that is not a simulated probe's.
    static SimulatedProbeState load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;
};

// Where the simulated probe lives when no state file is named: $XDG_STATE_HOME/velmor, else
// ~/.local/state/velmor. The command-line tool and the desktop program share it.
std::filesystem::path defaultSimulatedProbeFile();

} // namespace velmor
