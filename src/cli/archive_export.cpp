// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli archive export and verify: a probe's period out of the archive as an ordinary measurement file
// (or CSV, JSON Lines), and the kept raw files hashed again.

#include "base/errors.hpp"
#include "cli/archive_session.hpp"
#include "files/open_export.hpp"

#include <iostream>
#include <limits>

namespace velmor::cli {

namespace {
// The extension must match exactly, with its case. ".CSV", ".mra", any other extension or none
// gives nullopt, and the archive then writes a measurement file directly.
std::optional<OpenFormat> openFormatOf(const std::filesystem::path& file) {
    if (file.extension() == ".csv")
        return OpenFormat::Csv;
    if (file.extension() == ".jsonl")
        return OpenFormat::JsonLines;
    return std::nullopt;
}
} // namespace

int runArchiveExport(Options& options) {
    const auto url = options.value("--archive");
    const auto probe = options.value("--probe");
    const auto from = options.value("--from");
    const auto to = options.value("--to");
    options.rejectUnknown();
    // Exactly one plain argument is required; a missing or extra one throws UsageError.
    const std::filesystem::path out = options.positional(1, "the file to write (.mra, .csv or .jsonl)")[0];
    // --probe is checked after the argument count, so a missing output file is reported first.
    if (!probe)
        throw UsageError("missing --probe");
    // Without --from or --to the bounds are the extremes of int64_t, so the probe's whole history
    // is exported. When --to is a day alone, archiveTime takes the end of that day (endOfDay is
    // true), while --from takes the start.
    const std::int64_t first = from ? archiveTime("from", *from, false) : std::numeric_limits<std::int64_t>::min();
    const std::int64_t last = to ? archiveTime("to", *to, true) : std::numeric_limits<std::int64_t>::max();
    // UsageError is thrown above this try. Only an Error raised from here on is reported and gives
    // kDataError.
    try {
        auto store = openArchive(url);
        const auto format = openFormatOf(out);
        if (!format) {
            const auto result = store->exportMeasurementFile(*probe, first, last, out);
            std::cout << out.string() << ": " << result.records << " records of probe " << *probe << "\n";
            // These are the records whose sensor count differs from that of the newest download.
            if (result.leftOut > 0)
                std::cerr << "velmor-cli: " << result.leftOut
                          << " records of another sensor count than the newest download were left out\n";
            return kSuccess;
        }
        // The open formats are written from the measurement file the archive makes, beside the output.
        const auto working = std::filesystem::path(out).concat(".archive.mra");
        try {
            const auto result = store->exportMeasurementFile(*probe, first, last, working);
            long written = 0;
            // exportOpenData fills `written`. The archive's UTC offset is passed on for the times
            // in the open format.
            exportOpenData(working, out, *format, result.utcOffsetMinutes, written);
            std::filesystem::remove(working);
            std::cout << out.string() << ": " << written << " records of probe " << *probe << "\n";
        } catch (...) {
            std::error_code ignored;
            std::filesystem::remove(working, ignored);
            throw;
        }
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

// positional(0, "") rejects any plain argument.
int runArchiveVerify(Options& options) {
    const auto url = options.value("--archive");
    options.rejectUnknown();
    options.positional(0, "");
    try {
        auto store = openArchive(url);
        const auto result = store->verify();
        for (const auto& file : result.damaged)
            std::cerr << "velmor-cli: changed since it was archived: " << file << "\n";
        std::cout << result.checked << " raw files checked, " << result.damaged.size() << " changed\n";
        // A single changed raw file makes the exit code kDataError.
        return result.damaged.empty() ? kSuccess : kDataError;
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
}

} // namespace velmor::cli
