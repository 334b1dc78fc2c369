// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velmor::cli {

// Only the quote, the backslash and control characters are escaped; bytes from 0x80 up pass
// unchanged, so UTF-8 text goes through as it is.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// JSON has no way to write NaN or infinity, so those become null. to_chars writes the shortest
// form that reads back to the same double, e.g. 0.1 gives "0.1".
std::string jsonNumber(double value) {
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The items must already be JSON text; they are joined with commas and no spaces.
std::string jsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + "]";
}

// The key is escaped as a JSON string and the value is inserted as given; a comma goes before
// every pair but the first.
void JsonObject::addRaw(std::string_view key, std::string_view json) {
    if (!body_.empty())
        body_ += ",";
    body_ += jsonString(key) + ":" + std::string(json);
}

} // namespace velmor::cli
