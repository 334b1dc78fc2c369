// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/header_slots.hpp"

#include "base/cp1252.hpp"

namespace velmor {

// The text is taken between the first two ";", so the filler after the second one is ignored. For
// example, "Name;abc;" followed by filler gives "abc".
std::string headerSlotValue(std::span<const unsigned char> slot) {
    const std::string_view bytes(reinterpret_cast<const char*>(slot.data()), slot.size());
    const auto first = bytes.find(';');
    if (first == std::string_view::npos)
        return {};
    const auto second = bytes.find(';', first + 1);
    if (second == std::string_view::npos)
        return {};
    return cp1252ToUtf8(bytes.substr(first + 1, second - first - 1));
}

// Block 0 adds no number. For example, label "Gain", block 2 and value "5" give "Gain2;5;".
std::string headerFieldText(std::string_view label, int block, std::string_view value) {
    std::string text(label);
    if (block > 0)
        text += std::to_string(block);
    text += ';';
    text += value;
    text += ';';
    return text;
}

} // namespace velmor
