// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/volumic_activity.hpp"

#include "base/numbers.hpp"

#include <cmath>

namespace velmor {

namespace {

// A DateTime difference counts in days, since milliseconds() multiplies it by this constant to get
// milliseconds.
constexpr long long kMillisecondsPerDay = 86'400'000;
constexpr long long kMillisecondsPerMinute = 60'000;
constexpr long long kMillisecondsPerHour = 3'600'000;

// Date-times come from minutes (at most milliseconds), so the nearest millisecond is the exact difference.
long long milliseconds(DateTime start, DateTime end) noexcept {
    // Rounding to the nearest millisecond absorbs floating error: one hour as a day fraction gives
    // 3,599,999.9999… ms, which becomes exactly 3,600,000.
    return std::llround((end - start) * static_cast<double>(kMillisecondsPerDay));
}

// Division rounding towards minus infinity, as the floors of the day-fraction arithmetic do.
long long floorDiv(long long a, long long b) noexcept {
    const long long q = a / b;
    // C++ division truncates towards zero, so one is taken off when the remainder is non-zero and
    // the signs differ: -1 ms over 60,000 gives -1 minute, not 0.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

Duration periodDuration(DateTime start, DateTime end) noexcept {
    // Days are floored too, so the rest is always 0 to 1439 minutes: 90 minutes gives 0 d 1 h 30
    // m, and -30 minutes gives -1 d 23 h 30 m.
    const long long minutes = floorDiv(milliseconds(start, end), kMillisecondsPerMinute);
    const long long days = floorDiv(minutes, 1440);
    const long long rest = minutes - days * 1440;
    return {days, static_cast<int>(rest / 60), static_cast<int>(rest % 60)};
}

std::string durationText(DateTime start, DateTime end) {
    const Duration d = periodDuration(start, end);
    std::string text = d.days != 0 ? formatInt(d.days) + " j " : std::string();
    return text + formatInt(d.hours) + " h " + formatInt(d.minutes) + " m";
}

long long wholeHours(DateTime start, DateTime end) noexcept {
    // Floored like the minutes, so 59 minutes gives 0 hours, which computeActivity reports as
    // GapTooShort.
    return floorDiv(milliseconds(start, end), kMillisecondsPerHour);
}

ClampedTime clampActivityStart(DateTime start, DateTime end, DateTime displayStart) noexcept {
    ClampedTime field{start, false};
    if (start < displayStart)
        field = {displayStart, true};
    // This test comes second and compares the start as entered, so when both apply the end wins:
    // start 5, end 3 and display start 4 give 3.
    if (start > end)
        field = {end, true};
    return field;
}

ClampedTime clampActivityEnd(DateTime start, DateTime end, DateTime displayEnd) noexcept {
    ClampedTime field{end, false};
    if (end < start)
        field = {start, true};
    // This test comes last, so the display end wins over the start when both apply.
    if (end > displayEnd)
        field = {displayEnd, true};
    return field;
}

PeriodMean seriesMean(const PlotPoints& points, DateTime start, DateTime end) {
    PeriodMean result;
    double sum = 0;
    // Every point is scanned, with no assumption that x is sorted; the sum and the highlight grow
    // together, so the mean divides by exactly the points added.
    for (std::size_t k = 0; k < points.size(); ++k)
        if (points.x[k] >= start && points.x[k] <= end) {
            sum += points.y[k];
            result.highlight.add(points.x[k], points.y[k]);
        }
    if (!result.highlight.empty())
        result.mean = sum / static_cast<double>(result.highlight.size());
    return result;
}

std::optional<ThresholdInputs> readThresholdInputs(const HeaderValues& header) {
    const auto d = tryParseReal(header[36]);
    const auto c = tryParseReal(header[37]);
    const auto b = tryParseReal(header[38]);
    // If any of the three fails to parse, no threshold is computed and formatActivity shows
    // kNoValue in its place.
    if (!d || !c || !b)
        return std::nullopt;
    return ThresholdInputs{*d, *c, *b};
}

std::optional<double> detectionThreshold(long long hours, const ThresholdInputs& in) {
    // Both zeros are refused before dividing; a NaN from a negative root is caught by the isfinite
    // test below.
    if (hours == 0 || in.backgroundHours == 0)
        return std::nullopt;
    const double inverse = 1.0 / static_cast<double>(hours);
    // For example, with t = 4 h, D = 1 and C = 0: inverse is 0.25 and the threshold is 2 × (0.25 +
    // 0.25) = 1.
    const double threshold =
        2 * in.coefficient *
        (inverse + std::sqrt(inverse * inverse + (inverse + 1 / in.backgroundHours) * in.background));
    return std::isfinite(threshold) ? std::optional<double>(threshold) : std::nullopt;
}

ActivityTexts formatActivity(std::optional<double> mean, std::optional<double> threshold) {
    ActivityTexts texts{kNoValue, kNoValue};
    if (threshold)
        texts.threshold = formatInt(roundToInt(*threshold));
    if (mean)
        texts.mean = (!threshold || *mean >= *threshold) ? formatInt(roundToInt(*mean)) : kBelowThreshold;
    return texts;
}

std::optional<int> activityWindow(const std::array<bool, 5>& visible,
                                  const std::array<std::optional<SensorQuantity>, 4>& quantities) {
    // The loop starts at 1 because both arrays are indexed by window number, so the first match in
    // the order 1, 2, 3 wins.
    for (int n = 1; n <= kMeasurementWindows; ++n)
        if (visible[n] && quantities[n] && quantities[n]->quantity == Quantity::RadonActivity)
            return n;
    return std::nullopt;
}

ActivityResult computeActivity(MeasurementData& data, DisplayState& state, DateTime start, DateTime end,
                               const std::array<QualifyingWindow, kMeasurementWindows>& qualifying) {
    // The period is stored before any check, so it is kept even when the status is OutsideFile or
    // GapTooShort.
    data.activityReset = false;
    ActivityResult result;
    result.hours = wholeHours(start, end);
    state.activityStart = start;
    state.activityEnd = end;
    // This test runs before the hour test, so a short period reaching outside the file reports
    // OutsideFile.
    if (start < data.series.firstMeasurementTime || end > data.series.lastMeasurementTime) {
        result.status = ActivityStatus::OutsideFile;
        return result;
    }
    if (result.hours < 1) {
        result.status = ActivityStatus::GapTooShort;
        return result;
    }
    result.status = ActivityStatus::Computed;
    // qualifying is indexed from 0. Each qualifying window overwrites slot, mean and points, so
    // the last one gives the result, while every window keeps its own highlight.
    for (int n = 0; n < kMeasurementWindows; ++n) {
        if (!qualifying[n].points)
            continue;
        PeriodMean period = seriesMean(*qualifying[n].points, start, end);
        result.slot = qualifying[n].slot;
        result.mean = period.mean;
        result.points = period.highlight.size();
        result.highlights[n] = std::move(period.highlight);
    }
    if (const auto inputs = readThresholdInputs(data.header))
        result.threshold = detectionThreshold(result.hours, *inputs);
    result.texts = formatActivity(result.mean, result.threshold);
    // slot stays 0 when no window qualifies.
    result.iso = iso11929ForPeriod(data, start, end, result.slot);
    return result;
}

} // namespace velmor
