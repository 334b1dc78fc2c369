// Draws Velmor's icon: a radon curve over a chart with a radiation badge. One list of shapes gives both the
// scalable SVG and the PNG sizes, so they always show the same picture.
// Usage: velmor-make-icon OUT_FOLDER   (writes velmor.svg and velmor-SIZE.png)
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <variant>
#include <vector>

namespace {

constexpr double kCanvas = 256;
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct Background {
    QRectF rect;
    double radius;
    QColor top, bottom;
};
struct Line {
    QPointF from, to;
    QColor colour;
    double width;
};
struct Area {
    QPolygonF points;
    QColor colour;
};
struct Curve {
    QPolygonF points;
    QColor colour;
    double width;
};
struct Disc {
    QPointF centre;
    double radius;
    QColor colour;
};
// A pie slice; angles in degrees, clockwise on the screen from the positive x axis.
struct Slice {
    QPointF centre;
    double radius, start, sweep;
    QColor colour;
};
using Shape = std::variant<Background, Line, Area, Curve, Disc, Slice>;

std::vector<Shape> icon() {
    const QColor yellow(255, 210, 63), dark(34, 34, 34), grid(255, 255, 255, 46);
    const QPolygonF curve{{40, 176}, {70, 150}, {98, 162}, {126, 104}, {154, 124}, {182, 70}, {216, 88}};
    QPolygonF area = curve;
    area << QPointF(216, 208) << QPointF(40, 208);
    std::vector<Shape> shapes{
        Background{{12, 12, 232, 232}, 44, QColor(38, 120, 150), QColor(16, 48, 74)},
        Line{{40, 88}, {216, 88}, grid, 4},
        Line{{40, 128}, {216, 128}, grid, 4},
        Line{{40, 168}, {216, 168}, grid, 4},
        Area{area, QColor(255, 210, 63, 64)},
        Curve{curve, yellow, 14},
        Disc{{184, 184}, 54, yellow},
    };
    for (double centre : {-150.0, -30.0, 90.0})
        shapes.push_back(Slice{{184, 184}, 42, centre - 30, 60, dark});
    shapes.push_back(Disc{{184, 184}, 12, yellow});
    shapes.push_back(Disc{{184, 184}, 8, dark});
    return shapes;
}

QString number(double value) {
    return QString::number(std::round(value * 100) / 100, 'g', 8);
}
QString colour(const QColor& c) {
    return c.name(QColor::HexRgb);
}
QString opacity(const char* attribute, const QColor& c) {
    return c.alpha() == 255 ? QString() : QStringLiteral(" %1=\"%2\"").arg(attribute, number(c.alphaF()));
}
QString pointList(const QPolygonF& points) {
    QStringList list;
    for (const QPointF& p : points)
        list << number(p.x()) + ',' + number(p.y());
    return list.join(' ');
}
QPointF onCircle(QPointF centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

struct SvgWriter {
    QTextStream& out;
    void operator()(const Background& b) const {
        out << "  <defs>\n    <linearGradient id=\"background\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
            << "      <stop offset=\"0\" stop-color=\"" << colour(b.top) << "\"/>\n"
            << "      <stop offset=\"1\" stop-color=\"" << colour(b.bottom) << "\"/>\n"
            << "    </linearGradient>\n  </defs>\n"
            << "  <rect x=\"" << number(b.rect.x()) << "\" y=\"" << number(b.rect.y()) << "\" width=\""
            << number(b.rect.width()) << "\" height=\"" << number(b.rect.height()) << "\" rx=\""
            << number(b.radius) << "\" fill=\"url(#background)\"/>\n";
    }
    void operator()(const Line& l) const {
        out << "  <line x1=\"" << number(l.from.x()) << "\" y1=\"" << number(l.from.y()) << "\" x2=\""
            << number(l.to.x()) << "\" y2=\"" << number(l.to.y()) << "\" stroke=\"" << colour(l.colour)
            << "\"" << opacity("stroke-opacity", l.colour) << " stroke-width=\"" << number(l.width)
            << "\" stroke-linecap=\"round\"/>\n";
    }
    void operator()(const Area& a) const {
        out << "  <polygon points=\"" << pointList(a.points) << "\" fill=\"" << colour(a.colour) << "\""
            << opacity("fill-opacity", a.colour) << "/>\n";
    }
    void operator()(const Curve& c) const {
        out << "  <polyline points=\"" << pointList(c.points) << "\" fill=\"none\" stroke=\""
            << colour(c.colour) << "\" stroke-width=\"" << number(c.width)
            << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }
    void operator()(const Disc& d) const {
        out << "  <circle cx=\"" << number(d.centre.x()) << "\" cy=\"" << number(d.centre.y()) << "\" r=\""
            << number(d.radius) << "\" fill=\"" << colour(d.colour) << "\"/>\n";
    }
    void operator()(const Slice& s) const {
        const QPointF from = onCircle(s.centre, s.radius, s.start);
        const QPointF to = onCircle(s.centre, s.radius, s.start + s.sweep);
        out << "  <path d=\"M " << number(s.centre.x()) << ',' << number(s.centre.y()) << " L "
            << number(from.x()) << ',' << number(from.y()) << " A " << number(s.radius) << ','
            << number(s.radius) << " 0 0 1 " << number(to.x()) << ',' << number(to.y()) << " Z\" fill=\""
            << colour(s.colour) << "\"/>\n";
    }
};

struct Painter {
    QPainter& p;
    void operator()(const Background& b) const {
        QLinearGradient gradient(b.rect.topLeft(), b.rect.bottomLeft());
        gradient.setColorAt(0, b.top);
        gradient.setColorAt(1, b.bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawRoundedRect(b.rect, b.radius, b.radius);
    }
    void operator()(const Line& l) const {
        p.setPen(QPen(l.colour, l.width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(l.from, l.to);
    }
    void operator()(const Area& a) const {
        p.setPen(Qt::NoPen);
        p.setBrush(a.colour);
        p.drawPolygon(a.points);
    }
    void operator()(const Curve& c) const {
        p.setPen(QPen(c.colour, c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(c.points);
    }
    void operator()(const Disc& d) const {
        p.setPen(Qt::NoPen);
        p.setBrush(d.colour);
        p.drawEllipse(d.centre, d.radius, d.radius);
    }
    void operator()(const Slice& s) const {
        // Qt counts angles anticlockwise on the screen.
        QPainterPath path(s.centre);
        path.arcTo(QRectF(s.centre - QPointF(s.radius, s.radius), QSizeF(2 * s.radius, 2 * s.radius)),
                   -s.start, -s.sweep);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(s.colour);
        p.drawPath(path);
    }
};

bool writeSvg(const QString& name, const std::vector<Shape>& shapes) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
           "256\">\n";
    for (const Shape& shape : shapes)
        std::visit(SvgWriter{out}, shape);
    out << "</svg>\n";
    out.flush();
    return file.error() == QFile::NoError;
}

bool writePng(const QString& name, int size, const std::vector<Shape>& shapes) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kCanvas, size / kCanvas);
    for (const Shape& shape : shapes)
        std::visit(Painter{painter}, shape);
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
    const std::vector<Shape> shapes = icon();
    bool written = writeSvg(folder + "/velmor.svg", shapes);
    for (int size : kSizes)
        written = writePng(QStringLiteral("%1/velmor-%2.png").arg(folder).arg(size), size, shapes) && written;
    if (!written) {
        std::fprintf(stderr, "velmor-make-icon: cannot write into %s\n", argv[1]);
        return 2;
    }
    return 0;
}
