// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/clock_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {
// The object name lets field() find the widget. Date and hour fields share one width: the text
// "00/00/000" plus 16 pixels.
QLineEdit* maskedField(const QString& name, const QString& mask, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setInputMask(mask);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00/00/000")) + 16);
    return field;
}

// The group is a two-row grid with labels on the left: Date on the first row and Time on the
// second.
QGroupBox* clockGroup(const QString& title, QLineEdit* date, QLineEdit* hour, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(group);
    layout->addWidget(new QLabel(ClockDialog::tr("Date"), group), 0, 0);
    layout->addWidget(date, 0, 1);
    layout->addWidget(new QLabel(ClockDialog::tr("Time"), group), 1, 0);
    layout->addWidget(hour, 1, 1);
    return group;
}
} // namespace

ClockDialog::ClockDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Probe Clock"));
    setModal(true);
    // Day, month and two-digit year; hours may have one digit.
    systemDate_ = maskedField(QStringLiteral("Edit_SystemDate"), QStringLiteral("99/99/99;_"), this);
    systemHour_ = maskedField(QStringLiteral("Edit_SystemHour"), QStringLiteral("09:99;_"), this);
    probeDate_ = maskedField(QStringLiteral("Edit_ProbeDate"), QStringLiteral("99/99/99;_"), this);
    probeHour_ = maskedField(QStringLiteral("Edit_ProbeHour"), QStringLiteral("09:99;_"), this);
    // The computer's clock is shown, not edited, and looks so.
    for (QLineEdit* shown : {systemDate_, systemHour_}) {
        // The system fields take no focus, so Tab skips them. Their base colour is set to the
        // window colour so they look like part of the background.
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
        QPalette palette = shown->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        shown->setPalette(palette);
    }

    auto* clocks = new QHBoxLayout;
    // The system clock group is on the left and the probe clock group on the right.
    clocks->addWidget(clockGroup(tr(" System Clock "), systemDate_, systemHour_, this));
    clocks->addWidget(clockGroup(tr(" Probe Clock "), probeDate_, probeHour_, this));

    useSystemClock_ = new QCheckBox(tr("Use system clock"), this);
    modify_ = new QPushButton(tr("Modify"), this);
    keep_ = new QPushButton(tr("Keep"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    // Keep is the default button and starts with the focus, so Enter keeps the probe's clock.
    keep_->setDefault(true);
    keep_->setFocus();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(modify_);
    buttons->addWidget(keep_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(clocks);
    layout->addWidget(useSystemClock_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Modify and Keep only emit signals and do not close the dialog; the receiver decides what
    // follows. Only Cancel closes it, by rejecting.
    connect(modify_, &QPushButton::clicked, this, &ClockDialog::modifyRequested);
    connect(keep_, &QPushButton::clicked, this, &ClockDialog::keepRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Each call refills all four fields and ticks "Use system clock" again, whatever was chosen last
// time.
void ClockDialog::present(DateTime systemClock, DateTime probeClock) {
    systemDate_->setText(QString::fromStdString(formatDateTime(systemClock, kShortDatePattern)));
    systemHour_->setText(QString::fromStdString(formatDateTime(systemClock, kTimePattern)));
    probeDate_->setText(QString::fromStdString(formatDateTime(probeClock, kShortDatePattern)));
    probeHour_->setText(QString::fromStdString(formatDateTime(probeClock, kTimePattern)));
    useSystemClock_->setChecked(true);
}

// The probe fields copy the system fields' text, so both clocks show exactly the same date and
// time.
void ClockDialog::takeSystemClock(DateTime now) {
    systemDate_->setText(QString::fromStdString(formatDateTime(now, kShortDatePattern)));
    systemHour_->setText(QString::fromStdString(formatDateTime(now, kTimePattern)));
    probeDate_->setText(systemDate_->text());
    probeHour_->setText(systemHour_->text());
}

bool ClockDialog::useSystemClock() const {
    return useSystemClock_->isChecked();
}

// These return the masked text as shown, unparsed.
QString ClockDialog::probeDate() const {
    return probeDate_->text();
}

QString ClockDialog::probeHour() const {
    return probeHour_->text();
}

// Fields are looked up by the object names given in the constructor, such as "Edit_ProbeDate". A
// name matching no child gives nullptr.
QLineEdit* ClockDialog::field(const QString& name) const {
    return findChild<QLineEdit*>(name);
}

} // namespace velmor
