// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli info: what a measurement file holds, for a person or (with --json) a script.

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "cli/columns.hpp"
#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "cli/measurement_input.hpp"
#include "data/configuration_bits.hpp"
#include "files/measurement_loader.hpp"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>

namespace velmor::cli {

namespace {

// One row of the statistics table. Sensor numbers start at 1.
struct QuantityStatistics {
    Quantity quantity = Quantity::RadonPulses;
    int sensor = 0; // 0 for the probe's own quantities
    double minimum = 0, mean = 0, maximum = 0;
};

// The quantities the sensors' configuration says they measure, and the probe's battery.
std::vector<QuantityStatistics> statistics(const MeasurementData& data) {
    std::vector<QuantityStatistics> rows;
    auto add = [&](Quantity quantity, int sensor) {
        // Sensor n is stored at series index n - 1. The probe's own quantities (sensor 0) use
        // index 0.
        const auto& values = data.series.values(quantity, sensor == 0 ? 0 : sensor - 1);
        const auto count = static_cast<std::size_t>(data.measurementCount);
        // A file without records gives no rows, so no table is printed.
        if (count == 0)
            return;
        // Minimum and maximum start from the first value rather than from 0. Values 3, 5, 4 give a
        // minimum of 3, a mean of 4 and a maximum of 5.
        QuantityStatistics row{quantity, sensor, values[0], 0, values[0]};
        double sum = 0;
        for (std::size_t k = 0; k < count; ++k) {
            row.minimum = std::min(row.minimum, values[k]);
            row.maximum = std::max(row.maximum, values[k]);
            sum += values[k];
        }
        row.mean = sum / static_cast<double>(count);
        rows.push_back(row);
    };
    bool battery = false;
    // Bit 0 of a sensor's configuration adds radon pulses and activity; bits 1 to 6 each add the
    // quantity sensorBitQuantity maps them to. The set removes duplicates within a sensor and
    // orders that sensor's rows.
    for (int n = 1; n <= data.sensorCount; ++n) {
        const auto config = static_cast<std::uint32_t>(data.sensorConfigurations[n - 1]);
        std::set<Quantity> quantities;
        if (bitOf(config, 0))
            quantities.insert({Quantity::RadonPulses, Quantity::RadonActivity});
        for (int bit = 1; bit <= 6; ++bit)
            if (bitOf(config, bit))
                quantities.insert(sensorBitQuantity(bit));
        // The battery is the probe's: one row, whichever sensors name it.
        const bool namesBattery = quantities.erase(Quantity::Battery) > 0;
        battery = battery || namesBattery;
        for (Quantity quantity : quantities)
            add(quantity, n);
    }
    // The battery row comes after every sensor row, with sensor 0.
    if (battery)
        add(Quantity::Battery, 0);
    return rows;
}

// Without records the first and last times mean nothing, so "-" is shown.
std::string dateText(const MeasurementData& data, DateTime time) {
    return data.measurementCount > 0 ? formatDateTime(time, kDateTimeSecondsPattern) : std::string("-");
}

void printText(const std::string& file, const MeasurementData& data,
               const std::vector<QuantityStatistics>& rows) {
    const Labels& labels = Labels::english();
    std::cout << "File:            " << file << "\n"
              << "Probe:           " << data.header.masterField(master::kProbeNumber) << "\n"
              << "Sensors:         " << data.sensorCount << "\n"
              << "Period:          " << data.header.masterField(master::kIntegrationTime) << " min\n"
              << "Records:         " << data.measurementCount << "\n"
              << "First record:    " << dateText(data, data.series.firstMeasurementTime) << "\n"
              << "Last record:     " << dateText(data, data.series.lastMeasurementTime) << "\n"
              << "PIC version:     " << data.picVersion << "\n"
              << "Operating hours: " << data.operatingHours << "\n";
    // Without quantities the statistics table is left out, header included.
    if (rows.empty())
        return;
    std::cout << "\n"
              << std::left << std::setw(24) << "Quantity" << std::setw(8) << "Sensor" << std::right
              << std::setw(12) << "Minimum" << std::setw(12) << "Mean" << std::setw(12) << "Maximum"
              << "\n";
    for (const auto& row : rows)
        std::cout << padded(labels.quantityNames[quantitySlot(row.quantity)], 24) << std::left << std::setw(8)
                  << (row.sensor == 0 ? std::string("probe") : std::to_string(row.sensor)) << std::right
                  << std::setw(12) << formatFixed(row.minimum, 2) << std::setw(12) << formatFixed(row.mean, 2)
                  << std::setw(12) << formatFixed(row.maximum, 2) << "\n";
}

void printJson(const std::string& file, const MeasurementData& data,
               const std::vector<QuantityStatistics>& rows) {
    const Labels& labels = Labels::english();
    JsonObject root;
    root.add("file", file);
    root.add("probe", data.header.masterField(master::kProbeNumber));
    root.addNumber("sensors", data.sensorCount);
    // periodMinutes is null when the header field is not an integer.
    const auto period = tryParseInt(data.header.masterField(master::kIntegrationTime));
    root.addRaw("periodMinutes", period ? jsonNumber(*period) : "null");
    root.addNumber("records", data.measurementCount);
    // The counts of records left out and of non-positive intervals appear only in the JSON output.
    root.addNumber("recordsLeftOut", data.loadReport.undatedRecords);
    root.addNumber("nonPositiveIntervals", data.loadReport.nonPositiveIntervals);
    root.add("first", dateText(data, data.series.firstMeasurementTime));
    root.add("last", dateText(data, data.series.lastMeasurementTime));
    root.add("picVersion", data.picVersion);
    root.addNumber("operatingHours", data.operatingHours);
    std::vector<std::string> items;
    for (const auto& row : rows) {
        JsonObject item;
        item.addNumber("quantity", quantityNumber(row.quantity));
        item.add("name", labels.quantityNames[quantitySlot(row.quantity)]);
        item.addNumber("sensor", row.sensor);
        item.addRaw("minimum", jsonNumber(row.minimum));
        item.addRaw("mean", jsonNumber(row.mean));
        item.addRaw("maximum", jsonNumber(row.maximum));
        // Each quantity is written as its own object text, and jsonArray joins the objects into an
        // array.
        items.push_back(item.text());
    }
    root.addRaw("quantities", jsonArray(items));
    std::cout << root.text() << "\n";
}

} // namespace

int runInfo(Arguments args) {
    Options options(args);
    const bool json = options.flag("--json");
    options.rejectUnknown();
    const auto files = options.positional(1, "the measurement file");
    // An empty result means the file could not be used, and the exit code is kDataError.
    const std::optional<MeasurementData> data = loadForCommand(files[0]);
    if (!data)
        return kDataError;
    const auto rows = statistics(*data);
    json ? printJson(files[0], *data, rows) : printText(files[0], *data, rows);
    return kSuccess;
}

} // namespace velmor::cli
