// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/header_lines.hpp"

#include "base/cp1252.hpp"
#include "base/numbers.hpp"
#include "data/header_values.hpp"
#include "base/text_fields.hpp"
#include "data/labels.hpp"

namespace velmor {

// The marker may appear anywhere in a line. Every line before it is consumed and lost, and the
// returned view points into the reader's buffer.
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
    // A line number of 0 means not one line was read, so the file was empty.
    if (!line)
        throw InvalidFileError(reader.path(), 0,
                               reader.lineNumber() == 0
                                   ? "the file is empty: this is not a measurement file"
                                   : "no \"HEADER\" line: this is not a measurement file");
    // Even a file with a "HEADER" line is refused when nothing follows it.
    if (reader.atEnd())
        throw InvalidFileError(reader.path(), reader.lineNumber(),
                               "the file ends after its \"HEADER\" line: this is not a measurement file");
    return *line;
}

std::string_view requireMeasurementsMarker(LineReader& reader) {
    const auto line = skipToMarker(reader, "MEASUREMENTS");
    // The line reported is the last one read, which is the end of the file.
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

// Reads exactly one line, takes its value with headerLineValue and converts it from CP1252 to
// UTF-8.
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

FileContentError figureFaultError(const LineReader& reader, const HeaderValues& header, FigureFault fault) {
    // English labels are used whatever the user's language, and only sensor block 1's fields are
    // quoted.
    const Labels& labels = Labels::english();
    auto named = [&](int field) {
        return "\"" + labels.sensor[static_cast<std::size_t>(field)] + "\" " +
               describeFound(header.field(1, field));
    };
    const std::string fields =
        fault == FigureFault::RadonActivity
            ? "the radon activity, from the header's " + named(sensor::kRadonCoefficient) + " and " +
                  named(sensor::kRadonBackgroundNoise)
            : "the pressure, from the header's pressure coefficients (" + named(sensor::kPressureA0) + "...)";
    return FileContentError(reader.path(), 0,
                            fields + ", is not a finite number below 1e15: the header's coefficients cannot "
                                     "be used");
}

// The range check comes before the limit check, so "-1" or "20" is "not a sensor count", while "7"
// against a maximum of 4 is "more sensors than this program can show".
int checkedSensorCount(const LineReader& reader, long line, const std::string& text, int maximum) {
    int count = 0;
    try {
        count = parseInt(text);
    } catch (const ConversionError& error) {
        throw error.located(reader.path(), line);
    }
    if (count < 0 || count > kMaxHeaderSensors)
        throw FileContentError(reader.path(), line, text,
                               "is not a sensor count (0 to " + std::to_string(kMaxHeaderSensors) + ")");
    if (count > maximum)
        throw FileContentError(reader.path(), line, text,
                               "is more sensors than this program can show (at most " +
                                   std::to_string(maximum) + ")");
    return count;
}

HeaderPart readHeaderPart(LineReader& reader, MeasurementData& data, int maxSensors) {
    HeaderPart part;
    part.headerLine = requireHeaderMarker(reader);
    for (int f = 0; f < kFieldsPerBlock; ++f)
        data.header.field(0, f) = readHeaderValue(reader);
    const long countLine = reader.lineNumber() - kFieldsPerBlock + 1 + master::kSensorNumber;
    data.sensorCount =
        checkedSensorCount(reader, countLine, data.header.masterField(master::kSensorNumber), maxSensors);
    for (int n = 1; n <= data.sensorCount; ++n) {
        for (int f = 0; f < kFieldsPerBlock; ++f) {
            data.header.field(n, f) = readHeaderValue(reader);
            // Only the configuration field is parsed as a number; the other fields stay as text.
            if (f != sensor::kConfiguration)
                continue;
            const int configuration = atCurrentLine(reader, [&] { return parseInt(data.header.field(n, f)); });
            // Every sensor's configuration is parsed, but only the first four are stored, which is
            // all the series has room for.
            if (n <= kSeriesSensorSlots)
                data.sensorConfigurations[static_cast<std::size_t>(n - 1)] = configuration;
        }
    }
    data.picVersion = readHeaderValue(reader);
    part.recordCount = atCurrentLine(reader, [&] { return parseInt(headerLineValue(reader.readLine())); });
    // This line is consumed whether or not it holds "Compteur"; operatingHours changes only when
    // it does.
    const std::string_view counterLine = reader.readLine();
    if (counterLine.find("Compteur") != std::string_view::npos) {
        part.counter = true;
        // counterLine is still valid because no read happens between these two lines.
        data.operatingHours = atCurrentLine(reader, [&] { return parseInt(headerLineValue(counterLine)); });
    }
    // The views are copied into the part's strings, so they outlive later reads.
    part.measurementsLine = requireMeasurementsMarker(reader);
    return part;
}

} // namespace velmor
