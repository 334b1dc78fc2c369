// SPDX-License-Identifier: GPL-3.0-or-later
// "Read All Data" from the menu, on the simulated probe: what the main window does with each outcome.
#include "app_support.hpp"

#include "app/display/display_dialog.hpp"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <thread>

namespace velmor::test {
namespace {

using ReadAllData = ProgramFixture;

// Each case sets the simulated probe's record count and faults, builds a fresh main window and
// triggers "Read All Data". It then checks the messages shown, the session state, Save As, the
// start screen, the title, the cursor, which dialog is left modal and whether the probe was
// closed.
TEST_F(ReadAllData, EachOutcomeLeavesTheMainWindowUsable) {
    struct Case {
        const char* name;
        int records;
        ProbeFaults faults;
        SessionState state;
        bool summary; // the data-loaded hand-off ran: the display dialog is up
        std::vector<std::string> messages;
    };
    // Worked outcomes: 500 records load and open the display dialog; a single record loads but
    // leaves the start screen; 0 records leave the session Empty with one message; an absent probe
    // gives two messages and a probe silent to identity gives one.
    const Case cases[] = {
        {"many records", 500, 0, SessionState::Loaded, true, {}},
        {"one record", 1, 0, SessionState::Loaded, false, {}},
        {"no record", 0, 0, SessionState::Empty, false, {"The probe memory is empty !"}},
        {"no probe",
         500,
         unsigned(ProbeFault::Absent),
         SessionState::Empty,
         false,
         {"USB Peripheral Not Found.", "Connexion Failed !"}},
        {"identity refused",
         500,
         unsigned(ProbeFault::SilentToIdentity),
         SessionState::Empty,
         false,
         {"Connexion Failed !"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // probeState and probeOptions are fixture fields handed to the simulated probe, so they
        // are set before the window and the read of this case.
        probeState = stoppedWith(c.records, 2);
        probeOptions.faults = c.faults;
        // The recording interface is shared by all cases, so its messages are cleared to compare
        // only this case's texts.
        ui.messages.clear();
        MainWindow& w = makeWindow();
        w.show();

        // The read runs to its end inside trigger(): once it returns, the reading and calculation
        // dialogs are already hidden.
        w.menu().read->trigger();

        EXPECT_EQ(ui.texts(), c.messages);
        EXPECT_EQ(w.sessionState(), c.state);
        // Save As follows the session state and is enabled for every state but Empty.
        EXPECT_EQ(w.menu().saveAs->isEnabled(), c.state != SessionState::Empty);
        EXPECT_EQ(w.startScreenShown(), !c.summary);
        EXPECT_EQ(title(), kTitle);
        EXPECT_FALSE(w.readingWindow().dialog().isVisible());
        EXPECT_FALSE(w.calculationWindow().dialog().isVisible());
        // Only a read that reaches the summary leaves a modal window, the display dialog; every
        // other outcome leaves none.
        EXPECT_EQ(QApplication::activeModalWidget(), c.summary ? &w.displayDialog() : nullptr);
        EXPECT_NE(w.cursor().shape(), Qt::WaitCursor);
        // ASSERT rather than EXPECT, since probe is dereferenced below.
        ASSERT_NE(probe, nullptr);
        // Only fault-free reads are checked for a closed probe.
        if (c.faults == 0) {
            EXPECT_FALSE(probe->isOpen());
        }
        if (c.faults == unsigned(ProbeFault::SilentToIdentity)) {
            // Nothing after the identity request.
            ASSERT_EQ(probe->requests().size(), 1u);
            EXPECT_EQ(probe->requests()[0].request, 0x1E);
        }
        if (c.summary) {
            // The dialog's final count and the session's series both equal the case's record
            // count, so every record sent was loaded.
            EXPECT_EQ(w.readingWindow().dialog().recordsRead(), QString::number(c.records));
            EXPECT_EQ(w.session().data().series.length(), std::size_t(c.records));
        }
    }
}

// Cancel pressed while the memory arrives: the window answers during the transfer, and the records received
// so far are loaded.
TEST_F(ReadAllData, CancelDuringTheTransferKeepsTheRecordsReceived) {
    // 3000 records arrive 64 buffers per delivery at 200,000 bytes per second, and each clock
    // sleep becomes a real 300 µs pause, so the read spans many turns of the event loop.
    probeState = stoppedWith(3000);
    probeOptions.buffersPerDelivery = 64;
    // The transfer runs on its own thread: it takes real time here, so that the window sees it going on.
    probeOptions.bytesPerSecond = 200'000;
    clock.onSleep = [] { std::this_thread::sleep_for(std::chrono::microseconds(300)); };
    MainWindow& w = makeWindow();
    w.show();
    ReadingDialog& reading = w.readingWindow().dialog();
    // Becomes true if the menu bar is ever found enabled while the timer runs during the read; it
    // must stay false.
    bool menuTookInput = false;
    // With a zero interval the slot runs on every pass of the event loop the read lets through.
    QTimer pressCancel; // fires whenever events are processed
    QObject::connect(&pressCancel, &QTimer::timeout, [&] {
        menuTookInput = menuTookInput || w.menuBar()->isEnabled();
        // Cancel is clicked only once some records have arrived and only while the button is still
        // enabled, which the earlier click turns off.
        if (reading.isVisible() && reading.recordsRead().toInt() > 0 && reading.cancelButton()->isEnabled())
            QTest::mouseClick(reading.cancelButton(), Qt::LeftButton);
    });
    pressCancel.start(0);

    w.menu().read->trigger();

    // The kept count must lie strictly between 0 and 3000, and the message must quote that exact
    // count.
    const int kept = static_cast<int>(w.session().data().series.length());
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 3000);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Reading cancelled: the first " + std::to_string(kept) +
                                                   " of 3000 records were read and loaded."});
    EXPECT_EQ(w.sessionState(), SessionState::Loaded);
    EXPECT_FALSE(reading.isVisible());
    EXPECT_FALSE(probe->isOpen());
    // The menu bar stayed disabled throughout the transfer and is enabled again once the read
    // ends.
    EXPECT_FALSE(menuTookInput);
    EXPECT_TRUE(w.menuBar()->isEnabled());
}

// A transfer that breaks off is reported by the general error handler; the program stays usable.
TEST_F(ReadAllData, ABrokenTransferIsReportedAndNothingStaysOpen) {
    // The stream fault makes the memory transfer break off: the test expects exactly one Error
    // message, an Empty session, no modal window, no wait cursor and a closed probe.
    probeState = stoppedWith(400);
    probeOptions.faults = unsigned(ProbeFault::ShortMemoryStream);
    MainWindow& w = makeWindow();
    w.show();
    w.menu().read->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_FALSE(w.readingWindow().dialog().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(w.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(w.sessionState(), SessionState::Empty);
    EXPECT_FALSE(probe->isOpen());
}

} // namespace
// Builds the transport straight from a command line and the settings, with no window. The [USB]
// Trace key names a file, which is created in the program directory.
TEST_F(ReadAllData, TraceInTheSettingsRecordsEveryRequestInTheProgramDirectory) {
    writeBytes(directory / "velmor.ini", "[USB]\r\nTrace=probe-trace.txt\r\n");
    CommandLine commandLine;
    commandLine.simulate = true;
    commandLine.simulationState = toQString(directory / "probe.state");
    auto transport = transportFor(commandLine, ProgramFiles{directory.path()}.settings())(clock);
    {
        // No window exists here, so the link gets a pump that processes no events.
        NoEventPump pump;
        ProbeLink link(*transport, clock, pump);
        ASSERT_TRUE(link.connect());
        link.disconnect();
    }
    // The trace is read only after the block has ended and the link has been destroyed.
    const std::string trace = readBytes(directory / "probe-trace.txt");
    // Each request is one line: direction, control request number, a four-digit hex field, length
    // and result. An IN line also ends with the received bytes written in hex.
    EXPECT_NE(trace.find(" IN ctrl:0x1e 0x0000 8 success 4944545245564f4e\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" OUT ctrl:0x1f 0x0000 0 success\n"), std::string::npos) << trace;
}

} // namespace velmor::test
