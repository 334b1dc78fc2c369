// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Initialize": prepares a probe for a new campaign with the parameters edited in the initialisation mode of
// the parameter dialog. Checks the alarm thresholds and the period, asks for confirmation, then stops the
// probe, erases its parameters, writes the new ones, reads them back to verify them, erases the memory and
// starts acquisition. Status texts and the write's progress go to the dialog's status line and bar.
//
// Messages (through `ui`): "The radon threshold #2 must be greater than #1 !", "The period is incorrect !"
// and the parameter set's refusal (parameterSetRefusal) (errors; nothing is sent), the confirmation (warning, OK/Cancel), "Connexion Failed !" (warning),
// "Initialization successful.\n\rPlease disconnect the probe." (information).
//
// A step that fails (the stop, the parameter erase, the write, the read-back or its comparison, the memory
// erase, the start) ends the workflow there with LinkError saying which step and what the probe now holds
// ("The probe did not accept the start command: ... It is NOT recording: initialise it again."). The probe
// is disconnected on every path, errors included.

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
inline constexpr const char* kInitializationDoneText =
    "Initialization successful.\n\rPlease disconnect the probe.";

enum class InitializeOutcome {
    Refused,          // a check failed or the confirmation was not given: nothing sent
    ConnectionFailed, // nothing sent
    Initialized,      // acquiring with the new, verified parameters from an empty memory
};

struct InitializeContext {
    ProbeLink& link;
    UserInterface& ui;
    // The parameters to write; once read back they hold what the probe sent.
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
