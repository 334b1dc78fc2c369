#pragma once
// The "Scale" dialog opened by a click on an axis of a measurement chart: a vertical range for that chart and
// a time range for every shown chart. It only collects the values; the chart area applies them.

#include "display/chart_navigation.hpp"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velmor {

class DateTimeField;

class ScaleDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScaleDialog(QWidget* parent = nullptr);

    // Fills the fields from the clicked chart's ranges.
    void setRanges(double verticalMinimum, double verticalMaximum, TimeRange time);
    // The values typed; throws ConversionError for a text that is not a number or a date and time.
    ScaleValues values() const;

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
