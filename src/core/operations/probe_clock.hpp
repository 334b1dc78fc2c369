// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first two steps of "Initialization": the probe's clock for the clock dialog, then "Keep" or "Modify",
// which sets the clock (with "Modify") and reads the parameters the initialisation will edit.

#include "base/datetime.hpp"
#include "base/user_text.hpp"
#include "operations/probe_connection.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velmor {

class ProbeLink;
class UserInterface;

// The probe's clock; nothing after "Connexion Failed !". A failed request, or bytes that are not a date,
// throw LinkError (the probe is released all the same).
std::optional<DateTime> readProbeClock(ProbeLink& link, UserInterface& ui);

// Why `clock` cannot be written to the probe (a year outside 2000 to 2255), or nothing. Asked before the
// probe is reached.
std::optional<UserText> clockRefusal(DateTime clock);

// How far a clock read back may be from the one written: the probe's clock runs meanwhile.
inline constexpr double kClockCheckToleranceDays = 10.0 / 86400;

// Sets the probe's clock and reads it back; nothing after "Connexion Failed !". A failed request throws
// LinkError (ClockSetFailed), and so does a clock read back that is not the one written (ClockNotTaken).
std::optional<DateTime> setProbeClock(ProbeLink& link, UserInterface& ui, DateTime clock);

// "Keep" (no clock) or "Modify" (the clock to write, checked as setProbeClock does): reads version,
// counter, record count and header, and sets the launch date and time (master fields 5 and 6) to
// `pressedAt`, the moment the button was pressed. `heldHeader` is what the program holds so far. Nothing
// after "Connexion Failed !", with nothing sent.
std::optional<ProbeSummary> prepareInitialization(ProbeLink& link, UserInterface& ui,
                                                  std::optional<DateTime> newClock, DateTime pressedAt,
                                                  const HeaderValues& heldHeader);

// The clock dialog's fields, date "dd/mm/yy" and time "hh:nn" (one-digit hours allowed), as one date-time
// in whole minutes; nothing when they are not a valid date and time.
std::optional<DateTime> clockFromFields(std::string_view date, std::string_view time);

// Whole minutes of a date-time: what "Use system clock" writes.
DateTime wholeMinutes(DateTime value);

} // namespace velmor
