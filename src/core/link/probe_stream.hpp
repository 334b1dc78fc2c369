#pragma once
// The stream a probe link is collecting: where its buffers go and what went wrong on the way.

#include "link/probe_link.hpp"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace velmor {

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct ProbeLink::Stream {
    std::uint8_t endpoint = 0;
    FilePointer file{nullptr, &std::fclose};
    std::filesystem::path path;
    std::vector<std::uint8_t> buffer;
    std::uint64_t received = 0;
    long failedBuffers = 0;
    bool deviceGone = false;
    bool writeFailed = false;
    int writeError = 0;
    Milliseconds lastActivity{0};
    std::function<void(std::uint64_t received)> onData;
    std::function<bool()> abortRequested;
    bool cancelled = false;
};

} // namespace velmor
