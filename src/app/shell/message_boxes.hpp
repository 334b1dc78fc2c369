// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages to the user as modal message boxes. Texts arrive in English and are shown in the user-interface
// language.

#include "interaction/user_interface.hpp"

#include <QPointer>
#include <QWidget>

namespace velmor {

class MessageBoxes : public UserInterface {
public:
    explicit MessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Button showMessage(const Message& message) override;
    // A message box that stays until closed while the program goes on.
    void notice(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace velmor
