// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/transport.hpp"

namespace velmor {

const char* usbCodeName(UsbCode code) noexcept {
    // The names contain spaces. The trace replaces them with dashes, and describe keeps them as
    // they are.
    switch (code) {
    case UsbCode::Success:
        return "success";
    case UsbCode::AlreadyOpen:
        return "already open";
    case UsbCode::NoDevice:
        return "no device";
    case UsbCode::AccessDenied:
        return "access denied";
    case UsbCode::Busy:
        return "device busy";
    case UsbCode::NotOpen:
        return "not open";
    case UsbCode::TimedOut:
        return "timed out";
    case UsbCode::IoError:
        return "transfer failed";
    case UsbCode::NoData:
        return "no data";
    case UsbCode::InvalidArgument:
        return "invalid argument";
    case UsbCode::DeviceGone:
        return "device gone";
    }
    // A value outside the enumerators falls through the switch and lands here.
    return "unknown";
}

std::string describe(UsbStatus status) {
    std::string text = usbCodeName(status.code);
    // The brackets appear only when the platform gave a name, so a bare status reads just as
    // "timed out".
    if (status.platformName)
        text += std::string(" [") + status.platformName + "]";
    return text;
}

} // namespace velmor
