// SPDX-License-Identifier: GPL-3.0-or-later
// The header and memory streams and the erase time-outs, on the simulated probe and a fake clock.

#include "core/link/link_fixture.hpp"
#include "core/link/scripted_transport.hpp"
#include "link/link_error.hpp"
#include "link/probe_protocol.hpp"

using namespace velmor;
using namespace velmor::test;

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes repeated(std::size_t count, std::uint8_t value) {
    return Bytes(count, value);
}
Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The stream cut into buffers of `size` bytes (the last one shorter).
std::vector<Bytes> buffers(const Bytes& stream, std::size_t size) {
    std::vector<Bytes> out;
    for (std::size_t at = 0; at < stream.size(); at += size)
        out.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                         stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), at + size)));
    return out;
}
} // namespace

TEST_F(LinkTest, HeaderStreamOfOneSensor) {
    SimulatedProbeState state = stoppedWith(10, 1);
    state.setField(1, 0, "Sensor Number", "2"); // stored with the label "Sensor Number1"
    state.slots[HeaderValues::index(1, 5)] = std::string("Radon Background Noise1;only one separator");
    state.slots[HeaderValues::index(1, 6)] = std::string("no separator at all");
    make(state);
    connect();
    HeaderValues header;
    header.field(2, 0) = "kept";
    header = link->readHeader(header);
    EXPECT_EQ(header.masterField(master::kSensorNumber), "1");
    EXPECT_EQ(header.masterField(master::kProbeNumber), "R1042");
    EXPECT_EQ(header.masterField(master::kComment), "Demonstration probe\tBasement, north wall");
    EXPECT_EQ(header.field(1, 0), "2");
    EXPECT_EQ(header.field(1, 5), "");
    EXPECT_EQ(header.field(1, 6), "");
    EXPECT_EQ(header.field(2, 0), "kept"); // blocks after the sensor count keep their values
    EXPECT_FALSE(link->streaming());
    ASSERT_EQ(probe->requests().size(), 1u);
    EXPECT_EQ(probe->requests()[0].request, 0x20);
}

TEST_F(LinkTest, MemoryRecordsAreHandedUpWithoutPreambleOrPadding) {
    // Records of one block for the probe and one per sensor, written out here byte by byte.
    const Bytes probe0 = {0x0C, 0x0C, 0x1A, 0x0A, 0x1E, 0x00, 0x8C, 0x00,
                          0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const Bytes sensor0 = {0x00, 0x2A, 0x00, 0x00, 0x81, 0x34, 0x9E, 0x02,
                           0x11, 0x05, 0x7F, 0x01, 0x00, 0x00, 0x00, 0xFF};
    const Bytes probe1 = {0x0C, 0x0C, 0x1A, 0x0A, 0x2D, 0x00, 0x8B, 0x00,
                          0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const Bytes sensor1 = {0x00, 0x2B, 0x00, 0x01, 0x82, 0x34, 0x9F, 0x02,
                           0x10, 0x05, 0x80, 0x01, 0x00, 0x00, 0x00, 0xFE};
    const Bytes preamble = repeated(64, 0xA5);
    struct Case {
        int sensors;
        Bytes stream;
        std::size_t bufferSize;
        int count;
        Bytes expected;
    };
    const Case cases[] = {
        // One sensor: 32-byte records in 64-byte slots; a third record beyond the count is ignored.
        {1,
         joined({preamble, probe0, sensor0, repeated(32, 0xEE), probe1, sensor1, repeated(32, 0xEE),
                 repeated(64, 0x77)}),
         64, 2, joined({probe0, sensor0, probe1, sensor1})},
        // The same stream in buffers that do not end where records do.
        {1, joined({preamble, probe0, sensor0, repeated(32, 0xEE), probe1, sensor1, repeated(32, 0xEE)}), 40,
         2, joined({probe0, sensor0, probe1, sensor1})},
        // Three sensors: a 64-byte record takes 128 bytes of the stream.
        {3,
         joined({preamble, probe0, sensor0, sensor1, sensor0, repeated(64, 0xEE), probe1, sensor1, sensor0,
                 sensor1, repeated(64, 0xEE)}),
         64, 2, joined({probe0, sensor0, sensor1, sensor0, probe1, sensor1, sensor0, sensor1})},
        // No sensor: a 16-byte record in 64.
        {0, joined({preamble, probe1, repeated(48, 0xEE)}), 64, 1, probe1},
    };
    for (const Case& c : cases) {
        ScriptedTransport scripted;
        scripted.memoryBuffers = buffers(c.stream, c.bufferSize);
        ProbeLink scriptedLink(scripted, clock, pump);
        ASSERT_TRUE(scriptedLink.connect());
        HeaderValues header;
        header.masterField(master::kSensorNumber) = std::to_string(c.sensors);
        Bytes records;
        const MemoryTransfer transfer =
            scriptedLink.readMemory(header, c.count, [&](std::span<const std::uint8_t> r) {
                records.insert(records.end(), r.begin(), r.end());
            });
        EXPECT_EQ(transfer.recordsStored, c.count) << c.sensors;
        EXPECT_EQ(records, c.expected) << c.sensors << " sensors, buffers of " << c.bufferSize;
    }
}

TEST_F(LinkTest, MemoryStreamOfEverySensorCountArrivesWhole) {
    for (const int sensors : {0, 1, 3, 4}) {
        make(stoppedWith(700, sensors));
        connect();
        HeaderValues header;
        header = link->readHeader(header);
        const Memory memory = readMemory(header, 700);
        EXPECT_EQ(memory.transfer.recordsStored, 700);
        EXPECT_FALSE(memory.transfer.cancelled);
        EXPECT_EQ(memory.records.size(), 700 * probe::recordSize(sensors)) << sensors;
    }
}

TEST_F(LinkTest, MemoryStreamWithMoreRecordsThanAnnounced) {
    make(stoppedWith(50, 2));
    connect();
    HeaderValues header;
    header = link->readHeader(header);
    const std::string all = readMemory(header, 50).records;
    long received = -1;
    const Memory memory = readMemory(header, 40, {[&](long records) { received = records; }, {}});
    EXPECT_EQ(memory.transfer.recordsStored, 40);
    EXPECT_EQ(memory.records, all.substr(0, 40 * probe::recordSize(2)));
    EXPECT_EQ(received, 50);
}

TEST_F(LinkTest, AProbeThatSendsNothingEndsAfterOneQuietInterval) {
    make(stoppedWith(0));
    connect();
    HeaderValues header = simulatedHeader({});
    const Milliseconds before = clock.elapsed();
    const Memory memory = readMemory(header, 0);
    EXPECT_EQ(memory.transfer.recordsStored, 0);
    EXPECT_EQ(clock.elapsed() - before, kMemoryQuietInterval);
    EXPECT_TRUE(memory.records.empty());
}

TEST_F(LinkTest, APacedProbeTakesItsTimeAndTheStreamWaitsForIt) {
    SimulatedProbe::Options options;
    options.bytesPerSecond = 64000; // one buffer a millisecond
    probe = std::make_unique<SimulatedProbe>(clock, stoppedWith(1000, 1), options);
    link = std::make_unique<ProbeLink>(*probe, clock, pump);
    connect();
    HeaderValues header = simulatedHeader({});
    const Milliseconds before = clock.elapsed();
    EXPECT_EQ(readMemory(header, 1000).transfer.recordsStored, 1000);
    const Milliseconds took = clock.elapsed() - before;
    EXPECT_GE(took, Milliseconds{1000});
    EXPECT_LE(took, Milliseconds{1000} + kMemoryQuietInterval + Milliseconds{5});
}

TEST_F(LinkTest, ABusyMomentOfTheProgramDoesNotEndAStreamWhoseBuffersAreWaiting) {
    // A repaint (or a blocked terminal) that holds the pump longer than the quiet interval while the probe
    // keeps sending: the buffers that arrived meanwhile are taken before the quiet is judged.
    make(stoppedWith(2000, 1));
    connect();
    HeaderValues header = simulatedHeader({});
    pump.onPump = [this] {
        if (pump.pumps == 1)
            clock.advance(kMemoryQuietInterval + Milliseconds{50});
    };
    EXPECT_EQ(readMemory(header, 2000).transfer.recordsStored, 2000);
}

TEST_F(LinkTest, LateEventsChangeNothing) {
    make(stoppedWith(20), unsigned(ProbeFault::EventsAfterEnd));
    connect();
    HeaderValues header;
    header = link->readHeader(header);
    const Memory first = readMemory(header, 20);
    EXPECT_EQ(probe->deliverCompletions(), 3u);
    EXPECT_FALSE(link->streaming());

    // Late completions that reach the next stream of the same endpoint are not taken for lost buffers.
    readMemory(header, 20);
    const Memory again = readMemory(header, 20);
    EXPECT_EQ(again.transfer.recordsStored, 20);
    EXPECT_EQ(again.records, first.records);
}

TEST_F(LinkTest, AStreamAskedForWhileOneRunsIsRefusedWithoutAWordToTheProbe) {
    // An event handler run by the pump in the middle of a reading (another menu command) asks for the header:
    // the probe must not be told to start a second stream into the first.
    make(stoppedWith(500, 1));
    connect();
    const HeaderValues header = simulatedHeader({});
    std::optional<std::string> nested;
    pump.onPump = [&] {
        if (nested)
            return;
        try {
            link->readHeader(header);
            nested = "read";
        } catch (const LinkError& error) {
            nested = error.what();
        }
    };
    const Memory memory = readMemory(header, 500);
    ASSERT_TRUE(nested.has_value());
    EXPECT_NE(nested->find("another transfer"), std::string::npos) << *nested;
    EXPECT_EQ(memory.transfer.recordsStored, 500);
    ASSERT_EQ(probe->requests().size(), 1u);
    EXPECT_EQ(probe->requests()[0].request, probe::kReadMemory);
}

TEST_F(LinkTest, UntrustworthyStreamsAreClearErrorsAndTheNextConnectRecovers) {
    struct Case {
        ProbeFault fault;
        bool header; // the fault shows on the header stream
        std::string message;
    };
    const Case cases[] = {
        {ProbeFault::ShortHeaderStream, true, "header transfer ended early"},
        {ProbeFault::ShortMemoryStream, false, "memory transfer ended early: 100 of 200 records"},
        {ProbeFault::FailedBuffers, true, "could not be read"},
        {ProbeFault::UnpluggedMidStream, true, "disconnected during the transfer"},
    };
    for (const Case& c : cases) {
        make(stoppedWith(200, 1), unsigned(c.fault));
        connect();
        HeaderValues header = simulatedHeader({});
        const HeaderValues before = header;
        try {
            if (c.header)
                header = link->readHeader(header);
            else
                readMemory(header, 200);
            ADD_FAILURE() << "no error for fault " << unsigned(c.fault);
        } catch (const LinkError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(header.masterField(master::kProbeNumber), before.masterField(master::kProbeNumber));
        EXPECT_FALSE(link->streaming());

        probe->options().faults = 0;
        if (c.fault == ProbeFault::UnpluggedMidStream) {
            EXPECT_FALSE(link->connect()); // gone until plugged in again
            EXPECT_EQ(link->connect().failure, ConnectFailure::NotFound);
            continue;
        }
        ASSERT_TRUE(link->connect());
        header = link->readHeader(header);
        EXPECT_EQ(readMemory(header, 200).transfer.recordsStored, 200);
    }
}

TEST_F(LinkTest, EraseWaitsForTheIdentity) {
    struct Case {
        std::uint8_t request;
        Milliseconds delay;
        bool neverEnds;
        bool finished;
        Milliseconds waited;
    };
    const Case cases[] = {
        {0x1D, Milliseconds{0}, false, true, Milliseconds{0}},       // finished at once: no sleep
        {0x1D, Milliseconds{1500}, false, true, Milliseconds{2000}}, // answered at the second poll
        {0x1D, Milliseconds{0}, true, false, Milliseconds{12000}},   // never ends: 12 s time-out
        {0x1C, Milliseconds{0}, true, false, Milliseconds{180000}},  // memory: 180 s time-out
    };
    for (const Case& c : cases) {
        SimulatedProbe::Options options;
        options.headerEraseDelay = options.memoryEraseDelay = c.delay;
        options.faults = c.neverEnds ? unsigned(ProbeFault::EraseNeverEnds) : 0;
        link.reset();
        probe = std::make_unique<SimulatedProbe>(clock, SimulatedProbeState::demo(clock.localNow()), options);
        link = std::make_unique<ProbeLink>(*probe, clock, pump);
        connect();
        const Milliseconds before = clock.elapsed();
        const long pumpsBefore = pump.pumps;
        std::vector<Milliseconds> heard;
        const auto waiting = [&](Milliseconds waited) { heard.push_back(waited); };
        bool finished = true;
        try {
            c.request == 0x1D ? link->deleteHeader(waiting) : link->deleteMemory(waiting);
        } catch (const LinkError& error) {
            finished = false;
            EXPECT_NE(std::string(error.what()).find("did not answer again within"), std::string::npos);
        }
        EXPECT_EQ(finished, c.finished);
        // The wait is told before each nap: a window or the terminal can show that it goes on.
        EXPECT_EQ(heard.size(), static_cast<std::size_t>(c.waited.count() / 1000));
        EXPECT_EQ(clock.elapsed() - before, c.waited);
        EXPECT_EQ(pump.pumps > pumpsBefore, c.waited.count() > 0); // the program stays responsive meanwhile
        EXPECT_EQ(probe->requests()[0].request, c.request);
        EXPECT_TRUE(probe->requests()[0].data.empty());
    }
}

TEST_F(LinkTest, ErasedHeaderIsReadBackEmptyAndAWrittenOneWhole) {
    make();
    connect();
    link->deleteHeader();
    HeaderValues header;
    ASSERT_THROW(link->readHeader(header), ConversionError); // no sensor count any more

    SimulationProfile twoSensors;
    twoSensors.sensorCount = 2;
    HeaderValues written = simulatedHeader(twoSensors);
    written.masterField(master::kComment) = std::string(150, 'x') + "\u00E9t\u00E9";
    link->writeHeader(written, Labels::english());
    written.copyHeaderReference();
    HeaderValues read = written;
    read = link->readHeader(read);
    EXPECT_TRUE(read.headerMatchesReference());
}
