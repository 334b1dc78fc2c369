// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/initialize_probe.hpp"

#include "base/numbers.hpp"
#include "data/configuration_bits.hpp"
#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"
#include "link/link_error.hpp"
#include "operations/parameter_set_check.hpp"
#include "operations/parameter_verification.hpp"
#include "operations/probe_connection.hpp"
#include "operations/probe_step.hpp"
#include "operations/workflow_status.hpp"

namespace velmor {

namespace {
// Checks a parameter set, asks for confirmation, then drives the probe through two connections.
// The first connection stops the probe, erases, writes and verifies the parameters; the second
// erases the memory and starts acquisition. Both refusal checks and the confirmation come before
// any connection, so a refused or cancelled set never reaches the probe. Each request runs in
// runStep, which turns a link failure into that step's LinkError, and the ProbeConnection guards
// disconnect while it goes up. alarmEnabled reads the configuration word, and a word that does not
// parse counts as no alarm enabled.
bool alarmEnabled(const HeaderValues& header, ProbeConfigBit alarm) {
    const auto configuration = tryParseInt(header.masterField(master::kConfiguration));
    return configuration && hasBit(static_cast<std::uint32_t>(*configuration), alarm);
}
} // namespace

std::optional<std::string> initializationRefusal(const HeaderValues& header) {
    auto threshold = [&](int field) { return parseInt(header.masterField(field)); };
    // Alarm 2 is compared with alarm 1, and alarm 3 with alarm 2, each only when its own bit is
    // set: with alarm 1 at 150 and alarm 2 at 100, the set is refused only if alarm 2 is enabled.
    if (alarmEnabled(header, ProbeConfigBit::RadonAlarm2) &&
        threshold(master::kRadonAlarm2) < threshold(master::kRadonAlarm1))
        return kThresholdOrderText;
    if (alarmEnabled(header, ProbeConfigBit::RadonAlarm3) &&
        threshold(master::kRadonAlarm3) < threshold(master::kRadonAlarm2))
        return kThresholdOrderText;
    // A period such as "00" or an empty one passes here; parameterSetRefusal, run next, requires
    // whole minutes from 1 to 240.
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
    if (const auto refusal = parameterSetRefusal(context.header, context.labels)) {
        ui.error(*refusal);
        return InitializeOutcome::Refused;
    }
    // Asked after both checks, so the user only confirms a set that can be written; any answer
    // other than OK returns before the probe is opened.
    if (context.confirm && ui.showText(MessageKind::Warning, initializationQuestionText(context.header),
                                       Button::Ok | Button::Cancel) != Button::Ok)
        return InitializeOutcome::Refused;

    WorkflowStatus status(context.status);
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return InitializeOutcome::ConnectionFailed;
    status.show("Stopping the Probe...");
    runStep(TextId::StopBeforeInitializationFailed, [&] { link.stop(); });
    status.show("Deleting Parameters...");
    runStep(TextId::ParameterEraseFailed, [&] { link.deleteHeader(status.eraseWait(kDeleteHeaderTimeOut)); });
    status.show("Sending Parameters...");
    runStep(TextId::ParameterWriteFailed, [&] {
        link.writeHeader(context.header, context.labels, [&](int percent) { status.progress(percent); });
    });
    status.show("Checking Parameters...");
    // context.header now holds what the probe gave back, even when the comparison then throws.
    verifyParameters(link, context.header, context.labels);
    // Closed explicitly so that a disconnect failure reaches the caller instead of being swallowed
    // by the guard.
    connection->close();

    // Without a connection the memory erase could only wait for its three-minute time-out.
    auto again = ProbeConnection::open(link, ui);
    if (!again)
        throw LinkError({TextId::MemoryEraseFailed, {englishText({TextId::ConnectionFailed, {}})}});
    status.show("Deleting Data Memory...");
    runStep(TextId::MemoryEraseFailed, [&] { link.deleteMemory(status.eraseWait(kDeleteMemoryTimeOut)); });
    status.show("Starting Acquisition ...");
    runStep(TextId::StartFailed, [&] { link.start(); });
    again->close();
    // Called only after the second connection has closed without error.
    if (context.started)
        context.started();
    ui.inform(kInitializationDoneText);
    return InitializeOutcome::Initialized;
}

} // namespace velmor
