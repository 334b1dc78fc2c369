// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/control_window.hpp"

#include "app/display/chart.hpp"
#include "app/display/header_band.hpp"
#include "app/display/measurement_window.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace velmor {

// The header band gets its title and close button from a row layout. The three strips sit in no
// layout: resizeEvent places them.
ControlWindow::ControlWindow(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    band_ = new HeaderBand(this);
    auto* title = new QLabel(tr("Control Data"), band_);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    close_ = makeCloseButton(band_);
    // The close button's click is passed on unchanged as this window's closeRequested signal.
    connect(close_, &QToolButton::clicked, this, &ControlWindow::closeRequested);
    auto* row = new QHBoxLayout(band_);
    row->setContentsMargins(8, 0, 4, 0);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(close_, 0, Qt::AlignTop);

    // The strip names use 80% of the window's font size, e.g. 10 pt becomes 8 pt.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        strips_[i] = new Chart(Chart::Kind::Strip, this);
        // Each name label is a child of its strip, so it moves with it. It lets mouse events
        // through to the chart beneath.
        names_[i] = new QLabel(strips_[i]);
        names_[i]->setFont(small);
        names_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        names_[i]->move(3, 0);
    }
}

// The strips keep kStripHeight and stack at the bottom. For example, an inner height of 62 gives a
// band of 62 - 42 = 20 and strips at y 20, 34 and 48. qMax keeps the band at 0 when the frame is
// shorter than the three strips.
void ControlWindow::resizeEvent(QResizeEvent*) {
    const QRect inner = contentsRect();
    // The strips keep their height; the band takes what they leave inside the frame.
    const int strip = kStripHeight;
    const int band = qMax(0, inner.height() - 3 * strip);
    band_->setGeometry(inner.x(), inner.y(), inner.width(), band);
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        strips_[i]->setGeometry(inner.x(), inner.y() + band + static_cast<int>(i) * strip, inner.width(), strip);
        // Each label is as tall as its strip and as wide as its text needs.
        names_[i]->resize(names_[i]->sizeHint().width(), strip);
    }
}

// The index must be 0 to 2; at() throws std::out_of_range otherwise. The label sits in no layout,
// so it must be resized here to fit the new text.
void ControlWindow::setStripName(int index, const QString& name) {
    QLabel* label = names_.at(static_cast<std::size_t>(index));
    label->setText(name);
    label->resize(label->sizeHint().width(), strips_.at(static_cast<std::size_t>(index))->height());
}

// Hiding the controls clears the band's gradient and hides the close button.
void ControlWindow::setControlsShown(bool shown) {
    band_->setGradient(shown);
    close_->setVisible(shown);
}

} // namespace velmor
