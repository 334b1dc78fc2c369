// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/quantity_lists.hpp"

#include "base/numbers.hpp"
#include "base/user_text.hpp"
#include "data/configuration_bits.hpp"

#include <algorithm>

namespace velmor {

namespace {
// The battery voltage is measured by the probe, not by a sensor: the series hold it in slot 0 alone.
bool probeQuantity(Quantity quantity) noexcept {
    // Battery is the only quantity kept in slot 0 whichever sensor offers it.
    return quantity == Quantity::Battery;
}

// The header may name more sensors than the series hold; only those are offered.
int sensorsInUse(const HeaderValues& header) {
    // Sensors beyond kSeriesSensorSlots are never offered, since the series have no slot for them.
    return std::min(header.sensorCount(), kSeriesSensorSlots);
}
} // namespace

std::vector<SensorQuantity> offeredQuantities(const HeaderValues& header,
                                              const std::array<int, kSeriesSensorSlots>& sensorConfigurations) {
    const int sensors = sensorsInUse(header);
    std::vector<SensorQuantity> quantities;
    auto offer = [&](Quantity quantity, int slot) {
        // Battery is forced to slot 0, so every sensor that offers it points at the same series.
        quantities.push_back({quantity, probeQuantity(quantity) ? 0 : slot});
    };
    for (int s = 0; s < sensors; ++s) {
        // The configuration is read as unsigned before its bits are tested.
        const auto word = static_cast<std::uint32_t>(sensorConfigurations[s]);
        // Bit 0 alone adds two entries, pulses then activity, so the list order matches
        // offeredQuantities for saved positions.
        if (bitOf(word, 0)) {
            offer(Quantity::RadonPulses, s);
            offer(Quantity::RadonActivity, s);
        }
        // Bits 1 to 6 are tested in rising order, and each set bit adds one entry.
        for (int bit = 1; bit <= 6; ++bit)
            if (bitOf(word, bit))
                offer(sensorBitQuantity(bit), s);
    }
    return quantities;
}

std::vector<QuantityEntry> quantityList(const MeasurementData& data,
                                        const std::array<std::string, kQuantityCount>& quantityNames,
                                        const std::string& sensorPattern) {
    // Counts the sensors in use, whether or not they offer anything.
    const bool severalSensors = sensorsInUse(data.header) > 1;
    std::vector<QuantityEntry> entries;
    for (const SensorQuantity& series : offeredQuantities(data.header, data.sensorConfigurations)) {
        const std::string& name = quantityNames[quantitySlot(series.quantity)];
        // Battery keeps its plain name even with several sensors. The sensor number is the slot
        // plus one, so slot 2 is named sensor 3.
        entries.push_back({series, severalSensors && !probeQuantity(series.quantity)
                                       ? fillPattern(sensorPattern, {name, formatInt(series.slot + 1)})
                                       : name});
    }
    return entries;
}

int quantityDecimals(Quantity quantity) noexcept {
    // Quantities not listed here, including the pulse counts and every status flag, show no
    // decimals.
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
