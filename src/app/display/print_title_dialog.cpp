// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/print_title_dialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

// The four fields are built first, then laid out. The label, field and buttons are all children of
// the dialog, so the dialog owns them.
PrintTitleDialog::PrintTitleDialog(QWidget* parent) : QDialog(parent) {
    // No caption of its own: the window title stays empty.
    setWindowTitle(QStringLiteral(" "));
    auto* label = new QLabel(tr("Enter a title or any comment :"), this);
    field_ = new QLineEdit(this);
    // The field accepts at most kMaximumLength (256) characters, so title() is never longer than
    // that.
    field_->setMaxLength(kMaximumLength);
    field_->setMinimumWidth(360);
    print_ = new QPushButton(tr("Imprimer"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    // Print is the default button, so Enter pressed in the field accepts the dialog just as a
    // click on Print does.
    print_->setDefault(true);
    connect(print_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(field_);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Every way out passes through done(): accept, reject and the window's close button. So title_
// copies the field on each close, Cancel included. The field is never cleared, so the next exec()
// shows the text typed last time.
void PrintTitleDialog::done(int result) {
    title_ = field_->text();
    QDialog::done(result);
}

} // namespace velmor
