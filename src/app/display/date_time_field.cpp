// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/date_time_field.hpp"

#include "base/errors.hpp"

#include <QFocusEvent>

namespace velmor {

DateTimeField::DateTimeField(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("00/00/0000 00:00;_"));
    // Wide enough for the whole mask in any style.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 16);
}

void DateTimeField::setValue(DateTime value) {
    value_ = value;
    shown_ = QString::fromStdString(formatDateTime(value, kDateTimePattern));
    setText(shown_);
}

DateTime DateTimeField::value() const {
    if (const auto valid = validValue())
        return *valid;
    throw ConversionError(text().toStdString(), "is not a valid date and time");
}

std::optional<DateTime> DateTimeField::validValue() const {
    if (text() == shown_)
        return value_;
    return parseDateTime(text().toStdString(), kDateTimePattern);
}

void DateTimeField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A focus that leaves for another window (a message box) comes back: that is not leaving the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Q_EMIT left();
}

} // namespace velmor
