// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour swatch that opens a colour chooser when clicked.

#include <QAbstractButton>
#include <functional>

namespace velmor {

class ColourButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent = nullptr);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    QSize sizeHint() const override { return {21, 21}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::black;
};

} // namespace velmor
