#pragma once
// The quantities the measurement windows offer for the loaded file, and the way back from a list text to
// its quantity.

#include "files/measurement_data.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Quantity numbers in list order: for each sensor in use, radon (pulses and Bq/m3) for bit 0, then the
// quantity of each of bits 1 to 6 that is set. A quantity measured by two sensors is offered twice.
// Throws ConversionError when master field 3 is not a whole number.
std::vector<Quantity> offeredQuantities(const HeaderValues& header,
                                        const std::array<int, kSeriesSensorSlots>& sensorConfigurations);

// The names of the measurement windows' lists (the same for the three windows).
std::vector<std::string> quantityListNames(const MeasurementData& data,
                                           const std::array<std::string, kQuantityCount>& quantityNames);

// The quantity of that name; none when it is none of them.
std::optional<Quantity> quantityNamed(std::string_view name,
                                      const std::array<std::string, kQuantityCount>& quantityNames);

// Decimals of a quantity's value in the cursor read-out.
int quantityDecimals(Quantity quantity) noexcept;

} // namespace velmor
