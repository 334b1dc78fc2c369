#include "operations/probe_parameters.hpp"

#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"
#include "operations/workflow_status.hpp"

namespace velmor {

std::optional<ProbeSummary> readProbeParameters(ProbeLink& link, UserInterface& ui, ProgressWindow* status,
                                                const HeaderValues& heldHeader,
                                                const std::string& heldVersion) {
    WorkflowStatus shown(status);
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return std::nullopt;
    shown.show("Reading Parameters...");
    ProbeSummary summary = readProbeSummary(link, heldHeader, heldVersion);
    connection->close();
    ui.inform(kParametersDoneText);
    return summary;
}

WriteParametersOutcome writeProbeParameters(ProbeLink& link, UserInterface& ui, ProgressWindow* status,
                                            const HeaderValues& header, const Labels& labels) {
    // Refused before the probe's parameters are erased, not half way through the write.
    (void)header.sensorCount();
    WorkflowStatus shown(status);
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return WriteParametersOutcome::ConnectionFailed;
    shown.show("Deleting Parameters...");
    if (!link.deleteHeader()) {
        connection->close();
        ui.error(kCommunicationFailureText);
        return WriteParametersOutcome::CommunicationFailure;
    }
    shown.show("Sending Parameters...");
    link.writeHeader(header, labels, [&](int percent) { shown.progress(percent); });
    connection->close();
    ui.inform(kParametersDoneText);
    return WriteParametersOutcome::Written;
}

} // namespace velmor
