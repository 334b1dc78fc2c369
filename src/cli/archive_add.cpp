// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli archive add: files and folders (recursively) into the archive, one transaction per file.

#include "base/errors.hpp"
#include "cli/archive_session.hpp"

#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace velmor::cli {

namespace {
// The extension is lowercased before the comparison, so "A.MRA" and "a.mra" both match. A file
// without an extension gives an empty string and does not match. Each byte goes through unsigned
// char because std::tolower is undefined for negative char values.
bool isMeasurementFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".mra";
}

// The files named, and the measurement files of the folders named, in a stable order.
std::vector<std::filesystem::path> filesToAdd(const std::vector<std::string>& names) {
    std::vector<std::filesystem::path> files;
    for (const std::string& name : names) {
        // Only folders are filtered by extension. A name that is not a folder is passed on as
        // given, whatever its extension and whether or not it exists.
        if (!std::filesystem::is_directory(name)) {
            files.emplace_back(name);
            continue;
        }
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(name))
            if (entry.is_regular_file() && isMeasurementFile(entry.path()))
                found.push_back(entry.path());
        // The order of a directory iteration is unspecified, so each folder's files are sorted to
        // keep the import order reproducible. Folders keep the order in which they were named, and
        // a file named twice is listed twice.
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}
} // namespace

// Returns kDataError when the archive cannot be opened, when an ArchiveError stops the run, or
// when any file was damaged. Otherwise it returns kSuccess, even if every file was already
// archived.
int runArchiveAdd(Options& options) {
    const auto url = options.value("--archive");
    options.rejectUnknown();
    const auto names = options.positional();
    // An empty list is a usage error, thrown before the archive is opened.
    if (names.empty())
        throw UsageError("missing the files or folders to add");
    std::unique_ptr<archive::Archive> store;
    // A failure to open is reported here and gives kDataError rather than reaching the usage
    // handling.
    try {
        store = openArchive(url);
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    const auto files = filesToAdd(names);
    // The progress line is drawn only when the error stream is a terminal. "\r\033[K" moves to the
    // start of the line and clears it, so each file's line replaces the last one. Every message
    // starts with the same sequence so that it does not run into a half-drawn progress line.
    const bool terminal = isatty(STDERR_FILENO);
    // Record counts are summed over every file, so they are kept in 64 bits; file counts are plain
    // ints.
    std::int64_t added = 0, duplicates = 0, conflicts = 0;
    int merged = 0, already = 0, damaged = 0, imported = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string progress =
            "[" + std::to_string(i + 1) + "/" + std::to_string(files.size()) + "] " + files[i].string();
        if (terminal)
            std::cerr << "\r\033[K" << progress << std::flush;
        try {
            const auto result = store->importFile(files[i]);
            // A file already archived counts only in `already`, never in `imported` or in the
            // record totals.
            if (result.outcome == archive::FileImport::Outcome::AlreadyArchived) {
                ++already;
                continue;
            }
            ++imported;
            added += result.added;
            duplicates += result.duplicates;
            conflicts += result.conflicts;
            merged += result.merged() ? 1 : 0;
            if (result.conflicts > 0)
                std::cerr << (terminal ? "\r\033[K" : "") << "velmor-cli: " << files[i].string() << ": "
                          << result.conflicts << " records differ from those kept for probe " << result.probe
                          << " (kept aside as conflicts)\n";
        } catch (const archive::ArchiveError& error) {
            // The archive is as it was before this file; the files after it are not tried.
            std::cerr << (terminal ? "\r\033[K" : "") << "velmor-cli: " << files[i].string() << ": "
                      << error.what() << "\nvelmor-cli: stopped; the archive holds the " << imported
                      << " files imported before it.\n";
            // Returning here skips the summary on standard output. The files counted as damaged
            // before this point were reported only by their own messages.
            return kDataError;
        } catch (const Error& error) {
            ++damaged;
            std::cerr << (terminal ? "\r\033[K" : "") << "velmor-cli: not archived: " << error.what() << "\n";
        }
    }
    // Clears the last progress line before the summary goes to standard output.
    if (terminal)
        std::cerr << "\r\033[K";
    std::cout << files.size() << " files: " << added << " records added, " << duplicates
              << " duplicates dropped, " << conflicts << " conflicting; " << merged
              << " files merged into a probe's history, " << already << " already archived, " << damaged
              << " damaged\n";
    // Damaged files alone make the exit code kDataError; duplicates and conflicts do not.
    return damaged > 0 ? kDataError : kSuccess;
}

} // namespace velmor::cli
