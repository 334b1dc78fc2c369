// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The separator helpers every text format of the measurement files uses.

#include <string_view>

namespace velmor {

// The text before the first separator; the whole text when there is none.
constexpr std::string_view fieldBefore(std::string_view text, char separator) noexcept {
    return text.substr(0,
                       text.find(separator) == std::string_view::npos ? text.size() : text.find(separator));
}

// The text after the first separator; empty when there is none or it is the last character.
constexpr std::string_view fieldAfter(std::string_view text, char separator) noexcept {
    auto position = text.find(separator);
    return position == std::string_view::npos ? std::string_view{} : text.substr(position + 1);
}

// The value of a "label;value;" line: the text between its first and second ";".
constexpr std::string_view headerLineValue(std::string_view line) noexcept {
    return fieldBefore(fieldAfter(line, ';'), ';');
}

} // namespace velmor
