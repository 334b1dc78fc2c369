// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Stop" and the sensor check window's "CHECK".

#include "link/probe_link.hpp"

#include <optional>

namespace velmor {

class UserInterface;

inline constexpr const char* kStopQuestionText = "Stop the probe ?";
inline constexpr const char* kProbeStoppedText = "The probe has been stopped.";

enum class StopOutcome { Declined, ConnectionFailed, Stopped };

// Asks "Stop the probe ?" unless `confirm` is false (the caller asked already); sends nothing without OK. A
// failed connection says only why the probe could not be opened (no "Connexion Failed !"); a stop the
// probe refuses throws LinkError (StopFailed).
StopOutcome stopProbe(ProbeLink& link, UserInterface& ui, bool confirm = true);

// The probe's current sensor data as the check window shows it; nothing when the probe cannot be reached
// (the window keeps what it shows). A sensor request that fails throws LinkError (SensorCheckFailed).
std::optional<SensorCheckText> checkSensors(ProbeLink& link, UserInterface& ui);

} // namespace velmor
