// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/configure.hpp"

#include "access/automatic_unlock.hpp"
#include "access/password_check.hpp"
#include "base/datetime.hpp"
#include "base/errors.hpp"

#include <iostream>
#include <unistd.h>

namespace velmor::cli {

// When a password is given, any verdict other than Wrong unlocks; it is checked against the
// current local time. A wrong password never falls back to the automatic unlock. Without a
// password, an Error raised by the automatic unlock is printed, followed by the hint to use
// --password.
bool configurationUnlocked(const std::optional<std::string>& password, const char* command) {
    if (password) {
        if (checkPassword(*password, nowLocal()) != PasswordVerdict::Wrong)
            return true;
        std::cerr << "velmor-cli: " << kWrongPasswordMessage << "\n";
        return false;
    }
    try {
        if (automaticUnlock(userAccessFile()))
            return true;
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
    }
    std::cerr << "velmor-cli: " << command
              << " needs identification: give --password TEXT, or set \"Access\" to \"Auto\" in "
              << userAccessFile().string() << "\n";
    return false;
}

bool confirmOnTerminal(const std::string& question) {
    // Without a terminal the question is still printed, so the output shows what was not
    // confirmed.
    if (!::isatty(STDIN_FILENO)) {
        std::cerr << terminalLines(question)
                  << "\nvelmor-cli: no answer from a terminal; give --yes to go on\n";
        return false;
    }
    std::cerr << terminalLines(question) << " [y/N] " << std::flush;
    std::string answer;
    // At end of input the answer stays empty, which means no. Only "y", "Y" and "yes" exactly
    // confirm; "Yes" or " y" do not.
    std::getline(std::cin, answer);
    return answer == "y" || answer == "Y" || answer == "yes";
}

// A "\r\n" or "\n\r" pair becomes one "\n", and a lone "\r" becomes "\n". "\r\r" gives two
// newlines, because a pair needs two different characters. For example, "a\r\nb\n\rc\r" becomes
// "a\nb\nc\n".
std::string terminalLines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '\r' || c == '\n') && i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') &&
            text[i + 1] != c) {
            out += '\n';
            ++i;
        } else {
            out += c == '\r' ? '\n' : c;
        }
    }
    return out;
}

} // namespace velmor::cli
