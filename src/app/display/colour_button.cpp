// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/colour_button.hpp"

#include <QPainter>

namespace velmor {

// The size is fixed once from sizeHint at construction; it does not follow later changes.
ColourButton::ColourButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void ColourButton::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

// A disabled button draws a lighter fill with a grey border. The border rectangle is shrunk by one
// pixel so the 1-pixel pen stays inside, and focus shows as a dotted rectangle inset by 2 pixels.
void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = isEnabled() ? colour_ : colour_.lighter(150);
    painter.fillRect(rect(), fill);
    painter.setPen(isEnabled() ? QColor(60, 60, 60) : QColor(170, 170, 170));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

} // namespace velmor
