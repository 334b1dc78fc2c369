// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/read_probe.hpp"

#include "base/numbers.hpp"
#include "files/dump_conversion.hpp"
#include "files/measurement_loader.hpp"
#include "files/output_file.hpp"
#include "interaction/user_interface.hpp"
#include "link/probe_link.hpp"
#include "operations/probe_connection.hpp"
#include "operations/probe_step.hpp"

#include <array>
#include <utility>

namespace velmor {

namespace {
// Indexed by the month number minus one in nextMaintenanceText, so the twelve entries must stay in
// calendar order.
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// Closes the windows the workflow opened, whichever way it ends.
struct ShownWindows {
    // Every exit path closes this window once, because readAllData sets readingShown right after
    // showing it.
    ProgressWindow& readingWindow;
    // May be null; it is dereferenced only while calculationShown is true, and readAllData sets
    // that flag only after checking the pointer.
    ProgressWindow* calculationWindow;
    bool readingShown = false;
    bool calculationShown = false;

    // std::exchange clears the flag and returns its old value, so an explicit call followed by the
    // destructor closes the window only once.
    void closeReading() {
        if (std::exchange(readingShown, false))
            readingWindow.close();
    }
    // Runs on every way out of readAllData, including an exception from runStep, convertDump or
    // the loader, which are not caught here.
    ~ShownWindows() {
        closeReading();
        if (calculationShown)
            calculationWindow->close();
    }
};
} // namespace

std::string nextMaintenanceText(const std::string& value) {
    // The month comes from the first two characters: "04/2008" gives 4.
    const auto month = tryParseInt(value.substr(0, 2));
    if (!month || *month < 1 || *month > 12)
        return value;
    // For "04/2008": kMonthNames[3] is "April", and substr(3, 4) gives "2008". Clamping the start
    // to the size keeps substr from throwing when the value is shorter than three characters.
    return std::string(kMonthNames[static_cast<std::size_t>(*month - 1)]) + " " +
           value.substr(std::min<std::size_t>(3, value.size()), 4);
}

ReadProbeResult readAllData(const ReadProbeContext& context) {
    ReadProbeResult result;
    ProbeLink& link = context.link;
    // Declared before the connection, so that the probe is disconnected before the windows close.
    ShownWindows open{context.readingWindow, context.calculationWindow};
    // An empty connection ends the workflow at once, with the default ConnectionFailed outcome and
    // context.data untouched.
    auto connection = ProbeConnection::open(link, context.ui);
    if (!connection)
        return result;

    // The probe's side of the data; the loaded series stay as they are until a new file replaces them.
    const ProbeSummary summary = readProbeSummary(link, context.data.header);
    // The probe's values are gathered in a separate object. If a request throws before the copy
    // below, the loaded data keep their old header, version and counter.
    MeasurementData probe;
    probe.header = summary.header;
    probe.picVersion = summary.picVersion;
    probe.operatingHours = summary.operatingHours;
    result.recordsExpected = summary.measurementCount;

    MemoryTransfer transfer;
    const std::filesystem::path dumpFile = context.programDirectory / kMemoryDumpName;
    // With no records, the reading window is never shown and no dump is written. The transfer
    // keeps its constructed counts.
    if (result.recordsExpected > 0) {
        context.readingWindow.setNextMaintenance(
            nextMaintenanceText(probe.header.masterField(master::kNextMaintenance)));
        context.readingWindow.show();
        // The flag is set right after show(), so the window is closed even if the transfer below
        // throws.
        open.readingShown = true;
        ReadingProgress& window = context.readingWindow;
        window.setRecordsToRead(result.recordsExpected);
        window.setRecordsRead(0);
        // The records go to the memory dump as they arrive, so memory use does not grow with the probe's.
        OutputFile dump(dumpFile);
        transfer = runStep(TextId::ReadingProbeFailed, [&] {
            return link.readMemory(
                probe.header, result.recordsExpected,
                [&dump](std::span<const std::uint8_t> record) {
                    // Each record's bytes are appended to the dump unchanged, in the order they
                    // arrive.
                    dump.write(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
                },
                {[&window](long records) { window.setRecordsRead(records); },
                 [&window] { return window.abortRequested(); }});
        });
        // Reached only when readMemory returned normally; an exception from runStep skips the
        // commit.
        dump.commit();
    }
    // The probe is disconnected before the conversion and load, which work only on files.
    connection->close();
    result.cancelled = transfer.cancelled;
    result.recordsRead = transfer.recordsStored;

    // Version, counter and header reach the loaded data even when no record was read; this is the
    // MemoryEmpty case.
    context.data.header = probe.header;
    context.data.picVersion = probe.picVersion;
    context.data.operatingHours = probe.operatingHours;
    if (result.recordsRead <= 0) {
        open.closeReading();
        result.outcome = ReadProbeOutcome::MemoryEmpty;
        // A Cancel before any record arrived reports NoRecordRead rather than an empty memory.
        context.ui.inform(UserText{result.cancelled ? TextId::NoRecordRead : TextId::MemoryEmpty, {}});
        return result;
    }

    const std::filesystem::path workingFile = context.programDirectory / kWorkingFileName;
    // The stored count is used, not the expected one. A reading cancelled at 120 of 500 converts
    // 120 records.
    probe.measurementCount = result.recordsRead;
    // The transfer is over: what arrived is converted whole, so Cancel has nothing left to stop.
    context.readingWindow.setCancellable(false);
    context.readingWindow.setOperation(englishPattern(TextId::ProcessingData));
    convertDump(dumpFile, workingFile, probe, context.labels, [&](int percent) {
        context.readingWindow.setProgress(percent);
        return true;
    });
    // Set before the load, so the caller switches the session to Loaded even when the loader
    // refuses the file and the outcome is InvalidFile.
    result.sessionLoaded = true;
    open.closeReading();

    LoadObserver observer;
    observer.shownName = context.shownName;
    if (context.calculationWindow) {
        context.calculationWindow->show();
        context.calculationWindow->setOperation(englishPattern(TextId::CalculatingData));
        open.calculationShown = true;
        observer.progress = [&](int percent) {
            context.calculationWindow->setProgress(percent);
            return true;
        };
    }
    const LoadResult loaded = loadMeasurementFile(workingFile, context.data, observer);
    // Clearing the flag here keeps the destructor from closing the calculation window a second
    // time.
    if (std::exchange(open.calculationShown, false))
        context.calculationWindow->close();
    if (loaded != LoadResult::Loaded) {
        result.outcome = ReadProbeOutcome::InvalidFile;
        context.ui.warn(UserText{TextId::InvalidProbeFile, {}});
        return result;
    }
    result.outcome = ReadProbeOutcome::Loaded;
    // The display opens only for two or more records; a single record loads without it.
    result.openDisplay = result.recordsRead > 1;
    if (result.cancelled)
        context.ui.inform(UserText{TextId::RecordsKeptAfterCancel,
                                   {formatInt(result.recordsRead), formatInt(result.recordsExpected)}});
    return result;
}

} // namespace velmor
