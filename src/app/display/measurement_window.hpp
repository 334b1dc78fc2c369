// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One measurement window: a header band with the quantity, the smoothing, the value under the cursor, the
// colour swatch and a close button, and the chart below it.

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

namespace velmor {

class Chart;
class HeaderBand;

// A small button that closes a chart window.
QToolButton* makeCloseButton(QWidget* parent);

class MeasurementWindow : public QFrame {
    Q_OBJECT
public:
    explicit MeasurementWindow(QWidget* parent = nullptr);

    Chart& chart() const { return *chart_; }
    void setQuantity(const QString& name);
    void setSmoothing(int width);
    void setColour(const QColor& colour);
    void setValue(const QString& value);
    void setControlsShown(bool shown);

    QLabel* quantityLabel() const { return quantity_; }
    QLabel* smoothingLabel() const { return smoothing_; }
    QLineEdit* valueField() const { return value_; }
    QWidget* swatch() const { return swatch_; }
    QToolButton* closeButton() const { return close_; }

    static constexpr int kBandHeight = 32;

Q_SIGNALS:
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HeaderBand* band_;
    QLabel* quantity_;
    QLabel* smoothing_;
    QLineEdit* value_;
    QWidget* swatch_;
    QToolButton* close_;
    Chart* chart_;
};

} // namespace velmor
