// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control-data window: a header band "Control Data" with a close button, and three thin strips that show
// status flags as stairs, each with its flag's name inside it at the left.

#include <QFrame>
#include <array>

class QLabel;
class QToolButton;

namespace velmor {

class Chart;
class HeaderBand;

class ControlWindow : public QFrame {
    Q_OBJECT
public:
    explicit ControlWindow(QWidget* parent = nullptr);

    static constexpr int kHeight = 64;
    static constexpr int kStripHeight = 14;

    Chart& strip(int index) const { return *strips_.at(static_cast<std::size_t>(index)); }
    void setStripName(int index, const QString& name);
    QLabel* stripLabel(int index) const { return names_.at(static_cast<std::size_t>(index)); }
    QToolButton* closeButton() const { return close_; }
    void setControlsShown(bool shown);

Q_SIGNALS:
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HeaderBand* band_;
    QToolButton* close_;
    std::array<Chart*, 3> strips_;
    std::array<QLabel*, 3> names_;
};

} // namespace velmor
