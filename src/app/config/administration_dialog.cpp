// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/administration_dialog.hpp"

#include "access/password_check.hpp"
#include "access/temporary_code.hpp"
#include "app/config/access_state.hpp"
#include "app/base/error_handler.hpp"
#include "app/base/paths.hpp"
#include "base/errors.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {

// In the mask, day and month need two digits each and the year's digits may be left out, with "_"
// marking an empty place; the field starts at "01/01/00" and is wide enough for "00/00/00" plus a
// 20-pixel margin.
QLineEdit* makeDateField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setInputMask(QStringLiteral("99/99/00;_"));
    field->setText(QStringLiteral("01/01/00"));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00")) + 20);
    return field;
}

// The code field starts as seven zeros and takes at most seven characters; its width allows eight
// zeros plus 20 pixels, so seven always fit.
QLineEdit* makeCodeField(QWidget* parent) {
    auto* field = new QLineEdit(QStringLiteral("0000000"), parent);
    field->setMaxLength(7);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 20);
    return field;
}

// A section: its heading above, then the fields in a row.
QGroupBox* makeSection(const QString& heading, std::initializer_list<QWidget*> widgets, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(group);
    auto* caption = new QLabel(heading, group);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    layout->addLayout(row);
    return group;
}

} // namespace

AdministrationDialog::AdministrationDialog(UserInterface& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    setWindowTitle(tr("Administration"));

    auto* heading = new QLabel(tr("MAINTENANCE ET GESTION D'ACCES "), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);

    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);

    dateIn_ = makeDateField(this);
    create_ = new QPushButton(tr(">>>"), this);
    codeOut_ = makeCodeField(this);
    codeIn_ = makeCodeField(this);
    check_ = new QPushButton(tr(">>>"), this);
    dateOut_ = makeDateField(this);
    access_ = new QCheckBox(tr("Autoriser les fonctions Maintenance sans entrer de mot de passe"), this);
    // Without auto-default, Enter in a field does not press whichever arrow button last had focus.
    for (QPushButton* button : {create_, check_})
        button->setAutoDefault(false);

    auto* sections = new QVBoxLayout;
    sections->addWidget(
        makeSection(tr("Créer un mot de passe temporaire à partir d'une date limite de validité :"),
                    {dateIn_, create_, codeOut_}, this));
    sections->addWidget(makeSection(tr("Tester un mot de passe :"), {codeIn_, check_, dateOut_}, this));
    auto* accessGroup = new QGroupBox(this);
    auto* accessLayout = new QVBoxLayout(accessGroup);
    accessLayout->addWidget(access_);
    sections->addWidget(accessGroup);

    auto* body = new QHBoxLayout;
    body->addWidget(picture_, 0, Qt::AlignTop);
    body->addLayout(sections, 1);

    auto* close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addLayout(body);
    layout->addWidget(close, 0, Qt::AlignRight);
    // A fixed-size constraint makes the dialog take its layout's size, so the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // createCode reports bad input by throwing ConversionError, so it runs inside ErrorHandler,
    // which takes the exception instead of letting it leave the slot; checkCode tells the user
    // itself and is connected directly.
    connect(create_, &QPushButton::clicked, this,
            [this] { ErrorHandler(ui_).run([this] { createCode(); }); });
    connect(check_, &QPushButton::clicked, this, &AdministrationDialog::checkCode);
}

// A file that cannot be read gives a null pixmap, and the label then shows nothing.
void AdministrationDialog::loadPicture(const std::filesystem::path& file) {
    picture_->setPixmap(QPixmap(toQString(file)));
}

void AdministrationDialog::setAutomaticUnlock(bool automatic) {
    access_->setChecked(automatic);
}

bool AdministrationDialog::automaticUnlock() const {
    return access_->isChecked();
}

// There are two failures, and both leave codeOut_ as it was: text the short date pattern cannot
// parse, and a date that encodePassword cannot turn into a code.
void AdministrationDialog::createCode() {
    const std::string text = dateIn_->text().toStdString();
    const auto date = parseDateTime(text, kShortDatePattern);
    if (!date)
        throw ConversionError(text, "is not a valid date");
    const auto code = encodePassword(*date);
    if (!code)
        throw ConversionError(text, "is outside the dates a code can carry");
    codeOut_->setText(QString::fromStdString(*code));
}

// A code that does not decode gets the wrong-password message and leaves dateOut_ with its earlier
// date; a valid one shows the day it carries in the short date pattern.
void AdministrationDialog::checkCode() {
    const std::optional<long> day = decodePassword(codeIn_->text().toStdString());
    if (!day) {
        ui_.inform(kWrongPasswordMessage);
        return;
    }
    dateOut_->setText(QString::fromStdString(formatDateTime(static_cast<DateTime>(*day), kShortDatePattern)));
}

// Close (accept), Escape and the title bar's close button (reject) all pass through done, so the
// box's state is written to the "Access" setting whatever the result.
void AdministrationDialog::done(int result) {
    writeAutomaticUnlockSetting(access_->isChecked());
    QDialog::done(result);
}

} // namespace velmor
