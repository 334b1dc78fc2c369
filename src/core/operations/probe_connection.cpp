#include "operations/probe_connection.hpp"

#include "link/probe_link.hpp"
#include "operations/user_interface.hpp"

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
    open_ = link_.USB_ProbeConnect();
    if (!open_)
        link_.USB_Free(); // a half-made connection (found, opened, wrong identity) is not kept either
    return open_;
}

void ProbeConnection::close() {
    if (std::exchange(open_, false))
        link_.USB_ProbeDisconnect();
}

void readProbeParameters(ProbeLink& link, ProbeFacts& facts, HeaderValues& header) {
    link.USB_ProbeReadVersion(facts.picVersion);
    link.USB_ProbeReadCounterCond(facts.picVersion, facts.operatingHours);
    facts.measurementCount = link.USB_ProbeReadNumMeas();
    link.USB_ProbeReadHeader(header);
}

void showStatus(ProgressWindow* status, const std::string& text) {
    if (status)
        status->setOperation(text);
}

} // namespace velmor
