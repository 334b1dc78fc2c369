// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/identification_dialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {
// Each typed character shows as "#".
class HashMaskStyle : public QProxyStyle {
public:
    // Only the password-character hint is changed; every other hint goes to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

IdentificationDialog::IdentificationDialog(UserInterface& ui, std::function<DateTime()> today,
                                           QWidget* parent)
    : QDialog(parent), ui_(ui), today_(std::move(today)) {
    setWindowTitle(tr("Identification"));
    password_ = new QLineEdit(this);
    password_->setMaxLength(16);
    password_->setEchoMode(QLineEdit::Password);
    auto* style = new HashMaskStyle;
    // setStyle does not take ownership of the style, so parenting it to the field makes it get
    // deleted along with the field.
    style->setParent(password_);
    password_->setStyle(style);
    // The field is wide enough for 18 mask characters, two more than the 16 it accepts.
    password_->setMinimumWidth(password_->fontMetrics().horizontalAdvance(QLatin1Char('#')) * 18);

    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(tr("Password"), this));
    field->addWidget(password_, 1);

    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Annuler"), this);
    ok->setDefault(true); // Enter in the password field presses "OK"
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &IdentificationDialog::submitPassword);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The same dialog is opened again for each identification, so clearing here keeps the last
// password from showing and puts the cursor in the field.
void IdentificationDialog::showEvent(QShowEvent* event) {
    password_->clear();
    password_->setFocus();
    QDialog::showEvent(event);
}

// verdict_ is set before the test so that verdict() read from the accepted signal gives this
// password's verdict; today_ is called at each submission, so a temporary code's expiry is judged
// at the moment of pressing. A wrong password leaves the dialog open with its text.
void IdentificationDialog::submitPassword() {
    verdict_ = checkPassword(password_->text().toStdString(), today_());
    if (verdict_ == PasswordVerdict::Wrong) {
        ui_.inform(kWrongPasswordMessage);
        return;
    }
    accept();
}

} // namespace velmor
