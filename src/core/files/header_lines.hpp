// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the header part of a measurement file, shared by the loader and the export.

#include "base/errors.hpp"
#include "data/conversions.hpp"
#include "data/header_values.hpp"
#include "files/measurement_data.hpp"
#include "files/line_reader.hpp"
#include "files/record_values.hpp"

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

// A sensor value the header's coefficients turn into a figure that is not finite: the error names the header
// fields at fault, with their texts.
FileContentError figureFaultError(const LineReader& reader, const HeaderValues& header, FigureFault fault);

// Master field 3 as a sensor count: a number from 0 to the header's 15 blocks, and at most `maximum` (the
// loader's series hold 4); throws with file and line otherwise, each fault in one wording.
int checkedSensorCount(const LineReader& reader, long line, const std::string& text, int maximum);

struct HeaderPart {
    std::string headerLine;       // the "HEADER" line as found
    std::string measurementsLine; // the "MEASUREMENTS" line as found
    int recordCount = 0;          // the "#Measurements" line's (the loader counts the records it stores)
    bool counter = false;         // the file has a "Compteur" line
};

// The header part, from the "HEADER" line to the "MEASUREMENTS" line, read the same way for the loader and
// the export (and so for every command and the program): the blocks into data.header, the sensor count and
// configurations, the version and the counter into `data`, the record count into the part. Every value a
// number must be is checked, so that one file gets one verdict, naming one line in one wording. Throws
// InvalidFileError for a file that is no measurement file, FileContentError or a located ConversionError for
// a value that cannot be taken.
HeaderPart readHeaderPart(LineReader& reader, MeasurementData& data, int maxSensors);

} // namespace velmor
