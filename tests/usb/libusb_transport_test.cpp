// SPDX-License-Identifier: GPL-3.0-or-later
// The libusb transport end to end: libusb on an emulated USB bus whose probe is answered, ioctl by ioctl, by
// the simulated probe. Runs under umockdev-wrapper.

#include "core/link/link_fakes.hpp"
#include "link/link_error.hpp"
#include "link/probe_link.hpp"
#include "operations/initialize_probe.hpp"
#include "operations/probe_clock.hpp"
#include "operations/probe_parameters.hpp"
#include "link/probe_protocol.hpp"
#include "operations/probe_connection.hpp"
#include "operations/read_probe.hpp"
#include "usb/libusb_transport.hpp"
#include "usb/probe_emulator.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string_view>
#include <thread>
#include <unistd.h>

using namespace velmor;
using namespace velmor::test;

namespace {

// LibusbTest refuses to run unless umockdev's preload library is loaded. Each test calls start, or
// builds the emulator itself, before any transport, then works through ProbeLink or the transport.
// The tests check the control requests the emulator logged, the stream transfers it served and the
// URBs still in flight. They also cover errors on unplug and stall, and whole read, initialization
// and parameter operations. stoppedWith gives a demo probe that is not acquiring and holds the
// given number of records.
SimulatedProbeState stoppedWith(int records, int sensors) {
    const DateTime now = nowLocal();
    SimulatedProbeState state = SimulatedProbeState::demo(now, sensors, 15, 1);
    state.acquiring = false;
    state.storedRecords = records;
    // The origin is moved back by 15 minutes per record, in days: 1500 records give 15.625 days.
    state.origin = now - records * 15 / 1440.0;
    return state;
}

// Discards every streamed record.
void ignoreRecords(std::span<const std::uint8_t>) {}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LibusbTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* preload = std::getenv("LD_PRELOAD");
        ASSERT_TRUE(preload &&
                    std::string_view(preload).find("libumockdev-preload") != std::string_view::npos)
            << "run this test through umockdev-wrapper";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = std::filesystem::temp_directory_path() /
                    ("velmor-usb-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::create_directories(directory);
    }
    void TearDown() override {
        // The link is reset first because it uses the transport, and the transport goes before the
        // emulated bus it talks to.
        link.reset();
        transport.reset();
        emulator.reset();
        std::filesystem::remove_all(directory);
    }
    // The emulated bus comes first: libusb enumerates it when its context starts.
    void start(SimulatedProbeState state, ProbeFaults faults = 0) {
        emulator = std::make_unique<ProbeEmulator>(std::move(state), faults);
        transport = std::make_unique<usb::LibusbTransport>();
        // The clock and the pump are members, so they outlive the link.
        link = std::make_unique<ProbeLink>(*transport, clock, pump);
    }

    SystemClock clock;
    NoEventPump pump;
    RecordingUi ui;
    std::filesystem::path directory;
    std::unique_ptr<ProbeEmulator> emulator;
    std::unique_ptr<usb::LibusbTransport> transport;
    std::unique_ptr<ProbeLink> link;
};

} // namespace

TEST_F(LibusbTest, FindsTheProbeAndChecksNameAndIdentity) {
    start(stoppedWith(10, 1));
    EXPECT_EQ(transport->enumerateDevices(), 1);
    EXPECT_EQ(link->friendlyName(), ""); // not open yet
    ASSERT_TRUE(link->connect());
    EXPECT_EQ(link->friendlyName(), "Trevon Radon Probe RM-3");
    // Connecting sends exactly one control request: 0x1E carrying the identity text.
    const auto requests = emulator->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request, 0x1E);
    EXPECT_EQ(std::string(requests[0].data.begin(), requests[0].data.end()), "IDTREVON");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LibusbTest, TheSettingsNarrowTheSearchToOneVendorAndProduct) {
    // The emulator is built directly here because each test line constructs its own transport.
    emulator = std::make_unique<ProbeEmulator>(stoppedWith(10, 1));
    EXPECT_EQ(usb::LibusbTransport({.only = UsbDeviceId{0xfff0, 0x0101}}).enumerateDevices(), 1);
    usb::LibusbTransport other({.only = parseUsbDeviceId("fff0:0102")});
    ProbeLink otherLink(other, clock, pump);
    // A filter whose product is not on the bus finds nothing, so the failure is NotFound.
    EXPECT_EQ(otherLink.connect().failure, ConnectFailure::NotFound);
}

TEST_F(LibusbTest, AnotherMakersDeviceIsRefusedSilently) {
    start(stoppedWith(10, 1), unsigned(ProbeFault::WrongMaker));
    EXPECT_EQ(link->connect().failure, ConnectFailure::NotTheMaker);
    // The maker check refuses the device before any control request is sent.
    EXPECT_TRUE(emulator->requests().empty());
}

TEST_F(LibusbTest, ADeviceAnotherProgramHoldsIsRefusedWithItsReason) {
    start(stoppedWith(10, 1), unsigned(ProbeFault::Busy));
    EXPECT_FALSE(ProbeConnection::open(*link, ui));
    ASSERT_EQ(ui.texts().size(), 3u);
    EXPECT_EQ(ui.texts()[0], "Cannot Open USB Driver.");
    // The second text is the English busy reason, with the libusb error name as its argument.
    EXPECT_EQ(ui.texts()[1], englishText({TextId::DeviceBusyReason, {" [LIBUSB_ERROR_BUSY]"}}));
}

TEST_F(LibusbTest, StreamTransfersThatTimeOutAreSentAgainAndLoseNothing) {
    start(stoppedWith(100, 1));
    ASSERT_TRUE(link->connect());
    std::vector<std::uint8_t> received, buffer;
    long failures = 0;
    // The handler captures locals by reference, so it is cleared at the end before they go.
    transport->setCompletionHandler([&](std::uint8_t endpoint) {
        if (transport->readData(endpoint, buffer).ok())
            received.insert(received.end(), buffer.begin(), buffer.end());
        else
            ++failures;
    });
    ASSERT_TRUE(transport->startReading(kMemoryEndpoint, 64, 8, 5).ok());
    // Nothing to send for longer than a transfer waits: every transfer times out at least once.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // Nothing was sent, so timed-out transfers must deliver no completion.
    EXPECT_EQ(transport->deliverCompletions(), 0u);
    ASSERT_TRUE(transport->vendorOut(probe::kReadMemory, {}).ok());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The stream should carry 64 bytes plus 64 for each of the 100 stored records. The 5-second
    // deadline stops a stalled stream from hanging the test.
    while (received.size() < 64 + 100 * 64 && std::chrono::steady_clock::now() < deadline) {
        transport->deliverCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(received.size(), 64u + 100 * 64);
    EXPECT_EQ(failures, 0);
    transport->stopReading(kMemoryEndpoint);
    // Stopping must get back every resubmitted transfer.
    EXPECT_EQ(emulator->urbsInFlight(), 0);
    transport->setCompletionHandler({});
}

TEST_F(LibusbTest, ControlRequestsCarryTheirPayloadBothWays) {
    start(stoppedWith(300, 1));
    ASSERT_TRUE(link->connect());
    link->writeClock(*encodeDateTime(2021, 3, 1, 9, 5, 0));
    EXPECT_EQ(link->readMeasurementCount(), 300);
    EXPECT_EQ(link->readVersion(), "2.9");
    const auto requests = emulator->requests();
    ASSERT_EQ(requests.size(), 5u);
    // requests[0] is the identity check. The time follows as hour, minute, second, then the date
    // as day, month and 21 for the year.
    EXPECT_EQ(requests[1].request, 0x11);
    EXPECT_EQ(requests[1].data, (std::vector<std::uint8_t>{9, 5, 0}));
    EXPECT_EQ(requests[2].request, 0x12);
    EXPECT_EQ(requests[2].data, (std::vector<std::uint8_t>{1, 3, 21}));
    // The count is sent as 0x01, 0x2C, the big-endian form of 300 (1 × 256 + 44).
    EXPECT_EQ(requests[3].data, (std::vector<std::uint8_t>{0x01, 0x2C}));
}

TEST_F(LibusbTest, ReadAllDataThroughLibusb) {
    const SimulatedProbeState state = stoppedWith(1500, 2);
    start(state);
    MeasurementData data;
    RecordingWindow readingWindow;
    const ReadProbeResult result =
        readAllData({*link, directory, data, Labels::english(), ui, readingWindow, nullptr});
    ASSERT_EQ(result.outcome, ReadProbeOutcome::Loaded) << (ui.messages.empty() ? "" : ui.messages[0].text);
    EXPECT_EQ(result.recordsRead, 1500);
    EXPECT_EQ(data.series.length(), 1500u);
    EXPECT_EQ(data.header.masterField(master::kProbeNumber), "R1042");
    EXPECT_EQ(emulator->urbsInFlight(), 0); // every transfer came back at the stop

    // The same bytes as the simulated probe gives without USB in between.
    FakeClock fakeClock;
    FakePump fakePump;
    SimulatedProbe direct(fakeClock, state);
    ProbeLink directLink(direct, fakeClock, fakePump);
    ASSERT_TRUE(directLink.connect());
    HeaderValues header;
    // readHeader takes the header to start from and returns the one it read.
    header = directLink.readHeader(header);
    std::string records;
    directLink.readMemory(header, 1500,
                          [&](std::span<const std::uint8_t> r) { records.append(r.begin(), r.end()); });
    EXPECT_EQ(fileBytes(directory / kMemoryDumpName), records);
}

TEST_F(LibusbTest, UnpluggedMidTransferIsAClearErrorNotAHang) {
    start(stoppedWith(2000, 1));
    ASSERT_TRUE(link->connect());
    HeaderValues header;
    header = link->readHeader(header);
    // The unplug comes 40 records of 64 bytes after what has been sent so far, in the middle of
    // the stream.
    emulator->unplugAfter(emulator->streamBytesSent() + 40 * 64);
    const auto before = std::chrono::steady_clock::now();
    try {
        link->readMemory(header, 2000, ignoreRecords);
        ADD_FAILURE() << "the unplug went unnoticed";
    } catch (const LinkError& error) {
        EXPECT_NE(std::string(error.what()).find("disconnected"), std::string::npos) << error.what();
    }
    // A read that ended only on a timeout would take longer than this.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_FALSE(link->streaming());
    EXPECT_EQ(emulator->urbsInFlight(), 0);
    EXPECT_FALSE(link->connect()); // the probe does not answer any more
}

TEST_F(LibusbTest, AStalledEndpointIsAClearErrorAndTheNextConnectClearsIt) {
    start(stoppedWith(2000, 1));
    ASSERT_TRUE(link->connect());
    HeaderValues header;
    header = link->readHeader(header);
    // The endpoint halts at the same point the unplug test uses, 40 records on.
    emulator->haltAfter(emulator->streamBytesSent() + 40 * 64);
    EXPECT_THROW(link->readMemory(header, 2000, ignoreRecords), LinkError);
    EXPECT_EQ(emulator->urbsInFlight(), 0);
    // Disconnecting releases the device, so the next connect starts fresh and clears the halt.
    link->disconnect();

    // Repeating the reading, as the message says, works without unplugging the probe.
    ASSERT_TRUE(link->connect());
    header = link->readHeader(header);
    EXPECT_EQ(link->readMemory(header, 2000, ignoreRecords).recordsStored, 2000);
}

TEST_F(LibusbTest, InitializationThroughLibusb) {
    start(SimulatedProbeState::demo(clock.localNow()));
    // prepareInitialization reads the probe first, and its header is edited before initializing.
    const auto read = prepareInitialization(*link, ui, std::nullopt, clock.localNow(), HeaderValues{});
    ASSERT_TRUE(read);
    HeaderValues header = read->header;
    header.masterField(master::kIntegrationTime) = "10";
    EXPECT_EQ(initializeProbe({*link, ui, header, Labels::english(), nullptr, false}),
              InitializeOutcome::Initialized)
        << (ui.messages.empty() ? "" : ui.messages[0].text);
    EXPECT_EQ(ui.texts().back(), kInitializationDoneText);
    std::vector<std::uint8_t> commands;
    // Identity checks (0x1E) and 0x18 requests are left out, and a command repeated back to back
    // counts once.
    for (const auto& request : emulator->requests())
        if (request.request != 0x1E && request.request != 0x18 &&
            (commands.empty() || commands.back() != request.request))
            commands.push_back(request.request);
    EXPECT_EQ(commands, (std::vector<std::uint8_t>{0x19, 0x31, 0x1A, 0x20, 0x1F, 0x16, 0x1D, 0x20, 0x1F, 0x1C,
                                                   0x15, 0x1F}));
    // The emulator's own state shows acquisition restarted with an empty memory and the new
    // integration time.
    EXPECT_TRUE(emulator->state().acquiring);
    EXPECT_EQ(emulator->state().storedRecords, 0);
    EXPECT_EQ(emulator->state().value(0, master::kIntegrationTime), "10");
    EXPECT_EQ(emulator->urbsInFlight(), 0);
}

TEST_F(LibusbTest, ParameterWriteThroughLibusb) {
    start(stoppedWith(10, 2));
    HeaderValues header = readProbeParameters(*link, ui, nullptr, HeaderValues{}).value().header;
    // A comment of 108 characters, and a sensor number changed in block 2.
    header.masterField(master::kComment) = std::string(100, 'x') + ", cellar";
    header.field(2, sensor::kSensorNumber) = "S-0002";
    EXPECT_EQ(writeProbeParameters(*link, ui, nullptr, header, Labels::english()), WriteParametersOutcome::Written);
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{kParametersDoneText, kParametersDoneText}));
    const HeaderValues again = readProbeParameters(*link, ui, nullptr, HeaderValues{}).value().header;
    // Every field of blocks 0 to 2 must read back as it was written.
    for (int block = 0; block <= 2; ++block)
        for (int field = 0; field < kFieldsPerBlock; ++field)
            EXPECT_EQ(again.field(block, field), header.field(block, field)) << block << "/" << field;
}
