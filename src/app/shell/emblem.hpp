// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Velmor's emblem as a list of shapes in a 100 x 100 square: a probe under a roof line, with a measurement
// trace rising through it. The logo of the start screen and the about box paints it; the icon generator
// (tools/icon) writes the same shapes as the program's SVG and PNG icons.

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <variant>
#include <vector>

namespace velmor {

// The round badge: a radial gradient from `inner` at `gradientCentre` to `outer` at `gradientRadius`, ringed.
struct EmblemBadge {
    QRectF bounds;
    QPointF gradientCentre;
    double gradientRadius;
    QColor inner, outer, ring;
    double ringWidth;
};
// Open lines with round caps and joins.
struct EmblemStroke {
    std::vector<QPolygonF> lines;
    QColor colour;
    double width;
};
// A filled rectangle with rounded corners (radius 0: square), or the ellipse inside `bounds`.
struct EmblemFill {
    QRectF bounds;
    double radius;
    QColor colour;
    bool ellipse = false;
};
using EmblemShape = std::variant<EmblemBadge, EmblemStroke, EmblemFill>;

const std::vector<EmblemShape>& emblemShapes();

// Paints the shapes in the painter's current coordinates (scale it so that 100 units fill the space).
void paintEmblem(QPainter& painter);

// The emblem as the windows' icon, at the usual sizes (needs a QGuiApplication).
QIcon emblemIcon();

} // namespace velmor
