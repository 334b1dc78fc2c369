#include "operations/stop_and_check.hpp"

#include "operations/probe_connection.hpp"
#include "interaction/user_interface.hpp"

namespace velmor {

StopOutcome StopProbe(ProbeLink& link, UserInterface& ui, bool confirm) {
    if (confirm &&
        ui.showMessage({MessageKind::Warning, kStopQuestionText, Button::Ok | Button::Cancel}) != Button::Ok)
        return StopOutcome::Declined;
    ProbeConnection connection(link);
    if (!connection.open())
        return StopOutcome::ConnectionFailed;
    link.stop();
    connection.close();
    ui.inform(kProbeStoppedText);
    return StopOutcome::Stopped;
}

std::optional<SensorCheckText> CheckSensors(ProbeLink& link) {
    ProbeConnection connection(link);
    if (!connection.open())
        return std::nullopt;
    const auto answer = link.readSensors();
    connection.close();
    if (!answer)
        return std::nullopt;
    return formatSensorCheck(*answer);
}

} // namespace velmor
