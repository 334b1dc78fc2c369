#include "operations/stop_and_check.hpp"

#include "interaction/user_interface.hpp"
#include "operations/probe_connection.hpp"

namespace velmor {

namespace {
// "Stop" and "CHECK" say nothing when the probe cannot be reached (the link has spoken already).
class Silence final : public UserInterface {
public:
    Button showMessage(const Message&) override { return Button::Ok; }
};
} // namespace

StopOutcome stopProbe(ProbeLink& link, UserInterface& ui, bool confirm) {
    if (confirm &&
        ui.showMessage({MessageKind::Warning, kStopQuestionText, Button::Ok | Button::Cancel}) != Button::Ok)
        return StopOutcome::Declined;
    Silence silence;
    auto connection = ProbeConnection::open(link, silence);
    if (!connection)
        return StopOutcome::ConnectionFailed;
    link.stop();
    connection->close();
    ui.inform(kProbeStoppedText);
    return StopOutcome::Stopped;
}

std::optional<SensorCheckText> checkSensors(ProbeLink& link) {
    Silence silence;
    auto connection = ProbeConnection::open(link, silence);
    if (!connection)
        return std::nullopt;
    const auto answer = link.readSensors();
    connection->close();
    if (!answer)
        return std::nullopt;
    return formatSensorCheck(*answer);
}

} // namespace velmor
