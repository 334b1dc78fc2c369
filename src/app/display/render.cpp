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
#include <QSaveFile>
#include <QTextStream>

namespace velmor {

namespace {
// Without a saved configuration, what a first start proposes.
DisplayConfig configFor(const SettingsFile& settings) {
    return readDisplayConfig(settings);
}

// Written beside the target and renamed into place. The reason it failed, or nothing.
QString writeImage(const QImage& image, const QString& output) {
    QSaveFile file(output);
    const QByteArray format = output.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? "BMP" : "PNG";
    if (file.open(QIODevice::WriteOnly) && image.save(&file, format.constData()) && file.commit())
        return {};
    return file.errorString().isEmpty() ? QStringLiteral("cannot write the image") : file.errorString();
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
        DisplayChoice choice{configFor(SettingsFile(programDirectory / kSettingsFileName)),
                             wholeFileRange(data)};
        applyDisplayChoice(area, data, choice, quantityList(data, labels.quantityNames), labels);
        if (request.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            writeWhole(toPath(request.output),
                       pdfPage({area.capture(), request.title, windowCaption(request.measurementFile)}));
            return 0;
        }
        if (const QString failure = writeImage(area.capture(), request.output); !failure.isEmpty()) {
            errors << QStringLiteral("Cannot write %1: %2\n").arg(request.output, failure);
            return 2;
        }
        return 0;
    } catch (const Error& error) {
        errors << QString::fromStdString(error.what()) << '\n';
        return 2;
    }
}

} // namespace velmor
