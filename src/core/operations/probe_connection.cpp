// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/probe_connection.hpp"

#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"
#include "operations/probe_step.hpp"

#include <utility>

namespace velmor {

// Opens the probe as a move-only guard holding a pointer to the link. close and the destructor
// both go through std::exchange, so the link is disconnected at most once, and a moved-from guard
// holds null and does nothing. open reports NotFound and CannotOpen with their own messages. Other
// failures get only the general warning, and none when warnFailure is false. readProbeSummary runs
// its four reads in one runStep, so any one of them failing gives the same ReadingProbeFailed
// error.
std::optional<ProbeConnection> ProbeConnection::open(ProbeLink& link, UserInterface& ui, bool warnFailure) {
    const ConnectResult connected = link.connect();
    if (connected)
        return ProbeConnection(link);
    if (connected.failure == ConnectFailure::NotFound) {
        ui.warn(UserText{TextId::PeripheralNotFound, {}});
    } else if (connected.failure == ConnectFailure::CannotOpen) {
        ui.warn(UserText{TextId::CannotOpenDriver, {}});
        ui.inform(openFailureReason(connected.status));
    }
    if (warnFailure)
        ui.warn(UserText{TextId::ConnectionFailed, {}});
    return std::nullopt;
}

ProbeConnection::ProbeConnection(ProbeConnection&& other) noexcept
    : link_(std::exchange(other.link_, nullptr)) {}

ProbeConnection::~ProbeConnection() {
    try {
        close();
    } catch (...) {
        // The error that brought us here is the one to report.
    }
}

void ProbeConnection::close() {
    if (ProbeLink* link = std::exchange(link_, nullptr))
        link->disconnect();
}

ProbeSummary readProbeSummary(ProbeLink& link, const HeaderValues& heldHeader) {
    return runStep(TextId::ReadingProbeFailed, [&] {
        ProbeSummary summary;
        summary.picVersion = link.readVersion();
        // Needs the version read just before it, which decides whether the counter is asked.
        summary.operatingHours = link.readCounterIfSupported(summary.picVersion);
        summary.measurementCount = link.readMeasurementCount();
        summary.header = link.readHeader(heldHeader);
        return summary;
    });
}

} // namespace velmor
