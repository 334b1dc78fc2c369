// SPDX-License-Identifier: GPL-3.0-or-later
// "Read All Data" from connection to loaded series, on the simulated probe.

#include "core/link/link_fixture.hpp"
#include "files/measurement_loader.hpp"
#include "link/link_error.hpp"
#include "operations/read_probe.hpp"

using namespace velmor;
using namespace velmor::test;

namespace {
// Runs "Read All Data" against the simulated probe, with its own data and windows so each can be
// checked afterwards.
class ReadProbeTest : public LinkTest {
protected:
    // The calculation window is passed by pointer; the failure tests pass nullptr instead.
    ReadProbeResult read() {
        return readAllData(
            {*link, directory, data, Labels::english(), ui, readingWindow, &calculationWindow});
    }
    MeasurementData data;
    RecordingWindow readingWindow;
    RecordingWindow calculationWindow;
};
} // namespace

TEST_F(ReadProbeTest, ManyRecordsAreConvertedLoadedAndShown) {
    make(stoppedWith(500, 2, 10));
    const ReadProbeResult result = read();
    EXPECT_EQ(result.outcome, ReadProbeOutcome::Loaded);
    EXPECT_TRUE(result.sessionLoaded);
    // With 500 records the display is opened; the one-record test below shows it stays closed for
    // a single record.
    EXPECT_TRUE(result.openDisplay);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.recordsRead, 500);
    EXPECT_EQ(data.measurementCount, 500);
    EXPECT_EQ(data.series.length(), 500u);
    EXPECT_EQ(data.sensorCount, 2);
    EXPECT_EQ(data.picVersion, "2.9");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(readingWindow.shown, 1);
    EXPECT_FALSE(readingWindow.visible);
    EXPECT_FALSE(calculationWindow.visible);
    EXPECT_EQ(readingWindow.read, 500);
    EXPECT_EQ(readingWindow.progress, 100);
    EXPECT_EQ(readingWindow.operation, "Processing Data... Please Wait !");
    // By the end the window is no longer cancellable.
    EXPECT_FALSE(readingWindow.cancellable) << "nothing left for Cancel to stop once the conversion runs";
    EXPECT_FALSE(probe->isOpen());
    // The last request the probe receives is 0x1F.
    EXPECT_EQ(probe->requests().back().request, 0x1F);
    // Reading also writes a "meas.mra" file in the fixture directory.
    EXPECT_TRUE(std::filesystem::exists(directory / "meas.mra"));
}

TEST_F(ReadProbeTest, EmptyMemoryKeepsTheLoadedSeries) {
    make(stoppedWith(300));
    ASSERT_EQ(read().outcome, ReadProbeOutcome::Loaded);
    readingWindow = {};

    make(stoppedWith(0));
    SimulatedProbeState state = stoppedWith(0);
    // The probe number is changed so the test can show the header was replaced by the probe's.
    state.setField(0, master::kProbeNumber, "#Probe", "R2000");
    make(state);
    const ReadProbeResult result = read();
    EXPECT_EQ(result.outcome, ReadProbeOutcome::MemoryEmpty);
    EXPECT_FALSE(result.sessionLoaded);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"The probe memory is empty !"});
    EXPECT_EQ(readingWindow.shown, 0);
    EXPECT_EQ(data.header.masterField(master::kProbeNumber), "R2000"); // the header is the probe's
    EXPECT_EQ(data.series.length(), 300u);                             // the series stay as they were
    EXPECT_EQ(data.measurementCount, 300);
    EXPECT_FALSE(probe->isOpen());
}

TEST_F(ReadProbeTest, OneRecordIsLoadedWithoutOpeningTheDisplay) {
    make(stoppedWith(1));
    const ReadProbeResult result = read();
    EXPECT_EQ(result.outcome, ReadProbeOutcome::Loaded);
    EXPECT_TRUE(result.sessionLoaded);
    EXPECT_FALSE(result.openDisplay);
    EXPECT_EQ(data.series.length(), 1u);
}

TEST_F(ReadProbeTest, NoConnectionChangesNothing) {
    for (const auto& [fault, messages] :
         {std::pair{ProbeFault::Absent,
                    std::vector<std::string>{"USB Peripheral Not Found.", "Connexion Failed !"}},
          std::pair{ProbeFault::SilentToIdentity, std::vector<std::string>{"Connexion Failed !"}}}) {
        ui.messages.clear();
        make(stoppedWith(100), unsigned(fault));
        // A marker value, checked after the read to show the header was left alone.
        data.header.masterField(0) = "before";
        const ReadProbeResult result = read();
        EXPECT_EQ(result.outcome, ReadProbeOutcome::ConnectionFailed);
        EXPECT_FALSE(result.sessionLoaded);
        EXPECT_EQ(ui.texts(), messages);
        EXPECT_EQ(data.header.masterField(0), "before");
        EXPECT_EQ(readingWindow.shown, 0);
        // Nothing after the identity request.
        ASSERT_LE(probe->requests().size(), 1u);
        if (!probe->requests().empty()) {
            EXPECT_EQ(probe->requests()[0].request, 0x1E);
        }
    }
}

TEST_F(ReadProbeTest, CancelKeepsTheRecordsReceived) {
    make(stoppedWith(3000, 1));
    // The window asks to cancel once 1000 records have been read.
    readingWindow.cancelAfter = 1000;
    const ReadProbeResult result = read();
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.outcome, ReadProbeOutcome::Loaded);
    EXPECT_EQ(result.recordsExpected, 3000);
    EXPECT_GE(result.recordsRead, 1000);
    EXPECT_LT(result.recordsRead, 3000);
    // Exactly the records read are loaded, no more and no fewer.
    EXPECT_EQ(data.series.length(), static_cast<std::size_t>(result.recordsRead));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.texts()[0], "Reading cancelled: the first " + std::to_string(result.recordsRead) +
                                 " of 3000 records were read and loaded.");
    EXPECT_FALSE(probe->isOpen());
}

TEST_F(ReadProbeTest, AStreamErrorStillDisconnectsAndClosesTheWindow) {
    make(stoppedWith(400), unsigned(ProbeFault::ShortMemoryStream));
    EXPECT_THROW(read(), LinkError);
    EXPECT_FALSE(readingWindow.visible);
    EXPECT_FALSE(probe->isOpen());
    // The link is also out of streaming mode after the error.
    EXPECT_FALSE(link->streaming());
}

// A month from 01 to 12 becomes its English name followed by the year. An out-of-range month or an
// empty string comes back unchanged.
TEST(NextMaintenanceText, EnglishMonthNames) {
    EXPECT_EQ(nextMaintenanceText("04/2008"), "April 2008");
    EXPECT_EQ(nextMaintenanceText("12/2030"), "December 2030");
    EXPECT_EQ(nextMaintenanceText("13/2030"), "13/2030");
    EXPECT_EQ(nextMaintenanceText(""), "");
}
