// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sensor check window of "Test": each "CHECK" appends the probe's current sensor data to the text area,
// which is never cleared, and shows the verdict on sensor 1 in the list, which is cleared at each check.

#include <QDialog>
#include <functional>

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace velmor {

class ErrorHandler;
class ProbeLink;
class UserInterface;

class SensorCheckWindow : public QDialog {
    Q_OBJECT
public:
    SensorCheckWindow(std::function<ProbeLink&()> link, UserInterface& ui, const ErrorHandler& errors,
                      QWidget* parent = nullptr);

    // "CHECK": nothing changes when the probe cannot be reached.
    void check();
    QString resultText() const;
    QStringList verdicts() const;
    QPushButton* checkButton() const { return check_; }

private:
    std::function<ProbeLink&()> link_;
    UserInterface& ui_;
    const ErrorHandler& errors_;
    QGroupBox* group_;
    QPlainTextEdit* memo_;
    QPushButton* check_;
    QListWidget* log_;
};

} // namespace velmor
