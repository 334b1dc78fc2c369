#include "cli/probe_session.hpp"

#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "cli/configure.hpp"
#include "link/simulated_probe.hpp"
#include "transport/transport_factory.hpp"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace velmor::cli {

namespace {
std::atomic<bool> interrupted{false};
void onInterrupt(int) {
    interrupted = true;
}

const char* kindText(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return "";
    case MessageKind::Warning:
        return "Warning: ";
    case MessageKind::Error:
        return "Error: ";
    case MessageKind::Confirmation:
        return "Question: ";
    }
    return "";
}

// The --simulate option with or without its value (a following argument is never taken as its value).
std::optional<std::string> simulateOption(Options& options, bool& given) {
    std::string value;
    given = options.flag("--simulate");
    if (!given && options.value("--simulate", value)) {
        given = true;
        return value;
    }
    return std::nullopt;
}
} // namespace

Button TerminalUi::showMessage(const Message& message) {
    std::cerr << kindText(message.kind) << terminalLines(message.text) << "\n";
    // Nobody answered: a question that can be declined is declined (the commands ask on their own).
    return (message.buttons & unsigned(Button::Cancel)) != 0 ? Button::Cancel : Button::Ok;
}

TerminalProgress::TerminalProgress() = default;

TerminalProgress::~TerminalProgress() {
    std::signal(SIGINT, SIG_DFL);
}

// Ctrl-C is Cancel only while the window is shown; before and after, it ends the tool as usual.
void TerminalProgress::show() {
    visible_ = true;
    interrupted = false;
    std::signal(SIGINT, onInterrupt);
    operation_ = "Reading Probe... Please Wait !";
    percent_ = -1;
    draw(true);
}

void TerminalProgress::close() {
    if (visible_ && ::isatty(STDERR_FILENO))
        std::cerr << "\n";
    visible_ = false;
    std::signal(SIGINT, SIG_DFL);
}

void TerminalProgress::setOperation(const std::string& text) {
    operation_ = text;
    draw(true);
}

void TerminalProgress::setProgress(int percent) {
    percent_ = percent;
    draw(false);
}

void TerminalProgress::setRecordsToRead(long count) {
    toRead_ = count;
}

void TerminalProgress::setRecordsRead(long count) {
    read_ = count;
    draw(false);
}

void TerminalProgress::setNextMaintenance(const std::string& text) {
    std::cerr << "Next maintenance : " << text << "\n";
}

bool TerminalProgress::abortRequested() const {
    return interrupted;
}

void TerminalProgress::draw(bool force) {
    // A bar redrawn in place only makes sense on a terminal; a log gets the messages alone.
    static const bool terminal = ::isatty(STDERR_FILENO) != 0;
    if (!visible_ || !terminal)
        return;
    const int percent = percent_ >= 0 ? percent_
                        : toRead_ > 0 ? static_cast<int>(std::min<long>(read_, toRead_) * 100 / toRead_)
                                      : 0;
    if (!force && percent == lastDrawn_)
        return;
    lastDrawn_ = percent;
    constexpr int kWidth = 30;
    const int filled = percent * kWidth / 100;
    std::cerr << "\r" << operation_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << percent << "%";
    if (percent_ < 0)
        std::cerr << "  " << read_ << "/" << toRead_ << " records";
    std::cerr << "   " << std::flush;
}

ProbeSession::~ProbeSession() {
    link.reset();
    transport.reset();
    std::error_code ignored;
    std::filesystem::remove_all(workDirectory, ignored);
}

std::unique_ptr<ProbeSession> openProbeSession(Options& options) {
    auto session = std::make_unique<ProbeSession>();
    bool simulate = false;
    const auto stateFile = simulateOption(options, simulate);
    std::string faultList, device, rate;
    const bool faultsGiven = options.value("--fault", faultList);
    const bool rateGiven = options.value("--rate", rate);
    const bool deviceGiven = options.value("--device", device);
    TransportChoice choice;
    if (simulate) {
        choice.simulation = stateFile ? std::filesystem::path(*stateFile) : std::filesystem::path();
        std::string_view rest = faultList;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view name = rest.substr(0, comma);
            const auto fault = probeFaultNamed(name);
            if (!fault) {
                std::cerr << "velmor-cli: unknown fault \"" << name << "\"\n";
                return nullptr;
            }
            choice.simulationOptions.faults |= static_cast<unsigned>(*fault);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
        if (rateGiven) {
            const auto bytesPerSecond = tryParseInt(rate);
            if (!bytesPerSecond || *bytesPerSecond < 0) {
                std::cerr << "velmor-cli: --rate wants bytes per second, as 64000\n";
                return nullptr;
            }
            choice.simulationOptions.bytesPerSecond = static_cast<std::size_t>(*bytesPerSecond);
        }
    } else {
        if (faultsGiven || rateGiven) {
            std::cerr << "velmor-cli: --fault and --rate need --simulate\n";
            return nullptr;
        }
        if (!usbSupported()) {
            std::cerr << "velmor-cli: built without USB support; use --simulate\n";
            return nullptr;
        }
        if (deviceGiven) {
            choice.device = parseUsbDeviceId(device);
            if (!choice.device) {
                std::cerr << "velmor-cli: --device wants VID:PID in hexadecimal, as 1234:abcd\n";
                return nullptr;
            }
        }
    }
    try {
        session->transport = makeTransport(session->clock, choice);
        session->workDirectory =
            std::filesystem::temp_directory_path() / ("velmor-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(session->workDirectory);
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return nullptr;
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return nullptr;
    }
    session->link = std::make_unique<ProbeLink>(*session->transport, session->clock, session->pump,
                                                session->ui, session->workDirectory);
    return session;
}

} // namespace velmor::cli
