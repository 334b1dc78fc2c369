// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Byte values as decimal text, the form of a record line's fields, without a conversion per byte.

#include <array>
#include <string_view>

namespace velmor {

class DecimalBytes {
public:
    static std::string_view text(unsigned char byte) noexcept { return table().texts[byte]; }

private:
    struct Table {
        std::array<char, 256 * 4> storage{};
        std::array<std::string_view, 256> texts{};
        Table() {
            for (int value = 0; value < 256; ++value) {
                char* out = &storage[static_cast<std::size_t>(value) * 4];
                int length = 0;
                if (value >= 100)
                    out[length++] = static_cast<char>('0' + value / 100);
                if (value >= 10)
                    out[length++] = static_cast<char>('0' + value / 10 % 10);
                out[length++] = static_cast<char>('0' + value % 10);
                texts[value] = std::string_view(out, static_cast<std::size_t>(length));
            }
        }
    };
    static const Table& table() {
        static const Table instance;
        return instance;
    }
};

} // namespace velmor
