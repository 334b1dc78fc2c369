// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/dump_conversion.hpp"

#include "base/cp1252.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "files/decimal_bytes.hpp"
#include "files/output_file.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

namespace velmor {

namespace {
constexpr std::string_view kCrLf = "\r\n";

// Label and value are converted from UTF-8 to CP1252, and each is followed by ';', giving
// "label;value;".
void writeHeaderLine(OutputFile& out, const std::string& label, const std::string& value) {
    out.write(utf8ToCp1252(label));
    out.write(';');
    out.write(utf8ToCp1252(value));
    out.write(';');
    out.write(kCrLf);
}
bool convert(const std::filesystem::path& dump, const std::filesystem::path& measurementFile,
             const MeasurementData& data, const Labels& labels, const ProgressCallback& progress) {
    const std::string& countText = data.header.masterField(master::kSensorNumber);
    const int sensorCount = data.header.sensorCount();
    // The count is checked before the dump is opened, so a bad header fails without creating or
    // touching any file.
    if (sensorCount < 0 || sensorCount > kMaxHeaderSensors)
        throw FileContentError(dump, 0, countText, "is not a sensor count the header can hold (0 to 15)");

    // The deleter closes the dump on every way out of the function, exceptions included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(dump.c_str(), "rb"), &std::fclose);
    if (!in)
        throw FileError(dump, "open", errno);
    std::error_code sizeError;
    // A size error is kept rather than thrown: without a size, progress is simply not reported.
    const auto dumpSize = std::filesystem::file_size(dump, sizeError);

    // Written beside and renamed into place: a full disk leaves the previous file whole, never half of one.
    OutputFile out(measurementFile, OutputFile::Replace::Atomically, {dump});
    out.write("HEADER\r\n");
    // Block 0 is the master block and takes master labels; blocks 1 to sensorCount take sensor
    // labels.
    for (int block = 0; block <= sensorCount; ++block)
        for (int f = 0; f < kFieldsPerBlock; ++f)
            writeHeaderLine(out, block == 0 ? labels.master[f] : labels.sensor[f],
                            data.header.field(block, f));
    out.write("PIC Version;" + utf8ToCp1252(data.picVersion) + ";\r\n");
    out.write("#Measurements;" + formatInt(data.measurementCount) + ";\r\n");
    out.write("Compteur;" + formatInt(data.operatingHours) + ";\r\n");
    out.write("\r\nMEASUREMENTS\r\n");

    // A short last record keeps the bytes of the block before in its missing places, as the probe's own
    // tools did; an empty dump gives no record at all.
    std::array<unsigned char, kRecordLength> block{};
    // A record holds the master block plus one block per sensor; for example, 2 sensors give 3 ×
    // kRecordLength bytes.
    const std::size_t recordBytes = static_cast<std::size_t>(sensorCount + 1) * kRecordLength;
    std::vector<unsigned char> record(recordBytes);
    std::uint64_t position = 0;
    int lastPercent = -1;
    for (;;) {
        const std::size_t got = std::fread(record.data(), 1, recordBytes, in.get());
        if (got == 0) {
            if (std::ferror(in.get()))
                throw FileError(dump, "read", errno ? errno : EIO);
            break;
        }
        for (int b = 0; b <= sensorCount; ++b) {
            const std::size_t offset = static_cast<std::size_t>(b) * kRecordLength;
            // After a short read, a block that starts past got keeps all of the previous block's
            // bytes, and a partly read block overwrites only its first bytes.
            if (offset < got)
                std::copy_n(record.begin() + offset, std::min<std::size_t>(kRecordLength, got - offset),
                            block.begin());
            // Each line is the block index, then every byte of the block, tab-separated.
            out.write(DecimalBytes::text(static_cast<unsigned char>(b)));
            for (unsigned char byte : block) {
                out.write('\t');
                out.write(DecimalBytes::text(byte));
            }
            out.write(kCrLf);
        }
        out.write(kCrLf);
        position += got;
        if (progress && !sizeError && dumpSize > 0) {
            // The percentage is of bytes read, so 300 of 1200 bytes gives 25. The callback runs
            // only when the percentage changes.
            const int percent =
                static_cast<int>(roundToInt(static_cast<double>(position) * 100.0 / dumpSize));
            if (percent != lastPercent) {
                lastPercent = percent;
                if (!progress(percent)) {
                    // A false from the callback stops the conversion, but the records written so
                    // far are still committed into place.
                    out.commit();
                    return false;
                }
            }
        }
        // A short read means the end of the file, so no further read is tried.
        if (got < recordBytes)
            break;
    }
    out.commit();
    return true;
}
} // namespace

bool convertDump(const std::filesystem::path& dump, const std::filesystem::path& measurementFile,
                 const MeasurementData& data, const Labels& labels, const ProgressCallback& progress) {
    try {
        return convert(dump, measurementFile, data, labels, progress);
    } catch (Error& error) {
        std::error_code ignored;
        error.addConsequence(std::filesystem::exists(measurementFile, ignored)
                                 ? "nothing was written: " + measurementFile.string() + " keeps what it held"
                                 : "nothing was written");
        throw;
    }
}

} // namespace velmor
