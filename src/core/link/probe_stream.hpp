// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stream a probe link is collecting: where its bytes go and what went wrong on the way.

#include "link/probe_link.hpp"

#include <exception>
#include <functional>
#include <span>
#include <vector>

namespace velmor {

struct ProbeLink::Stream {
    std::uint8_t endpoint = 0;
    std::vector<std::uint8_t> buffer;
    std::uint64_t received = 0;
    long failedBuffers = 0;
    UsbStatus lastFailure;
    bool deviceGone = false;
    // What the bytes' receiver threw (a dump that cannot be written): the stream stops and it goes on.
    std::exception_ptr receiverFailure;
    Milliseconds lastActivity{0};
    std::function<void(std::span<const std::uint8_t> bytes)> onBytes;
    std::function<bool()> abortRequested;
    bool cancelled = false;
};

} // namespace velmor
