// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A probe link on a simulated probe, a fake clock and a scratch program directory.

#include "core/link/link_fakes.hpp"
#include "link/probe_link.hpp"
#include "link/simulated_probe.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace velmor::test {

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory =
            std::filesystem::temp_directory_path() / ("velmor-link-" + std::to_string(::getpid()) + "-" +
                                                      info->test_suite_name() + "-" + info->name());
        std::filesystem::create_directories(directory);
    }
    void TearDown() override {
        link.reset();
        probe.reset();
        std::filesystem::remove_all(directory);
    }

    void make(ProbeFaults faults = 0) { make(SimulatedProbeState::demo(clock.localNow()), faults); }
    void make(SimulatedProbeState state, ProbeFaults faults = 0) {
        link.reset();
        SimulatedProbe::Options options;
        options.faults = faults;
        probe = std::make_unique<SimulatedProbe>(clock, std::move(state), options);
        link = std::make_unique<ProbeLink>(*probe, clock, pump);
    }
    // A probe holding exactly `records` records and no longer acquiring.
    SimulatedProbeState stoppedWith(int records, int sensors = 1, int period = 15) {
        SimulatedProbeState state = SimulatedProbeState::demo(clock.localNow(), sensors, period, 1);
        state.acquiring = false;
        state.storedRecords = records;
        state.origin = clock.localNow() - records * period / 1440.0;
        return state;
    }

    // Connects and forgets the connection's own requests.
    void connect() {
        ASSERT_TRUE(link->connect());
        probe->clearRequests();
    }

    // The memory transfer, with the records handed over gathered back to back (as the dump holds them).
    struct Memory {
        MemoryTransfer transfer;
        std::string records;
    };
    Memory readMemory(const HeaderValues& header, int count, const MemoryStreamObserver& observer = {}) {
        Memory memory;
        memory.transfer = link->readMemory(
            header, count,
            [&memory](std::span<const std::uint8_t> record) {
                memory.records.append(record.begin(), record.end());
            },
            observer);
        return memory;
    }

    static std::string fileBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    FakeClock clock;
    FakePump pump;
    RecordingUi ui;
    std::filesystem::path directory;
    std::unique_ptr<SimulatedProbe> probe;
    std::unique_ptr<ProbeLink> link;
};

} // namespace velmor::test
