// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Identification": the password of maintenance staff, checked on "OK" or Enter. A wrong, malformed or
// expired one gets "Wrong Password !" and the dialog stays open; an accepted one closes it with its verdict.

#include "access/password_check.hpp"
#include "interaction/user_interface.hpp"

#include <QDialog>
#include <functional>

class QLineEdit;

namespace velmor {

class IdentificationDialog : public QDialog {
    Q_OBJECT
public:
    // today: the present date-time, which decides whether a temporary code is still valid.
    IdentificationDialog(UserInterface& ui, std::function<DateTime()> today, QWidget* parent = nullptr);

    PasswordVerdict verdict() const { return verdict_; }
    QLineEdit* passwordField() const { return password_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void submitPassword();

    UserInterface& ui_;
    std::function<DateTime()> today_;
    QLineEdit* password_;
    PasswordVerdict verdict_ = PasswordVerdict::Wrong;
};

} // namespace velmor
