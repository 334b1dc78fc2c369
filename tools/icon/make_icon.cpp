// SPDX-License-Identifier: GPL-3.0-or-later
// Writes Velmor's icons from the emblem the program paints (src/app/shell/emblem.hpp): the scalable SVG and
// the PNG sizes, so the menu shows what the start screen shows.
// Usage: velmor-make-icon OUT_FOLDER   (writes velmor.svg and velmor-SIZE.png)
#include "app/shell/emblem.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

using namespace velmor;

// PNG sizes in pixels; each is written as velmor-SIZE.png.
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString number(double value) {
    return QString::number(std::round(value * 100) / 100, 'g', 8);
}
// Written as #rrggbb; alpha is not written.
QString colour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Visitor with one overload per emblem shape type. Each overload appends one SVG element to out,
// in the emblem's 0 to 100 coordinates.
struct SvgWriter {
    QTextStream& out;
    void operator()(const EmblemBadge& b) const {
        const QPointF centre = b.bounds.center();
        // userSpaceOnUse puts the gradient's centre and radius in the same coordinates as the
        // ellipse.
        out << "  <defs>\n    <radialGradient id=\"badge\" gradientUnits=\"userSpaceOnUse\" cx=\""
            << number(b.gradientCentre.x()) << "\" cy=\"" << number(b.gradientCentre.y()) << "\" r=\""
            << number(b.gradientRadius) << "\">\n"
            << "      <stop offset=\"0\" stop-color=\"" << colour(b.inner) << "\"/>\n"
            << "      <stop offset=\"1\" stop-color=\"" << colour(b.outer) << "\"/>\n"
            << "    </radialGradient>\n  </defs>\n"
            << "  <ellipse cx=\"" << number(centre.x()) << "\" cy=\"" << number(centre.y()) << "\" rx=\""
            << number(b.bounds.width() / 2) << "\" ry=\"" << number(b.bounds.height() / 2)
            << "\" fill=\"url(#badge)\" stroke=\"" << colour(b.ring) << "\" stroke-width=\""
            << number(b.ringWidth) << "\"/>\n";
    }
    void operator()(const EmblemStroke& s) const {
        QStringList path;
        // Each polyline starts with M and continues with L, all in one path. For example, points
        // (10,20) and (30,40) give "M10,20 L30,40".
        for (const QPolygonF& line : s.lines)
            for (qsizetype i = 0; i < line.size(); ++i)
                path << QStringLiteral("%1%2,%3")
                            .arg(i == 0 ? 'M' : 'L')
                            .arg(number(line[i].x()), number(line[i].y()));
        out << "  <path d=\"" << path.join(' ') << "\" fill=\"none\" stroke=\"" << colour(s.colour)
            << "\" stroke-width=\"" << number(s.width)
            << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }
    void operator()(const EmblemFill& f) const {
        if (f.ellipse) {
            const QPointF centre = f.bounds.center();
            out << "  <ellipse cx=\"" << number(centre.x()) << "\" cy=\"" << number(centre.y()) << "\" rx=\""
                << number(f.bounds.width() / 2) << "\" ry=\"" << number(f.bounds.height() / 2) << "\" fill=\""
                << colour(f.colour) << "\"/>\n";
            return;
        }
        out << "  <rect x=\"" << number(f.bounds.x()) << "\" y=\"" << number(f.bounds.y()) << "\" width=\""
            << number(f.bounds.width()) << "\" height=\"" << number(f.bounds.height()) << "\"";
        // rx is written only for rounded rectangles.
        if (f.radius > 0)
            out << " rx=\"" << number(f.radius) << "\"";
        out << " fill=\"" << colour(f.colour) << "\"/>\n";
    }
};

bool writeSvg(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    // The 0 to 100 viewBox matches the emblem's coordinates, shown at 256 pixels. Shapes follow
    // emblemShapes order, so later ones are drawn on top.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 100 "
           "100\">\n";
    for (const EmblemShape& shape : emblemShapes())
        std::visit(SvgWriter{out}, shape);
    out << "</svg>\n";
    out.flush();
    // Open failures return earlier; write errors are caught here after the flush.
    return file.error() == QFile::NoError;
}

bool writePng(const QString& name, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the emblem's 100-unit space to the image. For example, size 16 gives a factor of
    // 0.16.
    painter.scale(size / 100.0, size / 100.0);
    paintEmblem(painter);
    // Painting must end before the image is saved.
    painter.end();
    return image.save(name, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmor-make-icon OUT_FOLDER\n");
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool written = writeSvg(folder + "/velmor.svg");
    for (int size : kSizes)
        written = writePng(QStringLiteral("%1/velmor-%2.png").arg(folder).arg(size), size) && written;
    // Any file that could not be written gives exit code 2.
    if (!written) {
        std::fprintf(stderr, "velmor-make-icon: cannot write into %s\n", argv[1]);
        return 2;
    }
    return 0;
}
