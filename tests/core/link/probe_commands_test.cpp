// SPDX-License-Identifier: GPL-3.0-or-later
// The probe link's connection and commands against the simulated probe, byte for byte.

#include "core/link/link_fixture.hpp"
#include "link/link_error.hpp"
#include "core/link/scripted_transport.hpp"
#include "link/probe_protocol.hpp"

#include <functional>

using namespace velmor;
using namespace velmor::test;
using Bytes = std::vector<std::uint8_t>;

namespace {
// Copies each character of the text into one byte, with no terminator added, so a request's data
// can be compared with a plain string such as the identity.
Bytes bytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
} // namespace

// Connecting sends exactly one vendor-in request, 0x1E, and the data recorded for an in request is
// what the probe answered, here its identity text.
TEST_F(LinkTest, ConnectAsksOnlyTheIdentity) {
    make();
    ASSERT_TRUE(link->connect());
    ASSERT_EQ(probe->requests().size(), 1u);
    EXPECT_TRUE(probe->requests()[0].in);
    EXPECT_EQ(probe->requests()[0].request, 0x1E);
    EXPECT_EQ(probe->requests()[0].data, bytes("IDTREVON"));
}

TEST_F(LinkTest, ConnectionRefusalsComeBackAsValues) {
    // Each probe fault is paired with the failure the link must report; three different identity
    // faults all come back as NoIdentity.
    const std::pair<ProbeFault, ConnectFailure> cases[] = {
        {ProbeFault::Absent, ConnectFailure::NotFound},
        {ProbeFault::AccessDenied, ConnectFailure::CannotOpen},
        {ProbeFault::Busy, ConnectFailure::CannotOpen},
        {ProbeFault::WrongMaker, ConnectFailure::NotTheMaker},
        {ProbeFault::SilentToIdentity, ConnectFailure::NoIdentity},
        {ProbeFault::IdentityWrongCase, ConnectFailure::NoIdentity},
        {ProbeFault::IdentityShort, ConnectFailure::NoIdentity},
    };
    for (const auto& [fault, failure] : cases) {
        // make() rebuilds the simulated probe with the fault set, so each case starts from a fresh
        // device and a fresh link.
        make(unsigned(fault));
        const ConnectResult result = link->connect();
        EXPECT_FALSE(result) << unsigned(fault);
        EXPECT_EQ(result.failure, failure) << unsigned(fault);
        // Only the busy case also keeps the USB status, so the caller can tell a busy device from
        // one it may not open.
        if (fault == ProbeFault::Busy) {
            EXPECT_EQ(result.status, usb_status::kBusy);
        }
    }
}

// The wrong maker is refused from the device's name alone, so no control request is sent and the
// device is closed again.
TEST_F(LinkTest, NameCheckRefusesBeforeAnyRequest) {
    make(unsigned(ProbeFault::WrongMaker));
    EXPECT_FALSE(link->connect());
    EXPECT_TRUE(probe->requests().empty());
    EXPECT_FALSE(probe->isOpen()) << "a device that is not the probe is not kept open";
    // The device is opened directly on the probe so the link can still give the refused device's
    // friendly name.
    ASSERT_TRUE(probe->openDevice(0).ok());
    EXPECT_EQ(link->friendlyName(), "Generic USB Serial Device");
}

// Disconnecting sends 0x1F with no data and then closes the device, in that order.
TEST_F(LinkTest, DisconnectSendsItsRequestAndReleases) {
    make();
    connect();
    EXPECT_TRUE(link->disconnect());
    ASSERT_EQ(probe->requests().size(), 1u);
    EXPECT_EQ(probe->requests()[0].request, 0x1F);
    EXPECT_TRUE(probe->requests()[0].data.empty());
    EXPECT_FALSE(probe->isOpen());
    EXPECT_FALSE(link->disconnect()); // nothing open: the request fails, the release is harmless
}

TEST_F(LinkTest, VersionDecidesWhetherTheCounterIsAsked) {
    for (const auto& [version, text, hours, asked] :
         {std::tuple{"29", "2.9", 1092, true}, std::tuple{"28", "2.8", 0, false},
          std::tuple{"3", "3.", 0, false}}) {
        SimulatedProbeState state = SimulatedProbeState::demo(clock.localNow());
        state.version = version;
        // 65536 minutes is 1092 h 16 min, and the counter is read in whole hours, so 1092 is
        // expected and the 16 minutes are dropped.
        state.counterMinutes = 65536; // 1092 h 16 min
        // The epoch is set to the current time so that no minutes are added between setting the
        // state and reading it.
        state.counterEpoch = clock.localNow();
        make(state);
        connect();
        EXPECT_EQ(link->readVersion(), text);
        EXPECT_EQ(link->readCounterIfSupported(text), hours) << version;
        EXPECT_EQ(probe->requests().back().request == 0x31, asked) << version;
    }
}

TEST_F(LinkTest, AFailedOrShortRequestIsAnErrorNamingIt) {
    // Every command, on a probe that stalls its request: never a neutral value taken for an answer.
    struct Case {
        // The request the probe is told to stall; readClock and writeClock each appear twice so
        // that a stall on their second request is tested too.
        std::uint8_t code;
        std::function<void(ProbeLink&)> command;
    };
    const Case cases[] = {
        {0x19, [](ProbeLink& l) { l.readVersion(); }},
        {0x31, [](ProbeLink& l) { l.readCounter(); }},
        {0x1A, [](ProbeLink& l) { l.readMeasurementCount(); }},
        {0x13, [](ProbeLink& l) { l.readClock(); }},
        {0x14, [](ProbeLink& l) { l.readClock(); }},
        {0x11, [](ProbeLink& l) { l.writeClock(*encodeDateTime(2021, 3, 1, 9, 5)); }},
        {0x12, [](ProbeLink& l) { l.writeClock(*encodeDateTime(2021, 3, 1, 9, 5)); }},
        {0x15, [](ProbeLink& l) { l.start(); }},
        {0x16, [](ProbeLink& l) { l.stop(); }},
        {0x1D, [](ProbeLink& l) { l.deleteHeader(); }},
        {0x1C, [](ProbeLink& l) { l.deleteMemory(); }},
        {0x30, [](ProbeLink& l) { l.readSensors(); }},
        {0x20, [](ProbeLink& l) { l.readHeader(HeaderValues{}); }},
        {0x18,
         [](ProbeLink& l) {
             HeaderValues header;
             header.masterField(master::kSensorNumber) = "1";
             l.writeHeader(header, Labels::english());
         }},
    };
    for (const Case& c : cases) {
        SimulatedProbe::Options options;
        options.stalledRequest = c.code;
        // The old link is dropped before the probe it was built on is replaced, then both are
        // rebuilt with the stall option.
        link.reset();
        probe = std::make_unique<SimulatedProbe>(clock, SimulatedProbeState::demo(clock.localNow()), options);
        link = std::make_unique<ProbeLink>(*probe, clock, pump);
        connect();
        try {
            c.command(*link);
            // Reached only when the command returned normally, which would mean a stalled request
            // was taken as an answer.
            ADD_FAILURE() << "no error for request " << int(c.code);
        } catch (const LinkError& error) {
            EXPECT_NE(std::string(error.what()).find(requestName(c.code) + " to the probe failed"),
                      std::string::npos)
                << error.what();
        }
        // The stalled request must be the last one recorded: the command stops at the error
        // instead of going on to its next request.
        EXPECT_EQ(probe->requests().back().request, c.code) << "nothing sent after the failed request";
    }

    // Answers shorter than the protocol's are refused, the bytes that did not come never read.
    struct ShortAnswer : ScriptedTransport {
        // The identity request is passed through so connect succeeds; any other request gets a
        // single '7' byte and a success status.
        UsbStatus vendorIn(std::uint8_t request, Bytes& buffer) override {
            if (request == probe::kRequestId)
                return ScriptedTransport::vendorIn(request, buffer);
            buffer.assign(1, '7');
            return usb_status::kSuccess;
        }
    } shortAnswers;
    ProbeLink shortLink(shortAnswers, clock, pump);
    ASSERT_TRUE(shortLink.connect());
    EXPECT_EQ(shortLink.readVersion(), "7."); // one character is a version
    // These four readers expect a fixed answer length, so one byte must be refused; the inner
    // catch checks the message and rethrows so that EXPECT_THROW still sees the LinkError.
    for (const auto& command : std::vector<std::function<void()>>{
             [&] { shortLink.readMeasurementCount(); }, [&] { shortLink.readCounter(); },
             [&] { shortLink.readClock(); }, [&] { shortLink.readSensors(); }})
        EXPECT_THROW(
            try { command(); } catch (const LinkError& error) {
                EXPECT_NE(std::string(error.what()).find("with 1 bytes instead of"), std::string::npos);
                throw;
            },
            LinkError);
}

TEST_F(LinkTest, ClockBytes) {
    SimulatedProbeState state = SimulatedProbeState::demo(clock.localNow());
    // The offset is the target time minus the local time, so the probe's clock reads exactly
    // 2014-06-15 10:30:00.
    state.clockOffsetDays = *encodeDateTime(2014, 6, 15, 10, 30, 0) - clock.localNow();
    make(state);
    connect();
    EXPECT_EQ(link->readClock(), *encodeDateTime(2014, 6, 15, 10, 30, 0));
    ASSERT_EQ(probe->requests().size(), 2u);
    EXPECT_EQ(probe->requests()[0].request, 0x13);
    // The time answer is hour, minute, second and the date answer is day, month, then the year as
    // years since 2000, so 2014 arrives as 14.
    EXPECT_EQ(probe->requests()[0].data, (Bytes{10, 30, 0}));
    EXPECT_EQ(probe->requests()[1].request, 0x14);
    EXPECT_EQ(probe->requests()[1].data, (Bytes{15, 6, 14}));

    probe->clearRequests();
    // Each write sends 0x11 with the time and then 0x12 with the date, so two writes give four
    // requests and sent[3] is the date of the second, year 2000 being 0.
    link->writeClock(*encodeDateTime(2021, 3, 1, 9, 5, 0));
    link->writeClock(*encodeDateTime(2000, 12, 31, 23, 59, 58));
    const auto& sent = probe->requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].request, 0x11);
    EXPECT_EQ(sent[0].data, (Bytes{9, 5, 0}));
    EXPECT_EQ(sent[1].request, 0x12);
    EXPECT_EQ(sent[1].data, (Bytes{1, 3, 21}));
    EXPECT_EQ(sent[3].data, (Bytes{31, 12, 0}));
    EXPECT_NEAR(probe->probeNow(), *encodeDateTime(2000, 12, 31, 23, 59, 58), 1e-6);

    // The year byte holds 2000 to 2255: any other year would be stored as another one, so nothing is sent.
    probe->clearRequests();
    EXPECT_THROW(link->writeClock(*encodeDateTime(1999, 12, 31, 23, 0)), LinkError);
    EXPECT_THROW(link->writeClock(*encodeDateTime(2256, 1, 1, 0, 0)), LinkError);
    EXPECT_TRUE(probe->requests().empty());
    // 2255 is the top of the range: 2255 minus 2000 gives 255, the largest value a byte holds.
    link->writeClock(*encodeDateTime(2255, 12, 31, 23, 59));
    EXPECT_EQ(probe->requests()[1].data, (Bytes{31, 12, 255}));
}

TEST_F(LinkTest, StartStopAndCountsAreEmptyOrBigEndianRequests) {
    make(stoppedWith(300));
    connect();
    EXPECT_EQ(link->readMeasurementCount(), 300);
    // 300 is sent high byte first: 0x01 * 256 + 0x2C = 256 + 44.
    EXPECT_EQ(probe->requests()[0].data, (Bytes{0x01, 0x2C}));
    link->start();
    link->stop();
    EXPECT_EQ(probe->requests()[1].request, 0x15);
    EXPECT_EQ(probe->requests()[2].request, 0x16);
    EXPECT_TRUE(probe->requests()[1].data.empty());
    EXPECT_TRUE(probe->requests()[2].data.empty());
}

TEST_F(LinkTest, ParameterPackets) {
    make();
    connect();
    HeaderValues header;
    header[master::kSensorNumber] = "1";
    // 61 characters exactly fill the 61 text bytes of a 64-byte packet, after its three bytes of
    // block, field and part.
    header.masterField(0) = std::string(53, 'a'); // "#Probe;" + 53 + ";" = 61 characters
    header.masterField(1) = std::string(48, 'b'); // "Probe type;" + 48 + ";" = 60 characters
    header.field(1, 0) = std::string(60, 'c');    // "#Sensor1;" + 60 + ";" = 70 characters
    header.masterField(31) = "Cave \u00E0 vin";   // a character above ASCII goes as its code page byte
    std::vector<int> progress;
    link->writeHeader(header, Labels::english(), [&](int p) { progress.push_back(p); });

    std::vector<ControlRequest> packets;
    for (const auto& r : probe->requests())
        if (r.request == 0x18)
            packets.push_back(r);
    // A text of exactly 61 characters is followed by an empty second packet with part 1, while the
    // 70-character sensor field stays in one packet, cut at 61 characters.
    ASSERT_EQ(packets.size(), 32u + 1 + 32); // field 0 of the master takes two packets
    for (const auto& p : packets)
        ASSERT_EQ(p.data.size(), 64u);

    Bytes first(64, 0), second(64, 0);
    first[0] = 0, first[1] = 0, first[2] = 0;
    const std::string text = "#Probe;" + std::string(53, 'a') + ";";
    std::copy(text.begin(), text.end(), first.begin() + 3);
    second[2] = 1;
    EXPECT_EQ(packets[0].data, first);
    EXPECT_EQ(packets[1].data, second);
    // Byte 1 of a packet is the field index and byte 2 the part number; byte 0 is the block, 0 for
    // the master and 1 for the first sensor.
    EXPECT_EQ(packets[2].data[1], 1); // field 1: one packet of 60 characters
    EXPECT_EQ(packets[2].data[2], 0);
    EXPECT_EQ(packets[3].data[1], 2);

    // Index 32 is master field 31 because the extra packet of field 0 moves every later packet up
    // by one.
    const ControlRequest& comment = packets[32];
    EXPECT_EQ(comment.data[1], 31);
    const std::string commentText = std::string("Reserved;Cave ") + char(0xE0) + " vin;";
    EXPECT_EQ(std::string(comment.data.begin() + 3, comment.data.begin() + 3 + commentText.size()),
              commentText);

    const ControlRequest& sensor = packets[33];
    EXPECT_EQ(sensor.data[0], 1);
    EXPECT_EQ(sensor.data[2], 0);
    const std::string sensorText = "#Sensor1;" + std::string(60, 'c') + ";";
    EXPECT_EQ(std::string(sensor.data.begin() + 3, sensor.data.end()), sensorText.substr(0, 61));

    // Progress is told once per field, not per packet: two blocks of 32 fields give 64 calls, each
    // the share of fields done scaled to 100 and rounded.
    ASSERT_EQ(progress.size(), 64u);
    EXPECT_EQ(progress[0], 2);   // (0 + 1/32) * 100 / 2 = 1.5625
    EXPECT_EQ(progress[15], 25); // (16/32) * 100 / 2
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(LinkTest, HeaderWithoutSensorCountSendsNothing) {
    make();
    connect();
    HeaderValues header;
    // A sensor count that is not a number fails while converting; 16 converts but is refused by
    // the link, and neither case sends any packet.
    header[master::kSensorNumber] = "two";
    EXPECT_THROW(link->writeHeader(header, Labels::english()), ConversionError);
    header[master::kSensorNumber] = "16";
    EXPECT_THROW(link->writeHeader(header, Labels::english()), LinkError);
    EXPECT_TRUE(probe->requests().empty());
}

TEST_F(LinkTest, SensorCheck) {
    make();
    connect();
    // With the demo state every sensor answers, so the check's log line reads OK for sensor 1.
    const SensorCheckText text = formatSensorCheck(link->readSensors());
    EXPECT_EQ(text.logLine, "Sensor #1 : OK");
    EXPECT_TRUE(text.memo.starts_with("0\t"));
    EXPECT_TRUE(text.memo.ends_with("\r\n\r\n"));
    // A 64-byte answer that is zero apart from byte 28 makes the check report sensor 1 in error.
    std::array<std::uint8_t, 64> broken{};
    broken[28] = 0x12;
    EXPECT_EQ(formatSensorCheck(broken).logLine, "Sensor #1 : ERROR");
}
