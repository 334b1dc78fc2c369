// SPDX-License-Identifier: GPL-3.0-or-later
// The profile-file reader and writer on arbitrary bytes: reading, writing a key and reading it back.
#include "files/parameter_file.hpp"
#include "files/profile_file.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    velmor::ProfileFile profile = velmor::ProfileFile::parse(bytes);
    velmor::HeaderValues header;
    velmor::readParameters(profile, header);
    const std::string value = header[5] + "x";
    profile.setValue("Master", "6", value);
    const velmor::ProfileFile again = velmor::ProfileFile::parse(profile.bytes());
    if (again.value("master", "6") != velmor::ProfileFile::parse(again.bytes()).value("Master", "6"))
        __builtin_trap();
    return 0;
}
