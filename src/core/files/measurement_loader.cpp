// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/measurement_loader.hpp"

#include "base/numbers.hpp"
#include "base/text_fields.hpp"
#include "data/configuration_bits.hpp"
#include "files/header_lines.hpp"
#include "files/line_reader.hpp"
#include "files/record_lines.hpp"
#include "files/record_values.hpp"

#include <algorithm>
#include <optional>

namespace velmor {

namespace {


// Status word bits 0 to 7 feed quantities 10 to 17, bit 9 quantity 18.
void storeMasterValues(MeasurementSeries& series, std::size_t j, const RecordBytes& bytes) {
    const MasterValues master = masterValues(bytes);
    series.values(Quantity::Battery, 0)[j] = master.battery;
    for (int bit = 0; bit <= 7; ++bit)
        series.values(statusFlag(bit), 0)[j] = bitOf(master.status, bit);
    series.values(Quantity::Power, 0)[j] = bitOf(master.status, 9);
}

void storeSensorValues(MeasurementSeries& series, std::size_t j, int sensorNumber, const SensorValues& v) {
    // Sensor numbers start at 1 and slots at 0. The loader reads at most kSeriesSensorSlots
    // sensors, so the slot is 0 to 3.
    const int slot = sensorNumber - 1;
    series.radonCounts[static_cast<std::size_t>(slot)][j] = v.pulseCount;
    series.values(Quantity::RadonPulses, slot)[j] = static_cast<double>(v.pulsesPerHour);
    series.values(Quantity::RadonActivity, slot)[j] = static_cast<double>(v.activity);
    series.values(Quantity::Pluviometer, slot)[j] = v.pluviometer;
    series.values(Quantity::Temperature, slot)[j] = v.temperature;
    series.values(Quantity::Pressure, slot)[j] = v.pressure;
    series.values(Quantity::Humidity, slot)[j] = v.humidity;
    series.values(Quantity::SensorSupply, slot)[j] = v.supply;
    // A shock stores the sensor's number, not 1, so a shock on sensor 3 is stored as 3.
    series.values(Quantity::Shocks, slot)[j] = v.shock ? sensorNumber : 0;
}

} // namespace

LoadResult loadMeasurementFile(const std::filesystem::path& file, MeasurementData& data,
                               const LoadObserver& observer) {
    // These are reset before anything can throw, so even a failed load asks for a full reset.
    data.selectionReset = true;
    data.activityReset = true;
    data.loadReport = {};
    MeasurementSeries& series = data.series;
    // The series is emptied first, so a load that fails leaves no old series behind.
    series.clearSeries();

    LineReader reader(file, observer.shownName);
    long markerLine = 0;
    try {
        readHeaderPart(reader, data, kSeriesSensorSlots);
        markerLine = reader.lineNumber();
        if (reader.atEnd())
            throw noRecordError(reader, markerLine);
    } catch (const InvalidFileError& error) {
        data.loadReport.invalidReason = error.what();
        return LoadResult::InvalidFile;
    }

    // Count the record lines for the progress and to size the series once; then come back to this point
    // (by line number: a header value may itself contain the marker text). A pipe cannot be read twice:
    // it is read once, the series growing as it goes.
    long estimate = 0;
    if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) {
        long remainingLines = 0;
        while (!reader.atEnd()) {
            reader.readLine();
            ++remainingLines;
        }
        // For example, 600 remaining lines with 1 sensor give an estimate of 200 records.
        estimate = remainingLines / (data.sensorCount + 2);
        // Adding 1 keeps the reservation above zero when the estimate is 0.
        series.reserve(static_cast<std::size_t>(estimate) + 1);
        reader.rewind();
        // The loop reads lines until the count reaches markerLine again, which puts the reader
        // just after "MEASUREMENTS".
        while (reader.lineNumber() < markerLine)
            reader.readLine();
    }

    // For example, j = 50 with an estimate of 200 gives 25. Without an estimate, as for a pipe, it
    // reports 0.
    auto report = [&](long j) {
        const int percent = estimate > 0 ? static_cast<int>(std::clamp<std::int64_t>(
                                               roundToInt(static_cast<double>(j) * 100.0 / estimate), 0, 100))
                                         : 0;
        return !observer.progress || observer.progress(percent);
    };
    report(0);

    const DateTime now = observer.now ? observer.now() : nowLocal();
    std::optional<DateTime> lastStored;
    std::optional<SensorCoefficients> coefficients;
    RecordDating dating;
    RecordLines records(reader, data.sensorCount);
    // j is the index of the last stored record, and -1 while none is stored.
    long j = -1;
    long read = 0;
    bool cancelled = false;

    while (records.next()) {
        ++read;
        // The series grows before the record is dated, so slot j always exists when a dated record
        // is stored.
        series.growSeries();
        // On cancel, the record just read is not stored.
        if (!report(j)) {
            cancelled = true;
            break;
        }
        const RecordBytes& masterBytes = records.block(0);
        const auto time = dating.date(masterBytes, data.header);
        if (!time)
            continue; // left out, its sensor lines with it
        ++j;
        series.measurementTimes[j] = *time;
        if (j == 0)
            series.firstMeasurementTime = *time;
        lastStored = time;
        storeMasterValues(series, j, masterBytes);
        series.periodMinutes[j] = dating.periodMinutes();
        for (int block = 1; block <= data.sensorCount; ++block) {
            // The coefficients are parsed only when a dated record has a sensor block.
            if (!coefficients)
                coefficients = headerCoefficients(reader, data.header);
            const SensorValues values = sensorValues(records.block(block), dating.periodMinutes(), *coefficients);
            if (values.fault != FigureFault::None)
                throw figureFaultError(reader, data.header, values.fault);
            storeSensorValues(series, j, block, values);
        }
    }

    // This is the stored count, not the header's "#Measurements" value.
    data.measurementCount = static_cast<int>(j + 1);
    data.loadReport.undatedRecords = dating.undatedRecords();
    data.loadReport.nonPositiveIntervals = dating.nonPositiveIntervals();
    // Falls back to now when nothing was stored, for instance after a cancel before the first
    // dated record.
    series.lastMeasurementTime = lastStored.value_or(now);
    // A file with no record is reported as an invalid file rather than thrown, unlike in the
    // export.
    if (read == 0 && !cancelled) {
        data.loadReport.invalidReason = noRecordError(reader, markerLine).what();
        return LoadResult::InvalidFile;
    }
    // Records that were read but none dated throw unless the load was cancelled.
    if (j < 0 && !cancelled)
        throw noDatedRecordError(reader, dating, data.header.masterField(master::kIntegrationTime));
    return cancelled ? LoadResult::Cancelled : LoadResult::Loaded;
}

} // namespace velmor
