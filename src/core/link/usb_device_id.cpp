// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/usb_device_id.hpp"

#include <charconv>

namespace velmor {

// Parses text such as "1a2b:3c" into vendor 0x1a2b and product 0x3c: the first colon must leave
// one to four characters on each side, and from_chars must read each side fully as base 16, so
// "12345:1", "ab:" and "1:2:3" give nothing.
std::optional<UsbDeviceId> parseUsbDeviceId(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 4 || text.size() - colon - 1 == 0 ||
        text.size() - colon - 1 > 4)
        return std::nullopt;
    UsbDeviceId id;
    auto parse = [](std::string_view part, std::uint16_t& into) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), into, 16);
        return error == std::errc{} && end == part.data() + part.size();
    };
    if (!parse(text.substr(0, colon), id.vendor) || !parse(text.substr(colon + 1), id.product))
        return std::nullopt;
    return id;
}

} // namespace velmor
