#include "operations/probe_connection.hpp"

#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"

#include <utility>

namespace velmor {

std::optional<ProbeConnection> ProbeConnection::open(ProbeLink& link, UserInterface& ui) {
    if (!link.connect()) {
        ui.warn(kConnectionFailedText);
        return std::nullopt;
    }
    return ProbeConnection(link);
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

ProbeSummary readProbeSummary(ProbeLink& link, const HeaderValues& heldHeader,
                              const std::string& heldVersion) {
    ProbeSummary summary;
    const auto version = link.readVersion();
    summary.versionAnswered = version.has_value();
    summary.picVersion = version.value_or(heldVersion);
    summary.operatingHours = link.readCounterIfSupported(summary.picVersion);
    summary.measurementCount = link.readMeasurementCount();
    summary.header = link.readHeader(heldHeader).value_or(heldHeader);
    return summary;
}

} // namespace velmor
