// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Probe Clock": the computer's and the probe's date and time side by side, before an initialisation. "Keep"
// leaves the probe's clock as it is, "Modify" sets it (to the computer's clock while "Use system clock" is
// checked, otherwise to what the probe fields say), "Cancel" only closes.

#include "base/datetime.hpp"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velmor {

class ClockDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClockDialog(QWidget* parent = nullptr);

    // Fills the four fields ("dd/mm/yy", "hh:nn"); "Use system clock" is checked again.
    void present(DateTime systemClock, DateTime probeClock);
    // "Modify" with "Use system clock" checked: the computer's clock at the moment the user confirmed, into
    // the system fields and the probe fields alike.
    void takeSystemClock(DateTime now);
    bool useSystemClock() const;
    QString probeDate() const;
    QString probeHour() const;
    QLineEdit* field(const QString& name) const;
    QPushButton* keepButton() const { return keep_; }
    QPushButton* modifyButton() const { return modify_; }

Q_SIGNALS:
    void keepRequested();
    void modifyRequested();

private:
    QLineEdit* systemDate_;
    QLineEdit* systemHour_;
    QLineEdit* probeDate_;
    QLineEdit* probeHour_;
    QCheckBox* useSystemClock_;
    QPushButton* modify_;
    QPushButton* keep_;
};

} // namespace velmor
