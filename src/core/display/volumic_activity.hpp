// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mean radon volumic activity over a period, taken over the points a measurement window plots, and the
// probe's detection threshold for a period of that length.

#include "analysis/iso11929.hpp"
#include "base/datetime.hpp"
#include "display/display_state.hpp"
#include "display/plot_points.hpp"
#include "files/measurement_data.hpp"

#include <array>
#include <optional>
#include <string>

namespace velmor {

inline constexpr const char* kBelowThreshold = "< Dt";
// What the result fields show when there is no value to show (no point in the period, unusable header).
inline constexpr const char* kNoValue = "-";
inline constexpr const char* kGapTooShortMessage = "The selected gap must be greater than 1 hour";
inline constexpr const char* kRadonNotDisplayedMessage = "Radon measurements (Bq/m3) must be displayed...";

// Whole days, hours and minutes of end - start. Computed on whole milliseconds, so that a period of exactly
// one hour (or of a whole number of minutes) is never taken for a hair less.
struct Duration {
    long long days = 0;
    int hours = 0;
    int minutes = 0;
};
Duration periodDuration(DateTime start, DateTime end) noexcept;
// "1 j 2 h 30 m", or "0 h 45 m" for a period shorter than a day.
std::string durationText(DateTime start, DateTime end);
// Whole hours of end - start, exactly in the same sense.
long long wholeHours(DateTime start, DateTime end) noexcept;

// A date field after the user leaves it: the value it then holds and whether the rule rewrote it.
struct ClampedTime {
    DateTime value = 0;
    bool rewritten = false;
};
// Start field: not before the display start, and not after the end.
ClampedTime clampActivityStart(DateTime start, DateTime end, DateTime displayStart) noexcept;
// End field: not before the start, and not after the display end.
ClampedTime clampActivityEnd(DateTime start, DateTime end, DateTime displayEnd) noexcept;

struct PeriodMean {
    PlotPoints highlight;       // the points inside the period, for the window's highlight series
    std::optional<double> mean; // nothing when the period holds no point
};
// The mean of the points whose time lies in [start, end], both ends included.
PeriodMean seriesMean(const PlotPoints& points, DateTime start, DateTime end);

// Radon coefficient D, background rate C and background count time B of sensor 1.
struct ThresholdInputs {
    double coefficient = 0;     // D, header element 36
    double background = 0;      // C, element 37
    double backgroundHours = 0; // B, element 38
};
// Nothing when one of the three is not a decimal number.
std::optional<ThresholdInputs> readThresholdInputs(const HeaderValues& header);
// 2 D (1/t + sqrt(1/t^2 + (1/t + 1/B) C)) for t whole hours; nothing when it has no finite value (t or B
// zero, a negative root).
std::optional<double> detectionThreshold(long long hours, const ThresholdInputs& inputs);

// The result fields: the mean rounded (halves to even) or "< Dt" when below the threshold; the threshold
// rounded the same way.
struct ActivityTexts {
    std::string mean;
    std::string threshold;
};
ActivityTexts formatActivity(std::optional<double> mean, std::optional<double> threshold);

// The measurement window the dialog opens at: the first shown window drawing radon in Bq/m3 (of any sensor).
// visible and quantities are indexed by window number (1 to 3).
std::optional<int> activityWindow(const std::array<bool, 5>& visible,
                                  const std::array<std::optional<SensorQuantity>, 4>& quantities);

enum class ActivityStatus {
    OutsideFile, // the period reaches outside the loaded file: only stored
    GapTooShort, // less than one whole hour: kGapTooShortMessage
    Computed,
};

struct ActivityResult {
    ActivityStatus status = ActivityStatus::OutsideFile;
    long long hours = 0;
    // Highlight points of windows 1 to 3 (empty for a window that does not qualify).
    std::array<PlotPoints, kMeasurementWindows> highlights;
    std::size_t points = 0; // points in the period of the window that gives the result
    std::optional<double> mean;
    std::optional<double> threshold;
    ActivityTexts texts;
    // Over the raw measurements of the period, whatever the windows plot, of the sensor whose radon the
    // window that gives the result draws.
    int slot = 0;
    Iso11929Result iso;
};

// A window whose points the mean is taken over: its plotted radon in Bq/m3 and the sensor slot it draws.
struct QualifyingWindow {
    const PlotPoints* points = nullptr; // nullptr: the window does not qualify
    int slot = 0;
};

// "Apply": stores the period (clearing the activity reset), then, for a period inside the file of at least
// one whole hour, computes the mean over each qualifying window's points (a window whose list shows radon in
// Bq/m3 and whose box is checked). The last qualifying window gives the result; the ISO 11929 result comes
// from the raw measurements of that window's sensor.
ActivityResult computeActivity(MeasurementData& data, DisplayState& state, DateTime start, DateTime end,
                               const std::array<QualifyingWindow, kMeasurementWindows>& qualifying);

} // namespace velmor
