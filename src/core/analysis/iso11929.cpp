// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/iso11929.hpp"

#include "analysis/normal_distribution.hpp"
#include "base/numbers.hpp"
#include "data/conversions.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor {

namespace {

// Digits after the point in every text made by formatIso11929.
constexpr int kTextDecimals = 1;

// The optionals stay empty when a value is unusable. problem and element keep only the first
// failure; element stays -1 when nothing failed.
struct HeaderReading {
    std::optional<double> coefficient, backgroundRate, backgroundHours;
    std::optional<SensorCoefficients> humidity;
    Iso11929Problem problem = Iso11929Problem::None;
    int element = -1;
};

// D, C, B and the humidity coefficients of sensor 1, with the first value that cannot be used.
HeaderReading readHeader(const HeaderValues& header) {
    HeaderReading reading;
    // A later failure never replaces the first one. The element index is the field number shifted
    // by kFieldsPerBlock.
    auto fail = [&](Iso11929Problem problem, int field) {
        if (reading.problem == Iso11929Problem::None) {
            reading.problem = problem;
            reading.element = kFieldsPerBlock + field;
        }
    };
    auto real = [&](int field) {
        const auto value = tryParseReal(header.field(1, field));
        if (!value)
            fail(Iso11929Problem::HeaderNotNumber, field);
        return value;
    };
    // All three values are parsed before any range test, so a non-number in C or B is reported
    // before an out-of-range D.
    const auto d = real(sensor::kRadonCoefficient);
    const auto c = real(sensor::kRadonBackgroundNoise);
    const auto b = real(sensor::kBackgroundCountTime);
    if (d && *d <= 0)
        fail(Iso11929Problem::HeaderOutOfRange, sensor::kRadonCoefficient);
    if (c && *c < 0)
        fail(Iso11929Problem::HeaderOutOfRange, sensor::kRadonBackgroundNoise);
    if (b && *b <= 0)
        fail(Iso11929Problem::HeaderOutOfRange, sensor::kBackgroundCountTime);
    // Only values in range are kept: the background rate C may be 0, but the count time B and the
    // coefficient D must be positive.
    if (c && *c >= 0)
        reading.backgroundRate = c;
    if (b && *b > 0)
        reading.backgroundHours = b;
    if (d && *d > 0)
        reading.coefficient = d;

    SensorCoefficients k;
    const auto a2 = real(sensor::kHumidityA2), b2 = real(sensor::kHumidityB2), c2 = real(sensor::kHumidityC2),
               a3 = real(sensor::kHumidityA3), b3 = real(sensor::kHumidityB3);
    // The coefficients are set only when all five parse. A failure among them has already been
    // recorded by real, so a problem of None implies that humidity is present.
    if (a2 && b2 && c2 && a3 && b3) {
        k.humidityA2 = *a2;
        k.humidityB2 = *b2;
        k.humidityC2 = *c2;
        k.humidityA3 = *a3;
        k.humidityB3 = *b3;
        reading.humidity = k;
    }
    return reading;
}

struct Counting {
    std::size_t measurements = 0;
    double counts = 0;
    double minutes = 0;
    double inverseFactors = 0; // sum of 1/F
};

// The loop stops at the shortest series, so series of uneven length never index past one of them.
// Both bounds are inclusive, and records with a non-positive period are skipped entirely, adding
// neither counts nor a measurement.
Counting countPeriod(const MeasurementSeries& series, int slot, DateTime start, DateTime end,
                     const std::optional<SensorCoefficients>& humidity) {
    const auto& times = series.measurementTimes;
    const auto& counts = series.radonCounts.at(static_cast<std::size_t>(slot));
    const auto& rh = series.values(Quantity::Humidity, slot);
    const auto& temperature = series.values(Quantity::Temperature, slot);
    const std::size_t length =
        std::min({times.size(), counts.size(), series.periodMinutes.size(), rh.size(), temperature.size()});
    Counting counting;
    for (std::size_t j = 0; j < length; ++j) {
        if (times[j] < start || times[j] > end || series.periodMinutes[j] <= 0)
            continue;
        ++counting.measurements;
        counting.counts += counts[j];
        counting.minutes += series.periodMinutes[j];
        // 1/F is summed only when the humidity coefficients exist; otherwise inverseFactors stays
        // 0 and no calibration factor is made.
        if (humidity)
            counting.inverseFactors += 1 / humidityFactor(rh[j], temperature[j], *humidity);
    }
    return counting;
}

std::string text(std::optional<double> value) {
    return value ? formatFixed(*value, kTextDecimals) : std::string("-");
}

// Missing optional figures are tested as 0, so an absent detection limit or estimate never fails
// the check.
bool allFinite(const Iso11929Limits& l) {
    for (const double value : {l.activity, l.standardUncertainty, l.decisionThreshold, l.detectionLimit.value_or(0),
                               l.bestEstimate.value_or(0), l.coverageLow.value_or(0), l.coverageHigh.value_or(0)})
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

// Worked example with uRel 0: n=100, tg=10, r0=5, t0=20 and w=2. Then y = 2*(10-5) = 10 and u =
// 2*sqrt(1+0.25) ≈ 2.236. The decision threshold is k*2*sqrt(5*0.15) ≈ 1.732k, and the detection
// limit is 3.464k + 0.2k².
Iso11929Limits computeIso11929(const Iso11929Inputs& in) {
    const double k = kIsoQuantile;
    const double w = in.calibrationFactor;
    const double tg = in.countingHours;
    const double t0 = in.backgroundHours;
    const double r0 = in.backgroundRate;
    const double n0 = r0 * t0;

    const double uRel = in.calibrationRelativeUncertainty;

    Iso11929Limits limits;
    limits.activity = w * (in.grossCounts / tg - r0);
    const double y = limits.activity;
    // u^2(y) = w^2 (n/t^2 + r0/t0) + y^2 u_rel^2, written with y/w = n/t - r0 so that u_rel = 0 gives the
    // figures of the counting model alone to the last bit.
    const double netRate = in.grossCounts / tg - r0;
    limits.standardUncertainty =
        w * std::sqrt(in.grossCounts / (tg * tg) + n0 / (t0 * t0) + netRate * netRate * uRel * uRel);
    // At y = 0 the calibration term vanishes: the decision threshold does not depend on u_rel(w).
    limits.decisionThreshold = k * w * std::sqrt(r0 * (1 / tg + 1 / t0));
    // y# = y* + k u(y#) with u^2(y) = w^2 ((y/w + r0)/tg + r0/t0) + y^2 u_rel^2 is a quadratic whose positive
    // root is exact; it gives 2 y* + k^2 w / tg at u_rel = 0, as without the calibration term.
    const double denominator = 1 - k * k * uRel * uRel;
    // When k*uRel is 1 or more the quadratic has no positive root, and the detection limit is left
    // empty.
    if (denominator > 0)
        limits.detectionLimit = (2 * limits.decisionThreshold + k * k * w / tg) / denominator;
    // The test is strict: an activity equal to the threshold is not detected and gets no estimate
    // or coverage interval.
    limits.detected = limits.activity > limits.decisionThreshold;
    if (!limits.detected)
        return limits;

    // Detected means more gross pulses than background, so u > 0 and omega >= 1/2.
    const double u = limits.standardUncertainty;
    const double omega = normalCdf(y / u);
    limits.bestEstimate = y + u * std::exp(-y * y / (2 * u * u)) / (omega * std::sqrt(2 * std::numbers::pi));
    limits.coverageLow = y - inverseNormalCdf(omega * (1 - kIsoGamma / 2)) * u;
    limits.coverageHigh = y + inverseNormalCdf(1 - omega * kIsoGamma / 2) * u;
    return limits;
}

// A header problem takes precedence over NoMeasurement. Limits are computed only when the problem
// is None, which implies that the header values, the humidity coefficients and at least one
// measurement are all present, so every dereference below is set.
Iso11929Result iso11929ForPeriod(const MeasurementData& data, DateTime start, DateTime end, int slot,
                                 double calibrationRelativeUncertainty) {
    const HeaderReading header = readHeader(data.header);
    const Counting counting = countPeriod(data.series, slot, start, end, header.humidity);

    Iso11929Result result;
    result.problem = header.problem;
    result.headerElement = header.element;
    result.backgroundRate = header.backgroundRate;
    result.backgroundHours = header.backgroundHours;
    if (counting.measurements > 0) {
        result.grossCounts = counting.counts;
        result.countingHours = counting.minutes / 60;
        // The calibration factor is D times the mean of 1/F; D=2 with three records whose 1/F sum
        // to 3.3 gives 2*1.1 = 2.2.
        if (header.coefficient && header.humidity)
            result.calibrationFactor =
                *header.coefficient * counting.inverseFactors / static_cast<double>(counting.measurements);
    } else if (result.problem == Iso11929Problem::None) {
        result.problem = Iso11929Problem::NoMeasurement;
    }
    if (result.problem == Iso11929Problem::None)
        result.limits = computeIso11929({*result.grossCounts, *result.countingHours, *result.backgroundRate,
                                         *result.backgroundHours, *result.calibrationFactor,
                                         calibrationRelativeUncertainty});
    // Absurd header values (a coefficient of 1e308) overflow: no figure rather than "inf".
    if (result.limits && !allFinite(*result.limits)) {
        result.limits.reset();
        result.problem = Iso11929Problem::HeaderOutOfRange;
        // The problem is pinned to the coefficient element, whichever value actually overflowed.
        result.headerElement = kFieldsPerBlock + sensor::kRadonCoefficient;
    }
    return result;
}

// Without limits all seven texts are "-". With limits, an empty optional inside them also becomes
// "-" through text.
Iso11929Texts formatIso11929(const Iso11929Result& result) {
    Iso11929Texts texts{"-", "-", "-", "-", "-", "-", "-"};
    if (!result.limits)
        return texts;
    const Iso11929Limits& l = *result.limits;
    texts.activity = text(l.activity);
    texts.standardUncertainty = text(l.standardUncertainty);
    texts.decisionThreshold = text(l.decisionThreshold);
    texts.detectionLimit = text(l.detectionLimit);
    texts.bestEstimate = text(l.bestEstimate);
    texts.coverageLow = text(l.coverageLow);
    texts.coverageHigh = text(l.coverageHigh);
    return texts;
}

} // namespace velmor
