// SPDX-License-Identifier: GPL-3.0-or-later
// Configuring a probe on the simulated probe, read through its request log: the clock step of the
// initialisation, "Initialize" with its checks and failures, "Read Probe", "Write Probe", "Stop", "CHECK".

#include "base/errors.hpp"
#include "core/link/link_fixture.hpp"
#include "link/link_error.hpp"
#include "link/probe_protocol.hpp"
#include "operations/initialize_probe.hpp"
#include "operations/probe_clock.hpp"
#include "operations/probe_parameters.hpp"
#include "operations/stop_and_check.hpp"
#include "operations/workflow_status.hpp"

#include <algorithm>

using namespace velmor;
using namespace velmor::test;

namespace {
// Extends LinkTest with the header under edit, a progress window, a count of acquisition starts,
// and helpers that read back the simulated probe's request log and the ui's messages.
class ConfigureProbeTest : public LinkTest {
protected:
    // The probe's own parameters, as "Keep" would bring them.
    void readHeader() {
        // A null clock is the "Keep" path, so nothing is written to the probe's clock. Afterwards
        // the log and the messages are cleared, so each test sees only the requests and messages
        // of the step it checks.
        const auto read = prepareInitialization(*link, ui, std::nullopt, clock.localNow(), header);
        ASSERT_TRUE(read);
        header = read->header;
        probe->clearRequests();
        ui.messages.clear();
    }
    InitializeOutcome initialize() {
        // The callback counts how often the workflow reports that acquisition started.
        return initializeProbe({*link, ui, header, Labels::english(), &status, true, [&] { ++started; }});
    }
    // Lists request codes in order, without the identity request and with consecutive repeats
    // merged. For example, three 0x18 requests in a row come out as one 0x18, so a write split
    // into chunks does not change the expected sequence.
    std::vector<std::uint8_t> codes() const {
        std::vector<std::uint8_t> out;
        for (const auto& request : probe->requests())
            if (request.request != probe::kRequestId && (out.empty() || out.back() != request.request))
                out.push_back(request.request);
        return out;
    }
    // True if the code appears anywhere in the log, whatever came before or after it.
    bool sent(std::uint8_t code) const {
        const auto& log = probe->requests();
        return std::any_of(log.begin(), log.end(), [&](const auto& r) { return r.request == code; });
    }
    std::vector<MessageKind> kinds() const {
        std::vector<MessageKind> out;
        for (const auto& m : ui.messages)
            out.push_back(m.kind);
        return out;
    }

    // Starts empty; readHeader fills it with the probe's own parameters.
    HeaderValues header;
    // Given to the workflows as their progress window; tests check that it is reset afterwards.
    RecordingWindow status;
    int started = 0;
};
} // namespace

// "Modify" receives the pressed time cut to whole minutes: 09:05:42 is sent as time {9, 5, 0}, and
// the date as {day, month, year mod 100} = {1, 3, 26}.
TEST_F(ConfigureProbeTest, ModifyWritesWholeMinutesAndKeepWritesNoClock) {
    make();
    const DateTime pressedAt = *encodeDateTime(2026, 3, 1, 9, 5, 42);
    auto facts = prepareInitialization(*link, ui, wholeMinutes(pressedAt), pressedAt, header);
    ASSERT_TRUE(facts);
    header = facts->header;
    const auto& log = probe->requests();
    // 0x11 carries the time and 0x12 the date, as the expected data below shows.
    const auto time = std::find_if(log.begin(), log.end(), [](auto& r) { return r.request == 0x11; });
    const auto date = std::find_if(log.begin(), log.end(), [](auto& r) { return r.request == 0x12; });
    ASSERT_NE(time, log.end());
    ASSERT_NE(date, log.end());
    EXPECT_EQ(time->data, (std::vector<std::uint8_t>{9, 5, 0}));
    EXPECT_EQ(date->data, (std::vector<std::uint8_t>{1, 3, 26}));
    EXPECT_EQ(header.masterField(master::kLaunchDate), "01/03/26");
    EXPECT_EQ(header.masterField(master::kLaunchTime), "09:05");
    EXPECT_EQ(header.masterField(master::kProbeNumber), "R1042"); // the rest is the probe's
    EXPECT_EQ(facts->picVersion, "2.9");
    EXPECT_GT(facts->measurementCount, 0);
    EXPECT_FALSE(probe->isOpen());

    probe->clearRequests();
    // Keep sends no clock, yet the launch date still follows the time passed in. pressedAt + 1 is
    // one day later, so the date reads 02/03/26.
    facts = prepareInitialization(*link, ui, std::nullopt, pressedAt + 1, header);
    ASSERT_TRUE(facts);
    header = facts->header;
    EXPECT_FALSE(sent(0x11));
    EXPECT_FALSE(sent(0x12));
    EXPECT_EQ(header.masterField(master::kLaunchDate), "02/03/26");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ConfigureProbeTest, ClockFieldsAreReadAsTheDialogShowsThem) {
    // The date is read as day/month/two-digit year. An hour with a leading space is read the same
    // as one with a leading zero.
    EXPECT_EQ(clockFromFields("01/03/21", "09:05"), encodeDateTime(2021, 3, 1, 9, 5));
    EXPECT_EQ(clockFromFields("01/03/21", " 9:05"), encodeDateTime(2021, 3, 1, 9, 5));
    // The rejected cases are an impossible day, hour 24, the unfilled placeholder and an empty
    // time.
    for (const auto& [date, time] :
         {std::pair{"31/02/21", "09:05"}, {"01/03/21", "24:00"}, {"__/__/__", "09:05"}, {"01/03/21", ""}})
        EXPECT_FALSE(clockFromFields(date, time)) << date << " " << time;
}

// Configuration "448" requires alarm 1 ≤ alarm 2 ≤ alarm 3. "256" compares only alarm 3 with alarm
// 2, and "0" checks no order. A period of "0" is refused, while "00" and an empty period pass this
// check.
TEST_F(ConfigureProbeTest, ThresholdAndPeriodChecks) {
    struct Case {
        const char* configuration;
        const char *t1, *t2, *t3, *period;
        const char* refusal; // nullptr: passes
    } cases[] = {
        {"448", "100", "100", "100", "15", nullptr},
        {"448", "100", "99", "100", "15", kThresholdOrderText},
        {"448", "100", "100", "99", "15", kThresholdOrderText},
        {"256", "100", "50", "60", "15", nullptr},             // alarm 2 off: only 3 against 2
        {"256", "100", "50", "40", "15", kThresholdOrderText}, // ... which still counts
        {"0", "300", "200", "100", "15", nullptr},
        {"448", "100", "100", "100", "0", kPeriodIncorrectText},
        {"448", "100", "100", "100", "00", nullptr},
        {"448", "100", "100", "100", "", nullptr},
    };
    for (const Case& c : cases) {
        HeaderValues values;
        values.masterField(master::kConfiguration) = c.configuration;
        values.masterField(master::kRadonAlarm1) = c.t1;
        values.masterField(master::kRadonAlarm2) = c.t2;
        values.masterField(master::kRadonAlarm3) = c.t3;
        values.masterField(master::kIntegrationTime) = c.period;
        const auto refusal = initializationRefusal(values);
        EXPECT_EQ(refusal.value_or("passes"), c.refusal ? c.refusal : "passes")
            << c.configuration << " " << c.t1 << " " << c.t2 << " " << c.t3 << " period " << c.period;
    }
    HeaderValues values;
    values.masterField(master::kConfiguration) = "448";
    // A value that is not a number makes the check throw ConversionError instead of returning a
    // refusal text.
    values.masterField(master::kRadonAlarm2) = "1O0";
    EXPECT_THROW(initializationRefusal(values), ConversionError);
}

// A refusal from the check comes before any confirmation. A cancelled confirmation also returns
// Refused. In neither case is a request sent, and the probe keeps acquiring.
TEST_F(ConfigureProbeTest, RefusedOrUnconfirmedInitializationSendsNothing) {
    make();
    readHeader();
    header.masterField(master::kIntegrationTime) = "0";
    EXPECT_EQ(initialize(), InitializeOutcome::Refused);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{kPeriodIncorrectText});

    header.masterField(master::kIntegrationTime) = "15";
    ui.messages.clear();
    ui.answer = Button::Cancel;
    EXPECT_EQ(initialize(), InitializeOutcome::Refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The confirmation text is pinned exactly, including its mixed "\r\n" and "\n\r" breaks.
    EXPECT_EQ(ui.messages[0].text,
              "The selected measurement period is : 15 mn\r\nThe data memory of the probe "
              "will be erased !\n\rContinue ?");
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_TRUE(probe->requests().empty());
    EXPECT_TRUE(probe->state().acquiring);
}

TEST_F(ConfigureProbeTest, InitializationWritesVerifiesErasesAndStarts) {
    make();
    readHeader();
    header.masterField(master::kIntegrationTime) = "10";
    // At 130 characters the comment is sent as three chunks, which codes() merges into one 0x18.
    header.masterField(master::kComment) = std::string(130, 'c'); // three chunks
    std::vector<std::string> statuses;
    // A window that records only its operation texts, in order, so the sequence of status lines
    // can be checked.
    struct : ProgressWindow {
        std::vector<std::string>* seen;
        void show() override {}
        void close() override {}
        void setOperation(const std::string& text) override { seen->push_back(text); }
        void setProgress(int) override {}
    } statusLine;
    statusLine.seen = &statuses;

    const auto outcome =
        initializeProbe({*link, ui, header, Labels::english(), &statusLine, true, [&] { ++started; }});
    EXPECT_EQ(outcome, InitializeOutcome::Initialized);
    // Stop, erase the parameters, send them, read them back, let go; connect again, erase the memory, start.
    EXPECT_EQ(codes(), (std::vector<std::uint8_t>{0x16, 0x1D, 0x18, 0x20, 0x1F, 0x1C, 0x15, 0x1F}));
    // The final empty string shows the status line is cleared once initialization ends.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Stopping the Probe...", "Deleting Parameters...",
                                                  "Sending Parameters...",
                                                  "Checking Parameters...", "Deleting Data Memory...",
                                                  "Starting Acquisition ...", ""}));
    EXPECT_EQ(ui.texts().back(), kInitializationDoneText);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(probe->state().acquiring);
    // The memory erase leaves no stored records.
    EXPECT_EQ(probe->storedRecords(), 0);
    EXPECT_EQ(probe->periodMinutes(), 10);
    EXPECT_EQ(probe->state().value(0, master::kComment), std::string(130, 'c'));
    EXPECT_FALSE(probe->isOpen());
}

// Each erase has its own timeout and message. The memory erase (0x1C) is reached only when the
// parameter erase succeeded.
TEST_F(ConfigureProbeTest, AnEraseThatNeverEndsSaysWhatTheProbeHolds) {
    struct Case {
        ProbeFaults fault;
        const char* message;
        bool memoryErased;
    } cases[] = {
        {unsigned(ProbeFault::EraseNeverEnds),
         "Erasing the probe's parameters failed: the probe did not answer again within 12 s of the erase. Its "
         "parameters may be erased: write them again before it records.",
         false},
        {unsigned(ProbeFault::MemoryEraseNeverEnds),
         "Erasing the probe's memory failed: the probe did not answer again within 180 s of the erase. The probe "
         "holds its new parameters but is NOT recording: initialise it again.",
         true},
    };
    for (const Case& c : cases) {
        make();
        readHeader();
        // The fault is set after readHeader, so reading the parameters still works.
        probe->options().faults = c.fault;
        std::string message;
        try {
            initialize();
        } catch (const LinkError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message);
        // The failure comes only as the thrown LinkError and is never shown in a message box.
        EXPECT_EQ(ui.texts().size(), 1u) << "the confirmation only";
        EXPECT_FALSE(probe->state().acquiring);
        EXPECT_FALSE(sent(0x15)) << "never started";
        EXPECT_EQ(sent(0x1C), c.memoryErased);
        EXPECT_FALSE(probe->isOpen());
        EXPECT_EQ(started, 0);
        // Even on failure, the progress window is left with no operation and zero progress.
        EXPECT_EQ(status.operation, "");
        EXPECT_EQ(status.progress, 0);
        ui.messages.clear();
    }
    // The header erase gives up after its 12 s; the memory erase after its 180 s.
    EXPECT_GE(clock.slept(), Milliseconds(12000 + 180000));
}

TEST_F(ConfigureProbeTest, UnplugDuringAnEraseEndsTheWaitAtOnce) {
    make();
    readHeader();
    probe->options().faults = unsigned(ProbeFault::UnpluggedDuringErase);
    const Milliseconds before = clock.slept();
    // The inner handler checks the message and rethrows, so EXPECT_THROW still sees the LinkError.
    EXPECT_THROW(
        try { initialize(); } catch (const LinkError& error) {
            EXPECT_NE(std::string(error.what()).find("disconnected while it erased its parameters"),
                      std::string::npos);
            throw;
        },
        LinkError);
    // Less than a second slept, far below the 12 s erase timeout, so the wait ended on the unplug.
    EXPECT_LT(clock.slept() - before, Milliseconds(1000));
    EXPECT_FALSE(probe->isOpen());
    EXPECT_EQ(status.operation, "");

    // The same for "Write Probe".
    make();
    readHeader();
    probe->options().faults = unsigned(ProbeFault::UnpluggedDuringErase);
    EXPECT_THROW(writeProbeParameters(*link, ui, &status, header, Labels::english()), LinkError);
    // `before` was taken before the first run, so this bound covers both unplugged runs together.
    EXPECT_LT(clock.slept() - before, Milliseconds(1000));
}

// Writing parameters does not stop the probe or erase its memory. Records may grow while it keeps
// acquiring, hence the ≥ check.
TEST_F(ConfigureProbeTest, WriteProbeReplacesParametersWithoutStoppingTheProbe) {
    make();
    readHeader();
    const int recordsBefore = probe->storedRecords();
    header.masterField(master::kComment) = "Cellar, north wall";
    EXPECT_EQ(writeProbeParameters(*link, ui, &status, header, Labels::english()), WriteParametersOutcome::Written);
    // Erased, written and read back to be compared; the probe is never stopped.
    EXPECT_EQ(codes(), (std::vector<std::uint8_t>{0x1D, 0x18, 0x20, 0x1F}));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{kParametersDoneText});
    EXPECT_TRUE(probe->state().acquiring);
    EXPECT_GE(probe->storedRecords(), recordsBefore);
    EXPECT_EQ(probe->state().value(0, master::kComment), "Cellar, north wall");
    EXPECT_EQ(status.progress, 0);

    probe->options().faults = unsigned(ProbeFault::EraseNeverEnds);
    ui.messages.clear();
    probe->clearRequests();
    // A failed parameter erase ends the write, so no 0x18 follows it and no "done" text is shown.
    EXPECT_THROW(writeProbeParameters(*link, ui, &status, header, Labels::english()), LinkError);
    EXPECT_TRUE(ui.texts().empty());
    EXPECT_FALSE(sent(0x18));
    EXPECT_FALSE(probe->isOpen());
}

TEST_F(ConfigureProbeTest, ReadProbeFillsTheHeaderAndFacts) {
    make();
    const auto read = readProbeParameters(*link, ui, &status, header);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->header.masterField(master::kProbeNumber), "R1042");
    EXPECT_EQ(read->picVersion, "2.9");
    // 1092 + 30 * 24 = 1812 hours.
    EXPECT_EQ(read->operatingHours, 1092 + 30 * 24);
    EXPECT_EQ(read->measurementCount, probe->storedRecords());
    EXPECT_EQ(ui.texts(), std::vector<std::string>{kParametersDoneText});
    EXPECT_FALSE(probe->isOpen());
}

TEST_F(ConfigureProbeTest, NoConnectionIsReportedAndChangesNothing) {
    make(unsigned(ProbeFault::Absent));
    // The sensor count and period are filled in so the write is not refused before it tries to
    // connect.
    header.masterField(master::kSensorNumber) = "1";
    header.masterField(master::kIntegrationTime) = "15";
    EXPECT_FALSE(readProbeParameters(*link, ui, &status, header));
    EXPECT_EQ(writeProbeParameters(*link, ui, &status, header, Labels::english()), WriteParametersOutcome::ConnectionFailed);
    EXPECT_FALSE(prepareInitialization(*link, ui, std::nullopt, clock.localNow(), header));
    EXPECT_FALSE(readProbeClock(*link, ui));
    EXPECT_EQ(stopProbe(*link, ui), StopOutcome::ConnectionFailed);
    EXPECT_FALSE(checkSensors(*link, ui));
    // Each says why; the first four then say "Connexion Failed !", Stop and CHECK no more.
    const auto texts = ui.texts();
    // All six workflows report the missing device. Only the first four add "Connexion Failed !".
    EXPECT_EQ(std::count(texts.begin(), texts.end(), englishPattern(TextId::PeripheralNotFound)), 6);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), englishPattern(TextId::ConnectionFailed)), 4);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kProbeStoppedText), 0);
}

// Access denied and busy produce the driver text plus a reason. A wrong maker, or silence to the
// identity request, produces only the connection failure.
TEST_F(ConfigureProbeTest, AProbeThatCannotBeOpenedSaysWhy) {
    const std::pair<ProbeFault, std::vector<std::string>> cases[] = {
        {ProbeFault::AccessDenied,
         {"Cannot Open USB Driver.", englishText({TextId::AccessDeniedReason, {""}}), "Connexion Failed !"}},
        {ProbeFault::Busy,
         {"Cannot Open USB Driver.", englishText({TextId::DeviceBusyReason, {""}}), "Connexion Failed !"}},
        {ProbeFault::WrongMaker, {"Connexion Failed !"}},
        {ProbeFault::SilentToIdentity, {"Connexion Failed !"}},
    };
    for (const auto& [fault, messages] : cases) {
        make(unsigned(fault));
        ui.messages.clear();
        EXPECT_FALSE(ProbeConnection::open(*link, ui));
        EXPECT_EQ(ui.texts(), messages) << unsigned(fault);
    }
}

// The question comes before any request, so Cancel leaves the probe untouched.
TEST_F(ConfigureProbeTest, StopAsksFirstAndSendsNothingOnCancel) {
    make();
    ui.answer = Button::Cancel;
    EXPECT_EQ(stopProbe(*link, ui), StopOutcome::Declined);
    EXPECT_TRUE(probe->requests().empty());
    EXPECT_TRUE(probe->state().acquiring);

    ui.answer = Button::Ok;
    ui.messages.clear();
    EXPECT_EQ(stopProbe(*link, ui), StopOutcome::Stopped);
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{kStopQuestionText, kProbeStoppedText}));
    EXPECT_FALSE(probe->state().acquiring);
    EXPECT_FALSE(probe->isOpen());
}

TEST_F(ConfigureProbeTest, SensorCheckAndClock) {
    make();
    const auto check = checkSensors(*link, ui);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->logLine, "Sensor #1 : OK");
    EXPECT_TRUE(check->memo.starts_with("0\t"));
    EXPECT_FALSE(probe->isOpen());

    const auto clockNow = readProbeClock(*link, ui);
    ASSERT_TRUE(clockNow);
    // DateTime counts in days (adding 1 moved the date one day), so 1/86400 is a tolerance of one
    // second.
    EXPECT_NEAR(*clockNow, probe->probeNow(), 1.0 / 86400);
    EXPECT_FALSE(probe->isOpen());
}
