#pragma once
// "Read Probe" and "Write Probe" of the parameter dialog's configuration mode. Writing erases the probe's
// parameters and sends the new ones; unlike the initialisation it neither stops the probe nor verifies,
// and the memory and the acquisition stay as they are.
//
// Messages: "Connexion Failed !" (warning), "Communication failure" (error: the parameter erase did not
// finish; nothing was sent after it), "OK !" (information). The probe is disconnected on every path.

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

enum class WriteParametersOutcome { ConnectionFailed, CommunicationFailure, Written };

// Version, counter, record count and header; a failed request gives the link's neutral values (and
// `heldHeader`, `heldVersion`), "OK !" all the same. Nothing after "Connexion Failed !". `status`: the
// dialog's status line, none for no window.
std::optional<ProbeSummary> readProbeParameters(ProbeLink& link, UserInterface& ui, ProgressWindow* status,
                                                const HeaderValues& heldHeader,
                                                const std::string& heldVersion);

// Erases the probe's parameters and writes the header's master block and sensors 1 to sensorCount, the
// dialog's progress bar following. A sensor count that is not a number throws ConversionError before
// anything is sent.
WriteParametersOutcome writeProbeParameters(ProbeLink& link, UserInterface& ui, ProgressWindow* status,
                                            const HeaderValues& header, const Labels& labels);

} // namespace velmor
