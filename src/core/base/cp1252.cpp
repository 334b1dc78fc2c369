// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/cp1252.hpp"

#include <array>
#include <cstdint>

namespace velmor {

namespace {
// Code points of bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes 0x80 to 0x9F are looked up in the table from its first entry (byte 0x85 takes entry 5);
// every other byte is its own code point.
char32_t codePointOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

// Only codePointOf feeds this, and every value it gives is below 0x10000, so three bytes at most
// are needed; for example 0xE9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ASCII and 0xA0 to 0xFF give back the same byte. Otherwise the 32-entry table is searched, and a
// match gives 0x80 plus its index, which covers the C1 values the table keeps as well. Anything
// else becomes "?".
char byteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at text[i]; nothing valid means the byte stands for itself.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length. Continuation bytes (10xxxxxx) and leads
    // from 0xF8 up give 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // An invalid lead or a sequence cut off by the end of the text uses up one byte and returns
    // that byte as the code point.
    if (length <= 1 || i + length > text.size()) {
        ++i;
        return lead;
    }
    // 0x7F >> length keeps only the payload bits of the lead: 0x1F for 2 bytes, 0x0F for 3, 0x07
    // for 4.
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        // A byte that is not a continuation drops the whole sequence. Only the lead is used up,
        // and the bytes after it are decoded again from scratch on the next call.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += length;
    return cp;
}
} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Each input byte gives one to three output bytes, so the input size is a lower bound on the
    // output size.
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += byteOf(nextCodePoint(utf8, i));
    return out;
}

} // namespace velmor
