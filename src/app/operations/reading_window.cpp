// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/reading_window.hpp"

#include "app/base/user_texts.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velmor {

namespace {

// Each call gives the box its own layout, so a box takes one counter; the field is read-only,
// right-aligned and never takes focus.
QLineEdit* counter(QGroupBox* box) {
    auto* edit = new QLineEdit(box);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(edit);
    return edit;
}

} // namespace

// The maintenance row and both counters go between the operation text and the bar; Cancel sits
// right-aligned below the bar.
ReadingDialog::ReadingDialog(std::filesystem::path animation, QWidget* mainWindow)
    : ProgressDialog(tr("Reading Probe..."), std::move(animation), mainWindow) {
    auto* maintenance = new QHBoxLayout;
    maintenance_ = new QLabel(tr("Next maintenance : "), this);
    nextMaintenance_ = new QLabel(this);
    maintenance->addWidget(maintenance_);
    maintenance->addWidget(nextMaintenance_);
    maintenance->addStretch(1);
    extras()->addLayout(maintenance);

    auto* counters = new QHBoxLayout;
    expected_ = new QGroupBox(tr("Mesures attendues"), this);
    toRead_ = counter(expected_);
    received_ = new QGroupBox(tr("Mesures lues"), this);
    read_ = counter(received_);
    counters->addWidget(expected_);
    counters->addWidget(received_);
    extras()->addLayout(counters);

    cancel_ = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    footer()->addLayout(buttons);
    connect(cancel_, &QPushButton::clicked, this, &ReadingDialog::cancel);
}

void ReadingDialog::start() {
    // A new reading starts with no abort and Cancel enabled again.
    abortRequested_ = false;
    cancel_->setEnabled(true);
    cancel_->unsetCursor();
    for (QWidget* busy :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(expected_), static_cast<QWidget*>(received_)})
        busy->setCursor(Qt::WaitCursor);
    // Cancel gets an explicit arrow, since it would otherwise show the wait cursor of the window
    // it sits in.
    cancel_->setCursor(Qt::ArrowCursor);
    ProgressDialog::start(tr("Reading Probe... Please Wait !"));
}

void ReadingDialog::finish() {
    // Cancel is included because cancel() gives it a wait cursor.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(expected_),
                            static_cast<QWidget*>(received_), static_cast<QWidget*>(cancel_)})
        widget->unsetCursor();
    ProgressDialog::finish();
}

void ReadingDialog::setCancellable(bool cancellable) {
    // After a Cancel the button stays disabled, whatever the operation asks.
    cancel_->setEnabled(cancellable && !abortRequested_);
}

// Only raises the flag; the reading's worker looks at abortRequested and decides when to stop.
void ReadingDialog::cancel() {
    cancel_->setCursor(Qt::WaitCursor);
    cancel_->setEnabled(false);
    setOperation(tr("Aborting Operation... Please Wait !"));
    abortRequested_ = true;
}

void ReadingDialog::setNextMaintenance(const QString& text) {
    nextMaintenance_->setText(text);
}
void ReadingDialog::setRecordsToRead(long count) {
    toRead_->setText(QString::number(count));
    // Kept as the divisor for the percentage.
    toReadCount_ = count;
}

// The bar follows the records while they arrive; the conversion then runs it again.
void ReadingDialog::setRecordsRead(long count) {
    read_->setText(QString::number(count));
    // 400 expected and 100 read gives 25%; more than 400 read stays at 100%; with nothing expected
    // the bar stays at 0.
    setPercent(toReadCount_ > 0 ? static_cast<int>(std::min(count, toReadCount_) * 100 / toReadCount_) : 0);
}
QString ReadingDialog::recordsToRead() const {
    return toRead_->text();
}
QString ReadingDialog::recordsRead() const {
    return read_->text();
}
QString ReadingDialog::nextMaintenance() const {
    return nextMaintenance_->text();
}

void ReadingWindow::setOperation(const std::string& text) {
    dialog_.setOperation(wordOperation(text));
}

void ReadingWindow::setNextMaintenance(const std::string& text) {
    dialog_.setNextMaintenance(QString::fromStdString(text));
}

} // namespace velmor
