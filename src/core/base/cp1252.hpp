// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files are Windows-1252 bytes; inside the program text is UTF-8.
// The five bytes the code page leaves undefined map to the C1 controls of the same value, so that any
// byte sequence read from a file is written back unchanged.

#include <string>
#include <string_view>

namespace velmor {

std::string cp1252ToUtf8(std::string_view bytes);
// Characters the code page cannot hold become "?". Invalid UTF-8 sequences are taken byte by byte.
std::string utf8ToCp1252(std::string_view utf8);

} // namespace velmor
