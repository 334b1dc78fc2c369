// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SHA-256 (FIPS 180-4): a report names the exact bytes of the measurement file it was made from, and the
// archive keeps and checks every raw file by its digest.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmor {

class Sha256 {
public:
    Sha256();
    void update(const unsigned char* bytes, std::size_t count);
    void update(std::string_view bytes) {
        update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    // The digest as 64 lower-case hexadecimal digits; the object is spent afterwards.
    std::string finishHex();

private:
    void compress(const unsigned char* block);

    std::array<std::uint32_t, 8> state_;
    std::array<unsigned char, 64> block_{};
    std::size_t blockFill_ = 0;
    std::uint64_t totalBytes_ = 0;
};

// The digest of some bytes.
std::string sha256Hex(std::string_view bytes);
// The digest of a file's bytes; throws FileError when it cannot be read.
std::string sha256OfFile(const std::filesystem::path& file);

} // namespace velmor
