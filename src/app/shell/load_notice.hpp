// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notice after a load that left records out or met intervals that are not positive, in the user's
// language; empty when there is nothing to tell.

#include "files/measurement_data.hpp"

#include <QString>

namespace velmor {

QString loadNoticeText(const LoadReport& report);

} // namespace velmor
