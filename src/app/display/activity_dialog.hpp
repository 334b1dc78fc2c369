// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Volumic Activity" dialog: the user chooses a period and reads the mean radon activity over the points
// a window plots, with the probe's detection threshold, and the ISO 11929 result over the raw measurements.
// The period's points are drawn over each qualifying window's curve while the dialog is open. The core
// computes (computeActivity); the dialog presents and forwards.

#include "display/volumic_activity.hpp"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmor {

class ChartArea;
class DateTimeField;
class ErrorHandler;
class UserInterface;

class ActivityDialog : public QDialog {
    Q_OBJECT
public:
    // `area`, `errors` and `ui` must outlive the dialog.
    ActivityDialog(ChartArea& area, ErrorHandler& errors, UserInterface& ui, QWidget* parent = nullptr);

    // The menu entry: refuses with a message when no shown window draws radon in Bq/m3; otherwise shows the
    // dialog (the main window takes no input meanwhile) with the last applied period.
    void openFor(MeasurementData& data);
    // "Apply": the period typed, the highlights and the results. A period that gives no result (too short,
    // outside the file shown) is told and leaves no earlier result shown.
    void apply();

    DateTimeField* startField() const { return start_; }
    DateTimeField* endField() const { return end_; }
    QLineEdit* durationField() const { return duration_; }
    QLineEdit* averageField() const { return average_; }
    QLineEdit* thresholdField() const { return threshold_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* closeButton() const { return close_; }
    // The ISO 11929 fields, in the order of Iso11929Texts, and the line that says what they mean.
    QLineEdit* isoField(int index) const { return iso_.at(static_cast<std::size_t>(index)); }
    QLabel* isoVerdict() const { return verdict_; }

    // Every way of closing comes here: the highlights are hidden (their points stay until the next drawing).
    void done(int result) override;

private:
    void startLeft();
    void endLeft();
    void showDuration();
    void clearResults();
    void showResults(const ActivityResult& result);
    void hideHighlights();

    ChartArea& area_;
    ErrorHandler& errors_;
    UserInterface& ui_;
    MeasurementData* data_ = nullptr;

    DateTimeField* start_;
    DateTimeField* end_;
    QLineEdit* duration_;
    QLineEdit* average_;
    QLineEdit* threshold_;
    std::array<QLineEdit*, 6> iso_{};
    QLabel* verdict_;
    QPushButton* close_;
    QPushButton* apply_;
};

} // namespace velmor
