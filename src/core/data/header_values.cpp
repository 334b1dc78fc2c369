// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/header_values.hpp"

#include "base/numbers.hpp"

#include <algorithm>

namespace velmor {

int HeaderValues::sensorCount() const {
    return parseInt(masterField(master::kSensorNumber));
}

void HeaderValues::copyHeaderReference() {
    // Blocks past the last header block do not exist: a larger count copies what there is.
    const int lastBlock = std::min(sensorCount(), kMaxHeaderSensors);
    for (int block = 0; block <= lastBlock; ++block)
        for (int f = 0; f < kFieldsPerBlock; ++f)
            field(block + kReferenceBlockOffset, f) = field(block, f);
}

bool HeaderValues::headerMatchesReference() const {
    const int referenceCount = parseInt(field(kReferenceBlockOffset, master::kSensorNumber));
    const int lastBlock = std::min(referenceCount, kMaxHeaderSensors);
    for (int block = 0; block <= lastBlock; ++block)
        for (int f = 0; f < kFieldsPerBlock; ++f)
            if (field(block, f) != field(block + kReferenceBlockOffset, f))
                return false;
    return true;
}

} // namespace velmor
