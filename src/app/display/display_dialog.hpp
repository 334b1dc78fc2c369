// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display dialog: which windows are shown, their quantities, colours and smoothing, the strips' flags,
// the cumulation, the peak filter and the display range. "OK" applies the choices to the chart area and saves
// them in the section "DISPLAY" of the settings file; every showing starts from what was saved.

#include "app/display/display_choice.hpp"
#include "files/settings.hpp"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmor {

class ChartArea;
class ColourButton;
class ErrorHandler;

class DisplayDialog : public QDialog {
    Q_OBJECT
public:
    // `area`, `settings` and `errors` must outlive the dialog.
    DisplayDialog(ChartArea& area, const SettingsFile& settings, ErrorHandler& errors, QWidget* parent = nullptr);

    // Fills the measurement windows' lists for the loaded file (after every load).
    void fillLists(const MeasurementData& data, const Labels& labels);
    // Shows the dialog, non-blocking and modal to the application, from the saved configuration.
    void showFor(MeasurementData& data);
    // Reads the saved configuration and the date fields into the controls (what showing does).
    void loadControls();

    // The controls' choices now.
    DisplayChoice choice() const;
    // "OK": applies, saves and closes; an error (an invalid date, a file that cannot be written) is shown and
    // the dialog stays open.
    void accept() override;

    // The colour chooser, replaceable for tests: gets the current colour, returns the chosen one or an
    // invalid colour when cancelled.
    std::function<QColor(const QColor&)> chooseColour;

    // Controls, for tests.
    QCheckBox* windowCheck(int window) const { return windowChecks_.at(std::size_t(window - 1)); }
    QComboBox* windowList(int window) const { return lists_.at(std::size_t(window - 1)); }
    QComboBox* stripList(int strip) const { return stripLists_.at(std::size_t(strip - 1)); }
    ColourButton* windowColour(int window) const { return colours_.at(std::size_t(window - 1)); }
    ColourButton* stripColour(int strip) const { return stripColours_.at(std::size_t(strip - 1)); }
    QLineEdit* smoothingField(int window) const { return smoothing_.at(std::size_t(window - 1)); }
    QLineEdit* cumulationField() const { return cumulation_; }
    QRadioButton* allData() const { return all_; }
    QRadioButton* selection() const { return selection_; }
    QLineEdit* selectionFrom() const { return selectionFrom_; }
    QLineEdit* selectionTo() const { return selectionTo_; }
    QLineEdit* allFrom() const { return allFrom_; }
    QLineEdit* allTo() const { return allTo_; }
    QCheckBox* peakFilter() const { return peakFilter_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void setControls(const DisplayConfig& config);
    void updateEnabling();
    void updateRangeFields();

    ChartArea& area_;
    const SettingsFile& settings_;
    ErrorHandler& errors_;
    MeasurementData* data_ = nullptr;
    std::vector<QuantityEntry> list_;
    const Labels* labels_ = nullptr;

    std::array<QCheckBox*, 4> windowChecks_{};
    std::array<QGroupBox*, 4> groups_{};
    std::array<QComboBox*, 3> lists_{};
    std::array<ColourButton*, 3> colours_{};
    std::array<QLabel*, 3> smoothingLabels_{};
    std::array<QLineEdit*, 3> smoothing_{};
    std::array<QComboBox*, 3> stripLists_{};
    std::array<ColourButton*, 3> stripColours_{};
    QLineEdit* cumulation_;
    QRadioButton* all_;
    QRadioButton* selection_;
    QLineEdit* allFrom_;
    QLineEdit* allTo_;
    QLineEdit* selectionFrom_;
    QLineEdit* selectionTo_;
    QCheckBox* peakFilter_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace velmor
