#include "operations/probe_connection.hpp"

#include "link/probe_link.hpp"
#include "interaction/progress_window.hpp"
#include "interaction/user_interface.hpp"

#include <utility>

namespace velmor {

ProbeConnection::~ProbeConnection() {
    try {
        close();
    } catch (...) {
        // The error that ended the workflow is the one to report.
    }
}

bool ProbeConnection::open() {
    open_ = link_.connect();
    if (!open_)
        link_.release(); // a half-made connection (found, opened, wrong identity) is not kept either
    return open_;
}

void ProbeConnection::close() {
    if (std::exchange(open_, false))
        link_.disconnect();
}

void readProbeParameters(ProbeLink& link, ProbeFacts& facts, HeaderValues& header) {
    if (auto version = link.readVersion())
        facts.picVersion = std::move(*version);
    facts.operatingHours = link.readCounterIfSupported(facts.picVersion);
    facts.measurementCount = link.readMeasurementCount();
    if (auto read = link.readHeader(header))
        header = std::move(*read);
}

void showStatus(ProgressWindow* status, const std::string& text) {
    if (status)
        status->setOperation(text);
}

} // namespace velmor
