// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A probe opened for one user action. Every workflow opens the probe through `ProbeConnection::open` and
// lets the guard disconnect it on every path, errors included, so no action leaves the probe open.
//
// `readProbeSummary` is what "Read All Data" asks first (version, counter, record count, header); the other
// commands that show a probe's state start the same way.

#include "data/header_values.hpp"

#include <optional>
#include <string>

namespace velmor {

class ProbeLink;
class UserInterface;

class ProbeConnection {
public:
    // Connects; when that fails, says why ("USB Peripheral Not Found.", or "Cannot Open USB Driver." and the
    // reason), then warns "Connexion Failed !" unless `warnFailure` is false, and gives nothing.
    static std::optional<ProbeConnection> open(ProbeLink& link, UserInterface& ui, bool warnFailure = true);

    ProbeConnection(ProbeConnection&& other) noexcept;
    ProbeConnection& operator=(ProbeConnection&&) = delete;
    ProbeConnection(const ProbeConnection&) = delete;
    ProbeConnection& operator=(const ProbeConnection&) = delete;
    // Disconnects if still connected. A failure then is swallowed: the error that ended the action early
    // is the one to report.
    ~ProbeConnection();

    // Disconnects now; a failure reaches the caller. Harmless when already closed.
    void close();
    bool connected() const noexcept { return link_ != nullptr; }
    ProbeLink& link() const { return *link_; }

private:
    explicit ProbeConnection(ProbeLink& link) : link_(&link) {}
    ProbeLink* link_;
};

struct ProbeSummary {
    std::string picVersion;
    int operatingHours = 0; // 0 for firmware before 2.9
    int measurementCount = 0;
    HeaderValues header; // blocks 0 to the probe's sensor count replaced
};

// Version, counter, record count and header, in this order. `heldHeader` is what the program holds so far:
// the blocks after the probe's sensor count. A request that fails throws LinkError ("Reading the probe
// failed: ..."), nothing having been changed.
ProbeSummary readProbeSummary(ProbeLink& link, const HeaderValues& heldHeader);

} // namespace velmor
