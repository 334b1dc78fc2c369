// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Velmor logo, drawn rather than loaded so that it scales cleanly (the emblem of emblem.hpp).

#include <QWidget>

namespace velmor {

class Logo : public QWidget {
    Q_OBJECT
public:
    explicit Logo(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {220, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmor
