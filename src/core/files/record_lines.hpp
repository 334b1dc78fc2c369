// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record part of a measurement file, one record at a time, for the loader and the export alike. Every
// record line starts with its block number (0 for the master line, then 1 to the sensor count) and every
// record ends with an empty line: a line out of that step is refused with its line number, so a missing or
// extra line can never shift values into the wrong block.

#include "base/errors.hpp"
#include "files/line_reader.hpp"
#include "files/record_values.hpp"

#include <array>

namespace velmor {

class RecordLines {
public:
    RecordLines(LineReader& reader, int sensorCount);

    // Reads the next record's lines; false at the end of the file (empty lines at the very end are passed
    // over). Throws FileContentError for a line out of step and ConversionError for a value that is not a
    // byte, both with file and line.
    bool next();
    // Block 0 (master) to the sensor count of the record last read.
    const RecordBytes& block(int b) const { return blocks_[static_cast<std::size_t>(b)]; }

private:
    void readBlock(int b, std::string_view line);

    LineReader& reader_;
    int sensorCount_;
    std::array<RecordBytes, 16> blocks_{};
};

// A records part where no record could be dated, refused with the reason.
FileContentError noDatedRecordError(const LineReader& reader, const RecordDating& dating,
                                    const std::string& periodText);

} // namespace velmor
