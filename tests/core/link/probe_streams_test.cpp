// The header and memory streams and the erase time-outs, on the simulated probe and a fake clock.

#include "core/link/link_fixture.hpp"
#include "link/link_error.hpp"
#include "link/probe_protocol.hpp"
#include "link/simulated_records.hpp"

using namespace velmor;
using namespace velmor::test;

namespace {
// The records a simulated probe of this state holds, as the memory dump should have them.
std::string expectedDump(const SimulatedProbeState& state, int sensors, int period, int records) {
    SimulationProfile profile;
    profile.sensorCount = sensors;
    profile.periodMinutes = period;
    profile.start = state.origin + period / 1440.0;
    profile.seed = state.seed;
    profile.alarmEpisodes = {{600, 680}, {2100, 2140}};
    SimulatedRecords generator(profile);
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < records; ++i)
        generator.appendRecord(i, bytes);
    return {bytes.begin(), bytes.end()};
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
    header = link->readHeader(header).value();
    EXPECT_EQ(fileBytes(link->transferFile()).size(), 16448u);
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

TEST_F(LinkTest, MemoryStreamDropsThePadding) {
    for (const int sensors : {0, 1, 3, 4}) {
        const SimulatedProbeState state = stoppedWith(700, sensors);
        make(state);
        connect();
        HeaderValues header;
        header = link->readHeader(header).value();
        const MemoryTransfer transfer = link->readMemory(header, 700);
        EXPECT_EQ(transfer.recordsStored, 700);
        EXPECT_FALSE(transfer.cancelled);
        EXPECT_EQ(fileBytes(link->transferFile()).size(), 64 + 700 * probe::paddedRecordSize(sensors))
            << sensors;
        EXPECT_EQ(fileBytes(link->memoryDump()), expectedDump(state, sensors, 15, 700)) << sensors;
    }
}

TEST_F(LinkTest, MemoryStreamWithMoreRecordsThanAnnounced) {
    const SimulatedProbeState state = stoppedWith(50, 2);
    make(state);
    connect();
    HeaderValues header;
    header = link->readHeader(header).value();
    long received = -1;
    const MemoryTransfer transfer =
        link->readMemory(header, 40, {[&](long records) { received = records; }, {}});
    EXPECT_EQ(transfer.recordsStored, 40);
    EXPECT_EQ(fileBytes(link->memoryDump()), expectedDump(state, 2, 15, 40));
    EXPECT_EQ(received, 50);
}

TEST_F(LinkTest, AProbeThatSendsNothingEndsAfterOneQuietInterval) {
    make(stoppedWith(0));
    connect();
    HeaderValues header = simulatedHeader({});
    const Milliseconds before = clock.elapsed();
    const MemoryTransfer transfer = link->readMemory(header, 0);
    EXPECT_EQ(transfer.recordsStored, 0);
    EXPECT_EQ(clock.elapsed() - before, kMemoryQuietInterval);
    EXPECT_TRUE(fileBytes(link->memoryDump()).empty());
}

TEST_F(LinkTest, APacedProbeTakesItsTimeAndTheStreamWaitsForIt) {
    SimulatedProbe::Options options;
    options.bytesPerSecond = 64000; // one buffer a millisecond
    probe = std::make_unique<SimulatedProbe>(clock, stoppedWith(1000, 1), options);
    link = std::make_unique<ProbeLink>(*probe, clock, pump, ui, directory);
    connect();
    HeaderValues header = simulatedHeader({});
    const Milliseconds before = clock.elapsed();
    EXPECT_EQ(link->readMemory(header, 1000).recordsStored, 1000);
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
    EXPECT_EQ(link->readMemory(header, 2000).recordsStored, 2000);
}

TEST_F(LinkTest, LateEventsChangeNothing) {
    make(stoppedWith(20), unsigned(ProbeFault::EventsAfterEnd));
    connect();
    HeaderValues header;
    header = link->readHeader(header).value();
    link->readMemory(header, 20);
    const std::string transfer = fileBytes(link->transferFile());
    const std::string dump = fileBytes(link->memoryDump());
    EXPECT_EQ(probe->deliverCompletions(), 3u);
    EXPECT_EQ(fileBytes(link->transferFile()), transfer);
    EXPECT_EQ(fileBytes(link->memoryDump()), dump);
    EXPECT_FALSE(link->streaming());

    // Late completions that reach the next stream of the same endpoint are not taken for lost buffers.
    link->readMemory(header, 20);
    EXPECT_EQ(link->readMemory(header, 20).recordsStored, 20);
    EXPECT_EQ(fileBytes(link->memoryDump()), dump);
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
                header = link->readHeader(header).value();
            else
                link->readMemory(header, 200);
            ADD_FAILURE() << "no error for fault " << unsigned(c.fault);
        } catch (const LinkError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(header.masterField(master::kProbeNumber), before.masterField(master::kProbeNumber));
        EXPECT_FALSE(link->streaming());

        probe->options().faults = 0;
        if (c.fault == ProbeFault::UnpluggedMidStream) {
            EXPECT_FALSE(link->connect()); // gone until plugged in again
            EXPECT_EQ(ui.texts().back(), "USB Peripheral Not Found.");
            continue;
        }
        ASSERT_TRUE(link->connect());
        header = link->readHeader(header).value();
        EXPECT_EQ(link->readMemory(header, 200).recordsStored, 200);
    }
}

TEST_F(LinkTest, EraseWaitsForTheIdentity) {
    struct Case {
        std::uint8_t request;
        Milliseconds delay;
        bool neverEnds;
        bool result;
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
        link = std::make_unique<ProbeLink>(*probe, clock, pump, ui, directory);
        connect();
        const Milliseconds before = clock.elapsed();
        const long pumpsBefore = pump.pumps;
        const bool done = c.request == 0x1D ? link->deleteHeader() : link->deleteMemory();
        EXPECT_EQ(done, c.result);
        EXPECT_EQ(clock.elapsed() - before, c.waited);
        EXPECT_EQ(pump.pumps > pumpsBefore, c.waited.count() > 0); // the program stays responsive meanwhile
        EXPECT_EQ(probe->requests()[0].request, c.request);
        EXPECT_TRUE(probe->requests()[0].data.empty());
    }
}

TEST_F(LinkTest, ErasedHeaderIsReadBackEmptyAndAWrittenOneWhole) {
    make();
    connect();
    ASSERT_TRUE(link->deleteHeader());
    HeaderValues header;
    ASSERT_THROW(link->readHeader(header), ConversionError); // no sensor count any more

    SimulationProfile twoSensors;
    twoSensors.sensorCount = 2;
    HeaderValues written = simulatedHeader(twoSensors);
    written.masterField(master::kComment) = std::string(150, 'x') + "\u00E9t\u00E9";
    link->writeHeader(written, Labels::english());
    written.CopyHeaderReference();
    HeaderValues read = written;
    read = link->readHeader(read).value();
    EXPECT_TRUE(read.HeaderMatchesReference());
}
