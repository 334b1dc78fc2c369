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

std::string_view requireHeaderMarker(LineReader& reader) {
    const auto line = skipToMarker(reader, "HEADER");
    if (!line)
        throw InvalidFileError(reader.path(), 0,
                               reader.lineNumber() == 0
                                   ? "the file is empty: this is not a measurement file"
                                   : "no \"HEADER\" line: this is not a measurement file");
    if (reader.atEnd())
        throw InvalidFileError(reader.path(), reader.lineNumber(),
                               "the file ends after its \"HEADER\" line: this is not a measurement file");
    return *line;
}

std::string_view requireMeasurementsMarker(LineReader& reader) {
    const auto line = skipToMarker(reader, "MEASUREMENTS");
    if (!line)
        throw InvalidFileError(reader.path(), reader.lineNumber(),
                               std::string("found ") + kEndOfFile +
                                   " where the \"MEASUREMENTS\" line was expected");
    return *line;
}

InvalidFileError noRecordError(const LineReader& reader, long measurementsLine) {
    return InvalidFileError(reader.path(), measurementsLine,
                            "the file holds no record after its \"MEASUREMENTS\" line");
}

std::string readHeaderValue(LineReader& reader) {
    return cp1252ToUtf8(headerLineValue(reader.readLine()));
}

SensorCoefficients headerCoefficients(const LineReader& reader, const HeaderValues& header) {
    try {
        return SensorCoefficients::fromHeader(header);
    } catch (const ConversionError& error) {
        throw error.located(reader.path(), 0);
    }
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
