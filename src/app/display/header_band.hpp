// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band at the top of a chart window: a gradient from light blue to white behind the window's labels,
// or no fill at all while the window is captured.

#include <QWidget>

namespace velmor {

class HeaderBand : public QWidget {
    Q_OBJECT
public:
    explicit HeaderBand(QWidget* parent = nullptr);
    void setGradient(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool gradient_ = true;
};

} // namespace velmor
