// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label tables as the windows show them: the quantity names in the program's language. Files and the
// probe keep the English tables of the core (Labels::english()).

#include "data/labels.hpp"

#include <string>

namespace velmor {

// Built on first use, after the translator is installed, and kept for the run (a change of language
// restarts the program).
const Labels& displayLabels();

// How the lists name a sensor's quantity in a file of several sensors ("%1, sensor %2"), translated.
const std::string& sensorEntryPattern();

} // namespace velmor
