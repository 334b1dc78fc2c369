// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/scale_dialog.hpp"

#include "app/display/chart_area.hpp"
#include "app/display/date_time_field.hpp"
#include "base/numbers.hpp"
#include "interaction/user_interface.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

ScaleDialog::ScaleDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Scale"));
    maxReal_ = new QLineEdit(this);
    minReal_ = new QLineEdit(this);
    minDate_ = new DateTimeField(this);
    maxDate_ = new DateTimeField(this);

    // The vertical group lists Maximum above Minimum, while the horizontal group lists Minimum
    // first.
    auto* vertical = new QGroupBox(tr(" Vertical Scale "), this);
    auto* verticalForm = new QFormLayout(vertical);
    verticalForm->addRow(tr("Maximum"), maxReal_);
    verticalForm->addRow(tr("Minimum"), minReal_);
    auto* horizontal = new QGroupBox(tr(" Horizontal Scale "), this);
    auto* horizontalForm = new QFormLayout(horizontal);
    horizontalForm->addRow(tr("Minimum"), minDate_);
    horizontalForm->addRow(tr("Maximum"), maxDate_);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vertical);
    layout->addWidget(horizontal);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // DateTimeField is passed through a QLineEdit pointer here. All four fields send their key
    // events to eventFilter, so Enter is handled the same way in each.
    for (QLineEdit* field :
         {maxReal_, minReal_, static_cast<QLineEdit*>(minDate_), static_cast<QLineEdit*>(maxDate_)})
        field->installEventFilter(this);
    // Enter is taken on its release, as the fields do; not as the press of a default button.
    ok_->setAutoDefault(false);
}

void ScaleDialog::setRanges(double verticalMinimum, double verticalMaximum, TimeRange time) {
    // The two vertical limits are shown as fixed-point text with two decimals.
    minReal_->setText(QString::fromStdString(formatFixed(verticalMinimum, 2)));
    maxReal_->setText(QString::fromStdString(formatFixed(verticalMaximum, 2)));
    minDate_->setValue(time.minimum);
    maxDate_->setValue(time.maximum);
}

ScaleValues ScaleDialog::values() const {
    ScaleValues values;
    // parseReal and the date fields' value() can throw ConversionError. The exception leaves
    // values() and editScale with nothing applied.
    values.verticalMinimum = parseReal(minReal_->text().toStdString());
    values.verticalMaximum = parseReal(maxReal_->text().toStdString());
    values.time = {minDate_->value(), maxDate_->value()};
    return values;
}

// The dialog is filled from the chart at index window, run modally, and the typed values are
// judged by decideScale against the area's display state before anything is applied.
void ScaleDialog::editScale(ChartArea& area, int window, UserInterface& ui) {
    const Chart& chart = area.chart(window);
    const ValueRange vertical = chart.verticalRange();
    setRanges(vertical.minimum, vertical.maximum, chart.timeRange());
    // Cancel changes nothing but re-enables the cursor.
    if (exec() != QDialog::Accepted) {
        area.setCursorEnabled(true);
        return;
    }
    const ScaleValues typed = values();
    const ScaleDecision decision = decideScale(area.displayState(), typed);
    // When the vertical limits are refused, neither range is applied.
    if (decision.outcome == ScaleOutcome::VerticalRangeRefused) {
        ui.error(kMinimumAboveMaximumMessage);
        return;
    }
    // The vertical range is set before the time range is judged. A refused time range therefore
    // still keeps the new vertical limits.
    area.setVerticalRange(window, {typed.verticalMinimum, typed.verticalMaximum});
    if (decision.outcome == ScaleOutcome::TimeRangeRefused)
        ui.error(kMinimumAboveMaximumMessage);
    else
        area.showTimeRange(decision.time);
}

// This filter runs for the four fields only, as installed in the constructor.
bool ScaleDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Swallow the press, so that no default button acts before the release does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        // A released key whose text is a line feed also applies the dialog, even if its key code
        // is neither Return nor Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || keyEvent->text() == QStringLiteral("\n")) {
            accept();
            return true;
        }
    }
    // Every other event is handled in the usual way.
    return QDialog::eventFilter(watched, event);
}

} // namespace velmor
