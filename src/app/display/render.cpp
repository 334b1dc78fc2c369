#include "app/display/render.hpp"

#include "app/display/chart_area.hpp"
#include "app/display/display_choice.hpp"
#include "app/base/paths.hpp"
#include "app/base/window_caption.hpp"
#include "app/display/printed_page.hpp"
#include "app/display/saved_images.hpp"
#include "base/errors.hpp"
#include "display/quantity_lists.hpp"
#include "files/measurement_loader.hpp"

#include <QImage>
#include <QBuffer>
#include <QTextStream>

namespace velmor {

namespace {
// Without a saved configuration: the three windows on the first three quantities of the list and the
// control data on "Connect", "Pump" and "Heating".
DisplayConfig configFor(const SettingsFile& settings) {
    if (hasDisplayConfig(settings))
        return readDisplayConfig(settings);
    DisplayConfig config;
    config.windows = {true, true, true, true};
    config.curves = {0, 1, 2};
    config.stripCurves = {0, 1, 2};
    return config;
}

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

int renderMeasurementFile(const RenderRequest& request, const std::filesystem::path& programDirectory,
                          QTextStream& errors) {
    try {
        const std::filesystem::path file = toPath(request.measurementFile);
        MeasurementData data;
        if (loadMeasurementFile(file, data) != LoadResult::Loaded) {
            errors << request.measurementFile << QStringLiteral(": invalid file\n");
            return 2;
        }
        if (data.series.length() < 2) {
            errors << request.measurementFile << QStringLiteral(": fewer than two measurements, nothing to draw\n");
            return 2;
        }
        const Labels& labels = Labels::english();
        ChartArea area;
        area.setData(&data);
        area.resize(request.size);
        // The frame the layout counts from, chosen so that the windows keep 8 pixels from every edge.
        area.setFrameSize(request.size + QSize(8, 56));
        const std::filesystem::path settingsFile = programDirectory / kSettingsFileName;
        DisplayChoice choice{configFor(SettingsFile(settingsFile)), wholeFileRange(data)};
        applyDisplayChoice(area, data, choice, quantityListNames(data, labels.quantityNames), labels);
        // The picture never replaces the file drawn nor the settings read.
        const bool pdf = request.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        writeWhole(toPath(request.output),
                   pdf ? pdfPage({area.capture(), request.title, windowCaption(request.measurementFile)})
                       : imageBytes(area.capture(), request.output),
                   {file, settingsFile});
        return 0;
    } catch (const Error& error) {
        errors << QString::fromStdString(error.what()) << '\n';
        return 2;
    }
}

} // namespace velmor
