// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated probe's state file: a probe initialised in one run is read in the next.

#include "base/errors.hpp"
#include "core/link/link_fixture.hpp"

using namespace velmor;
using namespace velmor::test;

TEST_F(LinkTest, AProbeInitialisedInOneRunIsReadInTheNext) {
    const auto stateFile = directory / "probe.state";
    HeaderValues written = simulatedHeader({});
    written.masterField(master::kComment) = "Line one\tsemi-colon free; no\u00E9";
    written.masterField(master::kProbeNumber) = "100%\x01";
    {
        auto first = SimulatedProbe::fromFile(clock, stateFile, {});
        ProbeLink firstLink(*first, clock, pump);
        ASSERT_TRUE(firstLink.connect());
        firstLink.deleteHeader();
        firstLink.writeHeader(written, Labels::english());
        firstLink.stop();
        firstLink.disconnect();
    }
    ASSERT_TRUE(std::filesystem::exists(stateFile));
    clock.advance(std::chrono::hours(2));

    auto second = SimulatedProbe::fromFile(clock, stateFile, {});
    ProbeLink secondLink(*second, clock, pump);
    ASSERT_TRUE(secondLink.connect());
    HeaderValues read;
    read = secondLink.readHeader(read);
    EXPECT_EQ(read.masterField(master::kProbeNumber), "100%\x01");
    EXPECT_EQ(read.masterField(master::kComment), "Line one\tsemi-colon free"); // cut at the ";"
    const int stored = secondLink.readMeasurementCount();
    EXPECT_GT(stored, 0);
    clock.advance(std::chrono::hours(2));
    EXPECT_EQ(secondLink.readMeasurementCount(), stored); // stopped: no new records
}

TEST_F(LinkTest, AFileThatIsNotAProbeStateIsRefused) {
    const auto stateFile = directory / "other.txt";
    std::ofstream(stateFile) << "something else\n";
    EXPECT_THROW(SimulatedProbe::fromFile(clock, stateFile, {}), FileContentError);
}

TEST_F(LinkTest, AStateFileThatCannotBeWrittenIsAnErrorNotACrash) {
    std::ofstream(directory / "plain-file") << "x";
    auto probe = SimulatedProbe::fromFile(clock, directory / "plain-file" / "probe.state", {});
    {
        ProbeLink link(*probe, clock, pump);
        EXPECT_THROW(link.connect(), FileError); // told once, where it can be shown
    } // the link's last release has nobody to tell: it must not end the program
}
