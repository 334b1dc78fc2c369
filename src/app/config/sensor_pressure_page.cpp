// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/sensor_pressure_page.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmor {

SensorPressurePage::SensorPressurePage(QWidget* parent) : ParameterPage(tr("Pressure"), parent) {
    auto* offset = makeForm();
    offset->addRow(tr("Pressure Offset (mBar)"), bindField(sensorBlock(), sensor::kPressureOffset,
                                                           Input::Integer, 8, Writable::Administrator));
    pageLayout()->addLayout(offset);

    // a0 to a3, b0 to b3 and c0 to c3 in three columns.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Each letter takes two grid columns: the label at column * 2 and the field at column * 2 + 1.
    // The sensor index is kPressureA0 + column * 4 + k, so "b2" (column 1, k 2) is kPressureA0 +
    // 6, and the twelve coefficients must be consecutive in a0..a3, b0..b3, c0..c3 order.
    const char letters[3] = {'a', 'b', 'c'};
    for (int column = 0; column < 3; ++column)
        for (int k = 0; k < 4; ++k) {
            const QString caption = tr("%1%2 = ").arg(QLatin1Char(letters[column])).arg(k);
            grid->addWidget(new QLabel(caption, this), k, column * 2, Qt::AlignRight);
            grid->addWidget(bindField(sensorBlock(), sensor::kPressureA0 + column * 4 + k, Input::Real, 15,
                                      Writable::Administrator),
                            k, column * 2 + 1);
        }
    // Columns 0 to 5 hold the three label/field pairs, so 6 is the first free column. Stretching
    // it keeps the fields at their own width on the left instead of spreading them over the page.
    grid->setColumnStretch(6, 1);
    pageLayout()->addLayout(grid);
    pageLayout()->addStretch(1);
}

} // namespace velmor
