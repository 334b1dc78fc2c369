// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-cli report: the measurement report of a period as an archival PDF, and with --json every figure
// and flag of its page.

#include "app/report/report_pages.hpp"
#include "app/report/report_texts.hpp"
#include "base/datetime.hpp"
#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "cli/calibration_option.hpp"
#include "cli/commands.hpp"
#include "cli/iso_json.hpp"
#include "cli/json.hpp"
#include "cli/measurement_input.hpp"
#include "files/output_file.hpp"
#include "report/measurement_report.hpp"
#include "base/sha256.hpp"

#include <QApplication>
#include <cmath>
#include <iostream>

namespace velmor::cli {

namespace {

// The parsed command line: the measurement file to read, the PDF path given with -o, the report
// settings built from the options, and whether --json asks for the full figures on standard
// output.
struct Request {
    std::string file, output;
    ReportRequest report;
    bool json = false;
};

// Both ends of the period are required. A missing option and text that does not match
// kDateTimePattern each throw UsageError, so no report is ever built on a guessed time.
DateTime timeOption(const std::optional<std::string>& text, const char* name) {
    if (!text)
        throw UsageError(std::string("missing ") + name);
    const auto time = parseDateTime(*text, kDateTimePattern);
    if (!time)
        throw UsageError("\"" + *text + "\" is not a date and time of the form dd/mm/yyyy hh:nn");
    return *time;
}

// Every known option is taken from Options before rejectUnknown, so nothing valid is reported as
// unknown. The checks that need the positional file name, and the saved fields that depend on it,
// run only after that. A FileError raised here becomes a data error in runReport; any other
// exception leaves runReport.
Request parse(Arguments args) {
    Options options(args);
    Request request;
    ReportRequest& r = request.report;
    request.json = options.flag("--json");
    const auto from = options.value("--from");
    const auto to = options.value("--to");
    const auto protocol = options.value("--protocol");
    const auto reference = options.value("--reference");
    const auto unit = options.value("--unit");
    r.calibrationUncertainty = calibrationUncertainty(options.value("--calibration-uncertainty"));
    // Maps each free-text option to its ReportFields member, so that all five are read by one loop
    // and later written back through the member pointer.
    const std::pair<const char*, std::string ReportFields::*> typed[] = {
        {"--site", &ReportFields::site},         {"--address", &ReportFields::address},
        {"--customer", &ReportFields::customer}, {"--operator", &ReportFields::operatorName},
        {"--remarks", &ReportFields::remarks}};
    // The values are held here rather than stored at once, because the fields saved for the file
    // can only be loaded once the positional file name is known. The values typed now must then
    // overwrite them.
    std::vector<std::pair<std::string ReportFields::*, std::string>> given;
    for (const auto& [name, member] : typed)
        if (auto value = options.value(name))
            given.emplace_back(member, std::move(*value));
    const auto output = options.value("-o");
    options.rejectUnknown();
    request.file = options.positional(1, "the measurement file").front();
    if (!output)
        throw UsageError("missing -o REPORT.pdf");
    request.output = *output;
    r.start = timeOption(from, "--from");
    r.end = timeOption(to, "--to");
    // An equal start and end is rejected too, so every report covers a period of positive length.
    if (r.end <= r.start)
        throw UsageError("the period ends (" + *to + ") before or when it starts (" + *from + ")");
    if (protocol) {
        const auto named = protocolNamed(*protocol);
        if (!named)
            throw UsageError("--protocol is short-term, long-term or none, not \"" + *protocol + "\"");
        r.protocol = *named;
    }
    if (reference) {
        // Parsing alone would let an infinite or NaN level through; isfinite and the sign test
        // reject them. A level of exactly 0 is accepted.
        const auto level = tryParseReal(*reference);
        if (!level || !std::isfinite(*level) || *level < 0)
            throw UsageError("--reference wants a level in Bq/m3 of at least 0, not \"" + *reference + "\"");
        r.referenceLevel = *level;
    }
    // The comparison is exact, so "BQ" or "pCi" is rejected. Without --unit the report uses Bq/m3
    // only.
    if (unit && *unit != "bq" && *unit != "pci")
        throw UsageError("--unit is bq or pci, not \"" + *unit + "\"");
    r.unit = unit && *unit == "pci" ? ReportUnit::BqPerM3AndPciPerLitre : ReportUnit::BqPerM3;
    // The fields typed last time for this file, replaced by those given now.
    r.fields = loadReportFields(reportFieldsFile(request.file));
    // Only options actually given replace the saved text; a field not typed now keeps its saved
    // value.
    for (auto& [member, value] : given)
        r.fields.*member = std::move(value);
    // Only the last path component goes into the report, not the folder it was read from.
    r.fileName = std::filesystem::path(request.file).filename().string();
    return request;
}

std::string timeText(DateTime time) {
    return formatDateTime(time, kDateTimePattern);
}

// Returns ready-made JSON, either a quoted string or the bare null, for use with addRaw.
std::string optionalTime(const std::optional<DateTime>& time) {
    return time ? jsonString(timeText(*time)) : "null";
}

std::string reportJson(const MeasurementReport& r, const std::string& output) {
    const ReportRequest& q = r.request;
    JsonObject root;
    root.add("file", q.fileName);
    root.add("sha256", q.sha256);
    root.add("output", output);
    JsonObject identification;
    identification.add("probe", r.probeNumber);
    identification.add("firmware", r.firmware);
    identification.addNumber("sensors", r.sensorCount);
    identification.add("radon_coefficient", r.radonCoefficient);
    identification.add("latest_maintenance", r.latestMaintenance);
    identification.add("next_maintenance", r.nextMaintenance);
    identification.add("site", q.fields.site);
    identification.add("address", q.fields.address);
    identification.add("customer", q.fields.customer);
    identification.add("operator", q.fields.operatorName);
    identification.add("remarks", q.fields.remarks);
    root.addRaw("identification", identification.text());
    root.add("from", timeText(q.start));
    root.add("to", timeText(q.end));
    root.add("evaluated_from", timeText(r.protocol.usedStart));
    root.addNumber("duration_h", (q.end - q.start) * 24);
    root.addNumber("records_used", static_cast<double>(r.recordsUsed));
    JsonObject protocol;
    protocol.add("name", protocolName(q.protocol));
    // Added raw so that it is a JSON boolean rather than the string "true".
    protocol.addRaw("met", r.protocol.met() ? "true" : "false");
    protocol.add("reason", ReportTexts::protocolReason(r.protocol).toStdString());
    protocol.addNumber("longest_uninterrupted_h", r.protocol.longestRunHours);
    protocol.addNumber("required_h", protocolRule(q.protocol).minimumHours);
    root.addRaw("protocol", protocol.text());
    root.addNumber("calibration_uncertainty_percent", q.calibrationUncertainty * 100);
    root.addRaw("iso11929", isoJson(r.iso));
    // Exactly one of iso11929_problem and expanded_uncertainty is null: the problem text appears
    // only when no limits were computed, and the expanded uncertainty (kExpansionFactor times the
    // standard uncertainty) only when they were.
    root.addRaw("iso11929_problem",
                r.iso.limits ? "null" : jsonString(ReportTexts::isoProblem(r.iso).toStdString()));
    root.addRaw("expanded_uncertainty",
                r.iso.limits ? jsonNumber(kExpansionFactor * r.iso.limits->standardUncertainty) : "null");
    root.add("unit", q.unit == ReportUnit::BqPerM3 ? "bq" : "pci");
    JsonObject reference;
    reference.addNumber("level_bq_m3", q.referenceLevel);
    // The decision is null when the report made none.
    reference.addRaw("decision", r.decision ? jsonString(referenceDecisionName(*r.decision)) : "null");
    root.addRaw("reference", reference.text());
    JsonObject conditions;
    for (const ConditionFigures& c : r.conditions) {
        JsonObject figures;
        figures.addNumber("minimum", c.minimum);
        figures.addNumber("mean", c.mean);
        figures.addNumber("maximum", c.maximum);
        // Any quantity other than temperature or humidity is written under the pressure key.
        const char* name = c.quantity == Quantity::Temperature ? "temperature_c"
                           : c.quantity == Quantity::Humidity  ? "humidity_percent"
                                                               : "pressure_mbar";
        // An unmeasured quantity gives null, so a reader cannot mistake zeros for measured
        // minimum, mean and maximum values.
        conditions.addRaw(name, c.measured ? figures.text() : "null");
    }
    root.addRaw("conditions", conditions.text());
    std::vector<std::string> flags;
    for (const QualityFlag& flag : r.flags) {
        JsonObject o;
        o.add("kind", flagKindName(flag.kind));
        o.addRaw("from", optionalTime(flag.from));
        o.addRaw("to", optionalTime(flag.to));
        o.addNumber("count", flag.count);
        flags.push_back(o.text());
    }
    root.addRaw("flags", jsonArray(flags));
    root.add("appendix", r.appendixHourly ? "hourly" : "records");
    root.addNumber("appendix_rows", static_cast<double>(r.appendix.size()));
    return root.text();
}

} // namespace

// The steps run in order: parse, load, hash the input, build the report, draw the PDF, write it,
// then print to standard output. A summary or JSON appears only after the PDF has been committed.
int runReport(Arguments args) {
    Request request;
    try {
        request = parse(args);
    } catch (const FileError& error) {
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    std::optional<MeasurementData> loaded = loadForCommand(request.file);
    if (!loaded)
        return kDataError;
    try {
        // The hash is stored in the request before buildReport receives it; the JSON later reads
        // it back from report.request.
        request.report.sha256 = sha256OfFile(request.file);
        const MeasurementReport report = buildReport(*loaded, request.report);
        // A period with no counting record is only a warning; the PDF is still written and the
        // exit code is still success.
        if (report.recordsUsed == 0)
            std::cerr << "velmor-cli: the period holds no counting record of " << request.file
                      << "; the report says so\n";

        // The page is drawn by the program's own chart code, which needs a (windowless) application.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The windowless platform's notes (no runtime folder, no window hints) are not the user's business.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            // Warnings, information and debug messages are dropped; only critical and fatal ones
            // reach the error stream.
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::cerr << "velmor-cli: " << message.toStdString() << "\n";
        });
        // QApplication keeps references to argc and argv for its whole lifetime, so they are
        // static and outlive the object built below.
        static int argc = 1;
        static char name[] = "velmor-cli";
        static char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        const QByteArray pdf = reportPdf(
            {&*loaded, &report, QString::fromStdString(formatDateTime(nowLocal(), kDateTimePattern))});
        // The target is replaced atomically only at commit. An exception thrown while writing
        // skips the commit and the stdout line.
        OutputFile out(request.output, OutputFile::Replace::Atomically);
        out.write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        out.commit();
        if (request.json)
            std::cout << reportJson(report, request.output) << "\n";
        else
            std::cout << request.output << ": " << report.appendix.size() << " rows, protocol "
                      << (report.protocol.met() ? "met" : "not met") << ", reference level "
                      << (report.decision ? referenceDecisionName(*report.decision) : std::string_view("-"))
                      << "\n";
    } catch (const Error& error) {
        // Any Error from hashing, building, drawing or writing ends with a data error. The
        // QApplication is destroyed as the try block unwinds.
        std::cerr << "velmor-cli: " << error.what() << "\n";
        return kDataError;
    }
    return kSuccess;
}

} // namespace velmor::cli
