#include "display/quantity_lists.hpp"

#include "data/configuration_bits.hpp"

#include <algorithm>

namespace velmor {

std::vector<int> offeredQuantities(const HeaderValues& header,
                                   const std::array<int, kSeriesSensorSlots>& sensorConfigurations) {
    // The header may name more sensors than the series hold; only those with a configuration are offered.
    const int sensors = std::min(header.sensorCount(), kSeriesSensorSlots);
    std::vector<int> quantities;
    for (int s = 0; s < sensors; ++s) {
        const auto word = static_cast<std::uint32_t>(sensorConfigurations[s]);
        if (bitOf(word, 0)) {
            quantities.push_back(QtyRadonPulses);
            quantities.push_back(QtyRadonActivity);
        }
        for (int bit = 1; bit <= 6; ++bit)
            if (bitOf(word, bit))
                quantities.push_back(kSensorBitQuantities[bit]);
    }
    return quantities;
}

std::vector<std::string> quantityListNames(const MeasurementData& data,
                                           const std::array<std::string, kQuantityCount>& quantityNames) {
    std::vector<std::string> names;
    for (int quantity : offeredQuantities(data.header, data.sensorConfigurations))
        names.push_back(quantityNames[quantity - 1]);
    return names;
}

int quantityIndex(std::string_view name, const std::array<std::string, kQuantityCount>& quantityNames) {
    const auto found = std::find(quantityNames.begin(), quantityNames.end(), name);
    return found == quantityNames.end() ? 0 : static_cast<int>(found - quantityNames.begin()) + 1;
}

int quantityDecimals(int quantity) noexcept {
    constexpr int kDecimals[] = {0, 0, 0, 3, 2, 1, 1, 1};
    return quantity >= 1 && quantity <= 8 ? kDecimals[quantity - 1] : 0;
}

} // namespace velmor
