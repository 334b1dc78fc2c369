// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small measurement file in memory and a chart area drawing it, for the chart tests; mouse events sent
// straight to a chart's plot.

#include "app/display/chart_area.hpp"
#include "app/display/display_choice.hpp"
#include "display/quantity_lists.hpp"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace velmor::test {

inline constexpr DateTime kFirstTime = 46028.0; // 06/01/2026 00:00
inline constexpr double kPeriod = 15.0 / 1440.0;

// One sensor measuring radon, rain, temperature, pressure, battery and humidity; every 15 minutes. Radon
// pulses count 0, 1, 2...; temperature is i / 8; "Power" is off from measurement 40 on; "Pump" changes
// every 10 measurements.
inline MeasurementData makeData(int measurements, DateTime firstTime = kFirstTime) {
    MeasurementData data;
    data.header.masterField(master::kProbeNumber) = "R 7";
    data.header.masterField(master::kSensorNumber) = "1";
    data.header.masterField(master::kIntegrationTime) = "15";
    data.header.masterField(master::kOperatingMode) = "1"; // mains controlled
    data.sensorCount = 1;
    data.sensorConfigurations = {0x5F, 0, 0, 0};
    data.measurementCount = measurements;
    MeasurementSeries& series = data.series;
    for (int i = 0; i < measurements; ++i) {
        series.growSeries();
        const auto at = static_cast<std::size_t>(i);
        series.measurementTimes[at] = firstTime + i * kPeriod;
        series.values(Quantity::RadonPulses, 0)[at] = i;
        series.values(Quantity::RadonActivity, 0)[at] = 5.0 * i;
        series.values(Quantity::Temperature, 0)[at] = i / 8.0;
        series.values(Quantity::Power, 0)[at] = i < 40 ? 1 : 0;
        series.values(Quantity::Pump, 0)[at] = (i / 10) % 2;
    }
    if (measurements > 0) {
        series.firstMeasurementTime = series.measurementTimes.front();
        series.lastMeasurementTime = series.measurementTimes.back();
    }
    return data;
}

// Four sensors each measuring what makeData's one does, every series telling its sensor: sensor s (1 to 4)
// has temperature 10 s + i / 8, radon in Bq/m3 100 s + i and s raw pulses per measurement.
inline MeasurementData makeFourSensorData(int measurements) {
    MeasurementData data = makeData(measurements);
    data.header.masterField(master::kSensorNumber) = "4";
    data.sensorCount = 4;
    data.sensorConfigurations = {0x5F, 0x5F, 0x5F, 0x5F};
    MeasurementSeries& series = data.series;
    for (int slot = 0; slot < kSeriesSensorSlots; ++slot)
        for (int i = 0; i < measurements; ++i) {
            const auto at = static_cast<std::size_t>(i);
            series.values(Quantity::Temperature, slot)[at] = 10.0 * (slot + 1) + i / 8.0;
            series.values(Quantity::RadonActivity, slot)[at] = 100.0 * (slot + 1) + i;
            series.radonCounts[static_cast<std::size_t>(slot)][at] = slot + 1;
            series.periodMinutes[at] = 15;
        }
    return data;
}
// Each sensor offers 7 entries: pulses, Bq/m3, rain, temperature, pressure, battery, humidity.
inline constexpr int kEntriesPerSensor = 7;

// List positions for makeData's sensor.
inline constexpr int kPulsesPosition = 0;
inline constexpr int kActivityPosition = 1;
inline constexpr int kTemperaturePosition = 3;

// Every window shown: pulses, activity and temperature; strips "Connect", "Pump", "Power".
inline DisplayChoice everyWindow(const MeasurementData& data) {
    DisplayChoice choice{{}, wholeFileRange(data)};
    choice.config.windows = {true, true, true, true};
    choice.config.curves = {kPulsesPosition, kActivityPosition, kTemperaturePosition};
    choice.config.stripCurves = {0, 1, 8};
    return choice;
}

inline DisplayConfig apply(ChartArea& area, MeasurementData& data, const DisplayChoice& choice) {
    const Labels& labels = Labels::english();
    return applyDisplayChoice(area, data, choice, quantityList(data, labels.quantityNames), labels);
}

// A chart area the size of a main window of 800 x 580, shown on the offscreen platform.
class ChartAreaFixture : public ::testing::Test {
protected:
    explicit ChartAreaFixture(int measurements = 200) : data(makeData(measurements)) {
        area.resize(784, 556);
        area.setFrameSize({800, 580});
        area.setData(&data);
        area.show();
    }

    QWidget& plotOf(Chart& chart) { return *chart.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly); }

    void send(Chart& chart, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget& plot = plotOf(chart);
        QMouseEvent event(type, QPointF(at), plot.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&plot, &event);
    }
    // A drag from one point to another with one button, in a few steps.
    void drag(Chart& chart, QPoint from, QPoint to, Qt::MouseButton button) {
        send(chart, QEvent::MouseButtonPress, from, button, button);
        for (int step = 1; step <= 4; ++step)
            send(chart, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, button);
        send(chart, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }

    MeasurementData data;
    ChartArea area;
};

} // namespace velmor::test
