// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/warning_sign.hpp"

#include <QPainter>
#include <QPainterPath>

namespace velmor {

// The widget is fixed at its size hint of 24×22, so layouts never stretch it.
WarningSign::WarningSign(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    setToolTip(tr("Measurement taken without mains power"));
}

void WarningSign::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is inset by 1.5 pixels so the outline, half of which falls outside the path, stays
    // inside the widget. At 24×22 the box is 21×19.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath triangle;
    // The apex is at the top centre and the base runs along the bottom edge.
    triangle.moveTo(box.center().x(), box.top());
    triangle.lineTo(box.right(), box.bottom());
    triangle.lineTo(box.left(), box.bottom());
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(60, 60, 60), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 204, 0));
    painter.drawPath(triangle);

    // The mark is placed by fractions of the box height so it scales with the widget. At h = 19,
    // the stem runs from 6.65 to 12.92 below the box top and the dot sits 15.96 below it.
    const qreal x = box.center().x();
    const qreal h = box.height();
    painter.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, box.top() + h * 0.35), QPointF(x, box.top() + h * 0.68));
    // With a 2.2-pixel pen and round cap, the point is drawn as a round dot.
    painter.drawPoint(QPointF(x, box.top() + h * 0.84));
}

} // namespace velmor
