// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text columns on a terminal: widths count characters, not the bytes of their UTF-8 ("°" is two bytes).

#include <string>

namespace velmor::cli {

// Left-aligned in a column of the given width, with at least one space after it.
inline std::string padded(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text + std::string(width > characters ? width - characters : 1, ' ');
}

} // namespace velmor::cli
