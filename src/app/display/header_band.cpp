// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/header_band.hpp"

#include <QLinearGradient>
#include <QPainter>

namespace velmor {

namespace {
// The gradient's left-edge colour; it fades to white at the right edge.
const QColor kBandColour(158, 213, 228);
}

HeaderBand::HeaderBand(QWidget* parent) : QWidget(parent) {}

void HeaderBand::setGradient(bool shown) {
    gradient_ = shown;
    update();
}

// With the gradient off, nothing is painted, so the parent frame's own filled background shows
// through.
void HeaderBand::paintEvent(QPaintEvent*) {
    if (!gradient_)
        return;
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, kBandColour);
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(rect(), gradient);
}

} // namespace velmor
