// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the archive commands share: the archive chosen by --archive (else [ARCHIVE] Url of velmor.ini in the
// current directory or the user's data folder, else the default SQLite file), and the times they take.

#include "archive/archive.hpp"
#include "cli/commands.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmor::cli {

std::unique_ptr<archive::Archive> openArchive(const std::optional<std::string>& url);

// "dd/mm/yyyy hh:nn", "dd/mm/yyyy", "yyyy-mm-ddThh:nn[:ss]" or "yyyy-mm-dd" as seconds of the probe's clock;
// a day alone means its start, or its end when `endOfDay`. Throws UsageError.
std::int64_t archiveTime(const std::string& option, const std::string& text, bool endOfDay);
std::string shownTime(std::int64_t seconds);

int runArchiveAdd(Options& options);
int runArchiveList(Options& options);
int runArchiveExport(Options& options);
int runArchiveVerify(Options& options);

} // namespace velmor::cli
