#include "operations/probe_parameters.hpp"

#include "link/probe_link.hpp"
#include "interaction/progress_window.hpp"
#include "interaction/user_interface.hpp"

namespace velmor {

namespace {
struct ClearStatus {
    ProgressWindow* status;
    ~ClearStatus() {
        if (status) {
            status->setOperation("");
            status->setProgress(0);
        }
    }
};
} // namespace

ParametersOutcome ReadProbeParameters(const ParametersContext& context, ProbeFacts& facts) {
    ClearStatus clearStatus{context.status};
    ProbeConnection connection(context.link);
    if (!connection.open()) {
        context.ui.warn(kConnectionFailedText);
        return ParametersOutcome::ConnectionFailed;
    }
    showStatus(context.status, "Reading Parameters...");
    readProbeParameters(context.link, facts, context.header);
    connection.close();
    context.ui.inform(kParametersDoneText);
    return ParametersOutcome::Done;
}

ParametersOutcome WriteProbeParameters(const ParametersContext& context, const Labels& labels) {
    // Refused before the probe's parameters are erased, not half way through the write.
    (void)context.header.SensorCount();
    ClearStatus clearStatus{context.status};
    ProbeConnection connection(context.link);
    if (!connection.open()) {
        context.ui.warn(kConnectionFailedText);
        return ParametersOutcome::ConnectionFailed;
    }
    showStatus(context.status, "Deleting Parameters...");
    if (!context.link.deleteHeader()) {
        connection.close();
        context.ui.error(kCommunicationFailureText);
        return ParametersOutcome::CommunicationFailure;
    }
    showStatus(context.status, "Sending Parameters...");
    context.link.writeHeader(context.header, labels, [&](int percent) {
        if (context.status)
            context.status->setProgress(percent);
    });
    connection.close();
    context.ui.inform(kParametersDoneText);
    return ParametersOutcome::Done;
}

} // namespace velmor
