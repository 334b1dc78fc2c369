// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/message_boxes.hpp"

#include "app/base/user_texts.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace velmor {

namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

QString titleOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QCoreApplication::translate("velmor::MessageBoxes", "Information");
    case MessageKind::Warning:
        return QCoreApplication::translate("velmor::MessageBoxes", "Warning");
    case MessageKind::Error:
        return QCoreApplication::translate("velmor::MessageBoxes", "Error");
    case MessageKind::Confirmation:
        return QCoreApplication::translate("velmor::MessageBoxes", "Confirm");
    }
    return {};
}

} // namespace

Button MessageBoxes::showMessage(const Message& message) {
    struct Choice {
        Button button;
        QMessageBox::StandardButton standard;
        const char* caption;
    };
    // QT_TRANSLATE_NOOP only marks each caption for extraction; the translation happens when the
    // caption is set on the box.
    static constexpr Choice kChoices[] = {
        {Button::Yes, QMessageBox::Yes, QT_TRANSLATE_NOOP("velmor::MessageBoxes", "Yes")},
        {Button::No, QMessageBox::No, QT_TRANSLATE_NOOP("velmor::MessageBoxes", "No")},
        {Button::Ok, QMessageBox::Ok, QT_TRANSLATE_NOOP("velmor::MessageBoxes", "OK")},
        {Button::Cancel, QMessageBox::Cancel, QT_TRANSLATE_NOOP("velmor::MessageBoxes", "Cancel")}};
    // Each bit of message.buttons that is set adds its Qt button. A mask with none of them set
    // falls back to OK alone, so the box always has a button to close it.
    QMessageBox::StandardButtons buttons;
    for (const Choice& choice : kChoices)
        if (message.buttons & static_cast<unsigned>(choice.button))
            buttons |= choice.standard;
    if (!buttons)
        buttons = QMessageBox::Ok;

    // Plain messages are translated with their English text as the key, in context "velmor"; all
    // others are worded from their identity.
    const QString text = message.identity.id == TextId::Plain
                             ? QCoreApplication::translate("velmor", message.text.c_str())
                             : wordUserText(message.identity);
    QMessageBox box(iconOf(message.kind), titleOf(message.kind), text, buttons, parent_);
    // The buttons in the program's language, whatever Qt's own translations installed.
    for (const Choice& choice : kChoices)
        if (QAbstractButton* button = box.button(choice.standard))
            button->setText(QCoreApplication::translate("velmor::MessageBoxes", choice.caption));
    // exec returns the code of the standard button that was clicked, which is matched back to the
    // program's own Button.
    const int answer = box.exec();
    for (const Choice& choice : kChoices)
        if (answer == choice.standard)
            return choice.button;
    // Closed by Escape or the window's close box: the softest answer offered.
    if (message.buttons & static_cast<unsigned>(Button::Cancel))
        return Button::Cancel;
    // E.g. a Yes/No question closed without a click counts as No.
    if (message.buttons & static_cast<unsigned>(Button::No))
        return Button::No;
    // Reached for a box with OK only, or for one that offered Yes alone.
    return Button::Ok;
}

void MessageBoxes::notice(const std::string& text) {
    // Over a modal dialog that is open (the display dialog after a load), so that it is seen and can be
    // closed, while the dialog goes on.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parent_.data();
    // A non-modal box that shows itself and returns at once. WA_DeleteOnClose frees it when the
    // user closes it, and until then it belongs to its owner.
    auto* box = new QMessageBox(QMessageBox::Information, titleOf(MessageKind::Information),
                                QCoreApplication::translate("velmor", text.c_str()), QMessageBox::Ok, owner);
    // Set by hand, as in showMessage, so the caption follows the program's language.
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("velmor::MessageBoxes", "OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace velmor
