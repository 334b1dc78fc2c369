// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli archive add|list|export|verify: the measurement archive.

#include "archive/archive_location.hpp"
#include "archive/download_file.hpp"
#include "base/datetime.hpp"
#include "cli/archive_session.hpp"
#include "files/settings.hpp"

#include <cstdlib>

namespace velmor::cli {

std::unique_ptr<archive::Archive> openArchive(const std::optional<std::string>& url) {
    // A settings file in the working directory is used first; otherwise the one beside the default
    // archive file, whether it exists or not.
    std::filesystem::path settings = kSettingsFileName;
    if (!std::filesystem::exists(settings))
        settings = archive::defaultArchiveFile().parent_path() / kSettingsFileName;
    return std::make_unique<archive::Archive>(archive::chooseArchiveUrl(url, settings));
}

std::int64_t archiveTime(const std::string& option, const std::string& text, bool endOfDay) {
    // Full date-times are tried first, in ISO and day-first forms, and only then a day alone.
    for (std::string_view pattern : {std::string_view("yyyy-mm-ddThh:nn:ss"), std::string_view("yyyy-mm-ddThh:nn"),
                                     kDateTimePattern})
        if (const auto time = parseDateTime(text, pattern))
            return archive::recordSeconds(*time);
    for (std::string_view pattern : {std::string_view("yyyy-mm-dd"), kDatePattern})
        if (const auto day = parseDateTime(text, pattern))
            return archive::recordSeconds(*day) + (endOfDay ? 86399 : 0);
    throw UsageError("--" + option + " wants a time \"dd/mm/yyyy hh:nn\" or \"yyyy-mm-ddThh:nn\", not \"" + text +
                     "\"");
}

std::string shownTime(std::int64_t seconds) {
    return formatDateTime(archive::dateTimeOfSeconds(seconds), kDateTimePattern);
}

int runArchive(Arguments args) {
    // The first argument names the action, and the rest are that action's options.
    if (args.empty())
        throw UsageError("missing what to do: add, list, export or verify");
    const std::string action = args[0];
    Options options(args.subspan(1));
    if (action == "add")
        return runArchiveAdd(options);
    if (action == "list")
        return runArchiveList(options);
    if (action == "export")
        return runArchiveExport(options);
    if (action == "verify")
        return runArchiveVerify(options);
    throw UsageError("\"" + action + "\" is not an archive action: add, list, export or verify");
}

} // namespace velmor::cli
