// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/probe_clock.hpp"

#include "link/link_error.hpp"
#include "link/probe_link.hpp"
#include "operations/probe_step.hpp"

#include <cmath>
#include <string>

namespace velmor {

namespace {
// Reads, checks and sets the probe's clock and prepares an initialisation, each on its own
// ProbeConnection. The connection is closed explicitly on success, and by its guard when a runStep
// throws. clockRefusal runs before any connection, so an out-of-range year never opens the probe.
// writeAndCheckClock writes and reads back in one step, then compares the two in days.
// clockFromFields and wholeMinutes convert the dialog's text fields to a DateTime; trimmed strips
// only spaces at both ends.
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
    const DateTime clock = runStep(TextId::ClockReadFailed, [&] { return link.readClock(); });
    connection->close();
    return clock;
}

std::optional<UserText> clockRefusal(DateTime clock) {
    const int year = decodeDateTime(clock).year;
    if (year < kFirstClockYear || year > kLastClockYear)
        return UserText{TextId::ClockYearOutOfRange, {std::to_string(year)}};
    return std::nullopt;
}

namespace {
// The clock written, then read back: what the probe now holds.
DateTime writeAndCheckClock(ProbeLink& link, DateTime clock) {
    const DateTime held = runStep(TextId::ClockSetFailed, [&] {
        link.writeClock(clock);
        return link.readClock();
    });
    // The tolerance is 10/86400 of a day, ten seconds: a clock read back 7 seconds after the one
    // written passes.
    if (std::abs(held - clock) > kClockCheckToleranceDays)
        throw LinkError({TextId::ClockNotTaken, {formatDateTime(held, kDateTimeSecondsPattern),
                                                 formatDateTime(clock, kDateTimeSecondsPattern)}});
    return held;
}
} // namespace

std::optional<DateTime> setProbeClock(ProbeLink& link, UserInterface& ui, DateTime clock) {
    if (const auto refusal = clockRefusal(clock))
        throw LinkError(*refusal);
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return std::nullopt;
    const DateTime held = writeAndCheckClock(link, clock);
    connection->close();
    return held;
}

std::optional<ProbeSummary> prepareInitialization(ProbeLink& link, UserInterface& ui,
                                                  std::optional<DateTime> newClock, DateTime pressedAt,
                                                  const HeaderValues& heldHeader) {
    if (newClock)
        if (const auto refusal = clockRefusal(*newClock))
            throw LinkError(*refusal);
    auto connection = ProbeConnection::open(link, ui);
    if (!connection)
        return std::nullopt;
    if (newClock)
        writeAndCheckClock(link, *newClock);
    // Read after any clock write, on the same connection.
    ProbeSummary summary = readProbeSummary(link, heldHeader);
    connection->close();
    // The launch date and time are set only in the returned header, after the probe is released;
    // nothing is sent for them here.
    summary.header.masterField(master::kLaunchDate) = formatDateTime(pressedAt, kShortDatePattern);
    summary.header.masterField(master::kLaunchTime) = formatDateTime(pressedAt, kTimePattern);
    return summary;
}

std::optional<DateTime> clockFromFields(std::string_view date, std::string_view time) {
    const auto day = parseDateTime(trimmed(date), kShortDatePattern);
    std::string hour(trimmed(time));
    // "9:05" becomes "09:05" so that it has the two-digit hour of "hh:nn".
    if (hour.size() == 4)
        hour = "0" + hour;
    const auto minutes = parseDateTime(hour, kTimePattern);
    if (!day || !minutes)
        return std::nullopt;
    // The date supplies the day; floor drops the whole-day part of the parsed time, so a fraction
    // of .5 adds 12:00.
    return *day + (*minutes - std::floor(*minutes));
}

DateTime wholeMinutes(DateTime value) {
    CivilDateTime civil = decodeDateTime(value);
    civil.second = 0;
    civil.millisecond = 0;
    // If the civil time cannot be encoded, the value comes back unchanged, seconds included.
    return encodeDateTime(civil).value_or(value);
}

} // namespace velmor
