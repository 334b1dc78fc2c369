#include "files/measurement_loader.hpp"

#include "base/numbers.hpp"
#include "base/text_fields.hpp"
#include "data/configuration_bits.hpp"
#include "files/header_lines.hpp"
#include "files/line_reader.hpp"
#include "files/record_values.hpp"

#include <algorithm>
#include <optional>

namespace velmor {

namespace {

constexpr std::string_view kHeaderMarker = "HEADER";
constexpr std::string_view kMeasurementsMarker = "MEASUREMENTS";
constexpr std::string_view kCounterMarker = "Compteur";

// Status word bits 0 to 7 feed quantities 10 to 17, bit 9 quantity 18.
void storeMasterValues(MeasurementSeries& series, std::size_t j, const RecordBytes& bytes) {
    const MasterValues master = masterValues(bytes);
    series.values(QtyBattery, 0)[j] = master.battery;
    for (int bit = 0; bit <= 7; ++bit)
        series.values(QtyConnect + bit, 0)[j] = BitOf(master.status, bit);
    series.values(QtyPower, 0)[j] = BitOf(master.status, 9);
}

void storeSensorValues(MeasurementSeries& series, std::size_t j, int sensorNumber, const SensorValues& v) {
    const int slot = sensorNumber - 1;
    if (slot == 0)
        series.radonCounts[j] = v.pulseCount;
    series.values(QtyRadonPulses, slot)[j] = static_cast<double>(v.pulsesPerHour);
    series.values(QtyRadonActivity, slot)[j] = static_cast<double>(v.activity);
    series.values(QtyPluviometer, slot)[j] = v.pluviometer;
    series.values(QtyTemperature, slot)[j] = v.temperature;
    series.values(QtyPressure, slot)[j] = v.pressure;
    series.values(QtyHumidity, slot)[j] = v.humidity;
    series.values(QtySensorSupply, slot)[j] = v.supply;
    series.values(QtyShocks, slot)[j] = v.shock ? sensorNumber : 0;
}

// Reads the header blocks, the version and the counter; false when the file has no header.
bool readHeaderPart(LineReader& reader, MeasurementData& data) {
    if (!skipToMarker(reader, kHeaderMarker) || reader.atEnd())
        return false;
    for (int f = 0; f < kFieldsPerBlock; ++f)
        data.header.field(0, f) = readHeaderValue(reader);
    const long countLine = reader.lineNumber() - kFieldsPerBlock + 1 + master::kSensorNumber;
    data.sensorCount = checkedSensorCount(reader, countLine, data.header.masterField(master::kSensorNumber),
                                          kSeriesSensorSlots);
    for (int n = 1; n <= data.sensorCount; ++n) {
        for (int f = 0; f < kFieldsPerBlock; ++f) {
            data.header.field(n, f) = readHeaderValue(reader);
            if (f == sensor::kConfiguration)
                data.sensorConfigurations[n - 1] =
                    atCurrentLine(reader, [&] { return parseInt(data.header.field(n, f)); });
        }
    }
    data.picVersion = readHeaderValue(reader);
    reader.readLine(); // "#Measurements": the count is that of the records actually stored
    const std::string_view counterLine = reader.readLine();
    if (counterLine.find(kCounterMarker) != std::string_view::npos)
        data.operatingHours = tryParseInt(HeaderLineValue(counterLine)).value_or(0);
    return true;
}

} // namespace

LoadResult LoadMeasurementFile(const std::filesystem::path& file, MeasurementData& data,
                               const LoadObserver& observer) {
    data.selectionReset = true;
    data.activityReset = true;
    MeasurementSeries& series = data.series;
    series.ClearSeries();

    LineReader reader(file);
    if (!readHeaderPart(reader, data))
        return LoadResult::InvalidFile;
    if (!skipToMarker(reader, kMeasurementsMarker) || reader.atEnd())
        return LoadResult::InvalidFile;

    // Count the record lines for the progress and to size the series once; then come back to this point
    // (by line number: a header value may itself contain the marker text).
    const long markerLine = reader.lineNumber();
    long remainingLines = 0;
    while (!reader.atEnd()) {
        reader.readLine();
        ++remainingLines;
    }
    const int linesPerRecord = data.sensorCount + 2;
    const long estimate = remainingLines / linesPerRecord;
    series.reserve(static_cast<std::size_t>(estimate) + 1);
    reader.rewind();
    while (reader.lineNumber() < markerLine)
        reader.readLine();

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
    long j = -1;
    bool skip = true; // sensor lines before the first dated master line belong to no record
    bool cancelled = false;

    while (!reader.atEnd()) {
        series.GrowSeries();
        if (!report(j)) {
            cancelled = true;
            break;
        }
        for (int block = 0; block <= data.sensorCount; ++block) {
            const std::string_view line = reader.readLine();
            if (line.empty())
                continue;
            const RecordBytes bytes = atCurrentLine(reader, [&] { return parseRecordLine(line); });
            if (block == 0) {
                if (j == kPeriodWarningIndex && observer.warning)
                    observer.warning(kPeriodWarning);
                const auto time = dating.date(bytes, data.header);
                skip = !time;
                if (skip)
                    continue;
                ++j;
                series.MeasurementTimes[j] = *time;
                if (j == 0)
                    series.FirstMeasurementTime = *time;
                lastStored = time;
                storeMasterValues(series, j, bytes);
                series.periodMinutes[j] = dating.periodMinutes();
            } else if (!skip) {
                if (!coefficients)
                    coefficients =
                        atCurrentLine(reader, [&] { return SensorCoefficients::fromHeader(data.header); });
                storeSensorValues(series, j, block,
                                  sensorValues(bytes, dating.periodMinutes(), *coefficients));
            }
        }
        reader.readLine(); // the empty line that ends the record
    }

    data.measurementCount = static_cast<int>(j + 1);
    series.LastMeasurementTime = lastStored.value_or(now);
    return cancelled ? LoadResult::Cancelled : LoadResult::Loaded;
}

} // namespace velmor
