// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/labels.hpp"

namespace velmor {

namespace {
// Builds the English tables. Each array's element number is the master:: or sensor:: field number,
// or the quantity slot, that it labels.
Labels makeEnglish() {
    Labels l;
    // Only fields 0 to 19 are listed here, so the assignment leaves 20 to 31 empty until the loop
    // below fills them. Fields 13 to 15 line up with master::kRadonAlarm1 to 3, and 19 with
    // kAlarmConfig.
    l.master = {"#Probe",
                "Probe type",
                "Probe Configuration",
                "Sensor Number",
                "Integration Time (mn)",
                "Probe Launch Date",
                "Probe Launch Time",
                "Latest Maintenance",
                "Next Maintenance",
                "Interval Between Maintenance (years)",
                "Minimum Battery Voltage (1/10V)",
                "Heating Temperature (\u00B0C)",
                "Heating Temperature (Numeric Value)",
                "Radon Alarm 1 (Bq/m3)",
                "Radon Alarm 2 (Bq/m3)",
                "Radon Alarm 3 (Bq/m3)",
                "Reserved",
                "Reserved",
                "Reserved",
                "Alarm Config"};
    for (std::size_t f = 20; f < l.master.size(); ++f)
        l.master[f] = "Reserved";
    // This must come after the loop, which would otherwise overwrite it; 21 is
    // master::kBatteryCoefficient.
    l.master[21] = "Battery Coefficient";

    // All 32 sensor fields are listed in field order. The pressure coefficients A0 to C3 fill
    // fields 8 to 19, and humidity A3 and B3 land at 28 and 29, as in the sensor:: numbers.
    l.sensor = {"#Sensor",
                "Sensor Type",
                "Sensor Configuration",
                "Sensor Bus Address",
                "Radon Coefficient",
                "Radon Background Noise",
                "Radon Background Noise Count Time",
                "Pressure Offset (mBar)",
                "Pressure Coefficient A0",
                "Pressure Coefficient A1",
                "Pressure Coefficient A2",
                "Pressure Coefficient A3",
                "Pressure Coefficient B0",
                "Pressure Coefficient B1",
                "Pressure Coefficient B2",
                "Pressure Coefficient B3",
                "Pressure Coefficient C0",
                "Pressure Coefficient C1",
                "Pressure Coefficient C2",
                "Pressure Coefficient C3",
                "Pluviometer Coefficient",
                "Temperature Coefficient",
                "Temperature Offset (\u00B0C)",
                "Humidity Coefficient A1",
                "Humidity Coefficient B1",
                "Humidity Coefficient A2",
                "Humidity Coefficient B2",
                "Humidity Coefficient C2",
                "Humidity Coefficient A3",
                "Humidity Coefficient B3",
                "Reserved",
                "Reserved"};

    // Holds one name per quantity slot, in slot order.
    l.quantityNames = {"Radon (Pulses/h)",
                       "Radon (Bq/m3)",
                       "Pluviometer (mm H2O)",
                       "Temperature (\u00B0C)",
                       "Pressure (mBar)",
                       "Humidity (%)",
                       "Sensor Supply (V)",
                       "Battery Voltage (V)",
                       "Shocks",
                       "Connect",
                       "Pump",
                       "Heating",
                       "Alarm #1",
                       "Alarm #2",
                       "Alarm #3",
                       "Low Batt.",
                       "Ext. Mem.",
                       "Power"};

    // Holds eighteen tab-separated titles. Their order is that of the export's columns, which
    // differs from the order of quantityNames.
    l.exportColumnTitles =
        "#Meas\tDate/Hour\tRadon (Pulses/h)\tRadon (Bq/m3)\tTemperature (\u00B0C)\tHumidity "
        "(%)\tPluviometer\tPressure\tBattery (V)\tSensor Supply (V)\tLow Battery\tAlarm "
        "#1\tAlarm #2\tAlarm #3\tHeating\tPump\tUSB Connection\tPower Supply";
    return l;
}
} // namespace

// The function-local static is built on the first call, and C++ runs that initialisation once even
// across threads. The returned reference stays valid until the program ends.
const Labels& Labels::english() {
    static const Labels labels = makeEnglish();
    return labels;
}

} // namespace velmor
