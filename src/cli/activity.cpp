// velmor-cli activity: the mean radon volumic activity over a period, as the activity dialog shows it for a
// window drawing "Radon (Bq/m3)" over the whole file with the given cumulation, smoothing and peak filter,
// and the ISO 11929 result over the raw measurements of the period.

#include "analysis/iso11929.hpp"
#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "data/labels.hpp"
#include "display/display_charts.hpp"
#include "display/volumic_activity.hpp"
#include "files/measurement_loader.hpp"

#include <iostream>
#include <optional>

namespace velmor::cli {

namespace {

constexpr const char* kUsage =
    "usage: velmor-cli activity FILE.mra --from \"dd/mm/yyyy hh:nn\" --to \"dd/mm/yyyy hh:nn\" [--cumul N] "
    "[--smooth N] [--peak-filter] [--json]\n";

struct Request {
    std::string file;
    DateTime from = 0, to = 0;
    std::string cumulation = "1", smoothing = "1";
    bool peakFilter = false;
    bool json = false;
};

int usageError(const std::string& why) {
    std::cerr << "velmor-cli: " << why << "\n" << kUsage;
    return kUsageError;
}

std::optional<Request> parse(Arguments args, std::string& why) {
    Options options(args);
    Request request;
    request.json = options.flag("--json");
    request.peakFilter = options.flag("--peak-filter");
    std::string from, to;
    const bool hasFrom = options.value("--from", from);
    const bool hasTo = options.value("--to", to);
    options.value("--cumul", request.cumulation);
    options.value("--smooth", request.smoothing);
    const auto files = options.positional();
    if (files.size() != 1 || !options.unknown().empty() || !hasFrom || !hasTo) {
        why = "activity needs one file, --from and --to";
        return std::nullopt;
    }
    request.file = files[0];
    for (auto [text, into] : {std::pair{&from, &request.from}, std::pair{&to, &request.to}}) {
        const auto time = parseDateTime(*text, kDateTimePattern);
        if (!time) {
            why = "\"" + *text + "\" is not a date and time of the form dd/mm/yyyy hh:nn";
            return std::nullopt;
        }
        *into = *time;
    }
    for (const std::string* number : {&request.cumulation, &request.smoothing})
        if (!tryParseInt(*number)) {
            why = "\"" + *number + "\" is not a whole number";
            return std::nullopt;
        }
    // The display dialog's fields bring the numbers into 1 to 20 and 1 to 10.
    request.cumulation = CumulationFieldOnExit(request.cumulation);
    request.smoothing = SmoothingFieldOnExit(request.smoothing);
    return request;
}

std::string timeText(DateTime time) {
    return formatDateTime(time, kDateTimePattern);
}

std::string isoNumber(std::optional<double> value) {
    return value ? jsonNumber(*value) : "null";
}

// Why the ISO 11929 result could not be computed, in one line.
std::string isoProblemText(const Iso11929Result& iso, const HeaderValues& header) {
    if (iso.problem == Iso11929Problem::NoMeasurement)
        return "no measurement of sensor 1 in the period";
    const int field = iso.headerElement % kFieldsPerBlock;
    const std::string value = "header value " + formatInt(iso.headerElement) + " (" +
                              Labels::english().sensor[static_cast<std::size_t>(field)] + ") \"" +
                              header[static_cast<std::size_t>(iso.headerElement)] + "\"";
    if (iso.problem == Iso11929Problem::HeaderNotNumber)
        return value + " is not a number";
    return value + (field == sensor::kRadonBackgroundNoise ? " is negative" : " is not above 0");
}

void printIsoText(const Iso11929Result& iso, const HeaderValues& header) {
    std::cout << "ISO 11929 (k = 1.645, gamma = 5 %):\n";
    if (!iso.limits) {
        std::cout << "  not computed: " << isoProblemText(iso, header) << "\n";
        return;
    }
    const Iso11929Texts t = FormatIso11929(iso);
    std::cout << "  Gross counts:                " << formatInt(roundToInt(*iso.grossCounts)) << " in "
              << formatFixed(*iso.countingHours, 2) << " h\n"
              << "  Background:                  " << jsonNumber(*iso.backgroundRate) << " /h counted over "
              << jsonNumber(*iso.backgroundHours) << " h\n"
              << "  Calibration factor:          " << formatFixed(*iso.calibrationFactor, 4)
              << " Bq/m3 per pulse/h\n"
              << "  Activity (Bq/m3):            " << t.activity << " +/- " << t.standardUncertainty
              << " (standard uncertainty)\n"
              << "  Decision threshold (Bq/m3):  " << t.decisionThreshold << "\n"
              << "  Detection limit (Bq/m3):     " << t.detectionLimit << "\n";
    if (iso.limits->detected)
        std::cout << "  Result:                      detected; best estimate " << t.bestEstimate
                  << " Bq/m3, coverage interval " << t.coverageLow << " to " << t.coverageHigh
                  << " Bq/m3 (95 %)\n";
    else
        std::cout
            << "  Result:                      not detected (activity not above the decision threshold); "
               "detection limit "
            << t.detectionLimit << " Bq/m3\n";
}

std::string isoJson(const Iso11929Result& iso) {
    const Iso11929Limits* l = iso.limits ? &*iso.limits : nullptr;
    JsonObject o;
    o.addRaw("gross_counts", isoNumber(iso.grossCounts));
    o.addRaw("counting_time_h", isoNumber(iso.countingHours));
    o.addRaw("background_rate_per_h", isoNumber(iso.backgroundRate));
    o.addRaw("background_time_h", isoNumber(iso.backgroundHours));
    o.addRaw("calibration_factor", isoNumber(iso.calibrationFactor));
    o.addRaw("activity", l ? jsonNumber(l->activity) : "null");
    o.addRaw("standard_uncertainty", l ? jsonNumber(l->standardUncertainty) : "null");
    o.addRaw("decision_threshold", l ? jsonNumber(l->decisionThreshold) : "null");
    o.addRaw("detection_limit", l ? jsonNumber(l->detectionLimit) : "null");
    o.addRaw("detected", l ? (l->detected ? "true" : "false") : "null");
    o.addRaw("best_estimate", l ? isoNumber(l->bestEstimate) : "null");
    o.addRaw("coverage_low", l ? isoNumber(l->coverageLow) : "null");
    o.addRaw("coverage_high", l ? isoNumber(l->coverageHigh) : "null");
    return o.text();
}

void printText(const Request& request, const DisplayState& state, int smoothing,
               const ActivityResult& result) {
    std::cout << "File:                        " << request.file << "\n"
              << "Period:                      " << timeText(state.ActivityStart) << " - "
              << timeText(state.ActivityEnd) << " (" << DurationText(state.ActivityStart, state.ActivityEnd)
              << ")\n"
              << "Display:                     cumulation " << state.Cumulation << ", smoothing " << smoothing
              << ", peak filter " << (state.PeakFilter ? "on" : "off") << "\n"
              << "Points:                      " << result.points << "\n"
              << "Average (Bq/m3):             " << result.texts.mean << "\n"
              << "Detection Threshold (Bq/m3): " << result.texts.threshold << "\n";
}

void printJson(const Request& request, const DisplayState& state, int smoothing,
               const ActivityResult& result) {
    JsonObject root;
    root.add("file", request.file);
    root.add("from", timeText(state.ActivityStart));
    root.add("to", timeText(state.ActivityEnd));
    root.add("duration", DurationText(state.ActivityStart, state.ActivityEnd));
    root.addNumber("hours", static_cast<double>(result.hours));
    root.addNumber("cumulation", state.Cumulation);
    root.addNumber("smoothing", smoothing);
    root.addRaw("peakFilter", state.PeakFilter ? "true" : "false");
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
    std::string why;
    const auto request = parse(args, why);
    if (!request)
        return usageError(why);

    MeasurementData data;
    try {
        LoadObserver observer;
        observer.warning = [](const std::string& text) { std::cerr << "warning: " << text << "\n"; };
        if (LoadMeasurementFile(request->file, data, observer) != LoadResult::Loaded) {
            std::cerr << "velmor-cli: " << request->file
                      << ": Invalid file (no HEADER or MEASUREMENTS section)\n";
            return kDataError;
        }
    } catch (const Error& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    const MeasurementSeries& series = data.series;
    const std::size_t length = series.values(QtyRadonPulses, 0).size();
    if (length < 2) {
        std::cerr << "velmor-cli: " << request->file << ": fewer than two measurements, nothing to display\n";
        return kDataError;
    }

    // The display dialog's "OK": window 1 alone, drawing radon in Bq/m3 over the whole file.
    DisplayState state;
    state.WindowVisible = {false, true, false, false, false};
    state.Cumulation = CutCumulation(parseInt(request->cumulation), length);
    state.PeakFilter = request->peakFilter;
    const int smoothing = CutSmoothing(parseInt(request->smoothing), length);
    ChartRequest chart;
    chart.quantities = {QtyRadonActivity, 0, 0};
    chart.smoothing = {smoothing, 1, 1};
    chart.range = {series.FirstMeasurementTime, series.LastMeasurementTime};
    const ChartContents contents = DisplayCharts(series, chart, state);

    // The activity dialog: the start typed and left first (the end field still holding the display end),
    // then the end; then "Apply".
    const DateTime start = StartFieldOnExit(request->from, state.DisplayEnd, state.DisplayStart).value;
    const DateTime end = EndFieldOnExit(start, request->to, state.DisplayEnd).value;
    const ActivityResult result =
        ApplyActivity(data, state, start, end, {&contents.windows[0], nullptr, nullptr});
    if (result.status == ActivityStatus::OutsideFile) {
        std::cerr << "velmor-cli: the period lies outside " << request->file << "\n";
        return kUsageError;
    }
    if (result.status == ActivityStatus::GapTooShort) {
        std::cerr << "velmor-cli: " << kGapTooShortMessage << "\n";
        return kUsageError;
    }
    if (request->json) {
        printJson(*request, state, smoothing, result);
    } else {
        printText(*request, state, smoothing, result);
        printIsoText(result.iso, data.header);
    }
    return kSuccess;
}

} // namespace velmor::cli
