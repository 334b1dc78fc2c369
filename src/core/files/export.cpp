// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/export.hpp"

#include "base/cp1252.hpp"
#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "base/text_fields.hpp"
#include "data/configuration_bits.hpp"
#include "files/header_lines.hpp"
#include "files/line_reader.hpp"
#include "files/output_file.hpp"
#include "files/record_lines.hpp"
#include "files/record_values.hpp"

#include <optional>

namespace velmor {

namespace {
// Every line of the table ends with CR LF, the same ending composeRecordLine gives its record
// lines.
constexpr std::string_view kCrLf = "\r\n";

// Both the label and the value go from UTF-8 to CP1252 before writing, separated by one tab, so
// the table stays in one code page.
void writeLabelLine(OutputFile& out, const std::string& label, const std::string& value) {
    out.write(utf8ToCp1252(label));
    out.write('\t');
    out.write(utf8ToCp1252(value));
    out.write(kCrLf);
}

// Builds into the caller's string, so one buffer serves every record. Each field is followed by a
// tab. The 10 value fields and the 8 status bits make 18 columns. The last tab then becomes the
// line end, so a line ends "...\t0\t1\r\n".
void composeRecordLine(std::string& line, const MasterValues& m, DateTime time, const SensorValues& s) {
    auto field = [&](std::string_view text) {
        line += text;
        line += '\t';
    };
    auto bit = [&](int n) { field(bitOf(m.status, n) ? "1" : "0"); };
    // The string still holds the previous record's line.
    line.clear();
    field(formatInt(m.recordNumber));
    field(formatDateTime(time, kDateTimeSecondsPattern));
    field(formatInt(s.pulsesPerHour));
    field(formatInt(s.activity));
    field(formatFixed(s.temperature, 3));
    field(formatFixed(s.humidity, 1));
    field(formatInt(s.pluviometer));
    field(formatFixed(s.pressure, 1));
    field(formatFixed(m.battery, 1));
    field(formatFixed(s.supply, 1));
    // The bits are written in this order, not in bit order, and the column titles are expected to
    // follow it.
    for (int n : {6, 3, 4, 5, 2, 1, 0, 9}) // low battery, alarms 1 to 3, heating, pump, USB, power supply
        bit(n);
    // The line is never empty here because 18 fields were appended, so back() is the last field's
    // tab.
    line.back() = '\r';
    line += '\n';
}

// Copies the header part as the loader reads it; returns the sensor count.
int exportHeader(LineReader& reader, OutputFile& out, MeasurementData& data, const Labels& labels) {
    // The header's own limit on sensors is used, not the series' 4, so the export takes files the
    // loader would refuse.
    const HeaderPart part = readHeaderPart(reader, data, kMaxHeaderSensors);
    // The count comes from the header's "#Measurements" line, not from the records, which are not
    // counted here.
    data.measurementCount = part.recordCount;
    out.write(part.headerLine);
    out.write(kCrLf);
    for (int f = 0; f < kFieldsPerBlock; ++f)
        writeLabelLine(out, labels.master[f], data.header.field(0, f));
    for (int n = 1; n <= data.sensorCount; ++n)
        for (int f = 0; f < kFieldsPerBlock; ++f)
            writeLabelLine(out, labels.sensor[f], data.header.field(n, f));
    writeLabelLine(out, "PIC Version", data.picVersion);
    writeLabelLine(out, "#Measurements", formatInt(data.measurementCount));
    // The counter line is written only when the source has one, so the copied header keeps the
    // source's shape.
    if (part.counter)
        writeLabelLine(out, "Compteur", formatInt(data.operatingHours));
    out.write(kCrLf);
    out.write(part.measurementsLine);
    out.write(kCrLf);
    out.write(utf8ToCp1252(labels.exportColumnTitles));
    out.write(kCrLf);
    return data.sensorCount;
}

bool exportRecords(LineReader& reader, OutputFile& out, MeasurementData& data, int sensorCount,
                   const ProgressCallback& progress) {
    // This is the line after which the records begin, and noRecordError names it.
    const long markerLine = reader.lineNumber();
    // The coefficients are parsed only at the first dated record with sensors, so a file with no
    // sensors or no dated record never needs them.
    std::optional<SensorCoefficients> coefficients;
    RecordDating dating;
    RecordLines records(reader, sensorCount);
    std::string line;
    long read = 0;
    int lastPercent = -1;
    while (records.next()) {
        ++read;
        const auto time = dating.date(records.block(0), data.header);
        if (time) {
            // The line shows the master values and the last sensor's.
            SensorValues sensor;
            // With no sensor the sensor values stay default-constructed, and only the master
            // columns come from the record.
            if (sensorCount > 0) {
                if (!coefficients)
                    coefficients = headerCoefficients(reader, data.header);
                sensor = sensorValues(records.block(sensorCount), dating.periodMinutes(), *coefficients);
                if (sensor.fault != FigureFault::None)
                    throw figureFaultError(reader, data.header, sensor.fault);
            }
            composeRecordLine(line, masterValues(records.block(0)), *time, sensor);
            out.write(line);
        }
        // A size of 0, as for a pipe, disables progress. For example, position 512 of size 2048
        // gives 25 percent. The callback runs only when the percent changes, and a false answer
        // cancels the export.
        if (progress && reader.size() > 0) {
            const int percent = static_cast<int>(reader.position() * 100 / reader.size());
            if (percent != lastPercent && !progress(lastPercent = percent))
                return false;
        }
    }
    data.loadReport.undatedRecords = dating.undatedRecords();
    data.loadReport.nonPositiveIntervals = dating.nonPositiveIntervals();
    // Undated records still count as read. So "no record" and "no record that can be dated" are
    // two separate verdicts.
    if (read == 0)
        throw noRecordError(reader, markerLine);
    if (!dating.anyDated())
        throw noDatedRecordError(reader, dating, data.header.masterField(master::kIntegrationTime));
    return true;
}

// The same file under another name (a link, "./", a different case on some systems) counts too.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    // A destination that does not exist yet sets the error or gives false, so it counts as a
    // different file.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}
} // namespace

bool exportMeasurements(const std::filesystem::path& source, const std::filesystem::path& destination,
                        MeasurementData& data, const Labels& labels, const ProgressCallback& progress) {
    // The report is cleared first, so a refused export shows no counts from an earlier load.
    data.loadReport = {};
    if (sameFile(source, destination))
        throw FileError(destination, "is the measurement file being exported: choose another name for the "
                                     "table; nothing was written");
    LineReader reader(source);
    // The table is written beside the destination and put in place only once complete: a refused or
    // cancelled export leaves the destination as it was.
    OutputFile out(destination, OutputFile::Replace::Atomically, {source});
    try {
        const int sensorCount = exportHeader(reader, out, data, labels);
        if (!exportRecords(reader, out, data, sensorCount, progress))
            return false;
        out.commit();
        return true;
    } catch (Error& error) {
        // The same error object is rethrown with the consequence added. Its wording depends on
        // whether the destination exists.
        error.addConsequence(std::filesystem::exists(destination)
                                 ? "nothing was written: " + destination.string() + " keeps what it held"
                                 : "nothing was written");
        throw;
    }
}

} // namespace velmor
