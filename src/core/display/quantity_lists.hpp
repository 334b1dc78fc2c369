// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quantities the measurement windows offer for the loaded file, with the names the lists show.

#include "display/display_state.hpp"
#include "files/measurement_data.hpp"

#include <array>
#include <string>
#include <vector>

namespace velmor {

// How a list names a sensor's quantity when the file has more than one sensor: %1 the quantity's name,
// %2 the sensor number. The program hands in its translation.
inline constexpr const char* kSensorEntryPattern = "%1, sensor %2";

// Quantities in list order: for each sensor in use, radon (pulses and Bq/m3) for bit 0, then the quantity
// of each of bits 1 to 6 that is set. A quantity measured by two sensors is offered twice, each drawing its
// own sensor's series; the battery voltage is the probe's own, whichever sensor offers it.
// Throws ConversionError when master field 3 is not a whole number.
std::vector<SensorQuantity> offeredQuantities(const HeaderValues& header,
                                              const std::array<int, kSeriesSensorSlots>& sensorConfigurations);

// One entry of the measurement windows' lists (the same for the three windows): what it draws and its name.
struct QuantityEntry {
    SensorQuantity series;
    std::string name;
};

// The lists for the loaded file. With more than one sensor in use, each name of a sensor's quantity says
// whose it is ("Temperature (°C), sensor 3"); list positions are those of offeredQuantities, so a saved
// choice keeps its meaning.
std::vector<QuantityEntry> quantityList(const MeasurementData& data,
                                        const std::array<std::string, kQuantityCount>& quantityNames,
                                        const std::string& sensorPattern = kSensorEntryPattern);

// Decimals of a quantity's value in the cursor read-out.
int quantityDecimals(Quantity quantity) noexcept;

} // namespace velmor
