// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the picture of the administration dialog, a maintenance sign (a spanner across a gear over a striped
// barrier), and writes it as a GIF. Usage: velmor-make-constrct OUT.gif
#include "gif_writer.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Width and height of the square picture, in pixels.
constexpr int kSize = 112;

// Index 0 is transparent.
const gif::Palette kPalette = {
    qRgb(255, 255, 255), qRgb(20, 20, 20),    qRgb(245, 190, 20), qRgb(120, 124, 130),
    qRgb(170, 174, 180), qRgb(215, 218, 222), qRgb(200, 60, 30),  qRgb(250, 250, 250),
    qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),      qRgb(0, 0, 0),
    qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),      qRgb(0, 0, 0)};
// Only entries 1 to 7 are matched; the black entries after them are padding to 16.
constexpr int kColours = 8;

// Four vertices per tooth: two at the outer radius, then two at the inner. For example, 10 teeth
// give 40 vertices, 9 degrees apart.
QPainterPath gear(QPointF centre, double outer, double inner, int teeth) {
    QPainterPath path;
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = 2 * std::numbers::pi * i / (teeth * 4);
        const double radius = (i % 4 < 2) ? outer : inner;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Antialiased edges give blended and half-transparent pixels; toIndexes later snaps them to a
// palette entry or to transparent.
QImage drawPicture() {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The colours are taken from the palette, so the drawn shapes map exactly onto their entries.
    const QColor black(kPalette[1]), yellow(kPalette[2]), darkGrey(kPalette[3]), grey(kPalette[4]),
        lightGrey(kPalette[5]), red(kPalette[6]);

    // The gear, with its hub cut out.
    const QPointF centre(56, 44);
    QPainterPath wheel = gear(centre, 34, 27, 10);
    QPainterPath hub;
    hub.addEllipse(centre, 10, 10);
    p.setPen(QPen(darkGrey, 2));
    p.setBrush(grey);
    // Subtracting the hub leaves a transparent hole rather than painting over it.
    p.drawPath(wheel.subtracted(hub));

    // The spanner across it, from lower left to upper right.
    p.save();
    p.translate(centre);
    // With y pointing down, -45 degrees turns the spanner's x axis toward the upper right, so the
    // handle lies lower left and the head upper right.
    p.rotate(-45);
    p.setPen(QPen(black, 1.5));
    p.setBrush(lightGrey);
    // The handle runs from -40 to 22 along the spanner and ends inside the head, which is centred
    // at 30.
    p.drawRoundedRect(QRectF(-40, -5, 62, 10), 4, 4);
    QPainterPath head;
    head.addEllipse(QPointF(30, 0), 13, 13);
    QPainterPath jaw;
    jaw.addRect(QRectF(32, -5, 14, 10));
    // The rectangle cut from the right of the head leaves the open jaw.
    p.drawPath(head.subtracted(jaw));
    p.restore();

    // The barrier: yellow and black stripes on two red feet.
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(QRectF(14, 86, 8, 22));
    p.drawRect(QRectF(90, 86, 8, 22));
    const QRectF bar(6, 82, 100, 14);
    p.setBrush(yellow);
    p.drawRect(bar);
    // Clipping keeps the slanted stripes inside the bar.
    p.setClipRect(bar);
    p.setBrush(black);
    // Starting at -14 makes the first stripe reach the bar's left edge; a stripe begins every 20
    // pixels.
    for (int x = -14; x < kSize; x += 20) {
        QPainterPath stripe;
        stripe.moveTo(x, 96);
        stripe.lineTo(x + 10, 96);
        stripe.lineTo(x + 24, 82);
        stripe.lineTo(x + 14, 82);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    // Clipping is turned off so the outline is not cut at the bar's edge.
    p.setClipping(false);
    p.setPen(QPen(black, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.gif\n", argv[0]);
        return 1;
    }
    QGuiApplication application(argc, argv);
    const std::vector<std::uint8_t> bytes =
        gif::encode(kSize, kSize, kPalette, {gif::toIndexes(drawPicture(), kPalette, kColours)}, 0);
    return gif::writeFile(argv[1], bytes);
}
