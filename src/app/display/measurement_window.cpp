// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/measurement_window.hpp"

#include "app/display/chart.hpp"
#include "app/display/header_band.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace velmor {

namespace {
// The colour swatch: a plain filled rectangle with a thin frame.
class Swatch : public QWidget {
public:
    // The size is fixed at 55 by 21 pixels, matching the width floor of the value field.
    explicit Swatch(QWidget* parent) : QWidget(parent) { setFixedSize(55, 21); }
    void setColour(const QColor& colour) {
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), colour_);
        painter.setPen(QColor(90, 90, 90));
        // The 1-pixel pen draws one pixel past the rectangle it is given, so the shrunken
        // rectangle keeps the frame inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor colour_ = Qt::black;
};
} // namespace

// The close button is also used by ControlWindow. It shows a multiplication sign, keeps its
// border, and never takes focus.
QToolButton* makeCloseButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setFixedSize(17, 15);
    button->setText(QStringLiteral("\u00D7"));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QObject::tr("Close"));
    return button;
}

// The band holds the labels, value, swatch and close button in a row layout. The chart is placed
// under the band in resizeEvent.
MeasurementWindow::MeasurementWindow(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    band_ = new HeaderBand(this);
    quantity_ = new QLabel(band_);
    QFont bold = quantity_->font();
    bold.setBold(true);
    quantity_->setFont(bold);
    smoothing_ = new QLabel(band_);
    value_ = new QLineEdit(band_);
    value_->setReadOnly(true);
    value_->setFocusPolicy(Qt::NoFocus);
    value_->setAlignment(Qt::AlignRight);
    // The width is at least 55 pixels, or more if a ten-character signed number plus 12 pixels
    // needs more room.
    value_->setFixedWidth(qMax(55, value_->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 12));
    swatch_ = new Swatch(band_);
    close_ = makeCloseButton(band_);
    connect(close_, &QToolButton::clicked, this, &MeasurementWindow::closeRequested);

    auto* row = new QHBoxLayout(band_);
    row->setContentsMargins(8, 0, 4, 0);
    row->setSpacing(8);
    row->addWidget(quantity_);
    row->addSpacing(24);
    row->addWidget(smoothing_);
    row->addStretch(1);
    row->addWidget(value_);
    row->addWidget(swatch_);
    row->addWidget(close_, 0, Qt::AlignTop);

    chart_ = new Chart(Chart::Kind::Measurement, this);
}

// The band keeps kBandHeight at the top and the chart gets the rest of the inner height. qMax
// stops that height from going negative when the frame is shorter than the band.
void MeasurementWindow::resizeEvent(QResizeEvent*) {
    const QRect inner = contentsRect();
    band_->setGeometry(inner.x(), inner.y(), inner.width(), kBandHeight);
    chart_->setGeometry(inner.x(), inner.y() + kBandHeight, inner.width(), qMax(0, inner.height() - kBandHeight));
}

void MeasurementWindow::setQuantity(const QString& name) {
    quantity_->setText(name);
}

void MeasurementWindow::setSmoothing(int width) {
    smoothing_->setText(tr("Smoothing = ") + QString::number(width));
}

// The same colour goes to the header swatch and to the chart's curve, so the two always match.
void MeasurementWindow::setColour(const QColor& colour) {
    static_cast<Swatch*>(swatch_)->setColour(colour);
    chart_->setColour(colour);
}

void MeasurementWindow::setValue(const QString& value) {
    if (value_->text() != value) // the cursor moves by single pixels: often the same point
        value_->setText(value);
}

// A capture keeps the quantity and smoothing labels. It drops the gradient, the value read-out,
// the swatch and the close button.
void MeasurementWindow::setControlsShown(bool shown) {
    band_->setGradient(shown);
    value_->setVisible(shown);
    swatch_->setVisible(shown);
    close_->setVisible(shown);
}

} // namespace velmor
