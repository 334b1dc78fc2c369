// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An edit field for a date and time, masked as day/month/year hour:minute. It remembers the exact value it
// was given: a time with seconds shows without them, but reads back whole as long as the text is untouched,
// so a limit written into the field (the start of the file, say) is not moved to the minute before it.

#include "base/datetime.hpp"

#include <QLineEdit>
#include <optional>

namespace velmor {

class DateTimeField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateTimeField(QWidget* parent = nullptr);

    void setValue(DateTime value);
    // The value of the text; throws ConversionError when it is not a date and time.
    DateTime value() const;
    // The value, or nothing when the text is not a date and time (a rule that only looks at this field).
    std::optional<DateTime> validValue() const;

Q_SIGNALS:
    // The user left the field (focus out, or Enter).
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    DateTime value_ = 0;
    QString shown_;
};

} // namespace velmor
