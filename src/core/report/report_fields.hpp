// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user types on a report (site, address, customer, operator, remarks), kept beside the measurement
// file in a small settings file of its own, never inside it, so that it is offered again next time.

#include <filesystem>
#include <string>

namespace velmor {

struct ReportFields {
    std::string site, address, customer, operatorName, remarks; // UTF-8, any length, line breaks allowed
    friend bool operator==(const ReportFields&, const ReportFields&) = default;
};

// "demo.mra" gives "demo.report.ini" in the same folder.
std::filesystem::path reportFieldsFile(const std::filesystem::path& measurementFile);

// Missing file or key: empty fields. Throws FileError when the file exists but cannot be read.
ReportFields loadReportFields(const std::filesystem::path& file);
// Written beside the target and renamed into place; throws FileError.
void saveReportFields(const std::filesystem::path& file, const ReportFields& fields);

// Any UTF-8 text as printable ASCII (backslash escapes), so that the Windows-1252 settings file keeps every
// character, line breaks and surrounding blanks; and back.
std::string escapeFieldText(const std::string& text);
std::string unescapeFieldText(const std::string& text);

} // namespace velmor
