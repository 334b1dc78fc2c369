#pragma once
// Reading the header part of a measurement file, shared by the loader and the export.

#include "base/errors.hpp"
#include "data/conversions.hpp"
#include "data/header_values.hpp"
#include "files/line_reader.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// Reads lines until one contains the marker and returns that line (valid until the next read); nothing at the
// end of the file.
std::optional<std::string_view> skipToMarker(LineReader& reader, std::string_view marker);

// A file that is no measurement file at all: no "HEADER" line, nothing after it, no "MEASUREMENTS" line, or
// no record. The loader reports it as an invalid file and the export refuses it, with this one message.
class InvalidFileError : public FileContentError {
public:
    using FileContentError::FileContentError;
};

// The "HEADER" line, which must have lines after it, and the "MEASUREMENTS" line (valid until the next read).
// Throw InvalidFileError.
std::string_view requireHeaderMarker(LineReader& reader);
std::string_view requireMeasurementsMarker(LineReader& reader);
// The records part, which began after the given line, holds no record.
InvalidFileError noRecordError(const LineReader& reader, long measurementsLine);

// The value of the next "label;value;" line, as UTF-8.
std::string readHeaderValue(LineReader& reader);

// Runs a parse step; a ConversionError it throws is given the reader's file and current line.
template <typename Step> auto atCurrentLine(const LineReader& reader, Step&& step) {
    try {
        return step();
    } catch (const ConversionError& error) {
        throw error.located(reader.path(), reader.lineNumber());
    }
}

// The sensors' coefficients; a ConversionError names the file (the header holds the text, not one line).
SensorCoefficients headerCoefficients(const LineReader& reader, const HeaderValues& header);

// Master field 3 as a sensor count from 0 to the given maximum; throws with file and line otherwise.
int checkedSensorCount(const LineReader& reader, long line, const std::string& text, int maximum);

} // namespace velmor
