#include "operations/read_probe.hpp"

#include "base/numbers.hpp"
#include "files/dump_conversion.hpp"
#include "files/measurement_loader.hpp"
#include "link/probe_link.hpp"
#include "interaction/user_interface.hpp"

#include <array>
#include <utility>

namespace velmor {

namespace {
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr const char* kCalculatingText = "Calculating Data. Please Wait...";

// Closes what the workflow opened, whichever way it ends.
struct OpenThings {
    ProbeLink& link;
    ReadingProgress& readingWindow;
    ProgressWindow* calculationWindow;
    bool connected = false;
    bool readingShown = false;
    bool calculationShown = false;

    void disconnect() {
        if (std::exchange(connected, false))
            link.disconnect();
    }
    void closeReading() {
        if (std::exchange(readingShown, false))
            readingWindow.close();
    }
    ~OpenThings() {
        try {
            disconnect();
        } catch (...) {
            // The error that brought us here is the one to report.
        }
        closeReading();
        if (calculationShown)
            calculationWindow->close();
    }
};

std::string cancelledText(int read, int expected) {
    return "Reading cancelled: the first " + formatInt(read) + " of " + formatInt(expected) +
           " records were read and loaded.";
}
} // namespace

std::string nextMaintenanceText(const std::string& value) {
    const auto month = tryParseInt(value.substr(0, 2));
    if (!month || *month < 1 || *month > 12)
        return value;
    return std::string(kMonthNames[static_cast<std::size_t>(*month - 1)]) + " " +
           value.substr(std::min<std::size_t>(3, value.size()), 4);
}

ReadProbeResult ReadAllData(const ReadProbeContext& context) {
    ReadProbeResult result;
    ProbeLink& link = context.link;
    OpenThings open{link, context.readingWindow, context.calculationWindow};
    if (!link.connect()) {
        context.ui.warn(kConnectionFailedText);
        return result;
    }
    open.connected = true;

    // The probe's side of the data; the loaded series stay as they are until a new file replaces them.
    MeasurementData probe;
    probe.header = context.data.header;
    probe.picVersion = context.data.picVersion;
    if (auto version = link.readVersion())
        probe.picVersion = std::move(*version);
    probe.operatingHours = link.readCounterIfSupported(probe.picVersion);
    result.recordsExpected = link.readMeasurementCount();
    if (auto header = link.readHeader(probe.header))
        probe.header = std::move(*header);

    MemoryTransfer transfer;
    if (result.recordsExpected > 0) {
        context.readingWindow.setNextMaintenance(
            nextMaintenanceText(probe.header.masterField(master::kNextMaintenance)));
        context.readingWindow.show();
        open.readingShown = true;
        ReadingProgress& window = context.readingWindow;
        window.setRecordsToRead(result.recordsExpected);
        window.setRecordsRead(0);
        transfer = link.readMemory(probe.header, result.recordsExpected,
                                            {[&window](long records) { window.setRecordsRead(records); },
                                             [&window] { return window.abortRequested(); }});
    }
    open.disconnect();
    result.cancelled = transfer.cancelled;
    result.recordsRead = transfer.recordsStored;

    context.data.header = probe.header;
    context.data.picVersion = probe.picVersion;
    context.data.operatingHours = probe.operatingHours;
    if (result.recordsRead <= 0) {
        open.closeReading();
        result.outcome = ReadProbeOutcome::MemoryEmpty;
        context.ui.inform(result.cancelled ? "Reading cancelled: no record was read." : kMemoryEmptyText);
        return result;
    }

    const std::filesystem::path workingFile = context.programDirectory / kWorkingFileName;
    probe.measurementCount = result.recordsRead;
    // The transfer is over: what arrived is converted whole, so Cancel has nothing left to stop.
    context.readingWindow.setCancellable(false);
    context.readingWindow.setOperation(kProcessingDataText);
    ConvertDump(link.memoryDump(), workingFile, probe, context.labels, [&](int percent) {
        context.readingWindow.setProgress(percent);
        return true;
    });
    result.sessionLoaded = true;
    open.closeReading();

    LoadObserver observer;
    observer.warning = [&](const std::string& text) { context.ui.warn(text); };
    if (context.calculationWindow) {
        context.calculationWindow->show();
        context.calculationWindow->setOperation(kCalculatingText);
        open.calculationShown = true;
        observer.progress = [&](int percent) {
            context.calculationWindow->setProgress(percent);
            return true;
        };
    }
    const LoadResult loaded = LoadMeasurementFile(workingFile, context.data, observer);
    if (std::exchange(open.calculationShown, false))
        context.calculationWindow->close();
    if (loaded != LoadResult::Loaded) {
        result.outcome = ReadProbeOutcome::InvalidFile;
        context.ui.warn(kInvalidProbeFileText);
        return result;
    }
    result.outcome = ReadProbeOutcome::Loaded;
    result.openDisplay = result.recordsRead > 1;
    if (result.cancelled)
        context.ui.inform(cancelledText(result.recordsRead, result.recordsExpected));
    return result;
}

} // namespace velmor
