// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the core talks to the user, the same in the desktop program, the command-line tool and the tests
// (which record what was shown). A message holds its English text; the core's own texts also carry their
// identity, which the desktop program words in the user's language.
// It sits below the link and the workflows, which both speak through it.

#include "base/user_text.hpp"

#include <string>

namespace velmor {

enum class MessageKind { Information, Warning, Error, Confirmation };

enum class Button : unsigned { None = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8 };
using Buttons = unsigned;
constexpr Buttons operator|(Button a, Button b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}

struct Message {
    Message() = default;
    Message(MessageKind kind, std::string text, Buttons buttons = static_cast<Buttons>(Button::Ok),
            UserText identity = {})
        : kind(kind), text(std::move(text)), buttons(buttons), identity(std::move(identity)) {}

    MessageKind kind = MessageKind::Information;
    std::string text;
    Buttons buttons = static_cast<Buttons>(Button::Ok);
    UserText identity; // Plain when the text is the program's own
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

    // A text of the core, by its identity.
    Button showText(MessageKind kind, const UserText& text, Buttons buttons) {
        return showMessage({kind, englishText(text), buttons, text});
    }
    void inform(const UserText& text) { showText(MessageKind::Information, text, unsigned(Button::Ok)); }
    void warn(const UserText& text) { showText(MessageKind::Warning, text, unsigned(Button::Ok)); }
    void error(const UserText& text) { showText(MessageKind::Error, text, unsigned(Button::Ok)); }
    // Information that needs no answer and must not hold up what follows; shown without waiting for the user
    // where the user interface can.
    virtual void notice(const std::string& text) { inform(text); }
};

} // namespace velmor
