#include "app/shell/logo.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace velmor {

Logo::Logo(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 120);
}

void Logo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    p.translate((width() - side) / 2, (height() - side) / 2);
    p.scale(side / 100.0, side / 100.0);

    // Badge.
    QRadialGradient badge(QPointF(40, 35), 70);
    badge.setColorAt(0, QColor(54, 120, 170));
    badge.setColorAt(1, QColor(18, 52, 86));
    p.setPen(QPen(QColor(230, 236, 242), 2.5));
    p.setBrush(badge);
    p.drawEllipse(QRectF(3, 3, 94, 94));

    // Roof line of a dwelling, where radon gathers.
    p.setPen(QPen(QColor(236, 240, 244), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath roof;
    roof.moveTo(20, 50);
    roof.lineTo(50, 24);
    roof.lineTo(80, 50);
    p.drawPath(roof);

    // The probe: a rounded body with its sensor head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 240, 244));
    p.drawRoundedRect(QRectF(40, 46, 20, 30), 4, 4);
    p.setBrush(QColor(240, 170, 40));
    p.drawEllipse(QRectF(44, 38, 12, 12));
    p.setBrush(QColor(18, 52, 86));
    p.drawRect(QRectF(44, 56, 12, 2.5));
    p.drawRect(QRectF(44, 62, 12, 2.5));

    // The measurement trace crossing the badge.
    QPainterPath trace;
    trace.moveTo(10, 72);
    trace.lineTo(26, 70);
    trace.lineTo(32, 60);
    trace.lineTo(37, 78);
    trace.lineTo(40, 68);
    trace.moveTo(60, 68);
    trace.lineTo(66, 56);
    trace.lineTo(72, 74);
    trace.lineTo(78, 64);
    trace.lineTo(90, 62);
    p.setPen(QPen(QColor(240, 170, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
}

} // namespace velmor
