// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations/parameter_verification.hpp"

#include "link/link_error.hpp"
#include "link/probe_link.hpp"
#include "operations/probe_step.hpp"

#include <algorithm>

namespace velmor {

namespace {
// Compares a sent header with the one read back and turns the first mismatch into a message.
// verifyParameters reads the header back through runStep, stores it in the caller's header and
// then throws on a mismatch. quoted cuts a value longer than 60 characters to its first 60 plus
// "...", keeping the message short for a long comment.
std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 60;
    return "\"" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "\"";
}
} // namespace

std::optional<std::string> firstParameterDifference(const HeaderValues& sent, const HeaderValues& readBack,
                                                    const Labels& labels) {
    // Clamped so that a sensor count outside 0 to kMaxHeaderSensors cannot index past the blocks;
    // a count of -1 compares the master block only.
    const int sensors = std::clamp(sent.sensorCount(), 0, kMaxHeaderSensors);
    for (int block = 0; block <= sensors; ++block)
        for (int field = 0; field < kFieldsPerBlock; ++field) {
            const std::string& wanted = sent.field(block, field);
            const std::string& held = readBack.field(block, field);
            if (wanted == held)
                continue;
            // A sensor label gets its block number ("label 2"); a master label stands alone.
            const std::string label =
                block == 0 ? labels.master[field] : labels.sensor[field] + " " + std::to_string(block);
            return "\"" + label + "\": sent " + quoted(wanted) + ", read " + quoted(held);
        }
    return std::nullopt;
}

void verifyParameters(ProbeLink& link, HeaderValues& header, const Labels& labels) {
    // Copied first, because `header` is overwritten by the read while the comparison still needs
    // what was sent.
    const HeaderValues sent = header;
    header = runStep(TextId::ParameterCheckFailed, [&] { return link.readHeader(sent); });
    if (const auto difference = firstParameterDifference(sent, header, labels))
        throw LinkError({TextId::ParametersDiffer, {*difference}});
}

} // namespace velmor
