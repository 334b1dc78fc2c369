// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/header_window.hpp"

#include "app/display/warning_sign.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace velmor {

// Lays everything out in one row: probe and period at the left, then a stretch, then the cursor
// read-out, warning and "Marks" at the right.
HeaderWindow::HeaderWindow(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    probe_ = new QLabel(this);
    QFont bold = probe_->font();
    bold.setBold(true);
    probe_->setFont(bold);
    period_ = new QLabel(this);
    cursorLabel_ = new QLabel(tr("Cursor"), this);
    time_ = new QLineEdit(QStringLiteral("01/01/2000 00:00"), this);
    time_->setReadOnly(true);
    // The read-out and the check box take no keyboard focus, so they never pull focus from the
    // charts.
    time_->setFocusPolicy(Qt::NoFocus);
    // Wide enough for "dd/mm/yyyy hh:nn" in the current font.
    time_->setFixedWidth(time_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 16);
    warning_ = new WarningSign(this);
    // Hidden until setWarningShown(true).
    warning_->hide();
    marks_ = new QCheckBox(tr("Marks"), this);
    marks_->setFocusPolicy(Qt::NoFocus);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(8);
    row->addWidget(probe_);
    row->addSpacing(16);
    row->addWidget(period_);
    row->addStretch(1);
    row->addWidget(cursorLabel_);
    row->addWidget(time_);
    row->addWidget(warning_);
    row->addSpacing(16);
    row->addWidget(marks_);
}

void HeaderWindow::setProbeNumber(const QString& probe) {
    // Prefixes the translated "Probe #" to the given number text.
    probe_->setText(tr("Probe #") + probe);
}

void HeaderWindow::setPeriod(const QString& period) {
    period_->setText(period);
}

// Text is set only when it changes, so repeated cursor updates at the same time cause no repaint.
void HeaderWindow::setCursorTime(const QString& time) {
    if (time_->text() != time)
        time_->setText(time);
}

void HeaderWindow::setWarningShown(bool shown) {
    warning_->setVisible(shown);
}

// Probe, period and warning stay visible; only the interactive cursor read-out and the "Marks" box
// are hidden.
void HeaderWindow::setControlsShown(bool shown) {
    cursorLabel_->setVisible(shown);
    time_->setVisible(shown);
    marks_->setVisible(shown);
}

} // namespace velmor
