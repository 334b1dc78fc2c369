// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result a radon laboratory reports under ISO 11929 for a period: the activity with its standard
// uncertainty, the decision threshold, the detection limit and, when detected, the best estimate and the
// coverage interval. Counting model: the gross pulses of one sensor over the period against the background
// rate of the header, with the calibration factor w of the Bq/m3 conversion and its relative standard
// uncertainty u_rel(w) (0 unless the user gives one). The coefficients come from sensor block 1, as for every
// conversion of the file.

#include "base/datetime.hpp"
#include "files/measurement_data.hpp"

#include <optional>
#include <string>

namespace velmor {

// k(1 - alpha) = k(1 - beta) for alpha = beta = 5 %, and 1 - gamma the probability of the coverage interval.
inline constexpr double kIsoQuantile = 1.645;
inline constexpr double kIsoGamma = 0.05;

struct Iso11929Inputs {
    double grossCounts = 0;       // n_g
    double countingHours = 0;     // t_g
    double backgroundRate = 0;    // r_0, pulses per hour
    double backgroundHours = 0;   // t_0
    double calibrationFactor = 0; // w, Bq/m3 per net pulse per hour
    double calibrationRelativeUncertainty = 0; // u_rel(w), a fraction (0.05 for 5 %)
};

struct Iso11929Limits {
    double activity = 0;            // y
    double standardUncertainty = 0; // u(y)
    double decisionThreshold = 0;   // y*
    // y#; none when k u_rel(w) >= 1: the uncertainty of the calibration then grows as fast as the activity,
    // and no activity can be told from 0 with the chosen probability.
    std::optional<double> detectionLimit;
    bool detected = false;          // y > y*
    // Only when detected.
    std::optional<double> bestEstimate, coverageLow, coverageHigh;
};

// For counting and background times above 0, a background rate of at least 0 and u_rel(w) of at least 0.
Iso11929Limits computeIso11929(const Iso11929Inputs& in);

enum class Iso11929Problem {
    None,
    HeaderNotNumber,  // a header value the model needs is not a decimal number
    HeaderOutOfRange, // background count time B not above 0, background rate C below 0, coefficient D not
                      // above 0
    NoMeasurement,    // no measurement of the sensor with a counting period in the period
};

struct Iso11929Result {
    Iso11929Problem problem = Iso11929Problem::None;
    int headerElement = -1; // the element of HeaderValues at fault, for the header problems
    // Each input as far as it could be gathered; the limits only when all could.
    std::optional<double> grossCounts, countingHours, backgroundRate, backgroundHours, calibrationFactor;
    std::optional<Iso11929Limits> limits;
};

// The model over the measurements of sensor slot `slot` whose time t satisfies start <= t <= end,
// independent of what the charts plot. A measurement whose period is not above 0 minutes counted nothing
// (its conversions give 0) and is left out.
Iso11929Result iso11929ForPeriod(const MeasurementData& data, DateTime start, DateTime end, int slot = 0,
                                 double calibrationRelativeUncertainty = 0);

// The figures with one decimal, "-" where there is none.
struct Iso11929Texts {
    std::string activity, standardUncertainty, decisionThreshold, detectionLimit;
    std::string bestEstimate, coverageLow, coverageHigh;
};
Iso11929Texts formatIso11929(const Iso11929Result& result);

} // namespace velmor
