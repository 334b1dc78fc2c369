// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the running dog of the progress windows and writes it as an animated GIF.
// Usage: velmor-make-animation OUT.gif
#include "gif_writer.hpp"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr int kFrames = 8;
// Written into the graphic control byte, so it must stay within 0 to 255.
constexpr int kFrameDelayCs = 8; // hundredths of a second

// Index 0 is transparent.
const gif::Palette kPalette = {
    qRgb(255, 255, 255), qRgb(92, 58, 33),    qRgb(150, 98, 56),   qRgb(196, 146, 98),
    qRgb(20, 20, 20),    qRgb(160, 160, 160), qRgb(210, 210, 210), qRgb(200, 40, 40),
    qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),
    qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0)};

// swing is measured from straight down (y grows downward), and the shin angle is swing - bend. For
// example, swing 0 and bend 0.6 put the knee 11 pixels below the hip and the paw about 5.6 pixels
// to its left.
void drawLeg(QPainter& p, QPointF hip, double swing, double bend, const QColor& colour) {
    const double thigh = 11, shin = 10;
    const QPointF knee = hip + QPointF(thigh * std::sin(swing), thigh * std::cos(swing));
    const double lower = swing - bend;
    const QPointF paw = knee + QPointF(shin * std::sin(lower), shin * std::cos(lower));
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, knee);
    p.drawLine(knee, paw);
}

// phase makes one full turn over kFrames frames, so frame 2 is pi/2. bob moves the body by up to 2
// pixels, twice per turn.
QImage drawFrame(int frame) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const double phase = 2 * std::numbers::pi * frame / kFrames;
    const double bob = 2 * std::sin(2 * phase);
    const QColor dark(kPalette[1]), body(kPalette[2]), light(kPalette[3]);

    // Dust behind and the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kPalette[6]));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(10 - i * 3 + (frame % 4) * 2, 56 - i * 2), 3.0 - i * 0.7, 2.0);
    p.setPen(QPen(QColor(kPalette[5]), 2));
    p.drawLine(0, 60, kWidth, 60);

    // Far legs first, darker.
    const QPointF rearHip(30, 30 + bob), frontHip(60, 30 + bob);
    // The far legs are drawn before the body so it covers their tops. They sit 2 pixels further
    // right and lag the near legs by 0.6 radians.
    drawLeg(p, rearHip + QPointF(2, 0), 0.7 * std::sin(phase + 0.6), -0.6, dark);
    // The negated swing makes the front pair move opposite to the rear pair.
    drawLeg(p, frontHip + QPointF(2, 0), -0.7 * std::sin(phase + 0.6), 0.6, dark);

    // Tail.
    p.setPen(QPen(body, 4, Qt::SolidLine, Qt::RoundCap));
    // The tail tip swings at twice the leg rate.
    p.drawLine(rearHip + QPointF(-6, -4), rearHip + QPointF(-17, -12 + 3 * std::sin(phase * 2)));

    // Body, neck and head.
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QRectF(22, 19 + bob, 46, 20));
    QPainterPath neck;
    neck.moveTo(60, 24 + bob);
    neck.lineTo(70, 12 + bob);
    neck.lineTo(78, 16 + bob);
    neck.lineTo(68, 32 + bob);
    p.drawPath(neck);
    p.drawEllipse(QRectF(66, 6 + bob, 16, 14));
    p.setBrush(light);
    p.drawEllipse(QRectF(76, 11 + bob, 13, 8)); // snout
    p.setBrush(QColor(kPalette[4]));
    p.drawEllipse(QRectF(86, 12 + bob, 4, 4)); // nose
    p.drawEllipse(QRectF(74, 9 + bob, 3, 3));  // eye
    p.setBrush(dark);
    QPainterPath ear;
    ear.moveTo(68, 9 + bob);
    ear.lineTo(71, 2 + bob + std::sin(phase));
    ear.lineTo(75, 9 + bob);
    p.drawPath(ear);
    p.setBrush(QColor(kPalette[7]));
    p.drawRect(QRectF(64, 20 + bob, 4, 8)); // collar

    // Near legs.
    drawLeg(p, rearHip, 0.7 * std::sin(phase), -0.6, body);
    drawLeg(p, frontHip, -0.7 * std::sin(phase), 0.6, body);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.gif\n", argv[0]);
        return 1;
    }
    QGuiApplication application(argc, argv);
    std::vector<std::vector<std::uint8_t>> frames;
    for (int frame = 0; frame < kFrames; ++frame)
        frames.push_back(gif::toIndexes(drawFrame(frame), kPalette, 8));
    const std::vector<std::uint8_t> bytes = gif::encode(kWidth, kHeight, kPalette, frames, kFrameDelayCs);
    return gif::writeFile(argv[1], bytes);
}
