#include "base/errors.hpp"
#include "files/dump_conversion.hpp"
#include "files/export.hpp"
#include "files/measurement_loader.hpp"
#include "support/files.hpp"
#include "support/small_probe.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace velmor {
namespace {

const std::filesystem::path kData = VELMOR_TEST_DATA;

// A measurement file written line by line (CR LF added), for the cases the golden file does not show.
class MeasurementFile {
public:
    explicit MeasurementFile(int sensors, const std::string& period = "15", bool withCounter = true) {
        line("HEADER");
        for (int f = 0; f < 32; ++f)
            line("Label " + std::to_string(f) + ";" +
                 (f == 3   ? std::to_string(sensors)
                  : f == 4 ? period
                           : "0") +
                 ";");
        for (int n = 1; n <= sensors; ++n)
            for (int f = 0; f < 32; ++f)
                line("S;" + std::string(f == 2 ? "95" : f == 4 || f == 29 ? "1" : "0") + ";");
        line("PIC Version;2.4;");
        line("#Measurements;99;");
        if (withCounter)
            line("Compteur;321;");
        line("");
        line("MEASUREMENTS");
        sensors_ = sensors;
    }
    MeasurementFile& line(const std::string& text) {
        text_ += text + "\r\n";
        return *this;
    }
    // One record at the given day/month and hour:minute of 2014, each sensor counting `count` pulses.
    MeasurementFile& record(int day, int month, int hour, int minute, int count = 60, int sensorByte12 = 0) {
        line("0\t0\t1\t" + std::to_string(day) + "\t" + std::to_string(month) + "\t14\t" +
             std::to_string(hour) + "\t" + std::to_string(minute) + "\t0\t70\t0\t3\t0\t0\t0\t0\t0");
        for (int n = 1; n <= sensors_; ++n)
            line(std::to_string(n) + "\t0\t0\t" + std::to_string(count) +
                 "\t0\t0\t19\t42\t0\t0\t64\t5\t220\t" + std::to_string(sensorByte12) + "\t0\t0\t0");
        return line("");
    }
    std::filesystem::path write(const test::TempDir& dir) const {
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
    ASSERT_EQ(LoadMeasurementFile(kData / "small.mra", data), LoadResult::Loaded);
    EXPECT_EQ(data.sensorCount, 2);
    EXPECT_EQ(data.picVersion, "2.4");
    EXPECT_EQ(data.operatingHours, 1092);
    EXPECT_EQ(data.measurementCount, 3) << "the record dated 31 February is left out";
    EXPECT_EQ(data.series.length(), 4u) << "the arrays were grown for it all the same";
    EXPECT_EQ(data.header.masterField(master::kIntegrationTime), "30") << "the last interval, in minutes";
    EXPECT_EQ(data.header.masterField(master::kComment), "Cave \u00E9t\u00E9\tsecond line");

    const auto& s = data.series;
    EXPECT_EQ(s.FirstMeasurementTime, *encodeDateTime(2014, 2, 3, 13, 50, 9));
    EXPECT_EQ(s.LastMeasurementTime, *encodeDateTime(2014, 2, 3, 14, 35, 9));
    EXPECT_EQ(s.MeasurementTimes[1], *encodeDateTime(2014, 2, 3, 14, 5, 9));
    // Record 1 uses the period stored in the file (15), record 3 the 30 minutes before it.
    EXPECT_EQ(s.values(QtyRadonPulses, 1)[0], 400);
    EXPECT_EQ(s.values(QtyRadonPulses, 0)[2], 0);
    EXPECT_EQ(s.values(QtyRadonPulses, 1)[2], 33554430);
    EXPECT_EQ(s.values(QtyRadonActivity, 1)[0], 780);
    // Sensor 1's raw counts and the period each conversion was given, for the counting statistics.
    EXPECT_EQ(s.radonCounts, (std::vector<std::int32_t>{25, 30, 0, 0}));
    EXPECT_EQ(s.periodMinutes, (std::vector<std::int32_t>{15, 15, 30, 0}));
    EXPECT_EQ(s.values(QtyShocks, 1)[0], 2) << "the sensor number, not 1";
    EXPECT_EQ(s.values(QtyShocks, 0)[0], 0);
    EXPECT_EQ(s.values(QtyBattery, 0)[1], 7.3);
    EXPECT_EQ(s.values(QtyAlarm1, 0)[1], 1);
    EXPECT_EQ(s.values(QtyPower, 0)[1], 1);
    EXPECT_EQ(s.values(QtyPump, 0)[1], 0);
    EXPECT_EQ(s.values(QtyLowBattery, 0)[2], 1);
    // Trailing element and unused slots hold zeros.
    EXPECT_EQ(s.MeasurementTimes[3], 0);
    EXPECT_EQ(s.values(QtyTemperature, 3)[0], 0);
    EXPECT_EQ(data.sensorConfigurations[0], 95);
}

TEST(MeasurementLoader, RefusesFilesWithoutTheirMarkers) {
    test::TempDir dir;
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
        EXPECT_EQ(LoadMeasurementFile(dir / "meas.mra", data), LoadResult::InvalidFile) << name;
    }
    MeasurementData data;
    EXPECT_EQ(LoadMeasurementFile(MeasurementFile(1).write(dir), data), LoadResult::InvalidFile)
        << "MEASUREMENTS followed by nothing";
}

TEST(MeasurementLoader, CounterLineIsOptionalAndForgiving) {
    test::TempDir dir;
    MeasurementData data;
    data.operatingHours = 77;
    ASSERT_EQ(LoadMeasurementFile(MeasurementFile(1, "15", false).record(1, 1, 0, 0).write(dir), data),
              LoadResult::Loaded);
    EXPECT_EQ(data.operatingHours, 77) << "kept from before";
    EXPECT_EQ(data.measurementCount, 1);
    EXPECT_EQ(data.header.masterField(master::kIntegrationTime), "15");
}

TEST(MeasurementLoader, LabelsDoNotMatter) {
    test::TempDir dir;
    std::string french = test::readBytes(kData / "small.mra");
    for (auto at = french.find("Radon Coefficient"); at != std::string::npos;
         at = french.find("Radon Coefficient"))
        french.replace(at, 17, "Coefficient Radon \xE9");
    test::writeBytes(dir / "fr.mra", french);
    MeasurementData english, translated;
    LoadMeasurementFile(kData / "small.mra", english);
    LoadMeasurementFile(dir / "fr.mra", translated);
    EXPECT_EQ(translated.header.field(1, sensor::kRadonCoefficient),
              english.header.field(1, sensor::kRadonCoefficient));
    EXPECT_EQ(translated.series.values(QtyRadonActivity, 1), english.series.values(QtyRadonActivity, 1));
}

TEST(MeasurementLoader, ABadValueStopsTheLoadNamingFileLineAndText) {
    test::TempDir dir;
    const auto path = MeasurementFile(1).record(1, 1, 0, 0).line("0\t0\t1\t2\t1\tx14\t0").write(dir);
    MeasurementData data;
    try {
        LoadMeasurementFile(path, data);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.offendingText(), "x14");
        EXPECT_EQ(error.line(), 74);
        EXPECT_NE(std::string(error.what()).find("meas.mra, line 74: \"x14\""), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(data.series.MeasurementTimes.at(0), *encodeDateTime(2014, 1, 1)) << "what was read stays";

    const auto outOfRange =
        MeasurementFile(1).line("0\t0\t1\t2\t1\t14\t0\t0\t0\t70\t256\t3\t0\t0\t0\t0\t0").write(dir);
    EXPECT_THROW(LoadMeasurementFile(outOfRange, data), ConversionError);
}

TEST(MeasurementLoader, RefusesMoreSensorsThanTheSeriesHold) {
    test::TempDir dir;
    MeasurementData data;
    const auto path = MeasurementFile(5).write(dir);
    try {
        LoadMeasurementFile(path, data);
        FAIL() << "no error";
    } catch (const FileContentError& error) {
        EXPECT_NE(std::string(error.what()).find("line 5: \"5\""), std::string::npos) << error.what();
    }
}

TEST(MeasurementLoader, RecordsThatCannotBeDatedAreLeftOut) {
    test::TempDir dir;
    MeasurementFile file(2);
    file.record(1, 1, 10, 0).record(1, 13, 10, 15).record(1, 1, 10, 30, 60, 2);
    MeasurementData data;
    ASSERT_EQ(LoadMeasurementFile(file.write(dir), data), LoadResult::Loaded);
    EXPECT_EQ(data.measurementCount, 2);
    EXPECT_EQ(data.series.MeasurementTimes[1], *encodeDateTime(2014, 1, 1, 10, 30, 0));
    EXPECT_EQ(data.series.values(QtyShocks, 1)[1], 2);
    EXPECT_EQ(data.header.masterField(master::kIntegrationTime), "30");
    EXPECT_EQ(data.series.values(QtyRadonPulses, 0)[1], 120) << "60 pulses over the 30 minutes before";

    // Without a whole-number period nothing can be dated at all; the load still succeeds.
    MeasurementData undatable;
    LoadObserver fixedClock;
    fixedClock.now = [] { return 42.0; };
    ASSERT_EQ(
        LoadMeasurementFile(MeasurementFile(1, "15.5").record(1, 1, 0, 0).write(dir), undatable, fixedClock),
        LoadResult::Loaded);
    EXPECT_EQ(undatable.measurementCount, 0);
    EXPECT_EQ(undatable.series.LastMeasurementTime, 42.0) << "the present time when nothing was stored";
}

TEST(MeasurementLoader, SensorLinesBeforeAnyDatedRecordBelongToNone) {
    test::TempDir dir;
    MeasurementFile file(1);
    file.line("").line("1\t0\t0\t60\t0\t0\t19\t42\t0\t0\t64\t5\t220\t0\t0\t0\t0").line("");
    file.record(1, 1, 0, 0);
    MeasurementData data;
    ASSERT_EQ(LoadMeasurementFile(file.write(dir), data), LoadResult::Loaded);
    EXPECT_EQ(data.measurementCount, 1);
    EXPECT_EQ(data.series.MeasurementTimes[0], *encodeDateTime(2014, 1, 1));

    ASSERT_TRUE(ExportMeasurements(dir / "meas.mra", dir / "out.xls", data, Labels::english()));
    const auto lines = test::splitLines(test::readBytes(dir / "out.xls"));
    ASSERT_EQ(lines.size(), 73u) << "one record line, none for the undated sensor line";
    EXPECT_TRUE(lines[71].starts_with("1\t01/01/2014 00:00:00\t")) << lines[71];
}

TEST(MeasurementLoader, TwoRecordsAtTheSameTimeDoNotDivideByZero) {
    test::TempDir dir;
    MeasurementData data;
    ASSERT_EQ(LoadMeasurementFile(MeasurementFile(1).record(1, 1, 0, 0).record(1, 1, 0, 0).write(dir), data),
              LoadResult::Loaded);
    EXPECT_EQ(data.measurementCount, 2);
    EXPECT_EQ(data.series.values(QtyRadonPulses, 0)[1], 0);
    EXPECT_EQ(data.series.values(QtyRadonActivity, 0)[1], 0);
}

TEST(MeasurementLoader, WarnsOnceAtThePeriodLimitAndGoesOn) {
    test::TempDir dir;
    MeasurementFile file(0);
    for (int k = 0; k < 6100; ++k)
        file.record(1 + k / 1440 % 28, 1 + k / (1440 * 28), k / 60 % 24, k % 60);
    std::vector<std::string> warnings;
    MeasurementData data;
    LoadObserver observer;
    observer.warning = [&](const std::string& text) { warnings.push_back(text); };
    ASSERT_EQ(LoadMeasurementFile(file.write(dir), data, observer), LoadResult::Loaded);
    EXPECT_EQ(warnings, std::vector<std::string>{kPeriodWarning});
    EXPECT_EQ(data.measurementCount, 6100);
}

TEST(MeasurementLoader, ProgressCanCancel) {
    test::TempDir dir;
    MeasurementFile file(1);
    for (int k = 0; k < 50; ++k)
        file.record(1, 1, k / 60, k % 60);
    int calls = 0;
    LoadObserver observer;
    observer.progress = [&](int percent) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
        return ++calls < 10;
    };
    MeasurementData data;
    EXPECT_EQ(LoadMeasurementFile(file.write(dir), data, observer), LoadResult::Cancelled);
    EXPECT_EQ(data.measurementCount, 8);
}

TEST(DumpConversion, PartialLastRecordAndEmptyDump) {
    test::TempDir dir;
    MeasurementData probe = test::smallProbe();
    probe.header.masterField(master::kSensorNumber) = "0";
    test::writeBytes(dir / "meas.tmp",
                     std::string("\x00\x01\x03\x02\x0E\x0D\x32\x09\x4A\x00\x03\x00\x00\x00\x00\x00"
                                 "\x07\x08",
                                 18));
    ASSERT_TRUE(ConvertDump(dir / "meas.tmp", dir / "meas.mra", probe, Labels::english()));
    const std::string text = test::readBytes(dir / "meas.mra");
    const std::string records = text.substr(text.find("MEASUREMENTS\r\n") + 14);
    // The missing bytes of the short block keep the bytes of the block before.
    EXPECT_EQ(records, "0\t0\t1\t3\t2\t14\t13\t50\t9\t74\t0\t3\t0\t0\t0\t0\t0\r\n\r\n"
                       "0\t7\t8\t3\t2\t14\t13\t50\t9\t74\t0\t3\t0\t0\t0\t0\t0\r\n\r\n");

    test::writeBytes(dir / "empty.tmp", "");
    ASSERT_TRUE(ConvertDump(dir / "empty.tmp", dir / "empty.mra", probe, Labels::english()));
    EXPECT_TRUE(test::readBytes(dir / "empty.mra").ends_with("MEASUREMENTS\r\n"));

    EXPECT_THROW(ConvertDump(dir / "missing.tmp", dir / "x.mra", probe, Labels::english()), FileError);
    probe.header.masterField(master::kSensorNumber) = "16";
    EXPECT_THROW(ConvertDump(dir / "meas.tmp", dir / "x.mra", probe, Labels::english()), FileContentError);
}

TEST(Export, OneSensorWithoutCounterAndAFileThatIsNotAMeasurementFile) {
    test::TempDir dir;
    MeasurementData data;
    const auto source = MeasurementFile(1, "15", false).record(3, 2, 14, 5).write(dir);
    ASSERT_TRUE(ExportMeasurements(source, dir / "out.xls", data, Labels::english()));
    const auto lines = test::splitLines(test::readBytes(dir / "out.xls"));
    ASSERT_EQ(lines.size(), 1 + 32 + 32 + 2 + 1 + 1 + 1 + 1 + 1u);
    EXPECT_EQ(lines[66], "#Measurements\t99\r\n");
    EXPECT_EQ(lines[67], "\r\n");
    EXPECT_EQ(lines[68], "MEASUREMENTS\r\n");
    EXPECT_TRUE(lines[70].starts_with("1\t03/02/2014 14:05:00\t240\t")) << lines[70];

    test::writeBytes(dir / "notes.txt", "just some text\r\n");
    EXPECT_THROW(ExportMeasurements(dir / "notes.txt", dir / "out2.xls", data, Labels::english()),
                 FileContentError);
}

} // namespace
} // namespace velmor
