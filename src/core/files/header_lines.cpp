#include "files/header_lines.hpp"

#include "base/cp1252.hpp"
#include "base/numbers.hpp"
#include "base/text_fields.hpp"

namespace velmor {

std::optional<std::string_view> skipToMarker(LineReader& reader, std::string_view marker) {
    while (!reader.atEnd()) {
        const std::string_view line = reader.readLine();
        if (line.find(marker) != std::string_view::npos)
            return line;
    }
    return std::nullopt;
}

std::string readHeaderValue(LineReader& reader) {
    return cp1252ToUtf8(HeaderLineValue(reader.readLine()));
}

int checkedSensorCount(const LineReader& reader, long line, const std::string& text, int maximum) {
    int count = 0;
    try {
        count = parseInt(text);
    } catch (const ConversionError& error) {
        throw error.located(reader.path(), line);
    }
    if (count < 0 || count > maximum)
        throw FileContentError(reader.path(), line, text,
                               "is not a sensor count this program can hold (0 to " +
                                   std::to_string(maximum) + ")");
    return count;
}

} // namespace velmor
