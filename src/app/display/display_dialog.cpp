// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/display_dialog.hpp"

#include "app/display/chart_area.hpp"
#include "app/display/colour_button.hpp"
#include "app/display/colour_ref.hpp"
#include "app/base/display_labels.hpp"
#include "app/base/error_handler.hpp"
#include "display/quantity_lists.hpp"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmor {

namespace {
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}
std::string std8(const QString& text) {
    return text.toStdString();
}

// Allows at most two characters. The width fits three digits plus padding.
QLineEdit* numberField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setMaxLength(2);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 14);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// The 9s in the mask are optional digits. The width is measured on eleven characters plus 16
// pixels.
QLineEdit* dateField(QWidget* parent, bool readOnly) {
    auto* field = new QLineEdit(parent);
    field->setInputMask(QStringLiteral("99/99/9999"));
    field->setReadOnly(readOnly);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return field;
}

// A saved position beyond the list built for this file selects nothing.
void selectPosition(QComboBox* list, int position) {
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}
} // namespace

// Builds four columns. The first three each have a quantity list, a colour swatch and a smoothing
// field. The fourth, "Master Control Data", has three strip lists, each with a swatch. The range
// group, the cumulation field and the peak filter go below, with OK and Cancel last.
DisplayDialog::DisplayDialog(ChartArea& area, const SettingsFile& settings, ErrorHandler& errors, QWidget* parent)
    : QDialog(parent), area_(area), settings_(settings), errors_(errors) {
    setWindowTitle(tr("Display"));
    // The default chooser is a QColorDialog parented to this dialog.
    chooseColour = [this](const QColor& current) { return QColorDialog::getColor(current, this); };

    auto* columns = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        auto* column = new QVBoxLayout;
        const bool control = n == 3;
        windowChecks_[n] = new QCheckBox(control ? tr("Master Control Data") : tr("Window #%1").arg(n + 1), this);
        groups_[n] = new QGroupBox(this);
        auto* grid = new QGridLayout(groups_[n]);
        if (!control) {
            lists_[n] = new QComboBox(groups_[n]);
            lists_[n]->setMinimumContentsLength(16);
            colours_[n] = new ColourButton(groups_[n]);
            smoothingLabels_[n] = new QLabel(tr("Smoothing"), groups_[n]);
            smoothing_[n] = numberField(groups_[n]);
            grid->addWidget(lists_[n], 0, 0, 1, 3);
            grid->addWidget(colours_[n], 1, 0);
            grid->addWidget(smoothingLabels_[n], 1, 1, Qt::AlignRight);
            grid->addWidget(smoothing_[n], 1, 2);
            QLineEdit* field = smoothing_[n];
            // When editing finishes, the field's text is replaced by clampSmoothingWidth's result.
            // The field is captured by pointer, so each lambda edits only its own window's field.
            connect(field, &QLineEdit::editingFinished, this,
                    [field] { field->setText(qt(clampSmoothingWidth(std8(field->text())))); });
        } else {
            for (int m = 0; m < 3; ++m) {
                stripLists_[m] = new QComboBox(groups_[n]);
                stripColours_[m] = new ColourButton(groups_[n]);
                grid->addWidget(stripLists_[m], m, 0);
                grid->addWidget(stripColours_[m], m, 1);
            }
        }
        column->addWidget(windowChecks_[n]);
        column->addWidget(groups_[n]);
        column->addStretch(1);
        columns->addLayout(column);
        connect(windowChecks_[n], &QCheckBox::toggled, this, &DisplayDialog::updateEnabling);
    }
    // An invalid colour, which is what a cancelled chooser returns, leaves the swatch unchanged.
    for (ColourButton* swatch : {colours_[0], colours_[1], colours_[2], stripColours_[0], stripColours_[1],
                                 stripColours_[2]})
        connect(swatch, &ColourButton::clicked, this, [this, swatch] {
            const QColor chosen = chooseColour(swatch->colour());
            if (chosen.isValid())
                swatch->setColour(chosen);
        });

    auto* rangeGroup = new QGroupBox(tr(" Display Range "), this);
    all_ = new QRadioButton(tr("Display All Data"), rangeGroup);
    selection_ = new QRadioButton(tr("Display Selection"), rangeGroup);
    all_->setChecked(true);
    allFrom_ = dateField(rangeGroup, true);
    allTo_ = dateField(rangeGroup, true);
    selectionFrom_ = dateField(rangeGroup, false);
    selectionTo_ = dateField(rangeGroup, false);
    auto* rangeGrid = new QGridLayout(rangeGroup);
    rangeGrid->addWidget(all_, 0, 0);
    rangeGrid->addWidget(new QLabel(tr("From"), rangeGroup), 0, 1);
    rangeGrid->addWidget(allFrom_, 0, 2);
    rangeGrid->addWidget(new QLabel(tr("To"), rangeGroup), 0, 3);
    rangeGrid->addWidget(allTo_, 0, 4);
    rangeGrid->addWidget(selection_, 1, 0);
    rangeGrid->addWidget(new QLabel(tr("From"), rangeGroup), 1, 1);
    rangeGrid->addWidget(selectionFrom_, 1, 2);
    rangeGrid->addWidget(new QLabel(tr("To"), rangeGroup), 1, 3);
    rangeGrid->addWidget(selectionTo_, 1, 4);
    rangeGrid->setColumnStretch(5, 1);
    // The two radio buttons share a parent and are exclusive, so any change of choice toggles
    // all_. This one connection covers both buttons.
    connect(all_, &QRadioButton::toggled, this, &DisplayDialog::updateRangeFields);

    auto* cumulationGroup = new QGroupBox(this);
    cumulation_ = numberField(cumulationGroup);
    auto* cumulationRow = new QHBoxLayout(cumulationGroup);
    cumulationRow->addWidget(new QLabel(tr("Number of summed data"), cumulationGroup));
    cumulationRow->addWidget(cumulation_);
    connect(cumulation_, &QLineEdit::editingFinished, this,
            [this] { cumulation_->setText(qt(clampCumulation(std8(cumulation_->text())))); });

    auto* filterGroup = new QGroupBox(this);
    peakFilter_ = new QCheckBox(tr("Peak Filter"), filterGroup);
    auto* filterRow = new QHBoxLayout(filterGroup);
    filterRow->addWidget(peakFilter_);

    auto* options = new QVBoxLayout;
    options->addWidget(cumulationGroup);
    options->addWidget(filterGroup);
    auto* middle = new QHBoxLayout;
    middle->addWidget(rangeGroup, 1);
    middle->addLayout(options);

    ok_ = new QPushButton(tr("OK"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    // As the default button, OK is triggered by Enter.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &DisplayDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &DisplayDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    // The dialog's size follows its contents and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Brings the enabled states in line with the initial check marks and radio choice.
    updateEnabling();
    updateRangeFields();
}

// Keeps a pointer to labels, so the caller's Labels must outlive later calls to accept.
void DisplayDialog::fillLists(const MeasurementData& data, const Labels& labels) {
    labels_ = &labels;
    // Emptied first: a header whose sensor number is no number leaves no list of the previous file behind.
    list_.clear();
    for (QComboBox* list : lists_)
        list->clear();
    // If quantityList throws, list_ and the window lists stay empty, because they were cleared
    // above.
    list_ = quantityList(data, labels.quantityNames, sensorEntryPattern());
    for (QComboBox* list : lists_) {
        for (const QuantityEntry& entry : list_)
            list->addItem(qt(entry.name));
    }
    // The strip lists are filled only while still empty, so later loads reuse the names from the
    // first labels.
    if (stripLists_[0]->count() == 0)
        for (QComboBox* list : stripLists_)
            for (const std::string& name : stripNames(labels))
                list->addItem(qt(name));
}

// Positions, colours and texts are taken as saved. Positions beyond the current lists select
// nothing, and the texts are not clamped here.
void DisplayDialog::setControls(const DisplayConfig& config) {
    for (int n = 0; n < 4; ++n)
        windowChecks_[n]->setChecked(config.windows[n]);
    for (int n = 0; n < 3; ++n) {
        selectPosition(lists_[n], config.curves[n]);
        selectPosition(stripLists_[n], config.stripCurves[n]);
        colours_[n]->setColour(fromColourRef(config.colours[n]));
        stripColours_[n]->setColour(fromColourRef(config.stripColours[n]));
        smoothing_[n]->setText(qt(config.smoothing[n]));
    }
    cumulation_->setText(qt(config.cumulation));
    peakFilter_->setChecked(config.peakFilter);
    updateEnabling();
}

// With data loaded, the date fields come from shownRangeFields. It gets the current radio choice,
// the data's reset flag, the file's first and last times, and the chart area's current display
// start and end. OK is enabled only for a series longer than one measurement.
void DisplayDialog::loadControls() {
    setControls(readDisplayConfig(settings_));
    if (data_) {
        const DisplayState& state = area_.displayState();
        const RangeFields fields = shownRangeFields(
            selection_->isChecked(), data_->selectionReset, data_->series.firstMeasurementTime,
            data_->series.lastMeasurementTime, {state.displayStart, state.displayEnd});
        allFrom_->setText(qt(fields.allFrom));
        allTo_->setText(qt(fields.allTo));
        selectionFrom_->setText(qt(fields.selectionFrom));
        selectionTo_->setText(qt(fields.selectionTo));
        ok_->setEnabled(data_->series.length() > 1);
    } else {
        ok_->setEnabled(false);
    }
}

void DisplayDialog::showFor(MeasurementData& data) {
    data_ = &data;
    // A failure while reading the settings is reported through errors_, and the dialog is still
    // shown.
    errors_.run([&] { loadControls(); });
    setWindowModality(Qt::ApplicationModal);
    show();
    (ok_->isEnabled() ? ok_ : cancel_)->setFocus();
}

// Combo boxes give -1 when nothing is selected. The texts are read raw: the clamping and cutting
// happen in applyDisplayChoice.
DisplayChoice DisplayDialog::choice() const {
    DisplayChoice choice;
    DisplayConfig& config = choice.config;
    for (int n = 0; n < 4; ++n)
        config.windows[n] = windowChecks_[n]->isChecked();
    for (int n = 0; n < 3; ++n) {
        config.curves[n] = lists_[n]->currentIndex();
        config.stripCurves[n] = stripLists_[n]->currentIndex();
        config.colours[n] = toColourRef(colours_[n]->colour());
        config.stripColours[n] = toColourRef(stripColours_[n]->colour());
        config.smoothing[n] = std8(smoothing_[n]->text());
    }
    config.cumulation = std8(cumulation_->text());
    config.peakFilter = peakFilter_->isChecked();
    choice.range.selection = selection_->isChecked();
    choice.range.allFrom = std8(allFrom_->text());
    choice.range.allTo = std8(allTo_->text());
    choice.range.selectionFrom = std8(selectionFrom_->text());
    choice.range.selectionTo = std8(selectionTo_->text());
    return choice;
}

// Does nothing before showFor and fillLists, or while OK is disabled.
void DisplayDialog::accept() {
    if (!data_ || !labels_ || !ok_->isEnabled())
        return;
    // run reports any exception and returns false, and the dialog then stays open. The cut
    // smoothing and cumulation are put back into the fields before saving. The charts are already
    // redrawn when writeDisplayConfig runs.
    const bool done = errors_.run([&] {
        const DisplayConfig cut = applyDisplayChoice(area_, *data_, choice(), list_, *labels_);
        for (int n = 0; n < 3; ++n)
            smoothing_[n]->setText(qt(cut.smoothing[n]));
        cumulation_->setText(qt(cut.cumulation));
        writeDisplayConfig(settings_, cut);
    });
    if (done)
        QDialog::accept();
}

// Each of the first three check boxes enables its own window's controls; the fourth enables all
// strip lists and swatches.
void DisplayDialog::updateEnabling() {
    for (int n = 0; n < 3; ++n) {
        const bool on = windowChecks_[n]->isChecked();
        lists_[n]->setEnabled(on);
        colours_[n]->setEnabled(on);
        smoothingLabels_[n]->setEnabled(on);
        smoothing_[n]->setEnabled(on);
    }
    const bool control = windowChecks_[3]->isChecked();
    for (int m = 0; m < 3; ++m) {
        stripLists_[m]->setEnabled(control);
        stripColours_[m]->setEnabled(control);
    }
}

// Only the pair of date fields that belongs to the chosen radio button is enabled.
void DisplayDialog::updateRangeFields() {
    const bool selection = selection_->isChecked();
    selectionFrom_->setEnabled(selection);
    selectionTo_->setEnabled(selection);
    allFrom_->setEnabled(!selection);
    allTo_->setEnabled(!selection);
}

} // namespace velmor
