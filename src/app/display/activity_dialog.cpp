// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/activity_dialog.hpp"

#include "app/display/chart_area.hpp"
#include "app/display/date_time_field.hpp"
#include "app/base/error_handler.hpp"
#include "data/labels.hpp"
#include "interaction/user_interface.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {

// Builds a read-only, right-aligned output box whose minimum width fits the longest expected text,
// a coverage interval such as "000000.0 to 000000.0", plus 12 pixels. Every result box built here
// therefore has at least that one width.
QLineEdit* resultField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000000.0 to 000000.0")) +
                           12);
    return field;
}

// Converts the core's std::string texts with QString::fromStdString, which reads them as UTF-8.
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Builds three groups in order, the period, the plain result and the ISO 11929 result, then the
// buttons. Only the references to area, errors and ui are kept, which is why they must outlive the
// dialog.
ActivityDialog::ActivityDialog(ChartArea& area, ErrorHandler& errors, UserInterface& ui, QWidget* parent)
    : QDialog(parent), area_(area), errors_(errors), ui_(ui) {
    setWindowTitle(tr("Volumic Activity"));

    auto* period = new QGroupBox(tr("Computation Time Selection"), this);
    start_ = new DateTimeField(period);
    end_ = new DateTimeField(period);
    duration_ = new QLineEdit(period);
    duration_->setReadOnly(true);
    auto* periodForm = new QFormLayout(period);
    periodForm->addRow(tr("Start"), start_);
    periodForm->addRow(tr("End"), end_);
    periodForm->addRow(tr("Time Gap :"), duration_);

    auto* result = new QGroupBox(tr(" Result "), this);
    average_ = resultField(result);
    threshold_ = resultField(result);
    auto* resultForm = new QFormLayout(result);
    resultForm->addRow(tr("Average (Bq/m3)"), average_);
    resultForm->addRow(tr("Detection Threshold (Bq/m3)"), threshold_);

    auto* iso = new QGroupBox(tr(" ISO 11929 "), this);
    auto* isoForm = new QFormLayout(iso);
    const QString isoLabels[] = {tr("Activity (Bq/m3)"),           tr("Standard Uncertainty (Bq/m3)"),
                                 tr("Decision Threshold (Bq/m3)"), tr("Detection Limit (Bq/m3)"),
                                 tr("Best Estimate (Bq/m3)"),      tr("Coverage Interval 95 % (Bq/m3)")};
    // iso_ has six entries and isoLabels six texts in the same order. The loop runs on
    // iso_.size(), so adding a result means changing both, along with the texts array in
    // showResults.
    for (std::size_t k = 0; k < iso_.size(); ++k) {
        iso_[k] = resultField(iso);
        isoForm->addRow(isoLabels[k], iso_[k]);
    }
    verdict_ = new QLabel(iso);
    verdict_->setWordWrap(true);
    isoForm->addRow(verdict_);

    close_ = new QPushButton(tr("Close"), this);
    apply_ = new QPushButton(tr("Apply"), this);
    apply_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // "Apply" and the leave handlers of both date fields run inside errors_.run, so all three
    // handlers go through the same error handler.
    connect(apply_, &QPushButton::clicked, this, [this] { errors_.run([this] { apply(); }); });
    connect(start_, &DateTimeField::left, this, [this] { errors_.run([this] { startLeft(); }); });
    connect(end_, &DateTimeField::left, this, [this] { errors_.run([this] { endLeft(); }); });
    // Results and highlights belong to the period applied: a new period takes them away. The duration follows
    // the fields as they are typed.
    for (DateTimeField* field : {start_, end_}) {
        // Both are connected on every textChanged, so each keystroke clears the shown results and
        // recomputes the gap. clearResults only redraws charts that still have a highlight, so
        // typing redraws nothing once the highlights are gone.
        connect(field, &QLineEdit::textChanged, this, &ActivityDialog::clearResults);
        connect(field, &QLineEdit::textChanged, this, &ActivityDialog::showDuration);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    buttons->addWidget(apply_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(period);
    layout->addWidget(result);
    layout->addWidget(iso);
    layout->addLayout(buttons);
    // SetFixedSize gives the dialog exactly the size its contents need, and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ActivityDialog::openFor(MeasurementData& data) {
    DisplayState& state = area_.displayState();
    // The refusal comes before data_ is set, so an earlier data_ is left unchanged when the dialog
    // does not open.
    if (!activityWindow(state.windowVisible, state.windowQuantity)) {
        ui_.inform(kRadonNotDisplayedMessage);
        return;
    }
    // Only the address of the caller's data is kept; apply reads it later, so that data must stay
    // alive while the dialog is open.
    data_ = &data;
    area_.deleteCursors();
    // A new load or drawing offers the display range; otherwise the period last applied.
    if (data.activityReset) {
        state.activityStart = state.displayStart;
        state.activityEnd = state.displayEnd;
    }
    start_->setValue(state.activityStart);
    end_->setValue(state.activityEnd);
    // Called explicitly, so results from an earlier opening go even when the texts just set equal
    // the texts already in the fields.
    clearResults();
    // ApplicationModal with show(), not exec(): the call returns at once, while the rest of the
    // application takes no input until the dialog closes.
    setWindowModality(Qt::ApplicationModal);
    show();
    start_->setFocus();
}

// Each field tells only of its own text: a wrong date in the other field was told when that field was left,
// and is told again by "Apply", not each time the user moves between the two to correct it. The rule then
// takes the display range's other end in place of the other field.
void ActivityDialog::startLeft() {
    const DisplayState& state = area_.displayState();
    const DateTime start = start_->value();
    // If the end field does not hold a valid date, the display end stands in for it. For example,
    // with an unreadable end and a display ending at 12:00, the start is clamped against 12:00.
    const DateTime end = end_->validValue().value_or(state.displayEnd);
    // The clamp uses the display start as the lower bound. The text is rewritten only when the
    // clamp says so, so a start within bounds keeps exactly what the user typed.
    const ClampedTime field = clampActivityStart(start, end, state.displayStart);
    if (field.rewritten)
        start_->setValue(field.value);
}

void ActivityDialog::endLeft() {
    const DisplayState& state = area_.displayState();
    const DateTime start = start_->validValue().value_or(state.displayStart);
    const DateTime end = end_->value();
    // Mirrors startLeft: the clamp bounds the end against the display end, and an invalid start
    // falls back to the display start.
    const ClampedTime field = clampActivityEnd(start, end, state.displayEnd);
    if (field.rewritten)
        end_->setValue(field.value);
}

void ActivityDialog::showDuration() {
    const auto start = start_->validValue();
    const auto end = end_->validValue();
    // The gap box is left empty while either field is not a valid date, rather than showing a
    // stale gap.
    duration_->setText(start && end ? qt(durationText(*start, *end)) : QString());
}

void ActivityDialog::apply() {
    // "Apply" does nothing until openFor has stored the data.
    if (!data_)
        return;
    const DateTime start = start_->value();
    const DateTime end = end_->value();
    // Earlier highlights are emptied before computing. They are not redrawn here, because both
    // branches below replot each chart's highlight layer.
    for (int n = 1; n <= kMeasurementWindows; ++n)
        area_.chart(n).setHighlight({});
    // A window qualifies when the last drawing put radon in Bq/m3 into it, shown now or closed by its button.
    std::array<QualifyingWindow, kMeasurementWindows> qualifying{};
    const DisplayState& state = area_.displayState();
    for (int n = 1; n <= kMeasurementWindows; ++n) {
        const std::optional<SensorQuantity>& drawn = state.windowQuantity[n];
        // Windows are numbered from 1 but qualifying is indexed from 0. An entry left default
        // (points null) marks a window that does not qualify, which the loop after the computation
        // tests.
        if (drawn && drawn->quantity == Quantity::RadonActivity && !area_.chart(n).series().empty())
            qualifying[n - 1] = {&area_.chart(n).series(), drawn->slot};
    }
    // computeActivity receives the series pointers and slots of the qualifying windows and returns
    // the status, the texts, the ISO result and one highlight per window.
    ActivityResult result = computeActivity(*data_, area_.displayState(), start, end, qualifying);
    if (result.status != ActivityStatus::Computed) {
        // Nothing of an earlier "Apply" stays beside a period that gave no result.
        for (int n = 1; n <= kMeasurementWindows; ++n)
            area_.chart(n).replotHighlight();
        clearResults();
        // Any status other than Computed and GapTooShort is reported as a period outside the file,
        // with the file's first and last measurement times.
        if (result.status == ActivityStatus::GapTooShort)
            ui_.error(kGapTooShortMessage);
        else
            ui_.error(tr("The period must lie within the file shown, from %1 to %2.")
                          .arg(qt(formatDateTime(data_->series.firstMeasurementTime, kDateTimePattern)),
                               qt(formatDateTime(data_->series.lastMeasurementTime, kDateTimePattern)))
                          .toStdString());
        return;
    }
    for (int n = 1; n <= kMeasurementWindows; ++n) {
        Chart& chart = area_.chart(n);
        // Only qualifying windows get new points and are made visible. Every chart's highlight
        // layer is redrawn, so non-qualifying charts show the highlight emptied above.
        if (qualifying[n - 1].points) {
            chart.setHighlight(std::move(result.highlights[n - 1]));
            chart.setHighlightVisible(true);
        }
        chart.replotHighlight();
    }
    showResults(result);
}

void ActivityDialog::clearResults() {
    // Charts whose highlight is already empty are skipped, so no chart is redrawn when there is
    // nothing to take away.
    for (int n = 1; n <= kMeasurementWindows; ++n) {
        Chart& chart = area_.chart(n);
        if (chart.highlight().empty())
            continue;
        chart.setHighlight({});
        chart.replotHighlight();
    }
    for (QLineEdit* field : {average_, threshold_}) {
        field->clear();
        // Disabling as well as clearing makes an empty box look different from one that holds a
        // result.
        field->setEnabled(false);
    }
    for (QLineEdit* field : iso_) {
        field->clear();
        field->setEnabled(false);
    }
    verdict_->clear();
}

void ActivityDialog::showResults(const ActivityResult& result) {
    average_->setText(qt(result.texts.mean));
    threshold_->setText(qt(result.texts.threshold));
    const Iso11929Texts iso = formatIso11929(result.iso);
    // The coverage interval is shown only when limits exist and the activity was detected;
    // otherwise it shows kNoValue.
    const std::string coverage = result.iso.limits && result.iso.limits->detected
                                     ? iso.coverageLow + " to " + iso.coverageHigh
                                     : std::string(kNoValue);
    const std::string texts[] = {iso.activity,       iso.standardUncertainty, iso.decisionThreshold,
                                 iso.detectionLimit, iso.bestEstimate,        coverage};
    for (std::size_t k = 0; k < iso_.size(); ++k)
        iso_[k]->setText(qt(texts[k]));
    for (QLineEdit* field : {average_, threshold_})
        field->setEnabled(true);
    for (QLineEdit* field : iso_)
        field->setEnabled(true);

    const Iso11929Result& r = result.iso;
    QString verdict;
    // headerElement is negative when no header value is involved; % would then give a negative
    // field, so the label lookup is guarded by headerElement >= 0.
    const int field = r.headerElement % kFieldsPerBlock;
    const QString label =
        r.headerElement >= 0 ? qt(Labels::english().sensor[static_cast<std::size_t>(field)]) : QString();
    switch (r.problem) {
    // This case reads r.limits without a check, so the result must carry limits whenever problem
    // is None.
    case Iso11929Problem::None:
        verdict = r.limits->detected ? tr("Detected: the activity is above the decision threshold.")
                                     : tr("Not detected: the activity is not above the decision threshold.");
        break;
    case Iso11929Problem::NoMeasurement:
        // slot counts from 0; the message shows sensors counted from 1.
        verdict = tr("No measurement of sensor %1 in the period.").arg(result.slot + 1);
        break;
    case Iso11929Problem::HeaderNotNumber:
        verdict = tr("The header value \"%1\" is not a number.").arg(label);
        break;
    case Iso11929Problem::HeaderOutOfRange:
        // The range rule depends on the value: background noise fails only when below 0, while the
        // other header values must be above 0.
        verdict = field == sensor::kRadonBackgroundNoise
                      ? tr("The header value \"%1\" is negative.").arg(label)
                      : tr("The header value \"%1\" is not above 0.").arg(label);
        break;
    }
    verdict_->setText(verdict);
}

void ActivityDialog::hideHighlights() {
    // Hides the highlights through the chart area without emptying them, so the points stay until
    // the next drawing.
    for (int n = 1; n <= kMeasurementWindows; ++n)
        area_.setHighlightVisible(n, false);
    area_.deleteCursors();
}

void ActivityDialog::done(int result) {
    // Close (reject), Escape and the title bar's close button all end in done, so the highlights
    // and cursors are hidden on every path before the base class closes the dialog.
    hideHighlights();
    QDialog::done(result);
}

} // namespace velmor
