// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/sha256.hpp"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// The examples of FIPS 180-4 (one block, two blocks, the empty message) and a million "a", fed in pieces
// that straddle the 64-byte blocks.
TEST(Sha256, GivesTheStandardsDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    Sha256 million;
    const std::string piece(999, 'a');
    for (int i = 0; i < 1000; ++i) {
        million.update(piece);
        million.update("a");
    }
    EXPECT_EQ(million.finishHex(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

} // namespace
} // namespace velmor
