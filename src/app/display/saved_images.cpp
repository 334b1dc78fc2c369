// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/saved_images.hpp"

#include "app/display/chart_area.hpp"
#include "files/output_file.hpp"

#include <QBuffer>
#include <string_view>

namespace velmor {

// The image is converted to RGB888 before saving, so the bitmap holds 24-bit pixels with no alpha,
// whatever the capture's format.
QByteArray bmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // 24 bits per pixel, as the screen shows it.
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// The capture is taken before the cursors are deleted and the area repainted. Because the write
// comes last, a FileError from it still leaves the cursors gone.
void saveScreenshot(ChartArea& area, const std::filesystem::path& file) {
    const QImage image = area.capture();
    area.deleteCursors();
    area.update();
    writeWhole(file, bmpBytes(image));
}

// commit() is the last step, so the target is replaced only after every byte has been written.
void writeWhole(const std::filesystem::path& file, const QByteArray& bytes,
                std::initializer_list<std::filesystem::path> reads) {
    OutputFile out(file, OutputFile::Replace::Atomically, reads);
    out.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    out.commit();
}

} // namespace velmor
