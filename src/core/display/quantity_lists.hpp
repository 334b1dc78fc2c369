#pragma once
// The quantities the measurement windows offer for the loaded file, and the way back from a list text to
// its quantity number.

#include "files/measurement_data.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Quantity numbers in list order: for each sensor in use, radon (pulses and Bq/m3) for bit 0, then the
// quantity of each of bits 1 to 6 that is set. A quantity measured by two sensors is offered twice.
// Throws ConversionError when master field 3 is not a whole number.
std::vector<int> offeredQuantities(const HeaderValues& header,
                                   const std::array<int, kSeriesSensorSlots>& sensorConfigurations);

// The names of the measurement windows' lists (the same for the three windows).
std::vector<std::string> quantityListNames(const MeasurementData& data,
                                           const std::array<std::string, kQuantityCount>& quantityNames);

// Position (from 1) of the name among the quantity names; 0 when it is none of them.
int quantityIndex(std::string_view name, const std::array<std::string, kQuantityCount>& quantityNames);

// Decimals of a quantity's value in the cursor read-out.
int quantityDecimals(int quantity) noexcept;

} // namespace velmor
