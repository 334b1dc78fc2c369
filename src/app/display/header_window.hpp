// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header window above the charts: the probe number, the period with its cumulation, the cursor's time
// read-out, the warning picture and the "Marks" check box.

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace velmor {

class WarningSign;

class HeaderWindow : public QFrame {
    Q_OBJECT
public:
    explicit HeaderWindow(QWidget* parent = nullptr);

    void setProbeNumber(const QString& probe);
    void setPeriod(const QString& period);
    void setCursorTime(const QString& time);
    void setWarningShown(bool shown);
    // The controls a capture leaves out.
    void setControlsShown(bool shown);

    QLabel* probeLabel() const { return probe_; }
    QLabel* periodLabel() const { return period_; }
    QLineEdit* cursorTime() const { return time_; }
    WarningSign* warning() const { return warning_; }
    QCheckBox* marks() const { return marks_; }

private:
    QLabel* probe_;
    QLabel* period_;
    QLabel* cursorLabel_;
    QLineEdit* time_;
    WarningSign* warning_;
    QCheckBox* marks_;
};

} // namespace velmor
