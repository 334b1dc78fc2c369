// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli export --format csv|jsonl: the measurements as open data.

#include "base/errors.hpp"
#include "cli/commands.hpp"
#include "files/open_export.hpp"

#include <iostream>

namespace velmor::cli {

namespace {
// "+01:00", "-03:30" or "Z".
int parsedOffset(const std::string& text) {
    // Returns minutes east of UTC. For example, "-03:30" gives 3*60+30 = 210, returned as -210.
    if (text == "Z")
        return 0;
    // Only the shape sign, two digits, colon, two digits is accepted here; other texts fall
    // through to the error.
    if (text.size() == 6 && (text[0] == '+' || text[0] == '-') && text[3] == ':') {
        const auto digits = [&](std::size_t at) {
            const char a = text[at], b = text[at + 1];
            if (a < '0' || a > '9' || b < '0' || b > '9')
                throw UsageError("--utc-offset wants +hh:mm, -hh:mm or Z, not \"" + text + "\"");
            return (a - '0') * 10 + (b - '0');
        };
        const int minutes = digits(1) * 60 + digits(4);
        // The limit is 14 hours, 840 minutes: "+14:00" is accepted, while "+14:01" falls through
        // to the error.
        if (minutes <= 14 * 60)
            return text[0] == '-' ? -minutes : minutes;
    }
    throw UsageError("--utc-offset wants +hh:mm, -hh:mm or Z, not \"" + text + "\"");
}
} // namespace

int runOpenExport(const std::vector<std::string>& files, const std::string& format,
                  const std::optional<std::string>& utcOffset) {
    // Only csv and jsonl are handled by this function.
    if (format != "csv" && format != "jsonl")
        throw UsageError("--format wants xls, csv or jsonl, not \"" + format + "\"");
    try {
        // Without --utc-offset, the offset recorded with the input file is used.
        const int offset = utcOffset ? parsedOffset(*utcOffset) : utcOffsetWhenWritten(files[0]);
        long written = 0;
        // exportOpenData fills written with the number of records it wrote.
        exportOpenData(files[0], files[1], format == "csv" ? OpenFormat::Csv : OpenFormat::JsonLines, offset,
                       written);
        std::cout << files[1] << ": " << written << " records, times at UTC" << isoOffset(offset) << "\n";
    } catch (const Error& error) {
        // Any Error during the export, including an unreadable input or an unwritable output,
        // gives 2.
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
