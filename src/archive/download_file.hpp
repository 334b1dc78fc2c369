// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A measurement file as the archive keeps it: its header, what identifies its probe and campaign, and its
// records keyed by their time (the probe's clock, in seconds).

#include "archive/database.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmor::archive {

struct DownloadFile {
    std::string probe;     // master field 0
    int sensorCount = 0;
    std::optional<int> periodMinutes; // master field 4 as stored
    std::string launch;    // master fields 5 and 6: a new initialisation starts a new campaign
    std::string header;    // the file's bytes from the "HEADER" line through the "PIC Version" line
    std::optional<int> operatingHours;
    std::vector<StagedRecord> records;
    int undatedRecords = 0;
};

// Reads the file; throws velmor::Error (FileError, FileContentError, ConversionError) for a damaged one.
DownloadFile readDownloadFile(const std::filesystem::path& file, const std::string& bytes);

// The probe's clock as whole seconds since 1 January 1970 (its own local time; no offset applied).
std::int64_t recordSeconds(double dateTime);
double dateTimeOfSeconds(std::int64_t seconds);

} // namespace velmor::archive
