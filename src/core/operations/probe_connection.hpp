#pragma once
// What the probe workflows share: the connection that is released however a workflow ends, the facts every
// reading of the parameters brings along, and the messages more than one workflow shows.

#include "data/header_values.hpp"

#include <string>

namespace velmor {

class ProbeLink;
class ProgressWindow;

inline constexpr const char* kConnectionFailedText = "Connexion Failed !";
inline constexpr const char* kCommunicationFailureText = "Communication failure";

// Opens the probe with the link's connect and disconnects it (request and release) when closed or destroyed,
// so that no path of a workflow, an error included, leaves the probe claimed.
class ProbeConnection {
public:
    explicit ProbeConnection(ProbeLink& link) : link_(link) {}
    ~ProbeConnection();
    ProbeConnection(const ProbeConnection&) = delete;
    ProbeConnection& operator=(const ProbeConnection&) = delete;

    bool open();
    void close();

private:
    ProbeLink& link_;
    bool open_ = false;
};

// The firmware version, operating hours and record count read with the parameters.
struct ProbeFacts {
    std::string picVersion; // kept when the probe does not answer the version request
    int operatingHours = 0;
    int measurementCount = 0;
};

// Version, counter, record count and header, in the order the probe expects them. The header is replaced
// only by a complete one; a broken transfer throws LinkError.
void readProbeParameters(ProbeLink& link, ProbeFacts& facts, HeaderValues& header);

// The status line of the window a workflow runs in: shown, then given a chance to repaint.
void showStatus(ProgressWindow* status, const std::string& text);

} // namespace velmor
