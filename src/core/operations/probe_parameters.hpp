// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Read Probe" and "Write Probe" of the parameter dialog's configuration mode. Writing erases the probe's
// parameters, sends the new ones and reads them back to verify them; unlike the initialisation it does not
// stop the probe, and the memory and the acquisition stay as they are.
//
// Messages: "Connexion Failed !" (warning), "OK !" (information, only once the probe gave everything asked
// or the parameters read back match). A request that fails ends the workflow with LinkError naming the step
// and what the probe may now hold. The probe is disconnected on every path.

#include "data/header_values.hpp"
#include "data/labels.hpp"
#include "operations/probe_connection.hpp"

#include <optional>
#include <string>

namespace velmor {

class ProbeLink;
class ProgressWindow;
class UserInterface;

inline constexpr const char* kParametersDoneText = "OK !";

// Version, counter, record count and header. Nothing after "Connexion Failed !". `status`: the dialog's
// status line, none for no window.
std::optional<ProbeSummary> readProbeParameters(ProbeLink& link, UserInterface& ui, ProgressWindow* status,
                                                const HeaderValues& heldHeader);

enum class WriteParametersOutcome { Refused, ConnectionFailed, Written };

// Checks the set (parameterSetRefusal: an error message and nothing sent when it is refused), erases the
// probe's parameters, writes the header's master block and sensors 1 to sensorCount, the dialog's progress bar
// following, and reads them back.
WriteParametersOutcome writeProbeParameters(ProbeLink& link, UserInterface& ui, ProgressWindow* status,
                                            const HeaderValues& header, const Labels& labels);

} // namespace velmor
