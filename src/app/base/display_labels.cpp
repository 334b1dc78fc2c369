// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/base/display_labels.hpp"

#include <QCoreApplication>

namespace velmor {

namespace {
// The core's quantity names, listed here so that the translation tools see them.
const char* const kQuantityNames[kQuantityCount] = {
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Radon (Pulses/h)"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Radon (Bq/m3)"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Pluviometer (mm H2O)"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Temperature (°C)"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Pressure (mBar)"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Humidity (%)"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Sensor Supply (V)"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Battery Voltage (V)"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Shocks"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Connect"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Pump"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Heating"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Alarm #1"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Alarm #2"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Alarm #3"),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Low Batt."),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Ext. Mem."),
    QT_TRANSLATE_NOOP("velmor::QuantityNames", "Power"),
};

Labels translated() {
    Labels labels = Labels::english();
    for (std::size_t q = 0; q < labels.quantityNames.size(); ++q) {
        // Translate by the core's own text, so a name this table lacks stays as the core has it.
        const std::string& english = labels.quantityNames[q];
        if (english != kQuantityNames[q])
            continue;
        labels.quantityNames[q] =
            QCoreApplication::translate("velmor::QuantityNames", kQuantityNames[q]).toStdString();
    }
    return labels;
}
} // namespace

const std::string& sensorEntryPattern() {
    // The core's kSensorEntryPattern, written out for the translation tools.
    static const std::string pattern =
        QCoreApplication::translate("velmor::QuantityNames",
                                    QT_TRANSLATE_NOOP("velmor::QuantityNames", "%1, sensor %2"))
            .toStdString();
    return pattern;
}

const Labels& displayLabels() {
    static const Labels labels = translated();
    return labels;
}

} // namespace velmor
