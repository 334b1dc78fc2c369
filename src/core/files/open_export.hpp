// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurements as open data for other tools: CSV (RFC 4180) or JSON Lines, every record and every
// sensor, times in ISO 8601 with the UTC offset the computer had when the probe was read. The probe's
// clock keeps one offset for a whole campaign, so the offset is one per file, never changed by a
// daylight-saving change inside it. Column names carry their units; README documents them.

#include "files/progress.hpp"

#include <filesystem>

namespace velmor {

enum class OpenFormat { Csv, JsonLines };

// Writes the table through a file beside the destination, renamed into place once complete. Throws
// FileError, FileContentError or ConversionError as the export does; false when cancelled (nothing
// written). Returns the records written in `written`.
bool exportOpenData(const std::filesystem::path& source, const std::filesystem::path& destination,
                    OpenFormat format, int utcOffsetMinutes, long& written, const ProgressCallback& progress = {});

// The computer's UTC offset in minutes at a moment (seconds since 1970), and at a file's last change (the
// moment a reading wrote it).
int localUtcOffsetMinutes(long long unixSeconds);
int utcOffsetWhenWritten(const std::filesystem::path& file);

// "+01:00", "-03:30", "+00:00".
std::string isoOffset(int utcOffsetMinutes);

} // namespace velmor
