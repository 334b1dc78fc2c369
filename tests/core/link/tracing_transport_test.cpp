// SPDX-License-Identifier: GPL-3.0-or-later
// The trace for field support: one line per control request and stream event, written out here by hand.

#include "base/errors.hpp"
#include "core/link/link_fixture.hpp"
#include "core/link/scripted_transport.hpp"
#include "link/link_error.hpp"
#include "link/tracing_transport.hpp"

#include <fstream>

using namespace velmor;
using namespace velmor::test;

namespace {
// Collects the trace file's lines in order, leaving out any line that starts with '#', so only the
// request and event lines are compared. A file that cannot be opened gives an empty list, because
// the first getline already fails.
std::vector<std::string> traceLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with('#'))
            lines.push_back(line);
    return lines;
}
} // namespace

// The first field of each line is the fixture clock in milliseconds. Lines written before the
// first advance are stamped 5, the ones after the second are stamped 25, and the closing stop is
// stamped 125, so the clock moved 100 ms while the memory read ran.
TEST_F(LinkTest, TheTraceHasOneLinePerRequestAndStreamEvent) {
    auto scripted = std::make_unique<ScriptedTransport>();
    // The preamble, then one record of a probe without sensors and its padding, in three buffers.
    scripted->memoryBuffers = {
        std::vector<std::uint8_t>(64, 0xA5),
        {0x0C, 0x0C, 0x1A, 0x0A, 0x1E, 0x00, 0x8C, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F},
        std::vector<std::uint8_t>(48, 0x00)};
    const auto file = directory / "trace.txt";
    // The tracing transport owns the scripted transport, and the link talks only to the tracing
    // wrapper, so each request the link makes passes through the trace.
    TracingTransport traced(std::move(scripted), clock, file);
    ProbeLink tracedLink(traced, clock, pump);
    clock.advance(Milliseconds{5});
    ASSERT_TRUE(tracedLink.connect());
    clock.advance(Milliseconds{20});
    // The failed count request appears in the trace as the 0x1a control request ending in a pipe
    // error.
    EXPECT_THROW(tracedLink.readMeasurementCount(), LinkError); // the trace shows why
    HeaderValues header;
    // "0" sensors matches the sensorless record scripted above.
    header.masterField(master::kSensorNumber) = "0";
    EXPECT_EQ(tracedLink.readMemory(header, 1, [](std::span<const std::uint8_t>) {}).recordsStored, 1);

    // Data is written as two lowercase hex digits per byte: the 64 bytes of 0xA5 give 128
    // characters, and the 48 zero bytes give 96 '0's.
    std::string preamble; // 64 bytes of a5
    for (int i = 0; i < 64; ++i)
        preamble += "a5";
    // Each line reads: time, direction ("--" when no data moves), operation with its code or
    // endpoint, value, length, status, and then any data.
    const std::vector<std::string> expected = {
        "5 -- release - - -",
        "5 -- enumerate - 1 -",
        "5 -- open 0 - success",
        "5 IN std:0x06 0x0301 14 success 120354007200650076006f006e00",
        "5 -- bind:0x82 - - success",
        "5 -- bind:0x81 - - success",
        "5 IN ctrl:0x1e 0x0000 8 success 4944545245564f4e",
        "25 IN ctrl:0x1a 0x0000 0 transfer-failed/LIBUSB_ERROR_PIPE",
        "25 OUT ctrl:0x22 0x0000 0 success",
        "25 -- start:0x81 - 64x8 success",
        "25 IN ep:0x81 - 64 success " + preamble,
        "25 IN ep:0x81 - 16 success 0c0c1a0a1e008c00010000000000007f",
        "25 IN ep:0x81 - 48 success " + std::string(96, '0'),
        "125 -- stop:0x81 - - -",
    };
    // The whole list is compared at once, so an extra, missing or reordered line fails the test.
    EXPECT_EQ(traceLines(file), expected);
}

// The constructor does not create missing parent directories, so an unwritable path throws
// FileError at construction, before any request.
TEST_F(LinkTest, ATraceFileThatCannotBeMadeIsAFileError) {
    EXPECT_THROW(
        TracingTransport(std::make_unique<ScriptedTransport>(), clock, directory / "no" / "such" / "t.txt"),
        FileError);
}
