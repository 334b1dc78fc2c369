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
#include "files/record_values.hpp"

#include <optional>

namespace velmor {

namespace {
constexpr std::string_view kCrLf = "\r\n";

void writeLabelLine(OutputFile& out, const std::string& label, const std::string& value) {
    out.write(utf8ToCp1252(label));
    out.write('\t');
    out.write(utf8ToCp1252(value));
    out.write(kCrLf);
}

void composeRecordLine(std::string& line, const MasterValues& m, DateTime time, const SensorValues& s) {
    auto field = [&](std::string_view text) {
        line += text;
        line += '\t';
    };
    auto bit = [&](int n) { field(BitOf(m.status, n) ? "1" : "0"); };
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
    for (int n : {6, 3, 4, 5, 2, 1, 0, 9}) // low battery, alarms 1 to 3, heating, pump, USB, power supply
        bit(n);
    line.back() = '\r';
    line += '\n';
}

// Copies the header part; returns the sensor count.
int exportHeader(LineReader& reader, OutputFile& out, MeasurementData& data, const Labels& labels) {
    auto requireMarker = [&](std::string_view marker) {
        const auto line = skipToMarker(reader, marker);
        if (!line)
            throw FileContentError(reader.path(), reader.lineNumber(), std::string(marker),
                                   "line is missing: this is not a measurement file");
        out.write(*line);
        out.write(kCrLf);
    };
    requireMarker("HEADER");
    for (int f = 0; f < kFieldsPerBlock; ++f) {
        data.header.field(0, f) = readHeaderValue(reader);
        writeLabelLine(out, labels.master[f], data.header.field(0, f));
    }
    const long countLine = reader.lineNumber() - kFieldsPerBlock + 1 + master::kSensorNumber;
    const int sensorCount = checkedSensorCount(
        reader, countLine, data.header.masterField(master::kSensorNumber), kMaxHeaderSensors);
    for (int n = 1; n <= sensorCount; ++n)
        for (int f = 0; f < kFieldsPerBlock; ++f) {
            data.header.field(n, f) = readHeaderValue(reader);
            writeLabelLine(out, labels.sensor[f], data.header.field(n, f));
        }

    data.picVersion = readHeaderValue(reader);
    writeLabelLine(out, "PIC Version", data.picVersion);
    data.measurementCount =
        atCurrentLine(reader, [&] { return parseInt(HeaderLineValue(reader.readLine())); });
    writeLabelLine(out, "#Measurements", formatInt(data.measurementCount));
    const std::string_view counterLine = reader.readLine();
    if (counterLine.find("Compteur") != std::string_view::npos) {
        data.operatingHours = atCurrentLine(reader, [&] { return parseInt(HeaderLineValue(counterLine)); });
        writeLabelLine(out, "Compteur", formatInt(data.operatingHours));
    }
    out.write(kCrLf);
    requireMarker("MEASUREMENTS");
    out.write(utf8ToCp1252(labels.exportColumnTitles));
    out.write(kCrLf);
    return sensorCount;
}

bool exportRecords(LineReader& reader, OutputFile& out, MeasurementData& data, int sensorCount,
                   const ProgressCallback& progress) {
    std::optional<SensorCoefficients> coefficients;
    RecordDating dating;
    MasterValues master;
    SensorValues sensorValues_;
    DateTime time = 0;
    bool skip = true; // sensor lines before the first dated master line belong to no record
    std::string line;
    int lastPercent = -1;
    while (!reader.atEnd()) {
        bool composed = false;
        for (int block = 0; block <= sensorCount; ++block) {
            const std::string_view text = reader.readLine();
            if (text.empty())
                continue;
            const RecordBytes bytes = atCurrentLine(reader, [&] { return parseRecordLine(text); });
            if (block == 0) {
                const auto dated = dating.date(bytes, data.header);
                skip = !dated;
                if (!skip) {
                    time = *dated;
                    master = masterValues(bytes);
                }
            } else if (!skip) {
                if (!coefficients)
                    coefficients =
                        atCurrentLine(reader, [&] { return SensorCoefficients::fromHeader(data.header); });
                sensorValues_ = sensorValues(bytes, dating.periodMinutes(), *coefficients);
            }
            composed = composed || !skip;
        }
        // The line shows the master values and the last sensor's: composing it once, after the record's
        // last block, gives the same text as composing it after every block.
        if (!skip && composed) {
            composeRecordLine(line, master, time, sensorValues_);
            out.write(line);
        }
        reader.readLine(); // the empty line that ends the record
        if (progress && reader.size() > 0) {
            const int percent = static_cast<int>(reader.position() * 100 / reader.size());
            if (percent != lastPercent && !progress(lastPercent = percent))
                return false;
        }
    }
    return true;
}
} // namespace

bool ExportMeasurements(const std::filesystem::path& source, const std::filesystem::path& destination,
                        MeasurementData& data, const Labels& labels, const ProgressCallback& progress) {
    LineReader reader(source);
    OutputFile out(destination);
    try {
        const int sensorCount = exportHeader(reader, out, data, labels);
        const bool finished = exportRecords(reader, out, data, sensorCount, progress);
        out.commit();
        return finished;
    } catch (const Error&) {
        out.commit(); // what was written so far stays in the destination
        throw;
    }
}

} // namespace velmor
