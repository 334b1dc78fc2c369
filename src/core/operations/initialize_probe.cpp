#include "operations/initialize_probe.hpp"

#include "base/numbers.hpp"
#include "data/configuration_bits.hpp"
#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"
#include "operations/probe_connection.hpp"
#include "operations/workflow_status.hpp"

namespace velmor {

namespace {
bool alarmEnabled(const HeaderValues& header, ProbeConfigBit alarm) {
    const auto configuration = tryParseInt(header.masterField(master::kConfiguration));
    return configuration && hasBit(static_cast<std::uint32_t>(*configuration), alarm);
}
} // namespace

std::optional<std::string> initializationRefusal(const HeaderValues& header) {
    auto threshold = [&](int field) { return parseInt(header.masterField(field)); };
    if (alarmEnabled(header, ProbeConfigBit::RadonAlarm2) &&
        threshold(master::kRadonAlarm2) < threshold(master::kRadonAlarm1))
        return kThresholdOrderText;
    if (alarmEnabled(header, ProbeConfigBit::RadonAlarm3) &&
        threshold(master::kRadonAlarm3) < threshold(master::kRadonAlarm2))
        return kThresholdOrderText;
    if (header.masterField(master::kIntegrationTime) == "0")
        return kPeriodIncorrectText;
    return std::nullopt;
}

namespace {
UserText initializationQuestionText(const HeaderValues& header) {
    return {TextId::InitializationQuestion, {header.masterField(master::kIntegrationTime)}};
}
} // namespace

std::string initializationQuestion(const HeaderValues& header) {
    return englishText(initializationQuestionText(header));
}

InitializeOutcome initializeProbe(const InitializeContext& context) {
    ProbeLink& link = context.link;
    UserInterface& ui = context.ui;
    if (const auto refusal = initializationRefusal(context.header)) {
        ui.error(*refusal);
        return InitializeOutcome::Refused;
    }
    if (context.confirm && ui.showText(MessageKind::Warning, initializationQuestionText(context.header),
                                       Button::Ok | Button::Cancel) != Button::Ok)
        return InitializeOutcome::Refused;
    // A sensor count that is not a number would stop the write half way: refuse it before the probe is
    // stopped and its parameters erased.
    (void)context.header.sensorCount();

    WorkflowStatus status(context.status);
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return InitializeOutcome::ConnectionFailed;
    link.stop();
    status.show("Deleting Parameters...");
    if (!link.deleteHeader()) {
        connection->close();
        ui.error(kCommunicationFailureText);
        ui.inform(kInitializationFailedText);
        return InitializeOutcome::HeaderEraseFailed;
    }
    status.show("Sending Parameters...");
    link.writeHeader(context.header, context.labels, [&](int percent) { status.progress(percent); });
    status.show("Checking Parameters...");
    context.header.copyHeaderReference();
    // A read-back that did not happen leaves the header as sent: it must not pass for a verified one.
    const auto readBack = link.readHeader(context.header);
    const bool verified = readBack && readBack->headerMatchesReference();
    if (readBack)
        context.header = *readBack;
    connection->close();
    if (!verified) {
        ui.inform(kInitializationFailedText);
        return InitializeOutcome::VerificationFailed;
    }

    // Without a connection the memory erase could only wait for its three-minute time-out.
    auto again = ProbeConnection::open(link, ui);
    if (!again)
        return InitializeOutcome::ConnectionFailed;
    status.show("Deleting Data Memory...");
    if (!link.deleteMemory()) {
        again->close();
        ui.error(kCommunicationFailureText);
        return InitializeOutcome::MemoryEraseFailed;
    }
    status.show("Starting Acquisition ...");
    link.start();
    again->close();
    if (context.started)
        context.started();
    ui.inform(kInitializationDoneText);
    return InitializeOutcome::Initialized;
}

} // namespace velmor
