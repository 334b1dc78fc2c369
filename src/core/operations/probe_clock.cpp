#include "operations/probe_clock.hpp"

#include "link/probe_link.hpp"

#include <cmath>
#include <string>

namespace velmor {

namespace {
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}
} // namespace

std::optional<DateTime> readProbeClock(ProbeLink& link, UserInterface& ui) {
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return std::nullopt;
    const DateTime clock = link.readClock();
    connection->close();
    return clock;
}

std::optional<DateTime> setProbeClock(ProbeLink& link, UserInterface& ui, DateTime clock) {
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return std::nullopt;
    link.writeClock(clock);
    const DateTime now = link.readClock();
    connection->close();
    return now;
}

std::optional<ProbeSummary> prepareInitialization(ProbeLink& link, UserInterface& ui,
                                                  std::optional<DateTime> newClock, DateTime pressedAt,
                                                  const HeaderValues& heldHeader,
                                                  const std::string& heldVersion) {
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return std::nullopt;
    if (newClock)
        link.writeClock(*newClock);
    ProbeSummary summary = readProbeSummary(link, heldHeader, heldVersion);
    connection->close();
    summary.header.masterField(master::kLaunchDate) = formatDateTime(pressedAt, kShortDatePattern);
    summary.header.masterField(master::kLaunchTime) = formatDateTime(pressedAt, kTimePattern);
    return summary;
}

std::optional<DateTime> clockFromFields(std::string_view date, std::string_view time) {
    const auto day = parseDateTime(trimmed(date), kShortDatePattern);
    std::string hour(trimmed(time));
    if (hour.size() == 4)
        hour = "0" + hour;
    const auto minutes = parseDateTime(hour, kTimePattern);
    if (!day || !minutes)
        return std::nullopt;
    return *day + (*minutes - std::floor(*minutes));
}

DateTime wholeMinutes(DateTime value) {
    CivilDateTime civil = decodeDateTime(value);
    civil.second = 0;
    civil.millisecond = 0;
    return encodeDateTime(civil).value_or(value);
}

} // namespace velmor
