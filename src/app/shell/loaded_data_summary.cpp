/*
 * Shows loaded data as a single white rounded card centred across the widget: a large bold probe
 * line above a plain-text block of details. The constructor builds the card once; show fills both
 * labels from the measurement data and then makes the widget visible, so it can be called again
 * for each new load.
 */
#include "app/shell/loaded_data_summary.hpp"

#include "base/datetime.hpp"
#include "files/measurement_data.hpp"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace velmor {

LoadedDataSummary::LoadedDataSummary(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("summaryCard"));
    card->setStyleSheet(QStringLiteral("#summaryCard { background: white; border: 1px solid #b8c4d0; "
                                       "border-radius: 6px; }"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(28, 20, 28, 20);
    probe_ = new QLabel(card);
    QFont large = probe_->font();
    // 1.6 times the inherited point size, in bold, so the probe number stands out as a heading.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    probe_->setFont(large);
    probe_->setStyleSheet(QStringLiteral("color: #123456;"));
    details_ = new QLabel(card);
    // Plain text, so nothing taken from the file can be read as rich text.
    details_->setTextFormat(Qt::PlainText);
    layout->addWidget(probe_);
    layout->addWidget(details_);
    // With stretches of 1 and 2, a third of the spare height goes above the card and two thirds
    // below it.
    outer->addStretch(1);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(2);
}

void LoadedDataSummary::show(const MeasurementData& data) {
    probe_->setText(
        tr("Probe %1").arg(QString::fromStdString(data.header.masterField(master::kProbeNumber))));
    const auto& series = data.series;
    QStringList lines{tr("Sensors: %1").arg(data.sensorCount), tr("Records: %1").arg(series.length())};
    // The period line appears only when there are records; an empty series shows only the counts.
    if (series.length() > 0)
        lines
            << tr("From %1 to %2")
                   .arg(QString::fromStdString(formatDateTime(series.FirstMeasurementTime, kDateTimePattern)),
                        QString::fromStdString(formatDateTime(series.LastMeasurementTime, kDateTimePattern)));
    details_->setText(lines.join(QLatin1Char('\n')));
    // Qualified because show(const MeasurementData&) hides the base class's show().
    QWidget::show();
}

} // namespace velmor
