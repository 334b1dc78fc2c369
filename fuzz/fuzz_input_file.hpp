// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parsers read files: each fuzz input is written to a file of this process first.

#include "files/measurement_loader.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace velmor::fuzz {

inline std::filesystem::path scratchFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("velmor-fuzz-" + std::to_string(::getpid()) + "-" + name);
}

inline std::filesystem::path inputFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
    const auto path = scratchFile(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (size > 0)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path;
}

// The loader asks the time only for a file without records; a fixed one keeps runs repeatable.
inline velmor::LoadObserver fixedClock() {
    velmor::LoadObserver observer;
    observer.now = [] { return 0.0; };
    return observer;
}

} // namespace velmor::fuzz
