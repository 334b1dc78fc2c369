// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/record_values.hpp"

#include "base/errors.hpp"
#include "base/numbers.hpp"
#include "base/text_fields.hpp"

#include <cmath>
#include <algorithm>
#include <limits>

namespace velmor {

namespace {
// The careful reading of one field, which also says what is wrong with it.
int parseByteField(std::string_view text) {
    const auto value = tryParseInt(text);
    if (!value)
        throw ConversionError(std::string(text), "is not a valid integer value");
    if (*value < 0 || *value > 255)
        throw ConversionError(std::string(text), "is not a byte value (0 to 255)");
    return *value;
}
} // namespace

RecordBytes parseRecordLine(std::string_view line) {
    RecordBytes bytes{};
    // The values follow the line's first TAB, each ended by a TAB or the end of the line.
    const std::size_t firstTab = line.find('\t');
    const char* p =
        firstTab == std::string_view::npos ? line.data() + line.size() : line.data() + firstTab + 1;
    const char* const end = line.data() + line.size();
    auto digit = [end](const char* at) {
        return at < end ? static_cast<unsigned>(static_cast<unsigned char>(*at)) - '0' : 10u;
    };
    for (std::size_t place = 0; place < bytes.size(); ++place) {
        int& byte = bytes[place];
        // Nearly every value is one to three plain digits ended by a TAB or the line's end: take those
        // directly.
        const char* q = p;
        unsigned value = digit(q);
        if (value < 10) {
            for (int more = 0; more < 2 && digit(q + 1) < 10; ++more)
                value = value * 10 + digit(++q);
            ++q;
            if (value <= 255 && (q == end || *q == '\t')) {
                byte = static_cast<int>(value);
                p = q < end ? q + 1 : q;
                continue;
            }
        }
        // Anything else (blanks, a sign, a long or non-numeric text) takes the careful way.
        if (p == end)
            throw ConversionError(std::string(line),
                                  "ends after " + std::to_string(place) + " of its 16 values");
        const char* start = p;
        while (p < end && *p != '\t')
            ++p;
        byte = parseByteField(std::string_view(start, static_cast<std::size_t>(p - start)));
        if (p < end)
            ++p; // the TAB
    }
    return bytes;
}

MasterValues masterValues(const RecordBytes& b) noexcept {
    return {b[0] * 256 + b[1], calcBattery(b[8]), static_cast<std::uint32_t>(b[9] * 256 + b[10])};
}

SensorValues sensorValues(const RecordBytes& b, std::int32_t periodMinutes,
                          const SensorCoefficients& k) noexcept {
    // A record dated before the one before it has no rate, as one dated at the same time.
    periodMinutes = std::max(periodMinutes, 0);
    SensorValues v;
    const std::int32_t count = b[0] * 65536 + b[1] * 256 + b[2];
    v.pulseCount = count;
    v.pluviometer = calcPluviometer(b[3] * 256 + b[4]);
    v.temperature = calcTemperature(b[5] * 256 + b[6]);
    v.humidity = calcHumidity(b[10] * 256 + b[11], v.temperature);
    v.pulsesPerHour = calcPulsesPerHour(count, periodMinutes);
    const double activity = radonActivity(count, v.humidity, v.temperature, periodMinutes, k);
    v.activity = roundToInt(activity);
    v.pressure = calcPressure(b[7] * 256 + b[8], v.temperature, k);
    // Written so that NaN fails too.
    if (!(std::abs(activity) <= kLargestFigure))
        v.fault = FigureFault::RadonActivity;
    else if (!(std::abs(v.pressure) <= kLargestFigure))
        v.fault = FigureFault::Pressure;
    v.supply = calcSupply(b[9]);
    v.shock = (b[12] & 0x02) != 0;
    return v;
}

std::optional<DateTime> RecordDating::date(const RecordBytes& m, HeaderValues& header) {
    const auto time = encodeDateTime(m[4] + 2000, m[3], m[2], m[5], m[6], m[7]);
    if (!time) {
        ++undated_;
        return std::nullopt;
    }
    std::string& period = header.masterField(master::kIntegrationTime);
    if (!previous_) {
        const auto stored = tryParseInt(period);
        if (!stored) {
            ++undated_;
            periodUnreadable_ = true;
            return std::nullopt;
        }
        periodMinutes_ = *stored;
    } else {
        const std::int64_t minutes = roundToInt((*time - *previous_) * 1440.0);
        periodMinutes_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            minutes, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        period = formatInt(periodMinutes_);
    }
    if (periodMinutes_ <= 0)
        ++nonPositiveIntervals_;
    previous_ = time;
    return time;
}

} // namespace velmor
