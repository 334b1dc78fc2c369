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

inline constexpr const char* kConnectionFailedText = "Connexion Failed !";

class ProbeConnection {
public:
    // Connects; when that fails, warns "Connexion Failed !" (after the link's own message, if any) and
    // gives nothing.
    static std::optional<ProbeConnection> open(ProbeLink& link, UserInterface& ui);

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
    std::string picVersion; // the version held before when the probe did not answer
    bool versionAnswered = false;
    int operatingHours = 0;   // 0 for firmware before 2.9
    int measurementCount = 0; // 0 when the request failed
    HeaderValues header;      // blocks 0 to the probe's sensor count replaced
};

// Version, counter, record count and header, in this order. `heldHeader` and `heldVersion` are what the
// program holds so far: the blocks after the probe's sensor count, and the version when the probe does not
// give one.
ProbeSummary readProbeSummary(ProbeLink& link, const HeaderValues& heldHeader,
                              const std::string& heldVersion);

} // namespace velmor
