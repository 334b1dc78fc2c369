// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/stop_and_check.hpp"

#include "interaction/user_interface.hpp"
#include "operations/probe_connection.hpp"
#include "operations/probe_step.hpp"

namespace velmor {

StopOutcome stopProbe(ProbeLink& link, UserInterface& ui, bool confirm) {
    // The question is asked only when confirm is true; any answer other than OK returns Declined
    // before the link is touched.
    if (confirm &&
        ui.showMessage({MessageKind::Warning, kStopQuestionText, Button::Ok | Button::Cancel}) != Button::Ok)
        return StopOutcome::Declined;
    // Unlike readAllData, the connection is opened with false. A failure returns ConnectionFailed
    // without sending the stop.
    auto connection = ProbeConnection::open(link, ui, false);
    if (!connection)
        return StopOutcome::ConnectionFailed;
    // If the stop fails, runStep's exception skips the close and the "stopped" message below.
    runStep(TextId::StopFailed, [&] { link.stop(); });
    connection->close();
    ui.inform(kProbeStoppedText);
    return StopOutcome::Stopped;
}

std::optional<SensorCheckText> checkSensors(ProbeLink& link, UserInterface& ui) {
    auto connection = ProbeConnection::open(link, ui, false);
    if (!connection)
        return std::nullopt;
    // Read while connected; the connection is closed before the answer is formatted.
    const auto answer = runStep(TextId::SensorCheckFailed, [&] { return link.readSensors(); });
    connection->close();
    return formatSensorCheck(answer);
}

} // namespace velmor
