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

namespace velmor {

class ProbeLink;
class ProgressWindow;
class UserInterface;

inline constexpr const char* kParametersDoneText = "OK !";

enum class ParametersOutcome { ConnectionFailed, CommunicationFailure, Done };

struct ParametersContext {
    ProbeLink& link;
    UserInterface& ui;
    HeaderValues& header;
    // The dialog's status line and progress bar; none for no window.
    ProgressWindow* status = nullptr;
};

// Version, counter, record count and header into `facts` and the header; a failed request gives the
// link's neutral values, as on the probe's own display.
ParametersOutcome ReadProbeParameters(const ParametersContext& context, ProbeFacts& facts);

// Erases the probe's parameters and writes the header's master block and sensors 1 to SensorCount. A sensor
// count that is not a number throws ConversionError before anything is sent.
ParametersOutcome WriteProbeParameters(const ParametersContext& context, const Labels& labels);

} // namespace velmor
