#pragma once
// "Initialize": prepares a probe for a new campaign with the parameters edited in the initialisation mode of
// the parameter dialog. Checks the alarm thresholds and the period, asks for confirmation, then stops the
// probe, erases its parameters, writes the new ones, reads them back to verify them, erases the memory and
// starts acquisition. Status texts and the write's progress go to the dialog's status line and bar.
//
// Messages (through `ui`): "The radon threshold #2 must be greater than #1 !", "The period is incorrect !"
// (errors; nothing is sent), the confirmation (warning, OK/Cancel), "Connexion Failed !" (warning),
// "Communication failure" (error, an erase the probe did not finish), "Initialization failed.\n\rPlease try
// again." (information, after a failed header erase or a read-back that differs), "Initialization
// successful.\n\rPlease disconnect the probe." (information).
//
// The probe is disconnected on every path, errors included (LinkError from a broken read-back or an unplug,
// ConversionError from a threshold or sensor count that is not a number, which is found before anything is
// sent).

#include "data/header_values.hpp"
#include "data/labels.hpp"

#include <functional>
#include <optional>
#include <string>

namespace velmor {

class ProbeLink;
class ProgressWindow;
class UserInterface;

inline constexpr const char* kThresholdOrderText = "The radon threshold #2 must be greater than #1 !";
inline constexpr const char* kPeriodIncorrectText = "The period is incorrect !";
inline constexpr const char* kInitializationFailedText = "Initialization failed.\n\rPlease try again.";
inline constexpr const char* kInitializationDoneText =
    "Initialization successful.\n\rPlease disconnect the probe.";

enum class InitializeOutcome {
    Refused,            // a check failed or the confirmation was not given: nothing sent
    ConnectionFailed,   // nothing sent
    HeaderEraseFailed,  // the probe is stopped; its parameters may be gone
    VerificationFailed, // the probe is stopped with the new, unverified parameters; memory intact
    MemoryEraseFailed,  // the probe is stopped with verified parameters, not started
    Initialized,        // acquiring with the new parameters from an empty memory
};

struct InitializeContext {
    ProbeLink& link;
    UserInterface& ui;
    // The parameters to write; after a write they hold what the probe sent back.
    HeaderValues& header;
    const Labels& labels;
    // The dialog's status line and progress bar; none for no window.
    ProgressWindow* status = nullptr;
    // False skips the confirmation (the caller asked it already).
    bool confirm = true;
    // Runs once acquisition has started, before the success message (the dialog closes then).
    std::function<void()> started = {};
};

// The threshold and period checks: the message refusing `header`, or nothing when it passes. A threshold is
// checked only when its alarm is enabled in the probe's configuration (master field 2, bits 7 and 8); equal
// thresholds pass; only a period of exactly "0" is refused. A threshold that is not a number throws
// ConversionError.
std::optional<std::string> initializationRefusal(const HeaderValues& header);

// "The selected measurement period is : 15 mn" then the warning that the memory will be erased.
std::string initializationQuestion(const HeaderValues& header);

InitializeOutcome initializeProbe(const InitializeContext& context);

} // namespace velmor
