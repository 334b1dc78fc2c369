// velmor-cli activity: the mean radon volumic activity over a period, as the activity dialog shows it for a
// window drawing "Radon (Bq/m3)" over the whole file with the given cumulation, smoothing and peak filter.

#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "cli/commands.hpp"
#include "cli/json.hpp"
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
    request->json ? printJson(*request, state, smoothing, result)
                  : printText(*request, state, smoothing, result);
    return kSuccess;
}

} // namespace velmor::cli
