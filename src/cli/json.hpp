// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Just enough JSON for the tool's --json output.

#include <string>
#include <string_view>
#include <vector>

namespace velmor::cli {

std::string jsonString(std::string_view text);
std::string jsonNumber(double value);
std::string jsonArray(const std::vector<std::string>& items);

// Pairs are appended in call order; a key given twice is written twice.
class JsonObject {
public:
    // add writes the text as a quoted JSON string; addNumber writes a number, or null for a
    // non-finite value.
    void add(std::string_view key, std::string_view text) { addRaw(key, jsonString(text)); }
    void addNumber(std::string_view key, double value) { addRaw(key, jsonNumber(value)); }
    void addRaw(std::string_view key, std::string_view json);
    std::string text() const { return "{" + body_ + "}"; }

private:
    // Holds the comma-joined pairs without braces; text() adds the braces, so an object with no
    // pairs gives "{}".
    std::string body_;
};

} // namespace velmor::cli
