// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/download_file.hpp"

#include "base/numbers.hpp"
#include "base/text_fields.hpp"
#include "files/header_lines.hpp"
#include "files/line_reader.hpp"
#include "files/record_lines.hpp"
#include "files/record_values.hpp"

#include <cmath>

namespace velmor::archive {

namespace {
constexpr double kUnixEpochDay = 25569; // 1 January 1970 in days since 30 December 1899

// The header part of the raw bytes: from the line holding "HEADER" through the line count given.
std::string headerBytes(const std::string& bytes, int lines) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        const std::size_t stop = end == std::string::npos ? bytes.size() : end + 1;
        if (std::string_view(bytes).substr(start, stop - start).find("HEADER") != std::string_view::npos)
            break;
        start = stop;
    }
    std::size_t end = start;
    for (int n = 0; n < lines && end < bytes.size(); ++n) {
        const std::size_t next = bytes.find('\n', end);
        end = next == std::string::npos ? bytes.size() : next + 1;
    }
    return bytes.substr(start, end - start);
}
std::optional<int> wholeNumber(std::string_view text) {
    try {
        return parseInt(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}
} // namespace

std::int64_t recordSeconds(double dateTime) {
    return std::llround((dateTime - kUnixEpochDay) * 86400.0);
}

double dateTimeOfSeconds(std::int64_t seconds) {
    return kUnixEpochDay + static_cast<double>(seconds) / 86400.0;
}

DownloadFile readDownloadFile(const std::filesystem::path& file, const std::string& bytes) {
    LineReader reader(file);
    DownloadFile download;
    HeaderValues header;
    requireHeaderMarker(reader);
    for (int f = 0; f < kFieldsPerBlock; ++f)
        header.field(0, f) = readHeaderValue(reader);
    download.sensorCount = checkedSensorCount(reader, reader.lineNumber() - kFieldsPerBlock + 1 + master::kSensorNumber,
                                              header.masterField(master::kSensorNumber), kMaxHeaderSensors);
    for (int n = 1; n <= download.sensorCount; ++n)
        for (int f = 0; f < kFieldsPerBlock; ++f)
            header.field(n, f) = readHeaderValue(reader);
    readHeaderValue(reader); // PIC Version
    download.header = headerBytes(bytes, 1 + kFieldsPerBlock * (download.sensorCount + 1) + 1);
    download.probe = header.masterField(master::kProbeNumber);
    download.launch = header.masterField(master::kLaunchDate) + " " + header.masterField(master::kLaunchTime);
    download.periodMinutes = wholeNumber(header.masterField(master::kIntegrationTime));
    reader.readLine(); // #Measurements: the records are counted
    if (const std::string_view counter = reader.readLine(); counter.find("Compteur") != std::string_view::npos)
        download.operatingHours = wholeNumber(headerLineValue(counter));

    requireMeasurementsMarker(reader);
    const long markerLine = reader.lineNumber();
    RecordDating dating;
    RecordLines records(reader, download.sensorCount);
    std::optional<SensorCoefficients> coefficients;
    long read = 0;
    while (records.next()) {
        ++read;
        const auto time = dating.date(records.block(0), header);
        if (!time)
            continue;
        StagedRecord record;
        record.recordTime = recordSeconds(*time);
        record.blocks.reserve(static_cast<std::size_t>(16 * (download.sensorCount + 1)));
        for (int b = 0; b <= download.sensorCount; ++b)
            for (int value : records.block(b))
                record.blocks += static_cast<char>(value);
        if (download.sensorCount > 0) {
            if (!coefficients)
                coefficients = headerCoefficients(reader, header);
            record.radon = static_cast<double>(
                sensorValues(records.block(1), dating.periodMinutes(), *coefficients).activity);
        }
        download.records.push_back(std::move(record));
    }
    if (read == 0)
        throw noRecordError(reader, markerLine);
    if (!dating.anyDated())
        throw noDatedRecordError(reader, dating, header.masterField(master::kIntegrationTime));
    download.undatedRecords = dating.undatedRecords();
    return download;
}

} // namespace velmor::archive
