// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check after a parameter write: the header is read back and compared with what was sent, field by
// field. A verification that cannot be made is a failure, never a success.

#include "data/header_values.hpp"
#include "data/labels.hpp"

#include <optional>
#include <string>

namespace velmor {

class ProbeLink;

// The first field of blocks 0 to the sent sensor count that the probe holds otherwise, as a message names
// it ("Comment": sent "a;b", read "a"); nothing when all match.
std::optional<std::string> firstParameterDifference(const HeaderValues& sent, const HeaderValues& readBack,
                                                    const Labels& labels);

// Reads the header back into `header` (which held what was sent). Throws LinkError when it cannot be read
// (ParameterCheckFailed) or differs (ParametersDiffer, naming the first field).
void verifyParameters(ProbeLink& link, HeaderValues& header, const Labels& labels);

} // namespace velmor
