// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/record_lines.hpp"

#include "base/errors.hpp"
#include "files/header_lines.hpp"

#include <string>

namespace velmor {

namespace {
// Builds the expected-line part of a message, e.g. b = 0 gives "a record's master line (starting
// with 0)" and b = 3 gives "the line of sensor 3 (starting with 3)".
std::string expectedBlock(int b) {
    return b == 0 ? "a record's master line (starting with 0)"
                  : "the line of sensor " + std::to_string(b) + " (starting with " + std::to_string(b) + ")";
}

// Whether the line starts with the block number followed by a TAB (or is that number alone).
bool startsWithBlock(std::string_view line, int b) {
    // Blocks 0 to 9 are one digit, so the second character must be a TAB or nothing; this keeps
    // sensor 1 from matching a line "12…". For example, b = 1 and "12\t5" fails because line[1] is
    // '2'.
    if (b < 10)
        return !line.empty() && line[0] == '0' + b && (line.size() == 1 || line[1] == '\t');
    // Blocks 10 and up are "1" and then the digit of b − 10. For example, b = 12 needs "12"
    // followed by a TAB or the end of the line.
    return line.size() >= 2 && line[0] == '1' && line[1] == '0' + (b - 10) &&
           (line.size() == 2 || line[2] == '\t');
}
} // namespace

// Only a reference to the reader is kept, so the reader must outlive this object; the record lines
// are read from it as next() advances.
RecordLines::RecordLines(LineReader& reader, int sensorCount) : reader_(reader), sensorCount_(sensorCount) {}

void RecordLines::readBlock(int b, std::string_view line) {
    // The block number is checked before any value is parsed, so a line that is out of step is
    // reported as such rather than as a bad byte.
    if (!startsWithBlock(line, b))
        throw FileContentError(reader_.path(), reader_.lineNumber(),
                               "found " + describeFound(line) + " where " + expectedBlock(b) +
                                   " was expected");
    // Parsing runs through atCurrentLine with the reader, so a conversion failure is tied to the
    // line just read; the result replaces that block of the last record.
    blocks_[static_cast<std::size_t>(b)] = atCurrentLine(reader_, [&] { return parseRecordLine(line); });
}

bool RecordLines::next() {
    // Returning false only at the end means a caller loops `while (next())` and then reads blocks
    // 0 to the sensor count.
    if (reader_.atEnd())
        return false;
    std::string_view master = reader_.readLine();
    if (master.empty()) {
        // Empty lines are allowed only at the very end of the file.
        const long firstEmpty = reader_.lineNumber();
        // Runs of empty lines are passed over. If any non-empty line follows them, the error names
        // the first empty line, not the line that was found after it.
        while (master.empty() && !reader_.atEnd())
            master = reader_.readLine();
        if (master.empty())
            return false;
        throw FileContentError(reader_.path(), firstEmpty,
                               "found an empty line where " + expectedBlock(0) + " was expected");
    }
    readBlock(0, master);
    // Every sensor line from 1 to the sensor count must follow the master line. When the file ends
    // early, the line number reported is the one after the last line read.
    for (int b = 1; b <= sensorCount_; ++b) {
        if (reader_.atEnd())
            throw FileContentError(reader_.path(), reader_.lineNumber() + 1,
                                   std::string("found ") + kEndOfFile + " where " + expectedBlock(b) +
                                       " was expected");
        readBlock(b, reader_.readLine());
    }
    // The empty line that ends the record (a file may end without it).
    if (!reader_.atEnd()) {
        // When this line is not empty it is the next record's master line or a stray line, and
        // either one would shift every record after it, so it is refused.
        const std::string_view end = reader_.readLine();
        if (!end.empty())
            throw FileContentError(reader_.path(), reader_.lineNumber(),
                                   "found " + describeFound(end) +
                                       " where the empty line that ends a record was expected");
    }
    return true;
}

FileContentError noDatedRecordError(const LineReader& reader, const RecordDating& dating,
                                    const std::string& periodText) {
    const std::string records =
        std::to_string(dating.undatedRecords()) + (dating.undatedRecords() == 1 ? " record" : " records");
    return FileContentError(
        reader.path(), 0,
        dating.periodUnreadable()
            ? "none of its " + records + " could be dated: the integration time of the header, " +
                  describeFound(periodText) + ", is not a whole number"
            : "none of its " + records + " could be dated: every date or time is impossible");
}

} // namespace velmor
