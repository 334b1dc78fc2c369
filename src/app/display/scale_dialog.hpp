// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Scale" dialog opened by a click on an axis of a measurement chart: a vertical range for that chart and
// a time range for every shown chart. It only collects the values; the chart area applies them.

#include "display/chart_navigation.hpp"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velmor {

class ChartArea;
class DateTimeField;
class UserInterface;

inline constexpr const char* kMinimumAboveMaximumMessage = "Minimum value is greater than maximum value...";

class ScaleDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScaleDialog(QWidget* parent = nullptr);

    // Fills the fields from the clicked chart's ranges.
    void setRanges(double verticalMinimum, double verticalMaximum, TimeRange time);
    // The values typed; throws ConversionError for a text that is not a number or a date and time.
    ScaleValues values() const;

    // A click on an axis of measurement window `window`: the dialog filled from its chart; on "OK" the
    // vertical range goes to that chart alone and the time range, cut to the display range, to every shown
    // chart and the strips. The cursor is enabled again at the end, unless a field could not be read
    // (ConversionError).
    void editScale(ChartArea& area, int window, UserInterface& ui);

    QLineEdit* verticalMaximumField() const { return maxReal_; }
    QLineEdit* verticalMinimumField() const { return minReal_; }
    DateTimeField* timeMinimumField() const { return minDate_; }
    DateTimeField* timeMaximumField() const { return maxDate_; }
    QPushButton* okButton() const { return ok_; }

protected:
    // Enter or a line feed released in any field applies, like "OK".
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* maxReal_;
    QLineEdit* minReal_;
    DateTimeField* minDate_;
    DateTimeField* maxDate_;
    QPushButton* ok_;
};

} // namespace velmor
