// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/errors.hpp"
#include "files/dump_conversion.hpp"
#include "files/export.hpp"
#include "files/header_lines.hpp"
#include "files/measurement_loader.hpp"
#include "support/files.hpp"
#include "support/small_probe.hpp"

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace velmor {
namespace {

const std::filesystem::path kData = VELMOR_TEST_DATA;

// A measurement file written line by line (CR LF added), for the cases the golden file does not show.
class MeasurementFile {
public:
    // `sensorField`: one field of every sensor block given another text.
    explicit MeasurementFile(int sensors, const std::string& period = "15", bool withCounter = true,
                             std::pair<int, std::string> sensorField = {-1, ""}) {
        line("HEADER");
        for (int f = 0; f < 32; ++f)
            line("Label " + std::to_string(f) + ";" +
                 (f == 3   ? std::to_string(sensors)
                  : f == 4 ? period
                           : "0") +
                 ";");
        // Each sensor then adds a block of 32 "S;value;" lines. Field 2 reads 95 and fields 4 and
        // 29 read 1, unless sensorField replaces one field in every block.
        for (int n = 1; n <= sensors; ++n)
            for (int f = 0; f < 32; ++f)
                line("S;" +
                     (f == sensorField.first ? sensorField.second
                                             : std::string(f == 2 ? "95" : f == 4 || f == 29 ? "1" : "0")) +
                     ";");
        line("PIC Version;2.4;");
        line("#Measurements;99;");
        if (withCounter)
            line("Compteur;321;");
        line("");
        line("MEASUREMENTS");
        // record() reads this to decide how many sensor lines each record gets.
        sensors_ = sensors;
    }
    MeasurementFile& line(const std::string& text) {
        // Every line gets CR LF, and the file is returned so calls chain.
        text_ += text + "\r\n";
        return *this;
    }
    // One record at the given day/month and hour:minute of 2014, each sensor counting `count` pulses.
    MeasurementFile& record(int day, int month, int hour, int minute, int count = 60, int sensorByte12 = 0) {
        // The master line holds 17 tab-separated values, with day, month, year 14, hour and minute
        // in the fourth to eighth places. The tests add damaged copies of such lines to reach the
        // loader's checks.
        line("0\t0\t1\t" + std::to_string(day) + "\t" + std::to_string(month) + "\t14\t" +
             std::to_string(hour) + "\t" + std::to_string(minute) + "\t0\t70\t0\t3\t0\t0\t0\t0\t0");
        for (int n = 1; n <= sensors_; ++n)
            line(std::to_string(n) + "\t0\t0\t" + std::to_string(count) +
                 "\t0\t0\t19\t42\t0\t0\t64\t5\t220\t" + std::to_string(sensorByte12) + "\t0\t0\t0");
        return line("");
    }
    std::filesystem::path write(const test::TempDir& dir) const {
        // Every write goes to meas.mra in the folder, replacing whatever an earlier
        // MeasurementFile wrote there.
        const auto path = dir / "meas.mra";
        test::writeBytes(path, text_);
        return path;
    }

private:
    std::string text_;
    int sensors_ = 0;
};

TEST(MeasurementLoader, LoadsAConvertedDumpWithTheIntervalRule) {
    MeasurementData data;
    ASSERT_EQ(loadMeasurementFile(kData / "small.mra", data), LoadResult::Loaded);
    EXPECT_EQ(data.sensorCount, 2);
    EXPECT_EQ(data.picVersion, "2.4");
    EXPECT_EQ(data.operatingHours, 1092);
    EXPECT_EQ(data.measurementCount, 3) << "the record dated 31 February is left out";
    EXPECT_EQ(data.series.length(), 4u) << "the arrays were grown for it all the same";
    EXPECT_EQ(data.header.masterField(master::kIntegrationTime), "30") << "the last interval, in minutes";
    EXPECT_EQ(data.header.masterField(master::kComment), "Cave \u00E9t\u00E9\tsecond line");

    const auto& s = data.series;
    EXPECT_EQ(s.firstMeasurementTime, *encodeDateTime(2014, 2, 3, 13, 50, 9));
    EXPECT_EQ(s.lastMeasurementTime, *encodeDateTime(2014, 2, 3, 14, 35, 9));
    EXPECT_EQ(s.measurementTimes[1], *encodeDateTime(2014, 2, 3, 14, 5, 9));
    // Record 1 uses the period stored in the file (15), record 3 the 30 minutes before it.
    EXPECT_EQ(s.values(Quantity::RadonPulses, 1)[0], 400);
    EXPECT_EQ(s.values(Quantity::RadonPulses, 0)[2], 0);
    // 16777215 counts over 30 minutes make 33554430 an hour.
    EXPECT_EQ(s.values(Quantity::RadonPulses, 1)[2], 33554430);
    EXPECT_EQ(s.values(Quantity::RadonActivity, 1)[0], 780);
    // Each sensor's raw counts and the period each conversion was given, for the counting statistics.
    EXPECT_EQ(s.radonCounts[0], (std::vector<std::int32_t>{25, 30, 0, 0}));
    EXPECT_EQ(s.radonCounts[1], (std::vector<std::int32_t>{100, 40, 16777215, 0}));
    EXPECT_EQ(s.periodMinutes, (std::vector<std::int32_t>{15, 15, 30, 0}));
    EXPECT_EQ(s.values(Quantity::Shocks, 1)[0], 2) << "the sensor number, not 1";
    EXPECT_EQ(s.values(Quantity::Shocks, 0)[0], 0);
    EXPECT_EQ(s.values(Quantity::Battery, 0)[1], 7.3);
    EXPECT_EQ(s.values(Quantity::Alarm1, 0)[1], 1);
    EXPECT_EQ(s.values(Quantity::Power, 0)[1], 1);
    EXPECT_EQ(s.values(Quantity::Pump, 0)[1], 0);
    EXPECT_EQ(s.values(Quantity::LowBattery, 0)[2], 1);
    // Trailing element and unused slots hold zeros.
    EXPECT_EQ(s.measurementTimes[3], 0);
    EXPECT_EQ(s.values(Quantity::Temperature, 3)[0], 0);
    EXPECT_EQ(data.sensorConfigurations[0], 95);
}

TEST(MeasurementLoader, RefusesFilesWithoutTheirMarkers) {
    test::TempDir dir;
    // Each of these cases is reported as InvalidFile, not thrown.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"HEADER on the last line", "junk\r\nHEADER\r\n"},
        {"no MEASUREMENTS",
         [] {
             std::string text = "HEADER\r\n";
             for (int f = 0; f < 40; ++f)
                 text += "x;0;\r\n";
             return text;
         }()},
    };
    for (const auto& [name, text] : cases) {
        test::writeBytes(dir / "meas.mra", text);
        MeasurementData data;
        data.header.masterField(master::kSensorNumber) = "0";
        EXPECT_EQ(loadMeasurementFile(dir / "meas.mra", data), LoadResult::InvalidFile) << name;
    }
    MeasurementData data;
    // A header with MEASUREMENTS but no record line after it is refused the same way.
    EXPECT_EQ(loadMeasurementFile(MeasurementFile(1).write(dir), data), LoadResult::InvalidFile)
        << "MEASUREMENTS followed by nothing";
}

TEST(MeasurementLoader, CounterLineIsOptionalAndForgiving) {
    test::TempDir dir;
    MeasurementData data;
    // operatingHours is set beforehand to show that a file without a counter line leaves it as it
    // was.
    data.operatingHours = 77;
    ASSERT_EQ(loadMeasurementFile(MeasurementFile(1, "15", false).record(1, 1, 0, 0).write(dir), data),
              LoadResult::Loaded);
    EXPECT_EQ(data.operatingHours, 77) << "kept from before";
    EXPECT_EQ(data.measurementCount, 1);
    // The only record has no earlier one to measure from, so it uses the file's own 15 minutes.
    EXPECT_EQ(data.header.masterField(master::kIntegrationTime), "15");
}

TEST(MeasurementLoader, LabelsDoNotMatter) {
    test::TempDir dir;
    std::string french = test::readBytes(kData / "small.mra");
    // Every "Radon Coefficient" label is rewritten with other words and a non-ASCII byte. The
    // coefficient and the activities made from it must still match the unchanged file.
    for (auto at = french.find("Radon Coefficient"); at != std::string::npos;
         at = french.find("Radon Coefficient"))
        french.replace(at, 17, "Coefficient Radon \xE9");
    test::writeBytes(dir / "fr.mra", french);
    MeasurementData english, translated;
    loadMeasurementFile(kData / "small.mra", english);
    loadMeasurementFile(dir / "fr.mra", translated);
    EXPECT_EQ(translated.header.field(1, sensor::kRadonCoefficient),
              english.header.field(1, sensor::kRadonCoefficient));
    EXPECT_EQ(translated.series.values(Quantity::RadonActivity, 1),
              english.series.values(Quantity::RadonActivity, 1));
}

TEST(MeasurementLoader, ABadValueStopsTheLoadNamingFileLineAndText) {
    test::TempDir dir;
    const auto path = MeasurementFile(1).record(1, 1, 0, 0).line("0\t0\t1\t2\t1\tx14\t0").write(dir);
    MeasurementData data;
    try {
        loadMeasurementFile(path, data);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.offendingText(), "x14");
        EXPECT_EQ(error.line(), 74);
        EXPECT_NE(std::string(error.what()).find("meas.mra, line 74: \"x14\""), std::string::npos)
            << error.what();
    }
    // Values read before the failure stay in data, such as the first record's time, 1 January
    // 2014.
    EXPECT_EQ(data.series.measurementTimes.at(0), *encodeDateTime(2014, 1, 1)) << "what was read stays";

    const auto outOfRange =
        MeasurementFile(1).line("0\t0\t1\t2\t1\t14\t0\t0\t0\t70\t256\t3\t0\t0\t0\t0\t0").write(dir);
    EXPECT_THROW(loadMeasurementFile(outOfRange, data), ConversionError);
}

TEST(MeasurementLoader, RefusesMoreSensorsThanTheSeriesHold) {
    test::TempDir dir;
    MeasurementData data;
    const auto path = MeasurementFile(5).write(dir);
    try {
        loadMeasurementFile(path, data);
        FAIL() << "no error";
    } catch (const FileContentError& error) {
        EXPECT_NE(std::string(error.what()).find("line 5: \"5\""), std::string::npos) << error.what();
    }
}

TEST(MeasurementLoader, RecordsThatCannotBeDatedAreLeftOut) {
    test::TempDir dir;
    MeasurementFile file(2);
    // The second record's month 13 cannot be dated and is left out. The third is measured from the
    // first, 10:00 to 10:30, so 60 pulses make 120 an hour and the integration time becomes 30.
    file.record(1, 1, 10, 0).record(1, 13, 10, 15).record(1, 1, 10, 30, 60, 2);
    MeasurementData data;
    ASSERT_EQ(loadMeasurementFile(file.write(dir), data), LoadResult::Loaded);
    EXPECT_EQ(data.measurementCount, 2);
    EXPECT_EQ(data.series.measurementTimes[1], *encodeDateTime(2014, 1, 1, 10, 30, 0));
    EXPECT_EQ(data.series.values(Quantity::Shocks, 1)[1], 2);
    EXPECT_EQ(data.header.masterField(master::kIntegrationTime), "30");
    EXPECT_EQ(data.series.values(Quantity::RadonPulses, 0)[1], 120) << "60 pulses over the 30 minutes before";

    EXPECT_EQ(data.loadReport.undatedRecords, 1) << "counted, so the user can be told";

    // Without a whole-number period nothing can be dated at all: the file is refused, saying why.
    MeasurementData undatable;
    // The period field reads "abc", and the first record needs the stored period, so no record can
    // be dated. The error quotes the record count and the text.
    const auto noPeriod = MeasurementFile(1, "abc").record(1, 1, 0, 0).write(dir);
    try {
        loadMeasurementFile(noPeriod, undatable);
        FAIL() << "loaded a file where no record can be dated";
    } catch (const FileContentError& error) {
        EXPECT_NE(std::string(error.what()).find("none of its 1 record could be dated"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("\"abc\""), std::string::npos) << error.what();
    }
    MeasurementData exported;
    // The export refuses the same file and creates no table.
    EXPECT_THROW(exportMeasurements(noPeriod, dir / "out.xls", exported, Labels::english()),
                 FileContentError);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.xls"));
}

// Every record line starts with its block number and every record ends with an empty line; a line out of
// that step would shift every later value into the wrong block, so the loader and the export both refuse it.
TEST(MeasurementLoader, LinesOutOfStepAreRefusedNamingTheLine) {
    test::TempDir dir;
    const std::string master = "0\t0\t1\t1\t1\t14\t0\t0\t0\t70\t0\t3\t0\t0\t0\t0\t0";
    const std::string sensor1 = "1\t0\t0\t60\t0\t0\t19\t42\t0\t0\t64\t5\t220\t0\t0\t0\t0";
    const std::string sensor2 = "2" + sensor1.substr(1);
    struct Case {
        const char* name;
        std::vector<std::string> lines; // after one whole record, which ends at line 106
        std::string message;
    };
    const Case cases[] = {
        {"a deleted sensor line",
         {master, sensor1, ""},
         "line 109: found an empty line where the line of sensor 2 (starting with 2) was expected"},
        {"two extra empty lines",
         {"", "", master, sensor1, sensor2, ""},
         "line 107: found an empty line where a record's master line (starting with 0) was expected"},
        {"no empty line between records",
         {master, sensor1, sensor2, master},
         "line 110: found \"0\\t0\\t1\\t1\\t1\\t14\\t0"},
        {"a second MEASUREMENTS line",
         {"MEASUREMENTS"},
         "line 107: found \"MEASUREMENTS\" where a record's master line (starting with 0) was expected"},
        {"a file cut after a master line",
         {master},
         "line 108: found the end of the file where the line of sensor 1 (starting with 1) was expected"},
        {"a line cut in the middle",
         {master, "1\t0\t0\t60\t0"},
         "line 108: \"1\\t0\\t0\\t60\\t0\" ends after 4 of its 16 values"},
    };
    for (const Case& c : cases) {
        MeasurementFile file(2);
        // One whole record comes first, so each error falls after good data.
        file.record(1, 1, 0, 0);
        for (const auto& line : c.lines)
            file.line(line);
        const auto path = file.write(dir);
        MeasurementData data;
        try {
            loadMeasurementFile(path, data);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
        // A table already in place must survive each refused export unchanged.
        test::writeBytes(dir / "out.xls", "kept");
        try {
            exportMeasurements(path, dir / "out.xls", data, Labels::english());
            ADD_FAILURE() << c.name << ": exported";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
        EXPECT_EQ(test::readBytes(dir / "out.xls"), "kept") << c.name;
    }

    // Empty lines at the very end, and a last record without its empty line, are fine.
    MeasurementData data;
    // Two empty lines after the record's own one are accepted here at the end of the file,
    // although the second case refuses them in the middle.
    auto tail = MeasurementFile(2).record(1, 1, 0, 0).line("").line("");
    EXPECT_EQ(loadMeasurementFile(tail.write(dir), data), LoadResult::Loaded);
    EXPECT_EQ(data.measurementCount, 1);
    // The second record ends the file with its last sensor line and still counts.
    auto noLastEmptyLine = MeasurementFile(2).record(1, 1, 0, 0).line(master).line(sensor1).line(sensor2);
    EXPECT_EQ(loadMeasurementFile(noLastEmptyLine.write(dir), data), LoadResult::Loaded);
    EXPECT_EQ(data.measurementCount, 2);
}

// A record dated before the one before it has no rate: 0, as for two records at the same time, and counted.
TEST(MeasurementLoader, ARecordDatedBeforeThePreviousOneHasNoRate) {
    test::TempDir dir;
    MeasurementData data;
    const auto path =
        MeasurementFile(1).record(1, 1, 10, 30).record(1, 1, 10, 0).record(1, 1, 10, 15).write(dir);
    ASSERT_EQ(loadMeasurementFile(path, data), LoadResult::Loaded);
    EXPECT_EQ(data.series.values(Quantity::RadonPulses, 0)[1], 0);
    EXPECT_EQ(data.series.values(Quantity::RadonActivity, 0)[1], 0);
    EXPECT_EQ(data.series.values(Quantity::RadonPulses, 0)[2], 240)
        << "60 pulses over the 15 minutes after it";
    EXPECT_EQ(data.loadReport.nonPositiveIntervals, 1);
    EXPECT_EQ(data.loadReport.undatedRecords, 0);

    ASSERT_TRUE(exportMeasurements(path, dir / "out.xls", data, Labels::english()));
    const auto lines = test::splitLines(test::readBytes(dir / "out.xls"));
    // The table's 10:00 row still shows its time with zero rates.
    EXPECT_TRUE(lines[72].starts_with("1\t01/01/2014 10:00:00\t0\t0\t")) << lines[72];
    // The report still reads 1, not 2, after the export has read the same file into the same data.
    EXPECT_EQ(data.loadReport.nonPositiveIntervals, 1);
}

TEST(MeasurementLoader, TwoRecordsAtTheSameTimeDoNotDivideByZero) {
    test::TempDir dir;
    MeasurementData data;
    // With zero minutes between the records, the second gets a rate of 0.
    ASSERT_EQ(loadMeasurementFile(MeasurementFile(1).record(1, 1, 0, 0).record(1, 1, 0, 0).write(dir), data),
              LoadResult::Loaded);
    EXPECT_EQ(data.measurementCount, 2);
    EXPECT_EQ(data.series.values(Quantity::RadonPulses, 0)[1], 0);
    EXPECT_EQ(data.series.values(Quantity::RadonActivity, 0)[1], 0);
}

TEST(MeasurementLoader, ProgressCanCancel) {
    test::TempDir dir;
    MeasurementFile file(1);
    for (int k = 0; k < 50; ++k)
        file.record(1, 1, k / 60, k % 60);
    int calls = 0;
    LoadObserver observer;
    // The callback gets a percentage and returns whether to go on. Its tenth call returns false,
    // and the 8 records read by then remain in data.
    observer.progress = [&](int percent) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
        return ++calls < 10;
    };
    MeasurementData data;
    EXPECT_EQ(loadMeasurementFile(file.write(dir), data, observer), LoadResult::Cancelled);
    EXPECT_EQ(data.measurementCount, 8);
}

TEST(DumpConversion, PartialLastRecordAndEmptyDump) {
    test::TempDir dir;
    MeasurementData probe = test::smallProbe();
    probe.header.masterField(master::kSensorNumber) = "0";
    // The length is passed so the zero bytes inside the literal stay part of the 18-byte dump
    // instead of ending the string. With the sensor count at 0, each record is a master line
    // alone.
    test::writeBytes(dir / "meas.tmp",
                     std::string("\x00\x01\x03\x02\x0E\x0D\x32\x09\x4A\x00\x03\x00\x00\x00\x00\x00"
                                 "\x07\x08",
                                 18));
    ASSERT_TRUE(convertDump(dir / "meas.tmp", dir / "meas.mra", probe, Labels::english()));
    const std::string text = test::readBytes(dir / "meas.mra");
    const std::string records = text.substr(text.find("MEASUREMENTS\r\n") + 14);
    // The missing bytes of the short block keep the bytes of the block before.
    EXPECT_EQ(records, "0\t0\t1\t3\t2\t14\t13\t50\t9\t74\t0\t3\t0\t0\t0\t0\t0\r\n\r\n"
                       "0\t7\t8\t3\t2\t14\t13\t50\t9\t74\t0\t3\t0\t0\t0\t0\t0\r\n\r\n");

    test::writeBytes(dir / "empty.tmp", "");
    ASSERT_TRUE(convertDump(dir / "empty.tmp", dir / "empty.mra", probe, Labels::english()));
    // An empty dump still gives a whole header ending with the MEASUREMENTS line, and no record.
    EXPECT_TRUE(test::readBytes(dir / "empty.mra").ends_with("MEASUREMENTS\r\n"));

    // A missing dump is a file error. A sensor count of 16, above the 0 to 15 range, is a content
    // error.
    EXPECT_THROW(convertDump(dir / "missing.tmp", dir / "x.mra", probe, Labels::english()), FileError);
    probe.header.masterField(master::kSensorNumber) = "16";
    EXPECT_THROW(convertDump(dir / "meas.tmp", dir / "x.mra", probe, Labels::english()), FileContentError);
}

// A full disk, made here by a limit on the size of the files this process writes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores both the limit and the earlier signal handling, so later tests write without the
    // cap.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit saved_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST(DumpConversion, AFullDiskLeavesThePreviousFileWhole) {
    test::TempDir dir;
    const MeasurementData probe = test::smallProbe();
    // 96000 bytes of dump, converted under the 64 KiB cap below, are expected to make the write
    // fail part way.
    test::writeBytes(dir / "meas.tmp", std::string(48 * 2000, '\x01'));
    test::writeBytes(dir / "meas.mra", "the previous reading");
    {
        FullDisk full(64 * 1024);
        try {
            convertDump(dir / "meas.tmp", dir / "meas.mra", probe, Labels::english());
            ADD_FAILURE() << "converted onto a full disk";
        } catch (const FileError& error) {
            // The error says the destination kept its contents, and afterwards it still holds
            // exactly its earlier text.
            EXPECT_THAT(error.what(), ::testing::HasSubstr("meas.mra keeps what it held")) << error.what();
        }
    }
    EXPECT_EQ(test::readBytes(dir / "meas.mra"), "the previous reading");
    EXPECT_FALSE(std::filesystem::exists(dir / "meas.mra.writing"));
    // Leaving the block lifts the limit, so the same conversion succeeds and its result loads.
    ASSERT_TRUE(convertDump(dir / "meas.tmp", dir / "meas.mra", probe, Labels::english()));
    MeasurementData data;
    EXPECT_EQ(loadMeasurementFile(dir / "meas.mra", data), LoadResult::Loaded) << "and its lines are in step";
}

TEST(Export, OneSensorWithoutCounterAndAFileThatIsNotAMeasurementFile) {
    test::TempDir dir;
    MeasurementData data;
    // One sensor, no counter line, and a single record on 3 February at 14:05.
    const auto source = MeasurementFile(1, "15", false).record(3, 2, 14, 5).write(dir);
    ASSERT_TRUE(exportMeasurements(source, dir / "out.xls", data, Labels::english()));
    const auto lines = test::splitLines(test::readBytes(dir / "out.xls"));
    // The table holds the header line, 32 master and 32 sensor lines, the two trailer lines, the
    // empty and MEASUREMENTS lines, and three lines after them.
    ASSERT_EQ(lines.size(), 1 + 32 + 32 + 2 + 1 + 1 + 1 + 1 + 1u);
    EXPECT_EQ(lines[66], "#Measurements\t99\r\n");
    EXPECT_EQ(lines[67], "\r\n");
    EXPECT_EQ(lines[68], "MEASUREMENTS\r\n");
    // The sensor row starts with its number and a day/month/year date. 60 pulses over the stored
    // 15 minutes make 240.
    EXPECT_TRUE(lines[70].starts_with("1\t03/02/2014 14:05:00\t240\t")) << lines[70];

    // Text with no HEADER line is a content error, not an empty table.
    test::writeBytes(dir / "notes.txt", "just some text\r\n");
    EXPECT_THROW(exportMeasurements(dir / "notes.txt", dir / "out2.xls", data, Labels::english()),
                 FileContentError);
}

// Exporting over the source would empty it before it is read; a refused or cancelled export must leave the
// destination as it was rather than a table that looks complete.
TEST(Export, NeverDestroysTheSourceOrTheDestination) {
    test::TempDir dir;
    const auto source = MeasurementFile(1).record(1, 1, 0, 0).record(1, 1, 0, 15).write(dir);
    const std::string original = test::readBytes(source);
    MeasurementData data;
    // The destination is the source itself, once by the same path and once through a "." step.
    // Both are refused before anything is written, and the source is unchanged.
    for (const auto& same : {source, dir.path() / "." / "meas.mra"}) {
        try {
            exportMeasurements(source, same, data, Labels::english());
            ADD_FAILURE() << "exported over its own source " << same;
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find("nothing was written"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(test::readBytes(source), original);
    }
    // A hard link is another name for the same file, so exporting from it onto the source is
    // refused too.
    std::filesystem::create_hard_link(source, dir / "link.mra");
    EXPECT_THROW(exportMeasurements(dir / "link.mra", source, data, Labels::english()), FileError);
    EXPECT_EQ(test::readBytes(source), original);

    // A damaged source: the existing table stays whole, an absent one stays absent.
    const auto damaged = dir / "damaged.mra";
    // The appended line holds only three values, so the record it starts cannot be read.
    test::writeBytes(damaged, original + "0\t1\t2\r\n");
    test::writeBytes(dir / "old.xls", "the table of last week");
    EXPECT_THROW(exportMeasurements(damaged, dir / "old.xls", data, Labels::english()), ConversionError);
    EXPECT_EQ(test::readBytes(dir / "old.xls"), "the table of last week");
    EXPECT_THROW(exportMeasurements(damaged, dir / "new.xls", data, Labels::english()), ConversionError);
    EXPECT_FALSE(std::filesystem::exists(dir / "new.xls"));

    // Cancelled half way: nothing either.
    EXPECT_FALSE(
        exportMeasurements(source, dir / "old.xls", data, Labels::english(), [](int) { return false; }));
    EXPECT_EQ(test::readBytes(dir / "old.xls"), "the table of last week");
    // The folder holds only meas.mra, link.mra, damaged.mra and old.xls: no temporary is left, and
    // new.xls was never made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4)
        << "no file left beside the destination";
}

// A file that is no measurement file gets one message, with the right line, from the loader and the export.
TEST(Export, NamesAnInvalidFileAsTheLoaderDoes) {
    test::TempDir dir;
    const std::string header = [] {
        std::string text;
        for (int f = 0; f < 40; ++f)
            text += "x;0;\r\n";
        return text;
    }();
    const std::pair<std::string, std::string> cases[] = {
        {"", "meas.mra: the file is empty"},
        {"junk\r\nmore junk\r\n", "meas.mra: no \"HEADER\" line"},
        {"junk\r\nHEADER\r\n", "meas.mra, line 2: the file ends after its \"HEADER\" line"},
        {"HEADER\r\n" + header,
         "meas.mra, line 41: found the end of the file where the \"MEASUREMENTS\" line"},
        {"HEADER\r\n" + header + "MEASUREMENTS\r\n", "meas.mra, line 42: the file holds no record"},
        {"HEADER\r\n" + header + "MEASUREMENTS\r\n\r\n\r\n", "meas.mra, line 42: the file holds no record"},
    };
    for (const auto& [text, message] : cases) {
        test::writeBytes(dir / "meas.mra", text);
        MeasurementData data;
        // The loader does not throw for these cases; it returns InvalidFile and leaves its message
        // in loadReport.
        EXPECT_EQ(loadMeasurementFile(dir / "meas.mra", data), LoadResult::InvalidFile) << message;
        EXPECT_NE(data.loadReport.invalidReason.find(message), std::string::npos)
            << data.loadReport.invalidReason;
        try {
            exportMeasurements(dir / "meas.mra", dir / "out.xls", data, Labels::english());
            ADD_FAILURE() << "exported: " << message;
        } catch (const InvalidFileError& error) {
            // The export throws InvalidFileError, and its message begins with the loader's own.
            EXPECT_TRUE(std::string(error.what()).starts_with(data.loadReport.invalidReason)) << error.what();
        }
    }
}

// A pipe cannot be read twice; the loader reads it once.
TEST(MeasurementLoader, ReadsAPipe) {
    test::TempDir dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    MeasurementFile file(1);
    for (int k = 0; k < 300; ++k)
        file.record(1, 1, k / 60, k % 60);
    const auto text = test::readBytes(file.write(dir));
    // Opening the pipe for writing blocks until the loader opens it for reading. The thread is
    // joined after the load, once all text has passed.
    std::thread writer([&] { test::writeBytes(fifo, text); });
    MeasurementData data;
    EXPECT_EQ(loadMeasurementFile(fifo, data), LoadResult::Loaded);
    writer.join();
    EXPECT_EQ(data.measurementCount, 300);
}

TEST(MeasurementLoader, CoefficientsThatGiveNoFiniteFigureAreRefusedNamingTheField) {
    struct Case {
        int field;
        const char* named;
    };
    for (const Case c : {Case{sensor::kRadonCoefficient, "\"Radon Coefficient\" \"1e308\""},
                         Case{sensor::kPressureA0, "\"Pressure Coefficient A0\" \"1e308\""}}) {
        SCOPED_TRACE(c.named);
        test::TempDir dir;
        // "1e308" replaces one field in every sensor block, and the figures made from it are not
        // finite. Every sensor label in this file is just "S", so the quoted field name comes from
        // the loader, not the file.
        const auto path = MeasurementFile(1, "15", true, {c.field, "1e308"}).record(1, 1, 0, 0).write(dir);
        MeasurementData data;
        try {
            loadMeasurementFile(path, data);
            FAIL() << "loaded";
        } catch (const FileContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.named));
        }
        try {
            exportMeasurements(path, dir / "out.xls", data, Labels::english());
            FAIL() << "exported";
        } catch (const FileContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.named));
        }
        // Neither command leaves a table behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "out.xls"));
    }
}

// The loader (the program, info, activity) and the export read the header alike: one verdict per file,
// naming the same line in the same words.
TEST(MeasurementLoader, EveryCommandGivesAFileTheSameVerdict) {
    const std::string good = test::readBytes([] {
        // Static, so the folder outlives the lambda that returns a path into it and the file can
        // still be read.
        static test::TempDir dir;
        return MeasurementFile(1).record(1, 1, 0, 0).write(dir);
    }());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // Only the first occurrence of from is replaced.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::pair<std::string, std::string> cases[] = {
        {replaced("Compteur;321;", "Compteur;abc;"), "line 68: \"abc\""},
        {replaced("#Measurements;99;", "#Measurements;99999999999;"), "line 67: \"99999999999\""},
        {replaced("Label 3;1;", "Label 3;4;"), "line 100: "},
        {replaced("Label 3;1;", "Label 3;-1;"), "line 5: \"-1\" is not a sensor count (0 to 15)"},
        {good.substr(0, good.find("Label 5;")), "line 36: "},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        test::TempDir dir;
        test::writeBytes(dir / "meas.mra", text);
        MeasurementData data;
        // Both start as if the command succeeded, so a command that accepts the file fails the
        // substring checks.
        std::string loaded = "loaded", exported = "exported";
        try {
            // The loader may report InvalidFile or throw; either outcome gives a message to
            // compare.
            if (loadMeasurementFile(dir / "meas.mra", data) == LoadResult::InvalidFile)
                loaded = data.loadReport.invalidReason;
        } catch (const Error& error) {
            loaded = error.what();
        }
        try {
            exportMeasurements(dir / "meas.mra", dir / "out.xls", data, Labels::english());
        } catch (const Error& error) {
            exported = error.what();
        }
        EXPECT_THAT(loaded, testing::HasSubstr("meas.mra, " + message));
        // The export's message must begin with the loader's, so the two give the same verdict on a
        // file.
        EXPECT_TRUE(exported.starts_with(loaded)) << exported;
    }
}

TEST(MeasurementLoader, InputsThatNeverEndAreStoppedSayingTheLimit) {
    MeasurementData data;
    try {
        // /dev/zero never ends and holds no line break, so the first line reaches the 65536-byte
        // limit instead of growing without end.
        loadMeasurementFile("/dev/zero", data);
        FAIL() << "loaded";
    } catch (const FileContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("/dev/zero, line 1: the line is longer than 65536 bytes"));
    }
    test::TempDir dir;
    const auto path = dir / "long.mra";
    // The second line holds kLongestLine digits plus "Label;" and ";", longer than kLongestLine,
    // and is refused the same way.
    test::writeBytes(path, "HEADER\r\nLabel;" + std::string(kLongestLine, '9') + ";\r\n");
    EXPECT_THROW(loadMeasurementFile(path, data), FileContentError);
}

} // namespace
} // namespace velmor
