#pragma once
// How workflows talk to the user, the same in the desktop program, the command-line tool and the tests
// (which record what was shown). Texts are the English source texts; the desktop program translates them.

#include <string>

namespace velmor {

enum class MessageKind { Information, Warning, Error, Confirmation };

enum class Button : unsigned { None = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8 };
using Buttons = unsigned;
constexpr Buttons operator|(Button a, Button b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}

struct Message {
    MessageKind kind = MessageKind::Information;
    std::string text;
    Buttons buttons = static_cast<Buttons>(Button::Ok);
};

class UserInterface {
public:
    virtual ~UserInterface() = default;
    // Shows a modal message and returns the button chosen.
    virtual Button showMessage(const Message& message) = 0;

    void inform(const std::string& text) {
        showMessage({MessageKind::Information, text, unsigned(Button::Ok)});
    }
    void warn(const std::string& text) { showMessage({MessageKind::Warning, text, unsigned(Button::Ok)}); }
    void error(const std::string& text) { showMessage({MessageKind::Error, text, unsigned(Button::Ok)}); }
};

// A progress window of a long operation: a bar 0 to 100, an operation text, and (for a probe reading) the
// records expected and received, the next maintenance text and a Cancel button.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void show() = 0;
    virtual void close() = 0;
    virtual void setOperation(const std::string& text) = 0;
    virtual void setProgress(int percent) = 0;
    virtual void setRecordsToRead(long count) { (void)count; }
    virtual void setRecordsRead(long count) { (void)count; }
    virtual void setNextMaintenance(const std::string& text) { (void)text; }
    // True once the user pressed Cancel; stays true until the window is shown again.
    virtual bool abortRequested() const { return false; }
    // Whether Cancel can still stop anything; a window shown again offers it afresh.
    virtual void setCancellable(bool cancellable) { (void)cancellable; }
};

} // namespace velmor
