// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "MAINTENANCE ET GESTION D'ACCES ": makes a temporary code from its last valid day, tells the day a code
// carries, and switches the automatic unlocking at start-up, written to the user's "Access" setting when the
// dialog closes.

#include "interaction/user_interface.hpp"

#include <QDialog>
#include <filesystem>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmor {

class AdministrationDialog : public QDialog {
    Q_OBJECT
public:
    explicit AdministrationDialog(UserInterface& ui, QWidget* parent = nullptr);

    // The picture, "constrct.gif" of the program directory; none when the file cannot be read.
    void loadPicture(const std::filesystem::path& file);
    void setAutomaticUnlock(bool automatic);
    bool automaticUnlock() const;

    QLineEdit* dateIn() const { return dateIn_; }
    QLineEdit* codeOut() const { return codeOut_; }
    QLineEdit* codeIn() const { return codeIn_; }
    QLineEdit* dateOut() const { return dateOut_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* checkButton() const { return check_; }
    QLabel* picture() const { return picture_; }

    void done(int result) override;

private:
    void createCode();
    void checkCode();

    UserInterface& ui_;
    QLabel* picture_;
    QLineEdit* dateIn_;
    QLineEdit* codeOut_;
    QLineEdit* codeIn_;
    QLineEdit* dateOut_;
    QPushButton* create_;
    QPushButton* check_;
    QCheckBox* access_;
};

} // namespace velmor
