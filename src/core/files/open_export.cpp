// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/open_export.hpp"

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "data/configuration_bits.hpp"
#include "files/header_lines.hpp"
#include "files/line_reader.hpp"
#include "files/output_file.hpp"
#include "files/record_lines.hpp"
#include "files/record_values.hpp"

#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <vector>

namespace velmor {

namespace {
struct Column {
    std::string name;
    std::string value;
};

// The master columns: the status bits in the word's order.
constexpr std::pair<const char*, int> kStatusBits[] = {
    {"usb_connection", 0}, {"pump", 1},        {"heating", 2},         {"alarm_1", 3},
    {"alarm_2", 4},        {"alarm_3", 5},     {"low_battery", 6},     {"external_memory", 7},
    {"power_supply", 9}};

// The record's local wall time followed by the one offset given for the whole file, so every line
// of an export carries the same suffix, for example "+01:00" for an offset of 60.
std::string isoTime(DateTime time, int utcOffsetMinutes) {
    return formatDateTime(time, "yyyy-mm-ddThh:nn:ss") + isoOffset(utcOffsetMinutes);
}

// Values go in exactly the order columnsFor made the titles: record, time, battery, the status
// bits, then eight values per sensor. A change to one order must be made in the other, or values
// land under the wrong title. coefficients is dereferenced only inside the sensor loop, so it may
// be null when sensorCount is 0.
void fillColumns(std::vector<Column>& columns, const RecordLines& records, DateTime time, int offset,
                 int sensorCount, std::int32_t period, const SensorCoefficients* coefficients) {
    std::size_t c = 0;
    // Each call fills the next column and advances c, so the number of set calls must equal
    // columnsFor(sensorCount).size().
    auto set = [&](std::string value) { columns[c++].value = std::move(value); };
    // Block 0 of a record is the master block; blocks 1 to sensorCount are the sensors, read in
    // that order below.
    const MasterValues m = masterValues(records.block(0));
    set(formatInt(m.recordNumber));
    set(isoTime(time, offset));
    set(formatFixed(m.battery, 1));
    // Only the bits listed in kStatusBits get a column, so bit 8 of the status word is not
    // exported.
    for (const auto& [name, bit] : kStatusBits)
        set(bitOf(m.status, bit) ? "1" : "0");
    for (int n = 1; n <= sensorCount; ++n) {
        const SensorValues s = sensorValues(records.block(n), period, *coefficients);
        set(formatInt(s.pulsesPerHour));
        set(formatInt(s.activity));
        set(formatInt(s.pluviometer));
        set(formatFixed(s.temperature, 3));
        set(formatFixed(s.pressure, 1));
        set(formatFixed(s.humidity, 1));
        set(formatFixed(s.supply, 1));
        set(s.shock ? "1" : "0");
    }
}

// The column count is 3 + 9 + 8 per sensor; for example, 2 sensors give 28 columns.
std::vector<Column> columnsFor(int sensorCount) {
    std::vector<Column> columns = {{"record", {}}, {"time", {}}, {"battery_V", {}}};
    for (const auto& [name, bit] : kStatusBits)
        columns.push_back({name, {}});
    for (int n = 1; n <= sensorCount; ++n) {
        // The prefix keeps sensors apart, so sensor 2's temperature is titled "s2_temperature_C".
        const std::string s = "s" + std::to_string(n) + "_";
        for (const char* name : {"radon_pulses_per_h", "radon_Bq_per_m3", "pluviometer_mm_H2O", "temperature_C",
                                 "pressure_mbar", "humidity_percent", "supply_V", "shock"})
            columns.push_back({s + name, {}});
    }
    return columns;
}

// RFC 4180: CR LF after every line, the title line first. No value holds a comma, a quote or a line end.
void writeCsvLine(OutputFile& out, const std::vector<Column>& columns, bool titles) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            out.write(',');
        // The title line and the value lines come from the same loop over the same vector, so
        // their column counts always match.
        out.write(titles ? columns[c].name : columns[c].value);
    }
    out.write("\r\n");
}

void writeJsonLine(OutputFile& out, const std::vector<Column>& columns) {
    out.write('{');
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            out.write(',');
        out.write('"');
        out.write(columns[c].name);
        out.write("\":");
        // Only the time column is text and quoted; every other value is written as it stands, as a
        // JSON number.
        const bool text = columns[c].name == "time";
        if (text)
            out.write('"');
        out.write(columns[c].value);
        if (text)
            out.write('"');
    }
    out.write("}\n");
}
} // namespace

// The sign comes first, then hours and minutes as two digits each: -210 gives magnitude 210, hours
// 3 and minutes 30, so "-03:30".
std::string isoOffset(int utcOffsetMinutes) {
    const int magnitude = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
    std::string text = utcOffsetMinutes < 0 ? "-" : "+";
    const int hours = magnitude / 60;
    const int minutes = magnitude % 60;
    text += static_cast<char>('0' + hours / 10);
    text += static_cast<char>('0' + hours % 10);
    text += ':';
    text += static_cast<char>('0' + minutes / 10);
    text += static_cast<char>('0' + minutes % 10);
    return text;
}

int localUtcOffsetMinutes(long long unixSeconds) {
    const std::time_t moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_gmtoff holds seconds east of UTC under the computer's time zone rules for that moment, so
    // 3600 becomes 60.
    return static_cast<int>(local.tm_gmtoff / 60);
}

int utcOffsetWhenWritten(const std::filesystem::path& file) {
    struct stat status {};
    // When the file cannot be stat'ed, the offset at the current moment is used instead of the
    // offset at its last change.
    return localUtcOffsetMinutes(stat(file.c_str(), &status) == 0 ? status.st_mtime : std::time(nullptr));
}

bool exportOpenData(const std::filesystem::path& source, const std::filesystem::path& destination,
                    OpenFormat format, int utcOffsetMinutes, long& written, const ProgressCallback& progress) {
    written = 0;
    std::error_code error;
    // equivalent reports an error when the destination does not exist yet, and that case counts as
    // not the same file.
    if (std::filesystem::equivalent(source, destination, error) && !error)
        throw FileError(destination, "is the measurement file being exported: choose another name; nothing "
                                     "was written");
    LineReader reader(source);
    HeaderValues header;
    requireHeaderMarker(reader);
    for (int f = 0; f < kFieldsPerBlock; ++f)
        header.field(0, f) = readHeaderValue(reader);
    // The line named in an error is the sensor count's own line. After the master block the reader
    // stands on its last field, so subtracting kFieldsPerBlock and adding 1 reaches the first
    // field, and master::kSensorNumber more reaches the count.
    const int sensorCount =
        checkedSensorCount(reader, reader.lineNumber() - kFieldsPerBlock + 1 + master::kSensorNumber,
                           header.masterField(master::kSensorNumber), kMaxHeaderSensors);
    for (int n = 1; n <= sensorCount; ++n)
        for (int f = 0; f < kFieldsPerBlock; ++f)
            header.field(n, f) = readHeaderValue(reader);
    requireMeasurementsMarker(reader);
    // Kept for the no-record error, which points at the measurements marker.
    const long markerLine = reader.lineNumber();

    // The output is opened only after the whole header has been read, so a bad header throws
    // before any temporary file exists.
    OutputFile out(destination, OutputFile::Replace::Atomically);
    std::vector<Column> columns = columnsFor(sensorCount);
    if (format == OpenFormat::Csv)
        writeCsvLine(out, columns, true);
    // Records that dating cannot date are still read and counted, but they are not written, so
    // written may end below read.
    RecordDating dating;
    RecordLines records(reader, sensorCount);
    std::optional<SensorCoefficients> coefficients;
    long read = 0;
    int lastPercent = -1;
    while (records.next()) {
        ++read;
        const auto time = dating.date(records.block(0), header);
        if (time) {
            // The coefficients are read once, at the first dated record, and only when there are
            // sensors to convert.
            if (sensorCount > 0 && !coefficients)
                coefficients = headerCoefficients(reader, header);
            fillColumns(columns, records, *time, utcOffsetMinutes, sensorCount, dating.periodMinutes(),
                        coefficients ? &*coefficients : nullptr);
            if (format == OpenFormat::Csv)
                writeCsvLine(out, columns, false);
            else
                writeJsonLine(out, columns);
            ++written;
        }
        // The callback runs only when the whole percent changes, and the size check avoids
        // dividing by zero. Returning false leaves the OutputFile uncommitted, so its destructor
        // removes the temporary file and the destination stays as it was.
        if (progress && reader.size() > 0) {
            const int percent = static_cast<int>(reader.position() * 100 / reader.size());
            if (percent != lastPercent && !progress(lastPercent = percent))
                return false;
        }
    }
    // Both checks come before commit, so a file with no record, or with none dated, throws and
    // leaves the destination untouched.
    if (read == 0)
        throw noRecordError(reader, markerLine);
    if (!dating.anyDated())
        throw noDatedRecordError(reader, dating, header.masterField(master::kIntegrationTime));
    out.commit();
    return true;
}

} // namespace velmor
