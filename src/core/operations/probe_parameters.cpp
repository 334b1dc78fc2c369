// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/probe_parameters.hpp"

#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"
#include "operations/parameter_set_check.hpp"
#include "operations/parameter_verification.hpp"
#include "operations/probe_step.hpp"
#include "operations/workflow_status.hpp"

namespace velmor {

// Reads or writes a probe's parameters on one connection each. Reading is readProbeSummary between
// opening the probe and an explicit close. Writing refuses the set first, then erases, writes with
// progress and verifies through verifyParameters on a copy, so the caller's header stays as it was
// sent. The success message follows the close, so a failed disconnect throws instead of showing
// "OK !".
std::optional<ProbeSummary> readProbeParameters(ProbeLink& link, UserInterface& ui, ProgressWindow* status,
                                                const HeaderValues& heldHeader) {
    WorkflowStatus shown(status);
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return std::nullopt;
    shown.show("Reading Parameters...");
    ProbeSummary summary = readProbeSummary(link, heldHeader);
    connection->close();
    ui.inform(kParametersDoneText);
    return summary;
}

WriteParametersOutcome writeProbeParameters(ProbeLink& link, UserInterface& ui, ProgressWindow* status,
                                            const HeaderValues& header, const Labels& labels) {
    // Refused before the probe's parameters are erased, not half way through the write.
    if (const auto refusal = parameterSetRefusal(header, labels)) {
        ui.error(*refusal);
        return WriteParametersOutcome::Refused;
    }
    WorkflowStatus shown(status);
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return WriteParametersOutcome::ConnectionFailed;
    shown.show("Deleting Parameters...");
    // The erase wait comes from the status, given kDeleteHeaderTimeOut; a failure throws
    // ParameterEraseFailed before anything is written.
    runStep(TextId::ParameterEraseFailed, [&] { link.deleteHeader(shown.eraseWait(kDeleteHeaderTimeOut)); });
    shown.show("Sending Parameters...");
    runStep(TextId::ParameterWriteFailed,
            [&] { link.writeHeader(header, labels, [&](int percent) { shown.progress(percent); }); });
    shown.show("Checking Parameters...");
    // A copy, because `header` is const and verifyParameters overwrites its argument with what the
    // probe holds.
    HeaderValues readBack = header;
    verifyParameters(link, readBack, labels);
    connection->close();
    ui.inform(kParametersDoneText);
    return WriteParametersOutcome::Written;
}

} // namespace velmor
