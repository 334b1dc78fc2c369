// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cursor's warning picture: a yellow triangle with an exclamation mark, drawn so that it scales.

#include <QWidget>

namespace velmor {

class WarningSign : public QWidget {
    Q_OBJECT
public:
    explicit WarningSign(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {24, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmor
