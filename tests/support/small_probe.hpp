// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header of the small two-sensor probe whose memory is tests/data/small.dump.

#include "data/header_values.hpp"
#include "files/measurement_data.hpp"

namespace velmor::test {

// Fills every working element with "0". It then sets the master fields, and sensor blocks 1 and 2
// get the same calibration values. The firmware version, a measurement count of 4 and the
// operating hours are set as well.
inline MeasurementData smallProbe() {
    MeasurementData data;
    HeaderValues& h = data.header;
    for (int e = 0; e < kWorkingElements; ++e)
        h[e] = "0";
    h.masterField(master::kProbeNumber) = "R 0042";
    h.masterField(master::kSensorNumber) = "2";
    h.masterField(master::kIntegrationTime) = "15";
    h.masterField(master::kNextMaintenance) = "04/2008";
    h.masterField(master::kComment) = "Cave \u00E9t\u00E9\tsecond line";
    for (int n = 1; n <= 2; ++n) {
        h.field(n, sensor::kConfiguration) = "95";
        h.field(n, sensor::kRadonCoefficient) = "2";
        h.field(n, sensor::kRadonBackgroundNoise) = "10";
        h.field(n, sensor::kPressureA0) = "-0.2";
        h.field(n, sensor::kPressureB0) = "0.004";
        h.field(n, sensor::kHumidityB3) = "1";
    }
    data.picVersion = "2.4";
    data.measurementCount = 4;
    data.operatingHours = 1092;
    return data;
}

} // namespace velmor::test
