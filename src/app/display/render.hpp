// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless render: a measurement file drawn as the main window's chart area into an image file, with the
// saved display configuration applied as the display dialog's "OK" would.

#include <QSize>
#include <QString>
#include <filesystem>

class QTextStream;

namespace velmor {

struct RenderRequest {
    QString output; // .png or .bmp; .pdf for the printed page (one landscape page, as "Print" lays it out)
    QString measurementFile;
    QSize size{1200, 800};
    QString title; // the printed page's title
};

// 0 when the image was written; 2 when the file cannot be read or drawn or the image cannot be written,
// with the message (naming the file) on `errors`.
int renderMeasurementFile(const RenderRequest& request, const std::filesystem::path& programDirectory,
                          QTextStream& errors);

} // namespace velmor
