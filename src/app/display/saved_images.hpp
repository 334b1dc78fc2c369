// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a screenshot or a rendered page: the bytes go to a file beside the target, which is renamed into
// place once complete, so a full disk or a folder without write permission leaves any earlier file whole and
// is reported as a FileError naming the file.

#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <initializer_list>

namespace velmor {

class ChartArea;

// "Screenshot": the chart area as printed (no controls, no cursor lines) saved as a bitmap file.
void saveScreenshot(ChartArea& area, const std::filesystem::path& file);

// The image as a Windows bitmap file.
QByteArray bmpBytes(const QImage& image);
// `reads`: the files the command reads, which the picture must not replace.
void writeWhole(const std::filesystem::path& file, const QByteArray& bytes,
                std::initializer_list<std::filesystem::path> reads = {});

} // namespace velmor
