// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/logo.hpp"

#include "app/shell/emblem.hpp"

#include <QPainter>
#include <algorithm>

namespace velmor {

Logo::Logo(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 120);
}

void Logo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Example: a 300 × 200 widget gives side 200, shifted 50 right and scaled by 2, so the
    // emblem's 100 units fill a centred square of 200.
    const double side = std::min(width(), height());
    p.translate((width() - side) / 2, (height() - side) / 2);
    p.scale(side / 100.0, side / 100.0);
    paintEmblem(p);
}

} // namespace velmor
