// SPDX-License-Identifier: GPL-3.0-or-later
// Every probe workflow against a probe that refuses one request, and against a probe unplugged after any
// number of requests: the workflow stops at the failed step, names it and what the probe now holds, releases
// the probe and never says it succeeded.

#include "core/link/link_fixture.hpp"
#include "link/link_error.hpp"
#include "link/probe_protocol.hpp"
#include "operations/initialize_probe.hpp"
#include "operations/probe_clock.hpp"
#include "operations/probe_parameters.hpp"
#include "operations/read_probe.hpp"
#include "operations/stop_and_check.hpp"

#include <algorithm>
#include <map>
#include <functional>

using namespace velmor;
using namespace velmor::test;

namespace {
// Used as the new clock by "clock set" and "modify".
const DateTime kNewClock = *encodeDateTime(2026, 3, 1, 9, 5);

// Runs every workflow against probes that fail in set ways, checking only what the ui shows, the
// request log and whether the probe was released.
class ProbeFailuresTest : public LinkTest {
protected:
    using Workflow = std::function<bool(ProbeFailuresTest&)>;

    // A fresh probe; `prepared` holds its own parameters, which the writing workflows send back.
    void makeWith(SimulatedProbe::Options options) {
        // A first, healthy probe supplies its own parameters as `prepared`. Only the second probe
        // gets the options, so faults never touch that preparation. The link is dropped before the
        // probe it was built on is replaced.
        make(stoppedWith(40, 1));
        prepared = prepareInitialization(*link, ui, std::nullopt, clock.localNow(), {})->header;
        link.reset();
        probe = std::make_unique<SimulatedProbe>(clock, stoppedWith(40, 1), options);
        link = std::make_unique<ProbeLink>(*probe, clock, pump);
        ui.messages.clear();
    }
    // True if any ui text is one of the three texts that report success.
    bool saidSuccess() const {
        const std::string successes[] = {kParametersDoneText, kProbeStoppedText, kInitializationDoneText};
        for (const auto& text : ui.texts())
            if (std::find(std::begin(successes), std::end(successes), text) != std::end(successes))
                return true;
        return false;
    }

    HeaderValues prepared;
    MeasurementData data;
    RecordingWindow window;

    // Each workflow, true when it says it did its work.
    static std::map<std::string, Workflow> workflows() {
        return {
            {"read",
             [](ProbeFailuresTest& t) {
                 return readAllData({*t.link, t.directory, t.data, Labels::english(), t.ui, t.window, nullptr})
                            .outcome == ReadProbeOutcome::Loaded;
             }},
            {"params read",
             [](ProbeFailuresTest& t) { return readProbeParameters(*t.link, t.ui, nullptr, {}).has_value(); }},
            {"params write",
             [](ProbeFailuresTest& t) {
                 return writeProbeParameters(*t.link, t.ui, nullptr, t.prepared, Labels::english()) ==
                    WriteParametersOutcome::Written;
             }},
            {"init",
             [](ProbeFailuresTest& t) {
                 // The workflow works on a copy, so `prepared` stays as read.
                 HeaderValues header = t.prepared;
                 return initializeProbe({*t.link, t.ui, header, Labels::english(), nullptr, false}) ==
                        InitializeOutcome::Initialized;
             }},
            {"stop", [](ProbeFailuresTest& t) { return stopProbe(*t.link, t.ui, false) == StopOutcome::Stopped; }},
            {"check", [](ProbeFailuresTest& t) { return checkSensors(*t.link, t.ui).has_value(); }},
            {"clock read", [](ProbeFailuresTest& t) { return readProbeClock(*t.link, t.ui).has_value(); }},
            {"clock set", [](ProbeFailuresTest& t) { return setProbeClock(*t.link, t.ui, kNewClock).has_value(); }},
            {"modify",
             [](ProbeFailuresTest& t) {
                 return prepareInitialization(*t.link, t.ui, kNewClock, t.clock.localNow(), {}).has_value();
             }},
        };
    }
};

} // namespace

// Each case names a workflow, the request the probe refuses, and the step the error message must
// name.
TEST_F(ProbeFailuresTest, ARefusedRequestStopsTheWorkflowAtItsStep) {
    struct Case {
        const char* workflow;
        std::uint8_t request;
        TextId step;
    };
    const Case cases[] = {
        {"read", 0x19, TextId::ReadingProbeFailed},
        {"read", 0x31, TextId::ReadingProbeFailed},
        {"read", 0x1A, TextId::ReadingProbeFailed},
        {"read", 0x20, TextId::ReadingProbeFailed},
        {"read", 0x22, TextId::ReadingProbeFailed},
        {"params read", 0x1A, TextId::ReadingProbeFailed},
        {"params read", 0x20, TextId::ReadingProbeFailed},
        {"params write", 0x1D, TextId::ParameterEraseFailed},
        {"params write", 0x18, TextId::ParameterWriteFailed},
        {"params write", 0x20, TextId::ParameterCheckFailed},
        {"init", 0x16, TextId::StopBeforeInitializationFailed},
        {"init", 0x1D, TextId::ParameterEraseFailed},
        {"init", 0x18, TextId::ParameterWriteFailed},
        {"init", 0x20, TextId::ParameterCheckFailed},
        {"init", 0x1C, TextId::MemoryEraseFailed},
        {"init", 0x15, TextId::StartFailed},
        {"stop", 0x16, TextId::StopFailed},
        {"check", 0x30, TextId::SensorCheckFailed},
        {"clock read", 0x13, TextId::ClockReadFailed},
        {"clock read", 0x14, TextId::ClockReadFailed},
        {"clock set", 0x11, TextId::ClockSetFailed},
        {"clock set", 0x12, TextId::ClockSetFailed},
        {"clock set", 0x14, TextId::ClockSetFailed},
        {"modify", 0x11, TextId::ClockSetFailed},
        {"modify", 0x1A, TextId::ReadingProbeFailed},
    };
    const auto all = workflows();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.workflow) + ", request " + requestName(c.request));
        makeWith({});
        const bool acquiringBefore = probe->state().acquiring;
        // Set after makeWith, so only the workflow's own requests can be refused.
        probe->options().stalledRequest = c.request;
        std::string message;
        try {
            all.at(c.workflow)(*this);
        } catch (const LinkError& error) {
            message = error.what();
        }
        const std::string pattern = englishPattern(c.step);
        // Only the pattern text before its %1 placeholder is fixed, so only that prefix is
        // compared.
        EXPECT_EQ(message.substr(0, pattern.find("%1")), pattern.substr(0, pattern.find("%1")));
        EXPECT_NE(message.find(requestName(c.request) + " to the probe failed"), std::string::npos) << message;
        EXPECT_FALSE(saidSuccess());
        EXPECT_FALSE(probe->isOpen());
        // Nothing after the refused request but the disconnect.
        const auto& log = probe->requests();
        // Searches from the end for the last occurrence of the refused code. Every log entry after
        // it must be a disconnect.
        const auto failed = std::find_if(log.rbegin(), log.rend(),
                                         [&](const ControlRequest& r) { return r.request == c.request; });
        ASSERT_NE(failed, log.rend());
        for (auto later = log.rbegin(); later != failed; ++later)
            EXPECT_EQ(later->request, probe::kDisconnect);
        // A refused stop at the start of init leaves acquisition as it was.
        if (std::string(c.workflow) == "init" && c.request == 0x16)
            EXPECT_EQ(probe->state().acquiring, acquiringBefore);
    }
}

TEST_F(ProbeFailuresTest, AnUnplugBetweenAnyTwoRequestsIsNeverASuccess) {
    for (const auto& [name, workflow] : workflows()) {
        makeWith({});
        // A clean run first, to count the requests this workflow makes.
        ASSERT_TRUE(workflow(*this)) << name;
        const long requests = static_cast<long>(probe->requests().size());
        // The last request is the disconnect: pulled before it, the work is done all the same.
        for (long after = 0; after < requests - 1; ++after) {
            SCOPED_TRACE(name + ", unplugged after " + std::to_string(after) + " of " +
                         std::to_string(requests) + " requests");
            SimulatedProbe::Options options;
            options.unplugAfterRequests = after;
            makeWith(options);
            bool succeeded = false;
            try {
                succeeded = workflow(*this);
            } catch (const LinkError&) {
            }
            EXPECT_FALSE(succeeded);
            EXPECT_FALSE(saidSuccess());
            EXPECT_FALSE(probe->isOpen());
        }
    }
}

TEST_F(ProbeFailuresTest, AReadBackThatDiffersNamesTheField) {
    makeWith({});
    HeaderValues header = prepared;
    probe->options().faults = unsigned(ProbeFault::GarbledParameters);
    // The same garbled read-back is checked for both workflows that write parameters.
    for (const bool initialise : {false, true}) {
        try {
            if (initialise)
                initializeProbe({*link, ui, header, Labels::english(), nullptr, false});
            else
                writeProbeParameters(*link, ui, nullptr, header, Labels::english());
            // Reached only if the workflow returned without throwing.
            ADD_FAILURE() << "a garbled write passed";
        } catch (const LinkError& error) {
            // The message names the first field that differs, with the value that was sent.
            EXPECT_NE(std::string(error.what()).find("did not keep the parameters sent (\"#Probe\": sent \"R1042\""),
                      std::string::npos)
                << error.what();
        }
        EXPECT_FALSE(saidSuccess());
        EXPECT_FALSE(probe->isOpen());
        EXPECT_FALSE(probe->state().acquiring) << "never started with parameters it did not keep";
    }
}
