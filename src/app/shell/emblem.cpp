// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/emblem.hpp"

#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace velmor {

// Built once on the first call, in painting order: the badge first, each later shape over it. All
// coordinates lie in a 100 by 100 box that callers scale to their size.
const std::vector<EmblemShape>& emblemShapes() {
    static const QColor light(236, 240, 244), navy(18, 52, 86), amber(240, 170, 40);
    static const std::vector<EmblemShape> shapes{
        EmblemBadge{{3, 3, 94, 94}, {40, 35}, 70, QColor(54, 120, 170), navy, QColor(230, 236, 242), 2.5},
        // Roof line of a dwelling, where radon gathers.
        EmblemStroke{{QPolygonF{{20, 50}, {50, 24}, {80, 50}}}, light, 4},
        // The probe: a rounded body with its sensor head.
        EmblemFill{{40, 46, 20, 30}, 4, light},
        EmblemFill{{44, 38, 12, 12}, 0, amber, true},
        EmblemFill{{44, 56, 12, 2.5}, 0, navy},
        EmblemFill{{44, 62, 12, 2.5}, 0, navy},
        // The measurement trace crossing the badge.
        EmblemStroke{{QPolygonF{{10, 72}, {26, 70}, {32, 60}, {37, 78}, {40, 68}},
                      QPolygonF{{60, 68}, {66, 56}, {72, 74}, {78, 64}, {90, 62}}},
                     amber,
                     3},
    };
    return shapes;
}

namespace {

// One overload per shape alternative; std::visit calls the one matching the alternative the shape
// holds.
struct Painter {
    QPainter& p;
    // The gradient runs from inner at its centre to outer at its radius, and the ring is drawn
    // with the pen.
    void operator()(const EmblemBadge& badge) const {
        QRadialGradient gradient(badge.gradientCentre, badge.gradientRadius);
        gradient.setColorAt(0, badge.inner);
        gradient.setColorAt(1, badge.outer);
        p.setPen(QPen(badge.ring, badge.ringWidth));
        p.setBrush(gradient);
        p.drawEllipse(badge.bounds);
    }
    // All lines of one stroke go into a single path with round caps and joins; NoBrush keeps the
    // open polylines from being filled.
    void operator()(const EmblemStroke& stroke) const {
        QPainterPath path;
        for (const QPolygonF& line : stroke.lines)
            path.addPolygon(line);
        p.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // The ellipse flag wins over radius; a radius of 0 gives a sharp rectangle. The amber sensor
    // head, for example, has its flag set and bounds 12 by 12, so it is drawn as a circle.
    void operator()(const EmblemFill& fill) const {
        p.setPen(Qt::NoPen);
        p.setBrush(fill.colour);
        if (fill.ellipse)
            p.drawEllipse(fill.bounds);
        else if (fill.radius > 0)
            p.drawRoundedRect(fill.bounds, fill.radius, fill.radius);
        else
            p.drawRect(fill.bounds);
    }
};

} // namespace

void paintEmblem(QPainter& painter) {
    for (const EmblemShape& shape : emblemShapes())
        std::visit(Painter{painter}, shape);
}

QIcon emblemIcon() {
    QIcon icon;
    // Each size is drawn from the same shapes: at 16 pixels the scale is 0.16, so the 100-unit box
    // fills the pixmap, and the transparent fill lets the corners outside the badge show through.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 100.0, size / 100.0);
        paintEmblem(painter);
        // Painting is ended before the pixmap is added, so the icon gets the finished image.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace velmor
