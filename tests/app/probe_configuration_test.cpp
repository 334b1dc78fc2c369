// SPDX-License-Identifier: GPL-3.0-or-later
// The probe configuration windows on the real widgets (offscreen) and the simulated probe: the clock dialog
// and the initialisation mode, "Read Probe" and "Write Probe", "Stop" and the sensor check window.

#include "app/config/parameter_dialog.hpp"
#include "app/operations/clock_dialog.hpp"
#include "app/operations/sensor_check_window.hpp"
#include "app_support.hpp"
#include "operations/initialize_probe.hpp"
#include "operations/probe_parameters.hpp"
#include "operations/stop_and_check.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velmor;
using namespace velmor::test;

namespace {
// Each test starts with the main window built and shown. The probe, the clock and the recording ui
// come from ProgramFixture.
class ProbeConfigurationWindows : public ProgramFixture {
protected:
    ProbeConfigurationWindows() {
        makeWindow();
        window->show();
    }
    ProbeConfiguration& configuration() { return window->probeConfiguration(); }
    ClockDialog& clockDialog() { return configuration().clockDialog(); }
    ParameterDialog& dialog() { return window->parameterDialog(); }
    // The assertions make a test stop rather than click a missing or hidden button.
    void press(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        button->click();
    }
    // True when any request in the probe's log has this code and goes to the probe, not from it.
    bool sent(std::uint8_t code) const {
        const auto& log = probe->requests();
        return std::any_of(log.begin(), log.end(), [&](const auto& r) { return r.request == code && !r.in; });
    }
};
} // namespace

TEST_F(ProbeConfigurationWindows, InitializationFromTheClockDialogToAStartedProbe) {
    window->menu().initialization->trigger();
    ASSERT_TRUE(clockDialog().isVisible());
    EXPECT_EQ(clockDialog().windowTitle(), "Probe Clock");
    EXPECT_EQ(clockDialog().field("Edit_SystemDate")->text(),
              QString::fromStdString(formatDateTime(clock.localNow(), kShortDatePattern)));
    EXPECT_FALSE(clockDialog().probeHour().isEmpty());
    // Opening the clock dialog reads the probe's hour, yet leaves the probe closed afterwards.
    EXPECT_FALSE(probe->isOpen());

    probe->clearRequests();
    press(clockDialog().keepButton());
    // 0x11 is the request that carries the hour. Keep leaves the probe clock alone and goes
    // straight to the parameter dialog.
    EXPECT_FALSE(sent(0x11)) << "Keep writes no clock";
    EXPECT_FALSE(clockDialog().isVisible());
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().mode(), ParameterDialogMode::Initialization);
    EXPECT_EQ(dialog().windowTitle(), "Initialisation");
    // In Initialization mode the launch date is set from the clock at the moment the dialog opens.
    EXPECT_EQ(dialog().header().masterField(master::kLaunchDate),
              formatDateTime(clock.localNow(), kShortDatePattern));
    EXPECT_EQ(dialog().header().masterField(master::kProbeNumber), "R1042");

    // The period is changed in the header and shown again, so that Initialize writes it to the
    // probe.
    dialog().header().masterField(master::kIntegrationTime) = "10";
    dialog().showHeader();
    press(dialog().button("Initialize"));
    // Initialize asks the question built from this header and then reports that it is done. The
    // probe then acquires from zero records with a 10-minute period.
    EXPECT_EQ(ui.texts(),
              (std::vector<std::string>{initializationQuestion(dialog().header()), kInitializationDoneText}));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(probe->state().acquiring);
    EXPECT_EQ(probe->storedRecords(), 0);
    EXPECT_EQ(probe->periodMinutes(), 10);
    EXPECT_EQ(dialog().statusText(), "");
    EXPECT_TRUE(dialog().button("Initialize")->isEnabled());
}

TEST_F(ProbeConfigurationWindows, ModifyWritesTheSystemClockOrTheTypedOne) {
    window->menu().initialization->trigger();
    probe->clearRequests();
    // The user looks at the dialog for a while: the time written is the one at which "Modify" is pressed.
    clock.advance(std::chrono::minutes(3));
    press(clockDialog().modifyButton());
    const auto& log = probe->requests();
    const auto time = std::find_if(log.begin(), log.end(), [](auto& r) { return r.request == 0x11; });
    ASSERT_NE(time, log.end());
    const CivilDateTime now = decodeDateTime(clock.localNow());
    // The clock request carries the hour, the minute and 0, taken at the moment Modify is pressed.
    // The launch time in the header follows the same moment.
    EXPECT_EQ(time->data, (std::vector<std::uint8_t>{std::uint8_t(now.hour), std::uint8_t(now.minute), 0}));
    EXPECT_EQ(dialog().header().masterField(master::kLaunchTime), formatDateTime(clock.localNow(), kTimePattern));
    dialog().reject();

    // Typed into the probe fields, "Use system clock" unchecked; a text that is not a date is refused before
    // the probe is reached, and the dialog stays open.
    window->menu().initialization->trigger();
    clockDialog().findChild<QCheckBox*>()->setChecked(false);
    // 31/02 is no real date. It is refused before any request is sent, and the clock dialog stays
    // open.
    clockDialog().field("Edit_ProbeDate")->setText("31/02/21");
    probe->clearRequests();
    ui.messages.clear();
    press(clockDialog().modifyButton());
    EXPECT_TRUE(probe->requests().empty());
    EXPECT_TRUE(clockDialog().isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("is not a valid date and time"), std::string::npos);

    clockDialog().field("Edit_ProbeDate")->setText("01/03/21");
    clockDialog().field("Edit_ProbeHour")->setText("09:05");
    press(clockDialog().modifyButton());
    // log still refers to the probe's request list, which now holds the requests of this press.
    // The date request 0x12 carries day, month and two-digit year: 1, 3, 21.
    const auto date = std::find_if(log.begin(), log.end(), [](auto& r) { return r.request == 0x12; });
    ASSERT_NE(date, log.end());
    EXPECT_EQ(date->data, (std::vector<std::uint8_t>{1, 3, 21}));
    EXPECT_TRUE(dialog().isVisible());
}

TEST_F(ProbeConfigurationWindows, ReadAndWriteProbeInTheConfigurationMode) {
    // The configuration menu is used after unlocking access.
    window->access().unlock();
    window->menu().configuration->trigger();
    ASSERT_TRUE(dialog().isVisible());
    press(dialog().button("Read Probe"));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{kParametersDoneText});
    EXPECT_EQ(dialog().header().masterField(master::kProbeNumber), "R1042");

    dialog().header().masterField(master::kComment) = "Cellar";
    probe->clearRequests();
    press(dialog().button("Write Probe"));
    // Writing sends no 0x16: the probe keeps acquiring and takes the new comment.
    EXPECT_FALSE(sent(0x16)) << "writing does not stop the probe";
    EXPECT_TRUE(probe->state().acquiring);
    EXPECT_EQ(probe->state().value(0, master::kComment), "Cellar");
    EXPECT_EQ(ui.texts().back(), kParametersDoneText);
    // The progress goes back to 0 when the write is done.
    EXPECT_EQ(dialog().progress(), 0);
}

TEST_F(ProbeConfigurationWindows, StopAndTwoSensorChecks) {
    window->setWindowTitle("VELMOR Version 1.4.3 - mine.mra");
    // Cancelling the question stops everything before a probe is made, so the probe stays null and
    // the title stays.
    ui.answers = {Button::Cancel};
    window->menu().stop->trigger();
    EXPECT_EQ(probe, nullptr) << "nothing was sent, not even a connection";
    EXPECT_EQ(window->windowTitle(), "VELMOR Version 1.4.3 - mine.mra");

    // With no scripted answer left, the stop goes through. The title then goes back to kTitle.
    window->menu().stop->trigger();
    EXPECT_EQ(ui.texts().back(), kProbeStoppedText);
    EXPECT_FALSE(probe->state().acquiring);
    EXPECT_EQ(title(), kTitle);

    window->menu().test->trigger();
    SensorCheckWindow& check = configuration().sensorCheckWindow();
    ASSERT_TRUE(check.isVisible());
    // Pressing Check twice adds a second block after the first: the result starts with "0\t" and
    // has exactly one more "\n0\t".
    press(check.checkButton());
    press(check.checkButton());
    EXPECT_EQ(check.resultText().count(QStringLiteral("\n0\t")), 1) << "the second block 0 follows the first";
    EXPECT_TRUE(check.resultText().startsWith(QStringLiteral("0\t")));
    EXPECT_EQ(check.verdicts(), QStringList{QStringLiteral("Sensor #1 : OK")});

    // When the sensor does not answer, the last verdict is kept rather than replaced.
    probe->options().faults = unsigned(ProbeFault::Absent);
    press(check.checkButton());
    EXPECT_EQ(check.verdicts(), QStringList{QStringLiteral("Sensor #1 : OK")}) << "kept when nothing answers";
}
