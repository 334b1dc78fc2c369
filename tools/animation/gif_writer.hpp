// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small GIF writer for the pictures the program ships (Qt reads GIF but cannot write it): a 16-colour
// global palette whose index 0 is transparent, LZW-compressed frames, and the looping extension.
#include <QImage>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace gif {

// GIF LZW minimum code size. It makes the clear code 16 and the end code 17, starts codes at 5
// bits, and sets the palette size field for 16 entries.
inline constexpr int kMinCodeSize = 4; // 16 colours
using Palette = std::array<QRgb, 16>;

// Each pixel as the nearest of palette entries 1 to colours - 1; a mostly transparent pixel as 0.
inline std::vector<std::uint8_t> toIndexes(const QImage& image, const Palette& palette, int colours) {
    // Produces row-major indexes. On equal distances the lower index wins. colours must not exceed
    // 16, the palette size.
    std::vector<std::uint8_t> indexes;
    indexes.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128) {
                indexes.push_back(0);
                continue;
            }
            int best = 1, bestDistance = 1 << 30;
            for (int i = 1; i < colours; ++i) {
                const int dr = qRed(pixel) - qRed(palette[i]), dg = qGreen(pixel) - qGreen(palette[i]),
                          db = qBlue(pixel) - qBlue(palette[i]);
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            indexes.push_back(static_cast<std::uint8_t>(best));
        }
    return indexes;
}

// Packs codes least significant bit first, as GIF requires. For example, write(16, 5) then
// write(3, 5) gives accumulator 16 | 96 = 112 with 10 bits: byte 0x70 is emitted and 2 zero bits
// remain.
class BitWriter {
public:
    void write(int code, int bits) {
        accumulator_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(accumulator_ & 0xFF));
            accumulator_ >>= 8;
            count_ -= 8;
        }
    }
    // Flushes the remaining bits, padded with zero high bits, and leaves the writer empty.
    void finish() {
        if (count_ > 0)
            bytes.push_back(static_cast<std::uint8_t>(accumulator_ & 0xFF));
        accumulator_ = 0;
        count_ = 0;
    }
    std::vector<std::uint8_t> bytes;

private:
    std::uint32_t accumulator_ = 0;
    int count_ = 0;
};

// Variable-length-code LZW as GIF expects it.
inline std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& indexes) {
    // next[code][value] is the code for the string of code followed by value. 0 means absent,
    // which works because new codes start at 18.
    const int clearCode = 1 << kMinCodeSize;
    std::vector<std::array<int, 16>> next(4096);
    auto reset = [&] {
        for (auto& entry : next)
            entry.fill(0);
    };
    reset();
    BitWriter out;
    int codeSize = kMinCodeSize + 1;
    // The last code in use: the end code 17 at first, so the first new string gets 18.
    int maxCode = clearCode + 1;
    out.write(clearCode, codeSize);
    int current = -1;
    for (const std::uint8_t value : indexes) {
        if (current < 0) {
            current = value;
        } else if (next[current][value]) {
            current = next[current][value];
        } else {
            // Emits the longest known string, records it extended by value, and restarts matching
            // from value.
            out.write(current, codeSize);
            next[current][value] = ++maxCode;
            // Once the newest code no longer fits, the width grows. For example, assigning code 32
            // at width 5 switches later codes to 6 bits.
            if (maxCode >= (1 << codeSize))
                ++codeSize;
            // 4095 is the largest 12-bit code, so the table is full. A clear code resets it and
            // the code width.
            if (maxCode == 4095) {
                out.write(clearCode, codeSize);
                reset();
                codeSize = kMinCodeSize + 1;
                maxCode = clearCode + 1;
            }
            current = value;
        }
    }
    // Flushes the pending string, then writes a clear code and the end code.
    out.write(current, codeSize);
    out.write(clearCode, codeSize);
    out.write(clearCode + 1, kMinCodeSize + 1);
    out.finish();
    return out.bytes;
}

// GIF stores 16-bit fields little-endian: 300 becomes 0x2C, 0x01.
inline void put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// frames: palette indexes, width x height each; delay: hundredths of a second between frames.
inline std::vector<std::uint8_t> encode(int width, int height, const Palette& palette,
                                        const std::vector<std::vector<std::uint8_t>>& frames, int delay) {
    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    put16(out, width);
    put16(out, height);
    // Global table flag, colour resolution and size field 3, meaning 2^(3+1) = 16 entries, which
    // is 0xB3.
    out.push_back(0x80 | ((kMinCodeSize - 1) << 4) | (kMinCodeSize - 1)); // global table of 16 colours
    // Background colour index 0, then no aspect ratio.
    out.push_back(0);
    out.push_back(0);
    for (const QRgb colour : palette) {
        out.push_back(static_cast<std::uint8_t>(qRed(colour)));
        out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
        out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
    }
    const char loop[] = "\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00";
    // sizeof - 1 drops only the string's terminating NUL; the embedded zero bytes of the loop
    // count and block terminator stay.
    out.insert(out.end(), loop, loop + sizeof(loop) - 1);
    for (const auto& frame : frames) {
        // Graphic control: restore to background, transparent index 0.
        const std::uint8_t control[] = {0x21, 0xF9, 0x04, 0x09, static_cast<std::uint8_t>(delay),
                                        0x00, 0x00, 0x00};
        out.insert(out.end(), std::begin(control), std::end(control));
        out.push_back(0x2C);
        put16(out, 0);
        put16(out, 0);
        put16(out, width);
        put16(out, height);
        // No local colour table and no interlacing; kMinCodeSize follows as the LZW code size.
        out.push_back(0);
        out.push_back(kMinCodeSize);
        const std::vector<std::uint8_t> data = compress(frame);
        // Image data goes in length-prefixed sub-blocks of at most 255 bytes. For example, 600
        // bytes become 255, 255 and 90, followed by the 0 terminator.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t length = std::min<std::size_t>(255, data.size() - at);
            out.push_back(static_cast<std::uint8_t>(length));
            out.insert(out.end(), data.begin() + static_cast<long>(at),
                       data.begin() + static_cast<long>(at + length));
        }
        out.push_back(0);
    }
    // GIF trailer.
    out.push_back(0x3B);
    return out;
}

// Writes the picture for the build; the exit code of the tool: 0, or 2 (with a message) when it cannot.
inline int writeFile(const char* path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Open, write and close failures all leave the stream in a failed state, so this one check
    // covers them.
    if (file)
        return 0;
    std::fprintf(stderr, "cannot write %s\n", path);
    return 2;
}

} // namespace gif
