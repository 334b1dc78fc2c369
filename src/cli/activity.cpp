// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli activity: the mean radon volumic activity over a period, as the activity dialog shows it for a
// window drawing "Radon (Bq/m3)" over the whole file with the given cumulation, smoothing and peak filter,
// and the ISO 11929 result over the raw measurements of the period.

#include "analysis/iso11929.hpp"
#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "cli/calibration_option.hpp"
#include "cli/commands.hpp"
#include "cli/iso_json.hpp"
#include "cli/json.hpp"
#include "cli/measurement_input.hpp"
#include "data/labels.hpp"
#include "display/display_charts.hpp"
#include "display/volumic_activity.hpp"
#include "files/measurement_loader.hpp"

#include <iostream>
#include <optional>

namespace velmor::cli {

namespace {

// Options as given on the command line. Cumulation and smoothing stay text until parse checks and
// clamps them, and a calibration uncertainty of 0 leaves the ISO result as computeActivity gives
// it.
struct Request {
    std::string file;
    DateTime from = 0, to = 0;
    std::string cumulation = "1", smoothing = "1";
    bool peakFilter = false;
    bool json = false;
    double calibrationUncertainty = 0; // u_rel(w)
};

Request parse(Arguments args) {
    Options options(args);
    Request request;
    request.json = options.flag("--json");
    request.peakFilter = options.flag("--peak-filter");
    const std::optional<std::string> from = options.value("--from");
    const std::optional<std::string> to = options.value("--to");
    request.cumulation = options.value("--cumul").value_or(request.cumulation);
    request.smoothing = options.value("--smooth").value_or(request.smoothing);
    request.calibrationUncertainty = calibrationUncertainty(options.value("--calibration-uncertainty"));
    options.rejectUnknown();
    request.file = options.positional(1, "the measurement file").front();
    // With neither time given, the message names --from.
    if (!from || !to)
        throw UsageError(std::string("missing ") + (from ? "--to" : "--from"));
    // Both times share one pattern, and the first that fails is quoted in the error.
    for (auto [text, into] : {std::pair{&*from, &request.from}, std::pair{&*to, &request.to}}) {
        const auto time = parseDateTime(*text, kDateTimePattern);
        if (!time)
            throw UsageError("\"" + *text + "\" is not a date and time of the form dd/mm/yyyy hh:nn");
        *into = *time;
    }
    // Equal times are refused before the order check, so each case gets its own message.
    if (request.to == request.from)
        throw UsageError("the period is empty: it ends when it starts (" + *from + ")");
    if (request.to < request.from)
        throw UsageError("the period ends (" + *to + ") before it starts (" + *from + ")");
    // The display dialog's fields bring the numbers into 1 to 20 and 1 to 10; say so when they do.
    auto inRange = [](const char* option, const std::string& text, std::string ruled) {
        // The text must be a whole number, and ruled is its clamped form. A warning is printed
        // only when their values differ, so a ruled "5" for "05" passes silently, while any
        // changed value is named before it is used.
        if (!tryParseInt(text))
            throw UsageError(std::string(option) + " wants a whole number, not \"" + text + "\"");
        if (ruled != text && parseInt(ruled) != parseInt(text))
            std::cerr << "velmor-cli: " << option << " " << text << " is out of range; " << ruled
                      << " is used\n";
        return ruled;
    };
    // These clamps know only the dialog's limits; runActivity cuts the values again to what the
    // file's length allows.
    request.cumulation = inRange("--cumul", request.cumulation, clampCumulation(request.cumulation));
    request.smoothing = inRange("--smooth", request.smoothing, clampSmoothingWidth(request.smoothing));
    return request;
}

std::string timeText(DateTime time) {
    return formatDateTime(time, kDateTimePattern);
}

// Why the ISO 11929 result could not be computed, in one line.
std::string isoProblemText(const Iso11929Result& iso, const HeaderValues& header) {
    if (iso.problem == Iso11929Problem::NoMeasurement)
        return "no measurement of sensor 1 in the period";
    // The element's remainder by kFieldsPerBlock is its field within a sensor block, which picks
    // both the label and the wording. The background noise field may be 0 but not negative, and
    // the others must exceed 0.
    const int field = iso.headerElement % kFieldsPerBlock;
    const std::string value = "header value " + formatInt(iso.headerElement) + " (" +
                              Labels::english().sensor[static_cast<std::size_t>(field)] + ") \"" +
                              header[static_cast<std::size_t>(iso.headerElement)] + "\"";
    if (iso.problem == Iso11929Problem::HeaderNotNumber)
        return value + " is not a number";
    return value + (field == sensor::kRadonBackgroundNoise ? " is negative" : " is not above 0");
}

void printIsoText(const Iso11929Result& iso, const HeaderValues& header, double calibrationUncertainty) {
    std::cout << "ISO 11929 (k = 1.645, gamma = 5 %";
    if (calibrationUncertainty > 0)
        std::cout << ", u_rel(w) = " << calibrationUncertaintyText(calibrationUncertainty);
    std::cout << "):\n";
    // Without limits nothing numeric can be printed, so the reason takes the place of every line.
    if (!iso.limits) {
        std::cout << "  not computed: " << isoProblemText(iso, header) << "\n";
        return;
    }
    const Iso11929Texts t = formatIso11929(iso);
    std::cout << "  Gross counts:                " << formatInt(roundToInt(*iso.grossCounts)) << " in "
              << formatFixed(*iso.countingHours, 2) << " h\n"
              << "  Background:                  " << jsonNumber(*iso.backgroundRate) << " /h counted over "
              << jsonNumber(*iso.backgroundHours) << " h\n"
              << "  Calibration factor:          " << formatFixed(*iso.calibrationFactor, 4)
              << " Bq/m3 per pulse/h\n"
              << "  Activity (Bq/m3):            " << t.activity << " +/- " << t.standardUncertainty
              << " (standard uncertainty)\n"
              << "  Decision threshold (Bq/m3):  " << t.decisionThreshold << "\n"
              << "  Detection limit (Bq/m3):     "
              << (iso.limits->detectionLimit ? t.detectionLimit : "none (k u_rel(w) >= 1)") << "\n";
    // A detected result gives the best estimate and the 95 % coverage interval. Otherwise the
    // detection limit is repeated, or "none" when it does not exist.
    if (iso.limits->detected)
        std::cout << "  Result:                      detected; best estimate " << t.bestEstimate
                  << " Bq/m3, coverage interval " << t.coverageLow << " to " << t.coverageHigh
                  << " Bq/m3 (95 %)\n";
    else
        std::cout
            << "  Result:                      not detected (activity not above the decision threshold); "
               "detection limit "
            << (iso.limits->detectionLimit ? t.detectionLimit + " Bq/m3" : "none") << "\n";
}

// Text output without the ISO part, which runActivity prints after it.
void printText(const Request& request, const DisplayState& state, int smoothing,
               const ActivityResult& result) {
    std::cout << "File:                        " << request.file << "\n"
              << "Period:                      " << timeText(state.activityStart) << " - "
              << timeText(state.activityEnd) << " (" << durationText(state.activityStart, state.activityEnd)
              << ")\n"
              << "Display:                     cumulation " << state.cumulation << ", smoothing " << smoothing
              << ", peak filter " << (state.peakFilter ? "on" : "off") << "\n"
              << "Points:                      " << result.points << "\n"
              << "Average (Bq/m3):             " << result.texts.mean << "\n"
              << "Detection Threshold (Bq/m3): " << result.texts.threshold << "\n";
}

void printJson(const Request& request, const DisplayState& state, int smoothing,
               const ActivityResult& result) {
    JsonObject root;
    root.add("file", request.file);
    root.add("from", timeText(state.activityStart));
    root.add("to", timeText(state.activityEnd));
    root.add("duration", durationText(state.activityStart, state.activityEnd));
    // The JSON carries both the formatted texts and the numbers. addRaw inserts numbers, booleans
    // and null unquoted, and a missing mean or threshold becomes null.
    root.addNumber("hours", static_cast<double>(result.hours));
    root.addNumber("cumulation", state.cumulation);
    root.addNumber("smoothing", smoothing);
    root.addRaw("peakFilter", state.peakFilter ? "true" : "false");
    root.addNumber("points", static_cast<double>(result.points));
    root.add("average", result.texts.mean);
    root.addRaw("mean", result.mean ? jsonNumber(*result.mean) : "null");
    root.add("threshold", result.texts.threshold);
    root.addRaw("thresholdValue", result.threshold ? jsonNumber(*result.threshold) : "null");
    root.addRaw("iso11929", isoJson(result.iso));
    std::cout << root.text() << "\n";
}

} // namespace

int runActivity(Arguments args) {
    // parse throws UsageError on bad arguments before any file is loaded.
    const auto request = std::optional<Request>(parse(args));

    std::optional<MeasurementData> loaded = loadForCommand(request->file);
    // A file that cannot be loaded ends with kDataError and no further message here.
    if (!loaded)
        return kDataError;
    MeasurementData& data = *loaded;
    const MeasurementSeries& series = data.series;
    // The count of radon pulse values for sensor 0 serves as the file's measurement count, and the
    // display needs two or more.
    const std::size_t length = series.values(Quantity::RadonPulses, 0).size();
    if (length < 2) {
        std::cerr << "velmor-cli: " << request->file << ": fewer than two measurements, nothing to display\n";
        return kDataError;
    }

    const std::string fileSpan =
        timeText(series.firstMeasurementTime) + " - " + timeText(series.lastMeasurementTime);
    // A period wholly outside the file is a usage error. One that only partly overlaps gets a
    // warning and is later cut by the clamps below.
    if (request->to < series.firstMeasurementTime || request->from > series.lastMeasurementTime) {
        std::cerr << "velmor-cli: the period lies wholly outside " << request->file << ", which covers "
                  << fileSpan << "\n";
        return kUsageError;
    }
    if (request->from < series.firstMeasurementTime || request->to > series.lastMeasurementTime)
        std::cerr << "velmor-cli: the period is cut to the file, which covers " << fileSpan << "\n";

    // The display dialog's "OK": window 1 alone, drawing radon in Bq/m3 over the whole file.
    DisplayState state;
    state.windowVisible = {false, true, false, false, false};
    // The requested values are cut to what length measurements allow; if either changes, one
    // warning names both values used.
    state.cumulation = cutCumulation(parseInt(request->cumulation), length);
    state.peakFilter = request->peakFilter;
    const int smoothing = cutSmoothing(parseInt(request->smoothing), length);
    if (state.cumulation != parseInt(request->cumulation) || smoothing != parseInt(request->smoothing))
        std::cerr << "velmor-cli: the file's " << length << " measurements allow a cumulation of "
                  << state.cumulation << " and a smoothing of " << smoothing << "; those are used\n";
    ChartRequest chart;
    // Only the first of the three quantity slots is filled, with radon activity of sensor 0, so
    // only the first smoothing width matters; the range is the whole file.
    chart.quantities = {SensorQuantity{Quantity::RadonActivity, 0}, std::nullopt, std::nullopt};
    chart.smoothing = {smoothing, 1, 1};
    chart.range = {series.firstMeasurementTime, series.lastMeasurementTime};
    const ChartContents contents = displayCharts(series, chart, state);

    // The activity dialog: the start typed and left first (the end field still holding the display end),
    // then the end; then "Apply".
    const DateTime start = clampActivityStart(request->from, state.displayEnd, state.displayStart).value;
    const DateTime end = clampActivityEnd(start, request->to, state.displayEnd).value;
    ActivityResult result =
        computeActivity(data, state, start, end, {QualifyingWindow{&contents.windows[0], 0}, {}, {}});
    // With a calibration uncertainty, the ISO result is computed again over the same period and
    // slot, replacing the one computeActivity filled.
    if (request->calibrationUncertainty > 0)
        result.iso = iso11929ForPeriod(data, start, end, result.slot, request->calibrationUncertainty);
    // Status is checked after computing: a period outside the file or too short ends as a usage
    // error with nothing printed on standard output.
    if (result.status == ActivityStatus::OutsideFile) {
        std::cerr << "velmor-cli: the period lies outside " << request->file << ", which covers " << fileSpan
                  << "\n";
        return kUsageError;
    }
    if (result.status == ActivityStatus::GapTooShort) {
        std::cerr << "velmor-cli: " << kGapTooShortMessage << " (the period, cut to the file, is "
                  << durationText(start, end) << ")\n";
        return kUsageError;
    }
    // The JSON includes the ISO object, while the text output prints it as a separate block.
    if (request->json) {
        printJson(*request, state, smoothing, result);
    } else {
        printText(*request, state, smoothing, result);
        printIsoText(result.iso, data.header, request->calibrationUncertainty);
    }
    return kSuccess;
}

} // namespace velmor::cli
