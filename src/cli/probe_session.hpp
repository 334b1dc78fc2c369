// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the probe commands share: the transport (the probe on USB, or the simulated probe with
// --simulate[=STATE_FILE]), the messages on the terminal and the reading window as a progress bar.

#include "cli/commands.hpp"
#include "interaction/user_interface.hpp"
#include "link/clock.hpp"
#include "link/probe_link.hpp"
#include "link/transport.hpp"
#include "operations/reading_progress.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace velmor::cli {

// Messages as the program shows them, one per line on the error stream.
class TerminalUi final : public UserInterface {
public:
    Button showMessage(const Message& message) override;
};

// The reading window as a bar on the error stream; Ctrl-C is its Cancel.
class TerminalProgress final : public ReadingProgress {
public:
    TerminalProgress();
    ~TerminalProgress() override;
    void show() override;
    void close() override;
    void setOperation(const std::string& text) override;
    void setProgress(int percent) override;
    void setRecordsToRead(long count) override;
    void setRecordsRead(long count) override;
    void setNextMaintenance(const std::string& text) override;
    bool abortRequested() const override;
    void setCancellable(bool) override {}

private:
    void draw(bool force);
    bool visible_ = false;
    std::string operation_;
    long toRead_ = 0, read_ = 0;
    int percent_ = -1;
    int lastDrawn_ = -1;
};

// The steps of a configuration workflow, one line each on the error stream as it starts, and a line at
// least every 10 s while a step goes on (a probe's memory erase takes minutes).
inline constexpr Milliseconds kStepLineInterval{10000};
class TerminalSteps final : public ProgressWindow {
public:
    explicit TerminalSteps(Clock& clock) : clock_(clock), lastLine_(clock.elapsed()) {}
    void show() override {}
    void close() override {}
    void setOperation(const std::string& text) override;
    void setProgress(int percent) override;

private:
    Clock& clock_;
    Milliseconds lastLine_;
};

struct ProbeSession {
    SystemClock clock;
    NoEventPump pump;
    TerminalUi ui;
    std::unique_ptr<Transport> transport;
    std::filesystem::path workDirectory; // the reading's "meas.tmp" and "meas.mra", removed at the end
    std::unique_ptr<ProbeLink> link;
    ~ProbeSession();
};

// Takes --simulate[=STATE_FILE], --fault=NAME[,NAME...], --rate=BYTES_PER_SECOND, --device=VID:PID and
// --trace=FILE (every control request and stream event, one line each) from the options; throws UsageError
// when they are wrong. Nothing, after a message, when the simulated probe's state file cannot be read or the
// working folder made (a data error). From here on Ctrl-C outside the reading window ends the tool after
// removing the working folder.
std::unique_ptr<ProbeSession> openProbeSession(Options& options);

} // namespace velmor::cli
