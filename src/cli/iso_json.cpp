// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/iso_json.hpp"

#include "cli/json.hpp"

namespace velmor::cli {

// An empty value becomes JSON null; a value that is present goes through jsonNumber, which also
// gives null for NaN and infinities.
std::string isoNumber(std::optional<double> value) {
    return value ? jsonNumber(*value) : "null";
}

// The five inputs are always written. Every computed key is null when iso.limits is empty, so the
// object has the same keys in every case.
std::string isoJson(const Iso11929Result& iso) {
    const Iso11929Limits* l = iso.limits ? &*iso.limits : nullptr;
    JsonObject o;
    o.addRaw("gross_counts", isoNumber(iso.grossCounts));
    o.addRaw("counting_time_h", isoNumber(iso.countingHours));
    o.addRaw("background_rate_per_h", isoNumber(iso.backgroundRate));
    o.addRaw("background_time_h", isoNumber(iso.backgroundHours));
    o.addRaw("calibration_factor", isoNumber(iso.calibrationFactor));
    o.addRaw("activity", l ? jsonNumber(l->activity) : "null");
    o.addRaw("standard_uncertainty", l ? jsonNumber(l->standardUncertainty) : "null");
    o.addRaw("decision_threshold", l ? jsonNumber(l->decisionThreshold) : "null");
    o.addRaw("detection_limit", l ? isoNumber(l->detectionLimit) : "null");
    // detected is written as a JSON boolean, or null, and never as a string.
    o.addRaw("detected", l ? (l->detected ? "true" : "false") : "null");
    o.addRaw("best_estimate", l ? isoNumber(l->bestEstimate) : "null");
    o.addRaw("coverage_low", l ? isoNumber(l->coverageLow) : "null");
    o.addRaw("coverage_high", l ? isoNumber(l->coverageHigh) : "null");
    return o.text();
}

} // namespace velmor::cli
