// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A USB vendor:product id, as the user names one device to use ("vvvv:pppp" in hexadecimal).

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmor {

struct UsbDeviceId {
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
};

// "vvvv:pppp" with one to four hexadecimal digits each side; nothing for anything else.
std::optional<UsbDeviceId> parseUsbDeviceId(std::string_view text);

} // namespace velmor
