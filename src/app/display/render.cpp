// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/render.hpp"

#include "app/display/chart_area.hpp"
#include "app/display/display_choice.hpp"
#include "app/base/paths.hpp"
#include "app/base/window_caption.hpp"
#include "app/display/printed_page.hpp"
#include "app/display/saved_images.hpp"
#include "base/errors.hpp"
#include "display/quantity_lists.hpp"
#include "base/numbers.hpp"
#include "files/measurement_loader.hpp"
#include "files/profile_file.hpp"

#include <QImage>
#include <QBuffer>
#include <QTextStream>

namespace velmor {

namespace {
// The saved configuration, where a value that cannot be used (a window switch that is no number, a list
// position past the list, a colour that is none) takes its default and standard error names it: a picture is
// never left blank by a hand-edited velmor.ini.
DisplayConfig configFor(const SettingsFile& settings, std::size_t listSize, std::size_t stripCount,
                        QTextStream& errors) {
    // A settings file with no display section gives the first-start configuration, as a first run
    // would.
    if (!hasDisplayConfig(settings))
        return firstStartDisplayConfig();
    DisplayConfig config = readDisplayConfig(settings);
    const DisplayConfig defaults = firstStartDisplayConfig();
    // The raw text of each key is read again from the same file. Keys that fail the checks below
    // are reset one field at a time, and the rest of the read configuration is kept.
    const ProfileFile profile = ProfileFile::load(settings.path());
    // check() leaves three cases alone: a missing key, and text that parses to an integer accepted
    // by usable. Otherwise it puts the default back and writes one line to errors. For example,
    // color1=16777216 parses but is above 0xFFFFFF, so the default colour is drawn and the message
    // ends "color1=16777216 is not a colour; the default is drawn".
    auto check = [&](const std::string& key, auto usable, auto useDefault, const char* why) {
        const auto text = profile.value(kDisplaySection, key);
        const auto value = text ? tryParseInt(*text) : std::nullopt;
        if (!text || (value && usable(*value)))
            return;
        useDefault();
        errors << toQString(settings.path()) << QStringLiteral(": [%1] %2=%3 ")
                                                    .arg(QLatin1String(kDisplaySection), QString::fromStdString(key),
                                                         QString::fromStdString(*text))
               << why << QStringLiteral("; the default is drawn\n");
    };
    // position(size) builds a predicate that accepts indexes from 0 to size − 1. With size 5,
    // values 0 to 4 pass while −1 and 5 fail. With size 0 every value fails.
    auto position = [](std::size_t size) {
        return [size](int value) { return value >= 0 && static_cast<std::size_t>(value) < size; };
    };
    // A colour is any value from 0 to 0xFFFFFF, so negatives and anything wider than 24 bits are
    // rejected.
    const auto colour = [](int value) { return value >= 0 && value <= 0xFFFFFF; };
    // The window switches accept any integer. Only text that is not a number falls back to the
    // default.
    for (std::size_t n = 0; n < 4; ++n)
        check("window" + std::to_string(n + 1), [](int) { return true; },
              [&] { config.windows[n] = defaults.windows[n]; }, "is not a number");
    // Each of the three curves has a main-list position, a strip position and one colour for each.
    // Positions are bounded by the list size and the strip count passed in.
    for (std::size_t n = 0; n < 3; ++n) {
        const std::string number = std::to_string(n + 1);
        check("courbe" + number, position(listSize), [&] { config.curves[n] = defaults.curves[n]; },
              "is not a position of the list of quantities");
        check("courbe4" + number, position(stripCount),
              [&] { config.stripCurves[n] = defaults.stripCurves[n]; },
              "is not a position of the list of control data");
        check("color" + number, colour, [&] { config.colours[n] = defaults.colours[n]; }, "is not a colour");
        check("color4" + number, colour, [&] { config.stripColours[n] = defaults.stripColours[n]; },
              "is not a colour");
    }
    return config;
}

// Only a ".bmp" suffix, in any case, gives a bitmap. Every other name is encoded as PNG into
// memory.
QByteArray imageBytes(const QImage& image, const QString& output) {
    if (output.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return bmpBytes(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

// The function loads the file, builds a chart area that is never shown, applies the saved choice,
// captures it and writes it out. Every failure path writes to errors and returns 2.
int renderMeasurementFile(const RenderRequest& request, const std::filesystem::path& programDirectory,
                          QTextStream& errors) {
    try {
        const std::filesystem::path file = toPath(request.measurementFile);
        MeasurementData data;
        if (loadMeasurementFile(file, data) != LoadResult::Loaded) {
            errors << QString::fromStdString(data.loadReport.invalidReason) << '\n';
            return 2;
        }
        // Notices from loading are reported but do not stop the render.
        if (data.loadReport.anyNotice())
            errors << request.measurementFile << QStringLiteral(": ")
                   << QString::fromStdString(data.loadReport.notice()) << '\n';
        // At least two measurements are needed for a line. A shorter series is refused rather than
        // drawn empty.
        if (data.series.length() < 2) {
            errors << request.measurementFile << QStringLiteral(": fewer than two measurements, nothing to draw\n");
            return 2;
        }
        // The English labels are always used here.
        const Labels& labels = Labels::english();
        ChartArea area;
        area.setData(&data);
        // With the default 1200×800 size, the frame the layout counts from is 1208×856.
        area.resize(request.size);
        // The frame the layout counts from, chosen so that the windows keep 8 pixels from every edge.
        area.setFrameSize(request.size + QSize(8, 56));
        const std::filesystem::path settingsFile = programDirectory / kSettingsFileName;
        const std::vector<QuantityEntry> list = quantityList(data, labels.quantityNames);
        // The list and strip sizes bound the positions configFor accepts. The time range covers
        // the whole file.
        DisplayChoice choice{
            configFor(SettingsFile(settingsFile), list.size(), stripNames(labels).size(), errors),
            wholeFileRange(data)};
        applyDisplayChoice(area, data, choice, list, labels);
        // The picture never replaces the file drawn nor the settings read.
        const bool pdf = request.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        // The measurement file and the settings file are passed as files that are read, so the
        // output can replace neither. A PDF uses pdfPage's default A4 landscape layout.
        writeWhole(toPath(request.output),
                   pdf ? pdfPage({area.capture(), request.title, windowCaption(request.measurementFile)})
                       : imageBytes(area.capture(), request.output),
                   {file, settingsFile});
        return 0;
    } catch (const Error& error) {
        errors << QString::fromStdString(error.what()) << '\n';
        return 2;
    } catch (const std::bad_alloc&) {
        errors << request.measurementFile << QStringLiteral(": not enough memory to draw the file\n");
        return 2;
    }
}

} // namespace velmor
