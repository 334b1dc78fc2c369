// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/probe_session.hpp"

#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "cli/configure.hpp"
#include "files/abandoned_files.hpp"
#include "link/simulated_probe.hpp"
#include "operations/read_probe.hpp"
#include "transport/transport_factory.hpp"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace velmor::cli {

namespace {
// The process id is appended to form this run's folder name; the same prefix is used to find
// folders left by other runs.
constexpr const char* kWorkFolderPrefix = "velmor-cli-";
// Set by the interrupt handler and read by abortRequested; it is atomic because a signal handler
// writes it.
std::atomic<bool> interrupted{false};
// Decides what Ctrl-C does: cancel the reading when true, end the tool when false.
std::atomic<bool> readingWindowShown{false};

// The working folder's files, kept as plain texts so that the interrupt handler can remove them with the
// calls a signal handler may make.
constexpr std::size_t kMaxPath = 4096;
constexpr int kWorkFiles = 4;
// Filled before the handlers are installed, so that the handler only reads fixed buffers and
// allocates nothing.
char workPaths[kWorkFiles + 1][kMaxPath]; // the files, then the folder
// Becomes true only after all five paths were copied; while it is false, the handler removes
// nothing.
std::atomic<bool> workFolderSet{false};

// The four files are the memory dump, the working file and the ".writing" form of each. If any
// path reaches kMaxPath characters, it returns without setting the flag.
void rememberWorkFolder(const std::filesystem::path& folder) {
    const std::filesystem::path files[kWorkFiles] = {
        folder / kMemoryDumpName, folder / (std::string(kMemoryDumpName) + ".writing"),
        folder / kWorkingFileName, folder / (std::string(kWorkingFileName) + ".writing")};
    for (int i = 0; i <= kWorkFiles; ++i) {
        const std::string text = (i < kWorkFiles ? files[i] : folder).string();
        if (text.size() >= kMaxPath)
            return;
        // The terminating null is copied too, hence size + 1.
        std::memcpy(workPaths[i], text.c_str(), text.size() + 1);
    }
    workFolderSet = true;
}

// Ctrl-C: while the reading window is shown it is its Cancel; at any other time it ends the tool, which
// first removes its working folder.
void onInterrupt(int signal) {
    // During a reading, Ctrl-C only sets the flag; the reading stops when it next checks
    // abortRequested.
    if (readingWindowShown) {
        interrupted = true;
        return;
    }
    // The files are unlinked first because rmdir only removes an empty folder; any other file left
    // there keeps the folder.
    if (workFolderSet) {
        for (int i = 0; i < kWorkFiles; ++i)
            ::unlink(workPaths[i]);
        ::rmdir(workPaths[kWorkFiles]);
    }
    // Restoring the default action and raising the signal again ends the process by that signal,
    // with the usual status for it.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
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

} // namespace

// Prints the kind prefix and the text on standard error and reads nothing from input.
Button TerminalUi::showMessage(const Message& message) {
    std::cerr << kindText(message.kind) << terminalLines(message.text) << "\n";
    // Nobody answered: a question that can be declined is declined (the commands ask on their own).
    return (message.buttons & unsigned(Button::Cancel)) != 0 ? Button::Cancel : Button::Ok;
}

TerminalProgress::TerminalProgress() = default;

// Clears the flag so that a progress destroyed without close does not leave Ctrl-C acting as
// Cancel.
TerminalProgress::~TerminalProgress() {
    readingWindowShown = false;
}

// Ctrl-C is Cancel only while the window is shown; before and after, it ends the tool.
void TerminalProgress::show() {
    visible_ = true;
    // Clears any earlier cancel, so each reading starts uncancelled; a percent_ of -1 means the
    // bar is computed from the record counts.
    interrupted = false;
    readingWindowShown = true;
    operation_ = "Reading Probe... Please Wait !";
    percent_ = -1;
    draw(true);
}

void TerminalProgress::close() {
    // The closing newline ends the bar's line only on a terminal, where the bar was drawn.
    if (visible_ && ::isatty(STDERR_FILENO))
        std::cerr << "\n";
    visible_ = false;
    readingWindowShown = false;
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
    // Stores the total without redrawing; the next setRecordsRead or forced draw shows it.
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

// The bar shows percent_ when one was set, otherwise records read over records to read, capped at
// 100: 250 of 1000 gives 25, and a total of 0 gives 0. An unforced draw is skipped when the
// percentage has not changed.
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
    // 30 columns: 25 % fills 25*30/100 = 7 of them, by integer division.
    const int filled = percent * kWidth / 100;
    std::cerr << "\r" << operation_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << percent << "%";
    if (percent_ < 0)
        std::cerr << "  " << read_ << "/" << toRead_ << " records";
    // The trailing spaces cover the end of a longer line drawn before.
    std::cerr << "   " << std::flush;
}

void TerminalSteps::setOperation(const std::string& text) {
    // An empty text prints nothing; each printed line restarts the interval timer.
    if (text.empty())
        return;
    std::cerr << text << "\n";
    lastLine_ = clock_.elapsed();
}

void TerminalSteps::setProgress(int percent) {
    // A long step (an erase of up to three minutes) still says that it goes on.
    if (percent <= 0 || clock_.elapsed() - lastLine_ < kStepLineInterval)
        return;
    std::cerr << "  ... " << percent << " %\n";
    lastLine_ = clock_.elapsed();
}

ProbeSession::~ProbeSession() {
    // The link is released before the transport because it was built holding *transport.
    link.reset();
    transport.reset();
    // The handlers go back to their defaults and the flag is cleared before the folder is removed,
    // so that a late Ctrl-C does not act on paths being deleted.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    workFolderSet = false;
    // Removal errors are ignored, so the destructor never throws.
    std::error_code ignored;
    if (!workDirectory.empty())
        std::filesystem::remove_all(workDirectory, ignored);
}

// Takes the session's options out of options. Wrong combinations throw UsageError, while transport
// and folder failures return nullptr after a message, which callers report as 2.
std::unique_ptr<ProbeSession> openProbeSession(Options& options) {
    auto session = std::make_unique<ProbeSession>();
    const std::optional<std::string> stateFile = options.flagOrValue("--simulate");
    const std::optional<std::string> faultList = options.value("--fault");
    const std::optional<std::string> rate = options.value("--rate");
    // --device is taken out of the options in both branches but only used without --simulate.
    const std::optional<std::string> device = options.value("--device");
    TransportChoice choice;
    if (const std::optional<std::string> trace = options.value("--trace"))
        choice.traceFile = *trace;
    if (stateFile) {
        // A bare --simulate gives an empty path here.
        choice.simulation = std::filesystem::path(*stateFile); // empty: the default state file
        const std::string faults = faultList.value_or("");
        std::string_view rest = faults;
        // Splits on commas, e.g. "a,b" gives "a" then "b"; each name must be known to
        // SimulatedProbe::addFault.
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view name = rest.substr(0, comma);
            if (!SimulatedProbe::addFault(name, choice.simulationOptions))
                throw UsageError("unknown fault \"" + std::string(name) + "\"");
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
        if (rate) {
            const auto bytesPerSecond = tryParseInt(*rate);
            if (!bytesPerSecond || *bytesPerSecond < 0)
                throw UsageError("--rate wants bytes per second, as 64000, not \"" + *rate + "\"");
            choice.simulationOptions.bytesPerSecond = static_cast<std::size_t>(*bytesPerSecond);
        }
    } else {
        if (faultList || rate)
            throw UsageError("--fault and --rate need --simulate");
        if (!usbSupported())
            throw UsageError("built without USB support; use --simulate");
        if (device) {
            choice.device = parseUsbDeviceId(*device);
            if (!choice.device)
                throw UsageError("--device wants VID:PID in hexadecimal, as 1234:abcd");
        }
    }
    try {
        session->transport = makeTransport(session->clock, choice);
        // The folder is named after this process, e.g. velmor-cli-4242 in the system's temporary
        // folder.
        session->workDirectory =
            std::filesystem::temp_directory_path() / (kWorkFolderPrefix + std::to_string(::getpid()));
        // The paths are remembered and the handlers installed before the folder is created, so
        // that a Ctrl-C from then on removes whatever exists.
        rememberWorkFolder(session->workDirectory);
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
        // Folders of runs killed before they could remove theirs.
        removeAbandonedWorkFolders(std::filesystem::temp_directory_path(), kWorkFolderPrefix);
        std::filesystem::create_directories(session->workDirectory);
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return nullptr;
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return nullptr;
    }
    // The link is made last, bound to the session's transport, clock and pump.
    session->link = std::make_unique<ProbeLink>(*session->transport, session->clock, session->pump);
    return session;
}

} // namespace velmor::cli
