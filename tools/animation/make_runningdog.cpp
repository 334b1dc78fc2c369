// Draws the running dog of the progress windows and writes it as an animated GIF (Qt reads GIF but cannot
// write it, hence the small encoder below). Usage: velmor-make-animation OUT.gif
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr int kFrames = 8;
constexpr int kFrameDelayCs = 8; // hundredths of a second
constexpr int kMinCodeSize = 4;  // 16 colours

// Index 0 is transparent.
const std::array<QRgb, 16> kPalette = {
    qRgb(255, 255, 255), qRgb(92, 58, 33),    qRgb(150, 98, 56),   qRgb(196, 146, 98),
    qRgb(20, 20, 20),    qRgb(160, 160, 160), qRgb(210, 210, 210), qRgb(200, 40, 40),
    qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),
    qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0)};

void drawLeg(QPainter& p, QPointF hip, double swing, double bend, const QColor& colour) {
    const double thigh = 11, shin = 10;
    const QPointF knee = hip + QPointF(thigh * std::sin(swing), thigh * std::cos(swing));
    const double lower = swing - bend;
    const QPointF paw = knee + QPointF(shin * std::sin(lower), shin * std::cos(lower));
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, knee);
    p.drawLine(knee, paw);
}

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
    drawLeg(p, rearHip + QPointF(2, 0), 0.7 * std::sin(phase + 0.6), -0.6, dark);
    drawLeg(p, frontHip + QPointF(2, 0), -0.7 * std::sin(phase + 0.6), 0.6, dark);

    // Tail.
    p.setPen(QPen(body, 4, Qt::SolidLine, Qt::RoundCap));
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

std::vector<std::uint8_t> toIndexes(const QImage& image) {
    std::vector<std::uint8_t> indexes;
    indexes.reserve(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128) {
                indexes.push_back(0);
                continue;
            }
            int best = 1, bestDistance = 1 << 30;
            for (int i = 1; i < 8; ++i) {
                const int dr = qRed(pixel) - qRed(kPalette[i]), dg = qGreen(pixel) - qGreen(kPalette[i]),
                          db = qBlue(pixel) - qBlue(kPalette[i]);
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            indexes.push_back(static_cast<std::uint8_t>(best));
        }
    return indexes;
}

class BitWriter {
public:
    void write(int code, int bits) {
        accumulator_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(accumulator_ & 0xFF));
            accumulator_ >>= 8;
            count_ -= 8;
        }
    }
    void finish() {
        if (count_ > 0)
            bytes.push_back(static_cast<std::uint8_t>(accumulator_ & 0xFF));
        accumulator_ = 0;
        count_ = 0;
    }
    std::vector<std::uint8_t> bytes;

private:
    std::uint32_t accumulator_ = 0;
    int count_ = 0;
};

// Variable-length-code LZW as GIF expects it.
std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& indexes) {
    const int clearCode = 1 << kMinCodeSize;
    std::vector<std::array<int, 16>> next(4096);
    auto reset = [&] {
        for (auto& entry : next)
            entry.fill(0);
    };
    reset();
    BitWriter out;
    int codeSize = kMinCodeSize + 1;
    int maxCode = clearCode + 1;
    out.write(clearCode, codeSize);
    int current = -1;
    for (const std::uint8_t value : indexes) {
        if (current < 0) {
            current = value;
        } else if (next[current][value]) {
            current = next[current][value];
        } else {
            out.write(current, codeSize);
            next[current][value] = ++maxCode;
            if (maxCode >= (1 << codeSize))
                ++codeSize;
            if (maxCode == 4095) {
                out.write(clearCode, codeSize);
                reset();
                codeSize = kMinCodeSize + 1;
                maxCode = clearCode + 1;
            }
            current = value;
        }
    }
    out.write(current, codeSize);
    out.write(clearCode, codeSize);
    out.write(clearCode + 1, kMinCodeSize + 1);
    out.finish();
    return out.bytes;
}

void put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::vector<std::uint8_t> encodeGif(const std::vector<std::vector<std::uint8_t>>& frames) {
    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    put16(out, kWidth);
    put16(out, kHeight);
    out.push_back(0x80 | ((kMinCodeSize - 1) << 4) | (kMinCodeSize - 1)); // global table of 16 colours
    out.push_back(0);
    out.push_back(0);
    for (const QRgb colour : kPalette) {
        out.push_back(static_cast<std::uint8_t>(qRed(colour)));
        out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
        out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
    }
    const char loop[] = "\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00";
    out.insert(out.end(), loop, loop + sizeof(loop) - 1);
    for (const auto& frame : frames) {
        // Graphic control: restore to background, transparent index 0.
        const std::uint8_t control[] = {0x21, 0xF9, 0x04, 0x09, kFrameDelayCs, 0x00, 0x00, 0x00};
        out.insert(out.end(), std::begin(control), std::end(control));
        out.push_back(0x2C);
        put16(out, 0);
        put16(out, 0);
        put16(out, kWidth);
        put16(out, kHeight);
        out.push_back(0);
        out.push_back(kMinCodeSize);
        const std::vector<std::uint8_t> data = compress(frame);
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t length = std::min<std::size_t>(255, data.size() - at);
            out.push_back(static_cast<std::uint8_t>(length));
            out.insert(out.end(), data.begin() + static_cast<long>(at),
                       data.begin() + static_cast<long>(at + length));
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    return out;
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
        frames.push_back(toIndexes(drawFrame(frame)));
    const std::vector<std::uint8_t> gif = encodeGif(frames);
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
    return file ? 0 : 2;
}
