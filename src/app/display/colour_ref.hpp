// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the settings file stores them: 0x00BBGGRR, blue in the high byte.

#include <QColor>
#include <cstdint>

namespace velmor {

inline QColor fromColourRef(std::uint32_t value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline std::uint32_t toColourRef(const QColor& colour) {
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) | (std::uint32_t(colour.blue()) << 16);
}

} // namespace velmor
