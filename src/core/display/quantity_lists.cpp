#include "display/quantity_lists.hpp"

#include "data/configuration_bits.hpp"

#include <algorithm>

namespace velmor {

std::vector<Quantity> offeredQuantities(const HeaderValues& header,
                                        const std::array<int, kSeriesSensorSlots>& sensorConfigurations) {
    // The header may name more sensors than the series hold; only those with a configuration are offered.
    const int sensors = std::min(header.sensorCount(), kSeriesSensorSlots);
    std::vector<Quantity> quantities;
    for (int s = 0; s < sensors; ++s) {
        const auto word = static_cast<std::uint32_t>(sensorConfigurations[s]);
        if (bitOf(word, 0)) {
            quantities.push_back(Quantity::RadonPulses);
            quantities.push_back(Quantity::RadonActivity);
        }
        for (int bit = 1; bit <= 6; ++bit)
            if (bitOf(word, bit))
                quantities.push_back(sensorBitQuantity(bit));
    }
    return quantities;
}

std::vector<std::string> quantityListNames(const MeasurementData& data,
                                           const std::array<std::string, kQuantityCount>& quantityNames) {
    std::vector<std::string> names;
    for (Quantity quantity : offeredQuantities(data.header, data.sensorConfigurations))
        names.push_back(quantityNames[quantitySlot(quantity)]);
    return names;
}

std::optional<Quantity> quantityNamed(std::string_view name,
                                      const std::array<std::string, kQuantityCount>& quantityNames) {
    const auto found = std::find(quantityNames.begin(), quantityNames.end(), name);
    if (found == quantityNames.end())
        return std::nullopt;
    return static_cast<Quantity>(found - quantityNames.begin() + 1);
}

int quantityDecimals(Quantity quantity) noexcept {
    switch (quantity) {
    case Quantity::Temperature:
        return 3;
    case Quantity::Pressure:
        return 2;
    case Quantity::Humidity:
    case Quantity::SensorSupply:
    case Quantity::Battery:
        return 1;
    default:
        return 0;
    }
}

} // namespace velmor
