// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that asks for the title of a printed page. Its field keeps its text from one print to the next,
// whichever button closed it.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velmor {

class PrintTitleDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaximumLength = 256;

    explicit PrintTitleDialog(QWidget* parent = nullptr);

    // The text kept for printing: the field's text when the dialog last closed.
    QString title() const { return title_; }
    QLineEdit* titleField() const { return field_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* cancelButton() const { return cancel_; }

    void done(int result) override;

private:
    QLineEdit* field_;
    QPushButton* print_;
    QPushButton* cancel_;
    QString title_;
};

} // namespace velmor
